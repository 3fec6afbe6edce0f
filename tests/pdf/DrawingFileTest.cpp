// Whole documents drawn through the writer, judged by tools we did not write: qpdf checks the
// structure, poppler renders the pages.
#include <gtest/gtest.h>

#include "pdf/veDAD.h"
#include "support/PageRaster.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"

namespace {

using qv::test::runCommand;
using qv::test::shellQuote;

bool toolsPresent() { return qv::test::pdfToolsAvailable(); }

// Two independent checks: qpdf reads the file from outside, and the test support's own check must
// report no findings.
void expectQpdfClean(const std::filesystem::path& pdf) {
  auto r = qv::test::qpdfCheck(pdf);
  EXPECT_TRUE(r.ok) << r.output;
  EXPECT_TRUE(qv::test::checkPdfStructure(qv::test::readFile(pdf)).empty());
}

TEST(DrawingFile, RedHatchFillsARectangleThroughATilingPattern) {
  if (!toolsPresent()) GTEST_SKIP() << "qpdf or poppler-utils missing";
  qv::test::TempDir dir;
  const auto pdf = dir / "hatch.pdf";
  {
    veDAD w;
    w.BeginDoc(pdf.string());
    w.BeginPage(0);
    // The pattern is named before it exists, and in other letter case than at its definition, so
    // the reference has to be resolved by the time the document ends.
    w.SetColorFill("diagonal;red");
    w.SetLineWidth(0.001f);
    // Style 5 fills without a stroke; a border would add paint along the edge and upset the colour
    // counts.
    w.DrawRect(1, 1, 3, 2, 5, 0, 255);
    w.EndPage();
    // The hatch is written after the page that paints with it, as the print jobs do.
    w.BeginTiling("Diagonal", 0, 0, 0.25f, 0.25f, 0.25f, 0.25f, 1);
    w.SetLineWidth(0.04f);
    w.SetColorLine("blue");  // a stencil carries no colour of its own
    w.DrawLine(0, 0, 0.25f, 0.25f, 0);
    w.EndTiling();
    w.EndDoc();
  }
  // The writer's block has ended by now, so the file is finished and closed before other programs
  // read it.
  expectQpdfClean(pdf);
  // At 72 dots per inch one pixel is one point, which gives 612 by 792 for Letter and lets page
  // positions be used as pixel numbers.
  qv::test::PageRaster img(pdf, 1, 72);
  ASSERT_TRUE(img.ok()) << img.error();
  ASSERT_EQ(img.width(), 612);
  ASSERT_EQ(img.height(), 792);

  // The rectangle covers 72 to 288 across and 72 to 216 down. Counting starts 4 pixels inside, so
  // pixels blended at its edges do not count.
  int red = 0, white = 0, other = 0;
  for (int y = 76; y < 212; ++y)
    for (int x = 76; x < 284; ++x) {
      auto p = img.pixel(x, y);
      if (p.r > 200 && p.g < 90 && p.b < 90) ++red;
      else if (p.r > 240 && p.g > 240 && p.b > 240) ++white;
      else if (p.b > p.r) ++other;
    }
  // 136 * 208 = 28288 pixels: more than 1414 must be red and more than 9429 white, loose bounds
  // that leave room for smoothing.
  const int inside = (212 - 76) * (284 - 76);
  EXPECT_GT(red, inside / 20) << "the hatch lines are red";
  EXPECT_GT(white, inside / 3) << "a hatch, not a solid fill";
  EXPECT_EQ(other, 0) << "no blue: the cell's own colour was ignored";

  for (int y = 0; y < img.height(); y += 3)
    for (int x = 0; x < img.width(); x += 3) {
      // A margin of 2 pixels around the rectangle is passed over, and the rest of the page is
      // sampled at every third pixel each way.
      if (x >= 70 && x < 290 && y >= 70 && y < 218) continue;
      auto p = img.pixel(x, y);
      ASSERT_TRUE(p.r > 240 && p.g > 240 && p.b > 240) << "paint outside the rectangle at " << x << "," << y;
    }
}

TEST(DrawingFile, EveryDrawingFamilyMakesAValidFile) {
  if (!toolsPresent()) GTEST_SKIP() << "qpdf or poppler-utils missing";
  qv::test::TempDir dir;
  const auto pdf = dir / "all.pdf";
  {
    veDAD w;
    w.BeginDoc(pdf.string());
    // Recorded before the first page with options 7, the frame is placed on each page by itself;
    // PlayObject further down places it once more.
    w.BeginObject("Frame (page)", 7);
    w.DrawRect(0.25f, 0.25f, 8, 10.5f, 2, 0, 255);
    w.EndObject();
    w.BeginPage(0);
    w.SetAlpha(60);
    w.BeginLayer("Notes", true, true);
    // This pattern and the "sky" gradient below are defined after the page has ended, again in
    // different letter case.
    w.SetColorFill("Sand Pattern;#8080FF");
    w.DrawRect(1, 1, 2, 1, 5, 0, 255);
    w.SetColorFill("sky");
    w.DrawCircle(5, 2, 0.75f, 4);
    w.EndLayer();
    w.SetDash("dashdot", 0);
    w.SetLineStyle(0x22, 10);
    w.DrawRect(1, 3, 3, 1.5f, 0, 0.3f, 255 - 8);
    w.SetDash("", 0);
    w.DrawPolygon(6, 4, 0.6f, 6, 2);
    w.DrawArc(2, 6, 1, 0, 270, 0.5f, true, 10, 4);
    w.DrawPolyline({1, 8, 2, 8.5, 3, 8, 4, 8.5}, 0);
    w.MoveTo(5, 8);
    w.DrawCurve(1, 5.5f, 7, 6.5f, 9, 7, 8, 0);
    w.BeginSpace(4, 9, 1, 1, 30);
    w.DrawEllipse(0, 0, 1, 0.4f, 2);
    w.EndSpace();
    w.SetColorFill("lightyellow");
    w.SetLineWidth(0.01f);
    w.BeginTable(1, 9.5f, 0);
    w.BeginRow(0.4f);
    w.BeginColumn(1);
    w.EndColumn();
    w.BeginColumn(2);
    w.EndColumn();
    w.EndRow();
    w.EndTable();
    w.PlayObject("Frame (page)");
    w.EndPage();
    w.AddGradient("Sky", 1, "white", "navy", 5, 2, 5, 2, 0, 0.75f, false, true);
    w.BeginTiling("sand pattern", 0, 0, 0.2f, 0.2f, 0.2f, 0.2f, 1);
    w.DrawCircle(0.1f, 0.1f, 0.03f, 4);
    w.EndTiling();
    w.EndDoc();
  }
  expectQpdfClean(pdf);
  auto r = runCommand("pdftoppm -r 36 -png " + shellQuote(pdf.string()) + " " + shellQuote((dir / "all").string()));
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // Leaving out the first letter finds both "Error" and "error", since the renderer may complain
  // and still exit with 0.
  EXPECT_EQ(r.output.find("rror"), std::string::npos) << r.output;
}

TEST(DrawingFile, AFrameWithOnlyItsTopSideShowsOnlyTheTop) {
  if (!toolsPresent()) GTEST_SKIP() << "qpdf or poppler-utils missing";
  qv::test::TempDir dir;
  const auto pdf = dir / "top.pdf";
  {
    veDAD w;
    w.BeginDoc(pdf.string());
    w.BeginPage(0);
    w.SetLineWidth(0.04f);
    // Mask 4 keeps the top side alone; style 2 has no fill.
    w.DrawRect(1, 1, 2, 1, 2, 0, 4);
    w.EndPage();
    w.EndDoc();
  }
  expectQpdfClean(pdf);
  qv::test::PageRaster img(pdf, 1, 72);
  ASSERT_TRUE(img.ok()) << img.error();
  ASSERT_EQ(img.width(), 612);
  // The four probes sit in the middle of each side. The line is 0.04 * 72 = 2.88 points wide and
  // centred on the edge, so a side that was wrongly drawn would darken its probe.
  auto dark = [&](int x, int y) { return img.pixel(x, y).r < 128; };
  EXPECT_TRUE(dark(144, 72)) << "top side";
  EXPECT_FALSE(dark(144, 144)) << "bottom side";
  EXPECT_FALSE(dark(72, 108)) << "left side";
  EXPECT_FALSE(dark(216, 108)) << "right side";
}

}  // namespace
