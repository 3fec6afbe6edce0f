// The one drawing of a key box: a bold underlined title, then the entries laid out top to bottom
// in columns, each an optional boxed abbreviation, then a framed swatch filled from the libraries
// (or a drawn groundwater or boundary symbol, or nothing), then the entry's label and text. The
// key page's boxes, the fence sheet's material key and the two library sheets all draw through
// it, so the rules of a key box exist once. Lengths are texts with a unit, as templates hold them.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

class veDAD;

namespace qv {

class PatternLibraryCache;

struct KeyBoxEntry {
  std::string BoxedText;
  std::string Label;
  std::string Description;
  // A material or sampler ID, a hatch name, or a drawn symbol's name.
  std::string Symbol;
  // "uscs" a material, "hatch" a hatch name, "other" a drawn symbol; anything else a sampler.
  std::string SymbolType;
};

struct KeyBox {
  std::string Title;
  // Point sizes as text.
  std::string TitleFontSize;
  std::string BoxFontSize;
  std::string DescriptionFontSize;
  std::string x1;
  std::string y1;
  std::string Width;
  std::string NumCols;
  std::string ItemsPerCol;  // empty: worked out from the count
  std::string SBoxWidth = "0 in";
  std::string SBoxHeight = "0 in";
  bool printColor = true;
  bool printBackColor = false;
  // A box laid out for one paper and drawn on another: its lengths (Width, the swatches, the
  // gaps and the height each entry takes) are the design's, stretched by these factors; x1 and
  // y1 are already on the paper. Its texts keep their sizes where their room allows, else are
  // set smaller to fit it.
  double xScale = 1;
  double yScale = 1;
  // The lowest any of its texts and swatches may reach on the paper, in inches (0: no limit).
  // An entry with less room above it than it takes is set smaller and cut at it; one with no
  // room at all is left out. Either is named in the result's cut.
  double foot = 0;
  std::vector<KeyBoxEntry> Item;
};

struct KeyBoxResult {
  // The lowest point any column reached, in inches.
  double bottom = 0;
  // Names of the named hatches the swatches used, in order.
  std::vector<std::string> hatchList;
  // The entries (label and text) too long for their room even at the smallest size: the lines
  // that did not fit are left out.
  std::vector<std::string> cut;
  // The box had no room above the foot for its title: nothing of it is drawn.
  bool leftOut = false;
};

// The first and last entry of each column that is drawn, for itemCount entries in numCols
// columns with itemsPerCol (a number text, or empty to share them out). The last column takes
// whatever remains; no column is drawn for numCols below 1.
std::vector<std::pair<int, int>> keyColumns(int itemCount, int numCols, const std::string& itemsPerCol);

// How many rows of swatches each column of the box holds on a page from its first row down to
// foot (inches on the page), the room its descriptions take above and below a swatch included;
// 0 when not even one row fits.
int swatchRowsAbove(veDAD& pdf, const KeyBox& box, const std::string& fontName, double foot);

// The height the rows of swatches may take on a page below the box's title, down to foot: the
// tallest swatch one row can have there.
double swatchRoomAbove(veDAD& pdf, const KeyBox& box, const std::string& fontName, double foot);

// Draws the box on the writer's open page in the family fontName. The fill colour is left
// white, the font at fontName, plain, in the size it had. Swatches look entries up in libraries
// (the print job's; none: the current job's cache, or a fresh load).
KeyBoxResult drawKeyBox(veDAD& pdf, const KeyBox& box, const std::string& fontName,
                        const std::shared_ptr<PatternLibraryCache>& libraries = nullptr);

}  // namespace qv
