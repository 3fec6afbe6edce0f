/*
 * Converts between a font text and its separate choices: "Arial" and "8" with bold and italic on
 * are written as "Arial, 8, BoldItalic", which reads back to the same choices.
 */
#include "app/FontText.h"

#include <vector>

#include "base/TextUtil.h"

namespace qv {

FontChoice parseFontText(const std::string& text) {
  FontChoice c;
  std::vector<std::string> parts = split(text, ",");
  if (parts.size() < 3) {
    c.font = "Arial";
    c.size = "8";
    return c;
  }
  c.font = trim(parts[0]);
  c.size = trim(parts[1]);
  // Lower case makes the match ignore case, but the words must stand in this order without blanks:
  // "Italic Bold" turns nothing on, and neither does "Regular".
  std::string style = toLowerCase(trim(parts[2]));
  if (style == "bold") c.bold = true;
  else if (style == "italic") c.italic = true;
  else if (style == "underline") c.underline = true;
  else if (style == "bolditalic") c.bold = c.italic = true;
  else if (style == "boldunderline") c.bold = c.underline = true;
  else if (style == "italicunderline") c.italic = c.underline = true;
  else if (style == "bolditalicunderline") c.bold = c.italic = c.underline = true;
  return c;
}

std::string fontText(const FontChoice& c) {
  std::string out = c.font + ", " + c.size + ", ";
  if (c.bold) out += "Bold";
  if (c.italic) out += "Italic";
  if (c.underline) out += "Underline";
  if (!c.bold && !c.italic && !c.underline) out += "Regular";
  return out;
}

}  // namespace qv
