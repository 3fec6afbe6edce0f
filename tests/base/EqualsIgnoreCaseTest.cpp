#include <gtest/gtest.h>

#include "base/TextUtil.h"

// Equality folds in step with the ordering, so both always agree.
TEST(TextUtil, EqualityAgreesWithTheOrdering) {
  const std::pair<std::string, std::string> cases[] = {
      {"Column", "COLUMN"}, {"ÉCOLE", "école"}, {"a", "ab"},     {"", ""},          {"\xC3", "\xC3"},
      {"\xC3", "\xE3"},     {"x\xC3", "X\xC3"}, {"×", "÷"},       {"É", "e\xCC\x81"}, {"abc", "abC "},
      {"Ab\xC3\x89", "aB\xC3\xA9"},
  };
  for (const auto& [a, b] : cases) {
    EXPECT_EQ(qv::equalsIgnoreCase(a, b), qv::compareIgnoreCase(a, b) == 0) << a << " / " << b;
    EXPECT_EQ(qv::equalsIgnoreCase(b, a), qv::equalsIgnoreCase(a, b)) << a << " / " << b;
  }
  EXPECT_TRUE(qv::equalsIgnoreCase("Ab\xC3\x89", "aB\xC3\xA9"));
  EXPECT_FALSE(qv::equalsIgnoreCase("a", "ab"));
}
