// A symbol legend of a template page: the shape of a key box with fewer settings.
#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "template/Item.h"

class SymbolLegend {
 public:
  std::string BoxHeight;
  std::string BoxWidth;
  std::string DescriptionFont;
  std::vector<::Item> Item;
  std::string ItemFontSize;
  std::string ItemsPerCol;
  std::string LabelFont;
  std::string NumCols;
  std::string OffsetFromBox;
  std::string Title;
  std::string TitleBold;
  std::string Type;
  std::string Width;
  std::string x1;
  std::string y1;

  // Fills the legend from a "symbollegend" element (NilObjectException for none).
  void SetData(pugi::xml_node element);

  // Writes every setting of the legend into a "symbollegend" element that the page writer has
  // just appended for it.
  void writeSettings(pugi::xml_node element) const;
};
