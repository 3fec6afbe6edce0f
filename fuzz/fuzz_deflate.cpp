// Compresses arbitrary bytes at the level the first byte picks and decodes the stream again:
// the round trip must give the input back, and the stream must carry its check value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "pdf/encode/FlateDecoder.h"
#include "pdf/encode/FlateEncoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static Deflate_Type state;  // one writer's state serves every stream, as in the program
  std::vector<std::uint8_t> bytes(data + 1, data + size);
  std::int64_t last = static_cast<std::int64_t>(bytes.size()) - 1;
  zzToFlateDecode(state, bytes, last, data[0] % 8);
  if (last + 1 != static_cast<std::int64_t>(bytes.size()) || bytes.size() < 6) std::abort();
  const auto r = zzFromFlateDecode(bytes.data() + 2, bytes.size() - 6, size);
  if (!r.ok() || r.bytes.size() != size - 1) std::abort();
  if (size > 1 && std::memcmp(r.bytes.data(), data + 1, size - 1) != 0) std::abort();
  const std::uint32_t check = qv::adler32(data + 1, size - 1);
  const std::uint8_t* tail = bytes.data() + bytes.size() - 4;
  if (((std::uint32_t{tail[0]} << 24) | (std::uint32_t{tail[1]} << 16) | (std::uint32_t{tail[2]} << 8) | tail[3]) != check) {
    std::abort();
  }
  return 0;
}
