/*
 * Tests how a Section is read from an XML element by SetData, written by GetXML and GetTitlesXML,
 * and read back. Documents are parsed from short literals, so the expected values can be compared
 * with the input in the same test. SetData takes the section's element, a flag that clears the
 * divider lines first, two strings and an optional node with the key titles. The last test covers
 * GetColumn, which needs no section.
 */
#include <gtest/gtest.h>

#include "model/NilObjectException.h"
#include "model/XMLExtends.h"
#include "template/Section.h"
#include "TemplateTestXml.h"

using qv::test::parseXml;

TEST(Section, EmptyElementReadsTheDefaults) {
  auto doc = parseXml("<log/>");
  Section s;
  s.SetData(doc.document_element(), false, "", "", pugi::xml_node());
  // Pointers to members let one loop check the fields, and the member text names the one that
  // failed. Name differs from the rest: it comes from the element's tag.
  const struct {
    const char* member;
    std::string Section::*field;
    const char* expected;
  } cases[] = {
      {"Name", &Section::Name, "log"},
      {"Enabled", &Section::Enabled, "false"},
      {"x1", &Section::x1, "0 in"},
      {"y1", &Section::y1, "0 in"},
      {"x2", &Section::x2, "0 in"},
      {"y2", &Section::y2, "0 in"},
      {"defaultX1", &Section::defaultX1, "0 in"},
      {"defaultY2", &Section::defaultY2, "0 in"},
      {"Radius", &Section::Radius, "0.05 in"},
      {"Width", &Section::Width, "0.005 in"},
      {"FontSize", &Section::FontSize, "8 pt"},
      {"ColumnTop", &Section::ColumnTop, "0 in"},
      {"ColumnLength", &Section::ColumnLength, "0 in"},
      {"keyTitle", &Section::keyTitle, ""},
      {"columnDescriptionsTitle", &Section::columnDescriptionsTitle, "COLUMN DESCRIPTIONS"},
      {"waterSolidTitle", &Section::waterSolidTitle, "Water level (after waiting, AW)"},
  };
  for (const auto& tc : cases) EXPECT_EQ(s.*tc.field, tc.expected) << tc.member;
  EXPECT_TRUE(s.Shape.empty());
  // A null section element is refused with an exception, while a null key titles node, as in the
  // call above, is accepted.
  EXPECT_THROW(s.SetData(pugi::xml_node(), false, "", "", pugi::xml_node()), NilObjectException);
}

TEST(Section, BareZeroFarCornerKeepsTheCurrentValueButNotItsDefault) {
  auto doc = parseXml(R"(<top x1="0" x2="0" y2="0 in" ENABLED="1"/>)");
  Section s;
  s.x2 = "7 in";
  s.Radius = "0.2 in";
  s.SetData(doc.document_element(), false, "Key", "", pugi::xml_node());
  EXPECT_EQ(s.x1, "0");
  // The bare "0" of x2 does not replace "7 in", yet it is recorded in defaultX2. With a unit, as
  // in y2="0 in", a zero is taken as a value. x1, the near corner, takes the bare "0" as well.
  EXPECT_EQ(s.x2, "7 in");
  EXPECT_EQ(s.defaultX2, "0");
  EXPECT_EQ(s.y2, "0 in");
  EXPECT_EQ(s.Radius, "0.05 in");  // a missing radius resets, whatever was there
  EXPECT_EQ(s.Enabled, "1");
  EXPECT_EQ(s.keyTitle, "Key");
}

TEST(Section, SameDividerLinesAreListedOnce) {
  auto doc = parseXml(R"(<log>
      <line x1="1 in" y1="0" x2="1 in" y2="2 in"/>
      <LINE x1="1 IN" y1="0" x2="1 in" y2="2 in"/>
      <line x1="1.0 in" y1="0" x2="1 in" y2="2 in"/>
      <line/>
      <grid x1="5"/>
    </log>)");
  Section s;
  s.SetData(doc.document_element(), false, "", "", pugi::xml_node());
  // Of five children, the first two count as one line, "1.0 in" makes a second and the empty line
  // a third. The grid element is no line and is skipped.
  ASSERT_EQ(s.Shape.size(), 3u);  // the unit's case does not count, the number's form does
  EXPECT_EQ(s.Shape[2].x1, "0");
  EXPECT_EQ(s.Shape[2].Width, "0.001 in");
  // Without clearing only new lines are added; with clearing the list is the element's.
  s.SetData(doc.document_element(), false, "", "", pugi::xml_node());
  EXPECT_EQ(s.Shape.size(), 3u);
  // This line is not in the element, so the list grows to four and only a clearing read brings it
  // back to three.
  s.Shape.push_back(Shape("line"));
  s.Shape.back().x1 = "9";
  s.SetData(doc.document_element(), true, "", "", pugi::xml_node());
  EXPECT_EQ(s.Shape.size(), 3u);
}

TEST(Section, WritesItsAttributesInOrderAndReadsBackTheSame) {
  Section s;
  s.Name = "Log";
  s.Enabled = "1";
  s.x1 = "0.5 in";
  s.ColumnTop = "0.9 in";
  s.Shape.push_back(Shape("1 in", "0", "1 in", "2 in", "line", "0 in"));
  // Nodes are handles into their document, so the returned document stays in a local for as long
  // as e is used.
  pugi::xml_document doc = s.GetXML();
  pugi::xml_node e = doc.document_element();
  EXPECT_STREQ(e.name(), "Log");
  std::vector<std::string> names;
  for (pugi::xml_attribute a : e.attributes()) names.push_back(a.name());
  // Attributes whose members were not set above, such as y1 and x2, are written too.
  EXPECT_EQ(names, (std::vector<std::string>{"enabled", "x1", "y1", "x2", "y2", "roundrectradius", "width", "font",
                                             "columntop", "columnlength"}));
  // The flag is normalised on writing: "1" becomes "true", and text that is no flag, such as "yes"
  // below, becomes "false".
  EXPECT_STREQ(e.attribute("enabled").value(), "true");
  s.Enabled = "yes";
  EXPECT_STREQ(s.GetXML().document_element().attribute("enabled").value(), "false");

  Section back;
  back.SetData(e, true, "", "", pugi::xml_node());
  EXPECT_EQ(back.Name, "Log");
  EXPECT_EQ(back.ColumnTop, "0.9 in");
  ASSERT_EQ(back.Shape.size(), 1u);
  EXPECT_EQ(back.Shape[0].y2, "2 in");
}

TEST(Section, KeyTitlesAreWrittenAndReadByTheirChildren) {
  Section s;
  s.materialSymbolsTitle = "SOILS & ROCKS";
  s.otherSymbolsTitle = "";
  pugi::xml_document titles = s.GetTitlesXML();
  pugi::xml_node t = titles.document_element();
  EXPECT_STREQ(t.name(), "keytitles");
  EXPECT_EQ(XMLExtends::NumChildren(t), 6);
  EXPECT_STREQ(t.first_child().name(), "columndescriptions");
  EXPECT_STREQ(t.last_child().name(), "wateropentitle");

  // Going through text and a second parse shows that the ampersand in the title is escaped and
  // restored.
  auto reread = parseXml(qv::test::xmlOf(titles));
  Section back;
  // The temporary document lives until the end of this statement, which is long enough for SetData
  // to read its element.
  back.SetData(parseXml("<log/>").document_element(), false, "", "", reread.document_element());
  EXPECT_EQ(back.materialSymbolsTitle, "SOILS & ROCKS");
  // An empty title comes back as the class default.
  EXPECT_EQ(back.otherSymbolsTitle, "OTHER GRAPHIC SYMBOLS");

  // The child is found although its name is capitalised.
  auto capitals = parseXml("<keytitles><Materials>M</Materials></keytitles>");
  back.SetData(parseXml("<log/>").document_element(), false, "", "", capitals.document_element());
  EXPECT_EQ(back.materialSymbolsTitle, "M");
}

TEST(Section, GetColumnFindsTheFirstColumnOfAType) {
  std::vector<Column> columns(3);
  columns[0].ColumnType = "8";
  columns[1].ColumnType = "1";
  columns[2].ColumnType = "1";
  columns[2].Width = "9 in";
  // Addresses are compared, so neither a copy nor the second depth column at index 2 would pass.
  EXPECT_EQ(Section::GetColumn(&columns, "depth"), &columns[1]);
  EXPECT_EQ(Section::GetColumn(&columns, "Remarks"), nullptr);
  EXPECT_EQ(Section::GetColumn(nullptr, "depth"), nullptr);
}
