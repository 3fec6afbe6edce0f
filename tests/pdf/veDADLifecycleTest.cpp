// Construction, AbortDoc, BeginDoc, BeginPage, EndPage, the finished file and the error record.
#include <gtest/gtest.h>

#include <limits>
#include <system_error>

#include "base/AppState.h"
#include "base/Host.h"
#include "support/PdfTools.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"
#include "pdf/veDAD.h"

namespace {

using qv::test::TempDir;

// Drives a PDF writer from construction to the finished file, checking both the fields it keeps
// and the bytes it leaves on disk. Writer opens the protected members through using-declarations,
// so a test can set up a state or read a counter directly. The usual course is BeginDoc,
// BeginPage, EndPage, EndDoc, with AbortDoc as the way out that leaves no new file. Until EndDoc
// the bytes live in a working file beside the target, which is why so many tests list the folder.
// The working directory, the application state and the viewer opener outlive a test, so the tests
// that change them put them back at their end.
class Writer : public veDAD {
 public:
  using veDAD::aFTAG;
  using veDAD::aPAGE;
  using veDAD::aXREF;
  using veDAD::zzXrefEntry;
  using veDAD::mvarBufferPage;
  using veDAD::mvarCharSpacing;
  using veDAD::mvarClipPage;
  using veDAD::mvarCurPAGE;
  using veDAD::mvarCurrX;
  using veDAD::mvarDocAuthor;
  using veDAD::mvarDocCreationDate;
  using veDAD::mvarDocCreator;
  using veDAD::mvarDocProducer;
  using veDAD::mvarDocTitle;
  using veDAD::mvarFieldsCount;
  using veDAD::mvarFileBinaryStream;
  using veDAD::mvarFileName;
  using veDAD::mvarFNTResource;
  using veDAD::mvarFontFamily;
  using veDAD::mvarFontSize;
  using veDAD::mvarFTAGCount;
  using veDAD::mvarKUnit;
  using veDAD::mvarLineSpacing;
  using veDAD::mvarLineWidth;
  using veDAD::mvarMarginB;
  using veDAD::mvarMarginL;
  using veDAD::mvarMarginR;
  using veDAD::mvarMarginT;
  using veDAD::mvarNoteOnPage;
  using veDAD::mvarOnPageIn;
  using veDAD::mvarPAGECount;
  using veDAD::mvarPageFields;
  using veDAD::mvarPageHeight;
  using veDAD::mvarPageWidth;
  using veDAD::mvarTextScaling;
  using veDAD::mvarWordSpacing;
  using veDAD::mvarXREFCount;
  using veDAD::zzAddData;
  using veDAD::zzBStringValue;
  using veDAD::zzError;
};

// The names of the files in a folder, sorted.
std::vector<std::string> visibleFiles(const std::filesystem::path& folder) {
  // directory_iterator promises no order, so the names are sorted to let callers compare the whole
  // list with a fixed vector.
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The page's content stream text, from the content object of page p.
std::string pageContent(const std::string& bytes, std::int64_t pageObject) {
  // EndPage numbers the content object directly after its page, hence pageObject + 1. The text
  // runs from the 7 characters of "stream\n" up to the line feed before the last "endstream"; an
  // object lacking either marker gives an empty string.
  std::string content = qv::test::objectText(bytes, pageObject + 1);
  std::size_t s = content.find("stream\n");
  std::size_t e = content.rfind("\nendstream");
  return s == std::string::npos || e == std::string::npos ? std::string() : content.substr(s + 7, e - s - 7);
}

}  // namespace

TEST(veDADLifecycle, ConstructionDefaults) {
  TempDir dir;
  // Working inside an empty folder makes a file created under a relative name show up in the
  // listing after the writer is gone.
  std::filesystem::current_path(dir.path());
  {
    Writer w;
    EXPECT_EQ(w.mvarDocTitle, "(senza titolo)");
    EXPECT_EQ(w.mvarDocProducer, "PDF Writer \xC2\xB7 Library");
    EXPECT_EQ(w.mvarDocAuthor, "");
    EXPECT_EQ(w.mvarDocCreator, "");
    // The tag table counts from 1. Entries 8 to 52 are font sizes whose name is the index less 4,
    // as the two ends show: 8 gives "4" and 52 gives "48".
    EXPECT_EQ(w.mvarFTAGCount, 54);
    EXPECT_EQ(w.aFTAG[1].TagName, "b");
    EXPECT_EQ(w.aFTAG[6].TagName, "h1");
    EXPECT_EQ(w.aFTAG[6].FONTSIZE, 28);
    EXPECT_EQ(w.aFTAG[7].FontColor, "Red");
    EXPECT_EQ(w.aFTAG[8].TagName, "4");
    EXPECT_EQ(w.aFTAG[52].TagName, "48");
    EXPECT_EQ(w.aFTAG[52].FONTSIZE, 48);
    EXPECT_EQ(w.aFTAG[54].TagName, "times");
    EXPECT_EQ(w.ErrDescription(), "");
    EXPECT_EQ(w.ErrNumber(), 0);
    EXPECT_EQ(w.ErrSource(), "");
    EXPECT_EQ(w.FileSize(), 0);
    // A new writer measures in centimetres: 72 points to the inch divided by 2.54 is 28.346457
    // points. BeginDoc replaces this with inches.
    EXPECT_FLOAT_EQ(w.mvarKUnit, 28.346457f);
    EXPECT_EQ(w.mvarPageWidth, 596);
    // No page, object or pattern is open: drawing is dropped without notice.
    w.zzAddData("0 0 m");
    EXPECT_EQ(w.mvarBufferPage.Pointer, 0);
  }
  EXPECT_TRUE(visibleFiles(dir.path()).empty());
  // Leaves the folder before TempDir goes out of scope, so the process does not stay in a
  // directory that is being removed.
  std::filesystem::current_path(std::filesystem::temp_directory_path());
}

// BeginDoc overrides the constructor's page setup: 72 points per inch, and a page of 8.5 x 72 =
// 612 by 11 x 72 = 792 points. It also writes the Arial font at once as object 4. Lower numbers
// are kept for objects written later, such as the page tree root 1 and the resources 2 that the
// page dictionaries refer to.
TEST(veDADLifecycle, BeginDocStartsOnLetterInInchesWithArialAsObjectFour) {
  TempDir dir;
  auto pdf = dir / "doc.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  EXPECT_EQ(w.mvarKUnit, 72);
  EXPECT_EQ(w.mvarPageWidth, 612);
  EXPECT_EQ(w.mvarPageHeight, 792);
  EXPECT_EQ(w.mvarMarginL + w.mvarMarginR + w.mvarMarginT + w.mvarMarginB, 0);
  EXPECT_TRUE(w.mvarClipPage);
  EXPECT_EQ(w.mvarFontFamily, "Arial");
  EXPECT_EQ(w.mvarFontSize, 10);
  EXPECT_EQ(w.mvarXREFCount, 4);
  EXPECT_EQ(w.mvarFNTResource, "/Arial 4 0 R ");
  // The entry holds the byte offset of object 4 in ten digits. It is 41 because the header before
  // it takes 41 bytes: 9 for the version line and 32 for the comment line.
  EXPECT_EQ(w.zzXrefEntry(4), "0000000041 00000 n\r");
  // While the document is open the folder holds the working file alone; the target name does not
  // exist yet.
  EXPECT_EQ(visibleFiles(dir.path()),
            std::vector<std::string>{w.mvarFileBinaryStream->workingFile().filename().string()});
  w.EndDoc();

  std::string bytes = qv::test::readFile(pdf);
  // The producer name is held as UTF-8, where the middle dot is C2 B7, but reaches the file as the
  // single byte B7. Two bytes here would move object 4 to offset 42 and break its entry.
  const std::string header = "%PDF-1.3\n% PDF Writer \xB7 Library rel. 3.0\n";
  ASSERT_EQ(header.size(), 41u);
  EXPECT_EQ(bytes.substr(0, 41), header);
  EXPECT_EQ(bytes.substr(41, qv::test::objectText(bytes, 4).size()),
            "4 0 obj\n<< /Type /Font /Subtype /Type1 /Name /Arial /BaseFont /Arial /FirstChar 0 /LastChar 255\n"
            "/Encoding << /Type /Encoding /BaseEncoding /WinAnsiEncoding>>\n >>\nendobj\n");
  EXPECT_EQ(visibleFiles(dir.path()), std::vector<std::string>{"doc.pdf"});
  EXPECT_EQ(w.FileSize(), static_cast<std::int64_t>(bytes.size()));
}

// The date is "D:", fourteen digits, the sign at index 16, then hours and minutes of the offset,
// each closed by an apostrophe: 2 + 14 + 1 + 3 + 3 = 23 characters.
TEST(veDADLifecycle, CreationDateCarriesTheLocalOffset) {
  Writer w;
  const std::string& d = w.mvarDocCreationDate;
  ASSERT_EQ(d.size(), 23u) << d;
  EXPECT_EQ(d.substr(0, 2), "D:");
  for (std::size_t i = 2; i < 16; ++i) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(d[i]))) << d;
  EXPECT_TRUE(d[16] == '+' || d[16] == '-') << d;
  EXPECT_EQ(d[19], '\'');
  EXPECT_EQ(d[22], '\'');
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff is in seconds east of UTC. The sign is taken before labs, so that division and
  // remainder work on a positive number: -12600 seconds are -210 minutes and print as -03'30'.
  long minutes = local.tm_gmtoff / 60;
  char sign = minutes < 0 ? '-' : '+';
  minutes = std::labs(minutes);
  // Seven characters and the terminating zero, such as +05'30'.
  char expected[8];
  std::snprintf(expected, sizeof expected, "%c%02ld'%02ld'", sign, minutes / 60, minutes % 60);
  EXPECT_EQ(d.substr(16), expected);
}

TEST(veDADLifecycle, EmptyNameGoesToTheTemporaryFolder) {
  Writer w;
  w.BeginDoc("");
  std::filesystem::path made = w.mvarFileName;
  EXPECT_EQ(made.filename().string().front(), '~');
  EXPECT_EQ(made.extension(), ".pdf");
  EXPECT_EQ(made.parent_path(), qv::temporaryFolder());
  // A tilde, six characters and ".pdf" make 11.
  EXPECT_EQ(made.filename().string().size(), 11u);
  w.EndDoc();
  EXPECT_TRUE(std::filesystem::exists(made));
  // The file lies in the shared temporary folder and not in a TempDir, so the test has to remove
  // it itself.
  std::filesystem::remove(made);
}

TEST(veDADLifecycle, ExistingFileIsReplacedOnlyWhenTheDocumentIsComplete) {
  TempDir dir;
  auto pdf = dir / "old.pdf";
  qv::test::writeFile(pdf, "the old file");
  Writer w;
  w.BeginDoc(pdf.string());
  w.BeginPage(0);
  EXPECT_EQ(qv::test::readFile(pdf), "the old file");
  // A second BeginDoc discards the unfinished document and starts over.
  w.BeginDoc(pdf.string());
  // One working file, not two, shows that the second BeginDoc removed the first one's. The
  // expected order also relies on the working file's name sorting before "old.pdf".
  EXPECT_EQ(visibleFiles(dir.path()),
            (std::vector<std::string>{w.mvarFileBinaryStream->workingFile().filename().string(), "old.pdf"}));
  w.AbortDoc();
  EXPECT_EQ(visibleFiles(dir.path()), std::vector<std::string>{"old.pdf"});
  EXPECT_EQ(qv::test::readFile(pdf), "the old file");
  w.BeginDoc(pdf.string());
  w.EndDoc();
  EXPECT_EQ(qv::test::readFile(pdf).substr(0, 8), "%PDF-1.3");
}

// After EndDoc the file belongs to the user: neither AbortDoc nor a new BeginDoc on the same name
// may touch it. Aborting that second document drops only its working file, and FileSize goes back
// to 0.
TEST(veDADLifecycle, FinishedDocumentIsNeverDeleted) {
  TempDir dir;
  auto pdf = dir / "done.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  w.EndDoc();
  std::string finished = qv::test::readFile(pdf);
  w.AbortDoc();
  EXPECT_EQ(qv::test::readFile(pdf), finished);
  w.BeginDoc(pdf.string());
  EXPECT_EQ(qv::test::readFile(pdf), finished);
  w.AbortDoc();
  EXPECT_EQ(qv::test::readFile(pdf), finished);
  EXPECT_EQ(w.FileSize(), 0);
}

// The writer is destroyed with a page open and without EndDoc or AbortDoc, so the clean-up has to
// come from destruction itself.
TEST(veDADLifecycle, DroppedWriterLeavesNoFile) {
  TempDir dir;
  {
    Writer w;
    w.BeginDoc((dir / "dropped.pdf").string());
    w.BeginPage(0);
  }
  EXPECT_TRUE(visibleFiles(dir.path()).empty());
}

TEST(veDADLifecycle, MissingOrReadOnlyFolderIsAClearError) {
  TempDir dir;
  Writer w;
  try {
    w.BeginDoc((dir / "no such folder" / "x.pdf").string());
    // FAIL returns from the test and throws nothing, so the catch below cannot swallow it.
    FAIL() << "BeginDoc wrote into a missing folder";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("does not exist"), std::string::npos) << e.what();
  }
  // A BeginDoc that failed leaves no document open, so the calls that need one throw instead of
  // writing to nowhere.
  EXPECT_THROW(w.BeginPage(0), std::runtime_error);
  EXPECT_THROW(w.EndDoc(), std::runtime_error);

  auto locked = dir / "locked";
  std::filesystem::create_directory(locked);
  {
    qv::test::ReadOnlyGuard guard(locked);
    // Permission bits do not stop every user; root, for one, can still write. The test is skipped
    // where the guard has no effect.
    if (!guard.effective()) GTEST_SKIP() << "cannot make a folder read-only here";
    try {
      w.BeginDoc((locked / "x.pdf").string());
      FAIL() << "BeginDoc wrote into a read-only folder";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("cannot be written"), std::string::npos) << e.what();
    }
  }
  EXPECT_TRUE(visibleFiles(locked).empty());
}

// The two calls differ on purpose in how they take a closed document: EndDoc throws, since there
// is nothing to finish, while EndPage returns quietly. Neither may alter the file.
TEST(veDADLifecycle, EndDocTwiceLeavesTheFinishedFileAlone) {
  TempDir dir;
  auto pdf = dir / "twice.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  w.BeginPage(0);
  w.EndDoc();
  std::string finished = qv::test::readFile(pdf);
  EXPECT_THROW(w.EndDoc(), std::runtime_error);
  EXPECT_NO_THROW(w.EndPage());  // no page is open: nothing to do
  EXPECT_EQ(qv::test::readFile(pdf), finished);
}

TEST(veDADLifecycle, PageNumbersAndTheirTable) {
  TempDir dir;
  Writer w;
  w.BeginDoc((dir / "p.pdf").string());
  // A number above 0 names the page and may skip some; 0 asks for the next one. Pages 1 and 2 stay
  // at 0 in aPAGE, which marks them as not yet written.
  EXPECT_EQ(w.BeginPage(3), 3);
  EXPECT_EQ(w.mvarPAGECount, 3);
  EXPECT_EQ(w.aPAGE.size(), 11u);  // upper bound 10 at memory level 1
  EXPECT_EQ(w.aPAGE[1], 0);
  EXPECT_EQ(w.aPAGE[2], 0);
  EXPECT_EQ(w.BeginPage(0), 4);
  // aPAGE holds the object number of each written page. Page 3 gets its number here because
  // beginning page 4 ended it.
  EXPECT_NE(w.aPAGE[3], 0);
  for (int i = 5; i <= 11; ++i) w.BeginPage(0);
  // Slot 0 is unused, so an upper bound of 10 means 11 slots. Page 11 no longer fits and moves the
  // bound to 11 + 10 = 21, which is 22 slots.
  EXPECT_EQ(w.aPAGE.size(), 22u);  // the 11th page: 11 + 10
  w.EndDoc();
  EXPECT_EQ(w.mvarPAGECount, 11);
  // EndDoc ends page 11, which was still open, and gives the skipped pages 1 and 2 objects too, so
  // that no entry stays at 0.
  for (int i = 1; i <= 11; ++i) EXPECT_NE(w.aPAGE[i], 0) << i;
  EXPECT_TRUE(qv::test::checkPdfStructure(qv::test::readFile(dir / "p.pdf")).empty());
}

TEST(veDADLifecycle, PageNumbersNoFileCanHoldAreRefusedAndChangeNothing) {
  TempDir dir;
  auto pdf = dir / "far.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  w.BeginPage(0);
  w.BeginPage(2);
  // The first value is one above the highest page accepted below, and the last would overflow on
  // adding 1. The check must come before the open page is ended and before the table grows, or the
  // page count, current page and table size would have changed.
  for (std::int64_t n : {std::int64_t{4194304}, std::int64_t{1000000000000}, std::numeric_limits<std::int64_t>::max()}) {
    EXPECT_THROW(w.BeginPage(n), std::runtime_error) << n;
    EXPECT_EQ(w.mvarPAGECount, 2);
    EXPECT_EQ(w.GetPage(), 2);
    EXPECT_EQ(w.aPAGE.size(), 11u);
  }
  // The open page stayed open and the document ends as if nothing had been asked.
  w.zzAddData("0 0 10 10 re f");
  w.EndDoc();
  EXPECT_TRUE(qv::test::checkPdfStructure(qv::test::readFile(pdf)).empty());
  if (qv::test::pdfToolsAvailable()) {
    EXPECT_TRUE(qv::test::qpdfCheck(pdf).ok);
    EXPECT_EQ(qv::test::pdfInfoField(qv::test::pdfInfo(pdf).output, "Pages"), "2");
  }

  // The highest page a file can hold is still taken, gap and all.
  Writer far;
  far.BeginDoc((dir / "highest.pdf").string());
  EXPECT_EQ(far.BeginPage(4194303), 4194303);
  EXPECT_EQ(far.mvarPAGECount, 4194303);
  // Aborted rather than ended, because EndDoc would have to write an object for each of the
  // skipped pages, more than four million.
  far.AbortDoc();
}

TEST(veDADLifecycle, BeginPageResetsTextStateButNotFontOrLineWidth) {
  TempDir dir;
  Writer w;
  w.BeginDoc((dir / "r.pdf").string());
  w.BeginPage(0);
  w.mvarCharSpacing = 2;
  w.mvarWordSpacing = 3;
  w.mvarTextScaling = 50;
  w.mvarCurrX = 7;
  w.mvarLineSpacing = 2;
  w.mvarLineWidth = 4;
  w.mvarFontSize = 14;
  w.mvarOnPageIn = "app.alert(1)";
  // Beginning the next page ends the first, then resets what belongs to one page. The open script
  // is cleared too, or it would run on the following page as well.
  w.BeginPage(0);
  EXPECT_EQ(w.mvarCharSpacing, 0);
  EXPECT_EQ(w.mvarWordSpacing, 0);
  EXPECT_EQ(w.mvarTextScaling, 100);
  EXPECT_EQ(w.mvarCurrX, 0);
  EXPECT_EQ(w.mvarLineSpacing, 1);
  EXPECT_EQ(w.mvarLineWidth, 4);
  EXPECT_EQ(w.mvarFontSize, 14);
  EXPECT_EQ(w.mvarOnPageIn, "");
  // Black fill and stroke are the first content of every page.
  EXPECT_EQ(w.zzBStringValue(w.mvarBufferPage), "\r0 0 0 rg\r0 0 0 RG");
  w.AbortDoc();
}

// Each row pairs margins and view with the exact start of the content stream. The matrix flips the
// y axis and moves the origin to the top left corner inside the margins. For the second row that
// is x 36 and y 792 - 72 = 720, with a clip of 612 - 72 = 540 by 792 - 144 = 648. Without
// clipping, the rectangle is left out.
TEST(veDADPageEnd, ContentPrefixAndPageDictionary) {
  struct Case {
    float left, right, top, bottom;
    bool clip;
    std::int64_t view;
    std::string prefix, rotate;
  };
  const Case cases[] = {
      {0, 0, 0, 0, true, 0, "1 0 0 -1 0 792 cm \r0 0 612 792 re W n\r", ""},
      {36, 36, 72, 72, true, 1, "1 0 0 -1 36 720 cm \r0 0 540 648 re W n\r", "/Rotate 270\r"},
      {36, 36, 72, 36, true, 2, "1 0 0 -1 36 720 cm \r0 0 540 684 re W n\r", "/Rotate 180\r"},
      {0, 0, 0, 0, false, 4, "1 0 0 -1 0 792 cm \r", "/Rotate 90\r"},
      {0, 0, 0, 0, false, 3, "1 0 0 -1 0 792 cm \r", ""},
  };
  for (const Case& c : cases) {
    TempDir dir;
    Writer w;
    w.BeginDoc((dir / "e.pdf").string());
    // BeginDoc sets inches; this makes one unit a point, so a margin of 36 comes out as 36 in the
    // matrix.
    w.SetScale(0, 1);
    w.SetMargins(c.left, c.right, c.top, c.bottom, c.clip);
    w.BeginPage(0);
    w.SetPageView(c.view);
    w.EndPage();
    w.EndPage();  // a second EndPage does nothing
    std::int64_t n = w.aPAGE[1];
    // The page takes number n and its content n + 1. A second EndPage that wrote anything would
    // raise the count further.
    EXPECT_EQ(w.mvarXREFCount, n + 1);
    w.EndDoc();
    std::string bytes = qv::test::readFile(dir / "e.pdf");
    EXPECT_EQ(pageContent(bytes, n), c.prefix + "\r0 0 0 rg\r0 0 0 RG");
    std::string page = qv::test::objectText(bytes, n);
    // The three boxes are the full sheet in every row: margins act through the matrix and clip
    // alone, and a rotated view does not swap width and height.
    EXPECT_EQ(page, std::to_string(n) + " 0 obj\n<< /Type /Page /Parent 1 0 R /Contents " + std::to_string(n + 1) +
                        " 0 R\r" + c.rotate +
                        "/MediaBox [0 0 612 792]\r/CropBox [0 0 612 792]\r/BleedBox [0 0 612 792]\r"
                        "/Resources 2 0 R>>\nendobj\n");
  }
}

// EndPage writes the objects in a fixed order: widgets at first and first + 1, the page at first +
// 2, its content at first + 3 and the array of annotations at first + 4. Each widget names its
// page in /P before that page is written, so the page's number must be worked out ahead from the
// number of fields.
TEST(veDADPageEnd, FormFieldsBecomeWidgetsBeforeThePage) {
  TempDir dir;
  auto pdf = dir / "fields.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  w.BeginPage(0);
  // Fields sit in slots 1 and up, with slot 0 unused; mvarFieldsCount tells how many of the 11
  // slots count.
  w.mvarPageFields.resize(11);
  FieldDescriptor text;
  text.Param = "<< /Type /Annot /Subtype /Widget /Rect [10 10 100 30] /FT /Tx ";
  text.DA = "/Arial 10 Tf 0 g";
  text.Name = "name";
  text.Tooltip = "Your name";
  text.FieldType = 1;
  text.Value = "x";
  FieldDescriptor choice;
  choice.Param = "<< /Type /Annot /Subtype /Widget /Rect [10 40 100 60] /FT /Ch ";
  choice.DA = "/Arial 10 Tf 0 g";
  choice.Name = "pick";
  choice.FieldType = 4;
  // The options of a choice field are one string parted by bars, and DV picks one counting from 1:
  // 2 is "b", which becomes both the default and the current value.
  choice.Value = "a|b|c";
  choice.DV = 2;
  w.mvarPageFields[1] = text;
  w.mvarPageFields[2] = choice;
  w.mvarFieldsCount = 2;
  std::int64_t first = w.mvarXREFCount + 1;
  w.EndPage();
  EXPECT_EQ(w.aPAGE[1], first + 2);
  w.EndDoc();
  std::string bytes = qv::test::readFile(pdf);
  std::string widget2 = qv::test::objectText(bytes, first + 1);
  EXPECT_NE(widget2.find(" /MK <<>> /Opt [ (a)(b)(c) ]  /DV (b) /V (b) /P " + std::to_string(first + 2) + " 0 R >>"),
            std::string::npos)
      << widget2;
  EXPECT_NE(qv::test::objectText(bytes, first).find(" /TU (Your name)"), std::string::npos);
  std::string page = qv::test::objectText(bytes, first + 2);
  EXPECT_NE(page.find("/Annots " + std::to_string(first + 4) + " 0 R/Resources 2 0 R>>"), std::string::npos) << page;
  EXPECT_EQ(qv::test::objectText(bytes, first + 4),
            std::to_string(first + 4) + " 0 obj\n[ " + std::to_string(first) + " 0 R " + std::to_string(first + 1) +
                " 0 R  ]\nendobj\n");
  // The form dictionary lists the fields of the whole document, so their numbers have to outlast
  // the page they were on.
  EXPECT_NE(bytes.find("/AcroForm <</NeedAppearances true /Fields [" + std::to_string(first) + " 0 R " +
                       std::to_string(first + 1) + " 0 R ]"),
            std::string::npos);
  EXPECT_TRUE(qv::test::checkPdfStructure(bytes).empty());
  if (qv::test::pdfToolsAvailable()) {
    auto check = qv::test::qpdfCheck(pdf);
    EXPECT_TRUE(check.ok) << check.output;
  }
}

TEST(veDADPageEnd, PageScriptsGoInTheAdditionalActions) {
  TempDir dir;
  auto pdf = dir / "js.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  w.BeginPage(0);
  w.mvarOnPageIn = "app.alert('in');";
  // The script becomes an object of its own ahead of the page, so it takes the next free number,
  // and the page only refers to it.
  std::int64_t script = w.mvarXREFCount + 1;
  w.EndPage();
  w.EndDoc();
  std::string page = qv::test::objectText(qv::test::readFile(pdf), w.aPAGE[1]);
  EXPECT_NE(page.find("/Resources 2 0 R\n/AA << /O << /Type /Action /S /JavaScript /JS " + std::to_string(script) +
                      " 0 R >>\r>> >>"),
            std::string::npos)
      << page;
  // No closing script was set, so the page must carry no close action.
  EXPECT_EQ(page.find("/C <<"), std::string::npos);
  if (qv::test::pdfToolsAvailable()) EXPECT_TRUE(qv::test::qpdfCheck(pdf).ok);
}

TEST(veDADPageEnd, PageContentIsGivenUpWhenThePageEnds) {
  TempDir dir;
  Writer w;
  w.BeginDoc((dir / "big.pdf").string());
  w.BeginPage(0);
  for (int i = 0; i < 1000; ++i) w.zzAddData("0 0 100 100 re f");
  // Each line takes 17 bytes with its carriage return, so a thousand come to about 17000.
  EXPECT_GT(w.mvarBufferPage.BufferLen, 10000);
  w.EndPage();
  EXPECT_EQ(w.mvarBufferPage.BufferLen, 0);
  // The storage itself must be given back, not just the length set to zero. The bound of 100
  // leaves room for the small buffer a std::string holds within itself.
  EXPECT_EQ(w.mvarBufferPage.Buffer.capacity() < 100u, true);
  w.AbortDoc();
}

TEST(veDADPageEnd, EachPageHoldsItsOwnContentOnlyAsSingleBytes) {
  // A long page, then a short one, then one with text beyond ASCII: nothing of an earlier page
  // may show in a later one, and text reaches the file as one byte per character.
  TempDir dir;
  Writer w;
  w.BeginDoc((dir / "pages.pdf").string());
  w.SetScale(0, 1);
  w.SetMargins(0, 0, 0, 0, false);
  const std::string prefix = "1 0 0 -1 0 792 cm \r\r0 0 0 rg\r0 0 0 RG\r";
  std::string longPage;
  w.BeginPage(0);
  for (int i = 0; i < 2000; ++i) {
    w.zzAddData("0 0 100 100 re f");
    // The prefix already ends with the carriage return before the first line, so separators start
    // with the second.
    longPage += (i ? "\r" : "") + std::string("0 0 100 100 re f");
  }
  w.EndPage();
  const std::int64_t first = w.aPAGE[1];
  w.BeginPage(0);
  w.zzAddData("1 1 m");
  w.EndPage();
  const std::int64_t second = w.aPAGE[2];
  w.BeginPage(0);
  w.zzAddData("(caf\xC3\xA9 \xE2\x80\x94 \xFF) Tj");
  w.EndPage();
  const std::int64_t third = w.aPAGE[3];
  w.EndDoc();
  const std::string bytes = qv::test::readFile(dir / "pages.pdf");
  EXPECT_EQ(pageContent(bytes, first), prefix + longPage);
  EXPECT_EQ(pageContent(bytes, second), prefix + "1 1 m");
  // U+2014 keeps its low byte, as every character of page content does; a byte that is no UTF-8
  // stands for itself.
  EXPECT_EQ(pageContent(bytes, third), prefix + "(caf\xE9 \x14 \xFF) Tj");
  const auto check = qv::test::qpdfCheck(dir / "pages.pdf");
  EXPECT_TRUE(check.ok) << check.output;
}

// A measuring writer lays text out without a file, and its answers must equal those of a writer
// begun on one. The temporary folder and the working directory point at two separate empty
// folders, so a file made by either route would be noticed. No page is begun on either side, so
// only the layout result is compared.
TEST(veDADLifecycle, AMeasuringDocumentLaysTextOutAsADocumentOnAFileAndWritesNothing) {
  TempDir dir;
  TempDir work;
  std::filesystem::current_path(work.path());
  qv::AppState saved = qv::appState();
  qv::appState().fTemporaryFolder = dir.path();
  struct Case {
    std::string text;
    float width, height, size;
  };
  const Case cases[] = {
      {"Silty SAND, fine to medium grained, brown, moist", 1.2f, 0.3f, 8},
      {"<b>LAYER 4</b>: <i>brown</i>, moist\rwith <h1>gravel</h1> and <times>cobbles</times>", 1.5f, 0.5f, 9},
      {"A word-wider-than-the-box-altogether and more", 0.4f, 1, 7.5f},
      {"one\rtwo\rthree\rfour\rfive", 2, 0.2f, 10},
      {"", 1, 1, 8},
  };
  Writer measuring;
  measuring.BeginMeasuring();
  EXPECT_EQ(measuring.mvarKUnit, 72);
  EXPECT_EQ(measuring.mvarFontFamily, "Arial");
  for (int pass = 0; pass < 2; ++pass) {  // the same writer again gives the same answers
    for (const Case& c : cases) {
      // Steps down as a caller fitting text would: from 8 the sizes are 8, 7.25, 6.5, 5.75, 5 and
      // 4.25.
      for (float size = c.size; size > 4; size -= 0.75f) {
        Writer onFile;
        onFile.BeginDoc((dir / "fit.pdf").string());
        // Comes after BeginDoc, which sets the size to 10.
        onFile.SetFontSize(size);
        const std::string expected = onFile.DrawTaggedBox(0.5f, 0.5f, c.width, c.height, c.text, 1, 1, 0, 255);
        onFile.AbortDoc();
        // The file writer is new in each round, while this one is reused, so font and size are set
        // again to start both from the same state.
        measuring.SetFont("Arial", 0, 0, 0);
        measuring.SetFontSize(size);
        EXPECT_EQ(measuring.DrawTaggedBox(0.5f, 0.5f, c.width, c.height, c.text, 1, 1, 0, 255), expected)
            << c.text << " at " << size;
      }
    }
  }
  EXPECT_THROW(measuring.BeginPage(0), std::runtime_error);
  EXPECT_THROW(measuring.EndDoc(), std::runtime_error);
  EXPECT_TRUE(visibleFiles(work.path()).empty());
  EXPECT_TRUE(visibleFiles(dir.path()).empty());
  // A document begun on a file afterwards is written as usual.
  measuring.BeginDoc((dir / "after.pdf").string());
  measuring.BeginPage(0);
  measuring.EndDoc();
  EXPECT_TRUE(qv::test::qpdfCheck(dir / "after.pdf").ok);
  qv::appState() = saved;
  std::filesystem::current_path(std::filesystem::temp_directory_path());
}

TEST(veDADFinishedFile, OpenDocHandsTheFileToTheViewerOrTellsTheUser) {
  TempDir dir;
  auto pdf = dir / "open.pdf";
  qv::test::ScriptedDialogs dialogs;
  std::vector<std::filesystem::path> opened;
  qv::setViewerOpener([&](const std::filesystem::path& p) { opened.push_back(p); });
  Writer w;
  w.BeginDoc(pdf.string());
  w.EndDoc();
  w.OpenDoc();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], pdf);
  EXPECT_TRUE(dialogs.messages.empty());

  // From here the opener fails each time it is called, and its code 2 must reach the user in the
  // message.
  qv::setViewerOpener([](const std::filesystem::path&) {
    throw std::system_error(std::error_code(2, std::generic_category()), "no viewer");
  });
  w.OpenDoc();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], "File: " + pdf.string() +
                                     "\nError code: 2\nPlease install Adobe Reader or other software to view PDF files.");

  std::filesystem::remove(pdf);
  w.OpenDoc();
  // Still one message: OpenDoc returns before calling the opener when the file is gone, for the
  // failing opener would have added a second.
  EXPECT_EQ(dialogs.messages.size(), 1u);
  // Drops the test's opener, which would otherwise stay in force for later tests.
  qv::setViewerOpener(nullptr);
  EXPECT_EQ(w.GetFileNameAsFolderItem(), pdf);
}

// A failure sets the number with the source, so a caller can tell that something went wrong; a
// new document starts with none recorded.
TEST(veDADFinishedFile, ErrorRecordAccumulatesDetailsUntilANewDocument) {
  Writer w;
  w.zzError("DrawImage", "");
  EXPECT_EQ(w.ErrSource(), "veDAD.DrawImage");
  EXPECT_EQ(w.ErrDescription(), "");
  EXPECT_EQ(w.ErrNumber(), -1);
  w.zzError("DrawImage", "A");
  w.zzError("DrawImage", "B", ENOENT);
  EXPECT_EQ(w.ErrDescription(), " - A - B");
  EXPECT_EQ(w.ErrNumber(), ENOENT);
  TempDir dir;
  w.BeginDoc((dir / "e.pdf").string());
  EXPECT_EQ(w.ErrNumber(), 0);
  EXPECT_EQ(w.ErrSource(), "");
  EXPECT_EQ(w.ErrDescription(), "");
  w.AbortDoc();
}
