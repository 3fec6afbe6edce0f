// What a raster reader hands the image object writer: samples, colour table and geometry of
// one picture, already in the layout a PDF image wants.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

struct RasterImage {
  // False when the file holds nothing we can place (wrong kind, damaged header, size 0).
  // Nothing else in the record is meaningful then.
  bool found = false;
  std::int64_t width = 0;
  std::int64_t height = 0;
  // Bits a pixel as the object writer takes them: 1, 2, 4 or 8 for a palette picture, 24 for
  // red-green-blue samples; a JPEG passes 8 times its component count.
  std::uint8_t bits = 0;
  // Rows bottom row first for every kind but JPEG, whose data is the file from its start-of-
  // image marker on, top row first.
  std::vector<std::uint8_t> data;
  // Red, green, blue per entry, 2^bits entries, for palette pictures only.
  std::vector<std::uint8_t> palette;
  // JPEG only: the base colour space without its slash.
  std::string colorSpace;
  // Colour-key ranges for "/Mask [...]", each number followed by a blank; empty for none.
  std::string mask;
  // JPEG only: a decode array for colour data stored inverted, empty for none.
  std::string decode;
  // Why the file was not taken or was cut short, for the writer's error record.
  std::string problem;
};

// Outside files can claim any size in a few bytes; a picture above this many pixels is not
// read rather than allocated.
struct RasterLimits {
  std::int64_t maxPixels = std::int64_t{1} << 26;
};

}  // namespace qv
