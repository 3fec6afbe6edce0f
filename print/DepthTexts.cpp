#include "print/DepthTexts.h"

#include <algorithm>
#include <atomic>
#include <array>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "base/KeptByText.h"
#include "model/MiscExtends.h"
#include "patterns/PDFExtends.h"
#include "pdf/veDAD.h"
#include "print/JobNotes.h"
#include "print/PrintUnits.h"

namespace qv::print {

namespace {

// Two ticks closer than this stand at one height: a boundary on a tick of the scale, whose page
// height the scale and the layer may work out a few millionths of an inch apart.
constexpr double kSameTick = 1e-4;
// Between two texts, and between a text and the column's lines or anything kept off, so that
// their boxes do not touch.
constexpr double kSpacing = 0.5 / 72;
// A label's middle keeps this much nearer its own tick than the half-way mark to the next.
constexpr double kNearer = 0.5 / 72;
// A line beside the scale this near a label's tick is one with it to a reader; this near, its
// stroke running into the tick's, it is on the tick.
constexpr double kOneWithTick = 2.0 / 72;
constexpr double kOnTick = 1.0 / 72;
// A label may stand beside a line of the next column that is one with its tick: one kept this
// much inside that, so that the print's rounding of both lines cannot part them.
constexpr double kBesideTick = kOneWithTick - 0.25 / 72;
// The smallest size a text is set at, in points.
constexpr double kSmallest = 4;
// A leader's line width, and its gap to the text it ties.
constexpr double kLeaderWidth = 0.25 / 72;
constexpr double kLeaderGap = 0.75 / 72;
// The shortest leader drawn from a depth no line marks: a stroke shorter than this at a text's
// corner reads as a mark of the text's own, a prime ("8'" for 8), not as a line to its depth.
constexpr double kShortestLeader = 2.0 / 72;
// How far a text may move, in lines of itself: about a line, and enough to step over a line of
// the column that bounds its stretch; where it finds no place there, a few lines, stacked below or
// above its neighbours.
constexpr double kReach = 1.25;
constexpr double kStackReach = 6;
// A stacked text's leader may run beside the texts stacked before it, in one of a few lanes this
// far apart.
constexpr int kLanes = 10;
constexpr double kLaneSpacing = 1.5 / 72;
// What the lines bounding a text's stretch take of it, both together.
constexpr double kBoundingLines = 1.0 / 72;
// How far a leader reaches into its text's stretch.
constexpr double kLeaderReach = 2.0 / 72;

bool tiedToTick(DepthTextKind kind) { return kind == DepthTextKind::Scale || kind == DepthTextKind::Boundary; }

// The record a text belongs to, top first: its own, else its stretch.
std::pair<double, double> recordOf(const DepthText& t) {
  if (std::isnan(t.recordTop) || std::isnan(t.recordBottom))
    return {std::min(t.spanTop, t.spanBottom), std::max(t.spanTop, t.spanBottom)};
  return {std::min(t.recordTop, t.recordBottom), std::max(t.recordTop, t.recordBottom)};
}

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
  // Where the room breaks the text into lines (it is wider than the room), the widest of them.
  double wrapped = 0;
  bool tooWide = false;  // a word wider than the room even at the smallest size
  bool broken = false;   // such a word broken across lines to fit it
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
    if (const Measure* found = kept_.find(key_)) return *found;
    // A bound on what is kept: a long job's texts are dropped now and then, and measured anew.
    constexpr std::size_t kMost = 512;
    if (kept_.size() >= kMost) kept_.clear();
    return kept_.insert(key_, make());
  }

 private:
  std::string key_;
  qv::KeptByText<Measure> kept_;
};

Measures& kept() {
  static thread_local Measures measures;
  return measures;
}

// The printing runs on the main thread only.
DepthTextsOnPage* onPage = nullptr;

}  // namespace

// The text with each word wider than the room broken into lines that fit it, at the writer's
// font and size (the smallest, such a word fitting at none); empty where that cannot be done: a
// text with markup tags, or a letter alone wider than the room.
std::string breakWordsToFit(veDAD& pdf, const std::string& text, double room) {
  if (text.find('<') != std::string::npos) return {};
  constexpr double kEndless = 10000;
  const auto fits = [&](const std::string& s) { return PDFExtends::ShrinkToFit(pdf, room, kEndless, s).fits; };
  std::string out, word;
  const auto endWord = [&]() -> bool {
    if (word.empty() || fits(word)) {
      out += word;
      word.clear();
      return true;
    }
    // Each line takes as many letters as fit, back to just after a hyphen among them if any.
    std::string piece;
    for (std::size_t i = 0; i < word.size();) {
      std::size_t next = i + 1;  // a letter of UTF-8 with the bytes that continue it
      while (next < word.size() && (static_cast<unsigned char>(word[next]) & 0xC0) == 0x80) ++next;
      const std::string letter = word.substr(i, next - i);
      while (!piece.empty() && !fits(piece + letter)) {
        const std::size_t hyphen = piece.rfind('-');
        const std::size_t cut = hyphen != std::string::npos ? hyphen + 1 : piece.size();
        out += piece.substr(0, cut);
        out += MiscExtends::LineEnd;
        piece.erase(0, cut);
      }
      if (!fits(letter)) return false;
      piece += letter;
      i = next;
    }
    out += piece;
    word.clear();
    return true;
  };
  for (const char ch : text) {
    if (ch == ' ' || ch == '\n' || ch == '\r') {
      if (!endWord()) return {};
      out += ch;
    } else {
      word += ch;
    }
  }
  if (!endWord()) return {};
  return fits(out) ? out : std::string();
}

std::string DepthText::noteText() const {
  if (!note.empty() || !logNote.log) return note;
  return depthTextNote(*logNote.log, logNote.what, text, logNote.depth);
}

DepthTextsOnPage::DepthTextsOnPage(const veDAD& pageWriter) : page(&pageWriter), previous_(onPage) { onPage = this; }

DepthTextsOnPage::~DepthTextsOnPage() { onPage = previous_; }

DepthTextsOnPage* DepthTextsOnPage::current() { return onPage; }

DepthTextsOnPage::SampleLines DepthTextsOnPage::sampleLinesAt(const Column* column) const {
  for (const auto& [c, lines] : sampleLines)
    if (c == column) return lines;
  return {};
}

void DepthTexts::setBand(double top, double bottom) {
  ++revision_;
  bandTop_ = std::min(top, bottom);
  bandBottom_ = std::max(top, bottom);
}

void DepthTexts::addTick(double y) {
  ++revision_;
  ticks_.push_back(y);
}

void DepthTexts::addSideLine(double y, BoxSide box) {
  ++revision_;
  (box == BoxSide::Below ? boxTops_ : boxBottoms_).push_back(y);
}

void DepthTexts::keepOff(const PageBox& box) {
  ++revision_;
  if (kept_) ownKeptOff();
  keepOff_.push_back(box);
}

void DepthTexts::keepOff(const std::vector<PageBox>& boxes) {
  ++revision_;
  if (kept_) ownKeptOff();
  keepOff_.insert(keepOff_.end(), boxes.begin(), boxes.end());
}

void DepthTexts::keepOff(std::shared_ptr<const SharedMarks> marks, std::size_t skipGroup) {
  ++revision_;
  if (kept_) ownKeptOff();
  shared_ = std::move(marks);
  sharedAt_ = keepOff_.size();
  skipGroup_ = skipGroup;
}

void DepthTexts::roomToKeepOff(std::size_t boxes, std::size_t texts) {
  // A fence strip's columns are each given every text the strips before them set: room for all of
  // them at once, not grown a box at a time.
  if (kept_) ownKeptOff();
  keepOff_.reserve(keepOff_.size() + boxes);
  keepOffTexts_.reserve(keepOffTexts_.size() + texts);
}

void DepthTexts::keepOffTexts(const std::vector<PageBox>& letters) {
  for (const PageBox& box : letters) keepOffText(box);
}

void DepthTexts::keepOffLine(double x1, double y1, double x2, double y2, double halfWidth) {
  // Strips a point high at most: across one, a jog a tenth of an inch wide that falls a few lines
  // runs on a fraction of a point.
  constexpr double kStrip = 1.0 / 72;
  constexpr int kMostStrips = 96;
  const int strips = std::clamp(static_cast<int>(std::ceil(std::fabs(y2 - y1) / kStrip)), 1, kMostStrips);
  for (int k = 0; k < strips; ++k) {
    const double a = static_cast<double>(k) / strips, b = static_cast<double>(k + 1) / strips;
    const double xa = x1 + (x2 - x1) * a, xb = x1 + (x2 - x1) * b;
    const double ya = y1 + (y2 - y1) * a, yb = y1 + (y2 - y1) * b;
    keepOff({std::min(xa, xb) - halfWidth, std::min(ya, yb) - halfWidth, std::max(xa, xb) + halfWidth,
             std::max(ya, yb) + halfWidth});
  }
}

void DepthTexts::keepOffText(const PageBox& letters, double boxRoom) {
  ++revision_;
  if (kept_) ownKeptOff();
  keepOffTexts_.push_back(letters);
  PageBox forBoxes = letters;
  forBoxes.bottom = std::max(letters.top, letters.bottom - std::max(boxRoom, 0.0));
  if (forBoxes.bottom > forBoxes.top) keepOff_.push_back(forBoxes);
}

namespace {

// The list, with room for as many entries as most columns' pages record: taken with the first,
// rather than moving the entries on at each of the first few, for every column of every page.
template <class Entry>
std::vector<Entry>& withRoom(std::vector<Entry>& list) {
  constexpr std::size_t kMost = 16;
  if (list.capacity() == 0) list.reserve(kMost);
  return list;
}

}  // namespace

void DepthTexts::addRecord(DepthTextKind kind, double top, double bottom) {
  ++revision_;
  withRoom(records_).push_back({kind, top, bottom, 0});
}

void DepthTexts::addNearestRecords(DepthTextKind kind, const std::vector<SortedStretches>& lists) {
  using Stretch = std::pair<double, double>;
  // A text is bounded by the deepest-ending record above its own that does not reach into it, and
  // by the highest-beginning one below that does not: as Placing::ownRecord finds them.
  for (std::size_t i = 0, n = texts_.size(); i < n; ++i) {
    if (texts_[i].kind != kind) continue;
    const auto [top, bottom] = recordOf(texts_[i]);
    const Stretch* above = nullptr;
    const Stretch* below = nullptr;
    for (const SortedStretches& list : lists) {
      const std::vector<Stretch>& byBottom = *list.byBottom;
      for (auto r = std::upper_bound(byBottom.begin(), byBottom.end(), top + kSameTick,
                                     [](double y, const Stretch& s) { return y < s.second; });
           r != byBottom.begin();) {
        --r;
        if (r->first < top - kSameTick) {
          if (!above || r->second > above->second) above = &*r;
          break;
        }
      }
      const std::vector<Stretch>& byTop = *list.byTop;
      for (auto r = std::lower_bound(byTop.begin(), byTop.end(), bottom - kSameTick,
                                     [](const Stretch& s, double y) { return s.first < y; });
           r != byTop.end(); ++r)
        if (r->second > bottom + kSameTick) {
          if (!below || r->first < below->first) below = &*r;
          break;
        }
    }
    if (above) addRecord(kind, above->first, above->second);
    if (below) addRecord(kind, below->first, below->second);
  }
}

void DepthTexts::addTickLine(const PageBox& line) {
  ++revision_;
  tickLines_.push_back(line);
}

void DepthTexts::add(const DepthText& text) {
  if (!takenIn(text)) withRoom(texts_).push_back(text);
}

void DepthTexts::add(DepthText&& text) {
  if (!takenIn(text)) withRoom(texts_).push_back(std::move(text));
}

bool DepthTexts::takenIn(const DepthText& text) {
  if (text.text.empty()) return true;
  ++revision_;
  textsOfPlan_ = 0;
  if (tiedToTick(text.kind))
    for (DepthText& other : texts_)
      if (tiedToTick(other.kind) && std::fabs(other.depthY - text.depthY) <= kSameTick &&
          other.horizontal == text.horizontal && other.text == text.text) {
        if (text.kind == DepthTextKind::Boundary) {
          other.kind = DepthTextKind::Boundary;
          other.rank = std::min(other.rank, text.rank);
        }
        // The label kept stands for both: a grid label's note goes with it.
        if (!other.hasNote()) {
          other.note = text.note;
          other.logNote = text.logNote;
        }
        return true;
      }
  return false;
}

namespace {

using Reads = std::vector<std::pair<double, double>>;

// A text fitted to its room and measured at its size.
struct Measured {
  DepthText* t;
  double size, line, height, width;
  bool roomInStretch;  // whether its stretch holds it, or it is placed in depth order as if it did
  int rank;            // its rank, or the rank of the texts it is placed in depth order among
  // Placed in depth order ahead of the deeper texts it waited for, the highest top they ask for
  // across from it: where standing nearest leaves them no place, it stands no lower.
  double aheadOf;
  bool cut;            // drawn cut at the sides of its room, a word being wider than the room
  bool broken;         // a word wider than the room broken across lines
  // The scale's label at the band's top (1) or foot (2), else 0, and how far its tick lies from
  // that line.
  int end;
  double endOff;
  // The widest of its lines, where the room breaks it into lines narrower than the room: what its
  // leader ties to. 0 where its lines are as wide as it takes.
  double ink = 0;
};

// The room a text's box has above its letters: what a line's height takes beyond the font's em.
double roomAboveLetters(const Measured& m) { return std::max(0.0, m.line - m.size / 72); }

// Where a text's top may stand, from low to high (page y, down).
struct Reach {
  double low = -HUGE_VAL, high = HUGE_VAL;
  bool holds(double top) const { return top >= low && top <= high; }
};

// Where a text's top stands, and the leader tying it to its stretch when it no longer meets it:
// a line down (or up) from the stretch, and where that runs beside the text rather than into it,
// a line across from its end to the text's side.
struct Spot {
  double top = 0;
  PageBox leader;
  bool hasLeader = false;
  PageBox elbow;
  bool hasElbow = false;
};

// A text this placing has set, for the order of those after it.
struct SetText {
  double depth;
  PageBox box;
};

// A text's outcome in a placing, as a plan keeps it to set the text again.
struct PlanStep {
  enum Outcome { kPlaced, kHung, kLeftOut } outcome;
  std::size_t text;  // its place among the column's texts
  Measured m;        // as it was set, its text aside
  Spot spot;
};

// Boxes numbered first up to second, passed over.
struct Skipped {
  std::size_t first = 0, second = 0;
  bool holds(std::size_t i) const { return i >= first && i < second; }
};

// Boxes found by where they stand across the page: each is listed in the cells of the page's width
// it spans, so that what stands across from a place is found without reading all the others (a
// sheet of many strips side by side keeps each strip's texts off every other strip's marks and texts).
class AcrossCells {
 public:
  // Fewer boxes than this are read through, as few are.
  static constexpr std::size_t kFew = 256;

  // Few boxes are read through unless always is set: boxes indexed once for many placings.
  void build(const std::vector<PageBox>& boxes, bool always = false) {
    boxes_ = &boxes;
    few_ = !always && boxes.size() < kFew;
    if (few_) return;
    from_ = HUGE_VAL;
    double to = -HUGE_VAL;
    for (const PageBox& b : boxes)
      if (std::isfinite(b.left) && std::isfinite(b.right))
        from_ = std::min({from_, b.left, b.right}), to = std::max({to, b.left, b.right});
    cells_ = std::clamp<std::size_t>(boxes.size() / 16, 1, kMostCells);
    width_ = to > from_ ? (to - from_) / static_cast<double>(cells_) : 1;
    // Each cell's boxes stand together in one list, the cells in order: counted, then listed. A
    // box with no place across is across from nothing.
    // Each box's cells are worked out once, for the counting and for the listing.
    const auto placed = [](const PageBox& b) { return !std::isnan(b.left) && !std::isnan(b.right); };
    thread_local std::vector<std::pair<std::size_t, std::size_t>> spans;
    spans.clear();
    first_.assign(cells_ + 1, 0);
    for (const PageBox& b : boxes) {
      spans.push_back(placed(b) ? cover(b.left, b.right) : std::pair<std::size_t, std::size_t>{1, 0});
      for (auto [k, last] = spans.back(); k <= last; ++k) ++first_[k + 1];
    }
    for (std::size_t k = 0; k < cells_; ++k) first_[k + 1] += first_[k];
    listed_.resize(first_[cells_]);
    std::vector<std::uint32_t> next(first_.begin(), first_.end() - 1);
    for (std::uint32_t i = 0; i < boxes.size(); ++i)
      for (auto [k, last] = spans[i]; k <= last; ++k) listed_[next[k]++] = i;
    seen_.assign(boxes.size(), 0);
  }

  // Adds to near the boxes standing across from left..right that inWindow takes, but those
  // numbered skip.first up to skip.second.
  template <class InWindow>
  void find(double left, double right, const InWindow& inWindow, std::vector<PageBox>& near,
            Skipped skip = {}) const {
    if (few_) {
      // Read through in their order, those skipped passed over.
      const std::size_t n = boxes_->size(), from = std::min(skip.first, n), to = std::clamp(skip.second, from, n);
      for (const auto& [begin, end] : {std::pair{std::size_t{0}, from}, std::pair{to, n}})
        for (std::size_t i = begin; i < end; ++i)
          if (const PageBox& b = (*boxes_)[i]; b.left < right && left < b.right && inWindow(b)) near.push_back(b);
      return;
    }
    if (std::isnan(left) || std::isnan(right)) return;
    ++stamp_;
    for (auto [k, last] = cover(left, right); k <= last; ++k)
      for (std::uint32_t at = first_[k]; at < first_[k + 1]; ++at) {
        const std::uint32_t i = listed_[at];
        if (seen_[i] == stamp_) continue;
        seen_[i] = stamp_;
        const PageBox& b = (*boxes_)[i];
        if (!skip.holds(i) && b.left < right && left < b.right && inWindow(b)) near.push_back(b);
      }
  }

  // Whether any box standing across from left..right meets what, but those skipped.
  template <class What>
  bool any(double left, double right, const What& what, Skipped skip = {}) const {
    if (few_) {
      const std::size_t n = boxes_->size(), from = std::min(skip.first, n), to = std::clamp(skip.second, from, n);
      for (const auto& [begin, end] : {std::pair{std::size_t{0}, from}, std::pair{to, n}})
        for (std::size_t i = begin; i < end; ++i)
          if (const PageBox& b = (*boxes_)[i]; b.left < right && left < b.right && what(b)) return true;
      return false;
    }
    if (std::isnan(left) || std::isnan(right)) return false;
    for (auto [k, last] = cover(left, right); k <= last; ++k)
      for (std::uint32_t at = first_[k]; at < first_[k + 1]; ++at) {
        const std::uint32_t i = listed_[at];
        const PageBox& b = (*boxes_)[i];
        if (!skip.holds(i) && b.left < right && left < b.right && what(b)) return true;
      }
    return false;
  }

 private:
  static constexpr std::size_t kMostCells = 64;
  std::size_t cell(double x) const {
    const double at = std::floor((x - from_) / width_);
    if (!(at > 0)) return 0;
    return std::min(static_cast<std::size_t>(std::min(at, static_cast<double>(cells_))), cells_ - 1);
  }
  // The cells from the lesser of a and b to the greater.
  std::pair<std::size_t, std::size_t> cover(double a, double b) const {
    return {cell(std::min(a, b)), cell(std::max(a, b))};
  }
  const std::vector<PageBox>* boxes_ = nullptr;
  bool few_ = true;
  double from_ = 0, width_ = 1;
  std::size_t cells_ = 1;
  // The boxes of cell k are listed_[first_[k]] .. listed_[first_[k + 1] - 1].
  std::vector<std::uint32_t> first_, listed_;
  // Which boxes the present finding has met already (a box may stand in several cells).
  mutable std::vector<std::uint32_t> seen_;
  mutable std::uint32_t stamp_ = 0;
};

// The foot or head of a mark kept off.
struct Edge {
  double y;
  std::uint32_t mark;
};

// Marks taller than this (another strip's columns) are found by themselves too.
constexpr double kTall = 0.5;

bool sameBoxes(const std::vector<PageBox>& a, const std::vector<PageBox>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(PageBox)) == 0);
}

// A digest of the boxes' bytes; digestOf serves it again for the very same boxes as the last.
std::uint64_t digestOfBoxes(const std::vector<PageBox>& marks, const std::vector<PageBox>& texts);
std::uint64_t digestOf(const std::vector<PageBox>& marks, const std::vector<PageBox>& texts);

}  // namespace

// The shared marks, the groups one after the other, indexed as a placing's own marks are (see
// MarkIndex below), once for every column that keeps off all the groups but one: a height of
// feet (or heads) of the marks drawn the right way up keeps its first mark and the first of any
// other group, so that a column passing over the first's group still finds the first of the rest.
struct SharedMarks::Index {
  // A foot or head height and its first marks; kNone where no other group has one there.
  struct Height {
    double y;
    std::uint32_t mark, group, other;
  };
  static constexpr std::uint32_t kNone = UINT32_MAX;

  std::vector<PageBox> marks, tall;
  // Group k's marks are marks[first[k]] .. marks[first[k + 1] - 1]; its tall ones, the same in tall.
  std::vector<std::size_t> first, tallFirst;
  std::vector<Height> feet, heads;
  std::vector<Edge> upsideDownFeet, upsideDownHeads;
  AcrossCells markCells, tallCells;
  std::uint64_t digest = 0;

  Skipped skipped(std::size_t group) const {
    return group + 1 < first.size() ? Skipped{first[group], first[group + 1]} : Skipped{};
  }
  Skipped tallSkipped(std::size_t group) const {
    return group + 1 < tallFirst.size() ? Skipped{tallFirst[group], tallFirst[group + 1]} : Skipped{};
  }
};

SharedMarks::SharedMarks(const std::vector<std::vector<PageBox>>& groups) {
  auto index = std::make_unique<Index>();
  std::vector<std::uint32_t> groupOf;
  for (std::size_t k = 0; k < groups.size(); ++k) {
    index->first.push_back(index->marks.size());
    index->tallFirst.push_back(index->tall.size());
    for (const PageBox& b : groups[k]) {
      index->marks.push_back(b);
      groupOf.push_back(static_cast<std::uint32_t>(k));
      if (b.bottom - b.top > kTall) index->tall.push_back(b);
    }
  }
  index->first.push_back(index->marks.size());
  index->tallFirst.push_back(index->tall.size());
  std::vector<Edge> feet, heads;
  for (std::uint32_t i = 0; i < index->marks.size(); ++i) {
    const PageBox& b = index->marks[i];
    const bool upsideDown = b.top > b.bottom;
    if (!std::isnan(b.bottom)) (upsideDown ? index->upsideDownFeet : feet).push_back({b.bottom, i});
    if (!std::isnan(b.top)) (upsideDown ? index->upsideDownHeads : heads).push_back({b.top, i});
  }
  const auto down = [](const Edge& a, const Edge& b) { return a.y < b.y || (a.y == b.y && a.mark < b.mark); };
  for (std::vector<Edge>* edges : {&feet, &heads, &index->upsideDownFeet, &index->upsideDownHeads})
    std::sort(edges->begin(), edges->end(), down);
  for (const auto& [edges, heights] : {std::pair{&feet, &index->feet}, std::pair{&heads, &index->heads}})
    for (const Edge& e : *edges) {
      if (heights->empty() || heights->back().y != e.y) {
        heights->push_back({e.y, e.mark, groupOf[e.mark], Index::kNone});
      } else if (Index::Height& h = heights->back(); h.other == Index::kNone && groupOf[e.mark] != h.group) {
        h.other = e.mark;
      }
    }
  index->markCells.build(index->marks, true);
  index->tallCells.build(index->tall, true);
  index->digest = digestOf(index->marks, {});
  index_ = std::move(index);
}

SharedMarks::~SharedMarks() = default;

namespace {

// Shared marks a column keeps off, given when it had kept off at of its own, all the groups but skipGroup.
struct SharedKeep {
  std::shared_ptr<const SharedMarks> marks;
  std::size_t at = 0, skipGroup = 0;
};

// What a placing keeps off, indexed: the marks' feet and heads in order down the page, for the
// tops a text may take just below or above them, and the marks and the texts the column drew
// itself by where they stand across, for what stands in a place's way. A top offered below (or
// above) a mark that reach allows lies inside the stretch the placing looks at, and so does the
// mark, unless it is drawn upside down (its top below its bottom): of the marks drawn the right
// way up, the feet (heads) are kept once for each height, with the first mark of that height;
// those of marks upside down are kept each, to be looked at against the stretch.
// The marks taller than a few lines (another strip's columns) are found by themselves too: one
// standing across from a text over all the tops it may take leaves it no place.
// Few marks are read through in their order instead. Shared marks are indexed by themselves, once.
struct MarkIndex {
  bool sorted = false;
  std::vector<PageBox> marks, texts, tall;
  std::vector<Edge> feet, heads, upsideDownFeet, upsideDownHeads;
  AcrossCells markCells, textCells, tallCells;
  SharedKeep shared;

  const SharedMarks::Index* sharedIndex() const { return shared.marks ? &shared.marks->index() : nullptr; }
  std::size_t sharedCount() const { return shared.marks ? shared.marks->index().marks.size() : 0; }
  // Where a mark of its own stands among all it keeps off, the shared ones given in their place.
  std::size_t rankOfOwn(std::size_t mark) const { return mark >= shared.at ? mark + sharedCount() : mark; }
  std::size_t rankOfShared(std::size_t mark) const { return shared.at + mark; }
  // More than the rank of any mark.
  std::size_t ranks() const { return marks.size() + sharedCount(); }
  // Whether f holds for any mark kept off, its own or shared.
  template <class F>
  bool anyMark(double left, double right, const F& f) const {
    if (std::any_of(marks.begin(), marks.end(), f)) return true;
    const SharedMarks::Index* s = sharedIndex();
    return s && s->markCells.any(left, right, f, s->skipped(shared.skipGroup));
  }
};

// Indexes the marks and texts index holds, in place.
void indexBoxes(MarkIndex& index) {
  const std::vector<PageBox>& marksKept = index.marks;
  // Room for every edge at once: a fence strip keeps off thousands of boxes, and lists grown a box
  // at a time would copy them over and over.
  index.feet.reserve(marksKept.size());
  index.heads.reserve(marksKept.size());
  for (std::uint32_t i = 0; i < marksKept.size(); ++i) {
    const PageBox& b = marksKept[i];
    const bool upsideDown = b.top > b.bottom;
    // An edge at no height offers no top.
    if (!std::isnan(b.bottom)) (upsideDown ? index.upsideDownFeet : index.feet).push_back({b.bottom, i});
    if (!std::isnan(b.top)) (upsideDown ? index.upsideDownHeads : index.heads).push_back({b.top, i});
  }
  index.sorted = marksKept.size() >= AcrossCells::kFew;
  const auto down = [](const Edge& a, const Edge& b) { return a.y < b.y || (a.y == b.y && a.mark < b.mark); };
  const auto sameHeight = [](const Edge& a, const Edge& b) { return a.y == b.y; };
  if (index.sorted) {
    for (std::vector<Edge>* edges : {&index.feet, &index.heads, &index.upsideDownFeet, &index.upsideDownHeads})
      std::sort(edges->begin(), edges->end(), down);
    for (std::vector<Edge>* edges : {&index.feet, &index.heads})
      edges->erase(std::unique(edges->begin(), edges->end(), sameHeight), edges->end());
  }
  for (const PageBox& b : marksKept)
    if (b.bottom - b.top > kTall) index.tall.push_back(b);
  index.markCells.build(index.marks);
  index.textCells.build(index.texts);
  index.tallCells.build(index.tall);
}

// A column's marks indexed for its placing. The index last built is kept, and serves again for the
// very same marks.
std::shared_ptr<const MarkIndex> indexOf(std::vector<PageBox> marks, std::vector<PageBox> texts, SharedKeep shared) {
  thread_local std::shared_ptr<const MarkIndex> last;
  if (last && last->shared.marks == shared.marks && last->shared.at == shared.at &&
      last->shared.skipGroup == shared.skipGroup && sameBoxes(last->marks, marks) && sameBoxes(last->texts, texts))
    return last;
  auto index = std::make_shared<MarkIndex>();
  index->marks = std::move(marks);
  index->texts = std::move(texts);
  index->shared = std::move(shared);
  indexBoxes(*index);
  last = index;
  return index;
}

// The marks as they are, not indexed: for a placing that only sets its texts again.
std::shared_ptr<MarkIndex> unindexed(std::vector<PageBox> marks, std::vector<PageBox> texts, SharedKeep shared) {
  auto index = std::make_shared<MarkIndex>();
  index->marks = std::move(marks);
  index->texts = std::move(texts);
  index->shared = std::move(shared);
  return index;
}

// One placing of a column's texts on a page, in the steps DepthTexts::place takes: measure each
// text, order them, and for each in turn bound where it may stand, find a place there, lead to it
// from its depth where it moved off, and draw it.
class Placing {
 public:
  // The marks are indexed (indexOf) for a placing, as they are (unindexed) for one that only sets
  // its texts again.
  Placing(veDAD& pdf, std::vector<DepthText>& texts, std::vector<double> ticks, std::vector<double> boxTops,
          std::vector<double> boxBottoms, std::shared_ptr<const MarkIndex> marks, std::vector<PageBox> tickLines,
          const std::vector<DepthRecord>& records, double bandTop, double bandBottom, Reads* reads)
      : pdf_(pdf), texts_(texts), ticks_(std::move(ticks)), boxTops_(std::move(boxTops)),
        boxBottoms_(std::move(boxBottoms)), marks_(std::move(marks)), tickLines_(std::move(tickLines)), reads_(reads) {
    std::sort(ticks_.begin(), ticks_.end());
    std::sort(boxTops_.begin(), boxTops_.end());
    std::sort(boxBottoms_.begin(), boxBottoms_.end());
    sideLines_.reserve(boxTops_.size() + boxBottoms_.size());
    std::merge(boxTops_.begin(), boxTops_.end(), boxBottoms_.begin(), boxBottoms_.end(),
               std::back_inserter(sideLines_));
    gatherRecords(records);
    // The band ends at the foot of the paper where the paper ends first.
    const double paper = pdf.GetPageHeight(false);
    bandTop_ = bandTop;
    bandBottom_ = paper > bandTop ? std::min(bandBottom, paper) : bandBottom;
    // The other columns' texts on the page count as set. Room is taken at once for what each text
    // sets (its lines, a leader and its elbow), as for the texts measured and placed: lists grown a
    // text at a time would be copied over and over, for every column of every page.
    const std::size_t before = onPage ? onPage->texts.size() : 0;
    taken_.reserve(before + 3 * texts_.size());
    if (onPage) taken_.assign(onPage->texts.begin(), onPage->texts.end());
    measured_.reserve(texts_.size());
    set_.reserve(texts_.size());
    placed_.reserve(texts_.size());
  }

  // The outcome of each text is kept in steps, or taken from steps instead of placing the texts.
  void recordInto(std::vector<PlanStep>& steps) { recording_ = &steps; }
  void replay(const std::vector<PlanStep>& steps) { replaying_ = &steps; }

  std::vector<PlacedDepthText> run() {
    const double before = pdf_.GetFontSize();
    measure();
    if (replaying_) {
      for (const PlanStep& step : *replaying_) setAgain(step);
    } else {
      order();
      fitEndLabels();
      trial();
      if (trialPlaced_) {
        // The trial that was kept placed the texts as this placing would: its outcomes are set.
        for (const PlanStep& step : trialSteps_) {
          if (recording_) recording_->push_back(step);
          setAgain(step);
        }
      } else {
        for (const Measured& m : measured_) placeOne(m);
      }
    }
    pdf_.SetFontSize(f(before));
    if (onPage && onPage->page == &pdf_) onPage->texts = std::move(taken_);
    return std::move(placed_);
  }

 private:
  // A top a text may take, and where it was offered, for two as near where it asked to stand.
  struct Top {
    double y;
    std::size_t order;
    double near = 0;  // how far it lies from where the text asked to stand
  };
  // The one text being placed and what is worked out for it once.
  struct Current {
    const Measured* m;
    const DepthText* t;
    bool tick;
    double left, right;          // across, with its ground
    double inkLeft, inkRight;    // across, its lines alone: what a leader ties to
    double spanTop, spanBottom;  // its stretch, top first
    double wanted;               // the top it asks for
    double recordTop, recordBottom;  // the record it belongs to, top first
  };

  // Each text fitted to its room and measured at its size. A scale's label is never broken nor
  // run across the column's lines: one too wide for its room even at the smallest size is left
  // out, and named. Any other text with a word that wide is drawn cut at its room's sides.
  void measure() {
    Measures& measures = kept();
    for (DepthText& t : texts_) {
      const double room = t.right - t.left;
      if (!(room > 0)) continue;
      fitInsideBand(t);
      pdf_.SetFontSize(f(t.fontSize));
      const Measure& m = measures.get(pdf_, t, [&] { return measureText(t, room); });
      if (t.text != m.text) {
        // The notes name the text as it was recorded.
        t.note = t.noteText();
        t.text = m.text;
      }
      const bool roomInStretch = std::fabs(t.spanBottom - t.spanTop) >= m.height + 2 * kSpacing;
      Measured placed{&t, m.size, m.line, m.height, std::min(m.natural, room), roomInStretch, t.rank, HUGE_VAL,
                      m.tooWide, m.broken, 0, 0, m.wrapped};
      atEnd(placed);
      // The page's top and foot labels are shown whatever their room: one too wide for it even at
      // the smallest size is drawn cut at its sides, and named as cut.
      if (tiedToTick(t.kind) && m.natural > room + 1e-4) {
        if (placed.end == 0) {
          leaveOut(t, "; it is left out.");
          continue;
        }
        placed.cut = true;
      }
      measured_.push_back(placed);
    }
  }

  // A scale's label on a tick at the band's top or foot, in a band that holds a line of it, is the
  // scale's top or foot label: it stands just inside that line whatever else is near. Its tick is
  // the first or the last, and a boundary's is on the line itself (the band begins half the line's
  // width inside it): a label of a tick below the page's first, or a boundary a little inside the
  // break, is read against the ticks about it like any other, and gives way where that finds it
  // no place.
  void atEnd(Measured& m) const {
    const DepthText& t = *m.t;
    if (!tiedToTick(t.kind) || bandBottom_ - bandTop_ < m.height) return;
    const double top = std::fabs(t.depthY - bandTop_), foot = std::fabs(t.depthY - bandBottom_);
    const bool boundary = t.kind == DepthTextKind::Boundary;
    const bool first = (ticks_.empty() || ticks_.front() >= t.depthY - kSameTick) &&
                       (!boundary || t.depthY <= bandTop_ + kSameTick);
    const bool last = (ticks_.empty() || ticks_.back() <= t.depthY + kSameTick) &&
                      (!boundary || t.depthY >= bandBottom_ - kSameTick);
    if (first && top <= kOneMark && top <= foot) m.end = 1, m.endOff = top;
    else if (last && foot <= kOneMark) m.end = 2, m.endOff = foot;
  }

  // A text shrunk into its stretch is shrunk into the part of it inside the band, clear of the
  // lines that bound it (a layer carried on from the page before into the sliver at the top).
  void fitInsideBand(DepthText& t) const {
    if (!(t.fitHeight > 0)) return;
    const double top = std::max(std::min(t.spanTop, t.spanBottom), bandTop_);
    const double bottom = std::min(std::max(t.spanTop, t.spanBottom), bandBottom_);
    const double inside = bottom - top - 2 * kSpacing - kBoundingLines;
    if (inside > 0 && inside < t.fitHeight) t.fitHeight = inside;
  }

  Measure measureText(const DepthText& t, double room) {
    Measure m;
    // A text shrunk into its box breaks its lines at the typed markers, as such a box reads them.
    m.text = t.fitHeight > 0 ? MiscExtends::ReplaceAllLineEndings(t.text) : t.text;
    m.size = t.fitHeight > 0 ? PDFExtends::SizeToFit(pdf_, room, t.fitHeight, m.text)
                             : PDFExtends::SizeToFitWidth(pdf_, room, m.text);
    pdf_.SetFontSize(f(m.size));
    m.line = pdf_.TextHeight();
    // A scale's label is one line of figures.
    m.height = tiedToTick(t.kind) ? m.line : std::max(PDFExtends::TextHeightWithin(pdf_, room, m.text), m.line);
    m.natural = PDFExtends::TextWidth(pdf_, m.text);
    // Only a text whose widest line is wider than the room can hold a word that is: in a box of
    // that width and no end of depth, a word that wide is all that can leave some of it over.
    if (m.natural > room + 1e-4) {
      constexpr double kEndless = 10000;
      m.tooWide = !PDFExtends::ShrinkToFit(pdf_, room, kEndless, m.text).fits;
      // Such a word (a sample's "(duplicate)" in a narrow column) is broken across lines where
      // it can be, rather than cut at the room's sides: all of it is read.
      if (m.tooWide && !tiedToTick(t.kind)) {
        if (std::string broken = breakWordsToFit(pdf_, m.text, room); !broken.empty()) {
          m.text = std::move(broken);
          m.tooWide = false;
          m.broken = true;
          m.height = std::max(PDFExtends::TextHeightWithin(pdf_, room, m.text), m.line);
          m.natural = PDFExtends::TextWidth(pdf_, m.text);
        }
      }
      // The lines the room breaks it into, as the box sets them.
      if (!m.tooWide && m.natural > room + 1e-4)
        for (const veDAD::TaggedLineBox& line : pdf_.TaggedLineBoxes(0, 0, f(room), m.text, 1))
          m.wrapped = std::max(m.wrapped, static_cast<double>(line.right - line.left));
    }
    return m;
  }

  // The scale's top and foot labels first, the grid's before a boundary's, the one nearest its
  // line before another near it; then lower ranks first; in a rank the texts whose stretch holds
  // them, so that a thin layer's text moved out of its stretch does not take the place of the next
  // layer's own; each down the page.
  void order() {
    std::stable_sort(measured_.begin(), measured_.end(), [](const Measured& a, const Measured& b) {
      if ((a.end != 0) != (b.end != 0)) return a.end != 0;
      // A grid's end label before a boundary's, which gives way to it however near its line.
      if (a.end != 0 && a.t->kind != b.t->kind) return a.t->kind == DepthTextKind::Scale;
      if (a.end != 0 && a.endOff != b.endOff) return a.endOff < b.endOff;
      if (a.rank != b.rank) return a.rank < b.rank;
      if (a.roomInStretch != b.roomInStretch) return a.roomInStretch;
      return a.t->depthY < b.t->depthY;
    });
  }

  // A text placed after a deeper text of its column waits for it: a text its stretch does not hold
  // for the texts whose stretch holds them, so that it does not take the next layer's place; a
  // sample's remark for the well's labels set in its column, which take their place first. But
  // where that leaves it no place at all (a thin layer at the band's top, the next layer's text
  // standing just below it; a remark at the band's top, a well label just below it), it is placed
  // in its depth order among them instead, and the texts after it move down. A trial placing,
  // which draws nothing, tells which of the texts that wait find no place; they are placed in depth
  // order where that leaves out fewer texts. Placed so, each takes the nearest place it finds; but
  // where that leaves out texts (the nearest place just below a well label's arrow, pushing the
  // label further than its few small lines reach), it stands instead no lower than the deeper
  // texts it waited for ask to stand, the texts above it moving up, where that leaves out fewer.
  // A text that found its place only because one above it waited may find none once that one
  // stands in its depth order (two layers too thin for their texts at the band's top, the deeper
  // one's text taking the room the shallower needs): it is put in its depth order too, a few
  // rounds at the most.
  void trial() {
    constexpr int kRounds = 4;
    // A label of the scale or of a boundary stands by its tick, in no order of depth: it waits for
    // nothing, and nothing waits for it. For each text, the lowest rank of the deeper texts placed
    // before it: a text waits where its stretch does not hold it, or where that rank is below its own.
    std::vector<int> before;
    const auto waits = [&](std::size_t i) {
      const Measured& m = measured_[i];
      return !tiedToTick(m.t->kind) && (!m.roomInStretch || before[i] < m.rank);
    };
    const auto reckonWaits = [&] {
      before.assign(measured_.size(), INT_MAX);
      bool any = false;
      for (std::size_t i = 0; i < measured_.size(); ++i) {
        if (tiedToTick(measured_[i].t->kind)) continue;
        for (std::size_t k = 0; k < i; ++k)
          if (!tiedToTick(measured_[k].t->kind) && measured_[k].t->depthY > measured_[i].t->depthY + kSameTick)
            before[i] = std::min(before[i], measured_[k].rank);
        any = any || waits(i);
      }
      return any;
    };
    if (!reckonWaits()) return;
    const std::vector<PageBox> taken = taken_;
    // Where the placing keeps a plan of its outcomes (a fence strip's column, whose texts wait for
    // trials on nearly every sheet), each trial keeps its outcomes too, so that those of the order
    // kept need not be found again. A log page's column seldom waits: keeping them there saves
    // little, and only churns the heap of a long job.
    const bool keepSteps = recording_ && !reads_;
    std::vector<PlanStep> steps, stepsAhead, bestSteps;
    const auto tryOrder = [&](std::vector<PlanStep>& into) { return dryRun(taken, keepSteps ? &into : nullptr); };
    std::vector<const DepthText*> out = tryOrder(bestSteps);
    std::vector<Measured> best = measured_;
    std::size_t fewest = out.size();
    bool bestAhead = false;
    for (int round = 0; round < kRounds && !out.empty(); ++round) {
      if (round > 0 && !reckonWaits()) break;
      bool promoted = false;
      for (std::size_t i = 0; i < measured_.size(); ++i)
        if (waits(i) && std::find(out.begin(), out.end(), measured_[i].t) != out.end()) {
          Measured& m = measured_[i];
          const Current c = asked(m);
          for (std::size_t k = 0; k < i; ++k) {
            const Measured& deeper = measured_[k];
            if (tiedToTick(deeper.t->kind) || !(deeper.t->depthY > m.t->depthY + kSameTick)) continue;
            const Current d = asked(deeper);
            if (d.left < c.right && c.left < d.right) m.aheadOf = std::min(m.aheadOf, d.wanted);
          }
          m.roomInStretch = true;
          m.rank = std::min(m.rank, before[i]);
          promoted = true;
        }
      if (!promoted) break;
      order();
      keepAhead_ = false;
      out = tryOrder(steps);
      bool ahead = false;
      if (!out.empty()) {
        keepAhead_ = true;
        std::vector<const DepthText*> outAhead = tryOrder(stepsAhead);
        keepAhead_ = false;
        if (outAhead.size() < out.size()) out = std::move(outAhead), ahead = true;
      }
      if (out.size() < fewest) {
        best = measured_, fewest = out.size(), bestAhead = ahead;
        bestSteps.swap(ahead ? stepsAhead : steps);
      }
    }
    measured_ = std::move(best);
    keepAhead_ = bestAhead;
    if (keepSteps) trialSteps_ = std::move(bestSteps), trialPlaced_ = true;
  }

  // A trial placing of the texts in their order, which draws nothing: the texts it leaves out, and
  // into steps (where given) each text's outcome. What it set is taken back, the page's texts
  // left as taken. A trial of an order that begins as the last trial's did goes on from where the
  // two orders part: a text is placed by what was set before it alone, so the texts up to there
  // stand as they stood.
  std::vector<const DepthText*> dryRun(const std::vector<PageBox>& taken, std::vector<PlanStep>* steps = nullptr) {
    dry_ = true;
    dryRecording_ = steps;
    if (steps) steps->clear();
    leftOut_.clear();
    LastTrial& last = lastTrial_;
    std::size_t from = 0;
    // A placing that tells what it read reads all again.
    if (!reads_ && last.made && last.takenAtStart == taken.size() && last.withSteps == (steps != nullptr)) {
      const std::size_t n = std::min(measured_.size(), last.order.size());
      // The top a text ahead of deeper ones may take depends on whether it is kept ahead.
      while (from < n && sameMeasured(measured_[from], last.order[from]) &&
             (keepAhead_ == last.ahead || !(measured_[from].aheadOf < HUGE_VAL)))
        ++from;
    }
    last.after.resize(from + 1);
    if (from == 0) {
      last.after[0] = {taken_.size(), 0, 0, 0, 0};
    } else {
      const LastTrial::Sizes& at = last.after[from];
      taken_.assign(last.taken.begin(), last.taken.begin() + static_cast<std::ptrdiff_t>(at.taken));
      set_.assign(last.set.begin(), last.set.begin() + static_cast<std::ptrdiff_t>(at.set));
      measuredLabels_.assign(last.measuredLabels.begin(),
                             last.measuredLabels.begin() + static_cast<std::ptrdiff_t>(at.measuredLabels));
      leftOut_.assign(last.leftOut.begin(), last.leftOut.begin() + static_cast<std::ptrdiff_t>(at.leftOut));
      if (steps) steps->assign(last.steps.begin(), last.steps.begin() + static_cast<std::ptrdiff_t>(at.steps));
    }
    for (std::size_t i = from; i < measured_.size(); ++i) {
      placeOne(measured_[i]);
      last.after.push_back(
          {taken_.size(), set_.size(), measuredLabels_.size(), leftOut_.size(), steps ? steps->size() : 0});
    }
    last.made = true;
    last.order = measured_;
    last.ahead = keepAhead_;
    last.takenAtStart = taken.size();
    last.withSteps = steps != nullptr;
    last.taken.swap(taken_);
    last.set.swap(set_);
    last.measuredLabels.swap(measuredLabels_);
    last.leftOut = leftOut_;
    if (steps) last.steps = *steps;
    dry_ = false;
    dryRecording_ = nullptr;
    taken_ = taken;
    set_.clear();
    measuredLabels_.clear();
    return leftOut_;
  }

  static bool sameMeasured(const Measured& a, const Measured& b) {
    return a.t == b.t && a.size == b.size && a.line == b.line && a.height == b.height && a.width == b.width &&
           a.roomInStretch == b.roomInStretch && a.rank == b.rank && a.aheadOf == b.aheadOf && a.cut == b.cut &&
           a.broken == b.broken && a.end == b.end && a.endOff == b.endOff && a.ink == b.ink;
  }

  // The scale's top and foot labels, which take their place first, are set smaller where that
  // leaves room beside them for a measured depth's label that finds none at their size: a trial
  // placing, a point smaller at a time down to the smallest, tells.
  void fitEndLabels() {
    const auto near = [](const Measured& end, const DepthText& t) {
      return t.kind == DepthTextKind::Boundary && t.left < end.t->right && end.t->left < t.right &&
             std::fabs(t.depthY - end.t->depthY) < 3 * end.line;
    };
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < measured_.size(); ++i)
      if (measured_[i].end != 0 && measured_[i].t->kind == DepthTextKind::Scale &&
          std::any_of(measured_.begin(), measured_.end(), [&](const Measured& m) { return near(measured_[i], *m.t); }))
        ends.push_back(i);
    if (ends.empty()) return;
    const std::vector<PageBox> taken = taken_;
    // Where even the smallest size leaves the measured label no place, the end label keeps its own.
    for (const std::size_t i : ends) {
      const Measured asked = measured_[i];
      for (;;) {
        const std::vector<const DepthText*> out = dryRun(taken);
        Measured& end = measured_[i];
        if (std::none_of(out.begin(), out.end(), [&](const DepthText* t) { return near(end, *t); })) break;
        Measured less = end;
        if (!smaller(less, std::max(end.size - 1, kSmallest))) {
          end = asked;
          break;
        }
        end = less;
      }
    }
  }

  // Where the text asks to stand: across its room, with its ground, and the top it asks for.
  static Current asked(const Measured& m) {
    const DepthText& t = *m.t;
    const auto [recordTop, recordBottom] = recordOf(t);
    Current c{&m, &t, tiedToTick(t.kind), t.left, 0, 0, 0, std::min(t.spanTop, t.spanBottom),
              std::max(t.spanTop, t.spanBottom), 0, recordTop, recordBottom};
    if (t.horizontal == 2) c.left = t.right - m.width;
    else if (t.horizontal == 4) c.left = t.left + (t.right - t.left - m.width) / 2;
    c.right = c.left + m.width;
    c.inkLeft = c.left;
    c.inkRight = c.right;
    // Broken into lines narrower than its room, its letters stand across only the widest of them.
    if (m.ink > 0 && m.ink < m.width) {
      if (t.horizontal == 2) c.inkLeft = c.inkRight - m.ink;
      else if (t.horizontal == 4) c.inkLeft += (m.width - m.ink) / 2, c.inkRight = c.inkLeft + m.ink;
      else c.inkRight = c.inkLeft + m.ink;
    }
    // A text's ground is part of what it takes: nothing else may stand where it is laid.
    if (t.groundRight > t.groundLeft) {
      c.left = std::min(c.left, t.groundLeft);
      c.right = std::max(c.right, t.groundRight);
    }
    c.wanted = (c.spanTop + c.spanBottom - m.height) / 2;
    if (t.vertical == 8) c.wanted = c.spanTop;
    else if (t.vertical == 16) c.wanted = c.spanBottom - m.height;
    return c;
  }

  void placeOne(const Measured& asMeasured) {
    Measured m = asMeasured;
    const DepthText& t = *m.t;
    pdf_.SetFontSize(f(m.size));
    Current c = asked(m);
    // Near its depth first: wholly on its own side of the records of its kind about it, set
    // smaller where that needs it, then its middle there, set smaller where that finds it a place;
    // a text that finds none stacks a few lines off, with a leader, set smaller where that needs it.
    const auto attempt = [&](double reach, bool stacked, bool whole) -> std::optional<Spot> {
      m = asMeasured;
      pdf_.SetFontSize(f(m.size));
      c = asked(m);
      for (;;) {
        if (std::optional<Spot> found = findPlace(c, bound(c, reach, whole), stacked)) return found;
        if (!smaller(m, std::max(m.size - 1, kSmallest))) return std::nullopt;
        c = asked(m);
      }
    };
    std::optional<Spot> spot;
    if (!c.tick) spot = attempt(kReach, false, true);
    if (!spot) spot = attempt(kReach, false, false);
    if (!spot && !c.tick) spot = attempt(kStackReach, true, false);
    if (!spot && !c.tick) {
      m = asMeasured;
      pdf_.SetFontSize(f(m.size));
      c = asked(m);
    }
    // A label of the grid crowded off its tick by a measured depth's label gives way to it without
    // a word: its tick still reads.
    if (!spot && t.kind == DepthTextKind::Scale && gaveWay(c)) {
      if (dry_) leftOut_.push_back(&t);
      return;
    }
    // A paragraph with no room below where it hangs and no place whole up the page hangs all the
    // same, cut at the foot.
    if (!spot && t.paragraph && bandBottom_ - std::max(c.wanted, bandTop_) < m.height + 2 * kSpacing) {
      keep(PlanStep::kHung, m, {});
      hang(c);
      return;
    }
    if (!spot) {
      keep(PlanStep::kLeftOut, m, {});
      leaveOut(t, "; it is left out.");
      return;
    }
    keep(PlanStep::kPlaced, m, *spot);
    set(c, *spot);
  }

  // A text drawn where it was placed, and its leader: over the text's ground, which would hide it.
  void set(const Current& c, const Spot& spot) {
    draw(c, spot);
    lead(spot);
    if (c.t->kind == DepthTextKind::Boundary) measuredLabels_.push_back(taken_.back());
  }

  // What a text's placing came to, where a plan keeps it.
  void keep(PlanStep::Outcome outcome, const Measured& m, const Spot& spot) {
    std::vector<PlanStep>* into = dry_ ? dryRecording_ : recording_;
    if (into) into->push_back({outcome, static_cast<std::size_t>(m.t - texts_.data()), m, spot});
  }

  // A text set again as a plan kept it: as placeOne sets it once it knows its outcome.
  void setAgain(const PlanStep& step) {
    Measured m = step.m;
    m.t = &texts_[step.text];
    pdf_.SetFontSize(f(m.size));
    const Current c = asked(m);
    switch (step.outcome) {
      case PlanStep::kHung:
        hang(c);
        break;
      case PlanStep::kLeftOut:
        leaveOut(*m.t, "; it is left out.");
        break;
      case PlanStep::kPlaced:
        set(c, step.spot);
        break;
    }
  }

  // The text measured at a smaller size, no smaller than the smallest: false where that changes
  // nothing (it is already set that small, or a word of it then is too wide for its room). The
  // writer is left at the new size.
  bool smaller(Measured& m, double size) {
    Measures& measures = kept();
    DepthText& t = *m.t;
    if (!(size < m.size - 1e-6)) return false;
    const double room = t.right - t.left;
    const double asked = t.fontSize;
    t.fontSize = size;
    pdf_.SetFontSize(f(size));
    const Measure& again = measures.get(pdf_, t, [&] { return measureText(t, room); });
    t.fontSize = asked;
    if (again.text != t.text || again.tooWide || !(again.size < m.size - 1e-6)) {
      pdf_.SetFontSize(f(m.size));
      return false;
    }
    m.size = again.size;
    m.line = again.line;
    m.height = again.height;
    m.width = std::min(again.natural, room);
    m.ink = again.wrapped;
    pdf_.SetFontSize(f(m.size));
    return true;
  }

  // Whether a label of the grid finds a place where the measured depths' labels set before it did
  // not stand.
  bool gaveWay(const Current& c) {
    if (measuredLabels_.empty()) return false;
    const std::vector<PageBox> taken = taken_;
    std::erase_if(taken_, [&](const PageBox& b) {
      return std::find_if(measuredLabels_.begin(), measuredLabels_.end(), [&](const PageBox& m) {
               return m.left == b.left && m.top == b.top && m.right == b.right && m.bottom == b.bottom;
             }) != measuredLabels_.end();
    });
    const bool found = findPlace(c, bound(c, kReach), false).has_value();
    taken_ = taken;
    return found;
  }

  // A paragraph too tall for the room below where it hangs, with no place whole: set there, cut at
  // the band's foot.
  void hang(const Current& c) {
    const DepthText& t = *c.t;
    if (reads_) reads_->emplace_back(-HUGE_VAL, HUGE_VAL);
    // Its first line, which it is read at, no nearer another record of its kind than its own: a
    // paragraph centred on its sample would hang its first line beside the samples above, and one
    // hung from a sample less than a line above the next would read at the next one's depth. It
    // hangs higher where that needs it, no higher than the band's top.
    const double firstLine = c.m->line / 2;
    const Reach own = ownRecord(c);
    const double top = std::min(std::max({c.wanted, bandTop_ + kSpacing, own.low - firstLine}), own.high - firstLine);
    const double cut = bandBottom_ - kSpacing - top;
    const PageBox box{c.left, top, c.right, top + cut};
    // Hung higher than it asked, its letters may reach a text the column drew itself.
    const PageBox letters{box.left, box.top + roomAboveLetters(*c.m), box.right, box.bottom};
    const bool clear =
        top >= bandTop_ + kSpacing - 1e-9 && cut >= c.m->line &&
        std::none_of(taken_.begin(), taken_.end(), [&](const PageBox& other) { return overlaps(box, other); }) &&
        !marks_->anyMark(box.left, box.right, [&](const PageBox& other) { return overlaps(box, other, kMarkSpacing); }) &&
        std::none_of(marks_->texts.begin(), marks_->texts.end(),
                     [&](const PageBox& other) { return crosses(letters, other); });
    if (!clear) {
      leaveOut(t, "; it is left out.");
      return;
    }
    taken_.push_back(box);
    set_.push_back({t.depthY, box});
    if (dry_) return;
    beginCut(c, top, cut);
    const std::string rest =
        pdf_.DrawTaggedBox(f(t.left), f(top), f(t.right - t.left), f(cut), t.text, 8 | t.horizontal, 1, 0, 255);
    endCut(c);
    noteBroken(c);
    if (!rest.empty() && t.hasNote())
      addJobNote("There was no room for all of " + t.noteText() + "; it is cut at the foot of the page.");
    placed_.push_back({box, c.m->size, false, {}});
  }

  // Where the text's top may stand: the scale's top and foot labels just inside their lines; any
  // other scale or boundary label no nearer another tick than its own; any other text anywhere
  // inside its stretch, or within reach lines of itself (besides what brings it inside the band)
  // from where it asked to stand and from its stretch. Always inside the band.
  Reach bound(const Current& c, double reach, bool whole = false) const {
    const double height = c.m->height;
    if (c.m->end == 1) return {bandTop_, bandTop_};
    if (c.m->end == 2) return {bandBottom_ - height, bandBottom_ - height};
    Reach r = c.tick ? tickBound(c) : Reach{};
    if (!c.tick) {
      // From where it asked to stand, once inside the band, and from its stretch.
      const double inside =
          std::clamp(c.wanted, bandTop_ + kSpacing, std::max(bandTop_, bandBottom_ - height - kSpacing));
      const double lines = reach * c.m->line;
      r.low = std::min(std::max(inside - lines, c.spanTop - lines - height), c.spanTop);
      r.high = std::max(std::min(inside + lines, c.spanBottom + lines), c.spanBottom - height);
      // Where it is read (its middle; a paragraph's first line, which it hangs from) nearer its own
      // record than any other of its kind: the bound is its own depth's, whatever stands above it.
      // Wholly there, where it is asked for: the first place a crowded text looks for, set
      // smaller, so that it leaves the texts beside it their own room.
      const Reach own = ownRecord(c);
      const double readAt = whole ? 0 : c.t->paragraph ? c.m->line / 2 : height / 2;
      r.low = std::max(r.low, own.low - readAt);
      r.high = std::min(r.high, own.high - (whole ? height : readAt));
    }
    // Inside the band; a scale too short for a line of its labels keeps them on their ticks.
    if (!c.tick || bandBottom_ - bandTop_ >= height) {
      r.low = std::max(r.low, bandTop_ + (c.tick ? 0 : kSpacing));
      r.high = std::min(r.high, bandBottom_ - height - (c.tick ? 0 : kSpacing));
    }
    return r;
  }

  // The records of the column's texts (and those recorded without a text), each kind sorted by its
  // ends: its stretches by their bottoms, and by their tops.
  void gatherRecords(const std::vector<DepthRecord>& records) {
    for (const DepthRecord& r : records) records_[static_cast<std::size_t>(r.kind)].byBottom.push_back(r);
    for (const DepthText& t : texts_)
      if (!tiedToTick(t.kind)) {
        const auto [top, bottom] = recordOf(t);
        records_[static_cast<std::size_t>(t.kind)].byBottom.push_back({t.kind, top, bottom, t.group});
      }
    for (Records& r : records_) {
      r.byTop = r.byBottom;
      std::sort(r.byBottom.begin(), r.byBottom.end(),
                [](const DepthRecord& a, const DepthRecord& b) { return a.bottom < b.bottom; });
      std::sort(r.byTop.begin(), r.byTop.end(), [](const DepthRecord& a, const DepthRecord& b) { return a.top < b.top; });
    }
  }

  // Where a text's reading height may lie: nearer its own stretch than the nearest record of its
  // kind above it and the nearest below, and anywhere in its own stretch. A record that overlaps
  // its stretch (its own, or one as deep) is no other's, nor is one of its group.
  Reach ownRecord(const Current& c) const {
    Reach r;
    const Records& rec = records_[static_cast<std::size_t>(c.t->kind)];
    const auto other = [&](const DepthRecord& d) { return c.t->group == 0 || d.group != c.t->group; };
    const auto pastTop = std::upper_bound(rec.byBottom.begin(), rec.byBottom.end(), c.recordTop + kSameTick,
                                          [](double y, const DepthRecord& d) { return y < d.bottom; });
    for (auto above = pastTop; above != rec.byBottom.begin();) {
      --above;
      if (above->top < c.recordTop - kSameTick && other(*above)) {
        r.low = std::min((above->bottom + c.recordTop) / 2 + kNearer, c.recordTop);
        break;
      }
    }
    const auto fromBottom = std::lower_bound(rec.byTop.begin(), rec.byTop.end(), c.recordBottom - kSameTick,
                                             [](const DepthRecord& d, double y) { return d.top < y; });
    for (auto below = fromBottom; below != rec.byTop.end(); ++below)
      if (below->bottom > c.recordBottom + kSameTick && other(*below)) {
        r.high = std::max((c.recordBottom + below->top) / 2 - kNearer, c.recordBottom);
        break;
      }
    return r;
  }

  // A reader reads a scale's label at the middle of its figures, which stands a little below the
  // middle of its line: that middle nearer its own tick than the ticks above and below it.
  Reach tickBound(const Current& c) const {
    const double depth = c.t->depthY;
    const double figures = pdf_.FiguresMiddle();
    // The ticks and side lines are sorted: the nearest above and below are found by halving, and
    // the bounds they give grow with the tick, so the nearest one sets them.
    const auto lastBelow = [](const std::vector<double>& sorted, double y) {
      const auto at = std::lower_bound(sorted.begin(), sorted.end(), y);
      return at == sorted.begin() ? sorted.end() : at - 1;
    };
    const auto firstAbove = [](const std::vector<double>& sorted, double y) {
      return std::upper_bound(sorted.begin(), sorted.end(), y);
    };
    Reach r;
    // Halfway to a tick under a point from its own, less the margin, would keep a label's figures
    // off their own tick. A grid's label so crowded gives way to the measured depth's beside it; a
    // measured depth's label (a boundary's, the boring's bottom a fraction of a point from a grid
    // tick) keeps halfway to the ticks beyond, and the mark's reading below holds it to its mark.
    const double sameTick = c.t->kind == DepthTextKind::Scale ? kSameTick : 2 * kNearer;
    if (const auto above = lastBelow(ticks_, depth - sameTick); above != ticks_.end())
      r.low = (*above + depth) / 2 + kNearer - figures;
    if (const auto below = firstAbove(ticks_, depth + sameTick); below != ticks_.end())
      r.high = (*below + depth) / 2 - kNearer - figures;
    // Ticks closer to its own than a reader tells apart print as one mark with it, read at any of
    // its ticks: the figures stand nearer each tick of their own mark than any tick beyond it. A
    // tick further than that from its own is another depth's, even where a run of ticks a point or
    // two apart leads on to it: a reader tells it from the label's own tick.
    const auto ownAt = std::lower_bound(ticks_.begin(), ticks_.end(), depth);
    const auto markFirst =
        std::partition_point(ticks_.begin(), ownAt, [&](double tick) { return depth - tick > kOneMark; });
    const auto pastOwn = firstAbove(ticks_, depth);
    const auto markEnd =
        std::partition_point(pastOwn, ticks_.end(), [&](double tick) { return tick - depth <= kOneMark; });
    const double markTop = markFirst != ownAt ? *markFirst : depth;
    const double markBottom = markEnd != pastOwn ? *(markEnd - 1) : depth;
    if (const auto above = lastBelow(ticks_, markTop); above != ticks_.end())
      r.low = std::max(r.low, (*above + markBottom) / 2 + kNearer - figures);
    if (const auto below = firstAbove(ticks_, markBottom); below != ticks_.end())
      r.high = std::min(r.high, (*below + markTop) / 2 - kNearer - figures);
    // The scale's top and foot lines read as ticks too: a label just inside one is read at it.
    // A mark that prints as one with the line is read there as well.
    const bool band = bandBottom_ > bandTop_;
    if (band && markTop - bandTop_ > kOneMark) r.low = std::max(r.low, (bandTop_ + markBottom) / 2 + kNearer - figures);
    if (band && bandBottom_ - markBottom > kOneMark)
      r.high = std::min(r.high, (bandBottom_ + markTop) / 2 - kNearer - figures);
    // A line beside the scale (a sample's box in the next column) reads as a tick too, but not at
    // the scale's top and foot: their labels always stand just inside the lines, where a box
    // beginning near the break cannot be taken for the page's end. One that prints as one mark
    // with the tick the figures may stand beside, but not past it, where they would read at the
    // box. Where that line bounds a box lying beyond it, away from the tick, what is drawn in the
    // box runs into the line at the side (a sampler's strokes) and thickens it away from the tick:
    // set on the line the figures would read at the box, so they stand a point from the tick at
    // most. A grid's label crowded off so far gives way to the measured depth beside it, and a
    // boundary's is named. Lines as near each other as a mark's (the double line a box may end
    // in) print as one mark, read at its middle: one reaching past what is one with the tick is a
    // mark of its own, and the figures stand nearer their own mark's middle than its.
    const bool atEnd = depth <= bandTop_ + kOneMark || depth >= bandBottom_ - kOneMark;
    const auto anyFrom = [](const std::vector<double>& sorted, double from, double to) {
      const auto at = std::lower_bound(sorted.begin(), sorted.end(), from);
      return at != sorted.end() && *at <= to;
    };
    if (!atEnd) {
      const double ownMiddle = (markTop + markBottom) / 2;
      if (const auto above = lastBelow(sideLines_, depth - kBesideTick); above != sideLines_.end())
        r.low = std::max(r.low, (*above + depth) / 2 + kNearer - figures);
      if (const auto below = firstAbove(sideLines_, depth + kBesideTick); below != sideLines_.end())
        r.high = std::min(r.high, (*below + depth) / 2 - kNearer - figures);
      if (const auto above = lastBelow(sideLines_, depth - kOnTick); above != sideLines_.end()) {
        double far = *above;
        for (auto line = above; line != sideLines_.begin() && far - *(line - 1) <= kOneMark;) far = *--line;
        const double beside = anyFrom(boxBottoms_, far, *above) ? depth - kOnTick : *above;
        r.low = std::max(r.low, depth - far > kBesideTick ? ((far + *above) / 2 + ownMiddle) / 2 + kNearer - figures
                                                           : beside - figures);
      }
      if (const auto below = firstAbove(sideLines_, depth + kOnTick); below != sideLines_.end()) {
        double far = *below;
        for (auto line = below + 1; line != sideLines_.end() && *line - far <= kOneMark; ++line) far = *line;
        const double beside = anyFrom(boxTops_, *below, far) ? depth + kOnTick : *below;
        r.high = std::min(r.high, far - depth > kBesideTick ? ((far + *below) / 2 + ownMiddle) / 2 - kNearer - figures
                                                             : beside - figures);
      }
    }
    return r;
  }

  // The nearest free top to where the text asked to stand within reach, with a leader where it no
  // longer meets its stretch; none when every top is taken. A stacked text's leader crosses no
  // line of the column but those bounding its stretch, and may run beside the texts stacked
  // before it; one within about a line may step over a line.
  std::optional<Spot> findPlace(const Current& c, const Reach& reach, bool stacked) {
    const double height = c.m->height;
    // Only what stands between the highest top tried (or the stretch, which a leader reaches)
    // and the foot of the lowest, with room for the spacing, can be in the way or give a top: the
    // rest of the page is passed over.
    const double windowTop = std::min(reach.low, c.spanTop) - kSpacing - 1e-3;
    const double windowBottom = std::max(reach.high + height, c.spanBottom) + kSpacing + 1e-3;
    if (reads_) reads_->emplace_back(windowTop, windowBottom);
    // A mark across from the text from above the highest top it may take to below the foot of
    // the lowest leaves it no place (a scale's label stands on its tick whatever is drawn there).
    const auto across = [&](const PageBox& o) { return o.bottom > reach.high && o.top < reach.low + height; };
    if (!c.tick) {
      const SharedMarks::Index* shared = marks_->sharedIndex();
      if (marks_->tallCells.any(c.left, c.right, across) ||
          (shared && shared->tallCells.any(c.left, c.right, across, shared->tallSkipped(marks_->shared.skipGroup))))
        return std::nullopt;
    }
    within(taken_, windowTop, windowBottom, windowTaken_);
    // A label of the scale keeps off the ticks drawn into the column across from it.
    windowTickLines_.clear();
    if (c.tick)
      for (const PageBox& line : tickLines_)
        if (line.left < c.right && c.left < line.right && !(line.bottom < windowTop) && !(line.top > windowBottom))
          windowTickLines_.push_back(line);
    const auto open = [&](double top) { return reach.holds(top); };
    const auto inWindow = [&](const PageBox& b) { return !(b.bottom < windowTop) && !(b.top > windowBottom); };
    // A leader runs from the text's middle, else from nearer either end where something stands
    // in the way.
    // A leader ties to the text's lines, not to the white ground laid about them, which it crosses.
    const double middle = (c.inkLeft + c.inkRight) / 2, half = (c.inkRight - c.inkLeft) / 2;
    xs_.assign({middle, c.inkRight - kLeaderReach, c.inkLeft + kLeaderReach, middle + half / 2, middle - half / 2});
    // A stacked text's leader may run beside the texts stacked before it, in a lane of the room
    // beside its own text, or of the margin beside that room, the lanes nearest the text first: the
    // leaders of a stack nest.
    if (stacked) {
      const bool margin = c.t->laneRight > c.t->laneLeft;
      double laneLeft = margin ? std::min(c.t->left, c.t->laneLeft) : c.t->left;
      double laneRight = margin ? std::max(c.t->right, c.t->laneRight) : c.t->right;
      // A value set about its graph's point has a room that may reach past the column's lines; its
      // leader stays inside the graph its ground may reach across.
      if (c.t->groundReachRight > c.t->groundReachLeft) {
        laneLeft = std::max(laneLeft, c.t->groundReachLeft);
        laneRight = std::min(laneRight, c.t->groundReachRight);
      }
      for (int lane = 1; lane <= kLanes; ++lane) {
        const double step = lane * kLaneSpacing;
        if (const double x = c.inkLeft - kLeaderGap - step + kLaneSpacing; x - kLeaderWidth > laneLeft) xs_.push_back(x);
        if (const double x = c.inkRight + kLeaderGap + step - kLaneSpacing; x + kLeaderWidth < laneRight)
          xs_.push_back(x);
      }
    }
    // A text tied to a line drawn across its depth may lead from the line's end beside it as well.
    const bool tied = c.t->tiedToLine();
    if (tied) xs_.push_back(c.t->tieRight <= c.inkLeft ? c.t->tieRight - kLeaderWidth : c.t->tieLeft + kLeaderWidth);
    // The text, its leaders and their elbows all stand across from the text or its leaders' xs:
    // what stands wholly beside that is in no place's way. A sheet of many strips side by side has
    // hundreds of such boxes down the window, which each place tried would otherwise pass over.
    double acrossLeft = c.left, acrossRight = c.right;
    for (const double x : xs_)
      acrossLeft = std::min(acrossLeft, x - kLeaderWidth), acrossRight = std::max(acrossRight, x + kLeaderWidth);
    const auto beside = [&](const PageBox& other) { return !(other.left < acrossRight && acrossLeft < other.right); };
    nearKeptOff_.clear();
    nearKeptOffTexts_.clear();
    marks_->markCells.find(acrossLeft, acrossRight, inWindow, nearKeptOff_);
    if (const SharedMarks::Index* shared = marks_->sharedIndex())
      shared->markCells.find(acrossLeft, acrossRight, inWindow, nearKeptOff_,
                             shared->skipped(marks_->shared.skipGroup));
    marks_->textCells.find(acrossLeft, acrossRight, inWindow, nearKeptOffTexts_);
    // Of the texts set and the ticks down the window, those beside all that are in no place's way.
    for (const auto& [window, near] :
         {std::pair{&windowTaken_, &nearTaken_}, std::pair{&windowTickLines_, &nearTickLines_}}) {
      near->clear();
      std::copy_if(window->begin(), window->end(), std::back_inserter(*near),
                   [&](const PageBox& b) { return !beside(b); });
    }
    // Where it asked to be, else just below or above something in the way, nearest that first:
    // in the order the tops are offered where two are as near, where it asked first, then below
    // and above each mark in turn, each text set, each tick. Only the tops its reach allows are
    // tried, so only those are gathered and ordered, and a top offered twice is tried once. Where
    // it asked comes first of all (none is nearer), and is where most texts stand: the others are
    // gathered and ordered only where it is no place.
    tops_.clear();
    if (const double asked = std::clamp(c.wanted, std::min(reach.low, reach.high), std::max(reach.low, reach.high));
        open(asked))
      tops_.push_back({asked, 0});
    bool gathered = false;
    for (std::size_t k = 0;; ++k) {
      if (k == tops_.size()) {
        if (gathered) break;
        gathered = true;
        gatherTops(c, reach, windowTop, windowBottom);
        // Where the text itself does not stand clear, no leader makes the top a place: only the
        // tops where it does are ordered, nearest first. Each place a top is offered from offers
        // one height, so two tops as near and offered from the same place are one top: those left
        // come in the order all the tops would.
        const auto from = tops_.begin() + static_cast<std::ptrdiff_t>(k);
        tops_.erase(std::remove_if(from, tops_.end(),
                                   [&](const Top& t) { return !inOrder(c, t.y) || !standsClear(c, t.y); }),
                    tops_.end());
        for (auto t = tops_.begin() + static_cast<std::ptrdiff_t>(k); t != tops_.end(); ++t)
          t->near = std::fabs(t->y - c.wanted);
        std::sort(tops_.begin() + static_cast<std::ptrdiff_t>(k), tops_.end(), [](const Top& a, const Top& b) {
          return a.near < b.near || (a.near == b.near && a.order < b.order);
        });
        if (k == tops_.size()) break;
      }
      const double top = tops_[k].y;
      // Where it asked, tried before the others are gathered, is looked at here.
      if (!gathered && (!inOrder(c, top) || !standsClear(c, top))) continue;
      for (const double x : xs_) {
        const Spot spot = spotAt(c, top, x);
        if (tied && spot.hasLeader && (x < c.t->tieLeft || x > c.t->tieRight)) continue;
        if (leadsClear(c, spot, stacked)) return spot;
        if (!spot.hasLeader) break;
      }
    }
    return std::nullopt;
  }

  // The tops a text may take besides where it asked, as findPlace offers them: below and above each
  // mark in turn, each text set, each tick, where reach allows.
  void gatherTops(const Current& c, const Reach& reach, double windowTop, double windowBottom) {
    const double height = c.m->height;
    const auto open = [&](double top) { return reach.holds(top); };
    const auto inWindow = [&](const PageBox& b) { return !(b.bottom < windowTop) && !(b.top > windowBottom); };
    std::size_t order = 1;
    if (!c.tick) {
      const auto below = [](double bottom) { return bottom + kMarkSpacing + 1e-6; };
      const auto above = [&](double top) { return top - kMarkSpacing - height - 1e-6; };
      const auto anywhere = [](const PageBox&) { return true; };
      markTops(marks_->feet, below, reach, 0, anywhere);
      markTops(marks_->heads, above, reach, 1, anywhere);
      markTops(marks_->upsideDownFeet, below, reach, 0, inWindow);
      markTops(marks_->upsideDownHeads, above, reach, 1, inWindow);
      if (const SharedMarks::Index* shared = marks_->sharedIndex()) {
        sharedTops(shared->feet, below, reach, 0);
        sharedTops(shared->heads, above, reach, 1);
        sharedTops(*shared, shared->upsideDownFeet, below, reach, 0, inWindow);
        sharedTops(*shared, shared->upsideDownHeads, above, reach, 1, inWindow);
      }
    }
    order += 2 * marks_->ranks();
    for (const std::vector<PageBox>* boxes : {&windowTaken_, &windowTickLines_})
      for (const PageBox& other : *boxes) {
        const double spacing = boxes == &windowTaken_ ? kSpacing : kMarkSpacing;
        if (const double below = other.bottom + spacing + 1e-6; open(below)) tops_.push_back({below, order});
        if (const double above = other.top - spacing - height - 1e-6; open(above)) tops_.push_back({above, order + 1});
        order += 2;
      }
  }

  // The tops just below (or above) the marks that reach allows, from the marks' feet (or heads) in
  // order down the page: top(y) grows with y, so those tops are one run of them.
  template <class TopAt, class InWindow>
  void markTops(const std::vector<Edge>& edges, const TopAt& topAt, const Reach& reach, std::size_t side,
                const InWindow& inWindow) {
    if (!marks_->sorted) {
      for (const Edge& e : edges)
        if (const double top = topAt(e.y); reach.holds(top) && inWindow(marks_->marks[e.mark]))
          tops_.push_back({top, 1 + 2 * marks_->rankOfOwn(e.mark) + side});
      return;
    }
    const auto first =
        std::partition_point(edges.begin(), edges.end(), [&](const Edge& e) { return topAt(e.y) < reach.low; });
    const std::size_t from = tops_.size();
    for (auto e = first; e != edges.end(); ++e) {
      const double top = topAt(e->y);
      if (!(top <= reach.high)) break;
      if (!inWindow(marks_->marks[e->mark])) continue;
      const std::size_t order = 1 + 2 * marks_->rankOfOwn(e->mark) + side;
      if (tops_.size() > from && tops_.back().y == top) tops_.back().order = std::min(tops_.back().order, order);
      else tops_.push_back({top, order});
    }
  }

  // As markTops, for the shared marks of every group but the column's own: the heights of the
  // marks drawn the right way up, each by its first mark outside that group.
  template <class TopAt>
  void sharedTops(const std::vector<SharedMarks::Index::Height>& heights, const TopAt& topAt, const Reach& reach,
                  std::size_t side) {
    const std::size_t skip = marks_->shared.skipGroup;
    const auto first = std::partition_point(heights.begin(), heights.end(), [&](const SharedMarks::Index::Height& h) {
      return topAt(h.y) < reach.low;
    });
    for (auto h = first; h != heights.end(); ++h) {
      const double top = topAt(h->y);
      if (!(top <= reach.high)) break;
      const std::uint32_t mark = h->group != skip ? h->mark : h->other;
      if (mark == SharedMarks::Index::kNone) continue;
      tops_.push_back({top, 1 + 2 * marks_->rankOfShared(mark) + side});
    }
  }
  template <class TopAt, class InWindow>
  void sharedTops(const SharedMarks::Index& shared, const std::vector<Edge>& edges, const TopAt& topAt,
                  const Reach& reach, std::size_t side, const InWindow& inWindow) {
    const Skipped skipped = shared.skipped(marks_->shared.skipGroup);
    const auto first =
        std::partition_point(edges.begin(), edges.end(), [&](const Edge& e) { return topAt(e.y) < reach.low; });
    for (auto e = first; e != edges.end(); ++e) {
      const double top = topAt(e->y);
      if (!(top <= reach.high)) break;
      if (skipped.holds(e->mark) || !inWindow(shared.marks[e->mark])) continue;
      tops_.push_back({top, 1 + 2 * marks_->rankOfShared(e->mark) + side});
    }
  }

  static void within(const std::vector<PageBox>& boxes, double top, double bottom, std::vector<PageBox>& near) {
    near.clear();
    for (const PageBox& other : boxes)
      if (!(other.bottom < top) && !(other.top > bottom)) near.push_back(other);
  }

  // The texts of the column keep their depth order down the page: none stands above a text set
  // for a lesser depth across from it, nor below one set for a greater depth.
  bool inOrder(const Current& c, double top) const {
    if (c.tick) return true;
    if (keepAhead_ && top > c.m->aheadOf) return false;
    const double depth = c.t->depthY;
    for (const SetText& s : set_) {
      if (!(c.left < s.box.right && s.box.left < c.right)) continue;
      if (s.depth < depth - kSameTick && top < s.box.top) return false;
      if (s.depth > depth + kSameTick && top > s.box.top) return false;
    }
    return true;
  }

  // The text's top there, and its leader from x where it no longer meets its stretch: the leader
  // reaches into the stretch (across a line that bounds it), to its middle at most.
  // Where x lies beside the text, the leader runs to the height of the text's middle and across
  // to its side. A leader that would end before it begins, its text off a single depth by less
  // than the gap a leader leaves before it, is none: it would run back from the depth, away from
  // the text, which reads there as at its depth; so is one shorter than the shortest leader, its
  // text as near its depth, but where it starts on the line it ties the text to. The gap is left
  // before the letters: a line's box has room above them, what its height takes beyond the font's
  // em, and none below.
  Spot spotAt(const Current& c, double top, double x) const {
    Spot s{top, {}, false, {}, false};
    if (c.tick) return s;
    const double into = std::min((c.recordBottom - c.recordTop) / 2, kLeaderReach);
    const double height = c.m->height, middle = top + height / 2;
    const double letters = top + roomAboveLetters(*c.m);
    const bool beside = x < c.inkLeft || x > c.inkRight;
    const double shortest = c.t->tiedToLine() ? 0 : kShortestLeader;
    // A text tied to a line drawn across its depth (a well label's arrow) meets it only where the
    // line runs into its letters: one passing over them reads as another text's.
    if ((c.t->tiedToLine() ? letters : top) > c.recordBottom + 1e-6) {
      s.leader = {x, c.recordBottom - into, x, beside ? middle : letters - kLeaderGap};
      s.hasLeader = s.leader.bottom - s.leader.top > shortest;
    } else if (top + height < c.recordTop - 1e-6) {
      s.leader = {x, beside ? middle : top + height + kLeaderGap, x, c.recordTop + into};
      s.hasLeader = s.leader.bottom - s.leader.top > shortest;
    }
    if (s.hasLeader && beside) {
      s.hasElbow = true;
      s.elbow = x < c.inkLeft ? PageBox{x, middle, c.inkLeft - kLeaderGap, middle}
                              : PageBox{c.inkRight + kLeaderGap, middle, x, middle};
    }
    return s;
  }

  static PageBox elbowBox(const Spot& s) {
    return {s.elbow.left, s.elbow.top - kLeaderWidth, s.elbow.right, s.elbow.bottom + kLeaderWidth};
  }

  static PageBox leaderBox(const Spot& s) {
    return {s.leader.left - kLeaderWidth, s.leader.top, s.leader.right + kLeaderWidth, s.leader.bottom};
  }

  // Whether a leader's stroke or a text's letters run into the box: no spacing is kept.
  static bool crosses(const PageBox& a, const PageBox& b) { return overlaps(a, b, 0); }

  // Whether the text set at top stands off everything near it.
  bool standsClear(const Current& c, double top) const {
    const PageBox box{c.left, top, c.right, top + c.m->height};
    // A scale's label stands on its own tick, across which its boundary's line may run.
    if (!c.tick)
      for (const PageBox& other : nearKeptOff_)
        if (overlaps(box, other, kMarkSpacing)) return false;
    // Nor do its letters cross a text the column drew itself: its box's room above them may reach
    // over a line's foot by as much as a note's at the column's size, but a text set smaller has less room.
    const PageBox letters{box.left, box.top + roomAboveLetters(*c.m), box.right, box.bottom};
    for (const PageBox& other : nearKeptOffTexts_)
      if (crosses(letters, other)) return false;
    for (const PageBox& other : nearTickLines_)
      if (overlaps(box, other, kMarkSpacing)) return false;
    for (const PageBox& other : nearTaken_)
      if (overlaps(box, other)) return false;
    return true;
  }

  // Whether the box is a leader's upright stroke, as leaderBox gives it: as wide as the stroke and
  // longer (an elbow's box is as high as the stroke is wide).
  static bool uprightLeader(const PageBox& b) {
    return b.right - b.left <= 2 * kLeaderWidth + 1e-9 && b.bottom - b.top > 2 * kLeaderWidth + 1e-9;
  }

  // Whether the leader of a text standing clear crosses no text and no other leader, nor the
  // letters of a text the column drew itself, nor, where it is stacked, anything kept off but what
  // stands at the depth it ties. Nor does it run on into another leader's stroke in its lane, end
  // to end: the two would read as one line, tying neither text to its own depth; they stand as far
  // apart as lanes do.
  bool leadsClear(const Current& c, const Spot& s, bool stacked) const {
    if (!s.hasLeader) return true;
    const PageBox leader = leaderBox(s), elbow = elbowBox(s);
    const PageBox lengthened{leader.left, leader.top - kLaneSpacing, leader.right, leader.bottom + kLaneSpacing};
    const auto crossed = [&](const PageBox& other) {
      return crosses(leader, other) || (s.hasElbow && crosses(elbow, other)) ||
             (uprightLeader(other) && crosses(lengthened, other));
    };
    // What stands at the depth it ties (a line bounding its stretch, a water level's triangle) a
    // stacked text's leader starts on.
    if (stacked)
      for (const PageBox& other : nearKeptOff_)
        if (!(other.top <= c.spanBottom + kOneWithTick && other.bottom >= c.spanTop - kOneWithTick) && crossed(other))
          return false;
    for (const std::vector<PageBox>* boxes : {&nearKeptOffTexts_, &nearTaken_})
      if (std::any_of(boxes->begin(), boxes->end(), crossed)) return false;
    return true;
  }

  // The leader is drawn, and nothing crosses it after.
  void lead(const Spot& s) {
    if (!s.hasLeader) return;
    taken_.push_back(leaderBox(s));
    if (dry_) {
      if (s.hasElbow) taken_.push_back(elbowBox(s));
      return;
    }
    const double lineWidth = pdf_.GetLineWidth();
    pdf_.SetLineWidth(f(kLeaderWidth));
    pdf_.DrawLine(f(s.leader.left), f(s.leader.top), f(s.leader.right), f(s.leader.bottom), 0);
    if (s.hasElbow) {
      taken_.push_back(elbowBox(s));
      pdf_.DrawLine(f(s.elbow.left), f(s.elbow.top), f(s.elbow.right), f(s.elbow.bottom), 0);
    }
    pdf_.SetLineWidth(f(lineWidth));
  }

  void draw(const Current& c, const Spot& s) {
    const DepthText& t = *c.t;
    const double room = t.right - t.left, height = c.m->height;
    const PageBox box{c.left, s.top, c.right, s.top + height};
    taken_.push_back(box);
    set_.push_back({t.depthY, box});
    if (dry_) return;
    if (t.groundRight > t.groundLeft) layGround(c, s.top, height);
    // The box reaches a hair below the lines, so that the writer sets every one of them.
    constexpr double kHair = 1e-3;
    if (c.tick) {
      // A scale's figures are set on their tick: the middle of the line is the middle of its letters.
      beginCut(c, s.top, height);
      pdf_.DrawTextBox(f(t.left), f(s.top), f(room), f(height), t.text, 32 | t.horizontal, 1, 0, 255);
      endCut(c);
    } else {
      beginCut(c, s.top, height);
      pdf_.DrawTaggedBox(f(t.left), f(s.top), f(room), f(height + kHair), t.text, 8 | t.horizontal, 1, 0, 255);
      endCut(c);
    }
    noteBroken(c);
    if (t.drawWhenPlaced) t.drawWhenPlaced(pdf_, box);
    placed_.push_back({box, c.m->size, s.hasLeader, {}});
    if (s.hasLeader) placed_.back().leaderLines.push_back(leaderBox(s));
    if (s.hasElbow) placed_.back().leaderLines.push_back(elbowBox(s));
  }

  // A text's white ground, under its lines and as wide as its ground asks, reaching on across as
  // far as it may where nothing set or drawn stands there. What the ground hides (a graph's line)
  // shows again beside it and between two grounds; where the piece of it between two grounds would
  // stand no taller than a line of the text, a stroke that reads as a mark of the values beside it
  // (". 50/3"", "WOH|"), the ground reaches across the gap to the ground laid before, where
  // nothing else stands in it either.
  void layGround(const Current& c, double top, double height) {
    const DepthText& t = *c.t;
    PageBox ground{t.groundLeft, top, t.groundRight, top + height};
    if (t.groundReachLeft < ground.left && clear({t.groundReachLeft, top, ground.left, ground.bottom}))
      ground.left = t.groundReachLeft;
    if (t.groundReachRight > ground.right && clear({ground.right, top, t.groundReachRight, ground.bottom}))
      ground.right = t.groundReachRight;
    std::vector<PageBox> laid{ground};
    for (const PageBox& other : grounds_) {
      const bool above = other.bottom <= ground.top;
      const PageBox gap{std::max(ground.left, other.left), above ? other.bottom : ground.bottom,
                        std::min(ground.right, other.right), above ? ground.top : other.top};
      if (gap.right > gap.left && gap.bottom > gap.top && gap.bottom - gap.top <= c.m->line && clear(gap))
        laid.push_back(gap);
    }
    pdf_.SetColorFill("white");
    pdf_.SetColorLine("white");
    for (const PageBox& b : laid)
      pdf_.DrawRect(f(b.left), f(b.top), f(b.right - b.left), f(b.bottom - b.top), 4, 0, 255);
    pdf_.SetColorLine("black");
    grounds_.push_back(ground);
  }
  // Whether nothing set (a text, a leader) or drawn in the column stands inside the box, but the
  // text being drawn (the last set).
  bool clear(const PageBox& box) const {
    const auto inside = [&](const PageBox& b) {
      return b.left < box.right && box.left < b.right && b.top < box.bottom - 1e-9 && box.top + 1e-9 < b.bottom;
    };
    if (std::any_of(taken_.begin(), taken_.empty() ? taken_.end() : taken_.end() - 1, inside)) return false;
    if (marks_->anyMark(box.left, box.right, inside)) return false;
    for (const std::vector<PageBox>* boxes : {&marks_->texts, &tickLines_})
      if (std::any_of(boxes->begin(), boxes->end(), inside)) return false;
    return true;
  }

  // A text with a word wider than its room is drawn cut at the room's sides, and named as cut: the
  // clip reaches a line above and below its lines, which cuts nothing of them.
  void beginCut(const Current& c, double top, double height) {
    if (!c.m->cut) return;
    const DepthText& t = *c.t;
    pdf_.BeginClip(f(t.left), f(top - c.m->line), f(t.right - t.left), f(height + 2 * c.m->line));
    if (t.hasNote())
      addJobNote("There was no room for all of " + t.noteText() + "; it is cut at the side of its column.");
  }
  void endCut(const Current& c) {
    if (c.m->cut) pdf_.EndClip();
  }

  // A text set with a word broken across lines is named: all of it is there, but that word is
  // not read whole.
  static void noteBroken(const Current& c) {
    if (c.m->broken && c.t->hasNote())
      addJobNote("To fit its column, a word of " + c.t->noteText() + " is broken across lines.");
  }

  // A text with no place is named in the notes by the note it was recorded with (a trial placing
  // only counts it).
  void leaveOut(const DepthText& t, const char* why) {
    if (dry_) {
      leftOut_.push_back(&t);
      return;
    }
    if (!t.hasNote() || t.shownOnNextPage || !jobNotesKept()) return;
    // Written in one string: a crowded sheet leaves out thousands of texts.
    std::string note;
    note.reserve(96 + t.note.size());
    note.append("There was no room for ");
    if (!t.note.empty()) note.append(t.note);
    else note.append(t.noteText());
    note.append(why);
    addJobNote(note);
  }

  veDAD& pdf_;
  std::vector<DepthText>& texts_;
  // The lines beside the scale, and which of them are boxes' tops and bottoms.
  std::vector<double> ticks_, boxTops_, boxBottoms_, sideLines_;
  // What the texts keep off: the column's own lines and marks, which only the leader that ties a
  // text to a stretch they bound may cross, and the texts and leaders set, which nothing crosses;
  // and of the marks, the texts the column drew itself, which no leader crosses. The marks and
  // those texts are indexed.
  std::shared_ptr<const MarkIndex> marks_;
  std::vector<PageBox> taken_;
  // The ticks drawn into the column, which a label of the scale keeps off.
  std::vector<PageBox> tickLines_;
  Reads* reads_;
  double bandTop_ = 0, bandBottom_ = 0;
  std::vector<Measured> measured_;
  std::vector<SetText> set_;
  std::vector<PlacedDepthText> placed_;
  std::vector<PageBox> grounds_;  // the white grounds laid so far
  // Kept across texts for their room: the tops tried, and what stands near the text.
  std::vector<Top> tops_;
  std::vector<double> xs_;
  std::vector<PageBox> nearKeptOff_, nearKeptOffTexts_, nearTaken_, nearTickLines_;
  // The texts set and the ticks down the window, which give tops; of them, those across from the
  // text and its leaders (near), which may stand in a place's way.
  std::vector<PageBox> windowTaken_, windowTickLines_;
  // A trial placing draws nothing and only counts the texts it leaves out.
  bool dry_ = false;
  // Whether the texts placed ahead of the deeper texts they waited for stand no lower than those ask to.
  bool keepAhead_ = false;
  std::vector<const DepthText*> leftOut_;
  // The records of each kind: their stretches (top, bottom) by their bottoms and by their tops.
  struct Records {
    std::vector<DepthRecord> byBottom, byTop;
  };
  std::array<Records, kDepthTextKinds> records_;
  // Where the measured depths' labels were set.
  std::vector<PageBox> measuredLabels_;
  // A plan's steps being kept, or being set again.
  std::vector<PlanStep>* recording_ = nullptr;
  const std::vector<PlanStep>* replaying_ = nullptr;
  // The outcomes a trial placing is keeping, and those of the trial kept, which the placing sets.
  std::vector<PlanStep>* dryRecording_ = nullptr;
  // The last trial placing: its order, what it set, and how much of each it had set after each
  // text (after[i], after its first i texts).
  struct LastTrial {
    struct Sizes {
      std::size_t taken, set, measuredLabels, leftOut, steps;
    };
    bool made = false, ahead = false, withSteps = false;
    std::size_t takenAtStart = 0;
    std::vector<Measured> order;
    std::vector<PageBox> taken, measuredLabels;
    std::vector<SetText> set;
    std::vector<const DepthText*> leftOut;
    std::vector<PlanStep> steps;
    std::vector<Sizes> after;
  } lastTrial_;
  std::vector<PlanStep> trialSteps_;
  bool trialPlaced_ = false;
};

}  // namespace

// Boxes several placers keep off alike: as they were given, and indexed (in place, the boxes being
// many) and digested once for all of them, the first time one asks.
struct KeptOff {
  std::shared_ptr<MarkIndex> given;
  mutable bool indexed = false;
  mutable std::optional<std::uint64_t> digest;

  std::shared_ptr<const MarkIndex> index() const {
    if (!indexed) indexBoxes(*given);
    indexed = true;
    return given;
  }
  std::uint64_t digested() const {
    if (!digest) digest = digestOfBoxes(given->marks, given->texts);
    return *digest;
  }
};

struct DepthTexts::Recorded {
  std::vector<DepthText> texts;
  std::vector<PageBox> keepOff, keepOffTexts, tickLines;
  std::vector<double> ticks, boxTops, boxBottoms;
  std::vector<DepthRecord> records;
  SharedKeep shared;
  std::shared_ptr<const KeptOff> kept;  // kept off instead of keepOff, keepOffTexts and shared
  std::uint64_t textsOfPlan = 0;        // the plan the texts are, as recordAgain handed them over

  std::size_t marks() const { return kept ? kept->given->marks.size() : keepOff.size(); }
  std::size_t markTexts() const { return kept ? kept->given->texts.size() : keepOffTexts.size(); }
  const SharedKeep& sharedKeep() const { return kept ? kept->given->shared : shared; }
  std::uint64_t digest() const { return kept ? kept->digested() : digestOf(keepOff, keepOffTexts); }
  // The marks indexed for a placing, or as they are for one that only sets its texts again.
  std::shared_ptr<const MarkIndex> marksFor(bool setAgain) {
    if (kept) return setAgain ? kept->given : kept->index();
    return setAgain ? unindexed(std::move(keepOff), std::move(keepOffTexts), std::move(shared))
                    : indexOf(std::move(keepOff), std::move(keepOffTexts), std::move(shared));
  }
};

void DepthTexts::ownKeptOff() {
  const MarkIndex& given = *kept_->given;
  keepOff_ = given.marks;
  keepOffTexts_ = given.texts;
  shared_ = given.shared.marks;
  sharedAt_ = given.shared.at;
  skipGroup_ = given.shared.skipGroup;
  kept_.reset();
}

std::shared_ptr<const KeptOff> DepthTexts::takeKeptOff() {
  ++revision_;
  if (kept_) return std::exchange(kept_, nullptr);
  auto kept = std::make_shared<KeptOff>();
  kept->given = unindexed(std::exchange(keepOff_, {}), std::exchange(keepOffTexts_, {}),
                          SharedKeep{std::exchange(shared_, nullptr), sharedAt_, skipGroup_});
  return kept;
}

void DepthTexts::keepOff(std::shared_ptr<const KeptOff> boxes) {
  if (!boxes) return;
  ++revision_;
  if (!kept_ && keepOff_.empty() && keepOffTexts_.empty() && !shared_) {
    kept_ = std::move(boxes);
    return;
  }
  if (kept_) ownKeptOff();
  const MarkIndex& given = *boxes->given;
  if (given.shared.marks) {
    shared_ = given.shared.marks;
    sharedAt_ = keepOff_.size() + given.shared.at;
    skipGroup_ = given.shared.skipGroup;
  }
  keepOff_.insert(keepOff_.end(), given.marks.begin(), given.marks.end());
  keepOffTexts_.insert(keepOffTexts_.end(), given.texts.begin(), given.texts.end());
}

const std::vector<PageBox>& DepthTexts::keptOff() const { return kept_ ? kept_->given->marks : keepOff_; }

DepthTexts::Recorded DepthTexts::takeRecorded() {
  ++revision_;
  Recorded r{std::move(texts_),     std::move(keepOff_),   std::move(keepOffTexts_),
             std::move(tickLines_), std::move(ticks_),     std::move(boxTops_),
             std::move(boxBottoms_), std::move(records_), SharedKeep{std::move(shared_), sharedAt_, skipGroup_},
             std::move(kept_),      std::exchange(textsOfPlan_, 0)};
  shared_.reset();
  kept_.reset();
  texts_.clear();
  for (std::vector<PageBox>* boxes : {&keepOff_, &keepOffTexts_, &tickLines_}) boxes->clear();
  ticks_.clear();
  boxTops_.clear();
  boxBottoms_.clear();
  records_.clear();
  return r;
}

std::vector<PlacedDepthText> DepthTexts::place(veDAD& pdf, Reads* reads) {
  Recorded r = takeRecorded();
  if (r.texts.empty()) return {};
  Placing placing(pdf, r.texts, std::move(r.ticks), std::move(r.boxTops), std::move(r.boxBottoms), r.marksFor(false),
                  std::move(r.tickLines), r.records, bandTop_, bandBottom_, reads);
  return placing.run();
}

// What a plan was made for, to tell the very same column, and what the placing decided.
struct DepthTextsPlan::Steps {
  // Which plan this is, told apart from every other made in the program's run: never 0.
  std::uint64_t serial = ++lastSerial;
  static inline std::atomic<std::uint64_t> lastSerial{0};
  std::vector<DepthText> texts;
  // The marks and the column's own texts kept off, by how many and by a digest of their bytes: a
  // sheet keeps the plans of all its strips' columns at once.
  std::size_t marks = 0, markTexts = 0;
  std::uint64_t digest = 0;
  std::vector<PageBox> tickLines;
  std::vector<double> ticks, boxTops, boxBottoms;
  std::vector<DepthRecord> records;
  double bandTop = 0, bandBottom = 0;
  double foot = 0;  // where the band ends on the paper
  std::string family;
  std::int64_t style = 0;
  std::vector<PlanStep> steps;
};

DepthTextsPlan::DepthTextsPlan() = default;
DepthTextsPlan::~DepthTextsPlan() = default;
DepthTextsPlan::DepthTextsPlan(DepthTextsPlan&&) noexcept = default;
DepthTextsPlan& DepthTextsPlan::operator=(DepthTextsPlan&&) noexcept = default;

namespace {

bool sameNumber(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// A text that draws something of its own once placed, or whose note is written out when read:
// it is like no other, not even itself handed back by recordAgain.
bool unlikeAny(const DepthText& t) { return t.logNote.log || t.drawWhenPlaced; }

// Two texts recorded alike in all a placing reads of them.
bool sameText(const DepthText& a, const DepthText& b) {
  return a.kind == b.kind && a.text == b.text && a.depthY == b.depthY && a.spanTop == b.spanTop &&
         a.spanBottom == b.spanBottom && a.vertical == b.vertical && a.left == b.left && a.right == b.right &&
         a.horizontal == b.horizontal && a.fontSize == b.fontSize && a.fitHeight == b.fitHeight && a.rank == b.rank &&
         a.paragraph == b.paragraph && sameNumber(a.recordTop, b.recordTop) &&
         sameNumber(a.recordBottom, b.recordBottom) && a.group == b.group && a.shownOnNextPage == b.shownOnNextPage &&
         a.laneLeft == b.laneLeft && a.laneRight == b.laneRight && a.tieLeft == b.tieLeft && a.tieRight == b.tieRight &&
         a.groundLeft == b.groundLeft && a.groundRight == b.groundRight && a.groundReachLeft == b.groundReachLeft &&
         a.groundReachRight == b.groundReachRight && a.note == b.note && !unlikeAny(a) && !unlikeAny(b);
}

// A digest of the boxes' bytes. The columns of a strip keep off the same boxes: the digest last
// worked out serves again for the very same boxes.
std::uint64_t digestOf(const std::vector<PageBox>& marks, const std::vector<PageBox>& texts) {
  thread_local std::vector<PageBox> lastMarks, lastTexts;
  thread_local std::uint64_t last = 0;
  thread_local bool any = false;
  if (any && sameBoxes(lastMarks, marks) && sameBoxes(lastTexts, texts)) return last;
  lastMarks = marks;
  lastTexts = texts;
  last = digestOfBoxes(marks, texts);
  any = true;
  return last;
}

std::uint64_t digestOfBoxes(const std::vector<PageBox>& marks, const std::vector<PageBox>& texts) {
  // Each of a box's four numbers goes into a lane of its own, so that the multiplications of one box
  // need not wait on each other: a fence strip's boxes are digested by the thousand.
  static_assert(sizeof(PageBox) == 4 * sizeof(std::uint64_t));
  std::uint64_t lane[4] = {0x243f6a8885a308d3u, 0x13198a2e03707344u, 0xa4093822299f31d0u, 0x082efa98ec4e6c89u};
  for (const std::vector<PageBox>* boxes : {&marks, &texts}) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(boxes->data());
    for (std::size_t at = 0; at < boxes->size() * sizeof(PageBox); at += sizeof(PageBox))
      for (std::size_t k = 0; k < 4; ++k) {
        std::uint64_t w;
        std::memcpy(&w, bytes + at + k * sizeof w, sizeof w);
        lane[k] = (lane[k] ^ w) * 0x9e3779b97f4a7c15u;
        lane[k] ^= lane[k] >> 29;
      }
    lane[0] = (lane[0] ^ boxes->size()) * 0xbf58476d1ce4e5b9u;
  }
  std::uint64_t h = lane[0];
  for (std::size_t k = 1; k < 4; ++k) {
    h = (h ^ lane[k]) * 0x9e3779b97f4a7c15u;
    h ^= h >> 29;
  }
  return h;
}

bool sameRecords(const std::vector<DepthRecord>& a, const std::vector<DepthRecord>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const DepthRecord& x, const DepthRecord& y) {
    return x.kind == y.kind && x.top == y.top && x.bottom == y.bottom && x.group == y.group;
  });
}

}  // namespace

bool DepthTexts::recordAgain(DepthTextsPlan& plan) {
  DepthTextsPlan::Steps* made = plan.steps_.get();
  if (!made) return false;
  ++revision_;
  texts_ = std::move(made->texts);
  made->texts.clear();
  textsOfPlan_ = made->serial;
  records_ = made->records;
  ticks_ = made->ticks;
  boxTops_ = made->boxTops;
  boxBottoms_ = made->boxBottoms;
  tickLines_ = made->tickLines;
  return true;
}

std::vector<PlacedDepthText> DepthTexts::place(veDAD& pdf, DepthTextsPlan& plan) {
  if (onPage) return place(pdf);
  Recorded r = takeRecorded();
  if (r.texts.empty()) return {};
  auto given = std::make_unique<DepthTextsPlan::Steps>();
  given->texts = std::move(r.texts);
  given->tickLines = std::move(r.tickLines);
  given->ticks = std::move(r.ticks);
  given->boxTops = std::move(r.boxTops);
  given->boxBottoms = std::move(r.boxBottoms);
  given->records = std::move(r.records);
  given->bandTop = bandTop_;
  given->bandBottom = bandBottom_;
  // The band ends at the foot of the paper where the paper ends first, as a placing sees it.
  const double paper = pdf.GetPageHeight(false);
  given->foot = paper > bandTop_ ? std::min(bandBottom_, paper) : bandBottom_;
  given->family = pdf.GetFontFamily();
  given->style = pdf.GetFontStyle();
  given->marks = r.marks();
  given->markTexts = r.markTexts();
  given->digest = r.digest();
  if (const SharedKeep& shared = r.sharedKeep(); shared.marks) {
    // The shared marks by their own digest, and where and which of them were kept off.
    given->marks += shared.marks->index().marks.size();
    for (const std::uint64_t w :
         {shared.marks->index().digest, std::uint64_t{shared.at}, std::uint64_t{shared.skipGroup}})
      given->digest = (given->digest ^ w) * 0x9e3779b97f4a7c15u;
  }
  const DepthTextsPlan::Steps* made = plan.steps_.get();
  const bool again =
      made && made->bandTop == given->bandTop && made->bandBottom == given->bandBottom && made->foot == given->foot &&
      made->family == given->family && made->style == given->style &&
      (r.textsOfPlan == made->serial ? std::none_of(given->texts.begin(), given->texts.end(), unlikeAny)
                             : std::equal(made->texts.begin(), made->texts.end(), given->texts.begin(),
                                          given->texts.end(), sameText)) &&
      made->marks == given->marks && made->markTexts == given->markTexts && made->digest == given->digest &&
      sameBoxes(made->tickLines, given->tickLines) && made->ticks == given->ticks &&
      made->boxTops == given->boxTops && made->boxBottoms == given->boxBottoms &&
      sameRecords(made->records, given->records);
  // A plan being made keeps the texts as they were given: a copy of them, which takes no more room
  // than they need, while the placing works on the texts themselves.
  std::vector<DepthText> texts = again ? std::move(given->texts) : given->texts;
  if (!again) texts.swap(given->texts);
  Placing placing(pdf, texts, given->ticks, given->boxTops, given->boxBottoms, r.marksFor(again), given->tickLines,
                  given->records, given->bandTop, given->bandBottom, nullptr);
  if (again) {
    placing.replay(made->steps);
    return placing.run();
  }
  // One step for each text at the most.
  given->steps.reserve(given->texts.size());
  placing.recordInto(given->steps);
  std::vector<PlacedDepthText> placed = placing.run();
  if (!made) plan.steps_ = std::move(given);
  return placed;
}

}  // namespace qv::print
