/*
 * Checks clsFenceOptions as a two-way bridge between a fence element and a settings object. Text
 * goes through loadXmlText into a document, the constructor reads the root element, and GetData
 * gives back a new document, so many tests compare what was set, what was written and what is read
 * again. A shared table of member pointers lets loops set or compare the text settings by name,
 * and a shared builder fills an object with values that differ from the defaults. The remaining
 * tests cover box lengths worked out from corner positions and merging one object into another.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <array>

#include <string>
#include <utility>
#include <vector>

#include "model/XMLExtends.h"
#include "model/XmlFile.h"
#include "model/clsFenceOptions.h"

namespace {

using Text = std::string clsFenceOptions::*;

// Every text setting, by name, so tables can walk them all.
const std::vector<std::pair<const char*, Text>>& textSettings() {
  // Built once and handed out by reference. The order matters: the defaults test walks its own
  // list beside this one by index, so a setting added here needs its row at the same place there.
  // The flags and the arrays have other types and cannot be listed, so the tests check them one by
  // one.
  static const std::vector<std::pair<const char*, Text>> all = {
      {"CopiedTemplateValues", &clsFenceOptions::CopiedTemplateValues},
      {"FenceUnits", &clsFenceOptions::FenceUnits},
      {"PageX1", &clsFenceOptions::PageX1},
      {"PageY1", &clsFenceOptions::PageY1},
      {"PageX2", &clsFenceOptions::PageX2},
      {"PageY2", &clsFenceOptions::PageY2},
      {"PaperSizeDesign", &clsFenceOptions::PaperSizeDesign},
      {"PaperSizeOutput", &clsFenceOptions::PaperSizeOutput},
      {"ScaleToPaper", &clsFenceOptions::ScaleToPaper},
      {"FenceX1", &clsFenceOptions::FenceX1},
      {"FenceY1", &clsFenceOptions::FenceY1},
      {"FenceX2", &clsFenceOptions::FenceX2},
      {"FenceY2", &clsFenceOptions::FenceY2},
      {"HorizontalMin", &clsFenceOptions::HorizontalMin},
      {"HorizontalScale", &clsFenceOptions::HorizontalScale},
      {"HorizontalFirstLabel", &clsFenceOptions::HorizontalFirstLabel},
      {"HorizontalStep", &clsFenceOptions::HorizontalStep},
      {"HorizontalGrid", &clsFenceOptions::HorizontalGrid},
      {"VerticalMax", &clsFenceOptions::VerticalMax},
      {"VerticalScale", &clsFenceOptions::VerticalScale},
      {"VerticalFirstLabel", &clsFenceOptions::VerticalFirstLabel},
      {"VerticalStep", &clsFenceOptions::VerticalStep},
      {"VerticalGrid", &clsFenceOptions::VerticalGrid},
      {"PrintScaleHorizontal", &clsFenceOptions::PrintScaleHorizontal},
      {"PrintScaleVertical", &clsFenceOptions::PrintScaleVertical},
      {"AxisDataFontSize", &clsFenceOptions::AxisDataFontSize},
      {"AxisLabelFontSize", &clsFenceOptions::AxisLabelFontSize},
      {"FenceLogBackColor", &clsFenceOptions::FenceLogBackColor},
      {"LogWidth", &clsFenceOptions::LogWidth},
      {"DataWidth", &clsFenceOptions::DataWidth},
      {"LogTitleOffset", &clsFenceOptions::LogTitleOffset},
      {"DataTitleOffset", &clsFenceOptions::DataTitleOffset},
      {"DataFontSize", &clsFenceOptions::DataFontSize},
      {"TitleRotation", &clsFenceOptions::TitleRotation},
      {"MaterialX1", &clsFenceOptions::MaterialX1},
      {"MaterialY1", &clsFenceOptions::MaterialY1},
      {"MaterialX2", &clsFenceOptions::MaterialX2},
      {"MaterialY2", &clsFenceOptions::MaterialY2},
      {"PrintMaterial", &clsFenceOptions::PrintMaterial},
      {"PlanX1", &clsFenceOptions::PlanX1},
      {"PlanY1", &clsFenceOptions::PlanY1},
      {"PlanX2", &clsFenceOptions::PlanX2},
      {"PlanY2", &clsFenceOptions::PlanY2},
      {"PrintSitePlan", &clsFenceOptions::PrintSitePlan},
      {"PrintScale", &clsFenceOptions::PrintScale},
      {"FenceKeyX1", &clsFenceOptions::FenceKeyX1},
      {"FenceKeyY1", &clsFenceOptions::FenceKeyY1},
      {"FenceKeyX2", &clsFenceOptions::FenceKeyX2},
      {"FenceKeyY2", &clsFenceOptions::FenceKeyY2},
      {"PrintFenceKey", &clsFenceOptions::PrintFenceKey},
      {"PrintTitleBlock", &clsFenceOptions::PrintTitleBlock},
      {"TitleBlockX1", &clsFenceOptions::TitleBlockX1},
      {"TitleBlockX2", &clsFenceOptions::TitleBlockX2},
      {"TitleBlockY2", &clsFenceOptions::TitleBlockY2},
      {"Company", &clsFenceOptions::Company},
      {"CompanyHeight", &clsFenceOptions::CompanyHeight},
      {"PrintCompany", &clsFenceOptions::PrintCompany},
      {"Title", &clsFenceOptions::Title},
      {"TitleHeight", &clsFenceOptions::TitleHeight},
      {"PrintTitle", &clsFenceOptions::PrintTitle},
      {"SubTitle", &clsFenceOptions::SubTitle},
      {"SubtitleHeight", &clsFenceOptions::SubtitleHeight},
      {"PrintSubtitle", &clsFenceOptions::PrintSubtitle},
      {"ProjectTitle", &clsFenceOptions::ProjectTitle},
      {"ProjectTitleHeight", &clsFenceOptions::ProjectTitleHeight},
      {"Project", &clsFenceOptions::Project},
      {"ProjectHeight", &clsFenceOptions::ProjectHeight},
      {"PrintProject", &clsFenceOptions::PrintProject},
      {"FigureTitle", &clsFenceOptions::FigureTitle},
      {"Figure", &clsFenceOptions::Figure},
      {"PrintFigure", &clsFenceOptions::PrintFigure},
  };
  return all;
}

// The caller owns the document, so it can still look at the element afterwards. The defaults test
// needs that, because reading an element also adds the groups missing from it.
clsFenceOptions fromText(const std::string& xml, pugi::xml_document& doc) {
  qv::loadXmlText(doc, xml);
  return clsFenceOptions(doc.document_element());
}

// The document dies when this returns, so the result must not lean on its nodes.
// KeepsWhatItDoesNotKnow reads through this overload and still gets the unknown content from
// GetData, which shows that the object holds its own copy.
clsFenceOptions fromText(const std::string& xml) {
  pugi::xml_document doc;
  return fromText(xml, doc);
}

// Every setting given a value no default has, distinct per setting.
clsFenceOptions distinctive() {
  clsFenceOptions o;
  int n = 0;
  // The first values are "CopiedTemplateValues-1", "FenceUnits-2" and "PageX1-3". As no two are
  // alike, a setting written to or read from another one's attribute shows up as a mismatch.
  for (const auto& [name, member] : textSettings()) o.*member = std::string(name) + "-" + std::to_string(++n);
  // Each flag is turned away from its default: printColor starts as true, the other four as false.
  // A flag that is not carried or merged therefore falls back visibly.
  o.AutoMaterials = true;
  o.IgnoreCoordinates = true;
  o.IgnoreElevation = true;
  o.printColor = false;
  o.printBackColor = true;
  o.EW = {"e1", "e2"};
  o.NS = {"n1", "n2"};
  o.PrintLeft = {"Water", "Sample ID", "Well"};
  // The angle brackets in the last title must be escaped on writing and come back as the same
  // characters.
  o.PrintLeftTitle = {"WL", "ID", "Well <b>x</b>"};
  o.PrintRight = {"USCS", "Blows (Graph)", "Custom Col 3"};
  o.PrintRightTitle = {"U", "N", "Lab 3"};
  return o;
}

}  // namespace

TEST(clsFenceOptions, NewObjectAndEmptyElementHoldTheDefaults) {
  // Rows stand in the order of textSettings. The scales here are 480 and the steps 20;
  // ReadingEdgeCases shows that a step follows its scale when the element gives none.
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"CopiedTemplateValues", "false"}, {"FenceUnits", "english"},      {"PageX1", "0.5 in"},
      {"PageY1", "1 in"},                {"PageX2", "10.5 in"},          {"PageY2", "8 in"},
      {"PaperSizeDesign", "LetterR"},    {"PaperSizeOutput", "LetterR"}, {"ScaleToPaper", "true"},
      {"FenceX1", "1.5 in"},             {"FenceY1", "1.5 in"},          {"FenceX2", "8 in"},
      {"FenceY2", "4.5 in"},             {"HorizontalMin", "0"},         {"HorizontalScale", "480"},
      {"HorizontalFirstLabel", "0"},     {"HorizontalStep", "20"},       {"HorizontalGrid", "0"},
      {"VerticalMax", "0"},              {"VerticalScale", "480"},       {"VerticalFirstLabel", "0"},
      {"VerticalStep", "20"},            {"VerticalGrid", "0"},          {"PrintScaleHorizontal", "0"},
      {"PrintScaleVertical", "0"},       {"AxisDataFontSize", "6"},      {"AxisLabelFontSize", "8"},
      {"FenceLogBackColor", "white"},    {"LogWidth", "0.2 in"},         {"DataWidth", "0.225 in"},
      {"LogTitleOffset", "0.2 in"},      {"DataTitleOffset", "0.15 in"}, {"DataFontSize", "4 pt"},
      {"TitleRotation", ""},             {"MaterialX1", "1 in"},         {"MaterialY1", "5 in"},
      {"MaterialX2", "8.5 in"},          {"MaterialY2", "8 in"},         {"PrintMaterial", "false"},
      {"PlanX1", "8.5 in"},              {"PlanY1", "1 in"},             {"PlanX2", "10.5 in"},
      {"PlanY2", "2.5 in"},              {"PrintSitePlan", "false"},     {"PrintScale", "false"},
      {"FenceKeyX1", "8.5 in"},          {"FenceKeyY1", "2.5 in"},       {"FenceKeyX2", "10.5 in"},
      {"FenceKeyY2", "4 in"},            {"PrintFenceKey", "false"},     {"PrintTitleBlock", "true"},
      {"TitleBlockX1", "8.5 in"},        {"TitleBlockX2", "10.5 in"},    {"TitleBlockY2", "8 in"},
      {"Company", ""},                   {"CompanyHeight", "0.5 in"},    {"PrintCompany", "true"},
      {"Title", ""},                     {"TitleHeight", "0.5 in"},      {"PrintTitle", "true"},
      {"SubTitle", ""},                  {"SubtitleHeight", "0.5 in"},   {"PrintSubtitle", "true"},
      {"ProjectTitle", ""},              {"ProjectTitleHeight", "0.15 in"}, {"Project", ""},
      {"ProjectHeight", "0.35 in"},      {"PrintProject", "true"},       {"FigureTitle", ""},
      {"Figure", ""},                    {"PrintFigure", "true"},
  };
  // Stops the test when the lists differ in length, as the loop below uses one index for both and
  // would run past the end of the shorter one.
  ASSERT_EQ(expected.size(), textSettings().size());

  pugi::xml_document emptyDoc;
  const clsFenceOptions fromEmpty = fromText("<fence/>", emptyDoc);
  // The three ways to get an object without settings must agree: no argument, a null node and an
  // element with nothing in it.
  for (const clsFenceOptions& o : {clsFenceOptions(), clsFenceOptions(pugi::xml_node()), fromEmpty}) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
      // Catches two rows that have changed places, which a comparison of values alone would miss
      // where both defaults are equal.
      EXPECT_STREQ(textSettings()[i].first, expected[i].first);
      EXPECT_EQ(o.*(textSettings()[i].second), expected[i].second) << expected[i].first;
    }
    EXPECT_FALSE(o.AutoMaterials);
    EXPECT_FALSE(o.IgnoreCoordinates);
    EXPECT_FALSE(o.IgnoreElevation);
    EXPECT_FALSE(o.printBackColor);
    EXPECT_TRUE(o.printColor);
    EXPECT_EQ(o.EW, (std::array<std::string, 2>{"0", "100"}));
    EXPECT_EQ(o.NS, (std::array<std::string, 2>{"0", "100"}));
    for (const auto* list : {&o.PrintLeft, &o.PrintLeftTitle, &o.PrintRight, &o.PrintRightTitle})
      EXPECT_EQ(*list, (std::array<std::string, 3>{}));
    // The lengths come from the corners: 8 in - 1.5 in = 6.5 in across, and 4.5 in - 1.5 in = 3 in
    // down.
    EXPECT_EQ(o.HorizontalLength(), "6.5 in");
    EXPECT_EQ(o.VerticalLength(), "3 in");
  }

  // The element read gains the eight groups and, inside "titles", the seven rows.
  pugi::xml_node fence = emptyDoc.document_element();
  for (const char* tag : {"page", "section", "scales", "material", "plan", "fencekey", "titles", "data"})
    EXPECT_TRUE(fence.child(tag)) << tag;
  for (const char* tag : {"company", "title", "subtitle", "projecttitle", "project", "figuretitle", "figure"})
    EXPECT_TRUE(fence.child("titles").child(tag)) << tag;
}

TEST(clsFenceOptions, WritesTheDefaultElementInItsOrder) {
  // The document needs a name of its own: pugixml nodes only point into it, so fence would dangle
  // if GetData's result were a temporary.
  pugi::xml_document doc = clsFenceOptions().GetData();
  pugi::xml_node fence = doc.document_element();
  EXPECT_STREQ(fence.name(), "fence");
  std::vector<std::string> attributes;
  // Joining name and value lets one comparison cover the names, their order, their values and the
  // absence of further attributes.
  for (pugi::xml_attribute a : fence.attributes()) attributes.push_back(std::string(a.name()) + "=" + a.value());
  EXPECT_EQ(attributes, (std::vector<std::string>{"copiedtemplatevalues=false", "ignorecoordinates=false",
                                                  "ignoreelevation=false", "fenceunits=english", "printcolor=true"}));
  std::vector<std::string> children;
  // Nodes that are not elements, such as text or comments, are passed over, so only the order of
  // the groups counts.
  for (pugi::xml_node c : fence.children()) if (c.type() == pugi::node_element) children.push_back(c.name());
  EXPECT_EQ(children, (std::vector<std::string>{"page", "section", "scales", "material", "plan", "fencekey", "titles",
                                                "data"}));
  pugi::xml_node scales = fence.child("scales");
  // The two lengths are written although they are worked out from the corners and are not settings
  // in the table.
  EXPECT_STREQ(scales.attribute("horizontallength").value(), "6.5 in");
  EXPECT_STREQ(scales.attribute("verticallength").value(), "3 in");
  EXPECT_STREQ(scales.attribute("horizontalstep").value(), "20");
  EXPECT_STREQ(scales.attribute("horizontalfirstlabel").value(), "0");
  // This flag is written with a capital, unlike "false" in the attributes of the root, and the
  // comparison is exact. Reading takes "True" as well, as ReadingEdgeCases shows.
  EXPECT_STREQ(fence.child("material").attribute("automaterials").value(), "False");
  std::vector<std::string> rows;
  for (pugi::xml_node c : fence.child("titles").children()) if (c.type() == pugi::node_element) rows.push_back(c.name());
  // In the written order "figuretitle" stands before "project". The list in the defaults test only
  // asks whether the rows exist, so this is the check that fixes their order.
  EXPECT_EQ(rows, (std::vector<std::string>{"company", "title", "subtitle", "projecttitle", "figuretitle", "project",
                                            "figure"}));
  // The print flag of the figure sits on "figuretitle", and "figure" itself carries no attribute.
  // The project rows work alike: PrintProject is read from "projecttitle".
  EXPECT_FALSE(fence.child("titles").child("figure").first_attribute());
  EXPECT_STREQ(fence.child("titles").child("figuretitle").first_attribute().name(), "print");
  int entries = 0;
  for (pugi::xml_node c : fence.child("data").children()) {
    if (c.type() != pugi::node_element) continue;
    // The index starts again for the right side: entries 0, 1, 2 are printleft 0, 1, 2 and entries
    // 3, 4, 5 are printright 0, 1, 2. Empty columns are written too, since a default object has
    // nothing in them.
    EXPECT_STREQ(c.attribute("index").value(), std::to_string(entries % 3).c_str());
    EXPECT_STREQ(c.name(), entries < 3 ? "printleft" : "printright");
    ++entries;
  }
  EXPECT_EQ(entries, 6);
}

TEST(clsFenceOptions, ReadingEdgeCases) {
  pugi::xml_document doc;
  // Capitals are mixed on purpose in the names of the root, the group and the attributes: names
  // are matched without regard to case. The values "FALSE", "1" and "True" test how flags are
  // read.
  clsFenceOptions o = fromText(R"x(<Fence PrintColor="FALSE" IgnoreElevation="1">
      <Page X1="" y1="2 in"/><page x1="9 in"/>
      <scales horizontalscale="240" horizontalmin="25" verticalscale="300"/>
      <material automaterials="True"/>
      <titles><projecttitle print="false">Cap</projecttitle><project print="true">P-1</project></titles>
      <data>
        <printleft index="1.9" print="Water" title="WL"/>
        <printleft print="USCS"/>
        <printright index="2" print="Well"/><printright index="0" print="Sample ID"/>
        <printright index="7" print="Blows (Value)"/><printleft index="-1" print="Well"/>
        <printright index="1" print="Custom Col 1"/><printright index="1" print="Custom Col 2"/>
      </data></Fence>)x",
                               doc);
  EXPECT_FALSE(o.printColor);
  EXPECT_TRUE(o.IgnoreElevation);
  EXPECT_EQ(o.PageX1, "0.5 in");  // present but empty reads as the fallback
  EXPECT_EQ(o.PageY1, "2 in");    // only the first "page" is read
  // The element gives scales but no steps, so each step follows its scale in the ratio of the
  // defaults, 480 to 20: 240 / 24 = 10 here and 300 / 24 = 12.5 for the vertical one.
  EXPECT_EQ(o.HorizontalStep, "10");
  // With no first label in the element, the axis starts its labels at horizontalmin.
  EXPECT_EQ(o.HorizontalFirstLabel, "25");
  EXPECT_EQ(o.VerticalStep, "12.5");
  EXPECT_TRUE(o.AutoMaterials);
  EXPECT_EQ(o.PrintProject, "false");  // from "projecttitle", not from "project"
  EXPECT_EQ(o.Project, "P-1");
  // Index 1.9 is cut to column 1, not rounded to 2, and an entry without an index goes to column
  // 0. The order of the entries does not matter, and a missing title reads as empty.
  EXPECT_EQ(o.PrintLeft, (std::array<std::string, 3>{"USCS", "Water", ""}));
  EXPECT_EQ(o.PrintLeftTitle, (std::array<std::string, 3>{"", "WL", ""}));
  // Index 7 and -1 belong to no column and are left out; a repeated index takes the later entry.
  EXPECT_EQ(o.PrintRight, (std::array<std::string, 3>{"Sample ID", "Custom Col 2", "Well"}));
}

TEST(clsFenceOptions, WrittenSettingsReadBackEqual) {
  const clsFenceOptions before = distinctive();
  pugi::xml_document written = before.GetData();
  const clsFenceOptions after(written.document_element());
  for (const auto& [name, member] : textSettings()) {
    // The name is a plain character pointer, so it is made a string first; comparing it directly
    // with the literal would compare addresses. The value set was "ScaleToPaper-9", so "true" can
    // only be the default.
    if (std::string(name) == "ScaleToPaper") {
      EXPECT_EQ(after.*member, "true") << name;  // not carried: back at its initial value
    } else {
      EXPECT_EQ(after.*member, before.*member) << name;
    }
  }
  EXPECT_TRUE(after.AutoMaterials);
  EXPECT_TRUE(after.IgnoreCoordinates);
  EXPECT_TRUE(after.IgnoreElevation);
  EXPECT_FALSE(after.printColor);
  EXPECT_FALSE(after.printBackColor);  // not carried
  EXPECT_EQ(after.EW, before.EW);
  EXPECT_EQ(after.NS, before.NS);
  EXPECT_EQ(after.PrintLeft, before.PrintLeft);
  EXPECT_EQ(after.PrintLeftTitle, before.PrintLeftTitle);
  EXPECT_EQ(after.PrintRight, before.PrintRight);
  EXPECT_EQ(after.PrintRightTitle, before.PrintRightTitle);
  // Writing again gives the same element.
  EXPECT_EQ(qv::xmlText(after.GetData()), qv::xmlText(written));
}

TEST(clsFenceOptions, LogsInFrontOfGridAndTitleRotationSurviveASave) {
  // "white" is the default and the empty text is not. An empty colour has to come back empty,
  // although an empty PageX1 reads as its default, so the two kinds of setting must not be read by
  // the same rule.
  for (const char* colour : {"", "white"}) {
    clsFenceOptions o;
    o.FenceLogBackColor = colour;
    o.TitleRotation = "90";
    pugi::xml_document written = o.GetData();
    clsFenceOptions back(written.document_element());
    EXPECT_EQ(back.FenceLogBackColor, colour);
    EXPECT_EQ(back.TitleRotation, "90");
  }
}

TEST(clsFenceOptions, KeepsWhatItDoesNotKnow) {
  const char* text = R"(<fence Scale="1 in" sitePlan="true" fenceunits="metric">
      <Logs><Log name="B-1"/></Logs>
      <page x1="2 in" shade="grey"><note>keep me</note></page>
      <titles flavour="plain"><company>ACME &amp; Co</company><extra print="1">x</extra></titles>
      <data custom="yes"><printleft index="0" print="Water"/><memo>m</memo></data>
    </fence>)";
  const clsFenceOptions o = fromText(text);
  EXPECT_EQ(o.FenceUnits, "metric");
  EXPECT_EQ(o.PageX1, "2 in");
  EXPECT_EQ(o.Company, "ACME & Co");
  pugi::xml_document out = o.GetData();
  pugi::xml_node fence = out.document_element();
  // Unknown content is looked for at each level: attributes and a child of the root, then
  // attributes and children inside the groups that the object does rewrite.
  EXPECT_STREQ(fence.attribute("Scale").value(), "1 in");
  EXPECT_STREQ(fence.attribute("sitePlan").value(), "true");
  EXPECT_STREQ(fence.child("Logs").child("Log").attribute("name").value(), "B-1");
  EXPECT_STREQ(fence.child("page").attribute("shade").value(), "grey");
  EXPECT_STREQ(fence.child("page").child("note").text().get(), "keep me");
  EXPECT_STREQ(fence.child("titles").attribute("flavour").value(), "plain");
  EXPECT_STREQ(fence.child("titles").child("extra").text().get(), "x");
  EXPECT_STREQ(fence.child("data").attribute("custom").value(), "yes");
  EXPECT_STREQ(fence.child("data").child("memo").text().get(), "m");
  // Known names are written once, in their own spelling.
  EXPECT_EQ(XMLExtends::numChildrenWithTag(fence, "page"), 1);
  // The input has one printleft, for index 0. Writing gives one for each column, so two are added
  // beside it and the known one is not doubled.
  EXPECT_EQ(XMLExtends::numChildrenWithTag(fence.child("data"), "printleft"), 3);
  // A copy keeps them too, and a second round trip changes nothing.
  clsFenceOptions copy = o;
  EXPECT_EQ(qv::xmlText(copy.GetData()), qv::xmlText(out));
  EXPECT_EQ(qv::xmlText(clsFenceOptions(fence).GetData()), qv::xmlText(out));
}

TEST(clsFenceOptions, PlotBoxLengths) {
  struct Case {
    const char *x1, *x2, *width;
  };
  // In the second case 72 pt is 1 in, so 2 in - 1 in = 1 in. Corners in reverse order give a
  // negative length, not an error. An empty corner counts as 0, and a bare number as inches, so ""
  // and "3" give 3 in.
  for (const Case& c : {Case{"1.5 in", "8 in", "6.5 in"}, Case{"72 pt", "2 in", "1 in"}, Case{"2 in", "1 in", "-1 in"},
                        Case{"", "3", "3 in"}}) {
    clsFenceOptions o;
    o.FenceX1 = c.x1;
    o.FenceX2 = c.x2;
    o.FenceY1 = c.x1;
    o.FenceY2 = c.x2;
    EXPECT_EQ(o.HorizontalLength(), c.width) << c.x1 << " " << c.x2;
    EXPECT_EQ(o.VerticalLength(), c.width) << c.x1 << " " << c.x2;
  }
}

TEST(clsFenceOptions, MergeWithoutLayoutTakesOnlyTheAxisGroup) {
  clsFenceOptions receiver;
  const clsFenceOptions other = distinctive();
  // With false, the receiver takes paper size, scales, colours and the axis names but keeps its
  // own page, titles, units and columns. Both sides differ in each setting checked, so taken and
  // kept values cannot be confused.
  receiver.MergeFenceOptions(other, false);
  EXPECT_EQ(receiver.PaperSizeOutput, other.PaperSizeOutput);
  EXPECT_EQ(receiver.HorizontalScale, other.HorizontalScale);
  EXPECT_EQ(receiver.FenceLogBackColor, other.FenceLogBackColor);
  EXPECT_EQ(receiver.CopiedTemplateValues, other.CopiedTemplateValues);
  EXPECT_FALSE(receiver.printColor);
  EXPECT_TRUE(receiver.AutoMaterials);
  EXPECT_EQ(receiver.NS, other.NS);
  EXPECT_EQ(receiver.EW, other.EW);
  const clsFenceOptions defaults;
  EXPECT_EQ(receiver.Title, defaults.Title);
  EXPECT_EQ(receiver.PageX1, defaults.PageX1);
  EXPECT_EQ(receiver.FenceUnits, defaults.FenceUnits);
  EXPECT_EQ(receiver.PrintLeft, defaults.PrintLeft);
  EXPECT_FALSE(receiver.IgnoreElevation);
  EXPECT_FALSE(receiver.printBackColor);
}

TEST(clsFenceOptions, MergeWithLayoutTakesAllButTheNeverMergedEight) {
  clsFenceOptions receiver;
  clsFenceOptions other = distinctive();
  const clsFenceOptions otherBefore = other;
  receiver.MergeFenceOptions(other, true);
  const clsFenceOptions defaults;
  // These are seven text settings; the eighth, printBackColor, is a flag outside the table and is
  // checked after the loop.
  const std::vector<std::string> neverMerged = {"CompanyHeight",      "TitleHeight",   "SubtitleHeight",
                                                "ProjectTitleHeight", "ProjectHeight", "PrintScale",
                                                "ScaleToPaper"};
  for (const auto& [name, member] : textSettings()) {
    const bool kept = std::find(neverMerged.begin(), neverMerged.end(), name) != neverMerged.end();
    // Kept settings are compared with a fresh object, since the receiver started from the
    // defaults. The others must equal the source.
    EXPECT_EQ(receiver.*member, kept ? defaults.*member : other.*member) << name;
  }
  EXPECT_FALSE(receiver.printBackColor);
  EXPECT_TRUE(receiver.IgnoreCoordinates);
  EXPECT_TRUE(receiver.IgnoreElevation);
  EXPECT_EQ(receiver.PrintRightTitle, other.PrintRightTitle);

  // The receiver owns its copies; the other object is untouched.
  other.PrintLeft[0] = "changed";
  other.EW[1] = "changed";
  EXPECT_EQ(receiver.PrintLeft[0], "Water");
  EXPECT_EQ(receiver.EW[1], "e2");
  other = otherBefore;
  EXPECT_EQ(qv::xmlText(other.GetData()), qv::xmlText(otherBefore.GetData()));

  // An empty title empties the receiver's.
  clsFenceOptions blank;
  blank.Title = "";
  // An empty text counts as a value to merge and not as "nothing given": the title taken from the
  // first merge is replaced by it.
  receiver.MergeFenceOptions(blank, true);
  EXPECT_EQ(receiver.Title, "");
}
