// The Material Manager and the Sampler Manager driven by clicks: the pattern list, the form, the
// hatch rows with their pop-ups and colour dialog, New, Duplicate, Delete and Reset, and the
// user's library file they leave behind.
#include <QCheckBox>
#include <QColorDialog>
#include <QTextDocument>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest/QTest>

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "EditorWindowsSupport.h"
#include "base/AppState.h"
#include "fence/FenceFixture.h"
#include "patterns/clsPatternDefinitions.h"
#include "patterns/clsPrintPatterns.h"
#include "support/PageRaster.h"
#include "support/TestSupport.h"
#include "ui/controls/FwListBox.h"
#include "ui/controls/ZtListBox.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/controls/colorButton.h"
#include "ui/editors/PatternForm.h"
#include "ui/editors/frmPatternManager.h"

namespace fs = std::filesystem;
using qv::test::readFile;
using qv::test::runCommand;
using qv::test::shellQuote;
using qv::test::writeFile;

namespace {

std::string t(const QString& text) { return text.toStdString(); }

// The id and description go in unescaped, so callers must pass text without markup characters. The
// single solid layer matters to later tests, which expect one hatch row for an entry made here.
// After parsing, "&amp;hFFFFFF" reads as "&hFFFFFF".
std::string userMaterial(const std::string& id, const std::string& description) {
  return "  <material><id>" + id + "</id><description>" + description +
         "</description><onkey>1</onkey><inuscs>1</inuscs><backcolor>&amp;hFFFFFF</backcolor>"
         "<hatch><type>solid</type><location>full</location><color>&amp;h000000</color></hatch></material>\n";
}

// The number of entries Python's parser finds in a library file.
int entriesInFile(const fs::path& file, const std::string& element) {
  // A parser other than the program's own reads the file, so malformed XML shows up as a non-zero
  // exit, with Python's error text carried into the failure message by 2>&1. The element name is
  // not quoted and must be a plain tag name.
  auto r = runCommand("python3 -c 'import sys,xml.dom.minidom as m; "
                      "print(len(m.parse(sys.argv[1]).getElementsByTagName(sys.argv[2])))' " +
                      shellQuote(file.string()) + " " + element + " 2>&1");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // Text that does not start with a number gives 0 here, so the exit code check above is what
  // tells a failed parse from an empty library.
  return std::atoi(r.output.c_str());
}

// GoogleTest builds a new fixture object for each test, so `materials` starts unloaded and a test
// calls Load() before handing it to Setup(). The window works on that same library, which is why
// tests can look for its changes in `materials`. The window is a local of the test and so is
// destroyed before the library.
class PatternManager : public qv::test::FenceFixture {
 protected:
  // A release in the pattern list over a cell, as the user's click ends.
  void clickSource(frmPatternManager& w, int row, int column) {
    // A cell scrolled out of view has a rectangle outside the viewport, and the click would miss
    // it.
    w.lbSource->scrollTo(w.lbSource->model().index(row, column));
    QRect cell = w.lbSource->visualRect(w.lbSource->model().index(row, column));
    // visualRect() answers in viewport coordinates, so the click goes to the viewport and not to
    // the list widget itself.
    QTest::mouseClick(w.lbSource->viewport(), Qt::LeftButton, {}, cell.center());
  }
  // The match is exact, including letter case, and -1 means no such row. Rows are added, removed
  // and renamed during a test, so the position is looked up again instead of being kept.
  int rowOf(frmPatternManager& w, const std::string& symbol) {
    for (int r = 0; r < w.lbSource->RowCount(); ++r)
      if (w.lbSource->Cell(r, 0) == symbol) return r;
    return -1;
  }
  // Prints the material sheet and counts its red pixels; the sheet must pass qpdf and name GW.
  int redOnSheet() {
    // The sheet is handed no library, so a test has to save its edits with OK before it can expect
    // them in print.
    clsPrintPatterns sheet;
    sheet.Print();
    EXPECT_FALSE(opened.empty());
    // An ASSERT macro returns nothing and cannot be used in a function that returns int, so the
    // failure is recorded by EXPECT and followed by a plain return. Without it, back() would be
    // called on an empty container.
    if (opened.empty()) return 0;
    const fs::path pdf = opened.back();
    auto check = runCommand("qpdf --check " + shellQuote(pdf.string()) + " 2>&1");
    EXPECT_EQ(check.exitCode, 0) << check.output;
    auto text = runCommand("pdftotext -layout " + shellQuote(pdf.string()) + " - 2>&1");
    EXPECT_NE(text.output.find("GW:"), std::string::npos);
    qv::test::PageRaster page(pdf, 1, 100);
    EXPECT_TRUE(page.ok()) << page.error();
    if (!page.ok()) return 0;
    // The page is rastered at 100 and the rectangle is the pixel size divided by the same 100, so
    // both numbers must change together. An 850 pixel width is passed as 8.5.
    return page.count(0, 0, page.width() / 100.0, page.height() / 100.0,
                      [](const qv::test::Rgb& c) { return c.r > 180 && c.g < 90 && c.b < 90; });
  }
  clsPatternDefinitions materials{clsPatternDefinitions::material};
  std::vector<std::string> hatches{"none", "sand", "solid", "x"};
};

TEST_F(PatternManager, ViewingEveryBuiltInMaterialAndPressingOKLeavesTheUserFileEmpty) {
  materials.Load();
  frmPatternManager w;
  w.Setup(materials, hatches, 0);
  w.show();
  EXPECT_EQ(t(w.windowTitle()), "Material Manager");
  EXPECT_EQ(w.lbSource->ListIndex(), 0);
  EXPECT_EQ(t(w.taName->text()), w.lbSource->Cell(0, 0));
  // The first row is a built-in entry, which has nothing to delete or reset.
  EXPECT_TRUE(w.pbDelete->isHidden());
  // Leaving a row stores its form, so this sends each entry through the form and back. A field
  // that did not survive the trip unchanged would turn a built-in entry into a user's entry.
  for (int r = 0; r < w.lbSource->RowCount(); ++r) clickSource(w, r, 0);
  QTest::mouseClick(w.pbOK, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(entriesInFile(qv::appState().fMaterials, "material"), 0);
  // The library in memory is checked as well as the file: an entry wrongly taken as edited would
  // no longer have "default" as its source.
  for (const auto& entry : materials.Pattern) EXPECT_EQ(entry->Source, "default") << entry->ID;
}

// The type passed to Setup() has to agree with the library: 0 goes with materials and 1 with
// samplers.
TEST_F(PatternManager, SamplerManagerHidesInUSCSButKeepsTheOnLogColumn) {
  clsPatternDefinitions samplers(clsPatternDefinitions::sampler);
  samplers.Load();
  frmPatternManager w;
  w.Setup(samplers, hatches, 1);
  w.show();
  EXPECT_EQ(t(w.windowTitle()), "Sampler Manager");
  EXPECT_FALSE(w.cbInUSCS->isVisible());
  // isVisible() is false for any child of a window that is not shown, so this check depends on the
  // show() above.
  EXPECT_TRUE(w.cbOnKey->isVisible());
  EXPECT_EQ(w.lbSource->Heading(3), "On Log");
}

TEST_F(PatternManager, FlagCellClicksShowTheRowsFlagsWithThePressedOneInverted) {
  materials.Load();
  frmPatternManager w;
  w.Setup(materials, hatches, 0);
  w.show();
  const int gw = rowOf(w, "GW");
  ASSERT_GE(gw, 0);
  // The second pass clicks a row that is already selected. The inversion starts from the row's
  // flags and not from the form's: GW has both flags set, so column 2 gives off and on both times
  // instead of flipping back.
  for (int pass = 0; pass < 2; ++pass) {
    clickSource(w, gw, 2);
    EXPECT_EQ(w.lbSource->ListIndex(), gw);
    EXPECT_FALSE(w.cbOnKey->isChecked());
    EXPECT_TRUE(w.cbInUSCS->isChecked());
    // The row's cell does not change by the click.
    EXPECT_TRUE(w.lbSource->CellCheck(gw, 2));
  }
  // Column 3 again starts from the row, so the "on key" flag that the earlier clicks cleared in
  // the form is set again.
  clickSource(w, gw, 3);
  EXPECT_TRUE(w.cbOnKey->isChecked());
  EXPECT_FALSE(w.cbInUSCS->isChecked());
}

TEST_F(PatternManager, NewBecomesAPatternAtTheNextStoreAndNotWhenCancelled) {
  materials.Load();
  {
    // The inner scope destroys the cancelled window before a second one is opened on the same
    // library.
    frmPatternManager w;
    w.Setup(materials, hatches, 0);
    w.show();
    QTest::mouseClick(w.pbNew, Qt::LeftButton);
    EXPECT_EQ(t(w.taName->text()), "New");
    EXPECT_TRUE(w.cbOnKey->isChecked());
    EXPECT_EQ(w.lbHatch->RowCount(), 0);
    QTest::keyClick(&w, Qt::Key_Escape);
  }
  // The file must exist and parse even with no entries, because the parser's exit code is checked
  // too.
  EXPECT_EQ(entriesInFile(qv::appState().fMaterials, "material"), 0);

  frmPatternManager w;
  w.Setup(materials, hatches, 0);
  w.show();
  QTest::mouseClick(w.pbNew, Qt::LeftButton);
  w.taName->setText(QStringLiteral("Muskeg"));
  w.taDescription->setPlainText(QStringLiteral("Fibrous peat"));
  // Return presses "OK".
  QTest::keyClick(w.taName, Qt::Key_Return);
  EXPECT_FALSE(w.isVisible());
  // A second library loaded from disk shows what was saved, apart from what `materials` holds in
  // memory.
  clsPatternDefinitions again(clsPatternDefinitions::material);
  again.Load();
  auto peat = patternform::findPattern(again, "Muskeg");
  ASSERT_TRUE(peat);
  EXPECT_EQ(peat->Description, "Fibrous peat");
  EXPECT_EQ(peat->Source, "new");
  // Only the user's entry is written; the built-in materials stay out of the file.
  EXPECT_EQ(entriesInFile(qv::appState().fMaterials, "material"), 1);
}

// The suffix is added until the name is free, and letter case is ignored: "A_new" is taken,
// "A_new_new" is taken by "a_new_new", so the copy becomes "A_new_new_new".
TEST_F(PatternManager, DuplicateFindsAFreeNameAndCopiesTheForm) {
  writeFile(qv::appState().fMaterials, "<materials>\n" + userMaterial("A", "Stone A") + userMaterial("A_new", "x") +
                                           userMaterial("a_new_new", "y") + "</materials>\n");
  materials.Load();
  frmPatternManager w;
  w.Setup(materials, hatches, 0);
  w.show();
  clickSource(w, rowOf(w, "A"), 0);
  QTest::mouseClick(w.pbDuplicate, Qt::LeftButton);
  EXPECT_EQ(t(w.taName->text()), "A_new_new_new");
  EXPECT_EQ(w.lbSource->Cell(w.lbSource->ListIndex(), 0), "A_new_new_new");
  // Unlike New, Duplicate puts its entry into the library at once, before any OK.
  auto copy = patternform::findPattern(materials, "A_new_new_new");
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Description, "Stone A");
  ASSERT_EQ(copy->Hatch.size(), 1u);
  EXPECT_EQ(copy->Hatch[0]->Name, "solid");
  // The naming rule is also checked on its own, with the same three names and no window.
  EXPECT_EQ(patternform::duplicateName("A", {"A", "A_new", "a_new_new"}), "A_new_new_new");
}

TEST_F(PatternManager, DeleteAndResetAskAndActOnlyWhenConfirmed) {
  writeFile(qv::appState().fMaterials,
            "<materials>\n" + userMaterial("GW", "My gravel") + userMaterial("Zed", "Mine") + "</materials>\n");
  materials.Load();
  frmPatternManager w;
  w.Setup(materials, hatches, 0);
  w.show();
  // Loaded from the user's file, an entry is "new": Delete.
  clickSource(w, rowOf(w, "Zed"), 0);
  EXPECT_EQ(t(w.pbDelete->text()), "Delete ");
  // The answer is given by button caption and set before the click, since the question is asked
  // while the click is handled.
  dialogs.answer("Don't Delete");
  QTest::mouseClick(w.pbDelete, Qt::LeftButton);
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].message, "Do you want to delete the Zed material?");
  EXPECT_EQ(dialogs.questions[0].explanation, "This action is permanent.");
  EXPECT_EQ(dialogs.questions[0].actionCaption, "Delete Zed");
  EXPECT_GE(rowOf(w, "Zed"), 0);
  dialogs.answer("Delete Zed");
  QTest::mouseClick(w.pbDelete, Qt::LeftButton);
  EXPECT_EQ(rowOf(w, "Zed"), -1);
  // A confirmed delete reaches the file straight away, without OK.
  EXPECT_EQ(readFile(qv::appState().fMaterials).find("Zed"), std::string::npos);

  // A built-in entry edited in the form becomes an override: Reset gives the built-in back.
  clickSource(w, rowOf(w, "GP"), 0);
  EXPECT_TRUE(w.pbDelete->isHidden());
  w.taDescription->setPlainText(QStringLiteral("Edited GP"));
  // Leaving GP stores the edited form and makes it an override. Coming back loads the entry again,
  // and only then does the button offer Reset.
  clickSource(w, rowOf(w, "GW"), 0);
  clickSource(w, rowOf(w, "GP"), 0);
  EXPECT_EQ(t(w.pbDelete->text()), "Reset ");
  dialogs.answer("Reset GP");
  QTest::mouseClick(w.pbDelete, Qt::LeftButton);
  EXPECT_EQ(dialogs.questions.back().message, "Do you want to reset the GP material?");
  // Reset replaces the entry's content but keeps its row and the selection, whereas Delete removes
  // the row.
  EXPECT_EQ(w.lbSource->Cell(w.lbSource->ListIndex(), 0), "GP");
  EXPECT_NE(t(w.taDescription->toPlainText()), "Edited GP");
  EXPECT_EQ(readFile(qv::appState().fMaterials).find("Edited GP"), std::string::npos);
}

TEST_F(PatternManager, HatchRowsThroughPopupsAndTheColourDialog) {
  // Built-in materials may print red pixels of their own, so the count before the edit is the base
  // for the comparison at the end.
  const int redBefore = redOnSheet();
  materials.Load();
  frmPatternManager w;
  w.Setup(materials, hatches, 0);
  w.show();
  const int gw = rowOf(w, "GW");
  clickSource(w, gw, 0);
  const int before = w.lbHatch->RowCount();
  QTest::mouseClick(w.PushButton1, Qt::LeftButton);
  ASSERT_EQ(w.lbHatch->RowCount(), before + 1);
  // Rows count from zero, so the old row count is the index of the appended row.
  const int added = before;
  EXPECT_EQ(w.lbHatch->Cell(added, 1), "full");
  EXPECT_EQ(w.lbHatch->Cell(added, 2), "black");
  // The hatch cell's pop-up offers the hatch names.
  qv::test::answerMenu(QStringLiteral("sand"));
  QRect hatchCell = w.lbHatch->visualRect(w.lbHatch->model().index(added, 0));
  QTest::mouseClick(w.lbHatch->viewport(), Qt::LeftButton, {}, hatchCell.center());
  EXPECT_EQ(w.lbHatch->Cell(added, 0), "sand");
  // The colour cell opens the colour dialog on the cell's colour; its answer is written.
  qv::test::answerColorDialog(QColor(255, 0, 0), true);
  QRect colorCell = w.lbHatch->visualRect(w.lbHatch->model().index(added, 2));
  QTest::mouseClick(w.lbHatch->viewport(), Qt::LeftButton, {}, colorCell.center());
  // The colour is written as two zero digits followed by red, green and blue: (255, 0, 0) becomes
  // "&h00FF0000".
  EXPECT_EQ(w.lbHatch->Cell(added, 2), "&h00FF0000");
  // The false answer closes the dialog without accepting it, so blue must not replace the red
  // already in the cell.
  qv::test::answerColorDialog(QColor(0, 0, 255), false);
  QTest::mouseClick(w.lbHatch->viewport(), Qt::LeftButton, {}, colorCell.center());
  EXPECT_EQ(w.lbHatch->Cell(added, 2), "&h00FF0000");
  // A press below the last row appends one blank row and opens nothing.
  const int rows = w.lbHatch->RowCount();
  // The point lies 4 pixels above the bottom of the viewport. The test relies on the rows not
  // filling the list, or the press would land on a row.
  QTest::mouseClick(w.lbHatch->viewport(), Qt::LeftButton, {}, QPoint(20, w.lbHatch->viewport()->height() - 4));
  EXPECT_EQ(w.lbHatch->RowCount(), rows + 1);
  // The swatch's colour dialog, then OK: the changed colour is written in the eight-digit form.
  qv::test::answerColorDialog(QColor(0x12, 0x34, 0x56), true);
  QTest::mouseClick(w.colorbuttonBackColor, Qt::LeftButton);
  w.taDescription->setPlainText(QStringLiteral("Gravel, edited"));
  QTest::mouseClick(w.pbOK, Qt::LeftButton);
  clsPatternDefinitions again(clsPatternDefinitions::material);
  again.Load();
  auto entry = patternform::findPattern(again, "GW");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->BackColor, "&h00123456");
  EXPECT_EQ(entry->Description, "Gravel, edited");
  // The list held before + 2 rows at OK: the "sand" layer and the blank one. Only the named layer
  // is stored, so the blank row is dropped and "sand" is the last layer.
  ASSERT_EQ(entry->Hatch.size(), static_cast<std::size_t>(before + 1));
  EXPECT_EQ(entry->Hatch.back()->Name, "sand");
  EXPECT_EQ(entry->Hatch.back()->FillColor, "&h00FF0000");

  // The edited material prints on the material sheet: its swatch now holds the red layer.
  EXPECT_GT(redOnSheet(), redBefore + 10);
}

TEST_F(PatternManager, ASaveThatFailsKeepsTheWindowOpenAndTheFileAsItWas) {
  writeFile(qv::appState().fMaterials, "<materials>\n" + userMaterial("Zed", "Mine") + "</materials>\n");
  const std::string before = readFile(qv::appState().fMaterials);
  materials.Load();
  frmPatternManager w;
  w.Setup(materials, hatches, 0);
  w.show();
  clickSource(w, rowOf(w, "Zed"), 0);
  // The folder is locked only now, because the library file had to be written and loaded first.
  qv::test::ReadOnlyGuard guard(dir_.path());
  // Some accounts, such as root, can write despite the permissions. The save would then succeed
  // and the test would prove nothing, so it is skipped.
  if (!guard.effective()) GTEST_SKIP() << "the folder cannot be made read-only here";
  w.taDescription->setPlainText(QStringLiteral("Edited"));
  QTest::mouseClick(w.pbOK, Qt::LeftButton);
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("could not be saved"), std::string::npos) << dialogs.messages[0];
  // The typed text stays in the form, so the user loses nothing by the failed save.
  EXPECT_EQ(t(w.taDescription->toPlainText()), "Edited");
  dialogs.answer("Delete Zed");
  QTest::mouseClick(w.pbDelete, Qt::LeftButton);
  EXPECT_TRUE(w.isVisible());
  // A confirmed delete that cannot be saved is undone as a whole: the row, the library entry and
  // the file all remain.
  EXPECT_GE(rowOf(w, "Zed"), 0);
  EXPECT_TRUE(patternform::findPattern(materials, "Zed"));
  EXPECT_EQ(readFile(qv::appState().fMaterials), before);
}

TEST_F(PatternManager, ARenamedEntryIsListedUnderItsNewNameAndKeepsItsHatch) {
  materials.Load();
  frmPatternManager w;
  w.Setup(materials, hatches, 0);
  w.show();
  // The layer count is taken from the built-in CL and compared with the copy after the rename and
  // again after reloading. It must be above zero, or a lost hatch would go unnoticed.
  const std::size_t clLayers = patternform::findPattern(materials, "CL")->Hatch.size();
  ASSERT_GT(clLayers, 0u);
  clickSource(w, rowOf(w, "CL"), 0);
  QTest::mouseClick(w.pbDuplicate, Qt::LeftButton);
  ASSERT_EQ(t(w.taName->text()), "CL_new");
  w.taName->setText(QStringLiteral("Bentonite"));
  w.taDescription->setPlainText(QStringLiteral("Bentonite seal"));
  // Choosing another row is what stores the form, so the rename reaches the list here.
  clickSource(w, rowOf(w, "GW"), 0);
  EXPECT_EQ(rowOf(w, "CL_new"), -1);
  const int renamed = rowOf(w, "Bentonite");
  ASSERT_GE(renamed, 0);
  clickSource(w, renamed, 0);
  EXPECT_EQ(t(w.taName->text()), "Bentonite");
  EXPECT_EQ(t(w.taDescription->toPlainText()), "Bentonite seal");
  EXPECT_EQ(w.lbHatch->RowCount(), static_cast<int>(clLayers));
  qv::test::saveEditorGrab(&w, QStringLiteral("material-manager-renamed"));
  // Another letter case of its own name is no other entry's name; the row reads as stored.
  w.taName->setText(QStringLiteral("BENTONITE"));
  clickSource(w, rowOf(w, "GW"), 0);
  EXPECT_TRUE(dialogs.messages.empty());
  // findPattern() ignores letter case but rowOf() does not, so the stored spelling is fetched
  // first and then used to find the row.
  const std::string stored = patternform::findPattern(materials, "bentonite")->ID;
  ASSERT_GE(rowOf(w, stored), 0);
  clickSource(w, rowOf(w, stored), 0);
  QTest::mouseClick(w.pbOK, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());

  const std::string file = readFile(qv::appState().fMaterials);
  EXPECT_EQ(file.find("CL_new"), std::string::npos) << file;
  // One entry in the file shows that the rename replaced "CL_new" instead of adding a second entry
  // beside it.
  EXPECT_EQ(entriesInFile(qv::appState().fMaterials, "material"), 1) << file;
  clsPatternDefinitions again(clsPatternDefinitions::material);
  again.Load();
  auto saved = patternform::findPattern(again, "Bentonite");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Description, "Bentonite seal");
  EXPECT_EQ(saved->Hatch.size(), clLayers);
}

// Every way the form is stored refuses a name that is empty or another entry's: the message
// names it, the form stays on the entry as typed, and nothing reaches the library or its file.
TEST_F(PatternManager, ANameThatIsEmptyOrAnotherEntrysIsRefusedWhereverTheFormIsStored) {
  writeFile(qv::appState().fMaterials,
            "<materials>\n" + userMaterial("Bentonite", "Seal") + userMaterial("Zed", "Mine") + "</materials>\n");
  writeFile(qv::appState().fSamplers,
            "<samplers>\n  <sampler><id>Zed</id><description>Mine</description></sampler>\n</samplers>\n");
  struct Name {
    int type;
    const char* typed;
    const char* message;
  };
  // "bentonite" clashes with "Bentonite" because case is ignored, and the message quotes the
  // stored spelling. GW clashes with an entry the user's file does not hold. A name of blanks
  // counts as empty.
  const Name names[] = {
      {0, "bentonite", "There is already a material named \"Bentonite\". Please enter a unique material name."},
      {0, "GW", "There is already a material named \"GW\". Please enter a unique material name."},
      {0, "", "A material needs a name. Please enter a unique material name."},
      {0, "   ", "A material needs a name. Please enter a unique material name."},
      {1, "", "A sampler needs a name. Please enter a unique sampler name."},
  };
  struct Store {
    const char* how;
    std::function<void(frmPatternManager&)> act;
  };
  const std::vector<Store> stores = {
      {"choosing another row", [this](frmPatternManager& w) { clickSource(w, 0, 0); }},
      {"OK", [](frmPatternManager& w) { QTest::mouseClick(w.pbOK, Qt::LeftButton); }},
      {"New", [](frmPatternManager& w) { QTest::mouseClick(w.pbNew, Qt::LeftButton); }},
      {"Duplicate", [](frmPatternManager& w) { QTest::mouseClick(w.pbDuplicate, Qt::LeftButton); }},
      {"New Pattern", [](frmPatternManager& w) { QTest::mouseClick(w.PushButton1, Qt::LeftButton); }},
  };
  for (const Name& name : names) {
    for (const Store& store : stores) {
      SCOPED_TRACE(std::string(name.typed) + " / " + store.how);
      dialogs.messages.clear();
      // Each of the 25 pairs of name and action gets a freshly loaded library and a new window, so
      // one refusal cannot affect the next.
      clsPatternDefinitions library(name.type == 0 ? clsPatternDefinitions::material : clsPatternDefinitions::sampler);
      library.Load();
      const std::size_t entries = library.Pattern.size();
      frmPatternManager w;
      w.Setup(library, hatches, name.type);
      w.show();
      const int zed = rowOf(w, "Zed");
      const int rows = w.lbSource->RowCount();
      clickSource(w, zed, 0);
      w.taName->setText(QString::fromUtf8(name.typed));
      w.taDescription->setPlainText(QStringLiteral("Typed"));
      store.act(w);
      ASSERT_EQ(dialogs.messages.size(), 1u);
      EXPECT_EQ(dialogs.messages[0], name.message);
      EXPECT_TRUE(w.isVisible());
      // The selection must be on Zed even when the action was a click on row 0, so that form and
      // list show the same entry.
      EXPECT_EQ(w.lbSource->ListIndex(), zed);
      EXPECT_EQ(w.lbSource->RowCount(), rows);
      EXPECT_EQ(w.lbSource->Cell(zed, 0), "Zed");
      EXPECT_EQ(t(w.taName->text()), name.typed);
      EXPECT_EQ(t(w.taDescription->toPlainText()), "Typed");
      // The material Zed has its one layer and the sampler none. The same number after "New
      // Pattern" means no hatch row was added on refusal.
      EXPECT_EQ(w.lbHatch->RowCount(), name.type == 0 ? 1 : 0);
      EXPECT_EQ(library.Pattern.size(), entries);
      EXPECT_EQ(patternform::findPattern(library, "Zed")->Description, "Mine");
      // One picture is enough, so only the pair of "bentonite" and OK is grabbed. For the empty
      // name, typed[0] is the terminating zero, which is valid to read.
      if (store.how == std::string("OK") && name.type == 0 && name.typed[0] == 'b')
        qv::test::saveEditorGrab(&w, QStringLiteral("material-manager-name-refused"));
      // Cancel saves the library as well, so the file checks after the loops would find a refused
      // edit that had slipped into it.
      QTest::mouseClick(w.pbCancel, Qt::LeftButton);
      EXPECT_FALSE(w.isVisible());
    }
  }
  EXPECT_EQ(entriesInFile(qv::appState().fMaterials, "material"), 2);
  EXPECT_EQ(readFile(qv::appState().fMaterials).find("Typed"), std::string::npos);
  EXPECT_EQ(readFile(qv::appState().fSamplers).find("Typed"), std::string::npos);
}

TEST_F(PatternManager, NewIsRefusedWhileAnEntryIsNamedNew) {
  materials.Load();
  frmPatternManager w;
  w.Setup(materials, hatches, 0);
  w.show();
  QTest::mouseClick(w.pbNew, Qt::LeftButton);
  // The first "New" has not been renamed, so a second one would need the same name and is refused.
  QTest::mouseClick(w.pbNew, Qt::LeftButton);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], "There is already a material named \"New\". Please enter a unique material name.");
  int named = 0;
  // Each comparison adds 1 when true, so `named` is the number of rows called "New".
  for (int r = 0; r < w.lbSource->RowCount(); ++r) named += w.lbSource->Cell(r, 0) == "New";
  EXPECT_EQ(named, 1);
  // Once renamed, the next New makes a row of its own again.
  w.taName->setText(QStringLiteral("Muskeg"));
  // This click first stores the form as "Muskeg", which frees the name "New" for the fresh entry.
  QTest::mouseClick(w.pbNew, Qt::LeftButton);
  EXPECT_EQ(dialogs.messages.size(), 1u);
  EXPECT_GE(rowOf(w, "Muskeg"), 0);
  EXPECT_EQ(t(w.taName->text()), "New");
  w.taName->setText(QStringLiteral("Marl"));
  QTest::mouseClick(w.pbOK, Qt::LeftButton);
  clsPatternDefinitions again(clsPatternDefinitions::material);
  again.Load();
  EXPECT_TRUE(patternform::findPattern(again, "Muskeg"));
  EXPECT_TRUE(patternform::findPattern(again, "Marl"));
  EXPECT_FALSE(patternform::findPattern(again, "New"));
  EXPECT_EQ(entriesInFile(qv::appState().fMaterials, "material"), 2);
}

TEST_F(PatternManager, TabInTheDescriptionMovesToTheNextFieldAndTypesNothing) {
  writeFile(qv::appState().fMaterials, "<materials>\n" + userMaterial("Zed", "Mine") + "</materials>\n");
  materials.Load();
  frmPatternManager w;
  w.Setup(materials, hatches, 0);
  w.show();
  w.activateWindow();
  // focusWidget() is null while no window of the program is active, so the focus check below needs
  // this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  clickSource(w, rowOf(w, "Zed"), 0);
  w.taDescription->setFocus();
  // With the old text selected, the typing replaces "Mine" instead of adding to it.
  w.taDescription->selectAll();
  QTest::keyClicks(w.taDescription, "Bentonite seal");
  // A QPlainTextEdit inserts a tab character by default, so the field has to be set to pass the
  // key on as a change of focus.
  QTest::keyClick(w.taDescription, Qt::Key_Tab);
  EXPECT_EQ(t(w.taDescription->toPlainText()), "Bentonite seal");
  EXPECT_EQ(QApplication::focusWidget(), w.cbOnKey);
  qv::test::saveEditorGrab(&w, QStringLiteral("material-manager-after-tab"));
  QTest::mouseClick(w.pbOK, Qt::LeftButton);
  clsPatternDefinitions again(clsPatternDefinitions::material);
  again.Load();
  ASSERT_TRUE(patternform::findPattern(again, "Zed"));
  EXPECT_EQ(patternform::findPattern(again, "Zed")->Description, "Bentonite seal");
  // The whole file is searched, so its indentation must be free of tabs too.
  EXPECT_EQ(readFile(qv::appState().fMaterials).find('\t'), std::string::npos);
}

// Cancel drops the form's edits, keeps what choosing another row stored, and saves the library;
// the user's guide says just that.
TEST_F(PatternManager, CancelKeepsWhatEarlierChoicesStoredAndTheGuideSaysSo) {
  writeFile(qv::appState().fMaterials,
            "<materials>\n" + userMaterial("Yak", "Mine") + userMaterial("Zed", "Mine") + "</materials>\n");
  materials.Load();
  frmPatternManager w;
  w.Setup(materials, hatches, 0);
  w.show();
  clickSource(w, rowOf(w, "Yak"), 0);
  w.taDescription->setPlainText(QStringLiteral("Kept"));
  // This click stores "Kept" in Yak. The text typed next for Zed is still only in the form when
  // Cancel is pressed, so Zed keeps "Mine".
  clickSource(w, rowOf(w, "Zed"), 0);
  w.taDescription->setPlainText(QStringLiteral("Dropped"));
  QTest::mouseClick(w.pbCancel, Qt::LeftButton);
  clsPatternDefinitions again(clsPatternDefinitions::material);
  again.Load();
  EXPECT_EQ(patternform::findPattern(again, "Yak")->Description, "Kept");
  EXPECT_EQ(patternform::findPattern(again, "Zed")->Description, "Mine");

  QTextDocument guide;
  guide.setHtml(QString::fromStdString(readFile(fs::path(QV_SOURCE_DIR) / "resources" / "helpdocs" / "libraries.html")));
  // simplified() turns line breaks and runs of spaces into single spaces, so the sentence is found
  // however the HTML source is wrapped.
  const std::string text = t(guide.toPlainText().simplified());
  EXPECT_EQ(text.find("leaves it as it was"), std::string::npos);
  EXPECT_NE(text.find("Cancel drops the changes in the form, but not what was kept before: an entry you changed and then "
                      "left by choosing another one keeps its changes, as does what Duplicate, Delete and Reset did, "
                      "and the library is saved with them."),
            std::string::npos)
      << text;
}

TEST_F(PatternManager, BothManagersAreGrabbed) {
  materials.Load();
  clsPatternDefinitions samplers(clsPatternDefinitions::sampler);
  samplers.Load();
  for (int type : {0, 1}) {
    frmPatternManager w;
    w.Setup(type == 0 ? materials : samplers, hatches, type);
    w.show();
    qv::test::saveEditorGrab(&w, type == 0 ? QStringLiteral("material-manager") : QStringLiteral("sampler-manager"));
    w.pbCancel_Action();
  }
}

TEST(PatternFormColours, ReadAndWrittenInTheLibraryForms) {
  struct Case {
    const char* text;
    // An empty optional stands for text that is not a number, which keeps it apart from black,
    // whose value is 0.
    std::optional<std::uint32_t> rgb;
  };
  // Digits after "&h" are hexadecimal and others decimal, so "&hff" and "255" both give 0xFF. Only
  // the low 24 bits are kept: 0x1FF0000 becomes 0xFF0000. A colour word such as "black" is not
  // converted.
  for (const Case& c : {Case{"&hFFFFFF", 0xFFFFFF}, Case{"&h00FF8000", 0xFF8000}, Case{"&hff", 0xFF},
                        Case{"255", 0xFF}, Case{"black", std::nullopt}, Case{"", std::nullopt},
                        Case{"&h1FF0000", 0xFF0000}})
    EXPECT_EQ(patternform::readColor(c.text), c.rgb) << c.text;
  EXPECT_EQ(patternform::colorText(0xFFFFFF), "&h00FFFFFF");
  // The leading zero of each part must be kept: 0x0A0B0C is padded to eight digits, not shortened
  // to "A0B0C".
  EXPECT_EQ(patternform::colorText(0x0A0B0C), "&h000A0B0C");
}

}  // namespace
