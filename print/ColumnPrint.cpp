// Column frame, title and depth ticks, and the two depth conversions every renderer uses.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string_view>
#include <tuple>
#include <utility>
#include <unordered_map>

#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "model/NilObjectException.h"
#include "patterns/PDFExtends.h"
#include "pdf/veDAD.h"
#include "print/ColumnLayerVisit.h"
#include "print/DepthTexts.h"
#include "print/JobNotes.h"
#include "print/LogDepths.h"
#include "print/PrintUnits.h"
#include "print/TitleGround.h"
#include "template/Column.h"

namespace {

constexpr double kFeetPerMetre = 3.2808399;
// A page whose depth range holds more tick steps than this is drawn without ticks: a scale that
// fine is unreadable anyway, and a step of almost nothing must not keep the job busy for ever.
constexpr int kMaxTicksPerPage = 10000;
// The title stands this far above the top of the depth scale.
constexpr double kTitleGap = 0.075;
// ... and at the least this far below the header's top line (half the width of the section's
// frame and a point more).
constexpr double kTitleTopGap = 0.025;

using qv::print::f;
using qv::print::inches;
using qv::print::points;

// A scale label's number: at most two decimals, and a depth or elevation of nought reads "0"
// (the ground surface, where a printed offset puts it inside the page).
std::string scaleNumber(double value) {
  std::string text = MiscExtends::FormatNumber(value);
  return text.empty() ? "0" : text;
}

bool flag(const std::string& text) { return MiscExtends::BoolVal(text); }

// Puts the template's own x1 and Width back however the drawing ends, so that a failed page
// cannot leave the column scaled for the next page (which would scale it once more).
class RestoreColumnPlace {
 public:
  explicit RestoreColumnPlace(Column& column) : column_(column), x1_(column.x1), width_(column.Width) {}
  ~RestoreColumnPlace() {
    column_.x1 = x1_;
    column_.Width = width_;
  }
  RestoreColumnPlace(const RestoreColumnPlace&) = delete;
  RestoreColumnPlace& operator=(const RestoreColumnPlace&) = delete;

 private:
  Column& column_;
  std::string x1_;
  std::string width_;
};

// The depth scale's top and bottom on the paper and the log's depth factors are asked for by
// every layer and sample of a page. They are kept with the texts they were read from, so reading
// them again is a comparison of texts; a changed text (another column, page or log) is read anew.
struct PaperScale {
  bool known = false;
  std::string y1, y2;
  double top = 0, bottom = 0;
};

const PaperScale& paperScale(const std::string& y1, const std::string& y2) {
  thread_local PaperScale scale;
  if (!scale.known || scale.y1 != y1 || scale.y2 != y2) {
    scale.known = false;
    scale.top = inches(y1);
    scale.bottom = inches(y2);
    scale.y1 = y1;
    scale.y2 = y2;
    scale.known = true;
  }
  return scale;
}

struct DepthFactors {
  bool known = false;
  std::string unitsIn, unitsOut;
  double main = 0, sub = 0;
};

// A template length scaled to the paper: the text Column::Print writes for it and the number that
// text reads as. The same few lengths are scaled for every page of a job, so each is worked out
// once per scale.
struct ScaledLength {
  double scale = 0;
  std::string text;
  double inches = 0;
};

ScaledLength scaledLength(const std::string& length, double scale) {
  thread_local std::unordered_map<std::string, ScaledLength> known;
  const auto found = known.find(length);
  if (found != known.end() && found->second.scale == scale) return found->second;
  ScaledLength scaled;
  scaled.scale = scale;
  scaled.text = qv::numberToText(inches(length) * scale) + " in";
  scaled.inches = inches(scaled.text);
  // Lengths of a template that keeps changing are not hoarded.
  if (known.size() >= 256) known.clear();
  known.insert_or_assign(length, scaled);
  return scaled;
}

// The place of the column Column::Print is drawing, for its renderers and depth conversions.
thread_local const qv::print::ColumnPlace* drawing = nullptr;

class DrawingColumn {
 public:
  explicit DrawingColumn(const qv::print::ColumnPlace& place) : previous_(drawing) { drawing = &place; }
  ~DrawingColumn() { drawing = previous_; }
  DrawingColumn(const DrawingColumn&) = delete;
  DrawingColumn& operator=(const DrawingColumn&) = delete;

 private:
  const qv::print::ColumnPlace* previous_;
};

}  // namespace

namespace qv::print {

namespace {

double computeDepthFactor(const LogData& log, bool subUnit) {
  const bool english = qv::equalsIgnoreCase(log.UnitsIn, "english");
  if (qv::equalsIgnoreCase(log.UnitsIn, log.UnitsOut)) {
    if (!subUnit) return 1;
    return english ? 1.0 / 12 : 0.01;
  }
  if (english) return subUnit ? 1.0 / (12 * kFeetPerMetre) : 1.0 / kFeetPerMetre;
  return subUnit ? kFeetPerMetre / 100 : kFeetPerMetre;
}

}  // namespace


ColumnPlace::ColumnPlace(const Column& c, const std::string& offset)
    : ColumnPlace(c, offset, inches(c.x1), inches(c.Width)) {}

ColumnPlace::ColumnPlace(const Column& c, const std::string& offset, double x1Inches, double widthInches,
                         double xScale)
    : column(&c), xOffset(&offset), xL(x1Inches + inches(offset)), width(widthInches), xR(xL + width),
      top(inches(c.y1)), bottom(inches(c.y2)), fontSize(points(c.FontSize)),
      typeName(qv::toLowerCase(c.getColumnType())), majorTick(0.1 * xScale) {
  // The texts keep off the top and bottom lines themselves: half a line's width in from where
  // the lines run.
  const double halfLine = std::max(inches(c.LineWidthTop), 0.0) / 2;
  const double bandTop = std::min(top, bottom), bandBottom = std::max(top, bottom);
  if (bandBottom - bandTop > 2 * halfLine) texts.setBand(bandTop + halfLine, bandBottom - halfLine);
  else texts.setBand(top, bottom);
}

const ColumnPlace& columnPlace(const Column& column, const std::string& xOffset, std::optional<ColumnPlace>& own) {
  if (drawing && drawing->column == &column && *drawing->xOffset == xOffset) return *drawing;
  return own.emplace(column, xOffset);
}

void drawColumnText(veDAD& pdf, double x, double y, double width, double height, const std::string& text, int align) {
  const double size = pdf.GetFontSize();
  const double fitted = width > 0 ? PDFExtends::SizeToFitWidth(pdf, width, text) : size;
  if (fitted != size) pdf.SetFontSize(f(fitted));
  pdf.DrawTaggedBox(f(x), f(y), f(width), f(height), text, align, 1, 0, 255);
  if (fitted != size) pdf.SetFontSize(f(size));
}

void addScaleTick(const ColumnPlace& place, double y) { place.texts.addTick(y); }

void addInwardTick(veDAD& pdf, const ColumnPlace& place, double y, double x1, double x2) {
  const double half = pdf.GetLineWidth() / 2;
  place.texts.addTickLine({std::min(x1, x2) - half, y - half, std::max(x1, x2) + half, y + half});
}

bool isScaleColumn(std::string_view typeName) {
  return typeName == "depth" || typeName == "depth2" || typeName == "elevation" || typeName == "elevation2";
}

void addLineAcrossScale(const ColumnPlace& place, const PageBox& line) {
  if (!isScaleColumn(place.typeName)) return;
  // On an end line when it meets the stroke of a line as wide as its own drawn there.
  const double width = line.bottom - line.top;
  const auto onEnd = [&](double end) { return line.top <= end + width && line.bottom >= end - width; };
  if (onEnd(place.top) || onEnd(place.bottom)) return;
  place.texts.addTickLine(line);
  // Across the scale, the line reads as a tick of its depth.
  place.texts.addTick((line.top + line.bottom) / 2);
}

namespace {

// Whether a scale's label fits a room that wide, as the column's placer fits it: set smaller down
// to the smallest size, no wider than the room. The writer's size is put back.
bool labelFits(veDAD& pdf, double room, const std::string& label) {
  if (!(room > 0)) return false;
  const double size = pdf.GetFontSize();
  const double fitted = PDFExtends::SizeToFitWidth(pdf, room, label);
  if (fitted != size) pdf.SetFontSize(f(fitted));
  const bool fits = PDFExtends::TextWidth(pdf, label) <= room + 1e-4;
  if (fitted != size) pdf.SetFontSize(f(size));
  return fits;
}

}  // namespace

ScaleLabelRoom addScaleLabel(veDAD& pdf, const ColumnPlace& place, double y, const std::string& label, bool leftSide,
                             double tickLength, bool measured, const LogTextNote& note) {
  addScaleTick(place, y);
  if (label.empty()) return {false, tickLength};
  // How far a label stands from the end of its tick, and at the least from a line of the column.
  static const double gap = inches("0.05 in") / 3;
  constexpr double kClearance = kColumnLineClearance;
  const Column& column = *place.column;
  // Ticks drawn into the column from the other side would run into a long label.
  const bool leftTicksIn = flag(column.DrawLeftTicksRight), rightTicksIn = flag(column.DrawRightTicksLeft);
  const double farTicks = place.majorTick + gap;
  const double leftEnd = place.xR - std::max(kClearance, rightTicksIn ? farTicks : 0.0);
  const double rightStart = place.xL + std::max(kClearance, leftTicksIn ? farTicks : 0.0);
  DepthText text;
  text.kind = measured ? DepthTextKind::Boundary : DepthTextKind::Scale;
  text.text = label;
  text.depthY = text.spanTop = text.spanBottom = y;
  text.vertical = 32;
  text.horizontal = leftSide ? 1 : 2;
  // Between its own tick and the other side's; else across to the other side line, where the
  // other side has no labels of its own; else the same beside its own tick drawn as a minor one.
  const bool canCross =
      (leftSide ? rightTicksIn : leftTicksIn) && !flag(leftSide ? column.DrawRightLabels : column.DrawLeftLabels);
  const auto roomOf = [&](const ScaleLabelRoom& r) {
    const double left = leftSide ? place.xL + r.tick + gap : r.across ? place.xL + kClearance : rightStart;
    const double right = leftSide ? (r.across ? place.xR - kClearance : leftEnd) : place.xR - r.tick - gap;
    return std::pair{left, right};
  };
  ScaleLabelRoom room{false, tickLength};
  const ScaleLabelRoom tries[] = {
      {false, tickLength}, {true, tickLength}, {false, tickLength / 2}, {true, tickLength / 2}};
  for (const ScaleLabelRoom& r : tries) {
    if (r.across && !canCross) continue;
    const auto [left, right] = roomOf(r);
    if (labelFits(pdf, right - left, label)) {
      room = r;
      break;
    }
  }
  std::tie(text.left, text.right) = roomOf(room);
  text.fontSize = pdf.GetFontSize();
  text.rank = measured ? 0 : 1;
  text.logNote = note;
  place.texts.add(std::move(text));
  return room;
}

void drawDepthTexts(veDAD& pdf, const ColumnPlace& place) {
  if (DepthTextsOnPage* page = DepthTextsOnPage::current(); page && page->page == &pdf) {
    std::erase(page->toCome, place.column);
    auto& handed = page->forColumns;
    for (auto it = handed.begin(); it != handed.end();)
      if (it->first == place.column) {
        it->second(place.texts);
        it = handed.erase(it);
      } else {
        ++it;
      }
  }
  place.texts.place(pdf);
}

bool recordInColumn(veDAD& pdf, const ColumnPlace& own, const Column& other,
                    std::function<void(DepthTexts&)> record) {
  DepthTextsOnPage* page = DepthTextsOnPage::current();
  if (page && page->page == &pdf && &other != own.column &&
      std::find(page->toCome.begin(), page->toCome.end(), &other) != page->toCome.end()) {
    page->forColumns.emplace_back(&other, std::move(record));
    return true;
  }
  record(own.texts);
  return false;
}

std::string depthTextNote(const LogData& log, const std::string& what, const std::string& text, double depth) {
  std::string at = qv::formatFixed(depth, 2);
  while (!at.empty() && at.back() == '0') at.pop_back();
  if (!at.empty() && at.back() == '.') at.pop_back();
  if (at == "-0") at = "0";
  // Built in one string, the text on one line (its line breaks as blanks, its returns dropped).
  std::string note;
  note.reserve(what.size() + text.size() + log.Label.size() + at.size() + 20);
  note += what;
  note += " \"";
  for (const char c : text)
    if (c == '\n') note += ' ';
    else if (c != '\r') note += c;
  note += "\" of log ";
  note += log.Label;
  note += " at ";
  note += at;
  note += qv::equalsIgnoreCase(log.UnitsOut, "english") ? " ft" : " m";
  return note;
}

DrawOwnTexts::DrawOwnTexts(veDAD& pdf, const std::optional<ColumnPlace>& own)
    : pdf_(pdf), own_(own), failures_(std::uncaught_exceptions()) {}

DrawOwnTexts::~DrawOwnTexts() noexcept(false) {
  if (own_ && std::uncaught_exceptions() == failures_) drawDepthTexts(pdf_, *own_);
}

double depthFactor(const LogData& log, bool subUnit) {
  thread_local DepthFactors factors;
  if (!factors.known || factors.unitsIn != log.UnitsIn || factors.unitsOut != log.UnitsOut) {
    factors.known = false;
    factors.main = computeDepthFactor(log, false);
    factors.sub = computeDepthFactor(log, true);
    factors.unitsIn = log.UnitsIn;
    factors.unitsOut = log.UnitsOut;
    factors.known = true;
  }
  return subUnit ? factors.sub : factors.main;
}

double outputElevation(const LogData& log) {
  const double elevation = log.GetElevation("");
  if (elevation == LogData::kNoElevation) return elevation;
  return elevation * depthFactor(log, false);
}

}  // namespace qv::print

double Column::ConvertDepth(const std::string& text, bool subUnit) const {
  if (!ld) throw NilObjectException("Column.ConvertDepth needs the log being drawn");
  return qv::parseNumber(text) * qv::print::depthFactor(*ld, subUnit);
}

double Column::ConvertToPaperUnits(double depth) const {
  double top, bottom;
  if (drawing && drawing->column == this) {
    top = drawing->top;
    bottom = drawing->bottom;
  } else {
    const PaperScale& scale = paperScale(y1, y2);
    top = scale.top;
    bottom = scale.bottom;
  }
  // A page without a depth range has no scale; everything on it lies at its top.
  if (bottomDepth == topDepth) return top;
  return top + (depth - topDepth) * (bottom - top) / (bottomDepth - topDepth);
}

namespace {

// Where the page's depths stand on the paper: the depth scale's top and bottom lines and the
// depths at them.
struct DepthScale {
  double topDepth, bottomDepth;
  double yTop, yBottom;
  // Paper per depth; the depth range is not empty.
  double perDepth() const { return (yBottom - yTop) / (bottomDepth - topDepth); }
  double low() const { return std::min(topDepth, bottomDepth); }
  double high() const { return std::max(topDepth, bottomDepth); }
};

// The inner column lines through the header area; the section's box draws its own sides.
void drawHeaderLines(veDAD& pdf, const Column& column, const qv::print::ColumnPlace& place, double yHeader,
                     double sectionLeft, double sectionRight) {
  if (place.xL != sectionLeft) {
    pdf.SetLineWidth(f(inches(column.LineWidthLeft)));
    pdf.DrawLine(f(place.xL), f(yHeader), f(place.xL), f(place.top), 0);
  }
  if (place.xR != sectionRight) {
    pdf.SetLineWidth(f(inches(column.LineWidthRight)));
    pdf.DrawLine(f(place.xR), f(yHeader), f(place.xR), f(place.top), 0);
  }
}

// An elevation column counts from the log's surface elevation: one the log holds that is no plain
// number ("102,5", "5,280") leaves the column without its elevations, which the job's notes say.
void noteUnreadElevation(const LogData& log) {
  if (const std::optional<std::string> given = log.UnreadElevation())
    qv::print::addJobNote("The surface elevation \"" + *given + "\" of log " + log.Label +
                          " is not a plain number; its elevations are left out.");
}

// The depth ticks on the column's sides, and the depth or elevation of each major tick of a
// labelled side, recorded for the column's placer.
void drawTicks(veDAD& pdf, const Column& column, const LogData& log, const qv::print::ColumnPlace& place,
               const DepthScale& scale) {
  const double xL = place.xL, xR = place.xR;
  const double range = scale.bottomDepth - scale.topDepth;
  const double s = scale.perDepth();
  const double sign = std::round(range / std::fabs(range));
  const double interval = qv::parseNumber(column.TickInterval);
  const double step = sign * interval / qv::parseNumber(column.MinorTicksPerMajor);
  // A step that is zero, not a number or infinite would never reach the page's last depth.
  const bool ticks = std::isfinite(step) && step != 0 && std::fabs(range / step) <= kMaxTicksPerPage;
  const double firstTick = qv::parseNumber(log.FirstTick);
  const bool elevationColumn = place.typeName == "elevation" || place.typeName == "elevation2";
  const double elevation = elevationColumn ? qv::print::outputElevation(log) : 0;
  if (elevationColumn && elevation == LogData::kNoElevation) noteUnreadElevation(log);
  const bool leftTicksLeft = flag(column.DrawLeftTicksLeft), leftTicksRight = flag(column.DrawLeftTicksRight);
  const bool rightTicksLeft = flag(column.DrawRightTicksLeft), rightTicksRight = flag(column.DrawRightTicksRight);
  const bool leftLabels = flag(column.DrawLeftLabels), rightLabels = flag(column.DrawRightLabels);
  // A column that draws no tick and writes no label has nothing to do at any of them.
  if (!leftTicksLeft && !leftTicksRight && !rightTicksLeft && !rightTicksRight && !leftLabels && !rightLabels) return;
  // The ticks stand on the grid of steps counted from the first tick, whatever depth the page
  // starts at: a printed offset or first tick that is not a whole number of steps from the
  // page's top moves the page, not the scale. Each tick's depth is counted from the first tick
  // rather than added up, so that no step drifts; a tick within a millionth of a step of the
  // page's ends still belongs to the page.
  const double pageLow = scale.low(), pageHigh = scale.high();
  const double stride = std::fabs(step);
  const double firstStep = ticks ? std::ceil((pageLow - firstTick) / stride - 1e-6) : 0;
  const double lastStep = ticks ? std::floor((pageHigh - firstTick) / stride + 1e-6) : -1;
  const bool onGrid =
      ticks && std::isfinite(firstStep) && std::isfinite(lastStep) && lastStep - firstStep <= kMaxTicksPerPage;
  const int count = onGrid ? static_cast<int>(lastStep - firstStep) : -1;
  for (int n = 0; n <= count; ++n) {
    const double d = std::clamp(firstTick + (firstStep + n) * stride, pageLow, pageHigh);
    const double y = scale.yTop + (d - scale.topDepth) * s;
    const double q = (d - firstTick) / interval;
    const bool major = std::fabs(q - std::round(q)) < 0.02;
    const double length = major ? place.majorTick : place.majorTick / 2;
    // Only a major tick of a labelled side writes its depth.
    std::string label;
    if (major && (leftLabels || rightLabels)) {
      if (!elevationColumn) label = scaleNumber(d);
      else if (elevation != LogData::kNoElevation) label = scaleNumber(elevation - d);
    }
    // A label that reaches across the column takes the other side's tick into it at its height.
    const qv::print::LogTextNote note{&log, elevationColumn ? "the elevation label" : "the depth label", d};
    const qv::print::ScaleLabelRoom none{false, length};
    const qv::print::ScaleLabelRoom left =
        leftLabels && major ? qv::print::addScaleLabel(pdf, place, y, label, true, length, false, note) : none;
    const qv::print::ScaleLabelRoom right =
        rightLabels && major ? qv::print::addScaleLabel(pdf, place, y, label, false, length, false, note) : none;
    if (leftTicksLeft) pdf.DrawLine(f(xL), f(y), f(xL - length), f(y), 0);
    if (leftTicksRight && !right.across) {
      pdf.DrawLine(f(xL), f(y), f(xL + left.tick), f(y), 0);
      qv::print::addInwardTick(pdf, place, y, xL, xL + left.tick);
    }
    if (rightTicksLeft && !left.across) {
      pdf.DrawLine(f(xR), f(y), f(xR - right.tick), f(y), 0);
      qv::print::addInwardTick(pdf, place, y, xR, xR - right.tick);
    }
    if (rightTicksRight) pdf.DrawLine(f(xR), f(y), f(xR + length), f(y), 0);
    if (!label.empty())
      place.labelledTicks.push_back({y, leftTicksRight && !right.across ? left.tick : 0,
                                     rightTicksLeft && !left.across ? right.tick : 0});
    if (leftTicksLeft || leftTicksRight || rightTicksLeft || rightTicksRight) qv::print::addScaleTick(place, y);
    qv::dialogs().yieldToEventLoop();
  }
}

// A sample's box in the column beside the scale starts on the side line they share, as does a
// sample's boundary drawn across a column beside it: a label of the scale must not read as the
// depth of its top or bottom. A column printed outside a page's section cannot tell its
// neighbours and takes every sample's lines as meeting its sides.
void markSampleEdges(const Column& column, const LogData& log, const qv::print::ColumnPlace& place,
                     const DepthScale& scale) {
  const std::string& typeName = place.typeName;
  if (!qv::print::isScaleColumn(typeName)) return;
  const qv::print::DepthTextsOnPage* page = qv::print::DepthTextsOnPage::current();
  const qv::print::DepthTextsOnPage::SampleLines lines =
      page ? page->sampleLinesAt(&column) : qv::print::DepthTextsOnPage::SampleLines{true, true};
  if (!lines.boxes && !lines.boundaries) return;
  const double s = scale.perDepth();
  const qv::print::DepthReader depths(column);
  for (std::size_t i = 0; i < log.Samples.size(); ++i) {
    // The sample type column draws no box for a sample without a sampler.
    if (!lines.boundaries && log.Samples[i]->SampleType.empty()) continue;
    const double sampleTop = depths.sampleTop(i), sampleBottom = sampleTop + depths.sampleLength(i);
    // The box lies below the upper of its lines and above the lower.
    const bool downward = (sampleBottom - sampleTop) * s >= 0;
    using Side = qv::print::DepthTexts::BoxSide;
    for (const auto& [d, box] : {std::pair{sampleTop, downward ? Side::Below : Side::Above},
                                 std::pair{sampleBottom, downward ? Side::Above : Side::Below}})
      if (d >= scale.low() && d <= scale.high()) place.texts.addSideLine(scale.yTop + (d - scale.topDepth) * s, box);
  }
}

// The renderers draw inside the column's band, from its top line to its bottom line and half a
// line's width onto each, so that a boundary drawn on a line keeps its whole width. The well's
// own drawing reaches up to the section's top: its stick-up and protector rise into its heading.
// The sides do not clip: ticks reach out of the column, a water mark's line starts on its side
// line, and the well's labels stand in the remarks column. The column's placer then sets the
// texts they recorded.
void drawContents(veDAD& pdf, Column& column, const qv::print::ColumnPlace& place, const std::string& xOffset,
                  double yHeader, Column* wellLogColumn, Column* remarksColumn,
                  std::vector<std::string>& materialList, std::vector<std::string>& samplerList, bool printColor,
                  bool printBackColor) {
  const double onLine = std::max(inches(column.LineWidthTop), inches(column.LineWidth)) / 2;
  const double bandTop = std::min(place.top, place.bottom) - onLine;
  const double bandBottom = std::max(place.top, place.bottom) + onLine;
  const double wellTop = std::min(yHeader, place.bottom) - onLine;
  const auto clipped = [&](double top, const auto& draw) {
    pdf.BeginClip(0, f(top), pdf.GetPageWidth(false), f(bandBottom - top));
    draw();
    pdf.EndClip();
  };
  clipped(bandTop, [&] {
    column.PrintLayers(xOffset, materialList, printColor, printBackColor);
    column.PrintSamples(xOffset, samplerList);
    column.PrintRecoveries(xOffset);
    column.PrintImages(xOffset);
    column.PrintWater(xOffset);
  });
  clipped(place.typeName == "well log" ? wellTop : bandTop,
          [&] { column.PrintWell(xOffset, wellLogColumn, remarksColumn, materialList); });
  // Every renderer has recorded its texts, and the layers the boundaries they label: every tick
  // of the page is known.
  clipped(bandTop, [&] { qv::print::drawDepthTexts(pdf, place); });
}

// The frame lines, over what the renderers drew up to them.
void drawFrame(veDAD& pdf, const Column& column, const qv::print::ColumnPlace& place) {
  const double xL = place.xL, xR = place.xR;
  if (flag(column.DrawLeft)) {
    pdf.SetLineWidth(f(inches(column.LineWidthLeft)));
    pdf.DrawLine(f(xL), f(place.top), f(xL), f(place.bottom), 0);
  }
  if (flag(column.DrawRight)) {
    pdf.SetLineWidth(f(inches(column.LineWidthRight)));
    pdf.DrawLine(f(xR), f(place.top), f(xR), f(place.bottom), 0);
  }
  if (flag(column.DrawTop)) {
    pdf.SetLineWidth(f(inches(column.LineWidthTop)));
    pdf.DrawLine(f(xL), f(place.top), f(xR), f(place.top), 0);
    // The description column is closed at its foot by the layers' closing lines instead.
    if (place.typeName != "material description") pdf.DrawLine(f(xL), f(place.bottom), f(xR), f(place.bottom), 0);
  }
}

// The title in the header, after the renderers: a well's stick-up and protector reach up into
// the header, and the title is set over them on a ground of its own. The title's box stands a
// point clear of the column's side lines, and a title too long for it is set smaller to show
// whole.
void drawTitle(veDAD& pdf, const Column& column, const qv::print::ColumnPlace& place, double yHeader) {
  pdf.SetLineWidth(f(inches(column.LineWidth)));
  pdf.SetFontSize(f(points(column.FontSizeTitle)));
  const std::string title = column.GetTitle();
  const double across = place.width - 2 * qv::print::kColumnLineClearance;
  const auto drawBox = [&](double x, double y, double width, double height, std::int64_t align) {
    const double size = pdf.GetFontSize();
    const double fitted = width > 0 && height > 0 ? PDFExtends::SizeToFit(pdf, width, height, title) : size;
    if (fitted != size) pdf.SetFontSize(f(fitted));
    // A word of the title wider than its column even at the smallest size (a column a smaller
    // paper narrows) is broken across lines, all of it read there, and named.
    std::string shown = title;
    if (width > 0 && height > 0 && !PDFExtends::ShrinkToFit(pdf, width, height, title).fits)
      if (std::string broken = qv::print::breakWordsToFit(pdf, title, width);
          !broken.empty() && PDFExtends::ShrinkToFit(pdf, width, height, broken).fits) {
        shown = std::move(broken);
        qv::print::addJobNote("To fit its column, a word of the column title \"" + title + "\" is broken across lines.");
      }
    if (place.typeName == "well log") qv::print::drawTitleGround(pdf, x, y, width, height, shown, align);
    pdf.DrawTaggedBox(f(x), f(y), f(width), f(height), shown, align, 1, 0, 255);
    if (fitted != size) pdf.SetFontSize(f(size));
  };
  if (flag(column.RotateText)) {
    pdf.BeginSpace(f(place.xL), f(place.top - kTitleGap), 1, 1, 90);
    const std::int64_t align = qv::parseNumber(column.Justify) == 1 ? 36 : 32;
    // The turned title's box ends at the header's top, as the upright title's box does: as long
    // as the whole header it would reach past it by the gap and run a long title over the line
    // above.
    const double header = std::fabs(yHeader - place.top);
    const double length = header > kTitleGap ? header - kTitleGap : header;
    // The box keeps clear of the header's top line. A centred title's box gives up as much at its
    // lower end, so that the middle of the box, and a title that fits, stay where they were.
    const double start = align == 36 ? kTitleTopGap : 0;
    const double clearLength = length > kTitleTopGap + start ? length - kTitleTopGap - start : length;
    drawBox(length > kTitleTopGap + start ? start : 0, qv::print::kColumnLineClearance, clearLength, across, align);
    pdf.EndSpace();
  } else {
    pdf.BeginSpace(f(place.xL), f(yHeader), 1, 1, 0);
    drawBox(qv::print::kColumnLineClearance, kTitleTopGap, across, place.top - yHeader - kTitleGap - kTitleTopGap, 20);
    pdf.EndSpace();
  }
}

}  // namespace

std::vector<std::string>& Column::Print(veDAD& pdfDoc, const std::string& xOffset,
                                        const std::string& y0Text, const std::string& y1Text,
                                        const std::string& y2Text, double top, double bottom,
                                        LogData& log, double sectionLeft, double sectionRight,
                                        double xScale, Column* wellLogColumn,
                                        Column* remarksColumn,
                                        std::vector<std::string>& materialList,
                                        std::vector<std::string>& samplerList, bool printColor,
                                        bool printBackColor) {
  RestoreColumnPlace restore(*this);
  // The template's own place, for a renderer that sets things in another column of the page
  // by the same scale (the well's labels in the remarks column).
  origX1 = x1;
  origWidth = Width;
  ScaledLength scaled = scaledLength(x1, xScale);
  x1 = std::move(scaled.text);
  const double x1Inches = scaled.inches;
  scaled = scaledLength(Width, xScale);
  Width = std::move(scaled.text);
  const double widthInches = scaled.inches;

  ld = &log;
  y0 = y0Text;
  y1 = y1Text;
  y2 = y2Text;
  pdf = &pdfDoc;
  const qv::print::ColumnPlace place(*this, xOffset, x1Inches, widthInches, xScale);
  const DrawingColumn drawingThis(place);
  // Every page reports the hatches its own drawing used, once: the caller collects them page
  // by page, so names of earlier pages must not come back with every later one.
  hatchList.clear();

  // The printed offset is entered in the log's input units, like every depth of the log.
  const double offset = qv::parseNumber(log.PrintedOffset) * qv::print::depthFactor(log, false);
  topDepth = top - offset;
  bottomDepth = bottom - offset;

  const double lineWidthOnEntry = pdfDoc.GetLineWidth();
  const double yHeader = inches(y0);
  drawHeaderLines(pdfDoc, *this, place, yHeader, sectionLeft, sectionRight);

  pdfDoc.SetLineWidth(f(inches(LineWidth)));
  pdfDoc.SetFontSize(f(points(FontSize)));
  if (bottomDepth != topDepth) {
    const DepthScale scale{topDepth, bottomDepth, place.top, place.bottom};
    drawTicks(pdfDoc, *this, log, place, scale);
    markSampleEdges(*this, log, place, scale);
    drawContents(pdfDoc, *this, place, xOffset, yHeader, wellLogColumn, remarksColumn, materialList, samplerList,
                 printColor, printBackColor);
  }
  drawFrame(pdfDoc, *this, place);
  drawTitle(pdfDoc, *this, place, yHeader);

  pdfDoc.SetFontSize(f(points(FontSize)));
  pdfDoc.SetLineWidth(f(lineWidthOnEntry));
  return hatchList;
}
