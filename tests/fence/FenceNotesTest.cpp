// What a fence print tells the user about the borings it could not show as asked, and where it
// puts borings whose coordinates were never typed: one true note for each such boring, one for
// each pair of strips drawn over one another, and a site plan measured on the borings it shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/NumberText.h"
#include "fence/FenceFixture.h"
#include "model/MiscExtends.h"
#include "support/PdfTools.h"

namespace fs = std::filesystem;
using qv::test::FenceFixture;
using Word = qv::test::PlacedWord;

namespace {

double in(const std::string& length) { return MiscExtends::ConvertUnits(length, MiscExtends::Inches); }

std::shared_ptr<LogData> boring(const std::string& label, const std::string& east, const std::string& north,
                                const std::string& elevation = "100") {
  return qv::test::makeBoring(label, east, north, elevation, {{"0", "5", "CL"}, {"5", "20", "SP"}});
}

// The plain section of the fence tests, with its site plan.
void eastwardSection(clsFileData& project) {
  qv::test::plainSection(project.FenceOptions);
  project.FenceOptions.PrintSitePlan = "true";
}

}  // namespace

class FenceNotes : public FenceFixture {
 protected:
  // The plan's box on the printed page.
  double planLeft() const { return in(sheet->FenceOptions.PlanX1) * sheet->xScale; }
  double planTop() const { return in(sheet->FenceOptions.PlanY1) * sheet->yScale; }
  double planRight() const { return in(sheet->FenceOptions.PlanX2) * sheet->xScale; }
  double planBottom() const { return in(sheet->FenceOptions.PlanY2) * sheet->yScale; }
  bool onPlan(const Word& w) const {
    return w.xMin >= planLeft() && w.xMax <= planRight() && w.yMin >= planTop() && w.yMax <= planBottom();
  }
};

// Every boring the sheet cannot show as asked gets one note that says what happened to it; a
// boring exactly at an end of the section line stands on the section.
TEST_F(FenceNotes, EachBoringGetsOneTrueNote) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  clsFileData project;
  project.Logs = {
      boring("B-1", "0", "10"),        // at the first end
      boring("B-2", "100", "0", ""),   // no ground elevation
      boring("B-3", "", ""),           // never given coordinates
      boring("B-4", " ", "", ""),      // neither coordinates nor elevation
      boring("B-5", "260", "0"),       // past the far end
      boring("B-6", "200", "-5"),      // at the far end
      boring("B-7", "120", "unknown"),  // a north coordinate that is no number
      boring("B-8", "150", "0"),
      boring("B-9", "180", "0", "102,5"),  // a ground elevation that is no number
  };
  eastwardSection(project);
  const auto words = printSheet(project, "notes_each_boring");
  EXPECT_EQ(sheet->printNotes,
            (std::vector<std::string>{
                "Boring \"B-3\" is left off the fence section and the site plan: it has no coordinates.",
                "Boring \"B-4\" is left off the fence section and the site plan: it has no coordinates.",
                "Boring \"B-7\" is left off the fence section and the site plan: its north coordinate \"unknown\" "
                "is not a number.",
                "Boring \"B-2\" is left off the fence section: it has no ground elevation.",
                "Boring \"B-5\" is left off the fence section: it does not lie between the ends of the section line.",
                "Boring \"B-9\" is left off the fence section: its ground elevation \"102,5\" is not a number.",
            }));
  // On the section (left of the plan) stand the borings at the ends and the one between them.
  auto onSection = [&](const std::string& label) {
    return std::any_of(words.begin(), words.end(), [&](const Word& w) { return w.text == label && !onPlan(w); });
  };
  auto planned = [&](const std::string& label) {
    return std::any_of(words.begin(), words.end(), [&](const Word& w) { return w.text == label && onPlan(w); });
  };
  for (const char* label : {"B-1", "B-6", "B-8"}) EXPECT_TRUE(onSection(label)) << label;
  for (const char* label : {"B-2", "B-3", "B-4", "B-5", "B-7", "B-9"}) EXPECT_FALSE(onSection(label)) << label;
  for (const char* label : {"B-1", "B-2", "B-5", "B-6", "B-8"}) EXPECT_TRUE(planned(label)) << label;
  for (const char* label : {"B-3", "B-4", "B-7"}) EXPECT_FALSE(planned(label)) << label;

  // A boring only on the plan is told about the plan; one on neither is not told about.
  project.Logs[2]->OnFence = "false";
  project.Logs[3]->OnFence = "false";
  project.Logs[3]->OnPlan = "false";
  printSheet(project, "notes_plan_only");
  ASSERT_GE(sheet->printNotes.size(), 2u);
  EXPECT_EQ(sheet->printNotes[0], "Boring \"B-3\" is left off the site plan: it has no coordinates.");
  EXPECT_EQ(sheet->printNotes[1],
            "Boring \"B-7\" is left off the fence section and the site plan: its north coordinate \"unknown\" is not "
            "a number.");
}

// A project on real survey coordinates with one new boring whose coordinates nobody typed yet:
// the plan is measured on the borings that have coordinates, and the new one is named once.
TEST_F(FenceNotes, BoringWithoutCoordinatesStaysOffThePlanAndItsScale) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  clsFileData project;
  project.Logs = {boring("B-101", "6743262", "2041466"), boring("B-102", "6743362", "2041420"),
                  boring("B-103", "6743462", "2041480"), boring("B-104", "6743541", "2041431")};
  auto fresh = std::make_shared<LogData>();  // as the log window makes a new log
  fresh->Label = "B-NEW";
  fresh->Header[LogData::kElevationHeader] = "101";
  project.Logs.push_back(fresh);
  eastwardSection(project);
  clsFenceOptions& o = project.FenceOptions;
  o.EW = {"6743200", "6743600"};
  o.NS = {"2041450", "2041450"};
  o.HorizontalMin = "0";
  o.HorizontalScale = "960";  // 80 ft to the inch: the plot shows the whole section
  const auto words = printSheet(project, "notes_survey_coordinates");
  EXPECT_EQ(sheet->printNotes, std::vector<std::string>{"Boring \"B-NEW\" is left off the fence section and the "
                                                        "site plan: it has no coordinates."});
  EXPECT_TRUE(std::none_of(words.begin(), words.end(), [](const Word& w) { return w.text == "B-NEW"; }));

  // 400 ft across a plan box 2 in wide: the bar reads 250 ft to the inch, not millions.
  const Word* title = nullptr;
  for (const Word& w : words)
    if (w.text == "Approx." && onPlan(w)) title = &w;
  ASSERT_NE(title, nullptr);
  std::vector<std::string> barNumbers;
  for (const Word& w : words)
    if (onPlan(w) && w.yMax < title->yMin && w.yMin > title->yMin - 0.35 &&
        w.text.find_first_not_of("0123456789") == std::string::npos)
      barNumbers.push_back(w.text);
  EXPECT_EQ(barNumbers, (std::vector<std::string>{"0", "250"}));
  // The four borings spread over the drawing area instead of sharing a corner of it.
  double left = 1e9, right = -1e9;
  for (const Word& w : words)
    if (onPlan(w) && w.text.rfind("B-10", 0) == 0) {
      left = std::min(left, w.xMin);
      right = std::max(right, w.xMax);
    }
  EXPECT_GT(right - left, 1.0);
}

// Borings at one station: the later strip is drawn over the earlier as it always was, and the
// user is told of every pair whose strips overlap, both named.
TEST_F(FenceNotes, OverlappingStripsAreNamedPairByPair) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  clsFileData project;
  project.Logs = {boring("B-1", "100", "5"), boring("B-2", "100", "-5"), boring("B-3", "104", "0"),
                  boring("B-4", "150", "0"), boring("B-5", "159", "0")};
  eastwardSection(project);
  printSheet(project, "notes_one_station");
  // At 40 ft to the inch a 0.2 in strip is 8 ft wide: B-5 stands just clear of B-4.
  EXPECT_EQ(sheet->printNotes,
            (std::vector<std::string>{
                "The strips of borings \"B-1\" and \"B-2\" overlap on the fence section: \"B-2\" is drawn over \"B-1\".",
                "The strips of borings \"B-1\" and \"B-3\" overlap on the fence section: \"B-3\" is drawn over \"B-1\".",
                "The strips of borings \"B-2\" and \"B-3\" overlap on the fence section: \"B-3\" is drawn over \"B-2\".",
            }));
}

// Strips clear of each other whose data columns stand over the neighbour's strip hide part of it
// all the same: the pair is named. Columns that stand only beside each other hide nothing. (A
// text of B-2's column that would stand on B-1's strip gives way, and is named too.)
TEST_F(FenceNotes, DataColumnsOverANeighbouringStripAreNamed) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  clsFileData project;
  // At 40 ft to the inch: B-1 and B-2 stand 0.25 in apart, 0.05 in between their strips, so B-2's
  // USCS column (0.225 in wide, 0.05 in from its strip) covers most of B-1's strip; B-3 stands
  // 1 in from B-2, its column clear of B-2's strip.
  project.Logs = {boring("B-1", "100", "0"), boring("B-2", "110", "0"), boring("B-3", "150", "0")};
  eastwardSection(project);
  clsFenceOptions& o = project.FenceOptions;
  o.LogWidth = "0.2 in";
  o.DataWidth = "0.225 in";
  o.PrintLeft = {"USCS", "", ""};
  o.PrintLeftTitle = {"USCS", "", ""};
  o.PrintRight = {"", "", ""};
  o.PrintRightTitle = {"", "", ""};
  printSheet(project, "notes_columns_over_strip");
  std::vector<std::string> strips;
  for (const std::string& note : sheet->printNotes)
    if (note.rfind("There was no room for the material ", 0) != 0 || note.find("of boring \"B-2\"") == std::string::npos)
      strips.push_back(note);
  EXPECT_EQ(strips,
            (std::vector<std::string>{
                "The strips of borings \"B-1\" and \"B-2\" overlap on the fence section: \"B-2\" is drawn over \"B-1\".",
            }));
}

// Strips that stand over each other though neither strip's columns reach the other's strip are
// named as a pair:
// - data columns over each other: B-1's USCS column on its right and B-2's on its left share the
//   stretch from 106 to 114 ft at 40 ft to the inch, and both name their first layer at one depth;
// - a blow graph's head: its downward arrow runs on its column's outer line, and its head reaches
//   past that line. At 40 ft to the inch B-2's graph column, its strip's outermost on the left,
//   starts 0.35 in left of its centre, 0.0125 in right of B-1's strip; the 0.05 in head reaches
//   half its width past the line, over B-1's strip.
TEST_F(FenceNotes, StripsOverEachOtherBeyondTheirColumnsAreNamed) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  struct Case {
    const char* name;
    const char* secondStation;
    const char* dataWidth;
    const char* left;
    const char* right;
  };
  for (const Case& c : {Case{"notes_columns_over_columns", "120", "0.225 in", "USCS", "USCS"},
                        Case{"notes_arrowhead_over_strip", "118.5", "0.2 in", "Blows (graph)", ""}}) {
    SCOPED_TRACE(c.name);
    clsFileData project;
    project.Logs = {boring("B-1", "100", "0"), boring("B-2", c.secondStation, "0")};
    eastwardSection(project);
    clsFenceOptions& o = project.FenceOptions;
    o.LogWidth = "0.2 in";
    o.DataWidth = c.dataWidth;
    o.PrintLeft = {c.left, "", ""};
    o.PrintLeftTitle = {"", "", ""};
    o.PrintRight = {c.right, "", ""};
    o.PrintRightTitle = {"", "", ""};
    printSheet(project, c.name);
    EXPECT_EQ(sheet->printNotes,
              (std::vector<std::string>{
                  "The strips of borings \"B-1\" and \"B-2\" overlap on the fence section: \"B-2\" is drawn over \"B-1\".",
              }));
  }
}

// A letter the fonts' encoding lacks ("ł" of a boring's name, in its strip's heading) prints as
// "?", and the sheet's notes say so once, naming it.
TEST_F(FenceNotes, CharactersTheFontsCannotShowAreNamed) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  clsFileData project;
  project.Logs = {qv::test::makeBoring("Bł-1", "100", "0", "100", {{"0", "5", "CL"}, {"5", "9", "SP"}}),
                  boring("B-2", "160", "0")};
  eastwardSection(project);
  const auto words = printSheet(project, "notes_unshown_characters");
  EXPECT_TRUE(std::any_of(words.begin(), words.end(), [](const auto& w) { return w.text == "B?-1"; }));
  const std::string note =
      "On the fence sheet, the printing's fonts have no letter for \"ł\"; each is printed as \"?\".";
  EXPECT_EQ(std::count(sheet->printNotes.begin(), sheet->printNotes.end(), note), 1) << [&] {
    std::string all;
    for (const std::string& n : sheet->printNotes) all += n + "\n";
    return all;
  }();
}

// A strip's material the library does not hold is drawn blank, as on the log pages, and named
// once for its boring however many of its layers it fills.
TEST_F(FenceNotes, AStripsMaterialTheLibraryLacksIsNamedOnce) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  clsFileData project;
  project.Logs = {qv::test::makeBoring("B-1", "100", "0", "100", {{"0", "5", "Granite"}, {"5", "9", "SP"},
                                                                  {"9", "20", "Granite"}}),
                  boring("B-2", "160", "0")};
  eastwardSection(project);
  printSheet(project, "notes_unknown_material");
  const std::string note =
      "The material \"Granite\" of log B-1 is not in the material library; its layers are drawn without a pattern.";
  EXPECT_EQ(std::count(sheet->printNotes.begin(), sheet->printNotes.end(), note), 1) << [&] {
    std::string all;
    for (const std::string& n : sheet->printNotes) all += n + "\n";
    return all;
  }();
}
