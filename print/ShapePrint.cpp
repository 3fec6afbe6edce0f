// A section's divider lines and frames on the page.
#include "template/Shape.h"

#include "base/TextUtil.h"
#include "pdf/veDAD.h"
#include "print/PrintUnits.h"

using qv::print::f;
using qv::print::inches;

void Shape::Print(veDAD& pdf, double xOffset, double yOffset, double xScale, double yScale) const {
  const double sx1 = inches(x1), sy1 = inches(y1), sx2 = inches(x2), sy2 = inches(y2);
  const double X1 = sx1 * xScale + xOffset, Y1 = sy1 * yScale + yOffset;
  const double X2 = X1 + (sx2 - sx1) * xScale, Y2 = Y1 + (sy2 - sy1) * yScale;
  if (qv::equalsIgnoreCase(Type, "line")) {
    pdf.DrawLine(f(X1), f(Y1), f(X2), f(Y2), 0);
  } else if (qv::equalsIgnoreCase(Type, "roundrect") || qv::equalsIgnoreCase(Type, "grid")) {
    // A grid is drawn as its frame; its inner lines are separate shapes.
    pdf.DrawRect(f(X1), f(Y1), f(X2 - X1), f(Y2 - Y1), 2, f(inches(ray)), 255);
  }
}
