// Whole fence sheets printed into PDF files and judged by tools we did not write: qpdf checks
// the file, poppler finds the texts where the sheet puts them and renders the page for pixel
// probes, and the renders are kept beside the build to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>

#include "fence/FenceFixture.h"
#include "fence/clsFenceLog.h"
#include "model/MiscExtends.h"
#include "base/NumberText.h"
#include "model/XmlFile.h"
#include "pdf/veDAD.h"
#include "print/JobNotes.h"
#include "support/PageRaster.h"
#include "support/PdfTools.h"

namespace fs = std::filesystem;
using qv::test::FenceFixture;

namespace {

// Five borings along a line running east, 40 ft apart, with ground falling to the east.
void fillSite(clsFileData& project) {
  using qv::test::LayerSpec;
  project.Logs.clear();
  project.Logs.push_back(qv::test::makeBoring(
      "B-1", "20", "12", "100", {{"0", "6", "CL"}, {"6", "15", "SP"}, {"15", "30", "GW"}}));
  project.Logs.push_back(qv::test::makeBoring(
      "B-2", "60", "-8", "98", {{"0", "4", "ML"}, {"4", "14", "SM"}, {"14", "28", "GP"}}));
  project.Logs.push_back(qv::test::makeBoring("B-3", "100", "5", "95", {{"0", "8", "CL"}, {"8", "25", "SP"}}));
  project.Logs.push_back(qv::test::makeBoring(
      "B-4", "140", "-3", "93", {{"0", "5", "SC"}, {"5", "12", "CH"}, {"12", "26", "SW"}}));
  project.Logs.push_back(qv::test::makeBoring("B-5", "180", "10", "92", {{"0", "10", "ML"}, {"10", "22", "GC"}}));
  for (const auto& log : project.Logs) {
    qv::test::addSample(*log, "2", "18", log->Label + "a", "12");
    qv::test::addSample(*log, "7", "18", log->Label + "b", "25");
    qv::test::addSample(*log, "12", "18", log->Label + "c", "40");
    qv::test::addWater(*log, "9", "solid");
  }
  qv::test::addTwoPipeWell(*project.Logs[2]);
  qv::test::addWater(*project.Logs[2], "11", "open");

  clsFenceOptions& o = project.FenceOptions;
  o.EW = {"0", "200"};
  o.NS = {"0", "0"};
  o.HorizontalMin = "0";
  o.HorizontalScale = "360";  // 30 ft per inch: 6.5 in shows 195 ft
  o.HorizontalStep = "20";
  o.HorizontalFirstLabel = "0";
  o.VerticalMax = "110";
  o.VerticalScale = "240";  // 20 ft per inch: 3 in show 60 ft
  o.VerticalStep = "10";
  o.VerticalFirstLabel = "110";
  o.HorizontalGrid = "1";
  o.FenceX1 = "1.5 in";
  o.FenceX2 = "8 in";
  o.FenceY1 = "1.5 in";
  o.FenceY2 = "4.5 in";
  o.PrintSitePlan = "true";
  o.PrintMaterial = "true";
  o.AutoMaterials = true;
  o.PrintLeft = {"USCS", "Sample ID", ""};
  o.PrintLeftTitle = {"USCS", "ID", ""};
  o.PrintRight = {"Blows (Value)", "Well", "Water"};
  o.PrintRightTitle = {"N", "Well", "WL"};
  o.Title = "<b>Fence Diagram A-A'</b>";
  o.Company = "Quorvix Geotechnical";
  o.SubTitle = "North Parcel";
  o.ProjectTitle = "<b>Project</b>";
  o.Project = "Test Site 1";
  o.FigureTitle = "<b>Figure</b>";
  o.Figure = "F-1";
}

// A fence sheet has one page: its words, in inches from the top-left.
using Word = qv::test::PlacedWord;
std::vector<Word> wordsOf(const fs::path& pdf) { return qv::test::placedWords(pdf, 1); }

const Word* find(const std::vector<Word>& words, const std::string& text) {
  for (const Word& w : words)
    if (w.text == text) return &w;
  return nullptr;
}

fs::path renderFolder() {
  fs::path folder = qv::executableFolder().parent_path() / "fence_renders";
  fs::create_directories(folder);
  return folder;
}

}  // namespace

class FenceSheetPrint : public FenceFixture {
 protected:
  // Prints the project through a sheet built from a template element and returns the file.
  fs::path print(clsFileData& project, const std::string& templateFence = "<fence/>") {
    pugi::xml_document tpl;
    qv::loadXmlText(tpl, templateFence);
    clsFencePage sheet(&project, tpl.document_element());
    sheet.SetFileData(project);
    sheet.Print(project.FenceOptions.printColor, project.FenceOptions.printBackColor);
    lastHatches = sheet.hatchList;
    lastMaterials = sheet.materiallist;
    lastAxisStart = static_cast<double>(sheet.FenceLog->xMin);
    return sheet.prnFile;
  }
  std::vector<std::string> lastHatches, lastMaterials;
  double lastAxisStart = 0;  // the distance at the plot's left line
};

TEST_F(FenceSheetPrint, SampleSiteOnLetterAndTabloid) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
  for (const char* output : {"LetterR", "TabloidR"}) {
    clsFileData project;
    fillSite(project);
    project.FenceOptions.PaperSizeOutput = output;
    opened.clear();
    const fs::path pdf = print(project);
    ASSERT_TRUE(fs::exists(pdf)) << pdf;
    EXPECT_EQ(opened, std::vector<fs::path>{pdf});
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
    auto check = qv::test::qpdfCheck(pdf);
    EXPECT_TRUE(check.ok) << check.output;
    EXPECT_EQ(qv::test::pdfInfoField(qv::test::pdfInfo(pdf).output, "Pages"), "1");
    fs::copy_file(pdf, renderFolder() / (std::string("sample_") + output + ".pdf"), fs::copy_options::overwrite_existing);
    qv::test::renderPage(pdf, 1, renderFolder() / (std::string("sample_") + output + ".png"), 100);

    const double xs = std::string(output) == "TabloidR" ? 17.0 / 11 : 1;
    const auto words = wordsOf(pdf);
    // Each boring's title is centred over plotLeft + (d - the axis's start) x xScale. The axis
    // starts where the setting puts it (0), moved right by a few feet at the scale it was given,
    // so that B-5's three columns on its right, 180 ft along, come as far into the plot as B-1's
    // two on its left, 20 ft along, let them.
    const double plotLeft = 1.5 * xs;
    const double inchesPerFoot = (6.5 * xs) / 195.0;
    EXPECT_GE(lastAxisStart, 0) << output;
    EXPECT_LE(lastAxisStart, 20 - (0.1 + 0.05 + 2 * 0.225) / inchesPerFoot) << output;
    for (int i = 0; i < 5; ++i) {
      const std::string label = "B-" + std::to_string(i + 1);
      // The title over the plot, not the boring's label on the site plan to its right.
      const Word* w = nullptr;
      for (const Word& candidate : words)
        if (candidate.text == label && candidate.xMax < 8 * xs) w = &candidate;
      ASSERT_TRUE(w) << label << " on " << output;
      const double expected = plotLeft + (20 + 40 * i - lastAxisStart) * inchesPerFoot;
      EXPECT_NEAR((w->xMin + w->xMax) / 2, expected, 1.0 / 72) << label << " on " << output;
    }
    for (const char* text : {"Approx.", "MATERIAL", "Distance", "Elevation", "Quorvix", "North", "Test", "F-1"})
      EXPECT_TRUE(find(words, text)) << text << " on " << output;
  }
}

TEST_F(FenceSheetPrint, PixelsShowLayersPaperPlanDots) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "poppler is not installed";
  for (bool colour : {true, false}) {
    SCOPED_TRACE(colour ? "colour" : "black on white");
    clsFileData project;
    fillSite(project);
    project.FenceOptions.printColor = colour;
    const fs::path pdf = print(project);
    qv::test::PageRaster page(pdf, 1, 100);
    ASSERT_TRUE(page.ok()) << page.error();
    auto notWhite = [](const qv::test::Rgb& p) { return !p.isWhite(); };
    auto coloured = [](const qv::test::Rgb& p) { return !p.isWhite() && !p.isGrey(); };
    const double inchesPerFoot = 6.5 / 195.0;
    const double yScale = 3.0 / 60;  // 20 ft per inch
    int colouredPixels = 0;
    for (std::size_t i = 0; i < project.Logs.size(); ++i) {
      const LogData& log = *project.Logs[i];
      const double x = 1.5 + (20 + 40 * static_cast<double>(i)) * inchesPerFoot;
      const double ground = qv::parseNumber(log.Header[LogData::kElevationHeader]);
      for (const auto& layer : log.Layers) {
        const double top = 1.5 + (110 - (ground - qv::parseNumber(layer->Top))) * yScale;
        const double bottom = 1.5 + (110 - (ground - qv::parseNumber(layer->Bottom))) * yScale;
        EXPECT_GT(page.count(x - 0.08, top + 0.02, x + 0.08, bottom - 0.02, notWhite), 0)
            << log.Label << " " << layer->SoilType;
        colouredPixels += page.count(x - 0.08, top + 0.02, x + 0.08, bottom - 0.02, coloured);
      }
      // Bare paper between this boring and the next, below the deepest boring and between
      // two grid lines.
      if (i + 1 < project.Logs.size()) {
        const double mid = x + 20 * inchesPerFoot;
        const double y = 1.5 + (110 - 64) * yScale;
        EXPECT_EQ(page.count(mid - 0.1, y - 0.1, mid + 0.1, y + 0.1, notWhite), 0) << "after " << log.Label;
      }
    }
    if (colour)
      EXPECT_GT(colouredPixels, 50);
    else
      EXPECT_EQ(colouredPixels, 0);

    // Plan dots: the site's extent is E 0 to 200 and N -8 to 12; the scale 125 ft per inch puts
    // the drawing area's bottom-left corner at (8.7, 2.0463).
    for (const auto& log : project.Logs) {
      const double px = 8.7 + qv::parseNumber(log->CoordE) / 125;
      const double py = 2.0463 - (qv::parseNumber(log->CoordN) + 8) / 125;
      EXPECT_GT(page.count(px - 0.02, py - 0.02, px + 0.02, py + 0.02,
                           [](const qv::test::Rgb& p) { return p.isDark(); }),
                3)
          << log->Label;
    }
  }
}

TEST_F(FenceSheetPrint, EveryPatternIsWrittenOnceAndEveryFillFindsItsPattern) {
  if (!qv::test::pdfToolsAvailable() || !qv::test::toolAvailable("python3")) GTEST_SKIP() << "tools missing";
  // A material whose hatch name holds a blank and a slash, which the hatch library lacks.
  qv::test::writeFile(qv::appState().fMaterials, R"(<materials>
  <material source="new"><id>XF</id><description>Odd fill</description><onkey>1</onkey><inuscs>1</inuscs>
    <backcolor>&amp;hFFFFFF</backcolor>
    <hatch><type>odd fill/x</type><location>full</location><color>&amp;h000000</color></hatch></material>
</materials>)");
  clsFileData project;
  fillSite(project);
  project.Logs[0]->Layers[0]->SoilType = "XF";
  project.Logs[3]->Layers[1]->SoilType = "XF";
  // A double-cased well adds the cross-hatch of its annulus.
  project.Logs[2]->Well.Pipes[1]->DoubleCased = "1";
  const fs::path pdf = print(project);
  auto r = qv::test::runCommand("python3 " +
                                qv::test::shellQuote((qv::test::fixturesDir() / "fence" / "check_patterns.py").string()) +
                                " " + qv::test::shellQuote(pdf.string()));
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("/ODD_FILL/X"), std::string::npos) << r.output;  // the library spells blanks "_"
  EXPECT_NE(r.output.find("/XHATCH_THIN"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("/HORIZONTAL_THIN"), std::string::npos) << r.output;
  // What stays in the sheet's list is the one name the hatch library lacks, once.
  std::vector<std::string> left;
  for (const std::string& name : lastHatches)
    if (!name.empty()) left.push_back(name);
  EXPECT_EQ(left, std::vector<std::string>{"odd_fill/x"});
}

TEST_F(FenceSheetPrint, SitePlanWorkedExample) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "poppler is not installed";
  clsFileData project;
  project.Logs.clear();
  project.FenceOptions.PrintSitePlan = "true";
  const auto words = wordsOf(print(project));
  const Word* end = find(words, "108");
  ASSERT_TRUE(end);
  EXPECT_NEAR((end->xMin + end->xMax) / 2, 10.0, 1.0 / 72);
  const Word* approx = find(words, "Approx.");
  const Word* scale = find(words, "Scale");
  ASSERT_TRUE(approx && scale);
  EXPECT_NEAR((approx->xMin + scale->xMax) / 2, 9.5, 1.0 / 72);
  // The title's top stands at the bar's bottom edge, 0.05 in below the bar's centre line.
  EXPECT_NEAR(approx->yMin, 2.3313 + 0.05, 0.03);
}

TEST_F(FenceSheetPrint, TitleBlockStacksItsRows) {
  struct Case {
    const char *project, *figure, *subtitle, *title, *company;
    double top;
  };
  for (const Case& c : {Case{"true", "true", "true", "true", "true", 6.0}, Case{"0", "false", "0", "0", "0", 8.0},
                        Case{"true", "0", "0", "0", "0", 7.5}, Case{"0", "1", "0", "1", "0", 7.0}}) {
    clsFileData project;
    clsFencePage sheet(&project, pugi::xml_node());
    sheet.FenceOptions.PrintProject = c.project;
    sheet.FenceOptions.PrintFigure = c.figure;
    sheet.FenceOptions.PrintSubtitle = c.subtitle;
    sheet.FenceOptions.PrintTitle = c.title;
    sheet.FenceOptions.PrintCompany = c.company;
    sheet.pdf->BeginDoc((dir_ / "block.pdf").string());
    sheet.pdf->BeginPage(0);
    sheet.pdf->SetFont("Arial", 7, 0, 0);
    EXPECT_NEAR(sheet.PrintTitleBlock(), c.top, 1e-9);
    sheet.pdf->AbortDoc();
  }
}

// The title block's texts, each short, long, and too long for its box even at 4 points, and one
// with a word wider than its box even then: the company's and title's rows, the lone project value
// laid from the top of its box and its caption. Each stands inside its own box, never below 4
// points; what it cannot show whole is cut at its box's foot and named in the job's notes, never
// lost without a word; a word too wide for its box is broken across lines there, and named.
TEST_F(FenceSheetPrint, TitleBlockTextsStayInTheirBoxesOrAreNamed) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "poppler is not installed";
  const std::string phrase = "Riverside Commerce Park Phase II ";
  const auto repeated = [&](int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += phrase;
    return text.substr(0, text.size() - 1);
  };
  const std::string wideWord = "GEO-2023-0412-01-REV-C-BUILDINGC-WAREHOUSE-EXPANSION-PHASE-II-STORMWATER";
  for (const std::string& value : {repeated(1), repeated(3), repeated(12), "Riverside, " + wideWord}) {
    SCOPED_TRACE(value);
    clsFileData project;
    project.Logs.clear();
    clsFenceOptions& o = project.FenceOptions;
    o.PrintSitePlan = "false";
    o.PrintProject = "true";
    o.PrintFigure = "false";
    o.PrintSubtitle = "false";
    o.PrintTitle = "true";
    o.PrintCompany = "true";
    o.Project = value;
    o.ProjectTitle = "Project";
    o.Title = "Cross-section through " + value;
    o.Company = "Your Company, LLC";
    std::vector<std::string> notes;
    fs::path pdf;
    {
      const qv::print::JobNotesScope scope(notes);
      pdf = print(project);
    }
    const auto words = wordsOf(pdf);
    // From the foot up, in the block's place on the sheet (8.5 in to 10.5 in across, up from
    // 8 in): the project value, its caption, the title, the company.
    const std::vector<std::string> texts{o.Project, o.ProjectTitle, o.Title, o.Company};
    const double heights[] = {0.35, 0.15, 0.5, 0.5};
    double bottom = 8;
    for (std::size_t row = 0; row < texts.size(); ++row) {
      const double top = bottom - heights[row];
      std::string shown;
      for (const Word& w : words)
        if (w.xMid() > 8.5 && w.xMid() < 10.5 && w.yMid() > top && w.yMid() < bottom) {
          // (poppler's box of a word reaches a fifth of its height above the capitals.)
          EXPECT_TRUE(w.xMin >= 8.5 && w.xMax <= 10.5 && w.yMin + 0.2 * (w.yMax - w.yMin) >= top && w.yMax <= bottom)
              << w.text << " [" << w.xMin << ", " << w.yMin << " - " << w.xMax << ", " << w.yMax << "]";
          EXPECT_GT(w.yMax - w.yMin, 0.92 * 4.0 / 72) << w.text << " below 4 points";
          shown += (shown.empty() ? "" : " ") + w.text;
        }
      const auto namedAs = [&](const std::string& what) {
        return std::any_of(notes.begin(), notes.end(), [&](const std::string& note) {
          return note.find(texts[row]) != std::string::npos && note.find(what) != std::string::npos;
        });
      };
      const auto blanksOut = [](std::string t) {
        std::erase(t, ' ');
        return t;
      };
      const bool cut = namedAs("cut"), broken = namedAs("is broken across lines");
      EXPECT_TRUE(shown == texts[row] || (cut && texts[row].rfind(shown, 0) == 0) ||
                  (broken && (blanksOut(shown) == blanksOut(texts[row]) ||
                              (cut && blanksOut(texts[row]).rfind(blanksOut(shown), 0) == 0))))
          << "row " << row << " shows \"" << shown << "\", named as cut: " << cut << ", as broken: " << broken;
      bottom = top;
    }
  }
}

TEST_F(FenceSheetPrint, IgnoringCoordinatesAndElevationsSpreadsTheBorings) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "poppler is not installed";
  clsFileData project;
  fillSite(project);
  project.Logs.resize(3);
  project.FenceOptions.IgnoreCoordinates = true;
  project.FenceOptions.IgnoreElevation = true;
  project.FenceOptions.HorizontalMin = "";
  project.FenceOptions.VerticalScale = "480";
  project.FenceOptions.VerticalStep = "20";
  project.FenceOptions.PrintSitePlan = "true";  // never with coordinates ignored
  const auto words = wordsOf(print(project));
  for (int i = 0; i < 3; ++i) {
    const Word* w = find(words, "B-" + std::to_string(i + 1));
    ASSERT_TRUE(w);
    EXPECT_NEAR((w->xMin + w->xMax) / 2, 1.5 + 6.5 * (i + 1) / 4.0, 1.0 / 72);
  }
  EXPECT_FALSE(find(words, "Approx."));
  EXPECT_TRUE(find(words, "Depth"));
  EXPECT_FALSE(find(words, "Distance"));
  // Depths below ground from 0 at the top: 0, -20, ... -120 at the bottom edge.
  for (int label = 0; label >= -120; label -= 20) {
    const Word* w = find(words, std::to_string(label));
    ASSERT_TRUE(w) << label;
    EXPECT_NEAR((w->yMin + w->yMax) / 2, 1.5 - label * 3.0 / 120, 0.02) << label;
  }
}
