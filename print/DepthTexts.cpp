#include "print/DepthTexts.h"

#include <algorithm>
#include <cmath>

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
// A leader's line width, and its gap to the text it ties.
constexpr double kLeaderWidth = 0.25 / 72;
constexpr double kLeaderGap = 0.75 / 72;

bool tiedToTick(DepthTextKind kind) { return kind == DepthTextKind::Scale || kind == DepthTextKind::Boundary; }

bool overlaps(const PageBox& a, const PageBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom + kSpacing && b.top - kSpacing < a.bottom;
}

}  // namespace

void DepthTexts::setBand(double top, double bottom) {
  bandTop_ = std::min(top, bottom);
  bandBottom_ = std::max(top, bottom);
}

void DepthTexts::addTick(double y) { ticks_.push_back(y); }

void DepthTexts::keepOff(const PageBox& box) { keepOff_.push_back(box); }

void DepthTexts::add(const DepthText& text) {
  if (text.text.empty()) return;
  if (tiedToTick(text.kind))
    for (DepthText& other : texts_)
      if (tiedToTick(other.kind) && std::fabs(other.depthY - text.depthY) <= kSameTick &&
          other.horizontal == text.horizontal && other.text == text.text) {
        if (text.kind == DepthTextKind::Boundary) {
          other.kind = DepthTextKind::Boundary;
          other.rank = std::min(other.rank, text.rank);
          if (other.note.empty()) other.note = text.note;
        }
        return;
      }
  texts_.push_back(text);
}

std::vector<PlacedDepthText> DepthTexts::place(veDAD& pdf) {
  std::vector<double> ticks = std::move(ticks_);
  std::vector<DepthText> texts = std::move(texts_);
  std::vector<PageBox> taken = std::move(keepOff_);
  ticks_.clear();
  texts_.clear();
  keepOff_.clear();
  std::vector<PlacedDepthText> placed;
  if (texts.empty()) return placed;
  std::sort(ticks.begin(), ticks.end());
  std::stable_sort(texts.begin(), texts.end(), [](const DepthText& a, const DepthText& b) {
    return a.rank != b.rank ? a.rank < b.rank : a.depthY < b.depthY;
  });

  const double before = pdf.GetFontSize();
  for (const DepthText& t : texts) {
    const double room = t.right - t.left;
    if (!(room > 0)) continue;
    pdf.SetFontSize(f(t.fontSize));
    const double size = t.fitHeight > 0 ? PDFExtends::SizeToFit(pdf, room, t.fitHeight, t.text)
                                        : PDFExtends::SizeToFitWidth(pdf, room, t.text);
    pdf.SetFontSize(f(size));
    const double line = pdf.TextHeight();
    const double height = std::max(PDFExtends::TextHeightWithin(pdf, room, t.text), line);
    const double width = std::min(PDFExtends::TextWidth(pdf, t.text), room);
    double left = t.left;
    if (t.horizontal == 2) left = t.right - width;
    else if (t.horizontal == 4) left = t.left + (room - width) / 2;
    const double right = left + width;
    const double spanTop = std::min(t.spanTop, t.spanBottom), spanBottom = std::max(t.spanTop, t.spanBottom);

    double wanted = (spanTop + spanBottom - height) / 2;
    if (t.vertical == 8) wanted = spanTop;
    else if (t.vertical == 16) wanted = spanBottom - height;

    // Where the text's top may stand.
    double low = -HUGE_VAL, high = HUGE_VAL;
    const bool tick = tiedToTick(t.kind);
    if (tick) {
      // Its middle nearer its own tick than the ticks above and below it.
      for (const double other : ticks) {
        if (other < t.depthY - kSameTick) low = (other + t.depthY) / 2 + kNearer - height / 2;
        if (other > t.depthY + kSameTick) {
          high = (other + t.depthY) / 2 - kNearer - height / 2;
          break;
        }
      }
    } else {
      low = spanTop - line - height;
      high = spanBottom + line;
    }
    // Inside the band; a scale too short for a line of its labels keeps them on their ticks.
    if (!tick || bandBottom_ - bandTop_ >= height) {
      low = std::max(low, bandTop_ + (tick ? 0 : kSpacing));
      high = std::min(high, bandBottom_ - height - (tick ? 0 : kSpacing));
    }

    // Where the top stands, and the leader tying the text to its stretch when it no longer meets it.
    struct Spot {
      double top;
      PageBox leader;
      bool hasLeader;
    };
    const auto spotAt = [&](double top) {
      Spot s{top, {}, false};
      if (tick) return s;
      const double x = (left + right) / 2;
      if (top > spanBottom + 1e-6) s = {top, {x, spanBottom, x, top - kLeaderGap}, true};
      else if (top + height < spanTop - 1e-6) s = {top, {x, top + height + kLeaderGap, x, spanTop}, true};
      return s;
    };
    const auto clear = [&](const Spot& s) {
      const PageBox box{left, s.top, right, s.top + height};
      const PageBox leader{s.leader.left - kLeaderWidth, s.leader.top, s.leader.right + kLeaderWidth,
                           s.leader.bottom};
      for (const PageBox& other : taken) {
        if (overlaps(box, other)) return false;
        if (s.hasLeader && leader.left < other.right && other.left < leader.right && leader.top < other.bottom &&
            other.top < leader.bottom)
          return false;
      }
      return true;
    };
    // Where it asked to be, else just below or above something in the way, nearest that first.
    std::vector<double> tops = {std::clamp(wanted, std::min(low, high), std::max(low, high))};
    for (const PageBox& other : taken) {
      tops.push_back(other.bottom + kSpacing + 1e-6);
      tops.push_back(other.top - kSpacing - height - 1e-6);
    }
    std::stable_sort(tops.begin(), tops.end(),
                     [&](double a, double b) { return std::fabs(a - wanted) < std::fabs(b - wanted); });
    bool found = false;
    Spot spot{};
    for (const double top : tops) {
      if (!(top >= low && top <= high)) continue;
      spot = spotAt(top);
      if (clear(spot)) {
        found = true;
        break;
      }
    }
    if (!found) {
      if (!t.note.empty()) addJobNote("There was no room for " + t.note + "; it is left out.");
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
    // The box reaches a hair past the lines at both ends, so that the writer sets every line of
    // the text wherever it was placed.
    constexpr double kHair = 1e-3;
    pdf.DrawTaggedBox(f(t.left), f(spot.top - kHair), f(room), f(height + 2 * kHair), t.text, 32 | t.horizontal, 1, 0,
                      255);
    placed.push_back({box, size, spot.hasLeader});
  }
  pdf.SetFontSize(f(before));
  return placed;
}

}  // namespace qv::print
