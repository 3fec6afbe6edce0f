/*
 * readGif walks the file's blocks with one position that its helpers move on, and decodes only the
 * image asked for. Colour tables come through readTable and block data through readSubBlocks; the
 * joined bytes go to decodeLzw, which hands each index to a CanvasWriter to be packed into a
 * screen-sized buffer. Earlier images are passed over, not drawn, so the area around the chosen
 * one keeps index 0. When the file ends within the chosen image's data, the picture is still
 * returned, with problem set beside found.
 */
#include "pdf/images/GifReader.h"

#include <array>
#include <cstring>

#include "base/NumberText.h"
#include "pdf/images/ByteView.h"

namespace qv {

namespace {

// PDF has indexed images of 1, 2, 4 and 8 bits only; a table of another size is padded with
// black entries up to the next of these.
int widenDepth(int depth) {
  if (depth == 3) return 4;
  if (depth >= 5) return 8;
  return depth;
}

std::vector<std::uint8_t> readTable(const ByteView& b, std::size_t& pos, int depth, bool& complete) {
  // Depth 3 reads 8 entries, 24 bytes, and pads them to 16 entries, 48 bytes. The caller must pass
  // its own depth through widenDepth too, or pixels and palette would disagree.
  const std::size_t bytes = 3u << depth;
  if (!b.has(pos, bytes)) {
    // pos stays where it was, and complete is only ever cleared here, so the caller has to start
    // it as true.
    complete = false;
    return {};
  }
  std::vector<std::uint8_t> table(b.bytes().begin() + pos, b.bytes().begin() + pos + bytes);
  pos += bytes;
  table.resize(3u << widenDepth(depth), 0);
  return table;
}

// Walks data sub-blocks from pos; appends their bytes to `out` when given. False when the
// file ends before the terminating empty block.
bool readSubBlocks(const ByteView& b, std::size_t& pos, std::vector<std::uint8_t>* out) {
  for (;;) {
    if (!b.has(pos, 1)) return false;
    const std::size_t n = b.u8(pos++);
    if (n == 0) return true;
    // A block cut off by the end of the file still gives the bytes it has, which lets a damaged
    // image be decoded in part.
    const std::size_t take = b.has(pos, n) ? n : b.size() - pos;
    if (out) out->insert(out->end(), b.bytes().begin() + pos, b.bytes().begin() + pos + take);
    pos += take;
    if (take < n) return false;
  }
}

struct Frame {
  std::int64_t left = 0, top = 0, width = 0, height = 0;
  bool interlaced = false;
  int minCodeSize = 0;
};

// Places the decoded indices of one frame on the canvas, row by row in stream order.
class CanvasWriter {
 public:
  // canvas is held by reference and must already have screenHeight rows of rowBytes_ bytes; place
  // does not check its size.
  CanvasWriter(std::vector<std::uint8_t>& canvas, std::int64_t screenWidth, std::int64_t screenHeight, int depth,
               const Frame& frame)
      : canvas_(canvas), screenWidth_(screenWidth), screenHeight_(screenHeight), depth_(depth), frame_(frame),
        rowBytes_((screenWidth * depth + 7) / 8) {
    rows_.reserve(static_cast<std::size_t>(frame.height));
    if (frame.interlaced) {
      // First row and step of each interlace pass. A height of 10 gives the order 0 8, 4, 2 6, 1 3
      // 5 7 9.
      static constexpr std::array<std::pair<int, int>, 4> passes{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
      for (auto [start, step] : passes)
        for (std::int64_t r = start; r < frame.height; r += step) rows_.push_back(r);
    } else {
      for (std::int64_t r = 0; r < frame.height; ++r) rows_.push_back(r);
    }
  }
  bool full() const { return row_ >= rows_.size(); }
  void place(std::uint8_t index) {
    if (full()) return;
    const std::int64_t x = frame_.left + column_;
    const std::int64_t y = frame_.top + rows_[row_];
    // Pixels beyond the screen are dropped, but the column still advances below, so the rest of
    // the stream keeps its place.
    if (x < screenWidth_ && y < screenHeight_) {
      const int perByte = 8 / depth_;
      std::uint8_t& byte = canvas_[static_cast<std::size_t>((screenHeight_ - 1 - y) * rowBytes_ + x / perByte)];
      // The leftmost pixel takes the highest bits. At depth 2, x = 5 falls in byte 1 of the row
      // with shift 8 - 2 * 2 = 4.
      const int shift = 8 - depth_ * (static_cast<int>(x % perByte) + 1);
      // An index too large for the depth loses its upper bits here instead of spilling into
      // neighbouring pixels.
      const std::uint8_t value = static_cast<std::uint8_t>((index & ((1 << depth_) - 1)) << shift);
      const std::uint8_t keep = static_cast<std::uint8_t>(~(((1 << depth_) - 1) << shift));
      byte = static_cast<std::uint8_t>((byte & keep) | value);
    }
    if (++column_ >= frame_.width) {
      column_ = 0;
      ++row_;
    }
  }

 private:
  std::vector<std::uint8_t>& canvas_;
  std::int64_t screenWidth_, screenHeight_;
  int depth_;
  Frame frame_;
  std::int64_t rowBytes_;
  std::vector<std::int64_t> rows_;
  std::size_t row_ = 0;
  std::int64_t column_ = 0;
};

// Each table entry is a string of indices, stored as its last index (suffix) and the code for the
// rest (prefix), with its first index and length alongside. minCodeSize must be 1 to 11, which
// readGif checks, so that the starting codes fit the table.
void decodeLzw(std::span<const std::uint8_t> data, int minCodeSize, CanvasWriter& out) {
  constexpr int kTableSize = 4096;
  std::array<std::uint16_t, kTableSize> prefix{};
  std::array<std::uint8_t, kTableSize> suffix{};
  std::array<std::uint8_t, kTableSize> firstOf{};
  std::array<std::uint16_t, kTableSize> length{};
  std::array<std::uint8_t, kTableSize> stack{};

  // With minCodeSize 2, codes 0 to 3 are literals, 4 clears, 5 ends and 6 is the first free one;
  // reading starts 3 bits wide.
  const int clear = 1 << minCodeSize;
  const int end = clear + 1;
  for (int i = 0; i < clear; ++i) {
    suffix[i] = firstOf[i] = static_cast<std::uint8_t>(i);
    length[i] = 1;
  }
  int width = minCodeSize + 1;
  int next = clear + 2;
  int previous = -1;
  std::uint32_t reservoir = 0;
  int held = 0;
  std::size_t pos = 0;

  while (!out.full()) {
    // Codes are packed lowest bit first. Fewer than 12 bits are held when a byte is added, so the
    // reservoir never overflows.
    while (held < width && pos < data.size()) {
      reservoir |= static_cast<std::uint32_t>(data[pos++]) << held;
      held += 8;
    }
    if (held < width) break;  // the bits ran out: as good as an end code
    const int code = static_cast<int>(reservoir & ((1u << width) - 1));
    reservoir >>= width;
    held -= width;

    if (code == clear) {
      width = minCodeSize + 1;
      // Old entries are not erased; the comparison with next keeps them out of reach until they
      // are rewritten.
      next = clear + 2;
      previous = -1;
      continue;
    }
    if (code == end) break;
    if (previous < 0) {
      // The first code after a clear must be a literal; anything else has no meaning yet.
      if (code < clear) {
        out.place(static_cast<std::uint8_t>(code));
        previous = code;
      }
      continue;
    }
    const bool known = code < next;
    if (!known && code != next) {
      // A code beyond the next free one cannot come from an encoder; start over as after a clear.
      previous = -1;
      continue;
    }
    // The entry is made before the code is written out, because the code may name that very entry.
    // Its string is then the previous one plus its own first index: after 1 2 comes 1 2 1.
    if (next < kTableSize) {
      prefix[next] = static_cast<std::uint16_t>(previous);
      suffix[next] = known ? firstOf[code] : firstOf[previous];
      firstOf[next] = firstOf[previous];
      length[next] = static_cast<std::uint16_t>(length[previous] + 1);
      ++next;
      // Starting at 3 bits, filling entry 7 makes next 8, so the following code is read with 4
      // bits. Width stops at 12 even when the table is full.
      if (next == (1 << width) && width < 12) ++width;
    } else if (!known) {
      previous = -1;
      continue;
    }
    int n = length[code];
    // Following prefix yields the string from its last index to its first, so stack is filled from
    // the back.
    for (int c = code, k = n - 1; k >= 0; --k) {
      stack[k] = suffix[c];
      c = prefix[c];
    }
    for (int k = 0; k < n; ++k) out.place(stack[k]);
    previous = code;
  }
}

}  // namespace

RasterImage readGif(std::span<const std::uint8_t> file, std::int64_t frameNumber, const RasterLimits& limits) {
  RasterImage image;
  const ByteView b(file);
  // The signature and screen fields take 13 bytes; testing the size first keeps memcmp inside the
  // data.
  if (file.size() < 13 || (std::memcmp(file.data(), "GIF87a", 6) != 0 && std::memcmp(file.data(), "GIF89a", 6) != 0)) {
    image.problem = "not a GIF file";
    return image;
  }
  const std::int64_t screenWidth = b.le16(6);
  const std::int64_t screenHeight = b.le16(8);
  const std::uint8_t screenFlags = b.u8(10);
  std::size_t pos = 13;
  bool complete = true;
  std::vector<std::uint8_t> globalTable;
  int globalDepth = 0;
  if (screenFlags & 0x80) {
    // The low three bits hold the depth less one: 2 means depth 3, which is then widened to 4.
    globalDepth = (screenFlags & 7) + 1;
    globalTable = readTable(b, pos, globalDepth, complete);
    globalDepth = widenDepth(globalDepth);
  }
  if (screenWidth == 0 || screenHeight == 0) {
    image.problem = "picture of size 0";
    return image;
  }
  if (screenWidth * screenHeight > limits.maxPixels) {
    image.problem = "picture too large";
    return image;
  }

  int transparent = -1;  // from the graphic control extension before the next image
  std::int64_t imageCount = 0;
  bool decoded = false;
  while (complete && b.has(pos, 1)) {
    const std::uint8_t introducer = b.u8(pos++);
    if (introducer == 0x3B) break;
    if (introducer == 0x21) {
      if (!b.has(pos, 1)) break;
      const std::uint8_t label = b.u8(pos++);
      if (label == 0xF9) {
        std::vector<std::uint8_t> control;
        complete = readSubBlocks(b, pos, &control);
        transparent = control.size() >= 4 && (control[0] & 1) ? control[3] : -1;
      } else {
        complete = readSubBlocks(b, pos, nullptr);
      }
      continue;
    }
    // An unknown byte between blocks is stepped over, and the search goes on at the next one.
    if (introducer != 0x2C) continue;

    if (!b.has(pos, 10)) break;
    Frame frame;
    frame.left = b.le16(pos);
    frame.top = b.le16(pos + 2);
    frame.width = b.le16(pos + 4);
    frame.height = b.le16(pos + 6);
    const std::uint8_t flags = b.u8(pos + 8);
    pos += 9;
    frame.interlaced = (flags & 0x40) != 0;
    // Counted before the comparison with frameNumber, so the first image is number 1.
    ++imageCount;
    std::vector<std::uint8_t> table = globalTable;
    int depth = globalDepth;
    if (flags & 0x80) {
      depth = (flags & 7) + 1;
      table = readTable(b, pos, depth, complete);
      depth = widenDepth(depth);
      if (!complete) break;
    }
    frame.minCodeSize = b.u8(pos++);
    const bool wanted = imageCount == frameNumber;
    std::vector<std::uint8_t> data;
    complete = readSubBlocks(b, pos, wanted ? &data : nullptr);
    if (!wanted) {
      // A transparent index applies to one image only and must not carry over to the next.
      transparent = -1;
      continue;
    }
    if (table.empty()) {
      image.problem = "no colour table";
      return image;
    }
    // Above 11, the first codes would be wider than the 12 bits decodeLzw works with.
    if (frame.minCodeSize < 1 || frame.minCodeSize > 11) {
      image.problem = "bad LZW code size";
      return image;
    }
    image.bits = static_cast<std::uint8_t>(depth);
    image.palette = std::move(table);
    // The row size must match the one CanvasWriter computes, as its writes rely on it.
    image.data.assign(static_cast<std::size_t>(screenHeight * ((screenWidth * depth + 7) / 8)), 0);
    CanvasWriter writer(image.data, screenWidth, screenHeight, depth, frame);
    decodeLzw(data, frame.minCodeSize, writer);
    // A transparent index outside the palette gives no mask; index 3 gives "3 3 ", a range of one.
    if (transparent >= 0 && transparent < (1 << depth))
      image.mask = integerToText(transparent) + " " + integerToText(transparent) + " ";
    decoded = true;
    break;  // images after the one asked for change nothing
  }
  if (!decoded) {
    image = RasterImage{};
    image.problem = imageCount < frameNumber ? "no such image in the file" : "file ends early";
    return image;
  }
  if (!complete) image.problem = "file ends early";
  image.found = true;
  image.width = screenWidth;
  image.height = screenHeight;
  return image;
}

}  // namespace qv
