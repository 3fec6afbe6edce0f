#include "print/DepthTexts.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "model/MiscExtends.h"
#include "patterns/PDFExtends.h"
#include "pdf/veDAD.h"
#include "print/JobNotes.h"

namespace qv::print {

namespace {

float f(double value) { return static_cast<float>(value); }

// Two ticks closer than this stand at one height: a boundary on a tick of the scale.
constexpr double kSameTick = 1e-6;
// Between two texts, and between a text and the column's lines or anything kept off, so that
// their boxes do not touch.
constexpr double kSpacing = 0.5 / 72;
// A label's middle keeps this much nearer its own tick than the half-way mark to the next.
constexpr double kNearer = 0.5 / 72;
// Ticks this near each other print as one mark to a reader: with the gap between them no wider
// than a tick's own line, two ticks two points apart read as one thick one.
constexpr double kOneMark = 2.0 / 72;
// A line beside the scale this near a label's tick is one with it to a reader.
constexpr double kOneWithTick = 2.0 / 72;
// A leader's line width, and its gap to the text it ties.
constexpr double kLeaderWidth = 0.25 / 72;
constexpr double kLeaderGap = 0.75 / 72;
// How far a text may move, in lines of itself: about a line, and enough to step over a line of
// the column that bounds its stretch.
constexpr double kReach = 1.25;
// How far a leader reaches into its text's stretch.
constexpr double kLeaderReach = 2.0 / 72;

bool tiedToTick(DepthTextKind kind) { return kind == DepthTextKind::Scale || kind == DepthTextKind::Boundary; }

bool overlaps(const PageBox& a, const PageBox& b, double spacing = kSpacing) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom + spacing && b.top - spacing < a.bottom;
}

// A line of text has room above its letters and below them: a line of the column may touch its
// box, not its letters.
constexpr double kMarkSpacing = 0;

}  // namespace

namespace {

// What a text measures in a font at a size in its room, as the placer measures it.
struct Measure {
  std::string text;  // as it is laid out: a text shrunk into its box with its typed line breaks as lines
  double size = 0, line = 0, height = 0, natural = 0;
};

// The same texts come on every page and log (a scale's figures, a sample's ID, a layer's
// consistency), and the placer measures them again for a trial placing: each is measured once per
// font, size, room and writer and kept. The writer counts by its line height and the width of a
// blank at the size asked for, which hold its unit and spacings.
class Measures {
 public:
  template <typename Make>
  const Measure& get(veDAD& pdf, const DepthText& t, Make&& make) {
    key_.clear();
    const auto add = [&](const auto& value) {
      key_.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    add(t.right - t.left);
    add(t.fitHeight);
    add(t.kind == DepthTextKind::Scale || t.kind == DepthTextKind::Boundary);
    add(pdf.GetFontSize());
    add(pdf.GetFontStyle());
    add(pdf.TextHeight());
    add(pdf.TextLength(" "));
    const std::string family = pdf.GetFontFamily();
    add(family.size());
    key_ += family;
    key_ += t.text;
    if (const auto found = kept_.find(key_); found != kept_.end()) return found->second;
    // A bound on what is kept: a long job's texts are dropped now and then, and measured anew.
    constexpr std::size_t kMost = 512;
    if (kept_.size() >= kMost) kept_.clear();
    return kept_.emplace(key_, make()).first->second;
  }

 private:
  std::string key_;
  std::unordered_map<std::string, Measure> kept_;
};

// The printing runs on the main thread only.
DepthTextsOnPage* onPage = nullptr;

}  // namespace

std::string DepthText::noteText() const {
  if (!note.empty() || !logNote.log) return note;
  return depthTextNote(*logNote.log, logNote.what, text, logNote.depth);
}

DepthTextsOnPage::DepthTextsOnPage(const veDAD& pageWriter) : page(&pageWriter), previous_(onPage) { onPage = this; }

DepthTextsOnPage::~DepthTextsOnPage() { onPage = previous_; }

void DepthTexts::setBand(double top, double bottom) {
  ++revision_;
  bandTop_ = std::min(top, bottom);
  bandBottom_ = std::max(top, bottom);
}

void DepthTexts::addTick(double y) {
  ++revision_;
  ticks_.push_back(y);
}

void DepthTexts::addSideLine(double y) {
  ++revision_;
  sideLines_.push_back(y);
}

void DepthTexts::keepOff(const PageBox& box) {
  ++revision_;
  keepOff_.push_back(box);
}

void DepthTexts::add(const DepthText& text) {
  if (text.text.empty()) return;
  ++revision_;
  if (tiedToTick(text.kind))
    for (DepthText& other : texts_)
      if (tiedToTick(other.kind) && std::fabs(other.depthY - text.depthY) <= kSameTick &&
          other.horizontal == text.horizontal && other.text == text.text) {
        if (text.kind == DepthTextKind::Boundary) {
          other.kind = DepthTextKind::Boundary;
          other.rank = std::min(other.rank, text.rank);
          if (!other.hasNote()) {
            other.note = text.note;
            other.logNote = text.logNote;
          }
        }
        return;
      }
  texts_.push_back(text);
}

std::vector<PlacedDepthText> DepthTexts::place(veDAD& pdf, std::vector<std::pair<double, double>>* reads) {
  ++revision_;
  std::vector<double> ticks = std::move(ticks_);
  std::vector<double> sideLines = std::move(sideLines_);
  std::vector<DepthText> texts = std::move(texts_);
  // What the texts keep off: the column's own lines and marks, which a leader may cross, and the
  // texts and leaders set, which nothing crosses.
  const std::vector<PageBox> marks = std::move(keepOff_);
  // The other columns' texts on the page count as set.
  std::vector<PageBox> taken = onPage ? onPage->texts : std::vector<PageBox>();
  ticks_.clear();
  sideLines_.clear();
  texts_.clear();
  keepOff_.clear();
  std::vector<PlacedDepthText> placed;
  if (texts.empty()) return placed;
  std::sort(ticks.begin(), ticks.end());
  std::sort(sideLines.begin(), sideLines.end());
  const double before = pdf.GetFontSize();

  // Each text fitted to its room and measured at its size.
  struct Measured {
    DepthText* t;
    double size, line, height, width;
    bool roomInStretch;  // whether its stretch holds it
  };
  std::vector<Measured> measured;
  static thread_local Measures measures;
  for (DepthText& t : texts) {
    const double room = t.right - t.left;
    if (!(room > 0)) continue;
    pdf.SetFontSize(f(t.fontSize));
    const Measure& m = measures.get(pdf, t, [&] {
      Measure m;
      // A text shrunk into its box breaks its lines at the typed markers, as such a box reads them.
      m.text = t.fitHeight > 0 ? MiscExtends::ReplaceAllLineEndings(t.text) : t.text;
      m.size = t.fitHeight > 0 ? PDFExtends::SizeToFit(pdf, room, t.fitHeight, m.text)
                               : PDFExtends::SizeToFitWidth(pdf, room, m.text);
      pdf.SetFontSize(f(m.size));
      m.line = pdf.TextHeight();
      // A scale's label is one line of figures.
      m.height = tiedToTick(t.kind) ? m.line : std::max(PDFExtends::TextHeightWithin(pdf, room, m.text), m.line);
      m.natural = PDFExtends::TextWidth(pdf, m.text);
      return m;
    });
    if (t.text != m.text) {
      // The notes name the text as it was recorded.
      t.note = t.noteText();
      t.text = m.text;
    }
    const double size = m.size, line = m.line, height = m.height, natural = m.natural;
    // A scale's label is never broken nor run across the column's lines: one too wide for its
    // room even at the smallest size is left out, a measured depth's with a word in the notes.
    if (tiedToTick(t.kind) && natural > room + 1e-4) {
      if (t.hasNote()) addJobNote("There was no room for " + t.noteText() + "; it is left out.");
      continue;
    }
    const double width = std::min(natural, room);
    measured.push_back({&t, size, line, height, width, std::fabs(t.spanBottom - t.spanTop) >= height + 2 * kSpacing});
  }
  // Lower ranks first; in a rank the texts whose stretch holds them, so that a thin layer's text
  // moved out of its stretch does not take the place of the next layer's own; each down the page.
  std::stable_sort(measured.begin(), measured.end(), [](const Measured& a, const Measured& b) {
    if (a.t->rank != b.t->rank) return a.t->rank < b.t->rank;
    if (a.roomInStretch != b.roomInStretch) return a.roomInStretch;
    return a.t->depthY < b.t->depthY;
  });

  // The band ends at the foot of the paper where the paper ends first.
  const double paper = pdf.GetPageHeight(false);
  const double bandTop = bandTop_, bandBottom = paper > bandTop_ ? std::min(bandBottom_, paper) : bandBottom_;
  std::vector<double> tops;  // the tops tried for a text, kept across texts for its room
  std::vector<PageBox> nearMarks, nearTaken;  // what stands near a text, kept across texts for its room
  for (const Measured& m : measured) {
    const DepthText& t = *m.t;
    const double room = t.right - t.left;
    const double size = m.size, line = m.line, height = m.height, width = m.width;
    pdf.SetFontSize(f(size));
    double left = t.left;
    if (t.horizontal == 2) left = t.right - width;
    else if (t.horizontal == 4) left = t.left + (room - width) / 2;
    double right = left + width;
    // A text's ground is part of what it takes: nothing else may stand where it is laid.
    if (t.groundRight > t.groundLeft) {
      left = std::min(left, t.groundLeft);
      right = std::max(right, t.groundRight);
    }
    const double spanTop = std::min(t.spanTop, t.spanBottom), spanBottom = std::max(t.spanTop, t.spanBottom);
    // A depth or elevation label crowded off its tick goes without a word, as the scale's own do:
    // its boundary is drawn, and the reader reads its depth off the scale beside it.
    const auto leaveOut = [&](const std::string& why) {
      if (t.hasNote() && !tiedToTick(t.kind)) addJobNote("There was no room for " + t.noteText() + why);
    };

    double wanted = (spanTop + spanBottom - height) / 2;
    if (t.vertical == 8) wanted = spanTop;
    else if (t.vertical == 16) wanted = spanBottom - height;

    const bool tick = tiedToTick(t.kind);
    if (!tick && t.paragraph && bandBottom - std::max(wanted, bandTop) < height + 2 * kSpacing) {
      // Too tall for the room below where it hangs: set there, cut at the band's foot.
      if (reads) reads->emplace_back(-HUGE_VAL, HUGE_VAL);
      const double top = std::max(wanted, bandTop + kSpacing);
      const double cut = bandBottom - kSpacing - top;
      const PageBox box{left, top, right, top + cut};
      const bool clear =
          cut >= line &&
          std::none_of(taken.begin(), taken.end(), [&](const PageBox& other) { return overlaps(box, other); }) &&
          std::none_of(marks.begin(), marks.end(),
                       [&](const PageBox& other) { return overlaps(box, other, kMarkSpacing); });
      if (!clear) {
        leaveOut("; it is left out.");
        continue;
      }
      taken.push_back(box);
      const std::string rest = pdf.DrawTaggedBox(f(t.left), f(top), f(room), f(cut), t.text, 8 | t.horizontal, 1, 0, 255);
      if (!rest.empty() && t.hasNote())
        addJobNote("There was no room for all of " + t.noteText() + "; it is cut at the foot of the page.");
      placed.push_back({box, size, false});
      continue;
    }

    // Where the text's top may stand.
    double low = -HUGE_VAL, high = HUGE_VAL;
    if (tick) {
      // A reader reads the label at the middle of its figures, which stands a little below the
      // middle of its line: that middle nearer its own tick than the ticks above and below it.
      const double figures = pdf.FiguresMiddle();
      for (const double other : ticks) {
        if (other < t.depthY - kSameTick) low = (other + t.depthY) / 2 + kNearer - figures;
        if (other > t.depthY + kSameTick) {
          high = (other + t.depthY) / 2 - kNearer - figures;
          break;
        }
      }
      // Ticks closer together than a reader tells apart print as one mark, read at any of its
      // ticks: the figures stand nearer each tick of their own mark than any tick beyond it.
      double markTop = t.depthY, markBottom = t.depthY;
      for (auto other = ticks.rbegin(); other != ticks.rend(); ++other)
        if (*other < markTop && markTop - *other <= kOneMark) markTop = *other;
      for (const double other : ticks)
        if (other > markBottom && other - markBottom <= kOneMark) markBottom = other;
      for (const double other : ticks) {
        if (other < markTop) low = std::max(low, (other + markBottom) / 2 + kNearer - figures);
        if (other > markBottom) {
          high = std::min(high, (other + markTop) / 2 - kNearer - figures);
          break;
        }
      }
      for (const double other : sideLines) {
        if (other < t.depthY - kOneWithTick) low = std::max(low, (other + t.depthY) / 2 + kNearer - figures);
        if (other > t.depthY + kOneWithTick) {
          high = std::min(high, (other + t.depthY) / 2 - kNearer - figures);
          break;
        }
      }
    } else {
      // A line of itself from where it asked to stand, once inside the band, and from its stretch.
      const double inside = std::clamp(wanted, bandTop + kSpacing, std::max(bandTop, bandBottom - height - kSpacing));
      // Anywhere wholly inside its stretch reads as its own, too.
      const double reach = kReach * line;
      low = std::min(std::max(inside - reach, spanTop - reach - height), spanTop);
      high = std::max(std::min(inside + reach, spanBottom + reach), spanBottom - height);
    }
    // Inside the band; a scale too short for a line of its labels keeps them on their ticks.
    if (!tick || bandBottom - bandTop >= height) {
      low = std::max(low, bandTop + (tick ? 0 : kSpacing));
      high = std::min(high, bandBottom - height - (tick ? 0 : kSpacing));
    }

    // Where the top stands, and the leader tying the text to its stretch when it no longer meets it.
    struct Spot {
      double top;
      PageBox leader;
      bool hasLeader;
    };
    const auto spotAt = [&](double top, double x) {
      Spot s{top, {}, false};
      if (tick) return s;
      // The leader reaches into the stretch (across a line that bounds it), to its middle at most.
      const double into = std::min((spanBottom - spanTop) / 2, kLeaderReach);
      if (top > spanBottom + 1e-6) s = {top, {x, spanBottom - into, x, top - kLeaderGap}, true};
      else if (top + height < spanTop - 1e-6) s = {top, {x, top + height + kLeaderGap, x, spanTop + into}, true};
      return s;
    };
    // Only what stands between the highest top tried (or the stretch, which a leader reaches)
    // and the foot of the lowest, with room for the spacing, can be in the way or give a top: the
    // rest of the page is passed over.
    const double windowTop = std::min(low, spanTop) - kSpacing - 1e-3;
    const double windowBottom = std::max(high + height, spanBottom) + kSpacing + 1e-3;
    const auto within = [&](const std::vector<PageBox>& boxes, std::vector<PageBox>& near) {
      near.clear();
      for (const PageBox& other : boxes)
        if (!(other.bottom < windowTop) && !(other.top > windowBottom)) near.push_back(other);
    };
    if (reads) reads->emplace_back(windowTop, windowBottom);
    within(marks, nearMarks);
    within(taken, nearTaken);
    const auto clear = [&](const Spot& s) {
      const PageBox box{left, s.top, right, s.top + height};
      const PageBox leader{s.leader.left - kLeaderWidth, s.leader.top, s.leader.right + kLeaderWidth,
                           s.leader.bottom};
      // A scale's label stands on its own tick, across which its boundary's line may run.
      if (!tick)
        for (const PageBox& other : nearMarks)
          if (overlaps(box, other, kMarkSpacing)) return false;
      for (const PageBox& other : nearTaken) {
        if (overlaps(box, other)) return false;
        if (s.hasLeader && leader.left < other.right && other.left < leader.right && leader.top < other.bottom &&
            other.top < leader.bottom)
          return false;
      }
      return true;
    };
    // Where it asked to be, else just below or above something in the way, nearest that first.
    // Only the tops its reach allows are tried, so only those are gathered and ordered.
    const auto reachable = [&](double top) { return top >= low && top <= high; };
    tops.clear();
    if (const double asked = std::clamp(wanted, std::min(low, high), std::max(low, high)); reachable(asked))
      tops.push_back(asked);
    for (const std::vector<PageBox>* boxes : {&nearMarks, &nearTaken})
      for (const PageBox& other : *boxes) {
        if (tick && boxes == &nearMarks) continue;
        const double spacing = boxes == &nearMarks ? kMarkSpacing : kSpacing;
        if (const double below = other.bottom + spacing + 1e-6; reachable(below)) tops.push_back(below);
        if (const double above = other.top - spacing - height - 1e-6; reachable(above)) tops.push_back(above);
      }
    std::stable_sort(tops.begin(), tops.end(),
                     [&](double a, double b) { return std::fabs(a - wanted) < std::fabs(b - wanted); });
    bool found = false;
    Spot spot{};
    // A leader runs down from the text's middle, else from near either end where another text
    // stands in the way.
    const double leaderXs[] = {(left + right) / 2, right - kLeaderReach, left + kLeaderReach};
    for (const double top : tops) {
      for (const double x : leaderXs) {
        spot = spotAt(top, x);
        found = clear(spot);
        if (found || !spot.hasLeader) break;
      }
      if (found) break;
    }
    if (!found) {
      leaveOut("; it is left out.");
      continue;
    }

    const PageBox box{left, spot.top, right, spot.top + height};
    taken.push_back(box);
    if (spot.hasLeader) {
      taken.push_back({spot.leader.left - kLeaderWidth, spot.leader.top, spot.leader.right + kLeaderWidth,
                       spot.leader.bottom});
      const double lineWidth = pdf.GetLineWidth();
      pdf.SetLineWidth(f(kLeaderWidth));
      pdf.DrawLine(f(spot.leader.left), f(spot.leader.top), f(spot.leader.right), f(spot.leader.bottom), 0);
      pdf.SetLineWidth(f(lineWidth));
    }
    if (t.groundRight > t.groundLeft) {
      pdf.SetColorFill("white");
      pdf.SetColorLine("white");
      pdf.DrawRect(f(t.groundLeft), f(spot.top), f(t.groundRight - t.groundLeft), f(height), 4, 0, 255);
      pdf.SetColorLine("black");
    }
    // The box reaches a hair below the lines, so that the writer sets every one of them.
    constexpr double kHair = 1e-3;
    if (tick)
      // A scale's figures are set on their tick: the middle of the line is the middle of its letters.
      pdf.DrawTextBox(f(t.left), f(spot.top), f(room), f(height), t.text, 32 | t.horizontal, 1, 0, 255);
    else
      pdf.DrawTaggedBox(f(t.left), f(spot.top), f(room), f(height + kHair), t.text, 8 | t.horizontal, 1, 0, 255);
    if (t.drawWhenPlaced) t.drawWhenPlaced(pdf, box);
    placed.push_back({box, size, spot.hasLeader});
  }
  pdf.SetFontSize(f(before));
  if (onPage && onPage->page == &pdf) onPage->texts = std::move(taken);
  return placed;
}

}  // namespace qv::print
