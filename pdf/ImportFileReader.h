// Buffered read-only access to a PDF file being imported. The readers jump from object to
// object by offset, so the file is read in blocks that are kept for a while: neighbouring
// objects, and an object read again, cost no further read of the file.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace qv {

class ImportFileReader {
 public:
  // Opens the file; throws std::runtime_error with a sentence for the user when it cannot.
  explicit ImportFileReader(const std::filesystem::path& path);

  std::int64_t size() const { return size_; }
  // The byte at a 0-based offset, or -1 outside the file.
  int byteAt(std::int64_t offset);
  // Up to count bytes from offset: fewer at the end of the file, none outside it.
  std::string read(std::int64_t offset, std::int64_t count);
  // How many times the file itself has been read.
  std::int64_t fileReads() const { return fileReads_; }

 private:
  static constexpr std::int64_t kBlockSize = 64 * 1024;
  struct Block {
    std::int64_t index = -1;
    std::string bytes;
    std::uint64_t lastUse = 0;
  };
  const Block& block(std::int64_t index);
  void readAt(std::int64_t offset, char* to, std::int64_t count);

  std::filesystem::path path_;
  std::ifstream in_;
  std::int64_t size_ = 0;
  std::array<Block, 16> cache_{};
  const Block* last_ = nullptr;
  std::uint64_t clock_ = 0;
  std::int64_t fileReads_ = 0;
};

}  // namespace qv
