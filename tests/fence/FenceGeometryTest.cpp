// The arithmetic of the fence sheet and its section: depth conversion, axis ranges, the place of
// a boring along the section, papers and their factors, the well's pipes across a data column
// and the material key's layout. The worked examples are the table rows.
#include <gtest/gtest.h>

#include <cmath>

#include "fence/FenceFixture.h"
#include "fence/clsFenceLog.h"
#include "fence/clsFencePage.h"
#include "model/LogData.h"
#include "model/WellDefinition.h"
#include "model/clsFenceOptions.h"
#include "print/WellLayout.h"

namespace {

// Runs tables of worked values through the section, the sheet and the well layout and compares
// plain numbers, without printing anything. Where a section is needed it is built from options and
// an empty list of borings, because its ranges and end points are ready once the constructor
// returns. Only the paper test builds a sheet, and so needs the fixture's temporary folder and
// settings; the sheet's other helpers are static and are called without one.
std::shared_ptr<LogData> logIn(const char* units) {
  auto log = std::make_shared<LogData>();
  log->UnitsIn = units;
  return log;
}

}  // namespace

using qv::test::FenceFixture;

TEST(FenceLogGeometry, ConvertDepthBetweenUnitSystems) {
  struct Case {
    const char* logUnits;
    const char* fenceUnits;
    const char* value;
    bool shortUnit;
    double expected;
  };
  // One factor, 3.2808399 ft to the metre, serves both directions, so 10 ft give 3.04799999536704
  // m and not 3.048; the tolerance of 1e-12 tells the two apart. Short units are inches or
  // centimetres by the log's own system: 12 in are first 1 ft, then 0.3048 m. Empty text counts as
  // 0, "7.5 ft" as its leading number, and the case of the unit name does not matter.
  const Case cases[] = {
      {"english", "english", "12.5", false, 12.5},
      {"english", "english", "6", true, 0.5},
      {"metric", "english", "10", false, 32.808399},
      {"metric", "english", "10", true, 0.32808399},
      {"english", "metric", "10", false, 3.04799999536704},
      {"english", "metric", "12", true, 0.304799999536704},
      {"metric", "metric", "2.5", false, 2.5},
      {"metric", "metric", "50", true, 0.5},
      {"metric", "english", "", false, 0},
      {"english", "english", "7.5 ft", false, 7.5},
      {"English", "english", "10", false, 10},
  };
  for (const Case& c : cases) {
    clsFenceOptions options;
    options.FenceUnits = c.fenceUnits;
    clsFenceLog section({}, options);
    EXPECT_NEAR(section.ConvertDepth(*logIn(c.logUnits), c.value, c.shortUnit), c.expected, 1e-12)
        << c.logUnits << " on " << c.fenceUnits << ": " << c.value << (c.shortUnit ? " short" : "");
  }
}

TEST(FenceLogGeometry, AxisRangesFromTheSettings) {
  struct Case {
    const char* units;
    const char* hMin;
    const char* hStep;
    const char* vMax;
    const char* vScale;
    const char* vStep;
    std::int64_t xMin, xMax, xStep, yMax, yMin, yStep;
    const char* outputUnits;
  };
  // No row sets a horizontal scale, so all share a width of 260 and only the start moves: 12.7 is
  // cut to 12, which ends the axis at 272. Downwards the plot is 3 in high: at 480 that is 120 ft,
  // at 100 it is 7.62 m, cut to -7. An empty, zero or negative step becomes the whole range, and
  // empty units count as metric.
  const Case cases[] = {
      {"english", "0", "20", "0", "480", "20", 0, 260, 20, 0, -120, 20, "feet"},
      {"metric", "0", "20", "0", "100", "20", 0, 260, 20, 0, -7, 20, "meters"},
      {"ENGLISH", "12.7", "20", "100", "480", "20", 12, 272, 20, 100, -20, 20, "feet"},
      {"english", "0", "", "0", "480", "-5", 0, 260, 260, 0, -120, 120, "feet"},
      {"", "0", "0", "0", "480", "20", 0, 260, 260, 0, -36, 20, "meters"},
  };
  for (const Case& c : cases) {
    clsFenceOptions o;
    o.FenceUnits = c.units;
    o.HorizontalMin = c.hMin;
    o.HorizontalStep = c.hStep;
    o.VerticalMax = c.vMax;
    o.VerticalScale = c.vScale;
    o.VerticalStep = c.vStep;
    clsFenceLog s({}, o);
    EXPECT_EQ(s.OutputUnits, c.outputUnits) << c.units;
    EXPECT_EQ(s.OutputShortInLong, s.OutputUnits == "feet" ? 12 : 100);
    EXPECT_EQ(s.xMin, c.xMin) << c.hMin;
    EXPECT_EQ(s.xMax, c.xMax) << c.hMin;
    EXPECT_EQ(s.xStep, c.xStep) << c.hStep;
    EXPECT_EQ(s.yMax, c.yMax) << c.vMax;
    EXPECT_EQ(s.yMin, c.yMin) << c.vScale;
    EXPECT_EQ(s.yStep, c.yStep) << c.vStep;
  }
}

TEST(FenceLogGeometry, SectionEndPointsAndSetSection) {
  clsFenceOptions o;
  o.EW = {"10", "110"};
  // The empty first coordinate is read as 0.
  o.NS = {"", "50"};
  clsFenceLog s({}, o);
  EXPECT_EQ(s.SectionX1, 10);
  EXPECT_EQ(s.SectionY1, 0);
  EXPECT_EQ(s.SectionX2, 110);
  EXPECT_EQ(s.SectionY2, 50);
  // Overrides the end points that the constructor took from the options.
  s.SetSection(1, 2, 3, 4);
  EXPECT_EQ(s.SectionX1, 1);
  EXPECT_EQ(s.SectionY1, 2);
  EXPECT_EQ(s.SectionX2, 3);
  EXPECT_EQ(s.SectionY2, 4);
  clsFenceOptions defaults;
  clsFenceLog byDefault({}, defaults);
  EXPECT_EQ(byDefault.SectionX2, 100);
  EXPECT_EQ(byDefault.SectionY2, 100);
}

TEST(FenceLogGeometry, SignedDistanceAlongTheSection) {
  struct Case {
    double x1, y1, x2, y2, e, n, d;
  };
  // The expected value is the boring's offset from the first end point projected on the section's
  // direction. For (50, 50) on the diagonal that is (50 * 100 + 50 * 100) / 141.42 = 70.71, the
  // root of 5000. The last row has a section of length 0, where dividing by the length would give
  // no number; the answer has to be 0.
  const Case cases[] = {
      {0, 0, 100, 0, 30, 40, 30},      // its distance from the line does not matter
      {0, 0, 0, 100, 25, 60, 60},      // a line running north-south
      {0, 0, 100, 0, -20, 5, -20},     // behind the first end point: negative, not mirrored
      {0, 0, 100, 100, 50, 50, std::sqrt(5000.0)},
      {10, 0, 110, 50, 10, 0, 0},      // exactly on the first end point
      {5, 5, 5, 5, 9, 9, 0},           // no section at all
  };
  for (const Case& c : cases) {
    clsFenceOptions o;
    clsFenceLog s({}, o);
    s.SetSection(c.x1, c.y1, c.x2, c.y2);
    EXPECT_NEAR(s.distanceAlong(c.e, c.n), c.d, 1e-9) << c.e << "," << c.n;
  }
}

TEST(FenceLogGeometry, AxesDrawOnlyASensibleNumberOfTicks) {
  // The last argument is the direction, true for an axis that counts up and false for one that
  // counts down; the step is positive in both. Here 260 / 20 gives 13 steps.
  EXPECT_TRUE(clsFenceLog::axisUsable(0, 260, 20, true));
  EXPECT_TRUE(clsFenceLog::axisUsable(300, 260, 20, true));  // no tick, nothing to refuse
  // A step of 0 would never reach the end of the axis, and a negative one would move away from it.
  EXPECT_FALSE(clsFenceLog::axisUsable(0, 260, 0, true));
  EXPECT_FALSE(clsFenceLog::axisUsable(0, 260, -5, true));
  EXPECT_FALSE(clsFenceLog::axisUsable(0, 1000000, 1, true));
  EXPECT_TRUE(clsFenceLog::axisUsable(0, -80, 20, false));
  EXPECT_FALSE(clsFenceLog::axisUsable(0, -5000, 1, false));
}

TEST_F(FenceFixture, PaperCodesAndScaleFactors) {
  struct Name {
    const char* name;
    int code;
  };
  // Case is ignored. A name that is not known, or an empty one, falls back to 8, the code of
  // upright Letter.
  for (const Name& n : {Name{"LetterR", 9}, Name{"LETTERR", 9}, Name{"letter", 8}, Name{"Ledger", 10},
                        Name{"tabloidr", 11}, Name{"legalr", 13}, Name{"A4", 0}, Name{"a5r", 3}, Name{"", 8},
                        Name{"b5", 8}, Name{"A3", 8}})
    EXPECT_EQ(clsFencePage::ConvertToPDFPaperSize(n.name), n.code) << n.name;

  struct Papers {
    const char *design, *output;
    double xs, ys;
  };
  // Each factor is output size over design size: LetterR is 11 by 8.5 in and TabloidR 17 by 11,
  // hence 17 / 11 across and 11 / 8.5 down. In the last row both names fall back to Letter, so the
  // factors are 1 and the output page is 8.5 by 11.
  for (const Papers& p : {Papers{"LetterR", "TabloidR", 17.0 / 11, 11 / 8.5}, Papers{"Letter", "LetterR", 11 / 8.5, 8.5 / 11},
                          Papers{"letterr", "LetterR", 1, 1}, Papers{"A3", "", 1, 1}}) {
    clsFileData project;
    clsFencePage sheet(&project, pugi::xml_node());
    sheet.FenceOptions.PaperSizeDesign = p.design;
    sheet.FenceOptions.PaperSizeOutput = p.output;
    EXPECT_NEAR(sheet.xScaleOfPapers(), p.xs, 1e-6) << p.design << " -> " << p.output;
    EXPECT_NEAR(sheet.yScaleOfPapers(), p.ys, 1e-6) << p.design << " -> " << p.output;
    if (std::string(p.output).empty()) {
      EXPECT_NEAR(sheet.PageWidthOutput, 8.5, 1e-6);
      EXPECT_NEAR(sheet.PageHeightOutput, 11, 1e-6);
    }
  }
}

TEST(FenceSheetGeometry, ArrayToDouble) {
  EXPECT_TRUE(clsFencePage::ArrayToDouble(nullptr).empty());
  // Text that is not a number becomes 0 instead of being dropped, so later values keep their
  // index.
  const std::vector<std::string> texts = {"1.5", "abc", "-2"};
  EXPECT_EQ(clsFencePage::ArrayToDouble(&texts), (std::vector<double>{1.5, 0, -2}));
}

TEST(FenceWellGeometry, PipesAcrossADataColumn) {
  struct Case {
    std::vector<const char*> enabled;
    bool firstDoubleCased;
    double width;
    std::vector<std::pair<double, double>> expected;  // from the column's left edge
  };
  // Pipes are 0.1 wide with half a pipe between them, as long as they fit: two need 0.25. In 0.225
  // they shrink instead: each gets a cell of 0.1125, fills two thirds of it, 0.075, and leaves
  // 0.01875 on either side. Pipes that are not enabled take no room. When the first is double
  // cased, the second becomes its outer casing, twice as wide about the same centre, 0.1125.
  const Case cases[] = {
      {{"1"}, false, 0.225, {{0.0625, 0.1625}}},
      {{"1", "1"}, false, 0.225, {{0.01875, 0.09375}, {0.13125, 0.20625}}},
      {{"1", "1", "1", "1", "1"},
       false,
       0.225,
       {{0.0075, 0.0375}, {0.0525, 0.0825}, {0.0975, 0.1275}, {0.1425, 0.1725}, {0.1875, 0.2175}}},
      {{"1", "1"}, false, 0.25, {{0, 0.1}, {0.15, 0.25}}},
      {{"1", "0", "1"}, false, 0.225, {{0.01875, 0.09375}, {0, 0}, {0.13125, 0.20625}}},
      {{"0", "1"}, false, 0.225, {{0, 0}, {0.0625, 0.1625}}},
      {{"1", "1"}, true, 0.225, {{0.075, 0.15}, {0.0375, 0.1875}}},
      {{"0", "0"}, false, 0.225, {{0, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    WellDefinition well;
    for (std::size_t i = 0; i < c.enabled.size(); ++i) {
      auto pipe = std::make_shared<Pipe>();
      pipe->Enabled = c.enabled[i];
      pipe->DoubleCased = i == 0 && c.firstDoubleCased ? "1" : "0";
      well.Pipes.push_back(pipe);
    }
    // An edge other than 0 makes sure the layout counts from the column it is given.
    const double left = 3.0;
    const qv::WellPipeLayout layout = qv::layoutWellPipes(well.Pipes, left, c.width, 0.1);
    ASSERT_EQ(layout.left.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      // The layout keeps an entry for each pipe, enabled or not, so indexes match the well's list;
      // an unplaced pipe is compared as 0, 0.
      const bool placed = layout.isPlaced(i);
      EXPECT_NEAR(placed ? layout.left[i] - left : 0, c.expected[i].first, 1e-9) << "pipe " << i;
      EXPECT_NEAR(placed ? layout.right[i] - left : 0, c.expected[i].second, 1e-9) << "pipe " << i;
    }
  }
}

TEST(FenceSheetGeometry, MaterialKeyLadder) {
  struct Case {
    std::size_t n;
    double height, textHeight;
    const char* font;
    double swatchWidth, swatchHeight;
    int columns;
    std::int64_t rows;
  };
  // Rows are the entries over the columns, rounded up: 13 in 3 columns need 5. More entries bring
  // a smaller font, smaller swatches and more columns. The swatch height is also limited by the
  // room left after 0.05 per row and twice the text height: 9 entries in 0.8 get (0.8 - 0.2374 -
  // 0.25) / 5 = 0.0625 instead of 0.3. Without a text height the room is shared by one more than
  // the rows, 9 instead of 8.
  const Case cases[] = {
      {4, 3, 0.1187, "8", 0.3, 0.3, 2, 2},
      {9, 3, 0.1187, "8", 0.3, 0.3, 2, 5},
      {10, 3, 0.1187, "8", 0.25, 0.25, 2, 5},
      {13, 3, 0.1187, "7", 0.175, 0.175, 3, 5},
      {31, 3, 0.1187, "5", 0.1, 0.1, 4, 8},
      {30, 1, 0.0, "6", 0.125, (1 - 0.4) / 9, 4, 8},
      {30, 1, 0.2, "6", 0.125, (1 - 0.4 - 0.4) / 8, 4, 8},
      {0, 3, 0.1187, "8", 0.3, 0.3, 2, 0},
      {9, 0.8, 0.1187, "8", 0.3, (0.8 - 2 * 0.1187 - 0.25) / 5, 2, 5},
  };
  for (const Case& c : cases) {
    const auto layout = clsFencePage::layoutMaterialKey(c.n, c.height, c.textHeight);
    EXPECT_EQ(layout.fontSize, c.font) << c.n;
    EXPECT_DOUBLE_EQ(layout.swatchWidth, c.swatchWidth) << c.n;
    EXPECT_NEAR(layout.swatchHeight, c.swatchHeight, 1e-12) << c.n << " in " << c.height;
    EXPECT_EQ(layout.columns, c.columns) << c.n;
    EXPECT_EQ(layout.rows, c.rows) << c.n;
  }
}
