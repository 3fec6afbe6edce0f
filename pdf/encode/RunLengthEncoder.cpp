/*
 * Walks the input once, choosing at each position between a repeat run and a literal run, and
 * moves the finished buffer over the input at the end.
 */
#include "pdf/encode/RunLengthEncoder.h"

#include <stdexcept>

void zzToRLD(std::vector<std::uint8_t>& data, std::int64_t& lastIndex) {
  if (lastIndex < -1 || lastIndex >= static_cast<std::int64_t>(data.size())) {
    throw std::out_of_range("stream end beyond its data");
  }
  const std::int64_t last = lastIndex;
  const std::uint8_t* const in = data.data();
  auto at = [in](std::int64_t i) { return in[i]; };
  // Worst case: pairs alternating with single bytes, 4 output bytes per 3 input bytes; a
  // single byte takes 3. Written through a raw pointer, as the loop is per byte.
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>((last + 1) * 4 / 3 + 4));
  std::uint8_t* const out = buffer.data();
  std::size_t o = 0;
  std::int64_t i = 0;
  while (i <= last) {
    if (i == last) {
      out[o++] = 0;
      out[o++] = at(i);
      ++i;
    } else if (at(i) == at(i + 1)) {
      std::int64_t r = 1;
      while (i < last && at(i) == at(i + 1) && r < 128) {
        ++i;
        ++r;
      }
      // Four equal bytes give 253, which a decoder reads as 257 - 253 = 4 copies.
      out[o++] = static_cast<std::uint8_t>(257 - r);
      out[o++] = at(i);
      ++i;
    } else {
      const std::size_t lengthAt = o++;
      std::int64_t r = 0;
      // The run stops before a byte that equals its successor, so a b c c gives 1 a b and then 255
      // c.
      while (i < last && at(i) != at(i + 1) && r < 128) {
        out[o++] = at(i);
        ++i;
        ++r;
      }
      // The last byte has no successor to compare, so it joins here unless the run is full.
      if (i == last && r < 128) {
        out[o++] = at(i);
        ++i;
        ++r;
      }
      out[lengthAt] = static_cast<std::uint8_t>(r - 1);
    }
  }
  out[o++] = 128;
  buffer.resize(o);
  lastIndex = static_cast<std::int64_t>(o) - 1;
  data = std::move(buffer);
}
