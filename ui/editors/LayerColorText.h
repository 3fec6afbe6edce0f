// The colour texts of a layer's hatch colours. A text beginning with "&" is read in the "&h"
// notation, red in bits 16 to 23 (the alpha of the eight-digit form is ignored); any other text
// is an older decimal number whose lowest byte is red. The editor writes "&h", alpha "00" and six
// digits of red, green and blue.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// The colour as 0xRRGGBB.
std::uint32_t layerColorFromText(std::string_view text);
// "&h00RRGGBB" for a colour 0xRRGGBB.
std::string layerColorText(std::uint32_t rgb);
// "&hRRGGBB", the program's colour text, for a colour 0xRRGGBB.
std::string colorText(std::uint32_t rgb);

}  // namespace qv
