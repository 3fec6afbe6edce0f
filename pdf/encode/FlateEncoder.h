// The FlateDecode stream encoder: a zlib stream (RFC 1950) holding one DEFLATE block choice
// (RFC 1951) made from symbol counts, without trial encodings.
#pragma once

#include <cstdint>
#include <vector>

#include "pdf/Deflate_Type.h"

// Fills the constant tables of the state (code-length order, length and distance bases and
// their extra bits).
void zzDeflate_FillTables(Deflate_Type& state);

// Compresses data[0..lastIndex] at `level` (0 fastest .. 5 smallest; higher levels count as 5)
// into `data`, and sets lastIndex to the stream's last index. The result depends only on the
// input bytes and the level.
void zzToFlateDecode(Deflate_Type& state, std::vector<std::uint8_t>& data, std::int64_t& lastIndex,
                     std::int64_t level);

// Writes the zlib stream of the N = DataCount input bytes into state.Data from the symbol
// buffer of the match pass and its frequencies: header, the smallest of a stored, fixed or
// dynamic block (stored split into blocks of 65535 bytes at most), and the Adler-32 value.
void zzDeflate_WriteBlocks(Deflate_Type& state, const std::uint8_t* input, const std::vector<std::uint8_t>& symbols,
                           const std::vector<std::int64_t>& literalFrequencies,
                           const std::vector<std::int64_t>& distanceFrequencies);

namespace qv {
// RFC 1950's check value of the bytes.
std::uint32_t adler32(const std::uint8_t* data, std::size_t size);
}  // namespace qv
