// Draws an Illustrator-style EPS file into a box on the page: no PostScript is interpreted;
// the structuring comments place the drawing and each line ending in a path, paint or colour
// operator becomes the matching PDF content line.
#pragma once

#include <istream>
#include <string>

#include "pdf/images/PictureContent.h"

namespace qv {

// Reads `in` line by line (CR, LF or CR LF end a line). Every "q" written is matched by a
// "Q" at the end, also when reading fails part way. A bounding box of zero width or height
// places nothing. Returns an empty text, or what went wrong with the file, a file that gives no
// line of drawing included.
std::string convertEps(std::istream& in, float x, float y, float w, float h, PictureContent& out);

}  // namespace qv
