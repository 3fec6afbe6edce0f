// The shared menu bar on the real actions: names, captions, shortcuts, checks and enabled states,
// and where each command goes: the frontmost log window's handler, else the application's, which
// forwards document commands to the active window with their switches or, without one, does
// nothing.
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/MenuBar1.h"
#include "app/Toolbar1.h"
#include "base/AppState.h"
#include "model/Layer.h"
#include "model/LogData.h"
#include "model/clsFileData.h"
#include "ui/controls/ituneslist.h"
#include "ui/logwindow/frmLog.h"

namespace qv::test {
namespace {

// A log window that records the document commands it receives instead of running them.
class RecordingLog : public frmLog {
 public:
  // The commands in the order received, with their arguments, so that comparing the whole vector
  // also catches an extra call.
  std::vector<std::string> calls;
  // The one recorder that also runs the real handler: the tests need a window with a project in
  // it.
  void FileNew() override {
    calls.push_back("FileNew");
    frmLog::FileNew();
  }
  void FileOpen(std::optional<std::filesystem::path> file, const std::string& text) override {
    // A missing path reads "none", and the text is cut to 20 characters to keep a whole project
    // out of the record. A plain open gives "FileOpen(none,)".
    calls.push_back("FileOpen(" + (file ? file->string() : std::string("none")) + "," + text.substr(0, 20) + ")");
  }
  void ImportLogs() override { calls.push_back("ImportLogs"); }
  // Reports success without writing anything, so a caller carries on as after a real save.
  bool FileSave() override {
    calls.push_back("FileSave");
    return true;
  }
  bool FileSaveAs(std::optional<std::filesystem::path>) override {
    calls.push_back("FileSaveAs");
    return true;
  }
  void FilePrint(bool all, bool options, bool toFile) override {
    // One digit for each switch, in the order all, options, toFile: "FilePrint(001)" prints the
    // current log to a file without options.
    calls.push_back(std::string("FilePrint(") + (all ? "1" : "0") + (options ? "1" : "0") + (toFile ? "1" : "0") + ")");
  }
  void FilePrintFence() override { calls.push_back("FilePrintFence"); }
  void ExportLogs(const std::string& e) override { calls.push_back("ExportLogs(" + e + ")"); }
  void InsertLog(bool above) override { calls.push_back(above ? "InsertLog(1)" : "InsertLog(0)"); }
  void ToolsEditColumns() override { calls.push_back("ToolsEditColumns"); }
  void ToolsEditPage() override { calls.push_back("ToolsEditPage"); }
};

class Menus : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    app().SetupFolders();
    // Windows that the application opens by itself are recorders too, not only those from
    // openWindow().
    app().newLogWindow = [] { return new RecordingLog(); };
  }
  // Returns a window that is active for Qt and for the application, with an empty record.
  // Activate() is called directly as well, so the application's notion of the front window does
  // not hang on event delivery. The record is cleared last, because FileNew() has already written
  // to it.
  RecordingLog* openWindow() {
    auto* w = new RecordingLog();
    w->FileNew();
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(QApplication::activeWindow(), w) << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none");
    w->Activate();
    w->calls.clear();
    return w;
  }
  QAction* item(const char* name) { return MenuBar1::instance().item(QString::fromUtf8(name)); }
};

TEST_F(Menus, ItemsCarryTheirNamesCaptionsAndShortcuts) {
  // The texts are compared with their "&" mnemonics, and an empty key means that the item must
  // have no shortcut at all.
  struct Item {
    const char* name;
    const char* text;
    QKeySequence key;
  };
  const Item items[] = {
      {"FileMenu", "&File", {}},
      {"FileNewLog", "New Log", {}},
      {"FileNew", "&New Project", QKeySequence("Ctrl+N")},
      {"FileOpen", "&Open Project", QKeySequence("Ctrl+O")},
      {"FileOpenRecents", "Open Recent", {}},
      {"mFileSave", "Save", QKeySequence("Ctrl+S")},
      {"mFileSaveAs", "Save As", QKeySequence("Ctrl+Shift+S")},
      {"FileExportCSV", "Comma Separated", {}},
      {"FileExportVoxler", "Voxler (tab separated)", {}},
      {"FilePrint", "Print Log", QKeySequence("Ctrl+P")},
      {"FileQuit", "&Quit", QKeySequence("Ctrl+Q")},
      {"EditUndo", "&Undo", QKeySequence("Ctrl+Z")},
      {"EditCut", "Cu&t", QKeySequence("Ctrl+X")},
      {"EditClear", "&Delete", {}},
      {"EditSelectAll", "Select &All", QKeySequence("Ctrl+A")},
      {"EditPreferences", "Preferences", {}},
      {"Tools", "Tools", {}},
      {"ToolsShowAllOnDepth", "Show Layer Depths in Depth Col For Current Log", {}},
      {"ToolsBrowseMoreTemplates", "Browse More Templates", {}},
      {"EditPage", "Edit Page Defaults", {}},
      {"ToolsFormattedEntry", "Formatted Entry", {}},
      {"HelpMenu", "Help", {}},
      {"HelpIndexOnline", "User's Guide (online)", {}},
      {"HelpIndex", "User's Guide (local)", QKeySequence(Qt::Key_F1)},
      {"HelpContactWeb", "Contact Tarnwick Software (web form)", {}},
      {"HelpAbout", "About", {}},
  };
  for (const Item& i : items) {
    QAction* a = item(i.name);
    ASSERT_NE(a, nullptr) << i.name;
    EXPECT_EQ(a->text(), QString::fromUtf8(i.text)) << i.name;
    EXPECT_EQ(a->shortcut(), i.key) << i.name;
  }
  // The menus in their order, and the number of command items each holds.
  std::vector<QString> top;
  for (QMenu* m : MenuBar1::instance().menus()) top.push_back(m->title());
  EXPECT_EQ(top, (std::vector<QString>{"&File", "&Edit", "Tools", "Help"}));
  int named = 0;
  // An action that carries a submenu is a heading, not a command, and is left out of the count.
  for (QAction* a : MenuBar1::instance().items())
    if (!a->menu()) ++named;
  // The terms follow the menus' order above, but only their sum, 48, is compared.
  EXPECT_EQ(named, 15 + 7 + 19 + 7);
}

TEST_F(Menus, EveryWindowShowsTheSameActions) {
  RecordingLog* a = openWindow();
  RecordingLog* b = openWindow();
  QAction* checkA = nullptr;
  QAction* checkB = nullptr;
  for (QAction* top : a->menuBar()->actions())
    if (top->menu() && top->menu()->title() == "Tools") checkA = top->menu()->actions().last();
  for (QAction* top : b->menuBar()->actions())
    if (top->menu() && top->menu()->title() == "Tools") checkB = top->menu()->actions().last();
  // Without this, two searches that both found nothing would compare equal below.
  ASSERT_NE(checkA, nullptr);
  EXPECT_EQ(checkA, checkB);
  EXPECT_EQ(checkA->objectName(), "ToolsFormattedEntry");
}

// The check lives in the shared action, so switching it changes the open window and is also taken
// up by a window opened afterwards.
TEST_F(Menus, FormattedEntryIsCheckedAtStartAndTogglesIntoTheFrontWindow) {
  app().Open();
  RecordingLog* a = openWindow();
  EXPECT_TRUE(item("ToolsFormattedEntry")->isChecked());
  EXPECT_TRUE(a->useLayerForm);
  item("ToolsFormattedEntry")->trigger();
  EXPECT_FALSE(item("ToolsFormattedEntry")->isChecked());
  EXPECT_FALSE(a->useLayerForm);
  RecordingLog* b = openWindow();
  EXPECT_FALSE(b->useLayerForm);
  // Switches the shared action back on, so that the unchecked state is not left behind.
  item("ToolsFormattedEntry")->trigger();
}

TEST_F(Menus, DocumentCommandsReachTheActiveWindowWithTheirSwitches) {
  RecordingLog* a = openWindow();
  // Each item with the single call it must cause. The print items differ only in their digits:
  // FilePrintAllWithOptions sets the first two and gives "FilePrint(110)".
  const std::pair<const char*, const char*> cases[] = {
      {"FilePrint", "FilePrint(000)"},          {"FileSavePDF", "FilePrint(001)"},
      {"FilePrintLogWithOptions", "FilePrint(010)"}, {"FilePrintAll", "FilePrint(100)"},
      {"FilePrintAllWithOptions", "FilePrint(110)"}, {"FilePrintFence", "FilePrintFence"},
      {"FileOpen", "FileOpen(none,)"},          {"FileImportLogs", "ImportLogs"},
      {"EditColumns", "ToolsEditColumns"},      {"EditPage", "ToolsEditPage"},
      {"mFileSave", "FileSave"},                {"mFileSaveAs", "FileSaveAs"},
      {"FileNewLog", "InsertLog(0)"},           {"FileExportCSV", "ExportLogs(csv)"},
      {"FileExportVoxler", "ExportLogs(vox)"},
  };
  for (const auto& [name, expected] : cases) {
    // Each item is judged on its own record; otherwise the calls of the earlier ones would still
    // be in it.
    a->calls.clear();
    item(name)->trigger();
    EXPECT_EQ(a->calls, std::vector<std::string>{expected}) << name;
  }
}

TEST_F(Menus, ShortcutsOfTheWindowReachTheCommands) {
  RecordingLog* a = openWindow();
  // Key presses reach the shortcuts of the active window only, so the test waits for that state
  // before sending them.
  ASSERT_TRUE(QTest::qWaitForWindowActive(a));
  QTest::keyClick(a, Qt::Key_P, Qt::ControlModifier);
  QTest::keyClick(a, Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(a, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(a->calls, (std::vector<std::string>{"FilePrint(000)", "FileSave", "FileSaveAs"}));
}

TEST_F(Menus, CommandsFollowTheWindowActivatedLast) {
  RecordingLog* a = openWindow();
  RecordingLog* b = openWindow();
  // The second window was opened last and is in front, so the first one's record must stay empty.
  item("FilePrint")->trigger();
  EXPECT_TRUE(a->calls.empty());
  EXPECT_EQ(b->calls, std::vector<std::string>{"FilePrint(000)"});
  // The front window is changed in both places, as in openWindow(): for Qt and for the
  // application.
  QApplication::setActiveWindow(a);
  a->Activate();
  item("FilePrint")->trigger();
  EXPECT_EQ(a->calls, std::vector<std::string>{"FilePrint(000)"});
}

TEST_F(Menus, WithoutAnActiveWindowDocumentCommandsDoNothing) {
  // True means that the application has a handler for the name, even though there is no window to
  // pass the command to. A name without a handler gives false, as EnabledStatesFollowTheHandlers
  // shows.
  for (const char* name : {"FileOpen", "FileImportLogs", "FilePrint", "FileSavePDF", "FilePrintFence", "EditColumns",
                           "EditPage", "HelpLoadSampleData"})
    EXPECT_TRUE(app().MenuItemChosen(QString::fromUtf8(name))) << name;
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(Menus, AClosedWindowCountsAsNone) {
  RecordingLog* a = openWindow();
  a->close();
  // The test runs no event loop that would carry out a deferred delete, so it is forced here. Only
  // then is the window gone and the application's pointer to it null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(app().ActiveWindow.isNull());
  EXPECT_TRUE(app().MenuItemChosen("FilePrint"));
}

TEST_F(Menus, EnabledStatesFollowTheHandlers) {
  app().EnableMenuItems();
  // Without a log window in front, the window's own items have no handler and are dimmed.
  EXPECT_FALSE(item("mFileSave")->isEnabled());
  // The application itself handles these three, so they stay enabled without a window, even where
  // the command then does nothing.
  EXPECT_TRUE(item("FilePrint")->isEnabled());
  EXPECT_TRUE(item("FileOpenRecents")->isEnabled());
  EXPECT_TRUE(item("EditCopy")->isEnabled());
  RecordingLog* a = openWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(a));
  // Called again so that the states are worked out anew with the window in front.
  app().EnableMenuItems();
  EXPECT_TRUE(item("mFileSave")->isEnabled());
  EXPECT_TRUE(item("ToolsFormattedEntry")->isEnabled());
  // These two stay visible but dimmed even with a window in front.
  for (const char* never : {"ToolsBrowseMoreTemplates", "ToolsUpdatetoSharedPreferences"}) {
    EXPECT_TRUE(item(never)->isVisible()) << never;
    EXPECT_FALSE(item(never)->isEnabled()) << never;
  }
  EXPECT_FALSE(app().MenuItemChosen("ToolsUpdatetoSharedPreferences"));
}

TEST_F(Menus, LayerCommandsChangeOnlyTheCurrentLog) {
  RecordingLog* a = openWindow();
  // FileNew() gave the project one log; a second one is added so that there is a log the commands
  // must leave alone.
  a->fd->Logs.push_back(std::make_shared<LogData>());
  for (auto& log : a->fd->Logs) {
    log->Layers.push_back(std::make_shared<Layer>());
    log->Layers.push_back(std::make_shared<Layer>());
  }
  a->rebuildLogList();
  // The list index runs one ahead of the vector: 2 selects Logs[1]. The list is rebuilt first so
  // that the new log has a row to select.
  a->lbLogs->setListIndex(2);
  item("ToolsShowAllOnDepth")->trigger();
  item("ToolsRemoveAllFromElevation")->trigger();
  for (auto& layer : a->fd->Logs[1]->Layers) {
    EXPECT_EQ(layer->ShowOnDepthColumn, "1");
    EXPECT_EQ(layer->ShowOnElevationColumn, "0");
  }
  for (auto& layer : a->fd->Logs[0]->Layers) {
    // Empty is the value of a new layer, distinct from the "0" that a remove command writes, so
    // this proves that neither command touched the log.
    EXPECT_EQ(layer->ShowOnDepthColumn, "");
    EXPECT_EQ(layer->ShowOnElevationColumn, "");
  }
  // The switches change the project, so it is marked.
  EXPECT_TRUE(a->ContentsChanged());
}

TEST_F(Menus, ApplicationCommandsOpenFoldersAndPages) {
  item("ToolsOpenTemplatesDirectory")->trigger();
  item("ToolsOpenResourceDirectory")->trigger();
  item("ToolsOpenBackupDirectory")->trigger();
  item("HelpOnlineTutorials")->trigger();
  item("HelpContactWeb")->trigger();
  ASSERT_EQ(openedUrls.size(), 5u);
  // The URLs are recorded in the order of the triggers above, so index 0 is the templates folder
  // and 3 and 4 are the two web pages.
  EXPECT_EQ(openedUrls[0], QUrl::fromLocalFile(QString::fromStdString(appState().fTemplates.string())));
  EXPECT_EQ(openedUrls[3].path(), "/blog");
  EXPECT_EQ(openedUrls[4].path(), "/contact/");
  EXPECT_EQ(openedUrls[4].scheme(), "https");
}

TEST_F(Menus, NewProjectOpensOneWindowWithOneLog) {
  // This goes through newLogWindow, not openWindow(), so the window, its log and its unmarked
  // state are all the application's doing.
  item("FileNew")->trigger();
  auto windows = app().logWindows();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0]->fd->Logs.size(), 1u);
  EXPECT_FALSE(windows[0]->ContentsChanged());
}

TEST_F(Menus, SampleDataOpensInTheActiveWindow) {
  RecordingLog* a = openWindow();
  // Stands for a project already saved under a name. The recorder's FileOpen loads nothing, so the
  // name must still be there afterwards.
  a->f = home / "mine.qv4";
  item("HelpLoadSampleData")->trigger();
  // The window forgets its file only once the sample has been loaded.
  EXPECT_TRUE(a->f.has_value());
  ASSERT_EQ(a->calls.size(), 1u);
  // rfind from position 0 tests for a prefix: no path was passed, and the start of the sample's
  // text after the comma is left open.
  EXPECT_EQ(a->calls[0].rfind("FileOpen(none,", 0), 0u);
}

// The menu follows the active window, but a toolbar belongs to its own: the second window is
// active here, yet the commands must land in the first.
TEST_F(Menus, ToolbarRunsItsCommandsOnItsOwnWindow) {
  RecordingLog* a = openWindow();
  RecordingLog* b = openWindow();
  ASSERT_EQ(app().ActiveWindow, b);
  a->MainToolbar->FileOpen->trigger();
  a->MainToolbar->Preview->trigger();
  a->MainToolbar->FileNewLog->trigger();
  // Triggered as well, but it must add no call: the record below holds three entries for four
  // triggers.
  a->MainToolbar->ToolItem5->trigger();
  EXPECT_EQ(a->calls, (std::vector<std::string>{"FileOpen(none,)", "FilePrint(000)", "InsertLog(0)"}));
  EXPECT_TRUE(b->calls.empty());
  // Only three items have a tooltip of their own.
  std::vector<QString> tips;
  // Collected in toolbar order, so the expected names below follow the order of the buttons.
  for (QAction* act : a->MainToolbar->actions())
    if (!act->property("helpText").toString().isEmpty()) tips.push_back(act->objectName());
  EXPECT_EQ(tips, (std::vector<QString>{"FileNewLog", "FileNew", "Preview"}));
  std::vector<QString> names;
  for (QAction* act : a->MainToolbar->actions()) names.push_back(act->objectName());
  EXPECT_EQ(names, (std::vector<QString>{"FileNewLog", "ToolItem5", "FileNew", "FileOpen", "FileSave", "FileSaveAs",
                                         "ToolItem3", "Preview", "Fence", "ToolItem2", "ToolItem4", "HelpIndex"}));
  EXPECT_FALSE(Toolbar1::picture("ico_help.png").isNull());
}

TEST_F(Menus, WindowGrabShowsMenusToolbarMastersAndReady) {
  app().Open();
  RecordingLog* a = openWindow();
  EXPECT_EQ(a->Panel("Status"), "Ready");
  // One row more than the five master templates that MasterVariantsPrintTest.cpp expects.
  EXPECT_EQ(a->lbTemplates->RowCount(), 6);
  // Written to the working directory for a person to look at; nothing here compares the picture.
  a->grab().save(QStringLiteral("logwindow.png"));
}

}  // namespace
}  // namespace qv::test
