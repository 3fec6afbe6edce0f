// The monitoring well of a log in its well-log column on one page: backfill, pipes with their
// casings, screens and end caps, the well's labels in the section's remarks column with arrows
// into the drawing, and the well box and protector of the first pipe.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/EntryText.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "model/NilObjectException.h"
#include "model/XMLExtends.h"
#include "patterns/HatchPrinter.h"
#include "patterns/PDFExtends.h"
#include "pdf/veDAD.h"
#include "print/ColumnLayerVisit.h"
#include "print/DepthTexts.h"
#include "print/JobNotes.h"
#include "print/LogDepths.h"
#include "print/PrintUnits.h"
#include "print/WellLayout.h"
#include "template/Column.h"

namespace {

using MiscExtends::ConvertUnits;

using qv::print::f;

double inches(const std::string& length) { return ConvertUnits(length, MiscExtends::Inches); }

// The length of a label's arrowhead, and its width across.
constexpr double kArrowHead = 0.05;

// What the well's drawing shares between its steps on one page.
struct WellPage {
  WellPage(Column& column, veDAD& writer) : c(column), pdf(writer) {}
  Column& c;
  veDAD& pdf;
  double left = 0, width = 0, right = 0;
  double textInset = 0;
  // The width the column's lines are drawn at, as the frame set it: the labels' arrows are drawn
  // at it.
  double lineWidth = 0;
  qv::WellPipeLayout layout;
};

void printBackfill(WellPage& w, std::vector<std::string>& materialList) {
  Column& c = w.c;
  const auto& backfill = c.ld->Well.Backfill;
  const bool boundary = MiscExtends::BoolVal(c.PrintBoundary);
  for (std::size_t i = 0; i < backfill.size(); ++i) {
    const ::Backfill& entry = *backfill[i];
    double top = c.ConvertDepth(entry.Top, false);
    double bottom = c.ConvertDepth(entry.Bottom, false);
    if (top < c.topDepth && c.topDepth < bottom) top = c.topDepth;
    const bool onPage = c.topDepth <= top && top <= c.bottomDepth;
    bottom = std::min(bottom, c.bottomDepth);
    // An interval of no height between others is passed over; the intervals after it still
    // have their turn. The last one still marks its depth with the boundary line.
    const bool last = i + 1 == backfill.size();
    if (onPage && (bottom != top || last)) {
      const double topY = c.ConvertToPaperUnits(top), bottomY = c.ConvertToPaperUnits(bottom);
      // The backfill's hatch rows are black over white, whatever the job's colours.
      HatchPrinter printer(w.pdf, false);
      printer.printColor = false;
      if (!entry.Material.empty()) {
        if (!MiscExtends::Contains(materialList, entry.Material)) materialList.push_back(entry.Material);
        printer.HatchLayer(w.left, topY, w.right, bottomY, entry.Material, false, false, false, "white", "white",
                           false, false, false);
        if (printer.entriesFound() == 0) qv::print::noteNotInLibrary(false, entry.Material, c.ld->Label);
      }
      if (boundary) w.pdf.DrawLine(f(w.left), f(bottomY), f(w.right), f(bottomY), 0);
      c.hatchList.insert(c.hatchList.end(), printer.hatchList.begin(), printer.hatchList.end());
    }
    qv::dialogs().yieldToEventLoop();
  }
}

void printPipes(WellPage& w) {
  Column& c = w.c;
  const auto& pipes = c.ld->Well.Pipes;
  const double ground = c.ld->GetElevation("");
  for (std::size_t n = pipes.size(); n-- > 0;) {
    const Pipe& pipe = *pipes[n];
    if (!MiscExtends::BoolVal(pipe.Enabled)) {
      qv::dialogs().yieldToEventLoop();
      continue;
    }
    const double casingTop = c.ConvertDepth(qv::numberToText(pipe.GetTop(ground)), false);
    const double casingBottom = c.ConvertDepth(qv::numberToText(pipe.GetBottom()), false);
    HatchPrinter printer(w.pdf, false);
    w.pdf.SetColorFill("white");
    const double left = w.layout.left[n], right = w.layout.right[n];
    if (casingTop < c.bottomDepth && casingBottom > c.topDepth) {
      // On the page that shows the ground surface the casing stands up from its own top.
      double top = casingTop;
      if (c.topDepth > 0 && top < c.topDepth) top = c.topDepth;
      const double bottom = std::min(casingBottom, c.bottomDepth);
      const bool annulus = n + 1 == pipes.size() && MiscExtends::BoolVal(pipe.DoubleCased);
      const bool endCap = bottom == casingBottom && pipe.EndCap == "1";
      qv::drawWellCasing(w.pdf, printer, left, right, c.ConvertToPaperUnits(top), c.ConvertToPaperUnits(bottom),
                         annulus, endCap);
    }
    for (const auto& screen : pipe.SlottedIntervals) {
      double top = c.ConvertDepth(screen->Top, false);
      double bottom = c.ConvertDepth(screen->Bottom, false);
      if (top < c.bottomDepth && bottom > c.topDepth) {
        top = std::max(top, c.topDepth);
        bottom = std::min(bottom, c.bottomDepth);
        qv::drawWellScreen(printer, left, right, c.ConvertToPaperUnits(top), c.ConvertToPaperUnits(bottom));
      }
      qv::dialogs().yieldToEventLoop();
    }
    qv::dialogs().yieldToEventLoop();
  }
}

// The page's horizontal scale: the frame has scaled this column's width for the page and kept
// the template's own width in origWidth.
double pageXScale(const Column& c) {
  if (c.origWidth.empty()) return 1;
  const double original = inches(c.origWidth);
  const double scaled = inches(c.Width);
  if (!(original > 0) || !std::isfinite(scaled / original)) return 1;
  return scaled / original;
}

// Where a label's arrow ends, by its pointer; nothing for a pointer that names no place or a
// pipe that does not stand in the column.
std::optional<double> arrowTarget(const WellPage& w, const std::string& pointsTo) {
  const std::string pointer = qv::toLowerCase(pointsTo);
  const qv::WellPipeLayout& layout = w.layout;
  double minLeft = 0, maxRight = 0;
  const bool anyPlaced = layout.placedExtent(minLeft, maxRight);
  if (pointer.compare(0, 4, "pipe") == 0) {
    const std::vector<std::string> words = qv::split(pointer, " ");
    const double number = words.size() > 1 ? qv::parseNumber(words[1]) : 0;
    const double entry = std::trunc(number - 1);
    if (!(entry >= 0) || entry >= static_cast<double>(layout.left.size())) return std::nullopt;
    const auto i = static_cast<std::size_t>(entry);
    if (!layout.isPlaced(i)) return std::nullopt;
    // Half the pipe as laid out, so that the arrow meets the middle of a pipe that was
    // narrowed to fit or sized as a share of the column.
    if (qv::endsWithIgnoreCase(pointer, "(side)")) return layout.right[i];
    return layout.right[i] - layout.pipeWidth / 2;
  }
  if (pointer == "left pipe") {
    if (!layout.isPlaced(0)) return std::nullopt;
    return (layout.left[0] + layout.right[0]) / 2;
  }
  if (pointer == "right pipe") {
    if (!anyPlaced) return std::nullopt;
    return maxRight - layout.pipeWidth / 2;
  }
  if (pointer == "left fill") {
    if (!layout.isPlaced(0)) return std::nullopt;
    return (w.left + layout.left[0]) / 2;
  }
  if (pointer == "center") return (w.left + w.right) / 2;
  if (pointer == "right fill") {
    if (!anyPlaced) return std::nullopt;
    return (maxRight + w.right) / 2;
  }
  if (pointer == "right edge") return w.right;
  return std::nullopt;
}

// How a label asked for at size is fitted to the room across, as the placer fits it: whether every
// word fits, at the smallest size at the least, and the size.
PDFExtends::FittedText fitAcross(veDAD& pdf, double size, double room, const std::string& text) {
  const double before = pdf.GetFontSize();
  pdf.SetFontSize(f(size));
  // A box deeper than any page: only the width can leave text over.
  constexpr double kEndless = 10000;
  PDFExtends::FittedText fitted = PDFExtends::ShrinkToFit(pdf, std::max(room, 0.0), kEndless, text);
  if (!(room > 0)) fitted.fits = false;
  pdf.SetFontSize(f(before));
  return fitted;
}

bool wordsFitAcross(veDAD& pdf, double size, double room, const std::string& text) {
  return fitAcross(pdf, size, room, text).fits;
}

// A label with a word too wide for its room even at the smallest size breaks that word after its
// hyphens ("Flush-mount", "cement-bentonite,"), as many of its parts together as fit, rather than
// have it cut at the room's side: a blank after such a hyphen lets the lines break there, and
// never shows within a line, the parts on either side being too wide together for any line. A
// word without a hyphen stays whole.
std::string breakAtHyphens(veDAD& pdf, double size, double room, const std::string& text) {
  std::string out;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string word = text.substr(start, end - start);
    if (word.find('-') == std::string::npos || wordsFitAcross(pdf, size, room, word)) {
      out += word;
    } else {
      std::vector<std::string> parts;
      for (std::size_t from = 0; from < word.size();) {
        const std::size_t hyphen = word.find('-', from);
        const std::size_t to = hyphen == std::string::npos ? word.size() : hyphen + 1;
        parts.push_back(word.substr(from, to - from));
        from = to;
      }
      std::string line;
      for (const std::string& part : parts) {
        if (!line.empty() && !wordsFitAcross(pdf, size, room, line + part)) {
          out += line;
          out += ' ';
          line.clear();
        }
        line += part;
      }
      out += line;
    }
    if (end < text.size()) out += ' ';
    start = end + 1;
  }
  return out;
}

// The remarks column the labels stand in, where this page's scale puts it, as the well column is.
struct RemarksRoom {
  double left = 0, right = 0, width = 0;
  bool onLeft = false;  // of the well column: the labels stand at its right side, their arrows going right
  double labelSize = 0;  // the size of a label with none of its own, in points
};

RemarksRoom remarksRoom(const WellPage& w, const std::string& xOffset, const Column& remarks) {
  const Column& c = w.c;
  const double scale = pageXScale(c);
  const double remarksX = inches(remarks.x1) * scale;
  RemarksRoom room;
  room.width = inches(remarks.Width) * scale;
  room.left = remarksX + inches(xOffset);
  room.right = room.left + room.width;
  room.onLeft = remarksX < inches(c.x1);
  // A remarks column without a usable size leaves the labels at the size in force.
  room.labelSize = ConvertUnits(remarks.FontSize, MiscExtends::Points);
  if (!(room.labelSize > 0) || !std::isfinite(room.labelSize)) room.labelSize = w.pdf.GetFontSize();
  return room;
}

// A label as the remarks column's placer is to set it, centred on its depth (y on the page);
// arrowStart gets where its arrow starts, a point clear of the label at its side of the column.
qv::print::DepthText labelText(WellPage& w, const RemarksRoom& room, const WellLabel& label, double depth, double y,
                               double& arrowStart) {
  double size = room.labelSize;
  if (!qv::equalsIgnoreCase(label.FontSize, "default")) {
    const double own = ConvertUnits(label.FontSize, MiscExtends::Points);
    if (own > 0 && std::isfinite(own)) size = own;
  }
  // A label with a word too wide for that room even at the smallest size stands in from the
  // column's lines by no more than the clearance, its arrow starting there, at the smallest
  // size still, so that it takes no more of the column's height from its remarks than in that
  // room; and where a word is too wide all the same, it breaks after its hyphens.
  const double clear = qv::print::kColumnLineClearance;
  double inset = w.textInset;
  std::string shown = label.Label;
  if (const PDFExtends::FittedText usual = fitAcross(w.pdf, size, room.width - 2 * inset - clear, shown);
      !usual.fits) {
    size = usual.size;
    inset = clear;
    const double across = room.width - 2 * inset - clear;
    if (!wordsFitAcross(w.pdf, size, across, shown)) shown = breakAtHyphens(w.pdf, size, across, shown);
  }
  arrowStart = room.onLeft ? room.right - inset : room.left + inset;
  qv::print::DepthText text;
  text.kind = qv::print::DepthTextKind::Well;
  text.text = shown;
  text.depthY = text.spanTop = text.spanBottom = y;
  text.vertical = 32;
  text.left = room.left + inset + (room.onLeft ? 0 : clear);
  text.right = room.right - inset - (room.onLeft ? clear : 0);
  text.horizontal = room.onLeft ? 2 : 1;
  text.fontSize = size;
  // A label is read against its arrow at one depth: placed with the remarks column's texts, it
  // takes its place before them, and they stand around it in depth order.
  text.rank = -1;
  // Where it has to stack off its depth, its leader may run in the margin between the remarks
  // column's lines and its texts, from its arrow's tail beside the texts stacked before it.
  text.laneLeft = room.left + clear;
  text.laneRight = room.right - clear;
  // The notes name the label as it was typed.
  if (shown == label.Label) text.logNote = {w.c.ld, "the well label", depth};
  else text.note = qv::print::depthTextNote(*w.c.ld, "the well label", label.Label, depth);
  return text;
}

// The label's arrow at its depth y, from start into the well at to, drawn with the label: whichever
// column's placer draws it, on whatever line width that column left, it is drawn at the well
// column's own width, the one its ink is kept off the texts by. Its line at that whole width, and
// its head, outlined at that width, are added to arrows: the remarks column's texts keep off them
// where they run in its room, and no other label's or remark's leader crosses them in its margin.
void addArrow(const WellPage& w, qv::print::DepthText& text, double start, double y, double to,
              std::vector<qv::print::PageBox>& arrows) {
  const double width = w.lineWidth;
  text.tieLeft = std::min(start, to);
  text.tieRight = std::max(start, to);
  text.drawWhenPlaced = [start, y, to, width](veDAD& writer, const qv::print::PageBox&) {
    const double lineWidth = writer.GetLineWidth();
    writer.SetLineWidth(f(width));
    PDFExtends::DrawArrowLine(writer, start, y, to, y, kArrowHead, 4);
    writer.SetLineWidth(f(lineWidth));
  };
  const double half = width / 2, back = to < start ? kArrowHead : -kArrowHead;
  // A text standing at the arrow's tail reads as the label it points from: the texts keep half the
  // clearance the label leaves there.
  const double tail = start + (to < start ? 1 : -1) * qv::print::kColumnLineClearance / 2;
  arrows.push_back({std::min(to, tail), y - half, std::max(to, tail), y + half});
  arrows.push_back({std::min(to, to + back) - width, y - kArrowHead / 2 - width, std::max(to, to + back) + width,
                    y + kArrowHead / 2 + width});
}

// The well's labels, in the remarks column, each with its arrow at its depth into the drawing
// where the depth lies inside the log.
void printLabels(WellPage& w, const std::string& xOffset, const Column* remarks,
                 const qv::print::ColumnPlace& place) {
  if (!remarks) return;
  Column& c = w.c;
  const RemarksRoom room = remarksRoom(w, xOffset, *remarks);
  std::vector<qv::print::DepthText> labels;
  std::vector<qv::print::PageBox> arrows;
  for (const auto& entry : c.ld->Well.Labels) {
    const WellLabel& label = *entry;
    const double depth = c.ConvertDepth(label.Top, false);
    // Labels above the ground surface show on the page whose window starts at the surface; a
    // label on a page break shows once, on the page above the break.
    const bool onPage = qv::print::pageHoldsDepth(c, depth) || (depth < 0 && c.topDepth == 0);
    if (label.Label.empty() || !onPage) {
      qv::dialogs().yieldToEventLoop();
      continue;
    }
    const double y = c.ConvertToPaperUnits(depth);
    double start = 0;
    qv::print::DepthText& text = labels.emplace_back(labelText(w, room, label, depth, y, start));
    const std::optional<double> target = arrowTarget(w, label.PointsTo);
    const bool inside = y >= std::min(place.top, place.bottom) && y <= std::max(place.top, place.bottom);
    if (target && *target != start && inside) addArrow(w, text, start, y, *target, arrows);
    qv::dialogs().yieldToEventLoop();
  }
  // The labels stand in the remarks column with its remarks: where the section is still to draw
  // that column on this page, its placer sets them with its own texts, in one depth order.
  const std::vector<qv::print::PageBox> across = arrows;
  const bool handed = qv::print::recordInColumn(
      w.pdf, place, *remarks, [labels = std::move(labels), arrows = std::move(arrows)](qv::print::DepthTexts& texts) {
        for (const qv::print::PageBox& arrow : arrows) texts.keepOff(arrow);
        for (const qv::print::DepthText& label : labels) texts.add(label);
      });
  // The arrows run across the well's column as well: its own texts (a water note) keep off them.
  if (handed)
    for (const qv::print::PageBox& arrow : across) place.texts.keepOff(arrow);
}

void printWellBox(WellPage& w) {
  Column& c = w.c;
  veDAD& pdf = w.pdf;
  const auto& pipes = c.ld->Well.Pipes;
  if (pipes.empty()) return;
  const Pipe& first = *pipes[0];
  const double boxTop = qv::parseNumber(first.WellBoxTop);
  const double boxBottom = qv::parseNumber(first.WellBoxBottom);
  const bool firstPage = c.topDepth - qv::parseNumber(c.ld->PrintedOffset) == 0;
  if (!XMLExtends::ToBoolean(first.WellBox) || !(boxTop < c.bottomDepth) ||
      !(boxTop + boxBottom > c.topDepth || firstPage))
    return;
  // The box stands around the pipes; a first pipe that was not placed has nothing to stand
  // around.
  const qv::WellPipeLayout& layout = w.layout;
  double minLeft = 0, maxRight = 0;
  if (!layout.isPlaced(0) || !layout.placedExtent(minLeft, maxRight)) return;
  const double wall = layout.pipeGap / 2;
  double boxLeft = 0, boxRight = 0;
  if (MiscExtends::BoolVal(first.DoubleCased)) {
    boxLeft = minLeft - wall;
    boxRight = maxRight;
  } else {
    boxLeft = layout.left[0] - layout.pipeGap;
    boxRight = maxRight + wall;
  }
  const double topY = c.topDepth > 0 ? c.ConvertToPaperUnits(c.topDepth)
                                     : c.ConvertToPaperUnits(c.ConvertDepth(first.WellBoxTop, false));
  const double bottomY = c.ConvertToPaperUnits(std::min(c.ConvertDepth(first.WellBoxBottom, false), c.bottomDepth));
  const double height = topY - bottomY;
  if (height == 0) return;
  const double span = boxRight - boxLeft + wall;
  pdf.SetColorFill("white");
  pdf.SetColorLine("white");
  pdf.DrawRect(f(boxLeft - 0.01), f(bottomY - 0.01), f(wall + 0.02), f(height + 0.02), 4, 0, 255);
  pdf.DrawRect(f(boxRight - 0.01), f(bottomY - 0.01), f(wall + 0.02), f(height + 0.02), 4, 0, 255);
  pdf.DrawRect(f(boxLeft - 0.01), f(topY - 0.01), f(span + 0.02), f(wall + 0.02), 4, 0, 255);
  pdf.SetColorLine("black");
  pdf.SetColorFill("black");
  pdf.DrawRect(f(boxLeft), f(bottomY), f(wall), f(height), 4, 0, 255);
  pdf.DrawRect(f(boxRight), f(bottomY), f(wall), f(height), 4, 0, 255);
  pdf.DrawRect(f(boxLeft), f(topY), f(span), f(wall), 4, 0, 255);
  pdf.SetColorFill("");
}

void printProtector(WellPage& w) {
  Column& c = w.c;
  veDAD& pdf = w.pdf;
  const auto& pipes = c.ld->Well.Pipes;
  if (pipes.empty()) return;
  const double height = qv::parseNumber(pipes[0]->ProtectorHeight);
  // The protector stands above the ground surface, so only the page that shows the surface
  // has room for it, as for the stick-ups and the labels above ground.
  if (!(height > 0) || c.topDepth > 0) return;
  const double topY = c.ConvertToPaperUnits(c.ConvertDepth(qv::numberToText(-height), false));
  const double bottomY = c.ConvertToPaperUnits(0);
  const double gap = w.layout.pipeGap;
  pdf.SetColorFill("downright_thick;black");
  pdf.DrawRect(f(w.left), f(topY), f(gap), f(bottomY - topY), 4, 0, 255);
  pdf.DrawRect(f(w.right - gap), f(topY), f(gap), f(bottomY - topY), 4, 0, 255);
  pdf.SetColorFill("");
}

}  // namespace

void Column::PrintWell(const std::string& xOffset, Column* /*wellLogColumn*/, Column* remarksColumn,
                       std::vector<std::string>& materialList) {
  std::optional<qv::print::ColumnPlace> ownPlace;
  const qv::print::ColumnPlace& place = qv::print::columnPlace(*this, xOffset, ownPlace);
  const double left = place.xL;
  const double width = place.width;
  if (place.typeName != "well log") return;
  if (!ld) throw NilObjectException("Column.PrintWell needs the log being drawn");
  if (!pdf) throw NilObjectException("Column.PrintWell needs the writer being drawn on");
  const qv::print::DrawOwnTexts drawOwn(*pdf, ownPlace);
  WellPage w(*this, *pdf);
  w.left = left;
  w.width = width;
  w.right = left + width;
  w.textInset = qv::print::columnTextInset();
  w.lineWidth = pdf->GetLineWidth();
  const double savedFontSize = pdf->GetFontSize();

  printBackfill(w, materialList);
  w.layout = qv::layoutWellPipes(ld->Well.Pipes, w.left, w.width, qv::wellPipeWidth(PipeWidth, w.width));
  printPipes(w);
  printLabels(w, xOffset, remarksColumn, place);
  printWellBox(w);
  printProtector(w);

  // The casings, screens and protector fill with these hatches: the print job writes them once.
  for (const char* name : {"xhatch_thin", "horizontal_thin", "downright_thick"}) hatchList.emplace_back(name);
  pdf->SetFontSize(static_cast<float>(savedFontSize));
}
