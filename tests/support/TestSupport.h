// Small helpers shared by the tests: a temporary folder per test, whole-file reading and
// writing, and running the independent tools (qpdf, poppler, python) that judge our output.
#pragma once

#include <filesystem>
#include <string>

namespace qv::test {

// A fresh folder under the system's temporary folder, removed (with write bits restored) when
// the object goes away.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& bytes);

struct CommandResult {
  int exitCode = -1;
  std::string output;  // standard output and standard error together
};
// Runs a shell command line; the caller quotes arguments with shellQuote.
CommandResult runCommand(const std::string& commandLine);
std::string shellQuote(const std::string& text);
bool toolAvailable(const std::string& program);

// Makes a folder or file read-only for the duration of the object, also for root (CI runs as
// root, which ignores permission bits, so the immutable attribute is used there). effective()
// tells whether writing into it really fails now; a test skips when it does not.
class ReadOnlyGuard {
 public:
  explicit ReadOnlyGuard(std::filesystem::path target);
  ~ReadOnlyGuard();
  ReadOnlyGuard(const ReadOnlyGuard&) = delete;
  ReadOnlyGuard& operator=(const ReadOnlyGuard&) = delete;
  bool effective() const { return effective_; }

 private:
  std::filesystem::path target_;
  bool immutable_ = false;
  bool effective_ = false;
};

// Makes a file unreadable for the duration of the object, also for root: its permission bits are
// cleared, and root sets aside the power to read past them (for the calling thread and the
// threads it starts meanwhile). effective() tells whether reading it really fails now; a test
// skips when it does not.
class UnreadableGuard {
 public:
  explicit UnreadableGuard(std::filesystem::path target);
  ~UnreadableGuard();
  UnreadableGuard(const UnreadableGuard&) = delete;
  UnreadableGuard& operator=(const UnreadableGuard&) = delete;
  bool effective() const { return effective_; }

 private:
  std::filesystem::path target_;
  std::filesystem::perms perms_{};
  bool powersSetAside_ = false;
  bool effective_ = false;
};

// True when running as root, which ignores permission bits (read-only tests then skip).
bool runningAsRoot();

std::filesystem::path fixturesDir();

}  // namespace qv::test
