// One project file, one writer: a file is open in one window at most (asked for again, that
// window comes forward), a save over a file that another copy of the program changed on disk
// asks first, and a save the user cancels returns to the window with nothing lost and no error.
// Driven through the menus, the keys and the fields, with a second copy of the program as a
// process of its own; the saved file is read back.
#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QTest>

#include <filesystem>
#include <string>

#include "LogWindowTestSupport.h"
#include "ProjectFixtures.h"
#include "app/App.h"
#include "app/MenuBar1.h"
#include "base/AppState.h"
#include "model/LogData.h"
#include "model/clsFileData.h"
#include "ui/controls/ZtTextField.h"
#include "ui/logwindow/frmLog.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

QAction* item(const char* name) { return MenuBar1::instance().item(QString::fromLatin1(name)); }

// The Project field of the first log as the file holds it.
std::string savedProject(const fs::path& file) {
  clsFileData project;
  project.Open(file);
  return project.Logs.at(0)->Header.at(0);
}

class OneWindowPerFile : public LogWindowFixture {
 protected:
  void SetUp() override {
    LogWindowFixture::SetUp();
    file = home / "Site.qv4";
    auto project = labelledProject({"B-1", "B-2"});
    project->Logs[0]->Header[0] = "Old Site";
    writeProject(*project, file);
  }

  // A window the user opened the file in, active and clean.
  frmLog* openedWindow() {
    frmLog* w = window();
    activate(w);
    dialogs.answerFile(file);
    item("FileOpen")->trigger();
    EXPECT_EQ(w->f, file);
    EXPECT_FALSE(w->ContentsChanged());
    return w;
  }

  static void activate(frmLog* w) {
    w->raise();
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  }

  // Replaces the Project field's text as a user does: a click into it, select all, the typing.
  static void typeProject(frmLog* w, const QString& text) {
    ZtTextField* field = w->taInput[0];
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
  }

  static void pressSave(frmLog* w) {
    activate(w);
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
  }

  // The windows that show the file.
  int windowsShowing(const fs::path& shown) const {
    int n = 0;
    for (frmLog* w : App::instance()->logWindows())
      if (w->f && fs::equivalent(*w->f, shown)) ++n;
    return n;
  }

  fs::path file;
};

// The steps that lost a save: the file open in window 1, File > New Project, the same file
// opened in window 2. Whichever way it is asked for, the file's window comes forward and
// window 2 keeps its new project, so there is one window to save it from.
TEST_F(OneWindowPerFile, OpeningTheFileAgainBringsItsWindowForward) {
  fs::create_directory_symlink(home.path(), home / "linked");
  struct Case {
    const char* what;
    fs::path asked;
    bool throughTheDesktop;  // handed over by the system rather than chosen in File > Open
  };
  const Case cases[] = {
      {"File > Open Project", file, false},
      {"File > Open Project, through a link to its folder", home / "linked" / "Site.qv4", false},
      {"a file handed over by the desktop", file, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    closeLogWindows();
    dialogs.messages.clear();
    frmLog* first = openedWindow();
    item("FileNew")->trigger();
    frmLog* second = nullptr;
    for (frmLog* w : App::instance()->logWindows())
      if (w != first && w->isVisible()) second = w;
    ASSERT_NE(second, nullptr);
    activate(second);
    if (c.throughTheDesktop) {
      app().OpenDocument(c.asked);
    } else {
      dialogs.answerFile(c.asked);
      item("FileOpen")->trigger();
    }
    EXPECT_TRUE(QTest::qWaitForWindowActive(first));
    EXPECT_EQ(QApplication::activeWindow(), first);
    EXPECT_FALSE(second->f.has_value());
    EXPECT_EQ(windowsShowing(file), 1);
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();

    // What is typed in the file's window is what the file holds after its save.
    typeProject(first, QStringLiteral("Typed in window 1"));
    pressSave(first);
    EXPECT_EQ(savedProject(file), "Typed in window 1");
  }
}

// Save As onto a file that another window has open is refused, naming the file: the two windows
// would otherwise save over each other.
TEST_F(OneWindowPerFile, SaveAsOntoAFileOpenInAnotherWindowIsRefused) {
  frmLog* first = openedWindow();
  frmLog* second = window();
  typeProject(second, QStringLiteral("Typed in window 2"));
  activate(second);
  dialogs.answerFile(home / "Site");
  QTest::keyClick(second, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0],
            "The file \"Site.qv4\" is open in another window. Save it there, or save this project under another "
            "name. Your data has not been saved.");
  EXPECT_EQ(savedProject(file), "Old Site");
  EXPECT_FALSE(second->f.has_value());
  EXPECT_TRUE(second->ContentsChanged());
  EXPECT_EQ(first->f, file);
}

// Another copy of the program saves the file while this window has it open. This window's save
// asks before it writes over that; Cancel (or Escape, the same answer) keeps the other copy's
// save and this window's edits, "Save Anyway" writes this window's project. A file that did not
// change since asks nothing.
TEST_F(OneWindowPerFile, ASaveOverAFileAnotherCopyChangedAsksFirst) {
  const std::string question = "The file \"Site.qv4\" was changed on disk after this window opened or saved it.";
  struct Case {
    const char* answer;
    std::string expected;  // the Project field the file then holds
    bool changedAfter;     // the window's unsaved-changes mark after the answer
  };
  const Case cases[] = {
      {"Cancel", "Saved by the other copy", true},
      {"Save Anyway", "Typed in window 1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    closeLogWindows();
    auto project = labelledProject({"B-1", "B-2"});
    writeProject(*project, file);
    dialogs.questions.clear();
    dialogs.messages.clear();
    frmLog* w = openedWindow();

    QProcess other;
    other.start(QStringLiteral(QV_SECOND_COPY), {"save", QString::fromStdString(file.string()), "Saved by the other copy"});
    ASSERT_TRUE(other.waitForFinished(60000));
    ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();
    ASSERT_EQ(other.readAllStandardOutput().trimmed().toStdString(), "saved");
    ASSERT_EQ(savedProject(file), "Saved by the other copy");

    typeProject(w, QStringLiteral("Typed in window 1"));
    dialogs.answer(c.answer);
    pressSave(w);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].message, question);
    EXPECT_EQ(dialogs.questions[0].cancelCaption, "Cancel");
    EXPECT_EQ(savedProject(file), c.expected);
    EXPECT_EQ(w->ContentsChanged(), c.changedAfter);
    EXPECT_EQ(w->taInput[0]->text(), "Typed in window 1");
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();

    // Once the window has saved the file, its own next save asks nothing.
    if (!c.changedAfter) {
      typeProject(w, QStringLiteral("Typed again"));
      pressSave(w);
      EXPECT_EQ(dialogs.questions.size(), 1u);
      EXPECT_EQ(savedProject(file), "Typed again");
    }
  }
}

// File > Quit with unsaved changes, "Save Changes", then Cancel in what follows: the save dialog
// of a project never saved, or the question about a file changed on disk. Cancel is no failure:
// no error, the window stays with its edits and its mark, and the quit stops.
TEST_F(OneWindowPerFile, CancellingTheSaveOnQuitReturnsToTheWindow) {
  struct Case {
    const char* what;
    bool opened;  // the window shows the file, which another copy then changes
  };
  for (const Case& c : {Case{"a new project, the save dialog cancelled", false},
                        Case{"a file changed on disk, its question cancelled", true}}) {
    SCOPED_TRACE(c.what);
    closeLogWindows();
    dialogs.messages.clear();
    frmLog* w = c.opened ? openedWindow() : window();
    if (c.opened) {
      QProcess other;
      other.start(QStringLiteral(QV_SECOND_COPY), {"save", QString::fromStdString(file.string()), "Other"});
      ASSERT_TRUE(other.waitForFinished(60000));
      ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();
    }
    typeProject(w, QStringLiteral("Typed"));
    dialogs.answer("Save Changes");
    if (c.opened) dialogs.answer("Cancel");  // the save dialog is cancelled by the empty script otherwise
    bool quitAsked = false;
    app().requestQuit = [&] {
      quitAsked = true;
      QApplication::closeAllWindows();
    };
    item("FileQuit")->trigger();
    EXPECT_TRUE(quitAsked);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
    EXPECT_TRUE(w->ContentsChanged());
    EXPECT_EQ(w->taInput[0]->text(), "Typed");
    EXPECT_EQ(w->fd->Logs[0]->Header[0], "Typed");
  }
}

}  // namespace
}  // namespace qv::test
