// A markup tag of the tagged text box (and one level of its style stack).
#pragma once

#include <cstdint>
#include <string>

struct FontTag {
  std::string TagName;
  std::string FontFamily;
  float FONTSIZE = 0;
  std::int64_t FontStyle = 0;  // 1 bold, 2 italic, 4 underline
  std::string FontColor;
  std::int64_t FontIndex = 0;
};
