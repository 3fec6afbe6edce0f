#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ColumnPageFixture.h"
#include "WellPageFixture.h"
#include "model/Recovery.h"
#include "model/Water.h"
#include "base/NumberText.h"
#include "print/DepthTexts.h"
#include "print/JobNotes.h"

namespace {

using qv::test::Rgb;

constexpr double kPoint = 1.0 / 72;

bool notWhite(const Rgb& c) { return !c.isWhite(); }

int inkIn(const qv::test::PageRaster& page, double x1, double y1, double x2, double y2) {
  return page.count(x1, y1, x2, y2, notWhite);
}

class RecoveryWaterPrinting : public qv::test::WellPageFixture {
 protected:
  void addRun(const std::string& length, const std::string& text) {
    auto r = std::make_shared<Recovery>();
    r->Length = length;
    r->Recovery = text;
    log_->Recoveries.push_back(r);
  }
  void addLevel(const std::string& depth, const std::string& type, const std::string& text) {
    auto w = std::make_shared<Water>();
    w->Depth = depth;
    w->WaterType = type;
    w->Text = text;
    log_->Water.push_back(w);
  }
};

TEST_F(RecoveryWaterPrinting, RecoveryRunsStackFromTheSurfaceAcrossPageBreaks) {
  addRun("5", "R1");
  addRun("5", "R2");
  addRun("10", "R3");
  Column column;
  column.ColumnType = "20";
  // Pages 0 to 8 ft and 8 to 16 ft, from y 1 to y 9: one inch a foot.
  place(column, 1, 1, 0, 8, 1, 9);
  column.PrintRecoveries("0 in");
  nextPage();
  place(column, 1, 1, 8, 16, 1, 9);
  column.PrintRecoveries("0 in");
  // A column of another type draws nothing.
  nextPage();
  column.ColumnType = "3";
  column.PrintRecoveries("0 in");
  finish({});

  const struct {
    const char* text;
    int page;
    double cy;
  } cases[] = {{"R1", 1, 3.5}, {"R2", 1, 7.5}, {"R2", 2, 2.0}, {"R3", 2, 6.0}};
  for (const auto& c : cases) {
    auto w = find(c.text, c.page);
    ASSERT_EQ(w.size(), 1u) << c.text << " page " << c.page;
    EXPECT_NEAR(w[0].cx(), 1.5, 0.03) << c.text;
    EXPECT_NEAR(w[0].cy(), c.cy, 0.03) << c.text << " page " << c.page;
  }
  EXPECT_TRUE(find("R3", 1).empty());
  EXPECT_TRUE(find("R1", 2).empty());
  EXPECT_TRUE(words(3).empty());
  // Closing lines at 5 ft and at the page bottom on page one, at 10 ft and the bottom on two.
  auto one = render(1, 100), two = render(2, 100);
  EXPECT_GT(inkIn(one, 1.1, 5.97, 1.9, 6.03), 40);
  EXPECT_GT(inkIn(one, 1.1, 8.97, 1.9, 9.03), 40);
  EXPECT_EQ(inkIn(one, 1.1, 4.5, 1.3, 5.5), 0);
  EXPECT_GT(inkIn(two, 1.1, 2.97, 1.9, 3.03), 40);
  EXPECT_GT(inkIn(two, 1.1, 8.97, 1.9, 9.03), 40);
  EXPECT_EQ(inkIn(render(3, 100), 0, 0, 8.5, 11), 0);
}

TEST_F(RecoveryWaterPrinting, MetricRunsPrintedInFeetAndLongTextsShrinkIntoTheirRun) {
  log_->UnitsIn = "metric";
  log_->UnitsOut = "english";
  addRun("1.5", "M1");                                            // 0 to 4.92 ft
  addRun("0.1", "a long recovery text that must shrink to fit");  // 0.33 ft
  Column column;
  column.ColumnType = "20";
  place(column, 1, 1, 0, 9);
  column.PrintRecoveries("0 in");
  finish({});
  auto m = find("M1");
  ASSERT_EQ(m.size(), 1u);
  EXPECT_NEAR(m[0].cy(), 1 + 1.5 * 3.2808399 / 2, 0.03);
  auto page = render(1, 100);
  EXPECT_GT(inkIn(page, 1.1, 1 + 4.9213 - 0.03, 1.9, 1 + 4.9213 + 0.03), 40);
  // Every word of the long text is printed, smaller, inside its run.
  auto all = words();
  EXPECT_EQ(all.size(), 1u + 9u);
  for (const auto& w : all) {
    if (w.text == "M1") continue;
    EXPECT_GT(w.y1, 5.92 - 0.02) << w.text;
    EXPECT_LT(w.y2, 6.25 + 0.02) << w.text;
    EXPECT_LT(w.y2 - w.y1, 0.08) << w.text;
  }
}

TEST_F(RecoveryWaterPrinting, WaterLevelsShowSolidOrOpenAtTheChosenEdgeWithTheirNotes) {
  addLevel("2", "Solid", "ATD");
  addLevel("4", "open", "24HR");
  addLevel("9", "", "EDGE");  // on the break: once, on the page above it
  addLevel("9.05", "solid", "BELOW");
  Column left;
  left.ShowWater = "1";
  left.ShowWaterText = "true";
  left.WaterSide = "0";
  left.WaterOffset = "0.25 in";
  left.WaterSize = "0.1 in";
  left.WaterLineWidth = "0.01 in";
  Column right = left;
  right.WaterSide = "1";
  right.ShowWaterText = "0";
  Column off = left;
  off.ShowWater = "false";
  place(left, 1, 1, 0, 9);
  place(right, 3, 1, 0, 9);
  place(off, 5, 1, 0, 9);
  for (Column* c : {&left, &right, &off}) c->PrintWater("0 in");
  EXPECT_NEAR(pdf_->GetFontSize(), 6, 1e-6);
  EXPECT_NEAR(pdf_->GetLineWidth(), 0.0175, 1e-6);
  nextPage();
  place(left, 1, 1, 9, 18);
  left.PrintWater("0 in");
  finish({});

  // Notes beside the left column's symbols, 0.025 in past the triangle; none at the right.
  const struct {
    const char* text;
    int page;
    double y;
  } cases[] = {{"ATD", 1, 3}, {"24HR", 1, 5}, {"EDGE", 1, 10}};
  for (const auto& c : cases) {
    auto w = find(c.text, c.page);
    ASSERT_EQ(w.size(), 1u) << c.text;
    EXPECT_NEAR(w[0].x1, 1 + 0.25 + 0.05 + 0.025, 0.02) << c.text;
    EXPECT_NEAR(w[0].y2, c.y, 0.06) << c.text;
  }
  EXPECT_TRUE(find("EDGE", 2).empty());
  EXPECT_TRUE(find("BELOW", 1).empty());
  EXPECT_EQ(find("BELOW", 2).size(), 1u);
  EXPECT_EQ(words(1).size(), 3u);

  auto page = render(1, 200);
  // The solid triangle is filled, the open one is not; both stand 0.25 in in from their edge.
  EXPECT_TRUE(page.at(1.25, 2.94).isDark());
  EXPECT_TRUE(page.at(1.25, 4.94).isWhite());
  EXPECT_TRUE(page.at(3.75, 2.94).isDark());
  EXPECT_TRUE(page.at(3.75, 4.94).isWhite());
  // Level lines run from the edge into the column; the column without water shows nothing.
  EXPECT_GT(inkIn(page, 1.02, 2.99, 1.2, 3.01), 5);
  EXPECT_GT(inkIn(page, 3.8, 2.99, 3.98, 3.01), 5);
  EXPECT_EQ(inkIn(page, 4.5, 1, 6.5, 10.5), 0);
}

// The groundwater marks of a description column stand at their depth and side; the description's
// lines at that height keep clear of the note and the triangle, and none of its words is lost.
class WaterBesideDescriptions : public qv::test::ColumnPage {
 protected:
  void addLevel(const std::string& depth, const std::string& type, const std::string& text) {
    auto w = std::make_shared<Water>();
    w->Depth = depth;
    w->WaterType = type;
    w->Text = text;
    log_.Water.push_back(w);
  }
  // A description column in 7 pt showing its water marks with their notes on the side, each
  // mark a tenth of an inch, 0.25 in from the edge.
  Column description(double left, double width, const std::string& side) {
    Column c = column(ztColumnType::MaterialDescription, left, width);
    c.FontSize = "7 pt";
    c.ShowWater = "1";
    c.ShowWaterText = "1";
    c.WaterSide = side;
    c.WaterOffset = "0.25 in";
    c.WaterSize = "0.1 in";
    c.WaterLineWidth = "0.01 in";
    return c;
  }
};

TEST_F(WaterBesideDescriptions, DescriptionLinesKeepClearOfTheWaterMarks) {
  const std::string described =
      "<b>POORLY GRADED SAND WITH SILT (SP-SM)</b>: grey, wet, fine to medium grained, some coarse sand "
      "and scattered fine gravel, loose to medium dense, occasional thin silt partings";
  addLayer("0", "", "Known (---)", "", "<b>FILL</b>: silty sand, brown");
  addLayer("14.5", "", "Known (---)", "", described);
  addLayer("22", "", "Known (---)", "", "<b>WELL-GRADED SAND (SW)</b>: grey, wet");
  addLevel("15.2", "solid", "AW 3/12/24");
  addLevel("17.5", "open", "ATD 3/11/24");
  addLevel("22", "solid", "ON TOP 4/1/24");  // level with the first line of a description
  // At the right and at the left edge of a wide column, and at the right of a narrow one.
  const struct {
    const char* side;
    double width;
  } cases[] = {{"1", 2.8}, {"0", 2.8}, {"1", 1.2}};
  for (const auto& c : cases) {
    Column described = description(1, c.width, c.side);
    print(described, 0, 25);
    nextPage();
  }
  finish();

  std::vector<std::string> expected;
  for (const std::string& text : {std::string("FILL: silty sand, brown"), described,
                                  std::string("WELL-GRADED SAND (SW): grey, wet")}) {
    const std::string plain = std::regex_replace(text, std::regex("<[^>]*>"), "");
    for (const std::string& word : qv::split(plain, " ")) expected.push_back(word);
  }
  const std::set<std::string> notes{"AW", "ATD", "ON", "TOP", "3/12/24", "3/11/24", "4/1/24"};
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    const auto& c = cases[page - 1];
    const double left = 1.5, right = 1.5 + c.width;
    const bool rightSide = std::string(c.side) == "1";
    const double centre = rightSide ? right - 0.25 : left + 0.25;
    std::vector<qv::test::PlacedWord> text, marks;
    for (const auto& w : words(page)) (notes.count(w.text) ? marks : text).push_back(w);
    ASSERT_EQ(marks.size(), 7u);
    // Every word of the descriptions is there, in its order.
    ASSERT_EQ(text.size(), expected.size());
    for (std::size_t i = 0; i < text.size(); ++i) EXPECT_EQ(text[i].text, expected[i]);
    // The marks' notes, the triangles with the lines under them and the level lines from the
    // column's edge.
    struct Box {
      double x1, y1, x2, y2;
    };
    std::vector<Box> keepClear;
    for (const auto& m : marks) keepClear.push_back({m.xMin, m.yMin, m.xMax, m.yMax});
    for (const double depth : {15.2, 17.5, 22.0}) {
      const double y = yOf(depth, 0, 25);
      keepClear.push_back({centre - 0.05, y - 0.1, centre + 0.05, y + 0.085});
      keepClear.push_back({rightSide ? centre : left, y - 0.005, rightSide ? right : centre, y + 0.005});
    }
    for (const auto& w : text)
      for (const Box& b : keepClear)
        EXPECT_FALSE(w.xMin < b.x2 && b.x1 < w.xMax && w.yMin < b.y2 && b.y1 < w.yMax)
            << "\"" << w.text << "\" at " << w.xMin << " " << w.yMin << " meets a water mark at " << b.x1 << " "
            << b.y1;
  }
}

// A description in 4 points, the smallest size, at a contact just above a level without a note,
// its triangle below the contact: the line level with the triangle has room beside it for more
// than half the column's width, but not for "WELL-GRADED". That word goes below the
// marks rather than being set beside them and running under the triangle; no word meets a mark,
// and every word is on the page, in its order.
TEST_F(WaterBesideDescriptions, AWordWiderThanTheRoomBesideAMarkGoesBelowIt) {
  const std::string described = "<b>WELL-GRADED SAND (SW)</b>: reddish brown, dry";
  const std::vector<std::string> expected{"Above", "WELL-GRADED", "SAND", "(SW):", "reddish", "brown,", "dry"};
  const double widths[] = {0.74, 0.76, 0.78};
  for (const double width : widths) {
    log_.Layers.clear();
    log_.Water.clear();
    addLayer("0", "", "Known (---)", "", "Above");
    addLayer("22", "", "Known (---)", "", described);
    addLevel("22.32", "solid", "");
    Column described = description(1, width, "1");
    described.FontSize = "4 pt";
    print(described, 0, 25);
    nextPage();
  }
  finish();
  for (std::size_t p = 0; p < std::size(widths); ++p) {
    const int page = static_cast<int>(p) + 1;
    SCOPED_TRACE(widths[p]);
    const std::vector<qv::test::PlacedWord> text = words(page);
    ASSERT_EQ(text.size(), expected.size());
    for (std::size_t i = 0; i < text.size(); ++i) EXPECT_EQ(text[i].text, expected[i]);
    // The triangle, a tenth of an inch wide above its level, 0.25 in in from the column's edge.
    const double centre = 1.5 + widths[p] - 0.25, y = yOf(22.32, 0, 25);
    for (const auto& w : text)
      EXPECT_FALSE(w.xMin < centre + 0.05 && centre - 0.05 < w.xMax && w.yMin < y && y - 0.1 < w.yMax)
          << "\"" << w.text << "\" at " << w.xMin << " " << w.yMin << " meets the triangle";
  }
}

// A level at exactly a layer boundary: the boundary line crosses the column at the level's
// height, so the note beside the mark stands clear above it, letters and all, inside its own
// column: on one line in a wide column, on two in a narrow one.
TEST_F(WaterBesideDescriptions, ANoteNearALayerBoundaryStandsClearOfTheBoundaryLine) {
  // The level exactly at the boundary, and a little below it, where the boundary line runs
  // through the band just above the level that the note takes otherwise.
  struct Case {
    const char* level;
    bool noteAbove;
  };
  const Case cases[] = {{"5", true}, {"5.05", false}};
  // A wide description with the mark at its right edge, and a narrow one beside the graphic
  // column to its left, which draws its boundaries too.
  const double widths[] = {2.8, 0.6};
  for (const Case& c : cases) {
    for (const double width : widths) {
      log_.Layers.clear();
      log_.Water.clear();
      addLayer("0", "", "Known (---)", "", "<b>PEAT (PT)</b>: black, wet");
      addLayer("5", "", "Known (---)", "", "<b>SAND (SP)</b>: grey, wet");
      addLevel(c.level, "solid", "ATD 3/14/24");
      Column graphic = column(ztColumnType::MaterialGraphicSymbol, 0.5, 1);
      graphic.PrintBoundary = "1";
      Column described = description(1.5, width, "1");
      described.LineWidth = "0.0125 in";
      print(graphic, 0, 10);
      print(described, 0, 10);
      nextPage();
    }
  }
  finish();

  const double boundary = yOf(5, 0, 10);
  const double pixel = 1.0 / 300;
  int page = 0;
  for (const Case& c : cases) {
    const double level = yOf(qv::parseNumber(c.level), 0, 10);
    for (const double width : widths) {
      ++page;
      SCOPED_TRACE(std::string("level ") + c.level + ", page " + std::to_string(page));
      const double right = 2 + width;
      std::vector<qv::test::PlacedWord> note;
      for (const auto& w : words(page))
        if (w.text == "ATD" || w.text == "3/14/24") note.push_back(w);
      ASSERT_EQ(note.size(), 2u);
      // The drawing alone: nothing inside the box the note's letters take, a pixel in from it.
      const qv::test::PageRaster drawing(file_, page, 300, qv::test::PageRaster::Text::LeftOut);
      ASSERT_TRUE(drawing.ok()) << drawing.error();
      double noteTop = note[0].yMin, noteBottom = note[0].yMax;
      for (const auto& w : note) {
        EXPECT_EQ(inkIn(drawing, w.xMin + pixel, w.yMin + pixel, w.xMax - pixel, w.yMax - pixel), 0)
            << "\"" << w.text << "\" at " << w.xMin << " " << w.yMin << " to " << w.xMax << " " << w.yMax;
        // Left of the mark and inside its column.
        EXPECT_LT(w.xMax, right - 0.25 - 0.05);
        EXPECT_GT(w.xMin, 2 + kPoint - 0.003);
        noteTop = std::min(noteTop, w.yMin);
        noteBottom = std::max(noteBottom, w.yMax);
      }
      // The note keeps its depth and side: just above the level (or just below it).
      if (c.noteAbove) {
        EXPECT_LE(noteBottom, level);
        EXPECT_GT(noteBottom, level - 0.06);
      } else {
        EXPECT_GE(noteTop, level);
        EXPECT_LT(noteTop, level + 0.06);
      }
      // The boundary line is drawn across the description.
      EXPECT_GT(inkIn(drawing, 2.2, boundary - 0.01, 2.4, boundary + 0.01), 20);
    }
  }
}

// A level exactly on a page break shows once, whole, inside the log: its mark and note on the
// page above the break, nothing of it below that page's bottom line, and nothing on the next
// page over the column's title or above its top line.
TEST_F(WaterBesideDescriptions, ALevelOnAPageBreakShowsOnceInsideTheLog) {
  addLayer("0", "70", "Known (---)", "", "<b>LEAN CLAY (CL)</b>: brown, stiff");
  addLevel("35", "solid", "AW 24 hr");
  Column described = description(1, 2.8, "1");
  described.DrawTop = described.DrawLeft = described.DrawRight = "1";
  described.RotateText = "0";
  described.EnglishTitle = "MATERIAL DESCRIPTION";
  print(described, 0, 35);
  nextPage();
  print(described, 35, 70);
  finish();

  // The mark stands 0.25 in from the column's right line at 4.3 in.
  const double markLeft = 4.3 - 0.25 - 0.06, markRight = 4.3 - 0.02;
  int notes = 0;
  for (int page = 1; page <= 2; ++page) {
    SCOPED_TRACE(page);
    for (const auto& w : words(page)) {
      if (w.text != "AW" && w.text != "24" && w.text != "hr") continue;
      ++notes;
      EXPECT_EQ(page, 1) << "\"" << w.text << "\" on the page below the break";
      EXPECT_GT(w.yMin, kTop);
      EXPECT_LT(w.yMax, kBottom);
    }
    const qv::test::PageRaster drawing(file_, page, 300, qv::test::PageRaster::Text::LeftOut);
    ASSERT_TRUE(drawing.ok()) << drawing.error();
    // Half the frame line's width (0.01 in) is all that lies past the line.
    EXPECT_EQ(inkIn(drawing, markLeft, kBottom + 0.01, markRight, kBottom + 0.2), 0) << "below the bottom line";
    EXPECT_EQ(inkIn(drawing, markLeft, kTop - 0.2, markRight, kTop - 0.01), 0) << "above the top line";
  }
  EXPECT_EQ(notes, 3);
  // The triangle stands on its level, inside the page above the break.
  EXPECT_GT(inkIn(qv::test::PageRaster(file_, 1, 300), markLeft, kBottom - 0.1, markRight, kBottom - 0.02), 20);
}

// Readings close together, 0.2 ft or 0.15 m apart, at the right or the left edge of a description:
// the triangles stand side by side at their levels, not on each other; every note shows whole
// inside its column, off the other notes, off the triangles and off the description's words, and
// no more than about a line from its own level.
TEST_F(WaterBesideDescriptions, NotesOfCloseLevelsStandApart) {
  struct Case {
    const char* units;
    double bottom;  // of the page, from 0
    const char* first;
    const char* second;
    const char* side;
  };
  const Case cases[] = {{"english", 35, "12.4", "12.6", "1"},
                        {"english", 35, "12.4", "12.6", "0"},
                        {"metric", 10, "4", "4.15", "1"}};
  for (const Case& c : cases) {
    log_.Layers.clear();
    log_.Water.clear();
    log_.UnitsIn = log_.UnitsOut = c.units;
    // A long description from just above the levels, whose lines run on beside the marks.
    addLayer("0", "", "Known (---)", "", "<b>FILL</b>: silty sand, brown");
    addLayer(c.units == std::string("metric") ? "3.5" : "11", "", "Known (---)", "",
             "<b>SILTY GRAVEL (GM)</b>: dark grey, dry, weathered, highly fractured, friable; iron oxide staining "
             "along relict fractures; occasional cobbles up to 6 inches; drilling chatter; slight hydrocarbon "
             "odour; PID reading 12 ppm");
    addLevel(c.first, "solid", "AW 24 hr");
    addLevel(c.second, "open", "AW 48 hr");
    Column described = description(1, 2.8, c.side);
    print(described, 0, c.bottom);
    nextPage();
  }
  finish();
  const std::set<std::string> noteWords{"AW", "24", "48", "hr"};
  for (std::size_t p = 0; p < std::size(cases); ++p) {
    const Case& c = cases[p];
    const int page = static_cast<int>(p) + 1;
    SCOPED_TRACE(page);
    std::vector<qv::test::PlacedWord> notes, text;
    for (const auto& w : words(page)) (noteWords.count(w.text) ? notes : text).push_back(w);
    ASSERT_EQ(notes.size(), 6u);
    const qv::test::PageRaster drawing(file_, page, 300, qv::test::PageRaster::Text::LeftOut);
    ASSERT_TRUE(drawing.ok()) << drawing.error();
    const double pixel = 1.0 / 300;
    const double levelY = yOf(qv::parseNumber(c.first), 0, c.bottom);
    // Across each triangle (0.1 in high above its level), from 0.12 in to 0.5 in in from the
    // column's edge, at a height where no other part of the marks runs: the middles of the two
    // triangles' ink lie a triangle's width apart.
    const bool right = std::string(c.side) == "1";
    double middles[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
      const double y = yOf(qv::parseNumber(i == 0 ? c.first : c.second), 0, c.bottom) - (i == 0 ? 0.07 : 0.025);
      double sum = 0;
      int count = 0;
      for (double in = 0.12; in <= 0.5; in += pixel) {
        const double x = right ? 4.3 - in : 1.5 + in;
        if (drawing.at(x, y).isDark()) {
          sum += x;
          ++count;
        }
      }
      ASSERT_GT(count, 0) << "no triangle of level " << i + 1;
      middles[i] = sum / count;
    }
    EXPECT_GE(std::fabs(middles[0] - middles[1]), 0.1) << "triangles on each other";
    for (const auto& w : notes) {
      EXPECT_GT(w.xMin, 1.5 + kPoint - 0.003) << w.text;
      EXPECT_LT(w.xMax, 4.3 - kPoint + 0.003) << w.text;
      EXPECT_NEAR(w.yMid(), levelY, 0.3) << w.text;
      EXPECT_EQ(inkIn(drawing, w.xMin + pixel, w.yMin + pixel, w.xMax - pixel, w.yMax - pixel), 0)
          << "drawing under \"" << w.text << "\" at " << w.xMin << " " << w.yMin;
      for (const auto& o : words(page)) {
        if (&o == &w || (o.text == w.text && o.xMin == w.xMin && o.yMin == w.yMin)) continue;
        EXPECT_FALSE(w.xMin < o.xMax && o.xMin < w.xMax && w.yMin < o.yMax && o.yMin < w.yMax)
            << "\"" << w.text << "\" at " << w.xMin << " " << w.yMin << " over \"" << o.text << "\"";
      }
    }
  }
}

// Levels so close that their symbols stand side by side, at the page's foot, at its top and
// mid-page between two descriptions, on either side: each note stands beyond all of the symbols
// beside its own, where the notes stack in their order; none is left out, stands on a symbol or
// another text, or crosses the column's lines.
TEST_F(WaterBesideDescriptions, NotesOfLevelsWhoseSymbolsStandSideBySideAllFindAPlace) {
  struct Case {
    const char* units;
    double top, bottom;  // of the page
    std::vector<const char*> levels;
    const char* side;
    const char* contact;  // the top of the layer below the levels
  };
  const std::vector<Case> cases = {{"english", 0, 35, {"34.8", "35"}, "1", "40"},
                                   {"english", 0, 35, {"34.8", "35"}, "0", "40"},
                                   {"metric", 0, 10, {"9.85", "10"}, "1", "12"},
                                   {"english", 35, 70, {"35.1", "35.3"}, "1", "40"},
                                   {"english", 35, 70, {"35.1", "35.3", "35.5"}, "0", "40"},
                                   {"metric", 0, 10, {"7", "7.15", "7.3"}, "1", "7.6"},
                                   {"metric", 0, 10, {"7", "7.15", "7.3"}, "0", "7.6"}};
  const char* texts[] = {"ATD 3/11/24", "AW 24 hr", "After 15 min"};
  std::vector<std::vector<std::string>> notes(cases.size());
  for (const Case& c : cases) {
    log_.Layers.clear();
    log_.Water.clear();
    log_.UnitsIn = log_.UnitsOut = c.units;
    log_.Label = "B-23";
    addLayer("0", "", "Known (---)", "", "<b>FILL</b>: silty sand, brown");
    addLayer(c.units == std::string("metric") ? "6.5" : "33", "", "Known (---)", "",
             "<b>POORLY GRADED GRAVEL (GP)</b>: olive brown, moist, very dense");
    addLayer(c.contact, "", "Known (---)", "", "<b>SILTY CLAY (CL-ML)</b>: brown, wet, some fine to coarse sand");
    for (std::size_t i = 0; i < c.levels.size(); ++i) addLevel(c.levels[i], i % 2 ? "open" : "solid", texts[i]);
    {
      const qv::print::JobNotesScope scope(notes[static_cast<std::size_t>(&c - cases.data())]);
      Column described = description(1, 2.8, c.side);
      print(described, c.top, c.bottom);
    }
    nextPage();
  }
  finish();
  const std::set<std::string> noteWords{"ATD", "3/11/24", "AW", "24", "hr", "After", "15", "min"};
  for (std::size_t p = 0; p < cases.size(); ++p) {
    const Case& c = cases[p];
    const int page = static_cast<int>(p) + 1;
    SCOPED_TRACE(page);
    EXPECT_EQ(notes[p], std::vector<std::string>{});
    std::vector<qv::test::PlacedWord> seen;
    for (const auto& w : words(page))
      if (noteWords.count(w.text)) seen.push_back(w);
    std::size_t wanted = 0;
    for (std::size_t i = 0; i < c.levels.size(); ++i) wanted += qv::split(texts[i], " ").size();
    EXPECT_EQ(seen.size(), wanted);
    const qv::test::PageRaster drawing(file_, page, 300, qv::test::PageRaster::Text::LeftOut);
    ASSERT_TRUE(drawing.ok()) << drawing.error();
    const double pixel = 1.0 / 300;
    for (const auto& w : seen) {
      EXPECT_GT(w.xMin, 1.5 + kPoint - 0.003) << w.text;
      EXPECT_LT(w.xMax, 4.3 - kPoint + 0.003) << w.text;
      EXPECT_EQ(inkIn(drawing, w.xMin + pixel, w.yMin + pixel, w.xMax - pixel, w.yMax - pixel), 0)
          << "drawing under \"" << w.text << "\" at " << w.xMin << " " << w.yMin;
      for (const auto& o : words(page)) {
        if (o.text == w.text && o.xMin == w.xMin && o.yMin == w.yMin) continue;
        EXPECT_FALSE(w.xMin < o.xMax && o.xMin < w.xMax && w.yMin < o.yMax && o.yMin < w.yMax)
            << "\"" << w.text << "\" at " << w.xMin << " " << w.yMin << " over \"" << o.text << "\"";
      }
    }
  }
}

// On a page taller than a letter page, a level near the foot of the log: the description beside it
// flows around its note where the note stands, as on any page.
TEST_F(WaterBesideDescriptions, ADescriptionNearTheFootOfALegalPageFlowsAroundTheNote) {
  addLayer("0", "", "Known (---)", "", "<b>FILL</b>: silty sand, brown");
  addLayer("32", "", "Known (---)", "",
           "<b>SILTY GRAVEL (GM)</b>: brown, wet, loose, with a trace of fine sand, some silt, a few cobbles, "
           "and thin lenses of sand and silt at 32.5 ft, 32.8 ft, 33 ft, 33.2 ft, 33.4 ft and 33.6 ft, all "
           "of them wet and loose, with a sheen on the water in the sampler and some odour");
  addLevel("33.2", "solid", "AW 24 hr");
  pdf_->SetPaperSize(255, 8.5f, 14);
  nextPage();
  Column described = description(1, 2.8, "1");
  described.Print(*pdf_, "0.5 in", "1 in", "1.5 in", "13.5 in", 0, 35, log_, kOffset, 8.0, 1, nullptr, nullptr,
                  materials_, samplers_, false, false);
  finish();

  std::vector<qv::test::PlacedWord> note, text;
  for (const auto& w : words(2)) (w.text == "AW" || w.text == "24" || w.text == "hr" ? note : text).push_back(w);
  ASSERT_EQ(note.size(), 3u);
  for (const auto& n : note)
    for (const auto& w : text)
      EXPECT_FALSE(n.xMin < w.xMax && w.xMin < n.xMax && n.yMin < w.yMax && w.yMin < n.yMax)
          << "\"" << w.text << "\" over the note's \"" << n.text << "\" at " << n.yMin;
}

// A layer whose text starts below its top, after a thin layer's long description: the contact
// line runs across the column where that text starts, and a water note there keeps off it and off
// the question marks of a queried contact.
TEST_F(WaterBesideDescriptions, ANoteKeepsOffAContactLinePushedDownByTheTextAbove) {
  const char* const contacts[] = {"Known (---)", "Queried (?)"};
  const char* const levels[] = {"11.5", "11.7", "11.9", "12.1"};
  for (const char* contact : contacts)
    for (const char* level : levels) {
      log_.Layers.clear();
      log_.Water.clear();
      addLayer("0", "", "Known (---)", "", "<b>FILL</b>: silty sand, brown");
      addLayer("10", "10.2", "Known (---)", "",
               "<b>WELL-GRADED SAND (SW)</b>: light brown, dry, loose, heaving sand observed in augers; added water "
               "to control heave; some gravel");
      addLayer("10.2", "", contact, "", "<b>SILTY GRAVEL (GM)</b>: dark grey, dry, weathered");
      addLevel(level, "solid", "AW 48 hr");
      Column described = description(1, 2.8, "1");
      print(described, 0, 35);
      nextPage();
    }
  finish();
  for (int page = 1; page <= 8; ++page) {
    SCOPED_TRACE(page);
    const qv::test::PageRaster drawing(file_, page, 300, qv::test::PageRaster::Text::LeftOut);
    ASSERT_TRUE(drawing.ok()) << drawing.error();
    const double pixel = 1.0 / 300;
    const auto all = words(page);
    int notes = 0;
    for (const auto& w : all) {
      if (w.text != "AW" && w.text != "48" && w.text != "hr") continue;
      ++notes;
      EXPECT_EQ(inkIn(drawing, w.xMin + pixel, w.yMin + pixel, w.xMax - pixel, w.yMax - pixel), 0)
          << "a line through \"" << w.text << "\" at " << w.yMin;
      for (const auto& q : all)
        if (q.text == "?")
          EXPECT_FALSE(w.xMin < q.xMax && q.xMin < w.xMax && w.yMin < q.yMax && q.yMin < w.yMax)
              << "\"" << w.text << "\" over a question mark at " << q.xMin << " " << q.yMin;
    }
    EXPECT_EQ(notes, 3);
  }
}

// Three levels a few tenths apart under a queried contact whose description runs on beside
// them: the notes moved off their levels are tied to them by leaders, and neither a leader nor a
// water mark runs through a word of the description or a question mark of the contact.
TEST_F(WaterBesideDescriptions, CloseLevelsUnderAQueriedContactKeepTheirLeadersAndMarksOffItsTexts) {
  addLayer("0", "", "Known (---)", "", "<b>FILL</b>: silty sand, brown");
  addLayer("9.7", "", "Known (---)", "",
           "<b>WELL-GRADED GRAVEL (GW)</b>: reddish brown, wet, heaving sand observed in augers; added water to "
           "control heave");
  addLayer("15.11", "", "Queried (-- ? --)", "",
           "<b>POORLY GRADED SAND (SP)</b>: reddish brown, moist, weathered, highly fractured, friable; occasional "
           "cobbles up to 6 inches; drilling chatter; slight hydrocarbon odour; PID reading 12 ppm");
  addLevel("15.49", "open", "ATD");
  addLevel("15.64", "solid", "Seepage");
  addLevel("15.79", "solid", "AW 48 hr");
  Column described = description(1, 2.8, "1");
  print(described, 0, 35);
  finish();
  const qv::test::PageRaster drawing(file_, 1, 300, qv::test::PageRaster::Text::LeftOut);
  ASSERT_TRUE(drawing.ok()) << drawing.error();
  const double pixel = 1.0 / 300;
  const std::set<std::string> noteWords{"ATD", "Seepage", "AW", "48", "hr"};
  int marks = 0;
  for (const auto& w : words(1)) {
    if (noteWords.count(w.text)) continue;
    marks += w.text == "?";
    EXPECT_EQ(inkIn(drawing, w.xMin + pixel, w.yMin + pixel, w.xMax - pixel, w.yMax - pixel), 0)
        << "a line through \"" << w.text << "\" at " << w.xMin << ", " << w.yMin;
  }
  EXPECT_GT(marks, 0) << "the contact keeps its question marks";
}

// A layer beginning just above a page's foot, its description moved up to stand inside the log,
// and a level on the page break below it: no line runs through the note, which keeps off the
// contact line across the column where the moved description starts; where that leaves it no
// place, it is left out and the job's notes name it.
TEST_F(WaterBesideDescriptions, ANoteAtThePageFootKeepsOffTheContactOfADescriptionMovedUp) {
  addLayer("0", "", "Known (---)", "", "<b>FILL</b>: silty sand, brown");
  addLayer("34.8", "", "Known (---)", "", "<b>POORLY GRADED SAND (SP)</b>: yellowish brown, wet,");
  addLevel("35", "open", "ATD");
  log_.Label = "B-7";
  std::vector<std::string> notes;
  {
    const qv::print::JobNotesScope scope(notes);
    Column described = description(1, 2.8, "1");
    print(described, 0, 35);
  }
  finish();
  const qv::test::PageRaster drawing(file_, 1, 300, qv::test::PageRaster::Text::LeftOut);
  ASSERT_TRUE(drawing.ok()) << drawing.error();
  const double pixel = 1.0 / 300;
  for (const auto& w : wordsNamed(words(1), "ATD"))
    EXPECT_EQ(inkIn(drawing, w.xMin + pixel, w.yMin + pixel, w.xMax - pixel, w.yMax - pixel), 0)
        << "a line through the note at " << w.yMin;
  if (wordsNamed(words(1), "ATD").empty())
    EXPECT_NE(std::find(notes.begin(), notes.end(),
                        "There was no room for the water note \"ATD\" of log B-7 at 35 ft; it is left out."),
              notes.end());
}

// Close layers just above a level at the page's foot in a narrow column that shrinks its texts:
// a description that the note and its triangle push below the foot, in whole or in part, is
// named in the job's notes; none is dropped without a word.
TEST_F(WaterBesideDescriptions, ADescriptionPushedPastTheFootByTheWaterMarksIsNamed) {
  const std::string gravel =
      "<b>WELL-GRADED GRAVEL WITH SILT (GW-GM)</b>: dark grey, saturated, heaving sand observed in augers; added "
      "water to control";
  const std::string sand =
      "<b>WELL-GRADED SAND WITH SILT (SW-SM)</b>: bluish grey, saturated, with organics and rootlets in upper 6 "
      "inches";
  addLayer("0", "", "Known (---)", "", "<b>FILL</b>: silty sand, brown");
  addLayer("38.04", "", "Known (---)", "", "<b>SILTY CLAY (CL-ML)</b>: grey, saturated, very stiff");
  addLayer("38.17", "", "Inferred (- -)", "", gravel);
  addLayer("38.27", "", "Known (---)", "", sand);
  addLayer("39.9", "", "Known (---)", "", "<b>POORLY GRADED SAND WITH SILT (SP-SM)</b>: yellowish brown");
  addLevel("40", "open", "Perched");
  log_.Label = "B-18";
  std::vector<std::string> notes;
  {
    const qv::print::JobNotesScope scope(notes);
    Column described = description(1, 1.3, "1");
    described.ShrinkText = "1";
    print(described, 0, 40);
  }
  finish();
  const auto all = words(1);
  for (const auto& [text, word] : {std::pair{&gravel, "augers;"}, std::pair{&sand, "rootlets"}}) {
    const std::string named = qv::print::depthTextNote(log_, "the description", *text, 0);
    const std::string head = named.substr(0, named.find(" at "));
    const bool inNotes = std::any_of(notes.begin(), notes.end(), [&](const std::string& n) {
      return n.find(head) != std::string::npos;
    });
    EXPECT_TRUE(!wordsNamed(all, word).empty() || inNotes) << "\"" << word << "\" is not on the page and no note names " << head;
  }
}

// A layer that begins near a page's foot and goes on to the next page, whose water mark below its
// contact takes the room its first line would need: the next page describes the layer again at
// its top, so the first page leaves the description to it without calling it left out.
TEST_F(WaterBesideDescriptions, ADescriptionTheWaterMarksPushOffAPageIsGivenToTheNextWhereTheLayerGoesOn) {
  const std::string gravel = "<b>WELL-GRADED GRAVEL WITH SILT (GW-GM)</b>: light brown, damp, trace fine gravel";
  addLayer("0", "", "Known (---)", "", "<b>SHALE</b>: dark grey, wet");
  addLayer("34.4", "", "Known (---)", "", gravel);
  addLayer("38.96", "", "Known (---)", "", "<b>LEAN CLAY (CL)</b>: dark grey, moist");
  addLevel("34.6", "open", "ATD 3/11/24");
  std::vector<std::vector<std::string>> notes(2);
  Column described = description(1, 1.3, "1");
  described.AutoContinueLayers = "1";
  for (const int page : {0, 1}) {
    const qv::print::JobNotesScope scope(notes[static_cast<std::size_t>(page)]);
    print(described, page == 0 ? 0 : 35, page == 0 ? 35 : 75);
    if (page == 0) nextPage();
  }
  finish();
  const std::string named = qv::print::depthTextNote(log_, "the description", gravel, 34.4);
  const auto inNotes = [&](int page) {
    const auto& n = notes[static_cast<std::size_t>(page - 1)];
    return std::any_of(n.begin(), n.end(), [&](const std::string& note) { return note.find(named) != std::string::npos; });
  };
  ASSERT_TRUE(wordsNamed(words(1), "GRAVEL").empty()) << "the case no longer pushes the description off the page";
  EXPECT_FALSE(wordsNamed(words(2), "GRAVEL").empty()) << "the next page does not describe the layer";
  EXPECT_FALSE(inNotes(1)) << "named as left out though the next page shows it";
  EXPECT_FALSE(inNotes(2));
}

// A description of a few lines ending a little above a page's foot, where a level's triangle
// takes the room beside the first line of the next layer's description, which is left out (and
// named): that layer's contact line still crosses the column where its text would have started,
// and the queried contact of the layer after it crosses below that line, not along it. No line
// runs through a question mark or a word, and what the page does not show is named.
TEST_F(WaterBesideDescriptions, AContactAfterADescriptionTheMarksLeaveOutCrossesBelowItsLine) {
  const char* const texts[] = {"<b>SILTY CLAY (CL-ML)</b>: brown, wet, medium stiff, calcareous nodules",
                               "<b>WELL-GRADED GRAVEL (GW)</b>: reddish brown, damp",
                               "<b>WELL-GRADED SAND WITH SILT (SW-SM)</b>: mottled orange and grey, moist",
                               "<b>CLAYEY SAND (SC)</b>: bluish grey, saturated"};
  const char* const boundaries[] = {"Known (---)", "Inferred (- -)", "Queried (-- ? --)", "Known (---)"};
  log_.Label = "MW-11";
  // The first layer's text ends lower from case to case, by a point and a half.
  std::vector<std::vector<std::string>> notes;
  const double first = 37.4;
  int pages = 0;
  for (double top = first; top < 38.85; top += 0.1, ++pages) {
    if (pages > 0) nextPage();
    log_.Layers.clear();
    log_.Water.clear();
    addLayer("0", "", "Known (---)", "", "<b>FILL</b>: silty sand, brown");
    for (int k = 0; k < 4; ++k) addLayer(std::to_string(top + 0.05 * k), "", boundaries[k], "", texts[k]);
    addLevel("40", "open", "ATD");
    notes.emplace_back();
    const qv::print::JobNotesScope scope(notes.back());
    Column described = description(1, 0.95, "1");
    print(described, 0, 40);
  }
  finish();
  const double pixel = 1.0 / 300;
  int marks = 0;
  for (int p = 1; p <= pages; ++p) {
    SCOPED_TRACE("the layers from " + std::to_string(first + 0.1 * (p - 1)));
    const qv::test::PageRaster drawing(file_, p, 300, qv::test::PageRaster::Text::LeftOut);
    ASSERT_TRUE(drawing.ok()) << drawing.error();
    const auto all = words(p);
    for (const auto& w : all) {
      marks += w.text == "?";
      const double h = w.yMax - w.yMin;
      EXPECT_EQ(inkIn(drawing, w.xMin + pixel, w.yMin + 0.25 * h, w.xMax - pixel, w.yMax - 0.3 * h), 0)
          << "a line through \"" << w.text << "\" at " << w.xMin << ", " << w.yMin;
    }
    for (const char* text : texts) {
      const std::string plain = std::regex_replace(std::string(text), std::regex("<[^>]*>"), "");
      const std::string last = plain.substr(plain.rfind(' ') + 1);
      const std::vector<std::string>& n = notes[static_cast<std::size_t>(p - 1)];
      const bool named =
          std::any_of(n.begin(), n.end(), [&](const std::string& note) { return note.find(text) != std::string::npos; });
      EXPECT_TRUE(!wordsNamed(all, last).empty() || named) << "\"" << plain << "\" is neither shown whole nor named";
    }
  }
  EXPECT_GT(marks, 0) << "no case keeps the queried contact's marks";
}

// A narrow column that shrinks its texts, with a level beside each of three descriptions that
// nearly fill their layers, the last layers just above the page's foot: each description set
// around the marks still shrinks into its own layer, so none runs on into the layer below, pushing
// its text on and the last ones off the page; every description is on the page, none left out.
TEST_F(WaterBesideDescriptions, DescriptionsSetAroundTheMarksStillShrinkIntoTheirLayers) {
  const struct {
    const char* top;
    const char* text;
  } layers[] = {
      {"0", "<b>SILTY SAND (SM)</b>: grey, dry"},
      {"5.7", "<b>SHALE</b>: light brown, saturated, calcareous nodules, weakly cemented; trace fine gravel"},
      {"14.73", "<b>SILTSTONE</b>: reddish brown, damp, some fine to coarse sand"},
      {"21.17", "<b>POORLY GRADED SAND WITH SILT (SP-SM)</b>: reddish brown, dry"},
      {"23.86", "<b>SILTY SAND (SM)</b>: bluish grey, dry, calcareous nodules, weakly cemented"},
      {"29.71", "<b>LEAN CLAY (CL)</b>: mottled orange and grey, saturated"},
      {"32.19", "<b>POORLY GRADED SAND (SP)</b>: reddish brown, saturated"},
      {"33.69", "<b>LEAN CLAY (CL)</b>: dark grey, saturated"},
  };
  for (const auto& layer : layers) addLayer(layer.top, "", "Known (---)", "", layer.text);
  addLayer("36.43", "", "Bottom of Boring (---)", "", "Bottom of boring at 36.43 feet");
  addLevel("10.18", "open", "ATD");
  addLevel("15.91", "solid", "Seepage");
  addLevel("20.42", "solid", "ATD");
  log_.Label = "B-35";
  // The page from 0 to 35 ft in 4.5 in.
  const double bottom = 6;
  std::vector<std::string> notes;
  {
    const qv::print::JobNotesScope scope(notes);
    Column described = description(1, 0.98, "1");
    described.ShrinkText = "1";
    described.AutoContinueLayers = "1";
    described.Print(*pdf_, "0.5 in", "1 in", "1.5 in", "6 in", 0, 35, log_, kOffset, 8.0, 1, nullptr, nullptr,
                    materials_, samplers_, false, false);
  }
  finish();
  EXPECT_EQ(notes, std::vector<std::string>{});
  const auto all = words(1);
  const auto yAt = [&](double depth) { return kTop + depth * (bottom - kTop) / 35; };
  // Each description's words, in their order; its last line above the next layer's top, or below
  // it by no more than the gap the next text keeps below it. The last layer goes on past the foot,
  // and is described again on the next page.
  const double gap = 0.05;
  std::size_t at = 0;
  for (std::size_t i = 0; i + 1 < std::size(layers); ++i) {
    SCOPED_TRACE(layers[i].top);
    const std::string plain = std::regex_replace(layers[i].text, std::regex("<[^>]*>"), "");
    double lowest = 0;
    for (const std::string& word : qv::split(plain, " ")) {
      while (at < all.size() && all[at].text != word) ++at;
      ASSERT_LT(at, all.size()) << "\"" << word << "\" is not on the page";
      lowest = std::max(lowest, all[at].yMax);
      ++at;
    }
    EXPECT_LT(lowest, yAt(qv::parseNumber(layers[i + 1].top)) + gap) << "the description runs on into the layer below";
  }
  // The notes stand whole, off every word of the descriptions.
  const std::set<std::string> noteWords{"ATD", "Seepage"};
  int seen = 0;
  for (const auto& n : all) {
    if (!noteWords.count(n.text)) continue;
    ++seen;
    for (const auto& w : all)
      if (!noteWords.count(w.text))
        EXPECT_FALSE(n.xMin < w.xMax && w.xMin < n.xMax && n.yMin < w.yMax && w.yMin < n.yMax)
            << "\"" << w.text << "\" over the note \"" << n.text << "\" at " << n.yMin;
  }
  EXPECT_EQ(seen, 3);
}

// Layers of 0.8 ft whose descriptions each run on past their layer: each contact line runs across
// under the text above, lower than its layer's top. A level a little below the third layer's top,
// its note's room above the level reaching over that depth: no line runs there, and the note stands
// beside its symbol, between the contact lines as they are drawn, rather than being left out.
TEST_F(WaterBesideDescriptions, ANoteStandsOverALayersTopWhereItsContactRunsLowerUnderTheTextAbove) {
  const char* levels[] = {"11.65", "11.7", "11.8"};
  std::vector<std::vector<std::string>> notes(std::size(levels));
  for (std::size_t p = 0; p < std::size(levels); ++p) {
    log_.Layers.clear();
    log_.Water.clear();
    log_.Label = "B-26";
    addLayer("0", "", "Known (---)", "", "<b>FILL</b>: silty sand, brown");
    addLayer("10", "", "Known (---)", "", "<b>POORLY GRADED GRAVEL (GP)</b>: mottled orange and grey, wet");
    addLayer("10.8", "", "Known (---)", "", "<b>FAT CLAY (CH)</b>: dark grey, moist");
    addLayer("11.6", "", "Queried (-?-)", "",
             "<b>WELL-GRADED SAND WITH SILT (SW-SM)</b>: mottled orange and grey, damp");
    addLevel(levels[p], "solid", "Perched");
    {
      const qv::print::JobNotesScope scope(notes[p]);
      Column described = description(1, 2.0, "1");
      print(described, 0, 35);
    }
    nextPage();
  }
  finish();
  for (std::size_t p = 0; p < std::size(levels); ++p) {
    const int page = static_cast<int>(p) + 1;
    SCOPED_TRACE(levels[p]);
    EXPECT_EQ(notes[p], std::vector<std::string>{});
    const std::vector<qv::test::PlacedWord> all = words(page);
    const auto note = std::find_if(all.begin(), all.end(), [](const auto& w) { return w.text == "Perched"; });
    ASSERT_NE(note, all.end()) << "the note is left out";
    const qv::test::PageRaster drawing(file_, page, 300, qv::test::PageRaster::Text::LeftOut);
    ASSERT_TRUE(drawing.ok()) << drawing.error();
    const double pixel = 1.0 / 300;
    EXPECT_EQ(inkIn(drawing, note->xMin + pixel, note->yMin + pixel, note->xMax - pixel, note->yMax - pixel), 0)
        << "a line through the note at " << note->yMin;
    for (const auto& o : all)
      if (&o != &*note)
        EXPECT_FALSE(note->xMin < o.xMax && o.xMin < note->xMax && note->yMin < o.yMax && o.yMin < note->yMax)
            << "the note over \"" << o.text << "\"";
  }
}

// Where a note stands beside its triangle with the lines drawn about it: a case's layers, its level
// and the note's words, the column's width and the depths of its page.
struct NoteAmongLines {
  const char* name;
  std::vector<std::array<const char*, 4>> layers;  // top, bottom, boundary, description
  const char* level;
  const char* note;
  std::vector<const char*> noteWords;
  double width, top, bottom;
  bool shrink = false;  // the column shrinks its descriptions into their layers
};

// A level just under a queried contact, the next layer's contact close below, in a column that
// shrinks its descriptions into their layers: the note has room between the two only where the
// question marks stand back from it, as they do from a water mark.
// A level just under a contact that runs lower under the text above, in a narrow column: the note
// below the level reaches across the box about the contact's sloped jog, not the stroke itself.
// A level on a page's foot, under the line that closes the description column there below a thin
// layer's text: the note keeps off that line, and not off the thin layer's boundaries, which the
// column does not draw across it, and stands above the line, tied to its level by a leader. Each note is on the
// page, none is named in the job's notes, and no line or mark runs through its letters.
TEST_F(WaterBesideDescriptions, ANoteFindsItsPlaceAmongTheContactLinesAsTheyAreDrawn) {
  const NoteAmongLines cases[] = {
      {"under a queried contact",
       {{"0", "", "Known (---)", "<b>FILL</b>: silty sand, brown"},
        {"15.15", "", "Known (---)",
         "<b>POORLY GRADED SAND (SP)</b>: olive brown, moist, thin interbeds of silty fine sand, laminated"},
        {"19.82", "", "Queried (-- ? --)", "<b>SILT (ML)</b>: yellowish brown, dry"},
        {"21.03", "", "Inferred (- -)", "<b>SILTY SAND (SM)</b>: brown, saturated"},
        {"24.68", "", "Known (---)", "<b>SILT (ML)</b>: light brown, moist"}},
       "20.64",
       "AW 24 hr",
       {"AW", "24", "hr"},
       1.44,
       0,
       62,
       true},
      {"beside a sloped jog",
       {{"0", "", "Known (---)", "<b>FILL</b>: silty sand, brown"},
        {"11.81", "", "Minor Change (Arrow)", "<b>SILTY GRAVEL (GM)</b>: olive brown, wet"},
        {"13.32", "", "Known (---)", "<b>POORLY GRADED SAND (SP)</b>: brown, saturated"},
        {"14.78", "", "Known (---)", "<b>WELL-GRADED SAND (SW)</b>: bluish grey, damp"}},
       "13.36",
       "ATD 3/11/24",
       {"ATD", "3/11/24"},
       1.0,
       0,
       62},
      {"over the column's closing line",
       {{"0", "", "Known (---)", "<b>FILL</b>: silty sand, brown"},
        {"27.47", "", "Known (---)", "<b>WELL-GRADED GRAVEL WITH SILT (GW-GM)</b>: grey, damp"},
        {"34.12", "34.3", "Thin Layer (Bracketed)", "Seam of gravel"},
        {"35.1", "", "Minor Change (Arrow)", "<b>WELL-GRADED GRAVEL (GW)</b>: light brown, wet"}},
       "35",
       "ATD",
       {"ATD"},
       1.4,
       0,
       35,
       true},
  };
  std::vector<std::vector<std::string>> notes(std::size(cases));
  for (std::size_t p = 0; p < std::size(cases); ++p) {
    const NoteAmongLines& c = cases[p];
    log_.Layers.clear();
    log_.Water.clear();
    log_.Label = "B-11";
    for (const auto& [top, bottom, boundary, text] : c.layers) addLayer(top, bottom, boundary, "", text);
    addLevel(c.level, "solid", c.note);
    {
      const qv::print::JobNotesScope scope(notes[p]);
      Column described = description(1, c.width, "1");
      described.FontSize = "8 pt";
      described.ShrinkText = c.shrink ? "true" : "false";
      print(described, c.top, c.bottom);
    }
    nextPage();
  }
  finish();
  for (std::size_t p = 0; p < std::size(cases); ++p) {
    const NoteAmongLines& c = cases[p];
    const int page = static_cast<int>(p) + 1;
    SCOPED_TRACE(c.name);
    EXPECT_EQ(notes[p], std::vector<std::string>{});
    const std::vector<qv::test::PlacedWord> all = words(page);
    const qv::test::PageRaster drawing(file_, page, 300, qv::test::PageRaster::Text::LeftOut);
    ASSERT_TRUE(drawing.ok()) << drawing.error();
    const double pixel = 1.0 / 300;
    for (const char* word : c.noteWords) {
      const std::vector<qv::test::PlacedWord> found = wordsNamed(all, word);
      if (found.size() != 1) {
        ADD_FAILURE() << "\"" << word << "\" is left out";
        continue;
      }
      const qv::test::PlacedWord& w = found.front();
      EXPECT_EQ(inkIn(drawing, w.xMin + pixel, w.yMin + pixel, w.xMax - pixel, w.yMax - pixel), 0)
          << "a line through \"" << word << "\" at " << w.xMin << " " << w.yMin;
      for (const auto& o : all)
        if (std::find(c.noteWords.begin(), c.noteWords.end(), o.text) == c.noteWords.end())
          EXPECT_FALSE(w.xMin < o.xMax && o.xMin < w.xMax && w.yMin < o.yMax && o.yMin < w.yMax)
              << "\"" << word << "\" over \"" << o.text << "\"";
    }
  }
}

}  // namespace
