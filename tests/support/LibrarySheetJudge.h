// The judge of the two library sheets (the materials and the hatch patterns): a sheet is right
// when every entry it lists can be read on one of its pages, each page carries the sheet's
// title at its top, and nothing stands past the paper's edges.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qv::test {

struct LibrarySheetVerdict {
  int pages = 0, wordsJudged = 0, entriesFound = 0;
  std::vector<std::string> faults;
};

// Judges the sheet in pdf against the entries it should list, in the order it lists them, each
// as it reads on the sheet ("CL: " on the material sheet, the name alone on the hatch sheet).
// margin (inches) is the band along the paper's edges that neither a word nor a drawn mark may
// reach into.
LibrarySheetVerdict judgeLibrarySheet(const std::filesystem::path& pdf, const std::string& title,
                                      const std::vector<std::string>& entries, double margin = 0.25);

}  // namespace qv::test
