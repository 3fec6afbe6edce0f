#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "ColumnPageFixture.h"
#include "WellPageFixture.h"
#include "model/Backfill.h"
#include "model/Pipe.h"
#include "model/Sample.h"
#include "model/Water.h"
#include "model/WellLabel.h"
#include "print/DepthTexts.h"
#include "print/JobNotes.h"

namespace {

using qv::test::Rgb;

bool notWhite(const Rgb& c) { return !c.isWhite(); }

// A user material that fills solid black, so that what covers it shows on a rendering.
const char* kBlackMaterial =
    "<materials><material source=\"new\"><id>Grout</id><hatch><type>solid</type><location>full</location>"
    "<color>&amp;h000000</color></hatch></material></materials>";

class WellPrinting : public qv::test::WellPageFixture {
 protected:
  void SetUp() override {
    WellPageFixture::SetUp();
    qv::test::writeFile(qv::appState().fMaterials, kBlackMaterial);
    well_.ColumnType = "9";
    well_.PipeWidth = "0.2 in";
  }
  void addBackfill(const std::string& top, const std::string& bottom, const std::string& material) {
    auto b = std::make_shared<Backfill>();
    b->Top = top;
    b->Bottom = bottom;
    b->Material = material;
    log_->Well.Backfill.push_back(b);
  }
  std::shared_ptr<Pipe> addPipe(const std::string& enabled, const std::string& depth) {
    auto p = std::make_shared<Pipe>();
    p->Enabled = enabled;
    p->CasingDepth = depth;
    log_->Well.Pipes.push_back(p);
    return p;
  }
  static void addScreen(Pipe& p, const std::string& top, const std::string& bottom) {
    auto s = std::make_shared<SlottedInterval>();
    s->Top = top;
    s->Bottom = bottom;
    p.SlottedIntervals.push_back(s);
  }
  void addLabel(const std::string& top, const std::string& text, const std::string& pointsTo,
                const std::string& size = "Default") {
    auto l = std::make_shared<WellLabel>();
    l->Top = top;
    l->Label = text;
    l->PointsTo = pointsTo;
    l->FontSize = size;
    log_->Well.Labels.push_back(l);
  }
  // The well column from x 1, w wide, for the depths top to bottom drawn from y1 at one inch a
  // foot.
  void printWell(double top, double bottom, double y1, double w = 2, Column* remarks = nullptr) {
    place(well_, 1, w, top, bottom, y1, y1 + (bottom - top));
    well_.PrintWell("0 in", &well_, remarks, materials_);
  }
  static int inkIn(const qv::test::PageRaster& page, double x1, double y1, double x2, double y2) {
    return page.count(x1, y1, x2, y2, notWhite);
  }

  Column well_;
  std::vector<std::string> materials_;
};

TEST_F(WellPrinting, BackfillFillsItsPartOfEachPageAndSkipsIntervalsOfNoHeight) {
  well_.PrintBoundary = "1";
  addBackfill("0", "2", "Sand");
  addBackfill("2", "2", "Grout");  // no height: passed over, not the end of the backfill
  addBackfill("2", "4", "");       // no material: only its boundary line
  addBackfill("5", "10", "Grout");
  printWell(0, 8, 1, 1);
  EXPECT_EQ(materials_, (std::vector<std::string>{"Sand", "Grout"}));
  EXPECT_EQ(well_.hatchList,
            (std::vector<std::string>{"sand", "xhatch_thin", "horizontal_thin", "downright_thick"}));
  nextPage();
  printWell(8, 16, 1, 1);
  // The grout of the next page is kept once already.
  EXPECT_EQ(materials_, (std::vector<std::string>{"Sand", "Grout"}));
  // Other columns draw no well.
  nextPage();
  Column depth;
  depth.ColumnType = "1";
  place(depth, 1, 1, 0, 8);
  const std::size_t before = depth.hatchList.size();
  depth.PrintWell("0 in", &depth, nullptr, materials_);
  EXPECT_EQ(depth.hatchList.size(), before);
  EXPECT_EQ(materials_.size(), 2u);
  finish(well_.hatchList);

  auto one = render(1, 100), two = render(2, 100);
  EXPECT_TRUE(one.at(1.5, 7.5).isDark());          // 5 to 8 ft, cut at the page
  EXPECT_TRUE(one.at(1.5, 5.5).isWhite());         // 4 to 5 ft: nothing
  EXPECT_GT(inkIn(one, 1.1, 4.97, 1.9, 5.03), 30);  // the line at 4 ft
  EXPECT_GT(inkIn(one, 1.1, 1.2, 1.9, 2.8), 50);    // the sand hatch
  EXPECT_TRUE(two.at(1.5, 2.0).isDark());          // 8 to 10 ft on the next page
  EXPECT_TRUE(two.at(1.5, 3.5).isWhite());
  EXPECT_EQ(inkIn(render(3, 100), 0, 0, 8.5, 11), 0);
}

TEST_F(WellPrinting, CasingsStandFromTheirTopsWithScreensAndEndCapsWhereTheyEnd) {
  addBackfill("0", "11", "Grout");
  auto first = addPipe("1", "20");
  first->StickupHeight = "2.5";
  addScreen(*first, "10", "15");
  auto second = addPipe("true", "12");
  second->EndCap = "0";
  // A casing elevation on a log without a ground elevation: the stick-up decides.
  second->TopElevation = "100";
  second->StickupHeight = "1";
  // Pipes 0.2 in wide from x 1.75 and 2.05. Page one shows 0 to 8 ft from y 3.
  printWell(0, 8, 3);
  nextPage();
  printWell(8, 16, 1);
  nextPage();
  printWell(16, 24, 1);
  finish(well_.hatchList);

  auto one = render(1, 200), two = render(2, 200), three = render(3, 200);
  // Page one: inside the tubes white over the black backfill, walls up to their tops.
  EXPECT_TRUE(one.at(1.85, 6).isWhite());
  EXPECT_TRUE(one.at(2.15, 6).isWhite());
  EXPECT_TRUE(one.at(1.6, 6).isDark());
  EXPECT_GT(inkIn(one, 1.73, 0.8, 1.77, 1.0), 0);   // stick-up of 2.5 ft: up to y 0.5
  EXPECT_EQ(inkIn(one, 1.73, 0.2, 1.77, 0.45), 0);
  EXPECT_GT(inkIn(one, 2.03, 2.2, 2.07, 2.4), 0);   // stick-up of 1 ft: up to y 2
  EXPECT_EQ(inkIn(one, 2.03, 1.6, 2.07, 1.9), 0);
  // Page two: the screen from 10 to 15 ft (y 3 to 8) hatched; the second pipe ends at 12 ft
  // (y 5) without a cap.
  EXPECT_GT(inkIn(two, 1.78, 4, 1.92, 6), 20);
  EXPECT_EQ(inkIn(two, 1.78, 1.5, 1.92, 2.5), 0);
  EXPECT_TRUE(two.at(2.15, 2.5).isWhite());
  EXPECT_TRUE(two.at(2.3, 2.5).isDark());
  EXPECT_GT(inkIn(two, 2.03, 4.5, 2.07, 4.9), 0);
  EXPECT_EQ(inkIn(two, 2.03, 5.1, 2.07, 5.5), 0);
  EXPECT_EQ(inkIn(two, 2.08, 4.97, 2.22, 5.03), 0);
  // Page three: the first pipe closed by its cap at 20 ft (y 5).
  EXPECT_GT(inkIn(three, 1.78, 4.97, 1.92, 5.03), 0);
  EXPECT_EQ(inkIn(three, 1.78, 4.3, 1.92, 4.9), 0);
  EXPECT_EQ(inkIn(three, 1.5, 5.1, 2.5, 6), 0);
}

TEST_F(WellPrinting, ADoubleCasedWellIsCrossHatchedBetweenItsCasings) {
  for (const char* outer : {"true", "false"}) {
    log_->Well.Pipes.clear();
    auto inner = addPipe("1", "6");
    inner->DoubleCased = "1";
    auto casing = addPipe("1", "6");
    casing->DoubleCased = outer;
    printWell(0, 8, 1);
    nextPage();
  }
  finish(well_.hatchList);
  for (int page : {1, 2}) {
    auto r = render(page, 200);
    // Inner pipe 1.9 to 2.1, outer casing 1.1 to 2.9.
    EXPECT_TRUE(r.at(2.0, 4).isWhite()) << page;
    EXPECT_GT(inkIn(r, 1.08, 4, 1.12, 4.5), 0) << page;  // the outer wall
    const int between = inkIn(r, 1.3, 3, 1.8, 5);
    if (page == 1) EXPECT_GT(between, 100);
    else EXPECT_EQ(between, 0);
  }
}

TEST_F(WellPrinting, LabelsStandInTheRemarksColumnWithArrowsIntoTheWell) {
  addPipe("1", "20");
  addPipe("0", "20");  // not installed: nothing points at it
  addPipe("1", "20");
  // Pipes 1 and 3 from x 1.75 and 2.05; the remarks column to the right, from x 4.
  addLabel("-1", "TOPCAP", "PIPE 1 (side)");
  addLabel("1", "SIDE", "PIPE 1 (side)");
  addLabel("2", "MIDDLE", "pipe 3");
  addLabel("3", "EDGE", "right edge");
  addLabel("4", "NOPIPE", "pipe 2");
  addLabel("5", "UNKNOWN", "somewhere");
  addLabel("6", "", "center");
  addLabel("7", "BIG", "left fill", "12");
  addLabel("7.5", "SMALLEST", "", "0");
  Column remarks;
  remarks.x1 = "4 in";
  remarks.Width = "1.5 in";
  remarks.FontSize = "6 pt";
  std::vector<std::string> notes;
  {
    const qv::print::JobNotesScope scope(notes);
    printWell(0, 8, 2, 2, &remarks);
  }
  EXPECT_NEAR(pdf_->GetFontSize(), 6, 1e-6);
  nextPage();
  printWell(8, 16, 1, 2, &remarks);
  finish(well_.hatchList);

  auto one = words(1);
  ASSERT_EQ(one.size(), 7u);
  for (const auto& w : one) EXPECT_NEAR(w.x1, 4.11, 0.02) << w.text;
  EXPECT_TRUE(words(2).empty());
  // A label an inch above the log's top line (at -1 ft) has no place inside the log: it is left
  // out, and the job's notes say so.
  EXPECT_TRUE(find("TOPCAP").empty());
  EXPECT_EQ(notes, (std::vector<std::string>{
                       "There was no room for the well label \"TOPCAP\" of log " + log_->Label +
                       " at -1 ft; it is left out."}));
  auto big = find("BIG"), small = find("SMALLEST");
  ASSERT_EQ(big.size(), 1u);
  ASSERT_EQ(small.size(), 1u);
  EXPECT_NEAR((big[0].y2 - big[0].y1) / (small[0].y2 - small[0].y1), 2, 0.15);

  auto r = render(1, 200);
  auto arrow = [&](double depth, double x1, double x2) { return inkIn(r, x1, 2 + depth - 0.01, x2, 2 + depth + 0.01); };
  EXPECT_EQ(arrow(-1, 1.5, 4.05), 0);
  EXPECT_GT(arrow(1, 2.0, 4.05), 300);  // to the right wall of pipe 1 at x 1.95
  EXPECT_EQ(arrow(1, 1.5, 1.7), 0);
  EXPECT_GT(arrow(2, 2.2, 4.05), 300);   // to the middle of pipe 3 at x 2.15
  EXPECT_EQ(arrow(2, 1.5, 1.7), 0);
  EXPECT_GT(arrow(3, 3.05, 4.05), 150);  // to the well column's right edge at x 3
  EXPECT_EQ(arrow(4, 3.05, 4.05), 0);    // pipe 2 is not installed
  EXPECT_EQ(arrow(5, 3.05, 4.05), 0);
  EXPECT_EQ(arrow(6, 2.3, 4.05), 0);    // no text, no arrow
  EXPECT_GT(arrow(7, 1.45, 4.05), 500);  // half way from the column's left edge to pipe 1
  EXPECT_EQ(arrow(7, 1.1, 1.3), 0);
}

TEST_F(WellPrinting, ALabelAndARemarkAtOneDepthStandApart) {
  // A label of the well and a sample's remark at 3 ft, both in the remarks column: the well's
  // column sets the one, the remarks column the other, on the same page.
  addPipe("1", "20");
  addLabel("3", "Bentonite seal", "pipe 1");
  auto sample = std::make_shared<Sample>();
  sample->Top = "3";
  sample->Length = "";
  sample->Remarks = "Disturbed by weight";
  sample->VerticalPosition = "middle";
  log_->Samples = {sample};
  Column remarks;
  remarks.ColumnType = "10";
  remarks.x1 = "4 in";
  remarks.Width = "1.5 in";
  remarks.FontSize = "6 pt";
  {
    const qv::print::DepthTextsOnPage page(*pdf_);
    printWell(0, 8, 2, 2, &remarks);
    place(remarks, 4, 1.5, 0, 8, 2, 10);
    remarks.PrintSamples("0 in", materials_);
  }
  finish(well_.hatchList);
  const auto all = words(1);
  ASSERT_EQ(all.size(), 5u);
  for (const char* label : {"Bentonite", "seal"})
    for (const char* remark : {"Disturbed", "by", "weight"}) {
      const auto a = find(label), b = find(remark);
      ASSERT_EQ(a.size(), 1u);
      ASSERT_EQ(b.size(), 1u);
      const bool apart = a[0].y2 <= b[0].y1 + 0.002 || b[0].y2 <= a[0].y1 + 0.002 || a[0].x2 <= b[0].x1 + 0.002 ||
                         b[0].x2 <= a[0].x1 + 0.002;
      EXPECT_TRUE(apart) << label << " over " << remark;
    }
}

// Labels a hair apart in a remarks column too narrow for either on one line: at its size the
// first would cover the second's depth across the whole room, and the second, pushed below it,
// would stand nearer the first's depth than its own at 6 points. Set smaller, each stands in depth
// order nearer its own depth than the other's, rather than being left out; any that no longer
// meets its depth is tied to it by a leader.
TEST_F(WellPrinting, LabelsAHairApartStandInDepthOrderEachNearerItsOwnDepth) {
  addPipe("1", "20");
  addLabel("3", "Grout, cement-bentonite", "pipe 1");
  addLabel("3.05", "Bentonite seal, hydrated chips", "pipe 1");
  Column remarks;
  remarks.x1 = "4 in";
  remarks.Width = "0.8 in";
  remarks.FontSize = "6 pt";
  std::vector<std::string> notes;
  {
    const qv::print::JobNotesScope scope(notes);
    printWell(0, 8, 2, 2, &remarks);
  }
  finish(well_.hatchList);
  EXPECT_TRUE(notes.empty()) << notes.front();
  const auto grout = find("Grout,"), chips = find("chips"), bentonite = find("Bentonite");
  ASSERT_EQ(grout.size(), 1u);
  ASSERT_EQ(bentonite.size(), 1u) << "the second label is left out";
  ASSERT_EQ(chips.size(), 1u);
  // In depth order, the first label over its own depth, and no word over another.
  EXPECT_LT(grout[0].y1, 2 + 3);
  EXPECT_GT(bentonite[0].y1, find("cement-bentonite")[0].y2);
  const auto all = words(1);
  for (const auto& a : all)
    for (const auto& b : all)
      if (&a != &b)
        EXPECT_FALSE(a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2) << a.text << " over " << b.text;
  // Each label's lines, read at their middle, nearer its own arrow (5 in, 5.05 in) than the other's.
  const double first = (grout[0].y1 + find("cement-bentonite")[0].y2) / 2, second = (bentonite[0].y1 + chips[0].y2) / 2;
  EXPECT_LT(std::fabs(first - 5), std::fabs(first - 5.05));
  EXPECT_LT(std::fabs(second - 5.05), std::fabs(second - 5));
  // Where the second label's lines no longer reach its arrow, its leader runs down the margin
  // between the column's line and the labels to beside its lines.
  if (bentonite[0].y1 > 2 + 3.08) {
    const auto r = render(1, 300);
    EXPECT_GT(inkIn(r, 4.01, 2 + 3.08, 4.12, bentonite[0].y1), 10);
  }
}

// A label in a remarks column too narrow for one of its words even at the smallest size, beside
// the well on either side: it stands in from the column's lines by no more than the clearance,
// and a word too wide all the same breaks after its hyphens, so that nothing of it is cut or left
// out and every piece stands inside the column's lines.
TEST_F(WellPrinting, ALabelInANarrowRemarksColumnBreaksRatherThanBeingCut) {
  struct Case {
    double remarksX, remarksWidth;
    const char* label;
    std::vector<std::string> seen;  // the words as they stand, broken ones in pieces
  };
  const std::vector<Case> cases = {
      // Too narrow for "Flush-mount" with the usual inset, wide enough without it.
      {4, 0.5, "Flush-mount monument", {"Flush-mount", "monument"}},
      {0.3, 0.5, "Flush-mount monument", {"Flush-mount", "monument"}},
      // Too narrow for "Flush-mount" and "cement-bentonite," at 4 points.
      {4, 0.32, "Flush-mount monument", {"Flush-", "mount", "monument"}},
      {4, 0.32, "Grout: cement-bentonite, 5% bentonite", {"Grout:", "cement-", "bentonite,", "5%", "bentonite"}},
  };
  addPipe("1", "20");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SCOPED_TRACE(c.remarksWidth);
    log_->Well.Labels.clear();
    addLabel("3", c.label, "pipe 1");
    Column remarks;
    remarks.x1 = qv::numberToText(c.remarksX) + " in";
    remarks.Width = qv::numberToText(c.remarksWidth) + " in";
    remarks.FontSize = "6 pt";
    std::vector<std::string> notes;
    {
      const qv::print::JobNotesScope scope(notes);
      printWell(0, 8, 2, 2, &remarks);
    }
    EXPECT_EQ(notes, std::vector<std::string>{});
    if (&c != &cases.back()) nextPage();
  }
  finish(well_.hatchList);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SCOPED_TRACE(c.remarksWidth);
    const int page = static_cast<int>(&c - cases.data()) + 1;
    std::vector<std::string> seen;
    for (const auto& w : words(page)) {
      seen.push_back(w.text);
      EXPECT_GT(w.x1, c.remarksX + 0.5 / 72) << w.text;
      EXPECT_LT(w.x2, c.remarksX + c.remarksWidth - 0.5 / 72) << w.text;
    }
    EXPECT_EQ(seen, c.seen);
  }
}

TEST_F(WellPrinting, LabelsFollowThePagesScaleAndSideAndKeepAUsableSize) {
  addPipe("1", "20");
  addLabel("2", "LEFTSIDE", "left pipe");
  // The remarks column left of the well, its size no length: the labels keep the size in force.
  Column left;
  left.x1 = "0.2 in";
  left.Width = "0.7 in";
  left.FontSize = "default";
  printWell(0, 8, 1, 2, &left);
  nextPage();
  // A page drawn at half scale: the frame halves the well column's place and width, and the
  // labels move with the remarks column: from x 3 (6 in x 0.5), 1 in wide.
  Column right;
  right.x1 = "6 in";
  right.Width = "2 in";
  right.FontSize = "6 pt";
  well_.x1 = "2 in";
  well_.Width = "4 in";
  std::vector<std::string> samplers;
  well_.Print(*pdf_, "0 in", "0.5 in", "1 in", "9 in", 0, 8, *log_, 0, 8.5, 0.5, &well_, &right, materials_,
              samplers, false, false);
  EXPECT_EQ(well_.x1, "2 in");
  finish(well_.hatchList);

  auto l = find("LEFTSIDE", 1);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_NEAR(l[0].x2, 0.79, 0.02);
  EXPECT_GT(l[0].y2 - l[0].y1, 0.05);
  auto r1 = render(1, 200);
  EXPECT_GT(inkIn(r1, 0.85, 2.99, 1.8, 3.01), 100);  // from 0.79 to the middle of the pipe
  auto s = find("LEFTSIDE", 2);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_NEAR(s[0].x1, 3.11, 0.02);
  auto r2 = render(2, 200);
  EXPECT_GT(inkIn(r2, 2.0, 2.99, 3.05, 3.01), 100);
  EXPECT_EQ(inkIn(r2, 3.7, 2.99, 6.05, 3.01), 0);
}

TEST_F(WellPrinting, WellBoxAndProtectorStandAtTheSurfaceOfTheirPipe) {
  auto p = addPipe("1", "20");
  p->WellBox = "true";
  p->WellBoxTop = "-0.5";
  p->WellBoxBottom = "1.0";
  p->ProtectorHeight = "3";
  // One pipe from x 1.9 to 2.1: box walls 1.8 to 1.85 and 2.15 to 2.2, lid 1.8 to 2.2.
  printWell(0, 6, 4);
  nextPage();
  // A page starting below the surface: the protector (-3 to 0 ft) would land on it at y -1 to
  // 2, but only the page that shows the surface carries it; the box is not on this page either.
  printWell(2, 8, 4);
  nextPage();
  // A first pipe that is not installed has no box.
  p->Enabled = "0";
  p->ProtectorHeight = "0";
  auto second = addPipe("1", "20");
  printWell(0, 6, 4);
  nextPage();
  // A well without pipes: nothing, and no failure.
  log_->Well.Pipes.clear();
  well_.hatchList.clear();
  const double size = pdf_->GetFontSize();
  printWell(0, 6, 4);
  EXPECT_EQ(well_.hatchList, (std::vector<std::string>{"xhatch_thin", "horizontal_thin", "downright_thick"}));
  EXPECT_EQ(pdf_->GetFontSize(), size);
  finish(well_.hatchList);

  auto one = render(1, 200);
  EXPECT_TRUE(one.at(1.825, 4.5).isDark());
  EXPECT_TRUE(one.at(2.175, 4.5).isDark());
  EXPECT_TRUE(one.at(2.0, 3.52).isDark());
  EXPECT_TRUE(one.at(1.7, 4.5).isWhite());
  EXPECT_TRUE(one.at(1.87, 4.5).isWhite());
  // Protector strips 0.1 in wide at both sides of the column, from y 1 to y 4.
  EXPECT_GT(inkIn(one, 1.02, 2, 1.08, 3), 50);
  EXPECT_GT(inkIn(one, 2.92, 2, 2.98, 3), 50);
  EXPECT_EQ(inkIn(one, 1.2, 2, 1.7, 3), 0);
  auto two = render(2, 200);
  EXPECT_EQ(inkIn(two, 0.9, 0, 3.1, 2.5), 0);
  EXPECT_EQ(inkIn(two, 1.7, 3.5, 1.88, 5.5), 0);
  auto three = render(3, 200);
  EXPECT_EQ(inkIn(three, 2.12, 3.4, 2.25, 5.5), 0);
  EXPECT_EQ(inkIn(three, 1.7, 3.4, 1.88, 3.6), 0);
  EXPECT_EQ(inkIn(render(4, 100), 0, 0, 8.5, 11), 0);
}

// The well's backfill is drawn in black over white whatever the job's colour switch says, so that
// its hatches read the same on every print of the log.
class WellColours : public qv::test::ColumnPage {};

// The well column's frame lines run whole across a casing that passes from page to page, and
// below the first page the well column draws nothing above its top line: a water level just below
// the top shows no triangle in the heading.
TEST_F(WellColours, TheFrameLinesRunWholeAcrossTheWellAndNothingRisesIntoTheHeadingBelowTheFirstPage) {
  auto pipe = std::make_shared<Pipe>();
  pipe->Enabled = "1";
  pipe->CasingDepth = "60";
  log_.Well.Pipes.push_back(pipe);
  auto water = std::make_shared<Water>();
  water->Depth = "35.1";
  log_.Water.push_back(water);
  Column well = column(ztColumnType::WellLog, 1, 0.5);
  well.DrawTop = well.DrawLeft = well.DrawRight = "1";
  well.PipeWidth = "0.2 in";
  well.ShowWater = "1";
  well.WaterSide = "1";
  well.WaterOffset = "0.25 in";
  print(well, 0, 35);
  nextPage();
  print(well, 35, 70);
  finish();
  // The column from x 1.5 to 2; the pipe in its middle.
  const auto dark = [](const Rgb& p) { return p.isDark(); };
  for (const int page : {1, 2}) {
    SCOPED_TRACE(page);
    const qv::test::PageRaster drawing = render(page, 300);
    ASSERT_TRUE(drawing.ok()) << drawing.error();
    for (double x = 1.52; x < 1.98; x += 0.01) {
      EXPECT_GT(drawing.count(x, kTop - 0.004, x + 0.004, kTop + 0.004, dark), 0) << "top line at " << x;
      EXPECT_GT(drawing.count(x, kBottom - 0.004, x + 0.004, kBottom + 0.004, dark), 0) << "bottom line at " << x;
    }
  }
  EXPECT_EQ(render(2, 300).count(1.52, kTop - 0.3, 1.98, kTop - 0.012, notWhite), 0) << "in the heading";
}

// A well label and a sample's remarks at one depth, both in the remarks column: they keep off each
// other on the page whichever of the two columns is drawn first.
TEST_F(WellColours, WellLabelsAndRemarksInOneColumnStandApart) {
  auto pipe = std::make_shared<Pipe>();
  pipe->Enabled = "1";
  pipe->CasingDepth = "30";
  log_.Well.Pipes.push_back(pipe);
  auto label = std::make_shared<WellLabel>();
  label->Top = "10";
  label->Label = "Bentonite seal";
  label->PointsTo = "center";
  log_.Well.Labels.push_back(label);
  auto sample = std::make_shared<Sample>();
  sample->Top = "9.8";
  sample->Length = "18";
  sample->Remarks = "Consol, Sieve";
  sample->VerticalPosition = "Top";
  log_.Samples.push_back(sample);
  Column well = column(ztColumnType::WellLog, 1, 0.5);
  Column remarks = column(ztColumnType::Remarks, 1.5, 1.5);
  for (const bool remarksFirst : {false, true}) {
    const qv::print::DepthTextsOnPage page(*pdf_);
    if (remarksFirst) print(remarks, 0, 35);
    print(well, 0, 35, 1, &remarks);
    if (!remarksFirst) print(remarks, 0, 35);
    if (!remarksFirst) nextPage();
  }
  finish();
  for (const int page : {1, 2}) {
    SCOPED_TRACE(page);
    const auto all = words(page);
    ASSERT_EQ(all.size(), 4u);
    for (const auto& a : all)
      for (const auto& b : all)
        if (&a != &b)
          EXPECT_FALSE(a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax)
              << "\"" << a.text << "\" over \"" << b.text << "\"";
  }
}

// Well labels at the top of the log and on a page break, in a remarks column beside the well: each
// shows once, whole inside the log's top and bottom lines, with no line through its letters.
TEST_F(WellColours, LabelsAtTheTopAndOnAPageBreakStandInsideTheLog) {
  auto pipe = std::make_shared<Pipe>();
  pipe->Enabled = "1";
  pipe->CasingDepth = "60";
  log_.Well.Pipes.push_back(pipe);
  for (const auto& [top, text] : {std::pair{"0.1", "Concrete pad"}, {"35", "Bentonite seal"},
                                  {"34", "Top of sand"}, {"69.9", "End cap"}}) {
    auto label = std::make_shared<WellLabel>();
    label->Top = top;
    label->Label = text;
    label->PointsTo = "center";
    log_.Well.Labels.push_back(label);
  }
  Column well = column(ztColumnType::WellLog, 1, 0.5);
  Column remarks = column(ztColumnType::Remarks, 1.5, 1.5);
  for (Column* c : {&well, &remarks}) c->DrawTop = c->DrawLeft = c->DrawRight = "1";
  remarks.EnglishTitle = "REMARKS";
  remarks.RotateText = "0";
  for (const auto& [top, bottom] : {std::pair{0.0, 35.0}, {35.0, 70.0}}) {
    print(well, top, bottom, 1, &remarks);
    print(remarks, top, bottom);
    if (top == 0) nextPage();
  }
  finish();

  std::map<std::string, int> shown;
  for (const int page : {1, 2}) {
    SCOPED_TRACE(page);
    const qv::test::PageRaster drawing(file_, page, 300, qv::test::PageRaster::Text::LeftOut);
    ASSERT_TRUE(drawing.ok()) << drawing.error();
    for (const auto& w : words(page)) {
      if (w.text == "REMARKS") continue;
      ++shown[w.text];
      // Inside the frame lines, 0.0175 in wide.
      EXPECT_GT(w.yMin, kTop + 0.009) << w.text;
      EXPECT_LT(w.yMax, kBottom - 0.009) << w.text;
      const double pixel = 1.0 / 300;
      EXPECT_EQ(drawing.count(w.xMin + pixel, w.yMin + pixel, w.xMax - pixel, w.yMax - pixel, notWhite), 0)
          << "a line through \"" << w.text << "\"";
    }
  }
  for (const char* word : {"Concrete", "pad", "Bentonite", "seal", "Top", "of", "sand", "End", "cap"})
    EXPECT_EQ(shown[word], 1) << word;
}

// A label's arrow runs from the remarks column, which the section draws after the well, into the
// well: its line and its head keep off every text they pass by the whole width they are drawn at,
// on whichever line width the writer holds when the remarks column's placer draws them. Two labels
// close together in a narrow remarks column, the first too tall to stand centred on its depth and
// moved up off the second's arrow, which runs into its room from the column's line; and a water
// note beside its triangle in the well column, across which an arrow runs to the fill left of the
// pipe.
TEST_F(WellColours, ALabelsArrowRunsClearOfTheTextsItPasses) {
  struct Label {
    const char* top;
    const char* text;
    const char* pointsTo;
  };
  struct Case {
    const char* what;
    double wellWidth, remarksWidth;
    std::vector<Label> labels;
    const char* water;  // a note at 10 ft, or none
    std::size_t words;
  };
  const char* grout = "Grout: cement-bentonite, 5% bentonite by weight";
  const char* riser = "2-in. Sch 40 PVC riser";
  const std::vector<Case> cases = {
      {"to the pipe, by the label above", 0.5, 0.35, {{"10", grout, "Pipe 1"}, {"10.7", riser, "Pipe 1"}}, nullptr, 12},
      {"to the column's edge, by the label above", 0.5, 0.35, {{"10", grout, "Pipe 1"}, {"10.7", riser, "right edge"}},
       nullptr, 12},
      {"across a water note", 2, 1, {{"9.9", "Seal", "left fill"}}, "Wet", 2},
  };
  auto pipe = std::make_shared<Pipe>();
  pipe->Enabled = "1";
  pipe->CasingDepth = "30";
  log_.Well.Pipes.push_back(pipe);
  for (const Case& c : cases) {
    log_.Well.Labels.clear();
    for (const Label& l : c.labels) {
      auto label = std::make_shared<WellLabel>();
      label->Top = l.top;
      label->Label = l.text;
      label->PointsTo = l.pointsTo;
      log_.Well.Labels.push_back(label);
    }
    log_.Water.clear();
    if (c.water) {
      auto water = std::make_shared<Water>();
      water->Depth = "10";
      water->Text = c.water;
      log_.Water.push_back(water);
    }
    Column well = column(ztColumnType::WellLog, 1, c.wellWidth);
    well.PipeWidth = "0.1 in";
    well.ShowWater = well.ShowWaterText = "1";
    well.WaterSide = "0";
    Column remarks = column(ztColumnType::Remarks, 1 + c.wellWidth, c.remarksWidth);
    remarks.FontSize = "6";
    {
      qv::print::DepthTextsOnPage page(*pdf_);
      page.toCome = {&well, &remarks};
      print(well, 0, 35, 1, &remarks);
      print(remarks, 0, 35);
    }
    if (&c != &cases.back()) nextPage();
  }
  finish();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int page = static_cast<int>(&c - cases.data()) + 1;
    const qv::test::PageRaster drawing(file_, page, 600, qv::test::PageRaster::Text::LeftOut);
    ASSERT_TRUE(drawing.ok()) << drawing.error();
    const auto all = words(page);
    EXPECT_EQ(all.size(), c.words);
    for (const auto& w : all) {
      const double pixel = 1.0 / 600;
      EXPECT_EQ(drawing.count(w.xMin + pixel, w.yMin + pixel, w.xMax - pixel, w.yMax - pixel, notWhite), 0)
          << "a line through \"" << w.text << "\"";
    }
  }
}

// Where a page drew them (a metric log on Tabloid): a label of two lines at 3.53 m, and a label at
// 4.13 m, its arrow a point and a half below the middle of a sample from 4 m to 4.15 m whose remark
// "Consol" has no room between the labels. No other text stands at the tail of the second arrow,
// where a reader takes it for the arrow's label, and where that label stands off its arrow its
// leader starts on the arrow.
TEST_F(WellColours, NoTextButItsLabelStandsAtTheTailOfAnArrow) {
  log_.UnitsIn = log_.UnitsOut = "metric";
  auto pipe = std::make_shared<Pipe>();
  pipe->Enabled = "1";
  pipe->CasingDepth = "8.88";
  log_.Well.Pipes.push_back(pipe);
  for (const auto& [top, text, to] : {std::tuple{"3.53", "#2/12 sand pack", "Pipe 1 (side)"},
                                      {"4.13", "Bentonite seal", "Pipe 1"}}) {
    auto label = std::make_shared<WellLabel>();
    label->Top = top;
    label->Label = text;
    label->PointsTo = to;
    log_.Well.Labels.push_back(label);
  }
  auto sample = std::make_shared<Sample>();
  sample->Top = "4";
  sample->Length = "15";
  sample->Remarks = "Consol";
  sample->VerticalPosition = "middle";
  log_.Samples.push_back(sample);
  Column well = column(ztColumnType::WellLog, 1, 0.6);
  Column remarks = column(ztColumnType::Remarks, 1.6, 0.9);
  remarks.FontSize = "7";
  const double bottom = 22.24;
  {
    qv::print::DepthTextsOnPage page(*pdf_);
    page.toCome = {&well, &remarks};
    print(well, 0, bottom, 1, &remarks);
    print(remarks, 0, bottom);
  }
  finish();

  const double arrow = yOf(4.13, 0, bottom);
  const auto all = words();
  ASSERT_EQ(all.size(), 6u);
  const qv::test::PageRaster drawing(file_, 1, 600, qv::test::PageRaster::Text::LeftOut);
  ASSERT_TRUE(drawing.ok()) << drawing.error();
  // The arrow's tail: the end of its line in the remarks column.
  const double pixel = 1.0 / 600, room = kOffset + 1.6;
  double tail = room;
  while (drawing.at(tail + pixel, arrow).isDark()) tail += pixel;
  ASSERT_GT(tail, room + 0.02);
  for (const auto& w : all) {
    if (w.text == "Bentonite" || w.text == "seal") continue;
    // Its letters, a point inside the box pdftotext gives, which reaches below them.
    const bool atTheArrow = w.yMin + 1.0 / 72 < arrow && arrow < w.yMax - 1.5 / 72;
    EXPECT_FALSE(atTheArrow && w.xMin < tail + 2.0 / 72) << "\"" << w.text << "\" at the arrow's tail";
  }
  const auto seal = std::find_if(all.begin(), all.end(), [](const auto& w) { return w.text == "Bentonite"; });
  ASSERT_NE(seal, all.end());
  if (!(seal->yMin < arrow && arrow < seal->yMax)) {
    // Off its arrow: ink runs down from the tail's end to the label's height.
    const double x0 = tail - 2.5 / 72, from = std::min(arrow, seal->yMin), to = std::max(arrow, seal->yMin);
    bool led = false;
    for (double x = x0; x <= tail && !led; x += pixel) {
      bool down = true;
      for (double y = from + 2 * pixel; y < to - 2 * pixel && down; y += pixel) down = drawing.at(x, y).isDark();
      led = down;
    }
    EXPECT_TRUE(led) << "no leader from the arrow's tail down to the label";
  }
}

TEST_F(WellColours, BackfillIsBlackWhetherOrNotPrintingInColour) {
  qv::test::writeFile(qv::appState().fMaterials,
                      "<materials><material source=\"new\"><id>Red Grout</id><hatch><type>solid</type>"
                      "<location>full</location><color>&amp;hFF0000</color></hatch></material></materials>");
  auto backfill = std::make_shared<Backfill>();
  backfill->Top = "0";
  backfill->Bottom = "8";
  backfill->Material = "Red Grout";
  log_.Well.Backfill.push_back(backfill);
  Column well = column(ztColumnType::WellLog, 1, 2);
  for (const bool colour : {true, false}) {
    printColor_ = colour;
    print(well, 0, 10);
    if (colour) nextPage();
  }
  finish();
  // The column stands from x 1.5 to 3.5; 0 to 8 ft reach from y 1.5 to 7.9.
  for (const int page : {1, 2}) {
    SCOPED_TRACE(page == 1 ? "printing in colour" : "printing in black");
    const qv::test::PageRaster raster = render(page, 50);
    ASSERT_TRUE(raster.ok()) << raster.error();
    const Rgb c = raster.at(2.5, 4.5);
    EXPECT_TRUE(c.isDark() && c.isGrey()) << c.r << " " << c.g << " " << c.b;
    EXPECT_EQ(raster.count(1.6, 1.6, 3.4, 7.8, [&](const Rgb& p) { return !p.isGrey(); }), 0);
    EXPECT_EQ(raster.count(1.6, 1.6, 3.4, 7.8, [&](const Rgb& p) { return p.isWhite(); }), 0);
  }
}

// A stick-up casing and a protector stand up into the header, through the column's title: the
// well keeps its height and the title's letters stay whole, on a ground of their own.
TEST_F(WellColours, TheTitleStandsWholeOverAWellThatReachesIntoTheHeader) {
  auto pipe = std::make_shared<Pipe>();
  pipe->Enabled = "1";
  pipe->CasingDepth = "20";
  pipe->StickupHeight = "2.5";
  pipe->ProtectorHeight = "3";
  log_.Well.Pipes.push_back(pipe);
  auto backfill = std::make_shared<Backfill>();
  backfill->Top = "0";
  backfill->Bottom = "20";
  backfill->Material = "Grout";
  log_.Well.Backfill.push_back(backfill);
  qv::test::writeFile(qv::appState().fMaterials, kBlackMaterial);
  // Upright and turned, in the master template's narrow well column and in a wider one.
  const struct {
    const char* rotate;
    double width;
  } cases[] = {{"0", 0.5}, {"0", 1.0}, {"1", 0.5}};
  for (const auto& c : cases) {
    Column well = column(ztColumnType::WellLog, 1, c.width);
    well.EnglishTitle = "Well Log";
    well.FontSizeTitle = "8 pt";
    well.RotateText = c.rotate;
    well.PipeWidth = "0.2 in";
    well.DrawTop = "1";
    print(well, 0, 25);
    nextPage();
  }
  finish();
  // 0 to 25 ft from y 1.5 to 9.5: the stick-up would reach up to y 0.7, the protector to y 0.54;
  // both rise across the header from y 1.5 to the section's top at y 1, and no further.
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    const double left = 1.5, right = 1.5 + cases[page - 1].width;
    const auto all = words(page);
    ASSERT_EQ(all.size(), 2u);
    const qv::test::PageRaster drawing(file_, page, 300, qv::test::PageRaster::Text::LeftOut);
    ASSERT_TRUE(drawing.ok()) << drawing.error();
    for (const auto& w : all) {
      EXPECT_TRUE(w.text == "Well" || w.text == "Log") << w.text;
      EXPECT_EQ(drawing.count(w.xMin + 0.005, w.yMin + 0.005, w.xMax - 0.005, w.yMax - 0.005, notWhite), 0)
          << "drawing under \"" << w.text << "\"";
    }
    // The protector strips still stand up to the header's top, beside the title, and nothing
    // of the well stands above the section.
    EXPECT_GT(drawing.count(left + 0.01, 1.0, left + 0.04, 1.1, notWhite), 50);
    EXPECT_GT(drawing.count(right - 0.04, 1.0, right - 0.01, 1.1, notWhite), 50);
    EXPECT_EQ(drawing.count(left - 0.1, 0.3, right + 0.1, 0.98, notWhite), 0);
  }
}

}  // namespace
