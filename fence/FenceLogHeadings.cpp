// A strip's title and the headings of its data columns: where each stands, above the plot or in
// it, clear of the plot's lines, its ticks and the labels of the strips beside it, and their drawing.
#include "fence/clsFenceLog.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "fence/FenceLogShared.h"
#include "model/LogData.h"
#include "model/clsFenceOptions.h"
#include "pdf/veDAD.h"

using namespace qv::fencelog;

namespace {

// A piece of text wider than the room by itself, in pieces that fit: broken between its
// letters, as many on each as will go (one at the least).
std::vector<std::string> brokenBetweenLetters(veDAD& writer, const std::string& piece, double room) {
  std::vector<std::string> parts;
  std::string part;
  std::size_t i = 0;
  while (i < piece.size()) {
    // One letter: a byte and the continuation bytes of its UTF-8 sequence.
    std::size_t next = i + 1;
    while (next < piece.size() && (static_cast<unsigned char>(piece[next]) & 0xC0) == 0x80) ++next;
    const std::string letter = piece.substr(i, next - i);
    if (!part.empty() && writer.TextLength(part + letter) > room) {
      parts.push_back(part);
      part.clear();
    }
    part += letter;
    i = next;
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// The pieces a text may be broken into lines at: after its hyphens and at its blanks (which are
// dropped).
std::vector<std::string> piecesOf(const std::string& text) {
  std::vector<std::string> pieces;
  std::string piece;
  for (const char c : text) {
    if (c == ' ') {
      if (!piece.empty()) pieces.push_back(piece);
      piece.clear();
      continue;
    }
    piece += c;
    if (c == '-') {
      pieces.push_back(piece);
      piece.clear();
    }
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

}  // namespace

namespace qv::fencelog {

std::vector<std::string> brokenToWidth(veDAD& writer, const std::string& text, double room, bool betweenLetters) {
  std::vector<std::string> pieces = piecesOf(text);
  std::vector<std::string> fitting;
  for (const std::string& p : pieces) {
    if (!betweenLetters || writer.TextLength(p) <= room) {
      fitting.push_back(p);
      continue;
    }
    for (std::string& part : brokenBetweenLetters(writer, p, room)) fitting.push_back(std::move(part));
  }
  pieces = std::move(fitting);
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& p : pieces) {
    // A piece after a blank is joined with one; a piece after a hyphen follows it directly.
    const std::string joined = line.empty() ? p : line + (line.back() == '-' ? "" : " ") + p;
    if (line.empty() || writer.TextLength(joined) <= room) {
      line = joined;
    } else {
      lines.push_back(line);
      line = p;
    }
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

}  // namespace qv::fencelog

namespace {

// The distance from a line's top down to its baseline, at the writer's current size: the line's
// height less its descent.
double baselineDepth(veDAD& writer) { return writer.GetFontSize() / 72; }

// The page box a log's title takes up: its bold text in a line box at (x, y), turned by the
// angle (counter-clockwise, in degrees) about that point; centred in a box `logWidth` + 1 wide
// when not turned, from the start of the line otherwise. With `letters` only the band its
// letters take across the line, else the whole line.
struct TitleExtent {
  double left, top, right, bottom;
};
TitleExtent titleExtent(double width, double x, double y, double logWidth, double lineHeight, double baseline,
                        double size, double angle, bool letters, std::size_t lines = 1) {
  const double start = angle != 0 ? 0 : (logWidth + 1 - width) / 2;
  const double r = angle * 3.14159265358979323846 / 180;
  const double c = std::cos(r), s = std::sin(r);
  const double em = size / 72;
  const double across1 = letters ? baseline - kLetterAscent * em : 0;
  const double below = static_cast<double>(std::max<std::size_t>(lines, 1) - 1) * lineHeight;
  const double across2 = (letters ? baseline + kLetterDescent * em : lineHeight) + below;
  TitleExtent e{x, y, x, y};
  bool first = true;
  for (const double lx : {start, start + width})
    for (const double ly : {across1, across2}) {
      const double px = x + lx * c + ly * s;
      const double py = y - lx * s + ly * c;
      e.left = first ? px : std::min(e.left, px);
      e.right = first ? px : std::max(e.right, px);
      e.top = first ? py : std::min(e.top, py);
      e.bottom = first ? py : std::max(e.bottom, py);
      first = false;
    }
  return e;
}

// The width of the text in the bold face of the writer's font, as a title's "<b>" sets it.
double boldWidth(veDAD& writer, const std::string& text) {
  const std::string family = writer.GetFontFamily();
  const std::int64_t style = writer.GetFontStyle();
  const float size = f(writer.GetFontSize());
  writer.SetFont(family, size, style | 1, 0);
  const double width = PDFExtends::TextWidth(writer, text);
  writer.SetFont(family, size, style, 0);
  return width;
}

}  // namespace

clsFenceLog::TitlePlace clsFenceLog::titlePlace(const LogData& log, const StripFrame& frame) {
  const clsFenceOptions& o = *FenceOptions;
  veDAD& writer = *pdf;
  // The title is set at the data size in points.
  const double saved = writer.GetFontSize();
  writer.SetFontSize(f(dataFontSize()));
  TitlePlace title;
  const double baseline = baselineDepth(writer);
  // A level title stands centred over its strip in a room an inch wider than the strip: one
  // wider than that is set smaller, never below 4 points, and one wider even then stands whole,
  // past the room on both sides, where the titles beside it keep off it.
  title.angle = qv::parseNumber(o.TitleRotation);
  if (title.angle == 0) {
    const std::string family = writer.GetFontFamily();
    const std::int64_t style = writer.GetFontStyle();
    writer.SetFont(family, writer.GetFontSize(), style | 1, 0);
    const double size = oneLineSize(writer, log.Label, frame.logWidth + 1);
    writer.SetFont(family, f(size), style, 0);
  }
  title.size = writer.GetFontSize();
  title.lineHeight = writer.TextHeight();
  title.width = boldWidth(writer, log.Label);
  writer.SetFontSize(f(saved));
  title.y = qv::equalsIgnoreCase(o.LogTitleOffset, "top") ? frame.plotTop - 1.5 * title.lineHeight
                                                           : frame.shownTop - inches(o.LogTitleOffset);
  title.originX = title.angle != 0 ? frame.stripLeft : frame.stripLeft - 0.5;
  title.text = log.Label;
  title.lines = {log.Label};
  title.logWidth = frame.logWidth;
  auto extent = [&](bool letters) {
    return titleExtent(title.width, title.originX, title.y, frame.logWidth, title.lineHeight,
                       baseline * title.size / dataFontSize(), title.size, title.angle, letters, title.lines.size());
  };

  // The row of the headings, and whether there is one.
  double rowLeft = frame.stripLeft, rowRight = frame.stripLeft + frame.logWidth;
  bool headings = false;
  for (std::size_t i = 0; i < o.PrintLeft.size() && i < o.PrintLeftTitle.size(); ++i)
    if (!qv::trim(o.PrintLeftTitle[i]).empty()) {
      headings = true;
      rowLeft = std::min(rowLeft, frame.leftColumn(i));
    }
  for (std::size_t i = 0; i < o.PrintRight.size() && i < o.PrintRightTitle.size(); ++i)
    if (!qv::trim(o.PrintRightTitle[i]).empty()) {
      headings = true;
      rowRight = std::max(rowRight, frame.rightColumn(i) + frame.dataWidth);
    }
  // A heading broken into lines stands on the headings' line with its first lines above it.
  double headingsTop = frame.headingTop;
  for (const Heading& h : this->headings(frame)) headingsTop = std::min(headingsTop, h.text.box.top);
  // A title that would share the headings' line (or touch it) stands on a line of its own
  // above them: the headings keep their place, which the settings give for every log alike.
  const auto clearOfHeadings = [&] {
    if (!headings) return;
    const TitleExtent e = extent(false);
    const double rowTop = headingsTop - kTitleClearance;
    const double rowBottom = frame.headingTop + frame.lineHeight + kTitleClearance;
    if (e.bottom > rowTop && e.top < rowBottom && e.right > rowLeft && e.left < rowRight) title.y -= e.bottom - rowTop;
  };
  // A title whose letters would stand across the plot's top line, as where a strip begins just
  // below it, would be struck through by the line: it is lifted just clear of it.
  const double lineTop = frame.plotTop - frameHalfLine, lineBottom = frame.plotTop + frameHalfLine;
  const auto clearOfPlotTop = [&] {
    const TitleExtent e = extent(true);
    if ((e.top < lineBottom && e.bottom > lineTop) || meetsTopTick({e.left, e.top, e.right, e.bottom}))
      title.y -= e.bottom - (lineTop - kTitleClearance);
  };
  // A title standing in the plot, as where its strip begins low, whose line would run across the
  // plot's side line, as its strip stands by that side, is moved in to end a point inside it.
  const auto insideSides = [&] {
    const TitleExtent e = extent(true);
    if (e.bottom <= lineTop) return;
    if (e.right > plotInside.right - kFrameRoom) title.originX -= e.right - (plotInside.right - kFrameRoom);
    else if (e.left < plotInside.left + kFrameRoom) title.originX += plotInside.left + kFrameRoom - e.left;
  };
  // (Headings set above the plot may stand where the line sends the title.)
  clearOfPlotTop();
  clearOfHeadings();
  clearOfPlotTop();
  insideSides();
  clearOfHeadings();
  clearOfPlotTop();
  keepOffTicks(title);
  fitUnderSheetTop(title, extent(false).top);
  keepOffSheetBoxes(title);
  const TitleExtent e = extent(false);
  title.box = {e.left, e.top, e.right, e.bottom};
  return title;
}

void clsFenceLog::fitUnderSheetTop(TitlePlace& title, double top) {
  // A turned title that would run up across the sheet's frame is set smaller, from its foot up to
  // just under the frame's line; where it does not fit there even at 4 points, it is broken
  // after its hyphens and at its blanks (between its letters if it must) into lines that do,
  // the later lines beside the first.
  const double rise = std::sin(title.angle * 3.14159265358979323846 / 180);
  const double limit = sheetTop + frameHalfLine + kTitleClearance;
  if (!(rise > 1e-6) || top >= limit) return;
  const double room = title.width - (limit - top) / rise;
  if (!(room > 0)) return;
  veDAD& writer = *pdf;
  const std::string family = writer.GetFontFamily();
  const std::int64_t style = writer.GetFontStyle();
  const float saved = writer.GetFontSize();
  writer.SetFont(family, f(title.size), style | 1, 0);
  const double size = oneLineSize(writer, title.text, room);
  writer.SetFont(family, f(size), style | 1, 0);
  std::vector<std::string> lines = {title.text};
  if (writer.TextLength(title.text) > room) lines = brokenToWidth(writer, title.text, room, true);
  // Where a line would hold only a letter or two of a word broken between its letters, the
  // title no longer reads: it keeps its line, which the frame leaves no room for, and is left out.
  const auto letters = [](const std::string& line) {
    return std::count_if(line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  };
  const std::vector<std::string> pieces = piecesOf(title.text);
  if (std::any_of(pieces.begin(), pieces.end(), [&](const std::string& piece) {
        return writer.TextLength(piece) > room && letters(brokenBetweenLetters(writer, piece, room).front()) < 3;
      })) {
    writer.SetFont(family, saved, style, 0);
    return;
  }
  title.size = size;
  title.lines = std::move(lines);
  title.lineHeight = writer.TextHeight();
  title.width = 0;
  for (const std::string& line : title.lines)
    title.width = std::max(title.width, static_cast<double>(writer.TextLength(line)));
  writer.SetFont(family, saved, style, 0);
}

void clsFenceLog::keepOffTicks(TitlePlace& title) const {
  // A tick of the elevation axis, in from the plot's side, that would run through the letters of
  // a title standing in the plot by that side moves the title in to end a point short of the
  // tick; one of the distance axis, up from the plot's foot, lifts it to just above the tick. So
  // does the foot line, as where a strip begins just over it.
  for (int tries = 0; tries < 4; ++tries) {
    const Box letters = titleBox(title, true);
    if (letters.bottom > plotInside.bottom && letters.top < plotInside.bottom + 2 * frameHalfLine) {
      title.y -= letters.bottom - (plotInside.bottom - kTitleClearance / 2);
      continue;
    }
    const Box* tick = tickThrough(letters, false);
    if (tick == nullptr) return;
    if (tick->top == tick->bottom) {
      const bool rightSide = tick->left + tick->right > plotInside.left + plotInside.right;
      title.originX += rightSide ? tick->left - frameHalfLine - kFrameRoom - letters.right
                                 : tick->right + frameHalfLine + kFrameRoom - letters.left;
    } else {
      title.y -= letters.bottom - (tick->top - frameHalfLine - kTitleClearance / 2);
    }
  }
}

double clsFenceLog::sheetBoxShift(const Box& box) const {
  // A title above the plot by one of its ends may run out past the plot's side, across the line
  // of the site plan or the title block beside it, or of the sheet's frame: it keeps inside the
  // box that holds the plot and out of the others, moved in toward the plot's middle.
  const double away = frameHalfLine + kSheetLineRoom;
  const double middle = (plotInside.left + plotInside.right) / 2;
  // So it keeps off the elevation labels out there, as the one at the plot's top corner, which
  // stands half above the plot's top line, beside the title's.
  for (const Box& label : elevationLabelBoxes)
    if (box.left < label.right + kTitleClearance && label.left < box.right + kTitleClearance &&
        box.top < label.bottom && label.top < box.bottom)
      return (label.left + label.right) / 2 > middle ? label.left - kTitleClearance - box.right
                                                     : label.right + kTitleClearance - box.left;
  for (const SheetBox& s : sheetBoxes) {
    if (s.top - away >= box.bottom || s.bottom + away <= box.top) continue;
    const bool holdsPlot = s.left <= plotInside.left && s.right >= plotInside.right && s.top <= plotInside.top &&
                           s.bottom >= plotInside.bottom;
    if (holdsPlot) {
      if (box.right > s.right - away) return s.right - away - box.right;
      if (box.left < s.left + away) return s.left + away - box.left;
    } else if (box.right > s.left - away && box.left < s.right + away) {
      return (s.left + s.right) / 2 > middle ? s.left - away - box.right : s.right + away - box.left;
    }
  }
  return 0;
}

void clsFenceLog::keepOffSheetBoxes(TitlePlace& title) const {
  for (int tries = 0; tries < 4; ++tries) {
    const double shift = sheetBoxShift(titleBox(title));
    if (shift == 0) return;
    title.originX += shift;
  }
}

clsFenceLog::Box clsFenceLog::titleBox(const TitlePlace& title, bool letters) {
  const TitleExtent e = titleExtent(title.width, title.originX, title.y, title.logWidth, title.lineHeight,
                                    title.size / 72, title.size, title.angle, letters, title.lines.size());
  return {e.left, e.top, e.right, e.bottom};
}

double clsFenceLog::plotTopLineTop() const { return plotInside.top - 2 * frameHalfLine; }

bool clsFenceLog::acrossPlotTopLine(const Box& letters) const {
  return letters.top < plotInside.top && letters.bottom > plotTopLineTop();
}

clsFenceLog::Box clsFenceLog::keptOffBox(const TitlePlace& title) {
  Box box = titleBox(title);
  if (!title.aside) return box;
  const double apart = std::max(title.lineHeight, title.size / 72);
  return {box.left - apart, box.top - apart, box.right + apart, box.bottom + apart};
}

bool clsFenceLog::nearEachOther(const Box& a, const Box& b) {
  return a.left < b.right + kTitleClearance && b.left < a.right + kTitleClearance &&
         a.top < b.bottom + kTitleClearance && b.top < a.bottom + kTitleClearance;
}

void clsFenceLog::arrangeStripLabels(const std::vector<PlacedStrip>& strips, double pageYScale) {
  const clsFenceOptions& o = *FenceOptions;
  stripLabels.clear();
  const std::vector<StripDrawing> drawings = stripDrawings(strips, pageYScale);
  // The titles and headings set so far, which those of the later strips keep off.
  std::vector<Box> taken;
  for (std::size_t k = 0; k < strips.size(); ++k) {
    const PlacedStrip& strip = strips[k];
    unitConversionFactor = strip.unitFactor;
    const StripFrame frame = stripFrame(*strip.log, strip.left, pageYScale, o.IgnoreElevation);
    StripLabels labels;
    labels.title = titlePlace(*strip.log, frame);
    // A strip whose middle lies beyond the plot's side gets no title out there; the note on the
    // cut names it.
    const double centre = (strip.left + strip.right) / 2;
    labels.title.shown = centre > plotInside.left && centre < plotInside.right;
    labels.titleLeftOut = !labels.title.shown;
    if (drawings[k].outside) {
      // Nor does a strip wholly below the plot or wholly above it: its title and headings would
      // stand outside the plot over nothing of it (under the plot, among the distance labels).
      // They are named with the strip in the note on the cut.
      labels.titleLeftOut = true;
      labels.title.shown = false;
      for (const Heading& h : headings(frame)) labels.headingsLeftOut.push_back(h.text.text);
    } else {
      const std::vector<Box> lifted = setHeadings(labels, strips, drawings, k, frame, taken);
      setTitle(labels.title, strips, drawings, k, frame, taken, lifted, boringName(*strip.log, strip.index));
      if (labels.title.shown) taken.push_back(keptOffBox(labels.title));
      for (const Heading& h : labels.headings) taken.push_back(h.text.box);
    }
    labels.title.box = titleBox(labels.title);
    stripLabels[strip.index] = std::move(labels);
    yield();
  }
}

std::vector<clsFenceLog::StripDrawing> clsFenceLog::stripDrawings(const std::vector<PlacedStrip>& strips,
                                                                  double pageYScale) {
  std::vector<StripDrawing> drawings;
  // (A strip whose ground lies on the plot's foot line is not outside it.)
  const double line = frameHalfLine + 1e-9;
  for (const PlacedStrip& strip : strips) {
    unitConversionFactor = strip.unitFactor;
    const auto [top, bottom] = stripReach(strip, pageYScale);
    drawings.push_back({{std::max(strip.drawnLeft, plotInside.left), std::max(top, plotInside.top),
                         std::min(strip.drawnRight, plotInside.right), std::min(bottom, plotInside.bottom)},
                        top > plotInside.bottom + line || bottom < plotInside.top - line});
    // What it draws reaches past its columns' depths by a line's width, or a blow graph's arrow
    // head above its ground.
    Box& box = drawings.back().box;
    if (const auto ink = stripInks.find(strip.index); ink != stripInks.end() && box.top < box.bottom)
      for (const Box& b : ink->second) {
        box.top = std::min(box.top, b.top);
        box.bottom = std::max(box.bottom, b.bottom);
      }
  }
  return drawings;
}

bool clsFenceLog::anyDrawingApart(const std::vector<PlacedStrip>& strips, const std::vector<StripDrawing>& drawings,
                                  std::size_t k, const std::function<bool(const Box&)>& near) const {
  const PlacedStrip& strip = strips[k];
  // That drawing's lines stand on the edges of its box, half their width beyond them.
  const double ink = frameHalfLine + kColumnInset;
  for (std::size_t j = 0; j < drawings.size(); ++j) {
    if (j == k || !drawings[j].drawn()) continue;
    const Box& d = drawings[j].box;
    const double shared =
        std::min(strips[j].drawnRight, strip.drawnRight) - std::max(strips[j].drawnLeft, strip.drawnLeft);
    if (!(shared > 1e-9)) {
      if (near(d)) return true;
      continue;
    }
    if (d.left < strip.drawnLeft - ink && near({d.left, d.top, std::min(d.right, strip.drawnLeft - ink), d.bottom}))
      return true;
    if (d.right > strip.drawnRight + ink && near({std::max(d.left, strip.drawnRight + ink), d.top, d.right, d.bottom}))
      return true;
    // And where they share the page, what it draws there: its hatches and lines would run
    // through the heading's letters, or cover them.
    if (const auto drawn = stripInks.find(strips[j].index); drawn != stripInks.end())
      if (std::any_of(drawn->second.begin(), drawn->second.end(), near)) return true;
  }
  return false;
}

std::vector<clsFenceLog::Box> clsFenceLog::setHeadings(StripLabels& labels, const std::vector<PlacedStrip>& strips,
                                                       const std::vector<StripDrawing>& drawings, std::size_t k,
                                                       const StripFrame& frame, const std::vector<Box>& taken) {
  const PlacedStrip& strip = strips[k];
  const std::string boring = boringName(*strip.log, strip.index);
  std::vector<Box> others;
  for (std::size_t j = 0; j < drawings.size(); ++j)
    if (j != k && drawings[j].drawn()) others.push_back(drawings[j].box);
  const double ink = frameHalfLine + kColumnInset;
  const auto onDrawing = [&](const Box& box) {
    return anyDrawingApart(strips, drawings, k, [&](const Box& b) {
      return box.left < b.right + ink && b.left < box.right + ink && box.top < b.bottom + ink &&
             b.top < box.bottom + ink;
    });
  };
  const auto clearOf = [](const Box& box, const std::vector<Box>& boxes) {
    return std::none_of(boxes.begin(), boxes.end(), [&](const Box& b) { return nearEachOther(box, b); });
  };
  // Over a strip that its own overlaps, a heading lifted off its line stands among that strip's
  // headings with no clear owner: there it is left out instead.
  const auto overOverlapping = [&](const Box& box) {
    for (std::size_t j = 0; j < strips.size(); ++j) {
      if (j == k) continue;
      const double shared =
          std::min(strips[j].drawnRight, strip.drawnRight) - std::max(strips[j].drawnLeft, strip.drawnLeft);
      if (shared > 1e-9 && box.left < strips[j].drawnRight && strips[j].drawnLeft < box.right) return true;
    }
    return false;
  };
  const auto leaveOut = [&](const Heading& h, bool overTexts) {
    notes.push_back("The heading \"" + h.text.text + "\" of boring " + boring + " is left out: it would stand over the " +
                    (overTexts ? "texts" : "drawing") + " of the strip beside it.");
  };
  std::vector<Box> lifted;
  std::vector<Heading> own = headings(frame);
  for (std::size_t m = 0; m < own.size(); ++m) {
    Heading& h = own[m];
    const bool overTexts = !clearOf(h.text.box, taken);
    if (!overTexts && !onDrawing(h.text.box)) {
      labels.headings.push_back(std::move(h));
      continue;
    }
    if (overOverlapping(h.text.box)) {
      leaveOut(h, overTexts);
      continue;
    }
    std::vector<Box> keepOff = taken;
    for (const Heading& set : labels.headings) keepOff.push_back(set.text.box);
    for (std::size_t n = m + 1; n < own.size(); ++n) keepOff.push_back(own[n].text.box);
    keepOff.insert(keepOff.end(), others.begin(), others.end());
    keepOff.push_back({plotInside.left - frameHalfLine, plotInside.top - 2 * frameHalfLine,
                       plotInside.right + frameHalfLine, plotInside.top});
    // The axes' ticks too: those down from the plot's top line, and those in from its sides,
    // which a heading lifted over a strip at the plot's side would rise into.
    for (const Box& t : axisTicks)
      keepOff.push_back({t.left - frameHalfLine, t.top - frameHalfLine, t.right + frameHalfLine,
                         t.bottom + frameHalfLine});
    Box box = h.text.box;
    const double up = liftClear(box, keepOff);
    constexpr double kMostLines = 4;
    if (!clearOf(box, keepOff) || up > kMostLines * h.text.lineStep || box.top < sheetTop + frameHalfLine) {
      leaveOut(h, overTexts);
      continue;
    }
    h.text.baseline -= up;
    h.text.box = box;
    lifted.push_back(box);
    labels.headings.push_back(std::move(h));
  }
  return lifted;
}

double clsFenceLog::liftClear(Box& box, const std::vector<Box>& keepOff) {
  double up = 0;
  for (int tries = 0; tries < 20; ++tries) {
    double rise = 0;
    for (const Box& b : keepOff)
      if (nearEachOther(box, b)) rise = std::max(rise, box.bottom - (b.top - kTitleClearance) + 1e-4);
    if (rise == 0) break;
    up += rise;
    box.top -= rise;
    box.bottom -= rise;
  }
  return up;
}

void clsFenceLog::setTitle(TitlePlace& title, const std::vector<PlacedStrip>& strips,
                           const std::vector<StripDrawing>& drawings, std::size_t k, const StripFrame& frame,
                           const std::vector<Box>& taken, const std::vector<Box>& lifted, const std::string& boring) {
  if (!title.shown) return;
  // It keeps off its own headings where they were lifted, as off those of the strips beside it,
  // off the other strips' drawing, which would cover it or run through it, and off its own well's
  // casing where that sticks up beside the strip into the title's line.
  std::vector<Box> keepOff = taken;
  keepOff.insert(keepOff.end(), lifted.begin(), lifted.end());
  for (const Box& well : wellColumns(frame)) keepOff.push_back(well);
  for (std::size_t j = 0; j < drawings.size(); ++j)
    if (j != k && drawings[j].drawn()) keepOff.push_back(drawings[j].box);
  const auto meetsAny = [&](const Box& box) {
    return std::find_if(keepOff.begin(), keepOff.end(), [&](const Box& b) { return nearEachOther(box, b); });
  };
  // Lifted above what it meets, again and again, as far as the sheet's frame lets it.
  for (int tries = 0; tries < 50; ++tries) {
    const Box box = titleBox(title);
    const auto other = meetsAny(box);
    if (other == keepOff.end()) break;
    title.y -= box.bottom - (other->top - kTitleClearance) + 1e-4;
    // Nor is it lifted onto the plot's top line.
    const Box letters = titleBox(title, true);
    if (acrossPlotTopLine(letters) || meetsTopTick(letters))
      title.y -= letters.bottom - (plotTopLineTop() - kTitleClearance);
    fitUnderSheetTop(title, titleBox(title).top);
    keepOffTicks(title);
    keepOffSheetBoxes(title);
  }
  std::vector<Box> texts = taken;
  texts.insert(texts.end(), lifted.begin(), lifted.end());
  const auto clear = [&](const TitlePlace& t) {
    const Box box = titleBox(t);
    const Box letters = titleBox(t, true);
    return meetsAny(box) == keepOff.end() && tickThrough(letters, false) == nullptr && !meetsTopTick(letters) &&
           sheetBoxShift(box) == 0 && !brokenLineRunsOn(t, texts) && box.top >= sheetTop + frameHalfLine;
  };
  if (!clear(title) && title.lines.size() > 1) moveAcrossItsLines(title, strips, k, texts, clear);
  if (!clear(title)) {
    title.shown = false;
    notes.push_back("The title of boring " + boring + " is left out: it has no room clear of the strips and lines beside it.");
  }
}

void clsFenceLog::moveAcrossItsLines(TitlePlace& title, const std::vector<PlacedStrip>& strips, std::size_t k,
                                     const std::vector<Box>& texts,
                                     const std::function<bool(const TitlePlace&)>& clear) {
  // Where a title broken into lines finds no clear room where it was lifted to, as where one of
  // its lines would stand in the line of another strip's title, it may stand a little to one side,
  // across its lines: the nearest place, in steps of a quarter line and no further than its
  // strip is wide, where it is clear of everything it keeps off and still stands nearer its own
  // strip's middle than any other strip's, or no further from it than it stood.
  const double r = title.angle * 3.14159265358979323846 / 180;
  const double c = std::cos(r), s = std::sin(r);
  const auto middleOf = [](const PlacedStrip& p) { return (p.left + p.right) / 2; };
  const auto offOwn = [&](const TitlePlace& t) {
    const Box letters = titleBox(t, true);
    return std::fabs((letters.left + letters.right) / 2 - middleOf(strips[k]));
  };
  const double stoodOff = offOwn(title);
  const auto readsAsItsOwn = [&](const TitlePlace& t) {
    const double off = offOwn(t);
    if (off <= stoodOff) return true;
    const Box letters = titleBox(t, true);
    const double middle = (letters.left + letters.right) / 2;
    for (std::size_t j = 0; j < strips.size(); ++j)
      if (j != k && std::fabs(middle - middleOf(strips[j])) < off) return false;
    return true;
  };
  // Nor is it moved onto the plot's top line or, standing in the plot, across one of its sides.
  const auto offThePlotsLines = [&](const TitlePlace& t) {
    const Box letters = titleBox(t, true);
    if (acrossPlotTopLine(letters)) return false;
    return letters.bottom <= plotTopLineTop() ||
           (letters.left >= plotInside.left + kFrameRoom && letters.right <= plotInside.right - kFrameRoom);
  };
  const double step = title.lineHeight / 4;
  const double furthest = std::max(title.logWidth, title.lineHeight);
  for (int i = 1; i * step <= furthest; ++i)
    for (const double side : {-1.0, 1.0}) {
      TitlePlace moved = title;
      moved.originX += side * i * step * s;
      moved.y += side * i * step * c;
      if (readsAsItsOwn(moved) && offThePlotsLines(moved) && standsApart(moved, texts) && clear(moved)) {
        moved.aside = true;
        title = moved;
        return;
      }
    }
}

bool clsFenceLog::standsApart(const TitlePlace& title, const std::vector<Box>& texts) {
  // Set aside, a title stands as a block of lines of its own, as a reader takes it: no other text
  // comes within a line's height of its lines across them while it stands within a letter's
  // height of them along.
  const double em = title.size / 72;
  const double acrossTop = em - kLetterAscent * em;
  const double acrossBottom = static_cast<double>(title.lines.size() - 1) * title.lineHeight + em + kLetterDescent * em;
  return std::none_of(texts.begin(), texts.end(), [&](const Box& b) {
    const AlongAcross a = alongAcross(title, b);
    const double acrossGap = std::max(a.acrossLeast - acrossBottom, acrossTop - a.acrossMost);
    const double alongGap = std::max(a.alongLeast - title.width, -a.alongMost);
    return acrossGap < title.lineHeight && alongGap < em;
  });
}

clsFenceLog::AlongAcross clsFenceLog::alongAcross(const TitlePlace& title, const Box& b) {
  const double r = title.angle * 3.14159265358979323846 / 180;
  const double c = std::cos(r), s = std::sin(r);
  AlongAcross a{HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};
  for (const double px : {b.left, b.right})
    for (const double py : {b.top, b.bottom}) {
      const double along = (px - title.originX) * c - (py - title.y) * s;
      const double across = (px - title.originX) * s + (py - title.y) * c;
      a.alongLeast = std::min(a.alongLeast, along), a.alongMost = std::max(a.alongMost, along);
      a.acrossLeast = std::min(a.acrossLeast, across), a.acrossMost = std::max(a.acrossMost, across);
    }
  return a;
}

bool clsFenceLog::brokenLineRunsOn(const TitlePlace& title, const std::vector<Box>& texts) {
  // A reader, and a viewer's copy, reads such a line on from the text beside it as one line:
  // the piece of the title reads as part of the other text, and the title no longer reads whole.
  if (title.lines.size() < 2) return false;
  const double em = title.size / 72;
  veDAD& writer = *pdf;
  const float saved = writer.GetFontSize();
  writer.SetFontSize(f(title.size));
  bool runsOn = false;
  for (std::size_t j = 0; j < title.lines.size() && !runsOn; ++j) {
    // The line's letters, along the line from the title's origin and across it, as drawTitle
    // sets them.
    const double length = boldWidth(writer, title.lines[j]);
    const double first = static_cast<double>(j) * title.lineHeight + em;
    const double acrossTop = first - kLetterAscent * em, acrossBottom = first + kLetterDescent * em;
    for (const Box& b : texts) {
      const AlongAcross a = alongAcross(title, b);
      const double shared = std::min(a.acrossMost, acrossBottom) - std::max(a.acrossLeast, acrossTop);
      const double gap = std::max(a.alongLeast - length, -a.alongMost);
      if (shared >= (acrossBottom - acrossTop) / 2 && gap < em) {
        runsOn = true;
        break;
      }
    }
  }
  writer.SetFontSize(saved);
  return runsOn;
}

void clsFenceLog::drawTitle(const LogData& log, const TitlePlace& title) {
  veDAD& writer = *pdf;
  const double saved = writer.GetFontSize();
  writer.SetFontSize(f(title.size));
  writer.SetColorLine("black");
  writer.SetColorFill("black");
  writer.BeginSpace(f(title.originX), f(title.y), 1, 1, f(title.angle));
  if (title.angle != 0) {
    // Each line whole, in a box a hair larger than they measure.
    constexpr double kHair = 1e-3;
    const double lines = static_cast<double>(title.lines.size());
    writer.DrawTaggedBox(0, 0, f(std::max(title.width + title.size / 72, inches(FenceOptions->LogWidth) + 1)),
                         f(lines * title.lineHeight + kHair),
                         "<b>" + qv::join(title.lines, std::string(MiscExtends::LineEnd)) + "</b>", 9, 1, 0, 255);
  } else {
    // Centred in its room, or as wide as its line where that is wider, about the same middle.
    const double room = inches(FenceOptions->LogWidth) + 1;
    const double width = std::max(room, title.width + title.size / 72);
    writer.DrawTaggedBox(f((room - width) / 2), 0, f(width), f(title.lineHeight), "<b>" + log.Label + "</b>", 4, 1, 0,
                         255);
  }
  writer.EndSpace();
  writer.SetFontSize(f(saved));
}

clsFenceLog::StripText clsFenceLog::columnText(const std::string& text, double centre, double baseline, double room,
                                               bool betweenLetters) {
  veDAD& writer = *pdf;
  StripText t;
  t.text = text;
  t.x = centre;
  t.baseline = baseline;
  const double size = writer.GetFontSize();
  t.size = oneLineSize(writer, text, room);
  writer.SetFontSize(f(t.size));
  t.lines = {text};
  // A text too wide for its column even at the smallest size would run over the column's side
  // lines and its neighbours: it is broken after its hyphens and at its blanks into lines that
  // fit, stacked about its own line.
  if (room > 0 && writer.TextLength(text) > room) t.lines = brokenToWidth(writer, text, room, betweenLetters);
  t.lineStep = writer.TextHeight();
  double width = 0;
  for (const std::string& line : t.lines) width = std::max(width, static_cast<double>(writer.TextLength(line)));
  const double lines = static_cast<double>(t.lines.size());
  t.baseline = baseline - (lines - 1) * t.lineStep / 2;
  const double lineTop = t.baseline - baselineDepth(writer);
  t.box = {centre - width / 2, lineTop, centre + width / 2, lineTop + lines * t.lineStep};
  writer.SetFontSize(f(size));
  return t;
}

std::vector<clsFenceLog::Heading> clsFenceLog::headings(const StripFrame& frame) {
  const clsFenceOptions& o = *FenceOptions;
  veDAD& writer = *pdf;
  std::vector<Heading> result;
  const double saved = writer.GetFontSize();
  writer.SetFontSize(f(dataFontSize()));
  const double baseline = baselineDepth(writer);
  auto add = [&](const std::string& title, const std::string& choice, double columnLeft) {
    const std::string text = qv::trim(title);
    if (text.empty()) return;
    // A column the plot's side cuts off heads nothing: its heading would stand among the labels
    // of the elevation axis.
    const double line = frameHalfLine + kOnTheLine;
    if (columnLeft < plotInside.left - line || columnLeft + frame.dataWidth > plotInside.right + line) return;
    Heading h;
    h.columnLeft = columnLeft;
    h.well = qv::equalsIgnoreCase(choice, "well");
    h.text.text = text;
    result.push_back(h);
  };
  // A heading that would stand across the plot's top line, as its lines above the headings' line
  // may where the strip begins just below it, stands just above the line instead. So does one that
  // a tick of the distance axis, down from that line, would run through. One that an elevation
  // tick in from the plot's side would run through stands just above it.
  const auto offTheLines = [&](Heading& h, double up) {
    const double lineTop = frame.plotTop - frameHalfLine, lineBottom = frame.plotTop + frameHalfLine;
    const auto at = [&] { return Box{h.text.box.left, h.text.box.top - up, h.text.box.right, h.text.box.bottom - up}; };
    for (int tries = 0; tries < 4; ++tries)
      if (const Box* tick = tickThrough(at(), false))
        up = std::max(up, h.text.box.bottom - (tick->top - frameHalfLine - kTitleClearance / 2));
    if ((at().top < lineBottom && at().bottom > lineTop) || meetsTopTick(at()))
      up = h.text.box.bottom - (lineTop - kTitleClearance);
    h.text.baseline -= up;
    h.text.box.top -= up;
    h.text.box.bottom -= up;
  };
  // A heading wider than its column is set smaller, so that it stays over its own column; one
  // that is wider even at the smallest size stands whole, centred on its column, where it keeps
  // off the headings beside it, else broken between its letters too. Broken into lines, its last
  // line stands on the headings' line and the others above it, clear of the strip below.
  const auto fit = [&](Heading& h, bool betweenLetters) {
    h.text = columnText(h.text.text, h.columnLeft + frame.dataWidth / 2, frame.headingTop + baseline,
                        frame.dataWidth - 2 * kColumnInset, betweenLetters);
    offTheLines(h, static_cast<double>(h.text.lines.size() - 1) * h.text.lineStep / 2);
  };
  for (std::size_t i = 0; i < o.PrintLeft.size() && i < o.PrintLeftTitle.size(); ++i) {
    add(o.PrintLeftTitle[i], o.PrintLeft[i], frame.leftColumn(i));
    yield();
  }
  for (std::size_t i = 0; i < o.PrintRight.size() && i < o.PrintRightTitle.size(); ++i) {
    add(o.PrintRightTitle[i], o.PrintRight[i], frame.rightColumn(i));
    yield();
  }
  // A heading standing beside the plot's side line, as one over the outermost column of a boring
  // by that side may where it spills over its column, would be struck through by the line: it
  // moves in to end a point inside it.
  const auto insideSides = [&](Heading& h) {
    Box& b = h.text.box;
    if (b.bottom <= plotInside.top - 2 * frameHalfLine || b.top >= plotInside.bottom + 2 * frameHalfLine) return;
    double shift = 0;
    if (b.left < plotInside.left + kFrameRoom) shift = plotInside.left + kFrameRoom - b.left;
    else if (b.right > plotInside.right - kFrameRoom) shift = plotInside.right - kFrameRoom - b.right;
    if (shift == 0) return;
    h.text.x += shift;
    b.left += shift;
    b.right += shift;
    // Moved in, it may come to stand where a tick runs in from a line.
    offTheLines(h, 0);
  };
  for (Heading& h : result) {
    fit(h, false);
    insideSides(h);
  }
  const auto meets = [](const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  };
  // The well's stick-up, drawn in its column from the well's top down, may reach up beside a
  // heading: a heading that spills over its column keeps off it too. So does one that fits its
  // column but moved in off the plot's side line over the column beside it.
  // A heading broken so may come to stand on another line, lifted off the plot's top line or a
  // tick, beside one looked at before it that spilled over toward it: the headings are looked at
  // again until none is crowded that can still be broken.
  const std::vector<Box> wells = wellColumns(frame);
  std::vector<bool> broken(result.size(), false);
  for (bool again = true; again;) {
    again = false;
    for (std::size_t i = 0; i < result.size(); ++i) {
      Heading& h = result[i];
      if (broken[i] || (h.text.box.left >= h.columnLeft && h.text.box.right <= h.columnLeft + frame.dataWidth))
        continue;
      bool crowded = std::any_of(wells.begin(), wells.end(), [&](const Box& w) {
        return w.left != h.columnLeft && meets(h.text.box, w);
      });
      // Two headings on a line closer than a space read as one word.
      constexpr double kSpace = 1.0 / 72;
      const Box spaced{h.text.box.left - kSpace, h.text.box.top, h.text.box.right + kSpace, h.text.box.bottom};
      for (std::size_t j = 0; j < result.size() && !crowded; ++j) crowded = j != i && meets(spaced, result[j].text.box);
      if (crowded) {
        fit(h, true);
        insideSides(h);
        broken[i] = again = true;
      }
    }
  }
  writer.SetFontSize(f(saved));
  return result;
}

std::vector<clsFenceLog::Box> clsFenceLog::wellColumns(const StripFrame& frame) const {
  const clsFenceOptions& o = *FenceOptions;
  std::vector<Box> wells;
  if (!std::isfinite(frame.wellTop)) return wells;
  const auto add = [&](const std::string& choice, double columnLeft) {
    if (qv::equalsIgnoreCase(choice, "well"))
      wells.push_back({columnLeft, std::max(frame.wellTop, plotInside.top), columnLeft + frame.dataWidth,
                       std::numeric_limits<double>::infinity()});
  };
  for (std::size_t i = 0; i < o.PrintLeft.size(); ++i) add(o.PrintLeft[i], frame.leftColumn(i));
  for (std::size_t i = 0; i < o.PrintRight.size(); ++i) add(o.PrintRight[i], frame.rightColumn(i));
  return wells;
}

void clsFenceLog::drawHeadings(LogData& log, double stripLeft, double pageYScale, bool ignoreElevation,
                               const std::vector<Heading>& shown) {
  veDAD& writer = *pdf;
  const StripFrame frame = stripFrame(log, stripLeft, pageYScale, ignoreElevation);
  const double wellTop = wellTopY(log, pageYScale, ignoreElevation);
  const double saved = writer.GetFontSize();
  writer.SetFontSize(f(dataFontSize()));
  const double lineSize = writer.GetFontSize();
  for (const Heading& h : shown) {
    writer.SetFontSize(f(h.text.size));
    const double em = h.text.size / 72;
    // The well's stick-up may reach up into its own column's heading: the heading's letters are
    // set on white, exactly where the letters and that column's drawing meet.
    const double lettersTop = std::max(h.text.baseline - kLetterAscent * em, wellTop);
    const double lettersBottom = h.text.baseline + kLetterDescent * em;
    const double left = std::max(h.text.box.left, h.columnLeft);
    const double right = std::min(h.text.box.right, h.columnLeft + frame.dataWidth);
    if (h.well && lettersBottom > lettersTop && right > left) {
      writer.SetColorFill("white");
      writer.DrawRect(f(left), f(lettersTop), f(right - left), f(lettersBottom - lettersTop), 5, 0, 255);
    }
    writer.SetColorLine("black");
    writer.SetColorFill("black");
    // Every line of a heading broken to fit its column, in a box a hair larger than they measure.
    constexpr double kHair = 1e-3;
    const double width = h.text.box.right - h.text.box.left + 2 * kHair;
    writer.DrawTaggedBox(f(h.text.box.left - kHair), f(h.text.box.top), f(width),
                         f(std::max(frame.lineHeight, h.text.box.bottom - h.text.box.top) + kHair),
                         qv::join(h.text.lines, std::string(MiscExtends::LineEnd)), 4, 1, 0, 255);
    writer.SetFontSize(f(lineSize));
    yield();
  }
  writer.SetFontSize(f(saved));
}
