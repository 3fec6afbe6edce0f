// The material graphic symbol of a layer: its material's hatch across the column, with gaps
// between layers and layers without a material filled from the layer above.
#include <algorithm>

#include "base/Dialogs.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "patterns/HatchPrinter.h"
#include "pdf/veDAD.h"
#include "print/ColumnLayerVisit.h"
#include "print/JobNotes.h"
#include "template/Column.h"

namespace qv::print {

namespace {

// A contact that runs across the column; only such a layer lends its material to those below.
bool fullBoundary(const Layer& layer) {
  const std::string key = qv::toLowerCase(std::string_view(layer.Boundary).substr(0, 4));
  return key == "know" || key == "quer" || key == "infe" || key == "mino";
}

// The nearest layer above layer i with a full boundary and a material of its own.
const Layer* sourceLayer(const LogData& log, std::size_t i) {
  for (std::size_t k = i; k-- > 0;) {
    const Layer& above = *log.Layers[k];
    if (fullBoundary(above) && !above.SoilType.empty()) return &above;
    qv::dialogs().yieldToEventLoop();
  }
  return nullptr;
}

void fillFrom(HatchPrinter& printer, const LayerVisit& v, const Layer& source, double yTop, double yBottom) {
  const long known = printer.entriesFound();
  printer.HatchLayer(v.xL, yTop, v.xR, yBottom, source.SoilType, false, false, false,
                     v.printColor ? source.ColorOverride : "black",
                     v.printBackColor ? source.BackColorOverride : "white", false, false, false);
  if (printer.entriesFound() == known) noteNotInLibrary(false, source.SoilType, v.log.Label);
}

// Fills the gap between the layer above and the visited layer with the material above, from
// where the layer above ended down to yTo. The gap never starts above the top of this page's
// column: a layer that ended on an earlier page must not paint over the titles.
void fillGapAbove(HatchPrinter& printer, const LayerVisit& v, double yTo) {
  if (v.i == 0) return;
  const Column& column = v.column;
  const Layer& previous = *v.log.Layers[v.i - 1];
  if (column.ConvertDepth(previous.Bottom, false) == 0 || previous.Bottom == v.layer->Top) return;
  const double yGap = std::max(column.ConvertToPaperUnits(column.ConvertDepth(previous.Bottom, false)),
                               column.ConvertToPaperUnits(column.topDepth));
  if (yGap >= yTo) return;
  if (const Layer* source = sourceLayer(v.log, v.i)) fillFrom(printer, v, *source, yGap, yTo);
}

HatchPrinter symbolPrinter(const LayerVisit& v) {
  HatchPrinter printer(v.pdf, false);
  printer.printColor = v.printColor;
  printer.printBackColor = v.printBackColor;
  return printer;
}

void passHatchNames(const HatchPrinter& printer, LayerVisit& v) {
  for (const std::string& name : printer.hatchList) {
    if (!MiscExtends::Contains(v.column.hatchList, name)) v.column.hatchList.push_back(name);
    qv::dialogs().yieldToEventLoop();
  }
}

}  // namespace

void drawGraphicSymbol(LayerVisit& v) {
  const Layer& layer = *v.layer;
  HatchPrinter printer = symbolPrinter(v);
  fillGapAbove(printer, v, v.yBottom);

  if (!layer.SoilType.empty()) {
    // The key asks only whether a name was used: each is kept once, however many layers use it.
    if (!MiscExtends::Contains(v.materialList, layer.SoilType)) v.materialList.push_back(layer.SoilType);
    const long known = printer.entriesFound();
    printer.HatchLayer(v.xL, v.yTop, v.xR, v.yBottom, layer.SoilType, false, false, false,
                       v.printColor ? layer.ColorOverride : "black", v.printColor ? layer.BackColorOverride : "white",
                       false, false, false);
    if (printer.entriesFound() == known) noteNotInLibrary(false, layer.SoilType, v.log.Label);
  } else if (const Layer* source = sourceLayer(v.log, v.i)) {
    fillFrom(printer, v, *source, v.yTop, v.yBottom);
  }

  passHatchNames(printer, v);
  v.yTextEnd = 0;
}

void drawGraphicSymbolGapToFoot(LayerVisit& v) {
  HatchPrinter printer = symbolPrinter(v);
  fillGapAbove(printer, v, v.column.ConvertToPaperUnits(v.column.bottomDepth));
  passHatchNames(printer, v);
}

}  // namespace qv::print
