// A piece of page furniture of a template: the sheet number, the figure number, the footer or
// the logo (or an item of another type, kept as read). Its type is also the tag of its element.
#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

class veDAD;

class PageItem {
 public:
  std::string Alignment = "left";
  std::string Enabled = "0";
  std::string Filename;
  std::string Font = "Arial, 6, Regular";
  std::string Label;
  std::string Rotate = "0";
  std::string Separator = "of";
  // One flag per page kind: 0 the key page, 1 the first page, 2 the remaining pages.
  std::vector<std::string> ShowOnPage;
  std::string Type;
  std::string Width;
  std::string X1;
  std::string Y1;

  PageItem();

  // The writer's alignment code: 1 left, 2 right, 4 centred (also for any other word).
  int Align() const;

  // Draws the item on the begun page (nothing when it is not enabled). Defined by print/.
  void Print(veDAD& pdf, double xScale, double yScale, int pageNumber, int pageCount, const std::string& figureText,
             const std::string& footerText) const;

  // Reads the item from its element, whose tag is the item's type.
  void readFrom(pugi::xml_node element);
  // Writes the attributes into the item's new element.
  void writeTo(pugi::xml_node element) const;
};
