// Colour strings: the one text form in which every printer hands a colour to the PDF writer.
// "#RRGGBB", a colour word, "%" grey, "@" RGB or CMYK, or a tiling-pattern name optionally
// followed by ";" and the colour that paints it. Pure functions, testable without a document.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

struct ResolvedColour {
  std::string colour;   // "#RRGGBB", an upper-case pattern name, or empty
  std::string stencil;  // the colour that followed a pattern name, resolved; else empty
};

// Resolves a colour string into the writer's canonical colour or a pattern name.
ResolvedColour resolveColourString(std::string_view text);

// The last two upper-case hexadecimal digits of a whole number (negative numbers in
// two's complement, as a channel outside 0..255 has always been written): 5 -> "05", 300 -> "2C".
std::string twoHexDigits(std::int64_t value);

// The red, green and blue bytes of a canonical colour: the six characters after the first
// read as one hexadecimal number, stopping at the first non-digit, so a short colour is
// right-aligned ("#F00" reads as 000F00).
std::array<int, 3> colourChannels(std::string_view canonical);

}  // namespace qv
