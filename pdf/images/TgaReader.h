// Decodes a true-colour Targa file, uncompressed or run-length encoded, into red-green-blue
// samples, bottom row first.
#pragma once

#include <cstdint>
#include <span>

#include "pdf/images/RasterImage.h"

namespace qv {

// Types 2 and 10 of 24 or 32 bits are decoded. Other depths of those types give a black
// picture of the file's size. A 32-bit file whose descriptor declares alpha bits gets the
// colour of its last fully transparent pixel as a colour-key mask. Pixel data that ends early
// leaves the rest of the picture black.
RasterImage readTga(std::span<const std::uint8_t> file, const RasterLimits& limits = {});

}  // namespace qv
