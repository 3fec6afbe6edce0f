// What the drawing operations of the writer put into page content, checked line by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "base/TextUtil.h"
#include "pdf/veDAD.h"
#include "support/PageRaster.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"

namespace {

// Reaches the writer's recorded state and the page buffer.
class Probe : public veDAD {
 public:
  using veDAD::mvarColorFill;
  using veDAD::mvarColorFillStencil;
  using veDAD::mvarColorLine;
  using veDAD::mvarColorText;
  using veDAD::mvarColorTextEmpty;
  using veDAD::mvarColorTextStencil;
  using veDAD::mvarCurrX;
  using veDAD::mvarCurrY;
  using veDAD::mvarInStencil;
  using veDAD::mvarKUnit;
  using veDAD::mvarLineWidth;
  using veDAD::mvarPageHeight;
  using veDAD::aLAYER;
  using veDAD::aOBJECT;
  using veDAD::mvarNoteOnPage;
  using veDAD::mvarLastSpaceRect;
  using veDAD::aSTATE;
  using veDAD::mvarBufferPattern;
  using veDAD::mvarColorFillEmpty;
  using veDAD::mvarColorLineEmpty;
  using veDAD::mvarColorLineStencil;
  using veDAD::mvarGSCount;
  using veDAD::mvarLAYERCount;
  using veDAD::mvarOBCount;
  using veDAD::mvarOBJResource;
  using veDAD::mvarSHResource;
  using veDAD::mvarShadingName;
  using veDAD::mvarShadingParam;
  using veDAD::sngCellX;
  using veDAD::sngCellY;
  using veDAD::tablemaxX;
  using veDAD::tablemaxY;
  using veDAD::zzBStringValue;
  using veDAD::zzPath;
  using veDAD::zzSpaceLoad;
  using veDAD::zzSpaceSave;

  // The content lines appended since the last call.
  std::vector<std::string> take() {
    // The page buffer only grows while a page is open, so the text after mark_ is what is new. On
    // a page with a fresh, shorter buffer an old mark would lie past the end and substr would
    // throw.
    std::string all = zzBStringValue(mvarBufferPage);
    std::string fresh = all.substr(mark_);
    mark_ = all.size();
    auto lines = qv::split(fresh, "\r");
    // A carriage return separates the lines, so new text begins with one and split yields an empty
    // first piece. Other empty pieces stay: a paint style that writes nothing still adds an empty
    // line, and the tests count on seeing it.
    if (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
    return lines;
  }
  void skip() { take(); }
  // A new page starts a new buffer.
  void restart() { mark_ = 0; }

 private:
  std::size_t mark_ = 0;
};

// Gives each test an open document on its first page, with what page setup wrote already skipped,
// so take() returns the test's own output.
class DrawingWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    w.BeginDoc((dir / "t.pdf").string());
    w.BeginPage(0);
    w.skip();
  }
  // Runs after tests that ended the document themselves as well as those that left it open.
  void TearDown() override { w.AbortDoc(); }
  // Declared before the writer on purpose: members are destroyed in reverse order, so the writer
  // goes first, while its directory still exists.
  qv::test::TempDir dir;
  Probe w;
};

using Lines = std::vector<std::string>;

TEST_F(DrawingWriter, ColourSettersStoreAndWrite) {
  struct Case {
    bool fill;
    const char* text;
    const char* stored;
    const char* stencil;
    const char* line;  // nullptr: nothing appended
  };
  // A second part after ";" is the stencil colour, written as numbers ahead of the pattern name;
  // without it the pattern is set through /Pattern. "#F00" is read as the number 000F00, so green
  // is 15 / 255 = 0.059, not full red. In "sand;soil" the second part is no colour: the name is
  // stored but no line is written. In pattern names, spaces and brackets become #20, #28 and #29.
  const Case cases[] = {
      {true, "white", "#FFFFFF", "", "1 1 1 rg"},
      {false, "navy", "#000080", "", "0 0 0.502 RG"},
      {true, "sand", "SAND", "", "/Pattern cs /SAND scn"},
      {true, "sand;red", "SAND", "#FF0000", "/xxCSxx cs 1 0 0 /SAND scn"},
      {false, "sand;%50", "SAND", "#808080", "/xxCSxx CS 0.502 0.502 0.502 /SAND SCN"},
      {true, "#FF8000", "#FF8000", "", "1 0.502 0 rg"},
      {true, "#F00", "#F00", "", "0 0.059 0 rg"},
      {true, "  #ff0000", "#FF0000", "", "1 0 0 rg"},
      {true, "sand;soil", "SAND", "", nullptr},
      {true, "Gill Sans (Light)", "GILL SANS (LIGHT)", "", "/Pattern cs /GILL#20SANS#20#28LIGHT#29 scn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A plain colour does not clear the stencil, so without this a row would see the stencil of
    // the row before.
    w.mvarColorFillStencil.clear();
    w.mvarColorLineStencil.clear();
    if (c.fill) w.SetColorFill(c.text);
    else w.SetColorLine(c.text);
    EXPECT_EQ(c.fill ? w.mvarColorFill : w.mvarColorLine, c.stored);
    EXPECT_EQ(c.fill ? w.mvarColorFillStencil : w.mvarColorLineStencil, c.stencil);
    EXPECT_FALSE(c.fill ? w.mvarColorFillEmpty : w.mvarColorLineEmpty);
    Lines got = w.take();
    if (c.line) EXPECT_EQ(got, Lines{c.line});
    else EXPECT_TRUE(got.empty());
  }
  w.SetColorFill("black");
  EXPECT_EQ(w.GetColorFill(), "#000000");
}

// A document passes through many colour texts, taking turns (a log's layers through their
// materials' hatch colours); the writer keeps what it resolved, up to a bound. Each text, given
// again after hundreds of others, still stores and writes what it did the first time.
TEST_F(DrawingWriter, ManyColoursInTurnWriteWhatTheyDidTheFirstTime) {
  // Three kinds take turns: "@r;g;b", a numbered pattern with a stencil colour, and a grey
  // percentage. For example i = 300 gives "@44;1;7". The percentages repeat after 101 values, so
  // some texts come round again during the first pass too.
  std::vector<std::string> texts;
  for (int i = 0; i < 600; ++i)
    texts.push_back(i % 3 == 0   ? "@" + std::to_string(i % 256) + ";" + std::to_string(i / 256) + ";7"
                    : i % 3 == 1 ? "sand" + std::to_string(i) + ";#" + std::string(i % 2 ? "00FF00" : "0000FF")
                                 : "%" + std::to_string(i % 101));
  std::vector<std::pair<std::string, Lines>> first;
  // A plain colour leaves the stencil set before it: each starts from none.
  for (const std::string& text : texts) {
    w.mvarColorFillStencil.clear();
    w.SetColorFill(text);
    // Both the recorded colour and the written line are kept, as either could go wrong when a
    // remembered result is used.
    first.emplace_back(w.mvarColorFill + "|" + w.mvarColorFillStencil, w.take());
  }
  for (int round = 0; round < 2; ++round)
    for (std::size_t i = 0; i < texts.size(); ++i) {
      // The second round runs backwards, so that texts used last come first and the order of use
      // differs from the first round.
      const std::size_t at = round == 0 ? i : texts.size() - 1 - i;
      SCOPED_TRACE(texts[at]);
      w.mvarColorFillStencil.clear();
      w.SetColorFill(texts[at]);
      EXPECT_EQ(w.mvarColorFill + "|" + w.mvarColorFillStencil, first[at].first);
      EXPECT_EQ(w.take(), first[at].second);
    }
  w.SetColorFill("@255;128;0");
  // The exact lines are checked as well; comparing with the first pass alone would accept a result
  // that was wrong from the start.
  EXPECT_EQ(w.take(), Lines{"1 0.502 0 rg"});
  w.SetColorLine("sand7;#00FF00");
  EXPECT_EQ(w.take(), Lines{"/xxCSxx CS 0 1 0 /SAND7 SCN"});
}

// Past the bound, what the writer kept is let go: one of the colours it looked up last, given
// again right then, is resolved anew, not read from what was let go.
TEST_F(DrawingWriter, AColourGivenAgainAsTheKeptOnesAreLetGoWritesWhatItDid) {
  for (int i = 0; i < 256; ++i) w.SetColorFill("@" + std::to_string(i) + ";0;0");
  w.skip();
  // This is the colour already in force, yet its line is written again; repeated colours are not
  // dropped from the content.
  w.SetColorFill("@255;0;0");
  EXPECT_EQ(w.take(), Lines{"1 0 0 rg"});
  w.SetColorLine("@254;0;0");
  // 254 / 255 = 0.996. It goes to the line colour, so what is remembered must serve fill and line
  // alike, with RG in place of rg.
  EXPECT_EQ(w.take(), Lines{"0.996 0 0 RG"});
  EXPECT_EQ(w.GetColorFill(), "#FF0000");
}

TEST_F(DrawingWriter, EmptyAndBlankColoursOnlyRaiseTheEmptyFlag) {
  // "@1;2" counts as blank because a colour needs three parts, and ";" because both its parts are
  // empty.
  for (const char* blank : {"", " ", "   ", "\t", ";", "@1;2"}) {
    SCOPED_TRACE(std::string("\"") + blank + "\"");
    // The colours are set anew each round because a real colour lowers the empty flag; otherwise
    // the flags raised by the previous text would satisfy the checks.
    w.SetColorFill("red");
    w.SetColorLine("blue");
    w.SetColorText("green");
    w.skip();
    w.SetColorFill(blank);
    w.SetColorLine(blank);
    w.SetColorText(blank);
    EXPECT_TRUE(w.take().empty());
    EXPECT_EQ(w.GetColorFill(), "#FF0000");
    EXPECT_EQ(w.mvarColorLine, "#0000FF");
    EXPECT_EQ(w.mvarColorText, "#008000");
    EXPECT_TRUE(w.mvarColorFillEmpty);
    EXPECT_TRUE(w.mvarColorLineEmpty);
    EXPECT_TRUE(w.mvarColorTextEmpty);
  }
}

TEST_F(DrawingWriter, StencilColourOutlivesPlainColours) {
  w.SetColorFill("sand;#00FF00");
  w.SetColorFill("#0000FF");
  // The fill keeps its stencil colour after a plain colour, whereas the text colour, checked
  // below, clears it. The two setters must not be made alike.
  EXPECT_EQ(w.mvarColorFillStencil, "#00FF00");
  w.SetColorText("sand;#00FF00");
  EXPECT_TRUE(w.take().size() == 2);  // the text colour writes nothing
  EXPECT_EQ(w.mvarColorText, "SAND");
  EXPECT_EQ(w.mvarColorTextStencil, "#00FF00");
  w.SetColorText("blue");
  EXPECT_EQ(w.mvarColorTextStencil, "");
}

TEST_F(DrawingWriter, ColourSettersDoNothingInsideAStencilCell) {
  w.SetColorFill("red");
  // The last argument, 1, makes a stencil cell, which takes its colour from whoever paints with
  // it. Until EndTiling the setters leave the colours and even the empty flag alone.
  w.BeginTiling("hatch", 0, 0, 1, 1, 1, 1, 1);
  w.SetColorFill("blue");
  w.SetColorLine("blue");
  w.SetColorText("blue");
  w.SetColorFill("");
  EXPECT_EQ(w.mvarColorFill, "#FF0000");
  EXPECT_FALSE(w.mvarColorFillEmpty);
  EXPECT_NE(w.mvarColorLine, "#0000FF");
  EXPECT_NE(w.mvarColorText, "#0000FF");
  w.EndTiling();
  w.skip();
  w.SetColorFill("blue");
  EXPECT_EQ(w.take(), Lines{"0 0 1 rg"});
}

TEST(DrawingWriterNoPage, ColoursAreStoredWithoutAnOpenPage) {
  Probe w;
  // There is no page buffer to write to at this point; the setter must still record the colour.
  w.SetColorFill("red");
  EXPECT_EQ(w.GetColorFill(), "#FF0000");
}

TEST_F(DrawingWriter, LineWidthIsRecordedInPoints) {
  w.SetLineWidth(0);
  EXPECT_EQ(w.take(), Lines{"0 w"});
  w.SetLineWidth(0.5f);
  // A negative width is ignored: the single line taken next is from the 0.5 before it, 0.5 * 72 =
  // 36.
  w.SetLineWidth(-1);
  EXPECT_EQ(w.take(), Lines{"36 w"});
  EXPECT_FLOAT_EQ(w.mvarLineWidth, 36);
  w.SetLineWidth(0.001f);
  EXPECT_EQ(w.take(), Lines{"0.072 w"});
  EXPECT_NEAR(w.GetLineWidth(), 0.001, 1e-7);
  // The width is held in points and divided by the current unit when read, so a change of scale
  // alters the number returned but not the line.
  w.SetScale(0, 1);  // the point as user unit
  EXPECT_NEAR(w.GetLineWidth(), 0.072, 1e-6);
}

TEST_F(DrawingWriter, LineStyleWritesCapJoinAndMiter) {
  // A miter limit of 0 means none is written, so only the cap and join lines appear.
  w.SetLineStyle(64, 0);
  EXPECT_EQ(w.take(), (Lines{"2 J", "0 j"}));
  w.SetLineStyle(0x22, 10);
  EXPECT_EQ(w.take(), (Lines{"1 J", "1 j", "10 M"}));
  w.SetLineStyle(0x11, 1);
  EXPECT_EQ(w.take(), (Lines{"0 J", "0 j", "1 M"}));
}

TEST_F(DrawingWriter, DashPatterns) {
  // Each row is pattern, phase and expected line. The phase is scaled like the lengths, 1 inch
  // becoming 72, but a solid line ignores it. Lists typed as numbers get a blank after the bracket
  // and named patterns do not, so the comparison depends on that spacing.
  const std::array<const char*, 3> inch[] = {
      {"", "5", "[ ] 0 d"},
      {"solid", "3", "[ ] 0 d"},
      {"SoLiD", "3", "[ ] 0 d"},
      {"Dash", "1", "[7.2 ] 72 d"},
      {"  dot  ", "0", "[3.6 ] 0 d"},
      {"dashdot", "0", "[7.2 3.6 3.6 3.6 ] 0 d"},
      {"dashdotdot", "0", "[7.2 3.6 3.6 3.6 3.6 3.6 ] 0 d"},
      {"0.2;0.1", "0", "[ 14.4 7.2 ] 0 d"},
  };
  for (const auto& c : inch) {
    w.SetDash(c[0], std::stof(c[1]));
    EXPECT_EQ(w.take(), Lines{c[2]}) << c[0];
  }
  // With the point as unit the typed lengths are written as they stand.
  w.SetScale(0, 1);
  w.SetDash("3;;1", 0);
  EXPECT_EQ(w.take(), Lines{"[ 3 0 1 ] 0 d"});
}

TEST_F(DrawingWriter, PathPaintingAndMoves) {
  const std::pair<int, const char*> cases[] = {{0, "S"}, {1, ""}, {5, "f*"}, {7, "f*"}, {0x84, "W B*"}, {0x81, "W "}};
  for (const auto& [style, line] : cases) {
    w.zzPath(style);
    EXPECT_EQ(w.take(), Lines{line}) << style;
  }
  // The operator gets points while GetX and GetY answer in the caller's unit.
  w.MoveTo(1, 2);
  EXPECT_EQ(w.take(), Lines{"72 144 m"});
  EXPECT_FLOAT_EQ(w.GetX(), 1);
  EXPECT_FLOAT_EQ(w.GetY(), 2);
}

TEST_F(DrawingWriter, LinesPolylinesPolygonsAndCurves) {
  w.DrawLine(1, 1, 2, 1.5f, 0);
  EXPECT_EQ(w.take(), (Lines{"72 72 m 144 108 l", "S"}));
  EXPECT_FLOAT_EQ(w.GetX(), 2);
  // Style 1 neither paints nor closes, so the path stays open and DrawLineTo can go on from it;
  // its style 2 then closes and strokes both lines together.
  w.DrawLine(1, 1, 2, 1, 1);
  w.DrawLineTo(1, 2, 2);
  EXPECT_EQ(w.take(), (Lines{"72 72 m 144 72 l", "", "72 144 l", "h S"}));

  // The seventh number has no partner and is dropped, so the path ends at (2, 2).
  w.DrawPolyline({1, 1, 2, 1, 2, 2, 9}, 0);
  EXPECT_EQ(w.take(), (Lines{"72 72 m", "144 72 l", "144 144 l", "", "S"}));
  EXPECT_FLOAT_EQ(w.GetX(), 2);
  EXPECT_FLOAT_EQ(w.GetY(), 2);
  w.DrawPolyline({1, 1, 2, 1, 2, 2}, 6);
  EXPECT_EQ(w.take().back(), "b*");
  EXPECT_FLOAT_EQ(w.GetY(), 1);  // a closed polyline ends on its first point

  // Polygons are closed even with style 0, and style 4 turns into "b*". Afterwards the current
  // point is the centre, not the last corner.
  w.DrawPolygon(2, 2, 1, 4, 0);
  EXPECT_EQ(w.take(), (Lines{"216 144 m", "144 216 l", "72 144 l", "144 72 l", "h S"}));
  EXPECT_FLOAT_EQ(w.GetX(), 2);
  w.DrawPolygon(2, 2, 1, 4, 4);
  EXPECT_EQ(w.take().back(), "b*");
  w.DrawPolygon(2, 2, 1, 1, 0);
  EXPECT_EQ(w.take(), (Lines{"216 144 m", "h S"}));

  w.MoveTo(0, 0);
  // The first argument picks the operator: 1 writes c with three points, 2 writes v and 3 writes
  // y, both with two, leaving the last pair unused. The current point becomes the last point
  // written, hence x = 2 after the v curve.
  w.DrawCurve(1, 1, 0, 1, 1, 0, 1, 0);
  EXPECT_EQ(w.take(), (Lines{"0 0 m", "72 0 72 72 0 72 c", "S"}));
  w.DrawCurve(2, 1, 1, 2, 2, 3, 3, 1);
  EXPECT_EQ(w.take(), (Lines{"72 72 144 144 v", ""}));
  EXPECT_FLOAT_EQ(w.GetX(), 2);
  w.DrawCurve(3, 1, 1, 2, 2, 3, 3, 0);
  EXPECT_EQ(w.take(), (Lines{"72 72 144 144 y", "S"}));
  // Kind 0 adds no curve and does not move the point, but the painting operator is still written.
  w.DrawCurve(0, 1, 1, 5, 5, 3, 3, 0);
  EXPECT_EQ(w.take(), Lines{"S"});
  EXPECT_FLOAT_EQ(w.GetX(), 2);
}

TEST_F(DrawingWriter, DegenerateShapesWriteNothing) {
  // A point set beforehand shows that a shape which draws nothing does not move it either. One
  // single pair is too little for a polyline, as are no sides for a polygon or a step of 0 for an
  // arc.
  w.SetXY(1, 1);
  w.DrawPolyline({}, 0);
  w.DrawPolyline({3}, 0);
  w.DrawPolyline({3, 4}, 2);
  w.DrawPolygon(2, 2, 1, 0, 0);
  w.DrawArc(2, 2, 1, 0, 90, 1, false, 0, 0);
  EXPECT_TRUE(w.take().empty());
  EXPECT_FLOAT_EQ(w.GetX(), 1);
  EXPECT_FLOAT_EQ(w.GetY(), 1);
}

TEST_F(DrawingWriter, RectangleWorkedExamples) {
  // The same rectangle as in the geometry tests, now as content text. Afterwards the current point
  // is the rectangle's corner (1, 1), not the end of the path at 108.
  w.DrawRect(1, 1, 2, 1, 0, 0.5f, 255);
  EXPECT_EQ(w.take(), (Lines{"108 72 m", "180 72 l", "199.8 72 216 88.2 216 108 c", "216 108 l",
                             "216 127.8 199.8 144 180 144 c", "108 144 l", "88.2 144 72 127.8 72 108 c", "72 108 l",
                             "72 88.2 88.2 72 108 72 c", "", "S"}));
  EXPECT_FLOAT_EQ(w.mvarCurrX, 72);
  EXPECT_FLOAT_EQ(w.mvarCurrY, 72);
  // With no radius and the full mask the short "re" operator is used, with width and height in
  // points.
  w.DrawRect(1, 2, 3, 1, 2, 0, 255);
  EXPECT_EQ(w.take(), (Lines{"72 144 216 72 re", "h S"}));
}

TEST_F(DrawingWriter, RectanglePartialFrames) {
  // A partial frame with a fill: the outline filled unstroked, then the chosen sides.
  w.DrawRect(0, 0, 1, 1, 5, 0, 8);
  // "f*" ends the outline's path, so the bottom side needs its own move and stroke after it. The
  // empty entries mark the ends of the outline and of the pieces.
  EXPECT_EQ(w.take(), (Lines{"0 0 m", "72 0 l", "72 72 l", "0 72 l", "0 0 l", "", "f*", "72 72 m", "0 72 l S", ""}));
  w.DrawRect(0, 0, 1, 1, 0, 0, 0);
  EXPECT_EQ(w.take(), Lines{""});
  // Without a fill the outline ends unpainted: only the chosen side is stroked.
  w.DrawRect(0, 0, 1, 1, 2, 0, 4);
  // "n" ends the path without painting. Without it, the outline would run on into the side's path
  // and its S would stroke all four sides.
  EXPECT_EQ(w.take(), (Lines{"0 0 m", "72 0 l", "72 72 l", "0 72 l", "0 0 l", "", "n", "0 0 m", "72 0 l S", ""}));
  w.DrawRect(0, 0, 1, 1, 0x82, 0, 4);
  // Bit 0x80 makes the unpainted outline a clip, so W has to stand before the n that ends the
  // path.
  EXPECT_EQ(w.take()[6], "W n");
  // The mask 52 asks for the top and its two corners. The side runs from 36 to 108 because the
  // radius is taken off at both ends, and the curve starts at 108 + 19.8 = 127.8.
  w.DrawRect(0, 0, 2, 1, 0, 0.5f, 52);
  EXPECT_EQ(w.take(), (Lines{"36 0 m", "108 0 l S", "108 0 m", "127.8 0 144 16.2 144 36 c S", "0 36 m",
                             "0 16.2 16.2 0 36 0 c S", ""}));
}

TEST_F(DrawingWriter, EllipsesCirclesAndArcs) {
  w.DrawCircle(3, 3, 2, 2);
  Lines c = w.take();
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(c[0], "360 216 m");
  EXPECT_EQ(c[1], "360 136.471 295.529 72 216 72 c");
  EXPECT_EQ(c[5], "h S");
  w.DrawEllipse(3, 3, 2, 1, 4);
  EXPECT_EQ(w.take().back(), "B*");
  EXPECT_FLOAT_EQ(w.GetX(), 3);

  w.DrawArc(0, 0, 1, 0, 90, 1, false, 30, 0);
  // Points every 30 degrees on a radius of 72: cos 30 * 72 = 62.354. The path moves to the centre
  // first and then to the arc's start, so the stroke has no line from the centre.
  EXPECT_EQ(w.take(), (Lines{"0 0 m", "72 0 m", "72 0 l", "62.354 36 l", "36 62.354 l", "0 72 l", "S"}));
  // As a pie the arc stays joined to the centre: one move, the four points at 0, 30, 60 and 90, a
  // line back to the centre and S make seven lines.
  w.DrawArc(0, 0, 1, 0, 100, 1, true, 30, 0);
  Lines pie = w.take();
  EXPECT_EQ(pie.size(), 7u);
  EXPECT_EQ(pie[5], "0 0 l");
  // A positive step cannot lead from 90 to 0, so no arc points appear, but the centre and the
  // painting operator are still written.
  w.DrawArc(0, 0, 1, 90, 0, 1, false, 30, 5);
  EXPECT_EQ(w.take(), (Lines{"0 0 m", "0 0 l", "f*"}));
}

TEST_F(DrawingWriter, LocalSpaces) {
  w.SetXY(5, 5);
  // The arguments are position, two scales and an angle. Parts that would change nothing are left
  // out, so a space at the origin with scale 1 writes just "q".
  w.BeginSpace(0, 0, 1, 1, 0);
  EXPECT_EQ(w.take(), Lines{"q"});
  EXPECT_FLOAT_EQ(w.GetX(), 0);
  w.BeginSpace(1, 2, 1, 1, 0);
  EXPECT_EQ(w.take(), (Lines{"q", "1 0 0 1 72 144 cm"}));
  w.BeginSpace(0, 0, 2, 2, 0);
  EXPECT_EQ(w.take(), (Lines{"q", "2 0 0 2 0 0 cm"}));
  // Position and rotation are separate matrices, the position first, so that the space turns about
  // its own origin.
  w.BeginSpace(1, 1, 1, 1, 90);
  EXPECT_EQ(w.take(), (Lines{"q", "1 0 0 1 72 72 cm", "0 -1 1 0 0 0 cm"}));
  w.BeginSpace(0, 0, 1, 1, 360);
  EXPECT_EQ(w.take(), Lines{"q"});
  w.SetXY(0.5f, 0.25f);
  w.EndSpace();
  EXPECT_EQ(w.take(), Lines{"Q"});
  EXPECT_FLOAT_EQ(w.GetX(), 0.5f);  // the point last set inside the space stays
  w.SetLineWidth(0.1f);
  w.EndSpace();
  // A clip behaves differently: EndClip brings the recorded width back, EndSpace leaves it at what
  // was set inside.
  EXPECT_NEAR(w.GetLineWidth(), 0.1, 1e-6);  // the recorded width is not brought back by "Q"
  w.skip();

  // These count as no turn at all. 360.2 is a whole turn and a little, but 359.7 in the next list
  // is written although it lies closer to a whole turn than -0.4 does to none.
  for (float quiet : {0.3f, -0.4f, 360.2f, 720.0f, 0.0f}) {
    w.AxisRotation(quiet);
    EXPECT_TRUE(w.take().empty()) << quiet;
  }
  for (float turning : {0.6f, 359.5f, 359.7f}) {
    w.AxisRotation(turning);
    EXPECT_EQ(w.take().size(), 1u) << turning;
  }
  // Called directly, these write their matrix even when it changes nothing, unlike the parts of
  // BeginSpace. The skew takes the tangent: 45 degrees gives 1.
  w.AxisScaling(1, 1);
  w.AxisSkewing(0, 0);
  w.AxisSkewing(45, 0);
  w.AxisTranslation(0, 0);
  EXPECT_EQ(w.take(), (Lines{"1 0 0 1 0 0 cm", "1 0 0 1 0 0 cm", "1 1 0 1 0 0 cm", "1 0 0 1 0 0 cm"}));
}

TEST_F(DrawingWriter, ClipsShowOnlyInsideTheirRectangleAndGiveTheStateBack) {
  w.SetScale(0, 1);  // points
  w.SetColorLine("#000000");
  w.SetColorFill("#FFFFFF");
  w.SetLineWidth(1);
  w.skip();
  // The saved state has to come before the clip path, as only restoring that state can lift a clip
  // again; n ends the path without painting it.
  w.BeginClip(10, 20, 30, 40);
  EXPECT_EQ(w.take(), (Lines{"q", "10 20 30 40 re W n"}));
  w.SetColorLine("#FF0000");
  w.SetColorFill("#00FF00");
  w.SetLineWidth(4);
  w.BeginClip(0, 0, 5, 5);  // nested
  w.SetLineWidth(7);
  w.EndClip();
  // Leaving the inner clip brings back the width of 4 set inside the outer one, not the page's 1,
  // so each level keeps its own record.
  EXPECT_NEAR(w.GetLineWidth(), 4, 1e-6);
  w.skip();
  w.EndClip();
  // Only "Q" is written. The operator itself restores colours and width for the viewer, so writing
  // them again would be needless; zzSpaceLoad, which has no q to rely on, does write them.
  EXPECT_EQ(w.take(), Lines{"Q"});
  // "Q" put the page's colours and width back; the writer's record of them follows.
  EXPECT_EQ(w.mvarColorLine, "#000000");
  EXPECT_EQ(w.GetColorFill(), "#FFFFFF");
  EXPECT_NEAR(w.GetLineWidth(), 1, 1e-6);
  w.EndClip();  // none open: nothing
  EXPECT_TRUE(w.take().empty());
  EXPECT_EQ(w.mvarGSCount, 0);

  // A clip left open ends with its page, so the page's content stays balanced.
  w.BeginClip(0, 0, 5, 5);
  w.SetLineWidth(9);
  w.EndPage();
  EXPECT_EQ(w.mvarGSCount, 0);
  EXPECT_NEAR(w.GetLineWidth(), 1, 1e-6);
}

TEST(DrawingClip, AViewerDrawsNothingOutsideTheClip) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "poppler tools missing";
  qv::test::TempDir dir;
  veDAD w;
  const auto pdf = dir / "clip.pdf";
  w.BeginDoc(pdf.string());
  w.SetScale(1, 1);  // inches
  w.BeginPage(0);
  w.SetLineWidth(0.1f);
  w.BeginClip(1, 1, 2, 2);
  w.DrawLine(0.5f, 2, 4, 2, 0);  // runs out of the clip at both ends
  w.EndClip();
  w.DrawLine(1, 4, 3, 4, 0);  // after the clip: whole, in the width set before it
  w.EndDoc();
  const qv::test::PageRaster page(pdf, 1, 72);
  ASSERT_TRUE(page.ok()) << page.error();
  EXPECT_TRUE(page.at(2, 2).isDark());
  EXPECT_TRUE(page.at(0.75, 2).isWhite());
  EXPECT_TRUE(page.at(3.5, 2).isWhite());
  // The second probe is 0.04 inches off the centre line, within the half width of 0.05.
  EXPECT_TRUE(page.at(2, 4).isDark());
  EXPECT_TRUE(page.at(2, 4.04).isDark());  // 0.1 in wide, not the page's default hairline
}

TEST_F(DrawingWriter, StateStackSavesAndRestores) {
  w.zzSpaceLoad();  // empty stack: nothing
  EXPECT_TRUE(w.take().empty());

  w.SetColorFill("#102030");
  w.SetColorLine("#405060");
  w.SetLineWidth(0.5f);
  w.SetXY(1, 2);
  w.skip();
  // Saving makes a record and writes nothing; loading has to write line colour, fill colour and
  // width, since no q was put into the content.
  w.zzSpaceSave();
  EXPECT_TRUE(w.take().empty());
  w.zzSpaceLoad();
  // 0x40 = 64 and 64 / 255 = 0.251; the width 0.5 inch goes back as 36 points.
  EXPECT_EQ(w.take(), (Lines{"0.251 0.314 0.376 RG", "0.063 0.125 0.188 rg", "36 w"}));

  w.zzSpaceSave();
  w.SetColorFill("red");
  w.SetColorFill("");
  w.SetLineWidth(2);
  w.SetXY(3, 3);
  // The unit changes between save and load. Point and width are read back in inches below, so the
  // unit has to be restored with them.
  w.SetScale(0, 1);
  w.SetDash("dash", 0);
  w.skip();
  w.zzSpaceLoad();
  Lines restored = w.take();
  EXPECT_EQ(restored.size(), 3u);  // no dash line: dashes are not part of the saved state
  EXPECT_EQ(w.GetColorFill(), "#102030");
  EXPECT_FALSE(w.mvarColorFillEmpty);
  EXPECT_FLOAT_EQ(w.mvarKUnit, 72);
  EXPECT_FLOAT_EQ(w.GetX(), 1);
  EXPECT_FLOAT_EQ(w.GetY(), 2);
  EXPECT_NEAR(w.GetLineWidth(), 0.5, 1e-6);

  // An empty fill is saved as a flag beside the colour, so loading must raise it again although
  // blue had lowered it.
  w.SetColorFill("");
  w.zzSpaceSave();
  w.SetColorFill("blue");
  w.zzSpaceLoad();
  EXPECT_TRUE(w.mvarColorFillEmpty);  // the flag wins over the operator written

  w.zzSpaceSave();
  // Two saves against one load: a load takes back one level, not the whole stack.
  w.zzSpaceSave();
  w.zzSpaceLoad();
  EXPECT_EQ(w.mvarGSCount, 1);
}

TEST_F(DrawingWriter, StateStackGrowsByTheMemoryRule) {
  w.zzSpaceSave();
  // Room is made in blocks, 11 slots at the first save and 22 by the eleventh, and the slots are
  // kept when states are taken off again.
  EXPECT_EQ(w.aSTATE.size(), 11u);
  for (int i = 2; i <= 11; ++i) w.zzSpaceSave();
  EXPECT_EQ(w.aSTATE.size(), 22u);
  for (int i = 0; i < 11; ++i) w.zzSpaceLoad();
  EXPECT_EQ(w.mvarGSCount, 0);
}

TEST(DrawingTable, RowOfCellsInPoints) {
  qv::test::TempDir dir;
  Probe w;
  w.BeginDoc((dir / "t.pdf").string());
  w.BeginPage(0);
  w.SetScale(0, 1);
  w.SetLineWidth(2);
  w.SetColorFill("yellow");
  w.skip();
  w.BeginTable(100, 50, 0);
  w.BeginRow(20);
  w.BeginColumn(60);
  // The fill is drawn first and drawn in by half the line width on each side: 2 / 2 = 1, leaving
  // 58 by 18 of the 60 by 20 cell. The border then lies on the full size. The second "q" belongs
  // to the cell and is closed by EndColumn.
  EXPECT_EQ(w.take(), (Lines{"q", "q", "1 0 0 1 100 50 cm", "1 1 58 18 re f*", "0 0 60 20 re S"}));
  w.EndColumn();
  EXPECT_EQ(w.take(), Lines{"Q"});
  w.BeginColumn(40);
  // The next cell starts where the first ended, 100 + 60 = 160, on the same height.
  EXPECT_EQ(w.take(), (Lines{"q", "1 0 0 1 160 50 cm", "1 1 38 18 re f*", "0 0 40 20 re S"}));
  w.EndColumn();
  w.EndRow();
  // Ending the row returns the cell position to the table's left edge and moves it down by the row
  // height, 50 + 20 = 70.
  EXPECT_FLOAT_EQ(w.sngCellX, 100);
  EXPECT_FLOAT_EQ(w.sngCellY, 70);
  EXPECT_FLOAT_EQ(w.GetY(), 70);  // under the row, by the row's height
  w.EndTable();
  // EndTable leaves the point at the far corner: 100 + 60 + 40 across and 70 down.
  EXPECT_FLOAT_EQ(w.GetX(), 200);
  EXPECT_FLOAT_EQ(w.GetY(), 70);
  EXPECT_EQ(w.mvarGSCount, 0);
}

TEST(DrawingTable, CellsPaintOnlyWhatIsSet) {
  qv::test::TempDir dir;
  Probe w;
  w.BeginDoc((dir / "t.pdf").string());
  w.BeginPage(0);
  w.SetScale(0, 1);
  w.SetLineWidth(0);
  w.SetColorFill("");
  w.BeginTable(0, 0, 0);
  // The column is opened first and rows go inside it, so the cells run downwards. Each EndRow adds
  // 10 to y; EndColumn moves x by 100 and sets y back to the top.
  w.BeginColumn(100);
  w.skip();
  w.BeginRow(10);
  EXPECT_EQ(w.take(), Lines{"q"});  // no fill, no width: only the space
  w.EndRow();
  w.BeginRow(10);
  w.EndRow();
  EXPECT_FLOAT_EQ(w.sngCellY, 20);
  w.EndColumn();
  EXPECT_FLOAT_EQ(w.sngCellX, 100);
  EXPECT_FLOAT_EQ(w.sngCellY, 0);
  w.EndTable();
}

TEST(DrawingTable, InchExample) {
  qv::test::TempDir dir;
  Probe w;
  w.BeginDoc((dir / "t.pdf").string());
  w.BeginPage(0);
  w.BeginTable(1, 1, 0);
  w.BeginRow(0.5f);
  w.BeginColumn(2);
  w.EndColumn();
  // The widest extent is known as soon as the first column ends, 1 + 2 = 3, and grows to 4 with
  // the second.
  EXPECT_FLOAT_EQ(w.tablemaxX, 3);
  w.BeginColumn(1);
  w.EndColumn();
  w.EndRow();
  EXPECT_FLOAT_EQ(w.GetX(), 1);
  // The row's end puts the point at the table's left edge below the row, 1 + 0.5 = 1.5; only
  // EndTable moves it to the right edge.
  EXPECT_FLOAT_EQ(w.GetY(), 1.5f);
  EXPECT_FLOAT_EQ(w.tablemaxY, 1.5f);
  w.EndTable();
  EXPECT_FLOAT_EQ(w.GetX(), 4);
  EXPECT_FLOAT_EQ(w.GetY(), 1.5f);
}

TEST_F(DrawingWriter, TilingDictionaryAndRegistry) {
  w.EndPage();
  // The name is trimmed and put in capitals, and 0.5 inch becomes 36 points for the box and the
  // steps alike.
  w.BeginTiling(" sand ", 0, 0, 0.5f, 0.5f, 0.5f, 0.5f, 1);
  EXPECT_TRUE(w.mvarInStencil);
  EXPECT_EQ(w.mvarShadingParam,
            "<< /Type /Pattern /PatternType 1 /PaintType 2\r/TilingType 1\r/BBox [0 0 36 36]\r/Resources 3 0 R\r"
            "/XStep 36 /YStep 36\r/Matrix [1 0 0 1 0 0]");
  w.EndTiling();
  EXPECT_FALSE(w.mvarInStencil);
  // The cell starts by turning its y axis over, with the cell height as offset, so that drawing
  // inside counts downwards as it does on the page.
  EXPECT_EQ(w.zzBStringValue(w.mvarBufferPattern), "1 0 0 -1 0 36 cm");
  EXPECT_TRUE((w.mvarSHResource.rfind("/SAND ", 0) == 0));
  EXPECT_TRUE((w.mvarSHResource.size() >= 6 && w.mvarSHResource.substr(w.mvarSHResource.size() - 6) == " 0 R \r"));

  // Kind 0 is a coloured cell, /PaintType 1, so its own colour operators are kept and the stencil
  // flag stays down.
  w.BeginTiling("coloured", 0, 0, 0.25f, 0.25f, 0.25f, 0.25f, 0);
  EXPECT_FALSE(w.mvarInStencil);
  EXPECT_NE(w.mvarShadingParam.find("/PaintType 1\r"), std::string::npos);
  w.SetColorFill("red");
  w.BeginTiling("ignored", 0, 0, 1, 1, 1, 1, 2);  // while open: only the stencil flag changes
  EXPECT_EQ(w.mvarShadingName, "COLOURED");
  EXPECT_FALSE(w.mvarInStencil);
  w.EndTiling();
  EXPECT_EQ(w.zzBStringValue(w.mvarBufferPattern), "1 0 0 -1 0 18 cm\r1 0 0 rg");

  // Kind 2 is written as /PaintType 2 like kind 1 but does not raise the stencil flag, and so the
  // colour setters keep working in it.
  w.BeginTiling("Gill Sans (Light)", 0, 0, 1, 1, 1, 1, 2);
  EXPECT_NE(w.mvarShadingParam.find("/PaintType 2\r"), std::string::npos);
  w.SetColorFill("red");  // kind 2 keeps its colours
  w.EndTiling();
  EXPECT_NE(w.mvarSHResource.find("\r/GILL#20SANS#20#28LIGHT#29 "), std::string::npos);
}

TEST_F(DrawingWriter, GradientObjectText) {
  // Kind 1 is radial with centre, radius, centre, radius in points: the radius 0.5 becomes 36. The
  // coordinates keep counting from the top, and the pattern's matrix turns them over with the page
  // height, 792.
  w.AddGradient(" sky ", 1, "red", "#0000FF", 1, 1, 2, 2, 0.5f, 1, false, true);
  EXPECT_NE(w.mvarSHResource.find("/SKY "), std::string::npos);
  // Kind 0 is axial and has no circles, so the two 9s given as radii must not show up in its four
  // coordinates.
  w.AddGradient("flat", 0, "white", "black", 0, 0, 1, 0, 9, 9, true, true);
  w.EndPage();
  w.EndDoc();
  std::string pdf = qv::test::readFile(dir / "t.pdf");
  EXPECT_NE(pdf.find("<</Type /Pattern /PatternType 2 /Matrix [ 1 0 0 -1 0 792] /Shading <<\r\n/ColorSpace "
                     "/DeviceRGB\r/ShadingType 3 /Coords [72 72 36 144 144 72]\r/Extend [false true] \r/Function \r"),
            std::string::npos);
  EXPECT_NE(pdf.find("/C0 [1 0 0] /C1 [0 0 1] /N 1 >>]\r>>\r>>\r>>\n"), std::string::npos);
  EXPECT_NE(pdf.find("/ShadingType 2 /Coords [0 0 72 0]\r/Extend [true true] \r"), std::string::npos);
}

TEST_F(DrawingWriter, TransparencyStates) {
  w.SetAlpha(50);
  EXPECT_EQ(w.take(), Lines{"/GSTATE_1 gs"});
  // The same 50 again gets a state of its own; states are not shared. -20 and 250 are held to 0
  // and 100 percent, seen below as 0 and 1.
  w.SetAlpha(50);
  w.SetAlpha(-20);
  w.SetAlpha(250);
  w.SetAlpha(33);
  EXPECT_EQ(w.take(), (Lines{"/GSTATE_2 gs", "/GSTATE_3 gs", "/GSTATE_4 gs", "/GSTATE_5 gs"}));
  w.EndPage();
  w.EndDoc();
  std::string pdf = qv::test::readFile(dir / "t.pdf");
  // Constant opacity in a graphics state belongs to PDF 1.4, so the header must name at least
  // that.
  EXPECT_EQ(pdf.rfind("%PDF-1.4", 0), 0u);
  for (const char* v : {"/ca 0.5 /CA 0.5 /BM", "/ca 0 /CA 0 /BM", "/ca 1 /CA 1 /BM", "/ca 0.33 /CA 0.33 /BM"})
    EXPECT_NE(pdf.find(std::string("<</Type /ExtGState ") + v), std::string::npos) << v;
}

TEST_F(DrawingWriter, ReusableObjectsAreWrittenAndPlacedByName) {
  w.BeginObject("Logo", 0);
  // As this begin is ignored, the single EndObject below ends "Logo", and one object is counted.
  w.BeginObject("Other", 7);  // ignored: recordings do not nest
  w.DrawLine(0, 0, 1, 1, 0);
  w.EndObject();
  EXPECT_EQ(w.mvarOBCount, 1);
  EXPECT_TRUE(w.take().empty());  // the page waited while the object recorded
  w.PlayObject("Logo");
  // Object names keep their letter case, unlike pattern names, but blanks and brackets are escaped
  // in the same way.
  w.PlayObject("Gill Sans (Light)");
  EXPECT_EQ(w.take(), (Lines{"q /Logo Do Q", "q /Gill#20Sans#20#28Light#29 Do Q"}));
  EXPECT_TRUE((w.mvarOBJResource.rfind("/Logo ", 0) == 0));
  w.EndPage();
  w.EndDoc();
  std::string pdf = qv::test::readFile(dir / "t.pdf");
  // The box reaches twice the Letter size in each direction, 2 * 612 and 2 * 792, so content drawn
  // at negative positions is not cut off when the object is placed.
  EXPECT_NE(pdf.find("<< /Type /XObject /Subtype /Form /FormType 1 /Name /Logo\r/BBox [-1224 -1584 1224 1584]\r"
                     "/Matrix [1 0 0 1 0 0]"),
            std::string::npos);
}

// The pages (1 to 4) on which an object with the given options is placed, and whether under
// or over the page content.
std::string placements(std::int64_t options) {
  qv::test::TempDir dir;
  Probe w;
  w.BeginDoc((dir / "p.pdf").string());
  w.BeginObject("O", options);
  w.EndObject();
  std::string seen;
  for (int page = 1; page <= 4; ++page) {
    w.BeginPage(0);
    // Each page has a fresh buffer, so the mark left by the page before must be dropped before
    // reading.
    w.restart();
    w.DrawLine(0, 0, 1, 1, 0);
    Lines l = w.take();
    // The page is read before EndPage, so an object found here went in ahead of the content; one
    // placed over the content would not be seen yet.
    bool under = std::find(l.begin(), l.end(), "q /O Do Q") != l.end();
    w.EndPage();
    seen += under ? 'u' : '-';
  }
  return seen;
}

TEST(DrawingObjects, PlacementOptionsChoosePages) {
  // Bit 1 is the first page, 2 the even pages and 4 the odd ones, while 8 takes the first page
  // away again. So 12 = 4 + 8 leaves page 3 of the odd pages 1 and 3, and 9 = 1 + 8 leaves
  // nothing.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "----"}, {1, "u---"}, {2, "-u-u"}, {4, "u-u-"}, {7, "uuuu"}, {9, "----"}, {12, "--u-"}, {15, "-uuu"},
  };
  for (const auto& [options, want] : cases) EXPECT_EQ(placements(options), want) << options;
}

TEST(DrawingObjects, OverObjectsGoAtTheEndOfThePage) {
  qv::test::TempDir dir;
  Probe w;
  w.BeginDoc((dir / "p.pdf").string());
  // 16 puts the object over the content and 7 chooses each page. It is absent until EndPage writes
  // it after the last stroke.
  w.BeginObject("Top", 16 + 7);
  w.EndObject();
  w.BeginPage(0);
  w.DrawLine(0, 0, 1, 1, 0);
  Lines before = w.take();
  EXPECT_TRUE(std::find(before.begin(), before.end(), "q /Top Do Q") == before.end());
  w.EndPage();
  w.EndDoc();
  std::string pdf = qv::test::readFile(dir / "p.pdf");
  EXPECT_NE(pdf.find("S\rq /Top Do Q"), std::string::npos);
}

TEST_F(DrawingWriter, Layers) {
  // With no layer open the call must not write an EMC, which would have no partner in the content.
  w.EndLayer();
  EXPECT_TRUE(w.take().empty());
  w.BeginLayer("Notes", true, true);
  w.EndLayer();
  // Layer names are compared without regard to case, so this reuses layer 1; the name and settings
  // given first stay, as the checks at the end show.
  w.BeginLayer("notes", false, false);
  w.BeginLayer("Other", false, false);
  EXPECT_EQ(w.take(), (Lines{"/OC /_LAY_1 BDC", "EMC", "/OC /_LAY_1 BDC", "/OC /_LAY_2 BDC"}));
  EXPECT_EQ(w.mvarLAYERCount, 2);
  EXPECT_TRUE(w.aLAYER[1].StartState);
  EXPECT_TRUE(w.aLAYER[1].ShowInList);
  EXPECT_EQ(w.aLAYER[1].Name, "Notes");
}

TEST(DrawingObjects, AnObjectStillRecordingIsNotPlacedInsideItself) {
  qv::test::TempDir dir;
  Probe w;
  w.BeginDoc((dir / "p.pdf").string());
  w.BeginObject("Self", 7);
  // The page begins while "Self" is still recording. Options 7 would place it there, and an object
  // that draws itself has no end.
  w.BeginPage(0);
  w.DrawLine(0, 0, 1, 1, 0);
  w.EndObject();
  w.EndPage();
  w.EndDoc();
  std::string pdf = qv::test::readFile(dir / "p.pdf");
  EXPECT_EQ(pdf.find("q /Self Do Q"), std::string::npos);
  EXPECT_TRUE(qv::test::checkPdfStructure(pdf).empty());
}

TEST_F(DrawingWriter, GradientInsideAnObjectCountsFromTheBottom) {
  w.BeginObject("G", 0);
  // In an object the y values themselves are turned over, 11 - 1 = 10 inches or 720 points, and
  // not left to the pattern's matrix as on a page.
  w.AddGradient("g", 0, "red", "blue", 1, 1, 1, 10, 0, 0, false, false);
  w.EndObject();
  w.EndPage();
  w.EndDoc();
  std::string pdf = qv::test::readFile(dir / "t.pdf");
  // Letter is 11 inches high: y 1 and 10 become 10 and 1.
  EXPECT_NE(pdf.find("/ShadingType 2 /Coords [72 720 72 72]"), std::string::npos);
}

TEST_F(DrawingWriter, RestoringInsideAStencilCellPutsBackOnlyTheFlags) {
  w.SetColorFill("");
  w.zzSpaceSave();
  w.SetColorFill("red");
  w.BeginTiling("cell", 0, 0, 1, 1, 1, 1, 1);
  w.zzSpaceLoad();
  // Only the width line follows the cell's own matrix; colour operators have no place in a stencil
  // cell, so red stays recorded while the saved empty flag returns.
  EXPECT_EQ(w.zzBStringValue(w.mvarBufferPattern), "1 0 0 -1 0 72 cm\r0 w");
  EXPECT_EQ(w.GetColorFill(), "#FF0000");
  EXPECT_TRUE(w.mvarColorFillEmpty);
  w.EndTiling();
}

// The translation lines of the characters' spaces, as (x, y) in points.
std::vector<std::pair<float, float>> characterOrigins(const Lines& lines) {
  std::vector<std::pair<float, float>> out;
  for (const auto& l : lines) {
    auto f = qv::split(l, " ");
    // A translation reads "1 0 0 1 x y cm", seven fields with 1 first and fourth. That test leaves
    // out the rotations, whose first and fourth numbers are cosines.
    if (f.size() == 7 && f[0] == "1" && f[6] == "cm" && f[3] == "1") out.push_back({std::stof(f[4]), std::stof(f[5])});
  }
  return out;
}

TEST_F(DrawingWriter, CircularTextStandsOnTheCircle) {
  // Empty text writes nothing but still sets the point to the circle's centre.
  w.DrawCircularText(3, 3, 1, "", 270, 4);
  EXPECT_TRUE(w.take().empty());
  EXPECT_FLOAT_EQ(w.GetX(), 3);
  w.DrawCircularText(3, 3, 0, "AB", 270, 4);  // no room on a circle of no radius
  EXPECT_TRUE(w.take().empty());

  // 270 degrees is the top of the circle, as y counts downwards, and 4 centres the text there. The
  // top lies at (3, 3 - 1) inches, or (216, 144) points, and each character gets its own space.
  w.DrawCircularText(3, 3, 1, "AB", 270, 4);
  Lines l = w.take();
  EXPECT_EQ(std::count(l.begin(), l.end(), "q"), 2);
  EXPECT_EQ(std::count(l.begin(), l.end(), "Q"), 2);
  auto at = characterOrigins(l);
  ASSERT_EQ(at.size(), 2u);
  // Centred on the top of the circle: one character on each side, both near y = 2 inches.
  EXPECT_LT(at[0].first, 216);
  EXPECT_GT(at[1].first, 216);
  EXPECT_NEAR(at[0].second, 144, 1);
  EXPECT_NEAR(at[1].second, 144, 1);
  EXPECT_FLOAT_EQ(w.GetX(), 3);
  EXPECT_FLOAT_EQ(w.GetY(), 3);

  // With 1 the text begins at the given angle, so even the first character lies to the right of
  // the top.
  w.DrawCircularText(3, 3, 1, "AB", 270, 1);
  auto start = characterOrigins(w.take());
  ASSERT_EQ(start.size(), 2u);
  EXPECT_GT(start[0].first, 216);  // starting at the top, running clockwise
}

TEST_F(DrawingWriter, ShapesRecordTheirAreaForLinks) {
  using Rect = std::array<float, 4>;
  // The recorded area is in points counted from the page's bottom, hence H minus each y.
  const float H = w.mvarPageHeight;  // 792 on Letter
  w.DrawLine(2, 1, 1, 3, 0);
  // A line keeps its two ends in the order drawn, here with the larger x first. A polyline instead
  // gives its extremes, x from 1 to 3 and y from 4 to 1 inches.
  EXPECT_EQ(w.mvarLastSpaceRect, (Rect{144, H - 72, 72, H - 216}));
  w.DrawPolyline({1, 2, 3, 1, 2, 4}, 0);
  EXPECT_EQ(w.mvarLastSpaceRect, (Rect{72, H - 288, 216, H - 72}));
  w.DrawPolygon(2, 2, -1, 6, 0);
  // The negative radius is taken by its size, so left stays left: 2 - 1 = 1 inch, or 72 points.
  EXPECT_EQ(w.mvarLastSpaceRect, (Rect{72, H - 72, 216, H - 216}));
  w.DrawRect(1, 1, 2, 1, 0, 0.5f, 255);
  EXPECT_EQ(w.mvarLastSpaceRect, (Rect{72, H - 72, 216, H - 144}));
  w.DrawEllipse(3, 3, 2, 1, 0);
  EXPECT_EQ(w.mvarLastSpaceRect, (Rect{72, H - 144, 360, H - 288}));
  w.DrawArc(3, 3, 1, 0, 90, 0.5f, false, 30, 0);
  // The area is that of the full circle, 2 to 4 inches both ways; neither the 90-degree range nor
  // the flattening of 0.5 makes it smaller.
  EXPECT_EQ(w.mvarLastSpaceRect, (Rect{144, H - 144, 288, H - 288}));
  w.MoveTo(0, 0);
  w.DrawLineTo(5, 5, 0);
  w.DrawCurve(1, 1, 1, 2, 2, 3, 3, 0);
  EXPECT_EQ(w.mvarLastSpaceRect, (Rect{144, H - 144, 288, H - 288}));  // unchanged
}

TEST(DrawingObjects, NotesRecordedWithAnObjectJoinEveryPageItIsPlacedOn) {
  qv::test::TempDir dir;
  Probe w;
  w.BeginDoc((dir / "n.pdf").string());
  // Option 2 places the object on even pages, so its note must be missing on page 1 and present on
  // page 2.
  w.BeginObject("Stamp", 2);
  w.aOBJECT[1].Note = "41 0 R ";  // as an annotation made while recording leaves it
  w.EndObject();
  w.BeginPage(0);
  EXPECT_EQ(w.mvarNoteOnPage, "");  // page 1 is not even
  w.mvarNoteOnPage.clear();
  w.EndPage();
  w.BeginPage(0);
  EXPECT_EQ(w.mvarNoteOnPage, "41 0 R ");
  // Cleared before the page ends, as the page would otherwise refer to an object 41 that is not in
  // the file.
  w.mvarNoteOnPage.clear();  // no such annotation exists in this file
  w.EndPage();
  w.EndDoc();
  // The next document reuses the record, but not its notes.
  w.BeginDoc((dir / "m.pdf").string());
  // Records are numbered from 1, so "Fresh" takes the slot that "Stamp" had; a note left there
  // would tie the new document to an object of the old one.
  w.BeginObject("Fresh", 0);
  EXPECT_EQ(w.aOBJECT[1].Note, "");
  w.EndObject();
}

}  // namespace
