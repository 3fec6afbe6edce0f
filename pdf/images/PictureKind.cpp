/*
 * Looks up the end of the name in a fixed table without opening the file, and reports unknown when
 * no row matches.
 */
#include "pdf/images/PictureKind.h"

#include "base/TextUtil.h"

namespace qv {

PictureKind pictureKind(std::string_view fileName) {
  static constexpr struct {
    std::string_view ending;
    PictureKind kind;
  } kEndings[] = {
      {".eps", PictureKind::eps}, {".ai", PictureKind::eps},   {".wmf", PictureKind::wmf},
      {".gif", PictureKind::gif}, {".bmp", PictureKind::bmp},  {".dib", PictureKind::bmp},
      {".tga", PictureKind::tga}, {".jpg", PictureKind::jpeg}, {".jpeg", PictureKind::jpeg},
      {".jpe", PictureKind::jpeg}, {".jfif", PictureKind::jpeg},
  };
  // No ending is the tail of another, so the order of rows does not matter.
  for (const auto& e : kEndings)
    if (endsWithIgnoreCase(fileName, e.ending)) return e.kind;
  return PictureKind::unknown;
}

}  // namespace qv
