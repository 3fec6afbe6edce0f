// The section plot's axes: the distance axis along the top and bottom with its labels and title,
// the elevation (or depth) axis on both sides with its labels and title, the grid lines, and the
// ticks the strips' texts keep off.
#include "fence/clsFenceLog.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "fence/FenceLogShared.h"
#include "model/LogData.h"
#include "model/XMLExtends.h"
#include "model/clsFenceOptions.h"
#include "pdf/veDAD.h"

using namespace qv::fencelog;

namespace {

bool isUsed(const std::string& choice, const std::string& title) {
  return !qv::trim(choice).empty() || !qv::trim(title).empty();
}

// A distance on a scale bar as a reader writes it: to the hundredth at most.
std::string scaleBarNumber(double distance) { return qv::numberToText(std::round(distance * 100) / 100); }

}  // namespace

bool clsFenceLog::axisUsable(std::int64_t first, std::int64_t end, std::int64_t step, bool ascending) {
  if (step <= 0) return false;
  const double span = ascending ? static_cast<double>(end) - static_cast<double>(first)
                                : static_cast<double>(first) - static_cast<double>(end);
  if (span < 0) return true;  // no tick at all
  return span / static_cast<double>(step) < static_cast<double>(kMaxTicks);
}

double clsFenceLog::outermostReach(bool leftSide) const {
  const clsFenceOptions& o = *FenceOptions;
  const auto& choices = leftSide ? o.PrintLeft : o.PrintRight;
  const auto& titles = leftSide ? o.PrintLeftTitle : o.PrintRightTitle;
  double reach = inches(o.LogWidth) / 2;
  std::size_t outermost = choices.size();
  for (std::size_t k = 0; k < choices.size(); ++k)
    if (isUsed(choices[k], k < titles.size() ? titles[k] : std::string())) {
      reach = inches(o.LogWidth) / 2 + kSlotGap + static_cast<double>(k + 1) * inches(o.DataWidth);
      outermost = k;
    }
  // A blow graph left of the strip runs its downward arrow on its column's outer line: the
  // arrow's head reaches half its width, and half the line, past it.
  if (leftSide && outermost < choices.size() && qv::equalsIgnoreCase(choices[outermost], "blows (graph)")) {
    const double halfLine = pdf ? pdf->GetLineWidth() / 2 : 0;
    double past = 0;
    for (const Box& box : arrowBoxes({0, 0, 0, 1, kLeftGraphHead}, halfLine)) past = std::max(past, -box.left);
    reach += past;
  }
  return reach;
}

void clsFenceLog::fitDistanceAxis(double plotLeft, double plotRight) {
  // The axis keeps the user's scale, which its labels and the scale bar state: it only moves.
  // Where the outermost data column in use of a boring near either end would stand past the
  // plot's side, among the elevation labels, the axis moves (left for the start, right for the
  // far end) in whole units until that column lies inside, and every boring is drawn where it
  // stands. Where the plot at that scale is too short to take in both ends, the start is kept:
  // the borings at the far end are cut at the plot's side, and the notes name them.
  const double range = static_cast<double>(xMax - xMin);
  xScale = range != 0 ? (plotRight - plotLeft) / range : 0;
  if (!(xScale > 0)) return;
  // The outermost column keeps clear of the frame's line by a point, so that its texts do not
  // touch the line.
  const double room = frameHalfLine + kFrameRoom;
  double lowest = std::numeric_limits<double>::infinity(), highest = -lowest;
  const double length = std::hypot(SectionX2 - SectionX1, SectionY2 - SectionY1);
  for (const auto& log : logs) {
    if (!XMLExtends::ToBoolean(log->OnFence) || !isCoordinate(log->CoordE) || !isCoordinate(log->CoordN)) continue;
    const double d = distanceAlong(qv::parseNumber(log->CoordE), qv::parseNumber(log->CoordN));
    if (!(length > 0 && d > -length && d <= length)) continue;  // not on the section
    lowest = std::min(lowest, d - (outermostReach(true) + room) / xScale);
    highest = std::max(highest, d + (outermostReach(false) + room) / xScale);
  }
  if (!std::isfinite(lowest) || !std::isfinite(highest)) return;
  std::int64_t newMin = xMin;
  if (highest > static_cast<double>(xMax)) newMin = cut(std::ceil(highest)) - (xMax - xMin);
  if (lowest < static_cast<double>(newMin)) newMin = cut(std::floor(lowest));
  if (newMin == xMin) return;
  const std::int64_t shift = newMin - xMin;
  xMin += shift;
  xMax += shift;
  // The labels keep their steps from the first one the user set, from the first inside the plot.
  if (xStep > 0 && xFirstLabel > xMin) xFirstLabel -= ((xFirstLabel - xMin) / xStep) * xStep;
  if (xStep > 0 && xFirstLabel < xMin) xFirstLabel += ((xMin - xFirstLabel + xStep - 1) / xStep) * xStep;
}

clsFenceLog::DistanceLabels clsFenceLog::distanceLabels(double plotLeft, double plotBottom) {
  veDAD& writer = *pdf;
  DistanceLabels labels;
  const double axisSize = writer.GetFontSize();
  labels.size = axisSize;
  if (FenceOptions->IgnoreCoordinates || xScale == 0 || !axisUsable(xFirstLabel, xMax, xStep, true)) return labels;
  const double step = static_cast<double>(xStep) * xScale;
  for (std::int64_t i = xFirstLabel; i <= xMax; i += xStep)
    labels.size = std::min(labels.size, oneLineSize(writer, qv::integerToText(i), step - kLabelSpace));
  writer.SetFontSize(f(labels.size));
  const double rowHeight = writer.TextHeight();
  double lastRight = -std::numeric_limits<double>::infinity();
  for (std::int64_t i = xFirstLabel; i <= xMax; i += xStep) {
    const std::string text = qv::integerToText(i);
    const double x = static_cast<double>(i - xMin) * xScale + plotLeft;
    const double w = writer.TextLength(text);
    if (x - w / 2 < lastRight + kLabelSpace) {
      labels.leftOut.push_back(text);
      continue;
    }
    lastRight = x + w / 2;
    labels.shown.push_back({text, {x - w / 2, plotBottom + kLabelGap, x + w / 2, plotBottom + kLabelGap + rowHeight}});
  }
  writer.SetFontSize(f(axisSize));
  return labels;
}

void clsFenceLog::drawDistanceAxis(double plotLeft, double plotRight, double plotTop, double plotBottom) {
  clsFenceOptions& o = *FenceOptions;
  veDAD& writer = *pdf;
  writer.SetFontSize(f(points(o.AxisDataFontSize)));
  if (xScale != 0 && axisUsable(xFirstLabel, xMax, xStep, true)) {
    for (std::int64_t i = xFirstLabel; i <= xMax; i += xStep) {
      const double x = static_cast<double>(i - xMin) * xScale + plotLeft;
      writer.DrawLine(f(x), f(plotTop), f(x), f(plotTop + kTick), 0);
      writer.DrawLine(f(x), f(plotBottom), f(x), f(plotBottom - kTick), 0);
      if (XMLExtends::ToBoolean(o.VerticalGrid) && plotLeft < x && x < plotRight) {
        writer.SetColorLine("black");
        drawGridLine(x, plotTop, x, plotBottom);
        writer.SetColorLine("black");
      }
      yield();
    }
    // Each label centred on its tick in a box as wide as the step.
    const DistanceLabels labels = distanceLabels(plotLeft, plotBottom);
    const double axisSize = writer.GetFontSize();
    writer.SetFontSize(f(labels.size));
    const double boxWidth = static_cast<double>(xStep) * xScale;
    for (const auto& [text, box] : labels.shown) {
      const double x = (box.left + box.right) / 2;
      PDFExtends::DrawTaggedBoxWithin(writer, x - boxWidth / 2, box.top, boxWidth, writer.TextHeight(), text, 12, 1, 0,
                                      255);
      yield();
    }
    for (const std::string& text : labels.leftOut)
      notes.push_back("The distance label " + text +
                      " under the fence plot is left out: the labels beside it leave no room for it.");
    writer.SetFontSize(f(axisSize));
  }
  writer.SetFontSize(f(points(o.AxisLabelFontSize)));
  const double th = writer.TextHeight();
  const std::string title = "<b>Distance Along Section (" + OutputUnits + ")</b>";
  if (XMLExtends::ToBoolean(o.PrintScaleHorizontal)) {
    const double n = qv::parseNumber(o.HorizontalScale);
    PDFExtends::DrawScale(writer, (plotLeft + plotRight) / 2, plotBottom + 2.5 * th, 1, 0.1, scaleBarNumber(n / 24),
                          scaleBarNumber(n / 12), 2, title, 0);
  } else {
    writer.DrawTaggedBox(f(plotLeft), f(plotBottom + 2 * th), f(plotRight - plotLeft), f(th), title, 4, 1, 0, 255);
  }
}

void clsFenceLog::scaleVerticalAxis(double plotTop, double plotBottom) {
  const double range = static_cast<double>(yMax - yMin);
  yScale = range != 0 ? (plotBottom - plotTop) / range : 0;
  if (FenceOptions->IgnoreElevation) {
    yMax = 0;
    yMin = yScale != 0 ? cut(-(plotBottom - plotTop) / yScale) : 0;
    yFirstLabel = 0;
  }
}

void clsFenceLog::drawVerticalAxis(double plotLeft, double plotRight, double plotTop, double plotBottom) {
  clsFenceOptions& o = *FenceOptions;
  veDAD& writer = *pdf;
  writer.SetFontSize(f(points(o.AxisDataFontSize)));
  if (yScale != 0 && axisUsable(yFirstLabel, yMin, yStep, false)) {
    for (std::int64_t i = yFirstLabel; i >= yMin; i -= yStep) {
      const double y = plotBottom - static_cast<double>(i - yMin) * yScale;
      writer.DrawLine(f(plotLeft), f(y), f(plotLeft + kTick), f(y), 0);
      writer.DrawLine(f(plotRight), f(y), f(plotRight - kTick), f(y), 0);
      if (XMLExtends::ToBoolean(o.HorizontalGrid) && y != plotBottom && y != plotTop) {
        writer.SetColorLine("black");
        drawGridLine(plotLeft, y, plotRight, y);
        writer.SetColorLine("black");
      }
      yield();
    }
  }

  drawElevationLabels(true, plotLeft, plotRight, plotBottom);
  drawElevationLabels(false, plotLeft, plotRight, plotBottom);

  writer.SetFontSize(f(points(o.AxisLabelFontSize)));
  const double th = writer.TextHeight();
  const double tl = writer.TextLength("1000000");
  writer.BeginSpace(f(plotLeft - th - tl), f(plotBottom), 1, 1, 90);
  const std::string title = o.IgnoreElevation ? "<b>Depth Below Ground Surface (" + OutputUnits + ")</b>"
                                              : "<b>Elevation (" + OutputUnits + ")</b>";
  if (XMLExtends::ToBoolean(o.PrintScaleVertical)) {
    const bool feet = !OutputUnits.empty() && (OutputUnits[0] == 'f' || OutputUnits[0] == 'e');
    const double n = qv::parseNumber(o.VerticalScale);
    PDFExtends::DrawScale(writer, (plotBottom - plotTop) / 2, 0, feet ? 1 : 0.39370078740157477, 0.1,
                          scaleBarNumber(n / (2 * OutputShortInLong)), scaleBarNumber(n / OutputShortInLong), 2,
                          title, 0);
  } else {
    writer.DrawTaggedBox(0, 0, f(plotBottom - plotTop), f(th), title, 4, 1, 0, 255);
  }
  writer.EndSpace();
}

clsFenceLog::ElevationLabels clsFenceLog::elevationLabels(bool leftSide, double plotLeft, double plotRight,
                                                          double plotBottom) {
  veDAD& writer = *pdf;
  ElevationLabels result;
  result.size = writer.GetFontSize();
  if (!(yScale != 0 && axisUsable(yFirstLabel, yMin, yStep, false))) return result;
  const double axisSize = writer.GetFontSize();
  // Where the labels start, a gap off the plot's side line: they run out from there, away from
  // the plot (ending there on the left, beginning there on the right).
  const double start = leftSide ? plotLeft - kLabelGap : plotRight + kLabelGap;
  const std::string side = leftSide ? "left of" : "right of";
  // The room of a label whose line stands from top to bottom: out to the first line of a box
  // beside the plot that its row meets, half that line and a hair short of it.
  const double halfLine = writer.GetLineWidth() / 2;
  const auto roomAt = [&](double top, double bottom) {
    double room = kLabelWidth - kLabelGap;
    for (const SheetBox& box : sheetBoxes) {
      if (box.top - halfLine >= bottom || box.bottom + halfLine <= top) continue;
      for (const double x : {box.left, box.right}) {
        if (!leftSide && x > start) room = std::min(room, x - halfLine - kSheetLineRoom - start);
        if (leftSide && x < start) room = std::min(room, start - (x + halfLine + kSheetLineRoom));
      }
    }
    return room;
  };
  struct Label {
    std::string text;
    double y;
  };
  std::vector<Label> labels;
  for (std::int64_t i = yFirstLabel; i >= yMin; i -= yStep) {
    labels.push_back({qv::integerToText(i), plotBottom - static_cast<double>(i - yMin) * yScale});
    yield();
  }
  // One size for the whole scale: the largest at which every label fits its room, and its line
  // the step between two ticks, never below 4 points. A label with no room even then is left out
  // and named, as is one that would stand on the last one printed above it.
  double size = axisSize;
  const double line = writer.TextHeight();
  const double tickStep = static_cast<double>(yStep) * yScale;
  for (const Label& l : labels) {
    const double room = roomAt(l.y - line / 2, l.y + line / 2);
    if (room > 0)
      size = std::min({size, oneLineSize(writer, l.text, room),
                       PDFExtends::ShrinkToFit(writer, room, tickStep, l.text, PDFExtends::TextLayout::Plain).size});
  }
  // The distance labels under the plot, where the first and last of them stand under the corners.
  std::vector<Box> below;
  for (const auto& [text, box] : distanceLabels(plotLeft, plotBottom).shown) below.push_back(box);
  writer.SetFontSize(f(size));
  result.size = size;
  const double th = writer.TextHeight();
  const double halfStep = tickStep / 2;
  double lastBottom = -std::numeric_limits<double>::infinity();
  for (const Label& l : labels) {
    const double room = roomAt(l.y - th / 2, l.y + th / 2);
    if (!(room > 0) || writer.TextLength(l.text) > room) {
      result.notes.push_back("The elevation label " + l.text + " " + side +
                             " the fence plot is left out: the box beside the plot leaves no room for it.");
      continue;
    }
    // A label at a corner stands just above the distance label under it, while it is still
    // nearer its own tick than the next.
    double top = l.y - th / 2;
    const double width = writer.TextLength(l.text);
    const double left = leftSide ? start - width : start, right = leftSide ? start : start + width;
    for (const Box& b : below)
      if (b.left < right && left < b.right && b.top < top + th) top = std::min(top, b.top - kSheetLineRoom - th);
    if (std::abs(top + th / 2 - l.y) >= halfStep) {
      result.notes.push_back("The elevation label " + l.text + " " + side +
                             " the fence plot is left out: the distance label under it leaves no room for it.");
      continue;
    }
    if (top < lastBottom) {
      result.notes.push_back("The elevation label " + l.text + " " + side +
                             " the fence plot is left out: the labels beside it leave no room for it.");
      continue;
    }
    lastBottom = top + th;
    result.shown.push_back({l.text, {left, top, right, top + th}});
  }
  writer.SetFontSize(f(axisSize));
  return result;
}

void clsFenceLog::drawElevationLabels(bool leftSide, double plotLeft, double plotRight, double plotBottom) {
  veDAD& writer = *pdf;
  const ElevationLabels labels = elevationLabels(leftSide, plotLeft, plotRight, plotBottom);
  const double axisSize = writer.GetFontSize();
  writer.SetFontSize(f(labels.size));
  // Each set against the end by the plot, in a box as wide as the labels' room.
  for (const auto& [text, box] : labels.shown) {
    const double boxLeft = leftSide ? box.right - (kLabelWidth - kLabelGap) : box.left;
    PDFExtends::DrawTaggedBoxWithin(writer, boxLeft, box.top, kLabelWidth - kLabelGap, box.bottom - box.top, text,
                                    leftSide ? 34 : 33, 1, 0, 255);
  }
  notes.insert(notes.end(), labels.notes.begin(), labels.notes.end());
  writer.SetFontSize(f(axisSize));
}

void clsFenceLog::drawGridLine(double xa, double ya, double xb, double yb) {
  veDAD& writer = *pdf;
  const bool horizontal = ya == yb;
  const double from = horizontal ? xa : ya, to = horizontal ? xb : yb;
  // The stretches of the line that pass through a text's box, a point wider on every side.
  std::vector<std::pair<double, double>> cuts;
  for (const Box& box : gridGaps) {
    const double across = horizontal ? ya : xa;
    const double lo = (horizontal ? box.top : box.left) - kGridClearance;
    const double hi = (horizontal ? box.bottom : box.right) + kGridClearance;
    if (across <= lo || across >= hi) continue;
    cuts.emplace_back((horizontal ? box.left : box.top) - kGridClearance,
                      (horizontal ? box.right : box.bottom) + kGridClearance);
  }
  std::sort(cuts.begin(), cuts.end());
  // The dashes keep the line's own rhythm from piece to piece: a piece that begins inside a dash
  // draws the rest of it, and the dashed line goes on from the next whole dash. Beside a text no
  // dash is cut to less than half its length: a sliver there stands against the letters like a
  // point or a hyphen of their own (".CL"), so the line stops at the whole dash before it.
  constexpr double kPeriod = PDFExtends::kQueriedPeriod, kDash = PDFExtends::kQueriedDash;
  auto at = [&](double t) { return horizontal ? std::pair{t, ya} : std::pair{xa, t}; };
  auto piece = [&](double a, double b, bool afterText, bool beforeText) {
    if (beforeText) b = from + PDFExtends::wholeDashesWithin(b - from);
    if (!(b > a)) return;
    const double k = std::floor((a - from) / kPeriod);
    const double dashEnd = from + k * kPeriod + kDash;
    const bool besideText = afterText || (beforeText && b <= dashEnd);
    if (a < dashEnd && (!besideText || std::min(b, dashEnd) - a >= kDash / 2)) {
      const auto [px, py] = at(a);
      const auto [qx, qy] = at(std::min(b, dashEnd));
      writer.DrawLine(f(px), f(py), f(qx), f(qy), 0);
    }
    const double next = from + (k + 1) * kPeriod;
    if (next < b) {
      const auto [px, py] = at(next);
      const auto [qx, qy] = at(b);
      PDFExtends::drawQueriedLine(writer, px, py, qx, qy, false);
    }
  };
  double start = from;
  for (const auto& [lo, hi] : cuts) {
    piece(start, std::min(lo, to), start != from, lo < to);
    start = std::max(start, hi);
  }
  piece(start, to, start != from, false);
}

const clsFenceLog::Box* clsFenceLog::tickThrough(const Box& box, bool top) const {
  for (const Box& t : axisTicks)
    if ((t.top <= plotInside.top) == top && t.left - frameHalfLine < box.right && box.left < t.right + frameHalfLine &&
        t.top - frameHalfLine < box.bottom && box.top < t.bottom + frameHalfLine)
      return &t;
  return nullptr;
}

bool clsFenceLog::meetsTopTick(const Box& box) const { return tickThrough(box, true) != nullptr; }
