/*
 * Opens the shipped master template through clsTemplateData and holds the resulting model against
 * fixed expectations on its columns, header fields, pages and page items. The saving test works on
 * a copy in a temporary folder, while the two others open the resource in place and only read. The
 * helpers find columns by numeric type, going through the name that Column::getColumnType gives
 * for the number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/TestSupport.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "template/clsTemplateData.h"

namespace fs = std::filesystem;

namespace {

fs::path masterTemplate() { return fs::path(QV_RESOURCES_DIR) / "mastertemplate.tpl"; }

// The pointer goes into t.Column, so it holds only while that vector is unchanged. Null means that
// no column has the type.
const Column* firstOfType(const clsTemplateData& t, int type) {
  for (const Column& c : t.Column)
    if (c.getColumnType() == Column::getColumnType(std::int64_t{type})) return &c;
  return nullptr;
}

// Displayed holds type names, and this search is exact about their case, unlike the width sum
// further down.
bool displayed(const clsTemplateData& t, int type) {
  const std::string name = Column::getColumnType(std::int64_t{type});
  return std::find(t.Displayed.begin(), t.Displayed.end(), name) != t.Displayed.end();
}

double inches(const Column& c) { return MiscExtends::ConvertUnits(c.Width, MiscExtends::Inches); }

}  // namespace

TEST(MasterTemplate, SavesBackByteIdentical) {
  qv::test::TempDir dir;
  // SaveTemplate writes back to the path that was opened, so the test must open a copy and not the
  // resource.
  fs::copy_file(masterTemplate(), dir / "master.tpl");
  clsTemplateData t;
  t.OpenTemplate(dir / "master.tpl", false);
  t.SaveTemplate();
  // Comparing bytes also pins whitespace and attribute order. An edit of the resource by hand has
  // to keep the form that SaveTemplate writes, or this fails.
  EXPECT_EQ(qv::test::readFile(dir / "master.tpl"), qv::test::readFile(masterTemplate()));
  if (qv::test::toolAvailable("xmllint")) {
    auto r = qv::test::runCommand("xmllint --noout " + qv::test::shellQuote(masterTemplate().string()));
    EXPECT_EQ(r.exitCode, 0) << r.output;
  }
}

TEST(MasterTemplate, HoldsTheColumnsTheVariantsNeed) {
  clsTemplateData t;
  t.OpenTemplate(masterTemplate(), false);
  // One column of each type the variants look for, and a recovery column of its own.
  for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 20}) {
    const std::string name = Column::getColumnType(std::int64_t{type});
    EXPECT_EQ(std::count_if(t.Column.begin(), t.Column.end(),
                            [&](const Column& c) { return c.getColumnType() == name; }),
              1)
        << name;
  }
  // Laboratory and well columns hidden; the anchors and the field-variant columns shown.
  for (int type : {9, 11, 12, 13, 14}) {
    EXPECT_FALSE(displayed(t, type)) << type;
    EXPECT_EQ(firstOfType(t, type)->Visible, "false") << type;
  }
  for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 20}) {
    EXPECT_TRUE(displayed(t, type)) << type;
    EXPECT_TRUE(MiscExtends::BoolVal(firstOfType(t, type)->Visible)) << type;
  }
  // The description gives up the width of four laboratory columns, the remarks that of the well.
  double lab = 0;
  for (int type : {11, 12, 13, 14}) lab += inches(*firstOfType(t, type));
  EXPECT_GT(inches(*firstOfType(t, 8)), lab);
  EXPECT_GT(inches(*firstOfType(t, 10)), inches(*firstOfType(t, 9)));
  // The displayed row fills the log section of the first page exactly.
  const Section& log = t.Page[1].Section[2];
  // The section's width is its right edge less its left edge, both stored as text with a unit.
  const double row = MiscExtends::ConvertUnits(log.x2, 1) - MiscExtends::ConvertUnits(log.x1, 1);
  double sum = 0;
  for (const std::string& name : t.Displayed)
    for (const Column& c : t.Column)
      if (qv::equalsIgnoreCase(c.getColumnType(), name)) {
        // The first column of the type is counted and the loop left, so each displayed name adds
        // one width at most. A name without a column adds nothing.
        sum += inches(c);
        break;
      }
  EXPECT_NEAR(sum, row, 1e-9);
  EXPECT_EQ(t.Displayed.front(), "Elevation");
  EXPECT_EQ(t.Displayed.back(), "Remarks");
  const auto md = std::find(t.Displayed.begin(), t.Displayed.end(), "Material Description");
  ASSERT_NE(md, t.Displayed.end());
}

TEST(MasterTemplate, HoldsTheHeaderFieldsAndTheKeyPage) {
  clsTemplateData t;
  t.OpenTemplate(masterTemplate(), false);
  // One field for each of the log window's eighteen header inputs, in order, each with a caption.
  ASSERT_EQ(t.Headers.size(), 18u);
  for (std::size_t i = 0; i < 18; ++i) {
    // The index is one-based text: Headers[0] carries "1" and Headers[15], the total depth,
    // carries "16".
    EXPECT_EQ(t.Headers[i].ScreenCaptionIndex, std::to_string(i + 1));
    EXPECT_FALSE(t.Headers[i].ScreenLabel.empty()) << i;
    EXPECT_FALSE(t.Headers[i].EnglishLabel.empty()) << i;
    EXPECT_TRUE(MiscExtends::BoolVal(t.Headers[i].Enabled)) << i;
  }
  EXPECT_EQ(t.Headers[15].ScreenLabel, "Total Depth");
  EXPECT_EQ(t.Headers[12].ScreenLabel, "Sampling Method");
  for (const TemplatePage& page : t.Page) {
    EXPECT_EQ(page.PaperSizeDesign(), "Letter");
    // ConvertToPDFPaperSize also gives 8 for names it does not know, so the name itself is checked
    // first.
    EXPECT_EQ(TemplatePage::ConvertToPDFPaperSize(page.PaperSizeDesign()), 8);
  }
  std::vector<std::string> types;
  for (const TextBox& b : t.Page[0].TextBox) types.push_back(qv::toLowerCase(b.Type));
  EXPECT_EQ(types, (std::vector<std::string>{"abbreviations", "notes"}));
  EXPECT_GE(t.Page[0].TextBox[0].Item.size(), 10u);
  EXPECT_TRUE(MiscExtends::BoolVal(t.TitleBlock->ShowCompanyInfo));
  std::vector<std::string> items;
  for (const PageItem& p : *t.PageItem) items.push_back(p.Type);
  EXPECT_EQ(items, (std::vector<std::string>{"sheet", "figure", "footer", "logo"}));
}
