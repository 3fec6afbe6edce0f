// A strip's columns: its layer fills, the blow graph, the well, the water marks, and the texts of
// its data columns tied to a depth, placed by one placer a column inside the plot.
#include "fence/clsFenceLog.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "fence/FenceLogShared.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "model/clsFenceOptions.h"
#include "patterns/HatchPrinter.h"
#include "pdf/veDAD.h"
#include "print/DepthTexts.h"
#include "print/JobNotes.h"
#include "print/WellLayout.h"

using namespace qv::fencelog;

namespace {

// What is worked out for a log: kept while a section is printed (its logs stay as they are) and
// read again from there, else worked out into workedOut each time.
template <class Value, class WorkOut>
const Value& readOnce(bool printingSection, std::map<const LogData*, Value>& known, const LogData& log,
                      Value& workedOut, const WorkOut& workOut) {
  if (!printingSection) return workedOut = workOut();
  if (const auto at = known.find(&log); at != known.end()) return at->second;
  return known[&log] = workOut();
}

bool hasMainBoundary(const Layer& layer) {
  const std::string& b = layer.Boundary;
  return qv::startsWithIgnoreCase(b, "know") || qv::startsWithIgnoreCase(b, "quer") ||
         qv::startsWithIgnoreCase(b, "infe") || qv::startsWithIgnoreCase(b, "mino");
}

// The number of a custom column kind ("Custom Col 4" is 4), 0 when its last character is no digit.
int customColumnNumber(const std::string& kind) {
  if (kind.empty()) return 0;
  const char last = kind.back();
  return last >= '0' && last <= '9' ? last - '0' : 0;
}

// The kind of a strip's data column c, in the order left 1, right 1, left 2, ..., in lower case.
std::string columnKind(const clsFenceOptions& o, std::size_t c) {
  const auto& kinds = c % 2 == 0 ? o.PrintLeft : o.PrintRight;
  return c / 2 < kinds.size() ? qv::toLowerCase(kinds[c / 2]) : std::string();
}

// Whether a data column of that kind draws (rather than sets texts).
bool drawingColumn(const std::string& kind) {
  return kind == "well" || kind == "blows (graph)" || kind == "water" || kind == "groundwater";
}

// The kind of the texts a data column of that kind sets, tied to a depth; none for a column
// without such texts.
std::optional<qv::print::DepthTextKind> textKind(const std::string& kind) {
  if (kind.starts_with("uscs")) return qv::print::DepthTextKind::Layer;
  if (kind == "sample id" || kind == "blows (value)") return qv::print::DepthTextKind::Sample;
  // Only the seven custom columns a sample holds; any other number sets nothing.
  if (const int k = customColumnNumber(kind); kind.starts_with("custo") && k >= 1 && k <= Sample::kCustomColumns)
    return qv::print::DepthTextKind::Sample;
  return std::nullopt;
}

}  // namespace

std::vector<clsFenceLog::Box> clsFenceLog::stripInk(const PlacedStrip& strip, double pageYScale) {
  const clsFenceOptions& o = *FenceOptions;
  unitConversionFactor = strip.unitFactor;
  const StripFrame frame = stripFrame(*strip.log, strip.left, pageYScale, o.IgnoreElevation);
  const auto [top, bottom] = stripReach(strip, pageYScale);
  // Its lines stand on the boxes' edges, half their width beyond them.
  const double ink = frameHalfLine + kColumnInset;
  std::vector<Box> boxes;
  const auto add = [&](double left, double right, double from, double to) {
    const Box box{std::max(left - ink, plotInside.left), std::max(from - ink, plotInside.top),
                  std::min(right + ink, plotInside.right), std::min(to + ink, plotInside.bottom)};
    if (box.left < box.right && box.top < box.bottom) boxes.push_back(box);
  };
  if (!strip.log->Layers.empty()) add(strip.left, strip.right, frame.stripTop, bottom);
  for (std::size_t c = 0; c < 2 * o.PrintLeft.size(); ++c)
    if (const std::string kind = columnKind(o, c); drawingColumn(kind)) {
      const double left = c % 2 == 0 ? frame.leftColumn(c / 2) : frame.rightColumn(c / 2);
      // A water mark reaches its size above and below its level.
      const double mark = kind == "water" || kind == "groundwater" ? kWaterMark : 0;
      add(left, left + frame.dataWidth, top - mark, bottom + mark);
    }
  for (const Arrow& a : blowGraphArrows(*strip.log, frame))
    for (const Box& b : arrowBoxes(a, 0)) add(b.left, b.right, b.top, b.bottom);
  return boxes;
}

void clsFenceLog::stripFill(double stripLeft, double stripRight, double backTop, double backBottom, double hatchTop,
                            double hatchBottom, const std::string& material, const std::string& fore,
                            const std::string& back, HatchPrinter& printer, const LogData& log) {
  veDAD& writer = *pdf;
  const std::string& backColor = FenceOptions->FenceLogBackColor;
  if (!backColor.empty()) {
    writer.SetColorFill(backColor);
    writer.DrawRect(f(stripLeft), f(backTop), f(stripRight - stripLeft), f(backBottom - backTop), 4, 0, 255);
  } else {
    writer.DrawRect(f(stripLeft), f(backTop), f(stripRight - stripLeft), f(backBottom - backTop), 2, 0, 255);
  }
  writer.SetColorFill("black");
  const long known = printer.entriesFound();
  printer.HatchLayer(stripLeft, hatchTop, stripRight, hatchBottom, material, false, false, false, fore, back, false,
                     false, false);
  if (printer.entriesFound() == known && !material.empty()) qv::print::noteNotInLibrary(false, material, log.Label);
}

std::vector<double> clsFenceLog::workOutPipeTops(const LogData& log) const {
  std::vector<double> tops;
  for (const auto& pipe : log.Well.Pipes)
    if (MiscExtends::BoolVal(pipe->Enabled))
      tops.push_back(ConvertDepth(log, qv::numberToText(pipe->GetTop(log.GetElevation(""))), false));
  return tops;
}

double clsFenceLog::wellTopY(const LogData& log, double pageYScale, bool ignoreElevation) const {
  const double ground = groundElevation(log, ignoreElevation);
  const double top = inches(y1) * pageYScale;
  std::vector<double> workedOut;
  const std::vector<double>& depths =
      readOnce(printingSection, knownPipeTops, log, workedOut, [&] { return workOutPipeTops(log); });
  double y = std::numeric_limits<double>::infinity();
  for (const double depth : depths) y = std::min(y, pageY(top, ground, depth));
  return y;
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
    if (qv::equalsIgnoreCase(o.PrintLeft[i], "blows (graph)")) add(frame.leftColumn(i), kLeftGraphHead);
    if (i < o.PrintRight.size() && qv::equalsIgnoreCase(o.PrintRight[i], "blows (graph)"))
      add(frame.rightColumn(i), kRightGraphHead);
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

std::vector<clsFenceLog::LayerDepths> clsFenceLog::workOutLayerDepths(const LogData& log) const {
  const auto& layers = log.Layers;
  std::vector<LayerDepths> passes;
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
    LayerDepths pass;
    pass.layer = &layer;
    pass.top = layerTop;
    pass.bottom = layerBottom;
    if (i > 0 && !layers[i - 1]->Bottom.empty() && layers[i - 1]->Bottom != layer.Top) {
      pass.gap = true;
      pass.gapTop = ConvertDepth(log, layers[i - 1]->Bottom, false);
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
    if (qv::equalsIgnoreCase(pass.label, "none")) pass.label.clear();
    passes.push_back(std::move(pass));
  }
  return passes;
}

std::vector<clsFenceLog::LayerPass> clsFenceLog::layerPasses(const LogData& log, const StripFrame& frame) const {
  std::vector<LayerDepths> workedOut;
  const std::vector<LayerDepths>* depths =
      &readOnce(printingSection, knownLayerDepths, log, workedOut, [&] { return workOutLayerDepths(log); });
  std::vector<LayerPass> passes;
  passes.reserve(depths->size());
  for (const LayerDepths& d : *depths) {
    LayerPass pass;
    pass.layer = d.layer;
    pass.topY = pageY(frame.plotTop, frame.ground, d.top);
    pass.bottomY = pageY(frame.plotTop, frame.ground, d.bottom);
    if (d.gap) pass.gapTopY = pageY(frame.plotTop, frame.ground, d.gapTop);
    pass.gapSource = d.gapSource;
    pass.fill = d.fill;
    pass.label = d.label;
    passes.push_back(std::move(pass));
  }
  return passes;
}

std::pair<double, double> clsFenceLog::sampleSpan(const LogData& log, const StripFrame& frame,
                                                  const Sample& sample) const {
  const double top = ConvertDepth(log, sample.Top, false);
  const double bottom = top + ConvertDepth(log, sample.Length, true);
  return {pageY(frame.plotTop, frame.ground, top), pageY(frame.plotTop, frame.ground, bottom)};
}

std::optional<std::pair<double, double>> clsFenceLog::plotPart(double a, double b) const {
  const double top = std::max(std::min(a, b), plotInside.top), bottom = std::min(std::max(a, b), plotInside.bottom);
  if (top > bottom) return std::nullopt;
  return std::pair{top, bottom};
}

const clsFenceLog::StripRecords& clsFenceLog::recordsOf(const PlacedStrip& strip, double pageYScale) {
  if (const auto known = stripRecords.find(strip.index); known != stripRecords.end()) return known->second;
  const double factor = unitConversionFactor;
  unitConversionFactor = strip.unitFactor;
  const StripFrame frame = stripFrame(*strip.log, strip.left, pageYScale, FenceOptions->IgnoreElevation);
  StripRecords& records = stripRecords[strip.index];
  const auto add = [&](std::vector<std::pair<double, double>>& to, double a, double b) {
    if (const auto part = plotPart(a, b)) to.push_back(*part);
  };
  for (const LayerPass& pass : layerPasses(*strip.log, frame))
    if (pass.layer) add(records.layersByTop, pass.topY, pass.bottomY);
  for (const auto& sample : strip.log->Samples) {
    const auto [top, bottom] = sampleSpan(*strip.log, frame, *sample);
    add(records.samplesByTop, top, bottom);
  }
  unitConversionFactor = factor;
  const auto byBottom = [](const auto& a, const auto& b) { return a.second < b.second; };
  for (auto [sorted, byTop] : {std::pair{&records.layersByBottom, &records.layersByTop},
                               std::pair{&records.samplesByBottom, &records.samplesByTop}}) {
    *sorted = *byTop;
    std::sort(sorted->begin(), sorted->end(), byBottom);
    std::sort(byTop->begin(), byTop->end());
  }
  return records;
}

clsFenceLog::FittedColumnText clsFenceLog::fittedColumnText(const std::string& text, double room) {
  const veDAD& writer = *pdf;
  std::string& key = fittedColumnTextKey;
  key.clear();
  const double size = writer.GetFontSize();
  const std::int64_t style = writer.GetFontStyle();
  for (const double value : {room, size}) key.append(reinterpret_cast<const char*>(&value), sizeof value);
  key.append(reinterpret_cast<const char*>(&style), sizeof style);
  key.append(writer.GetFontFamily()).push_back('\0');
  key.append(text);
  if (const FittedColumnText* known = printingSection ? fittedColumnTexts.find(key) : nullptr) return *known;
  const StripText fitted = columnText(text, 0, 0, room, true);
  FittedColumnText made{fitted.size, qv::join(fitted.lines, std::string(MiscExtends::LineEnd))};
  if (!printingSection) return made;
  // Bounded: a section of ever new texts keeps no more of them than this.
  constexpr std::size_t kMostKept = 4096;
  if (fittedColumnTexts.size() >= kMostKept) fittedColumnTexts.clear();
  fittedColumnTexts.insert(key, made);
  return made;
}

std::vector<clsFenceLog::Box> clsFenceLog::stripTextBoxes(const PlacedStrip& strip, veDAD& measuring,
                                                          double pageYScale) {
  std::vector<Box> boxes;
  const StripLabels& labels = stripLabels[strip.index];
  if (labels.title.shown) boxes.push_back(labels.title.box);
  for (const Heading& h : labels.headings) boxes.push_back(h.text.box);
  // The column texts stand where the placer will set them: it is asked in the page's font, and its
  // notes are not kept.
  measuring.SetFont(pdf->GetFontFamily(), f(pdf->GetFontSize()), pdf->GetFontStyle(), 0);
  const qv::print::JobNotesScope dropped;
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
  // A strip's title and headings may stand inside the plot, where its ground lies below the
  // plot's top: the column texts keep off them, and their leaders off the other strips' (which a
  // leader running down beside its own strip's would cross), and off the texts the strips before
  // it set.
  std::vector<Box> above, besides;
  for (const auto& [index, labels] : stripLabels) {
    std::vector<Box>& boxes = index == strip.index ? above : besides;
    if (labels.title.shown) boxes.push_back(labels.title.box);
    for (const Heading& h : labels.headings) boxes.push_back(h.text.box);
  }
  // What every column keeps off, in this order: a word's space off its own strip's title and
  // headings, and off the other strips' headings and texts (a text set flush against one would read
  // as one word with it); the other strips' marks, the axis's ticks, and the blow graph's arrows,
  // which run on its column's side lines, their heads reaching into the columns beside it. Only
  // the columns with texts to set are given them.
  const auto box = [](const Box& b) { return qv::print::PageBox{b.left, b.top, b.right, b.bottom}; };
  std::vector<qv::print::PageBox> ownLabels, words, marks;
  for (const Box& b : above) ownLabels.push_back({b.left - kWordSpace, b.top, b.right + kWordSpace, b.bottom});
  words.reserve(besides.size() + setStripTexts.size());
  for (const std::vector<Box>* texts : {&besides, &setStripTexts})
    for (const Box& b : *texts) words.push_back({b.left - kWordSpace, b.top, b.right + kWordSpace, b.bottom});
  for (const Box& t : axisTicks)
    marks.push_back({t.left - frameHalfLine, t.top - frameHalfLine, t.right + frameHalfLine, t.bottom + frameHalfLine});
  const double halfLine = measure.GetLineWidth() / 2;
  for (const Arrow& a : blowGraphArrows(log, frame))
    for (const Box& b : arrowBoxes(a, halfLine)) marks.push_back(box(b));
  for (qv::print::DepthTexts& column : columns) column.setBand(plotInside.top, plotInside.bottom);
  const auto columnLeft = [&](std::size_t c) { return c % 2 == 0 ? frame.leftColumn(c / 2) : frame.rightColumn(c / 2); };
  std::vector<std::string> kinds(columns.size());
  for (std::size_t c = 0; c < columns.size(); ++c) kinds[c] = columnKind(o, c);
  const double saved = measure.GetFontSize();
  measure.SetFontSize(f(dataFontSize()));
  // The part of a record's stretch inside the plot, of a column at left; none in the part of the
  // strip the plot cuts off.
  const double line = frameHalfLine + kOnTheLine;
  const auto insideSides = [&](double left) {
    return left >= plotInside.left - line && left + w <= plotInside.right + line;
  };
  const auto inPlot = [&](double left, double top, double bottom) -> std::optional<std::pair<double, double>> {
    return insideSides(left) ? plotPart(top, bottom) : std::nullopt;
  };
  // A text of the stretch from top to bottom (page y), where some of it lies inside the plot:
  // set as large as fits its column on one line, or broken after its hyphens and at its blanks
  // into lines that fit at the smallest size; read against the part inside the plot.
  const auto record = [&](std::size_t c, qv::print::DepthTextKind kind, const std::string& text, double top,
                          double bottom, const std::string& what, const std::string& depth) {
    const double left = columnLeft(c);
    const std::optional<std::pair<double, double>> span = inPlot(left, top, bottom);
    if (!span) return;
    const auto [spanTop, spanBottom] = *span;
    // A record without a text still bounds how far its neighbours' texts may move.
    if (qv::trim(text).empty()) return columns[c].addRecord(kind, spanTop, spanBottom);
    FittedColumnText fitted = fittedColumnText(text, room);
    qv::print::DepthText t;
    t.kind = kind;
    t.text = std::move(fitted.text);
    t.depthY = (spanTop + spanBottom) / 2;
    t.spanTop = spanTop;
    t.spanBottom = spanBottom;
    t.left = left + kColumnInset;
    t.right = left + w - kColumnInset;
    t.fontSize = fitted.size;
    t.note.reserve(what.size() + text.size() + boring.size() + depth.size() + unit.size() + 20);
    t.note.append(what).append(" \"").append(text).append("\" of boring ").append(boring).append(" at ").append(depth);
    t.note.append(unit);
    columns[c].add(std::move(t));
  };
  // What the columns record is the same in both passes over the section: the drawing pass takes it
  // from the plans the measuring pass made of it instead of recording the texts again, unless the
  // font the texts were fitted in has changed between.
  MeasuredStrip& measured = measuredStrips[strip.index];
  const MeasuredStrip::RecordedAs as{measure.GetFontFamily(), measure.GetFontStyle(), measure.GetFontSize(), strip.left,
                                     pageYScale};
  bool drawing = measured.recordedAs == as && measured.plans.size() == columns.size();
  for (std::size_t c = 0; drawing && c < columns.size(); ++c)
    drawing = columns[c].recordAgain(measured.plans[c]) || !measured.recorded[c];
  if (drawing) {
    measured.recordedAs.reset();
  } else {
    for (qv::print::DepthTexts& column : columns) {
      column = qv::print::DepthTexts();
      column.setBand(plotInside.top, plotInside.bottom);
    }
    for (const LayerPass& pass : layerPasses(log, frame)) {
      if (!pass.layer) continue;
      for (std::size_t c = 0; c < columns.size(); ++c)
        if (kinds[c].starts_with("uscs"))
          record(c, qv::print::DepthTextKind::Layer, pass.label, pass.topY, pass.bottomY, "the material",
                 qv::trim(pass.layer->Top));
      yield();
    }
    for (const auto& samplePtr : log.Samples) {
      const Sample& sample = *samplePtr;
      const auto [topY, bottomY] = sampleSpan(log, frame, sample);
      const std::string depth = qv::trim(sample.Top);
      for (std::size_t c = 0; c < columns.size(); ++c) {
        const std::string& kind = kinds[c];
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
    // Where a column of another strip's texts lies over one of this strip's (borings nearer each
    // other than a strip is wide), that strip's records of the kind are this column's too: a
    // reader cannot tell whose a text there is, and one set at a record of the other strip reads as
    // that record's.
    std::vector<std::optional<qv::print::DepthTextKind>> textKinds(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c) textKinds[c] = textKind(kinds[c]);
    std::vector<std::size_t> withTexts, recording;
    for (std::size_t c = 0; c < columns.size(); ++c)
      if (textKinds[c]) {
        recording.push_back(c);
        if (!columns[c].empty()) withTexts.push_back(c);
      }
    std::vector<std::vector<qv::print::DepthTexts::SortedStretches>> over(columns.size());
    for (const PlacedStrip& other : placedStrips) {
      if (withTexts.empty() || other.index == strip.index || other.drawnRight <= strip.drawnLeft ||
          other.drawnLeft >= strip.drawnRight)
        continue;
      StripFrame at = frame;
      at.stripLeft = other.left;
      const StripRecords* records = nullptr;
      for (const std::size_t oc : recording) {
        const double left = oc % 2 == 0 ? at.leftColumn(oc / 2) : at.rightColumn(oc / 2);
        if (!insideSides(left)) continue;
        for (const std::size_t c : withTexts) {
          const double shared = std::min(columnLeft(c), left) + w - std::max(columnLeft(c), left);
          if (textKinds[oc] != textKinds[c] || shared <= 1e-9) continue;
          if (!records) records = &recordsOf(other, pageYScale);
          const bool layers = *textKinds[c] == qv::print::DepthTextKind::Layer;
          const qv::print::DepthTexts::SortedStretches stretches =
              layers ? qv::print::DepthTexts::SortedStretches{&records->layersByBottom, &records->layersByTop}
                     : qv::print::DepthTexts::SortedStretches{&records->samplesByBottom, &records->samplesByTop};
          if (over[c].empty() || over[c].back().byTop != stretches.byTop) over[c].push_back(stretches);
        }
      }
    }
    for (const std::size_t c : withTexts)
      if (!over[c].empty()) columns[c].addNearestRecords(*textKinds[c], over[c]);
    measured.recordedAs = as;
    measured.recorded.assign(columns.size(), false);
    for (std::size_t c = 0; c < columns.size(); ++c) measured.recorded[c] = !columns[c].empty();
  }
  measure.SetFontSize(f(saved));
  // Every column keeps off the same: given once, and shared.
  qv::print::DepthTexts keep;
  keep.roomToKeepOff(ownLabels.size() + words.size() + marks.size(), words.size());
  keep.keepOff(ownLabels);
  keep.keepOffTexts(words);
  if (sharedInks) {
    const auto own = inkGroups.find(strip.index);
    keep.keepOff(sharedInks, own != inkGroups.end() ? own->second : inkGroups.size());
  }
  keep.keepOff(marks);
  const std::shared_ptr<const qv::print::KeptOff> kept = keep.takeKeptOff();
  for (qv::print::DepthTexts& column : columns)
    if (!column.empty()) column.keepOff(kept);
  std::vector<Box> boxes;
  const double before = writer.GetFontSize();
  writer.SetColorFill("black");
  std::vector<qv::print::DepthTextsPlan>& plans = measured.plans;
  plans.resize(columns.size());
  for (std::size_t c = 0; c < columns.size(); ++c)
    for (const qv::print::PlacedDepthText& placed : columns[c].place(writer, plans[c])) {
      boxes.push_back(Box{placed.box.left, placed.box.top, placed.box.right, placed.box.bottom});
      // A leader is kept off as its text is.
      for (const qv::print::PageBox& l : placed.leaderLines) setStripTexts.push_back({l.left, l.top, l.right, l.bottom});
    }
  writer.SetFontSize(f(before));
  // Drawn as measured, the strip needs its plans no more: what the sheet holds stays what the
  // strips not yet drawn need.
  if (drawing) measuredStrips.erase(strip.index);
  setStripTexts.insert(setStripTexts.end(), boxes.begin(), boxes.end());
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
                fore, back, printer, log);
      result.push_back(pass.gapSource->SoilType);
    }
    if (pass.fill) {
      // A borrowed fill records nothing: the layer above has recorded its material.
      if (pass.fill == pass.layer) result.push_back(pass.fill->SoilType);
      const auto [fore, back] = colours(*pass.fill);
      stripFill(stripLeft, stripRight, pass.topY, pass.bottomY, pass.topY, pass.bottomY, pass.fill->SoilType, fore,
                back, printer, log);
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
        if (!qv::equalsIgnoreCase(kind, "blows (graph)") || !(previousBlow > 0) || sample.BlowCount.empty()) continue;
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
    PDFExtends::drawwater(*pdf, x, y, water->WaterType, "", false, false, 0.15, 0, kWaterMark, 0.001);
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
  // The casing sets its own lines' width: the sheet's is given back after the well, for what the
  // strip draws and places after it (its texts keep off the blow graph's arrows by half that line).
  const double savedLineWidth = writer.GetLineWidth();
  writer.SetFontSize(f(static_cast<double>(DefaultFontSize)));
  const double top = inches(y1) * pageYScale;
  // The well is drawn inside the plot only: a stick-up above the plot's top stops at its top
  // line, a well deeper than the plot at its bottom line.
  const double plotBottom = top + (inches(y2) - inches(y1)) * pageYScale;
  // (Inside the frame's lines: the casing's white would cover their inner half.)
  const auto inPlot = [&](double y) { return std::clamp(y, top + frameHalfLine, plotBottom - frameHalfLine); };
  const double w = inches(o.DataWidth);
  auto isWell = [](const std::string& kind) { return qv::equalsIgnoreCase(kind, "well"); };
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
        const long known = printer.entriesFound();
        printer.HatchLayer(columnLeft, yT, columnLeft + w, yB, entry.Material, false, false, false,
                           o.printColor ? "white" : "black", "white", false, false, false);
        if (printer.entriesFound() == known) qv::print::noteNotInLibrary(false, entry.Material, log.Label);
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
  if (writer.GetLineWidth() != savedLineWidth) writer.SetLineWidth(f(savedLineWidth));
  return result;
}
