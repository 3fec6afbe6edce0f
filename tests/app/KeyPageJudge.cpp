/*
 * Works out from a template's first page where the title and the texts of a key page may stand,
 * then checks placed words against those bounds. keyPageFrame runs first and turns the "log" and
 * "top" sections into a frame in inches, with y growing down the page; judgeKeyPage then holds the
 * words against it. Faults are appended and the word count is added to, neither being cleared, so
 * one caller can gather several pages.
 */
#include "KeyPageJudge.h"

#include <sstream>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "print/PrintUnits.h"
#include "template/Section.h"

namespace qv::test {
namespace {

// The match ignores case and the first one wins. The pointer leads into the page's own list, so it
// must not outlive a change to that list; null means no such section.
const Section* sectionNamed(const TemplatePage& page, const char* name) {
  for (const Section& section : page.Section)
    if (equalsIgnoreCase(section.Name, name)) return &section;
  return nullptr;
}

std::string firstWord(const std::string& text) {
  std::istringstream words(text);
  std::string word;
  words >> word;
  return word;
}

std::string quoted(const PlacedWord& w) {
  return "\"" + w.text + "\" (x " + numberToText(w.xMin) + " to " + numberToText(w.xMax) + ", y " +
         numberToText(w.yMin) + " to " + numberToText(w.yMax) + " in)";
}

}  // namespace

KeyPageFrame keyPageFrame(clsTemplateData& tpl, const std::string& keyTitle) {
  KeyPageFrame frame;
  TemplatePage& page = tpl.Page[0];
  const double xScale = page.xScale(), yScale = page.yScale();
  // Without this section the frame's fields for it keep their initial values.
  if (const Section* log = sectionNamed(page, "log")) {
    // Half the line width moves each bound from the line's centre to its inner edge.
    const double half = print::inches(log->Width) / 2;
    frame.left = print::inches(log->x1) * xScale + half;
    frame.right = print::inches(log->x2) * xScale - half;
    frame.top = print::inches(log->y1) + print::inches(log->ColumnTop);
    frame.bottom = print::inches(log->y2) * yScale - half;
    // The boxes share the section's width less a tenth of an inch each side, in the design's
    // lengths stretched with the paper; the other symbols' columns begin a tenth of an inch into
    // its last third, where the samplers' last column ends.
    const double inner = (print::inches(log->x2) - print::inches(log->x1)) - 2 * 0.1;
    frame.otherSymbolsLeft = print::inches(log->x1) * xScale + (inner * 2 / 3 + 0.1) * xScale;
    frame.samplersTitle = firstWord(log->samplerSymbolsTitle);
    frame.notesTitle = firstWord(log->notesTitle);
  }
  if (const Section* top = sectionNamed(page, "top")) {
    const double half = print::inches(top->Width) / 2;
    frame.titleLeft = print::inches(top->x1) * xScale + half;
    frame.titleRight = print::inches(top->x2) * xScale - half;
    frame.titleTop = print::inches(top->y1) + half;
    frame.titleBottom = print::inches(top->y2) - half;
  }
  std::string title = keyTitle.empty() ? page.KeyTitle : keyTitle;
  // Doubled slashes and doubled backslashes separate words here, so "Key//to Logs" gives Key, to
  // and Logs.
  title = replaceAll(replaceAll(title, "//", " "), "\\\\", " ");
  std::istringstream words(MiscExtends::ReplaceAllLineEndings(title));
  for (std::string w; words >> w;) frame.titleWords.push_back(w);
  return frame;
}

void judgeKeyPage(const std::vector<PlacedWord>& words, const KeyPageFrame& frame, std::vector<std::string>& faults,
                  int& wordsJudged) {
  // Half a point, about 0.007 inch, so that rounding in the placed positions is not reported.
  constexpr double kTolerance = 0.5 / 72;
  // The title's words: looked for in the title block's band, each inside its lines.
  for (const std::string& t : frame.titleWords) {
    bool seen = false, inside = false;
    const PlacedWord* crossing = nullptr;
    for (const PlacedWord& w : words) {
      // The band reaches 0.3 inch below the block, so a word that slipped out is reported as
      // crossing, not as unseen.
      if (w.text != t || w.yMid() > frame.titleBottom + 0.3) continue;
      seen = true;
      if (w.xMin >= frame.titleLeft - kTolerance && w.xMax <= frame.titleRight + kTolerance &&
          w.yMin >= frame.titleTop - kTolerance && w.yMax <= frame.titleBottom + kTolerance)
        inside = true;
      else
        crossing = &w;
    }
    // One occurrence inside is enough. A word seen but never inside has set crossing, so the
    // dereference holds.
    if (!seen) faults.push_back("the key title's word \"" + t + "\" is not seen in the title block");
    else if (!inside) faults.push_back("the key title's word " + quoted(*crossing) + " crosses the title block's lines");
  }
  // The key's texts: inside the section's sides over its height, none across its foot.
  double samplersTop = -1, notesTop = -1;
  for (const PlacedWord& w : words) {
    if (w.yMin < frame.top) continue;
    // Only the first word of each heading is compared, since the page comes as single words.
    if (samplersTop < 0 && w.text == frame.samplersTitle) samplersTop = w.yMin;
    if (notesTop < 0 && w.text == frame.notesTitle && w.yMin > samplersTop) notesTop = w.yMin;
  }
  for (const PlacedWord& w : words) {
    // A word that starts below the foot is not judged; one that starts above and ends below it is.
    if (w.yMin < frame.top || w.yMin > frame.bottom) continue;
    ++wordsJudged;
    // The chain gives a word at most one fault. With the foot at 10, a word from 9.95 to 10.05
    // passes 10.007 and is reported here, whatever its sides.
    if (w.yMax > frame.bottom + kTolerance)
      faults.push_back("the key's word " + quoted(w) + " crosses the foot of its section");
    else if (w.xMin < frame.left - kTolerance || w.xMax > frame.right + kTolerance)
      faults.push_back("the key's word " + quoted(w) + " stands past the side of its section");
    else if (samplersTop >= 0 && w.yMin >= samplersTop - kTolerance && (notesTop < 0 || w.yMax <= notesTop) &&
             w.xMin < frame.otherSymbolsLeft - kTolerance && w.xMax > frame.otherSymbolsLeft + kTolerance)
      faults.push_back("the key's word " + quoted(w) + " crosses from the samplers' box into the other symbols'");
  }
}

}  // namespace qv::test
