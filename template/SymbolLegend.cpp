/*
 * Loads a legend from XML and writes its settings back. Each attribute read has a fixed fallback,
 * so no value from an earlier load shows through when one is missing. Entries are loaded here too,
 * but writeSettings leaves them out: the page writer puts the "item" elements in itself.
 */
#include "template/SymbolLegend.h"

#include "model/NilObjectException.h"
#include "model/XMLExtends.h"

void SymbolLegend::SetData(pugi::xml_node element) {
  // Thrown before any member changes.
  if (!element) throw NilObjectException("SymbolLegend.SetData was given no element");
  x1 = XMLExtends::GetAttrValue(element, "x1", "0");
  y1 = XMLExtends::GetAttrValue(element, "y1", "0");
  Width = XMLExtends::GetAttrValue(element, "width", "7.05");
  NumCols = XMLExtends::GetAttrValue(element, "numcols", "2");
  // Stays empty when missing, so code using this member must cope with a text that is no number.
  ItemsPerCol = XMLExtends::GetAttrValue(element, "itemspercol", "");
  BoxHeight = XMLExtends::GetAttrValue(element, "boxheight", "0.3");
  BoxWidth = XMLExtends::GetAttrValue(element, "boxwidth", "0.3");
  OffsetFromBox = XMLExtends::GetAttrValue(element, "offsetfrombox", "0.15");
  Title = XMLExtends::GetAttrValue(element, "title", "");
  TitleBold = XMLExtends::GetAttrValue(element, "titlebold", "true");
  ItemFontSize = XMLExtends::GetAttrValue(element, "itemfontsize", "8");
  Type = XMLExtends::GetAttrValue(element, "type", "other");

  // Every entry text is read, also those a legend does not draw, so that a save gives back
  // what the file held instead of blanking them.
  Item.clear();
  // The list was emptied first, so a second load does not add to the first; entries follow the
  // order of the index i.
  for (int i = 0; i < XMLExtends::numChildrenWithTag(element, "item"); ++i) {
    ::Item entry;
    entry.readFrom(XMLExtends::GetNthChildWithTag(element, "item", i, true));
    Item.push_back(std::move(entry));
  }
}

// Meant for a new element; for a legend that already has one, the page writer updates just the
// title and the entries.
void SymbolLegend::writeSettings(pugi::xml_node element) const {
  XMLExtends::AddOrUpdateAttribute(element, "x1", x1);
  XMLExtends::AddOrUpdateAttribute(element, "y1", y1);
  XMLExtends::AddOrUpdateAttribute(element, "width", Width);
  XMLExtends::AddOrUpdateAttribute(element, "numcols", NumCols);
  XMLExtends::AddOrUpdateAttribute(element, "itemspercol", ItemsPerCol);
  XMLExtends::AddOrUpdateAttribute(element, "boxheight", BoxHeight);
  XMLExtends::AddOrUpdateAttribute(element, "boxwidth", BoxWidth);
  XMLExtends::AddOrUpdateAttribute(element, "offsetfrombox", OffsetFromBox);
  XMLExtends::AddOrUpdateAttribute(element, "title", Title);
  XMLExtends::AddOrUpdateAttribute(element, "titlebold", TitleBold);
  XMLExtends::AddOrUpdateAttribute(element, "itemfontsize", ItemFontSize);
  XMLExtends::AddOrUpdateAttribute(element, "type", Type);
}
