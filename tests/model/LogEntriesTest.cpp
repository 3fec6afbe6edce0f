/*
 * Checks how single entries of a log (layers, samples, water levels, recoveries and images) are
 * filled from one Data element. A test writes the attributes as text, Element parses them, and the
 * entry's own read method takes the node. The tests fix the defaults for missing attributes, which
 * can differ from those of a newly constructed entry, and the choice between attributes that
 * compete. The layer tests also cover boundary names and the question to the material library,
 * whose loader is shared by the whole process.
 */
#include <gtest/gtest.h>

#include "model/Image.h"
#include "model/Layer.h"
#include "model/MaterialLibrary.h"
#include "model/NilObjectException.h"
#include "model/Recovery.h"
#include "model/Sample.h"
#include "model/Water.h"
#include "model/XmlFile.h"

namespace {

// The node is only a handle into doc, so the Element must stay alive as long as the node is in
// use.
struct Element {
  pugi::xml_document doc;
  explicit Element(const std::string& text) { qv::loadXmlText(doc, text); }
  pugi::xml_node node() const { return doc.document_element(); }
};

Layer readLayer(const std::string& attributes) {
  Element e("<Data " + attributes + "/>");
  Layer layer;
  layer.setData(e.node());
  return layer;
}

Sample readSample(const std::string& attributes) {
  Element e("<Data " + attributes + "/>");
  Sample s;
  s.setData(e.node());
  return s;
}

}  // namespace

// Trailing zeros go and six decimals are kept, so 7.1234567 is rounded to 7.123457. Text that is
// no number, like a missing Top, becomes "0".
TEST(Layer, TopIsNormalisedToANumber) {
  struct Case {
    const char* attributes;
    const char* top;
  } cases[] = {{R"(Top="12.30")", "12.3"}, {R"(Top="7.1234567")", "7.123457"}, {R"(Top="abc")", "0"},
               {R"(Top="")", "0"},         {"", "0"},                        {R"(top="-2.5")", "-2.5"}};
  for (const Case& c : cases) EXPECT_EQ(readLayer(c.attributes).Top, c.top) << c.attributes;
}

TEST(Layer, OnlyAThinLayerKeepsItsBottom) {
  // The delimiter x is needed because the value contains a bracket followed by a quote, which
  // would end a plain raw string early.
  EXPECT_EQ(readLayer(R"x(Type="Thin Layer (Bracketed)" Bottom="5.250")x").Bottom, "5.25");
  EXPECT_EQ(readLayer(R"(Type="THIN" Bottom="5")").Bottom, "5");
  EXPECT_EQ(readLayer(R"x(Type="Known (---)" Bottom="5")x").Bottom, "");
  EXPECT_EQ(readLayer(R"(Type="thin")").Bottom, "");
}

// The line breaks are character references because an XML parser turns raw ones in an attribute
// into spaces. Each kind, including the pair 13 and 10, ends up as a single newline.
TEST(Layer, DefaultsAndOtherCases) {
  Layer l = readLayer(R"(TYPE="queried" soil_type="CL" DESCRIPTION="a&#13;&#10;b&#13;c&#10;d" shrink="")");
  EXPECT_EQ(l.Boundary, "queried");
  // Reading stores the boundary text only. The number stays 0, although setBoundary gives 2 for
  // the same word.
  EXPECT_EQ(l.BoundaryT, 0);
  EXPECT_EQ(l.SoilType, "CL");
  EXPECT_EQ(l.Description, "a\nb\nc\nd");
  EXPECT_EQ(l.ColorOverride, "&cFFFFFF");
  EXPECT_EQ(l.BackColorOverride, "&hFFFFFF");
  EXPECT_EQ(l.FontSize, "Default");
  EXPECT_EQ(l.Shrink, "0");
  EXPECT_EQ(l.ShowOnDepthColumn, "0");
  EXPECT_EQ(l.ShowOnElevationColumn, "0");

  Layer fresh;
  // A new layer starts with "&h" here, while reading an element without the attribute gives "&c".
  EXPECT_EQ(fresh.ColorOverride, "&hFFFFFF");
  EXPECT_EQ(fresh.Boundary, "Known");
  EXPECT_THROW(fresh.setData(pugi::xml_node()), NilObjectException);
}

// The steps build on each other. The last text is stored but matches no known name, so BoundaryT
// keeps the 5 set by "none" before it.
TEST(Layer, SetBoundary) {
  Layer l;
  l.setBoundary("QuErIeD");
  EXPECT_EQ(l.BoundaryT, 2);
  l.setBoundary("THIN LAYER");
  EXPECT_EQ(l.BoundaryT, 3);
  l.setBoundary("none");
  EXPECT_EQ(l.BoundaryT, 5);
  l.setBoundary("Queried (-- ? --)");
  EXPECT_EQ(l.Boundary, "Queried (-- ? --)");
  EXPECT_EQ(l.BoundaryT, 5);
}

// The first entry for a material decides, so CL is "0" despite the later "1". Case is ignored, "1"
// and "TRUE" mean yes, "yes" does not, and a material missing from the list counts as in USCS.
TEST(Layer, InUSCSAsksTheMaterialLibrary) {
  Layer l;
  l.SoilType = "cl";
  EXPECT_TRUE(l.inUSCS());  // the library knows nothing yet

  qv::setMaterialLibraryLoader([] {
    return std::vector<qv::MaterialFlags>{{"CL", "0"}, {"CL", "1"}, {"SM", "TRUE"}, {"GW", "1"}, {"Fill", "yes"}};
  });
  struct Case {
    const char* soil;
    bool expected;
  } cases[] = {{"cl", false}, {"sm", true}, {"GW", true}, {"fill", false}, {"unknown", true}};
  for (const Case& c : cases) {
    l.SoilType = c.soil;
    EXPECT_EQ(l.inUSCS(), c.expected) << c.soil;
  }
  // Setting a loader also discards the list read before; otherwise the next call would answer from
  // it instead of throwing.
  qv::setMaterialLibraryLoader([]() -> std::vector<qv::MaterialFlags> { throw std::runtime_error("not XML"); });
  EXPECT_THROW(l.inUSCS(), std::runtime_error);
  // Removes the throwing loader, which would otherwise stay in place for later tests in this
  // process.
  qv::setMaterialLibraryLoader(nullptr);
}

TEST(Sample, ReadsItsElement) {
  Sample fresh;
  EXPECT_EQ(fresh.CustomColumn, std::vector<std::string>(7));
  EXPECT_EQ(fresh.FontSize, "");

  Sample none = readSample("");
  EXPECT_EQ(none.CustomColumn, std::vector<std::string>(7));
  EXPECT_EQ(none.Top, "0");
  EXPECT_EQ(none.VerticalPosition, "top");
  EXPECT_EQ(none.FontSize, "Default");

  // Lab8 and Lab9 are ignored, as there are seven columns. Unlike a layer's Top, a sample's "ab"
  // is kept as it stands.
  Sample s = readSample(
      R"(Top="ab" Type="SS" Number="S-1" Length=" " Blows="5\\6" Lab1="a" Lab7="g" Lab8="h" Lab9="i" Remarks="x&#13;&#10;y" Style="Left" Offset="1" FONTSIZE="9")");
  EXPECT_EQ(s.Top, "ab");
  EXPECT_EQ(s.SampleType, "SS");
  EXPECT_EQ(s.Label, "S-1");
  EXPECT_EQ(s.BlowCount, "5\\\\6");
  EXPECT_EQ(s.CustomColumn, (std::vector<std::string>{"a", "", "", "", "", "", "g"}));
  EXPECT_EQ(s.Remarks, "x\ny");
  EXPECT_EQ(s.Position, "Left");
  EXPECT_EQ(s.VerticalPosition, "middle");  // a blank length is a length
  EXPECT_EQ(s.FontSize, "9");
}

TEST(Entries, WaterRecoveryAndImage) {
  Element w(R"(<Data/>)");
  Water water;
  water.SetData(w.node());
  EXPECT_EQ(water.Depth, "0");
  EXPECT_EQ(water.WaterType, "solid");

  ::Recovery r;
  r.setData(w.node());
  EXPECT_EQ(r.Length, "0");
  EXPECT_EQ(r.Recovery, "");

  // Align wins over Justify and Length over Height; the second name is used only when the first is
  // missing. Two empty alignments still give "left".
  struct Case {
    const char* attributes;
    const char* align;
    const char* length;
  } cases[] = {{R"(Justify="right")", "right", "0"},
               {R"(Justify="right" Align="center")", "center", "0"},
               {R"(Height="2")", "left", "2"},
               {R"(Height="2" Length="3")", "left", "3"},
               {R"(align="" justify="")", "left", "0"}};
  for (const Case& c : cases) {
    Element e(std::string("<Data ") + c.attributes + "/>");
    Image im;
    im.SetData(e.node());
    EXPECT_EQ(im.Align, c.align) << c.attributes;
    EXPECT_EQ(im.Length, c.length) << c.attributes;
    EXPECT_EQ(im.Column, "Material Description");
    EXPECT_EQ(im.Top, "0");
  }
}
