// The monitoring well's drawing pieces shared by the log page and the fence section: where each
// pipe of a well stands across a well column, and how one casing and one screen are drawn.
//
// Both drawings lay the pipes out the same way and draw the same tube, so they call these
// functions rather than keep copies. Positions are page inches from the top-left corner of the
// page, y downwards, as everywhere in the printing.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

class HatchPrinter;
class Pipe;
class veDAD;

namespace qv {

// Where the pipes of one well stand across a column, one entry per pipe of the well in the
// well's order (entry 0 is the well's first pipe).
struct WellPipeLayout {
  double pipeWidth = 0;  // the width of every pipe of the side-by-side row and of the inner pipe
  double pipeGap = 0;    // half the pipe width: between two pipes, and between an outer casing
                         // and the column side
  int enabledCount = 0;  // pipes whose Enabled flag reads true
  bool doubleCased = false;  // the first pipe is enabled and double cased
  // Left and right x of each pipe; 0 and 0 for a pipe the layout did not place.
  std::vector<double> left, right;
  std::vector<bool> placed;

  // Whether entry i exists and was given a place.
  bool isPlaced(std::size_t i) const { return i < placed.size() && placed[i]; }
  // The smallest left x and the largest right x among the placed pipes; false when no pipe
  // was placed.
  bool placedExtent(double& minLeft, double& maxRight) const;
};

// The pipe width of a log's well column from its PipeWidth text: a length in inches, or, when
// that length is greater than 1, a percentage of the column width. No width at all (an empty
// or zero text) is 0.1 in.
double wellPipeWidth(std::string_view pipeWidthText, double columnWidth);

// Lays the pipes out in a column from columnLeft, columnWidth wide, starting from pipeWidth.
//
// When the enabled pipes do not fit side by side with their gaps, every pipe is narrowed to
// columnWidth / (1.5 x count). A first pipe that is enabled and double cased stands alone in
// the middle of the column and every other entry, enabled or not, is an outer casing spanning
// the column less one gap at each side. Otherwise the enabled pipes stand in a row centred in
// the column, in the well's order; pipes that are not enabled are not placed. No enabled pipe
// places nothing.
WellPipeLayout layoutWellPipes(const std::vector<std::shared_ptr<Pipe>>& pipes, double columnLeft,
                               double columnWidth, double pipeWidth);

// Draws one casing between two page y's: the inside blanked white (over the backfill), with
// annulusHatch the thin cross-hatch over it (the outer casing of a double-cased well, whose
// inner pipe blanks its own width again afterwards), the two walls in black at 0.006 in and,
// with endCap, the line that closes the bottom. The tube's top stays open. Leaves the writer
// with line colour black, line width 0.001 in and fill colour white. The cross-hatch's name,
// "xhatch_thin", goes into the printer's hatchList.
void drawWellCasing(veDAD& pdf, HatchPrinter& printer, double left, double right, double topY,
                    double bottomY, bool annulusHatch, bool endCap);

// Fills one slotted interval of a pipe with the thin horizontal-line hatch in black over white,
// outlined in the writer's current line colour and width; "horizontal_thin" goes into the
// printer's hatchList.
void drawWellScreen(HatchPrinter& printer, double left, double right, double topY, double bottomY);

}  // namespace qv
