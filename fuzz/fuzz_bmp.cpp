// Any byte sequence must decode without reading or writing outside its buffers.
#include <cstddef>
#include <cstdint>
#include <span>

#include "pdf/images/BmpReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::RasterLimits limits;
  limits.maxPixels = 1 << 20;
  const qv::RasterImage image = qv::readBmp(std::span<const std::uint8_t>(data, size), qv::RgbColour{255, 0, 255}, limits);
  if (image.found && (image.data.size() != static_cast<std::size_t>(image.bits == 24 ? 3 * image.width * image.height : image.height * ((image.width * image.bits + 7) / 8)))) __builtin_trap();
  return 0;
}
