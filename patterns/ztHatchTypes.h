// The hatch kinds the hatch printer fills a rectangle with, and the type names of library hatch
// layers that stand for them. The values are single bits but are only ever tested for equality:
// a value not listed here (a sum of two kinds included) draws nothing beyond the background.
#pragma once

#include <string>
#include <string_view>

enum class ztHatchTypes : int {
  None = 0,
  Solid = 1,
  LeftRightTriangles = 128,
  TopBottomTriangles = 256,
  NamedPattern = 512,
  LowerLeft = 1024,
  LowerRight = 2048,
  UpperLeft = 4096,
  UpperRight = 8192,
  LeftHalf = 16384,
  RightHalf = 32768,
  MidlineVertical = 65536,
  Cross = 131072,
};

namespace qv {

struct HatchKind {
  ztHatchTypes type = ztHatchTypes::None;
  // For NamedPattern: the library hatch to fill with, lower-cased.
  std::string patternName;
};

// The kind a layer's type text draws: a simple fill, one of the fixed patterns, or (any other
// text) the library hatch of that name.
HatchKind hatchKindForType(std::string_view typeText);

}  // namespace qv
