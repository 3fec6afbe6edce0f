// The whole-page judge. Pages are judged by independent tools: qpdf's plain form for the sizes,
// pdftotext's word boxes, MuPDF's text lines for which way a fence sheet's words read, and three
// Ghostscript renders at 300 dpi: the page, the page without its texts (-dFILTERTEXT) and the
// texts alone. The texts alone give each word's letters; what the page draws inside them is what
// the render without texts holds there, and a letter that is paper on the page was covered by
// drawing laid over it. Printing runs on the caller's thread; rendering and judging run on a few
// threads beside it.
#include "PageJudge.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "base/AppState.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "fence/clsFenceLog.h"
#include "model/LogData.h"
#include "model/XMLExtends.h"
#include "model/MiscExtends.h"
#include "model/clsFileData.h"
#include "print/ColumnLayerVisit.h"
#include "print/PrintUnits.h"
#include "support/PageRaster.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"
#include "template/clsTemplateData.h"

namespace fs = std::filesystem;

namespace qv::test {
namespace {

constexpr int kDpi = 300;
constexpr double kPoint = 1.0 / 72;
constexpr double kPixel = 1.0 / kDpi;
// How far from its height a text's word is looked for before words farther off: a few lines.
constexpr double kNearHeight = 0.5;

std::string inches(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f in", v);
  return text;
}

std::string quoted(const PlacedWord& w) {
  return "\"" + w.text + "\" (at " + inches(w.xMin) + ", " + inches(w.yMin) + ")";
}

// ---- what the renders show ----

// The three renders of one page: as printed, with every text left out, and the texts alone.
struct PageRenders {
  const PageRaster& full;
  const PageRaster& bare;
  const PageRaster& text;
};

int grey(const PageRaster& r, int x, int y) { return r.grey(x, y); }
bool dark(const PageRaster& r, int x, int y) { return grey(r, x, y) < 160; }
int px(double inchesValue) { return static_cast<int>(std::lround(inchesValue * kDpi)); }

// The box of a word's letters in pixels: the ink of the render of the texts alone inside
// pdftotext's box of the word (whose height is the font's, ascender to descender).
struct PixelBox {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;  // inclusive
  bool empty() const { return x2 < x1 || y2 < y1; }
};

bool letterInk(const PageRenders& page, int x, int y) { return grey(page.text, x, y) < 128; }

PixelBox lettersOf(const PageRenders& page, const PlacedWord& w) {
  PixelBox box{1 << 30, 1 << 30, -1, -1};
  for (int y = px(w.yMin) - 1; y <= px(w.yMax) + 1; ++y)
    for (int x = px(w.xMin) - 1; x <= px(w.xMax) + 1; ++x)
      if (letterInk(page, x, y)) {
        box.x1 = std::min(box.x1, x), box.y1 = std::min(box.y1, y);
        box.x2 = std::max(box.x2, x), box.y2 = std::max(box.y2, y);
      }
  return box;
}

// What the drawing without texts holds inside a word's letters, a pixel in from their edges so
// that a line merely touching a letter is not counted: the pixels that differ from the ground
// the word stands on (the commonest shade there: white paper, or a fill laid under the text).
struct InkInside {
  int pixels = 0;
  int rowsWithInk = 0, columnsWithInk = 0;
  int ground = 255;
};

InkInside drawingInside(const PageRenders& page, const PixelBox& letters) {
  InkInside ink;
  const int x1 = letters.x1 + 1, y1 = letters.y1 + 1, x2 = letters.x2 - 1, y2 = letters.y2 - 1;
  if (x2 < x1 || y2 < y1) return ink;
  std::map<int, int> shades;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) ++shades[grey(page.bare, x, y) / 16];
  ink.ground =
      std::max_element(shades.begin(), shades.end(), [](auto& a, auto& b) { return a.second < b.second; })->first * 16 +
      8;
  std::vector<int> rows(static_cast<std::size_t>(y2 - y1 + 1)), columns(static_cast<std::size_t>(x2 - x1 + 1));
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (std::abs(grey(page.bare, x, y) - ink.ground) > 56) {
        ++ink.pixels;
        ++rows[static_cast<std::size_t>(y - y1)];
        ++columns[static_cast<std::size_t>(x - x1)];
      }
  ink.rowsWithInk = static_cast<int>(std::count_if(rows.begin(), rows.end(), [](int n) { return n > 0; }));
  ink.columnsWithInk = static_cast<int>(std::count_if(columns.begin(), columns.end(), [](int n) { return n > 0; }));
  return ink;
}

// ---- the label of a tick ----

struct ScaleLabel {
  PlacedWord word;
  double value = 0;
  double y = 0;  // the middle of its figures as drawn (pdftotext's box reaches below them)
};

// The labels of one scale, their numbers read. Words that are no number are not labels.
std::vector<ScaleLabel> numbersAmong(const PageRenders& page, const std::vector<PlacedWord>& words) {
  std::vector<ScaleLabel> labels;
  for (const PlacedWord& w : words) {
    const std::optional<double> v = parseNumberStrict(w.text);
    if (!v || !std::isfinite(*v)) continue;
    const PixelBox figures = lettersOf(page, w);
    labels.push_back({w, *v, figures.empty() ? w.yMid() : (figures.y1 + figures.y2 + 1) / 2.0 / kDpi});
  }
  return labels;
}

// Where a scale puts its numbers: y = a + b * value (inches), from the labels themselves. Most of
// a scale's labels stand at their ticks: of the lines through every two labels, the one that
// holds the most labels within three pixels (the least spread among equals) is the scale's, and
// the labels it holds fix it by least squares. (The middle of a label's figures stands the same
// small way off its tick for every label; the line takes that in.) Where the ticks drawn are
// known, the labels it holds that stand by a tick count first: boundaries' labels moved off their
// ticks, clear of each other, may line up as well as the grid's and the top and foot labels set
// inside the scale's lines, on a line a little steeper or flatter than the scale's.
struct ScaleFit {
  double a = 0, b = 0;
  bool ok = false;
  double yOf(double v) const { return a + b * v; }
  double valueAt(double y) const { return (y - a) / b; }
};

// The least-squares line through points (value, y); none where their values are all one.
ScaleFit lineThrough(const std::vector<std::pair<double, double>>& points) {
  double n = 0, sv = 0, sy = 0, svv = 0, svy = 0;
  for (const auto& [v, y] : points) n += 1, sv += v, sy += y, svv += v * v, svy += v * y;
  if (!(std::fabs(n * svv - sv * sv) > 1e-9)) return {};
  ScaleFit fit;
  fit.b = (n * svy - sv * sy) / (n * svv - sv * sv);
  fit.a = (sy - fit.b * sv) / n;
  fit.ok = std::isfinite(fit.a) && std::isfinite(fit.b) && std::fabs(fit.b) > 1e-6;
  return fit;
}

ScaleFit fitScale(const std::vector<ScaleLabel>& labels, std::vector<double> ticks = {}) {
  constexpr double kHolds = 3 * kPixel;
  std::sort(ticks.begin(), ticks.end());
  const auto byTick = [&](double y) {
    const auto at = std::lower_bound(ticks.begin(), ticks.end(), y);
    return (at != ticks.end() && *at - y <= kHolds) || (at != ticks.begin() && y - *(at - 1) <= kHolds);
  };
  ScaleFit best;
  int bestOnTicks = 0, bestCount = 0;
  double bestSpread = 0;
  for (std::size_t i = 0; i < labels.size(); ++i)
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      const double dv = labels[j].value - labels[i].value;
      if (!(std::fabs(dv) > 1e-9)) continue;
      ScaleFit fit;
      fit.b = (labels[j].y - labels[i].y) / dv;
      fit.a = labels[i].y - fit.b * labels[i].value;
      if (!(std::fabs(fit.b) > 1e-6)) continue;
      int onTicks = 0, count = 0;
      double spread = 0;
      for (const ScaleLabel& l : labels) {
        const double off = std::fabs(fit.yOf(l.value) - l.y);
        if (off <= kHolds) ++count, spread += off, onTicks += byTick(l.y);
      }
      if (onTicks > bestOnTicks || (onTicks == bestOnTicks && count > bestCount) ||
          (onTicks == bestOnTicks && count == bestCount && spread < bestSpread))
        best = fit, bestOnTicks = onTicks, bestCount = count, bestSpread = spread;
    }
  // Three labels on one line make a scale; two could be any two numbers.
  if (bestCount < 3) return {};
  std::vector<std::pair<double, double>> holding;
  for (const ScaleLabel& l : labels)
    if (std::fabs(best.yOf(l.value) - l.y) <= kHolds) holding.emplace_back(l.value, l.y);
  return lineThrough(holding);
}

// The tick drawn nearest y, where one lies within `within` of it.
std::optional<double> tickNear(const std::vector<double>& ticks, double y, double within) {
  const auto nearest = std::min_element(ticks.begin(), ticks.end(),
                                        [&](double a, double b) { return std::fabs(a - y) < std::fabs(b - y); });
  if (nearest == ticks.end() || std::fabs(*nearest - y) > within) return std::nullopt;
  return *nearest;
}

// A scale's line read from its labels drawn on the ticks themselves: a label set a point off its
// tick to clear a neighbour tilts a line through the labels, and far from them (at the band's
// foot) its place drifts by more than a tick's width. Where three labels or more that hold the
// line have a tick within a pixel or so of where it puts them, the line runs through those ticks.
ScaleFit onTicks(const ScaleFit& fit, const std::vector<ScaleLabel>& labels, const std::vector<double>& ticks) {
  constexpr double kHolds = 3 * kPixel;
  if (!fit.ok) return fit;
  std::vector<std::pair<double, double>> onTick;
  for (const ScaleLabel& l : labels) {
    const double at = fit.yOf(l.value);
    if (std::fabs(at - l.y) > kHolds) continue;
    if (const std::optional<double> tick = tickNear(ticks, at, kHolds)) onTick.emplace_back(l.value, *tick);
  }
  if (onTick.size() < 3) return fit;
  const ScaleFit refined = lineThrough(onTick);
  return refined.ok ? refined : fit;
}

// The scale's top and foot labels stand just inside its lines, whatever their ticks: a line of
// figures from the line at the most.
constexpr double kEndLabel = 10 * kPoint;

std::optional<std::string> labelFault(const std::string& scaleName, const ScaleFit& fit, const ScaleLabel& label,
                                      const std::vector<double>& ticks, double top, double bottom,
                                      const TickBands& bands = {});

// The line of a scale whose slope is known (an elevation column beside the page's depth column,
// in the same units), its labels standing between top and bottom: the place the most labels hold,
// refined over those. A label set a point or so off its tick to clear a neighbour still holds it;
// the top and foot labels, set inside the lines, tell nothing of it. Where the ticks drawn are
// known, a place that puts labels' values on drawn ticks counts first: on a crowded page the few
// labels left may be mostly ones set a few points off their ticks, which agree on a place of
// their own where their values' ticks are not drawn.
ScaleFit fitScale(const std::vector<ScaleLabel>& labels, double slope, double top, double bottom,
                  const std::vector<double>& ticks, bool tilted) {
  constexpr double kHolds = 2 * kPoint;
  constexpr double kOnTick = 3 * kPixel;
  // A boundary a point or so from a regular tick merges with it on the render into one mark, read
  // between the two: a label's value lies on that mark all the same. A thin layer's top and bottom
  // about a regular tick make a band two points and more thick, read at its edge: as far from a
  // value as the tick a label is judged against may be (labelFault's kSameTick).
  constexpr double kMerged = 2.25 * kPoint;
  ScaleFit fit;
  fit.b = slope;
  std::vector<const ScaleLabel*> inside;
  for (const ScaleLabel& l : labels)
    if (l.y - top >= kEndLabel && bottom - l.y >= kEndLabel) inside.push_back(&l);
  const auto tickAt = [&](double y) { return tickNear(ticks, y, kOnTick); };
  // Each place puts a label's value on a tick drawn within a line of figures of the label. Of the
  // places under which as many labels stand at their own ticks, those that put the most values on
  // their own ticks, then the one that puts the most on a mark at all, count first. The depth
  // column's slope, read from its labels, may be a fraction of a percent off this column's: over a
  // few inches that parts a far label's value from its tick by more than a tick's width. So a line
  // through two labels' ticks is tried too, where its slope is within a percent of the depth
  // column's.
  constexpr double kSlopeOff = 0.01;
  // A column of a few boundaries' labels and a grid of whole ticks may be read two ways that both
  // put values on ticks: the boundaries' own, a thin layer's band about one read at its edge, off
  // its value by a point or so; or ticks a grid step away that the values fall on by chance, every
  // label then nearer another tick than its own. A reader reads the scale the way its labels stand
  // at their own ticks: of the places, the one under which the most labels do counts first.
  //
  // Boundaries' labels each a point or two below a whole tick (the same fraction of a metre below
  // a round elevation) read as well through the whole ticks as through the boundaries' own: every
  // count the same, the place that puts the values nearest their labels counts, as a reader's eye
  // takes the mark beside the figures.
  int bestRight = 0, bestOnTicks = 0, bestOnMarks = 0, bestHeld = 0;
  double bestA = 0, bestB = slope, bestOff = 0;
  const auto consider = [&](double a, double b) {
    int right = 0, onTicks = 0, onMarks = 0, held = 0;
    double off = 0;
    ScaleFit place;
    place.a = a, place.b = b, place.ok = true;
    for (const ScaleLabel* l : inside) {
      right += !labelFault("", place, *l, ticks, top, bottom).has_value();
      onTicks += tickAt(a + b * l->value).has_value();
      onMarks += tickNear(ticks, a + b * l->value, kMerged).has_value();
      held += std::fabs(a + b * l->value - l->y) <= kHolds;
      off += std::fabs(a + b * l->value - l->y);
    }
    const auto counts = std::tie(right, onTicks, onMarks, held);
    const auto best = std::tie(bestRight, bestOnTicks, bestOnMarks, bestHeld);
    if (counts > best || (counts == best && off < bestOff))
      bestRight = right, bestOnTicks = onTicks, bestOnMarks = onMarks, bestHeld = held, bestA = a, bestB = b,
      bestOff = off;
  };
  for (const ScaleLabel* at : inside)
    for (const double t : ticks)
      if (std::fabs(t - at->y) <= kEndLabel) consider(t - slope * at->value, slope);
  for (const ScaleLabel* p : inside)
    for (const ScaleLabel* q : inside) {
      if (!tilted || !(q->value > p->value)) continue;
      for (const double tp : ticks) {
        if (std::fabs(tp - p->y) > kEndLabel) continue;
        for (const double tq : ticks) {
          if (std::fabs(tq - q->y) > kEndLabel) continue;
          const double b = (tq - tp) / (q->value - p->value);
          if (std::fabs(b - slope) <= kSlopeOff * std::fabs(slope)) consider(tp - b * p->value, b);
        }
      }
    }
  // A place puts two values on marks, one on its tick; or, with two labels or more, puts one on
  // its tick and every label at its own.
  const bool allRight = inside.size() >= 2 && bestRight == static_cast<int>(inside.size());
  if (bestOnTicks >= 1 && (bestOnMarks >= 2 || allRight) && std::fabs(slope) > 1e-6) {
    double sum = 0;
    int count = 0;
    for (const ScaleLabel* l : inside)
      if (const std::optional<double> t = tickAt(bestA + bestB * l->value)) sum += *t - bestB * l->value, ++count;
    fit.b = bestB;
    fit.a = sum / count;
    fit.ok = std::isfinite(fit.a);
    return fit;
  }
  int bestCount = 0;
  for (const ScaleLabel* at : inside) {
    const double a = at->y - slope * at->value;
    double sum = 0;
    int count = 0;
    for (const ScaleLabel* l : inside)
      if (std::fabs(a + slope * l->value - l->y) <= kHolds) sum += l->y - slope * l->value, ++count;
    if (count > bestCount) bestCount = count, fit.a = sum / count;
  }
  // One label holds any place: two make the line.
  fit.ok = bestCount >= 2 && std::isfinite(fit.a) && std::fabs(slope) > 1e-6;
  return fit;
}

// Why a label of a scale stands wrong against the scale's line `fit` and the ticks drawn on it
// (page inches), or nothing: it must stand nearer its own tick (the one drawn at its value, or
// where its value lies when none is drawn) than any other. top and bottom bound the scale: where
// the band its labels stand in begins and ends (a log column's, at the inner edges of its lines).
std::optional<std::string> labelFault(const std::string& scaleName, const ScaleFit& fit, const ScaleLabel& label,
                                      const std::vector<double>& ticks, double top, double bottom,
                                      const TickBands& bands) {
  // Ticks closer than this are one to a reader beside a label of figures six points tall: a thin
  // layer's top and bottom, a boundary on a regular tick; a tick drawn this near a value is its.
  // Two points as the printing reckons them between the lines' middles, found on the render to
  // its rounding.
  constexpr double kNearer = 0.25 * kPoint;  // what "nearer" must exceed: the render's rounding
  constexpr double kSameTick = 2 * kPoint + kNearer;
  const double at = fit.yOf(label.value);
  const double y = label.y;
  if (at < top - kSameTick || at > bottom + kSameTick)
    return scaleName + " label " + quoted(label.word) + " stands beside the scale, whose range does not hold " +
           MiscExtends::FormatNumber(label.value);
  // Its own tick is the one drawn nearest its value, within a reader's tolerance; where none is
  // drawn there, the place of its value. Every other tick drawn within that tolerance of its
  // value is its own as well: ticks drawn a point or so apart (a thin layer's top and bottom
  // about a regular tick) merge on the render into a band thicker than a line, read at its
  // edges, the tick at the value between them lost; the edge farther from the value may lie
  // farther than the tolerance from the nearer one, yet it is no other depth's tick a reader
  // tells apart.
  double own = at, ownOff = kSameTick;
  for (const double t : ticks)
    if (std::fabs(t - at) <= ownOff) own = t, ownOff = std::fabs(t - at);
  // The scale's top and foot labels stand just inside its lines, which a reader reads them at,
  // whatever tick lies near: a line of figures from the line at the most. Such a label's tick
  // is one with the line, reckoned from the line's inner edge: a thick line's middle lies
  // half its width farther off than the gap a reader sees. Its value's place tells so as well
  // as its own tick: a thin layer's top and bottom just inside the line merge with the tick
  // into one mark read at its middle, which lies farther from the line than the tick itself.
  const auto atLine = [&](double line) {
    return std::fabs(own - line) <= kSameTick || std::fabs(at - line) <= kSameTick;
  };
  if ((atLine(top) && y - top < kEndLabel) || (atLine(bottom) && bottom - y < kEndLabel)) return std::nullopt;
  // A band of ticks a point or so apart (a run of thin layers), which the render merges into one
  // shape read at its edges, holds its value's tick lost among the others: where the band holds
  // both the value and the tick taken for its own, its other edge is no other depth's tick a
  // reader tells apart, within twice the tolerance of the value.
  const auto edgeOfItsBand = [&](double t) {
    if (std::fabs(t - at) > 2 * kSameTick) return false;
    const auto holds = [](const std::pair<double, double>& band, double y) {
      return y >= band.first - 1e-9 && y <= band.second + 1e-9;
    };
    return std::any_of(bands.begin(), bands.end(), [&](const std::pair<double, double>& band) {
      return (t == band.first || t == band.second) && holds(band, at) && holds(band, own);
    });
  };
  for (const double t : ticks) {
    if (std::fabs(t - own) <= kSameTick || std::fabs(t - at) <= kSameTick || edgeOfItsBand(t)) continue;
    if (std::fabs(y - t) + kNearer < std::fabs(y - own))
      return scaleName + " label " + quoted(label.word) + " stands nearer the tick of " +
             MiscExtends::FormatNumber(std::round(fit.valueAt(t) * 100) / 100) + " (at " + inches(t) +
             ") than its own (at " + inches(own) + ")";
  }
  return std::nullopt;
}

// Every label of one scale against the ticks drawn on it, where the scale's line may be read
// more than one way (`fits`, the first its own labels' line): a label stands wrong where it
// stands wrong against each of them.
void judgeScale(const std::vector<ScaleFit>& fits, const std::string& scaleName, const std::vector<ScaleLabel>& labels,
                const std::vector<double>& ticks, double top, double bottom, std::vector<std::string>& faults,
                int& judged, const TickBands& bands = {}) {
  std::vector<const ScaleFit*> usable;
  for (const ScaleFit& fit : fits)
    if (fit.ok) usable.push_back(&fit);
  if (usable.empty()) return;
  for (const ScaleLabel& label : labels) {
    ++judged;
    std::optional<std::string> fault;
    for (const ScaleFit* fit : usable) {
      std::optional<std::string> against = labelFault(scaleName, *fit, label, ticks, top, bottom, bands);
      if (!against) {
        fault.reset();
        break;
      }
      if (!fault) fault = std::move(against);
    }
    if (fault) faults.push_back(*fault);
  }
}

// ---- the page checks ----

struct PageFaults {
  std::vector<std::string> faults;
  int wordsJudged = 0;
  int labelsJudged = 0;
  const LogBody* body = nullptr;  // a log page's columns, to say where a word stands
};

// Where a word stands on a log page, to find it again: " in the <title> column" when it stands
// in a column's body, " in the column titles" above them; nothing elsewhere.
std::string placeOf(const PlacedWord& w, const PageFaults& page) {
  if (!page.body) return {};
  const LogBody& body = *page.body;
  if (w.yMid() < body.top || w.yMid() > body.bottom) return {};
  if (w.yMid() < body.scaleTop) return " in the column titles";
  const ColumnLines* c = columnAt(body, w.xMid());
  if (!c) return {};
  return " in the " + (c->titles[0].empty() ? c->type : c->titles[0]) + " column";
}

// The words of a log page as a reader sees them: a scale's label the notes name as cut at its
// column's side (a page's top or foot label too wide for its room) is drawn clipped there, its
// figures past the side in the page's text only; it is read within its column, from the side it
// stands at (the one its own end lies nearer).
std::vector<PlacedWord> seenWithinClips(const std::vector<PlacedWord>& words, const LogBody& body,
                                        const std::vector<std::string>& notes) {
  std::vector<PlacedWord> seen = words;
  for (PlacedWord& w : seen) {
    const ColumnLines* a = columnAt(body, w.xMin);
    const ColumnLines* b = columnAt(body, w.xMax);
    if (!a || !b || a == b) continue;
    const bool cut = std::any_of(notes.begin(), notes.end(), [&](const std::string& n) {
      return n.find(" label \"" + w.text + "\"") != std::string::npos &&
             n.find("; it is cut at the side of its column.") != std::string::npos;
    });
    if (!cut) continue;
    if (w.xMin - a->xL <= b->xR - w.xMax) w.xMax = a->xR;
    else w.xMin = b->xL;
  }
  return seen;
}

// No two words lie over each other (more than the rounding of pdftotext's boxes), where two
// overlapping strips share the page too: their hatches may lie over each other there, but a
// reader could not tell whose a text is, nor read it.
void judgeOverlaps(const std::vector<PlacedWord>& words, PageFaults& out) {
  constexpr double kSlack = 0.3 * kPoint;
  for (std::size_t i = 0; i < words.size(); ++i)
    for (std::size_t j = i + 1; j < words.size(); ++j) {
      const PlacedWord& a = words[i];
      const PlacedWord& b = words[j];
      if (a.xMin < b.xMax - kSlack && b.xMin < a.xMax - kSlack && a.yMin < b.yMax - kSlack && b.yMin < a.yMax - kSlack)
        out.faults.push_back("the words " + quoted(a) + placeOf(a, out) + " and " + quoted(b) + placeOf(b, out) +
                             " lie over each other");
    }
}

// No line or hatch crosses a word's letters. The template's own lines through a text are
// allowed, narrowly: an underline (a line of a pixel or three along the word's foot, reaching
// across the whole word and no higher than its baseline).
bool isUnderline(const PageRenders& page, const PixelBox& letters, const InkInside& ink) {
  if (ink.rowsWithInk > 3) return false;
  const int height = letters.y2 - letters.y1 + 1;
  for (int y = letters.y1 + 1; y < letters.y2; ++y) {
    int inked = 0;
    for (int x = letters.x1 + 1; x < letters.x2; ++x) inked += std::abs(grey(page.bare, x, y) - ink.ground) > 56;
    if (inked == 0) continue;
    if (y < letters.y1 + height * 2 / 3 || inked < letters.x2 - letters.x1 - 2) return false;
  }
  return true;
}

void judgeStruckWords(const PageRenders& page, const std::vector<PlacedWord>& words, PageFaults& out) {
  for (const PlacedWord& w : words) {
    const PixelBox letters = lettersOf(page, w);
    if (letters.empty()) continue;
    ++out.wordsJudged;
    // Letters that the drawing laid after them covers: ink of the text alone that is paper in
    // the page as printed.
    int letterPixels = 0, covered = 0;
    for (int y = letters.y1; y <= letters.y2; ++y)
      for (int x = letters.x1; x <= letters.x2; ++x)
        if (letterInk(page, x, y)) {
          ++letterPixels;
          covered += grey(page.full, x, y) > 200;
        }
    if (covered >= 6)
      out.faults.push_back("drawing laid over " + quoted(w) + placeOf(w, out) + " covers " + std::to_string(covered) +
                           " of the " + std::to_string(letterPixels) + " pixels of its letters");
    const InkInside ink = drawingInside(page, letters);
    // A speck of a pixel or two is the rasteriser's, not a line.
    if (ink.pixels < 4) continue;
    if (isUnderline(page, letters, ink)) continue;
    // A queried boundary's question marks are marks of its line, wherever that line runs (the
    // scale's top line at a page's first depth): a line straight across a "?" is its own.
    if (w.text == "?" && ink.rowsWithInk <= 6 && ink.columnsWithInk >= letters.x2 - letters.x1 - 1) continue;
    out.faults.push_back("a drawn line or hatch runs through " + quoted(w) + placeOf(w, out) + ": " +
                         std::to_string(ink.pixels) + " drawn pixels inside its letters, over " +
                         std::to_string(ink.columnsWithInk) + " x " + std::to_string(ink.rowsWithInk) + " pixels");
  }
}

// The depth and elevation scales of a log page: the labels in each such column against the
// ticks drawn at the column's sides (and any line across it: the scale's top and bottom lines,
// a boundary).
void judgeLogScales(const PageRenders& page, const LogBody& body, const std::vector<PlacedWord>& words,
                    PageFaults& out) {
  // The depth columns first: their slope may set an elevation column's.
  std::vector<const ColumnLines*> columns;
  for (const ColumnLines& column : body.columns) columns.push_back(&column);
  std::stable_partition(columns.begin(), columns.end(),
                        [](const ColumnLines* c) { return c->type.find("depth") != std::string::npos; });
  std::map<std::string, double> slopes;
  for (const ColumnLines* c : columns) {
    const ColumnLines& column = *c;
    if (column.type != "depth" && column.type != "elevation" && column.type != "depth2" && column.type != "elevation2")
      continue;
    std::vector<PlacedWord> inside;
    for (const PlacedWord& w : words)
      if (w.xMid() > column.xL && w.xMid() < column.xR && w.yMid() > body.scaleTop && w.yMid() < body.scaleBottom)
        inside.push_back(w);
    const std::vector<ScaleLabel> labels = numbersAmong(page, inside);
    if (labels.empty()) continue;
    // A tick is drawn from a side line of the column, inward or outward (or both), a tenth of an
    // inch each way at most; a line across the whole column (the scale's top and bottom, a
    // boundary) marks its depth too. A line that runs on beyond a tick's length belongs to the
    // next column; a tick drawn from the side line it runs on from is a tick all the same.
    const int xL = px(column.xL), xR = px(column.xR), reach = px(0.13), longest = px(0.2) + 8;
    const int x1 = xL - reach, x2 = xR + reach;
    const auto isTick = [&](int from, int to) {
      if (from <= xL + 4 && to >= xR - 4) return true;
      const bool atSide =
          std::abs(from - xL) <= 4 || std::abs(to - xL) <= 4 || std::abs(from - xR) <= 4 || std::abs(to - xR) <= 4;
      return atSide && to - from + 1 <= longest && from > x1 && to < x2;
    };
    std::vector<double> ticks;
    TickBands bands;
    for (const double y : horizontalMarks(page.bare, x1, x2, px(body.scaleTop) - 4, px(body.scaleBottom) + 4, px(0.03),
                                          isTick, px(0.04), {xL, xR}, &bands))
      ticks.push_back(y / kDpi);
    for (auto& [bandTop, bandBottom] : bands) bandTop /= kDpi, bandBottom /= kDpi;
    // The labels stand inside the band the scale's top and bottom lines bound: from the lines'
    // inner edges, half a line's width off their middles, as drawn across the column's middle.
    // Ink running on farther than a thick line's width is more than the line: its middle stands.
    const auto innerEdge = [&](double line, int inward) {
      const int x = px((column.xL + column.xR) / 2), thickest = px(3 * kPoint);
      int y = px(line), found = -1;
      for (int d = 0; d <= 4 && found < 0; ++d)
        for (const int at : {y + inward * d, y - inward * d})
          if (found < 0 && dark(page.bare, x, at)) found = at;
      if (found < 0) return line;
      for (y = found; dark(page.bare, x, y + inward);) {
        y += inward;
        if (std::abs(y - px(line)) > thickest) return line;
      }
      return (y + (inward > 0 ? 1 : 0)) / static_cast<double>(kDpi);
    };
    const std::string name = column.type.find("depth") != std::string::npos ? "depth" : "elevation";
    // An elevation column's own labels may be a few boundaries' close together (a crowded page,
    // its grid labels given way): the render's rounding tilts their line, and far from them a
    // label's place moves by more than a tick's width. Its line may be read too with the slope of
    // the depth column of the same units, whose grid labels stand on their ticks down the page.
    const double top = innerEdge(body.scaleTop, 1), bottom = innerEdge(body.scaleBottom, -1);
    std::vector<ScaleFit> fits{onTicks(fitScale(labels, ticks), labels, ticks)};
    const auto depthSlope = slopes.find(column.type == "elevation" ? "depth" : "depth2");
    // Read at the depth column's slope itself too: where only two labels stand inside the band, a
    // line through their ticks, one of them a boundary's merged with a whole tick a point away, is
    // tilted by as much, and at the top and foot labels, a few inches off, it drifts past the band.
    if (name == "elevation" && depthSlope != slopes.end())
      for (const bool tilted : {true, false})
        fits.push_back(fitScale(labels, -depthSlope->second, top, bottom, ticks, tilted));
    if (fits.front().ok && name == "depth") slopes[column.type] = fits.front().b;
    judgeScale(fits, "the " + name + " column's", labels, ticks, top, bottom, out.faults, out.labelsJudged, bands);
  }
}

// The fence plot's frame, as the settings place it on the output paper (inches).
// The row or column (pixels) of a frame line: of those within a tenth of an inch of where the
// settings put it, the one with the most ink along the line.
int frameLine(const PageRaster& bare, bool horizontal, double at, double from, double to) {
  int best = px(at), bestCount = -1;
  for (int p = px(at - 0.1); p <= px(at + 0.1); ++p) {
    int count = 0;
    for (int q = px(from); q <= px(to); ++q) count += horizontal ? dark(bare, q, p) : dark(bare, p, q);
    if (count > bestCount) best = p, bestCount = count;
  }
  return best;
}

void judgeFence(const PageRenders& page, const PlotFrame& frame, const std::vector<PlacedWord>& words,
                PageFaults& out) {
  // The frame: each of its four lines continuous, a pixel or two of tolerance across it.
  const int top = frameLine(page.bare, true, frame.top, frame.left, frame.right);
  const int bottom = frameLine(page.bare, true, frame.bottom, frame.left, frame.right);
  const int left = frameLine(page.bare, false, frame.left, frame.top, frame.bottom);
  const int right = frameLine(page.bare, false, frame.right, frame.top, frame.bottom);
  const auto wordsNear = [&](double x, double y) {
    std::string near;
    for (const PlacedWord& w : words)
      if (x > w.xMin - 0.05 && x < w.xMax + 0.05 && y > w.yMin - 0.05 && y < w.yMax + 0.05)
        near += (near.empty() ? "" : ", ") + quoted(w);
    return near.empty() ? std::string() : " beside " + near;
  };
  const auto walk = [&](const char* side, bool horizontal, int line, int from, int to) {
    int gapStart = -1;
    for (int q = from; q <= to + 1; ++q) {
      bool inked = false;
      for (int d = -2; d <= 2 && q <= to; ++d)
        inked = inked || (horizontal ? dark(page.bare, q, line + d) : dark(page.bare, line + d, q));
      if (!inked && q <= to) {
        if (gapStart < 0) gapStart = q;
        continue;
      }
      if (gapStart >= 0 && q - gapStart >= 2) {
        const double mid = (gapStart + q - 1) / 2.0 / kDpi, at = static_cast<double>(line) / kDpi;
        out.faults.push_back(std::string("the plot frame's ") + side + " line has a gap of " +
                             inches((q - gapStart) * kPixel) + " at " +
                             (horizontal ? inches(mid) + ", " + inches(at) : inches(at) + ", " + inches(mid)) +
                             (horizontal ? wordsNear(mid, at) : wordsNear(at, mid)));
      }
      gapStart = -1;
    }
  };
  walk("top", true, top, left, right);
  walk("bottom", true, bottom, left, right);
  walk("left", false, left, top, bottom);
  walk("right", false, right, top, bottom);

  // The elevation axis on the plot's left: its numbers against the ticks that end at the frame.
  // They end just left of their ticks; the numbers of the vertical scale bar, further out beside
  // the axis title, are not the axis's.
  const double frameLeft = static_cast<double>(left) / kDpi;
  std::vector<PlacedWord> axisWords;
  for (const PlacedWord& w : words)
    if (w.xMax < frameLeft && w.xMax > frameLeft - 0.3 && w.yMid() > frame.top - 0.1 && w.yMid() < frame.bottom + 0.1)
      axisWords.push_back(w);
  const auto endsAtFrame = [&](int, int to) { return std::abs(to - left) <= 4; };
  std::vector<double> ticks;
  for (const double y :
       horizontalMarks(page.bare, left - px(0.2), left + 1, top - 4, bottom + 4, px(0.03), endsAtFrame))
    ticks.push_back(y / kDpi);
  const std::vector<ScaleLabel> axisLabels = numbersAmong(page, axisWords);
  judgeScale({fitScale(axisLabels)}, "the plot's elevation", axisLabels, ticks, frame.top, frame.bottom, out.faults,
             out.labelsJudged);
}

// ---- the log body's lines ----

// The words within a reach of a point, named, to find a fault on the page again.
std::string wordsBeside(const std::vector<PlacedWord>& words, double x, double y, double reach) {
  std::string near;
  for (const PlacedWord& w : words)
    if (x > w.xMin - reach && x < w.xMax + reach && y > w.yMin - reach && y < w.yMax + reach)
      near += (near.empty() ? "" : ", ") + quoted(w);
  return near.empty() ? std::string() : " beside " + near;
}

// The pixel row or column of a straight line the template puts at `at` (inches): of those within
// a few pixels, the one with the most ink along the line from `from` to `to`.
int lineAt(const PageRaster& bare, bool horizontal, double at, int from, int to) {
  int best = px(at), bestCount = -1;
  for (int p = px(at) - 4; p <= px(at) + 4; ++p) {
    int count = 0;
    for (int q = from; q <= to; ++q) count += horizontal ? dark(bare, q, p) : dark(bare, p, q);
    if (count > bestCount) best = p, bestCount = count;
  }
  return best;
}

// Walks a line of the render without texts from `from` to `to` (pixels along it) and reports
// every stretch of two pixels or more where nothing dark lies within two pixels across it.
void walkLine(const PageRaster& bare, bool horizontal, int line, int from, int to,
              const std::function<void(int gapFrom, int gapTo)>& gap) {
  int gapStart = -1;
  for (int q = from; q <= to + 1; ++q) {
    bool inked = q > to;
    for (int d = -2; d <= 2 && !inked; ++d) inked = horizontal ? dark(bare, q, line + d) : dark(bare, line + d, q);
    if (!inked) {
      if (gapStart < 0) gapStart = q;
      continue;
    }
    if (gapStart >= 0 && q - gapStart >= 2) gap(gapStart, q - 1);
    gapStart = -1;
  }
}

// The log body's lines run unbroken: each column's side lines from the scale's top line to its
// bottom line, the top line over each column that draws one, and the section's bottom line from
// side to side. Where the template draws no line, none is asked for.
void judgeBodyLines(const PageRenders& page, const LogBody& body, const std::vector<PlacedWord>& words,
                    PageFaults& out) {
  const int top = px(body.scaleTop), bottom = px(body.scaleBottom);
  // A line's ends meet the lines across it; two pixels in, it is its own.
  const int inset = 3;
  struct Side {
    double x;
    std::string between;
  };
  std::vector<Side> sides;
  const auto addSide = [&](double x, const std::string& name) {
    for (Side& s : sides)
      if (std::fabs(s.x - x) < 2 * kPixel) {
        if (s.between.find(name) == std::string::npos) s.between += " and " + name;
        return;
      }
    sides.push_back({x, name});
  };
  addSide(body.left, "the section's left side");
  addSide(body.right, "the section's right side");
  for (const ColumnLines& c : body.columns) {
    const std::string name = "the " + (c.titles[0].empty() ? c.type : c.titles[0]) + " column";
    if (c.leftLine) addSide(c.xL, name + "'s left line");
    if (c.rightLine) addSide(c.xR, name + "'s right line");
  }
  for (const Side& side : sides) {
    const int x = lineAt(page.bare, false, side.x, top + inset, bottom - inset);
    walkLine(page.bare, false, x, top + inset, bottom - inset, [&](int from, int to) {
      const double mid = (from + to) / 2.0 / kDpi;
      out.faults.push_back(side.between + " is broken for " + inches((to - from + 1) * kPixel) + " at " +
                           inches(side.x) + ", " + inches(mid) + wordsBeside(words, side.x, mid, 0.05));
    });
  }
  const auto across = [&](double y, double x1, double x2, const std::string& name) {
    const int a = px(x1) + inset, b = px(x2) - inset;
    if (b <= a) return;
    const int row = lineAt(page.bare, true, y, a, b);
    walkLine(page.bare, true, row, a, b, [&](int from, int to) {
      const double mid = (from + to) / 2.0 / kDpi;
      out.faults.push_back(name + " is broken for " + inches((to - from + 1) * kPixel) + " at " + inches(mid) + ", " +
                           inches(y) + wordsBeside(words, mid, y, 0.05));
    });
  };
  for (const ColumnLines& c : body.columns) {
    if (!c.topLine) continue;
    const std::string name = "the " + (c.titles[0].empty() ? c.type : c.titles[0]) + " column";
    // The well's casing and protector rise through the well column's top line into its heading.
    if (c.type != "well log") across(body.scaleTop, c.xL, c.xR, "the top line of " + name);
    // The description column is closed at its foot by its layers' lines instead.
    if (c.type != "material description") across(body.scaleBottom, c.xL, c.xR, "the bottom line of " + name);
  }
  across(body.bottom, body.left, body.right, "the section's bottom line");
}

// ---- pictures ----

// Where the pictures stand on each page that poppler lists pictures on (pages from 1; page inches,
// y down), as MuPDF's trace of the page draws them: each the box its unit square is mapped to.
std::map<int, std::vector<PlotFrame>> picturesByPage(const fs::path& pdf) {
  std::map<int, std::vector<PlotFrame>> pictures;
  const CommandResult listed = runCommand("pdfimages -list " + shellQuote(pdf.string()) + " 2>/dev/null");
  std::set<int> pages;
  static const std::regex row(R"(^\s*(\d+)\s+\d+\s+image\s)");
  for (const std::string& line : split(listed.output, "\n"))
    if (std::smatch m; std::regex_search(line, m, row)) pages.insert(std::stoi(m[1]));
  static const std::regex drawn(R"re(<fill_image\b[^>]*\btransform="([^"]*)")re");
  for (const int page : pages) {
    const std::string trace =
        runCommand("mutool trace " + shellQuote(pdf.string()) + " " + std::to_string(page) + " 2>/dev/null").output;
    for (auto it = std::sregex_iterator(trace.begin(), trace.end(), drawn); it != std::sregex_iterator(); ++it) {
      std::vector<double> m;
      for (const std::string& v : split((*it)[1].str(), " ")) m.push_back(parseNumber(v));
      if (m.size() != 6) continue;
      // The corners of the unit square, in points from the page's top-left.
      const double xs[] = {m[4], m[0] + m[4], m[2] + m[4], m[0] + m[2] + m[4]};
      const double ys[] = {m[5], m[1] + m[5], m[3] + m[5], m[1] + m[3] + m[5]};
      pictures[page].push_back({*std::min_element(std::begin(xs), std::end(xs)) * kPoint,
                                *std::min_element(std::begin(ys), std::end(ys)) * kPoint,
                                *std::max_element(std::begin(xs), std::end(xs)) * kPoint,
                                *std::max_element(std::begin(ys), std::end(ys)) * kPoint});
    }
  }
  return pictures;
}

// A picture in a log's columns is a mark like any other drawn there: no word's letters stand on
// it, over it or under it. Whatever the picture shows there (a photograph's even shade, a sketch's
// white), a reader cannot read the word against it. Pictures outside the columns (a logo in the
// header) are the page's own.
void judgePictures(const PageRenders& page, const LogBody& body, const std::vector<PlacedWord>& words,
                   const std::vector<PlotFrame>& pictures, PageFaults& out) {
  for (const PlotFrame& picture : pictures) {
    const double middleX = (picture.left + picture.right) / 2, middleY = (picture.top + picture.bottom) / 2;
    if (middleY < body.scaleTop || middleY > body.scaleBottom || middleX < body.left || middleX > body.right) continue;
    // A pixel in from its edges: letters merely beside it do not stand on it.
    const int x1 = px(picture.left) + 1, y1 = px(picture.top) + 1, x2 = px(picture.right) - 1,
              y2 = px(picture.bottom) - 1;
    for (const PlacedWord& w : words) {
      const PixelBox letters = lettersOf(page, w);
      if (letters.empty() || letters.x2 < x1 || letters.x1 > x2 || letters.y2 < y1 || letters.y1 > y2) continue;
      out.faults.push_back(quoted(w) + placeOf(w, out) + " stands on the picture from " + inches(picture.left) +
                           ", " + inches(picture.top) + " to " + inches(picture.right) + ", " +
                           inches(picture.bottom));
    }
  }
}

// ---- nothing lost ----

// The words of a typed text as a reader finds them on the page: its markup tags and typed line
// breaks left out, split at blanks.
std::vector<std::string> wordsOfText(const std::string& text) {
  std::string plain = std::regex_replace(text, std::regex("<[^>]*>"), "");
  plain = std::regex_replace(plain, std::regex(R"(//|\\\\|\\n)"), " ");
  std::vector<std::string> words;
  std::string word;
  for (const char c : plain + " ")
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  return words;
}

// A number as a reader writes it: to two decimals at most, no trailing zeros.
std::string plainNumber(double v) {
  char text[48];
  std::snprintf(text, sizeof text, "%.2f", v);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

// How the notes name a text: its kind, its text on one line, its log and its depth.
std::string namedAs(const HeldText& t, const std::string& log) {
  const std::string at = plainNumber(t.depth);
  std::string text = t.number ? plainNumber(t.value) : t.text;
  std::replace(text.begin(), text.end(), '\n', ' ');
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  return t.what + " \"" + text + "\" of log " + log + " at " + at;
}

// Whether the notes name the text as left out or cut: its kind, its text (a label: its value)
// and its log, whatever depth they give; with an ending, only a note that ends so.
bool namedInNotes(const HeldText& t, const std::string& log, const std::vector<std::string>& notes,
                  const std::string& ending = "") {
  std::string text = t.text;
  std::replace(text.begin(), text.end(), '\n', ' ');
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  const std::string head = t.what + " \"", tail = "\" of log " + log + " at ";
  for (const std::string& note : notes) {
    if (!note.ends_with(ending)) continue;
    for (std::size_t at = note.find(head); at != std::string::npos; at = note.find(head, at + 1)) {
      const std::size_t from = at + head.size(), to = note.find(tail, from);
      if (to == std::string::npos) continue;
      const std::string named = note.substr(from, to - from);
      if (!t.number ? named == text : [&] {
            const std::optional<double> v = parseNumberStrict(named);
            return v && std::fabs(*v - t.value) < 0.006;
          }())
        return true;
    }
  }
  return false;
}

// A word of the page as the nothing-lost check sees it: whether a reader sees it whole, and
// whether a text of the project was found in it.
struct SeenWord {
  const PlacedWord* word;
  bool visible = false;
  bool taken = false;
};

// The width of a letter of a word (extent: the word's length along its line), to judge the ends
// of its ink by: a point, a comma, a minus sign and the like, and the narrowest letters, take
// about half a figure's width. A word of such marks and a figure ("-.1") would otherwise be given
// a letter narrower than its figure's blank side, and read as cut short where it is whole.
double letterWidth(const std::string& text, double extent) {
  double letters = 0;
  for (const char c : text) letters += std::strchr(".,:;'!|-()/iljftrI", c) && c != '\0' ? 0.5 : 1;
  return extent / std::max(letters, 1.0);
}

// Whether a word is seen whole: its letters are inked (the render of the texts alone, clipped as
// the page is, holds them), not cut across (the ink reaches both ends of the word, within half a
// letter), and the body of its letters, from about the top of its capitals to its baseline, lies
// inside the band its column clips to.
bool seenWhole(const PageRenders& page, const PlacedWord& w, double bandTop, double bandBottom) {
  const PixelBox letters = lettersOf(page, w);
  if (letters.empty()) return false;
  const double h = w.yMax - w.yMin;
  const double bodyTop = w.yMin + 0.15 * h, bodyBottom = w.yMax - 0.25 * h;
  if (bodyTop < bandTop - 1.5 * kPixel || bodyBottom > bandBottom + 1.5 * kPixel) return false;
  const double letter = letterWidth(w.text, w.xMax - w.xMin);
  return letters.x1 <= px(w.xMin + 0.6 * letter) && letters.x2 >= px(w.xMax - 0.6 * letter);
}

// Words in reading order: down the page, then each line's words from the left: a word joins the
// line of the first word above it whose middle lies within 0.3 of that word's height. (Comparing
// any two words that way is no ordering a sort may use: it is not transitive.)
void inReadingOrder(std::vector<int>& in, const std::function<const PlacedWord&(int)>& word) {
  std::sort(in.begin(), in.end(), [&](int a, int b) { return word(a).yMid() < word(b).yMid(); });
  for (std::size_t from = 0; from < in.size();) {
    const PlacedWord& first = word(in[from]);
    std::size_t to = from + 1;
    while (to < in.size() && word(in[to]).yMid() - first.yMid() <= 0.3 * (first.yMax - first.yMin)) ++to;
    std::sort(in.begin() + static_cast<std::ptrdiff_t>(from), in.begin() + static_cast<std::ptrdiff_t>(to),
              [&](int a, int b) { return word(a).xMin < word(b).xMin; });
    from = to;
  }
}

// Finds the words of a held text among the seen words of a column's band, each the one nearest
// the height the text belongs at, and takes them; a word broken over lines is found as its
// pieces, one after another in reading order. A word on the line under one that ends in a hyphen
// is read as the rest of that word, and one on the line over a word that begins with a hyphen as
// its start: it is taken whole only where the band holds no other. A text set centred on a line
// (a heading over its column, a strip's text in its column) is the one of its like words centred
// nearest `centre`, and of those as near, the one nearest the height; a piece of a broken word,
// here too, only where no other begins it. False (taking nothing) when a word is missing.
bool findAndTake(const std::vector<std::string>& wanted, std::vector<SeenWord>& seen, const std::vector<int>& inBand,
                 double y, bool number, double value, std::optional<double> centre = std::nullopt,
                 bool onItsLines = false, std::pair<double, double> stretch = {HUGE_VAL, -HUGE_VAL}) {
  // Whether a word stands beside the line under a piece of a broken word of a text set centred,
  // whose lines stand one under another about one middle: its middle past the piece's ends (a
  // heading set level with the second line of a count lifted up to the headings; another strip's
  // figures set between the lines, in its own column beside), or past them on the piece's own
  // line, which the piece ends (a strip's figures in the column beside its material broken over
  // two lines). Reading order puts it between the pieces; it is no part of them.
  // Whether a word stands on a piece's line, wholly left or right of it.
  const auto levelBeside = [](const PlacedWord& piece, const PlacedWord& w) {
    return std::fabs(w.yMid() - piece.yMid()) < 0.3 * (piece.yMax - piece.yMin) &&
           (w.xMin > piece.xMax || w.xMax < piece.xMin);
  };
  const auto besideNextLine = [&](const PlacedWord& piece, const PlacedWord& w) {
    const double x = w.xMid(), y = w.yMid(), h = piece.yMax - piece.yMin;
    if (!centre || (x >= piece.xMin && x <= piece.xMax)) return false;
    const bool under = y > piece.yMid() && y - piece.yMid() < 1.6 * h;
    return under || levelBeside(piece, w);
  };
  // Whether the band's word at j stands beside the next piece of the word, the word after it, on
  // that one's line, left or right of it (a strip's sample number a point below the second line of
  // its material broken over two lines, in the column beside): reading order puts it before that
  // piece; it is no part of the word.
  const auto besideNextPiece = [&](std::size_t j, const std::string& word, std::size_t made) {
    if (!centre || j + 1 >= inBand.size()) return false;
    const PlacedWord& w = *seen[static_cast<std::size_t>(inBand[j])].word;
    const SeenWord& next = seen[static_cast<std::size_t>(inBand[j + 1])];
    const PlacedWord& piece = *next.word;
    return !next.taken && next.visible && word.compare(made, piece.text.size(), piece.text) == 0 &&
           levelBeside(piece, w);
  };
  // The word made of consecutive words of the band from k on, in reading order (passing over the
  // words beside the line under a piece, or beside the next piece): their positions, none when
  // they do not make it. A piece found past words passed over stands on a line under the last
  // one: words standing on the last piece's line are passed over as another text's, and a word
  // further along that line, past them, is no rest of the piece's word either (the pieces of a
  // turned title broken over its lines stand side by side, one line after another: "B-" of "B-38"
  // is not read on in the "6A" of "B-6A" past "38" and the "B-" of that title).
  const auto piecesFrom = [&](std::size_t k, const std::string& word) {
    std::string made;
    std::vector<std::size_t> pieces;
    bool passedOver = false;
    for (std::size_t j = k; j < inBand.size(); ++j) {
      const SeenWord& s = seen[static_cast<std::size_t>(inBand[j])];
      if (s.taken || !s.visible || word.compare(made.size(), s.word->text.size(), s.word->text) != 0) {
        if (!pieces.empty() &&
            (besideNextLine(*seen[static_cast<std::size_t>(inBand[pieces.back()])].word, *s.word) ||
             besideNextPiece(j, word, made.size()))) {
          passedOver = true;
          continue;
        }
        break;
      }
      if (passedOver) {
        const PlacedWord& last = *seen[static_cast<std::size_t>(inBand[pieces.back()])].word;
        if (s.word->yMid() - last.yMid() <= 0.3 * (last.yMax - last.yMin)) break;
      }
      made += s.word->text;
      pieces.push_back(j);
      if (made.size() == word.size()) break;
    }
    if (made != word) pieces.clear();
    return pieces;
  };
  // Whether the band's word at k stands on the line under a word broken after its hyphen.
  const auto continues = [&](std::size_t k) {
    if (k == 0) return false;
    const PlacedWord& w = *seen[static_cast<std::size_t>(inBand[k])].word;
    const SeenWord& before = seen[static_cast<std::size_t>(inBand[k - 1])];
    const PlacedWord& b = *before.word;
    return before.visible && !b.text.empty() && b.text.back() == '-' && b.yMid() < w.yMin && b.xMin < w.xMax &&
           w.xMin < b.xMax && w.yMid() - b.yMid() < 1.6 * (w.yMax - w.yMin);
  };
  // Whether the band's word at k stands on the line over a word that begins with a hyphen, no
  // figure: the first piece of a word broken before its hyphen ("GW" over "-GM" reads "GW-GM").
  const auto runsOn = [&](std::size_t k) {
    if (k + 1 >= inBand.size()) return false;
    const PlacedWord& w = *seen[static_cast<std::size_t>(inBand[k])].word;
    const SeenWord& after = seen[static_cast<std::size_t>(inBand[k + 1])];
    const PlacedWord& a = *after.word;
    return after.visible && !after.taken && a.text.size() > 1 && a.text.front() == '-' &&
           !parseNumberStrict(a.text) && w.yMid() < a.yMin && w.xMin < a.xMax && a.xMin < w.xMax &&
           a.yMid() - w.yMid() < 1.6 * (w.yMax - w.yMin);
  };
  // Whether the band's words at first and second, one after the other on a line, stand a space
  // apart, as reckoned by the height of the word at k: words of one text's line, set at one size
  // (a water note set beside a description's smaller line is a text of its own).
  const auto spaceApart = [&](std::size_t k, std::size_t first, std::size_t second) {
    const PlacedWord& w = *seen[static_cast<std::size_t>(inBand[k])].word;
    const double h = w.yMax - w.yMin;
    const PlacedWord& a = *seen[static_cast<std::size_t>(inBand[first])].word;
    const PlacedWord& b = *seen[static_cast<std::size_t>(inBand[second])].word;
    const bool oneSize = std::fabs((a.yMax - a.yMin) - (b.yMax - b.yMin)) <= 0.15 * h;
    return oneSize && std::fabs(a.yMid() - b.yMid()) <= 0.3 * h && b.xMin - a.xMax < 0.6 * h &&
           b.xMin - a.xMax > -0.1 * h;
  };
  // Whether the band's word at k follows another word on its line, a space before it.
  const auto followsOnLine = [&](std::size_t k) { return k > 0 && spaceApart(k, k - 1, k); };
  // Whether the band's word at k stands within a line of words, its neighbour on the line a space
  // away: a one-word text read there would be a word of a longer text (a water note "ATD" taken
  // from the note "ATD 3/11/24" beside it), so a word standing alone is its own first.
  const auto withinLine = [&](std::size_t k) {
    return followsOnLine(k) || (k + 1 < inBand.size() && spaceApart(k, k, k + 1));
  };
  // The words taken, their first word at the band's position `first` where one is given: a text
  // set centred is tried from each word it may begin with.
  std::vector<int> took;
  const auto give = [&] {
    for (const int i : took) seen[static_cast<std::size_t>(i)].taken = false;
    took.clear();
    return false;
  };
  const auto find = [&](std::optional<std::size_t> first) {
    took.clear();
    // Where in reading order the text's last word was found: its next word is looked for after
    // it first, so that two texts of like words each keep their own: right after it, whole or
    // broken into pieces, before anywhere else (a title broken between its letters beside another
    // title of the same words whole).
    std::size_t after = inBand.size();
    const auto take = [&](const std::vector<std::size_t>& pieces) {
      for (const std::size_t j : pieces) {
        seen[static_cast<std::size_t>(inBand[j])].taken = true;
        took.push_back(inBand[j]);
      }
      after = pieces.back();
    };
    for (std::size_t n = 0; n < wanted.size(); ++n) {
      const std::string& word = wanted[n];
      if (n == 0 && first) {
        const SeenWord& s = seen[static_cast<std::size_t>(inBand[*first])];
        if (s.word->text == word) take({*first});
        else if (const std::vector<std::size_t> pieces = piecesFrom(*first, word); !pieces.empty()) take(pieces);
        else return give();
        continue;
      }
      if (after + 1 < inBand.size() && !number)
        if (const std::vector<std::size_t> next = piecesFrom(after + 1, word); !next.empty()) {
          take(next);
          continue;
        }
      int best = -1;
      double bestOff = 0, bestFromStretch = 0;
      int bestTier = 0;
      std::size_t bestAt = 0;
      for (std::size_t k = 0; k < inBand.size(); ++k) {
        const int i = inBand[k];
        const SeenWord& s = seen[static_cast<std::size_t>(i)];
        if (s.taken || !s.visible) continue;
        bool same = s.word->text == word;
        if (number) {
          const std::optional<double> v = parseNumberStrict(s.word->text);
          same = v && std::fabs(*v - value) < 0.006;
        }
        if (!same) continue;
        // A text read at a depth (a few words) follows on its lines: the next word stands on the
        // line of the last one found or on the line below it, not in another text a few lines off,
        // nor on the line above (the rest of a like text: "AW 24 hr" over "AW 48 hr"). On the line
        // below it begins the line: a word a space after another there is another text's ("stiff"
        // of "Medium stiff" under "Very loose" is no rest of a "Very stiff").
        if (onItsLines && !took.empty()) {
          const PlacedWord& last = *seen[static_cast<std::size_t>(took.back())].word;
          const double h = last.yMax - last.yMin;
          if (std::fabs(s.word->yMid() - last.yMid()) > 1.6 * h + 1e-6 || s.word->yMid() < last.yMid() - 0.3 * h)
            continue;
          if (s.word->yMid() > last.yMid() + 0.3 * h && followsOnLine(k)) continue;
        }
        if (after < inBand.size() && k > after) {
          best = i, bestAt = k;
          break;
        }
        // The rest of a word broken after its hyphen is that word's: "SM" under "SW-" reads "SW-SM";
        // and so is the first piece of one broken before it.
        if (!number && (continues(k) || runsOn(k))) continue;
        // Of the words a few lines from the height, one standing alone before one within a line;
        // a word farther off is no likelier the text's than one within a line near it (an "ATD"
        // beside a description's first word at its level, another level's lone "ATD" inches down).
        const double off = std::fabs(s.word->yMid() - y);
        const bool within = onItsLines && wanted.size() == 1 && withinLine(k);
        const int tier = off > kNearHeight ? 2 : within ? 1 : 0;
        // Of like words as near, the one in the text's own stretch (a layer's text hangs from its
        // top: a like word just above the top, a thin layer's written again at the page's top, is
        // nearer that height than the one below it, yet stands beside the layer above).
        const double fromStretch = std::max({0.0, stretch.first - s.word->yMid(), s.word->yMid() - stretch.second});
        if (best < 0 || tier < bestTier ||
            (tier == bestTier && (fromStretch < bestFromStretch - 1e-9 ||
                                  (fromStretch <= bestFromStretch + 1e-9 && off < bestOff))))
          best = i, bestOff = off, bestFromStretch = fromStretch, bestAt = k, bestTier = tier;
      }
      if (best >= 0) {
        seen[static_cast<std::size_t>(best)].taken = true;
        took.push_back(best);
        after = bestAt;
        continue;
      }
      // Pieces: consecutive words of the band, in reading order, that make the word.
      bool pieced = false;
      for (std::size_t k = 0; k < inBand.size() && !pieced && !number; ++k)
        if (const std::vector<std::size_t> pieces = piecesFrom(k, word); pieces.size() > 1) {
          take(pieces);
          pieced = true;
        }
      if (!pieced) return give();
    }
    return true;
  };
  if (!centre || number || wanted.empty()) {
    if (find(std::nullopt)) return true;
    if (number || wanted.size() < 2) return false;
    // The first word nearest the height may begin another text of like words, the rest of this
    // one standing lines away: each other first word in turn, nearest the height first.
    std::vector<std::size_t> firsts;
    for (std::size_t k = 0; k < inBand.size(); ++k) {
      const SeenWord& s = seen[static_cast<std::size_t>(inBand[k])];
      if (!s.taken && s.visible && s.word->text == wanted[0]) firsts.push_back(k);
    }
    std::stable_sort(firsts.begin(), firsts.end(), [&](std::size_t a, std::size_t b) {
      return std::fabs(seen[static_cast<std::size_t>(inBand[a])].word->yMid() - y) <
             std::fabs(seen[static_cast<std::size_t>(inBand[b])].word->yMid() - y);
    });
    return std::any_of(firsts.begin(), firsts.end(), [&](std::size_t k) { return find(k); });
  }
  // Each word the text may begin with, the text found from it and given back: how far its middle
  // stands from the centre, and its first word from the height. Texts are set centred to a
  // thousandth of a point; the columns of two strips lying over each other may stand half a point
  // apart, and a like text of the other strip's, centred on that one's, is no nearer this one's.
  constexpr double kAsNear = 0.1 * kPoint;
  std::optional<std::size_t> best;
  double bestAside = 0, bestOff = 0;
  for (std::size_t k = 0; k < inBand.size(); ++k) {
    const SeenWord& s = seen[static_cast<std::size_t>(inBand[k])];
    if (s.taken || !s.visible || continues(k) || (runsOn(k) && s.word->text == wanted.front()) || !find(k)) continue;
    double left = 1e9, right = -1e9;
    for (const int i : took) {
      left = std::min(left, seen[static_cast<std::size_t>(i)].word->xMin);
      right = std::max(right, seen[static_cast<std::size_t>(i)].word->xMax);
    }
    const double aside = std::fabs((left + right) / 2 - *centre), off = std::fabs(s.word->yMid() - y);
    give();
    if (!best || aside < bestAside - kAsNear || (aside < bestAside + kAsNear && off < bestOff))
      best = k, bestAside = aside, bestOff = off;
  }
  return best && find(best);
}

// pdftotext writes its words as XML: the words read back as typed.
std::vector<PlacedWord> asTyped(const std::vector<PlacedWord>& words) {
  std::vector<PlacedWord> typed = words;
  for (PlacedWord& w : typed)
    for (const auto& [entity, c] : {std::pair<const char*, const char*>{"&quot;", "\""}, {"&apos;", "'"},
                                    {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
      for (std::size_t at = w.text.find(entity); at != std::string::npos; at = w.text.find(entity, at + 1))
        w.text.replace(at, std::strlen(entity), c);
  return typed;
}

// Every text the project holds for the displayed columns is visible on a page of its log or
// named in the job's notes. Log pages only: the key page holds no log's texts. The pages are
// looked at one by one as they are rendered; what was not seen on any of its pages is told at the end.
class NothingLost {
 public:
  NothingLost(const Printed& doc, const std::vector<std::vector<PlacedWord>>& pages, DocumentFaults& result)
      : doc_(doc), pages_(pages), result_(result) {
    if (doc.fence || doc.held.empty()) return;
    if (std::any_of(doc.held.begin(), doc.held.end(), [](const HeldLog& l) { return !l.known; })) return;
    std::size_t expected = 0;
    for (const HeldLog& l : doc.held) expected += l.pageDepths.size();
    std::vector<int> documentPages;
    for (std::size_t n = 0; n < pages.size(); ++n)
      if (!isKeyPage(pages[n])) documentPages.push_back(static_cast<int>(n));
    if (documentPages.size() != expected) {
      result.faults.push_back(doc.name + ": the document has " + std::to_string(documentPages.size()) +
                              " log pages where the project's logs take " + std::to_string(expected) +
                              "; what they hold was not looked for");
      return;
    }
    std::size_t next = 0;
    for (std::size_t l = 0; l < doc.held.size(); ++l)
      for (std::size_t p = 0; p < doc.held[l].pageDepths.size(); ++p)
        logPages_.push_back({l, static_cast<int>(p) + 1, documentPages[next++]});
    seen_.resize(doc.held.size());
    hidden_.resize(doc.held.size());
    for (std::size_t l = 0; l < doc.held.size(); ++l) {
      seen_[l].assign(doc.held[l].texts.size(), false);
      hidden_[l].resize(doc.held[l].texts.size());
    }
  }

  // Finds the held texts of the document's page n (0 the first) on it.
  void page(std::size_t n, const PageRenders& page);
  // Whether a text found on its page at these words reads at its own record: nearer its own
  // stretch than any other record of its kind, and where it stands off its stretch, tied to it by
  // a leader that begins at the text and ends at the stretch.
  void judgeDepth(const HeldText& held, const HeldLog& log, const std::vector<const PlacedWord*>& words,
                  const PageRenders& page, std::size_t n, double bandTop, double bandBottom, double topDepth,
                  double footDepth, const LogBody& body);
  // Tells each text seen on none of its pages and named nowhere.
  void finish();

 private:
  struct LogPage {
    std::size_t log;
    int page;    // of the log, 1 the first
    int number;  // of the document, 0 the first
  };
  const Printed& doc_;
  const std::vector<std::vector<PlacedWord>>& pages_;
  DocumentFaults& result_;
  std::vector<LogPage> logPages_;
  std::vector<std::vector<bool>> seen_;
  std::vector<std::vector<std::string>> hidden_;  // words of a text drawn on a page but not seen whole
};

void NothingLost::judgeDepth(const HeldText& held, const HeldLog& log, const std::vector<const PlacedWord*>& words,
                             const PageRenders& page, std::size_t n, double bandTop, double bandBottom,
                             double topDepth, double footDepth, const LogBody& body) {
  const auto yOf = [&](double d) { return bandTop + (d - topDepth) / (footDepth - topDepth) * (bandBottom - bandTop); };
  double top = HUGE_VAL, bottom = -HUGE_VAL, left = HUGE_VAL, right = -HUGE_VAL;
  for (const PlacedWord* w : words) {
    top = std::min(top, w->yMin);
    bottom = std::max(bottom, w->yMax);
    left = std::min(left, w->xMin);
    right = std::max(right, w->xMax);
  }
  // A paragraph (a sample's remarks) is read from its first line, which it hangs from; any other
  // text at the middle of its lines.
  const double read = held.what == "the remarks" ? words.front()->yMid() : (top + bottom) / 2;
  const double ownTop = yOf(held.spanTop), ownBottom = yOf(held.spanBottom);
  const auto away = [&](double a, double b) { return std::max({0.0, a - read, read - b}); };
  const double own = away(ownTop, ownBottom);
  // The page's figures and the printing's measure differ by about a point.
  constexpr double kSlack = 1.5 / 72;
  const std::string where = doc_.name + ", page " + std::to_string(n + 1) + ": " + namedAs(held, log.label);
  // A record whose own text in the column reads as this one's is one a reader cannot tell from
  // its own by the words: which of the two stands where is not the page's to say.
  const auto sameText = [&](double a, double b) {
    return std::any_of(log.texts.begin(), log.texts.end(), [&](const HeldText& other) {
      return other.column == held.column && other.record == held.record && other.text == held.text &&
             std::fabs(other.spanTop - a) < 1e-9 && std::fabs(other.spanBottom - b) < 1e-9;
    });
  };
  // Water levels whose symbols stand side by side are one mark: their notes read against the row.
  bool row = false;
  const auto records = log.records.find(held.record);
  // Words nearer a record of the same text than its own may be that record's.
  if (records != log.records.end())
    for (const auto& [a, b] : records->second)
      if (!(std::fabs(a - held.spanTop) < 1e-9 && std::fabs(b - held.spanBottom) < 1e-9) && sameText(a, b) &&
          away(yOf(a), yOf(b)) < own)
        return;
  // The row a water level stands in: the levels whose symbols meet its own, and theirs in turn.
  double rowTop = ownTop, rowBottom = ownBottom;
  if (held.record == "water" && records != log.records.end())
    for (bool grew = true; grew;) {
      grew = false;
      for (const auto& [a, b] : records->second) {
        const double y = yOf(a);
        if ((y < rowTop || y > rowBottom) && y > rowTop - held.rowWithin && y < rowBottom + held.rowWithin) {
          rowTop = std::min(rowTop, y), rowBottom = std::max(rowBottom, y);
          grew = true;
        }
      }
    }
  if (records != log.records.end())
    for (const auto& [a, b] : records->second) {
      // A record the page does not show (below its foot, above its top; a sample that begins on
      // the foot, or ends on the top, is the other page's) is no other a reader could take the
      // text for.
      if (b < topDepth - 1e-9 || a > footDepth + 1e-9) continue;
      if (b > a + 1e-9 && (a >= footDepth - 1e-9 || b <= topDepth + 1e-9)) continue;
      // A record at a single depth on the foot is the next page's, where that page begins there.
      if (b <= a + 1e-9 && a >= footDepth - 1e-9 &&
          std::any_of(log.pageDepths.begin(), log.pageDepths.end(),
                      [&, at = a](const auto& p) { return std::fabs(p.first - at) < 1e-9; }))
        continue;
      const double otherTop = yOf(a), otherBottom = yOf(b);
      // Its own, and any record as deep (overlapping its stretch), are no other's.
      if (otherTop < ownBottom - 1e-6 && otherBottom > ownTop + 1e-6) continue;
      if (std::fabs(a - held.spanTop) < 1e-9 && std::fabs(b - held.spanBottom) < 1e-9) continue;
      if (held.record == "water" && otherTop >= rowTop - 1e-9 && otherTop <= rowBottom + 1e-9) {
        row = true;
        continue;
      }
      if (sameText(a, b)) continue;
      if (away(otherTop, otherBottom) + kSlack < own) {
        result_.faults.push_back(where + " stands at " + inches(read) + ", nearer the " + held.record + " at " +
                                 plainNumber(a) + " than its own");
        return;
      }
    }
  // Off its stretch by more than half its height: a leader runs from it to the stretch, unbroken,
  // in a column of the page beside or across the text.
  const double half = (bottom - top) / 2;
  const bool below = top - half - kSlack > ownBottom, above = bottom + half + kSlack < ownTop;
  if ((!below && !above) || row) return;
  const PageRaster& bare = page.bare;
  // From the stretch's end to a few points short of the text's letters: the gap a leader leaves
  // before its text is counted from the text's line, beyond its letters' box.
  // A text set just off its stretch leaves its leader less room than that: it reaches a little
  // way from the stretch.
  // The stretch's end as drawn may lie half a point off the depth as typed.
  const int edge = px(below ? top : bottom), from = px(below ? ownBottom : ownTop) + (below ? 2 : -2);
  const int shortBy = std::min(24, std::max(0, std::abs(edge - from) - 4));
  const int to = edge + (below ? -shortBy : shortBy);
  const int y1 = std::min(from, to), y2 = std::max(from, to);
  const auto sideLine = [&](int x) {
    for (const ColumnLines& c : body.columns)
      if (std::abs(x - px(c.xL)) <= 3 || std::abs(x - px(c.xR)) <= 3) return true;
    return false;
  };
  // In its own column, whose other strokes (a graph's line, a box's side) are no leader of its.
  double xFrom = left - 0.25, xTo = right + 0.25;
  if (held.column >= 0 && static_cast<std::size_t>(held.column) < body.columns.size()) {
    xFrom = std::max(xFrom, body.columns[static_cast<std::size_t>(held.column)].xL);
    xTo = std::min(xTo, body.columns[static_cast<std::size_t>(held.column)].xR);
  }
  for (int x = std::max(0, px(xFrom)); x <= std::min(bare.width() - 1, px(xTo)); ++x) {
    if (sideLine(x)) continue;
    // Unbroken and upright: a leader's stroke keeps to its column of pixels (one beside it where
    // it falls between two); a graph's steep stroke drifts across from one side to the other.
    bool whole = y1 >= 0 && y2 < bare.height();
    bool leftOnly = false, rightOnly = false;
    for (int y = y1; whole && y <= y2; ++y) {
      if (dark(bare, x, y)) continue;
      const bool l = x > 0 && dark(bare, x - 1, y), r = x + 1 < bare.width() && dark(bare, x + 1, y);
      whole = l || r;
      leftOnly = leftOnly || (l && !r);
      rightOnly = rightOnly || (r && !l);
    }
    if (!whole || (leftOnly && rightOnly)) continue;
    // Nor is a stroke that runs on past the text's far side: a leader ends at its text, or turns
    // in to it beside it at its middle.
    const int past = px(below ? bottom : top);
    bool through = past >= 0 && past < bare.height();
    for (int y = std::min(to, past); through && y <= std::max(to, past); ++y)
      through = dark(bare, x, y) || (x > 0 && dark(bare, x - 1, y)) || (x + 1 < bare.width() && dark(bare, x + 1, y));
    if (!through) return;
  }
  result_.faults.push_back(where + " stands at " + inches(read) + ", off its stretch (" + inches(ownTop) + " to " +
                           inches(ownBottom) + ") with no leader from it reaching its own");
}

void NothingLost::page(std::size_t n, const PageRenders& page) {
  const auto lp = std::find_if(logPages_.begin(), logPages_.end(),
                               [&](const LogPage& p) { return static_cast<std::size_t>(p.number) == n; });
  if (lp == logPages_.end()) return;
  const LogBody& body = lp->page == 1 ? doc_.first : doc_.later;
  const HeldLog& log = doc_.held[lp->log];
  const auto [topDepth, footDepth] = log.pageDepths[static_cast<std::size_t>(lp->page) - 1];
  const double bandTop = body.scaleTop, bandBottom = body.scaleBottom;
  const std::vector<PlacedWord>& words = pages_[n];
  std::vector<SeenWord> seen;
  const auto inBand = [&](const PlacedWord& w) { return w.yMid() > bandTop - 0.1 && w.yMid() < bandBottom + 0.1; };
  const std::vector<PlacedWord> typed = asTyped(words);
  for (const PlacedWord& w : typed) seen.push_back({&w, inBand(w) && seenWhole(page, w, bandTop, bandBottom), false});
  // The words standing in the band between two sides, in reading order.
  const auto band = [&](double left, double right) {
    std::vector<int> in;
    for (std::size_t i = 0; i < seen.size(); ++i) {
      const PlacedWord& w = *seen[i].word;
      if (w.xMid() > left && w.xMid() < right && inBand(w)) in.push_back(static_cast<int>(i));
    }
    inReadingOrder(in, [&](int i) -> const PlacedWord& { return *seen[static_cast<std::size_t>(i)].word; });
    return in;
  };
  std::vector<std::vector<int>> bands;
  for (const ColumnLines& c : body.columns) bands.push_back(band(c.xL, c.xR));
  const std::vector<int> wholeBody = band(body.left, body.right);
  // Texts before scale labels (a boundary's label may read as a tick's), each in depth order.
  std::vector<std::size_t> order;
  for (std::size_t t = 0; t < log.texts.size(); ++t) {
    const std::vector<int>& on = log.texts[t].pages;
    if (std::find(on.begin(), on.end(), lp->page) != on.end()) order.push_back(t);
  }
  // A text the notes name may take a word another text needs: it comes after them.
  std::vector<bool> named(log.texts.size(), false);
  for (const std::size_t t : order) named[t] = namedInNotes(log.texts[t], log.label, doc_.notes);
  // A text whose words begin a longer text of its column ("ATD" and "ATD 3/11/24", broken after
  // its first word beside the other) may take that text's first word where it stands nearer: it
  // comes after it.
  std::vector<bool> begins(log.texts.size(), false);
  std::vector<std::vector<std::string>> textWords(log.texts.size());
  for (const std::size_t t : order)
    if (!log.texts[t].number) textWords[t] = wordsOfText(log.texts[t].text);
  for (const std::size_t t : order)
    for (const std::size_t u : order) {
      const std::vector<std::string>& shorter = textWords[t];
      const std::vector<std::string>& longer = textWords[u];
      if (log.texts[u].column == log.texts[t].column && !shorter.empty() && longer.size() > shorter.size() &&
          std::equal(shorter.begin(), shorter.end(), longer.begin()))
        begins[t] = true;
    }
  // A measured label before the grid's: a tick's label gives way to a boundary's beside it, and
  // where both read the same, the word is the boundary's.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (log.texts[a].number != log.texts[b].number) return !log.texts[a].number;
    if (named[a] != named[b]) return !named[a];
    if (log.texts[a].measured != log.texts[b].measured) return log.texts[a].measured;
    if (begins[a] != begins[b]) return !begins[a];
    return log.texts[a].depth < log.texts[b].depth;
  });
  const auto yOf = [&, top = topDepth, foot = footDepth](double d) {
    return bandTop + (d - top) / (foot - top) * (bandBottom - bandTop);
  };
  for (const std::size_t t : order) {
    const HeldText& held = log.texts[t];
    if (seen_[lp->log][t]) continue;
    const double y = yOf(held.depth);
    const bool ownColumn = held.column >= 0 && static_cast<std::size_t>(held.column) < bands.size();
    const std::vector<int>& in = ownColumn ? bands[static_cast<std::size_t>(held.column)] : wholeBody;
    const std::vector<std::string> wanted = held.number ? std::vector<std::string>{"#"} : wordsOfText(held.text);
    // The band's words not taken yet: those the text takes are where it stands.
    std::vector<int> free;
    if (!held.record.empty())
      for (const int i : in)
        if (!seen[static_cast<std::size_t>(i)].taken) free.push_back(i);
    // A description the next page shows again may be cut at this page's foot: its first words are
    // enough.
    const std::pair<double, double> stretch =
        held.record.empty() ? std::pair{HUGE_VAL, -HUGE_VAL} : std::pair{yOf(held.spanTop), yOf(held.spanBottom)};
    bool found = ownColumn ? findAndTake(wanted, seen, in, y, held.number, held.value, std::nullopt,
                                         !held.record.empty(), stretch)
                           : false;
    // A text of the log as a whole (a well's label) stands in one column: it is read in the
    // column where its words stand nearest its height, not word by word from any column (its
    // "sand" from a description beside it), and a word of it broken over lines is read there,
    // where no other column's words come between its pieces. Only a text no one column holds
    // is read across the body.
    if (!ownColumn) {
      std::optional<std::size_t> nearest;
      double nearestOff = 0;
      for (std::size_t c = 0; c < bands.size(); ++c) {
        std::vector<bool> before;
        for (const SeenWord& w : seen) before.push_back(w.taken);
        if (!findAndTake(wanted, seen, bands[c], y, held.number, held.value)) continue;
        double off = 0;
        for (std::size_t i = 0; i < seen.size(); ++i)
          if (seen[i].taken && !before[i]) off = std::max(off, std::fabs(seen[i].word->yMid() - y));
        for (std::size_t i = 0; i < seen.size(); ++i) seen[i].taken = before[i];
        if (!nearest || off < nearestOff) nearest = c, nearestOff = off;
      }
      found = nearest ? findAndTake(wanted, seen, bands[*nearest], y, held.number, held.value)
                      : findAndTake(wanted, seen, in, y, held.number, held.value);
    }
    for (std::size_t k = wanted.empty() ? 0 : wanted.size() - 1; !found && held.goesOn && k > 0; --k)
      found = findAndTake({wanted.begin(), wanted.begin() + static_cast<std::ptrdiff_t>(k)}, seen, in, y, false, 0);
    if (found) {
      seen_[lp->log][t] = true;
      std::vector<const PlacedWord*> taken;
      for (const int i : free)
        if (seen[static_cast<std::size_t>(i)].taken) taken.push_back(seen[static_cast<std::size_t>(i)].word);
      if (!taken.empty()) judgeDepth(held, log, taken, page, n, bandTop, bandBottom, topDepth, footDepth, body);
      continue;
    }
    // Its words drawn in its column but not seen whole: clipped away or cut.
    std::string& hidden = hidden_[lp->log][t];
    for (const int i : in) {
      const SeenWord& s = seen[static_cast<std::size_t>(i)];
      if (s.visible) continue;
      const bool ours = held.number ? [&] {
        const std::optional<double> v = parseNumberStrict(s.word->text);
        return v && std::fabs(*v - held.value) < 0.006;
      }()
                                    : std::find(wanted.begin(), wanted.end(), s.word->text) != wanted.end();
      if (ours) hidden += (hidden.empty() ? "" : ", ") + quoted(*s.word);
    }
    // A word a clip hides whole is no word in the band: it stands just past the band's ends.
    for (const PlacedWord& w : typed) {
      const bool past = (w.yMid() >= bandBottom + 0.1 && w.yMin < bandBottom + 0.3) ||
                        (w.yMid() <= bandTop - 0.1 && w.yMax > bandTop - 0.3);
      const double left = ownColumn ? body.columns[static_cast<std::size_t>(held.column)].xL : body.left;
      const double right = ownColumn ? body.columns[static_cast<std::size_t>(held.column)].xR : body.right;
      if (past && !held.number && w.xMid() > left && w.xMid() < right &&
          std::find(wanted.begin(), wanted.end(), w.text) != wanted.end() && !seenWhole(page, w, bandTop, bandBottom))
        hidden += (hidden.empty() ? "" : ", ") + quoted(w);
    }
  }
}

void NothingLost::finish() {
  // A column the notes name as left off the page takes its texts along; the well's labels stand
  // in the remarks column and go with it.
  static const std::regex columnLeftOff(R"re(^The column "(.+)" is left off the page)re");
  std::set<std::string> leftOff;
  for (const std::string& note : doc_.notes) {
    std::smatch m;
    if (std::regex_search(note, m, columnLeftOff)) leftOff.insert(toLowerCase(m[1].str()));
  }
  const auto inColumnLeftOff = [&](const HeldText& held) {
    if (held.what == "the well label") return leftOff.count("remarks") > 0;
    return held.column >= 0 && static_cast<std::size_t>(held.column) < doc_.first.columns.size() &&
           leftOff.count(doc_.first.columns[static_cast<std::size_t>(held.column)].type) > 0;
  };
  for (std::size_t l = 0; l < seen_.size(); ++l) {
    const HeldLog& log = doc_.held[l];
    for (std::size_t t = 0; t < log.texts.size(); ++t) {
      ++result_.textsHeld;
      const HeldText& held = log.texts[t];
      if (seen_[l][t] || namedInNotes(held, log.label, doc_.notes) || inColumnLeftOff(held)) continue;
      // A label of the grid may give way to a measured depth's label on the page beside its tick:
      // one seen, or one drawn cut at its column's side (a page's top or foot label too wide for
      // its room), which the notes name as cut.
      const auto gaveWay = [&] {
        for (std::size_t o = 0; o < log.texts.size(); ++o) {
          const HeldText& other = log.texts[o];
          const auto drawn = [&] {
            return seen_[l][o] || namedInNotes(other, log.label, doc_.notes, "; it is cut at the side of its column.");
          };
          if (other.measured && other.column == held.column &&
              std::fabs(other.depth - held.depth) <= held.givesWayWithin &&
              std::find_first_of(other.pages.begin(), other.pages.end(), held.pages.begin(), held.pages.end()) !=
                  other.pages.end() &&
              drawn())
            return true;
        }
        return false;
      };
      if (held.givesWayWithin > 0 && gaveWay()) continue;
      // A description the next page shows again may be left to it where this page has no room.
      if (held.goesOn && !held.pages.empty()) {
        bool shownNext = false;
        for (std::size_t o = 0; o < log.texts.size() && !shownNext; ++o) {
          const HeldText& other = log.texts[o];
          shownNext = seen_[l][o] && other.what == held.what && other.text == held.text &&
                      std::find(other.pages.begin(), other.pages.end(), held.pages.back() + 1) != other.pages.end();
        }
        if (shownNext) continue;
      }
      std::string on;
      int first = 0;
      for (const LogPage& lp : logPages_)
        if (lp.log == l && std::find(held.pages.begin(), held.pages.end(), lp.page) != held.pages.end()) {
          on += (on.empty() ? "" : " or ") + std::to_string(lp.number + 1);
          if (first == 0) first = lp.number + 1;
        }
      const std::string column =
          held.column >= 0 && static_cast<std::size_t>(held.column) < doc_.first.columns.size()
              ? doc_.first.columns[static_cast<std::size_t>(held.column)].type + " column"
              : "log";
      // A scale's label at the page's top or foot line is told as such.
      std::string where;
      if (held.number && held.pages.size() == 1) {
        const auto [top, foot] = log.pageDepths[static_cast<std::size_t>(held.pages[0]) - 1];
        if (std::fabs(held.depth - top) < 1e-6) where = ", the page's top";
        if (std::fabs(held.depth - foot) < 1e-6) where = ", the page's foot";
      }
      result_.faults.push_back(doc_.name + ", page " + std::to_string(first) + ": " + namedAs(held, log.label) +
                               " (the " + column + where + ") is not seen on page " + on +
                               " and the notes do not name it" +
                               (hidden_[l][t].empty() ? "" : "; drawn but hidden or cut: " + hidden_[l][t]));
    }
  }
}

// The kinds of text the job's notes name as left out or cut, counted; a fence sheet's kinds
// under "fence".
void countLeftOut(const std::vector<std::string>& notes, bool fence, std::map<std::string, int>& leftOut) {
  static const std::regex named(
      R"(^(?:There was no room for (?:all of )?|The )((?:the )?[a-zA-Z ]+?) (?:\"|of boring|-?[0-9]))");
  static const std::regex planLabels(R"(^The labels? of borings? (.*?) (?:is|are) left off)");
  // What the notes say of a whole strip (cut at the plot, overlapping another) is no text.
  static const std::regex strips(R"(^The strips? of borings? )");
  // Nor is a material or sampler the library lacks: its layers and samples are drawn, blank.
  static const std::regex notInLibrary(R"( is not in the (?:material|sampler) library; )");
  const std::string prefix = fence ? "fence: " : "";
  for (const std::string& note : notes) {
    std::smatch m;
    if (std::regex_search(note, strips) || std::regex_search(note, notInLibrary)) continue;
    if (std::regex_search(note, m, planLabels)) {
      const std::string names = m[1].str();
      int count = 1;
      for (std::size_t at = names.find("\", \""); at != std::string::npos; at = names.find("\", \"", at + 1)) ++count;
      if (names.find("\" and \"") != std::string::npos) ++count;
      leftOut[prefix + "plan label"] += count;
    } else if (std::regex_search(note, m, named)) {
      std::string kind = toLowerCase(m[1].str());
      if (kind.compare(0, 4, "the ") == 0) kind = kind.substr(4);
      ++leftOut[prefix + kind];
    }
  }
}

// ---- nothing lost on a fence sheet ----

// The lines of a page's texts set turned (a turned title, the elevation axis's title), as MuPDF's
// text extraction finds them: each line's box (page inches), whether it reads up the page, and
// the block of lines side by side it belongs to. pdftotext's boxes do not say which way a word
// reads: a turned title broken between its letters is a row of short words, each no taller than
// wide, like words set level.
struct TurnedLine {
  PlotFrame box;
  bool up = true;
  int block = 0;  // lines read one after another: along each other, the next a line's width on
};

// MuPDF's structured text of a page, and the pattern of its lines: their box (points) and the way
// they read. A fence sheet's is read once, for its turned lines and its level ones.
std::string structuredText(const fs::path& pdf, int page) {
  return runCommand("mutool draw -q -F stext -o - " + shellQuote(pdf.string()) + " " + std::to_string(page) +
                    " 2>/dev/null")
      .output;
}

const std::regex& structuredLine() {
  static const std::regex line(
      R"re(<line bbox="([-0-9.e]+) ([-0-9.e]+) ([-0-9.e]+) ([-0-9.e]+)"[^>]* dir="([-0-9.e]+) ([-0-9.e]+)")re");
  return line;
}

std::vector<TurnedLine> turnedLines(const std::string& text) {
  std::vector<TurnedLine> lines;
  for (std::sregex_iterator it(text.begin(), text.end(), structuredLine()), end; it != end; ++it) {
    const std::smatch& m = *it;
    const double dx = std::stod(m[5].str()), dy = std::stod(m[6].str());
    if (std::fabs(dy) <= std::fabs(dx)) continue;
    lines.push_back({{std::stod(m[1].str()) / 72, std::stod(m[2].str()) / 72, std::stod(m[3].str()) / 72,
                      std::stod(m[4].str()) / 72},
                     dy < 0});
  }
  // Blocks: lines reading the same way that stand along each other, less than a line's width apart.
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i].block = static_cast<int>(i);
  for (bool joined = true; joined;) {
    joined = false;
    for (TurnedLine& a : lines)
      for (TurnedLine& b : lines) {
        const double width = a.box.right - a.box.left;
        if (a.block == b.block || a.up != b.up || a.box.top >= b.box.bottom || b.box.top >= a.box.bottom ||
            std::max(a.box.left, b.box.left) - std::min(a.box.right, b.box.right) > width)
          continue;
        const int from = std::max(a.block, b.block), to = std::min(a.block, b.block);
        for (TurnedLine& l : lines)
          if (l.block == from) l.block = to;
        joined = true;
      }
  }
  return lines;
}

// The lines MuPDF's text extraction reads level on a page: each line's box (page inches) and its
// text, blanks at its ends left off.
struct LevelLine {
  PlotFrame box;
  std::string text;
};

std::vector<LevelLine> levelLines(const std::string& text) {
  static const std::regex letter(R"re(<char [^>]* c="([^"]*)")re");
  std::vector<LevelLine> lines;
  std::istringstream in(text);
  std::optional<LevelLine> open;
  for (std::string row; std::getline(in, row);) {
    std::smatch m;
    if (std::regex_search(row, m, structuredLine())) {
      open.reset();
      const double dx = std::stod(m[5].str()), dy = std::stod(m[6].str());
      if (std::fabs(dy) < std::fabs(dx))
        open = LevelLine{{std::stod(m[1].str()) / 72, std::stod(m[2].str()) / 72, std::stod(m[3].str()) / 72,
                          std::stod(m[4].str()) / 72},
                         {}};
    } else if (open && std::regex_search(row, m, letter)) {
      std::string c = m[1].str();
      for (const auto& [escaped, plain] : {std::pair{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""},
                                           {"&apos;", "'"}})
        if (c == escaped) c = plain;
      open->text += c;
    } else if (open && row.find("</line>") != std::string::npos) {
      open->text = std::string(qv::trim(open->text));
      if (!open->text.empty()) lines.push_back(*open);
      open.reset();
    }
  }
  return lines;
}

// pdftotext reads short texts set one under another at one x, one after the other (a strip's
// sample IDs "1" and "3" at 4 points), as one word two lines tall ("13"). Where MuPDF reads the
// word's box as lines set level one under another whose texts make the word, the word is those
// lines: each as tall as the word's last line, as pdftotext boxes it.
std::vector<PlacedWord> splitStackedWords(const std::vector<PlacedWord>& words, const std::vector<LevelLine>& lines) {
  std::vector<PlacedWord> out;
  for (const PlacedWord& w : words) {
    std::vector<const LevelLine*> inside;
    for (const LevelLine& l : lines) {
      const double x = (l.box.left + l.box.right) / 2, y = (l.box.top + l.box.bottom) / 2;
      if (x > w.xMin && x < w.xMax && y > w.yMin && y < w.yMax) inside.push_back(&l);
    }
    std::sort(inside.begin(), inside.end(),
              [](const LevelLine* a, const LevelLine* b) { return a->box.top < b->box.top; });
    bool stacked = inside.size() >= 2;
    std::string joined;
    for (std::size_t i = 0; i < inside.size(); ++i) {
      joined += inside[i]->text;
      if (i > 0 && inside[i]->box.top < (inside[i - 1]->box.top + inside[i - 1]->box.bottom) / 2) stacked = false;
    }
    if (!stacked || joined != w.text) {
      out.push_back(w);
      continue;
    }
    const double shift = w.yMin - inside.front()->box.top, tall = w.yMax - (inside.back()->box.top + shift);
    for (const LevelLine* l : inside)
      out.push_back({l->text, l->box.left, l->box.top + shift, l->box.right, l->box.top + shift + tall});
  }
  return out;
}

// The turned line a word of the page stands in, its middle inside the line's box; -1 for a word
// set level. Where the boxes of lines side by side reach within the slack of the word's middle (a
// title broken over two lines, the first running on from another title's line below it), the
// word is in the line whose middle across the page is nearest its own.
int turnedLineOf(const PlacedWord& w, const std::vector<TurnedLine>& lines) {
  constexpr double kSlack = 0.5 * kPoint;
  int nearest = -1;
  double least = HUGE_VAL;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const PlotFrame& b = lines[i].box;
    if (w.xMid() > b.left - kSlack && w.xMid() < b.right + kSlack && w.yMid() > b.top - kSlack &&
        w.yMid() < b.bottom + kSlack && std::fabs(w.xMid() - (b.left + b.right) / 2) < least) {
      nearest = static_cast<int>(i);
      least = std::fabs(w.xMid() - (b.left + b.right) / 2);
    }
  }
  return nearest;
}

// The turned lines of a fence sheet's words: MuPDF's, or without it each word of more than one
// letter much taller than wide, as a line of its own reading up.
std::vector<TurnedLine> turnedLinesOfSheet(const std::optional<std::string>& sheetText,
                                           const std::vector<PlacedWord>& words) {
  if (sheetText) return turnedLines(*sheetText);
  std::vector<TurnedLine> lines;
  for (const PlacedWord& w : words)
    if (w.text.size() > 1 && w.yMax - w.yMin > 1.5 * (w.xMax - w.xMin))
      lines.push_back({{w.xMin, w.yMin, w.xMax, w.yMax}, true, static_cast<int>(lines.size())});
  return lines;
}

// Whether a word of a fence sheet is seen whole: inside the plot, whose clip holds the strips'
// texts, within the plot's lines; a word set turned (a turned title, the elevation axis's title)
// is seen whole when its letters reach both of its ends up or down the page.
bool seenWholeOnSheet(const PageRenders& page, const PlacedWord& w, const PlotFrame& frame, bool turned) {
  const bool inside = w.xMid() > frame.left && w.xMid() < frame.right && w.yMid() > frame.top && w.yMid() < frame.bottom;
  const double top = inside ? frame.top : -1e9, bottom = inside ? frame.bottom : 1e9;
  if (!turned) return seenWhole(page, w, top, bottom);
  const PixelBox letters = lettersOf(page, w);
  const double letter = letterWidth(w.text, w.yMax - w.yMin);
  return !letters.empty() && w.yMin >= top && w.yMax <= bottom && letters.y1 <= px(w.yMin + 0.6 * letter) &&
         letters.y2 >= px(w.yMax - 0.6 * letter);
}

// The distance axis's labels, each under its tick, as the page draws the axis: it may have moved
// in whole units to take in the borings at its ends, which the labels under the plot tell (the
// start most of them read).
std::vector<HeldFenceText> distanceLabels(const HeldFence& held, const PlotFrame& frame,
                                          const std::vector<PlacedWord>& words) {
  if (!held.distanceAxis) return {};
  const double perUnit = (frame.right - frame.left) / (held.max - held.min);
  std::map<long long, int> starts;
  for (const PlacedWord& w : words) {
    const std::optional<double> v = parseNumberStrict(w.text);
    if (v && w.yMid() > frame.bottom && w.yMid() < frame.bottom + 0.25 && w.xMid() > frame.left - 0.3 &&
        w.xMid() < frame.right + 0.3)
      ++starts[std::llround(*v - (w.xMid() - frame.left) / perUnit)];
  }
  double shift = 0;
  int most = 0;
  for (const auto& [start, count] : starts)
    if (count > most) shift = static_cast<double>(start) - held.min, most = count;
  // Moved, the labels keep their steps from the first one set, from the first inside the plot.
  double first = held.firstLabel;
  if (shift != 0) first += std::ceil((held.min + shift - first) / held.step) * held.step;
  std::vector<HeldFenceText> labels;
  for (double v = first; v <= held.max + shift + 1e-9; v += held.step) {
    HeldFenceText t;
    t.what = "the distance label";
    t.number = true;
    t.value = v;
    t.text = plainNumber(v);
    const double x = frame.left + (v - held.min - shift) * perUnit;
    t.where = {x - held.step * perUnit / 2, frame.bottom, x + held.step * perUnit / 2, frame.bottom + 0.25};
    t.y = frame.bottom + 0.08;
    t.namedBy = {{"The distance label " + t.text + " under the fence plot is left out", ""}};
    labels.push_back(std::move(t));
  }
  return labels;
}

// How the notes name a text of the sheet: not at all, only by a note on what takes it with it (its
// strip cut off, which may leave this text whole on the sheet), or by a note of its own, which says
// it is not there.
enum class NamedOnSheet { No, WithOthers, Itself };

NamedOnSheet namedOnSheet(const HeldFenceText& t, const std::vector<std::string>& notes) {
  NamedOnSheet named = NamedOnSheet::No;
  for (const std::string& note : notes)
    for (std::size_t k = 0; k < t.namedBy.size(); ++k) {
      const auto& [begins, holds] = t.namedBy[k];
      if (note.compare(0, begins.size(), begins) != 0 || note.find(holds) == std::string::npos) continue;
      if (k == 0) return NamedOnSheet::Itself;
      named = NamedOnSheet::WithOthers;
    }
  return named;
}

// A strip's column text reads beside its own record: the middle of its lines (the words just
// taken for it) stands nearer its own sample's or layer's stretch than any other of its column's
// kind, whether or not a leader ties it to its own, as a log page's does. A record that lies over
// its own (a sample without length inside another's box, boxes back to back a hair over each
// other) is no other's, and nor is one of the same text, whose words a reader cannot tell from
// its own. Returns the fault where it reads elsewhere, else nothing.
std::string stripTextDepthFault(const std::string& name, const HeldFenceText& held, const std::vector<SeenWord>& seen,
                                const std::vector<bool>& takenBefore) {
  if (!held.record) return {};
  double top = 1e9, bottom = -1e9;
  for (std::size_t i = 0; i < seen.size(); ++i)
    if (seen[i].taken && !takenBefore[i]) {
      top = std::min(top, seen[i].word->yMin);
      bottom = std::max(bottom, seen[i].word->yMax);
    }
  if (top > bottom) return {};
  const double middle = (top + bottom) / 2;
  const auto from = [&](const HeldFenceText::Record& r) {
    return middle < r.top ? r.top - middle : middle > r.bottom ? middle - r.bottom : 0.0;
  };
  // The page's figures and the printing's measure differ by about a point.
  constexpr double kSlack = 1.5 * kPoint;
  const HeldFenceText::Record& own = *held.record;
  // Words a reader cannot tell from its own are read at whichever of the records of its text
  // they stand nearest: two layers of one material each take one of its texts.
  // A record over the one they are read at is no other's either, as over its own.
  double ownFrom = from(own);
  const HeldFenceText::Record* readAt = &own;
  for (const HeldFenceText::Record& other : held.otherRecords)
    if (other.text == own.text && from(other) < ownFrom) ownFrom = from(other), readAt = &other;
  const auto over = [](const HeldFenceText::Record& a, const HeldFenceText::Record& b) {
    return a.top < b.bottom - 1e-6 && a.bottom > b.top + 1e-6;
  };
  for (const HeldFenceText::Record& other : held.otherRecords) {
    if (over(other, own) || over(other, *readAt)) continue;
    if (other.text == own.text) continue;
    if (from(other) + kSlack < ownFrom) {
      std::string text = held.text;
      std::replace(text.begin(), text.end(), '\n', ' ');
      return name + ": " + held.what + " \"" + text + "\" of boring " + held.boring + " stands at " + inches(middle) +
             ", nearer the record at " + inches(other.top) + "–" + inches(other.bottom) + " than its own at " +
             inches(own.top) + "–" + inches(own.bottom);
    }
  }
  return {};
}

// Every text the project holds for its fence sheet is seen whole where it belongs on the sheet,
// or named in the job's notes, where two overlapping strips share the plot too.
void judgeFenceNothingLost(const Printed& doc, const PageRenders& page, const std::vector<PlacedWord>& words,
                           const std::optional<std::string>& sheetText, DocumentFaults& result) {
  std::vector<HeldFenceText> texts = doc.fenceHeld.texts;
  const std::vector<PlacedWord> typed = asTyped(words);
  for (HeldFenceText& t : distanceLabels(doc.fenceHeld, doc.frame, typed)) texts.push_back(std::move(t));
  const std::vector<TurnedLine> lines = turnedLinesOfSheet(sheetText, typed);
  std::vector<int> turned;  // each word's turned line, -1 for one set level
  std::vector<SeenWord> seen;
  for (const PlacedWord& w : typed) {
    turned.push_back(turnedLineOf(w, lines));
    seen.push_back({&w, seenWholeOnSheet(page, w, doc.frame, turned.back() >= 0), false});
  }
  // The turned texts of a block by where their lines begin: titles of strips on one spot stand
  // end to end up one column, and a title broken over lines begins each of them at one foot (its
  // top, read down). Each text's lines are read together, the first text first, before the lines
  // of the text beyond it, though the two be set across from each other by a little: the lines
  // of a title centred over its strip stand between those of the one below, centred over its own.
  std::vector<int> stackOf(lines.size(), 0);
  {
    constexpr double kOneFoot = 0.5 * kPoint;
    std::vector<std::size_t> byFoot(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) byFoot[i] = i;
    const auto foot = [&](std::size_t i) { return lines[i].up ? -lines[i].box.bottom : lines[i].box.top; };
    std::stable_sort(byFoot.begin(), byFoot.end(), [&](std::size_t a, std::size_t b) {
      return std::pair(lines[a].block, foot(a)) < std::pair(lines[b].block, foot(b));
    });
    for (std::size_t k = 1; k < byFoot.size(); ++k) {
      const std::size_t a = byFoot[k - 1], b = byFoot[k];
      stackOf[b] = lines[a].block != lines[b].block ? 0 : stackOf[a] + (foot(b) - foot(a) > kOneFoot ? 1 : 0);
    }
  }
  // Where each block of turned lines begins: the middle of its first line (those reading up, its
  // leftmost).
  std::map<int, std::pair<double, double>> blockStart;
  for (const TurnedLine& l : lines) {
    const double x = (l.box.left + l.box.right) / 2, y = (l.box.top + l.box.bottom) / 2;
    const auto at = blockStart.find(l.block);
    if (at == blockStart.end() || (l.up ? x < at->second.first : x > at->second.first)) blockStart[l.block] = {x, y};
  }
  // The words standing in a box, in reading order: the words set level as a page reads, then the
  // turned ones block by block, each block line by line (those reading up from the left, each
  // line from its foot), so that a turned title's words, or the pieces of one broken between its
  // letters, follow each other. A turned word stands in the box where its block begins: a title
  // broken between its letters runs on, line by line, past the box its first line stands in.
  const auto inBox = [&](const PlotFrame& b, const std::optional<PlotFrame>& notIn) {
    std::vector<int> level, up;
    const auto within = [&](double x, double y) {
      const bool excluded = notIn && x > notIn->left && x < notIn->right && y > notIn->top && y < notIn->bottom;
      return !excluded && x > b.left && x < b.right && y > b.top && y < b.bottom;
    };
    for (std::size_t i = 0; i < seen.size(); ++i) {
      const PlacedWord& w = *seen[i].word;
      if (turned[i] < 0) {
        if (within(w.xMid(), w.yMid())) level.push_back(static_cast<int>(i));
        continue;
      }
      const auto [x, y] = blockStart[lines[static_cast<std::size_t>(turned[i])].block];
      if (within(w.xMid(), w.yMid()) || within(x, y)) up.push_back(static_cast<int>(i));
    }
    inReadingOrder(level, [&](int i) -> const PlacedWord& { return *seen[static_cast<std::size_t>(i)].word; });
    const auto key = [&](int i) {
      const std::size_t line = static_cast<std::size_t>(turned[static_cast<std::size_t>(i)]);
      const TurnedLine& l = lines[line];
      const double across = (l.box.left + l.box.right) / 2, along = seen[static_cast<std::size_t>(i)].word->yMid();
      return l.up ? std::tuple(l.block, stackOf[line], across, -along)
                  : std::tuple(l.block, stackOf[line], -across, along);
    };
    std::sort(up.begin(), up.end(), [&](int a, int b) { return key(a) < key(b); });
    level.insert(level.end(), up.begin(), up.end());
    return level;
  };
  // A text the notes name after every one they do not, labels too: it may take a word another
  // text needs (a strip's value cut off past the plot's side, the axis's label of the same
  // figures beside it). Of those named, a text left out by a note of its own comes last: a strip
  // cut off names all of its texts, and a thin layer's material that had no room would take the
  // like words of a layer further down, set there whole. Texts before labels; each from the top
  // down, as the placer sets them.
  std::vector<NamedOnSheet> named;
  for (const HeldFenceText& t : texts) named.push_back(namedOnSheet(t, doc.notes));
  std::vector<std::size_t> order(texts.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (named[a] != named[b]) return named[a] < named[b];
    if (texts[a].number != texts[b].number) return !texts[a].number;
    return texts[a].y < texts[b].y;
  });
  const auto wantedOf = [](const HeldFenceText& held) {
    return held.number ? std::vector<std::string>{"#"} : wordsOfText(held.text);
  };
  // The words a text may be read in, their middles between from and to and within the plot's
  // sides: a text set inside the plot, which clips it, is seen there; a word seen whole past the
  // plot's lines is another's, an axis's label under a strip's column of the same figures or
  // beside it at the plot's side.
  const auto candidatesOf = [&](const std::vector<int>& in, double from, double to) {
    std::vector<int> candidates = in;
    std::erase_if(candidates, [&](int i) {
      const PlacedWord& w = *seen[static_cast<std::size_t>(i)].word;
      return w.yMid() < from || w.yMid() > to || w.xMid() < doc.frame.left || w.xMid() > doc.frame.right;
    });
    return candidates;
  };
  const auto taken = [&] {
    std::vector<bool> before;
    for (const SeenWord& w : seen) before.push_back(w.taken);
    return before;
  };
  // A strip's text whose words, found as anywhere, all stand on its own record, or just beside it
  // (no further off than they are high, centred on its column) and nearer it than any other record
  // of its column, is read there before the others look for theirs: a thin layer's material,
  // stacked off its layer beside the like material set on the next layer, would take that one's
  // words, the nearer ones; and where two strips lie over each other, a thin layer's material
  // stacked just off it would leave its words to the like material of the other strip's thick
  // layer about both, and take that one's, set further down beside its next layer.
  std::vector<bool> found(texts.size(), false);
  constexpr double kOnItsOwn = 1.5 * kPoint, kCentred = 0.01, kNearer = 0.1 * kPoint;
  // The words each text found was read in.
  std::vector<std::vector<std::size_t>> wordsOf(texts.size());
  const auto takenNow = [&](const std::vector<bool>& takenBefore) {
    std::vector<std::size_t> words;
    for (std::size_t i = 0; i < seen.size(); ++i)
      if (seen[i].taken && !takenBefore[i]) words.push_back(i);
    return words;
  };
  for (const std::size_t k : order) {
    const HeldFenceText& held = texts[k];
    if (!held.record || !held.inPlot || named[k] == NamedOnSheet::Itself) continue;
    const std::vector<bool> takenBefore = taken();
    if (!findAndTake(wantedOf(held), seen, candidatesOf(inBox(held.where, held.notIn), doc.frame.top, doc.frame.bottom),
                     held.y, held.number, held.value, held.centre))
      continue;
    // On its record; or beside it, no further off than its letters are high, and centred on its
    // own column (where strips lie over each other, a like text of the other strip's may stand
    // there, centred on that one's).
    bool onItsOwn = true, besideItsOwn = true;
    double left = HUGE_VAL, right = -HUGE_VAL;
    for (std::size_t i = 0; i < seen.size(); ++i) {
      if (!seen[i].taken || takenBefore[i]) continue;
      const PlacedWord& w = *seen[i].word;
      const double y = w.yMid(), high = w.yMax - w.yMin;
      if (y < held.record->top - kOnItsOwn || y > held.record->bottom + kOnItsOwn) onItsOwn = false;
      if (y < held.record->top - high || y > held.record->bottom + high) besideItsOwn = false;
      left = std::min(left, w.xMin), right = std::max(right, w.xMax);
    }
    if (held.centre && std::fabs((left + right) / 2 - *held.centre) > kCentred) besideItsOwn = false;
    // Words centred on the column of another strip's text of the same words are that one's before
    // they are this one's, however near this one's record they stand: a like text of a strip lying
    // over this one, or a heading over the strip beside one cut off at the plot's side, into which
    // the cut strip's column's room reaches a hair.
    if (held.centre)
      for (const HeldFenceText& other : texts)
        if (other.centre && other.boring != held.boring && other.text == held.text &&
            std::fabs((left + right) / 2 - *other.centre) + kNearer < std::fabs((left + right) / 2 - *held.centre))
          onItsOwn = besideItsOwn = false;
    const std::string fault = stripTextDepthFault(doc.name, held, seen, takenBefore);
    found[k] = onItsOwn || (besideItsOwn && fault.empty());
    if (found[k]) {
      if (!fault.empty()) result.faults.push_back(fault);
      wordsOf[k] = takenNow(takenBefore);
      continue;
    }
    for (std::size_t i = 0; i < seen.size(); ++i)
      if (!takenBefore[i]) seen[i].taken = false;
  }
  // Strips standing on one spot draw their columns over each other, a like text of each centred
  // on the same line: a reader cannot tell whose each is, and reads them the way each stands at
  // its own record. A text whose words stand wrong for it is read in the words of a like text of
  // such a strip, where that one then stands right in this one's: the two swap.
  const auto readAsTheOthers = [&](std::size_t k) {
    const HeldFenceText& held = texts[k];
    const auto others = [&](const std::vector<std::size_t>& words) {
      std::vector<bool> before(seen.size(), true);
      for (const std::size_t i : words) before[i] = false;
      return before;
    };
    for (std::size_t j = 0; j < texts.size(); ++j) {
      const HeldFenceText& other = texts[j];
      if (j == k || wordsOf[j].empty() || other.boring == held.boring || other.what != held.what ||
          other.text != held.text || !other.centre || !held.centre || std::fabs(*other.centre - *held.centre) > kNearer)
        continue;
      if (stripTextDepthFault(doc.name, held, seen, others(wordsOf[j])).empty() &&
          stripTextDepthFault(doc.name, other, seen, others(wordsOf[k])).empty()) {
        std::swap(wordsOf[j], wordsOf[k]);
        return true;
      }
    }
    return false;
  };
  for (const std::size_t k : order) {
    const HeldFenceText& held = texts[k];
    ++result.textsHeld;
    if (found[k]) continue;
    const std::vector<int> in = inBox(held.where, held.notIn);
    const std::vector<std::string> wanted = wantedOf(held);
    const std::vector<int> candidates =
        held.inPlot ? candidatesOf(in, doc.frame.top, doc.frame.bottom) : in;
    const std::vector<bool> takenBefore = taken();
    if (findAndTake(wanted, seen, candidates, held.y, held.number, held.value, held.centre)) {
      wordsOf[k] = takenNow(takenBefore);
      if (std::string fault = stripTextDepthFault(doc.name, held, seen, takenBefore); !fault.empty()) {
        if (!readAsTheOthers(k)) result.faults.push_back(std::move(fault));
      }
      continue;
    }
    if (named[k] != NamedOnSheet::No) continue;
    // Its words drawn where it belongs but not seen whole: clipped away or cut; a word the plot's
    // clip hides whole stands just past the plot's lines.
    std::string hidden;
    const auto ours = [&](const PlacedWord& w) {
      if (!held.number) return std::find(wanted.begin(), wanted.end(), w.text) != wanted.end();
      const std::optional<double> v = parseNumberStrict(w.text);
      return v && std::fabs(*v - held.value) < 0.006;
    };
    for (const int i : in)
      if (!seen[static_cast<std::size_t>(i)].visible && ours(*seen[static_cast<std::size_t>(i)].word))
        hidden += (hidden.empty() ? "" : ", ") + quoted(*seen[static_cast<std::size_t>(i)].word);
    if (held.inPlot)
      for (const PlacedWord& w : typed) {
        const bool past = (w.yMid() >= held.where.bottom && w.yMin < doc.frame.bottom + 0.3) ||
                          (w.yMid() <= held.where.top && w.yMax > doc.frame.top - 0.3);
        if (past && w.xMid() > held.where.left && w.xMid() < held.where.right && ours(w) &&
            !seenWholeOnSheet(page, w, doc.frame, turnedLineOf(w, lines) >= 0))
          hidden += (hidden.empty() ? "" : ", ") + quoted(w);
      }
    std::string text = held.text;
    std::replace(text.begin(), text.end(), '\n', ' ');
    result.faults.push_back(doc.name + ": " + held.what + " \"" + text + "\"" +
                            (held.boring.empty() ? "" : " of boring " + held.boring) +
                            " is not seen where it belongs on the sheet and the notes do not name it" +
                            (hidden.empty() ? "" : "; drawn but hidden or cut: " + hidden));
  }
}

}  // namespace

// The y (pixels) of every horizontal mark in a band of the render without texts: rows holding a
// dark run at least minRun pixels long between x1 and x2, neighbouring rows taken as one mark.
// A mark stands at the middle of its rows whose run is about its longest: where a line meets the
// strokes of a drawing that run into it (an X's diagonals at a box's corner), the rows above it
// hold runs too, shorter ones, which would lift the mark off the line. Where no such line is
// counted (a box's line that runs on past the band), the diagonals' first rows, still joined to
// the side line they start on, are no mark either: their stroke goes on, slanting, past the
// rows about their longest.
std::vector<double> horizontalMarks(const PageRaster& bare, int x1, int x2, int y1, int y2, int minRun,
                                    const std::function<bool(int, int)>& runCounts, int thickest,
                                    const std::vector<int>& sides, TickBands* shapes) {
  std::vector<double> marks;
  struct Row {
    int y, run, from, to;  // the longest counted run of the row
    // Cut from a longer run at a side line at that end, or ending on a side line it reaches from
    // the other side (a tick drawn into the column up to its side line): what lies past the line
    // is the next column's.
    bool cutFrom = false, cutTo = false;
  };
  std::vector<Row> rows;  // of the mark at hand
  // A shape thicker than its counted rows: the rows above and below them dark all along a counted
  // run, a run that goes on past what counts (a filled box running on into the next column,
  // across which bars cut short some of its rows). Its rows are one shape with the counted ones.
  // Each row of the shape holds the whole of its ink through a counted run, within x1..x2.
  std::vector<Row> shape;
  const auto covers = [&](int y, const Row& run) {
    if (y < y1 || y > y2) return false;
    for (int x = run.from; x <= run.to; ++x)
      if (!dark(bare, x, y)) return false;
    return true;
  };
  const auto inkThrough = [&](int y, const Row& run) {
    Row r{y, 0, run.from, run.to};
    while (r.from - 1 >= x1 && dark(bare, r.from - 1, y)) --r.from;
    while (r.to + 1 <= x2 && dark(bare, r.to + 1, y)) ++r.to;
    r.run = r.to - r.from + 1;
    return r;
  };
  // Whether the row next to a mark's row, or one of the next four rows on that way (a steep stroke
  // leaves the run's ends only a few rows on), holds a piece of ink that reaches past either end
  // of the row's run, but an end cut at a side line, apart from every line that runs down through
  // the run (the side line a tick is drawn from): the run's stroke going on, slanting, away from it.
  // A piece running across the whole run and past both its ends is another line (the scale's foot
  // line a few rows under a boundary's tick), not the stroke going on.
  const auto goesOnSlanting = [&](int next, const Row& row) {
    const int rowY = row.y, from = row.from, to = row.to, way = next - rowY;
    // A line runs down through it where it holds ink in the run's row and the next fifteen (a
    // slanting stroke, however thick, leaves a column sooner).
    const auto down = [&](int x) {
      for (int k = 0; k <= 15; ++k)
        if (!dark(bare, x, rowY + k * way)) return false;
      return true;
    };
    for (int y = next; std::abs(y - rowY) <= 5; y += way) {
      const auto apart = [&](int x) {
        int a = x, b = x;
        while (a - 1 >= x1 - minRun && dark(bare, a - 1, y)) --a;
        while (b + 1 <= x2 + minRun && dark(bare, b + 1, y)) ++b;
        if (a < from && b > to) return false;
        for (int c = std::max(a, from); c <= std::min(b, to); ++c)
          if (down(c)) return false;
        return true;
      };
      for (const int x : {to + 1, to + 2, from - 1, from - 2})
        if (!(x > to ? row.cutTo : row.cutFrom) && dark(bare, x, y) && apart(x)) return true;
    }
    return false;
  };
  const auto close = [&] {
    if (rows.empty()) return;
    int longest = 0;
    for (const Row& r : rows) longest = std::max(longest, r.run);
    std::size_t first = rows.size(), last = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].run + 2 >= longest) {
        if (first == rows.size()) first = i;
        last = i;
      }
    const bool slanting =
        goesOnSlanting(rows[last].y + 1, rows[last]) || goesOnSlanting(rows[first].y - 1, rows[first]);
    // A shape thicker than any line (a filled sample box against the side line) marks its top and
    // bottom edges, not its middle; a line longer than the rest of it (a tick drawn into it from
    // the other side of the side line) marks where it stands as well: the rows widest of all, and
    // those reaching furthest out on either side, where ticks drawn from the side line close under
    // a box's line running on the other way make one shape with it.
    if (slanting) {
    } else if (thickest > 0 && shape.back().y - shape.front().y + 1 > thickest) {
      const int shapeTop = shape.front().y, shapeBottom = shape.back().y;
      int widest = 0, leftmost = x2, rightmost = x1;
      for (const Row& r : shape)
        widest = std::max(widest, r.run), leftmost = std::min(leftmost, r.from), rightmost = std::max(rightmost, r.to);
      // Each edge at the middle of the shape's outline, a stroke a few pixels thick, as a line is
      // marked at its middle: a pixel inside its outer row. An edge where a slanting stroke goes on
      // from the shape (an X's diagonal meeting its box's line at the side line) is no edge: the
      // stroke's rows joined to the side line are no mark.
      // Nor is an edge where the fill beyond it draws back row by row across the shape's width: a
      // filled triangle (a ring sampler's) slanting onto the side line, its rows running on to the
      // band's end, is no line drawn across there.
      const auto drawsBack = [&](const Row& edge, int way) {
        // Scanning from the side line the shape's rows start on: where the fill begins past it.
        const bool fromLeft = rows.front().cutFrom || !rows.front().cutTo;
        const int step = fromLeft ? 1 : -1;
        const int start = fromLeft ? edge.from : edge.to, end = fromLeft ? edge.to : edge.from;
        int previous = -1, first = -1;
        for (int k = 1; k <= 4; ++k) {
          const int y = edge.y + k * way;
          int x = start;
          while (x != end && dark(bare, x, y)) x += step;
          while (x != end && !dark(bare, x, y)) x += step;
          if (x == end) return false;
          const int begins = std::abs(x - start);
          if (begins < previous) return false;
          if (k == 1) first = begins;
          previous = begins;
        }
        return previous > first;
      };
      const bool topSlants = (shapeTop == rows.front().y && goesOnSlanting(shapeTop - 1, rows.front())) ||
                             (shapeTop < rows.front().y && drawsBack(shape.front(), -1));
      const bool bottomSlants = (shapeBottom == rows.back().y && goesOnSlanting(shapeBottom + 1, rows.back())) ||
                                (shapeBottom > rows.back().y && drawsBack(shape.back(), 1));
      if (!topSlants) marks.push_back(shapeTop + 1.5);
      // A line reaching out from the rest of the shape is marked at its middle; a band of them
      // thicker than a line (ticks drawn close together beside a box) at its edges, as the shape.
      std::vector<double> lines;
      const auto markLine = [&](int lineTop, int lineBottom) {
        const double line = (lineTop + lineBottom + 1) / 2.0;
        if (lineBottom - lineTop + 1 <= thickest) {
          if (line > shapeTop + 2 && line < shapeBottom - 1) lines.push_back(line);
          return;
        }
        for (const double edge : {lineTop + 1.5, lineBottom - 0.5})
          if (edge > shapeTop + 2 && edge < shapeBottom - 1) lines.push_back(edge);
      };
      int lineTop = shapeBottom, lineBottom = shapeTop;
      for (const Row& r : shape)
        if (r.run + 2 >= widest) lineTop = std::min(lineTop, r.y), lineBottom = std::max(lineBottom, r.y);
      markLine(lineTop, lineBottom);
      // On either side, each line reaching out past where most of the shape's rows end, the
      // furthest and shorter ones (a boundary's minor tick drawn into the column beside a filled
      // box, below a grid's major tick), is a mark of its own. Rows running on to the band's end
      // are longer than any tick: the next column's box.
      const auto linesOut = [&](bool left) {
        std::vector<int> ends;
        for (const Row& r : shape) ends.push_back(left ? r.from : -r.to);
        std::nth_element(ends.begin(), ends.begin() + static_cast<std::ptrdiff_t>(ends.size() / 2), ends.end());
        const int body = ends[ends.size() / 2], furthest = left ? leftmost : -rightmost;
        const auto out = [&](const Row& r) {
          const int end = left ? r.from : -r.to;
          return end <= furthest + 2 || end < body - 2;
        };
        for (std::size_t i = 0; i < shape.size();) {
          if (!out(shape[i])) {
            ++i;
            continue;
          }
          std::size_t j = i;
          bool toBandEnd = false;
          for (; j < shape.size() && out(shape[j]); ++j)
            toBandEnd = toBandEnd || (left ? shape[j].from <= x1 : shape[j].to >= x2);
          if (!toBandEnd) markLine(shape[i].y, shape[j - 1].y);
          i = j;
        }
      };
      linesOut(true);
      linesOut(false);
      std::sort(lines.begin(), lines.end());
      lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
      marks.insert(marks.end(), lines.begin(), lines.end());
      if (!bottomSlants) marks.push_back(shapeBottom - 0.5);
      if (shapes && !topSlants && !bottomSlants) shapes->emplace_back(shapeTop + 1.5, shapeBottom - 0.5);
    } else {
      // A tick merged into a line that runs on past what counts (a box's line beside the scale
      // at the tick's height) is part of the shape, not of the counted rows: where the shape
      // reaches more than half a line's width past them, a line's width or so (a third of the
      // thickest) at least, it marks that edge as well.
      const int line = thickest / 3, shapeTop = shape.front().y, shapeBottom = shape.back().y;
      const bool merged = line > 0 && shapeBottom - shapeTop + 1 >= 2 * line;
      if (merged && shapeTop < rows.front().y - line / 2) marks.push_back(shapeTop + 1.5);
      marks.push_back((rows[first].y + rows[last].y + 1) / 2.0);
      if (merged && shapeBottom > rows.back().y + line / 2) marks.push_back(shapeBottom - 0.5);
    }
    rows.clear();
    shape.clear();
  };
  const auto onSide = [&](int at) {
    return std::any_of(sides.begin(), sides.end(), [&](int side) { return std::abs(at - side) <= 4; });
  };
  for (int y = y1; y <= y2 + 1; ++y) {
    Row row{y, 0, 0, 0};
    for (int x = x1; y <= y2 && x <= x2; ++x) {
      if (!dark(bare, x, y)) continue;
      int end = x;
      while (end + 1 <= x2 && dark(bare, end + 1, y)) ++end;
      const auto take = [&](int from, int to) {
        if (to - from + 1 < minRun || !runCounts(from, to)) return false;
        if (to - from + 1 > row.run)
          row = {y, to - from + 1, from, to, from > x || onSide(from), to < end || onSide(to)};
        return true;
      };
      // A tick drawn from a side line one way is the run on its side of the line, whatever runs
      // on from the line the other way (a filled box in the next column).
      if (!take(x, end))
        for (const int side : sides)
          if (side > x && side < end) {
            take(x, side);
            take(side, end);
          }
      x = end;
    }
    // Rows whose runs share no pixel across are two strokes meeting at a corner (an X's diagonal
    // running down from a box's corner onto a tick just below it), each a mark of its own; so are
    // rows whose runs leave a side line on its two sides, sharing only the line's pixels (a flat
    // diagonal leaving the box's corner at the side line, over a tick drawn the other way).
    const auto otherSide = [&](const Row& a, const Row& b) {
      return std::any_of(sides.begin(), sides.end(), [&](int side) {
        const auto at = [&](int end) { return std::abs(end - side) <= 4; };
        return (at(a.to) && at(b.from) && a.from < side - 4 && b.to > side + 4) ||
               (at(a.from) && at(b.to) && a.to > side + 4 && b.from < side - 4);
      });
    };
    if (row.run > 0 && !rows.empty() &&
        (row.to < rows.back().from || row.from > rows.back().to || otherSide(rows.back(), row)))
      close();
    if (row.run > 0) {
      if (rows.empty()) {
        int top = y;
        while (covers(top - 1, row)) --top;
        for (int above = top; above < y; ++above) shape.push_back(inkThrough(above, row));
      }
      rows.push_back(row);
      shape.push_back(inkThrough(y, row));
    } else if (!rows.empty() && covers(y, rows.back())) {
      shape.push_back(inkThrough(y, rows.back()));
    } else {
      close();
    }
  }
  return marks;
}


// The columns of a log body that the printing draws: those whole inside the body's frame. One
// that does not fit whole is left off the page and named in the job's notes.
LogBody columnsInsideTheFrame(const LogBody& body) {
  LogBody inside = body;
  std::erase_if(inside.columns, [&](const ColumnLines& c) { return c.xR > body.right + 1e-3; });
  return inside;
}

DocumentFaults judgeDocument(const Printed& doc, const fs::path& work) {
  DocumentFaults result;
  result.name = doc.name;
  const LogBody first = columnsInsideTheFrame(doc.first), later = columnsInsideTheFrame(doc.later);
  const auto fault = [&](int page, const std::string& what) {
    result.faults.push_back(doc.name + (page > 0 ? ", page " + std::to_string(page) : std::string()) + ": " + what);
  };
  // A size said once for each text it sets: the same one on a page is told once, counted.
  std::map<std::pair<int, std::string>, int> small;
  for (const SetFontSize& set : fontSizesSet(doc.pdf, work)) {
    const double size = parseNumber(set.size);
    if (!(size >= 4 - 1e-6))
      ++small[{set.page, "the text (" + set.nextText + ") is set at " + set.size + " pt, below 4 pt"}];
  }
  for (const auto& [where, times] : small)
    fault(where.first, where.second + (times > 1 ? " (" + std::to_string(times) + " times)" : ""));
  std::vector<std::vector<PlacedWord>> pages = placedWordsByPage(doc.pdf);
  // A fence sheet's text as MuPDF reads it, where MuPDF is there.
  std::optional<std::string> sheetText;
  if (doc.fence && toolAvailable("mutool")) sheetText = structuredText(doc.pdf, 1);
  if (sheetText && !pages.empty()) pages[0] = splitStackedWords(pages[0], levelLines(*sheetText));
  RenderedPages fullPages(doc.pdf, kDpi, RenderedParts::All), barePages(doc.pdf, kDpi, RenderedParts::AllButText),
      textPages(doc.pdf, kDpi, RenderedParts::TextOnly);
  PageRaster full, bare, text;
  NothingLost nothingLost(doc, pages, result);
  const std::map<int, std::vector<PlotFrame>> pictures =
      doc.fence ? std::map<int, std::vector<PlotFrame>>{} : picturesByPage(doc.pdf);
  for (std::size_t n = 0; n < pages.size(); ++n) {
    const int number = static_cast<int>(n) + 1;
    if (!fullPages.next(full) || !barePages.next(bare) || !textPages.next(text)) {
      fault(number, "Ghostscript rendered no such page: " + full.error() + bare.error() + text.error());
      break;
    }
    ++result.pages;
    const PageRenders page{full, bare, text};
    PageFaults found;
    const bool logPage = !doc.fence && !isKeyPage(pages[n]);
    if (logPage) found.body = &logBodyOfPage(first, later, pages[n]);
    const std::vector<PlacedWord> words = found.body ? seenWithinClips(pages[n], *found.body, doc.notes) : pages[n];
    judgeOverlaps(words, found);
    judgeStruckWords(page, words, found);
    if (doc.fence) {
      judgeFence(page, doc.frame, pages[n], found);
    } else if (doc.key && !logPage) {
      judgeKeyPage(pages[n], *doc.key, found.faults, found.wordsJudged);
    } else if (logPage) {
      judgeLogScales(page, *found.body, pages[n], found);
      judgeBodyLines(page, *found.body, pages[n], found);
      if (const auto drawn = pictures.find(number); drawn != pictures.end())
        judgePictures(page, *found.body, pages[n], drawn->second, found);
    }
    nothingLost.page(n, page);
    if (doc.fence && n == 0 && !doc.fenceHeld.texts.empty())
      judgeFenceNothingLost(doc, page, pages[n], sheetText, result);
    for (const std::string& f : found.faults) fault(number, f);
    result.wordsJudged += found.wordsJudged;
    result.labelsJudged += found.labelsJudged;
  }
  nothingLost.finish();
  countLeftOut(doc.notes, doc.fence, result.leftOut);
  return result;
}

std::vector<HeldLog> heldTexts(const clsFileData& project, clsTemplateData& tpl) {
  const double a0 = parseNumber(tpl.Page[0].LogAmount), a1 = parseNumber(tpl.Page[1].LogAmount),
               a2 = parseNumber(tpl.Page[2].LogAmount);
  // The displayed columns, in the order of LogBody::columns.
  std::vector<const Column*> columns;
  for (const Column& c : tpl.Column)
    if (print::inches(c.x2) > 0) columns.push_back(&c);
  const auto flag = [](const std::string& v) { return MiscExtends::BoolVal(v); };
  // How tall a page's scale stands, inches.
  const LogBody firstBody = logBody(tpl, 1), laterBody = logBody(tpl, 2);
  const auto scaleHeight = [&](int page) {
    const LogBody& b = page == 1 ? firstBody : laterBody;
    return b.scaleBottom - b.scaleTop;
  };
  std::vector<HeldLog> held;
  for (const auto& logPtr : project.Logs) {
    const LogData& log = *logPtr;
    HeldLog h;
    h.label = log.Label;
    const double factor = print::depthFactor(log, false), offset = print::printedOffsetOut(log);
    const double deepest = print::maxDepthOut(log);
    const auto depthOf = [&](const std::string& typed) -> std::optional<double> {
      const std::optional<double> v = parseNumberStrict(trim(typed));
      if (!v || !std::isfinite(*v)) return std::nullopt;
      return *v * factor;
    };
    // The layers from the top, the blank last one the log window keeps left out.
    std::vector<std::pair<double, const Layer*>> layers;
    for (const auto& l : log.Layers)
      if (const auto top = depthOf(l->Top)) layers.push_back({*top, l.get()});
    std::stable_sort(layers.begin(), layers.end(), [](auto& a, auto& b) { return a.first < b.first; });
    if (layers.empty() || !(deepest + offset > 0)) {
      h.known = false;
      held.push_back(std::move(h));
      continue;
    }
    // The pages: the first holds the depths past the key page's amount to both amounts, each
    // later one the later pages' amount; each as the scale reads it, less the printed offset.
    const double printedDepth = deepest + offset;
    int count = 1;
    if (printedDepth > a0 + a1 && a2 > 0) count = 1 + static_cast<int>(std::ceil((printedDepth - a0 - a1) / a2));
    for (int p = 1; p <= count; ++p) {
      const double top = p == 1 ? a0 : a0 + a1 + (p - 2) * a2;
      const double foot = p == 1 ? a0 + a1 : top + a2;
      h.pageDepths.push_back({top - offset, foot - offset});
    }
    constexpr double kOnPage = 1e-6;
    // The pages whose depths hold a depth: on a break, both.
    const auto pagesHolding = [&](double d) {
      std::vector<int> on;
      for (std::size_t p = 0; p < h.pageDepths.size(); ++p)
        if (d >= h.pageDepths[p].first - kOnPage && d <= h.pageDepths[p].second + kOnPage)
          on.push_back(static_cast<int>(p) + 1);
      return on;
    };
    const auto add = [&](const std::string& what, const std::string& text, double depth, int column,
                         std::vector<int> pages) {
      if (pages.empty() || wordsOfText(text).empty()) return;
      HeldText t;
      t.what = what;
      t.text = text;
      t.depth = depth;
      t.column = column;
      t.pages = std::move(pages);
      h.texts.push_back(std::move(t));
    };
    // A layer's stretch as its texts are read against it: a thin layer's to its bottom, any other's
    // to the next layer's top that is no thin layer (a thin layer bracketed inside it is its own).
    const auto layerStretch = [&](std::size_t i) -> std::pair<double, double> {
      const auto [top, layer] = layers[i];
      if (Layer::isThin(layer->Boundary))
        if (const std::optional<double> bottom = depthOf(layer->Bottom); bottom && *bottom > top) return {top, *bottom};
      for (std::size_t k = i + 1; k < layers.size(); ++k)
        if (!Layer::isThin(layers[k].second->Boundary) || !depthOf(layers[k].second->Bottom)) return {top, layers[k].first};
      return {top, std::max(deepest, top)};
    };
    // The labels of the layers' boundaries a scale shows beside its own: a measured depth at the
    // top of each layer that asks for it (and at a thin layer's bottom) on the pages that hold it,
    // where no label of the grid stands on its tick.
    const auto boundaryLabels = [&](int column, int sides, bool depthScale, double elevation,
                                    double firstTick, const std::function<double(std::size_t)>& intervalOn) {
      // A depth two boundaries share (a thin layer's bottom on the next layer's top) has one label.
      std::vector<double> labelled;
      for (const auto& [top, layer] : layers) {
        if (!flag(depthScale ? layer->ShowOnDepthColumn : layer->ShowOnElevationColumn)) continue;
        std::vector<double> at{top};
        if (Layer::isThin(layer->Boundary))
          if (const std::optional<double> bottom = depthOf(layer->Bottom); bottom && *bottom != 0) at.push_back(*bottom);
        for (const double d : at) {
          if (std::any_of(labelled.begin(), labelled.end(), [&](double l) { return std::fabs(l - d) < 1e-9; })) continue;
          labelled.push_back(d);
          std::vector<int> on;
          for (const int p : pagesHolding(d)) {
            const double interval = intervalOn(static_cast<std::size_t>(p) - 1);
            // A boundary a round-off from a tick of the grid reads as that tick's label, where the
            // two labels read the same: an elevation a round-off away may round to another figure.
            const double n = std::round((d - firstTick) / interval);
            const double tick = firstTick + interval * n;
            const bool onGrid = std::isfinite(n) && std::fabs(d - tick) < 0.005 &&
                                (depthScale ? plainNumber(d) == plainNumber(tick)
                                            : plainNumber(elevation - d) == plainNumber(elevation - tick));
            if (!onGrid) on.push_back(p);
          }
          if (on.empty()) continue;
          for (int side = 0; side < sides; ++side) {
            HeldText t;
            t.what = depthScale ? "the depth label" : "the elevation label";
            t.number = true;
            t.measured = true;
            t.value = depthScale ? d : elevation - d;
            t.text = plainNumber(t.value);
            t.depth = d;
            t.column = column;
            t.pages = on;
            h.texts.push_back(std::move(t));
          }
        }
      }
    };
    for (std::size_t ci = 0; ci < columns.size(); ++ci) {
      const Column& c = *columns[ci];
      const int column = static_cast<int>(ci);
      const std::string type = toLowerCase(c.getColumnType());
      // A line of the column's text, in inches.
      const double line = print::points(c.FontSize) * 1.2 / 72;
      // Each layer's texts: on every page it runs over where a line of it has room when the
      // column carries layers on; else (and for a thin layer, whose text stands once beside its
      // bracket) on any one of them.
      const auto layerTexts = [&](const std::string& what, const std::function<std::string(const Layer&)>& textOf) {
        for (std::size_t i = 0; i < layers.size(); ++i) {
          const auto [top, layer] = layers[i];
          const bool last = i + 1 == layers.size();
          std::optional<double> bottom = Layer::isThin(layer->Boundary) ? depthOf(layer->Bottom) : std::nullopt;
          if (!bottom || *bottom <= top) bottom = last ? std::max(deepest, top) : layers[i + 1].first;
          const std::string text = textOf(*layer);
          std::vector<int> spans;
          for (std::size_t p = 0; p < h.pageDepths.size(); ++p) {
            const auto [pageTop, pageFoot] = h.pageDepths[p];
            if (top < pageFoot - kOnPage && *bottom > pageTop + kOnPage) spans.push_back(static_cast<int>(p) + 1);
            else if (top >= pageTop - kOnPage && top <= pageFoot + kOnPage && *bottom <= top + kOnPage && spans.empty())
              spans.push_back(static_cast<int>(p) + 1);
          }
          if (spans.empty()) continue;
          // A description beginning too near the foot for two lines, of a layer that ends on the
          // page's break, may be carried to the top of the next page: a depth converted from
          // another unit can stand a round-off past the break, and the printer then goes on with
          // the layer there.
          if (what == "the description" && !Layer::isThin(layer->Boundary) && spans.size() == 1 &&
              static_cast<std::size_t>(spans.back()) < h.pageDepths.size()) {
            const auto [pageTop, pageFoot] = h.pageDepths[static_cast<std::size_t>(spans.back()) - 1];
            const double height = (pageFoot - std::max(top, pageTop)) / (pageFoot - pageTop) * scaleHeight(spans.back());
            if (std::fabs(*bottom - pageFoot) <= kOnPage && height < 2 * line) spans.push_back(spans.back() + 1);
          }
          // Read against its layer's stretch: the other layers' texts of the column are no nearer it.
          const std::size_t before = h.texts.size();
          const double layerTop = top, layerBottom = layerStretch(i).second;
          const auto readAgainstLayer = [&] {
            if (what == "the description") return;
            for (std::size_t k = before; k < h.texts.size(); ++k) {
              h.texts[k].record = "layer";
              h.texts[k].spanTop = layerTop;
              h.texts[k].spanBottom = layerBottom;
            }
          };
          if (Layer::isThin(layer->Boundary) || !flag(c.AutoContinueLayers) || spans.size() == 1) {
            add(what, text, top, column, spans);
            readAgainstLayer();
            continue;
          }
          std::vector<int> waiting;
          for (const int p : spans) {
            const auto [pageTop, pageFoot] = h.pageDepths[static_cast<std::size_t>(p) - 1];
            const double from = std::max(top, pageTop), to = std::min(*bottom, pageFoot);
            const double height = (to - from) / (pageFoot - pageTop) * scaleHeight(p);
            waiting.push_back(p);
            // A text that begins near the foot may be carried to the next page: two lines' room
            // holds it here.
            if (height >= 2 * line) {
              const std::size_t before = h.texts.size();
              add(what, text, from, column, waiting);
              if (h.texts.size() > before)
                // The next page shows a description again: here it may be cut at the foot.
                h.texts.back().goesOn = what == "the description" && *bottom > pageFoot + kOnPage;
              waiting.clear();
            }
          }
          if (!waiting.empty()) add(what, text, std::max(top, h.pageDepths[waiting.front() - 1].first), column, waiting);
          readAgainstLayer();
        }
      };
      if (type == "material description") layerTexts("the description", [](const Layer& l) { return l.Description; });
      if (type == "material type")
        layerTexts("the material type", [](const Layer& l) { return l.inUSCS() ? l.SoilType : std::string(); });
      if (type == "consistency") layerTexts("the consistency", [](const Layer& l) { return l.Consistency; });

      // Each sample's texts, on the page that holds its top, read against its box; a sample that
      // runs on past a page's foot shows them again at the next page's top.
      for (const auto& s : log.Samples) {
        const std::optional<double> top = depthOf(s->Top);
        if (!top) continue;
        const std::size_t before = h.texts.size();
        const double length = parseNumber(s->Length) * print::depthFactor(log, true);
        const double bottom = *top + (std::isfinite(length) && length > 0 ? length : 0);
        const auto sampleTexts = [&](double depth, const std::vector<int>& on) {
          if (type == "sample id") add("the sample ID", s->Label, depth, column, on);
          if (type == "blow counts" || (flag(c.ShowBlowGraph) && flag(c.ShowBlowValue)))
            add("the blows", s->BlowCount, depth, column, on);
          if (type == "remarks") add("the remarks", s->Remarks, depth, column, on);
          if (type == "consistency") add("the consistency", s->Consistency, depth, column, on);
          if (type.compare(0, 13, "custom column") == 0) {
            const int number = type.back() - '0';
            if (number >= 1 && static_cast<std::size_t>(number) <= s->CustomColumn.size())
              add("the value", s->CustomColumn[static_cast<std::size_t>(number) - 1], depth, column, on);
          }
        };
        sampleTexts(*top, pagesHolding(*top));
        for (std::size_t p = 0; p < h.pageDepths.size(); ++p) {
          const double pageTop = h.pageDepths[p].first;
          if (*top < pageTop - kOnPage && bottom > pageTop + kOnPage) sampleTexts(pageTop, {static_cast<int>(p) + 1});
        }
        for (std::size_t k = before; k < h.texts.size(); ++k) {
          h.texts[k].record = "sample";
          h.texts[k].spanTop = *top;
          h.texts[k].spanBottom = bottom;
        }
      }
      // The water notes beside their marks.
      if (flag(c.ShowWater) && flag(c.ShowWaterText))
        for (const auto& w : log.Water)
          if (const std::optional<double> d = depthOf(w->Depth)) {
            const std::size_t before = h.texts.size();
            add("the water note", w->Text, *d, column, pagesHolding(*d));
            // Two symbols meet where one's triangle (its size above the level, clear of its
            // neighbours by a line's clearance) reaches the other's lines under it (0.8 of it).
            const double size = MiscExtends::ConvertUnits(c.WaterSize, MiscExtends::Inches);
            for (std::size_t k = before; k < h.texts.size(); ++k) {
              h.texts[k].record = "water";
              h.texts[k].spanTop = h.texts[k].spanBottom = *d;
              h.texts[k].rowWithin = 1.8 * size + 3.0 / 72;
            }
          }
      // The well's labels, which may stand in a column beside the well.
      if (type == "well log")
        for (const auto& l : log.Well.Labels)
          if (const std::optional<double> d = depthOf(l->Top)) add("the well label", l->Label, *d, -1, pagesHolding(*d));
      // The label of each major tick of a labelled scale, on each side it is labelled.
      const bool depthScale = type == "depth" || type == "depth2";
      const bool elevationScale = type == "elevation" || type == "elevation2";
      const int sides = flag(c.DrawLeftLabels) + flag(c.DrawRightLabels);
      // Each page kind has its own interval between major ticks.
      const auto intervalOn = [&](std::size_t p) { return parseNumber(tpl.Page[p == 0 ? 1 : 2].TickInterval); };
      const double firstTick = parseNumber(log.FirstTick);
      const double elevation = elevationScale ? print::outputElevation(log) : 0;
      if ((depthScale || (elevationScale && elevation != LogData::kNoElevation)) && sides > 0 &&
          std::isfinite(firstTick))
        for (std::size_t p = 0; p < h.pageDepths.size(); ++p) {
          const auto [pageTop, pageFoot] = h.pageDepths[p];
          const double interval = intervalOn(p);
          if (!(std::isfinite(interval) && interval > 0)) continue;
          const double from = std::ceil((pageTop - firstTick) / interval - 1e-6);
          const double to = std::floor((pageFoot - firstTick) / interval + 1e-6);
          if (!(to - from < 500)) continue;
          for (double k = from; k <= to; ++k) {
            const double d = std::clamp(firstTick + k * interval, pageTop, pageFoot);
            for (int side = 0; side < sides; ++side) {
              HeldText t;
              t.what = depthScale ? "the depth label" : "the elevation label";
              t.number = true;
              t.value = depthScale ? d : elevation - d;
              t.text = plainNumber(t.value);
              t.depth = d;
              t.column = column;
              t.pages = {static_cast<int>(p) + 1};
              // Two lines of the column's labels, as the page's scale puts depth.
              t.givesWayWithin = 2 * line * (pageFoot - pageTop) / scaleHeight(static_cast<int>(p) + 1);
              h.texts.push_back(std::move(t));
            }
          }
        }
      if (depthScale || (elevationScale && elevation != LogData::kNoElevation))
        boundaryLabels(column, sides, depthScale, elevation, firstTick, intervalOn);
    }
    // Every sample's box, layer's stretch and water level, as the texts are read against them.
    for (const auto& s : log.Samples)
      if (const std::optional<double> top = depthOf(s->Top)) {
        const double length = parseNumber(s->Length) * print::depthFactor(log, true);
        h.records["sample"].push_back({*top, *top + (std::isfinite(length) && length > 0 ? length : 0)});
      }
    for (std::size_t i = 0; i < layers.size(); ++i) h.records["layer"].push_back(layerStretch(i));
    for (const auto& w : log.Water)
      if (const std::optional<double> d = depthOf(w->Depth)) h.records["water"].push_back({*d, *d});
    held.push_back(std::move(h));
  }
  return held;
}

Printed judgedFenceSheet(const std::string& name, const fs::path& pdf, const clsFileData& project,
                         const FenceSheetPrinted& printed) {
  const clsFenceOptions& o = project.FenceOptions;
  const auto in = [](const std::string& length) { return MiscExtends::ConvertUnits(length, MiscExtends::Inches); };
  Printed doc{name, pdf, true, {}, {}, {in(o.FenceX1), in(o.FenceY1), in(o.FenceX2), in(o.FenceY2)}, {}, {}, {}};
  doc.shared = sharedByOverlappingStrips(printed, doc.frame);
  doc.notes = printed.notes;
  doc.fenceHeld = heldFenceTexts(project, printed, doc.frame);
  return doc;
}

HeldFence heldFenceTexts(const clsFileData& project, const FenceSheetPrinted& printed, const PlotFrame& frame) {
  const clsFenceOptions& o = project.FenceOptions;
  const auto in = [](const std::string& length) { return MiscExtends::ConvertUnits(length, MiscExtends::Inches); };
  const auto trimmed = [](const std::string& t) { return std::string(trim(t)); };
  HeldFence held;
  const auto add = [&](HeldFenceText t) {
    if (!wordsOfText(t.text).empty()) held.texts.push_back(std::move(t));
  };
  const bool metric = !equalsIgnoreCase(o.FenceUnits, "english");
  const std::string units = metric ? "meters" : "feet";
  // The section's elevations (or depths) from the plot's top line to its bottom line, as the
  // settings give them: a range in whole units.
  const double shortInLong = metric ? 100 : 12;
  double top = std::trunc(parseNumber(o.VerticalMax));
  double bottom = std::trunc(top - parseNumber(o.VerticalScale) * in(o.VerticalLength()) * (metric ? 2.54 : 1) /
                                       shortInLong);
  double firstLabel = std::trunc(parseNumber(o.VerticalFirstLabel));
  if (o.IgnoreElevation) bottom -= top, top = 0, firstLabel = 0;
  double step = std::trunc(parseNumber(o.VerticalStep));
  if (!(step > 0)) step = top - bottom;
  const double perUnit = (frame.bottom - frame.top) / (top - bottom);
  const auto yOfElevation = [&](double e) { return frame.top + (top - e) * perUnit; };

  // The strips: each boring on the fence stands on the section where the sheet drew it, or the
  // notes say why not.
  const auto placed = [&](const std::string& name) -> const FenceSheetPrinted::Strip* {
    for (const FenceSheetPrinted::Strip& s : printed.strips)
      if (s.name == name) return &s;
    return nullptr;
  };
  const double logWidth = in(o.LogWidth), dataWidth = in(o.DataWidth);
  constexpr double kSlotGap = 0.05, kHalfLine = 0.0075 / 2;
  // Each strip's columns of texts tied to a depth inside the plot: where it stands across the
  // page, whether its records are layers or samples, the records a reader sees, and its texts.
  struct HeldColumn {
    std::size_t strip = 0;
    double left = 0, right = 0;
    bool layers = false;
    std::vector<HeldFenceText::Record> records;
    std::size_t first = 0, end = 0;
  };
  std::vector<HeldColumn> heldColumns;
  for (std::size_t index = 0; index < project.Logs.size(); ++index) {
    const LogData& log = *project.Logs[index];
    if (!XMLExtends::ToBoolean(log.OnFence)) continue;
    const std::string boring = clsFenceLog::boringName(log, index);
    const std::string cut = "The strip of boring " + boring + " is cut off at the ";
    const FenceSheetPrinted::Strip* strip = placed(boring);
    if (!strip) {
      HeldFenceText t;
      t.what = "the strip";
      t.text = log.Label.empty() ? boring : log.Label;
      t.boring = boring;
      t.namedBy = {{"Boring " + boring + " is left off the fence section", ""}};
      held.texts.push_back(std::move(t));
      continue;
    }
    // Depths in the section's unit; the ground at its elevation.
    const bool metricLog = !log.UnitsIn.empty() && (log.UnitsIn[0] == 'm' || log.UnitsIn[0] == 'M');
    const double factor = metric == metricLog ? 1 : metric ? 0.3048 : 1 / 0.3048;
    const auto depth = [&](const std::string& typed) { return parseNumber(typed) * factor; };
    const double ground = o.IgnoreElevation ? 0 : log.GetElevation("") * factor;
    const double groundY = yOfElevation(ground);

    // The title over the strip, the headings over its columns.
    HeldFenceText title;
    title.what = "the title";
    title.text = log.Label;
    title.boring = boring;
    // Its room reaches half an inch past the strip on either side; a title wider than that even at
    // 4 points stands whole, about the strip's middle (its letters no wider than three quarters
    // of an em, bold capitals).
    const double reach = std::max(0.6, (0.75 * 4.0 / 72 * static_cast<double>(log.Label.size()) -
                                        (strip->right - strip->left)) / 2 + 0.1);
    title.where = {strip->left - reach, 0, strip->right + reach, frame.bottom};
    // A title stands centred over its strip, level or turned: of the like words of the titles
    // about it (as of borings whose labels differ by a figure, or share words: "B-24A (offset
    // boring)" beside "B-24A (offset boring)-11" and "B-22A (offset boring)"), those centred
    // nearest its strip are its own.
    title.centre = (strip->left + strip->right) / 2;
    title.y = std::max(groundY, frame.top) - 0.3;
    title.namedBy = {{"The title of boring " + boring + " is left out", ""}, {cut, "with its title"}};
    // A title keeps off the site plan's lines, so it never stands inside the plan, whose labels name
    // the borings too.
    if (MiscExtends::BoolVal(o.PrintSitePlan)) title.notIn = PlotFrame{in(o.PlanX1), in(o.PlanY1), in(o.PlanX2), in(o.PlanY2)};
    add(title);
    struct DataColumn {
      std::string kind, heading;
      double left;
    };
    std::vector<DataColumn> columns;
    for (std::size_t i = 0; i < o.PrintLeft.size(); ++i) {
      columns.push_back({toLowerCase(o.PrintLeft[i]), o.PrintLeftTitle[i],
                         strip->left - kSlotGap - dataWidth * static_cast<double>(i + 1)});
      columns.push_back({toLowerCase(o.PrintRight[i]), o.PrintRightTitle[i],
                         strip->left + kSlotGap + logWidth + dataWidth * static_cast<double>(i)});
    }
    for (const DataColumn& c : columns) {
      // A column past the plot's side is cut off with its heading and texts: the note on the cut
      // tells of it. (What reaches only into the frame's line is past the plot too.)
      const bool pastSide = c.left < frame.left + kHalfLine || c.left + dataWidth > frame.right - kHalfLine;
      HeldFenceText heading;
      heading.what = "the heading";
      heading.text = trimmed(c.heading);
      heading.boring = boring;
      heading.where = {c.left - 0.01, 0, c.left + dataWidth + 0.01, frame.bottom};
      heading.y = title.y + 0.15;
      heading.centre = c.left + dataWidth / 2;
      heading.namedBy = {{"The heading \"" + heading.text + "\" of boring " + boring + " is left out", ""},
                         {cut, "headings ("}};
      if (pastSide) heading.namedBy.push_back({cut, ""});
      if (!heading.text.empty() && !c.kind.empty()) add(heading);
      // The column's texts, each at the middle of its stretch of the strip inside the plot, read
      // against the stretches of the column's other records of its kind.
      std::vector<HeldFenceText::Record> records;
      const std::size_t firstOfColumn = held.texts.size();
      const auto text = [&](const std::string& what, const std::string& value, double from, double to,
                            const std::string& at) {
        const double y1 = yOfElevation(ground - from), y2 = yOfElevation(ground - to);
        records.push_back({std::min(y1, y2), std::max(y1, y2), trimmed(value)});
        HeldFenceText t;
        t.record = records.back();
        t.what = what;
        t.text = value;
        t.boring = boring;
        t.inPlot = true;
        t.where = {c.left - 0.02, frame.top - 0.1, c.left + dataWidth + 0.02, frame.bottom + 0.1};
        // Set centred in its column: where the columns of overlapping strips lie over each other,
        // of the like words there (two blow counts "50/0") those centred on its own are its own.
        t.centre = c.left + dataWidth / 2;
        t.y = (std::clamp(y1, frame.top, frame.bottom) + std::clamp(y2, frame.top, frame.bottom)) / 2;
        // Its depth as typed, whole: the note's unit follows it ("at 5 m" is not "at 5.75 m").
        t.namedBy = {{"There was no room for ", what + " \"" + value + "\" of boring " + boring + " at " + at + " "}};
        if (pastSide || y1 > frame.bottom - kHalfLine || y2 < frame.top + kHalfLine) t.namedBy.push_back({cut, ""});
        add(std::move(t));
      };
      if (c.kind.compare(0, 4, "uscs") == 0) {
        // Each layer's material; a layer without one continues the one above it with a main boundary.
        const auto mainBoundary = [](const Layer& l) {
          const std::string b = toLowerCase(l.Boundary.substr(0, 4));
          return b == "know" || b == "quer" || b == "infe" || b == "mino";
        };
        for (std::size_t i = 0; i < log.Layers.size(); ++i) {
          const Layer& layer = *log.Layers[i];
          const bool last = i + 1 == log.Layers.size();
          const double from = depth(layer.Top);
          double to = depth(layer.Bottom);
          if (to == 0) to = last ? from : depth(log.Layers[i + 1]->Top);
          if (to == from && !last) continue;
          std::string material = layer.SoilType;
          if (material.empty() && !last)
            for (std::size_t j = i; j-- > 0;)
              if (mainBoundary(*log.Layers[j])) {
                material = log.Layers[j]->SoilType;
                break;
              }
          if (toLowerCase(material) != "none") text("the material", material, from, to, trimmed(layer.Top));
        }
      }
      for (const auto& s : log.Samples) {
        const double from = depth(s->Top), to = from + parseNumber(s->Length) / (metricLog ? 100 : 12) * factor;
        if (c.kind == "sample id") text("the sample ID", s->Label, from, to, trimmed(s->Top));
        if (c.kind == "blows (value)") text("the blow count", s->BlowCount, from, to, trimmed(s->Top));
        if (c.kind.compare(0, 5, "custo") == 0) {
          const int k = c.kind.back() - '0';
          if (k >= 1 && static_cast<std::size_t>(k) <= s->CustomColumn.size())
            text("the value", s->CustomColumn[static_cast<std::size_t>(k) - 1], from, to, trimmed(s->Top));
        }
      }
      // A record the plot cuts off (a sample below its foot, one beginning on its line) is none a
      // reader sees.
      std::erase_if(records, [&](const HeldFenceText::Record& r) {
        return !(r.bottom > frame.top + kHalfLine && r.top < frame.bottom - kHalfLine);
      });
      for (std::size_t i = firstOfColumn; i < held.texts.size(); ++i) {
        HeldFenceText& t = held.texts[i];
        if (!t.record) continue;
        for (const HeldFenceText::Record& r : records)
          if (r.top != t.record->top || r.bottom != t.record->bottom || r.text != t.record->text)
            t.otherRecords.push_back(r);
      }
      if (!pastSide && !records.empty())
        heldColumns.push_back({index, c.left, c.left + dataWidth, c.kind.compare(0, 4, "uscs") == 0, std::move(records),
                               firstOfColumn, held.texts.size()});
    }
  }
  // Where columns of two strips lie over each other, the records of each are the other's too: a
  // reader cannot tell whose a text there is.
  for (const HeldColumn& a : heldColumns)
    for (const HeldColumn& b : heldColumns)
      if (a.strip != b.strip && a.layers == b.layers && std::min(a.right, b.right) - std::max(a.left, b.left) > 1e-9)
        for (std::size_t i = a.first; i < a.end; ++i)
          if (held.texts[i].record)
            held.texts[i].otherRecords.insert(held.texts[i].otherRecords.end(), b.records.begin(), b.records.end());

  // The plan's labels, of the borings on it with both coordinates.
  if (MiscExtends::BoolVal(o.PrintSitePlan) && !o.IgnoreCoordinates)
    for (std::size_t index = 0; index < project.Logs.size(); ++index) {
      const LogData& log = *project.Logs[index];
      if (!MiscExtends::BoolVal(log.OnPlan) || !clsFenceLog::isCoordinate(log.CoordE) ||
          !clsFenceLog::isCoordinate(log.CoordN))
        continue;
      const std::string boring = clsFenceLog::boringName(log, index);
      HeldFenceText t;
      t.what = "the plan label";
      t.text = log.Label;
      t.boring = boring;
      t.where = {in(o.PlanX1), in(o.PlanY1), in(o.PlanX2), in(o.PlanY2)};
      t.y = (t.where.top + t.where.bottom) / 2;
      t.namedBy = {{"The label of boring " + boring + " is left off the site plan", ""}, {"The labels of borings ", boring}};
      add(std::move(t));
    }

  // The elevation axis: a label at each of its ticks on both sides, and its title.
  if (step > 0 && (firstLabel - bottom) / step < 1000)
    for (double e = firstLabel; e >= bottom; e -= step)
      for (const bool left : {true, false}) {
        HeldFenceText t;
        t.what = "the elevation label";
        t.number = true;
        t.value = e;
        t.text = plainNumber(e);
        t.y = yOfElevation(e);
        t.where = left ? PlotFrame{frame.left - 0.35, frame.top - 0.15, frame.left, frame.bottom + 0.15}
                       : PlotFrame{frame.right, frame.top - 0.15, frame.right + 0.35, frame.bottom + 0.15};
        t.namedBy = {{"The elevation label " + t.text + (left ? " left of" : " right of") + " the fence plot is left out", ""}};
        held.texts.push_back(std::move(t));
      }
  HeldFenceText title;
  title.what = "the axis title";
  title.text = o.IgnoreElevation ? "Depth Below Ground Surface (" + units + ")" : "Elevation (" + units + ")";
  title.where = {frame.left - 1.5, frame.top, frame.left - 0.05, frame.bottom};
  title.y = (frame.top + frame.bottom) / 2;
  add(title);
  if (!o.IgnoreCoordinates) {
    title.text = "Distance Along Section (" + units + ")";
    title.where = {frame.left - 0.5, frame.bottom, frame.right + 0.5, frame.bottom + 1};
    title.y = frame.bottom + 0.35;
    add(title);
    // The distance axis's labels are looked for where the page draws the axis.
    held.min = std::trunc(parseNumber(o.HorizontalMin));
    held.max = std::trunc(parseNumber(o.HorizontalScale) * in(o.HorizontalLength()) / 12 + held.min);
    held.firstLabel = std::trunc(parseNumber(o.HorizontalFirstLabel));
    held.step = std::trunc(parseNumber(o.HorizontalStep));
    if (!(held.step > 0)) held.step = held.max - held.min;
    held.distanceAxis = held.step > 0 && held.max > held.min && (held.max - held.firstLabel) / held.step < 1000;
  }
  return held;
}

void Judges::run() {
  while (true) {
    Printed doc;
    int order = 0;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return closed_ || !queue_.empty(); });
      if (queue_.empty()) return;
      doc = std::move(queue_.front());
      queue_.pop_front();
      order = taken_++;
    }
    DocumentFaults found = judgeDocument(doc, work_);
    std::lock_guard<std::mutex> lock(mutex_);
    results_[order] = std::move(found);
  }
}

// Reports what the judges found, one failure a fault, how much was judged, and what the notes
// name as left out: by kind, with the documents (a generated project by its seed) where it was.
void report(const std::vector<DocumentFaults>& all, int minPages) {
  int pages = 0, words = 0, labels = 0, held = 0;
  std::map<std::string, std::pair<int, std::vector<std::string>>> leftOut;
  static const std::regex seed(R"(^seed (\d+))");
  for (const DocumentFaults& d : all) {
    pages += d.pages, words += d.wordsJudged, labels += d.labelsJudged, held += d.textsHeld;
    for (const std::string& f : d.faults) ADD_FAILURE() << f;
    std::smatch m;
    const std::string where = std::regex_search(d.name, m, seed) ? m[1].str() : d.name;
    for (const auto& [kind, count] : d.leftOut) {
      auto& [total, in] = leftOut[kind];
      total += count;
      if (std::find(in.begin(), in.end(), where) == in.end()) in.push_back(where);
    }
  }
  std::printf("judged %d pages, %d words, %d scale labels; %d texts of the projects looked for\n", pages, words,
              labels, held);
  for (const auto& [kind, found] : leftOut) {
    std::string in;
    for (const std::string& w : found.second) in += (in.empty() ? "" : ", ") + w;
    std::printf("left out and named: %d %s, in %s\n", found.first, kind.c_str(), in.c_str());
  }
  EXPECT_GE(pages, minPages);
  EXPECT_GT(words, pages * 20);
  EXPECT_GT(labels, 0);
}

unsigned judgeThreads() { return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 3u); }

// Where each pair of strips that the notes name as overlapping shares the page: where the two
// strips' own columns (the strip and the data columns beside it) lie over each other inside the
// plot, with the ink of the lines drawn on their edges. Nothing outside the plot is theirs to
// share: not the axes' labels, not the key, not the titles above the plot.
std::vector<PlotFrame> sharedByOverlappingStrips(const FenceSheetPrinted& printed, const PlotFrame& frame) {
  constexpr double kHalfLine = 0.0075 / 2;
  const std::regex pair(R"(^The strips of borings (.+) and (.+) overlap on the fence section: )");
  std::vector<PlotFrame> shared;
  for (const std::string& note : printed.notes) {
    std::smatch m;
    if (!std::regex_search(note, m, pair)) continue;
    const auto strip = [&](const std::string& name) -> const FenceSheetPrinted::Strip* {
      for (const FenceSheetPrinted::Strip& s : printed.strips)
        if (s.name == name) return &s;
      return nullptr;
    };
    const FenceSheetPrinted::Strip* a = strip(m[1].str());
    const FenceSheetPrinted::Strip* b = strip(m[2].str());
    EXPECT_TRUE(a && b) << "the note names strips the sheet did not draw: " << note;
    if (!a || !b) continue;
    const double left = std::max(std::max(a->drawnLeft, b->drawnLeft) - kHalfLine, frame.left);
    const double right = std::min(std::min(a->drawnRight, b->drawnRight) + kHalfLine, frame.right);
    if (right > left) shared.push_back({left, frame.top, right, frame.bottom});
  }
  return shared;
}

}  // namespace qv::test
