// Locale-independent reading and writing of numbers. Every text<->number conversion in the
// program goes through these, so a locale whose decimal separator is a comma changes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Reads the leading number of a text the way the program reads numbers everywhere: leading
// blanks and tabs are skipped, then an optional sign, digits, an optional point with digits
// and an optional exponent; whatever follows is ignored. A text without a leading number
// reads as 0. So "12.5 ft" is 12.5, "abc" is 0, ".5" is 0.5, "1,5" is 1.
double parseNumber(std::string_view text);

// The whole text (blanks around it allowed) as a number, or nothing when it is not exactly one.
std::optional<double> parseNumberStrict(std::string_view text);

// A number as a person types it into a number field, in any locale: blanks around it, an
// optional sign, digits with "." or "," as the decimal mark (one mark at most) and an optional
// exponent. Answers the number written with a point, its digits as typed ("12,5" -> "12.5",
// " -3 " -> "-3"), or nothing when the text is not one number ("abc", "1.234,5" with its
// thousands mark, "3012 5", the empty text).
std::optional<std::string> typedNumber(std::string_view typed);

// The leading number rounded toward negative infinity and clamped to the 64-bit range.
std::int64_t parseInteger(std::string_view text);

// A double as short text: at most 15 significant digits, no exponent, no trailing zeros,
// no trailing point, never "-0"; NaN and infinities write "0". 2.5 -> "2.5", 3 -> "3",
// 0.1 + 0.2 -> "0.3", -0.0 -> "0".
std::string numberToText(double value);

// A double with exactly `decimals` digits after the point (0 to 17), rounded half away from
// zero on the decimal value; no exponent, never "-0"; non-finite values write as 0.
std::string formatFixed(double value, int decimals);

std::string integerToText(std::int64_t value);

}  // namespace qv
