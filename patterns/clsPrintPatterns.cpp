#include "patterns/clsPrintPatterns.h"

#include <cmath>

#include "base/NumberText.h"
#include "patterns/HatchStencils.h"
#include "patterns/KeyBox.h"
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
  qv::KeyBox box;
  box.Title = "Materials";
  box.TitleFontSize = "8";
  box.BoxFontSize = "8";
  box.Width = qv::numberToText(pdf->GetPageWidth(false) - 0.5) + " in";
  box.x1 = "0.5 in";
  box.y1 = "0.5 in";
  clsPatternDefinitions lib(clsPatternDefinitions::material);
  lib.Load();
  for (const auto& entry : lib.Pattern) box.Item.push_back({"", entry->ID, "", entry->ID, "uscs"});
  const std::size_t m = box.Item.size();
  const qv::MaterialSheetSizes size = qv::materialSheetSizes(m);
  box.DescriptionFontSize = qv::numberToText(size.descriptionSize);
  box.SBoxWidth = qv::numberToText(size.swatchWidth) + " in";
  box.SBoxHeight = qv::numberToText(size.swatchHeight) + " in";
  box.NumCols = qv::integerToText(size.numCols);
  box.ItemsPerCol = qv::numberToText(std::ceil(static_cast<double>(m) / size.numCols));
  box.printColor = true;
  // The sheet's swatches share one loading of the library they list.
  auto used = qv::drawKeyBox(*pdf, box, "Arial", std::make_shared<qv::PatternLibraryCache>()).hatchList;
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
