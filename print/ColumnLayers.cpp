// The soil layers of a log in one column on one page: one pass over the layers, each placed on
// the page and drawn by the case of the column's type, then its boundary line; the description
// column is closed at its foot.
#include <algorithm>
#include <cctype>
#include <exception>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "model/NilObjectException.h"
#include "patterns/PDFExtends.h"
#include "pdf/veDAD.h"
#include "print/ColumnLayerVisit.h"
#include "print/PrintUnits.h"
#include "print/WaterMarks.h"
#include "template/Column.h"

namespace qv::print {

bool LayerVisit::isLast() const { return i + 1 == log.Layers.size(); }

double layerFontSize(const Layer& layer, double columnSize) {
  if (!layer.FontSize.empty() && !qv::equalsIgnoreCase(layer.FontSize, "default") &&
      qv::parseNumberStrict(layer.FontSize))
    return points(layer.FontSize);
  return columnSize;
}

double LayerVisit::ownTop() const { return depths.layerTop(i); }

}  // namespace qv::print

namespace {

using qv::print::inches;
using qv::print::LayerVisit;

using qv::print::f;

// The length of a boundary's jogs and ticks, read once.
const double kTenthInch = inches("0.1 in");

// Whether the text starts with a number (blanks, a sign and a point allowed before its digits).
bool hasLeadingNumber(std::string_view text) {
  std::size_t k = 0;
  while (k < text.size() && (text[k] == ' ' || text[k] == '\t')) ++k;
  if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
  if (k < text.size() && text[k] == '.') ++k;
  return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]));
}

// The first characters of a boundary text, lower-cased, by which its kind is told.
std::string boundaryKey(const std::string& boundary, std::size_t length = 4) {
  return qv::toLowerCase(std::string_view(boundary).substr(0, length));
}

// A line that leaves the column's edges at yEdge and crosses the column at yCross, joined by
// short slanted segments; one straight line where the two heights agree.
template <class Segment>
void jogLine(const LayerVisit& v, double yEdge, double yCross, Segment segment) {
  const double d = kTenthInch;
  segment(v.xL, yEdge, v.xL + d, yCross);
  segment(v.xL + d, yCross, v.xR - d, yCross);
  segment(v.xR - d, yCross, v.xR, yEdge);
}

void solidJog(const LayerVisit& v, double yEdge, double yCross) {
  jogLine(v, yEdge, yCross,
          [&](double x1, double y1, double x2, double y2) { v.pdf.DrawLine(f(x1), f(y1), f(x2), f(y2), 0); });
}

// The foot of the column on the page, where its closing line stands.
double columnFoot(const LayerVisit& v) { return v.column.ConvertToPaperUnits(v.column.bottomDepth); }

// Where the description column's contact line at the layer's top crosses the column: where its text
// starts, but never below the column's foot. A text pushed down past the foot is left out (or
// stands on the next page), and its contact joins the closing line there.
double contactCrossing(const LayerVisit& v) { return std::min(v.yText, columnFoot(v)); }

// The column's texts keep off a line across it that runs between the heights a and b, and a
// scale's labels as well.
void keepTextsOff(const LayerVisit& v, double a, double b) {
  const double half = v.pdf.GetLineWidth() / 2;
  const qv::print::PageBox line{v.xL, std::min(a, b) - half, v.xR, std::max(a, b) + half};
  v.place->texts.keepOff(line);
  qv::print::addLineAcrossScale(*v.place, line);
}

// The column's texts keep off the three strokes of a jog as jogLine draws them, from the column's
// sides at yEdge to yCross and across between: along their slope, so that a text beside a side
// stroke that falls a few lines stands clear of it.
void keepTextsOffJog(const LayerVisit& v, double yEdge, double yCross) {
  const double half = v.pdf.GetLineWidth() / 2;
  jogLine(v, yEdge, yCross,
          [&](double x1, double y1, double x2, double y2) { v.place->texts.keepOffLine(x1, y1, x2, y2, half); });
}

// Where a queried contact's question marks may stand on its stroke across the description column:
// half their height about the stroke, and off the water marks, which stay at their level. A layer
// continued from the page above has no contact on this page: its line is the column's top line,
// and question marks there would stand in the heading, struck by it. The marks stand only where
// they stay inside the column's top and bottom lines.
struct QueriedMarks {
  bool shown = false;
  double half = 0;
  std::vector<qv::print::PageBox> water;

  explicit QueriedMarks(const LayerVisit& v) : half(0.75 * v.pdf.TextHeight() / 2) {
    const double bandTop = std::min(v.place->top, v.place->bottom);
    const double bandBottom = std::max(v.place->top, v.place->bottom);
    const double across = contactCrossing(v);
    shown = v.ownTop() == v.layerTop && across - half >= bandTop && across + half <= bandBottom;
    if (shown) water = qv::print::waterMarkBoxes(*v.place, v.pdf);
  }
  // Whether a mark may stand across from left to right on the stroke at the height y.
  bool fits(double left, double right, double y) const {
    return std::none_of(water.begin(), water.end(), [&](const qv::print::PageBox& b) {
      return b.left < right && left < b.right && b.top < y + half && y - half < b.bottom;
    });
  }
};

// The description column's contact line at the layer's top, from the layer's top across to where
// its text starts, as drawBoundary draws it: the column's texts keep off it. It is known before
// the description is set, so the water notes the description flows around keep off it too, and
// again once the description has been set.
void keepTextsOffContact(const LayerVisit& v) {
  const std::string key = boundaryKey(v.layer->Boundary);
  const bool beginsHere = v.ownTop() == v.layerTop;
  if (!(beginsHere || MiscExtends::BoolVal(v.column.AutoContinueLayers)) ||
      !(key == "know" || key == "bott" || key == "quer" || key == "infe"))
    return;
  // The jog's three strokes, as jogLine draws them: down at each side, along their slope where the
  // contact runs lower under the text above, and across between.
  const double d = kTenthInch;
  const double line = v.pdf.GetLineWidth() / 2;
  const double across = contactCrossing(v);
  keepTextsOffJog(v, v.yTop, across);
  if (key != "quer") return;
  // A queried contact's question marks, three quarters of the text's size, stand across only where
  // drawBoundary sets them: not under a water mark, where its stroke alone runs. A note foreseen
  // just off the stroke keeps its place.
  const QueriedMarks queried(v);
  if (!queried.shown) return;
  std::vector<std::pair<double, double>> marks{{v.xL + d, v.xR - d}};
  for (const qv::print::PageBox& b : queried.water) {
    if (!(b.top < across + queried.half && across - queried.half < b.bottom)) continue;
    std::vector<std::pair<double, double>> rest;
    for (const auto& [from, to] : marks) {
      if (b.left > from) rest.emplace_back(from, std::min(to, b.left));
      if (b.right < to) rest.emplace_back(std::max(from, b.right), to);
    }
    marks = std::move(rest);
  }
  const double half = std::max(line, queried.half);
  for (const auto& [from, to] : marks)
    if (to > from) v.place->texts.keepOff({from, across - half, to, across + half});
  // The marks themselves are letters, which no leader crosses, though it may cross the stroke
  // about its own level: each takes a tenth of the stroke's space (three quarters of the page's),
  // every fifth of it, as drawQueriedLine sets them.
  const double stroke = (v.xR - d) - (v.xL + d);
  for (double pos = 0; 0.75 * (pos + 0.1) < stroke; pos += 0.2) {
    const double from = v.xL + d + 0.75 * (pos + 0.1), to = v.xL + d + 0.75 * (pos + 0.2);
    if (queried.fits(from, to, across)) v.place->texts.keepOffText({from, across - queried.half, to, across + queried.half});
  }
  std::vector<double>& drawn = v.place->contactsDrawn;
  if (drawn.empty() || drawn.back() != v.yTop) drawn.push_back(v.yTop);
}

// The mark of the contact at the layer's top, then the lowest point reached is carried on.
void drawBoundary(LayerVisit& v) {
  const std::string& boundary = v.layer->Boundary;
  if (v.columnTypeName == "material description") {
    const std::string key = boundaryKey(boundary);
    const bool beginsHere = v.ownTop() == v.layerTop;
    const double yCross = contactCrossing(v);
    if (beginsHere || MiscExtends::BoolVal(v.column.AutoContinueLayers)) {
      if (key == "know" || key == "bott") {
        solidJog(v, v.yTop, yCross);
      } else if (key == "quer") {
        // The marks stand on the stroke across the column only, upright, where no side line of
        // the column and no other contact's jog runs through them (QueriedMarks tells where).
        const QueriedMarks marks(v);
        jogLine(v, v.yTop, yCross, [&](double x1, double y1, double x2, double y2) {
          const bool across = x1 == v.xL + kTenthInch && x2 == v.xR - kTenthInch;
          PDFExtends::drawQueriedLine(v.pdf, x1, y1, x2, y2, marks.shown && across, [&](double from, double to) {
            return marks.fits(x1 + from, x1 + to, yCross);
          });
        });
      } else if (key == "infe") {
        v.pdf.SetDash("Dash", 1);
        solidJog(v, v.yTop, yCross);
        v.pdf.SetDash("", 0);
      } else if (key == "thin" || key == "brac") {
        PDFExtends::drawbracket(v.pdf, v.xL, v.yTop, v.yBottom);
      } else if (key == "mino") {
        PDFExtends::DrawArrow(v.pdf, v.xL, v.yTop, true);
      } else if (key == "tick") {
        const bool continued = v.layerTop == v.column.topDepth && !beginsHere;
        if (!continued) v.pdf.DrawLine(f(v.xL), f(v.yTop), f(v.xL + kTenthInch), f(v.yTop), 0);
      }
    }
  } else if (MiscExtends::BoolVal(v.column.PrintBoundary)) {
    const std::string key = boundaryKey(boundary);
    if (key != "tick" && boundaryKey(boundary, 8) != "no bound" && qv::toLowerCase(boundary) != "blank") {
      solidJog(v, v.yTop, v.yText);
      keepTextsOff(v, v.yTop, v.yText);
      if (key == "thin" || key == "quer") {
        solidJog(v, v.yBottom, std::max(v.yBottom, v.yTextEnd));
        keepTextsOff(v, v.yBottom, std::max(v.yBottom, v.yTextEnd));
      }
    }
  }
  // A contact the text pushes down towards a crowded foot stands closer under it (drawDescription).
  const bool closeUp = v.closeUp.after > 0 && v.closeUp.after == v.yTextEnd;
  v.column.LastBottomDepth = std::max(v.yBottom, closeUp ? v.closeUp.to : v.yTextEnd);
  v.pdf.SetFontSize(f(v.savedFontSize));
}

// The bottom of a last layer that has none: the typed boring depth when the boring goes deeper
// than the layer's top, as the user who typed both means it; else the layer's top, so the layer
// has no thickness. A bottom-of-boring mark (and the placeholder of a blank log) marks the end of
// the boring and stays where it is.
double openBottom(const LayerVisit& v) {
  const std::string& boundary = v.layer->Boundary;
  if (qv::startsWithIgnoreCase(boundary, "bott") || qv::startsWithIgnoreCase(boundary, "blank")) return v.layerTop;
  if (v.log.Header.size() <= static_cast<std::size_t>(LogData::kTotalDepthHeader)) return v.layerTop;
  const double boringDepth = v.column.ConvertDepth(v.log.Header[LogData::kTotalDepthHeader], false);
  return std::max(boringDepth, v.layerTop);
}

// The bottom of the layer as its neighbours' texts read it: a thin layer's own; any other's the
// top of the next layer that is no thin layer with a bottom of its own, the thin layers bracketed
// inside it being part of its stretch.
double readBottom(const LayerVisit& v) {
  if (Layer::isThin(v.layer->Boundary)) return v.layerEnd;
  const auto& layers = v.log.Layers;
  for (std::size_t k = v.i + 1; k < layers.size(); ++k)
    if (!Layer::isThin(layers[k]->Boundary) || !hasLeadingNumber(layers[k]->Bottom))
      return hasLeadingNumber(layers[k]->Top) ? std::max(v.depths.layerTop(k), v.layerEnd) : v.layerEnd;
  return v.layerEnd;
}

// The foot of the description column: a jog from the bottom corners to the height y, which is
// never below the foot, and which the column's texts (a water note at the page's foot) keep off.
// Contacts pushed past the foot have joined it there: the line stands on the foot, inside the
// column's clip, across the whole column.
void closingLines(const LayerVisit& v, double y) {
  const double foot = columnFoot(v);
  solidJog(v, foot, std::min(y, foot));
  keepTextsOffJog(v, foot, std::min(y, foot));
}

}  // namespace

void Column::PrintLayers(const std::string& xOffset, std::vector<std::string>& materialList, bool printColor,
                         bool printBackColor) {
  if (!pdf || !ld) throw NilObjectException("Column.PrintLayers needs the page and the log being drawn");
  LayerVisit v{*this, *pdf, *ld, materialList, printColor, printBackColor};
  std::optional<qv::print::ColumnPlace> ownPlace;
  const qv::print::ColumnPlace& place = qv::print::columnPlace(*this, xOffset, ownPlace);
  v.textInset = qv::print::columnTextInset();
  v.place = &place;
  v.xL = place.xL;
  v.width = place.width;
  v.xR = place.xR;
  v.scaleHeight = place.bottom - place.top;
  v.fontSize = place.fontSize;
  v.columnTypeName = place.typeName;
  v.yTextEnd = 0;
  v.closeUp = {};
  LastBottomDepth = 0;
  // The column's kind, told once for all its layers.
  const std::string& type = v.columnTypeName;
  const bool descriptionColumn = type == "material description";
  const bool scaleColumn = qv::print::isScaleColumn(type);
  const bool materialColumn = type == "material type";
  const bool symbolColumn = type == "material graphic symbol";
  const bool consistencyColumn = type == "consistency";
  const bool recordsLayers = materialColumn || consistencyColumn;
  // A column that writes nothing of the layers and draws no boundary lines passes them over.
  const bool layerColumn = scaleColumn || materialColumn || symbolColumn || descriptionColumn || consistencyColumn;
  if (!layerColumn && !MiscExtends::BoolVal(PrintBoundary)) return;
  // Column::Print writes the texts the layers record with its scale's labels; a pass of its own
  // writes them when it ends.
  const qv::print::DrawOwnTexts drawOwnTexts(*pdf, ownPlace);

  for (std::size_t i = 0; i < ld->Layers.size(); ++i) {
    const Layer& layer = *ld->Layers[i];
    v.i = i;
    v.layer = &layer;
    const bool last = v.isLast();
    // A last layer without a top depth is the blank one the log window keeps at the end of the
    // list (or the placeholder of a log printed blank): the log ends before it. A last layer
    // at depth 0 is a real layer, the only one of its log. The description column is closed at
    // its foot all the same.
    if (last && !hasLeadingNumber(layer.Top)) {
      if (descriptionColumn) closingLines(v, ConvertToPaperUnits(bottomDepth));
      return;
    }
    if (!layer.Top.empty()) {
      v.layerTop = v.depths.layerTop(i);
      v.layerBottom = v.depths.layerBottom(i);
      if (v.layerBottom == 0) v.layerBottom = last ? openBottom(v) : v.depths.layerTop(i + 1);
      // A layer ending on the page's top, if only within a round-off, ended on the page before.
      if (topDepth > v.layerTop && v.layerBottom > topDepth + qv::print::kDepthRoundOff) v.layerTop = topDepth;

      const bool onPage =
          v.layerTop >= topDepth &&
          (v.layerTop < bottomDepth ||
           (v.layerTop == bottomDepth &&
            (qv::startsWithIgnoreCase(layer.Boundary, "bott") || qv::startsWithIgnoreCase(layer.Boundary, "blank"))));
      // The symbol column has no holes on any page: a gap above a layer that begins at or below
      // the page's foot is filled down to the foot here, as the next page fills the rest.
      if (!onPage && v.layerTop >= bottomDepth && symbolColumn)
        qv::print::drawGraphicSymbolGapToFoot(v);
      if (!onPage && v.layerTop > bottomDepth) {
        if (descriptionColumn) {
          // The page ends before the log does: close the column where its layers ended.
          if (LastBottomDepth == 0) LastBottomDepth = ConvertToPaperUnits(bottomDepth);
          closingLines(v, LastBottomDepth);
        }
        return;
      }
      // A layer that ended on a page before may still be read on this one: past the thin layers
      // bracketed inside it, down to the next layer's top. Its neighbours' texts keep nearer their
      // own than that stretch.
      if (!onPage && v.layerTop < topDepth && v.place && recordsLayers) {
        v.layerEnd = v.layerBottom;
        const double readTo = readBottom(v);
        if (readTo > topDepth + qv::print::kDepthRoundOff)
          v.place->texts.addRecord(qv::print::DepthTextKind::Layer, ConvertToPaperUnits(topDepth),
                                   ConvertToPaperUnits(std::min(readTo, bottomDepth)));
      }
      if (onPage) {
        v.savedFontSize = pdf->GetFontSize();
        v.layerEnd = v.layerBottom;
        v.layerBottom = std::min(v.layerBottom, bottomDepth);
        if (v.layerBottom != v.layerTop || last) {
          v.yTop = ConvertToPaperUnits(v.layerTop);
          if (i == 0) LastBottomDepth = v.yTop;
          v.yText = std::max(LastBottomDepth, v.yTop);
          v.yBottom = ConvertToPaperUnits(v.layerBottom);
          pdf->SetFontSize(f(qv::print::layerFontSize(layer, v.fontSize)));
          // Every layer on the page is one its neighbours' texts keep nearer their own than, with
          // a text of its own in the column or none.
          v.yRecordBottom = ConvertToPaperUnits(std::min(readBottom(v), bottomDepth));
          if (v.place && recordsLayers)
            v.place->texts.addRecord(qv::print::DepthTextKind::Layer, v.yTop, v.yRecordBottom);

          if (scaleColumn)
            qv::print::drawDepthLabels(v);
          else if (materialColumn)
            qv::print::drawMaterialType(v);
          else if (symbolColumn)
            qv::print::drawGraphicSymbol(v);
          else if (descriptionColumn) {
            keepTextsOffContact(v);
            qv::print::drawDescription(v);
            // A description moved up to stand inside the log moves its contact line with it.
            keepTextsOffContact(v);
          }
          else if (consistencyColumn)
            qv::print::drawConsistency(v);
          drawBoundary(v);
        }
        // After the log's last layer the description column is closed at its foot, below its text.
        if (descriptionColumn && v.isLast()) closingLines(v, ConvertToPaperUnits(bottomDepth));
      }
    }
    qv::dialogs().yieldToEventLoop();
  }
}
