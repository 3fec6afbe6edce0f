// The geometry behind the writer's path operations, as plain values in user units: what a
// rectangle with chosen sides and rounded corners, an ellipse, an arc or a regular polygon is
// made of, which painting operator a path style asks for, and how a dash pattern reads.
// The writer scales and formats these; keeping them apart lets them be tested on numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// One path-construction line: a move, a line or a cubic curve to user coordinates.
// `stroke` marks a piece of a partial frame that carries its own " S".
struct PathLine {
  char op = 'm';  // 'm', 'l' or 'c'
  bool stroke = false;
  int count = 0;  // numbers used in v: 2, or 6 for a curve
  std::array<float, 6> v{};
};

// The painting line for a path style: bit 1 no stroke, 2 close, 4 fill (even-odd),
// 0x80 clip. Style 1 gives an empty text, 0x81 gives "W ".
std::string pathPaintOperator(std::int64_t style);

// Line cap and join codes of a line style (cap from bits 0x70, join from bits 7).
int lineCapCode(std::int64_t style);
int lineJoinCode(std::int64_t style);

// A dash pattern argument, trimmed and upper-cased.
struct DashPattern {
  enum class Kind { Solid, Named, Custom } kind = Kind::Solid;
  std::vector<float> lengths;  // user units
};
DashPattern parseDashPattern(std::string_view pattern);

// Side and corner bits of the box mask.
enum BoxMask : std::int64_t {
  kSideLeft = 1, kSideRight = 2, kSideTop = 4, kSideBottom = 8,
  kCornerTopLeft = 16, kCornerTopRight = 32, kCornerBottomRight = 64, kCornerBottomLeft = 128,
};

// What a rectangle call writes, in order: either the plain "re" rectangle, or an outline
// (painted with `outlineStyle` when that is not negative) followed, for a partial frame, by
// the stroked pieces of its chosen sides and corners (written even when empty).
struct RectPath {
  bool plain = false;
  bool hasOutline = false;
  std::vector<PathLine> outline;
  std::int64_t outlineStyle = -1;  // style handed to the painting operator after the outline
  // A partial frame's outline is there to be filled; without a fill it must end unpainted ("n"),
  // or the strokes of the chosen sides would stroke the whole outline with them.
  bool outlineEndsUnpainted = false;
  bool hasPieces = false;
  std::vector<PathLine> pieces;
};
RectPath buildRectPath(float x, float y, float width, float height, std::int64_t style,
                       float radius, std::int64_t mask);

// The four Bezier quarters of an axis-parallel ellipse: a move and four curves, starting at the
// right end of the horizontal axis and running through the top.
std::vector<PathLine> ellipsePath(float x, float y, float rx, float ry);

// The points of an arc, one every `step` degrees from the start angle while not beyond the
// end angle. Empty for a step of 0, and it stops where adding the step no longer moves the
// angle, so it always ends.
// The most points one arc or polygon is drawn with; a figure that would need more (a huge angle
// range, an absurd number of sides) is refused.
constexpr std::size_t kMostFigurePoints = 100000;

// Whether an arc can be drawn: finite angles, a step, and at most kMostFigurePoints points.
bool arcDrawable(float startAngle, float endAngle, std::int64_t step);
// Whether a polygon can be drawn: some sides, and at most kMostFigurePoints of them.
bool polygonDrawable(std::int64_t sides);

std::vector<std::array<float, 2>> arcPoints(float x, float y, float r, float startAngle,
                                            float endAngle, float yScale, std::int64_t step);

// The vertices of a regular polygon (first at the right of the centre for positive sides).
// Empty for no sides.
std::vector<std::array<float, 2>> polygonVertices(float x, float y, float radius, std::int64_t sides);

// Degrees to radians with the constant the writer has always used.
constexpr double kDegreesToRadians = 0.0174532925199433;

}  // namespace qv
