// One named line weight of the hatch library: hatches and their primitives name a weight as
// their width, and the weight gives the thickness as a length with its unit.
#pragma once

#include <string>

class clsLineWeight {
 public:
  std::string Name;
  // "default" for a built-in weight, "overrides" for one read from the user's file.
  std::string Source = "default";
  std::string Thickness;
};
