// One core run; runs follow one another down the log in list order.
#pragma once

#include <string>

#include <pugixml.hpp>

class Recovery {
 public:
  std::string Length;
  // The run's text. It shares the class's name, which is why the class declares no constructor.
  std::string Recovery;

  void setData(pugi::xml_node node);
};
