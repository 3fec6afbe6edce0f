// What a reader finds where on a printed page: the title block, every header field's value
// beside its label, and the page furniture, located by pdftotext's word boxes.
#include <algorithm>
#include <regex>
#include <sstream>

#include "PrintFixture.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "print/PrintUnits.h"
#include "support/PdfTools.h"
#include "template/Header.h"
#include "template/Section.h"

namespace qv::test {
namespace {

struct Word {
  std::string text;
  double x1, y1, x2, y2;  // points from the top-left corner
};

std::vector<Word> words(const std::filesystem::path& pdf, int page) {
  const auto r = runCommand("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) + " " +
                            shellQuote(pdf.string()) + " -");
  std::vector<Word> result;
  static const std::regex word(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(r.output.begin(), r.output.end(), word); it != std::sregex_iterator(); ++it)
    result.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  return result;
}

const Word* find(const std::vector<Word>& ws, const std::string& text, std::size_t nth = 0) {
  for (const Word& w : ws)
    if (w.text == text && nth-- == 0) return &w;
  return nullptr;
}

class PageTextTest : public PrintFixture {
 protected:
  std::filesystem::path printFirstLog() {
    auto j = job(sampleProject(), 0, 0);
    j->printKey = false;
    j->Run();
    EXPECT_FALSE(j->Failed);
    return j->OutputFile;
  }
};

TEST_F(PageTextTest, HeaderValuesStandBesideTheirLabels) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  const auto ws = words(printFirstLog(), 1);
  ASSERT_FALSE(ws.empty());
  // The first word of each label, then the first word of the log's value for that field: the
  // value is the first word right of the label's end (its word ending in ":") on the label's line.
  const std::pair<const char*, const char*> fields[] = {
      {"Project:", "Riverside"},  {"Project", "24-1187"},   {"Location:", "1450"},      {"Date", "03/11/2024"},
      {"Company:", "Delta"},       {"Driller:", "R."},       {"Logged", "K."},           {"Hole", "8"},
      {"Ground", "24.8"},         {"Hammer", "140"},        {"Sampling", "SPT"},        {"Groundwater:", "Encountered"},
      {"Coordinates:", "N"},      {"Total", "41.5"},        {"Checked", "J."},
  };
  auto onLine = [](const Word& a, const Word& b) { return std::abs((a.y1 + a.y2) / 2 - (b.y1 + b.y2) / 2) < 4; };
  for (const auto& [label, value] : fields) {
    const Word* l = find(ws, label);
    ASSERT_TRUE(l) << label;
    // Walk right along the line to the word that ends the label.
    const Word* end = l;
    while (end->text.back() != ':') {
      const Word* next = nullptr;
      for (const Word& w : ws)
        if (onLine(w, *end) && w.x1 > end->x2 && (!next || w.x1 < next->x1)) next = &w;
      ASSERT_TRUE(next) << label;
      end = next;
    }
    const Word* best = nullptr;
    for (const Word& w : ws)
      if (onLine(w, *end) && w.x1 > end->x2 && (!best || w.x1 < best->x1)) best = &w;
    ASSERT_TRUE(best) << label;
    EXPECT_EQ(best->text, value) << label;
    EXPECT_LT(best->x1 - end->x2, 8) << label;
  }
}

TEST_F(PageTextTest, HeaderUnitLabelsFollowTheUnitsTheValuesWereTypedIn) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  // The values are printed as typed, so their labels name the input units, whatever the output.
  const struct {
    const char* in;
    const char* out;
    const char* elevation;  // the word after "Ground Elevation"
    const char* diameter;   // the word after "Hole Diameter"
  } cases[] = {
      {"metric", "english", "(m):", "(mm):"},
      {"english", "metric", "(ft):", "(in):"},
      {"metric", "metric", "(m):", "(mm):"},
      {"english", "english", "(ft):", "(in):"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.in) + " in, " + c.out + " out");
    auto project = sampleProject();
    project->Logs[0]->UnitsIn = c.in;
    project->Logs[0]->UnitsOut = c.out;
    auto j = job(project, 0, 0);
    j->printKey = false;
    j->Run();
    ASSERT_FALSE(j->Failed);
    const auto ws = words(j->OutputFile, 1);
    // The word that follows "first second" on its line.
    auto after = [&](const std::string& first, const std::string& second) -> std::string {
      auto next = [&](const Word& w) -> const Word* {
        for (const Word& n : ws)
          if (std::abs(n.y1 - w.y1) < 1 && n.x1 > w.x2 && n.x1 - w.x2 < 8) return &n;
        return nullptr;
      };
      for (const Word& w : ws) {
        const Word* n = w.text == first ? next(w) : nullptr;
        if (n && n->text == second) {
          const Word* unit = next(*n);
          return unit ? unit->text : "(nothing)";
        }
      }
      return "(no " + first + " " + second + ")";
    };
    EXPECT_EQ(after("Ground", "Elevation"), c.elevation);
    EXPECT_EQ(after("Hole", "Diameter"), c.diameter);
  }
}

TEST_F(PageTextTest, ACentredHeaderTooLongForItsBoxIsSetSmallerAndShowsWhole) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  // "LOG OF BORING" and the boring's name share one centred box in the title block.
  auto project = sampleProject();
  project->Logs[0]->UpdateHeader(3, "MW-21 (nested well, deep and shallow)");
  auto j = job(project, 0, 0);
  j->printKey = false;
  j->Run();
  ASSERT_FALSE(j->Failed);
  const auto ws = words(j->OutputFile, 1);
  const Word* boring = find(ws, "BORING");
  ASSERT_TRUE(boring);
  for (const char* word : {"MW-21", "(nested", "well,", "deep", "and", "shallow)"}) {
    const Word* w = find(ws, word);
    ASSERT_TRUE(w) << word << " is missing";
    // In the title block, beside or under its heading, not somewhere else on the page.
    EXPECT_LT(w->y1, boring->y2 + 40) << word;
  }
  for (const double size : textFontSizes(j->OutputFile)) EXPECT_GE(size, 4.0);
}

// Header values of 80 and 200 characters on papers the design was not drawn for: every word
// stays inside the field it belongs to, never over the next row, and every word of a value is on
// the page unless the notes name the value as cut at its field.
TEST_F(PageTextTest, LongHeaderValuesStayInTheirFieldsOrAreNamed) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  const std::string words26 =
      "Alpha bravo charlie delta echo foxtrot golf hotel india juliet kilo lima mike november oscar papa quebec "
      "romeo sierra tango uniform victor whiskey xray yankee zulu ";
  for (const char* paper : {"letter", "a5", "tabloid"})
    for (const std::size_t length : {80u, 200u}) {
      SCOPED_TRACE(std::string(paper) + ", values of " + std::to_string(length) + " characters");
      const auto tpl = dir_ / "paper.tpl";
      std::filesystem::copy_file(masterTemplate(), tpl, std::filesystem::copy_options::overwrite_existing);
      {
        clsTemplateData t;
        t.OpenTemplate(tpl, false);
        for (auto& page : t.Page) page.PaperSizeOutput(paper);
        t.SaveTemplate();
      }
      clsTemplateData t;
      t.OpenTemplate(tpl, false);
      std::string value;
      while (value.size() < length) value += words26;
      value.resize(length);
      auto project = sampleProject();
      LogData& log = *project->Logs[0];
      log.AutoDepth = log.AutoSampler = "false";
      for (int k = 0; k < 18; ++k) log.UpdateHeader(k, value);
      auto j = job(project, 0, 0, tpl);
      j->printKey = false;
      j->Run();
      ASSERT_FALSE(j->Failed);
      const auto ws = words(j->OutputFile, 1);
      const double xScale = t.Page[1].xScale();
      const bool english = equalsIgnoreCase(log.UnitsIn, "english");
      int fields = 0;
      for (const Section& section : t.Page[1].Section) {
        const bool top = equalsIgnoreCase(section.Name, "top");
        if (!top && !equalsIgnoreCase(section.Name, "headers")) continue;
        for (const Header& h : t.Headers) {
          const int n = static_cast<int>(parseNumber(h.ScreenCaptionIndex));
          if (!MiscExtends::BoolVal(h.Enabled) || n < (top ? 1 : 5) || n > (top ? 4 : 18)) continue;
          ++fields;
          // The field's box in points, as the section places it on the paper.
          const double x1 = (print::inches(section.x1) + print::inches(h.x1) * section.PaperXScale) * xScale * 72;
          const double x2 = x1 + print::inches(h.Width) * section.PaperXScale * xScale * 72;
          const double y1 = (print::inches(section.y1) + print::inches(h.y1) * section.PaperYScale) * 72;
          const double y2 = y1 + print::inches(h.Height) * section.PaperYScale * 72;
          const std::string label = english ? h.EnglishLabel : h.MetricLabel;
          int inside = 0;
          for (const Word& w : ws) {
            const bool overlaps = w.x2 > x1 + 0.5 && w.x1 < x2 - 0.5 && w.y2 > y1 + 0.5 && w.y1 < y2 - 0.5;
            if (!overlaps) continue;
            EXPECT_TRUE(w.x1 > x1 - 1 && w.x2 < x2 + 1 && w.y1 > y1 - 1 && w.y2 < y2 + 1)
                << "\"" << w.text << "\" runs out of the field " << label;
            ++inside;
          }
          const auto count = [](const std::string& text) {
            std::istringstream in(MiscExtends::ReplaceAllLineEndings(text));
            int n = 0;
            for (std::string word; in >> word;) ++n;
            return n;
          };
          if (inside < count(label) + count(value)) {
            const std::string cut = "There was no room for all of the value \"" + value + "\" of the header field \"";
            EXPECT_TRUE(std::any_of(j->Notes.begin(), j->Notes.end(), [&](const std::string& note) {
              return note.rfind(cut, 0) == 0 && note.find(label.substr(0, label.find('\\'))) != std::string::npos;
            })) << label << " shows " << inside << " words, and no note names it as cut";
          }
        }
      }
      EXPECT_EQ(fields, 18);
      for (const double size : textFontSizes(j->OutputFile)) EXPECT_GE(size, 4.0);
    }
}

TEST_F(PageTextTest, TitleBlockAndFurnitureStandWhereTheTemplatePutsThem) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  const auto ws = words(printFirstLog(), 1);
  // "LOG OF BORING" and the boring number, centred in the 1.35 in box at 6.6 in.
  const Word* log = find(ws, "LOG");
  const Word* boring = find(ws, "BORING");
  const Word* number = find(ws, "B-1");
  ASSERT_TRUE(log && boring && number);
  const double boxMiddle = (6.6 + 1.35 / 2) * 72;
  EXPECT_NEAR((log->x1 + boring->x2) / 2, boxMiddle, 2);
  EXPECT_NEAR((number->x1 + number->x2) / 2, boxMiddle, 2);
  EXPECT_GT(number->y1, log->y2 - 1);
  EXPECT_LT(number->y2, 1.15 * 72);

  // Sheet number right-aligned at 7.95 in, figure centred at 4.25 in, footer from 0.5 in; all
  // on the foot line of the page.
  const Word* sheet = find(ws, "Sheet");
  ASSERT_TRUE(sheet);
  const Word* of = find(ws, "of");
  ASSERT_TRUE(of);
  const Word* two = nullptr;
  for (const Word& w : ws)
    if (w.text == "2" && std::abs(w.y1 - sheet->y1) < 1) two = &w;
  ASSERT_TRUE(two);
  EXPECT_NEAR(two->x2, 7.95 * 72, 1.5);
  const Word* figure = find(ws, "Figure");
  const Word* a1 = find(ws, "A-1");
  ASSERT_TRUE(figure && a1);
  EXPECT_NEAR((figure->x1 + a1->x2) / 2, 4.25 * 72, 1.5);
  EXPECT_NEAR(sheet->y2, 10.6 * 72, 2);
  const Word* footer = nullptr;
  for (const Word& w : ws)
    if (w.text.find("tutoriallog.qv4") != std::string::npos) footer = &w;
  ASSERT_TRUE(footer);
  EXPECT_NEAR(footer->x1, 0.5 * 72, 1);
  EXPECT_NEAR(footer->y2, 10.75 * 72, 2);
  EXPECT_NE(footer->text.find("[mastertemplate.tpl]"), std::string::npos) << footer->text;
}

}  // namespace
}  // namespace qv::test
