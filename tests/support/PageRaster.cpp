#include "support/PageRaster.h"

#include <cstdlib>
#include <sstream>

#include "support/TestSupport.h"

namespace qv::test {

PageRaster::PageRaster(const std::filesystem::path& pdf, int page, int dpi, bool withoutText) : dpi_(dpi) {
  std::filesystem::path stem = pdf;
  stem.replace_extension();
  std::string out = stem.string() + "_p" + std::to_string(page) + (withoutText ? "_notext" : "");
  const std::string n = std::to_string(page);
  CommandResult r = withoutText
                        ? runCommand("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=ppmraw -dFILTERTEXT -r" +
                                     std::to_string(dpi) + " -dFirstPage=" + n + " -dLastPage=" + n +
                                     " -sOutputFile=" + shellQuote(out + ".ppm") + " " + shellQuote(pdf.string()))
                        : runCommand("pdftoppm -r " + std::to_string(dpi) + " -f " + n + " -l " + n + " -singlefile " +
                                     shellQuote(pdf.string()) + " " + shellQuote(out));
  if (r.exitCode != 0) {
    error_ = r.output;
    return;
  }
  std::string bytes = readFile(out + ".ppm");
  std::istringstream in(bytes);
  std::string magic;
  int maxValue = 0;
  // Ghostscript writes a comment line after the magic number.
  const auto skipComments = [&in] {
    while (in >> std::ws && in.peek() == '#') in.ignore(1 << 20, '\n');
  };
  in >> magic;
  skipComments();
  in >> width_;
  skipComments();
  in >> height_;
  skipComments();
  in >> maxValue;
  in.get();
  if (magic != "P6" || maxValue != 255 || width_ <= 0 || height_ <= 0) {
    error_ = "not a pixmap pdftoppm would write";
    return;
  }
  std::size_t start = static_cast<std::size_t>(in.tellg());
  data_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
  ok_ = data_.size() >= static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3;
  if (!ok_) error_ = "short pixmap";
}

Rgb PageRaster::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {255, 255, 255};
  std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 3;
  return {data_[i], data_[i + 1], data_[i + 2]};
}

Rgb PageRaster::at(double xInches, double yInches) const {
  return pixel(static_cast<int>(xInches * dpi_), static_cast<int>(yInches * dpi_));
}

}  // namespace qv::test
