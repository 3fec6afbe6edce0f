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

}  // namespace
