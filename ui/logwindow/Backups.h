// Dated backup copies of project files: one folder per document inside the backups folder, named
// with the document's file name; each backup a whole project file named with the document's
// name, the date and the time. Nothing here needs a window.
#pragma once

#include <ctime>
#include <filesystem>
#include <future>
#include <string>

namespace qv::backups {

// How many items a document folder may hold before a backup makes room.
inline constexpr int kKeep = 5;

// The document's name less a final ".qv4" (any letter case); other extensions stay.
std::string baseName(const std::string& displayName);
// "<base>.YYYY-MM-DD.HHMMSS.qv4".
std::string fileName(const std::string& displayName, const std::tm& time);
// The backup file for a time in the document's folder, which is created when missing (the file
// is not). Throws std::filesystem::filesystem_error when the folder cannot be created.
std::filesystem::path backupItem(const std::filesystem::path& backupsFolder, const std::filesystem::path& document,
                                 const std::tm& time);
// Removes the oldest files of a document folder while it holds kKeep or more items. Stops when
// a file cannot be removed or the folder holds no file at all.
void removeOldest(const std::filesystem::path& documentFolder);
// Copies the document's present content to the backup file, replacing one of the same name
// through a working file. Throws std::runtime_error with the reason when it cannot (a
// qv::FileReadError when the document cannot be read).
void copyIn(const std::filesystem::path& document, const std::filesystem::path& backup);

// copyIn with the writing done beside other work. The document is read whole at once, so the
// copy holds the file as it is now whatever becomes of it afterwards (a conversion renames it, a
// repair replaces it); the bytes are then written, synced and renamed onto the backup's name on a
// thread of their own, the disk's wait overlapping the caller's. Until then the backup's name is
// untouched: it never holds part of a copy. finish() waits for the copy to be complete under its
// name and throws std::runtime_error with the reason when it could not be written; the
// destructor waits as well. The constructor throws qv::FileReadError (a std::runtime_error) when
// the document cannot be read.
class CopyInBackground {
 public:
  CopyInBackground(const std::filesystem::path& document, const std::filesystem::path& backup);
  ~CopyInBackground();
  CopyInBackground(const CopyInBackground&) = delete;
  CopyInBackground& operator=(const CopyInBackground&) = delete;

  void finish();

 private:
  std::future<void> written_;
};

}  // namespace qv::backups

namespace qv {

// The repair of a data file that does not parse: the file's content with every vertical tab
// (byte 11) made a blank and nothing else changed, for the caller to write back. Content that
// still does not parse is refused with XmlReadError; throws FileReadError too. The file is not
// touched here.
std::string repairedVerticalTabs(const std::filesystem::path& file);
// The same on bytes.
std::string withoutVerticalTabs(std::string bytes);
// Whether the file holds a vertical tab; false when it cannot be read (its reader says why).
bool holdsVerticalTabs(const std::filesystem::path& file);

}  // namespace qv
