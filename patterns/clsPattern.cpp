/*
 * Adds hatch layers to a library entry and compares two entries field by field, leaving the layers
 * to clsHatch::Compare.
 */
#include "patterns/clsPattern.h"

#include "base/TextUtil.h"
#include "model/XMLExtends.h"

void clsPattern::AddHatch(const std::string& type, const std::string& location, const std::string& color) {
  auto layer = std::make_shared<clsHatch>();
  // Library hatches take their names from XML element names, which cannot hold blanks: "wide dots"
  // becomes "wide_dots".
  layer->Name = qv::replaceAll(type, " ", "_");
  layer->Location = location;
  layer->FillColor = color;
  Hatch.push_back(std::move(layer));
}

bool clsPattern::Compare(const clsPattern& other) const {
  using qv::equalsIgnoreCase;
  if (!equalsIgnoreCase(Description, other.Description)) return false;
  if (!equalsIgnoreCase(ID, other.ID)) return false;
  if (XMLExtends::ToBoolean(InUSCS) != XMLExtends::ToBoolean(other.InUSCS)) return false;
  if (XMLExtends::ToBoolean(OnKey) != XMLExtends::ToBoolean(other.OnKey)) return false;
  if (!equalsIgnoreCase(BackColor, other.BackColor)) return false;
  // Equal sizes keep the index below valid for both lists. Layers are matched by position, so the
  // same layers in another order count as different.
  if (Hatch.size() != other.Hatch.size()) return false;
  for (std::size_t i = 0; i < Hatch.size(); ++i)
    if (!Hatch[i]->Compare(*other.Hatch[i])) return false;
  return true;
}
