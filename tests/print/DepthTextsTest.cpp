// Texts tied to a depth on a log page: the layers' and samples' texts of a column stand inside
// its top and bottom lines and off each other, near their depths, and whatever has no place
// there is named in the job's notes.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ColumnPageFixture.h"
#include "model/Sample.h"
#include "print/DepthTexts.h"
#include "print/JobNotes.h"

namespace qv::test {
namespace {

class DepthTextsOnThePage : public ColumnPage {
 protected:
  void SetUp() override {
    ColumnPage::SetUp();
    notesScope_ = std::make_unique<qv::print::JobNotesScope>(notes_);
  }
  void TearDown() override {
    notesScope_.reset();
    ColumnPage::TearDown();
  }

  // A column framed at top and bottom, as the templates draw them.
  static Column framed(ztColumnType type, double x1, double width) {
    Column c = column(type, x1, width);
    c.DrawTop = "1";
    c.DrawLeft = "1";
    c.DrawRight = "1";
    return c;
  }
  Sample& addSample(const std::string& top, const std::string& length, const std::string& label) {
    auto s = std::make_shared<Sample>();
    s->Top = top;
    s->Length = length;
    s->Label = label;
    s->VerticalPosition = "middle";
    log_.Samples.push_back(s);
    return *s;
  }

  // The words of the page standing across the part of the page from x1 to x2.
  std::vector<PlacedWord> wordsIn(int page, double x1, double x2) const {
    std::vector<PlacedWord> in;
    for (const PlacedWord& w : words(page))
      if (w.xMax > kOffset + x1 && w.xMin < kOffset + x2) in.push_back(w);
    return in;
  }
  bool noted(const std::string& text) const {
    return std::any_of(notes_.begin(), notes_.end(),
                       [&](const std::string& note) { return note.find(text) != std::string::npos; });
  }

  std::vector<std::string> notes_;
  std::unique_ptr<qv::print::JobNotesScope> notesScope_;
};

// Every word stands between the column's top and bottom lines (1.5 in and 9.5 in), clear of them.
void expectInsideTheLines(const std::vector<PlacedWord>& words) {
  for (const PlacedWord& w : words) {
    EXPECT_GE(w.yMin, 1.5) << w.text;
    EXPECT_LE(w.yMax, 9.5) << w.text;
  }
}

// No two words of the list meet.
void expectApart(const std::vector<PlacedWord>& words) {
  for (std::size_t i = 0; i < words.size(); ++i)
    for (std::size_t k = i + 1; k < words.size(); ++k) {
      const PlacedWord &a = words[i], &b = words[k];
      const bool apart = a.xMax <= b.xMin + 0.002 || b.xMax <= a.xMin + 0.002 || a.yMax <= b.yMin + 0.002 ||
                         b.yMax <= a.yMin + 0.002;
      EXPECT_TRUE(apart) << "\"" << a.text << "\" over \"" << b.text << "\"";
    }
}

TEST_F(DepthTextsOnThePage, ALayerBeginningJustAboveAPageBreakKeepsItsTextsInsideTheLines) {
  // Pages of 35 ft on 8 in: a tenth of a foot is 0.023 in, a line of 8 points 0.13 in. A layer
  // beginning 0.2 ft, 0.1 ft or 0.05 ft above the break has no room below its top for a line.
  const char* tops[] = {"34.8", "34.9", "34.95"};
  for (const char* top : tops) {
    SCOPED_TRACE(top);
    log_.Layers.clear();
    addLayer("30", top, "Known (---)", "SP", "Poorly graded SAND").Consistency = "Dense";
    addLayer(top, "40", "Known (---)", "CL", "Lean CLAY, stiff").Consistency = "Stiff";
    Column type = framed(ztColumnType::MaterialType, 1, 0.5);
    Column consistency = framed(ztColumnType::Consistency, 1.5, 0.8);
    Column description = framed(ztColumnType::MaterialDescription, 2.3, 2.5);
    for (const double pageTop : {0.0, 35.0}) {
      print(type, pageTop, pageTop + 35);
      print(consistency, pageTop, pageTop + 35);
      print(description, pageTop, pageTop + 35);
      nextPage();
    }
  }
  finish();
  for (int sheet = 0; sheet < 3; ++sheet) {
    SCOPED_TRACE(sheet);
    const int first = 2 * sheet + 1;
    expectInsideTheLines(words(first));
    expectInsideTheLines(words(first + 1));
    // The clay's USCS symbol and consistency stand at the top of the next page, where the layer
    // goes on. On the first page its sliver has no room for them even at 4 points, and they
    // never stand above its top line, beside the sand: there they are left to the next page,
    // without a note, as it shows them.
    for (const char* word : {"CL", "Stiff"}) {
      const std::vector<PlacedWord> first = wordsNamed(words(2 * sheet + 1), word);
      for (const PlacedWord& w : first) EXPECT_GT(w.yMid(), yOf(std::stod(tops[sheet]), 0, 35)) << word;
      EXPECT_EQ(wordsNamed(words(2 * sheet + 2), word).size(), 1u) << word;
      EXPECT_FALSE(noted(std::string("\"") + word + "\"")) << word;
    }
    // Its description is printed whole once, on one page or the other.
    for (const char* word : {"Lean", "stiff"}) {
      const std::size_t both = wordsNamed(words(first), word).size() + wordsNamed(words(first + 1), word).size();
      EXPECT_EQ(both, 1u) << word;
    }
  }
}

TEST_F(DepthTextsOnThePage, DescriptionsOfEveryKindOfBoundaryNearAPageBreakStayInsideTheLines) {
  // A layer beginning 0.1 ft above the break at 35 ft (0.023 in on pages of 35 ft on 8 in), with
  // each kind of boundary; a thin layer ends before the break.
  const struct {
    const char* boundary;
    const char* bottom;
  } kinds[] = {{"Known (---)", ""},     {"Inferred (- -)", ""},       {"Queried (-- ? --)", ""},
               {"Tick Mark", ""},       {"Minor Change (Arrow)", ""}, {"Thin Layer (Bracketed)", "34.95"}};
  for (const auto& kind : kinds) {
    log_.Layers.clear();
    addLayer("30", "34.9", "Known (---)", "SP", "Poorly graded SAND");
    addLayer("34.9", kind.bottom, kind.boundary, "CL", "Lean CLAY, stiff");
    addLayer("35.5", "", "Bottom of Boring (---)", "", "End of boring");
    for (const char* shrink : {"0", "1"}) {
      Column description = framed(ztColumnType::MaterialDescription, 2.3, 2.5);
      description.ShrinkText = shrink;
      for (const double pageTop : {0.0, 35.0}) {
        print(description, pageTop, pageTop + 35);
        nextPage();
      }
    }
  }
  finish();
  for (std::size_t k = 0; k < std::size(kinds); ++k)
    for (int p = 1; p <= 4; ++p) {
      SCOPED_TRACE(std::string(kinds[k].boundary) + ", page " + std::to_string(p));
      const int page = static_cast<int>(4 * k) + p;
      // The description's words (a queried boundary's marks are its line's, not its text).
      std::vector<PlacedWord> text = words(page);
      text.erase(std::remove_if(text.begin(), text.end(), [](const PlacedWord& w) { return w.text == "?"; }),
                 text.end());
      expectInsideTheLines(text);
      // Drawn once, or named.
      if (p % 2 == 0) continue;
      const std::size_t both = wordsNamed(words(page), "Lean").size() + wordsNamed(words(page + 1), "Lean").size();
      if (both == 0) EXPECT_TRUE(noted("\"Lean CLAY, stiff\"")) << "left out without a note";
      else EXPECT_EQ(both, 1u);
    }
}

TEST_F(DepthTextsOnThePage, AThinLayerAcrossAPageBreakHasItsTextWholeOnOnePage) {
  // A bracketed thin layer at the break at 35 ft (0.023 in per tenth of a foot on pages of 35 ft
  // on 8 in): beginning on it, mostly below it, mostly above it, and ending on it, shrinking its
  // texts or not. The text stands whole inside the lines beside the bracket, once: on the page
  // that holds more of the layer in a column that draws a layer going on again on the next page,
  // else on the page where its bracket begins.
  const struct {
    const char* top;
    const char* bottom;
    int page;  // the page that holds more of it
  } spans[] = {{"35", "35.13", 2}, {"34.97", "35.15", 2}, {"34.85", "35.03", 1}, {"34.87", "35", 1}};
  const char* goesOn[] = {"1", "0"};
  for (const auto& span : spans)
    for (const char* autoContinue : goesOn)
      for (const char* shrink : {"0", "1"}) {
        log_.Layers.clear();
        addLayer("30", "", "Known (---)", "SP", "Poorly graded SAND");
        addLayer(span.top, span.bottom, "Thin Layer (Bracketed)", "ML", "Seam of silt");
        addLayer("36", "", "Known (---)", "CL", "Lean CLAY");
        addLayer("40", "", "Bottom of Boring (---)", "", "End of boring");
        Column description = framed(ztColumnType::MaterialDescription, 2.3, 2.5);
        description.ShrinkText = shrink;
        description.AutoContinueLayers = autoContinue;
        for (const double pageTop : {0.0, 35.0}) {
          print(description, pageTop, pageTop + 35);
          nextPage();
        }
      }
  finish();
  for (std::size_t k = 0; k < std::size(spans); ++k)
    for (int c = 0; c < 2; ++c)
      for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(std::string(spans[k].top) + "-" + spans[k].bottom + (c ? ", not going on" : "") +
                     (s ? ", shrunk" : ""));
        const int first = static_cast<int>(8 * k + 4 * c + 2 * s) + 1;
        expectInsideTheLines(words(first));
        expectInsideTheLines(words(first + 1));
        EXPECT_EQ(wordsNamed(words(first), "Seam").size() + wordsNamed(words(first + 1), "Seam").size(), 1u);
        const int page = c == 1 && std::stod(spans[k].top) < 35 ? 1 : spans[k].page;
        const std::vector<PlacedWord> seam = wordsNamed(words(first + page - 1), "Seam");
        if (seam.size() != 1) {
          ADD_FAILURE() << "not on page " << page;
          continue;
        }
        // Beside its bracket, moved by at most about a line.
        const double pageTop = page == 1 ? 0 : 35;
        const double top = yOf(std::max(std::stod(spans[k].top), pageTop), pageTop, pageTop + 35);
        const double bottom = yOf(std::min(std::stod(spans[k].bottom), pageTop + 35), pageTop, pageTop + 35);
        EXPECT_GT(seam[0].yMax, top - 0.15);
        EXPECT_LT(seam[0].yMin, bottom + 0.15);
      }
}

TEST_F(DepthTextsOnThePage, DescriptionsOfEveryKindOfBoundaryBeginningOnAPageBreakStandBelowTheTopLine) {
  // A layer beginning exactly on the break at 35 ft, with each kind of boundary: its description
  // stands whole on the next page, below the column's top line and within about a line of it.
  const char* kinds[] = {"Known (---)", "Inferred (- -)", "Queried (-- ? --)", "Tick Mark",
                         "Minor Change (Arrow)"};
  for (const char* kind : kinds) {
    log_.Layers.clear();
    addLayer("30", "", "Known (---)", "SP", "Poorly graded SAND");
    addLayer("35", "", kind, "CL", "Lean CLAY, stiff");
    addLayer("38", "", "Bottom of Boring (---)", "", "End of boring");
    for (const char* shrink : {"0", "1"}) {
      Column description = framed(ztColumnType::MaterialDescription, 2.3, 2.5);
      description.ShrinkText = shrink;
      print(description, 35, 70);
      nextPage();
    }
  }
  finish();
  for (int page = 1; page <= 2 * static_cast<int>(std::size(kinds)); ++page) {
    SCOPED_TRACE(std::string(kinds[(page - 1) / 2]) + (page % 2 == 0 ? ", shrunk" : ""));
    std::vector<PlacedWord> text = words(page);
    text.erase(std::remove_if(text.begin(), text.end(), [](const PlacedWord& w) { return w.text == "?"; }),
               text.end());
    expectInsideTheLines(text);
    const std::vector<PlacedWord> lean = wordsNamed(text, "Lean");
    ASSERT_EQ(lean.size(), 1u);
    EXPECT_LT(lean[0].yMin, kTop + 0.3);
  }
}

TEST_F(DepthTextsOnThePage, ADescriptionCutAtThePagesFootIsNamedUnlessTheNextPageRepeatsIt) {
  // A description of twelve lines or so in a layer 2 ft above the foot of a page of 35 ft on
  // 8 in (0.46 in, three lines), or 0.5 ft in a column that shrinks its texts (0.11 in: too few
  // even at 4 points). Its lines stop at the column's bottom line; what is cut is named, unless
  // the layer goes on and the column repeats it on the next page.
  const std::string text =
      "<b>SILTY GRAVEL (GM)</b>: dark grey, dry, weathered, highly fractured, friable; iron oxide staining "
      "along relict fractures; occasional cobbles up to 6 inches; drilling chatter; slight hydrocarbon odour; "
      "PID reading 12 ppm; thin interbeds of silty fine sand, laminated; calcareous nodules, weakly cemented";
  const struct {
    const char* top;
    const char* next;  // the top of the layer below
    const char* shrink;
    const char* autoContinue;
    bool named;
  } cases[] = {{"33", "40", "0", "0", true},
               {"33", "40", "0", "1", false},
               {"33", "35", "0", "1", true},
               {"34.5", "35", "1", "0", true}};
  std::vector<std::vector<std::string>> notes;
  for (const auto& c : cases) {
    log_.Layers.clear();
    notes_.clear();
    addLayer("0", "", "Known (---)", "", "Fill");
    addLayer(c.top, "", "Known (---)", "", text);
    addLayer(c.next, "", "Known (---)", "", "Sand");
    Column description = framed(ztColumnType::MaterialDescription, 1, 1.5);
    description.ShrinkText = c.shrink;
    description.AutoContinueLayers = c.autoContinue;
    print(description, 0, 35);
    nextPage();
    notes.push_back(notes_);
  }
  finish();
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(k);
    expectInsideTheLines(words(static_cast<int>(k) + 1));
    EXPECT_FALSE(wordsNamed(words(static_cast<int>(k) + 1), "SILTY").empty());
    const bool named = std::any_of(notes[k].begin(), notes[k].end(), [](const std::string& note) {
      return note.find("the description \"<b>SILTY GRAVEL") != std::string::npos &&
             note.find("cut at the foot of the page") != std::string::npos;
    });
    EXPECT_EQ(named, cases[k].named);
  }
}

TEST_F(DepthTextsOnThePage, ConsistenciesOfCloseBoundariesStandApartOrAreNamed) {
  // Boundaries 0.1 to 0.6 ft apart on pages of 35 ft on 8 in.
  const char* consistencies[] = {"Loose", "Very dense", "Dense", "Medium dense", "Hard"};
  const char* tops[] = {"0", "10", "10.1", "10.4", "11"};
  for (int k = 0; k < 5; ++k) addLayer(tops[k], k < 4 ? tops[k + 1] : "20", "Known (---)").Consistency =
                                  consistencies[k];
  Column consistency = framed(ztColumnType::Consistency, 1, 0.8);
  print(consistency, 0, 35);
  finish();
  const std::vector<PlacedWord> all = words();
  expectApart(all);
  expectInsideTheLines(all);
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(consistencies[k]);
    const std::string first = std::string(consistencies[k]).substr(0, std::string(consistencies[k]).find(' '));
    const std::vector<PlacedWord> found = wordsNamed(all, first);
    // The thick layers keep their texts. A thin layer's text stands in its own layer, set smaller,
    // or is named: never beside the layer above or below, where a reader takes it for theirs.
    const bool thin = k == 1 || k == 2;
    EXPECT_EQ(found.size(), thin ? found.size() : 1u);
    const bool named = noted(std::string("\"") + consistencies[k] + "\"");
    EXPECT_NE(found.empty(), !named) << "shown, or named";
    if (found.empty()) continue;
    const double layerTop = yOf(std::stod(tops[k]), 0, 35);
    const double layerBottom = yOf(k < 4 ? std::stod(tops[k + 1]) : 20, 0, 35);
    EXPECT_GT(found[0].yMid(), layerTop) << "beside its own layer";
    EXPECT_LT(found[0].yMid(), layerBottom) << "beside its own layer";
  }
}

TEST_F(DepthTextsOnThePage, TextsOfSamplesCloseTogetherStandApartOrAreNamed) {
  // Three samples 0.3 ft to 0.5 ft apart, 0.2 ft long, on pages of 35 ft on 8 in, with IDs,
  // blows written as values and remarks; and a pair back to back at the foot of the page.
  struct Spot {
    const char* top;
    const char* label;
    const char* blows;
    const char* remark;
  };
  const Spot spots[] = {{"10", "S-1", "5-7-9", "Wet"},
                        {"10.3", "S-2", "12-15-20", "Organic"},
                        {"10.8", "S-3", "50/5", "Refusal"},
                        {"34.5", "S-4", "3-4-4", "Gravel"},
                        {"34.75", "S-5", "8-9-9", "Cobbles"}};
  for (const Spot& s : spots) {
    Sample& sample = addSample(s.top, "2.4", s.label);
    sample.BlowCount = s.blows;
    sample.Remarks = s.remark;
  }
  const struct {
    ztColumnType type;
    double x1;
  } columns[] = {{ztColumnType::SampleID, 1}, {ztColumnType::BlowCounts, 1.6}, {ztColumnType::Remarks, 2.2}};
  for (const auto& c : columns) {
    Column column = framed(c.type, c.x1, 0.6);
    column.ShowBlowValue = "1";
    column.ShowBlowGraph = "0";
    print(column, 0, 35);
  }
  finish();
  expectInsideTheLines(words());
  for (const auto& c : columns) {
    SCOPED_TRACE(c.x1);
    expectApart(wordsIn(1, c.x1, c.x1 + 0.6));
  }
  for (const Spot& s : spots)
    for (const char* text : {s.label, s.blows, s.remark}) {
      SCOPED_TRACE(text);
      const std::vector<PlacedWord> found = wordsNamed(words(), text);
      if (found.empty()) {
        EXPECT_TRUE(noted(std::string("\"") + text + "\"")) << "left out without a note";
        continue;
      }
      ASSERT_EQ(found.size(), 1u);
      // Within about a line of its sample.
      const double top = yOf(std::stod(s.top), 0, 35);
      EXPECT_GT(found[0].yMax, top - 0.15);
      EXPECT_LT(found[0].yMin, top + 0.055 + 0.15);
    }
}

TEST_F(DepthTextsOnThePage, RemarksOfASampleJustAboveThePagesFootArePrintedWholeOnThePage) {
  // A sample's remarks hang from its top. Less than a line, or less than the two lines they break
  // into in a narrow column, above the foot of a page of 35 ft on 8 in: they stand whole above the
  // foot, at their sample or tied to it, with nothing of them cut or left out.
  const struct {
    const char* top;
    double width;
  } cases[] = {{"34.6", 1.2}, {"34.45", 0.6}, {"34.8", 0.6}};
  for (const auto& c : cases) {
    log_.Samples.clear();
    notes_.clear();
    addSample("20", "2.4", "S-1").Remarks = "Wet";
    addSample(c.top, "2.4", "S-2").Remarks = "PID 12 ppm";
    Column remarks = framed(ztColumnType::Remarks, 1, c.width);
    print(remarks, 0, 35);
    EXPECT_TRUE(notes_.empty()) << c.top << ": " << (notes_.empty() ? "" : notes_.front());
    nextPage();
  }
  finish();
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(cases[k].top);
    const std::vector<PlacedWord> all = words(static_cast<int>(k) + 1);
    expectInsideTheLines(all);
    expectApart(all);
    const double top = yOf(std::stod(cases[k].top), 0, 35);
    for (const char* word : {"PID", "12", "ppm"}) {
      SCOPED_TRACE(word);
      const std::vector<PlacedWord> found = wordsNamed(all, word);
      ASSERT_EQ(found.size(), 1u);
      // Within a few lines of its sample, above the column's bottom line.
      EXPECT_GT(found[0].yMax, top - 0.5);
      EXPECT_LT(found[0].yMax, kBottom);
    }
  }
}

// A text pushed off its depth by the text above it, by less than the gap a leader leaves before
// the text it ties, stands there as on its depth: it has no leader, which would run backwards,
// up from its depth into the text above (a well label stacked just under the label above it, its
// arrow at its depth).
TEST_F(DepthTextsOnThePage, ATextAHairOffItsDepthHasNoLeaderRunningBackIntoTheTextAbove) {
  pdf_->SetFontSize(8);
  const double line = pdf_->TextHeight();
  const double point = 1.0 / 72;
  // The second depth a tenth of a point below the first text's lines, centred on their depth:
  // the second text stands half a point below those, under a point off its own depth.
  const double first = 5, second = first + line / 2 + 0.1 * point;
  qv::print::DepthTexts placer;
  placer.setBand(kTop, kBottom);
  // Texts of two kinds, as a sample's remark and a well label below it in the remarks column:
  // neither bounds the other's reach, and the first keeps its size.
  for (const auto& [depth, text] : {std::pair{first, "gypsy"}, {second, "B"}}) {
    qv::print::DepthText t;
    t.kind = depth == first ? qv::print::DepthTextKind::Sample : qv::print::DepthTextKind::Well;
    t.text = text;
    t.depthY = t.spanTop = t.spanBottom = depth;
    t.left = 1;
    t.right = 2;
    t.horizontal = 1;
    t.fontSize = 8;
    t.note = text;
    placer.add(t);
  }
  const std::vector<qv::print::PlacedDepthText> placed = placer.place(*pdf_);
  finish();
  EXPECT_TRUE(notes_.empty()) << notes_.front();
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_GT(placed[1].box.top, second);
  EXPECT_LT(placed[1].box.top, second + point);
  // With the texts left out, nothing is drawn from the first depth down to the second.
  const PageRaster drawing(file_, 1, 1200, PageRaster::Text::LeftOut);
  ASSERT_TRUE(drawing.ok()) << drawing.error();
  EXPECT_EQ(drawing.count(1, first, 2, second - 1.0 / 1200, [](const Rgb& p) { return !p.isWhite(); }), 0);
}

// A text pushed just off its single depth by the text above it reads there as at its depth: a
// leader of a point or so at its corner would read as a mark of the text's own, a prime ("8'" for
// a value of 8). Pushed two points and more off, it is tied to its depth by a leader.
TEST_F(DepthTextsOnThePage, ATextJustOffItsDepthHasNoLeaderTooShortToReadAsOne) {
  pdf_->SetFontSize(8);
  const double line = pdf_->TextHeight();
  const double point = 1.0 / 72;
  struct Case {
    double under;  // how far the second depth lies under the middle of the first text's lines
    bool leader;
  };
  const Case cases[] = {{line / 2 - 0.5 * point, false}, {line / 2 - 3 * point, true}};
  std::vector<qv::print::PlacedDepthText> second;
  const double first = 5;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    qv::print::DepthTexts placer;
    placer.setBand(kTop, kBottom);
    // Texts of two kinds, as a sample's remark and a well label below it in the remarks column:
    // neither bounds the other's reach, and the first keeps its place and size.
    for (const auto& [depth, text, kind] :
         {std::tuple{first, "19", qv::print::DepthTextKind::Sample},
          {first + cases[i].under, "8", qv::print::DepthTextKind::Well}}) {
      qv::print::DepthText t;
      t.kind = kind;
      t.text = text;
      t.depthY = t.spanTop = t.spanBottom = depth;
      t.left = 1 + 1.5 * static_cast<double>(i);
      t.right = t.left + 1;
      t.horizontal = 1;
      t.fontSize = 8;
      t.note = text;
      placer.add(t);
    }
    const std::vector<qv::print::PlacedDepthText> placed = placer.place(*pdf_);
    ASSERT_EQ(placed.size(), 2u);
    second.push_back(placed[1]);
  }
  finish();
  EXPECT_TRUE(notes_.empty()) << notes_.front();
  const PageRaster drawing(file_, 1, 1200, PageRaster::Text::LeftOut);
  ASSERT_TRUE(drawing.ok()) << drawing.error();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const qv::print::PlacedDepthText& p = second[i];
    const double depth = first + cases[i].under;
    SCOPED_TRACE("off its depth by " + std::to_string((p.box.top - depth) / point) + " pt");
    EXPECT_GT(p.box.top, depth);
    EXPECT_EQ(p.leader, cases[i].leader);
    // Ink between its depth and its letters, across its column: the leader, where there is one.
    const double left = 1 + 1.5 * static_cast<double>(i);
    const int ink = drawing.count(left, depth, left + 1, p.box.top + 1.5 * point,
                                  [](const Rgb& px) { return !px.isWhite(); });
    EXPECT_EQ(ink > 0, cases[i].leader) << ink;
  }
}

TEST_F(DepthTextsOnThePage, AValueOverTheGraphLaysItsGroundUnderNoOtherValue) {
  // Values written over the blow graph stand on a white ground wider than themselves. A sample
  // 0.4 ft below another, with a value to the right of the first, has its ground laid where
  // the first value stands. The first page has both samples, the second only the first
  // (and the same far one, so that the graph's scale is the same): the first value must show as
  // much ink on both.
  const auto samples = [&](bool both) {
    log_.Samples.clear();
    addSample("10", "6", "S-1").BlowCount = "18-20-28";
    if (both) addSample("10.4", "6", "S-2").BlowCount = "100";
    addSample("30", "6", "S-3").BlowCount = "120";
  };
  Column blows = framed(ztColumnType::BlowCounts, 1, 1.0);
  blows.ShowBlowGraph = "1";
  blows.ShowBlowValue = "1";
  blows.chartMargin = 0.05;
  samples(true);
  print(blows, 0, 35);
  nextPage();
  samples(false);
  print(blows, 0, 35);
  finish();
  const auto ink = [&](int page) {
    const std::vector<PlacedWord> found = wordsNamed(words(page), "18-20-28");
    EXPECT_EQ(found.size(), 1u);
    if (found.empty()) return 0;
    const PageRaster raster = render(page, 300);
    EXPECT_TRUE(raster.ok()) << raster.error();
    return raster.count(found[0].xMin, found[0].yMin, found[0].xMax, found[0].yMax, [](const Rgb& p) {
      return p.isDark();
    });
  };
  const int alone = ink(2);
  EXPECT_GT(alone, 100);
  EXPECT_GE(ink(1), alone * 9 / 10);
}

}  // namespace
TEST_F(DepthTextsOnThePage, AnElevationLabelTooWideForItsColumnEvenAtFourPointsIsLeftOutButTheTopAndFoot) {
  // A ground at 23883.33: "23871.03" needs about a quarter inch at 4 points. In a column as
  // narrow as the templates draw it the labels are left out and named, but for the page's top and
  // foot labels, which are shown all the same, cut at the column's side, and named as cut; in a
  // wide one they stand whole between the column's side lines.
  struct Case {
    double width;
    bool fits;
  };
  const Case cases[] = {{0.3, false}, {0.8, true}};
  std::vector<std::vector<std::string>> notes;
  log_.Header[LogData::kElevationHeader] = "23883.33";
  addLayer("0", "12.3", "Known (---)").ShowOnElevationColumn = "true";
  addLayer("12.3", "40", "Known (---)").ShowOnElevationColumn = "true";
  for (const Case& c : cases) {
    Column scale = framed(ztColumnType::Elevation, 1, c.width);
    scale.TickInterval = "5";
    scale.MinorTicksPerMajor = "5";
    scale.DrawLeftTicksRight = "1";
    scale.DrawLeftLabels = "1";
    notes_.clear();
    print(scale, 0, 35);
    notes.push_back(notes_);
    nextPage();
  }
  finish();
  for (std::size_t p = 0; p < std::size(cases); ++p) {
    SCOPED_TRACE(cases[p].width);
    const int page = static_cast<int>(p) + 1;
    const std::vector<PlacedWord> all = words(page);
    const double left = kOffset + 1, right = kOffset + 1 + cases[p].width;
    const auto cut = [&](const std::string& w) { return !cases[p].fits && (w == "23883.33" || w == "23848.33"); };
    for (const PlacedWord& w : all) {
      EXPECT_GE(w.xMin, left) << w.text;
      if (!cut(w.text)) EXPECT_LE(w.xMax, right) << w.text;
    }
    EXPECT_EQ(wordsNamed(all, "23871.03").size(), cases[p].fits ? 1u : 0u);
    EXPECT_EQ(wordsNamed(all, "23873.33").size(), cases[p].fits ? 1u : 0u);
    EXPECT_EQ(wordsNamed(all, "23883.33").size(), 1u);
    EXPECT_EQ(wordsNamed(all, "23848.33").size(), 1u);
    const auto named = [&](const char* label, const char* how) {
      return std::count_if(notes[p].begin(), notes[p].end(), [&](const std::string& n) {
        return n.find(std::string("the elevation label \"") + label + "\"") != std::string::npos &&
               n.find(how) != std::string::npos;
      });
    };
    EXPECT_EQ(named("23883.33", "cut at the side"), cases[p].fits ? 0 : 1);
    EXPECT_EQ(named("23848.33", "cut at the side"), cases[p].fits ? 0 : 1);
    EXPECT_EQ(named("23871.03", "left out"), cases[p].fits ? 0 : 1);
    // Cut at the column's side: the page's ink stops at it.
    const PageRaster page300 = render(page, 300);
    ASSERT_TRUE(page300.ok()) << page300.error();
    EXPECT_EQ(page300.count(right + 0.02, kTop, right + 0.3, kBottom, [](const Rgb& px) { return px.isDark(); }), 0);
  }
}

TEST_F(DepthTextsOnThePage, AWordWiderThanItsColumnEvenAtFourPointsIsBrokenAcrossLinesAndNamed) {
  // Columns a quarter inch wide, without side lines: "(duplicate)" and "Corrosivity" need about
  // three tenths of an inch at 4 points. The sample ID's word is broken into lines that fit the
  // column, all of it read there; a word that cannot be broken so is cut at the column's sides:
  // the remarks, whose room inside the column's insets is narrower than a letter, and a word with
  // markup.
  Sample& sample = addSample("12", "2", "S-7A (duplicate)");
  sample.Remarks = "Corrosivity";
  Sample& marked = addSample("20", "2", "S-8 <u>(duplicate)</u>");
  marked.Remarks = "";
  const struct {
    ztColumnType type;
    const char* text;
    const char* what;
    const char* rest;    // the broken word's lines, read down the column; none where it is cut
  } cases[] = {{ztColumnType::SampleID, "S-7A (duplicate)", "the sample ID", "(duplicate)"},
               {ztColumnType::Remarks, "Corrosivity", "the remarks", nullptr},
               {ztColumnType::SampleID, "S-8 <u>(duplicate)</u>", "the sample ID", nullptr}};
  constexpr double kX1 = 1, kWidth = 0.25;
  for (const auto& c : cases) {
    Column column = this->column(c.type, kX1, kWidth);
    print(column, 0, 35);
    nextPage();
  }
  finish();
  const double left = kOffset + kX1, right = left + kWidth;
  for (std::size_t p = 0; p < std::size(cases); ++p) {
    SCOPED_TRACE(cases[p].text);
    const int page = static_cast<int>(p) + 1;
    const PageRaster raster = render(page, 300);
    ASSERT_TRUE(raster.ok()) << raster.error();
    // Something of it is drawn in its column, and nothing beside the column.
    const auto dark = [](const Rgb& px) { return px.isDark(); };
    EXPECT_GT(raster.count(left, kTop, right, kBottom, dark), 20);
    EXPECT_EQ(raster.count(left - 0.5, kTop, left - 0.01, kBottom, dark), 0);
    EXPECT_EQ(raster.count(right + 0.01, kTop, right + 0.5, kBottom, dark), 0);
    // Named as broken, which leaves nothing out, or as cut.
    const std::string named = (cases[p].rest ? "To fit its column, a word of " : "There was no room for all of ") +
                              std::string(cases[p].what) + " \"" + cases[p].text + "\"";
    EXPECT_TRUE(noted(named)) << (notes_.empty() ? "no notes" : notes_.front());
    if (!cases[p].rest) continue;
    // Every word whole inside the column, the broken word's lines reading it in turn.
    std::vector<PlacedWord> found = words(page);
    std::sort(found.begin(), found.end(), [](const PlacedWord& a, const PlacedWord& b) { return a.yMin < b.yMin; });
    std::string read;
    for (const PlacedWord& w : found) {
      if (w.yMax > yOf(17, 0, 35)) continue;  // the next sample's
      EXPECT_GE(w.xMin, left - 0.005) << w.text;
      EXPECT_LE(w.xMax, right + 0.005) << w.text;
      if (w.text != "S-7A") read += w.text;
    }
    EXPECT_EQ(read, cases[p].rest);
  }
}

TEST_F(DepthTextsOnThePage, ABoundaryJustBelowAnUnlabelledPageTopIsReadAgainstItsOwnTick) {
  // A page from 34 ft, with a minor tick and no label there or with no tick at all, to 74 ft on
  // 8 in: boundaries at 34.12 ft and 34.3 ft (0.024 in and 0.06 in below the top line) are no top
  // label of the scale. Each label shown stands nearer its own tick than the top line or the
  // other's tick; one with no such place gives way.
  log_.Header[LogData::kElevationHeader] = "200";
  for (const auto& [top, bottom] : {std::pair{"30", "34.12"}, {"34.12", "34.3"}, {"34.3", "80"}}) {
    Layer& layer = addLayer(top, bottom);
    layer.ShowOnDepthColumn = "true";
    layer.ShowOnElevationColumn = "true";
  }
  const char* const minorTicks[] = {"5", "1"};
  for (const char* minor : minorTicks) {
    Column depth = framed(ztColumnType::Depth, 1, 0.5);
    Column elevation = framed(ztColumnType::Elevation, 0.5, 0.5);
    for (Column* scale : {&depth, &elevation}) {
      scale->TickInterval = "5";
      scale->MinorTicksPerMajor = minor;
      scale->DrawLeftLabels = "1";
      scale->DrawRightTicksLeft = "1";
      scale->PrintBoundary = "0";
    }
    print(depth, 34, 74);
    print(elevation, 34, 74);
    nextPage();
  }
  finish();
  for (std::size_t p = 0; p < std::size(minorTicks); ++p) {
    SCOPED_TRACE(std::string("minor ticks per major: ") + minorTicks[p]);
    const std::vector<PlacedWord> all = words(static_cast<int>(p) + 1);
    expectInsideTheLines(all);
    expectApart(all);
    const double ticks[] = {yOf(34, 34, 74), yOf(34.12, 34, 74), yOf(34.3, 34, 74), yOf(35, 34, 74)};
    for (const auto& [label, at] :
         {std::pair{"34.12", 34.12}, {"34.3", 34.3}, {"165.88", 34.12}, {"165.7", 34.3}}) {
      SCOPED_TRACE(label);
      for (const PlacedWord& w : wordsNamed(all, label)) {
        const double own = yOf(at, 34, 74);
        for (const double tick : ticks)
          if (tick != own) EXPECT_LT(std::fabs(w.yMid() - own), std::fabs(w.yMid() - tick)) << "tick at " << tick;
      }
    }
  }
}

TEST_F(DepthTextsOnThePage, ABoundaryOnTheFirstLabelledTickIsNotReadAtTheTopLine) {
  // A page from 34.05 ft to 74 ft on 8 in, no tick at its top: the first tick, 35 ft (0.19 in
  // below the top line), is labelled, and a boundary at 34.94 ft prints as one mark with it. The
  // grid's label gives way to the measured depth's, which stands at the mark, read nearer its own
  // tick than the top line, which a reader reads a label just under it at, and than the next.
  log_.Header[LogData::kElevationHeader] = "200";
  for (const auto& [top, bottom] : {std::pair{"30", "34.94"}, {"34.94", "80"}}) {
    Layer& layer = addLayer(top, bottom);
    layer.ShowOnDepthColumn = "true";
    layer.ShowOnElevationColumn = "true";
  }
  Column depth = framed(ztColumnType::Depth, 1, 0.5);
  Column elevation = framed(ztColumnType::Elevation, 0.5, 0.5);
  for (Column* scale : {&depth, &elevation}) {
    scale->TickInterval = "5";
    scale->MinorTicksPerMajor = "5";
    scale->DrawLeftLabels = "1";
    scale->DrawRightTicksLeft = "1";
    scale->PrintBoundary = "0";
  }
  print(depth, 34.05, 74);
  print(elevation, 34.05, 74);
  finish();
  const std::vector<PlacedWord> all = words(1);
  expectInsideTheLines(all);
  expectApart(all);
  EXPECT_EQ(wordsNamed(all, "34.94").size(), 1u);
  EXPECT_EQ(wordsNamed(all, "165.06").size(), 1u);
  EXPECT_TRUE(wordsNamed(all, "35").empty());
  EXPECT_TRUE(notes_.empty()) << notes_.front();
  const double top = yOf(34.05, 34.05, 74), own = yOf(34.94, 34.05, 74), next = yOf(36, 34.05, 74);
  for (const char* label : {"34.94", "165.06"})
    for (const PlacedWord& w : wordsNamed(all, label)) {
      SCOPED_TRACE(label);
      EXPECT_LT(std::fabs(w.yMid() - own), std::fabs(w.yMid() - top));
      EXPECT_LT(std::fabs(w.yMid() - own), std::fabs(w.yMid() - next));
    }
}

TEST_F(DepthTextsOnThePage, TheScalesTopAndFootLabelsStandInsideTheLinesWhateverIsNearTheBreaks) {
  // Pages of 40 ft on 8 in, from 35 ft to 75 ft, half a foot (a tenth of an inch, less than a line
  // of 8 points) inside each break: the edges of sample boxes in the column beside the scales, or
  // layer boundaries shown on the scales with their own labels.
  struct Case {
    const char* name;
    bool boundaries;
  };
  const Case cases[] = {{"sample boxes", false}, {"layer boundaries", true}};
  log_.Header[LogData::kElevationHeader] = "200";
  for (const Case& c : cases) {
    log_.Samples.clear();
    log_.Layers.clear();
    if (c.boundaries) {
      for (const auto& [top, bottom] : {std::pair{"30", "35.5"}, {"35.5", "74.5"}, {"74.5", "80"}}) {
        Layer& layer = addLayer(top, bottom);
        layer.ShowOnDepthColumn = "true";
        layer.ShowOnElevationColumn = "true";
      }
    } else {
      addSample("34", "18", "S-12");
      addSample("73", "18", "S-25");
    }
    Column depth = framed(ztColumnType::Depth, 1, 0.5);
    Column elevation = framed(ztColumnType::Elevation, 0.5, 0.5);
    for (Column* scale : {&depth, &elevation}) {
      scale->TickInterval = "5";
      scale->MinorTicksPerMajor = "5";
      scale->DrawLeftLabels = "1";
      scale->DrawRightTicksLeft = "1";
      // As the templates draw a scale: a boundary is a tick on it, not a line across.
      scale->PrintBoundary = "0";
    }
    print(depth, 35, 75);
    print(elevation, 35, 75);
    nextPage();
  }
  finish();
  for (std::size_t p = 0; p < std::size(cases); ++p) {
    SCOPED_TRACE(cases[p].name);
    const std::vector<PlacedWord> all = words(static_cast<int>(p) + 1);
    expectInsideTheLines(all);
    expectApart(all);
    for (const char* label : {"35", "75", "165", "125"}) {
      SCOPED_TRACE(label);
      const std::vector<PlacedWord> found = wordsNamed(all, label);
      ASSERT_EQ(found.size(), 1u);
      // Just inside its line: at the top or at the foot.
      const bool top = std::string(label) == "35" || std::string(label) == "165";
      if (top) EXPECT_LT(found[0].yMin, kTop + 0.05);
      else EXPECT_GT(found[0].yMax, kBottom - 0.05);
    }
    // A boundary's label stands nearer its own tick than the break's, or gives way.
    if (cases[p].boundaries)
      for (const auto& [label, depth] : {std::pair{"35.5", 35.5}, {"74.5", 74.5}, {"164.5", 35.5}, {"125.5", 74.5}}) {
        SCOPED_TRACE(label);
        const std::vector<PlacedWord> found = wordsNamed(all, label);
        if (found.empty()) continue;
        const double middle = found[0].yMid();
        const double own = yOf(depth, 35, 75), brk = depth < 50 ? kTop : kBottom;
        EXPECT_LT(std::fabs(middle - own), std::fabs(middle - brk));
      }
  }
}

TEST_F(DepthTextsOnThePage, ALayerCarriedOnFromThePageBeforeShowsItsConsistencyInItsSliver) {
  // Layers of 2 ft on pages of 40 ft on 8 in: the one from 34 ft to 36 ft holds a fifth of an inch
  // at the top of the page from 35 ft, too little for two lines of 8 points unless shrunk.
  for (int top = 30; top < 80; top += 2)
    addLayer(std::to_string(top), std::to_string(top + 2)).Consistency = "Medium dense";
  Column consistency = framed(ztColumnType::Consistency, 1, 0.5);
  consistency.ShrinkText = "1";
  print(consistency, 35, 75);
  finish();
  const std::vector<PlacedWord> all = words();
  expectInsideTheLines(all);
  expectApart(all);
  // Every layer's, the carried one's between the top line and its foot at 36 ft.
  const std::vector<PlacedWord> found = wordsNamed(all, "Medium");
  ASSERT_EQ(found.size(), 21u);
  EXPECT_LT(found[0].yMax, yOf(36, 35, 75));
  EXPECT_TRUE(notes_.empty()) << notes_.front();
}

}  // namespace qv::test
