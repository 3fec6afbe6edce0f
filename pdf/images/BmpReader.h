// Decodes a Windows bitmap (BMP or DIB file) into PDF image samples: palette pictures of 1, 4
// and 8 bits stay indexed, 16, 24 and 32 bits become red-green-blue.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "pdf/images/RasterImage.h"

namespace qv {

struct RgbColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

// colourKey, when given, becomes a colour-key mask: the colour itself for a direct-colour
// picture, the highest colour-table entry holding it for a palette picture. The rows come out
// bottom row first whichever way the file stores them. A file that cannot be decoded gives
// found false and says why in problem.
RasterImage readBmp(std::span<const std::uint8_t> file, std::optional<RgbColour> colourKey = std::nullopt,
                    const RasterLimits& limits = {});

}  // namespace qv
