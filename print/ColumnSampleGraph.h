// The arithmetic of a log's blow-count graph: a blow count's value, the scale that spans the
// smallest to the largest value of the whole log across a column, and where a value stands.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

class Sample;

namespace qv {

// The number a blow count begins with ("5-7-9" is 5, "50/5" is 50); 0 for a text that begins
// with no number ("R", "WOH", ""), which has no point on the graph.
double blowValue(std::string_view blowCount);

struct BlowScale {
  double smallest = 10000;  // the smallest non-zero value of the log
  double largest = 0;       // the largest non-zero value of the log
  double graphWidth = 0;    // the column width less the chart margin at each side
  double scale = 0;         // inches per blow; 0 when the log has a single value

  // Whether the log's values span a range; a log with one value (one sample, or all samples
  // alike) or none has no scale, and its points stand in the middle of the graph.
  bool spansRange() const { return largest > smallest; }
  // How far right of the graph's left margin the value stands.
  double offset(double value) const;
};

// The scale of a graph columnWidth wide with chartMargin kept free at each side, over the
// non-zero blow values of every sample of the log (negative values count).
BlowScale blowScaleFor(const std::vector<std::shared_ptr<Sample>>& samples, double columnWidth,
                       double chartMargin);

}  // namespace qv
