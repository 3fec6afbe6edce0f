// A rectangular part of a template page: "top" (the title block), "headers" (the log-header
// block) or "log" (the log body, which holds the key on the key page), with its box, its divider
// lines and the titles of the key's parts. Lengths stay the texts they were given.
#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "template/Column.h"
#include "template/Shape.h"

class Header;
class LogData;
class TextBox;
class clsTitleBlock;
class veDAD;

class Section {
 public:
  std::string columnDescriptionsTitle = "COLUMN DESCRIPTIONS";
  std::string ColumnLength = "0 in";
  std::string ColumnTop = "0 in";
  // The box exactly as read, against which the divider lines are measured and stretched.
  std::string defaultX1;
  std::string defaultX2;
  std::string defaultY1;
  std::string defaultY2;
  std::string Enabled = "false";
  std::string FontSize = "8 pt";
  std::string keyNumber;
  std::string keyTitle = "Key";
  std::string labTestsTitle = "FIELD AND LABORATORY TEST ABBREVIATIONS";
  std::string materialSymbolsTitle = "MATERIAL GRAPHIC SYMBOLS";
  std::string Name;
  std::string notesTitle = "GENERAL NOTES";
  std::string otherSymbolsTitle = "OTHER GRAPHIC SYMBOLS";
  double PaperXScale = 1.0;
  double PaperYScale = 1.0;
  std::string Radius = "0.05 in";
  std::string samplerSymbolsTitle = "TYPICAL SAMPLER GRAPHIC SYMBOLS";
  std::vector<::Shape> Shape;
  std::string waterOpenTitle = "Water level (at time of drilling, ATD)";
  std::string waterSolidTitle = "Water level (after waiting, AW)";
  std::string Width = "0.005 in";
  std::string x1 = "0 in";
  std::string y1 = "0 in";
  std::string x2 = "0 in";
  std::string y2 = "0 in";

  // The first column whose type name is columnType (any letter case); nullptr for none.
  static ::Column* GetColumn(std::vector<::Column>* columns, const std::string& columnType);

  // A new "keytitles" element, the root of the returned document.
  pugi::xml_document GetTitlesXML() const;
  // A new element named Name holding the section and its divider lines, the root of the
  // returned document; the caller copies it into the template.
  pugi::xml_document GetXML() const;

  // Draws the section on the begun page: box, divider lines, header fields, the displayed
  // columns over the page's depth range and, on the key page's log section, the key. Returns
  // the names of the hatches used, in order, duplicates kept. The section's own fields are left
  // as they were. Defined by the printing layer (print/).
  std::vector<std::string> Print(veDAD& pdf, int pageNumber, const std::vector<double>& logAmounts, LogData& log,
                                 std::vector<::Column>& columns, const std::vector<std::string>& displayed,
                                 std::vector<::Header>* headers, const std::string& fontName,
                                 std::vector<TextBox>* textBoxes, clsTitleBlock* titleBlock, double xScale,
                                 double yScale, bool autoMaterials, bool autoSamplers,
                                 std::vector<std::string>& materialList, std::vector<std::string>& samplerList,
                                 bool printColor, bool printBackColor);

  // Reads the section from its element (NilObjectException for none). clearShapes empties the
  // divider lines first; without it only lines not yet listed are added. keyTitles, when given,
  // supplies the key titles.
  void SetData(pugi::xml_node element, bool clearShapes, const std::string& keyTitle,
               const std::string& keyNumber, pugi::xml_node keyTitles);
};
