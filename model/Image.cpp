/*
 * Fills an Image from its element's attributes, falling back to a default where one is missing or
 * empty.
 */
#include "model/Image.h"

#include "model/XMLExtends.h"

using XMLExtends::GetAttrValue;

void Image::SetData(pugi::xml_node node) {
  Top = GetAttrValue(node, "Top", "0");
  Column = GetAttrValue(node, "Column", "Material Description");
  // Older files called these Justify and Height.
  Align = GetAttrValue(node, "Align", GetAttrValue(node, "Justify", "left"));
  // The inner call supplies the outer one's default: Length wins, then Height, then "0".
  Length = GetAttrValue(node, "Length", GetAttrValue(node, "Height", "0"));
  Filename = GetAttrValue(node, "Filename");
}
