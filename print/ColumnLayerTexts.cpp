// The texts a layer writes into its columns: boundary depths and elevations beside the depth
// scale, the material type, the description and the consistency.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "model/XMLExtends.h"
#include "patterns/PDFExtends.h"
#include "patterns/PatternLibraryCache.h"
#include "pdf/veDAD.h"
#include "print/ColumnLayerVisit.h"
#include "print/JobNotes.h"
#include "print/PrintUnits.h"
#include "print/WaterMarks.h"
#include "template/Column.h"

namespace qv::print {

namespace {

// Lengths every layer uses, read once.
const double kTwentiethInch = inches("0.05 in");
const double kFifthInch = inches("0.2 in");
const double kInch = inches("1 in");
// The height of a box for a text with no room left in its layer: ShrinkToFit sets it at the
// smallest size, and its lines run on below the box.
constexpr double kNoRoomLeft = 1e-3;

// A boundary label: whole numbers without a point, others with at most two decimals.
std::string labelText(double value) {
  std::string text = qv::formatFixed(value, 2);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

// A text box with markup, shrunk to fit when asked; the writer's position ends below the text.
void layerTextBox(veDAD& pdf, bool shrink, double x, double y, double w, double h, const std::string& text,
                  int align) {
  if (shrink)
    PDFExtends::DrawTaggedBoxWithin(pdf, x, y, w, h, text, align, 1, 0, 255);
  else
    drawColumnText(pdf, x, y, w, h, text, align);
}

// Whether the box meets the part of the page between left and right, top and bottom.
bool meets(const PageBox& b, double left, double top, double right, double bottom) {
  return b.bottom > top && b.top < bottom && b.left < right && left < b.right;
}

// Adds to laid where DrawTaggedBox, given a box from (x, top) w wide, sets the lines of a tagged
// text in the writer's current font (align across as it takes it): each line whose middle stands
// above bottom, where the box ends.
void addLinesSet(veDAD& pdf, double x, double top, double w, double bottom, const std::string& text, int align,
                 std::vector<PageBox>& laid) {
  for (const veDAD::TaggedLineBox& line : pdf.TaggedLineBoxes(f(x), f(top), f(w), text, align & (1 | 2 | 4 | 64)))
    if ((line.top + line.bottom) / 2 < bottom) laid.push_back({line.left, line.top, line.right, line.bottom});
}

// How much of a text was set in its place.
struct TextSet {
  bool some = true;
  bool all = true;
};

// Sets a tagged text from y down, as a top-aligned box (x, y, w, bottom - y) sets it, but a line
// that would meet one of the boxes in the way stands beside it where at least half the width
// remains there, else below it. Lines that reach past bottom are cut, as the box cuts them. The
// writer's position ends below the text. Each line set is added to laid, as addLinesSet finds it.
// Returns how much of the text was set.
TextSet flowAround(veDAD& pdf, double x, double y, double w, double bottom, std::string text, int align,
                const std::vector<PageBox>& inTheWay, std::vector<PageBox>& laid) {
  const int topAligned = 8 | (align & 7);
  bool some = false;
  // Lays out what fits of the text in one box and gives the height it took there.
  const auto piece = [&](double left, double top, double width, double height) {
    if (!(height > 1e-6)) return 0.0;
    const double before = pdf.TaggedTextHeight(f(width), text);
    const std::string all = text;
    text = pdf.DrawTaggedBox(f(left), f(top), f(width), f(height), text, topAligned, 1, 0, 255);
    const double used = std::max(before - pdf.TaggedTextHeight(f(width), text), 0.0);
    if (used > 0) addLinesSet(pdf, left, top, width, top + std::min(used, height), all, topAligned, laid);
    some = some || used > 0;
    return used;
  };
  double top = y;
  while (!qv::isBlank(text) && top < bottom) {
    const double height = pdf.TaggedTextHeight(f(w), text);
    const PageBox* hit = nullptr;
    for (const PageBox& b : inTheWay)
      if (meets(b, x, top, x + w, top + height) && (!hit || b.top < hit->top)) hit = &b;
    if (!hit) {
      piece(x, top, w, bottom - top);
      break;
    }
    // The lines wholly above it, across the width.
    if (hit->top > top) top += piece(x, top, w, std::min(hit->top, bottom) - top);
    if (qv::isBlank(text)) break;
    // The lines level with it, one at a time, beside it and every other box each line meets
    // when the room there takes their words; else below them all.
    double below = hit->bottom;
    while (!qv::isBlank(text) && top < below) {
      const double lineHeight = std::min(1.5 * pdf.TextHeight(), bottom - top);
      double boxLeft = hit->left, boxRight = hit->right;
      for (const PageBox& b : inTheWay)
        if (meets(b, x, top, x + w, top + lineHeight)) {
          boxLeft = std::min(boxLeft, b.left);
          boxRight = std::max(boxRight, b.right);
          below = std::max(below, b.bottom);
        }
      const double roomLeft = boxLeft - x, roomRight = x + w - boxRight;
      const double room = std::max(roomLeft, roomRight);
      // Its words take the room at the text's size, none wider.
      const auto wordsTake = [&] {
        const PDFExtends::FittedText beside = PDFExtends::ShrinkToFitWidth(pdf, room, text);
        return beside.fits && beside.size == pdf.GetFontSize();
      };
      if (!(room >= w / 2 && wordsTake())) break;
      const double used = piece(roomLeft >= roomRight ? x : boxRight, top, room, lineHeight);
      if (!(used > 0)) break;
      top += used;
    }
    top = std::max(top, below);
  }
  return {some, qv::isBlank(text)};
}

// Whether the layer's material is a USCS soil, as Layer::inUSCS answers it. A print job holds
// the material library loaded once; asking the layer would read the library's files again for
// every layer of every page.
bool isUscsSoil(const Layer& layer) {
  const std::shared_ptr<qv::PatternLibraryCache> libraries = qv::PatternLibraryCache::current();
  if (!libraries) return layer.inUSCS();
  return libraries->materialInUscs(layer.SoilType);
}

// The sizes a layer's description is fitted to, each worked out once while the layer is drawn:
// its first line, keeping it above the foot and setting it around the groundwater marks all fit
// the same text into the same box. A fit is known by the writer's font and the box, so a
// description measured in another font or box is fitted anew.
class DescriptionFits {
 public:
  // ShrinkToFit's size for the text in the width and, when shrunk into a box of some height,
  // that height; else in the width alone.
  double size(veDAD& pdf, bool shrink, double w, double h, const std::string& laidOut) {
    return fit(pdf, shrink, w, h, laidOut).size;
  }
  // The same with whether all of it fits at that size.
  PDFExtends::FittedText fit(veDAD& pdf, bool shrink, double w, double h, const std::string& laidOut) {
    return entry(pdf, shrink, w, h, laidOut).fitted;
  }
  // The height the text's lines take in the width at that size, measured on the writer.
  double height(veDAD& pdf, bool shrink, double w, double h, const std::string& laidOut) {
    Fit& known = entry(pdf, shrink, w, h, laidOut);
    if (!known.height) {
      const double size = pdf.GetFontSize();
      pdf.SetFontSize(f(known.fitted.size));
      known.height = pdf.TaggedTextHeight(f(w), laidOut);
      pdf.SetFontSize(f(size));
    }
    return *known.height;
  }

 private:
  struct Fit {
    std::string family;
    double fontSize;
    std::int64_t style;
    bool boxed;
    double w, h;
    std::string text;
    PDFExtends::FittedText fitted;
    std::optional<double> height;
  };

  Fit& entry(veDAD& pdf, bool shrink, double w, double h, const std::string& laidOut) {
    const bool boxed = shrink && h > 0;
    const std::string family = pdf.GetFontFamily();
    const double fontSize = pdf.GetFontSize();
    const std::int64_t style = pdf.GetFontStyle();
    for (Fit& fit : fits_)
      if (fit.boxed == boxed && fit.w == w && (!boxed || fit.h == h) && fit.fontSize == fontSize &&
          fit.style == style && fit.family == family && fit.text == laidOut)
        return fit;
    const PDFExtends::FittedText fitted = boxed ? PDFExtends::ShrinkToFit(pdf, w, h, laidOut)
                                                : PDFExtends::FittedText{PDFExtends::SizeToFitWidth(pdf, w, laidOut)};
    fits_.push_back({family, fontSize, style, boxed, w, h, laidOut, fitted, std::nullopt});
    return fits_.back();
  }

  std::vector<Fit> fits_;
};

// Where a description shrunk into its box is set around the groundwater marks: the size, and the
// top of its first line as align places the text in the box.
struct FitAround {
  double size;
  double top;
};

// The lines the marks move down take height the fit into the box (x, y, w, h) never counted, and
// would run on into the layer below: the text is fitted anew by ShrinkToFit into its height less
// what ran past the box's foot, set around the marks on the measuring writer, until it ends inside
// the box or is at the smallest size.
FitAround fitAroundMarks(veDAD& pdf, DescriptionFits& fits, double x, double y, double w, double h,
                         const std::string& laidOut, int align, const std::vector<PageBox>& marks) {
  // The fit into a box room high, and the height its lines take there.
  double height = 0;
  const auto at = [&](double room) {
    height = fits.height(pdf, true, w, room, laidOut);
    double top = y;
    if ((align & 32) != 0) top = y + (h - height) / 2;
    else if ((align & 16) != 0) top = y + h - height;
    return FitAround{fits.size(pdf, true, w, room, laidOut), top};
  };
  FitAround fit = at(h);
  // Deep enough below the box that no line is cut while it is measured.
  const double endless = h + 10000;
  veDAD& measuring = PDFExtends::measuringWriter();
  for (int tries = 0; tries < 8; ++tries) {
    measuring.SetFont(pdf.GetFontFamily(), f(fit.size), pdf.GetFontStyle(), 0);
    std::vector<PageBox> laid;
    const TextSet set = flowAround(measuring, x, fit.top, w, y + endless, laidOut, align, marks, laid);
    double end = fit.top;
    for (const PageBox& line : laid) end = std::max(end, line.bottom);
    const double over = end - (y + h);
    if (set.all && over <= 1e-6) break;
    const FitAround smaller = at(std::max(height - std::max(over, 1e-3), 1e-3));
    if (!(smaller.size < fit.size)) break;
    fit = smaller;
  }
  return fit;
}

// A layer's description in its box, as layerTextBox sets it, but with its lines kept clear of
// the groundwater marks the column shows; a description that meets none is set as it always is.
// One shrunk into its box is fitted so that its lines set around the marks end inside the box
// where the smallest size allows. Lines moved down by a mark may run on to the column's bottom,
// and are cut there: returns how much of the text was set.
TextSet descriptionBox(LayerVisit& v, DescriptionFits& fits, bool shrink, double x, double y, double w, double h,
                    const std::string& text, int align, double columnBottom) {
  // A description shrunk into its box is drawn at the size it was fitted to for the box already.
  const auto inItsBox = [&] {
    if (shrink && f(w) > 0 && h > 0 && f(h) != 0 && !qv::isBlank(text))
      PDFExtends::DrawTaggedBoxWithin(v.pdf, x, y, w, h, text, align, 1, 0, 255,
                                      fits.fit(v.pdf, true, w, h, MiscExtends::ReplaceAllLineEndings(text)));
    else
      layerTextBox(v.pdf, shrink, x, y, w, h, text, align);
  };
  const std::vector<PageBox> marks = waterMarkBoxes(*v.place, v.pdf);
  const std::string laidOut = shrink ? MiscExtends::ReplaceAllLineEndings(text) : text;
  if (marks.empty() || !(w > 0) || qv::isBlank(text)) {
    if (w > 0 && !qv::isBlank(text)) v.lettersSize = fits.size(v.pdf, shrink, w, h, laidOut);
    inItsBox();
    return {};
  }
  const double size = v.pdf.GetFontSize();
  double fitted = fits.size(v.pdf, shrink, w, h, laidOut);
  const double height = fits.height(v.pdf, shrink, w, h, laidOut);
  double top = y;
  if ((align & 32) != 0) top = y + (h - height) / 2;
  else if ((align & 16) != 0) top = y + h - height;
  const bool inTheWay =
      std::any_of(marks.begin(), marks.end(), [&](const PageBox& b) { return meets(b, x, top, x + w, top + height); });
  // The water notes keep off the letters of the lines set: the column's placer sets the notes once
  // every layer has drawn, and what the later layers draw may move a note from where this text
  // expected it, which must not be onto its words.
  std::vector<PageBox> laid;
  TextSet set;
  if (!inTheWay) {
    inItsBox();
    // A text too tall for its box even at the smallest size is set whole all the same, its lines
    // running on past the box's foot: those lines are the text's too.
    const double drawnBottom = shrink ? std::max(y + h, top + height) : y + h;
    v.pdf.SetFontSize(f(fitted));
    addLinesSet(v.pdf, x, top, w, drawnBottom, laidOut, align, laid);
    v.pdf.SetFontSize(f(size));
  } else {
    // A text shrunk into its box stays inside it set around the marks too.
    if (shrink && h > 0) {
      const FitAround around = fitAroundMarks(v.pdf, fits, x, y, w, h, laidOut, align, marks);
      fitted = around.size;
      top = around.top;
    }
    v.pdf.SetFontSize(f(fitted));
    set = flowAround(v.pdf, x, top, w, std::max(y + h, columnBottom), laidOut, align, marks, laid);
    v.pdf.SetFontSize(f(size));
  }
  v.lettersSize = fitted;
  // A line's box has room above its letters, what its height takes beyond the font's em (in
  // inches, a 72nd of the size), and its letters reach down to its foot; so has a note's box, in
  // the column's size, which may reach that far over the foot of a line above it. A leader, which
  // has no such room, keeps off the letters down to their foot.
  v.pdf.SetFontSize(f(fitted));
  const double lineAtSize = v.pdf.TextHeight();
  v.pdf.SetFontSize(f(size));
  const double room = lineAtSize > 0 ? std::max(0.0, 1 - fitted / 72 / lineAtSize) : 0;
  const double noteRoom = fitted > 0 ? room * lineAtSize * v.fontSize / fitted : 0;
  for (const PageBox& line : laid) {
    const double letters = line.top + room * (line.bottom - line.top);
    if (line.bottom > letters) v.place->texts.keepOffText({line.left, letters, line.right, line.bottom}, noteRoom);
  }
  return set;
}

}  // namespace

void drawDepthLabels(LayerVisit& v) {
  const Layer& layer = *v.layer;
  const Column& column = v.column;
  const std::string_view kind = std::string_view(v.columnTypeName).substr(0, 5);
  const bool depthColumn = kind == "depth";
  if (!((depthColumn && XMLExtends::ToBoolean(layer.ShowOnDepthColumn)) ||
        (kind == "eleva" && XMLExtends::ToBoolean(layer.ShowOnElevationColumn))))
    return;

  const double firstTick = qv::parseNumber(v.log.FirstTick);
  const double interval = qv::parseNumber(column.TickInterval);
  const bool thin = qv::startsWithIgnoreCase(layer.Boundary, "thin");
  const double elevation = depthColumn ? 0 : outputElevation(v.log);
  for (int k = 1; k <= 2; ++k) {
    const double depth = k == 1 ? v.depths.layerTop(v.i) : v.depths.layerBottom(v.i);
    // Boundaries on the major-tick grid are labelled by the scale itself. Without a usable
    // interval the scale draws no ticks, so no boundary lies on its grid.
    bool onGrid = false;
    if (std::isfinite(interval) && interval != 0) {
      const double n = std::floor((depth - firstTick) / interval);
      onGrid = std::isfinite(n) && (depth - firstTick) - interval * n == 0;
    }
    // A thin layer without a bottom depth ends at the next layer's top; that depth is labelled
    // as the next layer's own top where that layer asks for it.
    const bool noBottom = k == 2 && !(depth != 0);
    // A depth typed in metres that falls on a break of a log printed in feet stands a round-off
    // off the break: it is the page's own.
    const bool skip = onGrid || (k == 2 && (!thin || noBottom)) || depth > column.bottomDepth + kDepthRoundOff ||
                      depth < column.topDepth - kDepthRoundOff;
    if (!skip) {
      const double g = v.place->majorTick;
      const double y = k == 1 ? v.yTop : v.yBottom;
      std::string label = labelText(depth);
      if (!depthColumn) label = elevation == LogData::kNoElevation ? std::string() : labelText(elevation - depth);
      const bool leftTicksLeft = MiscExtends::BoolVal(column.DrawLeftTicksLeft);
      const bool leftTicksRight = MiscExtends::BoolVal(column.DrawLeftTicksRight);
      const bool rightTicksLeft = MiscExtends::BoolVal(column.DrawRightTicksLeft);
      const bool rightTicksRight = MiscExtends::BoolVal(column.DrawRightTicksRight);
      // Written with the scale's own labels once the page's ticks are all known; a measured depth,
      // it is named should it find no place. The ticks into the column are drawn as the labels'
      // room asks (addScaleLabel).
      // A tick into the column that prints as one mark with a labelled tick of the grid reaches no
      // further than that tick, which may be drawn short (or not at all) to give its label room:
      // the grid's label stands beside the mark, and a longer tick would run into it.
      double leftReach = g, rightReach = g;
      for (const qv::print::ColumnPlace::LabelledTick& grid : v.place->labelledTicks)
        if (std::fabs(grid.y - y) <= qv::print::kOneMark) {
          leftReach = std::min(leftReach, grid.left);
          rightReach = std::min(rightReach, grid.right);
        }
      const qv::print::LogTextNote note{&v.log, depthColumn ? "the depth label" : "the elevation label", depth};
      const ScaleLabelRoom left = MiscExtends::BoolVal(column.DrawLeftLabels)
                                      ? addScaleLabel(v.pdf, *v.place, y, label, true, leftReach, true, note)
                                      : ScaleLabelRoom{false, leftReach};
      const ScaleLabelRoom right = MiscExtends::BoolVal(column.DrawRightLabels)
                                       ? addScaleLabel(v.pdf, *v.place, y, label, false, rightReach, true, note)
                                       : ScaleLabelRoom{false, rightReach};
      if (leftTicksLeft) v.pdf.DrawLine(f(v.xL), f(y), f(v.xL - g), f(y), 0);
      if (leftTicksRight && !right.across && left.tick > 0) {
        v.pdf.DrawLine(f(v.xL), f(y), f(v.xL + left.tick), f(y), 0);
        addInwardTick(v.pdf, *v.place, y, v.xL, v.xL + left.tick);
      }
      if (rightTicksLeft && !left.across && right.tick > 0) {
        v.pdf.DrawLine(f(v.xR), f(y), f(v.xR - right.tick), f(y), 0);
        addInwardTick(v.pdf, *v.place, y, v.xR, v.xR - right.tick);
      }
      if (rightTicksRight) v.pdf.DrawLine(f(v.xR), f(y), f(v.xR + g), f(y), 0);
      if (leftTicksLeft || leftTicksRight || rightTicksLeft || rightTicksRight) addScaleTick(*v.place, y);
    }
    qv::dialogs().yieldToEventLoop();
  }
}

namespace {

// Records a text of the layer in the column, to stand from the top of the layer's stretch on the
// page down, centred across.
void addLayerText(LayerVisit& v, const char* what, const std::string& text, double left, double right,
                  double fitHeight) {
  DepthText t;
  t.kind = DepthTextKind::Layer;
  t.text = text;
  t.depthY = v.yTop;
  t.spanTop = v.yTop;
  t.spanBottom = std::max(v.yBottom, v.yTop);
  t.vertical = 8;
  t.left = left;
  t.right = right;
  t.horizontal = 4;
  t.fontSize = v.pdf.GetFontSize();
  t.fitHeight = fitHeight;
  t.recordTop = v.yTop;
  t.recordBottom = std::max(v.yRecordBottom, t.spanBottom);
  t.logNote = {&v.log, what, v.ownTop()};
  t.shownOnNextPage = v.layerEnd > v.column.bottomDepth + kDepthRoundOff;
  v.place->texts.add(std::move(t));
}

}  // namespace

void drawMaterialType(LayerVisit& v) {
  if (!isUscsSoil(*v.layer)) return;
  // A dual symbol such as GW-GM is wider than a narrow column: it is set smaller, never over the
  // graphic log beside it.
  addLayerText(v, "the material type", v.layer->SoilType, v.xL + kColumnLineClearance, v.xR - kColumnLineClearance, 0);
}

namespace {

// The height of the first line of a description set in the width, at the size it is set at.
double firstLineHeight(veDAD& pdf, DescriptionFits& fits, double w, double h, const std::string& text, bool shrink) {
  const double size = pdf.GetFontSize();
  const std::string laidOut = shrink ? MiscExtends::ReplaceAllLineEndings(text) : text;
  const double fitted = fits.size(pdf, shrink, w, h, laidOut);
  pdf.SetFontSize(f(fitted));
  const double line = pdf.TextHeight();
  pdf.SetFontSize(f(size));
  return line;
}

// Moves a description's box (y, h and align as descriptionBox takes them) up as far as its lines
// need to end inside the column's bottom line, never above floor (the end of the text above). Lines
// that still reach past it are cut there: the box is then set from its top at the size the text
// was fitted to (size gets it; else 0). Returns false when not even the first line has room.
bool keepAboveFoot(LayerVisit& v, DescriptionFits& fits, bool shrink, double w, double& y, double& h, int& align,
                   double& size, const std::string& text, double columnBottom, double floor) {
  size = 0;
  if (!(w > 0) || !(h > 0) || qv::isBlank(text)) return true;
  const std::string laidOut = shrink ? MiscExtends::ReplaceAllLineEndings(text) : text;
  const double before = v.pdf.GetFontSize();
  const double fitted = fits.size(v.pdf, shrink, w, h, laidOut);
  const double height = fits.height(v.pdf, shrink, w, h, laidOut);
  v.pdf.SetFontSize(f(fitted));
  const double line = v.pdf.TextHeight();
  v.pdf.SetFontSize(f(before));
  double top = y;
  if ((align & 32) != 0) top = y + (h - height) / 2;
  else if ((align & 16) != 0) top = y + h - height;
  const double foot = columnBottom - kColumnLineClearance;
  if (top + height <= foot) return true;
  const double up = std::min(top + height - foot, std::max(0.0, top - floor));
  y -= up;
  top -= up;
  if (top + height <= foot + 1e-9) return true;
  if (foot - top < line) return false;
  y = top;
  h = foot - top;
  align = 8 | (align & 7);
  size = fitted;
  return true;
}

// Whether the descriptions of the layers still to come on the page, each below a contact pushed
// down the usual gap under the text above from the one at from, leave one of them no room above
// the foot even at the smallest size. Each is measured at the size it is set at, its own or what
// the rest of its layer shrinks it to, without the groundwater marks: a guess, which decides only
// how close under the texts above the contacts stand. Layers whose texts stand around their
// contact, and one the next page describes again, end the guess, as does a contact not pushed.
bool crowdedBelow(LayerVisit& v, double from) {
  const Column& column = v.column;
  const double w = v.width - 2 * v.textInset;
  if (!(w > 0)) return false;
  const double foot = column.ConvertToPaperUnits(column.bottomDepth) - kColumnLineClearance;
  const double before = v.pdf.GetFontSize();
  const auto& layers = v.log.Layers;
  double y = from;
  bool crowded = false;
  for (std::size_t j = v.i + 1; j < layers.size() && !crowded; ++j) {
    const Layer& next = *layers[j];
    const std::string key = qv::toLowerCase(std::string_view(next.Boundary).substr(0, 4));
    if (next.Top.empty() || key == "thin" || key == "brac" || key == "tick" || key == "quer") break;
    const double top = v.depths.layerTop(j);
    if (top > column.bottomDepth || (top == column.bottomDepth && key != "bott")) break;
    double bottom = v.depths.layerBottom(j);
    if (bottom == 0) bottom = j + 1 < layers.size() && !layers[j + 1]->Top.empty() ? v.depths.layerTop(j + 1) : top;
    if (bottom > column.bottomDepth + kDepthRoundOff && MiscExtends::BoolVal(column.AutoContinueLayers)) break;
    // A contact standing at its own depth, below where the text above ends, is pushed no further:
    // how close the contacts above stand changes nothing from there on.
    if (column.ConvertToPaperUnits(top) >= y) break;
    if (qv::isBlank(next.Description)) continue;
    const bool shrink = XMLExtends::ToBoolean(column.ShrinkText) || XMLExtends::ToBoolean(next.Shrink);
    const std::string laidOut = shrink ? MiscExtends::ReplaceAllLineEndings(next.Description) : next.Description;
    v.pdf.SetFontSize(f(layerFontSize(next, v.fontSize)));
    const double room = std::max(column.ConvertToPaperUnits(std::min(bottom, column.bottomDepth)) - y, kNoRoomLeft);
    v.pdf.SetFontSize(f(shrink ? PDFExtends::ShrinkToFit(v.pdf, w, room, laidOut).size
                               : PDFExtends::SizeToFitWidth(v.pdf, w, laidOut)));
    const double height = v.pdf.TaggedTextHeight(f(w), laidOut);
    if (y + height > foot) crowded = !(foot - y > 0) || !PDFExtends::ShrinkToFit(v.pdf, w, foot - y, laidOut).fits;
    y += height + kTwentiethInch;
  }
  v.pdf.SetFontSize(f(before));
  return crowded;
}

// A layer's description on one page: whether the page shows it, the box it stands in by the kind
// of its boundary (a thin layer's, a tick mark's, any other), and where the text written so far
// then ends, for the next layer's contact.
class DescriptionOnPage {
 public:
  explicit DescriptionOnPage(LayerVisit& visit)
      : v(visit), layer(*visit.layer), column(visit.column), beginsHere(visit.ownTop() == visit.layerTop) {
    v.lettersSize = 0;
    key = qv::toLowerCase(std::string_view(layer.Boundary).substr(0, 4));
    queriedOffset = key == "quer" ? kTwentiethInch / 2 : 0;
    shrink = XMLExtends::ToBoolean(column.ShrinkText) || XMLExtends::ToBoolean(layer.Shrink);
    columnTop = column.ConvertToPaperUnits(column.topDepth);
    columnBottom = column.ConvertToPaperUnits(column.bottomDepth);
    x = v.xL + v.textInset;
    w = v.width - 2 * v.textInset;
    height = v.yBottom - v.yTop;
    plain = key != "thin" && key != "brac" && key != "tick";
    thinKind = key == "thin" || key == "brac";
    goesPastFoot = v.layerEnd > column.bottomDepth + kDepthRoundOff;
    line = plain && w > 0 ? firstLineHeight(v.pdf, fits, w, shrink ? height : 0, layer.Description, shrink) : 0;
    // The thin layers' and tick marks' texts, which stand around their depth, end inside the
    // column's bottom line too, never over the text above.
    floor = v.yTextEnd > 0 ? v.yTextEnd - kTwentiethInch + kColumnLineClearance : columnTop;
    // What the page cuts off a description, or leaves out of it, is said in the job's notes, unless
    // the next page shows the layer's description again (a thin layer's or a tick mark's text
    // stands on one page only).
    repeatedBelow = plain && MiscExtends::BoolVal(column.AutoContinueLayers) && goesPastFoot;
  }

  void draw() {
    if (!shownOnPage()) return;
    if (thinKind) {
      thinLayer();
    } else if (key == "tick") {
      tickMark();
    } else if (!otherLayer()) {
      return;
    }
    recordTextEnd();
    closeUpBelow();
  }

 private:
  // Whether the page shows the description. A layer that goes on past the page's foot, beginning
  // too near it for the first line of its description, has its description carried to the top of
  // the next page, where the layer goes on. Both pages tell it from the layer's own top, on the
  // scale of the page.
  bool shownOnPage() const {
    const double pageScale = column.bottomDepth != column.topDepth
                                 ? (columnBottom - columnTop) / (column.bottomDepth - column.topDepth)
                                 : 0;
    const double needed = line + kColumnLineClearance + queriedOffset;
    if (plain && beginsHere && goesPastFoot && columnBottom - v.yTop < needed) return false;
    const bool carried = plain && !beginsHere && (column.topDepth - v.ownTop()) * pageScale < needed;
    if (thinKind) {
      // A thin layer's text stands beside its bracket on one page only, never repeated on the next:
      // on the page that holds more of the layer where the next page draws the layer's bracket
      // again, else (and when they hold the same) on the page it begins on.
      const bool goesOn = MiscExtends::BoolVal(column.AutoContinueLayers);
      const double held = std::min(v.layerEnd, column.bottomDepth) - std::max(v.ownTop(), column.topDepth);
      const double above = std::max(column.topDepth - v.ownTop(), 0.0);
      const double below = std::max(v.layerEnd - column.bottomDepth, 0.0);
      return !((goesOn && held < below) || (!beginsHere && !(goesOn && held > above)));
    }
    return beginsHere || carried || MiscExtends::BoolVal(column.AutoContinueLayers);
  }

  // A layer's contact line crosses the column where its text starts, whether or not the text found
  // room there: the text after it, and so the next contact, keeps below that line as below a text,
  // even where it is moved up to stand inside the bottom line.
  void keepBelowContact() { v.yTextEnd = std::max(v.yTextEnd, v.yText + kTwentiethInch); }
  // A queried contact's question marks stand below its line too: the text after it begins below
  // them, whether or not this layer's own text found room.
  void keepBelowMarks() {
    if (key == "quer" && beginsHere)
      v.yTextEnd = std::max(v.yTextEnd, v.yText + 0.75 * v.pdf.TextHeight() / 2 + kTwentiethInch);
  }

  void nameLeftOut(const std::string& text) {
    addJobNote("There was no room for " + depthTextNote(v.log, "the description", text, v.ownTop()) +
               "; it is left out.");
  }
  // A text the water marks push past the foot is cut there, or left out when none of it was set.
  void nameCut(const TextSet& set, const std::string& text) {
    if (!set.some && !repeatedBelow)
      nameLeftOut(text);
    else if (set.some && !set.all && !repeatedBelow)
      addJobNote("There was no room for all of " + depthTextNote(v.log, "the description", text, v.ownTop()) +
                 "; it is cut at the foot of the page.");
  }

  // The description in the box (bx, by, bw, bh) as align sets it there, moved up to end inside the
  // column's bottom line no higher than highest; cut at the foot, or left out, and named, where it
  // still runs past it.
  void boxAboveFoot(bool shrinkText, double bx, double by, double bw, double bh, const std::string& text, int align,
                    double highest) {
    double size = 0;
    if (!keepAboveFoot(v, fits, shrinkText, bw, by, bh, align, size, text, columnBottom, highest)) {
      nameLeftOut(text);
      return;
    }
    if (size > 0) {
      // Cut at the foot, at the size it was fitted to.
      const double before = v.pdf.GetFontSize();
      v.pdf.SetFontSize(f(size));
      TextSet set = descriptionBox(v, fits, false, bx, by, bw, bh,
                                   shrinkText ? MiscExtends::ReplaceAllLineEndings(text) : text, align, columnBottom);
      v.pdf.SetFontSize(f(before));
      set.all = false;
      nameCut(set, text);
      return;
    }
    nameCut(descriptionBox(v, fits, shrinkText, bx, by, bw, bh, text, align, columnBottom), text);
  }

  // A thin layer's text is centred on the layer in a box at least an inch high, but never above
  // the end of the text written before it, which it would be written over, nor above the column's
  // top line: there it moves down by what it stood above the line.
  void thinLayer() {
    const double inch = kInch;
    const double raise = inch > height ? (inch - height) / 2 : 0;
    const double highest = columnTop + kColumnLineClearance;
    if (!shrink) {
      const double textHeight = PDFExtends::TextHeightWithin(v.pdf, w, layer.Description);
      const double textTop = v.yTop + height / 2 - textHeight / 2;
      const double lower = std::max(textTop < v.yText ? v.yText - textTop : 0, highest - textTop);
      boxAboveFoot(false, x, v.yTop - raise + lower, w, inch, layer.Description, 32, floor);
    } else if (v.yText > v.yTop) {
      // The text above runs into the layer: this one follows it, from there to the layer's end.
      // (A box of no height would reach to the page's bottom: one with none left has a hair less.)
      // Past the layer's end it is set at its size from there: where that runs past the foot, it
      // is kept above the foot as a box its own height, else cut or left out, and named.
      const double below = v.yBottom - v.yText;
      const double own = f(below) > 0 || !(w > 0) || qv::isBlank(layer.Description)
                             ? 0
                             : fits.height(v.pdf, false, w, 0, MiscExtends::ReplaceAllLineEndings(layer.Description));
      if (own > 0 && v.yText + own > columnBottom - kColumnLineClearance)
        boxAboveFoot(true, x, v.yText, w, own, layer.Description, 9, floor);
      else
        boxAboveFoot(true, x, v.yText, w, f(below) > 0 ? below : std::min(below, -1e-4), layer.Description, 9, floor);
    } else {
      // A layer thinner than its text's lines has them stand out of its box above and below, but
      // never above the text written before it.
      double lower = 0;
      if (w > 0 && height > 0 && !qv::isBlank(layer.Description)) {
        const std::string laidOut = MiscExtends::ReplaceAllLineEndings(layer.Description);
        const double textHeight = fits.height(v.pdf, true, w, height, laidOut);
        lower = std::max(std::max(highest, floor) - (v.yTop + (height - textHeight) / 2), 0.0);
      }
      boxAboveFoot(true, x, v.yTop + lower, w, height, layer.Description, 32, floor);
    }
  }

  // A tick mark's text is centred on the mark's line, but a mark on the column's top line has it
  // below.
  void tickMark() {
    const bool continued = v.layerTop == column.topDepth && !beginsHere;
    const std::string& text = continued ? std::string() : layer.Description;
    const double centred = v.yText - v.pdf.TextHeight() / 2;
    const double y = std::max(centred, columnTop + kColumnLineClearance);
    const double h = (shrink ? columnBottom - v.yTop : std::max(columnBottom - v.yTop, kFifthInch)) - (y - centred);
    boxAboveFoot(shrink, x, y, w, h, text, 9, floor);
  }

  // Where the first line of any other layer's text has no room inside the column's bottom line, it
  // moves up by at most a line, never onto the text above, with the layer's line (top and the
  // layer's yText get where it then stands). Where the text above leaves too little room for that
  // line, the description is fitted smaller, never below 4 points, into the room from the layer's
  // line, where it stands, to the bottom line, and set there (smaller gets that size) when the
  // whole of it fits; else it is left out, and named (returns false). One the next page shows
  // again is left to that page.
  bool roomAtFoot(double& top, double& smaller) {
    const double foot = columnBottom - kColumnLineClearance;
    const double lowest = foot - line;
    if (!(top > lowest) || qv::isBlank(layer.Description)) return true;
    const double textAbove = v.yTextEnd > 0 ? v.yTextEnd - kTwentiethInch + kColumnLineClearance : -HUGE_VAL;
    // The line moved up stays clear of the letters above down to their descenders, which reach
    // below where the writer left off (the baseline of their last line).
    const double lettersAbove =
        v.yTextEnd > 0 ? v.yLettersEnd + v.pdf.GetLineWidth() / 2 + kColumnLineClearance : -HUGE_VAL;
    // A queried contact moved up with it has its question marks standing above its line.
    const double marks = key == "quer" ? queriedOffset + 0.75 * v.pdf.TextHeight() / 2 : 0;
    const double highest = std::max(textAbove + marks, columnTop);
    const bool noRoom = lowest < std::max({v.yText - line, highest, lettersAbove + marks});
    PDFExtends::FittedText fitted{0, false};
    if (noRoom && !repeatedBelow && top >= highest && foot > top && w > 0)
      fitted = PDFExtends::ShrinkToFit(v.pdf, w, foot - top,
                                       shrink ? MiscExtends::ReplaceAllLineEndings(layer.Description)
                                              : layer.Description);
    if (fitted.fits) {
      smaller = fitted.size;
    } else if (noRoom) {
      if (!repeatedBelow) nameLeftOut(layer.Description);
      keepBelowContact();
      keepBelowMarks();
      return false;
    } else {
      top = lowest;
      v.yText = top - queriedOffset;
    }
    return true;
  }

  // Any other layer's text stands from its contact down, inside the column's bottom line. Returns
  // false where it was left out, with nothing more to record.
  bool otherLayer() {
    double top = v.yText + queriedOffset;
    double smaller = 0;  // the size a description fitted into the room left is set at
    if (!roomAtFoot(top, smaller)) return false;
    const double room = columnBottom - kColumnLineClearance - top;
    // A text shrinks into what its layer has left below where it begins: one the text above pushed
    // down stands no further into the layer below than it must, there pushing that layer's text
    // on in turn, until the last ones above the foot find no room. One pushed to its layer's foot
    // or past it has none left there, and is set at the smallest size. A layer without height
    // (the bottom of the boring) has the room down to the bottom line: a box of no height would
    // reach to the page's edge, past the line, where the column's clip would hide its last words.
    const double h = shrink && height > 0 ? std::min(std::max(v.yBottom - top, kNoRoomLeft), room) : room;
    const double before = v.pdf.GetFontSize();
    if (smaller > 0) v.pdf.SetFontSize(f(smaller));
    boxAboveFoot(shrink, x, top, w, h, layer.Description, 9, top);
    v.pdf.SetFontSize(f(before));
    // Left out there, as where the water marks take the room of its first line, it wrote nothing.
    if (!layer.Description.empty()) keepBelowContact();
    return true;
  }

  // A description that found no room wrote nothing, and the writer's place is where some earlier
  // text left it: the text written so far ends no higher than before.
  void recordTextEnd() {
    v.yTextEnd = std::max(v.yTextEnd, v.pdf.GetY() + (layer.Description.empty() ? 0 : kTwentiethInch));
    // Its letters were set at the layer's size or smaller: their descenders reach no further down.
    if (!layer.Description.empty())
      v.yLettersEnd = std::max<double>(v.yLettersEnd, v.pdf.GetY() + v.pdf.TextDescent());
    keepBelowMarks();
  }

  // A text set here that ends lowest so far and pushes the next contact down has that contact
  // stand just clear of its letters, at the size they were set at, where the usual gap below them
  // would leave a text still to come on the page no room above the foot.
  void closeUpBelow() {
    const double baseline = v.pdf.GetY();
    if (!(v.lettersSize > 0 && v.yTextEnd == baseline + kTwentiethInch && v.yTextEnd > v.yBottom &&
          crowdedBelow(v, v.yTextEnd)))
      return;
    const double size = v.pdf.GetFontSize();
    v.pdf.SetFontSize(f(v.lettersSize));
    const double letters = baseline + v.pdf.TextDescent();
    v.pdf.SetFontSize(f(size));
    v.closeUp = {v.yTextEnd, std::min(v.yTextEnd, letters + v.pdf.GetLineWidth() / 2 + kColumnLineClearance)};
  }

  LayerVisit& v;
  const Layer& layer;
  const Column& column;
  const bool beginsHere;
  std::string key;  // the first four letters of the layer's boundary, in lower case
  double queriedOffset = 0;  // how far below its contact a queried layer's text begins
  bool shrink = false;
  double columnTop = 0, columnBottom = 0;
  double x = 0, w = 0, height = 0;  // the text's room across, and the layer's height on the page
  bool plain = false;               // neither a thin layer's nor a tick mark's
  bool thinKind = false;
  bool goesPastFoot = false;
  DescriptionFits fits;
  double line = 0;  // the height of the first line of a plain layer's text
  double floor = 0;
  bool repeatedBelow = false;
};

}  // namespace

void drawDescription(LayerVisit& v) { DescriptionOnPage(v).draw(); }

void drawConsistency(LayerVisit& v) {
  const bool shrink = XMLExtends::ToBoolean(v.column.ShrinkText);
  addLayerText(v, "the consistency", v.layer->Consistency, v.xL + v.textInset / 2, v.xR - v.textInset / 2,
               shrink ? std::max(v.yBottom - v.yTop, 0.0) : 0);
}

}  // namespace qv::print
