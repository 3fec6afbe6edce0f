// Small conversions every printing step shares: template lengths to inches and back, and a log's
// depths from its input units to its output units.
#pragma once

#include <string>

#include "base/NumberText.h"
#include "model/MiscExtends.h"

class LogData;

namespace qv::print {

inline float f(double v) { return static_cast<float>(v); }

// A template length ("0.25 in", "6 pt", "2") in inches, and in points. The same few lengths of a
// template are asked for on every page: each text is read once per thread and remembered.
double inches(const std::string& length);
double points(const std::string& length);

// A length in inches as the template writes lengths.
inline std::string lengthText(double value) { return numberToText(value) + " in"; }

// The factor from the log's input depth units to its output units: 1 when they agree.
double unitFactor(const LogData& log);

// The log's printed offset and its deepest top or bottom (or typed boring depth), in output units.
double printedOffsetOut(const LogData& log);
double maxDepthOut(const LogData& log);

}  // namespace qv::print
