// One backfill interval around the well's pipes.
#pragma once

#include <string>

class Backfill {
 public:
  std::string Bottom;
  std::string Material;
  std::string Top;
};
