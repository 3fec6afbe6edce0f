// How the writer creates its output file: a working file of its own, created exclusively, never
// through a link someone planted, renamed onto the name only when the document is whole.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/AppState.h"
#include "base/SafeFiles.h"
#include "pdf/veDAD.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using qv::test::TempDir;

class Writer : public veDAD {
 public:
  using veDAD::mvarFileBinaryStream;
};

mode_t modeOf(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void drawPages(veDAD& w, int pages) {
  for (int p = 0; p < pages; ++p) {
    w.BeginPage(0);
    for (int i = 0; i < 200; ++i) w.DrawLine(1, 1 + i * 0.01f, 7, 2 + i * 0.02f, 0);
    w.DrawText(1, 1, "Page " + std::to_string(p + 1), 0);
  }
}

void expectGoodPdf(const fs::path& pdf) {
  for (const std::string& p : qv::test::checkPdfStructure(qv::test::readFile(pdf))) ADD_FAILURE() << p;
  if (!qv::test::pdfToolsAvailable()) return;
  const auto check = qv::test::qpdfCheck(pdf);
  EXPECT_TRUE(check.ok) << check.output;
}

// Links planted under the names a writer might use are never followed: the file they point at
// (here a root-only file) stays as it was, and the document lands at its own name.
TEST(veDADOutputFile, PlantedLinksAreNeverFollowed) {
  TempDir dir;
  const fs::path victim = dir / "root-only";
  qv::test::writeFile(victim, "secret");
  ::chmod(victim.c_str(), 0600);
  const fs::path pdf = dir / "report.pdf";
  fs::create_symlink(victim, dir / ".report.pdf.partial");
  for (int i = 0; i < 20; ++i)
    fs::create_symlink(victim, dir / (qv::ReplacingFile::workingPrefix(pdf) + "planted" + std::to_string(i)));

  Writer w;
  w.BeginDoc(pdf.string());
  struct stat st {};
  ASSERT_EQ(::lstat(w.mvarFileBinaryStream->workingFile().c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 07777, 0600u);  // nobody else reads an unfinished document
  drawPages(w, 2);
  w.EndDoc();
  EXPECT_EQ(qv::test::readFile(victim), "secret");
  EXPECT_EQ(modeOf(victim), 0600u);
  expectGoodPdf(pdf);
}

// A document without a name goes to a name made in the private temporary folder at once, so
// another user can neither foresee it nor plant anything there.
TEST(veDADOutputFile, AMadeUpNameIsCreatedInThePrivateTemporaryFolder) {
  TempDir dir;
  const fs::path saved = qv::appState().fTemporaryFolder;
  qv::appState().fTemporaryFolder = dir / "quorvix_temp";
  Writer w;
  w.BeginDoc("");
  const fs::path made = w.GetFileNameAsFolderItem();
  EXPECT_EQ(made.parent_path(), dir / "quorvix_temp");
  EXPECT_EQ(modeOf(dir / "quorvix_temp"), 0700u);
  EXPECT_TRUE(fs::exists(made));  // taken at once, before the document ends
  Writer second;
  second.BeginDoc("");
  EXPECT_NE(second.GetFileNameAsFolderItem(), made);
  drawPages(w, 1);
  w.EndDoc();
  second.EndDoc();
  expectGoodPdf(made);
  qv::appState().fTemporaryFolder = saved;
}

TEST(veDADOutputFile, AReplacedFileKeepsItsMode) {
  TempDir dir;
  ::umask(022);
  const fs::path report = dir / "private.pdf";
  qv::test::writeFile(report, "old");
  ::chmod(report.c_str(), 0600);
  Writer w;
  w.BeginDoc(report.string());
  drawPages(w, 1);
  w.EndDoc();
  EXPECT_EQ(modeOf(report), 0600u);
  expectGoodPdf(report);

  w.BeginDoc((dir / "new.pdf").string());
  w.EndDoc();
  EXPECT_EQ(modeOf(dir / "new.pdf"), 0644u);
}

// With a file size limit writing fails as on a full disk: the caller hears why, the error record
// carries the system's number, the file at the name is untouched and no working file stays.
TEST(veDADOutputFile, AWriteFailureSaysWhyAndLeavesTheOldFile) {
  TempDir dir;
  const fs::path pdf = dir / "report.pdf";
  qv::test::writeFile(pdf, "the old file");
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto savedHandler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 64 * 1024;
  Writer w;
  std::string message;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  try {
    w.BeginDoc(pdf.string());
    drawPages(w, 40);
    w.EndDoc();
  } catch (const std::runtime_error& e) {
    message = e.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, savedHandler);
  EXPECT_NE(message.find(qv::systemReason(EFBIG)), std::string::npos) << message;
  EXPECT_NE(message.find(pdf.string()), std::string::npos) << message;
  EXPECT_EQ(message.rfind("Writing the PDF file ", 0), 0u) << "a message the user reads: " << message;
  EXPECT_EQ(w.ErrNumber(), EFBIG);
  EXPECT_NE(w.ErrSource(), "");
  EXPECT_EQ(qv::test::readFile(pdf), "the old file");
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"report.pdf"});

  // The next document starts clean and is written.
  w.BeginDoc(pdf.string());
  EXPECT_EQ(w.ErrNumber(), 0);
  EXPECT_EQ(w.ErrSource(), "");
  drawPages(w, 1);
  w.EndDoc();
  expectGoodPdf(pdf);
}

// Two documents written to one name at the same time each have a working file of their own: both
// finish, and the name holds one of them whole.
TEST(veDADOutputFile, TwoDocumentsToOneNameAtOnceBothFinishWhole) {
  TempDir dir;
  const fs::path pdf = dir / "same.pdf";
  Writer a, b;
  a.BeginDoc(pdf.string());
  b.BeginDoc(pdf.string());
  for (int p = 0; p < 30; ++p) {
    drawPages(a, 1);
    drawPages(b, 2);
  }
  a.EndDoc();
  expectGoodPdf(pdf);
  b.EndDoc();
  expectGoodPdf(pdf);
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"same.pdf"});
}

// The same, in two processes started together.
TEST(veDADOutputFile, TwoProcessesExportingToOneNameLeaveAGoodFile) {
  TempDir dir;
  const fs::path pdf = dir / "same.pdf";
  std::vector<pid_t> children;
  for (int child = 0; child < 2; ++child) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int status = 0;
      try {
        veDAD w;
        w.BeginDoc(pdf.string());
        drawPages(w, 60);
        w.EndDoc();
      } catch (...) {
        status = 1;
      }
      ::_exit(status);
    }
    children.push_back(pid);
  }
  int finished = 0;
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 0) ++finished;
  }
  EXPECT_GE(finished, 1);
  expectGoodPdf(pdf);
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"same.pdf"});
}

}  // namespace
