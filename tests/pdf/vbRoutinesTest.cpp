/*
 * Checks a set of helpers that behave like Visual Basic's functions for rounding, file reading,
 * text, conversion and geometry, mostly through tables of input and expected result. Positions in
 * Get, Seek and InStrRev count from 1, but Mid and MidB take offsets from 0. Several expected
 * values differ from what the C++ or mathematical counterpart would give, so the tables define the
 * behaviour that callers get.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "pdf/vbRoutines.h"
#include "support/TestSupport.h"

using namespace vbRoutines;

namespace {
std::istringstream stream(const std::string& bytes) { return std::istringstream(bytes, std::ios::binary); }
}  // namespace

TEST(vbRoutines, Round2AndInt) {
  EXPECT_DOUBLE_EQ(Round2(1.23456789, 6), 1.234568);
  EXPECT_DOUBLE_EQ(Round2(1234.5678, -2), 1200);
  EXPECT_EQ(Int(7.9), 7);
  EXPECT_EQ(Int(std::string_view("42")), 42);
  EXPECT_EQ(Int(std::string_view("")), 0);
}

TEST(vbRoutines, GetReadsBytesAtOneBasedPositions) {
  auto s = stream("abc");
  std::vector<std::uint8_t> four(4);
  Get(s, 1, four);
  // The stream has only three bytes, so the vector shrinks from four to what was read.
  EXPECT_EQ(four, (std::vector<std::uint8_t>{'a', 'b', 'c'}));
  std::vector<std::uint8_t> none;
  Get(s, 1, none);
  EXPECT_TRUE(none.empty());

  struct Case {
    std::string bytes;
    bool little;
    std::int64_t value;
  };
  // Two bytes are read as a signed 16-bit number even though the target is 64 bits wide: FF FE low
  // byte first is 0xFEFF, 65279 - 65536 = -257.
  const Case words[] = {{"\x34\x12", true, 4660}, {"\x34\x12", false, 13330}, {"\xFF\xFE", true, -257},
                        {"\xFF\xFF", true, -1}};
  for (const Case& c : words) {
    auto w = stream(c.bytes);
    std::int64_t v = 0;
    Get(w, 1, v, c.little);
    EXPECT_EQ(v, c.value);
  }

  auto t = stream("0123456789");
  Seek(t, 5);
  std::uint8_t b = 0;
  // Position -1 means the current place, which Seek set to the fifth byte, '4'.
  Get(t, -1, b);
  EXPECT_EQ(b, '4');
  auto fresh = stream("xyz");
  EXPECT_EQ(Seek(fresh), 1);

  auto text = stream("abcdef");
  std::string empty;
  Get(text, 1, empty, 0);
  EXPECT_EQ(empty, "");
  // The string's present length says how many characters to read; its content is overwritten.
  std::string three = "xyz";
  Get(text, 1, three, 0);
  EXPECT_EQ(three, "abc");
}

TEST(vbRoutines, MidAndMidBWriteInPlace) {
  std::string bytes = "xyz";
  // A length of -1 replaces as many bytes as the replacement has.
  MidB(bytes, 0, -1, "ab");
  EXPECT_EQ(bytes, "abz");
  struct Case {
    std::string text;
    std::int64_t offset, length;
    std::string replacement, result;
  };
  // The length says how much old text goes and caps the new text: "XYZ" is cut to two characters,
  // while "XY" over three shortens the string. An offset past the end appends.
  const Case cases[] = {{"hello", 2, 3, "XY", "heXY"}, {"abcdef", 1, 2, "XYZ", "aXYdef"}, {"abc", 5, 0, "XY", "abcXY"}};
  for (const Case& c : cases) {
    std::string t = c.text;
    Mid(t, c.offset, c.length, c.replacement);
    EXPECT_EQ(t, c.result) << c.text;
  }
  std::string accented = "\xC3\xA9t\xC3\xA9";  // été: Mid counts characters, not bytes
  Mid(accented, 1, 1, "x");
  EXPECT_EQ(accented, "\xC3\xA9x\xC3\xA9");
}

TEST(vbRoutines, InStrRevTable) {
  struct Case {
    std::string text, search;
    std::int64_t start, result;
  };
  // The start limits where a match may begin, not where it ends: from 5, "abc" at 4 counts
  // although it runs to 6. A start of 0 or beyond the text finds nothing, and -1 searches from the
  // end.
  const Case cases[] = {{"a\\b\\c", "\\", -1, 4}, {"abcabc", "abc", 5, 4}, {"abcabc", "abc", 3, 1},
                        {"abcabc", "a", 0, 0},    {"abcabc", "a", 7, 0},   {"abc", "abcd", -1, 0},
                        {"abc", "", -1, 3},       {"", "", -1, 0}};
  for (const Case& c : cases) EXPECT_EQ(InStrRev(c.text, c.search, c.start, 0), c.result) << c.text << " " << c.start;
}

TEST(vbRoutines, ByteConversionsAndSmallHelpers) {
  EXPECT_EQ(strConv(std::string_view("\xC3\xA9"), "vbFromUnicode"), std::vector<std::uint8_t>{233});
  // Only the low byte of each character is kept: the euro, U+20AC, becomes 0xAC, 172.
  EXPECT_EQ(strConv(std::string_view("\xE2\x82\xAC"), "vbFromUnicode"), std::vector<std::uint8_t>{172});
  EXPECT_TRUE(strConv(std::string_view(""), "vbFromUnicode").empty());
  EXPECT_EQ(strConv(std::vector<std::uint8_t>{0, 255}, "vbUnicode").size(), 2u);
  EXPECT_EQ(cByte(256), 0);
  // Values wrap instead of failing: 300 - 256 = 44, and -1 becomes 255.
  EXPECT_EQ(cByte(300), 44);
  EXPECT_EQ(cByte(-1), 255);
  EXPECT_EQ(Space(-3), "");
  EXPECT_EQ(Space(2), "  ");
  EXPECT_EQ(StringRepeat(3, "ab"), "ababab");
  EXPECT_EQ(StringRepeat(0, "ab"), "");
  qv::test::TempDir dir;
  EXPECT_TRUE(FileExists(dir.path().string()));
  EXPECT_FALSE(FileExists((dir / "missing").string()));
  EXPECT_FALSE(FileExists(""));
}

TEST(vbRoutines, ArcTangentTable) {
  struct Case {
    double rise, run, angle;
  };
  // Angles run from 0 up to a full turn, and (0, 0) gives the same as straight down. The values
  // rest on pi cut to 3.14159265359; EXPECT_DOUBLE_EQ allows only 4 units in the last place, so a
  // more exact pi would fail.
  const Case cases[] = {{1, 0, 1.570796326795},       {0, 0, 4.7123889803850005},  {-1, 0, 4.7123889803850005},
                        {0, 1, 0},                    {0, -1, 3.14159265359},      {1, 1, 0.7853981633974483},
                        {-1, 1, 5.497787143782552},   {1, -1, 2.356194490192552},  {-1, -1, 3.9269908169874483}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ArcTangent(c.rise, c.run), c.angle) << c.rise << "," << c.run;
}

TEST(vbRoutines, IntersectionFixAndIif) {
  struct Case {
    double x1, y1, x2, y2, px, py, x, y;
  };
  // The result is the foot of the perpendicular from (px, py) to the line. When both ends coincide
  // the line counts as vertical, so (1, 1) with (5, 5) gives (1, 5).
  const Case cases[] = {{0, 0, 10, 0, 3, 4, 3, 0}, {0, 0, 10, 10, 10, 0, 5, 5}, {2, 0, 2, 5, 7, 3, 2, 3}, {1, 1, 1, 1, 5, 5, 1, 5}};
  for (const Case& c : cases) {
    auto p = getIntersection(c.x1, c.y1, c.x2, c.y2, c.px, c.py);
    EXPECT_DOUBLE_EQ(p[0], c.x);
    EXPECT_DOUBLE_EQ(p[1], c.y);
  }
  EXPECT_EQ(Fix(7.9), 7);
  // Negative values round down, away from zero, unlike a C++ cast, which would give 0.
  EXPECT_EQ(Fix(-0.5), -1);
  EXPECT_EQ(Fix(2.5), 2);
  EXPECT_EQ(Fix(-2.5), -3);
  EXPECT_EQ(Fix(std::string_view("no number")), 0);
  EXPECT_EQ(Iif(true, 1, 2), 1);
  EXPECT_EQ(Iif<std::string>(false, "a", "b"), "b");
  EXPECT_EQ(returnPDFCompression(0x302, 255, 1), 2);
  EXPECT_EQ(returnPDFCompression(7, 255, 0), 0);
}

TEST(vbRoutines, SystemNamesByVersion) {
  EXPECT_EQ(GetOS(10, 6, 8), "Mac OSX Snow Leopard 10.6.8");
  EXPECT_EQ(GetOS(10, 0, 1), "Mac OSX Chetaah 10.0.1");
  EXPECT_EQ(GetOS(10, 15, 7), "Mac OSX 10.15.7");
  EXPECT_EQ(GetOS(11, 2, 3), "Mac OS 11.2.3");
  EXPECT_EQ(GetOS(0, 0, 0), "Mac OS 0.0.0");
  // The answer depends on the machine, so only its form is checked: a space and a version with two
  // dots.
  std::string here = GetOS();
  EXPECT_NE(here.find(' '), std::string::npos);
  EXPECT_EQ(std::count(here.begin(), here.end(), '.'), 2);
}
