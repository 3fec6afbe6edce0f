// One column of a page template: which log data it shows, its width and place in the row of
// displayed columns, its frame lines and ticks, its printed titles and the options of the
// groundwater, blow-count and well drawing. Every stored value is text, as the template file
// holds it; lengths carry their unit ("0.25 in") and are converted where they are used.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

class LogData;
class veDAD;

// What a column shows. The numbers are stored in the template file, so they never change.
enum class ztColumnType : std::int64_t {
  None = -1,  // no type has the name asked for
  Elevation = 0,
  Depth = 1,
  SampleType = 2,
  SampleID = 3,
  BlowCounts = 4,
  Consistency = 5,
  MaterialType = 6,
  MaterialGraphicSymbol = 7,
  MaterialDescription = 8,
  WellLog = 9,
  Remarks = 10,
  CustomColumn1 = 11,
  CustomColumn2 = 12,
  CustomColumn3 = 13,
  CustomColumn4 = 14,
  CustomColumn5 = 15,
  CustomColumn6 = 16,
  CustomColumn7 = 17,
  Elevation2 = 18,
  Depth2 = 19,
  Recovery = 20,
  BlowGraph = 21,
};

class Column {
 public:
  // Stored in the "column" element. The values are those of a column before anything is read.
  std::string ColumnType = "0";
  std::string AutoContinueLayers;
  std::string DrawGridLines = "0";
  std::string DrawLeft = "0";
  std::string DrawLeftLabels;
  std::string DrawLeftTicksLeft = "0";
  std::string DrawLeftTicksRight = "0";
  std::string DrawRight;
  std::string DrawRightLabels = "0";
  std::string DrawRightTicksLeft = "0";
  std::string DrawRightTicksRight = "0";
  std::string DrawTop = "1";
  std::string EnglishConvert = "1";
  std::string EnglishDescription;
  std::string EnglishTitle;
  std::string FontSize = "6 pt";
  std::string FontSizeTitle = "8";
  std::string Justify = "1";
  std::string LineWidth = "0.0175 in";
  std::string LineWidthLeft = "0.0175 in";
  std::string LineWidthRight = "0.0175 in";
  std::string LineWidthTop = "0.0175 in";
  std::string MetricConvert = "1";
  std::string MetricDescription;
  std::string MetricTitle;
  std::string PipeWidth = "0.1 in";
  std::string PrintBoundary = "1";
  std::string PrintBoundarySample = "0";
  std::string RotateText = "1";
  std::string ScreenTitle;
  std::string ShowBlowValue = "1";
  std::string ShowBlowGraph = "0";
  std::string ShowWater = "0";
  std::string ShowWaterText = "0";
  std::string ShowWellKey = "false";
  std::string ShowWellKeyWater = "false";
  std::string ShrinkText = "false";
  std::string Visible = "false";
  std::string WaterOffset = "0.25 in";
  std::string WaterSide = "1";
  std::string WaterSize = "0.1 in";
  std::string WaterLineWidth;
  std::string Width = "0.25 in";

  // Working values of layout and printing; never stored. A column that has not been placed
  // stands at "-1 in" to "0 in", which the printing passes over.
  std::string x1 = "-1 in";
  std::string x2 = "0 in";
  std::string y0 = "0 in";
  std::string y1 = "0 in";
  std::string y2 = "0 in";
  double topDepth = 0;
  double bottomDepth = 30;
  double LastBottomDepth = 0;
  double chartMargin = 0.05;
  std::string TickInterval = "6";
  std::string MinorTicksPerMajor = "5";
  std::vector<std::string> hatchList;
  LogData* ld = nullptr;  // the log being drawn, attached by the printing (not owned)
  veDAD* pdf = nullptr;   // the writer being drawn on, attached by the printing (not owned)
  std::string AddCont = "0";
  std::string origWidth;
  std::string origX1;

  // The name of this column's type.
  std::string getColumnType() const;
  static std::string getColumnType(ztColumnType type);
  // "Unknown" for a number outside the enumeration.
  static std::string getColumnType(std::int64_t type);
  // Names and the older names of earlier templates, in any letter case; None for other texts.
  static ztColumnType getColumnType(std::string_view name);

  // The printed title for the log being drawn (its output units decide). Throws
  // NilObjectException when no log is attached.
  std::string GetTitle() const;

  // Reads every stored member from a "column" element; throws NilObjectException for none.
  void SetData(pugi::xml_node element);
  // Appends the stored members to an empty "column" element; throws NilObjectException for none.
  void SaveData(pugi::xml_node element) const;

  // Places the left edge at x (a length) and returns the right edge, x plus Width, in inches.
  std::string SetX1(const std::string& x);

  // Printing. These members are defined by the printing layer (print/), which is the only
  // caller; the template model itself never draws.
  //
  // Draws this column of one log on one page (frame, title, depth ticks, then the renderers in
  // the order layers, samples, recoveries, pictures, water, well) and returns the column's own
  // list of hatch names used.
  std::vector<std::string>& Print(veDAD& pdf, const std::string& xOffset, const std::string& y0,
                                  const std::string& y1, const std::string& y2, double top,
                                  double bottom, LogData& log, double sectionLeft,
                                  double sectionRight, double xScale, Column* wellLogColumn,
                                  Column* remarksColumn, std::vector<std::string>& materialList,
                                  std::vector<std::string>& samplerList, bool printColor,
                                  bool printBackColor);
  // A depth text of the log (input units; subUnit: inches or centimetres) in output main units.
  double ConvertDepth(const std::string& text, bool subUnit) const;
  // The page y in inches of a depth in output units on the current page.
  double ConvertToPaperUnits(double depth) const;

  void PrintLayers(const std::string& xOffset, std::vector<std::string>& materialList,
                   bool printColor, bool printBackColor);
  void PrintImages(const std::string& xOffset);
  void PrintSamples(const std::string& xOffset, std::vector<std::string>& samplerList);
  void PrintRecoveries(const std::string& xOffset);
  void PrintWater(const std::string& xOffset);
  void PrintWell(const std::string& xOffset, Column* wellLogColumn, Column* remarksColumn,
                 std::vector<std::string>& materialList);
};
