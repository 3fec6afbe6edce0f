// The placer tells where on the page it looked at the boxes its texts keep off: a box kept off
// wholly outside those stretches leaves every text where it was, which lets a trial placing be
// answered again without placing anew. A plan of a placing sets the very same column again as it
// was placed, notes and all, and a column that differs is placed anew.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "pdf/veDAD.h"
#include "print/DepthTexts.h"
#include "print/JobNotes.h"

namespace {

using qv::print::DepthText;
using qv::print::DepthTextKind;
using qv::print::DepthTexts;
using qv::print::PageBox;
using Reads = std::vector<std::pair<double, double>>;

// A layer's text and a water note below it in a column from 1 in to 9 in, with the box kept off
// (if any), placed on a writer of its own.
void recordColumn(DepthTexts& texts, const PageBox* extra);

std::vector<qv::print::PlacedDepthText> placeColumn(const PageBox* extra, Reads* reads) {
  veDAD pdf;
  pdf.BeginMeasuring();
  pdf.SetFont("Arial", 9, 0, 0);
  DepthTexts texts;
  recordColumn(texts, extra);
  std::vector<std::string> notes;
  const qv::print::JobNotesScope quiet(notes);
  return texts.place(pdf, reads);
}

void recordColumn(DepthTexts& texts, const PageBox* extra) {
  texts.setBand(1, 9);
  texts.keepOff({1, 2.95, 3, 3.05});  // a contact line
  DepthText layer;
  layer.kind = DepthTextKind::Layer;
  layer.text = "Medium dense";
  layer.depthY = 2;
  layer.spanTop = 2;
  layer.spanBottom = 3;
  layer.left = 1;
  layer.right = 3;
  layer.fontSize = 9;
  layer.note = "the consistency \"Medium dense\"";
  texts.add(layer);
  DepthText note;
  note.kind = DepthTextKind::Water;
  note.text = "ATD";
  note.depthY = note.spanTop = note.spanBottom = 5;
  note.vertical = 16;
  note.left = 1.5;
  note.right = 3;
  note.horizontal = 1;
  note.fontSize = 9;
  note.note = "the water note \"ATD\"";
  texts.add(note);
  if (extra) texts.keepOff(*extra);
}

bool outside(const PageBox& box, const Reads& reads) {
  for (const auto& [top, bottom] : reads)
    if (!(box.bottom < top || box.top > bottom)) return false;
  return true;
}

TEST(DepthTextsRead, ABoxKeptOffOutsideWhereThePlacerLookedMovesNoText) {
  Reads reads;
  const auto alone = placeColumn(nullptr, &reads);
  ASSERT_EQ(alone.size(), 2u);
  ASSERT_FALSE(reads.empty());
  struct Case {
    const char* name;
    PageBox box;
    bool outsideExpected;
  };
  const PageBox layerText = alone[0].box, noteText = alone[1].box;
  const Case cases[] = {
      {"near the column's top", {1, 1.05, 3, 1.1}, true},
      {"between the layer and the note", {1, 3.9, 3, 4.0}, true},
      {"near the column's foot", {1, 8.5, 3, 8.6}, true},
      {"on the layer's text", {layerText.left, layerText.top, layerText.right, layerText.bottom}, false},
      {"on the note", {noteText.left, noteText.top, noteText.right, noteText.bottom}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(outside(c.box, reads), c.outsideExpected);
    const auto with = placeColumn(&c.box, nullptr);
    ASSERT_EQ(with.size(), alone.size());
    bool same = true;
    for (std::size_t i = 0; i < with.size(); ++i)
      same = same && with[i].box.top == alone[i].box.top && with[i].box.left == alone[i].box.left &&
             with[i].size == alone[i].size && with[i].leader == alone[i].leader;
    // Outside: nothing moves. Inside, on a text: that text moves off it.
    EXPECT_EQ(same, c.outsideExpected);
  }
}

TEST(DepthTextsRead, APlanSetsTheVerySameColumnAgainAsPlacedAndAColumnThatDiffersAnew) {
  using Placed = std::vector<qv::print::PlacedDepthText>;
  const auto same = [](const Placed& a, const Placed& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
      return x.box.top == y.box.top && x.box.left == y.box.left && x.box.bottom == y.box.bottom &&
             x.size == y.size && x.leader == y.leader;
    });
  };
  // A mark on the layer's text moves it; one over the whole column leaves both texts out, named.
  const PageBox onLayer{1, 2.4, 3, 2.6}, overAll{0.5, 0.5, 3.5, 9.5};
  struct Case {
    const char* name;
    const PageBox* first;   // kept off when the plan is made
    const PageBox* second;  // kept off when the column is set again
    std::size_t notes;      // named when it is set again
  };
  const Case cases[] = {
      {"the very same column", nullptr, nullptr, 0},
      {"the very same column, its texts left out", &overAll, &overAll, 2},
      {"a mark more when set again", nullptr, &onLayer, 0},
      {"a mark less when set again", &onLayer, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qv::print::DepthTextsPlan plan;
    Placed first;
    {
      veDAD measuring;
      measuring.BeginMeasuring();
      measuring.SetFont("Arial", 9, 0, 0);
      DepthTexts texts;
      recordColumn(texts, c.first);
      const qv::print::JobNotesScope trial;
      first = texts.place(measuring, plan);
    }
    const Placed fresh = placeColumn(c.second, nullptr);
    // A plan kept for another column would set it as that one was placed.
    EXPECT_EQ(same(first, fresh), c.first == c.second);
    veDAD page;
    page.BeginMeasuring();
    page.SetFont("Arial", 9, 0, 0);
    DepthTexts texts;
    recordColumn(texts, c.second);
    std::vector<std::string> notes;
    const qv::print::JobNotesScope job(notes);
    EXPECT_TRUE(same(texts.place(page, plan), fresh));
    EXPECT_EQ(notes.size(), c.notes);
  }
}

}  // namespace
