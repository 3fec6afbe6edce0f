// The LZWDecode stream encoder: 9- to 12-bit codes packed most significant bit first, Clear
// code 256 first and whenever the table fills, EOD 257 last, widths changed one code early
// (the filter's default EarlyChange 1).
#pragma once

#include <cstdint>
#include <vector>

// Encodes data[0..lastIndex] into `data` and sets lastIndex to the last encoded byte. `level`
// 0..3 caps the code width at 9 + level bits (higher levels count as 3).
void zzToLZW(std::vector<std::uint8_t>& data, std::int64_t& lastIndex, std::int64_t level);
