// One entry of a metafile's object table: a pen, a brush, or any other object that only
// holds its place so that later object indexes stay right.
#pragma once

#include <cstdint>
#include <string>

struct WMFObj {
  std::uint8_t B = 0;
  bool Empty = false;
  std::uint8_t G = 0;
  std::uint8_t R = 0;
  std::int64_t Style = 0;
  std::string SubType;  // "P" pen, "B" brush, "D" any other object
  float Width = 0;
};
