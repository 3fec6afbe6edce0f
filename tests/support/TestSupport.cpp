/*
 * Gives tests scratch folders, whole-file access, shell commands and guards that take away write
 * or read access for a while. The guards work in the constructor, then try the forbidden access
 * themselves and keep the outcome for effective(), so a file system that ignores the change is
 * noticed. Their destructors undo the change, which has to happen before an enclosing TempDir is
 * removed. Both guards ask runningAsRoot() whether permission bits alone are enough.
 */
#include "support/TestSupport.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

namespace qv::test {

TempDir::TempDir() {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = base / ("qvtest-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    // create_directory returns false when the name already exists, so a folder left by another run
    // is never adopted; the loop draws a new number instead.
    if (std::filesystem::create_directory(candidate)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // The iterator enters a folder only when it is incremented, so opening up the entry here lets
    // the next step descend into it.
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  }
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream ss;
  // For an empty file this insertion sets failbit on ss, but str() still returns an empty string.
  ss << in.rdbuf();
  return ss.str();
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + file.string());
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

CommandResult runCommand(const std::string& commandLine) {
  CommandResult result;
  // The redirection binds to the last command of the line, so in a list such as "a; b" only b's
  // error output is captured.
  std::string full = commandLine + " 2>&1";
  FILE* pipe = ::popen(full.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buf{};
  std::size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) result.output.append(buf.data(), n);
  // The output has been read to its end by now; pclose then waits for the shell and yields its
  // status. A shell ended by a signal reports -1, the same as a pipe that could not be opened.
  int status = ::pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string shellQuote(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    // A single-quoted string cannot contain a single quote, so the quoting is closed, an escaped
    // quote added and the quoting reopened: it's becomes 'it'\''s'.
    if (c == '\'') out += "'\\''";
    else out += c;
  }
  return out + "'";
}

bool toolAvailable(const std::string& program) {
  return runCommand("command -v " + shellQuote(program) + " >/dev/null").exitCode == 0;
}

ReadOnlyGuard::ReadOnlyGuard(std::filesystem::path target) : target_(std::move(target)) {
  std::error_code ec;
  namespace fs = std::filesystem;
  fs::permissions(target_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove, ec);
  // Remembered only if chattr succeeded, so the destructor clears the attribute only where this
  // object set it.
  if (runningAsRoot()) immutable_ = runCommand("chattr +i " + shellQuote(target_.string())).exitCode == 0;
  // Probe: can something still be written there?
  fs::path probe = fs::is_directory(target_) ? target_ / ".qv-probe" : target_;
  if (fs::is_directory(target_)) {
    FILE* f = std::fopen(probe.c_str(), "wb");
    effective_ = f == nullptr;
    if (f) {
      std::fclose(f);
      fs::remove(probe, ec);
    }
  } else {
    // Append mode tests for write access without truncating the file's content.
    FILE* f = std::fopen(probe.c_str(), "ab");
    effective_ = f == nullptr;
    if (f) std::fclose(f);
  }
}

ReadOnlyGuard::~ReadOnlyGuard() {
  // The immutable attribute must go first, because the kernel refuses permission changes on an
  // immutable file.
  if (immutable_) runCommand("chattr -i " + shellQuote(target_.string()));
  std::error_code ec;
  std::filesystem::permissions(target_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add, ec);
}

namespace {

// The calling thread's capabilities, read or set as a whole.
bool capabilities(__user_cap_data_struct (&data)[2], bool set) {
  // Version 3 splits the capability sets over two 32-bit words, hence the array of two; pid 0
  // means the calling thread.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return ::syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

}  // namespace

UnreadableGuard::UnreadableGuard(std::filesystem::path target) : target_(std::move(target)) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The old permissions must be read before the next line clears them, as the destructor puts them
  // back.
  perms_ = fs::status(target_, ec).permissions();
  fs::permissions(target_, fs::perms::none, ec);
  if (runningAsRoot()) {
    __user_cap_data_struct data[2]{};
    if (capabilities(data, false)) {
      // Only the effective set shrinks. The permitted set keeps both bits, which is what allows
      // the destructor to raise them again. Capabilities belong to a thread, so the object must be
      // destroyed on the thread that created it.
      data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
      powersSetAside_ = capabilities(data, true);
    }
  }
  FILE* f = std::fopen(target_.c_str(), "rb");
  effective_ = f == nullptr;
  if (f) std::fclose(f);
}

UnreadableGuard::~UnreadableGuard() {
  if (powersSetAside_) {
    __user_cap_data_struct data[2]{};
    if (capabilities(data, false)) {
      data[0].effective |= (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
      capabilities(data, true);
    }
  }
  std::error_code ec;
  std::filesystem::permissions(target_, perms_, ec);
}

bool runningAsRoot() { return ::geteuid() == 0; }

std::filesystem::path fixturesDir() { return QV_FIXTURES_DIR; }

}  // namespace qv::test
