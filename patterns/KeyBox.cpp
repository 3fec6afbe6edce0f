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
  } else if (equalsIgnoreCase(symbol, "inferred") || equalsIgnoreCase(symbol, "queried")) {
    // The line ends on a whole dash, or half a dash at the least, before the description.
    PDFExtends::drawQueriedLine(pdf, x, mid, x + PDFExtends::wholeDashesWithin(sw), mid,
                                equalsIgnoreCase(symbol, "queried"));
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

// An entry's text as the box shows it in a box of the width: each word wider than the width at
// the description's size is broken between its letters onto lines that fit it. The box breaks
// lines only at blanks, and a library's long name, one word, ran over the next column and past
// the paper's edge. The writer's font is put back.
std::string shownText(veDAD& pdf, const KeyBox& box, const std::string& fontName, const KeyBoxEntry& item,
                      double width, double at = 0) {
  const std::string text = entryText(item);
  const std::string family = pdf.GetFontFamily();
  const double size = pdf.GetFontSize();
  const std::int64_t style = pdf.GetFontStyle();
  pdf.SetFont(fontName, f(at > 0 ? at : parseNumber(box.DescriptionFontSize)), 0, 0);
  std::string shown;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string word = text.substr(start, end - start);
    if (pdf.TextLength(word) <= width || word.size() < 2) {
      shown += word;
    } else {
      std::string line;
      for (std::size_t i = 0; i < word.size();) {
        // One character, with the bytes that go on it.
        std::size_t next = i + 1;
        while (next < word.size() && (static_cast<unsigned char>(word[next]) & 0xC0) == 0x80) ++next;
        const std::string letter = word.substr(i, next - i);
        if (!line.empty() && pdf.TextLength(line + letter) > width) {
          // The word-wrapped box breaks its paragraphs at a carriage return.
          shown += line + "\r";
          line.clear();
        }
        line += letter;
        i = next;
      }
      shown += line;
    }
    if (end < text.size()) shown += ' ';
    start = end + 1;
  }
  pdf.SetFont(family, f(size), style, 0);
  return shown;
}

// An entry's text as it is drawn in a box of the width and height, in the description's font
// the writer has: fitted by ShrinkToFit with its long words broken at its own size. Where that
// does not fit even at the smallest size, the words are broken at the smallest size instead,
// into fewer and longer lines, and set at it.
struct FittedEntry {
  std::string shown;
  PDFExtends::FittedText fitted;
};
FittedEntry fittedEntry(veDAD& pdf, const KeyBox& box, const std::string& fontName, const KeyBoxEntry& item,
                        double width, double height) {
  FittedEntry entry;
  entry.shown = shownText(pdf, box, fontName, item, width);
  entry.fitted = PDFExtends::ShrinkToFit(pdf, width, height, entry.shown, PDFExtends::TextLayout::Plain);
  const double size = pdf.GetFontSize();
  if (entry.fitted.fits || !(entry.fitted.size < size)) return entry;
  const std::string shorter = shownText(pdf, box, fontName, item, width, entry.fitted.size);
  if (shorter == entry.shown) return entry;
  pdf.SetFontSize(f(entry.fitted.size));
  const double needs = pdf.TextBoxHeight(f(width), shorter);
  pdf.SetFontSize(f(size));
  if (needs < pdf.TextBoxHeight(f(width), entry.shown)) {
    entry.shown = shorter;
    entry.fitted.fits = needs <= height + 1e-6;
  }
  return entry;
}

// The height each description of the entries s to e of a column may take. A description is
// centred on its swatch, one swatch and gap (pitch) below the last, so a text taller than that
// runs into the rows above and below: it may do so as far as the shorter texts there leave room,
// and no further, so that no two descriptions of a column lie over each other. whole is the most
// a description may take: its swatch and the room above and below it; first the most the first
// row's may take, which rises no higher than the title's line leaves it.
std::vector<double> descriptionRoom(veDAD& pdf, const KeyBox& box, const std::string& fontName, int s, int e,
                                    double columnWidth, double sw, double pitch, double whole, double first) {
  std::vector<double> free;
  for (int i = s; i <= e; ++i) {
    const KeyBoxEntry& item = box.Item[static_cast<std::size_t>(i)];
    pdf.SetFont(fontName, f(parseNumber(box.BoxFontSize)), 1, 0);
    const double b = boxedWidth(pdf, item);
    const double width = descriptionWidth(columnWidth, b, sw);
    const std::string shown = shownText(pdf, box, fontName, item, width);
    pdf.SetFont(fontName, f(parseNumber(box.DescriptionFontSize)), 0, 0);
    const double height = pdf.TextBoxHeight(f(width), shown);
    free.push_back(std::max(0.0, (pitch - height) / 2));
  }
  // Above the first swatch and below the last nothing of the column stands within the box.
  const double outside = (whole - pitch) / 2;
  std::vector<double> room;
  for (std::size_t j = 0; j < free.size(); ++j) {
    const double above = j == 0 ? outside : free[j - 1];
    const double below = j + 1 == free.size() ? outside : free[j + 1];
    room.push_back(std::min(j == 0 ? std::min(whole, first) : whole, pitch + 2 * std::min(above, below)));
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

// The height each entry of the entries s to e of a column without swatches takes on the paper.
// The column has the room its entries take in the design (designWidth), stretched with the paper,
// so that the key reaches as far down its section on any paper. Where the texts need less at the
// paper's width (width) at their own size, each has its share of it by what it takes; where they
// need more, they share it at the largest size at which all of them fit it, one size for the
// column, never below the smallest. Given each its design height stretched alone, a text whose
// lines did not get fewer on a wider, lower paper was set at about half the size of the others.
// Where they do not fit even at the smallest size, each keeps its design height stretched.
std::vector<double> sharedRoom(veDAD& pdf, const KeyBox& box, const std::string& fontName, int s, int e,
                               double designWidth, double width, double ys) {
  std::vector<double> design;
  std::vector<std::pair<double, std::string>> onPaper;  // each text's width and text as shown
  double total = 0;
  for (int i = s; i <= e; ++i) {
    const KeyBoxEntry& item = box.Item[static_cast<std::size_t>(i)];
    pdf.SetFont(fontName, f(parseNumber(box.BoxFontSize)), 1, 0);
    const double b = boxedWidth(pdf, item);
    const double designed = designWidth - 1.5 * b - 0.02, paper = width - 1.5 * b - 0.02;
    const std::string inDesign = shownText(pdf, box, fontName, item, designed);
    onPaper.emplace_back(paper, shownText(pdf, box, fontName, item, paper));
    pdf.SetFont(fontName, f(parseNumber(box.DescriptionFontSize)), 0, 0);
    design.push_back(pdf.TextBoxHeight(f(designed), inDesign) * ys);
    total += design.back();
  }
  const double own = pdf.GetFontSize();
  const auto needAt = [&](double size, std::vector<double>& need) {
    pdf.SetFontSize(f(size));
    need.clear();
    double sum = 0;
    for (const auto& [paper, text] : onPaper) sum += need.emplace_back(pdf.TextBoxHeight(f(paper), text));
    return sum;
  };
  std::vector<double> need;
  double needed = needAt(own, need);
  const double smallest = std::min(own, 4.0);
  for (int step = 1; needed > total + 1e-9 && own - 0.05 * (step - 1) > smallest; ++step)
    needed = needAt(std::max(own - 0.05 * step, smallest), need);
  pdf.SetFontSize(f(own));
  // Where even the smallest size needs more, each keeps its design height stretched, and what
  // does not fit its own room is cut where it is drawn.
  if (!(needed > 0) || needed > total + 1e-9) return design;
  const double share = total / needed;
  for (double& room : need) room *= share;
  return need;
}

// The height of the title's line, in its bold underlined font; the writer's font is put back.
double titleLineHeight(veDAD& pdf, const KeyBox& box, const std::string& fontName) {
  const std::string family = pdf.GetFontFamily();
  const double size = pdf.GetFontSize();
  const std::int64_t style = pdf.GetFontStyle();
  pdf.SetFont(fontName, f(parseNumber(box.TitleFontSize)), 5, 0);
  const double height = pdf.TextHeight();
  pdf.SetFont(family, f(size), style, 0);
  return height;
}

// The top of the first row of every column, below the title.
double firstRowTop(veDAD& pdf, const KeyBox& box, const std::string& fontName) {
  const double ys = box.yScale > 0 ? box.yScale : 1;
  return inches(box.y1) + 0.2 * ys + titleLineHeight(pdf, box, fontName);
}

}  // namespace

double swatchRoomAbove(veDAD& pdf, const KeyBox& box, const std::string& fontName, double foot) {
  const double ys = box.yScale > 0 ? box.yScale : 1;
  return foot - firstRowTop(pdf, box, fontName) - kAboveAndBelow * ys;
}

int swatchRowsAbove(veDAD& pdf, const KeyBox& box, const std::string& fontName, double foot) {
  const double ys = box.yScale > 0 ? box.yScale : 1;
  const double sh = inches(box.SBoxHeight) * ys, pitch = sh + kRowGap * ys;
  const double room = swatchRoomAbove(pdf, box, fontName, foot);
  if (!(sh > 0) || room < sh) return 0;
  // A row fits where its swatch ends above the room's foot; the last needs no gap below it.
  return static_cast<int>(std::min(std::floor((room - sh) / pitch + 1e-9), 1e6)) + 1;
}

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
  // A title below the foot would be drawn across the line under it, and its entries would all be
  // left out beneath it: the box is left out whole.
  if (box.foot > 0 && firstRowTop(pdf, box, fontName) > box.foot + 1e-9) {
    pdf.SetFont(fontName, f(fontSize), 0, 0);
    result.bottom = y1;
    result.leftOut = true;
    return result;
  }
  // The gaps above and below the title stretch with the paper, its line keeps its height; a
  // title wider than the box is set smaller.
  const double titleHeight = titleLineHeight(pdf, box, fontName);
  pdf.SetFont(fontName, f(parseNumber(box.TitleFontSize)), 5, 0);
  const double titleRoom = (inches(box.Width) - 0.1) * xs;
  const double titleSize = pdf.GetFontSize();
  if (titleRoom > 0)
    pdf.SetFontSize(f(PDFExtends::ShrinkToFit(pdf, titleRoom, 0, box.Title, PDFExtends::TextLayout::OneLine).size));
  const double titleBaseline = y1 + 0.1 * ys + titleHeight;
  pdf.DrawText(f(x1 + 0.1 * xs), f(titleBaseline), box.Title, 1);
  pdf.SetFontSize(f(titleSize));
  // Where the title's line ends below: its descenders, and the underline above them.
  const double titleFoot = titleBaseline + pdf.TextDescent();

  // A box without columns has nothing to share its width with: its title alone is drawn.
  const double designWidth = n > 0 ? inches(box.Width) / n : 0;
  const double w = designWidth * xs;
  const double x0 = x1 + 0.1 * xs;
  const double y0 = firstRowTop(pdf, box, fontName);
  result.bottom = y0;
  const double sw = inches(box.SBoxWidth) * xs, sh = inches(box.SBoxHeight) * ys;
  const double rowGap = kRowGap * ys, aboveAndBelow = kAboveAndBelow * ys;

  const auto columns = keyColumns(static_cast<int>(box.Item.size()), n, box.ItemsPerCol);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const auto [s, e] = columns[c];
    const double x = x0 + static_cast<double>(c) * w;
    // The first row's descriptions, centred on their swatches, keep below the title's line.
    const std::vector<double> room = sh > 0 ? descriptionRoom(pdf, box, fontName, s, e, w, sw, sh + rowGap,
                                                              sh + aboveAndBelow * 2,
                                                              sh + 2 * std::max(0.0, y0 - titleFoot))
                                            : sharedRoom(pdf, box, fontName, s, e, designWidth, w, ys);
    double y = y0;
    for (int i = s; i <= e; ++i) {
      const KeyBoxEntry& item = box.Item[static_cast<std::size_t>(i)];
      pdf.SetFont(fontName, f(parseNumber(box.BoxFontSize)), 1, 0);
      const double h = pdf.TextHeight();
      const double b = boxedWidth(pdf, item);
      const std::string text = entryText(item);
      const std::string shown =
          shownText(pdf, box, fontName, item, sh > 0 ? descriptionWidth(w, b, sw) : w - 1.5 * b - 0.02);
      // An entry without a swatch takes its share of the column's room (sharedRoom); its boxed
      // text keeps inside that too.
      double textRoom = 0;
      if (sh <= 0) {
        textRoom = room[static_cast<std::size_t>(i - s)];
        if (box.foot > 0) textRoom = std::min(textRoom, box.foot - y);
      }
      // Below the box's foot nothing of the entry is drawn: with no room left for its swatch, or
      // for one line of its text at the size it would be set in, the entry is left out.
      if (box.foot > 0 && (sh > 0 ? y + sh > box.foot + 1e-9
                                  : !roomForALine(pdf, box, fontName, w - 1.5 * b - 0.02, textRoom, shown))) {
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
        if (pdf.TextBoxHeight(f(textWidth), shown) <= height) {
          pdf.DrawTextBox(f(x + b + sw + 0.05), f(y - aboveAndBelow), f(textWidth), f(sh + aboveAndBelow * 2), shown,
                          32, 1, 0, 255);
        } else {
          // Set smaller to keep off its neighbours' texts; at the smallest size the lines that
          // still do not fit its room are left out.
          const double descriptionSize = pdf.GetFontSize();
          const FittedEntry entry = fittedEntry(pdf, box, fontName, item, textWidth, height);
          pdf.SetFontSize(f(entry.fitted.size));
          if (!entry.fitted.fits) result.cut.push_back(text);
          pdf.DrawTextBox(f(x + b + sw + 0.05), f(y + sh / 2 - height / 2), f(textWidth), f(height), entry.shown, 32,
                          1, 0, 255);
          pdf.SetFontSize(f(descriptionSize));
        }
        y += sh + rowGap;
      } else {
        // The entry takes its share of the column's room; a text that needs more on a narrower or
        // lower paper is set smaller, and at the smallest size the lines that still do not fit
        // are left out.
        const double textWidth = w - 1.5 * b - 0.02;
        const double descriptionSize = pdf.GetFontSize();
        bool fits = pdf.TextBoxHeight(f(textWidth), shown) <= textRoom + 1e-6;
        std::string drawn = shown;
        if (!fits) {
          const FittedEntry entry = fittedEntry(pdf, box, fontName, item, textWidth, textRoom);
          pdf.SetFontSize(f(entry.fitted.size));
          fits = entry.fitted.fits;
          drawn = entry.shown;
        }
        if (!fits) result.cut.push_back(text);
        pdf.DrawTextBox(f(x + 1.5 * b), f(y), f(textWidth), fits ? 10 : f(textRoom), drawn, 8, 1, 0, 255);
        pdf.SetFontSize(f(descriptionSize));
        y += textRoom;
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
