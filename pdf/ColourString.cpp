/*
 * Turns a colour text into one canonical string, choosing the notation by the first character
 * alone. Texts without a marker character are looked up as words, and a name the table doesn't
 * hold is handed back in upper case as a pattern name. Only such a name can carry a second colour,
 * which goes through the same resolver once more. Numeric channels end in the two-digit formatter,
 * and the channel reader turns the finished string back into three bytes. No state is kept between
 * calls.
 */
#include "pdf/ColourString.h"

#include <cmath>
#include <utility>
#include <vector>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "pdf/vbRoutines.h"

namespace qv {
namespace {

struct ColourWord {
  std::string_view word;
  std::string_view colour;
};

// Searched in this order; several words may name one colour.
constexpr ColourWord kColourWords[] = {
    {"BLACK", "#000000"},      {"GRAY", "#808080"},       {"GREY", "#808080"},
    {"LIGHTGRAY", "#D0D0D0"},  {"LIGHTGREY", "#D0D0D0"},  {"LTGREY", "#D0D0D0"},
    {"LTGRAY", "#D0D0D0"},     {"SILVER", "#C0C0C0"},     {"WHITE", "#FFFFFF"},
    {"MAROON", "#800000"},     {"RED", "#FF0000"},        {"PURPLE", "#800080"},
    {"FUCHSIA", "#FF00FF"},    {"MAGENTA", "#FF00FF"},    {"GREEN", "#008000"},
    {"LIME", "#00FF00"},       {"OLIVE", "#808000"},      {"YELLOW", "#FFFF00"},
    {"NAVY", "#000080"},       {"BLUE", "#0000FF"},       {"TEAL", "#008080"},
    {"AQUA", "#00FFFF"},       {"CYAN", "#00FFFF"},       {"ORANGE", "#FF7F00"},
    {"AZURE", "#F0FFFF"},      {"GOLD", "#FFD700"},       {"LIGHTBLUE", "#ADD8E6"},
    {"LIGHTCYAN", "#E0FFFF"},  {"LIGHTGREEN", "#90EE90"}, {"LIGHTPINK", "#FFB6C1"},
    {"LIGHTYELLOW", "#FFFFE0"}, {"TOMATO", "#FF6347"},    {"VIOLET", "#EE82EE"},
    {"PINK", "#FFC0CB"},       {"IVORY", "#FFFFF0"},      {"DARKGRAY", "#A9A9A9"},
    {"DARKGREY", "#A9A9A9"},   {"DKGRAY", "#A9A9A9"},     {"DKGREY", "#A9A9A9"},
    {"DARKCYAN", "#008B8B"},   {"DARKBLUE", "#00008B"},   {"BROWN", "#A52A2A"},
    {"BEIGE", "#F5F5DC"},
};

// Matches exactly, so the caller must trim and upper-case first. An empty result means "not a
// colour word", which the resolver takes as a pattern name.
std::string colourWord(std::string_view upperName) {
  for (const auto& w : kColourWords)
    if (upperName == w.word) return std::string(w.colour);
  return {};
}

// A channel computed from decimal values: rounded to the nearest whole number, so that a
// full channel (2.55 x 100 is just under 255 in binary) still comes out as FF.
std::string channelDigits(double value) {
  if (!std::isfinite(value)) return "00";
  double r = std::round(value);
  // Converting a double outside the 64-bit range is undefined, so the value is clamped just inside
  // it before the cast.
  if (r > 9.0e18) r = 9.0e18;
  if (r < -9.0e18) r = -9.0e18;
  return twoHexDigits(static_cast<std::int64_t>(r));
}

// A null stencil marks the nested call for the second colour, so the recursion goes one level deep
// at most.
std::string resolvePlain(std::string_view text, std::string* stencil) {
  if (text.empty()) return {};
  switch (text.front()) {
    case '#':
      return std::string(text.substr(0, 7));
    case '%': {
      double p = parseNumber(text.substr(1));
      // The percentage counts darkness: "%0" gives FF, "%20" gives 255 - 51 = 204, so CC, and
      // "%100" gives 00.
      std::int64_t n = vbRoutines::Int(255.0 * p / 100.0);
      // Only the low byte is kept, so the difference is taken in unsigned arithmetic, where a
      // percentage beyond any sense cannot overflow.
      std::string g = twoHexDigits(static_cast<std::int64_t>(255u - static_cast<std::uint64_t>(n)));
      return "#" + g + g + g;
    }
    case '@': {
      std::string body = replaceAll(text.substr(1), ",", ".");
      std::vector<std::string> fields = split(body, ";");
      std::vector<double> v;
      for (const auto& f : fields) v.push_back(parseNumber(f));
      // Four fields are percentages with the last added to each of the others: "@0;100;100;0"
      // gives #FF0000. Three fields are taken as channel values directly, and any other count
      // resolves to empty.
      if (v.size() == 4) {
        return "#" + channelDigits(2.55 * std::fabs(100.0 - (v[0] + v[3]))) +
               channelDigits(2.55 * std::fabs(100.0 - (v[1] + v[3]))) +
               channelDigits(2.55 * std::fabs(100.0 - (v[2] + v[3])));
      }
      if (v.size() == 3) return "#" + channelDigits(v[0]) + channelDigits(v[1]) + channelDigits(v[2]);
      return {};
    }
    default:
      break;
  }
  std::vector<std::string> fields = split(text, ";");
  std::string name = toUpperCase(trim(fields[0]));
  std::string word = colourWord(name);
  // A known word wins before the second field is looked at, so "RED;BLUE" gives #FF0000 and leaves
  // the stencil empty.
  if (!word.empty()) return word;
  if (fields.size() >= 2 && stencil) {
    std::string second = toUpperCase(trim(fields[1]));
    if (!second.empty()) *stencil = resolvePlain(second, nullptr);
  }
  return name;
}

}  // namespace

std::string twoHexDigits(std::int64_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  auto low = static_cast<std::uint64_t>(value) & 0xFFu;
  return {kDigits[low >> 4], kDigits[low & 0xF]};
}

ResolvedColour resolveColourString(std::string_view text) {
  ResolvedColour out;
  out.colour = resolvePlain(text, &out.stencil);
  return out;
}

std::array<int, 3> colourChannels(std::string_view canonical) {
  std::uint32_t v = 0;
  // Starts at 1 to skip the "#". Six digits fill 24 bits, so v cannot overflow: "#FF7F00" gives
  // 255, 127, 0.
  for (std::size_t i = 1; i < canonical.size() && i <= 6; ++i) {
    char c = canonical[i];
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else break;
    v = v * 16 + static_cast<std::uint32_t>(d);
  }
  return {static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF),
          static_cast<int>(v & 0xFF)};
}

}  // namespace qv
