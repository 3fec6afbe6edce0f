#include "model/Water.h"

#include "model/XMLExtends.h"

void Water::SetData(pugi::xml_node node) {
  Depth = XMLExtends::GetAttrValue(node, "Depth", "0");
  Text = XMLExtends::GetAttrValue(node, "Text");
  WaterType = XMLExtends::GetAttrValue(node, "WaterType", "solid");
}
