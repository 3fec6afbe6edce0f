// Pictures: the image registry and placing operator, the image object writer, and the glue
// between the writer and the picture readers and converters of pdf/images.
#include <cctype>
#include <cerrno>
#include <sys/stat.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "base/NumberText.h"
#include "base/SafeFiles.h"
#include "base/TextUtil.h"
#include "pdf/images/BmpReader.h"
#include "pdf/images/EpsConverter.h"
#include "pdf/images/GifReader.h"
#include "pdf/images/JpegReader.h"
#include "pdf/images/PictureBuffer.h"
#include "pdf/images/PictureContent.h"
#include "pdf/images/PictureKind.h"
#include "pdf/images/TgaReader.h"
#include "pdf/images/WmfConverter.h"
#include "pdf/veDAD.h"

using qv::integerToText;

class veDAD::PictureSink : public qv::PictureContent {
 public:
  explicit PictureSink(veDAD& writer) : writer_(writer) {}
  void addLine(const std::string& text) override { writer_.zzAddData(text); }
  std::string number(float value) const override { return writer_.zzFSng(value); }
  std::string points(float userUnits) const override { return writer_.zzFScale(userUnits); }
  std::string colourByte(std::uint8_t value) const override { return writer_.zzFByte(value); }
  float pointsPerUnit() const override { return writer_.mvarKUnit; }

 private:
  veDAD& writer_;
};

void veDAD::DrawImage(const std::string& fileName, float x, float y, float w, float h, std::int64_t frame,
                      const std::string& maskColor, bool centred) {
  if (fileName.empty()) return;
  // A picture that cannot be read is left out and the document goes on; the error record says
  // which one, so the caller can tell the user.
  struct stat st {};
  const int statError = ::stat(fileName.c_str(), &st) == 0 ? 0 : errno;
  if (statError != 0 || !S_ISREG(st.st_mode)) {
    zzError("DrawImage", fileName, statError != 0 ? statError : S_ISDIR(st.st_mode) ? EISDIR : -1);
    return;
  }

  const qv::PictureKind kind = qv::pictureKind(fileName);
  if (kind == qv::PictureKind::eps) {
    zzParseEps(fileName, x, y, w, h);
    return;
  }
  if (kind == qv::PictureKind::wmf) {
    zzParseWMF(fileName, x, y, w, h);
    return;
  }

  // The registry is keyed by the upper-cased path, so that one picture named in two letter
  // cases is written once; the reader still opens the file by the name the caller gave.
  const std::string key = qv::toUpperCase(fileName);
  std::int64_t n = 0;
  for (std::int64_t i = 1; i <= mvarIMGCount; ++i) {
    const ImageDescriptor& entry = aIMAGE[static_cast<std::size_t>(i)];
    if (entry.FileName.size() == key.size() && entry.FileName == key && entry.Frame == frame) {
      n = i;
      break;
    }
  }
  if (n == 0) {
    n = ++mvarIMGCount;
    const std::int64_t top = static_cast<std::int64_t>(aIMAGE.size()) - 1;
    const std::int64_t grown = n == 1 ? zzGrownUpperBound(1, top) : zzGrownUpperBound(n, top);
    if (grown != top) aIMAGE.resize(static_cast<std::size_t>(std::max(grown, n) + 1));
    // An entry left from an earlier document must not lend its size to a file without a picture.
    ImageDescriptor& entry = aIMAGE[static_cast<std::size_t>(n)];
    entry = ImageDescriptor{};
    entry.FileName = key;
    entry.Frame = frame;
    switch (kind) {
      case qv::PictureKind::gif: zzParseGIF(fileName, frame); break;
      case qv::PictureKind::bmp: zzParseBMP(fileName, maskColor); break;
      case qv::PictureKind::tga: zzParseTGA(fileName); break;
      case qv::PictureKind::jpeg: zzParseJPG(fileName); break;
      default: break;
    }
  }

  // Only a picture whose reader wrote an object has a size; anything else is not placed.
  const double pixelsWide = static_cast<double>(aIMAGE[static_cast<std::size_t>(n)].Width);
  const double pixelsHigh = static_cast<double>(aIMAGE[static_cast<std::size_t>(n)].Height);
  if (pixelsWide <= 0 || pixelsHigh <= 0 || !(mvarKUnit > 0)) return;
  if (w == 0 && h == 0) {
    w = static_cast<float>(pixelsWide / mvarKUnit);
    h = static_cast<float>(pixelsHigh / mvarKUnit);
  } else if (w == 0) {
    w = static_cast<float>(pixelsWide * h / pixelsHigh);
  } else if (h == 0) {
    h = static_cast<float>(pixelsHigh * w / pixelsWide);
  }

  SetXY(x, y);
  if (centred) {
    x = static_cast<float>(static_cast<double>(x) - static_cast<double>(w) / 2);
    y = static_cast<float>(static_cast<double>(y) - static_cast<double>(h) / 2);
    SetXY(x, y);
  }
  // The box in page points, y upward, for a link that follows.
  zzSetLinkRect(mvarCurrX, mvarPageHeight - mvarCurrY, mvarCurrX + mvarKUnit * w,
                mvarPageHeight - mvarCurrY - mvarKUnit * h);

  const std::string name = " cm /_IMG_" + integerToText(n) + " Do Q";
  if (kind == qv::PictureKind::jpeg) {
    // JPEG rows run top to bottom; the unit square is turned over to match the page.
    zzAddData("q " + zzFScale(w) + " 0 0 " + zzFScale(-h) + " " + zzFScale(x) + " " + zzFScale(h + y) + name);
  } else {
    zzAddData("q " + zzFScale(w) + " 0 0 " + zzFScale(h) + " " + zzFScale(x) + " " + zzFScale(y) + name);
  }
}

std::int64_t veDAD::zzPutImage(const std::string& kind, std::vector<std::uint8_t>& data,
                               std::vector<std::uint8_t>& palette, std::int64_t width, std::int64_t height,
                               std::uint8_t bits, const std::string& name, const std::string& colorSpace,
                               const std::string& filter, const std::string& mask, const std::string& decode) {
  std::string base;
  bool direct = false;
  if (kind == "BMP" || kind == "GIF") {
    base = "DeviceRGB";
  } else if (kind == "TGA") {
    base = "DeviceRGB";
    direct = true;
  } else if (kind == "JPG") {
    base = colorSpace;
    direct = true;
  } else {
    throw std::logic_error("zzPutImage: unknown picture kind " + kind);
  }
  const bool indexed = !direct && bits != 24;
  if (indexed && bits != 1 && bits != 2 && bits != 4 && bits != 8)
    throw std::logic_error("zzPutImage: no PDF image has " + integerToText(bits) + " bits a pixel");

  const std::int64_t number = zzObjInit(0);
  zzWriteToFile("<< /Type /XObject /Subtype /Image /Name " + name + " /Width " + integerToText(width) +
                " /Height " + integerToText(height));
  if (!mask.empty()) zzWriteToFile("/Mask [" + mask + "]");
  if (!indexed) {
    zzWriteToFile("/BitsPerComponent 8 /ColorSpace /" + base);
  } else {
    zzWriteToFile("/BitsPerComponent " + integerToText(bits) + " /ColorSpace [/Indexed /" + base + " " +
                  integerToText(Pwr2[bits] - 1) + " " + integerToText(number + 1) + " 0 R]");
  }
  if (!decode.empty()) zzWriteToFile("/Decode [" + decode + "]");
  zzPutStream(data, 0, filter, 0, 1);
  zzObjEnd();
  if (indexed) {
    zzObjInit(0);
    zzWriteToFile("<<");
    zzPutStream(palette, 0, filter, 0, 1);
    zzObjEnd();
  }
  return number;
}

bool veDAD::zzReadPictureFile(const std::string& fileName, std::vector<std::uint8_t>& bytes) {
  // Read whole in one call; anything but a regular file is refused before it is read.
  try {
    const std::size_t n = qv::readRegularFileInto(fileName, UINTMAX_MAX, [&](std::size_t size) {
      qv::sizePictureBuffer(bytes, size);
      return reinterpret_cast<char*>(bytes.data());
    });
    bytes.resize(n);
  } catch (const std::exception& e) {
    bytes = {};
    zzError("DrawImage", fileName, zzErrorNumber(e));
    return false;
  }
  return true;
}

void veDAD::zzRegisterImage(const std::string& kind, qv::RasterImage& image, const std::string& filter,
                            const std::string& fileName) {
  // A reader's problem is recorded also when it still found a picture (one cut short).
  if (!image.problem.empty() || !image.found) zzError("DrawImage", fileName);
  if (!image.found) return;
  const std::string name = "/_IMG_" + integerToText(mvarIMGCount);
  const std::int64_t number = zzPutImage(kind, image.data, image.palette, image.width, image.height, image.bits,
                                         name, image.colorSpace, filter, image.mask, image.decode);
  ImageDescriptor& entry = aIMAGE[static_cast<std::size_t>(mvarIMGCount)];
  entry.Height = image.height;
  entry.Width = image.width;
  mvarIMGResource += name + " " + integerToText(number) + " 0 R ";
}

void veDAD::zzParseJPG(const std::string& fileName) {
  std::vector<std::uint8_t> bytes;
  if (!zzReadPictureFile(fileName, bytes)) return;
  qv::RasterImage image = qv::readJpeg(bytes);
  bytes = {};
  zzRegisterImage("JPG", image, "/DCTDecode ", fileName);
}

void veDAD::zzParseBMP(const std::string& fileName, const std::string& maskColor) {
  std::vector<std::uint8_t> bytes;
  if (!zzReadPictureFile(fileName, bytes)) return;
  std::optional<qv::RgbColour> key;
  if (!maskColor.empty()) {
    std::string colour = maskColor, second;
    zzParseColor(colour, second);
    // Each pair of hexadecimal digits reads up to its first character that is no digit.
    auto component = [&](std::size_t at) {
      int value = 0;
      for (std::size_t i = at; i < at + 2 && i < colour.size() && std::isxdigit(static_cast<unsigned char>(colour[i])); ++i)
        value = value * 16 + (std::isdigit(static_cast<unsigned char>(colour[i])) ? colour[i] - '0'
                                                                                   : (colour[i] | 0x20) - 'a' + 10);
      return static_cast<std::uint8_t>(value);
    };
    key = qv::RgbColour{component(1), component(3), component(5)};
  }
  qv::RasterImage image = qv::readBmp(bytes, key);
  bytes = {};
  zzRegisterImage("BMP", image, "", fileName);
}

void veDAD::zzParseGIF(const std::string& fileName, std::int64_t frame) {
  std::vector<std::uint8_t> bytes;
  if (!zzReadPictureFile(fileName, bytes)) return;
  qv::RasterImage image = qv::readGif(bytes, frame);
  bytes = {};
  zzRegisterImage("GIF", image, "", fileName);
}

void veDAD::zzParseTGA(const std::string& fileName) {
  std::vector<std::uint8_t> bytes;
  if (!zzReadPictureFile(fileName, bytes)) return;
  qv::RasterImage image = qv::readTga(bytes);
  bytes = {};
  zzRegisterImage("TGA", image, "", fileName);
}

void veDAD::zzParseWMF(const std::string& fileName, float x, float y, float w, float h) {
  std::vector<std::uint8_t> bytes;
  if (!zzReadPictureFile(fileName, bytes)) return;
  PictureSink sink(*this);
  if (!qv::convertWmf(bytes, x, y, w, h, sink).empty()) zzError("DrawImage", fileName);
}

void veDAD::zzParseEps(const std::string& fileName, float x, float y, float w, float h) {
  std::ifstream in(std::filesystem::path(fileName), std::ios::binary);
  if (!in) {
    zzError("DrawImage", fileName);
    return;
  }
  PictureSink sink(*this);
  if (!qv::convertEps(in, x, y, w, h, sink).empty()) zzError("DrawImage", fileName);
}
