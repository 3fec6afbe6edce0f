// The application core's tests run on the program's own application object, in the shared
// fixture of the desktop tests.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/TextUtil.h"
#include "fence/clsFenceLog.h"
#include "fence/clsFencePage.h"
#include "model/MiscExtends.h"
#include "model/clsFileData.h"
#include "print/PrintUnits.h"
#include "print/noThreadPrint.h"
#include "qtsupport/ProgramTestSupport.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"
#include "template/clsTemplateData.h"

namespace qv::test {

using AppFixture = ProgramFixture;

// Prints every log of a copy of the data file, made in the work folder, through the template as
// the log window's print job does, and copies the document to out; empty when the job failed.
// QV_KEEP_PAGES names a folder where the document is kept under keptName, to be looked at.
// notes, when given, gets the job's notes.
// printKey is the print dialog's choice of the key page that closes the logs.
inline std::filesystem::path printEveryLog(const std::filesystem::path& dataFile,
                                           const std::filesystem::path& templateFile,
                                           const std::filesystem::path& work, const std::filesystem::path& out,
                                           const std::string& keptName, const ScriptedDialogs& dialogs,
                                           std::vector<std::string>* notes = nullptr, bool printKey = true) {
  namespace fs = std::filesystem;
  const fs::path copy = work / "project.qv4";
  fs::copy_file(dataFile, copy, fs::copy_options::overwrite_existing);
  auto project = std::make_shared<clsFileData>();
  project->Open(copy);
  noThreadPrint job;
  job.FileData = project;
  job.TemplateData = std::make_shared<clsTemplateData>();
  job.tf = templateFile;
  job.firstIndex = 0;
  job.lastIndex = static_cast<int>(project->Logs.size()) - 1;
  job.printKey = printKey;
  job.Run();
  EXPECT_FALSE(job.Failed) << (dialogs.messages.empty() ? "" : dialogs.messages.back());
  if (notes) *notes = job.Notes;
  if (job.Failed || job.OutputFile.empty()) return {};
  fs::copy_file(job.OutputFile, out, fs::copy_options::overwrite_existing);
  if (const char* keep = std::getenv("QV_KEEP_PAGES"))
    fs::copy_file(out, fs::path(keep) / keptName, fs::copy_options::overwrite_existing);
  return out;
}

// A copy of the template, in the work folder, whose pages print on the paper named ("Letter",
// "Legal", "A4"): the master templates are laid out on letter and print on it.
inline std::filesystem::path templateOnPaper(const std::filesystem::path& templateFile, const std::string& paper,
                                             const std::filesystem::path& work) {
  const std::filesystem::path copy = work / (templateFile.stem().string() + "-" + paper + ".tpl");
  writeFile(copy, std::regex_replace(readFile(templateFile), std::regex(R"(PaperSizeOutput="Letter")"),
                                     "PaperSizeOutput=\"" + paper + "\""));
  return copy;
}

// What a fence print said and where it drew: the job's notes, and each strip on the section as
// the notes name its boring, with its left and right edge on the page (inches) and how far its
// data columns reach on either side.
struct FenceSheetPrinted {
  struct Strip {
    std::string name;
    double left = 0, right = 0;
    double drawnLeft = 0, drawnRight = 0;
  };
  std::vector<std::string> notes;
  std::vector<Strip> strips;
};

// Prints the project's fence sheet as the log window's Print Fence does, through the template,
// and copies the sheet to out; empty when the job failed or opened no sheet. viewed is the list
// the fixture's viewer fills; printed, when given, gets the job's notes and the sheet's strips.
inline std::filesystem::path printFenceSheet(const std::filesystem::path& dataFile,
                                             const std::filesystem::path& templateFile,
                                             const std::filesystem::path& out, const ScriptedDialogs& dialogs,
                                             std::vector<std::filesystem::path>& viewed,
                                             FenceSheetPrinted* printed = nullptr) {
  namespace fs = std::filesystem;
  auto project = std::make_shared<clsFileData>();
  project->Open(readFile(dataFile));
  noThreadPrint job;
  job.FileData = project;
  job.TemplateData = std::make_shared<clsTemplateData>();
  job.tf = templateFile;
  job.PrintType = 1;
  viewed.clear();
  job.Run();
  EXPECT_FALSE(job.Failed) << (dialogs.messages.empty() ? "" : dialogs.messages.back());
  if (job.Failed || viewed.size() != 1) return {};
  if (printed) {
    printed->notes = job.Notes;
    printed->strips.clear();
    const auto* sheet = dynamic_cast<const clsFencePage*>(job.TemplateData->FencePage.get());
    if (sheet && sheet->FenceLog)
      for (const clsFenceLog::PlacedStrip& strip : sheet->FenceLog->placedStrips)
        printed->strips.push_back({clsFenceLog::boringName(*strip.log, strip.index), strip.left, strip.right,
                                   strip.drawnLeft, strip.drawnRight});
  }
  fs::copy_file(viewed[0], out, fs::copy_options::overwrite_existing);
  if (const char* keep = std::getenv("QV_KEEP_PAGES"))
    fs::copy_file(out, fs::path(keep) / out.filename(), fs::copy_options::overwrite_existing);
  return out;
}

// ---- where a template's log columns stand on paper ----

// The words of a text, joined by single blanks, its markup tags left out.
inline std::string wordsOfMarkup(const std::string& text) {
  std::string plain = std::regex_replace(text, std::regex("<[^>]*>"), " ");
  plain = std::regex_replace(plain, std::regex(R"(\\\\|\s+)"), " ");
  return std::string(trim(plain));
}

struct ColumnLines {
  std::vector<std::string> titles;  // the English and the metric title, their words joined by blanks
  std::string type;                 // the column's kind, in lower case ("depth", "elevation", ...)
  double xL = 0, xR = 0;
  bool leftLine = false, rightLine = false, topLine = false;  // the lines the template draws for it
};
struct LogBody {
  double top = 0;       // the section's top: the top of the column titles
  double scaleTop = 0;  // the top of the depth scale
  double scaleBottom = 0;  // the bottom of the depth scale: the columns' bottom line
  double bottom = 0;       // the section's bottom
  double left = 0, right = 0;  // the section's sides
  std::vector<ColumnLines> columns;
};

// The log section of a page kind of the template (1 the first page, 2 the later pages), in
// inches on its output paper.
inline LogBody logBody(clsTemplateData& tpl, int pageKind) {
  TemplatePage& page = tpl.Page[static_cast<std::size_t>(pageKind)];
  const double xScale = page.xScale(), yScale = page.yScale();
  LogBody body;
  for (const Section& section : page.Section) {
    if (!equalsIgnoreCase(section.Name, "log")) continue;
    const double x1 = print::inches(section.x1) * xScale;
    body.top = print::inches(section.y1);
    body.scaleTop = body.top + print::inches(section.ColumnTop);
    body.bottom = print::inches(section.y2) * yScale;
    // The columns take the section's stretch below their top, as the printing does.
    const double designBelow = print::inches(section.y2) - body.scaleTop;
    body.scaleBottom = body.scaleTop + print::inches(section.ColumnLength) *
                                           (designBelow > 0 ? (body.bottom - body.scaleTop) / designBelow : 1);
    body.left = x1;
    body.right = print::inches(section.x2) * xScale;
    for (const Column& column : tpl.Column) {
      if (!(print::inches(column.x2) > 0)) continue;
      const double xL = x1 + print::inches(column.x1) * xScale;
      body.columns.push_back({{wordsOfMarkup(column.EnglishTitle), wordsOfMarkup(column.MetricTitle)},
                              toLowerCase(column.getColumnType()),
                              xL,
                              xL + print::inches(column.Width) * xScale,
                              MiscExtends::BoolVal(column.DrawLeft),
                              MiscExtends::BoolVal(column.DrawRight),
                              MiscExtends::BoolVal(column.DrawTop)});
    }
  }
  return body;
}

// The column whose lines hold the x, or none.
inline const ColumnLines* columnAt(const LogBody& body, double x) {
  for (const ColumnLines& c : body.columns)
    if (c.xL < x && x < c.xR) return &c;
  return nullptr;
}

// How many of the page's words stand in the title band of the page kind with a word of the title
// of the column they stand in: the page kind whose titles are found is the page's.
inline int titleWordsFound(const LogBody& body, const std::vector<PlacedWord>& words) {
  int found = 0;
  for (const PlacedWord& w : words) {
    if (w.yMid() < body.top || w.yMid() > body.scaleTop) continue;
    const ColumnLines* c = columnAt(body, w.xMid());
    if (c && (c->titles[0].find(w.text) != std::string::npos || c->titles[1].find(w.text) != std::string::npos))
      ++found;
  }
  return found;
}

// The key page that closes a print of logs lays out no log columns.
inline bool isKeyPage(const std::vector<PlacedWord>& words) {
  return !wordsNamed(words, "DESCRIPTIONS").empty() && !wordsNamed(words, "ABBREVIATIONS").empty();
}

// The log section of a log page: the first page's or the later pages', whichever titles it shows.
inline const LogBody& logBodyOfPage(const LogBody& first, const LogBody& later, const std::vector<PlacedWord>& words) {
  return titleWordsFound(first, words) >= titleWordsFound(later, words) ? first : later;
}

}  // namespace qv::test
