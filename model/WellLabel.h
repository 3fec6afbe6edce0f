// One free label of the well drawing.
#pragma once

#include <string>

class WellLabel {
 public:
  std::string FontSize = "Default";
  std::string Label;
  std::string PointsTo;
  std::string Top;
};
