// ImportPage: pages of other PDF files placed in a box as form objects, each copied once per
// document with everything its resources lead to; judged by qpdf, pdftotext and pdftoppm.
#include <gtest/gtest.h>

#include <cmath>

#include "ImportTestSupport.h"
#include "base/TextUtil.h"
#include "support/PageRaster.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"

using namespace qv::test;
namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// Runs call and gives the lines it appended to the page content. The content is measured before
// and after and the tail is split at the carriage returns, so call must only append to the current
// page's content, not open another page.
Lines linesAdded(Importer& w, const std::function<void()>& call) {
  const std::string before = w.content();
  call();
  Lines lines = qv::split(w.content().substr(before.size()), "\r");
  if (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
  return lines;
}

// Has qpdf check the finished file. A failure is reported with qpdf's output but does not end the
// test, so the checks after it still run. Call it after EndDoc, when the file is complete.
void expectSound(const fs::path& pdf) {
  const ToolResult check = qpdfCheck(pdf);
  EXPECT_TRUE(check.ok) << pdf << "\n" << check.output;
}

// A document in points whose first page has the given size.
void beginPoints(Importer& w, const fs::path& out, float width = 612, float height = 792) {
  // The scale is set before the paper size so that width and height are taken as points, and the
  // size is set before BeginPage so that the first page opens with it.
  w.BeginDoc(out.string());
  w.SetScale(0, 1);
  w.SetPaperSize(255, width, height);
  w.BeginPage(0);
}

// Share of pixels that differ clearly between two renderings of the same size.
double differingShare(const PageRaster& a, const PageRaster& b) {
  // Renderings of different size count as wholly different, which fails every limit the tests set.
  // It also keeps the loop below from asking b for pixels it does not have. Callers assert first
  // that both renderings are ok.
  if (a.width() != b.width() || a.height() != b.height()) return 1;
  int differ = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      // One colour channel more than 60 apart is enough to count a pixel. Smaller differences,
      // such as those along smoothed edges, are ignored.
      const Rgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(p.r - q.r) > 60 || std::abs(p.g - q.g) > 60 || std::abs(p.b - q.b) > 60) ++differ;
    }
  // The cast comes before the division: dividing the integers would give 0 for anything short of a
  // complete difference.
  return static_cast<double>(differ) / (a.width() * a.height());
}

// A source whose page 1 (612 x 792) and page 2 (300 x 400) both use font 5.
std::string sharedFontFile() {
  // Both pages name the same resource dictionary, object 6, and through it the same font. Placing
  // the second page should therefore add its form and no second copy of the font.
  return buildPdf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
                   "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources 6 0 R /Contents 7 0 R >>",
                   "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Resources 6 0 R /Contents 8 0 R >>",
                   "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>", "<< /Font << /F1 5 0 R >> >>",
                   streamBody("", "BT /F1 24 Tf 72 700 Td (First) Tj ET"),
                   streamBody("", "BT /F1 24 Tf 20 300 Td (Second) Tj ET")},
                  "/Root 1 0 R");
}

}  // namespace

TEST(veDADImportPage, WorkedPlacementExamples) {
  TempDir dir;
  writeFile(dir / "src.pdf", sharedFontFile());
  const std::string src = (dir / "src.pdf").string();
  Importer w;
  beginPoints(w, dir / "out.pdf");
  // A box of width 0 and height 0 keeps the page's own size. The matrix takes the form's top edge,
  // y = 792, to -792 + 792 = 0 and its bottom edge to 792, because the surrounding content counts
  // y downwards from the top of the page.
  EXPECT_EQ(linesAdded(w, [&] { w.ImportPage(src, 1, 0, 0, 0, 0); }),
            (Lines{"q", "1 0 0 -1 0 792 cm", "/_PDF_1.1 Do", "Q"}));
  // The inch: the height follows the page's proportions.
  w.SetScale(1, 1);
  // In inches the box stands at 72, 144 points and is 288 wide. The scale is 288 / 612 = 0.471,
  // the height 792 * 288 / 612 = 372.706, and the last matrix value is the box's lower edge, 144 +
  // 372.706 = 516.706.
  EXPECT_EQ(linesAdded(w, [&] { w.ImportPage(src, 1, 1, 2, 4, 0); }),
            (Lines{"q", "0.471 0 0 -0.471 72 516.706 cm", "/_PDF_1.1 Do", "Q"}));
  // The current position becomes the box's upper left corner, in points although the call was made
  // in inches.
  EXPECT_FLOAT_EQ(w.mvarCurrX, 72);
  EXPECT_FLOAT_EQ(w.mvarCurrY, 144);
  // The rectangle is kept with y counting upwards from the page's bottom: left 72, top 792 - 144 =
  // 648, right 72 + 288 = 360, bottom 792 - 516.706 = 275.294.
  EXPECT_NEAR(w.mvarLastSpaceRect[0], 72, 1e-3);
  EXPECT_NEAR(w.mvarLastSpaceRect[1], 648, 1e-3);
  EXPECT_NEAR(w.mvarLastSpaceRect[2], 360, 1e-3);
  EXPECT_NEAR(w.mvarLastSpaceRect[3], 275.294, 1e-3);
  // Both sides given: stretched. Width 0: from the height.
  EXPECT_EQ(linesAdded(w, [&] { w.ImportPage(src, 1, 0, 0, 1, 1); })[1], "0.118 0 0 -0.091 0 72 cm");
  // Page 2 is 300 x 400. Four inches are 288 points, so the scale is 288 / 400 = 0.72 in both
  // directions and the width follows as 216.
  EXPECT_EQ(linesAdded(w, [&] { w.ImportPage(src, 2, 0, 0, 0, 4); })[1], "0.72 0 0 -0.72 0 288 cm");
  // Another file's page of the same number has a name of its own.
  writeFile(dir / "other.pdf", sharedFontFile());
  // The name joins the file's position in the table and the page number, so page 1 of the second
  // file cannot collide with page 1 of the first.
  EXPECT_EQ(linesAdded(w, [&] { w.ImportPage((dir / "other.pdf").string(), 1, 0, 0, 0, 0); })[2], "/_PDF_2.1 Do");
  // The space after each name belongs to the search: without it /_PDF_1.1 would also match a name
  // such as /_PDF_1.10.
  EXPECT_EQ(w.mvarOBJResource.find("/_PDF_1.1 "), 0u);
  EXPECT_NE(w.mvarOBJResource.find("/_PDF_1.2 "), std::string::npos);
  EXPECT_NE(w.mvarOBJResource.find("/_PDF_2.1 "), std::string::npos);
  w.EndDoc();
  expectSound(dir / "out.pdf");
  const std::string bytes = readFile(dir / "out.pdf");
  EXPECT_NE(bytes.find("   /BBox [0 0 612 792 ]"), std::string::npos);
  EXPECT_EQ(bytes.substr(0, 8), "%PDF-1.4");  // the version the source needs
}

TEST(veDADImportPage, CopiedObjectsAreNumberedDepthFirst) {
  // Fonts 5 and 7 share descriptor 6, whose font file is 8; image 9 has its length in 10.
  TempDir dir;
  // One RGB pixel with 8 bits per component takes exactly three bytes, which is also the value
  // held by object 10.
  const std::string image = "\x01\x02\x03";
  std::vector<std::string> bodies = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Resources 4 0 R /Contents 11 0 R >>",
      "<< /Font << /F1 5 0 R /F2 7 0 R >> /XObject << /Im1 9 0 R >> >>",
      "<< /Type /Font /Subtype /TrueType /BaseFont /A /FontDescriptor 6 0 R >>",
      "<< /Type /FontDescriptor /FontName /A /FontFile2 8 0 R >>",
      "<< /Type /Font /Subtype /TrueType /BaseFont /A /FontDescriptor 6 0 R >>",
      streamBody("", "font"),
      "<< /Type /XObject /Subtype /Image /Width 1 /Height 1 /ColorSpace /DeviceRGB /BitsPerComponent 8 /Length 10 0 R >>\nstream\n" +
          image + "\nendstream",
      "3",
      streamBody("", "q Q")};
  writeFile(dir / "src.pdf", buildPdf(bodies, "/Root 1 0 R"));
  Importer w;
  beginPoints(w, dir / "out.pdf");
  while (w.mvarXREFCount < 20) w.mvarXREFCount = 20;
  // With the object counter at 20, the first copy gets number 21. The string is the page's
  // resource dictionary as the source has it, references included.
  std::string resources = "<< /Font << /F1 5 0 R /F2 7 0 R >> /XObject << /Im1 9 0 R >> >>";
  // GetInfo makes the source the current file and fills its entry, which zzPrsUpdateRef needs to
  // find the objects behind the references.
  w.GetInfo((dir / "src.pdf").string());
  // The reader is opened by hand because the test calls zzPrsUpdateRef directly instead of going
  // through ImportPage.
  w.mvarImpFileBinaryStream = std::make_unique<qv::ImportFileReader>(dir / "src.pdf");
  // The references are rewritten in place. An object gets its number after the objects it leads
  // to: F1 goes 5, 6, 8, so 8 becomes 21, 6 becomes 22 and 5 becomes 23. F2 finds descriptor 6
  // already copied, so 7 is simply the next, 24, and image 9 is 25.
  w.zzPrsUpdateRef(resources);
  w.mvarImpFileBinaryStream.reset();
  EXPECT_EQ(resources, "<< /Font << /F1 23 0 R /F2 24 0 R >> /XObject << /Im1 25 0 R >> >>");
  EXPECT_EQ(w.mvarXREFCount, 25);
  // ObjNewId is indexed by the source's object number and gives the number in the output, with 0
  // for an object that was not copied. This is what lets two fonts share one descriptor.
  const auto& ids = w.current().ObjNewId;
  EXPECT_EQ(ids[8], 21);
  EXPECT_EQ(ids[6], 22);
  EXPECT_EQ(ids[5], 23);
  EXPECT_EQ(ids[7], 24);
  EXPECT_EQ(ids[9], 25);
  EXPECT_EQ(ids[10], 0);  // the length was made direct, so object 10 is never copied
  // Placing the page now copies nothing further but the content's form.
  w.ImportPage((dir / "src.pdf").string(), 1, 0, 0, 0, 0);
  // The fonts and the image are found in ObjNewId, so the counter moves by one, from 25 to 26.
  EXPECT_EQ(w.mvarXREFCount, 26);
  w.EndDoc();
  expectSound(dir / "out.pdf");
  const std::string out = readFile(dir / "out.pdf");
  // The copied descriptor must point to the font file's new number, not to the source's 8.
  EXPECT_NE(objectText(out, 22).find("/FontFile2 21 0 R"), std::string::npos);
  EXPECT_NE(objectText(out, 25).find("/Length 3"), std::string::npos);
}

TEST(veDADImportPage, PagesAndPlacementsShareTheirCopies) {
  if (!importToolsAvailable()) GTEST_SKIP() << "PDF tools missing";
  TempDir dir;
  writeFile(dir / "src.pdf", sharedFontFile());
  const std::string src = (dir / "src.pdf").string();
  Importer w;
  beginPoints(w, dir / "out.pdf");
  w.ImportPage(src, 2, 0, 0, 0, 0);
  // The same page at another place needs just another matrix and Do; the form from the first call
  // serves again.
  w.ImportPage(src, 2, 300, 0, 0, 0);
  w.BeginPage(0);
  w.ImportPage(src, 1, 0, 0, 0, 0);
  // The same file under another spelling is the same entry: nothing is copied again.
  fs::create_directory(dir / "sub");
  w.ImportPage((dir / "sub" / ".." / "src.pdf").string(), 2, 0, 0, 100, 0);
  w.EndDoc();
  expectSound(dir / "out.pdf");
  // A document with two pages and no imports shows how many objects the writer makes by itself.
  // Subtracting its counts leaves what the imports added, whatever the writer's own share is.
  Importer empty;
  beginPoints(empty, dir / "empty.pdf");
  empty.BeginPage(0);
  empty.EndDoc();
  const ObjectCounts counts = countObjects(dir / "out.pdf"), own = countObjects(dir / "empty.pdf");
  // One form for each source page used, although there were four placements.
  EXPECT_EQ(counts.forms, 2);
  EXPECT_EQ(counts.fonts, own.fonts + 1);
  // The two forms and the font: the resource dictionary is written into each form, and nothing
  // else is copied.
  EXPECT_EQ(counts.total, own.total + 3);
  const std::string out = readFile(dir / "out.pdf");
  // Splitting gives one piece more than there are separators, so three uses of the name make four
  // pieces.
  EXPECT_EQ(qv::split(out, "/_PDF_1.2 Do").size(), 4u);  // three placements of page 2
}

TEST(veDADImportPage, SourcesMadeByOtherToolsPlaceAsTheyShow) {
  if (!importToolsAvailable()) GTEST_SKIP() << "PDF tools missing";
  TempDir dir;
  const ToolSources sources(dir.path());
  for (const auto& [tool, file] : sources.all()) {
    SCOPED_TRACE(tool);
    // Full size on a page of the source's size: the rendering matches the source's.
    const fs::path full = dir / (tool + "-full.pdf");
    {
      Importer w;
      beginPoints(w, full);
      w.ImportPage(file.string(), 1, 0, 0, 0, 0);
      w.BeginPage(0);
      // The second page takes the size of the source's page 2. With another size differingShare
      // would return 1 and the comparison below would fail.
      w.SetPaperSize(255, 300, 400);
      w.ImportPage(file.string(), 2, 0, 0, 0, 0);
      w.EndDoc();
    }
    expectSound(full);
    for (int page = 1; page <= 2; ++page) {
      const PageRaster a(file, page, 40), b(full, page, 40);
      ASSERT_TRUE(a.ok() && b.ok());
      // Up to one pixel in a hundred may differ. At 40 dots per inch a page of 612 x 792 points
      // has 340 x 440 pixels, so the limit is just under 1496 of them.
      EXPECT_LT(differingShare(a, b), 0.01) << "page " << page;
    }
    // Scaled into a box: the words stand inside it, at the scale asked.
    const fs::path scaled = dir / (tool + "-scaled.pdf");
    {
      Importer w;
      beginPoints(w, scaled);
      // The width of 306 is half of 612, which makes the scale 0.5 and the height 396.
      w.ImportPage(file.string(), 1, 100, 50, 306, 0);
      w.EndDoc();
    }
    expectSound(scaled);
    const std::vector<Word> source = wordsOnPage(file, 1), placed = wordsOnPage(scaled, 1);
    // Without words in the source the loop below would check nothing and pass. The equal count
    // asserted next keeps its indexing within both lists.
    ASSERT_FALSE(source.empty());
    ASSERT_EQ(placed.size(), source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
      EXPECT_EQ(placed[i].text, source[i].text);
      // A placed word stands at the box's corner plus half its distance in the source: one
      // starting at 72 belongs at 100 + 36 = 136. The tolerance is 1.5 points.
      EXPECT_NEAR(placed[i].xMin, 100 + source[i].xMin * 0.5, 1.5);
      EXPECT_NEAR(placed[i].yMin, 50 + source[i].yMin * 0.5, 1.5);
      EXPECT_NEAR(placed[i].xMax - placed[i].xMin, (source[i].xMax - source[i].xMin) * 0.5, 1.5);
      EXPECT_GE(placed[i].xMin, 100);
      // The box's lower edge is 50 + 396 = 446, with y counted downwards as the word positions
      // are.
      EXPECT_LE(placed[i].yMax, 50 + 396);
    }
  }
}

TEST(veDADImportPage, RenderingsSavedForLooking) {
  if (!importToolsAvailable()) GTEST_SKIP() << "PDF tools missing";
  // Two sources side by side on one page, kept under the build folder to be looked at.
  TempDir dir;
  const ToolSources sources(dir.path());
  // The output goes outside the temporary folder, so it is still there after the test has ended.
  const fs::path out = fs::path(QV_SOURCE_DIR) / "build" / "import-look.pdf";
  fs::create_directories(out.parent_path());
  Importer w;
  beginPoints(w, out, 792, 612);
  // The first source is sized by its width and the second by its height, so both ways of keeping
  // the proportions can be seen in one picture.
  w.ImportPage(sources.ghostscript.string(), 1, 20, 20, 360, 0);
  w.ImportPage(sources.cairo.string(), 2, 420, 20, 0, 300);
  w.EndDoc();
  expectSound(out);
  EXPECT_TRUE(renderPage(out, 1, out.parent_path() / "import-look.png", 60).ok);
}

TEST(veDADImportPage, ContentsInEveryForm) {
  TempDir dir;
  // The first drawing is a blue square in the page's lower left quarter, the second a red one in
  // the upper right. Each can be lost independently of the other, which shows whether all of the
  // content was read.
  const std::string a = "0 0 1 rg 0 0 50 50 re f", b = "1 0 0 rg 50 50 50 50 re f";
  // The dictionary is left open after /Contents; each case supplies the value and the closing
  // brackets are added when the file is built.
  const std::string page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Resources << >> /Contents ";
  // The objects in extra are numbered from 4 on, after the catalog, the page tree and the page.
  // The references inside contents and extra rely on that.
  struct Case {
    const char* name;
    std::string contents;
    std::vector<std::string> extra;
  };
  const std::vector<Case> cases = {
      {"a reference", "4 0 R", {streamBody("", a + "\n" + b)}},
      {"an array, one stream compressed", "[4 0 R 5 0 R]", {streamBody("/Filter /FlateDecode", zlibCompress(a)), streamBody("", b)}},
      {"a reference to an array", "6 0 R", {streamBody("", a), streamBody("/Filter [/FlateDecode]", zlibCompress(b)), "[4 0 R 5 0 R]"}},
      {"one compressed stream", "4 0 R", {streamBody("/Filter /FlateDecode", zlibCompress(a + "\n" + b))}},
      {"one stream with a predictor", "4 0 R",
       {streamBody("/Filter /FlateDecode /DecodeParms << /Predictor 12 /Columns 7 >>", zlibCompress([&] {
          // PNG "Up" rows: each byte less the one above it, which only the decode parameters undo.
          const std::string text = a + "\n" + b + std::string(7 - (a.size() + 1 + b.size()) % 7, ' ');
          // The text is padded with spaces to whole rows of 7 bytes. A length that is already a
          // multiple gets one more row: the drawings and their line break make 49 bytes, so 7
          // spaces are added and there are 8 rows. Spaces at the end mean nothing in page content.
          std::string rows;
          for (std::size_t r = 0; r < text.size(); r += 7) {
            // A PNG row starts with its filter number, and 2 is Up. The first row has none above
            // it and is stored as it is; later rows hold the difference, with the cast to char
            // wrapping negative values to a byte.
            rows += '\x02';
            for (std::size_t i = 0; i < 7; ++i)
              rows += static_cast<char>(text[r + i] - (r >= 7 ? text[r - 7 + i] : 0));
          }
          return rows;
        }()))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> bodies = {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                       page + c.contents + " >>"};
    bodies.insert(bodies.end(), c.extra.begin(), c.extra.end());
    writeFile(dir / "src.pdf", buildPdf(bodies, "/Root 1 0 R"));
    // Each case rewrites src.pdf under the same path, so a new writer is needed: a kept entry
    // would answer for the previous case's file.
    Importer w;
    beginPoints(w, dir / "out.pdf", 100, 100);
    w.ImportPage((dir / "src.pdf").string(), 1, 0, 0, 0, 0);
    w.EndDoc();
    expectSound(dir / "out.pdf");
    // At 72 dots per inch one pixel is one point, so the 100 x 100 page can be probed by its own
    // coordinates.
    const PageRaster r(dir / "out.pdf", 1, 72);
    ASSERT_TRUE(r.ok());
    // Rows of the rendering count from the top, so pixel (25, 75) is the point (25, 25) in the
    // blue square and pixel (75, 25) is the point (75, 75) in the red one.
    const Rgb low = r.pixel(25, 75), high = r.pixel(75, 25);
    EXPECT_TRUE(low.b > 200 && low.r < 60) << low.r << " " << low.g << " " << low.b;
    EXPECT_TRUE(high.r > 200 && high.b < 60) << high.r << " " << high.g << " " << high.b;
  }
}

TEST(veDADImportPage, InheritedValuesOriginAndNewestUpdate) {
  TempDir dir;
  // Resources and media box on the parent, the box away from the origin.
  const std::string drawing = "0 0 1 rg 10 20 50 50 re f";
  // The page itself has neither a media box nor resources, so both must be looked up through
  // /Parent in the page tree node.
  std::string file = buildPdf({"<< /Type /Catalog /Pages 2 0 R >>",
                               "<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [10 20 110 120] /Resources 4 0 R >>",
                               "<< /Type /Page /Parent 2 0 R /Contents 5 0 R >>", "<< /ProcSet [/PDF] >>",
                               streamBody("", drawing)},
                              "/Root 1 0 R");
  writeFile(dir / "src.pdf", file);
  Importer w;
  beginPoints(w, dir / "out.pdf", 100, 100);
  // The box runs from (10, 20) to (110, 120). Moving by -10 brings its left edge to 0, and 120 - y
  // brings its top edge to 0 and its bottom edge to 100. Using the box's height of 100 in place of
  // its top, 120, would shift the page by 20 points.
  EXPECT_EQ(linesAdded(w, [&] { w.ImportPage((dir / "src.pdf").string(), 1, 0, 0, 0, 0); })[1], "1 0 0 -1 -10 120 cm");
  w.EndDoc();
  expectSound(dir / "out.pdf");
  EXPECT_NE(readFile(dir / "out.pdf").find("/BBox [10 20 110 120 ]"), std::string::npos);
  const PageRaster r(dir / "out.pdf", 1, 72);
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(r.pixel(25, 75).b > 200 && r.pixel(25, 75).r < 60);  // the blue square in the box's lower left
  // The blue square reaches only to the middle of the box, so this quarter stays unpainted.
  EXPECT_TRUE(r.pixel(75, 25).isWhite());

  // An incremental update rewrites the content: the newest table wins.
  const std::string red = "1 0 0 rg 10 20 100 100 re f";
  // The last startxref is the one in force. The 10 skips the word and its line break, leaving the
  // offset of the first table, which the new trailer names as /Prev.
  const std::size_t prev = file.rfind("startxref\n") + 10;
  const std::string prevOffset = file.substr(prev, file.find('\n', prev) - prev);
  // The offset of the new object 5 is the file's length before it is appended; the offset of the
  // new table is taken the same way below.
  const std::size_t at = file.size();
  file += "5 0 obj\n" + streamBody("", red) + "\nendobj\n";
  const std::size_t xref = file.size();
  // An entry in the table has an offset of exactly ten digits. Ten zeros are put in front and the
  // last ten characters kept, so 812 would become 0000000812.
  std::string digits = "0000000000" + std::to_string(at);
  // The new table lists just the free entry 0 and object 5; the other objects are reached through
  // /Prev. Each entry must be 20 bytes long, which is why it ends in two characters, a carriage
  // return and a line feed.
  file += "xref\n0 1\n0000000000 65535 f\r\n5 1\n" + digits.substr(digits.size() - 10) + " 00000 n\r\n" +
          "trailer\n<< /Size 6 /Root 1 0 R /Prev " + prevOffset + " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  writeFile(dir / "updated.pdf", file);
  Importer u;
  beginPoints(u, dir / "out2.pdf", 100, 100);
  u.ImportPage((dir / "updated.pdf").string(), 1, 0, 0, 0, 0);
  u.EndDoc();
  expectSound(dir / "out2.pdf");
  const PageRaster r2(dir / "out2.pdf", 1, 72);
  ASSERT_TRUE(r2.ok());
  // This point was white in the first rendering. Red here means that object 5 was taken from the
  // newer table and not from the older one.
  EXPECT_TRUE(r2.pixel(75, 25).r > 200 && r2.pixel(75, 25).b < 60);
}

TEST(veDADImportPage, APagePlacedAgainNeedsNoFile) {
  TempDir dir;
  writeFile(dir / "src.pdf", sharedFontFile());
  Importer w;
  beginPoints(w, dir / "out.pdf");
  w.ImportPage((dir / "src.pdf").string(), 1, 0, 0, 0, 0);
  // The counter is noted after the first placement, so that anything the second one copied would
  // show as a higher number.
  const std::int64_t objects = w.mvarXREFCount;
  // The file's bytes are gone: only the kept entry and the form already written can place it.
  writeFile(dir / "src.pdf", "");
  // The four lines are q, the matrix, Do and Q: a complete placement, although the source file is
  // now empty.
  EXPECT_EQ(linesAdded(w, [&] { w.ImportPage((dir / "src.pdf").string(), 1, 10, 10, 0, 0); }).size(), 4u);
  EXPECT_EQ(w.mvarXREFCount, objects);
  w.EndDoc();
  expectSound(dir / "out.pdf");
}

TEST(veDADImportPage, ProtectedOutputDecryptsToTheSamePages) {
  if (!importToolsAvailable()) GTEST_SKIP() << "PDF tools missing";
  TempDir dir;
  const ToolSources sources(dir.path());
  // A source whose copied objects carry strings: they must read back after decryption.
  writeFile(dir / "strings.pdf",
            buildPdf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Resources << /Font << /F1 4 0 R >> "
                      "/Properties << /P1 5 0 R >> >> /Contents 6 0 R >>",
                      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
                      "<< /Title (Layer \\(one\\)) /Note <414243> >>",
                      streamBody("", "BT /F1 20 Tf 10 40 Td (Boring) Tj ET")},
                     "/Root 1 0 R"));
  // The same three placements are made twice, without and with protection, so that the plain
  // document can serve as the reference for the decrypted one.
  for (bool protect : {false, true}) {
    Importer w;
    beginPoints(w, dir / (protect ? "protected.pdf" : "plain.pdf"));
    // Protection is set before the first import, so it is already in force when objects are copied
    // from the sources.
    if (protect) w.SetProtection(0, "owner", "");
    w.ImportPage(sources.mutool.string(), 1, 0, 0, 0, 0);
    w.ImportPage(sources.ours.string(), 2, 300, 0, 0, 0);
    w.ImportPage((dir / "strings.pdf").string(), 1, 0, 400, 0, 0);
    w.EndDoc();
  }
  expectSound(dir / "protected.pdf");
  // qpdf undoes the encryption independently of the writer. An object encrypted under the wrong
  // number would come out garbled here.
  const CommandResult decrypt = runCommand("qpdf --decrypt " + shellQuote((dir / "protected.pdf").string()) + " " +
                                           shellQuote((dir / "decrypted.pdf").string()) + " 2>&1");
  ASSERT_EQ(decrypt.exitCode, 0) << decrypt.output;
  const PageRaster plain(dir / "plain.pdf", 1, 40), decrypted(dir / "decrypted.pdf", 1, 40);
  ASSERT_TRUE(plain.ok() && decrypted.ok());
  // The limit is 0.2 percent, tighter than for the comparison with the sources, since both
  // documents hold the same placements made by the same writer.
  EXPECT_LT(differingShare(plain, decrypted), 0.002);
  // The QDF form writes streams and objects uncompressed, so the strings can be searched for as
  // text. The result goes to standard output and the warnings are dropped.
  const CommandResult strings = runCommand("qpdf --qdf --object-streams=disable " +
                                           shellQuote((dir / "decrypted.pdf").string()) + " - 2>/dev/null");
  // The dictionary with these strings is reached through /Properties in the page's resources, not
  // through the drawing. The escaped brackets must survive copying, encryption and decryption.
  EXPECT_NE(strings.output.find("/Title (Layer \\(one\\))"), std::string::npos);
  // The hexadecimal string 414243 is the three letters ABC, and qpdf writes it back as a plain
  // string.
  EXPECT_NE(strings.output.find("/Note (ABC)"), std::string::npos);
  // The text is also read from the protected file itself, without the decryption step in between.
  const ToolResult text = pdfToText(dir / "protected.pdf", 1);
  EXPECT_NE(text.output.find("Boring"), std::string::npos) << text.output;
  EXPECT_NE(text.output.find("Hello Import"), std::string::npos) << text.output;
}

namespace {

// Places every page of source, each on a page of its own, and gives each placed page's text.
std::vector<std::string> placedTexts(const fs::path& source, std::int64_t pages, const fs::path& out) {
  Importer w;
  w.BeginDoc(out.string());
  w.SetScale(0, 1);
  for (std::int64_t page = 1; page <= pages; ++page) {
    // The size is set anew before each BeginPage, so every output page is 612 x 792 whatever the
    // source's pages are. Placements are at full size from the upper left corner.
    w.SetPaperSize(255, 612, 792);
    w.BeginPage(0);
    w.ImportPage(source.string(), page, 0, 0, 0, 0);
  }
  w.EndDoc();
  expectSound(out);
  std::vector<std::string> texts;
  for (std::int64_t page = 1; page <= pages; ++page) {
    // pdftotext ends its output with line breaks and a form feed. They are removed so that a page
    // can be compared with its bare word; an empty page gives an empty string.
    std::string text = pdfToText(out, static_cast<int>(page)).output;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\f' || text.back() == ' ')) text.pop_back();
    texts.push_back(text);
  }
  return texts;
}

}  // namespace

// A page is known by its own /Type, wherever in its dictionary that stands: tools that sort
// their keys write a group or direct resources, each with a /Type of its own, before it.
TEST(veDADImportPage, APageIsReadByItsOwnKeys) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "qpdf or poppler not installed";
  // The font is written directly into the resources instead of as an object of its own, which puts
  // a /Type /Font inside the page's dictionary.
  const std::string font = "/Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >>";
  struct Case {
    const char* name;
    std::string page;  // a page dictionary; %C stands for its content's reference
  };
  // In each case a search for the first /Type or /Contents in the text would find the wrong one:
  // that of a group or a font, a longer key such as /Types or /Contentsx, or names inside a string
  // or an array. Only keys at the dictionary's own level count.
  const Case cases[] = {
      {"a group before its type",
       "<< /Contents %C /Group << /CS /DeviceRGB /S /Transparency /Type /Group >> /MediaBox [0 0 612 792] "
       "/Parent 2 0 R /Resources << " + font + " >> /Type /Page >>"},
      {"direct resources holding a font's /Type",
       "<< /Contents %C /MediaBox [0 0 612 792] /Parent 2 0 R /Resources << " + font + " >> /Type /Page >>"},
      {"a key whose name begins with another's",
       "<< /Types /Pages /Contentsx 99 0 R /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << " + font +
           " >> /Contents %C >>"},
      {"a string and an array holding key-like names",
       "<< /PieceInfo << /Note (/Type /Pages /Contents 9 0 R) >> /Names [/Type /Pages] /Contents %C "
       "/MediaBox [0 0 612 792] /Parent 2 0 R /Resources << " + font + " >> /Type/Page >>"},
  };
  TempDir dir;
  const char* const words[] = {"Alpha", "Bravo", "Charlie"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Catalog, tree, three pages (3-5) and their contents (6-8).
    std::vector<std::string> bodies = {"<< /Type /Catalog /Pages 2 0 R >>",
                                       "<< /Count 3 /Kids [3 0 R 4 0 R 5 0 R] /Type /Pages >>"};
    // Page i is object 3 + i and its content object 6 + i, so each page leads to a word of its
    // own.
    for (int i = 0; i < 3; ++i) bodies.push_back(replaced(c.page, "%C", std::to_string(6 + i) + " 0 R"));
    for (const char* word : words) bodies.push_back(streamBody("", std::string("BT /F1 24 Tf 72 700 Td (") + word + ") Tj ET"));
    const fs::path source = dir / "source.pdf";
    writeFile(source, buildPdf(bodies, "/Root 1 0 R"));
    Importer w;
    // The count fails first if a page was taken for something else because of a foreign /Type. The
    // placing is left to placedTexts, which uses a writer of its own.
    ASSERT_EQ(w.GetInfo(source.string()), 3) << w.ErrDescription();
    // Comparing the whole list also catches pages that come in the wrong order or share one page's
    // content.
    EXPECT_EQ(placedTexts(source, 3, dir / "out.pdf"), (std::vector<std::string>{"Alpha", "Bravo", "Charlie"}));
  }
}

// qpdf writes every dictionary with its keys sorted: a page's /Group and its direct resources,
// each holding a /Type, come before the page's own.
TEST(veDADImportPage, FilesRewrittenByQpdfPlaceEachPage) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "qpdf or poppler not installed";
  TempDir dir;
  const char* const words[] = {"Alpha", "Bravo", "Charlie"};
  std::string list;
  for (const char* word : words) {
    const fs::path one = dir / (std::string(word) + ".pdf");
    // Each file is a complete one-page document, with a group and a direct font that both carry a
    // /Type.
    writeFile(one, buildPdf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                             "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] "
                             "/Group << /S /Transparency /CS /DeviceRGB /Type /Group >> "
                             "/Resources << /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >> "
                             "/Contents 4 0 R >>",
                             streamBody("", std::string("BT /F1 24 Tf 72 700 Td (") + word + ") Tj ET")},
                            "/Root 1 0 R"));
    // Every name is added with a space before it, so the list can follow --pages directly in the
    // command below.
    list += " " + shellQuote(one.string());
  }
  const fs::path merged = dir / "merged.pdf";
  ASSERT_EQ(runCommand("qpdf --empty --pages" + list + " -- " + shellQuote(merged.string())).exitCode, 0);
  struct Rewrite {
    const char* name;
    std::string options;
  };
  // The same three pages are rewritten in three ways: unchanged, linearised, where the objects are
  // reordered and the cross-reference data is split into two parts, and with a rotation entry
  // added to each page.
  const Rewrite rewrites[] = {{"merged", ""}, {"linearised", "--linearize"}, {"rotated", "--rotate=90"}};
  for (const Rewrite& r : rewrites) {
    SCOPED_TRACE(r.name);
    const fs::path source = dir / (std::string(r.name) + "-source.pdf");
    // The source must exist before it can be read, so a failed qpdf run ends the test here instead
    // of showing up as a wrong page count.
    ASSERT_EQ(runCommand("qpdf " + r.options + " " + shellQuote(merged.string()) + " " + shellQuote(source.string())).exitCode, 0);
    Importer w;
    ASSERT_EQ(w.GetInfo(source.string()), 3) << w.ErrDescription();
    // The words must come back in page order for each rewrite, the rotated one included.
    EXPECT_EQ(placedTexts(source, 3, dir / (std::string(r.name) + "-out.pdf")),
              (std::vector<std::string>{"Alpha", "Bravo", "Charlie"}));
  }
}
