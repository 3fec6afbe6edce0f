// The RunLengthDecode stream encoder: runs of 2 to 128 equal bytes become a length byte and one
// copy, other bytes go out behind a length byte, and 128 ends the data.
#pragma once

#include <cstdint>
#include <vector>

// Encodes data[0..lastIndex] into `data` and sets lastIndex to the end-of-data byte.
void zzToRLD(std::vector<std::uint8_t>& data, std::int64_t& lastIndex);
