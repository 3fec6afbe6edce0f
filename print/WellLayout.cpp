/*
 * Works out where a well's pipes stand across a column and draws the parts of one pipe. The width
 * from wellPipeWidth goes into layoutWellPipes, which may narrow it to fit; the resulting left and
 * right edges are in the same page inches that the two drawing functions take. The drawing
 * functions keep no state of their own, but they change the writer's or the printer's.
 */
#include "print/WellLayout.h"

#include "model/MiscExtends.h"
#include "model/Pipe.h"
#include "patterns/HatchPrinter.h"
#include "pdf/veDAD.h"
#include "print/PrintUnits.h"

namespace qv {

using print::f;

// Leaves both arguments untouched when nothing is placed, so their values count only after a true
// result.
bool WellPipeLayout::placedExtent(double& minLeft, double& maxRight) const {
  bool any = false;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    if (!placed[i]) continue;
    if (!any || left[i] < minLeft) minLeft = left[i];
    if (!any || right[i] > maxRight) maxRight = right[i];
    any = true;
  }
  return any;
}

double wellPipeWidth(std::string_view pipeWidthText, double columnWidth) {
  const double p = MiscExtends::ConvertUnits(pipeWidthText, MiscExtends::Inches);
  // Nobody draws a pipe over an inch wide: such a number is taken as a share of the column.
  double width = p > 1 ? columnWidth * p / 100 : p;
  // Only an exact zero gets the default; in a column 2 in wide, a length of 10 has already become
  // 0.2 in here.
  if (width == 0) width = 0.1;
  return width;
}

WellPipeLayout layoutWellPipes(const std::vector<std::shared_ptr<Pipe>>& pipes, double columnLeft,
                               double columnWidth, double pipeWidth) {
  WellPipeLayout layout;
  const std::size_t count = pipes.size();
  layout.left.assign(count, 0);
  layout.right.assign(count, 0);
  layout.placed.assign(count, false);
  auto enabled = [&](std::size_t i) { return pipes[i] && MiscExtends::BoolVal(pipes[i]->Enabled); };
  for (std::size_t i = 0; i < count; ++i)
    if (enabled(i)) ++layout.enabledCount;

  const int n = layout.enabledCount;
  layout.pipeWidth = pipeWidth;
  layout.pipeGap = pipeWidth / 2;
  if (n > 0 && columnWidth < n * layout.pipeWidth + (n - 1) * layout.pipeGap) {
    // A row of n pipes and n - 1 half-width gaps takes 1.5n - 0.5 pipe widths, so dividing by 1.5n
    // always fits. Three pipes of 0.2 in need 0.8 in; in a 0.5 in column they shrink to about
    // 0.111 in and the row takes 0.444 in.
    layout.pipeWidth = columnWidth / (1.5 * n);
    layout.pipeGap = layout.pipeWidth / 2;
  }
  if (n == 0) return layout;

  const double centre = columnLeft + columnWidth / 2;
  // Entry 0 exists here because at least one pipe is enabled, and enabled() rules out a null
  // pointer before DoubleCased is read.
  layout.doubleCased = enabled(0) && MiscExtends::BoolVal(pipes[0]->DoubleCased);
  if (layout.doubleCased) {
    layout.left[0] = centre - layout.pipeWidth / 2;
    layout.right[0] = layout.left[0] + layout.pipeWidth;
    layout.placed[0] = true;
    for (std::size_t i = 1; i < count; ++i) {
      // These entries all get the same span, and a null entry gets it too, so a placed entry does
      // not prove there is a pipe behind it.
      layout.left[i] = columnLeft + layout.pipeGap;
      layout.right[i] = columnLeft + columnWidth - layout.pipeGap;
      layout.placed[i] = true;
    }
    return layout;
  }
  const double pitch = layout.pipeWidth + layout.pipeGap;
  const double groupLeft = centre - (n * layout.pipeWidth + (n - 1) * layout.pipeGap) / 2;
  // Counts placed pipes rather than entries, so a disabled pipe leaves no hole in the row.
  int k = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (!enabled(i)) continue;
    layout.left[i] = groupLeft + k * pitch;
    layout.right[i] = layout.left[i] + layout.pipeWidth;
    layout.placed[i] = true;
    ++k;
  }
  return layout;
}

void drawWellCasing(veDAD& pdf, HatchPrinter& printer, double left, double right, double topY,
                    double bottomY, bool annulusHatch, bool endCap) {
  pdf.SetColorLine("white");
  pdf.SetColorFill("white");
  // The order matters: the blank would erase the hatch, and the walls go last to stay visible over
  // both.
  pdf.DrawRect(f(left), f(topY), f(right - left), f(bottomY - topY), 4, 0, 255);
  if (annulusHatch) printer.hatchCustom(left, topY, right, bottomY, "black", "xhatch_thin");
  pdf.SetColorLine("black");
  pdf.SetLineWidth(0.006f);
  pdf.DrawLine(f(left), f(topY), f(left), f(bottomY), 0);
  pdf.DrawLine(f(right), f(topY), f(right), f(bottomY), 0);
  if (endCap) pdf.DrawLine(f(left), f(bottomY), f(right), f(bottomY), 0);
  pdf.SetLineWidth(0.001f);
  pdf.SetColorFill("white");
}

void drawWellScreen(HatchPrinter& printer, double left, double right, double topY, double bottomY) {
  printer.hatchCustom(left, topY, right, bottomY, "black", "horizontal_thin");
}

}  // namespace qv
