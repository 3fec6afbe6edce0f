// The sample project's fence diagram, printed the way the log window prints it: the print job
// opens the master template, which builds the sheet, and the sheet writes and opens its page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>

#include "base/NumberText.h"
#include "fence/FenceFixture.h"
#include "fence/clsFenceLog.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "print/noThreadPrint.h"
#include "support/PageRaster.h"
#include "support/PdfTools.h"
#include "template/clsTemplateData.h"

namespace fs = std::filesystem;

namespace {

// A fence sheet has one page: its words, in inches from the top-left.
using Word = qv::test::PlacedWord;
std::vector<Word> wordsOf(const fs::path& pdf) { return qv::test::placedWords(pdf, 1); }

const Word* find(const std::vector<Word>& words, const std::string& text) {
  for (const Word& w : words)
    if (w.text == text) return &w;
  return nullptr;
}

std::string python(const std::string& script, const fs::path& file) {
  auto r = qv::test::runCommand("python3 -c " + qv::test::shellQuote(script) + " " + qv::test::shellQuote(file.string()));
  return r.exitCode == 0 ? qv::trim(r.output) : "error: " + r.output;
}

}  // namespace

class FenceSampleProject : public qv::test::FenceFixture {
 protected:
  void SetUp() override {
    FenceFixture::SetUp();
    qv::installFenceSheets();
    fs::copy_file(fs::path(QV_RESOURCES_DIR) / "mastertemplate.tpl", dir_ / "master.tpl");
    project = std::make_shared<clsFileData>();
    project->Open(qv::test::readFile(fs::path(QV_RESOURCES_DIR) / "tutoriallog.txt"));
  }
  void TearDown() override {
    qv::setFenceSheetBuilder(nullptr);
    FenceFixture::TearDown();
  }

  // Runs a fence job and returns the file the viewer was handed.
  fs::path runFenceJob() {
    noThreadPrint job;
    job.FileData = project;
    job.TemplateData = std::make_shared<clsTemplateData>();
    job.tf = dir_ / "master.tpl";
    job.PrintType = 1;
    opened.clear();
    job.Run();
    EXPECT_FALSE(job.Failed) << (dialogs.messages.empty() ? "" : dialogs.messages.back());
    EXPECT_EQ(opened.size(), 1u);
    return opened.empty() ? fs::path() : opened[0];
  }

  std::shared_ptr<clsFileData> project;
};

TEST_F(FenceSampleProject, HoldsBoringsAFenceAndItsSettings) {
  int onFence = 0, withWell = 0, withWater = 0;
  for (const auto& log : project->Logs) {
    if (!MiscExtends::BoolVal(log->OnFence)) continue;
    ++onFence;
    EXPECT_NE(log->GetElevation(""), -1234) << log->Label;
    EXPECT_FALSE(log->CoordE.empty()) << log->Label;
    EXPECT_FALSE(log->Layers.empty()) << log->Label;
    for (const auto& p : log->Well.Pipes)
      if (MiscExtends::BoolVal(p->Enabled)) ++withWell;
    if (!log->Water.empty()) ++withWater;
  }
  EXPECT_GE(onFence, 5);
  EXPECT_GE(withWell, 2);
  EXPECT_GE(withWater, 2);
  const clsFenceOptions& o = project->FenceOptions;
  EXPECT_TRUE(MiscExtends::BoolVal(o.PrintSitePlan));
  EXPECT_TRUE(MiscExtends::BoolVal(o.PrintMaterial));
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FALSE(qv::trim(o.PrintLeft[i]).empty()) << i;
    EXPECT_FALSE(qv::trim(o.PrintRight[i]).empty()) << i;
  }
}

TEST_F(FenceSampleProject, PrintsOnLetterAndDesignedOnLetterOutputOnTabloid) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  const fs::path renders = qv::executableFolder().parent_path() / "fence_renders";
  fs::create_directories(renders);
  for (const char* output : {"LetterR", "TabloidR"}) {
    SCOPED_TRACE(output);
    project->FenceOptions.PaperSizeDesign = "LetterR";
    project->FenceOptions.PaperSizeOutput = output;
    const fs::path pdf = runFenceJob();
    ASSERT_TRUE(fs::exists(pdf));
    auto check = qv::test::qpdfCheck(pdf);
    EXPECT_TRUE(check.ok) << check.output;
    EXPECT_EQ(qv::test::pdfInfoField(qv::test::pdfInfo(pdf).output, "Pages"), "1");
    for (const double size : qv::test::textFontSizes(pdf)) EXPECT_GE(size, 4) << "a text set at " << size << " pt";
    const std::string stem = std::string("tutorial_") + output;
    fs::copy_file(pdf, renders / (stem + ".pdf"), fs::copy_options::overwrite_existing);
    qv::test::renderPage(pdf, 1, renders / (stem + ".png"), 100);

    // Where the sheet must put its texts, from the settings (design paper LetterR).
    const clsFenceOptions& o = project->FenceOptions;
    const double xs = std::string(output) == "TabloidR" ? 17.0 / 11 : 1;
    const double ys = std::string(output) == "TabloidR" ? 11 / 8.5 : 1;
    clsFenceOptions options = o;
    clsFenceLog section(project->Logs, options);
    const double plotLeft = MiscExtends::ConvertUnits(o.FenceX1, MiscExtends::Inches) * xs;
    const double plotWidth = MiscExtends::ConvertUnits(o.HorizontalLength(), MiscExtends::Inches) * xs;
    const double xScale = plotWidth / static_cast<double>(section.xMax - section.xMin);
    const auto words = wordsOf(pdf);
    int titled = 0;
    for (const auto& log : project->Logs) {
      if (!MiscExtends::BoolVal(log->OnFence)) continue;
      const double d = section.distanceAlong(qv::parseNumber(log->CoordE), qv::parseNumber(log->CoordN));
      const double L = std::hypot(section.SectionX2 - section.SectionX1, section.SectionY2 - section.SectionY1);
      if (!(d > 0 && d < L)) continue;
      // The title is the word of that text over the plot (the site plan names the boring too).
      const Word* w = nullptr;
      for (const Word& candidate : words)
        if (candidate.text == log->Label && candidate.yMax < 4.5 * ys && candidate.xMax < plotLeft + plotWidth + 0.2) {
          w = &candidate;
          break;
        }
      ASSERT_TRUE(w) << log->Label;
      EXPECT_NEAR((w->xMin + w->xMax) / 2, plotLeft + (d - qv::parseNumber(o.HorizontalMin)) * xScale, 1.0 / 72)
          << log->Label;
      ++titled;
    }
    EXPECT_GE(titled, 5);

    // Axis labels and titles.
    for (const char* text : {"Distance", "Elevation", "Approx.", "MATERIAL", "GRAPHIC", "SYMBOLS"})
      EXPECT_TRUE(find(words, text)) << text;
    const Word* top = find(words, qv::integerToText(section.yMax).c_str());
    ASSERT_TRUE(top);
    EXPECT_NEAR((top->yMin + top->yMax) / 2, 1.5 * ys, 0.03);
    EXPECT_LT(top->xMax, plotLeft);
    // The title block's texts inside its column.
    for (const std::string& text : {std::string("Northfork"), std::string("Riverside"), std::string("Building")}) {
      const Word* w = find(words, text);
      ASSERT_TRUE(w) << text;
      EXPECT_GT(w->xMin, 8.5 * xs);
      EXPECT_LT(w->xMax, 10.5 * xs);
      EXPECT_LT(w->yMax, 8 * ys);
    }

    // Pixels: key swatches below the section and plan dots.
    qv::test::PageRaster page(pdf, 1, 100);
    ASSERT_TRUE(page.ok()) << page.error();
    const Word* heading = find(words, "MATERIAL");
    ASSERT_TRUE(heading);
    EXPECT_GT(page.count(heading->xMin, heading->yMax + 0.05, heading->xMin + 0.35, heading->yMax + 0.6,
                         [](const qv::test::Rgb& p) { return !p.isWhite(); }),
              50);
  }
}

TEST_F(FenceSampleProject, TheScaleBarsReadAsRoundedDistances) {
  // A scale of 1 in to 128.33 ft: the numbers on the scale bars read as a reader writes a distance,
  // to the hundredth at most, not to fifteen figures.
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  clsFenceOptions& o = project->FenceOptions;
  o.HorizontalScale = "1540";
  o.VerticalScale = "250";
  o.PrintScaleHorizontal = "1";
  o.PrintScaleVertical = "1";
  const fs::path pdf = runFenceJob();
  ASSERT_TRUE(fs::exists(pdf));
  int bars = 0;
  for (const Word& w : wordsOf(pdf)) {
    if (!qv::parseNumberStrict(w.text)) continue;
    const std::size_t point = w.text.find('.');
    EXPECT_TRUE(point == std::string::npos || w.text.size() - point - 1 <= 2) << w.text;
    bars += w.text == "64.17" || w.text == "20.83";
  }
  EXPECT_GE(bars, 1);
}

TEST_F(FenceSampleProject, FenceIsTheLastChildOfDocumentAndTemplate) {
  if (!qv::test::toolAvailable("python3")) GTEST_SKIP() << "python3 is not installed";
  project->Save(dir_ / "site.qv4");
  clsTemplateData tpl;
  tpl.OpenTemplate(dir_ / "master.tpl", false);
  tpl.FencePage->FenceOptionsDefault.Title = "Template default";
  tpl.SaveTemplate();
  const std::string script =
      "import sys, xml.etree.ElementTree as ET\n"
      "root = ET.parse(sys.argv[1]).getroot()\n"
      "print(root.tag, list(root)[-1].tag, sum(1 for c in root if c.tag == 'fence'))\n";
  EXPECT_EQ(python(script, dir_ / "site.qv4"), "Document fence 1");
  EXPECT_EQ(python(script, dir_ / "master.tpl"), "Template fence 1");
  clsTemplateData again;
  again.OpenTemplate(dir_ / "master.tpl", false);
  EXPECT_EQ(again.FencePage->FenceOptionsDefault.Title, "Template default");
}

// A boring without a ground elevation and two without coordinates: the user is told which
// borings the sheet left off its section or its plan, and why, in the job's notes.
TEST_F(FenceSampleProject, NotesNameTheBoringsLeftOffForWantOfCoordinatesOrElevation) {
  auto copyOf = [this](std::size_t i, const std::string& label) {
    auto log = std::make_shared<LogData>();
    log->SetData(project->Logs[i]->GetData().document_element());
    log->Label = label;
    project->Logs.push_back(log);
    return log;
  };
  copyOf(2, "B-3X")->Header[LogData::kElevationHeader] = "";
  auto lost = copyOf(3, "B-4X");
  lost->CoordE = "";
  lost->CoordN = " ";
  copyOf(1, "B-2X")->CoordN = "unknown";
  // Neither on the fence nor on the plan: it is not placed, so nothing is said of it.
  auto unused = copyOf(0, "B-1X");
  unused->CoordE = "";
  unused->OnFence = "false";
  unused->OnPlan = "false";
  // One note a boring.
  const std::vector<std::string> expected = {
      "Boring \"B-4X\" is left off the fence section and the site plan: it has no coordinates.",
      "Boring \"B-2X\" is left off the fence section and the site plan: its north coordinate \"unknown\" is not a "
      "number.",
      // The sample project's MW-2 stands past the section line's far end.
      "Boring \"MW-2\" is left off the fence section: it does not lie between the ends of the section line.",
      "Boring \"B-3X\" is left off the fence section: it has no ground elevation.",
  };

  // Prints the project's fence sheet through the master template, as Print Fence does.
  const auto printFence = [&](noThreadPrint& job) {
    dialogs.messages.clear();
    opened.clear();
    job.FileData = project;
    job.TemplateData = std::make_shared<clsTemplateData>();
    job.tf = dir_ / "master.tpl";
    job.PrintType = 1;
    job.Run();
  };
  for (const char* output : {"LetterR", "TabloidR"}) {
    SCOPED_TRACE(output);
    project->FenceOptions.PaperSizeOutput = output;
    noThreadPrint job;
    printFence(job);
    EXPECT_FALSE(job.Failed);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(job.Notes, expected);
    // What the user is shown: one message with every note.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    std::string shown;
    for (const std::string& note : expected) shown += (shown.empty() ? "" : "\n") + note;
    EXPECT_EQ(dialogs.messages[0], shown);
    const fs::path renders = qv::executableFolder().parent_path() / "fence_renders";
    fs::create_directories(renders);
    fs::copy_file(opened[0], renders / (std::string("tutorial_unplaced_") + output + ".pdf"),
                  fs::copy_options::overwrite_existing);
  }

  // With coordinates ignored every boring is spread along the section: only the one without an
  // elevation is left off. (Spread evenly, neighbours' data columns stand over each other, and
  // the notes name those pairs too, and the headings of a later strip left out for standing over
  // an earlier one's.)
  project->FenceOptions.IgnoreCoordinates = true;
  noThreadPrint job;
  printFence(job);
  std::vector<std::string> leftOff;
  for (const std::string& note : job.Notes)
    if (note.rfind("The strips of borings ", 0) != 0 && note.rfind("The heading ", 0) != 0) leftOff.push_back(note);
  EXPECT_EQ(leftOff, std::vector<std::string>{"Boring \"B-3X\" is left off the fence section: it has no ground elevation."});
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], qv::join(job.Notes, "\n"));
}

// The sample project's sheet on the papers a user may pick, with a USCS column beside every
// strip: the plan's labels stay inside the plan box and clear of one another, and each boring's
// title stands above its column headings.
TEST_F(FenceSampleProject, LabelsAndTitlesKeepTheirPlaceOnEveryPaper) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  clsFenceOptions& o = project->FenceOptions;
  o.PrintLeft[2] = "USCS";
  o.PrintLeftTitle[2] = "USCS";
  const fs::path renders = qv::executableFolder().parent_path() / "fence_renders";
  fs::create_directories(renders);
  for (const char* output : {"LetterR", "TabloidR", "Tabloid", "LegalR", "A4R"}) {
    SCOPED_TRACE(output);
    o.PaperSizeOutput = output;
    const fs::path pdf = runFenceJob();
    ASSERT_TRUE(fs::exists(pdf));
    fs::copy_file(pdf, renders / (std::string("tutorial_uscs_") + output + ".pdf"), fs::copy_options::overwrite_existing);
    // The papers in inches; the sample is designed on LetterR.
    const std::map<std::string, std::pair<double, double>> papers = {{"LetterR", {11, 8.5}},
                                                                     {"TabloidR", {17, 11}},
                                                                     {"Tabloid", {11, 17}},
                                                                     {"LegalR", {14, 8.5}},
                                                                     {"A4R", {842.0 / 72, 596.0 / 72}}};
    ASSERT_EQ(o.PaperSizeDesign, "LetterR");
    const double xs = papers.at(output).first / 11, ys = papers.at(output).second / 8.5;
    const auto in = [](const std::string& t) { return MiscExtends::ConvertUnits(t, MiscExtends::Inches); };
    const double px1 = in(o.PlanX1) * xs, px2 = in(o.PlanX2) * xs, py1 = in(o.PlanY1) * ys, py2 = in(o.PlanY2) * ys;
    const auto words = wordsOf(pdf);
    const double slack = 0.5 / 72;
    std::vector<Word> planLabels;
    for (const auto& log : project->Logs)
      for (const Word& w : words)
        if (w.text == log->Label && w.xMin > px1 - 0.5 && w.yMax < py2 + 0.5 && w.xMax > px1) planLabels.push_back(w);
    ASSERT_EQ(planLabels.size(), project->Logs.size());
    for (const Word& w : planLabels) {
      EXPECT_GE(w.xMin, px1 - slack) << w.text;
      EXPECT_LE(w.xMax, px2 + slack) << w.text;
      EXPECT_GE(w.yMin, py1 - slack) << w.text;
      EXPECT_LE(w.yMax, py2 + slack) << w.text;
      for (const Word& other : planLabels)
        if (&other != &w)
          EXPECT_FALSE(w.xMin < other.xMax - slack && other.xMin < w.xMax - slack && w.yMin < other.yMax - slack &&
                       other.yMin < w.yMax - slack)
              << w.text << " runs into " << other.text;
    }
    // Each title over the plot, and the headings within an inch of it.
    const double plotRight = in(o.FenceX2) * xs;
    int titles = 0;
    for (const Word& title : words) {
      const bool isLabel = std::any_of(project->Logs.begin(), project->Logs.end(),
                                       [&](const auto& log) { return log->Label == title.text; });
      if (!isLabel || title.xMax > plotRight) continue;
      ++titles;
      const double centre = (title.xMin + title.xMax) / 2;
      int headings = 0;
      for (const Word& w : words) {
        const bool heading = w.text == "N" || w.text == "Blows" || w.text == "USCS" || w.text == "Sample" ||
                             w.text == "MC" || w.text == "Well";
        if (!heading || std::abs((w.xMin + w.xMax) / 2 - centre) > 0.8 || std::abs(w.yMin - title.yMin) > 0.3) continue;
        ++headings;
        EXPECT_LE(title.yMax, w.yMin + slack) << title.text << " shares a line with " << w.text;
      }
      EXPECT_GE(headings, 5) << title.text;
    }
    EXPECT_GE(titles, 5);
    // The material key's words stay inside the key's place: its last column ends at its right
    // side, not a margin past it (where the title block begins).
    const double kx1 = in(o.MaterialX1) * xs, kx2 = in(o.MaterialX2) * xs, ky1 = in(o.MaterialY1) * ys,
                 ky2 = in(o.MaterialY2) * ys;
    int keyWords = 0;
    for (const Word& w : words)
      if (w.xMin >= kx1 - slack && w.xMin < kx2 && w.yMin >= ky1 - slack && w.yMax <= ky2 + slack) {
        ++keyWords;
        EXPECT_LE(w.xMax, kx2 + slack) << w.text << " runs past the material key's right side";
      }
    EXPECT_GT(keyWords, 5);
  }
}
