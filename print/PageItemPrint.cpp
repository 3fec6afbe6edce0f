// Page furniture: sheet and figure numbers, the footer and the logo.
#include "template/PageItem.h"

#include <cctype>
#include <filesystem>
#include <string_view>

#include "base/AppState.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "patterns/PDFExtends.h"
#include "pdf/images/PictureKind.h"
#include "pdf/veDAD.h"
#include "print/JobNotes.h"
#include "print/PrintUnits.h"

using qv::print::f;
using qv::print::inches;

namespace {

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::vector<std::string> splitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    const auto end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

// A logo named by a full path that exists is taken from there; any other name is looked for in
// the resources folder.
std::filesystem::path logoPath(const std::string& name) {
  std::error_code ec;
  const std::filesystem::path full(name);
  if (!name.empty() && full.is_absolute() && std::filesystem::is_regular_file(full, ec)) return full;
  return qv::appState().fResources / name;
}

}  // namespace

void PageItem::Print(veDAD& pdf, double xScale, double yScale, int pageNumber, int pageCount,
                     const std::string& figureText, const std::string& footerText) const {
  if (!MiscExtends::BoolVal(Enabled)) return;
  const double savedSize = pdf.GetFontSize();

  std::vector<std::string> parts = splitAt(Font, ',');
  if (parts.size() < 3) parts = {"Arial", "8", "Regular"};
  const std::string style = lower(parts[2]);
  int bits = 0;
  if (style.find("bold") != std::string::npos) bits += 1;
  if (style.find("italic") != std::string::npos) bits += 2;
  if (style.find("underline") != std::string::npos) bits += 4;
  pdf.SetFont(parts[0], f(qv::parseNumber(parts[1])), bits, 0);

  const double x = inches(X1) * xScale, y = inches(Y1) * yScale;
  const double angle = qv::parseNumber(Rotate);
  const std::string type = lower(Type);
  const int align = Align();

  auto inSpace = [&](auto&& draw) {
    pdf.BeginSpace(f(x), f(y), 1, 1, f(angle));
    draw();
    pdf.EndSpace();
  };

  if (type == "sheet") {
    const std::string text = pageNumber > 0 ? Label + " " + std::to_string(pageNumber) + " " + Separator + " " +
                                                  std::to_string(pageCount)
                                            : Label + " 1 " + Separator + " 1";
    inSpace([&] { pdf.DrawText(0, 0, text, align); });
  } else if (type == "figure") {
    if (!figureText.empty()) {
      const std::string text = Label + " " + figureText;
      inSpace([&] {
        if (align == 4) {
          const std::string converted = MiscExtends::ReplaceAllLineEndings(text);
          const double lines = static_cast<double>(splitAt(converted, '\n').size());
          const double w = PDFExtends::TextWidth(pdf, text);
          const double h = lines * pdf.TextHeight();
          PDFExtends::DrawTaggedBoxWithin(pdf, -w / 2, -h / 2, w, h, text, 4, 1, 0, 255);
        } else {
          pdf.DrawText(0, 0, text, align);
        }
      });
    }
  } else if (type == "footer") {
    inSpace([&] { pdf.DrawText(0, 0, footerText, align); });
  } else if (type == "logo") {
    // The picture keeps its design place and size on stretched paper. A picture that cannot be
    // placed is left out and named: the page is complete without it. A missing one is named by
    // the job before its pages begin.
    const std::filesystem::path picture = logoPath(Filename);
    std::error_code ec;
    if (std::filesystem::is_regular_file(picture, ec)) {
      if (qv::pictureKind(picture.string()) == qv::PictureKind::unknown) {
        qv::print::addJobNote("The logo picture \"" + Filename +
                              "\" is not a JPEG, BMP, GIF, TGA, WMF or EPS file; the pages are printed without it.");
      } else {
        // The writer records every picture it could not read.
        const std::size_t errorsBefore = pdf.ErrDescription().size();
        pdf.DrawImage(picture.string(), f(inches(X1)), f(inches(Y1)), f(inches(Width)), 0, 1, "", true);
        if (pdf.ErrDescription().size() != errorsBefore)
          qv::print::addJobNote("The logo picture \"" + Filename +
                                "\" could not be read; the pages are printed without it.");
      }
    }
  }

  pdf.SetFont("Arial", f(savedSize), 0, 0);
}
