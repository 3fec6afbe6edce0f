/*
 * Derives a permutation of the 256 byte values from a key, then XORs data with bytes drawn from
 * it.
 */
#include "pdf/encode/Rc4.h"

#include <utility>

namespace qv {

Rc4Schedule rc4Schedule(std::string_view key) {
  static constexpr char kZero[1] = {0};
  // The modulo below needs a key of at least one byte.
  if (key.empty()) key = std::string_view(kZero, 1);
  Rc4Schedule s;
  for (int k = 0; k < 256; ++k) s[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(k);
  unsigned j = 0;
  for (std::size_t i = 0; i < 256; ++i) {
    j = (j + s[i] + static_cast<unsigned char>(key[i % key.size()])) & 255;
    std::swap(s[i], s[j]);
  }
  return s;
}

std::vector<std::uint8_t> rc4Apply(const Rc4Schedule& schedule, const std::uint8_t* bytes, std::size_t count) {
  // Swapping in a copy leaves the caller's schedule at the start of the keystream.
  Rc4Schedule w = schedule;
  std::vector<std::uint8_t> out(count);
  unsigned i = 0;
  unsigned j = 0;
  for (std::size_t p = 0; p < count; ++p) {
    i = (i + 1) & 255;
    j = (j + w[i]) & 255;
    std::swap(w[i], w[j]);
    out[p] = bytes[p] ^ w[(w[i] + w[j]) & 255];
  }
  return out;
}

}  // namespace qv
