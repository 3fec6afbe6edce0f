#include "patterns/LibrarySheet.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <unistd.h>

#include "base/AppState.h"
#include "base/Dialogs.h"
#include "base/Host.h"
#include "base/NumberText.h"
#include "base/SafeFiles.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "patterns/HatchPrinter.h"
#include "patterns/PatternLibraryCache.h"
#include "pdf/veDAD.h"

namespace qv {
namespace {

// The sheets keep half an inch of paper clear at their top, left, right and foot.
constexpr double kSheetMargin = 0.5;

// A file left under the name the clock gives now is removed (a link itself, never what it points
// at), and the sheet's name is then created at once, exclusively: a name taken meanwhile is passed
// over for the next number, never written through.
std::filesystem::path sheetFileIn(const std::filesystem::path& folder) {
  const std::string stem = "quorvix_hatch_" + MiscExtends::GetDateString(true, true);
  std::error_code ignored;
  std::filesystem::remove(folder / (stem + ".pdf"), ignored);
  for (int n = 0; n < 10000; ++n) {
    std::filesystem::path file = folder / (stem + (n == 0 ? std::string() : "_" + std::to_string(n)) + ".pdf");
    int fd = createNewFile(file);
    if (fd >= 0) {
      ::close(fd);
      return file;
    }
    if (errno != EEXIST) throw std::system_error(errno, std::generic_category(), "cannot create " + file.string());
  }
  throw std::system_error(EEXIST, std::generic_category(), "cannot create a sheet file in " + folder.string());
}

}  // namespace

std::filesystem::path chooseSheetFile() {
  try {
    return sheetFileIn(temporaryFolder());
  } catch (const std::exception&) {
    return sheetFileIn(specialFolder(SpecialFolder::Desktop));
  }
}

KeyBox sheetBox(veDAD& pdf, const std::string& title) {
  KeyBox box;
  box.Title = title;
  box.TitleFontSize = "8";
  box.BoxFontSize = "8";
  // The columns begin a tenth of an inch inside the box: a box as wide as the page less half an
  // inch ran its last column a tenth of an inch past the paper's edge.
  box.Width = numberToText(pdf.GetPageWidth(false) - 0.5 - 0.1 - kSheetMargin) + " in";
  box.x1 = numberToText(kSheetMargin) + " in";
  box.y1 = numberToText(kSheetMargin) + " in";
  box.printColor = true;
  return box;
}

std::vector<std::string> drawSheetPages(veDAD& pdf, KeyBox box, int rowsPerColumn) {
  static const std::string kFont = "Arial";
  const double foot = pdf.GetPageHeight(false) - kSheetMargin;
  int rows = swatchRowsAbove(pdf, box, kFont, foot);
  if (rows < 1) {
    box.SBoxHeight = numberToText(std::max(0.0, swatchRoomAbove(pdf, box, kFont, foot))) + " in";
    rows = 1;
  }
  rows = std::min(rows, std::max(1, rowsPerColumn));
  box.ItemsPerCol = integerToText(rows);
  box.foot = foot;
  const int columns = std::max(1, static_cast<int>(parseNumber(box.NumCols)));
  const std::size_t perPage = static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
  const std::vector<KeyBoxEntry> entries = std::move(box.Item);
  // The sheet's swatches share one loading of the library they list.
  const auto libraries = std::make_shared<PatternLibraryCache>();
  std::vector<std::string> used;
  std::size_t first = 0;
  do {
    pdf.BeginPage(0);
    pdf.SetLineWidth(0.0025f);
    const std::size_t last = std::min(entries.size(), first + perPage);
    box.Item.assign(entries.begin() + static_cast<std::ptrdiff_t>(first),
                    entries.begin() + static_cast<std::ptrdiff_t>(last));
    const std::vector<std::string> names = drawKeyBox(pdf, box, kFont, libraries).hatchList;
    used.insert(used.end(), names.begin(), names.end());
    pdf.EndPage();
    first = last;
  } while (first < entries.size());
  return used;
}

MaterialSheetSizes materialSheetSizes(std::size_t m) {
  if (m <= 9) return {8, 0.3, 0.3, 2};
  if (m <= 12) return {8, 0.25, 0.25, 2};
  if (m <= 21) return {7, 0.175, 0.175, 2};
  if (m <= 30) return {6, 0.125, 0.125, 3};
  return {8, 0.2, 0.4, 3};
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
