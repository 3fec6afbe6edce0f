// What the two library sheets ("Available Hatch Patterns" and "Materials") share: their output
// file, their one key box of swatches, and the closing of the document with its tiling patterns.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class veDAD;

namespace qv {

class PatternLibraryCache;

// The sheet's file: "quorvix_hatch_" + date and time + ".pdf" in the temporary folder (made
// again when it has gone), an earlier file of that name deleted, "_1", "_2" ... added only when
// it cannot be; on the Desktop when the temporary folder fails.
std::filesystem::path chooseSheetFile();

struct SheetItem {
  std::string Label;
  std::string Description;
  std::string Symbol;
  // "uscs" a material, "hatch" a hatch name, anything else a sampler.
  std::string SymbolType;
};

// One key box of swatches laid out as the key boxes of the printed logs lay out theirs: a bold
// underlined title, then the items top to bottom in columns, each a framed swatch filled by the
// hatch printer with its text beside it. Lengths in inches, font sizes in points.
struct SwatchBox {
  std::string Title;
  double titleSize = 8;
  double descriptionSize = 8;
  double x1 = 0.5;
  double y1 = 0.5;
  double width = 8;
  int numCols = 1;
  // Entries per column as text (empty: worked out from the count).
  std::string itemsPerCol;
  double swatchWidth = 0.2;
  double swatchHeight = 0.2;
  bool printColor = true;
  std::vector<SheetItem> items;
};

// The material sheet's text size, swatch size and columns for m materials: the swatches shrink
// with the count up to 30; from 31 on they are taller again, in three columns.
struct MaterialSheetSizes {
  double descriptionSize;
  double swatchWidth;
  double swatchHeight;
  int numCols;
};
MaterialSheetSizes materialSheetSizes(std::size_t m);

// The first and last item of each column that is drawn, for itemCount items in numCols columns
// with itemsPerCol (a number text, or empty to share the items out evenly). The last column takes
// whatever remains.
std::vector<std::pair<int, int>> keyColumns(int itemCount, int numCols, const std::string& itemsPerCol);

// Draws the box on the writer's open page in Arial and returns the names of the hatch patterns
// its swatches used, in order. The writer's font size is put back.
std::vector<std::string> drawSwatchBox(veDAD& pdf, const SwatchBox& box,
                                       const std::shared_ptr<PatternLibraryCache>& libraries);

// Sorts the used names, keeps each once, has the sheet write their tiling patterns and ends the
// document; opens it in the viewer unless cancelled.
void closeSheet(veDAD& pdf, std::vector<std::string>& hatchlist, bool cancelled,
                const std::function<void()>& readStencils);

// Texts read as numbers the way lengths read theirs; 0 for a text that holds none.
std::vector<double> arrayToDouble(const std::vector<std::string>& texts);

}  // namespace qv
