// One log-header field: its label and the log's value in the field's box.
#include "template/Header.h"

#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "model/XMLExtends.h"
#include "patterns/PDFExtends.h"
#include "pdf/veDAD.h"
#include "print/PrintUnits.h"
#include "print/SectionStretches.h"

using qv::print::f;
using qv::print::inches;

double Header::Print(veDAD& pdf, double originX, double originY, double scaleX, double scaleY,
                     const std::string& value, const std::string& units) {
  if (!XMLExtends::ToBoolean(Enabled)) return 0;
  const double savedSize = pdf.GetFontSize();
  const std::string savedFamily = pdf.GetFontFamily();

  pdf.SetFontSize(f(qv::print::points(FontSize)));
  pdf.SetFont(FontName, 0, 0, 0);

  const double left = inches(x1) * scaleX + originX;
  const double top = inches(y1) * scaleY + originY;
  const double width = inches(Width) * scaleX;
  const double height = inches(Height) * scaleY;
  const std::string& label = qv::equalsIgnoreCase(units, "english") ? EnglishLabel : MetricLabel;
  const int align = GetAlignment();

  const auto what = [&] {
    const std::string field = "the header field " + qv::print::quotedInNote(label);
    return value.empty() ? field : "the value " + qv::print::quotedInNote(value) + " of " + field;
  };
  double result = 0;
  if (align == 4 || align == 2) {
    // Label and value share the box: a value too long for it sets both smaller, and what does not
    // fit even then is cut at the box's foot, not run over the row below.
    qv::print::drawFieldText(pdf, left, top, width, height, label + " " + value, align, what);
  } else {
    pdf.DrawTaggedBox(f(left), f(top), f(width), f(height), MiscExtends::ReplaceAllLineEndings(label), align + 32, 1,
                      0, 255);
    const double indent = PDFExtends::TextWidth(pdf, label) + 0.05;
    pdf.SetFontSize(f(qv::print::points(ValueFontSize)));
    const std::string text = XMLExtends::ToBoolean(ValueFontBold) ? "<b>" + value + "</b>" : value;
    result = qv::print::drawFieldText(pdf, left + indent, top, width - indent, height, text, align, what);
  }

  pdf.SetFont(pdf.GetFontFamily(), f(pdf.GetFontSize()), 0, 0);
  pdf.SetFontSize(f(savedSize));
  pdf.SetFont(savedFamily, 0, 0, 0);
  return result;
}
