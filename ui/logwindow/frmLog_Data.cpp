// The log window's data entry: the header fields with their context menus, the unit pop-ups,
// offsets and project information, and the handlers of the six data tabs. Every handler works on
// the current log and marks the window changed when it stores an edit.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <chrono>

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/frmMultilineEdit.h"
#include "base/AppState.h"
#include "base/Dialogs.h"
#include "base/Host.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "model/XMLExtends.h"
#include "model/XmlFile.h"
#include "model/clsFileData.h"
#include "template/clsTemplateData.h"
#include "ui/controls/ZtLabel.h"
#include "ui/controls/ZtListBox.h"
#include "ui/controls/ZtTextArea.h"
#include "ui/controls/TypedNumber.h"
#include "ui/controls/ZtTextField.h"
#include "ui/editors/RecordEditorHost.h"
#include "ui/editors/frmCustomHeader.h"
#include "ui/editors/frmFrequentlyUsed.h"
#include "ui/editors/frmLayers.h"
#include "ui/editors/frmSamples.h"
#include "ui/editors/iCalMiniCalendar.h"
#include "ui/editors/winCal.h"
#include "ui/logwindow/DataLists.h"
#include "ui/logwindow/LogDataControls.h"
#include "ui/logwindow/LogDataRows.h"
#include "ui/logwindow/frmLog.h"

namespace {

// The time of the last press on a header caption, shared by every caption of every window.
double lastCaptionPress = 0;

// At sixty ticks a second this is a third of a second. Presses at ticks 100 and 115 are 15 apart
// and count as double; presses at 100 and 120 do not, because the comparison is strict.
constexpr double kDoublePressTicks = 20;

}  // namespace

// Key releases and presses of the header fields, and presses on their captions, reach the
// window's handlers through this filter; the window's own event filter stays its layout's.
class DataEntryFilter : public QObject {
 public:
  // The window is the filter's QObject parent and deletes it, so w_ stays valid for as long as the
  // filter exists.
  explicit DataEntryFilter(frmLog* window) : QObject(window), w_(window) {}

 protected:
  // Returning false passes the event on to the widget, so a field still places its cursor and
  // takes its keys after the handler has run. Both press handlers return false on every path, so
  // the filter observes events without swallowing them.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QVariant index = watched->property("dataEntryIndex");
    // Without this test a widget lacking the property would be taken for field 0, since toInt()
    // gives 0 for an invalid value.
    if (!index.isValid()) return false;
    const int i = index.toInt();
    const bool caption = watched->property("dataEntryCaption").toBool();
    if (event->type() == QEvent::KeyRelease && !caption) {
      w_->taInput_KeyUp(i, static_cast<QKeyEvent*>(event)->key());
    } else if (event->type() == QEvent::MouseButtonPress ||
               (caption && event->type() == QEvent::MouseButtonDblClick)) {
      // The second press of a double click comes as a double-click event; the caption counts
      // presses itself, so it is a press like any other.
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      return caption ? w_->stInput_MouseDown(i, at.x(), at.y()) : w_->taInput_MouseDown(i, at.x(), at.y());
    }
    return false;
  }

 private:
  frmLog* w_;
};

// Returns a reference to a function-local static, so assigning to the result replaces the clock
// for all windows. The default is built on the first call.
std::function<double()>& frmLog::tickCount() {
  static std::function<double()> clock = [] {
    using namespace std::chrono;
    // A steady clock does not jump when the system time is changed, so the gap between two presses
    // stays true. Half a second comes out as 30 ticks.
    return duration<double>(steady_clock::now().time_since_epoch()).count() * 60.0;
  };
  return clock;
}

// The result of exec() is not looked at, so a calendar closed without a choice also yields a
// PickedDate. The caller has to pass it through calendarDate before using it.
std::function<std::optional<frmLog::PickedDate>(QWidget*)>& frmLog::pickDate() {
  static std::function<std::optional<PickedDate>(QWidget*)> picker = [](QWidget* parent) -> std::optional<PickedDate> {
    winCal calendar(parent);
    calendar.move(QCursor::pos());
    calendar.exec();
    const iCalMiniCalendar& c = *calendar.iCalMiniCalendar1;
    return PickedDate{c.currentmonth, c.selectednumber, c.currentyear};
  };
  return picker;
}

// The field is edited in place through the reference. A false answer tells EditHeader to leave the
// template file unwritten.
std::function<bool(Header&)>& frmLog::editHeaderText() {
  static std::function<bool(Header&)> editor = [](Header& field) {
    frmCustomHeader window(QApplication::activeWindow());
    window.SetData(field);
    // "OK" is the window's only way out; it writes the field back before it closes.
    return window.exec() == QDialog::Accepted;
  };
  return editor;
}

// displayingLog comes first because filling the controls fires their change signals, which would
// otherwise write the shown log's values into the selected one. The pointer does not own the log;
// the project's list does. With nothing selected currentLog() is -1, validLog refuses it and the
// result is null, which callers must check.
LogData* frmLog::dataLog() const {
  if (displayingLog >= 0 && validLog(displayingLog)) return fd->Logs[static_cast<std::size_t>(displayingLog)].get();
  const int n = currentLog();
  return validLog(n) ? fd->Logs[static_cast<std::size_t>(n)].get() : nullptr;
}

// Meant to run once per window, after the controls exist: a second call would connect every signal
// twice and install a second filter. pmPipe needs its entries beforehand, because the label list
// is prepared with their count.
void frmLog::connectDataEntry() {
  // The record editors hand their arrays to the log window activated last.
  qv::activeLogWindow().GetLayers = [](std::vector<std::shared_ptr<Layer>>& layers) {
    // The window is looked up when the hook is called and `this` is not captured. Each new window
    // can therefore install the hook again, and closing the window that set it leaves no dangling
    // pointer. With no active window the array is ignored.
    if (App* app = App::instance(); app && app->ActiveWindow) app->ActiveWindow->GetLayers(layers);
  };
  qv::activeLogWindow().GetSamples = [](std::vector<std::shared_ptr<Sample>>& samples) {
    if (App* app = App::instance(); app && app->ActiveWindow) app->ActiveWindow->GetSamples(samples);
  };
  auto* filter = new DataEntryFilter(this);
  // Caption and input of a pair carry the same index. DataEntryFilter reads it to choose the
  // handler's argument, and the extra caption property tells the two widgets apart.
  for (int i = 0; i < static_cast<int>(taInput.size()); ++i) {
    ZtTextField* input = taInput[static_cast<std::size_t>(i)];
    ZtLabel* caption = stInput[static_cast<std::size_t>(i)];
    input->setProperty("dataEntryIndex", i);
    caption->setProperty("dataEntryIndex", i);
    caption->setProperty("dataEntryCaption", true);
    input->installEventFilter(filter);
    caption->installEventFilter(filter);
    // textChanged also fires when the program sets the text, so its handler only marks the window
    // changed. Storing in the log is left to textEdited and key releases, which come from the
    // user; code that calls setText has to store the value itself.
    connect(input, &QLineEdit::textChanged, this, [this, i] { taInput_TextChange(i); });
    // Pasting or cutting through the context menu changes the text without a key release.
    connect(input, &QLineEdit::textEdited, this, [this, i] { taInput_TextEdited(i); });
    input->events.ConstructContextualMenu = [this, i](QMenu* base, int x, int y) {
      return taInput_ConstructContextualMenu(i, base, x, y);
    };
    // The caption is taken from the action's data, not its visible text, in which ampersands are
    // doubled. Standard actions of the menu carry no caption data.
    input->events.ContextualMenuAction = [this, i](QAction* chosen) {
      return chosen && taInput_ContextualMenuAction(i, chosen->data().toString());
    };
  }
  connect(pmInput, &QComboBox::currentIndexChanged, this, [this] { pmInput_Change(); });
  connect(pmOutput, &QComboBox::currentIndexChanged, this, [this] { pmOutput_Change(); });
  connect(tfOffset, &QLineEdit::textChanged, this, [this] { tfOffset_TextChange(); });
  connect(tfFigure, &QLineEdit::textChanged, this, [this] { tfFigure_TextChange(); });
  connect(tfFirstTick, &QLineEdit::textChanged, this, [this] { tfFirstTick_TextChange(); });
  // editingFinished comes on Return and when the focus leaves, the moment at which half-typed text
  // has to be accepted or refused.
  connect(tfOffset, &QLineEdit::editingFinished, this,
          [this] { finishHeaderNumber(*tfOffset, offsetEdit_, &LogData::PrintedOffset, "Log Offset"); });
  connect(tfFirstTick, &QLineEdit::editingFinished, this,
          [this] { finishHeaderNumber(*tfFirstTick, firstTickEdit_, &LogData::FirstTick, "First Tick At"); });
  connect(checkAutoSamplers, &QCheckBox::toggled, this, [this] { checkAutoSamplers_Action(); });
  connect(checkAutoDepth, &QCheckBox::toggled, this, [this] { checkAutoDepth_Action(); });
  connect(txtProject, &QPlainTextEdit::textChanged, this, [this] { txtProject_TextChange(); });

  lbLayers_Open();
  lbLayers->events.CellClick = [this](int r, int c, int x, int y) { return lbLayers_CellClick(r, c, x, y); };
  lbLayers->events.UpdateData = [this] { lbLayers_UpdateData(); };
  lbSamples_Open();
  lbSamples->events.CellClick = [this](int r, int c, int x, int y) { return lbSamples_CellClick(r, c, x, y); };
  lbSamples->events.UpdateData = [this] { lbSamples_UpdateData(); };
  lbWater_Open();
  lbWater->events.CellClick = [this](int r, int c, int x, int y) { return lbWater_CellClick(r, c, x, y); };
  lbWater->events.UpdateData = [this] { lbWater_UpdateData(); };
  lbImages_Open();
  lbImages->events.ButtonClick = [this](int r, int c, int x, int y) { lbImages_ButtonClick(r, c, x, y); };
  lbImages->events.UpdateData = [this] { lbImages_UpdateData(); };
  lbRecoveries_Open();
  lbRecoveries->events.UpdateData = [this] { lbRecoveries_UpdateData(); };

  lbPipe_Open();
  qv::lists::prepareSlotted(*lbSlotted);
  lbBackfill_Open();
  lbLabels_Open();
  // One handler serves all four lists because UpdateWell reads them together with the pipe
  // selection.
  for (ZtListBox* list : {lbSlotted, lbPipe, lbBackfill, lbLabels}) list->events.UpdateData = [this] { wellList_UpdateData(); };
  lbPipe->events.CellTextChange = [this](int r, int c) { lbPipe_CellTextChange(r, c); };
  lbSlotted->events.CellTextChange = [this](int r, int c) { lbSlotted_CellTextChange(r, c); };
  connect(pmPipe, &QComboBox::currentIndexChanged, this, [this] { pmPipe_Change(); });
}

// ---- header fields ----

bool frmLog::stInput_MouseDown(int i, int, int) {
  // The time is not renewed on a double press, so the interval is measured from the last press
  // that stood alone.
  const double now = tickCount()();
  if (now - lastCaptionPress < kDoublePressTicks) EditHeader(i);
  else lastCaptionPress = now;
  return false;
}

void frmLog::taInput_TextChange(int) { setContentsChanged(true); }

// The whole text is stored whatever the key was, so the key code is ignored. Ordinary typing
// arrives here twice, by textEdited and by key release, and the second call passes the same text
// again.
void frmLog::taInput_KeyUp(int i, int) {
  if (LogData* log = dataLog()) log->UpdateHeader(i, taInput[static_cast<std::size_t>(i)]->text().toStdString());
}

void frmLog::taInput_TextEdited(int i) { taInput_KeyUp(i, 0); }

// Single-line fields leave at once and behave as usual. For the others the text is edited in a
// separate window and stored here explicitly, since setText does not raise textEdited.
bool frmLog::taInput_MouseDown(int i, int, int) {
  ZtTextField* input = taInput[static_cast<std::size_t>(i)];
  if (!XMLExtends::ToBoolean(input->HandlesMultiline)) return false;
  frmMultilineEdit editor(this);
  const std::string text = editor.EditText(input->text().toStdString());
  input->setText(QString::fromStdString(text));
  if (LogData* log = dataLog()) log->UpdateHeader(i, text);
  // Needed besides the textChanged handler, which stays silent when the editor returns the same
  // text.
  setContentsChanged(true);
  return false;
}

// Puts the quick-fill entries above the field's standard actions. Each is inserted before the same
// action, which keeps their order: A then B before Cut gives A, B, Cut. In an empty menu `first`
// is null and the entries are appended.
bool frmLog::taInput_ConstructContextualMenu(int i, QMenu* base, int, int) {
  std::vector<std::string> items;
  // A field with no list of its own, because QuickFill is shorter than the inputs, passes no
  // entries on.
  if (i >= 0 && i < static_cast<int>(QuickFill.size())) items = QuickFill[static_cast<std::size_t>(i)].item;
  QAction* first = base->actions().isEmpty() ? nullptr : base->actions().front();
  for (const std::string& caption : qv::rows::quickFillMenuCaptions(items)) {
    if (caption == "-") {
      base->insertSeparator(first);
      continue;
    }
    QString text = QString::fromStdString(caption);
    // A single ampersand in an action's text marks a shortcut letter, so "Sand & Gravel" needs it
    // doubled to show correctly. The data keeps the plain caption for the handler.
    auto* action = new QAction(QString(text).replace('&', QStringLiteral("&&")), base);
    action->setData(text);
    base->insertAction(first, action);
  }
  return true;
}

// A caption is either one of the two commands, compared without regard to case, or a quick-fill
// text that replaces the field's content.
bool frmLog::taInput_ContextualMenuAction(int i, const QString& caption) {
  ZtTextField* input = taInput[static_cast<std::size_t>(i)];
  const std::string chosen = qv::toLowerCase(caption.toStdString());
  if (chosen == "calendar") {
    std::optional<PickedDate> picked = pickDate()(this);
    // A day the month lacks, or no day picked at all, leaves the field as it was.
    if (picked)
      if (auto date = qv::rows::calendarDate(picked->month, picked->day, picked->year))
        input->setText(QString::fromStdString(*date));
    // Setting the text by program reaches neither textEdited nor a key release, so the header
    // fields are copied into the log here.
    if (LogData* log = dataLog()) UpdateHeaders(*log, taInput);
  } else if (chosen == "add/edit") {
    editQuickFill(i);
  } else {
    input->setText(caption);
    if (LogData* log = dataLog()) UpdateHeaders(*log, taInput);
  }
  return true;
}

// Finds the header entry belonging to input i in the selected template, has it edited, saves the
// file and refreshes the captions. With no template selected, no matching entry or an edit not
// accepted, nothing is written.
void frmLog::EditHeader(int i) {
  const std::string name = selectedTemplate();
  if (name.empty()) return;
  // Master templates are rewritten from the program's own copy at every start: an edit there
  // would be lost.
  if (MiscExtends::Contains(qv::appState().masterTemplateName, name)) {
    qv::dialogs().showMessage("Please copy the master template file before editing.", qv::MessageKind::Warning);
    return;
  }
  try {
    clsTemplateData tpl;
    tpl.OpenTemplate(qv::appState().fTemplates / name, false);
    Header* field = nullptr;
    for (Header& h : tpl.Headers)
      if (qv::rows::headerInputIndex(h.ScreenCaptionIndex) == i) {
        // Points into tpl.Headers, so the edit changes the very object that SaveTemplate writes.
        // The vector must not grow or shrink between here and the save.
        field = &h;
        break;
      }
    if (!field) return;
    if (!editHeaderText()(*field)) return;
    tpl.SaveTemplate();
    // Runs only after the save, so that the window's captions follow the edited template.
    SetHeaders();
  } catch (const std::exception& e) {
    qv::dialogs().showMessage("The template could not be changed. " + std::string(e.what()), qv::MessageKind::Error);
  }
}

// ---- units, offsets and project information ----

void frmLog::pmInput_Change() {
  setContentsChanged(true);
  if (LogData* log = dataLog()) log->UnitsIn = qv::rows::unitsFromRow(pmInput->currentText().toStdString());
}

void frmLog::pmOutput_Change() {
  setContentsChanged(true);
  if (LogData* log = dataLog()) log->UnitsOut = qv::rows::unitsFromRow(pmOutput->currentText().toStdString());
}

// Example: the log holds "5" and the user clears the field, types "-" and then "-2". The first
// change remembers "5" and empties the value, "-" leaves it empty, and "-2" is stored. The member
// pointer lets Log Offset and First Tick At share this code.
void frmLog::headerNumberTyped(const QLineEdit& field, HeaderNumberEdit& edit, std::string LogData::*value) {
  LogData* log = dataLog();
  // While finishHeaderNumber is checking, the field is rewritten by program; taking that as typing
  // would start a new edit.
  if (!log || checkingHeaderNumber_) return;
  if (!edit.typing) edit = {true, log->*value};
  // While the text is no number yet ("1.", "-"), the log keeps the last number.
  const std::string typed = field.text().toStdString();
  if (qv::trim(typed).empty())
    (log->*value).clear();
  else if (std::optional<std::string> number = qv::typedNumber(typed))
    log->*value = *number;
}

// Example with "5" in the log: "7,5" was stored as "7.5" while typing, so field and log differ and
// the field is rewritten as "7.5". With "abc" the check fails, the field goes back to "5" and the
// result is false, which tells a calling command not to go on.
bool frmLog::finishHeaderNumber(QLineEdit& field, HeaderNumberEdit& edit, std::string LogData::*value,
                                const char* name) {
  LogData* log = dataLog();
  // Showing the refusal takes the focus from the field, which ends its edit once more.
  if (!log || checkingHeaderNumber_) return true;
  const std::string before = edit.typing ? edit.before : log->*value;
  // Cleared before the early return below, so that the next edit remembers its own starting number
  // even if this one needed no correction.
  edit.typing = false;
  if (field.text().toStdString() == log->*value) return true;
  checkingHeaderNumber_ = true;
  // The field shows what is kept: the number written with a point, or the number before.
  const bool taken = qv::typed::acceptInto(field, {name, qv::typed::Kind::Number}, before);
  // Copied from the field after the check, whether accepted or refused, so log and field agree
  // from here on.
  log->*value = field.text().toStdString();
  checkingHeaderNumber_ = false;
  return taken;
}

void frmLog::tfOffset_TextChange() {
  setContentsChanged(true);
  headerNumberTyped(*tfOffset, offsetEdit_, &LogData::PrintedOffset);
}

void frmLog::tfFigure_TextChange() {
  setContentsChanged(true);
  if (LogData* log = dataLog()) log->Figure = tfFigure->text().toStdString();
}

void frmLog::tfFirstTick_TextChange() {
  setContentsChanged(true);
  headerNumberTyped(*tfFirstTick, firstTickEdit_, &LogData::FirstTick);
}

// The input with index 12 is hidden while the box is ticked, but its text is not cleared. The log
// keeps the flag as the text "True" or "False".
void frmLog::checkAutoSamplers_Action() {
  taInput[12]->setVisible(!checkAutoSamplers->isChecked());
  if (LogData* log = dataLog()) log->AutoSampler = checkAutoSamplers->isChecked() ? "True" : "False";
  setContentsChanged(true);
}

// Works like checkAutoSamplers_Action, with the input at index 15.
void frmLog::checkAutoDepth_Action() {
  taInput[15]->setVisible(!checkAutoDepth->isChecked());
  if (LogData* log = dataLog()) log->AutoDepth = checkAutoDepth->isChecked() ? "True" : "False";
  setContentsChanged(true);
}

void frmLog::txtProject_TextChange() {
  if (LogData* log = dataLog()) log->UpdateFreeFormProjectInfo(txtProject->toPlainText().toStdString());
  setContentsChanged(true);
}

// ---- soil layers and samples ----

void frmLog::lbLayers_Open() { qv::lists::prepareLayers(*lbLayers); }

// True means the click was dealt with by the record editor. False leaves it to the list, which
// then edits in place: for a row below 0, with useLayerForm off, or when no editor is installed.
bool frmLog::lbLayers_CellClick(int row, int, int, int) {
  if (row < 0 || !useLayerForm) return false;
  return editLayersInForm(row);
}

// The in-place path: the grid's content is copied into the log. Edits in the record editor come
// back through editLayersInForm or GetLayers instead.
void frmLog::lbLayers_UpdateData() {
  if (LogData* log = dataLog()) UpdateLayers(*log, *lbLayers);
  setContentsChanged(true);
}

void frmLog::lbSamples_Open() { qv::lists::prepareSamples(*lbSamples); }

bool frmLog::lbSamples_CellClick(int row, int, int, int) {
  if (row < 0 || !useLayerForm) return false;
  return editSamplesInForm(row);
}

void frmLog::lbSamples_UpdateData() {
  if (LogData* log = dataLog()) UpdateSamples(*log, *lbSamples);
  setContentsChanged(true);
}

// Copies the array of shared pointers, not the layers, so the log and the caller hold the same
// Layer objects. The list is redrawn from the log afterwards; the changed marker is left to the
// caller.
void frmLog::GetLayers(const std::vector<std::shared_ptr<Layer>>& layers) {
  LogData* log = dataLog();
  if (!log) return;
  log->Layers = layers;
  DisplayLayers(*log, *lbLayers);
}

void frmLog::GetSamples(const std::vector<std::shared_ptr<Sample>>& samples) {
  LogData* log = dataLog();
  if (!log) return;
  log->Samples = samples;
  DisplaySamples(*log, *lbSamples);
}

// As with GetLayers, the Recovery objects are shared with the caller and the window is not marked
// changed.
void frmLog::GetRecoveries(const std::vector<std::shared_ptr<Recovery>>& recoveries) {
  LogData* log = dataLog();
  if (!log) return;
  log->Recoveries = recoveries;
  DisplayRecoveries(*log, *lbRecoveries);
}

// ---- water, pictures and recoveries ----

void frmLog::lbWater_Open() { qv::lists::prepareWater(*lbWater); }

// The list has already opened the clicked cell for editing; the click goes on as usual.
bool frmLog::lbWater_CellClick(int, int, int, int) { return false; }

void frmLog::lbWater_UpdateData() {
  if (LogData* log = dataLog()) UpdateWater(*log, *lbWater);
  setContentsChanged(true);
}

void frmLog::lbImages_Open() { qv::lists::prepareImages(*lbImages); }

// Only column 4 opens the file dialog. The row is checked after the dialog closes, and a cancelled
// dialog leaves the cell alone. The path is put in the cell, and the list's update event carries
// it on to the log.
void frmLog::lbImages_ButtonClick(int row, int column, int, int) {
  if (column != 4) return;
  qv::FileRequest request;
  request.title = "Select an image file";
  request.initialFolder = qv::specialFolder(qv::SpecialFolder::Documents);
  request.extensions = qv::filterExtensions(SupportedImages::All);
  std::optional<std::filesystem::path> file = qv::dialogs().chooseOpenFile(request);
  if (!file || row < 0 || row >= lbImages->RowCount()) return;
  lbImages->setCell(row, column, file->string());
  lbImages->CallUpdateEvent();
}

void frmLog::lbImages_UpdateData() {
  if (LogData* log = dataLog()) UpdateImages(*log, *lbImages);
  setContentsChanged(true);
}

void frmLog::lbRecoveries_Open() { qv::lists::prepareRecoveries(*lbRecoveries); }

void frmLog::lbRecoveries_UpdateData() {
  if (LogData* log = dataLog()) UpdateRecoveries(*log, *lbRecoveries);
  setContentsChanged(true);
}

// ---- the well ----

void frmLog::lbPipe_Open() { qv::lists::preparePipe(*lbPipe); }

void frmLog::lbBackfill_Open() {
  qv::lists::prepareBackfill(*lbBackfill);
  UpdateWellMaterials();
}

// The number of pipes is read at this moment, so pmPipe has to be filled before the label list is
// prepared.
void frmLog::lbLabels_Open() { qv::lists::prepareLabels(*lbLabels, pmPipe->count()); }

// Choosing another pipe only changes what the well lists show, so the window is not marked
// changed.
void frmLog::pmPipe_Change() {
  if (LogData* log = dataLog())
    DisplayWell(*log, *lbBackfill, *lbLabels, pmPipe->currentIndex(), *pmPipe, *lbPipe, *lbSlotted);
}

// A change in one of the four lists writes the whole well back, with pmPipe telling UpdateWell
// which pipe is on show.
void frmLog::wellList_UpdateData() {
  if (LogData* log = dataLog()) UpdateWell(*log, *lbBackfill, *lbLabels, *pmPipe, *lbPipe, *lbSlotted);
  setContentsChanged(true);
}

// Marks the window changed as soon as a cell's text changes; the value itself reaches the log
// through wellList_UpdateData.
void frmLog::lbPipe_CellTextChange(int, int) { setContentsChanged(true); }

void frmLog::lbSlotted_CellTextChange(int, int) { setContentsChanged(true); }

// ---- the record editors ----

std::function<frmLog::LayerEditor>& frmLog::layerEditor() {
  // The units are set before EditLayers runs, so the form has them from the start. The form lives
  // on the stack and is gone when the edited array is returned.
  static std::function<LayerEditor> editor = [](frmLog& window, std::vector<std::shared_ptr<Layer>>& layers,
                                                 const std::string& units, int row) {
    frmLayers form(layers, &window);
    form.displayUnits = units;
    std::vector<std::shared_ptr<Layer>> edited = form.EditLayers(row);
    form.close();
    return edited;
  };
  return editor;
}

std::function<frmLog::SampleEditor>& frmLog::sampleEditor() {
  static std::function<SampleEditor> editor = [](frmLog& window, const std::vector<std::shared_ptr<Sample>>& samples,
                                                  const std::vector<::Column>& columns, const std::string& units,
                                                  int row) {
    frmSamples form(samples, columns, &window);
    form.displayUnits = units;
    std::vector<std::shared_ptr<Sample>> edited = form.EditSamples(row);
    form.close();
    return edited;
  };
  return editor;
}

// Returns false only when there is no editor or no log, which lets the list edit in place. A
// failed library read returns true, because the click has been answered with a message.
bool frmLog::editLayersInForm(int row) {
  const std::function<LayerEditor>& editor = layerEditor();
  LogData* log = dataLog();
  if (!editor || !log) return false;
  // Copies the pointers, not the layers. Putting this array back removes the rows added below, but
  // would not undo changes made inside an existing layer.
  std::vector<std::shared_ptr<Layer>> before = log->Layers;
  // A click below the last entry first creates the missing ones, so that row is a valid index for
  // the editor. With one layer and a click on row 3, three are added and the log holds four.
  while (static_cast<int>(log->Layers.size()) <= row) {
    auto layer = std::make_shared<Layer>();
    layer->Boundary = "Known";
    log->Layers.push_back(layer);
  }
  std::vector<std::shared_ptr<Layer>> edited;
  try {
    edited = editor(*this, log->Layers, log->UnitsIn, row);
  } catch (const qv::XmlReadError& e) {
    // A material library that cannot be read opens no editor, and the log keeps its layers.
    log->Layers = std::move(before);
    qv::dialogs().showMessage(e.what(), qv::MessageKind::Error);
    return true;
  }
  log->Layers = std::move(edited);
  DisplayLayers(*log, *lbLayers);
  // Closing the editor counts as a change whether or not anything was saved in it.
  setContentsChanged(true);
  return true;
}

// Follows the same steps as editLayersInForm, and also hands the editor the columns of the
// selected template.
bool frmLog::editSamplesInForm(int row) {
  const std::function<SampleEditor>& editor = sampleEditor();
  LogData* log = dataLog();
  if (!editor || !log) return false;
  std::vector<std::shared_ptr<Sample>> before = log->Samples;
  while (static_cast<int>(log->Samples.size()) <= row) log->Samples.push_back(std::make_shared<Sample>());
  std::vector<::Column> columns;
  const std::string name = selectedTemplate();
  if (!name.empty()) {
    try {
      clsTemplateData tpl;
      tpl.OpenTemplate(qv::appState().fTemplates / name, false);
      // Copied out because tpl ends with this block, while the editor needs the columns later.
      // With no template selected the array stays empty.
      columns = tpl.Column;
    } catch (const std::exception&) {
      // Without a readable template the laboratory fields keep their own captions.
    }
  }
  std::vector<std::shared_ptr<Sample>> edited;
  try {
    edited = editor(*this, log->Samples, columns, log->UnitsIn, row);
  } catch (const qv::XmlReadError& e) {
    // A sampler library that cannot be read opens no editor, and the log keeps its samples.
    log->Samples = std::move(before);
    qv::dialogs().showMessage(e.what(), qv::MessageKind::Error);
    return true;
  }
  log->Samples = std::move(edited);
  // Drawn from the log after the edited array is in place, so the list also shows entries that
  // were added or removed in the editor.
  DisplaySamples(*log, *lbSamples);
  setContentsChanged(true);
  return true;
}

// The context menu reads QuickFill each time it is built, so an edited list shows up at the next
// right click without further refreshing.
void frmLog::editQuickFill(int i) { qv::quickfill::addEdit(QuickFill, i); }
