#include "ui/editors/LayerColorText.h"

#include <cstdio>

#include "base/NumberText.h"
#include "base/TextUtil.h"

namespace qv {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool layerHasNoColor(std::string_view text) { return trim(text).empty(); }

std::uint32_t layerColorFromText(std::string_view text) {
  if (layerHasNoColor(text)) return 0xFFFFFFu;
  if (!text.empty() && text.front() == '&') {
    // "&h" and hexadecimal digits up to the first other character; "&" alone before the digits
    // is read the same way, and a text without digits is black.
    std::size_t i = 1;
    if (i < text.size() && (text[i] == 'h' || text[i] == 'H')) ++i;
    std::uint64_t n = 0;
    for (; i < text.size() && hexDigit(text[i]) >= 0; ++i)
      n = ((n << 4) | static_cast<std::uint64_t>(hexDigit(text[i]))) & 0xFFFFFFFFull;
    return static_cast<std::uint32_t>(n & 0xFFFFFFu);
  }
  const auto n = static_cast<std::uint64_t>(parseInteger(text));
  const std::uint32_t red = n & 0xFFu, green = (n >> 8) & 0xFFu, blue = (n >> 16) & 0xFFu;
  return (red << 16) | (green << 8) | blue;
}

std::string layerColorText(std::uint32_t rgb) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "&h00%06X", rgb & 0xFFFFFFu);
  return buffer;
}

std::string colorText(std::uint32_t rgb) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "&h%06X", rgb & 0xFFFFFFu);
  return buffer;
}

}  // namespace qv
