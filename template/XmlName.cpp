/*
 * Decides whether a text is a valid XML name by decoding it one code point at a time and testing
 * each against the allowed ranges. isXmlName drives the loop, nextCodePoint decodes and advances
 * the index, and the first character faces a stricter test than the rest.
 */
#include "template/XmlName.h"

#include <cstdint>

namespace qv {

namespace {

// Surrogates, 0xD800 to 0xDFFF, fall in a gap between these ranges, so one that nextCodePoint
// decodes is still refused here.
bool isNameStart(std::uint32_t c) {
  return c == ':' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xD6) ||
         (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
         (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
         (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
         (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool isNameChar(std::uint32_t c) {
  return isNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
         (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// The next code point of well-formed UTF-8, or false for a broken sequence.
bool nextCodePoint(std::string_view text, std::size_t& i, std::uint32_t& c) {
  const unsigned char first = static_cast<unsigned char>(text[i]);
  int extra = 0;
  if (first < 0x80) {
    c = first;
  } else if ((first & 0xE0) == 0xC0) {
    c = first & 0x1F;
    extra = 1;
  } else if ((first & 0xF0) == 0xE0) {
    c = first & 0x0F;
    extra = 2;
  } else if ((first & 0xF8) == 0xF0) {
    c = first & 0x07;
    extra = 3;
  } else {
    return false;
  }
  // The last continuation byte must lie inside the text: a two-byte lead at index 4 of a 5-byte
  // text is refused.
  if (i + static_cast<std::size_t>(extra) >= text.size() && extra > 0) return false;
  for (int k = 1; k <= extra; ++k) {
    const unsigned char b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) return false;
    // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 0xE9.
    c = (c << 6) | (b & 0x3F);
  }
  // Indexed by the number of continuation bytes. C0 AF decodes to 0x2F, below the 0x80 a two-byte
  // form needs, so it is refused.
  static constexpr std::uint32_t kSmallest[4] = {0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[extra]) return false;  // overlong forms hide other characters
  i += static_cast<std::size_t>(extra) + 1;
  return true;
}

}  // namespace

// "item2" passes, while "2item" fails because a digit may not come first.
bool isXmlName(std::string_view name) {
  if (name.empty()) return false;
  std::size_t i = 0;
  bool first = true;
  while (i < name.size()) {
    std::uint32_t c = 0;
    if (!nextCodePoint(name, i, c)) return false;
    if (first ? !isNameStart(c) : !isNameChar(c)) return false;
    first = false;
  }
  return true;
}

}  // namespace qv
