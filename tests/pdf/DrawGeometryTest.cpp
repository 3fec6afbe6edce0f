/*
 * Checks the geometry behind the drawing operations without opening a document. The builders
 * return lists of PathLine, each holding an operator, its coordinates and a stroke flag, while
 * smaller functions turn style numbers into painting operators and cap, join and dash settings.
 * Coordinates stay in the caller's units: scaled() multiplies them into points, and ops() reduces
 * a path to its operators so that its shape can be compared as text. The later tests feed in
 * steps, angles and side counts that could produce endless or oversized figures.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "pdf/DrawGeometry.h"

namespace {

using qv::PathLine;

TEST(DrawGeometry, PaintOperatorFollowsStyleBits) {
  // Bit 1 drops the stroke, 2 closes the path, 4 fills it and 0x80 puts the clip operator W in
  // front; 8 changes nothing here. So 6 = 4 + 2 is "b*", close, fill and stroke, while 7 is just
  // "f*", as filling closes the path by itself.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "S"},      {1, ""},        {2, "h S"},     {3, "h"},       {4, "B*"},   {5, "f*"},
      {6, "b*"},     {7, "f*"},      {0x80, "W S"},  {0x81, "W "},   {0x84, "W B*"},
      {0x83, "W h"}, {0x85, "W f*"}, {0x86, "W b*"}, {0x82, "W h S"}, {8 + 4, "B*"},
  };
  for (const auto& [style, op] : cases) EXPECT_EQ(qv::pathPaintOperator(style), op) << style;
}

TEST(DrawGeometry, LineCapAndJoinCodes) {
  // Each row is style, cap, join. 0x40 gives cap 2 and 0x20 cap 1; 4 gives join 2 and 2 gives join
  // 1. The lower bit beside them does not matter: 0x30 still has cap 1, and 3 still has join 1.
  const std::array<std::int64_t, 3> cases[] = {
      {64, 2, 0}, {0x22, 1, 1}, {0x11, 0, 0}, {64 + 2, 2, 1}, {0x30, 1, 0}, {3, 0, 1}, {4, 0, 2}, {0x88, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(qv::lineCapCode(c[0]), c[1]) << c[0];
    EXPECT_EQ(qv::lineJoinCode(c[0]), c[2]) << c[0];
  }
}

TEST(DrawGeometry, DashPatternsReadKeywordsAndLists) {
  using K = qv::DashPattern::Kind;
  EXPECT_EQ(qv::parseDashPattern("").kind, K::Solid);
  EXPECT_EQ(qv::parseDashPattern(" Solid ").kind, K::Solid);
  auto dot = qv::parseDashPattern("  dot ");
  EXPECT_EQ(dot.kind, K::Named);
  EXPECT_EQ(dot.lengths, std::vector<float>{0.05f});
  EXPECT_EQ(qv::parseDashPattern("dashdotdot").lengths.size(), 6u);
  auto custom = qv::parseDashPattern("3;;1");
  EXPECT_EQ(custom.kind, K::Custom);
  // An empty field counts as a length of 0 and is not skipped, which would shift the on and off
  // lengths after it.
  EXPECT_EQ(custom.lengths, (std::vector<float>{3, 0, 1}));
  // Text that is no number reads as 0, and a unit after a number is ignored.
  EXPECT_EQ(qv::parseDashPattern("x;2.5mm").lengths, (std::vector<float>{0, 2.5f}));
}

// Lines in points, as the writer will scale them, for comparing with the worked examples.
std::vector<std::vector<float>> scaled(const std::vector<PathLine>& lines, float k) {
  std::vector<std::vector<float>> out;
  for (const auto& l : lines) {
    std::vector<float> v;
    // Coordinates are rounded to thousandths, the precision the worked numbers are given in.
    for (int i = 0; i < l.count; ++i) v.push_back(std::round(l.v[i] * k * 1000.0f) / 1000.0f);
    out.push_back(v);
  }
  return out;
}

std::string ops(const std::vector<PathLine>& lines) {
  std::string s;
  for (const auto& l : lines) {
    s += l.op;
    // A stroked piece shows as its operator followed by S, so "m lS" is one side drawn by itself.
    if (l.stroke) s += 'S';
    s += ' ';
  }
  return s;
}

TEST(DrawGeometry, RoundedRectangleWorkedExample) {
  // The arguments are x, y, width, height, style, radius and mask; 255 asks for all four sides and
  // all four corners.
  qv::RectPath p = qv::buildRectPath(1, 1, 2, 1, 0, 0.5f, 255);
  ASSERT_FALSE(p.plain);
  ASSERT_TRUE(p.hasOutline);
  EXPECT_FALSE(p.hasPieces);
  EXPECT_EQ(p.outlineStyle, 0);
  // The radius of 0.5 is 36 points, so the top side runs from 72 + 36 = 108 to 216 - 36 = 180. The
  // curve's control points lie 0.55 of the radius along: 180 + 19.8 = 199.8.
  const std::vector<std::vector<float>> expected = {
      {108, 72},
      {180, 72},
      {199.8f, 72, 216, 88.2f, 216, 108},
      {216, 108},
      {216, 127.8f, 199.8f, 144, 180, 144},
      {108, 144},
      {88.2f, 144, 72, 127.8f, 72, 108},
      {72, 108},
      {72, 88.2f, 88.2f, 72, 108, 72},
  };
  auto got = scaled(p.outline, 72);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    ASSERT_EQ(got[i].size(), expected[i].size()) << "line " << i + 1;
    for (std::size_t j = 0; j < got[i].size(); ++j) EXPECT_NEAR(got[i][j], expected[i][j], 0.0011) << "line " << i + 1;
  }
  EXPECT_EQ(ops(p.outline), "m l c l c l c l c ");
}

TEST(DrawGeometry, RectangleMasks) {
  // outlineStyle is -1 where no outline is built. For pieces, nullptr and "" differ: the first
  // expects no pieces part, the second a part that is present but empty.
  struct Case {
    std::int64_t style;
    float radius;
    std::int64_t mask;
    bool plain;
    const char* outline;
    std::int64_t outlineStyle;
    const char* pieces;  // nullptr: no pieces text at all
  };
  // The low four mask bits choose sides (4 the top, 8 the bottom), the high four the corners; 52 =
  // 4 + 16 + 32 is the top with its two corners. When sides are missing, the outline's style gains
  // bit 1, 4 becoming 5 and 2 becoming 3, so the pieces alone carry the stroke.
  const Case cases[] = {
      {2, 0, 255, true, "", -1, nullptr},
      {4, 0, 15, true, "", -1, nullptr},
      {0, -1, 255, true, "", -1, nullptr},
      {2, 0.25f, 15, false, "m l l l l ", 2, nullptr},     // square corners, not "re"
      {0, 0, 0, false, "", -1, ""},                        // only an empty line
      {0, 0.25f, 240, false, "", -1, "m cS m cS m cS m cS "},
      {0, 0.25f, 52, false, "", -1, "m lS m cS m cS "},
      {4, 0, 7, false, "m l l l l ", 5, "m lS m lS m lS "},
      {5, 0, 8, false, "m l l l l ", 5, "m lS "},
      {0, 0, 1 + 2, false, "", -1, "m lS m lS "},
      {2, 0, 4, false, "m l l l l ", 3, "m lS "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "style " << c.style << " mask " << c.mask);
    qv::RectPath p = qv::buildRectPath(1, 1, 2, 1, c.style, c.radius, c.mask);
    EXPECT_EQ(p.plain, c.plain);
    EXPECT_EQ(ops(p.outline), c.outline);
    EXPECT_EQ(p.outlineStyle, c.outlineStyle);
    EXPECT_EQ(p.hasPieces, c.pieces != nullptr);
    if (c.pieces) EXPECT_EQ(ops(p.pieces), c.pieces);
  }
  // A partial frame's outline is only ever filled: unfilled, it must not be painted at all.
  EXPECT_TRUE(qv::buildRectPath(1, 1, 2, 1, 2, 0, 4).outlineEndsUnpainted);
  // Style 5 fills the outline, and mask 15 in the next check strokes it whole, so in both cases it
  // is painted.
  EXPECT_FALSE(qv::buildRectPath(1, 1, 2, 1, 5, 0, 4).outlineEndsUnpainted);
  EXPECT_FALSE(qv::buildRectPath(1, 1, 2, 1, 2, 0.25f, 15).outlineEndsUnpainted);
}

TEST(DrawGeometry, RadiusIsLimitedToHalfTheShorterSide) {
  qv::RectPath p = qv::buildRectPath(0, 0, 4, 1, 2, 3, 255);
  // r = 0.5: the right side runs from y 0.5 to 0.5, a line of zero length.
  ASSERT_GE(p.outline.size(), 4u);
  // v[5] is the y of the curve's end point, v[1] that of the line after it; both at 0.5 make the
  // side vanish, although a radius of 3 was asked for.
  EXPECT_FLOAT_EQ(p.outline[2].v[5], 0.5f);
  EXPECT_FLOAT_EQ(p.outline[3].v[1], 0.5f);
  // Top side of the mask-52 frame runs from x + r to x + width - r.
  qv::RectPath top = qv::buildRectPath(1, 1, 2, 1, 0, 0.25f, 52);
  EXPECT_FLOAT_EQ(top.pieces[0].v[0], 1.25f);
  EXPECT_FLOAT_EQ(top.pieces[1].v[0], 2.75f);
}

TEST(DrawGeometry, CircleControlPoints) {
  // The path starts at the rightmost point, (3 + 2) * 72 = 360, and goes up first. Its control
  // points use 0.5523 of the radius, 216 - 144 * 0.5523 = 136.47, and not the 0.55 of rounded
  // rectangles, so the two factors must not be merged.
  auto e = qv::ellipsePath(3, 3, 2, 2);
  ASSERT_EQ(e.size(), 5u);
  auto pts = scaled(e, 72);
  EXPECT_EQ(pts[0], (std::vector<float>{360, 216}));
  const std::vector<float> second = {360, 136.471f, 295.529f, 72, 216, 72};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(pts[1][i], second[i], 0.0011);
  // The last point must equal the first exactly, not nearly, or the closing line would have a
  // length.
  EXPECT_EQ(e.back().v[4], 5.0f);
  EXPECT_EQ(e.back().v[5], 3.0f);
}

TEST(DrawGeometry, ArcPointsStopAtTheEndAngle) {
  // Both ends count: 0, 30, 60 and 90 degrees make four points. With an end of 100 the next step,
  // 120, is past it, and no extra point is set at 100 itself.
  EXPECT_EQ(qv::arcPoints(0, 0, 1, 0, 90, 1, 30).size(), 4u);
  auto to100 = qv::arcPoints(0, 0, 1, 0, 100, 1, 30);
  ASSERT_EQ(to100.size(), 4u);
  EXPECT_NEAR(to100.back()[0], 0, 1e-6);
  EXPECT_NEAR(to100.back()[1], 1, 1e-6);  // 90 degrees lies below the centre
  // A step that leads away from the end angle gives no points; the direction is not corrected.
  EXPECT_TRUE(qv::arcPoints(0, 0, 1, 90, 0, 1, 30).empty());
  EXPECT_EQ(qv::arcPoints(0, 0, 1, 90, 0, 1, -30).size(), 4u);
  // The sixth argument scales the vertical radius: 2 * 0.5 = 1 at 90 degrees.
  auto flat = qv::arcPoints(0, 0, 2, 90, 90, 0.5f, 1);
  ASSERT_EQ(flat.size(), 1u);
  EXPECT_NEAR(flat[0][1], 1, 1e-6);
}

TEST(DrawGeometry, DegenerateArcsAndPolygonsEnd) {
  // A step or side count of zero would never advance, so the result is empty. Near 1e9
  // neighbouring floats lie 64 apart, which is why a step of 1 is lost in the checks that follow.
  EXPECT_TRUE(qv::arcPoints(0, 0, 1, 0, 90, 1, 0).empty());
  EXPECT_TRUE(qv::polygonVertices(0, 0, 1, 0).empty());
  // A step lost in the angle's precision must not loop for ever.
  EXPECT_EQ(qv::arcPoints(0, 0, 1, 1.0e9f, 1.0e9f + 50000.0f, 1, 1).size(), 1u);
  // A range that would need more points than one figure may have draws nothing.
  EXPECT_TRUE(qv::arcPoints(0, 0, 1, 1.0e9f, 2.0e9f, 1, 1).empty());
}

TEST(DrawGeometry, PolygonVertices) {
  auto sq = qv::polygonVertices(2, 2, 1, 4);
  ASSERT_EQ(sq.size(), 4u);
  const float want[4][2] = {{3, 2}, {2, 3}, {1, 2}, {2, 1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(sq[i][0], want[i][0], 1e-5);
    EXPECT_NEAR(sq[i][1], want[i][1], 1e-5);
  }
  // A negative side count starts the figure on the opposite side, at x = 1 and not 3; a negative
  // radius is taken by its size and leaves the start where it was.
  EXPECT_NEAR(qv::polygonVertices(2, 2, 1, -4)[0][0], 1, 1e-6);
  EXPECT_NEAR(qv::polygonVertices(2, 2, -1, 4)[0][0], 3, 1e-6);
  EXPECT_EQ(qv::polygonVertices(2, 2, 1, 1).size(), 1u);
  EXPECT_EQ(qv::polygonVertices(0, 0, 1, 7).size(), 8u);  // the angle stops just under 360
}

}  // namespace
