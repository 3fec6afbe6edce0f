/*
 * Tests how a TemplatePage is read from its element by SetData and written back by SaveData, along
 * with its paper sizes and scales. SetData takes the element and the page's index: 0 is the key
 * page, which hands its title to its sections. Both methods work on the caller's document, so
 * several tests save into an element and read that same element into a second page. Text boxes and
 * legends are followed through this round trip, since each has to return to the element it came
 * from.
 */
#include <gtest/gtest.h>

#include "model/NilObjectException.h"
#include "model/XMLExtends.h"
#include "template/TemplatePage.h"
#include "TemplateTestXml.h"

using qv::test::parseXml;

namespace {

// Children of every node type are listed here, so a stray text or comment would show up as an
// extra empty name.
std::vector<std::string> childNames(pugi::xml_node e) {
  std::vector<std::string> names;
  for (pugi::xml_node c : e.children()) names.push_back(c.name());
  return names;
}

std::vector<std::string> attributeNames(pugi::xml_node e) {
  std::vector<std::string> names;
  for (pugi::xml_attribute a : e.attributes()) names.push_back(a.name());
  return names;
}

}  // namespace

TEST(TemplatePage, EmptyKeyElementReadsTheDefaults) {
  auto doc = parseXml("<key/>");
  TemplatePage p;
  p.SetData(doc.document_element(), 0);
  const struct {
    const char* member;
    std::string TemplatePage::*field;
    const char* expected;
  } cases[] = {
      {"ScaleToPaper", &TemplatePage::ScaleToPaper, "true"},
      {"KeyTitle", &TemplatePage::KeyTitle, "Key to Log of Boring"},
      {"Figure", &TemplatePage::Figure, ""},
      {"SpaceBetween", &TemplatePage::SpaceBetween, "0.1 in"},
      {"LogAmount", &TemplatePage::LogAmount, "0"},
      {"TickInterval", &TemplatePage::TickInterval, "5"},
      {"MinorTicksPerMajor", &TemplatePage::MinorTicksPerMajor, "5"},
  };
  for (const auto& tc : cases) EXPECT_EQ(p.*tc.field, tc.expected) << tc.member;
  // The paper sizes are reached through overloaded methods and not as fields, so the table above
  // cannot hold them.
  EXPECT_EQ(p.PaperSizeDesign(), "letter");
  EXPECT_EQ(p.PaperSizeOutput(), "letter");
  EXPECT_FALSE(p.AutoMaterials);
  EXPECT_FALSE(p.AutoSamplers);
  EXPECT_TRUE(p.TextBox.empty());
  EXPECT_TRUE(p.SymbolLegend.empty());
  ASSERT_EQ(p.Section.size(), 3u);
  EXPECT_EQ(p.Section[0].Name, "top");
  EXPECT_EQ(p.Section[1].Name, "headers");
  EXPECT_EQ(p.Section[2].Name, "log");
  // The key title doubles as the title of the sections, but only for index 0. The next test reads
  // with index 1 and finds it empty.
  EXPECT_EQ(p.Section[0].keyTitle, "Key to Log of Boring");
  // The element was empty, so SetData itself added these children to the document.
  EXPECT_EQ(childNames(doc.document_element().child("sections")),
            (std::vector<std::string>{"top", "headers", "log", "keytitles"}));
  EXPECT_THROW(p.SetData(pugi::xml_node(), 0), NilObjectException);
  EXPECT_THROW(p.SaveData(pugi::xml_node()), NilObjectException);
}

// Without a value of its own, or with an empty one, MinorTicksPerMajor takes the TickInterval,
// here 10. With neither present it is 5. AutoMaterials is set by "1" and by "TRUE", but not by
// "yes".
TEST(TemplatePage, AttributesInAnyCaseAndTheirFallbacks) {
  const struct {
    const char* xml;
    const char* scale;
    const char* minor;
    bool autoMaterials;
  } cases[] = {
      {R"(<p SCALETOPAPER="false" TickInterval="10"/>)", "false", "10", false},
      {R"(<p TickInterval="10" MinorTicksPerMajor="" AutoMaterials="TRUE"/>)", "true", "10", true},
      {R"(<p TickInterval="10" minorticksPerMajor="2" automaterials="1"/>)", "true", "2", true},
      {R"(<p AutoMaterials="yes"/>)", "true", "5", false},
  };
  for (const auto& tc : cases) {
    auto doc = parseXml(tc.xml);
    TemplatePage p;
    p.SetData(doc.document_element(), 1);
    EXPECT_EQ(p.ScaleToPaper, tc.scale) << tc.xml;
    EXPECT_EQ(p.MinorTicksPerMajor, tc.minor) << tc.xml;
    EXPECT_EQ(p.AutoMaterials, tc.autoMaterials) << tc.xml;
    EXPECT_EQ(p.Section[0].keyTitle, "") << tc.xml;
  }
}

TEST(TemplatePage, SaveWritesTheAttributesLastInOrderUnderOneSpelling) {
  auto doc = parseXml(R"(<key other="x" SCALETOPAPER="false" automaterials="1"><sections><note/></sections></key>)");
  pugi::xml_node e = doc.document_element();
  TemplatePage p;
  p.SetData(e, 0);
  p.SaveData(e);
  // The known attributes are removed in whatever spelling they had and appended in a fixed order.
  // The unknown one stays and so comes first.
  EXPECT_EQ(attributeNames(e),
            (std::vector<std::string>{"other", "ScaleToPaper", "PaperSizeDesign", "PaperSizeOutput", "Title", "Figure",
                                      "SpaceBetween", "AutoMaterials", "AutoSamplers", "LogAmount", "TickInterval",
                                      "MinorTicksPerMajor"}));
  // ScaleToPaper is held as text and written as it was read, while AutoMaterials is a bool, so its
  // "1" comes back as "True".
  EXPECT_STREQ(e.attribute("ScaleToPaper").value(), "false");
  EXPECT_STREQ(e.attribute("AutoMaterials").value(), "True");
  // Other children of "sections" stay first; the sections follow with the key titles after "log".
  EXPECT_EQ(childNames(e.child("sections")), (std::vector<std::string>{"note", "top", "headers", "log", "keytitles"}));
}

TEST(TemplatePage, PaperNamesMapInAnyCase) {
  const std::pair<const char*, int> cases[] = {
      {"letter", 8},  {"LetterR", 9}, {"Tabloid", 10}, {"ledger", 10}, {"TABLOIDR", 11}, {"ledgerr", 11},
      {"Legal", 12},  {"legalR", 13}, {"A4", 0},       {"A4R", 1},     {"a5", 2},        {"A5r", 3},
      {"", 8},        {"B5", 8},      {"letter ", 8},
  };
  // Names that are not known, the empty one included, fall back to 8. The name is not trimmed, so
  // "letter " reaches 8 that way as well. Ledger is another name for tabloid.
  for (const auto& [name, code] : cases) EXPECT_EQ(TemplatePage::ConvertToPDFPaperSize(name), code) << name;
}

// A scale is the output paper's side divided by the design paper's, in points. Letter is 612 by
// 792, so turning the output sheet gives 792/612, about 1.294, across and 612/792, about 0.773,
// down.
TEST(TemplatePage, ScalesAreThePaperRatios) {
  TemplatePage p;
  p.PaperSizeDesign("Letter");
  p.PaperSizeOutput("letter");
  EXPECT_DOUBLE_EQ(p.xScale(), 1.0);
  EXPECT_DOUBLE_EQ(p.yScale(), 1.0);
  p.PaperSizeOutput("letterr");
  EXPECT_NEAR(p.xScale(), 792.0 / 612.0, 1e-6);
  EXPECT_NEAR(p.yScale(), 612.0 / 792.0, 1e-6);
  p.PaperSizeOutput("A4");
  EXPECT_NEAR(p.xScale(), 596.0 / 612.0, 1e-6);
  EXPECT_NEAR(p.yScale(), 842.0 / 792.0, 1e-6);
  // The name is kept as it was given, without a change of case.
  EXPECT_EQ(p.PaperSizeOutput(), "A4");
}

// Two boxes share the type "notes" in different case, so the type cannot tell them apart. The
// changes below must reach the box they were made on and no other.
TEST(TemplatePage, EachKeyBoxGoesBackIntoItsOwnElement) {
  auto doc = parseXml(R"(<key>
      <textbox type="notes" title="Notes A" x1="1 in"><titlefont bold="false"/><item Description="a"/></textbox>
      <textbox type="NOTES" title="Notes B"><item Description="b"/></textbox>
      <textbox title="Abbreviations"><item Label="N"/></textbox>
    </key>)");
  pugi::xml_node e = doc.document_element();
  TemplatePage p;
  p.SetData(e, 0);
  ASSERT_EQ(p.TextBox.size(), 3u);
  p.TextBox[0].Title = "First";
  // An emptied list has to remove the item elements from the file, or the old item would return on
  // the next read.
  p.TextBox[1].Item.clear();
  p.TextBox[2].Item[0].Label = "SPT";
  // A box the editors added gets an element of its own, with every setting.
  TextBox added;
  added.Type = "notes";
  added.Title = "Added";
  added.x1 = "2 in";
  added.Width = "3 in";
  added.NumCols = "1";
  added.TitleFont.fontsize = "9";
  added.Item.resize(1);
  added.Item[0].Description = "new";
  p.TextBox.push_back(added);
  p.SaveData(e);

  TemplatePage back;
  // Reading the same element into a fresh page shows what was written and not what the first page
  // still holds in memory.
  back.SetData(e, 0);
  ASSERT_EQ(back.TextBox.size(), 4u);
  EXPECT_EQ(back.TextBox[0].Title, "First");
  EXPECT_EQ(back.TextBox[0].x1, "1 in");
  EXPECT_FALSE(back.TextBox[0].TitleFont.bold);  // the font children are left as they were
  ASSERT_EQ(back.TextBox[0].Item.size(), 1u);
  EXPECT_EQ(back.TextBox[1].Title, "Notes B");
  EXPECT_TRUE(back.TextBox[1].Item.empty());
  // The third box has no type in the file and reads as "abbreviations". Saving does not write that
  // default into its element, as the check on the attribute below shows.
  EXPECT_EQ(back.TextBox[2].Type, "abbreviations");
  EXPECT_EQ(back.TextBox[2].Item[0].Label, "SPT");
  EXPECT_FALSE(e.child("textbox").next_sibling("textbox").next_sibling("textbox").attribute("type"));
  EXPECT_EQ(back.TextBox[3].Title, "Added");
  EXPECT_EQ(back.TextBox[3].Type, "notes");
  EXPECT_EQ(back.TextBox[3].x1, "2 in");
  EXPECT_EQ(back.TextBox[3].Width, "3 in");
  EXPECT_EQ(back.TextBox[3].NumCols, "1");
  EXPECT_EQ(back.TextBox[3].TitleFont.fontsize, "9");
  EXPECT_EQ(back.TextBox[3].Item[0].Description, "new");
}

TEST(TemplatePage, EachLegendGoesBackIntoItsOwnElement) {
  auto doc = parseXml(R"(<firstpage>
      <symbollegend title="One" x1="1 in"><item Description="a" Label="L"/></symbollegend>
      <symbollegend title="Two"><item Description="b"/><item Description="c"/></symbollegend>
    </firstpage>)");
  pugi::xml_node e = doc.document_element();
  TemplatePage p;
  p.SetData(e, 1);
  ASSERT_EQ(p.SymbolLegend.size(), 2u);
  p.SymbolLegend[1].Title = "Second";
  SymbolLegend third;
  third.Title = "Third";
  third.Type = "water";
  third.Item.resize(1);
  // The added legend has no element yet, so saving has to create one after the two that exist.
  p.SymbolLegend.push_back(third);
  p.SaveData(e);

  TemplatePage back;
  back.SetData(e, 1);
  ASSERT_EQ(back.SymbolLegend.size(), 3u);
  EXPECT_EQ(back.SymbolLegend[0].Title, "One");
  EXPECT_EQ(back.SymbolLegend[0].x1, "1 in");
  EXPECT_EQ(back.SymbolLegend[0].Item[0].Label, "L");
  EXPECT_EQ(back.SymbolLegend[1].Title, "Second");
  // The second legend keeps both its items although only its title was changed.
  EXPECT_EQ(back.SymbolLegend[1].Item.size(), 2u);
  EXPECT_EQ(back.SymbolLegend[2].Title, "Third");
  EXPECT_EQ(back.SymbolLegend[2].Type, "water");
}

TEST(TemplatePage, APageWithoutLegendsGainsOneEmptyLegendElement) {
  auto doc = parseXml("<remainingpages/>");
  pugi::xml_node e = doc.document_element();
  TemplatePage p;
  p.SetData(e, 2);
  p.SaveData(e);
  EXPECT_EQ(XMLExtends::numChildrenWithTag(e, "symbollegend"), 1);
  // The element is written with an empty title and nothing else, neither a type nor a position.
  EXPECT_EQ(qv::test::xmlOf(e.child("symbollegend")), "<symbollegend title=\"\" />\n");
  TemplatePage back;
  back.SetData(e, 2);
  ASSERT_EQ(back.SymbolLegend.size(), 1u);
  // The element has no type, so this is the default for reading. The page now holds one legend
  // where the file had none.
  EXPECT_EQ(back.SymbolLegend[0].Type, "other");
}
