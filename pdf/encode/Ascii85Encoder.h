// The ASCII85Decode stream encoder: four bytes to five characters "!".."u", "z" for four zero
// bytes, "~>" at the end; no line breaks.
#pragma once

#include <cstdint>
#include <vector>

void zzToASCII85(std::vector<std::uint8_t>& data, std::int64_t& lastIndex);
