// One soil layer of a log. Every value is text, as stored in the data file.
#pragma once

#include <string>

#include <pugixml.hpp>

class Layer {
 public:
  enum BoundaryType : int { Known = 0, Inferred = 1, Queried = 2, ThinLayer = 3, None = 5 };

  std::string BackColorOverride = "&hFFFFFF";
  std::string Bottom;
  std::string Boundary = "Known";
  int BoundaryT = 0;
  std::string ColorOverride = "&hFFFFFF";
  std::string Consistency;
  std::string Description;
  std::string FontSize = "Default";
  std::string ShowOnDepthColumn;
  std::string ShowOnElevationColumn;
  std::string Shrink;
  std::string SoilType;
  std::string Top;

  // Whether the layer's material is a USCS soil type; a material the library does not hold is.
  bool inUSCS() const;
  void setBoundary(const std::string& text);
  void setData(pugi::xml_node node);

  // A thin (bracketed) layer is the only kind with a bottom.
  static bool isThin(const std::string& boundary);
};
