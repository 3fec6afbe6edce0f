// What the layer renderer of a column hands to the drawing of each layer: the column's edges,
// the layer's place on the page and the text position carried from layer to layer. One visit
// object serves a whole pass over the layers of one column on one page.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "print/DepthTexts.h"
#include "print/LogDepths.h"

class Column;
class Layer;
class LogData;
class veDAD;

namespace qv::print {

// The factor that turns a depth entered in the log's input units into its output main unit
// (subUnit: a depth entered in inches or centimetres).
double depthFactor(const LogData& log, bool subUnit);
// The log's ground elevation in its output units; LogData::kNoElevation when none is given.
double outputElevation(const LogData& log);

// A length text in inches, and in points (as PrintUnits.h gives them).
double inches(const std::string& length);
double points(const std::string& length);
// How far a column's texts and pictures stand in from its lines, in inches.
double columnTextInset();
// How far a column's texts stand from its lines at the least, in inches: a point.
constexpr double kColumnLineClearance = 1.0 / 72;
// Depths (in output units) nearer each other than this are one depth: a layer typed in metres
// that ends on a break of a log printed in feet stands a round-off off the break.
constexpr double kDepthRoundOff = 1e-6;

// Draws a tagged text box of a column (the writer's overflow is dropped). A word wider than the
// box is drawn at the largest size, down to 4 points, at which no word is, so that no text of a
// column runs across its side lines; the writer's size is put back.
void drawColumnText(veDAD& pdf, double x, double y, double width, double height, const std::string& text, int align);

// Where a column stands on the page being drawn, read from its texts: Column::Print reads it
// once for the column and page, and its renderers take it from there.
struct ColumnPlace {
  ColumnPlace(const Column& column, const std::string& xOffset);
  // The same with the column's x1 and Width as read from its texts, on a page whose horizontal
  // scale from the template's paper is xScale.
  ColumnPlace(const Column& column, const std::string& xOffset, double x1Inches, double widthInches,
              double xScale = 1);

  const Column* column = nullptr;
  const std::string* xOffset = nullptr;  // the offset the place was read with
  double xL = 0, width = 0, xR = 0;      // the column's edges and width
  double top = 0, bottom = 0;            // the depth scale's top and bottom (y1, y2)
  double fontSize = 0;                   // the column's font size in points
  std::string typeName;                  // the column's type, lower case
  // How far a major tick reaches from a side line, a minor one half as far: a tenth of an inch on
  // the template's paper, scaled across with the column's width.
  double majorTick = 0.1;

  // The texts tied to a depth that the column's renderers record on this page, with the ticks
  // beside its depth scale: drawDepthTexts places them once every renderer has recorded its own.
  mutable DepthTexts texts;
  // The labelled ticks of the scale's grid on this page, as drawn into the column: how far each
  // side's tick reaches in at its height (none where that side draws none there). A boundary's
  // tick that prints as one mark with one of them reaches no further, into its label's room.
  struct LabelledTick {
    double y = 0, left = 0, right = 0;
  };
  mutable std::vector<LabelledTick> labelledTicks;
  // What waterMarkBoxes found for the column on this page.
  mutable std::shared_ptr<WaterMarkCache> waterMarks;
  // The page heights of the layer tops whose contact lines the description column has drawn on
  // this page and kept its texts off where they run (across under the text above, where that
  // text runs on past the layer's top): the water notes no longer foresee those at their depths.
  mutable std::vector<double> contactsDrawn;
};

// Notes a tick drawn beside the depth scale at the page height y.
void addScaleTick(const ColumnPlace& place, double y);
// Notes a tick drawn into the column from a side line at the page height y, from x1 to x2 (the
// side line's end first): a label of the scale keeps off it.
void addInwardTick(veDAD& pdf, const ColumnPlace& place, double y, double x1, double x2);
// Whether a column of the type (lower case, as ColumnPlace::typeName) is a depth or elevation
// scale.
bool isScaleColumn(std::string_view typeName);
// Notes a line drawn across a depth or elevation column (a layer's or a sample's boundary, asked
// of the column), the box its stroke takes: the scale's labels keep off it as off the ticks drawn
// into the column, and read against it as against a tick, unless it lies on the scale's top or
// bottom line, just inside which the page's top and foot labels stand. A column of another kind
// has no labels to keep off it.
void addLineAcrossScale(const ColumnPlace& place, const PageBox& line);
// How a label of the scale stands beside its tick: whether it reaches across the column to the
// other side line, and how far its own tick into the column reaches.
struct ScaleLabelRoom {
  bool across = false;
  double tick = 0;
};
// Records the label of the tick at the page height y (and notes the tick), in the writer's
// current font size: beside the left line after a tick of tickLength, or before the right line.
// It keeps off the ticks the other side draws into the column. Where it fits nowhere between its
// own tick and theirs, it reaches across to the other side line, whose tick into the column at its
// height is then not drawn (its own tick marks the height; the other side's ticks beside it keep
// out of its way, or it is left out); not where the other side has labels of its own. Where it fits
// neither way, its own tick into the column is drawn half as long, as a minor tick (the label
// tells it from one), and the label tried again both ways. The caller draws the ticks so.
// measured: the label of a depth the log measured (a layer boundary), which gives way to the
// scale's own grid labels and has no note (see print/DepthTexts.h); note names a grid label in the
// job's notes should it have no place.
ScaleLabelRoom addScaleLabel(veDAD& pdf, const ColumnPlace& place, double y, const std::string& label, bool leftSide,
                             double tickLength, bool measured, const LogTextNote& note = {});
// Places and draws the texts recorded for the column's page (DepthTexts::place), with what other
// columns recorded for its placer (recordInColumn), and forgets them and the ticks.
void drawDepthTexts(veDAD& pdf, const ColumnPlace& place);
// Records what a column sets in another column's room on the page (a well's labels in the remarks
// column): in that column's placer, to be placed with its own texts, where the section is still to
// draw that column on this page; else in the column's own placer, off the texts set before it.
// Whether it went to that column's placer.
bool recordInColumn(veDAD& pdf, const ColumnPlace& own, const Column& other,
                    std::function<void(DepthTexts&)> record);


// For a renderer's pass on a place of its own (not Column::Print's): draws the texts it recorded
// when the pass ends, unless a failure ends it.
class DrawOwnTexts {
 public:
  DrawOwnTexts(veDAD& pdf, const std::optional<ColumnPlace>& own);
  ~DrawOwnTexts() noexcept(false);
  DrawOwnTexts(const DrawOwnTexts&) = delete;
  DrawOwnTexts& operator=(const DrawOwnTexts&) = delete;

 private:
  veDAD& pdf_;
  const std::optional<ColumnPlace>& own_;
  int failures_;
};

// The place of a column for one renderer's pass with this offset: Column::Print's while it draws
// the column with it, else one read now into own.
const ColumnPlace& columnPlace(const Column& column, const std::string& xOffset, std::optional<ColumnPlace>& own);

struct LayerVisit {
  LayerVisit(Column& column, veDAD& pdf, LogData& log, std::vector<std::string>& materialList, bool printColor,
             bool printBackColor)
      : column(column), pdf(pdf), log(log), materialList(materialList), printColor(printColor),
        printBackColor(printBackColor), depths(column) {}

  Column& column;
  veDAD& pdf;
  LogData& log;
  std::vector<std::string>& materialList;
  bool printColor = false;
  bool printBackColor = false;
  DepthReader depths;  // the layers' depths

  // Per pass.
  const ColumnPlace* place = nullptr;  // where the column stands on the page
  double xL = 0;
  double xR = 0;
  double width = 0;        // the column's width
  double scaleHeight = 0;  // from the top to the bottom of the depth scale
  double fontSize = 0;     // the column's font size in points
  std::string columnTypeName;  // lower case
  double textInset = 0;
  double yTextEnd = 0;  // where the text last written for a layer ended; 0 before any
  // Where the letters of the texts written so far end: the foot of their last line, which their
  // descenders reach; 0 before any.
  double yLettersEnd = 0;
  // Where the contact that the text last written pushes down may stand when the layers below
  // crowd the page's foot: just clear of that text's letters, rather than the usual gap below
  // them. It holds while yTextEnd is still what it was set with.
  struct CloseUp {
    double after = 0;  // the yTextEnd it was set with
    double to = 0;
  } closeUp;
  // The size in points the layer's description was set at; 0 before it is set.
  double lettersSize = 0;

  // Per layer.
  std::size_t i = 0;
  const Layer* layer = nullptr;
  double layerTop = 0;
  double layerBottom = 0;
  double layerEnd = 0;  // the layer's bottom depth before it was cut at the page's foot
  double savedFontSize = 0;
  double yTop = 0;
  double yText = 0;
  double yBottom = 0;
  // The foot of the layer's stretch on the page as a reader reads its texts against it: past the
  // thin layers bracketed inside it, which cut its drawing, to the next layer's top.
  double yRecordBottom = 0;

  // Whether the layer is the last of the log.
  bool isLast() const;
  // The layer's own top depth in output units (layerTop differs when it began above the page).
  double ownTop() const;
};

// The size in points a layer's texts are set at: its own where it gives one, else the column's.
double layerFontSize(const Layer& layer, double columnSize);

// The cases of the column types, one per kind of layer column.
void drawDepthLabels(LayerVisit& visit);
void drawMaterialType(LayerVisit& visit);
void drawGraphicSymbol(LayerVisit& visit);
// In the symbol column, for a layer that begins at or below the page's foot: the gap above it,
// from where the layer above ended down to the foot, as the page on which the layer begins
// fills the rest of it.
void drawGraphicSymbolGapToFoot(LayerVisit& visit);
void drawDescription(LayerVisit& visit);
void drawConsistency(LayerVisit& visit);

}  // namespace qv::print
