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

// Room kept free between a log's title and the line of its column headings.
constexpr double kTitleClearance = 0.02;
// Room kept free on either side of a text inside its data column.
constexpr double kColumnInset = 0.005;

// The font size at which the text is at most `room` wide: the writer's size when it already is.
double sizeToFit(veDAD& writer, const std::string& text, double room) {
  const double size = writer.GetFontSize();
  const double width = PDFExtends::TextWidth(writer, text);
  if (width <= room || !(room > 0)) return size;
  // A hair under the exact ratio, so that rounding in the text measure cannot tip it over.
  return size * room / width * 0.999;
}

// Fills the box, and a point more on either side, white: a text set on it is not struck through
// by the grid lines or other drawing beneath it, and a line stops a point short of its letters.
void clearUnder(veDAD& writer, double x, double y, double width, double height) {
  constexpr double kSide = 1.0 / 72;
  const std::string fill = writer.GetColorFill();
  writer.SetColorFill("white");
  writer.DrawRect(f(x - kSide), f(y), f(width + 2 * kSide), f(height), 5, 0, 255);
  writer.SetColorFill(fill);
}

// Draws one line of text centred on x in a column `room` wide, set smaller when it is wider;
// y is its baseline.
void drawInColumn(veDAD& writer, double x, double y, const std::string& text, double room) {
  const double size = writer.GetFontSize();
  const double fitted = sizeToFit(writer, text, room);
  if (fitted != size) writer.SetFontSize(f(fitted));
  // The line above the baseline, and below it the letters' descent: a fifth of a line in the
  // sheet's fonts.
  const double width = writer.TextLength(text), height = writer.TextHeight();
  clearUnder(writer, x - width / 2, y - height, width, height * 1.2);
  writer.DrawText(f(x), f(y), text, 4);
  if (fitted != size) writer.SetFontSize(f(size));
}

// The page box a log's title takes up: its bold text in a line box at (x, y), turned by the
// angle (counter-clockwise, in degrees) about that point; centred in a box `logWidth` + 1 wide
// when not turned, from the start of the line otherwise.
struct TitleExtent {
  double left, top, right, bottom;
};
TitleExtent titleExtent(veDAD& writer, const std::string& label, double x, double y, double logWidth,
                        double lineHeight, double angle) {
  // The plain width, with a margin for the bold face.
  const double width = PDFExtends::TextWidth(writer, label) * 1.15;
  const double start = angle != 0 ? 0 : (logWidth + 1 - width) / 2;
  const double r = angle * 3.14159265358979323846 / 180;
  const double c = std::cos(r), s = std::sin(r);
  TitleExtent e{x, y, x, y};
  bool first = true;
  for (const double lx : {start, start + width})
    for (const double ly : {0.0, lineHeight}) {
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

  std::int64_t onFenceCount = 0;
  if (o.IgnoreCoordinates) {
    for (const auto& log : logs) {
      if (XMLExtends::ToBoolean(log->OnFence)) ++onFenceCount;
      yield();
    }
    xScale = (plotRight - plotLeft) / 100;
  } else {
    drawDistanceAxis(plotLeft, plotRight, plotTop, plotBottom);
  }
  drawVerticalAxis(plotLeft, plotRight, plotTop, plotBottom);
  placeLogs(plotLeft, pageYScale, onFenceCount, result);
  writer.SetFontSize(f(savedFontSize));
  return result;
}

void clsFenceLog::drawDistanceAxis(double plotLeft, double plotRight, double plotTop, double plotBottom) {
  clsFenceOptions& o = *FenceOptions;
  veDAD& writer = *pdf;
  const double logHalfWidth = inches(o.LogWidth) / 2;

  // Logs behind the first end point stand at negative distances: the axis is moved left (at
  // the same scale) until it takes them in, so they are drawn where they stand; so is one at
  // the first end point itself.
  const double rangeBefore = static_cast<double>(xMax - xMin);
  xScale = rangeBefore != 0 ? (plotRight - plotLeft) / rangeBefore : 0;
  double behind = std::numeric_limits<double>::infinity();
  const double length = std::hypot(SectionX2 - SectionX1, SectionY2 - SectionY1);
  for (const auto& log : logs) {
    if (!XMLExtends::ToBoolean(log->OnFence) || !isCoordinate(log->CoordE) || !isCoordinate(log->CoordN)) continue;
    const double d = distanceAlong(qv::parseNumber(log->CoordE), qv::parseNumber(log->CoordN));
    if (d <= 0 && d > -length) behind = std::min(behind, d);
  }
  if (std::isfinite(behind) && xScale > 0) {
    const double needed = behind - logHalfWidth / xScale;
    if (needed < static_cast<double>(xMin)) {
      const std::int64_t shift = xMin - cut(std::floor(needed));
      xMin -= shift;
      xMax -= shift;
      if (xStep > 0 && xFirstLabel > xMin) xFirstLabel -= ((xFirstLabel - xMin) / xStep) * xStep;
    }
  }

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
        PDFExtends::drawQueriedLine(writer, x, plotTop, x, plotBottom, false);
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

void clsFenceLog::drawVerticalAxis(double plotLeft, double plotRight, double plotTop, double plotBottom) {
  clsFenceOptions& o = *FenceOptions;
  veDAD& writer = *pdf;
  writer.SetFontSize(f(points(o.AxisDataFontSize)));
  const double range = static_cast<double>(yMax - yMin);
  yScale = range != 0 ? (plotBottom - plotTop) / range : 0;
  if (o.IgnoreElevation) {
    yMax = 0;
    yMin = yScale != 0 ? cut(-(plotBottom - plotTop) / yScale) : 0;
    yFirstLabel = 0;
  }

  double th = writer.TextHeight();
  if (yScale != 0 && axisUsable(yFirstLabel, yMin, yStep, false)) {
    for (std::int64_t i = yFirstLabel; i >= yMin; i -= yStep) {
      const double y = plotBottom - static_cast<double>(i - yMin) * yScale;
      writer.DrawLine(f(plotLeft), f(y), f(plotLeft + kTick), f(y), 0);
      writer.DrawLine(f(plotRight), f(y), f(plotRight - kTick), f(y), 0);
      const std::string label = qv::integerToText(i);
      writer.DrawTaggedBox(f(plotLeft - kLabelWidth), f(y - th / 2), f(kLabelWidth - kLabelGap), f(th), label, 34, 1,
                           0, 255);
      writer.DrawTaggedBox(f(plotRight + kLabelGap), f(y - th / 2), f(kLabelWidth - kLabelGap), f(th), label, 33, 1,
                           0, 255);
      if (XMLExtends::ToBoolean(o.HorizontalGrid) && y != plotBottom && y != plotTop) {
        writer.SetColorLine("black");
        PDFExtends::drawQueriedLine(writer, plotLeft, y, plotRight, y, false);
        writer.SetColorLine("black");
      }
      yield();
    }
  }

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

void clsFenceLog::placeLogs(double plotLeft, double pageYScale, std::int64_t onFenceCount,
                            std::vector<std::string>& result) {
  clsFenceOptions& o = *FenceOptions;
  const bool metricOut = !OutputUnits.empty() && OutputUnits[0] == 'm';
  const double length = std::hypot(SectionY2 - SectionY1, SectionX2 - SectionX1);
  // The distance at the plot's left edge: the setting as written, less any shift that took in
  // a log behind the first end point.
  const double leftDistance =
      qv::parseNumber(o.HorizontalMin) - static_cast<double>(cut(qv::parseNumber(o.HorizontalMin)) - xMin);
  const double w = inches(o.LogWidth);
  const double dw = inches(o.DataWidth);
  std::int64_t n = 0;
  notes.clear();
  placedStrips.clear();
  for (std::size_t index = 0; index < logs.size(); ++index) {
    LogData& log = *logs[index];
    yield();
    if (!XMLExtends::ToBoolean(log.OnFence)) continue;
    if (!o.IgnoreCoordinates && !(isCoordinate(log.CoordE) && isCoordinate(log.CoordN))) continue;
    const bool metricLog = !log.UnitsIn.empty() && (log.UnitsIn[0] == 'm' || log.UnitsIn[0] == 'M');
    if (metricOut && !metricLog)
      unitConversionFactor = 0.3048;
    else if (!metricOut && metricLog)
      unitConversionFactor = 3.2808398950131235;
    else
      unitConversionFactor = 1;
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
    const double xL = x - w / 2;
    const double xR = x + w / 2;
    placedStrips.push_back(PlacedStrip{index, xL, xR});
    for (std::string& name : PrintLayers(log, xL, xR, pageYScale, o.IgnoreElevation)) result.push_back(name);
    PrintSamples(log, xL, xR, pageYScale, o.IgnoreElevation);
    for (std::string& name : PrintWell(log, xL, xR, pageYScale, o.IgnoreElevation)) result.push_back(name);
    for (std::size_t k = 0; k < o.PrintLeft.size(); ++k) {
      const double kk = static_cast<double>(k);
      if (isWater(o.PrintLeft[k]))
        PrintWater(log, xL - kSlotGap - (kk + 1) * dw + dw / 2, pageYScale, o.IgnoreElevation);
      if (isWater(o.PrintRight[k])) PrintWater(log, xR + kSlotGap + kk * dw + dw / 2, pageYScale, o.IgnoreElevation);
    }
  }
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

std::vector<std::string> clsFenceLog::PrintLayers(LogData& log, double stripLeft, double stripRight,
                                                  double pageYScale, bool ignoreElevation) {
  clsFenceOptions& o = *FenceOptions;
  veDAD& writer = *pdf;
  std::vector<std::string> result;
  const double ground = groundElevation(log, ignoreElevation);
  const double savedFontSize = writer.GetFontSize();
  writer.SetFontSize(f(points(o.DataFontSize)));
  const double plotTop = inches(y1) * pageYScale;
  const double stripTop = plotTop + (static_cast<double>(yMax) - ground) * yScale;
  const double logWidth = inches(o.LogWidth);
  const double dataWidth = inches(o.DataWidth);

  // The headings' row: their line, at the size they are drawn at, and the columns that have one.
  const double titleSize = writer.GetFontSize();
  writer.SetFontSize(f(qv::parseNumber(o.DataFontSize)));
  const double lineHeight = writer.TextHeight();
  writer.SetFontSize(f(titleSize));
  const bool headingsOnTop = qv::equalsIgnoreCase(o.DataTitleOffset, "top");
  const double headingTop = headingsOnTop ? plotTop - 1.5 * lineHeight : stripTop - inches(o.DataTitleOffset);
  auto leftColumn = [&](std::size_t i) { return (stripLeft - kSlotGap) - dataWidth * static_cast<double>(i + 1); };
  auto rightColumn = [&](std::size_t i) { return stripLeft + kSlotGap + logWidth + dataWidth * static_cast<double>(i); };
  double rowLeft = stripLeft, rowRight = stripLeft + logWidth;
  bool headings = false;
  for (std::size_t i = 0; i < o.PrintLeft.size() && i < o.PrintLeftTitle.size(); ++i)
    if (!qv::trim(o.PrintLeftTitle[i]).empty()) {
      headings = true;
      rowLeft = std::min(rowLeft, leftColumn(i));
    }
  for (std::size_t i = 0; i < o.PrintRight.size() && i < o.PrintRightTitle.size(); ++i)
    if (!qv::trim(o.PrintRightTitle[i]).empty()) {
      headings = true;
      rowRight = std::max(rowRight, rightColumn(i) + dataWidth);
    }

  // Title.
  {
    const double titleHeight = writer.TextHeight();
    double titleY = qv::equalsIgnoreCase(o.LogTitleOffset, "top") ? plotTop - 1.5 * titleHeight
                                                                 : stripTop - inches(o.LogTitleOffset);
    const double angle = qv::parseNumber(o.TitleRotation);
    const double originX = angle != 0 ? stripLeft : stripLeft - 0.5;
    // A title that would share the headings' line (or touch it) stands on a line of its own
    // above them: the headings keep their place, which the settings give for every log alike.
    const auto clearOfHeadings = [&] {
      if (!headings) return;
      const TitleExtent extent = titleExtent(writer, log.Label, originX, titleY, logWidth, titleHeight, angle);
      const double rowTop = headingTop - kTitleClearance;
      const double rowBottom = headingTop + lineHeight + kTitleClearance;
      if (extent.bottom > rowTop && extent.top < rowBottom && extent.right > rowLeft && extent.left < rowRight)
        titleY -= extent.bottom - rowTop;
    };
    // A title across the plot's top line, as where a strip begins just below it, would be struck
    // through by the line: it stands above the line instead.
    const auto clearOfPlotTop = [&] {
      const TitleExtent extent = titleExtent(writer, log.Label, originX, titleY, logWidth, titleHeight, angle);
      if (extent.top < plotTop && extent.bottom > plotTop) titleY -= extent.bottom - (plotTop - kTitleClearance);
    };
    // (Headings set above the plot may stand where the line sends the title.)
    clearOfPlotTop();
    clearOfHeadings();
    clearOfPlotTop();
    writer.SetColorFill("white");
    writer.SetColorLine("white");
    writer.BeginSpace(f(originX), f(titleY), 1, 1, f(angle));
    writer.DrawRect(0, 0, f(logWidth), f(titleHeight), 4, 0, 255);
    // ... and under the title itself, wherever it stands along its box.
    const double titleWidth = PDFExtends::TextWidth(writer, log.Label) * 1.15;
    clearUnder(writer, angle != 0 ? 0 : (logWidth + 1 - titleWidth) / 2, 0, titleWidth, titleHeight);
    writer.SetColorLine("black");
    writer.SetColorFill("black");
    writer.DrawTaggedBox(0, 0, f(logWidth + 1), f(titleHeight), "<b>" + log.Label + "</b>", angle != 0 ? 9 : 4, 1, 0,
                         255);
    writer.EndSpace();
  }

  writer.SetFontSize(f(qv::parseNumber(o.DataFontSize)));
  // A heading wider than its column is set smaller, so that it stays over its own column.
  auto heading = [&](const std::string& title, double columnLeft) {
    const std::string text = qv::trim(title);
    if (text.empty()) return;
    writer.SetColorLine("black");
    writer.SetColorFill("black");
    const double size = writer.GetFontSize();
    writer.SetFontSize(f(sizeToFit(writer, text, dataWidth - 2 * kColumnInset)));
    const double width = PDFExtends::TextWidth(writer, text);
    const double centre = columnLeft + dataWidth / 2;
    clearUnder(writer, centre - width / 2, headingTop, width, lineHeight);
    writer.DrawTaggedBox(f(centre - width / 2), f(headingTop), f(width), f(lineHeight), text, 4, 1, 0, 255);
    writer.SetFontSize(f(size));
  };
  for (std::size_t i = 0; i < o.PrintLeft.size(); ++i) {
    heading(o.PrintLeftTitle[i], leftColumn(i));
    yield();
  }
  for (std::size_t i = 0; i < o.PrintRight.size(); ++i) {
    heading(o.PrintRightTitle[i], rightColumn(i));
    yield();
  }


  // Blow-graph axes. A log without layers has no depth to run the downward arrow to.
  for (std::size_t i = 0; i < o.PrintLeft.size(); ++i) {
    const std::optional<double> bottom =
        log.Layers.empty() ? std::nullopt
                           : std::optional<double>(stripTop + ConvertDepth(log, log.Layers.back()->Top, false) * yScale);
    if (qv::toLowerCase(o.PrintLeft[i]) == "blows (graph)") {
      const double left = (stripLeft - kSlotGap) - dataWidth * static_cast<double>(i + 1);
      PDFExtends::DrawArrowLine(writer, left, stripTop, left + dataWidth, stripTop, 0.05, 4);
      if (bottom) PDFExtends::DrawArrowLine(writer, left, stripTop, left, *bottom, 0.05, 4);
    }
    if (qv::toLowerCase(o.PrintRight[i]) == "blows (graph)") {
      const double left = stripLeft + kSlotGap + logWidth + dataWidth * static_cast<double>(i);
      PDFExtends::DrawArrowLine(writer, left, stripTop, left + dataWidth, stripTop, 0.03, 4);
      if (bottom) PDFExtends::DrawArrowLine(writer, left, stripTop, left, *bottom, 0.03, 4);
    }
    yield();
  }

  // The layers.
  writer.SetFontSize(f(static_cast<double>(DefaultFontSize)));
  const auto& layers = log.Layers;
  auto colours = [&](const Layer& layer) -> std::pair<std::string, std::string> {
    if (!o.printColor) return {"black", "white"};
    return {layer.ColorOverride, layer.BackColorOverride};
  };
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
    const double layerTopY = pageY(plotTop, ground, layerTop);
    const double layerBottomY = pageY(plotTop, ground, layerBottom);
    HatchPrinter printer(writer, false);
    printer.printColor = printColor;
    printer.printBackColor = printBackColor;
    printer.libraries = libraries;

    if (i > 0 && !layers[i - 1]->Bottom.empty() && layers[i - 1]->Bottom != layer.Top) {
      const double gapTopY = pageY(plotTop, ground, ConvertDepth(log, layers[i - 1]->Bottom, false));
      if (const Layer* source = searchMain(i)) {
        const auto [fore, back] = colours(*source);
        stripFill(stripLeft, stripRight, gapTopY, layerBottomY, gapTopY, layerTopY, source->SoilType, fore, back,
                  printer);
        result.push_back(source->SoilType);
      }
    }

    std::string uscsLabel;
    if (!layer.SoilType.empty()) {
      uscsLabel = layer.SoilType;
      result.push_back(layer.SoilType);
      const auto [fore, back] = colours(layer);
      stripFill(stripLeft, stripRight, layerTopY, layerBottomY, layerTopY, layerBottomY, layer.SoilType, fore, back,
                printer);
    } else if (!last) {
      if (const Layer* source = searchMain(i)) {
        uscsLabel = source->SoilType;
        const auto [fore, back] = colours(*source);
        stripFill(stripLeft, stripRight, layerTopY, layerBottomY, layerTopY, layerBottomY, source->SoilType, fore,
                  back, printer);
      }
    }
    if (qv::toLowerCase(uscsLabel) == "none") uscsLabel.clear();

    for (std::size_t k = 0; k < o.PrintLeft.size(); ++k) {
      writer.SetFontSize(f(qv::parseNumber(o.DataFontSize)));
      const double offset = writer.TextHeight() / 2.75;
      const double y = layerTopY + (layerBottomY - layerTopY) / 2 + offset;
      const double kk = static_cast<double>(k);
      const double room = dataWidth - 2 * kColumnInset;
      if (qv::toLowerCase(o.PrintLeft[k].substr(0, 4)) == "uscs")
        drawInColumn(writer, (stripLeft - kSlotGap) - dataWidth * (kk + 1) + dataWidth / 2, y, uscsLabel, room);
      if (qv::toLowerCase(o.PrintRight[k].substr(0, 4)) == "uscs")
        drawInColumn(writer, (stripRight + kSlotGap) + dataWidth * kk + dataWidth / 2, y, uscsLabel, room);
      yield();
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

  for (const auto& samplePtr : log.Samples) {
    const Sample& sample = *samplePtr;
    const double sampleTop = ConvertDepth(log, sample.Top, false);
    const double sampleBottom = sampleTop + ConvertDepth(log, sample.Length, true);
    const double yMid = (pageY(top, ground, sampleTop) + pageY(top, ground, sampleBottom)) / 2;
    auto cell = [&](const std::string& kind, double left) {
      const std::string lower = qv::toLowerCase(kind);
      const double c = left + w / 2;
      const double room = w - 2 * kColumnInset;
      if (lower == "sample id") {
        drawInColumn(writer, c, yMid + writer.TextHeight() / 2, sample.Label, room);
      } else if (lower == "blows (value)") {
        drawInColumn(writer, c, yMid + writer.TextHeight() / 2, sample.BlowCount, room);
      } else if (lower == "blows (graph)") {
        if (previousBlow > 0 && !sample.BlowCount.empty()) {
          const double v = qv::parseNumber(sample.BlowCount);
          writer.DrawLine(f(left + (previousBlow - bmin) * k), f(previousY), f(left + (v - bmin) * k), f(yMid), 0);
        }
      } else if (lower.substr(0, 5) == "custo") {
        // Only the seven custom columns a sample holds; any other number draws nothing.
        const int n = customColumnNumber(kind);
        if (n >= 1 && n <= Sample::kCustomColumns && static_cast<std::size_t>(n) <= sample.CustomColumn.size())
          drawInColumn(writer, c, yMid + writer.TextHeight() / 2, sample.CustomColumn[n - 1], room);
      }
    };
    for (std::size_t j = 0; j < o.PrintLeft.size(); ++j) {
      writer.SetFontSize(f(points(o.DataFontSize)));
      const double jj = static_cast<double>(j);
      cell(o.PrintLeft[j], stripLeft - kSlotGap - (jj + 1) * w);
      cell(o.PrintRight[j], stripRight + kSlotGap + jj * w);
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
    const double yT = pageY(top, ground, t);
    const double yB = pageY(top, ground, b);
    HatchPrinter printer(writer, false);
    printer.libraries = libraries;
    if (!entry.Material.empty()) {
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
        writer.SetFontSize(f(points(o.DataFontSize)));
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
      const double pipeTopY = pageY(top, ground, pipeTopDepth[i]);
      const double pipeBottomY = pageY(top, ground, pipeBottomDepth[i]);
      const double px1 = layout.left[i] + shift;
      const double px2 = layout.right[i] + shift;
      // Only the last pipe's casing carries the cross-hatch: the pipes drawn after it blank
      // their own insides, so it stays between the inner pipe and the outer casing.
      qv::drawWellCasing(writer, printer, px1, px2, pipeTopY, pipeBottomY,
                     i + 1 == pipes.size() && MiscExtends::BoolVal(pipe.DoubleCased), pipe.EndCap == "1");
      for (const auto& screen : pipe.SlottedIntervals) {
        const double screenTopY = pageY(top, ground, ConvertDepth(log, screen->Top, false));
        const double screenBottomY = pageY(top, ground, ConvertDepth(log, screen->Bottom, false));
        // A screen without height is left out of a right-hand column, as it always was; a
        // left-hand one still marks its depth with the closing line.
        if (rightSide && screenTopY == screenBottomY) {
          yield();
          continue;
        }
        qv::drawWellScreen(printer, px1, px2, screenTopY, screenBottomY);
        writer.DrawLine(f(px1), f(screenBottomY), f(px2), f(screenBottomY), 0);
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
    writer.SetFontSize(f(points(o.DataFontSize)));
    if (isWell(o.PrintRight[j])) drawPipes(rightLeft(j), true);
    if (isWell(o.PrintLeft[j])) drawPipes(leftLeft(j), false);
    yield();
  }
  writer.SetFontSize(f(savedFontSize));
  return result;
}
