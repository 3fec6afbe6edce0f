/*
 * Converts a legend or key entry between its six texts and an XML element, without checking the
 * texts.
 */
#include "template/Item.h"

#include "model/XMLExtends.h"

// The document owns the element, so the caller must keep the returned document alive while it
// copies the node out.
pugi::xml_document Item::GetXML() const {
  pugi::xml_document doc;
  pugi::xml_node e = doc.append_child("item");
  XMLExtends::AddOrUpdateAttribute(e, "BoxedText", BoxedText);
  XMLExtends::AddOrUpdateAttribute(e, "BoxSizeText", BoxSizeText);
  XMLExtends::AddOrUpdateAttribute(e, "Label", Label);
  XMLExtends::AddOrUpdateAttribute(e, "Description", Description);
  XMLExtends::AddOrUpdateAttribute(e, "Symbol", Symbol);
  XMLExtends::AddOrUpdateAttribute(e, "SymbolType", SymbolType);
  return doc;
}

void Item::readFrom(pugi::xml_node element) {
  BoxedText = XMLExtends::GetAttrValue(element, "BoxedText", "");
  BoxSizeText = XMLExtends::GetAttrValue(element, "BoxSizeText", "");
  Label = XMLExtends::GetAttrValue(element, "Label", "");
  // The other five texts fall back to empty. After a load and save the "other" stands in the
  // element explicitly.
  SymbolType = XMLExtends::GetAttrValue(element, "symboltype", "other");
  Symbol = XMLExtends::GetAttrValue(element, "symbol", "");
  Description = XMLExtends::GetAttrValue(element, "Description", "");
}
