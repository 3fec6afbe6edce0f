// The pictures of a log in one column on one page: each picture that names the column's type
// and starts on the page, fitted into the column between its top and bottom depths.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

#include "base/Dialogs.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/NilObjectException.h"
#include "pdf/images/BmpReader.h"
#include "pdf/images/GifReader.h"
#include "pdf/images/JpegReader.h"
#include "pdf/images/PictureKind.h"
#include "pdf/images/TgaReader.h"
#include "pdf/veDAD.h"
#include "print/ColumnLayerVisit.h"
#include "print/JobNotes.h"
#include "template/Column.h"

namespace {

using qv::print::inches;

struct PixelSize {
  double width = 0;
  double height = 0;
};

// The size in pixels of a raster picture, read by the same readers that place it; nothing for
// a file that cannot be read or holds no picture.
std::optional<PixelSize> pictureSize(const std::string& fileName, qv::PictureKind kind) {
  std::ifstream in(std::filesystem::path(fileName), std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  qv::RasterImage picture;
  switch (kind) {
    case qv::PictureKind::jpeg: picture = qv::readJpeg(bytes); break;
    case qv::PictureKind::bmp: picture = qv::readBmp(bytes); break;
    case qv::PictureKind::gif: picture = qv::readGif(bytes); break;
    case qv::PictureKind::tga: picture = qv::readTga(bytes); break;
    default: return std::nullopt;
  }
  if (!picture.found || picture.width <= 0 || picture.height <= 0) return std::nullopt;
  return PixelSize{static_cast<double>(picture.width), static_cast<double>(picture.height)};
}

std::string unreadable(const std::string& fileName, const std::string& label) {
  return "The picture \"" + fileName + "\" of log " + label + " could not be read; the log is printed without it.";
}

}  // namespace

void Column::PrintImages(const std::string& xOffset) {
  if (!pdf || !ld) throw NilObjectException("Column.PrintImages needs the page and the log being drawn");
  LastBottomDepth = 0;
  if (ld->Images.empty()) return;
  std::optional<qv::print::ColumnPlace> ownPlace;
  const qv::print::ColumnPlace& place = qv::print::columnPlace(*this, xOffset, ownPlace);
  const double xL = place.xL;
  const double xR = place.xR;
  const std::string& typeName = place.typeName;
  const double inset = qv::print::columnTextInset();

  for (std::size_t k = 0; k < ld->Images.size(); ++k) {
    const Image& image = *ld->Images[k];
    const double top = ConvertDepth(image.Top, false);
    const double length = ConvertDepth(image.Length, false);
    if (topDepth <= top && top <= bottomDepth && qv::equalsIgnoreCase(typeName, image.Column)) {
      const double yTop = ConvertToPaperUnits(top);
      const double boxHeight = ConvertToPaperUnits(top + length) - yTop;
      const double left = xL + inset;
      const double right = xR - inset;
      const double available = right - left;
      std::error_code error;
      const qv::PictureKind kind = qv::pictureKind(image.Filename);
      // A missing file is told by the job before the log's pages begin.
      if (!image.Filename.empty() && std::filesystem::is_regular_file(image.Filename, error)) {
        const bool drawing = kind == qv::PictureKind::eps || kind == qv::PictureKind::wmf;
        std::optional<PixelSize> pixels;
        if (drawing)
          // A drawing has no pixels of its own: it is fitted to the whole box.
          pixels = PixelSize{available, boxHeight};
        else
          pixels = pictureSize(image.Filename, kind);
        // A picture that cannot be read leaves its box empty and is named; the log prints on.
        if (kind == qv::PictureKind::unknown)
          qv::print::addJobNote("The picture \"" + image.Filename + "\" of log " + ld->Label +
                                " is not a JPEG, BMP, GIF, TGA, WMF or EPS file; the log is printed without it.");
        else if (!pixels)
          qv::print::addJobNote(unreadable(image.Filename, ld->Label));
        if (pixels) {
          double h = pixels->height;
          double w = pixels->width;
          if (pixels->height > boxHeight) {
            h = boxHeight;
            w = boxHeight * pixels->width / pixels->height;
          }
          if (w > available) {
            w = available;
            h = available * pixels->height / pixels->width;
          }
          double x = left;
          const std::string align = qv::toLowerCase(image.Align);
          if (align == "center") x = (left + right) / 2 - w / 2;
          if (align == "right") x = right - w;
          if (w > 0 && h > 0) {
            // The writer records every picture it could not read; a drawing is read only here.
            const std::size_t errorsBefore = pdf->ErrDescription().size();
            pdf->DrawImage(image.Filename, static_cast<float>(x), static_cast<float>(yTop), static_cast<float>(w),
                           static_cast<float>(h), 1, "", false);
            if (pdf->ErrDescription().size() == errorsBefore)
              // The column's texts stand off the picture, as off anything else drawn in it: a
              // remark set over a photograph or a sketch cannot be read.
              place.texts.keepOff({x, yTop, x + w, yTop + h});
            else if (drawing)
              qv::print::addJobNote(unreadable(image.Filename, ld->Label));
          }
        }
      }
    }
    qv::dialogs().yieldToEventLoop();
  }
}
