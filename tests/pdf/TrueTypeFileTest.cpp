#include <gtest/gtest.h>

#include <filesystem>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "pdf/fonts/TrueTypeFile.h"
#include "support/TestSupport.h"

namespace {

const std::filesystem::path kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::filesystem::path kDejaVuMonoBoldOblique = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-BoldOblique.ttf";

std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file) {
  const std::string s = qv::test::readFile(file);
  return {s.begin(), s.end()};
}

// The Debian packages' python holds fontTools.
std::string python() { return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }

// What fontTools reads of a font: 256 widths by WinAnsi code in thousandths of an em (halves
// rounded away from zero), then weight, italic angle, fixed pitch, win ascent and descent.
std::vector<std::string> fontToolsReading(const std::filesystem::path& font, const qv::test::TempDir& dir) {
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
  EXPECT_EQ(result.exitCode, 0) << result.output;
  return qv::split(qv::trim(result.output), " ");
}

bool haveFontTools() {
  return std::filesystem::exists(kDejaVu) &&
         qv::test::runCommand(python() + " -c 'import fontTools'").exitCode == 0;
}

}  // namespace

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
  EXPECT_LT(m.xMin, 0);
  EXPECT_GT(m.yMax, 700);
  EXPECT_EQ(qv::readTrueTypeMetrics(bytesOf(kDejaVuMonoBoldOblique), true).name, "DejaVuSansMonoBoldOblique");
}

TEST(TrueTypeFile, DamagedFilesAreRefused) {
  if (!std::filesystem::exists(kDejaVu)) GTEST_SKIP() << "DejaVu fonts missing";
  const auto whole = bytesOf(kDejaVu);
  for (std::size_t length : {std::size_t{0}, std::size_t{3}, std::size_t{12}, std::size_t{100}, std::size_t{1000},
                             whole.size() / 2}) {
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_THROW(qv::readTrueTypeMetrics(cut, true), qv::TrueTypeError) << length;
  }
  std::vector<std::uint8_t> text(4000, 'x');
  EXPECT_THROW(qv::readTrueTypeMetrics(text, true), qv::TrueTypeError);
  // The head table's directory entry pointing past the end of the file.
  auto broken = whole;
  for (std::size_t entry = 12; entry + 16 <= broken.size(); entry += 16) {
    if (std::string(broken.begin() + static_cast<std::ptrdiff_t>(entry), broken.begin() + static_cast<std::ptrdiff_t>(entry) + 4) == "head") {
      broken[entry + 8] = 0x7F;
      break;
    }
  }
  EXPECT_THROW(qv::readTrueTypeMetrics(broken, true), qv::TrueTypeError);
}
