// Where the sheet's texts land, as poppler reads them from the printed file: the site plan's
// labels inside their box and off the other dots and labels, each boring's title on a line of
// its own above its column headings, and every text of a strip inside its data column.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <regex>
#include <set>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "fence/FenceFixture.h"
#include "fence/clsFenceLog.h"
#include "model/MiscExtends.h"
#include "pdf/veDAD.h"
#include "support/PageRaster.h"
#include "support/PdfTools.h"

namespace fs = std::filesystem;
using qv::test::FenceFixture;

namespace {

// A fence sheet has one page: its words, in inches from the top-left.
using Word = qv::test::PlacedWord;

// Half a point: what poppler's rounding of a box may add.
constexpr double kSlack = 0.5 / 72;

bool overlaps(double aMin, double aMax, double bMin, double bMax) { return aMin < bMax - kSlack && bMin < aMax - kSlack; }

double in(const std::string& length) { return MiscExtends::ConvertUnits(length, MiscExtends::Inches); }

std::string describe(const Word& w) {
  return w.text + " [" + qv::numberToText(w.xMin) + ", " + qv::numberToText(w.yMin) + " - " + qv::numberToText(w.xMax) +
         ", " + qv::numberToText(w.yMax) + "]";
}

// A plan label "B" of the width and lines given, for the dot at x, y.
clsFencePage::PlanLabel planLabel(double x, double y, double width, int lines = 1) {
  clsFencePage::PlanLabel l;
  l.text = "B";
  l.dotX = x;
  l.dotY = y;
  l.width = width;
  l.lineHeight = 0.1;
  l.height = lines * l.lineHeight;
  return l;
}

}  // namespace

class FenceLayout : public FenceFixture {
 protected:
  // The page x of a boring's strip centre, from where the printed section put its axis.
  double stripCentre(const LogData& log) const {
    const clsFenceLog& section = *sheet->FenceLog;
    const double d = section.distanceAlong(qv::parseNumber(log.CoordE), qv::parseNumber(log.CoordN));
    return in(sheet->FenceOptions.FenceX1) * sheet->xScale + (d - static_cast<double>(section.xMin)) * section.xScale;
  }
  // The page y of a boring's ground surface, the top of its strip.
  double stripTop(const LogData& log) const {
    const clsFenceLog& section = *sheet->FenceLog;
    return in(sheet->FenceOptions.FenceY1) * sheet->yScale +
           (static_cast<double>(section.yMax) - log.GetElevation("")) * section.yScale;
  }

  // Two borings 80 ft apart, each of two layers with two samples, on a plot of 1 in to 40 ft
  // along the section and 20 ft down, without the site plan and the material key: B-1 of CL
  // over lowerB1, B-2 of upperB2 over GW, the second sample of each named and counted as given.
  static void twoBorings(clsFileData& project, const char* lowerB1, const char* upperB2,
                         const std::string& secondSample, const std::string& secondBlows) {
    project.Logs.clear();
    project.Logs.push_back(qv::test::makeBoring("B-1", "50", "0", "100", {{"0", "6", "CL"}, {"6", "20", lowerB1}}));
    project.Logs.push_back(qv::test::makeBoring("B-2", "130", "0", "98", {{"0", "8", upperB2}, {"8", "18", "GW"}}));
    for (const auto& log : project.Logs) {
      qv::test::addSample(*log, "2", "18", "S-1", "12");
      qv::test::addSample(*log, "9", "18", secondSample, secondBlows);
    }
    qv::test::plainSection(project.FenceOptions);
  }

  // The two borings' sheet with texts in four columns, with a grid line every foot across them or
  // without the grid: its words and the file printed (printSheet keeps a copy of the sheet under
  // the name among the renders).
  std::pair<std::vector<Word>, fs::path> sheetAcrossTheGrid(bool grid, const std::string& name) {
    clsFileData project;
    twoBorings(project, "SP", "ML", "S-2", "50/5");
    clsFenceOptions& o = project.FenceOptions;
    o.VerticalStep = "1";
    o.HorizontalGrid = grid ? "true" : "false";
    o.PrintLeft = {"USCS", "Sample ID", ""};
    o.PrintLeftTitle = {"USCS", "ID", ""};
    o.PrintRight = {"Blows (Value)", "Custom Col 1", ""};
    o.PrintRightTitle = {"N", "MC", ""};
    std::vector<Word> words = printSheet(project, name);
    return {std::move(words), renderFile};
  }

  // The plot's edges on the page of the sheet last printed.
  double plotTop() const { return in(sheet->FenceOptions.FenceY1) * sheet->yScale; }
  double plotLeft() const { return in(sheet->FenceOptions.FenceX1) * sheet->xScale; }
  double plotRight() const { return in(sheet->FenceOptions.FenceX2) * sheet->xScale; }
};

// Borings on the site plan only, as three projects. In the first three stand close together and
// one at each end of the section line, the eastern one with a label that runs past the plan's
// frame when set to the right of its dot. In the second one boring lies far off, so that the
// seven others come to stand on one spot of the plan: more labels than the places beside that
// spot. In the third, borings in a row less than a label apart take the places beside one
// another's dots; in the fourth they stand so close that some labels cannot read as theirs.
// Every label stays inside the box, off the other dots and labels, and nearer its own dot than
// any other; a label set more than a line from its dot has a leader line to it, clear of the
// other labels. A label that has no such place is left out, and one note says so.
TEST_F(FenceLayout, PlanLabelsStayInsideTheBoxAndOffOtherDotsAndLabels) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  struct Spot {
    const char* label;
    const char* east;
    const char* north;
  };
  struct Case {
    const char* name;
    std::vector<Spot> spots;
  };
  const Case cases[] = {
      {"spread",
       {{"MW-1", "0", "0"}, {"B-1", "100", "40"}, {"B-2", "108", "40"}, {"B-3", "104", "47"}, {"MW-2", "200", "0"}}},
      {"crowded",
       {{"B-1", "100", "40"},
        {"B-2", "101", "40.5"},
        {"B-3", "102", "41"},
        {"B-4", "100.5", "41.5"},
        {"MW-1", "99", "40"},
        {"MW-2", "103", "40"},
        {"B-3X", "101.5", "42"},
        {"B-2X", "150", "-100000"}}},
      {"row",
       {{"B-1", "100", "40"},
        {"B-2", "115", "40"},
        {"B-3", "130", "40"},
        {"B-4", "145", "40"},
        {"B-5", "160", "40"},
        {"MW-1", "130", "52"}}},
      {"packed",
       {{"B-1", "100", "40"},
        {"B-2", "107", "40"},
        {"B-3", "114", "40"},
        {"B-4", "121", "40"},
        {"B-5", "128", "40"},
        {"B-6", "135", "40"},
        {"B-7", "142", "40"}}},
  };
  for (const Case& c : cases) {
    for (const char* paper : {"LetterR", "TabloidR", "Tabloid", "LegalR", "A4R"}) {
      SCOPED_TRACE(std::string(c.name) + " on " + paper);
      clsFileData project;
      project.Logs.clear();
      for (const Spot& spot : c.spots) {
        auto log = qv::test::makeBoring(spot.label, spot.east, spot.north, "100", {{"0", "10", "CL"}});
        log->OnFence = "false";  // only the plan names them
        project.Logs.push_back(log);
      }
      clsFenceOptions& o = project.FenceOptions;
      o.EW = {"0", "200"};
      o.NS = {"0", "0"};
      o.PrintSitePlan = "true";
      o.PaperSizeDesign = "LetterR";
      o.PaperSizeOutput = paper;
      const std::string renderName = std::string("plan_labels_") + c.name + "_" + paper;
      const auto words = printSheet(project, renderName);

      // The plan box and each dot, as the plan places them.
      double minE = 0, maxE = 200, minN = 0, maxN = 0;
      for (const Spot& spot : c.spots) {
        minE = std::min(minE, qv::parseNumber(spot.east));
        maxE = std::max(maxE, qv::parseNumber(spot.east));
        minN = std::min(minN, qv::parseNumber(spot.north));
        maxN = std::max(maxN, qv::parseNumber(spot.north));
      }
      const double x1 = in(o.PlanX1) * sheet->xScale, x2 = in(o.PlanX2) * sheet->xScale;
      const double y1 = in(o.PlanY1) * sheet->yScale, y2 = in(o.PlanY2) * sheet->yScale;
      const double th = 1221.0 * 7 / 1000 / 72;
      const double h = y2 - y1 - 2 * th - 0.1;
      const double s = 1.25 * std::max((maxE - minE) / (x2 - x1), (maxN - minN) / h);
      const double left = x1 + (x2 - x1 - (x2 - x1) / 1.25) / 2;
      const double bottom = y1 + (h - h / 1.25) / 2 + h / 1.25;
      const double r = 0.025;
      std::map<std::string, std::pair<double, double>> dots;
      for (const Spot& spot : c.spots)
        dots[spot.label] = {left + (qv::parseNumber(spot.east) - minE) / s,
                            bottom - (qv::parseNumber(spot.north) - minN) / s};
      std::vector<Word> labels;
      for (const Word& w : words)
        if (dots.count(w.text)) labels.push_back(w);
      // A label with no place that reads as its boring's is left out, and one note names them
      // all; only on the crowded spot and in the packed row may that happen.
      std::vector<std::string> leftOut;
      for (const Spot& spot : c.spots)
        if (std::none_of(labels.begin(), labels.end(), [&](const Word& w) { return w.text == spot.label; }))
          leftOut.push_back("\"" + std::string(spot.label) + "\"");
      if (leftOut.empty()) {
        EXPECT_TRUE(sheet->printNotes.empty());
      } else if (leftOut.size() == 1) {
        EXPECT_EQ(sheet->printNotes, std::vector<std::string>{"The label of boring " + leftOut[0] +
                                                              " is left off the site plan: no place near its dot is "
                                                              "clear of the other borings."});
      } else {
        std::string names = leftOut[0];
        for (std::size_t k = 1; k + 1 < leftOut.size(); ++k) names += ", " + leftOut[k];
        EXPECT_EQ(sheet->printNotes,
                  std::vector<std::string>{"The labels of borings " + names + " and " + leftOut.back() +
                                           " are left off the site plan: no place near their dots is clear of the "
                                           "other borings."});
      }
      EXPECT_EQ(labels.size(), c.spots.size() - leftOut.size());
      if (std::string(c.name) == "packed") EXPECT_GE(leftOut.size(), 2u);
      if (std::string(c.name) != "crowded" && std::string(c.name) != "packed") EXPECT_TRUE(leftOut.empty());
      // How far a point lies from a word's box, and the box's point nearest to it.
      const auto nearest = [](const Word& w, std::pair<double, double> p) {
        return std::pair{std::clamp(p.first, w.xMin, w.xMax), std::clamp(p.second, w.yMin, w.yMax)};
      };
      const auto distance = [&](const Word& w, std::pair<double, double> p) {
        const auto [nx, ny] = nearest(w, p);
        return std::hypot(nx - p.first, ny - p.second);
      };
      qv::test::PageRaster page(sheet->prnFile, 1, 300);
      ASSERT_TRUE(page.ok()) << page.error();
      for (const Word& label : labels) {
        EXPECT_GE(label.xMin, x1 - kSlack) << describe(label);
        EXPECT_LE(label.xMax, x2 + kSlack) << describe(label);
        EXPECT_GE(label.yMin, y1 - kSlack) << describe(label);
        EXPECT_LE(label.yMax, y2 + kSlack) << describe(label);
        const auto own = dots.at(label.text);
        const double ownDistance = distance(label, own);
        for (const auto& [name, dot] : dots) {
          if (name == label.text) continue;
          EXPECT_FALSE(overlaps(label.xMin, label.xMax, dot.first - r, dot.first + r) &&
                       overlaps(label.yMin, label.yMax, dot.second - r, dot.second + r))
              << describe(label) << " covers the dot of " << name;
          // Dots that overlap on the page are one mark: a label beside it names a boring there.
          if (std::hypot(dot.first - own.first, dot.second - own.second) > 2 * r)
            EXPECT_GT(distance(label, dot), ownDistance + kSlack) << describe(label) << " reads as " << name << "'s";
        }
        for (const Word& other : labels)
          if (&other != &label)
            EXPECT_FALSE(overlaps(label.xMin, label.xMax, other.xMin, other.xMax) &&
                         overlaps(label.yMin, label.yMax, other.yMin, other.yMax))
                << describe(label) << " runs into " << describe(other);
        if (ownDistance <= th) continue;
        // Moved more than a line: a leader runs from the dot towards the label, through no
        // other label's words.
        const auto [ex, ey] = nearest(label, own);
        const double length = std::hypot(ex - own.first, ey - own.second);
        const double ux = (ex - own.first) / length, uy = (ey - own.second) / length;
        int probes = 0, inked = 0;
        for (double t = r + 0.01; t < length - 0.04; t += 1.0 / 300) {
          const int px = static_cast<int>((own.first + t * ux) * 300), py = static_cast<int>((own.second + t * uy) * 300);
          bool ink = false;
          for (int dy = -1; dy <= 1 && !ink; ++dy)
            for (int dx = -1; dx <= 1 && !ink; ++dx) ink = !page.pixel(px + dx, py + dy).isWhite();
          ++probes;
          inked += ink;
        }
        EXPECT_EQ(inked, probes) << describe(label) << " stands " << ownDistance << " in from its dot without a leader";
        for (const Word& other : labels) {
          if (&other == &label) continue;
          for (double t = 0; t <= length; t += 0.002) {
            const double px = own.first + t * ux, py = own.second + t * uy;
            if (px > other.xMin + kSlack && px < other.xMax - kSlack && py > other.yMin + kSlack &&
                py < other.yMax - kSlack) {
              ADD_FAILURE() << "the leader of " << describe(label) << " crosses " << describe(other);
              break;
            }
          }
        }
      }
    }
  }
}

// A plan holding one boring, narrower than its label at the plan's size: on one line set smaller
// (never below 4 points) where it fits so, else on two lines. Every word of the label is shown,
// inside the plan and off its dot, and no note speaks of other borings.
TEST_F(FenceLayout, ALabelWiderThanItsPlanIsShownWhole) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  struct Case {
    const char* planWidth;
    const char* east;  // of the boring, on a section line from 0 to 200
    int lines;
  };
  // "MW-5 (nested well)" is 0.84 in long at 7 pt and 0.48 in at 4 pt.
  for (const Case& c : {Case{"0.7 in", "100", 1}, Case{"0.7 in", "40", 1}, Case{"0.55 in", "100", 1},
                        Case{"0.45 in", "100", 2}, Case{"0.45 in", "160", 2}}) {
    SCOPED_TRACE(std::string(c.planWidth) + ", boring at " + c.east);
    clsFileData project;
    project.Logs.clear();
    project.Logs.push_back(qv::test::makeBoring("MW-5 (nested well)", c.east, "0", "100", {{"0", "10", "CL"}}));
    project.Logs[0]->OnFence = "false";
    clsFenceOptions& o = project.FenceOptions;
    o.EW = {"0", "200"};
    o.NS = {"0", "0"};
    o.PrintSitePlan = "true";
    o.PaperSizeDesign = o.PaperSizeOutput = "LetterR";
    o.PlanX2 = qv::numberToText(in(o.PlanX1) + in(c.planWidth)) + " in";
    const auto words = printSheet(project, std::string("plan_one_label_") + c.planWidth + "_" + c.east);
    EXPECT_TRUE(sheet->printNotes.empty()) << sheet->printNotes.front();
    const double x1 = in(o.PlanX1), x2 = in(o.PlanX2), y1 = in(o.PlanY1), y2 = in(o.PlanY2);
    std::vector<Word> label;
    for (const char* part : {"MW-5", "(nested", "well)"}) {
      const auto found = qv::test::wordsNamed(words, part);
      ASSERT_EQ(found.size(), 1u) << part;
      const Word& w = found[0];
      EXPECT_TRUE(w.xMin >= x1 - kSlack && w.xMax <= x2 + kSlack && w.yMin >= y1 - kSlack && w.yMax <= y2 + kSlack)
          << describe(w) << " outside the plan";
      label.push_back(w);
    }
    std::set<long> rows;
    for (const Word& w : label) rows.insert(std::lround(w.yMid() * 144));
    EXPECT_EQ(static_cast<int>(rows.size()), c.lines);
  }
}

// Why a label is left off the plan, as the note will say it: the other borings, the section
// line, or no room inside the box at all. A plan of one boring never blames other borings.
TEST(FencePlanLabels, ALabelLeftOutKnowsWhatKeptItOff) {
  using Label = clsFencePage::PlanLabel;
  const clsFencePage::PlanBox box{0, 0, 2, 1};
  // Lines every hundredth of an inch across the box strike every place a label could take.
  clsFencePage::PlanMarks everywhere;
  for (double y = 0; y <= 1; y += 0.01) everywhere.lines.push_back({0, y, 2, y});
  struct Case {
    const char* name;
    std::vector<Label> labels;
    clsFencePage::PlanMarks marks;
    bool borings, sectionLine;
  };
  const Case cases[] = {
      {"wider than the box", {planLabel(1, 0.5, 2.5)}, {}, false, false},
      {"struck by the section line", {planLabel(1, 0.5, 0.3)}, everywhere, false, true},
      {"among other dots",
       {planLabel(1, 0.5, 0.5), planLabel(1.06, 0.5, 0.5), planLabel(0.94, 0.5, 0.5), planLabel(1, 0.56, 0.5), planLabel(1, 0.44, 0.5),
        planLabel(1, 0.5, 0.5)},
       {},
       true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Label> labels = c.labels;
    clsFencePage::placePlanLabels(labels, box, c.marks, 0.025);
    const Label& last = labels.back();
    ASSERT_FALSE(last.shown);
    EXPECT_EQ(last.blockedByBorings, c.borings);
    EXPECT_EQ(last.blockedBySectionLine, c.sectionLine);
  }
}

// A label set away from its dot never comes back over it: wherever the other borings push it,
// its letters keep off its own dot, and right under it the stroke round it too.
TEST(FencePlanLabels, ALabelNeverCoversItsOwnDot) {
  using Label = clsFencePage::PlanLabel;
  const clsFencePage::PlanBox box{0, 0, 3, 2};
  struct Case {
    const char* name;
    std::vector<Label> labels;
  };
  const Case cases[] = {
      {"ringed by dots",
       {planLabel(1.5, 1, 0.3, 1), planLabel(1.58, 1, 0.3, 1), planLabel(1.42, 1, 0.3, 1), planLabel(1.5, 1.08, 0.3, 1),
        planLabel(1.5, 0.92, 0.3, 1), planLabel(1.5, 1, 0.6, 2)}},
      {"a crowded spot",
       {planLabel(1.5, 1, 0.25, 1), planLabel(1.52, 0.99, 0.25, 1), planLabel(1.54, 0.98, 0.25, 1), planLabel(1.51, 0.97, 0.25, 1),
        planLabel(1.48, 1, 0.3, 1), planLabel(1.56, 1, 0.3, 1), planLabel(1.53, 0.96, 0.3, 1), planLabel(1.5, 1, 0.9, 2)}},
      {"a tight row",
       {planLabel(1.2, 1, 0.25, 1), planLabel(1.3, 1, 0.25, 1), planLabel(1.4, 1, 0.25, 1), planLabel(1.5, 1, 0.25, 1),
        planLabel(1.6, 1, 0.25, 1), planLabel(1.7, 1, 0.25, 1), planLabel(1.45, 1.05, 0.6, 2)}},
      {"a row with a boring over its middle",
       {planLabel(1.26, 1, 0.15, 1), planLabel(1.38, 1, 0.15, 1), planLabel(1.5, 1, 0.15, 1), planLabel(1.62, 1, 0.15, 1),
        planLabel(1.74, 1, 0.15, 1), planLabel(1.5, 0.904, 0.2, 1)}},
  };
  constexpr double r = 0.025, outline = 0.004;
  std::vector<Case> all(std::begin(cases), std::end(cases));
  // And borings scattered a few dots apart around one spot, each named at length.
  std::mt19937 random(68);
  std::uniform_real_distribution<double> near(-0.2, 0.2), wide(0.2, 0.9);
  for (int k = 0; k < 200; ++k) {
    Case c{"scattered", {}};
    for (int j = 0; j < 8; ++j)
      c.labels.push_back(planLabel(1.5 + near(random), 1 + near(random), wide(random), j % 3 == 2 ? 2 : 1));
    all.push_back(c);
  }
  for (const Case& c : all) {
    SCOPED_TRACE(c.name);
    std::vector<Label> labels = c.labels;
    clsFencePage::placePlanLabels(labels, box, {}, r, outline);
    for (std::size_t k = 0; k < labels.size(); ++k) {
      const Label& l = labels[k];
      if (!l.shown) continue;
      // Its letters: below the blank above the capitals, less than a quarter of a line.
      const double top = l.y + l.lineHeight / 4;
      const double nx = std::clamp(l.dotX, l.x, l.x + l.width), ny = std::clamp(l.dotY, top, l.y + l.height);
      // Right under the dot, they keep off its outline too.
      const double clear = ny > l.dotY && nx != l.x && nx != l.x + l.width ? r + outline : r;
      EXPECT_GE(std::hypot(nx - l.dotX, ny - l.dotY), clear - 1e-9) << "label " << k << " at " << l.x << ", " << l.y;
    }
  }
}

// Dots that overlap on the page are one mark, and a label beside it names a boring there: its
// letters keep off every dot of the mark as off its own, with the stroke round them and the
// descenders past the foot of its line ("boring)" over two borings a few feet apart, its ")"
// touching the other dot's stroke). Borings in pairs and threes whose dots overlap, with
// neighbours about them that push the labels round the marks.
TEST(FencePlanLabels, ALabelKeepsOffTheOtherDotsOfItsMarkAsOffItsOwn) {
  using Label = clsFencePage::PlanLabel;
  const clsFencePage::PlanBox box{0, 0, 3, 2};
  constexpr double r = 0.025, outline = 0.004;
  // How far the deepest descenders reach past the foot of a label's line, of its height.
  constexpr double descent = (0.220 - 0.212) / 1.221;
  std::mt19937 random(526359);
  std::uniform_real_distribution<double> near(-0.25, 0.25), apart(1.0 * r, 1.95 * r), turn(0, 6.283), wide(0.2, 0.8);
  int marksBeside = 0;
  for (int k = 0; k < 300; ++k) {
    SCOPED_TRACE("plan " + std::to_string(k));
    std::vector<Label> labels;
    for (int mark = 0; mark < 3; ++mark) {
      double x = 1.5 + near(random), y = 1 + near(random);
      for (int j = 0; j < 2 + mark % 2; ++j) {
        labels.push_back(planLabel(x, y, wide(random), j % 3 == 2 ? 2 : 1));
        const double a = turn(random), d = apart(random);
        x += d * std::cos(a);
        y += d * std::sin(a);
      }
    }
    for (int j = 0; j < 3; ++j) labels.push_back(planLabel(1.5 + near(random), 1 + near(random), wide(random)));
    clsFencePage::placePlanLabels(labels, box, {}, r, outline);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const Label& l = labels[i];
      if (!l.shown) continue;
      // Its letters: below the blank above the capitals, down to its descenders.
      const clsFencePage::PlanBox letters{l.x, l.y + l.lineHeight / 4, l.x + l.width,
                                          l.y + l.height + descent * l.lineHeight};
      for (std::size_t j = 0; j < labels.size(); ++j) {
        const Label& o = labels[j];
        if (j == i || std::hypot(o.dotX - l.dotX, o.dotY - l.dotY) > 2 * r) continue;
        ++marksBeside;
        const double overX = std::min(letters.right, o.dotX + r) - std::max(letters.left, o.dotX - r);
        const double overY =
            std::min(letters.bottom, o.dotY + r + outline) - std::max(letters.top, o.dotY - r - outline);
        EXPECT_FALSE(overX > 1e-9 && overY > 1e-9)
            << "label " << i << " at " << l.x << ", " << l.y << " meets the dot of " << j << " of its mark";
      }
    }
  }
  EXPECT_GT(marksBeside, 500);
}

// On a plan many labels wide, with borings crowded in clusters and rows and scattered between
// them, every label keeps what the placer promises on a small one: inside the box, off the other
// labels and the other borings' dots, nearer its own dot than any other boring's, and its leader
// clear of the other labels' letters.
TEST(FencePlanLabels, EveryLabelOfALargeCrowdedPlanReadsAsItsOwn) {
  using Label = clsFencePage::PlanLabel;
  const clsFencePage::PlanBox box{0, 0, 10, 6};
  constexpr double r = 0.025;
  const auto overlaps = [](const clsFencePage::PlanBox& a, const clsFencePage::PlanBox& b) {
    return std::min(a.right, b.right) > std::max(a.left, b.left) && std::min(a.bottom, b.bottom) > std::max(a.top, b.top);
  };
  const auto boxOf = [](const Label& l) { return clsFencePage::PlanBox{l.x, l.y, l.x + l.width, l.y + l.height}; };
  // Its letters, below the blank above the capitals (a little less than a quarter of a line).
  const auto lettersOf = [](const Label& l) {
    return clsFencePage::PlanBox{l.x, l.y + l.lineHeight / 4, l.x + l.width, l.y + l.height};
  };
  const auto distance = [](const clsFencePage::PlanBox& b, double x, double y) {
    return std::hypot(std::clamp(x, b.left, b.right) - x, std::clamp(y, b.top, b.bottom) - y);
  };
  std::mt19937 random(52);
  std::uniform_real_distribution<double> across(0.5, 9.5), down(0.5, 5.5), spread(-0.25, 0.25), wide(0.15, 0.6);
  int shown = 0, leaders = 0;
  for (int plan = 0; plan < 3; ++plan) {
    std::vector<Label> labels;
    for (int cluster = 0; cluster < 3; ++cluster) {
      const double cx = across(random), cy = down(random);
      for (int k = 0; k < 14; ++k) labels.push_back(planLabel(cx + spread(random), cy + spread(random), wide(random), 1 + k % 2));
      // And a row of borings closer than their long names are wide, whose labels push each
      // other up and down, away from their dots.
      for (int k = 0; k < 10; ++k)
        labels.push_back(planLabel(0.3 + 0.3 * k + (cluster % 2) * 5, 1 + 2 * cluster, 0.5 + wide(random)));
    }
    for (int k = 0; k < 80; ++k) labels.push_back(planLabel(across(random), down(random), wide(random)));
    clsFencePage::placePlanLabels(labels, box, {}, r);
    for (std::size_t k = 0; k < labels.size(); ++k) {
      const Label& l = labels[k];
      if (!l.shown) continue;
      ++shown;
      SCOPED_TRACE("plan " + std::to_string(plan) + ", label " + std::to_string(k));
      const clsFencePage::PlanBox own = boxOf(l), letters = lettersOf(l);
      EXPECT_TRUE(own.left >= box.left && own.right <= box.right && own.top >= box.top && own.bottom <= box.bottom);
      const double ownDistance = distance(letters, l.dotX, l.dotY);
      for (std::size_t j = 0; j < labels.size(); ++j) {
        if (j == k) continue;
        const Label& o = labels[j];
        if (o.shown) EXPECT_FALSE(overlaps(own, boxOf(o))) << "over label " << j;
        // Dots that overlap are one mark, which a label may touch.
        if (std::hypot(o.dotX - l.dotX, o.dotY - l.dotY) <= 2 * r) continue;
        EXPECT_FALSE(overlaps(own, {o.dotX - r, o.dotY - r, o.dotX + r, o.dotY + r})) << "over the dot of " << j;
        EXPECT_GT(distance(letters, o.dotX, o.dotY), ownDistance) << "nearer the dot of " << j;
      }
      if (!l.leader) continue;
      ++leaders;
      for (std::size_t j = 0; j < labels.size(); ++j) {
        if (j == k || !labels[j].shown) continue;
        const clsFencePage::PlanBox other = lettersOf(labels[j]);
        int inside = 0;
        for (int s = 0; s <= 200; ++s) {
          const double x = l.dotX + (l.leaderX - l.dotX) * s / 200, y = l.dotY + (l.leaderY - l.dotY) * s / 200;
          inside += x > other.left && x < other.right && y > other.top && y < other.bottom;
        }
        EXPECT_EQ(inside, 0) << "its leader runs through the letters of " << j;
      }
    }
  }
  // Most labels find a place, and the crowds push some away from their dots.
  EXPECT_GT(shown, 250);
  EXPECT_GT(leaders, 0);
}

// A label's leader keeps off the scale's number, bar and title as its letters do: where borings
// crowd a spot above the scale, a label pushed away from its dot goes where its leader has a
// clear way, or is left out.
TEST(FencePlanLabels, ALeaderKeepsOffTheScalesTexts) {
  using Label = clsFencePage::PlanLabel;
  const clsFencePage::PlanBox box{0, 0, 3, 2};
  // The scale as the plan draws it along the box's foot: its number over the bar's right end,
  // the bar, and the title under it.
  clsFencePage::PlanMarks marks;
  marks.boxes.push_back({0, 1.66, 3, 2});
  marks.inked = {{1.45, 1.66, 1.57, 1.76}, {1, 1.76, 1.5, 1.86}, {1.1, 1.88, 1.9, 1.98}};
  // The section line, level a little above the number, ends at the dots' right.
  marks.lines.push_back({0.3, 1.6, 1.7, 1.6});
  std::vector<std::vector<Label>> all = {
      // Borings one on another on the section line right above the number: the labels that
      // find no room beside them are pushed away, toward the number.
      {planLabel(1.5, 1.6, 0.2), planLabel(1.53, 1.6, 0.3), planLabel(1.47, 1.6, 0.3), planLabel(1.52, 1.6, 0.3)},
  };
  std::mt19937 random(45);
  std::uniform_real_distribution<double> across(1.2, 1.8), down(1.4, 1.66), wide(0.15, 0.5);
  for (int k = 0; k < 300; ++k) {
    std::vector<Label> labels;
    for (int j = 0; j < 6; ++j) labels.push_back(planLabel(across(random), down(random), wide(random)));
    all.push_back(labels);
  }
  int leaders = 0;
  for (std::size_t c = 0; c < all.size(); ++c) {
    std::vector<Label> labels = all[c];
    clsFencePage::placePlanLabels(labels, box, marks, 0.025);
    for (std::size_t k = 0; k < labels.size(); ++k) {
      const Label& l = labels[k];
      if (!l.shown || !l.leader) continue;
      ++leaders;
      for (const clsFencePage::PlanBox& mark : marks.inked) {
        int inside = 0;
        for (int s = 0; s <= 1000; ++s) {
          const double x = l.dotX + (l.leaderX - l.dotX) * s / 1000, y = l.dotY + (l.leaderY - l.dotY) * s / 1000;
          inside += x > mark.left && x < mark.right && y > mark.top && y < mark.bottom;
        }
        EXPECT_EQ(inside, 0) << "case " << c << ", label " << k << ": its leader runs through the mark at "
                             << mark.left << ", " << mark.top;
      }
    }
  }
  EXPECT_GT(leaders, 0);
}

// A label set over its dot, where the section line runs level through the dot, its end ticks
// keep the label from either side and the scale's number from below, stands clear of the stroke round the dot with its deepest
// descenders (a "g" reaches a little past the foot of the line a label is given).
TEST(FencePlanLabels, ALabelOverItsDotKeepsOffItsOutline) {
  using Label = clsFencePage::PlanLabel;
  Label label;
  label.text = "B-26A (offset boring)";
  label.dotX = 1;
  label.dotY = 1;
  label.width = 0.9;
  label.height = label.lineHeight = 1.221 * 7 / 72;
  clsFencePage::PlanMarks marks;
  marks.lines = {{0.5, 1, 1.5, 1}, {0.5, 1, 0.5, 0.85}, {1.5, 1, 1.5, 0.85}};
  marks.inked = {{0.4, 1.03, 1.6, 1.13}};
  constexpr double r = 0.025, outline = 0.27 / 72;
  std::vector<Label> labels{label};
  clsFencePage::placePlanLabels(labels, {0, 0, 2, 2}, marks, r, outline);
  const Label& l = labels[0];
  ASSERT_TRUE(l.shown);
  ASSERT_LT(l.y, l.dotY) << "the label is expected over its dot, not at " << l.x << ", " << l.y;
  const double deepest = l.y + l.height + (0.220 - 0.212) / 1.221 * l.lineHeight;
  EXPECT_LE(deepest, l.dotY - r - outline) << "label at " << l.x << ", " << l.y;
}

// The strips' texts, their headings and titles are set at the data size the settings give,
// however it is written: a number alone is points, a length is read in its unit.
TEST_F(FenceLayout, StripTextsAreSetAtTheDataSizeInItsUnit) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  struct Case {
    const char* setting;
    double points;
  };
  for (const Case& c : {Case{"7", 7}, Case{"7 pt", 7}, Case{"0.1 in", 7.2}, Case{"2.5 mm", 7.087}}) {
    SCOPED_TRACE(c.setting);
    clsFileData project;
    twoBorings(project, "SP", "ML", "S-2", "28");
    clsFenceOptions& o = project.FenceOptions;
    o.DataFontSize = c.setting;
    o.DataWidth = "0.4 in";
    o.LogTitleOffset = "0.45 in";
    o.PrintLeft = {"USCS", "Sample ID", ""};
    o.PrintLeftTitle = {"USCS", "ID", ""};
    o.PrintRight = {"Blows (Value)", "", ""};
    o.PrintRightTitle = {"N", "", ""};
    const auto words = printSheet(project, std::string("data_size_") + c.setting);
    // poppler's box of a word is its font's ascent to descent high: 0.925 em for the sheet's font.
    const double expected = 0.925 * c.points / 72;
    int checked = 0;
    for (const Word& w : words) {
      if (w.yMax > in(o.FenceY2) * sheet->yScale) continue;  // the distance axis below the plot
      for (const char* text : {"B-1", "USCS", "ID", "N", "CL", "SP", "S-1", "S-2", "12", "28"})
        if (w.text == text && w.xMin > plotLeft()) {
          EXPECT_NEAR(w.yMax - w.yMin, expected, 0.25 / 72) << describe(w);
          ++checked;
        }
    }
    EXPECT_GE(checked, 14);
  }
}

// A title on the line of its headings is lifted above them, whatever the offsets and the turn
// of the title; one that is clear of them stays where its offset puts it. Where a strip begins
// just below the plot's top line, a title that would stand across that line (lifted there or
// put there by its offset) stands above it.
TEST_F(FenceLayout, TitleStandsOnALineOfItsOwnAboveItsHeadings) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  struct Case {
    const char* logTitleOffset;
    const char* dataTitleOffset;
    const char* rotation;
    bool staysPut;
    const char* verticalMax = "110";
  };
  const Case cases[] = {
      {"0.2 in", "0.15 in", "", false},  // the template's own defaults
      {"0.15 in", "0.15 in", "", false},
      {"top", "top", "0", false},
      {"0.1 in", "0.15 in", "", false},  // the title's line reaches into the headings' from below
      {"0.15 in", "0.15 in", "90", false},
      {"0.45 in", "0.12 in", "", true},
      // B-1's strip begins 0.2 in below the plot's top: its title, lifted above its headings,
      // would stand across the top line.
      {"0.2 in", "0.15 in", "", false, "104"},
      {"top", "0.15 in", "", false, "104"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.logTitleOffset) + " / " + c.dataTitleOffset + " / " + c.rotation + " / " +
                 c.verticalMax);
    clsFileData project;
    project.Logs.clear();
    project.Logs.push_back(qv::test::makeBoring("B-1", "50", "0", "100", {{"0", "6", "CL"}, {"6", "20", "SP"}}));
    project.Logs.push_back(qv::test::makeBoring("MW-12A", "150", "0", "96", {{"0", "8", "ML"}, {"8", "18", "GW"}}));
    project.Logs.push_back(qv::test::makeBoring("B-3", "250", "0", "92", {{"0", "6", "SC"}, {"6", "16", "SP"}}));
    clsFenceOptions& o = project.FenceOptions;
    o.EW = {"0", "300"};
    o.NS = {"0", "0"};
    o.HorizontalScale = "600";  // 50 ft per inch: the borings stand 2 in apart
    o.VerticalMax = c.verticalMax;
    o.VerticalScale = "240";
    o.VerticalStep = "10";
    o.VerticalFirstLabel = "110";
    o.PrintSitePlan = "false";  // the plan names every boring too
    o.PrintLeft = {"USCS", "Sample ID", ""};
    o.PrintLeftTitle = {"USCS", "ID", ""};
    o.PrintRight = {"Blows (Value)", "Well", "Water"};
    o.PrintRightTitle = {"N", "Well", "WL"};
    o.LogTitleOffset = c.logTitleOffset;
    o.DataTitleOffset = c.dataTitleOffset;
    o.TitleRotation = c.rotation;
    const auto words = printSheet(project, "titles_" + std::to_string(&c - cases));

    const std::set<std::string> headingTexts{"USCS", "ID", "N", "Well", "WL"};
    for (const auto& log : project.Logs) {
      const double x = stripCentre(*log);
      const Word* title = nullptr;
      std::vector<Word> headings;
      for (const Word& w : words) {
        if (std::abs(w.xMid() - x) > 1.0) continue;
        if (w.text == log->Label) title = &w;
        if (headingTexts.count(w.text) && w.yMax < stripTop(*log)) headings.push_back(w);
      }
      ASSERT_TRUE(title) << log->Label;
      ASSERT_EQ(headings.size(), headingTexts.size()) << log->Label;
      for (const Word& heading : headings)
        EXPECT_LE(title->yMax, heading.yMin + kSlack) << describe(*title) << " shares a line with " << describe(heading);
      const double plotTop = in(o.FenceY1) * sheet->yScale;
      EXPECT_TRUE(title->yMax <= plotTop + kSlack || title->yMin >= plotTop - kSlack)
          << describe(*title) << " stands across the plot's top line at " << plotTop;
      if (c.staysPut) {
        const double top = stripTop(*log) - in(c.logTitleOffset);
        EXPECT_GE(title->yMin, top - kSlack) << describe(*title);
        EXPECT_LE(title->yMax, top + 1221.0 * 4 / 1000 / 72 + kSlack) << describe(*title);
      }
    }
  }
}

// A heading too wide for its narrow column even at 4 points is broken into lines: every line is
// shown, the last on the headings' line and the others above it, all above the strip and under
// the boring's title.
TEST_F(FenceLayout, AHeadingBrokenIntoLinesShowsEveryLine) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  clsFileData project;
  twoBorings(project, "SP", "ML", "S-2", "28");
  clsFenceOptions& o = project.FenceOptions;
  o.DataWidth = "0.12 in";
  o.DataFontSize = "4 pt";
  o.DataTitleOffset = "0.1 in";
  o.LogTitleOffset = "0.15 in";
  o.PrintLeft = {"Custom Col 1", "", ""};
  o.PrintLeftTitle = {"MC %", "", ""};
  o.PrintRight = {"", "", ""};
  o.PrintRightTitle = {"", "", ""};
  const auto words = printSheet(project, "heading_lines");
  for (const auto& log : project.Logs) {
    SCOPED_TRACE(log->Label);
    const double centre = stripCentre(*log) - in(o.LogWidth) / 2 - 0.05 - in(o.DataWidth) / 2;
    const Word *mc = nullptr, *percent = nullptr, *title = nullptr;
    for (const Word& w : words) {
      // (The column's values, "MC S-1" and "MC S-2", stand lower down.)
      const bool heading = std::abs(w.xMid() - centre) < 0.06 && w.yMin < stripTop(*log) + 0.05;
      if (heading && w.text == "MC") mc = &w;
      if (heading && w.text == "%") percent = &w;
      if (std::abs(w.xMid() - stripCentre(*log)) < 0.1 && w.text == log->Label) title = &w;
    }
    ASSERT_TRUE(mc && percent && title);
    EXPECT_LE(mc->yMax, percent->yMin + kSlack) << describe(*mc) << " not above " << describe(*percent);
    EXPECT_LE(percent->yMax, stripTop(*log) + kSlack) << describe(*percent) << " runs into the strip";
    EXPECT_LE(title->yMax, mc->yMin + kSlack) << describe(*title) << " over " << describe(*mc);
  }
}

// Headings wider than their narrow columns even at 4 points: one beside columns without headings
// stands whole, centred on its column; beside another heading each keeps off the other, a space
// apart at least (closer, two headings read as one word), broken between its letters where it
// must, every letter shown.
TEST_F(FenceLayout, HeadingsWiderThanTheirColumnsKeepOffEachOther) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  struct Case {
    const char* name;
    const char* width;                  // of the data columns
    std::array<std::string, 3> titles;  // of the three columns on the strips' left
    bool whole;                         // the middle one stands as one word
  };
  const Case cases[] = {{"alone", "0.12 in", {"", "Sample", ""}, true},
                        {"beside Well", "0.12 in", {"Well", "Sample", "USCS"}, false},
                        // "graph", under "N-", spills over its column to a hair short of "Well".
                        {"just short of Well", "0.13 in", {"Well", "N-graph", ""}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clsFileData project;
    twoBorings(project, "SP", "ML", "S-2", "28");
    clsFenceOptions& o = project.FenceOptions;
    o.DataWidth = c.width;
    o.DataFontSize = "4 pt";
    o.LogTitleOffset = "0.3 in";
    o.PrintLeft = {"Well", "Sample ID", "USCS"};
    o.PrintLeftTitle = c.titles;
    o.PrintRight = {"", "", ""};
    o.PrintRightTitle = {"", "", ""};
    const auto words = printSheet(project, std::string("heading_") + c.name);
    // The words between each boring's title and its strip.
    std::vector<Word> headings;
    for (const Word& w : words)
      for (const auto& log : project.Logs)
        if (std::abs(w.xMid() - stripCentre(*log)) < 0.5 && w.yMax < stripTop(*log) &&
            w.yMin > stripTop(*log) - 0.4 && w.text != log->Label)
          headings.push_back(w);
    constexpr double kSpace = 1.0 / 72;
    for (std::size_t a = 0; a < headings.size(); ++a)
      for (std::size_t b = a + 1; b < headings.size(); ++b)
        EXPECT_FALSE(overlaps(headings[a].xMin - kSpace, headings[a].xMax + kSpace, headings[b].xMin, headings[b].xMax) &&
                     overlaps(headings[a].yMin, headings[a].yMax, headings[b].yMin, headings[b].yMax))
            << describe(headings[a]) << " over or against " << describe(headings[b]);
    // Each strip's middle heading, read down its lines.
    for (const auto& log : project.Logs) {
      const double centre = stripCentre(*log) - in(o.LogWidth) / 2 - 0.05 - 1.5 * in(o.DataWidth);
      std::vector<Word> lines;
      for (const Word& w : headings)
        if (std::abs(w.xMid() - centre) < 0.05 && w.text != "Well" && w.text != "USCS") lines.push_back(w);
      std::sort(lines.begin(), lines.end(), [](const Word& a, const Word& b) { return a.yMid() < b.yMid(); });
      std::string read;
      for (const Word& w : lines) read += w.text;
      EXPECT_EQ(read, c.titles[1]) << log->Label;
      EXPECT_EQ(lines.size() == 1, c.whole) << log->Label;
    }
  }
}

// Narrow columns: a long material name, long sample names, blow counts and custom values, and
// headings wider than their column. A text that fits is set smaller, never below 4 points, and
// stays inside its column; one that does not fit even at 4 points is broken into lines that do,
// after its hyphens, at its blanks, and last between its letters ("Sandstone"); a heading that
// does not fit is centred on its column.
TEST_F(FenceLayout, EveryTextOfAStripStaysInsideItsColumn) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  struct Case {
    const char* dataWidth;
    const char* fontSize;
  };
  for (const Case& c : {Case{"0.2 in", "4 pt"}, Case{"0.2 in", "7 pt"}}) {
    SCOPED_TRACE(std::string(c.dataWidth) + " at " + c.fontSize);
    clsFileData project;
    twoBorings(project, "Sandstone", "Asphalt", "S-10-DUP", "28-45-50/10");
    clsFenceOptions& o = project.FenceOptions;
    o.DataWidth = c.dataWidth;
    o.DataFontSize = c.fontSize;
    o.LogTitleOffset = "0.45 in";
    o.PrintLeft = {"USCS", "Sample ID", "Blows (Value)"};
    o.PrintLeftTitle = {"Material", "Sample", "Blows"};
    o.PrintRight = {"Custom Col 1", "USCS", " "};
    o.PrintRightTitle = {"Moisture", "USCS", ""};
    // One word each, so that poppler's words are the texts.
    for (const auto& log : project.Logs)
      for (const auto& sample : log->Samples) sample->CustomColumn[0] = "MC-" + sample->Label;
    const auto words = printSheet(project, std::string("columns_") + c.fontSize);

    const double dw = in(o.DataWidth), lw = in(o.LogWidth);
    int checked = 0;
    bool sandstone = false;
    for (const auto& log : project.Logs) {
      const double xL = stripCentre(*log) - lw / 2, xR = xL + lw;
      std::vector<std::pair<double, double>> columns;
      for (int k = 0; k < 3; ++k) {
        columns.emplace_back(xL - 0.05 - (k + 1) * dw, xL - 0.05 - k * dw);
        columns.emplace_back(xR + 0.05 + k * dw, xR + 0.05 + (k + 1) * dw);
      }
      const double plotBottom = in(o.FenceY2) * sheet->yScale;
      for (const Word& w : words) {
        // The title stands above the headings, the distance axis's numbers below the plot.
        if (w.yMax < stripTop(*log) - 0.3 || w.yMin > plotBottom) continue;
        if (w.xMid() < columns[4].first || w.xMid() > columns[5].second) continue;
        ++checked;
        sandstone = sandstone || w.text.rfind("Sand", 0) == 0;
        // Only a heading may stand wider than its column, centred on it.
        const bool heading = w.text == "Material" || w.text == "Sample" || w.text == "Blows" ||
                             w.text == "Moisture" || w.text == "USCS";
        bool placed = false;
        for (const auto& [left, right] : columns)
          placed = placed || (w.xMin >= left - kSlack && w.xMax <= right + kSlack) ||
                   (heading && std::abs(w.xMid() - (left + right) / 2) <= kSlack);
        EXPECT_TRUE(placed) << describe(w) << (heading ? " neither inside a column nor centred on one"
                                                       : " not inside a column");
      }
    }
    EXPECT_TRUE(sandstone);
    EXPECT_GE(checked, 30);
  }
}

// With the plot's horizontal grid on, a grid line every foot crosses every title, heading and text
// of the strips' columns; each reads as it does with the grid off, its letters not struck
// through: inside its box the page is the same with the grid as without it.
TEST_F(FenceLayout, GridLinesDoNotRunThroughTheStripsTexts) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  const auto [words, gridded] = sheetAcrossTheGrid(true, "grid_on");
  const auto plain = sheetAcrossTheGrid(false, "grid_off").second;
  const qv::test::PageRaster on(gridded, 1, 300), off(plain, 1, 300);
  ASSERT_TRUE(on.ok()) << on.error();
  ASSERT_TRUE(off.ok()) << off.error();

  const std::set<std::string> texts{"B-1", "B-2", "USCS", "ID", "N",   "MC",  "CL",
                                    "SP",  "ML",  "GW",   "S-1", "S-2", "12", "50/5"};
  const auto inked = [](const qv::test::Rgb& p) { return !p.isWhite(); };
  int checked = 0;
  for (const Word& w : words) {
    if (!texts.count(w.text)) continue;
    // The word's box, a little inside poppler's rounding.
    const double x1 = w.xMin + 0.3 / 72, y1 = w.yMin + 0.3 / 72, x2 = w.xMax - 0.3 / 72, y2 = w.yMax - 0.3 / 72;
    EXPECT_EQ(on.count(x1, y1, x2, y2, inked), off.count(x1, y1, x2, y2, inked)) << describe(w);
    ++checked;
  }
  EXPECT_GE(checked, 20);
}

// Where a grid line stops short of a text, the dash beside the text is whole or at least half of
// one: a sliver of a dash there stands against the letters like a point or a hyphen of their own
// (".CL"). Read from what the grid adds to the sheet: every stroke of it that stands free of the
// sheet's other drawing, at either end, is half a dash long or more.
TEST_F(FenceLayout, GridLinesLeaveNoSliverOfADashBesideAText) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  constexpr int kDpi = 600;
  const qv::test::PageRaster on(sheetAcrossTheGrid(true, "slivers_grid_on").second, 1, kDpi);
  const qv::test::PageRaster off(sheetAcrossTheGrid(false, "slivers_grid_off").second, 1, kDpi);
  ASSERT_TRUE(on.ok()) << on.error();
  ASSERT_TRUE(off.ok()) << off.error();
  const auto inked = [](const qv::test::PageRaster& r, int x, int y) { return r.grey(x, y) <= 235; };
  // A dash is a tenth of an inch at three quarters; rendering may round a stroke's ends by a pixel.
  const int halfDash = static_cast<int>(0.0375 * kDpi) - 2;
  int strokes = 0;
  for (int y = 0; y < on.height(); ++y) {
    for (int x = 0; x < on.width();) {
      if (!inked(on, x, y) || inked(off, x, y)) {
        ++x;
        continue;
      }
      int end = x;
      while (end < on.width() && inked(on, end, y) && !inked(off, end, y)) ++end;
      // A stroke ending on another drawing (the plot's frame, a strip) is cut by that drawing.
      const bool free = !inked(off, x - 1, y) && !inked(off, end, y);
      if (free && end - x > 4) {
        ++strokes;
        EXPECT_GE(end - x, halfDash) << "a grid stroke of " << (end - x) * 72.0 / kDpi << " pt at "
                                     << x * 1.0 / kDpi << ", " << y * 1.0 / kDpi << " in";
      }
      x = end;
    }
  }
  EXPECT_GE(strokes, 100);
}

// Titles turned upright: one whose letters end 1.3 pt under the plot's top line stays where its
// offset puts it; one whose letters would run across the line is lifted just above it, no more.
TEST_F(FenceLayout, ATurnedTitleMovesOnlyWhenItsLettersCrossThePlotTop) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  // The title's length as drawn, bold at 7 pt: the widths of B, -, 1, 0 and 1 in Arial Bold.
  const double length = (722 + 333 + 3 * 556) / 1000.0 * 7 / 72;
  const double point = 1.0 / 72;
  // B-101's strip begins half an inch under the top line (elevation 100 under 110, 20 ft an inch).
  struct Case {
    double clearance;  // how far under the top line the letters would end where the offset puts them
    bool lifted;
  };
  for (const Case& c : {Case{1.3 * point, false}, Case{-6 * point, true}, Case{-0.1, true}}) {
    SCOPED_TRACE(c.clearance * 72);
    const double offset = 0.5 - length - c.clearance;
    clsFileData project;
    qv::test::turnedTitles(project, qv::numberToText(offset) + " in");
    const auto words = printSheet(project, "turned_" + qv::numberToText(std::round(c.clearance * 72)));
    const LogData& log = *project.Logs[0];
    const Word* title = nullptr;
    for (const Word& w : words)
      if (w.text == log.Label) title = &w;
    ASSERT_TRUE(title);
    const double start = stripTop(log) - offset;  // where the turned title begins, at its foot
    if (!c.lifted) {
      EXPECT_NEAR(title->yMax, start, kSlack) << describe(*title);
    } else {
      EXPECT_LE(title->yMax, plotTop() + kSlack) << describe(*title) << " across the top line at " << plotTop();
      EXPECT_GE(title->yMax, plotTop() - 2.5 * point) << describe(*title) << " lifted far above " << plotTop();
    }
  }
}

// Two borings 10 ft apart and one whose first layer's name stands just under the plot's top line:
// whatever the later strips set over the earlier ones, every mark of the earlier strip (its
// outline, its boundary line, its headings) stays on the page, and the plot's top line is whole.
TEST_F(FenceLayout, LaterStripsEraseNothingOfTheEarlierOnesNorTheFrame) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  clsFileData project;
  qv::test::tenFeetApart(project);
  const auto words = printSheet(project, "ten_feet_apart");
  const fs::path both = renderFile;
  const double top = plotTop(), left = plotLeft(), right = plotRight();
  const LogData& first = *project.Logs[0];
  const double x = stripCentre(first), stripTopY = stripTop(first);
  const double stripBottom = stripTopY + 20 * sheet->FenceLog->yScale;
  // Its headings, over its first columns: USCS and ID on the left, N on the right.
  const double lw = in(project.FenceOptions.LogWidth), dw = in(project.FenceOptions.DataWidth);
  const std::map<std::string, double> centres{{"USCS", x - lw / 2 - 0.05 - dw / 2},
                                              {"ID", x - lw / 2 - 0.05 - 1.5 * dw},
                                              {"N", x + lw / 2 + 0.05 + dw / 2}};
  std::vector<Word> headings;
  for (const Word& w : words)
    if (centres.count(w.text) && std::abs(w.xMid() - centres.at(w.text)) < 0.02 && w.yMax < stripTopY + 0.02)
      headings.push_back(w);
  ASSERT_EQ(headings.size(), 3u);

  project.Logs.erase(project.Logs.begin() + 1);
  printSheet(project, "ten_feet_apart_first_alone");
  const qv::test::PageRaster withLater(both, 1, 300), alone(renderFile, 1, 300);
  ASSERT_TRUE(withLater.ok()) << withLater.error();
  ASSERT_TRUE(alone.ok()) << alone.error();

  // Every dark pixel of the first boring's strip and headings, drawn alone, is still inked.
  const auto lost = [&](double x1, double y1, double x2, double y2) {
    int n = 0;
    for (int py = static_cast<int>(y1 * 300); py < static_cast<int>(y2 * 300); ++py)
      for (int px = static_cast<int>(x1 * 300); px < static_cast<int>(x2 * 300); ++px)
        if (alone.pixel(px, py).isDark() && withLater.pixel(px, py).isWhite()) ++n;
    return n;
  };
  EXPECT_EQ(lost(x - lw / 2 - 0.01, stripTopY - 0.01, x + lw / 2 + 0.01, stripBottom + 0.01), 0) << "in the strip";
  for (const Word& h : headings) EXPECT_EQ(lost(h.xMin, h.yMin, h.xMax, h.yMax), 0) << describe(h);

  // The top line: at every pixel column across the plot, ink within a pixel of it.
  int gaps = 0;
  const int row = static_cast<int>(top * 300);
  for (int px = static_cast<int>(left * 300) + 2; px < static_cast<int>(right * 300) - 2; ++px) {
    bool inked = false;
    for (int dy = -2; dy <= 2; ++dy) inked = inked || withLater.pixel(px, row + dy).isDark();
    if (!inked) ++gaps;
  }
  EXPECT_EQ(gaps, 0) << "pixels missing from the plot's top line";
}

// A boring 20 ft behind the section's first end point: the axis takes in its outermost column,
// so none of its texts stands left of the plot among the elevation labels.
TEST_F(FenceLayout, ABoringBehindTheStartKeepsItsColumnsInsideThePlot) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  clsFileData project;
  qv::test::behindTheStart(project);
  const auto words = printSheet(project, "behind_the_start");
  const clsFenceLog& section = *sheet->FenceLog;
  // B-0 stands where it is, at -20 on the axis.
  EXPECT_LT(section.xMin, -20);
  EXPECT_EQ(section.xMax - section.xMin, 260);
  const double x = stripCentre(*project.Logs[0]);
  int checked = 0;
  for (const Word& w : words) {
    if (std::abs(w.xMid() - x) > 1.0 || w.yMax > in(project.FenceOptions.FenceY2) * sheet->yScale) continue;
    if (w.text != "S-1" && w.text != "12" && w.text != "N" && w.text != "ID" && w.text != "USCS") continue;
    ++checked;
    EXPECT_GE(w.xMin, plotLeft()) << describe(w) << " left of the plot at " << plotLeft();
  }
  EXPECT_GE(checked, 7);
}

// The well's stick-up reaches up into its column's heading: the heading's letters stay whole,
// and without its text the page shows nothing inside them.
TEST_F(FenceLayout, TheWellLeavesItsHeadingsLettersWhole) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  clsFileData project;
  project.Logs.clear();
  project.Logs.push_back(qv::test::makeBoring("MW-1", "100", "0", "100", {{"0", "6", "CL"}, {"6", "20", "SP"}}));
  qv::test::addTwoPipeWell(*project.Logs[0]);
  clsFenceOptions& o = project.FenceOptions;
  qv::test::plainSection(o);
  o.DataFontSize = "7 pt";
  o.DataTitleOffset = "0.12 in";
  o.LogTitleOffset = "0.4 in";
  o.PrintLeft = {"", "", ""};
  o.PrintLeftTitle = {"", "", ""};
  o.PrintRight = {"Well", "", ""};
  o.PrintRightTitle = {"Well", "", ""};
  const auto words = printSheet(project, "well_heading");
  const Word* heading = nullptr;
  for (const Word& w : words)
    if (w.text == "Well") heading = &w;
  ASSERT_TRUE(heading);
  // The casing's top, 2 ft over the ground, is above the heading's foot.
  ASSERT_LT(stripTop(*project.Logs[0]) - 2 * sheet->FenceLog->yScale, heading->yMax);

  const qv::test::PageRaster shown(renderFile, 1, 300), bare(renderFile, 1, 300, qv::test::PageRaster::Text::LeftOut);
  ASSERT_TRUE(shown.ok()) << shown.error();
  ASSERT_TRUE(bare.ok()) << bare.error();
  // The middle of the word's box: its letters' height, inside poppler's line box.
  const double h = heading->yMax - heading->yMin;
  const double x1 = heading->xMin + 0.3 / 72, x2 = heading->xMax - 0.3 / 72;
  const double y1 = heading->yMin + 0.3 * h, y2 = heading->yMax - 0.25 * h;
  const auto dark = [](const qv::test::Rgb& p) { return p.isDark(); };
  EXPECT_GT(shown.count(x1, y1, x2, y2, dark), 20);
  EXPECT_EQ(bare.count(x1, y1, x2, y2, dark), 0) << "lines drawn through " << describe(*heading);
}

// Two strips whose outermost columns stand a hair apart, at 4 points: the one's "USCS" heading,
// wider than its column, spills over into the other's well column, where the casing of the well
// (on ground 2.5 ft higher) sticks up beside the heading. Whichever strip is drawn first, and on
// either side, the heading keeps off the casing's lines (lifted over its column) and is printed
// whole: without its text the page shows nothing inside its letters.
TEST_F(FenceLayout, AHeadingKeepsOffTheWellOfTheStripBesideIt) {
  if (!qv::test::pdfToolsAvailable() || !qv::test::toolAvailable("gs")) GTEST_SKIP() << "poppler and gs are needed";
  struct Case {
    const char* name;
    bool wellOnTheLeft;  // the well's boring stands west of the other, its well column on its right
    bool wellDrawnFirst;
  };
  for (const Case& c : {Case{"well on the right, drawn first", false, true},
                        Case{"well on the right, drawn last", false, false},
                        Case{"well on the left, drawn first", true, true},
                        Case{"well on the left, drawn last", true, false}}) {
    SCOPED_TRACE(c.name);
    clsFileData project;
    project.Logs.clear();
    // Their centres 1.0625 in apart, each strip 0.18 in wide with its three columns from 0.05 in
    // beside it: 0.0025 in between the two strips' outermost columns.
    auto well = qv::test::makeBoring("MW-1", c.wellOnTheLeft ? "50" : "92.5", "0", "100",
                                     {{"0", "6", "CL"}, {"6", "20", "SP"}});
    qv::test::addTwoPipeWell(*well);
    auto other = qv::test::makeBoring("B-2", c.wellOnTheLeft ? "92.5" : "50", "0", "97.5",
                                      {{"0", "6", "CL"}, {"6", "20", "SP"}});
    project.Logs = c.wellDrawnFirst ? std::vector{well, other} : std::vector{other, well};
    clsFenceOptions& o = project.FenceOptions;
    qv::test::plainSection(o);
    o.LogWidth = "0.18 in";
    o.DataWidth = "0.13 in";
    o.DataFontSize = "4 pt";
    o.DataTitleOffset = "0.12 in";
    o.PrintLeft = {"", "", c.wellOnTheLeft ? "USCS" : "Well"};
    o.PrintLeftTitle = {"", "", c.wellOnTheLeft ? "USCS" : "Well"};
    o.PrintRight = {"", "", c.wellOnTheLeft ? "Well" : "USCS"};
    o.PrintRightTitle = {"", "", c.wellOnTheLeft ? "Well" : "USCS"};
    const auto words = printSheet(project, std::string("heading_by_well_") + (c.wellOnTheLeft ? "left_" : "right_") +
                                               (c.wellDrawnFirst ? "first" : "last"));
    EXPECT_EQ(sheet->printNotes, std::vector<std::string>{}) << qv::join(sheet->printNotes, "\n");
    const std::vector<Word> headings = qv::test::wordsNamed(words, "USCS");
    ASSERT_EQ(headings.size(), 2u);
    const qv::test::PageRaster bare(renderFile, 1, 600, qv::test::PageRaster::Text::LeftOut);
    ASSERT_TRUE(bare.ok()) << bare.error();
    const auto dark = [](const qv::test::Rgb& p) { return p.isDark(); };
    for (const Word& w : headings) {
      // Its letters' height, inside poppler's line box.
      const double h = w.yMax - w.yMin;
      EXPECT_EQ(bare.count(w.xMin, w.yMin + 0.25 * h, w.xMax, w.yMax - 0.25 * h, dark), 0)
          << "lines drawn through " << describe(w);
    }
  }
}

// Two strips 4 ft (a tenth of an inch) apart, whose drawings overlap: the later one's ground lies
// half an inch down the plot, so that its "Sample" heading, wider than its column at 4 points,
// stands in the plot and spills out past its own drawing over the earlier strip's sample column,
// where that strip's IDs stand by themselves, not drawn over. No two words lie over each other
// but where the two strips share the page; a heading that finds no room is named in the notes.
TEST_F(FenceLayout, AHeadingSpillingPastItsStripKeepsOffTheTextsOfAStripItOverlaps) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  clsFileData project;
  project.Logs.clear();
  auto earlier = qv::test::makeBoring("B-1", "50", "0", "110", {{"0", "6", "CL"}, {"6", "20", "SP"}});
  for (const char* top : {"5", "6.5", "8", "9.5", "11"}) qv::test::addSample(*earlier, top, "12", "S-100", "12");
  auto later = qv::test::makeBoring("B-2", "54", "0", "100", {{"0", "6", "CL"}, {"6", "20", "SP"}});
  qv::test::addSample(*later, "2", "12", "S-1", "12");
  project.Logs = {earlier, later};
  clsFenceOptions& o = project.FenceOptions;
  qv::test::plainSection(o);
  o.LogWidth = "0.18 in";
  o.DataWidth = "0.13 in";
  o.DataFontSize = "4 pt";
  o.DataTitleOffset = "0.12 in";
  o.PrintLeft = {"Sample ID", "", ""};
  o.PrintLeftTitle = {"Sample", "", ""};
  o.PrintRight = {"Blows (Value)", "", ""};
  o.PrintRightTitle = {"N", "", ""};
  const auto words = printSheet(project, "heading_past_overlapping_strip");
  const std::vector<clsFenceLog::PlacedStrip>& strips = sheet->FenceLog->placedStrips;
  ASSERT_EQ(strips.size(), 2u);
  const double sharedLeft = std::max(strips[0].drawnLeft, strips[1].drawnLeft);
  const double sharedRight = std::min(strips[0].drawnRight, strips[1].drawnRight);
  ASSERT_LT(sharedLeft, sharedRight) << "the strips do not overlap";
  const auto shared = [&](const Word& w) { return w.xMin < sharedRight && w.xMax > sharedLeft; };
  for (std::size_t a = 0; a < words.size(); ++a)
    for (std::size_t b = a + 1; b < words.size(); ++b) {
      if (shared(words[a]) && shared(words[b])) continue;
      EXPECT_FALSE(overlaps(words[a].xMin, words[a].xMax, words[b].xMin, words[b].xMax) &&
                   overlaps(words[a].yMin, words[a].yMax, words[b].yMin, words[b].yMax))
          << describe(words[a]) << " over " << describe(words[b]);
    }
  const auto named = std::count_if(sheet->printNotes.begin(), sheet->printNotes.end(), [](const std::string& n) {
    return n.find("The heading \"Sample\" of boring \"B-2\"") != std::string::npos;
  });
  EXPECT_EQ(qv::test::wordsNamed(words, "Sample").size() + static_cast<std::size_t>(named), 2u)
      << qv::join(sheet->printNotes, "\n");
}

// Two borings at one station, whose sample ID columns lie one over the other: one boring's two
// samples a foot apart, too near for their IDs at 8 points to stand each at its own depth, and
// the other boring's sample just above the first of them. The pair may move apart only as far as
// each still reads nearer its own sample than any other sample in the column, the other boring's
// too (a reader cannot tell whose the IDs there are); an ID that finds no such place is named.
// Whichever strip is drawn first, so it holds for texts set before the other strip's and after.
TEST_F(FenceLayout, AStripsTextStaysNearerItsOwnRecordThanTheRecordsOfAStripOverIt) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  for (const bool pairFirst : {true, false}) {
    SCOPED_TRACE(pairFirst ? "the pair's strip drawn first" : "the pair's strip drawn over the other");
    clsFileData project;
    auto pair = qv::test::makeBoring("B-1", "50", "0", "100", {{"0", "20", "SP"}});
    qv::test::addSample(*pair, "10", "6", "S-1", "");
    qv::test::addSample(*pair, "11", "6", "S-2", "");
    auto single = qv::test::makeBoring("B-2", "50", "0", "100", {{"0", "20", "SP"}});
    qv::test::addSample(*single, "9.2", "3", "T-1", "");
    project.Logs.clear();
    if (pairFirst) project.Logs = {pair, single};
    else project.Logs = {single, pair};
    clsFenceOptions& o = project.FenceOptions;
    qv::test::plainSection(o);
    o.DataFontSize = "8 pt";
    o.PrintLeft = {"Sample ID", "", ""};
    o.PrintLeftTitle = {"ID", "", ""};
    o.PrintRight = {"", "", ""};
    o.PrintRightTitle = {"", "", ""};
    const auto words = printSheet(project, pairFirst ? "records_of_a_strip_over_it" : "records_of_a_strip_under_it");
    // The samples' stretches (page y), feet below the ground.
    const double top = stripTop(*pair), perFoot = sheet->FenceLog->yScale;
    struct Record {
      const char* id;
      const char* boring;
      double from, to;
    };
    const Record records[] = {{"S-1", "B-1", 10, 10.5}, {"S-2", "B-1", 11, 11.5}, {"T-1", "B-2", 9.2, 9.45}};
    const auto distance = [&](double y, const Record& r) {
      const double a = top + r.from * perFoot, b = top + r.to * perFoot;
      return y < a ? a - y : y > b ? y - b : 0.0;
    };
    for (const Record& own : records) {
      const std::vector<Word> seen = qv::test::wordsNamed(words, own.id);
      const std::string note = std::string("the sample ID \"") + own.id + "\" of boring \"" + own.boring + "\"";
      const bool named = std::any_of(sheet->printNotes.begin(), sheet->printNotes.end(),
                                     [&](const std::string& n) { return n.find(note) != std::string::npos; });
      EXPECT_EQ(seen.size() + (named ? 1u : 0u), 1u) << own.id << "\n" << qv::join(sheet->printNotes, "\n");
      for (const Word& w : seen) {
        const double middle = (w.yMin + w.yMax) / 2;
        for (const Record& other : records)
          if (&other != &own)
            EXPECT_GE(distance(middle, other) + 1.0 / 72, distance(middle, own))
                << describe(w) << " reads nearer the sample " << other.id << " of " << other.boring << " than its own";
      }
    }
  }
}

// A long title turned upright under a sheet frame close above the plot: it stays inside the frame,
// set smaller where that fits it on its line, else at 4 points on as many lines as it needs, and
// every letter of it is printed. Where the room under the frame would hold only a letter or two
// on a line, which reads as no title, it is left out and named. (The plot's top line is at 1.5 in;
// B-101's strip begins half an inch under it, or a tenth at a ground of 108.)
TEST_F(FenceLayout, ATurnedTitleStaysInsideTheSheetsFrame) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  struct Case {
    const char* frameTop;
    const char* ground;
    bool oneLine;
    bool shown;
  };
  for (const Case& c : {Case{"0.75 in", "100", true, true}, Case{"1.1 in", "100", false, true},
                        Case{"1.3 in", "100", false, true}, Case{"1.36 in", "108", false, false},
                        Case{"1.39 in", "108", false, false}}) {
    SCOPED_TRACE(std::string(c.frameTop) + ", ground at " + c.ground);
    clsFileData project;
    qv::test::turnedTitles(project, "0.05 in");
    project.Logs[0]->Label = "MW-36 (nested well, deep)";
    project.Logs[0]->Header[LogData::kElevationHeader] = c.ground;
    project.FenceOptions.PageY1 = c.frameTop;
    const auto words = printSheet(project, std::string("turned_in_frame_") + c.frameTop);
    const std::string named = "The title of boring \"MW-36 (nested well, deep)\" is left out";
    const std::string notes = qv::join(sheet->printNotes, "\n");
    EXPECT_EQ(notes.find(named) == std::string::npos, c.shown) << notes;
    const double frameTop = in(c.frameTop) + 0.0075 / 2;
    std::string title;
    std::vector<double> columns;
    for (const Word& w : words)
      if (w.yMax < stripTop(*project.Logs[0]) && w.xMin < stripCentre(*project.Logs[0]) + 0.3 &&
          w.xMax > stripCentre(*project.Logs[0]) - 0.3) {
        EXPECT_GT(w.yMin, frameTop) << describe(w) << " across the frame's top line";
        title += (title.empty() ? "" : " ") + w.text;
        if (std::none_of(columns.begin(), columns.end(), [&](double x) { return std::abs(x - w.xMin) < 0.02; }))
          columns.push_back(w.xMin);
      }
    if (!c.shown) {
      EXPECT_EQ(title, "") << "pieces of a title left out";
      continue;
    }
    // Read line by line, its letters are the title's, in order (a line may end inside a word).
    std::string letters = title;
    letters.erase(std::remove(letters.begin(), letters.end(), ' '), letters.end());
    EXPECT_EQ(letters, "MW-36(nestedwell,deep)") << title;
    EXPECT_EQ(columns.size() == 1, c.oneLine) << title;
  }
}

// A title across the plot's lines: one whose letters would end in the top line's upper half is
// lifted clear of the line; one whose strip stands by the plot's right side, where its centred
// line would run across the side line, is moved in to end inside it.
TEST_F(FenceLayout, AHorizontalTitleKeepsOffThePlotsLines) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  const double halfLine = 0.0075 / 2;
  // B-101's ground stands half an inch under the plot's top line; its 7 pt letters end 1.21 em
  // under the top of their line.
  const double lettersBottom = 1.21 * 7 / 72;
  clsFileData project;
  qv::test::turnedTitles(project, qv::numberToText(0.5 + halfLine / 2 + lettersBottom) + " in");
  project.FenceOptions.TitleRotation = "0";
  project.Logs[1]->Label = "B-102 (offset boring)";
  project.Logs[1]->CoordE = "198";  // a twentieth of an inch inside the plot's far end
  project.FenceOptions.FenceX2 = "6.5 in";  // at 200 ft
  const auto words = printSheet(project, "horizontal_titles");
  const Word* low = nullptr;
  std::vector<const Word*> far;
  for (const Word& w : words) {
    if (w.text == "B-101") low = &w;
    if (w.text == "B-102" || w.text == "(offset" || w.text == "boring)") far.push_back(&w);
  }
  ASSERT_TRUE(low);
  EXPECT_LT(low->yMax, plotTop() - halfLine) << describe(*low) << " on the top line at " << plotTop();
  ASSERT_EQ(far.size(), 3u);
  for (const Word* w : far)
    if (w->yMax > plotTop()) EXPECT_LT(w->xMax, in(sheet->FenceOptions.FenceX2) - halfLine) << describe(*w);
}

// Level titles wider than the room over their strips, an inch past the strip: one that fits
// there set smaller, centred over its strip, and one too long even at 4 points, which stands
// whole. Each shows every word of its label on one line, and neither is named.
TEST_F(FenceLayout, ALevelTitleWiderThanItsRoomShowsEveryWord) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  clsFileData project;
  qv::test::turnedTitles(project, "0.25 in");
  project.FenceOptions.TitleRotation = "0";
  project.Logs[0]->Label = "BORING B-01 AT THE NORTHEAST CORNER";
  project.Logs[1]->Label = "WELL MW-02 BESIDE LOADING DOCK OF PARKING STRUCTURE SEVEN";
  const auto words = printSheet(project, "long_level_titles");
  for (const auto& log : project.Logs) {
    std::vector<const Word*> found;
    for (const std::string& word : qv::split(log->Label, " ")) {
      const auto at = std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == word; });
      ASSERT_NE(at, words.end()) << "\"" << word << "\" of " << log->Label;
      found.push_back(&*at);
    }
    for (const Word* w : found)
      EXPECT_NEAR(w->yMid(), found.front()->yMid(), kSlack) << describe(*w) << " not on the line of " << log->Label;
  }
  const double left = std::find_if(words.begin(), words.end(), [](const Word& w) { return w.text == "BORING"; })->xMin;
  const double right = std::find_if(words.begin(), words.end(), [](const Word& w) { return w.text == "CORNER"; })->xMax;
  EXPECT_NEAR((left + right) / 2, stripCentre(*project.Logs[0]), 0.02);
  for (const std::string& note : sheet->printNotes) EXPECT_EQ(note.find("The title of boring"), std::string::npos) << note;
}

// A boring with a well and a blow graph, its sample IDs stacked close by the graph's arrow head
// above the bottom of the boring, on a grid line every foot: the well leaves the sheet's lines as
// it found them, so that the IDs stand where the grid was told they would, each of them whole
// and not struck: inside its box the page is the same with the grid as without it.
TEST_F(FenceLayout, GridLinesStopShortOfTheTextsByTheArrowOfAStripWithAWell) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  const auto sheetWith = [&](bool grid, const std::string& name) {
    clsFileData project;
    project.Logs.clear();
    const std::vector<qv::test::LayerSpec> layers = {
        {"0", "6", "CL"}, {"6", "", "SP"}, {"25", "", "", "Bottom of Boring"}};
    project.Logs.push_back(qv::test::makeBoring("B-1", "100", "0", "100", layers));
    LogData& log = *project.Logs[0];
    qv::test::addSample(log, "2", "12", "S-0", "10");
    for (int i = 0; i < 8; ++i)
      qv::test::addSample(log, qv::numberToText(22 + 0.2 * i), "6", "S-" + std::to_string(i + 21),
                          std::to_string(5 + 7 * (i % 5)));
    qv::test::addTwoPipeWell(log);
    clsFenceOptions& o = project.FenceOptions;
    qv::test::plainSection(o);
    o.VerticalStep = "1";
    o.HorizontalGrid = grid ? "true" : "false";
    o.LogWidth = "0.25 in";
    o.DataWidth = "0.17 in";
    o.DataFontSize = "4 pt";
    o.PrintLeft = {"Blows (Graph)", "Sample ID", ""};
    o.PrintLeftTitle = {"N", "ID", ""};
    o.PrintRight = {"Well", "", ""};
    o.PrintRightTitle = {"Well", "", ""};
    std::vector<Word> words = printSheet(project, name);
    return std::pair{std::move(words), renderFile};
  };
  const auto [words, gridded] = sheetWith(true, "well_arrow_grid_on");
  const auto plain = sheetWith(false, "well_arrow_grid_off").second;
  const qv::test::PageRaster on(gridded, 1, 300), off(plain, 1, 300);
  ASSERT_TRUE(on.ok()) << on.error();
  ASSERT_TRUE(off.ok()) << off.error();
  const auto inked = [](const qv::test::Rgb& p) { return !p.isWhite(); };
  int shown = 0;
  for (const Word& w : words) {
    if (w.text.rfind("S-", 0) != 0) continue;
    const double x1 = w.xMin + 0.3 / 72, y1 = w.yMin + 0.3 / 72, x2 = w.xMax - 0.3 / 72, y2 = w.yMax - 0.3 / 72;
    EXPECT_EQ(on.count(x1, y1, x2, y2, inked), off.count(x1, y1, x2, y2, inked)) << describe(w);
    ++shown;
  }
  // The IDs the stack had no room for are named.
  const auto named = std::count_if(sheet->printNotes.begin(), sheet->printNotes.end(), [](const std::string& note) {
    return note.find("the sample ID \"S-") != std::string::npos;
  });
  EXPECT_GE(shown, 4);
  EXPECT_EQ(shown + named, 9);
}
