// The coding half of the DEFLATE compressor: length-limited Huffman codes, canonical codes
// from lengths, the code-length alphabet of a dynamic block and the bit writer (RFC 1951).
#pragma once

#include <cstdint>
#include <vector>

#include "pdf/Deflate_Type.h"

// Builds a Huffman code of at most `limit` bits for symbols 0..last from their weights.
// Writes Length and Code of every symbol that gets a code; returns 0, or -1 (nothing written)
// when every weight is 0. The weights are not changed.
std::int64_t zzDeflate_Huffman(std::vector<Flate_Codes>& table, const std::vector<std::int64_t>& weights,
                               std::int64_t last, std::int64_t limit);

// Canonical codes for the given lengths (0..16) of symbols 0..last. Returns the balance of the
// code: negative when over-subscribed (nothing written), 0 complete, positive incomplete.
std::int64_t zzDeflate_CreateCodes(std::vector<Flate_Codes>& table, const std::vector<std::int64_t>& lengths,
                                   std::int64_t last);

// Counts into Tree[symbol].Code the code-length symbols that describe the lengths of
// table[0..last] (trailing zero lengths are not described).
void zzDeflate_ScanTree(Deflate_Type& state, const std::vector<Flate_Codes>& table, std::int64_t last);
// Writes those code-length symbols with their codes from Tree and their extra bits.
void zzDeflate_SendTree(Deflate_Type& state, const std::vector<Flate_Codes>& table, std::int64_t last);

// Appends the `count` low bits of value, least significant first (value < 2^count).
void zzDeflate_PutBits(Deflate_Type& state, std::int64_t value, std::int64_t count);
// Appends the `count` low bits of value, most significant first (how Huffman codes are sent).
void zzDeflate_PutBitsRev(Deflate_Type& state, std::int64_t value, std::int64_t count);
// Stores the low 8 bits of value at pos and returns that position.
std::int64_t zzDeflate_PutByte(Deflate_Type& state, std::int64_t value);
