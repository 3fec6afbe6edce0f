#include "pdf/images/JpegReader.h"

#include <cstring>

#include "pdf/images/ByteView.h"

namespace qv {

namespace {

bool isStartOfFrame(std::uint8_t code) {
  return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

}  // namespace

RasterImage readJpeg(std::span<const std::uint8_t> file) {
  RasterImage image;
  const ByteView b(file);
  const std::int64_t length = static_cast<std::int64_t>(file.size());
  // The scan only looks at a marker whose FF stands before the last 10 bytes, so that every
  // field of a frame header it finds lies inside the file.
  const std::int64_t limit = length - 10;

  std::int64_t start = -1;
  for (std::int64_t p = 0; p < limit; ++p) {
    if (file[p] == 0xFF && file[p + 1] == 0xD8 && file[p + 2] == 0xFF) {
      start = p;
      break;
    }
  }
  if (start < 0) {
    image.problem = "no start-of-image marker";
    return image;
  }

  bool adobe = false;
  std::int64_t p = start + 2;
  for (;;) {
    if (p >= limit) {
      image.problem = "no frame header";
      return image;
    }
    if (file[p] == 0xFF && file[p + 1] != 0xFF) {
      ++p;
      const std::uint8_t code = file[p];
      if (isStartOfFrame(code)) break;
      // An Adobe application segment marks colour data that Adobe's programs store inverted.
      if (code == 0xEE && b.has(p + 3, 5) && std::memcmp(&file[p + 3], "Adobe", 5) == 0) adobe = true;
      // A length of 0 or 1 leaves p on a byte that is no FF, so the scan still moves on.
      p += 256 * file[p + 1] + file[p + 2];
    } else {
      ++p;
    }
  }

  const std::uint8_t precision = file[p + 3];
  const std::int64_t height = 256 * file[p + 4] + file[p + 5];
  const std::int64_t width = 256 * file[p + 6] + file[p + 7];
  const int components = file[p + 8];
  if (precision != 8) {
    image.problem = "samples of other than 8 bits";
    return image;
  }
  if (width == 0 || height == 0) {
    image.problem = "picture of size 0";
    return image;
  }
  switch (components) {
    case 1: image.colorSpace = "DeviceGray"; break;
    case 3: image.colorSpace = "DeviceRGB"; break;
    case 4:
      image.colorSpace = "DeviceCMYK";
      if (adobe) image.decode = "1 0 1 0 1 0 1 0";
      break;
    default:
      image.problem = "unknown number of colour components";
      return image;
  }
  // A viewer fails on a stream cut short, so the scan data and the end-of-image marker must
  // be there; the compressed data itself is left to the viewer.
  bool scan = false, end = false;
  for (std::int64_t q = p + 9; q + 1 < length; ++q) {
    if (file[q] != 0xFF) continue;
    if (file[q + 1] == 0xDA) scan = true;
    if (file[q + 1] == 0xD9 && scan) end = true;
  }
  if (!end) {
    image = RasterImage{};
    image.problem = "file cut short";
    return image;
  }
  image.found = true;
  image.width = width;
  image.height = height;
  image.bits = static_cast<std::uint8_t>(8 * components);
  image.data.assign(file.begin() + start, file.end());
  return image;
}

}  // namespace qv
