// The groundwater levels of a log in one column on one page: the water-level symbol at the
// column's left or right edge, with the observation's note beside it.
#include "base/Dialogs.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "model/NilObjectException.h"
#include "model/Water.h"
#include "patterns/PDFExtends.h"
#include "pdf/veDAD.h"
#include "print/ColumnLayerVisit.h"
#include "template/Column.h"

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
    // Both ends of the window belong to the page: a level on a page break shows on both pages.
    if (depth < topDepth || depth > bottomDepth) continue;
    if (!pdf) throw NilObjectException("Column.PrintWater needs the writer being drawn on");
    const double fontSize = pdf->GetFontSize();
    const double lineWidth = pdf->GetLineWidth();
    const double y = ConvertToPaperUnits(depth);
    pdf->SetFontSize(static_cast<float>(ConvertUnits(FontSize, MiscExtends::Points)));
    if (MiscExtends::BoolVal(ShowWater)) {
      const std::string note = MiscExtends::BoolVal(ShowWaterText) ? level->Text : std::string();
      // The symbol reaches into the column: at the right edge it stands left of the edge.
      PDFExtends::drawwater(*pdf, rightSide ? right : left, y, qv::toLowerCase(level->WaterType), note, rightSide,
                            true, 0.15, ConvertUnits(WaterOffset, MiscExtends::Inches),
                            ConvertUnits(WaterSize, MiscExtends::Inches),
                            ConvertUnits(WaterLineWidth, MiscExtends::Inches));
    }
    pdf->SetFontSize(static_cast<float>(fontSize));
    pdf->SetLineWidth(static_cast<float>(lineWidth));
    qv::dialogs().yieldToEventLoop();
  }
}
