// The kind of a picture file, told by the end of its name alone (any letter case).
#pragma once

#include <string_view>

namespace qv {

enum class PictureKind { unknown, eps, wmf, gif, bmp, tga, jpeg };

// ".eps" and ".ai" are EPS drawings, ".wmf" metafiles; ".jpg", ".jpeg", ".jpe" and ".jfif" are
// JPEG files, ".bmp" and ".dib" Windows bitmaps.
PictureKind pictureKind(std::string_view fileName);

}  // namespace qv
