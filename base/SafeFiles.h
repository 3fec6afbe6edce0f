// Creating and reading files so that nobody else can step in:
// - the program's private temporary folder (temporaryFolder() in AppState.h) and new files
//   created in it exclusively (newTemporaryFile);
// - files created new, never through a name or a link someone else planted (createUniqueFile,
//   createNewFile);
// - replacing a file through a working file beside it that is written, synced and renamed onto
//   the target, so the name holds the old file or the new one, never half of either
//   (ReplacingFile);
// - reading a file whole, refusing what is not a regular file (readRegularFile).
// Every failure carries the system's reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qv {

// A file created new: opened for writing with O_CREAT | O_EXCL | O_NOFOLLOW, mode 0600.
struct NewFile {
  std::filesystem::path path;
  int fd = -1;
};

// Creates a new file named prefix + six random letters and digits + suffix in folder and returns
// it open. Throws std::system_error with the system's reason when no such file can be created.
NewFile createUniqueFile(const std::filesystem::path& folder, std::string_view prefix, std::string_view suffix);

// Creates exactly this file, new (mode 0600, never through a link). Returns the open descriptor,
// or -1 with errno set; EEXIST says the name is taken.
int createNewFile(const std::filesystem::path& file);

// Copies a regular file to a new name, created exclusively (an existing name is never replaced),
// with the source's mode, synced. On failure the partial copy is removed and std::system_error
// says why; a name that is taken gives EEXIST.
void copyToNewFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes sure of the private temporary folder and creates a new, empty file in it exclusively,
// named prefix + six random letters and digits + suffix; returns its path, closed. The name is the
// caller's from then on: a writer that replaces files (ReplacingFile, the PDF writer) can write
// the finished document onto it. Throws std::runtime_error (the folder) or std::system_error.
std::filesystem::path newTemporaryFile(std::string_view prefix, std::string_view suffix);

// Makes sure that folder is a folder of this user's alone: created with mode 0700 when missing;
// when it exists, it must be a real folder (not a link) owned by this user with no rights for
// anyone else. Returns false when it exists and fails that check (or cannot be created).
bool ensurePrivateFolder(const std::filesystem::path& folder);

// Empties and removes a private folder of this user's (see ensurePrivateFolder), going on past
// what cannot be deleted: every item that can go goes, and an item that cannot stays with the
// folders that lead to it. A folder inside that is read-only is given its owner's rights back to
// be emptied. Links are removed, never followed. A folder that is not this user's private folder
// (a link planted under its name, another owner, rights for others) is left untouched. Returns
// whether the folder is gone.
bool removePrivateFolder(const std::filesystem::path& folder);

// Gives a file a new name only while that name is free: an existing file under it is never
// replaced. Returns 0, or the system's error number (EEXIST: the name is taken).
int renameToNewName(const std::filesystem::path& from, const std::filesystem::path& to);

// Flushes a folder's entries (a file renamed into it) to the disk. Returns the system's error
// number, or 0.
int syncFolder(const std::filesystem::path& folder);

// The system's text for an error number ("No space left on device").
std::string systemReason(int errorNumber);

// Writes a file through a working file of its own in the target's folder: created exclusively
// with a short name (so any target name that fits the folder can be written), mode 0600 while
// it is written, then synced, given the replaced file's mode (or the usual one for a new file),
// renamed onto the target, and the folder synced. A target that is a symbolic link has the file
// it points at replaced, and the link stays. Until commit() succeeds the target is untouched; a
// working file that is not committed is removed. Working files left by a killed process are
// removed by the next successful commit to the same target.
//
// Writing is buffered; write, seekp, flush and commit throw std::system_error with the system's
// reason (e.code().value() is the error number). The method names follow std::ostream's.
class ReplacingFile {
 public:
  explicit ReplacingFile(const std::filesystem::path& target);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // The file that commit() replaces: the target, or the file its link points at.
  const std::filesystem::path& target() const { return target_; }
  const std::filesystem::path& workingFile() const { return working_; }
  bool is_open() const { return fd_ >= 0; }

  void write(const char* data, std::size_t size);
  void put(char c) { write(&c, 1); }
  std::int64_t tellp() const { return position_ + static_cast<std::int64_t>(buffer_.size()); }
  void seekp(std::int64_t position);
  void flush();

  void commit();
  void abandon() noexcept;

  // The start of the names of this target's working files; they go on with six random letters
  // and digits. Exposed for the tests.
  static std::string workingPrefix(const std::filesystem::path& target);

 private:
  void writeOut(const char* data, std::size_t size);
  void removeStaleWorkingFiles() const;

  std::filesystem::path target_;
  std::filesystem::path working_;
  int fd_ = -1;
  std::int64_t position_ = 0;  // where the buffer's first byte goes
  std::int64_t end_ = 0;       // bytes in the file
  std::int64_t synced_ = 0;    // bytes handed to the disk early
  std::string buffer_;
};

// A file that cannot be read; errorNumber() is the system's number, or 0 for a reason of our own
// (not a regular file, too large).
class FileReadError : public std::runtime_error {
 public:
  FileReadError(const std::string& message, int errorNumber) : std::runtime_error(message), errorNumber_(errorNumber) {}
  int errorNumber() const { return errorNumber_; }

 private:
  int errorNumber_;
};

// Reads a regular file whole, in one pass. Refuses a folder, a FIFO, a device or socket (which
// could block forever or never end) and a file larger than maxBytes, before reading anything.
// The message names the file and says why.
std::string readRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes = UINTMAX_MAX);

// The same, into memory the caller provides: allocate is called once with the file's size (it may
// throw); returns how many bytes were read into it.
std::size_t readRegularFileInto(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                const std::function<char*(std::size_t)>& allocate);

}  // namespace qv
