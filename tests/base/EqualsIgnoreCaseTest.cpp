/*
 * Checks that case-insensitive equality, the ordering and the lower- and upper-cased copies give
 * the same verdict about two texts. Picked pairs come first, in both argument orders, then one-
 * and two-byte texts are run through exhaustively. The expected copies are worked out in the test
 * itself, so folding is held to a rule of its own and not to another call.
 */
#include <gtest/gtest.h>

#include "base/TextUtil.h"

// Equality folds in step with the ordering, so both always agree.
TEST(TextUtil, EqualityAgreesWithTheOrdering) {
  // The pairs hold a lone C3 lead byte with nothing after it, and "×" and "÷", whose second bytes
  // 97 and B7 differ by 0x20 as a letter pair's do.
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

// Every text of one or two bytes: folding changes ASCII letters and the Latin-1 letters after a
// C3 lead only, keeps the length, and equality agrees with the folded copies both ways.
TEST(TextUtil, FoldingAndEqualityAgreeOverEveryShortText) {
  // Both return int, as the arithmetic promotes the byte, so each use casts back to char.
  const auto lowerAscii = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
  const auto upperAscii = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; };
  for (int x = 0; x < 256; ++x) {
    const std::string one(1, static_cast<char>(x));
    ASSERT_EQ(qv::toLowerCase(one), std::string(1, static_cast<char>(lowerAscii(static_cast<unsigned char>(x))))) << x;
    ASSERT_EQ(qv::toUpperCase(one), std::string(1, static_cast<char>(upperAscii(static_cast<unsigned char>(x))))) << x;
    for (int y = 0; y < 256; ++y) {
      const std::string other(1, static_cast<char>(y));
      ASSERT_EQ(qv::equalsIgnoreCase(one, other), qv::toLowerCase(one) == qv::toLowerCase(other)) << x << " " << y;
      const std::string two{static_cast<char>(x), static_cast<char>(y)};
      std::string lower = two, upper = two;
      // After C3 the capitals are 80 to 9E and their small letters stand 0x20 higher: É is C3 89,
      // é is C3 A9. The signs 97 and B7 are left out, and 9F and BF have no partner here.
      if (x == 0xC3) {
        if (y >= 0x80 && y <= 0x9E && y != 0x97) lower[1] = static_cast<char>(y + 0x20);
        if (y >= 0xA0 && y <= 0xBE && y != 0xB7) upper[1] = static_cast<char>(y - 0x20);
      } else if (x < 0x80) {
        lower = {static_cast<char>(lowerAscii(static_cast<unsigned char>(x))),
                 static_cast<char>(y < 0x80 ? lowerAscii(static_cast<unsigned char>(y)) : y)};
        upper = {static_cast<char>(upperAscii(static_cast<unsigned char>(x))),
                 static_cast<char>(y < 0x80 ? upperAscii(static_cast<unsigned char>(y)) : y)};
      } else {
        // Any other lead byte stays as it is; only an ASCII second byte folds.
        lower[1] = static_cast<char>(y < 0x80 ? lowerAscii(static_cast<unsigned char>(y)) : y);
        upper[1] = static_cast<char>(y < 0x80 ? upperAscii(static_cast<unsigned char>(y)) : y);
      }
      ASSERT_EQ(qv::toLowerCase(two), lower) << x << " " << y;
      ASSERT_EQ(qv::toUpperCase(two), upper) << x << " " << y;
      ASSERT_TRUE(qv::equalsIgnoreCase(two, lower) && qv::equalsIgnoreCase(upper, two)) << x << " " << y;
    }
  }
}
