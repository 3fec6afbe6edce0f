// The "Print Fence Logs" window driven by clicks and keys on a project of three borings and a
// template with a fence element, in both modes, with the settings it loads and stores.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QtTest/QTest>

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "EditorWindowsSupport.h"
#include "FieldTyping.h"
#include "fence/FenceFixture.h"
#include "model/clsFileData.h"
#include "support/TestSupport.h"
#include "template/FenceSheet.h"
#include "template/clsTemplateData.h"
#include "ui/controls/PaperSizePopup.h"
#include "ui/controls/ZtLabel.h"
#include "ui/controls/ZtListBox.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/controls/ZtTextField.h"
#include "ui/editors/frmFence.h"

namespace fs = std::filesystem;
using qv::test::readFile;
using qv::test::writeFile;

namespace {

// Checks how fence settings travel between the template's FenceOptionsDefault, the project's
// FenceOptions and the controls of the window. Setup must run first: it fills the controls, and
// its last argument picks print mode (true) or template mode (false). The tests then edit, close
// with a button or key, and read the stored fields back as strings. In print mode both Print and
// Cancel store into the project; in template mode Save stores into the template and Cancel leaves
// both as they were. The fixture builds a new project and template file for each test, so edits do
// not carry over.
std::string t(const QString& text) { return text.toStdString(); }

// Binds the shared helper to this window's tabs, because the field's tab has to be in front before
// the field can take the focus and the keys.
void typeInto(frmFence& w, QLineEdit* field, const char* text) { qv::test::typeInto(w.TabPanel1, field, text); }

using qv::test::typeIntoCell;

// Gives the template and the project different values for the same settings, so a check on a
// control shows which of the two it was loaded from.
class FenceDialog : public qv::test::FenceFixture {
 protected:
  void SetUp() override {
    FenceFixture::SetUp();
    tplFile = dir_ / "fence.tpl";
    // The tests save the template, so they work on a copy in the test's own folder and the master
    // in the resources stays as it is.
    writeFile(tplFile, readFile(fs::path(QV_RESOURCES_DIR) / "mastertemplate.tpl"));
    // The template's own fence defaults, distinct from the project's.
    {
      // A separate object writes the defaults and goes out of scope; tmpl then opens the saved
      // file, so its values have been through the file format.
      clsTemplateData setup;
      setup.OpenTemplate(tplFile, false);
      clsFenceOptions& d = setup.FencePage->FenceOptionsDefault;
      d.Title = "Template Title";
      d.TitleHeight = "0.4 in";
      // The lower-case "uscs" is deliberate: the popup has to find its row "USCS" whatever the
      // case. The single space is the text of the popup's blank row.
      d.PrintLeft = {"uscs", "Sample ID", " "};
      d.PrintLeftTitle = {"Soil", "", ""};
      d.PrintRight = {"Water", "Blows (Graph)", "Custom Col 3"};
      d.PrintRightTitle = {"GW", "N", "MC"};
      // Upper case again on purpose: the field has to show "top" and the check box beside it has
      // to be ticked.
      d.LogTitleOffset = "TOP";
      d.FenceX1 = "0.5 in";
      d.FenceX2 = "10.5 in";
      d.FenceY1 = "1 in";
      d.FenceY2 = "8 in";
      setup.SaveTemplate();
    }
    tmpl.OpenTemplate(tplFile, false);

    project = std::make_shared<clsFileData>();
    project->Logs.clear();
    project->Logs.push_back(qv::test::makeBoring("B-1", "10", "10", "102.3", {{"0", "25", "SP"}}));
    project->Logs.push_back(qv::test::makeBoring("B-2", "50", "50", "98", {{"0", "30", "CL"}}));
    project->Logs.push_back(qv::test::makeBoring("B-3", "90", "90", "100", {{"0", "20", "SP"}}));
    // One log off the fence gives the table an unticked box to compare with the ticked ones.
    project->Logs[2]->OnFence = "false";
    clsFenceOptions& o = project->FenceOptions;
    // With "true" Setup keeps the project's own values; with "no" or "false", as later tests set
    // it, Setup first copies the template's values over them.
    o.CopiedTemplateValues = "true";
    o.Title = "Project Title";
    // Differs from the template's 0.4 in because print mode has to show the template's height and
    // not this one.
    o.TitleHeight = "0.9 in";
    o.NS = {"0", "100"};
    o.EW = {"0", "100"};
    o.HorizontalMin = "0";
    o.HorizontalScale = "480";
    o.VerticalMax = "110";
    o.VerticalScale = "240";
    o.FenceX1 = "0.5 in";
    o.FenceX2 = "10.5 in";
    o.FenceY1 = "1 in";
    o.FenceY2 = "8 in";
    // The two empty names match no popup row, so print mode has to fall back to the template's
    // choice for those columns.
    o.PrintLeft = {"Well", "", ""};
    o.PrintLeftTitle = {"Well", "", ""};
  }

  fs::path tplFile;
  clsTemplateData tmpl;
  // The window writes into this object, so it has to outlive each window; the tests read the
  // results from it after the window has closed.
  std::shared_ptr<clsFileData> project;
};

// Fourteen is one blank row, six named rows and seven custom columns. The row order matters, since
// other tests choose rows by index: 1 is "USCS" and 2 is "Sample ID".
TEST_F(FenceDialog, DataColumnPopupsListTheSameFourteenRows) {
  frmFence w;
  std::vector<std::string> expected{" ", "USCS", "Sample ID", "Blows (Value)", "Blows (Graph)", "Water", "Well"};
  for (int n = 1; n <= 7; ++n) expected.push_back("Custom Col " + std::to_string(n));
  for (std::size_t i = 0; i < 3; ++i) {
    for (QComboBox* box : {w.pmLeft[i], w.pmRight[i]}) {
      std::vector<std::string> rows;
      for (int r = 0; r < box->count(); ++r) rows.push_back(t(box->itemText(r)));
      EXPECT_EQ(rows, expected);
    }
  }
  EXPECT_EQ(t(w.windowTitle()), "Print Fence Logs");
  EXPECT_EQ(w.size(), QSize(732, 530));
}

TEST_F(FenceDialog, TemplateModeShowsTheTemplatesDefaultsAndDisablesProjectFields) {
  frmFence w;
  w.Setup(*project, tmpl, false);
  EXPECT_EQ(w.TabPanel1->currentIndex(), 1);
  EXPECT_EQ(t(w.pbOK->text()), "Save");
  // The project has three borings, but template mode lists none of them.
  EXPECT_EQ(w.lbLogs->RowCount(), 0);
  EXPECT_FALSE(w.lbLogs->isEnabled());
  EXPECT_FALSE(w.gbEndpoint[0]->isEnabled());
  EXPECT_FALSE(w.gbEndpoint[1]->isEnabled());
  // Joins north and east of the first endpoint, then of the second: "0" and "0", a bar, "100" and
  // "100" give "00|100100".
  EXPECT_EQ(t(w.taNS[0]->text()) + t(w.taEW[0]->text()) + "|" + t(w.taNS[1]->text()) + t(w.taEW[1]->text()), "00|100100");
  EXPECT_EQ(t(w.pmFenceUnits->currentText()), "ft/in");
  for (QWidget* off : std::initializer_list<QWidget*>{w.taTopElev, w.taYStart, w.taYStep, w.taVerticalScale, w.taXMin,
                                                      w.taXStart, w.taXStep, w.taHorizontalScale, w.taAxisLabelFontSize,
                                                      w.taAxisDataFontSize, w.taBottomElev, w.taXMax, w.stXMax})
    EXPECT_FALSE(off->isEnabled()) << t(off->objectName());
  for (QWidget* on : std::initializer_list<QWidget*>{w.checkIgnoreCoordinates, w.checkIgnoreElevation, w.pmFenceUnits,
                                                     w.checkPrintColor, w.checkPrintBackColor, w.pbAutoHoriz, w.pbAutoVert,
                                                     w.cbHorizontalGrid, w.cbLogsInFront, w.pmLeft[2], w.taRight[1],
                                                     w.FenceULX, w.cbSitePlan, w.taCompany, w.pmDesignSize,
                                                     w.pbCopyTitleBlock})
    EXPECT_TRUE(on->isEnabled());
  // The template's defaults: popups by row text in any case, the stored titles over the headings.
  EXPECT_EQ(t(w.pmLeft[0]->currentText()), "USCS");
  EXPECT_EQ(t(w.taLeft[0]->text()), "Soil");
  EXPECT_EQ(t(w.pmLeft[1]->currentText()), "Sample ID");
  EXPECT_EQ(t(w.taLeft[1]->text()), "");
  EXPECT_EQ(t(w.pmRight[2]->currentText()), "Custom Col 3");
  EXPECT_EQ(t(w.taRight[2]->text()), "MC");
  EXPECT_EQ(t(w.tfLogTitleOffset->text()), "top");
  EXPECT_TRUE(w.chkLogTitleTopOfFence->isChecked());
  EXPECT_EQ(t(w.taTitle->toPlainText()), "Template Title");
  EXPECT_EQ(t(w.taTitleHeight->text()), "0.4 in");
  EXPECT_EQ(t(w.pmDesignSize->currentText()), "LetterR");
  EXPECT_TRUE(w.cbLogsInFront->isChecked());
  EXPECT_FALSE(w.stAxisWarning->isVisible());
}

TEST_F(FenceDialog, PrintModeShowsTheProjectOverTheTemplateAndRowHeightsFromTheTemplate) {
  frmFence w;
  w.Setup(*project, tmpl, true);
  EXPECT_EQ(w.TabPanel1->currentIndex(), 0);
  EXPECT_EQ(t(w.pbOK->text()), "Print");
  ASSERT_EQ(w.lbLogs->RowCount(), 3);
  EXPECT_EQ(w.lbLogs->Cell(1, 0), "B-2");
  EXPECT_EQ(w.lbLogs->Cell(1, 1), "50");
  // Column 4 holds OnFence, so B-1 is ticked and B-3, set to "false" in the fixture, is not.
  // Columns 1 and 2 are the north and east coordinates and column 3 is OnPlan.
  EXPECT_TRUE(w.lbLogs->CellCheck(0, 4));
  EXPECT_FALSE(w.lbLogs->CellCheck(2, 4));
  EXPECT_EQ(t(w.taTitle->toPlainText()), "Project Title");
  EXPECT_EQ(t(w.taTitleHeight->text()), "0.4 in");
  EXPECT_EQ(t(w.pmLeft[0]->currentText()), "Well");
  // A project column that names no row keeps the template's row, with the project's title.
  EXPECT_EQ(t(w.pmLeft[1]->currentText()), "Sample ID");
  EXPECT_EQ(t(w.taLeft[1]->text()), "");
  EXPECT_EQ(t(w.taTopElev->text()), "110");
  // Every control enabled but the two calculated ends.
  for (QWidget* c : w.findChildren<QWidget*>()) {
    // The tab bar's own scroll arrows are no control of the window.
    if (c == w.taBottomElev || c == w.taXMax || c->inherits("QToolButton")) continue;
    // isEnabledTo also looks at the parents below the window, so a control inside a disabled group
    // box is reported too.
    if (!c->isEnabledTo(&w)) ADD_FAILURE() << t(c->metaObject()->className()) << " disabled";
  }
  EXPECT_FALSE(w.taBottomElev->isEnabled());
  EXPECT_FALSE(w.taXMax->isEnabled());
}

TEST_F(FenceDialog, AProjectThatHasNotTakenTheTemplatesValuesTakesThemOnceEvenWhenCancelled) {
  project->FenceOptions.CopiedTemplateValues = "no";
  frmFence w;
  w.Setup(*project, tmpl, true);
  // Setup itself sets the flag and copies the values, before any button is pressed.
  EXPECT_EQ(project->FenceOptions.CopiedTemplateValues, "true");
  EXPECT_EQ(t(w.taTitle->toPlainText()), "Template Title");
  EXPECT_EQ(t(w.pmLeft[0]->currentText()), "USCS");
  w.show();
  QTest::mouseClick(w.pbCancel, Qt::LeftButton);
  EXPECT_FALSE(w.shouldIPrint);
  // Cancel in print mode still stores into the project.
  EXPECT_EQ(project->FenceOptions.Title, "Template Title");
  // The template holds "uscs"; the upper-case text comes from the popup row, which shows that
  // Cancel stored what the controls held.
  EXPECT_EQ(project->FenceOptions.PrintLeft[0], "USCS");
  EXPECT_EQ(project->FenceOptions.CopiedTemplateValues, "true");
}

// The window tells what the user edited from what its own loading took (the template's values,
// the first time): only an edit is a change of the user's, whichever button closes the window.
TEST_F(FenceDialog, TellsAnEditFromWhatTheLoadingTook) {
  struct Case {
    const char* what;
    bool typeATitle;
    bool print;
  };
  // Crosses editing with the closing button, to show that settingsEdited follows the typing alone
  // and shouldIPrint the button alone.
  for (const Case& c : {Case{"Cancel, nothing edited", false, false}, Case{"Print, nothing edited", false, true},
                        Case{"Cancel after typing a title", true, false},
                        Case{"Print after typing a title", true, true}}) {
    SCOPED_TRACE(c.what);
    // The rounds share one project and each leaves the flag at "true", so it is reset here to make
    // Setup copy the template's values again.
    project->FenceOptions.CopiedTemplateValues = "false";
    frmFence w;
    w.Setup(*project, tmpl, true);
    w.show();
    if (c.typeATitle) {
      // A plain text edit takes its mouse events in its viewport, so the click goes there.
      QTest::mouseClick(w.taTitle->viewport(), Qt::LeftButton);
      QTest::keyClicks(w.taTitle->viewport(), "x");
    }
    QTest::mouseClick(c.print ? w.pbOK : w.pbCancel, Qt::LeftButton);
    EXPECT_EQ(w.shouldIPrint, c.print);
    EXPECT_EQ(w.settingsEdited(), c.typeATitle);
    EXPECT_EQ(project->FenceOptions.CopiedTemplateValues, "true");
  }
}

TEST_F(FenceDialog, PrintStoresTheTableAndEverySettingInTheirForms) {
  frmFence w;
  w.Setup(*project, tmpl, true);
  w.show();
  // Row edits: a coordinate typed into the table, a log taken off the plan.
  w.lbLogs->setCell(0, 1, "12.5 ft");
  w.lbLogs->setCellCheck(1, 3, false);
  w.pmFenceUnits->setCurrentIndex(1);
  QTest::mouseClick(w.cbHorizontalGrid, Qt::LeftButton);
  QTest::mouseClick(w.cbLogsInFront, Qt::LeftButton);
  // Choosing a row writes its name into the title field. Going back to the blank row has to leave
  // a single space, not an empty string, in both the stored column and its title.
  w.pmLeft[2]->setCurrentIndex(1);
  EXPECT_EQ(t(w.taLeft[2]->text()), "USCS");
  w.pmLeft[2]->setCurrentIndex(0);
  w.taCompany->setPlainText(QStringLiteral("Line one\nLine two"));
  // A coordinate that is no number is stored as typed, and the cleared step below is stored as an
  // empty string.
  w.taNS[0]->setText(QStringLiteral("abc"));
  w.taXStep->clear();
  // Numbers typed with a decimal comma, as on a German desktop, are stored with a point.
  typeIntoCell(w.lbLogs, 1, 2, "55,5");
  typeInto(w, w.taEW[1], "100,5");
  typeInto(w, w.taHorizontalScale, "240,5");
  typeInto(w, w.taAxisDataFontSize, "4,5");
  typeInto(w, w.tfLogWidth, "0,25 in");
  typeInto(w, w.FenceLRX, "10,25 in");
  // Only the comma changes: ",3 in" becomes ".3 in", with no zero put in front and the unit kept.
  typeInto(w, w.taProjectHeight, ",3 in");
  // A text with both a comma and a point is left alone: "1,000.5" is stored as typed.
  typeInto(w, w.taTitleRotation, "1,000.5");
  QTest::mouseClick(w.pbOK, Qt::LeftButton);
  EXPECT_TRUE(w.shouldIPrint);
  EXPECT_FALSE(w.isVisible());
  const clsFenceOptions& o = project->FenceOptions;
  EXPECT_EQ(project->Logs[0]->CoordN, "12.5 ft");
  EXPECT_EQ(project->Logs[1]->OnPlan, "false");
  EXPECT_EQ(project->Logs[2]->OnFence, "false");
  EXPECT_EQ(project->Logs[0]->OnFence, "true");
  EXPECT_EQ(o.FenceUnits, "metric");
  // Check boxes of the settings are stored as "True" and "False", while the table's flags are
  // stored in lower case.
  EXPECT_EQ(o.HorizontalGrid, "True");
  EXPECT_EQ(o.VerticalGrid, "False");
  EXPECT_EQ(o.FenceLogBackColor, "");
  EXPECT_EQ(o.PrintLeft[2], " ");
  EXPECT_EQ(o.PrintLeftTitle[2], " ");
  EXPECT_EQ(o.Company, "Line one\nLine two");
  EXPECT_EQ(o.NS[0], "abc");
  EXPECT_EQ(o.HorizontalStep, "");
  // The project had 0.9 in; closing the window stores the template's height that the field was
  // showing.
  EXPECT_EQ(o.TitleHeight, "0.4 in");
  EXPECT_EQ(o.LogTitleOffset, "0.2 in");
  EXPECT_EQ(project->Logs[1]->CoordE, "55.5");
  EXPECT_EQ(o.EW[1], "100.5");
  EXPECT_EQ(o.HorizontalScale, "240.5");
  EXPECT_EQ(o.AxisDataFontSize, "4.5");
  EXPECT_EQ(o.LogWidth, "0.25 in");
  EXPECT_EQ(o.FenceX2, "10.25 in");
  EXPECT_EQ(o.ProjectHeight, ".3 in");
  EXPECT_EQ(o.TitleRotation, "1,000.5");
}

TEST_F(FenceDialog, TemplateSaveWritesTheDefaultsAndCancelWritesNothing) {
  const std::string before = readFile(tplFile);
  {
    frmFence w;
    w.Setup(*project, tmpl, false);
    w.show();
    w.taTitle->setPlainText(QStringLiteral("Edited"));
    // Escape acts as Cancel. Unlike in print mode, the edited title reaches neither the template
    // in memory nor the project.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.shouldIPrint);
    EXPECT_EQ(tmpl.FencePage->FenceOptionsDefault.Title, "Template Title");
    EXPECT_EQ(project->FenceOptions.Title, "Project Title");
  }
  EXPECT_EQ(readFile(tplFile), before);

  frmFence w;
  w.Setup(*project, tmpl, false);
  w.show();
  w.taTitle->setPlainText(QStringLiteral("Saved title"));
  QTest::mouseClick(w.chkDatatitleTopofFence, Qt::LeftButton);
  w.pmRight[0]->setCurrentIndex(2);
  QTest::mouseClick(w.cbHorizontalScale, Qt::LeftButton);
  typeInto(w, w.taSubtitleHeight, "0,3 in");
  typeInto(w, w.tfDataWidth, "0,25 in");
  typeInto(w, w.PlanLRY, "4,5 in");
  typeInto(w, w.taDataFontSize, "3,5");
  // Return presses neither button.
  QTest::keyClick(&w, Qt::Key_Return);
  EXPECT_TRUE(w.isVisible());
  QTest::mouseClick(w.pbOK, Qt::LeftButton);
  // In template mode a true shouldIPrint means that Save was pressed.
  EXPECT_TRUE(w.shouldIPrint);
  tmpl.SaveTemplate();
  const std::string saved = readFile(tplFile);
  // A second object reads the file, so the checks below see what was written and not what tmpl
  // still holds in memory.
  clsTemplateData again;
  again.OpenTemplate(tplFile, false);
  const clsFenceOptions& d = again.FencePage->FenceOptionsDefault;
  EXPECT_EQ(d.Title, "Saved title");
  EXPECT_EQ(d.DataTitleOffset, "top");
  EXPECT_EQ(d.PrintRight[0], "Sample ID");
  // The title filled in for a chosen row is cut to five characters: "Sample ID" gives "Sampl",
  // while "USCS" fits whole.
  EXPECT_EQ(d.PrintRightTitle[0], "Sampl");
  EXPECT_EQ(d.PrintScaleHorizontal, "True");
  EXPECT_EQ(d.PaperSizeDesign, "LetterR");
  EXPECT_EQ(d.SubtitleHeight + "|" + d.DataWidth + "|" + d.PlanY2 + "|" + d.DataFontSize, "0.3 in|0.25 in|4.5 in|3.5");
  // Unedited, a second save gives the same bytes, and Python's parser reads the file.
  {
    frmFence w2;
    w2.Setup(*project, again, false);
    // Runs the button's action directly on a window that was loaded but not touched, so a
    // difference in the bytes could come only from loading and storing.
    w2.pbOK_Action();
    again.SaveTemplate();
  }
  EXPECT_EQ(readFile(tplFile), saved);
  // The parser's error text is sent to standard output so that a failure message can show it.
  auto r = qv::test::runCommand("python3 -c 'import sys,xml.dom.minidom as m; m.parse(sys.argv[1])' " +
                                qv::test::shellQuote(tplFile.string()) + " 2>&1");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

}  // namespace

namespace {

TEST_F(FenceDialog, EveryTabOfBothModesIsGrabbed) {
  for (bool printMode : {true, false}) {
    frmFence w;
    w.Setup(*project, tmpl, printMode);
    w.show();
    for (int i = 0; i < w.TabPanel1->count(); ++i) {
      w.TabPanel1->setCurrentIndex(i);
      // The names carry the mode and the tab index, as in "fence-print-0", so the grabs of the two
      // modes do not overwrite each other.
      qv::test::saveEditorGrab(&w, QStringLiteral("fence-%1-%2").arg(printMode ? "print" : "template").arg(i));
    }
    w.pbCancel_Action();
  }
}

}  // namespace
