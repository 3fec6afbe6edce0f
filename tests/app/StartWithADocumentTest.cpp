// The program started with a document named on its command line that it cannot open: an empty
// file, one the user may not read, one that is not a project, one that is not there, and an older
// file whose conversion the user declines. The user is told, and the window that comes up holds
// a project: what is typed into it is saved, by Ctrl+S or on quitting, and reads back.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/MenuBar1.h"
#include "base/AppState.h"
#include "model/LogData.h"
#include "model/clsFileData.h"
#include "ui/controls/ZtLabel.h"
#include "ui/controls/ZtTextField.h"
#include "ui/logwindow/frmLog.h"

namespace fs = std::filesystem;

namespace qv::test {
namespace {

class StartWithADocument : public AppFixture {
 protected:
  void TearDown() override {
    app().requestQuit = [] {};
    AppFixture::TearDown();
  }
};

std::vector<frmLog*> shownLogWindows() {
  std::vector<frmLog*> out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* log = qobject_cast<frmLog*>(w); log && log->isVisible()) out.push_back(log);
  return out;
}

frmLog* shownLogWindow() {
  const std::vector<frmLog*> shown = shownLogWindows();
  return shown.empty() ? nullptr : shown.front();
}

TEST_F(StartWithADocument, TheWindowOfAFailedOpenKeepsWhatIsTypedAndSavesIt) {
  struct Case {
    const char* what;
    const char* name;  // the document named on the command line; empty: none
    std::string bytes;
    bool unreadable;
    const char* answer;  // the answer to the question the open asks, if any
    std::string message;  // what the user is told first; empty: nothing
  };
  const std::string missing = "missing.qv4";
  const Case cases[] = {
      {"no document", "", "", false, nullptr, ""},
      {"an empty file", "empty.qv4", "", false, nullptr,
       "The data file could not be opened. The file \"empty.qv4\" is empty."},
      {"a file the user may not read", "locked.qv4", "<Document Version=\"4\"><Dataset Label=\"A\"/></Document>", true,
       nullptr, "The data file could not be opened. The file \"$/locked.qv4\" cannot be opened: Permission denied."},
      {"a file that is not a project", "page.qv4", "<Template><Page/></Template>", false, nullptr,
       "The data file could not be opened. The file \"page.qv4\" is not a project file."},
      {"a file that is not there", "missing.qv4", "", false, nullptr, "$/missing.qv4 does not exist."},
      {"an older file not converted", "old.qvx", "<Document><Dataset Label=\"A\"/></Document>", false, "Do not open",
       ""},
  };
  for (const bool quitting : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (quitting ? ", saved on quitting" : ", saved by Ctrl+S"));
      closeLogWindows();
      dialogs.messages.clear();
      dialogs.questions.clear();
      const fs::path saved = home / "typed.qv4";
      fs::remove(saved);
      std::vector<fs::path> documents;
      if (*c.name) {
        documents.push_back(home / c.name);
        fs::remove(documents[0]);
        if (c.name != missing) writeFile(documents[0], c.bytes);
      }
      std::unique_ptr<UnreadableGuard> guard;
      if (c.unreadable) {
        guard = std::make_unique<UnreadableGuard>(documents[0]);
        if (!guard->effective()) GTEST_SKIP() << "cannot make a file unreadable here";
      }
      if (c.answer) dialogs.answer(c.answer);
      dialogs.answerFile(home / "typed");
      app().requestQuit = [] {
        QApplication::closeAllWindows();
        QCoreApplication::exit(42);
      };

      // Once the window is up, the user types a boring number and saves: Ctrl+S, or File > Quit
      // and "Save Changes".
      std::string title;
      QTimer user;
      user.setInterval(10);
      int ticks = 0;
      QObject::connect(&user, &QTimer::timeout, [&] {
        if (++ticks > 3000) QCoreApplication::exit(99);
        frmLog* w = shownLogWindow();
        if (!w || QApplication::activeModalWidget()) return;
        user.stop();
        EXPECT_EQ(w->stInput[3]->text(), "Boring Number");
        QApplication::setActiveWindow(w);
        w->taInput[3]->setFocus();
        QTest::keyClicks(w->taInput[3], "B-7");
        title = w->windowTitle().toStdString();
        if (!quitting) w->grab().save(QString::fromStdString("started-with-" + std::string(*c.name ? c.name : "none") + ".png"));
        if (quitting) {
          dialogs.answer("Save Changes");
          MenuBar1::instance().item(QStringLiteral("FileQuit"))->trigger();
        } else {
          QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
          QCoreApplication::exit(42);
        }
      });
      user.start();
      EXPECT_EQ(app().Run(documents), 42) << "the window did not come up";
      guard.reset();

      std::string told = c.message;
      for (auto at = told.find('$'); at != std::string::npos; at = told.find('$'))
        told.replace(at, 1, home.path().string());
      if (told.empty()) EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
      else EXPECT_EQ(dialogs.messages.at(0), told);
      EXPECT_EQ(title, "Quorvix - Unsaved Document *");
      if (!fs::exists(saved)) {
        ADD_FAILURE() << "nothing was saved; told: " << (dialogs.messages.empty() ? "" : dialogs.messages.back());
        continue;
      }
      EXPECT_EQ(dialogs.messages.size(), told.empty() ? 0u : 1u) << dialogs.messages.back();
      clsFileData back;
      back.Open(saved);
      ASSERT_EQ(back.Logs.size(), 1u);
      EXPECT_EQ(back.Logs[0]->Header[3], "B-7");
      if (*c.name && c.name != missing) EXPECT_TRUE(readFile(home / c.name) == c.bytes) << "the document was changed";
      if (!quitting) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const std::vector<frmLog*> shown = shownLogWindows();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->windowTitle(), "Quorvix - typed.qv4");
      }
    }
  }
}

}  // namespace
}  // namespace qv::test
