/*
 * Exercises the private temporary folder, the exclusive creation of files, the replacing of a file
 * in one step and the guarded reading of regular files, all against a real file system. Each test
 * works in its own TempDir and checks modes, owners and the full list of names left behind.
 * Several tests change state of the whole process, such as the umask, TMPDIR, the file size limit
 * or the configured temporary folder; apart from the umask they put it back before they end.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <system_error>

#include "base/AppState.h"
#include "base/SafeFiles.h"
#include "support/TestSupport.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Giving a file to this id needs the right to change owners, so the tests that do it fail at their
// chown check when run without that right.
constexpr uid_t kOtherUser = 65534;  // "nobody"

// lstat looks at the name itself, so a link is not followed. The mask drops the file type and
// keeps the permission, set-id and sticky bits.
mode_t modeOf(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

// Sorted, because a directory iterator gives its entries in no fixed order and the tests compare
// whole lists.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The configured folder lives in the global application state, so each test saves it and puts it
// back; otherwise later tests would use a path inside a TempDir that is gone.
class TemporaryFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = appState().fTemporaryFolder; }
  void TearDown() override { appState().fTemporaryFolder = saved_; }
  TempDir dir_;
  fs::path saved_;
};

TEST_F(TemporaryFolderTest, IsCreatedPrivate) {
  appState().fTemporaryFolder = dir_ / "quorvix_temp";
  ::umask(022);
  EXPECT_EQ(temporaryFolder(), dir_ / "quorvix_temp");
  // Under umask 022 a folder made with the default mode would be 0755, so 0700 shows that the mode
  // is asked for explicitly.
  EXPECT_EQ(modeOf(dir_ / "quorvix_temp"), 0700u);

  // Unset, it is this running copy's own folder inside the user's "quorvix_temp-<user id>" of the
  // system's temporary folder, both private; the same one on every later call.
  const std::string oldTmp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
  ::setenv("TMPDIR", dir_.path().c_str(), 1);
  // An empty path stands for "not configured".
  appState().fTemporaryFolder.clear();
  fs::path folder = temporaryFolder();
  EXPECT_EQ(folder.parent_path(), dir_ / ("quorvix_temp-" + std::to_string(::geteuid())));
  // rfind with start 0 can match at the front only, so this tests that the name begins with the
  // process id and a dash.
  EXPECT_EQ(folder.filename().string().rfind(std::to_string(::getpid()) + "-", 0), 0u) << folder;
  EXPECT_EQ(modeOf(folder), 0700u);
  EXPECT_EQ(modeOf(folder.parent_path()), 0700u);
  // The field is emptied again, so the same answer cannot come from it.
  appState().fTemporaryFolder.clear();
  EXPECT_EQ(temporaryFolder(), folder);
  // Removing the copy's own folder takes the shared parent with it here, where nothing else stands
  // in it.
  EXPECT_TRUE(removeTemporaryFolder());
  EXPECT_FALSE(fs::exists(folder.parent_path()));
  // An empty saved value means that TMPDIR was unset or empty; both are restored as unset.
  if (oldTmp.empty()) ::unsetenv("TMPDIR");
  else ::setenv("TMPDIR", oldTmp.c_str(), 1);
}

// A name that someone else holds is never used: another user's folder, a folder others may
// write into, a link planted to a folder of the victim's. A fresh private folder takes its place.
TEST_F(TemporaryFolderTest, RefusesAFolderThatIsNotPrivate) {
  // One way in which a name can already be taken: "what" labels the failure output, and "plant"
  // puts the thing at the given path.
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> plant;
  };
  // The folder the planted link points at. It must still be empty at the end, which shows that
  // nothing was written through the link.
  const fs::path victim = dir_ / "victim";
  fs::create_directory(victim);
  const std::vector<Case> cases = {
      {"owned by another user",
       [](const fs::path& p) {
         fs::create_directory(p);
         ::chmod(p.c_str(), 0700);
         // The mode is already 0700, so the owner is the only thing left to refuse.
         ASSERT_EQ(::chown(p.c_str(), kOtherUser, kOtherUser), 0);
       }},
      {"open to others",
       [](const fs::path& p) {
         // The mode is set by a separate chmod, since the umask would take bits away from the one
         // given at creation.
         fs::create_directory(p);
         ::chmod(p.c_str(), 0777);
       }},
      {"a link to another folder",
       [&](const fs::path& p) {
         ::chmod(victim.c_str(), 0700);
         // The folder behind the link is private and belongs to this user, so a check that
         // followed the link would accept it. Only a look at the link itself finds the difference.
         fs::create_directory_symlink(victim, p);
       }},
      {"a plain file", [](const fs::path& p) { test::writeFile(p, "x"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The distance from the vector's start is the case's index, which gives the names t_0 to t_3.
    const fs::path planted = dir_ / (std::string("t_") + std::to_string(&c - cases.data()));
    c.plant(planted);
    appState().fTemporaryFolder = planted;
    fs::path folder = temporaryFolder();
    EXPECT_NE(folder, planted);
    EXPECT_EQ(modeOf(folder), 0700u);
    // lstat again, so that the replacement must be a real folder and not a link to one.
    struct stat st {};
    ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, ::geteuid());
    // Kept from then on, and files go into it.
    EXPECT_EQ(temporaryFolder(), folder);
    // New files must follow the replacement folder too, not the path that was configured first.
    fs::path file = newTemporaryFile("~", ".pdf");
    EXPECT_EQ(file.parent_path(), folder);
  }
  EXPECT_TRUE(namesIn(victim).empty());

  // The same holds for the folder every copy of the user's shares: this copy's own folder goes
  // into a fresh private one, never into what was planted under the shared name.
  const std::string oldTmp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("shared folder ") + c.what);
    // Each case has a system temporary folder of its own, so what one case planted is not met by
    // the next.
    const fs::path tmp = dir_ / (std::string("tmp_") + std::to_string(&c - cases.data()));
    fs::create_directory(tmp);
    ::setenv("TMPDIR", tmp.c_str(), 1);
    const fs::path planted = tmp / ("quorvix_temp-" + std::to_string(::geteuid()));
    c.plant(planted);
    appState().fTemporaryFolder.clear();
    fs::path folder = temporaryFolder();
    EXPECT_NE(folder.parent_path(), planted);
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(folder.parent_path()), 0700u);
    EXPECT_EQ(newTemporaryFile("~", ".pdf").parent_path(), folder);
    // An emptied field brings back the folder already chosen, so it is removed here and the next
    // round has to choose again under its own TMPDIR.
    EXPECT_TRUE(removeTemporaryFolder());
  }
  if (oldTmp.empty()) ::unsetenv("TMPDIR");
  else ::setenv("TMPDIR", oldTmp.c_str(), 1);
  EXPECT_TRUE(namesIn(victim).empty());
}

// Fifty files with the same prefix and suffix must all get different names; insert reports false
// on the first repeat.
TEST_F(TemporaryFolderTest, NewFilesAreExclusiveUniqueAndPrivate) {
  appState().fTemporaryFolder = dir_ / "tmp";
  std::set<fs::path> seen;
  for (int i = 0; i < 50; ++i) {
    fs::path file = newTemporaryFile("fit_", ".pdf");
    EXPECT_TRUE(seen.insert(file).second);
    EXPECT_EQ(file.parent_path(), dir_ / "tmp");
    const std::string name = file.filename().string();
    EXPECT_EQ(name.substr(0, 4), "fit_");
    EXPECT_EQ(name.substr(name.size() - 4), ".pdf");
    // file_size throws for a missing file, so this also shows that the name is already taken on
    // disk when it is returned, not merely proposed.
    EXPECT_EQ(fs::file_size(file), 0u);
    EXPECT_EQ(modeOf(file), 0600u);
  }
}

// A name that exists in any form is refused, whether it is a link to a file, a link to nothing or
// a file that this function made itself.
TEST(CreateNewFile, NeverFollowsOrReusesAName) {
  TempDir dir;
  const fs::path target = dir / "root-only";
  test::writeFile(target, "secret");
  fs::create_symlink(target, dir / "planted");
  fs::create_symlink(dir / "nowhere", dir / "dangling");
  for (const char* name : {"planted", "dangling"}) {
    // Cleared first, so that the value checked below comes from this call.
    errno = 0;
    EXPECT_EQ(createNewFile(dir / name), -1) << name;
    EXPECT_EQ(errno, EEXIST) << name;
  }
  EXPECT_EQ(test::readFile(target), "secret");
  // Following the dangling link would have created the file it names.
  EXPECT_FALSE(fs::exists(dir / "nowhere"));

  // The descriptor belongs to the caller, who closes it.
  int fd = createNewFile(dir / "fresh");
  ASSERT_GE(fd, 0);
  ::close(fd);
  EXPECT_EQ(modeOf(dir / "fresh"), 0600u);
  EXPECT_EQ(createNewFile(dir / "fresh"), -1);
}

void writeAll(ReplacingFile& out, const std::string& text) { out.write(text.data(), text.size()); }

// Follows one target through a save that is dropped and one that is committed. In both, the folder
// must end up holding the target alone.
TEST(ReplacingFile, TargetHoldsTheOldFileUntilCommit) {
  TempDir dir;
  const fs::path target = dir / "report.pdf";
  test::writeFile(target, "old");
  {
    ReplacingFile out(target);
    // In the target's own folder the working file is on the same file system, without which a
    // rename onto the target could not work.
    EXPECT_EQ(out.workingFile().parent_path(), dir.path());
    EXPECT_EQ(modeOf(out.workingFile()), 0600u);
    writeAll(out, std::string(3 << 20, 'n'));  // past the buffer
    EXPECT_EQ(test::readFile(target), "old");
    // Dropped without commit: the working file goes, the target stays.
  }
  EXPECT_EQ(test::readFile(target), "old");
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"report.pdf"});

  // The first text is 21 bytes long. Going back to 0 overwrites "new" with "NEW"; without the
  // second seek the "!" would land at offset 3, in place of the blank, and not at the end.
  ReplacingFile out(target);
  writeAll(out, "new header, then body");
  EXPECT_EQ(out.tellp(), 21);
  out.seekp(0);
  writeAll(out, "NEW");
  out.seekp(21);
  writeAll(out, "!");
  out.commit();
  EXPECT_EQ(test::readFile(target), "NEW header, then body!");
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"report.pdf"});
}

TEST(ReplacingFile, BlocksOfEverySizeGoOutInTheOrderWritten) {
  // Small ones gather in the buffer; a large one goes out from where it stands, the small ones
  // before it first.
  TempDir dir;
  const fs::path target = dir / "sizes.pdf";
  ReplacingFile out(target);
  std::string expected;
  std::int64_t written = 0;
  // The sizes run from 1 byte to 3 MiB and mix small blocks with large ones, so a large block
  // repeatedly meets small ones still waiting.
  for (const std::size_t size : {std::size_t{10}, std::size_t{1} << 16, std::size_t{3}, std::size_t{200000},
                                 (std::size_t{1} << 20) - 5, std::size_t{7}, std::size_t{3} << 20, std::size_t{1}}) {
    // The letter follows from the length so far: ten "a", then "k" from offset 10. Neighbouring
    // blocks differ here, so a swapped pair would show in the contents.
    const std::string block(size, static_cast<char>('a' + expected.size() % 26));
    writeAll(out, block);
    expected += block;
    written += static_cast<std::int64_t>(size);
    // The position counts bytes still in the buffer as well as those already written out.
    EXPECT_EQ(out.tellp(), written) << size;
  }
  out.commit();
  // Compared as a bool, so a mismatch does not print two texts of over four megabytes.
  EXPECT_TRUE(test::readFile(target) == expected);
}

TEST(ReplacingFile, KeepsTheReplacedFilesModeAndGivesNewFilesTheUsualOne) {
  TempDir dir;
  ::umask(022);
  // The target's mode before the save, and the mode it must have after it.
  struct Case {
    mode_t before;
    mode_t after;
  };
  for (Case c : {Case{0600, 0600}, Case{0640, 0640}, Case{0755, 0755}}) {
    // The number is written in decimal, so mode 0600 gives the name "f384"; it only has to differ
    // between the cases.
    const fs::path target = dir / ("f" + std::to_string(c.before));
    test::writeFile(target, "old");
    ::chmod(target.c_str(), c.before);
    ReplacingFile out(target);
    writeAll(out, "new");
    out.commit();
    // The working file is created 0600, so the old file's mode has to be carried over for 0640 and
    // 0755 to come out.
    EXPECT_EQ(modeOf(target), c.after);
  }
  // With no file to take a mode from, the usual 0666 less the umask 022 gives 0644, not the
  // working file's 0600.
  ReplacingFile out(dir / "new");
  writeAll(out, "new");
  out.commit();
  EXPECT_EQ(modeOf(dir / "new"), 0644u);
}

TEST(ReplacingFile, WritesThroughALinkToTheFileItPointsAt) {
  TempDir dir;
  fs::create_directory(dir / "real");
  test::writeFile(dir / "real" / "project.qvx", "old");
  // The link's text is relative, so it has to be resolved from the link's own folder and not from
  // the current directory.
  fs::create_symlink("real/project.qvx", dir / "link.qvx");
  ReplacingFile out(dir / "link.qvx");
  EXPECT_EQ(out.target(), dir / "real" / "project.qvx");
  writeAll(out, "new");
  out.commit();
  // Replacing the name that was given would have turned the link into a plain file and left the
  // real project with its old contents.
  EXPECT_TRUE(fs::is_symlink(dir / "link.qvx"));
  EXPECT_EQ(test::readFile(dir / "real" / "project.qvx"), "new");
  EXPECT_EQ(namesIn(dir / "real"), std::vector<std::string>{"project.qvx"});
}

TEST(ReplacingFile, WritesTargetsWithTheLongestNamesTheFolderTakes) {
  TempDir dir;
  // 251 letters and ".qvx" make 255 bytes, the usual limit for one name. A working name built by
  // adding to the target's name would be too long, hence the check for a short one.
  const fs::path target = dir / (std::string(251, 'n') + ".qvx");
  ReplacingFile out(target);
  EXPECT_LT(out.workingFile().filename().string().size(), 32u);
  writeAll(out, "x");
  out.commit();
  EXPECT_EQ(test::readFile(target), "x");
}

// A save killed half-way leaves its working file; the next good save of the same target removes
// it, but not a working file that another save is still writing, not another user's file and not
// a file of another pattern.
TEST(ReplacingFile, CommitRemovesStaleWorkingFilesOfItsTargetOnly) {
  TempDir dir;
  const fs::path target = dir / "data.qvx";
  // The prefix depends on the target, which is how a commit tells its own leftovers from those of
  // other files in the folder.
  const std::string prefix = ReplacingFile::workingPrefix(target);
  const std::string otherPrefix = ReplacingFile::workingPrefix(dir / "other.qvx");
  ASSERT_NE(prefix, otherPrefix);
  test::writeFile(dir / (prefix + "Stale1"), "left by a killed save");
  test::writeFile(dir / (prefix + "Stale2"), "left by a killed save");
  test::writeFile(dir / (prefix + "Foreign"), "another user's");
  ASSERT_EQ(::chown((dir / (prefix + "Foreign")).c_str(), kOtherUser, kOtherUser), 0);
  test::writeFile(dir / (prefix + "longer-name"), "not of the pattern");
  test::writeFile(dir / (otherPrefix + "Other1"), "another target's");
  ReplacingFile busy(target);  // a save of the same target still under way
  writeAll(busy, "busy");

  // Opened while "busy" is still at work on the same target, so both working files stand side by
  // side under one prefix.
  ReplacingFile out(target);
  writeAll(out, "new");
  out.commit();
  // The two stale files are missing from the list, and so is the working file of "out", which has
  // become data.qvx.
  std::vector<std::string> expected = {prefix + "Foreign", prefix + "longer-name", otherPrefix + "Other1",
                                       busy.workingFile().filename().string(), "data.qvx"};
  // The working file's name is not known beforehand, so its place in the sorted list has to be
  // found at run time.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(namesIn(dir.path()), expected);

  // The later commit wins: "new" gives way to "busy".
  busy.commit();  // still whole, and it finishes
  EXPECT_EQ(test::readFile(target), "busy");
}

// With a file size limit, writing fails as on a full disk: the reason is the system's, the
// target is untouched and no working file stays.
TEST(ReplacingFile, AWriteFailureGivesTheSystemsReasonAndLeavesTheTarget) {
  TempDir dir;
  const fs::path target = dir / "report.pdf";
  test::writeFile(target, "old");
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with EFBIG
  // instead.
  auto savedHandler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Only the soft limit goes down; the hard one stays, so the saved limit can be restored without
  // special rights.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  int code = 0;
  // The failure may come from the write or from the commit, so both stand inside. The object is
  // destroyed before the handler runs, and its working file with it.
  try {
    ReplacingFile out(target);
    writeAll(out, std::string(2 << 20, 'x'));
    out.commit();
  } catch (const std::system_error& e) {
    code = e.code().value();
    EXPECT_NE(std::string(e.what()).find(systemReason(EFBIG)), std::string::npos) << e.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, savedHandler);
  // The code stays 0 when nothing is thrown, so this check also catches a write that wrongly
  // succeeds.
  EXPECT_EQ(code, EFBIG);
  EXPECT_EQ(test::readFile(target), "old");
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"report.pdf"});
}

TEST(ReplacingFile, AFolderThatCannotBeWrittenGivesTheSystemsReason) {
  TempDir dir;
  fs::create_directory(dir / "ro");
  test::ReadOnlyGuard guard(dir / "ro");
  if (!guard.effective()) GTEST_SKIP() << "this file system cannot make a folder read-only";
  try {
    ReplacingFile out(dir / "ro" / "x.pdf");
    FAIL() << "a working file was created in a read-only folder";
  } catch (const std::system_error& e) {
    // Which of the three comes back depends on how the folder is kept from being written: by
    // permissions, by a file attribute or by a read-only mount.
    EXPECT_TRUE(e.code().value() == EACCES || e.code().value() == EPERM || e.code().value() == EROFS) << e.what();
  }
  // A missing parent folder is not created; the constructor itself throws.
  EXPECT_THROW(ReplacingFile(dir / "missing" / "x.pdf"), std::system_error);
}

// An empty file is a valid result and must not be mistaken for a failure.
TEST(ReadRegularFile, ReadsFilesAndRefusesWhatIsNotOne) {
  TempDir dir;
  test::writeFile(dir / "data.txt", "hello");
  EXPECT_EQ(readRegularFile(dir / "data.txt"), "hello");
  test::writeFile(dir / "empty", "");
  EXPECT_EQ(readRegularFile(dir / "empty"), "");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_directory(dir / "folder");

  // A file that must be refused, with the size limit for the call, the expected error number and a
  // part of the message. The number is 0 where the refusal is the function's own decision and not
  // a failed system call; "hello", five bytes against a limit of 4, is such a case.
  struct Case {
    fs::path file;
    std::uintmax_t limit;
    int errorNumber;
    const char* says;
  };
  const Case cases[] = {
      {dir / "fifo", UINTMAX_MAX, 0, "not a regular file"},  // would block forever if opened plainly
      {"/dev/zero", UINTMAX_MAX, 0, "not a regular file"},   // would never end
      {dir / "folder", UINTMAX_MAX, 0, "is a folder"},
      {dir / "missing", UINTMAX_MAX, ENOENT, "No such file"},
      {dir / "data.txt", 4, 0, "too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    try {
      readRegularFile(c.file, c.limit);
      ADD_FAILURE() << "read";
    } catch (const FileReadError& e) {
      EXPECT_EQ(e.errorNumber(), c.errorNumber);
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
      // The message must name the file as well as the reason.
      EXPECT_NE(std::string(e.what()).find(c.file.string()), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace qv
