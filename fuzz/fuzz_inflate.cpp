// Feeds arbitrary bytes to the Flate decoder: it must end with a status, never a crash, a
// sanitizer report or output beyond its bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "pdf/encode/FlateDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kBound = 1 << 20;
  const auto r = zzFromFlateDecode(data, size, kBound);
  if (r.bytes.size() > kBound) std::abort();
  return 0;
}
