#include "print/TitleGround.h"

#include <algorithm>

#include "base/TextUtil.h"
#include "pdf/veDAD.h"
#include "print/PrintUnits.h"

namespace qv::print {

void drawTitleGround(veDAD& pdf, double x, double y, double width, double height, const std::string& title,
                     std::int64_t align) {
  if (!(width > 0) || !(height > 0) || qv::isBlank(title)) return;
  const double linesHeight = pdf.TaggedTextHeight(f(width), title);
  // The narrowest box that still holds the whole title in as many lines is as wide as its widest
  // line.
  const double size = pdf.GetFontSize();
  const auto holds = [&](double across) {
    bool fits = false;
    pdf.FitTaggedBox(0, 0, f(across), f(linesHeight * 1.001), title, 0.05, size, &fits);
    pdf.SetFontSize(f(size));
    return fits;
  };
  double narrow = 0, wide = width;
  for (int i = 0; i < 20; ++i) {
    const double middle = (narrow + wide) / 2;
    if (holds(middle)) wide = middle;
    else narrow = middle;
  }
  // Lines below the box's end are not set.
  const double groundHeight = std::min(linesHeight, height);
  double top = y;
  if ((align & 32) != 0) top = y + (height - groundHeight) / 2;
  else if ((align & 16) != 0) top = y + height - groundHeight;
  double left = x;
  if ((align & 4) != 0) left = x + (width - wide) / 2;
  else if ((align & 2) != 0) left = x + width - wide;
  const std::string fill = pdf.GetColorFill();
  pdf.SetColorFill("white");
  pdf.DrawRect(f(left), f(top), f(wide), f(groundHeight), 5, 0, 255);
  pdf.SetColorFill(fill);
}

}  // namespace qv::print
