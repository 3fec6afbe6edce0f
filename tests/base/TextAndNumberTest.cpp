#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "base/NumberText.h"
#include "base/TextUtil.h"

namespace qv {
namespace {

TEST(TextUtil, CaseInsensitiveComparisonFoldsAsciiAndLatin1) {
  EXPECT_TRUE(equalsIgnoreCase("MasterTemplate.TPL", "mastertemplate.tpl"));
  EXPECT_TRUE(equalsIgnoreCase("CAFÉ", "café"));
  EXPECT_FALSE(equalsIgnoreCase("abc", "abd"));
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
  EXPECT_EQ(split("a,,b", ","), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(join({"a", "b"}, "-"), "a-b");
  EXPECT_EQ(replaceAll("a//b//", "//", "\n"), "a\nb\n");
}

struct ParseCase {
  const char* text;
  double value;
};

TEST(NumberText, ParseNumberReadsTheLeadingNumber) {
  const ParseCase cases[] = {
      {"12.5 ft", 12.5}, {"abc", 0},   {"", 0},        {".5", 0.5},    {"1,5", 1},
      {"  -3", -3},      {"+4", 4},    {"1e3", 1000},  {"1e", 1},      {"-.25in", -0.25},
      {"5.", 5},         {".", 0},     {"-", 0},       {"\t7", 7},     {"1e999", std::numeric_limits<double>::max()},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(parseNumber(c.text), c.value) << c.text;
  EXPECT_FALSE(parseNumberStrict("12 ft").has_value());
  EXPECT_EQ(parseNumberStrict(" 12.5 ").value_or(-1), 12.5);
  EXPECT_FALSE(parseNumberStrict("").has_value());
  EXPECT_EQ(parseInteger("-2.5"), -3);
  EXPECT_EQ(parseInteger("1e300"), std::numeric_limits<std::int64_t>::max());
}

TEST(NumberText, WritingIsShortAndNeverUsesExponentOrNegativeZero) {
  const std::pair<double, const char*> cases[] = {
      {2.5, "2.5"},     {3, "3"},        {0.1 + 0.2, "0.3"}, {-0.0, "0"},     {1e20, "100000000000000000000"},
      {1.5e-7, "0.00000015"}, {-12.75, "-12.75"}, {NAN, "0"}, {INFINITY, "0"}, {123456789.123456789, "123456789.123457"},
      {-7, "-7"},       {999999999999999.0, "999999999999999"}, {-999999999999999.0, "-999999999999999"},
      {1e15, "1000000000000000"}, {1234567890123456.0, "1234567890123460"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(numberToText(value), text) << value;
  EXPECT_EQ(formatFixed(2.675, 2), "2.68");
  EXPECT_EQ(formatFixed(-0.0001, 2), "0.00");
  EXPECT_EQ(formatFixed(9.999, 2), "10.00");
  EXPECT_EQ(formatFixed(1.5, 0), "2");
  EXPECT_EQ(integerToText(-42), "-42");
}

TEST(NumberText, CommaLocaleChangesNothing) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  std::string saved = old ? old : "C";
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
    GTEST_SKIP() << "no comma locale installed";
  EXPECT_EQ(numberToText(2.5), "2.5");
  EXPECT_EQ(formatFixed(2.5, 3), "2.500");
  EXPECT_DOUBLE_EQ(parseNumber("2.5"), 2.5);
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
      expected = expected < 0 ? -1 : (expected > 0 ? 1 : 0);
      EXPECT_EQ(qv::compareIgnoreCase(a, b), expected) << a << " / " << b;
      EXPECT_EQ(qv::equalsIgnoreCase(a, b), expected == 0) << a << " / " << b;
    }
  }
}
