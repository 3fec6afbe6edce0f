#include <gtest/gtest.h>

#include "base/XmlName.h"

namespace qv {
namespace {

TEST(XmlName, FollowsTheNameRulesOfXml) {
  const std::pair<const char*, bool> cases[] = {
      {"hatch", true},         {"_x", true},        {"a-b.c", true},      {"sand:fine", true},
      {"Äbc", true},           {"α1", true},        {"a\xcc\x81", true},  // combining accent after a letter
      {"", false},             {"1abc", false},     {"-a", false},        {".a", false},
      {"a b", false},          {"a&b", false},      {"a<b", false},       {"a\"b", false},
      {"\xcc\x81" "a", false},  // combining accent cannot start a name
      {"a\xd7" "b", false},      // broken UTF-8
      {"\xc0\xaf", false},       // overlong form
      {"a\xed\xa0\x80", false},  // surrogate
      {"a\xc3\x97", false},      // multiplication sign
  };
  for (const auto& [name, ok] : cases) EXPECT_EQ(isXmlName(name), ok) << name;
}

}  // namespace
}  // namespace qv
