/*
 * Computes path lines and point lists from plain numbers, without writing any output. Rectangles
 * and ellipses become move, line and curve records built by two small helpers, while arcs and
 * polygons become bare points that the caller has to join. Style and mask bits decide which
 * painting operator, caps, sides and corners apply. Arcs and polygons first pass a size check that
 * the caller can also ask beforehand, and a refused figure yields an empty list.
 */
#include "pdf/DrawGeometry.h"

#include <cmath>

#include "base/NumberText.h"
#include "base/TextUtil.h"

namespace qv {
namespace {

PathLine point(char op, float px, float py, bool stroke = false) {
  PathLine l;
  l.op = op;
  l.stroke = stroke;
  l.count = 2;
  l.v = {px, py, 0, 0, 0, 0};
  return l;
}

// Two control points come first, then the end point; the curve starts wherever the preceding line
// ended.
PathLine curve(float x1, float y1, float x2, float y2, float x3, float y3, bool stroke = false) {
  PathLine l;
  l.op = 'c';
  l.stroke = stroke;
  l.count = 6;
  l.v = {x1, y1, x2, y2, x3, y3};
  return l;
}

}  // namespace

// Filling operators end in "*" for the even-odd rule. Style 0 gives "S", 2 gives "h S", 4 gives
// "B*", 5 gives "f*" and 6 gives "b*". Close is ignored for a fill without stroke, because filling
// closes open subpaths by itself.
std::string pathPaintOperator(std::int64_t style) {
  const bool fill = (style & 4) != 0;
  const bool noStroke = (style & 1) != 0;
  const bool close = (style & 2) != 0;
  std::string op;
  if (fill) {
    op = noStroke ? "f*" : (close ? "b*" : "B*");
  } else {
    if (close) op = "h";
    if (!noStroke) op += " S";
    op = trim(op);
  }
  // PDF wants the clipping operator after the path is built and before the operator that paints
  // it, hence the prefix.
  if ((style & 0x80) != 0) op = "W " + op;
  return op;
}

// One bit selects each code: 0x10, 0x20 and 0x40 divide down to caps 0, 1 and 2, just as 1, 2 and
// 4 become joins 0, 1 and 2 below.
int lineCapCode(std::int64_t style) { return static_cast<int>((style & 0x70) / 32); }
int lineJoinCode(std::int64_t style) { return static_cast<int>((style & 7) / 2); }

DashPattern parseDashPattern(std::string_view pattern) {
  DashPattern d;
  std::string p = toUpperCase(trim(pattern));
  if (p.empty() || p == "SOLID") return d;
  d.kind = DashPattern::Kind::Named;
  if (p == "DASH") d.lengths = {0.1f};
  else if (p == "DOT") d.lengths = {0.05f};
  else if (p == "DASHDOT") d.lengths = {0.1f, 0.05f, 0.05f, 0.05f};
  else if (p == "DASHDOTDOT") d.lengths = {0.1f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f};
  else {
    // Anything that is not a known name is read as lengths separated by ";", so "0.2;0.1" gives
    // 0.2 and 0.1.
    d.kind = DashPattern::Kind::Custom;
    for (const auto& field : split(p, ";")) d.lengths.push_back(static_cast<float>(parseNumber(field)));
  }
  return d;
}

RectPath buildRectPath(float x, float y, float w, float h, std::int64_t style, float radius,
                       std::int64_t mask) {
  RectPath out;
  const bool all = (mask & 15) == 15;
  // Written as a negated comparison so that a NaN radius also ends in the plain rectangle.
  if (all && !(radius > 0)) {
    out.plain = true;
    return out;
  }
  float r = radius;
  // Limits the radius to half the shorter side so opposite corners cannot overlap: with w 4, h 2
  // and radius 3, r becomes 2 and then 1.
  if (r > w / 2.0) r = static_cast<float>(w / 2.0);
  if (r > h / 2.0) r = static_cast<float>(h / 2.0);
  const float k = 0.55f * r;
  // These factors are 1 for a rounded corner and 0 for a square one, so a side's end is pulled in
  // by r or stays at the corner point with the same formula.
  const float tl = (mask & kCornerTopLeft) ? 1.0f : 0.0f;
  const float tr = (mask & kCornerTopRight) ? 1.0f : 0.0f;
  const float br = (mask & kCornerBottomRight) ? 1.0f : 0.0f;
  const float bl = (mask & kCornerBottomLeft) ? 1.0f : 0.0f;
  const float right = x + w;
  const float bottom = y + h;

  // A partial frame with style 0 gets no outline at all, only its pieces. A full frame returns
  // from this block, since its outline already holds every side and corner.
  if (style != 0 || all) {
    out.hasOutline = true;
    auto& o = out.outline;
    o.push_back(point('m', x + tl * r, y));
    o.push_back(point('l', right - tr * r, y));
    if (tr != 0) o.push_back(curve(right - r + k, y, right, y + r - k, right, y + r));
    o.push_back(point('l', right, bottom - br * r));
    if (br != 0) o.push_back(curve(right, bottom - r + k, right - r + k, bottom, right - r, bottom));
    o.push_back(point('l', x + bl * r, bottom));
    if (bl != 0) o.push_back(curve(x + r - k, bottom, x, bottom - r + k, x, bottom - r));
    o.push_back(point('l', x, y + tl * r));
    if (tl != 0) o.push_back(curve(x, y + r - k, x + r - k, y, x + r, y));
    // A partial frame is filled without its outline stroked; its sides are stroked below.
    out.outlineStyle = all ? style : (style | 1);
    out.outlineEndsUnpainted = !all && (style & 4) == 0;
    if (all) return out;
  }

  out.hasPieces = true;
  // Each piece starts with its own move and marks its last line for stroking, so unchosen parts
  // leave gaps. With mask 36 (top side and top-right corner), a 10 by 6 box at 0,0 and radius 2,
  // the side runs from 0,0 to 8,0 and the curve from 8,0 to 10,2.
  auto& p = out.pieces;
  if (mask & kSideTop) {
    p.push_back(point('m', x + tl * r, y));
    p.push_back(point('l', right - tr * r, y, true));
  }
  if (mask & kCornerTopRight) {
    p.push_back(point('m', right - r, y));
    p.push_back(curve(right - r + k, y, right, y + r - k, right, y + r, true));
  }
  if (mask & kSideRight) {
    p.push_back(point('m', right, y + tr * r));
    p.push_back(point('l', right, bottom - br * r, true));
  }
  if (mask & kCornerBottomRight) {
    p.push_back(point('m', right, bottom - r));
    p.push_back(curve(right, bottom - r + k, right - r + k, bottom, right - r, bottom, true));
  }
  if (mask & kSideBottom) {
    p.push_back(point('m', right - br * r, bottom));
    p.push_back(point('l', x + bl * r, bottom, true));
  }
  if (mask & kCornerBottomLeft) {
    p.push_back(point('m', x + r, bottom));
    p.push_back(curve(x + r - k, bottom, x, bottom - r + k, x, bottom - r, true));
  }
  if (mask & kSideLeft) {
    p.push_back(point('m', x, bottom - bl * r));
    p.push_back(point('l', x, y + tl * r, true));
  }
  if (mask & kCornerTopLeft) {
    p.push_back(point('m', x, y + r));
    p.push_back(curve(x, y + r - k, x + r - k, y, x + r, y, true));
  }
  return out;
}

std::vector<PathLine> ellipsePath(float x, float y, float rx, float ry) {
  // About 0.5523, the usual control-point distance for approximating a quarter circle with one
  // cubic curve. The last curve ends on the starting point, so the path meets itself without a
  // closing operator.
  const double kappa = 1.3333333333333333 * (std::sqrt(2.0) - 1.0);
  const float e = static_cast<float>(kappa * rx);
  const float f = static_cast<float>(kappa * ry);
  return {
      point('m', x + rx, y),
      curve(x + rx, y - f, x + e, y - ry, x, y - ry),
      curve(x - e, y - ry, x - rx, y - f, x - rx, y),
      curve(x - rx, y + f, x - e, y + ry, x, y + ry),
      curve(x + e, y + ry, x + rx, y + f, x + rx, y),
  };
}

bool arcDrawable(float startAngle, float endAngle, std::int64_t step) {
  if (step == 0 || !std::isfinite(startAngle) || !std::isfinite(endAngle)) return false;
  // Taken in double so that two large float angles of opposite sign cannot overflow. The span is
  // negative when the end lies behind the start; that passes the check, and the arc then simply
  // has no points.
  const double span = step > 0 ? static_cast<double>(endAngle) - startAngle : static_cast<double>(startAngle) - endAngle;
  return span / std::fabs(static_cast<double>(step)) < static_cast<double>(kMostFigurePoints) - 1;
}

bool polygonDrawable(std::int64_t sides) {
  // Compares against both limits instead of taking an absolute value, which would overflow for the
  // smallest 64-bit number.
  return sides != 0 && sides >= -static_cast<std::int64_t>(kMostFigurePoints) &&
         sides <= static_cast<std::int64_t>(kMostFigurePoints);
}

std::vector<std::array<float, 2>> arcPoints(float x, float y, float r, float startAngle,
                                            float endAngle, float yScale, std::int64_t step) {
  std::vector<std::array<float, 2>> pts;
  if (!arcDrawable(startAngle, endAngle, step)) return pts;
  const float ry = r * yScale;
  float angle = startAngle;
  // The end angle is included only if a step lands on it: 0 to 90 by 30 gives four points, by 40
  // gives three, the last at 80.
  while ((step >= 0 ? angle <= endAngle : angle >= endAngle) && pts.size() < kMostFigurePoints) {
    const auto a = static_cast<float>(angle * kDegreesToRadians);
    const auto dx = static_cast<float>(r * std::cos(static_cast<double>(a)));
    const auto dy = static_cast<float>(ry * std::sin(static_cast<double>(a)));
    pts.push_back({x + dx, y + dy});
    const auto next = static_cast<float>(static_cast<double>(angle) + static_cast<double>(step));
    if (!(next != angle)) break;  // the step is lost in the angle's precision (or NaN)
    angle = next;
  }
  return pts;
}

std::vector<std::array<float, 2>> polygonVertices(float x, float y, float radius, std::int64_t sides) {
  std::vector<std::array<float, 2>> pts;
  if (!polygonDrawable(sides)) return pts;
  const float R = std::fabs(radius);
  const auto step = static_cast<float>(360.0 / static_cast<double>(sides));
  // Negative sides turn the figure by half a turn: the step runs backwards and x is mirrored, so
  // the first vertex lies left of the centre.
  const float s = step > 0 ? 1.0f : (step < 0 ? -1.0f : 0.0f);
  pts.push_back({x + s * R, y});
  float angle = step;
  // Stops short of the full turn so the first vertex is not repeated: four sides give 0, 90, 180
  // and 270 degrees, and closing the figure is left to the caller.
  while (std::fabs(angle) < 360.0f && pts.size() < kMostFigurePoints) {
    const double a = static_cast<double>(angle) * kDegreesToRadians;
    pts.push_back({static_cast<float>(x + static_cast<double>(s) * R * std::cos(a)),
                   static_cast<float>(y + static_cast<double>(R) * std::sin(a))});
    const float next = angle + step;
    if (!(next != angle)) break;
    angle = next;
  }
  return pts;
}

}  // namespace qv
