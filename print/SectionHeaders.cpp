// The header fields of the title block ("top") and the header block ("headers").
#include <cmath>

#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "model/XMLExtends.h"
#include "patterns/PDFExtends.h"
#include "pdf/veDAD.h"
#include "print/JobNotes.h"
#include "print/PrintUnits.h"
#include "print/SectionStretches.h"
#include "template/Header.h"
#include "template/Section.h"
#include "template/clsTitleBlock.h"

namespace qv::print {
namespace {

int lineCount(const std::string& text) {
  const std::string converted = MiscExtends::ReplaceAllLineEndings(text);
  int lines = 1;
  for (char c : converted)
    if (c == '\n') ++lines;
  return lines;
}

// The log's value of field n; a field that addresses no value of the log shows nothing.
std::string headerValue(const LogData& log, long long n) {
  if (n < 1 || static_cast<std::size_t>(n - 1) >= log.Header.size()) return {};
  return log.Header[static_cast<std::size_t>(n - 1)];
}

}  // namespace

std::string quotedInNote(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : MiscExtends::ReplaceAllLineEndings(text))
    if (c == '\n') quoted += ' ';
    else if (c != '\r') quoted += c;
  return quoted + "\"";
}

double drawFieldText(veDAD& pdf, double x, double y, double width, double height, const std::string& text, int align,
                     const std::function<std::string()>& what) {
  const std::string converted = MiscExtends::ReplaceAllLineEndings(text);
  // Centred down unless the caller places it so.
  const int placed = (align & (8 | 16 | 32)) != 0 ? align : align + 32;
  // A box without width or height as read is fitted as the writer reaches it: to the page's edge.
  if (!(f(width) > 0) || !(f(height) > 0))
    return PDFExtends::DrawTaggedBoxWithin(pdf, x, y, width, height, converted, placed, 1, 0, 255);
  const PDFExtends::FittedText fitted = PDFExtends::ShrinkToFit(pdf, width, height, converted);
  if (fitted.fits)
    return PDFExtends::DrawTaggedBoxWithin(pdf, x, y, width, height, converted, placed, 1, 0, 255, fitted);
  // The writer sets only the lines that fit the box and hands back the rest.
  const double size = pdf.GetFontSize();
  pdf.SetFontSize(f(fitted.size));
  const std::string rest = pdf.DrawTaggedBox(f(x), f(y), f(width), f(height), converted, align, 1, 0, 255);
  pdf.SetFontSize(f(size));
  if (!qv::isBlank(rest))
    addJobNote("There was no room for all of " + what() + "; it is cut at the foot of its field.");
  return fitted.size;
}

void printHeaderFields(veDAD& pdf, const Section& section, const SectionFrame& frame, int pageNumber, LogData& log,
                       std::vector<Header>* headers, const clsTitleBlock* titleBlock) {
  int first = 0, last = -1;
  if (equalsIgnoreCase(section.Name, "top")) {
    if (titleBlock && MiscExtends::BoolVal(titleBlock->FreeFormProjectInfo)) {
      drawFieldText(pdf, frame.x1 + frame.shiftX + 0.05, frame.y1 + frame.shiftY, frame.x2 - frame.x1,
                    frame.y2 - frame.y1, log.FreeFormProjectInfo, 0,
                    [&] {
                      return "the project information " + quotedInNote(log.FreeFormProjectInfo) + " of log " +
                             log.Label;
                    });
      first = last = 4;
    } else {
      first = 1;
      last = 4;
    }
  } else if (equalsIgnoreCase(section.Name, "headers")) {
    first = 5;
    last = 18;
  }
  if (!headers || first > last) return;

  // Header values are printed as they were typed, never converted: a label's unit ("Ground
  // Elevation (ft)") names the units the log is entered in, not those its depths print in.
  const std::string& units = log.UnitsIn;
  double lastValueSize = 0;
  for (Header& h : *headers) {
    const double number = parseNumber(h.ScreenCaptionIndex);
    const long long n = std::isfinite(number) ? static_cast<long long>(std::trunc(number)) : 0;
    if (n < first || n > last) continue;
    if (pageNumber == 0 && n == 4) {
      const std::string english = h.EnglishLabel, metric = h.MetricLabel, height = h.Height;
      h.EnglishLabel = h.MetricLabel = section.keyTitle;
      const int lines = lineCount(section.keyTitle);
      if (lines > 1) {
        // The field grows with the title's lines down to the title block's bottom line, never
        // across it: what the grown field has no room for is set smaller in it.
        const double top = inches(h.y1) * frame.scaleY + frame.originY;
        const double room = (frame.y2 - inches(section.Width) / 2 - 1.0 / 72 - top) / frame.scaleY;
        h.Height = lengthText(std::max(inches(h.Height), std::min(inches(h.Height) * lines, room)));
      }
      h.Print(pdf, frame.originX, frame.originY, frame.scaleX, frame.scaleY, "", units);
      h.EnglishLabel = english;
      h.MetricLabel = metric;
      h.Height = height;
    } else if (n == 16 && XMLExtends::ToBoolean(log.AutoDepth)) {
      const std::string caption = equalsIgnoreCase(log.UnitsIn, "english") ? "feet bgs" : "meters bgs";
      h.Print(pdf, frame.originX, frame.originY, frame.scaleX, frame.scaleY,
              numberToText(log.GetMaxDepth()) + " " + caption, units);
    } else if (n == 13 && XMLExtends::ToBoolean(log.AutoSampler)) {
      h.Print(pdf, frame.originX, frame.originY, frame.scaleX, frame.scaleY, log.GetAllSamplers(), units);
    } else {
      const std::string valueSize = h.ValueFontSize;
      // Consecutive title-block values are set at one size: a value of field 2 or 3 whose size
      // is the template's plain 10 follows the size the value before it was set at.
      if ((n == 2 || n == 3) && lastValueSize > 0 && h.ValueFontSize == "10")
        h.ValueFontSize = numberToText(lastValueSize);
      lastValueSize =
          h.Print(pdf, frame.originX, frame.originY, frame.scaleX, frame.scaleY, headerValue(log, n), units);
      h.ValueFontSize = valueSize;
    }
    dialogs().yieldToEventLoop();
  }
}

}  // namespace qv::print
