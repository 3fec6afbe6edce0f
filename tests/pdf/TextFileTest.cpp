// Text in finished documents, judged by poppler, qpdf and fontTools.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "pdf/veDAD.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"

namespace {

using qv::test::TempDir;

struct Word {
  double xMin, yMin, xMax, yMax;
  std::string text;
};

// The words pdftotext -bbox finds on page 1, in points from the top-left corner.
std::vector<Word> wordsOf(const std::filesystem::path& pdf) {
  const auto out = qv::test::runCommand("pdftotext -bbox -f 1 -l 1 " + qv::test::shellQuote(pdf.string()) + " -");
  // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value.
  EXPECT_EQ(out.exitCode, 0) << out.output;
  std::vector<Word> words;
  // The coordinates allow no minus sign, so a word reaching past the page's left or top edge is
  // not matched.
  const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  for (std::sregex_iterator i(out.output.begin(), out.output.end(), word), end; i != end; ++i) {
    words.push_back({qv::parseNumber((*i)[1].str()), qv::parseNumber((*i)[2].str()), qv::parseNumber((*i)[3].str()),
                     qv::parseNumber((*i)[4].str()), (*i)[5].str()});
  }
  return words;
}

// Returns the first word with exactly this text. The pointer goes into the given vector, so it
// holds only while that vector lives unchanged. A missing word records a failure and gives null,
// which callers have to allow for.
const Word* find(const std::vector<Word>& words, const std::string& text) {
  for (const auto& w : words) {
    if (w.text == text) return &w;
  }
  ADD_FAILURE() << "no word " << text;
  return nullptr;
}

void expectSound(const std::filesystem::path& pdf) {
  for (const auto& p : qv::test::checkPdfStructure(qv::test::readFile(pdf))) ADD_FAILURE() << p;
  const auto check = qv::test::qpdfCheck(pdf);
  EXPECT_TRUE(check.ok) << check.output;
}

std::string python() { return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }

}  // namespace

TEST(TextFile, RunsAndBoxLinesStandWhereTheyWereSet) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "poppler tools missing";
  TempDir dir;
  const auto pdf = dir / "runs.pdf";
  veDAD w;
  w.BeginDoc(pdf.string());
  w.BeginPage();
  w.SetFont("Helvetica", 12, 0, 0);
  // The last argument says what x means for the run: 1 starts it there, 2 ends it there, 4 centres
  // it there. At 72 points an inch that gives 72, 7.5 * 72 = 540 and 4.25 * 72 = 306.
  w.DrawText(1, 1, "LeftRun starts here", 1);
  w.DrawText(7.5f, 2, "ends RightRun", 2);
  w.DrawText(4.25f, 3, "CentredRun", 4);
  const std::string boxText =
      "JustStart alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron pi rho sigma tau "
      "upsilon phi chi psi omega";
  // The box runs from 1 to 1 + 6.5 = 7.5 inches, so its right edge is at 540 points; 64 asks for
  // justified lines.
  w.DrawTextBox(1, 4, 6.5f, 0, boxText + " last", 64, 1, 0, 255);
  w.SetFontSize(10);
  w.DrawTextBox(1, 6, 2, 0, "one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen", 1, 1, 0, 255);
  w.EndDoc();
  expectSound(pdf);

  const auto words = wordsOf(pdf);
  const Word* left = find(words, "LeftRun");
  const Word* right = find(words, "RightRun");
  const Word* centred = find(words, "CentredRun");
  const Word* justStart = find(words, "JustStart");
  ASSERT_TRUE(left && right && centred && justStart);
  EXPECT_NEAR(left->xMin, 72, 1);
  EXPECT_NEAR(right->xMax, 540, 1);
  EXPECT_NEAR((centred->xMin + centred->xMax) / 2, 306, 1);
  EXPECT_NEAR(justStart->xMin, 72, 1);
  // The justified box's first line reaches its right edge; its last line does not.
  double lineEnd = 0;
  for (const auto& word : words) {
    // Words whose tops are within half a point count as one line; the furthest right edge among
    // them is the line's end.
    if (std::abs(word.yMin - justStart->yMin) < 0.5) lineEnd = std::max(lineEnd, word.xMax);
  }
  EXPECT_NEAR(lineEnd, 540, 1);
  const Word* last = find(words, "last");
  ASSERT_TRUE(last);
  EXPECT_GT(last->yMin, justStart->yMin);
  EXPECT_LT(last->xMax, 500);

  // Wrapped lines: a line apart each (12.21 points at 10 points), flush left in the box.
  std::vector<const Word*> firsts;
  // "eight" is expected to open a wrapped line, so the words "one" to "seven" have to fit into the
  // 144 points of the box.
  for (const char* w1 : {"one", "eight"}) firsts.push_back(find(words, w1));
  for (const Word* w1 : firsts) {
    if (w1 != nullptr) EXPECT_NEAR(w1->xMin, 72, 1) << w1->text;
  }
  std::vector<double> tops;
  for (const auto& word : words) {
    // Only a word at the left edge (72 points) and below the first box is taken, which gives one
    // top for each wrapped line.
    if (word.xMin < 73 && word.yMin > 6 * 72 - 1) tops.push_back(word.yMin);
  }
  // Three lines give at least two gaps to compare.
  ASSERT_GE(tops.size(), 3u);
  for (std::size_t i = 1; i < tops.size(); ++i) EXPECT_NEAR(tops[i] - tops[i - 1], 12.21, 1) << i;
  // The first baseline lies a line height less the descent below the box's top; poppler's word
  // box reaches the standard font's descent (0.207 em) below it.
  const double firstBaseline = 6 * 72 + 12.21 - 2.21;
  // 432 + 12.21 - 2.21 puts the baseline at 442, and the descent of 2.07 brings the expected
  // bottom to 444.07.
  EXPECT_NEAR(firsts[0]->yMax, firstBaseline + 10 * 0.207, 1);
}

TEST(TextFile, TaggedBoxLinesAreAlignedInTheirBox) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "poppler tools missing";
  TempDir dir;
  const auto pdf = dir / "tagged.pdf";
  veDAD w;
  w.BeginDoc(pdf.string());
  w.BeginPage();
  w.SetFont("Arial", 10, 0, 0);
  // The markup splits the text into spans of different fonts, so a line aligns only if the widths
  // of all its spans are added up.
  const std::string words = "<b>Bold</b> words <i>in italic</i> and <12>bigger</12> ones set in a tagged box that wraps";
  w.DrawTaggedBox(1, 1, 2.5f, 0, "RightStart " + words + " RightEnd", 2, 1, 0, 255);
  w.DrawTaggedBox(1, 3, 2.5f, 0, "JustStart " + words + " JustEnd", 64, 1, 0, 255);
  // 4 centres the line across the box and 32 centres it in the box's height, which is one inch
  // here.
  w.DrawTaggedBox(1, 5, 2.5f, 1, "Centred <b>middle</b>", 4 + 32, 0, 0, 255);
  w.EndDoc();
  expectSound(pdf);

  const auto all = wordsOf(pdf);
  const auto lineOf = [&](const Word* first) {
    std::vector<Word> line;
    for (const auto& word : all) {
      // Lines are matched by the bottoms of their words: a larger size on the same baseline moves
      // the top much further than the bottom. A null word gives an empty line.
      if (first != nullptr && std::abs(word.yMax - first->yMax) < 1.5) line.push_back(word);
    }
    return line;
  };
  const auto extent = [](const std::vector<Word>& line) {
    double l = 1e9, r = 0;
    for (const auto& word : line) {
      l = std::min(l, word.xMin);
      r = std::max(r, word.xMax);
    }
    return std::pair{l, r};
  };
  // Right: every line ends at the box's right edge (3.5 inches).
  EXPECT_NEAR(extent(lineOf(find(all, "RightStart"))).second, 252, 1);
  EXPECT_NEAR(extent(lineOf(find(all, "RightEnd"))).second, 252, 1);
  // Justified: a full line spans the box; the last one is flush left.
  EXPECT_NEAR(extent(lineOf(find(all, "JustStart"))).first, 72, 1);
  EXPECT_NEAR(extent(lineOf(find(all, "JustStart"))).second, 252, 1);
  const auto lastLine = extent(lineOf(find(all, "JustEnd")));
  // The full lines end at 252, so the last one must stay at least 7 points short of that.
  EXPECT_LT(lastLine.second, 245);
  // Centred both ways in a one-inch box.
  const auto centred = extent(lineOf(find(all, "Centred")));
  // The box spans 72 to 252 points, and its middle is 162.
  EXPECT_NEAR((centred.first + centred.second) / 2, 162, 1);
  const Word* middle = find(all, "middle");
  ASSERT_TRUE(middle);
  // Taking off the descent of 2.07 gives the baseline; the middle of the line is then 12.21 / 2 -
  // 2.21 above it. That has to meet the middle of the box, 360 + 36 = 396.
  EXPECT_NEAR(middle->yMax - 2.07 - 12.21 / 2 + 2.21, 5 * 72 + 36, 1.5);
}

TEST(TextFile, TypographicCharactersAndFontList) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "poppler tools missing";
  TempDir dir;
  const auto pdf = dir / "chars.pdf";
  const std::string line = "Caf\xC3\xA9 \xE2\x80\x93 \xE2\x80\x9Cquoted\xE2\x80\x9D 5 \xE2\x82\xAC";
  veDAD w;
  w.BeginDoc(pdf.string());
  w.BeginPage();
  // No font has been chosen yet, so this run uses the default one, which the font list below shows
  // as Arial in WinAnsi.
  w.DrawText(1, 1, line, 1);
  // This adds two fonts to the list: the bold one chosen here and the bold italic one the <i> span
  // needs.
  w.SetFont("Times", 12, 1, 0);
  w.DrawTaggedBox(1, 2, 5, 1, "<i>" + line + "</i>", 1, 1, 0, 255);
  w.SetFont("Courier New", 12, 0, 0);
  w.DrawTextBox(1, 3, 5, 1, line, 1, 1, 0, 255);
  w.SetFont("Arial", 12, 0, 1);
  // The text lacks the "5 " of the other runs. The check below therefore cuts five bytes off the
  // line, the "5", the blank and the three bytes of the euro, before it adds the "?".
  w.DrawText(1, 5, "Mac: Caf\xC3\xA9 \xE2\x80\x93 \xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x82\xAC", 1);
  w.SetFont("Gill Sans (Light)", 12, 0, 0);
  w.DrawText(1, 4, "Gill", 1);
  w.SetFont("Gill Sans (Light)", 12, 0, 0);
  w.EndDoc();
  expectSound(pdf);

  const auto text = qv::test::pdfToText(pdf);
  ASSERT_TRUE(text.ok);
  const auto shown = qv::split(text.output, "\n");
  // The default font, the tagged box and the text box each show the line once; the MacRoman run
  // differs and does not count.
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [&](const std::string& l) { return qv::trim(l) == line; }), 3)
      << text.output;

  const auto fonts = qv::test::runCommand("pdffonts " + qv::test::shellQuote(pdf.string()));
  ASSERT_EQ(fonts.exitCode, 0);
  const auto rows = qv::split(fonts.output, "\n");
  const auto row = [&](const std::string& name) {
    for (const auto& r : rows) {
      // The blank after the name keeps "TimesNewRoman,Bold" from matching the row of
      // "TimesNewRoman,BoldItalic".
      if (r.rfind(name + " ", 0) == 0) return r;
    }
    return std::string();
  };
  // MacRomanEncoding has no euro: it becomes "?".
  EXPECT_NE(text.output.find("Mac: " + line.substr(0, line.size() - 5) + "?"), std::string::npos) << text.output;
  EXPECT_NE(fonts.output.find("MacRoman"), std::string::npos) << fonts.output;
  for (const char* name : {"Arial", "TimesNewRoman,Bold", "TimesNewRoman,BoldItalic", "CourierNew", "Arial"}) {
    const std::string r = row(name);
    EXPECT_NE(r.find("Type 1"), std::string::npos) << fonts.output;
    EXPECT_NE(r.find("WinAnsi"), std::string::npos) << fonts.output;
  }
  // The family typed by a user is one font object, however often it is chosen.
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const std::string& r) { return r.find("Type 1") != std::string::npos; }), 6)
      << fonts.output;
  // The blank is dropped from the font name, and the parentheses, which are delimiters in PDF, are
  // written as #28 and #29.
  EXPECT_NE(qv::test::readFile(pdf).find("/GillSans#28Light#29"), std::string::npos);
}

TEST(TextFile, EmbeddedTrueTypeWidthsAreTheFontsOwn) {
  const std::filesystem::path font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (!qv::test::pdfToolsAvailable() || !std::filesystem::exists(font)) GTEST_SKIP() << "tools or font missing";
  TempDir dir;
  const auto pdf = dir / "tt.pdf";
  veDAD w;
  w.BeginDoc(pdf.string());
  // The name AddFont returns is the one SetFont takes below, so a different name ends the test
  // here.
  ASSERT_EQ(w.AddFont(font.string(), "", true, 0), "DejaVuSans");
  w.BeginPage();
  w.SetFont("DejaVuSans", 14, 0, 0);
  w.DrawText(1, 1, "Caf\xC3\xA9 \xE2\x80\x93 5 \xE2\x82\xAC", 1);
  w.EndDoc();
  expectSound(pdf);
  EXPECT_NE(qv::test::pdfToText(pdf).output.find("Caf\xC3\xA9 \xE2\x80\x93 5 \xE2\x82\xAC"), std::string::npos);

  // fontTools reads the font and compares its advances with the /Widths the file carries.
  const auto script = dir / "widths.py";
  // The script takes the first /Widths array in the file, which must be readable without
  // decompression. Codes 0x80 to 0x9F are looked up through cp1252 and the others as they are; a
  // code without a glyph must carry the width of .notdef. Advances are scaled to 1000 units per em
  // and rounded half up: 1303 in a font of 2048 units gives 636.2, so 636.
  qv::test::writeFile(script, R"(import math, re, sys
from fontTools.ttLib import TTFont
pdf = open(sys.argv[1], 'rb').read().decode('latin-1')
widths = [int(v) for v in re.search(r'/Widths \[([^\]]*)\]', pdf).group(1).split()]
f = TTFont(sys.argv[2])
cmap = f.getBestCmap()
k = 1000 / f['head'].unitsPerEm
bad = []
for code in range(256):
    ch = bytes([code]).decode('cp1252', errors='ignore') if 0x80 <= code < 0xA0 else chr(code)
    glyph = cmap.get(ord(ch)) if ch else None
    want = math.floor(f['hmtx'][glyph or '.notdef'][0] * k + 0.5)
    if widths[code] != want: bad.append((code, widths[code], want))
print('ok' if len(widths) == 256 and not bad else bad)
)");
  const auto result = qv::test::runCommand(python() + " " + qv::test::shellQuote(script.string()) + " " +
                                           qv::test::shellQuote(pdf.string()) + " " + qv::test::shellQuote(font.string()));
  // A mismatch prints the code, the width found and the width wanted; a script that fails does not
  // print a plain "ok" either.
  EXPECT_EQ(qv::trim(result.output), "ok");

  const auto fonts = qv::test::runCommand("pdffonts " + qv::test::shellQuote(pdf.string()));
  // The blanks follow the column widths of pdffonts. The three flags say that the font is
  // embedded, is not a subset and has no ToUnicode map, so the text found above was read through
  // the encoding alone.
  EXPECT_NE(fonts.output.find("DejaVuSans                           TrueType          WinAnsi          yes no  no "),
            std::string::npos)
      << fonts.output;
}
