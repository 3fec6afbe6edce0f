#include "pdf/vbRoutines.h"

#include <cmath>
#include <limits>

#include "base/NumberText.h"

namespace vbRoutines {

double Round2(double value, std::int64_t places) {
  if (!std::isfinite(value)) return value;
  double scale = std::pow(10.0, static_cast<double>(places));
  if (scale == 0 || !std::isfinite(scale)) return value;
  double scaled = value * scale;
  if (!std::isfinite(scaled)) return value;
  return std::round(scaled) / scale;
}

std::int64_t Int(double value) {
  if (std::isnan(value)) return 0;
  double f = std::floor(value);
  if (f >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
  if (f < -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(f);
}

std::int64_t Int(std::string_view text) { return Int(qv::parseNumber(text)); }

}  // namespace vbRoutines
