// The white ground under a column's title, for a column whose own drawing reaches up into its
// header (a well's stick-up casing and protector): the title is set after that drawing, on this
// ground, so that no line runs through its letters.
#pragma once

#include <cstdint>
#include <string>

class veDAD;

namespace qv::print {

// Fills white the block of lines in which DrawTaggedBox sets the tagged title in the box (x, y,
// width, height) with the alignment (4 centred, 2 right, 16 bottom, 32 middle), in the writer's
// current font and size: as high as the lines and as wide as the widest of them, and nothing
// more. Draws nothing for a blank title or a box without extent.
void drawTitleGround(veDAD& pdf, double x, double y, double width, double height, const std::string& title,
                     std::int64_t align);

}  // namespace qv::print
