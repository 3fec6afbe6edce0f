// Font files added to a document come from outside: reading any bytes must end in metrics or
// in TrueTypeError, never in a read outside the data.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "pdf/fonts/TrueTypeFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  for (bool winAnsi : {true, false}) {
    try {
      qv::readTrueTypeMetrics(bytes, winAnsi);
    } catch (const qv::TrueTypeError&) {
    }
  }
  return 0;
}
