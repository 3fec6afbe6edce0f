#include "pdf/images/TgaReader.h"

#include <algorithm>

#include "base/NumberText.h"
#include "pdf/images/ByteView.h"
#include "pdf/images/PictureBuffer.h"

namespace qv {

namespace {

// Where the decoder stands: the stored pixels still to read and the samples still to write.
struct Pixels {
  const std::uint8_t* in;
  const std::uint8_t* inEnd;
  std::uint8_t* out;
  std::uint8_t* outEnd;
  const std::uint8_t* lastClear = nullptr;  // the last fully transparent pixel read, if any
  std::size_t outLeft() const { return static_cast<std::size_t>(outEnd - out) / 3; }
  std::size_t inLeft(int pixelBytes) const { return static_cast<std::size_t>(inEnd - in) / pixelBytes; }
};

// Converts up to `count` stored pixels to red-green-blue samples, as many as both the file and
// the picture hold, and says how many that was.
template <int PixelBytes, bool Alpha>
std::size_t copyPixels(Pixels& p, std::size_t count) {
  count = std::min({count, p.outLeft(), p.inLeft(PixelBytes)});
  const std::uint8_t* in = p.in;
  std::uint8_t* out = p.out;
  for (std::size_t i = 0; i < count; ++i, in += PixelBytes, out += 3) {
    if constexpr (PixelBytes == 2) {
      // Five bits a channel, red highest; the top bit is an attribute, not colour. Each channel
      // is scaled to the full byte range as ImageMagick reads it (31 is 255).
      const unsigned v = in[0] | (in[1] << 8);
      out[0] = static_cast<std::uint8_t>(((v >> 10) & 31) * 255 / 31);
      out[1] = static_cast<std::uint8_t>(((v >> 5) & 31) * 255 / 31);
      out[2] = static_cast<std::uint8_t>((v & 31) * 255 / 31);
    } else {
      out[0] = in[2];
      out[1] = in[1];
      out[2] = in[0];
      if constexpr (Alpha) {
        if (in[3] == 0) p.lastClear = in;
      }
    }
  }
  p.in = in;
  p.out = out;
  return count;
}

using PixelCopier = std::size_t (*)(Pixels&, std::size_t);

PixelCopier pixelCopier(int pixelBytes, bool alpha) {
  if (pixelBytes == 2) return copyPixels<2, false>;
  if (pixelBytes == 3) return copyPixels<3, false>;
  return alpha ? copyPixels<4, true> : copyPixels<4, false>;
}

}  // namespace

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
  sizePictureBuffer(image.data, 3 * total);

  Pixels pixels{file.data() + pos, file.data() + file.size(), image.data.data(), image.data.data() + 3 * total};
  const auto copy = pixelCopier(pixelBytes, alpha);
  if (type == 2) {
    copy(pixels, total);
  } else {
    while (pixels.out < pixels.outEnd && pixels.in < pixels.inEnd) {
      const std::uint8_t header = *pixels.in++;
      const std::size_t count = (header & 0x7F) + 1u;
      if (header & 0x80) {
        if (pixels.inLeft(pixelBytes) == 0) break;
        // One pixel for the whole run, decoded once; a run past the last pixel is cut at the
        // end of the picture.
        std::uint8_t* first = pixels.out;
        copy(pixels, 1);
        const std::size_t more = std::min(count - 1, pixels.outLeft());
        for (std::size_t i = 0; i < more; ++i, pixels.out += 3) std::copy(first, first + 3, pixels.out);
      } else {
        const std::size_t wanted = std::min(count, pixels.outLeft());
        if (copy(pixels, wanted) < wanted) break;  // the file ends inside the packet
      }
    }
  }
  if (pixels.lastClear != nullptr) {
    // The colour key is the last fully transparent pixel's, in the order the file stores them.
    std::uint8_t rgb[3];
    Pixels one{pixels.lastClear, pixels.lastClear + pixelBytes, rgb, rgb + 3};
    pixelCopier(pixelBytes, false)(one, 1);
    for (std::uint8_t c : rgb) image.mask += integerToText(c) + " " + integerToText(c) + " ";
  }
  if (pixels.out < pixels.outEnd) image.problem = "pixel data ends early";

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
