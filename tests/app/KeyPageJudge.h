// The judge of the key page: the key's texts stand inside the log section that holds them and
// inside their own box, and the key's title stands inside the title block, on every paper.
#pragma once

#include <string>
#include <vector>

#include "support/PdfTools.h"
#include "template/clsTemplateData.h"

namespace qv::test {

// Where the key page's texts belong, in inches on its output paper.
struct KeyPageFrame {
  // The log section inside its lines, from the column markers' line down: the key's room.
  double left = 0, top = 0, right = 0, bottom = 0;
  // The title block inside its lines, which keeps its design height on any paper.
  double titleLeft = 0, titleTop = 0, titleRight = 0, titleBottom = 0;
  // The key's title, word by word, as the job sets it.
  std::vector<std::string> titleWords;
  // The other symbols' columns stand beside the samplers' from this x, between the samplers'
  // title and the notes' (their first words); no text of one crosses into the other.
  double otherSymbolsLeft = 0;
  std::string samplersTitle, notesTitle;
};

// The frame of the template's key page, with the job's key title (empty: the template's own).
KeyPageFrame keyPageFrame(clsTemplateData& tpl, const std::string& keyTitle);

// The faults of a key page's words; counts the words judged.
void judgeKeyPage(const std::vector<PlacedWord>& words, const KeyPageFrame& frame, std::vector<std::string>& faults,
                  int& wordsJudged);

}  // namespace qv::test
