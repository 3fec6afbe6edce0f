// Quitting through File > Quit and the running event loop: the program's private temporary folder
// is emptied and removed, also when something in it resists; what truly cannot be deleted stays
// (with the folders that hold it) and everything else goes, without a message and without
// stopping the quit. A folder under the temporary folder's name that is not the program's own is
// not emptied. Two copies of the program running at once each keep a folder of their own, and
// each removes only its own.
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/MenuBar1.h"
#include "base/AppState.h"

namespace fs = std::filesystem;

namespace qv::test {
namespace {

// Every path under folder, relative to it, sorted.
std::vector<std::string> tree(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    out.push_back(fs::relative(e.path(), folder).string());
  std::sort(out.begin(), out.end());
  return out;
}

class Quit : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    app().SetupFolders();
    temp = appState().fTemporaryFolder;
    ASSERT_TRUE(fs::is_directory(temp));
  }

  // Chooses File > Quit once the event loop runs and returns when the loop has ended, after the
  // application's quit handler has run. Quitting closes the windows first and then ends the loop,
  // as the program does; the fixture's stand-in only keeps other tests from quitting.
  void quitFromTheMenu() {
    app().requestQuit = [] {
      QApplication::closeAllWindows();
      QCoreApplication::quit();
    };
    QTimer::singleShot(0, [] { MenuBar1::instance().item(QStringLiteral("FileQuit"))->trigger(); });
    EXPECT_EQ(QApplication::exec(), 0);
  }

  // The files of a few prints, a folder of nested files, read-only files and folders, and a link
  // to a file outside, which must survive.
  void fill(const fs::path& folder) {
    writeFile(folder / "Output_20240305_140307.pdf", "%PDF-1.4 one");
    writeFile(folder / "Output_20240305_140308.pdf", "%PDF-1.4 two");
    writeFile(folder / "tmpfile.qvx", "<data/>");
    fs::create_directories(folder / "nested" / "deeper");
    writeFile(folder / "nested" / "deeper" / "a.txt", "a");
    writeFile(folder / "nested" / "b.txt", "b");
    fs::create_directories(folder / "readonly" / "inner");
    writeFile(folder / "readonly" / "inner" / "c.pdf", "c");
    writeFile(folder / "readonly" / "d.pdf", "d");
    writeFile(folder / "locked.pdf", "e");
    fs::permissions(folder / "locked.pdf", fs::perms::owner_read);
    fs::permissions(folder / "readonly" / "inner", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(folder / "readonly", fs::perms::owner_read | fs::perms::owner_exec);
    fs::create_symlink(outside, folder / "link-to-outside");
  }

  fs::path temp;
  fs::path outside = home / "precious.txt";
};

TEST_F(Quit, EmptiesAndRemovesTheTemporaryFolder) {
  writeFile(outside, "keep me");
  fill(temp);
  quitFromTheMenu();
  EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
  EXPECT_EQ(readFile(outside), "keep me");
  EXPECT_TRUE(dialogs.messages.empty());
}

// A second copy of the program prints while this one runs; whichever quits first leaves the
// other's printed PDF where its viewer may still have it open, and removes its own folder. The
// folder the copies share for the user goes with the last of them.
TEST_F(Quit, EachCopyRemovesOnlyItsOwnFolder) {
  for (const bool thisCopyFirst : {true, false}) {
    SCOPED_TRACE(thisCopyFirst ? "this copy quits first" : "the other copy quits first");
    if (!thisCopyFirst) {
      app().SetupFolders();
      temp = appState().fTemporaryFolder;
    }
    const fs::path shared = temp.parent_path();
    writeFile(temp / "Output_20240305_140307.pdf", "%PDF-1.4 this copy's");

    QProcess other;
    other.start(QStringLiteral(QV_SECOND_COPY), {"print"});
    ASSERT_TRUE(other.waitForStarted());
    while (!other.canReadLine() && other.state() == QProcess::Running) other.waitForReadyRead(60000);
    const fs::path printed = other.readLine().trimmed().toStdString();
    ASSERT_TRUE(fs::exists(printed)) << other.readAllStandardError().toStdString();
    EXPECT_NE(printed.parent_path(), temp);
    EXPECT_EQ(printed.parent_path().parent_path(), shared);
    EXPECT_EQ(fs::status(printed.parent_path()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(shared).permissions(), fs::perms::owner_all);

    auto otherQuits = [&] {
      other.write("quit\n");
      other.closeWriteChannel();
      ASSERT_TRUE(other.waitForFinished(60000));
      EXPECT_EQ(other.readAllStandardOutput().trimmed().toStdString(), "gone");
    };
    if (thisCopyFirst) {
      quitFromTheMenu();
      EXPECT_FALSE(fs::exists(temp));
      EXPECT_EQ(readFile(printed), "%PDF-1.4 printed by the second copy\n");
      otherQuits();
    } else {
      otherQuits();
      EXPECT_FALSE(fs::exists(printed));
      EXPECT_EQ(readFile(temp / "Output_20240305_140307.pdf"), "%PDF-1.4 this copy's");
      quitFromTheMenu();
      EXPECT_FALSE(fs::exists(temp));
    }
    EXPECT_FALSE(fs::exists(printed.parent_path()));
    EXPECT_FALSE(fs::exists(shared));
    EXPECT_TRUE(dialogs.messages.empty());
  }
}

// An item that truly cannot be deleted (immutable, as root ignores permission bits) keeps itself
// and the folders that lead to it; every other item goes, also those that come after it in the
// same folder.
TEST_F(Quit, AnItemThatCannotBeDeletedStaysAndEverythingElseGoes) {
  writeFile(outside, "keep me");
  fill(temp);
  const fs::path box = temp / "box";
  fs::create_directories(box / "stuck");
  writeFile(box / "stuck" / "held.pdf", "held");
  for (int i = 0; i < 30; ++i) writeFile(box / ("print" + std::to_string(i) + ".pdf"), "x");
  fs::create_directories(box / "sub");
  writeFile(box / "sub" / "f.pdf", "f");
  {
    // Made writable again (and removable by the fixture) when the guard goes.
    ReadOnlyGuard guard(box / "stuck");
    if (!guard.effective()) GTEST_SKIP() << "cannot make a folder undeletable here";
    quitFromTheMenu();
    ASSERT_TRUE(fs::is_directory(temp));
    EXPECT_EQ(tree(temp), (std::vector<std::string>{"box", "box/stuck", "box/stuck/held.pdf"}));
  }
  EXPECT_EQ(readFile(outside), "keep me");
  EXPECT_TRUE(dialogs.messages.empty());
}

// A user who is not root cannot delete in a read-only folder; the program's own read-only
// folders in its private temporary folder are opened up and emptied all the same. Run in a child
// that takes the identity of an ordinary user.
TEST_F(Quit, ReadOnlyFoldersOfAnOrdinaryUserAreEmptiedToo) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to take the identity of another user";
  const uid_t nobody = 65534;
  char pattern[] = "/tmp/qv-quit-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const fs::path base = pattern;
  const fs::path folder = base / "quorvix_temp-65534";
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_all);
  writeFile(outside, "keep me");
  fill(folder);
  ASSERT_EQ(runCommand("chown -R -h 65534:65534 " + shellQuote(base.string())).exitCode, 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) _exit(3);
    // The permission bits hold for this user: the read-only folder really refuses a deletion.
    if (::unlink((folder / "readonly" / "d.pdf").c_str()) == 0) _exit(4);
    appState().fTemporaryFolder = folder;
    app().Close();
    _exit(fs::exists(fs::symlink_status(folder)) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  const std::vector<std::string> left = fs::exists(folder) ? tree(folder) : std::vector<std::string>{};
  runCommand("chmod -R u+rwx " + shellQuote(base.string()));
  fs::remove_all(base);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "left: " << ::testing::PrintToString(left);
  EXPECT_EQ(readFile(outside), "keep me");
}

// A temporary folder that is not the program's own any more (here a link planted under its name
// to a folder of the user's) is not emptied; quitting without any temporary folder says nothing.
TEST_F(Quit, AFolderThatIsNotTheProgramsOwnIsLeftAlone) {
  const fs::path documents = home / "Documents";
  fs::create_directories(documents);
  writeFile(documents / "report.pdf", "report");
  fs::remove_all(temp);
  fs::create_directory_symlink(documents, temp);
  quitFromTheMenu();
  EXPECT_EQ(readFile(documents / "report.pdf"), "report");
  EXPECT_TRUE(dialogs.messages.empty());

  appState().fTemporaryFolder.clear();
  quitFromTheMenu();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(logLines.empty());
}

}  // namespace
}  // namespace qv::test
