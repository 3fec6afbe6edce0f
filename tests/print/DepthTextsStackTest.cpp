// Crowded texts of a column are set smaller, then stack before they are left out: a text with no
// place within about a line of its depth takes the nearest free place a few lines off, tied to
// its depth by a leader, in depth order, but never so far that it stands nearer another record of
// its kind than its own; a text with no such place is left out, by name. A label of the scale's
// grid crowded off its tick by a measured depth's label goes without a word; a measured depth's
// is named.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "pdf/veDAD.h"
#include "print/DepthTexts.h"
#include "print/JobNotes.h"

namespace {

using qv::print::DepthText;
using qv::print::DepthTextKind;
using qv::print::DepthTexts;
using qv::print::PageBox;
using qv::print::PlacedDepthText;

constexpr double kPoint = 1.0 / 72;

// A label of the scale (or a boundary's) on its tick at y, in a column from 1 in to 1.5 in, named
// by its note where it is left out.
DepthText tickLabel(DepthTextKind kind, const std::string& text, double y) {
  DepthText t;
  t.kind = kind;
  t.text = text;
  t.depthY = t.spanTop = t.spanBottom = y;
  t.left = 1;
  t.right = 1.5;
  t.horizontal = 1;
  t.fontSize = 8;
  t.note = "the depth label \"" + text + "\"";
  return t;
}

// A sample's ID at a single depth, in a column from 1 in to 2 in.
DepthText sampleID(int n, double y) {
  DepthText t;
  t.kind = DepthTextKind::Sample;
  t.text = "S-" + std::to_string(n);
  t.depthY = t.spanTop = t.spanBottom = y;
  t.left = 1;
  t.right = 2;
  t.fontSize = 8;
  t.note = "the sample ID \"" + t.text + "\"";
  return t;
}

struct Placing {
  std::vector<DepthText> texts;
  std::vector<PlacedDepthText> placed;  // in the order placed: down the page
  std::vector<std::string> notes;
};

// Places the texts in a band from top to bottom with the lines across the column kept off.
Placing place(std::vector<DepthText> texts, double top, double bottom, const std::vector<double>& lines = {}) {
  veDAD pdf;
  pdf.BeginMeasuring();
  pdf.SetFont("Arial", 8, 0, 0);
  DepthTexts placer;
  placer.setBand(top, bottom);
  for (const double y : lines) placer.keepOff({1, y - 0.25 * kPoint, 2, y + 0.25 * kPoint});
  for (const DepthText& t : texts) placer.add(t);
  Placing out{std::move(texts), {}, {}};
  const qv::print::JobNotesScope scope(out.notes);
  out.placed = placer.place(pdf);
  return out;
}

bool apart(const PageBox& a, const PageBox& b) {
  return a.bottom <= b.top || b.bottom <= a.top || a.right <= b.left || b.right <= a.left;
}

// Every text placed stands apart from the others, down the page in the order of its depth, and is
// tied by a leader wherever it no longer meets its depth.
void expectStackedInOrder(const Placing& p) {
  for (std::size_t i = 0; i < p.placed.size(); ++i) {
    const PageBox& box = p.placed[i].box;
    if (i > 0) EXPECT_GT(box.top, p.placed[i - 1].box.top) << "text " << i << " out of depth order";
    for (std::size_t k = i + 1; k < p.placed.size(); ++k) EXPECT_TRUE(apart(box, p.placed[k].box)) << i << ", " << k;
  }
}

TEST(DepthTextsStack, CrowdedTextsAreSetSmallerAndStayNearerTheirOwnDepthThanAnyOther) {
  // Six IDs down an empty column, closer than a line of 8 points (0.13 in): a tenth of an inch
  // apart, set smaller each has a place beside its own depth; a twentieth apart, even 4 points
  // (0.067 in) are taller than the room between two, and every other one is left out and named
  // rather than pushed down the column beside the depths below.
  struct Case {
    const char* name;
    double apart;
    bool all;  // every one has a place
  };
  for (const Case& c : {Case{"a tenth of an inch apart", 0.1, true}, Case{"a twentieth apart", 0.05, false}}) {
    SCOPED_TRACE(c.name);
    std::vector<DepthText> texts;
    std::vector<double> depths;
    for (int n = 0; n < 6; ++n) {
      depths.push_back(5 + c.apart * n);
      texts.push_back(sampleID(n + 1, depths.back()));
    }
    const Placing p = place(texts, 1, 9);
    EXPECT_EQ(p.placed.size() + p.notes.size(), texts.size());
    EXPECT_EQ(p.notes.empty(), c.all);
    if (c.all) ASSERT_EQ(p.placed.size(), texts.size());
    else EXPECT_GE(p.placed.size(), 3u);
    expectStackedInOrder(p);
    // The texts kept, in depth order as placed: those the notes do not name.
    std::vector<double> kept;
    for (std::size_t n = 0; n < texts.size(); ++n)
      if (std::none_of(p.notes.begin(), p.notes.end(),
                       [&](const std::string& note) { return note.find('"' + texts[n].text + '"') != std::string::npos; }))
        kept.push_back(depths[n]);
    ASSERT_EQ(kept.size(), p.placed.size());
    bool anySmaller = false;
    for (std::size_t i = 0; i < p.placed.size(); ++i) {
      const PlacedDepthText& t = p.placed[i];
      const double middle = (t.box.top + t.box.bottom) / 2;
      for (const double other : depths)
        if (other != kept[i]) EXPECT_LT(std::fabs(middle - kept[i]), std::fabs(middle - other)) << i << " beside " << other;
      EXPECT_GE(t.size, 4);
      anySmaller = anySmaller || t.size < 8;
    }
    EXPECT_TRUE(anySmaller) << "set smaller to stay beside their depths";
  }
}

TEST(DepthTextsStack, OnlyATextWithNoFreePlaceBetweenItsNeighboursIsLeftOutAndNamed) {
  struct Case {
    const char* name;
    double top, bottom;          // the band
    std::vector<double> lines;   // lines across the column
  };
  // Twelve IDs a twentieth of an inch apart from 5 in: a band of an inch holds some of them; lines
  // across the column a little above and below them hold a stacked leader back too.
  const Case cases[] = {
      {"a band of an inch", 4.8, 5.8, {}},
      {"lines across the column beside them", 1, 9, {4.7, 5.8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<DepthText> texts;
    for (int n = 0; n < 12; ++n) texts.push_back(sampleID(n + 1, 5 + 0.05 * n));
    const Placing p = place(texts, c.top, c.bottom, c.lines);
    ASSERT_LT(p.placed.size(), texts.size());
    // Each left out is named, once.
    EXPECT_EQ(p.placed.size() + p.notes.size(), texts.size());
    expectStackedInOrder(p);
    for (const PlacedDepthText& t : p.placed) {
      EXPECT_GE(t.box.top, c.top);
      EXPECT_LE(t.box.bottom, c.bottom);
      // Past a line only within about a line of its depth, where a leader may step over it.
      for (const double line : c.lines) {
        EXPECT_TRUE(t.box.bottom <= line || t.box.top >= line);
        if (line < 5) EXPECT_GT(t.box.bottom, line - 0.25) << "a stacked leader crosses the line at " << line;
        else EXPECT_LT(t.box.top, line + 0.25) << "a stacked leader crosses the line at " << line;
      }
    }
  }
}

TEST(DepthTextsStack, ALabelCrowdedOffItsTickIsNamedByTheNoteItWasRecordedWith) {
  // Two labels on ticks three hundredths of an inch apart between ticks as near: the second has no
  // place nearer its own tick than the others off the first; given a note, it is named.
  for (const DepthTextKind kind : {DepthTextKind::Boundary, DepthTextKind::Scale}) {
    SCOPED_TRACE(static_cast<int>(kind));
    veDAD pdf;
    pdf.BeginMeasuring();
    pdf.SetFont("Arial", 8, 0, 0);
    DepthTexts placer;
    placer.setBand(1, 9);
    for (const double y : {3.97, 4.06}) placer.addTick(y);
    for (const double y : {4.0, 4.03}) {
      placer.addTick(y);
      DepthText t = tickLabel(kind, y == 4.0 ? "12" : "12.1", y);
      t.rank = kind == DepthTextKind::Scale ? 1 : 0;
      placer.add(t);
    }
    std::vector<std::string> notes;
    const qv::print::JobNotesScope scope(notes);
    const std::vector<PlacedDepthText> placed = placer.place(pdf);
    EXPECT_EQ(placed.size(), 1u);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("\"12.1\""), std::string::npos) << notes[0];
  }
}

TEST(DepthTextsStack, AScaleLabelKeepsOffTheTicksDrawnIntoItsColumn) {
  // A label of the scale on its tick at 4 in, between ticks at 3.9 and 4.1, in a room from 1 in to
  // 1.5 in across which a tick from the other side line may run: one beside its figures leaves it
  // where it asked to stand; one through its line a little below its tick moves it up, no further
  // than its own tick allows; one through its tick leaves it no place at 8 points, and it is set
  // smaller, beside the line, still nearer its own tick than the next.
  struct Case {
    const char* name;
    PageBox line;
    bool placed;
    bool smaller = false;
  };
  const double half = 0.005;
  const Case cases[] = {
      {"beside its figures", {1.4, 4 - half, 1.5, 4 + half}, true},
      {"a little below its tick", {1, 4.05 - half, 1.5, 4.05 + half}, true},
      {"through its tick", {1, 4 - half, 1.5, 4 + half}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    veDAD pdf;
    pdf.BeginMeasuring();
    pdf.SetFont("Arial", 8, 0, 0);
    DepthTexts placer;
    placer.setBand(1, 9);
    for (const double y : {3.9, 4.1}) placer.addTick(y);
    placer.addTick(4);
    placer.addTickLine(c.line);
    placer.add(tickLabel(DepthTextKind::Scale, "12", 4));
    std::vector<std::string> notes;
    const qv::print::JobNotesScope scope(notes);
    const std::vector<PlacedDepthText> placed = placer.place(pdf);
    ASSERT_EQ(placed.size(), c.placed ? 1u : 0u);
    EXPECT_EQ(notes.size(), c.placed ? 0u : 1u);
    if (!c.placed) continue;
    const PageBox& box = placed[0].box;
    EXPECT_TRUE(apart(box, c.line)) << box.top << " " << box.bottom;
    EXPECT_EQ(placed[0].size < 8, c.smaller);
    if (c.smaller) {
      EXPECT_LT(std::fabs((box.top + box.bottom) / 2 - 4), 0.05) << "nearer its own tick than 3.9 or 4.1";
      continue;
    }
    EXPECT_LT(box.top, 4);
    EXPECT_GT(box.bottom, 4);
  }
}

// A boundary's label "34" on its tick at 4 in, in the band from bandTop to bandBottom, beside
// lines of a sample's box in the next column: where it was placed (none where it was left out),
// the middle of its figures there, and the job's notes.
struct LabelBesideLines {
  std::vector<PlacedDepthText> placed;
  double figures = 0;
  std::vector<std::string> notes;
};

LabelBesideLines placeLabelBeside(double bandTop, double bandBottom,
                                  const std::vector<std::pair<double, DepthTexts::BoxSide>>& lines) {
  veDAD pdf;
  pdf.BeginMeasuring();
  pdf.SetFont("Arial", 8, 0, 0);
  DepthTexts placer;
  placer.setBand(bandTop, bandBottom);
  placer.addTick(4);
  for (const auto& [y, side] : lines) placer.addSideLine(y, side);
  placer.add(tickLabel(DepthTextKind::Boundary, "34", 4));
  LabelBesideLines out;
  const qv::print::JobNotesScope scope(out.notes);
  out.placed = placer.place(pdf);
  if (!out.placed.empty()) {
    pdf.SetFontSize(static_cast<float>(out.placed[0].size));
    out.figures = out.placed[0].box.top + pdf.FiguresMiddle();
  }
  return out;
}

TEST(DepthTextsStack, AScaleLabelBesideASamplesLineReadsAtItsOwnTickOrIsNamed) {
  // A boundary's label on its tick at 4 in, two and a half points inside the band's top or foot,
  // so that it stands off its tick toward a sample's lines in the next column: a box's edge just
  // under two points off, which the print's rounding may part from the tick; two boxes' edges a
  // point and a half apart, which print as one mark reaching three points off. Set smaller it
  // would fit between tick and line, nearer a line than its tick, where it reads as the box's
  // depth: it stands nearer its tick, or is left out and named.
  using Side = DepthTexts::BoxSide;
  struct Case {
    const char* name;
    double bandTop, bandBottom;
    std::vector<std::pair<double, Side>> lines;
  };
  const Case cases[] = {
      {"a box's edge below, at the band's top",
       4 - 2.5 * kPoint,
       9,
       {{4 - 3 * kPoint, Side::Below}, {4 + 1.98 * kPoint, Side::Above}}},
      {"two boxes' edges above, at the band's foot",
       1,
       4 + 2.5 * kPoint,
       {{4 - 3.2 * kPoint, Side::Above}, {4 - 1.8 * kPoint, Side::Below}, {4 + 3 * kPoint, Side::Above}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LabelBesideLines label = placeLabelBeside(c.bandTop, c.bandBottom, c.lines);
    if (label.placed.empty()) {
      ASSERT_EQ(label.notes.size(), 1u);
      EXPECT_NE(label.notes[0].find("\"34\""), std::string::npos) << label.notes[0];
      continue;
    }
    for (const auto& line : c.lines)
      EXPECT_LT(std::fabs(label.figures - 4), std::fabs(label.figures - line.first)) << line.first;
  }
}

TEST(DepthTextsStack, AScaleLabelBesideABoxLineOneWithItsTickKeepsAPointFromItWhereTheBoxLiesBeyond) {
  // A boundary's label on its tick at 4 in, two and a half points inside the band's top (or foot),
  // pushed off its tick toward a sample's line a point and two thirds off, which prints as one
  // mark with the tick. Where the box lies between the line and the tick the label may stand
  // beside the line, up to it. Where the box lies beyond the line, its sampler's strokes run into
  // the line at the side and thicken it away from the tick: the figures stand a point from the
  // tick at the most, never on the line.
  using Side = DepthTexts::BoxSide;
  struct Case {
    const char* name;
    double bandTop, bandBottom, line;
    Side box;
    bool beyond;
  };
  const Case cases[] = {
      {"a box's top below, the box below it", 4 - 2.5 * kPoint, 9, 4 + 1.66 * kPoint, Side::Below, true},
      {"a box's bottom below, the box over the tick", 4 - 2.5 * kPoint, 9, 4 + 1.66 * kPoint, Side::Above, false},
      {"a box's bottom above, the box above it", 1, 4 + 2.5 * kPoint, 4 - 1.66 * kPoint, Side::Above, true},
      {"a box's top above, the box over the tick", 1, 4 + 2.5 * kPoint, 4 - 1.66 * kPoint, Side::Below, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LabelBesideLines label = placeLabelBeside(c.bandTop, c.bandBottom, {{c.line, c.box}});
    ASSERT_EQ(label.placed.size(), 1u);
    EXPECT_TRUE(label.notes.empty()) << label.notes.front();
    const double off = std::fabs(label.figures - 4);
    if (c.beyond) {
      EXPECT_LE(off, kPoint + 1e-6) << off / kPoint;
    } else {
      EXPECT_GT(off, kPoint) << "the room up to the line is the label's";
      EXPECT_LE(off, 1.66 * kPoint + 1e-6) << "not past the line";
    }
  }
}

TEST(DepthTextsStack, ABoundaryOnAGridTickIsLabelledOnceWhereItsHeightIsWorkedOutAHairApart) {
  // A layer boundary at 21 m on the grid's tick of 21 m: the scale and the layer work out its
  // page height a few hundred-thousandths of an inch apart. The two labels "21" are one, kept
  // beside the tick without a word; the boundary's tick is the grid's.
  veDAD pdf;
  pdf.BeginMeasuring();
  pdf.SetFont("Arial", 8, 0, 0);
  DepthTexts placer;
  placer.setBand(1, 9);
  const double grid = 4, boundary = 4 + 2.4e-5;
  for (const double y : {3.8, grid, boundary, 4.2}) placer.addTick(y);
  placer.addSideLine(grid + 1.75 * kPoint, DepthTexts::BoxSide::Above);
  placer.add(tickLabel(DepthTextKind::Scale, "21", grid));
  placer.add(tickLabel(DepthTextKind::Boundary, "21", boundary));
  std::vector<std::string> notes;
  const qv::print::JobNotesScope scope(notes);
  const std::vector<PlacedDepthText> placed = placer.place(pdf);
  EXPECT_EQ(placed.size(), 1u);
  EXPECT_TRUE(notes.empty()) << notes.front();
}

TEST(DepthTextsStack, TheGridsFootLabelGoesBeforeABoundarysLabelNearerTheLine) {
  // The scale's foot tick lies half a line's width below the band's foot, a boundary's tick a
  // hair above it, nearer the band's foot: both labels ask for the one place just inside the
  // line. The grid's label takes it; the boundary's gives way, without a word.
  veDAD pdf;
  pdf.BeginMeasuring();
  pdf.SetFont("Arial", 8, 0, 0);
  DepthTexts placer;
  placer.setBand(1, 8.995);
  for (const double y : {8.8, 8.997, 9.0}) placer.addTick(y);
  const auto label = [](DepthTextKind kind, const char* text, double y) {
    DepthText t = tickLabel(kind, text, y);
    t.rank = kind == DepthTextKind::Boundary ? 1 : 0;
    if (kind != DepthTextKind::Scale) t.note.clear();
    return t;
  };
  placer.add(label(DepthTextKind::Scale, "35", 9.0));
  placer.add(label(DepthTextKind::Boundary, "34.95", 8.997));
  std::vector<std::string> notes;
  const qv::print::JobNotesScope scope(notes);
  const std::vector<PlacedDepthText> placed = placer.place(pdf);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_GT(placed[0].box.bottom, 8.9);
  EXPECT_LT(placed[0].box.right - placed[0].box.left, 0.2) << "the boundary's five figures stand at the foot";
  EXPECT_TRUE(notes.empty()) << notes.front();
}

TEST(DepthTextsStack, AThinLayersTextStaysInItsLayerOrIsNamedAndTheNextLayersKeepsToItsOwn) {
  // A layer a little over a tenth of an inch thick at the band's top, whose consistency takes two
  // lines in a narrow column at 8 points; the next layer, long and empty below its own
  // consistency, begins just below it. Neither text may stand beside the other's layer: set
  // smaller on one line, the thin layer's text stands inside its own layer; where even 4 points
  // do not fit it there (a column that shrinks its texts into a layer too narrow for the words on
  // one line), it is left out and named, never moved down beside the next layer. The next layer's
  // text stands in its own layer either way.
  const auto consistency = [](const char* text, double top, double bottom, double width) {
    DepthText t;
    t.kind = DepthTextKind::Layer;
    t.text = text;
    t.depthY = t.spanTop = top;
    t.spanBottom = bottom;
    t.vertical = 8;
    t.left = 1;
    t.right = 1 + width;
    t.fontSize = 8;
    t.note = std::string("the consistency \"") + text + "\"";
    return t;
  };
  struct Case {
    const char* name;
    double width;
    bool shrink;  // the column shrinks its texts into their layer: two lines of 4 points are taller than it
  };
  const Case cases[] = {{"fitted to the width", 0.4, false}, {"shrunk into the layer", 0.2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<DepthText> texts{consistency("Very dense", 1, 1.13, c.width),
                                 consistency("Medium dense", 1.13, 3, c.width)};
    for (DepthText& t : texts)
      if (c.shrink) t.fitHeight = t.spanBottom - t.spanTop;
    Placing p = place(texts, 1, 9, {1.13});
    std::sort(p.placed.begin(), p.placed.end(),
              [](const PlacedDepthText& a, const PlacedDepthText& b) { return a.box.top < b.box.top; });
    expectStackedInOrder(p);
    ASSERT_EQ(p.placed.size(), c.shrink ? 1u : 2u);
    const PlacedDepthText& next = p.placed.back();
    EXPECT_GT(next.box.top, 1.13) << "the next layer's text stands in its own layer";
    EXPECT_LT(next.box.bottom, 3);
    EXPECT_FALSE(next.leader);
    if (c.shrink) {
      ASSERT_EQ(p.notes.size(), 1u);
      EXPECT_NE(p.notes[0].find("\"Very dense\""), std::string::npos) << p.notes[0];
      continue;
    }
    EXPECT_TRUE(p.notes.empty()) << p.notes.front();
    const PlacedDepthText& thin = p.placed.front();
    EXPECT_GE(thin.box.top, 1);
    EXPECT_LE(thin.box.bottom, 1.13 - 0.25 * kPoint) << "off the boundary's line, inside its layer";
    EXPECT_LT(thin.size, 8);
    EXPECT_GE(thin.size, 4);
  }
}

TEST(DepthTextsStack, ARemarkAtTheBandsTopStandsAboveAWellLabelJustBelowIt) {
  // A sample's remark of two lines hung from a sample on the band's top, and a well label of two
  // lines a seventh of an inch below it in the same column, which the remarks column sets first.
  // Standing at its depth, the label leaves no room above it for the remark: the remark keeps its
  // place, and the label stacks below it, tied to its depth by a leader in the column's margin.
  DepthText remark;
  remark.kind = DepthTextKind::Sample;
  remark.text = "LL=45, PI=22";
  remark.depthY = remark.spanTop = 1;
  remark.spanBottom = 1.32;
  remark.vertical = 8;
  remark.left = 1;
  remark.right = 1.5;
  remark.horizontal = 1;
  remark.fontSize = 8;
  remark.paragraph = true;
  remark.laneLeft = 1 - 2 * kPoint;
  remark.laneRight = 1.5 + 2 * kPoint;
  remark.note = "the remarks \"LL=45, PI=22\"";
  DepthText label = remark;
  label.kind = DepthTextKind::Well;
  label.text = "Bentonite seal";
  label.depthY = label.spanTop = label.spanBottom = 1.13;
  label.vertical = 32;
  label.paragraph = false;
  label.rank = -1;
  label.note = "the well label \"Bentonite seal\"";
  const Placing p = place({remark, label}, 1 + 0.5 * kPoint, 9);
  EXPECT_TRUE(p.notes.empty()) << p.notes.front();
  ASSERT_EQ(p.placed.size(), 2u);
  // Placed in depth order: the remark first, where it hangs from its sample.
  EXPECT_LT(p.placed[0].box.top, 1.05);
  EXPECT_FALSE(p.placed[0].leader);
  EXPECT_TRUE(apart(p.placed[0].box, p.placed[1].box));
  EXPECT_GT(p.placed[1].box.top, p.placed[0].box.bottom);
  EXPECT_TRUE(p.placed[1].leader);
}

TEST(DepthTextsStack, ARemarkCrowdedBetweenTheRemarkAboveAndAWellLabelBelowStandsBetweenThem) {
  // A remarks column's room of twenty points with a margin of lanes either side: a
  // remark of two lines a third of an inch above a remark of three lines, both centred on their
  // samples, and a well label of two small lines a hair below the second remark's sample top,
  // whose arrow runs from the well a point into the room. The label, set first at its depth,
  // leaves the second remark no room below the first. Above the arrow, the remark's first line
  // would stand beside the first remark's sample, where a reader takes it for that sample's: it
  // hangs below the arrow instead, its first line nearer its own sample, and the label, which no
  // other label's depth bounds, stacks below it, tied to its arrow by a leader that starts on the
  // arrow: one from the label's middle would start beside the remark, which a reader then takes
  // for the arrow's label.
  const double room = 19.84 * kPoint, margin = 5.92 * kPoint;
  const auto remark = [&](const char* text, double top, double bottom) {
    DepthText t;
    t.kind = DepthTextKind::Sample;
    t.text = text;
    t.depthY = t.spanTop = top * kPoint;
    t.spanBottom = bottom * kPoint;
    t.vertical = 32;
    t.left = 1;
    t.right = 1 + room;
    t.horizontal = 1;
    t.fontSize = 7;
    t.paragraph = true;
    t.laneLeft = 1 - margin;
    t.laneRight = 1 + room + margin;
    t.note = std::string("the remarks \"") + text + "\"";
    return t;
  };
  std::vector<DepthText> texts{remark("LL=45, PI=22", 363.19, 367.34), remark("PID 12 ppm", 386.26, 391.79)};
  texts[0].fontSize = 6.1;
  DepthText label = texts[1];
  label.kind = DepthTextKind::Well;
  label.text = "Bentonite seal";
  label.depthY = label.spanTop = label.spanBottom = 388.75 * kPoint;
  label.left = 1 + 2 * kPoint;
  label.fontSize = 4.2;
  label.paragraph = false;
  label.rank = -1;
  label.note = "the well label \"Bentonite seal\"";
  texts.push_back(label);
  veDAD pdf;
  pdf.BeginMeasuring();
  pdf.SetFont("Arial", 7, 0, 0);
  DepthTexts placer;
  placer.setBand(234.45 * kPoint, 556.52 * kPoint);
  const PageBox arrow{1 - 16.7 * kPoint, label.depthY - 0.45 * kPoint, 1 + kPoint, label.depthY + 0.45 * kPoint};
  placer.keepOff(arrow);
  texts.back().tieLeft = arrow.left;
  texts.back().tieRight = arrow.right;
  for (const DepthText& t : texts) placer.add(t);
  Placing p{texts, {}, {}};
  const qv::print::JobNotesScope scope(p.notes);
  p.placed = placer.place(pdf);
  EXPECT_TRUE(p.notes.empty()) << p.notes.front();
  ASSERT_EQ(p.placed.size(), 3u);
  std::sort(p.placed.begin(), p.placed.end(),
            [](const PlacedDepthText& a, const PlacedDepthText& b) { return a.box.top < b.box.top; });
  expectStackedInOrder(p);
  for (const PlacedDepthText& t : p.placed) EXPECT_TRUE(apart(t.box, arrow));
  // The second remark meets its sample, its first line nearer it than the first remark's sample.
  EXPECT_GE(p.placed[1].box.top, arrow.bottom);
  EXPECT_LT(p.placed[1].box.top, texts[1].spanBottom);
  EXPECT_GT(p.placed[1].box.top, (367.34 + 386.26) / 2 * kPoint - 3 * kPoint);
  EXPECT_FALSE(p.placed[1].leader);
  EXPECT_TRUE(p.placed[2].leader);
  EXPECT_GE(p.placed[2].box.top, p.placed[1].box.bottom);
  ASSERT_FALSE(p.placed[2].leaderLines.empty());
  const PageBox& stroke = p.placed[2].leaderLines.front();
  EXPECT_GE(stroke.left, arrow.left - kPoint);
  EXPECT_LE(stroke.right, arrow.right + kPoint);
  EXPECT_LE(stroke.top, label.depthY + 1e-6);
}

TEST(DepthTextsStack, ARemarkHungAtTheBandsFootReadsAtItsOwnSampleOrIsNamed) {
  // A remark at the smallest size hung from a sample of no length 5.5 points above the band's
  // foot, the next sample's top 4 points below it: too little room below for the remark whole, so
  // it hangs, cut at the foot. A note the column drew itself ends a point below the remark's depth,
  // which leaves the remark no place whole nearer its own sample. Hung from its own depth, its
  // first line would read nearer the next sample's. It is set higher, where its first line reads
  // nearer its own sample; where that would cross the note, it is left out and named.
  const double depth = 5, next = depth + 4 * kPoint, foot = depth + 5.5 * kPoint;
  DepthText remark;
  remark.kind = DepthTextKind::Sample;
  remark.text = "Disturbed";
  remark.depthY = remark.spanTop = remark.spanBottom = depth;
  remark.recordTop = remark.recordBottom = depth;
  remark.vertical = 8;
  remark.left = 1;
  remark.right = 1.8;
  remark.horizontal = 1;
  remark.fontSize = 4;
  remark.paragraph = true;
  remark.note = "the remarks \"Disturbed\"";
  veDAD pdf;
  pdf.BeginMeasuring();
  pdf.SetFont("Arial", 4, 0, 0);
  DepthTexts placer;
  placer.setBand(1, foot);
  placer.addRecord(DepthTextKind::Sample, next, next + 1.5 * kPoint);
  // Its box's room above its letters reaches over the note's foot.
  placer.keepOffText({1, depth - 8 * kPoint, 1.8, depth + kPoint}, 1.5 * kPoint);
  placer.add(remark);
  std::vector<std::string> notes;
  const qv::print::JobNotesScope scope(notes);
  const std::vector<PlacedDepthText> placed = placer.place(pdf);
  for (const PlacedDepthText& t : placed) {
    pdf.SetFontSize(static_cast<float>(t.size));
    EXPECT_LE(t.box.top + pdf.TextHeight() / 2, (depth + next) / 2) << "its first line reads at the next sample";
  }
  if (placed.empty()) {
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("the remarks \"Disturbed\""), std::string::npos) << notes[0];
  }
}

TEST(DepthTextsStack, NoLeaderCrossesTheLettersOfATextTheColumnDrewItself) {
  // A water note asking to stand just below its level at 1.09 in, a line of a description drawn
  // across the column from 1.1 in to 1.2 in. Just below that line is nearer than just above it,
  // but a leader from the level would run down through the line's letters: the note stands above
  // the line, on its level, and needs no leader. A line kept off as a mark, not a text, is one a
  // leader may step over.
  for (const bool text : {true, false}) {
    SCOPED_TRACE(text ? "a description's line" : "a line across the column");
    veDAD pdf;
    pdf.BeginMeasuring();
    pdf.SetFont("Arial", 8, 0, 0);
    DepthTexts placer;
    placer.setBand(0.5, 9);
    const PageBox line{1, 1.1, 2, 1.2};
    if (text) placer.keepOffText(line);
    else placer.keepOff(line);
    DepthText note;
    note.kind = DepthTextKind::Water;
    note.text = "Perched";
    note.depthY = note.spanTop = note.spanBottom = 1.09;
    note.vertical = 8;
    note.left = 1;
    note.right = 2;
    note.horizontal = 2;
    note.fontSize = 8;
    note.note = "the water note \"Perched\"";
    placer.add(note);
    std::vector<std::string> notes;
    const qv::print::JobNotesScope scope(notes);
    const std::vector<PlacedDepthText> placed = placer.place(pdf);
    EXPECT_TRUE(notes.empty()) << notes.front();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_TRUE(apart(placed[0].box, line));
    if (text) {
      EXPECT_LE(placed[0].box.bottom, line.top);
      EXPECT_FALSE(placed[0].leader);
    } else {
      EXPECT_GE(placed[0].box.top, line.bottom) << "the nearer place, led to over the line";
      EXPECT_TRUE(placed[0].leader);
    }
  }
}

}  // namespace

TEST(DepthTextsStack, LeadersInOneLaneStandApartEndToEnd) {
  // Three samples over each other at the band's top, the first run on from the page before: each
  // ID set in the middle of its box pushes the next down past its own, and each leader runs up to
  // its box in the lane beside the IDs. Two leaders there end to end, a hair apart, read as one
  // line from the first ID to the last, tying neither to its own depth: they stand as far apart as
  // lanes do, or run in lanes of their own.
  struct Box {
    int n;
    double top, bottom;
  };
  std::vector<DepthText> texts;
  for (const Box& b : {Box{12, 2.124, 2.652}, Box{13, 2.150, 2.414}, Box{14, 2.163, 2.560}}) {
    DepthText t = sampleID(b.n, b.top);
    t.spanTop = std::max(b.top, 2.150);
    t.spanBottom = b.bottom;
    t.recordTop = b.top;
    t.recordBottom = b.bottom;
    t.left = 1.514;
    t.right = 1.836;
    t.horizontal = 4;
    t.fontSize = 7;
    t.fitHeight = t.spanBottom - t.spanTop;
    texts.push_back(t);
  }
  const Placing p = place(texts, 2.150, 14);
  ASSERT_EQ(p.placed.size(), texts.size());
  // Each leader's upright stroke, the first of its lines (an elbow turning in to its text follows).
  std::vector<PageBox> strokes;
  for (const PlacedDepthText& t : p.placed)
    if (t.leader && !t.leaderLines.empty()) strokes.push_back(t.leaderLines.front());
  ASSERT_GE(strokes.size(), 2u);
  for (std::size_t i = 0; i < strokes.size(); ++i)
    for (std::size_t k = i + 1; k < strokes.size(); ++k) {
      const PageBox& a = strokes[i];
      const PageBox& b = strokes[k];
      if (a.right <= b.left || b.right <= a.left) continue;
      EXPECT_GE(std::max(a.top, b.top) - std::min(a.bottom, b.bottom), 1.5 * kPoint - 1e-9)
          << "leaders " << i << " and " << k << " at " << a.top << "-" << a.bottom << " and " << b.top << "-"
          << b.bottom;
    }
}
