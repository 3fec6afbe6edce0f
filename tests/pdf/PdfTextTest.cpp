/*
 * Pins the exact bytes that the conversions in PdfText give for numbers, names, strings and XML
 * text. Most tests pass fixed inputs to one pure function and compare whole results, so a change
 * in rounding, escaping or decoding shows at once. Two tests check functions against each other:
 * the byte round trip, and the single-byte form against the lenient UTF-8 decoder. One test
 * changes the process-wide locale and must put it back for the tests that follow.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "pdf/PdfText.h"

TEST(PdfText, NumbersRoundToThreeDecimalsHalfAwayFromZero) {
  struct Case {
    float value;
    const char* text;
  };
  // A tie in the source need not be one in memory. 1.0005f is stored near 1.00049996 and gives 1,
  // while 2.0005f, also stored just under its tie, gives 2.001, so these texts pin the function's
  // own arithmetic and not only decimal rounding. Floats near 1234567 are 1/8 apart, hence the
  // .875.
  const Case cases[] = {
      {0.0f, "0"},          {-0.0f, "0"},          {-0.0004f, "0"},       {0.0005f, "0.001"},
      {-0.0005f, "-0.001"}, {0.0015f, "0.002"},    {0.0025f, "0.003"},    {1.5f, "1.5"},
      {-2.25f, "-2.25"},    {12.345f, "12.345"},   {1.0f / 3, "0.333"},   {0.1235f, "0.124"},
      {2.0005f, "2.001"},   {1.0005f, "1"},        {9999.9995f, "10000"}, {792, "792"},
      {0.5f, "0.5"},        {1234567.891f, "1234567.875"},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::formatPdfNumber(c.value), c.text) << c.value;
}

TEST(PdfText, NumbersNeverWriteInfinityNanExponentOrNegativeZero) {
  const float odd[] = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                       std::numeric_limits<float>::quiet_NaN(), 1e30f, -1e30f, 1e-30f, -1e-30f};
  for (float v : odd) {
    std::string t = qv::formatPdfNumber(v);
    EXPECT_EQ(t.find_first_not_of("-0123456789."), std::string::npos) << t;
    EXPECT_NE(t, "-0");
  }
  // Values that are not finite become 0, while finite ones that are too large saturate: 2147483520
  // is 2^31 - 128, the largest float below 2^31.
  EXPECT_EQ(qv::formatPdfNumber(std::numeric_limits<float>::quiet_NaN()), "0");
  EXPECT_EQ(qv::formatPdfNumber(std::numeric_limits<float>::infinity()), "0");
  EXPECT_EQ(qv::formatPdfNumber(1e30f), "2147483520");
  EXPECT_EQ(qv::formatPdfNumber(-1e30f), "-2147483520");
  EXPECT_EQ(qv::formatPdfNumber(-1e-30f), "0");
}

TEST(PdfText, NumbersIgnoreACommaLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // The string setlocale returns may be overwritten by the next call, so the name is copied before
  // the locale changes.
  std::string saved = old ? old : "C";
  // A failed setlocale changes nothing, so skipping here leaves no locale to restore.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
  EXPECT_EQ(qv::formatPdfNumber(1.5f), "1.5");
  EXPECT_EQ(qv::formatPdfNumber(-1234.125f), "-1234.125");
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(PdfText, NamesEscapeOnlyWhatANameCannotHold) {
  EXPECT_EQ(qv::escapePdfName("Arial,BoldItalic"), "Arial,BoldItalic");
  EXPECT_EQ(qv::escapePdfName("SAND"), "SAND");
  EXPECT_EQ(qv::escapePdfName("Times New Roman"), "Times#20New#20Roman");
  // The # must be escaped too, or a reader would take "#h" for the start of a hex escape.
  EXPECT_EQ(qv::escapePdfName("a/b(c)<d>[e]{f}%g#h"), "a#2Fb#28c#29#3Cd#3E#5Be#5D#7Bf#7D#25g#23h");
  EXPECT_EQ(qv::escapePdfName("caf\xC3\xA9"), "caf#C3#A9");
  // The explicit length keeps the NUL; built from the bare literal, the string would end after
  // "a".
  EXPECT_EQ(qv::escapePdfName(std::string("a\0b\x7F", 4)), "a#00b#7F");
}

TEST(PdfText, WinAnsiMapsLatin1TheHighTableAndQuestionMarks) {
  EXPECT_EQ(qv::toWinAnsi("plain"), "plain");
  EXPECT_EQ(qv::toWinAnsi("\xC3\xA9"), "\xE9");                        // é
  EXPECT_EQ(qv::toWinAnsi("\xE2\x82\xAC"), "\x80");                    // €
  EXPECT_EQ(qv::toWinAnsi("\xE2\x80\x94\xE2\x84\xA2"), "\x97\x99");    // em dash, trade mark
  EXPECT_EQ(qv::toWinAnsi("\xC5\xB8"), "\x9F");                        // Ÿ
  // A character without a WinAnsi code gives one question mark, not one for each of its UTF-8
  // bytes.
  EXPECT_EQ(qv::toWinAnsi("\xE4\xB8\xAD"), "?");                       // a CJK character
  EXPECT_EQ(qv::toWinAnsi("\xF0\x9F\x98\x80"), "?");                   // outside the BMP
  EXPECT_EQ(qv::toWinAnsi("\xC2\xB7"), "\xB7");                        // middle dot
  // Bytes that are not UTF-8 stand for themselves.
  EXPECT_EQ(qv::toWinAnsi("\xE9t\xE9"), "\xE9t\xE9");
}

TEST(PdfText, RawBytesSurviveTheTextRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(qv::toWinAnsi(qv::bytesAsText(all)), all);
}

TEST(PdfText, StringEscapesInTheirOrder) {
  // The backslash has to be handled before the parentheses: in the other order "(" would become
  // "\(" and then "\\(", which leaves the parenthesis unescaped.
  EXPECT_EQ(qv::escapePdfString("a\\b(c)\r\n"), "a\\\\b\\(c\\)\\r\\n");
  EXPECT_EQ(qv::escapePdfString("plain text\t\xC3\xA9"), "plain text\t\xC3\xA9");
}

TEST(PdfText, TextStringsStayPlainOnlyWhenPdfDocEncodingReadsThemTheSame) {
  struct Case {
    std::string text, bytes;
  };
  using namespace std::string_literals;
  // Two-byte results start with the mark FE FF and hold big-endian UTF-16, so one en dash, U+2013,
  // widens the whole string. U+1D11E less 0x10000 is 0xD11E, which splits into D834 and DD1E. Some
  // digits are written as \x35 or \x31 because a digit right after \0 would join the octal escape.
  const Case cases[] = {
      {"", ""},
      {"Boring B-1 (north) \\ ~", "Boring B-1 (north) \\ ~"},
      {"a\tb\r\nc", "a\tb\r\nc"},
      {"Log \xE2\x80\x93 B-1", "\xFE\xFF\0L\0o\0g\0 \x20\x13\0 \0B\0-\0\x31"s},
      {"5 \xE2\x82\xAC", "\xFE\xFF\0\x35\0 \x20\xAC"s},
      {"\xC3\x89", "\xFE\xFF\0\xC9"s},
      {"\xE9", "\xFE\xFF\0\xE9"s},                         // not UTF-8: read as Latin-1
      {"\xF0\x9D\x84\x9E", "\xFE\xFF\xD8\x34\xDD\x1E"s},  // beyond the BMP: a surrogate pair
      {"a\x01", "\xFE\xFF\0a\0\x01"s},                    // control characters differ in PDFDocEncoding
      {"\x7F", "\xFE\xFF\0\x7F"s},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::toPdfTextString(c.text), c.bytes) << c.text;
}

TEST(PdfText, XmlTextEscapesAmpersandAndLessThanAndDropsWhatXmlCannotHold) {
  EXPECT_EQ(qv::escapeXmlText("A & B < C > D 'e' \"f\""), "A &amp; B &lt; C > D 'e' \"f\"");
  // The length 9 takes in the literal's closing NUL, so both 0x01 and 0x00 must vanish. The
  // literal is split because "\x01b" would be read as one hex escape.
  EXPECT_EQ(qv::escapeXmlText(std::string("a\x01" "b\tc\r\nd", 9)), "ab\tc\r\nd");
  EXPECT_EQ(qv::escapeXmlText("\xE9"), "\xC3\xA9");  // a Latin-1 byte becomes its UTF-8 form
}

TEST(PdfText, SingleByteFormAgreesWithTheCodePointsAndAppends) {
  // Valid sequences of every length, overlong forms, surrogates, values past U+10FFFF, cut and
  // stray continuation bytes, and ASCII runs around them; a sequence at every place of two
  // eight-byte words, and one cut at their end.
  std::vector<std::string> cases = {
      "",
      "plain ASCII text 0 0 m 1 1 l S\r",
      "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 end",
      "\xC0\xAF \xE0\x80\xAF \xF0\x80\x80\xAF",
      "\xED\xA0\x80 \xF4\x90\x80\x80",
      "\xC3",
      "ab\xE2\x82",
      "\x80\xBF\xFF\xFE x",
      "\xC3\xA9\xC3\xA9\xC3\xA9",
  };
  for (std::size_t at = 0; at <= 16; ++at) {
    cases.push_back(std::string(at, 'a') + "\xE2\x80\x94" + std::string(16 - at, 'b'));
    cases.push_back(std::string(at, 'a') + "\xC3");
  }
  for (const std::string& text : cases) {
    // The leading '#' stands for earlier output, which the call must keep and append to.
    std::vector<std::uint8_t> expected = {'#'};
    // Each code point keeps only its low byte: U+20AC gives 0xAC.
    for (char32_t cp : qv::decodeUtf8Lenient(text)) expected.push_back(static_cast<std::uint8_t>(cp & 0xFF));
    std::vector<std::uint8_t> out = {'#'};
    qv::appendUtf8AsBytes(text, out);
    EXPECT_EQ(out, expected) << "for the text of " << text.size() << " bytes: " << text;
  }
}
