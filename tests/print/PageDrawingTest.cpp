// Single drawing steps on a page of their own: key boxes, page items on the edge of two blocks,
// and sections that keep their template geometry however often and however stretched they print.
#include <regex>

#include "PrintFixture.h"
#include "model/LogData.h"
#include "pdf/veDAD.h"
#include "base/TextUtil.h"
#include "print/PrintUnits.h"
#include "support/PdfTools.h"
#include "template/Header.h"
#include "template/TemplatePage.h"

namespace qv::test {
namespace {

class PageDrawingTest : public PrintFixture {
 protected:
  void SetUp() override {
    PrintFixture::SetUp();
    pdf.BeginDoc((dir_ / "page.pdf").string());
    pdf.BeginPage(0);
  }
  std::string finish() {
    pdf.EndPage();
    pdf.EndDoc();
    return pdfToText(dir_ / "page.pdf").output;
  }
  static int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
  veDAD pdf;
};

TextBox keyBox(const std::string& numCols, int items) {
  TextBox box;
  box.Title = "NOTES";
  box.TitleFont.fontsize = "8";
  box.BoxFont.fontsize = "8";
  box.DescriptionFont.fontsize = "8";
  box.x1 = "0.5 in";
  box.y1 = "1 in";
  box.Width = "7 in";
  box.NumCols = numCols;
  for (int i = 0; i < items; ++i) {
    Item item;
    item.Description = "Note number " + std::to_string(i + 1);
    box.Item.push_back(item);
  }
  return box;
}

TEST_F(PageDrawingTest, KeyBoxWithoutColumnsDrawsItsTitleOnly) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  double at = 2;
  for (const char* cols : {"0", "-2"}) {
    TextBox box = keyBox(cols, 3);
    const std::string position = print::lengthText(at);
    const std::string bottom = box.Print(pdf, position, "Arial");
    EXPECT_EQ(box.y1, position);
    // The first row's top: just under the title.
    EXPECT_GT(print::inches(bottom), at + 0.1);
    EXPECT_LT(print::inches(bottom), at + 0.4);
    at += 2;
  }
  const std::string text = finish();
  EXPECT_EQ(occurrences(text, "NOTES"), 2);
  EXPECT_EQ(text.find("Note number"), std::string::npos);
}

TEST_F(PageDrawingTest, KeyBoxTextEntriesStackAndTheLowestColumnIsReturned) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  TextBox two = keyBox("2", 10);
  const double twoBottom = print::inches(two.Print(pdf, "", "Arial"));
  TextBox one = keyBox("abc", 10);  // not a number: one column
  const double oneBottom = print::inches(one.Print(pdf, "5 in", "Arial"));
  EXPECT_GT(twoBottom, 1.3);
  // One column of ten is twice as tall as two of five.
  EXPECT_NEAR((oneBottom - 5) , 2 * (twoBottom - 1) - 0.25, 0.2);
  const std::string text = finish();
  EXPECT_EQ(occurrences(text, "Note number 10"), 2);
  EXPECT_TRUE(one.HatchList.empty());
}

// Material descriptions of three lines in a narrow column beside swatches one small row apart, as
// the fence sheet's key sets them, between short ones: no two descriptions lie over each other,
// every word is there, and a short description keeps its size.
TEST_F(PageDrawingTest, KeyBoxDescriptionsTallerThanTheirRowKeepOffTheirNeighbours) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  const std::vector<std::string> descriptions = {
      "Asphalt pavement",
      "Poorly graded gravel, gravel-sand mixtures, little or no fines",
      "Elastic silt, micaceous or diatomaceous fine sandy or silty soil",
      "Silt and very fine sand, rock flour, silty or clayey fine sand of slight plasticity",
      "Clay",
      "Lean clay of low to medium plasticity, gravelly, sandy or silty clay",
      "Sand"};
  TextBox box;
  box.Title = "MATERIAL GRAPHIC SYMBOLS";
  box.TitleFont.fontsize = "8";
  box.BoxFont.fontsize = "6";
  box.DescriptionFont.fontsize = "6";
  box.x1 = "0.5 in";
  box.y1 = "1 in";
  box.Width = "6 in";
  box.NumCols = "4";
  box.ItemsPerCol = "7";
  box.SBoxWidth = "0.125 in";
  box.SBoxHeight = "0.125 in";
  for (const std::string& description : descriptions) {
    Item item;
    item.Description = description;
    item.SymbolType = "other";
    box.Item.push_back(item);
  }
  box.Print(pdf, "", "Arial");
  finish();

  std::vector<PlacedWord> words;
  for (const PlacedWord& word : placedWords(dir_ / "page.pdf", 1))
    if (word.text != "MATERIAL" && word.text != "GRAPHIC" && word.text != "SYMBOLS") words.push_back(word);
  std::size_t expected = 0;
  for (const std::string& description : descriptions) expected += split(description, " ").size();
  EXPECT_EQ(words.size(), expected);
  for (std::size_t i = 0; i < words.size(); ++i)
    for (std::size_t j = i + 1; j < words.size(); ++j) {
      const PlacedWord& a = words[i];
      const PlacedWord& b = words[j];
      const bool apart = a.xMax <= b.xMin || b.xMax <= a.xMin || a.yMax <= b.yMin || b.yMax <= a.yMin;
      EXPECT_TRUE(apart) << "\"" << a.text << "\" lies over \"" << b.text << "\"";
    }
  // "Asphalt", "Clay" and "Sand" have the room of their rows and keep the description size.
  const auto height = [&](const std::string& text) {
    for (const PlacedWord& word : words)
      if (word.text == text) return word.yMax - word.yMin;
    return 0.0;
  };
  EXPECT_GT(height("Asphalt"), 0);
  EXPECT_NEAR(height("Clay"), height("Asphalt"), 0.01);
  EXPECT_NEAR(height("Sand"), height("Asphalt"), 0.01);
  EXPECT_LT(height("rock"), height("Asphalt") * 0.9);
}

// A description wrapped to its column's width ends at least a point before the next column's
// swatch, whatever the width: boxes one below the other, each 0.8 pt wider than the one above,
// so that the first column's end moves by a whole word and its blank over the boxes.
TEST_F(PageDrawingTest, KeyBoxDescriptionsKeepAPointOffTheNextColumn) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  constexpr int kBoxes = 12;
  const double left = 0.5, baseWidth = 4.0, step = 0.8 / 72;
  double top = 0.5;
  std::vector<std::pair<double, double>> rows;  // each box's top and its first column's end
  for (int k = 0; k < kBoxes; ++k) {
    TextBox box;
    box.Title = "M" + std::to_string(k);
    box.TitleFont.fontsize = "6";
    box.BoxFont.fontsize = "6";
    box.DescriptionFont.fontsize = "6";
    box.x1 = print::lengthText(left);
    box.Width = print::lengthText(baseWidth + k * step);
    box.NumCols = "2";
    box.ItemsPerCol = "1";
    box.SBoxWidth = "0.125 in";
    box.SBoxHeight = "0.125 in";
    for (const char* description : {"ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii "
                                    "ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii ii",
                                    "Sand"}) {
      Item item;
      item.Description = description;
      item.SymbolType = "other";
      box.Item.push_back(item);
    }
    rows.emplace_back(top, left + 0.1 + (baseWidth + k * step) / 2);
    top = parseNumber(box.Print(pdf, print::lengthText(top), "Arial")) + 0.05;
  }
  finish();

  int checked = 0;
  for (const PlacedWord& word : placedWords(dir_ / "page.pdf", 1)) {
    if (word.text != "ii") continue;
    std::size_t k = 0;
    while (k + 1 < rows.size() && word.yMin >= rows[k + 1].first) ++k;
    EXPECT_LE(word.xMax, rows[k].second - 1.0 / 72 + 0.02 / 72) << "box " << k << ": a word ends at " << word.xMax
                                                                 << ", the next column begins at " << rows[k].second;
    ++checked;
  }
  EXPECT_GT(checked, kBoxes * 50);
}

TEST_F(PageDrawingTest, PageItemOnTheEdgeOfTwoBlocksPrintsOnce) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  TemplatePage page;
  Section top, headers;
  top.Name = "top";
  top.x1 = "0.5 in", top.y1 = "0.4 in", top.x2 = "8 in", top.y2 = "1.15 in";
  headers.Name = "headers";
  headers.x1 = "0.5 in", headers.y1 = "1.15 in", headers.x2 = "8 in", headers.y2 = "2.25 in";
  page.Section = {top, headers};
  PageItem sheet;
  sheet.Type = "sheet";
  sheet.Enabled = "1";
  sheet.Label = "Sheet";
  sheet.X1 = "4 in";
  sheet.Y1 = "1.15 in";
  sheet.ShowOnPage = {"true", "true", "true"};
  page.PageItem->push_back(sheet);
  LogData log;
  std::vector<Column> columns;
  std::vector<std::string> materials, samplers;
  page.Print(pdf, 2, 3, {0, 30, 40}, log, columns, {}, nullptr, nullptr, std::nullopt, std::nullopt, false, materials,
             samplers, true, false, "", "");
  EXPECT_EQ(occurrences(finish(), "Sheet 2 of 3"), 1);
}

TEST_F(PageDrawingTest, SectionsKeepTheirTemplateGeometryOnStretchedPaper) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  Section log;
  log.Name = "log";
  log.Enabled = "true";
  log.x1 = log.defaultX1 = "0.5 in";
  log.x2 = log.defaultX2 = "8 in";
  log.y1 = log.defaultY1 = "3 in";
  log.y2 = log.defaultY2 = "10 in";
  log.ColumnTop = "0.5 in";
  log.ColumnLength = "6 in";
  log.Radius = "0 in";
  log.Shape.push_back(Shape("0.1 in", "0.2 in", "7 in", "0.2 in", "line", "0 in"));
  const Section before = log;
  LogData data;
  data.Layers.front()->Top = "0";
  data.Layers.front()->Bottom = "20";
  std::vector<Column> columns;
  std::vector<std::string> materials, samplers;
  pdf.SetLineWidth(0.01f);
  for (int page = 1; page <= 3; ++page) {
    const auto names = log.Print(pdf, 1, {0, 30, 40}, data, columns, {}, nullptr, "Arial", nullptr, nullptr, 1.2,
                                 1.25, false, false, materials, samplers, true, false);
    EXPECT_TRUE(names.empty());
  }
  EXPECT_FLOAT_EQ(static_cast<float>(pdf.GetLineWidth()), 0.01f);
  for (auto field : {&Section::x1, &Section::x2, &Section::y1, &Section::y2, &Section::defaultX1,
                     &Section::defaultX2, &Section::defaultY2})
    EXPECT_EQ(log.*field, before.*field);

  // A disabled section draws nothing and leaves the writer's line width alone.
  Section off = before;
  off.Enabled = "false";
  pdf.SetLineWidth(0.02f);
  EXPECT_TRUE(off.Print(pdf, 1, {0, 30, 40}, data, columns, {}, nullptr, "Arial", nullptr, nullptr, 1.2, 1.25, false,
                        false, materials, samplers, true, false)
                  .empty());
  EXPECT_FLOAT_EQ(static_cast<float>(pdf.GetLineWidth()), 0.02f);
  pdf.EndPage();
  pdf.EndDoc();
  // The box runs from 0.6 in to 9.6 in across and from 3 in down to 12.5 in: 43.2 pt, 648 pt
  // wide, 684 pt high.
  const std::string bytes = readFile(dir_ / "page.pdf");
  EXPECT_EQ(occurrences(bytes, "43.2 216 648 684 re"), 3) << "box not at the scaled place";
  // The divider line from (0.1, 0.2) to (7, 0.2) of the section, scaled with it.
  EXPECT_EQ(occurrences(bytes, "51.84 234 m 648 234 l"), 3);
}

TEST_F(PageDrawingTest, HeaderFieldShrinksALongValueAndPutsTheFontBack) {
  Header h;
  h.Enabled = "true";
  h.EnglishLabel = "Location:";
  h.FontSize = "7";
  h.ValueFontSize = "9";
  h.Width = "2 in";
  h.Height = "0.2 in";
  pdf.SetFont("Times", 11, 1, 0);
  const double fits = h.Print(pdf, 0.5, 1, 1, 1, "B-1", "English");
  EXPECT_DOUBLE_EQ(fits, 9);
  const double shrunk = h.Print(pdf, 0.5, 1.5, 1, 1, "1450 Levee Road, Sacramento, California, United States", "english");
  EXPECT_LT(shrunk, 9);
  EXPECT_GT(shrunk, 0);
  EXPECT_EQ(pdf.GetFontSize(), 11);
  EXPECT_EQ(pdf.GetFontFamily(), "Times");
  h.align = "center";
  EXPECT_EQ(h.Print(pdf, 0.5, 2, 1, 1, "B-1", "metric"), 0);
  h.Enabled = "0";
  EXPECT_EQ(h.Print(pdf, 0.5, 2.5, 1, 1, "B-1", "metric"), 0);
}

}  // namespace
}  // namespace qv::test
