// Every page as a reader sees it. The sample project, the well logs and a small project for each
// kind of page that has gone wrong before (tests/fixtures/pages) are printed on letter, legal and
// A4 paper through every master template the program writes, and the fence sheets of the fence
// projects and of the sample; every page then holds to the printed page's rules:
//   - no text is set below 4 points;
//   - no two words lie over each other;
//   - no drawn line or hatch runs through a word's letters;
//   - every depth and elevation label stands nearer its own tick than any other;
//   - the fence plot's frame is whole.
// The log fixtures, each a page that broke:
//   boundary-near-ground   a boundary 0.3 ft below the ground at 409.1
//   zero-length-sample     "S-3", blows "50/0", no length, at 35 ft: the second page's top
//   water-at-description   "AW 3/12/24" at 15.2 ft beside a long description from 14.5 ft
//   gap-across-page-break  layers to 32 ft and from 36.5 ft; the first page ends at 35 ft
//   open-last-layer        a last layer from 30 ft without a bottom; boring depth typed 38.5 ft
//   metric-in-feet-out     metres typed, feet printed; ground 87.4 m, hole 200 mm
//   well-stickup           a casing 3 ft and a protector 3.5 ft above the ground
//   close-layers-at-foot   boundaries at 31.74, 31.87 and 31.97 ft and water on the break at
//                          33.7 ft, printed from 1.3 ft
//   queried-contact-at-foot  a queried contact near a page's foot under a description moved up
//                          to stay inside the bottom line
//   water-note-pushed-up   "ATD" at 17.5 m under a long description from 15.99 m, a thin layer
//                          at 16.8 m and a queried contact at 16.98 m: the contact drawn after
//                          the description pushes the note up beside it
//   boring-bottom-at-foot  "Bottom of boring at 29.11 m" pushed by the texts above to the foot of
//                          a column that shrinks its texts into their layers
//   description-cut-at-foot  descriptions pushed one below the other to the foot, the last cut
//                          there, then the boring's bottom at 30.2 m
// and the fence fixtures: turned titles, two borings 10 ft apart, two at one station, one 20 ft
// behind the section's start, one without coordinates among borings with real ones, and a site
// plan whose labels crowd about its scale bar and section line, and close strips whose drawing
// would cover an earlier strip's title in the plot, and a heading wider than its column beside a
// well whose stick-up rises into the headings' line, and fifteen borings 0.4 in apart on LetterR,
// and on TabloidR with long titles, materials and project number.
//
// Pages are judged by independent tools: qpdf's plain form for the sizes, pdftotext's word boxes,
// and three Ghostscript renders at 300 dpi: the page, the page without its texts (-dFILTERTEXT)
// and the texts alone. The texts alone give each word's letters; what the page draws inside
// them is what the render without texts holds there, and a letter that is paper on the page was
// covered by drawing laid over it. Printing runs on this thread; rendering and judging run on a
// few threads beside it.
#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "PageJudge.h"
#include "base/AppState.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "model/clsFileData.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"
#include "template/clsTemplateData.h"

namespace fs = std::filesystem;

namespace qv::test {
namespace {

const std::vector<fs::path>& logProjects() {
  static const std::vector<fs::path> projects = [] {
    std::vector<fs::path> list{fs::path(QV_RESOURCES_DIR) / "tutoriallog.txt",
                               fs::path(QV_FIXTURES_DIR) / "print" / "welllogs.qv4"};
    for (const char* name : {"boundary-near-ground", "zero-length-sample", "water-at-description",
                             "gap-across-page-break", "open-last-layer", "metric-in-feet-out", "well-stickup",
                             "close-layers-at-foot", "queried-contact-at-foot", "water-note-pushed-up",
                             "boring-bottom-at-foot", "description-cut-at-foot"})
      list.push_back(fs::path(QV_FIXTURES_DIR) / "pages" / (std::string(name) + ".qv4"));
    return list;
  }();
  return projects;
}

class WholePage : public AppFixture {
 protected:
  // Prints every log project through every master template on the paper and judges the pages.
  void judgeEveryLogPageOn(const std::string& paper);
};

void WholePage::judgeEveryLogPageOn(const std::string& paper) {
  app().SetupFolders();
  const auto& names = appState().masterTemplateName;
  ASSERT_EQ(names.size(), 5u);
  Judges judges(home.path(), judgeThreads());
  int documents = 0;
  for (const std::string& templateName : names) {
    const fs::path tplFile = templateOnPaper(appState().fTemplates / templateName, paper, home.path());
    clsTemplateData tpl;
    tpl.OpenTemplate(tplFile, false);
    const LogBody first = logBody(tpl, 1), later = logBody(tpl, 2);
    for (const fs::path& project : logProjects()) {
      const std::string stem = project.stem().string() + "-" + paper + "-" + fs::path(templateName).stem().string();
      std::vector<std::string> notes;
      const fs::path pdf = printEveryLog(project, tplFile, home.path(), home.path() / (stem + ".pdf"), stem + ".pdf",
                                         dialogs, &notes);
      if (pdf.empty()) {
        ADD_FAILURE() << project.filename() << " did not print through " << templateName << " on " << paper;
        continue;
      }
      ++documents;
      clsFileData data;
      data.Open(project);
      judges.add({project.filename().string() + " on " + paper + " through " + templateName, pdf, false, first, later,
                  {}, {}, heldTexts(data, tpl), notes});
    }
  }
  report(judges.done(), documents * 2);
}

// One test a paper, so that ctest runs the three side by side.
TEST_F(WholePage, EveryLogPageOnLetterHolds) {
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  judgeEveryLogPageOn("Letter");
}

TEST_F(WholePage, EveryLogPageOnLegalHolds) {
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  judgeEveryLogPageOn("Legal");
}

TEST_F(WholePage, EveryLogPageOnA4Holds) {
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  judgeEveryLogPageOn("A4");
}

// Logs crowded in page terms, laid out on Letter and printed on the landscape papers, where the
// page stands lower than it was laid out: a metric log sampled every 0.76 m down to its bottom at
// 12.35 m, whose last blow count "19-21-22" (12.19 m) once printed beside 15 m, each count pushed a
// line below the one before, and whose USCS symbols slipped into the next layer; the 0.3 ft layer
// at the ground, whose boundary's labels were dropped. Every page holds, each text read beside its
// own record; the last count stands within a line of its own sample.
TEST_F(WholePage, CrowdedLogsOnTheLandscapePapersHold) {
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  app().SetupFolders();
  const fs::path master = appState().fTemplates / appState().masterTemplateName.front();
  Judges judges(home.path(), judgeThreads());
  int documents = 0;
  for (const char* paper : {"LetterR", "LegalR", "A4R"}) {
    const fs::path tplFile = templateOnPaper(master, paper, home.path());
    clsTemplateData tpl;
    tpl.OpenTemplate(tplFile, false);
    const LogBody first = logBody(tpl, 1), later = logBody(tpl, 2);
    for (const char* name : {"metric-close-samples", "boundary-near-ground"}) {
      const fs::path project = fs::path(QV_FIXTURES_DIR) / "pages" / (std::string(name) + ".qv4");
      const std::string stem = std::string(name) + "-" + paper;
      std::vector<std::string> notes;
      const fs::path pdf = printEveryLog(project, tplFile, home.path(), home.path() / (stem + ".pdf"), stem + ".pdf",
                                         dialogs, &notes);
      ASSERT_FALSE(pdf.empty()) << name << " on " << paper;
      ++documents;
      clsFileData data;
      data.Open(project);
      const std::vector<HeldLog> held = heldTexts(data, tpl);
      if (std::string(name) == "metric-close-samples") {
        SCOPED_TRACE(paper);
        const std::vector<PlacedWord> last = wordsNamed(placedWords(pdf, 1), "19-21-22");
        ASSERT_EQ(last.size(), 1u) << "the last count is shown";
        const double top = held[0].pageDepths[0].first, foot = held[0].pageDepths[0].second;
        const auto yOf = [&](double d) { return first.scaleTop + (d - top) / (foot - top) * (first.scaleBottom - first.scaleTop); };
        // Within a line of its own sample's box (12.19 m to 12.34 m), far above 15 m.
        EXPECT_LT(last[0].yMid(), yOf(12.34) + 0.1);
        EXPECT_GT(last[0].yMid(), yOf(12.19) - 0.1);
      }
      judges.add({std::string(name) + " on " + paper, pdf, false, first, later, {}, {}, held, notes});
    }
  }
  report(judges.done(), documents);
}

class WholeFenceSheet : public AppFixture {};

TEST_F(WholeFenceSheet, EveryFenceSheetHolds) {
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  app().SetupFolders();
  const fs::path tplFile = appState().fTemplates / appState().masterTemplateName.front();
  std::vector<fs::path> projects{fs::path(QV_RESOURCES_DIR) / "tutoriallog.txt"};
  for (const char* name : {"fence-turned-titles", "fence-close-borings", "fence-same-station", "fence-behind-start",
                           "fence-no-coordinates", "fence-plan-scale-bar", "fence-strip-over-title", "fence-line-into-heading",
                           "fence-fifteen-close-letter", "fence-fifteen-close-tabloid"})
    projects.push_back(fs::path(QV_FIXTURES_DIR) / "pages" / (std::string(name) + ".qv4"));
  Judges judges(home.path(), judgeThreads());
  int documents = 0;
  for (const fs::path& project : projects) {
    FenceSheetPrinted printed;
    const fs::path pdf = printFenceSheet(project, tplFile, home.path() / (project.stem().string() + "-fence.pdf"),
                                         dialogs, viewed, &printed);
    if (pdf.empty()) {
      ADD_FAILURE() << project.filename() << ": no fence sheet";
      continue;
    }
    clsFileData data;
    data.Open(readFile(project));
    const clsFenceOptions& o = data.FenceOptions;
    // The sheets here are laid out on the paper they print on.
    EXPECT_TRUE(equalsIgnoreCase(o.PaperSizeDesign, o.PaperSizeOutput)) << project.filename();
    Printed doc = judgedFenceSheet(project.filename().string() + " fence sheet", pdf, data, printed);
    ++documents;
    judges.add(std::move(doc));
  }
  report(judges.done(), documents);
}

}  // namespace
}  // namespace qv::test
