/*
 * Moves a piece of page furniture between its XML element and text members, and turns its
 * alignment word into a code. The element's tag supplies the type on reading and is not written
 * here, so the element handed to writeTo must already carry the right name. The page flags travel
 * as showonpage0 to showonpage2.
 */
#include "template/PageItem.h"

#include "base/TextUtil.h"
#include "model/XMLExtends.h"

// Three empty flags, so that indexes 0 to 2 exist before anything is read.
PageItem::PageItem() : ShowOnPage(3) {}

// Centred is the fallback here, so an empty text gives 4.
int PageItem::Align() const {
  if (qv::equalsIgnoreCase(Alignment, "left")) return 1;
  if (qv::equalsIgnoreCase(Alignment, "right")) return 2;
  return 4;
}

void PageItem::readFrom(pugi::xml_node e) {
  Enabled = XMLExtends::GetAttrValue(e, "enabled", "0");
  X1 = XMLExtends::GetAttrValue(e, "x1", "0 in");
  Y1 = XMLExtends::GetAttrValue(e, "y1", "0 in");
  Rotate = XMLExtends::GetAttrValue(e, "rotate", "0");
  Font = XMLExtends::GetAttrValue(e, "font", Font);
  // Older templates call the alignment "justify".
  Alignment = XMLExtends::GetAttrValue(e, "align", XMLExtends::GetAttrValue(e, "justify", Alignment));
  Filename = XMLExtends::GetAttrValue(e, "filename", "");
  Label = XMLExtends::GetAttrValue(e, "label", "");
  Separator = XMLExtends::GetAttrValue(e, "separator", "of");
  Width = XMLExtends::GetAttrValue(e, "width", "");
  Type = e.name();
  // Restores the three slots the loop writes by index, should the public vector have been resized.
  ShowOnPage.resize(3);
  for (int k = 0; k < 3; ++k)
    ShowOnPage[static_cast<std::size_t>(k)] = XMLExtends::GetAttrValue(e, "showonpage" + std::to_string(k), "true");
}

void PageItem::writeTo(pugi::xml_node e) const {
  XMLExtends::AddOrUpdateAttribute(e, "x1", X1);
  XMLExtends::AddOrUpdateAttribute(e, "y1", Y1);
  XMLExtends::AddOrUpdateAttribute(e, "label", Label);
  XMLExtends::AddOrUpdateAttribute(e, "separator", Separator);
  XMLExtends::AddOrUpdateAttribute(e, "width", Width);
  XMLExtends::AddOrUpdateAttribute(e, "align", Alignment);
  XMLExtends::AddOrUpdateAttribute(e, "enabled", Enabled);
  XMLExtends::AddOrUpdateAttribute(e, "filename", Filename);
  XMLExtends::AddOrUpdateAttribute(e, "rotate", Rotate);
  XMLExtends::AddOrUpdateAttribute(e, "font", Font);
  // A vector shorter than three gives empty flags: with one entry, showonpage1 and showonpage2 are
  // written empty.
  for (std::size_t k = 0; k < 3; ++k)
    XMLExtends::AddOrUpdateAttribute(e, "showonpage" + std::to_string(k), k < ShowOnPage.size() ? ShowOnPage[k] : "");
}
