/*
 * Prints a PDF sheet of the given hatch names in four columns. Print starts the document,
 * describes the sheet as a KeyBox, draws its pages, closes the document and last reports
 * characters the fonts lacked. The hatch names that drawing returns gather in hatchlist, from
 * which readStencils writes the stencils.
 */
#include "patterns/clsPrintHatchPatterns.h"

#include <algorithm>
#include <cmath>

#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "patterns/HatchStencils.h"
#include "patterns/KeyBox.h"
#include "patterns/LibrarySheet.h"
#include "pdf/PdfText.h"

std::vector<double> clsPrintHatchPatterns::ArrayToDouble(const std::vector<std::string>& texts) const {
  return qv::arrayToDouble(texts);
}

void clsPrintHatchPatterns::Print(const std::vector<std::string>& names) {
  // What the sheet holds that the fonts have no letter for prints as "?", and is said.
  const qv::UnshownCharacters unshown;
  Print_Initialize();
  const double count = static_cast<double>(names.size());
  qv::KeyBox box = qv::sheetBox(*pdf, "Available Hatch Patterns");
  box.DescriptionFontSize = "8";
  box.NumCols = "4";
  box.SBoxWidth = "0.2 in";
  // An empty list has no rows to share the page: its swatch height does not matter.
  box.SBoxHeight = qv::numberToText(count > 0 ? (pdf->GetPageHeight(false) - 2) * 4 / count : 0.2) + " in";
  for (const std::string& name : names) box.Item.push_back({"", "", name, name, "hatch"});
  // The row count is rounded up and is at least 10: 41 names give 11 rows, while 8 names still
  // give 10. For 40 names and a page height of 11, the swatch height above comes to (11 - 2) * 4 /
  // 40 = 0.9 in.
  const auto rows = static_cast<int>(std::max(10.0, std::ceil(count / 4)));
  auto used = qv::drawSheetPages(*pdf, std::move(box), rows);
  // This must come before Print_Close, whose callback reads hatchlist.
  hatchlist.insert(hatchlist.end(), used.begin(), used.end());
  Print_Close();
  if (!unshown.empty()) qv::dialogs().showMessage(unshown.note("the hatch pattern sheet"), qv::MessageKind::Warning);
}

void clsPrintHatchPatterns::Print_Close() { qv::closeSheet(*pdf, hatchlist, cancelled, [this] { readStencils(); }); }

void clsPrintHatchPatterns::Print_Initialize() {
  prnFile = qv::chooseSheetFile();
  pdf = std::make_unique<veDAD>();
  pdf->BeginDoc(prnFile.string());
}

void clsPrintHatchPatterns::readStencils() { qv::writeHatchStencils(*pdf, hatchlist, true); }
