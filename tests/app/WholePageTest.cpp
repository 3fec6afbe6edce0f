// Every page as a reader sees it. The sample project, the well logs and a small project for each
// kind of page that has gone wrong before (tests/fixtures/pages) are printed on letter, legal and
// A4 paper through every master template the program writes, and the fence sheets of the fence
// projects and of the sample; every page then holds to the printed page's rules:
//   - no text is set below 4 points;
//   - no two words lie over each other;
//   - no drawn line or hatch runs through a word's letters;
//   - every depth and elevation label stands nearer its own tick than any other;
//   - the fence plot's frame is whole.
// The log fixtures, each a page that broke:
//   boundary-near-ground   a boundary 0.3 ft below the ground at 409.1
//   zero-length-sample     "S-3", blows "50/0", no length, at 35 ft: the second page's top
//   water-at-description   "AW 3/12/24" at 15.2 ft beside a long description from 14.5 ft
//   gap-across-page-break  layers to 32 ft and from 36.5 ft; the first page ends at 35 ft
//   open-last-layer        a last layer from 30 ft without a bottom; boring depth typed 38.5 ft
//   metric-in-feet-out     metres typed, feet printed; ground 87.4 m, hole 200 mm
//   well-stickup           a casing 3 ft and a protector 3.5 ft above the ground
// and the fence fixtures: turned titles, two borings 10 ft apart, two at one station, one 20 ft
// behind the section's start, and one without coordinates among borings with real ones.
//
// Pages are judged by independent tools: qpdf's plain form for the sizes, pdftotext's word boxes,
// and three Ghostscript renders at 300 dpi: the page, the page without its texts (-dFILTERTEXT)
// and the texts alone. The texts alone give each word's letters; what the page draws inside
// them is what the render without texts holds there, and a letter that is paper on the page was
// covered by drawing laid over it. Printing runs on this thread; rendering and judging run on a
// few threads beside it.
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "base/AppState.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "model/clsFileData.h"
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

// The y (pixels) of every horizontal mark in a band of the render without texts: rows holding a
// dark run at least minRun pixels long between x1 and x2, neighbouring rows taken as one mark
// at their middle.
std::vector<double> horizontalMarks(const PageRaster& bare, int x1, int x2, int y1, int y2, int minRun,
                                    const std::function<bool(int, int)>& runCounts) {
  std::vector<double> marks;
  int firstRow = -1, lastRow = -1;
  for (int y = y1; y <= y2 + 1; ++y) {
    bool found = false;
    for (int x = x1; y <= y2 && x <= x2 && !found; ++x) {
      if (!dark(bare, x, y)) continue;
      int end = x;
      while (end + 1 <= x2 && dark(bare, end + 1, y)) ++end;
      found = end - x + 1 >= minRun && runCounts(x, end);
      x = end;
    }
    if (found) {
      if (firstRow < 0) firstRow = y;
      lastRow = y;
    } else if (firstRow >= 0) {
      marks.push_back((firstRow + lastRow + 1) / 2.0);
      firstRow = -1;
    }
  }
  return marks;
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
// small way off its tick for every label; the line takes that in.)
struct ScaleFit {
  double a = 0, b = 0;
  bool ok = false;
  double yOf(double v) const { return a + b * v; }
  double valueAt(double y) const { return (y - a) / b; }
};

ScaleFit fitScale(const std::vector<ScaleLabel>& labels) {
  constexpr double kHolds = 3 * kPixel;
  ScaleFit best;
  int bestCount = 0;
  double bestSpread = 0;
  for (std::size_t i = 0; i < labels.size(); ++i)
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      const double dv = labels[j].value - labels[i].value;
      if (!(std::fabs(dv) > 1e-9)) continue;
      ScaleFit fit;
      fit.b = (labels[j].y - labels[i].y) / dv;
      fit.a = labels[i].y - fit.b * labels[i].value;
      if (!(std::fabs(fit.b) > 1e-6)) continue;
      int count = 0;
      double spread = 0;
      for (const ScaleLabel& l : labels) {
        const double off = std::fabs(fit.yOf(l.value) - l.y);
        if (off <= kHolds) ++count, spread += off;
      }
      if (count > bestCount || (count == bestCount && spread < bestSpread))
        best = fit, bestCount = count, bestSpread = spread;
    }
  // Three labels on one line make a scale; two could be any two numbers.
  if (bestCount < 3) return {};
  double n = 0, sv = 0, sy = 0, svv = 0, svy = 0;
  for (const ScaleLabel& l : labels)
    if (std::fabs(best.yOf(l.value) - l.y) <= kHolds)
      n += 1, sv += l.value, sy += l.y, svv += l.value * l.value, svy += l.value * l.y;
  ScaleFit fit;
  fit.b = (n * svy - sv * sy) / (n * svv - sv * sv);
  fit.a = (sy - fit.b * sv) / n;
  fit.ok = std::isfinite(fit.a) && std::isfinite(fit.b) && std::fabs(fit.b) > 1e-6;
  return fit;
}

// Every label of one scale against the ticks drawn on it (page inches): a label must stand
// nearer its own tick (the one drawn at its value, or where its value lies when none is drawn)
// than any other. top and bottom bound the scale.
void judgeScale(const std::string& scaleName, const std::vector<ScaleLabel>& labels, const std::vector<double>& ticks,
                double top, double bottom, std::vector<std::string>& faults, int& judged) {
  const ScaleFit fit = fitScale(labels);
  if (!fit.ok) return;
  // Ticks closer than this are one to a reader beside a label of figures six points tall: a thin
  // layer's top and bottom, a boundary on a regular tick; a tick drawn this near a value is its.
  constexpr double kSameTick = 2 * kPoint;
  constexpr double kNearer = 0.25 * kPoint;  // what "nearer" must exceed: the render's rounding
  for (const ScaleLabel& label : labels) {
    ++judged;
    const double at = fit.yOf(label.value);
    const double y = label.y;
    if (at < top - kSameTick || at > bottom + kSameTick) {
      faults.push_back(scaleName + " label " + quoted(label.word) +
                       " stands beside the scale, whose range does not hold " + MiscExtends::FormatNumber(label.value));
      continue;
    }
    // Its own tick is the one drawn nearest its value, within a reader's tolerance; where none is
    // drawn there, the place of its value.
    double own = at, ownOff = kSameTick;
    for (const double t : ticks)
      if (std::fabs(t - at) <= ownOff) own = t, ownOff = std::fabs(t - at);
    for (const double t : ticks) {
      if (std::fabs(t - own) <= kSameTick) continue;
      if (std::fabs(y - t) + kNearer < std::fabs(y - own)) {
        faults.push_back(scaleName + " label " + quoted(label.word) + " stands nearer the tick of " +
                         MiscExtends::FormatNumber(std::round(fit.valueAt(t) * 100) / 100) + " (at " + inches(t) +
                         ") than its own (at " + inches(own) + ")");
        break;
      }
    }
  }
}

// ---- the page checks ----

struct PageFaults {
  std::vector<std::string> faults;
  int wordsJudged = 0;
  int labelsJudged = 0;
};

// A box on the page, in inches, y downwards: the plot's frame, or where two strips overlap.
struct PlotFrame {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// Whether a word stands where two strips that the job's notes name as overlapping share the
// page: there the later strip is drawn over the earlier, as the user is told.
bool inSharedRoom(const PlacedWord& w, const std::vector<PlotFrame>& shared) {
  return std::any_of(shared.begin(), shared.end(), [&](const PlotFrame& b) {
    return w.xMin < b.right && w.xMax > b.left && w.yMin < b.bottom && w.yMax > b.top;
  });
}

// No two words lie over each other (more than the rounding of pdftotext's boxes), but where two
// overlapping strips share the page.
void judgeOverlaps(const std::vector<PlacedWord>& words, const std::vector<PlotFrame>& shared, PageFaults& out) {
  constexpr double kSlack = 0.3 * kPoint;
  for (std::size_t i = 0; i < words.size(); ++i)
    for (std::size_t j = i + 1; j < words.size(); ++j) {
      const PlacedWord& a = words[i];
      const PlacedWord& b = words[j];
      if (inSharedRoom(a, shared) && inSharedRoom(b, shared)) continue;
      if (a.xMin < b.xMax - kSlack && b.xMin < a.xMax - kSlack && a.yMin < b.yMax - kSlack && b.yMin < a.yMax - kSlack)
        out.faults.push_back("the words " + quoted(a) + " and " + quoted(b) + " lie over each other");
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

void judgeStruckWords(const PageRenders& page, const std::vector<PlacedWord>& words,
                      const std::vector<PlotFrame>& shared, PageFaults& out) {
  for (const PlacedWord& w : words) {
    if (inSharedRoom(w, shared)) continue;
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
      out.faults.push_back("drawing laid over " + quoted(w) + " covers " + std::to_string(covered) + " of the " +
                           std::to_string(letterPixels) + " pixels of its letters");
    const InkInside ink = drawingInside(page, letters);
    // A speck of a pixel or two is the rasteriser's, not a line.
    if (ink.pixels < 4) continue;
    if (isUnderline(page, letters, ink)) continue;
    // A queried boundary's question marks are marks of its line, wherever that line runs (the
    // scale's top line at a page's first depth): a line straight across a "?" is its own.
    if (w.text == "?" && ink.rowsWithInk <= 6 && ink.columnsWithInk >= letters.x2 - letters.x1 - 1) continue;
    out.faults.push_back("a drawn line or hatch runs through " + quoted(w) + ": " + std::to_string(ink.pixels) +
                         " drawn pixels inside its letters, over " + std::to_string(ink.columnsWithInk) + " x " +
                         std::to_string(ink.rowsWithInk) + " pixels");
  }
}

// The depth and elevation scales of a log page: the labels in each such column against the
// ticks drawn at the column's sides (and any line across it: the scale's top and bottom lines,
// a boundary).
void judgeLogScales(const PageRenders& page, const LogBody& body, const std::vector<PlacedWord>& words,
                    PageFaults& out) {
  for (const ColumnLines& column : body.columns) {
    if (column.type != "depth" && column.type != "elevation" && column.type != "depth2" && column.type != "elevation2")
      continue;
    std::vector<PlacedWord> inside;
    for (const PlacedWord& w : words)
      if (w.xMid() > column.xL && w.xMid() < column.xR && w.yMid() > body.scaleTop && w.yMid() < body.bottom)
        inside.push_back(w);
    const std::vector<ScaleLabel> labels = numbersAmong(page, inside);
    if (labels.empty()) continue;
    // A tick is drawn from a side line of the column, inward or outward (or both), a tenth of an
    // inch each way at most; a line across the whole column (the scale's top and bottom, a
    // boundary) marks its depth too. A line that runs on beyond a tick's length belongs to the
    // next column.
    const int xL = px(column.xL), xR = px(column.xR), reach = px(0.13), longest = px(0.2) + 8;
    const int x1 = xL - reach, x2 = xR + reach;
    const auto isTick = [&](int from, int to) {
      if (from <= xL + 4 && to >= xR - 4) return true;
      const bool atSide =
          std::abs(from - xL) <= 4 || std::abs(to - xL) <= 4 || std::abs(from - xR) <= 4 || std::abs(to - xR) <= 4;
      return atSide && to - from + 1 <= longest && from > x1 && to < x2;
    };
    std::vector<double> ticks;
    for (const double y :
         horizontalMarks(page.bare, x1, x2, px(body.scaleTop) - 4, px(body.bottom) + 4, px(0.03), isTick))
      ticks.push_back(y / kDpi);
    const std::string name = column.type.find("depth") != std::string::npos ? "depth" : "elevation";
    judgeScale("the " + name + " column's", labels, ticks, body.scaleTop, body.bottom, out.faults, out.labelsJudged);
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
  const double frameLeft = static_cast<double>(left) / kDpi;
  std::vector<PlacedWord> axisWords;
  for (const PlacedWord& w : words)
    if (w.xMax < frameLeft && w.xMin > frameLeft - 1.0 && w.yMid() > frame.top - 0.1 && w.yMid() < frame.bottom + 0.1)
      axisWords.push_back(w);
  const auto endsAtFrame = [&](int, int to) { return std::abs(to - left) <= 4; };
  std::vector<double> ticks;
  for (const double y :
       horizontalMarks(page.bare, left - px(0.2), left + 1, top - 4, bottom + 4, px(0.03), endsAtFrame))
    ticks.push_back(y / kDpi);
  judgeScale("the plot's elevation", numbersAmong(page, axisWords), ticks, frame.top, frame.bottom, out.faults,
             out.labelsJudged);
}

// ---- one printed document, judged ----

struct Printed {
  std::string name;  // project, paper and template, to find the page again
  fs::path pdf;
  bool fence = false;
  LogBody first, later;  // log pages
  PlotFrame frame;       // a fence sheet
  std::vector<PlotFrame> shared;  // and where two of its strips overlap, as its notes say
};

struct DocumentFaults {
  std::vector<std::string> faults;
  int pages = 0, wordsJudged = 0, labelsJudged = 0;
};

DocumentFaults judgeDocument(const Printed& doc, const fs::path& work) {
  DocumentFaults result;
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
  const std::vector<std::vector<PlacedWord>> pages = placedWordsByPage(doc.pdf);
  RenderedPages fullPages(doc.pdf, kDpi, RenderedParts::All), barePages(doc.pdf, kDpi, RenderedParts::AllButText),
      textPages(doc.pdf, kDpi, RenderedParts::TextOnly);
  PageRaster full, bare, text;
  for (std::size_t n = 0; n < pages.size(); ++n) {
    const int number = static_cast<int>(n) + 1;
    if (!fullPages.next(full) || !barePages.next(bare) || !textPages.next(text)) {
      fault(number, "Ghostscript rendered no such page: " + full.error() + bare.error() + text.error());
      break;
    }
    ++result.pages;
    const PageRenders page{full, bare, text};
    PageFaults found;
    judgeOverlaps(pages[n], doc.shared, found);
    judgeStruckWords(page, pages[n], doc.shared, found);
    if (doc.fence)
      judgeFence(page, doc.frame, pages[n], found);
    else if (!isKeyPage(pages[n]))
      judgeLogScales(page, logBodyOfPage(doc.first, doc.later, pages[n]), pages[n], found);
    for (const std::string& f : found.faults) fault(number, f);
    result.wordsJudged += found.wordsJudged;
    result.labelsJudged += found.labelsJudged;
  }
  return result;
}

// Judges documents on a few threads while the printing goes on; done() waits for all of them.
class Judges {
 public:
  Judges(fs::path work, unsigned threads) : work_(std::move(work)) {
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { run(); });
  }
  ~Judges() { done(); }
  void add(Printed doc) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      queue_.push_back(std::move(doc));
    }
    wake_.notify_one();
  }
  // Waits for every document and returns what was found, in the order they were added.
  std::vector<DocumentFaults> done() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      closed_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
      if (t.joinable()) t.join();
    std::vector<DocumentFaults> all;
    for (auto& [order, found] : results_) all.push_back(std::move(found));
    return all;
  }

 private:
  void run() {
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

  fs::path work_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Printed> queue_;
  std::map<int, DocumentFaults> results_;
  int taken_ = 0;
  bool closed_ = false;
  std::vector<std::thread> threads_;
};

// Reports what the judges found, one failure a fault, and how much was judged.
void report(const std::vector<DocumentFaults>& all, int minPages) {
  int pages = 0, words = 0, labels = 0;
  for (const DocumentFaults& d : all) {
    pages += d.pages, words += d.wordsJudged, labels += d.labelsJudged;
    for (const std::string& f : d.faults) ADD_FAILURE() << f;
  }
  std::printf("judged %d pages, %d words, %d scale labels\n", pages, words, labels);
  EXPECT_GE(pages, minPages);
  EXPECT_GT(words, pages * 20);
  EXPECT_GT(labels, 0);
}

unsigned judgeThreads() { return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 3u); }

const std::vector<fs::path>& logProjects() {
  static const std::vector<fs::path> projects = [] {
    std::vector<fs::path> list{fs::path(QV_RESOURCES_DIR) / "tutoriallog.txt",
                               fs::path(QV_FIXTURES_DIR) / "print" / "welllogs.qv4"};
    for (const char* name : {"boundary-near-ground", "zero-length-sample", "water-at-description",
                             "gap-across-page-break", "open-last-layer", "metric-in-feet-out", "well-stickup"})
      list.push_back(fs::path(QV_FIXTURES_DIR) / "pages" / (std::string(name) + ".qv4"));
    return list;
  }();
  return projects;
}

class WholePage : public AppFixture {
 protected:
  // Prints every log project through every master template on the paper and judges the pages.
  void judgeEveryLogPageOn(const std::string& paper);
};

void WholePage::judgeEveryLogPageOn(const std::string& paper) {
  app().SetupFolders();
  const auto& names = appState().masterTemplateName;
  ASSERT_EQ(names.size(), 5u);
  Judges judges(home.path(), judgeThreads());
  int documents = 0;
  for (const std::string& templateName : names) {
    const fs::path tplFile = templateOnPaper(appState().fTemplates / templateName, paper, home.path());
    clsTemplateData tpl;
    tpl.OpenTemplate(tplFile, false);
    const LogBody first = logBody(tpl, 1), later = logBody(tpl, 2);
    for (const fs::path& project : logProjects()) {
      const std::string stem = project.stem().string() + "-" + paper + "-" + fs::path(templateName).stem().string();
      const fs::path pdf =
          printEveryLog(project, tplFile, home.path(), home.path() / (stem + ".pdf"), stem + ".pdf", dialogs);
      if (pdf.empty()) {
        ADD_FAILURE() << project.filename() << " did not print through " << templateName << " on " << paper;
        continue;
      }
      ++documents;
      judges.add(
          {project.filename().string() + " on " + paper + " through " + templateName, pdf, false, first, later, {}, {}});
    }
  }
  report(judges.done(), documents * 2);
}

// One test a paper, so that ctest runs the three side by side.
TEST_F(WholePage, EveryLogPageOnLetterHolds) {
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  judgeEveryLogPageOn("Letter");
}

TEST_F(WholePage, EveryLogPageOnLegalHolds) {
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  judgeEveryLogPageOn("Legal");
}

TEST_F(WholePage, EveryLogPageOnA4Holds) {
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  judgeEveryLogPageOn("A4");
}

class WholeFenceSheet : public AppFixture {};

// Where each pair of strips that the notes name as overlapping shares the page: across, where
// the two strips with their data columns (three a side at the most, past the gap beside the
// strip) and their titles (up to half an inch past a strip's sides) overlap; down, from the
// page's top (titles and headings stand above the plot) to the plot's bottom.
std::vector<PlotFrame> sharedByOverlappingStrips(const FenceSheetPrinted& printed, const clsFenceOptions& o,
                                                 const PlotFrame& frame) {
  const double columns = 0.05 + 3 * MiscExtends::ConvertUnits(o.DataWidth, MiscExtends::Inches);
  const double reach = std::max(columns, 0.5);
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
    const double left = std::max(a->left, b->left) - reach, right = std::min(a->right, b->right) + reach;
    if (right > left) shared.push_back({left, 0, right, frame.bottom});
  }
  return shared;
}

TEST_F(WholeFenceSheet, EveryFenceSheetHolds) {
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  app().SetupFolders();
  const fs::path tplFile = appState().fTemplates / appState().masterTemplateName.front();
  std::vector<fs::path> projects{fs::path(QV_RESOURCES_DIR) / "tutoriallog.txt"};
  for (const char* name : {"fence-turned-titles", "fence-close-borings", "fence-same-station", "fence-behind-start",
                           "fence-no-coordinates"})
    projects.push_back(fs::path(QV_FIXTURES_DIR) / "pages" / (std::string(name) + ".qv4"));
  Judges judges(home.path(), judgeThreads());
  int documents = 0;
  for (const fs::path& project : projects) {
    FenceSheetPrinted printed;
    const fs::path pdf = printFenceSheet(project, tplFile, home.path() / (project.stem().string() + "-fence.pdf"),
                                         dialogs, viewed, &printed);
    if (pdf.empty()) {
      ADD_FAILURE() << project.filename() << ": no fence sheet";
      continue;
    }
    clsFileData data;
    data.Open(readFile(project));
    const clsFenceOptions& o = data.FenceOptions;
    // The sheets here are laid out on the paper they print on.
    EXPECT_TRUE(equalsIgnoreCase(o.PaperSizeDesign, o.PaperSizeOutput)) << project.filename();
    const auto in = [](const std::string& length) { return MiscExtends::ConvertUnits(length, MiscExtends::Inches); };
    Printed doc{project.filename().string() + " fence sheet", pdf, true, {}, {}, {}, {}};
    doc.frame = {in(o.FenceX1), in(o.FenceY1), in(o.FenceX2), in(o.FenceY2)};
    doc.shared = sharedByOverlappingStrips(printed, o, doc.frame);
    ++documents;
    judges.add(std::move(doc));
  }
  report(judges.done(), documents);
}

}  // namespace
}  // namespace qv::test
