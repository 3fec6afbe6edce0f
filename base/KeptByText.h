// A table of values found by a text, for the caches the printing keeps: a look-up reads one small
// array of hashes, and compares a key only where its hash agrees, where a general map walks a chain
// of nodes scattered over the heap. It only grows; the caller bounds it by emptying it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

template <typename Value>
class KeptByText {
 public:
  // The value kept for the key, or null.
  Value* find(std::string_view key) {
    if (used_ == 0) return nullptr;
    const std::uint64_t h = hash(key);
    for (std::size_t at = h & mask();; at = (at + 1) & mask()) {
      if (hashes_[at] == 0) return nullptr;
      if (hashes_[at] == h && slots_[at].key == key) return &slots_[at].value;
    }
  }

  // Keeps the value for a key not kept yet. The reference holds until the next insert or clear.
  Value& insert(std::string_view key, Value value) {
    if (2 * (used_ + 1) > hashes_.size()) grow();
    const std::uint64_t h = hash(key);
    std::size_t at = h & mask();
    while (hashes_[at] != 0) at = (at + 1) & mask();
    hashes_[at] = h;
    slots_[at].key.assign(key);
    slots_[at].value = std::move(value);
    ++used_;
    return slots_[at].value;
  }

  void clear() {
    if (used_ == 0) return;
    for (std::size_t at = 0; at < hashes_.size(); ++at)
      if (hashes_[at] != 0) slots_[at] = Slot{}, hashes_[at] = 0;
    used_ = 0;
  }

  std::size_t size() const { return used_; }

 private:
  struct Slot {
    std::string key;
    Value value{};
  };
  // No key hashes to 0, which marks a free slot. The keys are short and looked up on every text
  // of a page: they are hashed here, eight bytes at a time, rather than through the library's
  // general hash in a call of its own. The last step mixes the high bits into the low ones, which
  // pick the slot.
  static std::uint64_t hash(std::string_view key) {
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = key.size() * kMul;
    const char* p = key.data();
    std::size_t left = key.size();
    for (; left >= 8; p += 8, left -= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      h = (h ^ word) * kMul;
      h ^= h >> 29;
    }
    if (left > 0) {
      // The last eight bytes, overlapping the words before; a key shorter than eight, by bytes.
      std::uint64_t word = 0;
      if (key.size() >= 8) std::memcpy(&word, key.data() + key.size() - 8, 8);
      else
        for (std::size_t i = 0; i < left; ++i) word |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
      h = (h ^ word) * kMul;
    }
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 32;
    return h == 0 ? 1 : h;
  }
  std::size_t mask() const { return hashes_.size() - 1; }
  void grow() {
    // (Qt's headers take the word "slots" for themselves.)
    std::vector<std::uint64_t> wideHashes(hashes_.empty() ? 64 : 2 * hashes_.size(), 0);
    std::vector<Slot> wideSlots(wideHashes.size());
    const std::size_t wideMask = wideHashes.size() - 1;
    for (std::size_t from = 0; from < hashes_.size(); ++from) {
      if (hashes_[from] == 0) continue;
      std::size_t at = hashes_[from] & wideMask;
      while (wideHashes[at] != 0) at = (at + 1) & wideMask;
      wideHashes[at] = hashes_[from];
      wideSlots[at] = std::move(slots_[from]);
    }
    hashes_ = std::move(wideHashes);
    slots_ = std::move(wideSlots);
  }

  std::vector<std::uint64_t> hashes_;
  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace qv
