// The section plot: its set-up from the options, the strips placed along the section, and the
// printing of the whole plot, strip by strip.
#include "fence/clsFenceLog.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Host.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "fence/FenceLogShared.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "model/XMLExtends.h"
#include "model/clsFenceOptions.h"
#include "patterns/HatchPrinter.h"
#include "pdf/veDAD.h"
#include "print/JobNotes.h"

using namespace qv::fencelog;

namespace {

bool isWater(const std::string& kind) {
  return qv::equalsIgnoreCase(kind, "water") || qv::equalsIgnoreCase(kind, "groundwater");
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
  // Asked for every depth of every strip: the units as nearly always written are matched first.
  const bool english = log.UnitsIn == "english" || qv::equalsIgnoreCase(log.UnitsIn, "english");
  if (log.UnitsIn != FenceOptions->FenceUnits && !qv::equalsIgnoreCase(log.UnitsIn, FenceOptions->FenceUnits)) {
    if (english)
      factor = shortUnit ? 0.025399999961392 : 0.304799999536704;
    else
      factor = shortUnit ? 0.032808399 : 3.2808399;
  } else if (shortUnit) {
    factor = english ? 1.0 / 12 : 0.01;
  }
  return qv::parseNumber(value) * factor;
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
  struct SectionLayers {
    clsFenceLog& fence;
    explicit SectionLayers(clsFenceLog& f) : fence(f) { fence.printingSection = true; }
    ~SectionLayers() {
      fence.printingSection = false;
      fence.knownLayerDepths.clear();
      fence.knownPipeTops.clear();
      fence.fittedColumnTexts.clear();
    }
  } sectionLayers(*this);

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
  // The elevation labels stand where the axis sets them; the strips' titles keep off them.
  elevationLabelBoxes.clear();
  {
    const double size = writer.GetFontSize();
    writer.SetFontSize(f(points(o.AxisDataFontSize)));
    for (const bool leftSide : {true, false})
      for (const auto& [text, box] : elevationLabels(leftSide, plotLeft, plotRight, plotBottom).shown)
        elevationLabelBoxes.push_back(box);
    writer.SetFontSize(f(size));
  }
  // The grid lines stop short of every text the strips will set, so they are placed first.
  const std::vector<PlacedStrip>& strips = placeStrips(plotLeft, onFenceCount);
  knownReaches.clear();
  stripInks.clear();
  for (const PlacedStrip& strip : strips) stripInks[strip.index] = stripInk(strip, pageYScale);
  {
    std::vector<std::vector<qv::print::PageBox>> groups;
    inkGroups.clear();
    for (const auto& [index, boxes] : stripInks) {
      inkGroups[index] = groups.size();
      std::vector<qv::print::PageBox>& group = groups.emplace_back();
      for (const Box& b : boxes) group.push_back({b.left, b.top, b.right, b.bottom});
    }
    sharedInks = std::make_shared<const qv::print::SharedMarks>(groups);
  }
  arrangeStripLabels(strips, pageYScale);
  gridGaps.clear();
  setStripTexts.clear();
  measuredStrips.clear();
  stripRecords.clear();
  {
    // One writer that only measures serves all the strips: each begins in the page's font.
    veDAD measuring;
    measuring.BeginMeasuring();
    measuring.SetScale(1, 1);
    for (const PlacedStrip& strip : strips) {
      unitConversionFactor = strip.unitFactor;
      const std::vector<Box> boxes = stripTextBoxes(strip, measuring, pageYScale);
      gridGaps.insert(gridGaps.end(), boxes.begin(), boxes.end());
    }
  }
  if (!o.IgnoreCoordinates) drawDistanceAxis(plotLeft, plotRight, plotTop, plotBottom);
  drawVerticalAxis(plotLeft, plotRight, plotTop, plotBottom);

  // The texts the placer leaves out are named with the other notes of the section.
  std::vector<std::string> placerNotes;
  setStripTexts.clear();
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
  notes.insert(notes.end(), std::make_move_iterator(placerNotes.begin()), std::make_move_iterator(placerNotes.end()));
  writer.SetFontSize(f(savedFontSize));
  return result;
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
      // One written that is no number ("102,5") is named as the log holds it.
      const std::optional<std::string> given = log.UnreadElevation();
      const std::string why =
          given ? "its ground elevation \"" + *given + "\" is not a number" : "it has no ground elevation";
      notes.push_back("Boring " + boringName(log, index) + " is left off the fence section: " + why + ".");
      continue;
    }
    const double x = plotLeft + (d - leftDistance) * xScale;
    placedStrips.push_back({index, &log, x - w / 2, x + w / 2, factor, x - outermostReach(true),
                            x + outermostReach(false)});
  }
  return placedStrips;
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
  // title set from the plot's top, over what it shows of the strip; one whose ground lies below the
  // plot's foot, where only its well's stick-up reaches up into the plot, from the plot's foot, over
  // the stick-up: set from the ground they would stand on the foot line or under it.
  frame.shownTop = std::min(std::max(frame.stripTop, frame.plotTop), plotInside.bottom + frameHalfLine);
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
