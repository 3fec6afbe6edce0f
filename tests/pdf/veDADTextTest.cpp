// Text runs, text state and measurement, the word-wrapped box and the tagged box, judged on the
// content lines they write.
#include <cmath>
#include <cstring>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/TextUtil.h"
#include "pdf/PdfText.h"
#include "pdf/TextLayout.h"
#include "pdf/veDAD.h"
#include "support/PageRaster.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"

namespace {

using qv::test::TempDir;

class Writer : public veDAD {
 public:
  using veDAD::aFONT;
  using veDAD::mvarBufferPage;
  using veDAD::mvarColorFill;
  using veDAD::mvarFontIndex;
  using veDAD::mvarFontSize;
  using veDAD::mvarFTAGCount;
  using veDAD::mvarKUnit;
  using veDAD::mvarLastSpaceRect;
  using veDAD::mvarLineSpacing;
  using veDAD::mvarTextPaddingL;
  using veDAD::mvarTextScaling;
  using veDAD::zzCharLength;
  using veDAD::zzDrawText;
  using veDAD::zzEncodeText;
  using veDAD::zzTextLength;
  using veDAD::aFTAG;

  // The page content so far, one entry per operator line.
  std::vector<std::string> lines() const {
    auto all = qv::split(zzBStringValue(mvarBufferPage), "\r");
    std::vector<std::string> out;
    for (auto& l : all) {
      if (!l.empty()) out.push_back(l);
    }
    return out;
  }
  std::string content() const { return zzBStringValue(mvarBufferPage); }
  void clearPage() { zzBStringInit(mvarBufferPage); }
  float width(const std::string& text) { return TextLength(text); }
};

// A writer with a page open, inches as unit (what BeginDoc sets).
struct Page {
  TempDir dir;
  Writer w;
  Page() {
    w.BeginDoc((dir / "t.pdf").string());
    w.BeginPage();
    w.clearPage();
  }
  ~Page() { w.AbortDoc(); }
};

bool hasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string joined(const std::vector<std::string>& lines) { return qv::join(lines, " | "); }

// A run of text the page holds, with the colour and font it is set in: the last "rg" and "Tf"
// before its "Tj".
struct SetRun {
  std::string text, colour, font;
};
std::vector<SetRun> setRuns(const Writer& w) {
  std::vector<SetRun> runs;
  std::string colour, font;
  for (const std::string& line : w.lines()) {
    if (line.size() > 3 && line.compare(line.size() - 3, 3, " rg") == 0) colour = line;
    if (line.find(" Tf ") != std::string::npos) font = line.substr(0, line.find(" Tf ") + 3);
    if (line.size() > 5 && line.front() == '(' && line.compare(line.size() - 4, 4, ") Tj") == 0 && line != "() Tj")
      runs.push_back({line.substr(1, line.size() - 5), colour, font});
  }
  return runs;
}

}  // namespace

TEST(veDADText, MeasurementFollowsTheMetrics) {
  Page p;
  Writer& w = p.w;
  w.SetScale(0, 1);  // points
  const std::pair<const char*, float> heights[] = {
      {"Arial", 12.21f}, {"Times", 11.07f}, {"Courier", 11.33f}, {"Symbol", 12.25f}, {"ZapfDingbats", 12.21f}};
  for (auto [family, height] : heights) {
    w.SetFont(family, 10, 0, 0);
    EXPECT_NEAR(w.TextHeight(), height, 1e-4) << family;
  }
  w.SetFont("Symbol", 10, 0, 0);
  EXPECT_NEAR(w.TextLength("abc"), 17.29, 1e-4);
  w.SetFont("Arial", 10, 0, 0);
  EXPECT_NEAR(w.TextLength("Aa"), 12.23, 1e-4);
  EXPECT_EQ(w.TextLength(""), 0);
  // Characters above code 255 are measured in the font's encoding: the euro is code 128.
  EXPECT_NEAR(w.TextLength("\xE2\x82\xAC"), 5.56, 1e-4);
  EXPECT_NEAR(w.TextLength("\xE2\x80\x9C\xE2\x80\x9D"), 3.33 + 3.33, 1e-4);
  EXPECT_NEAR(w.TextLength("\xE4\xB8\xAD"), w.TextLength("?"), 1e-6);

  w.SetCharSpacing(0.5f);
  w.SetWordSpacing(2);
  w.SetTextHorizontalScaling(50);
  EXPECT_NEAR(w.TextLength("   "), 3 * (2.78 + 2 + 0.5) * 0.5, 1e-4);
  EXPECT_EQ(w.TextLength(""), 0);
  w.SetTextMode(7);
  EXPECT_TRUE(hasLine(w.lines(), "0.5 Tc"));
  EXPECT_TRUE(hasLine(w.lines(), "2 Tw"));
  EXPECT_TRUE(hasLine(w.lines(), "50 Tz"));
  EXPECT_TRUE(hasLine(w.lines(), "7 Tr"));

  // Character spacing of 1 point makes 72 characters one inch wider.
  Page q;
  const std::string text(72, 'x');
  const float plain = q.w.TextLength(text);
  q.w.SetCharSpacing(1);
  EXPECT_NEAR(q.w.TextLength(text) - plain, 1, 1e-4);
}

TEST(veDADText, TextBoxStyleIsKeptInPoints) {
  Page p;
  Writer& w = p.w;
  w.SetScale(2, 1);  // millimetres
  w.SetScale(255, 72 / 2.54f);
  w.SetTextBoxStyle(2, 0, 1, 0, 0, 0, 3);
  EXPECT_FLOAT_EQ(w.mvarLineSpacing, 2);
  EXPECT_NEAR(w.mvarTextPaddingL, 72 / 2.54, 1e-4);
  w.SetTextBoxStyle(-1, 0, 0, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(w.mvarLineSpacing, 2);
  EXPECT_EQ(w.mvarTextPaddingL, 0);
  EXPECT_TRUE(w.lines().empty());
}

TEST(veDADText, RunsAreWrittenAndMoveThePosition) {
  Page p;
  Writer& w = p.w;
  const float wide = w.width("a(b)\\c");
  w.DrawText(1, 2, "a(b)\\c\r\n", 1);
  auto lines = w.lines();
  EXPECT_TRUE(hasLine(lines, "BT")) << joined(lines);
  EXPECT_TRUE(hasLine(lines, "/Arial 10 Tf 10 TL")) << joined(lines);
  EXPECT_TRUE(hasLine(lines, "1 0 0 -1 72 144 Tm")) << joined(lines);
  EXPECT_TRUE(hasLine(lines, "(a\\(b\\)\\\\c\\r\\n) Tj")) << joined(lines);
  EXPECT_TRUE(hasLine(lines, "0 0 0 rg")) << joined(lines);
  EXPECT_NEAR(w.GetX(), 1 + w.width("a(b)\\c\r\n"), 1e-5);
  EXPECT_FLOAT_EQ(w.GetY(), 2);
  EXPECT_GT(w.width("a(b)\\c\r\n"), wide);

  // Right-aligned ends at x, centred is centred on x; the position moves by the run width from x.
  w.clearPage();
  const float run = w.width("Right");
  w.DrawText(4, 1, "Right", 2);
  EXPECT_TRUE(hasLine(w.lines(), "1 0 0 -1 " + qv::formatPdfNumber(72.0f * (4.0f + (0.0f - run))) + " 72 Tm"))
      << joined(w.lines());
  EXPECT_NEAR(w.GetX(), 4 + run, 1e-5);
  w.clearPage();
  w.DrawText(4, 1, "Right", 4 + 64 + 128);
  EXPECT_NEAR(w.mvarLastSpaceRect[0], 72 * (4 - run / 2), 1e-3);
  EXPECT_NEAR(w.mvarLastSpaceRect[2], 72 * (4 + run / 2), 1e-3);
  // Flags 64 reach DrawText's run only in their low three bits: drawn from x.
  w.clearPage();
  w.DrawText(4, 1, "Right", 64);
  EXPECT_TRUE(hasLine(w.lines(), "1 0 0 -1 288 72 Tm")) << joined(w.lines());
}

TEST(veDADText, LinesUnderOverAndThroughTheRun) {
  Page p;
  Writer& w = p.w;
  w.SetFont("Arial", 16, 4 + 8 + 16, 0);
  w.DrawText(1, 1, "Lines", 1);
  const std::string L = qv::formatPdfNumber(72 * w.width("Lines"));
  auto lines = w.lines();
  EXPECT_TRUE(hasLine(lines, "1 w ")) << joined(lines);
  EXPECT_TRUE(hasLine(lines, "1 0 0 1 72 72 cm")) << joined(lines);
  EXPECT_TRUE(hasLine(lines, "0 2 m " + L + " 2 l S")) << joined(lines);
  EXPECT_TRUE(hasLine(lines, "0 -12.8 m " + L + " -12.8 l S")) << joined(lines);
  EXPECT_TRUE(hasLine(lines, "0 -4.8 m " + L + " -4.8 l S")) << joined(lines);
  EXPECT_TRUE(hasLine(lines, "q") && hasLine(lines, "Q"));
}

TEST(veDADText, JustifiedAndFittedRuns) {
  Page p;
  Writer& w = p.w;
  // Double blanks collapse, the end blank goes, and the two inner blanks take the spread.
  w.zzDrawText(1, 1, 4, "a  b c ", 0.5f, 64, false);
  const float letters = w.width("abc");
  const float blank = w.width(" ");
  const float spread = (4 - (letters + 0.5f)) - 2 * blank;
  auto lines = w.lines();
  EXPECT_TRUE(hasLine(lines, qv::formatPdfNumber(spread / 2 * 72) + " Tw (a b c) Tj 0 Tw")) << joined(lines);
  EXPECT_TRUE(hasLine(lines, "1 0 0 -1 108 72 Tm")) << joined(lines);
  EXPECT_NEAR(w.GetX(), 1 + 4 - 0.5f, 1e-4);

  // No blank: no word spacing at all.
  w.clearPage();
  w.zzDrawText(1, 1, 4, "abc", 0, 64, false);
  EXPECT_EQ(w.content().find("Tw"), std::string::npos);
  EXPECT_NEAR(w.GetX(), 1 + letters, 1e-5);

  // Squeezing writes nothing for a run that fits; fitting stretches it (two blanks before the
  // scaling goes back).
  w.clearPage();
  w.zzDrawText(1, 1, 4, "abc", 0, 128, false);
  EXPECT_EQ(w.content().find("Tz"), std::string::npos);
  w.zzDrawText(1, 1, 4, "abc", 0, 256, false);
  EXPECT_TRUE(hasLine(w.lines(), qv::formatPdfNumber(100 * 4 / letters) + " Tz (abc) Tj  100 Tz")) << joined(w.lines());
  w.SetTextHorizontalScaling(80);
  w.clearPage();
  w.zzDrawText(1, 1, 0.01f, "abc", 0, 128, false);
  EXPECT_TRUE(hasLine(w.lines(), qv::formatPdfNumber(100 * 0.01f / letters) + " Tz (abc) Tj 80 Tz")) << joined(w.lines());
  EXPECT_FLOAT_EQ(w.mvarTextScaling, 80);

  // Fitting an empty run writes nothing and divides by nothing.
  w.clearPage();
  w.zzDrawText(1, 1, 4, "", 0, 256, false);
  w.zzDrawText(1, 1, 4, "", 0, 128, false);
  EXPECT_EQ(w.content(), "");
  EXPECT_FLOAT_EQ(w.GetX(), 1);
  // An empty run otherwise still writes its text object.
  w.zzDrawText(1, 1, 0, "", 0, 1, false);
  EXPECT_TRUE(hasLine(w.lines(), "() Tj"));
}

TEST(veDADText, WriteTextKeepsSizeAndBaseline) {
  Page p;
  Writer& w = p.w;
  w.SetXY(1, 2);
  w.WriteTextLn("line");
  EXPECT_FLOAT_EQ(w.GetX(), 0);
  EXPECT_NEAR(w.GetY(), 2 + w.TextHeight(), 1e-5);

  // Raised by half a line less the small size's descent; lowered by both sizes' descents.
  w.SetXY(1, 2);
  w.WriteText("x", 1, 50);
  EXPECT_FLOAT_EQ(w.mvarFontSize, 10);
  EXPECT_FLOAT_EQ(w.GetY(), 2);
  EXPECT_TRUE(hasLine(w.lines(), "/Arial 5 Tf 5 TL")) << joined(w.lines());
  EXPECT_TRUE(hasLine(w.lines(), "1 0 0 -1 72 139 Tm")) << joined(w.lines());
  const float afterRaised = w.GetX();
  w.SetXY(1, 2);
  w.WriteText("x", 2, 50);
  EXPECT_TRUE(hasLine(w.lines(), "1 0 0 -1 72 147.315 Tm")) << joined(w.lines());
  w.SetXY(1, 2);
  w.WriteText("x", 0, 50);
  EXPECT_TRUE(hasLine(w.lines(), "/Arial 10 Tf 10 TL")) << joined(w.lines());
  w.SetXY(1, 2);
  w.WriteText("x", 1, 50);
  EXPECT_FLOAT_EQ(w.GetX(), afterRaised);
  w.SetFont("Arial", 0, 0, 0);
  EXPECT_NEAR(w.GetX(), 1 + w.width("x") / 2, 1e-5);
  w.DrawText(1, 1, "y", 1);
  EXPECT_EQ(w.lines()[w.lines().size() - 5], "/Arial 10 Tf 10 TL") << joined(w.lines());
}

TEST(veDADText, TypographicCharactersReachTheContentInTheFontEncoding) {
  Page p;
  Writer& w = p.w;
  w.DrawText(1, 1, "Caf\xC3\xA9 \xE2\x80\x93 \xE2\x80\x9Cquoted\xE2\x80\x9D 5 \xE2\x82\xAC \xE4\xB8\xAD", 1);
  // The buffer carries each byte as the character of that code.
  EXPECT_NE(w.content().find(qv::bytesAsText("(Caf\xE9 \x96 \x93quoted\x94 5 \x80 ?) Tj")), std::string::npos);
  w.SetFont("Arial", 0, 0, 1);
  EXPECT_EQ(w.zzEncodeText("Caf\xC3\xA9"), "Caf\x8E");
}

TEST(veDADText, WordWrappedBox) {
  Page p;
  Writer& w = p.w;
  const float LH = w.TextHeight();
  const float descent = -221 * 10 / 1000.0f / 72;
  // Three lines of "word word" at the top of a 1.3 inch box.
  const std::string text = "alpha beta gamma delta epsilon";
  const float inner = std::max(w.width("alpha beta"), w.width("gamma delta")) + 0.01f;
  EXPECT_EQ(w.DrawTextBox(1, 1, inner, 0, text, 1, 1, 0, 255), "");
  auto lines = w.lines();
  std::vector<std::string> shown;
  for (const auto& l : lines) {
    if (l.find(") Tj") != std::string::npos) shown.push_back(l);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"(alpha beta) Tj", "(gamma delta) Tj", "(epsilon) Tj"}));
  EXPECT_TRUE(hasLine(lines, "1 0 0 -1 72 " + qv::formatPdfNumber(72 * (1 + LH + descent)) + " Tm")) << joined(lines);
  EXPECT_NEAR(w.GetY(), 1 + 3 * LH, 1e-5);
  EXPECT_FLOAT_EQ(w.GetX(), 1);

  // A box of two lines returns the rest, NUL first; the rest's first line is not indented.
  w.clearPage();
  w.SetTextBoxStyle(-1, 0.2f, 0, 0, 0, 0, 0);
  const std::string rest = w.DrawTextBox(1, 1, inner + 0.2f, 2 * LH + 0.001f, text + "\r\nnext", 1, 1, 0, 255);
  EXPECT_EQ(rest, std::string("\0epsilon\r\nnext", 14));
  w.clearPage();
  w.DrawTextBox(1, 1, inner + 0.2f, 0, rest, 1, 1, 0, 255);
  EXPECT_TRUE(hasLine(w.lines(), "1 0 0 -1 72 " + qv::formatPdfNumber(72 * (1 + LH + descent)) + " Tm")) << joined(w.lines());
  EXPECT_TRUE(hasLine(w.lines(), "1 0 0 -1 " + qv::formatPdfNumber(72 * 1.2f) + " " +
                                      qv::formatPdfNumber(72 * (1 + 2 * LH + descent)) + " Tm"))
      << joined(w.lines());
  w.SetTextBoxStyle(-1, 0, 0, 0, 0, 0, 0);

  // Height 0 with an outline: the outline is the lines' height, the position below it.
  w.clearPage();
  w.DrawTextBox(1, 1, inner, 0, text, 1, 0, 0, 255);
  EXPECT_TRUE(hasLine(w.lines(), "72 72 " + qv::formatPdfNumber(72 * inner) + " " + qv::formatPdfNumber(3 * LH * 72) + " re"))
      << joined(w.lines());
  EXPECT_NEAR(w.GetY(), 1 + 3 * LH, 1e-5);

  // Middle placement (32 wins over 16), and width 0 reaching the right margin.
  w.clearPage();
  w.DrawTextBox(1, 1, 0, 1, "one", 48, 1, 0, 255);
  const float bottom = 72 * (1 + 0.5f) + LH * 72 / 2;
  EXPECT_TRUE(hasLine(w.lines(), "1 0 0 -1 72 " + qv::formatPdfNumber((bottom + -2.21f) / 72 * 72) + " Tm")) << joined(w.lines());
  EXPECT_NEAR(w.mvarLastSpaceRect[2], 72 * w.GetPageWidth(true), 1e-2);
}

TEST(veDADText, TaggedBoxLaysOutAndWritesSpans) {
  Page p;
  Writer& w = p.w;
  const float LH = 1221 * 10 / 1000.0f / 72;
  // First baseline: inner top + the line's height + its descent.
  w.DrawTaggedBox(1, 1, 3, 0, "one", 1, 1, 0, 255);
  EXPECT_TRUE(hasLine(w.lines(), "1 0 0 -1 72 " + qv::formatPdfNumber(72 * (1 + 0.138889f)) + " Tm")) << joined(w.lines());

  // Three lines in a box of 0.5 inch: two are set, the third returned.
  w.clearPage();
  EXPECT_NEAR(3 * LH, 0.50875, 1e-5);
  EXPECT_EQ(w.DrawTaggedBox(1, 1, 3, 0.5f, "a\rb\rc", 1, 1, 0, 255), "c");

  // Spans: h2 is red, bold and 18 points; b inside i is bold italic; colour and font come back.
  w.clearPage();
  EXPECT_EQ(w.DrawTaggedBox(1, 1, 6, 2, "x <h2>red</h2> <i>it <B>bi</b></i> y", 1, 1, 0, 255), "");
  const std::string all = joined(w.lines());
  EXPECT_NE(all.find("1 0 0 rg | BT | /Arial,Bold 18 Tf 18 TL"), std::string::npos) << all;
  EXPECT_NE(all.find("/Arial,BoldItalic 10 Tf"), std::string::npos) << all;
  EXPECT_NE(all.find("(red) Tj"), std::string::npos) << all;
  EXPECT_EQ(w.GetFontStyle(), 0);
  EXPECT_EQ(w.aFONT[static_cast<std::size_t>(w.mvarFontIndex)].BaseFont, "Arial");

  // "times" selects the serif family; "8" inside "h2" keeps h2's colour and boldness at 8 points.
  w.clearPage();
  w.DrawTaggedBox(1, 1, 6, 2, "<times>serif</times> <h2>a<8>small</8></h2>", 1, 1, 0, 255);
  const std::string nested = joined(w.lines());
  EXPECT_NE(nested.find("/TimesNewRoman 10 Tf 10 TL | 1 0 0 -1"), std::string::npos) << nested;
  EXPECT_NE(nested.find("1 0 0 rg | BT | /Arial,Bold 8 Tf 8 TL"), std::string::npos) << nested;

  // A right-aligned first line ends at the inner right edge, indentation or not.
  w.clearPage();
  w.SetTextBoxStyle(-1, 0.5f, 0, 0, 0, 0, 0);
  w.DrawTaggedBox(1, 1, 3, 1, "word", 2, 1, 0, 255);
  w.SetTextBoxStyle(-1, 0, 0, 0, 0, 0, 0);
  const float wordWidth = w.width("word");
  const float xEnd = 72 * static_cast<float>((3.0f - (0.5f + wordWidth)) + (0.5f + 1.0f));
  EXPECT_TRUE(hasLine(w.lines(), "1 0 0 -1 " + qv::formatPdfNumber(xEnd) + " " + qv::formatPdfNumber(72 * (1 + 0.138889f)) + " Tm"))
      << joined(w.lines()) << " " << xEnd;

  // A closing tag with nothing open is ignored in layout and drawing.
  w.clearPage();
  EXPECT_EQ(w.DrawTaggedBox(1, 1, 3, 1, "</b>ab</b></i> c", 1, 1, 0, 255), "");
  EXPECT_NE(joined(w.lines()).find("(ab) Tj"), std::string::npos) << joined(w.lines());

  // Unknown names stay text; the empty tag changes nothing.
  w.clearPage();
  w.DrawTaggedBox(1, 1, 3, 1, "<zz>q<>r</>", 1, 1, 0, 255);
  EXPECT_NE(joined(w.lines()).find("(<zz>q) Tj"), std::string::npos) << joined(w.lines());

  // A blank text draws only the frame and leaves the position at the corner.
  w.clearPage();
  EXPECT_EQ(w.DrawTaggedBox(2, 3, 1, 1, " \r\n ", 1, 0, 0, 15), "");
  EXPECT_FLOAT_EQ(w.GetX(), 2);
  EXPECT_FLOAT_EQ(w.GetY(), 3);
  EXPECT_EQ(w.content().find("Tj"), std::string::npos);

  // A word wider than the box is returned, with the spans open around it.
  w.clearPage();
  EXPECT_EQ(w.DrawTaggedBox(1, 1, 0.2f, 1, "<b>Wideword", 1, 1, 0, 255), "\x01\x01Wideword");

  // Vertical centring of two lines in an inner height of 1 inch.
  w.clearPage();
  w.DrawTaggedBox(1, 1, 3, 1, "a\rb", 32, 1, 0, 255);
  const float f = (1 - 2 * LH) / 2;
  EXPECT_TRUE(hasLine(w.lines(), "1 0 0 -1 72 " + qv::formatPdfNumber(72 * (1 + f + 0.138889f)) + " Tm")) << joined(w.lines());
}

// The line ends that break a tagged box's text are where its lines end, not characters of them:
// a shown string holding one would carry a stray character into every line a reader copies.
TEST(veDADText, TheLinesOfATaggedBoxShowNoLineEnd) {
  struct Case {
    const char* name;
    const char* text;
    std::int64_t align;
    const char* shown;  // what the box's shown strings hold, one after the other
  };
  const Case cases[] = {
      {"broken by CR", "1001 Main Street\rSuite 5", 1, "1001 Main StreetSuite 5"},
      {"broken by LF", "1001 Main Street\nSuite 5", 1, "1001 Main StreetSuite 5"},
      {"broken by CR LF", "1001 Main Street\r\nSuite 5", 1, "1001 Main StreetSuite 5"},
      {"an empty line between", "North\r\rSouth", 1, "NorthSouth"},
      {"inside a span", "<b>1001 Main Street\rSuite</b> 5", 1, "1001 Main StreetSuite 5"},
      {"right-aligned", "1001 Main Street\rSuite 5", 2, "1001 Main StreetSuite 5"},
      {"centred", "1001 Main Street\rSuite 5", 4, "1001 Main StreetSuite 5"},
      {"stretched", "1001 Main Street\rSuite 5", 64, "1001 Main StreetSuite 5"},
  };
  // The shown strings of the page's content, their escapes read back.
  const auto shownStrings = [](const std::string& content) {
    std::vector<std::string> shown;
    const std::regex run(R"(\(((?:\\.|[^\\)])*)\) ?Tj)");
    for (auto it = std::sregex_iterator(content.begin(), content.end(), run); it != std::sregex_iterator(); ++it) {
      const std::string escaped = (*it)[1];
      std::string text;
      for (std::size_t k = 0; k < escaped.size(); ++k) {
        if (escaped[k] != '\\' || k + 1 == escaped.size()) {
          text += escaped[k];
          continue;
        }
        const char e = escaped[++k];
        text += e == 'r' ? '\r' : e == 'n' ? '\n' : e;
      }
      shown.push_back(text);
    }
    return shown;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Page p;
    EXPECT_EQ(p.w.DrawTaggedBox(1, 1, 3, 1, c.text, c.align, 1, 0, 255), "");
    std::string all;
    for (const std::string& s : shownStrings(p.w.content())) {
      EXPECT_EQ(s.find_first_of("\r\n"), std::string::npos) << "shown: " << s;
      all += s;
    }
    EXPECT_EQ(all, c.shown);
  }
}

// A box of one line with no tag is set as one run without walking its characters; the walk sets
// it the same. Asking for a stretch sends a box through the walk, and a word without a blank is
// not stretched: each alignment of each such word is set alike either way, in a box with
// indentation and padding, drawn or framed, with or without a height of its own.
TEST(veDADText, AOneLineBoxIsSetAsTheWalkSetsIt) {
  const struct {
    const char* text;
    float width, height;
    std::int64_t style;
  } boxes[] = {{"word", 3, 1, 1},   {"S-12", 0.4f, 0.3f, 1}, {"19-21-22", 2, 0, 1},
               {"1.5", 1, 0.5f, 0},  {"\xC3\xA9t\xC3\xA9", 1, 0.5f, 1}, {"Wideword", 0.2f, 1, 1}};
  for (const auto& box : boxes)
    for (const std::int64_t align : {1, 2, 4, 17, 18, 20, 33, 34, 36}) {
      SCOPED_TRACE(box.text);
      SCOPED_TRACE(align);
      const auto set = [&](std::int64_t asked) {
        Page p;
        p.w.SetTextBoxStyle(-1, 0.1f, 0.05f, 0.04f, 0.03f, 0.02f, 0);
        const std::string rest = p.w.DrawTaggedBox(1, 2, box.width, box.height, box.text, asked, box.style, 0, 255);
        return rest + "|" + p.w.content() + "|" + qv::formatPdfNumber(p.w.GetX()) + " " +
               qv::formatPdfNumber(p.w.GetY());
      };
      EXPECT_EQ(set(align), set(align | 64));
    }
}

// Where a tagged box sets its lines, as the writer tells it without drawing: each line from where
// DrawTaggedBox starts it to the end of its words, one under the other from the box's top, for
// every alignment across; with a wider span (bold) measured in its own font.
TEST(veDADText, TaggedLineBoxesAreWhereTheBoxSetsItsLines) {
  Page p;
  Writer& w = p.w;
  w.SetTextBoxStyle(-1, 0, 0.05f, 0.04f, 0.03f, 0.02f, 0);
  const float line1 = w.width("alpha beta"), line2 = w.width("gamma");
  const float boxWidth = 0.05f + 0.03f + w.width("alpha beta gam");
  w.SetFont("Arial", 10, 1, 0);
  const float boldGamma = w.width("gamma");
  w.SetFont("Arial", 10, 0, 0);
  ASSERT_GT(boldGamma, line2);
  const struct {
    int align;
    const char* text;
    float second;  // the second line's width
  } cases[] = {{1, "alpha beta gamma", line2},
               {2, "alpha beta gamma", line2},
               {4, "alpha beta gamma", line2},
               {1, "alpha beta <b>gamma</b>", boldGamma}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SCOPED_TRACE(c.align);
    const auto boxes = w.TaggedLineBoxes(1, 2, boxWidth, c.text, c.align);
    ASSERT_EQ(boxes.size(), 2u);
    const float innerLeft = 1.05f, innerRight = 1 + boxWidth - 0.03f;
    const float widths[] = {line1, c.second};
    for (int k = 0; k < 2; ++k) {
      const auto& b = boxes[static_cast<std::size_t>(k)];
      EXPECT_NEAR(b.right - b.left, widths[k], 1e-4);
      if (c.align == 1) EXPECT_NEAR(b.left, innerLeft, 1e-4);
      if (c.align == 2) EXPECT_NEAR(b.right, innerRight, 1e-4);
      if (c.align == 4) EXPECT_NEAR(b.left - innerLeft, innerRight - b.right, 1e-4);
    }
    EXPECT_NEAR(boxes[0].top, 2.04f, 1e-4);
    EXPECT_NEAR(boxes[1].top, boxes[0].bottom, 1e-6);
    EXPECT_NEAR(boxes[1].bottom - boxes[0].top, w.TaggedTextHeight(boxWidth, c.text) - 0.04f - 0.02f, 1e-4);

    // The box sets each line's first run at its box's left, on a baseline inside its box.
    w.clearPage();
    EXPECT_EQ(w.DrawTaggedBox(1, 2, boxWidth, 1, c.text, c.align, 1, 0, 255), "");
    for (const auto& b : boxes) {
      bool found = false;
      for (const std::string& l : w.lines()) {
        const auto parts = qv::split(l, " ");
        if (parts.size() != 7 || parts[6] != "Tm") continue;
        const double x = std::stod(parts[4]) / 72, y = std::stod(parts[5]) / 72;
        found = found || (std::fabs(x - b.left) < 1e-3 && y > b.top && y < b.bottom);
      }
      EXPECT_TRUE(found) << "no line set at " << b.left << ", " << b.top << ": " << joined(w.lines());
    }
  }
  // A blank text has no lines.
  EXPECT_TRUE(w.TaggedLineBoxes(1, 2, boxWidth, " ", 1).empty());
}

TEST(veDADText, ACharacterMeasuresAsATextOfThatCharacter) {
  // The tagged box measures a character at a time: each width must be the very float a text of
  // that one character measures, whatever the font, size, spacing and scaling.
  Page p;
  Writer& w = p.w;
  struct Font {
    const char* family;
    std::int64_t style, encoding;
  };
  const Font fonts[] = {{"Arial", 0, 0}, {"Times New Roman", 3, 0}, {"Courier New", 0, 0}, {"Arial", 1, 1}, {"Symbol", 0, 0}};
  struct Spacing {
    float chars, words, scaling;
  };
  const Spacing spacings[] = {{0, 0, 100}, {0.4f, 1.5f, 85}, {-0.3f, -2, 133.3f}};
  for (const Font& f : fonts) {
    for (const Spacing& s : spacings) {
      w.SetCharSpacing(s.chars);
      w.SetWordSpacing(s.words);
      w.SetTextHorizontalScaling(s.scaling);
      w.SetFont(f.family, 10, f.style, f.encoding);
      for (float size : {10.0f, 7.35f, 0.12f, 48.0f}) {
        for (int c = 0; c < 256; ++c) {
          const char ch = static_cast<char>(c);
          const float one = w.zzCharLength(ch, w.mvarFontIndex, size);
          const float text = w.zzTextLength(std::string(1, ch), w.mvarFontIndex, size);
          ASSERT_EQ(std::memcmp(&one, &text, sizeof one), 0)
              << f.family << " style " << f.style << " code " << c << " size " << size << ": " << one << " vs " << text;
        }
      }
    }
  }
}

TEST(veDADText, EachRunOfATaggedBoxIsInItsSpansFontAndColour) {
  // The writer starts in blue and in Arial's MacRoman variant: the box sets its runs in the
  // WinAnsi variant, each span's runs in the span's font and colour and the text between
  // spans in the box's own again, however often they alternate.
  Page p;
  Writer& w = p.w;
  w.SetColorText("blue");
  w.SetFont("Arial", 10, 0, 1);
  EXPECT_EQ(w.DrawTaggedBox(1, 1, 6, 2, "a <h2>b</h2> c <i>d</i> e <i>d</i><h2>f</h2>g<h2>h", 1, 1, 0, 255), "");
  struct Run {
    const char* text;
    const char* colour;
    const char* font;
  };
  const std::string blue = "0 0 1 rg", red = "1 0 0 rg";
  const Run expected[] = {{"a ", "0 0 1 rg", "/Arial 10 Tf"},        {"b", "1 0 0 rg", "/Arial,Bold 18 Tf"},
                          {" c ", "0 0 1 rg", "/Arial 10 Tf"},       {"d", "0 0 1 rg", "/Arial,Italic 10 Tf"},
                          {" e ", "0 0 1 rg", "/Arial 10 Tf"},       {"d", "0 0 1 rg", "/Arial,Italic 10 Tf"},
                          {"f", "1 0 0 rg", "/Arial,Bold 18 Tf"},    {"g", "0 0 1 rg", "/Arial 10 Tf"},
                          {"h", "1 0 0 rg", "/Arial,Bold 18 Tf"}};
  std::vector<std::string> runs;
  for (const SetRun& r : setRuns(w)) runs.push_back(r.text + " | " + r.colour + " | " + r.font);
  std::vector<std::string> wanted;
  for (const Run& r : expected) wanted.push_back(std::string(r.text) + " | " + r.colour + " | " + r.font);
  EXPECT_EQ(runs, wanted);

  // Afterwards the writer is in the box's font and colour again, though the last span was left
  // open.
  EXPECT_EQ(w.GetFontStyle(), 0);
  EXPECT_EQ(w.GetFontSize(), 10);
  w.clearPage();
  w.DrawText(1, 1, "after", 1);
  const std::string after = w.content();
  EXPECT_NE(after.find("0 0 1 rg\rBT\r/Arial 10 Tf"), std::string::npos) << after;
}

TEST(veDADText, TaggedBoxWithoutTagsAndOnAScratchWriter) {
  TempDir dir;
  Writer scratch;
  scratch.BeginDoc((dir / "scratch.pdf").string());
  // No page open: nothing is written, the result is the same.
  EXPECT_EQ(scratch.DrawTaggedBox(0, 0, 1, 0.2f, "<b>aaa bbb ccc ddd eee fff</b>", 1, 1, 0, 255), "\x01\x01" "ddd eee fff\x02\x01");
  // The rest continues in the next box with its span open: bold, and closed by its own tag.
  scratch.BeginPage();
  EXPECT_EQ(scratch.DrawTaggedBox(0, 0, 3, 1, "\x01\x01" "ddd eee fff\x02\x01 plain", 1, 1, 0, 255), "");
  const std::string continued = scratch.content();
  EXPECT_NE(continued.find("/Arial,Bold 10 Tf"), std::string::npos) << continued;
  EXPECT_LT(continued.find("(ddd eee fff) Tj"), continued.rfind("/Arial 10 Tf 10 TL")) << continued;
  scratch.SetTag("", "", 0, 0, "");
  EXPECT_EQ(scratch.DrawTaggedBox(0, 0, 3, 1, "<b>plain</b>", 1, 1, 0, 255), "");
  EXPECT_EQ(scratch.aFTAG.size(), 1u);
  EXPECT_EQ(scratch.mvarFTAGCount, 0);
  scratch.AbortDoc();
}

namespace {

// The letters a page holds, each with the font and colour it is set in (blanks, which a line
// break may take or leave, are passed over).
std::vector<std::string> setLetters(const Writer& w) {
  std::vector<std::string> letters;
  for (const SetRun& r : setRuns(w))
    for (const char c : r.text)
      if (c != ' ') letters.push_back(std::string(1, c) + " | " + r.colour + " | " + r.font);
  return letters;
}

}  // namespace

TEST(veDADText, TheRestOfATaggedBoxOpensEachSpanOnce) {
  // What a box gives back goes on in the next box as the text would have gone on: the spans
  // open where the last line ended are opened once before it, and what follows is the text.
  // Arial 10 in inches: a line is 0.17 high, and "aaa bbb ccc " fills a box 1 wide.
  struct Case {
    const char* what;
    const char* text;
    float width, height;
    const char* rest;  // with tags, as the rest is encoded
    bool continues;    // whether the rest is what the box left unset
  };
  const Case cases[] = {
      {"no line fits", "<b>bold words</b> plain", 3, 0.1f, "<b>bold words</b> plain", true},
      {"no line fits, nested", "<i>aa <b>bb</b> cc</i> dd", 3, 0.1f, "<i>aa <b>bb</b> cc</i> dd", true},
      {"no line fits, one span left open", "<b>aa <i>bb</i> cc", 3, 0.1f, "<b>aa <i>bb</i> cc", true},
      {"lines fit, no span at the cut", "aaa bbb ccc ddd eee", 1, 0.2f, "ddd eee", true},
      {"span open at the cut", "<b>aaa bbb ccc ddd eee</b> fff", 1, 0.2f, "<b>ddd eee</b> fff", true},
      {"nested spans open at the cut", "<i>aaa <b>bbb ccc ddd</b> eee</i> fff", 1, 0.2f,
       "<i><b>ddd</b> eee</i> fff", true},
      {"span opened after the cut", "aaa bbb ccc <b>ddd eee</b> fff", 1, 0.2f, "<b>ddd eee</b> fff", true},
      {"span closed after the cut", "<b>aaa bbb ccc d</b>dd eee", 1, 0.2f, "<b>d</b>dd eee", true},
      {"two lines fit", "<u>aaa bbb ccc <i>ddd eee ggg hhh</i> iii</u> jjj", 1, 0.4f, "<u><i>hhh</i> iii</u> jjj",
       true},
      {"a word wider than the box", "<b>Wideword</b> x", 0.2f, 1, "<b>Wideword</b> x", false},
      {"a word wider than the box, its span left open", "<b>Wideword", 0.2f, 1, "<b>Wideword", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Page p;
    Writer& w = p.w;
    const std::string wanted = qv::encodeMarkupTags(c.rest, w.aFTAG, w.mvarFTAGCount);
    w.DrawTaggedBox(1, 1, 6, 6, c.text, 1, 1, 0, 255);
    const std::vector<std::string> whole = setLetters(w);

    w.clearPage();
    const std::string rest = w.DrawTaggedBox(1, 1, c.width, c.height, c.text, 1, 1, 0, 255);
    EXPECT_EQ(rest, wanted);
    if (!c.continues) continue;
    std::vector<std::string> letters = setLetters(w);
    w.clearPage();
    EXPECT_EQ(w.DrawTaggedBox(1, 1, 6, 6, rest, 1, 1, 0, 255), "");
    const std::vector<std::string> restLetters = setLetters(w);
    letters.insert(letters.end(), restLetters.begin(), restLetters.end());
    EXPECT_EQ(letters, whole);
  }
}

namespace {

// The plain search the fitting must agree with: the text laid out by DrawTaggedBox at the
// writer's size and then at every step down, until nothing is left over or the next step
// would not be above zero.
double stepByStep(veDAD& w, float x, float y, float width, float height, const std::string& text, double step) {
  double size = w.GetFontSize();
  std::string rest = w.DrawTaggedBox(x, y, width, height, text, 1, 1, 0, 255);
  while (!rest.empty() && size - step > 0) {
    size -= step;
    w.SetFontSize(static_cast<float>(size));
    rest = w.DrawTaggedBox(x, y, width, height, text, 1, 1, 0, 255);
  }
  return size;
}

}  // namespace

TEST(veDADText, FittingATaggedBoxGivesTheSizeOfTheStepByStepSearch) {
  // Sizes scale widths and heights unevenly here: tags with sizes of their own (h1, h2, 8),
  // spacings in points, paddings and an indentation; so fitting is not monotonic in size and
  // every step must give the same answer as the plain search.
  const std::string texts[] = {
      "Medium dense",
      "Silty SAND, fine to medium grained, brown, moist, with a trace of gravel",
      "<b>LAYER 4</b>: <i>brown</i>, moist\rwith <h1>gravel</h1> and <times>cobbles</times>",
      "<h2>BIG</h2> small <8>eight points</8> <B>bold <I>both</I></b>",
      "A word-wider-than-the-box-altogether and more",
      "one\rtwo\r\nthree\nfour\r\rsix",
      "",
      "  \r\n ",
      "</b>ab</b></i> c <zz>q<>r</> <b>unclosed <i>spans",
      "\x01\x01" "ddd eee fff\x02\x01 plain",  // a rest handed back, spans open
      "trailing blank ",
      "x",
      // Smaller, "C" joins the first line and two lines of 8 points no longer fit; smaller
      // still, all four words share one line and fit again.
      "aa bb <8>C</8> <8>D</8>",
  };
  struct Box {
    float width, height;
  };
  const Box boxes[] = {{0.34f, 0.4f}, {0.34f, 0.2f}, {2.58f, 0.03f}, {1.2f, 0.3f},
                       {0, 0} /* to the page's edges */, {2, -0.1f}, {0.04f, 5}, {0.21f, 0.21f}};
  const float sizes[] = {4.4f, 0.12f};
  struct Setup {
    const char* name;
    std::function<void(Writer&)> apply;
    std::string family;
    std::int64_t style, encoding;
  };
  const Setup setups[] = {
      {"as begun", [](Writer&) {}, "Arial", 0, 0},
      {"spaced, scaled, padded, indented",
       [](Writer& w) {
         w.SetCharSpacing(0.4f);
         w.SetWordSpacing(1.5f);
         w.SetTextHorizontalScaling(85);
         w.SetTextBoxStyle(-1, 0.15f, 0.02f, 0.01f, 0.03f, 0.02f, 0);
       },
       "Times New Roman", 3, 0},
      {"no tags", [](Writer& w) { w.SetTag("", "", 0, 0, ""); }, "Courier New", 1, 0},
      {"MacRoman font", [](Writer&) {}, "Arial", 2, 1},
  };
  for (const Setup& setup : setups) {
    Writer plain, fitted;
    for (Writer* w : {&plain, &fitted}) {
      w->BeginMeasuring();
      setup.apply(*w);
    }
    for (const std::string& text : texts) {
      for (const Box& box : boxes) {
        for (float size : sizes) {
          for (Writer* w : {&plain, &fitted}) {
            w->SetFont(setup.family, 0, setup.style, setup.encoding);
            w->SetFontSize(size);
          }
          const double expected = stepByStep(plain, 0.5f, 0.25f, box.width, box.height, text, 0.05);
          const double got = fitted.FitTaggedBox(0.5f, 0.25f, box.width, box.height, text, 0.05);
          SCOPED_TRACE(std::string(setup.name) + ": \"" + text + "\" in " + std::to_string(box.width) + " x " +
                       std::to_string(box.height) + " from " + std::to_string(size));
          EXPECT_EQ(got, expected);
          // The writer is left as the plain search leaves it, with the same fonts in its list.
          EXPECT_EQ(fitted.GetFontSize(), plain.GetFontSize());
          EXPECT_EQ(fitted.GetFontFamily(), plain.GetFontFamily());
          EXPECT_EQ(fitted.GetFontStyle(), plain.GetFontStyle());
          EXPECT_EQ(fitted.mvarFontIndex, plain.mvarFontIndex);
          EXPECT_EQ(fitted.aFONT.size(), plain.aFONT.size());
        }
      }
    }
  }
}

TEST(veDADText, ColoursAndFontsGivenAgainAndAgainWriteAsGivenTheFirstTime) {
  // More colours and fonts than a writer keeps worked out, in turn and again: each run is
  // written in its own colour and font, as a new writer writes it.
  struct Choice {
    const char* colour;
    const char* family;
    std::int64_t style, encoding;
    const char* expected;  // the run's colour and font operators
  };
  const Choice choices[] = {
      {"red", "Arial", 0, 0, "1 0 0 rg\rBT\r/Arial 9 Tf"},
      {"#00FF00", "Arial", 1, 0, "0 1 0 rg\rBT\r/Arial,Bold 9 Tf"},
      {"%40", "Arial", 1, 1, "0.6 0.6 0.6 rg\rBT\r/MACArial,Bold 9 Tf"},
      {"@10;20;30;40", "Times New Roman", 2, 0, "0.498 0.4 0.302 rg\rBT\r/TimesNewRoman,Italic 9 Tf"},
      {"Navy;#FF0000", "TimesNewRoman", 3, 0, "0 0 0.502 rg\rBT\r/TimesNewRoman,BoldItalic 9 Tf"},
      {"blue", "Courier New", 0, 0, "0 0 1 rg\rBT\r/CourierNew 9 Tf"},
      {"", "Arial", 4, 0, "0 0 0 rg\rBT\r/Arial 9 Tf"},  // an empty colour keeps black
  };
  const auto run = [](Writer& w, const Choice& c) {
    w.clearPage();
    w.SetColorFill("yellow");
    w.SetColorText("black");
    w.SetColorText(c.colour);
    w.SetFont(c.family, 9, c.style, c.encoding);
    w.DrawText(1, 1, "run", 1);
    return w.content();
  };
  Page kept;
  for (int round = 0; round < 3; ++round) {
    for (const Choice& c : choices) {
      SCOPED_TRACE(std::string(c.colour) + " " + c.family + " " + std::to_string(c.style) + " round " +
                   std::to_string(round));
      const std::string content = run(kept.w, c);
      EXPECT_NE(content.find(c.expected), std::string::npos) << content;
      Page fresh;
      EXPECT_EQ(content, run(fresh.w, c));
      EXPECT_EQ(kept.w.GetFontFamily(), c.family);
      EXPECT_EQ(kept.w.GetFontStyle(), c.style);
    }
  }
}

TEST(veDADText, FiguresStandWhereTheWriterSaysTheirMiddleIs) {
  // A line of figures centred in a box one line tall, as a scale's label is set: a viewer draws
  // the middle of their ink where FiguresMiddle says, below the box's top, within a third of a
  // point, at a few sizes of the families logs are printed in.
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "poppler tools missing";
  TempDir dir;
  const auto pdf = dir / "figures.pdf";
  struct Case {
    const char* family;
    float size;
  };
  const Case cases[] = {{"Arial", 7}, {"Arial", 12}, {"Times", 7}, {"Times", 12}, {"Arial", 24}};
  veDAD w;
  w.BeginDoc(pdf.string());
  w.SetScale(1, 1);  // inches
  w.BeginPage(0);
  std::vector<double> expected;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const float top = 1 + static_cast<float>(i);
    w.SetFont(cases[i].family, cases[i].size, 0, 0);
    w.DrawTextBox(1, top, 3, w.TextHeight(), "1234567890", 32 | 1, 1, 0, 255);
    expected.push_back(top + w.FiguresMiddle());
  }
  w.EndDoc();
  constexpr int kDpi = 600;
  const qv::test::PageRaster page(pdf, 1, kDpi);
  ASSERT_TRUE(page.ok()) << page.error();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    double inkTop = 99, inkBottom = -1;
    for (double y = 0.8 + static_cast<double>(i); y < 1.6 + static_cast<double>(i); y += 1.0 / kDpi)
      if (page.count(1, y, 4, y + 1.0 / kDpi, [](const qv::test::Rgb& p) { return p.isDark(); }) > 0) {
        inkTop = std::min(inkTop, y);
        inkBottom = std::max(inkBottom, y + 1.0 / kDpi);
      }
    ASSERT_LT(inkTop, inkBottom) << cases[i].family << " " << cases[i].size;
    EXPECT_NEAR((inkTop + inkBottom) / 2, expected[i], 1.0 / 3 / 72) << cases[i].family << " " << cases[i].size;
  }
}

// A tagged text measured again takes the room a writer measuring it for the first time gives it,
// whatever changed in between that its layout reads; and measuring leaves the writer's font and
// colour as measuring them anew does.
namespace {

// What a tagged text's layout reads, changed one at a time.
struct LayoutChange {
  const char* what;
  std::function<void(veDAD&)> apply;
  bool moves = true;  // whether the text takes other room after it
};

const std::vector<LayoutChange>& layoutChanges() {
  static const std::vector<LayoutChange> changes = {
      {"a tag redefined", [](veDAD& w) { w.SetTag("b", "", 20, 1, ""); }},
      {"a tag given another font", [](veDAD& w) { w.SetTag("b", "Courier New", 0, 1, ""); }, false},
      {"the tags dropped", [](veDAD& w) { w.SetTag("", "", 0, 0, ""); }},
      {"paddings and indentation", [](veDAD& w) { w.SetTextBoxStyle(-1, 0.3f, 0.1f, 0.05f, 0.2f, 0.05f, 0); }},
      {"word spacing", [](veDAD& w) { w.SetWordSpacing(6); }},
      {"character spacing", [](veDAD& w) { w.SetCharSpacing(2); }},
      {"horizontal scaling", [](veDAD& w) { w.SetTextHorizontalScaling(150); }},
      {"the size", [](veDAD& w) { w.SetFontSize(14); }},
      {"the style", [](veDAD& w) { w.SetFont("Arial", 10, 1, 0); }},
      {"the family", [](veDAD& w) { w.SetFont("Times New Roman", 10, 0, 0); }},
      {"the encoding", [](veDAD& w) { w.SetFont("Arial", 10, 0, 1); }, false},
  };
  return changes;
}

const std::string kTaggedText =
    "<b>Sand</b>, brown <i>moist</i> fine to medium grained with some <h2>gravel</h2> and silt";

}  // namespace

TEST(veDADText, ATaggedTextMeasuredAgainTakesTheRoomItTakesNow) {
  const std::string& text = kTaggedText;
  for (const LayoutChange& c : layoutChanges()) {
    SCOPED_TRACE(c.what);
    Page measured, fresh;
    for (Writer* w : {&measured.w, &fresh.w}) w->SetFont("Arial", 10, 0, 0);
    const float before = measured.w.TaggedTextHeight(1.2f, text);
    // The same fonts, in the same order, but not this measure.
    fresh.w.TaggedTextHeight(1.3f, text);
    for (Writer* w : {&measured.w, &fresh.w}) c.apply(*w);
    fresh.w.TaggedTextHeight(0.5f, "<i>a font</i> <b>selected</b> <h2>first</h2> elsewhere");
    measured.w.TaggedTextHeight(0.5f, "<i>a font</i> <b>selected</b> <h2>first</h2> elsewhere");
    for (int time = 0; time < 2; ++time) {
      SCOPED_TRACE(time);
      EXPECT_FLOAT_EQ(measured.w.TaggedTextHeight(1.2f, text), fresh.w.TaggedTextHeight(1.2f, text));
      EXPECT_EQ(measured.w.GetFontFamily(), fresh.w.GetFontFamily());
      EXPECT_EQ(measured.w.GetFontSize(), fresh.w.GetFontSize());
      EXPECT_EQ(measured.w.GetFontStyle(), fresh.w.GetFontStyle());
      EXPECT_EQ(measured.w.mvarFontIndex, fresh.w.mvarFontIndex);
      EXPECT_EQ(measured.w.mvarFTAGCount, fresh.w.mvarFTAGCount);
    }
    if (c.moves) EXPECT_NE(measured.w.TaggedTextHeight(1.2f, text), before);
    // Set in the font measuring left, the same text writes the same.
    measured.w.clearPage();
    fresh.w.clearPage();
    measured.w.DrawText(1, 1, "after", 1);
    fresh.w.DrawText(1, 1, "after", 1);
    EXPECT_EQ(measured.w.content(), fresh.w.content());
  }
}

TEST(veDADText, ATaggedBoxSetAgainIsSetAsItIsSetNow) {
  // A box set once and then set again after a change writes what a writer that never set it
  // before writes, and leaves the same rest: in another font, tags, settings or box.
  struct Box {
    float width, height;
  };
  const Box box{1.4f, 0.5f};
  std::vector<std::pair<LayoutChange, Box>> changes;
  for (const LayoutChange& c : layoutChanges()) changes.push_back({c, box});
  changes.push_back({{"a narrower box", [](veDAD&) {}}, {1.0f, 0.5f}});
  changes.push_back({{"a shorter box", [](veDAD&) {}}, {1.4f, 0.3f}});
  for (const auto& [c, now] : changes) {
    SCOPED_TRACE(c.what);
    Page set, fresh;
    for (Writer* w : {&set.w, &fresh.w}) w->SetFont("Arial", 10, 0, 0);
    set.w.DrawTaggedBox(1, 1, box.width, box.height, kTaggedText, 9, 1, 0, 255);
    // The same fonts, in the same order, but not this box.
    fresh.w.DrawTaggedBox(1, 1, 3, 2, kTaggedText, 9, 1, 0, 255);
    for (Writer* w : {&set.w, &fresh.w}) {
      c.apply(*w);
      w->DrawTaggedBox(1, 3, 0.5f, 1, "<i>a font</i> <b>selected</b> <h2>first</h2> elsewhere", 9, 1, 0, 255);
    }
    for (int time = 0; time < 2; ++time) {
      SCOPED_TRACE(time);
      for (Writer* w : {&set.w, &fresh.w}) w->clearPage();
      const std::string rest = set.w.DrawTaggedBox(1, 1, now.width, now.height, kTaggedText, 9, 1, 0, 255);
      EXPECT_EQ(rest, fresh.w.DrawTaggedBox(1, 1, now.width, now.height, kTaggedText, 9, 1, 0, 255));
      EXPECT_EQ(set.w.content(), fresh.w.content());
      EXPECT_EQ(set.w.GetFontFamily(), fresh.w.GetFontFamily());
      EXPECT_EQ(set.w.GetFontStyle(), fresh.w.GetFontStyle());
      EXPECT_EQ(set.w.mvarFontIndex, fresh.w.mvarFontIndex);
    }
  }
}

TEST(veDADText, AColourPaintsAsFillAndAsLineEachWithItsOwnOperator) {
  // The same colour texts given in turn for fills and lines, again and again: each is written
  // with the fill or the line operator it asks for, as a new writer writes it (a pattern's name
  // in capitals).
  struct Paint {
    const char* colour;
    const char* fill;
    const char* line;
  };
  const Paint paints[] = {
      {"red", "1 0 0 rg", "1 0 0 RG"},
      {"#0000FF", "0 0 1 rg", "0 0 1 RG"},
      {"Brick;#FF0000", "/xxCSxx cs 1 0 0 /BRICK scn", "/xxCSxx CS 1 0 0 /BRICK SCN"},
      {"Sand", "/Pattern cs /SAND scn", "/Pattern CS /SAND SCN"},
  };
  Page kept;
  for (int round = 0; round < 3; ++round)
    for (const Paint& p : paints) {
      SCOPED_TRACE(std::string(p.colour) + " round " + std::to_string(round));
      for (const bool fillFirst : {true, false}) {
        Page fresh;
        for (Writer* w : {&kept.w, &fresh.w}) {
          w->clearPage();
          if (fillFirst) w->SetColorFill(p.colour);
          w->SetColorLine(p.colour);
          if (!fillFirst) w->SetColorFill(p.colour);
        }
        const std::vector<std::string> lines = kept.w.lines();
        EXPECT_EQ(lines, fresh.w.lines());
        const std::vector<std::string> expected =
            fillFirst ? std::vector<std::string>{p.fill, p.line} : std::vector<std::string>{p.line, p.fill};
        EXPECT_EQ(lines, expected) << joined(lines);
      }
    }
}
