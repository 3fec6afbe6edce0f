// The "Hatch Definition Editor" driven by clicks: the hatch list with the user's hatches in bold
// italic, the form and shape lists, both Update buttons, Duplicate Hatch, Restore Default,
// Cancel, the line weights, and the user's hatch file they write.
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QtTest/QTest>

#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "EditorWindowsSupport.h"
#include "FieldTyping.h"
#include "app/QtDialogs.h"
#include "app/frmInputBox.h"
#include "base/AppState.h"
#include "fence/FenceFixture.h"
#include "patterns/clsHatch.h"
#include "patterns/clsHatchDefinitions.h"
#include "support/TestSupport.h"
#include "ui/controls/ZtListBox.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/editors/PatternForm.h"
#include "ui/editors/frmHatchEditor.h"

namespace fs = std::filesystem;
using qv::test::readFile;
using qv::test::runCommand;
using qv::test::shellQuote;
using qv::test::writeFile;

namespace {

std::string t(const QString& text) { return text.toStdString(); }

const char* kUserHatch =
    "<hatchpatterns mine=\"0.3 pt\">\n"
    "  <aaa_peat description=\"Peat\" fill=\"false\" fillcolor=\"solid\" rotate=\"0\" size=\"0.1\" "
    "pointsize=\"0.01 in\" width=\"thin\" location=\"full\">\n"
    "    <line width=\"\">0.5,0.25\n12.125,-2.75\n</line>\n"
    "  </aaa_peat>\n"
    "</hatchpatterns>\n";

std::shared_ptr<clsHatch> hatchNamed(const clsHatchDefinitions& library, const std::string& name) {
  for (const auto& h : library.Pattern)
    if (h->Name == name) return h;
  return nullptr;
}

class HatchEditor : public qv::test::FenceFixture {
 protected:
  void SetUp() override {
    FenceFixture::SetUp();
    writeFile(qv::appState().fHatch, kUserHatch);
  }
  int rowOf(frmHatchEditor& w, const std::string& name) {
    for (int r = 0; r < w.lbName->count(); ++r)
      if (t(w.lbName->item(r)->text()) == name) return r;
    return -1;
  }
  void select(frmHatchEditor& w, const std::string& name) {
    QListWidgetItem* item = w.lbName->item(rowOf(w, name));
    w.lbName->scrollToItem(item);
    QTest::mouseClick(w.lbName->viewport(), Qt::LeftButton, {}, w.lbName->visualItemRect(item).center());
  }
  clsHatchDefinitions fileLibrary() {
    clsHatchDefinitions library;
    library.Load();
    return library;
  }
  // The location attribute of a hatch as the user's file holds it, read with Python's XML parser
  // (the library reads a missing or empty one as "full"); "(none)" when the hatch is not there.
  std::string locationInFile(const std::string& name) {
    const auto r = runCommand(
        "python3 -c 'import sys, xml.etree.ElementTree as E; e = E.parse(sys.argv[1]).getroot().find(sys.argv[2]); "
        "print(\"(none)\" if e is None else repr(e.get(\"location\")))' " +
        shellQuote(qv::appState().fHatch.string()) + " " + shellQuote(name));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    std::string out = r.output;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
  }
};

TEST_F(HatchEditor, OpensOnTheFirstHatchWithTheUsersHatchesInBoldItalic) {
  frmHatchEditor w;
  ASSERT_TRUE(w.Constructor());
  w.show();
  EXPECT_EQ(t(w.windowTitle()), "Hatch Definition Editor");
  ASSERT_GT(w.lbName->count(), 1);
  EXPECT_EQ(w.lbName->currentRow(), 0);
  EXPECT_EQ(t(w.lbName->item(0)->text()), "aaa_peat");
  EXPECT_TRUE(w.lbName->item(0)->font().bold() && w.lbName->item(0)->font().italic());
  EXPECT_FALSE(w.lbName->item(1)->font().bold());
  EXPECT_TRUE(w.pbDelete->isVisible());
  EXPECT_EQ(t(w.txtDescription->text()), "Peat");
  EXPECT_FALSE(w.txtName->isEnabled());
  EXPECT_FALSE(w.pbNew->isEnabled());
  // The shape's points as the point list shows them.
  ASSERT_EQ(w.lbShapes->RowCount(), 1);
  QRect cell = w.lbShapes->visualRect(w.lbShapes->model().index(0, 0));
  QTest::mouseClick(w.lbShapes->viewport(), Qt::LeftButton, {}, cell.center());
  ASSERT_GE(w.lbShapeCoords->RowCount(), 2);
  EXPECT_EQ(w.lbShapeCoords->Cell(0, 0) + " " + w.lbShapeCoords->Cell(0, 1), "0.5 0.25");
  EXPECT_EQ(w.lbShapeCoords->Cell(1, 0) + " " + w.lbShapeCoords->Cell(1, 1), "12.125 -2.75");
  // A built-in hatch hides "Restore Default".
  select(w, "vertical_thin");
  EXPECT_FALSE(w.pbDelete->isVisible());
  // The Width pop-up offers an empty entry and the line weights in name order.
  ASSERT_GE(w.lbShapes->MyMenuContents.size(), 2u);
  auto widths = *w.lbShapes->MyMenuContents[1]->GetList();
  ASSERT_FALSE(widths.empty());
  EXPECT_EQ(widths.front(), "");
  EXPECT_TRUE(std::is_sorted(widths.begin() + 1, widths.end()));
}

TEST_F(HatchEditor, UpdateStoresTheShownHatchAndTheLineWeights) {
  frmHatchEditor w;
  ASSERT_TRUE(w.Constructor());
  w.show();
  select(w, "vertical_thin");
  w.txtSize->setText(QStringLiteral("0.125"));
  w.txtDescription->setText(QStringLiteral("Vertical, wider"));
  QTest::mouseClick(w.cbFilled, Qt::LeftButton);
  w.TabPanel1->setCurrentIndex(1);
  const int weights = w.lbLineWeights->RowCount();
  w.lbLineWeights->AddRow(std::vector<std::string>{"extra", "2 pt"});
  w.lbLineWeights->AddRow(std::vector<std::string>{"unfinished", ""});
  QTest::mouseClick(w.pbUpdate, Qt::LeftButton);
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.pbDelete->isHidden());
  clsHatchDefinitions library = fileLibrary();
  auto h = hatchNamed(library, "vertical_thin");
  ASSERT_TRUE(h);
  EXPECT_EQ(h->Size, "0.125");
  EXPECT_EQ(h->Description, "Vertical, wider");
  EXPECT_EQ(h->Fill, "True");
  EXPECT_EQ(h->Source, "overrides");
  EXPECT_EQ(static_cast<int>(library.LineWeight.size()), weights + 1);
  const std::string file = readFile(qv::appState().fHatch);
  EXPECT_NE(file.find("extra=\"2 pt\""), std::string::npos) << file;
  EXPECT_EQ(file.find("unfinished"), std::string::npos);
  auto r = runCommand("python3 -c 'import sys,xml.dom.minidom as m; m.parse(sys.argv[1])' " +
                      shellQuote(qv::appState().fHatch.string()) + " 2>&1");
  EXPECT_EQ(r.exitCode, 0) << r.output;

  // "Update and Close" stores and closes; "Cancel" closes and stores nothing.
  select(w, "vertical_thin");
  w.txtRotate->setText(QStringLiteral("45"));
  QTest::mouseClick(w.pbClose, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(hatchNamed(fileLibrary(), "vertical_thin")->Rotate, "45");
  const std::string saved = readFile(qv::appState().fHatch);
  frmHatchEditor again;
  ASSERT_TRUE(again.Constructor());
  again.show();
  again.txtRotate->setText(QStringLiteral("90"));
  QTest::keyClick(&again, Qt::Key_Escape);
  EXPECT_FALSE(again.isVisible());
  EXPECT_EQ(readFile(qv::appState().fHatch), saved);
}

// A scale factor, rotation, point size or line thickness typed with a decimal comma (a desktop
// whose decimal mark is one) is kept with a point: the printing reads "0,25" as 0, a pattern of no
// size. A text that would not then read as its number in its own unit is kept as typed.
TEST_F(HatchEditor, NumbersTypedWithADecimalCommaAreStoredWithAPoint) {
  frmHatchEditor w;
  ASSERT_TRUE(w.Constructor());
  w.show();
  select(w, "vertical_thin");
  qv::test::typeInto(w.TabPanel1, w.txtSize, "0,25");
  qv::test::typeInto(w.TabPanel1, w.txtRotate, "22,5");
  qv::test::typeInto(w.TabPanel1, w.txtPointSize, "0,02 in");
  w.TabPanel1->setCurrentIndex(1);
  ASSERT_GE(w.lbLineWeights->RowCount(), 2);
  const std::string first = w.lbLineWeights->Cell(0, 0), second = w.lbLineWeights->Cell(1, 0);
  qv::test::typeIntoCell(w.lbLineWeights, 0, 1, "0,015 in");
  qv::test::typeIntoCell(w.lbLineWeights, 1, 1, "1,5 pt thick");
  QTest::mouseClick(w.pbClose, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  clsHatchDefinitions library = fileLibrary();
  auto h = hatchNamed(library, "vertical_thin");
  ASSERT_TRUE(h);
  EXPECT_EQ(h->Size + "|" + h->Rotate + "|" + h->PointSize, "0.25|22.5|0.02 in");
  std::map<std::string, std::string> thickness;
  for (const clsLineWeight& weight : library.LineWeight) thickness[weight.Name] = weight.Thickness;
  EXPECT_EQ(thickness[first], "0.015 in");
  EXPECT_EQ(thickness[second], "1,5 pt thick");
}

TEST_F(HatchEditor, DuplicateAsksForAUniqueNameAndRestoreDefaultDropsTheUsersVersion) {
  frmHatchEditor w;
  ASSERT_TRUE(w.Constructor());
  w.show();
  select(w, "vertical_thin");
  const std::string before = readFile(qv::appState().fHatch);
  // Cancelled, or the selected name itself: nothing, no message.
  dialogs.answerText(std::nullopt);
  QTest::mouseClick(w.pbDuplicate, Qt::LeftButton);
  dialogs.answerText(std::string("VERTICAL_THIN"));
  QTest::mouseClick(w.pbDuplicate, Qt::LeftButton);
  ASSERT_EQ(dialogs.textPrompts.size(), 2u);
  EXPECT_EQ(dialogs.textPrompts[0], "New hatch name|New Hatch Name?|vertical_thin_new");
  EXPECT_TRUE(dialogs.messages.empty());
  // Another hatch's name, or a name the file cannot hold: a message, nothing saved.
  dialogs.answerText(std::string("aaa_peat"));
  QTest::mouseClick(w.pbDuplicate, Qt::LeftButton);
  dialogs.answerText(std::string("two words"));
  QTest::mouseClick(w.pbDuplicate, Qt::LeftButton);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0], "Please enter a unique hatch name.");
  EXPECT_NE(dialogs.messages[1].find("\"two words\" cannot be used as a hatch name"), std::string::npos);
  EXPECT_EQ(readFile(qv::appState().fHatch), before);
  // A new name: the copy is in the file and the list, and the form shows the first hatch.
  dialogs.answerText(std::string("vertical_copy"));
  QTest::mouseClick(w.pbDuplicate, Qt::LeftButton);
  EXPECT_GE(rowOf(w, "vertical_copy"), 0);
  EXPECT_EQ(w.lbName->currentRow(), 0);
  auto copy = hatchNamed(fileLibrary(), "vertical_copy");
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Description, "Vertical lines, thin");
  // Restore Default on a hatch only the user has removes it; on a changed built-in one it
  // brings the built-in values back.
  select(w, "vertical_copy");
  QTest::mouseClick(w.pbDelete, Qt::LeftButton);
  EXPECT_EQ(rowOf(w, "vertical_copy"), -1);
  EXPECT_FALSE(hatchNamed(fileLibrary(), "vertical_copy"));
  select(w, "vertical_thin");
  w.txtDescription->setText(QStringLiteral("Changed"));
  QTest::mouseClick(w.pbUpdate, Qt::LeftButton);
  EXPECT_EQ(hatchNamed(fileLibrary(), "vertical_thin")->Description, "Changed");
  select(w, "vertical_thin");
  QTest::mouseClick(w.pbDelete, Qt::LeftButton);
  auto restored = hatchNamed(fileLibrary(), "vertical_thin");
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->Description, "Vertical lines, thin");
  EXPECT_EQ(restored->Source, "default");
}

// The scripted dialogs, but for the program's own input box: a test types into it as a user does.
class OwnInputBox : public qv::Dialogs {
 public:
  explicit OwnInputBox(qv::test::ScriptedDialogs& scripted) : scripted_(scripted) { qv::setDialogs(this); }
  ~OwnInputBox() override { qv::setDialogs(&scripted_); }
  void showMessage(const std::string& text, qv::MessageKind kind) override { scripted_.showMessage(text, kind); }
  qv::DialogButton ask(const qv::DialogRequest& request) override { return scripted_.ask(request); }
  std::optional<fs::path> chooseFolder(const qv::FileRequest& r) override { return scripted_.chooseFolder(r); }
  std::optional<fs::path> chooseOpenFile(const qv::FileRequest& r) override { return scripted_.chooseOpenFile(r); }
  std::optional<fs::path> chooseSaveFile(const qv::FileRequest& r) override { return scripted_.chooseSaveFile(r); }
  std::optional<std::string> askText(const std::string& title, const std::string& prompt,
                                     const std::string& defaultAnswer) override {
    return qv::QtDialogs().askText(title, prompt, defaultAnswer);
  }

 private:
  qv::test::ScriptedDialogs& scripted_;
};

// Duplicate Hatch asks in the program's input box: the user adds to the proposed name and presses
// Enter, and the copy is made under the name typed.
TEST_F(HatchEditor, DuplicateTakesTheNameTypedIntoTheInputBoxAndEnter) {
  OwnInputBox boxes(dialogs);
  frmHatchEditor w;
  ASSERT_TRUE(w.Constructor());
  w.show();
  select(w, "vertical_thin");
  bool asked = false, closedByEnter = false;
  qv::test::whenModalOpens([&](QWidget* modal) {
    auto* box = qobject_cast<frmInputBox*>(modal);
    ASSERT_NE(box, nullptr);
    asked = true;
    EXPECT_EQ(t(box->windowTitle()), "New hatch name");
    EXPECT_EQ(t(box->stPrompt->text()), "New Hatch Name?");
    EXPECT_EQ(t(box->taResponse->toPlainText()), "vertical_thin_new");
    QTest::mouseClick(box->taResponse->viewport(), Qt::LeftButton, {}, QPoint(40, 10));
    QTest::keyClick(box->taResponse, Qt::Key_End);
    QTest::keyClicks(box->taResponse, "2");
    qv::test::saveEditorGrab(box, QStringLiteral("hatch-duplicate-name"));
    QTest::keyClick(box->taResponse, Qt::Key_Return);
    closedByEnter = !box->isVisible();
    if (!closedByEnter) QTest::mouseClick(box->pbOK, Qt::LeftButton);
  });
  QTest::mouseClick(w.pbDuplicate, Qt::LeftButton);
  EXPECT_TRUE(asked);
  EXPECT_TRUE(closedByEnter);
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
  EXPECT_GE(rowOf(w, "vertical_thin_new2"), 0);
  auto copy = hatchNamed(fileLibrary(), "vertical_thin_new2");
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Description, "Vertical lines, thin");
}

// A duplicate is its source under a new name, location included, in the file at once: Cancel
// then closes the editor and the copy stays, as the guide says.
TEST_F(HatchEditor, ADuplicateKeepsItsSourcesLocationAndStaysAfterCancel) {
  ASSERT_EQ(locationInFile("aaa_peat"), "'full'");
  frmHatchEditor w;
  ASSERT_TRUE(w.Constructor());
  w.show();
  for (const char* source : {"aaa_peat", "vertical_thin"}) {
    SCOPED_TRACE(source);
    select(w, source);
    dialogs.answerText(std::string(source) + "_copy");
    QTest::mouseClick(w.pbDuplicate, Qt::LeftButton);
    EXPECT_EQ(locationInFile(std::string(source) + "_copy"), "'full'");
  }
  QTest::mouseClick(w.pbCancel, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(locationInFile("aaa_peat_copy"), "'full'");
  EXPECT_EQ(locationInFile("vertical_thin_copy"), "'full'");
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
}

TEST_F(HatchEditor, ALineWeightNameTheFileCannotHoldIsRefusedWithTheEditsKept) {
  frmHatchEditor w;
  ASSERT_TRUE(w.Constructor());
  w.show();
  const std::string before = readFile(qv::appState().fHatch);
  w.lbLineWeights->AddRow(std::vector<std::string>{"1st", "1 pt"});
  QTest::mouseClick(w.pbClose, Qt::LeftButton);
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("\"1st\" cannot be used as a line weight name"), std::string::npos);
  EXPECT_EQ(readFile(qv::appState().fHatch), before);
}

TEST_F(HatchEditor, ABrokenHatchFileKeepsTheEditorClosedAndTheFileUntouched) {
  writeFile(qv::appState().fHatch, "<hatchpatterns><broken></hatchpatterns>");
  const std::string before = readFile(qv::appState().fHatch);
  frmHatchEditor w;
  EXPECT_FALSE(w.Constructor());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("hatch.xml"), std::string::npos) << dialogs.messages[0];
  EXPECT_EQ(readFile(qv::appState().fHatch), before);
}

TEST_F(HatchEditor, ASaveThatFailsKeepsTheWindowOpenAndTheFileAsItWas) {
  frmHatchEditor w;
  ASSERT_TRUE(w.Constructor());
  w.show();
  const std::string before = readFile(qv::appState().fHatch);
  qv::test::ReadOnlyGuard guard(dir_.path());
  if (!guard.effective()) GTEST_SKIP() << "the folder cannot be made read-only here";
  select(w, "vertical_thin");
  w.txtDescription->setText(QStringLiteral("Unsaved"));
  QTest::mouseClick(w.pbClose, Qt::LeftButton);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(t(w.txtDescription->text()), "Unsaved");
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_NE(dialogs.messages[0].find("could not be saved"), std::string::npos) << dialogs.messages[0];
  select(w, "aaa_peat");
  QTest::mouseClick(w.pbDelete, Qt::LeftButton);
  EXPECT_GE(rowOf(w, "aaa_peat"), 0);
  EXPECT_EQ(readFile(qv::appState().fHatch), before);
}

TEST_F(HatchEditor, BothTabsAreGrabbed) {
  frmHatchEditor w;
  ASSERT_TRUE(w.Constructor());
  w.show();
  w.lbShapes->setListIndex(0);
  qv::test::saveEditorGrab(&w, QStringLiteral("hatch-editor-patterns"));
  w.TabPanel1->setCurrentIndex(1);
  qv::test::saveEditorGrab(&w, QStringLiteral("hatch-editor-lineweights"));
  w.pbCancel_Action();
}

TEST(HatchFormPoints, CoordinatesWrittenWithAtMostTenDecimals) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : {Case{0.5, "0.5"}, Case{12.125, "12.125"}, Case{-2.75, "-2.75"}, Case{3, "3"}, Case{0, "0"},
                        Case{1.0 / 3, "0.3333333333"}, Case{-0.00000000001, "0"}})
    EXPECT_EQ(patternform::formatCoordinate(c.value), c.text) << c.value;
}

}  // namespace
