/*
 * Judges a printed sheet by what outside tools read back from the PDF. The paper size and page
 * count come first, and without them the verdict ends early with one fault. One loop over the
 * pages then checks each placed word and each dark pixel against the edge band, looks for the
 * title near the top, and gathers the page's text into one run of letters. The entries are
 * searched in that run only after the loop, so an entry that continues on the next page is still
 * found. Faults accumulate in the verdict instead of stopping the work.
 */
#include "support/LibrarySheetJudge.h"

#include <cctype>
#include <sstream>

#include "base/NumberText.h"
#include "support/PageRaster.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"

namespace qv::test {
namespace {

// The sheet's text in the order it was drawn, its words run together: an entry wrapped over
// two lines, or broken inside a word too long for its line, still reads as one run.
struct DrawnText {
  std::string letters;
  std::vector<bool> wordStart, wordEnd;  // one more than the letters: the ends of words
  std::vector<int> page;                 // the page of each letter
};

void addPage(DrawnText& drawn, const std::string& raw, int page) {
  std::istringstream words(raw);
  std::string word;
  while (words >> word) {
    // Two words "Red" and "oak" give the letters "Redoak", with starts at 0 and 3 and ends at 3
    // and 6. The entry "Red oak", stripped to "Redoak", then matches from 0 to 6.
    drawn.wordStart[drawn.letters.size()] = true;
    drawn.letters += word;
    drawn.page.insert(drawn.page.end(), word.size(), page);
    // Both lists stay one longer than the letters, so the next word's start has a place to be
    // marked. The caller must give each its first element before the first call.
    drawn.wordStart.resize(drawn.letters.size() + 1, false);
    drawn.wordEnd.resize(drawn.letters.size() + 1, false);
    drawn.wordEnd[drawn.letters.size()] = true;
  }
}

std::string withoutSpaces(const std::string& text) {
  std::string run;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) run += c;
  return run;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

LibrarySheetVerdict judgeLibrarySheet(const std::filesystem::path& pdf, const std::string& title,
                                      const std::vector<std::string>& entries, double margin) {
  LibrarySheetVerdict verdict;
  const std::string info = pdfInfo(pdf).output;
  verdict.pages = static_cast<int>(parseNumber(pdfInfoField(info, "Pages")));
  std::istringstream size(pdfInfoField(info, "Page size"));
  double widthPt = 0, heightPt = 0;
  std::string by;
  size >> widthPt >> by >> heightPt;
  // pdfinfo gives points, 72 to the inch: 612 x 792 becomes 8.5 x 11 inches. This one size is
  // applied to every page of the loop.
  const double width = widthPt / 72, height = heightPt / 72;
  if (verdict.pages < 1 || !(width > 0) || !(height > 0)) {
    verdict.faults.push_back(pdf.string() + ": pdfinfo reads no pages: " + info);
    return verdict;
  }

  const std::vector<std::vector<PlacedWord>> pages = placedWordsByPage(pdf);
  std::istringstream titleWords(title);
  std::vector<std::string> wanted;
  for (std::string w; titleWords >> w;) wanted.push_back(w);
  DrawnText drawn;
  drawn.wordStart.assign(1, false);
  drawn.wordEnd.assign(1, false);
  // At 72 dpi a pixel is one point. The pages come in document order and cannot be asked for by
  // number, so the loop must call next exactly once a page to stay in step.
  RenderedPages renders(pdf, 72, RenderedParts::All);
  PageRaster render;
  for (int n = 1; n <= verdict.pages; ++n) {
    const std::string where = "page " + std::to_string(n) + ": ";
    const std::vector<PlacedWord> none;
    const std::vector<PlacedWord>& words = static_cast<std::size_t>(n) <= pages.size() ? pages[n - 1] : none;
    std::vector<PlacedWord> top;
    for (const PlacedWord& w : words) {
      ++verdict.wordsJudged;
      if (w.yMid() < 1.25) top.push_back(w);
      if (w.xMin < margin || w.xMax > width - margin || w.yMin < margin || w.yMax > height - margin)
        verdict.faults.push_back(where + "the word " + quoted(w.text) + " reaches past the paper's edge band (x " +
                                 numberToText(w.xMin) + " to " + numberToText(w.xMax) + ", y " + numberToText(w.yMin) +
                                 " to " + numberToText(w.yMax) + " in)");
    }
    // The title's words are looked for singly, so neither their order nor their closeness is
    // judged. One fault a page is enough, hence the break.
    for (const std::string& w : wanted)
      if (wordsNamed(top, w).empty()) {
        verdict.faults.push_back(where + "the title " + quoted(title) + " does not stand at the page's top");
        break;
      }
    if (!renders.next(render)) {
      verdict.faults.push_back(where + "Ghostscript rendered no such page: " + render.error());
    } else {
      const auto inBand = [&](double x, double y) {
        return x < margin || x > width - margin || y < margin || y > height - margin;
      };
      int marks = 0;
      // A pixel is judged by its centre. With a margin of 0.25, column 17 lies at 17.5 / 72 =
      // 0.243 inches and counts, while column 18 at 0.257 does not.
      for (int y = 0; y < render.height(); ++y)
        for (int x = 0; x < render.width(); ++x)
          if (render.grey(x, y) < 160 && inBand((x + 0.5) / 72, (y + 0.5) / 72)) ++marks;
      if (marks > 0)
        verdict.faults.push_back(where + std::to_string(marks) + " pixels of drawing reach into the paper's edge band");
    }
    addPage(drawn,
            runCommand("pdftotext -raw -f " + std::to_string(n) + " -l " + std::to_string(n) + " " +
                       shellQuote(pdf.string()) + " -")
                .output,
            n);
  }

  // The entries are drawn in their order: each is looked for after the one before it.
  std::size_t from = 0;
  for (const std::string& entry : entries) {
    const std::string run = withoutSpaces(entry);
    if (run.empty()) continue;
    std::size_t at = drawn.letters.find(run, from);
    // A match must start and end where words do: "Oak" is refused inside "Oakland" because no word
    // ends after its third letter.
    while (at != std::string::npos && !(drawn.wordStart[at] && drawn.wordEnd[at + run.size()]))
      at = drawn.letters.find(run, at + 1);
    if (at == std::string::npos) {
      verdict.faults.push_back("the entry " + quoted(entry) + " is on no page of the sheet");
      // The search position stays where it was, so one missing entry does not hide those after it.
      continue;
    }
    ++verdict.entriesFound;
    // Searching on from the end of this match means an entry listed twice must also be drawn
    // twice.
    from = at + run.size();
  }
  return verdict;
}

}  // namespace qv::test
