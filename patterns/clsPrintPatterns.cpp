#include "patterns/clsPrintPatterns.h"

#include <cmath>

#include "base/NumberText.h"
#include "patterns/HatchStencils.h"
#include "patterns/LibrarySheet.h"
#include "patterns/PatternLibraryCache.h"
#include "patterns/clsPatternDefinitions.h"

std::vector<double> clsPrintPatterns::ArrayToDouble(const std::vector<std::string>& texts) const {
  return qv::arrayToDouble(texts);
}

void clsPrintPatterns::Print() {
  Print_Initialize();
  pdf->BeginPage(0);
  pdf->SetLineWidth(0.0025f);
  qv::SwatchBox box;
  box.Title = "Materials";
  box.titleSize = 8;
  box.width = pdf->GetPageWidth(false) - 0.5;
  box.x1 = 0.5;
  box.y1 = 0.5;
  clsPatternDefinitions lib(clsPatternDefinitions::material);
  lib.Load();
  for (const auto& entry : lib.Pattern) box.items.push_back({entry->ID, "", entry->ID, "uscs"});
  const std::size_t m = box.items.size();
  const qv::MaterialSheetSizes size = qv::materialSheetSizes(m);
  box.descriptionSize = size.descriptionSize;
  box.swatchWidth = size.swatchWidth;
  box.swatchHeight = size.swatchHeight;
  box.numCols = size.numCols;
  box.itemsPerCol = qv::numberToText(std::ceil(static_cast<double>(m) / size.numCols));
  box.printColor = true;
  // The sheet's swatches share one loading of the library they list.
  auto used = qv::drawSwatchBox(*pdf, box, std::make_shared<qv::PatternLibraryCache>());
  hatchlist.insert(hatchlist.end(), used.begin(), used.end());
  pdf->EndPage();
  Print_Close();
}

void clsPrintPatterns::Print_Close() { qv::closeSheet(*pdf, hatchlist, cancelled, [this] { readStencils(); }); }

void clsPrintPatterns::Print_Initialize() {
  prnFile = qv::chooseSheetFile();
  pdf = std::make_unique<veDAD>();
  pdf->BeginDoc(prnFile.string());
}

void clsPrintPatterns::readStencils() { qv::writeHatchStencils(*pdf, hatchlist, true); }
