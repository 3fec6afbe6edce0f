/*
 * Pins down how Column reads itself from XML, writes itself back, names its type, places its edges
 * and picks its title. Each test builds its own Column, feeds it through SetData or direct member
 * assignment, and compares the resulting strings. Members hold text, units included, so an
 * expected value must match character for character. The tables name the member or input in the
 * failure message, because a loop alone would not show which row failed.
 */
#include <gtest/gtest.h>

#include "model/LogData.h"
#include "model/NilObjectException.h"
#include "model/XMLExtends.h"
#include "template/Column.h"
#include "TemplateTestXml.h"

using qv::test::parseXml;

TEST(Column, EmptyElementReadsTheReaderDefaults) {
  auto doc = parseXml("<column/>");
  Column c;
  c.SetData(doc.document_element());
  // Pointers to members let one loop check many fields; a new string member of Column needs only
  // another row here.
  const struct {
    const char* member;
    std::string Column::*field;
    const char* expected;
  } cases[] = {
      {"AutoContinueLayers", &Column::AutoContinueLayers, "1"},
      {"WaterLineWidth", &Column::WaterLineWidth, "0.01 in"},
      {"FontSize", &Column::FontSize, "6 pt"},
      {"FontSizeTitle", &Column::FontSizeTitle, "8"},
      {"LineWidth", &Column::LineWidth, "0.0175 in"},
      {"LineWidthLeft", &Column::LineWidthLeft, "0.0175 in"},
      {"LineWidthRight", &Column::LineWidthRight, "0.0175 in"},
      {"LineWidthTop", &Column::LineWidthTop, "0.0175 in"},
      {"PipeWidth", &Column::PipeWidth, "0.1 in"},
      {"ShowBlowValue", &Column::ShowBlowValue, "1"},
      {"ShowBlowGraph", &Column::ShowBlowGraph, "0"},
      // Every other member is emptied by a missing child, even where a new column differs.
      {"ColumnType", &Column::ColumnType, ""},
      {"DrawTop", &Column::DrawTop, ""},
      {"DrawLeft", &Column::DrawLeft, ""},
      {"EnglishConvert", &Column::EnglishConvert, ""},
      {"Justify", &Column::Justify, ""},
      {"PrintBoundary", &Column::PrintBoundary, ""},
      {"RotateText", &Column::RotateText, ""},
      {"ShowWellKey", &Column::ShowWellKey, ""},
      {"ShrinkText", &Column::ShrinkText, ""},
      {"Visible", &Column::Visible, ""},
      {"WaterOffset", &Column::WaterOffset, ""},
      {"WaterSide", &Column::WaterSide, ""},
      {"WaterSize", &Column::WaterSize, ""},
      {"Width", &Column::Width, ""},
  };
  for (const auto& tc : cases) EXPECT_EQ(c.*tc.field, tc.expected) << tc.member;
  // Layout positions are never read: a column read from a file has not been placed.
  EXPECT_EQ(c.x1, "-1 in");
  EXPECT_EQ(c.x2, "0 in");
  // ColumnType was emptied above, and an empty type counts as number 0, Elevation.
  EXPECT_EQ(c.getColumnType(), "Elevation");
}

// The top line has two levels of fallback: its own child is missing here, so it takes the right
// line's 0.03 in, while the empty element in the test above leaves both at 0.0175 in. The right
// width is therefore needed before the top one can be settled. The loop varies only the spelling
// of one tag.
TEST(Column, MissingTopLineWidthFollowsTheRightLineAndTagsMatchInAnyCase) {
  for (const char* tag : {"drawleftlabels", "DrawLeftLabels", "DRAWLEFTLABELS"}) {
    auto doc = parseXml(std::string("<column><LINEWIDTHRIGHT>0.03 in</LINEWIDTHRIGHT><") + tag + ">1</" + tag +
                        "></column>");
    Column c;
    c.SetData(doc.document_element());
    EXPECT_EQ(c.LineWidthRight, "0.03 in");
    EXPECT_EQ(c.LineWidthTop, "0.03 in");
    EXPECT_EQ(c.DrawLeftLabels, "1") << tag;
  }
}

TEST(Column, SavedColumnReadsBackTheSameAndBlanksStayBlanks) {
  Column c;
  c.ColumnType = "8";
  c.EnglishTitle = "MATERIAL DESCRIPTION & <notes>";
  c.ScreenTitle = " ";
  c.Width = "2.5 in";
  pugi::xml_document doc;
  pugi::xml_node e = doc.append_child("column");
  c.SaveData(e);
  // Empty members are written as one blank so that the element never goes without text.
  EXPECT_STREQ(e.child("DrawRight").child_value(), " ");
  EXPECT_STREQ(e.child("autocontinuelayers").child_value(), " ");
  EXPECT_STREQ(e.first_child().name(), "autocontinuelayers");
  EXPECT_STREQ(e.last_child().name(), "Width");
  // The count catches a member that is added to or dropped from SaveData, while the two checks
  // above fix which child comes first and last.
  EXPECT_EQ(XMLExtends::NumChildren(e), 43);

  // Through text and back: the blank is data, not formatting.
  auto reread = parseXml(qv::test::xmlOf(doc));
  Column back;
  back.SetData(reread.document_element());
  EXPECT_EQ(back.EnglishTitle, c.EnglishTitle);
  EXPECT_EQ(back.ScreenTitle, " ");
  // DrawRight was empty in c, was written as a blank and comes back as that blank, so an empty
  // member does not survive a round trip as empty.
  EXPECT_EQ(back.DrawRight, " ");
  EXPECT_EQ(back.Width, "2.5 in");
  EXPECT_EQ(back.getColumnType(), "Material Description");
}

TEST(Column, NoElementIsANilObjectError) {
  Column c;
  EXPECT_THROW(c.SetData(pugi::xml_node()), NilObjectException);
  EXPECT_THROW(c.SaveData(pugi::xml_node()), NilObjectException);
  // "0" is the value of a new Column, whereas reading an empty element would give "". It shows
  // that SetData throws before it touches the members.
  EXPECT_EQ(c.ColumnType, "0");
}

TEST(Column, TypeNamesAndNumbers) {
  // 21 is the highest number with a name, so 22 and -1 test both sides of the range.
  EXPECT_EQ(Column::getColumnType(std::int64_t{21}), "Blow Graph");
  EXPECT_EQ(Column::getColumnType(std::int64_t{22}), "Unknown");
  EXPECT_EQ(Column::getColumnType(std::int64_t{-1}), "Unknown");
  EXPECT_EQ(Column::getColumnType(ztColumnType::CustomColumn1), "Custom Column 1");
  // Names match in any case and some have several spellings, such as "sample id" and
  // "samplenumber". Spacing counts, though: two blanks in "sample  id" find nothing, and the
  // result is None.
  const struct {
    const char* name;
    ztColumnType type;
  } names[] = {
      {"BLOW CHART", ztColumnType::BlowGraph},  {"USCS", ztColumnType::MaterialType},
      {"sample id", ztColumnType::SampleID},    {"samplenumber", ztColumnType::SampleID},
      {"graphiclog", ztColumnType::MaterialGraphicSymbol},
      {"custom column 7", ztColumnType::CustomColumn7},
      {"sample  id", ztColumnType::None},       {"", ztColumnType::None},
  };
  for (const auto& n : names) EXPECT_EQ(Column::getColumnType(std::string_view(n.name)), n.type) << n.name;

  Column c;
  // The member is text, so it is turned into a number first: "8.9" is cut to 8, Material
  // Description, while "" and "abc" become 0, Elevation. "-3" is a valid number outside the range
  // and gives Unknown.
  for (const auto& [text, name] : std::vector<std::pair<std::string, std::string>>{
           {"20", "Recovery"}, {"", "Elevation"}, {"abc", "Elevation"}, {"8.9", "Material Description"}, {"-3", "Unknown"}}) {
    c.ColumnType = text;
    EXPECT_EQ(c.getColumnType(), name) << text;
  }
}

TEST(Column, SetX1PlacesTheRightEdgeOneWidthFurther) {
  Column c;
  c.Width = "0.5 in";
  EXPECT_EQ(c.SetX1("0 in"), "0.5 in");
  EXPECT_EQ(c.x1, "0 in");
  c.Width = "1 inch";
  // The left edge 0.5 plus the width 1 gives 1.5. The width's unit "inch" is understood, but the
  // result is written with "in".
  EXPECT_EQ(c.SetX1("0.5 in"), "1.5 in");
  EXPECT_EQ(c.x2, "1.5 in");
}

TEST(Column, TitleFollowsTheOutputUnitsOfTheLog) {
  Column c;
  c.EnglishTitle = "Depth (feet)";
  c.MetricTitle = "Depth (meters)";
  // The title depends on the log's units, so asking for it before ld is set is an error, not a
  // silent default.
  EXPECT_THROW(c.GetTitle(), NilObjectException);
  LogData log;
  c.ld = &log;
  // Only "English", in any case, selects the English title; other text, even an empty string,
  // gives the metric one.
  for (const auto& [units, title] : std::vector<std::pair<std::string, std::string>>{
           {"English", "Depth (feet)"}, {"english", "Depth (feet)"}, {"metric", "Depth (meters)"}, {"", "Depth (meters)"}}) {
    log.UnitsOut = units;
    EXPECT_EQ(c.GetTitle(), title) << units;
  }
}
