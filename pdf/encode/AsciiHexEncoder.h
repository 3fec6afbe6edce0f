// The ASCIIHexDecode stream encoder: two upper-case hexadecimal digits a byte and the end mark ">".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

void zzToASCIIHex(std::vector<std::uint8_t>& data, std::int64_t& lastIndex);

namespace qv {
// The bytes of a byte text as upper-case hexadecimal digits (the trailer's file identifier).
std::string toHexDigits(std::string_view bytes);
}  // namespace qv
