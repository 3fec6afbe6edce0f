/*
 * readBmp judges the header fields first, then reads the colour table, then the pixel rows; a
 * failed check returns an empty image with a reason. Run-length data is expanded by
 * decodeRunLength into the padded row layout that uncompressed files already have, so one row loop
 * serves both. That loop drops the row padding, flips top-down files, copies palette indices as
 * they are and writes direct colour as red, green, blue bytes, with one Channel per colour at 16
 * and 32 bits. The size checks must stay ahead of the buffers that are sized from them.
 */
#include "pdf/images/BmpReader.h"

#include <bit>

#include "base/NumberText.h"
#include "pdf/images/ByteView.h"
#include "pdf/images/PictureBuffer.h"

namespace qv {

namespace {

constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;

// One colour channel of a bit-field pixel, brought to 8 bits. Narrower channels move up
// (a 5-bit channel gives multiples of 8), wider ones keep their top 8 bits.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  int width = 0;
  explicit Channel(std::uint32_t m) : mask(m) {
    if (m != 0) {
      // Only the lowest unbroken run of ones counts as the channel: 0x03E0 gives shift 5 and width
      // 5.
      shift = std::countr_zero(m);
      width = std::countr_one(m >> shift);
    }
  }
  std::uint8_t operator()(std::uint32_t pixel) const {
    if (width == 0) return 0;
    // Shifting a 32-bit 1 by 32 is undefined, so a full-width mask takes the constant instead.
    const std::uint32_t v = (pixel & mask) >> shift & ((width >= 32) ? 0xFFFFFFFFu : ((1u << width) - 1));
    // With 5 bits, 31 becomes 31 << 3 = 248; with 10 bits, 1023 becomes 1023 >> 2 = 255.
    return static_cast<std::uint8_t>(width >= 8 ? v >> (width - 8) : v << (8 - width));
  }
};

// Run-length data, decoded into rows of `stride` bytes in the order the file stores them.
// Positions count in pixels of `perByte` to a byte; writes outside the rows are dropped, and
// input that ends early leaves the rest 0.
void decodeRunLength(std::span<const std::uint8_t> in, int bitsPerPixel, std::int64_t stride, std::int64_t height,
                     std::vector<std::uint8_t>& rows) {
  // Padding pixels count too: 5 pixels at 8 bits have a stride of 8, so perRow is 8 and position 8
  // opens the second row. That lets put turn a position into a byte by plain division.
  const std::int64_t perRow = stride * 8 / bitsPerPixel;
  const std::int64_t total = perRow * height;
  rows.assign(static_cast<std::size_t>(stride * height), 0);
  auto put = [&](std::int64_t at, std::uint8_t value) {
    if (at < 0 || at >= total) return;
    if (bitsPerPixel == 8) {
      rows[static_cast<std::size_t>(at)] = value;
    } else {
      // Two pixels share a byte, the even position in the high half. The other half is kept, since
      // a run may begin or end in mid-byte.
      std::uint8_t& byte = rows[static_cast<std::size_t>(at / 2)];
      byte = (at % 2 == 0) ? static_cast<std::uint8_t>((byte & 0x0F) | (value << 4))
                           : static_cast<std::uint8_t>((byte & 0xF0) | (value & 0x0F));
    }
  };
  // A position already on a row boundary stays there, so an end-of-line code after a run that
  // filled its row does not skip the next one.
  auto nextRow = [&](std::int64_t at) { return at % perRow == 0 ? at : (at / perRow + 1) * perRow; };

  std::size_t s = 0;
  std::int64_t d = 0;
  const std::size_t n = in.size();
  while (s + 1 < n && d < total) {
    const std::uint8_t count = in[s];
    const std::uint8_t value = in[s + 1];
    if (count > 0) {
      // At 4 bits the value holds two pixels used in turn: count 5 with value 0x12 writes 1 2 1 2
      // 1.
      for (int i = 0; i < count; ++i) {
        if (bitsPerPixel == 8) put(d + i, value);
        else put(d + i, (i % 2 == 0) ? value >> 4 : value & 0x0F);
      }
      d += count;
      s += 2;
    } else if (value == 0) {
      d = nextRow(d);
      s += 2;
    } else if (value == 1) {
      break;
    } else if (value == 2) {
      // A delta moves right and up (towards later rows in the file) from where the run stands.
      if (s + 3 >= n) break;
      d += in[s + 2] + static_cast<std::int64_t>(in[s + 3]) * perRow;
      s += 4;
    } else {
      // Here value is 3 or more and counts literal pixels. At 4 bits, 5 pixels take (5 + 1) / 2 =
      // 3 bytes, and one pad byte follows them.
      const std::size_t bytes = bitsPerPixel == 8 ? value : (value + 1u) / 2;
      s += 2;
      for (int i = 0; i < value; ++i) {
        const std::size_t at = s + (bitsPerPixel == 8 ? i : i / 2);
        if (at >= n) break;
        if (bitsPerPixel == 8) put(d + i, in[at]);
        else put(d + i, (i % 2 == 0) ? in[at] >> 4 : in[at] & 0x0F);
      }
      d += value;
      // Absolute runs are padded to a whole 16-bit word.
      s += bytes + (bytes % 2);
    }
  }
}

}  // namespace

RasterImage readBmp(std::span<const std::uint8_t> file, std::optional<RgbColour> colourKey, const RasterLimits& limits) {
  RasterImage image;
  const ByteView b(file);
  auto fail = [&](const char* why) {
    // Clears a palette or mask that was already filled, so a failed read hands back nothing but
    // the reason.
    image = RasterImage{};
    image.problem = why;
    return image;
  };
  if (b.le16(0) != 0x4D42) return fail("not a Windows bitmap");
  const std::uint64_t base = 14;

  const std::uint32_t headerSize = b.le32(base);
  std::int64_t width = 0, height = 0;
  int bits = 0;
  std::uint32_t compression = kRgb;
  std::uint32_t coloursUsed = 0;
  int paletteEntrySize = 4;
  if (headerSize == 12) {
    width = b.le16(base + 4);
    // le16 drops the sign; the cast restores it so that a negative height is recognised as
    // top-down below.
    height = static_cast<std::int16_t>(b.le16(base + 6));
    bits = b.le16(base + 10);
    paletteEntrySize = 3;
  } else if (headerSize >= 40) {
    width = static_cast<std::int32_t>(b.le32(base + 4));
    height = static_cast<std::int32_t>(b.le32(base + 8));
    bits = b.le16(base + 14);
    compression = b.le32(base + 16);
    coloursUsed = b.le32(base + 32);
  } else {
    return fail("unknown bitmap header");
  }
  // Fields past the end have read as 0, so this comes before the sizes are judged; otherwise a
  // short file would be reported as a picture of size 0.
  if (b.overran()) return fail("file ends inside its header");
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (width <= 0 || height <= 0) return fail("picture of size 0");
  // Both factors come from fields of at most 32 bits, so the 64-bit product cannot overflow.
  if (width * height > limits.maxPixels) return fail("picture too large");
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    return fail("unsupported bits per pixel");
  const bool fields = compression == kBitFields || compression == kAlphaBitFields;
  if (!(compression == kRgb || (compression == kRle8 && bits == 8) || (compression == kRle4 && bits == 4) ||
        (fields && (bits == 16 || bits == 32))))
    return fail("unsupported compression");

  std::uint64_t tableAt = base + headerSize;
  if (fields && headerSize == 40) tableAt += compression == kAlphaBitFields ? 16 : 12;
  std::uint64_t entries = 0;
  if (bits <= 8) {
    entries = std::uint64_t{1} << bits;
    // A 4-bit picture that declares 10 colours has only 10 entries read; its palette still gets
    // 16, the last 6 black, so every index has a colour.
    if (coloursUsed > 0 && coloursUsed < entries) entries = coloursUsed;
    if (!b.has(tableAt, entries * paletteEntrySize)) return fail("colour table cut short");
    image.palette.assign(3u << bits, 0);
    for (std::uint64_t i = 0; i < entries; ++i) {
      const std::uint64_t at = tableAt + i * paletteEntrySize;
      // The file stores each entry as blue, green, red; the palette wants red first.
      image.palette[3 * i] = b.u8(at + 2);
      image.palette[3 * i + 1] = b.u8(at + 1);
      image.palette[3 * i + 2] = b.u8(at);
      if (colourKey && colourKey->red == b.u8(at + 2) && colourKey->green == b.u8(at + 1) &&
          colourKey->blue == b.u8(at))
        image.mask = integerToText(static_cast<std::int64_t>(i)) + " " + integerToText(static_cast<std::int64_t>(i)) + " ";
    }
  } else if (colourKey) {
    // Writes a lowest and highest value per channel: red 255, green 0, blue 10 becomes "255 255 0
    // 0 10 10 ".
    for (std::uint8_t c : {colourKey->red, colourKey->green, colourKey->blue})
      image.mask += integerToText(c) + " " + integerToText(c) + " ";
  }
  const std::uint64_t dataAt = b.le32(10);

  const std::int64_t rowBytes = (width * bits + 7) / 8;
  // File rows are padded to 4 bytes: 5 pixels at 24 bits give rowBytes 15 and stride 16.
  const std::int64_t stride = (rowBytes + 3) / 4 * 4;
  std::vector<std::uint8_t> decoded;
  std::span<const std::uint8_t> rows;
  if (compression == kRle8 || compression == kRle4) {
    if (dataAt > file.size()) return fail("pixel data missing");
    decodeRunLength(file.subspan(dataAt), bits, stride, height, decoded);
    // rows only points into decoded, which therefore has to outlive the row loop.
    rows = decoded;
  } else {
    // The last row may lack its padding; everything before it must be there.
    if (!b.has(dataAt, static_cast<std::uint64_t>((height - 1) * stride + rowBytes))) return fail("pixel data cut short");
    rows = file.subspan(dataAt);
  }

  // These masks serve 16-bit pixels when the file brings none: 5 bits a channel, with the top bit
  // ignored.
  Channel red(0x7C00), green(0x03E0), blue(0x001F);
  if (fields) {
    red = Channel(b.le32(base + 40));
    green = Channel(b.le32(base + 44));
    blue = Channel(b.le32(base + 48));
  } else if (bits == 32) {
    red = Channel(0x00FF0000);
    green = Channel(0x0000FF00);
    blue = Channel(0x000000FF);
  }

  const std::int64_t outRow = bits <= 8 ? rowBytes : 3 * width;
  sizePictureBuffer(image.data, static_cast<std::size_t>(outRow * height));
  for (std::int64_t k = 0; k < height; ++k) {
    // Output rows go bottom row first; a top-down file stores its top row first.
    const std::int64_t target = topDown ? height - 1 - k : k;
    const std::uint8_t* in = rows.data() + k * stride;
    std::uint8_t* out = image.data.data() + target * outRow;
    if (bits <= 8) {
      std::copy(in, in + rowBytes, out);
    } else if (bits == 24 && !fields) {
      for (std::int64_t x = 0; x < width; ++x) {
        out[3 * x] = in[3 * x + 2];
        out[3 * x + 1] = in[3 * x + 1];
        out[3 * x + 2] = in[3 * x];
      }
    } else {
      const int size = bits / 8;
      for (std::int64_t x = 0; x < width; ++x) {
        const std::uint8_t* px = in + size * x;
        // px[3] is widened before its shift because a byte promotes to signed int, where a shift
        // by 24 can reach the sign bit.
        const std::uint32_t v = size == 2 ? static_cast<std::uint32_t>(px[0] | px[1] << 8)
                                          : static_cast<std::uint32_t>(px[0] | px[1] << 8 | px[2] << 16) |
                                                static_cast<std::uint32_t>(px[3]) << 24;
        out[3 * x] = red(v);
        out[3 * x + 1] = green(v);
        out[3 * x + 2] = blue(v);
      }
    }
  }
  image.found = true;
  image.width = width;
  image.height = height;
  image.bits = static_cast<std::uint8_t>(bits <= 8 ? bits : 24);
  return image;
}

}  // namespace qv
