// One entry of the material or sampler library: the look of one material or sampler on paper.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "patterns/clsHatch.h"

class clsPattern {
 public:
  std::string BackColor;
  std::string Description;
  // The hatch layers, drawn in this order.
  std::vector<std::shared_ptr<clsHatch>> Hatch;
  std::string ID;
  std::string InUSCS;
  std::string OnKey;
  // "default", "new" or "override".
  std::string Source;

  // Appends a layer; blanks in the type become "_".
  void AddHatch(const std::string& type, const std::string& location, const std::string& color);
  // Whether the other entry shows the same: texts equal without regard to case, flags by their
  // meaning, the same layers. Source takes no part.
  bool Compare(const clsPattern& other) const;
};
