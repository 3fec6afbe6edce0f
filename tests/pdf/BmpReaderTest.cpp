/*
 * Feeds readBmp bitmaps written by command-line tools and bitmaps assembled byte by byte, and
 * checks the RasterImage that comes back. The first test compares decoded pixels with
 * ImageMagick's and is skipped when the tools are missing. The others build their input with
 * bmp(), so each expected byte can be worked out by hand. Throughout, `data` holds rows without
 * padding, bottom row first, with colours as red, green, blue. Input that cannot be decoded is
 * reported through `found` and `problem`.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "ImageTestSupport.h"
#include "pdf/images/BmpReader.h"
#include "support/TestSupport.h"

using namespace qv;
using namespace qv::test;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Stores the low byte first, as BMP fields require, and drops bits above the sixteenth. The vector
// must already reach past `at` + 1, since nothing is grown here.
void put16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
  put16(b, at, v & 0xFFFF);
  put16(b, at + 2, v >> 16);
}

// A bitmap with a 40-byte information header; `table` holds blue, green, red, 0 per entry.
Bytes bmp(std::int32_t width, std::int32_t height, int bits, std::uint32_t compression, const Bytes& table,
          const Bytes& pixels) {
  // 14 bytes of file header and 40 of information header. Fields not set below stay 0, among them
  // the file size at offset 2 and the image size at 34, so these tests also need a reader that
  // does not depend on them.
  Bytes b(54, 0);
  b[0] = 'B';
  b[1] = 'M';
  // Pixels start right after the table: a 256-entry table of 1024 bytes puts them at 1078.
  put32(b, 10, static_cast<std::uint32_t>(54 + table.size()));
  put32(b, 14, 40);
  put32(b, 18, static_cast<std::uint32_t>(width));
  // The cast keeps the bit pattern, so a negative height is stored in two's complement.
  put32(b, 22, static_cast<std::uint32_t>(height));
  put16(b, 26, 1);
  put16(b, 28, static_cast<std::uint32_t>(bits));
  put32(b, 30, compression);
  // Number of colours used, taken from the table's length: 8 bytes give 2.
  put32(b, 46, static_cast<std::uint32_t>(table.size() / 4));
  b.insert(b.end(), table.begin(), table.end());
  b.insert(b.end(), pixels.begin(), pixels.end());
  return b;
}

// Entry i is the grey i, i, i, so a palette index and its grey level are the same number.
// `entries` may be at most 256, or the values would wrap.
Bytes greyTable(int entries) {
  Bytes t;
  for (int i = 0; i < entries; ++i) t.insert(t.end(), {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i),
                                                      static_cast<std::uint8_t>(i), 0});
  return t;
}

}  // namespace

// Pixels as ImageMagick decodes the same file, for every layout our tools write.
TEST(BmpReader, DecodesLikeImageMagick) {
  if (!imageToolsAvailable()) GTEST_SKIP() << "image tools missing";
  TempDir dir;
  // Paths are quoted because they become part of shell commands.
  const std::string src = shellQuote(makeTestPicture(dir.path()).string());
  auto to = [&](const char* name) { return shellQuote((dir / name).string()); };
  struct Case {
    const char* name;
    std::string command;
    int bits;
    int tolerance;
  } cases[] = {
      {"v3-24.bmp", "convert " + src + " -type TrueColor bmp3:" + to("v3-24.bmp"), 24, 0},
      {"v5-24.bmp", "convert " + src + " -type TrueColor " + to("v5-24.bmp"), 24, 0},
      {"v5-32.bmp", "convert " + src + " -alpha set -type TrueColorAlpha " + to("v5-32.bmp"), 24, 0},
      {"v3-8.bmp", "convert " + src + " -type Palette bmp3:" + to("v3-8.bmp"), 8, 0},
      {"rle8.bmp", "convert " + src + " -type Palette -compress RLE bmp3:" + to("rle8.bmp"), 8, 0},
      // Five bits a channel come out as multiples of 8, where ImageMagick repeats the top bits.
      {"565.bmp", "convert " + src + " -type TrueColor -define bmp:subtype=RGB565 " + to("565.bmp"), 24, 7},
      {"netpbm-1.bmp", "convert " + src + " -monochrome ppm:- | ppmtobmp -bpp 1 > " + to("netpbm-1.bmp"), 1, 0},
      {"netpbm-4.bmp", "convert " + src + " -colors 16 ppm:- | ppmtobmp -bpp 4 > " + to("netpbm-4.bmp"), 4, 0},
      {"netpbm-8.bmp", "convert " + src + " -colors 256 ppm:- | ppmtobmp -bpp 8 > " + to("netpbm-8.bmp"), 8, 0},
      {"netpbm-24.bmp", "ppmtobmp -bpp 24 " + src + " > " + to("netpbm-24.bmp"), 24, 0},
      {"os2-8.bmp", "convert " + src + " -colors 256 ppm:- | ppmtobmp -os2 -bpp 8 > " + to("os2-8.bmp"), 8, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The braces make the redirection of error output cover a whole pipeline, not just its last
    // command.
    ASSERT_EQ(runCommand("{ " + c.command + "; } 2>/dev/null").exitCode, 0) << c.command;
    const auto file = dir / c.name;
    const RasterImage image = readBmp(readBytes(file));
    ASSERT_TRUE(image.found) << image.problem;
    // An odd width brings row padding into play: at 24 bits a row has 37 * 3 = 111 bytes, stored
    // as 112.
    EXPECT_EQ(image.width, 37);
    EXPECT_EQ(image.height, 23);
    EXPECT_EQ(image.bits, c.bits);
    const Bytes ours = rgbTopDown(image), theirs = magickRgb(file);
    ASSERT_EQ(ours.size(), theirs.size());
    int worst = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) worst = std::max(worst, std::abs(ours[i] - theirs[i]));
    // For RGB565 a full five-bit channel, 31, becomes 248 here and 255 in ImageMagick, which is
    // the allowed difference of 7. The other layouts must match exactly.
    EXPECT_LE(worst, c.tolerance);
  }

  // The same 24-bit file stored top row first (negative height) decodes to the same picture.
  Bytes file = readBytes(dir / "v3-24.bmp");
  // Two bytes of the offset field are enough for a file with such a short header. The stride is
  // (111 + 3) / 4 * 4 = 112.
  const std::size_t offset = file[10] | file[11] << 8, stride = (37 * 3 + 3) / 4 * 4;
  // Headers are copied as they are; the rows follow in reverse, and then the height is changed to
  // -23 to say so.
  Bytes flipped(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(offset));
  for (int row = 22; row >= 0; --row)
    flipped.insert(flipped.end(), file.begin() + static_cast<std::ptrdiff_t>(offset + row * stride),
                   file.begin() + static_cast<std::ptrdiff_t>(offset + (row + 1) * stride));
  put32(flipped, 22, static_cast<std::uint32_t>(-23));
  writeBytes(dir / "top-down.bmp", flipped);
  const RasterImage image = readBmp(flipped);
  ASSERT_TRUE(image.found);
  EXPECT_EQ(image.height, 23);
  EXPECT_EQ(rgbTopDown(image), magickRgb(dir / "top-down.bmp"));
  // Both files give identical data, so the reader brings top-down rows into the same bottom-first
  // order.
  EXPECT_EQ(image.data, readBmp(file).data);
}

TEST(BmpReader, RowLayout) {
  // 3 × 2 at 24 bits: rows of 9 bytes padded to 12; blue, green, red become red, green, blue.
  Bytes pixels;
  // Bytes 9 to 11 and 21 to 23 are padding and must not show up in the result. The second row
  // therefore starts with 14, 13, 12.
  for (int i = 0; i < 24; ++i) pixels.push_back(static_cast<std::uint8_t>(i));
  RasterImage image = readBmp(bmp(3, 2, 24, 0, {}, pixels));
  ASSERT_TRUE(image.found);
  EXPECT_EQ(image.data, (Bytes{2, 1, 0, 5, 4, 3, 8, 7, 6, 14, 13, 12, 17, 16, 15, 20, 19, 18}));

  // 32 bits: the fourth byte is dropped.
  image = readBmp(bmp(1, 1, 32, 0, {}, {10, 20, 30, 99}));
  EXPECT_EQ(image.data, (Bytes{30, 20, 10}));

  // 16 bits, five bits a channel, bit 15 ignored.
  image = readBmp(bmp(4, 1, 16, 0, {}, {0xFF, 0x7F, 0x00, 0x80, 0x1F, 0x00, 0xE0, 0x03}));
  EXPECT_EQ(image.bits, 24);
  EXPECT_EQ(image.data, (Bytes{248, 248, 248, 0, 0, 0, 0, 0, 248, 0, 248, 0}));

  // 1 bit, 10 wide: 2 bytes a row reach the picture, the padding does not.
  image = readBmp(bmp(10, 2, 1, 0, greyTable(2), {0xAB, 0xC0, 9, 9, 0x12, 0x40, 9, 9}));
  // Ten pixels fill two bytes, padded to four in the file. Packed pixels are passed on undecoded,
  // with a palette of two entries of three bytes.
  EXPECT_EQ(image.data, (Bytes{0xAB, 0xC0, 0x12, 0x40}));
  EXPECT_EQ(image.palette.size(), 6u);
  // 4 bits, 3 wide; 8 bits, 5 wide.
  EXPECT_EQ(readBmp(bmp(3, 1, 4, 0, greyTable(16), {0x12, 0x30, 9, 9})).data, (Bytes{0x12, 0x30}));
  EXPECT_EQ(readBmp(bmp(5, 1, 8, 0, greyTable(256), {1, 2, 3, 4, 5, 9, 9, 9})).data, (Bytes{1, 2, 3, 4, 5}));
}

TEST(BmpReader, ColourTableHonoursUsedCountAndHeaderSize) {
  // Two colours used of 256: the table is 8 bytes long and the pixels follow it at once.
  Bytes table = {0, 0, 255, 0, 255, 0, 0, 0};
  RasterImage image = readBmp(bmp(2, 1, 8, 0, table, {1, 0, 0, 0}));
  ASSERT_TRUE(image.found) << image.problem;
  // The palette is filled up to 256 * 3 = 768 bytes with zeros, whatever the used count. The blue,
  // green, red table entries come out as red, green, blue.
  ASSERT_EQ(image.palette.size(), 768u);
  EXPECT_EQ(Bytes(image.palette.begin(), image.palette.begin() + 6), (Bytes{255, 0, 0, 0, 0, 255}));
  EXPECT_EQ(image.palette[6], 0);
}

TEST(BmpReader, BitFieldMasks) {
  // 5-6-5 masks after the 40-byte header.
  Bytes masks = {0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0};
  Bytes file = bmp(2, 1, 16, 3, masks, {0x00, 0xF8, 0xE0, 0x07});
  const RasterImage image = readBmp(file);
  ASSERT_TRUE(image.found) << image.problem;
  EXPECT_EQ(image.data, (Bytes{248, 0, 0, 0, 252, 0}));
}

TEST(BmpReader, RunLengthEight) {
  // Input comes in pairs of count and value. A count of 0 is an escape: 0 ends the line, 1 ends
  // the bitmap, 2 moves by the next two bytes, and 3 or more copies that many literal bytes,
  // padded to an even number. In the delta case the move is one right and one up, so the two fives
  // land in columns 1 and 2 of the second row. Pixels never written stay 0.
  struct Case {
    const char* name;
    int width, height;
    Bytes input, expected;
  } cases[] = {
      {"run, end of line, end of bitmap", 4, 2, {3, 7, 0, 0, 0, 1}, {7, 7, 7, 0, 0, 0, 0, 0}},
      {"absolute run with filler", 8, 1, {0, 3, 1, 2, 3, 0, 2, 9}, {1, 2, 3, 9, 9, 0, 0, 0}},
      {"delta moves right and up", 4, 2, {0, 2, 1, 1, 2, 5}, {0, 0, 0, 0, 0, 5, 5, 0}},
      {"run beyond the picture is dropped", 4, 1, {200, 1}, {1, 1, 1, 1}},
      {"input cut inside an absolute run", 4, 1, {0, 4, 1, 2}, {1, 2, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RasterImage image = readBmp(bmp(c.width, c.height, 8, 1, greyTable(256), c.input));
    ASSERT_TRUE(image.found) << image.problem;
    // The picture holds width bytes of each stride-wide row.
    Bytes expected;
    // `expected` in the table is laid out in rows of this length; a width of 5 would need 8 bytes
    // a row.
    const int stride = (c.width + 3) / 4 * 4;
    for (int row = 0; row < c.height; ++row)
      expected.insert(expected.end(), c.expected.begin() + row * stride, c.expected.begin() + row * stride + c.width);
    EXPECT_EQ(image.data, expected);
  }
}

TEST(BmpReader, RunLengthFour) {
  // An encoded run of 3 of 0x12 gives 1, 2, 1; an absolute run of 3 (two bytes, no filler)
  // gives 1, 2, 3; an absolute run of 5 takes three bytes and one filler.
  const RasterImage image = readBmp(
      bmp(12, 1, 4, 2, greyTable(16), {3, 0x12, 0, 3, 0x12, 0x30, 0, 5, 0x45, 0x67, 0x80, 0, 1, 0xAB, 0, 1}));
  ASSERT_TRUE(image.found) << image.problem;
  // The runs supply 3 + 3 + 5 + 1 = 12 pixels. They are packed without regard to run boundaries,
  // so the second run begins in the low half of a byte, giving 0x11.
  EXPECT_EQ(image.data, (Bytes{0x12, 0x11, 0x23, 0x45, 0x67, 0x8A}));
}

TEST(BmpReader, ColourKey) {
  Bytes table = greyTable(256);
  // Two entries get the same magenta, to show which index the mask picks.
  for (int entry : {3, 7}) {
    table[4 * entry] = 255;
    table[4 * entry + 1] = 0;
    table[4 * entry + 2] = 255;
  }
  const RgbColour magenta{255, 0, 255};
  // A mask is a low and a high bound per component. For palette pictures the component is the
  // index, and of the matching entries 3 and 7 the last one counts.
  EXPECT_EQ(readBmp(bmp(1, 1, 8, 0, table, {3, 0, 0, 0}), magenta).mask, "7 7 ");
  EXPECT_EQ(readBmp(bmp(1, 1, 8, 0, greyTable(256), {3, 0, 0, 0}), RgbColour{1, 2, 3}).mask, "");
  EXPECT_EQ(readBmp(bmp(1, 1, 8, 0, table, {3, 0, 0, 0})).mask, "");
  // Without a palette the bounds are given for red, green and blue in turn.
  EXPECT_EQ(readBmp(bmp(1, 1, 24, 0, {}, {0, 0, 0, 0}), magenta).mask, "255 255 0 0 255 255 ");
  // Unused table entries are black but are not the picture's black.
  EXPECT_EQ(readBmp(bmp(1, 1, 8, 0, {9, 9, 9, 0, 0, 0, 0, 0}, {0, 0, 0, 0}), RgbColour{0, 0, 0}).mask, "1 1 ");
}

TEST(BmpReader, DamagedFilesGiveNoPicture) {
  const Bytes good = bmp(3, 2, 24, 0, {}, Bytes(24, 1));
  ASSERT_TRUE(readBmp(good).found);
  Bytes notBmp = good;
  notBmp[0] = 'X';
  // Leaves 11 of 24 pixel bytes, less than the 12 + 9 = 21 that two rows need.
  Bytes shortData(good.begin(), good.end() - 13);
  // Leaves exactly those 21 bytes, the shortest pixel data still accepted.
  Bytes noPadOnLastRow(good.begin(), good.end() - 3);
  Bytes cutTable = bmp(2, 1, 8, 0, greyTable(256), {0, 0, 0, 0});
  // The header announces 256 entries, or 1024 bytes, but only 100 remain.
  cutTable.resize(54 + 100);
  struct Case {
    const char* name;
    Bytes file;
    bool found;
  } cases[] = {
      {"not a bitmap", notBmp, false},
      {"pixel data cut short", shortData, false},
      {"last row without its padding", noPadOnLastRow, true},
      {"colour table cut short", cutTable, false},
      {"width 0", bmp(0, 2, 24, 0, {}, Bytes(24, 1)), false},
      {"height 0", bmp(3, 0, 24, 0, {}, Bytes(24, 1)), false},
      {"2 bits a pixel", bmp(3, 2, 2, 0, greyTable(4), Bytes(24, 1)), false},
      {"JPEG inside", bmp(3, 2, 24, 4, {}, Bytes(24, 1)), false},
      {"RLE8 at 24 bits", bmp(3, 2, 24, 1, {}, Bytes(24, 1)), false},
      {"huge", bmp(1 << 30, 1 << 30, 24, 0, {}, Bytes(24, 1)), false},
      {"header only", Bytes(good.begin(), good.begin() + 20), false},
      {"empty", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RasterImage image = readBmp(c.file);
    EXPECT_EQ(image.found, c.found) << image.problem;
    // A refused file must also say why.
    if (!c.found) EXPECT_FALSE(image.problem.empty());
  }
}
