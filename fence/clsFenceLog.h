// The section plot of a fence sheet: the plot frame, the distance axis and the elevation (or
// depth) axis with their labels, scale bars and grids, and each log on the section as a strip of
// its layers with its title, data-column headings and the data columns beside it (USCS labels,
// samples, blow values and graph, custom values, well construction and groundwater levels).
// Positions are page inches from the top-left corner, y downwards.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/KeptByText.h"
#include "print/DepthTexts.h"

class HatchPrinter;
class Layer;
class LogData;
class Sample;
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
  // Each strip the last Print drew, in drawing order: the log's place in logs, the log, the
  // strip's left and right edge on the page, the factor from its units to the section's, and how
  // far its drawing reaches on the page with the data columns in use beside it.
  struct PlacedStrip {
    std::size_t index = 0;
    LogData* log = nullptr;
    double left = 0, right = 0, unitFactor = 1;
    double drawnLeft = 0, drawnRight = 0;
  };
  std::vector<PlacedStrip> placedStrips;
  // The boxes the sheet draws beside the section (the sheet's frame, the site plan, the title
  // block), page inches, y down: the elevation labels right of the plot keep off their lines.
  struct SheetBox {
    double left = 0, top = 0, right = 0, bottom = 0;
  };
  std::vector<SheetBox> sheetBoxes;
  // The sheet frame's top line (page inches, y down), which a turned title keeps under.
  double sheetTop = -std::numeric_limits<double>::infinity();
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
  // A box on the page, in inches, y downwards.
  struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
  };
  // Where a strip's parts stand: its ground surface, the line of its headings, its columns.
  struct StripFrame {
    double ground = 0, plotTop = 0, stripTop = 0, lineHeight = 0, headingTop = 0;
    double shownTop = 0;  // the strip's top, or the plot's top or foot where its ground lies past it
    double logWidth = 0, dataWidth = 0, stripLeft = 0;
    // The top of the log's well (page y), infinity when it has none.
    double wellTop = std::numeric_limits<double>::infinity();
    double leftColumn(std::size_t i) const;
    double rightColumn(std::size_t i) const;
  };
  // A log's title: the origin and angle of its line, its size, and the page box the line takes.
  struct TitlePlace {
    double originX = 0, y = 0, angle = 0, size = 0, lineHeight = 0, width = 0;
    // A turned title fitted under the sheet's frame may stand on several lines.
    std::string text;
    std::vector<std::string> lines;
    double logWidth = 0;
    bool shown = true;
    bool aside = false;  // broken into lines and moved across them to stand clear
    Box box;
  };
  // A text in a column: centred on x, at its size, in one line or (too wide for the column even
  // at the smallest size) in several, the first with its baseline at baseline and each next
  // lineStep lower; the box of its lines.
  struct StripText {
    std::string text;
    std::vector<std::string> lines;
    double x = 0, baseline = 0, size = 0, lineStep = 0;
    Box box;
  };
  struct Heading {
    StripText text;
    double columnLeft = 0;
    bool well = false;  // the column shows the well
  };
  // One layer of a strip as the layer pass draws it: its interval, the fill of a gap above it,
  // the layer whose material fills it (its own, or the one it continues) and its USCS text.
  struct LayerPass {
    const Layer* layer = nullptr;
    double topY = 0, bottomY = 0, gapTopY = 0;
    const Layer* gapSource = nullptr;
    const Layer* fill = nullptr;
    std::string label;
  };

  // The size of the strips' texts in points: the setting read as a length ("7 pt", "0.1 in"), a
  // number alone being points.
  double dataFontSize() const;
  // The section's axes, worked out before anything is placed on them.
  void fitDistanceAxis(double plotLeft, double plotRight);
  void scaleVerticalAxis(double plotTop, double plotBottom);
  // How far a strip's drawing reaches out from its centre on one side: to its outermost column
  // in use (and the head of a blow graph's arrow on that column's outer line), or half the strip.
  double outermostReach(bool leftSide) const;
  void drawDistanceAxis(double plotLeft, double plotRight, double plotTop, double plotBottom);
  // The distance labels under the plot as they print, at the writer's current (the axis's) size:
  // one size for them all, the largest (never below 4 points) at which each fits its step a point
  // short; a label that would still come closer than a point to the last one printed is left out.
  // The box of each printed label's line, centred on its tick.
  struct DistanceLabels {
    double size = 0;
    std::vector<std::pair<std::string, Box>> shown;
    std::vector<std::string> leftOut;
  };
  DistanceLabels distanceLabels(double plotLeft, double plotBottom);
  void drawVerticalAxis(double plotLeft, double plotRight, double plotTop, double plotBottom);
  // A dashed grid line, drawn in pieces that leave out the boxes of the strips' texts.
  void drawGridLine(double xa, double ya, double xb, double yb);
  // The logs that stand on the section, in drawing order; notes the ones left off.
  const std::vector<PlacedStrip>& placeStrips(double plotLeft, std::int64_t onFenceCount);
  double pageY(double plotTopInches, double groundElevation, double depth) const;
  double groundElevation(const LogData& log, bool ignoreElevation) const;

  // The steps of a strip.
  StripFrame stripFrame(const LogData& log, double stripLeft, double pageYScale, bool ignoreElevation);
  // The elevation labels left or right of the plot, at the ticks of its side line, fitted between
  // the line and the boxes beside the plot, the last one above the distance label under the corner:
  // as they print, at the writer's current (the axis's) size, one size for them all, the box of
  // each printed label's line, and the notes naming those left out.
  struct ElevationLabels {
    double size = 0;
    std::vector<std::pair<std::string, Box>> shown;
    std::vector<std::string> notes;
  };
  ElevationLabels elevationLabels(bool leftSide, double plotLeft, double plotRight, double plotBottom);
  void drawElevationLabels(bool leftSide, double plotLeft, double plotRight, double plotBottom);
  TitlePlace titlePlace(const LogData& log, const StripFrame& frame);
  // Whether a distance tick down from the plot's top line runs through the box.
  bool meetsTopTick(const Box& box) const;
  // A tick of an axis that runs through the box: of the distance axis down from the plot's top
  // line (top), else of the elevation axis in from its sides or the bottom ticks.
  const Box* tickThrough(const Box& box, bool top) const;
  // The box of a title's whole lines where it stands now, or (letters) of the band its letters take.
  static Box titleBox(const TitlePlace& title, bool letters = false);
  // Each strip's title and headings as the sheet sets them, by the log's place in logs: those of
  // a later strip keep off the earlier strips' (a title lifted clear, a heading left out and
  // named), whether they stand above the plot or in it.
  struct StripLabels {
    TitlePlace title;
    std::vector<Heading> headings;
    // Left out with a strip the plot cuts off whole, above or below it: its title, and the texts
    // of its headings.
    bool titleLeftOut = false;
    std::vector<std::string> headingsLeftOut;
  };
  std::map<std::size_t, StripLabels> stripLabels;
  // Sets stripLabels, strip by strip in drawing order: the headings first, then the title.
  void arrangeStripLabels(const std::vector<PlacedStrip>& strips, double pageYScale);
  // What a strip draws inside the plot (a title keeps off the other strips' drawing, which would
  // cover it or run through it), and whether the plot cuts it off whole, above or below it.
  struct StripDrawing {
    Box box;
    bool outside = false;
    bool drawn() const { return box.left < box.right && box.top < box.bottom; }
  };
  std::vector<StripDrawing> stripDrawings(const std::vector<PlacedStrip>& strips, double pageYScale);
  // Whether near holds for any of the other strips' drawing that strip k's headings keep off: all
  // of a strip it does not overlap, and of one it overlaps what reaches out beyond its own drawing
  // on either side, where that strip's texts stand by themselves, and what that strip draws
  // (stripInks). Read where they stand: a crowded section's strips each overlap dozens.
  bool anyDrawingApart(const std::vector<PlacedStrip>& strips, const std::vector<StripDrawing>& drawings,
                       std::size_t k, const std::function<bool(const Box&)>& near) const;
  // Strip k's headings, into labels; returns the boxes of those it lifted. A heading that would
  // stand over a title or heading set before it (taken), or over the drawing apart (as one
  // spilling over its column may, beside a well's casing sticking up there, whose lines would run
  // through its letters), is lifted over its own column to just above what it meets, a few of its
  // lines at the most, clear of the other strips' drawing, the plot's top line, the axes' ticks
  // (down from that line and in from the plot's sides), and the other headings of its strip
  // (those set before it where they were set, those after it where they stand). Only one that
  // finds no such place is left out and named, and one that stands over the columns of a strip
  // its own overlaps: lifted there, among that strip's headings, it would have no clear owner.
  std::vector<Box> setHeadings(StripLabels& labels, const std::vector<PlacedStrip>& strips,
                               const std::vector<StripDrawing>& drawings, std::size_t k, const StripFrame& frame,
                               const std::vector<Box>& taken);
  // Moves the box up to just above what it comes near of keepOff, again and again, a few times
  // at the most; returns how far it went.
  static double liftClear(Box& box, const std::vector<Box>& keepOff);
  // Lifts strip k's title clear of the titles and headings set before it (taken), its own lifted
  // headings, the other strips' drawing and its own well, as far as the sheet's frame lets it;
  // one that finds no such place, nor (broken into lines there) one a little to its side, is left
  // out and named.
  void setTitle(TitlePlace& title, const std::vector<PlacedStrip>& strips, const std::vector<StripDrawing>& drawings,
                std::size_t k, const StripFrame& frame, const std::vector<Box>& taken, const std::vector<Box>& lifted,
                const std::string& boring);
  // Moves a title broken into lines that is not clear where it stands across its lines, a little
  // to one side, to the nearest place where it is clear and still reads as strip k's.
  void moveAcrossItsLines(TitlePlace& title, const std::vector<PlacedStrip>& strips, std::size_t k,
                          const std::vector<Box>& texts, const std::function<bool(const TitlePlace&)>& clear);
  // Whether no text comes within a line's height across the title's lines and a letter's height
  // along them.
  static bool standsApart(const TitlePlace& title, const std::vector<Box>& texts);
  // A box's least and most distances along a title's line from its origin, and across it.
  struct AlongAcross {
    double alongLeast, alongMost, acrossLeast, acrossMost;
  };
  static AlongAcross alongAcross(const TitlePlace& title, const Box& b);
  // The box the later titles and headings keep off: the title's; about a title set aside, as far
  // again as it stands apart from the texts beside it, so that none comes to read on from it.
  static Box keptOffBox(const TitlePlace& title);
  // Where the line of the plot's top begins above the plot, and whether a title's letters stand
  // across it.
  double plotTopLineTop() const;
  bool acrossPlotTopLine(const Box& letters) const;
  // Whether two boxes come nearer each other than the room a title keeps free.
  static bool nearEachOther(const Box& a, const Box& b);
  // Whether a line of a title broken over several lines stands in line with one of the texts,
  // less than a letter's height before or after it along the line.
  bool brokenLineRunsOn(const TitlePlace& title, const std::vector<Box>& texts);
  void drawTitle(const LogData& log, const TitlePlace& title);
  // Moves a title standing in the plot off its foot line and the axis ticks up from it and in
  // from its sides.
  void keepOffTicks(TitlePlace& title) const;
  // Moves a title that runs across the line of a box the sheet draws (the site plan, the title
  // block, the sheet's frame), or over an elevation label beside the plot, in along its line,
  // toward the plot's middle, to end a little short of the line or the label.
  void keepOffSheetBoxes(TitlePlace& title) const;
  // How far the box must move across the page to keep off those lines and labels (0: it is clear
  // of them).
  double sheetBoxShift(const Box& box) const;
  // Fits a turned title whose line box reaches up to `top` under the sheet frame's top line.
  void fitUnderSheetTop(TitlePlace& title, double top);
  std::vector<Heading> headings(const StripFrame& frame);
  // The strip's well columns from the top of the well's casing (or the plot's top, which stops a
  // stick-up) down: what the well draws above its strip's ground stands in them.
  std::vector<Box> wellColumns(const StripFrame& frame) const;
  void drawHeadings(LogData& log, double stripLeft, double pageYScale, bool ignoreElevation,
                    const std::vector<Heading>& shown);
  // A line from its first point to its second with a head at the second, head long and as wide.
  struct Arrow {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, head = 0;
  };
  // The arrows of the strip's blow graphs: along each graph column's top and down its near side.
  std::vector<Arrow> blowGraphArrows(const LogData& log, const StripFrame& frame) const;
  // The boxes an arrow's shaft and head take on the page, widened by half its line.
  static std::vector<Box> arrowBoxes(const Arrow& arrow, double halfLine);
  void drawBlowGraphAxes(const LogData& log, const StripFrame& frame);
  std::vector<LayerPass> layerPasses(const LogData& log, const StripFrame& frame) const;
  // A layer's pass in depths, as layerPasses reads it from the log: the same for every frame.
  struct LayerDepths {
    const Layer* layer = nullptr;
    double top = 0, bottom = 0, gapTop = 0;
    bool gap = false;
    const Layer* gapSource = nullptr;
    const Layer* fill = nullptr;
    std::string label;
  };
  std::vector<LayerDepths> workOutLayerDepths(const LogData& log) const;
  // While a section is printed its logs stay as they are, and each strip's layers are read
  // several times over (laid out, measured, drawn): they are read once a log, and let go after.
  bool printingSection = false;
  mutable std::map<const LogData*, std::vector<LayerDepths>> knownLayerDepths;
  // The depths of a log's well pipe tops, read once a log the same way while a section is printed.
  std::vector<double> workOutPipeTops(const LogData& log) const;
  mutable std::map<const LogData*, std::vector<double>> knownPipeTops;
  // Every text box of a strip: title, headings, and its column texts where they will be placed,
  // as the placer sets them on measuring, a writer that only measures.
  std::vector<Box> stripTextBoxes(const PlacedStrip& strip, veDAD& measuring, double pageYScale);
  // Sets the texts of the strip's data columns tied to a depth (USCS, sample IDs, blow counts,
  // custom values) with one placer a column, inside the plot, on the writer; returns their boxes
  // and adds them to setStripTexts. A text of a part of the strip the plot cuts off is not set:
  // the note on the cut tells of it.
  // Where strips overlap, their texts would print over each other, over the other strips' hatches
  // and lines, or under the drawing of a strip drawn later, and a reader could not tell whose a
  // text is, nor read it. The strips' drawing may lie over each other, but no text of one strip
  // stands on another's: each strip keeps its texts off every other strip's drawing (stripInks),
  // off every strip's title and headings, and off the texts the strips before it in drawing
  // order set (setStripTexts). A text that so finds no place beside its own depth is left out and
  // named by the placer: of two texts that would meet, the earlier strip's keeps its place and
  // the later strip's gives way. Where a column of one strip lies over a column of another, each
  // strip's texts there read nearer their own records than any of the other strip's of their kind.
  std::vector<Box> placeStripTexts(const PlacedStrip& strip, veDAD& writer, double pageYScale);
  // The stretch of a sample's box (page y, top first as typed) on the strip of the frame, in the
  // log's units (unitConversionFactor is its).
  std::pair<double, double> sampleSpan(const LogData& log, const StripFrame& frame, const Sample& sample) const;
  // The part inside the plot of the stretch between page heights a and b, top first; none where
  // it lies wholly above or below the plot.
  std::optional<std::pair<double, double>> plotPart(double a, double b) const;
  // A strip's records as the columns of a strip over it read them: the parts inside the plot
  // (page y, top first) of its layers' and its samples' stretches, sorted by their bottoms and by
  // their tops, worked out once a section.
  struct StripRecords {
    std::vector<std::pair<double, double>> layersByBottom, layersByTop, samplesByBottom, samplesByTop;
  };
  std::map<std::size_t, StripRecords> stripRecords;
  const StripRecords& recordsOf(const PlacedStrip& strip, double pageYScale);
  // How far up and down (page y) the strip's columns reach: its layers, samples, water and well.
  std::pair<double, double> stripReach(const PlacedStrip& strip, double pageYScale);
  std::pair<double, double> workOutStripReach(const PlacedStrip& strip, double pageYScale);
  // The reaches worked out for the section being laid out, by the log's place in logs, with where
  // the strip stood and the scales they were worked out at.
  struct KnownReach {
    double left = 0, pageYScale = 0, unitFactor = 0;
    std::pair<double, double> reach;
    bool sameAs(const KnownReach& o) const {
      return left == o.left && pageYScale == o.pageYScale && unitFactor == o.unitFactor;
    }
  };
  std::map<std::size_t, KnownReach> knownReaches;
  // Notes the strip when the plot cuts off some of its columns: at its top, bottom or sides.
  void noteCutStrip(const PlacedStrip& strip, double pageYScale);
  // The page y of the top of the log's well, or infinity when it has no pipe.
  double wellTopY(const LogData& log, double pageYScale, bool ignoreElevation) const;
  // A text centred on its column, set smaller (never below 4 points) where it is wider.
  // betweenLetters: a word too wide for the column even then is broken between its letters
  // (a column's text, which must not leave its column); else it stands whole, centred (a heading).
  StripText columnText(const std::string& text, double centre, double baseline, double room,
                       bool betweenLetters = false);
  // A column text's size and its lines (joined by line ends) as columnText fits it in the writer's
  // font, broken between letters where it must be. The strips of a section set the same texts (the
  // sample IDs, the blow counts, the materials) in columns as wide: each is fitted once a section.
  struct FittedColumnText {
    double size = 0;
    std::string text;
  };
  FittedColumnText fittedColumnText(const std::string& text, double room);
  qv::KeptByText<FittedColumnText> fittedColumnTexts;
  std::string fittedColumnTextKey;
  void stripFill(double stripLeft, double stripRight, double backTop, double backBottom, double hatchTop,
                 double hatchBottom, const std::string& material, const std::string& fore, const std::string& back,
                 HatchPrinter& printer, const LogData& log);

  // The boxes of the elevation labels on both sides of the plot, where they will print: a title
  // above the plot by one of its ends keeps off them.
  std::vector<Box> elevationLabelBoxes;
  // The text boxes of every strip on the section, which the grid lines leave out.
  std::vector<Box> gridGaps;
  // The column texts of the strips set so far in a pass over the section, in drawing order, and
  // their leaders.
  std::vector<Box> setStripTexts;
  // What each strip's columns recorded and the placer decided when the strips' texts were
  // measured, to set them as they were when they are drawn: the texts (while not yet taken), in
  // what font and where they were recorded, and the plans of their placing.
  struct MeasuredStrip {
    struct RecordedAs {
      std::string family;
      std::int64_t style = 0;
      double size = 0, left = 0, pageYScale = 0;
      bool operator==(const RecordedAs&) const = default;
    };
    std::optional<RecordedAs> recordedAs;
    // Which columns recorded texts, and the plans of their placing, which hold what they recorded.
    std::vector<bool> recorded;
    std::vector<qv::print::DepthTextsPlan> plans;
  };
  std::map<std::size_t, MeasuredStrip> measuredStrips;
  // What each strip draws, by the log's place in logs: its layers' strip, the data columns that
  // draw (well, blow graph, water) and the graph's arrows, as boxes widened by their lines.
  std::map<std::size_t, std::vector<Box>> stripInks;
  std::vector<Box> stripInk(const PlacedStrip& strip, double pageYScale);
  // The same, indexed once for all the strips' columns, each of which keeps off every strip's but
  // its own: the strips' groups in the order of stripInks, and each strip's group by its index.
  std::shared_ptr<const qv::print::SharedMarks> sharedInks;
  std::map<std::size_t, std::size_t> inkGroups;
  // The axes' tick marks inside the plot's lines (each a line from its top-left to its
  // bottom-right corner), which the strips' texts keep off.
  std::vector<Box> axisTicks;
  // Half the width of the plot frame's lines, in inches, and the plot inside them: the strips'
  // drawing stays inside.
  double frameHalfLine = 0;
  Box plotInside;
};
