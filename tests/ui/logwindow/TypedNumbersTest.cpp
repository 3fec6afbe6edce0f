// Numbers typed into the log window's grids and record editors by a user whose desktop writes
// numbers with a decimal comma: each number cell takes "12,5" and "12.5" alike and the file holds
// 12.5; a text that is no number is refused with a message naming the field, the old value kept;
// a value cell that may hold a word keeps the word. The saved file is read back with Python.
#include <QComboBox>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <clocale>

#include <gtest/gtest.h>

#include "DataEntryTestSupport.h"
#include "base/TextUtil.h"
#include "model/Layer.h"
#include "model/LogData.h"
#include "model/Water.h"
#include "model/clsFileData.h"
#include "ui/controls/ZtListBox.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/controls/ZtTextField.h"
#include "ui/editors/frmLayers.h"
#include "ui/editors/frmSamples.h"
#include "ui/logwindow/frmLog.h"

namespace fs = std::filesystem;

namespace qv::test::entry {
namespace {

// One log with an entry of every kind; every number the grids show is 7 or a word.
const char* kProject = R"(<?xml version="1.0"?>
<Document Title="t" Version="4" FullVersion="4.8.2.2">
 <Dataset Label="B-1" PrintedOffset="" FirstTick="0">
  <Template Name="test.tpl"/>
  <Units Input="english" Output="english"/>
  <Header><Data Index="4" Value="B-1"/></Header>
  <Soil_Layers><Data Top="0" Type="Known" Bottom="" Soil_Type="SM" Consistency="" Description="Silty sand" FontSize="Default" ColorOverride="" BackColorOverride="" Shrink="0" ShowOnDepthColumn="1" ShowOnElevationColumn="0"/></Soil_Layers>
  <Water><Data Depth="15.2" Text="AW 3/12/24" WaterType="solid"/></Water>
  <Samples><Data Top="2" Type="SPT" Number="S-1" Length="1.5" Blows="3-4-5" Lab1="NP" Style="Normal" Offset="" FontSize="" VerticalPosition="middle"/></Samples>
  <Recoveries><Data Length="5" Recovery="80%"/></Recoveries>
  <Images><Data Top="1" Column="Remarks" Align="center" Length="2" Filename="/pics/core.jpg"/></Images>
  <Well_Completion>
   <Backfill Top="0" Bottom="3" Backfill="Grout"/>
   <Labels Depth="1" PointsTo="Pipe 1" Label="Cap" Fontsizeoverride="Default"/>
   <Pipe1 enabled="1" endcap="1" wellbox="1" depth="20" wellboxtop="0" wellboxbottom="1" casingelevation="101" stickupheight="2" protectorheight="3"><SlottedSections Top="10" Bottom="20"/></Pipe1>
  </Well_Completion>
 </Dataset>
</Document>)";

// The desktop of a German user for as long as the test runs: the C library and Qt both write
// numbers with a decimal comma.
class GermanDesktop {
 public:
  GermanDesktop() : c_(std::setlocale(LC_ALL, nullptr)), qt_(QLocale()) {
    active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  }
  ~GermanDesktop() {
    std::setlocale(LC_ALL, c_.c_str());
    QLocale::setDefault(qt_);
  }
  bool active() const { return active_ && std::localeconv()->decimal_point == std::string(","); }

 private:
  std::string c_;
  QLocale qt_;
  bool active_ = false;
};

std::string refused(const std::string& field, const std::string& typed, const std::string& kept) {
  return field + " must be a number, such as 12.5 or 12,5. \"" + typed + "\" is not a number, so " + field + " keeps \"" +
         kept + "\".";
}

class TypedNumbers : public DataEntryWindow {
 protected:
  void SetUp() override {
    DataEntryWindow::SetUp();
    ASSERT_TRUE(german.active()) << "the install step generates de_DE.UTF-8";
  }
  // Opens the project from a file of its own, as a user does, with Formatted Entry off.
  fs::path openFile() {
    const fs::path file = home / "typed.qv4";
    writeFile(file, kProject);
    open();
    w->FileOpen(file, "");
    EXPECT_EQ(w->f, file);
    w->useLayerForm = false;
    w->setContentsChanged(false);
    return file;
  }
  GermanDesktop german;
};

// The water reading with a decimal comma, typed and saved with Ctrl+S before the cell is left:
// the row and its note stay, in the window and in the file. A word typed there instead is
// refused before anything is saved, and the file keeps the reading as it was.
TEST_F(TypedNumbers, AWaterDepthWithADecimalCommaIsSavedWithItsNote) {
  const fs::path file = openFile();
  w->tpData->setCurrentIndex(1);
  typeInto(w->lbWater, 0, 0, "abc", Qt::Key_unknown);
  QTest::keyClick(w->lbWater->ActiveCell(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], refused("Water Depth", "abc", "15.2"));
  EXPECT_EQ(w->lbWater->Cell(0, 0), "15.2");
  EXPECT_TRUE(w->ContentsChanged()) << "nothing was saved";
  EXPECT_EQ(savedAttribute(file, "Dataset/Water/Data[1]", "Depth"), "15.2");

  dialogs.messages.clear();
  typeInto(w->lbWater, 0, 0, "12,5", Qt::Key_unknown);
  QTest::keyClick(w->lbWater->ActiveCell(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
  EXPECT_FALSE(w->ContentsChanged()) << "Ctrl+S saved";
  ASSERT_GT(w->lbWater->RowCount(), 0);
  EXPECT_EQ(w->lbWater->Cell(0, 0), "12.5");
  EXPECT_EQ(w->lbWater->Cell(0, 2), "AW 3/12/24");
  EXPECT_EQ(savedAttribute(file, "Dataset/Water/Data[1]", "Depth"), "12.5");
  EXPECT_EQ(savedAttribute(file, "Dataset/Water/Data[1]", "Text"), "AW 3/12/24");
  clsFileData back;
  back.Open(file);
  ASSERT_EQ(back.Logs.at(0)->Water.size(), 1u);
}

// Every number cell of every grid, typed into as a user does and left with the Down arrow (Return
// would open the water list's pop-up beside its depth): what the cell and the saved file hold,
// and what the user is told.
TEST_F(TypedNumbers, EveryNumberCellOfEveryGridTakesEitherDecimalMarkAndRefusesTheRest) {
  using qv::typed::Kind;
  struct Cell {
    int tab;
    ZtListBox* frmLog::*list;
    int row, column;
    const char* field;
    Kind kind;
    const char* element;
    const char* attribute;
  };
  const Cell cells[] = {
      {0, &frmLog::lbLayers, 0, 0, "Layer Top", Kind::Number, "Soil_Layers/Data[1]", "Top"},
      {0, &frmLog::lbLayers, 0, 2, "Layer Bottom", Kind::Number, "Soil_Layers/Data[1]", "Bottom"},
      {0, &frmLog::lbLayers, 0, 6, "Layer Font Size", Kind::NumberOrWord, "Soil_Layers/Data[1]", "FontSize"},
      {1, &frmLog::lbWater, 0, 0, "Water Depth", Kind::Number, "Water/Data[1]", "Depth"},
      {2, &frmLog::lbSamples, 0, 0, "Sample Top", Kind::Number, "Samples/Data[1]", "Top"},
      {2, &frmLog::lbSamples, 0, 3, "Sample Length", Kind::Number, "Samples/Data[1]", "Length"},
      {2, &frmLog::lbSamples, 0, 4, "Sample Blow Count", Kind::NumberOrWord, "Samples/Data[1]", "Blows"},
      {2, &frmLog::lbSamples, 0, 6, "Sample Lab1", Kind::NumberOrWord, "Samples/Data[1]", "Lab1"},
      {2, &frmLog::lbSamples, 0, 12, "Sample Lab7", Kind::NumberOrWord, "Samples/Data[1]", "Lab7"},
      {3, &frmLog::lbImages, 0, 0, "Picture Top", Kind::Number, "Images/Data[1]", "Top"},
      {3, &frmLog::lbImages, 0, 3, "Picture Scaled Length", Kind::Number, "Images/Data[1]", "Length"},
      {4, &frmLog::lbPipe, 3, 1, "Well Box Top Depth", Kind::Number, "Well_Completion/Pipe1", "wellboxtop"},
      {4, &frmLog::lbPipe, 4, 1, "Well Box Bottom Depth", Kind::Number, "Well_Completion/Pipe1", "wellboxbottom"},
      {4, &frmLog::lbPipe, 5, 1, "Casing Depth", Kind::Number, "Well_Completion/Pipe1", "depth"},
      {4, &frmLog::lbPipe, 6, 1, "Top of Casing Elevation", Kind::Number, "Well_Completion/Pipe1", "casingelevation"},
      {4, &frmLog::lbPipe, 7, 1, "Stickup Height", Kind::Number, "Well_Completion/Pipe1", "stickupheight"},
      {4, &frmLog::lbPipe, 8, 1, "Protector Height", Kind::Number, "Well_Completion/Pipe1", "protectorheight"},
      {4, &frmLog::lbSlotted, 0, 0, "Slotted Interval Top", Kind::Number, "Well_Completion/Pipe1/SlottedSections", "Top"},
      {4, &frmLog::lbSlotted, 0, 1, "Slotted Interval Bottom", Kind::Number, "Well_Completion/Pipe1/SlottedSections", "Bottom"},
      {4, &frmLog::lbBackfill, 0, 0, "Backfill Top", Kind::Number, "Well_Completion/Backfill", "Top"},
      {4, &frmLog::lbBackfill, 0, 1, "Backfill Bottom", Kind::Number, "Well_Completion/Backfill", "Bottom"},
      {4, &frmLog::lbLabels, 0, 0, "Well Label Top", Kind::Number, "Well_Completion/Labels", "Depth"},
      {4, &frmLog::lbLabels, 0, 3, "Well Label Font Size", Kind::NumberOrWord, "Well_Completion/Labels", "Fontsizeoverride"},
      {5, &frmLog::lbRecoveries, 0, 0, "Recovery Distance", Kind::Number, "Recoveries/Data[1]", "Length"},
      {5, &frmLog::lbRecoveries, 0, 1, "Recovery", Kind::NumberOrWord, "Recoveries/Data[1]", "Recovery"},
  };
  struct Typed {
    const char* text;
    const char* number;  // what a number cell keeps; null: refused, the old value kept
    const char* value;   // what a cell that may hold a word keeps
  };
  // "12,5" comes last, so that every cell holds 12.5 when the project is saved.
  const Typed typings[] = {
      {"abc", nullptr, "abc"}, {"1.234,5", nullptr, "1.234,5"}, {"12.5", "12.5", "12.5"}, {"12,5", "12.5", "12.5"}};

  openFile();
  for (const Cell& c : cells) {
    ZtListBox* list = w->*c.list;
    w->tpData->setCurrentIndex(c.tab);
    for (const Typed& t : typings) {
      SCOPED_TRACE(std::string(c.field) + " typed " + t.text);
      list->setCell(c.row, c.column, "7");
      list->CallUpdateEvent();
      dialogs.messages.clear();
      typeInto(list, c.row, c.column, t.text, Qt::Key_Down);
      const char* kept = c.kind == Kind::Number ? t.number : t.value;
      EXPECT_EQ(list->Cell(c.row, c.column), kept ? kept : "7");
      if (kept) {
        EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
      } else {
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0], refused(c.field, t.text, "7"));
      }
    }
    // Leaves the cell the arrow moved to, so that the next list starts afresh.
    ASSERT_TRUE(list->FinishEditing());
  }
  const fs::path saved = save();
  for (const Cell& c : cells)
    EXPECT_EQ(savedAttribute(saved, std::string("Dataset/") + c.element, c.attribute), "12.5") << c.field;
  EXPECT_EQ(savedAttribute(saved, "Dataset/Water/Data[1]", "Text"), "AW 3/12/24");
}

// Log Offset and First Tick At beside the header: typed into as a user does and left with Tab,
// "1,5" is shown and saved as 1.5; a word is refused, naming the field, the number kept; a word
// still in the field when Ctrl+S is pressed is refused before anything is saved.
TEST_F(TypedNumbers, TheHeaderNumberFieldsTakeEitherMarkAndRefuseAWord) {
  const fs::path file = openFile();
  struct Field {
    ZtTextField* frmLog::*edit;
    const char* name;
    const char* attribute;
  };
  const Field fields[] = {{&frmLog::tfOffset, "Log Offset", "PrintedOffset"},
                          {&frmLog::tfFirstTick, "First Tick At", "FirstTick"}};
  for (const Field& f : fields) {
    SCOPED_TRACE(f.name);
    QLineEdit* edit = w->*f.edit;
    dialogs.messages.clear();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "1,5");
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
    EXPECT_EQ(edit->text().toStdString(), "1.5");

    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "abc");
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], refused(f.name, "abc", "1.5"));
    EXPECT_EQ(edit->text().toStdString(), "1.5");

    dialogs.messages.clear();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "1.234,5");
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], refused(f.name, "1.234,5", "1.5"));
    EXPECT_TRUE(w->ContentsChanged()) << "nothing was saved";
  }
  dialogs.messages.clear();
  QTest::keyClick(w->tfFirstTick, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
  EXPECT_FALSE(w->ContentsChanged()) << "Ctrl+S saved";
  EXPECT_EQ(savedAttribute(file, "Dataset", "PrintedOffset"), "1.5");
  EXPECT_EQ(savedAttribute(file, "Dataset", "FirstTick"), "1.5");
}

// The Voxler file a German user exports from the window holds the surface elevation with a
// point, as the format has it and as the other numbers of its line stand: the program's Qt
// application takes the desktop's locale for the C library too.
TEST_F(TypedNumbers, TheVoxlerExportWritesTheElevationWithAPoint) {
  openFile();
  QLineEdit* elevation = w->taInput[16];
  elevation->setFocus();
  elevation->selectAll();
  QTest::keyClicks(elevation, "102.5 ft");
  QTest::keyClick(elevation, Qt::Key_Tab);
  dialogs.answerFile(home / "out");
  w->ExportLogs("vox");
  EXPECT_EQ(dialogs.messages.back(), "Data exported to " + (home / "out.vox").string());
  EXPECT_EQ(readFile(home / "out.vox"), "B-1\r\nB-1\t\t\t102.5\tSM\tSilty sand\t0\r\n\r\n\r\n");
}

// The Soil Layer Input: a word typed as a layer's Top is refused at Next, the layer keeping its
// top and the window staying on it, so neither it nor the layers after it are rewritten; a
// decimal comma is taken. The four tops are saved as 0.5|3.5|7|12.
TEST_F(TypedNumbers, TheLayerEditorRefusesAWordAsTopAndKeepsEveryLayer) {
  const std::string fourLayers = qv::replaceAll(
      kProject, "</Soil_Layers>",
      R"(<Data Top="3.5" Type="Known" Soil_Type="ML"/><Data Top="7" Type="Known" Soil_Type="CL"/><Data Top="12" Type="Known" Soil_Type="GP"/></Soil_Layers>)");
  open(fourLayers);
  w->Activate();
  w->useLayerForm = true;
  w->tpData->setCurrentIndex(0);
  const std::string path = (home / "sample.qv4").string();
  std::vector<std::string> told;
  std::string shownAfterRefusal;
  whenModal([&](QWidget* modal) {
    auto* form = qobject_cast<frmLayers*>(modal);
    ASSERT_NE(form, nullptr);
    form->txtTop->selectAll();
    QTest::keyClicks(form->txtTop, QString::fromStdString(path));
    QTest::mouseClick(form->cmdNext, Qt::LeftButton);
    told = dialogs.messages;
    shownAfterRefusal = form->txtTop->text().toStdString();
    EXPECT_EQ(form->layerNumber, 0) << "the window stays on the layer";
    QTest::mouseClick(form->cmdDone, Qt::LeftButton);
    if (form->isVisible()) form->done(0);
  });
  clickCell(w->lbLayers, 0, 0);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], refused("Layer Top", path, "0"));
  EXPECT_EQ(shownAfterRefusal, "0");

  dialogs.messages.clear();
  whenModal([&](QWidget* modal) {
    auto* form = qobject_cast<frmLayers*>(modal);
    ASSERT_NE(form, nullptr);
    form->txtTop->selectAll();
    QTest::keyClicks(form->txtTop, "0,5");
    QTest::mouseClick(form->cmdNext, Qt::LeftButton);
    EXPECT_EQ(form->layerNumber, 1);
    QTest::mouseClick(form->cmdDone, Qt::LeftButton);
    if (form->isVisible()) form->done(0);
  });
  clickCell(w->lbLayers, 0, 0);
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
  const fs::path saved = save();
  std::string tops;
  for (int i = 1; i <= 4; ++i)
    tops += (i > 1 ? "|" : "") + savedAttribute(saved, "Dataset/Soil_Layers/Data[" + std::to_string(i) + "]", "Top");
  EXPECT_EQ(tops, "0.5|3.5|7|12");
}

// The Sample Input: a decimal comma in its depths is taken, a word in Length refused at
// Finished with the old length back and the window open; a word as blow count or laboratory
// value ("WOH", "NP") is a value of its own and kept.
TEST_F(TypedNumbers, TheSampleEditorTakesEitherMarkAndRefusesAWordAsLength) {
  open(kProject);
  w->Activate();
  w->useLayerForm = true;
  w->tpData->setCurrentIndex(2);
  std::vector<std::string> told;
  bool openAfterRefusal = false;
  std::string lengthAfterRefusal;
  whenModal([&](QWidget* modal) {
    auto* form = qobject_cast<frmSamples*>(modal);
    ASSERT_NE(form, nullptr);
    auto retype = [](ZtTextField* field, const char* text) {
      field->selectAll();
      QTest::keyClicks(field, text);
    };
    retype(form->txtTop, "2,25");
    retype(form->txtLength, "abc");
    retype(form->txtBlows, "WOH");
    retype(form->txtLab[1], "12,5");
    QTest::mouseClick(form->cmdDone, Qt::LeftButton);
    told = dialogs.messages;
    openAfterRefusal = form->isVisible();
    lengthAfterRefusal = form->txtLength->text().toStdString();
    retype(form->txtLength, "1,75");
    QTest::mouseClick(form->cmdDone, Qt::LeftButton);
    if (form->isVisible()) form->done(0);
  });
  clickCell(w->lbSamples, 0, 0);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], refused("Sample Length", "abc", "1.5"));
  EXPECT_TRUE(openAfterRefusal);
  EXPECT_EQ(lengthAfterRefusal, "1.5");
  const fs::path saved = save();
  EXPECT_EQ(savedAttribute(saved, "Dataset/Samples/Data[1]", "Top"), "2.25");
  EXPECT_EQ(savedAttribute(saved, "Dataset/Samples/Data[1]", "Length"), "1.75");
  EXPECT_EQ(savedAttribute(saved, "Dataset/Samples/Data[1]", "Blows"), "WOH");
  EXPECT_EQ(savedAttribute(saved, "Dataset/Samples/Data[1]", "Lab2"), "12.5");
  EXPECT_EQ(savedAttribute(saved, "Dataset/Samples/Data[1]", "Lab1"), "NP");
}

}  // namespace
}  // namespace qv::test::entry
