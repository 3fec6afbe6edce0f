// Whole documents, judged by independent tools and by their bytes.
#include <gtest/gtest.h>

#include "support/PdfTools.h"
#include "support/TestSupport.h"
#include "pdf/veDAD.h"

namespace {

using qv::test::TempDir;

class Writer : public veDAD {
 public:
  using veDAD::aLAYER;
  using veDAD::aLINK;
  using veDAD::aPAGE;
  using veDAD::mvarLAYERCount;
  using veDAD::mvarLINKCount;
  using veDAD::zzAddData;
  using veDAD::zzGrownUpperBound;
};

void addLayer(Writer& w, const std::string& name, bool visible, bool listed) {
  w.mvarLAYERCount += 1;
  if (static_cast<std::int64_t>(w.aLAYER.size()) <= w.mvarLAYERCount) w.aLAYER.resize(w.mvarLAYERCount + 10);
  w.aLAYER[w.mvarLAYERCount] = LayerDescriptor{name, 0, listed, visible};
}

void addDestination(Writer& w, const std::string& name, std::int64_t page, const std::string& relative) {
  w.mvarLINKCount += 1;
  if (static_cast<std::int64_t>(w.aLINK.size()) <= w.mvarLINKCount) w.aLINK.resize(w.mvarLINKCount + 10);
  w.aLINK[w.mvarLINKCount] = LinkDescriptor{name, "/Fit", page, relative};
}

void expectSound(const std::filesystem::path& pdf) {
  std::string bytes = qv::test::readFile(pdf);
  for (const std::string& p : qv::test::checkPdfStructure(bytes)) ADD_FAILURE() << pdf << ": " << p;
  if (!qv::test::pdfToolsAvailable()) return;
  qv::test::ToolResult check = qv::test::qpdfCheck(pdf);
  EXPECT_TRUE(check.ok) << check.output;
}

}  // namespace

TEST(veDADDocument, EmptyDocumentIsValidLetterPage) {
  TempDir dir;
  auto pdf = dir / "empty.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  w.EndDoc();
  expectSound(pdf);
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "poppler tools missing";
  auto info = qv::test::pdfInfo(pdf);
  ASSERT_TRUE(info.ok) << info.output;
  EXPECT_EQ(qv::test::pdfInfoField(info.output, "Pages"), "1");
  EXPECT_EQ(qv::test::pdfInfoField(info.output, "Page size"), "612 x 792 pts (letter)");
  EXPECT_EQ(qv::test::pdfInfoField(info.output, "PDF version"), "1.3");
}

TEST(veDADDocument, PagesWithMarginsRotationLayersAndDestinationsAreValid) {
  TempDir dir;
  auto pdf = dir / "full.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  w.SetMargins(0.5f, 0.5f, 1, 1, true);
  for (int page = 1; page <= 4; ++page) {
    w.BeginPage(0);
    if (page == 2) w.SetPageView(1);
    if (page == 3) w.SetPageView(4);
    w.zzAddData("0 0 100 100 re f");
  }
  addLayer(w, "Notes", true, true);
  addLayer(w, "SCREEN", false, true);
  addLayer(w, "PRINTER", true, false);
  addDestination(w, "/First", 1, "");
  addDestination(w, "/Last", -1, "");
  addDestination(w, "/Next", 2, "#next");
  w.EndDoc();
  expectSound(pdf);
  std::string bytes = qv::test::readFile(pdf);
  EXPECT_EQ(bytes.substr(0, 9), "%PDF-1.5\n");
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "poppler tools missing";
  auto info = qv::test::pdfInfo(pdf);
  EXPECT_EQ(qv::test::pdfInfoField(info.output, "Pages"), "4");
  EXPECT_EQ(qv::test::pdfInfoField(info.output, "PDF version"), "1.5");
  for (int page = 1; page <= 4; ++page) {
    auto png = dir / ("page" + std::to_string(page) + ".png");
    auto r = qv::test::renderPage(pdf, page, png);
    EXPECT_TRUE(r.ok) << "page " << page << ": " << r.output;
  }
}
