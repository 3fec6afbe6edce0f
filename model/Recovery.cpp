/*
 * Fills a core run from its XML element, overwriting both members.
 */
#include "model/Recovery.h"

#include "model/XMLExtends.h"

void Recovery::setData(pugi::xml_node node) {
  Length = XMLExtends::GetAttrValue(node, "Length", "0");
  Recovery = XMLExtends::GetAttrValue(node, "Recovery");
}
