// Converts a Windows Metafile's line drawings and filled shapes into PDF path operators,
// scaled into a box on the page.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "pdf/images/PictureContent.h"

namespace qv {

// Writes the drawing between "q" and "Q" into `out`. (x, y) is the box's top-left corner in
// user units on a page whose y axis points down; a side of 0 follows from the other in the
// drawing's proportions, both 0 draw one logical unit as 20/72 of a point. Returns an empty
// text, or what was wrong with the file: no metafile header (nothing is written then), no path
// drawn, or a conversion stopped early; the closing "Q" of what was begun is written either way.
std::string convertWmf(std::span<const std::uint8_t> file, float x, float y, float w, float h, PictureContent& out);

}  // namespace qv
