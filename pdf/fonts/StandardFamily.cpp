/*
 * Matches a font name against a fixed list of aliases and spells the style suffix of a base font
 * name.
 */
#include "pdf/fonts/StandardFontMetrics.h"

#include "base/TextUtil.h"

namespace qv {

std::optional<StandardFamily> standardFamilyOf(std::string_view family) {
  std::string name;
  for (char c : family) {
    // Only spaces go: "Times New Roman" matches, while "Times-Roman" keeps its hyphen and finds no
    // entry.
    if (c != ' ') name += c;
  }
  static constexpr std::pair<std::string_view, StandardFamily> kNames[] = {
      {"TIMES", StandardFamily::TimesNewRoman},   {"TIMESNEWROMAN", StandardFamily::TimesNewRoman},
      {"COURIER", StandardFamily::CourierNew},     {"COURIERNEW", StandardFamily::CourierNew},
      {"HELVETICA", StandardFamily::Arial},        {"ARIAL", StandardFamily::Arial},
      {"SYMBOL", StandardFamily::Symbol},          {"ZAPFDINGBATS", StandardFamily::ZapfDingbats},
  };
  for (const auto& [key, value] : kNames) {
    if (equalsIgnoreCase(name, key)) return value;
  }
  return std::nullopt;
}

std::string standardStyleSuffix(std::int64_t style) {
  std::string suffix;
  if ((style & 1) != 0) suffix += "Bold";
  if ((style & 2) != 0) suffix += "Italic";
  // The comma appears only when a face was chosen, so style 4 gives an empty text.
  return suffix.empty() ? suffix : "," + suffix;
}

}  // namespace qv
