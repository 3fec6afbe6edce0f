// The section plot of a fence sheet: the plot frame, the distance axis and the elevation (or
// depth) axis with their labels, scale bars and grids, and each log on the section as a strip of
// its layers with its title, data-column headings and the data columns beside it (USCS labels,
// samples, blow values and graph, custom values, well construction and groundwater levels).
// Positions are page inches from the top-left corner, y downwards.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class HatchPrinter;
class LogData;
class clsFenceOptions;
class veDAD;
namespace qv {
class PatternLibraryCache;
}

class clsFenceLog {
 public:
  clsFenceLog(const std::vector<std::shared_ptr<LogData>>& logs, clsFenceOptions& options);

  // Draws the section on the writer's open page; the offsets shift the plot box and the scales
  // take it from the design paper to the output paper. Returns the material IDs of the layers'
  // fills and of the wells' backfill, log by log, repeats kept.
  std::vector<std::string> Print(veDAD& writer, double xOffset, double yOffset, double pageXScale, double pageYScale);
  // One log's strip: title, column headings, blow-graph arrows, layer fills and USCS labels.
  // Returns the materials its fills recorded.
  std::vector<std::string> PrintLayers(LogData& log, double stripLeft, double stripRight, double pageYScale,
                                       bool ignoreElevation);
  void PrintSamples(LogData& log, double stripLeft, double stripRight, double pageYScale, bool ignoreElevation);
  void PrintWater(LogData& log, double x, double pageYScale, bool ignoreElevation);
  // Returns the materials of the backfill intervals it reached.
  std::vector<std::string> PrintWell(LogData& log, double stripLeft, double stripRight, double pageYScale,
                                     bool ignoreElevation);
  void SetSection(double x1, double y1, double x2, double y2);

  // A depth text of the log in the section's long unit (feet or metres); shortUnit says the text
  // is in the log's short unit (inches or centimetres).
  double ConvertDepth(const LogData& log, const std::string& value, bool shortUnit) const;

  // How the notes name a boring: its label in quotes, or its place in the project's list when it
  // has no label.
  static std::string boringName(const LogData& log, std::size_t index);

  // Whether a coordinate text holds a number. A boring needs both of its coordinates to stand on
  // the section or the plan: an empty or other text means nobody gave it one.
  static bool isCoordinate(const std::string& text);

  // Signed distance along the section line from its first end point to the foot of the point
  // (east, north); negative behind the first end point.
  double distanceAlong(double east, double north) const;

  std::int64_t DefaultFontSize = 8;
  clsFenceOptions* FenceOptions = nullptr;
  // One sentence for every boring on the fence that Print left off the section, saying why
  // (those without coordinates excepted: the sheet tells of them).
  std::vector<std::string> notes;
  // Each strip the last Print drew, in drawing order: the log's place in logs and the strip's
  // left and right edge on the page.
  struct PlacedStrip {
    std::size_t index;
    double left, right;
  };
  std::vector<PlacedStrip> placedStrips;
  // Names of the named hatches drawn on the section, in order of use, repeats kept.
  std::vector<std::string> hatchlist;
  std::string InputUnits;
  std::vector<std::shared_ptr<LogData>> logs;
  std::string Name;
  double OutputShortInLong = 0;
  std::string OutputUnits;
  veDAD* pdf = nullptr;
  bool printBackColor = false;
  bool printColor = false;
  double SectionX1 = 0, SectionX2 = 0, SectionY1 = 0, SectionY2 = 0;
  std::string Type = "line";
  double unitConversionFactor = 1;
  std::string Width = "0.001 in";
  std::string x1 = "0", x2 = "0";
  std::int64_t xFirstLabel = 0, xMax = 0, xMin = 0, xStep = 0;
  double xScale = 1;
  std::string y1 = "0", y2;
  std::int64_t yFirstLabel = 0, yMax = 0, yMin = 0, yStep = 0;
  double yScale = 1;
  // The print job's libraries, handed to every hatch printer of the section.
  std::shared_ptr<qv::PatternLibraryCache> libraries;

  // An axis is labelled only when its range and step make a sensible number of ticks.
  static constexpr std::int64_t kMaxTicks = 1000;
  static bool axisUsable(std::int64_t first, std::int64_t end, std::int64_t step, bool ascending);

 private:
  void drawDistanceAxis(double plotLeft, double plotRight, double plotTop, double plotBottom);
  void drawVerticalAxis(double plotLeft, double plotRight, double plotTop, double plotBottom);
  void placeLogs(double plotLeft, double pageYScale, std::int64_t onFenceCount, std::vector<std::string>& result);
  double pageY(double plotTopInches, double groundElevation, double depth) const;
  double groundElevation(const LogData& log, bool ignoreElevation) const;
  void stripFill(double stripLeft, double stripRight, double backTop, double backBottom, double hatchTop,
                 double hatchBottom, const std::string& material, const std::string& fore, const std::string& back,
                 HatchPrinter& printer);
};
