#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "WellPageFixture.h"
#include "model/Pipe.h"
#include "patterns/HatchPrinter.h"
#include "print/WellLayout.h"

namespace {

using qv::test::Rgb;

std::vector<std::shared_ptr<Pipe>> pipes(std::initializer_list<const char*> enabled) {
  std::vector<std::shared_ptr<Pipe>> list;
  for (const char* e : enabled) {
    auto p = std::make_shared<Pipe>();
    p->Enabled = e;
    list.push_back(p);
  }
  return list;
}

TEST(WellPipeWidth, LengthsPercentagesAndTheDefault) {
  const struct {
    const char* text;
    double columnWidth, width;
  } cases[] = {
      {"0.2 in", 2, 0.2}, {"25", 2, 0.5},  {"1.5 in", 2, 0.03}, {"", 2, 0.1},
      {"0 in", 2, 0.1},   {"7.2 pt", 2, 0.1}, {"1 in", 3, 1},    {"5.08 cm", 3, 0.06},
  };
  for (const auto& c : cases) EXPECT_NEAR(qv::wellPipeWidth(c.text, c.columnWidth), c.width, 1e-6) << c.text;
}

TEST(WellPipeLayout, SideBySideRowsAreCentredAndNarrowedToFit) {
  const struct {
    std::vector<std::shared_ptr<Pipe>> pipes;
    double columnWidth, pipeWidth;
    double width, gap;
    std::vector<double> left;  // from the column's left edge; NAN: not placed
  } cases[] = {
      // Two pipes of 0.2 in in a 2 in column.
      {pipes({"1", "true"}), 2, 0.2, 0.2, 0.1, {0.75, 1.05}},
      // Three pipes of 0.3 in need 1.2 in: narrowed to 1 / 4.5 each.
      {pipes({"1", "1", "1"}), 1, 0.3, 1 / 4.5, 1 / 9.0, {1 / 18.0, 1 / 18.0 + 1 / 3.0, 1 / 18.0 + 2 / 3.0}},
      // A pipe that is not enabled takes no place; the other two are centred as a pair.
      {pipes({"1", "0", "TRUE"}), 2, 0.2, 0.2, 0.1, {0.75, NAN, 1.05}},
      // One pipe stands in the middle.
      {pipes({"0", "1"}), 2, 0.2, 0.2, 0.1, {NAN, 0.9}},
      // Nothing enabled, nothing placed.
      {pipes({"0", "false", ""}), 2, 0.2, 0.2, 0.1, {NAN, NAN, NAN}},
      {pipes({}), 2, 0.2, 0.2, 0.1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left.size());
    const double columnLeft = 1.5;
    qv::WellPipeLayout layout = qv::layoutWellPipes(c.pipes, columnLeft, c.columnWidth, c.pipeWidth);
    EXPECT_NEAR(layout.pipeWidth, c.width, 1e-9);
    EXPECT_NEAR(layout.pipeGap, c.gap, 1e-9);
    EXPECT_FALSE(layout.doubleCased);
    ASSERT_EQ(layout.left.size(), c.left.size());
    for (std::size_t i = 0; i < c.left.size(); ++i) {
      if (std::isnan(c.left[i])) {
        EXPECT_FALSE(layout.isPlaced(i)) << i;
        EXPECT_EQ(layout.left[i], 0) << i;
        EXPECT_EQ(layout.right[i], 0) << i;
      } else {
        EXPECT_TRUE(layout.isPlaced(i)) << i;
        EXPECT_NEAR(layout.left[i] - columnLeft, c.left[i], 1e-9) << i;
        EXPECT_NEAR(layout.right[i] - layout.left[i], c.width, 1e-9) << i;
      }
    }
  }
}

TEST(WellPipeLayout, AnEnabledDoubleCasedFirstPipeStandsInsideTheOuterCasings) {
  auto list = pipes({"1", "0", "0", "0", "0"});
  list[0]->DoubleCased = "true";
  qv::WellPipeLayout layout = qv::layoutWellPipes(list, 0, 2, 0.2);
  EXPECT_TRUE(layout.doubleCased);
  EXPECT_NEAR(layout.left[0], 0.9, 1e-9);
  EXPECT_NEAR(layout.right[0], 1.1, 1e-9);
  for (std::size_t i = 1; i < list.size(); ++i) {
    EXPECT_TRUE(layout.isPlaced(i));
    EXPECT_NEAR(layout.left[i], 0.1, 1e-9);
    EXPECT_NEAR(layout.right[i], 1.9, 1e-9);
  }
  double minLeft = 0, maxRight = 0;
  ASSERT_TRUE(layout.placedExtent(minLeft, maxRight));
  EXPECT_NEAR(minLeft, 0.1, 1e-9);
  EXPECT_NEAR(maxRight, 1.9, 1e-9);

  // The flag on any other pipe, or on a first pipe that is not enabled, keeps the row.
  auto second = pipes({"1", "1"});
  second[1]->DoubleCased = "1";
  EXPECT_FALSE(qv::layoutWellPipes(second, 0, 2, 0.2).doubleCased);
  auto off = pipes({"0", "1"});
  off[0]->DoubleCased = "1";
  qv::WellPipeLayout row = qv::layoutWellPipes(off, 0, 2, 0.2);
  EXPECT_FALSE(row.doubleCased);
  EXPECT_FALSE(row.isPlaced(0));
  double a = 0, b = 0;
  EXPECT_FALSE(qv::layoutWellPipes(pipes({"0"}), 0, 2, 0.2).placedExtent(a, b));
}

class WellCasingDrawing : public qv::test::WellPageFixture {};

TEST_F(WellCasingDrawing, TubeBlanksTheFillAndHasBlackWallsAndAnOptionalCap) {
  // A black ground over the top of the first tube shows the blanking.
  pdf_->SetColorFill("black");
  pdf_->DrawRect(1, 1, 1.2f, 1.5f, 5, 0, 255);
  HatchPrinter printer(*pdf_, false);
  qv::drawWellCasing(*pdf_, printer, 1.5, 2.0, 1.5, 3.0, false, true);
  qv::drawWellCasing(*pdf_, printer, 3.0, 3.5, 1.5, 3.0, false, false);
  qv::drawWellCasing(*pdf_, printer, 1.5, 2.5, 3.5, 4.5, true, false);
  qv::drawWellScreen(printer, 3.0, 3.5, 3.5, 4.5);
  EXPECT_EQ(printer.hatchList, (std::vector<std::string>{"xhatch_thin", "horizontal_thin"}));
  EXPECT_NEAR(pdf_->GetLineWidth(), 0.001, 1e-6);
  finish(printer.hatchList);

  auto page = render(1, 200);
  ASSERT_TRUE(page.ok()) << page.error();
  EXPECT_TRUE(page.at(1.75, 2.2).isWhite());   // inside the tube
  EXPECT_TRUE(page.at(1.3, 2.2).isDark());     // the ground beside it
  EXPECT_TRUE(page.at(1.75, 1.45).isDark());   // no lid: the ground shows above the tube
  // Walls of the first tube, and its cap; the second tube has no cap.
  auto darkAcross = [&](double x1, double y1, double x2, double y2) {
    return page.count(x1, y1, x2, y2, [](const Rgb& c) { return !c.isWhite(); });
  };
  EXPECT_GT(darkAcross(1.48, 2.6, 1.52, 2.8), 0);
  EXPECT_GT(darkAcross(1.98, 2.6, 2.02, 2.8), 0);
  EXPECT_EQ(darkAcross(1.55, 2.6, 1.95, 2.8), 0);
  EXPECT_GT(darkAcross(1.6, 2.98, 1.9, 3.02), 0);
  EXPECT_GT(darkAcross(2.98, 2.6, 3.02, 2.8), 0);
  EXPECT_EQ(darkAcross(3.1, 2.9, 3.4, 3.1), 0) << "no end cap on the second tube";
  // The cross-hatched tube and the screen show lines inside.
  EXPECT_GT(darkAcross(1.6, 3.7, 2.4, 4.3), 100);
  EXPECT_GT(darkAcross(3.05, 3.7, 3.45, 4.3), 50);
}

}  // namespace
