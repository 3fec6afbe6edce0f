// A key box's entries stand under its title: a description taller than its swatch, centred on
// it, rises above the first row no further than the title's line leaves it room.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DrawingFixture.h"
#include "base/TextUtil.h"
#include "patterns/KeyBox.h"

namespace {

using qv::test::DrawingFixture;
using qv::test::PlacedWord;

class KeyBoxes : public DrawingFixture {};

TEST_F(KeyBoxes, AFirstRowsTallDescriptionStaysBelowTheTitlesLine) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  // The sampler key of a page laid out on Letter and printed on A5 (the paper's own scales), on
  // its own paper, and on a paper lower still: the gaps about the title shrink with the paper.
  struct Case {
    double y1, xScale, yScale;
  };
  const Case cases[] = {{1, 0.6875, 0.6875}, {4, 1, 1}, {7, 0.69, 0.6}};
  const std::string title = "TYPICAL SAMPLER GRAPHIC SYMBOLS";
  for (const Case& c : cases) {
    qv::KeyBox box;
    box.Title = title;
    box.TitleFontSize = "8";
    box.BoxFontSize = "6";
    box.DescriptionFontSize = "8";
    box.x1 = "0.4 in";
    box.y1 = std::to_string(c.y1) + " in";
    box.Width = "4.87 in";
    box.NumCols = "3";
    box.SBoxHeight = "0.3 in";
    box.SBoxWidth = "0.12 in";
    box.xScale = c.xScale;
    box.yScale = c.yScale;
    box.Item = {{"", "", "No recovery", "", ""},
                {"", "", "Split spoon (standard penetration test), 2 in O.D.", "", ""},
                {"", "", "Thin-walled tube, undisturbed", "", ""}};
    box.ItemsPerCol = "1";
    pdf_->SetFont("Arial", 8, 0, 0);
    qv::drawKeyBox(*pdf_, box, "Arial");
  }
  finish({});
  const std::vector<PlacedWord> words = qv::test::placedWords(file_, 1);
  const std::vector<std::string> titleWords = qv::split(title, " ");
  for (const Case& c : cases) {
    SCOPED_TRACE("a box at " + std::to_string(c.y1) + " in, scaled by " + std::to_string(c.xScale) + " x " +
                 std::to_string(c.yScale));
    double titleFoot = -1, entriesTop = 1e9;
    for (const PlacedWord& w : words) {
      if (w.yMid() < c.y1 || w.yMid() > c.y1 + 1.2) continue;
      if (std::find(titleWords.begin(), titleWords.end(), w.text) != titleWords.end())
        titleFoot = std::max(titleFoot, w.yMax);
      else
        entriesTop = std::min(entriesTop, w.yMin);
    }
    ASSERT_GT(titleFoot, 0);
    ASSERT_LT(entriesTop, 1e9);
    // The words' boxes reach as far as the font's ascenders and descenders: a point of paper
    // between them keeps the entries' letters off the title's underline.
    EXPECT_GE(entriesTop - titleFoot, 1.0 / 72) << "an entry's words reach up to the title's line";
  }
}

// The key's contact lines end on a whole dash, or half of one at the least, before their
// descriptions: at a swatch a hair longer than two dashes and their gaps, a third dash cut to a
// sliver stood before "Queried contact between strata" like a hyphen of its own. Every stroke of
// a swatch is half a dash long or more, at a swatch width of its own and the paper's scale alike.
TEST_F(KeyBoxes, AContactLinesSwatchEndsOnNoSliverOfADash) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  struct Case {
    double width, xScale;
  };
  const Case cases[] = {{0.2, 1}, {0.2, 1.54}, {0.31, 1}, {0.46, 1}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    qv::KeyBox box;
    box.Title = "OTHER GRAPHIC SYMBOLS";
    box.TitleFontSize = "8";
    box.BoxFontSize = "6";
    box.DescriptionFontSize = "7";
    box.x1 = "0.5 in";
    box.y1 = std::to_string(1 + 1.2 * static_cast<double>(i)) + " in";
    box.Width = "6 in";
    box.NumCols = "1";
    box.SBoxHeight = "0.2 in";
    box.SBoxWidth = std::to_string(cases[i].width) + " in";
    box.xScale = cases[i].xScale;
    box.Item = {{"", "", "Inferred/gradational contact between strata", "inferred", "other"},
                {"", "", "Queried contact between strata", "queried", "other"}};
    pdf_->SetFont("Arial", 8, 0, 0);
    qv::drawKeyBox(*pdf_, box, "Arial");
  }
  finish({});
  constexpr int kDpi = 600;
  const qv::test::PageRaster drawing(file_, 1, kDpi, qv::test::PageRaster::Text::LeftOut);
  ASSERT_TRUE(drawing.ok()) << drawing.error();
  // Half a dash (a tenth of an inch at three quarters), less what rendering rounds off its ends.
  const int halfDash = static_cast<int>(0.0375 * kDpi) - 2;
  int strokes = 0;
  for (int y = 0; y < drawing.height(); ++y)
    for (int x = 0; x < static_cast<int>(1.5 * kDpi);) {
      if (drawing.grey(x, y) > 235) {
        ++x;
        continue;
      }
      int end = x;
      while (drawing.grey(end, y) <= 235) ++end;
      // The title's underline runs on past the swatches.
      if (end - x < static_cast<int>(0.5 * kDpi)) {
        ++strokes;
        EXPECT_GE(end - x, halfDash) << "a stroke of " << (end - x) * 72.0 / kDpi << " pt at "
                                     << x * 1.0 / kDpi << ", " << y * 1.0 / kDpi << " in";
      }
      x = end;
    }
  EXPECT_GE(strokes, 16);
}

}  // namespace
