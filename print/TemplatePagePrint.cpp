// One printed page: paper size, tick settings, sections, page furniture and company box.
#include "template/TemplatePage.h"

#include "base/Dialogs.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/XMLExtends.h"
#include "pdf/veDAD.h"
#include "print/PrintUnits.h"
#include "template/Header.h"
#include "template/clsTitleBlock.h"

using qv::print::inches;

std::vector<std::string> TemplatePage::Print(
    veDAD& pdf, int pageNumber, int pageCount, const std::vector<double>& logAmounts, LogData& log,
    std::vector<::Column>& columns, const std::vector<std::string>& displayed, std::vector<::Header>* headers,
    clsTitleBlock* titleBlock, const std::optional<std::filesystem::path>& dataFile,
    const std::optional<std::filesystem::path>& templateFile, bool blankLog, std::vector<std::string>& materials,
    std::vector<std::string>& samplers, bool printColor, bool printBackColor, const std::string& keyFigureNumber,
    const std::string& keyTitle) {
  std::vector<std::string> result;

  std::string figureText = pageNumber == 0 ? Figure : log.Figure;
  if (!keyFigureNumber.empty()) figureText = keyFigureNumber;

  for (::Column& column : columns) {
    column.TickInterval = TickInterval;
    column.MinorTicksPerMajor = MinorTicksPerMajor;
  }

  std::string footerText;
  if (dataFile && !blankLog) footerText = dataFile->string();
  if (templateFile) footerText += "[" + templateFile->filename().string() + "]";

  pdf.SetPaperSize(ConvertToPDFPaperSize(PaperSizeOutput()), 0, 0);
  const double hScale = xScale(), vScale = yScale();

  for (::Section& section : Section) {
    if (!keyTitle.empty()) section.keyTitle = keyTitle;
    const auto names = section.Print(pdf, pageNumber, logAmounts, log, columns, displayed, headers, "Arial", &TextBox,
                                     titleBlock, hScale, vScale, AutoMaterials, AutoSamplers, materials, samplers,
                                     printColor, printBackColor);
    result.insert(result.end(), names.begin(), names.end());
    qv::dialogs().yieldToEventLoop();
  }

  const std::size_t kind = static_cast<std::size_t>(std::min(pageNumber, 2));
  if (PageItem) {
    for (const ::PageItem& item : *PageItem) {
      const bool shown = kind < item.ShowOnPage.size() && XMLExtends::ToBoolean(item.ShowOnPage[kind]);
      const double px = inches(item.X1), py = inches(item.Y1);
      bool placed = false;
      // An item in the title or header block keeps its design height, as those blocks do. An
      // item on the edge two blocks share belongs to the first of them: it prints once.
      for (const ::Section& section : Section) {
        if (!qv::equalsIgnoreCase(section.Name, "top") && !qv::equalsIgnoreCase(section.Name, "headers")) continue;
        if (inches(section.y1) <= py && py <= inches(section.y2) && inches(section.x1) <= px &&
            px <= inches(section.x2)) {
          if (shown) item.Print(pdf, hScale, 1, pageNumber, pageCount, figureText, footerText);
          placed = true;
          break;
        }
        qv::dialogs().yieldToEventLoop();
      }
      if (!placed && shown) item.Print(pdf, hScale, vScale, pageNumber, pageCount, figureText, footerText);
      qv::dialogs().yieldToEventLoop();
    }
  }

  // The company box lies in the title block, which keeps its design height on stretched paper.
  if (titleBlock) titleBlock->Print(pdf, 0, 0, hScale, 1);
  return result;
}
