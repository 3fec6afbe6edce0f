// The colour texts of a layer's hatch colours. A text beginning with "&" is read in the "&h"
// notation, red in bits 16 to 23 (the alpha of the eight-digit form is ignored); any other text
// is an older decimal number whose lowest byte is red. An empty text (a layer typed into the
// grid has one) means the layer has no colour of its own: it prints as a white one does, so it
// reads as white. The editor writes "&h", alpha "00" and six digits of red, green and blue.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// Whether the text gives the layer no colour of its own (it is empty or blank).
bool layerHasNoColor(std::string_view text);
// The colour as 0xRRGGBB.
std::uint32_t layerColorFromText(std::string_view text);
// "&h00RRGGBB" for a colour 0xRRGGBB.
std::string layerColorText(std::uint32_t rgb);
// "&hRRGGBB", the program's colour text, for a colour 0xRRGGBB.
std::string colorText(std::uint32_t rgb);

}  // namespace qv
