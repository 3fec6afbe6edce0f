#include "pdf/encode/DeflateMatchFinder.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

constexpr int kHashBits = 16;
constexpr std::size_t kKeys = std::size_t{1} << kHashBits;
constexpr std::uint32_t kRing = 32768;
constexpr std::int64_t kMaxDistance = 32767;
constexpr std::int64_t kMaxMatch = 258;

inline std::uint32_t key3(const std::uint8_t* at) {
  return (std::uint32_t{at[0]} << 16) | (std::uint32_t{at[1]} << 8) | at[2];
}
inline std::uint32_t bucket(std::uint32_t key) { return (key * 2654435761u) >> (32 - kHashBits); }

// Number of equal leading bytes of a and b, at most `limit`.
inline std::int64_t commonPrefix(const std::uint8_t* a, const std::uint8_t* b, std::int64_t limit) {
  std::int64_t n = 0;
  while (n + 8 <= limit) {
    std::uint64_t x;
    std::uint64_t y;
    std::memcpy(&x, a + n, 8);
    std::memcpy(&y, b + n, 8);
    if (x != y) return n + (__builtin_ctzll(x ^ y) >> 3);  // little-endian: first byte lowest
    n += 8;
  }
  while (n < limit && a[n] == b[n]) ++n;
  return n;
}

}  // namespace

void zzDeflate_ResetMatchFinder(Deflate_Type& state, std::int64_t maxChain, std::int64_t dataCount) {
  if (maxChain < 2) throw std::logic_error("match finder needs a chain of at least two");
  if (dataCount < 0 || dataCount > 0x40000000) throw std::length_error("stream too large to compress");
  if (!state.Head) {
    state.Head.reset(static_cast<std::uint32_t*>(std::calloc(kKeys, sizeof(std::uint32_t))));
    if (!state.Head) throw std::bad_alloc();
    state.Older.assign(kRing, 0);
    state.Base = 0;
  } else {
    // Skip past every value the last stream could have stored; start over before the 32-bit
    // values would wrap.
    const std::uint64_t next = std::uint64_t{state.Base} + static_cast<std::uint64_t>(state.DataCount) + 1;
    if (next + static_cast<std::uint64_t>(dataCount) + 1 >= 0xFFFFFFFFull) {
      std::fill(state.Head.get(), state.Head.get() + kKeys, 0u);
      std::fill(state.Older.begin(), state.Older.end(), 0);
      state.Base = 0;
    } else {
      state.Base = static_cast<std::uint32_t>(next);
    }
  }
  state.MaxChain = maxChain;
  state.DataCount = dataCount;
  state.MatchL = 2;
  state.MatchP = 0;
  state.Cursor = 0;
  state.CursorLeft = 0;
}

// The hot paths index raw pointers: container accessors are templates whose unoptimised
// copies from test code could otherwise be the ones the linker keeps.
void zzDeflate_InsertSlot(Deflate_Type& state, const std::uint8_t* data, std::int64_t p) {
  std::uint32_t* head = state.Head.get() + bucket(key3(data + p));
  state.Older.data()[static_cast<std::uint32_t>(p) & (kRing - 1)] = *head;
  *head = state.Base + static_cast<std::uint32_t>(p) + 1;
}

void zzDeflate_FindMatch(Deflate_Type& state, const std::uint8_t* data, std::int64_t p, std::int64_t limit,
                         bool restart) {
  qv::findLongerMatch(state, data, p, limit, restart, 2);
}

void qv::findLongerMatch(Deflate_Type& state, const std::uint8_t* data, std::int64_t p, std::int64_t limit,
                         bool restart, std::int64_t toBeat) {
  state.MatchL = toBeat;
  const std::uint32_t key = key3(data + p);
  if (restart) {
    state.Cursor = state.Head.get()[bucket(key)];
    state.CursorLeft = state.MaxChain;
  }
  // A match never covers the last byte of the input.
  const std::int64_t longest = state.DataCount - 1 - p < kMaxMatch ? state.DataCount - 1 - p : kMaxMatch;
  const std::uint32_t* older = state.Older.data();
  while (state.CursorLeft > 0 && state.Cursor > state.Base) {
    const std::int64_t q = static_cast<std::int64_t>(state.Cursor - state.Base - 1);
    if (p - q > kMaxDistance) break;  // the chain runs newest first: the rest is farther still
    state.Cursor = older[static_cast<std::uint32_t>(q) & (kRing - 1)];
    // A position of another string that shares the bucket is no candidate and does not count
    // against the chain limit, so the search sees exactly the string's own newest positions.
    if (key3(data + q) != key) continue;
    --state.CursorLeft;
    // Only a strictly longer candidate counts, so one that differs at the byte just past the
    // best length so far cannot win and needs no full comparison.
    const std::int64_t best = state.MatchL;
    if (best >= longest || (best >= 3 && data[q + best] != data[p + best])) continue;
    std::int64_t n = longest;
    if (longest > 3) n = 3 + commonPrefix(data + q + 3, data + p + 3, longest - 3);
    if (n > state.MatchL) {
      state.MatchL = n;
      state.MatchP = q;
    }
    if (state.MatchL >= limit) break;
  }
}
