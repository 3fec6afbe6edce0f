// One page kind of a template (the key page, a log's first page or its remaining pages): its
// design and output paper, the key's title and figure, the log depth one page holds, the depth
// ticks, its three sections, its key boxes and legends, and the template's page furniture.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "template/PageItem.h"
#include "template/Section.h"
#include "template/SymbolLegend.h"
#include "template/TextBox.h"

class Header;
class LogData;
class clsTitleBlock;
class veDAD;

class TemplatePage {
 public:
  bool AutoMaterials = false;
  bool AutoSamplers = false;
  std::string Figure = "A-1";
  std::string KeyTitle = "Key to Log of Boring";
  std::string LogAmount = "0";
  std::string MinorTicksPerMajor = "5";
  // The template's own list of page furniture, shared by its three pages.
  std::shared_ptr<std::vector<::PageItem>> PageItem = std::make_shared<std::vector<::PageItem>>();
  std::string ScaleToPaper = "true";
  std::vector<::Section> Section;
  std::string SpaceBetween = "0.1 in";
  std::vector<::SymbolLegend> SymbolLegend;
  std::vector<::TextBox> TextBox;
  std::string TickInterval = "5";

  const std::string& PaperSizeDesign() const { return mPaperSizeDesign; }
  void PaperSizeDesign(const std::string& name);
  const std::string& PaperSizeOutput() const { return mPaperSizeOutput; }
  void PaperSizeOutput(const std::string& name);

  // The PDF writer's page-size code of a paper name (any letter case); 8, Letter, for others.
  static int ConvertToPDFPaperSize(const std::string& name);

  void SetDesignPaperSizes();
  void SetOutputPaperSizes();
  // Output paper width (height) over design paper width (height).
  double xScale();
  double yScale();

  // Draws one page of a log (pageNumber 1, 2, ...) or the key page (0) on the begun page of pdf:
  // paper size, sections, page furniture, company box. Returns the names of the hatches used,
  // in order, duplicates kept. Defined by the printing layer (print/).
  std::vector<std::string> Print(veDAD& pdf, int pageNumber, int pageCount, const std::vector<double>& logAmounts,
                                 LogData& log, std::vector<::Column>& columns,
                                 const std::vector<std::string>& displayed, std::vector<::Header>* headers,
                                 clsTitleBlock* titleBlock, const std::optional<std::filesystem::path>& dataFile,
                                 const std::optional<std::filesystem::path>& templateFile, bool blankLog,
                                 std::vector<std::string>& materials, std::vector<std::string>& samplers,
                                 bool printColor, bool printBackColor, const std::string& keyFigureNumber,
                                 const std::string& keyTitle);

  // Fills the page from its element (NilObjectException for none). The page index (0 key
  // page, 1 first page, 2 remaining pages) decides only whether the top section gets the key
  // titles.
  void SetData(pugi::xml_node element, int pageIndex);
  // Rewrites the page's element in place (NilObjectException for none).
  void SaveData(pugi::xml_node element) const;

  // The page sizes in the writer's default unit, centimetres; only their ratios are used.
  double pageWidthDesign() const { return PageWidthDesign; }
  double pageHeightDesign() const { return PageHeightDesign; }

 private:
  std::string mPaperSizeDesign = "letter";
  std::string mPaperSizeOutput = "letter";
  double PageHeightDesign = 0;
  double PageHeightOutput = 0;
  double PageWidthDesign = 0;
  double PageWidthOutput = 0;
};
