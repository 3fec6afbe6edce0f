/*
 * Fills the stamp from a single stat call, so its fields all describe the same file.
 */
#include "base/FileStamp.h"

#include <sys/stat.h>

namespace qv {

std::optional<FileStamp> FileStamp::of(const std::filesystem::path& file) {
  struct stat st {};
  // Any failure gives nothing, a folder that may not be searched as much as a missing name.
  if (::stat(file.c_str(), &st) != 0) return std::nullopt;
  FileStamp stamp;
  stamp.device = static_cast<std::uint64_t>(st.st_dev);
  stamp.fileNumber = static_cast<std::uint64_t>(st.st_ino);
  stamp.size = static_cast<std::int64_t>(st.st_size);
  stamp.changedSeconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
  stamp.changedNanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
  return stamp;
}

}  // namespace qv
