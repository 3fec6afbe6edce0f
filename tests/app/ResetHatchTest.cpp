// Tools > Reset Hatch Definitions chosen from the menu bar: the user's hatch library is kept under
// a dated name and a new library holds only the built-in hatches; an earlier kept library is never
// replaced; a reset that fails leaves the library byte for byte as it was and tells why.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/MenuBar1.h"
#include "base/AppState.h"
#include "model/MiscExtends.h"

namespace fs = std::filesystem;

namespace qv::test {
namespace {

const char* const kFailed = "There was a problem resetting the hatches. Please contact Tarnwick Software for assistance.";
// What a first start writes as the user's hatch library: no hatches of the user's own.
const char* const kEmptyLibrary = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><hatchpatterns></hatchpatterns>";
// A user's library with a hatch of its own.
const char* const kUserLibrary =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<hatchpatterns thin=\"0.3 pt\">\n"
    "  <zigzag_mine description=\"My zigzag\" fill=\"false\" fillcolor=\"solid\" rotate=\"0\" size=\"0.1\" "
    "pointsize=\"0.01 in\" width=\"thin\" location=\"full\" source=\"user\">\n"
    "    <line width=\"\">0,0\n0.5,1\n1,0\n</line>\n  </zigzag_mine>\n</hatchpatterns>\n";

std::vector<fs::path> keptLibraries() {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(appState().fResources))
    if (e.path().filename().string().rfind("hatch_", 0) == 0) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

bool listsHatch(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

class ResetHatch : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    app().SetupFolders();
    writeFile(appState().fHatch, kUserLibrary);
  }
  static void chooseReset() { MenuBar1::instance().item(QStringLiteral("ToolsResetHatchDefinitions"))->trigger(); }
};

TEST_F(ResetHatch, KeepsTheLibraryUnderADatedNameAndStartsOneWithOnlyTheBuiltInHatches) {
  ASSERT_TRUE(listsHatch(app().LoadHatchList(), "zigzag_mine"));
  chooseReset();
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
  EXPECT_EQ(readFile(appState().fHatch), kEmptyLibrary);
  const auto kept = keptLibraries();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(std::regex_match(kept[0].filename().string(), std::regex(R"(hatch_\d{8}_\d{6}\.xml)")))
      << kept[0].filename();
  EXPECT_EQ(readFile(kept[0]), kUserLibrary);
  const auto names = app().LoadHatchList();
  EXPECT_FALSE(listsHatch(names, "zigzag_mine"));
  EXPECT_TRUE(listsHatch(names, "horizontal_thin"));
}

// Two resets within one second would give the same dated name: the library kept first must not
// be replaced by the second. Names for this second and the next few are taken beforehand.
TEST_F(ResetHatch, AnEarlierKeptLibraryIsNeverReplaced) {
  std::vector<std::pair<fs::path, std::string>> earlier;
  const std::time_t now = std::time(nullptr);
  for (int s = 0; s < 5; ++s) {
    const std::time_t t = now + s;
    std::tm local{};
    localtime_r(&t, &local);
    const fs::path name = appState().fResources / ("hatch_" + MiscExtends::GetDateString(true, true, local) + ".xml");
    earlier.emplace_back(name, "earlier library " + std::to_string(s));
    writeFile(name, earlier.back().second);
  }
  chooseReset();
  chooseReset();
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
  for (const auto& [file, bytes] : earlier) EXPECT_EQ(readFile(file), bytes) << file;
  const auto kept = keptLibraries();
  ASSERT_EQ(kept.size(), earlier.size() + 2);
  int users = 0, empties = 0;
  for (const fs::path& file : kept) {
    const std::string bytes = readFile(file);
    users += bytes == kUserLibrary;
    empties += bytes == kEmptyLibrary;
  }
  EXPECT_EQ(users, 1);
  EXPECT_EQ(empties, 1);
  EXPECT_EQ(readFile(appState().fHatch), kEmptyLibrary);
}

// The library cannot be moved aside (its folder is read-only): nothing changes and the user is
// told why, with the library's name.
TEST_F(ResetHatch, AReadOnlyFolderLeavesTheLibraryAsItWas) {
  const auto before = namesIn(appState().fResources);
  ReadOnlyGuard guard(appState().fResources);
  if (!guard.effective()) GTEST_SKIP() << "cannot make a folder read-only here";
  chooseReset();
  EXPECT_EQ(readFile(appState().fHatch), kUserLibrary);
  EXPECT_EQ(namesIn(appState().fResources), before);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const std::string& m = dialogs.messages[0];
  EXPECT_EQ(m.rfind(kFailed, 0), 0u) << m;
  EXPECT_NE(m.find("hatch.xml"), std::string::npos) << m;
  EXPECT_GT(m.size(), std::string(kFailed).size() + 20) << m;
}

// The new library cannot be written (the disk is full for a child whose files may not grow): the
// kept library is put back under its own name, byte for byte, no other file is left behind, and
// the user is told why.
TEST_F(ResetHatch, ANewLibraryThatCannotBeWrittenPutsTheOldOneBack) {
  const auto before = namesIn(appState().fResources);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{16, 16};
    setrlimit(RLIMIT_FSIZE, &limit);
    chooseReset();
    if (dialogs.messages.size() != 1) _exit(2);
    const std::string& m = dialogs.messages[0];
    if (m.rfind(kFailed, 0) != 0) _exit(3);
    if (m.find("File too large") == std::string::npos) _exit(4);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(readFile(appState().fHatch), kUserLibrary);
  EXPECT_EQ(namesIn(appState().fResources), before);
}

}  // namespace
}  // namespace qv::test
