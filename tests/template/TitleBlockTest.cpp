/*
 * Checks how a title block is read from XML and written back, using short XML texts parsed in
 * memory. SetData fills the string members from an element, and writeTo puts them back into one.
 * The first three tests cover empty, null and partly filled input; the last follows one block
 * through reading, editing, writing and a second reading.
 */
#include <gtest/gtest.h>

#include "model/XMLExtends.h"
#include "template/clsTitleBlock.h"
#include "TemplateTestXml.h"

using qv::test::parseXml;

// The element exists but holds no text, so CompanyInfo becomes empty instead of keeping its
// placeholder. SetData also adds the companyinfo and projectinfo children to the element it reads,
// so reading changes the document.
TEST(clsTitleBlock, EmptyElementReadsTheDefaults) {
  auto doc = parseXml("<titleblock/>");
  clsTitleBlock t;
  t.SetData(doc.document_element());
  const struct {
    const char* member;
    std::string clsTitleBlock::*field;
    const char* expected;
  } cases[] = {
      {"NumPanels", &clsTitleBlock::NumPanels, "2"},
      {"CompanyInfo", &clsTitleBlock::CompanyInfo, ""},
      {"CompanyInfoPanel", &clsTitleBlock::CompanyInfoPanel, "1"},
      {"ShowCompanyInfo", &clsTitleBlock::ShowCompanyInfo, "0"},
      {"FreeFormProjectInfo", &clsTitleBlock::FreeFormProjectInfo, "0"},
      {"x1", &clsTitleBlock::x1, ""},
      {"y2", &clsTitleBlock::y2, ""},
      {"ProjectX1", &clsTitleBlock::ProjectX1, ""},
      {"ProjectY2", &clsTitleBlock::ProjectY2, ""},
  };
  for (const auto& tc : cases) EXPECT_EQ(t.*tc.field, tc.expected) << tc.member;
  EXPECT_TRUE(doc.document_element().child("companyinfo"));
  EXPECT_TRUE(doc.document_element().child("projectinfo"));
}

// A null node leaves the members as constructed, unlike an empty element, which clears
// CompanyInfo.
TEST(clsTitleBlock, NoElementKeepsThePlaceholder) {
  clsTitleBlock t;
  t.SetData(pugi::xml_node());
  EXPECT_EQ(t.CompanyInfo,
            "<b><12>Your Company, LLC</12></b>\n<8>1001 Main Street\nYour City, State  00000\n(012) 345-6789</8>");
  EXPECT_EQ(t.FreeFormProjectInfo, "0");
  EXPECT_EQ(t.NumPanels, "2");
}

// Attribute names in capitals still match. An empty value counts as absent, so CompanyInfoPanel
// stays at 1.
TEST(clsTitleBlock, AttributesInCapitalsReadAndEmptyOnesLeaveTheMember) {
  auto doc = parseXml(R"(<titleblock><companyinfo SHOWCOMPANYINFO="1" CompanyInfoPanel="" X1="0.5 in">Acme</companyinfo></titleblock>)");
  clsTitleBlock t;
  t.SetData(doc.document_element());
  EXPECT_EQ(t.ShowCompanyInfo, "1");
  EXPECT_EQ(t.CompanyInfoPanel, "1");
  EXPECT_EQ(t.x1, "0.5 in");
  EXPECT_EQ(t.CompanyInfo, "Acme");
}

TEST(clsTitleBlock, SaveLeavesExactlyThreeChildrenAndReadsBack) {
  auto doc = parseXml(R"(<titleblock keep="me"><oldpanel/><numpanels>4</numpanels>
      <projectinfo x1="1 in" y2="2 in" freeformprojectinfo="true"/></titleblock>)");
  pugi::xml_node e = doc.document_element();
  clsTitleBlock t;
  t.SetData(e);
  EXPECT_EQ(t.ProjectX1, "1 in");
  t.CompanyInfo = "<b>Line one</b>\nLine two";
  t.ShowCompanyInfo = "True";
  t.CompanyInfoPanel = "-1";
  t.x1 = "5 in";
  t.x2 = "7.5 in";
  // writeTo drops oldpanel but keeps the element's own attributes. ProjectX2 is empty, so no x2
  // attribute is written.
  t.writeTo(e);
  EXPECT_STREQ(e.attribute("keep").value(), "me");
  EXPECT_EQ(XMLExtends::NumChildren(e), 3);
  EXPECT_STREQ(e.first_child().name(), "numpanels");
  EXPECT_STREQ(e.last_child().name(), "projectinfo");
  // The project box was read, so it is written back rather than dropped.
  EXPECT_STREQ(e.child("projectinfo").attribute("x1").value(), "1 in");
  EXPECT_FALSE(e.child("projectinfo").attribute("x2"));

  // A second parse shows that the markup and the line break in CompanyInfo survive, and that True
  // and true keep their spelling.
  auto reread = parseXml(qv::test::xmlOf(doc));
  clsTitleBlock back;
  back.SetData(reread.document_element());
  EXPECT_EQ(back.NumPanels, "4");
  EXPECT_EQ(back.CompanyInfo, t.CompanyInfo);
  EXPECT_EQ(back.ShowCompanyInfo, "True");
  EXPECT_EQ(back.CompanyInfoPanel, "-1");
  EXPECT_EQ(back.x2, "7.5 in");
  EXPECT_EQ(back.FreeFormProjectInfo, "true");
  EXPECT_EQ(back.ProjectY2, "2 in");
}
