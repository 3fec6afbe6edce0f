#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>

#include <gtest/gtest.h>

#include "DrawingFixture.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "patterns/PDFExtends.h"

namespace {

using qv::test::DrawingFixture;
using qv::test::Rgb;

class DrawingExtensions : public DrawingFixture {
 protected:
  // The font sizes of the page's text, as "Tf" operators set them.
  std::vector<double> fontSizes() {
    std::vector<double> sizes;
    std::string file = bytes();
    std::regex tf("/[A-Za-z0-9]+ ([-0-9.]+) Tf");
    for (auto it = std::sregex_iterator(file.begin(), file.end(), tf); it != std::sregex_iterator(); ++it)
      sizes.push_back(std::stod((*it)[1]));
    return sizes;
  }
};

TEST_F(DrawingExtensions, TextWidthIsTheWidestLine) {
  pdf_->SetFont("Arial", 10, 0, 0);
  const double wide = pdf_->TextLength("a much wider line");
  EXPECT_EQ(PDFExtends::TextWidth(*pdf_, ""), 0);
  for (const char* text : {"short\na much wider line\nmid", "short\ra much wider line\rmid",
                           "short\r\na much wider line\r\nmid", "short\x17" "a much wider line\x17" "mid"})
    EXPECT_FLOAT_EQ(PDFExtends::TextWidth(*pdf_, text), wide) << text;
  // Tags are not read: they measure as the characters they are.
  EXPECT_FLOAT_EQ(PDFExtends::TextWidth(*pdf_, "<b>word</b>"), pdf_->TextLength("word") + pdf_->TextLength("<b></b>"));
  finish({});
}

TEST_F(DrawingExtensions, ShrinkToFitStepsDownButNeverBelowAReadableSize) {
  pdf_->SetFont("Arial", 10, 0, 0);
  const std::string text = "Silty sand, fine to medium grained, brown, moist, medium dense";
  // Fits as it is.
  EXPECT_FLOAT_EQ(PDFExtends::DrawTaggedBoxWithin(*pdf_, 0.5, 0.5, 6, 1, text, 1, 1, 0, 255), 10);
  EXPECT_FLOAT_EQ(pdf_->GetFontSize(), 10);
  // Too long for one line of a narrow box: smaller, in steps of 0.05 point.
  const double fitted = PDFExtends::DrawTaggedBoxWithin(*pdf_, 0.5, 2, 2.5, 0.2, text, 1, 1, 0, 255);
  EXPECT_LT(fitted, 10);
  EXPECT_GT(fitted, 4);
  EXPECT_NEAR(std::remainder(10 - fitted, 0.05), 0, 1e-3);
  EXPECT_FLOAT_EQ(pdf_->GetFontSize(), 10);
  // A box of negative height (a layer whose bottom lies above its top) fits nothing: the text is
  // drawn at 4 points, whole, below the box's top.
  EXPECT_EQ(PDFExtends::DrawTaggedBoxWithin(*pdf_, 0.5, 3, 2, -0.1, text, 1, 1, 0, 255), 4);
  EXPECT_FLOAT_EQ(pdf_->GetFontSize(), 10);
  // So is a text whose box holds not even one line at 4 points: centred on the box, as it asks.
  EXPECT_EQ(PDFExtends::DrawTaggedBoxWithin(*pdf_, 0.5, 5, 3, 0.01, "Sand seam", 33, 1, 0, 255), 4);
  // A size already below 4 points is kept, never made larger.
  pdf_->SetFontSize(3);
  EXPECT_FLOAT_EQ(PDFExtends::DrawTaggedBoxWithin(*pdf_, 0.5, 6, 0.1, 0.1, "Unbreakable", 1, 1, 0, 255), 3);
  pdf_->SetFontSize(10);
  // A writer set to no size at all gets nothing to draw.
  pdf_->SetFontSize(0);
  EXPECT_EQ(PDFExtends::DrawTaggedBoxWithin(*pdf_, 0.5, 4, 2, 1, text, 1, 1, 0, 255), 0);
  pdf_->SetFontSize(10);
  // Fitting writes no file: nothing is in the temporary folder (which need not even exist).
  std::error_code noFolder;
  for (const auto& entry : std::filesystem::directory_iterator(qv::appState().fTemporaryFolder, noFolder))
    ADD_FAILURE() << "left over: " << entry.path();
  finish({});
  for (double size : fontSizes()) EXPECT_GE(size, 3);
  const std::string page = qv::test::pdfToText(file_).output;
  EXPECT_NE(page.find("medium dense"), std::string::npos);
  EXPECT_NE(page.find("Sand seam"), std::string::npos);
  // The text of the box too small for it stands on the box's middle.
  for (const auto& w : qv::test::placedWords(file_, 1)) {
    if (w.text != "seam") continue;
    EXPECT_NEAR(w.yMid(), 5.005, 0.015);
  }
}

TEST_F(DrawingExtensions, TextIsFittedToItsBoxInItsOwnFontAndDrawnAtFourPointsInItsPlace) {
  // One text a box, each of words found nowhere else on the page, drawn in the writer's font.
  struct Case {
    const char* name;
    const char* family;
    int style;
    double start;
    double x, y, width, height;
    const char* text;
    int align;
    enum { Fits, Shrinks, Floor } expect;
  };
  const Case cases[] = {
      {"fits", "Arial", 0, 10, 0.5, 0.5, 3, 0.5, "Dense gravel", 1, Case::Fits},
      {"shrinks", "Arial", 0, 10, 0.5, 1.2, 1.1, 0.17, "Silty sand with traces", 1, Case::Shrinks},
      // Courier is wider than Arial: judged in Arial its second word would be cut off.
      {"Courier bold", "Courier New", 1, 10, 0.5, 1.8, 1.4, 0.17, "Weathered sandstone", 1, Case::Shrinks},
      {"floor, from the top", "Arial", 0, 10, 0.5, 2.5, 0.8, 0.02, "Clay seam", 1, Case::Floor},
      {"floor, centred", "Arial", 0, 10, 3, 3.5, 0.8, 0.02, "Peat lens", 36, Case::Floor},
      {"floor, on the bottom", "Arial", 0, 10, 0.5, 4.5, 0.8, 0.02, "Shell hash", 17, Case::Floor},
      {"floor, two lines centred", "Arial", 0, 10, 3, 5.5, 0.45, 0.05, "Organic silt layer", 36, Case::Floor},
  };
  std::vector<double> returned;
  for (const Case& c : cases) {
    pdf_->SetFont(c.family, static_cast<float>(c.start), c.style, 0);
    returned.push_back(
        PDFExtends::DrawTaggedBoxWithin(*pdf_, c.x, c.y, c.width, c.height, c.text, c.align, 1, 0, 255));
    EXPECT_FLOAT_EQ(pdf_->GetFontSize(), c.start) << c.name;
  }
  finish({});
  if (!qv::test::pdfToolsAvailable()) return;
  const auto all = qv::test::placedWords(file_, 1);
  for (std::size_t n = 0; n < std::size(cases); ++n) {
    const Case& c = cases[n];
    SCOPED_TRACE(c.name);
    switch (c.expect) {
      case Case::Fits: EXPECT_EQ(returned[n], c.start); break;
      case Case::Shrinks:
        EXPECT_LT(returned[n], c.start);
        EXPECT_GT(returned[n], 4);
        EXPECT_NEAR(std::remainder(c.start - returned[n], 0.05), 0, 1e-3);
        break;
      case Case::Floor: EXPECT_EQ(returned[n], 4); break;
    }
    // Every word is drawn, across the box's width; a text that fits stays inside the box.
    double top = 1e9, bottom = -1e9;
    for (const std::string& word : qv::split(c.text, " ")) {
      const auto found = qv::test::wordsNamed(all, word);
      ASSERT_EQ(found.size(), 1u) << word;
      EXPECT_GE(found[0].xMin, c.x - 0.01) << word;
      EXPECT_LE(found[0].xMax, c.x + c.width + 0.01) << word;
      top = std::min(top, found[0].yMin);
      bottom = std::max(bottom, found[0].yMax);
      if (c.expect != Case::Floor) {
        EXPECT_GE(found[0].yMin, c.y - 0.01) << word;
        EXPECT_LE(found[0].yMax, c.y + c.height + 0.01) << word;
      }
    }
    // A text too big for its box even at 4 points stands where the box is: from its top, on its
    // bottom, or centred on its middle.
    if (c.expect == Case::Floor) {
      if (c.align & 32) EXPECT_NEAR((top + bottom) / 2, c.y + c.height / 2, 0.02);
      else if (c.align & 16) EXPECT_NEAR(bottom, c.y + c.height, 0.02);
      else EXPECT_NEAR(top, c.y, 0.02);
    }
  }
  for (double size : fontSizes()) EXPECT_GE(size, 4);
}

TEST_F(DrawingExtensions, PlainTextIsFittedByTheSameRule) {
  // Plain text wraps as DrawTextBox wraps it: it fits, shrinks in steps of 0.05 point, or stops at
  // 4 points; a size already below 4 points is kept.
  pdf_->SetFont("Arial", 9, 0, 0);
  const std::string text = "Sandy lean clay with gravel";
  const auto fit = [&](double width, double height) {
    return PDFExtends::ShrinkToFit(*pdf_, width, height, text, PDFExtends::TextLayout::Plain);
  };
  const PDFExtends::FittedText fits = fit(4, 0.5);
  EXPECT_EQ(fits.size, 9);
  EXPECT_TRUE(fits.fits);
  const double oneLine = pdf_->TextBoxHeight(2.5f, text);
  const PDFExtends::FittedText shrinks = fit(1.2, oneLine * 1.5);
  EXPECT_LT(shrinks.size, 9);
  EXPECT_GT(shrinks.size, 4);
  EXPECT_TRUE(shrinks.fits);
  EXPECT_NEAR(std::remainder(9 - shrinks.size, 0.05), 0, 1e-3);
  pdf_->SetFontSize(static_cast<float>(shrinks.size));
  EXPECT_LE(pdf_->TextBoxHeight(1.2f, text), oneLine * 1.5);
  pdf_->SetFontSize(9);
  const PDFExtends::FittedText floor = fit(0.5, 0.01);
  EXPECT_EQ(floor.size, 4);
  EXPECT_FALSE(floor.fits);
  EXPECT_FLOAT_EQ(pdf_->GetFontSize(), 9);
  pdf_->SetFontSize(3);
  EXPECT_FLOAT_EQ(fit(0.5, 0.01).size, 3);
  finish({});
}

TEST_F(DrawingExtensions, OneLineTextIsFittedToItsWidthAsWritten) {
  // A strip text of a fence sheet is one line set as written: its blanks do not wrap it and a
  // "<" is a letter, not the start of a markup tag.
  pdf_->SetFont("Arial", 8, 0, 0);
  const auto fit = [&](const std::string& text, double width) {
    return PDFExtends::ShrinkToFit(*pdf_, width, 0, text, PDFExtends::TextLayout::OneLine);
  };
  for (const std::string text : {"<5 blows", "Clayey sand", "28-45-50/10"}) {
    SCOPED_TRACE(text);
    const double full = PDFExtends::TextWidth(*pdf_, text);
    const PDFExtends::FittedText whole = fit(text, full * 1.01);
    EXPECT_EQ(whole.size, 8);
    EXPECT_TRUE(whole.fits);
    const PDFExtends::FittedText shrunk = fit(text, full * 0.7);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_GT(shrunk.size, 5.4);
    EXPECT_LT(shrunk.size, 5.7);
    const PDFExtends::FittedText floor = fit(text, full * 0.2);
    EXPECT_EQ(floor.size, 4);
    EXPECT_FALSE(floor.fits);
    EXPECT_FLOAT_EQ(pdf_->GetFontSize(), 8);
  }
  finish({});
}

TEST_F(DrawingExtensions, ABoxWithoutHeightReachesToTheBottomOfThePageDrawnOn) {
  // A box of no height reaches to the bottom of the page. On legal paper that is below the end
  // of a letter page, and the text set there (the bottom of a boring at the foot of the log) is
  // fitted to the legal page and drawn at its size.
  pdf_->EndPage();
  pdf_->SetPaperSize(255, 8.5f, 14);
  pdf_->BeginPage(0);
  pdf_->SetFont("Arial", 8, 0, 0);
  EXPECT_EQ(PDFExtends::DrawTaggedBoxWithin(*pdf_, 1, 12.5, 3, 0, "Bottom of boring at 30 ft", 9, 1, 0, 255),
            pdf_->GetFontSize());
  finish({});
  for (double size : fontSizes()) EXPECT_EQ(size, 8);
  EXPECT_NE(qv::test::pdfToText(file_).output.find("Bottom of boring at 30 ft"), std::string::npos);
}

TEST_F(DrawingExtensions, ShrinkToFitChoosesTheSizeOfTheStepByStepSearch) {
  // The size is found in the page's font, from the page's size down in steps of 0.05 point to
  // 4 points at the least, as laying the text out at every step finds it; typed line breaks count.
  const std::string texts[] = {"Medium dense", "<b>CONCRETE</b> slab (150 mm)",
                               "<b>LAYER 12</b>: brown, moist, fine to medium grained",
                               "first line\\nsecond//third", "Unbreakable-word-wider-than-the-box", "",
                               "aa bb <8>C</8> <8>D</8>",
                               // Blanks around the text are trimmed away; lone slashes and
                               // backslashes are text.
                               "  Medium dense \t", "one / two \\ three/"};
  struct Box {
    double width, height;
  };
  const Box boxes[] = {{0.34, 0.4}, {0.34, 0.2}, {2.58, 0.03}, {0.21, 0.21}, {1.5, -0.2}, {0.55, 0.12}};
  // The same texts in the same boxes in other fonts, after them: each in its own.
  struct Font {
    const char* family;
    int style;
  };
  const Font fonts[] = {{"Times New Roman", 1}, {"Courier New", 0}, {"Arial", 0}, {"Arial", 1}};
  veDAD plain;
  plain.BeginMeasuring();
  for (const Font& font : fonts) {
    for (double start : {7.0, 4.4}) {
      for (const std::string& text : texts) {
        for (const Box& box : boxes) {
          pdf_->SetFont(font.family, static_cast<float>(start), font.style, 0);
          plain.SetFont(font.family, static_cast<float>(start), font.style, 0);
          const std::string converted = MiscExtends::ReplaceAllLineEndings(text);
          double expected = plain.GetFontSize();
          const auto rest = [&] {
            return plain.DrawTaggedBox(0.5f, 0.5f, static_cast<float>(box.width), static_cast<float>(box.height),
                                       converted, 1, 1, 0, 255);
          };
          // The search stops at 4 points, or where it started when that was smaller.
          const double smallest = std::min(4.0, start);
          for (std::string left = rest(); !left.empty() && expected > smallest; left = rest()) {
            expected = std::max(expected - 0.05, smallest);
            plain.SetFontSize(static_cast<float>(expected));
          }
          SCOPED_TRACE("\"" + text + "\" in " + font.family + " " + std::to_string(font.style) + " from " +
                       std::to_string(start) + " in " + std::to_string(box.width) + " x " + std::to_string(box.height));
          EXPECT_EQ(PDFExtends::DrawTaggedBoxWithin(*pdf_, 0.5, 0.5, box.width, box.height, text, 1, 1, 0, 255),
                    expected);
          EXPECT_FLOAT_EQ(pdf_->GetFontSize(), start);
        }
      }
    }
  }
  finish({});
}

// The measuring writer is the scratch every fit is worked out on, and a text set around the
// water marks is laid out on it as well: each measure taken there leaves its font as it found it,
// or the lines laid out after it come out in another size than the one being tried.
TEST_F(DrawingExtensions, MeasuringOnTheMeasuringWriterLeavesItsFontAsItWas) {
  veDAD& measuring = PDFExtends::measuringWriter();
  struct Measure {
    const char* name;
    std::function<void()> take;
  };
  // Texts found nowhere else, so that no fit is already known, each too wide for its box.
  const Measure measures[] = {
      {"ShrinkToFit", [&] { PDFExtends::ShrinkToFit(measuring, 0.5, 0.1, "<b>MEASURED-ONCE</b> gravel, brown"); }},
      {"ShrinkToFitWidth", [&] { PDFExtends::ShrinkToFitWidth(measuring, 0.4, "<b>WELL-GRADED-ALONE</b> sand"); }},
      {"SizeToFit", [&] { PDFExtends::SizeToFit(measuring, 0.3, 0.05, "<i>Only-here</i> silt and clay"); }},
      {"TextHeightWithin", [&] { PDFExtends::TextHeightWithin(measuring, 0.6, "<b>Seam</b> of peat, wet"); }},
  };
  for (const Measure& m : measures) {
    measuring.SetFont("Times New Roman", 7, 1, 0);
    m.take();
    EXPECT_FLOAT_EQ(measuring.GetFontSize(), 7) << m.name;
    EXPECT_EQ(measuring.GetFontFamily(), "Times New Roman") << m.name;
    EXPECT_EQ(measuring.GetFontStyle(), 1) << m.name;
  }
  finish({});
}

TEST_F(DrawingExtensions, TypedLineBreaksBecomeLines) {
  pdf_->SetFont("Arial", 10, 0, 0);
  PDFExtends::DrawTaggedBoxWithin(*pdf_, 0.5, 0.5, 5, 2, "first line  \\n  second line//third", 1, 1, 0, 255);
  finish({});
  if (!qv::test::pdfToolsAvailable()) return;
  std::string text = qv::test::pdfToText(file_).output;
  EXPECT_NE(text.find("first line\nsecond line\nthird"), std::string::npos) << text;
}

TEST_F(DrawingExtensions, SymbolsWithoutExtentDrawNothingAndWriteNoNaN) {
  PDFExtends::drawQueriedLine(*pdf_, 1, 1, 1, 1, true);
  PDFExtends::DrawArrowLine(*pdf_, 2, 2, 2, 2, 0.05, 4);
  PDFExtends::DrawScale(*pdf_, 4, 4, 1, 0.1, "", "100", 0, "<b>Scale</b>", 0);
  PDFExtends::drawbracket(*pdf_, 5, 5, 5);
  finish({});
  std::string file = bytes();
  for (const char* bad : {"nan", "inf", "NaN"}) EXPECT_EQ(file.find(bad), std::string::npos) << bad;
}

TEST_F(DrawingExtensions, SymbolsLandWhereTheyShould) {
  pdf_->SetLineWidth(0.01f);
  PDFExtends::drawwater(*pdf_, 1, 1.5, "Solid", "", false, false, 0, 0, 0.4, 0.01);
  PDFExtends::drawwater(*pdf_, 2.5, 1.5, "open", "", false, false, 0, 0, 0.4, 0.01);
  // Either order of the points runs the dashes from the first point to the second.
  PDFExtends::drawQueriedLine(*pdf_, 4, 1, 6, 1, false);
  PDFExtends::drawQueriedLine(*pdf_, 6, 2, 4, 2, false);
  PDFExtends::drawQueriedLine(*pdf_, 7, 0.5, 7, 2.5, false);
  PDFExtends::DrawArrowLine(*pdf_, 1, 4, 3, 4, 0.2, 4);
  PDFExtends::drawTriangle(*pdf_, 5, 4, 0.6, 0.6, 0, 6);
  finish({});
  auto page = render(100);
  ASSERT_TRUE(page.ok()) << page.error();
  // Solid: the inverted triangle above the level is black; open: white inside its outline.
  EXPECT_TRUE(page.at(1, 1.25).isDark());
  EXPECT_TRUE(page.at(2.5, 1.25).isWhite());
  EXPECT_TRUE(page.at(2.5, 1.5).isDark() || page.at(2.5, 1.51).isDark());
  // The first dash of each line starts at its first point.
  EXPECT_TRUE(page.at(4.03, 1).isDark() || page.at(4.03, 1.01).isDark());
  EXPECT_TRUE(page.at(5.97, 2).isDark() || page.at(5.97, 2.01).isDark());
  EXPECT_TRUE(page.at(7, 0.53).isDark() || page.at(7.01, 0.53).isDark());
  // The arrow's head sits on the end point, filled.
  EXPECT_TRUE(page.at(2.9, 4).isDark());
  EXPECT_TRUE(page.at(5, 4.1).isDark() || page.at(5, 4.1).isWhite());
}

}  // namespace
