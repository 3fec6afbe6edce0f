#include "patterns/KeyBox.h"

#include <algorithm>
#include <cmath>

#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "patterns/HatchPrinter.h"
#include "patterns/PDFExtends.h"
#include "pdf/veDAD.h"

namespace qv {
namespace {

float f(double v) { return static_cast<float>(v); }
double inches(const std::string& length) { return MiscExtends::ConvertUnits(length, 1); }

// A column count as the box gives it: the whole part of a number, else 1.
int columnCount(const std::string& numCols) {
  if (numCols.empty()) return 1;
  const auto n = parseNumberStrict(numCols);
  if (!n) return 1;
  return static_cast<int>(std::clamp(std::trunc(*n), -1e6, 1e6));
}

void drawSymbol(veDAD& pdf, const std::string& symbol, double x, double y, double sw, double sh) {
  const double mid = y + sh / 2;
  if (equalsIgnoreCase(symbol, "openwater")) {
    PDFExtends::drawwater(pdf, x, mid, "open", "", false, true, sw / 2, sw * 0.75, 0.05, 0.001);
  } else if (equalsIgnoreCase(symbol, "filledwater")) {
    PDFExtends::drawwater(pdf, x, mid, "solid", "", false, true, sw / 2, sw * 0.75, 0.05, 0.001);
  } else if (equalsIgnoreCase(symbol, "minorchange")) {
    PDFExtends::DrawArrow(pdf, x, mid, true);
  } else if (equalsIgnoreCase(symbol, "inferred")) {
    PDFExtends::drawQueriedLine(pdf, x, mid, x + sw, mid, false);
  } else if (equalsIgnoreCase(symbol, "queried")) {
    PDFExtends::drawQueriedLine(pdf, x, mid, x + sw, mid, true);
  }
}

// A swatch's description is centred on it in a box reaching this far above and below it.
constexpr double kAboveAndBelow = 0.1;
// The gap between the swatches of a column.
constexpr double kRowGap = 0.025;

// The width a swatch's description is wrapped to: from just right of the swatch to a point short
// of the column's end, so that it keeps off the next column's swatch.
double descriptionWidth(double columnWidth, double boxed, double sw) {
  return columnWidth - (boxed + sw + 0.05) - 1.0 / 72;
}

// The paper a boxed text keeps on each side between its letters and its box's sides: half the
// box's line and a point more.
double boxedMargin(veDAD& pdf) { return pdf.GetLineWidth() / 2 + 1.0 / 72; }

// The width of an entry's box, in the box font the writer has: two digits, or its text when that
// is wider, and the margins; none without a boxed text.
double boxedWidth(veDAD& pdf, const KeyBoxEntry& item) {
  if (item.BoxedText.empty()) return 0;
  return std::max(pdf.TextLength("88"), pdf.TextLength(item.BoxedText)) + 2 * boxedMargin(pdf);
}

std::string entryText(const KeyBoxEntry& item) {
  return item.Label.empty() ? item.Description : item.Label + ": " + item.Description;
}

// The height each description of the entries s to e of a column may take. A description is
// centred on its swatch, one swatch and gap (pitch) below the last, so a text taller than that
// runs into the rows above and below: it may do so as far as the shorter texts there leave room,
// and no further, so that no two descriptions of a column lie over each other. whole is the most
// a description may take: its swatch and the room above and below it.
std::vector<double> descriptionRoom(veDAD& pdf, const KeyBox& box, const std::string& fontName, int s, int e,
                                    double columnWidth, double sw, double pitch, double whole) {
  std::vector<double> free;
  for (int i = s; i <= e; ++i) {
    const KeyBoxEntry& item = box.Item[static_cast<std::size_t>(i)];
    pdf.SetFont(fontName, f(parseNumber(box.BoxFontSize)), 1, 0);
    const double b = boxedWidth(pdf, item);
    pdf.SetFont(fontName, f(parseNumber(box.DescriptionFontSize)), 0, 0);
    const double height = pdf.TextBoxHeight(f(descriptionWidth(columnWidth, b, sw)), entryText(item));
    free.push_back(std::max(0.0, (pitch - height) / 2));
  }
  // Above the first swatch and below the last nothing of the column stands within the box.
  const double outside = (whole - pitch) / 2;
  std::vector<double> room;
  for (std::size_t j = 0; j < free.size(); ++j) {
    const double above = j == 0 ? outside : free[j - 1];
    const double below = j + 1 == free.size() ? outside : free[j + 1];
    room.push_back(std::min(whole, pitch + 2 * std::min(above, below)));
  }
  return room;
}

// Whether the first line of an entry's text, set at the size it would be fitted to in the room,
// lies within the room: the text box draws its first line whatever the room.
bool roomForALine(veDAD& pdf, const KeyBox& box, const std::string& fontName, double width, double room,
                  const std::string& text) {
  if (room <= 0) return false;
  const double size = pdf.GetFontSize();
  pdf.SetFont(fontName, f(parseNumber(box.DescriptionFontSize)), 0, 0);
  if (pdf.TextBoxHeight(f(width), text) > room + 1e-6)
    pdf.SetFontSize(f(PDFExtends::ShrinkToFit(pdf, width, room, text, PDFExtends::TextLayout::Plain).size));
  const bool fits = pdf.TextHeight() <= room + 1e-6;
  pdf.SetFont(fontName, f(size), 1, 0);
  return fits;
}

}  // namespace

std::vector<std::pair<int, int>> keyColumns(int itemCount, int numCols, const std::string& itemsPerCol) {
  std::vector<std::pair<int, int>> columns;
  if (numCols < 1) return columns;
  const int last = itemCount - 1;
  int p;
  if (auto perCol = parseNumberStrict(itemsPerCol))
    p = static_cast<int>(std::clamp(std::trunc(std::min<double>(*perCol, last)), -1e6, 1e6));
  else
    p = static_cast<int>(std::lround(static_cast<double>(last) / numCols + 0.49));
  if (p == 0) p = 1;
  for (int c = 1; c <= numCols; ++c) {
    const long long s = static_cast<long long>(c - 1) * p;
    long long e = s + p - 1;
    if (s < 0 || e < 0) break;
    if (e > last || c == numCols) e = last;
    columns.emplace_back(static_cast<int>(std::min<long long>(s, itemCount)), static_cast<int>(e));
  }
  return columns;
}

KeyBoxResult drawKeyBox(veDAD& pdf, const KeyBox& box, const std::string& fontName,
                        const std::shared_ptr<PatternLibraryCache>& libraries) {
  KeyBoxResult result;
  const double fontSize = pdf.GetFontSize();
  const int n = columnCount(box.NumCols);
  const double x1 = inches(box.x1), y1 = inches(box.y1);

  const double xs = box.xScale > 0 ? box.xScale : 1, ys = box.yScale > 0 ? box.yScale : 1;

  pdf.SetColorFill("white");
  pdf.SetFont(fontName, f(parseNumber(box.TitleFontSize)), 5, 0);
  // The gaps above and below the title stretch with the paper, its line keeps its height; a
  // title wider than the box is set smaller.
  const double titleHeight = pdf.TextHeight();
  const double titleRoom = (inches(box.Width) - 0.1) * xs;
  const double titleSize = pdf.GetFontSize();
  if (titleRoom > 0)
    pdf.SetFontSize(f(PDFExtends::ShrinkToFit(pdf, titleRoom, 0, box.Title, PDFExtends::TextLayout::OneLine).size));
  pdf.DrawText(f(x1 + 0.1 * xs), f(y1 + 0.1 * ys + titleHeight), box.Title, 1);
  pdf.SetFontSize(f(titleSize));

  // A box without columns has nothing to share its width with: its title alone is drawn.
  const double designWidth = n > 0 ? inches(box.Width) / n : 0;
  const double w = designWidth * xs;
  const double x0 = x1 + 0.1 * xs;
  const double y0 = y1 + 0.2 * ys + titleHeight;
  result.bottom = y0;
  const double sw = inches(box.SBoxWidth) * xs, sh = inches(box.SBoxHeight) * ys;
  const double rowGap = kRowGap * ys, aboveAndBelow = kAboveAndBelow * ys;

  const auto columns = keyColumns(static_cast<int>(box.Item.size()), n, box.ItemsPerCol);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const auto [s, e] = columns[c];
    const double x = x0 + static_cast<double>(c) * w;
    const std::vector<double> room =
        sh > 0 ? descriptionRoom(pdf, box, fontName, s, e, w, sw, sh + rowGap, sh + aboveAndBelow * 2)
               : std::vector<double>();
    double y = y0;
    for (int i = s; i <= e; ++i) {
      const KeyBoxEntry& item = box.Item[static_cast<std::size_t>(i)];
      pdf.SetFont(fontName, f(parseNumber(box.BoxFontSize)), 1, 0);
      const double h = pdf.TextHeight();
      const double b = boxedWidth(pdf, item);
      const std::string text = entryText(item);
      // An entry without a swatch takes the height it takes in the design, stretched with the
      // paper; its boxed text keeps inside that too.
      double textRoom = 0;
      if (sh <= 0) {
        pdf.SetFont(fontName, f(parseNumber(box.DescriptionFontSize)), 0, 0);
        textRoom = pdf.TextBoxHeight(f(designWidth - 1.5 * b - 0.02), text) * ys;
        if (box.foot > 0) textRoom = std::min(textRoom, box.foot - y);
        pdf.SetFont(fontName, f(parseNumber(box.BoxFontSize)), 1, 0);
      }
      // Below the box's foot nothing of the entry is drawn: with no room left for its swatch, or
      // for one line of its text at the size it would be set in, the entry is left out.
      if (box.foot > 0 && (sh > 0 ? y + sh > box.foot + 1e-9
                                  : !roomForALine(pdf, box, fontName, w - 1.5 * b - 0.02, textRoom, text))) {
        result.cut.push_back(text);
        y = box.foot;
        continue;
      }
      if (!item.BoxedText.empty()) {
        // The text is fitted between the margins and centred, so that the box's sides keep off
        // its letters; a box lower than the text's line sets it smaller.
        const double boxHeight = sh <= 0 && textRoom < h ? textRoom : h;
        const double boxSize = pdf.GetFontSize();
        pdf.SetFontSize(
            f(PDFExtends::ShrinkToFit(pdf, b - 2 * boxedMargin(pdf), boxHeight, item.BoxedText).size));
        pdf.DrawTaggedBox(f(x), f(y), f(b), f(boxHeight), item.BoxedText, 36, 0, 0, 15);
        pdf.SetFontSize(f(boxSize));
      }
      pdf.SetFont(fontName, f(parseNumber(box.DescriptionFontSize)), 0, 0);
      const bool other = equalsIgnoreCase(item.SymbolType, "other");
      if (sh > 0) {
        if (other) {
          drawSymbol(pdf, item.Symbol, x + b, y, sw, sh);
        } else {
          if (!item.Symbol.empty()) {
            HatchPrinter printer(pdf, false);
            printer.printColor = box.printColor;
            printer.printBackColor = box.printBackColor;
            if (libraries) printer.libraries = libraries;
            const bool hatchName = equalsIgnoreCase(item.SymbolType, "hatch");
            const bool material = equalsIgnoreCase(item.SymbolType, "uscs");
            const auto& names = printer.HatchLayer(x + b, y, x + b + sw, y + sh, item.Symbol, false, true,
                                                   !material && !hatchName, box.printColor ? "white" : "black",
                                                   "white", false, false, hatchName);
            result.hatchList.insert(result.hatchList.end(), names.begin(), names.end());
          }
          pdf.DrawRect(f(x + b), f(y), f(sw), f(sh), 2, 0, 255);
        }
        const double textWidth = descriptionWidth(w, b, sw);
        double height = room[static_cast<std::size_t>(i - s)];
        // Centred on its swatch, the text reaches no lower than the box's foot.
        if (box.foot > 0) height = std::min(height, 2 * (box.foot - y - sh / 2));
        if (pdf.TextBoxHeight(f(textWidth), text) <= height) {
          pdf.DrawTextBox(f(x + b + sw + 0.05), f(y - aboveAndBelow), f(textWidth), f(sh + aboveAndBelow * 2), text,
                          32, 1, 0, 255);
        } else {
          // Set smaller to keep off its neighbours' texts; at the smallest size the lines that
          // still do not fit its room are left out.
          const double descriptionSize = pdf.GetFontSize();
          const PDFExtends::FittedText fitted =
              PDFExtends::ShrinkToFit(pdf, textWidth, height, text, PDFExtends::TextLayout::Plain);
          pdf.SetFontSize(f(fitted.size));
          if (!fitted.fits) result.cut.push_back(text);
          pdf.DrawTextBox(f(x + b + sw + 0.05), f(y + sh / 2 - height / 2), f(textWidth), f(height), text, 32, 1, 0, 255);
          pdf.SetFontSize(f(descriptionSize));
        }
        y += sh + rowGap;
      } else {
        // The entry takes the height it takes in the design, stretched with the paper; a text
        // that needs more on a narrower or lower paper is set smaller, and at the smallest size
        // the lines that still do not fit are left out.
        const double textWidth = w - 1.5 * b - 0.02;
        const double room = textRoom;
        const double descriptionSize = pdf.GetFontSize();
        bool fits = pdf.TextBoxHeight(f(textWidth), text) <= room + 1e-6;
        if (!fits) {
          const PDFExtends::FittedText fitted =
              PDFExtends::ShrinkToFit(pdf, textWidth, room, text, PDFExtends::TextLayout::Plain);
          pdf.SetFontSize(f(fitted.size));
          fits = fitted.fits;
        }
        if (!fits) result.cut.push_back(text);
        pdf.DrawTextBox(f(x + 1.5 * b), f(y), f(textWidth), fits ? 10 : f(room), text, 8, 1, 0, 255);
        pdf.SetFontSize(f(descriptionSize));
        y += room;
      }
      result.bottom = std::max(result.bottom, y);
      dialogs().yieldToEventLoop();
    }
    dialogs().yieldToEventLoop();
  }
  pdf.SetFont(fontName, f(fontSize), 0, 0);
  return result;
}

}  // namespace qv
