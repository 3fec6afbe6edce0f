#include "pdf/ImportFileReader.h"

#include <stdexcept>
#include <system_error>

namespace qv {

ImportFileReader::ImportFileReader(const std::filesystem::path& path) : path_(path) {
  std::error_code ec;
  const auto length = std::filesystem::file_size(path, ec);
  in_.open(path, std::ios::binary);
  if (ec || !in_.is_open()) {
    throw std::runtime_error("The PDF file \"" + path.string() + "\" cannot be opened for reading.");
  }
  size_ = static_cast<std::int64_t>(length);
}

void ImportFileReader::readAt(std::int64_t offset, char* to, std::int64_t count) {
  ++fileReads_;
  in_.clear();
  in_.seekg(offset);
  in_.read(to, count);
  if (in_.gcount() != count) {
    // The length was taken when the file was opened; a file cut short meanwhile is a read error,
    // not a shorter object.
    throw std::runtime_error("Reading the PDF file \"" + path_.string() + "\" failed.");
  }
}

const ImportFileReader::Block& ImportFileReader::block(std::int64_t index) {
  ++clock_;
  Block* oldest = &cache_[0];
  for (Block& b : cache_) {
    if (b.index == index) {
      b.lastUse = clock_;
      return b;
    }
    if (b.lastUse < oldest->lastUse) oldest = &b;
  }
  const std::int64_t start = index * kBlockSize;
  const std::int64_t count = std::min(kBlockSize, size_ - start);
  oldest->index = -1;
  oldest->bytes.resize(static_cast<std::size_t>(count));
  readAt(start, oldest->bytes.data(), count);
  oldest->index = index;
  oldest->lastUse = clock_;
  return *oldest;
}

int ImportFileReader::byteAt(std::int64_t offset) {
  if (offset < 0 || offset >= size_) return -1;
  const std::int64_t index = offset / kBlockSize;
  if (last_ == nullptr || last_->index != index) last_ = &block(index);
  return static_cast<unsigned char>(last_->bytes[static_cast<std::size_t>(offset - index * kBlockSize)]);
}

std::string ImportFileReader::read(std::int64_t offset, std::int64_t count) {
  if (offset < 0 || offset >= size_ || count <= 0) return {};
  count = std::min(count, size_ - offset);
  std::string out(static_cast<std::size_t>(count), '\0');
  if (count > 4 * kBlockSize) {
    // Large stream data goes straight to the caller instead of through the cache.
    readAt(offset, out.data(), count);
    return out;
  }
  std::int64_t done = 0;
  while (done < count) {
    const std::int64_t at = offset + done;
    const std::int64_t index = at / kBlockSize;
    last_ = &block(index);
    const std::int64_t within = at - index * kBlockSize;
    const std::int64_t n = std::min(count - done, static_cast<std::int64_t>(last_->bytes.size()) - within);
    out.replace(static_cast<std::size_t>(done), static_cast<std::size_t>(n), last_->bytes, static_cast<std::size_t>(within),
                static_cast<std::size_t>(n));
    done += n;
  }
  return out;
}

}  // namespace qv
