// The texts of the log columns as a reader sees them on paper: the sample project and a metric
// well log with thin layers and a bottom of boring without thickness, printed on letter and on
// legal paper through every master template the program writes. No text is written at a size
// of nothing, no two words of one column lie over each other, and every word of a column stays
// between the column's side lines.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "base/AppState.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/clsFileData.h"
#include "print/PrintUnits.h"
#include "print/noThreadPrint.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"
#include "template/clsTemplateData.h"

namespace fs = std::filesystem;

namespace qv::test {
namespace {

// What is wrong with the texts of the log body of one page: a word of a column closer than a
// point to the column's side lines (or across them), two words of one column over each other, a
// title not shown whole or reaching out of the header.
std::vector<std::string> columnTextFaults(const LogBody& body, const std::vector<PlacedWord>& words) {
  constexpr double kPoint = 1.0 / 72;
  constexpr double kSlack = 0.003;  // the rounding of the boxes pdftotext reports
  std::vector<std::string> faults;
  std::map<const ColumnLines*, std::vector<PlacedWord>> titleWords, bodyWords;
  for (const PlacedWord& w : words) {
    if (w.yMid() < body.top || w.yMid() > body.bottom) continue;
    const ColumnLines* c = columnAt(body, w.xMid());
    if (!c) continue;
    (w.yMid() < body.scaleTop ? titleWords : bodyWords)[c].push_back(w);
    // (The question marks of a queried boundary are part of its line, wherever that runs.)
    if (w.yMid() >= body.scaleTop && w.yMin < body.scaleTop - kSlack && w.text != "?")
      faults.push_back("\"" + w.text + "\" is struck through by the top line of the depth scale");
    if (w.xMin < c->xL + kPoint - kSlack || w.xMax > c->xR - kPoint + kSlack)
      faults.push_back("\"" + w.text + "\" reaches the lines of the column from " + std::to_string(c->xL) + " in to " +
                       std::to_string(c->xR) + " in: " + std::to_string(w.xMin) + " to " + std::to_string(w.xMax));
  }
  for (const auto& [c, list] : bodyWords)
    for (std::size_t i = 0; i < list.size(); ++i)
      for (std::size_t j = i + 1; j < list.size(); ++j) {
        const PlacedWord& a = list[i];
        const PlacedWord& b = list[j];
        if (a.xMin < b.xMax - kSlack && b.xMin < a.xMax - kSlack && a.yMin < b.yMax - kSlack && b.yMin < a.yMax - kSlack)
          faults.push_back("\"" + a.text + "\" and \"" + b.text + "\" lie over each other at " + std::to_string(a.yMid()) +
                           " in");
      }
  for (const auto& [c, list] : titleWords) {
    std::vector<std::string> texts;
    for (const PlacedWord& w : list) {
      texts.push_back(w.text);
      // The header's top line is the section's frame, half of its 0.02 in inside the header.
      if (w.yMin < body.top + 0.01 + kPoint - kSlack || w.yMax > body.scaleTop + kSlack)
        faults.push_back("the title word \"" + w.text + "\" reaches the lines of the header");
    }
    // Turned titles read upwards: the words in the order they read, whichever it is.
    std::string joined, reversed;
    for (const std::string& t : texts) joined += (joined.empty() ? "" : " ") + t;
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) reversed += (reversed.empty() ? "" : " ") + *it;
    bool whole = false;
    for (const std::string& title : c->titles) {
      std::vector<std::string> expected = split(title, " ");
      std::vector<std::string> got = texts;
      std::sort(expected.begin(), expected.end());
      std::sort(got.begin(), got.end());
      whole = whole || expected == got;
    }
    if (!whole) faults.push_back("the title \"" + c->titles[0] + "\" shows as \"" + joined + "\"");
  }
  return faults;
}

class PrintedColumnText : public AppFixture {
 protected:
  // Prints every log of the data file through the template into a file of its own.
  fs::path print(const fs::path& dataFile, const fs::path& templateFile, const fs::path& out) {
    return printEveryLog(dataFile, templateFile, home.path(), out, out.filename().string(), dialogs);
  }
};

TEST_F(PrintedColumnText, ColumnTextsStayReadableAndApartOnEveryPaperAndVariant) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are needed";
  app().SetupFolders();
  const auto& names = appState().masterTemplateName;
  // The sample project, and a metric and an English well log with thin layers, boundaries closer
  // than a line of text, wide blow counts and dual soil symbols and a bottom of boring without
  // thickness; with the last text of each log.
  struct Project {
    fs::path file;
    std::vector<std::string> lastTexts;
  };
  const Project projects[] = {
      {fs::path(QV_RESOURCES_DIR) / "tutoriallog.txt", {"Bottom of boring at 41.5 feet", "Bottom of boring at 9 meters"}},
      {fs::path(QV_FIXTURES_DIR) / "print" / "welllogs.qv4",
       {"Bottom of boring at 9.15 meters", "Bottom of boring at 30 ft"}}};
  for (std::size_t v = 0; v < names.size(); ++v) {
    for (const std::string paper : {"Letter", "Legal"}) {
      const fs::path tplFile = templateOnPaper(appState().fTemplates / names[v], paper, home.path());
      clsTemplateData tpl;
      tpl.OpenTemplate(tplFile, false);
      for (std::size_t p = 0; p < std::size(projects); ++p) {
        const std::string name = "variant" + std::to_string(v) + "-" + paper + "-" + projects[p].file.stem().string();
        SCOPED_TRACE(name);
        const fs::path pdf = print(projects[p].file, tplFile, home.path() / (name + ".pdf"));
        ASSERT_FALSE(pdf.empty());
        const ToolResult check = qpdfCheck(pdf);
        EXPECT_TRUE(check.ok) << check.output;
        for (const SetFontSize& set : fontSizesSet(pdf, home.path()))
          EXPECT_GT(parseNumber(set.size), 0) << "a text written at size " << set.size;
        const std::vector<std::vector<PlacedWord>> pages = placedWordsByPage(pdf);
        for (std::size_t n = 0; n < pages.size(); ++n) {
          // The key page lays out no log columns.
          if (isKeyPage(pages[n])) continue;
          const LogBody first = logBody(tpl, 1), later = logBody(tpl, 2);
          for (const std::string& fault : columnTextFaults(logBodyOfPage(first, later, pages[n]), pages[n]))
            ADD_FAILURE() << "page " << n + 1 << ": " << fault;
        }
        // The last text of every log is there.
        // (In the order the page writes them, the lines of one text box follow each other.)
        const std::string text = std::regex_replace(
            runCommand("pdftotext -raw " + shellQuote(pdf.string()) + " -").output, std::regex("\\s+"), " ");
        for (const std::string& last : projects[p].lastTexts) EXPECT_NE(text.find(last), std::string::npos) << last;
      }
    }
  }
}

}  // namespace
}  // namespace qv::test
