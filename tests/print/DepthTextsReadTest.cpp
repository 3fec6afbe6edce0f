// The placer tells where on the page it looked at the boxes its texts keep off: a box kept off
// wholly outside those stretches leaves every text where it was, which lets a trial placing be
// answered again without placing anew. A plan of a placing sets the very same column again as it
// was placed, notes and all, and a column that differs is placed anew. Marks shared by many
// columns, each keeping off all their groups but one, place as the same marks given one by one;
// and so do boxes given once to another placer and shared by many columns. Records from the
// columns of other strips, given as only those nearest the texts, place the texts as all of them.
#include <algorithm>
#include <memory>
#include <random>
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
using Placed = std::vector<qv::print::PlacedDepthText>;

// Whether two placings set the same texts in the same boxes at the same sizes, with leaders alike.
bool samePlaced(const Placed& a, const Placed& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.box.top == y.box.top && x.box.left == y.box.left && x.box.right == y.box.right &&
           x.box.bottom == y.box.bottom && x.size == y.size && x.leader == y.leader;
  });
}

// A water note at the depth, set to the right in the column's right part.
DepthText waterNote(const std::string& text, double depth) {
  DepthText note;
  note.kind = DepthTextKind::Water;
  note.text = text;
  note.depthY = note.spanTop = note.spanBottom = depth;
  note.vertical = 16;
  note.left = 1.5;
  note.right = 3;
  note.horizontal = 1;
  note.fontSize = 9;
  note.note = "the water note \"" + text + "\"";
  return note;
}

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

// The column placed on a writer that only measures, its placing kept in plan, its notes dropped.
Placed placeIntoPlan(qv::print::DepthTextsPlan& plan, const PageBox* extra) {
  veDAD measuring;
  measuring.BeginMeasuring();
  measuring.SetFont("Arial", 9, 0, 0);
  DepthTexts texts;
  recordColumn(texts, extra);
  const qv::print::JobNotesScope trial;
  return texts.place(measuring, plan);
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
  texts.add(waterNote("ATD", 5));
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
    const Placed first = placeIntoPlan(plan, c.first);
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

TEST(DepthTextsRead, AColumnItsPlanHandsBackIsSetAsPlacedAndOneGivenATextMoreIsPlacedAnew) {
  // A fence strip's column is recorded again from the plan its measuring made, then given its
  // marks; a text given besides must be placed with the others, not passed over by the plan.
  const DepthText more = waterNote("24 hr", 7);
  const PageBox onLayer{1, 2.4, 3, 2.6};
  struct Case {
    const char* name;
    const PageBox* first;   // kept off when the plan is made
    const PageBox* second;  // kept off when the column is set again
    bool textMore;          // given when it is set again
  };
  const Case cases[] = {
      {"the very same column", nullptr, nullptr, false},
      {"a mark more when set again", nullptr, &onLayer, false},
      {"a text more when set again", nullptr, nullptr, true},
      {"a mark and a text more when set again", &onLayer, &onLayer, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qv::print::DepthTextsPlan plan;
    placeIntoPlan(plan, c.first);
    std::vector<std::string> freshNotes, notes;
    Placed fresh;
    {
      veDAD pdf;
      pdf.BeginMeasuring();
      pdf.SetFont("Arial", 9, 0, 0);
      DepthTexts texts;
      recordColumn(texts, c.second);
      if (c.textMore) texts.add(more);
      const qv::print::JobNotesScope job(freshNotes);
      fresh = texts.place(pdf);
    }
    veDAD page;
    page.BeginMeasuring();
    page.SetFont("Arial", 9, 0, 0);
    DepthTexts again;
    again.setBand(1, 9);
    ASSERT_TRUE(again.recordAgain(plan));
    again.keepOff({1, 2.95, 3, 3.05});
    if (c.second) again.keepOff(*c.second);
    if (c.textMore) again.add(more);
    const qv::print::JobNotesScope job(notes);
    const Placed set = again.place(page, plan);
    EXPECT_EQ(set.size(), c.textMore ? 3u : 2u);
    EXPECT_TRUE(samePlaced(set, fresh));
    EXPECT_EQ(notes, freshNotes);
  }
}

// Sample IDs down a column from 1 in to 9 in, among the marks of four groups (as a fence sheet's
// strips): the groups' feet and heads meet at the same heights, each group has a tall mark, one
// drawn upside down and one on a sample of its own, and some of each group stands beside the column. Either the groups but
// one are shared, or the same marks are given one by one.
struct SharedColumn {
  static constexpr std::size_t kGroups = 4;
  std::vector<std::vector<PageBox>> groups;
  SharedColumn() {
    for (std::size_t k = 0; k < kGroups; ++k) {
      std::vector<PageBox>& g = groups.emplace_back();
      for (int j = 0; j < 90; ++j) {
        const double top = 1.2 + 0.085 * j + (j % 2 ? 0.013 * static_cast<double>(k) : 0.0);
        const double left = 0.5 + 0.3 * static_cast<double>(k) + 0.55 * (j % 5);
        g.push_back({left, top, left + 0.3, top + 0.03});
      }
      const double x = 3.3 + 0.2 * static_cast<double>(k);
      // Tall, beside the column; the third group's across it too, over the last two samples.
      g.push_back({x, 1, x + 0.05, 9});
      if (k == 2) g.push_back({1, 7.8, 3, 8.7});
      // Across the column on a sample of its own, which moves it off.
      const double on = 1.3 + 0.55 * static_cast<double>(3 * k + 1);
      g.push_back({1, on - 0.02, 3, on + 0.16});
      // Upside down, across the column.
      g.push_back({1, 6.3 + 0.1 * static_cast<double>(k), 3, 6.2 + 0.1 * static_cast<double>(k)});
    }
  }
  // The boxes a column keeps off: a box, the groups but skip (shared, or given one by one), a box.
  static constexpr PageBox kFirst{1, 2.95, 3, 3.05}, kLast{1, 7.45, 3, 7.55};
  void keepOffGroups(DepthTexts& texts, std::size_t skip, bool shared) const {
    if (shared) {
      texts.keepOff(std::make_shared<const qv::print::SharedMarks>(groups), skip);
    } else {
      for (std::size_t k = 0; k < groups.size(); ++k)
        if (k != skip) texts.keepOff(groups[k]);
    }
  }
  void record(DepthTexts& texts, std::size_t skip, bool shared) const {
    texts.setBand(1, 9);
    texts.keepOff(kFirst);
    keepOffGroups(texts, skip, shared);
    texts.keepOff(kLast);
    addTexts(texts);
  }
  void addTexts(DepthTexts& texts) const {
    for (int i = 0; i < 14; ++i) {
      DepthText t;
      t.kind = DepthTextKind::Sample;
      t.text = "S-" + std::to_string(i + 1);
      t.depthY = t.spanTop = 1.3 + 0.55 * i;
      t.spanBottom = t.spanTop + 0.2;
      t.left = 1;
      t.right = 3;
      t.fontSize = 9;
      t.note = "the sample ID \"" + t.text + "\"";
      texts.add(t);
    }
  }
};

TEST(DepthTextsRead, MarksSharedByColumnsPlaceTheirTextsAsTheSameMarksGivenOneByOne) {
  const auto place = [](const SharedColumn& column, std::size_t skip, bool shared, qv::print::DepthTextsPlan* plan,
                        std::vector<std::string>& notes) {
    veDAD pdf;
    pdf.BeginMeasuring();
    pdf.SetFont("Arial", 9, 0, 0);
    DepthTexts texts;
    column.record(texts, skip, shared);
    const qv::print::JobNotesScope job(notes);
    return plan ? texts.place(pdf, *plan) : texts.place(pdf);
  };
  const SharedColumn column;
  // Each group passed over in turn (the first one holds the first mark of every height the
  // groups share), and none.
  std::vector<std::pair<Placed, std::vector<std::string>>> outcomes;
  for (std::size_t skip = 0; skip <= SharedColumn::kGroups; ++skip) {
    SCOPED_TRACE("the group passed over: " + std::to_string(skip));
    std::vector<std::string> oneByOne, shared;
    const Placed expected = place(column, skip, false, nullptr, oneByOne);
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(samePlaced(place(column, skip, true, nullptr, shared), expected));
    EXPECT_EQ(shared, oneByOne);
    outcomes.emplace_back(expected, oneByOne);
    // A plan made with the shared marks serves the very same column, not one passing over another group.
    qv::print::DepthTextsPlan plan;
    std::vector<std::string> ignored, again;
    place(column, skip, true, &plan, ignored);
    EXPECT_TRUE(samePlaced(place(column, skip, true, &plan, again), expected));
    EXPECT_EQ(again, oneByOne);
    const std::size_t other = (skip + 1) % (SharedColumn::kGroups + 1);
    std::vector<std::string> otherNotes, otherOneByOne;
    EXPECT_TRUE(samePlaced(place(column, other, true, &plan, otherNotes),
                           place(column, other, false, nullptr, otherOneByOne)));
  }
  // Which group is passed over matters here: else the cases would show nothing.
  std::size_t distinct = 0;
  for (std::size_t i = 0; i < outcomes.size(); ++i)
    distinct += std::none_of(outcomes.begin(), outcomes.begin() + static_cast<std::ptrdiff_t>(i), [&](const auto& o) {
      return samePlaced(o.first, outcomes[i].first) && o.second == outcomes[i].second;
    });
  EXPECT_EQ(distinct, outcomes.size());
}

// The columns of a fence strip keep off the same boxes, given once to another placer and shared:
// each column places its texts as if given the boxes itself, with the boxes of its own given
// before or after, and a plan made so serves only the column kept off the very same boxes.
TEST(DepthTextsRead, BoxesSharedFromAnotherPlacerPlaceTheTextsAsTheSameBoxesGivenHere) {
  const SharedColumn column;
  const auto place = [](DepthTexts& texts, qv::print::DepthTextsPlan* plan, std::vector<std::string>& notes) {
    veDAD pdf;
    pdf.BeginMeasuring();
    pdf.SetFont("Arial", 9, 0, 0);
    const qv::print::JobNotesScope job(notes);
    return plan ? texts.place(pdf, *plan) : texts.place(pdf);
  };
  const auto oneByOne = [&](std::size_t skip, std::vector<std::string>& notes) {
    DepthTexts texts;
    column.record(texts, skip, false);
    return place(texts, nullptr, notes);
  };
  enum class Own { None, First, Last };
  // The column's texts, and the boxes: through another placer but for the column's own.
  const auto recordShared = [&](DepthTexts& texts, std::size_t skip, Own own) {
    DepthTexts giver;
    if (own != Own::First) giver.keepOff(SharedColumn::kFirst);
    column.keepOffGroups(giver, skip, true);
    if (own != Own::Last) giver.keepOff(SharedColumn::kLast);
    const std::shared_ptr<const qv::print::KeptOff> kept = giver.takeKeptOff();
    EXPECT_TRUE(giver.keptOff().empty());
    texts.setBand(1, 9);
    if (own == Own::First) texts.keepOff(SharedColumn::kFirst);
    texts.keepOff(kept);
    if (own == Own::Last) texts.keepOff(SharedColumn::kLast);
    column.addTexts(texts);
    return kept;
  };
  struct Case {
    const char* name;
    Own own;
  };
  const Case cases[] = {
      {"every box through the other placer", Own::None},
      {"the first box the column's own", Own::First},
      {"the last box the column's own", Own::Last},
  };
  for (const Case& c : cases)
    for (std::size_t skip : {std::size_t{0}, std::size_t{2}}) {
      SCOPED_TRACE(std::string(c.name) + ", the group passed over: " + std::to_string(skip));
      std::vector<std::string> expectedNotes, notes;
      const Placed expected = oneByOne(skip, expectedNotes);
      ASSERT_FALSE(expected.empty());
      DepthTexts texts;
      recordShared(texts, skip, c.own);
      EXPECT_TRUE(samePlaced(place(texts, nullptr, notes), expected));
      EXPECT_EQ(notes, expectedNotes);
    }

  // Two columns given one placer's boxes, the second indexing nothing anew; a plan made of the
  // first sets the second again, and not a column kept off other boxes.
  std::vector<std::string> expectedNotes, otherNotes;
  const Placed expected = oneByOne(0, expectedNotes), other = oneByOne(1, otherNotes);
  ASSERT_FALSE(samePlaced(expected, other));
  DepthTexts first, second;
  const std::shared_ptr<const qv::print::KeptOff> kept = recordShared(first, 0, Own::None);
  second.setBand(1, 9);
  second.keepOff(kept);
  column.addTexts(second);
  qv::print::DepthTextsPlan plan;
  std::vector<std::string> notes, again, differing;
  EXPECT_TRUE(samePlaced(place(first, &plan, notes), expected));
  EXPECT_TRUE(samePlaced(place(second, &plan, again), expected));
  EXPECT_EQ(again, expectedNotes);
  DepthTexts keptOffOther;
  recordShared(keptOffOther, 1, Own::None);
  EXPECT_TRUE(samePlaced(place(keptOffOther, &plan, differing), other));
  EXPECT_EQ(differing, otherNotes);
}

// A fence strip's column under the columns of other strips takes their records as its own, given
// as lists each sorted by the records' bottoms and tops, of which it keeps only the nearest above
// and below each of its texts: its texts are placed, and named, just as among all of those records
// given one by one. Crowded samples a line apart or less, their IDs at 9 points; the other strips'
// samples of every length among them, some reaching into the column's own, some a point long,
// some ending or beginning a hair from where one of its own begins or ends, some beyond the band.
TEST(DepthTextsRead, RecordsOfOtherStripsGivenNearestOnlyPlaceTheTextsAsAllOfThemGivenOneByOne) {
  using Stretch = std::pair<double, double>;
  std::mt19937 draw(20261221);
  const auto between = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(draw); };
  std::size_t moved = 0;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::vector<Stretch> own;
    for (double top = 1.2 + between(0, 0.3); top < 8.6; top += between(0.04, 0.2))
      own.emplace_back(top, top + between(0, 0.1));
    std::vector<std::vector<Stretch>> others(1 + round % 5);
    for (std::vector<Stretch>& list : others)
      for (double top = 0.8 + between(0, 0.4); top < 9.2; top += between(0.02, 0.5)) {
        const double length = round % 3 == 0 ? 0 : between(0, 0.3);
        const std::size_t kind = draw() % 6;
        const Stretch& sample = own[draw() % own.size()];
        // Now and then one that ends where a sample of the column begins, or one that begins where
        // a sample of the column begins or ends, as worked out on another strip (a few millionths
        // of an inch off).
        const double start = kind == 1 ? sample.first - 3e-6 : kind == 2 ? sample.second + 3e-6 : top;
        const double end = kind == 0 ? sample.first : start + length;
        list.emplace_back(std::min(start, end), std::max(start, end));
      }
    const auto record = [&](DepthTexts& texts) {
      texts.setBand(1, 9);
      for (std::size_t i = 0; i < own.size(); ++i) {
        DepthText t;
        t.kind = DepthTextKind::Sample;
        t.text = "S-" + std::to_string(i + 1);
        t.spanTop = own[i].first;
        t.spanBottom = own[i].second;
        t.depthY = (t.spanTop + t.spanBottom) / 2;
        t.left = 1;
        t.right = 1.6;
        t.fontSize = 9;
        t.note = "the sample ID \"" + t.text + "\"";
        texts.add(std::move(t));
      }
    };
    const auto place = [](DepthTexts& texts, std::vector<std::string>& notes) {
      veDAD pdf;
      pdf.BeginMeasuring();
      pdf.SetFont("Arial", 9, 0, 0);
      const qv::print::JobNotesScope job(notes);
      return texts.place(pdf);
    };
    // The band's part of each, as the strip gives them.
    const auto inside = [](const Stretch& s) { return Stretch{std::max(s.first, 1.0), std::min(s.second, 9.0)}; };
    DepthTexts all, nearest, alone;
    record(all);
    record(nearest);
    record(alone);
    std::vector<std::vector<Stretch>> byBottom, byTop;
    for (const std::vector<Stretch>& list : others) {
      std::vector<Stretch>& bottoms = byBottom.emplace_back();
      for (const Stretch& s : list)
        if (inside(s).first <= inside(s).second) {
          all.addRecord(DepthTextKind::Sample, inside(s).first, inside(s).second);
          bottoms.push_back(inside(s));
        }
      byTop.push_back(bottoms);
      std::sort(bottoms.begin(), bottoms.end(), [](const Stretch& a, const Stretch& b) { return a.second < b.second; });
      std::sort(byTop.back().begin(), byTop.back().end());
    }
    std::vector<DepthTexts::SortedStretches> lists;
    for (std::size_t k = 0; k < byBottom.size(); ++k) lists.push_back({&byBottom[k], &byTop[k]});
    nearest.addNearestRecords(DepthTextKind::Sample, lists);
    // Records of another kind bound none of these texts.
    nearest.addNearestRecords(DepthTextKind::Layer, lists);
    std::vector<std::string> allNotes, nearestNotes, aloneNotes;
    const Placed expected = place(all, allNotes);
    EXPECT_TRUE(samePlaced(place(nearest, nearestNotes), expected));
    EXPECT_EQ(nearestNotes, allNotes);
    moved += !samePlaced(place(alone, aloneNotes), expected) || aloneNotes != allNotes;
  }
  // The other strips' records bound the texts in most rounds: else the rounds would show nothing.
  EXPECT_GT(moved, 30u);
}

}  // namespace
