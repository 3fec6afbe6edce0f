#include "patterns/clsPrintHatchPatterns.h"

#include <algorithm>
#include <cmath>

#include "base/NumberText.h"
#include "patterns/HatchStencils.h"
#include "patterns/LibrarySheet.h"
#include "patterns/PatternLibraryCache.h"

std::vector<double> clsPrintHatchPatterns::ArrayToDouble(const std::vector<std::string>& texts) const {
  return qv::arrayToDouble(texts);
}

void clsPrintHatchPatterns::Print(const std::vector<std::string>& names) {
  Print_Initialize();
  pdf->BeginPage(0);
  pdf->SetLineWidth(0.0025f);
  const double count = static_cast<double>(names.size());
  qv::SwatchBox box;
  box.Title = "Available Hatch Patterns";
  box.titleSize = 8;
  box.descriptionSize = 8;
  box.width = pdf->GetPageWidth(false) - 0.5;
  box.x1 = 0.5;
  box.y1 = 0.5;
  box.numCols = 4;
  box.swatchWidth = 0.2;
  // An empty list has no rows to share the page: its swatch height does not matter.
  box.swatchHeight = count > 0 ? (pdf->GetPageHeight(false) - 2) * 4 / count : 0.2;
  box.itemsPerCol = qv::numberToText(std::max(10.0, std::ceil(count / 4)));
  box.printColor = true;
  for (const std::string& name : names) box.items.push_back({"", name, name, "hatch"});
  auto used = qv::drawSwatchBox(*pdf, box, std::make_shared<qv::PatternLibraryCache>());
  hatchlist.insert(hatchlist.end(), used.begin(), used.end());
  pdf->EndPage();
  Print_Close();
}

void clsPrintHatchPatterns::Print_Close() { qv::closeSheet(*pdf, hatchlist, cancelled, [this] { readStencils(); }); }

void clsPrintHatchPatterns::Print_Initialize() {
  prnFile = qv::chooseSheetFile();
  pdf = std::make_unique<veDAD>();
  pdf->BeginDoc(prnFile.string());
}

void clsPrintHatchPatterns::readStencils() { qv::writeHatchStencils(*pdf, hatchlist, true); }
