// The font text of page items: "font, size, style", the style being "Regular" or the words
// "Bold", "Italic", "Underline" in this order for each style that is on.
#pragma once

#include <string>

namespace qv {

struct FontChoice {
  std::string font;
  std::string size;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// Parts split at commas and trimmed; a style word the selector does not know checks nothing.
// A text of fewer than three parts reads "Arial", "8", "Regular", the way the page printer reads it.
FontChoice parseFontText(const std::string& text);
std::string fontText(const FontChoice& choice);

}  // namespace qv
