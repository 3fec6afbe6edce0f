/*
 * Copies three attributes of one node into the fields as text, passing "0" and "solid" as
 * defaults.
 */
#include "model/Water.h"

#include "model/AttributeSnapshot.h"

void Water::SetData(pugi::xml_node node) {
  static constexpr std::string_view kNames[] = {"Depth", "Text", "WaterType"};
  const qv::AttributeSnapshot attributes(node, kNames);
  Depth = attributes.get("Depth", "0");
  Text = attributes.get("Text");
  WaterType = attributes.get("WaterType", "solid");
}
