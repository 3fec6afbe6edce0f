#include "patterns/PDFExtends.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/KeptByText.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "pdf/vbRoutines.h"
#include "pdf/veDAD.h"

namespace PDFExtends {
namespace {

constexpr double kPi = 3.14159265359;

float f(double v) { return static_cast<float>(v); }

// The smallest size in points text is shrunk to: smaller, it could not be read (and a size near
// zero is written as no size at all).
constexpr double kSmallestFittedSize = 4;

void line(veDAD& pdf, double x1, double y1, double x2, double y2) { pdf.DrawLine(f(x1), f(y1), f(x2), f(y2), 0); }

}  // namespace

veDAD& measuringWriter() {
  thread_local veDAD measuring;
  thread_local bool begun = false;
  if (!begun) {
    measuring.BeginMeasuring();
    begun = true;
  }
  return measuring;
}

void DrawArrow(veDAD& pdf, double x, double y, bool withHead) {
  if (withHead) {
    pdf.DrawPolyline({x, y, x + 0.06, y, x + 0.06, y + 0.1}, 0);
    pdf.DrawPolyline({x + 0.04, y + 0.05, x + 0.06, y + 0.1, x + 0.08, y + 0.05}, 0);
  } else {
    line(pdf, x, y, x + 0.06, y);
  }
}

void DrawArrowLine(veDAD& pdf, double x1, double y1, double x2, double y2, double headSize, int style) {
  const double a = vbRoutines::ArcTangent(y2 - y1, x2 - x1);
  const double length = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
  pdf.BeginSpace(f(x2), f(y2), 1, 1, f(90 + (-a * 180 / kPi)));
  line(pdf, 0, -headSize, 0, -length);
  const std::string fill = pdf.GetColorFill();
  pdf.SetColorFill("black");
  pdf.DrawPolyline({0, 0, headSize / 2, -headSize, -headSize / 2, -headSize}, style);
  pdf.EndSpace();
  pdf.SetColorFill(fill);
}

void drawbracket(veDAD& pdf, double x, double yTop, double yBottom) {
  const float w = 0.06666667f, k = 0.8f;
  const float h = f(yBottom - yTop);
  const float r = h / 4 < 0.1f ? h / 4 : 0.1f;
  const float m = h / 2 - r;
  const float X = f(x), T = f(yTop);
  auto segment = [&](float fx, float fy, float cx, float cy, float tx, float ty) {
    pdf.MoveTo(fx, fy);
    pdf.DrawCurve(1, cx, cy, cx, cy, tx, ty, 0);
  };
  segment(X, T, X + w, T, X + w, T + r);
  segment(X + w, T + r, X + w, T + r + k * m, X + 1.5f * w, T + r + m);
  segment(X + 1.5f * w, T + r + m, X + w, T + r + m + (1 - k) * m, X + w, T + r + 2 * m);
  segment(X + w, T + r + 2 * m, X + w, T + 2 * r + 2 * m, X, T + 2 * r + 2 * m);
}

void drawQueriedLine(veDAD& pdf, double x1, double y1, double x2, double y2, bool showQuery,
                     const std::function<bool(double from, double to)>& markFits) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (!(length > 0)) return;
  const float ls = f(length / 0.75);
  // The direction towards the second point, for any order of the points.
  const double turn = -std::atan2(dy, dx) * 180 / kPi;
  pdf.BeginSpace(f(x1), f(y1), 0.75f, 0.75f, f(turn));
  const float step = 0.1f + 0.1f;
  const double question = pdf.TextLength("?");
  const double th = pdf.TextHeight();
  // A mark's letter ends a point short of the line's end, where a jog may turn off it.
  const double endGap = (1.0 / 72) / 0.75;
  for (float pos = 0; pos <= ls; pos += step) {
    line(pdf, pos, 0, std::min<double>(ls, pos + 0.1), 0);
    if (ls >= pos + 0.15 + question / 2 + endGap && showQuery &&
        (!markFits || markFits(0.75 * (pos + 0.1), 0.75 * (pos + 0.2))))
      pdf.DrawTextBox(f(pos + 0.1), f(-th / 2), 0.1f, f(th), "?", 36, 1, 0, 255);
  }
  pdf.EndSpace();
}

double wholeDashesWithin(double length) {
  const double into = length - std::floor(length / kQueriedPeriod) * kQueriedPeriod;
  return length > kQueriedPeriod && into > 0 && into < kQueriedDash / 2
             ? length - into - (kQueriedPeriod - kQueriedDash)
             : length;
}

void DrawScale(veDAD& pdf, double x, double y, double length, double height, const std::string& /*midLabel*/,
               const std::string& endLabel, int segments, const std::string& caption, double angle) {
  pdf.BeginSpace(f(x), f(y), 1, 1, f(angle));
  const double x0 = -length / 2, y0 = -height / 2;
  const double th = pdf.TextHeight();
  pdf.DrawRect(f(x0), f(y0), f(length), f(height), 2, 0, 255);
  if (segments > 0) {
    const double b = length / segments;
    for (int i = 0; i < segments; ++i)
      pdf.DrawRect(f(x0 + i * b), f(i % 2 == 0 ? y0 : y0 + height / 2), f(b), f(height / 2), 4, 0, 255);
  }
  const double zero = pdf.TextLength("0");
  pdf.DrawTaggedBox(f(x0 - zero / 2), f(y0 - th), f(zero), f(th), "0", 4, 1, 0, 255);
  const double end = pdf.TextLength(endLabel);
  pdf.DrawTaggedBox(f(x0 + length - end / 2), f(y0 - th), f(end), f(th), endLabel, 4, 1, 0, 255);
  const double tw = TextWidth(pdf, caption);
  pdf.DrawTaggedBox(f(x0 - tw), f(y0 + height), f(length + 2 * tw), f(th), caption, 4, 1, 0, 255);
  pdf.EndSpace();
}

void drawTriangle(veDAD& pdf, double x, double y, double width, double height, double angle, int style) {
  pdf.BeginSpace(f(x), f(y), 1, 1, f(angle));
  pdf.DrawPolyline({0, -height / 2, width / 2, height / 2, -width / 2, height / 2}, style);
  pdf.EndSpace();
}

void drawwater(veDAD& pdf, double x, double y, const std::string& waterType, const std::string& label, bool leftSide,
               bool leader, double /*extraLength*/, double offset, double size, double lineWidth,
               std::optional<double> noteRise) {
  const double d = leftSide ? -1 : 1;
  const double o = d * offset, e = size, hw = d * e / 2, g = 2 * e / 5;
  const auto width = pdf.GetLineWidth();
  pdf.SetLineWidth(f(lineWidth));
  if (leader) line(pdf, x, y, x + o + hw, y);
  else line(pdf, x + o - hw, y, x + o + hw, y);
  if (!label.empty()) {
    const double baseline = y - noteRise.value_or(waterNoteRise(pdf, lineWidth));
    if (leftSide) pdf.DrawText(f(x + o + hw - 0.025), f(baseline), label, 2);
    else pdf.DrawText(f(x + o + hw + 0.025), f(baseline), label, 1);
  }
  for (int i = 1; i <= 2; ++i) {
    const double c = (4.0 - i) / 3;
    line(pdf, x + o - c * hw, y + i * g, x + o + c * hw, y + i * g);
  }
  pdf.SetColorFill(qv::toLowerCase(waterType) == "solid" ? "black" : "white");
  pdf.DrawPolyline({x + o, y, x + o + hw, y - e, x + o - hw, y - e}, 6);
  pdf.SetLineWidth(f(width));
}

double waterNoteRise(veDAD& pdf, double lineWidth) { return lineWidth + pdf.TextHeight() / 4.0; }

FittedText ShrinkToFit(veDAD& pdf, double width, double height, const std::string& text, TextLayout layout) {
  const double size = pdf.GetFontSize();
  if (!(size > 0) || qv::isBlank(text)) return {size, true};
  const double smallest = std::min(kSmallestFittedSize, size);
  constexpr double kStep = 0.05;
  if (layout == TextLayout::Tagged) {
    // Laid out on the measuring writer, which adds no font to the document, in the font the text
    // is drawn in: a bold word is wider than the same word plain, a Courier one wider still.
    // The same text fitted to the same box in the same font comes again and again (a layer's
    // description measured for its page and again where it is drawn, the texts of every log's
    // header): its fit is worked out once and kept. What is kept is bounded; past the bound it
    // is dropped and worked out anew.
    thread_local qv::KeptByText<FittedText> kept;
    thread_local std::size_t keptBytes = 0;
    thread_local std::string key;
    const std::string family = pdf.GetFontFamily();
    const std::int64_t style = pdf.GetFontStyle();
    const float at = f(size), across = f(width), down = f(height);
    key.clear();
    for (const float value : {at, across, down}) key.append(reinterpret_cast<const char*>(&value), sizeof value);
    key.append(reinterpret_cast<const char*>(&style), sizeof style);
    const std::size_t familyLength = family.size();
    key.append(reinterpret_cast<const char*>(&familyLength), sizeof familyLength);
    key += family;
    key += text;
    if (const FittedText* found = kept.find(key)) return *found;
    veDAD& scratch = measuringWriter();
    scratch.SetFont(family, at, style, 0);
    FittedText fitted;
    fitted.size = scratch.FitTaggedBox(0, 0, across, down, text, kStep, smallest, &fitted.fits);
    // The search leaves the scratch at the size it found, and the writer fitted for may be the
    // measuring writer itself, laying out lines at the size it was set to.
    scratch.SetFontSize(at);
    constexpr std::size_t kMostBytes = 64 * 1024;
    if (keptBytes + key.size() > kMostBytes) {
      kept.clear();
      keptBytes = 0;
    }
    kept.insert(key, fitted);
    keptBytes += key.size();
    return fitted;
  }
  // Plain text is measured on the writer itself, with its own line spacing and paddings. Sizes
  // are counted in whole steps from the current one, so no step drifts by rounding, and the last
  // try is at the smallest size itself.
  const auto fitsNow = [&] {
    if (layout == TextLayout::OneLine) return TextWidth(pdf, text) <= width;
    return pdf.TextBoxHeight(f(width), text) <= height;
  };
  FittedText fitted{size, fitsNow()};
  for (int step = 1; !fitted.fits && fitted.size > smallest; ++step) {
    fitted.size = std::max(size - kStep * step, smallest);
    pdf.SetFontSize(f(fitted.size));
    fitted.fits = fitsNow();
  }
  pdf.SetFontSize(f(size));
  return fitted;
}

namespace {

// Draws the converted text in the box at its fitted size; see DrawTaggedBoxWithin.
double drawFitted(veDAD& pdf, double x, double y, double width, double height, double fitWidth, double fitHeight,
                  const std::string& converted, int align, int frameStyle, double radius, int sides,
                  const FittedText& fitted) {
  const double before = pdf.GetFontSize();
  pdf.SetFontSize(f(fitted.size));
  // A box too small for the text even at the smallest size gets the text at that size all the
  // same, in its place: the box grows as far as the lines need, from the side the text stands on.
  double drawY = y, drawHeight = height;
  if (!fitted.fits) {
    const double needed = TextHeightWithin(pdf, fitWidth, converted);
    if (needed > fitHeight) {
      drawHeight = needed;
      if (align & 32) drawY = y + fitHeight / 2 - needed / 2;
      else if (align & 16) drawY = y + fitHeight - needed;
    }
  }
  pdf.DrawTaggedBox(f(x), f(drawY), f(width), f(drawHeight), converted, align, frameStyle, f(radius), sides);
  pdf.SetFontSize(f(before));
  return fitted.size;
}

}  // namespace

double DrawTaggedBoxWithin(veDAD& pdf, double x, double y, double width, double height, const std::string& text,
                           int align, int frameStyle, double radius, int sides) {
  const std::string converted = MiscExtends::ReplaceAllLineEndings(text);
  // Text cannot be set at no size at all: nothing is laid out or drawn.
  if (!(pdf.GetFontSize() > 0)) return pdf.GetFontSize();
  // A width or height of zero reaches to the page's edge, and that is the edge of the page being
  // drawn on: the measuring writer has no page, so the box is fitted with its extent on this one.
  double fitWidth = width, fitHeight = height;
  if (f(width) == 0) fitWidth = pdf.GetPageWidth(true) - x;
  if (f(height) == 0) fitHeight = pdf.GetPageHeight(true) - y;
  return drawFitted(pdf, x, y, width, height, fitWidth, fitHeight, converted, align, frameStyle, radius, sides,
                    ShrinkToFit(pdf, fitWidth, fitHeight, converted));
}

double DrawTaggedBoxWithin(veDAD& pdf, double x, double y, double width, double height, const std::string& text,
                           int align, int frameStyle, double radius, int sides, const FittedText& fitted) {
  if (!(pdf.GetFontSize() > 0)) return pdf.GetFontSize();
  return drawFitted(pdf, x, y, width, height, width, height, MiscExtends::ReplaceAllLineEndings(text), align,
                    frameStyle, radius, sides, fitted);
}

double SizeToFit(veDAD& pdf, double width, double height, const std::string& text) {
  return ShrinkToFit(pdf, width, height, text).size;
}

double TextHeightWithin(veDAD& pdf, double width, const std::string& text) {
  if (!(pdf.GetFontSize() > 0) || qv::isBlank(text)) return 0;
  veDAD& scratch = measuringWriter();
  scratch.SetFont(pdf.GetFontFamily(), f(pdf.GetFontSize()), pdf.GetFontStyle(), 0);
  return scratch.TaggedTextHeight(f(width), text);
}

double SizeToFitWidth(veDAD& pdf, double width, const std::string& text) {
  return ShrinkToFitWidth(pdf, width, text).size;
}

FittedText ShrinkToFitWidth(veDAD& pdf, double width, const std::string& text) {
  // A text without markup none of whose words is wider than the box fits it as it is: most texts
  // of a log do, and are spared being laid out. Measured as the layout measures, in the page's
  // font on the measuring writer, which has no paddings.
  const double size = pdf.GetFontSize();
  if (size > 0 && text.find('<') == std::string::npos) {
    veDAD& scratch = measuringWriter();
    scratch.SetFont(pdf.GetFontFamily(), f(size), pdf.GetFontStyle(), 0);
    double widest = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
      const std::size_t end = std::min(text.find_first_of(" \t\r\n\x17", start), text.size());
      if (end > start) widest = std::max<double>(widest, scratch.TextLength(text.substr(start, end - start)));
      start = end + 1;
    }
    if (widest < width - 1e-4) return {size, true};
  }
  // A box deeper than any page: only the width can leave text over.
  constexpr double kEndless = 10000;
  return ShrinkToFit(pdf, width, kEndless, text);
}

double TextWidth(veDAD& pdf, const std::string& text) {
  if (text.empty()) return 0;
  // Most texts are one line: measured as they are.
  if (text.find_first_of("\x17\r\n") == std::string::npos) return std::max<double>(0, pdf.TextLength(text));
  std::string lines = qv::replaceAll(text, std::string(1, '\x17'), "\n");
  lines = qv::replaceAll(lines, "\r", "\n");
  double widest = 0;
  for (const std::string& part : qv::split(lines, "\n")) widest = std::max<double>(widest, pdf.TextLength(part));
  return widest;
}

}  // namespace PDFExtends
