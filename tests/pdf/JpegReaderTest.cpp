/*
 * Checks how readJpeg finds the frame header of a JPEG file and what it reports from it. One test
 * feeds it files from cjpeg and ImageMagick and expects the bytes back unchanged; the others join
 * hand-made segments, so that each case differs in one detail of the structure. Accepted input
 * yields size, colour space and data, while refused input yields no data and a problem text.
 */
#include <gtest/gtest.h>

#include "ImageTestSupport.h"
#include "pdf/images/JpegReader.h"
#include "support/TestSupport.h"

using namespace qv;
using namespace qv::test;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A frame header segment: FF code, length 8 + 3 × components, precision, height, width, count.
Bytes frameHeader(std::uint8_t code, int height, int width, int components, int precision = 8) {
  // The length counts its own two bytes but not the marker: three components give 8 + 9 = 17, and
  // the whole segment has 19 bytes. Height comes before width, as in the parameters, and both are
  // stored high byte first, 300 as 01 2C.
  Bytes b{0xFF, code, 0, static_cast<std::uint8_t>(8 + 3 * components), static_cast<std::uint8_t>(precision),
          static_cast<std::uint8_t>(height >> 8), static_cast<std::uint8_t>(height),
          static_cast<std::uint8_t>(width >> 8), static_cast<std::uint8_t>(width),
          static_cast<std::uint8_t>(components)};
  // Component numbers start at 1; 0x11 means no subsampling in either direction.
  for (int c = 0; c < components; ++c) b.insert(b.end(), {static_cast<std::uint8_t>(c + 1), 0x11, 0});
  return b;
}

Bytes join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

const Bytes kSoi{0xFF, 0xD8};
// A scan marker whose length of 2 covers only itself, ten bytes of scan data and the end-of-image
// marker. Cases without this tail, or with half of it, test that both markers are required.
const Bytes kTail{0xFF, 0xDA, 0, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0xFF, 0xD9};

}  // namespace

TEST(JpegReader, FilesFromJpegToolsPassUnchanged) {
  if (!imageToolsAvailable()) GTEST_SKIP() << "image tools missing";
  TempDir dir;
  const std::string src = shellQuote(makeTestPicture(dir.path()).string());
  struct Case {
    const char* name;
    std::string command;
    const char* colourSpace;
    int bits;
    bool inverted;
  } cases[] = {
      {"baseline.jpg", "cjpeg -quality 90 " + src, "DeviceRGB", 24, false},
      {"grey.jpg", "cjpeg -grayscale " + src, "DeviceGray", 8, false},
      {"progressive.jpg", "cjpeg -progressive " + src, "DeviceRGB", 24, false},
      {"arithmetic.jpg", "cjpeg -arithmetic " + src, "DeviceRGB", 24, false},
      {"optimised.jpg", "cjpeg -optimize -restart 1 " + src, "DeviceRGB", 24, false},
      {"cmyk.jpg", "convert " + src + " -colorspace CMYK jpg:-", "DeviceCMYK", 32, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = dir / c.name;
    // The braces group the command so that the redirections apply to all of it; only the picture
    // reaches the file, and the exit code is still the command's.
    ASSERT_EQ(runCommand("{ " + c.command + "; } 2>/dev/null > " + shellQuote(file.string())).exitCode, 0);
    const Bytes bytes = readBytes(file);
    const RasterImage image = readJpeg(bytes);
    ASSERT_TRUE(image.found) << image.problem;
    EXPECT_EQ(image.width, 37);
    EXPECT_EQ(image.height, 23);
    EXPECT_EQ(image.colorSpace, c.colourSpace);
    EXPECT_EQ(image.bits, c.bits);
    // The reader hands the compressed file on as it is, so the data must equal the input byte for
    // byte.
    EXPECT_EQ(image.data, bytes);
    EXPECT_EQ(image.decode.empty(), !c.inverted);
  }
}

TEST(JpegReader, FrameHeaderScan) {
  const Bytes app0 = {0xFF, 0xE0, 0, 4, 'J', 'F'};
  // An Exif segment whose thumbnail carries a frame header of its own.
  const Bytes exif = join({{0xFF, 0xE1, 0, 22}, frameHeader(0xC0, 7, 7, 3), {0, 0}});
  // The payload holds FF C0, which looks like a frame header. The scan must skip the segment by
  // its length of 5, and must not take C4 itself for a frame code although it lies between C0 and
  // CF.
  const Bytes huffman = {0xFF, 0xC4, 0, 5, 0xC0, 0xFF, 0xC0};
  struct Case {
    const char* name;
    Bytes file;
    bool found;
    std::int64_t width, height;
    const char* colourSpace;
  } cases[] = {
      {"baseline", join({kSoi, app0, frameHeader(0xC0, 300, 400, 3), kTail}), true, 400, 300, "DeviceRGB"},
      {"extended", join({kSoi, frameHeader(0xC1, 2, 3, 1), kTail}), true, 3, 2, "DeviceGray"},
      {"lossless", join({kSoi, frameHeader(0xC3, 2, 3, 4), kTail}), true, 3, 2, "DeviceCMYK"},
      {"hierarchical", join({kSoi, frameHeader(0xCF, 2, 3, 3), kTail}), true, 3, 2, "DeviceRGB"},
      {"thumbnail inside Exif", join({kSoi, exif, frameHeader(0xC0, 20, 30, 3), kTail}), true, 30, 20, "DeviceRGB"},
      {"Huffman table skipped", join({kSoi, huffman, frameHeader(0xC2, 5, 6, 3), kTail}), true, 6, 5, "DeviceRGB"},
      {"fill bytes", join({kSoi, {0xFF, 0xFF}, frameHeader(0xC0, 5, 6, 3), kTail}), true, 6, 5, "DeviceRGB"},
      {"D8 without FF is no start", join({{0xFF, 0xD8, 0x00}, kSoi, frameHeader(0xC0, 5, 6, 3), kTail}), true, 6, 5,
       "DeviceRGB"},
      {"no start-of-image", join({frameHeader(0xC0, 5, 6, 3), kTail}), false, 0, 0, ""},
      {"no frame header", join({kSoi, app0, kTail}), false, 0, 0, ""},
      {"height 0", join({kSoi, frameHeader(0xC0, 0, 6, 3), kTail}), false, 0, 0, ""},
      {"width 0", join({kSoi, frameHeader(0xC0, 5, 0, 3), kTail}), false, 0, 0, ""},
      {"12-bit samples", join({kSoi, frameHeader(0xC1, 5, 6, 3, 12), kTail}), false, 0, 0, ""},
      {"two components", join({kSoi, frameHeader(0xC0, 5, 6, 2), kTail}), false, 0, 0, ""},
      {"35 components", join({kSoi, frameHeader(0xC0, 5, 6, 35), kTail}), false, 0, 0, ""},
      {"12 bytes", {0xFF, 0xD8, 0xFF, 0xC0, 0, 17, 8, 0, 5, 0, 6, 3}, false, 0, 0, ""},
      {"13 bytes", {0xFF, 0xD8, 0xFF, 0xC0, 0, 17, 8, 0, 5, 0, 6, 3, 0}, false, 0, 0, ""},
      {"13 bytes and the scan", join({{0xFF, 0xD8, 0xFF, 0xC0, 0, 17, 8, 0, 5, 0, 6, 3, 0}, kTail}), true, 6, 5,
       "DeviceRGB"},
      {"no end-of-image marker", join({kSoi, frameHeader(0xC0, 5, 6, 3), {0xFF, 0xDA, 0, 2, 1, 2, 3}}), false, 0, 0, ""},
      {"no scan", join({kSoi, frameHeader(0xC0, 5, 6, 3), {0xFF, 0xD9}}), false, 0, 0, ""},
      {"segment length 0", join({kSoi, {0xFF, 0xE0, 0, 0}, frameHeader(0xC0, 5, 6, 1), kTail}), true, 6, 5,
       "DeviceGray"},
      {"length into the last bytes", join({kSoi, {0xFF, 0xE0, 0xFF, 0xF0}, frameHeader(0xC0, 5, 6, 1)}), false, 0, 0,
       ""},
      {"empty", {}, false, 0, 0, ""},
  };
  // In the table the frame header takes height first while the expected values give width first,
  // so frameHeader(0xC0, 300, 400, 3) has to read as 400 by 300. A segment length of 0 must not
  // stop the scan, whereas a length of 0xFFF0 runs past the end of the file and the picture is
  // refused.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RasterImage image = readJpeg(c.file);
    ASSERT_EQ(image.found, c.found);
    if (!c.found) {
      EXPECT_TRUE(image.data.empty());
      EXPECT_FALSE(image.problem.empty());
      continue;
    }
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_EQ(image.colorSpace, c.colourSpace);
  }
}

TEST(JpegReader, BytesBeforeTheStartAreNotHandedOn) {
  // Blanks with a stray FF D8 at byte 5, which no FF follows. The real start is at 128, and the
  // data must begin there, neither at 0 nor at the false start.
  Bytes file(128, 0x20);
  file[5] = 0xFF;
  file[6] = 0xD8;
  const Bytes jpeg = join({kSoi, frameHeader(0xC0, 5, 6, 3), kTail});
  file.insert(file.end(), jpeg.begin(), jpeg.end());
  const RasterImage image = readJpeg(file);
  ASSERT_TRUE(image.found);
  EXPECT_EQ(image.data, jpeg);
}

TEST(JpegReader, AdobeSegmentMarksCmykInverted) {
  // The length 14 is made up of its own 2 bytes, the 5 letters and the 7 bytes after them.
  const Bytes adobe = {0xFF, 0xEE, 0, 14, 'A', 'd', 'o', 'b', 'e', 0, 100, 0, 0, 0, 0, 2};
  const RasterImage cmyk = readJpeg(join({kSoi, adobe, frameHeader(0xC0, 5, 6, 4), kTail}));
  ASSERT_TRUE(cmyk.found);
  // One pair "1 0" for each of the four components turns the range round, so a stored 255 means no
  // ink and 0 full ink. Without the Adobe segment the same CMYK frame gets no decode text.
  EXPECT_EQ(cmyk.decode, "1 0 1 0 1 0 1 0");
  EXPECT_EQ(readJpeg(join({kSoi, frameHeader(0xC0, 5, 6, 4), kTail})).decode, "");
  // RGB data is never stored inverted, whatever segments it has.
  EXPECT_EQ(readJpeg(join({kSoi, adobe, frameHeader(0xC0, 5, 6, 3), kTail})).decode, "");
}
