#include "patterns/clsPrintHatchPatterns.h"

#include <algorithm>
#include <cmath>

#include "base/NumberText.h"
#include "patterns/HatchStencils.h"
#include "patterns/KeyBox.h"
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
  qv::KeyBox box;
  box.Title = "Available Hatch Patterns";
  box.TitleFontSize = "8";
  box.BoxFontSize = "8";
  box.DescriptionFontSize = "8";
  box.Width = qv::numberToText(pdf->GetPageWidth(false) - 0.5) + " in";
  box.x1 = "0.5 in";
  box.y1 = "0.5 in";
  box.NumCols = "4";
  box.SBoxWidth = "0.2 in";
  // An empty list has no rows to share the page: its swatch height does not matter.
  box.SBoxHeight = qv::numberToText(count > 0 ? (pdf->GetPageHeight(false) - 2) * 4 / count : 0.2) + " in";
  box.ItemsPerCol = qv::numberToText(std::max(10.0, std::ceil(count / 4)));
  box.printColor = true;
  for (const std::string& name : names) box.Item.push_back({"", "", name, name, "hatch"});
  auto used = qv::drawKeyBox(*pdf, box, "Arial", std::make_shared<qv::PatternLibraryCache>()).hatchList;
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
