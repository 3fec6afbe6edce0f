/*
 * Checks the key boxes of a template, TextBox and SymbolLegend, together with the Item entries
 * both of them hold. SetData fills the string members, the fonts and the item list from an
 * element, and throws when given none. For a text box the tests also cover the order in which font
 * settings override each other, and the markup that FormatString wraps around a text. Saved items
 * are parsed again from text, so escaping is tested along with the attribute names.
 */
#include <gtest/gtest.h>

#include "model/NilObjectException.h"
#include "model/XMLExtends.h"
#include "template/SymbolLegend.h"
#include "template/TextBox.h"
#include "TemplateTestXml.h"

using qv::test::parseXml;

TEST(TextBox, EmptyElementReadsTheDefaultsAndGainsItsFontChildren) {
  auto doc = parseXml("<textbox/>");
  TextBox b;
  b.SetData(doc.document_element());
  const struct {
    const char* member;
    std::string TextBox::*field;
    const char* expected;
  } texts[] = {
      {"x1", &TextBox::x1, "0"},           {"y1", &TextBox::y1, "0"},
      {"Width", &TextBox::Width, "7.05"},  {"NumCols", &TextBox::NumCols, "2"},
      {"ItemsPerCol", &TextBox::ItemsPerCol, ""}, {"Type", &TextBox::Type, "abbreviations"},
      {"Title", &TextBox::Title, ""},      {"SBoxHeight", &TextBox::SBoxHeight, "0 in"},
      {"SBoxWidth", &TextBox::SBoxWidth, "0 in"}, {"SOffsetFromBox", &TextBox::SOffsetFromBox, "0.15"},
      {"LineSpacing", &TextBox::LineSpacing, "4"},
  };
  for (const auto& tc : texts) EXPECT_EQ(b.*tc.field, tc.expected) << tc.member;
  // Bold differs by font: titles and labels default to bold, descriptions and box texts do not.
  // Size and underlining are the same for the four.
  const struct {
    const char* font;
    TextBox::FontStruc TextBox::*field;
    bool bold;
  } fonts[] = {{"TitleFont", &TextBox::TitleFont, true},
               {"LabelFont", &TextBox::LabelFont, true},
               {"DescriptionFont", &TextBox::DescriptionFont, false},
               {"BoxFont", &TextBox::BoxFont, false}};
  for (const auto& f : fonts) {
    EXPECT_EQ((b.*f.field).fontsize, "8") << f.font;
    EXPECT_EQ((b.*f.field).bold, f.bold) << f.font;
    EXPECT_FALSE((b.*f.field).underlined) << f.font;
  }
  EXPECT_TRUE(b.Item.empty());
  pugi::xml_node e = doc.document_element();
  // SetData changes the document it reads: font children that were missing exist afterwards.
  // Callers must expect the element to be modified, not merely read.
  for (const char* tag : {"titlefont", "labelfont", "descriptionfont", "boxfont"}) EXPECT_TRUE(e.child(tag)) << tag;
  EXPECT_THROW(b.SetData(pugi::xml_node()), NilObjectException);
}

// A setting on a font child wins over the one on the box, and the built-in default comes last. The
// first row has no children, so the box's "7" and "false" are used; in the second the children's
// "9" and "TRUE" replace them.
TEST(TextBox, BoxSettingsAreFallbacksForItsFontChildren) {
  const struct {
    const char* xml;
    bool titleBold;
    const char* descriptionSize;
    const char* lineSpacing;
  } cases[] = {
      {R"(<textbox titlebold="false" itemfontsize="7"/>)", false, "7", "4"},
      {R"(<textbox titlebold="false" itemfontsize="7"><titlefont bold="TRUE"/><descriptionfont fontsize="9" LineSpacing="1.5"/></textbox>)",
       true, "9", "1.5"},
      {R"(<textbox LineSpacing="3"><descriptionfont LineSpacing="0"/></textbox>)", true, "8", "4"},
      {R"(<textbox><descriptionfont fontsize="123456789 pt" LineSpacing="wide"/></textbox>)", true, "12345678", "4"},
  };
  for (const auto& tc : cases) {
    auto doc = parseXml(tc.xml);
    TextBox b;
    b.SetData(doc.document_element());
    EXPECT_EQ(b.TitleFont.bold, tc.titleBold) << tc.xml;
    EXPECT_EQ(b.DescriptionFont.fontsize, tc.descriptionSize) << tc.xml;
    EXPECT_EQ(b.LineSpacing, tc.lineSpacing) << tc.xml;
  }
}

TEST(TextBox, ItemsReadInOrderWithOtherAsTheSymbolType) {
  // The second item is written as ITEM and the first has BOXEDTEXT, so element and attribute names
  // are both matched in any case.
  auto doc = parseXml(R"(<textbox><item Label="N" Description="Blow count" BOXEDTEXT="1"/><ITEM symboltype="uscs" Symbol="CL"/></textbox>)");
  TextBox b;
  b.SetData(doc.document_element());
  // ASSERT stops the test here if the count is wrong, since indexing a shorter vector below would
  // be undefined.
  ASSERT_EQ(b.Item.size(), 2u);
  EXPECT_EQ(b.Item[0].Label, "N");
  EXPECT_EQ(b.Item[0].BoxedText, "1");
  EXPECT_EQ(b.Item[0].SymbolType, "other");
  EXPECT_EQ(b.Item[1].SymbolType, "uscs");
  EXPECT_EQ(b.Item[1].Symbol, "CL");
}

TEST(TextBox, FormatStringWrapsBoldThenUnderline) {
  TextBox::FontStruc f;
  EXPECT_EQ(TextBox::FormatString("x", f), "x");
  f.bold = true;
  EXPECT_EQ(TextBox::FormatString("x", f), "<b>x</b>");
  f.underlined = true;
  // Bold is applied first and ends up inside the underline. The tags have to close in reverse
  // order, so swapping the two steps would change the output.
  EXPECT_EQ(TextBox::FormatString("x", f), "<u><b>x</b></u>");
  f.bold = false;
  EXPECT_EQ(TextBox::FormatString("x", f), "<u>x</u>");
}

TEST(Item, GetXMLWritesAllSixAttributesAndAnyTextSurvives) {
  Item item;
  // The text holds an ampersand, angle brackets and both kinds of quotes, the characters that
  // would break an attribute if written unescaped.
  item.Description = R"(Sand & "gravel" <wet> 'dense')";
  item.SymbolType = "hatch";
  pugi::xml_document doc = item.GetXML();
  pugi::xml_node e = doc.document_element();
  std::vector<std::string> names;
  for (pugi::xml_attribute a : e.attributes()) names.push_back(a.name());
  // Only two members were set, yet six names are expected: empty members are written too, in this
  // fixed order.
  EXPECT_EQ(names, (std::vector<std::string>{"BoxedText", "BoxSizeText", "Label", "Description", "Symbol", "SymbolType"}));
  auto reread = parseXml(qv::test::xmlOf(doc));
  Item back;
  back.readFrom(reread.document_element());
  EXPECT_EQ(back.Description, item.Description);
  EXPECT_EQ(back.SymbolType, "hatch");
}

TEST(SymbolLegend, EmptyElementReadsTheDefaults) {
  auto doc = parseXml("<symbollegend/>");
  SymbolLegend g;
  g.SetData(doc.document_element());
  // Several defaults match those of TextBox, such as the width 7.05 and two columns, but the type
  // is "other" instead of "abbreviations", and TitleBold is text here, not a bool inside a font.
  const struct {
    const char* member;
    std::string SymbolLegend::*field;
    const char* expected;
  } cases[] = {
      {"x1", &SymbolLegend::x1, "0"},           {"y1", &SymbolLegend::y1, "0"},
      {"Width", &SymbolLegend::Width, "7.05"},  {"NumCols", &SymbolLegend::NumCols, "2"},
      {"ItemsPerCol", &SymbolLegend::ItemsPerCol, ""}, {"BoxHeight", &SymbolLegend::BoxHeight, "0.3"},
      {"BoxWidth", &SymbolLegend::BoxWidth, "0.3"}, {"OffsetFromBox", &SymbolLegend::OffsetFromBox, "0.15"},
      {"Title", &SymbolLegend::Title, ""},      {"TitleBold", &SymbolLegend::TitleBold, "true"},
      {"ItemFontSize", &SymbolLegend::ItemFontSize, "8"}, {"Type", &SymbolLegend::Type, "other"},
  };
  for (const auto& tc : cases) EXPECT_EQ(g.*tc.field, tc.expected) << tc.member;
  EXPECT_TRUE(g.Item.empty());
  EXPECT_THROW(g.SetData(pugi::xml_node()), NilObjectException);
}

TEST(SymbolLegend, EntriesKeepTheirLabelAndBoxedTexts) {
  // The symbol type is given explicitly, and a value other than the default "other" proves that it
  // was read and not filled in.
  auto doc = parseXml(R"(<symbollegend><item Label="GW" BoxedText="1" BoxSizeText="s" symboltype="openwater"/></symbollegend>)");
  SymbolLegend g;
  g.SetData(doc.document_element());
  ASSERT_EQ(g.Item.size(), 1u);
  EXPECT_EQ(g.Item[0].Label, "GW");
  EXPECT_EQ(g.Item[0].BoxedText, "1");
  EXPECT_EQ(g.Item[0].BoxSizeText, "s");
  EXPECT_EQ(g.Item[0].SymbolType, "openwater");
}
