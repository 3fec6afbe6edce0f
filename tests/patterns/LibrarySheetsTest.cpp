#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "LibraryFixture.h"
#include "support/PageRaster.h"
#include "base/AppState.h"
#include "base/Host.h"
#include "model/MiscExtends.h"
#include "base/TextUtil.h"
#include "patterns/HatchNameList.h"
#include "patterns/LibrarySheet.h"
#include "patterns/KeyBox.h"
#include "patterns/clsPatternDefinitions.h"
#include "patterns/clsPrintHatchPatterns.h"
#include "patterns/clsPrintPatterns.h"
#include "patterns/ztHatchTypes.h"
#include "model/XmlFile.h"
#include "support/LibrarySheetJudge.h"
#include "support/PdfTools.h"
#include "support/ScriptedDialogs.h"

namespace {

using qv::test::readFile;

std::size_t countOf(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(KeyColumns, ItemsAreSharedOutAsTheKeyBoxesShareThem) {
  using Columns = std::vector<std::pair<int, int>>;
  struct Case {
    int items, cols;
    const char* perCol;
    Columns expected;
  } cases[] = {
      {10, 2, "", {{0, 4}, {5, 9}}},
      {9, 2, "", {{0, 3}, {4, 8}}},
      {10, 3, "", {{0, 2}, {3, 5}, {6, 9}}},
      {10, 2, "3", {{0, 2}, {3, 9}}},
      {10, 2, "20", {{0, 8}, {9, 9}}},
      {9, 2, "5", {{0, 4}, {5, 8}}},
      {22, 3, "8", {{0, 7}, {8, 15}, {16, 21}}},
      {31, 3, "11", {{0, 10}, {11, 21}, {22, 30}}},
      {0, 3, "0", {}},
      {5, 0, "", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(qv::keyColumns(c.items, c.cols, c.perCol), c.expected) << c.items << " in " << c.cols << " / " << c.perCol;
}

TEST(MaterialSheetSizes, SwatchesShrinkUpToThirtyMaterials) {
  struct Case {
    std::size_t m;
    double font, width, height;
    int cols;
  } cases[] = {{0, 8, 0.3, 0.3, 2},      {9, 8, 0.3, 0.3, 2},        {10, 8, 0.25, 0.25, 2},
               {12, 8, 0.25, 0.25, 2},   {13, 7, 0.175, 0.175, 2},   {21, 7, 0.175, 0.175, 2},
               {22, 6, 0.125, 0.125, 3}, {30, 6, 0.125, 0.125, 3},   {31, 8, 0.2, 0.4, 3}};
  for (const auto& c : cases) {
    qv::MaterialSheetSizes s = qv::materialSheetSizes(c.m);
    EXPECT_EQ(s.descriptionSize, c.font) << c.m;
    EXPECT_EQ(s.swatchWidth, c.width) << c.m;
    EXPECT_EQ(s.swatchHeight, c.height) << c.m;
    EXPECT_EQ(s.numCols, c.cols) << c.m;
  }
}

class LibrarySheets : public qv::test::LibraryFixture {
 protected:
  void SetUp() override {
    LibraryFixture::SetUp();
    qv::appState().fTemporaryFolder = dir_ / "quorvix_temp";
    qv::setViewerOpener([this](const std::filesystem::path& file) { opened_.push_back(file); });
  }
  void TearDown() override {
    qv::setViewerOpener(nullptr);
    LibraryFixture::TearDown();
  }
  void checkFile(const std::filesystem::path& file) {
    EXPECT_TRUE(std::regex_match(file.filename().string(), std::regex(R"(quorvix_hatch_\d{8}_\d{6}(_\d+)?\.pdf)")))
        << file;
    EXPECT_EQ(file.parent_path(), qv::appState().fTemporaryFolder);
    if (!qv::test::pdfToolsAvailable()) return;
    auto check = qv::test::qpdfCheck(file);
    EXPECT_TRUE(check.ok) << check.output;
    EXPECT_EQ(qv::test::pdfInfoField(qv::test::pdfInfo(file).output, "Pages"), "1");
  }
  std::vector<std::filesystem::path> opened_;
};

TEST_F(LibrarySheets, HatchSheetShowsEveryNameAndWritesEachUsedPatternOnce) {
  auto names = qv::loadHatchList();
  // The list is sorted and always holds the twelve simple fills.
  for (std::size_t i = 1; i < names.size(); ++i) EXPECT_LE(qv::compareIgnoreCase(names[i - 1], names[i]), 0);
  EXPECT_GE(names.size(), 12u);
  names.push_back("plus");  // shown twice, written once

  clsPrintHatchPatterns sheet;
  sheet.Print(names);
  checkFile(sheet.prnFile);
  ASSERT_EQ(opened_, (std::vector<std::filesystem::path>{sheet.prnFile}));
  std::string file = readFile(sheet.prnFile);
  EXPECT_EQ(countOf(file, "/PatternType 1"), names.size() - 12 - 1);
  if (!qv::test::pdfToolsAvailable()) return;
  std::string text = qv::test::pdfToText(sheet.prnFile).output;
  EXPECT_NE(text.find("Available Hatch Patterns"), std::string::npos);
  for (const char* name : {"limestone", "xhatch_thin", "leftrighttriangles", "none"})
    EXPECT_NE(text.find(name), std::string::npos) << name;
}

TEST_F(LibrarySheets, SimpleFillsAloneWriteNoPatterns) {
  clsPrintHatchPatterns sheet;
  sheet.Print({"solid", "none", "lefthalf"});
  checkFile(sheet.prnFile);
  EXPECT_EQ(readFile(sheet.prnFile).find("/PatternType"), std::string::npos);
  // Three names: the last index (2) caps the rows per column at two, but swatches of
  // (11 - 2) x 4 / 3 in are taller than the page: each is as tall as the page's room, one to a
  // column, so that solid, none and lefthalf stand side by side in columns 1.85 in wide from
  // 0.6 in, and nothing reaches the half inch above the paper's foot.
  if (!qv::test::pdfToolsAvailable()) return;
  EXPECT_EQ(qv::test::pdfInfoField(qv::test::pdfInfo(sheet.prnFile).output, "Pages"), "1");
  qv::test::PageRaster page(sheet.prnFile, 1, 100);
  ASSERT_TRUE(page.ok()) << page.error();
  EXPECT_TRUE(page.at(0.7, 3).isDark());
  EXPECT_TRUE(page.at(2.55, 3).isWhite());
  EXPECT_TRUE(page.at(4.34, 3).isDark());
  EXPECT_TRUE(page.at(4.46, 3).isWhite());
  EXPECT_TRUE(page.at(0.7, 10.6).isWhite());
}

TEST_F(LibrarySheets, MaterialSheetListsEveryMaterialWithItsColours) {
  qv::test::writeFile(qv::appState().fMaterials,
                      "<materials><material><id>Zz user</id><onkey>0</onkey><inuscs>0</inuscs><hatch><type>solid</type>"
                      "<color>&amp;hFF0000</color></hatch></material><material><id>gw</id><hatch><type>gravel</type>"
                      "</hatch></material></materials>");
  clsPatternDefinitions lib(clsPatternDefinitions::material);
  lib.Load();
  clsPrintPatterns sheet;
  sheet.cancelled = true;  // finished, not opened
  sheet.Print();
  checkFile(sheet.prnFile);
  EXPECT_TRUE(opened_.empty());
  std::set<std::string, qv::CaseInsensitiveLess> hatches;
  for (const auto& p : lib.Pattern)
    for (const auto& layer : p->Hatch)
      if (qv::hatchKindForType(layer->Name).type == ztHatchTypes::NamedPattern)
        hatches.insert(qv::hatchKindForType(layer->Name).patternName);
  EXPECT_EQ(countOf(readFile(sheet.prnFile), "/PatternType 1"), hatches.size());
  if (!qv::test::pdfToolsAvailable()) return;
  std::string text = qv::test::pdfToText(sheet.prnFile).output;
  EXPECT_NE(text.find("Materials"), std::string::npos);
  for (const auto& p : lib.Pattern) EXPECT_NE(text.find(p->ID + ":"), std::string::npos) << p->ID;
  EXPECT_EQ(countOf(text, "gw:") + countOf(text, "GW:"), 1u);  // the user's gw replaces GW
  // 40 materials: three columns of 14, 14 and 12; the user's red entry, last in ID order,
  // stands at the foot of the third column: 0.6 + 2 x 7.4/3 in across (the columns end half an
  // inch inside the paper's right edge), 11 rows of 0.425 in down.
  qv::test::PageRaster page(sheet.prnFile, 1, 100);
  ASSERT_TRUE(page.ok()) << page.error();
  ASSERT_EQ(lib.Pattern.size(), 40u);
  ASSERT_EQ(lib.Pattern.back()->ID, "Zz user");
  const double x = 0.6 + 2 * 7.4 / 3, top = 0.5 + 0.1 + 0.1;
  EXPECT_GT(page.count(x, top + 11 * 0.425, x + 0.2, top + 11 * 0.425 + 1.0,
                       [](const qv::test::Rgb& c) { return c.r > 200 && c.g < 60 && c.b < 60; }),
            100);
}

// A name of 60 to 90 characters for entry n, in words or (joined) as one long word.
std::string longName(int n, const std::string& joint) {
  const std::string words[] = {"weathered", "granite", "saprolite", "with", "quartz", "veins", "and", "relict",
                               "foliation", "orange", "brown", "mottled", "dense", "fractured", "bedrock"};
  std::string name = "Entry" + joint + std::to_string(1000 + n);
  const std::size_t length = 60 + static_cast<std::size_t>(n * 7 % 31);
  for (std::size_t w = static_cast<std::size_t>(n); name.size() + joint.size() + words[w % 15].size() <= length; ++w)
    name += joint + words[w % 15];
  return name;
}

// A library of a hundred entries with long names, on both sheets: every entry stands on one of
// the sheet's pages, the columns go on over as many pages as they take, each page under the
// sheet's title, and nothing reaches the paper's edges. Before, the columns ran past the foot of
// the one page and the third column's names past its right edge.
// A material or hatch named with a letter the fonts' encoding lacks ("ł") shows it as "?": the
// sheet says so once it is made, naming the letter. A sheet whose names all print says nothing.
TEST_F(LibrarySheets, ANameWithALetterTheFontsLackIsSaid) {
  qv::test::ScriptedDialogs dialogs;
  clsPrintHatchPatterns plain;
  plain.cancelled = true;
  plain.Print({"solid", "none"});
  EXPECT_TRUE(dialogs.messages.empty());
  qv::test::writeFile(qv::appState().fMaterials,
                      "<materials><material><id>Ił pylasty</id><hatch><type>solid</type></hatch></material>"
                      "</materials>");
  clsPrintPatterns materials;
  materials.cancelled = true;
  materials.Print();
  EXPECT_EQ(dialogs.messages, (std::vector<std::string>{
                                  "On the material sheet, the printing's fonts have no letter for \"ł\"; each is "
                                  "printed as \"?\"."}));
  if (!qv::test::pdfToolsAvailable()) return;
  EXPECT_NE(qv::test::pdfToText(materials.prnFile).output.find("I? pylasty:"), std::string::npos);
}

TEST_F(LibrarySheets, AHundredEntriesEachStandOnAPageUnderTheTitleInsideThePaper) {
  if (!qv::test::pdfToolsAvailable() || !qv::test::toolAvailable("gs")) GTEST_SKIP() << "poppler and Ghostscript are needed";
  clsPatternDefinitions builtIn(clsPatternDefinitions::material);
  builtIn.Load();
  const int added = 100 - static_cast<int>(builtIn.Pattern.size());
  ASSERT_GT(added, 0);
  std::string materials = "<materials>";
  for (int n = 0; n < added; ++n)
    materials += "<material><id>" + longName(n, " ") + "</id><hatch><type>" + (n % 2 ? "solid" : "gravel") +
                 "</type><color>&amp;h" + (n % 3 ? "0000FF" : "008000") + "</color></hatch></material>";
  qv::test::writeFile(qv::appState().fMaterials, materials + "</materials>");
  std::string hatches = "<hatchpatterns thin=\"0.25 pt\" medium=\"0.5 pt\" thick=\"1 pt\">";
  for (int n = 0; n < 100; ++n) {
    const std::string name = longName(n, "_");
    hatches += "<" + name + " description=\"lines\" fill=\"false\" fillcolor=\"solid\" rotate=\"0\" "
               "size=\"0.0625\" pointsize=\"0.01 in\" width=\"thin\" location=\"full\"><line width=\"\">0,0.5\n1,0.5\n"
               "</line></" + name + ">";
  }
  qv::test::writeFile(qv::appState().fHatch, hatches + "</hatchpatterns>");

  clsPatternDefinitions lib(clsPatternDefinitions::material);
  lib.Load();
  ASSERT_EQ(lib.Pattern.size(), 100u);
  std::vector<std::string> ids;
  for (const auto& p : lib.Pattern) ids.push_back(p->ID + ":");
  clsPrintPatterns materialSheet;
  materialSheet.Print();
  // The next sheet printed within the same second takes the same name.
  const std::filesystem::path materialFile = dir_ / "materials.pdf";
  std::filesystem::rename(materialSheet.prnFile, materialFile);
  std::vector<std::string> names;
  for (int n = 0; n < 100; ++n) names.push_back(longName(n, "_"));
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return qv::lessIgnoreCase(a, b); });
  clsPrintHatchPatterns hatchSheet;
  hatchSheet.Print(names);

  struct Sheet {
    const char* title;
    std::filesystem::path file;
    const std::vector<std::string>& entries;
  };
  for (const Sheet& sheet : {Sheet{"Materials", materialFile, ids},
                             Sheet{"Available Hatch Patterns", hatchSheet.prnFile, names}}) {
    SCOPED_TRACE(sheet.title);
    if (const char* keep = std::getenv("QV_KEEP_SHEETS"))
      std::filesystem::copy_file(sheet.file, std::filesystem::path(keep) / (std::string(sheet.title) + ".pdf"),
                                 std::filesystem::copy_options::overwrite_existing);
    const auto check = qv::test::qpdfCheck(sheet.file);
    EXPECT_TRUE(check.ok) << check.output;
    const qv::test::LibrarySheetVerdict verdict = qv::test::judgeLibrarySheet(sheet.file, sheet.title, sheet.entries);
    std::string faults;
    for (const std::string& fault : verdict.faults) faults += fault + "\n";
    EXPECT_TRUE(verdict.faults.empty()) << faults;
    EXPECT_EQ(verdict.entriesFound, 100);
    EXPECT_GE(verdict.pages, 2);
  }
}

TEST_F(LibrarySheets, ASheetFileLeftFromTheSameSecondIsReplacedAndAMissingFolderMadeAgain) {
  clsPrintHatchPatterns first;
  first.Print({"solid"});
  std::filesystem::remove_all(qv::appState().fTemporaryFolder);
  clsPrintHatchPatterns second;
  second.Print({"solid"});
  EXPECT_TRUE(std::filesystem::exists(second.prnFile));
  // A stale file of the name the clock gives now is deleted first.
  auto stale = qv::chooseSheetFile();
  qv::test::writeFile(stale, "stale");
  auto chosen = qv::chooseSheetFile();
  if (chosen.filename() == stale.filename()) EXPECT_EQ(readFile(chosen), "");
}

// Links planted under the names the sheets take are never written through: the file they point
// at stays as it was.
TEST_F(LibrarySheets, APlantedLinkIsNeverWrittenThrough) {
  const auto victim = dir_ / "victim";
  qv::test::writeFile(victim, "secret");
  // The sheet's names for the next few seconds, numbered or not.
  std::filesystem::create_directories(qv::temporaryFolder());
  const auto first = qv::chooseSheetFile();
  std::filesystem::remove(first);
  const std::string stem = first.stem().string().substr(0, std::string("quorvix_hatch_").size());
  for (int s = 0; s < 5; ++s) {
    std::string now = MiscExtends::GetDateString(true, true);
    for (const std::string& suffix : {std::string(), std::string("_1"), std::string("_2")}) {
      std::error_code ignored;
      std::filesystem::create_symlink(victim, qv::temporaryFolder() / (stem + now + suffix + ".pdf"), ignored);
    }
    clsPrintHatchPatterns sheet;
    sheet.Print({"solid"});
    EXPECT_FALSE(std::filesystem::is_symlink(sheet.prnFile));
    checkFile(sheet.prnFile);
  }
  EXPECT_EQ(readFile(victim), "secret");
}

TEST_F(LibrarySheets, AnUnreadableMaterialLibraryStopsTheSheet) {
  qv::test::writeFile(qv::appState().fMaterials, "<materials><material>");
  clsPrintPatterns sheet;
  EXPECT_THROW(sheet.Print(), qv::XmlReadError);
  EXPECT_TRUE(opened_.empty());
}

}  // namespace
