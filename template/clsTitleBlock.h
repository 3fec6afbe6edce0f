// The settings of a template's title block that belong to the whole template: its panels, the
// company information with the panel or box that holds it, and how project information is given.
#pragma once

#include <string>

#include <pugixml.hpp>

class veDAD;

class clsTitleBlock {
 public:
  std::string NumPanels = "2";
  std::string CompanyInfo;
  std::string CompanyInfoPanel = "1";
  std::string ShowCompanyInfo = "0";
  std::string x1;
  std::string x2;
  std::string y1;
  std::string y2;
  std::string FreeFormProjectInfo;
  std::string ProjectX1;
  std::string ProjectX2;
  std::string ProjectY1;
  std::string ProjectY2;

  // The company information shown until a template gives its own.
  static std::string companyInfoPlaceholder();

  // Reads the block from its "titleblock" element; with no element the block keeps the
  // placeholder and its other new values. Never fails on the element's content.
  void SetData(pugi::xml_node element);

  // Draws the company box, when shown, mapped as x * xScale + xOffset, y * yScale + yOffset.
  // Defined by the printing layer (print/).
  void Print(veDAD& pdf, double xOffset, double yOffset, double xScale, double yScale) const;

  // Replaces every child of the "titleblock" element with the block's three children.
  void writeTo(pugi::xml_node element) const;
};
