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
#include "support/PdfTools.h"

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
  // Three names: the last index (2) caps the rows per column, so the first column holds solid
  // and none (below the page), the second lefthalf; columns are 2 in wide from 0.6 in, swatches
  // 0.2 in wide and (11 - 2) x 4 / 3 in tall.
  if (!qv::test::pdfToolsAvailable()) return;
  qv::test::PageRaster page(sheet.prnFile, 1, 100);
  ASSERT_TRUE(page.ok()) << page.error();
  EXPECT_TRUE(page.at(0.7, 3).isDark());
  EXPECT_TRUE(page.at(2.64, 3).isDark());
  EXPECT_TRUE(page.at(2.76, 3).isWhite());
  EXPECT_TRUE(page.at(4.7, 3).isWhite());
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
  // stands at the foot of the third column: 0.6 + 2 x 8/3 in across, 11 rows of 0.425 in down.
  qv::test::PageRaster page(sheet.prnFile, 1, 100);
  ASSERT_TRUE(page.ok()) << page.error();
  ASSERT_EQ(lib.Pattern.size(), 40u);
  ASSERT_EQ(lib.Pattern.back()->ID, "Zz user");
  const double x = 0.6 + 2 * 8.0 / 3, top = 0.5 + 0.1 + 0.1;
  EXPECT_GT(page.count(x, top + 11 * 0.425, x + 0.2, top + 11 * 0.425 + 1.0,
                       [](const qv::test::Rgb& c) { return c.r > 200 && c.g < 60 && c.b < 60; }),
            100);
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
