#include "print/PrintUnits.h"

#include <cstddef>

#include "base/AppState.h"
#include "base/KeptByText.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "print/ColumnLayerVisit.h"

namespace qv::print {

namespace {

// What MiscExtends::ConvertUnits gives for each text asked for, in one unit. The same few texts
// come on every page, many times over.
class RememberedLengths {
 public:
  explicit RememberedLengths(int unit) : unit_(unit) {}

  double get(const std::string& length) {
    if (const double* found = known_.find(length)) return *found;
    // Texts that keep changing (a log's own sizes) are not hoarded: the table is let go now and then.
    constexpr std::size_t kMost = 256;
    if (known_.size() >= kMost) known_.clear();
    return known_.insert(length, MiscExtends::ConvertUnits(length, unit_));
  }

 private:
  int unit_;
  qv::KeptByText<double> known_;
};

}  // namespace

double inches(const std::string& length) {
  thread_local RememberedLengths known(MiscExtends::Inches);
  return known.get(length);
}

double points(const std::string& length) {
  thread_local RememberedLengths known(MiscExtends::Points);
  return known.get(length);
}

double columnTextInset() {
  static const double inset = 1.1 * inches("0.1 in");
  return inset;
}

double unitFactor(const LogData& log) {
  if (equalsIgnoreCase(log.UnitsIn, log.UnitsOut)) return 1;
  return equalsIgnoreCase(log.UnitsIn, "english") ? AppState::FeetToMeters : AppState::MetersToFeet;
}

double printedOffsetOut(const LogData& log) { return parseNumber(log.PrintedOffset) * unitFactor(log); }

double maxDepthOut(const LogData& log) { return log.GetMaxDepth() * unitFactor(log); }

}  // namespace qv::print
