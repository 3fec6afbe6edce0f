#include "print/PrintUnits.h"

#include <unordered_map>

#include "base/AppState.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "print/ColumnLayerVisit.h"

namespace qv::print {

namespace {

// What MiscExtends::ConvertUnits gives for each text asked for, in one unit.
double rememberedLength(std::unordered_map<std::string, double>& known, const std::string& length, int unit) {
  const auto found = known.find(length);
  if (found != known.end()) return found->second;
  const double value = MiscExtends::ConvertUnits(length, unit);
  // Texts that keep changing (a log's own sizes) are not hoarded.
  if (known.size() >= 1024) known.clear();
  known.emplace(length, value);
  return value;
}

}  // namespace

double inches(const std::string& length) {
  thread_local std::unordered_map<std::string, double> known;
  return rememberedLength(known, length, MiscExtends::Inches);
}

double points(const std::string& length) {
  thread_local std::unordered_map<std::string, double> known;
  return rememberedLength(known, length, MiscExtends::Points);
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
