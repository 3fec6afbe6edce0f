// Line settings and the path operations of the writer: lines, polylines, polygons, curves,
// rectangles with chosen sides and rounded corners, ellipses, circles and arcs.
#include <algorithm>
#include <cmath>

#include "pdf/DrawGeometry.h"
#include "pdf/veDAD.h"

namespace {

// Turns shapes given in user units into PDF path operators and appends them through zzAddData. A
// shape first writes its construction text, then zzPath adds the operator for its style, because
// PDF paints the path built just before. The qv helpers compute polygons, rectangles, ellipses and
// arcs; the methods here scale and format the result. Two things outlive a call: the current
// point, set by SetXY, and the last rectangle, set by zzSetLinkRect with y measured up from the
// page bottom.
const char* opSuffix(const qv::PathLine& l) {
  switch (l.op) {
    case 'm': return " m";
    case 'l': return l.stroke ? " l S" : " l";
    default: return l.stroke ? " c S" : " c";
  }
}

}  // namespace

// Formats the first line.count values in user units and ends with the operator, so a stroked 'l'
// with two values becomes "x y l S". An op other than 'm' or 'l' is written as a curve and needs
// six values.
std::string veDAD::zzPathLineText(const qv::PathLine& line) const {
  std::string s;
  for (int i = 0; i < line.count; ++i) {
    if (i) s += ' ';
    s += zzFScale(line.v[static_cast<std::size_t>(i)]);
  }
  return s + opSuffix(line);
}

void veDAD::zzPath(std::int64_t style) { zzAddData(qv::pathPaintOperator(style)); }

void veDAD::MoveTo(float x, float y) {
  zzAddData(zzFScale(x) + " " + zzFScale(y) + " m");
  SetXY(x, y);
}

void veDAD::DrawLine(float x1, float y1, float x2, float y2, std::int64_t style) {
  zzAddData(zzFScale(x1) + " " + zzFScale(y1) + " m " + zzFScale(x2) + " " + zzFScale(y2) + " l");
  zzPath(style);
  SetXY(x2, y2);
  const float k = mvarKUnit;
  const float H = mvarPageHeight;
  // Drawing calls take y downwards while this rectangle takes it upwards, hence H - k * y. With H
  // = 792 and k = 72, y1 = 1 becomes 720.
  zzSetLinkRect(k * x1, H - k * y1, k * x2, H - k * y2);
}

// Writes no "m" of its own, so the PDF path must already have a current point, as MoveTo leaves
// one. The link rectangle stays that of the earlier shape.
void veDAD::DrawLineTo(float x, float y, std::int64_t style) {
  zzAddData(zzFScale(x) + " " + zzFScale(y) + " l");
  zzPath(style);
  SetXY(x, y);
}

void veDAD::DrawPolyline(const std::vector<double>& points, std::int64_t style) {
  // A polyline needs two points; with fewer there is nothing to draw.
  if (points.size() < 4) return;
  const float H = mvarPageHeight;
  std::string piece;
  float left = 0, bottom = 0, right = 0, top = 0;
  // Values are taken in x, y pairs and an odd trailing value is ignored: five values give two
  // points, at i = 0 and i = 2.
  for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
    const auto X = static_cast<float>(points[i] * static_cast<double>(mvarKUnit));
    const auto Y = static_cast<float>(points[i + 1] * static_cast<double>(mvarKUnit));
    // X and Y are already in points here, so they go through zzFSng; zzFScale would apply the unit
    // a second time.
    piece += zzFSng(X) + " " + zzFSng(Y) + (i == 0 ? " m" : " l") + vbCR;
    const float dy = H - Y;
    if (i == 0) {
      left = right = X;
      bottom = top = dy;
    } else {
      left = std::min(left, X);
      right = std::max(right, X);
      bottom = std::min(bottom, dy);
      top = std::max(top, dy);
    }
  }
  zzAddData(piece);
  zzPath(style);
  // Index of the last complete pair: for 5 or 4 values it is (2 - 1) * 2 = 2. With bit 2 of the
  // style set, the current point goes back to the first pair instead.
  const std::size_t last = (points.size() / 2 - 1) * 2;
  const std::size_t at = (style & 2) ? 0 : last;
  SetXY(static_cast<float>(points[at]), static_cast<float>(points[at + 1]));
  zzSetLinkRect(left, bottom, right, top);
}

void veDAD::DrawPolygon(float x, float y, float radius, std::int64_t sides, std::int64_t style) {
  auto vertices = qv::polygonVertices(x, y, radius, sides);
  if (vertices.empty()) return;  // no sides: nothing to draw
  std::string piece;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    if (i) piece += vbCR;
    piece += zzFScale(vertices[i][0]) + " " + zzFScale(vertices[i][1]) + (i == 0 ? " m" : " l");
  }
  zzAddData(piece);
  // Bit 2 is forced on whatever the caller passed, because the vertex list is written without a
  // return to its first point.
  zzPath(style | 2);
  const float R = std::fabs(radius);
  const float k = mvarKUnit;
  const float H = mvarPageHeight;
  // The rectangle is the square around the circle of that radius, not the tighter box of the
  // vertices. The absolute value keeps its sides in order for a negative radius.
  zzSetLinkRect(k * (x - R), H - k * (y - R), k * (x + R), H - k * (y + R));
  SetXY(x, y);
}

// The curve starts at the path's current point, so a MoveTo has to come first. Kind 1 takes two
// control points and an end point. Kinds 2 and 3 take one control point and end at x2, y2,
// ignoring x3 and y3: "v" uses the start as first control point, "y" uses the end as the second.
void veDAD::DrawCurve(std::int64_t kind, float x1, float y1, float x2, float y2, float x3, float y3,
                      std::int64_t style) {
  const std::string first = zzFScale(x1) + " " + zzFScale(y1) + " " + zzFScale(x2) + " " + zzFScale(y2);
  if (kind == 1) {
    zzAddData(first + " " + zzFScale(x3) + " " + zzFScale(y3) + " c");
    SetXY(x3, y3);
  } else if (kind == 2 || kind == 3) {
    zzAddData(first + (kind == 2 ? " v" : " y"));
    SetXY(x2, y2);
  }
  zzPath(style);
}

void veDAD::DrawRect(float x, float y, float width, float height, std::int64_t style, float radius,
                     std::int64_t mask) {
  qv::RectPath path = qv::buildRectPath(x, y, width, height, style, radius, mask);
  if (path.plain) {
    zzAddData(zzFScale(x) + " " + zzFScale(y) + " " + zzFScale(width) + " " + zzFScale(height) + " re");
    zzPath(style);
  } else {
    auto text = [&](const std::vector<qv::PathLine>& lines) {
      std::string s;
      for (const auto& l : lines) s += zzPathLineText(l) + vbCR;
      return s;
    };
    if (path.hasOutline) {
      zzAddData(text(path.outline));
      // An outline that must not be painted still has to be ended with "n", or its segments would
      // run into the next path. Style bit 0x80 puts "W" before it, which makes the outline the
      // clipping path.
      if (path.outlineEndsUnpainted) zzAddData((style & 0x80) ? "W n" : "n");
      else zzPath(path.outlineStyle);
    }
    // Pieces come after the outline and so lie over its fill. No zzPath follows them: their
    // strokes come from the "S" that each stroked line carries.
    if (path.hasPieces) zzAddData(text(path.pieces));
  }
  SetXY(x, y);
  const float k = mvarKUnit;
  const float H = mvarPageHeight;
  // Reads the point SetXY has just stored, so it must stay after that call. With k = 1, H = 792, y
  // = 100 and height = 50 the vertical limits are 692 and 642.
  zzSetLinkRect(mvarCurrX, H - mvarCurrY, mvarCurrX + k * width, H - mvarCurrY - k * height);
}

void veDAD::DrawEllipse(float x, float y, float rx, float ry, std::int64_t style) {
  std::string piece;
  for (const auto& l : qv::ellipsePath(x, y, rx, ry)) {
    if (!piece.empty()) piece += vbCR;
    piece += zzPathLineText(l);
  }
  zzAddData(piece);
  zzPath(style);
  SetXY(x, y);
  const float k = mvarKUnit;
  const float H = mvarPageHeight;
  zzSetLinkRect(k * (x - rx), H - k * (y - ry), k * (x + rx), H - k * (y + ry));
}

void veDAD::DrawCircle(float x, float y, float r, std::int64_t style) { DrawEllipse(x, y, r, r, style); }

void veDAD::DrawArc(float x, float y, float r, float startAngle, float endAngle, float yScale, bool pie,
                    std::int64_t step, std::int64_t style) {
  // A step of 0 would never reach the end angle, and an infinite or huge angle range would take
  // millions of points: nothing is drawn.
  if (!qv::arcDrawable(startAngle, endAngle, step)) return;
  // For a pie this centre point starts the outline. For an open arc the "m" at the first arc point
  // replaces it, so no line from the centre is drawn.
  zzAddData(zzFScale(x) + " " + zzFScale(y) + " m");
  if (style & 4) pie = true;
  auto pts = qv::arcPoints(x, y, r, startAngle, endAngle, yScale, step);
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const std::string at = zzFScale(pts[i][0]) + " " + zzFScale(pts[i][1]);
    if (i == 0 && !pie) zzAddData(at + " m");
    zzAddData(at + " l");
  }
  if (pie) zzAddData(zzFScale(x) + " " + zzFScale(y) + " l");
  zzPath(style);
  const float k = mvarKUnit;
  const float H = mvarPageHeight;
  // Covers the full circle of radius r, whatever the angles and yScale are.
  zzSetLinkRect(k * (x - r), H - k * (y - r), k * (x + r), H - k * (y + r));
  SetXY(x, y);
}

// The current point: kept in points, given and read in user units.
float veDAD::GetX() const { return static_cast<float>(static_cast<double>(mvarCurrX) / static_cast<double>(mvarKUnit)); }

float veDAD::GetY() const { return static_cast<float>(static_cast<double>(mvarCurrY) / static_cast<double>(mvarKUnit)); }

// The point is stored in points, so a later change of unit leaves it where it is on the page but
// changes what GetX returns: 1 set at a unit of 72 reads as 72 at a unit of 1.
void veDAD::SetXY(float x, float y) {
  mvarCurrX = mvarKUnit * x;
  mvarCurrY = mvarKUnit * y;
}

// Keeps the values in the order given, without sorting them; a line drawn from right to left
// stores a left greater than its right.
void veDAD::zzSetLinkRect(float left, float bottom, float right, float top) {
  mvarLastSpaceRect = {left, bottom, right, top};
}

void veDAD::DrawCircularText(float x, float y, float r, const std::string& text, float angle,
                             std::int64_t alignment) {
  const float k = mvarKUnit;
  const float H = mvarPageHeight;
  const std::string encoded = zzEncodeText(text);
  // The length of one degree of arc; a circle of no radius has no room for text.
  const auto u = static_cast<float>(r * qv::kDegreesToRadians);
  if (u != 0 && std::isfinite(u) && !encoded.empty()) {
    // Text length divided by the length of one degree gives the degrees the text covers. Alignment
    // 2 makes it end at the given angle, 4 centres it, and other values start there: 90 degrees of
    // text centred on 270 begins at 225.
    const float spanned = static_cast<float>(zzTextLength(encoded, mvarFontIndex, mvarFontSize) / static_cast<double>(u));
    switch (alignment & 7) {
      case 2: angle = angle - spanned; break;
      case 4: angle = static_cast<float>(angle - spanned / 2.0); break;
      default: break;
    }
    for (char c : encoded) {
      const std::string one(1, c);
      const auto d = static_cast<float>(zzTextLength(one, mvarFontIndex, mvarFontSize) / u);
      const auto middle = static_cast<float>(angle + d / 2.0);
      const double a = middle * qv::kDegreesToRadians;
      const auto px = static_cast<float>(x + r * std::cos(a));
      const auto py = static_cast<float>(y + r * std::sin(a));
      // Each character gets its own space with the origin on the circle, turned by the angle at
      // its middle. At 270 degrees, the top of the circle with y downwards, the turn is 0 and the
      // character stands upright.
      BeginSpace(px, py, 1, 1, static_cast<float>(270.0 - middle));
      zzDrawText(0, 0, 0, one, 0, 4, false);
      EndSpace();
      angle = angle + d;
    }
  }
  zzSetLinkRect(k * (x - r), H - k * (y - r), k * (x + r), H - k * (y + r));
  // BeginSpace has moved the current point to 0, 0 for each character, so it is set to the centre
  // again here.
  SetXY(x, y);
}
