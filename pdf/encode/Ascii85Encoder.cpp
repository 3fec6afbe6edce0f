/*
 * Rewrites a byte buffer in place as ASCII85, reading only the bytes up to lastIndex and leaving
 * lastIndex on the final ">". An empty stream (lastIndex -1) becomes just the end mark.
 */
#include "pdf/encode/Ascii85Encoder.h"

#include <stdexcept>

void zzToASCII85(std::vector<std::uint8_t>& data, std::int64_t& lastIndex) {
  if (lastIndex < -1 || lastIndex >= static_cast<std::int64_t>(data.size())) {
    throw std::out_of_range("stream end beyond its data");
  }
  const std::int64_t n = lastIndex + 1;
  // Five characters for four bytes is n + n / 4; the spare 8 covers a short last group and the end
  // mark.
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(n + n / 4 + 8));
  std::uint8_t* const out = buffer.data();
  const std::uint8_t* const in = data.data();
  std::size_t o = 0;
  for (std::int64_t r = 0; r < n; r += 4) {
    const std::int64_t left = n - r;
    std::uint32_t v = 0;
    for (std::int64_t k = 0; k < 4; ++k) {
      v = (v << 8) | (k < left ? in[r + k] : 0u);
    }
    // Only a full group may shorten to "z": a single zero byte at the end has to become "!!", or
    // the decoder would read four bytes.
    if (v == 0 && left >= 4) {
      out[o++] = 'z';
      continue;
    }
    char digits[5];
    for (int k = 4; k >= 0; --k) {
      digits[k] = static_cast<char>(v % 85 + 33);
      v /= 85;
    }
    // A final group of n bytes gives n + 1 characters.
    const std::int64_t keep = left >= 4 ? 5 : left + 1;
    for (std::int64_t k = 0; k < keep; ++k) out[o++] = static_cast<std::uint8_t>(digits[k]);
  }
  out[o++] = '~';
  out[o++] = '>';
  buffer.resize(o);
  lastIndex = static_cast<std::int64_t>(o) - 1;
  data = std::move(buffer);
}
