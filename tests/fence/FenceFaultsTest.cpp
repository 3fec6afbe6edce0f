// Bad settings and bad data end in a clean sheet, files stay as they were, and the failures a
// user must know about are told in the program's sentence.
#include <gtest/gtest.h>

#include <regex>

#include "fence/FenceFixture.h"
#include "fence/clsFenceLog.h"
#include "model/XmlFile.h"
#include "pdf/veDAD.h"
#include "support/PdfTools.h"

namespace fs = std::filesystem;
using qv::test::FenceFixture;
using qv::test::LayerSpec;

namespace {

// Starts most of its tests from the same three borings, spoils a setting, a value or a folder,
// prints through clsFencePage and checks what is left behind. The common round saves project and
// template under dir_, prints, compares both files with their earlier contents and hands back the
// PDF's path, which the word lookups then read. Tests that need the sheet itself, a dialog or a
// failure build the sheet on their own. The fixture collects opened files, log lines and dialogs
// over a whole test, so a test that prints twice has to empty the lists it checks in between.
void threeBorings(clsFileData& project) {
  project.Logs.clear();
  project.Logs.push_back(qv::test::makeBoring("B-1", "40", "0", "100", {{"0", "5", "CL"}, {"5", "20", "SP"}}));
  project.Logs.push_back(qv::test::makeBoring("B-2", "100", "0", "98", {{"0", "8", "ML"}, {"8", "18", "GW"}}));
  project.Logs.push_back(qv::test::makeBoring("B-3", "160", "0", "96", {{"0", "6", "SC"}, {"6", "16", "SP"}}));
  clsFenceOptions& o = project.FenceOptions;
  qv::test::plainSection(o);
  o.PrintSitePlan = "true";
  o.PrintMaterial.clear();
  o.PrintLeft = {"Sample ID", "", ""};
  o.PrintRight = {"Custom Col 9", "Well", "Blows (Graph)"};
}

// pdftotext -bbox writes one element per word, so a label of several words comes back as several
// entries and callers look for single words. The text between the tags is taken as it stands, with
// XML escapes left in.
std::vector<std::string> texts(const fs::path& pdf) {
  auto r = qv::test::runCommand("pdftotext -bbox " + qv::test::shellQuote(pdf.string()) + " -");
  std::vector<std::string> words;
  std::regex word(R"re(<word [^>]*>([^<]*)</word>)re");
  for (std::sregex_iterator it(r.output.begin(), r.output.end(), word), end; it != end; ++it)
    words.push_back((*it)[1].str());
  return words;
}

// Compares whole words: "1" is not found in "B-1" or "110", which the checks for missing axis
// labels rely on.
bool has(const std::vector<std::string>& words, const std::string& w) {
  return std::find(words.begin(), words.end(), w) != words.end();
}

}  // namespace

class FenceFaults : public FenceFixture {
 protected:
  // Saves the project and a template to files, prints, and checks the sheet and the files.
  fs::path printChecked(clsFileData& project, const std::string& templateFence) {
    const fs::path data = dir_ / "site.qv4";
    const fs::path tplFile = dir_ / "site.tpl";
    project.Save(data);
    qv::test::writeFile(tplFile, "<Template>" + templateFence + "</Template>");
    // Both copies are taken after the saves and before the sheet is built, so the comparison at
    // the end catches anything the constructor or the print writes back.
    const std::string dataBefore = qv::test::readFile(data);
    const std::string tplBefore = qv::test::readFile(tplFile);

    pugi::xml_document tpl;
    qv::loadXmlFile(tpl, tplFile, true);
    // A template without this element, as in the first case of the table, gives a null node here.
    pugi::xml_node fence = tpl.document_element().child("fence");
    clsFencePage sheet(&project, fence);
    sheet.SetFileData(project);
    sheet.Print(true, false);
    // The streamed front() is evaluated only when the check fails, that is when there is a message
    // to read.
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
    EXPECT_EQ(opened.size(), 1u);
    if (qv::test::pdfToolsAvailable()) {
      auto check = qv::test::qpdfCheck(sheet.prnFile);
      EXPECT_TRUE(check.ok) << check.output;
    }
    EXPECT_EQ(qv::test::readFile(data), dataBefore);
    EXPECT_EQ(qv::test::readFile(tplFile), tplBefore);
    return sheet.prnFile;
  }
};

TEST_F(FenceFaults, BadSettingsAndDataEndInACleanSheet) {
  struct Case {
    const char* name;
    const char* templateFence;
    // A plain function pointer accepts only lambdas that capture nothing, so each change works
    // solely on the project it is handed.
    void (*change)(clsFileData&);
  };
  const Case cases[] = {
      {"no fence element", "", [](clsFileData&) {}},
      {"column index 7", R"(<fence><data><printleft index="7" print="Water"/></data></fence>)", [](clsFileData&) {}},
      {"scale 0", "<fence/>",
       [](clsFileData& p) {
         p.FenceOptions.HorizontalScale = "0";
         p.FenceOptions.VerticalScale = "0";
       }},
      {"one-point plan", "<fence/>",
       [](clsFileData& p) {
         // Both end points and all borings fall on (50, 50), so the section has no length and the
         // plan no extent to scale by.
         p.FenceOptions.EW = {"50", "50"};
         p.FenceOptions.NS = {"50", "50"};
         for (auto& log : p.Logs) log->CoordE = log->CoordN = "50";
       }},
      {"no elevation", "<fence/>", [](clsFileData& p) { p.Logs[1]->Header[LogData::kElevationHeader] = ""; }},
      {"zero-thickness entries", "<fence/>",
       [](clsFileData& p) {
         auto& layers = p.Logs[0]->Layers;
         // Makes a new Layer from the 0 to 5 one; inserting the same pointer would flatten the
         // real layer as well. The copy at 5 lands between 0 to 5 and 5 to 20, so the depth order
         // holds.
         layers.insert(layers.begin() + 1, std::make_shared<Layer>(*layers[0]));
         layers[1]->Top = layers[1]->Bottom = "5";
         // Has to come before the insert below, which needs at least one backfill entry for
         // begin() + 1 to be a valid place.
         qv::test::addTwoPipeWell(*p.Logs[0]);
         auto zero = std::make_shared<::Backfill>();
         zero->Top = zero->Bottom = "4";
         zero->Material = "GW";
         p.Logs[0]->Well.Backfill.insert(p.Logs[0]->Well.Backfill.begin() + 1, zero);
       }},
      {"custom column 9", "<fence/>", [](clsFileData& p) { qv::test::addSample(*p.Logs[0], "2", "18", "S1", "10"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clsFileData project;
    threeBorings(project);
    c.change(project);
    opened.clear();
    printChecked(project, c.templateFence);
  }
}

TEST_F(FenceFaults, AxisWithoutRangeDrawsFrameAndTitleOnly) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "poppler is not installed";
  clsFileData project;
  threeBorings(project);
  project.FenceOptions.HorizontalScale = "0";
  // A negative step alone would still leave an axis: the geometry table replaces -5 by the whole
  // range of 120. The zero scale is what takes the range away.
  project.FenceOptions.VerticalStep = "-10";
  project.FenceOptions.VerticalFirstLabel = "110";
  project.FenceOptions.VerticalScale = "0";
  project.FenceOptions.PrintSitePlan = "false";  // its scale bar says "0" too
  const auto words = texts(printChecked(project, "<fence/>"));
  EXPECT_TRUE(has(words, "Distance"));
  EXPECT_TRUE(has(words, "Elevation"));
  for (const char* label : {"0", "20", "110", "100"}) EXPECT_FALSE(has(words, label)) << label;
}

TEST_F(FenceFaults, TooManyTicksDrawNone) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "poppler is not installed";
  clsFileData project;
  threeBorings(project);
  // A scale of 480 spans 260 ft, so a thousand times that with a step of 1 would ask for some
  // 260,000 ticks.
  project.FenceOptions.HorizontalScale = "480000";  // 260,000 ft across
  project.FenceOptions.HorizontalStep = "1";
  const auto words = texts(printChecked(project, "<fence/>"));
  EXPECT_TRUE(has(words, "Distance"));
  EXPECT_FALSE(has(words, "1"));
  EXPECT_TRUE(has(words, "100"));  // the vertical axis is still labelled
}

TEST_F(FenceFaults, BoringWithoutElevationIsLeftOffAndLogged) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "poppler is not installed";
  clsFileData project;
  threeBorings(project);
  project.Logs[1]->Header[LogData::kElevationHeader] = "";
  project.FenceOptions.PrintSitePlan = "false";  // the plan names every boring
  const auto words = texts(printChecked(project, "<fence/>"));
  EXPECT_TRUE(has(words, "B-1"));
  EXPECT_FALSE(has(words, "B-2"));
  EXPECT_TRUE(has(words, "B-3"));
  // Asserted rather than expected, because the next line reads the first entry.
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_NE(logLines[0].find("\"B-2\""), std::string::npos) << logLines[0];

  // A section that ignores elevations shows it.
  project.FenceOptions.IgnoreElevation = true;
  logLines.clear();
  opened.clear();
  const auto ignoring = texts(printChecked(project, "<fence/>"));
  EXPECT_TRUE(has(ignoring, "B-2"));
  EXPECT_TRUE(logLines.empty());
}

TEST_F(FenceFaults, BoringBehindTheFirstEndPointStandsWhereItIs) {
  clsFileData project;
  threeBorings(project);
  project.Logs[0]->CoordE = "-30";  // 30 ft behind the first end point
  clsFencePage sheet(&project, pugi::xml_node());
  sheet.SetFileData(project);
  sheet.Print(true, false);
  clsFenceLog& section = *sheet.FenceLog;
  // The axis moved left to take it in, at the same scale.
  EXPECT_LE(section.xMin, -30);
  // 6.5 in of plot at 480, which is 40 ft to the inch, make 260 ft wherever the axis starts.
  EXPECT_EQ(section.xMax - section.xMin, 260);
  if (!qv::test::pdfToolsAvailable()) return;
  auto r = qv::test::runCommand("pdftotext -bbox " + qv::test::shellQuote(sheet.prnFile.string()) + " -");
  std::smatch m;
  // [^>]* cannot leave the tag, so both edges belong to the word B-1 and not to an earlier one.
  ASSERT_TRUE(std::regex_search(r.output, m, std::regex(R"re(xMin="([-0-9.]+)"[^>]*xMax="([-0-9.]+)"[^>]*>B-1<)re")));
  const double centre = (std::stod(m[1]) + std::stod(m[2])) / 2 / 72;
  // The plot's left edge stands 1.5 in from the page's, and xScale turns feet into inches. With an
  // axis starting at -40, for example, the boring would stand 10 ft or 0.25 in further right, at
  // 1.75 in. One point of difference is allowed.
  EXPECT_NEAR(centre, 1.5 + (-30 - static_cast<double>(section.xMin)) * section.xScale, 1.0 / 72);
  EXPECT_GT(centre, 1.5);  // inside the plot, not mirrored to +30
}

TEST_F(FenceFaults, UnusableTemporaryFolderGivesTheSumFour) {
  fs::create_directories(qv::appState().fTemporaryFolder);
  fs::permissions(qv::appState().fTemporaryFolder, fs::perms::owner_all, fs::perm_options::replace);
  qv::test::ReadOnlyGuard guard(qv::appState().fTemporaryFolder);
  if (!guard.effective()) GTEST_SKIP() << "cannot make a folder read-only here";
  clsFileData project;
  threeBorings(project);
  // Declared outside the block so that the path outlives the sheet; the check after the block then
  // shows that destroying the sheet leaves the file in place.
  fs::path file;
  {
    clsFencePage sheet(&project, pugi::xml_node());
    // The message is there before any data is set or printed, so it comes from the constructor,
    // which then turns to the system's temporary folder.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0],
              "Please report the following to Tarnwick Software (support@tarnwick.example). Error caught in "
              "clsFencePage.Constructor: 4\nPlease save your data and restart Quorvix to help prevent data loss.");
    file = sheet.prnFile;
    EXPECT_EQ(file.parent_path(), qv::specialFolder(qv::SpecialFolder::Temporary));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));  // claimed, not followed
    sheet.SetFileData(project);
    sheet.Print(true, false);
    EXPECT_EQ(opened, std::vector<fs::path>{file});
  }
  EXPECT_TRUE(fs::exists(file));  // the finished sheet stays for the viewer
  fs::remove(file);
}

TEST_F(FenceFaults, UnwritableOutputLeavesNoFileAndNoViewer) {
  clsFileData project;
  threeBorings(project);
  clsFencePage sheet(&project, pugi::xml_node());
  const fs::path locked = dir_ / "locked";
  fs::create_directories(locked);
  // Replaces the path the constructor chose, so only the printing meets the locked folder.
  sheet.prnFile = locked / "quorvixf1.pdf";
  qv::test::ReadOnlyGuard guard(locked);
  if (!guard.effective()) GTEST_SKIP() << "cannot make a folder read-only here";
  sheet.SetFileData(project);
  try {
    sheet.Print(true, false);
    ADD_FAILURE() << "printing into a read-only folder succeeded";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("cannot be written"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(fs::is_empty(locked));
  EXPECT_TRUE(opened.empty());
}

TEST_F(FenceFaults, FileNumberSkipsAFileThatCannotBeRemoved) {
  const fs::path temp = qv::temporaryFolder();
  std::vector<fs::path> numbers;
  for (int i = 0; i < 2; ++i) {
    // The same seed gives the same draw, so both passes try the same number first and only the
    // folder left by the first pass changes the outcome.
    clsFencePage::seedFileNumbers(7);
    clsFileData project;
    clsFencePage sheet(&project, pugi::xml_node());
    numbers.push_back(sheet.prnFile);
    if (i == 0) {
      // A stale sheet of the drawn number is removed and its name used again; a folder of that
      // name cannot be removed and is passed over.
      fs::create_directories(sheet.prnFile / "keep");
    }
  }
  const std::string first = numbers[0].filename().string();
  // "quorvixf" has eight characters, and stoi stops at the dot: "quorvixf17.pdf" gives 17.
  const int n = std::stoi(first.substr(8));
  EXPECT_GE(n, 0);
  EXPECT_LE(n, 99);
  EXPECT_EQ(numbers[0].parent_path(), temp);
  EXPECT_EQ(numbers[1].filename().string(), "quorvixf" + std::to_string(n + 1) + ".pdf");

  // Now the drawn number is free again and the next one is taken. Getting the first name back
  // shows that the search starts at the draw and does not carry on from the last number used.
  clsFencePage::seedFileNumbers(7);
  qv::test::writeFile(temp / ("quorvixf" + std::to_string(n + 1) + ".pdf"), "stale");
  fs::remove_all(numbers[0]);
  clsFileData project;
  clsFencePage again(&project, pugi::xml_node());
  EXPECT_EQ(again.prnFile, numbers[0]);
}
