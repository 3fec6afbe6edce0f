// One divider line of a page section (or, for the fence sheet, a frame). Coordinates are length
// texts measured from the corner of the section's box as the template was read.
#pragma once

#include <string>

class veDAD;

class Shape {
 public:
  std::string Name;
  std::string ray = "0.05 in";
  std::string Type = "line";
  std::string Width = "0.001 in";
  std::string x1 = "0";
  std::string y1 = "0";
  std::string x2 = "0";
  std::string y2 = "0";

  Shape() = default;
  explicit Shape(std::string type);
  Shape(std::string x1, std::string y1, std::string x2, std::string y2, std::string type, std::string ray);

  // Draws the line or frame with its points mapped as x * xScale + xOffset, y * yScale + yOffset
  // (inches), in the writer's current line width. Defined by the printing layer (print/).
  void Print(veDAD& pdf, double xOffset, double yOffset, double xScale, double yScale) const;
};
