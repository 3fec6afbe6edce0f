/*
 * Checks TGA decoding from three sides: pictures written by outside tools and compared with
 * ImageMagick's own reading, small files built byte by byte with their pixels spelled out, and
 * files that must give no picture. A hand-made file is a header joined with pixel or packet bytes
 * and handed to readTga as one buffer. The result carries RGB bytes with the bottom row first, a
 * colour key as text, and a problem message that may accompany a picture that was found. The
 * comparison with ImageMagick is skipped where the tools are missing; the other tests need nothing
 * installed.
 */
#include <gtest/gtest.h>

#include "ImageTestSupport.h"
#include "pdf/images/TgaReader.h"
#include "support/TestSupport.h"

using namespace qv;
using namespace qv::test;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Lays out the 18 bytes of a TGA header, two-byte values low byte first, so a width of 4096
// becomes 0, 16. The colour map flag follows from mapLength. Only lengths are written here: a
// caller that gives an ID or a map length must join that many bytes on after the header, before
// the pixels.
Bytes header(int type, int width, int height, int depth, int descriptor, int idLength = 0, int mapLength = 0,
             int mapBits = 0) {
  return {static_cast<std::uint8_t>(idLength), static_cast<std::uint8_t>(mapLength ? 1 : 0),
          static_cast<std::uint8_t>(type), 0, 0, static_cast<std::uint8_t>(mapLength),
          static_cast<std::uint8_t>(mapLength >> 8), static_cast<std::uint8_t>(mapBits), 0, 0, 0, 0,
          static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(width >> 8), static_cast<std::uint8_t>(height),
          static_cast<std::uint8_t>(height >> 8), static_cast<std::uint8_t>(depth),
          static_cast<std::uint8_t>(descriptor)};
}

Bytes join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace

TEST(TgaReader, DecodesLikeImageMagick) {
  if (!imageToolsAvailable()) GTEST_SKIP() << "image tools missing";
  TempDir dir;
  const std::string src = shellQuote(makeTestPicture(dir.path()).string());
  auto to = [&](const char* name) { return shellQuote((dir / name).string()); };
  struct Case {
    const char* name;
    std::string command;
  } cases[] = {
      {"plain.tga", "convert " + src + " " + to("plain.tga")},
      {"rle.tga", "convert " + src + " -compress RLE " + to("rle.tga")},
      // ImageMagick stores a picture with alpha top row first, with 8 alpha bits.
      {"alpha.tga", "convert " + src + " -alpha set " + to("alpha.tga")},
      {"alpha-rle.tga", "convert " + src + " -alpha set -compress RLE " + to("alpha-rle.tga")},
      {"netpbm-rle.tga", "pamtotga -rgb " + src + " > " + to("netpbm-rle.tga")},
      {"netpbm-plain.tga", "pamtotga -rgb -norle " + src + " > " + to("netpbm-plain.tga")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(runCommand("{ " + c.command + "; } 2>/dev/null").exitCode, 0) << c.command;
    const auto file = dir / c.name;
    const RasterImage image = readTga(readBytes(file));
    ASSERT_TRUE(image.found) << image.problem;
    EXPECT_EQ(image.width, 37);
    EXPECT_EQ(image.height, 23);
    EXPECT_EQ(rgbTopDown(image), magickRgb(file));
    EXPECT_EQ(image.problem, "");
  }

  // A 16-bit picture made by hand: every channel value, as ImageMagick reads them.
  Bytes sixteen = header(2, 32, 3, 16, 0);
  for (unsigned row = 0; row < 3; ++row)
    for (unsigned v = 0; v < 32; ++v) {
      // Row 0 steps through red in bits 10 to 14, row 1 through green in bits 5 to 9, row 2
      // through blue in bits 0 to 4 with the top bit set too. For v = 31 in row 0 the value is
      // 0x7C00, stored as 0x00, 0x7C.
      const unsigned value = row == 0 ? v << 10 : row == 1 ? v << 5 : v | 0x8000;
      sixteen.push_back(static_cast<std::uint8_t>(value));
      sixteen.push_back(static_cast<std::uint8_t>(value >> 8));
    }
  writeBytes(dir / "sixteen.tga", sixteen);
  const RasterImage decoded = readTga(sixteen);
  ASSERT_TRUE(decoded.found) << decoded.problem;
  EXPECT_EQ(rgbTopDown(decoded), magickRgb(dir / "sixteen.tga"));

  // netpbm's file stored top row first, the origin bit set, decodes to the same picture.
  Bytes file = readBytes(dir / "netpbm-plain.tga");
  // Pixels begin after the 18 header bytes and the ID, whose length is byte 0. A row is 37 pixels
  // of 3 bytes, 111 bytes without padding.
  const std::size_t start = 18 + file[0], row = 3 * 37;
  Bytes flipped(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(start));
  flipped[17] |= 0x20;
  // Rows are copied from 22 down to 0, so with bit 0x20 set in descriptor byte 17 the file still
  // describes the same picture.
  for (int r = 22; r >= 0; --r)
    flipped.insert(flipped.end(), file.begin() + static_cast<std::ptrdiff_t>(start + r * row),
                   file.begin() + static_cast<std::ptrdiff_t>(start + (r + 1) * row));
  writeBytes(dir / "top-down.tga", flipped);
  const RasterImage image = readTga(flipped);
  EXPECT_EQ(image.data, readTga(file).data);
  EXPECT_EQ(rgbTopDown(image), magickRgb(dir / "top-down.tga"));
}

// A packet header below 128 announces that value plus one raw pixels. From 128 on, one pixel
// follows and is repeated the value minus 127 times, so 130 gives three copies, which fill a
// two-pixel row and start the next.
TEST(TgaReader, PixelsAndPackets) {
  const Bytes px1 = {10, 20, 30}, px2 = {1, 2, 3};
  struct Case {
    const char* name;
    Bytes file;
    // The bottom row comes first, so a top-down file holding px1 and then px2 yields the bytes of
    // px2, {3, 2, 1}, before those of px1.
    Bytes data;
    // A low and a high bound for each of red, green and blue, as in a PDF colour key mask. The
    // transparent pixel {5, 6, 7, 0} is red 7, green 6, blue 5 and gives "7 7 6 6 5 5 ". It stays
    // empty when the descriptor declares no alpha bits, even if the fourth byte is 0.
    const char* mask;
  } cases[] = {
      {"blue green red become red green blue", join({header(2, 2, 1, 24, 0), px1, px2}), {30, 20, 10, 3, 2, 1}, ""},
      {"image ID skipped", join({header(2, 1, 1, 24, 0, 255), Bytes(255, 7), px1}), {30, 20, 10}, ""},
      {"colour map skipped", join({header(2, 1, 1, 24, 0, 0, 2, 24), Bytes(6, 7), px1}), {30, 20, 10}, ""},
      {"top-down rows turned over", join({header(2, 1, 2, 24, 0x20), px1, px2}), {3, 2, 1, 30, 20, 10}, ""},
      {"24 bits ignore alpha bits", join({header(2, 2, 1, 24, 8), px1, px2}), {30, 20, 10, 3, 2, 1}, ""},
      {"32 bits without alpha bits", join({header(2, 1, 1, 32, 0), {10, 20, 30, 0}}), {30, 20, 10}, ""},
      {"last transparent pixel is the key",
       join({header(2, 3, 1, 32, 8), {255, 255, 255, 0}, {255, 0, 255, 0}, {9, 9, 9, 255}}),
       {255, 255, 255, 255, 0, 255, 9, 9, 9}, "255 255 0 0 255 255 "},
      {"a transparent run's pixel is the key, once",
       join({header(10, 4, 1, 32, 8), {129}, {5, 6, 7, 0}, {1}, {9, 9, 9, 255}, {1, 1, 1, 255}}),
       {7, 6, 5, 7, 6, 5, 9, 9, 9, 1, 1, 1}, "7 7 6 6 5 5 "},
      {"top-down with alpha (descriptor 40)", join({header(2, 1, 2, 32, 40), {1, 1, 1, 255}, {2, 2, 2, 255}}),
       {2, 2, 2, 1, 1, 1}, ""},
      {"run packet 128 is one pixel", join({header(10, 2, 1, 24, 0), {128}, px1, {0}, px2}), {30, 20, 10, 3, 2, 1}, ""},
      {"run packet crosses rows", join({header(10, 2, 2, 24, 0), {130}, px1, {0}, px2}),
       {30, 20, 10, 30, 20, 10, 30, 20, 10, 3, 2, 1}, ""},
      {"raw packet 1", join({header(10, 2, 1, 24, 0), {1}, px1, px2}), {30, 20, 10, 3, 2, 1}, ""},
      {"run past the end is cut", join({header(10, 2, 1, 24, 0), {255}, px1}), {30, 20, 10, 30, 20, 10}, ""},
      // Five bits a channel, red highest, scaled to the byte: 31 is 255, 16 is 131, 1 is 8.
      {"16 bits", join({header(2, 3, 1, 16, 0), {0x00, 0x7C}, {0xE0, 0x03}, {0x3E, 0xC0}}),
       {255, 0, 0, 0, 255, 0, 131, 8, 246}, ""},
      {"15 bits, run-length", join({header(10, 2, 1, 15, 0), {129}, {0x1F, 0x00}}), {0, 0, 255, 0, 0, 255}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RasterImage image = readTga(c.file);
    ASSERT_TRUE(image.found) << image.problem;
    // Five-bit values are scaled by 255/31 and rounded down: 30 gives 246.8 and so 246, where
    // repeating the high bits would give 247.
    EXPECT_EQ(image.data, c.data);
    EXPECT_EQ(image.mask, c.mask);
    EXPECT_EQ(image.problem, "");
  }

  // Run-length data that ends early leaves the rest black, and says so: after a run, inside a
  // raw packet (whole pixels kept, a part pixel not), before a run's pixel.
  const struct {
    const char* name;
    Bytes file;
    // The full declared size is expected, 9 bytes for 3 pixels, whatever the packets supplied. In
    // the last case the run has only 2 of its pixel's 3 bytes, so neither pixel of that run is
    // written.
    Bytes data;
  } cuts[] = {
      {"after a run", join({header(10, 3, 1, 24, 0), {129}, px1}), {30, 20, 10, 30, 20, 10, 0, 0, 0}},
      {"inside a raw packet", join({header(10, 3, 1, 24, 0), {2}, px1, px2, {7, 7}}), {30, 20, 10, 3, 2, 1, 0, 0, 0}},
      {"before a run's pixel", join({header(10, 3, 1, 24, 0), {0}, px1, {129, 4, 5}}), {30, 20, 10, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cuts) {
    SCOPED_TRACE(c.name);
    const RasterImage cut = readTga(c.file);
    ASSERT_TRUE(cut.found);
    EXPECT_EQ(cut.data, c.data);
    EXPECT_NE(cut.problem, "");
  }

  // Run headers of 255 and raw headers of 127 both cover 128 pixels.
  Bytes raw = {127};
  // The counter sits in the blue byte, which decodes to the third byte of a pixel. Pixel 127 is
  // therefore the last of the run, pixel 128 the first raw one with blue 0, and pixel 255 the last
  // with blue 127.
  for (int i = 0; i < 128; ++i) raw.insert(raw.end(), {static_cast<std::uint8_t>(i), 0, 0});
  const RasterImage runs = readTga(join({header(10, 256, 1, 24, 0), {255}, px1, raw}));
  ASSERT_TRUE(runs.found);
  EXPECT_EQ(runs.data[3 * 127], 30);
  EXPECT_EQ(runs.data[3 * 128 + 2], 0);
  EXPECT_EQ(runs.data[3 * 255 + 2], 127);
}

// These files are refused outright, unlike the shortened run-length files above, which keep what
// was decoded. The 65535 by 65535 picture would need 12,884,508,675 bytes, more than 32 bits can
// count. One four-byte run packet covers at most 128 pixels, so it can't fill a width of 200.
// Depth 0 needs its own refusal, since zero bytes a pixel would satisfy a plain length check.
TEST(TgaReader, NoPicture) {
  struct Case {
    const char* name;
    Bytes file;
  } cases[] = {
      {"colour-mapped", join({header(1, 1, 1, 8, 0), {0}})},
      {"grey", join({header(3, 1, 1, 8, 0), {0}})},
      {"run-length grey", join({header(11, 1, 1, 8, 0), {0}})},
      {"width 0", header(2, 0, 4, 24, 0)},
      {"height 0", header(10, 4, 0, 24, 0)},
      {"huge", header(2, 65535, 65535, 24, 0)},
      {"header cut short", Bytes(17, 2)},
      // A header alone once gave a picture of its declared size, 200 MB of black.
      {"header alone", header(2, 4096, 4096, 24, 0)},
      {"header alone, run-length", header(10, 4096, 4096, 32, 0)},
      {"uncompressed pixels cut short", join({header(2, 2, 1, 24, 0), {1, 2, 3, 4, 5}})},
      {"too few packets for the pixels", join({header(10, 200, 1, 24, 0), {255, 1, 2, 3}})},
      {"depth 8", join({header(2, 1, 1, 8, 0), {0}})},
      {"depth 0", join({header(2, 4096, 4096, 0, 0), Bytes(64, 0)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RasterImage image = readTga(c.file);
    EXPECT_FALSE(image.found);
    EXPECT_FALSE(image.problem.empty());
  }
}
