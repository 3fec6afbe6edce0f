#include "base/SafeFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <system_error>
#include <vector>

#include "base/AppState.h"

namespace qv {
namespace {

[[noreturn]] void throwSystem(int error, const std::string& what) {
  throw std::system_error(error, std::generic_category(), what);
}

std::string randomLetters(std::size_t count) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937_64 random = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), static_cast<unsigned>(::getpid())};
    return std::mt19937_64(seed);
  }();
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string out;
  for (std::size_t i = 0; i < count; ++i) out += kLetters[pick(random)];
  return out;
}

constexpr std::size_t kRandomLength = 6;

// The mode a new file gets from the process's file-creation mask. The mask is read from the
// kernel's status file, since asking umask() for it changes it for a moment under other threads.
mode_t defaultFileMode() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) == 0) {
      mode_t mask = static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
      return 0666 & ~mask;
    }
  }
  return 0644;
}

// The file a chain of symbolic links ends at; the path itself when it is no link. A chain that
// loops or runs too long gives the last name reached, and writing there then fails with a reason.
std::filesystem::path followLinks(const std::filesystem::path& file) {
  std::filesystem::path current = file;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, ec))) break;
    std::filesystem::path next = std::filesystem::read_symlink(current, ec);
    if (ec) break;
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  return current;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
  return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

}  // namespace

int createNewFile(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  // The creation mask may have taken rights away; the owner needs to read and write it.
  if (fd >= 0) ::fchmod(fd, 0600);
  return fd;
}

NewFile createUniqueFile(const std::filesystem::path& folder, std::string_view prefix, std::string_view suffix) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path file = folder / (std::string(prefix) + randomLetters(kRandomLength) + std::string(suffix));
    int fd = createNewFile(file);
    if (fd >= 0) return {file, fd};
    if (errno != EEXIST) throwSystem(errno, "cannot create a file in \"" + folder.string() + "\"");
  }
  throwSystem(EEXIST, "cannot create a file in \"" + folder.string() + "\"");
}

void copyToNewFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (in < 0) throwSystem(errno, "reading \"" + from.string() + "\"");
  struct stat st {};
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    int error = S_ISREG(st.st_mode) ? errno : EINVAL;
    ::close(in);
    throwSystem(error, "reading \"" + from.string() + "\"");
  }
  int out = createNewFile(to);
  if (out < 0) {
    int error = errno;
    ::close(in);
    throwSystem(error, "creating \"" + to.string() + "\"");
  }
  int error = 0;
  std::string buffer(1 << 20, '\0');
  for (;;) {
    ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      break;
    }
    if (n == 0) break;
    for (ssize_t done = 0; done < n && error == 0;) {
      ssize_t w = ::write(out, buffer.data() + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) error = w < 0 ? errno : EIO;
      else done += w;
    }
    if (error != 0) break;
  }
  if (error == 0 && ::fchmod(out, st.st_mode & 07777) != 0) error = errno;
  if (error == 0 && ::fsync(out) != 0) error = errno;
  if (::close(out) != 0 && error == 0) error = errno;
  ::close(in);
  if (error != 0) {
    // The copy is ours (it was created new): a partial one never stays behind.
    ::unlink(to.c_str());
    throwSystem(error, "copying \"" + from.string() + "\" to \"" + to.string() + "\"");
  }
}

bool ensurePrivateFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!folder.parent_path().empty()) std::filesystem::create_directories(folder.parent_path(), ec);
  if (::mkdir(folder.c_str(), 0700) == 0) ::chmod(folder.c_str(), 0700);
  else if (errno != EEXIST) return false;
  // lstat: a link planted under the name is refused, not followed.
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

namespace {

// Deletes item and, for a real folder, whatever in it can be deleted; true when item is gone.
bool removeWhatCan(const std::filesystem::path& item) {
  struct stat st {};
  if (::lstat(item.c_str(), &st) != 0) return errno == ENOENT;
  if (S_ISDIR(st.st_mode)) {
    // Without the write right on a folder nothing in it can be deleted; it is ours to open up.
    if ((st.st_mode & S_IRWXU) != S_IRWXU) ::chmod(item.c_str(), (st.st_mode & 07777) | S_IRWXU);
    std::vector<std::filesystem::path> entries;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(item, ec), end; !ec && it != end; it.increment(ec))
      entries.push_back(it->path());
    bool empty = !ec;
    for (const std::filesystem::path& entry : entries) empty = removeWhatCan(entry) && empty;
    if (!empty) return false;
    return ::rmdir(item.c_str()) == 0 || errno == ENOENT;
  }
  return ::unlink(item.c_str()) == 0 || errno == ENOENT;
}

}  // namespace

bool removePrivateFolder(const std::filesystem::path& folder) {
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0) return errno == ENOENT;
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) return false;
  return removeWhatCan(folder);
}

int renameToNewName(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system that cannot rename without replacing: a second name, then the first one goes.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  if (::unlink(from.c_str()) != 0) {
    const int error = errno;
    ::unlink(to.c_str());
    return error;
  }
  return 0;
}

std::filesystem::path newTemporaryFile(std::string_view prefix, std::string_view suffix) {
  NewFile file = createUniqueFile(temporaryFolder(), prefix, suffix);
  ::close(file.fd);
  return file.path;
}

int syncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int result = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  // Some file systems cannot sync a folder; the rename is then as safe as they make it.
  return result == EINVAL ? 0 : result;
}

std::string systemReason(int errorNumber) { return std::generic_category().message(errorNumber); }

// ---- ReplacingFile ----

std::string ReplacingFile::workingPrefix(const std::filesystem::path& target) {
  // The target's name, hashed, ties working files to their target in a name that stays short
  // however long the target's is.
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : target.filename().string()) hash = (hash ^ c) * 16777619u;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = ".qv-";
  for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(hash >> shift) & 0xF];
  return out + "-";
}

ReplacingFile::ReplacingFile(const std::filesystem::path& target) : target_(followLinks(target)) {
  const std::filesystem::path folder = folderOf(target_);
  const std::string prefix = workingPrefix(target_);
  for (int attempt = 0; attempt < 10; ++attempt) {
    NewFile file = createUniqueFile(folder, prefix, "");
    // The lock marks the working file as in use: a later save of the same target removes only
    // working files nobody holds, which are what a killed save leaves. The lock is released
    // with the descriptor, also when the process dies.
    ::flock(file.fd, LOCK_EX);
    struct stat st {};
    if (::fstat(file.fd, &st) == 0 && st.st_nlink > 0) {
      fd_ = file.fd;
      working_ = file.path;
      return;
    }
    // Another save took it for stale between its creation and the lock: make another.
    ::close(file.fd);
  }
  throwSystem(EAGAIN, "cannot create a working file in \"" + folder.string() + "\"");
}

ReplacingFile::~ReplacingFile() { abandon(); }

void ReplacingFile::writeOut(const char* data, std::size_t size) {
  if (fd_ < 0) throwSystem(EBADF, "the file is closed");
  const std::int64_t start = position_;
  while (size > 0) {
    ssize_t n = ::pwrite(fd_, data, size, static_cast<off_t>(position_));
    if (n < 0) {
      if (errno == EINTR) continue;
      throwSystem(errno, "writing \"" + working_.string() + "\"");
    }
    if (n == 0) throwSystem(EIO, "writing \"" + working_.string() + "\"");
    data += n;
    size -= static_cast<std::size_t>(n);
    position_ += n;
  }
  end_ = std::max(end_, position_);
  // Starts writing what is there so far to the disk while the rest is produced, so the sync at
  // the end has less to wait for. Only a hint: the fsync still says whether it worked.
  if (start == synced_ && position_ > synced_) {
    ::sync_file_range(fd_, static_cast<off_t>(synced_), static_cast<off_t>(position_ - synced_), SYNC_FILE_RANGE_WRITE);
    synced_ = position_;
  }
}

void ReplacingFile::write(const char* data, std::size_t size) {
  static constexpr std::size_t kBufferSize = 1 << 20;
  // A block this large (a fence sheet's content) goes out from where it stands, not copied into
  // the buffer first: that would fault in as much of the buffer again.
  static constexpr std::size_t kWrittenAtOnce = 1 << 16;
  if (size >= kWrittenAtOnce || buffer_.size() + size > kBufferSize) flush();
  if (size >= kWrittenAtOnce) {
    writeOut(data, size);
  } else {
    if (buffer_.capacity() < kBufferSize) buffer_.reserve(kBufferSize);
    buffer_.append(data, size);
  }
}

void ReplacingFile::flush() {
  if (buffer_.empty()) return;
  // The buffer is given up even when writing it fails: a failed file is abandoned anyway. A
  // fresh one is taken each time on purpose: keeping this one makes glibc keep its default limit
  // for serving large blocks by mapping, and the page content buffer, given up and grown again
  // at every page, then takes fresh pages from the system for every page (about 50 page faults
  // a page, and twice the processor time, in the drawing benchmark).
  std::string pending;
  pending.swap(buffer_);
  buffer_.reserve(pending.capacity());
  writeOut(pending.data(), pending.size());
}

void ReplacingFile::seekp(std::int64_t position) {
  flush();
  position_ = position;
}

void ReplacingFile::commit() {
  if (fd_ < 0) throwSystem(EBADF, "the file is closed");
  try {
    flush();
    if (::fsync(fd_) != 0) throwSystem(errno, "syncing \"" + working_.string() + "\"");
    // The replaced file's rights go to the new one (a private report stays private); a new file
    // gets the usual ones.
    struct stat st {};
    mode_t mode = ::stat(target_.c_str(), &st) == 0 ? (st.st_mode & 07777) : defaultFileMode();
    if (::fchmod(fd_, mode) != 0) throwSystem(errno, "setting the rights of \"" + working_.string() + "\"");
    // Renamed while still locked, so no other save takes the finished file for a stale one.
    if (::rename(working_.c_str(), target_.c_str()) != 0) throwSystem(errno, "renaming onto \"" + target_.string() + "\"");
  } catch (...) {
    abandon();
    throw;
  }
  ::close(fd_);
  fd_ = -1;
  working_.clear();
  syncFolder(folderOf(target_));
  removeStaleWorkingFiles();
}

void ReplacingFile::abandon() noexcept {
  if (fd_ < 0) return;
  ::unlink(working_.c_str());
  ::close(fd_);
  fd_ = -1;
  working_.clear();
  buffer_.clear();
}

void ReplacingFile::removeStaleWorkingFiles() const {
  const std::filesystem::path folder = folderOf(target_);
  const std::string prefix = workingPrefix(target_);
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() != prefix.size() + kRandomLength || name.compare(0, prefix.size(), prefix) != 0) continue;
    int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {}, byName {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(it->path().c_str(), &byName) == 0 &&
        byName.st_ino == st.st_ino && byName.st_dev == st.st_dev) {
      ::unlink(it->path().c_str());
    }
    ::close(fd);
  }
}

// ---- reading ----

std::size_t readRegularFileInto(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                const std::function<char*(std::size_t)>& allocate) {
  const std::string quoted = "\"" + file.string() + "\"";
  // Not blocking on open: a FIFO would otherwise wait for a writer that never comes.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    int error = errno;
    throw FileReadError("The file " + quoted + " cannot be opened: " + systemReason(error) + ".", error);
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    int error = errno;
    throw FileReadError("The file " + quoted + " cannot be read: " + systemReason(error) + ".", error);
  }
  if (S_ISDIR(st.st_mode)) throw FileReadError(quoted + " is a folder, not a file.", 0);
  if (!S_ISREG(st.st_mode))
    throw FileReadError(quoted + " is not a regular file (it may be a pipe or a device), so it cannot be read.", 0);
  const std::uintmax_t size = static_cast<std::uintmax_t>(st.st_size);
  if (size > maxBytes || size > SIZE_MAX / 2)
    throw FileReadError("The file " + quoted + " is too large to be read (" + std::to_string(size) + " bytes).", 0);

  // The size the file had when it was opened is what is read: a file that grows meanwhile is read
  // as it was, one that shrinks as far as it goes.
  char* into = allocate(static_cast<std::size_t>(size));
  std::size_t have = 0;
  while (have < size) {
    ssize_t n = ::read(fd, into + have, static_cast<std::size_t>(size) - have);
    if (n < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      throw FileReadError("The file " + quoted + " cannot be read: " + systemReason(error) + ".", error);
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  return have;
}

std::string readRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  std::string bytes;
  std::size_t n = readRegularFileInto(file, maxBytes, [&](std::size_t size) {
    bytes.resize(size);
    return bytes.data();
  });
  bytes.resize(n);
  return bytes;
}

}  // namespace qv
