#include "fence/clsFenceLog.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "base/Dialogs.h"
#include "base/Host.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "model/XMLExtends.h"
#include "model/clsFenceOptions.h"
#include "patterns/HatchPrinter.h"
#include "patterns/PDFExtends.h"
#include "pdf/veDAD.h"
#include "print/DepthTexts.h"
#include "print/JobNotes.h"
#include "print/WellLayout.h"

namespace {

constexpr double kTick = 0.04;
constexpr double kLabelGap = 0.02;
constexpr double kLabelWidth = 0.5;
constexpr double kSlotGap = 0.05;
constexpr double kNoElevation = -1234;

double inches(const std::string& length) { return MiscExtends::ConvertUnits(length, MiscExtends::Inches); }
double points(const std::string& size) { return MiscExtends::ConvertUnits(size, MiscExtends::Points); }
std::int64_t cut(double value) {
  if (!std::isfinite(value)) return 0;
  constexpr double kLimit = 9.0e15;
  return static_cast<std::int64_t>(std::clamp(std::trunc(value), -kLimit, kLimit));
}
void yield() { qv::dialogs().yieldToEventLoop(); }
float f(double v) { return static_cast<float>(v); }

bool hasMainBoundary(const Layer& layer) {
  const std::string first = qv::toLowerCase(layer.Boundary.substr(0, 4));
  return first == "know" || first == "quer" || first == "infe" || first == "mino";
}

bool isWater(const std::string& kind) {
  const std::string k = qv::toLowerCase(kind);
  return k == "water" || k == "groundwater";
}

// Room kept free between a log's title and the line of its column headings, and between a
// lifted title and the plot's top line.
constexpr double kTitleClearance = 0.02;
// Room kept free between a strip's outermost column and the plot's frame line.
constexpr double kFrameRoom = 1.0 / 72;
// Room an elevation label keeps from the line of a box beside the plot.
constexpr double kSheetLineRoom = 0.01;
// Room kept free on either side of a text inside its data column.
constexpr double kColumnInset = 0.005;
// How far a grid line stops short of a text.
constexpr double kGridClearance = 1.0 / 72;
// The band of a line of text its letters take, in ems from the baseline: the capitals and tall
// letters of the sheet's fonts reach 0.73 above it, their descenders 0.21 below.
constexpr double kLetterAscent = 0.73;
constexpr double kLetterDescent = 0.21;

// The size, never below 4 points, at which the text fits on one line `room` wide in the writer's
// current font: its current size when it already fits.
double oneLineSize(veDAD& writer, const std::string& text, double room) {
  if (!(room > 0)) return writer.GetFontSize();
  return PDFExtends::ShrinkToFit(writer, room, 0, text, PDFExtends::TextLayout::OneLine).size;
}

// A piece of text wider than the room by itself, in pieces that fit: broken between its
// letters, as many on each as will go (one at the least).
std::vector<std::string> brokenBetweenLetters(veDAD& writer, const std::string& piece, double room) {
  std::vector<std::string> parts;
  std::string part;
  std::size_t i = 0;
  while (i < piece.size()) {
    // One letter: a byte and the continuation bytes of its UTF-8 sequence.
    std::size_t next = i + 1;
    while (next < piece.size() && (static_cast<unsigned char>(piece[next]) & 0xC0) == 0x80) ++next;
    const std::string letter = piece.substr(i, next - i);
    if (!part.empty() && writer.TextLength(part + letter) > room) {
      parts.push_back(part);
      part.clear();
    }
    part += letter;
    i = next;
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// The text in lines no wider than the room at the writer's size, broken after hyphens and at
// blanks (which are dropped), each line as full as it will go. A piece wider than the room by
// itself stands on a line of its own, or (betweenLetters) is broken between its letters, so that
// no line leaves the room.
std::vector<std::string> brokenToWidth(veDAD& writer, const std::string& text, double room, bool betweenLetters) {
  std::vector<std::string> pieces;
  std::string piece;
  for (const char c : text) {
    if (c == ' ') {
      if (!piece.empty()) pieces.push_back(piece);
      piece.clear();
      continue;
    }
    piece += c;
    if (c == '-') {
      pieces.push_back(piece);
      piece.clear();
    }
  }
  if (!piece.empty()) pieces.push_back(piece);
  std::vector<std::string> fitting;
  for (const std::string& p : pieces) {
    if (!betweenLetters || writer.TextLength(p) <= room) {
      fitting.push_back(p);
      continue;
    }
    for (std::string& part : brokenBetweenLetters(writer, p, room)) fitting.push_back(std::move(part));
  }
  pieces = std::move(fitting);
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& p : pieces) {
    // A piece after a blank is joined with one; a piece after a hyphen follows it directly.
    const std::string joined = line.empty() ? p : line + (line.back() == '-' ? "" : " ") + p;
    if (line.empty() || writer.TextLength(joined) <= room) {
      line = joined;
    } else {
      lines.push_back(line);
      line = p;
    }
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

// The distance from a line's top down to its baseline, at the writer's current size: the line's
// height less its descent.
double baselineDepth(veDAD& writer) { return writer.GetFontSize() / 72; }

// The page box a log's title takes up: its bold text in a line box at (x, y), turned by the
// angle (counter-clockwise, in degrees) about that point; centred in a box `logWidth` + 1 wide
// when not turned, from the start of the line otherwise. With `letters` only the band its
// letters take across the line, else the whole line.
struct TitleExtent {
  double left, top, right, bottom;
};
TitleExtent titleExtent(double width, double x, double y, double logWidth, double lineHeight, double baseline,
                        double size, double angle, bool letters, std::size_t lines = 1) {
  const double start = angle != 0 ? 0 : (logWidth + 1 - width) / 2;
  const double r = angle * 3.14159265358979323846 / 180;
  const double c = std::cos(r), s = std::sin(r);
  const double em = size / 72;
  const double across1 = letters ? baseline - kLetterAscent * em : 0;
  const double below = static_cast<double>(std::max<std::size_t>(lines, 1) - 1) * lineHeight;
  const double across2 = (letters ? baseline + kLetterDescent * em : lineHeight) + below;
  TitleExtent e{x, y, x, y};
  bool first = true;
  for (const double lx : {start, start + width})
    for (const double ly : {across1, across2}) {
      const double px = x + lx * c + ly * s;
      const double py = y - lx * s + ly * c;
      e.left = first ? px : std::min(e.left, px);
      e.right = first ? px : std::max(e.right, px);
      e.top = first ? py : std::min(e.top, py);
      e.bottom = first ? py : std::max(e.bottom, py);
      first = false;
    }
  return e;
}

// The width of the text in the bold face of the writer's font, as a title's "<b>" sets it.
double boldWidth(veDAD& writer, const std::string& text) {
  const std::string family = writer.GetFontFamily();
  const std::int64_t style = writer.GetFontStyle();
  const float size = f(writer.GetFontSize());
  writer.SetFont(family, size, style | 1, 0);
  const double width = PDFExtends::TextWidth(writer, text);
  writer.SetFont(family, size, style, 0);
  return width;
}

bool isUsed(const std::string& choice, const std::string& title) {
  return !qv::trim(choice).empty() || !qv::trim(title).empty();
}

// The number of a custom column kind ("Custom Col 4" is 4), 0 when its last character is no digit.
int customColumnNumber(const std::string& kind) {
  if (kind.empty()) return 0;
  const char last = kind.back();
  return last >= '0' && last <= '9' ? last - '0' : 0;
}

}  // namespace

clsFenceLog::clsFenceLog(const std::vector<std::shared_ptr<LogData>>& logList, clsFenceOptions& options) {
  logs.clear();
  for (const auto& log : logList) {
    logs.push_back(log);
    yield();
  }
  FenceOptions = &options;
  if (qv::equalsIgnoreCase(options.FenceUnits, "english")) {
    OutputUnits = "feet";
    OutputShortInLong = 12;
  } else {
    OutputUnits = "meters";
    OutputShortInLong = 100;
  }
  x1 = options.FenceX1;
  y1 = options.FenceY1;
  x2 = options.FenceX2;
  y2 = options.FenceY2;
  SectionX1 = qv::parseNumber(options.EW[0]);
  SectionY1 = qv::parseNumber(options.NS[0]);
  SectionX2 = qv::parseNumber(options.EW[1]);
  SectionY2 = qv::parseNumber(options.NS[1]);

  const double w = inches(options.HorizontalLength());
  xMin = cut(qv::parseNumber(options.HorizontalMin));
  xMax = cut(qv::parseNumber(options.HorizontalScale) * w / 12 + static_cast<double>(xMin));
  xFirstLabel = cut(qv::parseNumber(options.HorizontalFirstLabel));
  xStep = cut(qv::parseNumber(options.HorizontalStep));
  if (xStep <= 0) xStep = xMax - xMin;

  const double h = inches(options.VerticalLength());
  const double factor = !OutputUnits.empty() && OutputUnits[0] == 'm' ? 2.54 : 1;
  yMax = cut(qv::parseNumber(options.VerticalMax));
  yMin = cut(static_cast<double>(yMax) - qv::parseNumber(options.VerticalScale) * h * factor / OutputShortInLong);
  yStep = cut(qv::parseNumber(options.VerticalStep));
  yFirstLabel = cut(qv::parseNumber(options.VerticalFirstLabel));
  if (yStep <= 0) yStep = yMax - yMin;
}

double clsFenceLog::ConvertDepth(const LogData& log, const std::string& value, bool shortUnit) const {
  double factor = 1;
  const bool english = qv::equalsIgnoreCase(log.UnitsIn, "english");
  if (!qv::equalsIgnoreCase(log.UnitsIn, FenceOptions->FenceUnits)) {
    if (english)
      factor = shortUnit ? 0.025399999961392 : 0.304799999536704;
    else
      factor = shortUnit ? 0.032808399 : 3.2808399;
  } else if (shortUnit) {
    factor = english ? 1.0 / 12 : 0.01;
  }
  return qv::parseNumber(value) * factor;
}

std::string clsFenceLog::boringName(const LogData& log, std::size_t index) {
  if (!qv::trim(log.Label).empty()) return "\"" + log.Label + "\"";
  return "number " + qv::integerToText(static_cast<std::int64_t>(index) + 1) + " (it has no label)";
}

bool clsFenceLog::isCoordinate(const std::string& text) {
  std::size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) return false;
  if (text[i] == '+' || text[i] == '-') ++i;
  if (i < text.size() && text[i] == '.') ++i;
  return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

double clsFenceLog::distanceAlong(double east, double north) const {
  const double dx = SectionX2 - SectionX1;
  const double dy = SectionY2 - SectionY1;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0) return 0;
  // The foot of the perpendicular lies at this signed distance from the first end point; the
  // sign says on which side of it, so a log behind the first end point is not mirrored forward.
  return ((east - SectionX1) * dx + (north - SectionY1) * dy) / length;
}

bool clsFenceLog::axisUsable(std::int64_t first, std::int64_t end, std::int64_t step, bool ascending) {
  if (step <= 0) return false;
  const double span = ascending ? static_cast<double>(end) - static_cast<double>(first)
                                : static_cast<double>(first) - static_cast<double>(end);
  if (span < 0) return true;  // no tick at all
  return span / static_cast<double>(step) < static_cast<double>(kMaxTicks);
}

void clsFenceLog::SetSection(double sx1, double sy1, double sx2, double sy2) {
  SectionX1 = sx1;
  SectionY1 = sy1;
  SectionX2 = sx2;
  SectionY2 = sy2;
}

double clsFenceLog::dataFontSize() const { return points(FenceOptions->DataFontSize); }

double clsFenceLog::groundElevation(const LogData& log, bool ignoreElevation) const {
  if (ignoreElevation) return 0;
  return log.GetElevation("") * unitConversionFactor;
}

double clsFenceLog::pageY(double plotTopInches, double ground, double depth) const {
  return plotTopInches + (static_cast<double>(yMax) - (ground - depth)) * yScale;
}

std::vector<std::string> clsFenceLog::Print(veDAD& writer, double xOffset, double yOffset, double pageXScale,
                                            double pageYScale) {
  std::vector<std::string> result;
  const double savedFontSize = writer.GetFontSize();
  pdf = &writer;
  clsFenceOptions& o = *FenceOptions;

  const double plotLeft = inches(x1) * pageXScale + xOffset;
  const double plotRight = plotLeft + (inches(x2) - inches(x1)) * pageXScale;
  const double plotTop = inches(y1) * pageYScale + yOffset;
  const double plotBottom = plotTop + (inches(y2) - inches(y1)) * pageYScale;
  writer.DrawRect(f(plotLeft), f(plotTop), f(plotRight - plotLeft), f(plotBottom - plotTop), 2, 0, 255);
  frameHalfLine = writer.GetLineWidth() / 2;
  // Inside the frame's lines: a strip's drawing leaves their inner half whole.
  plotInside = {plotLeft + frameHalfLine, plotTop + frameHalfLine, plotRight - frameHalfLine,
                plotBottom - frameHalfLine};

  std::int64_t onFenceCount = 0;
  if (o.IgnoreCoordinates) {
    for (const auto& log : logs) {
      if (XMLExtends::ToBoolean(log->OnFence)) ++onFenceCount;
      yield();
    }
    xScale = (plotRight - plotLeft) / 100;
  } else {
    fitDistanceAxis(plotLeft, plotRight);
  }
  scaleVerticalAxis(plotTop, plotBottom);

  // The axes' ticks stand inside the plot's lines, where the strips' texts keep off them.
  axisTicks.clear();
  if (!o.IgnoreCoordinates && xScale != 0 && axisUsable(xFirstLabel, xMax, xStep, true))
    for (std::int64_t i = xFirstLabel; i <= xMax; i += xStep) {
      const double x = static_cast<double>(i - xMin) * xScale + plotLeft;
      axisTicks.push_back({x, plotTop, x, plotTop + kTick});
      axisTicks.push_back({x, plotBottom - kTick, x, plotBottom});
    }
  if (yScale != 0 && axisUsable(yFirstLabel, yMin, yStep, false))
    for (std::int64_t i = yFirstLabel; i >= yMin; i -= yStep) {
      const double y = plotBottom - static_cast<double>(i - yMin) * yScale;
      axisTicks.push_back({plotLeft, y, plotLeft + kTick, y});
      axisTicks.push_back({plotRight - kTick, y, plotRight, y});
    }
  // The grid lines stop short of every text the strips will set, so they are placed first.
  const std::vector<PlacedStrip>& strips = placeStrips(plotLeft, onFenceCount);
  arrangeStripLabels(strips, pageYScale);
  gridGaps.clear();
  for (const PlacedStrip& strip : strips) {
    unitConversionFactor = strip.unitFactor;
    const std::vector<Box> boxes = stripTextBoxes(strip, pageYScale);
    gridGaps.insert(gridGaps.end(), boxes.begin(), boxes.end());
  }
  if (!o.IgnoreCoordinates) drawDistanceAxis(plotLeft, plotRight, plotTop, plotBottom);
  drawVerticalAxis(plotLeft, plotRight, plotTop, plotBottom);

  // The texts the placer leaves out are named with the other notes of the section.
  std::vector<std::string> placerNotes;
  {
    const qv::print::JobNotesScope scope(placerNotes);
    for (const PlacedStrip& strip : strips) {
      LogData& log = *strip.log;
      unitConversionFactor = strip.unitFactor;
      const double xL = strip.left, xR = strip.right;
      const StripLabels& labels = stripLabels[strip.index];
      if (labels.title.shown) drawTitle(log, labels.title);
      noteCutStrip(strip, pageYScale);
      // The strip's columns show only inside the plot; its title and headings stand above it.
      writer.BeginClip(f(plotInside.left), f(plotInside.top), f(plotInside.right - plotInside.left),
                       f(plotInside.bottom - plotInside.top));
      for (std::string& name : PrintLayers(log, xL, xR, pageYScale, o.IgnoreElevation)) result.push_back(name);
      PrintSamples(log, xL, xR, pageYScale, o.IgnoreElevation);
      for (std::string& name : PrintWell(log, xL, xR, pageYScale, o.IgnoreElevation)) result.push_back(name);
      const double dw = inches(o.DataWidth);
      for (std::size_t k = 0; k < o.PrintLeft.size(); ++k) {
        const double kk = static_cast<double>(k);
        if (isWater(o.PrintLeft[k]))
          PrintWater(log, xL - kSlotGap - (kk + 1) * dw + dw / 2, pageYScale, o.IgnoreElevation);
        if (k < o.PrintRight.size() && isWater(o.PrintRight[k]))
          PrintWater(log, xR + kSlotGap + kk * dw + dw / 2, pageYScale, o.IgnoreElevation);
      }
      placeStripTexts(strip, writer, pageYScale);
      writer.EndClip();
      // The well's stick-up reaches up into the headings' line: they are set over it.
      drawHeadings(log, xL, pageYScale, o.IgnoreElevation, labels.headings);
    }
  }
  notes.insert(notes.end(), placerNotes.begin(), placerNotes.end());
  writer.SetFontSize(f(savedFontSize));
  return result;
}

std::pair<double, double> clsFenceLog::stripReach(const PlacedStrip& strip, double pageYScale) {
  const clsFenceOptions& o = *FenceOptions;
  LogData& log = *strip.log;
  const StripFrame frame = stripFrame(log, strip.left, pageYScale, o.IgnoreElevation);
  double top = std::min(frame.stripTop, wellTopY(log, pageYScale, o.IgnoreElevation));
  double bottom = frame.stripTop;
  const auto at = [&](double depth) { return pageY(frame.plotTop, frame.ground, depth); };
  for (const LayerPass& pass : layerPasses(log, frame)) {
    top = std::min(top, std::min(pass.topY, pass.gapSource ? pass.gapTopY : pass.topY));
    bottom = std::max(bottom, pass.bottomY);
  }
  for (const auto& sample : log.Samples) {
    const double sampleTop = ConvertDepth(log, sample->Top, false);
    bottom = std::max(bottom, at(sampleTop + ConvertDepth(log, sample->Length, true)));
  }
  for (const auto& water : log.Water) bottom = std::max(bottom, at(ConvertDepth(log, water->Depth, false)));
  for (const auto& pipe : log.Well.Pipes)
    if (MiscExtends::BoolVal(pipe->Enabled))
      bottom = std::max(bottom, at(ConvertDepth(log, qv::numberToText(pipe->GetBottom()), false)));
  for (const auto& entry : log.Well.Backfill) bottom = std::max(bottom, at(ConvertDepth(log, entry->Bottom, false)));
  return {top, bottom};
}

void clsFenceLog::noteCutStrip(const PlacedStrip& strip, double pageYScale) {
  LogData& log = *strip.log;
  const auto [top, bottom] = stripReach(strip, pageYScale);
  // A strip that reaches the frame's line (as its ground does at the plot's top elevation) is
  // not cut: only what lies beyond the line is.
  const double line = frameHalfLine + 1e-9;
  std::vector<std::string> where;
  if (top < plotInside.top - line) where.push_back("top");
  if (bottom > plotInside.bottom + line) where.push_back("bottom");
  if (strip.drawnLeft < plotInside.left - line) where.push_back("left side");
  if (strip.drawnRight > plotInside.right + line) where.push_back("right side");
  if (where.empty()) return;
  std::string list = where[0];
  for (std::size_t i = 1; i < where.size(); ++i) list += (i + 1 == where.size() ? " and " : ", ") + where[i];
  notes.push_back("The strip of boring " + boringName(log, strip.index) + " is cut off at the " + list +
                  " of the fence plot.");
}

double clsFenceLog::outermostReach(bool leftSide) const {
  const clsFenceOptions& o = *FenceOptions;
  const auto& choices = leftSide ? o.PrintLeft : o.PrintRight;
  const auto& titles = leftSide ? o.PrintLeftTitle : o.PrintRightTitle;
  double reach = inches(o.LogWidth) / 2;
  for (std::size_t k = 0; k < choices.size(); ++k)
    if (isUsed(choices[k], k < titles.size() ? titles[k] : std::string()))
      reach = inches(o.LogWidth) / 2 + kSlotGap + static_cast<double>(k + 1) * inches(o.DataWidth);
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

void clsFenceLog::drawDistanceAxis(double plotLeft, double plotRight, double plotTop, double plotBottom) {
  clsFenceOptions& o = *FenceOptions;
  veDAD& writer = *pdf;
  writer.SetFontSize(f(points(o.AxisDataFontSize)));
  if (xScale != 0 && axisUsable(xFirstLabel, xMax, xStep, true)) {
    for (std::int64_t i = xFirstLabel; i <= xMax; i += xStep) {
      const double x = static_cast<double>(i - xMin) * xScale + plotLeft;
      writer.DrawLine(f(x), f(plotTop), f(x), f(plotTop + kTick), 0);
      writer.DrawLine(f(x), f(plotBottom), f(x), f(plotBottom - kTick), 0);
      const double boxWidth = static_cast<double>(xStep) * xScale;
      writer.DrawTaggedBox(f(x - boxWidth / 2), f(plotBottom + kLabelGap), f(boxWidth), writer.TextHeight(),
                           qv::integerToText(i), 12, 1, 0, 255);
      if (XMLExtends::ToBoolean(o.VerticalGrid) && plotLeft < x && x < plotRight) {
        writer.SetColorLine("black");
        drawGridLine(x, plotTop, x, plotBottom);
        writer.SetColorLine("black");
      }
      yield();
    }
  }
  writer.SetFontSize(f(points(o.AxisLabelFontSize)));
  const double th = writer.TextHeight();
  const std::string title = "<b>Distance Along Section (" + OutputUnits + ")</b>";
  if (XMLExtends::ToBoolean(o.PrintScaleHorizontal)) {
    const double n = qv::parseNumber(o.HorizontalScale);
    PDFExtends::DrawScale(writer, (plotLeft + plotRight) / 2, plotBottom + 2.5 * th, 1, 0.1, qv::numberToText(n / 24),
                          qv::numberToText(n / 12), 2, title, 0);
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
  double th = writer.TextHeight();
  if (yScale != 0 && axisUsable(yFirstLabel, yMin, yStep, false)) {
    for (std::int64_t i = yFirstLabel; i >= yMin; i -= yStep) {
      const double y = plotBottom - static_cast<double>(i - yMin) * yScale;
      writer.DrawLine(f(plotLeft), f(y), f(plotLeft + kTick), f(y), 0);
      writer.DrawLine(f(plotRight), f(y), f(plotRight - kTick), f(y), 0);
      const std::string label = qv::integerToText(i);
      writer.DrawTaggedBox(f(plotLeft - kLabelWidth), f(y - th / 2), f(kLabelWidth - kLabelGap), f(th), label, 34, 1,
                           0, 255);
      if (XMLExtends::ToBoolean(o.HorizontalGrid) && y != plotBottom && y != plotTop) {
        writer.SetColorLine("black");
        drawGridLine(plotLeft, y, plotRight, y);
        writer.SetColorLine("black");
      }
      yield();
    }
  }

  drawRightElevationLabels(plotLeft, plotRight, plotBottom);

  writer.SetFontSize(f(points(o.AxisLabelFontSize)));
  th = writer.TextHeight();
  const double tl = writer.TextLength("1000000");
  writer.BeginSpace(f(plotLeft - th - tl), f(plotBottom), 1, 1, 90);
  const std::string title = o.IgnoreElevation ? "<b>Depth Below Ground Surface (" + OutputUnits + ")</b>"
                                              : "<b>Elevation (" + OutputUnits + ")</b>";
  if (XMLExtends::ToBoolean(o.PrintScaleVertical)) {
    const bool feet = !OutputUnits.empty() && (OutputUnits[0] == 'f' || OutputUnits[0] == 'e');
    const double n = qv::parseNumber(o.VerticalScale);
    PDFExtends::DrawScale(writer, (plotBottom - plotTop) / 2, 0, feet ? 1 : 0.39370078740157477, 0.1,
                          qv::numberToText(n / (2 * OutputShortInLong)), qv::numberToText(n / OutputShortInLong), 2,
                          title, 0);
  } else {
    writer.DrawTaggedBox(0, 0, f(plotBottom - plotTop), f(th), title, 4, 1, 0, 255);
  }
  writer.EndSpace();
}

void clsFenceLog::drawRightElevationLabels(double plotLeft, double plotRight, double plotBottom) {
  veDAD& writer = *pdf;
  if (!(yScale != 0 && axisUsable(yFirstLabel, yMin, yStep, false))) return;
  const double axisSize = writer.GetFontSize();
  const double start = plotRight + kLabelGap;
  // The room of a label whose line stands from top to bottom: up to the first line of a box
  // beside the plot that its row meets, half that line and a hair short of it.
  const double halfLine = writer.GetLineWidth() / 2;
  const auto roomAt = [&](double top, double bottom) {
    double room = kLabelWidth - kLabelGap;
    for (const SheetBox& box : sheetBoxes) {
      if (box.top - halfLine >= bottom || box.bottom + halfLine <= top) continue;
      for (const double x : {box.left, box.right})
        if (x > start) room = std::min(room, x - halfLine - kSheetLineRoom - start);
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
  // One size for the whole scale: the largest at which every label fits its room, never below
  // 4 points. A label with no room even then is left out and named.
  double size = axisSize;
  const double line = writer.TextHeight();
  for (const Label& l : labels) {
    const double room = roomAt(l.y - line / 2, l.y + line / 2);
    if (room > 0) size = std::min(size, oneLineSize(writer, l.text, room));
  }
  // The distance labels under the plot, where the last of them stands under the corner.
  std::vector<SheetBox> below;
  if (!FenceOptions->IgnoreCoordinates && xScale != 0 && axisUsable(xFirstLabel, xMax, xStep, true)) {
    const double rowHeight = writer.TextHeight();
    for (std::int64_t i = xFirstLabel; i <= xMax; i += xStep) {
      const double x = static_cast<double>(i - xMin) * xScale + plotLeft;
      const double w = writer.TextLength(qv::integerToText(i));
      below.push_back({x - w / 2, plotBottom + kLabelGap, x + w / 2, plotBottom + kLabelGap + rowHeight});
    }
  }
  writer.SetFontSize(f(size));
  const double th = writer.TextHeight();
  const double halfStep = static_cast<double>(yStep) * yScale / 2;
  for (const Label& l : labels) {
    const double room = roomAt(l.y - th / 2, l.y + th / 2);
    if (!(room > 0) || writer.TextLength(l.text) > room) {
      notes.push_back("The elevation label " + l.text +
                      " right of the fence plot is left out: the box beside the plot leaves no room for it.");
      continue;
    }
    // A label at the corner stands just above the distance label under it, while it is still
    // nearer its own tick than the next.
    double top = l.y - th / 2;
    const double right = start + writer.TextLength(l.text);
    for (const SheetBox& b : below)
      if (b.left < right && start < b.right && b.top < top + th) top = std::min(top, b.top - kSheetLineRoom - th);
    if (std::abs(top + th / 2 - l.y) >= halfStep) {
      notes.push_back("The elevation label " + l.text +
                      " right of the fence plot is left out: the distance label under it leaves no room for it.");
      continue;
    }
    writer.DrawTaggedBox(f(start), f(top), f(kLabelWidth - kLabelGap), f(th), l.text, 33, 1, 0, 255);
  }
  writer.SetFontSize(f(axisSize));
}

const std::vector<clsFenceLog::PlacedStrip>& clsFenceLog::placeStrips(double plotLeft, std::int64_t onFenceCount) {
  clsFenceOptions& o = *FenceOptions;
  const bool metricOut = !OutputUnits.empty() && OutputUnits[0] == 'm';
  const double length = std::hypot(SectionY2 - SectionY1, SectionX2 - SectionX1);
  // The distance at the plot's left edge: the setting as written, less any shift that took in
  // a log behind the first end point.
  const double leftDistance =
      qv::parseNumber(o.HorizontalMin) - static_cast<double>(cut(qv::parseNumber(o.HorizontalMin)) - xMin);
  const double w = inches(o.LogWidth);
  std::int64_t n = 0;
  notes.clear();
  placedStrips.clear();
  for (std::size_t index = 0; index < logs.size(); ++index) {
    LogData& log = *logs[index];
    yield();
    if (!XMLExtends::ToBoolean(log.OnFence)) continue;
    if (!o.IgnoreCoordinates && !(isCoordinate(log.CoordE) && isCoordinate(log.CoordN))) continue;
    const bool metricLog = !log.UnitsIn.empty() && (log.UnitsIn[0] == 'm' || log.UnitsIn[0] == 'M');
    double factor = 1;
    if (metricOut && !metricLog)
      factor = 0.3048;
    else if (!metricOut && metricLog)
      factor = 3.2808398950131235;
    ++n;

    double d = 0;
    double sectionLength = length;
    if (o.IgnoreCoordinates) {
      sectionLength = 100;
      d = static_cast<double>(n) / static_cast<double>(onFenceCount + 1) * 100;
    } else {
      d = distanceAlong(qv::parseNumber(log.CoordE), qv::parseNumber(log.CoordN));
    }
    // A boring exactly at an end of the section line stands on the section.
    if (!(sectionLength > 0 && d > -sectionLength && d <= sectionLength)) {
      notes.push_back("Boring " + boringName(log, index) +
                      " is left off the fence section: it does not lie between the ends of the section line.");
      continue;
    }
    // Without a ground elevation a log would stand 1234 units down, far off the plot.
    if (!o.IgnoreElevation && log.GetElevation("") == kNoElevation) {
      qv::systemLog("Fence diagram: the log \"" + log.Label +
                    "\" has no ground elevation and is left off the section, which uses elevations.");
      notes.push_back("Boring " + boringName(log, index) + " is left off the fence section: it has no ground elevation.");
      continue;
    }
    const double x = plotLeft + (d - leftDistance) * xScale;
    placedStrips.push_back({index, &log, x - w / 2, x + w / 2, factor, x - outermostReach(true),
                            x + outermostReach(false)});
  }
  return placedStrips;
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
  // draws the rest of it, and the dashed line goes on from the next whole dash.
  constexpr double kPeriod = 0.2 * 0.75, kDash = 0.1 * 0.75;
  auto at = [&](double t) { return horizontal ? std::pair{t, ya} : std::pair{xa, t}; };
  auto piece = [&](double a, double b) {
    if (!(b > a)) return;
    const double k = std::floor((a - from) / kPeriod);
    const double dashEnd = from + k * kPeriod + kDash;
    if (a < dashEnd) {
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
    piece(start, std::min(lo, to));
    start = std::max(start, hi);
  }
  piece(start, to);
}

void clsFenceLog::stripFill(double stripLeft, double stripRight, double backTop, double backBottom, double hatchTop,
                            double hatchBottom, const std::string& material, const std::string& fore,
                            const std::string& back, HatchPrinter& printer) {
  veDAD& writer = *pdf;
  const std::string& backColor = FenceOptions->FenceLogBackColor;
  if (!backColor.empty()) {
    writer.SetColorFill(backColor);
    writer.DrawRect(f(stripLeft), f(backTop), f(stripRight - stripLeft), f(backBottom - backTop), 4, 0, 255);
  } else {
    writer.DrawRect(f(stripLeft), f(backTop), f(stripRight - stripLeft), f(backBottom - backTop), 2, 0, 255);
  }
  writer.SetColorFill("black");
  printer.HatchLayer(stripLeft, hatchTop, stripRight, hatchBottom, material, false, false, false, fore, back, false,
                     false, false);
}

clsFenceLog::StripFrame clsFenceLog::stripFrame(const LogData& log, double stripLeft, double pageYScale,
                                                bool ignoreElevation) {
  const clsFenceOptions& o = *FenceOptions;
  veDAD& writer = *pdf;
  StripFrame frame;
  frame.ground = groundElevation(log, ignoreElevation);
  frame.plotTop = inches(y1) * pageYScale;
  frame.stripTop = frame.plotTop + (static_cast<double>(yMax) - frame.ground) * yScale;
  const double size = writer.GetFontSize();
  writer.SetFontSize(f(dataFontSize()));
  frame.lineHeight = writer.TextHeight();
  writer.SetFontSize(f(size));
  // A strip whose ground lies above the plot, where the plot cuts it off, has its headings and
  // title set from the plot's top, over what it shows of the strip.
  frame.shownTop = std::max(frame.stripTop, frame.plotTop);
  frame.headingTop = qv::equalsIgnoreCase(o.DataTitleOffset, "top") ? frame.plotTop - 1.5 * frame.lineHeight
                                                                     : frame.shownTop - inches(o.DataTitleOffset);
  frame.logWidth = inches(o.LogWidth);
  frame.dataWidth = inches(o.DataWidth);
  frame.stripLeft = stripLeft;
  frame.wellTop = wellTopY(log, pageYScale, ignoreElevation);
  return frame;
}

double clsFenceLog::StripFrame::leftColumn(std::size_t i) const {
  return (stripLeft - kSlotGap) - dataWidth * static_cast<double>(i + 1);
}
double clsFenceLog::StripFrame::rightColumn(std::size_t i) const {
  return stripLeft + kSlotGap + logWidth + dataWidth * static_cast<double>(i);
}

clsFenceLog::TitlePlace clsFenceLog::titlePlace(const LogData& log, const StripFrame& frame) {
  const clsFenceOptions& o = *FenceOptions;
  veDAD& writer = *pdf;
  // The title is set at the data size in points.
  const double saved = writer.GetFontSize();
  writer.SetFontSize(f(dataFontSize()));
  TitlePlace title;
  title.size = writer.GetFontSize();
  title.lineHeight = writer.TextHeight();
  title.width = boldWidth(writer, log.Label);
  const double baseline = baselineDepth(writer);
  writer.SetFontSize(f(saved));
  title.y = qv::equalsIgnoreCase(o.LogTitleOffset, "top") ? frame.plotTop - 1.5 * title.lineHeight
                                                           : frame.shownTop - inches(o.LogTitleOffset);
  title.angle = qv::parseNumber(o.TitleRotation);
  title.originX = title.angle != 0 ? frame.stripLeft : frame.stripLeft - 0.5;
  title.text = log.Label;
  title.lines = {log.Label};
  title.logWidth = frame.logWidth;
  auto extent = [&](bool letters) {
    return titleExtent(title.width, title.originX, title.y, frame.logWidth, title.lineHeight,
                       baseline * title.size / dataFontSize(), title.size, title.angle, letters, title.lines.size());
  };

  // The row of the headings, and whether there is one.
  double rowLeft = frame.stripLeft, rowRight = frame.stripLeft + frame.logWidth;
  bool headings = false;
  for (std::size_t i = 0; i < o.PrintLeft.size() && i < o.PrintLeftTitle.size(); ++i)
    if (!qv::trim(o.PrintLeftTitle[i]).empty()) {
      headings = true;
      rowLeft = std::min(rowLeft, frame.leftColumn(i));
    }
  for (std::size_t i = 0; i < o.PrintRight.size() && i < o.PrintRightTitle.size(); ++i)
    if (!qv::trim(o.PrintRightTitle[i]).empty()) {
      headings = true;
      rowRight = std::max(rowRight, frame.rightColumn(i) + frame.dataWidth);
    }
  // A heading broken into lines stands on the headings' line with its first lines above it.
  double headingsTop = frame.headingTop;
  for (const Heading& h : this->headings(frame)) headingsTop = std::min(headingsTop, h.text.box.top);
  // A title that would share the headings' line (or touch it) stands on a line of its own
  // above them: the headings keep their place, which the settings give for every log alike.
  const auto clearOfHeadings = [&] {
    if (!headings) return;
    const TitleExtent e = extent(false);
    const double rowTop = headingsTop - kTitleClearance;
    const double rowBottom = frame.headingTop + frame.lineHeight + kTitleClearance;
    if (e.bottom > rowTop && e.top < rowBottom && e.right > rowLeft && e.left < rowRight) title.y -= e.bottom - rowTop;
  };
  // A title whose letters would stand across the plot's top line, as where a strip begins just
  // below it, would be struck through by the line: it is lifted just clear of it.
  const double lineTop = frame.plotTop - frameHalfLine, lineBottom = frame.plotTop + frameHalfLine;
  const auto clearOfPlotTop = [&] {
    const TitleExtent e = extent(true);
    if ((e.top < lineBottom && e.bottom > lineTop) || meetsTopTick({e.left, e.top, e.right, e.bottom}))
      title.y -= e.bottom - (lineTop - kTitleClearance);
  };
  // A title standing in the plot, as where its strip begins low, whose line would run across the
  // plot's side line, as its strip stands by that side, is moved in to end a point inside it.
  const auto insideSides = [&] {
    const TitleExtent e = extent(true);
    if (e.bottom <= lineTop) return;
    if (e.right > plotInside.right - kFrameRoom) title.originX -= e.right - (plotInside.right - kFrameRoom);
    else if (e.left < plotInside.left + kFrameRoom) title.originX += plotInside.left + kFrameRoom - e.left;
  };
  // (Headings set above the plot may stand where the line sends the title.)
  clearOfPlotTop();
  clearOfHeadings();
  clearOfPlotTop();
  insideSides();
  clearOfHeadings();
  clearOfPlotTop();
  fitUnderSheetTop(title, extent(false).top);
  const TitleExtent e = extent(false);
  title.box = {e.left, e.top, e.right, e.bottom};
  return title;
}

void clsFenceLog::fitUnderSheetTop(TitlePlace& title, double top) {
  // A turned title that would run up across the sheet's frame is set smaller, from its foot up to
  // just under the frame's line; where it does not fit there even at 4 points, it is broken
  // after its hyphens and at its blanks (between its letters if it must) into lines that do,
  // the later lines beside the first.
  const double rise = std::sin(title.angle * 3.14159265358979323846 / 180);
  const double limit = sheetTop + frameHalfLine + kTitleClearance;
  if (!(rise > 1e-6) || top >= limit) return;
  const double room = title.width - (limit - top) / rise;
  if (!(room > 0)) return;
  veDAD& writer = *pdf;
  const std::string family = writer.GetFontFamily();
  const std::int64_t style = writer.GetFontStyle();
  const float saved = writer.GetFontSize();
  writer.SetFont(family, f(title.size), style | 1, 0);
  title.size = oneLineSize(writer, title.text, room);
  writer.SetFont(family, f(title.size), style | 1, 0);
  title.lines = {title.text};
  if (writer.TextLength(title.text) > room) title.lines = brokenToWidth(writer, title.text, room, true);
  title.lineHeight = writer.TextHeight();
  title.width = 0;
  for (const std::string& line : title.lines)
    title.width = std::max(title.width, static_cast<double>(writer.TextLength(line)));
  writer.SetFont(family, saved, style, 0);
}

const clsFenceLog::Box* clsFenceLog::tickThrough(const Box& box, bool top) const {
  for (const Box& t : axisTicks)
    if ((t.top <= plotInside.top) == top && t.left - frameHalfLine < box.right && box.left < t.right + frameHalfLine &&
        t.top - frameHalfLine < box.bottom && box.top < t.bottom + frameHalfLine)
      return &t;
  return nullptr;
}

bool clsFenceLog::meetsTopTick(const Box& box) const { return tickThrough(box, true) != nullptr; }

clsFenceLog::Box clsFenceLog::titleBox(const TitlePlace& title, bool letters) {
  const TitleExtent e = titleExtent(title.width, title.originX, title.y, title.logWidth, title.lineHeight,
                                    title.size / 72, title.size, title.angle, letters, title.lines.size());
  return {e.left, e.top, e.right, e.bottom};
}

void clsFenceLog::arrangeStripLabels(const std::vector<PlacedStrip>& strips, double pageYScale) {
  const clsFenceOptions& o = *FenceOptions;
  stripLabels.clear();
  const auto meets = [](const Box& a, const Box& b) {
    return a.left < b.right + kTitleClearance && b.left < a.right + kTitleClearance &&
           a.top < b.bottom + kTitleClearance && b.top < a.bottom + kTitleClearance;
  };
  // What each strip draws inside the plot: a title keeps off the other strips' drawing, which
  // would cover it or run through it.
  std::vector<Box> drawn;
  for (const PlacedStrip& strip : strips) {
    unitConversionFactor = strip.unitFactor;
    const auto [top, bottom] = stripReach(strip, pageYScale);
    drawn.push_back({std::max(strip.drawnLeft, plotInside.left), std::max(top, plotInside.top),
                     std::min(strip.drawnRight, plotInside.right), std::min(bottom, plotInside.bottom)});
  }
  std::vector<Box> taken;
  for (std::size_t k = 0; k < strips.size(); ++k) {
    const PlacedStrip& strip = strips[k];
    LogData& log = *strip.log;
    unitConversionFactor = strip.unitFactor;
    const StripFrame frame = stripFrame(log, strip.left, pageYScale, o.IgnoreElevation);
    StripLabels labels{titlePlace(log, frame), {}};
    const std::string boring = boringName(log, strip.index);
    // A strip beyond the plot's side, which the plot cuts off whole, gets no title out there.
    const double centre = (strip.left + strip.right) / 2;
    labels.title.shown = centre > plotInside.left && centre < plotInside.right;
    for (Heading& h : headings(frame)) {
      if (std::any_of(taken.begin(), taken.end(), [&](const Box& b) { return meets(h.text.box, b); })) {
        notes.push_back("The heading \"" + h.text.text + "\" of boring " + boring +
                        " is left out: it would stand over the texts of the strip beside it.");
        continue;
      }
      labels.headings.push_back(std::move(h));
    }
    TitlePlace& title = labels.title;
    if (title.shown) {
      std::vector<Box> keepOff = taken;
      for (std::size_t j = 0; j < drawn.size(); ++j)
        if (j != k && drawn[j].left < drawn[j].right && drawn[j].top < drawn[j].bottom) keepOff.push_back(drawn[j]);
      // Lifted above what it meets, again and again, as far as the sheet's frame lets it.
      for (int tries = 0; tries < 50; ++tries) {
        const Box box = titleBox(title);
        const auto other = std::find_if(keepOff.begin(), keepOff.end(), [&](const Box& b) { return meets(box, b); });
        if (other == keepOff.end()) break;
        title.y -= box.bottom - (other->top - kTitleClearance) + 1e-4;
        // Nor is it lifted onto the plot's top line.
        const Box letters = titleBox(title, true);
        const double lineTop = plotInside.top - 2 * frameHalfLine;
        if (letters.top < plotInside.top && letters.bottom > lineTop) title.y -= letters.bottom - (lineTop - kTitleClearance);
        fitUnderSheetTop(title, titleBox(title).top);
      }
      const Box box = titleBox(title);
      const bool clear = std::none_of(keepOff.begin(), keepOff.end(), [&](const Box& b) { return meets(box, b); });
      if (!clear || box.top < sheetTop + frameHalfLine) {
        title.shown = false;
        notes.push_back("The title of boring " + boring +
                        " is left out: it has no room clear of the strips beside it.");
      }
    }
    title.box = titleBox(title);
    if (title.shown) taken.push_back(title.box);
    for (const Heading& h : labels.headings) taken.push_back(h.text.box);
    stripLabels[strip.index] = std::move(labels);
    yield();
  }
}

void clsFenceLog::drawTitle(const LogData& log, const TitlePlace& title) {
  veDAD& writer = *pdf;
  const double saved = writer.GetFontSize();
  writer.SetFontSize(f(title.size));
  writer.SetColorLine("black");
  writer.SetColorFill("black");
  writer.BeginSpace(f(title.originX), f(title.y), 1, 1, f(title.angle));
  if (title.angle != 0) {
    // Each line whole, in a box a hair larger than they measure.
    constexpr double kHair = 1e-3;
    const double lines = static_cast<double>(title.lines.size());
    writer.DrawTaggedBox(0, 0, f(std::max(title.width + title.size / 72, inches(FenceOptions->LogWidth) + 1)),
                         f(lines * title.lineHeight + kHair),
                         "<b>" + qv::join(title.lines, std::string(MiscExtends::LineEnd)) + "</b>", 9, 1, 0, 255);
  } else {
    writer.DrawTaggedBox(0, 0, f(inches(FenceOptions->LogWidth) + 1), f(title.lineHeight), "<b>" + log.Label + "</b>",
                         4, 1, 0, 255);
  }
  writer.EndSpace();
  writer.SetFontSize(f(saved));
}

clsFenceLog::StripText clsFenceLog::columnText(const std::string& text, double centre, double baseline, double room,
                                               bool betweenLetters) {
  veDAD& writer = *pdf;
  StripText t;
  t.text = text;
  t.x = centre;
  t.baseline = baseline;
  const double size = writer.GetFontSize();
  t.size = oneLineSize(writer, text, room);
  writer.SetFontSize(f(t.size));
  t.lines = {text};
  // A text too wide for its column even at the smallest size would run over the column's side
  // lines and its neighbours: it is broken after its hyphens and at its blanks into lines that
  // fit, stacked about its own line.
  if (room > 0 && writer.TextLength(text) > room) t.lines = brokenToWidth(writer, text, room, betweenLetters);
  t.lineStep = writer.TextHeight();
  double width = 0;
  for (const std::string& line : t.lines) width = std::max(width, static_cast<double>(writer.TextLength(line)));
  const double lines = static_cast<double>(t.lines.size());
  t.baseline = baseline - (lines - 1) * t.lineStep / 2;
  const double lineTop = t.baseline - baselineDepth(writer);
  t.box = {centre - width / 2, lineTop, centre + width / 2, lineTop + lines * t.lineStep};
  writer.SetFontSize(f(size));
  return t;
}

std::vector<clsFenceLog::Heading> clsFenceLog::headings(const StripFrame& frame) {
  const clsFenceOptions& o = *FenceOptions;
  veDAD& writer = *pdf;
  std::vector<Heading> result;
  const double saved = writer.GetFontSize();
  writer.SetFontSize(f(dataFontSize()));
  const double baseline = baselineDepth(writer);
  auto add = [&](const std::string& title, const std::string& choice, double columnLeft) {
    const std::string text = qv::trim(title);
    if (text.empty()) return;
    // A column the plot's side cuts off heads nothing: its heading would stand among the labels
    // of the elevation axis.
    if (columnLeft < plotInside.left - frameHalfLine || columnLeft + frame.dataWidth > plotInside.right + frameHalfLine)
      return;
    Heading h;
    h.columnLeft = columnLeft;
    h.well = qv::toLowerCase(choice) == "well";
    h.text.text = text;
    result.push_back(h);
  };
  // A heading wider than its column is set smaller, so that it stays over its own column; one
  // that is wider even at the smallest size stands whole, centred on its column, where it keeps
  // off the headings beside it, else broken between its letters too. Broken into lines, its last
  // line stands on the headings' line and the others above it, clear of the strip below.
  const auto fit = [&](Heading& h, bool betweenLetters) {
    h.text = columnText(h.text.text, h.columnLeft + frame.dataWidth / 2, frame.headingTop + baseline,
                        frame.dataWidth - 2 * kColumnInset, betweenLetters);
    double up = static_cast<double>(h.text.lines.size() - 1) * h.text.lineStep / 2;
    // A heading that would stand across the plot's top line, as its lines above the headings'
    // line may where the strip begins just below it, stands just above the line instead.
    const double lineTop = frame.plotTop - frameHalfLine, lineBottom = frame.plotTop + frameHalfLine;
    // So does one that a tick of the distance axis, down from that line, would run through.
    // One that an elevation tick in from the plot's side would run through stands just above it.
    const auto at = [&] { return Box{h.text.box.left, h.text.box.top - up, h.text.box.right, h.text.box.bottom - up}; };
    for (int tries = 0; tries < 4; ++tries)
      if (const Box* tick = tickThrough(at(), false))
        up = std::max(up, h.text.box.bottom - (tick->top - frameHalfLine - kTitleClearance / 2));
    if ((at().top < lineBottom && at().bottom > lineTop) || meetsTopTick(at()))
      up = h.text.box.bottom - (lineTop - kTitleClearance);
    h.text.baseline -= up;
    h.text.box.top -= up;
    h.text.box.bottom -= up;
  };
  for (std::size_t i = 0; i < o.PrintLeft.size() && i < o.PrintLeftTitle.size(); ++i) {
    add(o.PrintLeftTitle[i], o.PrintLeft[i], frame.leftColumn(i));
    yield();
  }
  for (std::size_t i = 0; i < o.PrintRight.size() && i < o.PrintRightTitle.size(); ++i) {
    add(o.PrintRightTitle[i], o.PrintRight[i], frame.rightColumn(i));
    yield();
  }
  // A heading standing beside the plot's side line, as one over the outermost column of a boring
  // by that side may where it spills over its column, would be struck through by the line: it
  // moves in to end a point inside it.
  const auto insideSides = [&](Heading& h) {
    Box& b = h.text.box;
    if (b.bottom <= plotInside.top - 2 * frameHalfLine || b.top >= plotInside.bottom + 2 * frameHalfLine) return;
    double shift = 0;
    if (b.left < plotInside.left + kFrameRoom) shift = plotInside.left + kFrameRoom - b.left;
    else if (b.right > plotInside.right - kFrameRoom) shift = plotInside.right - kFrameRoom - b.right;
    h.text.x += shift;
    b.left += shift;
    b.right += shift;
  };
  for (Heading& h : result) {
    fit(h, false);
    insideSides(h);
  }
  const auto meets = [](const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  };
  // The well's stick-up, drawn in its column from the well's top down, may reach up beside a
  // heading: a heading that spills over its column keeps off it too.
  std::vector<Box> wells;
  const auto addWell = [&](const std::string& choice, double columnLeft) {
    if (qv::toLowerCase(choice) == "well" && std::isfinite(frame.wellTop))
      wells.push_back({columnLeft, std::max(frame.wellTop, plotInside.top), columnLeft + frame.dataWidth,
                       std::numeric_limits<double>::infinity()});
  };
  for (std::size_t i = 0; i < o.PrintLeft.size(); ++i) addWell(o.PrintLeft[i], frame.leftColumn(i));
  for (std::size_t i = 0; i < o.PrintRight.size(); ++i) addWell(o.PrintRight[i], frame.rightColumn(i));
  for (std::size_t i = 0; i < result.size(); ++i) {
    Heading& h = result[i];
    if (h.text.box.right - h.text.box.left <= frame.dataWidth) continue;
    bool crowded = std::any_of(wells.begin(), wells.end(), [&](const Box& w) {
      return w.left != h.columnLeft && meets(h.text.box, w);
    });
    for (std::size_t j = 0; j < result.size() && !crowded; ++j) crowded = j != i && meets(h.text.box, result[j].text.box);
    if (crowded) {
      fit(h, true);
      insideSides(h);
    }
  }
  writer.SetFontSize(f(saved));
  return result;
}

double clsFenceLog::wellTopY(const LogData& log, double pageYScale, bool ignoreElevation) const {
  const double ground = groundElevation(log, ignoreElevation);
  const double top = inches(y1) * pageYScale;
  double y = std::numeric_limits<double>::infinity();
  for (const auto& pipe : log.Well.Pipes)
    if (MiscExtends::BoolVal(pipe->Enabled))
      y = std::min(y, pageY(top, ground, ConvertDepth(log, qv::numberToText(pipe->GetTop(log.GetElevation(""))), false)));
  return y;
}

void clsFenceLog::drawHeadings(LogData& log, double stripLeft, double pageYScale, bool ignoreElevation,
                               const std::vector<Heading>& shown) {
  veDAD& writer = *pdf;
  const StripFrame frame = stripFrame(log, stripLeft, pageYScale, ignoreElevation);
  const double wellTop = wellTopY(log, pageYScale, ignoreElevation);
  const double saved = writer.GetFontSize();
  writer.SetFontSize(f(dataFontSize()));
  const double lineSize = writer.GetFontSize();
  for (const Heading& h : shown) {
    writer.SetFontSize(f(h.text.size));
    const double em = h.text.size / 72;
    // The well's stick-up may reach up into its own column's heading: the heading's letters are
    // set on white, exactly where the letters and that column's drawing meet.
    const double lettersTop = std::max(h.text.baseline - kLetterAscent * em, wellTop);
    const double lettersBottom = h.text.baseline + kLetterDescent * em;
    const double left = std::max(h.text.box.left, h.columnLeft);
    const double right = std::min(h.text.box.right, h.columnLeft + frame.dataWidth);
    if (h.well && lettersBottom > lettersTop && right > left) {
      writer.SetColorFill("white");
      writer.DrawRect(f(left), f(lettersTop), f(right - left), f(lettersBottom - lettersTop), 5, 0, 255);
    }
    writer.SetColorLine("black");
    writer.SetColorFill("black");
    // Every line of a heading broken to fit its column, in a box a hair larger than they measure.
    constexpr double kHair = 1e-3;
    const double width = h.text.box.right - h.text.box.left + 2 * kHair;
    writer.DrawTaggedBox(f(h.text.box.left - kHair), f(h.text.box.top), f(width),
                         f(std::max(frame.lineHeight, h.text.box.bottom - h.text.box.top) + kHair),
                         qv::join(h.text.lines, std::string(MiscExtends::LineEnd)), 4, 1, 0, 255);
    writer.SetFontSize(f(lineSize));
    yield();
  }
  writer.SetFontSize(f(saved));
}

std::vector<clsFenceLog::Arrow> clsFenceLog::blowGraphArrows(const LogData& log, const StripFrame& frame) const {
  const clsFenceOptions& o = *FenceOptions;
  std::vector<Arrow> arrows;
  // A log without layers has no depth to run the downward arrow to.
  const std::optional<double> bottom =
      log.Layers.empty()
          ? std::nullopt
          : std::optional<double>(frame.stripTop + ConvertDepth(log, log.Layers.back()->Top, false) * yScale);
  const auto add = [&](double left, double head) {
    arrows.push_back({left, frame.stripTop, left + frame.dataWidth, frame.stripTop, head});
    if (bottom) arrows.push_back({left, frame.stripTop, left, *bottom, head});
  };
  for (std::size_t i = 0; i < o.PrintLeft.size(); ++i) {
    if (qv::toLowerCase(o.PrintLeft[i]) == "blows (graph)") add(frame.leftColumn(i), 0.05);
    if (i < o.PrintRight.size() && qv::toLowerCase(o.PrintRight[i]) == "blows (graph)")
      add(frame.rightColumn(i), 0.03);
  }
  return arrows;
}

std::vector<clsFenceLog::Box> clsFenceLog::arrowBoxes(const Arrow& a, double halfLine) {
  const double length = std::hypot(a.x2 - a.x1, a.y2 - a.y1);
  if (!(length > 0)) return {};
  // The head: a triangle from the tip back along the line, as wide as it is long.
  const double ux = (a.x2 - a.x1) / length, uy = (a.y2 - a.y1) / length;
  const double bx = a.x2 - ux * a.head, by = a.y2 - uy * a.head;
  const double nx = -uy * a.head / 2, ny = ux * a.head / 2;
  const double xs[] = {a.x2, bx + nx, bx - nx}, ys[] = {a.y2, by + ny, by - ny};
  Box head{*std::min_element(xs, xs + 3), *std::min_element(ys, ys + 3), *std::max_element(xs, xs + 3),
           *std::max_element(ys, ys + 3)};
  const Box shaft{std::min(a.x1, bx), std::min(a.y1, by), std::max(a.x1, bx), std::max(a.y1, by)};
  std::vector<Box> boxes;
  for (Box b : {shaft, head}) {
    b.left -= halfLine;
    b.top -= halfLine;
    b.right += halfLine;
    b.bottom += halfLine;
    boxes.push_back(b);
  }
  return boxes;
}

void clsFenceLog::drawBlowGraphAxes(const LogData& log, const StripFrame& frame) {
  veDAD& writer = *pdf;
  for (const Arrow& a : blowGraphArrows(log, frame)) {
    PDFExtends::DrawArrowLine(writer, a.x1, a.y1, a.x2, a.y2, a.head, 4);
    yield();
  }
}

std::vector<clsFenceLog::LayerPass> clsFenceLog::layerPasses(const LogData& log, const StripFrame& frame) const {
  const auto& layers = log.Layers;
  std::vector<LayerPass> passes;
  auto searchMain = [&](std::size_t i) -> const Layer* {
    for (std::size_t j = i; j-- > 0;) {
      if (hasMainBoundary(*layers[j])) return layers[j].get();
      yield();
    }
    return nullptr;
  };
  for (std::size_t i = 0; i < layers.size(); ++i) {
    yield();
    const Layer& layer = *layers[i];
    const bool last = i + 1 == layers.size();
    const double layerTop = ConvertDepth(log, layer.Top, false);
    double layerBottom = ConvertDepth(log, layer.Bottom, false);
    if (layerBottom == 0) layerBottom = last ? layerTop : ConvertDepth(log, layers[i + 1]->Top, false);
    // A layer without thickness is passed over; the layers below it are still drawn.
    if (layerBottom == layerTop && !last) continue;
    LayerPass pass;
    pass.layer = &layer;
    pass.topY = pageY(frame.plotTop, frame.ground, layerTop);
    pass.bottomY = pageY(frame.plotTop, frame.ground, layerBottom);
    if (i > 0 && !layers[i - 1]->Bottom.empty() && layers[i - 1]->Bottom != layer.Top) {
      pass.gapTopY = pageY(frame.plotTop, frame.ground, ConvertDepth(log, layers[i - 1]->Bottom, false));
      pass.gapSource = searchMain(i);
    }
    if (!layer.SoilType.empty()) {
      pass.fill = &layer;
      pass.label = layer.SoilType;
    } else if (!last) {
      // A layer without a material of its own continues the one above it with a main boundary.
      pass.fill = searchMain(i);
      if (pass.fill) pass.label = pass.fill->SoilType;
    }
    if (qv::toLowerCase(pass.label) == "none") pass.label.clear();
    passes.push_back(pass);
  }
  return passes;
}

std::vector<clsFenceLog::Box> clsFenceLog::stripTextBoxes(const PlacedStrip& strip, double pageYScale) {
  std::vector<Box> boxes;
  const StripLabels& labels = stripLabels[strip.index];
  if (labels.title.shown) boxes.push_back(labels.title.box);
  for (const Heading& h : labels.headings) boxes.push_back(h.text.box);
  // The column texts stand where the placer will set them: it is asked on a writer that only
  // measures, in the page's font, and its notes are not kept.
  veDAD measuring;
  measuring.BeginMeasuring();
  measuring.SetScale(1, 1);
  measuring.SetFont(pdf->GetFontFamily(), f(pdf->GetFontSize()), pdf->GetFontStyle(), 0);
  std::vector<std::string> ignored;
  const qv::print::JobNotesScope scope(ignored);
  for (const Box& box : placeStripTexts(strip, measuring, pageYScale)) boxes.push_back(box);
  return boxes;
}

std::vector<clsFenceLog::Box> clsFenceLog::placeStripTexts(const PlacedStrip& strip, veDAD& writer,
                                                           double pageYScale) {
  const clsFenceOptions& o = *FenceOptions;
  LogData& log = *strip.log;
  veDAD& measure = *pdf;
  const StripFrame frame = stripFrame(log, strip.left, pageYScale, o.IgnoreElevation);
  const double w = frame.dataWidth, room = w - 2 * kColumnInset;
  const std::string boring = boringName(log, strip.index);
  const std::string unit = qv::equalsIgnoreCase(log.UnitsIn, "english") ? " ft" : " m";
  // One placer for each data column, in the order left 1, right 1, left 2, ...
  const std::size_t n = o.PrintLeft.size();
  std::vector<qv::print::DepthTexts> columns(2 * n);
  // The strip's title and headings may stand inside the plot, where its ground lies below the
  // plot's top: the column texts keep off them.
  const StripLabels& labels = stripLabels[strip.index];
  std::vector<Box> above;
  if (labels.title.shown) above.push_back(labels.title.box);
  for (const Heading& h : labels.headings) above.push_back(h.text.box);
  for (qv::print::DepthTexts& column : columns) {
    column.setBand(plotInside.top, plotInside.bottom);
    for (const Box& b : above) column.keepOff(qv::print::PageBox{b.left, b.top, b.right, b.bottom});
    for (const Box& t : axisTicks)
      column.keepOff(qv::print::PageBox{t.left - frameHalfLine, t.top - frameHalfLine, t.right + frameHalfLine,
                                        t.bottom + frameHalfLine});
  }
  // The blow graph's arrows run on its column's side lines, their heads reaching into the
  // columns beside it: the texts there keep off them.
  const double halfLine = measure.GetLineWidth() / 2;
  for (const Arrow& a : blowGraphArrows(log, frame))
    for (const Box& b : arrowBoxes(a, halfLine))
      for (qv::print::DepthTexts& column : columns) column.keepOff(qv::print::PageBox{b.left, b.top, b.right, b.bottom});
  const auto columnLeft = [&](std::size_t c) { return c % 2 == 0 ? frame.leftColumn(c / 2) : frame.rightColumn(c / 2); };
  const auto kindOf = [&](std::size_t c) {
    const auto& kinds = c % 2 == 0 ? o.PrintLeft : o.PrintRight;
    return c / 2 < kinds.size() ? qv::toLowerCase(kinds[c / 2]) : std::string();
  };
  const double saved = measure.GetFontSize();
  measure.SetFontSize(f(dataFontSize()));
  // A text of the stretch from top to bottom (page y), where some of it lies inside the plot:
  // set as large as fits its column on one line, or broken after its hyphens and at its blanks
  // into lines that fit at the smallest size; read against the part inside the plot.
  const auto record = [&](std::size_t c, qv::print::DepthTextKind kind, const std::string& text, double top,
                          double bottom, const std::string& what, const std::string& depth) {
    if (qv::trim(text).empty()) return;
    const double spanTop = std::max(std::min(top, bottom), plotInside.top);
    const double spanBottom = std::min(std::max(top, bottom), plotInside.bottom);
    const double left = columnLeft(c);
    // In the part of the strip the plot cuts off.
    if (spanTop > spanBottom || left < plotInside.left - frameHalfLine || left + w > plotInside.right + frameHalfLine)
      return;
    const StripText fitted = columnText(text, left + w / 2, 0, room, true);
    qv::print::DepthText t;
    t.kind = kind;
    t.text = qv::join(fitted.lines, std::string(MiscExtends::LineEnd));
    t.depthY = (spanTop + spanBottom) / 2;
    t.spanTop = spanTop;
    t.spanBottom = spanBottom;
    t.left = left + kColumnInset;
    t.right = left + w - kColumnInset;
    t.fontSize = fitted.size;
    t.note = what + " \"" + text + "\" of boring " + boring + " at " + depth + unit;
    columns[c].add(t);
  };
  for (const LayerPass& pass : layerPasses(log, frame)) {
    if (pass.label.empty() || !pass.layer) continue;
    for (std::size_t c = 0; c < columns.size(); ++c)
      if (kindOf(c).substr(0, 4) == "uscs")
        record(c, qv::print::DepthTextKind::Layer, pass.label, pass.topY, pass.bottomY, "the material",
               qv::trim(pass.layer->Top));
    yield();
  }
  const double ground = frame.ground;
  for (const auto& samplePtr : log.Samples) {
    const Sample& sample = *samplePtr;
    const double sampleTop = ConvertDepth(log, sample.Top, false);
    const double sampleBottom = sampleTop + ConvertDepth(log, sample.Length, true);
    const double topY = pageY(frame.plotTop, ground, sampleTop), bottomY = pageY(frame.plotTop, ground, sampleBottom);
    const std::string depth = qv::trim(sample.Top);
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const std::string kind = kindOf(c);
      if (kind == "sample id") {
        record(c, qv::print::DepthTextKind::Sample, sample.Label, topY, bottomY, "the sample ID", depth);
      } else if (kind == "blows (value)") {
        record(c, qv::print::DepthTextKind::Sample, sample.BlowCount, topY, bottomY, "the blow count", depth);
      } else if (kind.substr(0, 5) == "custo") {
        // Only the seven custom columns a sample holds; any other number draws nothing.
        const int k = customColumnNumber(kind);
        if (k >= 1 && k <= Sample::kCustomColumns && static_cast<std::size_t>(k) <= sample.CustomColumn.size())
          record(c, qv::print::DepthTextKind::Sample, sample.CustomColumn[k - 1], topY, bottomY, "the value", depth);
      }
    }
    yield();
  }
  measure.SetFontSize(f(saved));
  std::vector<Box> boxes;
  const double before = writer.GetFontSize();
  writer.SetColorFill("black");
  for (qv::print::DepthTexts& column : columns)
    for (const qv::print::PlacedDepthText& placed : column.place(writer))
      boxes.push_back(Box{placed.box.left, placed.box.top, placed.box.right, placed.box.bottom});
  writer.SetFontSize(f(before));
  return boxes;
}

std::vector<std::string> clsFenceLog::PrintLayers(LogData& log, double stripLeft, double stripRight,
                                                  double pageYScale, bool ignoreElevation) {
  const clsFenceOptions& o = *FenceOptions;
  veDAD& writer = *pdf;
  std::vector<std::string> result;
  const double savedFontSize = writer.GetFontSize();
  const StripFrame frame = stripFrame(log, stripLeft, pageYScale, ignoreElevation);
  writer.SetFontSize(f(dataFontSize()));
  writer.SetColorLine("black");
  writer.SetColorFill("black");
  drawBlowGraphAxes(log, frame);

  writer.SetFontSize(f(static_cast<double>(DefaultFontSize)));
  auto colours = [&](const Layer& layer) -> std::pair<std::string, std::string> {
    if (!o.printColor) return {"black", "white"};
    return {layer.ColorOverride, layer.BackColorOverride};
  };
  for (const LayerPass& pass : layerPasses(log, frame)) {
    HatchPrinter printer(writer, false);
    printer.printColor = printColor;
    printer.printBackColor = printBackColor;
    printer.libraries = libraries;
    if (pass.gapSource) {
      const auto [fore, back] = colours(*pass.gapSource);
      stripFill(stripLeft, stripRight, pass.gapTopY, pass.bottomY, pass.gapTopY, pass.topY, pass.gapSource->SoilType,
                fore, back, printer);
      result.push_back(pass.gapSource->SoilType);
    }
    if (pass.fill) {
      // A borrowed fill records nothing: the layer above has recorded its material.
      if (pass.fill == pass.layer) result.push_back(pass.fill->SoilType);
      const auto [fore, back] = colours(*pass.fill);
      stripFill(stripLeft, stripRight, pass.topY, pass.bottomY, pass.topY, pass.bottomY, pass.fill->SoilType, fore,
                back, printer);
    }
    for (const std::string& name : printer.hatchList) {
      hatchlist.push_back(name);
      yield();
    }
  }
  writer.SetFontSize(f(savedFontSize));
  return result;
}

void clsFenceLog::PrintSamples(LogData& log, double stripLeft, double stripRight, double pageYScale,
                               bool ignoreElevation) {
  clsFenceOptions& o = *FenceOptions;
  veDAD& writer = *pdf;
  const double ground = groundElevation(log, ignoreElevation);
  const double savedFontSize = writer.GetFontSize();
  const double w = inches(o.DataWidth);
  const double top = inches(y1) * pageYScale;

  double bmin = 0, bmax = 0;
  for (const auto& sample : log.Samples) {
    if (!sample->BlowCount.empty()) {
      const double v = qv::parseNumber(sample->BlowCount);
      bmin = std::min(bmin, v);
      bmax = std::max(bmax, v);
    }
    yield();
  }
  const double k = bmax != bmin ? w / (bmax - bmin) : 0;
  double previousBlow = -1, previousY = 0;
  writer.SetFontSize(f(dataFontSize()));

  // The blow graph.
  for (const auto& samplePtr : log.Samples) {
    const Sample& sample = *samplePtr;
    const double sampleTop = ConvertDepth(log, sample.Top, false);
    const double sampleBottom = sampleTop + ConvertDepth(log, sample.Length, true);
    const double yMid = (pageY(top, ground, sampleTop) + pageY(top, ground, sampleBottom)) / 2;
    for (std::size_t j = 0; j < o.PrintLeft.size(); ++j) {
      const double jj = static_cast<double>(j);
      for (const auto& [kind, left] : {std::pair{o.PrintLeft[j], stripLeft - kSlotGap - (jj + 1) * w},
                                       std::pair{j < o.PrintRight.size() ? o.PrintRight[j] : std::string(),
                                                 stripRight + kSlotGap + jj * w}}) {
        if (qv::toLowerCase(kind) != "blows (graph)" || !(previousBlow > 0) || sample.BlowCount.empty()) continue;
        const double v = qv::parseNumber(sample.BlowCount);
        writer.DrawLine(f(left + (previousBlow - bmin) * k), f(previousY), f(left + (v - bmin) * k), f(yMid), 0);
      }
      yield();
    }
    if (!sample.BlowCount.empty()) {
      previousBlow = qv::parseNumber(sample.BlowCount);
      previousY = yMid;
    }
    yield();
  }
  writer.SetFontSize(f(savedFontSize));
}
void clsFenceLog::PrintWater(LogData& log, double x, double pageYScale, bool ignoreElevation) {
  const double ground = groundElevation(log, ignoreElevation);
  const double top = inches(y1) * pageYScale;
  for (const auto& water : log.Water) {
    const double d = ConvertDepth(log, water->Depth, false);
    const double y = pageY(top, ground, d);
    PDFExtends::drawwater(*pdf, x, y, water->WaterType, "", false, false, 0.15, 0, 0.05, 0.001);
    yield();
  }
}

std::vector<std::string> clsFenceLog::PrintWell(LogData& log, double stripLeft, double stripRight, double pageYScale,
                                                bool ignoreElevation) {
  clsFenceOptions& o = *FenceOptions;
  veDAD& writer = *pdf;
  std::vector<std::string> result;
  const double ground = groundElevation(log, ignoreElevation);
  const double savedFontSize = writer.GetFontSize();
  writer.SetFontSize(f(static_cast<double>(DefaultFontSize)));
  const double top = inches(y1) * pageYScale;
  // The well is drawn inside the plot only: a stick-up above the plot's top stops at its top
  // line, a well deeper than the plot at its bottom line.
  const double plotBottom = top + (inches(y2) - inches(y1)) * pageYScale;
  // (Inside the frame's lines: the casing's white would cover their inner half.)
  const auto inPlot = [&](double y) { return std::clamp(y, top + frameHalfLine, plotBottom - frameHalfLine); };
  const double w = inches(o.DataWidth);
  auto isWell = [](const std::string& kind) { return qv::toLowerCase(kind) == "well"; };
  auto rightLeft = [&](std::size_t j) { return stripRight + kSlotGap + static_cast<double>(j) * w; };
  auto leftLeft = [&](std::size_t j) { return stripLeft - kSlotGap - static_cast<double>(j + 1) * w; };

  // Backfill.
  const auto& backfill = log.Well.Backfill;
  for (std::size_t k = 0; k < backfill.size(); ++k) {
    yield();
    const Backfill& entry = *backfill[k];
    const bool last = k + 1 == backfill.size();
    const double t = ConvertDepth(log, entry.Top, false);
    double b = ConvertDepth(log, entry.Bottom, false);
    if (b == 0) b = last ? t : ConvertDepth(log, backfill[k + 1]->Top, false);
    // An entry without thickness is passed over; the entries below it are still drawn.
    if (b == t && !last) continue;
    const double yT = inPlot(pageY(top, ground, t));
    const double yB = inPlot(pageY(top, ground, b));
    HatchPrinter printer(writer, false);
    printer.libraries = libraries;
    if (!entry.Material.empty() && yB > yT) {
      result.push_back(entry.Material);
      auto draw = [&](double columnLeft) {
        if (!o.FenceLogBackColor.empty()) {
          writer.SetColorFill(o.FenceLogBackColor);
          writer.DrawRect(f(columnLeft), f(yT), f(w), f(yB - yT), 4, 0, 255);
        } else {
          writer.DrawRect(f(columnLeft), f(yT), f(w), f(yB - yT), 2, 0, 255);
        }
        writer.SetColorFill("black");
        printer.HatchLayer(columnLeft, yT, columnLeft + w, yB, entry.Material, false, false, false,
                           o.printColor ? "white" : "black", "white", false, false, false);
      };
      for (std::size_t j = 0; j < o.PrintRight.size(); ++j) {
        writer.SetFontSize(f(dataFontSize()));
        if (isWell(o.PrintRight[j])) draw(rightLeft(j));
        if (isWell(o.PrintLeft[j])) draw(leftLeft(j));
        yield();
      }
    }
    for (const std::string& name : printer.hatchList) {
      hatchlist.push_back(name);
      yield();
    }
  }

  // Pipes, laid out once for every well column.
  const auto& pipes = log.Well.Pipes;
  const qv::WellPipeLayout layout = qv::layoutWellPipes(pipes, stripLeft, w, 0.1);
  std::vector<double> pipeTopDepth(pipes.size(), 0), pipeBottomDepth(pipes.size(), 0);
  auto drawPipes = [&](double columnLeft, bool rightSide) {
    const double shift = columnLeft - stripLeft;
    for (std::size_t i = pipes.size(); i-- > 0;) {
      const Pipe& pipe = *pipes[i];
      if (!MiscExtends::BoolVal(pipe.Enabled)) {
        yield();
        continue;
      }
      pipeTopDepth[i] = ConvertDepth(log, qv::numberToText(pipe.GetTop(log.GetElevation(""))), false);
      pipeBottomDepth[i] = ConvertDepth(log, qv::numberToText(pipe.GetBottom()), false);
      HatchPrinter printer(writer, false);
      printer.libraries = libraries;
      const double drawnBottomY = pageY(top, ground, pipeBottomDepth[i]);
      const double pipeTopY = inPlot(pageY(top, ground, pipeTopDepth[i]));
      const double pipeBottomY = inPlot(drawnBottomY);
      const double px1 = layout.left[i] + shift;
      const double px2 = layout.right[i] + shift;
      if (pipeBottomY <= pipeTopY) {
        yield();
        continue;
      }
      // Only the last pipe's casing carries the cross-hatch: the pipes drawn after it blank
      // their own insides, so it stays between the inner pipe and the outer casing. A pipe cut
      // at the plot's bottom shows no end cap there: its end lies below the plot.
      qv::drawWellCasing(writer, printer, px1, px2, pipeTopY, pipeBottomY,
                         i + 1 == pipes.size() && MiscExtends::BoolVal(pipe.DoubleCased),
                         pipe.EndCap == "1" && drawnBottomY <= pipeBottomY);
      for (const auto& screen : pipe.SlottedIntervals) {
        const double screenEndY = pageY(top, ground, ConvertDepth(log, screen->Bottom, false));
        const double screenTopY = inPlot(pageY(top, ground, ConvertDepth(log, screen->Top, false)));
        const double screenBottomY = inPlot(screenEndY);
        // A screen without height is left out of a right-hand column, as it always was; a
        // left-hand one still marks its depth with the closing line. One wholly outside the
        // plot is left out.
        const bool outside = screenEndY < top || pageY(top, ground, ConvertDepth(log, screen->Top, false)) > plotBottom;
        if (outside || (rightSide && screenTopY == screenBottomY)) {
          yield();
          continue;
        }
        qv::drawWellScreen(printer, px1, px2, screenTopY, screenBottomY);
        if (screenEndY <= screenBottomY) writer.DrawLine(f(px1), f(screenBottomY), f(px2), f(screenBottomY), 0);
        yield();
      }
      for (const std::string& name : printer.hatchList) {
        hatchlist.push_back(name);
        yield();
      }
      yield();
    }
  };
  for (std::size_t j = 0; j < o.PrintRight.size(); ++j) {
    writer.SetFontSize(f(dataFontSize()));
    if (isWell(o.PrintRight[j])) drawPipes(rightLeft(j), true);
    if (isWell(o.PrintLeft[j])) drawPipes(leftLeft(j), false);
    yield();
  }
  writer.SetFontSize(f(savedFontSize));
  return result;
}
