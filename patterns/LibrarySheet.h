// What the two library sheets ("Available Hatch Patterns" and "Materials") share: their output
// file, their one key box of swatches, and the closing of the document with its tiling patterns.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "patterns/KeyBox.h"

class veDAD;

namespace qv {

class PatternLibraryCache;

// The sheets' key box: at x 0.5 in and y 0.5 in, its columns from 0.6 in to 0.5 in short of the
// paper's right edge, with the title and swatch sizes given.
KeyBox sheetBox(veDAD& pdf, const std::string& title);

// Draws the box's entries on as many pages as they take, each page a new one of the writer's
// with the box's title at its top and the page's entries in its columns, top to bottom and then
// left to right: rowsPerColumn in each, as the one page of the design has them, or as many as
// the page holds above a foot 0.5 in from its bottom. A swatch too tall for one row on a page is
// made as tall as the page's room. Returns the names of the hatches the swatches used.
std::vector<std::string> drawSheetPages(veDAD& pdf, KeyBox box, int rowsPerColumn);

// The sheet's file: "quorvix_hatch_" + date and time + ".pdf" in the temporary folder (made
// again when it has gone), an earlier file of that name deleted, "_1", "_2" ... added only when
// it cannot be; on the Desktop when the temporary folder fails.
std::filesystem::path chooseSheetFile();

// The material sheet's text size, swatch size and columns for m materials: the swatches shrink
// with the count up to 30; from 31 on they are taller again, in three columns.
struct MaterialSheetSizes {
  double descriptionSize;
  double swatchWidth;
  double swatchHeight;
  int numCols;
};
MaterialSheetSizes materialSheetSizes(std::size_t m);

// Sorts the used names, keeps each once, has the sheet write their tiling patterns and ends the
// document; opens it in the viewer unless cancelled.
void closeSheet(veDAD& pdf, std::vector<std::string>& hatchlist, bool cancelled,
                const std::function<void()>& readStencils);

// Texts read as numbers the way lengths read theirs; 0 for a text that holds none.
std::vector<double> arrayToDouble(const std::vector<std::string>& texts);

}  // namespace qv
