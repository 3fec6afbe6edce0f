// The log window's data entry driven as a user drives it: typing into header fields and cells,
// pop-up choices, check boxes and the context menus, then the saved file read back with Python.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>

#include "DataEntryTestSupport.h"
#include "app/Toolbar1.h"
#include "app/frmMultilineEdit.h"
#include "base/AppState.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/XmlFile.h"
#include "model/clsFileData.h"
#include "template/Column.h"
#include "template/clsTemplateData.h"
#include "ui/controls/ZtLabel.h"
#include "ui/controls/ZtListBox.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/controls/ZtTextArea.h"
#include "ui/controls/ZtTextField.h"
#include "ui/controls/ituneslist.h"
#include "ui/editors/frmCustomHeader.h"
#include "ui/editors/frmFrequentlyUsed.h"
#include "ui/editors/frmLayers.h"
#include "ui/editors/iCalMiniCalendar.h"
#include "ui/editors/winCal.h"
#include "ui/logwindow/DataLists.h"
#include "ui/logwindow/frmLog.h"

namespace fs = std::filesystem;

namespace qv::test::entry {
namespace {

// Two logs: the first with a layer, a sample, a water level, a recovery, a picture and a well.
const char* kProject = R"(<?xml version="1.0"?>
<Document Title="t" Version="4" FullVersion="4.8.2.2">
 <Dataset Label="B-1" PrintedOffset="" FirstTick="0">
  <Template Name="TEST.tpl"/>
  <Units Input="english" Output="english"/>
  <Header><Data Index="4" Value="B-1"/><Data Index="19" Value="kept"/></Header>
  <HeaderChecks><Sampler Auto="False"/><Depth Auto="auto"/></HeaderChecks>
  <Soil_Layers><Data Top="0" Type="Known" Bottom="" Soil_Type="SM" Consistency="" Description="Silty sand" FontSize="Default" ColorOverride="&amp;hFFFFFF" BackColorOverride="&amp;hFFFFFF" Shrink="1" ShowOnDepthColumn="1" ShowOnElevationColumn="0"/></Soil_Layers>
  <Water><Data Depth="6.5" Text="ATD" WaterType="solid"/></Water>
  <Samples><Data Top="2" Type="SPT" Number="S-1" Length="1.5" Blows="3-4-5" Style="Left" Offset="0.1" FontSize="7" VerticalPosition="bottom"/></Samples>
  <Recoveries><Data Length="5" Recovery="80%"/></Recoveries>
  <Images><Data Top="1" Column="Remarks" Align="center" Length="2" Filename="/pics/core.jpg"/></Images>
  <Well_Completion><Pipe1 enabled="1" endcap="2" wellbox="0" depth="20"/></Well_Completion>
 </Dataset>
 <Dataset Label="B-2"><Template Name="missing.tpl"/></Dataset>
</Document>)";

class HeaderFields : public DataEntryWindow {};

// The input fields count from 0 and the Index attributes in the file from 1, so field 3 is Index 4
// and field 9 is Index 10. Only field 3 also sets the log's label.
TEST_F(HeaderFields, TypingStoresOnEveryKeyAndRenamesTheLogFromFieldThree) {
  open(kProject);
  ZtTextField* name = w->taInput[3];
  name->setFocus();
  // Selects the stored "B-1", so that the typing replaces it instead of adding to it.
  name->selectAll();
  QTest::keyClicks(name, "B-1A");
  EXPECT_EQ(log().Header[3], "B-1A");
  EXPECT_EQ(log().Label, "B-1A");
  EXPECT_TRUE(w->ContentsChanged());
  QTest::keyClicks(w->taInput[9], "JS");
  EXPECT_EQ(log().Header[9], "JS");
  // Typing into another field must leave the label alone.
  EXPECT_EQ(log().Label, "B-1A");
  fs::path file = save();
  EXPECT_EQ(savedAttribute(file, "Dataset", "Label"), "B-1A");
  EXPECT_EQ(savedAttribute(file, "Dataset/Header/Data[@Index='10']", "Value"), "JS");
  // Index 19 lies beyond the window's 18 input fields, so it is never shown. It still has to
  // survive loading and saving.
  EXPECT_EQ(savedAttribute(file, "Dataset/Header/Data[@Index='19']", "Value"), "kept");
}

// A paste or a cut from the menu releases no key, so storing on key events alone would miss both,
// and the save would write the old text.
TEST_F(HeaderFields, APasteThroughTheMenuReachesTheLogBeforeTheNextSave) {
  open(kProject);
  QApplication::clipboard()->setText(QStringLiteral("Acme Drilling"));
  ZtTextField* field = w->taInput[11];
  field->setFocus();
  field->paste();  // what the context menu's Paste does: no key is released
  EXPECT_EQ(log().Header[11], "Acme Drilling");
  EXPECT_TRUE(w->ContentsChanged());
  field->selectAll();
  field->cut();
  EXPECT_EQ(log().Header[11], "");
  fs::path file = save();
  // The attribute has to be there with an empty value; had it been left out, the helper would
  // answer "<missing>".
  EXPECT_EQ(savedAttribute(file, "Dataset/Header/Data[@Index='12']", "Value"), "");
}

TEST_F(HeaderFields, ContextMenuOffersTheQuickFillListAndAChoiceStoresEveryField) {
  open(kProject);
  // Filled directly in the window, so the menu does not depend on a quick-fill file.
  w->QuickFill[5].item = {"Hollow stem auger", "Air rotary"};
  QMenu base;
  ASSERT_TRUE(w->taInput[5]->buildContextualMenu(&base, 0, 0));
  QStringList captions = menuCaptions(&base);
  // Makes sure that the first six captions exist before they are compared.
  ASSERT_GE(captions.size(), 6);
  EXPECT_EQ(captions.mid(0, 6), (QStringList{"Hollow stem auger", "Air rotary", "-", "Add/Edit", "Calendar", "-"}));
  // The field's own edit entries follow.
  EXPECT_GT(captions.mid(6).filter(QStringLiteral("Paste")).size(), 0) << captions.join('|').toStdString();

  QMenu empty;
  // The quick-fill list of field 6 is empty, so the menu must begin with "Add/Edit" and not with a
  // separator that has nothing above it.
  w->taInput[6]->buildContextualMenu(&empty, 0, 0);
  EXPECT_EQ(menuCaptions(&empty).mid(0, 3), (QStringList{"Add/Edit", "Calendar", "-"}));

  // This text is set from code without any key event. It reaches the log only because the choice
  // made for field 5 stores the other fields as well.
  w->taInput[9]->setText(QStringLiteral("typed, never released"));
  w->taInput_ContextualMenuAction(5, QStringLiteral("Air rotary"));
  EXPECT_EQ(log().Header[5], "Air rotary");
  EXPECT_EQ(log().Header[9], "typed, never released") << "a choice stores all 18 fields";
}

// The cases run on one field, so their order matters. 3/7/2021 is written first. Day 0, meaning no
// day was picked, and 30 February must both leave that text standing; 29 February 2024 exists
// because it is a leap year, and replaces it.
TEST_F(HeaderFields, CalendarWritesOnlyADateTheMonthHas) {
  open(kProject);
  struct Case {
    int month, day, year;
    const char* shown;
  } cases[] = {{3, 7, 2021, "3/7/2021"}, {3, 0, 2021, "3/7/2021"}, {2, 30, 2024, "3/7/2021"}, {2, 29, 2024, "2/29/2024"}};
  for (const Case& c : cases) {
    frmLog::pickDate() = [c](QWidget*) { return std::optional<frmLog::PickedDate>({c.month, c.day, c.year}); };
    // The caption is written in lower case here, while the menu shows "Calendar": the action is
    // matched without regard to case.
    w->taInput_ContextualMenuAction(4, QStringLiteral("calendar"));
    EXPECT_EQ(w->taInput[4]->text().toStdString(), c.shown) << c.month << "/" << c.day << "/" << c.year;
    EXPECT_EQ(log().Header[4], c.shown);
  }
}

TEST_F(HeaderFields, DoublePressOnACaptionEditsTheTemplateFieldButNeverAMaster) {
  open(kProject);
  double now = 1000;
  // Replaces the clock with a variable, so the gap between two presses is exact and does not
  // depend on the speed of the machine.
  frmLog::tickCount() = [&now] { return now; };
  int edits = 0;
  // Stands in for the header editor: it counts its calls, changes the caption and answers as if
  // the user had confirmed.
  frmLog::editHeaderText() = [&edits](Header& h) {
    ++edits;
    h.ScreenLabel = "Driller Name";
    return true;
  };
  const std::string master = appState().masterTemplateName.at(0);
  const std::string before = readFile(appState().fTemplates / master);
  auto press = [&](int i, double at) {
    now = at;
    QTest::mouseClick(w->stInput[i], Qt::LeftButton);
  };
  // The clock counts 60 ticks a second. From 1000 to 1030 is a gap of 30, which is too long; from
  // 1030 to 1045 is 15, which counts as a double press. The second press thus also starts the next
  // possible pair.
  press(8, 1000);
  press(8, 1030);  // half a second apart: two single presses
  EXPECT_EQ(edits, 0);
  press(8, 1045);  // a quarter of a second: a double press
  EXPECT_EQ(edits, 1);
  EXPECT_EQ(w->stInput[8]->text(), "Driller Name");
  // A double click as the system delivers it: press, release, double-click event, release.
  now = 1500;
  QTest::mouseClick(w->stInput[9], Qt::LeftButton);
  QTest::mouseDClick(w->stInput[9], Qt::LeftButton);
  // The clock stands at 1500 throughout, so by time alone these events could count as more than
  // one double press. The editor must have opened just once more.
  EXPECT_EQ(edits, 2);
  clsTemplateData saved;
  // Opens the template again from disk, because the caption on screen would not show whether the
  // change was saved.
  saved.OpenTemplate(appState().fTemplates / "test.tpl", false);
  EXPECT_EQ(saved.Headers.at(8).ScreenLabel, "Driller Name");

  for (int row = 1; row < w->lbTemplates->RowCount(); ++row)
    if (w->lbTemplates->Cell(row, 0) == master) w->selectTemplateRow(row);
  ASSERT_EQ(w->selectedTemplate(), master);
  // A gap of 5 ticks is clearly a double press, but with a master template selected it must bring
  // the message instead of the editor, so the count stays at 2.
  press(8, 2000);
  press(8, 2005);
  EXPECT_EQ(edits, 2);
  EXPECT_EQ(dialogs.messages.back(), "Please copy the master template file before editing.");
  EXPECT_EQ(readFile(appState().fTemplates / master), before);
}

// The save fails in the first half and the read in the second. Both must give the same opening
// message and leave the file's text alone.
TEST_F(HeaderFields, AHeaderEditThatCannotBeReadOrSavedIsReportedAndLeavesTheTemplate) {
  open(kProject);
  const fs::path file = appState().fTemplates / "test.tpl";
  int edits = 0;
  frmLog::editHeaderText() = [&edits](Header& h) {
    ++edits;
    h.ScreenLabel = "Changed";
    return true;
  };
  {
    // The guard has a block of its own, so the folder can be written again when the damaged
    // template is put there below.
    ReadOnlyGuard guard(appState().fTemplates);
    if (guard.effective()) {
      const std::string before = readFile(file);
      w->EditHeader(8);
      // The editor did open, so the failure comes from the save that follows it. The caption on
      // screen must then keep its old text, or it would show something the file does not hold.
      EXPECT_EQ(edits, 1);
      ASSERT_FALSE(dialogs.messages.empty());
      // rfind with position 0 finds the text only at the very start, so this checks how the
      // message begins.
      EXPECT_EQ(dialogs.messages.back().rfind("The template could not be changed.", 0), 0u) << dialogs.messages.back();
      EXPECT_EQ(readFile(file), before);
      EXPECT_NE(w->stInput[8]->text(), "Changed");
    }
  }
  writeFile(file, "<Template><headers>");
  // The block above may have been skipped, so the number of messages is taken here and the next
  // check counts from it.
  const std::size_t shown = dialogs.messages.size();
  w->EditHeader(8);
  ASSERT_EQ(dialogs.messages.size(), shown + 1);
  EXPECT_EQ(dialogs.messages.back().rfind("The template could not be changed.", 0), 0u);
  EXPECT_EQ(readFile(file), "<Template><headers>");
}

class HeaderPanel : public DataEntryWindow {};

// A quantity set to automatic needs no typed value, so its input field is hidden: field 15 from
// the start because of the stored "auto", field 12 once the sampler box is ticked. The tick is
// stored as "True".
TEST_F(HeaderPanel, AutoBoxesUnitsAndProjectInformationStoreAndMarkTheWindow) {
  open(kProject);
  EXPECT_TRUE(w->checkAutoDepth->isChecked()) << "a stored \"auto\" ticks the box";
  EXPECT_FALSE(w->taInput[15]->isVisibleTo(w));
  // The mark is cleared before each step, so that every step has to set it by itself.
  w->setContentsChanged(false);
  QTest::mouseClick(w->checkAutoSamplers, Qt::LeftButton);
  EXPECT_EQ(log().AutoSampler, "True");
  EXPECT_FALSE(w->taInput[12]->isVisibleTo(w));
  EXPECT_TRUE(w->ContentsChanged());

  w->setContentsChanged(false);
  // The list shows "m/cm", but the log and the file hold the word "metric".
  w->pmOutput->setCurrentIndex(w->pmOutput->findText("m/cm"));
  EXPECT_EQ(log().UnitsOut, "metric");
  EXPECT_TRUE(w->ContentsChanged());

  w->setContentsChanged(false);
  w->txtProject->setFocus();
  // The tags are typed as plain text and must be stored as such, not taken as formatting of the
  // field.
  QTest::keyClicks(w->txtProject, "<b>Dam</b>");
  EXPECT_EQ(log().FreeFormProjectInfo, "<b>Dam</b>");
  EXPECT_TRUE(w->ContentsChanged());

  w->tfOffset->selectAll();
  QTest::keyClicks(w->tfOffset, "12");
  fs::path file = save();
  EXPECT_EQ(savedAttribute(file, "Dataset/HeaderChecks/Sampler", "Auto"), "True");
  EXPECT_EQ(savedAttribute(file, "Dataset/Units", "Output"), "metric");
  EXPECT_EQ(savedAttribute(file, "Dataset", "PrintedOffset"), "12");
}

// The header panel's handlers run whenever its fields change, also when the window fills
// them to show another log: they store what is shown into that log and mark the project.
// The user's typing is stored and saved the same way.
TEST_F(HeaderPanel, ShowingAnotherLogAndTypingBothStoreAndMark) {
  open(kProject);
  ASSERT_FALSE(w->ContentsChanged());
  // The logs begin at row 1 of the list, so row 2 is the log with index 1.
  QTest::mouseClick(w->lbLogs->viewport(), Qt::LeftButton, {},
                    w->lbLogs->visualRect(w->lbLogs->model().index(2, 0)).center());
  ASSERT_EQ(w->currentLog(), 1);
  EXPECT_EQ(w->taInput[3]->text(), "") << "the second log has no name field: the first's is gone";
  EXPECT_EQ(log(1).FirstTick, w->tfFirstTick->text().toStdString()) << "the shown value stored back";

  w->tfFirstTick->setFocus();
  w->tfFirstTick->selectAll();
  QTest::keyClicks(w->tfFirstTick, "5");
  EXPECT_EQ(log(1).FirstTick, "5");
  EXPECT_TRUE(w->ContentsChanged());
  EXPECT_TRUE(w->windowTitle().endsWith(" *"));
  // ElementTree counts positions from 1, so the second Dataset is the log with index 1.
  EXPECT_EQ(savedAttribute(save(), "Dataset[2]", "FirstTick"), "5");
}

TEST_F(HeaderPanel, FreeFormTemplateShowsTheProjectBlockWithEachLabelBesideItsField) {
  // The first edit turns the free-form block on. The second gives the figure label two
  // backslashes, which mark a line break in a label; the caption is expected without them and with
  // a colon added, as "PlateNo.:".
  writeTemplate("test.tpl", {{"freeformprojectinfo=\"0\"", "freeformprojectinfo=\"1\""},
                             {"label=\"Figure\"", "label=\"Plate\\\\No.\""}});
  std::string project = kProject;
  // Replaces the name with the three project fields. In the file they stand as project, number and
  // location, while the block lists the location before the number, so "Springfield" comes before
  // "P-12".
  project = qv::replaceAll(project, "<Data Index=\"4\" Value=\"B-1\"/>",
                           "<Data Index=\"1\" Value=\"Dam\"/><Data Index=\"2\" Value=\"P-12\"/><Data Index=\"3\" Value=\"Springfield\"/>");
  open(project);
  EXPECT_TRUE(w->txtProject->isVisibleTo(w));
  EXPECT_FALSE(w->taInput[1]->isVisibleTo(w));
  EXPECT_EQ(w->txtProject->toPlainText().toStdString(),
            "<9><b>Project: </b>Dam\n<b>Project Location: </b>Springfield\n<b>Project Number: </b>P-12</9>");
  // Showing the log also stores the composed block in it.
  EXPECT_EQ(log().FreeFormProjectInfo, w->txtProject->toPlainText().toStdString());
  EXPECT_EQ(w->stFigure->text(), "PlateNo.:");
  EXPECT_EQ(w->stInput[1]->text(), "Project Number");
  EXPECT_EQ(w->taInput[13]->HandlesMultiline, "true");
}

// The template is deleted after the project was opened, so Display finds it in the list but cannot
// read it.
TEST_F(HeaderPanel, ATemplateThatCannotBeReadIsReportedAndTheListsComeBack) {
  open(kProject);
  ASSERT_TRUE(fs::remove(appState().fTemplates / "test.tpl"));
  // Disabled by hand, so the check below shows that Display enables the list again even when it
  // fails on the way.
  w->lbLogs->setEnabled(false);
  w->Display(0);
  EXPECT_TRUE(w->lbLogs->isEnabled());
  EXPECT_TRUE(w->lbTemplates->isEnabled());
  // The busy cursor must be gone as well; an override cursor left behind would stay over the whole
  // application.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.messages.back().rfind("The template could not be read.", 0), 0u) << dialogs.messages.back();
  EXPECT_EQ(w->taInput[3]->text(), "B-1") << "the log itself is shown";
}

TEST_F(HeaderPanel, ANewWindowTitlesTheLabColumnsAndShowsTheStartOfLongValues) {
  open();
  EXPECT_EQ(w->lbSamples->Heading(6), "MC %");
  EXPECT_EQ(w->lbSamples->Heading(12), "Other");
  open(kProject);
  // A line edit scrolls to its cursor. With the cursor at position 0, a value too long for the
  // field shows its beginning and not its end.
  for (ZtTextField* input : w->taInput) EXPECT_EQ(input->cursorPosition(), 0) << input->text().toStdString();
}

// The project names "TEST.tpl" while the file in the folder is "test.tpl", and the two must be
// matched without regard to case.
TEST_F(HeaderPanel, ShowingALogFindsItsTemplateWithoutRegardToCaseAndTitlesTheLabColumns) {
  open(kProject);
  EXPECT_EQ(w->selectedTemplate(), "test.tpl");
  EXPECT_EQ(w->lbSamples->Heading(6), "MC %");
  EXPECT_EQ(w->lbSamples->Heading(12), "Other");
  EXPECT_EQ(w->stInput[3]->text(), "Boring Number");
  // The second log names a template that is not listed: the selection stays.
  w->lbLogs->setListIndex(2);
  // Display takes the log's index, which counts from 0, so list index 2 above and 1 here mean the
  // same log.
  w->Display(1);
  EXPECT_EQ(w->selectedTemplate(), "test.tpl");
  EXPECT_TRUE(w->lbLogs->isEnabled());
}

// Printing shows the current log again; for a project just opened, whose fields all hold their
// stored values, that changes no field and so marks nothing. An edit afterwards does.
TEST_F(HeaderPanel, PrintingAnOpenedProjectMarksNothingButAnEditDoes) {
  // Starts from a new project and then opens a real file, so the window has a path to show in its
  // title and to save to.
  open();
  const fs::path file = home / "sample.qv4";
  writeFile(file, sampleText());
  w->FileOpen(file, "");
  ASSERT_EQ(w->f, file);
  ASSERT_FALSE(w->ContentsChanged());
  // Keeps the whole log as XML text, so that any value stored while the log is shown again would
  // make the later comparison fail.
  const std::string first = qv::xmlText(log().GetData());
  // The answer must be waiting before the click, because the preview asks for it before it goes
  // on.
  dialogs.answerText("30");
  QTest::mouseClick(w->MainToolbar->widgetForAction(w->MainToolbar->Preview), Qt::LeftButton);
  // Without this check the test would also pass if the click had printed nothing.
  ASSERT_EQ(viewed.size(), 1u) << "the log was printed";
  EXPECT_FALSE(w->ContentsChanged());
  EXPECT_EQ(w->windowTitle(), "Quorvix - sample.qv4");
  EXPECT_EQ(qv::xmlText(log().GetData()), first) << "showing the log again stored nothing new";

  w->tfOffset->setFocus();
  w->tfOffset->selectAll();
  QTest::keyClicks(w->tfOffset, "7");
  EXPECT_TRUE(w->windowTitle().endsWith(" *"));
  EXPECT_EQ(savedAttribute(save(), "Dataset", "PrintedOffset"), "7");
}

// A data file without logs opens as a new project: the previous project's log leaves the
// screen, and what is typed goes into the one empty log, which the save writes.
TEST_F(HeaderPanel, AProjectWithoutLogsShowsAnEmptyLogThatASaveWrites) {
  // A filled project is opened first, so that anything left over from it would be seen in the
  // fields and lists below.
  open(sampleText());
  ASSERT_FALSE(w->taInput[3]->text().isEmpty());
  ASSERT_GT(w->lbLayers->RowCount(), 0);
  const fs::path file = home / "nologs.qv4";
  writeFile(file, "<Document Title=\"Quorvix\" Version=\"4\"></Document>");
  w->FileOpen(file, "");
  ASSERT_EQ(w->f, file);
  // The last index is 1 because the logs begin at row 1: there is exactly one log.
  EXPECT_EQ(w->lbLogs->LastIndex(), 1);
  EXPECT_EQ(w->currentLog(), 0);
  for (ZtTextField* input : w->taInput) EXPECT_EQ(input->text(), "") << "a field of the previous log";
  // A new log holds one empty layer, and nothing else.
  ASSERT_EQ(w->lbLayers->RowCount(), 1);
  for (int column : {0, 2, 3, 4, 5}) EXPECT_EQ(w->lbLayers->Cell(0, column), "") << column;
  for (ZtListBox* list : {w->lbSamples, w->lbWater, w->lbRecoveries, w->lbImages}) EXPECT_EQ(list->RowCount(), 0);
  EXPECT_FALSE(w->ContentsChanged()) << "opening is no edit";
  // Opening puts an empty log in memory only; the file keeps its text until the user saves.
  EXPECT_EQ(readFile(file), "<Document Title=\"Quorvix\" Version=\"4\"></Document>");

  w->taInput[3]->setFocus();
  QTest::keyClicks(w->taInput[3], "B-9");
  EXPECT_TRUE(w->ContentsChanged());
  // Saves without a name being given, so it has to go to the file that was opened.
  ASSERT_TRUE(w->FileSave());
  EXPECT_EQ(savedAttribute(file, "Dataset", "Label"), "B-9");
  EXPECT_EQ(savedAttribute(file, "Dataset/Header/Data[@Index='4']", "Value"), "B-9");
  EXPECT_EQ(savedAttribute(file, "Dataset[2]", "Label"), "<none>");
}

class DataTabs : public DataEntryWindow {
 protected:
  // With formatted entry on, a click on a layer or sample cell opens an editor window. The tests
  // that type into cells switch it off first, so that the click opens the cell itself.
  void inPlace() {
    w->useLayerForm = false;
  }
};

// The lists do not show every value of a layer or a sample. When an edited row is stored, the
// values without a column, such as Shrink or VerticalPosition, must be carried over from the old
// object, or a save would lose them.
TEST_F(DataTabs, LayerAndSampleEditsByKeysReachTheSavedFileWithTheirHiddenFields) {
  open(kProject);
  inPlace();
  w->tpData->setCurrentIndex(0);
  typeInto(w->lbLayers, 0, 5, "Silty sand, wet");
  typeInto(w->lbLayers, 1, 0, "4.5");  // Return moves down; the row after the last one appears
  // The Return after "4.5" has moved the editor on to yet another new row. A Return there, with
  // nothing typed, must not add a third layer.
  QTest::keyClick(w->lbLayers->ActiveCell(), Qt::Key_Return);
  EXPECT_TRUE(w->ContentsChanged());
  ASSERT_EQ(log().Layers.size(), 2u);
  EXPECT_EQ(log().Layers[0]->Description, "Silty sand, wet");
  EXPECT_EQ(log().Layers[0]->ShowOnDepthColumn, "1");
  EXPECT_EQ(log().Layers[1]->Top, "4.5");

  w->tpData->setCurrentIndex(2);
  // No key ends this edit, so the text has to be stored while it is being typed. The file calls
  // this value Number, the sample object Label.
  typeInto(w->lbSamples, 0, 2, "S-1b", Qt::Key_unknown);
  ASSERT_EQ(log().Samples.size(), 1u);
  EXPECT_EQ(log().Samples[0]->Label, "S-1b");
  fs::path file = save();
  EXPECT_EQ(savedAttribute(file, "Dataset/Soil_Layers/Data[1]", "Description"), "Silty sand, wet");
  EXPECT_EQ(savedAttribute(file, "Dataset/Soil_Layers/Data[1]", "ShowOnDepthColumn"), "1");
  EXPECT_EQ(savedAttribute(file, "Dataset/Soil_Layers/Data[1]", "Shrink"), "1");
  EXPECT_EQ(savedAttribute(file, "Dataset/Samples/Data[1]", "Number"), "S-1b");
  EXPECT_EQ(savedAttribute(file, "Dataset/Samples/Data[1]", "VerticalPosition"), "bottom");
  EXPECT_EQ(savedAttribute(file, "Dataset/Samples/Data[1]", "Style"), "Left");
}

TEST_F(DataTabs, WaterPicturesAndRecoveriesMarkTheWindowWhenEdited) {
  open(kProject);
  w->tpData->setCurrentIndex(1);
  // Set up before the click, because the click opens the menu and waits for a choice.
  whenPopup([](QMenu* m) { chooseItem(m, "open"); });
  clickCell(w->lbWater, 0, 1);
  EXPECT_EQ(log().Water.at(0)->WaterType, "open");
  EXPECT_TRUE(w->ContentsChanged());

  w->setContentsChanged(false);
  w->tpData->setCurrentIndex(5);
  // The recoveries are edited by typing, the water type by a menu and the picture by a file
  // dialog. Each way has its own handler, and each must mark the window.
  typeInto(w->lbRecoveries, 0, 1, "85%");
  EXPECT_EQ(log().Recoveries.at(0)->Recovery, "85%");
  EXPECT_TRUE(w->ContentsChanged());

  w->setContentsChanged(false);
  w->tpData->setCurrentIndex(3);
  // One answer is supplied for two clicks. The second click finds none, which counts as
  // cancelling.
  dialogs.answerFile(home / "pics" / "new.jpg");
  clickCell(w->lbImages, 0, 4);
  ASSERT_FALSE(dialogs.fileRequests.empty());
  EXPECT_EQ(dialogs.fileRequests.back().title, "Select an image file");
  EXPECT_EQ(log().Images.at(0)->Filename, (home / "pics" / "new.jpg").string());
  EXPECT_TRUE(w->ContentsChanged());

  w->setContentsChanged(false);
  clickCell(w->lbImages, 0, 4);  // cancelled: nothing changes
  EXPECT_EQ(log().Images.at(0)->Filename, (home / "pics" / "new.jpg").string());
  EXPECT_FALSE(w->ContentsChanged());
}

// End Cap has a third state, stored as "2", beside on and off. It needs a look of its own and must
// not turn into "1" or "0" when another row of the pipe is clicked.
TEST_F(DataTabs, WellTabStoresItsBoxesByClickAndShowsTheChosenPipe) {
  open(kProject);
  w->tpData->setCurrentIndex(4);
  EXPECT_TRUE(w->lbPipe->CellCheck(0, 1));
  // The stored End Cap "2" shows a box with a bar across it; the unticked Well Box is empty.
  EXPECT_TRUE(qv::lists::isMixedFlag(*w->lbPipe, 1));
  EXPECT_FALSE(qv::lists::isMixedFlag(*w->lbPipe, 2));
  const QImage picture = w->lbPipe->viewport()->grab().toImage();
  // Samples the middle of the drawn box, which is 14 pixels high and centred in the cell. In a
  // cell 24 pixels high the offset is (24 - 14) / 2 + 7 = 12 pixels from the top.
  auto boxCentre = [&](int row) {
    const QRect cell = w->lbPipe->visualRect(w->lbPipe->model().index(row, 1));
    return QColor(picture.pixel(cell.x() + 10, cell.y() + (cell.height() - 14) / 2 + 7)).lightness();
  };
  // A dark centre is the bar of the third state, and a light one is an empty box.
  EXPECT_LT(boxCentre(1), 100);
  EXPECT_GT(boxCentre(2), 200);
  clickCell(w->lbPipe, 0, 1);  // Installed off
  // Storing a click writes the other rows of the pipe back too, which is why the End Cap is
  // checked along with it.
  EXPECT_EQ(log().Well.Pipes.at(0)->Enabled, "0");
  EXPECT_EQ(log().Well.Pipes.at(0)->EndCap, "2") << "the mixed End Cap is stored back unchanged";
  EXPECT_TRUE(w->ContentsChanged());

  w->setContentsChanged(false);
  // The file holds only the first pipe. Choosing the third fills the log up to three pipes so that
  // it can be shown, but this is no edit and must not mark the window.
  w->pmPipe->setCurrentIndex(2);
  EXPECT_EQ(log().Well.Pipes.size(), 3u);
  EXPECT_FALSE(w->ContentsChanged()) << "choosing a pipe changes nothing";
  typeInto(w->lbPipe, 5, 1, "18");
  EXPECT_EQ(log().Well.Pipes[2]->CasingDepth, "18");
  // The first pipe keeps its depth: typing goes to the pipe that is chosen.
  EXPECT_EQ(log().Well.Pipes[0]->CasingDepth, "20");
  fs::path file = save();
  EXPECT_EQ(savedAttribute(file, "Dataset/Well_Completion/Pipe1", "endcap"), "2");
  EXPECT_EQ(savedAttribute(file, "Dataset/Well_Completion/Pipe3", "depth"), "18");
}

// Dark pixels in the last pixel column or row inside a cell: text running past the cell, cut.
bool cutAtEdge(const QImage& picture, const QRect& cell) {
  // A pixel counts as dark when its grey value is below 128. Text that fits leaves the last column
  // and the last row light.
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    if (qGray(picture.pixel(cell.right(), y)) < 128) return true;
  for (int x = cell.left(); x <= cell.right(); ++x)
    if (qGray(picture.pixel(x, cell.bottom())) < 128) return true;
  return false;
}

// Tells whether there is at least one dark pixel in the area. It is the counterpart of the edge
// check, which an empty cell would also pass.
bool inkIn(const QImage& picture, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(picture.pixel(x, y)) < 128) return true;
  return false;
}

// The narrow columns keep their widths and show their texts whole: a long colour text in both
// colour columns of the layers list, under its swatch in the first, and the longest caption of
// the pipe list on one line of its 25-pixel row.
TEST_F(DataTabs, NarrowColumnsShowTheirTextsWhole) {
  open(kProject);
  inPlace();
  typeInto(w->lbLayers, 0, 7, "&h0094764F");
  typeInto(w->lbLayers, 0, 8, "&h0094764F");
  EXPECT_EQ(log().Layers.at(0)->ColorOverride, "&h0094764F");
  EXPECT_EQ(log().Layers.at(0)->BackColorOverride, "&h0094764F");
  // The widths are fixed at 60, so the text has to be made to fit instead of the column growing.
  // The row height of 40 leaves room for the swatch with the text under it.
  EXPECT_EQ(w->lbLayers->columnWidth(7), 60);
  EXPECT_EQ(w->lbLayers->columnWidth(8), 60);
  EXPECT_EQ(w->lbLayers->rowHeight(0), 40);
  QHeaderView* header = w->lbLayers->horizontalHeader();
  const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  // The longest heading must fit between the header's margins on both sides, so the room for it is
  // 60 less twice the margin.
  EXPECT_LE(QFontMetrics(header->font()).horizontalAdvance("BackColor"), 60 - 2 * margin);
  saveGrab(w, "narrow-columns-layers");

  const QImage layers = w->lbLayers->viewport()->grab().toImage();
  for (int column : {7, 8}) {
    SCOPED_TRACE(column);
    const QRect cell = w->lbLayers->visualRect(w->lbLayers->model().index(0, column));
    EXPECT_FALSE(cutAtEdge(layers, cell));
    // Looks at a strip 11 pixels wide that ends 2 pixels before the cell's right edge. Ink there
    // means that the end of the text was drawn, so the text was not merely shortened to pass the
    // check above.
    EXPECT_TRUE(inkIn(layers, QRect(cell.right() - 12, cell.top(), 11, cell.height() - 1))) << "the text's end";
  }
  const QRect colour = w->lbLayers->visualRect(w->lbLayers->model().index(0, 7));
  // Eight pixels below the top lies inside the swatch, above the text. The last six digits of the
  // typed value give red 94, green 76 and blue 4F in hexadecimal.
  EXPECT_EQ(QColor(layers.pixel(colour.center().x(), colour.top() + 8)), QColor(0x94, 0x76, 0x4F)) << "brown";

  w->tpData->setCurrentIndex(4);
  // Lets the newly chosen tab be laid out before its picture is taken.
  QCoreApplication::processEvents();
  saveGrab(w, "narrow-columns-pipe");
  const QImage pipe = w->lbPipe->viewport()->grab().toImage();
  const QRect caption = w->lbPipe->visualRect(w->lbPipe->model().index(9, 0));
  EXPECT_EQ(caption.height(), 24) << "a 25-pixel row less its grid line";
  EXPECT_FALSE(cutAtEdge(pipe, caption));
  EXPECT_TRUE(inkIn(pipe, QRect(caption.right() - 30, caption.top(), 29, caption.height() - 1)));
}

// The stored layer has "0" for the elevation column and "1" for the depth column. The command must
// turn the first to "1" and leave the second alone.
TEST_F(DataTabs, DisplaySwitchesMarkTheWindowAndReachTheFile) {
  open(kProject);
  ASSERT_TRUE(w->runMenuItem("ToolsShowAllOnElevation"));
  EXPECT_TRUE(w->ContentsChanged());
  fs::path file = save();
  EXPECT_EQ(savedAttribute(file, "Dataset/Soil_Layers/Data[1]", "ShowOnElevationColumn"), "1");
  EXPECT_EQ(savedAttribute(file, "Dataset/Soil_Layers/Data[1]", "ShowOnDepthColumn"), "1");
}

class FormEntry : public DataEntryWindow {};



TEST_F(FormEntry, AClickPadsTheLayersUpToItsRowAndMarksTheWindowEvenWithoutAnEdit) {
  // Adds a second layer, so the log holds two before the click.
  std::string project = qv::replaceAll(kProject, "</Soil_Layers>",
                                       "<Data Top=\"3\" Type=\"Known\" Description=\"Clay\"/></Soil_Layers>");
  open(project);
  w->useLayerForm = true;
  std::vector<std::pair<std::size_t, int>> calls;
  std::string units;
  // Stands in for the layer editor: it notes how many layers it was given and which row, and
  // returns them unchanged.
  frmLog::layerEditor() = [&](frmLog&, std::vector<std::shared_ptr<Layer>>& layers, const std::string& u, int row) {
    calls.emplace_back(layers.size(), row);
    units = u;
    return layers;
  };
  w->tpData->setCurrentIndex(0);
  w->lbLayers->model().addEmptyRows(5);  // what a click below the last row adds
  clickCell(w->lbLayers, 4, 2);
  ASSERT_EQ(calls.size(), 1u);
  // The click was on row 4, so layers 2, 3 and 4 were added to the two stored ones before the
  // editor was called; it can then index the clicked row directly.
  EXPECT_EQ(calls[0], (std::pair<std::size_t, int>(5, 4)));
  EXPECT_EQ(units, "english");
  ASSERT_EQ(log().Layers.size(), 5u);
  for (int i = 2; i <= 4; ++i) {
    // The added layers are not wholly empty: they carry the boundary "Known".
    EXPECT_EQ(log().Layers[i]->Boundary, "Known");
    EXPECT_EQ(log().Layers[i]->Top, "");
  }
  EXPECT_EQ(w->lbLayers->RowCount(), 5) << "the list is filled again from the log";
  EXPECT_TRUE(w->ContentsChanged());

  // With Formatted Entry off the click edits in place, and the next edit drops the blank layers.
  w->useLayerForm = false;
  // An edit in the list stores its rows again without the blank ones, so the three added layers
  // disappear and two are left.
  typeInto(w->lbLayers, 1, 5, "Stiff clay", Qt::Key_unknown);
  EXPECT_EQ(calls.size(), 1u);
  ASSERT_EQ(log().Layers.size(), 2u);
  EXPECT_EQ(log().Layers[1]->Description, "Stiff clay");
}

TEST_F(FormEntry, TheSampleEditorGetsTheTemplateColumnsAndItsArrayReplacesTheLog) {
  open(kProject);
  w->useLayerForm = true;
  std::vector<std::string> titles;
  frmLog::sampleEditor() = [&](frmLog& window, const std::vector<std::shared_ptr<Sample>>& samples,
                               const std::vector<::Column>& columns, const std::string&, int row) {
    for (const ::Column& c : columns) titles.push_back(c.ScreenTitle);
    // Copies the array but not the samples, as the real editor does.
    std::vector<std::shared_ptr<Sample>> edited = samples;
    edited[static_cast<std::size_t>(row)]->Top = "9";
    // The window takes the array over and fills its list at once, while the editor is still open.
    // The check below therefore stands inside this function.
    window.GetSamples(edited);  // what the editor does after each save
    EXPECT_EQ(window.lbSamples->Cell(2, 0), "9");
    return edited;
  };
  w->tpData->setCurrentIndex(2);
  w->lbSamples->model().addEmptyRows(5);
  w->setContentsChanged(false);
  clickCell(w->lbSamples, 2, 1);
  // One sample was stored and row 2 was clicked, so two blank ones were added.
  ASSERT_EQ(log().Samples.size(), 3u);
  EXPECT_EQ(log().Samples[2]->Top, "9");
  EXPECT_EQ(log().Samples[1]->Top, "");
  // A blank sample must already have its seven laboratory values, so that code can index them
  // without checking the size first.
  EXPECT_EQ(log().Samples[1]->CustomColumn.size(), 7u);
  EXPECT_NE(std::find(titles.begin(), titles.end(), "MC %"), titles.end());
  EXPECT_TRUE(w->ContentsChanged());
}

// A row of -1 means that no row was hit. The handlers return false, open no editor and add no
// layers.
TEST_F(FormEntry, ANegativeRowIsNeverConsumed) {
  open(kProject);
  int calls = 0;
  frmLog::layerEditor() = [&](frmLog&, std::vector<std::shared_ptr<Layer>>& layers, const std::string&, int) {
    ++calls;
    return layers;
  };
  w->useLayerForm = true;
  EXPECT_FALSE(w->lbLayers_CellClick(-1, 0, 0, 0));
  EXPECT_FALSE(w->lbSamples_CellClick(-1, 0, 0, 0));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(log().Layers.size(), 1u);
}

// The neighbouring windows themselves, answered as a user would.
class RealEditors : public DataEntryWindow {};

TEST_F(RealEditors, FormattedEntryRunsTheLayerEditorOnTheClickedLayer) {
  open(kProject);
  w->Activate();
  w->useLayerForm = true;
  w->tpData->setCurrentIndex(0);
  std::string shown;
  // The real window answers here, so this also covers the way from the list's click through the
  // editor and back into the list.
  whenModal([&shown](QWidget* modal) {
    auto* form = qobject_cast<frmLayers*>(modal);
    ASSERT_NE(form, nullptr);
    shown = form->txtDescription->toPlainText().toStdString();
    form->txtDescription->setPlainText(QStringLiteral("Silty sand, edited"));
    QTest::mouseClick(form->cmdDone, Qt::LeftButton);
  });
  clickCell(w->lbLayers, 0, 5);
  EXPECT_EQ(shown, "Silty sand");
  EXPECT_EQ(log().Layers.at(0)->Description, "Silty sand, edited");
  // The list has to be filled again from the log, since the change was made in another window.
  EXPECT_EQ(w->lbLayers->Cell(0, 5), "Silty sand, edited");
  EXPECT_TRUE(w->ContentsChanged());
}

// Add/Edit changes what the menu offers, not what the field holds, so text already in the field
// must stay.
TEST_F(RealEditors, AddEditRewritesTheQuickFillFileAndLeavesTheField) {
  open(kProject);
  w->taInput[5]->setText(QStringLiteral("as typed"));
  whenModal([](QWidget* modal) {
    auto* form = qobject_cast<frmFrequentlyUsed*>(modal);
    ASSERT_NE(form, nullptr);
    // The line end after the last entry must not give a third, empty one.
    form->taList->setPlainText(QStringLiteral("Mud rotary\nHand auger\n"));
    QTest::mouseClick(form->PushButton1, Qt::LeftButton);
  });
  w->taInput_ContextualMenuAction(5, QStringLiteral("Add/Edit"));
  EXPECT_EQ(w->QuickFill[5].item, (std::vector<std::string>{"Mud rotary", "Hand auger"}));
  EXPECT_EQ(w->taInput[5]->text(), "as typed");
  // Counts the lists in the file and prints the words of the one with index 5. split breaks at any
  // white space, so "Mud rotary" appears as two words in the expected output.
  std::string script = "import sys, xml.etree.ElementTree as ET\n"
                       "r = ET.parse(sys.argv[1]).getroot()\n"
                       "print(len(r.findall('itemlist')), [l.text.split() if l.text else [] for l in r if l.get('index') == '5'])\n";
  CommandResult r = runCommand("python3 -c " + shellQuote(script) + " " + shellQuote(appState().fQuickfill.string()));
  EXPECT_EQ(r.output, "18 [['Mud', 'rotary', 'Hand', 'auger']]\n");
}

TEST_F(RealEditors, CalendarWritesThePickedDayAndNothingWithoutOne) {
  open(kProject);
  struct Case {
    int day;
    const char* text;
  } cases[] = {{7, "3/7/2021"}, {0, "3/7/2021"}};
  for (const Case& c : cases) {
    whenModal([c](QWidget* modal) {
      auto* calendar = qobject_cast<winCal*>(modal);
      ASSERT_NE(calendar, nullptr);
      // Sets the calendar's month, year and day directly, so the test does not depend on where a
      // day is drawn. Day 0 means that none is selected, and the field then keeps the date from
      // the first round.
      calendar->iCalMiniCalendar1->currentmonth = 3;
      calendar->iCalMiniCalendar1->currentyear = 2021;
      calendar->iCalMiniCalendar1->selectednumber = c.day;
      QTest::mouseClick(calendar->PushButton1, Qt::LeftButton);
    });
    w->taInput_ContextualMenuAction(4, QStringLiteral("Calendar"));
    EXPECT_EQ(w->taInput[4]->text().toStdString(), c.text);
  }
}

TEST_F(RealEditors, ModifyHeaderTextSavesTheTemplateAndRecaptionsTheField) {
  open(kProject);
  whenModal([](QWidget* modal) {
    auto* form = qobject_cast<frmCustomHeader*>(modal);
    ASSERT_NE(form, nullptr);
    form->txtScreen->setPlainText(QStringLiteral("Rig"));
    QTest::mouseClick(form->cmdOK, Qt::LeftButton);
  });
  // Calls the edit directly, without the double press on the caption, which has a test of its own.
  w->EditHeader(8);
  EXPECT_EQ(w->stInput[8]->text(), "Rig");
  clsTemplateData saved;
  // Read again from disk to show that the new caption was saved and not only displayed.
  saved.OpenTemplate(appState().fTemplates / "test.tpl", false);
  EXPECT_EQ(saved.Headers.at(8).ScreenLabel, "Rig");
}

TEST_F(DataTabs, BackfillOffersTheMaterialIdsSortedWithoutRegardToCase) {
  // Written before the window opens. The ids mix upper and lower case, because a plain comparison
  // would put both "AA grout" and "GW" in front of "aa bentonite".
  writeFile(appState().fMaterials, "<?xml version=\"1.0\"?><materials>"
                                   "<material source=\"new\"><id>zz fill</id></material>"
                                   "<material source=\"new\"><id>AA grout</id></material>"
                                   "<material source=\"new\"><id>aa bentonite</id></material></materials>");
  open(kProject);
  w->UpdateWellMaterials();
  ASSERT_EQ(w->lbBackfill->MyMenuContents.size(), 3u);
  // The material ids are the list at index 2 of the menu contents.
  const std::vector<std::string>& ids = *w->lbBackfill->MyMenuContents[2]->GetList();
  // An id that is missing gives the size of the list. Because "zz fill" must lie below that size
  // and the other three must each come before the next, the four checks also prove that all of
  // them are present.
  auto at = [&ids](const std::string& id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
  ASSERT_LT(at("zz fill"), static_cast<long>(ids.size()));
  EXPECT_LT(at("aa bentonite"), at("AA grout"));
  // "GW" is not in the file written above, so the program's own materials must be sorted in among
  // the user's and not listed apart.
  EXPECT_LT(at("AA grout"), at("GW"));
  EXPECT_LT(at("GW"), at("zz fill"));
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end(), [](const std::string& a, const std::string& b) {
    return qv::lessIgnoreCase(a, b);
  }));
}

// An input field holds a single line, so the line end typed in the editor is turned into two
// backslashes, both in the field and in the log.
TEST_F(RealEditors, APressInAMultiLineFieldEditsItInTheEditorAndStoresTheLines) {
  open(kProject);
  // The test depends on the template marking this field as multi-line, so this is checked before
  // the press.
  ASSERT_EQ(w->taInput[13]->HandlesMultiline, "true");  // "Groundwater" in the template
  whenModal([](QWidget* modal) {
    auto* editor = qobject_cast<frmMultilineEdit*>(modal);
    ASSERT_NE(editor, nullptr);
    editor->taEditor->setPlainText(QStringLiteral("6.5 ft ATD\n5.9 ft after 24 h"));
    QTest::mouseClick(editor->pbDone, Qt::LeftButton);
  });
  QTest::mouseClick(w->taInput[13], Qt::LeftButton);
  EXPECT_EQ(w->taInput[13]->text().toStdString(), "6.5 ft ATD\\\\5.9 ft after 24 h");
  EXPECT_EQ(log().Header[13], "6.5 ft ATD\\\\5.9 ft after 24 h");
  EXPECT_TRUE(w->ContentsChanged());
  // A single-line field is edited in place.
  QTest::mouseClick(w->taInput[9], Qt::LeftButton);
  // Had the press opened an editor, a modal window would be active now.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Checks nothing by itself: it saves one picture for each tab, named by its number from 0, for
// someone to look at.
TEST_F(DataTabs, GrabsOfEveryTab) {
  open(kProject);
  for (int tab = 0; tab < w->tpData->count(); ++tab) {
    w->tpData->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    saveGrab(w, "data-entry-tab" + std::to_string(tab));
  }
}

}  // namespace
}  // namespace qv::test::entry
