// Any text must convert without running away, and every "q" written
// must be closed.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/BalancedContent.h"
#include "pdf/images/EpsConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BalancedContent out;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  qv::convertEps(in, 1, 1, size % 2 ? 0 : 3, 0, out);
  if (out.depth != 0) __builtin_trap();
  return 0;
}
