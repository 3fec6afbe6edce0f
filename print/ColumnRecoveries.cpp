// The core recovery runs of a log in one column on one page: the runs stacked from depth 0 in
// the order entered, each with its text shrunk into its interval and a line at its bottom.
#include <algorithm>

#include "base/Dialogs.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "model/NilObjectException.h"
#include "model/Recovery.h"
#include "patterns/PDFExtends.h"
#include "pdf/veDAD.h"
#include "print/ColumnLayerVisit.h"
#include "template/Column.h"

void Column::PrintRecoveries(const std::string& xOffset) {
  std::optional<qv::print::ColumnPlace> ownPlace;
  const qv::print::ColumnPlace& place = qv::print::columnPlace(*this, xOffset, ownPlace);
  if (place.typeName != "recovery") return;
  const double textInset = qv::print::columnTextInset();
  const double left = place.xL;
  const double width = place.width;
  const double right = place.xR;
  if (!ld) throw NilObjectException("Column.PrintRecoveries needs the log being drawn");
  if (!pdf) throw NilObjectException("Column.PrintRecoveries needs the writer being drawn on");

  // Runs carry no depths of their own: each starts where the one before it ended.
  double running = 0;
  for (const auto& run : ld->Recoveries) {
    double top = running;
    double bottom = top + ConvertDepth(run->Length, false);
    if (topDepth > top && bottom > topDepth) top = topDepth;
    if (topDepth <= top && top < bottomDepth) {
      bottom = std::min(bottom, bottomDepth);
      const double textHeight = pdf->TextHeight();
      const double topY = ConvertToPaperUnits(top), bottomY = ConvertToPaperUnits(bottom);
      const double height = bottomY - topY;
      double shift = 0, boxHeight = height;
      if (textHeight > height) {
        shift = (textHeight - height) / 2;
        boxHeight = textHeight;
      }
      const double boxWidth = width - textInset;
      if (boxWidth > 0 && boxHeight > 0)
        PDFExtends::DrawTaggedBoxWithin(*pdf, left + textInset / 2, topY - shift, boxWidth, boxHeight, run->Recovery,
                                        36, 1, 0, 255);
      pdf->DrawLine(static_cast<float>(left), static_cast<float>(bottomY), static_cast<float>(right),
                    static_cast<float>(bottomY), 0);
    }
    running = bottom;
    qv::dialogs().yieldToEventLoop();
  }
}
