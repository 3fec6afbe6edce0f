// The key of the key page: column markers and descriptions, abbreviations, the material and
// sampler keys beside the other symbols, and the notes, stacked from the column area's top down.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "patterns/clsPatternDefinitions.h"
#include "pdf/veDAD.h"
#include "print/PrintUnits.h"
#include "print/SectionStretches.h"
#include "template/Column.h"
#include "template/Section.h"
#include "template/TextBox.h"

namespace qv::print {
namespace {

void setFontSizes(TextBox& box, const std::string& title, const std::string& boxed, const std::string& text) {
  box.TitleFont.fontsize = title;
  box.BoxFont.fontsize = boxed;
  box.LabelFont.fontsize = text;
  box.DescriptionFont.fontsize = text;
}

std::string trimLeft(const std::string& text) {
  const auto start = text.find_first_not_of(" \t\r\n");
  return start == std::string::npos ? std::string() : text.substr(start);
}

bool listed(const std::vector<std::string>& used, const std::string& id) {
  return std::any_of(used.begin(), used.end(), [&](const std::string& u) { return equalsIgnoreCase(u, id); });
}

// The library's entries that belong on the key: OnKey ones, and with auto on only those the
// printed logs used.
std::vector<Item> keyEntries(clsPatternDefinitions::PatternType type, bool automatic,
                             const std::vector<std::string>& used, const std::string& symbolType) {
  clsPatternDefinitions library(type);
  library.Load();
  std::vector<Item> items;
  for (const auto& entry : library.Pattern) {
    if (MiscExtends::BoolVal(entry->OnKey) && (!automatic || listed(used, entry->ID))) {
      Item item;
      item.Description = entry->Description;
      item.Symbol = entry->ID;
      item.SymbolType = symbolType;
      items.push_back(std::move(item));
    }
    dialogs().yieldToEventLoop();
  }
  return items;
}

// The width the key's boxes share in the design: the section's less a tenth of an inch each
// side. Every key box is laid out in the design's lengths and stretched with the paper, as the
// section is.
double designInnerWidth(const SectionFrame& frame) {
  const double xScale = frame.xScale > 0 ? frame.xScale : 1;
  return (frame.x2 - frame.x1) / xScale - 2 * 0.1;
}

// The lowest the key's boxes may reach: a twentieth of an inch above the section's bottom line,
// stretched with the paper as the boxes are.
double keyFoot(const SectionFrame& frame) {
  return frame.y2 - 0.05 * (frame.bodyYScale > 0 ? frame.bodyYScale : 1);
}

std::string ceilText(std::size_t count, int columns) {
  return numberToText(std::ceil(static_cast<double>(count) / columns));
}

void columnsPart(veDAD& pdf, const Section& section, const SectionFrame& frame, const LogData& log,
                 std::vector<Column>& columns, const std::vector<std::string>& displayed, std::string& position) {
  const double savedSize = pdf.GetFontSize();
  TextBox box;
  box.Title = section.columnDescriptionsTitle;
  setFontSizes(box, "8", "8", "8");
  box.Width = lengthText(designInnerWidth(frame));
  box.NumCols = "2";
  box.x1 = lengthText(frame.x1);
  pdf.SetFontSize(8);

  std::string units = log.UnitsOut.substr(0, 2);
  for (char& c : units) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool english = units == "ft" || units == "en";
  const double lineY = frame.y1 + inches(section.ColumnTop);
  int i = 0;
  for (const std::string& type : displayed) {
    Column* column = Section::GetColumn(&columns, type);
    // A displayed type the template has no column for has no place on the page and no entry;
    // nor has a column that does not lie whole inside the frame, which the logs leave off.
    if (!column || frame.x1 + inches(column->x2) * frame.xScale > frame.x2 + 1e-4) continue;
    ++i;
    Item item;
    item.BoxedText = std::to_string(i);
    item.Label = trimLeft(english ? column->EnglishTitle : column->MetricTitle);
    item.Description = english ? column->EnglishDescription : column->MetricDescription;
    box.Item.push_back(std::move(item));

    // Markers and top lines stand where the column is drawn: its place scales with the paper.
    const double left = frame.x1 + inches(column->x1) * frame.xScale;
    const double width = inches(column->Width) * frame.xScale;
    const double right = std::min(frame.x2, frame.x1 + inches(column->x2) * frame.xScale);
    const double w = pdf.TextLength("16"), h = pdf.TextHeight();
    if (left + width / 2 + w / 2 <= frame.x2) {
      // The marker's box is filled white, so that the lines the column draws at the top of its
      // depth area do not run through the number.
      const std::string fill = pdf.GetColorFill();
      pdf.SetColorFill("white");
      pdf.DrawTaggedBox(f(left + width / 2 - w / 2), f(lineY), f(w), f(h), std::to_string(i), 36, 4, 0, 15);
      pdf.SetColorFill(fill);
    }
    if (left < right) {
      const double savedWidth = pdf.GetLineWidth();
      pdf.SetLineWidth(f(inches(column->LineWidthTop)));
      pdf.DrawLine(f(left), f(lineY), f(right), f(lineY), 0);
      pdf.SetLineWidth(f(savedWidth));
    }
    dialogs().yieldToEventLoop();
  }

  const std::size_t n = box.Item.size();
  double perColumn;
  if (n <= 11) perColumn = std::round(static_cast<double>(n) / 2 + 0.49);
  else if (n <= 14) perColumn = 8;
  else if (n <= 18) perColumn = 9;
  else perColumn = std::max(10.0, static_cast<double>(n) / 2);
  box.ItemsPerCol = numberToText(perColumn);
  // The first box starts a tenth of an inch below the markers' line, as the markers keep their
  // size on any paper.
  position = box.Print(pdf, lengthText(inches(section.ColumnTop) + frame.y1 + 0.1), "Arial", frame.xScale,
                       frame.bodyYScale, keyFoot(frame));
  pdf.SetFontSize(f(savedSize));
}

}  // namespace

void printKey(veDAD& pdf, const Section& section, const SectionFrame& frame, LogData& log,
              std::vector<Column>& columns, const std::vector<std::string>& displayed, const std::string& fontName,
              std::vector<TextBox>* textBoxes, bool autoMaterials, bool autoSamplers,
              const std::vector<std::string>& materialList, const std::vector<std::string>& samplerList,
              bool printColor, bool printBackColor, std::vector<std::string>& hatchNames) {
  std::string position;
  columnsPart(pdf, section, frame, log, columns, displayed, position);

  const std::string sectionX1 = lengthText(frame.x1);
  if (textBoxes)
    for (TextBox& box : *textBoxes)
      if (equalsIgnoreCase(box.Type, "abbreviations")) {
        box.x1 = sectionX1;
        box.ItemsPerCol.clear();
        position = box.Print(pdf, position, fontName, frame.xScale, frame.bodyYScale, keyFoot(frame));
      }

  pdf.SetLineWidth(f(inches("0.0025 in")));

  const double innerWidth = designInnerWidth(frame);
  {
    TextBox box;
    box.Title = section.materialSymbolsTitle;
    box.Width = lengthText(innerWidth);
    box.x1 = sectionX1;
    box.Item = keyEntries(clsPatternDefinitions::material, autoMaterials, materialList, "uscs");
    const std::size_t n = box.Item.size();
    std::string size, swatch;
    int cols;
    if (n <= 9) size = "8", swatch = "0.3 in", cols = 2;
    else if (n <= 12) size = "8", swatch = "0.25 in", cols = 2;
    else if (n <= 21) size = "7", swatch = "0.175 in", cols = 3;
    else if (n <= 30) size = "6", swatch = "0.125 in", cols = 4;
    else size = "5", swatch = "0.1 in", cols = 4;
    setFontSizes(box, "8", "6", size);
    box.SBoxHeight = box.SBoxWidth = swatch;
    box.NumCols = std::to_string(cols);
    box.ItemsPerCol = ceilText(n, cols);
    box.printColor = printColor;
    box.printBackColor = printBackColor;
    position = box.Print(pdf, position, "Arial", frame.xScale, frame.bodyYScale, keyFoot(frame));
    hatchNames.insert(hatchNames.end(), box.HatchList.begin(), box.HatchList.end());
  }

  std::string samplerBottom;
  {
    TextBox box;
    box.Title = section.samplerSymbolsTitle;
    box.Width = lengthText(innerWidth * 2 / 3);
    box.NumCols = "3";
    box.x1 = sectionX1;
    box.Item = keyEntries(clsPatternDefinitions::sampler, autoSamplers, samplerList, "sampler");
    const std::size_t n = box.Item.size();
    std::string size, height;
    if (n <= 9) size = "8", height = "0.3 in";
    else if (n <= 12) size = "8", height = "0.25 in";
    else if (n <= 15) size = "7", height = "0.225 in";
    else if (n <= 18) size = "6", height = "0.2 in";
    else size = "5", height = "0.175 in";
    setFontSizes(box, "8", "6", size);
    box.SBoxHeight = height;
    box.SBoxWidth = lengthText(0.4 * inches(height));
    box.ItemsPerCol = ceilText(n, 3);
    box.printColor = printColor;
    if (!box.Item.empty()) {
      samplerBottom = box.Print(pdf, position, "Arial", frame.xScale, frame.bodyYScale, keyFoot(frame));
      hatchNames.insert(hatchNames.end(), box.HatchList.begin(), box.HatchList.end());
    } else {
      samplerBottom = lengthText(pdf.GetY());
    }
  }

  {
    TextBox box;
    box.Title = section.otherSymbolsTitle;
    setFontSizes(box, "8", "6", "7");
    box.Width = lengthText(innerWidth / 3);
    box.NumCols = "1";
    box.x1 = lengthText(frame.x1 + innerWidth * 2 / 3 * frame.xScale);
    box.SBoxHeight = box.SBoxWidth = "0.2 in";
    const std::pair<const char*, std::string> symbols[] = {
        {"openwater", section.waterOpenTitle},
        {"filledwater", section.waterSolidTitle},
        {"minorchange", "Minor change in material properties within a stratum"},
        {"inferred", "Inferred/gradational contact between strata"},
        {"queried", "Queried contact between strata"},
    };
    for (const auto& [symbol, description] : symbols) {
      Item item;
      item.Symbol = symbol;
      item.Description = description;
      item.SymbolType = "other";
      box.Item.push_back(std::move(item));
    }
    const std::string otherBottom =
        box.Print(pdf, position, "Arial", frame.xScale, frame.bodyYScale, keyFoot(frame));
    position = lengthText(std::max(inches(samplerBottom), inches(otherBottom)));
  }

  if (textBoxes)
    for (TextBox& box : *textBoxes)
      if (equalsIgnoreCase(box.Type, "notes")) {
        box.x1 = sectionX1;
        box.ItemsPerCol.clear();
        box.NumCols = "1";
        position = box.Print(pdf, position, fontName, frame.xScale, frame.bodyYScale, keyFoot(frame));
      }
}

}  // namespace qv::print
