/*
 * Draws hatches into a PDF page through HatchPrinter, closes the document, renders the page and
 * probes its pixels; the colour text conversion is checked on its own. Drawing comes first, then
 * finish() with the names of the hatches used, then render() or bytes(), which look at the
 * finished file. Plain shapes go straight to the page, while named hatches are also collected in
 * hatchList, which finish() needs to write their patterns. Where boxes come from a table, it is
 * walked once to draw and once to probe, so both walks must compute the same positions. The last
 * test compares raw page content instead.
 */
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "DrawingFixture.h"
#include "base/TextUtil.h"
#include "patterns/HatchPrinter.h"
#include "patterns/PatternLibraryCache.h"
#include "patterns/clsPatternDefinitions.h"

namespace {

using qv::test::DrawingFixture;
using qv::test::Rgb;

// The limits are strict on purpose for solid fills. Red blended half and half with white is about
// (255, 128, 128): it fails here because green is not under 80, yet passes reddish, since 255 >
// 128 + 60.
bool isRed(const Rgb& c) { return c.r > 200 && c.g < 80 && c.b < 80; }
// Thin lines render anti-aliased: a tint of the colour rather than the colour itself.
bool reddish(const Rgb& c) { return c.r > c.g + 60 && c.r > c.b + 60; }
bool bluish(const Rgb& c) { return c.b > c.r + 60 && c.b > c.g + 60; }
bool isBlue(const Rgb& c) { return c.b > 200 && c.r < 80 && c.g < 80; }
bool isGreen(const Rgb& c) { return c.g > 100 && c.r < 80 && c.b < 80; }

// A writer whose page content a test can read as it stands.
class ContentWriter : public veDAD {
 public:
  // The page buffer holds PDF operators as text, so a test can compare two pages or search for
  // "scn" and "rg". It is read while the page is still open, before AbortDoc.
  std::string content() const { return zzBStringValue(mvarBufferPage); }
};

// Decimal numbers carry red in the lowest byte, so 255 becomes FF0000 and 16711680 (255 * 65536)
// becomes 0000FF. The &h and &c forms are already in web order: their last six digits are kept,
// with their letter case. 4294967295 does not fit a signed 32-bit integer, and its low three bytes
// give FFFFFF.
TEST(HatchPrinterColours, NumbersBecomeWebDigits) {
  struct Case {
    const char* text;
    const char* digits;
  } cases[] = {{"255", "FF0000"},     {"65280", "00FF00"},     {"16711680", "0000FF"}, {"16777215", "FFFFFF"},
               {"&hFF8000", "FF8000"}, {"&h00FF8000", "FF8000"}, {"&cff8000", "ff8000"}, {"4294967295", "FFFFFF"},
               {"0", "000000"}};
  for (const auto& c : cases) EXPECT_EQ(HatchPrinter::CvtColorVB2Web(c.text), c.digits) << c.text;
}

class HatchPrinting : public DrawingFixture {
 protected:
  // Probes in a one-inch box whose top-left corner is (bx, by): fractions of the box.
  static Rgb probe(const qv::test::PageRaster& page, double bx, double by, double fx, double fy) {
    // The box is one inch wide and high, so a fraction can be added to the corner as inches; y
    // grows downwards from the top of the page.
    return page.at(bx + fx, by + fy);
  }
  // The entries go into the XML as they stand, so a colour such as &hFF0000 has to be passed as
  // &amp;hFF0000.
  void writeMaterials(const std::string& entries) {
    qv::test::writeFile(qv::appState().fMaterials, "<materials>" + entries + "</materials>");
  }
};

TEST_F(HatchPrinting, EveryFillKindLandsWhereItShould) {
  HatchPrinter printer(*pdf_, false);
  struct Probe {
    double fx, fy;
    bool red;
  };
  // Each probe names a point that must be red or must be white. Triangles are probed well away
  // from their diagonals, so that anti-aliased edges cannot decide the result. The two values cast
  // from plain numbers must leave their boxes white.
  struct Case {
    ztHatchTypes kind;
    std::vector<Probe> probes;
  } cases[] = {
      {ztHatchTypes::Solid, {{0.5, 0.5, true}, {0.1, 0.9, true}}},
      {ztHatchTypes::LeftHalf, {{0.25, 0.5, true}, {0.75, 0.5, false}}},
      {ztHatchTypes::RightHalf, {{0.25, 0.5, false}, {0.75, 0.5, true}}},
      {ztHatchTypes::LowerLeft, {{0.2, 0.8, true}, {0.8, 0.2, false}}},
      {ztHatchTypes::LowerRight, {{0.8, 0.8, true}, {0.2, 0.2, false}}},
      {ztHatchTypes::UpperLeft, {{0.2, 0.2, true}, {0.8, 0.8, false}}},
      {ztHatchTypes::UpperRight, {{0.8, 0.2, true}, {0.2, 0.8, false}}},
      {ztHatchTypes::LeftRightTriangles, {{0.12, 0.5, true}, {0.88, 0.5, true}, {0.5, 0.12, false}, {0.5, 0.88, false}}},
      {ztHatchTypes::TopBottomTriangles, {{0.12, 0.5, false}, {0.88, 0.5, false}, {0.5, 0.12, true}, {0.5, 0.88, true}}},
      {ztHatchTypes::None, {{0.5, 0.5, false}}},
      {static_cast<ztHatchTypes>(129), {{0.5, 0.5, false}, {0.12, 0.5, false}}},
      {static_cast<ztHatchTypes>(3), {{0.5, 0.5, false}}},
  };
  int i = 0;
  for (const auto& c : cases) {
    // Four boxes to a row, 1.5 inches apart; i / 4 is an integer division. Box 5 lands at (2, 2).
    // The twelve cases fill three rows ending at y = 4.5, which leaves y = 5 free for the line
    // kinds.
    double bx = 0.5 + (i % 4) * 1.5, by = 0.5 + (i / 4) * 1.5;
    // Every other box is given with its corners exchanged, which must draw the same.
    if (i % 2) printer.hatch(bx + 1, by + 1, bx, by, c.kind, "#FF0000", "white", "");
    else printer.hatch(bx, by, bx + 1, by + 1, c.kind, "#FF0000", "white", "");
    ++i;
  }
  // The two line kinds stroke in the writer's stroke colour over a white box.
  printer.hatch(0.5, 5, 1.5, 6, ztHatchTypes::MidlineVertical, "#FF0000", "white", "");
  printer.hatch(2, 5, 3, 6, ztHatchTypes::Cross, "#FF0000", "white", "");
  // These kinds are drawn directly, so no name may have been recorded and finish() gets an empty
  // list.
  EXPECT_TRUE(printer.hatchList.empty());
  finish({});
  auto page = render(100);
  ASSERT_TRUE(page.ok()) << page.error();
  i = 0;
  for (const auto& c : cases) {
    double bx = 0.5 + (i % 4) * 1.5, by = 0.5 + (i / 4) * 1.5;
    for (const auto& p : c.probes) {
      // The probe starts from the top-left corner for the exchanged boxes too, so a shape mirrored
      // by the exchange would fail here.
      Rgb got = probe(page, bx, by, p.fx, p.fy);
      if (p.red) EXPECT_TRUE(isRed(got)) << "kind " << static_cast<int>(c.kind) << " at " << p.fx << "," << p.fy;
      else EXPECT_TRUE(got.isWhite()) << "kind " << static_cast<int>(c.kind) << " at " << p.fx << "," << p.fy;
    }
    ++i;
  }
  // A thin line may fall between two pixel columns, so a narrow strip around the middle at x = 1
  // is searched instead of one point. The stroke must come out dark although the call passed red.
  EXPECT_GT(page.count(0.98, 5.2, 1.02, 5.8, [](const Rgb& c) { return c.isDark(); }), 0);
  EXPECT_TRUE(page.at(0.75, 5.5).isWhite());
  EXPECT_FALSE(isRed(page.at(1.0, 5.5)));
  // Two neighbouring points on the diagonal are tried for the same reason. The point (2.5, 5.2)
  // lies between the arms of the cross and must stay white.
  EXPECT_TRUE(page.at(2.25, 5.25).isDark() || page.at(2.26, 5.26).isDark());
  EXPECT_TRUE(page.at(2.5, 5.2).isWhite());
  EXPECT_EQ(bytes().find("/Pattern"), std::string::npos);  // no named hatch, no pattern
}

TEST_F(HatchPrinting, ClearBackgroundsKeepWhatLiesBelowAndColourTextsConvert) {
  HatchPrinter printer(*pdf_, false);
  // The order of these calls matters, as later fills cover earlier ones. CLEAR paints no
  // background, so the right half at x = 1.25 stays blue; None with a white background still
  // paints that background, so the second blue box disappears.
  printer.hatch(0.5, 0.5, 1.5, 1.5, ztHatchTypes::Solid, "#0000FF", "white", "");
  printer.hatch(0.5, 0.5, 1.5, 1.5, ztHatchTypes::LeftHalf, "255", "CLEAR", "");  // red over blue
  printer.hatch(2, 0.5, 3, 1.5, ztHatchTypes::Solid, "#0000FF", "white", "");
  printer.hatch(2, 0.5, 3, 1.5, ztHatchTypes::None, "255", "white", "");  // white over blue
  struct Case {
    const char* colour;
    int r, g, b;
  } colours[] = {{"65280", 0, 255, 0},     {"&hFF8000", 255, 128, 0}, {"&h00FF8000", 255, 128, 0},
                 {"#808080", 128, 128, 128}, {"black", 0, 0, 0},       {"16711680", 0, 0, 255}};
  // Boxes are 0.5 high at steps of 0.75, which leaves a gap of 0.25 between neighbours. The
  // probing loop has to restart at 2 with the same step, and y + 0.25 is then the middle of a box.
  double y = 2;
  for (const auto& c : colours) {
    printer.hatch(0.5, y, 1.5, y + 0.5, ztHatchTypes::Solid, c.colour, "white", "");
    y += 0.75;
  }
  finish({});
  auto page = render(100);
  ASSERT_TRUE(page.ok()) << page.error();
  EXPECT_TRUE(isRed(page.at(0.75, 1)));
  EXPECT_TRUE(isBlue(page.at(1.25, 1)));
  EXPECT_TRUE(page.at(2.5, 1).isWhite());
  y = 2;
  for (const auto& c : colours) {
    Rgb got = page.at(1, y + 0.25);
    // PDF colours are fractions from 0 to 1, so a component such as 128 may come back slightly off
    // after writing and rendering; a tolerance of 3 allows for it.
    EXPECT_NEAR(got.r, c.r, 3) << c.colour;
    EXPECT_NEAR(got.g, c.g, 3) << c.colour;
    EXPECT_NEAR(got.b, c.b, 3) << c.colour;
    y += 0.75;
  }
}

TEST_F(HatchPrinting, NamedPatternsAreRecordedOnceAndLeaveTheLineWidth) {
  HatchPrinter printer(*pdf_, false);
  // A width set before the hatch call must still be in force after it, or strokes drawn later by
  // the caller would change. The comparison is approximate because 0.02f is not exactly 0.02.
  pdf_->SetLineWidth(0.02f);
  printer.hatch(0.5, 0.5, 1.5, 1.5, ztHatchTypes::NamedPattern, "#FF0000", "white", "plus");
  EXPECT_NEAR(pdf_->GetLineWidth(), 0.02, 1e-6);
  // Same name in another letter case: the list keeps the first spelling, "plus", and gets no
  // second entry.
  printer.hatch(2, 0.5, 3, 1.5, ztHatchTypes::NamedPattern, "#FF0000", "white", "Plus");
  printer.hatchCustom(0.5, 2, 1.5, 3, "&h0000FF", "xhatch_thin");
  EXPECT_EQ(printer.hatchList, (std::vector<std::string>{"plus", "xhatch_thin"}));
  // With the last argument true the text is a hatch type, not a material id, and "horizontallines"
  // is recorded as "horizontal_thin". The result is a reference to the printer's own hatchList, so
  // a caller holding it sees names added by later calls.
  auto& first = printer.HatchLayer(4, 0.5, 5, 1.5, "horizontallines", false, false, false, "", "", false, false, true);
  auto& second = printer.HatchLayer(4, 2, 5, 3, "plus", false, false, false, "", "", false, false, true);
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(&first, &printer.hatchList);
  EXPECT_EQ(printer.hatchList, (std::vector<std::string>{"plus", "xhatch_thin", "horizontal_thin"}));
  finish(printer.hatchList);
  auto page = render(150);
  ASSERT_TRUE(page.ok()) << page.error();
  // Thin lines cover little of the box, so a low count of tinted pixels is enough. The large count
  // of white ones shows that the pattern did not turn into a solid fill.
  EXPECT_GT(page.count(0.5, 0.5, 1.5, 1.5, reddish), 20);
  EXPECT_GT(page.count(0.5, 0.5, 1.5, 1.5, [](const Rgb& c) { return c.isWhite(); }), 2000);
  EXPECT_GT(page.count(0.5, 2, 1.5, 3, bluish), 20);
  EXPECT_GT(page.count(4, 0.5, 5, 1.5, [](const Rgb& c) { return c.isDark(); }), 20);
  // Three patterns used, three written.
  std::string file = bytes();
  std::size_t patterns = 0;
  for (std::size_t at = file.find("/PatternType 1"); at != std::string::npos; at = file.find("/PatternType 1", at + 1))
    ++patterns;
  EXPECT_EQ(patterns, 3u);
}

TEST_F(HatchPrinting, LayersTakeTheirColoursByTheColourFlags) {
  // "duo" separates its parts: a red lower-left triangle over the whole box, a blue upper-right
  // triangle in the right half, and a green background that shows where neither reaches.
  writeMaterials(
      "<material><id>duo</id><backcolor>&amp;h00FF00</backcolor>"
      "<hatch><type>lowerleft</type><color>&amp;hFF0000</color></hatch>"
      "<hatch><type>upperright</type><location>right</location><color>&amp;h0000FF</color></hatch></material>"
      "<material><id>bare</id></material>"
      "<material><id>quarter</id><hatch><type>left</type><location>left</location><color>&amp;hFF0000</color>"
      "</hatch></material>");
  // White in any of its forms, or an empty text, as override keeps the entry's own colours, while
  // another colour replaces them. With printColor off the layers are black even if an override is
  // given. A background argument other than white wins over the entry's; the entry's green appears
  // when printBackColor is set and the argument is white.
  struct Case {
    bool printColor, printBackColor;
    const char* override_;
    const char* back;
    bool (*lower)(const Rgb&);  // the lower-left triangle
    bool (*upper)(const Rgb&);  // the upper right of the right half
    bool (*ground)(const Rgb&);  // the upper left, where only the background shows
  } cases[] = {
      {true, false, "white", "white", isRed, isBlue, [](const Rgb& c) { return c.isWhite(); }},
      {true, false, "&cFFFFFF", "", isRed, isBlue, [](const Rgb& c) { return c.isWhite(); }},
      {true, false, "", "white", isRed, isBlue, [](const Rgb& c) { return c.isWhite(); }},
      {true, false, "&h000000", "white", [](const Rgb& c) { return c.isDark(); }, [](const Rgb& c) { return c.isDark(); },
       [](const Rgb& c) { return c.isWhite(); }},
      {false, false, "&h0000FF", "white", [](const Rgb& c) { return c.isDark(); },
       [](const Rgb& c) { return c.isDark(); }, [](const Rgb& c) { return c.isWhite(); }},
      {true, true, "white", "white", isRed, isBlue, isGreen},
      {true, true, "white", "#0000FF", isRed, isBlue, isBlue},
      {true, false, "white", "#0000FF", isRed, isBlue, isBlue},
  };
  int i = 0;
  for (const auto& c : cases) {
    // A new printer for each case keeps flags from one row out of the next. "DUO" is found as
    // "duo", so the lookup ignores letter case.
    HatchPrinter printer(*pdf_, false);
    printer.printColor = c.printColor;
    printer.printBackColor = c.printBackColor;
    double bx = 0.5 + (i % 4) * 1.5, by = 0.5 + (i / 4) * 1.5;
    printer.HatchLayer(bx, by, bx + 1, by + 1, "DUO", false, false, false, c.override_, c.back, false, false, false);
    ++i;
  }
  // An entry without layers draws nothing, not even its background; a left layer in the left
  // location fills the left quarter.
  HatchPrinter printer(*pdf_, false);
  // Blue goes down first so that a white background painted by "bare" would be noticed.
  printer.hatch(0.5, 4, 1.5, 5, ztHatchTypes::Solid, "#0000FF", "white", "");
  printer.HatchLayer(0.5, 4, 1.5, 5, "bare", false, false, false, "white", "white", false, false, false);
  printer.HatchLayer(2, 4, 3, 5, "quarter", false, false, false, "white", "white", false, false, false);
  finish({});
  auto page = render(100);
  ASSERT_TRUE(page.ok()) << page.error();
  i = 0;
  for (const auto& c : cases) {
    double bx = 0.5 + (i % 4) * 1.5, by = 0.5 + (i / 4) * 1.5;
    // The lower point (0.1, 0.8) is below the box's diagonal. The upper one (0.9, 0.2) is at 0.8
    // of the right half's width and above that half's diagonal. The ground point (0.45, 0.15) is
    // above the large diagonal and still left of 0.5, so neither triangle covers it.
    EXPECT_TRUE(c.lower(page.at(bx + 0.1, by + 0.8))) << "case " << i;
    EXPECT_TRUE(c.upper(page.at(bx + 0.9, by + 0.2))) << "case " << i;
    EXPECT_TRUE(c.ground(page.at(bx + 0.45, by + 0.15))) << "case " << i;
    ++i;
  }
  EXPECT_TRUE(isBlue(page.at(1, 4.5)));
  // The left half of the left half runs from x = 2 to 2.25: 2.1 is inside, while 2.4 is in the
  // same location but outside the shape.
  EXPECT_TRUE(isRed(page.at(2.1, 4.5)));
  EXPECT_TRUE(page.at(2.4, 4.5).isWhite());
  EXPECT_TRUE(page.at(2.9, 4.5).isWhite());
}

TEST_F(HatchPrinting, NamesThatAreNoEntryFallBackToTheirWords) {
  // "sand" fills the left half and "sp" the right one, so two words drawn in the same box can be
  // told apart.
  writeMaterials(
      "<material><id>sand</id><hatch><type>lefthalf</type><color>&amp;hFF0000</color></hatch></material>"
      "<material><id>sp</id><hatch><type>righthalf</type><color>&amp;h0000FF</color></hatch></material>"
      "<material><id>clay</id><hatch><type>solid</type><color>&amp;h00FF00</color></hatch></material>");
  HatchPrinter printer(*pdf_, false);
  auto draw = [&](double bx, const char* id) {
    printer.HatchLayer(bx, 0.5, bx + 1, 1.5, id, false, false, false, "white", "white", false, false, false);
  };
  // The brackets are dropped to find "sp". In the next call the second word must not wipe out the
  // first, which is why red is expected at 2.25 beside blue at 2.75.
  draw(0.5, "(SP)");
  draw(2, "Sand (SP)");  // both words, the second over the first
  draw(3.5, "clayey");   // trimmed to clay
  draw(5, "sandy");      // trimmed to sand
  // Blue lies under the name that matches nothing, so the probe at x = 7 also shows that no
  // background was painted.
  printer.hatch(6.5, 0.5, 7.5, 1.5, ztHatchTypes::Solid, "#0000FF", "white", "");
  draw(6.5, "gravelly");  // gravell: nothing at all
  finish({});
  auto page = render(100);
  ASSERT_TRUE(page.ok()) << page.error();
  EXPECT_TRUE(page.at(0.75, 1).isWhite());
  EXPECT_TRUE(isBlue(page.at(1.25, 1)));
  EXPECT_TRUE(isRed(page.at(2.25, 1)));
  EXPECT_TRUE(isBlue(page.at(2.75, 1)));
  EXPECT_TRUE(isGreen(page.at(4, 1)));
  EXPECT_TRUE(isRed(page.at(5.25, 1)));
  EXPECT_TRUE(isBlue(page.at(7, 1)));
}

TEST_F(HatchPrinting, DrawingByNameFollowsTheTypeTableAndCarriesAnyName) {
  HatchPrinter printer(*pdf_, false);
  // The last argument of HatchLayer is true here, so the name is looked up as a hatch type rather
  // than a material id.
  auto byName = [&](double bx, const std::string& name, const char* colour = "white", bool sampler = false) {
    printer.HatchLayer(bx, 0.5, bx + 1, 1.5, name, false, true, sampler, colour, "white", false, false, true);
  };
  byName(0.5, "Horizontallines");
  byName(2, "x");
  byName(3.5, "solid", "&hFF0000");
  byName(5, "a&b<c\"d");  // markup in a name is carried as text
  byName(6.5, "SS", "white", true);  // with the sampler flag the sampler library is asked
  // "x" and "solid" are drawn directly and leave no entry. The unknown name is recorded although
  // its box stays white.
  EXPECT_EQ(printer.hatchList, (std::vector<std::string>{"horizontal_thin", "a&b<c\"d"}));
  finish(printer.hatchList);
  auto page = render(100);
  ASSERT_TRUE(page.ok()) << page.error();
  EXPECT_GT(page.count(0.5, 0.5, 1.5, 1.5, [](const Rgb& c) { return c.isDark(); }), 20);
  EXPECT_TRUE(page.at(2.25, 0.75).isDark() || page.at(2.26, 0.76).isDark());
  EXPECT_TRUE(isRed(page.at(4, 1)));
  EXPECT_TRUE(page.at(5.5, 1).isWhite());
  EXPECT_TRUE(page.at(6.75, 1).isDark());  // the split spoon's left half
  EXPECT_TRUE(page.at(7.25, 1).isWhite());
}

// Every built-in material, in colour and in black and white, each in its own box; the page
// refers only to patterns it writes, each once.
TEST_F(HatchPrinting, EveryBuiltInMaterialDrawsInColourAndInBlack) {
  clsPatternDefinitions lib(clsPatternDefinitions::material);
  lib.Load();
  // Both printers share one cache, so an entry read for the colour box also serves the black one.
  auto libraries = std::make_shared<qv::PatternLibraryCache>();
  HatchPrinter colour(*pdf_, false);
  colour.libraries = libraries;
  HatchPrinter black(*pdf_, false);
  black.libraries = libraries;
  black.printColor = false;
  for (std::size_t i = 0; i < lib.Pattern.size(); ++i) {
    // Ten boxes to a row, with the black copy 5 inches lower: entry 12 sits at (1.9, 1.5) and its
    // copy at y = 6.5. The grid holds four rows; a fifth would start at y = 5.1 and run into the
    // black boxes, which begin at 5.3.
    double x = 0.3 + (i % 10) * 0.8, y = 0.3 + (i / 10) * 1.2;
    colour.HatchLayer(x, y, x + 0.6, y + 0.5, lib.Pattern[i]->ID, false, false, false, "white", "white", false, false,
                      false);
    black.HatchLayer(x, y + 5, x + 0.6, y + 5.5, lib.Pattern[i]->ID, false, false, false, "white", "white", false,
                     false, false);
  }
  // Equal sizes mean that no two recorded names differ in letter case alone.
  std::set<std::string, qv::CaseInsensitiveLess> used(colour.hatchList.begin(), colour.hatchList.end());
  EXPECT_EQ(used.size(), colour.hatchList.size());
  // Switching colour off must not change which hatches are used. That is also why the colour
  // printer's list is enough for finish() although both printers drew on the page.
  EXPECT_EQ(std::set<std::string>(black.hatchList.begin(), black.hatchList.end()),
            std::set<std::string>(colour.hatchList.begin(), colour.hatchList.end()));
  finish(colour.hatchList);
  auto page = render(200);
  ASSERT_TRUE(page.ok()) << page.error();
  for (std::size_t i = 0; i < lib.Pattern.size(); ++i) {
    double x = 0.3 + (i % 10) * 0.8, y = 0.3 + (i / 10) * 1.2;
    auto inColour = [](const Rgb& c) { return !c.isGrey(); };
    auto drawn = [](const Rgb& c) { return !c.isWhite(); };
    // Pavements and fill are drawn in greys: for them colour shows as drawing at all.
    bool grey = true;
    // A colour is grey if its three pairs of digits agree: 808080 is, FF8000 is not. One coloured
    // layer is enough to demand coloured pixels of the entry.
    for (const auto& layer : lib.Pattern[i]->Hatch) {
      std::string c = HatchPrinter::CvtColorVB2Web(layer->FillColor);
      grey = grey && c.substr(0, 2) == c.substr(2, 2) && c.substr(2, 2) == c.substr(4, 2);
    }
    if (grey) EXPECT_GT(page.count(x, y, x + 0.6, y + 0.5, drawn), 10) << lib.Pattern[i]->ID;
    else EXPECT_GT(page.count(x, y, x + 0.6, y + 0.5, inColour), 10) << lib.Pattern[i]->ID;
    EXPECT_EQ(page.count(x, y + 5, x + 0.6, y + 5.5, inColour), 0) << lib.Pattern[i]->ID;
    EXPECT_GT(page.count(x, y + 5, x + 0.6, y + 5.5, drawn), 10) << lib.Pattern[i]->ID;
  }
  // Every pattern the page names is one the file defines, and none is defined twice.
  std::string file = bytes();
  // In page content "/name scn" selects a pattern as the fill colour. Each such name must also
  // appear as "/name n 0 R", the resource entry that points to the pattern object.
  std::regex named("/([^\\s/]+) scn");
  std::set<std::string> referenced;
  for (auto it = std::sregex_iterator(file.begin(), file.end(), named); it != std::sregex_iterator(); ++it)
    referenced.insert((*it)[1]);
  EXPECT_EQ(referenced.size(), used.size());
  for (const auto& name : referenced)
    EXPECT_TRUE(std::regex_search(file, std::regex("/" + name + " \\d+ 0 R"))) << name;
  std::size_t patterns = 0;
  for (std::size_t at = file.find("/PatternType 1"); at != std::string::npos; at = file.find("/PatternType 1", at + 1))
    ++patterns;
  EXPECT_EQ(patterns, used.size());
}

// A print job's cache reads each entry once; drawing through it must give the page the very
// content that reading the libraries for every call gives, and a later job sees a saved library.
TEST_F(HatchPrinting, AJobCacheDrawsWhatReadingTheLibrariesDraws) {
  // The spellings are mixed deliberately: &H and &h, a decimal number, colour words, capitals in
  // type and location, an empty type. Cached entries have to treat them as a direct reading does.
  writeMaterials(
      "<material><id>duo</id><backcolor>&amp;h00FF00</backcolor>"
      "<hatch><type>lowerleft</type><color>&amp;HFF0000</color></hatch>"
      "<hatch><type>Plus</type><location>right</location><color>255</color></hatch></material>"
      "<material><id>sand</id><hatch><type>lefthalf</type><color>&amp;hFF0000</color></hatch></material>"
      "<material><id>clay</id><hatch><type></type><color>blue</color></hatch>"
      "<hatch><type>xhatch</type><location>LEFT</location><color>Green</color></hatch></material>"
      "<material><id>bare</id></material>");
  // The same id in the sampler library draws otherwise: the two must not be mixed up.
  qv::test::writeFile(qv::appState().fSamplers,
                      "<samplers><sampler><id>sand</id><hatch><type>solid</type><color>16711680</color></hatch>"
                      "</sampler></samplers>");
  // The rows cover exact ids, ids in brackets, several words in one name, trimmed endings, names
  // without an entry, both libraries and drawing by type, so the cache is asked for hits and
  // misses, repeatedly for the same ids.
  struct Case {
    const char* id;
    bool sampler, byName, printColor, printBackColor;
    const char* override_;
    const char* back;
  } cases[] = {
      {"duo", false, false, true, false, "white", "white"},
      {"DUO", false, false, true, true, "", ""},
      {"(Duo)", false, false, false, true, "white", "#0000FF"},
      {"duo", false, false, true, false, "&h0000FF", "clear"},
      {"sand", false, false, true, false, "white", "white"},
      {"sand", true, false, true, false, "white", "white"},
      {"Sand", true, false, true, true, "65280", "white"},
      {"clay", false, false, true, false, "white", "white"},
      {"sandy clayey", false, false, true, false, "white", "white"},
      {"sand-duo/nothing", false, false, true, true, "white", "white"},
      {"gravelly", false, false, true, false, "white", "white"},
      {"bare", false, false, true, true, "white", "white"},
      {"horizontallines", false, true, true, false, "white", "white"},
      {"duo", false, true, true, false, "white", "white"},
      {"Sand", true, true, true, false, "white", "white"},
  };
  // Draws the whole table on one writer and returns the recorded names in drawing order. Each row
  // has its own printer and so starts with an empty list, which makes a difference in any row
  // visible in the joined result.
  auto drawAll = [&](veDAD& writer, const std::shared_ptr<qv::PatternLibraryCache>& libraries) {
    std::vector<std::string> names;
    int i = 0;
    for (const auto& c : cases) {
      HatchPrinter printer(writer, false);
      printer.libraries = libraries;
      printer.printColor = c.printColor;
      printer.printBackColor = c.printBackColor;
      const double x = 0.5 + (i % 5) * 1.5, y = 0.5 + (i / 5) * 1.5;
      const auto& used = printer.HatchLayer(x, y, x + 1, y + 1, c.id, false, false, c.sampler, c.override_, c.back,
                                            false, false, c.byName);
      names.insert(names.end(), used.begin(), used.end());
      ++i;
    }
    return names;
  };
  ContentWriter reading, cached;
  for (ContentWriter* writer : {&reading, &cached}) {
    // The two writers need separate files, and a page must be open before anything is drawn on it.
    writer->BeginDoc((dir_ / (writer == &reading ? "reading.pdf" : "cached.pdf")).string());
    writer->BeginPage(0);
  }
  const std::vector<std::string> readNames = drawAll(reading, nullptr);
  auto job = std::make_shared<qv::PatternLibraryCache>();
  EXPECT_EQ(drawAll(cached, job), readNames);
  // Two empty pages would compare equal, so the content is checked to be non-empty first.
  ASSERT_FALSE(reading.content().empty());
  EXPECT_EQ(cached.content(), reading.content());

  // A library saved after the job drew from it shows in the next job.
  writeMaterials("<material><id>duo</id><hatch><type>solid</type><color>&amp;h0000FF</color></hatch></material>");
  ContentWriter before, after;
  for (ContentWriter* writer : {&before, &after}) {
    writer->BeginDoc((dir_ / (writer == &before ? "before.pdf" : "after.pdf")).string());
    writer->BeginPage(0);
  }
  HatchPrinter sameJob(before, false);
  // This cache already holds "duo" from the table above, so the rewritten file must not affect it.
  sameJob.libraries = job;
  sameJob.HatchLayer(0.5, 0.5, 1.5, 1.5, "duo", false, false, false, "white", "white", false, false, false);
  HatchPrinter nextJob(after, false);
  nextJob.libraries = std::make_shared<qv::PatternLibraryCache>();
  nextJob.HatchLayer(0.5, 0.5, 1.5, 1.5, "duo", false, false, false, "white", "white", false, false, false);
  // The earlier "duo" has a Plus layer, a named hatch that writes "scn". The saved one is solid
  // &h0000FF, which needs no pattern and comes out as "0 0 1 rg".
  EXPECT_NE(before.content().find(" scn"), std::string::npos) << "the job's own reading of the library";
  EXPECT_EQ(after.content().find(" scn"), std::string::npos) << "the saved library";
  EXPECT_NE(after.content().find("0 0 1 rg"), std::string::npos);
  for (ContentWriter* writer : {&reading, &cached, &before, &after}) writer->AbortDoc();
  finish({});
}

}  // namespace
