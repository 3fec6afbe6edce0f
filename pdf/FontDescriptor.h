// One font of the document being written, with the metrics text is measured by.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct FontDescriptor {
  std::string BaseFont;
  std::int64_t BaseLine = 0;
  std::int64_t Encoding = 0;  // 1 the MacRoman variant, otherwise WinAnsi
  std::string FontAlias;
  std::int64_t Height = 0;
  bool TrueTypeFont = false;
  std::array<std::int64_t, 256> Widths{};
};
