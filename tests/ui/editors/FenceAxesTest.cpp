// The fence window's "Axis Options": the calculated ends, the two Fit buttons, the overwrite
// warning, the ignore switches, the data-column headings, "Top of Fence" and the titles from the
// template; and a project printed after the window stored into it.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QtTest/QTest>

#include <filesystem>

#include <gtest/gtest.h>

#include "EditorWindowsSupport.h"
#include "FieldTyping.h"
#include "fence/FenceFixture.h"
#include "fence/clsFencePage.h"
#include "model/clsFileData.h"
#include "support/TestSupport.h"
#include "template/FenceSheet.h"
#include "template/clsTemplateData.h"
#include "ui/controls/ZtLabel.h"
#include "ui/controls/ZtListBox.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/controls/ZtTextField.h"
#include "base/NumberText.h"
#include "ui/editors/FenceForm.h"
#include "ui/editors/frmFence.h"

namespace fs = std::filesystem;
using fenceform::FenceForm;
using qv::test::readFile;
using qv::test::runCommand;
using qv::test::shellQuote;
using qv::test::writeFile;

namespace {

// Turns Qt text into std::string, so that it compares directly with the form and project values
// and prints readably when a check fails.
std::string t(const QString& text) { return text.toStdString(); }

// q is fence units per inch of paper, passed as a length of q * 7 over 7 inches. The steps include
// their lower bound: 4.99 gives 60 but 5 gives 120, and 14.99 gives 120 but 15 gives 240. Even a
// tiny q of 0.1 gets 60.
TEST(FenceAxes, RoundedScales) {
  struct Case {
    double q;
    double scale;
  };
  for (const Case& c : {Case{4.99, 60}, Case{5, 120}, Case{14.99, 120}, Case{15, 240}, Case{25, 360}, Case{0.1, 60}})
    EXPECT_EQ(fenceform::roundedScale(c.q * 7, 7), c.scale) << c.q;
  // A zero or negative length, or no paper to put it on, gives 0 instead of a scale.
  EXPECT_EQ(fenceform::roundedScale(0, 7), 0);
  EXPECT_EQ(fenceform::roundedScale(40, 0), 0);
  EXPECT_EQ(fenceform::roundedScale(-5, 7), 0);
}

// The bottom is the top less the plot height in inches times scale / 12: 100 - 6 * 240 / 12 = -20.
// Text that is no number, or is empty, counts as 0, and a length without a unit is in inches. An
// empty lower corner thus makes the height -1 inch, and 0 + 1 * 480 / 12 gives 40.
TEST(FenceAxes, CalculatedBottomAndRightEnd) {
  struct Case {
    const char* top;
    const char* scale;
    const char* y1;
    const char* y2;
    const char* bottom;
  };
  for (const Case& c : {Case{"0", "480", "1 in", "8 in", "-280"}, Case{"100", "240", "1.5 in", "7.5 in", "-20"},
                        Case{"50", "", "1 in", "8 in", "50"}, Case{"50", "480", "2 in", "2 in", "50"},
                        Case{"abc", "480", "1 in", "8 in", "-280"}, Case{"0", "480", "1", "8", "-280"},
                        Case{"0", "480", "1 in", "", "40"}, Case{"0", "480", "2.54 cm", "20.32 cm", "-280"}}) {
    FenceForm f;
    f.taTopElev = c.top;
    f.taVerticalScale = c.scale;
    f.FenceULY = c.y1;
    f.FenceLRY = c.y2;
    // Centimetres reach inches through the page-length conversion's own precision.
    EXPECT_NEAR(qv::parseNumber(fenceform::bottomElevation(f)), qv::parseNumber(c.bottom), 1e-4)
        << c.top << " " << c.scale << " " << c.y1 << " " << c.y2;
  }
  // The right end adds where the bottom subtracts: 0 + 10 inches * 120 / 12 = 100. Switching the
  // units to metric below leaves the result alone.
  FenceForm f;
  f.taXMin = "0";
  f.taHorizontalScale = "120";
  f.FenceULX = "0.5 in";
  f.FenceLRX = "10.5 in";
  EXPECT_EQ(fenceform::rightEnd(f), "100");
  f.pmFenceUnits = "m/cm";
  EXPECT_EQ(fenceform::rightEnd(f), "100");
}

TEST(FenceAxes, HorizontalFitReadsTheCornersAsPageLengths) {
  struct Case {
    const char* x1;
    const char* x2;
    const char* scale;
  };
  // 141.42 along the fence over 10 inches: 14.14 units per inch, scale 120 whatever unit the
  // corners are written in (centimetre corners used to give a scale 2.54 times off).
  for (const Case& c : {Case{"0.5 in", "10.5 in", "120"}, Case{"0.5", "10.5", "120"}, Case{"1.27 cm", "26.67 cm", "120"},
                        Case{"1 in", "1 in", "0"}}) {
    // The fence runs 100 north and 100 east, hence the length of 141.42. The last row has no width
    // between its corners, and the fit answers "0" instead of dividing by it.
    FenceForm f;
    f.taNS = {"0", "100"};
    f.taEW = {"0", "100"};
    f.taXMin = "0";
    f.FenceULX = c.x1;
    f.FenceLRX = c.x2;
    EXPECT_EQ(fenceform::horizontalFitScale(f), c.scale) << c.x1;
  }
}

// A log warns when it lies on the fence within the margin of either end: at 1 it is closer than
// 1.5 to the left axis, and at 99 it is past 98.5 on the right. At 3 it is clear, and a log that
// is not on the fence does not warn wherever it lies.
TEST(FenceAxes, OverwriteWarningRows) {
  struct Case {
    const char* ew;
    const char* ns;
    bool onFence;
    bool warns;
  };
  // Fence from (0,0) to E/W 100, Left 0, scale 120, 10 inches wide: margin 1.5, right end 100.
  for (const Case& c : {Case{"3", "10", true, false}, Case{"1", "10", true, true}, Case{"99", "0", true, true},
                        Case{"-10", "0", true, false}, Case{"1", "0", false, false}, Case{"99", "0", false, false}}) {
    FenceForm f;
    f.taNS = {"0", "0"};
    f.taEW = {"0", "100"};
    f.taXMin = "0";
    f.taHorizontalScale = "120";
    f.FenceULX = "0.5 in";
    f.FenceLRX = "10.5 in";
    // The table row takes the north coordinate before the east one, the reverse of the order in
    // Case.
    f.lbLogs.push_back({"L", c.ns, c.ew, true, c.onFence});
    EXPECT_EQ(fenceform::axisWarning(f, 1), c.warns) << c.ew << "," << c.ns;
    // Only as many rows as the project has logs are looked at.
    EXPECT_FALSE(fenceform::axisWarning(f, 0));
  }
  // A north-south fence measures a log by its north/south distance: s = 30.
  FenceForm f;
  // With the fence turned north, the log's east value of 20 plays no part. Left at 28 leaves 2
  // units to the axis, more than the 1.5 margin; Left at 29 leaves 1, and the warning appears.
  f.taNS = {"0", "100"};
  f.taEW = {"0", "0"};
  f.taXMin = "28";
  f.taHorizontalScale = "120";
  f.FenceULX = "0.5 in";
  f.FenceLRX = "10.5 in";
  f.lbLogs.push_back({"L", "30", "20", true, true});
  EXPECT_FALSE(fenceform::axisWarning(f, 1));
  f.taXMin = "29";
  EXPECT_TRUE(fenceform::axisWarning(f, 1));
}

// Loading matches list entries without regard to case and takes over the list's spelling, so
// "uscs" becomes "USCS" and "letterr" becomes "LetterR". Storing then writes fixed forms for
// units, switches and background, whatever spelling was loaded.
TEST(FenceAxes, LoadAndStoreForms) {
  clsFenceOptions o;
  o.PrintLeft = {"uscs", "no such column", ""};
  o.PrintLeftTitle = {"", "Kept", "x"};
  o.LogTitleOffset = "Top";
  o.DataTitleOffset = "top ";
  o.FenceLogBackColor = "&hFFFFFF";
  o.HorizontalGrid = "TRUE";
  o.VerticalGrid = "yes";
  o.PaperSizeDesign = "letterr";
  o.PaperSizeOutput = "Poster";
  o.CompanyHeight = "1 cm";
  FenceForm f;
  // These two values are in the form before loading. The stored "no such column" and "Poster"
  // match no entry, so they must leave "Water" and "A4" standing; the heading beside the unknown
  // column is still loaded.
  f.pmLeft[1] = "Water";
  f.pmOutputSize = "A4";
  fenceform::loadSettings(f, o, true);
  EXPECT_EQ(f.pmLeft[0], "USCS");
  EXPECT_EQ(f.pmLeft[1], "Water");
  EXPECT_EQ(f.taLeft[1], "Kept");
  // "Top" in any case is normalised and ticks its box, but "top " with a trailing blank is
  // ordinary text: it is kept as it is and the box stays clear.
  EXPECT_EQ(f.tfLogTitleOffset, "top");
  EXPECT_TRUE(f.chkLogTitleTopOfFence);
  EXPECT_EQ(f.tfDataTitleOffset, "top ");
  EXPECT_FALSE(f.chkDatatitleTopofFence);
  // The background colour doubles as the switch for logs in front: "&hFFFFFF" loads as ticked and
  // is stored as "white", and an unticked box is stored as an empty text.
  EXPECT_TRUE(f.cbLogsInFront);
  EXPECT_TRUE(f.cbHorizontalGrid);
  EXPECT_FALSE(f.cbVerticalGrid);
  EXPECT_EQ(f.pmDesignSize, "LetterR");
  EXPECT_EQ(f.pmOutputSize, "A4");
  EXPECT_EQ(f.taCompanyHeight, "1 cm");

  clsFenceOptions out;
  f.pmFenceUnits = "ft/in";
  fenceform::storeSettings(f, out);
  EXPECT_EQ(out.FenceUnits, "english");
  EXPECT_EQ(out.FenceLogBackColor, "white");
  EXPECT_EQ(out.HorizontalGrid, "True");
  EXPECT_EQ(out.VerticalGrid, "False");
  EXPECT_EQ(out.PaperSizeDesign, "LetterR");
  f.pmFenceUnits = "m/cm";
  f.cbLogsInFront = false;
  fenceform::storeSettings(f, out);
  EXPECT_EQ(out.FenceUnits, "metric");
  EXPECT_EQ(out.FenceLogBackColor, "");

  // The template keeps no end points, units, ignore switches, background switch or axis texts.
  clsFenceOptions tmpl;
  // These values differ from what the form holds, so a store that touched them would show. The
  // left column, checked last, proves that the rest of the form does reach the template.
  tmpl.NS = {"5", "6"};
  tmpl.HorizontalScale = "999";
  tmpl.FenceUnits = "weird";
  tmpl.IgnoreElevation = true;
  f.checkIgnoreElevation = false;
  fenceform::storeToTemplate(f, tmpl);
  EXPECT_EQ(tmpl.NS[0], "5");
  EXPECT_EQ(tmpl.HorizontalScale, "999");
  EXPECT_EQ(tmpl.FenceUnits, "weird");
  EXPECT_TRUE(tmpl.IgnoreElevation);
  EXPECT_EQ(tmpl.PrintLeft[0], "USCS");
}

// Rows and logs are paired by position. Flags read "1" and "TRUE" as true and "yes" as false, and
// are written back in lower case, unlike the "True" and "False" of the grid switches.
TEST(FenceAxes, LogsTableRoundTrip) {
  clsFileData project;
  // The count of two below relies on starting without logs, so the list is emptied first.
  project.Logs.clear();
  auto log = std::make_shared<LogData>();
  log->CoordN = "1250.5";
  log->CoordE = "";
  log->OnPlan = "1";
  log->OnFence = "TRUE";
  project.Logs.push_back(log);
  auto other = std::make_shared<LogData>();
  other->OnPlan = "yes";
  project.Logs.push_back(other);
  project.FenceOptions.FenceUnits = "metric";
  FenceForm f;
  fenceform::loadFromLogs(f, project);
  ASSERT_EQ(f.lbLogs.size(), 2u);
  EXPECT_TRUE(f.lbLogs[0].OnPlan && f.lbLogs[0].OnFence);
  EXPECT_FALSE(f.lbLogs[1].OnPlan);
  EXPECT_EQ(f.pmFenceUnits, "m/cm");
  // A row beyond the project's logs has no partner; storing must pass over it and still write the
  // first two.
  f.lbLogs.push_back({"extra", "9", "9", false, false});
  fenceform::storeToLogs(f, project.Logs);
  EXPECT_EQ(log->CoordN, "1250.5");
  // An empty coordinate has to stay empty and not turn into "0", which would be a real position.
  EXPECT_EQ(log->CoordE, "");
  EXPECT_EQ(log->OnPlan, "true");
  EXPECT_EQ(log->OnFence, "true");
  EXPECT_EQ(other->OnPlan, "false");
}

// Gives each test its own template file and a project of three borings along a diagonal fence,
// with B-3 off the fence. The plot is 10 by 7 inches, which the expected numbers in the tests
// build on.
class FenceWindow : public qv::test::FenceFixture {
 protected:
  void SetUp() override {
    FenceFixture::SetUp();
    tplFile = dir_ / "fence.tpl";
    // The tests work on a copy in the test folder, because SaveTemplate below writes to the file
    // and must not alter the shipped template.
    writeFile(tplFile, readFile(fs::path(QV_RESOURCES_DIR) / "mastertemplate.tpl"));
    {
      // The titles are set through a separate template object that is saved and gone before tmpl
      // opens the same file, so the tests see values that were read from disk.
      clsTemplateData setup;
      setup.OpenTemplate(tplFile, false);
      clsFenceOptions& d = setup.FencePage->FenceOptionsDefault;
      d.Title = "Template Title";
      d.PrintCompany = "1";
      d.Company = "Template Company";
      d.CompanyHeight = "0.3 in";
      setup.SaveTemplate();
    }
    tmpl.OpenTemplate(tplFile, false);
    project = std::make_shared<clsFileData>();
    project->Logs.clear();
    project->Logs.push_back(qv::test::makeBoring("B-1", "10", "10", "102.3", {{"0", "25", "SP"}}));
    project->Logs.push_back(qv::test::makeBoring("B-2", "50", "50", "98", {{"0", "30", "CL"}}));
    project->Logs.push_back(qv::test::makeBoring("B-3", "90", "90", "100", {{"0", "20", "SP"}}));
    // Being off the fence, B-3 must not take part in the overwrite warning.
    project->Logs[2]->OnFence = "false";
    clsFenceOptions& o = project->FenceOptions;
    o.CopiedTemplateValues = "true";
    o.NS = {"0", "100"};
    o.EW = {"0", "100"};
    o.HorizontalMin = "0";
    o.HorizontalScale = "480";
    o.VerticalMax = "0";
    o.VerticalScale = "480";
    o.FenceX1 = "0.5 in";
    o.FenceX2 = "10.5 in";
    o.FenceY1 = "1 in";
    o.FenceY2 = "8 in";
  }
  fs::path tplFile;
  clsTemplateData tmpl;
  std::shared_ptr<clsFileData> project;
};

// The project starts at scale 480, or 40 units per inch, so the ends are 0 - 7 * 40 = -280 and 0 +
// 10 * 40 = 400. A Fit button rewrites the scale, and the calculated end has to follow without a
// further step.
TEST_F(FenceWindow, FitButtonsWriteRoundScalesAndTheEndsFollow) {
  frmFence w;
  w.Setup(*project, tmpl, true);
  w.show();
  w.TabPanel1->setCurrentIndex(3);
  EXPECT_EQ(t(w.taBottomElev->text()), "-280");
  EXPECT_EQ(t(w.taXMax->text()), "400");
  QTest::mouseClick(w.pbAutoHoriz, Qt::LeftButton);
  EXPECT_EQ(t(w.taHorizontalScale->text()), "120");
  EXPECT_EQ(t(w.taXMax->text()), "100");
  // The highest log on the fence starts at 102.3, and the top goes up to 105. The lowest ends at
  // 98 - 30 = 68, so 37 units over 7 inches are about 5.3 per inch, which gives scale 120 and a
  // bottom of 105 - 70 = 35.
  QTest::mouseClick(w.pbAutoVert, Qt::LeftButton);
  EXPECT_EQ(t(w.taTopElev->text()), "105");
  EXPECT_EQ(t(w.taYStart->text()), "105");
  EXPECT_EQ(t(w.taVerticalScale->text()), "120");
  EXPECT_EQ(t(w.taBottomElev->text()), "35");
  // Corners in centimetres: the same fits.
  w.FenceULX->setText(QStringLiteral("1.27 cm"));
  w.FenceLRX->setText(QStringLiteral("26.67 cm"));
  w.FenceULY->setText(QStringLiteral("2.54 cm"));
  w.FenceLRY->setText(QStringLiteral("20.32 cm"));
  // Setting the scale back to 480 makes sure that the 120 below comes from this click and not from
  // the earlier one.
  w.taHorizontalScale->setText(QStringLiteral("480"));
  QTest::mouseClick(w.pbAutoHoriz, Qt::LeftButton);
  EXPECT_EQ(t(w.taHorizontalScale->text()), "120");
  EXPECT_NEAR(qv::parseNumber(t(w.taXMax->text())), 100, 1e-4);
  w.taVerticalScale->setText(QStringLiteral("480"));
  QTest::mouseClick(w.pbAutoVert, Qt::LeftButton);
  EXPECT_EQ(t(w.taVerticalScale->text()), "120");
  EXPECT_NEAR(qv::parseNumber(t(w.taBottomElev->text())), 35, 1e-4);
  // Typed values recompute the ends: a top of 100 at 1:240 over six inches of plot gives a bottom of -20.
  w.taTopElev->setText(QStringLiteral("100"));
  w.taVerticalScale->setText(QStringLiteral("240"));
  w.FenceULY->setText(QStringLiteral("1.5 in"));
  w.FenceLRY->setText(QStringLiteral("7.5 in"));
  EXPECT_EQ(t(w.taBottomElev->text()), "-20");
  // A corner typed with a decimal comma counts as it will be stored: 8.5 in gives a bottom of -40.
  qv::test::typeInto(w.TabPanel1, w.FenceLRY, "8,5 in");
  EXPECT_EQ(t(w.taBottomElev->text()), "-40");
}

// Without a log on the fence there are no elevations to fit, so the button must leave the fields
// as they are. Top and start are set to different values, 12 and 10, because a fit makes them
// equal and would be noticed.
TEST_F(FenceWindow, VerticalFitWithNoLogOnTheFenceChangesNothing) {
  for (auto& log : project->Logs) log->OnFence = "false";
  frmFence w;
  w.Setup(*project, tmpl, true);
  w.show();
  w.taTopElev->setText(QStringLiteral("12"));
  w.taYStart->setText(QStringLiteral("10"));
  QTest::mouseClick(w.pbAutoVert, Qt::LeftButton);
  EXPECT_EQ(t(w.taTopElev->text()), "12");
  EXPECT_EQ(t(w.taYStart->text()), "10");
  EXPECT_EQ(t(w.taVerticalScale->text()), "480");
}

TEST_F(FenceWindow, TheWarningIsJudgedAfterLoadingAndExplainsItselfOnAClick) {
  // B-1 lies 14.1 along the fence: with Left 10 it would print over the vertical axis.
  project->FenceOptions.HorizontalMin = "10";
  frmFence w;
  w.Setup(*project, tmpl, true);
  w.show();
  EXPECT_TRUE(w.stAxisWarning->isVisible());
  EXPECT_TRUE(w.picWarning->isVisible());
  QTest::mouseClick(w.stAxisWarning, Qt::LeftButton);
  // The message lands in the fixture's scripted dialogs, so no window waits for an answer, and the
  // count shows that one click gives exactly one explanation.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], fenceform::axisWarningExplanation());
  EXPECT_NE(dialogs.messages[0].find("\n\nYou may also print the fence as-is"), std::string::npos);
  // Moving an end point leaves the line as it was; the next change of Left judges again.
  w.taEW[0]->setText(QStringLiteral("-50"));
  EXPECT_TRUE(w.stAxisWarning->isVisible());
  w.taXMin->setText(QStringLiteral("0"));
  EXPECT_FALSE(w.stAxisWarning->isVisible());
}

TEST_F(FenceWindow, IgnoreSwitchesHideTheirFieldsAndShowThemAgainUnchanged) {
  frmFence w;
  w.Setup(*project, tmpl, true);
  w.show();
  w.TabPanel1->setCurrentIndex(0);
  QTest::mouseClick(w.checkIgnoreCoordinates, Qt::LeftButton);
  QTest::mouseClick(w.checkIgnoreElevation, Qt::LeftButton);
  // isHidden() asks whether the widget itself was hidden. isVisible() would not do here, since
  // widgets on a tab page that is not in front are invisible either way.
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.taXMin, w.stXMin, w.taXMax, w.taHorizontalScale,
                                                         w.stHorizontalScaleEx, w.taXStart, w.taXStep, w.rectSitePlan,
                                                         w.taTopElev, w.taYStart, w.taBottomElev, w.stBottomElev})
    EXPECT_TRUE(hidden->isHidden());
  // These stay with both switches on: the vertical scale and step, the Fit buttons, the label font
  // size and the grid switch.
  for (QWidget* shown : std::initializer_list<QWidget*>{w.taYStep, w.taVerticalScale, w.stVerticalScaleEx,
                                                        w.pbAutoHoriz, w.pbAutoVert, w.cbHorizontalScale,
                                                        w.taAxisLabelFontSize, w.cbHorizontalGrid})
    EXPECT_FALSE(shown->isHidden());
  w.TabPanel1->setCurrentIndex(3);
  qv::test::saveEditorGrab(&w, QStringLiteral("fence-axes-both-ignored"));
  // Only the coordinates switch is turned off again; the site plan returns and its corner still
  // holds its earlier text, so hiding did not clear the field.
  QTest::mouseClick(w.checkIgnoreCoordinates, Qt::LeftButton);
  EXPECT_FALSE(w.rectSitePlan->isHidden());
  EXPECT_EQ(t(w.PlanULX->text()), "8.5 in");
}

TEST_F(FenceWindow, DataColumnHeadingsTopOfFenceAndTitlesFromTheTemplate) {
  project->FenceOptions.Title = "Project Title";
  frmFence w;
  w.Setup(*project, tmpl, true);
  w.show();
  // Choosing a column writes the first five characters of its caption as the heading: "Sample ID"
  // gives "Sampl". Only the heading with the same index changes, so the one at 0 stays empty.
  w.pmRight[1]->setCurrentIndex(2);
  EXPECT_EQ(t(w.taRight[1]->text()), "Sampl");
  EXPECT_EQ(t(w.taRight[0]->text()), "");
  w.pmLeft[0]->setCurrentIndex(3);
  w.pmLeft[2]->setCurrentIndex(4);
  EXPECT_EQ(t(w.taLeft[0]->text()) + "|" + t(w.taLeft[2]->text()), "Blows|Blows");
  // A new choice replaces the heading that the previous choice wrote.
  w.pmLeft[2]->setCurrentIndex(8);
  EXPECT_EQ(t(w.taLeft[2]->text()), "Custo");
  // "Top of Fence" writes "top"; clearing it leaves the field; a typed distance is what is stored.
  w.tfLogTitleOffset->setText(QStringLiteral("0.2 in"));
  QTest::mouseClick(w.chkLogTitleTopOfFence, Qt::LeftButton);
  EXPECT_EQ(t(w.tfLogTitleOffset->text()), "top");
  QTest::mouseClick(w.chkLogTitleTopOfFence, Qt::LeftButton);
  EXPECT_EQ(t(w.tfLogTitleOffset->text()), "top");
  QTest::mouseClick(w.chkDatatitleTopofFence, Qt::LeftButton);
  // The box stays ticked although the field no longer says "top". The field decides what is
  // stored, as the "0.5 in" after OK shows.
  w.tfDataTitleOffset->setText(QStringLiteral("0.5 in"));
  EXPECT_TRUE(w.chkDatatitleTopofFence->isChecked());
  // The template's titles come back; the title block's place and rotation stay.
  w.taTitle->setPlainText(QStringLiteral("Typed"));
  w.taTitleHeight->setText(QStringLiteral("2 in"));
  w.taTitleRotation->setText(QStringLiteral("15"));
  w.taTitleBlockX1->setText(QStringLiteral("7 in"));
  w.TabPanel1->setCurrentIndex(4);
  // Title, company, the company's print switch and the title height are taken from the template,
  // replacing what was typed. The "1" stored for the company switch loads as ticked.
  QTest::mouseClick(w.pbCopyTitleBlock, Qt::LeftButton);
  EXPECT_EQ(t(w.taTitle->toPlainText()), "Template Title");
  EXPECT_EQ(t(w.taCompany->toPlainText()), "Template Company");
  EXPECT_TRUE(w.cbCompany->isChecked());
  EXPECT_EQ(t(w.taTitleHeight->text()), "0.5 in");
  EXPECT_EQ(t(w.taTitleRotation->text()), "15");
  EXPECT_EQ(t(w.taTitleBlockX1->text()), "7 in");
  QTest::mouseClick(w.pbOK, Qt::LeftButton);
  const clsFenceOptions& o = project->FenceOptions;
  EXPECT_EQ(o.LogTitleOffset, "top");
  EXPECT_EQ(o.DataTitleOffset, "0.5 in");
  // The column is stored under its full caption, apart from the shortened heading.
  EXPECT_EQ(o.PrintRight[1], "Sample ID");
  EXPECT_EQ(o.PrintRightTitle[1], "Sampl");
  EXPECT_EQ(o.Title, "Template Title");
}

TEST_F(FenceWindow, APrintedProjectKeepsItsCoordinatesAndItsSheetShowsTheChosenTexts) {
  qv::installFenceSheets();
  frmFence w;
  w.Setup(*project, tmpl, true);
  w.show();
  // Row 1, column 2 is the east coordinate of B-2, counted from zero; it changes from 50 to 55.
  w.lbLogs->setCell(1, 2, "55");
  w.pmRight[0]->setCurrentIndex(2);
  // The column is chosen before its heading is typed, because the choice writes a heading of its
  // own and would overwrite the text.
  w.taRight[0]->setText(QStringLiteral("SAMPLES"));
  w.pmLeft[0]->setCurrentIndex(1);
  w.taLeft[0]->setText(QStringLiteral("SOILS"));
  w.taTitle->setPlainText(QStringLiteral("Section A-A Prime"));
  QTest::mouseClick(w.cbTitle, Qt::LeftButton);
  // The first click may have cleared a box that was already ticked; a second one then ticks it
  // again, so the title prints whatever the starting state was.
  if (!w.cbTitle->isChecked()) QTest::mouseClick(w.cbTitle, Qt::LeftButton);
  w.cbTitleBlock->setChecked(true);
  QTest::mouseClick(w.pbAutoVert, Qt::LeftButton);
  QTest::mouseClick(w.pbOK, Qt::LeftButton);
  // The rest of the test prints what OK stored, so it stops here if OK did not ask for printing.
  ASSERT_TRUE(w.shouldIPrint);

  // The project saved and reopened keeps the coordinates.
  const fs::path saved = dir_ / "site.qv4";
  project->Save(saved);
  // A second project object reads the file, so the 55 must have gone through the disk and cannot
  // be left over in memory.
  clsFileData reopened;
  reopened.Open(saved);
  ASSERT_EQ(reopened.Logs.size(), 3u);
  EXPECT_EQ(reopened.Logs[1]->CoordE, "55");

  // The fence sheet prints from the project and the template, as a print job opens them.
  clsTemplateData printing;
  // The project is attached before the template is opened and handed to the fence page before
  // Print, so the sheet has its logs and options when it is drawn.
  printing.fd = project;
  printing.OpenTemplate(tplFile, false);
  printing.FencePage->SetFileData(*project);
  printing.FencePage->Print(true, false);
  ASSERT_FALSE(opened.empty());
  // Files that printing opens are recorded by the fixture, and the last one is the PDF just made.
  const fs::path pdf = opened.back();
  // qpdf checks the structure of the file and pdftotext, below, its words; both programs must be
  // on the path. Error output is merged in, so that a failure message shows the cause.
  auto check = runCommand("qpdf --check " + shellQuote(pdf.string()) + " 2>&1");
  EXPECT_EQ(check.exitCode, 0) << check.output;
  auto text = runCommand("pdftotext " + shellQuote(pdf.string()) + " - 2>&1");
  // B-3 is left out of the list because it is not on the fence. The typed headings and title must
  // appear in full, not as the shortened captions.
  for (const char* word : {"SAMPLES", "SOILS", "Section A-A Prime", "B-1", "B-2"})
    EXPECT_NE(text.output.find(word), std::string::npos) << word << "\n" << text.output.substr(0, 600);
}

}  // namespace
