// A key box of a template page: a titled box whose entries are laid out in columns, such as the
// key page's abbreviations and general notes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "template/Item.h"

class veDAD;

class TextBox {
 public:
  struct FontStruc {
    std::string fontsize;  // at most 8 bytes, as the stored structure holds
    bool bold = false;
    bool underlined = false;
  };

  FontStruc BoxFont;
  FontStruc DescriptionFont;
  std::vector<std::string> HatchList;
  std::vector<::Item> Item;
  std::string ItemsPerCol;
  FontStruc LabelFont;
  std::string LineSpacing;
  std::string NumCols;
  bool printBackColor = false;
  bool printColor = true;
  std::string SBoxHeight = "0 in";
  std::string SBoxWidth = "0 in";
  std::string SOffsetFromBox = "0 in";
  std::string SymbolBoxHeight = "0 in";
  std::string SymbolBoxWidth = "0 in";
  std::string Title;
  FontStruc TitleFont;
  std::string Type;
  std::string Width;
  std::string x1;
  std::string y1;

  // The text wrapped in "<b>" and then "<u>" markup as the font asks.
  static std::string FormatString(std::string_view text, const FontStruc& font);

  // Draws the key box on the begun page at position (a length text replacing y1; empty keeps
  // y1) in the family fontName; fills HatchList with the hatches its swatches used and returns
  // the lowest point reached as a length text ("3.25 in"). On paper other than the design's, the
  // box's lengths stretch by the page's scales (x1 and position are on the paper already).
  // Nothing is drawn below foot (inches on the paper; 0: no limit): the entries it cuts are
  // named in the job's notes. Defined by print/.
  std::string Print(veDAD& pdf, const std::string& position, const std::string& fontName, double xScale = 1,
                    double yScale = 1, double foot = 0);

  // Fills the box from a "textbox" element (NilObjectException for none); missing font
  // children are created empty in the element.
  void SetData(pugi::xml_node element);

  // Writes every setting of the box into a "textbox" element that the page writer has just
  // appended for it, so that a box without an element of its own is read back as it was.
  void writeSettings(pugi::xml_node element) const;
};
