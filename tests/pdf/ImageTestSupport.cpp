/*
 * Supports the image reader tests by making a source picture, running the image tools and bringing
 * two decodings to one form. magickRgb gives ImageMagick's view of a file and rgbTopDown that of a
 * RasterImage, both as plain RGB bytes from the top row down, so a test can compare them directly.
 */
#include "ImageTestSupport.h"

#include <fstream>
#include <iterator>

#include "base/NumberText.h"
#include "support/TestSupport.h"

namespace qv::test {

std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
  // Opened at the end so that tellg gives the size. The result is cut to what was really read, and
  // a file that cannot be opened gives no bytes.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(in.tellg()));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool imageToolsAvailable() { return toolAvailable("convert") && toolAvailable("cjpeg") && toolAvailable("ppmtobmp"); }

bool convert(const std::string& arguments) { return runCommand("convert " + arguments).exitCode == 0; }

std::filesystem::path makeTestPicture(const std::filesystem::path& folder, int width, int height) {
  const std::filesystem::path file = folder / "source.ppm";
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  // The red block lies at the top left and the lime one at the bottom right, so a flipped or
  // mirrored decoding cannot pass. At 61 by 29 red covers 0,0 to 15,7 and lime 30,19 to 60,28.
  convert("-size " + size + " gradient:yellow-navy -fill red -draw 'rectangle 0,0 " + std::to_string(width / 4) + "," +
          std::to_string(height / 4) + "' -fill lime -draw 'rectangle " + std::to_string(width / 2) + "," +
          std::to_string(height * 2 / 3) + " " + std::to_string(width - 1) + "," + std::to_string(height - 1) + "' " +
          shellQuote(file.string()));
  return file;
}

std::vector<std::uint8_t> magickRgb(const std::filesystem::path& file) {
  const std::filesystem::path out = file.string() + ".rgb";
  // [0]: the first image of the file; -alpha off: colour only, as the PDF gets it; -auto-orient:
  // this ImageMagick keeps a Targa file's origin as a tag instead of turning the rows.
  if (!convert(shellQuote(file.string() + "[0]") + " -auto-orient -alpha off -depth 8 " + shellQuote("rgb:" + out.string())))
    return {};
  return readBytes(out);
}

std::vector<std::uint8_t> rgbTopDown(const RasterImage& image) {
  std::vector<std::uint8_t> rgb;
  const std::int64_t w = image.width, h = image.height;
  rgb.reserve(static_cast<std::size_t>(3 * w * h));
  const bool direct = image.bits > 8;
  // Above 8 bits a pixel is three colour bytes; otherwise it is a palette index and each row is
  // padded to a whole byte, so 61 pixels at 4 bits take 31 bytes.
  const std::int64_t rowBytes = direct ? 3 * w : (w * image.bits + 7) / 8;
  // Rows are stored bottom first, so walking down from the last one gives the top row first.
  for (std::int64_t y = h - 1; y >= 0; --y) {
    const std::uint8_t* row = image.data.data() + y * rowBytes;
    for (std::int64_t x = 0; x < w; ++x) {
      if (direct) {
        rgb.insert(rgb.end(), row + 3 * x, row + 3 * x + 3);
      } else {
        const int perByte = 8 / image.bits;
        // The leftmost pixel sits in the highest bits. In 0x54 at 2 bits, pixel 1 has shift 8 - 2
        // * 2 = 4, and 0x54 >> 4 masked with 3 gives index 1.
        const int shift = 8 - image.bits * (static_cast<int>(x % perByte) + 1);
        const int index = (row[x / perByte] >> shift) & ((1 << image.bits) - 1);
        rgb.insert(rgb.end(), image.palette.begin() + 3 * index, image.palette.begin() + 3 * index + 3);
      }
    }
  }
  return rgb;
}

std::string RecordedContent::number(float value) const {
  std::string text = formatFixed(value, 3);
  // Zeros are dropped only after a decimal point, so a whole number such as 100 keeps its own.
  // 1.500 becomes 1.5, 2.000 becomes 2, and -0.000 ends as 0 without the sign.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text == "-0" ? "0" : text;
}

}  // namespace qv::test
