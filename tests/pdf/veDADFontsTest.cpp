// Font selection, the font list, font objects, TrueType fonts added to a document, markup tags.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/TextUtil.h"
#include "pdf/veDAD.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"

namespace {

using qv::test::TempDir;

// Checks how a writer registers fonts, measures them and writes them out, and how it keeps its
// table of markup tags. The subclass opens up the protected lists, which are one-based with entry
// 0 unused. SetFont looks a font up by a normalised name and adds an entry when none matches,
// while AddFont registers a TrueType file without selecting it. Object numbers follow the order of
// registration, so the numbers expected in the finished files depend on the order of calls in each
// test.
class Writer : public veDAD {
 public:
  using veDAD::aFONT;
  using veDAD::aFTAG;
  using veDAD::mvarFileBinaryStream;
  using veDAD::mvarFNTResource;
  using veDAD::mvarFONTCount;
  using veDAD::mvarFontIndex;
  using veDAD::mvarFontObj;
  using veDAD::mvarFontSize;
  using veDAD::mvarFTAGCount;
  using veDAD::mvarMemoryUsage;
  using veDAD::mvarXREFCount;
  using veDAD::zzGetValue;
  const FontDescriptor& current() const { return aFONT[static_cast<std::size_t>(mvarFontIndex)]; }
};

// Tests that need this font are skipped where it is not installed.
const std::filesystem::path kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace

TEST(veDADFonts, SelectionFindsOrAddsTheVariant) {
  TempDir dir;
  Writer w;
  w.BeginDoc((dir / "fonts.pdf").string());
  // BeginDoc already registers Arial as entry 1. Three objects are reserved before it, so it
  // becomes object 4.
  ASSERT_EQ(w.mvarFONTCount, 1);
  EXPECT_EQ(w.mvarFontObj, "Arial");
  EXPECT_EQ(w.mvarFNTResource, "/Arial 4 0 R ");
  EXPECT_FLOAT_EQ(w.mvarFontSize, 10);

  // The rows run in order on one writer, and a repeated family must land on the entry made
  // earlier. Style bit 1 is bold and 2 is italic; 4 selects no variant, so 5 ends up as plain
  // bold. Symbol and ZapfDingbats ignore the style. An unknown family borrows an Arial face and
  // keeps the one from its first use: Gill Sans asked for later with style 0 is still Arial,Bold.
  const struct {
    const char* family;
    std::int64_t style;
    std::int64_t encoding;
    const char* resourceName;
    const char* baseFont;
    std::int64_t index;  // entry it lands on, in the order of this table
  } cases[] = {
      {"times new roman", 3, 0, "TimesNewRoman,BoldItalic", "TimesNewRoman,BoldItalic", 2},
      {"COURIER", 0, 0, "CourierNew", "CourierNew", 3},
      {"courier new", 0, 0, "CourierNew", "CourierNew", 3},
      {"CourierNew", 4, 0, "CourierNew", "CourierNew", 3},
      {"Helvetica", 0, 0, "Arial", "Arial", 1},
      {"arial", 4, 0, "Arial", "Arial", 1},
      {"Arial", 5, 0, "Arial,Bold", "Arial,Bold", 4},
      {"Arial", 0, 1, "MACArial", "Arial", 5},
      {"Symbol", 3, 0, "Symbol", "Symbol", 6},
      {"sym bol", 0, 0, "Symbol", "Symbol", 6},
      {"zapf dingbats", 1, 0, "ZapfDingbats", "ZapfDingbats", 7},
      {"Times", 1, 1, "MACTimesNewRoman,Bold", "TimesNewRoman,Bold", 8},
      {"Gill Sans (Light)", 1, 0, "GillSans(Light)", "Arial,Bold", 9},
      {"Gill Sans (Light)", 0, 0, "GillSans(Light)", "Arial,Bold", 9},
      {"GILL SANS (light)", 0, 0, "GillSans(Light)", "Arial,Bold", 9},  // the registered name
      {"Arial", 0, 7, "Arial", "Arial", 1},  // any other encoding is the WinAnsi variant
  };
  for (const auto& c : cases) {
    w.SetFont(c.family, 0, c.style, c.encoding);
    EXPECT_EQ(w.mvarFontObj, c.resourceName) << c.family;
    EXPECT_EQ(w.mvarFontIndex, c.index) << c.family;
    EXPECT_EQ(w.current().BaseFont, c.baseFont) << c.family;
    // The getters return what the caller passed, not what it was resolved to: "Helvetica" stays
    // "Helvetica" although Arial is used.
    EXPECT_EQ(w.GetFontFamily(), c.family);
    EXPECT_EQ(w.GetFontStyle(), c.style);
  }
  EXPECT_EQ(w.mvarFONTCount, 9);
  // The alias is the resource name in capitals, which lets differently cased requests find the
  // same entry.
  EXPECT_EQ(w.aFONT[2].FontAlias, "TIMESNEWROMAN,BOLDITALIC");
  EXPECT_EQ(w.aFONT[5].FontAlias, "MACARIAL");
  EXPECT_EQ(w.aFONT[5].Encoding, 1);
  EXPECT_EQ(w.aFONT[6].Height, 1225);
  EXPECT_EQ(w.aFONT[7].BaseLine, -221);
  // Courier is monospaced, so its glyphs share the width 600.
  EXPECT_EQ(w.aFONT[3].Widths[9], 600);
  EXPECT_EQ(w.aFONT[5].Widths, w.aFONT[1].Widths);  // MacRoman measures as WinAnsi
  EXPECT_EQ(w.mvarXREFCount, 12);                   // one object per entry after the three reserved
  w.EndDoc();

  const std::string bytes = qv::test::readFile(dir / "fonts.pdf");
  // An entry's object number is its index plus 3: entry 8 is object 11, and Symbol, entry 6, is
  // object 9.
  EXPECT_NE(bytes.find("/MACTimesNewRoman,Bold 11 0 R"), std::string::npos);
  EXPECT_NE(bytes.find("/BaseEncoding /MacRomanEncoding>>"), std::string::npos);
  // A family typed by a user is written through the name escaper, once.
  EXPECT_NE(bytes.find("/Name /GillSans#28Light#29 /BaseFont /Arial,Bold"), std::string::npos);
  // Bare parentheses delimit strings in PDF and may not stand in a name.
  EXPECT_EQ(bytes.find("(Light)"), std::string::npos);
  const std::string symbol = qv::test::objectText(bytes, 9);
  EXPECT_NE(symbol.find("/BaseFont /Symbol"), std::string::npos);
  // Symbol has its own built-in encoding, so none may be written for it.
  EXPECT_EQ(symbol.find("/Encoding"), std::string::npos);
  if (qv::test::pdfToolsAvailable()) {
    auto check = qv::test::qpdfCheck(dir / "fonts.pdf");
    EXPECT_TRUE(check.ok) << check.output;
  }
}

TEST(veDADFonts, SizesAndTheFontList) {
  TempDir dir;
  Writer w;
  w.BeginDoc((dir / "sizes.pdf").string());
  // Zero means keep the current size, both here and as the size argument of SetFont; a negative
  // size is taken as given.
  w.SetFontSize(0);
  w.SetFont("Arial", 0, 0, 0);
  EXPECT_FLOAT_EQ(w.mvarFontSize, 10);
  w.SetFontSize(14);
  w.SetFont("Arial", 0, 1, 0);
  EXPECT_EQ(w.mvarFontObj, "Arial,Bold");
  EXPECT_DOUBLE_EQ(w.GetFontSize(), 14);
  w.SetFontSize(-3);
  EXPECT_FLOAT_EQ(w.mvarFontSize, -3);

  // Eleven fonts: the list is sized to 10 at the first and to 21 at the eleventh.
  Writer list;
  list.BeginDoc((dir / "list.pdf").string());
  // Ten usable entries plus the unused entry 0.
  EXPECT_EQ(list.aFONT.size(), 11u);
  const char* families[] = {"Arial", "Times", "Courier", "Symbol", "ZapfDingbats"};
  // Symbol and ZapfDingbats add nothing when they come round again in bold. The families give five
  // fonts plain, three more in bold and three in italic, so the loop reaches eleven at i = 12.
  for (int i = 0; list.mvarFONTCount < 11; ++i) list.SetFont(families[i % 5], 0, i / 5, 0);
  EXPECT_EQ(list.aFONT.size(), 22u);
  // The entry that made the list grow must also have its full width table.
  EXPECT_EQ(list.aFONT[11].Widths.size(), 256u);
  list.AbortDoc();
  EXPECT_EQ(list.mvarFONTCount, 0);
}

// Arguments are data, offset, length and whether the value is unsigned. The bytes FF FE read as
// 65534 unsigned and as 65534 - 65536 = -2 signed. A length of 3 is not supported and yields 0. No
// document needs to be open.
TEST(veDADFonts, GetValueReadsBigEndianIntegers) {
  Writer w;
  std::vector<std::uint8_t> d = {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFE};
  EXPECT_EQ(w.zzGetValue(d, 0, 2, true), 65534);
  EXPECT_EQ(w.zzGetValue(d, 0, 2, false), -2);
  EXPECT_EQ(w.zzGetValue(d, 2, 4, false), -2);
  EXPECT_EQ(w.zzGetValue(d, 0, 3, true), 0);
}

TEST(veDADFonts, AddedTrueTypeFontIsEmbeddedAndSelected) {
  if (!std::filesystem::exists(kDejaVu)) GTEST_SKIP() << "fonts-dejavu-core missing";
  TempDir dir;
  const auto pdf = dir / "dejavu.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  // With an empty name the font is registered under the name found in its file, which is also what
  // the call returns.
  EXPECT_EQ(w.AddFont(kDejaVu.string(), "", true, 0), "DejaVuSans");
  EXPECT_EQ(w.mvarFONTCount, 2);
  EXPECT_EQ(w.mvarFontIndex, 1);  // adding does not select
  // A reference into the list: registering another font may move the entries, so it is used before
  // the second AddFont below.
  const FontDescriptor& e = w.aFONT[2];
  EXPECT_TRUE(e.TrueTypeFont);
  EXPECT_EQ(e.BaseFont, "DejaVuSans");
  EXPECT_EQ(e.FontAlias, "DEJAVUSANS");
  // The height is ascent plus descent, and the baseline is the descent as a negative number.
  EXPECT_EQ(e.Height, 928 + 236);
  EXPECT_EQ(e.BaseLine, -236);
  w.SetFont("dejavu sans", 12, 0, 0);
  EXPECT_EQ(w.mvarFontIndex, 2);
  EXPECT_EQ(w.mvarFontObj, "DejaVuSans");
  // The same file may be registered again under another name, here without embedding.
  EXPECT_EQ(w.AddFont(kDejaVu.string(), "Plain", false, 0), "Plain");
  w.BeginPage();
  w.DrawText(1, 1, "DejaVu text", 1);
  w.EndDoc();

  const std::string bytes = qv::test::readFile(pdf);
  // After Arial in object 4, the embedded font takes 5 for the font, 6 for its descriptor and 7
  // for the file. The second one takes 8 and 9 and has no file object.
  const std::string font = qv::test::objectText(bytes, 5);
  EXPECT_NE(font.find("/Subtype /TrueType /Name /DejaVuSans /BaseFont /DejaVuSans"), std::string::npos);
  EXPECT_NE(qv::test::objectText(bytes, 6).find("/FontFile2 7 0 R"), std::string::npos);
  // /Length1 is the size of the font file before any compression.
  EXPECT_NE(qv::test::objectText(bytes, 7).find("/Length1 " + std::to_string(std::filesystem::file_size(kDejaVu))),
            std::string::npos);
  // Without embedding: font and descriptor only.
  const std::string plainDescriptor = qv::test::objectText(bytes, 9);
  EXPECT_NE(plainDescriptor.find("/Flags 32 "), std::string::npos);
  EXPECT_EQ(plainDescriptor.find("/FontFile2"), std::string::npos);
  EXPECT_EQ(qv::test::objectText(bytes, 10).find("/Type /Font "), std::string::npos);

  if (!qv::test::pdfToolsAvailable()) return;
  auto check = qv::test::qpdfCheck(pdf);
  EXPECT_TRUE(check.ok) << check.output;
  auto fonts = qv::test::runCommand("pdffonts " + qv::test::shellQuote(pdf.string()));
  ASSERT_EQ(fonts.exitCode, 0) << fonts.output;
  // The match depends on the column padding of pdffonts; the "yes" is its column for embedded
  // fonts.
  EXPECT_NE(fonts.output.find("DejaVuSans                           TrueType          WinAnsi          yes"),
            std::string::npos)
      << fonts.output;
}

TEST(veDADFonts, DamagedOrMissingFontFilesChangeNothing) {
  if (!std::filesystem::exists(kDejaVu)) GTEST_SKIP() << "fonts-dejavu-core missing";
  TempDir dir;
  const std::string whole = qv::test::readFile(kDejaVu);
  // A third of the file still starts like a font, so the failure comes from data that is missing
  // further on.
  qv::test::writeFile(dir / "cut.ttf", whole.substr(0, whole.size() / 3));
  qv::test::writeFile(dir / "text.ttf", "not a font at all");
  Writer w;
  w.BeginDoc((dir / "out.pdf").string());
  // Buffered bytes are not yet in the file size, so the stream is flushed before both
  // measurements.
  w.mvarFileBinaryStream->flush();
  const auto working = w.mvarFileBinaryStream->workingFile();
  const auto size = std::filesystem::file_size(working);
  EXPECT_GT(size, 0u);
  // The last entry is a directory: it exists but cannot be read as a font.
  for (const auto& file : {dir / "cut.ttf", dir / "text.ttf", dir / "missing.ttf", dir.path()}) {
    // A font that cannot be used is reported by an empty name, not an exception. Nothing may be
    // left behind: the counts stay at one font and four objects, and the working file keeps its
    // length.
    EXPECT_EQ(w.AddFont(file.string(), "Broken", true, 0), "") << file;
    EXPECT_EQ(w.mvarFONTCount, 1);
    EXPECT_EQ(w.mvarFNTResource, "/Arial 4 0 R ");
    EXPECT_EQ(w.mvarXREFCount, 4);
  }
  w.mvarFileBinaryStream->flush();
  EXPECT_EQ(std::filesystem::file_size(working), size);
  w.EndDoc();
  // After the document has ended a good font cannot be added either, and nothing is counted.
  EXPECT_THROW(w.AddFont(kDejaVu.string(), "", true, 0), std::runtime_error);
  EXPECT_EQ(w.mvarFONTCount, 1);
}

// The tag table is filled on construction, so no document is begun here. Its 256 entries hold at
// most 255 tags, since entry 0 is unused.
TEST(veDADFonts, MarkupTagDefinitions) {
  Writer w;
  EXPECT_EQ(w.mvarFTAGCount, 54);
  EXPECT_EQ(w.aFTAG.size(), 256u);
  EXPECT_EQ(w.aFTAG[53].TagName, "arial");
  EXPECT_EQ(w.aFTAG[54].FontFamily, "times");
  EXPECT_EQ(w.aFTAG[8].TagName, "4");
  EXPECT_FLOAT_EQ(w.aFTAG[52].FONTSIZE, 48);
  EXPECT_EQ(w.aFTAG[7].FontColor, "Red");

  w.SetTag("B", "Courier", 9, 2, "Blue");  // same name in other letters: redefined in place
  EXPECT_EQ(w.mvarFTAGCount, 54);
  // The entry also takes over the new spelling of the name.
  EXPECT_EQ(w.aFTAG[1].TagName, "B");
  EXPECT_EQ(w.aFTAG[1].FontFamily, "Courier");

  // An empty tag name clears the whole table, and the next tag starts again at entry 1.
  w.SetTag("", "", 0, 0, "");
  EXPECT_EQ(w.mvarFTAGCount, 0);
  w.SetTag("new", "", 0, 1, "");
  EXPECT_EQ(w.mvarFTAGCount, 1);
  EXPECT_EQ(w.aFTAG[1].TagName, "new");

  for (int i = 2; i <= 255; ++i) w.SetTag("t" + std::to_string(i), "", 0, 0, "");
  EXPECT_EQ(w.mvarFTAGCount, 255);
  // A new name is dropped silently once the table is full, but an existing tag can still be
  // redefined: "T255" finds "t255" in the last entry.
  w.SetTag("one-too-many", "", 0, 0, "");
  EXPECT_EQ(w.mvarFTAGCount, 255);
  w.SetTag("T255", "", 12, 0, "");
  EXPECT_FLOAT_EQ(w.aFTAG[255].FONTSIZE, 12);
}
