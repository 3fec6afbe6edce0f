#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WellPageFixture.h"
#include "model/Sample.h"
#include "print/ColumnSampleGraph.h"
#include "print/JobNotes.h"

namespace {

using qv::test::Rgb;

std::shared_ptr<Sample> sample(const std::string& top, const std::string& length, const std::string& label,
                               const std::string& blows = "", const std::string& vertical = "middle") {
  auto s = std::make_shared<Sample>();
  s->Top = top;
  s->Length = length;
  s->Label = label;
  s->BlowCount = blows;
  s->VerticalPosition = vertical;
  return s;
}

bool notWhite(const Rgb& c) { return !c.isWhite(); }

TEST(BlowScale, SpansTheLogsNonZeroValues) {
  const struct {
    std::vector<const char*> blows;
    double smallest, largest;
  } cases[] = {
      {{"12", "0", "", "R"}, 12, 12},
      {{"5", "50/4", "100"}, 5, 100},
      {{"5-7-9", "-3", "WOH"}, -3, 5},
  };
  for (const auto& c : cases) {
    std::vector<std::shared_ptr<Sample>> samples;
    for (const char* b : c.blows) samples.push_back(sample("0", "", "", b));
    qv::BlowScale s = qv::blowScaleFor(samples, 1, 0.05);
    EXPECT_EQ(s.smallest, c.smallest) << c.blows[0];
    EXPECT_EQ(s.largest, c.largest) << c.blows[0];
  }
  // Values 4 to 22 across a column 1 in wide with 0.05 in margins: 0.05 in per blow.
  std::vector<std::shared_ptr<Sample>> samples{sample("0", "", "", "4"), sample("0", "", "", "10"),
                                               sample("0", "", "", "22")};
  qv::BlowScale s = qv::blowScaleFor(samples, 1, 0.05);
  EXPECT_NEAR(s.scale, 0.05, 1e-12);
  EXPECT_NEAR(s.offset(10), 0.3, 1e-12);
  EXPECT_NEAR(s.offset(22), 0.9, 1e-12);
}

TEST(BlowScale, OneValueOrNoneStandsInTheMiddleWithoutDividingByZero) {
  for (std::vector<const char*> blows : {std::vector<const char*>{"12"}, {"7", "7", "R"}, {}, {"", "0"}}) {
    std::vector<std::shared_ptr<Sample>> samples;
    for (const char* b : blows) samples.push_back(sample("0", "", "", b));
    qv::BlowScale s = qv::blowScaleFor(samples, 1.2, 0.1);
    EXPECT_FALSE(s.spansRange());
    EXPECT_EQ(s.scale, 0);
    EXPECT_NEAR(s.offset(12), 0.5, 1e-12);
    EXPECT_NEAR(s.offset(7), 0.5, 1e-12);
  }
}

class SampleColumnPrinting : public qv::test::WellPageFixture {
 protected:
  void SetUp() override {
    WellPageFixture::SetUp();
    column_.chartMargin = 0.05;
  }
  // The column from x 1 to 2; depths 0 to 9 on page one and 9 to 18 on page two, one inch a
  // foot from y 1.
  void printPage(double top, double bottom) {
    place(column_, 1, 1, top, bottom);
    column_.PrintSamples("0 in", samplers_);
  }
  // Whether the writer drew something other than white in a small box around (x, y).
  static bool inkNear(const qv::test::PageRaster& page, double x, double y, double r = 0.02) {
    return page.count(x - r, y - r, x + r, y + r, notWhite) > 0;
  }
  // No number that is not finite may reach a content stream.
  void expectFiniteContent() {
    if (!qv::test::toolAvailable("qpdf")) return;
    const auto plain = dir_ / "plain.pdf";
    qv::test::runCommand("qpdf --stream-data=uncompress --object-streams=disable " +
                         qv::test::shellQuote(file_.string()) + " " + qv::test::shellQuote(plain.string()));
    const std::string text = qv::toLowerCase(qv::test::readFile(plain));
    static const std::regex notFinite(R"([\s\[][-+]?(nan|inf))");
    EXPECT_FALSE(std::regex_search(text, notFinite));
  }

  Column column_;
  std::vector<std::string> samplers_;
};

TEST_F(SampleColumnPrinting, SampleIdsStandLevelWithTheSamplesOfTheirPage) {
  column_.ColumnType = "3";
  log_->Samples = {
      sample("2", "12", "A"),             // 2 to 3 ft: centred at y 3.5
      sample("4", "12", "B", "", "Top"),  // hangs from y 5
      sample("6", "12", "C", "", "BOTTOM"),  // stands on y 8
      sample("8", "12", "F"),             // ends exactly at the page break: page one only
      sample("8.5", "12", "D"),           // crosses the break: on both pages
      sample("9", "12", "E"),             // starts at the break: page two only
      sample("3.5", "", "G"),             // no length: one line high, centred on y 4.5
      sample("0", "12", "H"),             // shifted down half a foot by its offset
  };
  log_->Samples.back()->Offset = "0.5";
  printPage(0, 9);
  nextPage();
  printPage(9, 18);
  EXPECT_TRUE(samplers_.empty());
  finish({});

  const struct {
    const char* label;
    int page;
    double cy;  // NAN: the edge named below
    double top, bottom;
  } cases[] = {
      {"A", 1, 3.5, NAN, NAN},  {"B", 1, NAN, 5, NAN},  {"C", 1, NAN, NAN, 8},   {"F", 1, 9.5, NAN, NAN},
      {"D", 1, 9.75, NAN, NAN}, {"D", 2, 1.25, NAN, NAN}, {"E", 2, 1.5, NAN, NAN}, {"G", 1, 4.5, NAN, NAN},
      {"H", 1, 2.0, NAN, NAN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " page " + std::to_string(c.page));
    auto found = find(c.label, c.page);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0].cx(), 1.5, 0.02);
    if (!std::isnan(c.cy)) EXPECT_NEAR(found[0].cy(), c.cy, 0.03);
    if (!std::isnan(c.top)) EXPECT_NEAR(found[0].y1, c.top, 0.03);
    if (!std::isnan(c.bottom)) EXPECT_NEAR(found[0].y2, c.bottom, 0.03);
  }
  EXPECT_TRUE(find("F", 2).empty());
  EXPECT_TRUE(find("E", 1).empty());
}

TEST_F(SampleColumnPrinting, TextsWiderThanTheirColumnStayBetweenItsLines) {
  // Blow counts, as text and over the graph, sample IDs and laboratory values wider than their
  // half-inch column are set smaller a point clear of its side lines.
  struct Case {
    const char* type;  // the column's type number
    const char* graph;
    const char* word;
  };
  const Case cases[] = {{"4", "0", "28-45-50/10"}, {"4", "1", "28-45-50/10"}, {"3", "0", "SPT-12-AB-2024"},
                        {"11", "0", "112.4-118.9"}};
  for (const Case& c : cases) {
    log_->Samples = {sample("2", "18", "SPT-12-AB-2024", "28-45-50/10"), sample("5", "18", "S-2", "12")};
    log_->Samples.front()->CustomColumn[0] = "112.4-118.9";
    log_->Samples.back()->CustomColumn[0] = "99";
    Column column;
    column.chartMargin = 0.05;
    column.ColumnType = c.type;
    column.ShowBlowGraph = c.graph;
    column.ShowBlowValue = "1";
    column.FontSize = "6";
    place(column, 1, 0.5, 0, 9);
    column.PrintSamples("0 in", samplers_);
    nextPage();
  }
  finish({});
  constexpr double kPoint = 1.0 / 72;
  for (std::size_t n = 0; n < std::size(cases); ++n) {
    SCOPED_TRACE(std::string(cases[n].word) + " in a column of type " + cases[n].type);
    const auto found = find(cases[n].word, static_cast<int>(n) + 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_GE(found[0].x1, 1 + kPoint - 0.002);
    EXPECT_LE(found[0].x2, 1.5 - kPoint + 0.002);
  }
}

TEST_F(SampleColumnPrinting, ShrinkingBreaksTextsAtTheMarkersAndConsistencyKeepsItsInset) {
  const struct {
    const char* type;
    const char* shrink;
    std::vector<const char*> words;
  } cases[] = {
      {"3", "true", {"A1", "B2"}},  // sample ID, shrunk: the marker is a line end
      {"3", "0", {"A1//B2"}},       // printed as written
      {"5", "TRUE", {"A1", "B2"}},  // consistency
      {"5", "yes", {"A1//B2"}},
  };
  for (const auto& c : cases) {
    Column column;
    column.ColumnType = c.type;
    column.ShrinkText = c.shrink;
    log_->Samples = {sample("2", "12", "A1//B2")};
    log_->Samples[0]->Consistency = "A1//B2";
    place(column, 1, 1, 0, 9);
    column.PrintSamples("0 in", samplers_);
    nextPage();
  }
  finish({});
  int page = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.shrink);
    auto all = words(page++);
    ASSERT_EQ(all.size(), c.words.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
      EXPECT_EQ(all[i].text, c.words[i]);
      EXPECT_NEAR(all[i].cx(), 1.5, 0.03);
    }
    if (all.size() == 2) EXPECT_GT(all[1].y1, all[0].y1 + 0.05);
  }
}

TEST_F(SampleColumnPrinting, CustomColumnsShowTheirLaboratoryValueAndBoundaryLinesMarkTheSample) {
  auto s = sample("2", "12", "S-1");
  for (int i = 0; i < 7; ++i) s->CustomColumn[i] = "LAB" + std::to_string(i + 1);
  log_->Samples = {s};
  const struct {
    const char* type;
    const char* word;  // empty: no text
  } cases[] = {{"11", "LAB1"}, {"17", "LAB7"}, {"1", ""}, {"6", ""}};
  for (const auto& c : cases) {
    Column column;
    column.ColumnType = c.type;
    column.ShrinkText = "true";  // never consulted by a custom column
    column.PrintBoundarySample = "1";
    place(column, 1, 1, 0, 9);
    column.PrintSamples("0 in", samplers_);
    nextPage();
  }
  finish({});
  int page = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    auto all = words(page);
    if (*c.word) {
      ASSERT_EQ(all.size(), 1u);
      EXPECT_EQ(all[0].text, c.word);
      EXPECT_NEAR(all[0].cy(), 3.5, 0.03);
    } else {
      EXPECT_TRUE(all.empty());
    }
    auto raster = render(page++, 100);
    ASSERT_TRUE(raster.ok());
    // Lines across the column at the sample's top (y 3) and bottom (y 4), nothing between.
    EXPECT_TRUE(inkNear(raster, 1.1, 3.0));
    EXPECT_TRUE(inkNear(raster, 1.9, 4.0));
    EXPECT_FALSE(inkNear(raster, 1.1, 3.5, 0.05));
    EXPECT_FALSE(inkNear(raster, 2.2, 3.0));
  }
}

TEST_F(SampleColumnPrinting, SamplerSymbolsFillTheirSampleAndReportSamplersAndHatches) {
  qv::test::writeFile(qv::appState().fSamplers,
                      "<samplers><sampler source=\"new\"><id>Sandy</id><hatch><type>sand</type>"
                      "<location>full</location><color>&amp;h000000</color></hatch></sampler></samplers>");
  column_.ColumnType = "2";
  log_->Samples = {sample("1", "12", ""), sample("2", "12", ""), sample("3", "12", ""), sample("4", "12", ""),
                   sample("5", "12", ""), sample("6", "12", ""), sample("7", "12", "")};
  const char* types[] = {"ST", "ST", "ST", "", "SS", "Sandy", "sandy"};
  const char* positions[] = {"Normal", "LEFT", "right", "", "", "", ""};
  for (std::size_t i = 0; i < log_->Samples.size(); ++i) {
    log_->Samples[i]->SampleType = types[i];
    log_->Samples[i]->Position = positions[i];
  }
  printPage(0, 9);
  // Each sampler once, in any spelling.
  EXPECT_EQ(samplers_, (std::vector<std::string>{"ST", "SS", "Sandy"}));
  EXPECT_EQ(column_.hatchList, (std::vector<std::string>{"sand", "sand"}));
  finish(column_.hatchList);

  auto page = render(1, 100);
  ASSERT_TRUE(page.ok());
  auto dark = [&](double x, double y) { return page.at(x, y).isDark(); };
  // ST is solid black: whole width, left half, right half.
  EXPECT_TRUE(dark(1.2, 2.5));
  EXPECT_TRUE(dark(1.8, 2.5));
  EXPECT_TRUE(dark(1.2, 3.5));
  EXPECT_FALSE(dark(1.8, 3.5));
  EXPECT_FALSE(dark(1.2, 4.5));
  EXPECT_TRUE(dark(1.8, 4.5));
  // No sampler, no outline.
  EXPECT_FALSE(inkNear(page, 1.5, 5.5, 0.45));
  // SS fills the left half of its rectangle and is outlined.
  EXPECT_TRUE(dark(1.25, 6.5));
  EXPECT_FALSE(dark(1.75, 6.5));
  EXPECT_TRUE(inkNear(page, 1.75, 7.0));
  EXPECT_TRUE(inkNear(page, 2.0, 6.5));
}

TEST_F(SampleColumnPrinting, SamplerSymbolsStayInsideTheirBoxWhateverItsShape) {
  // Triangles from the corners of a box far wider than tall meet its sides at sharp angles: their
  // outlines must not poke out past the column's side lines, where they read as ticks of the
  // scale beside the column, nor above or below the box.
  qv::test::writeFile(qv::appState().fSamplers,
                      "<samplers><sampler source=\"new\"><id>NR</id><hatch><type>topbottomtriangles</type>"
                      "<location>full</location><color>&amp;h000000</color></hatch></sampler></samplers>");
  column_.ColumnType = "2";
  // One inch a foot: the first box is an inch wide and 0.27 in tall, the second, in the right half
  // of the column, half an inch wide and 0.13 in tall: corners of about 15 degrees, sharp enough
  // for a long point and not so sharp that the writer cuts it off.
  log_->Samples = {sample("1", "3.25", ""), sample("3", "1.6", "")};
  for (const auto& s : log_->Samples) s->SampleType = "NR";
  log_->Samples[1]->Position = "right";
  printPage(0, 9);
  finish(column_.hatchList);
  auto page = render(1, 300);
  ASSERT_TRUE(page.ok());
  // Inside: the symbol is drawn.
  EXPECT_TRUE(inkNear(page, 1.5, 2.135));
  EXPECT_TRUE(inkNear(page, 1.75, 4.065));
  // Beside each box, above and below it: nothing.
  EXPECT_EQ(page.count(0.6, 1.8, 0.985, 2.45, notWhite), 0);
  EXPECT_EQ(page.count(2.015, 1.8, 2.4, 2.45, notWhite), 0);
  EXPECT_EQ(page.count(1.0, 1.8, 2.0, 1.985, notWhite), 0);
  EXPECT_EQ(page.count(1.0, 2.285, 2.0, 2.45, notWhite), 0);
  EXPECT_EQ(page.count(1.2, 3.8, 1.485, 4.35, notWhite), 0);
  EXPECT_EQ(page.count(2.015, 3.8, 2.4, 4.35, notWhite), 0);
  EXPECT_EQ(page.count(1.5, 3.8, 2.0, 3.985, notWhite), 0);
  EXPECT_EQ(page.count(1.5, 4.15, 2.0, 4.35, notWhite), 0);
}

TEST_F(SampleColumnPrinting, SamplerSymbolsAreDrawnInBlack) {
  // A sampler whose symbol is red in the library still prints black.
  qv::test::writeFile(qv::appState().fSamplers,
                      "<samplers><sampler source=\"new\"><id>Red Tube</id><hatch><type>solid</type>"
                      "<location>full</location><color>&amp;hFF0000</color></hatch></sampler></samplers>");
  column_.ColumnType = "2";
  log_->Samples = {sample("1", "12", "")};
  log_->Samples[0]->SampleType = "Red Tube";
  printPage(0, 9);
  finish(column_.hatchList);
  auto page = render(1, 100);
  ASSERT_TRUE(page.ok());
  EXPECT_TRUE(page.at(1.5, 2.5).isDark());
  EXPECT_EQ(page.count(1.05, 2.05, 1.95, 2.95, [](const Rgb& c) { return !c.isGrey(); }), 0);
}

TEST_F(SampleColumnPrinting, BlowGraphJoinsPointsAcrossPagesAndBreaksAtTextsAndLabels) {
  column_.ColumnType = "4";
  column_.ShowBlowGraph = "1";
  column_.ShowBlowValue = "0";
  // Values 4 to 22: 0.05 in a blow from x 1.05.
  log_->Samples = {
      sample("1", "12", "", "4"),   // (1.05, 2.5)
      sample("3", "12", "", "10"),  // (1.35, 4.5)
      sample("5", "12", "", "R"),   // no point: breaks the line
      sample("6", "12", "", "18"),  // (1.75, 7.5), no line into it
      sample("7", "12", "", "22"),  // (1.95, 8.5)
      sample("12", "12", "", "16"),  // page two: (1.65, 4.5)
  };
  printPage(0, 9);
  nextPage();
  printPage(9, 18);
  finish({});
  expectFiniteContent();
  auto one = render(1, 200), two = render(2, 200);
  ASSERT_TRUE(one.ok());
  EXPECT_TRUE(inkNear(one, 1.2, 3.5));     // 4 to 10
  EXPECT_FALSE(inkNear(one, 1.55, 6.0));   // 10 to 18 passes the R: broken
  EXPECT_TRUE(inkNear(one, 1.85, 8.0));    // 18 to 22
  // On to the page's bottom, aimed at the 16 on the next page: it crosses y 10 at x 1.86.
  EXPECT_TRUE(inkNear(one, 1.905, 9.25));
  EXPECT_TRUE(inkNear(one, 1.862, 9.97, 0.015));
  EXPECT_FALSE(inkNear(one, 1.5, 9.9));
  // The next page starts the line where the previous one left it.
  EXPECT_TRUE(inkNear(two, 1.86, 1.03, 0.015));
  EXPECT_TRUE(inkNear(two, 1.755, 2.75));
  EXPECT_FALSE(inkNear(two, 1.3, 2.75));
}

TEST_F(SampleColumnPrinting, OneBlowValueStandsMidGraphAndEqualBottomsContinueStraightDown) {
  column_.ColumnType = "4";
  column_.ShowBlowGraph = "1";
  column_.ShowBlowValue = "1";
  // All values equal: the points stand in the middle, joined by a vertical line.
  log_->Samples = {sample("1", "12", "", "12"), sample("3", "12", "", "12")};
  printPage(0, 9);
  nextPage();
  // A single sample: its value is written in the middle.
  log_->Samples = {sample("1", "12", "", "12")};
  printPage(0, 9);
  nextPage();
  // Two samples ending at the same depth below the page: no slope, the line goes straight down.
  log_->Samples = {sample("1", "12", "", "4"), sample("7", "36", "", "10"), sample("10", "", "", "20")};
  column_.ShowBlowValue = "0";
  printPage(0, 9);
  finish({});
  expectFiniteContent();

  auto first = render(1, 200);
  EXPECT_TRUE(inkNear(first, 1.5, 3.0));
  EXPECT_TRUE(inkNear(first, 1.5, 4.0));
  EXPECT_FALSE(inkNear(first, 1.3, 3.5));
  for (int page : {1, 2}) {
    auto values = find("12", page);
    ASSERT_FALSE(values.empty()) << page;
    EXPECT_NEAR(values[0].cx(), 1.5, 0.03) << page;
    EXPECT_NEAR(values[0].cy(), 2.5, 0.03) << page;
  }
  // The 10 sits mid-way down its part of the page (y 8 to 10): x 1.05 + 6 x 0.9 / 16.
  auto third = render(3, 200);
  const double x = 1.05 + 6 * 0.9 / 16;
  EXPECT_TRUE(inkNear(third, x, 9.5));
  EXPECT_TRUE(inkNear(third, x, 9.97, 0.015));
  EXPECT_FALSE(inkNear(third, x + 0.15, 9.9));
}

TEST_F(SampleColumnPrinting, BlowValuesAreWrittenAsTextOrOverTheGraphOnAWhiteBacking) {
  // Values only: the count as written, markers turned into lines, centred in the column.
  column_.ColumnType = "4";
  log_->Samples = {sample("1", "12", "", "50/5"), sample("4", "", "", "5\\\\7//9")};
  printPage(0, 9);
  nextPage();
  // Both: values at their graph points over a white box, on a black ground that shows it.
  pdf_->SetColorFill("black");
  pdf_->DrawRect(0.5f, 1, 2, 9, 5, 0, 255);
  column_.ShowBlowGraph = "true";
  log_->Samples = {sample("1", "12", "", "5"), sample("3", "12", "", "15"), sample("5", "12", "", "25"),
                   sample("7", "12", "", "R")};
  printPage(0, 9);
  finish({});

  auto value = find("50/5", 1);
  ASSERT_EQ(value.size(), 1u);
  EXPECT_NEAR(value[0].cx(), 1.5, 0.03);
  EXPECT_NEAR(value[0].cy(), 2.5, 0.03);
  // Three lines centred on the short sample's depth (y 5).
  auto five = find("5", 1), seven = find("7", 1), nine = find("9", 1);
  ASSERT_EQ(five.size(), 1u);
  ASSERT_EQ(seven.size(), 1u);
  ASSERT_EQ(nine.size(), 1u);
  EXPECT_NEAR(seven[0].cy(), 5.0, 0.03);
  EXPECT_LT(five[0].cy(), seven[0].cy() - 0.05);
  EXPECT_GT(nine[0].cy(), seven[0].cy() + 0.05);

  // Values 5 to 25 over 0.9 in: 5 at x 1.05, 15 at 1.5, 25 at 1.95; R across the column.
  const struct {
    const char* text;
    double cx, cy;
  } cases[] = {{"5", 1.05, 2.5}, {"15", 1.5, 4.5}, {"25", 1.95, 6.5}, {"R", 1.5, 8.5}};
  for (const auto& c : cases) {
    auto w = find(c.text, 2);
    ASSERT_EQ(w.size(), 1u) << c.text;
    EXPECT_NEAR(w[0].cx(), c.cx, 0.03) << c.text;
    EXPECT_NEAR(w[0].cy(), c.cy, 0.03) << c.text;
  }
  auto page = render(2, 100);
  // Each value's backing runs across the whole graph on its line, from a point inside the column's
  // left line to a point inside its right one, R's too, wherever the value stands; outside the
  // column and between the lines of values it stays black.
  for (const auto& c : cases) {
    for (const double x : {1.03, 1.15, 1.5, 1.85, 1.97})
      if (std::fabs(x - c.cx) > 0.08) EXPECT_TRUE(page.at(x, c.cy).isWhite()) << c.text << " at " << x;
    EXPECT_TRUE(page.at(0.98, c.cy).isDark()) << c.text;
    EXPECT_TRUE(page.at(2.02, c.cy).isDark()) << c.text;
  }
  EXPECT_TRUE(page.at(1.5, 4.3).isDark());
  EXPECT_TRUE(page.at(1.5, 3.5).isDark());
}

// The blow counts of two crowded logs, values over the graph 7 pt high in a column 0.41 in wide,
// as two pages printed them: the lines between the points run among the values. No piece of a
// line shows in a value's row, where it stood against the value (". 50/3"", "WOH|", "5-29-33|"),
// nor between two rows closer than a row's height, where a piece that short reads as a mark of
// the values beside it (an apostrophe, a bar).
TEST_F(SampleColumnPrinting, NoPieceOfTheGraphsLinesStandsAgainstAValue) {
  struct Count {
    const char* top;
    const char* length;  // in the log's small unit (inches, centimetres)
    const char* blows;
  };
  struct Log {
    const char* name;
    bool metric;
    double bottom;       // the page's foot, in the log's unit; the page starts at 0
    double y0, perUnit;  // where depth 0 stands on the page, and the page's scale
    std::vector<Count> counts;
  };
  const Log logs[] = {
      {"a metric log", true, 33.5, 3.417, 0.12806,
       {{"1", "45", "21-25-50/5\""}, {"1.75", "60", "4-4-47"}, {"4.75", "45", "11-28-41"}, {"5.5", "45", "20-14-50"},
        {"7.19", "45", "50/4\""}, {"7.41", "30", "WOH"}, {"10.41", "30", "WOH"}, {"11.16", "45", "7-7-46"},
        {"14.91", "30", "50/3\""}, {"15.03", "60", "15"}, {"15.78", "15", "WOH"}, {"17.28", "60", "1-21-38"},
        {"18.78", "45", "17-22-50/5\""}, {"20.28", "60", "2-14-58"}, {"20.38", "15", "3-28-3"},
        {"21.13", "30", "50/4\""}, {"22.63", "45", "9-13-7"}, {"30.43", "60", "10-18-45"}, {"32.09", "60", "8-23-24"},
        {"32.69", "45", "2-11-33"}}},
      {"a log in feet", false, 111.369, 3.361, 0.039063,
       {{"3.5", "18", "20-12-60"}, {"15.803", "12", "WOH"}, {"20.724", "12", "19-30-16"}, {"25.645", "18", "4-3-38"},
        {"28.106", "18", "7-27-19"}, {"28.78", "18", "4-7-22"}, {"31.241", "18", "66"}, {"33.702", "18", "13-9-44"},
        {"36.163", "24", "5-29-33"}, {"38.624", "12", "50/6\""}, {"41.085", "6", "50/3\""},
        {"48.467", "6", "24-26-50/3\""}, {"50.928", "6", "19-4-10"}, {"55.849", "6", "16-22-20"},
        {"60.77", "12", "17-18-23"}, {"61.152", "24", "WOH"}, {"63.613", "6", "4-22-29"}, {"73.456", "24", "1-19-53"},
        {"75.456", "6", "1-7-34"}, {"80.377", "18", "15-15-29"}, {"85.298", "24", "9-23-51"}, {"90.219", "18", "50/3\""},
        {"92.68", "12", "20-26-40"}, {"97.601", "18", "7-21-26"}, {"107.443", "12", "22-28-50/2\""}}},
  };
  constexpr double kLeft = 1.273, kWidth = 0.412;
  column_.ColumnType = "4";
  column_.ShowBlowGraph = "1";
  column_.ShowBlowValue = "1";
  column_.FontSize = "7";
  std::vector<std::vector<std::string>> notes;
  for (const Log& log : logs) {
    if (&log != logs) nextPage();
    log_->UnitsIn = log_->UnitsOut = log.metric ? "metric" : "english";
    log_->Samples.clear();
    for (const Count& c : log.counts) log_->Samples.push_back(sample(c.top, c.length, "", c.blows));
    place(column_, kLeft, kWidth, 0, log.bottom, log.y0, log.y0 + log.bottom * log.perUnit);
    const qv::print::JobNotesScope scope(notes.emplace_back());
    column_.PrintSamples("0 in", samplers_);
  }
  finish({});

  const double pixel = 1.0 / 300;
  // The graph's lines, drawn at the page's line width (5 pixels here), as the pixels whose
  // neighbours all round are dark too: a leader a pixel wide, tying a stacked value to its sample,
  // has none.
  const auto strokes = [&](const qv::test::PageRaster& page, double x1, double y1, double x2, double y2) {
    int n = 0;
    for (int y = static_cast<int>(y1 * 300); y < static_cast<int>(y2 * 300); ++y)
      for (int x = static_cast<int>(x1 * 300); x < static_cast<int>(x2 * 300); ++x) {
        bool all = true;
        for (int dy = -1; dy <= 1 && all; ++dy)
          for (int dx = -1; dx <= 1 && all; ++dx) all = page.grey(x + dx, y + dy) < 128;
        n += all;
      }
    return n;
  };
  for (std::size_t n = 0; n < std::size(logs); ++n) {
    SCOPED_TRACE(logs[n].name);
    const int page = static_cast<int>(n) + 1;
    const qv::test::PageRaster lines(file_, page, 300, qv::test::PageRaster::Text::LeftOut);
    ASSERT_TRUE(lines.ok()) << lines.error();
    // The values' rows down the column, each the extent of its words.
    std::vector<Word> rows;
    for (const Word& w : words(page)) {
      if (w.cx() < kLeft || w.cx() > kLeft + kWidth) continue;
      if (!rows.empty() && std::fabs(rows.back().cy() - w.cy()) < 0.02) {
        rows.back().x1 = std::min(rows.back().x1, w.x1);
        rows.back().x2 = std::max(rows.back().x2, w.x2);
        rows.back().text += " " + w.text;
      } else {
        rows.push_back(w);
      }
    }
    std::sort(rows.begin(), rows.end(), [](const Word& a, const Word& b) { return a.y1 < b.y1; });
    for (const Count& c : logs[n].counts) {
      const bool shown = std::any_of(rows.begin(), rows.end(), [&](const Word& r) { return r.text == c.blows; });
      const bool named = std::any_of(notes[n].begin(), notes[n].end(), [&](const std::string& note) {
        return note.find("the blows \"" + std::string(c.blows) + "\"") != std::string::npos;
      });
      EXPECT_TRUE(shown || named) << c.blows << " at " << c.top << " is neither shown nor named";
    }
    // Across the graph, a point and a half inside the column's sides.
    const double x1 = kLeft + 1.5 / 72, x2 = kLeft + kWidth - 1.5 / 72;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Word& r = rows[i];
      EXPECT_EQ(strokes(lines, x1, r.y1 + pixel, x2, r.y2 - pixel), 0) << "a stroke in the row of " << r.text;
      if (i + 1 == rows.size()) continue;
      const Word& next = rows[i + 1];
      if (next.y1 - r.y2 < r.y2 - r.y1)
        EXPECT_EQ(strokes(lines, x1, r.y2, x2, next.y1), 0)
            << "a piece of a line between " << r.text << " and " << next.text << ", " << (next.y1 - r.y2) * 72
            << " pt apart";
    }
  }
}

TEST_F(SampleColumnPrinting, ACountWithoutAPointStandsClearOfTheGraphsLines) {
  // WOH and R have no point on the graph, yet their texts stand among its lines: a count beside
  // them whose point lies level with them starts a line there. Neither text is struck by it.
  column_.ColumnType = "4";
  column_.ShowBlowGraph = "true";
  column_.ShowBlowValue = "true";
  const char* const counts[] = {"WOH", "R"};
  for (const char* count : counts) {
    log_->Samples = {sample("1", "24", "", count), sample("1.4", "12", "", "10"), sample("4", "12", "", "4"),
                     sample("6", "12", "", "16")};
    printPage(0, 9);
    nextPage();
  }
  finish({});
  for (int page = 1; page <= 2; ++page) {
    SCOPED_TRACE(counts[page - 1]);
    const auto texts = find(counts[page - 1], page);
    ASSERT_EQ(texts.size(), 1u);
    const qv::test::PageRaster lines(file_, page, 300, qv::test::PageRaster::Text::LeftOut);
    ASSERT_TRUE(lines.ok());
    const double pixel = 1.0 / 300;
    const auto& w = texts[0];
    EXPECT_EQ(lines.count(w.x1 + pixel, w.y1 + pixel, w.x2 - pixel, w.y2 - pixel, notWhite), 0)
        << "a line through " << w.text << " at " << w.x1 << ", " << w.y1;
  }
}

TEST_F(SampleColumnPrinting, AValueTooWideForItsColumnIsStruckByNoLineOfTheGraph) {
  // In a column 0.4 in wide the 30-45-50/4" is too wide to move clear of the side lines: it is
  // fitted across the column. Its point is at the scale's right end (x 1.35, y 2.5); the next
  // count's is at the left end (x 1.05) 0.03 in lower, and its line runs back under the whole
  // value. The 6 moves below the value, and the line reaches neither text.
  column_.ColumnType = "4";
  column_.ShowBlowGraph = "1";
  column_.ShowBlowValue = "1";
  log_->Samples = {sample("1", "12", "", "30-45-50/4\""), sample("1.03", "12", "", "6"),
                   sample("6", "12", "", "12")};
  place(column_, 1, 0.4, 0, 9);
  column_.PrintSamples("0 in", samplers_);
  finish({});
  const qv::test::PageRaster lines(file_, 1, 300, qv::test::PageRaster::Text::LeftOut);
  ASSERT_TRUE(lines.ok());
  const double pixel = 1.0 / 300;
  for (const char* text : {"30-45-50/4\"", "6"}) {
    const auto value = find(text);
    ASSERT_EQ(value.size(), 1u) << text;
    const auto& w = value[0];
    EXPECT_EQ(lines.count(w.x1 + pixel, w.y1 + pixel, w.x2 - pixel, w.y2 - pixel, notWhite), 0)
        << "a line through " << w.text << " at " << w.x1 << ", " << w.y1;
  }
}

TEST_F(SampleColumnPrinting, AValueAtTheScalesEndOnASampleReachingPastThePageIsStruckByNoLine) {
  // The 50/6 (8.6 ft to 9.6 ft, its point at x 1.95, y 9.8) reaches past the page's bottom, and the
  // next sample begins below it. Its line runs to the page's bottom inside the graph, and neither
  // that line nor the one into its point runs through the value, which moved in to the side line.
  column_.ColumnType = "4";
  column_.ShowBlowGraph = "1";
  column_.ShowBlowValue = "1";
  log_->Samples = {sample("1", "12", "", "4"), sample("8.6", "12", "", "50/6"), sample("9", "12", "", "5")};
  printPage(0, 9);
  finish({});
  const auto value = find("50/6");
  ASSERT_EQ(value.size(), 1u);
  const qv::test::PageRaster lines(file_, 1, 300, qv::test::PageRaster::Text::LeftOut);
  ASSERT_TRUE(lines.ok());
  const double pixel = 1.0 / 300;
  const auto& w = value[0];
  EXPECT_EQ(lines.count(w.x1 + pixel, w.y1 + pixel, w.x2 - pixel, w.y2 - pixel, notWhite), 0)
      << "a line through " << w.text << " at " << w.x1 << ", " << w.y1;
  // Nothing of the graph past the column's right line.
  EXPECT_EQ(lines.count(2.02, 9.0, 2.5, 10.0, notWhite), 0);
}

TEST_F(SampleColumnPrinting, BlowValuesAtTheEndsOfTheScaleStayBetweenTheColumnsLines) {
  // The smallest and the largest value stand only the chart margin inside the column's lines:
  // centred on their points they would run over them. They move in just far enough and still
  // cover their point; a value in between stays centred on its point.
  column_.ColumnType = "4";
  column_.ShowBlowGraph = "1";
  column_.ShowBlowValue = "1";
  log_->Samples = {sample("1", "12", "", "4-6-9"), sample("3", "12", "", "27"), sample("5", "12", "", "50/5")};
  printPage(0, 9);
  finish({});

  // Values 4 to 50 over 0.9 in from x 1.05.
  const struct {
    const char* text;
    double point;
    bool centred;
  } cases[] = {{"4-6-9", 1.05, false}, {"27", 1.05 + 23 * 0.9 / 46, true}, {"50/5", 1.95, false}};
  for (const auto& c : cases) {
    auto w = find(c.text);
    ASSERT_EQ(w.size(), 1u) << c.text;
    EXPECT_GE(w[0].x1, 1.0) << c.text;
    EXPECT_LE(w[0].x2, 2.0) << c.text;
    EXPECT_LT(w[0].x1, c.point) << c.text;
    EXPECT_GT(w[0].x2, c.point) << c.text;
    if (c.centred) EXPECT_NEAR(w[0].cx(), c.point, 0.01) << c.text;
  }
}

TEST_F(SampleColumnPrinting, RemarksTakeTheirPlaceSizeAndReachToThePagesBottom) {
  column_.ColumnType = "10";
  column_.FontSize = "6 pt";
  auto top = sample("1", "12", "", "", "top");
  // Short enough to keep its 12 points in the column's 0.78 in between the insets.
  top->Remarks = "TOPW";
  auto bottom = sample("3", "12", "", "", "Bottom");
  bottom->Remarks = "BOTTOMWORD";
  auto middle = sample("5", "12", "", "", "MIDDLE");
  middle->Remarks = "MIDWORD";
  middle->Offset = "0.25";
  auto none = sample("6", "12", "", "", "");
  none->Remarks = "NOWHERE";
  log_->Samples = {top, bottom, middle, none};
  const char* sizes[] = {"12", "Default", "", "-2"};
  for (std::size_t i = 0; i < 4; ++i) log_->Samples[i]->FontSize = sizes[i];
  printPage(0, 9);
  EXPECT_NEAR(pdf_->GetFontSize(), 6, 1e-6);
  finish({});

  auto t = find("TOPW"), b = find("BOTTOMWORD"), m = find("MIDWORD");
  ASSERT_EQ(t.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_TRUE(find("NOWHERE").empty());
  // Left-aligned 0.11 in inside the column.
  EXPECT_NEAR(t[0].x1, 1.11, 0.02);
  EXPECT_NEAR(b[0].x1, 1.11, 0.02);
  EXPECT_NEAR(t[0].y1, 2.0, 0.06);
  EXPECT_NEAR(b[0].y2, 5.0, 0.06);
  EXPECT_NEAR(m[0].cy(), 6.75, 0.03);
  // 12 pt against the column's 6 pt; a size of no use keeps the column's.
  EXPECT_NEAR((t[0].y2 - t[0].y1) / (m[0].y2 - m[0].y1), 2, 0.15);
  EXPECT_NEAR((b[0].y2 - b[0].y1) / (m[0].y2 - m[0].y1), 1, 0.1);
}

TEST_F(SampleColumnPrinting, RemarksOfASampleAtThePagesTopStayBelowTheTopLine) {
  // Three lines of remarks centred on, or standing on, a sample that begins at the page's top:
  // the first line is not struck through by the column's top line. A sample lower down keeps
  // its remarks centred on it.
  column_.ColumnType = "10";
  column_.FontSize = "6 pt";
  for (const char* position : {"middle", "bottom"}) {
    auto first = sample("0", "3", "", "", position);
    first->Remarks = "Bulk sample 0-1 ft";
    auto lower = sample("5", "12", "", "", "middle");
    lower->Remarks = "Wet";
    log_->Samples = {first, lower};
    place(column_, 1, 0.4, 0, 9);
    column_.PrintSamples("0 in", samplers_);
    nextPage();
  }
  finish({});
  for (int page : {1, 2}) {
    SCOPED_TRACE(page);
    for (const char* word : {"Bulk", "sample", "0-1", "ft"}) {
      const auto found = find(word, page);
      ASSERT_EQ(found.size(), 1u) << word;
      EXPECT_GE(found[0].y1, 1.0) << word;
      EXPECT_LT(found[0].y1, 1.5) << word;
    }
    ASSERT_EQ(find("Wet", page).size(), 1u);
    EXPECT_NEAR(find("Wet", page)[0].cy(), 6.5, 0.03);
  }
}

TEST_F(SampleColumnPrinting, SampleTextsStayInsideTheTopAndBottomLines) {
  // Samples of no length at the top of a continued page (9 ft, y 1) and just above its bottom
  // (17.98 ft, y 9.98): a text centred on either would be struck through by the column's top or
  // bottom line. It moves in just far enough, in every kind of sample text column.
  const struct {
    const char* type;
    bool graph;
  } columns[] = {{"3", false}, {"4", false}, {"4", true}, {"5", false}, {"11", false}};
  for (const auto& c : columns) {
    column_ = Column();
    column_.chartMargin = 0.05;
    column_.ColumnType = c.type;
    column_.ShowBlowGraph = c.graph ? "1" : "0";
    column_.ShowBlowValue = "1";
    auto top = sample("9", "0", "S-3", "50/0"), bottom = sample("17.98", "", "S-9", "50/1");
    top->Consistency = "Dense";
    bottom->Consistency = "Soft";
    top->CustomColumn = {"12.5"};
    bottom->CustomColumn = {"31.0"};
    log_->Samples = {sample("2", "12", "S-1", "20"), top, bottom};
    printPage(9, 18);
    nextPage();
  }
  finish({});
  for (int page = 1; page <= 5; ++page) {
    SCOPED_TRACE(page);
    const auto all = words(page);
    ASSERT_EQ(all.size(), 2u);
    for (const auto& w : all) {
      EXPECT_GE(w.y1, 1.0) << w.text;
      EXPECT_LE(w.y2, 10.0) << w.text;
      // Still level with its sample: moved in by less than a line.
      if (w.cy() < 5) EXPECT_LT(w.y1, 1.05) << w.text;
      else EXPECT_GT(w.y2, 9.95) << w.text;
    }
  }
}

TEST_F(SampleColumnPrinting, ATopRemarkStaysAboveTheBottomOfThePaperInUse) {
  // A long remark that wraps into twelve lines (1.22 in) in a narrow column.
  std::string text;
  for (int i = 1; i <= 12; ++i) text += "W" + std::to_string(i) + " ";
  auto s = sample("9.2", "12", "", "", "top");
  s->Remarks = text;
  log_->Samples = {s};
  column_.ColumnType = "10";
  // Letter, from y 10.2: the bottom edge of the paper 0.8 in lower; the remark stands higher, whole.
  place(column_, 1, 0.4, 0, 12, 1, 13);
  column_.PrintSamples("0 in", samplers_);
  // Legal, from y 11.5: below 11 in, yet the whole remark fits above the edge at 14 in.
  pdf_->EndPage();
  pdf_->SetPaperSize(255, 8.5f, 14);
  pdf_->BeginPage(0);
  pdf_->SetFont("Arial", 6, 0, 0);
  log_->Samples[0]->Top = "10.5";
  column_.PrintSamples("0 in", samplers_);
  // Letter again, the column from y 10.2 on: no room for all of it on the paper, it is cut at its edge.
  pdf_->EndPage();
  pdf_->SetPaperSize(255, 8.5f, 11);
  pdf_->BeginPage(0);
  log_->Samples[0]->Top = "0";
  place(column_, 1, 0.4, 0, 2.8, 10.2, 13);
  column_.PrintSamples("0 in", samplers_);
  finish({});
  auto letter = words(1), legal = words(2), cut = words(3);
  EXPECT_EQ(letter.size(), 12u);
  for (const auto& w : letter) {
    EXPECT_GT(w.y1, 11 - 1.22 - 0.2);
    EXPECT_LT(w.y2, 11.01);
  }
  EXPECT_EQ(legal.size(), 12u);
  for (const auto& w : legal) {
    EXPECT_GT(w.y1, 11.49);
    EXPECT_LT(w.y2, 14);
  }
  EXPECT_GT(cut.size(), 5u);
  EXPECT_LT(cut.size(), 9u);
  for (const auto& w : cut) EXPECT_LT(w.y2, 11.01);
}

}  // namespace

namespace {

// A log without samples draws nothing in any column that shows samples, and the page stays sound.
TEST_F(SampleColumnPrinting, ALogWithoutSamplesLeavesEverySampleColumnBlank) {
  for (const char* type : {"2", "3", "4", "5", "10", "11", "17", "21"}) {
    SCOPED_TRACE(type);
    column_.ColumnType = type;
    printPage(0, 9);
  }
  EXPECT_TRUE(samplers_.empty());
  finish({});
  expectFiniteContent();
  EXPECT_TRUE(words().empty());
  const qv::test::PageRaster page = render(1, 50);
  EXPECT_EQ(page.count(1.0, 1.0, 2.0, 10.0, notWhite), 0);
}

// Sample depths are read in the log's input units (lengths in inches or centimetres) and drawn
// in its output units: an ID stands at the middle of its sample whatever the pair of systems.
TEST_F(SampleColumnPrinting, SampleIdsFollowTheInputAndOutputUnits) {
  const struct {
    const char* in;
    const char* out;
    const char* top;
    const char* length;
    double middle;  // in output units
  } cases[] = {
      {"english", "english", "2", "12", 2.5},
      {"metric", "metric", "2", "45", 2.225},
      {"english", "metric", "6.5616798", "18", 2.0 + 0.4572 / 2},
      {"metric", "english", "2", "30", (2.0 + 0.15) / 0.3048},
  };
  column_.ColumnType = "3";
  int page = 0;
  for (const auto& c : cases) {
    if (page++ > 0) nextPage();
    log_->UnitsIn = c.in;
    log_->UnitsOut = c.out;
    log_->Samples = {sample(c.top, c.length, "S" + std::to_string(page))};
    printPage(0, 9);
  }
  finish({});
  page = 0;
  for (const auto& c : cases) {
    ++page;
    SCOPED_TRACE(std::string(c.in) + " in, " + c.out + " out");
    auto found = find("S" + std::to_string(page), page);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0].cy(), yOf(c.middle, 0, 9), 0.03);
  }
}

}  // namespace
