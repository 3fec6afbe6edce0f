// The LZ77 stage of the DEFLATE compressor: remembers where each three-byte string occurred
// and finds the longest earlier occurrence of the bytes at a position.
#pragma once

#include <cstdint>

#include "pdf/Deflate_Type.h"

// Buckets of the head table (as a power of two) and the size of the ring of back-links.
inline constexpr int kDeflateHashBits = 16;
inline constexpr std::uint32_t kDeflateRing = 32768;

// Forgets every position of earlier streams and sets the chain limit (at least 2) for the
// stream of `dataCount` bytes about to be compressed.
void zzDeflate_ResetMatchFinder(Deflate_Type& state, std::int64_t maxChain, std::int64_t dataCount);

// Records position p (p + 2 < DataCount) under its three-byte string. Positions arrive in
// increasing order, each once; a string keeps its newest MaxChain positions.
void zzDeflate_InsertSlot(Deflate_Type& state, const std::uint8_t* data, std::int64_t p);

// Searches the positions recorded under the three bytes at p, newest first (restart), or
// from where the previous search of that string stopped. Sets MatchL (2 = nothing found)
// and, for a longer match, MatchP. Stops at the first candidate reaching `limit`, at one more
// than 32767 bytes back, or at the end of the chain.
void zzDeflate_FindMatch(Deflate_Type& state, const std::uint8_t* data, std::int64_t p, std::int64_t limit,
                         bool restart);

namespace qv {
// The three bytes at a position as one number, and its bucket in the head table.
inline std::uint32_t deflateKey(const std::uint8_t* at) {
  return (std::uint32_t{at[0]} << 16) | (std::uint32_t{at[1]} << 8) | at[2];
}
inline std::uint32_t deflateBucket(std::uint32_t key) { return (key * 2654435761u) >> (32 - kDeflateHashBits); }

// zzDeflate_InsertSlot for the compressor's own loop, which records every input position: inline
// there, the call does not cost more than the two table writes it makes.
inline void insertSlot(Deflate_Type& state, const std::uint8_t* data, std::int64_t p) {
  std::uint32_t* head = state.Head.get() + deflateBucket(deflateKey(data + p));
  state.Older.data()[static_cast<std::uint32_t>(p) & (kDeflateRing - 1)] = *head;
  *head = state.Base + static_cast<std::uint32_t>(p) + 1;
}

// The same search for a caller that only wants to know whether it beats a match of length
// `toBeat` it already holds: MatchL ends at toBeat (and MatchP unchanged) unless a longer match
// turns up, in which case both are what zzDeflate_FindMatch would give. The walk stops where
// zzDeflate_FindMatch's would, but candidates that cannot beat toBeat are not compared in full.
void findLongerMatch(Deflate_Type& state, const std::uint8_t* data, std::int64_t p, std::int64_t limit,
                     bool restart, std::int64_t toBeat);
}  // namespace qv
