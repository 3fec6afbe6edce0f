// Colour strings and the writer's fill, line and text colours.
#include "base/TextUtil.h"
#include "pdf/PdfText.h"
#include "pdf/veDAD.h"

namespace {

struct ColourWord {
  const char* word;
  const char* colour;
};

constexpr ColourWord kColourWords[] = {
    {"BLACK", "#000000"},     {"GRAY", "#808080"},      {"GREY", "#808080"},       {"LIGHTGRAY", "#D0D0D0"},
    {"LIGHTGREY", "#D0D0D0"}, {"LTGREY", "#D0D0D0"},    {"LTGRAY", "#D0D0D0"},     {"SILVER", "#C0C0C0"},
    {"WHITE", "#FFFFFF"},     {"MAROON", "#800000"},    {"RED", "#FF0000"},        {"PURPLE", "#800080"},
    {"FUCHSIA", "#FF00FF"},   {"MAGENTA", "#FF00FF"},   {"GREEN", "#008000"},      {"LIME", "#00FF00"},
    {"OLIVE", "#808000"},     {"YELLOW", "#FFFF00"},    {"NAVY", "#000080"},       {"BLUE", "#0000FF"},
    {"TEAL", "#008080"},      {"AQUA", "#00FFFF"},      {"CYAN", "#00FFFF"},       {"ORANGE", "#FF7F00"},
    {"AZURE", "#F0FFFF"},     {"GOLD", "#FFD700"},      {"LIGHTBLUE", "#ADD8E6"},  {"LIGHTCYAN", "#E0FFFF"},
    {"LIGHTGREEN", "#90EE90"}, {"LIGHTPINK", "#FFB6C1"}, {"LIGHTYELLOW", "#FFFFE0"}, {"TOMATO", "#FF6347"},
    {"VIOLET", "#EE82EE"},    {"PINK", "#FFC0CB"},      {"IVORY", "#FFFFF0"},      {"DARKGRAY", "#A9A9A9"},
    {"DARKGREY", "#A9A9A9"},  {"DKGRAY", "#A9A9A9"},    {"DKGREY", "#A9A9A9"},     {"DARKCYAN", "#008B8B"},
    {"DARKBLUE", "#00008B"},  {"BROWN", "#A52A2A"},     {"BEIGE", "#F5F5DC"},
};

}  // namespace

void veDAD::zzParseColor(std::string& color, std::string& stencil) const {
  std::string resolved;
  std::string resolvedStencil;
  if (!color.empty()) {
    if (color.front() == '#') {
      resolved = color.substr(0, 7);
    } else {
      std::vector<std::string> fields;
      zzSplit(color, fields, ";");
      std::string name = qv::toUpperCase(qv::trim(fields[0]));
      resolved = name;
      bool isWord = false;
      for (const ColourWord& w : kColourWords) {
        if (name == w.word) {
          resolved = w.colour;
          isWord = true;
          break;
        }
      }
      if (!isWord && fields.size() > 1) {
        std::string second = qv::toUpperCase(qv::trim(fields[1]));
        if (!second.empty()) {
          std::string ignored;
          zzParseColor(second, ignored);
          resolvedStencil = second;
        }
      }
    }
  }
  color = resolved;
  stencil = resolvedStencil;
}

std::string veDAD::zzFRGB(const std::string& color) const {
  std::uint32_t v = 0;
  for (std::size_t i = 1; i < color.size() && i <= 6; ++i) {
    char c = color[i];
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) break;
    v = v * 16 + static_cast<std::uint32_t>(digit);
  }
  auto channel = [this](std::uint32_t k) { return zzFByte(static_cast<std::uint8_t>(k)); };
  return channel((v & 0xFF0000) >> 16) + " " + channel((v & 0xFF00) >> 8) + " " + channel(v & 0xFF);
}

namespace {

struct ColourOperators {
  const char* plain;        // after the components of a plain colour
  const char* pattern;      // before the name of a coloured pattern
  const char* stencil;      // before the components of an uncoloured pattern's colour
  const char* patternEnd;   // after any pattern name
};

}  // namespace

void veDAD::SetColorFill(const std::string& color) {
  static constexpr ColourOperators ops{" rg", "/Pattern cs /", "/xxCSxx cs ", " scn"};
  if (mvarInStencil) return;
  if (color.empty()) {
    mvarColorFillEmpty = true;
    return;
  }
  std::string resolved = color, stencil;
  zzParseColor(resolved, stencil);
  mvarColorFill = resolved;
  if (!resolved.empty() && resolved.front() == '#') {
    zzAddData(zzFRGB(resolved) + ops.plain);
  } else if (stencil.empty()) {
    zzAddData(ops.pattern + qv::escapePdfName(resolved) + ops.patternEnd);
  } else if (stencil.front() == '#') {
    mvarColorFillStencil = stencil;
    zzAddData(ops.stencil + zzFRGB(stencil) + " /" + qv::escapePdfName(resolved) + ops.patternEnd);
  }
  mvarColorFillEmpty = false;
}

void veDAD::SetColorLine(const std::string& color) {
  static constexpr ColourOperators ops{" RG", "/Pattern CS /", "/xxCSxx CS ", " SCN"};
  if (mvarInStencil) return;
  if (color.empty()) {
    mvarColorLineEmpty = true;
    return;
  }
  std::string resolved = color, stencil;
  zzParseColor(resolved, stencil);
  mvarColorLine = resolved;
  if (!resolved.empty() && resolved.front() == '#') {
    zzAddData(zzFRGB(resolved) + ops.plain);
  } else if (stencil.empty()) {
    zzAddData(ops.pattern + qv::escapePdfName(resolved) + ops.patternEnd);
  } else if (stencil.front() == '#') {
    mvarColorLineStencil = stencil;
    zzAddData(ops.stencil + zzFRGB(stencil) + " /" + qv::escapePdfName(resolved) + ops.patternEnd);
  }
  mvarColorLineEmpty = false;
}

void veDAD::SetColorText(const std::string& color) {
  if (mvarInStencil) return;
  if (color.empty()) {
    mvarColorTextEmpty = true;
    return;
  }
  std::string resolved = color;
  zzParseColor(resolved, mvarColorTextStencil);
  mvarColorText = resolved;
  mvarColorTextEmpty = false;
}

std::string veDAD::GetColorFill() const { return mvarColorFill; }
