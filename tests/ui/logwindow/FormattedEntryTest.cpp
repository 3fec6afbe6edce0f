// "Formatted Entry" through the log window, by clicks and keys: a click in the layer or sample list
// opens the record editor on that row; every save inside the editor redraws the list behind it;
// colours keep their meaning from the file through the editor back into the file; the calendar's
// picked day reaches a header field.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "DataEntryTestSupport.h"
#include "app/App.h"
#include "base/AppState.h"
#include "model/Layer.h"
#include "model/LogData.h"
#include "model/Sample.h"
#include "model/clsFileData.h"
#include "ui/controls/ZtListBox.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/controls/ZtTextField.h"
#include "ui/editors/ccColor.h"
#include "ui/editors/frmLayers.h"
#include "ui/editors/frmSamples.h"
#include "ui/editors/iCalMiniCalendar.h"
#include "ui/editors/winCal.h"
#include "ui/editors/winColorPicker.h"
#include "ui/logwindow/frmLog.h"

namespace qv::test::entry {
namespace {

// Drives the modal record editors with mouse and key events and checks the outcome in the editor's
// fields, the window's lists, the log's records and, for colours, the saved XML. In the tests that
// open an editor, a callback goes to whenModal first, then a click or menu action opens the
// editor, the callback works it and closes it, and only then do the checks on window and log run.
// The window w and its log() outlive a single row of a test table, so the two navigation tables
// build fresh records at the start of a case.
const char* kThreeLayers = R"(<?xml version="1.0"?>
<Document Title="t" Version="4" FullVersion="4.8.2.2">
 <Dataset Label="B-1">
  <Units Input="english" Output="english"/>
  <Soil_Layers>
   <Data Top="0" Type="Known" Bottom="" Soil_Type="SM" Description="Silty sand" FontSize="Default" ColorOverride="&amp;h00FF8000" BackColorOverride="&amp;hFFFFFF" Shrink="0" ShowOnDepthColumn="0" ShowOnElevationColumn="0"/>
   <Data Top="5" Type="Known" Bottom="" Soil_Type="CL" Description="Lean clay" FontSize="Default" ColorOverride="255" BackColorOverride="&amp;hFFFFFF" Shrink="0" ShowOnDepthColumn="0" ShowOnElevationColumn="0"/>
   <Data Top="10" Type="Known" Bottom="" Soil_Type="GP" Description="Gravel" FontSize="Default" ColorOverride="&amp;hFFFFFF" BackColorOverride="&amp;hFFFFFF" Shrink="0" ShowOnDepthColumn="0" ShowOnElevationColumn="0"/>
  </Soil_Layers>
  <Samples>
   <Data Top="2" Type="SPT" Number="S-1" Length="18" Blows="3-4-5"/>
   <Data Top="7" Type="SPT" Number="S-2" Length="18" Blows="6-8-9"/>
  </Samples>
 </Dataset>
</Document>)";

// The top depths the layer list shows, without the blank rows it keeps below the last layer.
std::vector<std::string> layerTops(frmLog* w) {
  // Only blanks at the end are cut. A blank row in front of or between layers would stay as "" and
  // fail the comparison, so an expected list without "" also says that a blank layer has no row
  // there.
  std::vector<std::string> tops;
  for (int row = 0; row < w->lbLayers->RowCount(); ++row) tops.push_back(w->lbLayers->Cell(row, 0));
  while (!tops.empty() && tops.back().empty()) tops.pop_back();
  return tops;
}

// Keeps blank tops, unlike layerTops, so a blank layer left at the end of the log shows up here as
// a trailing "".
std::vector<std::string> modelTops(const LogData& log) {
  std::vector<std::string> tops;
  for (const auto& layer : log.Layers) tops.push_back(layer->Top);
  return tops;
}

// Opens the three layers and two samples above before a test. The base SetUp has to run first
// because open() and w belong to the base fixture.
class FormattedEntry : public DataEntryWindow {
 protected:
  void SetUp() override {
    DataEntryWindow::SetUp();
    open(kThreeLayers);
    w->Activate();
    // The layer tests expect a click to open the record editor, so the switch is set by hand here
    // and again for a window opened later in a test.
    w->useLayerForm = true;
  }
};

// One row of the navigation table: the row clicked, what the user does in the editor (each step
// a click or a key, and what the list behind the editor shows right after it), and the layers at
// the end.
struct Step {
  std::function<void(frmLayers&)> act;
  // Not compared for a step that closes the editor; the case's final layers cover that one.
  std::vector<std::string> listAfter;  // the log window's layer list while the editor is still up
};
// The row is zero-based and may lie below the last layer. The final tops must match both the log
// and the list.
struct LayerCase {
  const char* name;
  int row;
  std::vector<Step> steps;
  std::vector<std::string> after;
};

// Selecting first makes the typed text replace the old depth instead of joining it. No Return is
// sent, so the form holds the new depth while the log still has the old one.
void typeTop(frmLayers& form, const char* text) {
  form.txtTop->selectAll();
  QTest::keyClicks(form.txtTop, QString::fromLatin1(text));
}

TEST_F(FormattedEntry, LayerEditorNavigationThroughTheWindow) {
  // These three helpers build steps for a form that does not exist yet: they capture their
  // argument by value, because the step runs long after the helper has returned, and take the form
  // when called.
  auto key = [](Qt::Key k) { return [k](frmLayers& form) { QTest::keyClick(form.txtTop, k); }; };
  // A pointer to member names the button before there is a form to take it from.
  auto click = [](ZtPushButton* frmLayers::*button) {
    return [button](frmLayers& form) { QTest::mouseClick(form.*button, Qt::LeftButton); };
  };
  auto type = [](const char* text) { return [text](frmLayers& form) { typeTop(form, text); }; };
  // Typing alone leaves the list as it was; a save changes it. In the first case "1" shows up only
  // after Return. In the delete case the list still reads 0, 5, 10 after the button and loses the
  // 5 once Finished is clicked. Row 4 with three layers means index 4, so a blank is put at index
  // 3; it is gone from the log at the end, which leaves 0, 5, 10, 12.
  const std::vector<LayerCase> cases = {
      {"Return stores and moves on, Escape finishes",
       0,
       {{type("1"), {"0", "5", "10"}}, {key(Qt::Key_Return), {"1", "5", "10"}}, {key(Qt::Key_Escape), {"1", "5", "10"}}},
       {"1", "5", "10"}},
      {"Next on the last layer begins a new one, which Finished drops without a top depth",
       2,
       {{key(Qt::Key_Return), {"0", "5", "10"}}, {click(&frmLayers::cmdDone), {"0", "5", "10"}}},
       {"0", "5", "10"}},
      {"Previous on the first layer puts an empty layer in front",
       0,
       {{click(&frmLayers::cmdPrevious), {"0", "5", "10"}}, {type("-1"), {"0", "5", "10"}},
        {click(&frmLayers::cmdDone), {"-1", "0", "5", "10"}}},
       {"-1", "0", "5", "10"}},
      {"Insert Layer stores and shows a new layer in front of the current one",
       1,
       {{type("6"), {"0", "5", "10"}}, {click(&frmLayers::cmdInsert), {"0", "6", "10"}}, {type("3"), {"0", "6", "10"}},
        {click(&frmLayers::cmdDone), {"0", "3", "6", "10"}}},
       {"0", "3", "6", "10"}},
      {"Delete Layer removes the layer without storing the form",
       1,
       {{type("99"), {"0", "5", "10"}}, {click(&frmLayers::cmdDelete), {"0", "5", "10"}},
        {click(&frmLayers::cmdDone), {"0", "10"}}},
       {"0", "10"}},
      // The blank layer the window put in between has no row of its own once the list is redrawn.
      {"A click below the last layer pads the log and opens on a new layer",
       4,
       {{type("12"), {"0", "5", "10"}}, {click(&frmLayers::cmdDone), {}}},
       {"0", "5", "10", "12"}},
  };
  for (const LayerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the file's three layers.
    std::vector<std::shared_ptr<Layer>> fresh;
    for (const char* top : {"0", "5", "10"}) {
      auto layer = std::make_shared<Layer>();
      layer->Top = top;
      fresh.push_back(layer);
    }
    // The log and the list are both reset, since the click goes by the list's rows and the result
    // is read from the log. The changed marker is cleared last, so that the check at the end sees
    // only what the editor session did.
    log().Layers = fresh;
    w->GetLayers(log().Layers);
    w->setContentsChanged(false);
    // Has to be in place before the click: the click returns only when the editor has closed, so
    // the steps must run from inside it.
    whenModal([&](QWidget* modal) {
      auto* form = qobject_cast<frmLayers*>(modal);
      ASSERT_NE(form, nullptr);
      for (const Step& step : c.steps) {
        step.act(*form);
        // A step such as Escape or Finished may have closed the editor, and then there is no list
        // behind it to compare.
        if (!form->isVisible()) break;
        EXPECT_EQ(layerTops(w), step.listAfter);
      }
      // Ends the editor if the steps left it open, so that the click which opened it can return.
      if (form->isVisible()) QTest::mouseClick(form->cmdDone, Qt::LeftButton);
    });
    clickCell(w->lbLayers, c.row, 0);
    EXPECT_EQ(modelTops(log()), c.after);
    EXPECT_EQ(layerTops(w), c.after);
    EXPECT_TRUE(w->ContentsChanged());
  }
}

// The file holds colours in two notations. The hex form has red in the high byte: &h00FF8000 is
// 255, 128, 0. The plain decimal has red in the low byte: 255 is pure red, not blue. Saving writes
// one notation for both, so 255 comes back as &h00FF0000 and the short &hFFFFFF as &h00FFFFFF.
TEST_F(FormattedEntry, ColoursRoundTripThroughTheEditorIntoTheFile) {
  std::vector<QColor> shown;
  whenModal([&](QWidget* modal) {
    auto* form = qobject_cast<frmLayers*>(modal);
    ASSERT_NE(form, nullptr);
    // Return stores and moves on for the first two layers; Escape on the third closes the editor,
    // so one session reads all three colours.
    for (int i = 0; i < 3; ++i) {
      shown.push_back(form->cbColor->GetColor());
      QTest::keyClick(form->txtTop, i < 2 ? Qt::Key_Return : Qt::Key_Escape);
    }
  });
  clickCell(w->lbLayers, 0, 0);
  EXPECT_EQ(shown, (std::vector<QColor>{QColor(255, 128, 0), QColor(255, 0, 0), QColor(255, 255, 255)}));
  const auto file = save();
  EXPECT_EQ(savedAttribute(file, "Dataset/Soil_Layers/Data[1]", "ColorOverride"), "&h00FF8000");
  EXPECT_EQ(savedAttribute(file, "Dataset/Soil_Layers/Data[2]", "ColorOverride"), "&h00FF0000");
  EXPECT_EQ(savedAttribute(file, "Dataset/Soil_Layers/Data[3]", "ColorOverride"), "&h00FFFFFF");
  EXPECT_EQ(savedAttribute(file, "Dataset/Soil_Layers/Data[3]", "BackColorOverride"), "&h00FFFFFF");
}

TEST_F(FormattedEntry, ColourPickedThroughTheSwatchIsSavedAndReopens) {
  whenModal([&](QWidget* modal) {
    auto* form = qobject_cast<frmLayers*>(modal);
    ASSERT_NE(form, nullptr);
    // The chooser is a second modal window on top of the editor, so its callback is registered
    // inside the first one, before the swatch is clicked.
    whenModal([](QWidget* chooser) {
      auto* picker = qobject_cast<winColorPicker*>(chooser);
      ASSERT_NE(picker, nullptr);
      QTest::keyClicks(picker->sfMunsell, QStringLiteral("10YR 5/6"));
      // visualRect gives viewport coordinates, and an item view takes its mouse events on the
      // viewport, so both events go there. Row 0 is the first entry left by the search text.
      const QPoint at = picker->lbMunsell->visualRect(picker->lbMunsell->model()->index(0, 0)).center();
      QTest::mousePress(picker->lbMunsell->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseRelease(picker->lbMunsell->viewport(), Qt::LeftButton, {}, at);
    });
    QTest::mouseClick(form->cbColor, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(form->cbColor->GetColor(), QColor(0x9D, 0x73, 0x37));
    QTest::mouseClick(form->cmdDone, Qt::LeftButton);
  });
  clickCell(w->lbLayers, 1, 0);
  const auto file = save();
  // List rows count from 0 and the XML path from 1, so the layer clicked in row 1 is Data[2].
  EXPECT_EQ(savedAttribute(file, "Dataset/Soil_Layers/Data[2]", "ColorOverride"), "&h009D7337");

  // A new window on the saved file shows the colour again.
  open(readFile(file));
  w->Activate();
  w->useLayerForm = true;
  QColor reopened;
  whenModal([&](QWidget* modal) {
    auto* form = qobject_cast<frmLayers*>(modal);
    ASSERT_NE(form, nullptr);
    reopened = form->cbColor->GetColor();
    QTest::mouseClick(form->cmdDone, Qt::LeftButton);
  });
  clickCell(w->lbLayers, 1, 0);
  EXPECT_EQ(reopened, QColor(0x9D, 0x73, 0x37));
}

// Blank samples are kept where blank layers are dropped: a click on row 3 with two samples leaves
// "S-1", "S-2", "", "S-4", the "" being the padding at index 2. Escape differs as well and leaves
// this editor open.
TEST_F(FormattedEntry, SampleEditorNavigationThroughTheWindow) {
  struct Case {
    const char* name;
    int row;
    std::function<void(frmSamples&)> act;
    std::vector<std::string> ids;
  };
  auto idsOf = [](const LogData& log) {
    std::vector<std::string> ids;
    for (const auto& s : log.Samples) ids.push_back(s->Label);
    return ids;
  };
  const std::vector<Case> cases = {
      {"Return is Next: the sample is stored and the next shown; Escape does nothing",
       0,
       [&](frmSamples& form) {
         form.txtDesignation->selectAll();
         QTest::keyClicks(form.txtDesignation, "S-1a");
         QTest::keyClick(form.txtDesignation, Qt::Key_Return);
         EXPECT_EQ(form.txtDesignation->text(), "S-2");
         EXPECT_EQ(idsOf(log()), (std::vector<std::string>{"S-1a", "S-2"}));  // refreshed behind the editor
         QTest::keyClick(form.txtDesignation, Qt::Key_Escape);
         EXPECT_TRUE(form.isVisible());
         QTest::mouseClick(form.cmdDone, Qt::LeftButton);
       },
       {"S-1a", "S-2"}},
      {"Previous on the first sample adds a blank in front, which Finished keeps",
       0,
       [](frmSamples& form) {
         QTest::mouseClick(form.cmdPrevious, Qt::LeftButton);
         QTest::mouseClick(form.cmdDone, Qt::LeftButton);
       },
       {"", "S-1", "S-2"}},
      {"Next on the last sample adds a blank behind it",
       1,
       [](frmSamples& form) {
         QTest::mouseClick(form.cmdNext, Qt::LeftButton);
         QTest::mouseClick(form.cmdDone, Qt::LeftButton);
       },
       {"S-1", "S-2", ""}},
      {"Delete Sample on the last of several puts a blank in its place",
       1,
       [](frmSamples& form) {
         QTest::mouseClick(form.cmdDelete, Qt::LeftButton);
         QTest::mouseClick(form.cmdDone, Qt::LeftButton);
       },
       {"S-1", ""}},
      {"A click below the last sample opens a new blank one",
       3,
       [](frmSamples& form) {
         // The number is the zero-based index, the same as the row clicked.
         EXPECT_EQ(form.SampleNumber, 3);
         QTest::keyClicks(form.txtDesignation, "S-4");
         QTest::mouseClick(form.cmdDone, Qt::LeftButton);
       },
       {"S-1", "S-2", "", "S-4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::shared_ptr<Sample>> fresh;
    for (const char* id : {"S-1", "S-2"}) {
      auto sample = std::make_shared<Sample>();
      sample->Label = id;
      fresh.push_back(sample);
    }
    // Only the window is given the fresh samples; the ids checked at the end of the case are read
    // from the log.
    w->GetSamples(fresh);
    whenModal([&](QWidget* modal) {
      auto* form = qobject_cast<frmSamples*>(modal);
      ASSERT_NE(form, nullptr);
      c.act(*form);
      if (form->isVisible()) QTest::mouseClick(form->cmdDone, Qt::LeftButton);
    });
    clickCell(w->lbSamples, c.row, 0);
    EXPECT_EQ(idsOf(log()), c.ids);
  }
}

TEST_F(FormattedEntry, CalendarByClicksWritesTheDateIntoAHeaderField) {
  // Replaces the calendar's source of today's date with a fixed day, so that July 2026 is the
  // month on show whenever the test runs. The destructor puts the real date back however the test
  // ends, because the hook is static and would reach later tests.
  struct Clock {
    Clock() { iCalMiniCalendar::today() = [] { return QDate(2026, 7, 17); }; }
    ~Clock() { iCalMiniCalendar::today() = [] { return QDate::currentDate(); }; }
  } clock;
  whenModal([](QWidget* modal) {
    auto* window = qobject_cast<winCal*>(modal);
    ASSERT_NE(window, nullptr);
    // The click lands at x = 6 * 28 + 14 = 182, the middle of the seventh 28-pixel column, and 10
    // pixels into the first row of days, which starts at 37.
    iCalMiniCalendar* calendar = window->iCalMiniCalendar1;
    (void)calendar->grab();
    // July 2026 begins on a Wednesday: the 4th is the Saturday of the first row.
    QTest::mouseClick(calendar, Qt::LeftButton, {}, QPoint(6 * 28 + 14, 37 + 10));
    QTest::mouseClick(window->PushButton1, Qt::LeftButton);
  });
  // Calls the field's menu action directly. Index 4 names both the input field and the header
  // entry, and the date is written without leading zeros.
  w->taInput_ContextualMenuAction(4, QStringLiteral("Calendar"));
  EXPECT_EQ(w->taInput[4]->text(), "7/4/2026");
  EXPECT_EQ(log().Header.at(4), "7/4/2026");
}

// A material or sampler library that cannot be read opens no record editor: the click tells the
// user what the Tools menu's manager tells about the same file, and the log is left as it was.
TEST_F(FormattedEntry, AnUnreadableLibraryIsToldAndLeavesTheLogAsItWas) {
  // Ties a library file, cut off in the middle of an element, to the list whose click needs it and
  // to the manager that reads the same file.
  struct Case {
    const char* name;
    std::filesystem::path file;
    const char* text;
    ZtListBox* list;
    void (App::*manager)();
  };
  const std::vector<Case> cases = {
      {"materials", qv::appState().fMaterials,
       R"(<?xml version="1.0"?><materials><material source="override"><id>Asph)", w->lbLayers, &App::ToolsEditMaterials},
      {"samplers", qv::appState().fSamplers, R"(<?xml version="1.0"?><samplers><sampler><id>SS)", w->lbSamples,
       &App::ToolsEditSamplers},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::create_directories(c.file.parent_path());
    // The files lie at the application's shared paths, so earlier contents are put back at the end
    // of the case; an empty string here means the file is removed instead.
    const std::string kept = std::filesystem::exists(c.file) ? readFile(c.file) : std::string();
    writeFile(c.file, c.text);
    w->setContentsChanged(false);
    dialogs.messages.clear();
    // A row below the last record as well as one on a record.
    for (int row : {4, 0}) {
      clickCell(c.list, row, 0);
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
      // With a readable library, a click on row 4 would pad the log with blank records. The counts
      // of 3 and 2 show that the library is read before the log is touched.
      EXPECT_EQ(log().Layers.size(), 3u);
      EXPECT_EQ(log().Samples.size(), 2u);
    }
    EXPECT_FALSE(w->ContentsChanged());
    (app().*c.manager)();
    // Two from the clicks on rows 4 and 0, and the third from the manager, whose wording the other
    // two must match.
    ASSERT_EQ(dialogs.messages.size(), 3u);
    EXPECT_NE(dialogs.messages[0].find(c.file.filename().string()), std::string::npos) << dialogs.messages[0];
    EXPECT_EQ(dialogs.messages[0], dialogs.messages[2]);
    EXPECT_EQ(dialogs.messages[1], dialogs.messages[2]);
    // Neither the clicks nor the manager may write over a file they could not read.
    EXPECT_EQ(readFile(c.file), c.text);
    if (kept.empty()) std::filesystem::remove(c.file);
    else writeFile(c.file, kept);
  }
  EXPECT_EQ(layerTops(w), (std::vector<std::string>{"0", "5", "10"}));
}

}  // namespace
}  // namespace qv::test::entry
