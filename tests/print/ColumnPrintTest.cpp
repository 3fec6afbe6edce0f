// A template column's frame, title and depth scale on a page, and the depth conversions every
// column renderer places its entries with.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <optional>
#include <tuple>

#include <gtest/gtest.h>

#include "ColumnPageFixture.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "print/JobNotes.h"
#include "print/LogDepths.h"
#include "print/PrintUnits.h"

namespace qv::test {
namespace {

constexpr double kFeetPerMetre = 3.2808399;

TEST(ColumnDepths, ConvertDepthFollowsTheLogsUnits) {
  struct Case {
    const char* in;
    const char* out;
    const char* text;
    bool subUnit;
    double expected;
  };
  const Case cases[] = {
      {"english", "english", "10", false, 10},
      {"english", "ENGLISH", "18", true, 1.5},
      {"metric", "metric", "4.5", false, 4.5},
      {"metric", "Metric", "150", true, 1.5},
      {"english", "metric", "10", false, 10 / kFeetPerMetre},
      {"english", "metric", "12", true, 12 / (12 * kFeetPerMetre)},
      {"metric", "english", "3", false, 3 * kFeetPerMetre},
      {"metric", "english", "100", true, kFeetPerMetre},
      {"english", "english", "", false, 0},
      {"english", "english", "deep", false, 0},
      {"english", "english", "12.5 ft", false, 12.5},
  };
  for (const Case& c : cases) {
    LogData log;
    log.UnitsIn = c.in;
    log.UnitsOut = c.out;
    Column column;
    column.ld = &log;
    EXPECT_DOUBLE_EQ(column.ConvertDepth(c.text, c.subUnit), c.expected)
        << c.in << " to " << c.out << ": " << c.text << (c.subUnit ? " (sub-unit)" : "");
  }
}

std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }

std::shared_ptr<Layer> depthLayer(const std::string& top, const std::string& bottom) {
  auto layer = std::make_shared<Layer>();
  layer->Top = top;
  layer->Bottom = bottom;
  return layer;
}

std::shared_ptr<Sample> depthSample(const std::string& top, const std::string& length) {
  auto sample = std::make_shared<Sample>();
  sample->Top = top;
  sample->Length = length;
  return sample;
}

// A print job reads a log's depths once; every one must be the very number reading its text gives.
TEST(ColumnDepths, DepthsReadOnceForALogAreTheNumbersOfTheirTexts) {
  const char* units[][2] = {{"english", "english"}, {"metric", "Metric"}, {"english", "metric"}, {"metric", "english"}};
  const std::vector<std::string> texts = {"0",     "10",  "0.1",  "2.35", "-0",   "1e3", " 7",      "12.5 ft",
                                          "deep",  "",    "1e400", "-3.7", "0.3", "33.333333333333336"};
  for (const auto& [in, out] : units) {
    LogData log;
    log.UnitsIn = in;
    log.UnitsOut = out;
    log.Layers.clear();
    for (std::size_t k = 0; k < texts.size(); ++k) {
      log.Layers.push_back(depthLayer(texts[k], texts[texts.size() - 1 - k]));
      log.Samples.push_back(depthSample(texts[(k + 3) % texts.size()], texts[k]));
    }
    Column column;
    column.ld = &log;
    const qv::print::LogDepthsScope scope(log);
    const qv::print::DepthReader depths(column);
    for (std::size_t k = 0; k < texts.size(); ++k) {
      SCOPED_TRACE(std::string(in) + " to " + out + ", entry " + std::to_string(k));
      EXPECT_EQ(bits(depths.layerTop(k)), bits(column.ConvertDepth(log.Layers[k]->Top, false)));
      EXPECT_EQ(bits(depths.layerBottom(k)), bits(column.ConvertDepth(log.Layers[k]->Bottom, false)));
      EXPECT_EQ(bits(depths.sampleTop(k)), bits(column.ConvertDepth(log.Samples[k]->Top, false)));
      EXPECT_EQ(bits(depths.sampleLength(k)), bits(column.ConvertDepth(log.Samples[k]->Length, true)));
    }
    EXPECT_EQ(bits(qv::print::printedMaxDepthOut(log)), bits(qv::print::maxDepthOut(log)));
  }
}

// Entries added, removed or replaced after the reading, a log the reading is not of, and every
// log once the job's reading has ended, are read from their texts as they are then.
TEST(ColumnDepths, EntriesTheReadingDoesNotHoldAreReadFromTheirTexts) {
  LogData log, other;
  log.Layers = {depthLayer("0", "5"), depthLayer("5", "10")};
  log.Samples = {depthSample("1", "18")};
  other.Layers = {depthLayer("2", "4")};
  Column column, otherColumn;
  column.ld = &log;
  otherColumn.ld = &other;
  {
    const qv::print::LogDepthsScope scope(log);
    log.Layers.insert(log.Layers.begin(), depthLayer("-2", "0"));
    log.Layers.push_back(depthLayer("10", "12"));
    log.Samples[0] = depthSample("3", "24");
    log.Samples.push_back(depthSample("8", "6"));
    other.Layers[0]->Top = "2.5";
    const qv::print::DepthReader depths(column);
    const double expectedTops[] = {-2, 0, 5, 10};
    const double expectedBottoms[] = {0, 5, 10, 12};
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(depths.layerTop(k), expectedTops[k]) << k;
      EXPECT_EQ(depths.layerBottom(k), expectedBottoms[k]) << k;
    }
    EXPECT_EQ(depths.sampleTop(0), 3);
    EXPECT_EQ(depths.sampleLength(0), 2);
    EXPECT_EQ(depths.sampleTop(1), 8);
    EXPECT_EQ(depths.sampleLength(1), 0.5);
    EXPECT_EQ(qv::print::DepthReader(otherColumn).layerTop(0), 2.5);
  }
  log.Layers[1]->Top = "1";
  log.Layers[1]->Bottom = "4";
  const qv::print::DepthReader afterwards(column);
  EXPECT_EQ(afterwards.layerTop(1), 1);
  EXPECT_EQ(afterwards.layerBottom(1), 4);
}

// Template lengths are remembered per text: each answer, asked first in one unit and then in the
// other, and again, is the one MiscExtends::ConvertUnits gives; many different texts still are.
TEST(TemplateLengths, RememberedLengthsAreTheConvertedTexts) {
  std::vector<std::string> texts = {"0.25 in", "6 pt", "6 PT", "2", "", "1.5 cm", "10 mm", "0.0175 in",
                                    "1  in",   "abc", "-3 in", "1e3 pt", "0.25 in "};
  for (int k = 0; k < 1500; ++k) texts.push_back(std::to_string(k) + ".125 in");
  for (int round = 0; round < 2; ++round)
    for (const std::string& text : texts) {
      EXPECT_EQ(bits(qv::print::points(text)), bits(MiscExtends::ConvertUnits(text, MiscExtends::Points))) << text;
      EXPECT_EQ(bits(qv::print::inches(text)), bits(MiscExtends::ConvertUnits(text, MiscExtends::Inches))) << text;
    }
}

TEST(ColumnDepths, PaperPositionsAreLinearAndNotClipped) {
  Column column;
  column.y1 = "1.5 in";
  column.y2 = "9.5 in";
  column.topDepth = 10;
  column.bottomDepth = 50;
  EXPECT_DOUBLE_EQ(column.ConvertToPaperUnits(10), 1.5);
  EXPECT_DOUBLE_EQ(column.ConvertToPaperUnits(50), 9.5);
  EXPECT_DOUBLE_EQ(column.ConvertToPaperUnits(30), 5.5);
  EXPECT_DOUBLE_EQ(column.ConvertToPaperUnits(5), 0.5);
  EXPECT_DOUBLE_EQ(column.ConvertToPaperUnits(60), 11.5);
  column.bottomDepth = 10;  // no depth range: everything at the top, never a division by zero
  EXPECT_DOUBLE_EQ(column.ConvertToPaperUnits(20), 1.5);
}

// Columns of other sections and pages are asked in turn, and a column's scale texts change
// between pages: every answer follows the texts the column holds at the time.
TEST(ColumnDepths, PaperPositionsFollowTheScaleTextsOfTheMoment) {
  Column a, b;
  a.y1 = "1.5 in";
  a.y2 = "9.5 in";
  b.y1 = "108 pt";  // 1.5 in
  b.y2 = "8.5 in";
  for (Column* c : {&a, &b}) c->bottomDepth = 40;
  for (int round = 0; round < 2; ++round) {
    EXPECT_DOUBLE_EQ(a.ConvertToPaperUnits(20), 5.5);
    EXPECT_NEAR(b.ConvertToPaperUnits(20), 5, 1e-6);  // points are single-precision factors
  }
  a.y2 = "5.5 in";
  EXPECT_DOUBLE_EQ(a.ConvertToPaperUnits(20), 3.5);
  a.y1 = "0.5 in";
  EXPECT_DOUBLE_EQ(a.ConvertToPaperUnits(20), 3);
  EXPECT_NEAR(b.ConvertToPaperUnits(40), 8.5, 1e-6);
}

// What a page of a depth or elevation column shows: ticks every step from the page's top depth
// (at the left line pointing in, or at the right line pointing in), the measured depths labelled
// beside their own ticks, and for an elevation column the ground elevation its labels count from.
struct ScaleSpec {
  double top = 0, bottom = 0, step = 1;
  std::vector<double> measured;
  std::optional<double> ground;
  double xL = 0, xR = 0;
  bool leftTicks = true;
  // The depth the ticks are counted from, a whole number of steps from every tick; the page's
  // top when not given.
  std::optional<double> firstTick;
  // Depths where a line of the column beside ends on the scale's side line (a sample's box): a
  // label reads against them as against ticks, unless one lies within two points of its own.
  std::vector<double> sideLines = {};
  // How far a major tick reaches into the column: a tenth of an inch on the template's paper.
  double majorTick = 0.1;
};

constexpr double kPoint = 1.0 / 72;
// The resolution the labels' figures are found at.
constexpr int kInkDpi = 300;

class ColumnFrame : public ColumnPage {
 protected:
  // A scale column as the master template draws it: framed, 7 point labels, a major tick every 5
  // depth units and a minor one every unit; its ticks and labels as each test asks.
  static Column templateScale(ztColumnType type, double width = 0.35) {
    Column scale = column(type, 1, width);
    scale.FontSize = "7";
    scale.DrawTop = scale.DrawLeft = scale.DrawRight = "1";
    scale.TickInterval = "5";
    scale.MinorTicksPerMajor = "5";
    return scale;
  }

  // The log's layers from the ground down, one boundary at each depth given, each labelled on the
  // depth column; the last layer is open.
  void layersWithBoundariesAt(const std::vector<double>& boundaries) {
    double top = 0;
    for (const double b : boundaries) {
      Layer& layer = addLayer(qv::numberToText(top), qv::numberToText(b));
      layer.ShowOnDepthColumn = "true";
      top = b;
    }
    addLayer(qv::numberToText(top), "").ShowOnDepthColumn = "true";
  }

  // Judges every label of a depth or elevation column's page against the ticks the column draws,
  // placed by the page's own depth to page mapping (yOf): each names the depth of a drawn tick,
  // and the middle of its figures as rendered (pdftotext's box reaches down to the font's
  // descent, which figures do not) stands nearer that tick than any other; none crosses the
  // column's frame or a tick; no two intersect; and no measured depth is left out unless another
  // label less than a label's height away is written in its stead.
  static void expectLabelsReadAtTheirDepths(const std::vector<PlacedWord>& all, const PageRaster& page,
                                            const ScaleSpec& spec) {
    ASSERT_TRUE(page.ok()) << page.error();
    const auto pageY = [&](double depth) { return yOf(depth, spec.top, spec.bottom); };
    std::vector<double> ticks = spec.measured;
    const double first = spec.firstTick.value_or(spec.top);
    for (double k = std::ceil((spec.top - first) / spec.step - 1e-9); first + k * spec.step <= spec.bottom + 1e-9; ++k)
      ticks.push_back(first + k * spec.step);
    const auto depthOf = [&](const PlacedWord& w) {
      const double value = qv::parseNumber(w.text);
      return spec.ground ? *spec.ground - value : value;
    };
    ASSERT_FALSE(all.empty());
    std::vector<double> labelled;
    for (const PlacedWord& w : all) {
      SCOPED_TRACE(w.text);
      const double depth = depthOf(w);
      const auto own = std::min_element(ticks.begin(), ticks.end(), [&](double a, double b) {
        return std::fabs(a - depth) < std::fabs(b - depth);
      });
      ASSERT_LT(std::fabs(*own - depth), 0.006) << "a label of no tick";
      labelled.push_back(*own);
      double inkTop = w.yMax, inkBottom = w.yMin;
      for (double y = w.yMin; y <= w.yMax; y += 1.0 / kInkDpi)
        if (page.count(w.xMin, y, w.xMax, y + 1.0 / kInkDpi, [](const Rgb& p) { return p.isDark(); }) > 0) {
          inkTop = std::min(inkTop, y);
          inkBottom = std::max(inkBottom, y + 1.0 / kInkDpi);
        }
      ASSERT_LT(inkTop, inkBottom) << "no ink";
      const double middle = (inkTop + inkBottom) / 2;
      const double nearest = std::fabs(middle - pageY(*own));
      // The scale's top and foot labels stand just inside its lines whatever tick lies near.
      if (std::fabs(*own - spec.top) < 1e-9 || std::fabs(*own - spec.bottom) < 1e-9) {
        const bool top = std::fabs(*own - spec.top) < 1e-9;
        if (top) EXPECT_LT(w.yMin, kTop + 4 * kPoint) << "not just inside the top line";
        else EXPECT_GT(w.yMax, kBottom - 4 * kPoint) << "not just inside the bottom line";
        EXPECT_GT(w.yMin, kTop);
        EXPECT_LT(w.yMax, kBottom);
        continue;
      }
      for (const double tick : ticks)
        if (std::fabs(tick - *own) > 1e-9) EXPECT_LT(nearest, std::fabs(middle - pageY(tick))) << "nearer " << tick;
      // Ticks two points apart or less print as one mark, which a reader may take at any of its
      // ticks: the label stands nearer each of them than any tick beside the mark.
      std::vector<double> mark = {*own};
      for (bool grew = true; grew;) {
        grew = false;
        for (const double tick : ticks)
          if (std::find(mark.begin(), mark.end(), tick) == mark.end() &&
              std::any_of(mark.begin(), mark.end(),
                          [&](double m) { return std::fabs(pageY(tick) - pageY(m)) <= 2 * kPoint; }))
            mark.push_back(tick), grew = true;
      }
      for (const double member : mark)
        for (const double tick : ticks)
          if (std::find(mark.begin(), mark.end(), tick) == mark.end())
            EXPECT_LT(std::fabs(middle - pageY(member)), std::fabs(middle - pageY(tick)))
                << "nearer " << tick << " than " << member << " of the mark it reads at";
      for (const double line : spec.sideLines)
        if (std::fabs(pageY(line) - pageY(*own)) > 2 * kPoint)
          EXPECT_LT(nearest, std::fabs(middle - pageY(line))) << "nearer the line beside at " << line;
      EXPECT_GT(w.yMin, kTop);
      EXPECT_LT(w.yMax, kBottom);
      EXPECT_GE(w.xMin, spec.xL + kPoint - 0.002);
      EXPECT_LE(w.xMax, spec.xR - kPoint + 0.002);
      for (const double tick : ticks)
        if (w.yMin < pageY(tick) && pageY(tick) < w.yMax) {
          if (spec.leftTicks) EXPECT_GT(w.xMin, spec.xL + spec.majorTick) << "struck by the tick at " << tick;
          else EXPECT_LT(w.xMax, spec.xR - spec.majorTick) << "struck by the tick at " << tick;
        }
      for (const PlacedWord& o : all) {
        if (&o == &w) continue;
        const bool apart = w.xMax <= o.xMin || o.xMax <= w.xMin || w.yMax <= o.yMin || o.yMax <= w.yMin;
        EXPECT_TRUE(apart) << "over " << o.text;
      }
    }
    const auto isLabelled = [&](double depth) {
      return std::any_of(labelled.begin(), labelled.end(), [&](double d) { return std::fabs(d - depth) < 1e-9; });
    };
    const double height = all.front().yMax - all.front().yMin;
    for (const double depth : spec.measured) {
      if (isLabelled(depth)) continue;
      // Beside another label, of a measured depth or of the grid's, which comes first, or within a
      // line and a half of the scale's top or foot label, which stands just inside its line, off
      // its tick's middle.
      const double ends[] = {spec.top, spec.bottom};
      const bool crowded =
          std::any_of(labelled.begin(), labelled.end(),
                      [&](double other) {
                        return std::fabs(other - depth) > 1e-9 && std::fabs(pageY(other) - pageY(depth)) < height + kPoint;
                      }) ||
          std::any_of(std::begin(ends), std::end(ends), [&](double end) {
            return isLabelled(end) && std::fabs(pageY(end) - pageY(depth)) < 1.5 * height + kPoint;
          });
      EXPECT_TRUE(crowded) << "the measured depth " << depth << " is left out";
    }
  }
};

TEST_F(ColumnFrame, MajorTicksAreLabelledAtTheirDepths) {
  Column depth = column(ztColumnType::Depth, 0, 0.5);
  depth.TickInterval = "6";
  depth.MinorTicksPerMajor = "5";
  depth.DrawLeftTicksRight = "1";
  depth.DrawLeftLabels = "1";
  print(depth, 0, 30);
  finish();

  std::vector<PlacedWord> all = words();
  for (int d : {6, 12, 18, 24}) {
    std::vector<PlacedWord> label = wordsNamed(all, std::to_string(d));
    ASSERT_EQ(label.size(), 1u) << d;
    EXPECT_NEAR(label[0].yMid(), yOf(d, 0, 30), 0.06) << d;
    EXPECT_NEAR(label[0].xMin, 0.5 + 0.1 + 0.05 / 3, 0.03) << d;
  }
  // The page's last label is kept above the scale's bottom line, still beside its tick.
  std::vector<PlacedWord> last = wordsNamed(all, "30");
  ASSERT_EQ(last.size(), 1u);
  EXPECT_LT(last[0].yMax, kBottom);
  EXPECT_NEAR(last[0].yMid(), kBottom, 0.1);
  // Minor ticks carry no labels.
  EXPECT_TRUE(wordsNamed(all, "1.2").empty());
  EXPECT_TRUE(wordsNamed(all, "7.2").empty());

  PageRaster page = render(1, 200);
  ASSERT_TRUE(page.ok()) << page.error();
  auto dark = [](const Rgb& p) { return !p.isWhite(); };
  // A major tick reaches 0.1 in into the column, a minor one 0.05 in.
  const double yMajor = yOf(12, 0, 30);
  const double yMinor = yOf(13.2, 0, 30);
  EXPECT_GT(page.count(0.575, yMajor - 0.02, 0.59, yMajor + 0.02, dark), 0);
  EXPECT_EQ(page.count(0.575, yMinor - 0.02, 0.59, yMinor + 0.02, dark), 0);
  EXPECT_GT(page.count(0.51, yMinor - 0.02, 0.54, yMinor + 0.02, dark), 0);
}

TEST_F(ColumnFrame, ScaleLabelsStayBetweenTheLinesAndApart) {
  // A narrow elevation or depth column whose scale and layer boundaries label depths closer than
  // a line of text, on a scale of 35 depth units: every label stays below the top line, above
  // the bottom line, at least a point clear of the side lines, and off every other label.
  struct Case {
    ztColumnType type;
    bool leftLabels;
    double width;
  };
  const Case cases[] = {{ztColumnType::Elevation, true, 0.45},
                        {ztColumnType::Elevation, false, 0.42},
                        {ztColumnType::Depth, true, 0.3},
                        {ztColumnType::Depth2, false, 0.28}};
  std::vector<std::string> notes[std::size(cases)];
  log_.Header[LogData::kElevationHeader] = "412.6";
  for (const auto& [top, bottom, boundary] :
       {std::tuple{"0", "0.3", "Known (---)"}, {"0.3", "4.8", "Known (---)"}, {"4.8", "5.1", "Thin Layer (Bracketed)"},
        {"5.1", "12.2", "Known (---)"}, {"12.2", "12.3", "Thin Layer (Bracketed)"}, {"12.3", "34.9", "Known (---)"},
        {"34.9", "", "Known (---)"}}) {
    Layer& layer = addLayer(top, bottom, boundary);
    layer.ShowOnDepthColumn = "true";
    layer.ShowOnElevationColumn = "true";
  }
  for (const Case& c : cases) {
    Column scale = column(c.type, 1, c.width);
    scale.DrawTop = "1";
    scale.DrawLeft = "1";
    scale.DrawRight = "1";
    scale.TickInterval = "5";
    scale.MinorTicksPerMajor = "5";
    (c.leftLabels ? scale.DrawLeftTicksRight : scale.DrawRightTicksLeft) = "1";
    (c.leftLabels ? scale.DrawLeftLabels : scale.DrawRightLabels) = "1";
    {
      const qv::print::JobNotesScope scope(notes[static_cast<std::size_t>(&c - cases)]);
      print(scale, 0, 35);
    }
    nextPage();
  }
  finish();
  const std::vector<double> measured = {0.3, 4.8, 5.1, 12.2, 12.3, 34.9};
  for (std::size_t p = 0; p < std::size(cases); ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    const bool elevation = cases[p].type == ztColumnType::Elevation;
    ScaleSpec spec{0, 35, 1, measured, std::nullopt, kOffset + 1, kOffset + 1 + cases[p].width, cases[p].leftLabels,
                   std::nullopt};
    if (elevation) spec.ground = 412.6;
    const std::vector<PlacedWord> all = words(static_cast<int>(p) + 1);
    expectLabelsReadAtTheirDepths(all, render(static_cast<int>(p) + 1, kInkDpi), spec);
    // The ground's label stands at the top line, and the page's last, 35, at the bottom one. The
    // boundary 0.3 beside the top, a measured depth, is shown too: the top label is set smaller
    // to leave it room nearer its own tick. 34.9's tick prints as one mark with the foot line,
    // whose label reads there: it has no place of its own, and is named.
    EXPECT_EQ(wordsNamed(all, elevation ? "412.6" : "0").size(), 1u);
    EXPECT_EQ(wordsNamed(all, elevation ? "377.6" : "35").size(), 1u);
    EXPECT_EQ(wordsNamed(all, elevation ? "412.3" : "0.3").size(), 1u);
    EXPECT_TRUE(wordsNamed(all, elevation ? "377.7" : "34.9").empty());
    // Every measured depth is shown or named, once; nothing else is named.
    std::size_t named = 0;
    for (const double depth : measured) {
      const std::string text = qv::numberToText(elevation ? std::round((412.6 - depth) * 100) / 100 : depth);
      const std::string what = std::string(elevation ? "the elevation label" : "the depth label") + " \"" + text + "\"";
      const auto times = std::count_if(notes[p].begin(), notes[p].end(),
                                       [&](const std::string& n) { return n.find(what) != std::string::npos; });
      named += static_cast<std::size_t>(times);
      EXPECT_EQ(wordsNamed(all, text).size() + static_cast<std::size_t>(times), 1u) << text;
    }
    EXPECT_EQ(named, notes[p].size());
    // The bottom of a layer and the top of the thin layer below it share a depth: one label. The
    // grid's label of 5 gives way to the boundary at 5.1 beside it, its tick still reading.
    EXPECT_EQ(wordsNamed(all, elevation ? "400.4" : "12.2").size(), 1u);
    EXPECT_LE(wordsNamed(all, elevation ? "400.3" : "12.3").size(), 1u);
    EXPECT_EQ(wordsNamed(all, elevation ? "407.5" : "5.1").size(), 1u);
    EXPECT_TRUE(wordsNamed(all, elevation ? "407.6" : "5").empty());
  }
}

TEST_F(ColumnFrame, LabelsReadAtTheirOwnDepths) {
  // Columns as the master template draws them (0.35 in wide, 7 point labels, 35 depth units a
  // page, a tick every unit): an elevation column with its ticks and labels at the left line, a
  // depth column with them at the right line, of a log whose first boundary lies 0.3 below the
  // ground, and a metric log with a boundary 0.55 m above the page's last tick.
  struct Case {
    ztColumnType type;
    bool metric;
    std::vector<std::tuple<const char*, const char*>> layers;
    std::vector<double> measured;
  };
  const Case cases[] = {
      {ztColumnType::Elevation, false, {{"0", "0.3"}, {"0.3", "6.5"}, {"6.5", "17.2"}, {"17.2", ""}}, {0.3, 6.5, 17.2}},
      {ztColumnType::Depth, false, {{"0", "0.3"}, {"0.3", "6.5"}, {"6.5", "17.2"}, {"17.2", ""}}, {0.3, 6.5, 17.2}},
      {ztColumnType::Depth, true, {{"0", "2.6"}, {"2.6", "19.75"}, {"19.75", "34.45"}, {"34.45", ""}},
       {2.6, 19.75, 34.45}},
  };
  log_.Header[LogData::kElevationHeader] = "409.1";
  for (const Case& c : cases) {
    log_.Layers.clear();
    log_.UnitsIn = log_.UnitsOut = c.metric ? "metric" : "english";
    for (const auto& [top, bottom] : c.layers) {
      Layer& layer = addLayer(top, bottom);
      layer.ShowOnDepthColumn = "true";
      layer.ShowOnElevationColumn = "true";
    }
    Column scale = templateScale(c.type);
    const bool left = c.type == ztColumnType::Elevation;
    (left ? scale.DrawLeftTicksRight : scale.DrawRightTicksLeft) = "1";
    (left ? scale.DrawLeftLabels : scale.DrawRightLabels) = "1";
    print(scale, 0, 35);
    nextPage();
  }
  finish();
  for (std::size_t p = 0; p < std::size(cases); ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    const bool elevation = cases[p].type == ztColumnType::Elevation;
    ScaleSpec spec{0, 35, 1, cases[p].measured, std::nullopt, kOffset + 1, kOffset + 1.35, elevation, std::nullopt};
    if (elevation) spec.ground = 409.1;
    const std::vector<PlacedWord> all = words(static_cast<int>(p) + 1);
    expectLabelsReadAtTheirDepths(all, render(static_cast<int>(p) + 1, kInkDpi), spec);
    // Each boundary's label, 0.3's and 34.45's too: the labels of the page's top and last tick,
    // just inside the lines, are set smaller to leave them a place nearer their own ticks.
    for (const double depth : cases[p].measured) {
      const std::string text = qv::numberToText(elevation ? std::round((409.1 - depth) * 100) / 100 : depth);
      EXPECT_EQ(wordsNamed(all, text).size(), 1u) << text;
    }
  }
}

// A scale column asked to draw the material and sample boundaries ("Draw material boundary" and
// "Draw sample boundary" in the template editor) draws each boundary's line across it, from side
// line to side line: its labels stand clear of every such line (the grid's label of 10 ft, where a
// sample begins, too) and still read at their own ticks, or are named. A line across the scale
// reads as a tick: the grid's label of 15 ft, moved off the line of a boundary at 15.15 ft that the
// scale does not label, with the label of 14.7 ft just above, stands no nearer that line than its
// own tick. The page's top label stands between the top line and the first boundary's line, set
// smaller where that needs it (half a foot down); where even the smallest size has no room there
// (0.3 ft down) it is named.
TEST_F(ColumnFrame, LabelsKeepOffTheBoundaryLinesDrawnAcrossTheScale) {
  struct Case {
    ztColumnType type;
    double first;  // the first boundary's depth
    bool topShown;
  };
  const Case cases[] = {{ztColumnType::Elevation, 0.3, false},
                        {ztColumnType::Depth, 0.3, false},
                        {ztColumnType::Elevation, 0.5, true},
                        {ztColumnType::Depth, 0.5, true}};
  log_.Header[LogData::kElevationHeader] = "409.1";
  std::vector<std::string> notes[std::size(cases)];
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    log_.Layers.clear();
    const std::string first = qv::numberToText(c.first);
    for (const auto& [top, bottom] : {std::pair<std::string, std::string>{"0", first},
                                      {first, "6.5"},
                                      {"6.5", "14.7"},
                                      {"14.7", "15.15"},
                                      {"15.15", "17.2"},
                                      {"17.2", ""}}) {
      // The boundary at 15.15 is not labelled on the scale, but its line is drawn across it.
      Layer& layer = addLayer(top, bottom);
      layer.ShowOnDepthColumn = layer.ShowOnElevationColumn = top == "15.15" ? "false" : "true";
    }
    log_.Samples.clear();
    auto sample = std::make_shared<Sample>();
    sample->Top = "10";
    sample->Length = "4";
    log_.Samples.push_back(sample);
    Column scale = templateScale(c.type);
    scale.PrintBoundary = "1";
    scale.PrintBoundarySample = "1";
    const bool left = c.type == ztColumnType::Elevation;
    (left ? scale.DrawLeftTicksRight : scale.DrawRightTicksLeft) = "1";
    (left ? scale.DrawLeftLabels : scale.DrawRightLabels) = "1";
    {
      const qv::print::JobNotesScope scope(notes[k]);
      print(scale, 0, 35);
    }
    nextPage();
  }
  finish();
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    const bool elevation = c.type == ztColumnType::Elevation;
    SCOPED_TRACE(std::string(elevation ? "elevation, " : "depth, ") + qv::numberToText(c.first));
    const int page = static_cast<int>(k) + 1;
    const std::vector<PlacedWord> all = words(page);
    const std::vector<double> measured = {c.first, 6.5, 14.7, 17.2};
    ScaleSpec spec{0, 35, 1, measured, std::nullopt, kOffset + 1, kOffset + 1.35, elevation, std::nullopt};
    if (elevation) spec.ground = 409.1;
    spec.sideLines = {10, 10 + 4.0 / 12, 15.15};
    expectLabelsReadAtTheirDepths(all, render(page, kInkDpi), spec);
    // The middle of a word's box is its figures' ink: no boundary's line runs through it.
    for (const double depth : {c.first, 6.5, 10.0, 10 + 4.0 / 12, 14.7, 15.15, 17.2}) {
      const double y = yOf(depth, 0, 35);
      for (const PlacedWord& w : all) {
        const double inset = (w.yMax - w.yMin) / 5;
        EXPECT_FALSE(w.yMin + inset < y + kPoint / 2 && y - kPoint / 2 < w.yMax - inset)
            << "the line of the boundary at " << depth << " runs through \"" << w.text << "\"";
      }
    }
    // Each label once, on the page or in the notes; the page's top label where asked.
    const auto label = [&](double depth) {
      return qv::numberToText(elevation ? std::round((409.1 - depth) * 100) / 100 : depth);
    };
    std::vector<double> labelled = measured;
    labelled.push_back(0);
    labelled.push_back(35);
    for (const double depth : labelled) {
      const std::string text = label(depth);
      const auto named = std::count_if(notes[k].begin(), notes[k].end(), [&](const std::string& n) {
        return n.find(" label \"" + text + "\"") != std::string::npos;
      });
      EXPECT_EQ(wordsNamed(all, text).size() + static_cast<std::size_t>(named), 1u) << text;
    }
    EXPECT_EQ(wordsNamed(all, label(0)).size(), c.topShown ? 1u : 0u);
    EXPECT_EQ(wordsNamed(all, label(35)).size(), 1u);
  }
}

TEST_F(ColumnFrame, LabelsReadAtTheirOwnDepthsBesideTheSamplesBoxes) {
  // The sample column beside the depth scale draws each sample's box from the side line they
  // share: its top and bottom read as ticks. A label pushed off its tick by a boundary's label
  // next to it must not come to stand nearer such a line than its own tick: the page's grid
  // label beside a sample starting just below it, two boundaries close together over a
  // sample's bottom.
  struct Case {
    const char* name;
    std::vector<double> boundaries;
    std::vector<std::pair<const char*, const char*>> samples;  // top, length in inches
    std::vector<double> sideLines;
  };
  const Case cases[] = {
      {"a grid label below a boundary", {29.69}, {{"30.15", "18"}}, {30.15, 31.65}},
      {"two close boundaries", {28.08, 28.26}, {{"27.43", "12"}}, {27.43, 28.43}},
  };
  for (const Case& c : cases) {
    log_.Layers.clear();
    log_.Samples.clear();
    layersWithBoundariesAt(c.boundaries);
    for (const auto& [sampleTop, length] : c.samples) {
      auto s = std::make_shared<Sample>();
      s->Top = sampleTop;
      s->Length = length;
      log_.Samples.push_back(s);
    }
    Column scale = templateScale(ztColumnType::Depth);
    scale.DrawRightTicksLeft = scale.DrawRightLabels = "1";
    print(scale, 0, 35);
    nextPage();
  }
  finish();
  for (std::size_t p = 0; p < std::size(cases); ++p) {
    SCOPED_TRACE(cases[p].name);
    std::vector<double> measured = cases[p].boundaries;
    ScaleSpec spec{0, 35, 1, measured, std::nullopt, kOffset + 1, kOffset + 1.35, false, std::nullopt,
                   cases[p].sideLines};
    expectLabelsReadAtTheirDepths(words(static_cast<int>(p) + 1), render(static_cast<int>(p) + 1, kInkDpi), spec);
  }
}

TEST_F(ColumnFrame, LabelsReadAtTheMarkOfTicksTooCloseToTellApart) {
  // Two boundaries a little more than a point either side of a tick of the grid print as one
  // mark of three lines. The second boundary's label, crowded off its tick by the first's, must
  // not come to stand nearer the next tick than the top of that mark: it stands where it reads
  // at the mark, or is left out. Beside a minor tick, and beside a major one whose own label
  // gives way to the measured depth's; and a boundary less than two points below a major tick
  // (ticks 15.6 points apart on a page of 37 ft), whose label takes the tick's own place.
  struct Case {
    const char* name;
    std::vector<double> boundaries;
    double bottom = 35;
    const char* kept;  // the label that keeps its place at the mark
  };
  const Case cases[] = {
      {"beside a minor tick", {11.93, 12.07}, 35, "11.93"},
      {"beside a major tick", {24.93, 25.07}, 35, "24.93"},
      {"under two points below a major tick", {25.11}, 37, "25.11"},
  };
  for (const Case& c : cases) {
    log_.Layers.clear();
    layersWithBoundariesAt(c.boundaries);
    // Wide enough for the boundaries' labels at 7 points.
    Column scale = templateScale(ztColumnType::Depth, 0.45);
    scale.DrawRightTicksLeft = scale.DrawRightLabels = "1";
    print(scale, 0, c.bottom);
    nextPage();
  }
  finish();
  for (std::size_t p = 0; p < std::size(cases); ++p) {
    SCOPED_TRACE(cases[p].name);
    ScaleSpec spec{0, cases[p].bottom, 1, cases[p].boundaries, std::nullopt, kOffset + 1, kOffset + 1.45, false, std::nullopt};
    const std::vector<PlacedWord> all = words(static_cast<int>(p) + 1);
    expectLabelsReadAtTheirDepths(all, render(static_cast<int>(p) + 1, kInkDpi), spec);
    EXPECT_EQ(wordsNamed(all, cases[p].kept).size(), 1u);
  }
}

TEST_F(ColumnFrame, AScaleOffTheGridOfItsPageIsLabelledLikeOneOnIt) {
  // A printed offset or a first tick that is not a whole number of steps from the page's top: the
  // ticks still stand on the steps counted from the first tick, so the major ones carry their
  // depths (or elevations) as they do when the page starts on a tick, and the boundaries on major
  // ticks (0 and 5 here) are labelled by the scale.
  struct Case {
    const char* name;
    ztColumnType type;
    const char* units;
    const char* offset;
    const char* firstTick;
    double top, bottom;  // the page, before the offset
    double interval;
    std::vector<std::string> labels;
    std::vector<double> measured;  // the boundaries off the major ticks, labelled by their layers
  };
  const Case cases[] = {
      {"offset 2.5, first page", ztColumnType::Depth, "english", "2.5", "0", 0, 35, 5,
       {"0", "5", "10", "12.3", "15", "20", "25", "30"}, {12.3}},
      {"offset 2.5, second page", ztColumnType::Depth, "english", "2.5", "0", 35, 70, 5,
       {"35", "40", "45", "50", "55", "60", "65"}, {}},
      {"offset 2.5, elevations", ztColumnType::Elevation, "english", "2.5", "", 0, 35, 5,
       {"100", "95", "90", "87.7", "85", "80", "75", "70"}, {12.3}},
      {"first tick 2.5", ztColumnType::Depth, "english", "0", "2.5", 0, 35, 5,
       {"0", "2.5", "5", "7.5", "12.3", "12.5", "17.5", "22.5", "27.5", "32.5"}, {0, 5, 12.3}},
      {"metric offset 0.75", ztColumnType::Depth, "metric", "0.75", "0", 0, 10, 1,
       {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, {}},
  };
  log_.Header[LogData::kElevationHeader] = "100";
  for (const auto& [top, bottom] : {std::pair{"0", "5"}, {"5", "12.3"}, {"12.3", "90"}}) {
    Layer& layer = addLayer(top, bottom);
    layer.ShowOnDepthColumn = "true";
    layer.ShowOnElevationColumn = "true";
  }
  for (const Case& c : cases) {
    log_.UnitsIn = log_.UnitsOut = c.units;
    log_.PrintedOffset = c.offset;
    log_.FirstTick = c.firstTick;
    Column scale = column(c.type, 1, 0.35);
    scale.FontSize = "7";
    scale.DrawTop = scale.DrawLeft = scale.DrawRight = "1";
    scale.TickInterval = std::to_string(c.interval);
    scale.MinorTicksPerMajor = "5";
    scale.DrawLeftTicksRight = "1";
    scale.DrawLeftLabels = "1";
    scale.PrintBoundary = "0";  // as the master template's scales
    print(scale, c.top, c.bottom);
    nextPage();
  }
  finish();
  for (std::size_t p = 0; p < std::size(cases); ++p) {
    const Case& c = cases[p];
    SCOPED_TRACE(c.name);
    const double offset = qv::parseNumber(c.offset);
    ScaleSpec spec{c.top - offset, c.bottom - offset, c.interval / 5, c.measured, std::nullopt, kOffset + 1,
                   kOffset + 1.35, true, qv::parseNumber(c.firstTick)};
    if (c.type == ztColumnType::Elevation) spec.ground = 100;
    const std::vector<PlacedWord> all = words(static_cast<int>(p) + 1);
    std::vector<std::string> shown;
    for (const PlacedWord& w : all) shown.push_back(w.text);
    std::vector<std::string> expected = c.labels;
    std::sort(shown.begin(), shown.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    expectLabelsReadAtTheirDepths(all, render(static_cast<int>(p) + 1, kInkDpi), spec);
  }
}

TEST_F(ColumnFrame, NarrowScalesOnASmallerPaperLabelEveryMajorTick) {
  // The master template's 0.35 in scale columns with 7 point labels, laid out on Letter and
  // printed on A5, whose width is 0.686 of Letter's: the column is 0.24 in wide. A tick every
  // unit, a label every five, ticks into the column from the labelled side line and from the
  // other one too, and a boundary labelled between two ticks. Every major tick's label is
  // printed beside its own tick, and no line runs through a label. Six figures fit beside no
  // major tick even at 4 points: their ticks are drawn as minor ones.
  struct Case {
    const char* name;
    ztColumnType type;
    bool leftLabels, bothSides;
    double top;
    double ground = -20.7;
  };
  const Case cases[] = {
      {"elevations at the left, ticks from both sides", ztColumnType::Elevation, true, true, 0},
      {"elevations at the left, ticks from the left", ztColumnType::Elevation, true, false, 0},
      {"depths at the right, ticks from both sides", ztColumnType::Depth, false, true, 100},
      {"six figures at the left, ticks from the left", ztColumnType::Elevation, true, false, 0, -81.4},
  };
  constexpr double kScale = 0.686;
  for (const auto& [top, bottom] : {std::pair{"0", "17.6"}, {"17.6", "117.6"}, {"117.6", "200"}}) {
    Layer& layer = addLayer(top, bottom);
    layer.ShowOnDepthColumn = "true";
    layer.ShowOnElevationColumn = "true";
  }
  for (const Case& c : cases) {
    log_.Header[LogData::kElevationHeader] = qv::numberToText(c.ground);
    Column scale = templateScale(c.type);
    scale.PrintBoundary = "0";
    (c.leftLabels ? scale.DrawLeftLabels : scale.DrawRightLabels) = "1";
    if (c.leftLabels || c.bothSides) scale.DrawLeftTicksRight = "1";
    if (!c.leftLabels || c.bothSides) scale.DrawRightTicksLeft = "1";
    print(scale, c.top, c.top + 35, kScale);
    nextPage();
  }
  finish();
  for (std::size_t p = 0; p < std::size(cases); ++p) {
    const Case& c = cases[p];
    SCOPED_TRACE(c.name);
    const int page = static_cast<int>(p) + 1;
    const bool elevation = c.type == ztColumnType::Elevation;
    const double xL = kOffset + kScale, xR = xL + 0.35 * kScale;
    ScaleSpec spec{c.top, c.top + 35, 1, {c.top + 17.6}, std::nullopt, xL, xR, c.leftLabels, std::nullopt};
    const bool sixFigures = c.ground < -80;
    spec.majorTick = (sixFigures ? 0.05 : 0.1) * kScale;
    if (elevation) spec.ground = c.ground;
    const std::vector<PlacedWord> all = words(page);
    for (double d = c.top; d <= c.top + 35; d += 5) {
      const std::string label = qv::numberToText(elevation ? std::round((c.ground - d) * 100) / 100 : d);
      EXPECT_EQ(wordsNamed(all, label).size(), 1u) << label;
    }
    expectLabelsReadAtTheirDepths(all, render(page, kInkDpi), spec);
    // The page's drawing without its texts has nothing inside a label's box.
    const PageRaster drawing(file_, page, kInkDpi, PageRaster::Text::LeftOut);
    ASSERT_TRUE(drawing.ok()) << drawing.error();
    const double px = 1.0 / kInkDpi;
    for (const PlacedWord& w : all)
      EXPECT_EQ(drawing.count(w.xMin + px, w.yMin + px, w.xMax - px, w.yMax - px,
                              [](const Rgb& p) { return !p.isWhite(); }),
                0)
          << "a line through " << w.text;
  }
}

TEST_F(ColumnFrame, AGridLabelBesideItsShortTickKeepsItsPlaceBesideABoundaryOfItsMark) {
  // The narrow elevation column of the master template on A5: six figures fit beside a major tick
  // only drawn as a minor one. A boundary under two points above the tick at 40, whose five
  // figures fit beside a whole tick, and a sample's box beginning a few points below it, which
  // reads as a tick: the two ticks print as one mark, and the boundary's label stands beside it,
  // the grid's giving way to it. The boundary's tick, one with the grid's, runs no further into
  // the column than the grid's, which the label's letters begin just past.
  constexpr double kScale = 0.686;
  log_.Header[LogData::kElevationHeader] = "508.29";
  for (const auto& [top, bottom] : {std::pair{"0", "39.89"}, {"39.89", "90"}}) {
    Layer& layer = addLayer(top, bottom);
    layer.ShowOnElevationColumn = "true";
  }
  auto sample = std::make_shared<Sample>();
  sample->Top = "40.2";
  sample->Length = "18";
  log_.Samples.push_back(sample);
  Column scale = templateScale(ztColumnType::Elevation);
  scale.PrintBoundary = "0";
  scale.DrawLeftLabels = scale.DrawLeftTicksRight = "1";
  print(scale, 35, 70, kScale);
  finish();

  const double xL = kOffset + kScale, xR = xL + 0.35 * kScale;
  ScaleSpec spec{35, 70, 1, {39.89}, 508.29, xL, xR, true, std::nullopt, {40.2, 41.7}};
  spec.majorTick = 0.05 * kScale;
  const std::vector<PlacedWord> all = words();
  for (const char* label : {"473.29", "468.4", "463.29", "438.29"}) EXPECT_EQ(wordsNamed(all, label).size(), 1u) << label;
  EXPECT_TRUE(wordsNamed(all, "468.29").empty());
  expectLabelsReadAtTheirDepths(all, render(1, kInkDpi), spec);
  const PageRaster drawing(file_, 1, kInkDpi, PageRaster::Text::LeftOut);
  ASSERT_TRUE(drawing.ok()) << drawing.error();
  const double px = 1.0 / kInkDpi;
  for (const PlacedWord& w : all)
    EXPECT_EQ(drawing.count(w.xMin + px, w.yMin + px, w.xMax - px, w.yMax - px,
                            [](const Rgb& p) { return !p.isWhite(); }),
              0)
        << "a line through " << w.text;
}

TEST_F(ColumnFrame, ElevationColumnsLabelTheScaleAsElevations) {
  log_.Header[LogData::kElevationHeader] = "100.5";
  Column elevation = column(ztColumnType::Elevation, 0, 0.6);
  elevation.TickInterval = "2";
  elevation.MinorTicksPerMajor = "1";
  elevation.DrawRightLabels = "1";
  print(elevation, 0, 10);

  // Entered in metres, printed in feet: the elevation is converted before the depth is taken off.
  nextPage();
  log_.UnitsIn = "metric";
  log_.UnitsOut = "english";
  log_.Header[LogData::kElevationHeader] = "30";
  print(elevation, 0, 10);

  // Without a ground elevation the ticks stand without labels.
  nextPage();
  log_.Header[LogData::kElevationHeader] = "";
  print(elevation, 0, 10);
  finish();

  std::vector<PlacedWord> first = words(1);
  ASSERT_EQ(wordsNamed(first, "98.5").size(), 1u);
  EXPECT_NEAR(wordsNamed(first, "98.5")[0].yMid(), yOf(2, 0, 10), 0.06);
  EXPECT_EQ(wordsNamed(first, "90.5").size(), 1u);
  std::vector<PlacedWord> second = words(2);
  // 30 m is 98.43 ft; 4 ft below it is 94.43.
  EXPECT_EQ(wordsNamed(second, "94.43").size(), 1u);
  EXPECT_TRUE(words(3).empty());
}

TEST_F(ColumnFrame, AStepThatCannotAdvanceDrawsNoTicks) {
  struct Case {
    const char* interval;
    const char* minor;
  };
  const Case cases[] = {{"0", "5"}, {"", "5"}, {"none", "5"}, {"5", "0"}, {"0", "0"}, {"0.0000000001", "1"}};
  for (const Case& c : cases) {
    Column depth = column(ztColumnType::Depth, 0, 0.5);
    depth.TickInterval = c.interval;
    depth.MinorTicksPerMajor = c.minor;
    depth.DrawLeftTicksRight = "1";
    depth.DrawLeftLabels = "1";
    print(depth, 0, 30);
    nextPage();
  }
  finish();
  for (std::size_t p = 1; p <= std::size(cases); ++p) {
    PageRaster page = render(static_cast<int>(p), 100);
    ASSERT_TRUE(page.ok()) << page.error();
    EXPECT_EQ(page.count(0.5, kTop, 1.0, kBottom, [](const Rgb& px) { return !px.isWhite(); }), 0)
        << "interval " << cases[p - 1].interval << ", minor ticks " << cases[p - 1].minor;
  }
}

TEST_F(ColumnFrame, PrintedOffsetShiftsTheScaleInOutputUnits) {
  Column depth = column(ztColumnType::Depth, 0, 0.5);
  depth.TickInterval = "5";
  depth.MinorTicksPerMajor = "1";
  depth.DrawLeftLabels = "1";
  log_.PrintedOffset = "5";
  print(depth, 0, 30);
  EXPECT_DOUBLE_EQ(depth.topDepth, -5);
  EXPECT_DOUBLE_EQ(depth.bottomDepth, 25);

  nextPage();
  log_.UnitsIn = "metric";
  log_.UnitsOut = "english";
  log_.PrintedOffset = "3";
  print(depth, 0, 30);
  EXPECT_DOUBLE_EQ(depth.topDepth, -3 * kFeetPerMetre);
  EXPECT_DOUBLE_EQ(depth.bottomDepth, 30 - 3 * kFeetPerMetre);
  finish();

  std::vector<PlacedWord> first = words(1);
  ASSERT_EQ(wordsNamed(first, "-5").size(), 1u);
  // The first label stands just below the scale's top line, the last just above its bottom.
  EXPECT_NEAR(wordsNamed(first, "-5")[0].yMid(), kTop, 0.1);
  EXPECT_GT(wordsNamed(first, "-5")[0].yMin, kTop);
  ASSERT_EQ(wordsNamed(first, "25").size(), 1u);
  EXPECT_NEAR(wordsNamed(first, "25")[0].yMid(), kBottom, 0.1);
  EXPECT_LT(wordsNamed(first, "25")[0].yMax, kBottom);
}

TEST_F(ColumnFrame, FrameLinesTitleAndPlaceAreRestored) {
  Column description = column(ztColumnType::MaterialDescription, 1, 2);
  description.DrawTop = "1";
  description.DrawLeft = "1";
  description.DrawRight = "1";
  description.RotateText = "0";
  description.EnglishTitle = "DESCRIPTION";
  description.LineWidthTop = "0.02 in";
  description.LineWidthLeft = "0.02 in";
  description.LineWidthRight = "0.02 in";
  const std::string x1 = description.x1;
  const std::string width = description.Width;
  pdf_->SetLineWidth(0.003f);
  print(description, 0, 30, 1.5);
  EXPECT_EQ(description.x1, x1);
  EXPECT_EQ(description.Width, width);
  EXPECT_NEAR(pdf_->GetLineWidth(), 0.003, 1e-6);

  nextPage();
  // A column on the section's left edge leaves that side of its header to the section's box.
  Column symbol = column(ztColumnType::MaterialGraphicSymbol, 0, 1);
  symbol.DrawTop = "1";
  symbol.LineWidthLeft = "0.02 in";
  symbol.LineWidthRight = "0.02 in";
  symbol.LineWidthTop = "0.02 in";
  symbol.EnglishTitle = "GRAPHIC";
  symbol.RotateText = "1";
  symbol.Justify = "1";
  print(symbol, 0, 30);
  finish();

  // Scaled by 1.5: the column runs from 0.5 + 1.5 = 2 in to 2 + 3 = 5 in.
  std::vector<PlacedWord> first = words(1);
  ASSERT_EQ(wordsNamed(first, "DESCRIPTION").size(), 1u);
  const PlacedWord title = wordsNamed(first, "DESCRIPTION")[0];
  EXPECT_NEAR(title.xMid(), 3.5, 0.05);
  EXPECT_LT(title.yMax, kTop - 0.05);
  EXPECT_GT(title.yMin, 1.0);

  PageRaster page = render(1, 200);
  ASSERT_TRUE(page.ok()) << page.error();
  auto dark = [](const Rgb& p) { return p.isDark(); };
  EXPECT_GT(page.count(2.5, kTop - 0.02, 4.5, kTop + 0.02, dark), 0) << "top line";
  EXPECT_EQ(page.count(2.5, kBottom - 0.05, 4.5, kBottom + 0.05, dark), 0) << "no bottom line";
  EXPECT_GT(page.count(1.98, 3, 2.02, 8, dark), 0) << "left line";
  EXPECT_GT(page.count(4.98, 3, 5.02, 8, dark), 0) << "right line";
  EXPECT_GT(page.count(1.98, 1.05, 2.02, 1.4, dark), 0) << "header side line";

  PageRaster second = render(2, 200);
  ASSERT_TRUE(second.ok()) << second.error();
  EXPECT_GT(second.count(0.6, kBottom - 0.02, 1.4, kBottom + 0.02, dark), 0) << "bottom line";
  EXPECT_EQ(second.count(0.48, 1.05, 0.52, 1.4, dark), 0) << "no header line on the section's edge";
  EXPECT_GT(second.count(1.48, 1.05, 1.52, 1.4, dark), 0) << "header line inside the section";
  // The turned title reads upwards, centred in the header beside the column.
  EXPECT_GT(second.count(0.5, 1.0, 1.5, 1.45, dark), 0);
  EXPECT_FALSE(wordsNamed(words(2), "GRAPHIC").empty());
}

TEST_F(ColumnFrame, ATurnedTitleStaysInsideTheHeader) {
  // A title nearly as long as the header (1 in to 1.5 in, the gap of 0.075 in kept above the
  // scale) reaches neither the line above the header nor the scale, centred or not.
  for (const char* justify : {"1", "0"}) {
    Column symbol = column(ztColumnType::MaterialGraphicSymbol, 1, 0.4);
    symbol.EnglishTitle = "Sample Number";
    symbol.FontSizeTitle = "4";
    symbol.RotateText = "1";
    symbol.Justify = justify;
    print(symbol, 0, 30);
    nextPage();
  }
  finish();
  for (int page : {1, 2}) {
    std::vector<PlacedWord> all = words(page);
    ASSERT_EQ(all.size(), 2u) << page;
    for (const PlacedWord& w : all) {
      EXPECT_GT(w.yMin, 1.0) << w.text << " on page " << page;
      EXPECT_LT(w.yMax, kTop - 0.07) << w.text << " on page " << page;
    }
  }
}

TEST_F(ColumnFrame, TitlesTooLongForTheirBoxShowWholeInsideTheirColumn) {
  // Metric titles longer than the header (turned) or wider than the column (upright): each shows
  // whole, set smaller, inside the header and a point clear of the column's side lines.
  struct Case {
    const char* title;
    bool turned;
    const char* justify;
    const char* size;
  };
  const Case cases[] = {{"Blows per 150 mm", true, "0", "9"},   {"Blows per 150 mm", true, "1", "9"},
                        {"Elevation (metres)", true, "1", "9"}, {"USCS Symbol", true, "1", "9"},
                        {"Elevation (metres)", false, "1", "9"},
                        // One line just shorter than the header, centred along it.
                        {"USCS Symbol", true, "1", "4.5"}};
  log_.UnitsOut = "metric";
  for (const Case& c : cases) {
    Column titled = column(ztColumnType::Depth, 1, 0.35);
    titled.MetricTitle = c.title;
    titled.FontSizeTitle = c.size;
    titled.RotateText = c.turned ? "1" : "0";
    titled.Justify = c.justify;
    print(titled, 0, 30);
    nextPage();
  }
  finish();
  for (std::size_t n = 0; n < std::size(cases); ++n) {
    SCOPED_TRACE(cases[n].title);
    std::string shown;
    for (const PlacedWord& w : words(static_cast<int>(n) + 1)) {
      shown += (shown.empty() ? "" : " ") + w.text;
      // A point clear of the header's top line, whose half width lies inside the header.
      EXPECT_GE(w.yMin, 1.0 + 0.01 + kPoint - 0.002) << w.text;
      EXPECT_LE(w.yMax, kTop) << w.text;
      EXPECT_GE(w.xMin, 1.5 + kPoint - 0.002) << w.text;
      EXPECT_LE(w.xMax, 1.85 - kPoint + 0.002) << w.text;
    }
    // Turned titles read upwards: pdftotext may give their words either way round.
    std::vector<std::string> got = qv::split(shown, " "), expected = qv::split(cases[n].title, " ");
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected) << shown;
  }
}

TEST_F(ColumnFrame, AnUprightTitleWordWiderThanItsColumnAtFourPointsIsBrokenAndNamed) {
  // "REMARKS" needs about a quarter inch at 4 points; the column is a seventh of an inch wide, as a
  // Letter design's narrow column prints on A5. Its letters are all there, on lines inside the
  // column, and the notes say the word is broken.
  Column titled = column(ztColumnType::Remarks, 1, 0.14);
  titled.MetricTitle = titled.EnglishTitle = "REMARKS";
  titled.FontSizeTitle = "9";
  titled.RotateText = "0";
  std::vector<std::string> notes;
  {
    const qv::print::JobNotesScope scope(notes);
    print(titled, 0, 30);
  }
  finish();
  std::string shown;
  for (const PlacedWord& w : words()) {
    shown += w.text;
    EXPECT_GE(w.xMin, 1.5 + kPoint - 0.002) << w.text;
    EXPECT_LE(w.xMax, 1.64 - kPoint + 0.002) << w.text;
  }
  EXPECT_EQ(shown, "REMARKS");
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0], "To fit its column, a word of the column title \"REMARKS\" is broken across lines.");
}

TEST_F(ColumnFrame, APageWithoutDepthRangeDrawsNeitherTicksNorLayers) {
  addLayer("0", "10", "Known (---)", "SP", "Sand");
  Column description = column(ztColumnType::MaterialDescription, 1, 2);
  description.DrawLeftTicksRight = "1";
  description.DrawLeftLabels = "1";
  description.TickInterval = "1";
  description.MinorTicksPerMajor = "1";
  description.DrawLeft = "1";
  print(description, 10, 10);
  finish();
  EXPECT_TRUE(words().empty());
  PageRaster page = render(1, 100);
  ASSERT_TRUE(page.ok()) << page.error();
  EXPECT_GT(page.count(1.48, 3, 1.52, 8, [](const Rgb& p) { return p.isDark(); }), 0) << "frame line";
  EXPECT_EQ(page.count(1.55, kTop, 3.4, kBottom, [](const Rgb& p) { return !p.isWhite(); }), 0);
}

}  // namespace
}  // namespace qv::test
