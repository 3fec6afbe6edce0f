// Any byte sequence must be scanned without reading outside the file.
#include <cstddef>
#include <cstdint>
#include <span>

#include "pdf/images/JpegReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const qv::RasterImage image = qv::readJpeg(std::span<const std::uint8_t>(data, size));
  if (image.found && (image.width <= 0 || image.height <= 0 || image.data.size() > size)) __builtin_trap();
  return 0;
}
