// Decodes one image of a GIF file (87a or 89a) onto a canvas the size of the file's logical
// screen, as packed palette indices over the file's colour table.
#pragma once

#include <cstdint>
#include <span>

#include "pdf/images/RasterImage.h"

namespace qv {

// frame counts the file's images from 1. Only that image is decoded, with no compositing:
// whatever of the screen it does not cover is palette index 0. The transparent index of the
// graphic control extension that stands before the image becomes the colour-key mask. A file
// cut short still gives the part of its picture that arrived.
RasterImage readGif(std::span<const std::uint8_t> file, std::int64_t frame = 1, const RasterLimits& limits = {});

}  // namespace qv
