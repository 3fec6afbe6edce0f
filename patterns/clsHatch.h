// One named hatch of the hatch library: a square tile of primitives. The same class is the
// record of one hatch layer of a material or sampler entry, which uses only Name (the layer's
// type), Location and FillColor (the layer's colour).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "patterns/clsHatchShape.h"

class clsHatch {
 public:
  std::string Description;
  std::string Fill = "false";
  std::string FillColor = "solid";
  std::string Location;
  std::string Name;
  std::string PointSize;
  std::string Rotate = "0";
  // Primitives are shared with copies made by GetCopy.
  std::vector<std::shared_ptr<clsHatchShape>> Shape;
  std::string Size = "1";
  std::string Source = "default";
  std::string Width = "medium";

  // Whether the two hatches are the same entry: every attribute and every primitive equal,
  // texts compared without regard to case. Source takes no part.
  bool Compare(const clsHatch& other) const;
  // A new hatch with the same fields, whose list holds the same primitive objects.
  std::shared_ptr<clsHatch> GetCopy() const;
  void SetData(pugi::xml_node element);
  // A document holding this hatch's element with its primitives, for the caller to copy.
  pugi::xml_document ToXML() const;
};
