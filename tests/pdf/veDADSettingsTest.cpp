// Units, paper sizes and margins; page order, labels, transitions and viewer settings;
// compression and memory settings.
#include <gtest/gtest.h>

#include "support/PdfTools.h"
#include "support/TestSupport.h"
#include "pdf/veDAD.h"

namespace {

// Drives a PDF writer's settings calls and checks the state they store and, in some tests, the
// bytes of the finished file. The subclass republishes inherited members so that the tests can
// read, and in places overwrite, that state. Lengths are held in points, and the unit set by
// SetScale converts them on the way in and out. Tests that need a document open it with BeginDoc
// in a temporary directory, then call EndDoc when the file is to be read back or AbortDoc when the
// state is enough. Whether a page is open at the time of a call decides if a transition applies to
// that page or to the ones begun later.
class Writer : public veDAD {
 public:
  using veDAD::aBOOKMARK;
  using veDAD::aLINK;
  using veDAD::aPAGE;
  using veDAD::mvarBMCount;
  using veDAD::mvarBufferPage;
  using veDAD::mvarClipPage;
  using veDAD::mvarCmpFile;
  using veDAD::mvarCmpImage;
  using veDAD::mvarCmpText;
  using veDAD::mvarCmpTextQlt;
  using veDAD::mvarDeflate;
  using veDAD::mvarDocShowTime;
  using veDAD::mvarDocTransition;
  using veDAD::mvarDocView;
  using veDAD::mvarKUnit;
  using veDAD::mvarLINKCount;
  using veDAD::mvarMarginL;
  using veDAD::mvarMemoryUsage;
  using veDAD::mvarPageHeight;
  using veDAD::mvarPageLabel;
  using veDAD::mvarPageTransition;
  using veDAD::mvarPageView;
  using veDAD::mvarPageWidth;
  using veDAD::mvarSpecOptions;
  using veDAD::mvarViewerPreference;
  using veDAD::zzGrownUpperBound;
};

}  // namespace

TEST(veDADGeometry, UnitCodes) {
  struct Case {
    std::int64_t code;
    float factor, unit;
  };
  // The unit is the number of points in one user unit, so millimetres give 72 / 25.4 = 2.8346455.
  // The factor counts only for code 255; the other rows pass 5 to show that it is ignored.
  const Case cases[] = {{0, 5, 1}, {1, 5, 72}, {2, 5, 2.8346455f}, {4, 5, 28.346457f}, {255, 12, 12}};
  for (const Case& c : cases) {
    Writer w;
    w.SetScale(c.code, c.factor);
    EXPECT_EQ(w.mvarKUnit, c.unit) << c.code;
  }
  // Codes outside the table leave the unit as it was: after 3 and 7 it is still the 72 of code 1,
  // and the factor 99 is not taken.
  Writer w;
  w.SetScale(1, 1);
  w.SetScale(3, 99);
  w.SetScale(7, 99);
  EXPECT_EQ(w.mvarKUnit, 72);
}

TEST(veDADGeometry, PaperSizeCodes) {
  struct Case {
    std::int64_t code;
    float width, height;
  };
  const Case cases[] = {
      {-8, 2384, 3371}, {-7, 3371, 2384}, {-6, 1685, 2384}, {-5, 2384, 1685}, {-4, 1192, 1685}, {-3, 1685, 1192},
      {-2, 842, 1192},  {-1, 1192, 842},  {0, 596, 842},    {1, 842, 596},    {2, 421, 596},    {3, 596, 421},
      {4, 298, 421},    {5, 421, 298},    {6, 210, 298},    {7, 298, 210},    {8, 612, 792},    {9, 792, 612},
      {10, 792, 1224},  {11, 1224, 792},  {12, 612, 1008},  {13, 1008, 612},  {14, 396, 612},   {15, 612, 396},
      {16, 522, 756},   {17, 756, 522},
  };
  for (const Case& c : cases) {
    Writer w;
    w.SetPaperSize(c.code, 0, 0);
    EXPECT_EQ(w.mvarPageWidth, c.width) << c.code;
    EXPECT_EQ(w.mvarPageHeight, c.height) << c.code;
  }
  Writer w;
  // Code 8 sets 612 by 792. The codes just past either end of the table, 18 and -9, must leave
  // that size alone.
  w.SetPaperSize(8);
  w.SetPaperSize(18);
  w.SetPaperSize(-9);
  EXPECT_EQ(w.mvarPageWidth, 612);
  w.SetPaperSize(255, 10, 20);  // centimetres on a fresh writer
  EXPECT_FLOAT_EQ(w.mvarPageWidth, 283.46457f);
  EXPECT_FLOAT_EQ(w.mvarPageHeight, 566.92914f);
  // The same 10 by 20 now counts as inches, 10 * 72 = 720, because a custom size is converted with
  // the unit in force at the call.
  w.SetScale(1, 1);
  w.SetPaperSize(255, 10, 20);
  EXPECT_EQ(w.mvarPageWidth, 720);
  EXPECT_EQ(w.mvarPageHeight, 1440);
}

TEST(veDADGeometry, PageSizeInUserUnits) {
  // Before BeginDoc the page is 596 by 842 points measured in centimetres: 596 / 28.346457 =
  // 21.0256. BeginDoc replaces both, giving 612 / 72 = 8.5.
  Writer fresh;
  EXPECT_NEAR(fresh.GetPageWidth(false), 21.025557, 1e-5);
  EXPECT_NEAR(fresh.GetPageHeight(false), 29.703890, 1e-5);

  qv::test::TempDir dir;
  Writer w;
  w.BeginDoc((dir / "g.pdf").string());
  EXPECT_EQ(w.GetPageWidth(false), 8.5f);
  EXPECT_EQ(w.GetPageHeight(false), 11.0f);
  w.SetMargins(1, 1, 1, 1, true);
  EXPECT_EQ(w.GetPageWidth(true), 6.5f);
  EXPECT_EQ(w.GetPageHeight(true), 9.0f);
  EXPECT_EQ(w.GetPageWidth(false), 8.5f);
  // Changing the unit does not rescale stored margins. The left one stays 72 points, and the inner
  // width is (612 - 144) / 28.346457 = 16.51.
  w.SetScale(4, 1);
  EXPECT_EQ(w.mvarMarginL, 72);
  EXPECT_NEAR(w.GetPageWidth(true), 16.51, 1e-5);

  EXPECT_EQ(w.GetPage(), 0);
  w.BeginPage(0);
  EXPECT_EQ(w.GetPage(), 1);
  w.EndPage();
  // Ending a page keeps its number; the count moves on only when a page begins.
  EXPECT_EQ(w.GetPage(), 1);
  w.AbortDoc();
}

TEST(veDADPresentation, LabelsTakeTheKeyOfThePageTheyStart) {
  qv::test::TempDir dir;
  Writer w;
  w.BeginDoc((dir / "l.pdf").string());
  // A start number of -1 leaves out /St, while 0 is a real start and is written. Entries are
  // appended, so the text is cleared between the checks.
  w.SetLabel(2, "", -1);
  EXPECT_EQ(w.mvarPageLabel, "0 <<  /S /R >> ");
  w.mvarPageLabel.clear();
  w.SetLabel(2, "", 0);
  EXPECT_EQ(w.mvarPageLabel, "0 <<  /S /R /St 0 >> ");
  w.mvarPageLabel.clear();
  w.SetLabel(0, "A-", 1);
  w.SetLabel(3, "A-", 1);
  EXPECT_EQ(w.mvarPageLabel, "");
  w.BeginPage(0);
  w.BeginPage(0);
  w.BeginPage(0);
  // Keys are zero-based page indexes. With the third page open the key is 2; once that page has
  // ended, the next label gets key 3, for the page still to come.
  w.SetLabel(1, "A-", 5);
  EXPECT_EQ(w.mvarPageLabel, "2 <<  /S /D /P (A-) /St 5 >> ");
  w.EndPage();
  w.SetLabel(16, "", -1);
  // A repeated label is appended again, not merged with the one before it.
  w.SetLabel(16, "", -1);
  EXPECT_EQ(w.mvarPageLabel, "2 <<  /S /D /P (A-) /St 5 >> 3 <<  /S /a >> 3 <<  /S /a >> ");
  w.BeginPage(0);
  w.EndDoc();
  std::string bytes = qv::test::readFile(dir / "l.pdf");
  EXPECT_NE(bytes.find("/PageLabels << /Nums [ 2 <<  /S /D"), std::string::npos);
}

TEST(veDADPresentation, TransitionsAndRotation) {
  qv::test::TempDir dir;
  Writer w;
  w.BeginDoc((dir / "t.pdf").string());
  w.SetPageTransition(16, 3, 1.5f);
  EXPECT_EQ(w.mvarDocTransition, "<< /Type /Trans /D 1.5 /S /Wipe /Di 180 >> ");
  EXPECT_EQ(w.mvarDocShowTime, 3);
  w.SetPageTransition(12345, 3, 1);  // not in the table: the dictionary is still closed
  EXPECT_EQ(w.mvarDocTransition, "<< /Type /Trans /D 1 >> ");
  // With no page open this becomes the document's default, which each BeginPage copies to the new
  // page.
  w.SetPageTransition(4096, 2, 1);
  w.BeginPage(0);
  EXPECT_EQ(w.mvarPageTransition, "<< /Type /Trans /D 1 /S /Dissolve >> ");
  // The first page is open, so the default stays untouched and the second page returns to Dissolve
  // and no rotation.
  w.SetPageTransition(65536, 5, 0);  // this page only
  w.SetPageView(2);
  w.BeginPage(0);
  EXPECT_EQ(w.mvarPageTransition, "<< /Type /Trans /D 1 /S /Dissolve >> ");
  EXPECT_EQ(w.mvarPageView, 0);
  w.EndPage();
  // Style 0 as the default suppresses the show time too, so the 7 never appears as a /Dur entry on
  // the third page.
  w.SetPageTransition(0, 7, 1);
  w.SetPageView(3);
  w.BeginPage(0);
  w.EndDoc();
  std::string bytes = qv::test::readFile(dir / "t.pdf");
  EXPECT_NE(bytes.find("/Dur 2 /Trans << /Type /Trans /D 1 /S /Dissolve >> >>"), std::string::npos);
  EXPECT_NE(bytes.find("/Dur 5 /Trans << /Type /Trans /D 0 /S /R >> "), std::string::npos);
  EXPECT_NE(bytes.find("/Rotate 180"), std::string::npos);
  // Page 3 has transition style 0 and rotation code 3: neither entry.
  std::string page3 = qv::test::objectText(bytes, w.aPAGE[3]);
  EXPECT_EQ(page3.find("/Dur"), std::string::npos);
  EXPECT_EQ(page3.find("/Rotate"), std::string::npos);
  EXPECT_TRUE(qv::test::checkPdfStructure(bytes).empty());
  if (qv::test::pdfToolsAvailable()) EXPECT_TRUE(qv::test::qpdfCheck(dir / "t.pdf").ok);
}

TEST(veDADPresentation, ViewerPreferencesInTheCatalog) {
  struct Case {
    std::int64_t mask;
    std::vector<std::string> present, absent;
    std::int64_t level;
  };
  // Layout bits are exclusive: 0x2000 alone gives OneColumn, but 0x3000 sets two of them and
  // writes no layout. The last column is the value expected in mvarSpecOptions, which some choices
  // raise, such as 2 for UseOC.
  const Case cases[] = {
      {4096, {"/ViewerPreferences <<  >>\n>>"}, {"/PageLayout", "/PageMode"}, 0},
      {0x3000, {}, {"/PageLayout"}, 0},
      {0x2000, {"/PageLayout /OneColumn\n"}, {}, 0},
      {0x4000 | 4, {"/PageLayout /TwoColumnLeft\n", "/PageMode /UseThumbs\n"}, {}, 0},
      {0x8000 | 1, {"/PageLayout /TwoColumnRight\n", "/PageMode /FullScreen\n"}, {}, 0},
      {2, {}, {"/PageMode"}, 0},
      {8, {"/PageMode /UseOC\n"}, {}, 2},
      {0x3F0,
       {"/ViewerPreferences << /HideMenubar true /HideToolbar true /HideWindowUI true /DisplayDocTitle true "
        "/CenterWindow true /FitWindow true  >>"},
       {},
       1},
  };
  for (const Case& c : cases) {
    qv::test::TempDir dir;
    Writer w;
    w.BeginDoc((dir / "p.pdf").string());
    w.SetViewerPreferences(c.mask);
    w.EndDoc();
    std::string bytes = qv::test::readFile(dir / "p.pdf");
    for (const auto& s : c.present) EXPECT_NE(bytes.find(s), std::string::npos) << c.mask << " " << s;
    for (const auto& s : c.absent) EXPECT_EQ(bytes.find(s), std::string::npos) << c.mask << " " << s;
    EXPECT_EQ(w.mvarSpecOptions, c.level) << c.mask;
    if (qv::test::pdfToolsAvailable()) EXPECT_TRUE(qv::test::qpdfCheck(dir / "p.pdf").ok) << c.mask;
  }
}

TEST(veDADPresentation, SwappingPagesMovesLinksAndOutlineEntries) {
  qv::test::TempDir dir;
  Writer w;
  w.BeginDoc((dir / "s.pdf").string());
  for (int i = 0; i < 4; ++i) w.BeginPage(0);
  w.EndPage();
  // The link is made by hand: entries count from 1, so one link needs a count of 1 and its data at
  // index 1.
  w.mvarLINKCount = 1;
  w.aLINK.resize(11);
  w.aLINK[1].Page = 1;
  w.AddBookmark("second", 1, 0, "", "", 0);
  w.aBOOKMARK[2].Page = 2;
  std::int64_t first = w.aPAGE[1], second = w.aPAGE[2];
  // Links and outline entries must follow the page they pointed to, so references to 1 become 2
  // and the reverse.
  w.SwapPages(1, 2);
  EXPECT_EQ(w.aPAGE[1], second);
  EXPECT_EQ(w.aPAGE[2], first);
  EXPECT_EQ(w.aLINK[1].Page, 2);
  EXPECT_EQ(w.aBOOKMARK[2].Page, 1);
  w.SwapPages(3, 3);
  // Only four pages exist, so a swap with page 5 must change nothing.
  w.SwapPages(2, 5);
  EXPECT_EQ(w.aPAGE[2], first);
  w.SwapPages(0, 1);  // entry 0 holds no page
  EXPECT_EQ(w.aPAGE[1], second);
  w.AbortDoc();
}

TEST(veDADCompression, SettingsSplitIntoFilterSetAndLevel) {
  Writer w;
  // The low byte picks the filter and the next hex digit the level: 0x302 is filter 2 at level 3.
  // Choosing filter 2 also fills the deflate tables, where the last distance base is 3 * 2^14 + 1
  // = 49153.
  w.SetCompression(0x302, 0, 0);
  EXPECT_EQ(w.mvarCmpText, 2);
  EXPECT_EQ(w.mvarCmpTextQlt, 3);
  EXPECT_EQ(w.mvarDeflate.Bord[0], 16);
  EXPECT_EQ(w.mvarDeflate.Lens[28], 258);
  EXPECT_EQ(w.mvarDeflate.Lens[29], 0);
  EXPECT_EQ(w.mvarDeflate.Dist[29], 24577);
  EXPECT_EQ(w.mvarDeflate.Dist[31], 49153);
  EXPECT_EQ(w.mvarDeflate.Dext[31], 14);
  // The second byte here is 0x10, which gives level 0 and not 16, and the earlier 3 does not
  // linger.
  w.SetCompression(0x1002, 0, 0);
  EXPECT_EQ(w.mvarCmpText, 2);
  EXPECT_EQ(w.mvarCmpTextQlt, 0);

  Writer lzw;
  // Filter 4 leaves the deflate tables zeroed; they are filled once filter 2 is asked for, here
  // through the second argument.
  lzw.SetCompression(0, 0, 4);
  EXPECT_EQ(lzw.mvarCmpFile, 4);
  EXPECT_EQ(lzw.mvarDeflate.Bord[0], 0);
  lzw.SetCompression(0, 2, 0);
  EXPECT_EQ(lzw.mvarDeflate.Bord[0], 16);
}

TEST(veDADCompression, MemoryLevelAndGrowthRule) {
  Writer w;
  w.SetMemoryUsage(10);
  EXPECT_EQ(w.mvarMemoryUsage, 10);
  // A level above 10 is ignored and the previous one kept.
  w.SetMemoryUsage(11);
  EXPECT_EQ(w.mvarMemoryUsage, 10);
  struct Case {
    std::int64_t level, count, upperBound, grown;
  };
  // A count within the bound leaves it unchanged (10 of 10 stays 10). An empty array starts at ten
  // times the level, and later growth is larger at high levels: 11 goes to 21 at level 1, 101 to
  // 313 at level 10.
  const Case cases[] = {{1, 1, 0, 10}, {1, 10, 10, 10}, {1, 11, 10, 21}, {2, 1, 0, 20},
                        {2, 21, 20, 39}, {10, 1, 0, 100}, {10, 101, 100, 313}};
  for (const Case& c : cases) {
    w.SetMemoryUsage(c.level);
    EXPECT_EQ(w.zzGrownUpperBound(c.count, c.upperBound), c.grown) << c.level << " " << c.count;
  }
}
