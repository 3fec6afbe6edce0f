// A document with pages on which single template columns of one log are printed, as the section
// printer calls them: the user libraries of LibraryFixture, a letter page in inches, and the
// texts and pixels of the finished file read back through poppler.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/LogData.h"
#include "model/MaterialLibrary.h"
#include "patterns/HatchStencils.h"
#include "patterns/LibraryFixture.h"
#include "patterns/MaterialLibrarySource.h"
#include "patterns/PatternLibraryCache.h"
#include "pdf/veDAD.h"
#include "support/PageRaster.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"
#include "template/Column.h"

namespace qv::test {

class ColumnPage : public LibraryFixture {
 protected:
  // The log body of every page: the header area from 1 in to 1.5 in, the depth scale from
  // 1.5 in to 9.5 in, the section starting at 0.5 in.
  static constexpr double kTop = 1.5;
  static constexpr double kBottom = 9.5;
  static constexpr double kOffset = 0.5;

  void SetUp() override {
    LibraryFixture::SetUp();
    appState().fTemporaryFolder = dir_ / "temp";
    std::filesystem::create_directories(appState().fTemporaryFolder);
    std::filesystem::permissions(appState().fTemporaryFolder, std::filesystem::perms::owner_all);
    installMaterialLibrarySource();
    file_ = dir_ / "log.pdf";
    pdf_ = std::make_unique<veDAD>();
    pdf_->SetScale(1, 1);
    pdf_->SetPaperSize(255, 8.5f, 11);
    pdf_->BeginDoc(file_.string());
    pdf_->SetFont("Arial", 8, 0, 0);
    pdf_->BeginPage(0);
    log_.Layers.clear();
  }
  void TearDown() override {
    setMaterialLibraryLoader(nullptr);
    LibraryFixture::TearDown();
  }

  // A column of the type at x1 (inches from the section's left edge) and width, with no frame
  // lines, ticks or title unless a test asks for them; a depth or elevation column draws no
  // material boundaries across it either, as the templates draw them.
  static Column column(ztColumnType type, double x1 = 1, double width = 2) {
    Column c;
    c.ColumnType = std::to_string(static_cast<int>(type));
    c.x1 = std::to_string(x1) + " in";
    c.Width = std::to_string(width) + " in";
    if (type == ztColumnType::Depth || type == ztColumnType::Depth2 || type == ztColumnType::Elevation ||
        type == ztColumnType::Elevation2)
      c.PrintBoundary = "0";
    c.DrawTop = "0";
    c.DrawLeft = "0";
    c.DrawRight = "0";
    c.EnglishTitle = "";
    c.MetricTitle = "";
    c.FontSize = "8";
    return c;
  }

  Layer& addLayer(const std::string& top, const std::string& bottom, const std::string& boundary = "Known (---)",
                  const std::string& soil = "", const std::string& description = "") {
    auto layer = std::make_shared<Layer>();
    layer->Top = top;
    layer->Bottom = bottom;
    layer->Boundary = boundary;
    layer->SoilType = soil;
    layer->Description = description;
    log_.Layers.push_back(layer);
    return *layer;
  }

  // Prints the column for the page from depth top to depth bottom and collects its hatches; a
  // well column sets the well's labels in the remarks column given.
  void print(Column& c, double top, double bottom, double xScale = 1, Column* remarks = nullptr) {
    std::vector<std::string>& used =
        c.Print(*pdf_, "0.5 in", "1 in", "1.5 in", "9.5 in", top, bottom, log_, kOffset, 8.0, xScale, nullptr,
                remarks, materials_, samplers_, printColor_, printBackColor_);
    hatches_.insert(hatches_.end(), used.begin(), used.end());
  }
  void nextPage() {
    pdf_->EndPage();
    pdf_->BeginPage(0);
  }
  // Ends the document with the used hatches as patterns; the file must pass qpdf.
  void finish() {
    pdf_->EndPage();
    writeHatchStencils(*pdf_, hatches_, false);
    pdf_->EndDoc();
    // QV_KEEP_PAGES names a folder where the finished pages are kept to be looked at.
    if (const char* keep = std::getenv("QV_KEEP_PAGES")) {
      const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
      std::filesystem::copy_file(file_, std::filesystem::path(keep) / (std::string(test->name()) + ".pdf"),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    if (pdfToolsAvailable()) {
      ToolResult check = qpdfCheck(file_);
      EXPECT_TRUE(check.ok) << check.output;
    }
  }
  // The page y of a depth on a page from top to bottom.
  static double yOf(double depth, double top, double bottom) {
    return kTop + (depth - top) * (kBottom - kTop) / (bottom - top);
  }

  std::vector<PlacedWord> words(int page = 1) const { return placedWords(file_, page); }
  PageRaster render(int page = 1, int dpi = 100) const { return PageRaster(file_, page, dpi); }

  std::filesystem::path file_;
  std::unique_ptr<veDAD> pdf_;
  LogData log_;
  std::vector<std::string> materials_;
  std::vector<std::string> samplers_;
  std::vector<std::string> hatches_;
  bool printColor_ = true;
  bool printBackColor_ = false;
};

}  // namespace qv::test
