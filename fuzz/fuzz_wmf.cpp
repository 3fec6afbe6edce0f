// Any byte sequence must convert without reading outside the file, and every "q" written
// must be closed.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "fuzz/BalancedContent.h"
#include "pdf/images/WmfConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BalancedContent out;
  qv::convertWmf(std::span<const std::uint8_t>(data, size), 1, 1, size % 2 ? 0 : 3, 0, out);
  if (out.depth != 0) __builtin_trap();
  return 0;
}
