// A page template (".tpl") in memory: the loaded XML document and the model read from it (column
// definitions and their printed order, log-header fields, page furniture, title block, the three
// page kinds and the fence sheet), plus the state of a running print job. Saving writes the model
// back into the same document, so whatever the model does not know survives.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "template/Column.h"
#include "template/Header.h"
#include "template/PageItem.h"
#include "template/TemplatePage.h"
#include "template/FenceSheet.h"
#include "template/clsTitleBlock.h"

class clsFileData;
class veDAD;
namespace qv {
class PatternLibraryCache;
}

class clsTemplateData {
 public:
  clsTemplateData();
  ~clsTemplateData();
  clsTemplateData(const clsTemplateData&) = delete;
  clsTemplateData& operator=(const clsTemplateData&) = delete;

  pugi::xml_document xml;
  std::filesystem::path File;
  std::shared_ptr<clsFileData> fd;
  std::unique_ptr<qv::FenceSheet> FencePage;
  std::vector<::Column> Column;
  std::vector<std::string> Displayed;
  std::string BlowCountChartMargin = "0.05 in";
  std::vector<::Header> Headers;
  // Shared with the three pages, which all show the same furniture.
  std::shared_ptr<std::vector<::PageItem>> PageItem = std::make_shared<std::vector<::PageItem>>();
  std::unique_ptr<clsTitleBlock> TitleBlock;
  std::vector<TemplatePage> Page;
  bool printColor = true;
  bool printBackColor = false;
  std::string CenterColumns = "false";
  std::string ColumnsStartAt = "0 in";

  // State of a running print job, owned by the printing.
  std::unique_ptr<veDAD> pdf;
  std::filesystem::path prnFile;
  // prnFile is the dated file the job took for itself in the temporary folder (not one the
  // user chose): a job given up removes it again.
  bool prnFileReserved = false;
  std::vector<std::string> hatchList;
  // The materials and samplers the printed logs used, each name once in any case: an automatic
  // key lists the library's entries found here.
  std::vector<std::string> MaterialList;
  std::vector<std::string> SamplerList;
  bool Cancelled = false;
  bool blankLogs = false;
  std::string optionsKeyTitle;
  std::string optionsKeyFigureNumber;
  bool optionsPrintColor = true;
  // The libraries every fill of the job looks entries up in, loaded once per job.
  std::shared_ptr<qv::PatternLibraryCache> libraries;
  // What the job did differently from what was asked, one sentence each (a log printed on one
  // page because the template's page amounts cannot hold it, say).
  std::vector<std::string> printNotes;

  // One number per text, read the program's locale-independent way.
  static std::vector<double> ArrayToDouble(const std::vector<std::string>& texts);
  // Kept for callers of the class's interface; it never gives a list.
  static std::optional<std::vector<std::string>> RemoveDuplicates(const std::vector<std::string>& texts);

  // Reads a template file into the model. With columnsOnly only the file, the document, the
  // fence sheet and the columns are refreshed. Throws qv::XmlReadError for a file that cannot be
  // read or is not well-formed, leaving the model as it was.
  void OpenTemplate(const std::filesystem::path& file, bool columnsOnly);

  // Writes the model into the document and the document over File, through a temporary file so
  // that a failed save leaves the old template whole. Throws qv::FileWriteError when the file
  // cannot be written or a name of the model (a page item's type) cannot be an XML element name;
  // the latter before anything is written. Needs a full opening first (std::logic_error).
  void SaveTemplate();

  // Show the Page Setup or Column Setup window on this template; true when the user confirmed.
  // After Column Setup, confirmed or not, the displayed columns are laid out again.
  bool EditPage();
  bool EditColumns();

  // Orders the header fields by their screen caption index; fields whose index is no whole
  // number from 1 on, or is taken by an earlier field, follow in their old order.
  void SortHeaders();

  // Places the displayed columns side by side from "0 in", in display order.
  void layoutDisplayedColumns();

  // Printing. Defined by the printing layer (print/); the template model itself never draws.
  //
  // Begins the job's document: in outputFile, or in a new dated file of the temporary folder.
  // appendFile is not used (nothing is ever appended).
  void Print_Initialize(const std::optional<std::filesystem::path>& appendFile,
                        const std::optional<std::filesystem::path>& outputFile);
  // Adds the pages of log logIndex of fd (or, with keyPage, the key page drawn with that log).
  // The second number is not read.
  void Print(int logIndex, int unused, bool keyPage);
  // Writes every hatch the pages used once, ends the document and, unless the job was cancelled
  // or printed to a file the user chose, opens it in the viewer.
  void Print_Close(bool directToFile);
  // Drops the unfinished document of a job that failed, so nothing half-written is left behind,
  // nor the empty file the job had taken for it.
  void Print_Abort() noexcept;
  void readStencils();

 private:
  void readHeaders(pugi::xml_node root);
  void checkNamesBeforeSave() const;
};
