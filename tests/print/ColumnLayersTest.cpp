// The soil layers of a log in its columns: which layers a page shows and where, the material
// symbols with their gaps, the descriptions with their boundary lines and closing lines, the
// boundary depths beside the scale, the material types and the consistencies.
#include <algorithm>
#include <array>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ColumnPageFixture.h"
#include "base/TextUtil.h"
#include "print/JobNotes.h"

namespace qv::test {
namespace {

using ColumnLayers = ColumnPage;

auto inked = [](const Rgb& p) { return !p.isWhite(); };
auto dark = [](const Rgb& p) { return p.isDark(); };

// The share of a horizontal band's pixels that are dark: near 1 for a solid line, about half
// for a dashed one, 0 where no line runs.
double lineShare(const PageRaster& page, double x1, double x2, double y, int dpi) {
  const double half = 1.5 / dpi;
  int columns = static_cast<int>((x2 - x1) * dpi);
  int hits = 0;
  for (int k = 0; k < columns; ++k) {
    const double x = x1 + (k + 0.5) / dpi;
    if (page.count(x, y - half, x + 1.0 / dpi, y + half + 1.0 / dpi, dark) > 0) ++hits;
  }
  return columns > 0 ? static_cast<double>(hits) / columns : 0;
}

TEST_F(ColumnLayers, WhichLayersAPageShows) {
  struct Case {
    const char* name;
    std::vector<std::vector<std::string>> layers;  // top, bottom, material
    std::vector<std::string> listed;               // materials the page records
    double filledTo;                               // depth down to which the column is filled
  };
  const std::vector<Case> cases = {
      {"the only layer starts at 0", {{"0", "10", "SP"}}, {"SP"}, 10},
      {"a last layer without a top ends the log", {{"0", "5", "SP"}, {"5", "12", "CL"}, {"", "", "GW"}}, {"SP", "CL"}, 12},
      {"a layer without a bottom ends at the next top", {{"0", "", "SP"}, {"8", "14", "CL"}}, {"SP", "CL"}, 14},
      {"a layer without a top between others is passed over",
       {{"0", "6", "SP"}, {"", "9", "GW"}, {"6", "9", "CL"}},
       {"SP", "CL"},
       9},
  };
  for (const Case& c : cases) {
    log_.Layers.clear();
    materials_.clear();
    for (const auto& l : c.layers) addLayer(l[0], l[1], "Known (---)", l[2]);
    Column symbol = column(ztColumnType::MaterialGraphicSymbol, 1, 1);
    print(symbol, 0, 20);
    EXPECT_EQ(materials_, c.listed) << c.name;
    nextPage();
  }
  finish();
  for (std::size_t p = 0; p < cases.size(); ++p) {
    PageRaster page = render(static_cast<int>(p + 1));
    ASSERT_TRUE(page.ok()) << page.error();
    const double yEnd = yOf(cases[p].filledTo, 0, 20);
    EXPECT_GT(page.count(1.55, kTop + 0.05, 2.45, yEnd - 0.05, inked), 0) << cases[p].name;
    EXPECT_EQ(page.count(1.55, yEnd + 0.05, 2.45, kBottom - 0.02, inked), 0) << cases[p].name;
  }
}

TEST_F(ColumnLayers, SymbolGapsTakeTheMaterialAboveButNeverReachAboveTheColumn) {
  // A gap from 5 to 15, the layer above ending on the page before.
  addLayer("0", "5", "Known (---)", "SP");
  addLayer("15", "25", "Known (---)", "CL");
  Column symbol = column(ztColumnType::MaterialGraphicSymbol, 1, 1);
  symbol.EnglishTitle = "";
  print(symbol, 10, 30);
  nextPage();
  // A lens does not lend its material; the known layer above it does.
  log_.Layers.clear();
  materials_.clear();
  addLayer("0", "4", "Known (---)", "SP");
  addLayer("4", "6", "Thin Layer (Bracketed)", "CL");
  addLayer("6", "12", "Known (---)", "");
  addLayer("12", "16", "No Boundary", "");
  print(symbol, 0, 20);
  EXPECT_EQ(materials_, (std::vector<std::string>{"SP", "CL"}));
  finish();

  PageRaster first = render(1);
  ASSERT_TRUE(first.ok()) << first.error();
  EXPECT_EQ(first.count(1.55, 0.5, 2.45, kTop - 0.02, inked), 0) << "nothing above the column";
  EXPECT_GT(first.count(1.55, kTop + 0.05, 2.45, yOf(15, 10, 30) - 0.05, inked), 0) << "the gap is filled";
  EXPECT_EQ(first.count(1.55, yOf(25, 10, 30) + 0.05, 2.45, kBottom - 0.02, inked), 0);

  PageRaster second = render(2);
  ASSERT_TRUE(second.ok()) << second.error();
  EXPECT_GT(second.count(1.55, yOf(6, 0, 20) + 0.05, 2.45, yOf(12, 0, 20) - 0.05, inked), 0) << "inherits sand";
  EXPECT_GT(second.count(1.55, yOf(12, 0, 20) + 0.05, 2.45, yOf(16, 0, 20) - 0.05, inked), 0)
      << "a layer below one without its own material inherits past it";
}

TEST_F(ColumnLayers, AGapAcrossAPageBreakIsFilledOnEverySheetItReaches) {
  // Sand, then a silt seam whose bottom, 22, is the only one the log stores; the next layer
  // begins at, or below, the foot of the first sheet (0 to 25). The gap takes the sand.
  struct Case {
    const char* name;
    const char* nextTop;
    std::vector<std::pair<double, double>> sheets;  // the depth ranges printed
  };
  const Case cases[] = {
      {"the next layer begins on the next sheet", "26.5", {{0, 25}, {25, 50}}},
      {"the next layer begins at the sheet's foot", "25", {{0, 25}, {25, 50}}},
      {"the gap covers a whole sheet", "55", {{0, 25}, {25, 50}, {50, 75}}},
  };
  for (const Case& c : cases) {
    log_.Layers.clear();
    addLayer("0", "", "Known (---)", "SP");
    addLayer("21.5", "22", "Thin Layer (Bracketed)", "ML");
    addLayer(c.nextTop, "", "Known (---)", "CL");
    addLayer("60", "", "Bottom of Boring (---)");
    Column symbol = column(ztColumnType::MaterialGraphicSymbol, 1, 1);
    for (const auto& [top, bottom] : c.sheets) {
      print(symbol, top, bottom);
      nextPage();
    }
  }
  finish();

  int page = 1;
  for (const Case& c : cases) {
    const double gapBottom = std::stod(c.nextTop);
    for (const auto& [top, bottom] : c.sheets) {
      SCOPED_TRACE(std::string(c.name) + ", sheet from " + std::to_string(top));
      PageRaster sheet = render(page++);
      ASSERT_TRUE(sheet.ok()) << sheet.error();
      const double from = std::max(22.0, top), to = std::min(gapBottom, bottom);
      // Every band of the gap on the sheet carries the sand's hatch, as the sand above it does.
      std::string blank;
      for (double depth = from; depth + 0.5 <= to; depth += 0.5)
        if (sheet.count(1.55, yOf(depth, top, bottom), 2.45, yOf(depth + 0.5, top, bottom), inked) == 0)
          blank += " " + std::to_string(depth);
      EXPECT_EQ(blank, "") << "blank bands of the gap";
      EXPECT_EQ(sheet.count(1.55, 0.5, 2.45, kTop - 0.02, inked), 0) << "nothing above the column";
    }
  }
}

TEST_F(ColumnLayers, ALastLayerWithoutABottomReachesTheTypedBoringDepth) {
  struct Case {
    const char* name;
    const char* unitsIn;
    const char* top;
    const char* boundary;
    const char* boringDepth;
    double reachesTo;  // in feet; the layer's top when it stays a layer without thickness
  };
  const Case cases[] = {
      {"a deeper boring depth", "english", "30", "Known (---)", "38.5", 38.5},
      {"typed in metres", "metric", "9", "Known (---)", "11.7", 11.7 * 3.2808399},
      {"no boring depth", "english", "30", "Known (---)", "", 30},
      {"a shallower boring depth", "english", "30", "Known (---)", "25", 30},
      {"a bottom-of-boring mark stays a mark", "english", "30", "Bottom of Boring (---)", "38.5", 30},
  };
  const double sheets[][2] = {{0, 35}, {35, 70}};
  for (const Case& c : cases) {
    log_.Layers.clear();
    log_.UnitsIn = c.unitsIn;
    log_.UnitsOut = "english";
    log_.Header[LogData::kTotalDepthHeader] = c.boringDepth;
    addLayer("0", "", "Known (---)", "SP", "Sand");
    addLayer(c.top, "", c.boundary, "CL", "Clay");
    Column description = column(ztColumnType::MaterialDescription, 1, 2);
    Column symbol = column(ztColumnType::MaterialGraphicSymbol, 3, 1);
    for (const auto& sheet : sheets) {
      print(description, sheet[0], sheet[1]);
      print(symbol, sheet[0], sheet[1]);
      nextPage();
    }
  }
  finish();

  int page = 1;
  for (const Case& c : cases) {
    const double layerTop = std::stod(c.top) * (std::string(c.unitsIn) == "metric" ? 3.2808399 : 1);
    for (const auto& sheet : sheets) {
      SCOPED_TRACE(std::string(c.name) + ", sheet from " + std::to_string(sheet[0]));
      const double top = sheet[0], bottom = sheet[1];
      PageRaster p = render(page++, 200);
      ASSERT_TRUE(p.ok()) << p.error();
      const double filledFrom = std::max(top, layerTop), filledTo = std::min(bottom, c.reachesTo);
      if (filledTo - filledFrom > 0.5)
        EXPECT_GT(p.count(3.55, yOf(filledFrom, top, bottom) + 0.03, 4.45, yOf(filledTo, top, bottom) - 0.03, inked),
                  0)
            << "the clay reaches down to " << c.reachesTo;
      const double blankFrom = std::max(top, c.reachesTo);
      if (blankFrom < bottom)
        EXPECT_EQ(p.count(3.55, yOf(blankFrom, top, bottom) + 0.03, 4.45, kBottom - 0.02, inked), 0);
      // The description column is closed at the foot of every sheet the layer reaches.
      const bool reaches = c.reachesTo > top || (layerTop >= top && layerTop < bottom);
      EXPECT_EQ(lineShare(p, 1.6, 3.4, kBottom, 200) > 0.9, reaches) << "closing line";
    }
  }
}

TEST_F(ColumnLayers, EachPageReportsItsOwnHatchesOnce) {
  addLayer("0", "4", "Known (---)", "SP");
  addLayer("4", "10", "Known (---)", "SP");
  addLayer("10", "20", "Known (---)", "CL");
  Column symbol = column(ztColumnType::MaterialGraphicSymbol, 1, 1);
  std::vector<std::string> first = symbol.Print(*pdf_, "0.5 in", "1 in", "1.5 in", "9.5 in", 0, 10, log_, kOffset,
                                                8.0, 1, nullptr, nullptr, materials_, samplers_, true, false);
  EXPECT_EQ(first, std::vector<std::string>{"sand"});
  nextPage();
  std::vector<std::string> second = symbol.Print(*pdf_, "0.5 in", "1 in", "1.5 in", "9.5 in", 10, 20, log_, kOffset,
                                                 8.0, 1, nullptr, nullptr, materials_, samplers_, true, false);
  EXPECT_EQ(second, std::vector<std::string>{"clay"});
  // The job keeps each material its layers use once, however many layers and pages use it.
  EXPECT_EQ(materials_, (std::vector<std::string>{"SP", "CL"}));
  hatches_ = {"sand", "clay"};
  finish();
}

TEST_F(ColumnLayers, DescriptionsStandBesideTheirLayersWithTheirBoundaries) {
  struct Row {
    const char* top;
    const char* boundary;
    const char* text;
  };
  const Row rows[] = {
      {"0", "Known (---)", "Alpha"},        {"4", "Inferred (- -)", "Bravo"},
      {"8", "Queried (-- ? --)", "Charlie"}, {"12", "Thin Layer (Bracketed)", "Delta"},
      {"13", "none", "Echo"},               {"16", "No Boundary", "Foxtrot"},
      {"20", "Minor Change (Arrow)", "Golf"}, {"24", "Bottom of Boring (---)", "Hotel"},
  };
  for (const Row& r : rows) addLayer(r.top, "", r.boundary, "", r.text);
  log_.Layers[3]->Bottom = "13";
  Column description = column(ztColumnType::MaterialDescription, 1, 2);
  print(description, 0, 30);
  finish();

  std::vector<PlacedWord> all = words();
  for (const Row& r : rows) ASSERT_EQ(wordsNamed(all, r.text).size(), 1u) << r.text;
  auto at = [&](const char* text) { return wordsNamed(all, text)[0]; };
  EXPECT_NEAR(at("Alpha").xMin, 1.5 + 0.11, 0.02);
  EXPECT_NEAR(at("Alpha").yMin, yOf(0, 0, 30), 0.04);
  EXPECT_NEAR(at("Bravo").yMin, yOf(4, 0, 30), 0.04);
  EXPECT_NEAR(at("Charlie").yMin, yOf(8, 0, 30) + 0.025, 0.04);
  // The thin layer's text is centred on the layer.
  EXPECT_NEAR(at("Delta").yMid(), yOf(12.5, 0, 30), 0.04);
  EXPECT_NEAR(at("Hotel").yMin, yOf(24, 0, 30), 0.04);
  EXPECT_FALSE(wordsNamed(all, "?").empty()) << "the queried contact carries question marks";

  const int dpi = 200;
  PageRaster page = render(1, dpi);
  ASSERT_TRUE(page.ok()) << page.error();
  // Probe the right half of the column, which the short texts leave empty.
  auto share = [&](double depth) { return lineShare(page, 2.6, 3.35, yOf(depth, 0, 30), dpi); };
  EXPECT_GT(share(0), 0.9) << "known";
  EXPECT_GT(share(4), 0.3) << "inferred";
  EXPECT_LT(share(4), 0.75) << "inferred is dashed";
  EXPECT_GT(share(8), 0.2) << "queried";
  EXPECT_LT(share(8), 0.8) << "queried is broken";
  EXPECT_LT(share(12), 0.05) << "a thin layer is bracketed, not lined";
  EXPECT_LT(share(13), 0.05) << "none";
  EXPECT_LT(share(16), 0.05) << "no boundary";
  EXPECT_LT(share(20), 0.05) << "minor change";
  EXPECT_GT(share(24), 0.9) << "bottom of boring";
  EXPECT_GT(lineShare(page, 1.6, 3.4, kBottom, dpi), 0.9) << "closing line after the last layer";
  // The bracket stands at the column's left edge over the thin layer; the arrow at the minor change.
  EXPECT_GT(page.count(1.52, yOf(12, 0, 30), 1.6, yOf(13, 0, 30), dark), 0);
  EXPECT_GT(page.count(1.52, yOf(20, 0, 30), 1.58, yOf(20, 0, 30) + 0.1, dark), 0);
}

TEST_F(ColumnLayers, QueriedMarksStayInsideTheColumnOnEverySheet) {
  // The queried layer runs on from the first sheet to the second, whose column repeats it.
  addLayer("0", "5", "Known (---)", "", "Alpha");
  addLayer("5", "15", "Queried (-- ? --)", "", "Bravo");
  addLayer("15", "", "Bottom of Boring (---)", "", "End");
  Column description = column(ztColumnType::MaterialDescription, 1, 2);
  description.DrawTop = "1";
  description.AutoContinueLayers = "1";
  print(description, 0, 10);
  nextPage();
  print(description, 10, 20);
  finish();

  EXPECT_FALSE(wordsNamed(words(1), "?").empty()) << "the contact on the first sheet carries its marks";
  ASSERT_EQ(wordsNamed(words(2), "Bravo").size(), 1u) << "the continued layer is described again";
  const int dpi = 300;
  for (int p : {1, 2}) {
    SCOPED_TRACE("sheet " + std::to_string(p));
    PageRaster lines(file_, p, dpi, PageRaster::Text::LeftOut);
    ASSERT_TRUE(lines.ok()) << lines.error();
    for (const PlacedWord& mark : wordsNamed(words(p), "?")) {
      EXPECT_GE(mark.yMin, kTop) << "below the column's top line";
      EXPECT_LE(mark.yMax, kBottom) << "above the column's bottom line";
      const double in = 0.005;
      EXPECT_EQ(lines.count(mark.xMin + in, mark.yMin + in, mark.xMax - in, mark.yMax - in, dark), 0)
          << "no line through the \"?\" at " << mark.xMin << ", " << mark.yMin;
    }
  }
}

TEST_F(ColumnLayers, QueriedMarksStandOnTheirLineAcrossTheColumnClearOfEveryOtherLine) {
  // A queried contact whose description a long text above pushes down jogs steeply at both
  // sides, down the column's side lines and beside the next contact's jog; a contact just above
  // the page's foot has its description, and so its line, moved up off the bottom line. The marks
  // must read: no line through them, nothing of them past the column's lines. Columns of a few
  // widths end the line across at every place between two marks, where the jog turns off it.
  struct Case {
    std::string name;
    std::vector<std::array<const char*, 3>> layers;  // top, boundary, description
    double width = 2;
    const char* fontSize = "10";
  };
  const std::string longText = "one two three four five six seven eight nine ten eleven twelve thirteen fourteen";
  const std::vector<std::array<const char*, 3>> pushedDown = {{"0", "Known (---)", longText.c_str()},
                                                              {"0.5", "Queried (-- ? --)", "Bravo"},
                                                              {"1", "Queried (-- ? --)", "Charlie"},
                                                              {"6", "Bottom of Boring (---)", "End"}};
  std::vector<Case> cases = {
      {"pushed down", pushedDown},
      {"at the foot", {{"0", "Known (---)", "Alpha"}, {"9.93", "Queried (-- ? --)", "Bravo"}}},
  };
  for (int k = 0; k < 15; ++k) {
    const double width = 1.9 + 0.01 * k;
    cases.push_back({"pushed down, " + std::to_string(width) + " in wide", pushedDown, width, "7"});
  }
  // One sheet a case.
  for (std::size_t p = 0; p < cases.size(); ++p) {
    if (p > 0) nextPage();
    Column description = column(ztColumnType::MaterialDescription, 1, cases[p].width);
    description.DrawTop = description.DrawLeft = description.DrawRight = "1";
    description.FontSize = cases[p].fontSize;
    log_.Layers.clear();
    for (const auto& l : cases[p].layers) addLayer(l[0], "", l[1], "", l[2]);
    print(description, 0, 10);
  }
  finish();
  for (std::size_t p = 0; p < cases.size(); ++p) {
    const Case& c = cases[p];
    SCOPED_TRACE(c.name);
    const int sheet = static_cast<int>(p) + 1;
    const std::vector<PlacedWord> marks = wordsNamed(words(sheet), "?");
    EXPECT_FALSE(marks.empty()) << "the contact keeps its marks across the column";
    PageRaster lines(file_, sheet, 300, PageRaster::Text::LeftOut);
    ASSERT_TRUE(lines.ok()) << lines.error();
    for (const PlacedWord& mark : marks) {
      EXPECT_GE(mark.yMin, kTop) << "below the column's top line";
      EXPECT_LE(mark.yMax, kBottom) << "above the column's bottom line";
      EXPECT_GE(mark.xMin, 1.5 + 0.02) << "right of the column's left line";
      EXPECT_LE(mark.xMax, 1.5 + c.width - 0.02) << "left of the column's right line";
      const double in = 0.005;
      EXPECT_EQ(lines.count(mark.xMin + in, mark.yMin + in, mark.xMax - in, mark.yMax - in, dark), 0)
          << "no line through the \"?\" at " << mark.xMin << ", " << mark.yMin;
    }
  }
}

TEST_F(ColumnLayers, TextRunningPastTheNextTopPushesItsDescriptionAndJogsItsLine) {
  addLayer("0", "1", "Known (---)", "", "one two three four five six seven eight nine ten eleven twelve");
  addLayer("1", "10", "Known (---)", "", "Second");
  Column description = column(ztColumnType::MaterialDescription, 1, 1);
  description.FontSize = "10";
  print(description, 0, 30);
  finish();

  std::vector<PlacedWord> all = words();
  ASSERT_EQ(wordsNamed(all, "twelve").size(), 1u);
  ASSERT_EQ(wordsNamed(all, "Second").size(), 1u);
  const double yTop = yOf(1, 0, 30);
  const PlacedWord second = wordsNamed(all, "Second")[0];
  EXPECT_GT(wordsNamed(all, "twelve")[0].yMax, yTop + 0.1) << "the first text runs past the next top";
  EXPECT_NEAR(second.yMin, wordsNamed(all, "twelve")[0].yMax + 0.05, 0.06);

  const int dpi = 200;
  PageRaster page = render(1, dpi);
  ASSERT_TRUE(page.ok()) << page.error();
  // The line crosses the column just above the pushed text and reaches the edges at the top.
  const double yCross = second.yMin - 0.01;
  int crossing = 0;
  for (double y = yCross - 0.04; y <= yCross + 0.01; y += 0.005)
    crossing = std::max(crossing, static_cast<int>(100 * lineShare(page, 1.65, 2.35, y, dpi)));
  EXPECT_GT(crossing, 80);
  EXPECT_GT(page.count(1.5, yTop - 0.01, 1.53, yTop + 0.03, dark), 0) << "left end at the layer's top";
  EXPECT_GT(page.count(2.47, yTop - 0.01, 2.5, yTop + 0.03, dark), 0) << "right end at the layer's top";
}

TEST_F(ColumnLayers, LayersCrossingAPageBreak) {
  addLayer("0", "5", "Known (---)", "SP", "Alpha");
  addLayer("5", "12", "Known (---)", "CL", "Bravo");
  addLayer("12", "", "Bottom of Boring (---)", "", "End");
  for (const char* autoContinue : {"0", "1"}) {
    Column description = column(ztColumnType::MaterialDescription, 1, 2);
    description.AutoContinueLayers = autoContinue;
    Column symbol = column(ztColumnType::MaterialGraphicSymbol, 3, 1);
    print(description, 0, 10);
    print(symbol, 0, 10);
    nextPage();
    print(description, 10, 20);
    print(symbol, 10, 20);
    nextPage();
  }
  finish();

  for (int p : {1, 3}) {
    std::vector<PlacedWord> first = words(p);
    EXPECT_EQ(wordsNamed(first, "Alpha").size(), 1u);
    EXPECT_EQ(wordsNamed(first, "Bravo").size(), 1u);
    EXPECT_TRUE(wordsNamed(first, "End").empty());
    PageRaster page = render(p, 200);
    ASSERT_TRUE(page.ok()) << page.error();
    EXPECT_GT(lineShare(page, 1.6, 3.4, kBottom, 200), 0.9) << "the page's foot is closed";
    EXPECT_GT(page.count(3.55, kBottom - 0.3, 4.45, kBottom - 0.05, inked), 0) << "clay reaches the foot";
  }
  // The continued layer's description is repeated only where the column asks for it.
  EXPECT_TRUE(wordsNamed(words(2), "Bravo").empty());
  ASSERT_EQ(wordsNamed(words(4), "Bravo").size(), 1u);
  EXPECT_NEAR(wordsNamed(words(4), "Bravo")[0].yMin, kTop, 0.04);
  for (int p : {2, 4}) {
    std::vector<PlacedWord> second = words(p);
    ASSERT_EQ(wordsNamed(second, "End").size(), 1u);
    EXPECT_NEAR(wordsNamed(second, "End")[0].yMin, yOf(12, 10, 20), 0.04);
    PageRaster page = render(p, 200);
    ASSERT_TRUE(page.ok()) << page.error();
    EXPECT_GT(page.count(3.55, kTop + 0.05, 4.45, yOf(12, 10, 20) - 0.05, inked), 0) << "clay from the top";
    EXPECT_EQ(page.count(3.55, yOf(12, 10, 20) + 0.05, 4.45, kBottom - 0.05, inked), 0);
    EXPECT_GT(lineShare(page, 2.6, 3.4, yOf(12, 10, 20), 200), 0.9) << "bottom of boring";
  }
}

TEST_F(ColumnLayers, BoundaryDepthsAreLabelledOffTheTickGrid) {
  struct Case {
    const char* unitsIn;
    const char* unitsOut;
    const char* top;
    ztColumnType type;
    const char* expected;  // the label; empty: the boundary is not labelled by the layer
    double depthOut;       // the boundary's depth in output units
  };
  const Case cases[] = {
      {"english", "english", "10", ztColumnType::Depth, "", 10},
      {"english", "english", "25", ztColumnType::Depth2, "", 25},
      {"english", "english", "12.5", ztColumnType::Depth, "12.5", 12.5},
      {"english", "english", "7", ztColumnType::Depth, "7", 7},
      {"english", "english", "3.333", ztColumnType::Depth, "3.33", 3.333},
      {"english", "english", "12.5", ztColumnType::Elevation, "87.5", 12.5},
      {"english", "english", "20", ztColumnType::Elevation2, "", 20},
      {"english", "metric", "10", ztColumnType::Depth, "3.05", 10 / 3.2808399},
      // 100 m above ground, 2 m down: 328.08 ft less 6.56 ft.
      {"metric", "english", "2", ztColumnType::Elevation, "321.52", 2 * 3.2808399},
  };
  log_.Header[LogData::kElevationHeader] = "100";
  for (const Case& c : cases) {
    log_.Layers.clear();
    log_.UnitsIn = c.unitsIn;
    log_.UnitsOut = c.unitsOut;
    Layer& layer = addLayer(c.top, "", "Known (---)");
    layer.ShowOnDepthColumn = "true";
    layer.ShowOnElevationColumn = "1";
    Column scale = column(c.type, 0, 0.6);
    scale.TickInterval = "5";
    scale.MinorTicksPerMajor = "1";
    scale.DrawRightLabels = "1";
    scale.DrawRightTicksLeft = "1";
    print(scale, 0, 30);
    nextPage();
  }
  // Not asked for in this kind of column; a thin layer's bottom; no usable interval.
  log_.Layers.clear();
  log_.UnitsIn = "english";
  log_.UnitsOut = "english";
  Layer& depthOnly = addLayer("12.5", "14", "Known (---)");
  depthOnly.ShowOnDepthColumn = "true";
  Layer& thin = addLayer("16.5", "17.5", "Thin Layer (Bracketed)");
  thin.ShowOnDepthColumn = "true";
  Column elevation = column(ztColumnType::Elevation, 0, 0.6);
  elevation.DrawRightLabels = "1";
  Column depth = column(ztColumnType::Depth, 2, 0.6);
  depth.DrawRightLabels = "1";
  depth.TickInterval = "0";
  print(elevation, 0, 30);
  print(depth, 0, 30);
  finish();

  for (std::size_t p = 0; p < std::size(cases); ++p) {
    std::vector<PlacedWord> page = words(static_cast<int>(p + 1));
    const Case& c = cases[p];
    int nearTop = 0;
    for (const PlacedWord& w : page)
      if (std::abs(w.yMid() - yOf(c.depthOut, 0, 30)) < 0.05 && w.text == c.expected)
        ++nearTop;
    if (*c.expected) {
      EXPECT_EQ(nearTop, 1) << c.top << " in " << Column::getColumnType(c.type);
      EXPECT_NEAR(wordsNamed(page, c.expected)[0].xMax, 0.5 + 0.6 - 0.1 - 0.05 / 3, 0.03);
    } else {
      // On the grid only the scale's own label stands there.
      const std::string label = std::string(c.type == ztColumnType::Depth || c.type == ztColumnType::Depth2
                                                ? c.top
                                                : std::to_string(100 - std::stoi(c.top)));
      EXPECT_EQ(wordsNamed(page, label).size(), 1u) << c.top << " in " << Column::getColumnType(c.type);
    }
  }
  std::vector<PlacedWord> last = words(static_cast<int>(std::size(cases) + 1));
  EXPECT_TRUE(wordsNamed(last, "87.5").empty());
  EXPECT_EQ(wordsNamed(last, "12.5").size(), 1u);
  EXPECT_EQ(wordsNamed(last, "16.5").size(), 1u);
  EXPECT_EQ(wordsNamed(last, "17.5").size(), 1u) << "a thin layer's bottom is labelled";
  EXPECT_TRUE(wordsNamed(last, "14").empty()) << "another layer's bottom is not";
}

// A thin layer typed in metres whose bottom falls on the page's break once printed in feet
// (10.668 m is 35 ft, which the scale's grid does not label): the converted depth stands a
// round-off past the break, and must not read as a depth beyond the page. The boundary is measured
// data: it is labelled at the foot, in the depth column and in the elevation column alike.
TEST_F(ColumnLayers, AThinLayersBottomOnTheBreakWithinARoundOffIsLabelledAtTheFoot) {
  log_.UnitsIn = "metric";
  log_.UnitsOut = "english";
  log_.FirstTick = "2.5";
  log_.Header[LogData::kElevationHeader] = "30.48";  // 100 ft
  addLayer("0", "", "Known (---)");
  addLayer("9", "", "Known (---)");
  addLayer("10.637", "10.668", "Thin Layer (Bracketed)");
  addLayer("12", "", "Bottom of Boring (---)");
  for (const auto& layer : log_.Layers) {
    layer->ShowOnDepthColumn = "true";
    layer->ShowOnElevationColumn = "true";
  }
  const std::pair<ztColumnType, const char*> cases[] = {{ztColumnType::Depth, "35"},
                                                       {ztColumnType::Elevation, "65"}};
  std::vector<std::vector<std::string>> notes;
  for (const auto& [type, label] : cases) {
    Column scale = column(type, 0, 0.6);
    scale.TickInterval = "5";
    scale.MinorTicksPerMajor = "5";
    scale.DrawRightLabels = "1";
    scale.DrawRightTicksLeft = "1";
    for (const auto& [top, bottom] : {std::pair{0.0, 35.0}, std::pair{35.0, 75.0}}) {
      notes.emplace_back();
      const print::JobNotesScope scope(notes.back());
      print(scale, top, bottom);
      nextPage();
    }
  }
  finish();
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const char* label = cases[k].second;
    SCOPED_TRACE(label);
    const int foot = static_cast<int>(2 * k + 1);
    const std::vector<PlacedWord> shown = wordsNamed(words(foot), label);
    EXPECT_EQ(shown.size(), 1u) << "the boundary on the break is not labelled at the foot";
    if (shown.empty()) continue;
    EXPECT_NEAR(shown[0].yMid(), kBottom, 0.1);
    EXPECT_LE(shown[0].yMax, kBottom);
    for (const std::vector<std::string>& page : {notes[2 * k], notes[2 * k + 1]})
      for (const std::string& note : page) EXPECT_EQ(note.find('"' + std::string(label) + '"'), std::string::npos) << note;
  }
}

TEST_F(ColumnLayers, MaterialTypesOfUscsSoilsAndConsistencies) {
  addLayer("0", "5", "Known (---)", "SP").Consistency = "Loose";
  addLayer("5", "10", "Known (---)", "Sand").Consistency = "Dense";
  addLayer("10", "15", "Known (---)", "XYZ").Consistency = "Stiff";
  Column type = column(ztColumnType::MaterialType, 1, 1);
  Column consistency = column(ztColumnType::Consistency, 2, 1);
  print(type, 0, 30);
  print(consistency, 0, 30);
  // A print job's libraries give the same answers.
  nextPage();
  {
    PatternLibraryCache::JobScope job(std::make_shared<PatternLibraryCache>());
    print(type, 0, 30);
  }
  finish();

  std::vector<std::string> second;
  for (const PlacedWord& w : words(2)) second.push_back(w.text);
  EXPECT_EQ(second, (std::vector<std::string>{"SP", "XYZ"}));
  std::vector<PlacedWord> all = words();
  ASSERT_EQ(wordsNamed(all, "SP").size(), 1u);
  EXPECT_NEAR(wordsNamed(all, "SP")[0].xMid(), 2.0, 0.03) << "centred in the column";
  // Just below the layer's boundary line (0.0175 in wide), clear of it.
  EXPECT_NEAR(wordsNamed(all, "SP")[0].yMin, yOf(0, 0, 30), 0.05);
  EXPECT_TRUE(wordsNamed(all, "Sand").empty()) << "not a USCS soil";
  ASSERT_EQ(wordsNamed(all, "XYZ").size(), 1u) << "not in the library";
  EXPECT_NEAR(wordsNamed(all, "XYZ")[0].yMin, yOf(10, 0, 30), 0.045);
  for (const char* word : {"Loose", "Dense", "Stiff"}) {
    ASSERT_EQ(wordsNamed(all, word).size(), 1u) << word;
    EXPECT_NEAR(wordsNamed(all, word)[0].xMid(), 3.0, 0.03) << word;
  }
  EXPECT_NEAR(wordsNamed(all, "Dense")[0].yMin, yOf(5, 0, 30), 0.045);
}

TEST_F(ColumnLayers, TextsWiderThanTheirColumnAreSetSmallerBetweenItsLines) {
  // A dual soil symbol, a consistency and a description word each wider than their narrow
  // column: set smaller, every one stays a point clear of its column's side lines. The
  // consistency, too wide even at 4 points, is broken after its hyphen.
  addLayer("0", "5", "Known (---)", "GW-GM", "<b>GRAVEL</b>: well-graded-with-silt-and-sand").Consistency =
      "Medium-dense";
  addLayer("5", "10", "Known (---)", "SP", "Sand");
  struct Case {
    ztColumnType type;
    double x1, width;
    const char* shown[2];  // the words it is shown as
  };
  const Case cases[] = {{ztColumnType::MaterialType, 1, 0.3, {"GW-GM"}},
                        {ztColumnType::Consistency, 1.5, 0.45, {"Medium-", "dense"}},
                        {ztColumnType::MaterialDescription, 2.2, 1.0, {"well-graded-with-silt-and-sand"}}};
  for (const Case& c : cases) {
    Column column = this->column(c.type, c.x1, c.width);
    print(column, 0, 30);
  }
  finish();
  const std::vector<PlacedWord> all = words();
  constexpr double kPoint = 1.0 / 72;
  for (const Case& c : cases)
    for (const char* word : c.shown) {
      if (!word) continue;
      SCOPED_TRACE(word);
      const std::vector<PlacedWord> found = wordsNamed(all, word);
      ASSERT_EQ(found.size(), 1u);
      const double xL = kOffset + c.x1, xR = xL + c.width;
      EXPECT_GE(found[0].xMin, xL + kPoint - 0.002);
      EXPECT_LE(found[0].xMax, xR - kPoint + 0.002);
      // Set smaller, but never below 4 points (a word's box is about 0.93 of its size high).
      EXPECT_GT(found[0].yMax - found[0].yMin, 0.92 * 4.0 / 72);
    }
  // The narrow column's other texts keep their size.
  ASSERT_EQ(wordsNamed(all, "SP").size(), 1u);
  const auto height = [&](const char* word) { return wordsNamed(all, word)[0].yMax - wordsNamed(all, word)[0].yMin; };
  EXPECT_NEAR(height("SP"), height("Sand"), 0.002);
}

TEST_F(ColumnLayers, AThinLayersTextIsNotWrittenOverTheTextAbove) {
  // The description of the layer above runs past the top of the thin layer below it: the thin
  // layer's text, shrunk or not, follows it instead of being centred over it.
  addLayer("0", "1.2", "Known (---)", "GW-GM",
           "<b>WELL-GRADED GRAVEL WITH SILT (GW-GM)</b>: brown, moist, with cobbles and boulders");
  addLayer("1.2", "1.3", "Thin Layer (Bracketed)", "SM", "Silty sand seam");
  addLayer("1.3", "9", "Known (---)", "CL", "Lean clay");
  for (const char* shrink : {"0", "1"}) {
    Column description = column(ztColumnType::MaterialDescription, 1, 1.6);
    description.ShrinkText = shrink;
    print(description, 0, 30);
    nextPage();
  }
  finish();
  for (int page : {1, 2}) {
    SCOPED_TRACE(page);
    const std::vector<PlacedWord> all = words(page);
    const std::vector<PlacedWord> seam = wordsNamed(all, "seam");
    ASSERT_EQ(seam.size(), 1u);
    for (const PlacedWord& w : all) {
      if (w.text == "Silty" || w.text == "sand" || w.text == "seam") continue;
      const bool apart = w.xMax <= seam[0].xMin || seam[0].xMax <= w.xMin || w.yMax <= seam[0].yMin + 0.003 ||
                         seam[0].yMax <= w.yMin + 0.003;
      EXPECT_TRUE(apart) << "\"seam\" over \"" << w.text << "\"";
    }
  }
}

// The description of the boring's bottom, a layer without thickness, near a page's foot: it stands
// inside the column's bottom line, moved up by at most a line or set smaller (never below 4 points),
// whether or not the column shrinks its texts into their layers. The column's clip hides no word of
// it: what the line still cuts off is named in the job's notes.
TEST_F(ColumnLayers, TheBoringsBottomNearTheFootStandsInsideTheBottomLineOrIsNamed) {
  const std::string text = "Bottom of boring at 29.11 m";
  const std::vector<std::string> ownWords{"Bottom", "of", "boring", "at", "29.11", "m"};
  struct Case {
    const char* shrink;
    double width;
    const char* top;
  };
  const Case cases[] = {{"1", 1.0, "29.5"}, {"1", 2.0, "29.8"}, {"1", 0.8, "29.3"}, {"1", 1.0, "29.95"},
                        {"0", 1.0, "29.5"}};
  std::vector<std::vector<std::string>> notes(std::size(cases));
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    log_.Layers.clear();
    addLayer("0", cases[k].top, "Known (---)", "", "Above");
    addLayer(cases[k].top, "", "Bottom of Boring (---)", "", text);
    Column described = column(ztColumnType::MaterialDescription, 1, cases[k].width);
    described.ShrinkText = cases[k].shrink;
    described.DrawTop = "1";
    const print::JobNotesScope scope(notes[k]);
    print(described, 0, 30);
    if (k + 1 < std::size(cases)) nextPage();
  }
  finish();
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(std::string("shrink ") + cases[k].shrink + ", " + std::to_string(cases[k].width) + " in wide, from " +
                 cases[k].top);
    std::size_t shown = 0;
    for (const PlacedWord& w : words(static_cast<int>(k) + 1)) {
      if (std::find(ownWords.begin(), ownWords.end(), w.text) == ownWords.end()) continue;
      ++shown;
      EXPECT_LE(w.yMax, kBottom) << "\"" << w.text << "\" reaches past the bottom line, into the clip";
      EXPECT_GT(w.yMax - w.yMin, 0.92 * 4.0 / 72) << "\"" << w.text << "\" is set below 4 points";
    }
    const bool named = std::any_of(notes[k].begin(), notes[k].end(),
                                   [&](const std::string& note) { return note.find(text) != std::string::npos; });
    EXPECT_TRUE(shown == ownWords.size() || named) << shown << " of its words shown and not named";
  }
}

// The description of the boring's bottom whose line the text above pushes down so near the foot
// that its first line at the column's size has no room there: it is set smaller, never below 4
// points, whole between its line and the bottom line, with no line through its words or the text
// above; it is left out (and named) only where not even 4 points find room there.
TEST_F(ColumnLayers, TheBoringsBottomPushedNearTheFootIsSetSmallerWhereItHasRoom) {
  const std::string text = "Bottom of boring at 29.5 m";
  const std::vector<std::string> ownWords{"Bottom", "of", "boring", "at", "29.5", "m"};
  struct Case {
    const char* shrink;
    const char* above;  // the top of the layer above, whose one-line text ends that far down
    bool shown;
  };
  const Case cases[] = {{"0", "28.9", true}, {"0", "29", true}, {"0", "29.06", true}, {"0", "29.2", false},
                        {"1", "28.9", true}, {"1", "29", true}, {"1", "29.06", true}, {"1", "29.2", false}};
  std::vector<std::vector<std::string>> notes(std::size(cases));
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    log_.Layers.clear();
    addLayer("0", cases[k].above, "Known (---)", "", "Alpha");
    addLayer(cases[k].above, "29.5", "Known (---)", "", "Above");
    addLayer("29.5", "", "Bottom of Boring (---)", "", text);
    Column described = column(ztColumnType::MaterialDescription, 1, 2);
    described.ShrinkText = cases[k].shrink;
    const print::JobNotesScope scope(notes[k]);
    print(described, 0, 30);
    if (k + 1 < std::size(cases)) nextPage();
  }
  finish();
  const double pixel = 1.0 / 300;
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(std::string("shrink ") + cases[k].shrink + ", the layer above from " + cases[k].above);
    const int page = static_cast<int>(k) + 1;
    const PageRaster drawing(file_, page, 300, PageRaster::Text::LeftOut);
    ASSERT_TRUE(drawing.ok()) << drawing.error();
    const std::vector<PlacedWord> all = words(page);
    const std::vector<PlacedWord> above = wordsNamed(all, "Above");
    ASSERT_EQ(above.size(), 1u);
    std::size_t shown = 0;
    for (const PlacedWord& w : all) {
      const double h = w.yMax - w.yMin;
      EXPECT_EQ(drawing.count(w.xMin + pixel, w.yMin + 0.25 * h, w.xMax - pixel, w.yMax - 0.3 * h, dark), 0)
          << "a line through \"" << w.text << "\"";
      if (std::find(ownWords.begin(), ownWords.end(), w.text) == ownWords.end()) continue;
      ++shown;
      EXPECT_LE(w.yMax, kBottom) << "\"" << w.text << "\" reaches past the bottom line";
      EXPECT_GE(w.yMin, above[0].yMax - 0.003) << "\"" << w.text << "\" over the text above";
      EXPECT_GT(h, 0.92 * 4.0 / 72) << "\"" << w.text << "\" is set below 4 points";
    }
    const bool named = std::any_of(notes[k].begin(), notes[k].end(),
                                   [&](const std::string& note) { return note.find(text) != std::string::npos; });
    if (cases[k].shown) {
      EXPECT_EQ(shown, ownWords.size());
      EXPECT_FALSE(named);
    } else {
      EXPECT_TRUE(shown == ownWords.size() || named) << shown << " of its words shown and not named";
    }
  }
}

// Descriptions pushed one below the other to a page's foot: one with no room there is left out
// (and named), and its contact line crosses the column where its text would have started. A
// smaller text after it, moved up to stand inside the bottom line, keeps below that line: no
// line runs through its words, and what does not stand whole on the page is named.
TEST_F(ColumnLayers, ATextMovedUpAtTheFootKeepsBelowTheContactOfADescriptionLeftOut) {
  std::vector<std::vector<std::string>> notes;
  const char* const texts[] = {"Alpha alpha", "Bravo bravo", "Charlie charlie"};
  int pages = 0;
  for (double top = 28.9; top < 29.4; top += 0.04, ++pages) {
    log_.Layers.clear();
    addLayer(std::to_string(top), "", "Known (---)", "", texts[0]);
    addLayer(std::to_string(top + 0.05), "", "Known (---)", "", texts[1]);
    addLayer(std::to_string(top + 0.1), "", "Known (---)", "", texts[2]).FontSize = "5";
    Column described = column(ztColumnType::MaterialDescription, 1, 2);
    notes.emplace_back();
    const print::JobNotesScope scope(notes.back());
    print(described, 0, 30);
    nextPage();
  }
  finish();
  const double pixel = 1.0 / 300;
  for (int p = 1; p <= pages; ++p) {
    SCOPED_TRACE("page " + std::to_string(p));
    const PageRaster drawing(file_, p, 300, PageRaster::Text::LeftOut);
    ASSERT_TRUE(drawing.ok()) << drawing.error();
    const std::vector<PlacedWord> all = words(p);
    // The body of each word's letters, clear of the room above them and of the descenders.
    for (const PlacedWord& w : all) {
      const double h = w.yMax - w.yMin;
      EXPECT_EQ(drawing.count(w.xMin + pixel, w.yMin + 0.25 * h, w.xMax - pixel, w.yMax - 0.3 * h, dark), 0)
          << "a line through \"" << w.text << "\" at " << w.yMin;
    }
    for (const char* text : texts) {
      const std::string first(text, std::string_view(text).find(' '));
      const bool named = std::any_of(notes[p - 1].begin(), notes[p - 1].end(),
                                     [&](const std::string& note) { return note.find(text) != std::string::npos; });
      EXPECT_TRUE(wordsNamed(all, first).size() == 1 || named) << text;
    }
  }
}

// Layers whose descriptions the text above pushes to a page's foot, each left out there (and
// named), each contact after one left out crossing the column lower still, down to the foot: the
// contacts join the column's closing line there, which stands on the foot across the whole width,
// whether the log ends on the page or goes on. The text above ends at heights from which the
// first contact after it would cross the column on the foot or past it.
TEST_F(ColumnLayers, ContactsPushedPastTheFootLeaveTheClosingLineWhole) {
  const char* const texts[] = {"Alpha alpha", "Bravo bravo", "Charlie charlie"};
  struct End {
    const char* name;
    const char* after;     // the top of the layer after them, if any
    const char* boundary;  // its boundary
  };
  const End ends[] = {
      {"the last layer ends the log on the page", nullptr, nullptr},
      {"the boring's bottom at the foot", "30", "Bottom of Boring (---)"},
      {"the log goes on past the page", "35", "Known (---)"},
      {"the log window's blank layer after the last", "", "Known (---)"},
  };
  const char* const aboveTops[] = {"28.82", "28.86", "28.94"};
  std::vector<std::string> traces;
  std::vector<std::vector<std::string>> notes;
  for (const End& end : ends)
    for (const char* aboveTop : aboveTops) {
      log_.Layers.clear();
      addLayer("0", "", "Known (---)", "", "Above");
      addLayer(aboveTop, "", "Known (---)", "",
               "Well graded gravel: grey, saturated, with organics and rootlets in the upper six inches");
      addLayer("29.6", "", "Known (---)", "", texts[0]);
      addLayer("29.7", "", "Queried (-- ? --)", "", texts[1]);
      addLayer("29.8", "", "Known (---)", "", texts[2]);
      if (end.after) addLayer(end.after, "", end.boundary, "", "Below");
      Column described = column(ztColumnType::MaterialDescription, 1, 2);
      traces.push_back(std::string(end.name) + ", the text above from " + aboveTop);
      notes.emplace_back();
      const print::JobNotesScope scope(notes.back());
      // The next page, which describes again a layer going on to it.
      for (const double top : {0.0, 30.0}) {
        print(described, top, top + 30);
        nextPage();
      }
    }
  finish();
  const int dpi = 300;
  for (std::size_t k = 0; k < traces.size(); ++k) {
    SCOPED_TRACE(traces[k]);
    const int page = 2 * static_cast<int>(k) + 1;
    const std::vector<PlacedWord> all = words(page), next = words(page + 1);
    for (const char* text : texts) {
      const std::string first(text, std::string_view(text).find(' '));
      const bool named = std::any_of(notes[k].begin(), notes[k].end(),
                                     [&](const std::string& note) { return note.find(text) != std::string::npos; });
      EXPECT_TRUE(wordsNamed(all, first).size() == 1 || wordsNamed(next, first).size() == 1 || named) << text;
    }
    const PageRaster drawing(file_, page, dpi, PageRaster::Text::LeftOut);
    ASSERT_TRUE(drawing.ok()) << drawing.error();
    EXPECT_GT(lineShare(drawing, 1.5, 3.5, kBottom, dpi), 0.98) << "the closing line is broken";
  }
}

// A thin layer at a page's foot, under a description of two lines that ends a little above the
// foot: its first line has no room inside the bottom line, and its contact line moves up with it
// by at most a line. The line stays clear of the letters above down to their descenders, which
// reach below the last line's baseline; where that leaves no room for the thin layer's text, even
// set smaller, the text is left out and named.
TEST_F(ColumnLayers, AContactMovedUpAtTheFootClearsTheDescendersOfTheTextAbove) {
  const std::string text = "Sandstone: reddish brown";
  const std::vector<std::string> ownWords{"Sandstone:", "reddish", "brown"};
  struct Case {
    const char* shrink;
    const char* above;  // the top of the layer above, whose text of two lines ends that far down
  };
  // A column that shrinks its texts fits the thin layer's first line into its layer, 4 points
  // high: its line moves up less, under a text above that ends lower.
  std::vector<Case> cases;
  for (const char* above : {"28.36", "28.38", "28.4", "28.42", "28.44", "28.46", "28.48"}) cases.push_back({"0", above});
  for (const char* above : {"28.62", "28.64", "28.66", "28.68", "28.7", "28.72", "28.74"}) cases.push_back({"1", above});
  std::vector<std::vector<std::string>> notes(cases.size());
  for (std::size_t k = 0; k < cases.size(); ++k) {
    log_.Layers.clear();
    addLayer("0", cases[k].above, "Known (---)", "", "Alpha");
    addLayer(cases[k].above, "29.9", "Known (---)", "", "Gravel: grey, saturated, weathered, jaggedly fractured");
    addLayer("29.9", "30", "Inferred (- -)", "", text);
    Column described = column(ztColumnType::MaterialDescription, 1, 2);
    described.ShrinkText = cases[k].shrink;
    const print::JobNotesScope scope(notes[k]);
    print(described, 0, 30);
    if (k + 1 < cases.size()) nextPage();
  }
  finish();
  const double pixel = 1.0 / 300;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    SCOPED_TRACE(std::string("shrink ") + cases[k].shrink + ", the layer above from " + cases[k].above);
    const int page = static_cast<int>(k) + 1;
    const PageRaster drawing(file_, page, 300, PageRaster::Text::LeftOut);
    ASSERT_TRUE(drawing.ok()) << drawing.error();
    const std::vector<PlacedWord> all = words(page);
    ASSERT_EQ(wordsNamed(all, "jaggedly").size(), 1u);
    std::size_t shown = 0;
    for (const PlacedWord& w : all) {
      // The letters from clear of the room above them down to the foot of their descenders.
      const double h = w.yMax - w.yMin;
      EXPECT_EQ(drawing.count(w.xMin + pixel, w.yMin + 0.25 * h, w.xMax - pixel, w.yMax - pixel, dark), 0)
          << "a line through \"" << w.text << "\" at " << w.yMin;
      if (std::find(ownWords.begin(), ownWords.end(), w.text) == ownWords.end()) continue;
      ++shown;
      EXPECT_LE(w.yMax, kBottom) << "\"" << w.text << "\" reaches past the bottom line";
      EXPECT_GT(h, 0.92 * 4.0 / 72) << "\"" << w.text << "\" is set below 4 points";
    }
    const bool named = std::any_of(notes[k].begin(), notes[k].end(),
                                   [&](const std::string& note) { return note.find(text) != std::string::npos; });
    EXPECT_TRUE(shown == ownWords.size() || (shown == 0 && named)) << shown << " of its words shown, named: " << named;
  }
}

// Layers above a page's foot in a narrow column that shrinks its texts, the first of them too thin
// for its description even at 4 points, which runs on into the layer below: each text pushed down
// shrinks into what is left of its own layer, or, pushed to its foot, is set at 4 points, rather
// than standing in a box its whole layer high that runs it on as far into the next layer as it was
// pushed, until the last layer above the foot finds no room for its text. Every description
// stands whole on the page, never below 4 points, in its order, and none is named as lost.
TEST_F(ColumnLayers, DescriptionsPushedDownShrinkIntoWhatIsLeftOfTheirLayers) {
  const struct {
    const char* top;
    const char* text;
  } layers[] = {
      {"0", "Alpha"},
      {"26.6", "<b>WELL-GRADED SAND (SW)</b>: light brown, saturated, slight hydrocarbon odour; PID reading 12 ppm"},
      {"27", "<b>POORLY GRADED SAND WITH SILT (SP-SM)</b>: mottled orange and grey, damp"},
      {"27.9", "<b>CLAYEY SAND (SC)</b>: reddish brown, wet"},
      {"28.7", "<b>FAT CLAY (CH)</b>: light brown, moist"},
  };
  for (const auto& layer : layers) addLayer(layer.top, "", "Known (---)", "", layer.text);
  // The last layer ends a little above the foot.
  log_.Layers.back()->Bottom = "29.7";
  std::vector<std::string> notes;
  {
    const print::JobNotesScope scope(notes);
    Column described = column(ztColumnType::MaterialDescription, 1, 1);
    described.ShrinkText = "1";
    print(described, 0, 30);
  }
  finish();
  EXPECT_EQ(notes, std::vector<std::string>{});
  const std::vector<PlacedWord> all = words();
  // Each description's words in their order on the page, below the words of the one above.
  double above = 0;
  std::size_t at = 0;
  for (const auto& layer : layers) {
    SCOPED_TRACE(layer.top);
    const std::string plain = std::regex_replace(layer.text, std::regex("<[^>]*>"), "");
    double lowest = 0;
    for (const std::string& word : qv::split(plain, " ")) {
      while (at < all.size() && all[at].text != word) ++at;
      ASSERT_LT(at, all.size()) << "\"" << word << "\" is not on the page";
      const PlacedWord& w = all[at++];
      EXPECT_GE(w.yMin, above - 0.003) << "\"" << word << "\" over the text above";
      EXPECT_LE(w.yMax, kBottom) << "\"" << word << "\" reaches past the bottom line";
      EXPECT_GT(w.yMax - w.yMin, 0.92 * 4.0 / 72) << "\"" << word << "\" is set below 4 points";
      lowest = std::max(lowest, w.yMax);
    }
    above = lowest;
  }
}

// Close layers at a page's foot in a narrow column that shrinks its texts, down to the bottom of
// the boring a little above the foot: each text runs past its layer at 4 points and pushes the
// next contact down. Where the usual gap under each pushed text would leave the last text no room,
// the contacts pushed close up to the letters above, clear of their descenders, and every text
// stands whole on the page in its order; none is left out.
TEST_F(ColumnLayers, ContactsPushedTowardsTheFootCloseUpBeforeATextIsLeftOut) {
  // The tops of the close layers, 0.8 ft apart, and the boring's bottom 1.2 ft below them.
  const std::array<const char*, 3> tops[] = {{"55.7", "56.5", "57.7"},
                                             {"55.8", "56.6", "57.8"},
                                             {"55.85", "56.65", "57.85"},
                                             {"55.9", "56.7", "57.9"},
                                             {"55.95", "56.75", "57.95"}};
  const char* const texts[] = {"<b>CLAYEY SAND (SC)</b>: reddish brown, moist",
                               "<b>WELL-GRADED SAND WITH SILT (SW-SM)</b>: mottled orange and grey, saturated",
                               "Bottom of boring"};
  const std::size_t count = std::size(tops);
  std::vector<std::vector<std::string>> notes(count);
  for (std::size_t k = 0; k < count; ++k) {
    log_.Layers.clear();
    addLayer("0", "", "Known (---)", "", "Alpha");
    addLayer(tops[k][0], "", "Known (---)", "", texts[0]);
    addLayer(tops[k][1], "", "Known (---)", "", texts[1]);
    addLayer(tops[k][2], "", "Bottom of Boring (---)", "", texts[2]);
    Column described = column(ztColumnType::MaterialDescription, 1, 0.9);
    described.ShrinkText = "1";
    const print::JobNotesScope scope(notes[k]);
    print(described, 0, 60);
    if (k + 1 < count) nextPage();
  }
  finish();
  const double pixel = 1.0 / 300;
  for (std::size_t k = 0; k < count; ++k) {
    SCOPED_TRACE(std::string("the close layers from ") + tops[k][0]);
    const int page = static_cast<int>(k) + 1;
    EXPECT_EQ(notes[k], std::vector<std::string>{});
    const PageRaster drawing(file_, page, 300, PageRaster::Text::LeftOut);
    ASSERT_TRUE(drawing.ok()) << drawing.error();
    const std::vector<PlacedWord> all = words(page);
    double above = 0;
    std::size_t at = 0;
    for (const char* text : texts) {
      const std::string plain = std::regex_replace(text, std::regex("<[^>]*>"), "");
      double lowest = 0;
      for (const std::string& word : qv::split(plain, " ")) {
        while (at < all.size() && all[at].text != word) ++at;
        if (at >= all.size()) { ADD_FAILURE() << "\"" << word << "\" is not on the page"; break; }
        const PlacedWord& w = all[at++];
        const double h = w.yMax - w.yMin;
        EXPECT_GE(w.yMin, above - 0.003) << "\"" << word << "\" over the text above";
        EXPECT_LE(w.yMax, kBottom) << "\"" << word << "\" reaches past the bottom line";
        EXPECT_GT(h, 0.92 * 4.0 / 72) << "\"" << word << "\" is set below 4 points";
        EXPECT_EQ(drawing.count(w.xMin + pixel, w.yMin + 0.25 * h, w.xMax - pixel, w.yMax - pixel, dark), 0)
            << "a line through \"" << word << "\"";
        lowest = std::max(lowest, w.yMax);
      }
      above = lowest;
    }
  }
}
// A layer typed in metres that ends on the page's break once printed in feet (10.668 m is 35 ft):
// the converted depths stand a round-off apart from the break, which must not read as the layer
// going on to the next page. The next page does not describe it again, so what its own page cuts
// off at the foot is named there; each case with the column continuing layers and without.
TEST_F(ColumnLayers, ALayerEndingOnTheBreakWithinARoundOffIsCutAndNamedOnItsOwnPage) {
  log_.UnitsIn = "metric";
  log_.UnitsOut = "english";
  const std::string text =
      "Clayey sand: bluish grey, dry, very dense, heaving sand observed in augers; added water to control";
  addLayer("0", "", "Known (---)", "", "Above");
  addLayer("10.516", "", "Known (---)", "", text);
  addLayer("10.668", "", "Known (---)", "", "Below");
  addLayer("14", "", "Bottom of Boring (---)", "", "End");
  std::vector<std::vector<std::string>> notes;
  for (const char* goesOn : {"1", "0"}) {
    Column described = column(ztColumnType::MaterialDescription, 1, 1.2);
    described.AutoContinueLayers = goesOn;
    described.ShrinkText = "1";
    for (const auto& [top, bottom] : {std::pair{0.0, 35.0}, std::pair{35.0, 75.0}}) {
      notes.emplace_back();
      const print::JobNotesScope scope(notes.back());
      print(described, top, bottom);
      nextPage();
    }
  }
  finish();
  for (const int first : {1, 3}) {
    SCOPED_TRACE(first == 1 ? "continuing layers" : "not continuing layers");
    const std::vector<PlacedWord> own = words(first);
    const bool whole = !wordsNamed(own, "Clayey").empty() && !wordsNamed(own, "control").empty();
    const auto named = [&](int page) {
      return std::any_of(notes[page - 1].begin(), notes[page - 1].end(),
                         [&](const std::string& note) { return note.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(whole || named(first)) << "cut at the foot of its page and not named";
    EXPECT_TRUE(wordsNamed(words(first + 1), "Clayey").empty()) << "described again on the next page";
    EXPECT_FALSE(named(first + 1));
  }
}

// A thin layer stored after layers below it, its text shrunk: the text written before it has run
// down the column past the thin layer, to the page's foot, and the thin layer's text, following
// it, has no room left. It is left out and named, not set below the bottom line, into the clip.
TEST_F(ColumnLayers, AThinLayersTextFollowingATextToTheFootIsNamedNotHidden) {
  const std::string text = "Seam of gravel";
  addLayer("0", "", "Known (---)", "", "Above");
  addLayer("28.8", "", "Known (---)", "",
           "Well graded gravel: grey, saturated, with organics and rootlets in the upper six inches; some "
           "fine to coarse sand, trace of silt, cobbles and boulders; heaving sand observed in the augers");
  addLayer("20", "20.2", "Thin Layer (Bracketed)", "GP", text);
  std::vector<std::string> notes;
  {
    const print::JobNotesScope scope(notes);
    Column described = column(ztColumnType::MaterialDescription, 1, 2);
    described.ShrinkText = "1";
    print(described, 0, 30);
  }
  finish();
  const std::vector<PlacedWord> seam = wordsNamed(words(1), "Seam");
  const bool named = std::any_of(notes.begin(), notes.end(),
                                 [&](const std::string& note) { return note.find(text) != std::string::npos; });
  for (const PlacedWord& w : seam) EXPECT_LE(w.yMax, kBottom) << "set past the bottom line, into the clip";
  EXPECT_TRUE(named || !seam.empty()) << "neither shown nor named";
  EXPECT_FALSE(named && !seam.empty()) << "shown and named as left out";
}

TEST_F(ColumnLayers, MetricLogsPrintInFeet) {
  log_.UnitsIn = "metric";
  log_.UnitsOut = "english";
  addLayer("0", "3", "Known (---)", "SP", "Alpha");
  addLayer("3", "", "Bottom of Boring (---)", "", "Bravo");
  Column description = column(ztColumnType::MaterialDescription, 1, 2);
  Column symbol = column(ztColumnType::MaterialGraphicSymbol, 3, 1);
  print(description, 0, 20);
  print(symbol, 0, 20);
  finish();
  const double yEnd = yOf(3 * 3.2808399, 0, 20);
  ASSERT_EQ(wordsNamed(words(), "Bravo").size(), 1u);
  EXPECT_NEAR(wordsNamed(words(), "Bravo")[0].yMin, yEnd, 0.04);
  PageRaster page = render(1, 200);
  ASSERT_TRUE(page.ok()) << page.error();
  EXPECT_GT(page.count(3.55, yEnd - 0.15, 4.45, yEnd - 0.05, inked), 0);
  EXPECT_EQ(page.count(3.55, yEnd + 0.05, 4.45, yEnd + 0.3, inked), 0);
  EXPECT_GT(lineShare(page, 2.6, 3.4, yEnd, 200), 0.9);
}

TEST_F(ColumnLayers, ShrinkingIntoALayerWithoutHeightEnds) {
  Layer& layer = addLayer("5", "", "Thin Layer (Bracketed)", "", "A text that cannot fit into no height at all");
  layer.Shrink = "true";
  Column consistency = column(ztColumnType::Consistency, 3, 1);
  consistency.ShrinkText = "1";
  layer.Consistency = "Very stiff";
  Column description = column(ztColumnType::MaterialDescription, 1, 2);
  print(description, 0, 30);
  print(consistency, 0, 30);
  EXPECT_GT(pdf_->GetFontSize(), 0);
  finish();
}

TEST_F(ColumnLayers, OtherColumnsLineTheirLayersWhenAsked) {
  struct Case {
    const char* boundary;
    const char* printBoundary;
    bool top;
    bool bottom;
  };
  const Case cases[] = {
      {"Known (---)", "1", true, false},       {"Thin Layer (Bracketed)", "1", true, true},
      {"Queried (-- ? --)", "true", true, true}, {"Inferred (- -)", "1", true, false},
      {"Tick at Left (no line)", "1", false, false}, {"No Boundary", "1", false, false},
      {"", "1", true, false},                  {"Known (---)", "0", false, false},
  };
  for (const Case& c : cases) {
    log_.Layers.clear();
    addLayer("0", "10", c.boundary, "", "Text");
    Column remarks = column(ztColumnType::Remarks, 1, 1);
    remarks.PrintBoundary = c.printBoundary;
    print(remarks, 0, 20);
    nextPage();
  }
  finish();
  for (std::size_t p = 0; p < std::size(cases); ++p) {
    const Case& c = cases[p];
    PageRaster page = render(static_cast<int>(p + 1), 100);
    ASSERT_TRUE(page.ok()) << page.error();
    EXPECT_EQ(lineShare(page, 1.6, 2.4, kTop, 100) > 0.9, c.top) << c.boundary << " " << c.printBoundary;
    EXPECT_EQ(lineShare(page, 1.6, 2.4, yOf(10, 0, 20), 100) > 0.9, c.bottom) << c.boundary;
    EXPECT_TRUE(words(static_cast<int>(p + 1)).empty()) << "a remarks column writes no layer text";
  }
}

TEST_F(ColumnLayers, ALayerMayGiveItsTextsTheirOwnSize) {
  addLayer("0", "5", "Known (---)", "", "Small").FontSize = "Default";
  addLayer("5", "10", "Known (---)", "", "Large").FontSize = "16";
  addLayer("10", "15", "Known (---)", "", "Plain").FontSize = "big";
  Column description = column(ztColumnType::MaterialDescription, 1, 2);
  description.FontSize = "6 pt";
  pdf_->SetFontSize(9);
  print(description, 0, 30);
  EXPECT_NEAR(pdf_->GetFontSize(), 6, 1e-6) << "the column's size stays in force after the layers";
  finish();
  std::vector<PlacedWord> all = words();
  for (const char* word : {"Small", "Large", "Plain"}) ASSERT_EQ(wordsNamed(all, word).size(), 1u) << word;
  auto height = [&](const char* word) { return wordsNamed(all, word)[0].yMax - wordsNamed(all, word)[0].yMin; };
  EXPECT_NEAR(height("Large") / height("Small"), 16.0 / 6, 0.2);
  EXPECT_NEAR(height("Plain"), height("Small"), 0.005);
}

}  // namespace
}  // namespace qv::test
