// A log's layer and sample depths as numbers. Printing a log reads them from their texts once,
// when the log's pages begin, instead of again for every column of every page. Internal to the
// printing layer.
#pragma once

#include <cstddef>
#include <vector>

class Column;
class LogData;

namespace qv::print {

// The depths of one log in its output units, each the number Column::ConvertDepth gives for its
// text, remembered with the entry it was read from.
class LogDepths {
 public:
  explicit LogDepths(const LogData& log);

  struct Entry {
    const void* item = nullptr;  // the layer or sample read
    double top = 0;
    double second = 0;  // a layer's bottom; a sample's length (entered in sub units)
  };

  const LogData* log = nullptr;
  std::vector<Entry> layers;
  std::vector<Entry> samples;
  double maxDepthOut = 0;  // the log's deepest depth in output units, as maxDepthOut(log) gives it
};

// While a scope lives, the printing of its log takes the depths of the layers and samples from
// the one reading the scope made when it began. The log's entries must not be edited meanwhile;
// an entry added, removed or moved is read from its text again.
class LogDepthsScope {
 public:
  explicit LogDepthsScope(const LogData& log);
  ~LogDepthsScope();
  LogDepthsScope(const LogDepthsScope&) = delete;
  LogDepthsScope& operator=(const LogDepthsScope&) = delete;

 private:
  LogDepths depths_;
  const LogDepths* previous_;
};

// The depths of the log a column draws, for one renderer's pass over its layers or samples.
// Without a running scope for that log every depth is read from its text, as ConvertDepth does.
class DepthReader {
 public:
  // The column must have its log attached.
  explicit DepthReader(const Column& column);

  double layerTop(std::size_t i) const;
  double layerBottom(std::size_t i) const;
  double sampleTop(std::size_t i) const;
  double sampleLength(std::size_t i) const;

 private:
  const Column& column_;
  const LogDepths* read_ = nullptr;
};

// maxDepthOut(log), from the running scope when it is the log's.
double printedMaxDepthOut(const LogData& log);

// Whether the page the column is drawing holds a mark at the depth (in output units, as the
// column's topDepth and bottomDepth). A depth on a page break belongs to the page above the
// break, where it is the last depth: there a water level's triangle stands above its line, inside
// the log. Only the log's first page holds its own top depth. So a mark and its text on a break
// are drawn once, on one page. The column must have its log attached.
bool pageHoldsDepth(const Column& column, double depth);

}  // namespace qv::print
