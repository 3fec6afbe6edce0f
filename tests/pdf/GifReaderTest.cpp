/*
 * Checks GIF decoding from two sides: files made by command-line tools are compared pixel by pixel
 * with ImageMagick's decoding, and streams put together byte by byte are compared with packed
 * pixels worked out by hand. The hand-built files are joined from fragments in file order: screen
 * with its global table, an optional control block, a frame, and the trailer 0x3B. Decoded rows
 * are stored bottom row first, which the expected bytes follow and rgbTopDown undoes. Tests that
 * need the tools are skipped where these are missing; the others run everywhere.
 */
#include <gtest/gtest.h>

#include "ImageTestSupport.h"
#include "pdf/images/GifReader.h"
#include "support/TestSupport.h"

using namespace qv;
using namespace qv::test;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Header and logical screen of a GIF89a with a global table of 2^depth grey entries.
Bytes screen(int width, int height, int depth, int background = 0) {
  // Sizes are written low byte first. The packed byte at offset 10 has the table flag 0x80 and
  // depth - 1 in its low bits, which stands for 2^depth entries. These 13 bytes come before the
  // table, and DamagedFiles relies on both offsets.
  Bytes b = {'G', 'I', 'F', '8', '9', 'a', static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(width >> 8),
             static_cast<std::uint8_t>(height), static_cast<std::uint8_t>(height >> 8),
             static_cast<std::uint8_t>(0x80 | (depth - 1)), static_cast<std::uint8_t>(background), 0};
  // From the seventh entry on i * 40 no longer fits a byte and wraps, so greys in larger tables
  // are not in rising order.
  for (int i = 0; i < (1 << depth); ++i) b.insert(b.end(), 3, static_cast<std::uint8_t>(i * 40));
  return b;
}

// Position and size have their high bytes fixed at 0, so each must stay below 256. The LZW data
// goes into a single sub-block, which limits it to 255 bytes, and the 0 after it ends the chain.
// The flags only announce a local table; the caller has to insert it at offset 10, before the
// minimum code size.
Bytes frameBlock(int left, int top, int width, int height, int minCode, const Bytes& lzw, std::uint8_t flags = 0) {
  Bytes b = {0x2C, static_cast<std::uint8_t>(left), 0, static_cast<std::uint8_t>(top), 0,
             static_cast<std::uint8_t>(width), 0, static_cast<std::uint8_t>(height), 0, flags,
             static_cast<std::uint8_t>(minCode), static_cast<std::uint8_t>(lzw.size())};
  b.insert(b.end(), lzw.begin(), lzw.end());
  b.push_back(0);
  return b;
}

// The index is written even when the transparency bit is clear, so a test can show that it is then
// ignored.
Bytes control(bool transparent, int index) {
  return {0x21, 0xF9, 4, static_cast<std::uint8_t>(transparent ? 1 : 0), 0, 0, static_cast<std::uint8_t>(index), 0};
}

Bytes join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Minimum code size 2: clear, 1, 6 (the next free code: "1 1"), end, in 3-bit codes.
const Bytes kThreeOnes = {0x8C, 0x0B};

}  // namespace

TEST(GifReader, DecodesLikeImageMagick) {
  if (!imageToolsAvailable()) GTEST_SKIP() << "image tools missing";
  TempDir dir;
  const std::string src = shellQuote(makeTestPicture(dir.path(), 61, 29).string());
  auto to = [&](const char* name) { return shellQuote((dir / name).string()); };
  struct Case {
    const char* name;
    std::string command;
    // The expected depth is the table's, raised to one that PDF allows: 8 colours need 3 bits and
    // come out as 4, 100 colours need 7 and come out as 8.
    int bits;
  } cases[] = {
      {"full.gif", "convert " + src + " " + to("full.gif"), 8},
      {"two.gif", "convert " + src + " -colors 2 " + to("two.gif"), 1},
      {"eight.gif", "convert " + src + " -colors 8 " + to("eight.gif"), 4},
      {"interlaced.gif", "convert " + src + " -interlace GIF " + to("interlaced.gif"), 8},
      {"netpbm.gif", "convert " + src + " -colors 200 ppm:- | ppmtogif > " + to("netpbm.gif"), 8},
      {"netpbm-interlaced.gif", "convert " + src + " -colors 100 ppm:- | pamtogif -interlace > " + to("netpbm-interlaced.gif"), 8},
      {"giflib-fixed.gif", "convert " + src + " gif:- | giffix > " + to("giflib-fixed.gif"), 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The braces silence the error output of each command in a pipe, not just the last one's.
    ASSERT_EQ(runCommand("{ " + c.command + "; } 2>/dev/null").exitCode, 0) << c.command;
    const auto file = dir / c.name;
    const RasterImage image = readGif(readBytes(file));
    ASSERT_TRUE(image.found) << image.problem;
    EXPECT_EQ(image.width, 61);
    EXPECT_EQ(image.height, 29);
    EXPECT_EQ(image.bits, c.bits);
    // Three bytes for each of the 2^bits entries, for example 48 at 4 bits.
    EXPECT_EQ(image.palette.size(), 3u << c.bits);
    EXPECT_EQ(rgbTopDown(image), magickRgb(file));
    EXPECT_EQ(image.mask, "");
  }
}

TEST(GifReader, FramesAndTransparency) {
  if (!imageToolsAvailable()) GTEST_SKIP() << "image tools missing";
  TempDir dir;
  const auto src = makeTestPicture(dir.path(), 40, 20);
  const std::string q = shellQuote(src.string());
  // Three frames of the same size, each one distinct.
  ASSERT_TRUE(convert(q + " \\( " + q + " -negate \\) \\( " + q + " -flop \\) " + shellQuote((dir / "anim.gif").string())));
  const Bytes anim = readBytes(dir / "anim.gif");
  for (int frame = 1; frame <= 3; ++frame) {
    SCOPED_TRACE(frame);
    const RasterImage image = readGif(anim, frame);
    ASSERT_TRUE(image.found) << image.problem;
    // ImageMagick counts frames from 0, readGif from 1, hence frame - 1. Frames 0 and 4 must
    // therefore both be missing from a file of three.
    ASSERT_TRUE(convert(shellQuote((dir / "anim.gif").string() + "[" + std::to_string(frame - 1) + "]") +
                        " -depth 8 " + shellQuote("rgb:" + (dir / "frame.rgb").string())));
    EXPECT_EQ(rgbTopDown(image), readBytes(dir / "frame.rgb"));
  }
  EXPECT_FALSE(readGif(anim, 4).found);
  EXPECT_FALSE(readGif(anim, 0).found);

  // Red made transparent: the graphic control extension names its index, which is masked.
  ASSERT_TRUE(convert(q + " -transparent red " + shellQuote((dir / "clear.gif").string())));
  const RasterImage clear = readGif(readBytes(dir / "clear.gif"));
  ASSERT_TRUE(clear.found);
  ASSERT_FALSE(clear.mask.empty());
  // The mask is a range of palette indices written as lowest and highest, each followed by a
  // space. A single transparent index appears twice, as in "2 2 ".
  const int index = std::stoi(clear.mask);
  EXPECT_EQ(clear.mask, std::to_string(index) + " " + std::to_string(index) + " ");
  // The top-left corner of the picture is red: its index is the transparent one.
  ASSERT_EQ(clear.bits, 8);
  // At 8 bits a pixel is one byte, so a row is as long as the picture is wide. The top row is
  // stored last, which puts the top-left pixel at the start of the last row.
  const std::int64_t rowBytes = clear.width;
  EXPECT_EQ(clear.data[static_cast<std::size_t>((clear.height - 1) * rowBytes)], index);
}

TEST(GifReader, HandBuiltStreams) {
  struct Case {
    const char* name;
    Bytes file;
    std::int64_t frame;
    // Pixels are packed at 2 bits, leftmost in the high bits, and rows are padded to whole bytes.
    // Three ones give 01 01 01 00 = 0x54. With the frame at (1, 1) on a 4 by 2 canvas the bottom
    // row is 00 01 01 01 = 0x15 and comes first, then the untouched top row 0x00.
    Bytes canvas;
    const char* mask;
  } cases[] = {
      {"next free code repeats the previous string", join({screen(3, 1, 2), frameBlock(0, 0, 3, 1, 2, kThreeOnes), {0x3B}}), 1,
       {0x54}, ""},
      {"background index is not masked", join({screen(3, 1, 2, 1), frameBlock(0, 0, 3, 1, 2, kThreeOnes), {0x3B}}), 1,
       {0x54}, ""},
      {"transparent index of the frame's control block",
       join({screen(3, 1, 2, 1), control(true, 2), frameBlock(0, 0, 3, 1, 2, kThreeOnes), {0x3B}}), 1, {0x54}, "2 2 "},
      {"control block without transparency", join({screen(3, 1, 2), control(false, 2), frameBlock(0, 0, 3, 1, 2, kThreeOnes)}),
       1, {0x54}, ""},
      {"control block of an earlier frame",
       join({screen(3, 1, 2), control(true, 2), frameBlock(0, 0, 3, 1, 2, kThreeOnes), frameBlock(0, 0, 3, 1, 2, kThreeOnes)}), 2,
       {0x54}, ""},
      {"frame offset on the canvas", join({screen(4, 2, 2), frameBlock(1, 1, 3, 1, 2, kThreeOnes), {0x3B}}), 1,
       {0x15, 0x00}, ""},
      {"frame beyond the screen is clipped", join({screen(2, 1, 2), frameBlock(1, 0, 3, 1, 2, kThreeOnes), {0x3B}}), 1,
       {0x10}, ""},
      {"no trailer", join({screen(3, 1, 2), frameBlock(0, 0, 3, 1, 2, kThreeOnes)}), 1, {0x54}, ""},
      {"no end code", join({screen(3, 1, 2), frameBlock(0, 0, 3, 1, 2, {0x8C, 0x01}), {0x3B}}), 1, {0x54}, ""},
      {"comment before the image", join({screen(3, 1, 2), {0x21, 0xFE, 2, 'h', 'i', 0}, frameBlock(0, 0, 3, 1, 2, kThreeOnes)}),
       1, {0x54}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RasterImage image = readGif(c.file, c.frame);
    ASSERT_TRUE(image.found) << image.problem;
    EXPECT_EQ(image.data, c.canvas);
    EXPECT_EQ(image.mask, c.mask);
  }
}

TEST(GifReader, TablesAreWidenedToPdfDepths) {
  Bytes file = join({screen(3, 1, 3), frameBlock(0, 0, 3, 1, 2, kThreeOnes), {0x3B}});
  RasterImage image = readGif(file);
  ASSERT_TRUE(image.found);
  // A table of 8 entries is widened to the 16 of a 4-bit image: 24 bytes from the file, then 24
  // zero bytes, so the added entries are black.
  EXPECT_EQ(image.bits, 4);
  ASSERT_EQ(image.palette.size(), 48u);
  EXPECT_EQ(Bytes(image.palette.begin() + 24, image.palette.end()), Bytes(24, 0));
  // A local table replaces the global one for its image.
  Bytes local = frameBlock(0, 0, 3, 1, 2, kThreeOnes, 0x80);
  Bytes table = {1, 1, 1, 2, 2, 2};
  // The local table belongs after the ten bytes of the image descriptor. Flag 0x80 with size bits
  // 0 announces two entries, so the image has 1 bit a pixel although the global table has 256, and
  // three ones pack to 0xE0.
  local.insert(local.begin() + 10, table.begin(), table.end());
  image = readGif(join({screen(3, 1, 8), local, {0x3B}}));
  ASSERT_TRUE(image.found);
  EXPECT_EQ(image.bits, 1);
  EXPECT_EQ(image.palette, table);
  EXPECT_EQ(image.data, (Bytes{0xE0}));
}

TEST(GifReader, DamagedFiles) {
  const Bytes good = join({screen(3, 1, 2), frameBlock(0, 0, 3, 1, 2, kThreeOnes), {0x3B}});
  // A cut file may or may not yield an image, but one reported as found must have its whole
  // canvas: 3 pixels at 2 bits, one byte.
  for (std::size_t cut = 0; cut < good.size(); ++cut) {
    SCOPED_TRACE(cut);
    const RasterImage image = readGif(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut)));
    if (image.found) EXPECT_EQ(image.data.size(), 1u);
  }
  Bytes noTable = join({screen(3, 1, 2), frameBlock(0, 0, 3, 1, 2, kThreeOnes), {0x3B}});
  // Clearing the packed byte removes the table flag, and the erased range 13 to 24 is the global
  // table of 4 entries, so the frame has no colours to refer to.
  noTable[10] = 0;
  noTable.erase(noTable.begin() + 13, noTable.begin() + 25);
  struct Case {
    const char* name;
    Bytes file;
  } cases[] = {
      {"not a GIF", {'G', 'I', 'F', '8', '8', 'a', 1, 0, 1, 0, 0, 0, 0}},
      {"no colour table", noTable},
      {"screen of size 0", join({screen(0, 1, 2), frameBlock(0, 0, 3, 1, 2, kThreeOnes)})},
      {"code size 12", join({screen(3, 1, 2), frameBlock(0, 0, 3, 1, 12, kThreeOnes)})},
      {"huge screen", join({screen(65535, 65535, 1), frameBlock(0, 0, 3, 1, 2, kThreeOnes)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RasterImage image = readGif(c.file);
    EXPECT_FALSE(image.found);
    EXPECT_FALSE(image.problem.empty());
  }
}
