// The groundwater levels of a log in one column on one page: the water-level symbol at the
// column's left or right edge, with the observation's note beside it.
#include <algorithm>

#include "base/Dialogs.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "model/NilObjectException.h"
#include "model/Water.h"
#include "patterns/PDFExtends.h"
#include "pdf/veDAD.h"
#include "model/Layer.h"
#include "print/ColumnLayerVisit.h"
#include "print/LogDepths.h"
#include "print/WaterMarks.h"
#include "template/Column.h"

namespace {

// How far above its level a water note's baseline stands, in the writer's current font: just
// above the level's line; or, where a layer boundary of the page runs through that band (a
// boundary a little above the level), just below the level's line instead, so that no line runs
// through the note's letters. The note keeps its depth and side either way.
double noteRise(const Column& column, veDAD& pdf, double y, double lineWidth) {
  const double lineHeight = pdf.TextHeight();
  const double above = PDFExtends::waterNoteRise(pdf, lineWidth);
  const double below = -(lineWidth + lineHeight * 3 / 4);
  const qv::print::DepthReader depths(column);
  const auto crossed = [&](double rise) {
    // The note's letters from three quarters of a line above the baseline to a quarter below,
    // and a boundary's own width around them.
    const double baseline = y - rise;
    const double top = baseline - lineHeight * 3 / 4 - lineWidth, bottom = baseline + lineHeight / 4 + lineWidth;
    const auto crosses = [&](double depth) {
      if (depth < column.topDepth || depth > column.bottomDepth) return false;
      const double at = column.ConvertToPaperUnits(depth);
      return at > top && at < bottom;
    };
    for (std::size_t i = 0; i < column.ld->Layers.size(); ++i) {
      if (crosses(depths.layerTop(i))) return true;
      if (!qv::isBlank(column.ld->Layers[i]->Bottom) && crosses(depths.layerBottom(i))) return true;
    }
    return false;
  };
  return crossed(above) && !crossed(below) ? below : above;
}

}  // namespace

std::vector<qv::print::PageBox> qv::print::waterMarkBoxes(const Column& column, veDAD& pdf, double left,
                                                          double right) {
  using MiscExtends::ConvertUnits;
  std::vector<PageBox> boxes;
  if (!column.ld || !MiscExtends::BoolVal(column.ShowWater)) return boxes;
  const bool rightSide = column.WaterSide == "1";
  const double edge = rightSide ? right : left;
  const double direction = rightSide ? -1 : 1;
  const double centre = edge + direction * ConvertUnits(column.WaterOffset, MiscExtends::Inches);
  const double size = ConvertUnits(column.WaterSize, MiscExtends::Inches);
  const double lineWidth = ConvertUnits(column.WaterLineWidth, MiscExtends::Inches);
  const double fontSize = pdf.GetFontSize();
  pdf.SetFontSize(static_cast<float>(ConvertUnits(column.FontSize, MiscExtends::Points)));
  const double lineHeight = pdf.TextHeight();
  for (const auto& level : column.ld->Water) {
    const double depth = column.ConvertDepth(level->Depth, false);
    if (!pageHoldsDepth(column, depth)) continue;
    const double y = column.ConvertToPaperUnits(depth);
    // The level line from the edge, the triangle above it and the two lines under it.
    double near = centre + direction * size / 2;
    PageBox box{std::min(edge, near), y - size, std::max(edge, near), y + 0.8 * size};
    const std::string note = MiscExtends::BoolVal(column.ShowWaterText) ? level->Text : std::string();
    if (!note.empty()) {
      // The note stands just above the level, beyond the triangle: its line from the baseline
      // up three quarters of the line height, down the quarter its descent takes.
      const double start = centre + direction * (size / 2 + 0.025);
      const double end = start + direction * pdf.TextLength(note);
      const double baseline = y - noteRise(column, pdf, y, lineWidth);
      box.left = std::min({box.left, start, end});
      box.right = std::max({box.right, start, end});
      box.top = std::min(box.top, baseline - lineHeight * 3 / 4);
      box.bottom = std::max(box.bottom, baseline + lineHeight / 4);
    }
    const double clear = kColumnLineClearance + lineWidth / 2;
    boxes.push_back({box.left - clear, box.top - clear, box.right + clear, box.bottom + clear});
  }
  pdf.SetFontSize(static_cast<float>(fontSize));
  return boxes;
}

void Column::PrintWater(const std::string& xOffset) {
  using MiscExtends::ConvertUnits;
  if (!ld) throw NilObjectException("Column.PrintWater needs the log being drawn");
  if (ld->Water.empty()) return;
  std::optional<qv::print::ColumnPlace> ownPlace;
  const qv::print::ColumnPlace& place = qv::print::columnPlace(*this, xOffset, ownPlace);
  const double left = place.xL;
  const double right = place.xR;
  const bool rightSide = WaterSide == "1";
  for (const auto& level : ld->Water) {
    const double depth = ConvertDepth(level->Depth, false);
    // A level on a page break shows once, on the page above the break.
    if (!qv::print::pageHoldsDepth(*this, depth)) continue;
    if (!pdf) throw NilObjectException("Column.PrintWater needs the writer being drawn on");
    const double fontSize = pdf->GetFontSize();
    const double lineWidth = pdf->GetLineWidth();
    const double y = ConvertToPaperUnits(depth);
    pdf->SetFontSize(static_cast<float>(ConvertUnits(FontSize, MiscExtends::Points)));
    if (MiscExtends::BoolVal(ShowWater)) {
      const std::string note = MiscExtends::BoolVal(ShowWaterText) ? level->Text : std::string();
      // The symbol reaches into the column: at the right edge it stands left of the edge.
      const double waterLineWidth = ConvertUnits(WaterLineWidth, MiscExtends::Inches);
      PDFExtends::drawwater(*pdf, rightSide ? right : left, y, qv::toLowerCase(level->WaterType), note, rightSide,
                            true, 0.15, ConvertUnits(WaterOffset, MiscExtends::Inches),
                            ConvertUnits(WaterSize, MiscExtends::Inches), waterLineWidth,
                            noteRise(*this, *pdf, y, waterLineWidth));
    }
    pdf->SetFontSize(static_cast<float>(fontSize));
    pdf->SetLineWidth(static_cast<float>(lineWidth));
    qv::dialogs().yieldToEventLoop();
  }
}
