#include "pdf/images/TgaReader.h"

#include <algorithm>

#include "base/NumberText.h"
#include "pdf/images/ByteView.h"

namespace qv {

RasterImage readTga(std::span<const std::uint8_t> file, const RasterLimits& limits) {
  RasterImage image;
  const ByteView b(file);
  if (file.size() < 18) {
    image.problem = "file ends inside its header";
    return image;
  }
  const std::uint8_t idLength = b.u8(0);
  const std::uint8_t mapType = b.u8(1);
  const std::uint8_t type = b.u8(2);
  const std::uint16_t mapLength = b.le16(5);
  const std::uint8_t mapEntryBits = b.u8(7);
  const std::int64_t width = b.le16(12);
  const std::int64_t height = b.le16(14);
  const std::uint8_t depth = b.u8(16);
  const std::uint8_t descriptor = b.u8(17);
  if (type != 2 && type != 10) {
    image.problem = "not a true-colour Targa file";
    return image;
  }
  if (width == 0 || height == 0) {
    image.problem = "picture of size 0";
    return image;
  }
  if (width * height > limits.maxPixels) {
    image.problem = "picture too large";
    return image;
  }
  if (depth != 15 && depth != 16 && depth != 24 && depth != 32) {
    image.problem = "a Targa depth of " + integerToText(depth) + " bits, which is not read";
    return image;
  }
  const int pixelBytes = (depth + 7) / 8;
  // Only a 32-bit pixel has room for the alpha bits the descriptor's low nibble declares.
  const bool alpha = depth == 32 && (descriptor & 0x0F) != 0;
  // A colour map in a true-colour file is only there for other programs; the pixels follow it.
  std::size_t pos = 18 + idLength + (mapType == 1 ? std::size_t{mapLength} * ((mapEntryBits + 7) / 8) : 0);
  const std::size_t total = static_cast<std::size_t>(width * height);
  // A header can declare any size in a few bytes: the file must hold the pixels it declares (or,
  // run-length encoded, the fewest packets that could hold them) before the picture is allocated.
  const std::size_t available = file.size() > pos ? file.size() - pos : 0;
  const std::size_t needed = type == 2 ? total * static_cast<std::size_t>(pixelBytes)
                                       : (total + 127) / 128 * static_cast<std::size_t>(1 + pixelBytes);
  if (available < needed) {
    image.problem = "the file holds fewer pixels than its header declares";
    return image;
  }
  image.found = true;
  image.width = width;
  image.height = height;
  image.bits = depth;
  image.data.assign(3 * total, 0);
  std::size_t done = 0;
  auto readPixel = [&](std::uint8_t rgb[3]) {
    if (!b.has(pos, pixelBytes)) {
      pos = file.size();
      return false;
    }
    if (pixelBytes == 2) {
      // Five bits a channel, red highest; the top bit is an attribute, not colour. Each channel
      // is scaled to the full byte range as ImageMagick reads it (31 is 255).
      const unsigned v = file[pos] | (file[pos + 1] << 8);
      const unsigned channels[3] = {(v >> 10) & 31, (v >> 5) & 31, v & 31};
      for (int c = 0; c < 3; ++c) rgb[c] = static_cast<std::uint8_t>(channels[c] * 255 / 31);
    } else {
      rgb[0] = file[pos + 2];
      rgb[1] = file[pos + 1];
      rgb[2] = file[pos];
    }
    if (alpha && file[pos + 3] == 0) {
      image.mask.clear();
      for (int c = 0; c < 3; ++c) image.mask += integerToText(rgb[c]) + " " + integerToText(rgb[c]) + " ";
    }
    pos += pixelBytes;
    return true;
  };
  auto store = [&](const std::uint8_t rgb[3]) {
    std::copy(rgb, rgb + 3, image.data.begin() + static_cast<std::ptrdiff_t>(3 * done));
    ++done;
  };

  std::uint8_t rgb[3];
  if (type == 2) {
    while (done < total && readPixel(rgb)) store(rgb);
  } else {
    while (done < total && b.has(pos, 1)) {
      const std::uint8_t header = file[pos++];
      const std::size_t count = (header & 0x7F) + 1u;
      if (header & 0x80) {
        if (!readPixel(rgb)) break;
        // A run past the last pixel is cut at the end of the picture.
        for (std::size_t i = 0; i < count && done < total; ++i) store(rgb);
      } else {
        for (std::size_t i = 0; i < count && done < total; ++i) {
          if (!readPixel(rgb)) break;
          store(rgb);
        }
      }
    }
  }
  if (done < total) image.problem = "pixel data ends early";

  // Bit 5 of the descriptor marks a file stored top row first; the writer wants the bottom first.
  if (descriptor & 0x20) {
    const std::size_t row = static_cast<std::size_t>(3 * width);
    for (std::int64_t top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
      std::swap_ranges(image.data.begin() + top * row, image.data.begin() + (top + 1) * row,
                       image.data.begin() + bottom * row);
  }
  return image;
}

}  // namespace qv
