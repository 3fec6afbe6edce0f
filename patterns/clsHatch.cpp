/*
 * Reads a hatch from its library element, compares and copies it, and writes it back as an
 * element. The hatch handles its own attributes and walks the list, while each clsHatchShape
 * reads, compares and writes its own points. Every method spells out the fields by hand, so a new
 * attribute has to be entered in all four of them to survive a load, a copy and a save.
 */
#include "patterns/clsHatch.h"

#include "base/TextUtil.h"
#include "model/XMLExtends.h"

bool clsHatch::Compare(const clsHatch& other) const {
  using qv::equalsIgnoreCase;
  if (!equalsIgnoreCase(Description, other.Description) || !equalsIgnoreCase(Fill, other.Fill) ||
      !equalsIgnoreCase(Name, other.Name) || !equalsIgnoreCase(Rotate, other.Rotate) ||
      !equalsIgnoreCase(Size, other.Size) || !equalsIgnoreCase(Width, other.Width) ||
      Shape.size() != other.Shape.size() || !equalsIgnoreCase(FillColor, other.FillColor) ||
      !equalsIgnoreCase(Location, other.Location) || !equalsIgnoreCase(PointSize, other.PointSize))
    return false;
  // The primitives count too: a user's edited geometry of a built-in hatch must not compare
  // equal to the built-in one, or loading would drop it and the next save would erase it.
  for (std::size_t i = 0; i < Shape.size(); ++i) {
    // The pointer test lets a hatch and its copy, which share their primitives, match without
    // building point texts. It also settles the case of two null entries, so the next line only
    // has to reject a single null before dereferencing.
    if (Shape[i] == other.Shape[i]) continue;
    if (!Shape[i] || !other.Shape[i] || !Shape[i]->SameAs(*other.Shape[i])) return false;
  }
  return true;
}

std::shared_ptr<clsHatch> clsHatch::GetCopy() const {
  auto copy = std::make_shared<clsHatch>();
  copy->Description = Description;
  copy->Fill = Fill;
  copy->FillColor = FillColor;
  copy->Location = Location;
  copy->Name = Name;
  copy->PointSize = PointSize;
  copy->Rotate = Rotate;
  // Only the list is copied: clearing or refilling it in one hatch leaves the other alone, but a
  // point changed through a primitive shows in both.
  copy->Shape = Shape;
  copy->Size = Size;
  copy->Source = Source;
  copy->Width = Width;
  return copy;
}

void clsHatch::SetData(pugi::xml_node element) {
  Name = element.name();
  // For most attributes the value already held serves as the fallback, so a fresh hatch ends up
  // with the defaults from the class. PointSize and Location have no such default and get fixed
  // texts.
  Size = XMLExtends::GetAttrValue(element, "size", Size);
  PointSize = XMLExtends::GetAttrValue(element, "pointsize", "0.01 in");
  Fill = XMLExtends::GetAttrValue(element, "fill", Fill);
  FillColor = XMLExtends::GetAttrValue(element, "fillcolor", FillColor);
  Width = XMLExtends::GetAttrValue(element, "width", Width);
  Rotate = XMLExtends::GetAttrValue(element, "rotate", Rotate);
  Description = XMLExtends::GetAttrValue(element, "description", Description);
  Location = XMLExtends::GetAttrValue(element, "location", "full");
  Shape.clear();
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    // White space, comments and processing instructions between primitives are no primitives.
    if (child.type() != pugi::node_element) continue;
    auto shape = std::make_shared<clsHatchShape>();
    shape->Type = child.name();
    shape->Width = XMLExtends::GetAttrValue(child, "width", "");
    // A primitive without its own size takes the hatch's, so PointSize must have been read before
    // this loop runs.
    shape->PointSize = XMLExtends::GetAttrValue(child, "pointsize", PointSize);
    shape->SetData(XMLExtends::Content(child));
    Shape.push_back(std::move(shape));
  }
}

pugi::xml_document clsHatch::ToXML() const {
  pugi::xml_document doc;
  pugi::xml_node element = doc.append_child(Name.c_str());
  element.append_attribute("description").set_value(Description.c_str());
  element.append_attribute("fill").set_value(Fill.c_str());
  element.append_attribute("fillcolor").set_value(FillColor.c_str());
  element.append_attribute("rotate").set_value(Rotate.c_str());
  element.append_attribute("size").set_value(Size.c_str());
  element.append_attribute("pointsize").set_value(PointSize.c_str());
  element.append_attribute("width").set_value(Width.c_str());
  element.append_attribute("location").set_value(Location.c_str());
  for (const auto& shape : Shape) {
    if (!shape) continue;
    // The primitive's document owns its nodes, so it has to stay alive until append_copy has made
    // a deep copy.
    pugi::xml_document primitive = shape->ToXML();
    element.append_copy(primitive.document_element());
  }
  return doc;
}
