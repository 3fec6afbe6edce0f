// The fence plot's frame is the edge of the section: a strip's columns show only inside it, the
// axis moves (at the user's scale) to take in the columns of the borings near either end, a strip
// the plot cuts off is named in the notes, and the texts of a strip's columns stand inside the
// plot and off one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "fence/FenceFixture.h"
#include "fence/clsFenceLog.h"
#include "model/MiscExtends.h"
#include "support/PageRaster.h"
#include "support/PdfTools.h"

namespace {

using Word = qv::test::PlacedWord;

// Half a point: what poppler's rounding of a box may add.
constexpr double kSlack = 0.5 / 72;
// Two pixels at 300 dpi: the frame's line and its antialiasing.
constexpr double kPixels = 2.0 / 300;

double in(const std::string& length) { return MiscExtends::ConvertUnits(length, MiscExtends::Inches); }

std::string describe(const Word& w) {
  return w.text + " [" + qv::numberToText(w.xMin) + ", " + qv::numberToText(w.yMin) + " - " + qv::numberToText(w.xMax) +
         ", " + qv::numberToText(w.yMax) + "]";
}


}  // namespace

class FencePlotEdges : public qv::test::FenceFixture {
 protected:
  // The plot's frame on the page of the sheet last printed (default papers: design = output).
  double plotLeft() const { return in(sheet->FenceOptions.FenceX1); }
  double plotRight() const { return in(sheet->FenceOptions.FenceX2); }
  double plotTop() const { return in(sheet->FenceOptions.FenceY1); }
  double plotBottom() const { return in(sheet->FenceOptions.FenceY2); }
  // The page x of a boring's strip centre, from where the printed section put its axis.
  double stripCentre(const LogData& log) const {
    const clsFenceLog& section = *sheet->FenceLog;
    const double d = section.distanceAlong(qv::parseNumber(log.CoordE), qv::parseNumber(log.CoordN));
    return plotLeft() + (d - static_cast<double>(section.xMin)) * section.xScale;
  }
  // How many dark pixels of the box (inches) the sheet last printed shows without its text.
  int inkWithoutText(double x1, double y1, double x2, double y2) const {
    const qv::test::PageRaster bare(renderFile, 1, 300, qv::test::PageRaster::Text::LeftOut);
    EXPECT_TRUE(bare.ok()) << bare.error();
    return bare.count(x1, y1, x2, y2, [](const qv::test::Rgb& p) { return !p.isWhite(); });
  }
};

// Borings whose data columns reach past a side of the plot where the axis starts as set: one 5 ft
// along the section with three columns on its left, one 5 ft short of the plot's far end with
// three on its right, and both at once on a plot too short at its scale for the two. The axis
// keeps its scale and moves to take in the columns; where it cannot take in both, the start is
// kept and the far strip is cut at the plot's side and named. Nothing of a strip stands beside
// the plot, among the elevation labels.
TEST_F(FencePlotEdges, TheAxisTakesInTheColumnsOfTheBoringsNearEitherEnd) {
  if (!qv::test::pdfToolsAvailable() || !qv::test::toolAvailable("gs")) GTEST_SKIP() << "poppler and gs are needed";
  struct Boring {
    const char* label;
    const char* east;
  };
  struct Case {
    const char* name;
    std::vector<Boring> borings;
    std::vector<std::string> notes;
  };
  const Case cases[] = {
      {"near the start", {{"B-1", "5"}, {"B-2", "100"}}, {}},
      {"near the far end", {{"B-2", "100"}, {"B-3", "255"}}, {}},
      {"at both ends",
       {{"B-1", "5"}, {"B-3", "255"}},
       {"The strip of boring \"B-3\" is cut off at the right side of the fence plot, with its title."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clsFileData project;
    project.Logs.clear();
    for (const Boring& b : c.borings) {
      project.Logs.push_back(qv::test::makeBoring(b.label, b.east, "0", "100", {{"0", "6", "CL"}, {"6", "20", "SP"}}));
      qv::test::addSample(*project.Logs.back(), "2", "18", "S-1", "12");
      qv::test::addSample(*project.Logs.back(), "9", "18", "S-2", "31");
    }
    clsFenceOptions& o = project.FenceOptions;
    qv::test::plainSection(o);  // 260 ft across the plot at 40 ft an inch
    o.EW = {"0", "300"};
    o.PrintLeft = {"Blows (Graph)", "Blows (Value)", "Sample ID"};
    o.PrintLeftTitle = {"", "N", "ID"};
    o.PrintRight = {"Sample ID", "Blows (Value)", "Blows (Graph)"};
    o.PrintRightTitle = {"ID", "N", ""};
    const auto words = printSheet(project, std::string("axis_ends_") + c.name);
    EXPECT_EQ(sheet->printNotes, c.notes);
    const clsFenceLog& section = *sheet->FenceLog;
    EXPECT_EQ(section.xMax - section.xMin, 260) << "the axis changed its scale";

    // Each strip stands where its boring is, on the moved axis, its outermost columns clear of
    // the frame's line (half of 0.0075 in) by a little more.
    const double reach = 0.1 + 0.05 + 3 * in(o.DataWidth);
    const double clear = 0.5 / 72;
    for (const auto& log : project.Logs) {
      const double x = stripCentre(*log);
      const bool cut = !c.notes.empty() && log->Label == "B-3";
      if (!cut) {
        EXPECT_GE(x - reach, plotLeft() + clear) << log->Label;
        EXPECT_LE(x + reach, plotRight() - clear) << log->Label;
      }
      for (const Word& w : words)
        if (std::abs(w.xMid() - x) < reach && w.yMax < plotBottom() && (w.text == "S-1" || w.text == "31" ||
                                                                         w.text == "N" || w.text == "ID"))
          EXPECT_TRUE(w.xMin >= plotLeft() - kSlack && w.xMax <= plotRight() + kSlack) << describe(w);
    }
    // A title stands over its strip inside the plot; the far strip, its middle past the plot's
    // side, shows none, and the note on the cut names it.
    for (const auto& log : project.Logs)
      for (const Word& w : qv::test::wordsNamed(words, log->Label))
        EXPECT_TRUE(w.xMid() > plotLeft() && w.xMid() < plotRight()) << describe(w);
    // Beside the plot, between the elevation labels and the frame, the page holds no drawing.
    EXPECT_EQ(inkWithoutText(plotLeft() - 0.45, plotTop() + 0.05, plotLeft() - kPixels, plotBottom() - 0.05), 0);
    EXPECT_EQ(inkWithoutText(plotRight() + kPixels, plotTop() + 0.05, plotRight() + 0.45, plotBottom() - 0.05), 0);
  }
}

// A boring that reaches above the plot's top, below its bottom, or both, on a plot 60 ft high
// (110 down to 50): layers, samples, water and well. Its columns end at the plot's lines, no texts
// of its columns stand outside the plot, and the notes name the strip and where it is cut.
TEST_F(FencePlotEdges, AStripTheVerticalRangeCutsOffEndsAtThePlotAndIsNamed) {
  if (!qv::test::pdfToolsAvailable() || !qv::test::toolAvailable("gs")) GTEST_SKIP() << "poppler and gs are needed";
  struct Case {
    const char* name;
    const char* ground;
    const char* depth;
    const char* where;
  };
  for (const Case& c : {Case{"bottom", "100", "75", "bottom"}, Case{"top", "118", "20", "top"},
                        Case{"both", "118", "75", "top and bottom"}}) {
    SCOPED_TRACE(c.name);
    clsFileData project;
    project.Logs.clear();
    project.Logs.push_back(qv::test::makeBoring("B-1", "100", "0", c.ground, {{"0", "6", "CL"}, {"6", c.depth, "SP"}}));
    LogData& log = *project.Logs[0];
    for (const char* top : {"2", "9", "45", "56", "70"})
      if (qv::parseNumber(top) < qv::parseNumber(c.depth)) qv::test::addSample(log, top, "18", std::string("S-") + top, top);
    qv::test::addWater(log, "58", "solid");
    qv::test::addTwoPipeWell(log);
    clsFenceOptions& o = project.FenceOptions;
    qv::test::plainSection(o);
    o.PrintLeft = {"USCS", "Sample ID", "Water"};
    o.PrintLeftTitle = {"USCS", "ID", "WL"};
    o.PrintRight = {"Blows (Value)", "Blows (Graph)", "Well"};
    o.PrintRightTitle = {"N", "", "Well"};
    const auto words = printSheet(project, std::string("cut_strip_") + c.name);
    EXPECT_EQ(sheet->printNotes,
              std::vector<std::string>{std::string("The strip of boring \"B-1\" is cut off at the ") + c.where +
                                       " of the fence plot."});

    const double x = stripCentre(log);
    const double reach = 0.1 + 0.05 + 3 * in(o.DataWidth);
    for (const Word& w : words) {
      // The strip's texts: its materials, sample IDs and blow counts (each sample's depth).
      const bool stripText = w.text == "CL" || w.text == "SP" || w.text.rfind("S-", 0) == 0 || w.text == "2" ||
                             w.text == "9" || w.text == "45" || w.text == "56" || w.text == "70";
      if (std::abs(w.xMid() - x) > reach || !stripText) continue;
      EXPECT_TRUE(w.yMin >= plotTop() - kSlack && w.yMax <= plotBottom() + kSlack) << describe(w) << " outside the plot";
    }
    // The title and headings stand over what the plot shows of the strip: above the plot's top
    // where the strip's ground lies above it, by the offsets the settings give.
    for (const char* text : {"B-1", "WL", "ID", "USCS", "N", "Well"})
      for (const Word& w : qv::test::wordsNamed(words, text))
        if (w.yMax < plotTop() + 0.05) {
          const double ground = std::max(plotTop(), plotTop() + (110 - qv::parseNumber(c.ground)) * sheet->FenceLog->yScale);
          EXPECT_GE(w.yMin, ground - in(o.LogTitleOffset) - 0.05) << describe(w) << " far above the strip";
        }
    // Below the plot, down to the sheet's border, and above it up to the headings, the strip's
    // columns draw nothing.
    EXPECT_EQ(inkWithoutText(x - reach, plotBottom() + kPixels, x + reach, 7.9), 0) << "below the plot";
    EXPECT_EQ(inkWithoutText(x - reach, plotTop() - 0.3, x + reach, plotTop() - kPixels), 0) << "above the plot";
  }
}

// A boring whose strip lies wholly below the plot (its ground under the plot's foot) or wholly
// above it, beside one inside the plot: the strip's title and headings are not set outside the
// plot over nothing of it (under the plot they would stand among the distance labels), and the
// note on the cut names them with the strip. The boring inside keeps its own. So it is with a
// well whose casing would stick up into the plot: the sheet shows no well column to draw it in.
TEST_F(FencePlotEdges, AStripOutsideThePlotTakesItsTitleAndHeadingsAlong) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  struct Case {
    const char* name;
    const char* ground;
    const char* where;
    bool well = false;  // with two pipes sticking up 2 ft
  };
  for (const Case& c : {Case{"below", "40", "bottom"}, Case{"above", "140", "top"},
                        Case{"below, its casing reaching up into the plot", "49", "bottom", true}}) {
    SCOPED_TRACE(c.name);
    clsFileData project;
    project.Logs.clear();
    project.Logs.push_back(qv::test::makeBoring("B-1", "60", "0", c.ground, {{"0", "6", "CL"}, {"6", "20", "SP"}}));
    if (c.well) qv::test::addTwoPipeWell(*project.Logs[0]);
    project.Logs.push_back(qv::test::makeBoring("B-2", "150", "0", "100", {{"0", "6", "CL"}, {"6", "20", "SP"}}));
    for (const auto& log : project.Logs) qv::test::addSample(*log, "2", "18", "S-1", "12");
    clsFenceOptions& o = project.FenceOptions;
    qv::test::plainSection(o);  // 110 down to 50
    o.PrintLeft = {"USCS", "Sample ID", ""};
    o.PrintLeftTitle = {"USCS", "ID", ""};
    o.PrintRight = {"Blows (Value)", "Water", ""};
    o.PrintRightTitle = {"N", "GW", ""};
    const auto words = printSheet(project, std::string("strip_outside_plot_") + c.name);
    EXPECT_EQ(sheet->printNotes, std::vector<std::string>{std::string("The strip of boring \"B-1\" is cut off at the ") +
                                                          c.where +
                                                          " of the fence plot, with its title and headings (\"USCS\", "
                                                          "\"ID\", \"N\", \"GW\")."});
    const double x = stripCentre(*project.Logs[0]);
    const double reach = 0.1 + 0.05 + 2 * in(o.DataWidth);
    for (const Word& w : words)
      if (std::abs(w.xMid() - x) < reach)
        for (const char* text : {"B-1", "USCS", "ID", "N", "GW"})
          EXPECT_NE(w.text, text) << describe(w) << " of a strip outside the plot";
    // The boring inside the plot keeps its title and headings.
    for (const char* text : {"B-2", "USCS", "ID", "N", "GW"})
      EXPECT_FALSE(qv::test::wordsNamed(words, text).empty()) << text;
  }
}

// A metric section whose foot is at 14 m, with a boring whose ground stands on the foot line, or
// half a metre (a tenth of an inch) under it, where its headings would stand on the foot line over
// the distance labels: on the line, its title and headings stand inside the plot over it, off the
// line, its ticks and the distance labels; under it, they are left out with the strip and named.
TEST_F(FencePlotEdges, TheTitleAndHeadingsOfABoringAtThePlotsFootStayOffTheFootLine) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  struct Case {
    const char* ground;
    int shown;  // the title and headings of BH-1 printed
    const char* note;
  };
  for (const Case& c :
       {Case{"14", 4, "The strip of boring \"BH-1\" is cut off at the bottom of the fence plot."},
        Case{"13.5", 0,
             "The strip of boring \"BH-1\" is cut off at the bottom of the fence plot, with its title and headings "
             "(\"USCS\", \"ID\", \"N\")."}}) {
    SCOPED_TRACE(std::string("ground at ") + c.ground + " m");
    clsFileData project;
    project.Logs.clear();
    for (const auto& [label, east, ground] : std::vector<std::array<const char*, 3>>{{"BH-1", "40", c.ground},
                                                                                    {"BH-2", "100", "24"}}) {
      project.Logs.push_back(qv::test::makeBoring(label, east, "0", ground, {{"0", "2", "CL"}, {"2", "6", "SP"}}));
      project.Logs.back()->UnitsIn = "metric";
      qv::test::addSample(*project.Logs.back(), "1", "45", "S-1", "12");
    }
    clsFenceOptions& o = project.FenceOptions;
    qv::test::plainSection(o);
    o.FenceUnits = "metric";
    o.EW = {"0", "150"};
    o.HorizontalStep = "10";
    o.VerticalMax = "30";
    o.VerticalFirstLabel = "30";
    o.VerticalStep = "1";
    o.VerticalScale = "200";  // 5.08 m to the inch: 30 down to 14
    o.PrintLeft = {"USCS", "Sample ID", ""};
    o.PrintLeftTitle = {"USCS", "ID", ""};
    o.PrintRight = {"Blows (Value)", "", ""};
    o.PrintRightTitle = {"N", "", ""};
    const auto words = printSheet(project, std::string("title_at_the_foot_") + c.ground);
    ASSERT_EQ(sheet->FenceLog->yMin, 14);
    EXPECT_EQ(sheet->printNotes, std::vector<std::string>{c.note});
    const double x = stripCentre(*project.Logs[0]);
    const double reach = 0.1 + 0.05 + 2 * in(o.DataWidth);
    int found = 0;
    for (const Word& w : words) {
      if (std::abs(w.xMid() - x) > reach) continue;
      if (w.text != "BH-1" && w.text != "USCS" && w.text != "ID" && w.text != "N") continue;
      ++found;
      EXPECT_GE(w.yMin, plotTop() - kSlack) << describe(w);
      EXPECT_LE(w.yMax, plotBottom() - 0.04 - kSlack) << describe(w) << " on the foot line or its ticks";
    }
    EXPECT_EQ(found, c.shown) << "the title and the three headings of BH-1";
  }
}

// Samples close together whose blow counts do not fit their narrow column on one line: each count
// stands whole, off the other's lines, inside the plot, within a line of its own sample; or, where
// there is no such place, it is left out and the notes name it.
TEST_F(FencePlotEdges, CloseSamplesKeepTheirTextsApart) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  struct Case {
    const char* second;  // the second sample's top; the first is at 10 ft
    const char* dataWidth;
  };
  for (const Case& c : {Case{"11.5", "0.2 in"}, Case{"11", "0.15 in"}, Case{"10.5", "0.2 in"}}) {
    SCOPED_TRACE(std::string(c.second) + " ft, column " + c.dataWidth);
    clsFileData project;
    project.Logs.clear();
    project.Logs.push_back(qv::test::makeBoring("B-1", "100", "0", "100", {{"0", "6", "CL"}, {"6", "20", "SP"}}));
    LogData& log = *project.Logs[0];
    qv::test::addSample(log, "10", "6", "S-1", "10-12-57");
    qv::test::addSample(log, c.second, "6", "S-2", "8-9-11");
    qv::test::addSample(log, "14", "6", "S-3", "50/5");
    clsFenceOptions& o = project.FenceOptions;
    qv::test::plainSection(o);
    o.DataWidth = c.dataWidth;
    o.DataFontSize = "7 pt";
    o.PrintLeft = {"Sample ID", "", ""};
    o.PrintLeftTitle = {"", "", ""};
    o.PrintRight = {"Blows (Value)", "", ""};
    o.PrintRightTitle = {"", "", ""};
    const auto words = printSheet(project, std::string("close_samples_") + c.second + "_" + c.dataWidth);

    const double yScale = sheet->FenceLog->yScale;
    const double ground = plotTop() + (110 - 100) * yScale;
    std::vector<Word> texts;
    for (const Word& w : words)
      if (w.yMin > plotTop() && w.yMax < plotBottom() && w.xMin > plotLeft() && w.xMax < plotRight() &&
          w.text != "CL" && w.text != "SP")
        texts.push_back(w);
    for (std::size_t a = 0; a < texts.size(); ++a)
      for (std::size_t b = a + 1; b < texts.size(); ++b) {
        const Word &p = texts[a], &q = texts[b];
        EXPECT_FALSE(p.xMin < q.xMax - kSlack && q.xMin < p.xMax - kSlack && p.yMin < q.yMax - kSlack &&
                     q.yMin < p.yMax - kSlack)
            << describe(p) << " over " << describe(q);
      }
    // Down the blow column, the counts read in their samples' order, each whole and within a line
    // of its own sample; a count with no such place is left out and named in the notes.
    std::vector<Word> column;
    for (const Word& w : texts)
      if (w.xMin > stripCentre(log)) column.push_back(w);
    std::sort(column.begin(), column.end(), [](const Word& a, const Word& b) { return a.yMid() < b.yMid(); });
    const double line = 0.925 * 7 / 72;
    std::size_t next = 0;
    for (const auto& [top, blows] : {std::pair{std::string("10"), std::string("10-12-57")},
                                     std::pair{std::string(c.second), std::string("8-9-11")},
                                     std::pair{std::string("14"), std::string("50/5")}}) {
      const std::string note =
          "There was no room for the blow count \"" + blows + "\" of boring \"B-1\" at " + top + " ft; it is left out.";
      const bool named = std::find(sheet->printNotes.begin(), sheet->printNotes.end(), note) != sheet->printNotes.end();
      if (named) continue;
      std::string shown;
      double first = 1e9, last = -1e9;
      while (next < column.size() && shown.size() < blows.size()) {
        shown += column[next].text;
        first = std::min(first, column[next].yMin);
        last = std::max(last, column[next].yMax);
        ++next;
      }
      EXPECT_EQ(shown, blows) << "at " << top << " ft";
      const double sampleTop = ground + qv::parseNumber(top) * yScale, sampleBottom = sampleTop + 0.5 * yScale;
      EXPECT_LE(first, sampleBottom + line + kSlack) << blows;
      EXPECT_GE(last, sampleTop - line - kSlack) << blows;
    }
    EXPECT_EQ(next, column.size()) << "more in the blow column than the counts";
  }
}

// A strip's headings stand just above its ground, inside the plot, and its first layers are thin:
// their USCS texts and the first sample's ID keep off the headings (and off each other).
TEST_F(FencePlotEdges, ColumnTextsKeepOffTheHeadingsAboveThem) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  clsFileData project;
  project.Logs.clear();
  project.Logs.push_back(qv::test::makeBoring(
      "B-1", "100", "0", "100", {{"0", "0.3", "CL"}, {"0.3", "0.6", "ML"}, {"0.6", "20", "SP"}}));
  qv::test::addSample(*project.Logs[0], "0", "6", "S-1", "5");
  clsFenceOptions& o = project.FenceOptions;
  qv::test::plainSection(o);
  o.DataFontSize = "7 pt";
  o.DataWidth = "0.3 in";
  o.DataTitleOffset = "0.1 in";
  o.LogTitleOffset = "0.3 in";
  o.PrintLeft = {"USCS", "Sample ID", ""};
  o.PrintLeftTitle = {"USCS", "ID", ""};
  o.PrintRight = {"", "", ""};
  o.PrintRightTitle = {"", "", ""};
  const auto words = printSheet(project, "texts_under_headings");
  std::vector<Word> near;
  for (const Word& w : words)
    if (w.xMax < stripCentre(*project.Logs[0]) && w.xMin > plotLeft() && w.yMin > plotTop() && w.yMax < plotTop() + 1)
      near.push_back(w);
  // USCS, ID, CL, S-1 and ML; ML, a line under CL, may find no room, and is then named.
  const bool mlShown = std::any_of(near.begin(), near.end(), [](const Word& w) { return w.text == "ML"; });
  EXPECT_EQ(near.size(), mlShown ? 5u : 4u);
  if (!mlShown)
    EXPECT_EQ(sheet->printNotes, std::vector<std::string>{"There was no room for the material \"ML\" of boring \"B-1\" "
                                                          "at 0.3 ft; it is left out."});
  for (std::size_t a = 0; a < near.size(); ++a)
    for (std::size_t b = a + 1; b < near.size(); ++b) {
      const Word &p = near[a], &q = near[b];
      EXPECT_FALSE(p.xMin < q.xMax - kSlack && q.xMin < p.xMax - kSlack && p.yMin < q.yMax - kSlack &&
                   q.yMin < p.yMax - kSlack)
          << describe(p) << " over " << describe(q);
    }
}

// A sample at the foot of the plot, its texts in columns over the distance axis's ticks (every
// 10 ft, 0.04 in up from the bottom line): the texts stand clear of the ticks.
TEST_F(FencePlotEdges, ColumnTextsKeepOffTheAxisTicks) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  clsFileData project;
  project.Logs.clear();
  project.Logs.push_back(qv::test::makeBoring("B-1", "100", "0", "100", {{"0", "6", "CL"}, {"6", "50", "SP"}}));
  qv::test::addSample(*project.Logs[0], "49.5", "6", "S-1", "50/3");
  clsFenceOptions& o = project.FenceOptions;
  qv::test::plainSection(o);  // 110 down to 50 ft: the sample ends on the bottom line
  o.HorizontalStep = "10";
  o.HorizontalFirstLabel = "0";
  o.DataFontSize = "7 pt";
  o.PrintLeft = {"Sample ID", "", ""};
  o.PrintLeftTitle = {"", "", ""};
  o.PrintRight = {"Blows (Value)", "", ""};
  o.PrintRightTitle = {"", "", ""};
  const auto words = printSheet(project, "texts_over_ticks");
  const clsFenceLog& section = *sheet->FenceLog;
  int checked = 0;
  for (const char* text : {"S-1", "50/3"})
    for (const Word& w : qv::test::wordsNamed(words, text)) {
      ++checked;
      EXPECT_LE(w.yMax, plotBottom()) << describe(w);
      for (std::int64_t i = section.xFirstLabel; i <= section.xMax; i += section.xStep) {
        const double x = plotLeft() + static_cast<double>(i - section.xMin) * section.xScale;
        EXPECT_FALSE(w.xMin < x && x < w.xMax && w.yMax > plotBottom() - 0.04 + kSlack)
            << describe(w) << " on the tick at " << i << " ft";
      }
    }
  EXPECT_EQ(checked, 2);
}

// A strip beginning just below the plot's top line, its headings just above its ground: a heading
// broken into two lines would put its first line on the top line; it stands above the line instead,
// whole, and the title above it.
TEST_F(FencePlotEdges, AHeadingStandsClearOfThePlotsTopLine) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  for (const char* ground : {"109.5", "109", "108"}) {
    SCOPED_TRACE(ground);
    clsFileData project;
    project.Logs.clear();
    project.Logs.push_back(qv::test::makeBoring("B-1", "100", "0", ground, {{"0", "6", "CL"}, {"6", "20", "SP"}}));
    qv::test::addSample(*project.Logs[0], "2", "18", "S-1", "12");
    clsFenceOptions& o = project.FenceOptions;
    qv::test::plainSection(o);
    o.DataWidth = "0.12 in";
    o.DataFontSize = "4 pt";
    o.DataTitleOffset = "0.02 in";
    o.LogTitleOffset = "0.1 in";
    o.PrintLeft = {"Blows (Value)", "", ""};
    o.PrintLeftTitle = {"N-graph", "", ""};
    o.PrintRight = {"", "", ""};
    o.PrintRightTitle = {"", "", ""};
    const auto words = printSheet(project, std::string("heading_at_top_") + ground);
    const double line = 0.0075 / 2;
    int checked = 0;
    for (const Word& w : words) {
      if (w.text != "N-" && w.text != "graph" && w.text != "B-1") continue;
      ++checked;
      EXPECT_TRUE(w.yMax <= plotTop() - line + kSlack || w.yMin >= plotTop() + line - kSlack)
          << describe(w) << " on the plot's top line at " << plotTop();
    }
    EXPECT_EQ(checked, 3);
    const auto mark = qv::test::wordsNamed(words, "N-"), title = qv::test::wordsNamed(words, "B-1");
    ASSERT_EQ(mark.size(), 1u);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_LE(title[0].yMax, mark[0].yMin + kSlack);
  }
}

// A boring near the plot's far end, its last column on the right ending on the plot's side line
// once the axis takes it in, under a heading a hair narrower than the column at 4 points: the
// heading moves in off the side line towards the heading beside it, "N-graph" broken after its
// hyphen. The two stay a space apart at least (closer, "graph" and "USCS" read as one word), and
// every letter of each is shown.
TEST_F(FencePlotEdges, AHeadingMovedInOffThePlotsSideKeepsOffTheHeadingBesideIt) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  // B-1 and B-3 near the two ends hold the axis where it is; B-2's last column ends from about
  // half a point inside the side line to on it.
  for (const char* east : {"230.3", "230.5", "230.6", "230.65"}) {
    SCOPED_TRACE(east);
    clsFileData project;
    project.Logs.clear();
    for (const auto& [label, at] : {std::pair{"B-1", "1"}, std::pair{"B-2", east}, std::pair{"B-3", "259"}}) {
      project.Logs.push_back(qv::test::makeBoring(label, at, "0", "100", {{"0", "6", "CL"}, {"6", "20", "SP"}}));
      qv::test::addSample(*project.Logs.back(), "2", "18", "S-1", "12");
    }
    clsFenceOptions& o = project.FenceOptions;
    qv::test::plainSection(o);
    o.EW = {"0", "300"};
    o.DataWidth = "0.16 in";
    o.DataFontSize = "4 pt";
    o.PrintLeft = {"", "", ""};
    o.PrintLeftTitle = {"", "", ""};
    o.PrintRight = {"Sample ID", "Blows (Graph)", "USCS"};
    o.PrintRightTitle = {"ID", "N-graph", "USCS"};
    const auto words = printSheet(project, std::string("heading_off_side_") + east);
    const double right = stripCentre(*project.Logs[1]) + in(o.LogWidth) / 2;
    const double lastColumn = right + 0.05 + 2 * in(o.DataWidth);
    ASSERT_LE(lastColumn + in(o.DataWidth), plotRight());
    std::vector<Word> headings, last;
    for (const Word& w : words)
      if (w.xMid() > right && w.xMid() < lastColumn && (w.text == "ID" || w.text == "N-" || w.text == "graph"))
        headings.push_back(w);
    EXPECT_EQ(headings.size(), 3u) << "two headings read as one word";
    if (headings.empty()) continue;
    for (const Word& w : words)
      if (w.xMid() > lastColumn - 0.02 && w.xMid() < lastColumn + in(o.DataWidth) + 0.02 &&
          std::abs(w.yMid() - headings.back().yMid()) < 0.1)
        last.push_back(w);
    // The last heading, read down its lines where it is broken.
    std::sort(last.begin(), last.end(), [](const Word& a, const Word& b) { return a.yMid() < b.yMid(); });
    std::string letters;
    for (const Word& w : last) letters += w.text;
    EXPECT_EQ(letters, "USCS");
    // Standing past its column, it keeps a space off the heading beside it.
    constexpr double kSpace = 1.0 / 72;
    for (const Word& a : last)
      if (a.xMin < lastColumn - kSlack)
        for (const Word& b : headings)
          EXPECT_FALSE(a.xMin - kSpace < b.xMax && b.xMin < a.xMax + kSpace && a.yMin < b.yMax && b.yMin < a.yMax)
              << describe(a) << " against " << describe(b);
  }
}

// The texts of a strip print as they were typed: a "<" or ">" in a blow count, a sample ID, a
// value or a boring's name that opens no tag of the sheet's fonts is a letter of the text.
TEST_F(FencePlotEdges, StripTextsPrintAsTyped) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  clsFileData project;
  project.Logs.clear();
  project.Logs.push_back(qv::test::makeBoring("B<4", "100", "0", "100", {{"0", "6", "CL"}, {"6", "20", "SP"}}));
  LogData& log = *project.Logs[0];
  // Samples far apart, one word in each column.
  const std::vector<std::tuple<const char*, const char*, const char*>> samples = {
      {"S<1", "<5", "<0.5ppm"}, {"S-2", "50/3\"&", ">10<"}, {"S<3>", "<b", "<sub>x"}};
  double top = 2;
  for (const auto& [id, blows, value] : samples) {
    qv::test::addSample(log, qv::numberToText(top), "6", id, blows);
    log.Samples.back()->CustomColumn[0] = value;
    top += 5;
  }
  clsFenceOptions& o = project.FenceOptions;
  qv::test::plainSection(o);
  o.DataWidth = "0.6 in";
  o.PrintLeft = {"Sample ID", "", ""};
  o.PrintLeftTitle = {"", "", ""};
  o.PrintRight = {"Blows (Value)", "Custom Col 1", ""};
  o.PrintRightTitle = {"", "", ""};
  const auto words = printSheet(project, "as_typed");
  // poppler writes a word's "<", ">", "&" and quote as XML entities.
  std::vector<std::string> shown;
  for (const Word& w : words) {
    std::string text = w.text;
    for (const auto& [entity, letter] : {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&quot;", "\""},
                                         std::pair{"&amp;", "&"}})
      for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
        text.replace(at, std::string(entity).size(), letter);
    shown.push_back(text);
  }
  for (const auto& [id, blows, value] : samples)
    for (const char* text : {id, blows, value})
      EXPECT_NE(std::find(shown.begin(), shown.end(), std::string(text)), shown.end()) << text << " is not printed";
  EXPECT_NE(std::find(shown.begin(), shown.end(), std::string("B<4")), shown.end()) << "the title";
}

// Four-figure elevations right of the plot, with the site plan beside it: a plan half an inch off
// leaves the labels as they are, one a fifth of an inch off has them set smaller (one size for
// the whole scale, never below 4 points) between the plot and the plan's line, and one too close
// even for 4 points has them left out and named. No label stands on the plan's line.
TEST_F(FencePlotEdges, RightElevationLabelsKeepOffTheBoxBesideThePlot) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  struct Case {
    const char* planLeft;  // the plot's right line is at 8 in
    bool fitted, shown;
  };
  for (const Case& c : {Case{"8.5 in", false, true}, Case{"8.2 in", true, true}, Case{"8.06 in", true, false}}) {
    SCOPED_TRACE(std::string("plan at ") + c.planLeft);
    clsFileData project;
    project.Logs.clear();
    project.Logs.push_back(
        qv::test::makeBoring("B-1", "100", "0", "1100", {{"0", "6", "CL"}, {"6", "20", "SP"}}));
    project.Logs[0]->OnPlan = "true";
    clsFenceOptions& o = project.FenceOptions;
    qv::test::plainSection(o);
    o.VerticalMax = "1110";
    o.VerticalFirstLabel = "1110";
    o.PrintSitePlan = "true";
    o.PlanX1 = c.planLeft;
    o.PlanY1 = "1 in";
    o.PlanY2 = "5 in";  // beside the whole plot
    const auto words = printSheet(project, std::string("right_labels_") + c.planLeft);
    const double planLeft = in(c.planLeft), lineHalf = 0.0075 / 2;
    std::vector<Word> right;
    for (const Word& w : words)
      if (w.xMin > plotRight() && w.xMin < plotRight() + 0.1 && w.yMid() > plotTop() - 0.1 &&
          w.yMid() < plotBottom() + 0.1)
        right.push_back(w);
    const std::vector<std::string> elevations = {"1110", "1100", "1090", "1080", "1070", "1060", "1050"};
    if (!c.shown) {
      EXPECT_TRUE(right.empty()) << describe(right.front());
      for (const std::string& e : elevations)
        EXPECT_NE(std::find(sheet->printNotes.begin(), sheet->printNotes.end(),
                            "The elevation label " + e +
                                " right of the fence plot is left out: the box beside the plot leaves no room for it."),
                  sheet->printNotes.end())
            << e;
      continue;
    }
    ASSERT_EQ(right.size(), elevations.size());
    double height = 0;
    for (std::size_t k = 0; k < right.size(); ++k) {
      EXPECT_EQ(right[k].text, elevations[k]);
      EXPECT_LT(right[k].xMax, planLeft - lineHalf) << describe(right[k]);
      height = std::max(height, right[k].yMax - right[k].yMin);
      EXPECT_NEAR(right[k].yMax - right[k].yMin, right[0].yMax - right[0].yMin, 1e-3) << "one size";
    }
    // The left labels keep the axis's size; those on the right are smaller only where fitted.
    double leftHeight = 0;
    for (const Word& w : words)
      if (w.text == "1110" && w.xMax < plotLeft()) leftHeight = w.yMax - w.yMin;
    if (c.fitted)
      EXPECT_LT(height, leftHeight - 1e-3);
    else
      EXPECT_NEAR(height, leftHeight, 1e-3);
  }
}

// Two borings an eighth of an inch apart whose grounds lie at the plot's top, so that their titles
// and headings stand above the plot, where the later strip's stand among the earlier one's: no
// text above the plot stands over another, each title is printed, and each heading is printed
// or named: the earlier strip's all printed, those of the later strip that would stand among
// them named rather than lifted over them, where no reader could tell whose they are.
TEST_F(FencePlotEdges, TitlesAndHeadingsAboveThePlotKeepOffEachOther) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  for (const char* rotation : {"0", "90"}) {
    SCOPED_TRACE(std::string("titles turned ") + rotation);
    clsFileData project;
    qv::test::tenFeetApart(project);
    project.Logs.pop_back();
    project.Logs[1]->CoordE = "55";  // an eighth of an inch from B-1
    for (const auto& log : project.Logs) log->Header[LogData::kElevationHeader] = "110";
    project.FenceOptions.TitleRotation = rotation;
    project.FenceOptions.PrintRight = {"Blows (Value)", "Custom Col 1", ""};
    project.FenceOptions.PrintRightTitle = {"N", "MC %", ""};
    const auto words = printSheet(project, std::string("above_plot_") + rotation);
    std::vector<Word> above;
    for (const Word& w : words)
      if (w.yMax < plotTop() && w.yMin > plotTop() - 1.5) above.push_back(w);
    for (std::size_t a = 0; a < above.size(); ++a)
      for (std::size_t b = a + 1; b < above.size(); ++b) {
        const Word &p = above[a], &q = above[b];
        EXPECT_FALSE(p.xMin < q.xMax - kSlack && q.xMin < p.xMax - kSlack && p.yMin < q.yMax - kSlack &&
                     q.yMin < p.yMax - kSlack)
            << describe(p) << " over " << describe(q);
      }
    for (const char* title : {"B-1", "B-2"})
      EXPECT_TRUE(std::any_of(above.begin(), above.end(), [&](const Word& w) { return w.text == title; })) << title;
    int headings = 0;
    for (const Word& w : above) headings += w.text == "USCS" || w.text == "ID" || w.text == "N" || w.text == "MC";
    int named = 0;
    for (const std::string& note : sheet->printNotes)
      named += note.rfind("The heading ", 0) == 0 && note.find("of boring \"B-2\"") != std::string::npos;
    EXPECT_EQ(headings + named, 8) << qv::join(sheet->printNotes, "\n");
    EXPECT_GE(headings, 4) << qv::join(sheet->printNotes, "\n");
    EXPECT_GT(named, 0) << qv::join(sheet->printNotes, "\n");
  }
}

// At each of the plot's bottom corners the last elevation label beside the plot and the distance
// label under the corner keep off each other, and the elevation label still stands nearer its own
// tick than the next one up: on the right, 0 over 200; on the left, 60 over -40, a distance wide
// enough to reach under the elevation labels.
TEST_F(FencePlotEdges, TheCornerLabelsKeepOffEachOther) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  struct Case {
    const char* corner;
    bool left;
    const char* fenceX2;
    const char* horizontalMin;
    const char* verticalMax;  // the elevation at the plot's top; 60 below it at its foot
    const char* ground;       // the boring's, inside the plot
    const char* elevation;
    const char* distance;
  };
  for (const Case& c : {Case{"right", false, "6.5 in", "0", "60", "50", "0", "200"},
                        Case{"left", true, "8 in", "-40", "120", "110", "60", "-40"}}) {
    SCOPED_TRACE(c.corner);
    clsFileData project;
    project.Logs.clear();
    project.Logs.push_back(qv::test::makeBoring("B-1", "100", "0", c.ground, {{"0", "6", "CL"}, {"6", "20", "SP"}}));
    clsFenceOptions& o = project.FenceOptions;
    qv::test::plainSection(o);
    o.FenceX2 = c.fenceX2;
    o.HorizontalMin = c.horizontalMin;
    o.HorizontalFirstLabel = c.horizontalMin;
    o.VerticalMax = c.verticalMax;
    o.VerticalFirstLabel = c.verticalMax;
    const auto words = printSheet(project, std::string("corner_labels_") + c.corner);
    const double side = in(c.left ? o.FenceX1 : o.FenceX2);
    const Word* elevation = nullptr;
    const Word* distance = nullptr;
    for (const Word& w : words) {
      const bool beside = c.left ? w.xMax < side : w.xMin > side;
      if (w.text == c.elevation && beside && std::abs(w.yMid() - plotBottom()) < 0.1) elevation = &w;
      if (w.text == c.distance && w.yMin > plotBottom() && std::abs(w.xMid() - side) < 0.1) distance = &w;
    }
    ASSERT_TRUE(elevation);
    ASSERT_TRUE(distance);
    EXPECT_FALSE(elevation->xMin < distance->xMax && distance->xMin < elevation->xMax &&
                 elevation->yMin < distance->yMax && distance->yMin < elevation->yMax)
        << describe(*elevation) << " over " << describe(*distance);
    const double step = 10 * sheet->FenceLog->yScale;
    EXPECT_LT(std::abs(elevation->yMid() - plotBottom()), step / 2) << describe(*elevation);
    EXPECT_EQ(sheet->printNotes, std::vector<std::string>{}) << qv::join(sheet->printNotes, "\n");
  }
}

// A generated sheet (on LetterR) whose distance axis moved to -41 ft to take in the columns of a
// boring behind the section's start, so that the distance label -40 stands under the plot's
// lower-left corner, where the elevation label 60 stood over it. The left labels keep off it as
// the right ones do.
TEST_F(FencePlotEdges, TheLeftCornerLabelsOfAGeneratedSheetKeepOffEachOther) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  clsFileData project;
  project.Open(qv::test::readFile(std::filesystem::path(QV_FIXTURES_DIR) / "fence" / "left-corner-labels.qv4"));
  const auto words = printSheet(project, "left_corner_labels");
  ASSERT_EQ(sheet->FenceLog->xMin, -41);
  const Word* elevation = nullptr;
  const Word* distance = nullptr;
  for (const Word& w : words) {
    if (w.text == "60" && w.xMax < plotLeft()) elevation = &w;
    if (w.text == "-40" && w.yMin > plotBottom()) distance = &w;
  }
  ASSERT_TRUE(elevation);
  ASSERT_TRUE(distance);
  EXPECT_FALSE(elevation->xMin < distance->xMax && distance->xMin < elevation->xMax &&
               elevation->yMin < distance->yMax && distance->yMin < elevation->yMax)
      << describe(*elevation) << " over " << describe(*distance);
  const double tick = plotBottom() - (60 - sheet->FenceLog->yMin) * sheet->FenceLog->yScale;
  EXPECT_LT(std::abs(elevation->yMid() - tick), 5 * sheet->FenceLog->yScale) << describe(*elevation);
}

// Strips whose grounds lie just under the plot's top line, with titles and headings there, and a
// tick of the distance axis every 10 ft down from the line: no tick runs through a title or a
// heading, whichever ground, title offset and column a tick meets.
TEST_F(FencePlotEdges, NoTopTickRunsThroughATitleOrHeading) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  for (const char* offset : {"0.1 in", "0.05 in"}) {
    SCOPED_TRACE(offset);
    clsFileData project;
    qv::test::tenFeetApart(project);
    project.Logs[0]->Header[LogData::kElevationHeader] = "108";
    project.Logs[1]->CoordE = "120";
    project.Logs[1]->Header[LogData::kElevationHeader] = "109";
    clsFenceOptions& o = project.FenceOptions;
    o.HorizontalStep = "10";
    o.HorizontalFirstLabel = "0";
    o.LogTitleOffset = offset;
    o.DataTitleOffset = "0.03 in";
    const auto words = printSheet(project, std::string("top_ticks_") + offset);
    const double tick = 0.04, halfLine = 0.0075 / 2;
    int near = 0;
    for (const Word& w : words) {
      if (w.yMax <= plotTop() + halfLine || w.yMin >= plotTop() + tick) continue;
      ++near;
      for (int d = 0; d <= 260; d += 10) {
        const double x = plotLeft() + d * sheet->FenceLog->xScale;
        EXPECT_FALSE(w.xMin < x && x < w.xMax) << describe(w) << " across the tick at " << d << " ft";
      }
    }
    EXPECT_GT(near, 0) << "no text stands where the ticks are";
  }
}

// A strip at the plot's start, its outermost column against the plot's left line, whose headings'
// row comes to stand at the height of an elevation tick: the tick, in from the left line, runs
// (with its line's end) through no heading, whichever elevation the ground stands at.
TEST_F(FencePlotEdges, NoSideTickRunsThroughAHeading) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  for (const char* ground : {"99.4", "99.6", "99.8"}) {
    SCOPED_TRACE(std::string("ground at ") + ground);
    clsFileData project;
    project.Logs.clear();
    project.Logs.push_back(qv::test::makeBoring("B-1", "0", "0", ground, {{"0", "6", "CL"}, {"6", "20", "SP"}}));
    qv::test::addSample(*project.Logs[0], "2", "18", "S-1", "12");
    clsFenceOptions& o = project.FenceOptions;
    qv::test::plainSection(o);
    o.DataTitleOffset = "0.03 in";
    o.PrintLeft = {"USCS", "Sample ID", ""};
    o.PrintLeftTitle = {"USCS", "Sample", ""};
    o.PrintRight = {"", "", ""};
    o.PrintRightTitle = {"", "", ""};
    const auto words = printSheet(project, std::string("side_ticks_") + ground);
    const double tick = 0.04, halfLine = 0.0075 / 2;
    bool seen = false;
    for (const Word& w : words) {
      if (w.text != "Sample" && w.text != "USCS") continue;
      seen = true;
      for (int e = 110; e >= 50; e -= 10) {
        const double y = plotTop() + (110 - e) * sheet->FenceLog->yScale;
        EXPECT_FALSE(w.xMin < plotLeft() + tick + halfLine && w.yMin < y + halfLine && y - halfLine < w.yMax)
            << describe(w) << " across the tick at " << e;
      }
    }
    EXPECT_TRUE(seen);
  }
}

// A boring at the section's start, the axis begun before it to take in its columns, whose
// outermost column's heading is wider than the column and moves in off the plot's left line. Its
// headings' row stands just under the plot's top line, and a tick of the distance axis runs down
// from the line just past where the heading ended before it moved in: the heading, moved onto the
// tick, stands above the line instead, whole.
TEST_F(FencePlotEdges, NoTopTickRunsThroughAHeadingMovedInOffThePlotsSide) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  for (const char* ground : {"109.2", "109", "108.8"})
    for (const char* first : {"-8", "-7"}) {
      SCOPED_TRACE(std::string("ground at ") + ground + ", first tick at " + first + " ft");
      clsFileData project;
      project.Logs.clear();
      project.Logs.push_back(qv::test::makeBoring("B-1", "0", "0", ground, {{"0", "6", "CL"}, {"6", "20", "SP"}}));
      qv::test::addSample(*project.Logs[0], "2", "18", "S-1", "12");
      clsFenceOptions& o = project.FenceOptions;
      qv::test::plainSection(o);
      o.EW = {"0", "300"};
      o.VerticalFirstLabel = "105";
      o.HorizontalStep = "20";
      o.HorizontalFirstLabel = first;
      o.DataWidth = "0.1 in";
      o.DataFontSize = "4 pt";
      o.DataTitleOffset = "0.03 in";
      o.PrintLeft = {"Blows (Value)", "Sample ID", ""};
      o.PrintLeftTitle = {"", "Sample", ""};
      o.PrintRight = {"", "", ""};
      o.PrintRightTitle = {"", "", ""};
      const auto words = printSheet(project, std::string("top_tick_by_side_") + ground + "_" + first);
      const clsFenceLog& section = *sheet->FenceLog;
      const double tick = 0.04, halfLine = 0.0075 / 2;
      const std::vector<Word> headings = qv::test::wordsNamed(words, "Sample");
      ASSERT_EQ(headings.size(), 1u);
      const Word& w = headings[0];
      EXPECT_TRUE(w.yMax <= plotTop() - halfLine + kSlack || w.yMin >= plotTop() + halfLine - kSlack)
          << describe(w) << " across the plot's top line";
      if (w.yMin < plotTop()) continue;  // above the plot
      EXPECT_GE(w.xMin, plotLeft() + halfLine - kSlack) << describe(w) << " across the plot's left line";
      if (w.yMin >= plotTop() + tick) continue;
      for (std::int64_t d = section.xFirstLabel; d <= section.xFirstLabel + 20; d += section.xStep) {
        const double x = plotLeft() + static_cast<double>(d - section.xMin) * section.xScale;
        EXPECT_FALSE(w.xMin < x && x < w.xMax) << describe(w) << " across the tick at " << d << " ft";
      }
    }
}

// A heading wider than its column stands whole, centred on it; on the outermost column of a
// boring by the plot's side, where the heading stands inside the plot, it would reach across the
// side's line, which would run through its letters. It moves in off the line; where it would then
// meet the heading beside it, it is broken to fit its column. Either way every letter of the
// headings stands inside the plot.
TEST_F(FencePlotEdges, AHeadingByThePlotsSideKeepsOffItsLine) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  const struct {
    const char* name;
    const char* east;
    bool left;
    std::vector<std::string> titles;
  } cases[] = {
      {"at the start", "0", true, {"", "Sample"}},
      {"at the far end", "255", false, {"", "Sample"}},
      {"at the start beside a wide heading", "0", true, {"Blows", "Sample"}},
      {"at the far end beside a wide heading", "255", false, {"Blows", "Sample"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clsFileData project;
    project.Logs.clear();
    project.Logs.push_back(qv::test::makeBoring("B-1", c.east, "0", "100", {{"0", "6", "CL"}, {"6", "20", "SP"}}));
    qv::test::addSample(*project.Logs[0], "2", "18", "S-1", "12");
    clsFenceOptions& o = project.FenceOptions;
    qv::test::plainSection(o);
    o.EW = {"0", "300"};
    o.DataWidth = "0.1 in";
    o.DataFontSize = "4 pt";
    o.DataTitleOffset = "0.05 in";
    const std::array<std::string, 3> columns = {"Blows (Value)", "Sample ID", ""};
    const std::array<std::string, 3> titles = {c.titles[0], c.titles[1], ""};
    const std::array<std::string, 3> none = {"", "", ""};
    o.PrintLeft = c.left ? columns : none;
    o.PrintLeftTitle = c.left ? titles : none;
    o.PrintRight = c.left ? none : columns;
    o.PrintRightTitle = c.left ? none : titles;
    const auto words = printSheet(project, std::string("heading_by_side_") + c.name);
    // The headings' row lies inside the plot, between its top line and the strip's ground.
    const double ground = plotTop() + 10 * sheet->FenceLog->yScale;
    const double line = 0.0075 / 2;
    int seen = 0;
    for (const Word& w : words) {
      if (w.yMin < plotTop() + line || w.yMax > ground || w.text == "B-1") continue;
      ++seen;
      EXPECT_GE(w.xMin, plotLeft() + line - kSlack) << describe(w) << " across the plot's left line";
      EXPECT_LE(w.xMax, plotRight() - line + kSlack) << describe(w) << " across the plot's right line";
    }
    EXPECT_GE(seen, 1);
    if (c.titles[0].empty()) EXPECT_EQ(qv::test::wordsNamed(words, "Sample").size(), 1u) << "the heading is whole";
  }
}

// The blow graph's downward arrow runs on the line between its column and the blow counts'
// column beside it, its head reaching into that column. A count the graph has no point for
// (WOH) at the arrow's foot keeps clear of its head; so does one written where the arrow's shaft
// runs.
TEST_F(FencePlotEdges, ACountStandsClearOfTheBlowGraphsArrows) {
  if (!qv::test::pdfToolsAvailable() || !qv::test::toolAvailable("gs")) GTEST_SKIP() << "poppler and gs are needed";
  for (const char* top : {"4.6", "5", "5.5", "3"}) {
    SCOPED_TRACE(std::string("WOH from ") + top + " ft");
    clsFileData project;
    project.Logs.clear();
    project.Logs.push_back(qv::test::makeBoring("B-1", "100", "0", "100", {{"0", "6", "CL"}, {"6", "20", "SP"}}));
    LogData& log = *project.Logs[0];
    qv::test::addSample(log, "1", "12", "S-1", "12");
    qv::test::addSample(log, top, "12", "S-2", "WOH");
    qv::test::addSample(log, "9", "12", "S-3", "30");
    clsFenceOptions& o = project.FenceOptions;
    qv::test::plainSection(o);
    o.DataWidth = "0.15 in";
    o.DataFontSize = "6 pt";
    o.PrintLeft = {"Blows (Graph)", "Blows (Value)", ""};
    o.PrintLeftTitle = {"", "", ""};
    o.PrintRight = {"", "", ""};
    o.PrintRightTitle = {"", "", ""};
    const auto words = printSheet(project, std::string("woh_by_arrow_") + top);
    const auto woh = qv::test::wordsNamed(words, "WOH");
    if (woh.empty()) {
      // Left out only with a word in the notes.
      EXPECT_FALSE(sheet->printNotes.empty());
      continue;
    }
    ASSERT_EQ(woh.size(), 1u);
    const Word& w = woh[0];
    const double pixel = 1.0 / 300;
    EXPECT_EQ(inkWithoutText(w.xMin + pixel, w.yMin + pixel, w.xMax - pixel, w.yMax - pixel), 0)
        << "a line through " << describe(w);
  }
}

// A strip by either side of the plot whose ground lies low enough for its title to stand in the
// plot, at the height of an elevation tick: the title, wider than its strip, reaches in over the
// tick, which in from the side's line would run through its letters. Whichever the elevation,
// no tick runs through the title.
TEST_F(FencePlotEdges, NoSideTickRunsThroughATitle) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  const struct {
    const char* name;
    const char* east;
  } sides[] = {{"at the start", "0"}, {"at the far end", "300"}};
  for (const auto& side : sides)
    for (const char* ground : {"96.6", "96.8", "97", "97.2", "97.4"}) {
      SCOPED_TRACE(std::string(side.name) + ", ground at " + ground);
      clsFileData project;
      project.Logs.clear();
      project.Logs.push_back(
          qv::test::makeBoring("BH-2021-A", side.east, "0", ground, {{"0", "6", "CL"}, {"6", "20", "SP"}}));
      clsFenceOptions& o = project.FenceOptions;
      qv::test::plainSection(o);
      o.EW = {"0", "300"};
      o.PrintLeft = {"", "", ""};
      o.PrintLeftTitle = {"", "", ""};
      o.PrintRight = {"", "", ""};
      o.PrintRightTitle = {"", "", ""};
      const auto words = printSheet(project, std::string("title_by_side_ticks_") + side.name + "_" + ground);
      const auto titles = qv::test::wordsNamed(words, "BH-2021-A");
      ASSERT_EQ(titles.size(), 1u);
      const Word& w = titles[0];
      EXPECT_GT(w.yMin, plotTop()) << describe(w) << " stands in the plot";
      const double tick = 0.04, halfLine = 0.0075 / 2;
      for (int e = 110; e >= 50; e -= 10) {
        const double y = plotTop() + (110 - e) * sheet->FenceLog->yScale;
        if (!(w.yMin < y + halfLine && y - halfLine < w.yMax)) continue;
        EXPECT_GE(w.xMin, plotLeft() + tick + halfLine - kSlack) << describe(w) << " across the tick at " << e;
        EXPECT_LE(w.xMax, plotRight() - tick - halfLine + kSlack) << describe(w) << " across the tick at " << e;
      }
    }
}

// A strip whose ground lies on the plot's foot line (at 50 ft) or just over it, its title set a
// little over its ground: the title stands where the foot line or the distance axis's ticks up
// from it would run through its letters. It keeps off the line, and off every tick, whether it is
// wider than the axis's steps or stands between two ticks.
TEST_F(FencePlotEdges, NoFootLineOrTickRunsThroughATitle) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  const struct {
    const char* ground;
    const char* offset;
    const char* east;
    int step;
  } cases[] = {{"50", "0.03 in", "100", 10},
               {"50", "0.03 in", "150", 100},
               {"50", "0.1 in", "100", 10},
               {"50.2", "0.1 in", "100", 10}};
  for (const auto& c : cases) {
    const std::string name = std::string(c.ground) + "_" + c.offset + "_" + c.east;
    SCOPED_TRACE(std::string("ground at ") + c.ground + ", title " + c.offset + " over it, " + c.east +
                 " ft along, ticks every " + std::to_string(c.step) + " ft");
    clsFileData project;
    project.Logs.clear();
    project.Logs.push_back(qv::test::makeBoring("BH-2021-A", c.east, "0", c.ground, {{"0", "6", "CL"}}));
    clsFenceOptions& o = project.FenceOptions;
    qv::test::plainSection(o);
    o.HorizontalStep = std::to_string(c.step);
    o.HorizontalFirstLabel = "0";
    o.LogTitleOffset = c.offset;
    o.PrintLeft = {"", "", ""};
    o.PrintLeftTitle = {"", "", ""};
    o.PrintRight = {"", "", ""};
    o.PrintRightTitle = {"", "", ""};
    const auto words = printSheet(project, "title_at_foot_" + name);
    ASSERT_EQ(sheet->FenceLog->yMin, 50);
    const auto titles = qv::test::wordsNamed(words, "BH-2021-A");
    ASSERT_EQ(titles.size(), 1u);
    const Word& w = titles[0];
    const double tick = 0.04, halfLine = 0.0075 / 2;
    EXPECT_LT(w.yMax, plotBottom() - halfLine) << describe(w) << " across the plot's foot line";
    if (w.yMax <= plotBottom() - tick - halfLine) continue;
    for (int d = 0; d <= 300; d += c.step) {
      const double x = plotLeft() + (d - static_cast<double>(sheet->FenceLog->xMin)) * sheet->FenceLog->xScale;
      EXPECT_FALSE(w.xMin < x + halfLine && x - halfLine < w.xMax) << describe(w) << " across the tick at " << d;
    }
  }
}

// A boring whose title would stand over the strip and title of the boring 10 ft before it is
// lifted above them, up to just under the plot's top line, where a tick of the distance axis
// runs down from the line every 10 ft: the lifted title keeps off the ticks as off the line.
TEST_F(FencePlotEdges, ALiftedTitleKeepsOffTheTopTicks) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  for (const char* ground : {"105.4", "105.6", "105.8", "106", "106.2"}) {
    SCOPED_TRACE(std::string("first ground at ") + ground);
    clsFileData project;
    project.Logs.clear();
    project.Logs.push_back(qv::test::makeBoring("BH-2021-A", "50", "0", ground, {{"0", "6", "CL"}}));
    project.Logs.push_back(qv::test::makeBoring("BH-2021-B", "55", "0", "100", {{"0", "6", "CL"}}));
    clsFenceOptions& o = project.FenceOptions;
    qv::test::plainSection(o);
    o.HorizontalStep = "10";
    o.HorizontalFirstLabel = "0";
    o.LogTitleOffset = "0.12 in";
    o.PrintLeft = {"", "", ""};
    o.PrintLeftTitle = {"", "", ""};
    o.PrintRight = {"", "", ""};
    o.PrintRightTitle = {"", "", ""};
    const auto words = printSheet(project, std::string("lifted_title_") + ground);
    const double tick = 0.04, halfLine = 0.0075 / 2;
    for (const char* label : {"BH-2021-A", "BH-2021-B"}) {
      const auto titles = qv::test::wordsNamed(words, label);
      ASSERT_EQ(titles.size(), 1u) << label;
      const Word& w = titles[0];
      if (w.yMax <= plotTop() - halfLine || w.yMin >= plotTop() + tick + halfLine) continue;
      for (int d = 0; d <= 260; d += 10) {
        const double x = plotLeft() + d * sheet->FenceLog->xScale;
        EXPECT_FALSE(w.xMin < x + halfLine && x - halfLine < w.xMax) << describe(w) << " across the tick at " << d;
      }
    }
  }
}

// A boring by either end of the plot whose ground lies at the plot's top, its long title standing
// above the plot centred on its strip, where it would run out past the plot's side across the
// frame of the site plan beside that end: it moves in along the top, its letters clear of the
// plan's line, still above the plot, and is printed.
TEST_F(FencePlotEdges, ATitleAboveThePlotKeepsOffThePlanBesideIt) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  const struct {
    const char* name;
    const char* east;
    const char* planLeft;
    const char* planRight;
  } cases[] = {{"at the far end", "255", "8.08 in", "10.4 in"}, {"at the start", "5", "0.6 in", "1.4 in"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clsFileData project;
    project.Logs.clear();
    project.Logs.push_back(
        qv::test::makeBoring("B-1A (offset boring)", c.east, "0", "110", {{"0", "6", "CL"}, {"6", "20", "SP"}}));
    project.Logs[0]->OnPlan = "false";  // the plan's frame only, none of its labels
    clsFenceOptions& o = project.FenceOptions;
    qv::test::plainSection(o);  // 260 ft across the plot at 40 ft an inch, its top at 110 ft
    o.EW = {"0", "300"};
    o.PrintLeft = {"", "", ""};
    o.PrintLeftTitle = {"", "", ""};
    o.PrintRight = {"", "", ""};
    o.PrintRightTitle = {"", "", ""};
    o.PrintSitePlan = "true";
    o.PlanX1 = c.planLeft;
    o.PlanX2 = c.planRight;
    o.PlanY1 = "1.05 in";
    o.PlanY2 = "2.5 in";
    const auto words = printSheet(project, std::string("title_by_plan_") + c.name);
    for (const std::string& note : sheet->printNotes) EXPECT_EQ(note.find("The title of"), std::string::npos) << note;
    const double halfLine = 0.0075 / 2;
    for (const char* piece : {"B-1A", "(offset", "boring)"}) {
      const auto found = qv::test::wordsNamed(words, piece);
      ASSERT_EQ(found.size(), 1u) << piece;
      const Word& w = found[0];
      EXPECT_LT(w.yMax, plotTop()) << describe(w) << " stands in the plot";
      EXPECT_TRUE(w.xMax < in(c.planLeft) - halfLine || w.xMin > in(c.planRight) + halfLine)
          << describe(w) << " across the plan's frame";
    }
  }
}

// A boring by either end of the plot whose ground lies a little under the plot's top, so that its
// long title, centred on its strip, stands just above the plot's top line, where it would run out
// past the plot's side over the top elevation label, which stands on that line half above it: the
// title keeps off the label, still above the plot, and both are printed.
TEST_F(FencePlotEdges, ATitleAboveThePlotKeepsOffTheElevationLabels) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  const struct {
    const char* name;
    const char* east;
  } cases[] = {{"at the far end", "258"}, {"at the start", "2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clsFileData project;
    project.Logs.clear();
    project.Logs.push_back(
        qv::test::makeBoring("B-1A (offset boring)", c.east, "0", "107", {{"0", "6", "CL"}, {"6", "20", "SP"}}));
    clsFenceOptions& o = project.FenceOptions;
    qv::test::plainSection(o);  // 260 ft across the plot at 40 ft an inch, its top at 110 ft
    o.EW = {"0", "300"};
    o.PrintLeft = {"", "", ""};
    o.PrintLeftTitle = {"", "", ""};
    o.PrintRight = {"", "", ""};
    o.PrintRightTitle = {"", "", ""};
    const auto words = printSheet(project, std::string("title_by_labels_") + c.name);
    for (const std::string& note : sheet->printNotes) EXPECT_EQ(note.find("The title of"), std::string::npos) << note;
    std::vector<Word> labels;
    for (const Word& w : qv::test::wordsNamed(words, "110"))
      if (w.xMax < plotLeft() || w.xMin > plotRight()) labels.push_back(w);
    ASSERT_EQ(labels.size(), 2u) << "the top label on either side";
    for (const char* piece : {"B-1A", "(offset", "boring)"}) {
      const auto found = qv::test::wordsNamed(words, piece);
      ASSERT_EQ(found.size(), 1u) << piece;
      const Word& w = found[0];
      EXPECT_LT(w.yMax, plotTop()) << describe(w) << " stands in the plot";
      for (const Word& l : labels)
        EXPECT_FALSE(w.xMin < l.xMax && l.xMin < w.xMax && w.yMin < l.yMax && l.yMin < w.yMax)
            << describe(w) << " over " << describe(l);
    }
  }
}

// A well whose casing sticks up above the ground, drawn in a column beside its strip up to the
// casing's top, where the boring's long title, centred over the strip, reaches over that column:
// whichever the stick-up and whichever side the well's column stands on, the title keeps off the
// casing, and nothing is drawn under its letters.
TEST_F(FencePlotEdges, ATitleKeepsOffItsOwnWellsStickUp) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  const char* label = "MW-20 (nested well, deep)";
  for (const bool right : {true, false})
    for (const char* stickUp : {"1", "2", "3", "4", "6"}) {
      const std::string name = std::string(right ? "right" : "left") + "_" + stickUp;
      SCOPED_TRACE(std::string("well on the ") + (right ? "right" : "left") + ", sticking up " + stickUp + " ft");
      clsFileData project;
      project.Logs.clear();
      project.Logs.push_back(qv::test::makeBoring(label, "100", "0", "100", {{"0", "6", "CL"}, {"6", "20", "SP"}}));
      qv::test::addTwoPipeWell(*project.Logs[0]);
      for (const auto& pipe : project.Logs[0]->Well.Pipes) pipe->StickupHeight = stickUp;
      clsFenceOptions& o = project.FenceOptions;
      qv::test::plainSection(o);
      o.PrintLeft = {right ? "" : "Well", "", ""};
      o.PrintLeftTitle = {right ? "" : "Well", "", ""};
      o.PrintRight = {right ? "Well" : "", "", ""};
      o.PrintRightTitle = {right ? "Well" : "", "", ""};
      const auto words = printSheet(project, "title_over_stick_up_" + name);
      for (const std::string& note : sheet->printNotes) EXPECT_EQ(note.find("The title of"), std::string::npos) << note;
      const double pixel = 1.0 / 300;
      for (const char* piece : {"MW-20", "(nested", "well,", "deep)"}) {
        const auto found = qv::test::wordsNamed(words, piece);
        ASSERT_EQ(found.size(), 1u) << piece;
        const Word& w = found[0];
        EXPECT_EQ(inkWithoutText(w.xMin + pixel, w.yMin + pixel, w.xMax - pixel, w.yMax - pixel), 0)
            << "drawing under " << describe(w);
      }
    }
}

// Two borings 8.6 ft apart by the plot's far end, each with its well and sample IDs headed on its
// right, elevation ticks every foot and distance ticks every 5 ft: the later boring's "Sample",
// wider than its column, is lifted over the side's ticks and then above the plot's top line, while
// its "Well", which would stand over the earlier boring's "Sample", is lifted to where the first
// stands. It keeps off it: each heading reads as its own word, and no two words stand over each
// other.
TEST_F(FencePlotEdges, ALiftedHeadingKeepsOffTheHeadingsOfItsStripSetAfterIt) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  for (const char* ground : {"105.1", "105.2", "105.3", "105.4", "105.5"}) {
    SCOPED_TRACE(std::string("ground at ") + ground);
    clsFileData project;
    project.Logs.clear();
    project.Logs.push_back(qv::test::makeBoring("B-19", "250.2", "0", ground, {{"0", "6", "CL"}}));
    project.Logs.push_back(qv::test::makeBoring("B-37", "258.8", "0", ground, {{"0", "6", "CL"}}));
    clsFenceOptions& o = project.FenceOptions;
    qv::test::plainSection(o);
    o.EW = {"0", "300"};
    o.VerticalStep = "1";
    o.HorizontalStep = "5";
    o.LogWidth = "0.16 in";
    o.DataWidth = "0.15 in";
    o.DataFontSize = "4 pt";
    o.DataTitleOffset = "0.12 in";
    o.PrintLeft = {"", "", ""};
    o.PrintLeftTitle = {"", "", ""};
    o.PrintRight = {"Well", "Sample ID", ""};
    o.PrintRightTitle = {"Well", "Sample", ""};
    const auto words = printSheet(project, std::string("lifted_heading_") + ground);
    // Each "Well" is printed, or named as left out.
    std::size_t named = 0;
    for (const std::string& note : sheet->printNotes) named += note.find("\"Well\" of boring \"B-") != std::string::npos;
    EXPECT_EQ(qv::test::wordsNamed(words, "Well").size() + named, 2u);
    std::vector<Word> inPlot;
    for (const Word& w : words) {
      if (w.text.rfind("Well", 0) == 0 || w.text.rfind("Sam", 0) == 0)
        EXPECT_TRUE(w.text == "Well" || w.text == "Sample" || w.text == "Sam") << describe(w) << " runs into a heading";
      if (w.xMin > plotLeft() && w.xMax < plotRight() && w.yMax < plotBottom()) inPlot.push_back(w);
    }
    for (std::size_t i = 0; i < inPlot.size(); ++i)
      for (std::size_t j = i + 1; j < inPlot.size(); ++j) {
        const Word& a = inPlot[i];
        const Word& b = inPlot[j];
        EXPECT_FALSE(a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax)
            << describe(a) << " over " << describe(b);
      }
  }
}

// A boring 1 ft along the section, by the plot's start, whose heading "Penetrometer", wider than
// its narrow column, spills left over the elevation ticks in from the plot's side (every 5 ft),
// and would stand over the same heading of the boring 8 ft on, set before it: lifted above that
// one, it keeps off the ticks as it rises, so that no tick runs through its letters, whatever the
// ground. There is room between the ticks: both headings are printed.
TEST_F(FencePlotEdges, AHeadingLiftedByThePlotsSideKeepsOffTheElevationTicks) {
  if (!qv::test::pdfToolsAvailable() || !qv::test::toolAvailable("gs")) GTEST_SKIP() << "poppler and gs are needed";
  for (const char* ground : {"97.5", "98", "98.5", "99", "99.5", "100", "100.5", "101", "101.5", "102"}) {
    SCOPED_TRACE(std::string("ground at ") + ground);
    clsFileData project;
    project.Logs.clear();
    project.Logs.push_back(qv::test::makeBoring("B-2", "9", "0", ground, {{"0", "6", "CL"}}));
    project.Logs.push_back(qv::test::makeBoring("B-1", "1", "0", ground, {{"0", "6", "CL"}}));
    clsFenceOptions& o = project.FenceOptions;
    qv::test::plainSection(o);
    o.VerticalStep = "5";
    o.LogWidth = "0.08 in";
    o.DataWidth = "0.05 in";
    o.DataFontSize = "4 pt";
    o.PrintLeft = {"", "", ""};
    o.PrintLeftTitle = {"", "", ""};
    o.PrintRight = {"Sample ID", "", ""};
    o.PrintRightTitle = {"Penetrometer", "", ""};
    const auto words = printSheet(project, std::string("heading_by_side_ticks_") + ground);
    const auto headings = qv::test::wordsNamed(words, "Penetrometer");
    EXPECT_EQ(headings.size(), 2u);
    const double pixel = 1.0 / 300;
    for (const Word& w : headings)
      EXPECT_EQ(inkWithoutText(w.xMin + pixel, w.yMin + pixel, w.xMax - pixel, w.yMax - pixel), 0)
          << "a line through " << describe(w);
  }
}

// Axis labels on steps finer than the labels are tall or wide at the axis's size (elevation
// labels every foot, 0.05 in apart, and distance labels every 5 ft, 0.125 in apart, "100" and up
// wider than that) are set smaller, never below 4 points, and where even then one would stand on
// the last one printed it is left out and named: every label is printed at its own tick, apart
// from its neighbours, or named.
TEST_F(FencePlotEdges, AxisLabelsOnFineStepsKeepOffEachOther) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  const struct {
    const char* vertical;
    const char* horizontal;
  } cases[] = {{"1", "5"}, {"2", "5"}, {"10", "10"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("elevation every ") + c.vertical + " ft, distance every " + c.horizontal + " ft");
    clsFileData project;
    project.Logs.clear();
    project.Logs.push_back(qv::test::makeBoring("B-1", "100", "0", "100", {{"0", "6", "CL"}, {"6", "20", "SP"}}));
    clsFenceOptions& o = project.FenceOptions;
    qv::test::plainSection(o);
    o.VerticalStep = c.vertical;
    o.HorizontalStep = c.horizontal;
    o.HorizontalFirstLabel = "0";
    const auto words = printSheet(project, std::string("fine_axis_") + c.vertical + "_" + c.horizontal);
    const std::string notes = qv::join(sheet->printNotes, "\n");
    const clsFenceLog& section = *sheet->FenceLog;
    const int vStep = std::stoi(c.vertical), hStep = std::stoi(c.horizontal);
    struct Side {
      const char* name;
      std::vector<Word> labels;
    };
    Side left{"left of", {}}, right{"right of", {}}, under{"under", {}};
    for (const Word& w : words) {
      const bool number = !w.text.empty() && w.text.find_first_not_of("-0123456789") == std::string::npos;
      if (w.yMid() > plotTop() - 0.1 && w.yMid() < plotBottom() + 0.1 && w.xMax < plotLeft() && w.xMin > plotLeft() - 0.5)
        left.labels.push_back(w);
      else if (w.yMid() > plotTop() - 0.1 && w.yMid() < plotBottom() + 0.1 && w.xMin > plotRight() &&
               w.xMax < plotRight() + 0.5)
        right.labels.push_back(w);
      else if (w.yMin > plotBottom() && w.yMax < plotBottom() + 0.2 && number)
        under.labels.push_back(w);
    }
    for (Side* side : {&left, &right, &under}) {
      const bool elevation = side != &under;
      std::vector<int> seen;
      for (const Word& w : side->labels) {
        ASSERT_TRUE(!w.text.empty() && w.text.find_first_not_of("-0123456789") == std::string::npos)
            << describe(w) << " " << side->name << " the plot";
        const double number = qv::parseNumber(w.text);
        const double lowest = elevation ? 50 : static_cast<double>(section.xMin);
        const double highest = elevation ? 110 : static_cast<double>(section.xMax);
        ASSERT_TRUE(number >= lowest && number <= highest) << describe(w) << ": labels run together";
        const int value = static_cast<int>(number);
        EXPECT_EQ(value % (elevation ? vStep : hStep), 0) << describe(w) << ": labels run together";
        // At its own tick: nearer it than any other.
        if (elevation) {
          const double y = plotTop() + (110 - value) * section.yScale;
          EXPECT_LT(std::abs(w.yMid() - y), vStep * section.yScale / 2) << describe(w);
        } else {
          const double x = plotLeft() + (value - static_cast<double>(section.xMin)) * section.xScale;
          EXPECT_LT(std::abs(w.xMid() - x), hStep * section.xScale / 2) << describe(w);
        }
        seen.push_back(value);
      }
      for (std::size_t i = 0; i < side->labels.size(); ++i)
        for (std::size_t j = i + 1; j < side->labels.size(); ++j) {
          const Word& a = side->labels[i];
          const Word& b = side->labels[j];
          EXPECT_FALSE(a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax)
              << describe(a) << " over " << describe(b);
        }
      // Every label printed or named.
      const std::string kind = elevation ? "The elevation label " : "The distance label ";
      const int first = elevation ? 110 : static_cast<int>(section.xMin), last = elevation ? 50 : static_cast<int>(section.xMax);
      const int step = elevation ? -vStep : hStep;
      for (int v = first; elevation ? v >= last : v <= last; v += step) {
        if (!elevation && v % hStep != 0) continue;
        const std::string named = kind + std::to_string(v) + " " + side->name + " the fence plot is left out";
        const bool printed = std::find(seen.begin(), seen.end(), v) != seen.end();
        EXPECT_TRUE(printed != (notes.find(named) != std::string::npos))
            << v << " " << side->name << " the plot: " << (printed ? "printed and named" : "neither printed nor named");
      }
    }
  }
}
