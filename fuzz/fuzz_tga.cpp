// Any byte sequence must decode without reading or writing outside its buffers.
#include <cstddef>
#include <cstdint>
#include <span>

#include "pdf/images/TgaReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::RasterLimits limits;
  limits.maxPixels = 1 << 20;
  const qv::RasterImage image = qv::readTga(std::span<const std::uint8_t>(data, size), limits);
  if (image.found && (image.data.size() != static_cast<std::size_t>(3 * image.width * image.height))) __builtin_trap();
  return 0;
}
