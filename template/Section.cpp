/*
 * Reads a page section from XML, rebuilds its XML for saving, and looks up columns by type.
 * SetData overlays the element on the present values: a missing attribute leaves its member as it
 * was, except for the radius. Two copies of the box are kept, one as read and one in use, and
 * GetXML saves the one in use. The key titles live in a separate element, which GetTitlesXML
 * builds and SetData reads back through its last argument.
 */
#include "template/Section.h"

#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "model/NilObjectException.h"
#include "model/XMLExtends.h"

namespace {

// Lines are compared as texts, not as lengths, so "1 in" and "1.0 in" count as different. Type and
// ray take no part.
bool sameLine(const Shape& a, const Shape& b) {
  return qv::equalsIgnoreCase(a.x1, b.x1) && qv::equalsIgnoreCase(a.x2, b.x2) &&
         qv::equalsIgnoreCase(a.y1, b.y1) && qv::equalsIgnoreCase(a.y2, b.y2) &&
         qv::equalsIgnoreCase(a.Width, b.Width);
}

}  // namespace

// The pointer leads into the caller's vector and goes stale when that vector reallocates.
Column* Section::GetColumn(std::vector<::Column>* columns, const std::string& columnType) {
  if (!columns) return nullptr;
  for (::Column& c : *columns)
    if (qv::equalsIgnoreCase(c.getColumnType(), columnType)) return &c;
  return nullptr;
}

pugi::xml_document Section::GetTitlesXML() const {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("keytitles");
  XMLExtends::AddChildNode(root, "columndescriptions", columnDescriptionsTitle);
  XMLExtends::AddChildNode(root, "materials", materialSymbolsTitle);
  XMLExtends::AddChildNode(root, "samplers", samplerSymbolsTitle);
  XMLExtends::AddChildNode(root, "other", otherSymbolsTitle);
  XMLExtends::AddChildNode(root, "watersolidtitle", waterSolidTitle);
  XMLExtends::AddChildNode(root, "wateropentitle", waterOpenTitle);
  return doc;
}

pugi::xml_document Section::GetXML() const {
  pugi::xml_document doc;
  pugi::xml_node e = doc.append_child(Name.c_str());
  // Enabled is held as free text; saving reduces it to true or false.
  XMLExtends::AddOrUpdateAttribute(e, "enabled", MiscExtends::BoolVal(Enabled) ? "true" : "false");
  XMLExtends::AddOrUpdateAttribute(e, "x1", x1);
  XMLExtends::AddOrUpdateAttribute(e, "y1", y1);
  XMLExtends::AddOrUpdateAttribute(e, "x2", x2);
  XMLExtends::AddOrUpdateAttribute(e, "y2", y2);
  XMLExtends::AddOrUpdateAttribute(e, "roundrectradius", Radius);
  XMLExtends::AddOrUpdateAttribute(e, "width", Width);
  XMLExtends::AddOrUpdateAttribute(e, "font", FontSize);
  XMLExtends::AddOrUpdateAttribute(e, "columntop", ColumnTop);
  XMLExtends::AddOrUpdateAttribute(e, "columnlength", ColumnLength);
  // The leading :: is needed because the member Shape hides the class of that name.
  for (const ::Shape& s : Shape) {
    pugi::xml_node line = e.append_child(s.Type.c_str());
    XMLExtends::AddOrUpdateAttribute(line, "x1", s.x1);
    XMLExtends::AddOrUpdateAttribute(line, "y1", s.y1);
    XMLExtends::AddOrUpdateAttribute(line, "x2", s.x2);
    XMLExtends::AddOrUpdateAttribute(line, "y2", s.y2);
    XMLExtends::AddOrUpdateAttribute(line, "width", s.Width);
  }
  return doc;
}

void Section::SetData(pugi::xml_node element, bool clearShapes, const std::string& keyTitle_,
                      const std::string& keyNumber_, pugi::xml_node keyTitles) {
  // Checked first, so an empty handle leaves the section unchanged.
  if (!element) throw NilObjectException("Section.SetData was given no element");
  Name = element.name();
  // Kept before the overlay so that a bare "0" can be undone further down.
  const std::string oldX2 = x2;
  const std::string oldY2 = y2;
  Enabled = XMLExtends::GetAttrValue(element, "enabled", Enabled);
  x1 = XMLExtends::GetAttrValue(element, "x1", x1);
  y1 = XMLExtends::GetAttrValue(element, "y1", y1);
  x2 = XMLExtends::GetAttrValue(element, "x2", x2);
  y2 = XMLExtends::GetAttrValue(element, "y2", y2);
  Radius = XMLExtends::GetAttrValue(element, "roundrectradius", "0.05 in");
  // Copied before the "0" handling: if x2 was "7.5 in" and the element says "0", defaultX2 becomes
  // "0" while x2 returns to "7.5 in".
  defaultX1 = x1;
  defaultY1 = y1;
  defaultX2 = x2;
  defaultY2 = y2;
  // A bare "0" for the far corner is what older templates wrote for "not set".
  if (x2 == "0") x2 = oldX2;
  if (y2 == "0") y2 = oldY2;
  Width = XMLExtends::GetAttrValue(element, "width", Width);
  FontSize = XMLExtends::GetAttrValue(element, "font", FontSize);
  ColumnTop = XMLExtends::GetAttrValue(element, "ColumnTop", ColumnTop);
  ColumnLength = XMLExtends::GetAttrValue(element, "ColumnLength", ColumnLength);

  if (clearShapes) Shape.clear();
  for (int i = 0; i < XMLExtends::numChildrenWithTag(element, "line"); ++i) {
    ::Shape s("line");
    pugi::xml_node child = XMLExtends::GetNthChildWithTag(element, "line", i, true);
    s.x1 = XMLExtends::GetAttrValue(child, "x1", s.x1);
    s.x2 = XMLExtends::GetAttrValue(child, "x2", s.x2);
    s.y1 = XMLExtends::GetAttrValue(child, "y1", s.y1);
    s.y2 = XMLExtends::GetAttrValue(child, "y2", s.y2);
    s.Width = XMLExtends::GetAttrValue(child, "width", s.Width);
    bool listed = false;
    // Shape already holds the lines added earlier in this loop, so a line repeated within the
    // element is taken once. The check also lets SetData run twice on the same element without
    // doubling its lines.
    for (const ::Shape& old : Shape) {
      if (sameLine(old, s)) {
        listed = true;
        break;
      }
    }
    if (!listed) Shape.push_back(std::move(s));
  }

  keyTitle = keyTitle_;
  keyNumber = keyNumber_;
  // An empty handle leaves the titles as they stand, while keyTitle and keyNumber are replaced on
  // each call, even by empty texts.
  if (keyTitles) {
    columnDescriptionsTitle = XMLExtends::GetValue(keyTitles, "columndescriptions", columnDescriptionsTitle);
    materialSymbolsTitle = XMLExtends::GetValue(keyTitles, "materials", materialSymbolsTitle);
    samplerSymbolsTitle = XMLExtends::GetValue(keyTitles, "samplers", samplerSymbolsTitle);
    otherSymbolsTitle = XMLExtends::GetValue(keyTitles, "other", otherSymbolsTitle);
    waterOpenTitle = XMLExtends::GetValue(keyTitles, "wateropentitle", waterOpenTitle);
    waterSolidTitle = XMLExtends::GetValue(keyTitles, "watersolidtitle", waterSolidTitle);
  }
}
