// A one-page document on a writer, with the user libraries of LibraryFixture, finished the way
// the print drivers finish theirs: the used hatches written as tiling patterns after the page.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "LibraryFixture.h"
#include "support/PageRaster.h"
#include "patterns/HatchStencils.h"
#include "pdf/veDAD.h"
#include "support/PdfTools.h"

namespace qv::test {

class DrawingFixture : public LibraryFixture {
 protected:
  void SetUp() override {
    LibraryFixture::SetUp();
    appState().fTemporaryFolder = dir_ / "temp";
    file_ = dir_ / "page.pdf";
    pdf_ = std::make_unique<veDAD>();
    pdf_->BeginDoc(file_.string());
    pdf_->BeginPage(0);
  }
  // Ends the page, writes the patterns named and ends the document; the file must pass qpdf.
  void finish(std::vector<std::string> names, bool sheetPointSize = false) {
    pdf_->EndPage();
    writeHatchStencils(*pdf_, names, sheetPointSize);
    pdf_->EndDoc();
    if (pdfToolsAvailable()) {
      ToolResult check = qpdfCheck(file_);
      EXPECT_TRUE(check.ok) << check.output;
    }
  }
  std::string bytes() const { return readFile(file_); }
  PageRaster render(int dpi = 100) const { return PageRaster(file_, 1, dpi); }

  std::filesystem::path file_;
  std::unique_ptr<veDAD> pdf_;
};

}  // namespace qv::test
