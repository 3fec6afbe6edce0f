/*
 * Checks the two positioned elements of a page template, Header and PageItem: their defaults, the
 * attribute names they accept and write, and the number each alignment text maps to. Data goes
 * from a parsed element through readFrom into string members, and from there through writeTo into
 * a new element whose attributes are inspected. The two types look alike but differ in defaults
 * and in how they treat unknown alignments, so a change to one should not be copied to the other
 * unchecked.
 */
#include <gtest/gtest.h>

#include "template/Header.h"
#include "template/PageItem.h"
#include "TemplateTestXml.h"

using qv::test::parseXml;

TEST(Header, EmptyElementReadsTheReaderDefaults) {
  auto doc = parseXml("<header/>");
  Header h;
  h.readFrom(doc.document_element());
  // Missing attributes do not share one default: Height becomes "0.1" while Width stays empty, and
  // the font flags are the text "true", not a bool.
  const struct {
    const char* member;
    std::string Header::*field;
    const char* expected;
  } cases[] = {
      {"x1", &Header::x1, "0"},
      {"y1", &Header::y1, "0"},
      {"ValueFontSize", &Header::ValueFontSize, "8"},
      {"ValueFontBold", &Header::ValueFontBold, "true"},
      {"ScreenCaptionIndex", &Header::ScreenCaptionIndex, ""},
      {"Label", &Header::Label, ""},
      {"Height", &Header::Height, "0.1"},
      {"align", &Header::align, "left"},
      {"Width", &Header::Width, ""},
      {"FontName", &Header::FontName, "Arial"},
      {"FontSize", &Header::FontSize, "8"},
      {"FontBold", &Header::FontBold, "true"},
      {"RightSide", &Header::RightSide, ""},
      {"Enabled", &Header::Enabled, "true"},
      {"Multiline", &Header::Multiline, "false"},
  };
  for (const auto& tc : cases) EXPECT_EQ(h.*tc.field, tc.expected) << tc.member;
}

TEST(Header, PositionFallsBackToTheOlderAttributesAndIsSavedAsCoordinates) {
  // The first element has only the older names, in mixed case, and supplies both positions. The
  // second has both forms of x, and x1 wins: "3 in" is kept and "9 in" ignored.
  auto doc = parseXml(R"(<r><header xcoord="1 in" YCOORD="2 in"/><header x1="3 in" XCoord="9 in" label="Old"/></r>)");
  Header a, b;
  a.readFrom(doc.document_element().first_child());
  b.readFrom(doc.document_element().last_child());
  EXPECT_EQ(a.x1, "1 in");
  EXPECT_EQ(a.y1, "2 in");
  EXPECT_EQ(b.x1, "3 in");

  pugi::xml_document out;
  pugi::xml_node e = out.append_child("header");
  b.writeTo(e);
  std::vector<std::string> names;
  for (pugi::xml_attribute at : e.attributes()) names.push_back(at.name());
  // Comparing the whole list fixes spelling, letter case, order and number of the attributes. The
  // position is saved only as XCoord and YCoord, so reading a saved header relies on the fallback
  // tested above.
  EXPECT_EQ(names, (std::vector<std::string>{"align", "FontSize", "ValueFontSize", "FontBold", "ValueFontBold",
                                             "ScreenCaptionIndex", "englishlabel", "LabelWidth", "XCoord", "YCoord",
                                             "metriclabel", "height", "width", "screenlabel", "rightside", "fontname",
                                             "enabled", "multiline", "label"}));
  EXPECT_STREQ(e.attribute("XCoord").value(), "3 in");
  // The caption read from "label" is kept; a field without one writes none.
  Header again;
  again.readFrom(e);
  EXPECT_EQ(again.Label, "Old");
  pugi::xml_node e2 = out.append_child("header");
  a.writeTo(e2);
  // pugixml returns a null attribute for a missing name, and that tests as false; an attribute
  // with an empty value would be true and fail here.
  EXPECT_FALSE(e2.attribute("label"));
}

TEST(Header, AlignmentCodes) {
  // Matching ignores case, and whatever is neither "center" nor "right" counts as left: the
  // spelling "centre" gives 1, as does an empty string.
  const std::pair<const char*, int> cases[] = {{"center", 4}, {"CENTER", 4}, {"right", 2}, {"Right", 2},
                                               {"centre", 1}, {"", 1},       {"left", 1}};
  Header h;
  for (const auto& [text, code] : cases) {
    h.align = text;
    EXPECT_EQ(h.GetAlignment(), code) << text;
  }
}

TEST(PageItem, EmptyElementReadsTheDefaults) {
  auto doc = parseXml("<Sheet/>");
  PageItem p;
  p.readFrom(doc.document_element());
  const struct {
    const char* member;
    std::string PageItem::*field;
    const char* expected;
  } cases[] = {
      {"Type", &PageItem::Type, "Sheet"},   {"Enabled", &PageItem::Enabled, "0"},
      {"X1", &PageItem::X1, "0 in"},        {"Y1", &PageItem::Y1, "0 in"},
      {"Rotate", &PageItem::Rotate, "0"},   {"Font", &PageItem::Font, "Arial, 6, Regular"},
      {"Alignment", &PageItem::Alignment, "left"}, {"Filename", &PageItem::Filename, ""},
      {"Label", &PageItem::Label, ""},      {"Separator", &PageItem::Separator, "of"},
      {"Width", &PageItem::Width, ""},
  };
  for (const auto& tc : cases) EXPECT_EQ(p.*tc.field, tc.expected) << tc.member;
  EXPECT_EQ(p.ShowOnPage, (std::vector<std::string>{"true", "true", "true"}));
  // A new item has three empty entries, and only readFrom turns missing ones into "true". An item
  // built in code must therefore set them itself if it needs them.
  EXPECT_EQ(PageItem().ShowOnPage, (std::vector<std::string>{"", "", ""}));
}

TEST(PageItem, JustifyIsReadAsAlignmentAndSavedAsAlign) {
  auto doc = parseXml(R"(<figure justify="center" showonpage0="false"/>)");
  PageItem p;
  p.readFrom(doc.document_element());
  EXPECT_EQ(p.Alignment, "center");
  // Each page flag has an attribute of its own, numbered from 0.
  EXPECT_EQ(p.ShowOnPage[0], "false");
  pugi::xml_document out;
  // The type doubles as the element name, so the saved element must be created with it; writeTo
  // fills in attributes only.
  pugi::xml_node e = out.append_child(p.Type.c_str());
  p.writeTo(e);
  std::vector<std::string> names;
  for (pugi::xml_attribute at : e.attributes()) names.push_back(at.name());
  // The alignment read from "justify" is written as "align", and "justify" itself does not appear
  // again.
  EXPECT_EQ(names, (std::vector<std::string>{"x1", "y1", "label", "separator", "width", "align", "enabled", "filename",
                                             "rotate", "font", "showonpage0", "showonpage1", "showonpage2"}));
  EXPECT_STREQ(e.attribute("align").value(), "center");
}

TEST(PageItem, AlignmentCodes) {
  // Unlike Header, unknown or empty text means center here, code 4. An item read without an
  // alignment still gives 1, because readFrom fills in "left" first.
  const std::pair<const char*, int> cases[] = {{"left", 1}, {"LEFT", 1}, {"right", 2}, {"center", 4}, {"", 4}, {"x", 4}};
  PageItem p;
  for (const auto& [text, code] : cases) {
    p.Alignment = text;
    EXPECT_EQ(p.Align(), code) << text;
  }
}
