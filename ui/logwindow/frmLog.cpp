// The log window's construction, layout, lifecycle, title and menu bindings.
#include "ui/logwindow/frmLog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

#include <ctime>

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/LogWindowUpdates.h"
#include "app/MenuBar1.h"
#include "app/Toolbar1.h"
#include "base/AppState.h"
#include "base/Dialogs.h"
#include "base/TextUtil.h"
#include "model/clsFileData.h"
#include "ui/controls/LogicalExtent.h"
#include "ui/controls/QtSplitterWindow.h"
#include "ui/controls/SmartSplitter.h"
#include "ui/controls/Statusbar.h"
#include "ui/controls/ZtLabel.h"
#include "ui/controls/ZtListBox.h"
#include "ui/controls/ZtTextArea.h"
#include "ui/controls/ZtTextField.h"
#include "ui/controls/ituneslist.h"
#include "ui/editors/QuickFillFile.h"
#include "ui/logwindow/LogWindowLayout.h"

namespace fs = std::filesystem;
namespace layout = qv::logwindow;

namespace {

// The content size for which the rectangles in buildControls are drawn. contentSize_ starts from
// it, so the first resize moves the locked controls by the difference from this size.
constexpr int kDesignWidth = 942;
constexpr int kDesignHeight = 645;
const char* const kHighlight = "background-color: #F7FFB9;";

// Hands the items of a menu built by a list's handler to the pop-up the list shows, and drops the
// built menu: kept as a child of the pop-up, it would be shown inside it, over the pop-up's own
// items, and take their clicks.
void moveItems(QMenu* built, QMenu* base) {
  // The actions change parent before the built menu is deleted, because a QMenu takes its child
  // actions with it. The loop runs over the list that actions() returned, so giving an action away
  // does not disturb it.
  for (QAction* action : built->actions()) {
    action->setParent(base);
    base->addAction(action);
  }
  delete built;
}

// The edges a control keeps its distance to, as bits. Two opposite edges together mean that the
// control stretches with its container; see followLocks.
enum Lock : unsigned { L = 1, T = 2, R = 4, B = 8 };

// Controls locked inside a container, by container: the window's content, a page panel, a tab
// panel or a group box. A control on a page of a page or tab panel is listed under the panel.
std::map<const QWidget*, std::vector<QWidget*>>& lockedIn() {
  // One map serves the log windows together and outlives each of them. Its keys and values are
  // bare pointers that own nothing, so a window has to take its entries out before its widgets are
  // gone, as the destructor does.
  static std::map<const QWidget*, std::vector<QWidget*>> map;
  return map;
}

// A widget that never had the property set reads as not locked, since an invalid QVariant converts
// to false.
bool lock(const QWidget* w, const char* name) { return w->property(name).toBool(); }

void setLocks(QWidget* w, unsigned locks) {
  w->setProperty("LockLeft", (locks & L) != 0);
  w->setProperty("LockTop", (locks & T) != 0);
  w->setProperty("LockRight", (locks & R) != 0);
  w->setProperty("LockBottom", (locks & B) != 0);
}

}  // namespace

// The function sits on the heap and is never deleted, so the reference stays good until the
// process ends. It can be replaced by assignment. Without a primary screen it answers 800, which
// is above the 650 under which Event_Open maximizes the window.
std::function<int()>& frmLog::availableScreenHeight = *new std::function<int()>([] {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().height() : 800;
});

std::function<bool(clsFileData&, clsTemplateData&, bool)>& frmLog::fenceDialog() {
  // Empty until something is assigned through the returned reference. Calling an empty
  // std::function throws, so a caller tests it first.
  static std::function<bool(clsFileData&, clsTemplateData&, bool)> dialog;
  return dialog;
}

std::function<std::tm()>& frmLog::localTime() {
  // The clock can be replaced through the returned reference. localtime_r fills a struct of the
  // caller's own, so the result does not share the static buffer that std::localtime uses.
  static std::function<std::tm()> clock = [] {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return tm;
  };
  return clock;
}

// The order of the steps matters: the toolbar and the controls must exist before Event_Open
// measures and fills them, and the menu handlers are bound after the controls they work on. A
// failure to read the quick-fill file is only noted at first and reported once the controls are
// built.
frmLog::frmLog(QWidget* parent) : QMainWindow(parent) {
  // Closing the window deletes it, so it has to be created with new, and a pointer to it is dead
  // after an accepted close.
  setAttribute(Qt::WA_DeleteOnClose);
  // The quick-fill lists; a file that cannot be read leaves the lists read so far and tells the
  // user where the support folder is.
  QuickFill = qv::quickfill::emptyLists();
  std::string quickFillError;
  // When readFile throws, the assignment does not take place and QuickFill keeps what emptyLists
  // gave it.
  try {
    if (!qv::appState().fQuickfill.empty()) QuickFill = qv::quickfill::readFile(qv::appState().fQuickfill);
  } catch (const std::exception& e) {
    quickFillError = e.what();
  }
  setWindowTitle(QStringLiteral("Quorvix"));
  auto* bar = new QMenuBar(this);
  MenuBar1::instance().installOn(bar);
  setMenuBar(bar);
  MainToolbar = new Toolbar1(this);
  addToolBar(Qt::TopToolBarArea, MainToolbar);
  connect(MainToolbar, &Toolbar1::Action, this, &frmLog::MainToolbar_Action);

  buildControls();
  connectDataEntry();
  // Setting up the lists gave the samples list its own headings: the selected template's
  // laboratory titles go over them, as they do whenever a template is chosen.
  try {
    SetLabTitles();
  } catch (const std::exception&) {
    // An unreadable template shows when it is chosen; the window still opens.
  }
  if (quickFillError.empty()) {
    // A new project shows 31 blank water rows until a log is displayed.
    lbWater->DeleteAllRows();
    // Rows 0 to 30, which makes 31. Column 1, the water type, becomes a pop-up in each of them.
    for (int r = 0; r <= 30; ++r) {
      lbWater->AddRow("");
      lbWater->setCellType(r, 1, ZtListBox::TypePopup);
    }
  } else {
    qv::dialogs().showMessage(quickFillError +
                                  "\n\nYou may try renaming the 'quorvix' directory in the window that opens to "
                                  "'quorvix_old'. Then relaunch Quorvix",
                              qv::MessageKind::Error);
    // Two levels above the resources folder: for /a/b/c this is /a.
    const fs::path folder = qv::appState().fResources.parent_path().parent_path();
    if (App* a = App::instance(); a && a->openUrl) a->openUrl(QUrl::fromLocalFile(QString::fromStdString(folder.string())));
  }
  bindMenus();
  Event_Open();
  // A window always holds a project, a new one until a file or the sample project replaces it:
  // when an open fails, what is typed into the window has a project to go into and to be saved.
  fd = std::make_shared<clsFileData>();
  // Comes last, when the window already has its controls and a project.
  if (App* a = App::instance()) a->SetBackup(this);
}

frmLog::~frmLog() {
  // A field that has the keyboard ends its edit as the window's widgets go; the window is no
  // longer there to check it.
  for (QLineEdit* field : {static_cast<QLineEdit*>(tfOffset), static_cast<QLineEdit*>(tfFirstTick)})
    if (field) QObject::disconnect(field, &QLineEdit::editingFinished, this, nullptr);
  // Without this, a widget created later at the same address would find the old entry, and
  // followLocks would move controls that no longer exist.
  lockedIn().erase(content);
  for (QWidget* w : findChildren<QWidget*>()) lockedIn().erase(w);
}

// ---- controls ----

void frmLog::buildControls() {
  content = new QWidget(this);
  content->setObjectName(QStringLiteral("content"));
  content->resize(kDesignWidth, kDesignHeight);
  content->setMinimumSize(750, 450);
  content->setMaximumSize(32000, 32000);
  setCentralWidget(content);
  // The base for the first resize: eventFilter compares the new size with this one, so it has to
  // match the size at which the controls are placed.
  contentSize_ = content->size();

  // Puts a control at its design rectangle, given in content coordinates, inside its container.
  // offset turns content coordinates into the parent's.
  auto place = [](auto* w, QWidget* container, QPoint offset, const char* name, int x, int y, int width,
                      int height, unsigned locks) {
    w->setObjectName(QString::fromLatin1(name));
    // For example, the first project field is designed at x 302; inside gbTop, whose offset is
    // 164, it lands at 138.
    w->setGeometry(x - offset.x(), y - offset.y(), width, height);
    setLocks(w, locks);
    // The order of registration is the order in which followLocks visits the controls of a
    // container.
    lockedIn()[container].push_back(w);
    return w;
  };
  const QPoint none(0, 0);

  lbLogs = place(new ituneslist(content), content, none, "lbLogs", 0, 0, 150, 215, L | T);
  lbLogs->mainTitle = "Logs";
  SmartSplitter2 = place(new SmartSplitter(content), content, none, "SmartSplitter2", 0, 215, 150, 10, L | T);
  lbTemplates = place(new ituneslist(content), content, none, "lbTemplates", 0, 225, 150, 393, L | T | B);
  lbTemplates->mainTitle = "Templates";
  // Template names are often longer than the list is wide: they are shortened in the middle, kept
  // apart from each other, and each shows whole as its row's tooltip.
  lbTemplates->setTextElideMode(Qt::ElideMiddle);
  lbTemplates->model().setTextToolTips(true);
  SmartSplitter1 = place(new SmartSplitter(content), content, none, "SmartSplitter1", 150, 0, 10, 620, L | T | B);
  SmartSplitter1->DisableLiveDrag = true;
  SmartSplitter2->DisableLiveDrag = false;

  ppHeaders = place(new QStackedWidget(content), content, none, "ppHeaders", 162, 0, 778, 264, L | T | R);
  auto* page1 = new QWidget;
  auto* page2 = new QWidget;
  ppHeaders->addWidget(page1);
  ppHeaders->addWidget(page2);
  ppHeaders->setCurrentIndex(0);
  // The page begins at x 162 of the content, so a design x of 164 becomes 2 on the page.
  const QPoint inPage(162, 0);
  QFont italic = font();
  italic.setItalic(true);
  gbTop = place(new QGroupBox(QStringLiteral("General Information"), page1), ppHeaders, inPage, "gbTop", 164, 0, 774,
                104, L | T | R);
  // Qt hands a parent's font down to its children, so the labels and fields made inside the box
  // would turn italic too; a loop near the end of this method sets them back.
  gbTop->setFont(italic);
  gbHeaders = place(new QGroupBox(QStringLiteral("Headers (Right click to access frequently used items)"), page1),
                    ppHeaders, inPage, "gbHeaders", 164, 103, 774, 157, L | T | R);
  gbHeaders->setFont(italic);

  struct HeaderDesign {
    const char* caption;
    int lx, ly, lw;
    int fx, fy, fw;
    unsigned labelLocks, fieldLocks;
  };
  // The position in this table is the input's number, used for stInput, taInput and the arrays of
  // HeaderGrid alike. The first four go into gbTop, the rest into gbHeaders. For inputs 4 to 17
  // Resize works out new left edges and field widths, so of their figures here the vertical
  // places, the heights and the label widths are what lasts.
  static const HeaderDesign design[18] = {
      {"Project:", 174, 21, 123, 302, 21, 370, L | T, L | T | R},
      {"Project Number:", 174, 47, 123, 302, 47, 370, L | T, L | T | R},
      {"Project Location:", 174, 73, 123, 302, 73, 370, L | T, L | T | R},
      {"Log of Boring", 678, 21, 102, 790, 21, 50, T | R, T | R},
      {"Date(s) Drilled", 166, 124, 115, 285, 124, 135, L | T, L | T},
      {"Drilling Method", 166, 150, 115, 285, 150, 135, L | T, L | T},
      {"Drill Rig", 166, 176, 115, 285, 176, 135, L | T, L | T},
      {"Groundwater", 166, 202, 115, 285, 202, 135, L | T, L | T},
      {"Backfill", 166, 228, 115, 285, 228, 135, L | T, L | T},
      {"Logged By", 421, 124, 120, 545, 124, 135, L | T, L | T},
      {"Drill Bit", 421, 150, 120, 545, 150, 135, L | T, L | T},
      {"Drilling Contractor", 421, 176, 120, 545, 176, 135, L | T, L | T},
      {"Sampling Method", 421, 202, 120, 600, 202, 80, L | T, L | T},
      {"Location", 421, 228, 120, 545, 228, 387, L | T, L | T},
      {"Checked By", 681, 124, 112, 797, 124, 135, L | T, L | T},
      {"Total Depth", 681, 150, 112, 852, 150, 80, L | T, L | T},
      {"Surface Elevation", 681, 176, 112, 797, 176, 135, L | T, L | T},
      {"Hammer Data", 681, 202, 112, 797, 202, 135, L | T, L | T},
  };
  const QPoint inTop(164, 0);
  const QPoint inHeaders(164, 103);
  for (int i = 0; i < 18; ++i) {
    const HeaderDesign& d = design[i];
    QGroupBox* group = i < 4 ? gbTop : gbHeaders;
    const QPoint at = i < 4 ? inTop : inHeaders;
    const QByteArray label = "stInput(" + QByteArray::number(i) + ")";
    const QByteArray field = "taInput(" + QByteArray::number(i) + ")";
    stInput[i] = place(new ZtLabel(QString::fromUtf8(d.caption), group), group, at, label.constData(), d.lx, d.ly,
                       d.lw, 25, d.labelLocks);
    stInput[i]->setProperty("index", i);
    taInput[i] = place(new ZtTextField(group), group, at, field.constData(), d.fx, d.fy, d.fw, 25, d.fieldLocks);
    taInput[i]->setProperty("index", i);
  }
  auto label = [&](const char* name, const char* caption, int x, int y, int w, int h, unsigned locks) {
    return place(new ZtLabel(QString::fromUtf8(caption), gbTop), gbTop, inTop, name, x, y, w, h, locks);
  };
  auto field = [&](const char* name, int x, int y, int w) {
    return place(new ZtTextField(gbTop), gbTop, inTop, name, x, y, w, 25, T | R);
  };
  auto units = [&](const char* name, int x, int y) {
    auto* pm = place(new QComboBox(gbTop), gbTop, inTop, name, x, y, 74, 25, T | R);
    // These two texts are the ones unitsRowText in LogDataRows.h returns for a stored unit system;
    // a changed caption has to change there as well.
    pm->addItems({QStringLiteral("ft/in"), QStringLiteral("m/cm")});
    pm->setCurrentIndex(0);
    return pm;
  };
  stFigure = label("stFigure", "Figure:", 848, 21, 47, 25, T | R);
  tfFigure = field("tfFigure", 896, 21, 37);
  StaticText2 = label("StaticText2", "Input:", 676, 49, 55, 25, T | R);
  pmInput = units("pmInput", 734, 49);
  StaticText3 = label("StaticText3", "Output:", 675, 75, 55, 25, T | R);
  pmOutput = units("pmOutput", 734, 75);
  StaticText4 = label("StaticText4", "Log Offset:", 812, 47, 83, 25, T | R);
  tfOffset = field("tfOffset", 896, 47, 37);
  StaticText41 = label("StaticText41", "First Tick At:", 812, 73, 83, 25, T | R);
  tfFirstTick = field("tfFirstTick", 896, 73, 37);
  lblProjectInfo = label("lblProjectInfo", "Project Information (Quorvix markup tags allowed):", 172, 21, 125, 51, L | T);
  lblProjectInfo->setWordWrap(true);
  // Occupies the place of the three project captions, so it must not be visible together with
  // them.
  lblProjectInfo->hide();
  checkAutoSamplers = place(new QCheckBox(QStringLiteral("Auto"), gbHeaders), gbHeaders, inHeaders,
                            "checkAutoSamplers", 545, 202, 55, 25, L | T);
  checkAutoDepth = place(new QCheckBox(QStringLiteral("Auto"), gbHeaders), gbHeaders, inHeaders, "checkAutoDepth",
                         797, 150, 55, 25, L | T);
  // Laid over the three project fields; spell checking is not offered.
  txtProject = place(new ZtTextArea(page1), ppHeaders, inPage, "txtProject", 348, 36, 332, 55, L | T | R);
  txtProject->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtProject->hide();
  // Its parent is the page, while the fields it covers are inside gbTop, so it has to stand above
  // that whole box.
  txtProject->raise();

  tpData = place(new QTabWidget(content), content, none, "tpData", 162, 266, 780, 354, L | T | R | B);
  tpData->setDocumentMode(false);
  tpData->tabBar()->setExpanding(false);
  QFont small = tpData->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  tpData->tabBar()->setFont(small);
  const char* captions[6] = {" Soil Layers and Sublayers ", " Water ", " Samples and Remarks ", " Images ",
                             " Well Completion ", "Recovery"};
  // The first argument of the list helper below is an index into this array, so the tabs' order
  // and those numbers belong together.
  QWidget* tab[6];
  for (int i = 0; i < 6; ++i) {
    tab[i] = new QWidget;
    tpData->addTab(tab[i], QString::fromLatin1(captions[i]));
  }
  // The pages start under the tab bar; design rectangles count from the panel's top-left.
  const QPoint inTabs(162, 266 + tpData->tabBar()->sizeHint().height());
  auto list = [&](int page, const char* name, int x, int y, int w, int h, unsigned locks) {
    return place(new ZtListBox(tab[page]), tpData, inTabs, name, x, y, w, h, locks);
  };
  lbLayers = list(0, "lbLayers", 162, 296, 776, 321, L | T | R | B);
  lbWater = list(1, "lbWater", 162, 296, 776, 321, L | T | R | B);
  lbSamples = list(2, "lbSamples", 164, 296, 776, 321, L | T | R | B);
  lbImages = list(3, "lbImages", 162, 296, 776, 321, L | T | R | B);
  pmPipe = place(new QComboBox(tab[4]), tpData, inTabs, "pmPipe", 172, 296, 261, 28, L | T);
  // The row of this pop-up counts from 0 while its captions count from 1: row 0 is "Pipe 1".
  for (int i = 1; i <= 5; ++i) pmPipe->addItem(QStringLiteral("Pipe %1").arg(i));
  pmPipe->setCurrentIndex(0);
  lbPipe = list(4, "lbPipe", 172, 324, 261, 291, L | T);
  StaticText1 = place(new ZtLabel(QStringLiteral("Slotted Intervals"), tab[4]), tpData, inTabs, "StaticText1", 445,
                      296, 143, 25, L | T);
  lbSlotted = list(4, "lbSlotted", 445, 324, 143, 162, L | T | B);
  StaticText5 = place(new ZtLabel(QStringLiteral("Backfill"), tab[4]), tpData, inTabs, "StaticText5", 600, 296, 317,
                      25, L | T | R);
  lbBackfill = list(4, "lbBackfill", 600, 324, 317, 162, L | T | R);
  StaticText6 = place(new ZtLabel(QStringLiteral("Labels"), tab[4]), tpData, inTabs, "StaticText6", 445, 490, 472, 25,
                      L | T | R);
  lbLabels = list(4, "lbLabels", 445, 514, 472, 101, L | T | R | B);
  lbRecoveries = list(5, "lbRecoveries", 415, 304, 273, 305, L | T);
  tpData->setCurrentIndex(0);

  btnStrip = place(new QWidget(content), content, none, "btnStrip", 162, 0, 778, 25, L | T | R);
  btnStrip->setAttribute(Qt::WA_TranslucentBackground);
  btnStrip->setFocusPolicy(Qt::NoFocus);
  const char* tabs[2] = {"Headers", "Data"};
  for (int i = 0; i < 2; ++i) {
    const QByteArray name = "btnTab(" + QByteArray::number(i) + ")";
    btnTab[i] = place(new QPushButton(QString::fromLatin1(tabs[i]), btnStrip), btnStrip, QPoint(162, 0),
                      name.constData(), i == 0 ? 162 : 224, 1, 60, 23, L | T);
    btnTab[i]->setFocusPolicy(Qt::NoFocus);
    // This property is the record of which page compact mode shows. SmartSplitter1_Moved reads it
    // back, so whatever switches the page has to set it together with the style sheet.
    btnTab[i]->setProperty("showsBackColor", false);
    connect(btnTab[i], &QPushButton::clicked, this, [this, i] { btnTab_Action(i); });
  }
  // The strip's visibility is also the mode flag that compactMode reads. Hidden, it means normal
  // mode.
  btnStrip->hide();

  Statusbar1 = new Statusbar(content);
  Statusbar1->setObjectName(QStringLiteral("Statusbar1"));
  // The bar is not registered through place, so followLocks passes it by; eventFilter puts it at
  // the lower edge on each resize.
  Statusbar1->setGeometry(0, kDesignHeight - 25, kDesignWidth, 25);
  setLocks(Statusbar1, L | R | B);
  ProgressWheel1 = place(new QProgressBar(content), content, none, "ProgressWheel1", 3, 627, 16, 16, L | B);
  // A range from 0 to 0 makes Qt show a busy indicator instead of a percentage.
  ProgressWheel1->setRange(0, 0);
  ProgressWheel1->setTextVisible(false);
  ProgressWheel1->hide();
  hp = LogWindowUpdates::attach(this);

  backupTimer = new QTimer(this);
  backupTimer->setObjectName(QStringLiteral("backupTimer"));
  // In milliseconds: 1,800,000 is 30 minutes. The timer is not started here.
  backupTimer->setInterval(1800000);
  backupTimer->setSingleShot(false);
  connect(backupTimer, &QTimer::timeout, this, &frmLog::BackupFile);

  // The lists' events.
  lbLogs->events.CellClick = [this](int row, int column, int x, int y) { return lbLogs_CellClick(row, column, x, y); };
  lbLogs->hooks.ConstructContextualMenu = [this](QMenu* base, int, int) {
    // The handler builds a menu of its own and hands it over; moveItems takes the items out and
    // deletes it, so the handler must return a fresh menu each time.
    moveItems(lbLogs_ConstructContextualMenu(), base);
    return true;
  };
  lbLogs->hooks.ContextualMenuAction = [this](QAction* chosen) {
    // The handler learns the choice by its caption and not by the action, so the captions in the
    // menu and those it compares with have to agree. A null action arrives as empty text.
    return lbLogs_ContextualMenuAction(chosen ? chosen->text() : QString());
  };
  // This row stays above the logs: row 0 is "New Log", and currentLog subtracts one for that
  // reason.
  lbLogs->addValue("New Log");
  lbTemplates->events.CellClick = [this](int row, int column, int x, int y) {
    return lbTemplates_CellClick(row, column, x, y);
  };
  lbTemplates->hooks.ConstructContextualMenu = [this](QMenu* base, int, int) {
    moveItems(lbTemplates_ConstructContextualMenu(), base);
    return true;
  };
  lbTemplates->hooks.ContextualMenuAction = [this](QAction* chosen) {
    return lbTemplates_ContextualMenuAction(chosen ? chosen->text() : QString());
  };

  // Only the group boxes' captions are italic.
  for (QGroupBox* group : {gbTop, gbHeaders})
    for (QWidget* child : group->findChildren<QWidget*>()) child->setFont(font());
  for (ituneslist* list : {lbLogs, lbTemplates}) list->horizontalHeader()->setStretchLastSection(true);

  // The splitters see the content area as their window.
  splitterWindow_ = std::make_unique<QtSplitterWindow>(content);
  for (SmartSplitter* s : {SmartSplitter1, SmartSplitter2}) s->setAdapters(splitterWindow_.get(), splitterWindow_->controlFor(s));
  // A splitter that resizes a container reports the growth here, so the controls inside follow a
  // drag just as they follow a resize of the window.
  splitterWindow_->followLocks = [this](QWidget* container, int dw, int dh) { followLocks(container, dw, dh); };
  SmartSplitter1->events.Moved = [this](int d) { SmartSplitter1_Moved(d); };

  // From here on a resize of the content runs through eventFilter and Resize, which use the status
  // bar, the pages and the header fields without testing them. They all have to exist by this
  // point.
  content->installEventFilter(this);
  // The status bar docks itself before this window lays out the rest (the filter installed last
  // runs first).
  Statusbar1->Open();
  setAcceptDrops(true);

  // The template list opens filled, with the header inputs and lab titles of its first entry.
  FillTemplates();
  try {
    SetHeaders();
    SetLabTitles();
  } catch (const std::exception&) {
    // An unreadable template shows when it is chosen; the window still opens.
  }
}

void frmLog::bindMenus() {
  // The keys are matched exactly, letter case included, by runMenuItem. A handler returns whether
  // the command was carried out; those that call FileSave or FileSaveAs pass on its result, so a
  // save that did not happen gives false. The lambdas that hold this pointer live in a member of
  // the window and go with it.
  menuHandlers_ = {
      {"FileNewLog", [this] { InsertLog(false); return true; }},
      {"mFileSave", [this] { return FileSave(); }},
      {"mFileSaveAs", [this] { return FileSaveAs(std::nullopt); }},
      {"FileExportCSV", [this] { ExportLogs("csv"); return true; }},
      {"FileExportVoxler", [this] { ExportLogs("vox"); return true; }},
      {"HelpCheckForUpdates", [] { if (App* a = App::instance()) a->CheckForUpdates(true); return true; }},
      {"ToolsInstallTemplate", [] { if (App* a = App::instance()) a->ToolsInstallTemplate(std::nullopt); return true; }},
      {"ToolsFormattedEntry",
       [this] {
         QAction* item = MenuBar1::instance().item(QStringLiteral("ToolsFormattedEntry"));
         // The check mark belongs to the menu shared by the windows, whereas useLayerForm belongs
         // to this one. Here the two are set together; another window takes the mark over in
         // Activate.
         item->setChecked(!item->isChecked());
         useLayerForm = item->isChecked();
         return true;
       }},
      {"ToolsShowAllOnDepth", [this] { return setLayerFlags(true, "1"); }},
      {"ToolsRemoveAllFromDepth", [this] { return setLayerFlags(true, "0"); }},
      {"ToolsShowAllOnElevation", [this] { return setLayerFlags(false, "1"); }},
      {"ToolsRemoveAllFromElevation", [this] { return setLayerFlags(false, "0"); }},
  };
}

// Shows or hides the layers of the current log on one column: depth picks ShowOnDepthColumn,
// otherwise ShowOnElevationColumn. The flags are texts, "1" or "0". With no valid log selected, as
// on the "New Log" row, nothing changes, the project is not marked as changed, and the command
// still counts as handled.
bool frmLog::setLayerFlags(bool depth, const char* value) {
  int n = currentLog();
  if (!validLog(n)) return true;
  for (auto& layer : fd->Logs[n]->Layers) (depth ? layer->ShowOnDepthColumn : layer->ShowOnElevationColumn) = value;
  setContentsChanged(true);
  return true;
}

// False has two meanings here: no handler is bound under this name, or the handler itself reported
// failure.
bool frmLog::runMenuItem(const QString& name) {
  auto it = menuHandlers_.find(name);
  return it != menuHandlers_.end() && it->second();
}

// Item names are compared in lower case, unlike the menu names in bindMenus, so a new comparison
// below has to be written in lower case to match. A name that fits none does nothing. The items
// that need the application object do nothing when there is none, while those that work on this
// window run without it.
void frmLog::MainToolbar_Action(const QString& itemName) {
  const QString n = itemName.toLower();
  App* a = App::instance();
  if (n == "filenewlog") InsertLog(false);
  else if (n == "filenew") { if (a) a->NewDocument(); }
  else if (n == "fileopen") FileOpen(std::nullopt, "");
  else if (n == "filesave") FileSave();
  else if (n == "filesaveas") FileSaveAs(std::nullopt);
  else if (n == "preview") FilePrint(false, false, false);
  else if (n == "fence") FilePrintFence();
  else if (n == "helpindex") { if (a) a->HelpIndex(true); }
  else if (n == "helpabout") { if (a) a->HelpAbout(); }
  else if (n == "sample") {
    // A sample project that could not be read has been reported; nothing is opened then.
    if (a && !a->sampleProjectText().empty()) LoadSampleData(a->sampleProjectText());
  }
  else if (n == "tbupdateavailable") { if (auto* u = LogWindowUpdates::of(this)) u->UpdateAsk(updateVersion, updateDescription, updateURL, true); }
}

// ---- status bar ----

QString frmLog::Panel(const QString& name) const { return QString::fromStdString(Statusbar1->Panel(name.toStdString())); }

void frmLog::setPanel(const QString& name, const QString& text) {
  Statusbar1->setPanelText(name.toStdString(), text.toStdString());
}

std::string frmLog::versionLabel() {
  return "Version " + std::to_string(App::MajorVersion) + "." + std::to_string(App::MinorVersion) + "." +
         std::to_string(App::BugVersion) + "." + std::to_string(App::NonReleaseVersion);
}

const char* frmLog::compactNotice() { return "Compact mode. Making the window taller will show \"normal mode.\""; }

// ---- lifecycle ----

void frmLog::Event_Open() {
  // Event_Open brings the window to its opening state: it names and fills the status panels, sizes
  // the window and lays txtProject over the project fields. It relies on buildControls having made
  // the controls and on the toolbar and the menu bar being in place.
  backupTimer->stop();
  // The first panel keeps the room over which ProgressWheel1 is laid. The two panels added after
  // it are addressed by name from then on, so "Status" and "Notes" must stay as Resize and the
  // callers of setPanel write them.
  Statusbar1->setPanelName(0, "ProgressWheel");
  Statusbar1->setPanelKind(0, Statusbar::Text);
  Statusbar1->PanelSize(0, 22, true);
  Statusbar1->AddPanel("Status", Statusbar::Text, 45, false);
  Statusbar1->AddPanel("Notes", Statusbar::Text, 45, false);
  Statusbar1->setPanelText("Status", "Ready");
  Statusbar1->setPanelText("Notes", versionLabel());
  // Centers the 16 pixel wheel on the bar and lowers it by 2: for a bar at 620 with a height of 25
  // this is 620 + 12 - 8 + 2 = 626.
  ProgressWheel1->setGeometry(6, Statusbar1->y() + Statusbar1->height() / 2 - 16 / 2 + 2, 16, 16);
  if (btnStrip->isVisibleTo(content)) {
    tpData->hide();
    Statusbar1->setPanelText("Notes", compactNotice());
  }
  // The design height covers the content alone, in which the status bar is included. The menu bar
  // and the toolbar take their height from the window, so it is added here.
  const int extra = menuBar()->sizeHint().height() + MainToolbar->sizeHint().height();
  resize(kDesignWidth, kDesignHeight + extra);
  if (availableScreenHeight() < 650) setWindowState(windowState() | Qt::WindowMaximized);
  // From the top of the first project field to the bottom of the third, in the page's coordinates.
  // At the design size that is y 21 to 98, so 77 high. Resize repeats this for later widths.
  QPoint topLeft = taInput[0]->mapTo(ppHeaders->widget(0), QPoint(0, 0));
  QPoint bottom = taInput[2]->mapTo(ppHeaders->widget(0), QPoint(0, taInput[2]->height()));
  txtProject->setGeometry(topLeft.x(), topLeft.y(), taInput[0]->width(), bottom.y() - topLeft.y());
}

// Runs each time this window becomes the active one. The check mark for formatted entry is shared,
// so a change made while another window was in front is taken over here.
void frmLog::Activate() {
  if (App* a = App::instance()) a->ActiveWindow = this;
  if (QAction* item = MenuBar1::instance().item(QStringLiteral("ToolsFormattedEntry"))) useLayerForm = item->isChecked();
}

void frmLog::changeEvent(QEvent* event) {
  // Qt sends this event on losing the activation as well as on gaining it; the second test leaves
  // only the gain.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
  QMainWindow::changeEvent(event);
}

// True means that the caller may go on and drop what is in the window; false means that it has to
// stop. It asks in any case, so the caller tests contentsChanged_ first, as closeEvent does.
bool frmLog::askUnsavedChanges() {
  qv::DialogRequest q;
  q.icon = 1;
  q.message = "You have unsaved changes to this log that will be lost.  What would you like to do?";
  q.actionCaption = "Save Changes";
  q.alternateCaption = "Discard Changes";
  q.cancelCaption = "Cancel";
  switch (qv::dialogs().ask(q)) {
    case qv::DialogButton::Action:
      // A save that returns false, for whatever reason, counts as a refusal: the message appears
      // and the changes stay in the window.
      if (FileSave()) return true;
      qv::dialogs().showMessage("Your data was not saved, please try again.", qv::MessageKind::Error);
      return false;
    case qv::DialogButton::Alternate:
      // Clears the mark, so that a close following this answer does not ask again.
      setContentsChanged(false);
      return true;
    case qv::DialogButton::Cancel:
      break;
  }
  return false;
}

void frmLog::closeEvent(QCloseEvent* event) {
  if (contentsChanged_ && !askUnsavedChanges()) {
    // An ignored event keeps the window open. An accepted one also deletes it, because of the
    // attribute set in the constructor.
    event->ignore();
    return;
  }
  event->accept();
}

// Changes go through here rather than straight to contentsChanged_, so that the star in the title
// follows at once.
void frmLog::setContentsChanged(bool value) {
  contentsChanged_ = value;
  SetTitle();
}

// Uses the file's name without its folder: a changed /data/site.txt gives "Quorvix - site.txt *",
// and an unchanged project without a file gives "Quorvix - Unsaved Document".
QString frmLog::titleFor(const std::optional<fs::path>& file, bool changed) {
  QString title = file ? QStringLiteral("Quorvix - ") + QString::fromStdString(file->filename().string())
                       : QStringLiteral("Quorvix - Unsaved Document");
  if (changed) title += QStringLiteral(" *");
  return title;
}

void frmLog::SetTitle() { setWindowTitle(titleFor(f, contentsChanged_)); }

void frmLog::paintEvent(QPaintEvent* event) {
  // The title is built anew on each paint, so a file name changed without a call of SetTitle shows
  // at the next repaint.
  SetTitle();
  QMainWindow::paintEvent(event);
}

// The list's row less one: row 3 is log 2, and the "New Log" row gives -1, which validLog turns
// down. The result is no index until validLog has accepted it.
int frmLog::currentLog() const { return lbLogs->ListIndex() - 1; }

bool frmLog::validLog(int i) const { return fd && i >= 0 && i < static_cast<int>(fd->Logs.size()); }

// An index without a log displays nothing, but the two lists are enabled again, so that the user
// can still choose. The result is true either way.
bool frmLog::Display(int index) {
  if (validLog(index)) fd->Display(*this, index);
  else restoreLists();
  update();
  return true;
}

void frmLog::restoreLists() {
  lbLogs->setEnabled(true);
  lbTemplates->setEnabled(true);
}

// ---- drops ----

void frmLog::dragEnterEvent(QDragEnterEvent* event) {
  // A drag that is not accepted here gets no drop event from Qt, so this is where the file type is
  // checked. Only the first entry counts, and it has to be a local file.
  if (!event->mimeData()->hasUrls()) return;
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.isEmpty() || !urls.front().isLocalFile()) return;
  // extension() keeps its dot while the known extensions come without one, hence the "." in the
  // comparison. Both sides are in lower case, so ".TXT" and ".txt" are alike.
  std::string name = qv::toLowerCase(fs::path(urls.front().toLocalFile().toStdString()).extension().string());
  for (const std::string& ext : qv::filterExtensions(QuorvixDataFileType::All))
    if (name == "." + qv::toLowerCase(ext)) {
      event->acceptProposedAction();
      return;
    }
}

void frmLog::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  // Only the first file of a drop is opened.
  if (urls.isEmpty() || !urls.front().isLocalFile()) return;
  event->acceptProposedAction();
  FileOpen(fs::path(urls.front().toLocalFile().toStdString()), "");
}

// ---- layout ----

void frmLog::followLocks(QWidget* container, int dw, int dh) {
  // dw and dh are how much the container grew, negative when it shrank. A control locked on two
  // opposite edges takes the growth into its size, one locked only right or bottom moves by it,
  // and others stay. With dw = 58, btnStrip, locked left and right, goes from 778 to 836 wide,
  // while a label locked only at the right moves 58 to the right.
  if (dw == 0 && dh == 0) return;
  auto found = lockedIn().find(container);
  // A control that holds no registered controls ends the descent here.
  if (found == lockedIn().end()) return;
  for (QWidget* w : found->second) {
    const bool l = lock(w, "LockLeft"), r = lock(w, "LockRight"), t = lock(w, "LockTop"), b = lock(w, "LockBottom");
    int x = w->x(), y = w->y(), width = qv::controls::logicalWidth(w), height = qv::controls::logicalHeight(w);
    if (l && r) width += dw;
    else if (r) x += dw;
    if (t && b) height += dh;
    else if (b) y += dh;
    setRect(w, x, y, width, height);
  }
}

// Places a control and lets what is locked inside it follow. A plain setGeometry on a container
// would leave its contents at their old places. Together with followLocks this works down through
// nested containers, and it stops where a size did not change.
void frmLog::setRect(QWidget* control, int left, int top, int width, int height) {
  const int widthBefore = qv::controls::logicalWidth(control), heightBefore = qv::controls::logicalHeight(control);
  qv::controls::setLogicalGeometry(control, left, top, width, height);
  followLocks(control, qv::controls::logicalWidth(control) - widthBefore,
              qv::controls::logicalHeight(control) - heightBefore);
}

// A resize of the content goes through fixed steps. The locks are applied first, with the growth
// since the last known size; then that size is stored, or the next resize would count the same
// growth twice. The status bar is set before Resize, which reads its height. The event goes on to
// the base class and is not consumed.
bool frmLog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == content && event->type() == QEvent::Resize) {
    const QSize now = content->size();
    followLocks(content, now.width() - contentSize_.width(), now.height() - contentSize_.height());
    contentSize_ = now;
    Statusbar1->setGeometry(0, now.height() - Statusbar1->height(), now.width(), Statusbar1->height());
    Resize();
  }
  return QMainWindow::eventFilter(watched, event);
}

// isVisibleTo asks whether the strip would show if the content did, so the answer also holds
// before the window is first shown, when isVisible would be false.
bool frmLog::compactMode() const { return btnStrip->isVisibleTo(content); }

// Follows followLocks and overrides its vertical results for the two pages, whose places depend on
// the mode. The horizontal places are kept as the locks or the splitter left them. The header grid
// comes after the pages, because it is worked out from the width gbHeaders has by then.
void frmLog::Resize() {
  const int H = content->height();
  const int sb = Statusbar1->height();
  // A content height of 600 is still normal mode, 599 is compact.
  if (!layout::isCompact(H)) {
    layout::Band head = layout::normalHeaders();
    layout::Band data = layout::normalData(H, sb);
    setRect(ppHeaders, ppHeaders->x(), head.top, qv::controls::logicalWidth(ppHeaders), head.height);
    ppHeaders->show();
    setRect(tpData, tpData->x(), data.top, qv::controls::logicalWidth(tpData), data.height);
    tpData->show();
    // Hiding the strip is what ends compact mode. The next resize below the limit then counts as a
    // fresh entry and starts on the headers.
    btnStrip->hide();
    Statusbar1->setPanelText("Notes", versionLabel());
  } else {
    layout::Band page = layout::compactPage(H, sb);
    // Both pages get the same place under the strip. At a height of 500 with a bar of 25 they are
    // 450 high, from 25 to 475.
    setRect(ppHeaders, ppHeaders->x(), page.top, qv::controls::logicalWidth(ppHeaders), page.height);
    setRect(tpData, ppHeaders->x(), page.top, qv::controls::logicalWidth(tpData), page.height);
    // Runs only on entering compact mode, while the strip is still hidden. Later resizes skip it,
    // so the page the user picked stays in front.
    if (!btnStrip->isVisibleTo(content)) {
      ppHeaders->show();
      tpData->hide();
      Statusbar1->move(Statusbar1->x(), H - sb);
      Statusbar1->setPanelText("Notes", compactNotice());
      content->update();
      btnStrip->show();
      for (QPushButton* b : btnTab) {
        b->setProperty("showsBackColor", false);
        b->setStyleSheet(QString());
      }
      btnTab[0]->setProperty("showsBackColor", true);
      btnTab[0]->setStyleSheet(QString::fromLatin1(kHighlight));
    }
  }

  // The header grid, in content coordinates, put into the group box's own.
  const QPoint origin = gbHeaders->mapTo(content, QPoint(0, 0));
  std::array<int, 18> labelWidth{};
  for (int i = 0; i < 18; ++i) labelWidth[i] = stInput[i]->width();
  const layout::HeaderGrid grid = layout::layoutHeaderGrid(origin.x(), gbHeaders->width(), labelWidth);
  // Inputs 0 to 3 lie in gbTop and follow their locks alone. For the others only the left edges
  // and field widths change; the rows keep their heights. The grid is in content coordinates, so
  // the box's origin is taken off again.
  for (int i = 4; i < 18; ++i) {
    stInput[i]->move(grid.labelLeft[i] - origin.x(), stInput[i]->y());
    const int left = grid.fieldLeft[i] - origin.x();
    taInput[i]->setGeometry(left, taInput[i]->y(), grid.fieldWidth[i], taInput[i]->height());
    // A group box narrowed by the splitter past its fields hides those it cannot hold, as the
    // splitter hides the controls that stick out of their container.
    taInput[i]->setVisible(grid.fieldWidth[i] >= 1 && left >= 0 && left + grid.fieldWidth[i] <= gbHeaders->width());
  }
  // The boxes stand where their fields would have begun; the grid has already moved those two
  // fields to the right by the width of a box.
  checkAutoSamplers->move(grid.autoSamplersLeft - origin.x(), checkAutoSamplers->y());
  checkAutoDepth->move(grid.autoDepthLeft - origin.x(), checkAutoDepth->y());
  gbHeaders->show();
  gbTop->show();
  gbHeaders->update();
  gbTop->update();

  const QPoint topLeft = taInput[0]->mapTo(txtProject->parentWidget(), QPoint(0, 0));
  const QPoint bottom = taInput[2]->mapTo(txtProject->parentWidget(), QPoint(0, taInput[2]->height()));
  txtProject->setGeometry(topLeft.x(), topLeft.y(), taInput[0]->width(), bottom.y() - topLeft.y());
  // Comes after tpData has its new width, so that the columns are fitted to the list as it now is.
  lbSamples->FitAllColumns();
}

// Index 0 shows the headers, 1 the data. Exactly one of the two pages is visible afterwards, and
// the buttons' property and color are set to agree with it.
void frmLog::btnTab_Action(int index) {
  for (int i = 0; i < 2; ++i) {
    const bool shows = i == index;
    btnTab[i]->setProperty("showsBackColor", shows);
    btnTab[i]->setStyleSheet(shows ? QString::fromLatin1(kHighlight) : QString());
    btnTab[i]->update();
  }
  ppHeaders->setVisible(index == 0);
  tpData->setVisible(index != 0);
}

void frmLog::SmartSplitter1_Moved(int) {
  if (compactMode()) {
    // The pages' visibility is set again from the button's property, so after a drag the page in
    // front is the one the strip marks. In normal mode this is not needed, because Resize shows
    // both pages itself.
    const bool headers = btnTab[0]->property("showsBackColor").toBool();
    ppHeaders->setVisible(headers);
    tpData->setVisible(!headers);
  }
  Resize();
}
