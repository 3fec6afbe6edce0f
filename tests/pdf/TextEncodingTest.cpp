/*
 * Checks the conversion between UTF-8 text and the one-byte codes of a PDF font, in both
 * directions. The second argument picks the encoding: 0 is WinAnsi, 1 is MacRoman. A character the
 * encoding lacks becomes a single "?", while bytes that form no valid UTF-8 are kept.
 */
#include <gtest/gtest.h>

#include "pdf/TextEncoding.h"

TEST(TextEncoding, WinAnsiMapsTypographicCharactersAndKeepsLatin1) {
  const struct {
    const char* utf8;
    const char* bytes;
  } cases[] = {
      {"Caf\xC3\xA9", "Caf\xE9"},                                        // Latin-1 unchanged
      {"\xE2\x80\x93", "\x96"},                                          // en dash
      {"\xE2\x80\x9C" "q" "\xE2\x80\x9D", "\x93q\x94"},                  // typographic quotes
      {"5 \xE2\x82\xAC", "5 \x80"},                                      // euro
      {"\xE2\x80\xA6", "\x85"},                                          // ellipsis
      {"\xC5\x93\xC5\xA0", "\x9C\x8A"},                                  // oe, S caron
      {"\xE4\xB8\xAD", "?"},                                             // not in the encoding
      {"\xF0\x9F\x98\x80!", "?!"},                                       // outside the BMP
      {"\xE9t\xE9", "\xE9t\xE9"},                                        // stray bytes pass through
      {"\xC3", "\xC3"},                                                  // cut-off sequence
      {"\xC0\xAF", "\xC0\xAF"},                                          // overlong form is no character
  };
  for (const auto& c : cases) EXPECT_EQ(qv::toFontEncoding(c.utf8, 0), c.bytes) << c.utf8;
}

TEST(TextEncoding, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  // The first byte is NUL, so the string is built by appending and compared over its full length.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(qv::toFontEncoding(qv::fromFontEncoding(all, 0), 0), all);
  EXPECT_EQ(qv::toFontEncoding(qv::fromFontEncoding(all, 1), 1), all);
  // A round trip would also hold if neither function changed anything; this pins one real mapping.
  EXPECT_EQ(qv::fromFontEncoding("\x80", 0), "\xE2\x82\xAC");
}

TEST(TextEncoding, MacRomanVariant) {
  EXPECT_EQ(qv::toFontEncoding("Caf\xC3\xA9 \xE2\x80\x93", 1), "Caf\x8E \xD0");
  EXPECT_EQ(qv::toFontEncoding("Caf\xC3\xA9 \xE2\x80\x93", 0), "Caf\xE9 \x96");
  EXPECT_EQ(qv::toFontEncoding("\xE4\xB8\xAD", 1), "?");
  // The euro is missing from MacRoman, where 0xDB is the currency sign U+00A4.
  EXPECT_EQ(qv::toFontEncoding("\xE2\x82\xAC \xC2\xA4", 1), "? \xDB");
}
