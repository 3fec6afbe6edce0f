/*
 * Checks the reading of TrueType metrics against fontTools, which serves as an independent reader,
 * and then the PDF font objects made from those metrics. Python scripts written to a temporary
 * directory either print a font's values or save an altered copy of a small font, and the C++
 * reader is run on the same bytes. Damaged input has to end in a TrueTypeError. Tests that need
 * the DejaVu fonts or fontTools skip themselves when these are missing, while the big-endian
 * checks run everywhere.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "pdf/fonts/TrueTypeFile.h"
#include "pdf/veDAD.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"

namespace {

const std::filesystem::path kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::filesystem::path kDejaVuMonoBoldOblique = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-BoldOblique.ttf";

// The string's chars may be signed; converting each one to uint8_t keeps the byte's value, so 0xFF
// stays 255.
std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file) {
  const std::string s = qv::test::readFile(file);
  return {s.begin(), s.end()};
}

// The Debian packages' python holds fontTools.
std::string python() { return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }

// What fontTools reads of a font: 256 widths by WinAnsi code in thousandths of an em (halves
// rounded away from zero), then weight, italic angle, fixed pitch, win ascent and descent.
std::vector<std::string> fontToolsReading(const std::filesystem::path& font, const qv::test::TempDir& dir) {
  // The script prints 261 numbers on one line: indexes 0 to 255 are widths, 256 the weight, 257
  // the italic angle, 258 the fixed pitch flag, 259 the ascent and 260 the descent. Codes 0x80 to
  // 0x9F go through cp1252; one that is undefined there, or that the font lacks, takes the width
  // of .notdef. The descent is negated because the OS/2 table stores it as a positive distance
  // below the baseline.
  const auto script = dir / "read.py";
  qv::test::writeFile(script, R"(import math, sys
from fontTools.ttLib import TTFont
f = TTFont(sys.argv[1])
cmap = f.getBestCmap()
k = 1000 / f['head'].unitsPerEm
r = lambda v: int(math.copysign(math.floor(abs(v) * k + 0.5), v))
out = []
for code in range(256):
    ch = bytes([code]).decode('cp1252', errors='ignore') if 0x80 <= code < 0xA0 else chr(code)
    glyph = cmap.get(ord(ch)) if ch else None
    out.append(r(f['hmtx'][glyph or '.notdef'][0]))
os2 = f['OS/2']
out += [os2.usWeightClass, f['post'].italicAngle, int(f['post'].isFixedPitch != 0), r(os2.usWinAscent), -r(os2.usWinDescent)]
print(' '.join(str(v) for v in out))
)");
  const auto result = qv::test::runCommand(python() + " " + qv::test::shellQuote(script.string()) + " " +
                                           qv::test::shellQuote(font.string()));
  // An ASSERT can't be used in a function that returns a value. After a failure the test goes on,
  // and the caller's check for 261 values stops it before any index is used.
  EXPECT_EQ(result.exitCode, 0) << result.output;
  return qv::split(qv::trim(result.output), " ");
}

// The font is looked for first, so python isn't started when it is missing. The import is tried
// for real, because an installed python need not have fontTools.
bool haveFontTools() {
  return std::filesystem::exists(kDejaVu) &&
         qv::test::runCommand(python() + " -c 'import fontTools'").exitCode == 0;
}

}  // namespace

// The arguments are the data, the offset, the size in bytes and whether the value is unsigned. FF
// FE is 65534 unsigned and 65534 - 65536 = -2 signed. A size of 3 yields 0 rather than an error,
// while a read that starts before the data or runs past its end throws.
TEST(TrueTypeFile, BigEndianValues) {
  const std::vector<std::uint8_t> d = {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFE, 0x7F, 0xFF};
  EXPECT_EQ(qv::readBigEndian(d, 0, 2, true), 65534);
  EXPECT_EQ(qv::readBigEndian(d, 0, 2, false), -2);
  EXPECT_EQ(qv::readBigEndian(d, 2, 4, true), 4294967294LL);
  EXPECT_EQ(qv::readBigEndian(d, 2, 4, false), -2);
  EXPECT_EQ(qv::readBigEndian(d, 6, 2, false), 32767);
  EXPECT_EQ(qv::readBigEndian(d, 0, 3, true), 0);
  EXPECT_THROW(qv::readBigEndian(d, 7, 2, true), qv::TrueTypeError);
  EXPECT_THROW(qv::readBigEndian(d, -1, 2, true), qv::TrueTypeError);
}

TEST(TrueTypeFile, WidthsAndValuesMatchFontTools) {
  if (!haveFontTools()) GTEST_SKIP() << "DejaVu fonts or fontTools missing";
  qv::test::TempDir dir;
  for (const auto& font : {kDejaVu, kDejaVuMonoBoldOblique}) {
    const auto expected = fontToolsReading(font, dir);
    // This must stop the test, since the lines below index up to 260.
    ASSERT_EQ(expected.size(), 261u);
    const auto m = qv::readTrueTypeMetrics(bytesOf(font), true);
    for (std::size_t code = 0; code < 256; ++code) {
      EXPECT_EQ(m.widths[code], qv::parseInteger(expected[code])) << font << " code " << code;
    }
    EXPECT_EQ(m.weight, qv::parseInteger(expected[256]));
    EXPECT_FLOAT_EQ(m.italicAngle, static_cast<float>(qv::parseNumber(expected[257])));
    EXPECT_EQ(m.fixedPitch, expected[258] == "1");
    EXPECT_EQ(m.ascent, qv::parseInteger(expected[259]));
    EXPECT_EQ(m.descent, qv::parseInteger(expected[260]));
    EXPECT_FALSE(m.symbolic);
  }
  const auto m = qv::readTrueTypeMetrics(bytesOf(kDejaVu), true);
  EXPECT_EQ(m.name, "DejaVuSans");
  // The script doesn't print the bounding box, so it gets only these loose limits.
  EXPECT_LT(m.xMin, 0);
  EXPECT_GT(m.yMax, 700);
  EXPECT_EQ(qv::readTrueTypeMetrics(bytesOf(kDejaVuMonoBoldOblique), true).name, "DejaVuSansMonoBoldOblique");
}

TEST(TrueTypeFile, DamagedFilesAreRefused) {
  if (!std::filesystem::exists(kDejaVu)) GTEST_SKIP() << "DejaVu fonts missing";
  const auto whole = bytesOf(kDejaVu);
  // The lengths stop at different depths: nothing at all, less than the four-byte version, the
  // 12-byte header without its directory, inside the sixth 16-byte directory entry (12 + 5 * 16 =
  // 92), and later in the file.
  for (std::size_t length : {std::size_t{0}, std::size_t{3}, std::size_t{12}, std::size_t{100}, std::size_t{1000},
                             whole.size() / 2}) {
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_THROW(qv::readTrueTypeMetrics(cut, true), qv::TrueTypeError) << length;
  }
  // Long enough that length alone can't be the reason for the refusal; the content has to be.
  std::vector<std::uint8_t> text(4000, 'x');
  EXPECT_THROW(qv::readTrueTypeMetrics(text, true), qv::TrueTypeError);
  // The head table's directory entry pointing past the end of the file.
  auto broken = whole;
  // The directory starts at byte 12 with 16 bytes an entry: tag, checksum, offset, length. Byte 8
  // of an entry is the highest byte of the offset, so 0x7F moves the table to 0x7F000000 or
  // beyond, about 2.1 billion.
  for (std::size_t entry = 12; entry + 16 <= broken.size(); entry += 16) {
    if (std::string(broken.begin() + static_cast<std::ptrdiff_t>(entry), broken.begin() + static_cast<std::ptrdiff_t>(entry) + 4) == "head") {
      broken[entry + 8] = 0x7F;
      // Without the break the scan would run on through the table data, where the same four
      // letters could turn up again.
      break;
    }
  }
  EXPECT_THROW(qv::readTrueTypeMetrics(broken, true), qv::TrueTypeError);
}

namespace {

// Variants of a small font made with fontTools: style values, names in several languages, a
// symbol font's character map.
std::filesystem::path makeVariant(const qv::test::TempDir& dir, const std::string& name, const std::string& edit) {
  // The name serves both the script and the font, so a second call with the same name in the same
  // directory overwrites the first result.
  const auto out = dir / (name + ".ttf");
  const auto script = dir / (name + ".py");
  // The edit is pasted between opening and saving as top-level Python, so its lines must start
  // without indentation. It works on the font through f and can use cmap_format_4, which is
  // imported here for the symbol variant.
  qv::test::writeFile(script, "import sys\nfrom fontTools.ttLib import TTFont\n"
                              "from fontTools.ttLib.tables._c_m_a_p import cmap_format_4\n"
                              "f = TTFont(sys.argv[1])\n" + edit + "\nf.save(sys.argv[2])\n");
  const auto result = qv::test::runCommand(python() + " " + qv::test::shellQuote(script.string()) + " " +
                                           qv::test::shellQuote(std::string(QV_SOURCE_DIR) + "/fuzz/corpus/truetype/dejavu-subset.ttf") +
                                           " " + qv::test::shellQuote(out.string()));
  EXPECT_EQ(result.exitCode, 0) << result.output;
  return out;
}

}  // namespace

TEST(TrueTypeFile, StyleNameAndSymbolVariants) {
  if (!haveFontTools()) GTEST_SKIP() << "fontTools missing";
  qv::test::TempDir dir;
  const auto base = qv::readTrueTypeMetrics(bytesOf(makeVariant(dir, "plain", "")), true);
  EXPECT_EQ(base.name, "DejaVuSans");
  // 1401 * 1000 / 2048 is 684.08, rounded to 684.
  EXPECT_EQ(base.widths['A'], 684);   // 1401 units of 2048
  EXPECT_EQ(base.widths[0x80], 636);  // the euro at its WinAnsi code
  // The small font has no z, so the code falls back to the missing width.
  EXPECT_EQ(base.widths['z'], base.missingWidth);
  // With the second argument false, code 0x80 no longer stands for the euro and finds no glyph.
  EXPECT_EQ(qv::readTrueTypeMetrics(bytesOf(makeVariant(dir, "plain", "")), false).widths[0x80], base.missingWidth);

  const auto styled = qv::readTrueTypeMetrics(
      bytesOf(makeVariant(dir, "styled", "f['OS/2'].usWeightClass = 501\nf['post'].italicAngle = -12.5\n"
                                         "f['post'].isFixedPitch = 1")),
      true);
  EXPECT_EQ(styled.weight, 501);
  EXPECT_FLOAT_EQ(styled.italicAngle, -12.5f);
  EXPECT_TRUE(styled.fixedPitch);

  // The first full name is taken whatever its language, a later English one replaces it.
  const auto names = qv::readTrueTypeMetrics(
      bytesOf(makeVariant(dir, "names", "n = f['name']\nn.names = []\n"
                                        "n.setName('Police Plate', 4, 3, 1, 1036)\n"
                                        "n.setName('Plain Sans Bold', 4, 3, 1, 1033)\n"
                                        "n.setName('Second English', 4, 3, 1, 2057)\n"
                                        "n.names.sort(key=lambda r: r.langID == 1033)")),
      true);
  // Windows language numbers hold the language in their low ten bits: 1033 (0x409) and 2057
  // (0x809) both give 9, English, while 1036 (0x40C) is French. So 2057 has to count as English
  // too. Spaces are dropped from the name.
  EXPECT_EQ(names.name, "SecondEnglish");

  // A symbol font maps 0xF020-0xF0FF onto the codes 0x20-0xFF and names itself in (3, 0) records.
  const auto symbol = qv::readTrueTypeMetrics(
      bytesOf(makeVariant(dir, "symbol",
                          "t = cmap_format_4(4)\nt.platformID, t.platEncID, t.language = 3, 0, 0\n"
                          "t.cmap = {0xF041: 'A', 0xF062: 'b'}\nf['cmap'].tables = [t]\n"
                          "f['name'].setName('Sym Font', 4, 3, 0, 1033)")),
      true);
  EXPECT_TRUE(symbol.symbolic);
  // setName puts this record beside the names the font already has, so a symbol font must prefer
  // the (3, 0) one.
  EXPECT_EQ(symbol.name, "SymFont");
  EXPECT_EQ(symbol.widths['A'], 684);
  EXPECT_EQ(symbol.widths['b'], base.widths['b']);
  // The glyph may exist in the font, but the new map lists only A and b, and only the map decides.
  EXPECT_EQ(symbol.widths['c'], symbol.missingWidth);

  // No Windows character map: every code takes the width of glyph 0.
  const auto noMap = qv::readTrueTypeMetrics(
      bytesOf(makeVariant(dir, "nomap", "f['cmap'].tables = [t for t in f['cmap'].tables if t.platformID != 3]")), true);
  for (std::size_t code = 0; code < 256; ++code) EXPECT_EQ(noMap.widths[code], noMap.missingWidth);
}

// The document has to be ended before its bytes are read back. The objects then follow the order
// of the AddFont calls: 5 and 6 are the first font and its descriptor, 7 and 8 the second pair.
TEST(TrueTypeFile, AddedFontDescriptorCarriesTheStyle) {
  if (!haveFontTools()) GTEST_SKIP() << "fontTools missing";
  qv::test::TempDir dir;
  const auto styled = makeVariant(dir, "styled", "f['OS/2'].usWeightClass = 700\nf['post'].italicAngle = -12.5\n"
                                                 "f['post'].isFixedPitch = 1");
  const auto regular = makeVariant(dir, "regular", "f['OS/2'].usWeightClass = 500");
  const auto pdf = dir / "styled.pdf";
  veDAD w;
  w.BeginDoc(pdf.string());
  EXPECT_EQ(w.AddFont(styled.string(), "My Font", false, 0), "My Font");
  // An empty name makes AddFont use the font's own name and return it. The last argument, 1 here,
  // leads to the MacRomanEncoding checked below.
  EXPECT_EQ(w.AddFont(regular.string(), "", false, 1), "DejaVuSans");
  w.EndDoc();
  const std::string bytes = qv::test::readFile(pdf);
  // Names go through the escaper; the style shows in the base font name and the flags.
  const std::string font = qv::test::objectText(bytes, 5);
  EXPECT_NE(font.find("/Name /My#20Font /BaseFont /DejaVuSans,BoldItalic"), std::string::npos) << font;
  const std::string descriptor = qv::test::objectText(bytes, 6);
  // 97 is 1 + 32 + 64: fixed pitch, nonsymbolic and italic.
  EXPECT_NE(descriptor.find("/Flags 97 "), std::string::npos) << descriptor;
  EXPECT_NE(descriptor.find("/StemV 120 /ItalicAngle -12.5 "), std::string::npos) << descriptor;
  const std::string plain = qv::test::objectText(bytes, 7);
  // With /FirstChar straight after the name there is no style suffix: weight 500 isn't bold and
  // the angle is 0.
  EXPECT_NE(plain.find("/BaseFont /DejaVuSans /FirstChar"), std::string::npos) << plain;
  EXPECT_NE(plain.find("MacRomanEncoding"), std::string::npos) << plain;
  // Sixteen rows of sixteen widths.
  const auto widths = plain.substr(plain.find("/Widths [") + 9);
  // The count stops at the closing bracket, so carriage returns later in the object don't add to
  // the 16.
  EXPECT_EQ(std::count(widths.begin(), widths.begin() + static_cast<std::ptrdiff_t>(widths.find(']')), '\r'), 16);
  EXPECT_NE(qv::test::objectText(bytes, 8).find("/StemV 70 /ItalicAngle 0 "), std::string::npos);
  if (qv::test::pdfToolsAvailable()) {
    const auto check = qv::test::qpdfCheck(pdf);
    EXPECT_TRUE(check.ok) << check.output;
  }
}
