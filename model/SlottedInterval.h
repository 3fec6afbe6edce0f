// One slotted (screened) section of a pipe.
#pragma once

#include <string>

class SlottedInterval {
 public:
  std::string Bottom;
  std::string Top;
};
