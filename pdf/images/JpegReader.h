// Finds the frame header of a JPEG file without decoding it: the picture's size and colour
// space, and the bytes to hand on unchanged to a PDF viewer under the DCT filter.
#pragma once

#include <cstdint>
#include <span>

#include "pdf/images/RasterImage.h"

namespace qv {

// data is the file from its start-of-image marker on (bytes in front of it, such as a
// Macintosh header, are no part of a JPEG stream). found is false for anything a viewer
// could not decode as one: no frame header, a size of 0, 12-bit samples, a component count
// other than 1, 3 or 4.
RasterImage readJpeg(std::span<const std::uint8_t> file);

}  // namespace qv
