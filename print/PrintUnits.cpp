#include "print/PrintUnits.h"

#include "base/AppState.h"
#include "base/TextUtil.h"
#include "model/LogData.h"

namespace qv::print {

double unitFactor(const LogData& log) {
  if (equalsIgnoreCase(log.UnitsIn, log.UnitsOut)) return 1;
  return equalsIgnoreCase(log.UnitsIn, "english") ? AppState::FeetToMeters : AppState::MetersToFeet;
}

double printedOffsetOut(const LogData& log) { return parseNumber(log.PrintedOffset) * unitFactor(log); }

double maxDepthOut(const LogData& log) { return log.GetMaxDepth() * unitFactor(log); }

}  // namespace qv::print
