// The placer measures a text in the font, size and room it is placed in, however often the same
// text has been placed before in another.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/MiscExtends.h"
#include "patterns/PDFExtends.h"
#include "pdf/veDAD.h"
#include "print/DepthTexts.h"
#include "print/JobNotes.h"

namespace {

using qv::print::DepthText;
using qv::print::DepthTextKind;
using qv::print::DepthTexts;

struct Setting {
  const char* name;
  const char* family;
  int style;
  double fontSize;
  double room;
  double fitHeight;
  const char* text;
};

// Where the placer sets the text alone in a tall column, on a writer of its own.
qv::print::PlacedDepthText placeAlone(const Setting& s) {
  veDAD pdf;
  pdf.BeginMeasuring();
  pdf.SetFont(s.family, static_cast<float>(s.fontSize), s.style, 0);
  DepthTexts texts;
  texts.setBand(1, 9);
  DepthText t;
  t.kind = DepthTextKind::Layer;
  t.text = s.text;
  t.depthY = 2;
  t.spanTop = 1.5;
  t.spanBottom = 3.5;
  t.left = 1;
  t.right = 1 + s.room;
  t.horizontal = 1;
  t.fontSize = s.fontSize;
  t.fitHeight = s.fitHeight;
  texts.add(t);
  std::vector<std::string> notes;
  const qv::print::JobNotesScope quiet(notes);
  const auto placed = texts.place(pdf);
  EXPECT_EQ(placed.size(), 1u) << s.name;
  return placed.empty() ? qv::print::PlacedDepthText{} : placed.front();
}

// The size, width and height of the text measured afresh, as the placer measures it.
struct Expected {
  double size, width, height;
};
Expected measure(const Setting& s) {
  veDAD pdf;
  pdf.BeginMeasuring();
  pdf.SetFont(s.family, static_cast<float>(s.fontSize), s.style, 0);
  const std::string text = s.fitHeight > 0 ? MiscExtends::ReplaceAllLineEndings(s.text) : std::string(s.text);
  const double size = s.fitHeight > 0 ? PDFExtends::SizeToFit(pdf, s.room, s.fitHeight, text)
                                      : PDFExtends::SizeToFitWidth(pdf, s.room, text);
  pdf.SetFontSize(static_cast<float>(size));
  const double line = pdf.TextHeight();
  return {size, std::min<double>(PDFExtends::TextWidth(pdf, text), s.room),
          std::max<double>(PDFExtends::TextHeightWithin(pdf, s.room, text), line)};
}

TEST(DepthTextSizes, TheSameTextIsMeasuredInTheFontSizeAndRoomItIsPlacedIn) {
  // Each setting differs from the first in one thing; the same text throughout.
  const Setting settings[] = {
      {"Arial 10 in 2 in", "Arial", 0, 10, 2, 0, "Medium dense"},
      {"a smaller size", "Arial", 0, 7, 2, 0, "Medium dense"},
      {"a room too narrow for its longer word", "Arial", 0, 10, 0.4, 0, "Medium dense"},
      {"bold", "Arial", 1, 10, 2, 0, "Medium dense"},
      {"another family", "Courier New", 0, 10, 2, 0, "Medium dense"},
      {"shrunk into a box", "Arial", 0, 10, 2, 0.1, "Medium dense"},
      {"a typed line break read in a box", "Arial", 0, 10, 2, 1, "Medium//dense"},
      {"a typed line break on one line", "Arial", 0, 10, 2, 0, "Medium//dense"},
  };
  // Twice round: the second time every text has been placed before in every other setting.
  for (int round = 0; round < 2; ++round)
    for (const Setting& s : settings) {
      SCOPED_TRACE(std::string(s.name) + ", round " + std::to_string(round + 1));
      const Expected e = measure(s);
      const auto placed = placeAlone(s);
      EXPECT_DOUBLE_EQ(placed.size, e.size);
      EXPECT_NEAR(placed.box.right - placed.box.left, e.width, 1e-9);
      EXPECT_NEAR(placed.box.bottom - placed.box.top, e.height, 1e-9);
    }
  // The settings do measure differently: a measure kept for one and given for another shows.
  const Expected first = measure(settings[0]);
  for (std::size_t n = 1; n < std::size(settings); ++n) {
    const Expected e = measure(settings[n]);
    EXPECT_TRUE(e.size != first.size || e.width != first.width || e.height != first.height) << settings[n].name;
  }
}

}  // namespace
