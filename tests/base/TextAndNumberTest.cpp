/*
 * Holds the text helpers and the reading and writing of numbers to exact results. Reading is
 * compared bit by bit with std::from_chars, and writing with plainNumberText, a slow and simple
 * layout defined here. Both comparisons add random values from a fixed seed to the chosen ones, so
 * a failure can be repeated. One test switches the locale of the whole process and sets it back.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/NumberText.h"
#include "base/TextUtil.h"

namespace qv {
namespace {

TEST(TextUtil, CaseInsensitiveComparisonFoldsAsciiAndLatin1) {
  EXPECT_TRUE(equalsIgnoreCase("MasterTemplate.TPL", "mastertemplate.tpl"));
  EXPECT_TRUE(equalsIgnoreCase("CAFÉ", "café"));
  EXPECT_FALSE(equalsIgnoreCase("abc", "abd"));
  // By plain bytes "B" (42) sorts before "a" (61); folding turns the order round.
  EXPECT_LT(compareIgnoreCase("apple", "Banana"), 0);
  EXPECT_GT(compareIgnoreCase("b", "A"), 0);
  EXPECT_EQ(findIgnoreCase("Sandy CLAY", "clay"), 6u);
  EXPECT_EQ(findIgnoreCase("abc", "d"), std::string_view::npos);
  EXPECT_TRUE(startsWithIgnoreCase("Metric", "met"));
  EXPECT_TRUE(endsWithIgnoreCase("log.QV4", ".qv4"));
}

TEST(TextUtil, TrimSplitJoinReplace) {
  EXPECT_EQ(trim("  a b \t\r\n"), "a b");
  EXPECT_TRUE(isBlank(" \t "));
  EXPECT_TRUE(isBlank(""));
  EXPECT_TRUE(isBlank("\r\n\v\f"));
  EXPECT_FALSE(isBlank(" x "));
  // A zero byte is not a blank. The length is given because the literal alone would end at its
  // first byte and read as the empty text, which is blank.
  EXPECT_FALSE(isBlank(std::string_view("\0", 1)));
  // The empty piece between two separators is kept, so positions in the list stay true.
  EXPECT_EQ(split("a,,b", ","), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(join({"a", "b"}, "-"), "a-b");
  EXPECT_EQ(replaceAll("a//b//", "//", "\n"), "a\nb\n");
}

struct ParseCase {
  const char* text;
  double value;
};

TEST(NumberText, ParseNumberReadsTheLeadingNumber) {
  // Reading stops where the number stops: "1,5" gives 1, and "1e" gives 1 because the exponent has
  // no digits. Text without a number gives 0, and a value too large gives the largest double, not
  // infinity.
  const ParseCase cases[] = {
      {"12.5 ft", 12.5}, {"abc", 0},   {"", 0},        {".5", 0.5},    {"1,5", 1},
      {"  -3", -3},      {"+4", 4},    {"1e3", 1000},  {"1e", 1},      {"-.25in", -0.25},
      {"5.", 5},         {".", 0},     {"-", 0},       {"\t7", 7},     {"1e999", std::numeric_limits<double>::max()},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(parseNumber(c.text), c.value) << c.text;
  // The strict form allows blanks around the number but no other text, and reports failure as an
  // empty optional where the lenient form would give 0.
  EXPECT_FALSE(parseNumberStrict("12 ft").has_value());
  EXPECT_EQ(parseNumberStrict(" 12.5 ").value_or(-1), 12.5);
  EXPECT_FALSE(parseNumberStrict("").has_value());
  // The fraction is not simply cut off, which would give -2, and a value beyond the range stops at
  // the largest integer.
  EXPECT_EQ(parseInteger("-2.5"), -3);
  EXPECT_EQ(parseInteger("1e300"), std::numeric_limits<std::int64_t>::max());
}

// A number typed into a number field: "." or "," as the decimal mark, written back with a point;
// a second mark, a blank inside or letters make it no number, so nothing is half read.
TEST(NumberText, TypedNumberTakesEitherDecimalMarkAndRefusesTheRest) {
  // The result is text, not a value: "+4" keeps its sign and "1,5e2" becomes "1.5e2". An empty
  // optional means refused.
  struct Case {
    const char* typed;
    std::optional<std::string> kept;
  };
  const Case cases[] = {
      {"12,5", "12.5"},   {"12.5", "12.5"},  {" -3 ", "-3"},     {",5", ".5"},       {"+4", "+4"},
      {"1e3", "1e3"},     {"1,5e2", "1.5e2"}, {"0", "0"},         {"1.234,5", {}},    {"1,234.5", {}},
      {"1,2,3", {}},      {"1..2", {}},      {"abc", {}},        {"3012 5", {}},     {"12 ft", {}},
      {"12,5 m", {}},     {"", {}},          {"  ", {}},         {",", {}},          {"-", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(typedNumber(c.typed), c.kept) << c.typed;
}

// Every reading, short or long, gives the double that correct rounding of its decimal text gives
// (std::from_chars is the reference), down to the sign of a zero.
TEST(NumberText, ReadingRoundsEveryNumberAsFromCharsDoes) {
  // The four lists combine to 3 x 12 x 11 x 12 = 4752 texts, some of which, such as a lone sign,
  // are no numbers and are skipped below.
  std::vector<std::string> texts;
  const char* signs[] = {"", "-", "+"};
  // 9007199254740993 is 2^53 + 1, which no double holds: it lies halfway between two of them and
  // must round to the even one, ending in 992.
  const char* wholes[] = {"", "0", "00", "1", "7", "12", "100", "4503599627370497", "999999999999999",
                          "1000000000000000", "9007199254740993", "123456789012345678"};
  const char* fractions[] = {"", ".", ".5", ".25", ".0175", ".1", ".3333333333333333", ".000001",
                             ".999999999999999", ".10", ".0000000000000000000000001"};
  // 1e22 is the largest power of ten that a double holds exactly, so 22 and 23 stand on either
  // side of that edge.
  const char* exponents[] = {"", "e0", "e5", "E+3", "e-5", "e15", "e22", "e-22", "e23", "e-23", "e308", "e-320"};
  for (const char* sign : signs)
    for (const char* whole : wholes)
      for (const char* fraction : fractions)
        for (const char* exponent : exponents) texts.push_back(std::string(sign) + whole + fraction + exponent);
  // Random digits with the point and the exponent anywhere near the exact-arithmetic limits.
  std::mt19937 random(20261217);
  for (int n = 0; n < 20000; ++n) {
    std::string text = random() % 3 == 0 ? "-" : "";
    const int length = 1 + static_cast<int>(random() % 19);
    // The point may equal the length; the loop then never reaches it, and the text is a whole
    // number.
    const int point = static_cast<int>(random() % static_cast<unsigned>(length + 1));
    for (int k = 0; k < length; ++k) {
      if (k == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    if (random() % 2) text += "e" + std::to_string(static_cast<int>(random() % 61) - 30);
    texts.push_back(text);
  }
  int compared = 0;
  for (const std::string& text : texts) {
    // from_chars takes no leading plus, so it is cut off for the reference only.
    const std::string_view plain = text[0] == '+' ? std::string_view(text).substr(1) : std::string_view(text);
    double expected = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), expected);
    if (error != std::errc() || end != plain.data() + plain.size()) continue;  // no number, or out of range
    ++compared;
    // The bits are compared because == takes -0 and 0 for equal.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(parseNumber(text)), std::bit_cast<std::uint64_t>(expected)) << text;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(parseNumber("  " + text + " in")), std::bit_cast<std::uint64_t>(expected))
        << text;
    const std::optional<double> strict = parseNumberStrict(text);
    ASSERT_TRUE(strict.has_value()) << text;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*strict), std::bit_cast<std::uint64_t>(expected)) << text;
  }
  // Guards against a loop that skips nearly everything and so passes without testing.
  EXPECT_GT(compared, 20000);
}

TEST(NumberText, WritingIsShortAndNeverUsesExponentOrNegativeZero) {
  // At most 15 significant digits are written, so 0.1 + 0.2 gives "0.3" and 1234567890123456 ends
  // in 460. NaN and infinity are written as "0".
  const std::pair<double, const char*> cases[] = {
      {2.5, "2.5"},     {3, "3"},        {0.1 + 0.2, "0.3"}, {-0.0, "0"},     {1e20, "100000000000000000000"},
      {1.5e-7, "0.00000015"}, {-12.75, "-12.75"}, {NAN, "0"}, {INFINITY, "0"}, {123456789.123456789, "123456789.123457"},
      {-7, "-7"},       {999999999999999.0, "999999999999999"}, {-999999999999999.0, "-999999999999999"},
      {1e15, "1000000000000000"}, {1234567890123456.0, "1234567890123460"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(numberToText(value), text) << value;
  // The double nearest to 2.675 lies slightly below it, so rounding its exact value would give
  // 2.67; the result must follow the decimal text instead.
  EXPECT_EQ(formatFixed(2.675, 2), "2.68");
  EXPECT_EQ(formatFixed(-0.0001, 2), "0.00");
  EXPECT_EQ(formatFixed(9.999, 2), "10.00");
  EXPECT_EQ(formatFixed(1.5, 0), "2");
  EXPECT_EQ(integerToText(-42), "-42");
}

// The layout of the digits, written plainly with strings: numberToText must write exactly this.
std::string plainNumberText(double value) {
  if (!std::isfinite(value) || value == 0) return "0";
  // A whole number below 1e15 has at most 15 digits, so it is written exactly, without any
  // rounding.
  if (std::fabs(value) < 1e15 && value == std::trunc(value)) return std::to_string(static_cast<std::int64_t>(value));
  char buf[64];
  // One digit before the point and 14 after it make the 15 significant digits.
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  std::string sci(buf, res.ptr);
  const bool negative = sci.front() == '-';
  if (negative) sci.erase(0, 1);
  const std::size_t e = sci.find('e');
  const int exponent = std::stoi(sci.substr(e + 1));
  std::string digits;
  for (char c : sci.substr(0, e))
    if (c != '.') digits.push_back(c);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out;
  if (exponent >= 0) {
    // 1234.5 has the digits 12345 and exponent 3, so four of them go before the point. When the
    // digits run out first, zeros fill up: 1e20 is "1" and twenty zeros.
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    out = digits.size() <= whole ? digits + std::string(whole - digits.size(), '0')
                                 : digits.substr(0, whole) + "." + digits.substr(whole);
  } else {
    // 0.0175 has the digits 175 and exponent -2, so one zero follows the point.
    out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return negative ? "-" + out : out;
}

// Values of every magnitude, sign and rounding edge, and random bit patterns.
TEST(NumberText, WritingLaysOutTheRoundedDigitsOfEveryValue) {
  std::vector<double> values = {0.1 + 0.2, 1e15, 1e15 + 0.5, 999999999999999.5, 9.999999999999995, 0.95,
                                1.25, 2.675, 0.0175, 1.0 / 3, 2.0 / 3, 1e-5, 123456.789, 5e-324,
                                std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::epsilon(), 4503599627370495.5, 1e22, 1e23, 0.5};
  // The mantissa 9.999999999999999 has sixteen nines, so rounding to 15 digits carries all the way
  // up and moves the point by one place.
  for (int exponent = -30; exponent <= 30; ++exponent)
    for (double mantissa : {1.0, 1.5, 9.87654321, 3.14159265358979, 9.99999999999999, 9.999999999999999})
      values.push_back(mantissa * std::pow(10.0, exponent));
  std::mt19937_64 random(20261217);
  for (int n = 0; n < 20000; ++n) {
    // Random bits also give NaN, infinities and the very smallest values, which ordinary
    // arithmetic would seldom reach.
    values.push_back(std::bit_cast<double>(random()));
    values.push_back(static_cast<double>(random() % 2000000) / 1000.0 - 1000.0);
  }
  // The loop runs over a copy, because push_back may move the vector's storage under its own
  // iterators.
  for (double value : std::vector<double>(values)) values.push_back(-value);
  for (double value : values) ASSERT_EQ(numberToText(value), plainNumberText(value)) << std::hexfloat << value;
}

TEST(NumberText, CommaLocaleChangesNothing) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // Copied at once, since a later setlocale call may overwrite the text that the pointer refers
  // to.
  std::string saved = old ? old : "C";
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
    GTEST_SKIP() << "no comma locale installed";
  EXPECT_EQ(numberToText(2.5), "2.5");
  EXPECT_EQ(formatFixed(2.5, 3), "2.500");
  EXPECT_DOUBLE_EQ(parseNumber("2.5"), 2.5);
  // The checks above are EXPECTs, which do not leave the test when they fail, so this line is
  // reached and later tests get their locale back.
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace qv

TEST(TextUtil, ComparisonAgreesWithLowerCasedTexts) {
  const char* texts[] = {"", "a", "A", "ab", "B", "café", "CAFÉ", "cafe", "caf\xC3", "\xC3", "\xC3\x80", "\xC3\xA0",
                         "Z", "z", "\xC3\x97", "\xC3\xB7", "Soil_Type", "soil_type", "soil_typ", "\xE2\x82\xAC"};
  for (const char* a : texts) {
    for (const char* b : texts) {
      int expected = qv::toLowerCase(a).compare(qv::toLowerCase(b));
      // std::string::compare promises only a sign, while compareIgnoreCase is held to exactly -1,
      // 0 or 1.
      expected = expected < 0 ? -1 : (expected > 0 ? 1 : 0);
      EXPECT_EQ(qv::compareIgnoreCase(a, b), expected) << a << " / " << b;
      EXPECT_EQ(qv::equalsIgnoreCase(a, b), expected == 0) << a << " / " << b;
    }
  }
}
