// Metrics of the five standard fonts the writer sets text in without embedding a font program.
// All values are in thousandths of the font size. The width tables are generated from the
// published core-14 metrics (scripts/gen-standard-font-metrics.py); the writer's departures
// from them are part of the generated data.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

enum class StandardFamily { Arial, TimesNewRoman, CourierNew, Symbol, ZapfDingbats };

struct StandardFamilyInfo {
  std::string_view name;  // the family as written into /BaseFont, before any style suffix
  std::int64_t height;    // line height
  std::int64_t baseLine;  // descent, negative
  bool hasStyles;         // bold and italic faces exist (and name the font with a suffix)
};

constexpr StandardFamilyInfo standardFamilyInfo(StandardFamily family) {
  switch (family) {
    case StandardFamily::Arial: return {"Arial", 1221, -221, true};
    case StandardFamily::TimesNewRoman: return {"TimesNewRoman", 1107, -216, true};
    case StandardFamily::CourierNew: return {"CourierNew", 1133, -300, true};
    case StandardFamily::Symbol: return {"Symbol", 1225, -220, false};
    case StandardFamily::ZapfDingbats: return {"ZapfDingbats", 1221, -221, false};
  }
  return {"Arial", 1221, -221, true};
}

// The family a name chooses: blanks removed and case ignored, "Times"/"TimesNewRoman",
// "Courier"/"CourierNew", "Helvetica"/"Arial", "Symbol", "ZapfDingbats"; nullopt for any other.
std::optional<StandardFamily> standardFamilyOf(std::string_view family);

// ",Bold", ",Italic", ",BoldItalic" or "" for style & 3 (the other style bits draw lines and
// choose no face).
std::string standardStyleSuffix(std::int64_t style);

// The 256 advance widths by character code; only style & 3 chooses the face, and the
// single-face families ignore it.
const std::array<std::uint16_t, 256>& standardFontWidths(StandardFamily family, std::int64_t style);

}  // namespace qv
