// Decodes a true-colour Targa file, uncompressed or run-length encoded, into red-green-blue
// samples, bottom row first.
#pragma once

#include <cstdint>
#include <span>

#include "pdf/images/RasterImage.h"

namespace qv {

// Types 2 and 10 of 15, 16, 24 or 32 bits are decoded; other depths are no picture. A file too
// short for the pixels its header declares (uncompressed), or for the fewest run-length packets
// that could hold them, is no picture either, and nothing is allocated for it. A 32-bit file whose
// descriptor declares alpha bits gets the colour of its last fully transparent pixel as a
// colour-key mask. Run-length data that ends early leaves the rest of the picture black, with
// the problem noted.
RasterImage readTga(std::span<const std::uint8_t> file, const RasterLimits& limits = {});

}  // namespace qv
