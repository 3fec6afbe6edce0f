// What tells that a file was changed on disk since the program read or wrote it: which file it is
// (device and file number), its size and the time of its last change, to the nanosecond. A
// program that saves through a new file and a rename (as this one does) gives the name a new file
// number; one that writes in place changes the time. A link is followed to its file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace qv {

struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t fileNumber = 0;
  std::int64_t size = 0;
  std::int64_t changedSeconds = 0;
  std::int64_t changedNanoseconds = 0;

  // The stamp of the file as it is now; nothing when there is no file under the name.
  static std::optional<FileStamp> of(const std::filesystem::path& file);
  bool operator==(const FileStamp&) const = default;
};

}  // namespace qv
