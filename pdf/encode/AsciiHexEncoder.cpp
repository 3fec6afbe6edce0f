#include "pdf/encode/AsciiHexEncoder.h"

#include <stdexcept>

namespace {
constexpr char kDigits[] = "0123456789ABCDEF";
}

void zzToASCIIHex(std::vector<std::uint8_t>& data, std::int64_t& lastIndex) {
  if (lastIndex < -1 || lastIndex >= static_cast<std::int64_t>(data.size())) {
    throw std::out_of_range("stream end beyond its data");
  }
  // The digits end with ">", the filter's end-of-data mark: readers that stop on a damaged stream
  // take a stream without it for one cut short.
  std::vector<std::uint8_t> out(static_cast<std::size_t>(2 * (lastIndex + 1) + 1));
  const std::uint8_t* const in = data.data();
  std::uint8_t* const o = out.data();
  for (std::int64_t i = 0; i <= lastIndex; ++i) {
    o[2 * i] = static_cast<std::uint8_t>(kDigits[in[i] >> 4]);
    o[2 * i + 1] = static_cast<std::uint8_t>(kDigits[in[i] & 15]);
  }
  o[2 * (lastIndex + 1)] = '>';
  lastIndex = 2 * lastIndex + 2;
  data = std::move(out);
}

namespace qv {
std::string toHexDigits(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 15]);
  }
  return out;
}
}  // namespace qv
