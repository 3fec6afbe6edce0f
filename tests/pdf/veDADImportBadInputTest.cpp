// Damaged, hostile and unsupported source files: each gives no pages or a refused placement
// with a reason in the error record, and the document being written stays sound.
#include <gtest/gtest.h>

#include "ImportTestSupport.h"
#include "base/TextUtil.h"
#include "support/PageRaster.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"

using namespace qv::test;
namespace fs = std::filesystem;

namespace {

// Exactly 25 bytes, which the cases below rely on when they replace "/Length 25": a change here
// must be made there too. The square runs from 10 to 90 on a page of 100 points.
const std::string kBlue = "0 0 1 rg 10 10 80 80 re f";

// Catalog, page tree, one page with resources (4) and content (5); the parts can be replaced.
struct Source {
  std::string pages = "<< /Type /Pages /Kids [3 0 R] /Count 1 >>";
  std::string page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Resources 4 0 R /Contents 5 0 R >>";
  std::string resources = "<< /ProcSet [/PDF] >>";
  std::string content = streamBody("", kBlue);
  // Further objects, numbered from 6 in the order given.
  std::vector<std::string> more;
  std::string trailer = "/Root 1 0 R";
  std::string build() const {
    // Position decides the object number: the catalog is 1, then pages, page, resources and
    // content are 2 to 5. The references in the default texts depend on this order.
    std::vector<std::string> bodies = {"<< /Type /Catalog /Pages 2 0 R >>", pages, page, resources, content};
    bodies.insert(bodies.end(), more.begin(), more.end());
    return buildPdf(bodies, trailer);
  }
};

struct Case {
  const char* name;
  std::function<std::string(const fs::path& dir)> bytes;  // empty optional: no file at all
  std::int64_t pages;     // what GetInfo returns
  bool placed;            // whether ImportPage draws
  const char* reason;     // in the error record when nothing is placed ("" when placed)
  // For example, /Length 12 keeps only "0 0 1 rg 10 ", which sets a colour but completes no shape:
  // the page counts as placed and stays blank.
  bool shows = true;      // a placed page shows its blue square (a cut stream shows nothing)
};

std::string withPrev(std::string file, bool selfPrev) {
  // The trailer's /Prev names its own section, or the file has an update whose /Prev names the
  // update's section.
  const auto at = file.rfind("startxref\n") + 10;
  // The digits after the last startxref are the offset of the cross-reference section. Put into
  // the trailer as /Prev they lead back to the same section, so a reader following the chain must
  // notice that it has been there. The trailer lies behind the section, so the offset stays right.
  const std::string offset = file.substr(at, file.find('\n', at) - at);
  if (selfPrev) return replaced(file, "/Root 1 0 R", "/Root 1 0 R /Prev " + offset);
  return file;
}

}  // namespace

TEST(veDADImportBadInput, EachEndsCleanly) {
  if (!importToolsAvailable()) GTEST_SKIP() << "PDF tools missing";
  TempDir dir;
  const ToolSources tools(dir.path());
  // A row gives the page count and the outcome of placing page 1, which are independent: a file
  // can report a page and still have it refused. In "cyclic Kids" page 3 is listed twice and
  // counts twice, while the link back to object 2 and the entries that are no references count
  // nothing.
  const std::vector<Case> cases = {
      {"missing", nullptr, 0, false, "does not exist"},
      {"empty", [](const fs::path&) { return std::string(); }, 0, false, "not a PDF file"},
      {"7 bytes", [](const fs::path&) { return std::string("%PDF-1."); }, 0, false, "not a PDF file"},
      {"64 bytes", [](const fs::path&) { return "%PDF-1.4\n" + std::string(55, ' '); }, 0, false, "not a PDF file"},
      {"truncated", [](const fs::path&) { const std::string f = Source{}.build(); return f.substr(0, f.size() / 2); }, 0,
       false, "cross-reference"},
      {"no startxref", [](const fs::path&) { return replaced(Source{}.build(), "startxref", "startxrex"); }, 0, false,
       "cross-reference"},
      {"startxref at nothing", [](const fs::path&) {
         std::string f = Source{}.build();
         const auto at = f.rfind("startxref\n") + 10;
         // Keeps everything up to the offset and puts in one far beyond the end of the file.
         return f.substr(0, at) + "99999999\n%%EOF\n";
       }, 0, false, "cross-reference"},
      {"cross-reference stream", [&](const fs::path& d) {
         // Object streams force qpdf to write the cross-reference as a stream instead of a table,
         // and this kind of file is expected to be refused.
         runCommand("qpdf --object-streams=generate " + shellQuote(tools.mutool.string()) + " " +
                    shellQuote((d / "xrefstream.pdf").string()));
         return readFile(d / "xrefstream.pdf");
       }, 0, false, "cross-reference"},
      {"encrypted", [&](const fs::path& d) {
         // Object streams are disabled so that the encryption is met as the reason, not a
         // cross-reference stream.
         runCommand("qpdf --object-streams=disable --encrypt u o 256 -- " + shellQuote(tools.qpdfFlat.string()) + " " +
                    shellQuote((d / "enc.pdf").string()));
         return readFile(d / "enc.pdf");
       }, 0, false, "encrypted"},
      {"cyclic Kids", [](const fs::path&) { Source s; s.pages = "<< /Type /Pages /Kids [3 0 R 2 0 R /Junk (x) 3 0 R] >>"; return s.build(); },
       2, true, ""},
      {"Kids of Pages nodes in a ring", [](const fs::path&) {
         Source s;
         // Object 2 leads to 6, and 6 leads back to 2 and on to page 3. The ring must be walked
         // once, which leaves one page.
         s.pages = "<< /Type /Pages /Kids [6 0 R] >>";
         s.more = {"<< /Type /Pages /Kids [2 0 R 3 0 R] >>"};
         return s.build();
       }, 1, true, ""},
      {"cyclic Parent without a media box", [](const fs::path&) {
         Source s;
         // The page has no media box, so its parents are searched: 6, then 3 again. The search has
         // to end, and the page is counted but cannot be placed.
         s.page = "<< /Type /Page /Parent 6 0 R /Resources 4 0 R /Contents 5 0 R >>";
         s.more = {"<< /Type /Pages /Parent 3 0 R >>"};
         return s.build();
       }, 1, false, "no usable media box"},
      {"cyclic Prev", [](const fs::path&) { return withPrev(Source{}.build(), true); }, 1, true, ""},
      {"self-referencing resources", [](const fs::path&) {
         Source s;
         // The resources name form 6, and form 6 names the same resources. Copying them has to
         // recognise an object it has already met.
         s.resources = "<< /XObject << /X1 6 0 R >> >>";
         s.content = streamBody("", "/X1 Do");
         s.more = {streamBody("/Type /XObject /Subtype /Form /BBox [0 0 100 100] /Resources 4 0 R", kBlue)};
         return s.build();
       }, 1, true, ""},
      {"a ring of three objects", [](const fs::path&) {
         Source s;
         s.resources = "<< /ExtGState << /G1 6 0 R >> >>";
         // Object 6 leads to 7, 7 to 8, and 8 back to 6 as well as to the resources, so the ring
         // closes only after several steps.
         s.more = {"<< /Type /ExtGState /X 7 0 R >>", "<< /Y 8 0 R >>", "<< /Z 6 0 R /Back 4 0 R >>"};
         return s.build();
       }, 1, true, ""},
      {"huge /Length", [](const fs::path&) { Source s; s.content = replaced(streamBody("", kBlue), "/Length 25", "/Length 99999999999"); return s.build(); },
       1, true, ""},
      {"negative /Length", [](const fs::path&) { Source s; s.content = replaced(streamBody("", kBlue), "/Length 25", "/Length -7"); return s.build(); },
       1, true, "", false},
      {"indirect /Length", [](const fs::path&) {
         Source s;
         // The length is in object 6, whose whole body is the number 25.
         s.content = replaced(streamBody("", kBlue), "/Length 25", "/Length 6 0 R");
         s.more = {"25"};
         return s.build();
       }, 1, true, ""},
      {"indirect /Length naming itself", [](const fs::path&) { Source s; s.content = replaced(streamBody("", kBlue), "/Length 25", "/Length 5 0 R"); return s.build(); },
       1, true, "", false},
      {"wrong /Length", [](const fs::path&) { Source s; s.content = replaced(streamBody("", kBlue), "/Length 25", "/Length 12"); return s.build(); },
       1, true, "", false},
      {"damaged Flate data", [](const fs::path&) {
         Source s;
         std::string z = zlibCompress(kBlue);
         // The first four bytes stay, so the stream still begins like zlib data and fails only
         // while it is unpacked. XOR with a value other than zero changes each of the remaining
         // bytes.
         for (std::size_t i = 4; i < z.size(); ++i) z[i] = static_cast<char>(z[i] ^ 0x5A);
         s.content = streamBody("/Filter /FlateDecode", z);
         return s.build();
       }, 1, false, "damaged"},
      {"one damaged stream of two", [](const fs::path&) {
         Source s;
         std::string z = zlibCompress(kBlue);
         // Only the first of the two streams is cut in half. The second draws the square, so the
         // page is still placed and shows it.
         z.resize(z.size() / 2);
         s.page = replaced(s.page, "/Contents 5 0 R", "/Contents [5 0 R 6 0 R]");
         s.content = streamBody("/Filter /FlateDecode", z);
         s.more = {streamBody("", kBlue)};
         return s.build();
       }, 1, true, ""},
      {"no resources anywhere", [](const fs::path&) { Source s; s.page = replaced(s.page, "/Resources 4 0 R", ""); return s.build(); },
       1, true, ""},
      {"resources that are no dictionary", [](const fs::path&) { Source s; s.resources = "null"; return s.build(); }, 1, true, ""},
      {"degenerate MediaBox", [](const fs::path&) { Source s; s.page = replaced(s.page, "[0 0 100 100]", "[0 0 0 100]"); return s.build(); },
       1, false, "no usable media box"},
      {"MediaBox of huge numbers", [](const fs::path&) { Source s; s.page = replaced(s.page, "[0 0 100 100]", "[0 0 1" + std::string(60, '0') + " 100]"); return s.build(); },
       1, false, "no usable media box"},
      {"resources naming objects the file lacks", [](const fs::path&) {
         Source s;
         // F1 points past the last object, F2 is sound, and F3's table entry is redirected below.
         // The "3 0 R" in parentheses is text and not a reference.
         s.resources = "<< /Font << /F1 99 0 R /F2 6 0 R /F3 7 0 R >> /Note (see 3 0 R) >>";
         s.more = {"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>", "<< /Type /Font >>"};
         std::string f = s.build();
         // Object 7's entry points at object 6: the number before "obj" must match.
         const auto six = f.find("\n6 0 obj");
         // Offsets in the table have ten digits, so the number is padded with zeros in front and
         // its last ten characters are used. The 1 steps over the line break that the search
         // matched.
         std::string digits = "0000000000" + std::to_string(six + 1);
         // The last entry belongs to object 7. Its generation starts 11 characters into the entry,
         // after ten digits and a space, so going back 11 gives the entry's start.
         const auto entry = f.rfind("00000 n\r\n") - 11;
         return f.replace(entry, 10, digits.substr(digits.size() - 10));
       }, 1, true, ""},
      {"no endobj before the end", [](const fs::path&) {
         Source s;
         s.resources = "<< /Font << /F1 6 0 R >> >>";
         s.more = {"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica"};
         // The replacement word is as long as endobj, so no offset in the table moves. The
         // dictionary lacks its closing brackets as well.
         return replaced(s.build(), "/BaseFont /Helvetica\nendobj", "/BaseFont /Helvetica\nendobx");
       }, 1, true, ""},
      {"huge subsection and /Size", [](const fs::path&) {
         // An entry for object 8,000,000 in a file of a few hundred bytes, and a /Size beyond it.
         std::string f = replaced(Source{}.build(), "trailer", "8000000 1\n0000000009 00000 n\r\ntrailer");
         // /Size 6 covers objects 0 to 5. Memory must not be set aside by the declared number. The
         // added lines stand behind the table's start, so the offsets still hold.
         return replaced(f, "/Size 6", "/Size 999999999999");
       }, 1, true, ""},
      {"generation and line breaks in references", [](const fs::path&) {
         Source s;
         // The parts of a reference may be separated by any white space, and here they also carry
         // generations 3 and 2.
         s.page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Resources 4\n3\tR /Contents 5 0 R >>";
         s.resources = "<< /ExtGState << /G1 6 2\r\nR >> >>";
         s.more = {"<< /Type /ExtGState /CA 1 >>"};
         return s.build();
       }, 1, true, ""},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path source = dir / "source.pdf";
    // Each case writes to the same name, so the file of the case before must go first; otherwise
    // "missing" would find it.
    fs::remove(source);
    if (c.bytes) writeFile(source, c.bytes(dir.path()));
    Importer w;
    EXPECT_EQ(w.GetInfo(source.string()), c.pages) << w.ErrDescription();
    const fs::path out = dir / "out.pdf";
    // A second importer keeps the error record of the placement apart from what GetInfo may have
    // noted.
    Importer doc;
    doc.BeginDoc(out.string());
    doc.SetScale(0, 1);
    // The page is as large as the sources' media box, 100 × 100, so a page placed at its own size
    // fills it.
    doc.SetPaperSize(255, 100, 100);
    doc.BeginPage(0);
    const std::string before = doc.content();
    // Taken before the import so that a refused page can be shown to have added neither content
    // nor objects.
    const std::int64_t objects = doc.mvarXREFCount;
    doc.ImportPage(source.string(), 1, 0, 0, 0, 0);
    const bool drawn = doc.content().size() != before.size();
    EXPECT_EQ(drawn, c.placed) << doc.ErrDescription();
    if (!c.placed) {
      EXPECT_EQ(doc.mvarXREFCount, objects);  // nothing of a refused page is written
      EXPECT_NE(doc.ErrDescription().find(c.reason), std::string::npos) << doc.ErrDescription();
    }
    // The same source is placed once more at another size. After a refusal this checks that a
    // second attempt leaves the document intact too.
    doc.ImportPage(source.string(), 1, 10, 10, 50, 0);
    doc.EndDoc();
    const ToolResult check = qpdfCheck(out);
    EXPECT_TRUE(check.ok) << check.output;
    if (c.placed && c.shows) {
      // What the page draws is drawn: the blue square in its middle.
      const PageRaster r(out, 1, 72);
      ASSERT_TRUE(r.ok()) << r.error();
      // At 72 dpi a pixel is a point, so (50, 50) is the middle of the page and well inside the
      // square.
      const Rgb p = r.pixel(50, 50);
      EXPECT_TRUE(p.b > 200 && p.r < 60) << p.r << " " << p.g << " " << p.b;
    }
  }
}
