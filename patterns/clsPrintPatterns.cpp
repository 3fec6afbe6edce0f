/*
 * Prints a PDF sheet of the whole material library. Print starts the document, loads the library,
 * makes one item per material, sizes the sheet by their number, draws the pages and closes the
 * document. The hatches used while drawing are kept in hatchlist for the stencils written through
 * Print_Close.
 */
#include "patterns/clsPrintPatterns.h"

#include <cmath>

#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "patterns/HatchStencils.h"
#include "patterns/KeyBox.h"
#include "patterns/LibrarySheet.h"
#include "patterns/clsPatternDefinitions.h"
#include "pdf/PdfText.h"

std::vector<double> clsPrintPatterns::ArrayToDouble(const std::vector<std::string>& texts) const {
  return qv::arrayToDouble(texts);
}

void clsPrintPatterns::Print() {
  // What the sheet holds that the fonts have no letter for prints as "?", and is said.
  const qv::UnshownCharacters unshown;
  Print_Initialize();
  qv::KeyBox box = qv::sheetBox(*pdf, "Materials");
  clsPatternDefinitions lib(clsPatternDefinitions::material);
  // The library is read afresh from the built-in text and the user's file, so changes not yet
  // saved do not appear on the sheet.
  lib.Load();
  for (const auto& entry : lib.Pattern) box.Item.push_back({"", entry->ID, "", entry->ID, "uscs"});
  const std::size_t m = box.Item.size();
  // Sizes and column count depend on the number of items, so the items have to be complete before
  // this call.
  const qv::MaterialSheetSizes size = qv::materialSheetSizes(m);
  box.DescriptionFontSize = qv::numberToText(size.descriptionSize);
  box.SBoxWidth = qv::numberToText(size.swatchWidth) + " in";
  box.SBoxHeight = qv::numberToText(size.swatchHeight) + " in";
  box.NumCols = qv::integerToText(size.numCols);
  // The cast keeps the fraction for ceil: 10 materials in 3 columns need 4 rows, where
  // whole-number division would give 3.
  const auto rows = static_cast<int>(std::ceil(static_cast<double>(m) / size.numCols));
  auto used = qv::drawSheetPages(*pdf, std::move(box), rows);
  hatchlist.insert(hatchlist.end(), used.begin(), used.end());
  Print_Close();
  if (!unshown.empty()) qv::dialogs().showMessage(unshown.note("the material sheet"), qv::MessageKind::Warning);
}

void clsPrintPatterns::Print_Close() { qv::closeSheet(*pdf, hatchlist, cancelled, [this] { readStencils(); }); }

void clsPrintPatterns::Print_Initialize() {
  prnFile = qv::chooseSheetFile();
  pdf = std::make_unique<veDAD>();
  pdf->BeginDoc(prnFile.string());
}

void clsPrintPatterns::readStencils() { qv::writeHatchStencils(*pdf, hatchlist, true); }
