#include "pdf/encode/DeflateMatchFinder.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

constexpr int kHashBits = kDeflateHashBits;
constexpr std::size_t kKeys = std::size_t{1} << kHashBits;
constexpr std::uint32_t kRing = kDeflateRing;
constexpr std::int64_t kMaxDistance = 32767;
constexpr std::int64_t kMaxMatch = 258;

inline std::uint32_t key3(const std::uint8_t* at) { return qv::deflateKey(at); }
inline std::uint32_t bucket(std::uint32_t key) { return qv::deflateBucket(key); }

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
  qv::insertSlot(state, data, p);
}

void zzDeflate_FindMatch(Deflate_Type& state, const std::uint8_t* data, std::int64_t p, std::int64_t limit,
                         bool restart) {
  qv::findLongerMatch(state, data, p, limit, restart, 2);
}

void qv::findLongerMatch(Deflate_Type& state, const std::uint8_t* data, std::int64_t p, std::int64_t limit,
                         bool restart, std::int64_t toBeat) {
  const std::uint32_t key = key3(data + p);
  // The walk runs on locals and stores them once at the end: the ring and the state could
  // alias as far as the compiler knows, and storing the cursor through the state on every
  // step put a store-to-load round trip on the chain's critical path.
  std::uint32_t cursor = restart ? state.Head.get()[bucket(key)] : state.Cursor;
  std::int64_t left = restart ? state.MaxChain : state.CursorLeft;
  std::int64_t best = toBeat;
  std::int64_t bestAt = state.MatchP;
  const std::uint32_t base = state.Base;
  // A match never covers the last byte of the input.
  const std::int64_t longest = state.DataCount - 1 - p < kMaxMatch ? state.DataCount - 1 - p : kMaxMatch;
  const std::uint32_t* older = state.Older.data();
  const std::uint8_t* const here = data + p;
  while (left > 0 && cursor > base) {
    const std::int64_t q = static_cast<std::int64_t>(cursor - base - 1);
    if (p - q > kMaxDistance) break;  // the chain runs newest first: the rest is farther still
    cursor = older[static_cast<std::uint32_t>(q) & (kRing - 1)];
    const std::uint8_t* const there = data + q;
    // A position of another string that shares the bucket is no candidate and does not count
    // against the chain limit, so the search sees exactly the string's own newest positions.
    if (key3(there) != key) continue;
    --left;
    // Only a strictly longer candidate counts, so one that differs at the byte just past the
    // best length so far, or at the byte before it, cannot win and needs no full comparison.
    if (best >= longest) continue;
    if (best >= 3) {
      std::uint16_t x;
      std::uint16_t y;
      std::memcpy(&x, there + best - 1, 2);
      std::memcpy(&y, here + best - 1, 2);
      if (x != y) continue;
    }
    std::int64_t n = longest;
    if (longest > 3) n = 3 + commonPrefix(there + 3, here + 3, longest - 3);
    if (n > best) {
      best = n;
      bestAt = q;
    }
    if (best >= limit) break;
  }
  state.Cursor = cursor;
  state.CursorLeft = left;
  state.MatchL = best;
  state.MatchP = bestAt;
}
