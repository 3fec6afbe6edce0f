// A section of a page: its box, divider lines and log body, with the header fields and the key
// drawn by their own stretches (SectionHeaders.cpp, SectionKey.cpp).
#include "template/Section.h"

#include <cmath>
#include <vector>

#include "base/Dialogs.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "model/XMLExtends.h"
#include "pdf/veDAD.h"
#include "print/DepthTexts.h"
#include "print/JobNotes.h"
#include "print/LogDepths.h"
#include "print/PrintUnits.h"
#include "print/SectionStretches.h"
#include "template/Column.h"

using qv::print::f;
using qv::print::inches;
using qv::print::lengthText;

namespace {

// A ratio whose divisor is 0 (a box without width or height as read) stretches nothing.
double ratio(double a, double b) { return b != 0 ? a / b : 1; }

// Whether a displayed column lies whole inside the section's frame: one that ends on the frame,
// give or take the rounding of its place, does.
bool insideFrame(double columnRight, const qv::print::SectionFrame& frame) {
  constexpr double kTolerance = 1e-4;
  return frame.x1 + columnRight * frame.xScale <= frame.x2 + kTolerance;
}

// Where the page's columns draw the samples' lines, for the scales beside them: the sample type
// column's boxes meet the side lines it shares with its neighbours, a column drawing the samples'
// boundaries meets its own side lines and so its neighbours' too. Side lines a few hundredths of an
// inch apart are taken as one: a line ending that near a scale's side reads as drawn from it.
void noteSampleLines(qv::print::DepthTextsOnPage& page) {
  constexpr double kOneSide = 0.05;
  // Each column's sides and what it draws, read once: every column is set beside every other.
  struct Sides {
    double left = 0, right = 0;
    bool sampleType = false, boundaries = false;
  };
  std::vector<Sides> sides;
  sides.reserve(page.toCome.size());
  for (const ::Column* column : page.toCome) {
    const double left = inches(column->x1);
    sides.push_back(Sides{left, left + inches(column->Width),
                          qv::equalsIgnoreCase(column->getColumnType(), "Sample Type"),
                          XMLExtends::ToBoolean(column->PrintBoundarySample)});
  }
  for (std::size_t c = 0; c < page.toCome.size(); ++c) {
    qv::print::DepthTextsOnPage::SampleLines lines;
    for (std::size_t o = 0; o < page.toCome.size(); ++o) {
      const bool beside = std::fabs(sides[c].left - sides[o].right) <= kOneSide ||
                          std::fabs(sides[c].right - sides[o].left) <= kOneSide;
      if (!beside && o != c) continue;
      if (beside && sides[o].sampleType) lines.boxes = true;
      if (sides[o].boundaries) lines.boundaries = true;
    }
    if (lines.boxes || lines.boundaries) page.sampleLines.emplace_back(page.toCome[c], lines);
  }
}

}  // namespace

std::vector<std::string> Section::Print(veDAD& pdf, int pageNumber, const std::vector<double>& logAmounts,
                                        LogData& log, std::vector<::Column>& columns,
                                        const std::vector<std::string>& displayed, std::vector<::Header>* headers,
                                        const std::string& fontName, std::vector<TextBox>* textBoxes,
                                        clsTitleBlock* titleBlock, double xScale, double yScale, bool autoMaterials,
                                        bool autoSamplers, std::vector<std::string>& materialList,
                                        std::vector<std::string>& samplerList, bool printColor,
                                        bool printBackColor) {
  std::vector<std::string> hatchNames;
  if (!MiscExtends::BoolVal(Enabled)) return hatchNames;

  const double savedLineWidth = pdf.GetLineWidth();
  pdf.SetLineWidth(f(inches(Width)));

  const bool logSection = qv::equalsIgnoreCase(Name, "log");
  // Only the log body stretches with the height of the paper; the title and header blocks keep
  // their design height.
  const double vScale = logSection ? yScale : 1;
  const double top = inches(y1), columnTop = inches(ColumnTop);
  const double designBelowColumnTop = inches(y2) - top - columnTop;

  qv::print::SectionFrame frame;
  frame.x1 = inches(x1) * xScale;
  frame.x2 = inches(x2) * xScale;
  frame.y1 = top;
  frame.y2 = inches(y2) * vScale;
  frame.xScale = xScale;
  const double dx1 = inches(defaultX1) * xScale, dx2 = inches(defaultX2) * xScale;
  const double dy1 = inches(defaultY1), dy2 = inches(defaultY2) * vScale;
  const double columnLengthFactor = logSection ? ratio(frame.y2 - top - columnTop, designBelowColumnTop) : 1;
  frame.bodyYScale = columnLengthFactor;

  const double a0 = logAmounts.size() > 0 ? logAmounts[0] : 0;
  const double a1 = logAmounts.size() > 1 ? logAmounts[1] : 0;
  const double a2 = logAmounts.size() > 2 ? logAmounts[2] : 0;
  double topDepth = 0, bottomDepth = a0;
  if (pageNumber == 1) {
    topDepth = a0;
    bottomDepth = a0 + a1;
  } else if (pageNumber >= 2) {
    topDepth = a0 + a1 + (pageNumber - 2) * a2;
    bottomDepth = topDepth + a2;
  }

  // A page below the log's end draws nothing. Depths and offset are compared in output units,
  // the units of the page's depth range.
  const bool drawn = pageNumber == 0 || qv::print::printedMaxDepthOut(log) > topDepth - qv::print::printedOffsetOut(log);
  if (drawn) {
    pdf.DrawRect(f(frame.x1), f(frame.y1), f(frame.x2 - frame.x1), f(frame.y2 - frame.y1), 2, f(inches(Radius)), 255);
    pdf.SetLineWidth(f(inches("0.0125 in")));

    frame.shiftX = frame.x1 - dx1;
    frame.shiftY = frame.y1 - dy1;
    frame.originX = frame.x1 + frame.shiftX;
    frame.originY = frame.y1 + frame.shiftY;
    frame.scaleX = ratio(frame.x2 - frame.x1, dx2 - dx1) * PaperXScale * xScale;
    frame.scaleY = ratio(frame.y2 - frame.y1, dy2 - dy1) * PaperYScale * vScale;
    for (const ::Shape& shape : Shape) {
      shape.Print(pdf, frame.originX, frame.originY, frame.scaleX, frame.scaleY);
      qv::dialogs().yieldToEventLoop();
    }

    qv::print::printHeaderFields(pdf, *this, frame, pageNumber, log, headers, titleBlock);

    if (inches(ColumnLength) > 0) {
      // Each column's right side, read once for the page: drawing a column moves no column's right side.
      std::vector<double> rights;
      rights.reserve(columns.size());
      for (const ::Column& column : columns) rights.push_back(inches(column.x2));
      ::Column* wellLogColumn = nullptr;
      ::Column* remarksColumn = nullptr;
      for (std::size_t k = 0; k < columns.size(); ++k) {
        ::Column& column = columns[k];
        const std::string type = column.getColumnType();
        if (qv::equalsIgnoreCase(type, "Well Log")) wellLogColumn = &column;
        // The well's labels stand in the remarks column: none when it is left off the page.
        else if (qv::equalsIgnoreCase(type, "Remarks") && insideFrame(rights[k], frame)) remarksColumn = &column;
        qv::dialogs().yieldToEventLoop();
      }
      const double areaTop = top + columnTop;
      const double areaBottom = areaTop + inches(ColumnLength) * columnLengthFactor;
      const std::string xOffset = lengthText(frame.x1);
      const std::string areaTopText = lengthText(areaTop), areaBottomText = lengthText(areaBottom);
      // The columns' texts keep off each other where one column sets its texts in another's room;
      // what one column records for another still to be drawn is placed with that column's texts.
      qv::print::DepthTextsOnPage pageTexts(pdf);
      for (std::size_t k = 0; k < columns.size(); ++k)
        if (rights[k] > 0 && insideFrame(rights[k], frame)) pageTexts.toCome.push_back(&columns[k]);
      noteSampleLines(pageTexts);
      for (std::size_t k = 0; k < columns.size(); ++k) {
        ::Column& column = columns[k];
        if (rights[k] > 0) {
          // Column Setup lets the displayed columns be wider than the body: a column that does not
          // fit whole inside the frame is left off the page whole, never cut through its words at
          // the frame, and named.
          if (!insideFrame(rights[k], frame)) {
            qv::print::addJobNote("The column \"" + column.getColumnType() +
                                  "\" is left off the page: the displayed columns are wider than the log body.");
          } else {
            const auto& names = column.Print(pdf, xOffset, y1, areaTopText, areaBottomText, topDepth,
                                             bottomDepth, log, frame.x1, frame.x2, xScale, wellLogColumn,
                                             remarksColumn, materialList, samplerList, printColor, printBackColor);
            hatchNames.insert(hatchNames.end(), names.begin(), names.end());
          }
        }
        qv::dialogs().yieldToEventLoop();
      }
    }

    if (pageNumber == 0 && logSection)
      qv::print::printKey(pdf, *this, frame, log, columns, displayed, fontName, textBoxes, autoMaterials,
                          autoSamplers, materialList, samplerList, printColor, printBackColor, hatchNames);
  }

  pdf.SetLineWidth(f(savedLineWidth));
  return hatchNames;
}
