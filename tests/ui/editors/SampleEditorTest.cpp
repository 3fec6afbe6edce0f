// The sample editor: opening on a row, moving through the samples, inserting, deleting, reverting
// and clearing, the positions and captions, the laboratory titles from the template's columns,
// and its keys (Return is "Next", Escape does nothing).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "EditorTestSupport.h"
#include "model/Sample.h"
#include "template/Column.h"
#include "ui/controls/ZtComboBox.h"
#include "ui/controls/ZtLabel.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/controls/ZtTextField.h"
#include "ui/editors/frmSamples.h"

namespace {

using Samples = std::vector<std::shared_ptr<Sample>>;

// Makes a new Sample object for each id, with a Top text derived from it, such as "top of S-1".
// The tests can then tell samples apart by label and by object.
Samples samplesWithIds(const std::vector<const char*>& ids) {
  Samples samples;
  for (const char* id : ids) {
    auto sample = std::make_shared<Sample>();
    sample->Label = id;
    sample->Top = std::string("top of ") + id;
    samples.push_back(sample);
  }
  return samples;
}

// The labels in order. A blank sample shows up as an empty string, so one comparison checks both
// the order and where a blank was inserted.
std::vector<std::string> ids(const Samples& samples) {
  std::vector<std::string> result;
  for (const auto& s : samples) result.push_back(s->Label);
  return result;
}

// Gives the position of the checked button, or -1 when none is checked, so that a group with no
// choice is not mistaken for its first button.
int checkedIndex(const std::array<QRadioButton*, 3>& buttons) {
  for (int i = 0; i < 3; ++i)
    if (buttons[static_cast<std::size_t>(i)]->isChecked()) return i;
  return -1;
}

// GoogleTest builds a new object of this class for each test, so the recorded hand-backs start
// afresh. The empty column list is a member and so outlives the editors that the tests create from
// it.
class SampleEditor : public ::testing::Test {
 protected:
  qv::test::EditorFixture fixture;
  std::vector<Column> noColumns;
};

TEST_F(SampleEditor, WorksOnTheLogsSampleObjectsInAnArrayOfItsOwn) {
  // The editor copies the vector of shared pointers, not the samples. Saving therefore writes into
  // the log's own objects, while inserting changes only the copied vector.
  Samples log = samplesWithIds({"S-1", "S-2"});
  frmSamples editor(log, noColumns);
  editor.ShowSample(0);
  editor.txtBlows->setText("5\\\\7\\\\9");
  editor.SaveSample();
  EXPECT_EQ(log[0]->BlowCount, "5\\\\7\\\\9");  // the log's own object changed
  // Insert first saves the sample on screen, which hands over the two old samples, and only then
  // puts a blank one in front.
  editor.Insert();
  EXPECT_EQ(log.size(), 2u);  // insertions change the editor's array only
  EXPECT_EQ(ids(editor.samples), (std::vector<std::string>{"", "S-1", "S-2"}));
  // The log window got the array as saved before the insertion; it sees the new sample at the next save.
  EXPECT_EQ(ids(fixture.handedSamples), (std::vector<std::string>{"S-1", "S-2"}));
  // One hand-back comes from SaveSample and one from the save inside Insert.
  EXPECT_EQ(fixture.sampleHandBacks, 2);
}

TEST_F(SampleEditor, NavigationEdgeCases) {
  {  // a click under the last sample opens a new blank one
    Samples log = samplesWithIds({"S-1"});
    frmSamples editor(log, noColumns);
    // The only sample has index 0, so 1 is one past the end, and the editor adds a sample there
    // instead of refusing. It comes up as Normal and middle, with an empty font size.
    editor.ShowSample(1);
    EXPECT_EQ(editor.samples.size(), 2u);
    EXPECT_EQ(editor.txtDesignation->text(), "");
    EXPECT_EQ(checkedIndex(editor.optPosition), 0);
    EXPECT_EQ(checkedIndex(editor.rbVertical), 1);
    EXPECT_EQ(editor.comboFontSize->currentText(), "");
    EXPECT_EQ(editor.comboSampler->currentText(), "");
  }
  {  // "Previous" on the first adds a blank sample in front of it
    Samples log = samplesWithIds({"S-1", "S-2"});
    frmSamples editor(log, noColumns);
    editor.ShowSample(0);
    // The blank goes in at index 0 and pushes the others up, so the number stays 0 and now means
    // the new sample.
    editor.cmdPrevious_Action();
    EXPECT_EQ(ids(editor.samples), (std::vector<std::string>{"", "S-1", "S-2"}));
    EXPECT_EQ(editor.SampleNumber, 0);
  }
  {  // "Next" on the last adds one that keeps the sampler type and vertical position shown
    Samples log = samplesWithIds({"S-1"});
    log[0]->SampleType = "SPT";
    log[0]->VerticalPosition = "top";
    // This size is set to show what is not carried over: the new sample starts at "Default",
    // although the sampler type and the vertical position are taken from this one.
    log[0]->FontSize = "12 pt";
    frmSamples editor(log, noColumns);
    editor.ShowSample(0);
    editor.cmdNext_Action();
    EXPECT_EQ(editor.samples.size(), 2u);
    EXPECT_EQ(editor.SampleNumber, 1);
    EXPECT_EQ(editor.comboSampler->currentText(), "SPT");
    EXPECT_EQ(checkedIndex(editor.rbVertical), 0);
    EXPECT_EQ(editor.comboFontSize->currentText(), "Default");
    EXPECT_EQ(editor.txtDesignation->text(), "");
  }
  {  // "Delete Sample" on the only one leaves a blank; on the last of several a blank takes its place
    Samples log = samplesWithIds({"S-1"});
    frmSamples editor(log, noColumns);
    editor.ShowSample(0);
    editor.Delete();
    EXPECT_EQ(ids(editor.samples), std::vector<std::string>{""});
    Samples three = samplesWithIds({"A", "B", "C"});
    frmSamples other(three, noColumns);
    other.ShowSample(2);
    // Index 2 is the last one. After the deletion a blank sample stands at 2, so the number still
    // points at a sample.
    other.Delete();
    EXPECT_EQ(ids(other.samples), (std::vector<std::string>{"A", "B", ""}));
    EXPECT_EQ(other.SampleNumber, 2);
  }
  {  // "Revert" after typing, and after "Clear Form", restores what was stored
    Samples log = samplesWithIds({"S-1"});
    log[0]->Remarks = "LL=32";
    frmSamples editor(log, noColumns);
    editor.ShowSample(0);
    editor.txtDesignation->setText("typed");
    // The typed text was never saved, so filling the fields again from the stored sample brings
    // back "S-1".
    editor.Revert();
    EXPECT_EQ(editor.txtDesignation->text(), "S-1");
    // Clearing empties the fields only and not the stored sample; otherwise the Revert below would
    // have no remark to bring back.
    editor.ClearForm();
    EXPECT_EQ(editor.txtRemarks->toPlainText(), "");
    editor.Revert();
    EXPECT_EQ(editor.txtRemarks->toPlainText(), "LL=32");
  }
}

TEST_F(SampleEditor, PositionsAndFontSizes) {
  // A stored text, the button it must check, and the text that a save without any change must
  // write back.
  struct Case {
    const char* position;
    int shown;
    const char* saved;
  };
  // Matching ignores case, and the save writes the fixed spelling: "LeFt" checks button 1 and is
  // stored as "Left". An empty or unknown text such as "centre" falls back to button 0 and is
  // stored as "Normal", so saving replaces it.
  const std::vector<Case> positions = {{"normal", 0, "Normal"}, {"LeFt", 1, "Left"}, {"RIGHT", 2, "Right"},
                                       {"", 0, "Normal"},       {"centre", 0, "Normal"}};
  for (const Case& c : positions) {
    Samples log = samplesWithIds({"S-1"});
    log[0]->Position = c.position;
    frmSamples editor(log, noColumns);
    editor.ShowSample(0);
    EXPECT_EQ(checkedIndex(editor.optPosition), c.shown) << c.position;
    editor.SaveSample();
    EXPECT_EQ(log[0]->Position, c.saved) << c.position;
  }
  // These are written in lower case and fall back to the middle button instead of the first:
  // "above" checks button 1 and is saved as "middle".
  const std::vector<Case> verticals = {{"top", 0, "top"},     {"MIDDLE", 1, "middle"}, {"Bottom", 2, "bottom"},
                                       {"", 1, "middle"},     {"above", 1, "middle"}};
  for (const Case& c : verticals) {
    Samples log = samplesWithIds({"S-1"});
    log[0]->VerticalPosition = c.position;
    frmSamples editor(log, noColumns);
    editor.ShowSample(0);
    EXPECT_EQ(checkedIndex(editor.rbVertical), c.shown) << c.position;
    editor.SaveSample();
    EXPECT_EQ(log[0]->VerticalPosition, c.saved) << c.position;
  }
  Samples log = samplesWithIds({"S-1"});
  // Neither this size nor the sampler type below is on offer in its list. They must be shown and
  // saved as they are, or opening and saving an old log would change its data.
  log[0]->FontSize = "18 pt";
  log[0]->SampleType = "NOT-IN-LIBRARY";
  frmSamples editor(log, noColumns);
  editor.ShowSample(0);
  EXPECT_EQ(editor.comboFontSize->currentText(), "18 pt");
  QStringList sizes;
  for (int i = 0; i < editor.comboFontSize->count(); ++i) sizes << editor.comboFontSize->itemText(i);
  // "Default" and the sizes from 4 to 14 make twelve entries. The stored "18 pt" is shown without
  // being added to them.
  EXPECT_EQ(sizes, QStringList({"Default", "4 pt", "5 pt", "6 pt", "7 pt", "8 pt", "9 pt", "10 pt", "11 pt", "12 pt",
                                "13 pt", "14 pt"}));
  editor.SaveSample();
  EXPECT_EQ(log[0]->FontSize, "18 pt");
  EXPECT_EQ(log[0]->SampleType, "NOT-IN-LIBRARY");
}

TEST_F(SampleEditor, CaptionsFromUnitsAndTemplateColumns) {
  // Two columns share "Custom Column 3" to show that the later title wins. The names count from 1
  // and the captions from 0, so column 3 sets caption 2 and column 7 sets caption 6; a caption
  // without a column reads "n/a".
  std::vector<Column> columns(3);
  // A template column keeps its type as a number in text form, so the name is turned into its
  // number and then into digits. The check further down turns it back into the name.
  columns[0].ColumnType = std::to_string(static_cast<std::int64_t>(Column::getColumnType("Custom Column 3")));
  columns[0].ScreenTitle = "Moisture (%)";
  columns[1].ColumnType = std::to_string(static_cast<std::int64_t>(Column::getColumnType("Custom Column 3")));
  columns[1].ScreenTitle = "Water content";
  columns[2].ColumnType = std::to_string(static_cast<std::int64_t>(Column::getColumnType("Custom Column 7")));
  columns[2].ScreenTitle = "PI";
  ASSERT_EQ(columns[0].getColumnType(), "Custom Column 3");
  Samples log = samplesWithIds({"S-1"});
  frmSamples editor(log, columns);
  EXPECT_EQ(editor.lblLab[2]->text(), "Water content");
  EXPECT_EQ(editor.lblLab[6]->text(), "PI");
  EXPECT_EQ(editor.lblLab[0]->text(), "n/a");
  frmSamples plain(log, noColumns);
  for (auto* label : plain.lblLab) EXPECT_EQ(label->text(), "n/a");

  // The word is compared without regard to case, and whatever is not metric here, the empty text
  // included, gives feet and inches.
  for (const auto& [units, top, length] : std::vector<std::tuple<const char*, const char*, const char*>>{
           {"Metric", "Top (meters)", "Length (cm)"}, {"METRIC", "Top (meters)", "Length (cm)"},
           {"english", "Top (feet)", "Length (in)"}, {"", "Top (feet)", "Length (in)"}}) {
    // The units are set before ShowSample, and the captions are compared once the sample has been
    // shown.
    editor.displayUnits = units;
    editor.ShowSample(0);
    EXPECT_EQ(editor.lblTop->text().toStdString(), top) << units;
    EXPECT_EQ(editor.lblLength->text().toStdString(), length) << units;
  }
}

TEST_F(SampleEditor, ReturnIsNextEscapeIsNothingFinishedStoresEvenABlank) {
  Samples log = samplesWithIds({"S-1"});
  frmSamples editor(log, noColumns);
  EXPECT_EQ(editor.windowTitle(), "Sample and Laboratory Data Input");
  EXPECT_EQ(editor.size(), QSize(665, 388));
  EXPECT_FALSE(editor.windowFlags() & Qt::WindowCloseButtonHint);
  bool openAfterEscape = false;
  // This runs while EditSamples waits for the window, so it has to be set up first. It may use the
  // editor by reference because EditSamples returns before the editor goes out of scope.
  qv::test::whenModal([&](QWidget*) {
    editor.txtLab[4]->setText("32");
    // Return acts as "Next": it saves the typed "32" into S-1 and, as that is the last sample,
    // adds a blank one. That is why two samples come back.
    QTest::keyClick(editor.txtTop, Qt::Key_Return);
    // Escape closes an ordinary QDialog, so the test notes whether the window is still visible
    // afterwards.
    QTest::keyClick(editor.txtTop, Qt::Key_Escape);
    openAfterEscape = editor.isVisible();
    qv::test::saveGrab(&editor, "SampleAndLaboratoryDataInput");
    editor.cmdDone->click();
  });
  const Samples result = editor.EditSamples(0);
  EXPECT_TRUE(openAfterEscape);
  ASSERT_EQ(result.size(), 2u);
  // Compares the pointers, not the contents: the result must hold the log's own object.
  EXPECT_EQ(result[0], log[0]);
  EXPECT_EQ(log[0]->CustomColumn[4], "32");
  EXPECT_EQ(result[1]->Label, "");
  // The blank sample was saved on finishing, which is why it now holds the texts of the default
  // choices.
  EXPECT_EQ(result[1]->Position, "Normal");
  EXPECT_EQ(result[1]->FontSize, "Default");
  EXPECT_EQ(fixture.handedSamples, result);
}

}  // namespace
