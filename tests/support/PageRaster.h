// A rendered PDF page as pixels, for probing what a person would see: pdftoppm (or Ghostscript)
// writes a portable pixmap or greymap, which is read here without any image library.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace qv::test {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool isWhite() const { return r > 235 && g > 235 && b > 235; }
  bool isGrey() const { return std::abs(r - g) < 12 && std::abs(g - b) < 12 && std::abs(r - b) < 12; }
  bool isDark() const { return r < 100 && g < 100 && b < 100; }
};

class PageRaster {
 public:
  // Renders page (1-based) of the file at dpi; ok() is false when pdftoppm failed. Without its
  // text, Ghostscript renders the page (-dFILTERTEXT): what is left is every other drawing.
  enum class Text { Shown, LeftOut };
  PageRaster(const std::filesystem::path& pdf, int page, int dpi, Text text = Text::Shown);
  // An empty page, to be filled by RenderedPages::next.
  PageRaster() = default;
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The pixel at a page position in inches from the top-left corner.
  Rgb at(double xInches, double yInches) const;
  Rgb pixel(int x, int y) const;
  // The pixel's grey level (the red of a pixmap), white outside the page: for probing millions
  // of pixels.
  int grey(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 255;
    return static_cast<unsigned char>(
        data_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) *
              static_cast<std::size_t>(channels_)]);
  }
  // How many pixels of the box (inches) satisfy the test.
  template <class Test>
  int count(double x1, double y1, double x2, double y2, Test test) const {
    int n = 0;
    for (int y = static_cast<int>(y1 * dpi_); y < static_cast<int>(y2 * dpi_); ++y)
      for (int x = static_cast<int>(x1 * dpi_); x < static_cast<int>(x2 * dpi_); ++x)
        if (test(pixel(x, y))) ++n;
    return n;
  }

 private:
  friend class RenderedPages;
  // Reads one binary pixmap (P6) or greymap (P5) from the stream into this page, reusing its
  // memory; false at the stream's end or on what is no such image.
  bool read(std::FILE* stream, int dpi);

  bool ok_ = false;
  std::string error_;
  int dpi_ = 0, width_ = 0, height_ = 0;
  int channels_ = 3;  // 1 for a greymap
  std::string data_;  // the samples: a string is filled and moved in blocks even unoptimised
};

// What a Ghostscript render of a page holds: everything, everything but the texts
// (-dFILTERTEXT), or the texts alone (-dFILTERVECTOR -dFILTERIMAGE).
enum class RenderedParts { All, AllButText, TextOnly };

// Every page of a document rendered by Ghostscript into greymaps, read one after the other
// from its output as it renders them: no file is written, and a page's memory is reused for
// the next.
class RenderedPages {
 public:
  RenderedPages(const std::filesystem::path& pdf, int dpi, RenderedParts parts);
  ~RenderedPages();
  RenderedPages(const RenderedPages&) = delete;
  RenderedPages& operator=(const RenderedPages&) = delete;
  // Reads the next page into page; false when there is none (or Ghostscript failed).
  bool next(PageRaster& page);

 private:
  std::FILE* pipe_ = nullptr;
  int dpi_ = 0;
};

}  // namespace qv::test
