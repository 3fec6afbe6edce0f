// A rendered PDF page as pixels, for probing what a person would see: pdftoppm writes a
// portable pixmap, which is read here without any image library.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace qv::test {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool isWhite() const { return r > 235 && g > 235 && b > 235; }
  bool isGrey() const { return std::abs(r - g) < 12 && std::abs(g - b) < 12 && std::abs(r - b) < 12; }
  bool isDark() const { return r < 100 && g < 100 && b < 100; }
};

class PageRaster {
 public:
  // Renders page (1-based) of the file at dpi; ok() is false when pdftoppm failed. withoutText
  // renders the page's drawing alone, its texts left out (Ghostscript's -dFILTERTEXT), to find
  // what is drawn where a text stands.
  PageRaster(const std::filesystem::path& pdf, int page, int dpi, bool withoutText = false);
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The pixel at a page position in inches from the top-left corner.
  Rgb at(double xInches, double yInches) const;
  Rgb pixel(int x, int y) const;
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
  bool ok_ = false;
  std::string error_;
  int dpi_ = 0, width_ = 0, height_ = 0;
  std::vector<std::uint8_t> data_;
};

}  // namespace qv::test
