// The print driver of a template: the job's document from its opening to its closing, and the
// pages of each log and of the key page.
#include "template/clsTemplateData.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "base/AppState.h"
#include "base/Dialogs.h"
#include "base/Host.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "model/clsFileData.h"
#include "patterns/HatchStencils.h"
#include "patterns/MaterialLibrarySource.h"
#include "patterns/PatternLibraryCache.h"
#include "pdf/PdfText.h"
#include "pdf/veDAD.h"
#include "print/JobFiles.h"
#include "print/JobNotes.h"
#include "print/LogDepths.h"
#include "print/PrintUnits.h"

namespace {

// Drops every entry that equals (in any case) the entry before it, in one pass: the lists of a
// long job hold thousands of names, which erasing one by one would shift again for each.
void removeNeighbouringDuplicates(std::vector<std::string>& list) {
  const std::size_t n = list.size();
  std::vector<bool> repeated(n, false);
  for (std::size_t i = 1; i < n; ++i) repeated[i] = qv::equalsIgnoreCase(list[i], list[i - 1]);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < n; ++i)
    if (!repeated[i]) {
      if (kept != i) list[kept] = std::move(list[i]);
      ++kept;
    }
  list.resize(kept);
}

bool fileExists(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

}  // namespace

void clsTemplateData::Print_Initialize(const std::optional<std::filesystem::path>& /*appendFile*/,
                                       const std::optional<std::filesystem::path>& outputFile) {
  prnFileReserved = false;
  prnFile = outputFile ? *outputFile : qv::print::chooseJobFile("quorvix");
  prnFileReserved = !outputFile;
  libraries = std::make_shared<qv::PatternLibraryCache>();
  qv::installMaterialLibrarySource();
  pdf = std::make_unique<veDAD>();
  pdf->BeginDoc(prnFile.string());

  // A logo the pages cannot show is said once; the pages are complete without it.
  if (PageItem)
    for (const ::PageItem& item : *PageItem) {
      if (!qv::equalsIgnoreCase(item.Type, "logo") || !MiscExtends::BoolVal(item.Enabled)) continue;
      const std::filesystem::path full(item.Filename);
      if (item.Filename.empty() || (!(full.is_absolute() && fileExists(full)) &&
                                    !fileExists(qv::appState().fResources / item.Filename)))
        qv::print::addNoteOnce(printNotes, "The logo picture \"" + item.Filename +
                                               "\" was not found; the pages are printed without it.");
    }
}

void clsTemplateData::Print(int logIndex, int /*unused*/, bool keyPage) {
  Cancelled = false;
  blankLogs = false;
  if (!pdf) throw std::logic_error("Print needs a begun document (Print_Initialize)");
  if (!fd || logIndex < 0 || static_cast<std::size_t>(logIndex) >= fd->Logs.size()) {
    qv::print::addNoteOnce(printNotes, "There is no log " + std::to_string(logIndex + 1) + " in the project to print.");
    return;
  }
  qv::PatternLibraryCache::JobScope jobLibraries(libraries);
  // The columns say here what they leave out of the log's pages.
  qv::print::JobNotesScope notes(printNotes);
  // What the pages hold that the fonts have no letter for prints as "?", and is named.
  const qv::UnshownCharacters unshown;

  std::vector<double> logAmounts(3, 0.0);
  for (std::size_t k = 0; k < 3 && k < Page.size(); ++k) logAmounts[k] = qv::parseNumber(Page[k].LogAmount);

  LogData& log = *fd->Logs[static_cast<std::size_t>(logIndex)];
  log.SortLayers();
  log.SortSamples();
  log.SortWellBackfill();

  if (!keyPage)
    for (const auto& image : log.Images)
      if (!image->Filename.empty() && !fileExists(image->Filename))
        notes.add("The picture \"" + image->Filename + "\" of log " + log.Label +
                  " was not found; the log is printed without it.");

  // How deep the log is printed, in output units: down to its deepest top or bottom (a last
  // layer's bottom included), shifted by the printed offset.
  double depth = qv::print::maxDepthOut(log) + qv::print::printedOffsetOut(log);

  // The placeholder layer of a blank log and the placeholder of its boring number exist only
  // while its pages are drawn, whatever happens while they are.
  struct BlankPlaceholder {
    LogData* log = nullptr;
    ~BlankPlaceholder() {
      if (!log) return;
      if (!log->Layers.empty()) log->Layers.pop_back();
      if (log->Header.size() > 3 && log->Header[3] == "_____") log->Header[3].clear();
    }
  } placeholder;

  if (log.Layers.empty() || depth == 0) {
    blankLogs = true;
    // An answer that is no depth to print down to is refused and asked for again; only Cancel
    // leaves the log out.
    const std::string question = "How much log to print for log " + log.Label;
    std::optional<std::string> typed;
    for (;;) {
      const auto answer = qv::dialogs().askText("Input in log units", question + "?", "30");
      if (!answer) {
        Cancelled = true;
        return;
      }
      typed = qv::typedNumber(*answer);
      if (typed && qv::parseNumber(*typed) > 0) break;
      qv::dialogs().showMessage(question + " must be a number above 0, such as 30 or 12,5. \"" + *answer +
                                    "\" is not, so the question is asked again.",
                                qv::MessageKind::Warning);
    }
    auto blank = std::make_shared<Layer>();
    blank->Top = *typed;
    blank->Boundary = "blank";
    log.Layers.push_back(blank);
    placeholder.log = &log;
    depth = qv::parseNumber(*typed);
    if (log.Header.size() > 3 && log.Header[3].empty()) log.Header[3] = "_____";
  }

  // Page 1 shows the depths from the key page's amount on, so a log reaches below page 1 only
  // past both amounts.
  const double firstBottom = logAmounts[0] + logAmounts[1];
  int pageCount = 1;
  if (depth > firstBottom) {
    if (logAmounts[2] > 0) {
      pageCount = 1 + static_cast<int>(std::min(std::ceil((depth - firstBottom) / logAmounts[2]), 1e6));
    } else if (!keyPage) {
      // The key page shows no depth of the log it is drawn with: the note is about its own pages.
      notes.add("Log " + log.Label + " was printed on one page: the template's remaining pages hold no depth of log.");
    }
  }

  // The log's depths are read once for all its pages and columns.
  const qv::print::LogDepthsScope depths(log);

  const std::optional<std::filesystem::path> dataFile = fd->File;
  const std::optional<std::filesystem::path> templateFile =
      File.empty() ? std::nullopt : std::optional<std::filesystem::path>(File);
  const int firstPage = keyPage ? 0 : 1, lastPage = keyPage ? 0 : pageCount;
  for (int pageNumber = firstPage; pageNumber <= lastPage; ++pageNumber) {
    pdf->BeginPage(0);
    const double chartMargin = qv::print::inches(BlowCountChartMargin);
    for (::Column& column : Column) column.chartMargin = chartMargin;
    TemplatePage& page = Page.at(static_cast<std::size_t>(std::min(pageNumber, 2)));
    const auto names =
        page.Print(*pdf, pageNumber, keyPage ? 0 : pageCount, logAmounts, log, Column, Displayed, &Headers,
                   TitleBlock.get(), dataFile, templateFile, blankLogs, MaterialList, SamplerList, printColor,
                   printBackColor, optionsKeyFigureNumber, optionsKeyTitle);
    // The job keeps each name once, whatever its spelling: the pattern is written once.
    for (const std::string& name : names)
      if (std::none_of(hatchList.begin(), hatchList.end(),
                       [&](const std::string& held) { return qv::equalsIgnoreCase(held, name); }))
        hatchList.push_back(name);
    pdf->EndPage();
  }
  if (!unshown.empty())
    notes.add(unshown.note(keyPage ? std::string("the key page") : "the pages of log " + log.Label));
}

void clsTemplateData::Print_Close(bool directToFile) {
  std::stable_sort(hatchList.begin(), hatchList.end(), qv::CaseInsensitiveLess());
  removeNeighbouringDuplicates(hatchList);
  readStencils();
  pdf->EndDoc();
  if (!Cancelled && !directToFile) pdf->OpenDoc();
}

void clsTemplateData::Print_Abort() noexcept {
  try {
    if (pdf) pdf->AbortDoc();
  } catch (...) {
    // Dropping an unfinished document must not hide the failure that ended the job.
  }
  if (prnFileReserved) {
    // The writer puts a document onto its name only when it finishes, so a file still empty is
    // the job's own reservation; a finished document is kept.
    std::error_code ec;
    if (std::filesystem::is_regular_file(prnFile, ec) && std::filesystem::file_size(prnFile, ec) == 0 && !ec)
      std::filesystem::remove(prnFile, ec);
    prnFileReserved = false;
  }
}

void clsTemplateData::readStencils() {
  std::vector<std::string> names = hatchList;
  qv::writeHatchStencils(*pdf, names, false);
}
