// Opening, saving, backing up, importing, printing and exporting through the window, with the
// failures a user meets: a broken data file, a read-only folder, a locked file, a full disk and a
// deleted template. A failure leaves the window and every file as they were.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <map>
#include <optional>
#include <random>
#include <sstream>

#include "DataEntryTestSupport.h"
#include "LogWindowTestSupport.h"
#include "ProjectFixtures.h"
#include "app/QtDialogs.h"
#include "app/RecentFiles.h"
#include "app/Toolbar1.h"
#include "app/frmSplashScreen.h"
#include "base/AppState.h"
#include "base/Host.h"
#include "base/SafeFiles.h"
#include "model/LogData.h"
#include "model/clsFileData.h"
#include "support/PdfTools.h"
#include "ui/controls/ZtTextField.h"
#include "ui/controls/ituneslist.h"
#include "ui/logwindow/frmLog.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

const char* const kNotSaved = "The file was not able to be saved.  Please pick another location.";
const char* const kUnsupported =
    "There appear to be unsupported characters in this data file. Please email Tarnwick Software "
    "(support@tarnwick.com) for assistance.";

// What a failed save adds to its sentence: the file, its folder and the system's reason.
std::string cannotWrite(const fs::path& file, int errorNumber) {
  return " The file \"" + file.filename().string() + "\" in the folder \"" + file.parent_path().string() +
         "\" cannot be written (" + systemReason(errorNumber) + ").";
}

// Root is stopped only by the immutable flag ("Operation not permitted"), anyone else by the
// missing write permission.
int readOnlyReason() { return runningAsRoot() ? EPERM : EACCES; }

std::vector<std::string> listed(const frmLog* w) {
  std::vector<std::string> out;
  for (int r = 1; r <= w->lbLogs->LastIndex(); ++r) out.push_back(w->lbLogs->Cell(r, 0));
  return out;
}

std::vector<fs::path> filesIn(const fs::path& folder) {
  std::vector<fs::path> out;
  if (!fs::exists(folder)) return out;
  for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

class Documents : public LogWindowFixture {
 protected:
  // A window showing a saved project of three logs.
  frmLog* openedWindow(const fs::path& file) {
    auto project = labelledProject({"B-1", "B-2", "B-3"});
    writeProject(*project, file);
    frmLog* w = window();
    w->FileOpen(file, "");
    return w;
  }
  fs::path backupsOf(const std::string& name) { return appState().fBackups / name; }
  // Chooses "Print Log" or "Print Fence" on the window's toolbar, or File > Save PDF, with the
  // fence settings dialog answered OK at once; returns how often that dialog was asked for.
  int chooseOutputCommand(frmLog* w, const std::string& command) {
    int fenceAsked = 0;
    const auto fenceDialog = frmLog::fenceDialog();
    frmLog::fenceDialog() = [&](clsFileData&, clsTemplateData&, bool) { return ++fenceAsked, true; };
    if (command == "Print Log")
      QTest::mouseClick(w->MainToolbar->widgetForAction(w->MainToolbar->Preview), Qt::LeftButton);
    else if (command == "Print Fence")
      QTest::mouseClick(w->MainToolbar->widgetForAction(w->MainToolbar->Fence), Qt::LeftButton);
    else
      app().MenuItemChosen(QStringLiteral("FileSavePDF"));
    frmLog::fenceDialog() = fenceDialog;
    return fenceAsked;
  }
};

TEST_F(Documents, OpenListsTheLogsAndKeepsABackupCopy) {
  const fs::path file = home / "Site 12.qv4";
  frmLog* w = openedWindow(file);
  EXPECT_EQ(listed(w), (std::vector<std::string>{"B-1", "B-2", "B-3"}));
  EXPECT_EQ(w->lbLogs->ListIndex(), 1);
  EXPECT_EQ(w->f, file);
  EXPECT_FALSE(w->ContentsChanged());
  EXPECT_EQ(w->windowTitle(), "Quorvix - Site 12.qv4");
  const auto backups = filesIn(backupsOf("Site 12.qv4"));
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(backups[0].filename(), "Site 12.2024-03-05.140307.qv4");
  EXPECT_EQ(readFile(backups[0]), readFile(file));
}

TEST_F(Documents, OpenTellsOfAFailedBackupAndOpensTheFile) {
  const fs::path file = home / "Site.qv4";
  writeProject(*labelledProject({"B-1", "B-2"}), file);
  const std::string bytes = readFile(file);
  fs::create_directories(backupsOf("Site.qv4"));
  ReadOnlyGuard guard(backupsOf("Site.qv4"));
  if (!guard.effective()) GTEST_SKIP() << "cannot make a folder read-only here";
  frmLog* w = window();
  w->FileOpen(file, "");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].rfind("A backup copy of the project could not be written: ", 0), 0u) << dialogs.messages[0];
  EXPECT_EQ(listed(w), (std::vector<std::string>{"B-1", "B-2"}));
  EXPECT_EQ(w->f, file);
  EXPECT_EQ(w->windowTitle(), "Quorvix - Site.qv4");
  EXPECT_EQ(readFile(file), bytes);
  EXPECT_TRUE(filesIn(backupsOf("Site.qv4")).empty());
}

TEST_F(Documents, SaveWritesTheFileABackupAndClearsTheMarker) {
  const fs::path file = home / "Site 12.qv4";
  frmLog* w = openedWindow(file);
  w->fd->Logs[1]->Header[3] = "B-2 renamed";
  w->fd->Logs[1]->Label = "B-2 renamed";
  w->setContentsChanged(true);
  EXPECT_EQ(w->windowTitle(), "Quorvix - Site 12.qv4 *");
  clock.tm_sec = 30;
  ASSERT_TRUE(w->FileSave());
  EXPECT_EQ(w->windowTitle(), "Quorvix - Site 12.qv4");
  EXPECT_EQ(listed(w)[1], "B-2 renamed");
  clsFileData back;
  back.Open(file);
  EXPECT_EQ(back.Logs[1]->Label, "B-2 renamed");
  // The copy of the file before the save and the project saved share one name in one second.
  const auto backups = filesIn(backupsOf("Site 12.qv4"));
  ASSERT_EQ(backups.size(), 2u);
  EXPECT_EQ(backups[1].filename(), "Site 12.2024-03-05.140330.qv4");
  EXPECT_NE(readFile(backups[1]).find("B-2 renamed"), std::string::npos);
}

TEST_F(Documents, SaveMakesRoomInAFullBackupFolder) {
  const fs::path file = home / "Site.qv4";
  frmLog* w = openedWindow(file);
  const auto now = fs::file_time_type::clock::now();
  for (int i = 0; i < 6; ++i) {
    const fs::path old = backupsOf("Site.qv4") / ("Site.2020-01-0" + std::to_string(i + 1) + ".000000.qv4");
    writeFile(old, "old");
    fs::last_write_time(old, now - std::chrono::hours(100 - i));
  }
  clock.tm_sec = 59;
  ASSERT_TRUE(w->FileSave());
  // Seven were there and the copy of the file made eight: four are left, the newest of them
  // the copy, which the save's own backup of the same second replaces.
  const auto left = filesIn(backupsOf("Site.qv4"));
  EXPECT_EQ(left.size(), 4u);
  EXPECT_TRUE(fs::exists(backupsOf("Site.qv4") / "Site.2024-03-05.140359.qv4"));
}

TEST_F(Documents, SaveAsGivesTheProjectItsNewName) {
  frmLog* w = window();
  w->FileOpen(std::nullopt, sampleText());
  EXPECT_EQ(w->windowTitle(), "Quorvix - Unsaved Document");
  w->setContentsChanged(true);
  dialogs.answerFile(home / "mine");
  ASSERT_TRUE(w->FileSave());
  EXPECT_EQ(w->f, home / "mine.qv4");
  EXPECT_EQ(w->windowTitle(), "Quorvix - mine.qv4");
  ASSERT_FALSE(dialogs.fileRequests.empty());
  EXPECT_EQ(dialogs.fileRequests.back().title, "Save Log File");
  // A name with the extension in capitals keeps it.
  ASSERT_TRUE(w->FileSaveAs(home / "Other.QV4"));
  EXPECT_EQ(w->f, home / "Other.QV4");
  EXPECT_EQ(filesIn(backupsOf("Other.QV4")).size(), 0u);
}

// Save As from the toolbar in the program's own chooser: it starts in the Documents folder, or
// in the home folder when there is none, with an empty name field; the name typed is saved with
// the data file's extension.
TEST_F(Documents, SaveAsChooserStartsInAFolderThatExistsAndProposesNoName) {
  QtDialogs chooser;
  setDialogs(&chooser);
  struct Restore {
    Dialogs* scripted;
    ~Restore() { setDialogs(scripted); }
  } restore{&dialogs};
  for (const bool documents : {false, true}) {
    SCOPED_TRACE(documents ? "with Documents" : "without Documents");
    const fs::path folder = documents ? home / "Documents" : home.path();
    if (documents) fs::create_directory(folder);
    frmLog* w = window();
    bool answered = false;
    entry::whenModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      answered = true;
      EXPECT_EQ(dialog->windowTitle(), "Save Log File");
      EXPECT_EQ(fs::path(dialog->directory().absolutePath().toStdString()), folder);
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      EXPECT_EQ(name->text(), "");
      QTest::keyClicks(name, "Site 7");
      QTest::keyClick(name, Qt::Key_Return);
    });
    QTest::mouseClick(w->MainToolbar->widgetForAction(w->MainToolbar->FileSaveAs), Qt::LeftButton);
    EXPECT_TRUE(answered);
    EXPECT_EQ(w->f, folder / "Site 7.qv4");
    EXPECT_EQ(w->windowTitle(), "Quorvix - Site 7.qv4");
    clsFileData back;
    back.Open(folder / "Site 7.qv4");
    EXPECT_EQ(back.Logs.size(), 1u);
    EXPECT_FALSE(fs::exists(home / "Documents.qv4"));
  }
}

// After Save As, every place that names the project's file names the new one: the window's
// title, the footer of every print, the recent files and the backups. A new project named the
// scratch file of the temporary folder until now, an opened one the file it came from.
TEST_F(Documents, SaveAsNamesTheNewFileInTheTitleFooterRecentFilesAndBackups) {
  if (!toolAvailable("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  for (const bool opened : {false, true}) {
    SCOPED_TRACE(opened ? "opened project" : "new project");
    closeLogWindows();
    viewed.clear();
    const fs::path old = home / "Site.qv4";
    frmLog* w = window();
    app().ActiveWindow = w;
    if (opened) {
      auto project = exportProject();
      project->Logs.resize(1);
      writeProject(*project, old);
      dialogs.answerFile(old);
      app().MenuItemChosen(QStringLiteral("FileOpen"));
      ASSERT_EQ(w->f, old);
    } else {
      // The new project's log gets a layer typed into the grid, so it prints as a log.
      w->useLayerForm = false;
      w->tpData->setCurrentIndex(0);
      QCoreApplication::processEvents();
      QTest::mouseClick(w->lbLayers->viewport(), Qt::LeftButton, {}, QPoint(20, w->lbLayers->viewport()->height() - 5));
      entry::typeInto(w->lbLayers, 0, 0, "0");
      entry::typeInto(w->lbLayers, 0, 5, "Silty sand");
      if (w->lbLayers->LastIndex() < 1)
        QTest::mouseClick(w->lbLayers->viewport(), Qt::LeftButton, {},
                          QPoint(20, w->lbLayers->viewport()->height() - 5));
      entry::typeInto(w->lbLayers, 1, 0, "12");
      ASSERT_EQ(w->fd->Logs.at(0)->Layers.size(), 2u);
    }
    const fs::path file = home / (opened ? "Copy of Site.qv4" : "Site 9.qv4");
    dialogs.answerFile(home / file.stem());
    ASSERT_TRUE(w->runMenuItem(QStringLiteral("mFileSaveAs")));
    EXPECT_EQ(w->windowTitle(), QString::fromStdString("Quorvix - " + file.filename().string()));
    EXPECT_EQ(readRecentFiles(appState().fRecent).at(0), file.string());

    for (const std::string command : {"FileSavePDF", "FilePrintAll"}) {
      SCOPED_TRACE(command);
      dialogs.messages.clear();
      fs::path pdf = home / (std::string(opened ? "opened" : "new") + ".pdf");
      if (command == "FileSavePDF") dialogs.answerFile(pdf);
      app().MenuItemChosen(QString::fromStdString(command));
      // The project's sampler "SPT 2"" is no sampler of the library: the job names it, and that
      // is all it has to say.
      for (const std::string& message : dialogs.messages)
        EXPECT_EQ(message, "The sampler \"SPT 2\"\" of log B-1 is not in the sampler library; its samples are drawn "
                           "without a pattern.");
      if (command == "FilePrintAll") {
        ASSERT_FALSE(viewed.empty());
        pdf = viewed.back();
      }
      ASSERT_TRUE(fs::exists(pdf));
      const std::string text = runCommand("pdftotext -layout " + shellQuote(pdf.string()) + " -").output;
      EXPECT_NE(text.find(file.string()), std::string::npos) << text;
      EXPECT_EQ(text.find("tmpfile.qvx"), std::string::npos) << text;
      EXPECT_EQ(text.find(old.string()), std::string::npos) << text;
    }

    // The next save keeps its backups under the new name.
    w->setContentsChanged(true);
    ASSERT_TRUE(w->runMenuItem(QStringLiteral("mFileSave")));
    const auto backups = filesIn(backupsOf(file.filename().string()));
    ASSERT_FALSE(backups.empty());
    EXPECT_EQ(readFile(backups.back()), readFile(file));
    EXPECT_FALSE(fs::exists(backupsOf("tmpfile.qvx")));
    if (!opened) saveGrab(w, "save-as-new-project");
  }
}

// Besides its own buttons, the toolbar's click event answers "sample", which opens the built-in
// sample project in the toolbar's window, and "helpabout", the About window.
TEST_F(Documents, ToolbarOpensTheSampleProjectAndTheAboutWindow) {
  frmLog* a = window();
  frmLog* b = window();
  b->activateWindow();
  emit a->MainToolbar->Action(QStringLiteral("Sample"));
  clsFileData sample;
  sample.Open(sampleText());
  std::vector<std::string> labels;
  for (const auto& log : sample.Logs) labels.push_back(log->Label);
  ASSERT_GT(labels.size(), 1u);
  EXPECT_EQ(listed(a), labels);
  EXPECT_FALSE(a->f.has_value());
  EXPECT_FALSE(a->ContentsChanged());
  EXPECT_EQ(b->fd->Logs.size(), 1u) << "the other window keeps its project";

  bool about = false;
  entry::whenModal([&](QWidget* modal) {
    auto* window = qobject_cast<frmSplashScreen*>(modal);
    ASSERT_NE(window, nullptr);
    about = true;
    QTest::mouseClick(window->pbOK, Qt::LeftButton);
  });
  emit a->MainToolbar->Action(QStringLiteral("helpabout"));
  EXPECT_TRUE(about);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Documents, FailedSaveKeepsFileTitleAndMarker) {
  const fs::path file = home / "Site.qv4";
  frmLog* w = openedWindow(file);
  w->setContentsChanged(true);
  const std::string before = readFile(file);
  fs::create_directory(home / "locked");
  ReadOnlyGuard guard(home / "locked");
  if (!guard.effective()) GTEST_SKIP() << "cannot make a folder read-only here";
  // Save As into a folder that cannot be written.
  dialogs.answerFile(home / "locked" / "new");
  EXPECT_FALSE(w->runMenuItem(QStringLiteral("mFileSaveAs")));
  EXPECT_EQ(dialogs.messages.back(), kNotSaved + cannotWrite(home / "locked" / "new.qv4", readOnlyReason()));
  EXPECT_EQ(w->f, file);
  EXPECT_TRUE(w->ContentsChanged());
  EXPECT_EQ(w->windowTitle(), "Quorvix - Site.qv4 *");
  EXPECT_FALSE(fs::exists(home / "locked" / "new.qv4"));
  EXPECT_EQ(readFile(file), before);
}

TEST_F(Documents, LockedFileIsNotSaved) {
  const fs::path file = home / "Site.qv4";
  frmLog* w = openedWindow(file);
  w->setContentsChanged(true);
  const std::string before = readFile(file);
  ReadOnlyGuard guard(file);
  if (!guard.effective()) GTEST_SKIP() << "cannot lock a file here";
  EXPECT_FALSE(w->runMenuItem(QStringLiteral("mFileSave")));
  EXPECT_EQ(dialogs.messages.back(),
            "The file is locked or read-only. Your data has not been saved." + cannotWrite(file, readOnlyReason()));
  EXPECT_TRUE(w->ContentsChanged());
  EXPECT_EQ(readFile(file), before);
}

TEST_F(Documents, FailedBackupIsReportedAndTheSaveGoesOn) {
  const fs::path file = home / "Site.qv4";
  frmLog* w = openedWindow(file);
  w->fd->Logs[0]->Header[0] = "edited";
  w->setContentsChanged(true);
  ReadOnlyGuard guard(backupsOf("Site.qv4"));
  if (!guard.effective()) GTEST_SKIP() << "cannot make a folder read-only here";
  dialogs.messages.clear();
  EXPECT_TRUE(w->FileSave());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].rfind("A backup copy of the project could not be written: ", 0), 0u);
  EXPECT_FALSE(w->ContentsChanged());
  EXPECT_NE(readFile(file).find("edited"), std::string::npos);
}

TEST_F(Documents, FullDiskLeavesTheFileAsItWas) {
  const fs::path file = home / "Site.qv4";
  frmLog* w = openedWindow(file);
  w->FileOpen(std::nullopt, sampleText());
  w->f = file;
  w->setContentsChanged(true);
  const std::string before = readFile(file);
  // The child's writes stop at 4 KiB, as on a full disk; its answers come back in its exit code.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool saved = w->FileSave();
    const bool told = !dialogs.messages.empty() && dialogs.messages.back() == kNotSaved + cannotWrite(file, EFBIG);
    _exit(saved ? 1 : !told ? 2 : w->ContentsChanged() ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(readFile(file), before);
  EXPECT_EQ(filesIn(home.path()).size(), filesIn(home.path()).size());
  for (const fs::path& p : filesIn(home.path())) EXPECT_EQ(p.filename().string().find(".qvtmp"), std::string::npos) << p;
}

// A file that does not parse even with its vertical tabs made blanks is refused and left byte
// for byte as it was; its backup copy holds the same bytes.
TEST_F(Documents, BrokenDataFileLeavesTheWindowAndTheFileAsTheyWere) {
  std::string random(4096, '\0');
  std::mt19937 bits(17);
  for (char& c : random) c = static_cast<char>(bits() & 0xFF);
  for (std::size_t i = 100; i < random.size(); i += 500) random[i] = '\v';
  const std::string cases[] = {"<Document><Dataset Label=\"x\">\v</Document", random};

  const fs::path good = home / "Good.qv4";
  frmLog* w = openedWindow(good);
  int n = 0;
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(n);
    w->setContentsChanged(true);
    const std::string name = "Broken" + std::to_string(n++) + ".qv4";
    const fs::path broken = home / name;
    writeFile(broken, bytes);
    dialogs.answer("Discard Changes");
    auto project = w->fd;
    w->FileOpen(broken, "");
    EXPECT_EQ(dialogs.messages.back(), "The file \"" + name + "\" could not be opened. " + kUnsupported);
    EXPECT_EQ(w->fd, project);
    EXPECT_EQ(w->f, good);
    EXPECT_EQ(listed(w), (std::vector<std::string>{"B-1", "B-2", "B-3"}));
    EXPECT_EQ(w->windowTitle(), "Quorvix - Good.qv4");
    EXPECT_TRUE(readFile(broken) == bytes) << "the refused file was changed";
    const auto backups = filesIn(backupsOf(name));
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_TRUE(readFile(backups[0]) == bytes);
  }
}

// An empty file, or one of blanks only, is said to be empty; a file the user may not read gets the
// system's reason; any other file that does not parse keeps the unsupported-characters sentence.
// Open Project and Import Logs say the same after their own first sentence, and name the file;
// the window and the file stay as they were.
TEST_F(Documents, UnreadableFileSaysWhyAndNamesTheFile) {
  struct Case {
    const char* name;
    std::string bytes;
    bool unreadable;
    std::string opening, importing;  // what each command says
  };
  const fs::path folder = home / "other";
  const std::string notOpened = "The data file could not be opened. ", notImported = "The logs could not be imported. ";
  const std::string garbled = "The file \"notes.qv4\" could not be opened. " + std::string(kUnsupported);
  const std::string denied = "The file \"" + (folder / "locked.qv4").string() + "\" cannot be opened: Permission denied.";
  const Case cases[] = {
      {"empty.qv4", "", false, notOpened + "The file \"empty.qv4\" is empty.",
       notImported + "The file \"empty.qv4\" is empty."},
      {"blank.qvx", " \r\n\t\n  ", false, notOpened + "The file \"blank.qvx\" is empty.",
       notImported + "The file \"blank.qvx\" is empty."},
      {"notes.qv4", "Depths and notes from the site visit.\n", false, garbled, notImported + garbled},
      {"locked.qv4", "<Document Version=\"4\"><Dataset Label=\"A\"/></Document>", true, notOpened + denied,
       notImported + denied},
  };
  const fs::path good = home / "Good.qv4";
  frmLog* w = openedWindow(good);
  app().ActiveWindow = w;
  fs::create_directory(folder);
  for (const Case& c : cases) {
    for (const std::string command : {"FileOpen", "FileImportLogs"}) {
      SCOPED_TRACE(std::string(c.name) + " " + command);
      dialogs.messages.clear();
      const fs::path file = folder / c.name;
      writeFile(file, c.bytes);
      std::optional<UnreadableGuard> guard;
      if (c.unreadable) {
        guard.emplace(file);
        if (!guard->effective()) GTEST_SKIP() << "cannot make a file unreadable here";
      }
      const auto project = w->fd;
      dialogs.answerFile(file);
      app().MenuItemChosen(QString::fromStdString(command));
      guard.reset();
      EXPECT_EQ(dialogs.messages, std::vector<std::string>{command == "FileOpen" ? c.opening : c.importing});
      EXPECT_TRUE(dialogs.questions.empty());
      EXPECT_EQ(w->fd, project);
      EXPECT_EQ(w->f, good);
      EXPECT_EQ(listed(w), (std::vector<std::string>{"B-1", "B-2", "B-3"}));
      EXPECT_EQ(w->windowTitle(), "Quorvix - Good.qv4");
      EXPECT_FALSE(w->ContentsChanged());
      EXPECT_TRUE(readFile(file) == c.bytes) << "the file was changed";
      EXPECT_EQ(filesIn(folder), std::vector<fs::path>{file});
      fs::remove(file);
    }
  }
  saveGrab(w, "unreadable-file-refused");
}

// An XML file that is not a project (a page template renamed, any other XML) is refused when it is
// opened or imported: no conversion is offered, nothing in its folder is renamed or written, and
// the window keeps its project. A file that holds logs is offered the conversion whatever its
// root element is called.
TEST_F(Documents, XmlThatIsNotAProjectIsRefusedAndLeftAsItWas) {
  const fs::path good = home / "Good.qv4";
  frmLog* w = openedWindow(good);
  app().ActiveWindow = w;
  const fs::path folder = home / "other";
  fs::create_directory(folder);
  fs::copy_file(appState().fTemplates / w->selectedTemplate(), folder / "page.qv4");
  writeFile(folder / "notes.qv4", "<?xml version=\"1.0\"?>\n<html><body><p>Dataset</p></body></html>\n");
  writeFile(folder / "settings.qvx", "<settings Version=\"2\"><window width=\"900\"/></settings>");
  std::map<fs::path, std::string> before;
  for (const fs::path& p : filesIn(folder)) before[p] = readFile(p);
  auto now = [&] {
    std::map<fs::path, std::string> out;
    for (const fs::path& p : filesIn(folder)) out[p] = readFile(p);
    return out;
  };

  for (const char* name : {"page.qv4", "notes.qv4", "settings.qvx"}) {
    for (const std::string command : {"FileOpen", "FileImportLogs"}) {
      SCOPED_TRACE(std::string(name) + " " + command);
      dialogs.messages.clear();
      dialogs.questions.clear();
      const auto project = w->fd;
      dialogs.answerFile(folder / name);
      app().MenuItemChosen(QString::fromStdString(command));
      const std::string why = "The file \"" + std::string(name) + "\" is not a project file.";
      EXPECT_EQ(dialogs.messages, std::vector<std::string>{(command == "FileOpen" ? "The data file could not be opened. "
                                                                                   : "The logs could not be imported. ") +
                                                           why});
      EXPECT_TRUE(dialogs.questions.empty()) << dialogs.questions.front().message;
      EXPECT_TRUE(now() == before) << "a file of the folder changed";
      EXPECT_EQ(w->fd, project);
      EXPECT_EQ(w->f, good);
      EXPECT_EQ(listed(w), (std::vector<std::string>{"B-1", "B-2", "B-3"}));
      EXPECT_EQ(w->windowTitle(), "Quorvix - Good.qv4");
      EXPECT_FALSE(w->ContentsChanged());
    }
  }
  saveGrab(w, "not-a-project-refused");

  // Logs under a root of another name are converted as before, after the question.
  writeFile(folder / "export.qv4", "<Project><Dataset Label=\"A\"/></Project>");
  dialogs.questions.clear();
  dialogs.answer("Convert File");
  dialogs.answerFile(folder / "export.qv4");
  app().MenuItemChosen(QStringLiteral("FileOpen"));
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].actionCaption, "Convert File");
  EXPECT_EQ(listed(w), (std::vector<std::string>{"A"}));
  EXPECT_EQ(readFile(folder / "export.qv4.old"), "<Project><Dataset Label=\"A\"/></Project>");
}

// Vertical tabs where the parser wants white space: the repaired file opens and is written back
// with blanks in their place; the backup copy holds the bytes as they were.
TEST_F(Documents, VerticalTabsThatStopTheParserAreRepairedInTheFile) {
  const fs::path file = home / "Tabs.qv4";
  writeProject(*labelledProject({"B-1", "B-2"}), file);
  const std::string repaired = readFile(file);
  std::string bytes = repaired;
  const std::size_t at = bytes.find("<Dataset ") + 8;
  ASSERT_EQ(bytes[at], ' ');
  bytes[at] = '\v';
  writeFile(file, bytes);
  frmLog* w = window();
  w->FileOpen(file, "");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(listed(w), (std::vector<std::string>{"B-1", "B-2"}));
  EXPECT_EQ(w->f, file);
  EXPECT_FALSE(w->ContentsChanged());
  EXPECT_EQ(readFile(file), repaired);
  EXPECT_EQ(readFile(filesIn(backupsOf("Tabs.qv4")).at(0)), bytes);
}

// XML allows no vertical tab anywhere, also where the reader would take one without complaint
// (inside a text): a file holding one is repaired before it is read. The file on disk then holds
// a blank in its place, the backup copy the bytes as they were, and the log shows the blank.
TEST_F(Documents, VerticalTabsInsideTextsAreRepairedToo) {
  auto project = labelledProject({"B-1"});
  project->Logs[0]->Header[0] = "Project VT";
  project->Logs[0]->Layers.at(0)->Description = "Clayey SAND with gravel";
  const fs::path file = home / "Tabs.qv4";
  writeProject(*project, file);
  const std::string repaired = readFile(file);
  std::string bytes = repaired;
  bytes.replace(bytes.find("Project VT") + 7, 1, "\v");
  bytes.replace(bytes.find("Clayey SAND with") + 11, 1, "\v");
  writeFile(file, bytes);
  frmLog* w = window();
  app().ActiveWindow = w;
  app().OpenDocument(file);
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
  EXPECT_EQ(readFile(file), repaired);
  EXPECT_EQ(readFile(filesIn(backupsOf("Tabs.qv4")).at(0)), bytes);
  ASSERT_EQ(w->fd->Logs.size(), 1u);
  EXPECT_EQ(w->fd->Logs[0]->Header[0], "Project VT");
  EXPECT_EQ(w->fd->Logs[0]->Layers.at(0)->Description, "Clayey SAND with gravel");
  EXPECT_EQ(w->lbLayers->Cell(0, 5), "Clayey SAND with gravel");
  EXPECT_FALSE(w->ContentsChanged());
  saveGrab(w, "vertical-tabs-repaired");
}

// A file holding vertical tabs in a folder the user cannot write (a read-only share, a CD, a
// colleague's folder) opens as repaired, from memory; the user is told that the file on disk was
// left as it was, and it is, byte for byte. Both a vertical tab the parser would take (inside a
// text) and one that stops it.
TEST_F(Documents, VerticalTabsInAReadOnlyFolderOpenRepairedAndTheFileStaysAsItWas) {
  auto project = labelledProject({"B-1", "B-2"});
  project->Logs[0]->Header[0] = "Project VT";
  project->Logs[0]->Layers.at(0)->Description = "Clayey SAND with gravel";
  fs::create_directory(home / "ro");
  const fs::path file = home / "ro" / "Tabs.qv4";
  writeProject(*project, file);
  std::string insideTexts = readFile(file);
  insideTexts.replace(insideTexts.find("Project VT") + 7, 1, "\v");
  insideTexts.replace(insideTexts.find("Clayey SAND with") + 11, 1, "\v");
  std::string stopsTheParser = insideTexts;
  const std::size_t at = stopsTheParser.find("<Dataset ") + 8;
  ASSERT_EQ(stopsTheParser[at], ' ');
  stopsTheParser[at] = '\v';

  for (const std::string* kind : {&insideTexts, &stopsTheParser}) {
    const std::string& bytes = *kind;
    SCOPED_TRACE(kind == &insideTexts ? "inside texts" : "stops the parser");
    dialogs.messages.clear();
    writeFile(file, bytes);
    ReadOnlyGuard guard(home / "ro");
    if (!guard.effective()) GTEST_SKIP() << "cannot make a folder read-only here";
    frmLog* w = window();
    w->FileOpen(file, "");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The reason is the system's: "Operation not permitted" or "Permission denied".
    const std::string& told = dialogs.messages[0];
    const std::string opening =
        "The file \"Tabs.qv4\" holds characters a data file may not hold; it was opened with blanks in their place. "
        "The repaired copy could not be written (";
    const std::string ending = "), so the file on disk was left as it was.";
    EXPECT_EQ(told.rfind(opening, 0), 0u) << told;
    EXPECT_TRUE(told.size() > opening.size() + ending.size() && told.ends_with(ending)) << told;
    EXPECT_EQ(w->f, file);
    EXPECT_EQ(w->windowTitle(), "Quorvix - Tabs.qv4");
    EXPECT_EQ(listed(w), (std::vector<std::string>{"B-1", "B-2"}));
    EXPECT_EQ(w->taInput[0]->text(), "Project VT");
    EXPECT_EQ(w->lbLayers->Cell(0, 5), "Clayey SAND with gravel");
    EXPECT_FALSE(w->ContentsChanged());
    EXPECT_TRUE(readFile(file) == bytes) << "the file on disk was changed";
    if (kind == &stopsTheParser) saveGrab(w, "vertical-tabs-read-only-folder");
    w->close();
  }
}

TEST_F(Documents, ConvertedFileBecomesTheWindowsFile) {
  const fs::path old = home / "Old.qvx";
  writeFile(old, "<Document Title=\"Quorvix\"><Dataset Label=\"A\"/></Document>");
  frmLog* w = window();
  dialogs.answer("Convert File");
  w->FileOpen(old, "");
  ASSERT_TRUE(w->f.has_value());
  EXPECT_EQ(w->f->extension(), ".qv4");
  EXPECT_TRUE(fs::exists(*w->f));
  EXPECT_EQ(w->windowTitle(), QString::fromStdString("Quorvix - " + w->f->filename().string()));
  EXPECT_EQ(listed(w), (std::vector<std::string>{"A"}));
  // The backup holds the file as it was before its conversion, under its old name.
  const auto backups = filesIn(backupsOf("Old.qvx"));
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(backups[0].filename(), "Old.qvx.2024-03-05.140307.qv4");
  EXPECT_EQ(readFile(backups[0]), "<Document Title=\"Quorvix\"><Dataset Label=\"A\"/></Document>");
}

TEST_F(Documents, SampleDataAsksBeforeTheWindowForgetsItsFile) {
  const fs::path file = home / "Site.qv4";
  frmLog* w = openedWindow(file);
  w->setContentsChanged(true);
  app().ActiveWindow = w;
  dialogs.answer("Cancel");
  app().MenuItemChosen(QStringLiteral("HelpLoadSampleData"));
  EXPECT_EQ(w->f, file);
  EXPECT_TRUE(w->ContentsChanged());
  EXPECT_EQ(dialogs.questions.back().message,
            "You have unsaved changes to this log that will be lost.  What would you like to do?");
  // "Save Changes" saves into the window's own file, then the sample replaces the project.
  w->fd->Logs[0]->Header[0] = "kept";
  dialogs.answer("Save Changes");
  app().MenuItemChosen(QStringLiteral("HelpLoadSampleData"));
  EXPECT_NE(readFile(file).find("kept"), std::string::npos);
  EXPECT_FALSE(w->f.has_value());
  EXPECT_EQ(listed(w).size(), 6u);
  EXPECT_EQ(w->windowTitle(), "Quorvix - Unsaved Document");
}

TEST_F(Documents, DiscardThenCancelKeepsTheEdits) {
  frmLog* w = openedWindow(home / "Site.qv4");
  w->fd->Logs[0]->Header[0] = "edit";
  w->setContentsChanged(true);
  dialogs.answer("Discard Changes");
  w->FileOpen(std::nullopt, "");
  EXPECT_FALSE(w->ContentsChanged());
  EXPECT_EQ(w->fd->Logs[0]->Header[0], "edit");
  EXPECT_EQ(dialogs.fileRequests.back().title, "Select a log file");
}

TEST_F(Documents, CloseAsksAndAFailedSaveKeepsTheWindowOpen) {
  frmLog* w = window();
  w->setContentsChanged(true);
  // The save dialog cancelled: nothing failed, so nothing is said, and the window stays.
  dialogs.answer("Save Changes");
  EXPECT_FALSE(w->close());
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
  EXPECT_TRUE(w->windowTitle().endsWith(" *"));
  // A save that fails (a folder that cannot be written) says so after its own message.
  fs::create_directories(home / "locked");
  {
    ReadOnlyGuard guard(home / "locked");
    if (!guard.effective()) GTEST_SKIP() << "cannot make a folder read-only here";
    dialogs.answer("Save Changes");
    dialogs.answerFile(home / "locked" / "Site.qv4");
    EXPECT_FALSE(w->close());
  }
  EXPECT_EQ(dialogs.messages.back(), "Your data was not saved, please try again.");
  EXPECT_TRUE(w->windowTitle().endsWith(" *"));
  dialogs.answer("Discard Changes");
  QPointer<frmLog> gone(w);
  EXPECT_TRUE(w->close());
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(gone.isNull());
}

TEST_F(Documents, ImportAppendsLogsAndKeepsTheSelection) {
  frmLog* w = openedWindow(home / "Site.qv4");
  w->lbLogs->setListIndex(2);
  auto other = labelledProject({"X-1", "X-2"});
  writeProject(*other, home / "other.qv4");
  dialogs.answerFile(home / "other.qv4");
  w->ImportLogs();
  EXPECT_EQ(listed(w), (std::vector<std::string>{"B-1", "B-2", "B-3", "X-1", "X-2"}));
  EXPECT_EQ(w->lbLogs->ListIndex(), 2);
  EXPECT_TRUE(w->ContentsChanged());
  // A file that is no data file changes nothing.
  w->setContentsChanged(false);
  writeFile(home / "bad.qv4", "<Document>");
  dialogs.answerFile(home / "bad.qv4");
  w->ImportLogs();
  EXPECT_EQ(dialogs.messages.back().rfind("The logs could not be imported. ", 0), 0u);
  EXPECT_EQ(w->fd->Logs.size(), 5u);
  EXPECT_FALSE(w->ContentsChanged());
  EXPECT_EQ(readFile(home / "bad.qv4"), "<Document>");
}

TEST_F(Documents, ExportWritesAllLogsAndAsksBeforeReplacing) {
  frmLog* w = window();
  w->fd = exportProject();
  dialogs.answerFile(home / "out");
  w->ExportLogs("csv");
  EXPECT_EQ(readFile(home / "out.csv"), readFile(fixturesDir() / "logwindow" / "export.csv"));
  EXPECT_EQ(dialogs.messages.back(), "Data exported to " + (home / "out.csv").string());
  EXPECT_EQ(dialogs.fileRequests.back().suggestedName, "quorvixexport.csv");
  // The name gained its extension and that file exists: the user is asked, and Cancel keeps it.
  writeFile(home / "out.vox", "mine");
  dialogs.answerFile(home / "out");
  dialogs.answer("Cancel");
  w->ExportLogs("vox");
  EXPECT_EQ(readFile(home / "out.vox"), "mine");
  dialogs.answerFile(home / "out");
  dialogs.answer("Replace");
  w->ExportLogs("vox");
  EXPECT_EQ(readFile(home / "out.vox"), readFile(fixturesDir() / "logwindow" / "export.vox"));
  EXPECT_FALSE(w->ContentsChanged());
}

TEST_F(Documents, ExportIntoAReadOnlyFolderLeavesNoFile) {
  frmLog* w = window();
  w->fd = exportProject();
  fs::create_directory(home / "ro");
  ReadOnlyGuard guard(home / "ro");
  if (!guard.effective()) GTEST_SKIP() << "cannot make a folder read-only here";
  dialogs.answerFile(home / "ro" / "out.csv");
  w->ExportLogs("csv");
  EXPECT_EQ(dialogs.messages.back().rfind("The logs could not be exported. ", 0), 0u);
  EXPECT_TRUE(filesIn(home / "ro").empty());
}

// A template that is gone from its folder, or is not a template at all, stops Print Log, Print
// Fence and Save PDF with a message naming the problem: no PDF is written or opened, nothing is
// asked, the project stays as it was and the status bar is ready again.
TEST_F(Documents, UnreadableTemplateStopsEveryPrintWithAMessage) {
  struct Case {
    const char* command;
    bool removed;  // else the file is left unreadable
  };
  const Case cases[] = {{"Print Log", true}, {"Print Fence", true}, {"Save PDF", true}, {"Print Log", false},
                        {"Print Fence", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + (c.removed ? " (removed)" : " (unreadable)"));
    closeLogWindows();
    dialogs.messages.clear();
    const fs::path project = home / "Site.qv4";
    frmLog* w = openedWindow(project);
    app().ActiveWindow = w;
    const std::string before = readFile(project);
    const fs::path tpl = appState().fTemplates / "mine.tpl";
    fs::copy_file(appState().fTemplates / w->selectedTemplate(), tpl, fs::copy_options::overwrite_existing);
    w->FillTemplates();
    int row = -1;
    for (int r = 1; r < w->lbTemplates->RowCount(); ++r)
      if (w->lbTemplates->Cell(r, 0) == "mine.tpl") row = r;
    ASSERT_GT(row, 0);
    QTest::mouseClick(w->lbTemplates->viewport(), Qt::LeftButton, {},
                      w->lbTemplates->visualRect(w->lbTemplates->model().index(row, 0)).center());
    ASSERT_EQ(w->selectedTemplate(), "mine.tpl");
    w->setContentsChanged(false);
    if (c.removed) fs::remove(tpl);
    else writeFile(tpl, "<Template");
    const auto pdfsBefore = filesIn(appState().fTemporaryFolder);
    const std::string command = c.command;
    const int fenceAsked = chooseOutputCommand(w, command);

    ASSERT_FALSE(dialogs.messages.empty());
    for (const std::string& m : dialogs.messages) EXPECT_EQ(m.rfind("The template could not be read. ", 0), 0u) << m;
    EXPECT_NE(dialogs.messages.back().find("mine.tpl"), std::string::npos) << dialogs.messages.back();
    EXPECT_EQ(fenceAsked, 0);
    EXPECT_TRUE(dialogs.fileRequests.empty());
    EXPECT_TRUE(viewed.empty());
    EXPECT_EQ(filesIn(appState().fTemporaryFolder), pdfsBefore);
    EXPECT_EQ(readFile(project), before);
    EXPECT_EQ(w->Panel("Status"), "Ready");
    EXPECT_FALSE(w->ProgressWheel1->isVisible());
  }
}

// The built-in sample project, loaded through Help > "Load Sample Data", prints every log and the
// key through "Print All" without a question or a message: it is shipped in depth order.
// The sample project saved as it came: every log names a template of the templates folder, as
// Python's XML parser reads the file.
TEST_F(Documents, TheSampleProjectSavedNamesTemplatesThatExist) {
  frmLog* w = window();
  app().ActiveWindow = w;
  app().MenuItemChosen(QStringLiteral("HelpLoadSampleData"));
  ASSERT_EQ(listed(w).size(), 6u);
  dialogs.answerFile(home / "sample");
  ASSERT_TRUE(w->runMenuItem(QStringLiteral("mFileSaveAs")));
  const auto names = runCommand(
      "python3 -c 'import sys, xml.etree.ElementTree as E; "
      "print(\"\\n\".join(d.find(\"Template\").get(\"Name\") for d in E.parse(sys.argv[1]).iter(\"Dataset\")))' " +
      shellQuote((home / "sample.qv4").string()));
  ASSERT_EQ(names.exitCode, 0) << names.output;
  std::vector<std::string> templates;
  std::istringstream lines(names.output);
  for (std::string line; std::getline(lines, line);) templates.push_back(line);
  ASSERT_EQ(templates.size(), 6u) << names.output;
  for (const std::string& name : templates) {
    SCOPED_TRACE(name);
    EXPECT_NE(name, ".tpl");
    EXPECT_TRUE(fs::is_regular_file(appState().fTemplates / name));
  }
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
}

TEST_F(Documents, SampleProjectPrintsAllNamingOnlyTheLabelsOfItsThinTopsoil) {
  frmLog* w = window();
  app().ActiveWindow = w;
  app().MenuItemChosen(QStringLiteral("HelpLoadSampleData"));
  ASSERT_EQ(listed(w), (std::vector<std::string>{"B-1", "B-2", "B-3", "B-4", "MW-1", "MW-2"}));
  app().MenuItemChosen(QStringLiteral("FilePrintAll"));
  EXPECT_TRUE(dialogs.questions.empty()) << dialogs.questions.front().message;
  // The metric borings' topsoil ends 0.15 m down, beside the page's top label, with no room for
  // the boundary's depth and elevation even at 4 pt: those are named, and nothing else.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  std::vector<std::string> told;
  std::istringstream said(dialogs.messages.front());
  for (std::string line; std::getline(said, line);)
    if (!line.empty()) told.push_back(line);
  EXPECT_EQ(told, (std::vector<std::string>{
                      "There was no room for the elevation label \"7.75\" of log B-3 at 0.15 m; it is left out.",
                      "There was no room for the depth label \"0.15\" of log B-3 at 0.15 m; it is left out.",
                      "There was no room for the elevation label \"6.89\" of log B-4 at 0.15 m; it is left out.",
                      "There was no room for the depth label \"0.15\" of log B-4 at 0.15 m; it is left out."}))
      << dialogs.messages.front();
  EXPECT_FALSE(w->ContentsChanged());
  ASSERT_EQ(viewed.size(), 1u);
  const std::string pdf = shellQuote(viewed[0].string());
  EXPECT_EQ(runCommand("qpdf --check " + pdf).exitCode, 0);
  EXPECT_EQ(pdfInfoField(runCommand("pdfinfo " + pdf).output, "Pages"), "10");
  // B-2's pages (3 and 4) show its grab sample from the surface among the others.
  const std::string b2 = runCommand("pdftotext -f 3 -l 4 " + pdf + " -").output;
  for (const char* id : {"B-2", "G-1", "S-1"}) EXPECT_NE(b2.find(id), std::string::npos) << id;
}

// Print Log hands the finished PDF to the system's viewer; when the system cannot open it, the
// user is told where the file is.
TEST_F(Documents, PrintLogTellsWhenNoViewerOpensThePdf) {
  frmLog* w = openedWindow(home / "Site.qv4");
  std::vector<QUrl> launched;
  bool opens = true;
  setViewerOpener(App::viewerOpener([&](const QUrl& url) {
    launched.push_back(url);
    return opens;
  }));
  // The logs hold no layers: the length of blank log to print is asked.
  dialogs.answerText("30");
  QTest::mouseClick(w->MainToolbar->widgetForAction(w->MainToolbar->Preview), Qt::LeftButton);
  ASSERT_EQ(launched.size(), 1u) << (dialogs.messages.empty() ? "" : dialogs.messages.front());
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();

  opens = false;
  dialogs.answerText("30");
  QTest::mouseClick(w->MainToolbar->widgetForAction(w->MainToolbar->Preview), Qt::LeftButton);
  ASSERT_EQ(launched.size(), 2u);
  const fs::path pdf = launched.back().toLocalFile().toStdString();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], "File: " + pdf.string() +
                                     "\nError code: -1\nPlease install Adobe Reader or other software to view PDF files.");
  EXPECT_EQ(runCommand("qpdf --check " + shellQuote(pdf.string())).exitCode, 0);
  EXPECT_NE(runCommand("pdftotext " + shellQuote(pdf.string()) + " -").output.find("B-1"), std::string::npos);
  EXPECT_EQ(w->Panel("Status"), "Ready");
}

// Print Log, Save PDF and Print Fence with no template selected, or Print Log and Save PDF with no
// log selected, say why; nothing is printed, asked or written, and the status bar reads "Ready".
TEST_F(Documents, OutputWithoutATemplateOrALogSaysWhy) {
  const std::string noTemplate =
      "No template is selected. Please select a template in the Templates list, then try again.";
  const std::string noLog = "No log is selected. Please select a log in the Logs list, then try again.";
  struct Case {
    const char* command;
    bool templateSelected;
    bool logSelected;
    const std::string& message;
  };
  const Case cases[] = {{"Print Log", false, true, noTemplate},  {"Save PDF", false, true, noTemplate},
                        {"Print Fence", false, true, noTemplate}, {"Print Log", true, false, noLog},
                        {"Save PDF", true, false, noLog},         {"Print Log", false, false, noLog}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + (c.templateSelected ? "" : ", no template") +
                 (c.logSelected ? "" : ", no log"));
    closeLogWindows();
    dialogs.messages.clear();
    const fs::path project = home / "Site.qv4";
    frmLog* w = openedWindow(project);
    app().ActiveWindow = w;
    const std::string before = readFile(project);
    if (!c.templateSelected) w->lbTemplates->setListIndex(-1);
    if (!c.logSelected) w->lbLogs->setListIndex(-1);
    ASSERT_EQ(w->selectedTemplate().empty(), !c.templateSelected);
    const auto tempBefore = filesIn(appState().fTemporaryFolder);
    const std::string command = c.command;
    const int fenceAsked = chooseOutputCommand(w, command);

    EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(dialogs.kindOf(c.message), MessageKind::Warning);
    EXPECT_EQ(fenceAsked, 0);
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_TRUE(dialogs.fileRequests.empty());
    EXPECT_TRUE(viewed.empty());
    EXPECT_EQ(filesIn(appState().fTemporaryFolder), tempBefore);
    EXPECT_EQ(readFile(project), before);
    EXPECT_FALSE(w->ContentsChanged());
    EXPECT_EQ(w->Panel("Status"), "Ready");
    EXPECT_FALSE(w->ProgressWheel1->isVisible());
  }
}

TEST_F(Documents, CancelledFenceDialogMarksTheProject) {
  frmLog* w = openedWindow(home / "Site.qv4");
  int asked = 0;
  frmLog::fenceDialog() = [&](clsFileData&, clsTemplateData&, bool printMode) {
    ++asked;
    EXPECT_TRUE(printMode);
    return false;
  };
  w->FilePrintFence();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(w->windowTitle().endsWith(" *"));
  EXPECT_TRUE(viewed.empty());
}

}  // namespace
}  // namespace qv::test
