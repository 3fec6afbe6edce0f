#include <gtest/gtest.h>

#include "base/TextUtil.h"
#include "pdf/TextLayout.h"

namespace {

// Every character 1 unit wide, so widths read as character counts.
float countWidth(const std::string& word) { return static_cast<float>(word.size()); }

qv::WrapSettings box(float width, float lines, std::int64_t flags = 1) {
  qv::WrapSettings s;
  s.flags = flags;
  s.innerWidth = width;
  s.unit = 1;
  s.lineHeight = 10;
  s.innerHeight = lines * 10;
  s.blankWidth = 1;
  return s;
}

std::vector<std::string> texts(const qv::WrapResult& r) {
  std::vector<std::string> out;
  for (const auto& l : r.lines) out.push_back(l.text + (l.first ? "|F" : "") + (l.last ? "|L" : ""));
  return out;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(WrapTextBox, BreaksParagraphsIntoLines) {
  const struct {
    const char* text;
    float width;
    std::int64_t flags;
    Lines lines;
  } cases[] = {
      {"", 10, 1, {"|F|L"}},
      {"a\r\rb", 10, 1, {"a|F|L", " |F|L", "b|F|L"}},
      {"a\r\n\r\nb", 10, 1, {"a|F|L", " |F|L", "b|F|L"}},
      {"aaa bbb ccc", 7, 1, {"aaa bbb|F", "ccc|L"}},
      {"aaa verywideword b", 5, 1, {"aaa|F", "verywideword", "b|L"}},
      {"a  b", 10, 1, {"a  b|F|L"}},
      {"a  b", 10, 64, {"a b|F|L"}},
      {"aaa bbb ccc ddd", 3, 128, {"aaa bbb ccc ddd|F|L"}},
      {"aaa bbb ccc ddd", 3, 256, {"aaa bbb ccc ddd|F|L"}},
      {"ab\ncd ef", 5, 1, {"ab\ncd|F", "ef|L"}},  // a lone LF is no paragraph end
  };
  for (const auto& c : cases) {
    const auto r = qv::wrapTextBox(c.text, box(c.width, 20, c.flags), countWidth);
    EXPECT_EQ(texts(r), c.lines) << c.text;
    EXPECT_EQ(r.rest, "") << c.text;
  }
}

TEST(WrapTextBox, IndentationCountsOnTheFirstLine) {
  auto s = box(7, 20);
  s.indentation = 2;
  EXPECT_EQ(texts(qv::wrapTextBox("aaa bbb ccc ddd", s, countWidth)), (Lines{"aaa|F", "bbb ccc", "ddd|L"}));
}

TEST(WrapTextBox, RestOfAFullBox) {
  // Cut inside a paragraph: the rest starts with NUL and keeps the later paragraphs.
  auto r = qv::wrapTextBox("aaa bbb ccc\r\nddd\r\n\r\neee", box(3, 1), countWidth);
  EXPECT_EQ(texts(r), (Lines{"aaa|F"}));
  EXPECT_EQ(r.rest, std::string("\0bbb ccc\r\nddd\r\n \r\neee", 21));
  // Continued in a second box: its first line carries no first-line mark.
  auto second = qv::wrapTextBox(r.rest, box(7, 2), countWidth);
  EXPECT_EQ(texts(second), (Lines{"bbb ccc|L", "ddd|F|L"}));
  EXPECT_EQ(second.rest, " \r\neee");
  // A box lower than one line still sets its first line.
  auto low = qv::wrapTextBox("aaa bbb", box(3, 0.2f), countWidth);
  EXPECT_EQ(texts(low), (Lines{"aaa|F"}));
  EXPECT_EQ(low.rest, std::string("\0bbb", 4));
  // Justified: runs of blanks come back single in the rest too.
  auto justified = qv::wrapTextBox("aa\r\nb  c", box(10, 1, 64), countWidth);
  EXPECT_EQ(justified.rest, "b c");
}

namespace {

// A font source where font index = size, every character is 0.1 unit wide and 1 unit high
// (height 1000, descent -200 thousandths, unit 1 point per user unit at size 1).
class FakeFonts : public qv::TaggedBoxFonts {
 public:
  std::vector<std::string> selected;
  std::int64_t selectFont(const std::string& family, float size, std::int64_t style) override {
    selected.push_back(family + "/" + std::to_string(static_cast<int>(size)) + "/" + std::to_string(style));
    return static_cast<std::int64_t>(size);
  }
  float charWidth(char, std::int64_t, float size) override { return size / 10.0f; }
  std::int64_t fontHeight(std::int64_t) override { return 1000; }
  std::int64_t fontBaseLine(std::int64_t) override { return -200; }
  float unit() override { return 1; }
};

std::vector<FontTag> defaultTags() {
  std::vector<FontTag> tags(3);
  tags[1].TagName = "b";
  tags[1].FontStyle = 1;
  tags[2].TagName = "big";
  tags[2].FONTSIZE = 2;
  return tags;
}

FontTag baseLevel() {
  FontTag base;
  base.FontFamily = "Arial";
  base.FONTSIZE = 1;
  base.FontIndex = 1;
  return base;
}

}  // namespace

TEST(TaggedText, TagsBecomeCodesWhateverTheirCase) {
  const auto tags = defaultTags();
  EXPECT_EQ(qv::encodeMarkupTags("x<B>y</b>z", tags, 2), std::string("x\x01\x01y\x02\x01z"));
  EXPECT_EQ(qv::encodeMarkupTags("<>a</>", tags, 2), std::string("\x01\0a\x02\0", 5));
  EXPECT_EQ(qv::encodeMarkupTags("<x>a\r\nb\nc", tags, 2), "<x>a\rb\rc");  // unknown names stay text
  EXPECT_EQ(qv::encodeMarkupTags("<BIG>", tags, 2), "\x01\x02");
  // Slot numbers 10 and 13 after a code are not line ends.
  EXPECT_EQ(qv::encodeMarkupTags("\x01\na\x02\n\r\nb\x01\r", tags, 2), "\x01\na\x02\n\rb\x01\r");
  // Slots past the count are not read; of two slots of one name the first is taken.
  EXPECT_EQ(qv::encodeMarkupTags("<big>", tags, 1), "<big>");
  auto twice = tags;
  twice.push_back(tags[1]);
  twice.back().TagName = "B";
  EXPECT_EQ(qv::encodeMarkupTags("<B>x</b>", twice, 3), "\x01\x01x\x02\x01");
  // Text around, between and inside tags; "<" and ">" that make no tag stay as they are.
  EXPECT_EQ(qv::encodeMarkupTags("a<b", tags, 2), "a<b");
  EXPECT_EQ(qv::encodeMarkupTags("1 < 2 > 0", tags, 2), "1 < 2 > 0");
  EXPECT_EQ(qv::encodeMarkupTags("x>y<b>", tags, 2), "x>y\x01\x01");
  EXPECT_EQ(qv::encodeMarkupTags("a<<b>c", tags, 2), "a<\x01\x01" "c");
  EXPECT_EQ(qv::encodeMarkupTags("<b><big>x</big></b>", tags, 2), "\x01\x01\x01\x02x\x02\x02\x02\x01");
  EXPECT_EQ(qv::encodeMarkupTags("one\r\n<b>two</b>\nthree <q>", tags, 2), "one\r\x01\x01two\x02\x01\rthree <q>");
}

TEST(TaggedText, LayoutBreaksLinesAndMeasuresSpans) {
  FakeFonts fonts;
  const auto tags = defaultTags();
  // Ten characters of 0.1 fill one unit; "aaaa bbbb" fits, "cccc" goes to the next line.
  const std::string text = qv::encodeMarkupTags("aaaa bbbb cccc", tags, 2);
  auto layout = qv::layoutTaggedText(text, tags, baseLevel(), 1.0f, 10, 0, fonts);
  ASSERT_EQ(layout.lines.size(), 3u);
  EXPECT_EQ(layout.lines[1].end, 10);
  EXPECT_NEAR(layout.lines[1].width, 0.9, 1e-5);
  EXPECT_EQ(layout.lines[1].blanks, 1);
  EXPECT_EQ(layout.lines[2].end, 14);
  EXPECT_NEAR(layout.lines[2].width, 0.4, 1e-5);
  EXPECT_FLOAT_EQ(layout.lines[1].height, 1);
  EXPECT_FLOAT_EQ(layout.lines[1].descent, -0.2f);
  EXPECT_FLOAT_EQ(layout.accumulatedHeight, 2);
  EXPECT_EQ(layout.result, "");

  // A bigger span makes its line taller.
  const std::string big = qv::encodeMarkupTags("a <big>b</big>", tags, 2);
  layout = qv::layoutTaggedText(big, tags, baseLevel(), 5, 10, 0, fonts);
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_FLOAT_EQ(layout.lines[1].height, 2);
  EXPECT_FLOAT_EQ(layout.lines[1].descent, -0.4f);
}

TEST(TaggedText, TheLastCharacterCannotPushItsLinePastTheBox) {
  FakeFonts fonts;
  const auto tags = defaultTags();
  // Eleven characters in a box of ten: the last word is set on a line of its own.
  auto layout = qv::layoutTaggedText("aaaa bbbbbb", tags, baseLevel(), 1.0f, 10, 0, fonts);
  ASSERT_EQ(layout.lines.size(), 3u);
  EXPECT_EQ(layout.lines[1].end, 5);
  EXPECT_NEAR(layout.lines[1].width, 0.4, 1e-5);
  EXPECT_EQ(layout.lines[1].blanks, 0);
  EXPECT_EQ(layout.lines[2].end, 11);
  EXPECT_NEAR(layout.lines[2].width, 0.6, 1e-5);
  EXPECT_FLOAT_EQ(layout.accumulatedHeight, 2);
  EXPECT_EQ(layout.result, "");
  // With no room below, that word is the result.
  layout = qv::layoutTaggedText("aaaa bbbbbb", tags, baseLevel(), 1.0f, 1.5f, 0, fonts);
  EXPECT_EQ(layout.lines.size(), 2u);
  EXPECT_EQ(layout.result, "bbbbbb");
  // The same text ending in a tag code breaks the same way.
  const std::string tagged = qv::encodeMarkupTags("aaaa bbbbbb<b></b>", tags, 2);
  layout = qv::layoutTaggedText(tagged, tags, baseLevel(), 1.0f, 10, 0, fonts);
  ASSERT_EQ(layout.lines.size(), 3u);
  EXPECT_EQ(layout.lines[1].end, 5);
}

TEST(TaggedText, AWordAfterATypedLineBreakIsMeasuredWhole) {
  FakeFonts fonts;
  const auto tags = defaultTags();
  // The first line has a blank in it: the line after the typed break measures its own
  // characters, no blank taken off them, so a word of eleven does not pass for one of ten.
  auto layout = qv::layoutTaggedText(qv::encodeMarkupTags("aa bb\r\ncccc", tags, 2), tags, baseLevel(), 1.0f, 10, 0,
                                     fonts);
  ASSERT_EQ(layout.lines.size(), 3u);
  EXPECT_NEAR(layout.lines[2].width, 0.4, 1e-5);
  EXPECT_FALSE(qv::taggedTextFits(qv::encodeMarkupTags("aa bb\r\nccccccccccc", tags, 2), tags, baseLevel(), 1.0f,
                                   10, 0, fonts));
}

TEST(TaggedText, OverflowReturnsTheRestWithItsOpenSpans) {
  FakeFonts fonts;
  const auto tags = defaultTags();
  const std::string text = qv::encodeMarkupTags("aaaa <b>bbbb cccc dddd eeee</b>", tags, 2);
  auto layout = qv::layoutTaggedText(text, tags, baseLevel(), 1.0f, 2.5f, 0, fonts);
  EXPECT_EQ(layout.lines.size(), 3u);
  EXPECT_EQ(layout.result, std::string("\x01\x01") + "eeee\x02\x01");

  // A word wider than the box gives a result although all lines fit.
  layout = qv::layoutTaggedText("abcdefghijklmnop", tags, baseLevel(), 1.0f, 100, 0, fonts);
  EXPECT_EQ(layout.result, "abcdefghijklmnop");
}

TEST(TaggedText, ClosingTagWithoutOpenSpanIsIgnored) {
  FakeFonts fonts;
  const auto tags = defaultTags();
  const std::string text = qv::encodeMarkupTags("</b>ab</b> <b>c", tags, 2);
  auto layout = qv::layoutTaggedText(text, tags, baseLevel(), 5, 100, 0, fonts);
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_NEAR(layout.lines[1].width, 0.4, 1e-5);  // a, b, the blank and c
  EXPECT_EQ(fonts.selected, (std::vector<std::string>{"Arial/1/1"}));

  const FontTag base = baseLevel();
  qv::TagStyleStack stack(base);
  EXPECT_FALSE(stack.close());
  EXPECT_EQ(stack.depth(), 0);
  FontTag keep;
  keep.FontStyle = -1;
  keep.FONTSIZE = 3;
  stack.open(tags[1], fonts, true);
  EXPECT_EQ(stack.open(keep, fonts, true).FontStyle, 1);  // style -1 keeps the enclosing style
  EXPECT_EQ(stack.current().FONTSIZE, 3);
  EXPECT_TRUE(stack.close());
  EXPECT_EQ(stack.current().FontStyle, 1);
}

TEST(TaggedText, DeepSpansAndReopenedLevels) {
  FakeFonts fonts;
  // Twelve nested spans, each of its own size and colour.
  std::vector<FontTag> tags(12);
  for (std::size_t i = 0; i < tags.size(); ++i) {
    tags[i].FONTSIZE = static_cast<float>(i + 2);
    tags[i].FontColor = "c" + std::to_string(i);
  }
  FontTag base = baseLevel();
  base.FontColor = "base";
  qv::TagStyleStack stack(base);
  for (std::size_t i = 0; i < tags.size(); ++i) {
    const qv::TagLevel& level = stack.open(tags[i], fonts, true);
    EXPECT_EQ(level.FONTSIZE, static_cast<float>(i + 2));
    EXPECT_EQ(*level.FontColor, tags[i].FontColor);
    EXPECT_EQ(*level.FontFamily, "Arial");
    EXPECT_EQ(level.FontIndex, static_cast<std::int64_t>(i + 2));
  }
  EXPECT_EQ(stack.depth(), 12);
  for (std::size_t i = tags.size(); i-- > 0;) {
    EXPECT_EQ(stack.current().FONTSIZE, static_cast<float>(i + 2));
    EXPECT_TRUE(stack.close());
  }
  EXPECT_FALSE(stack.close());
  EXPECT_EQ(*stack.current().FontColor, "base");
  EXPECT_EQ(stack.current().FONTSIZE, 1);

  // Opened without colour (as the layout opens them), a level keeps the colour it had, and the
  // levels above it are dropped: the next one up starts without a colour.
  FontTag plain;
  plain.FONTSIZE = 5;
  EXPECT_EQ(*stack.open(plain, fonts, false).FontColor, "c0");
  EXPECT_EQ(*stack.open(plain, fonts, false).FontColor, "");
  EXPECT_EQ(stack.current().FONTSIZE, 5);
}

TEST(TaggedText, FittingTellsWhetherTheLayoutLeavesAnythingOver) {
  FakeFonts fonts;
  const auto tags = defaultTags();
  struct Case {
    const char* text;
    float width, height;
    bool fits;
  };
  // Characters are 0.1 wide and 1 high at the base size, twice that in "big"; the first line is
  // indented by 0.2.
  const Case cases[] = {
      {"aaaa bbbb cccc", 1, 10, true},                 // two lines
      {"aaaa bbbb cccc", 1, 1.5f, false},              // the second line does not fit
      {"aaaa <b>bbbb cccc dddd</b>", 1, 2.5f, false},  // the rest keeps its span
      {"abcdefghijklmnop", 1, 100, false},             // a word wider than the box
      {"abcdefghijklmnop x", 1, 100, false},           // ... followed by words that fit
      {"<b>abcdefghijklmnop</b> x", 1, 100, false},    // ... inside a span
      {"aaaa bbbbbb", 1, 1.5f, false},                 // the last word pushed below, with no room
      {"aaaa bbbbbb", 1, 2, true},                     // ... with room
      {"trailing blank ", 0.5f, 1.5f, false},
      {"a <big>b</big>", 5, 1.5f, false},              // a big span makes the line too high
      {"a <big>b</big>", 5, 2, true},
      {"a\rb\r\rc", 5, 4, true},                      // line ends count as lines
      {"a\rb\r\rc", 5, 3.5f, false},
      {"<b></b>", 1, 0.5f, true},                      // tags alone set nothing
      {"", 1, 0.5f, true},
      {"x", 1, 0.5f, false},
  };
  for (const Case& c : cases) {
    const std::string text = qv::encodeMarkupTags(c.text, tags, 2);
    const qv::TaggedLayout layout = qv::layoutTaggedText(text, tags, baseLevel(), c.width, c.height, 0.2f, fonts);
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width) + " x " + std::to_string(c.height) +
                 ": rest \"" + layout.result + "\"");
    EXPECT_EQ(layout.result.empty(), c.fits);
    EXPECT_EQ(qv::taggedTextFits(text, tags, baseLevel(), c.width, c.height, 0.2f, fonts), c.fits);
  }
}
