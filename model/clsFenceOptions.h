// Every setting of one fence diagram: where the sheet's boxes lie, the papers, the section line,
// the axes of the section plot, the log strips and their data columns, the title block and the
// print switches. Stored as a "fence" element in the project file and in each page template.
// Whatever a "fence" element holds that these settings do not know is kept and written back.
#pragma once

#include <array>
#include <string>

#include <pugixml.hpp>

class clsFenceOptions {
 public:
  // Settings with all their defaults (read from an empty "fence" element).
  clsFenceOptions();
  // Settings read from the given "fence" element; an absent node reads as an empty element.
  // Missing child elements are added, empty, to the element read.
  explicit clsFenceOptions(pugi::xml_node fence);
  clsFenceOptions(const clsFenceOptions& other);
  clsFenceOptions& operator=(const clsFenceOptions& other);

  // A new "fence" element, the root of a document of its own, holding every setting and what
  // the element read held beyond them.
  pugi::xml_document GetData() const;

  // Lays the other object's settings over these: the axis group always, the layout group (boxes,
  // texts, data columns, units) when includeLayout is set. The title row heights, PrintScale,
  // ScaleToPaper and printBackColor never change.
  void MergeFenceOptions(const clsFenceOptions& other, bool includeLayout);

  // The width (height) of the section plot box in inches, as a length text ("6.5 in").
  std::string HorizontalLength() const;
  std::string VerticalLength() const;

  // Booleans.
  bool AutoMaterials = false;
  bool IgnoreCoordinates = false;
  bool IgnoreElevation = false;
  bool printBackColor = false;
  bool printColor = true;

  // Section end points (index 0 the left end, 1 the right end) and the data columns beside each
  // log strip (index 0 next to the strip).
  std::array<std::string, 2> EW;
  std::array<std::string, 2> NS;
  std::array<std::string, 3> PrintLeft;
  std::array<std::string, 3> PrintLeftTitle;
  std::array<std::string, 3> PrintRight;
  std::array<std::string, 3> PrintRightTitle;

  std::string CopiedTemplateValues = "false";
  std::string FenceUnits;

  std::string PageX1, PageY1, PageX2, PageY2;
  std::string PaperSizeDesign, PaperSizeOutput;
  std::string ScaleToPaper = "true";

  std::string FenceX1, FenceY1, FenceX2, FenceY2;
  std::string HorizontalMin, HorizontalScale, HorizontalFirstLabel, HorizontalStep, HorizontalGrid;
  std::string VerticalMax, VerticalScale, VerticalFirstLabel, VerticalStep, VerticalGrid;
  std::string PrintScaleHorizontal, PrintScaleVertical;
  std::string AxisDataFontSize, AxisLabelFontSize;
  // "white" when the logs are printed in front of the grid, empty for no fill behind them.
  std::string FenceLogBackColor = "white";

  std::string LogWidth, DataWidth, LogTitleOffset, DataTitleOffset, DataFontSize;
  std::string TitleRotation;

  std::string MaterialX1, MaterialY1, MaterialX2, MaterialY2, PrintMaterial;
  std::string PlanX1, PlanY1, PlanX2, PlanY2, PrintSitePlan, PrintScale;
  std::string FenceKeyX1, FenceKeyY1, FenceKeyX2, FenceKeyY2, PrintFenceKey;

  std::string PrintTitleBlock, TitleBlockX1, TitleBlockX2, TitleBlockY2;
  std::string Company, CompanyHeight, PrintCompany;
  std::string Title, TitleHeight, PrintTitle;
  std::string SubTitle, SubtitleHeight, PrintSubtitle;
  std::string ProjectTitle, ProjectTitleHeight, Project, ProjectHeight, PrintProject;
  std::string FigureTitle, Figure, PrintFigure;

 private:
  void read(pugi::xml_node fence);
  // A copy of the element read, for what the settings do not know.
  pugi::xml_document kept_;
};
