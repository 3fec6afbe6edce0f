/*
 * Names, writes and thins out dated copies of project files, and blanks vertical tabs in files
 * that fail to parse. The copying functions do not thin the folder, so removeOldest is a separate
 * call for the caller.
 */
#include "ui/logwindow/Backups.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "base/SafeFiles.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "model/XmlFile.h"

namespace fs = std::filesystem;

namespace qv::backups {

std::string baseName(const std::string& displayName) {
  const std::string ext = ".qv4";
  // The length test comes first because a shorter name would make the subtraction wrap and substr
  // throw. "Plan.QV4" gives "Plan".
  if (displayName.size() >= ext.size() &&
      qv::toLowerCase(displayName.substr(displayName.size() - ext.size())) == ext)
    return displayName.substr(0, displayName.size() - ext.size());
  return displayName;
}

std::string fileName(const std::string& displayName, const std::tm& t) {
  char stamp[32];
  // std::tm counts years from 1900 and months from 0, so 126 and 6 print as 2026-07.
  std::snprintf(stamp, sizeof stamp, ".%04d-%02d-%02d.%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                t.tm_hour, t.tm_min, t.tm_sec);
  return baseName(displayName) + stamp + ".qv4";
}

fs::path backupItem(const fs::path& backupsFolder, const fs::path& document, const std::tm& time) {
  const std::string display = document.filename().string();
  const fs::path folder = backupsFolder / display;
  if (!fs::is_directory(folder)) fs::create_directories(folder);
  return folder / fileName(display, time);
}

namespace {

int itemCount(const fs::path& folder) {
  // Counts subfolders too; a folder that cannot be opened counts as 0.
  std::error_code ec;
  int n = 0;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) ++n;
  return n;
}

}  // namespace

void removeOldest(const fs::path& folder) {
  int n = itemCount(folder);
  // Seven items shrink to four, so the next backup makes five.
  while (n >= kKeep) {
    std::optional<fs::path> oldest;
    try {
      oldest = MiscExtends::GetOldestFile(folder);
    } catch (const fs::filesystem_error&) {
      return;
    }
    if (!oldest) return;
    std::error_code ec;
    // Windows refuses to delete a read-only file. Errors are ignored here because the recount
    // below shows whether the removal worked.
    fs::permissions(*oldest, fs::perms::owner_write, fs::perm_options::add, ec);
    fs::remove(*oldest, ec);
    const int now = itemCount(folder);
    // Without this stop, an undeletable file would keep the loop running forever.
    if (now >= n) return;
    n = now;
  }
}

void copyIn(const fs::path& document, const fs::path& backup) {
  qv::writeFileReplacing(backup, qv::readRegularFile(document));
}

CopyInBackground::CopyInBackground(const fs::path& document, const fs::path& backup) {
  // The capture reads the document on the calling thread, before the new one starts.
  written_ = std::async(std::launch::async,
                        [backup, bytes = qv::readRegularFile(document)] { qv::writeFileReplacing(backup, bytes); });
}

CopyInBackground::~CopyInBackground() {
  // wait() does not rethrow, so a failed write surfaces only through finish().
  if (written_.valid()) written_.wait();
}

void CopyInBackground::finish() {
  // get() empties the future, so a second finish() does nothing.
  if (written_.valid()) written_.get();
}

}  // namespace qv::backups

namespace qv {

std::string withoutVerticalTabs(std::string bytes) {
  std::replace(bytes.begin(), bytes.end(), '\v', ' ');
  return bytes;
}

bool holdsVerticalTabs(const fs::path& file) {
  try {
    return qv::readRegularFile(file).find('\v') != std::string::npos;
  } catch (const std::exception&) {
    return false;
  }
}

std::string repairedVerticalTabs(const fs::path& file) {
  std::string repaired = withoutVerticalTabs(qv::readRegularFile(file));
  pugi::xml_document doc;
  // Parsed only for the exception it may throw; the document is discarded.
  qv::loadXmlText(doc, repaired);
  return repaired;
}

}  // namespace qv
