/*
 * Decodes a text of the form width|height|entry,entry,... into a picture with one 24-bit number
 * per pixel. A missing separator or a side outside 1 to 4096 gives a default Picture, while
 * missing or short entries leave their pixels 0.
 */
#include <charconv>

#include "ui/editors/CalendarPictures.h"

namespace qv::calendar {

namespace {

int number(std::string_view text) {
  int value = 0;
  // from_chars leaves value alone when it finds no number, so such text reads as 0.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

Picture decodePicture(std::string_view text) {
  Picture picture;
  const std::size_t first = text.find('|');
  const std::size_t second = first == std::string_view::npos ? first : text.find('|', first + 1);
  if (second == std::string_view::npos) return picture;
  picture.width = number(text.substr(0, first));
  picture.height = number(text.substr(first + 1, second - first - 1));
  if (picture.width <= 0 || picture.height <= 0 || picture.width > 4096 || picture.height > 4096) return Picture{};
  picture.pixels.assign(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height), 0);
  std::string_view rest = text.substr(second + 1);
  for (std::size_t i = 0; i < picture.pixels.size() && !rest.empty(); ++i) {
    const std::size_t comma = rest.find(',');
    const std::string_view entry = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    if (entry.size() < 9) continue;
    const auto channel = [&](std::size_t at) { return static_cast<std::uint32_t>(number(entry.substr(at, 3))) & 0xFFu; };
    // The last channel is read from the entry's end: "255128000" gives 0xFF8000.
    picture.pixels[i] = (channel(0) << 16) | (channel(3) << 8) | channel(entry.size() - 3);
  }
  return picture;
}

}  // namespace qv::calendar
