// The RC4 (ARCFOUR) cipher: key schedule and keystream. Encrypting and decrypting are the same.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace qv {

using Rc4Schedule = std::array<std::uint8_t, 256>;

// The state after the key schedule of `key` (its first 256 bytes take part). An empty key is
// scheduled as a single zero byte, so a schedule exists for every key.
Rc4Schedule rc4Schedule(std::string_view key);

// bytes[0..count-1] combined with the keystream of a fresh copy of the schedule.
std::vector<std::uint8_t> rc4Apply(const Rc4Schedule& schedule, const std::uint8_t* bytes, std::size_t count);

}  // namespace qv
