// The company box of a page's title block.
#include "template/clsTitleBlock.h"

#include "model/XMLExtends.h"
#include "pdf/veDAD.h"
#include "print/PrintUnits.h"

using qv::print::f;
using qv::print::inches;

// The corners are scaled first and the offsets added unscaled: x1 at 1 in and x2 at 3 in, with
// xScale 0.5 and xOffset 0.25, give left 0.75 and width 1.
void clsTitleBlock::Print(veDAD& pdf, double xOffset, double yOffset, double xScale, double yScale) const {
  if (!XMLExtends::ToBoolean(ShowCompanyInfo)) return;
  const double bx1 = inches(x1), bx2 = inches(x2), by1 = inches(y1), by2 = inches(y2);
  const double left = bx1 * xScale + xOffset, top = by1 * yScale + yOffset;
  const double width = (bx2 - bx1) * xScale, height = (by2 - by1) * yScale;
  if (CompanyInfoPanel == "-1") {
    // The ground has to go down before the text, which it would otherwise cover.
    pdf.SetColorFill("white");
    pdf.SetColorLine("white");
    pdf.DrawRect(f(left), f(top), f(width), f(height), 4, 0, 255);
    pdf.SetColorFill("black");
    pdf.SetColorLine("black");
  }
  pdf.DrawTaggedBox(f(left), f(top), f(width), f(height), CompanyInfo, 36, 1, 0, 255);
}
