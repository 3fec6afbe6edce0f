// GetInfo: an existing PDF file's document information, version and page count, read once per
// document and kept in the writer's table of imported files.
#include <gtest/gtest.h>

#include "ImportTestSupport.h"
#include "base/TextUtil.h"
#include "support/TestSupport.h"

using namespace qv::test;
namespace fs = std::filesystem;

namespace {

// A catalog, a page tree of n pages and an information dictionary (object 3).
std::string pagesFile(int pages, const std::string& info, const std::string& header = "%PDF-1.4") {
  // Body i becomes object i + 1, so the catalog is object 1, the page tree object 2 and the
  // information dictionary object 3. The tree's body stays empty until its list of kids is known.
  std::vector<std::string> bodies = {"<< /Type /Catalog /Pages 2 0 R >>", "", info};
  std::string kids;
  for (int i = 0; i < pages; ++i) {
    // Objects 1 to 3 are taken, so page i (from 0) is object 4 + i: 12 pages are objects 4 to 15.
    kids += std::to_string(4 + i) + " 0 R ";
    bodies.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] >>");
  }
  bodies[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>";
  return buildPdf(bodies, "/Root 1 0 R /Info 3 0 R", header);
}

}  // namespace

TEST(veDADImportInfo, ReadsInformationVersionAndPages) {
  TempDir dir;
  writeFile(dir / "a.pdf", pagesFile(12, "<< /Title (Site map) /Author <4A6F> /Creator (Lab) /Producer (Tool) >>",
                                     "%PDF-1.7"));
  Importer w;
  // The outputs start with values the file does not hold, so that an output GetInfo clears can be
  // told from one it leaves alone.
  std::string title = "x", subject = "x", author = "x";
  bool encrypted = true;
  EXPECT_EQ(w.GetInfo((dir / "a.pdf").string(), title, subject, author, encrypted), 12);
  EXPECT_EQ(title, "Site map");
  // The author is written as a hexadecimal string: 4A is J and 6F is o.
  EXPECT_EQ(author, "Jo");
  EXPECT_EQ(subject, "");  // no /Subject: empty while the others are filled
  EXPECT_FALSE(encrypted);
  EXPECT_EQ(w.mvarImpCurrentPDF, 1);
  // Version holds the digit after the header's point less 3, so %PDF-1.7 gives 7 - 3 = 4.
  EXPECT_EQ(w.current().Version, 4);
  EXPECT_EQ(w.current().Creator, "Lab");
  EXPECT_EQ(w.current().Producer, "Tool");
  // Pages is indexed by page number from 1, with slot 0 unused, hence 13 entries for 12 pages.
  ASSERT_EQ(w.current().Pages.size(), 13u);
  EXPECT_EQ(w.current().Pages[1].ObjId, 4);
  EXPECT_EQ(w.current().Pages[12].ObjId, 15);
  // The file is read once: asked again, the entry answers without the file.
  fs::remove(dir / "a.pdf");
  // The path exists again but holds other bytes, so the 12 asked for below can come only from the
  // kept entry.
  writeFile(dir / "a.pdf", "not a pdf any more, and long enough to be read as one if it were read again ......");
  EXPECT_EQ(w.GetInfo((dir / "a.pdf").string()), 12);
  EXPECT_EQ(w.mvarImpPDFCount, 1);
}

TEST(veDADImportInfo, VersionFromTheHeader) {
  TempDir dir;
  const std::vector<std::pair<std::string, std::int64_t>> cases = {
      {"%PDF-1.3", 0}, {"%PDF-1.4", 1}, {"%PDF-1.7", 4}, {"%PDF-2.0", -3}, {"%PDF-1.x", -3}};
  // 1.3 gives 3 - 3 = 0 and 2.0 gives 0 - 3 = -3. A character that is no digit counts as 0, so 1.x
  // gives -3 as well and the file is still read.
  for (const auto& [header, version] : cases) {
    writeFile(dir / "v.pdf", pagesFile(1, "<< >>", header));
    // All cases write to the same path. A writer kept from the case before would answer from its
    // table with the old version, so each case needs a new one.
    Importer w;
    EXPECT_EQ(w.GetInfo((dir / "v.pdf").string()), 1) << header;
    EXPECT_EQ(w.current().Version, version) << header;
  }
}

TEST(veDADImportInfo, FilesAreToldApartByTheirCanonicalPath) {
  TempDir dir;
  writeFile(dir / "a.pdf", pagesFile(2, "<< /Title (A) >>"));
  writeFile(dir / "A.pdf", pagesFile(3, "<< /Title (B) >>"));
  // The folder has to exist for the file system to resolve the spelling sub/../a.pdf used below.
  fs::create_directory(dir / "sub");
  Importer w;
  std::string title, subject, author;
  bool encrypted = false;
  EXPECT_EQ(w.GetInfo((dir / "a.pdf").string()), 2);
  // Another name in other letter case is another file on this system.
  EXPECT_EQ(w.GetInfo((dir / "A.pdf").string(), title, subject, author, encrypted), 3);
  EXPECT_EQ(title, "B");
  EXPECT_EQ(w.mvarImpCurrentPDF, 2);
  // Another spelling of the same file is the same entry, and A again after B is A's.
  EXPECT_EQ(w.GetInfo((dir / "sub" / ".." / "a.pdf").string(), title, subject, author, encrypted), 2);
  EXPECT_EQ(title, "A");
  // Going back to a known file moves the current position from 2 to 1 and adds no entry.
  EXPECT_EQ(w.mvarImpCurrentPDF, 1);
  EXPECT_EQ(w.mvarImpPDFCount, 2);
  // A missing file: nothing current, the table unchanged, the outputs as they were.
  title = "kept";
  EXPECT_EQ(w.GetInfo((dir / "missing.pdf").string(), title, subject, author, encrypted), 0);
  EXPECT_EQ(title, "kept");
  // Positions count from 1, so 0 means that no file is current.
  EXPECT_EQ(w.mvarImpCurrentPDF, 0);
  EXPECT_EQ(w.mvarImpPDFCount, 2);
  EXPECT_NE(w.ErrDescription().find("does not exist"), std::string::npos) << w.ErrDescription();
}

TEST(veDADImportInfo, EncryptedFilesAreRefusedAndNotKept) {
  TempDir dir;
  writeFile(dir / "plain.pdf", pagesFile(1, "<< >>"));
  // Object 4 is the encryption dictionary, and the trailer's /Encrypt entry is what marks the file
  // as encrypted.
  std::string enc = buildPdf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] >>",
                              "<< /Type /Page /Parent 2 0 R >>", "<< /Filter /Standard >>"},
                             "/Root 1 0 R /Encrypt 4 0 R");
  writeFile(dir / "enc.pdf", enc);
  Importer w;
  EXPECT_EQ(w.GetInfo((dir / "plain.pdf").string()), 1);
  std::string title = "t";
  bool encrypted = false;
  std::string subject, author;
  // Two rounds show that the refusal is not remembered as an entry: the second call has to find
  // the encryption again. The flag is reset first, so that its true value comes from this round's
  // call.
  for (int i = 0; i < 2; ++i) {
    encrypted = false;
    EXPECT_EQ(w.GetInfo((dir / "enc.pdf").string(), title, subject, author, encrypted), 0);
    EXPECT_EQ(title, "t");
    EXPECT_TRUE(encrypted);
    EXPECT_EQ(w.mvarImpCurrentPDF, 0);
    // The count still covers plain.pdf alone.
    EXPECT_EQ(w.mvarImpPDFCount, 1);
    EXPECT_NE(w.ErrDescription().find("encrypted"), std::string::npos);
  }
  // The next file read takes the freed position with an empty entry.
  writeFile(dir / "next.pdf", pagesFile(2, "<< >>"));
  EXPECT_EQ(w.GetInfo((dir / "next.pdf").string(), title, subject, author, encrypted), 2);
  // The loop left the flag true, so GetInfo must have written false here.
  EXPECT_FALSE(encrypted);
  EXPECT_EQ(w.mvarImpCurrentPDF, 2);
}

TEST(veDADImportInfo, EveryDocumentStartsWithoutImportedFiles) {
  TempDir dir;
  writeFile(dir / "a.pdf", pagesFile(2, "<< >>"));
  writeFile(dir / "b.pdf", pagesFile(3, "<< >>"));
  Importer w;
  EXPECT_EQ(w.mvarImpPDFCount, 0);
  EXPECT_EQ(w.mvarImpCurrentPDF, 0);
  w.GetInfo((dir / "a.pdf").string());
  w.GetInfo((dir / "b.pdf").string());
  w.BeginDoc((dir / "out.pdf").string());
  EXPECT_EQ(w.mvarImpPDFCount, 0);
  EXPECT_EQ(w.mvarImpCurrentPDF, 0);
  EXPECT_EQ(w.GetInfo((dir / "b.pdf").string()), 3);
  // Before BeginDoc b.pdf stood at position 2. In the emptied table it is the first file read and
  // gets position 1.
  EXPECT_EQ(w.mvarImpCurrentPDF, 1);
  EXPECT_EQ(w.current().PageCount, 3);
  w.AbortDoc();
}

TEST(veDADImportInfo, TrailerWithoutInfoStillCountsPages) {
  TempDir dir;
  // The page tree has no /Count either, so the answer of 1 has to come from the page found through
  // /Kids.
  writeFile(dir / "a.pdf", buildPdf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] >>",
                                     "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 10 10] >>"},
                                    "/Root 1 0 R"));
  Importer w;
  std::string title = "x", subject = "x", author = "x";
  bool encrypted = false;
  EXPECT_EQ(w.GetInfo((dir / "a.pdf").string(), title, subject, author, encrypted), 1);
  // The joined string is empty only if all three outputs were cleared from their x.
  EXPECT_EQ(title + subject + author, "");
}

TEST(veDADImportInfo, FilesMadeByOtherTools) {
  if (!importToolsAvailable()) GTEST_SKIP() << "PDF tools missing";
  TempDir dir;
  const ToolSources sources(dir.path());
  for (const auto& [tool, file] : sources.all()) {
    Importer w;
    EXPECT_EQ(w.GetInfo(file.string()), 2) << tool << ": " << w.ErrDescription();
  }
}
