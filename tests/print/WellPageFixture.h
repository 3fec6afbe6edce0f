// One Letter page in inches on a writer, with the user libraries of LibraryFixture, a log and a
// column to draw it with: the renderers of samples, recoveries, water and the well are called
// directly on a column given the page state that the column frame sets before calling them.
// Finishing writes the used hatches as tiling patterns, as the print job does, and judges the
// file with qpdf.
#pragma once

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "patterns/HatchStencils.h"
#include "patterns/LibraryFixture.h"
#include "pdf/veDAD.h"
#include "support/PageRaster.h"
#include "support/PdfTools.h"
#include "template/Column.h"

namespace qv::test {

class WellPageFixture : public LibraryFixture {
 protected:
  void SetUp() override {
    LibraryFixture::SetUp();
    appState().fTemporaryFolder = dir_ / "temp";
    std::filesystem::create_directories(appState().fTemporaryFolder);
    file_ = dir_ / "page.pdf";
    pdf_ = std::make_unique<veDAD>();
    pdf_->SetScale(1, 1);
    pdf_->SetPaperSize(255, 8.5f, 11);
    pdf_->BeginDoc(file_.string());
    pdf_->BeginPage(0);
    pdf_->SetFont("Arial", 6, 0, 0);
    pdf_->SetLineWidth(0.0175f);
    log_ = std::make_shared<LogData>();
  }

  // The column as the frame leaves it for the renderers: placed at x (inches) and w wide, the
  // depth window top..bottom drawn from page y y1 to y2.
  void place(Column& c, double x, double w, double top, double bottom, double y1 = 1, double y2 = 10) {
    c.x1 = qv::numberToText(x) + " in";
    c.Width = qv::numberToText(w) + " in";
    c.y1 = qv::numberToText(y1) + " in";
    c.y2 = qv::numberToText(y2) + " in";
    c.topDepth = top;
    c.bottomDepth = bottom;
    c.ld = log_.get();
    c.pdf = pdf_.get();
  }

  // The page y of a depth on a column placed by place().
  static double yOf(double depth, double top, double bottom, double y1 = 1, double y2 = 10) {
    return (depth - top) * (y2 - y1) / (bottom - top) + y1;
  }

  // Ends the page (and any further pages begun), writes the patterns named, ends the document
  // and checks it with qpdf.
  void finish(std::vector<std::string> names) {
    pdf_->EndPage();
    writeHatchStencils(*pdf_, names, false);
    pdf_->EndDoc();
    if (pdfToolsAvailable()) {
      ToolResult check = qpdfCheck(file_);
      EXPECT_TRUE(check.ok) << check.output;
    }
  }
  PageRaster render(int page = 1, int dpi = 100) const { return PageRaster(file_, page, dpi); }

  // Ends the page and begins the next one, with the font and line width of the first.
  void nextPage() {
    pdf_->EndPage();
    pdf_->BeginPage(0);
    pdf_->SetFont("Arial", 6, 0, 0);
    pdf_->SetLineWidth(0.0175f);
  }

  // One word of pdftotext -bbox, its box in page inches.
  struct Word {
    std::string text;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double cx() const { return (x1 + x2) / 2; }
    double cy() const { return (y1 + y2) / 2; }
  };
  std::vector<Word> words(int page = 1) const;
  // The words of the page whose text is exactly text.
  std::vector<Word> find(const std::string& text, int page = 1) const;
  std::string bytes() const { return readFile(file_); }

  std::filesystem::path file_;
  std::unique_ptr<veDAD> pdf_;
  std::shared_ptr<LogData> log_;
};

inline std::vector<WellPageFixture::Word> WellPageFixture::words(int page) const {
  std::vector<Word> found;
  CommandResult r = runCommand("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) + " " +
                               shellQuote(file_.string()) + " - 2>/dev/null");
  static const std::regex word(
      R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(r.output.begin(), r.output.end(), word); it != std::sregex_iterator(); ++it) {
    Word w;
    w.x1 = qv::parseNumber((*it)[1].str()) / 72;
    w.y1 = qv::parseNumber((*it)[2].str()) / 72;
    w.x2 = qv::parseNumber((*it)[3].str()) / 72;
    w.y2 = qv::parseNumber((*it)[4].str()) / 72;
    w.text = (*it)[5];
    w.text = qv::replaceAll(w.text, "&lt;", "<");
    w.text = qv::replaceAll(w.text, "&gt;", ">");
    w.text = qv::replaceAll(w.text, "&quot;", "\"");
    w.text = qv::replaceAll(w.text, "&amp;", "&");
    found.push_back(w);
  }
  return found;
}

inline std::vector<WellPageFixture::Word> WellPageFixture::find(const std::string& text, int page) const {
  std::vector<Word> all = words(page), matching;
  for (const Word& w : all)
    if (w.text == text) matching.push_back(w);
  return matching;
}

}  // namespace qv::test
