// One picture placed in a log column.
#pragma once

#include <string>

#include <pugixml.hpp>

class Image {
 public:
  std::string Align = "left";
  std::string Column;
  std::string Filename;
  std::string Length;
  std::string Top;

  void SetData(pugi::xml_node node);
};
