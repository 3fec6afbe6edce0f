// Any byte sequence must decode without reading or writing outside its buffers.
#include <cstddef>
#include <cstdint>
#include <span>

#include "pdf/images/GifReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::RasterLimits limits;
  limits.maxPixels = 1 << 20;
  // The input's last byte also picks the frame, 1 to 3 (5 gives 1 + 2 = 3); empty input has none
  // to read.
  const std::int64_t frame = size > 0 ? 1 + data[size - 1] % 3 : 1;
  const qv::RasterImage image = qv::readGif(std::span<const std::uint8_t>(data, size), frame, limits);
  // Rows fill whole bytes: 10 pixels at 4 bits take 47 / 8 = 5, with a 3 << 4 = 48 byte palette.
  if (image.found && (image.data.size() != static_cast<std::size_t>(image.height * ((image.width * image.bits + 7) / 8)) || image.palette.size() != (3u << image.bits))) __builtin_trap();
  return 0;
}
