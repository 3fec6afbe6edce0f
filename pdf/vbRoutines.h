// Small compatibility routines used by the PDF writer and a few others.
#pragma once

#include <cstdint>
#include <string_view>

namespace vbRoutines {

// value * 10^places rounded to a whole number (half away from zero), divided by 10^places.
// places may be negative: -2 rounds to hundreds.
double Round2(double value, std::int64_t places);

// A whole number as a 64-bit integer; a fractional value loses its fraction (rounds toward
// negative infinity, which is what the callers' non-negative values need); NaN gives 0 and
// values beyond the 64-bit range are clamped.
std::int64_t Int(double value);
// A text holding a number: its leading number, as above; a text without one gives 0.
std::int64_t Int(std::string_view text);

}  // namespace vbRoutines
