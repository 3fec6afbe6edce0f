/*
 * Turns PDF pages into samples in memory by running pdftoppm or Ghostscript and parsing the pixmap
 * they write. A single page goes through a temporary file beside the PDF, while a whole document
 * is streamed through a pipe, one image after another. Both ways end in the same reader, which
 * leaves the stream just behind the image it took, so that the next call finds the next header.
 */
#include "support/PageRaster.h"

#include <cctype>
#include <cstdlib>

#include "support/TestSupport.h"

namespace qv::test {

PageRaster::PageRaster(const std::filesystem::path& pdf, int page, int dpi, Text text) : dpi_(dpi) {
  std::filesystem::path stem = pdf;
  stem.replace_extension();
  // Page 2 of sheet.pdf goes to sheet_p2.ppm, or to sheet_p2_notext.ppm without its text. pdftoppm
  // adds the extension itself, whereas Ghostscript is given the full name.
  std::string out = stem.string() + "_p" + std::to_string(page) + (text == Text::Shown ? "" : "_notext");
  const std::string p = std::to_string(page), res = std::to_string(dpi);
  CommandResult r =
      text == Text::Shown
          ? runCommand("pdftoppm -r " + res + " -f " + p + " -l " + p + " -singlefile " + shellQuote(pdf.string()) +
                       " " + shellQuote(out))
          : runCommand("gs -q -dSAFER -dNOPAUSE -dBATCH -dFILTERTEXT -sDEVICE=ppmraw -r" + res + " -dFirstPage=" + p +
                       " -dLastPage=" + p + " -sOutputFile=" + shellQuote(out + ".ppm") + " " +
                       shellQuote(pdf.string()));
  if (r.exitCode != 0) {
    error_ = r.output;
    return;
  }
  const std::string pixmap = out + ".ppm";
  std::FILE* file = std::fopen(pixmap.c_str(), "rb");
  if (!file) {
    error_ = "pdftoppm wrote no pixmap";
    return;
  }
  read(file, dpi);
  std::fclose(file);
  // A pixmap of a large sheet runs to a hundred megabytes; the PDF beside it is what is kept to be looked at.
  std::error_code ignored;
  // The error code overload keeps a failed removal from throwing; the samples are already in
  // memory.
  std::filesystem::remove(pixmap, ignored);
}

bool PageRaster::read(std::FILE* stream, int dpi) {
  dpi_ = dpi;
  ok_ = false;
  // The header: the magic number, width, height and largest value, separated by blanks, with
  // comment lines between them (Ghostscript writes one); one blank before the samples.
  int c = std::fgetc(stream);
  // c is one character read ahead. A field ends by taking the single blank behind it and no more,
  // so after the fourth field the stream stands at the first sample. Skipping further blanks there
  // would swallow samples whose value happens to be that of a blank.
  const auto field = [&] {
    while (c != EOF && (c == '#' || std::isspace(c))) {
      if (c == '#')
        while (c != EOF && c != '\n') c = std::fgetc(stream);
      c = std::fgetc(stream);
    }
    std::string text;
    while (c != EOF && !std::isspace(c)) {
      text += static_cast<char>(c);
      c = std::fgetc(stream);
    }
    return text;
  };
  const std::string magic = field();
  // Nothing at all before the end of the stream is the normal end of a document, and is told apart
  // from a damaged header.
  if (magic.empty() && c == EOF) {
    error_ = "no more pages";
    return false;
  }
  width_ = std::atoi(field().c_str());
  height_ = std::atoi(field().c_str());
  const int maxValue = std::atoi(field().c_str());
  channels_ = magic == "P5" ? 1 : 3;
  if ((magic != "P6" && magic != "P5") || maxValue != 255 || width_ <= 0 || height_ <= 0 || c == EOF) {
    error_ = "not a pixmap pdftoppm would write";
    return false;
  }
  data_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
               static_cast<std::size_t>(channels_));
  // Exactly one image is taken: a greymap of 612 x 792 is 484704 bytes. Anything less means the
  // renderer stopped midway.
  ok_ = std::fread(data_.data(), 1, data_.size(), stream) == data_.size();
  if (!ok_) error_ = "short pixmap";
  return ok_;
}

Rgb PageRaster::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {255, 255, 255};
  std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) *
                  static_cast<std::size_t>(channels_);
  if (channels_ == 1) return {grey(x, y), grey(x, y), grey(x, y)};
  // A plain char may be signed, so a sample of 200 would come out as -56 without the cast.
  const auto sample = [this](std::size_t k) { return static_cast<int>(static_cast<unsigned char>(data_[k])); };
  return {sample(i), sample(i + 1), sample(i + 2)};
}

Rgb PageRaster::at(double xInches, double yInches) const {
  return pixel(static_cast<int>(xInches * dpi_), static_cast<int>(yInches * dpi_));
}

RenderedPages::RenderedPages(const std::filesystem::path& pdf, int dpi, RenderedParts parts) : dpi_(dpi) {
  const char* filter = parts == RenderedParts::AllButText ? " -dFILTERTEXT"
                       : parts == RenderedParts::TextOnly ? " -dFILTERVECTOR -dFILTERIMAGE"
                                                          : "";
  // The image goes to standard output, so -q keeps Ghostscript's chatter out of the samples and
  // its error output is dropped.
  const std::string command = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pgmraw -r" + std::to_string(dpi) + filter +
                              " -sOutputFile=- " + shellQuote(pdf.string()) + " 2>/dev/null";
  pipe_ = ::popen(command.c_str(), "r");
}

RenderedPages::~RenderedPages() {
  // pclose also waits for Ghostscript to end, so no process is left behind.
  if (pipe_) ::pclose(pipe_);
}

bool RenderedPages::next(PageRaster& page) { return pipe_ && page.read(pipe_, dpi_); }

}  // namespace qv::test
