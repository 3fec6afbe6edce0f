/*
 * Copies the text once, writing MiscExtends::LineEnd for each line break; when that is "\n" and no
 * CR occurs, the text returns as it came.
 */
#include "model/EntryText.h"

#include "model/MiscExtends.h"

namespace qv {

std::string withPlatformLineEnds(std::string text) {
  if (MiscExtends::LineEnd == "\n" && text.find('\r') == std::string::npos) return text;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r') {
      // Skips the LF of a CR LF pair, which would otherwise give a second line end.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out.append(MiscExtends::LineEnd);
    } else if (c == '\n') {
      out.append(MiscExtends::LineEnd);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace qv
