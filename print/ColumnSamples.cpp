// The samples of a log in one column on one page: sample-type symbols, sample IDs, blow counts as
// values and as a graph, consistency, laboratory values, remarks and sample boundary lines.
#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/EntryText.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "model/NilObjectException.h"
#include "model/Sample.h"
#include "model/XMLExtends.h"
#include "patterns/HatchPrinter.h"
#include "patterns/PDFExtends.h"
#include "pdf/veDAD.h"
#include "print/ColumnLayerVisit.h"
#include "print/ColumnSampleGraph.h"
#include "print/JobNotes.h"
#include "print/LogDepths.h"
#include "print/PrintUnits.h"
#include "template/Column.h"

namespace qv {

double blowValue(std::string_view blowCount) {
  const double v = parseNumber(blowCount);
  return std::isfinite(v) ? v : 0;
}

double BlowScale::offset(double value) const {
  if (!spansRange()) return graphWidth / 2;
  return (value - smallest) * scale;
}

BlowScale blowScaleFor(const std::vector<std::shared_ptr<Sample>>& samples, double columnWidth,
                       double chartMargin) {
  BlowScale s;
  for (const auto& sample : samples) {
    const double v = blowValue(sample->BlowCount);
    if (v == 0) continue;
    s.smallest = std::min(s.smallest, v);
    s.largest = std::max(s.largest, v);
  }
  s.graphWidth = columnWidth - 2 * chartMargin;
  if (s.spansRange()) s.scale = s.graphWidth / (s.largest - s.smallest);
  return s;
}

}  // namespace qv

namespace {

using MiscExtends::ConvertUnits;

using qv::print::f;

int verticalCode(const std::string& verticalPosition) {
  if (qv::equalsIgnoreCase(verticalPosition, "top")) return 8;
  if (qv::equalsIgnoreCase(verticalPosition, "bottom")) return 16;
  return 32;
}

// Where one sample stands on the page, worked out the same way by both passes.
struct Placement {
  double top = 0;       // depth of the top, raised to the page's top when it straddles it
  double bottom = 0;    // depth of the bottom, lowered to the page's bottom when drawn
  bool onPage = false;  // the page's window holds the (raised) top
  double lineHeight = 0;
  double topY = 0, bottomY = 0;
  double boxHeight = 0;
  double unadjustedOffset = 0;
  double offset = 0;
  int code = 32;
  double textTop() const { return topY + offset; }
  int align() const { return code + 4; }
};

}  // namespace

namespace {

// The parts of the renderer that every branch reads.
struct SampleColumn {
  SampleColumn(Column& column, veDAD& writer) : c(column), pdf(writer), depths(column) {}
  Column& c;
  veDAD& pdf;
  qv::print::DepthReader depths;
  double textInset = 0;
  double left = 0, width = 0, right = 0;
  double fontPoints = 0;
  double pageScale = 0;  // inches of page per depth unit
  double scaleTop = 0, scaleBottom = 0;  // the depth scale's top and bottom lines
  const qv::print::ColumnPlace* columnPlace = nullptr;  // where the column stands, with its placer
  qv::BlowScale blows;

  // Places sample s, the log's sample i; with finishPlacement the page positions and the text box are worked out
  // (the font size is then the column's), otherwise only the depths and whether it is drawn.
  Placement place(const Sample& s, std::size_t i, bool finishPlacement) const {
    Placement p;
    p.top = depths.sampleTop(i);
    p.bottom = p.top + depths.sampleLength(i);
    if (c.topDepth > p.top && p.bottom > c.topDepth) p.top = c.topDepth;
    p.onPage = c.topDepth <= p.top && p.top < c.bottomDepth;
    if (!finishPlacement) return p;
    p.bottom = std::min(p.bottom, c.bottomDepth);
    pdf.SetFontSize(f(fontPoints));
    p.lineHeight = pdf.TextHeight();
    p.topY = c.ConvertToPaperUnits(p.top);
    p.bottomY = c.ConvertToPaperUnits(p.bottom);
    p.boxHeight = p.bottomY - p.topY;
    p.code = verticalCode(s.VerticalPosition);
    p.unadjustedOffset = qv::parseNumber(s.Offset) * pageScale;
    p.offset = p.unadjustedOffset;
    // A one-line text stays readable, centred on a sample too short to hold it.
    if (p.boxHeight < p.lineHeight) {
      p.offset -= (p.lineHeight - p.boxHeight) / 2;
      p.boxHeight = p.lineHeight;
    }
    return p;
  }

  // Records a text of sample i for the column's placer, to stand in the box (x, y, w, h) as
  // align sets it there; what names the kind of text in the job's notes.
  void sampleText(std::size_t i, const char* what, double x, double y, double w, double h,
                  const std::string& text, int align, bool shrink, bool paragraph = false, double groundLeft = 0,
                  double groundRight = 0) const {
    if (!(w > 0) || !(h > 0) || qv::isBlank(text)) return;
    qv::print::DepthText t;
    t.kind = qv::print::DepthTextKind::Sample;
    t.text = text;
    t.depthY = c.ConvertToPaperUnits(depths.sampleTop(i));
    t.spanTop = y;
    t.spanBottom = y + h;
    t.vertical = (align & 56) != 0 ? align & 56 : 8;
    t.left = x;
    t.right = x + w;
    t.horizontal = (align & 7) != 0 ? align & 7 : 1;
    t.fontSize = pdf.GetFontSize();
    t.fitHeight = shrink ? h : 0;
    t.paragraph = paragraph;
    // A sample's remarks stand in from the column's lines by the texts' inset: where they stack off
    // their sample, their leader may run in that margin, beside the texts stacked before them.
    if (paragraph) {
      t.laneLeft = left + qv::print::kColumnLineClearance;
      t.laneRight = right - qv::print::kColumnLineClearance;
    }
    t.groundLeft = groundLeft;
    t.groundRight = groundRight;
    // A value's ground reaches on across the whole graph where nothing else stands in its row: a
    // piece of the graph's lines beside a value reads as a mark of it (". 50/3"", "WOH|").
    if (groundRight > groundLeft) {
      t.groundReachLeft = textLeft();
      t.groundReachRight = textLeft() + textWidth();
    }
    t.logNote = {c.ld, what, depths.sampleTop(i)};
    // Read against the sample's box, whatever box a line high its text is set in.
    t.recordTop = c.ConvertToPaperUnits(depths.sampleTop(i));
    t.recordBottom = c.ConvertToPaperUnits(depths.sampleTop(i) + depths.sampleLength(i));
    columnPlace->texts.add(std::move(t));
  }

  double graphX(double value) const { return left + c.chartMargin + blows.offset(value); }
  // The box of a text that spans the column, a point clear of its side lines.
  double textLeft() const { return left + qv::print::kColumnLineClearance; }
  double textWidth() const { return width - 2 * qv::print::kColumnLineClearance; }
};

// Blow counts as a graph's lines or as written values.
void printBlowCounts(SampleColumn& col, const std::vector<std::shared_ptr<Sample>>& samples, std::size_t index,
                     const Placement& p, double previousValue, double previousY) {
  Column& c = col.c;
  veDAD& pdf = col.pdf;
  const Sample& s = *samples[index];
  if (MiscExtends::BoolVal(c.ShowBlowGraph)) {
    const double value = qv::blowValue(s.BlowCount);
    if (!(previousValue > 0) || value == 0) return;
    const double pageTopY = c.ConvertToPaperUnits(c.topDepth);
    const double pageBottomY = c.ConvertToPaperUnits(c.bottomDepth);
    const double x = col.graphX(value), y = (p.topY + p.bottomY) / 2;
    // A previous point on an earlier page: the line starts where it crosses the page's top.
    double t = 0;
    if (pageTopY > previousY && previousY != y) t = (previousY - pageTopY) / (previousY - y);
    const double previousOffset = col.blows.offset(previousValue);
    const double currentOffset = col.blows.offset(value);
    const double startOffset = currentOffset + (previousOffset - currentOffset) * (1 - t);
    pdf.DrawLine(f(col.left + startOffset + c.chartMargin), f(std::max(previousY, pageTopY)), f(x), f(y), 0);

    // A next point on a later page: the line runs on to where it crosses the page's bottom.
    if (index + 1 >= samples.size()) return;
    const Sample& next = *samples[index + 1];
    const double nextTop = col.depths.sampleTop(index + 1);
    const double nextValue = qv::blowValue(next.BlowCount);
    if (!(nextTop >= c.bottomDepth) || next.BlowCount.empty() || nextValue == 0) return;
    const double top = col.depths.sampleTop(index), length = col.depths.sampleLength(index);
    const double nextLength = col.depths.sampleLength(index + 1);
    const double middle = top + length / 2;
    const double divisor = (nextTop + nextLength) - (top + length);
    // Two samples ending at the same depth give no slope to follow: the line goes straight down.
    // It runs no further than towards the next value: a sample reaching past the page's bottom,
    // whose middle lies below it, goes straight down too, and the line stays inside the graph.
    const double u = divisor != 0 ? std::clamp((c.bottomDepth - middle) / divisor, 0.0, 1.0) : 0;
    double crossing = currentOffset + (nextValue - value) * u * col.blows.scale;
    if (!std::isfinite(crossing)) crossing = currentOffset;
    pdf.DrawLine(f(x), f(y), f(col.left + crossing + c.chartMargin), f(pageBottomY), 0);
    return;
  }
  if (!MiscExtends::BoolVal(c.ShowBlowValue)) return;
  std::string text = qv::replaceAll(s.BlowCount, "\\n", MiscExtends::LineEnd);
  text = qv::replaceAll(text, "\\\\", MiscExtends::LineEnd);
  text = qv::replaceAll(text, "//", MiscExtends::LineEnd);
  col.sampleText(index, "the blows", col.textLeft(), p.textTop(), col.textWidth(), p.boxHeight, text, p.align(),
                 false);
}

void printSampleType(SampleColumn& col, const Sample& s, const Placement& p,
                     std::vector<std::string>& samplerList) {
  // Sampler symbols are black over white, whatever the job's colours.
  HatchPrinter printer(col.pdf, false);
  printer.printColor = false;
  if (s.SampleType.empty()) return;
  if (!MiscExtends::Contains(samplerList, s.SampleType)) samplerList.push_back(s.SampleType);
  double left = col.left, right = col.right;
  const std::string position = qv::toLowerCase(s.Position);
  if (position == "left") right = col.right - col.width / 2;
  else if (position == "right") left = col.left + col.width / 2;
  // The symbol's strokes stay inside its box: a sharp corner of its pattern would otherwise poke
  // out past the column's side line, where it reads as a tick of the scale beside it.
  col.pdf.BeginClip(f(left), f(p.topY), f(right - left), f(p.bottomY - p.topY));
  printer.HatchLayer(left, p.topY, right, p.bottomY, s.SampleType, false, false, true, "white", "white", false,
                     false, false);
  col.pdf.EndClip();
  if (printer.entriesFound() == 0) qv::print::noteNotInLibrary(true, s.SampleType, col.c.ld->Label);
  col.pdf.DrawRect(f(left), f(p.topY), f(right - left), f(p.bottomY - p.topY), 2, 0, 255);
  col.c.hatchList.insert(col.c.hatchList.end(), printer.hatchList.begin(), printer.hatchList.end());
}

void printRemarks(SampleColumn& col, std::size_t i, const Sample& s, const Placement& p) {
  veDAD& pdf = col.pdf;
  const double saved = pdf.GetFontSize();
  if (!s.FontSize.empty() && !qv::equalsIgnoreCase(s.FontSize, "default")) {
    // A size that is no positive number keeps the column's.
    const double size = ConvertUnits(s.FontSize, MiscExtends::Points);
    if (size > 0 && std::isfinite(size)) pdf.SetFontSize(f(size));
  }
  // Hanging from the sample's top, standing on its bottom, or centred on its middle (moved by
  // its offset); a remark placed nowhere else is not written.
  const std::string position = qv::toLowerCase(s.VerticalPosition);
  double top = p.topY, bottom = p.bottomY;
  if (position == "middle") {
    top += p.unadjustedOffset;
    bottom += p.unadjustedOffset;
  }
  if (position == "top" || position == "middle" || position == "bottom")
    col.sampleText(i, "the remarks", col.left + col.textInset, top, col.width - 2 * col.textInset,
                   std::max(bottom - top, 1e-6), s.Remarks, 1 | p.code, false, true);
  pdf.SetFontSize(f(saved));
}

void printCustomColumn(SampleColumn& col, const std::string& typeName, std::size_t i, const Sample& s,
                       const Placement& p) {
  const char last = typeName.empty() ? ' ' : typeName.back();
  const int number = last >= '0' && last <= '9' ? last - '0' : 0;
  if (number < 1 || number > 7 || static_cast<std::size_t>(number) > s.CustomColumn.size()) return;
  col.sampleText(i, "the value", col.textLeft(), p.textTop(), col.textWidth(), p.boxHeight, s.CustomColumn[number - 1],
                 p.align(), false);
}

// Where a value written over the graph is centred: on its graph point, moved inwards just far
// enough that its widest line stays clear of the column's side lines (the ends of the scale lie
// only the chart margin inside them). A value too wide for the column keeps the column's middle
// and wraps there; a value with markup tags is left on its point. halfWidth gets the half width
// of the widest line, 0 when the value is left on its point.
double blowValueCentre(veDAD& pdf, const std::string& text, double pointX, double left, double right,
                       double& halfWidth) {
  halfWidth = 0;
  if (text.find('<') != std::string::npos) return pointX;
  double widest = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.find('\r', start));
    const std::size_t stop = end == std::string::npos ? text.size() : end;
    widest = std::max(widest, static_cast<double>(pdf.TextLength(text.substr(start, stop - start))));
    start = stop + 1;
  }
  constexpr double kClearance = qv::print::kColumnLineClearance;
  if (widest + 2 * kClearance >= right - left) return (left + right) / 2;
  halfWidth = widest / 2;
  return std::clamp(pointX, left + kClearance + halfWidth, right - kClearance - halfWidth);
}

// The values written over the graph, after every line of it is on the page.
void printBlowValuesOverGraph(SampleColumn& col, const std::vector<std::shared_ptr<Sample>>& samples) {
  Column& c = col.c;
  veDAD& pdf = col.pdf;
  if (!MiscExtends::BoolVal(c.ShowBlowGraph) || !MiscExtends::BoolVal(c.ShowBlowValue)) {
    // Nothing to write; the writer is left at the column's font size as placing would leave it.
    if (!samples.empty()) pdf.SetFontSize(f(col.fontPoints));
    return;
  }
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const Sample& s = *samples[i];
    const Placement p = col.place(s, i, true);
    if (p.onPage) {
      const double value = qv::blowValue(s.BlowCount);
      if (value != 0) {
        const double x = col.graphX(value);
        double halfWidth = 0;
        const double centre = blowValueCentre(pdf, s.BlowCount, x, col.left, col.right, halfWidth);
        // The backing reaches under the value also where it was moved in from its point.
        const double boxLeft = std::min(std::max(x - col.width / 2, col.left + c.chartMargin),
                                        halfWidth > 0 ? centre - halfWidth : x);
        // It reaches under the whole value as well where that was moved in to the side line.
        double boxRight = std::min(col.left + col.width - c.chartMargin, boxLeft + col.width - c.chartMargin);
        if (halfWidth > 0) boxRight = std::max(boxRight, centre + halfWidth);
        // Centred on its place; one too wide to be moved clear of the lines stays in the middle,
        // a point clear of them (a value with markup stays on its point).
        const bool tooWide = halfWidth == 0 && s.BlowCount.find('<') == std::string::npos;
        // Such a value is fitted across the room it is written in, and its ground reaches across all of it.
        if (!tooWide)
          col.sampleText(i, "the blows", centre - col.width / 2, p.textTop(), col.width, p.boxHeight, s.BlowCount,
                         p.align(), false, false, boxLeft, boxRight);
        else
          col.sampleText(i, "the blows", col.textLeft(), p.textTop(), col.textWidth(), p.boxHeight, s.BlowCount,
                         p.align(), false, false, std::min(boxLeft, col.textLeft()),
                         std::max(boxRight, col.textLeft() + col.textWidth()));
      } else if (!s.BlowCount.empty()) {
        // A count the graph has no point for (WOH, R) stands over the graph's lines as well: on a
        // ground as wide as itself, or as the room it is written in where it fills that room.
        double halfWidth = 0;
        const double middle = col.textLeft() + col.textWidth() / 2;
        const double centre = blowValueCentre(pdf, s.BlowCount, middle, col.left, col.right, halfWidth);
        const double groundLeft = halfWidth > 0 ? centre - halfWidth : col.textLeft();
        const double groundRight = halfWidth > 0 ? centre + halfWidth : col.textLeft() + col.textWidth();
        col.sampleText(i, "the blows", col.textLeft(), p.textTop(), col.textWidth(), p.boxHeight, s.BlowCount,
                       p.align(), false, false, groundLeft, groundRight);
      }
    }
    qv::dialogs().yieldToEventLoop();
  }
}

}  // namespace

void Column::PrintSamples(const std::string& xOffset, std::vector<std::string>& samplerList) {
  if (!ld) throw NilObjectException("Column.PrintSamples needs the log being drawn");
  if (!pdf) throw NilObjectException("Column.PrintSamples needs the writer being drawn on");
  SampleColumn col(*this, *pdf);
  std::optional<qv::print::ColumnPlace> ownPlace;
  const qv::print::ColumnPlace& place = qv::print::columnPlace(*this, xOffset, ownPlace);
  col.textInset = qv::print::columnTextInset();
  col.left = place.xL;
  col.width = place.width;
  col.right = place.xR;
  col.fontPoints = place.fontSize;
  col.pageScale = (place.bottom - place.top) / (bottomDepth - topDepth);
  col.scaleTop = std::min(place.top, place.bottom);
  col.scaleBottom = std::max(place.top, place.bottom);
  col.columnPlace = &place;
  // Column::Print places the texts the samples record with the rest of the column's; a pass of
  // its own places them when it ends.
  const qv::print::DrawOwnTexts drawOwnTexts(*pdf, ownPlace);
  const std::vector<std::shared_ptr<Sample>>& samples = ld->Samples;
  const std::string& typeName = place.typeName;
  const bool blowCounts = typeName == "blow counts";
  // Only the blow counts and the values written over a graph stand on the graph's scale.
  if (blowCounts || (MiscExtends::BoolVal(ShowBlowGraph) && MiscExtends::BoolVal(ShowBlowValue)))
    col.blows = qv::blowScaleFor(samples, col.width, chartMargin);
  const bool boundaries = XMLExtends::ToBoolean(PrintBoundarySample);
  const bool shrink = XMLExtends::ToBoolean(ShrinkText);

  // A column of another kind writes nothing of the samples unless it draws their boundaries.
  const bool drawn = blowCounts || boundaries || typeName == "consistency" || typeName == "sample id" ||
                     typeName == "sample type" || typeName == "remarks" || typeName.compare(0, 10, "custom col") == 0;

  double previousValue = -1, previousY = 0;
  for (std::size_t i = 0; drawn && i < samples.size(); ++i) {
    const Sample& s = *samples[i];
    Placement p = col.place(s, i, false);
    if (p.onPage) {
      const double saved = pdf->GetFontSize();
      p = col.place(s, i, true);
      // Every sample on the page is one the other samples' texts keep nearer their own than.
      place.texts.addRecord(qv::print::DepthTextKind::Sample, p.topY, p.bottomY);
      if (blowCounts) {
        printBlowCounts(col, samples, i, p, previousValue, previousY);
      } else if (typeName == "consistency") {
        col.sampleText(i, "the consistency", col.left + col.textInset / 2, p.textTop(), col.width - col.textInset,
                       p.boxHeight, s.Consistency, p.align(), shrink);
      } else if (typeName == "sample id") {
        col.sampleText(i, "the sample ID", col.textLeft(), p.textTop(), col.textWidth(), p.boxHeight, s.Label,
                       p.align(), shrink);
      } else if (typeName == "sample type") {
        printSampleType(col, s, p, samplerList);
      } else if (typeName == "remarks") {
        printRemarks(col, i, s, p);
      }
      if (typeName.compare(0, 10, "custom col") == 0) printCustomColumn(col, typeName, i, s, p);
      if (boundaries) {
        pdf->DrawLine(f(col.left), f(p.topY), f(col.right), f(p.topY), 0);
        pdf->DrawLine(f(col.left), f(p.bottomY), f(col.right), f(p.bottomY), 0);
        // The column's texts keep off them, and a scale's labels as well.
        const double half = pdf->GetLineWidth() / 2;
        for (const double y : {p.topY, p.bottomY}) {
          const qv::print::PageBox line{col.left, y - half, col.right, y + half};
          place.texts.keepOff(line);
          qv::print::addLineAcrossScale(place, line);
        }
      }
      pdf->SetFontSize(f(saved));
    }
    // The graph's previous point, kept also for samples on other pages so that a line can
    // cross the page's edge; a sample with only a label breaks the line.
    if (blowCounts && !s.BlowCount.empty()) {
      previousValue = qv::blowValue(s.BlowCount);
      previousY = (ConvertToPaperUnits(p.top) + ConvertToPaperUnits(p.bottom)) / 2;
    } else if (blowCounts && !s.Label.empty()) {
      previousValue = -1;
      previousY = -1;
    }
    qv::dialogs().yieldToEventLoop();
  }
  printBlowValuesOverGraph(col, samples);
}
