/*
 * Sets up the program's services and routes what reaches it: documents, menu choices, escaped
 * exceptions and the quit. The constructor fills the replaceable function members, Startup
 * connects the services and the menu bar, and Run queues Open so that the folders are settled
 * before a document is opened. A menu choice goes through MenuItemChosen, which tries text
 * editing, the quit, the front log window and last the table filled by bindHandlers. ActiveWindow
 * links the commands to a log window, and file paths come from qv::appState(), so SetupFolders has
 * to run before the commands that use them.
 */
#include "app/App.h"

#include <syslog.h>

#include <QAction>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoopLocker>
#include <QFileOpenEvent>
#include <QHostInfo>
#include <QLineEdit>
#include <QMenu>
#include <QNetworkInformation>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <QWidget>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "app/FileTypes.h"
#include "app/MenuBar1.h"
#include "app/QtDialogs.h"
#include "app/RecentFiles.h"
#include "app/StackTrace.h"
#include "app/SupportFolders.h"
#include "app/UpdateChecker.h"
#include "app/frmHTMLHelp.h"
#include "app/frmPreferences.h"
#include "app/frmSplashScreen.h"
#include "base/Dialogs.h"
#include "base/Host.h"
#include "base/SafeFiles.h"
#include "fence/clsFencePage.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "model/NilObjectException.h"
#include "model/XmlFile.h"
#include "patterns/HatchNameList.h"
#include "patterns/MaterialLibrarySource.h"
#include "patterns/clsPatternDefinitions.h"
#include "patterns/clsPrintHatchPatterns.h"
#include "patterns/clsPrintPatterns.h"
#include "template/clsTemplateData.h"
#include "ui/controls/ControlServices.h"
#include "ui/controls/OpenRecentMenuItem.h"
#include "ui/editors/TemplateEditorWindows.h"
#include "ui/editors/frmBrowseTemplates.h"
#include "ui/editors/frmFence.h"
#include "ui/editors/frmHatchEditor.h"
#include "ui/editors/frmPatternManager.h"
#include "ui/logwindow/frmLog.h"

namespace fs = std::filesystem;

namespace {

// Built on the first call and kept until the program ends, so the pointer Startup hands to
// setDialogs stays valid for as long as windows can ask for it.
qv::QtDialogs& qtDialogs() {
  static qv::QtDialogs d;
  return d;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Only function members are filled here; no folder, menu or window is touched yet. A caller can
// therefore exchange these before Startup runs.
App::App(int& argc, char** argv) : QApplication(argc, argv) {
  newLogWindow = [] { return new frmLog(); };
  openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
  // QHostInfo::fromName blocks until the lookup ends, so the caller waits for it. A name that
  // resolves to no address counts as not resolving.
  hostResolves = [](const QString& host) {
    QHostInfo info = QHostInfo::fromName(host);
    return info.error() == QHostInfo::NoError && !info.addresses().isEmpty();
  };
  // instance() is null until a backend is loaded. If no backend can be loaded, or its answer is
  // anything but Disconnected, the network counts as available.
  networkAvailable = [] {
    if (!QNetworkInformation::instance()) QNetworkInformation::loadDefaultBackend();
    QNetworkInformation* n = QNetworkInformation::instance();
    return !n || n->reachability() != QNetworkInformation::Reachability::Disconnected;
  };
  // The clock starts at the first call, which returns about 0, so only differences between two
  // readings mean anything. 1500 ms after the start gives 1500 * 60 / 1000 = 90 ticks.
  tickCount = [] {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock.elapsed() * 60.0 / 1000.0;
  };
  // The windows are closed first because each may refuse its close event. quit() is reached only
  // when no top-level widget is still visible.
  requestQuit = [] {
    QApplication::closeAllWindows();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) return;  // a window refused to close: the quit is cancelled
    QCoreApplication::quit();
  };
}

// Defined here, where UpdateChecker is a complete type: the unique_ptr member needs the full type
// to delete its object, and the header only declares it.
App::~App() = default;

App* App::instance() { return qobject_cast<App*>(QCoreApplication::instance()); }

// launch is moved into the returned function, which can so outlive this call, as it must once
// Startup has handed it to setViewerOpener.
std::function<void(const fs::path&)> App::viewerOpener(std::function<bool(const QUrl&)> launch) {
  return [launch = std::move(launch)](const fs::path& file) {
    // The system names no reason when it cannot open the file; the writer reports that to the user.
    if (!launch(QUrl::fromLocalFile(q(file.string()))))
      throw std::runtime_error("The system could not open " + file.string() + ".");
  };
}

// ---- start-up ----

void App::Startup() {
  setApplicationName(QStringLiteral("Quorvix"));
  setApplicationVersion(QStringLiteral("4.8.2"));
  qv::appState().fullVersion = "4.8.2.2";
  qv::registerFileTypes();
  qv::setDialogs(&qtDialogs());
  // Templates opened from now on build fence sheets that can print.
  qv::installFenceSheets();
  // Page Setup and Column Setup open their windows.
  static qv::TemplateEditorWindows templateEditorWindows;
  // The object is static because only its address is passed on; a local one would be gone when
  // Startup returns.
  qv::setTemplateEditors(&templateEditorWindows);
  // A catalogue installed before Startup is kept, while patternManager and hatchEditor below are
  // assigned regardless. webHost is read when the catalogue opens, so a later change to it still
  // counts.
  if (!browseTemplates) browseTemplates = [this] { frmBrowseTemplates::showShared(webHost); };
  qv::setViewerOpener(viewerOpener([](const QUrl& url) { return QDesktopServices::openUrl(url); }));
  qv::setSystemLogSink([](const std::string& line) {
    openlog("Quorvix", LOG_PID, LOG_USER);
    // The line is passed as an argument to "%s" and not as the format itself, so a percent sign in
    // an error message is logged as it stands.
    syslog(LOG_ERR, "%s", line.c_str());
  });
  qv::installMaterialLibrarySource();
  // The window is destroyed when this function returns, so the print choice and whether settings
  // were edited are both collected in the answer first.
  frmLog::fenceDialog() = [](clsFileData& project, clsTemplateData& tmpl, bool printMode) {
    frmFence window;
    const bool print = window.Display(project, tmpl, printMode);
    return frmLog::FenceAnswer(print, window.settingsEdited());
  };
  patternManager = [](clsPatternDefinitions& library, const std::vector<std::string>& hatches, int type) {
    frmPatternManager window;
    window.Display(library, hatches, type);
  };
  hatchEditor = [] {
    frmHatchEditor window;
    // The editor is shown only when Constructor returns true; on false the command ends without a
    // window.
    if (window.Constructor()) window.exec();
  };
  MenuBar1& bar = MenuBar1::instance();
  bar.chosen = [this](const QString& name) { MenuItemChosen(name); };
  bar.aboutToShow = [this] { EnableMenuItems(); };
  bindHandlers();
  ControlServices::findMenuBarItem = [](const std::string& name) {
    return MenuBar1::instance().item(QString::fromStdString(name));
  };
  ControlServices::openFile = [this](const fs::path& file) { OpenFile(file); };
  // Which items are enabled depends on the window in front, so the menu is brought up to date on
  // each change of focus window as well as before it is shown.
  connect(this, &QApplication::focusWindowChanged, this, [this] { EnableMenuItems(); });
  // Clean-up hangs on aboutToQuit, which Qt emits while the application object is still whole, and
  // not on the destructor.
  connect(this, &QCoreApplication::aboutToQuit, this, [this] { Close(); });
}

// The order matters: SetupFolders provides the recent-files path that ConstructOpenRecents reads
// and the data folder, feed address and key that CheckForUpdates uses. An exception skips the
// remaining steps but is reported here, so Run still goes on to open its documents.
void App::Open() {
  try {
    SetupFolders();
    if (QAction* item = MenuBar1::instance().item(QStringLiteral("ToolsFormattedEntry"))) item->setChecked(true);
    ConstructOpenRecents();
    CheckForUpdates(false);
  } catch (...) {
    UnhandledException(std::current_exception(), qv::currentStack());
  }
}

int App::Run(std::vector<fs::path> documents) {
  // The zero timer cannot fire before exec() runs the event loop. The list is moved into the
  // callback because Run's own parameter is not used again.
  QTimer::singleShot(0, this, [this, documents = std::move(documents)] {
    // A message of the start-up (an unreadable preferences file, a folder the preferences name
    // that cannot be made) comes before any log window and is the only window while it is up.
    // Closing it would count as closing the last window and end the program; while the start-up
    // holds this lock it does not, and the log window opens after it as on any start. Once the
    // lock is let go, a start-up that left no window open ends the program as before.
    QEventLoopLocker startingUp;
    Open();
    if (documents.empty()) NewDocument();
    for (const auto& file : documents) OpenDocument(file);
  });
  return exec();
}

void App::NewDocument() {
  frmLog* w = newLogWindow();
  w->setContentsChanged(false);
  w->FileNew();
  w->show();
}

namespace {

void tellMissing(const fs::path& file) {
  qv::dialogs().showMessage(qv::doesNotExist(file), qv::MessageKind::Error);
}

}  // namespace

// A file that already has a window is brought forward and not opened twice. Otherwise the active
// log window takes the file, and a new one is made only when there is none. A missing file is
// reported, yet the window is still shown, so a start with a wrong path leaves a log window open.
void App::OpenDocument(const fs::path& file) {
  if (frmLog* showing = frmLog::windowShowing(file)) {
    showing->bringForward();
    return;
  }
  frmLog* target = ActiveWindow ? ActiveWindow.data() : newLogWindow();
  if (fs::exists(file)) target->FileOpen(file, "");
  else tellMissing(file);
  target->show();
}

// Unlike OpenDocument, this checks for the file first, so a missing one brings up the message and
// no log window.
void App::OpenFile(const fs::path& file) {
  if (fs::exists(file)) {
    OpenDocument(file);
    return;
  }
  tellMissing(file);
}

void App::Close() {
  // Whatever cannot be deleted stays, with the folders that lead to it; quitting goes on
  // regardless and says nothing.
  try {
    qv::removeTemporaryFolder();
  } catch (...) {
  }
  // Both pointers may be empty, and reset() then does nothing. HandlePostCheck tests updater, so
  // it copes with the checker being gone.
  UpdateInitiater.reset();
  updater.reset();
}

// On macOS the system hands over a document opened from the desktop as this event. Returning true
// marks it as handled.
bool App::event(QEvent* e) {
  if (e->type() == QEvent::FileOpen) {
    OpenDocument(fs::path(static_cast<QFileOpenEvent*>(e)->file().toStdString()));
    return true;
  }
  return QApplication::event(e);
}

// Qt does not support exceptions passing through its event loop, so whatever an event handler lets
// escape is caught here. The program keeps running, and false tells Qt that the event was not
// handled.
bool App::notify(QObject* receiver, QEvent* e) {
  try {
    return QApplication::notify(receiver, e);
  } catch (...) {
    UnhandledException(std::current_exception(), qv::currentStack());
    return false;
  }
}

// Once the user has chosen to quit, errors raised while windows close are only logged, which
// avoids one dialog after another. This lasts 60 ticks, or one second: with quitTime at 600, an
// error at 660 is ignored, while one at 661 clears quitting and is reported normally, as after a
// quit that was cancelled.
bool App::UnhandledException(std::exception_ptr error, std::vector<std::string> stack) {
  if (quitting) {
    if (tickCount() > quitTime + 60) {
      quitting = false;
      qv::systemLog("exc after quit -> reset");
    } else {
      qv::systemLog("exc while quit -> ignored");
      return true;
    }
  }
  std::string title = "Internal Error (exception)";
  // rfind with position 0 matches only at the start of the string, so this tests for a prefix. The
  // assertion's own frame is dropped so that the list begins with the frame below it.
  if (!stack.empty() && stack.front().rfind("Exceptions.Assert", 0) == 0) {
    stack.erase(stack.begin());
    title = "Internal Error (failed assertion)";
  }
  std::string message = qv::Description(error);
  // The log gets the full stack before TrimStackTrace changes it for the dialog, and it is written
  // first so that the report survives a dialog that fails.
  qv::systemLog(title + ". " + message + ". " + qv::join(stack, "; "));
  qv::TrimStackTrace(stack);
  try {
    qv::DialogRequest d;
    d.message = title;
    d.explanation = message + "\n\nYou may give this info to the developer of this program:\n• " + qv::join(stack, "\n• ");
    d.actionCaption = "&Quit";
    d.cancelCaption = "&Ignore";
    if (qv::dialogs().ask(d) == qv::DialogButton::Action) {
      // The flag and the time are set before requestQuit, because closing the windows can raise
      // further errors that come straight back to this method.
      quitting = true;
      quitTime = tickCount();
      requestQuit();
    }
  } catch (const std::exception&) {
    qv::systemLog("Exc again!. " + qv::join(qv::currentStack(), "; "));
  }
  return true;
}

void App::EnableMenuItems() {
  MenuBar1& bar = MenuBar1::instance();
  frmLog* front = frontLogWindow();
  // MenuItemChosen answers these names itself, before it looks at handlers_, so hasHandler does
  // not know them and they have to be listed here.
  static const QStringList platformItems = {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear",
                                            "EditSelectAll", "FileQuit"};
  // Items with a submenu are left alone, and items whose autoEnabled is false are always disabled.
  // For the rest the test follows the places MenuItemChosen looks, so a new command becomes
  // enabled as soon as its handler is in the table or the front window claims it.
  for (QAction* a : bar.items()) {
    const QString name = a->objectName();
    if (a->menu()) continue;
    if (!a->property("autoEnabled").isValid()) continue;  // recent-file items enable themselves
    if (!MenuBar1::autoEnabled(a)) {
      a->setEnabled(false);
      continue;
    }
    a->setEnabled(platformItems.contains(name) || hasHandler(name) || (front && front->handlesMenuItem(name)));
  }
  // Done apart from the loop, which skips every action that carries a menu.
  if (QAction* recent = bar.FileOpenRecents->menuAction()) recent->setEnabled(true);
}

// ---- folders ----

void App::SetupFolders() {
  // The folders come first because this call settles fPreferences, the file ReadUpdateSettings
  // reads.
  qv::SetupFolders(qv::appState());
  ReadUpdateSettings();
}

void App::ReadUpdateSettings() {
  qv::UpdateSettings settings;
  try {
    settings = qv::updateSettings(qv::appState().fPreferences);
  } catch (const std::exception&) {
    // The folder set-up has told the user about a preferences file it could not read; without
    // its keys the update check fetches nothing.
  }
  // Only the address falls back to a built-in value. The keys are assigned even when empty, so
  // running this again after a key was removed from the preferences also clears the one held here.
  updateFeedAddress =
      settings.feedAddress.empty() ? QString::fromLatin1(defaultUpdateFeedAddress) : q(settings.feedAddress);
  updatePublicKey = settings.feedKey;
  installerSigningKey = settings.installerKey;
}

// The templates and backup timers are refreshed after the folders, since both depend on the paths
// SetupFolders has just settled.
void App::ResetFolders() {
  SetupFolders();
  for (frmLog* w : logWindows()) w->FillTemplates();
  SetBackupAll();
}

void App::ResetTemporaryFolder() { qv::ResetTemporaryFolder(qv::appState()); }

// Without a window or a preferences path the timer is left as it is, and an unreadable file leaves
// it running or stopped as before. Only a file that was read and names no period stops it.
void App::SetBackup(frmLog* window) {
  if (!window || qv::appState().fPreferences.empty()) return;
  try {
    auto period = qv::backupPeriod(qv::appState().fPreferences);
    if (period) {
      // The period is limited to what an int can hold before the cast. A value of 3000000000
      // becomes 2147483647 and does not wrap round to a negative interval.
      window->backupTimer->setInterval(static_cast<int>(std::min<long long>(*period, INT32_MAX)));
      window->backupTimer->start();
    } else {
      window->backupTimer->stop();
    }
  } catch (const qv::XmlReadError&) {
    // The start-up has told the user about an unreadable preferences file already.
  }
}

void App::SetBackupAll() {
  for (frmLog* w : logWindows()) SetBackup(w);
}

// A hidden window that deletes itself on close is taken as closed and merely waiting for deletion,
// so it is left out unless it is still ActiveWindow. A window without that attribute is listed
// even while hidden.
std::vector<frmLog*> App::logWindows() const {
  std::vector<frmLog*> out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* log = qobject_cast<frmLog*>(w))
      if (!log->testAttribute(Qt::WA_DeleteOnClose) || log->isVisible() || log == ActiveWindow) out.push_back(log);
  return out;
}

// ---- recent files ----

void App::AddToOpenRecents(const std::string& path, int position) {
  // When the update fails the submenu is not rebuilt and goes on showing the entries it had.
  try {
    qv::addRecentFile(qv::appState().fRecent, path, position);
  } catch (const std::exception& e) {
    qv::dialogs().showMessage("The list of recent files could not be updated: " + std::string(e.what()),
                              qv::MessageKind::Error);
    return;
  }
  ConstructOpenRecents();
}

// Rebuilds the submenu from the file each time, so the file is the only record of the list. A
// missing file, or a path not yet set, leaves the submenu empty.
void App::ConstructOpenRecents() {
  QMenu* recents = MenuBar1::instance().FileOpenRecents;
  if (!recents) return;
  // A copy of the list is walked because removeAction changes the menu's own. Each action is taken
  // out of the menu before it is deleted.
  const auto actions = recents->actions();
  for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
    recents->removeAction(*it);
    delete *it;
  }
  const fs::path& file = qv::appState().fRecent;
  if (file.empty() || !fs::exists(file)) return;
  std::vector<std::string> list;
  try {
    list = qv::readRecentFiles(file);
  } catch (const std::exception&) {
    // An unreadable list leaves the submenu empty; the file stays for the user to look at.
  }
  for (const std::string& entry : list) {
    if (entry.empty()) continue;
    try {
      auto* a = new OpenRecentMenuItem(std::make_shared<const fs::path>(entry), recents);
      a->setObjectName(QStringLiteral("OpenRecentMenuItem"));
      recents->addAction(a);
    } catch (const std::exception&) {
      // An entry that gives no item is skipped; it stays in the file.
    }
  }
  if (ActiveWindow) ActiveWindow->ToolbarRecents();
}

// ---- commands ----

bool App::MenuItemChosen(const QString& name) {
  // Editing commands act on the widget with the keyboard focus and count as taken even when that
  // is no text field. They therefore never reach a log window's handler or the table.
  static const QStringList textItems = {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"};
  if (textItems.contains(name)) {
    QWidget* focus = QApplication::focusWidget();
    // Generic because the edit classes share method names but no common base that declares them.
    // QLineEdit::insert replaces the selection, so inserting an empty string deletes it; the two
    // multi-line editors have no insert and are handled separately below.
    auto run = [&](auto* edit) {
      if (name == "EditUndo") edit->undo();
      else if (name == "EditCut") edit->cut();
      else if (name == "EditCopy") edit->copy();
      else if (name == "EditPaste") edit->paste();
      else if (name == "EditSelectAll") edit->selectAll();
      else if (name == "EditClear") edit->insert(QString());
    };
    if (auto* line = qobject_cast<QLineEdit*>(focus)) run(line);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
      // textCursor() returns a copy, but removing text through it changes the editor's document,
      // so the selection really disappears. The last branch needs no test, as only EditSelectAll
      // is left by then.
      if (name == "EditClear") plain->textCursor().removeSelectedText();
      else if (name == "EditUndo") plain->undo();
      else if (name == "EditCut") plain->cut();
      else if (name == "EditCopy") plain->copy();
      else if (name == "EditPaste") plain->paste();
      else plain->selectAll();
    } else if (auto* text = qobject_cast<QTextEdit*>(focus)) {
      if (name == "EditClear") text->textCursor().removeSelectedText();
      else if (name == "EditUndo") text->undo();
      else if (name == "EditCut") text->cut();
      else if (name == "EditCopy") text->copy();
      else if (name == "EditPaste") text->paste();
      else text->selectAll();
    }
    return true;
  }
  // Tested before the front window is asked, so no log window can take over the quit.
  if (name == "FileQuit") {
    requestQuit();
    return true;
  }
  // A log window that claims the item has the final word: its result is returned, even false, and
  // the table is not tried. A name known to both thus runs the window's version.
  if (frmLog* front = frontLogWindow())
    if (front->handlesMenuItem(name)) return front->runMenuItem(name);
  auto it = handlers_.find(name);
  if (it == handlers_.end()) return false;
  return it->second();
}

// The frontmost window when it is a log window. While the program is not the active application
// no window is active; the log window activated last is then the one in front.
frmLog* App::frontLogWindow() const {
  // A visible active window of another kind, such as a preferences dialog, gives null, so its
  // commands are not sent to a log window behind it. The result can also be null when no log
  // window was ever activated, and callers have to test it.
  QWidget* front = QApplication::activeWindow();
  if (front && front->isVisible()) return qobject_cast<frmLog*>(front);
  return ActiveWindow.data();
}

// Works on ActiveWindow and not on the front window, so the command still reaches the last log
// window when something else is in front. Without one nothing happens, but the command still
// counts as taken.
template <typename F>
bool App::forward(F&& f) {
  if (ActiveWindow) f(ActiveWindow.data());
  return true;
}

void App::bindHandlers() {
  // The handlers below copy this function, since the local one is gone when bindHandlers returns.
  // An unset folder throws, because an empty path would only make an empty URL.
  auto openFolder = [this](const fs::path& folder) {
    if (folder.empty()) throw NilObjectException("the folder is not set");
    openUrl(QUrl::fromLocalFile(q(folder.string())));
    return true;
  };
  // The keys are the object names of the menu's actions; one that differs leaves its item
  // disabled. Paths are looked up when a handler runs and not here, because the table is filled in
  // Startup, before Open settles the folders. FilePrint's flags follow the commands: the first is
  // set for the "All" ones, the second for those with options, the third for saving a PDF.
  handlers_ = {
      {"EditColumns", [this] { return forward([](frmLog* w) { w->ToolsEditColumns(); }); }},
      {"EditPage", [this] { return forward([](frmLog* w) { w->ToolsEditPage(); }); }},
      {"EditPreferences",
       [] {
         frmPreferences w;
         w.exec();
         return true;
       }},
      {"FileImportLogs",
       [this] {
         try {
           forward([](frmLog* w) { w->ImportLogs(); });
         } catch (...) {
         }
         return true;
       }},
      {"FileNew", [this] { NewDocument(); return true; }},
      {"FileOpen",
       [this] {
         try {
           forward([](frmLog* w) { w->FileOpen(std::nullopt, ""); });
         } catch (...) {
         }
         return true;
       }},
      {"FilePrint", [this] { return forward([](frmLog* w) { w->FilePrint(false, false, false); }); }},
      {"FilePrintAll", [this] { return forward([](frmLog* w) { w->FilePrint(true, false, false); }); }},
      {"FilePrintAllWithOptions", [this] { return forward([](frmLog* w) { w->FilePrint(true, true, false); }); }},
      {"FilePrintFence", [this] { return forward([](frmLog* w) { w->FilePrintFence(); }); }},
      {"FilePrintLogWithOptions", [this] { return forward([](frmLog* w) { w->FilePrint(false, true, false); }); }},
      {"FileSavePDF", [this] { return forward([](frmLog* w) { w->FilePrint(false, false, true); }); }},
      {"HelpAbout", [this] { HelpAbout(); return true; }},
      {"HelpContactWeb", [this] { openUrl(QUrl(contactAddress)); return true; }},
      {"HelpIndex", [this] { HelpIndex(false); return true; }},
      {"HelpIndexOnline", [this] { HelpIndex(true); return true; }},
      {"HelpLoadSampleData",
       [this] {
         // Tested before the text is fetched, so that without a log window the file is not read
         // and no message about it appears.
         if (!ActiveWindow) return true;
         const std::string& text = sampleProjectText();
         // sampleProjectText has already told the user why there is no text.
         if (text.empty()) return true;
         ActiveWindow->LoadSampleData(text);
         return true;
       }},
      {"HelpOnlineTutorials", [this] { openUrl(QUrl(tutorialsAddress)); return true; }},
      {"ToolsBrowseMoreTemplates", [this] { if (browseTemplates) browseTemplates(); return true; }},
      {"ToolsEditHatchDefinitions", [this] { ToolsEditHatchDefinitions(); return true; }},
      {"ToolsEditMaterials", [this] { ToolsEditMaterials(); return true; }},
      {"ToolsEditSamplers", [this] { ToolsEditSamplers(); return true; }},
      {"ToolsOpenBackupDirectory", [openFolder] { return openFolder(qv::appState().fBackups); }},
      {"ToolsOpenResourceDirectory", [openFolder] { return openFolder(qv::appState().fResources); }},
      {"ToolsOpenTemplatesDirectory", [openFolder] { return openFolder(qv::appState().fTemplates); }},
      {"ToolsResetHatchDefinitions", [this] { ToolsResetHatchDefinitions(); return true; }},
      {"ToolsUpdatetoSharedPreferences", [] { return false; }},
      {"ToolsViewHatchPatternsPDF", [this] { ToolsViewHatchPatternsPDF(); return true; }},
      {"ToolsViewMaterialPatternsPDF", [this] { ToolsViewMaterialPatternsPDF(); return true; }},
  };
}

// Only a successful read is kept. After a failure sample_ is emptied again, so the next call tries
// the file anew and reports again.
const std::string& App::sampleProjectText() {
  if (!sample_) {
    fs::path file = qv::builtInResourcesFolder() / "tutoriallog.txt";
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    // A file that cannot be opened leaves the text empty, so a missing file and an empty one end
    // in the same message.
    if (in) s << in.rdbuf();
    sample_ = s.str();
    if (sample_->empty()) {
      qv::dialogs().showMessage("The sample project could not be read from " + file.string() + ".",
                                qv::MessageKind::Error);
      sample_.reset();
      // The method returns a reference, so the empty result has to be an object that outlives the
      // call.
      static const std::string none;
      return none;
    }
  }
  return *sample_;
}

void App::HelpAbout() {
  frmSplashScreen w;
  w.exec();
}

// The online guide opens only when it was asked for and the host resolves; a lookup that throws
// counts as not resolving. In every other case the local pages are tried, so HelpIndex(true)
// without a network still shows them if they exist, and the message comes last.
void App::HelpIndex(bool online) {
  bool resolves = false;
  try {
    resolves = hostResolves(webHost);
  } catch (...) {
  }
  if (resolves && online) {
    auto* w = new frmHTMLHelp();
    w->show();
    w->Display(onlineGuideAddress);
    return;
  }
  std::error_code ec;
  const fs::path& help = qv::appState().fHelpIndex;
  // With the error code passed in, a folder that cannot be examined counts as absent and does not
  // throw.
  if (!help.empty() && fs::is_directory(help, ec)) {
    auto* w = new frmHTMLHelp();
    w->show();
    w->Display(q((help / "index.html").string()));
    return;
  }
  qv::dialogs().showMessage(
      "No local help file available, please connect to the internet and try again. Documentation is available at " +
      QUrl(onlineGuideAddress).host().toStdString());
}

void App::FillAllTemplates() {
  for (frmLog* w : logWindows()) w->FillTemplates();
}

std::vector<std::string> App::LoadHatchList() { return qv::loadHatchList(); }

namespace {

// The library and the hatch names a manager opens on; nothing (after telling the user why) when a
// library file cannot be read, so that no manager opens on it and no file is saved over it.
bool loadForManager(clsPatternDefinitions& lib, std::vector<std::string>& hatches) {
  // Only a library that cannot be read as XML is reported here; other exceptions pass on to the
  // caller. The library loads first, so if it fails the hatch names stay unfilled.
  try {
    lib.Load();
    hatches = qv::loadHatchList();
    return true;
  } catch (const qv::XmlReadError& e) {
    qv::dialogs().showMessage(e.what(), qv::MessageKind::Error);
    return false;
  }
}

}  // namespace

// The manager saves the library itself before it closes, so that a save that fails can keep it
// open with the user's edits.
void App::ToolsEditMaterials() {
  // The library lives in this call and is passed by reference, so a patternManager must be done
  // with it when it returns, as the modal window from Startup is. The last argument, 0 here and 1
  // for samplers, goes with the kind of library.
  clsPatternDefinitions lib(clsPatternDefinitions::material);
  std::vector<std::string> hatches;
  if (!loadForManager(lib, hatches)) return;
  if (patternManager) patternManager(lib, hatches, 0);
  // Runs whether or not the user changed anything, as the manager returns no answer.
  if (ActiveWindow) ActiveWindow->UpdateWellMaterials();
}

void App::ToolsEditSamplers() {
  clsPatternDefinitions lib(clsPatternDefinitions::sampler);
  std::vector<std::string> hatches;
  if (!loadForManager(lib, hatches)) return;
  if (patternManager) patternManager(lib, hatches, 1);
}

void App::ToolsEditHatchDefinitions() {
  if (hatchEditor) hatchEditor();
}

void App::ToolsViewHatchPatternsPDF() {
  ResetTemporaryFolder();
  clsPrintHatchPatterns sheet;
  sheet.Print(LoadHatchList());
}

void App::ToolsViewMaterialPatternsPDF() {
  ResetTemporaryFolder();
  clsPrintPatterns sheet;
  sheet.Print();
}

namespace {

// Whether the file opens as a template; if not, the user is told why.
bool readsAsTemplate(const fs::path& file) {
  try {
    // A throwaway object: opening the file into it is the whole test, and the result is dropped.
    clsTemplateData tpl;
    tpl.OpenTemplate(file, false);
    return true;
  } catch (const std::exception& e) {
    qv::dialogs().showMessage("The template could not be read, so it was not installed. " + std::string(e.what()),
                              qv::MessageKind::Error);
    return false;
  }
}

}  // namespace

void App::ToolsInstallTemplate(std::optional<fs::path> file) {
  if (!file) {
    qv::FileRequest r;
    r.title = "Select a template (.tpl) file";
    r.initialFolder = qv::specialFolder(qv::SpecialFolder::Desktop);
    r.extensions = QuorvixTemplateFileType::TPL().extensionList();
    file = qv::dialogs().chooseOpenFile(r);
  }
  // file is still empty here when the user cancelled the dialog, and the installation is then
  // skipped.
  if (file && fs::exists(*file)) {
    // The template keeps its own file name, so a name already taken in the folder is refused with
    // a warning and the existing template is not replaced.
    fs::path target = qv::appState().fTemplates / file->filename();
    if (fs::exists(target)) {
      qv::dialogs().showMessage("That template name already exists in the templates directory. Please copy manually.",
                                qv::MessageKind::Warning);
    } else if (readsAsTemplate(*file)) {
      std::error_code ec;
      fs::copy_file(*file, target, ec);
    }
  }
  // Reached on every path, so the lists are refilled even after a cancelled or refused
  // installation and also show templates copied in by hand.
  FillAllTemplates();
}

// Works in two steps: the current library is renamed to a dated name beside it, then an empty
// library is written under the old name. The user's hatches are thus never deleted, and a failure
// in either step tells where they are.
void App::ToolsResetHatchDefinitions() {
  const fs::path hatch = qv::appState().fHatch;
  // The program's sentence, then what went wrong.
  const auto failed = [](const std::string& why) {
    qv::dialogs().showMessage(
        "There was a problem resetting the hatches. Please contact Tarnwick Software for assistance.\n\n" + why,
        qv::MessageKind::Error);
  };
  if (hatch.empty()) {
    failed("No hatch library file is set.");
    return;
  }
  // A library kept earlier under the same dated name (two resets within one second) is never
  // replaced: the later one's name gains a number.
  const std::string stamp = "hatch_" + MiscExtends::GetDateString(true, true);
  fs::path aside;
  // Starting at EEXIST lets the loop run the first time. It tries the plain dated name, then the
  // same with _1, _2 and so on up to _999, and goes on only while the name is taken; success or
  // any other error ends it.
  int error = EEXIST;
  for (int n = 0; n < 1000 && error == EEXIST; ++n) {
    aside = hatch.parent_path() / (stamp + (n > 0 ? "_" + std::to_string(n) : std::string()) + ".xml");
    error = qv::renameToNewName(hatch, aside);
  }
  if (error != 0) {
    failed("The hatch library " + hatch.string() + " could not be moved aside: " + qv::systemReason(error) +
           ". It was left as it was.");
    return;
  }
  try {
    qv::writeFileReplacing(hatch, qv::emptyLibraryText("hatchpatterns"));
  } catch (const std::exception& e) {
    // Without a new library the user's hatches would be gone from the program: put them back.
    const bool back = qv::renameToNewName(aside, hatch) == 0;
    // The message depends on whether the rename back worked: either the library is in its old
    // place, or the user is given the name it is now kept under.
    failed(std::string(e.what()) + (back ? ". The hatch library was left as it was."
                                         : ". The hatch library is kept as " + aside.string() + "."));
  }
}

void App::CheckForUpdates(bool showResults) {
  try {
    // Read only when the check completes, in HandlePostCheck, so if two checks overlap the later
    // call decides whether results are shown.
    showUpdateResults = showResults;
    mPrefFolder = qv::appState().fAppData / "KajuUpdates";
    std::error_code ec;
    if (!fs::exists(mPrefFolder)) fs::create_directories(mPrefFolder, ec);
    // Thrown so that a folder that cannot be made is reported by the same handler as every other
    // failure here.
    if (ec) throw std::runtime_error(ec.message());
    // The previous checker may be the one whose completion is being reported right now.
    if (updater) updater.release()->deleteLater();
    // The previous checker was released to deleteLater and not replaced directly, since deleting
    // an object while its own signal is being delivered would pull it away under the running call.
    updater = std::make_unique<UpdateChecker>(mPrefFolder, "Kaju_Preferences");
    updater->ServerPublicRSAKey = updatePublicKey;
    updater->UpdateURL = updateFeedAddress;
    // A silent check respects updates the user chose to ignore; one the user asked for shows them
    // again.
    updater->HonorIgnored = !showResults;
    updater->currentVersion = {MajorVersion, MinorVersion, BugVersion, NonReleaseVersion};
    updater->DefaultImage = QPixmap(q((qv::builtInResourcesFolder() / "drill rig animated 1.jpg").string()));
    updater->openUrl = [this](const QUrl& url) { openUrl(url); };
    // Connected before ExecuteAsync starts, so a check that completes at once is still noticed.
    connect(updater.get(), &UpdateChecker::ExecuteAsyncComplete, this, [this] { HandlePostCheck(); });
    updater->ExecuteAsync();
  } catch (const std::exception& e) {
    qv::dialogs().showMessage("Error checking for updates: " + std::string(e.what()), qv::MessageKind::Error);
  }
}

void App::HandlePostCheck() {
  // A silent check ends here whatever its result, so problems with the network or the key do not
  // disturb the start-up.
  if (!showUpdateResults || !updater) return;
  std::string message;
  switch (updater->Result) {
    case -100: message = "Update already in progress"; break;
    case -70: message = "This OS is not supported (missing required tools)"; break;
    case -50: message = "Aborted (no write permission)"; break;
    case -1: message = "Error, user chose to try later"; break;
    case UpdateChecker::ResultBadSignature:
      message = "The update information was not read: its signature does not match the update key in the preferences.";
      break;
    case UpdateChecker::ResultNoKey:
      message = "Updates cannot be checked: the preferences hold no update key.";
      break;
    case UpdateChecker::ResultUnusableKey:
      message = "Updates cannot be checked: the update key in the preferences is not a public key.";
      break;
    case UpdateChecker::ResultNotHttps:
      message = "Updates cannot be checked: the update address in the preferences is not an https address.";
      break;
    case 0: message = "No updates available"; break;
    case 1: message = "Updates available, but ignored"; break;
    case 2:
    // These two results bring up no message, even when the user asked for the check.
    case 3: return;
    case 4: message = "Fetching update information"; break;
    case 302: message = "The URL was redirected to another page"; break;
    case 404: message = "The URL resulted in a 404 error"; break;
    default: message = "UNKNOWN RESULT"; break;
  }
  qv::dialogs().showMessage(message);
}
