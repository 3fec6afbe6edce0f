// Fills rectangles of a PDF page with the look of a material or sampler from the libraries, or
// with one hatch by name: simple fill shapes in the layer's colour over a background, and named
// hatches as fills with the tiling pattern of that name. The patterns themselves are written
// once per document by the document's owner, from the names this printer records.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "patterns/ztHatchTypes.h"

class veDAD;

namespace qv {
class PatternLibraryCache;
}

class HatchPrinter {
 public:
  // Names of the named hatches drawn so far, each once (without regard to case), first spelling.
  std::vector<std::string> hatchList;
  veDAD* pdf = nullptr;
  // Where the caller gives a white background, use the entry's own background colour.
  bool printBackColor = false;
  // Draw layers in their colours; otherwise every layer in black.
  bool printColor = true;
  // The print job's libraries (the current job's when one runs); without one every HatchLayer call
  // loads the library it needs.
  std::shared_ptr<qv::PatternLibraryCache> libraries;

  // The flag has no effect; the colour fields keep their initial values.
  HatchPrinter(veDAD& writer, bool unused);

  // The six hexadecimal digits RRGGBB of a colour written as a number: "&h"/"&c" texts keep
  // their last six characters, decimal numbers hold red in their lowest byte.
  static std::string CvtColorVB2Web(std::string_view colorText);

  // A colour text as the writer takes it: a colour written as a number becomes "#RRGGBB",
  // any other text stays as it is.
  static std::string writerColour(std::string colorText);

  void hatch(double x1, double y1, double x2, double y2, ztHatchTypes hatchType, std::string color,
             std::string backColor, const std::string& patternName);
  void hatchCustom(double x1, double y1, double x2, double y2, const std::string& color,
                   const std::string& patternName);
  // Draws the library entry patternID (or, with byHatchName, the hatch of that name) into the
  // rectangle and returns hatchList. A name the library does not hold is drawn by its words, and
  // those without their "y"/"ey" ending; where none of them is held, nothing is drawn.
  std::vector<std::string>& HatchLayer(double x1, double y1, double x2, double y2, const std::string& patternID,
                                       bool keyFlag1, bool keyFlag2, bool isSampler, std::string colorOverride,
                                       std::string backColor, bool splitWord, bool suffixTrimmed, bool byHatchName);

  // How many library entries the HatchLayer calls so far have drawn, words of a name included: a
  // call that leaves it as it was found nothing to draw for its name.
  long entriesFound() const { return entriesFound_; }

 private:
  // hatch with colours the writer takes as they are (see writerColour).
  void fill(double x1, double y1, double x2, double y2, ztHatchTypes hatchType, const std::string& color,
            const std::string& backColor, const std::string& patternName);

  // Counts the fills drawn, so a split name knows whether an earlier word painted anything.
  long fillsDrawn_ = 0;
  long entriesFound_ = 0;
};
