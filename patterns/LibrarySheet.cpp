#include "patterns/LibrarySheet.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "base/AppState.h"
#include "base/Dialogs.h"
#include "base/Host.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "patterns/HatchPrinter.h"
#include "pdf/veDAD.h"

namespace qv {
namespace {

std::filesystem::path sheetFileIn(const std::filesystem::path& folder) {
  const std::string stem = "quorvix_hatch";
  std::filesystem::path file = folder / (stem + "_" + MiscExtends::GetDateString(true, true) + ".pdf");
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  for (int n = 1; std::filesystem::exists(file); ++n)
    file = folder / (stem + "_" + MiscExtends::GetDateString(true, true) + "_" + std::to_string(n) + ".pdf");
  return file;
}

float f(double v) { return static_cast<float>(v); }

}  // namespace

std::filesystem::path chooseSheetFile() {
  try {
    return sheetFileIn(temporaryFolder());
  } catch (const std::exception&) {
    return sheetFileIn(specialFolder(SpecialFolder::Desktop));
  }
}

MaterialSheetSizes materialSheetSizes(std::size_t m) {
  if (m <= 9) return {8, 0.3, 0.3, 2};
  if (m <= 12) return {8, 0.25, 0.25, 2};
  if (m <= 21) return {7, 0.175, 0.175, 2};
  if (m <= 30) return {6, 0.125, 0.125, 3};
  return {8, 0.2, 0.4, 3};
}

std::vector<std::pair<int, int>> keyColumns(int itemCount, int numCols, const std::string& itemsPerCol) {
  std::vector<std::pair<int, int>> columns;
  const int last = itemCount - 1;
  int p;
  if (auto perCol = parseNumberStrict(itemsPerCol)) p = static_cast<int>(std::min<double>(*perCol, last));
  else p = numCols > 0 ? static_cast<int>(std::lround(static_cast<double>(last) / numCols + 0.49)) : 0;
  if (p == 0) p = 1;
  for (int c = 1; c <= numCols; ++c) {
    const int s = (c - 1) * p;
    int e = s + p - 1;
    if (s < 0 || e < 0) break;
    if (e > last || c == numCols) e = last;
    columns.emplace_back(s, e);
  }
  return columns;
}

std::vector<std::string> drawSwatchBox(veDAD& pdf, const SwatchBox& box,
                                       const std::shared_ptr<PatternLibraryCache>& libraries) {
  std::vector<std::string> used;
  const double fontSize = pdf.GetFontSize();
  pdf.SetColorFill("white");
  pdf.SetFont("Arial", f(box.titleSize), 5, 0);
  const double titleY = box.y1 + pdf.TextHeight() + 0.1;
  pdf.DrawText(f(box.x1 + 0.1), f(titleY), box.Title, 1);
  const double w = box.numCols > 0 ? box.width / box.numCols : 0;
  const double x0 = box.x1 + 0.1, y0 = titleY + 0.1;

  const auto columns = keyColumns(static_cast<int>(box.items.size()), box.numCols, box.itemsPerCol);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const auto [s, e] = columns[c];
    const double x = x0 + static_cast<double>(c) * w;
    double y = y0;
    for (int i = s; i <= e; ++i) {
      const SheetItem& item = box.items[static_cast<std::size_t>(i)];
      const std::string text = item.Label.empty() ? item.Description : item.Label + ": " + item.Description;
      pdf.SetFont("Arial", f(box.descriptionSize), 0, 0);
      const bool hatchName = equalsIgnoreCase(item.SymbolType, "hatch");
      const bool material = equalsIgnoreCase(item.SymbolType, "uscs");
      if (!item.Symbol.empty()) {
        HatchPrinter printer(pdf, false);
        printer.printColor = box.printColor;
        printer.libraries = libraries;
        const auto& names = printer.HatchLayer(x, y, x + box.swatchWidth, y + box.swatchHeight, item.Symbol, false, true,
                                               !material && !hatchName, box.printColor ? "white" : "black", "white",
                                               false, false, hatchName);
        used.insert(used.end(), names.begin(), names.end());
      }
      pdf.DrawRect(f(x), f(y), f(box.swatchWidth), f(box.swatchHeight), 2, 0, 255);
      pdf.DrawTextBox(f(x + box.swatchWidth + 0.05), f(y - 0.1), f(w - (box.swatchWidth + 0.05)),
                      f(box.swatchHeight + 0.2), text, 32, 1, 0, 255);
      y += box.swatchHeight + 0.025;
      dialogs().yieldToEventLoop();
    }
  }
  pdf.SetFont("Arial", f(fontSize), 0, 0);
  return used;
}

void closeSheet(veDAD& pdf, std::vector<std::string>& hatchlist, bool cancelled,
                const std::function<void()>& readStencils) {
  std::stable_sort(hatchlist.begin(), hatchlist.end(),
                   [](const std::string& a, const std::string& b) { return lessIgnoreCase(a, b); });
  for (std::size_t i = hatchlist.size(); i-- > 1;)
    if (equalsIgnoreCase(hatchlist[i], hatchlist[i - 1])) hatchlist.erase(hatchlist.begin() + static_cast<std::ptrdiff_t>(i));
  readStencils();
  pdf.EndDoc();
  if (!cancelled) pdf.OpenDoc();
}

std::vector<double> arrayToDouble(const std::vector<std::string>& texts) {
  std::vector<double> values;
  values.reserve(texts.size());
  for (const std::string& text : texts) values.push_back(parseNumber(text));
  return values;
}

}  // namespace qv
