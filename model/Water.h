// One groundwater level.
#pragma once

#include <string>

#include <pugixml.hpp>

class Water {
 public:
  // Empty until SetData runs, which passes "0" as its default.
  std::string Depth;
  std::string Text;
  std::string WaterType = "solid";

  void SetData(pugi::xml_node node);
};
