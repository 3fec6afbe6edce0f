#include "base/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace qv {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest prefix of text (after position start) that forms a number.
std::size_t scanNumber(std::string_view text, std::size_t start) {
  std::size_t i = start;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    std::size_t j = i + 1, frac = 0;
    while (j < text.size() && isDigit(text[j])) ++j, ++frac;
    if (digits + frac > 0) {
      i = j;
      digits += frac;
    }
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    std::size_t exp = 0;
    while (j < text.size() && isDigit(text[j])) ++j, ++exp;
    if (exp > 0) i = j;
  }
  return i - start;
}

// Powers of ten that a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The sign, digits and point at the start of a number, read in one pass.
struct Mantissa {
  bool negative = false;
  std::uint64_t digits = 0;  // the first 15 significant digits as a whole number
  int significant = 0;       // digits from the first non-zero one on
  int count = 0;             // all digits
  int scale = 0;             // digits after the point
  std::size_t end = 0;       // where the digits (and a point among or after them) end
};

Mantissa readMantissa(std::string_view text, std::size_t i) {
  Mantissa m;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) m.negative = text[i++] == '-';
  const auto digit = [&m](char c) {
    ++m.count;
    if (m.digits == 0 && c == '0') return;
    if (++m.significant <= 15) m.digits = m.digits * 10 + static_cast<std::uint64_t>(c - '0');
  };
  while (i < text.size() && isDigit(text[i])) digit(text[i++]);
  if (i < text.size() && text[i] == '.') {
    ++i;
    for (; i < text.size() && isDigit(text[i]); ++i) {
      digit(text[i]);
      ++m.scale;
    }
  }
  m.end = i;
  return m;
}

// The common short number ("12", "1.25", "-0.0175", "3e2") without from_chars: when its digits
// read as a whole number stay below 10^15 and its power of ten is at most 22 either way, both are
// exact doubles and one multiplication or division rounds them to the nearest double, which is
// the value from_chars gives. Anything else (more digits, a far exponent) answers nothing.
std::optional<double> exactValue(const Mantissa& m, int exponent) {
  if (m.significant > 15) return std::nullopt;
  exponent -= m.scale;
  if (exponent < -22 || exponent > 22) return std::nullopt;
  double value = static_cast<double>(m.digits);
  value = exponent < 0 ? value / kExactPowersOfTen[-exponent] : value * kExactPowersOfTen[exponent];
  return m.negative ? -value : value;
}

// number is what scanNumber accepted.
std::optional<double> convertShort(std::string_view number) {
  const Mantissa m = readMantissa(number, 0);
  std::size_t i = m.end;
  int exponent = 0;
  if (i < number.size()) {  // the exponent: 'e' or 'E', an optional sign, digits
    ++i;
    const bool negativeExponent = number[i] == '-';
    if (number[i] == '-' || number[i] == '+') ++i;
    if (number.size() - i > 4) return std::nullopt;
    for (; i < number.size(); ++i) exponent = exponent * 10 + (number[i] - '0');
    if (negativeExponent) exponent = -exponent;
  }
  return exactValue(m, exponent);
}

double convert(std::string_view number) {
  if (const std::optional<double> value = convertShort(number)) return *value;
  // from_chars does not accept a leading '+'.
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  double value = 0;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: saturate the way the hardware would.
    bool negative = !number.empty() && number.front() == '-';
    std::size_t e = number.find_first_of("eE");
    bool tiny = e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
    if (tiny) return negative ? -0.0 : 0.0;
    return negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
  }
  if (ec != std::errc()) return 0;
  return value;
}

std::string withoutNegativeZero(std::string text) {
  if (!text.empty() && text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

}  // namespace

double parseNumber(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
  // Most texts hold a short number without an exponent ("12", "2.5 ft"): read in one pass.
  const Mantissa m = readMantissa(text, start);
  if (m.count == 0) return 0;
  if (m.end == text.size() || (text[m.end] != 'e' && text[m.end] != 'E'))
    if (const std::optional<double> value = exactValue(m, 0)) return *value;
  std::size_t len = scanNumber(text, start);
  if (len == 0) return 0;
  return convert(text.substr(start, len));
}

std::optional<double> parseNumberStrict(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  std::string_view core = text.substr(b, e - b);
  if (core.empty()) return std::nullopt;
  if (scanNumber(core, 0) != core.size()) return std::nullopt;
  return convert(core);
}

std::optional<std::string> typedNumber(std::string_view typed) {
  std::size_t b = 0, e = typed.size();
  while (b < e && (typed[b] == ' ' || typed[b] == '\t')) ++b;
  while (e > b && (typed[e - 1] == ' ' || typed[e - 1] == '\t')) --e;
  std::string text(typed.substr(b, e - b));
  // A comma is a decimal mark only where a point could stand: a second mark of either kind makes
  // the text no number, so a thousands mark is never taken for a decimal one.
  const std::size_t comma = text.find(',');
  if (comma != std::string::npos) {
    if (text.find(',', comma + 1) != std::string::npos || text.find('.') != std::string::npos) return std::nullopt;
    text[comma] = '.';
  }
  const std::optional<double> value = parseNumberStrict(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return text;
}

std::int64_t parseInteger(std::string_view text) {
  double v = std::floor(parseNumber(text));
  if (!(v > -9.2e18)) return v != v ? 0 : std::numeric_limits<std::int64_t>::min();
  if (v > 9.2e18) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(v);
}

std::string numberToText(double value) {
  if (!std::isfinite(value) || value == 0) return "0";
  // A whole number of at most 15 digits keeps all its digits under the rounding below, so it is
  // written as the integer it is; depths and counts mostly are.
  if (std::fabs(value) < 1e15 && value == std::trunc(value)) return integerToText(static_cast<std::int64_t>(value));
  // Round to 15 significant digits first ("-d.ddddddddddddddde-dd"), then lay the digits out
  // without an exponent.
  char sci[32];
  const char* const sciEnd = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 14).ptr;
  const char* p = sci;
  const bool negative = *p == '-';
  if (negative) ++p;
  char digits[16];
  int count = 0;
  for (; p < sciEnd && *p != 'e'; ++p)
    if (isDigit(*p)) digits[count++] = *p;
  while (count > 1 && digits[count - 1] == '0') --count;
  ++p;  // the 'e'
  const bool negativeExponent = *p == '-';
  ++p;  // its sign
  int exponent = 0;
  for (; p < sciEnd; ++p) exponent = exponent * 10 + (*p - '0');
  if (negativeExponent) exponent = -exponent;

  char out[400];  // up to 309 whole digits, or "0." and 323 zeros before 15 digits
  std::size_t length = 0;
  const auto put = [&](const char* from, int n) {
    std::memcpy(out + length, from, static_cast<std::size_t>(n));
    length += static_cast<std::size_t>(n);
  };
  const auto zeros = [&](int n) {
    std::memset(out + length, '0', static_cast<std::size_t>(n));
    length += static_cast<std::size_t>(n);
  };
  if (negative) out[length++] = '-';
  if (exponent >= 0) {
    const int whole = exponent + 1;
    if (count <= whole) {
      put(digits, count);
      zeros(whole - count);
    } else {
      put(digits, whole);
      out[length++] = '.';
      put(digits + whole, count - whole);
    }
  } else {
    put("0.", 2);
    zeros(-exponent - 1);
    put(digits, count);
  }
  return withoutNegativeZero(std::string(out, length));
}

std::string formatFixed(double value, int decimals) {
  if (!std::isfinite(value)) value = 0;
  if (decimals < 0) decimals = 0;
  if (decimals > 17) decimals = 17;
  // Round on the shortest decimal representation, so 2.675 with two decimals gives 2.68
  // as a person reading "2.675" expects, not 2.67 from its binary value.
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  std::string text(buf, res.ptr);
  bool negative = text.front() == '-';
  if (negative) text.erase(0, 1);
  std::size_t point = text.find('.');
  std::string intPart = point == std::string::npos ? text : text.substr(0, point);
  std::string frac = point == std::string::npos ? std::string() : text.substr(point + 1);
  bool roundUp = frac.size() > static_cast<std::size_t>(decimals) && frac[static_cast<std::size_t>(decimals)] >= '5';
  frac.resize(static_cast<std::size_t>(decimals), '0');
  std::string digits = intPart + frac;
  if (roundUp) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0) {
      if (digits[static_cast<std::size_t>(i)] == '9') {
        digits[static_cast<std::size_t>(i)] = '0';
        --i;
      } else {
        ++digits[static_cast<std::size_t>(i)];
        break;
      }
    }
    if (i < 0) digits.insert(digits.begin(), '1');
  }
  std::size_t intLen = digits.size() - static_cast<std::size_t>(decimals);
  std::string out = digits.substr(0, intLen);
  if (decimals > 0) out += "." + digits.substr(intLen);
  if (negative) out.insert(out.begin(), '-');
  return withoutNegativeZero(out);
}

std::string integerToText(std::int64_t value) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

}  // namespace qv
