#include "pdf/encode/LzwEncoder.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

constexpr int kSlots = 5021;  // prime; at most 76% full at the widest level
constexpr std::int64_t kClear = 256;
constexpr std::int64_t kEndOfData = 257;

struct Slot {
  std::int64_t codePlusOne = 0;  // 0: empty
  std::int64_t prefix = 0;
  std::int64_t byte = 0;
};

// Writes through a raw pointer into room the caller sized for the worst case.
class CodePacker {
 public:
  explicit CodePacker(std::uint8_t* out) : out_(out) {}
  std::size_t size() const { return at_; }
  void put(std::int64_t code, int width) {
    pending_ = (pending_ << width) | static_cast<std::uint64_t>(code);
    count_ += width;
    while (count_ >= 8) {
      count_ -= 8;
      out_[at_++] = static_cast<std::uint8_t>((pending_ >> count_) & 255);
    }
  }
  // The last byte is completed with zero bits.
  void finish() {
    if (count_ > 0) out_[at_++] = static_cast<std::uint8_t>((pending_ << (8 - count_)) & 255);
    count_ = 0;
  }

 private:
  std::uint8_t* out_;
  std::size_t at_ = 0;
  std::uint64_t pending_ = 0;
  int count_ = 0;
};

}  // namespace

void zzToLZW(std::vector<std::uint8_t>& data, std::int64_t& lastIndex, std::int64_t level) {
  if (lastIndex < -1 || lastIndex >= static_cast<std::int64_t>(data.size())) {
    throw std::out_of_range("stream end beyond its data");
  }
  level = std::clamp<std::int64_t>(level, 0, 3);
  const std::int64_t limit = (std::int64_t{1} << (9 + level)) - 1;
  const std::int64_t multiplier = std::int64_t{1} << (level + 1);

  // At most 12 bits per input byte, plus a Clear code whenever the table fills, and the first
  // Clear and end codes.
  std::vector<std::uint8_t> out(static_cast<std::size_t>((lastIndex + 1) * 3 / 2 + (lastIndex + 1) / 200 + 16));
  CodePacker packer(out.data());
  const std::uint8_t* const in = data.data();
  Slot* slots = nullptr;
  if (lastIndex < 0) {
    // Nothing to encode still makes a valid stream: an empty table and its end.
    packer.put(kClear, 9);
    packer.put(kEndOfData, 9);
    packer.finish();
  } else {
    std::vector<Slot> table(kSlots);
    slots = table.data();
    std::int64_t c = limit;
    int width = 9;
    std::int64_t prefix = in[0];
    for (std::int64_t i = 0; i <= lastIndex; ++i) {
      if (c == limit) {
        c = 257;
        for (int k = 0; k < kSlots; ++k) slots[k] = Slot{};
        packer.put(kClear, width);
        width = 9;
      }
      bool found = false;
      std::int64_t h = 0;
      std::int64_t k = 0;
      if (i < lastIndex) {
        k = in[i + 1];
        h = (k * multiplier) ^ prefix;
        const std::int64_t step = h == 0 ? 1 : kSlots - h;
        for (;;) {
          const Slot& s = slots[h];
          if (s.codePlusOne == 0) break;
          if (s.prefix == prefix && s.byte == k) {
            found = true;
            break;
          }
          h -= step;
          if (h < 0) h += kSlots;
        }
      }
      if (i < lastIndex && found) {
        prefix = slots[h].codePlusOne - 1;
      } else {
        ++c;
        if (i < lastIndex) slots[h] = Slot{c + 1, prefix, k};
        packer.put(prefix, width);
        if (c == 511) width = 10;
        else if (c == 1023) width = 11;
        else if (c == 2047) width = 12;
        prefix = k;
      }
      if (i + 1 > lastIndex) packer.put(kEndOfData, width);
    }
    packer.finish();
  }
  out.resize(packer.size());
  lastIndex = static_cast<std::int64_t>(out.size()) - 1;
  data = std::move(out);
}
