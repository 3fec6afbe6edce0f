// Pictures placed through the writer: registry, placing operator, image objects, and whole
// documents judged by qpdf, pdfimages and pdftoppm.
#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "ImageTestSupport.h"
#include "base/TextUtil.h"
#include "pdf/veDAD.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"

using namespace qv::test;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

// Republishes members of veDAD through using-declarations, so a test can call the inner routines
// directly and read the writer's state between two calls.
class Writer : public veDAD {
 public:
  using veDAD::aIMAGE;
  using veDAD::mvarBufferPage;
  using veDAD::mvarCurrX;
  using veDAD::mvarCurrY;
  using veDAD::mvarFileBinaryStream;
  using veDAD::mvarIMGCount;
  using veDAD::mvarIMGResource;
  using veDAD::mvarLastSpaceRect;
  using veDAD::mvarPageHeight;
  using veDAD::mvarXREFCount;
  using veDAD::zzAddData;
  using veDAD::zzBStringValue;
  using veDAD::zzObjEnd;
  using veDAD::zzObjInit;
  using veDAD::zzPutImage;
  using veDAD::zzWriteToFile;

  // The page under construction as text. It is read from the buffer in memory, so it can be taken
  // at any moment while a page is open.
  std::string content() const { return zzBStringValue(mvarBufferPage); }
  // The content lines one call adds to the open page.
  template <typename Call>
  Lines added(Call call) {
    // The old length marks where the new text starts, which holds only while the call appends to
    // the page. A call that starts a new page would break it: substr throws once the buffer is
    // shorter than before.
    const std::string before = content();
    call();
    Lines lines = qv::split(content().substr(before.size()), "\r");
    // A separator in front of the new text leaves one empty string at the head of the list. Only
    // that one is dropped; a call that adds nothing therefore compares equal to Lines{}.
    if (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
    return lines;
  }
};

// Reads a document that is still being written. The stream must be flushed first, or the last
// objects could still sit in its buffer; the bytes come from the working file, while the stream's
// target must already be the final name.
std::string partialBytes(Writer& w, const fs::path& finalName) {
  w.mvarFileBinaryStream->flush();
  EXPECT_EQ(w.mvarFileBinaryStream->target(), finalName);
  return readFile(w.mvarFileBinaryStream->workingFile());
}

// Checks a finished file in two stages. The structure check needs no outside program and reports
// each problem as a failure of its own; the qpdf check is added only where the tools are
// installed.
void expectSound(const fs::path& pdf) {
  for (const std::string& p : checkPdfStructure(readFile(pdf))) ADD_FAILURE() << pdf << ": " << p;
  if (!pdfToolsAvailable()) return;
  const ToolResult check = qpdfCheck(pdf);
  EXPECT_TRUE(check.ok) << check.output;
}

// The braces make the redirection cover the whole command, including both sides of a pipe, and the
// shell needs the semicolon before the closing brace. For a pipe the result is that of its last
// program.
bool run(const std::string& command) { return runCommand("{ " + command + "; } 2>/dev/null").exitCode == 0; }

// A picture of 300 × 150 pixels in every raster kind, made by tools we did not write.
struct Pictures {
  // The five files show the same picture. Results of the tools are not checked here, so a
  // conversion that fails appears only later, when a test uses the file.
  fs::path ppm, jpg, bmp, gif, tga;
  explicit Pictures(const fs::path& dir, int width = 300, int height = 150) {
    ppm = makeTestPicture(dir, width, height);
    const std::string src = shellQuote(ppm.string());
    jpg = dir / "picture.jpg";
    bmp = dir / "picture.bmp";
    gif = dir / "picture.gif";
    tga = dir / "picture.tga";
    run("cjpeg -quality 95 " + src + " > " + shellQuote(jpg.string()));
    // The bmp3: prefix chooses the bitmap version, and TrueColor asks for full colour instead of a
    // palette. The prefix stands outside the quotes, and the shell joins it to the quoted path.
    run("convert " + src + " -type TrueColor bmp3:" + shellQuote(bmp.string()));
    run("convert " + src + " " + shellQuote(gif.string()));
    run("pamtotga -rgb " + src + " > " + shellQuote(tga.string()));
  }
};

}  // namespace

TEST(veDADImages, PlacingOperator) {
  if (!imageToolsAvailable()) GTEST_SKIP() << "image tools missing";
  TempDir dir;
  const Pictures pic(dir.path());
  Writer w;
  // With this scale one unit is 72 points: a width of 3 becomes 216 in the operators below.
  w.SetScale(1, 0);
  w.BeginDoc((dir / "out.pdf").string());
  w.BeginPage(0);
  // Width 3 gives 216 points, and height 0 follows the picture: 216 × 150 / 300 = 108. JPEG rows
  // run top row first, so the height is negative and the origin moves to the far edge, 144 + 108 =
  // 252.
  EXPECT_EQ(w.added([&] { w.DrawImage(pic.jpg.string(), 1, 2, 3, 0); }),
            Lines{"q 216 0 0 -108 72 252 cm /_IMG_1 Do Q"});
  // The same box for a bitmap, whose rows are stored bottom row first: the height stays positive
  // and the origin is 144 itself.
  EXPECT_EQ(w.added([&] { w.DrawImage(pic.bmp.string(), 1, 2, 3, 0); }), Lines{"q 216 0 0 108 72 144 cm /_IMG_2 Do Q"});
  // Centring takes (72, 144) as the middle: 72 - 216 / 2 = -36 and 144 - 108 / 2 = 90, and the
  // JPEG's origin is 90 + 108 = 198. The picture is already registered, so its name stays /_IMG_1.
  EXPECT_EQ(w.added([&] { w.DrawImage(pic.jpg.string(), 1, 2, 3, 0, 1, "", true); }),
            Lines{"q 216 0 0 -108 -36 198 cm /_IMG_1 Do Q"});
  // The current position is left at the corner of the box after centring, not at the point passed
  // in.
  EXPECT_FLOAT_EQ(w.mvarCurrX, -36);
  EXPECT_FLOAT_EQ(w.mvarCurrY, 90);
  const float P = w.mvarPageHeight;
  // The rectangle is left, top, right, bottom, with the vertical values counted from the other end
  // of the page. Here the right side is -36 + 216 = 180 and the bottom is P - (90 + 108).
  EXPECT_EQ(w.mvarLastSpaceRect, (std::array<float, 4>{-36, P - 90, 180, P - 198}));
  w.DrawImage(pic.jpg.string(), 1, 2, 3, 0);
  EXPECT_EQ(w.mvarLastSpaceRect, (std::array<float, 4>{72, P - 144, 288, P - 252}));
  // Both sides 0: a point a pixel. Height 0 with centring uses the computed height.
  EXPECT_EQ(w.added([&] { w.DrawImage(pic.gif.string(), 0, 0, 0, 0); }), Lines{"q 300 0 0 150 0 0 cm /_IMG_3 Do Q"});
  // Here the width is the missing side: 72 × 300 / 150 = 144. Centred on (144, 144), the box
  // starts at 144 - 72 = 72 and 144 - 36 = 108.
  EXPECT_EQ(w.added([&] { w.DrawImage(pic.tga.string(), 2, 2, 0, 1, 1, "", true); }),
            Lines{"q 144 0 0 72 72 108 cm /_IMG_4 Do Q"});
  // Four files were placed in seven calls; the repeated JPEG placements add no entry.
  EXPECT_EQ(w.mvarIMGCount, 4);
  // Entries count from 1. The name is kept in upper case, which makes the lookup ignore case.
  EXPECT_EQ(w.aIMAGE[1].FileName, qv::toUpperCase(pic.jpg.string()));
  EXPECT_EQ(w.aIMAGE[1].Width, 300);
  EXPECT_EQ(w.aIMAGE[1].Height, 150);
  w.EndDoc();
  expectSound(dir / "out.pdf");
}

TEST(veDADImages, RegistryKeysAndEndings) {
  if (!imageToolsAvailable()) GTEST_SKIP() << "image tools missing";
  TempDir dir;
  const Pictures pic(dir.path(), 20, 10);
  const std::string jpeg = readFile(pic.jpg), bmp = readFile(pic.bmp);
  // Most of these files hold identical JPEG bytes under different names, so differences in the
  // results below come from the name alone. Even e.png holds a JPEG.
  for (const char* name : {"a.jpeg", "b.JPE", "c.jfif", "d.dib", "e.png", "UPPER.jpg", "upper.jpg"})
    writeFile(dir / name, qv::endsWithIgnoreCase(name, ".dib") ? bmp : jpeg);
  Writer w;
  w.SetScale(1, 0);
  w.BeginDoc((dir / "out.pdf").string());
  w.BeginPage(0);
  // Places a file from the test's directory at the origin, one inch wide, and returns the lines it
  // added. The frame is the part most calls leave at 1.
  auto place = [&](const std::string& name, std::int64_t frame = 1) {
    return w.added([&] { w.DrawImage((dir / name).string(), 0, 0, 1, 0, frame); });
  };
  // One line means one placing operator. The extensions .jpeg, .JPE and .jfif all reach the JPEG
  // reader, and .dib reaches the bitmap reader.
  EXPECT_EQ(place("a.jpeg").size(), 1u);
  EXPECT_EQ(place("b.JPE").size(), 1u);
  EXPECT_EQ(place("c.jfif").size(), 1u);
  EXPECT_EQ(place("d.dib").size(), 1u);
  // Equal bytes do not make equal pictures: three of the four files are the same JPEG, yet each
  // name gets its own entry.
  EXPECT_EQ(w.mvarIMGCount, 4);
  // The same file again, and a twin whose name differs only in case, reuse picture 5.
  EXPECT_EQ(place("UPPER.jpg"), place("upper.jpg"));
  // The 20 × 10 picture at 72 points wide is 36 high, and as a JPEG it is flipped with its origin
  // at 0 + 36.
  EXPECT_EQ(place("UPPER.jpg").front(), "q 72 0 0 -36 0 36 cm /_IMG_5 Do Q");
  EXPECT_EQ(w.mvarIMGCount, 5);
  // Frames are pictures of their own.
  EXPECT_EQ(place("picture.gif", 1), Lines{"q 72 0 0 36 0 0 cm /_IMG_6 Do Q"});
  // The file holds one frame, so asking for the second draws nothing. The attempt still takes an
  // entry, which is why the count reaches 7 and not 6.
  EXPECT_EQ(place("picture.gif", 2), Lines{});
  EXPECT_EQ(w.mvarIMGCount, 7);
  // A kind without a reader is registered but not placed; a missing file changes nothing.
  EXPECT_EQ(place("e.png"), Lines{});
  EXPECT_EQ(place("missing.jpg"), Lines{});
  // Only e.png raised the count from 7 to 8. Its extension decides, although its bytes would suit
  // the JPEG reader.
  EXPECT_EQ(w.mvarIMGCount, 8);
  // Each resource entry ends in " 0 R ", so splitting there leaves one piece per picture plus the
  // tail. Entries 7 and 8 were never written and must not be named here.
  EXPECT_EQ(qv::split(w.mvarIMGResource, " 0 R ").size(), 7u);  // six pictures and the empty tail
  // The registry grows in steps: to 10 entries at the first picture, 21 at the eleventh.
  EXPECT_EQ(w.aIMAGE.size(), 11u);
  // Three more names take the count from 8 to 11 and so past the first step of 10.
  for (int i = 0; i < 3; ++i) {
    writeFile(dir / ("copy" + std::to_string(i) + ".jpg"), jpeg);
    place("copy" + std::to_string(i) + ".jpg");
  }
  EXPECT_EQ(w.mvarIMGCount, 11);
  // Entry 0 exists as well, so an upper index of 21 means 22 elements, just as 10 meant 11 above.
  EXPECT_EQ(w.aIMAGE.size(), 22u);
  w.EndDoc();
  expectSound(dir / "out.pdf");
}

TEST(veDADImages, NoPictureMeansNoObjectAndNoOperator) {
  if (!imageToolsAvailable()) GTEST_SKIP() << "image tools missing";
  TempDir dir;
  const Pictures pic(dir.path(), 20, 10);
  // Text under picture extensions: the name leads to a reader, and that reader then has to refuse
  // the content.
  for (const char* name : {"bad.jpg", "bad.bmp", "bad.gif", "bad.tga"}) writeFile(dir / name, "not a picture at all");
  Writer w;
  w.BeginDoc((dir / "first.pdf").string());
  w.BeginPage(0);
  // Fills entry 1 with a size of 20 × 10. With both sides given as 0 the box is taken from the
  // stored size, so a leftover value would later turn into a false operator.
  w.DrawImage(pic.jpg.string(), 0, 0, 0, 0);
  w.EndDoc();
  // The next document reuses entry 1, which must not keep the earlier picture's size.
  w.BeginDoc((dir / "second.pdf").string());
  w.BeginPage(0);
  for (const char* name : {"bad.jpg", "bad.bmp", "bad.gif", "bad.tga"}) {
    SCOPED_TRACE(name);
    // The number of objects before the attempts. A refused picture must not use up an object
    // number, since the cross-reference table would then hold an object that was never written.
    const std::int64_t objects = w.mvarXREFCount;
    EXPECT_EQ(w.added([&] { w.DrawImage((dir / name).string(), 0, 0, 0, 0); }), Lines{});
    // The second call meets a name that is already registered and, having a width, does not depend
    // on the picture's size for it. It must draw nothing either.
    EXPECT_EQ(w.added([&] { w.DrawImage((dir / name).string(), 0, 0, 1, 0); }), Lines{});
    EXPECT_EQ(w.mvarXREFCount, objects);
  }
  EXPECT_EQ(w.mvarIMGResource, "");
  EXPECT_EQ(w.ErrSource(), "veDAD.DrawImage");
  w.EndDoc();
  expectSound(dir / "second.pdf");
}

TEST(veDADImages, ImageObjectLines) {
  TempDir dir;
  const fs::path pdf = dir / "objects.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  while (w.mvarXREFCount < 6) w.zzObjInit(0), w.zzWriteToFile("null"), w.zzObjEnd();
  // The padding objects bring the count to six, so the first picture is object 7. The palette has
  // 256 colours of three bytes, 768 in all.
  Bytes data(5000, 7), palette(768, 9), none;
  // The return value is the number of the image object. Its palette becomes the next object, 8,
  // which the image names before that object is written.
  EXPECT_EQ(w.zzPutImage("GIF", data, palette, 100, 50, 8, "/_IMG_1", "", "", ""), 7);
  const std::string gif = partialBytes(w, pdf);
  // The highest palette index is 2^8 - 1 = 255. /Length counts the 5000 data bytes only, not the
  // line break in front of endstream.
  const std::string expected = "7 0 obj\n<< /Type /XObject /Subtype /Image /Name /_IMG_1 /Width 100 /Height 50\n"
                               "/BitsPerComponent 8 /ColorSpace [/Indexed /DeviceRGB 255 8 0 R]\n/Length 5000 >>\rstream\n" +
                               std::string(5000, 7) + "\nendstream\nendobj\n8 0 obj\n<<\n/Length 768 >>\rstream\n" +
                               std::string(768, 9) + "\nendstream\nendobj\n";
  // The sizes are unsigned: without this guard a short file would make the subtraction wrap round.
  ASSERT_GE(gif.size(), expected.size());
  EXPECT_EQ(gif.substr(gif.size() - expected.size()), expected);

  // Returns what was written since an offset. The offset has to be taken anew before each call, as
  // is done below, or text of an earlier picture could satisfy the search.
  auto tail = [&](std::size_t from) { return partialBytes(w, pdf).substr(from); };
  std::size_t at = partialBytes(w, pdf).size();
  // Two pixels of three bytes each. The second vector is passed as a palette, but a 24-bit picture
  // has no use for one: no palette object is written, and the next picture is object 10.
  Bytes rgb(6, 1), one(6, 3);
  // The colour key arrives as a lowest and highest value for each component, so 255 255 0 0 255
  // 255 masks exactly one colour. The 24 bits per pixel are written as 8 bits per component.
  EXPECT_EQ(w.zzPutImage("BMP", rgb, one, 2, 1, 24, "/_IMG_2", "", "", "255 255 0 0 255 255 "), 9);
  EXPECT_EQ(tail(at), "9 0 obj\n<< /Type /XObject /Subtype /Image /Name /_IMG_2 /Width 2 /Height 1\n"
                      "/Mask [255 255 0 0 255 255 ]\n/BitsPerComponent 8 /ColorSpace /DeviceRGB\n/Length 6 >>\rstream\n" +
                          std::string(6, 1) + "\nendstream\nendobj\n");
  at = partialBytes(w, pdf).size();
  // One pixel fits in a single byte, and one bit allows two colours, hence six palette bytes and a
  // highest index of 2^1 - 1 = 1. The palette is object 11, so the next picture is 12.
  Bytes bits1(1, 0x80), pal1(6, 0);
  EXPECT_EQ(w.zzPutImage("GIF", bits1, pal1, 1, 1, 1, "/_IMG_3", "", "", "0 0 "), 10);
  EXPECT_NE(tail(at).find("/BitsPerComponent 1 /ColorSpace [/Indexed /DeviceRGB 1 11 0 R]"), std::string::npos);
  EXPECT_NE(tail(at).find("11 0 obj\n<<\n/Length 6 >>"), std::string::npos);
  at = partialBytes(w, pdf).size();
  Bytes jpeg(3, 0xFF);
  // 32 bits per pixel are four components of 8 bits. The data goes into the file as it is, three
  // bytes here, and the decode array is written because the last argument is not empty.
  EXPECT_EQ(w.zzPutImage("JPG", jpeg, none, 1, 1, 32, "/_IMG_4", "DeviceCMYK", "/DCTDecode ", "", "1 0 1 0 1 0 1 0"), 12);
  EXPECT_NE(tail(at).find("/BitsPerComponent 8 /ColorSpace /DeviceCMYK\n/Decode [1 0 1 0 1 0 1 0]\n/Filter [/DCTDecode ]\n"
                          "/Length 3 >>"),
            std::string::npos);
  at = partialBytes(w, pdf).size();
  // With no data the line break before endstream is left out, so the stream is truly empty and
  // agrees with /Length 0.
  EXPECT_EQ(w.zzPutImage("TGA", none, none, 0, 0, 16, "/_IMG_5", "", "", ""), 13);
  EXPECT_NE(tail(at).find("/Length 0 >>\rstream\nendstream\nendobj\n"), std::string::npos);
  // The objects were written without a page around them, so this document is given up instead of
  // ended.
  w.AbortDoc();
}

TEST(veDADImages, VectorWorkedExamples) {
  TempDir dir;
  // The metafile of the worked example, record by record, after the header of a disk metafile.
  Bytes wmf{2, 0, 9, 0, 0, 3};
  // The header is 9 words, that is 18 bytes; what the first six bytes do not set stays zero.
  wmf.resize(18, 0);
  // Appends one record: its size in 16-bit words as four bytes, the function as two, then the
  // parameters, low byte first throughout. The size counts itself and the function, so {500, 1000}
  // gives 3 + 2 = 5 words.
  auto rec = [&](std::uint16_t function, std::vector<int> params) {
    const std::uint32_t size = 3 + static_cast<std::uint32_t>(params.size());
    for (int i = 0; i < 4; ++i) wmf.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    wmf.push_back(static_cast<std::uint8_t>(function));
    wmf.push_back(static_cast<std::uint8_t>(function >> 8));
    for (int p : params) wmf.push_back(static_cast<std::uint8_t>(p)), wmf.push_back(static_cast<std::uint8_t>(p >> 8));
  };
  rec(0x020B, {0, 0});
  rec(0x020C, {500, 1000});
  rec(0x02FA, {0, 20, 0, 255, 0});
  rec(0x012D, {0});
  rec(0x02FC, {0, 0, 255, 0});
  rec(0x012D, {1});
  // Three points follow the count. The expected lines below draw them from the last to the first:
  // 50 60, 30 40, 10 20.
  rec(0x0324, {3, 10, 20, 30, 40, 50, 60});
  rec(0, {});
  writeBytes(dir / "drawing.WMF", wmf);
  writeFile(dir / "drawing.eps",
            "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 144 72\n%%EndProlog\n0 g\n10 10 m\n134 10 L\n134 62 L\nF\nS\n"
            "%%PageTrailer\n10 10 m\n");
  // A bounding box without height leaves nothing to scale by, so this drawing must add no lines
  // even though it contains an operator.
  writeFile(dir / "flat.ai", "%%BoundingBox: 0 0 144 0\n%%EndProlog\n1 1 m\n");
  Writer w;
  w.SetScale(1, 0);
  w.BeginDoc((dir / "vector.pdf").string());
  w.BeginPage(0);
  // The scale is 288 points / 1000 units = 0.288. The frame, the colour and the centring leave no
  // trace in a drawing: its origin stays at 72 144, where centring would have moved it.
  EXPECT_EQ(w.added([&] { w.DrawImage((dir / "drawing.WMF").string(), 1, 2, 4, 0, 7, "Red", true); }),
            (Lines{"q", "0.288 0 0 0.288 72 144 cm", "1 0 0 1 0 0 cm", "[ ] 0 d", "1 0 0 RG", "1 w", "0 0 1 rg",
                   "50 60 m", "30 40 l", "10 20 l", "b", "Q"}));
  // The box of 144 × 72 points is placed at 2 × 1 inches, so the scale is 1. The second matrix
  // turns the drawing over within its height of 72. The S without a path and the line after
  // %%PageTrailer do not appear.
  EXPECT_EQ(w.added([&] { w.DrawImage((dir / "drawing.eps").string(), 1, 1, 2, 1); }),
            (Lines{"q", "1 0 0 1 72 72 cm", "1 0 0 -1 0 72 cm", "0 g", "10 10 m", "134 10 l", "134 62 l", "f*", "Q"}));
  EXPECT_EQ(w.added([&] { w.DrawImage((dir / "flat.ai").string(), 1, 1, 0, 0); }), Lines{});
  // Drawings become operators in the page content instead of image objects, so the registry stays
  // empty.
  EXPECT_EQ(w.mvarIMGCount, 0);
  w.EndDoc();
  expectSound(dir / "vector.pdf");
}

namespace {

// A rendered page, top row first, three bytes per pixel. at() checks no bounds, so callers must
// know that the point lies inside. For width 80, at(2, 1) is byte 3 × (80 + 2) = 246.
struct Raster {
  int width = 0, height = 0;
  Bytes rgb;
  const std::uint8_t* at(int x, int y) const { return &rgb[3 * (static_cast<std::size_t>(y) * width + x)]; }
};

// Reads a binary PPM: after the two-byte signature come width, height and the highest value,
// separated by white space. Comments in the header are not handled. An empty file yields width 0,
// which the tests check before they look at pixels.
Raster readPpm(const fs::path& file) {
  Raster r;
  Bytes bytes = readBytes(file);
  int fields[3] = {0, 0, 0};
  std::size_t pos = 2;
  for (int& f : fields) {
    while (pos < bytes.size() && std::isspace(bytes[pos])) ++pos;
    while (pos < bytes.size() && std::isdigit(bytes[pos])) f = f * 10 + (bytes[pos++] - '0');
  }
  r.width = fields[0];
  r.height = fields[1];
  // Exactly one byte separates the header from the pixels. Skipping all white space here would
  // swallow pixels whose value happens to be 10 or 32. For "P6\n80 40\n255\n" the header ends at
  // byte 13.
  bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(pos + 1, bytes.size())));
  r.rgb = std::move(bytes);
  return r;
}

}  // namespace

// Each kind on a page of its own: pdfimages gives back what we wrote, and the rendered page
// shows the picture upright in its box.
TEST(veDADImages, DocumentJudgedByPoppler) {
  if (!imageToolsAvailable() || !pdfToolsAvailable()) GTEST_SKIP() << "tools missing";
  TempDir dir;
  const Pictures pic(dir.path(), 80, 40);
  const fs::path ppm = pic.ppm;
  const std::string src = shellQuote(ppm.string());
  // Each of these extra files takes a different path through the readers: run-length data, few
  // colours, one bit per pixel, interlaced rows, 32 bits per pixel, and JPEGs with four components
  // or one.
  const fs::path rle = dir / "rle.bmp", pal = dir / "palette.bmp", mono = dir / "mono.gif", alpha = dir / "alpha.tga";
  const fs::path cmyk = dir / "cmyk.jpg", grey = dir / "grey.jpg", inter = dir / "interlaced.gif";
  ASSERT_TRUE(run("convert " + src + " -type Palette -compress RLE bmp3:" + shellQuote(rle.string())));
  ASSERT_TRUE(run("convert " + src + " -colors 16 ppm:- | ppmtobmp -bpp 4 > " + shellQuote(pal.string())));
  ASSERT_TRUE(run("convert " + src + " -colors 2 " + shellQuote(mono.string())));
  ASSERT_TRUE(run("convert " + src + " -interlace GIF " + shellQuote(inter.string())));
  // netpbm writes 32 bits a pixel with no alpha bits declared.
  ASSERT_TRUE(run("convert " + src + " -alpha set pam:- | pamtotga > " + shellQuote(alpha.string())));
  ASSERT_TRUE(run("convert " + src + " -colorspace CMYK " + shellQuote(cmyk.string())));
  ASSERT_TRUE(run("cjpeg -grayscale " + src + " > " + shellQuote(grey.string())));
  // The position in this list fixes the page: file i is drawn on page i + 1.
  const std::vector<fs::path> files = {pic.jpg, pic.bmp, pic.gif, pic.tga, rle, pal, mono, inter, alpha, cmyk, grey};

  const fs::path pdf = dir / "pictures.pdf";
  Writer w;
  w.SetScale(1, 0);
  w.BeginDoc(pdf.string());
  for (const fs::path& f : files) {
    w.BeginPage(0);
    // 4 inches wide makes 80 × 40 pixels 288 × 144 points, ending 216 points down. The second box
    // starts at 288, so it cannot cover the points examined below.
    w.DrawImage(f.string(), 1, 1, 4, 0);
    w.DrawImage(f.string(), 1, 4, 2, 2);  // the same picture again, stretched
  }
  w.EndDoc();
  expectSound(pdf);

  for (std::size_t i = 0; i < files.size(); ++i) {
    const fs::path& f = files[i];
    SCOPED_TRACE(f.filename().string());
    const std::string page = std::to_string(i + 1);
    const fs::path out = dir / ("x" + page);
    // With -j JPEG data comes out as a .jpg file and the rest as .ppm or .pbm. Only the first
    // picture of the page, -000, is examined.
    ASSERT_TRUE(run("pdfimages -j -f " + page + " -l " + page + " " + shellQuote(pdf.string()) + " " +
                    shellQuote(out.string())));
    const bool jpeg = f.extension() == ".jpg";
    if (jpeg) {
      // Byte for byte: a JPEG is embedded as it stands, not decoded and packed again.
      EXPECT_EQ(readFile(out.string() + "-000.jpg"), readFile(f));
    } else if (f == mono) {
      // pdfimages writes a one-bit picture as black and white, without its colours.
      EXPECT_TRUE(fs::exists(out.string() + "-000.pbm"));
    } else {
      // Our rows run bottom row first, so the raw image is the picture upside down.
      ASSERT_TRUE(convert(shellQuote(out.string() + "-000.ppm") + " -flip -depth 8 " +
                          shellQuote("rgb:" + out.string() + ".rgb")));
      EXPECT_EQ(readBytes(out.string() + ".rgb"), magickRgb(f));
    }

    // Render at 72 dpi: the box from (72, 72) is 288 × 144 points; the red corner of the
    // picture must come out at the box's top left and the green one at its bottom right.
    ASSERT_TRUE(run("pdftoppm -r 72 -f " + page + " -l " + page + " -singlefile " + shellQuote(pdf.string()) + " " +
                    shellQuote((dir / ("page" + page)).string())));
    const Raster r = readPpm(dir / ("page" + page + ".ppm"));
    ASSERT_GT(r.width, 0);
    // The box spans 72 to 360 across and 72 to 216 down. The points lie a few pixels inside its
    // corners, away from smoothed edges, and the third lies 8 pixels beyond its right side.
    const std::uint8_t* topLeft = r.at(76, 76);
    const std::uint8_t* bottomRight = r.at(72 + 280, 72 + 138);
    const std::uint8_t* outside = r.at(72 + 296, 72 + 70);
    if (f == mono || f == grey) {
      EXPECT_NE(topLeft[0], bottomRight[0]);  // two-colour and grey pictures: just not turned
      continue;
    }
    // The limits are wide because JPEG loss, a reduced palette and the conversion from CMYK all
    // shift the colours a little.
    EXPECT_GT(topLeft[0], 180);
    EXPECT_LT(topLeft[1], 90);
    EXPECT_LT(bottomRight[0], 90);
    EXPECT_GT(bottomRight[1], 150);
    // Paper beside the box must be pure white, so the picture does not spill over its width.
    EXPECT_EQ(outside[0] + outside[1] + outside[2], 3 * 255);
  }
}

// Pictures of megabytes, as a user's photographs are, placed at one picture pixel to a rendered
// pixel (500 dpi) on a small page: the renderers show ImageMagick's own decoding. MuPDF maps the pixels one to
// one, so it must match exactly; poppler smooths them a little, so its rendering is held to a
// small average difference, several times below what a turned or mirrored picture gives.
TEST(veDADImages, LargePicturesRenderAsImageMagickDecodesThem) {
  if (!imageToolsAvailable() || !pdfToolsAvailable()) GTEST_SKIP() << "tools missing";
  TempDir dir;
  const fs::path src = dir / "big.ppm", tga = dir / "big.tga", bmp = dir / "big.bmp";
  // A fixed seed makes the same fractal in each run, and its detail lets a shifted or turned
  // picture show in the comparison.
  ASSERT_TRUE(convert("-size 1500x1000 -seed 5 plasma:fractal -depth 8 " + shellQuote(src.string())));
  ASSERT_TRUE(convert(shellQuote(src.string()) + " -compress RLE " + shellQuote(tga.string())));
  ASSERT_TRUE(convert(shellQuote(src.string()) + " -type TrueColor bmp3:" + shellQuote(bmp.string())));
  const fs::path pdf = dir / "big.pdf";
  Writer w;
  w.SetScale(1, 0);
  // The page is 4 × 3 inches, which leaves half an inch round the 3 × 2 inch picture.
  w.SetPaperSize(255, 4, 3);
  w.BeginDoc(pdf.string());
  for (const fs::path& f : {tga, bmp}) {
    w.BeginPage(0);
    w.DrawImage(f.string(), 0.5f, 0.5f, 3, 2);
  }
  w.EndDoc();
  EXPECT_EQ(w.ErrNumber(), 0);
  expectSound(pdf);

  // The 3 × 2 inch box from (0.5, 0.5) inch is 1500 × 1000 pixels from (250, 250).
  constexpr int kWidth = 1500, kHeight = 1000, kAt = 250;
  for (int page : {1, 2}) {
    const fs::path& f = page == 1 ? tga : bmp;
    SCOPED_TRACE(f.filename().string());
    const Bytes expected = magickRgb(f);
    // 4,500,000 bytes. The loops below run over this size, so it has to be right before they
    // start.
    ASSERT_EQ(expected.size(), std::size_t{3} * kWidth * kHeight);
    const std::string p = std::to_string(page);

    const fs::path poppler = dir / ("poppler" + p);
    // poppler renders only the window of the picture, so its raster lines up with the expected
    // bytes index by index.
    ASSERT_TRUE(run("pdftoppm -r 500 -x 250 -y 250 -W 1500 -H 1000 -f " + p + " -l " + p + " -singlefile " +
                    shellQuote(pdf.string()) + " " + shellQuote(poppler.string())));
    const Raster r = readPpm(poppler.string() + ".ppm");
    ASSERT_EQ(r.rgb.size(), expected.size());
    double difference = 0;
    // The bytes widen to int before the subtraction, so a darker pixel gives a negative difference
    // and does not wrap round.
    for (std::size_t i = 0; i < expected.size(); ++i) difference += std::abs(r.rgb[i] - expected[i]);
    EXPECT_LT(difference / static_cast<double>(expected.size()), 8.0);

    // mutool is optional; without it the page has still been held to the poppler comparison.
    if (!toolAvailable("mutool")) continue;
    const fs::path mupdf = dir / ("mupdf" + p + ".ppm");
    ASSERT_TRUE(run("mutool draw -q -r 500 -o " + shellQuote(mupdf.string()) + " " + shellQuote(pdf.string()) + " " + p));
    const Raster m = readPpm(mupdf);
    // mutool renders the whole page, so the picture is found at an offset of 250. The raster must
    // reach 1750 × 1250, because at() would otherwise read past its end.
    ASSERT_GE(m.width, kAt + kWidth);
    ASSERT_GE(m.height, kAt + kHeight);
    // Counting the rows gives one figure for the extent of a mismatch in place of a thousand
    // failures.
    int rowsDiffering = 0;
    for (int y = 0; y < kHeight; ++y)
      rowsDiffering += !std::equal(m.at(kAt, kAt + y), m.at(kAt, kAt + y) + 3 * kWidth,
                                   expected.begin() + std::ptrdiff_t{3} * kWidth * y);
    EXPECT_EQ(rowsDiffering, 0);
  }
}

TEST(veDADImages, HostileFilesLeaveAValidDocument) {
  if (!imageToolsAvailable()) GTEST_SKIP() << "image tools missing";
  TempDir dir;
  const Pictures pic(dir.path(), 30, 20);
  const fs::path pdf = dir / "hostile.pdf";
  Writer w;
  w.SetScale(1, 0);
  w.BeginDoc(pdf.string());
  w.BeginPage(0);
  // Gives each damaged file a name of its own. The registry goes by name, so a repeated name would
  // return the earlier result and the new bytes would never be read.
  int made = 0;
  for (const fs::path& f : {pic.jpg, pic.bmp, pic.gif, pic.tga}) {
    const std::string bytes = readFile(f);
    // The cuts range from nothing at all, through the headers, to a file that lacks just its last
    // byte. No outcome is demanded of a single picture, as some may still be drawn in part.
    for (std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{13}, std::size_t{30}, bytes.size() / 2,
                            bytes.size() - 1}) {
      const fs::path damaged = dir / ("cut" + std::to_string(made++) + f.extension().string());
      writeFile(damaged, bytes.substr(0, cut));
      w.DrawImage(damaged.string(), 0, 0, 1, 1);
    }
    std::string flipped = bytes;
    // Inverts every seventh byte, starting with the first, so the damage falls on the signature,
    // the header and the pixel data alike.
    for (std::size_t i = 0; i < flipped.size(); i += 7) flipped[i] = static_cast<char>(~flipped[i]);
    const fs::path damaged = dir / ("flipped" + std::to_string(made++) + f.extension().string());
    writeFile(damaged, flipped);
    w.DrawImage(damaged.string(), 0, 0, 1, 1);
  }
  // The lengths are given because the text contains zero bytes, which would otherwise end it. The
  // last record declares 9 words, yet only 4 of them are in the file.
  writeFile(dir / "cut.wmf", std::string("\xD7\xCD\xC6\x9A", 4) + std::string(18, '\0') + std::string("\x02\0\x09\0", 4) +
                                std::string(14, '\0') + std::string("\x09\0\0\0\x24\x03\x40\0", 8));
  w.DrawImage((dir / "cut.wmf").string(), 0, 0, 1, 1);
  // The bounding box is put off to the end, and the end does not supply it.
  writeFile(dir / "atend.eps", "%%BoundingBox: (atend)\n%%EndProlog\n1 1 m\n");
  w.DrawImage((dir / "atend.eps").string(), 0, 0, 1, 1);
  const Lines lines = qv::split(w.content(), "\r");
  // A raster picture opens and closes its state within one line, so lines consisting of q or Q
  // alone belong to drawings. One that stops half way must still restore the state.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "q"), std::count(lines.begin(), lines.end(), "Q"));
  w.EndDoc();
  expectSound(pdf);
}

// Adobe's programs store CMYK JPEG data inverted and mark it with their segment: the renderer
// shows it right only with the decode array the reader asks for.
TEST(veDADImages, InvertedCmykNeedsItsDecodeArray) {
  if (!imageToolsAvailable() || !pdfToolsAvailable()) GTEST_SKIP() << "tools missing";
  TempDir dir;
  const fs::path src = makeTestPicture(dir.path(), 80, 40), cmyk = dir / "cmyk.jpg";
  ASSERT_TRUE(run("convert " + shellQuote(src.string()) + " -colorspace CMYK " + shellQuote(cmyk.string())));
  const fs::path pdf = dir / "cmyk.pdf";
  Writer w;
  w.SetScale(1, 0);
  w.BeginDoc(pdf.string());
  w.BeginPage(0);
  // Page 1 goes through the reader, which supplies the decode array.
  w.DrawImage(cmyk.string(), 1, 1, 4, 2);
  w.BeginPage(0);
  Bytes bytes = readBytes(cmyk), none;
  // Page 2 takes the same bytes directly, with the decode array left out as the only intended
  // difference.
  const std::int64_t object = w.zzPutImage("JPG", bytes, none, 80, 40, 32, "/_IMG_2", "DeviceCMYK", "/DCTDecode ", "");
  // Since DrawImage is bypassed, the resource entry is added by hand, in the registry's own form
  // with the trailing space that separates entries.
  w.mvarIMGResource += "/_IMG_2 " + std::to_string(object) + " 0 R ";
  // The same box as on page 1: 72 across, from 72 down to 216, flipped as for any JPEG.
  w.zzAddData("q 288 0 0 -144 72 216 cm /_IMG_2 Do Q");
  w.EndDoc();
  expectSound(pdf);
  for (int page : {1, 2}) {
    const std::string p = std::to_string(page);
    ASSERT_TRUE(run("pdftoppm -r 72 -f " + p + " -l " + p + " -singlefile " + shellQuote(pdf.string()) + " " +
                    shellQuote((dir / ("page" + p)).string())));
    const Raster r = readPpm(dir / ("page" + p + ".ppm"));
    ASSERT_GT(r.width, 100);
    const std::uint8_t* red = r.at(76, 76);
    const bool looksRed = red[0] > 180 && red[1] < 90 && red[2] < 90;
    // Both results matter: if page 2 were red as well, the decode array would make no difference
    // and the first page would prove nothing.
    EXPECT_EQ(looksRed, page == 1) << "page " << page << ": " << int(red[0]) << " " << int(red[1]) << " " << int(red[2]);
  }
}

TEST(veDADImages, BitmapColourKeyBecomesAMask) {
  if (!imageToolsAvailable()) GTEST_SKIP() << "image tools missing";
  TempDir dir;
  const Pictures pic(dir.path(), 20, 10);
  const fs::path pdf = dir / "mask.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  w.BeginPage(0);
  // The key FF00FF becomes a range per component with equal ends: 255 255, 0 0 and 255 255.
  w.DrawImage(pic.bmp.string(), 0, 0, 1, 0, 1, "#FF00FF");
  w.EndDoc();
  expectSound(pdf);
  EXPECT_NE(readFile(pdf).find("/Mask [255 255 0 0 255 255 ]"), std::string::npos);
}

// A picture that cannot be read is left out without stopping the document, and the error record
// names it, with the system's number where the system gave the reason.
TEST(veDADImages, APictureLeftOutIsRecordedInTheErrorState) {
  TempDir dir;
  // A directory with a picture's extension: the name exists, but it cannot be read as a file.
  fs::create_directory(dir / "folder.jpg");
  writeFile(dir / "empty.bmp", "");
  // A named pipe with no writer would block a plain open for reading, hence the alarm round each
  // call below.
  ASSERT_EQ(::mkfifo((dir / "pipe.gif").c_str(), 0600), 0);
  // 2 × 1 pixels declared, one given: too short for the pixels it declares.
  writeBytes(dir / "cut.tga", {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 24, 0, 1, 2, 3});
  // Run-length data ending after one of three pixels: placed, the rest black, and noted.
  writeBytes(dir / "short.tga", {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 1, 0, 24, 0, 128, 1, 2, 3});
  writeFile(dir / "text.jpg", "not a picture at all");
  // Drawings that yield nothing: no file of the kind, or one without a line of drawing.
  writeFile(dir / "empty.wmf", "");
  writeFile(dir / "text.wmf", "Site sketch: see the field book, page 12.\n");
  writeFile(dir / "empty.eps", "");
  // The start of a PNG file under the extension of a drawing.
  writeBytes(dir / "binary.eps", {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R'});
  // number is the system's error code where the system refused the file, and -1 where the content
  // or the kind of file was at fault. A placed picture can carry -1 too, as short.tga does.
  struct Case {
    const char* name;
    std::int64_t number;
    bool placed;
  } cases[] = {
      {"missing.tga", ENOENT, false}, {"folder.jpg", EISDIR, false}, {"empty.bmp", -1, false},
      {"pipe.gif", -1, false},        {"cut.tga", -1, false},        {"short.tga", -1, true},
      {"text.jpg", -1, false},        {"empty.wmf", -1, false},      {"text.wmf", -1, false},
      {"empty.eps", -1, false},       {"binary.eps", -1, false},
  };
  Writer w;
  const fs::path pdf = dir / "out.pdf";
  w.BeginDoc(pdf.string());
  w.BeginPage(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = (dir / c.name).string();
    // The description grows from case to case. Comparing it with the earlier text plus one file
    // name shows that each call adds exactly one entry and loses none.
    const std::string before = w.ErrDescription();
    ::alarm(20);  // ends the test program if a read blocks
    const Lines added = w.added([&] { w.DrawImage(file, 1, 1, 1, 1); });
    ::alarm(0);
    EXPECT_EQ(added.empty(), !c.placed);
    EXPECT_EQ(w.ErrSource(), "veDAD.DrawImage");
    EXPECT_EQ(w.ErrNumber(), c.number);
    EXPECT_EQ(w.ErrDescription(), before + " - " + file);
  }
  w.EndDoc();
  expectSound(pdf);
}
