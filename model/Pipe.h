// One pipe of a monitoring well, with its casing, protector, well box and slotted sections.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "model/SlottedInterval.h"

class Pipe {
 public:
  std::string CasingDepth;
  std::string DoubleCased = "false";
  std::string Enabled = "0";
  std::string EndCap = "1";
  std::string ProtectorHeight = "0";
  std::vector<std::shared_ptr<SlottedInterval>> SlottedIntervals;
  std::string StickupHeight;
  std::string TopElevation;
  std::string WellBox = "0";
  std::string WellBoxBottom = "0";
  std::string WellBoxTop = "-0.5";

  // Depth of the bottom of the casing.
  double GetBottom() const;
  // Depth of the top of the casing (negative above the ground); groundElevation is -1234 when
  // the log gives none.
  double GetTop(double groundElevation) const;
  void SetData(pugi::xml_node node);
};
