// Bounded reading of the fixed-layout fields of a picture file held in memory. Every read
// outside the bytes yields 0 and is remembered, so a reader can go on to its next decision
// and find out afterwards whether the file was long enough.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace qv {

class ByteView {
 public:
  explicit ByteView(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t size() const { return bytes_.size(); }
  std::span<const std::uint8_t> bytes() const { return bytes_; }
  bool has(std::uint64_t offset, std::uint64_t count) const {
    return offset <= bytes_.size() && count <= bytes_.size() - offset;
  }
  // True once any read fell outside the bytes.
  bool overran() const { return overran_; }

  std::uint8_t u8(std::uint64_t offset) const {
    if (!has(offset, 1)) {
      overran_ = true;
      return 0;
    }
    return bytes_[offset];
  }
  std::uint16_t le16(std::uint64_t offset) const {
    return static_cast<std::uint16_t>(u8(offset) | (u8(offset + 1) << 8));
  }
  std::uint32_t le32(std::uint64_t offset) const {
    return static_cast<std::uint32_t>(le16(offset)) | (static_cast<std::uint32_t>(le16(offset + 2)) << 16);
  }
  std::uint16_t be16(std::uint64_t offset) const {
    return static_cast<std::uint16_t>((u8(offset) << 8) | u8(offset + 1));
  }

 private:
  std::span<const std::uint8_t> bytes_;
  mutable bool overran_ = false;
};

}  // namespace qv
