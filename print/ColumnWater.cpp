// The groundwater levels of a log in one column on one page: the water-level symbol at the
// column's left or right edge, with the observation's note beside it. The symbol stands at its
// level; the note is set by the column's placer of texts tied to a depth, beside the symbol.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "base/Dialogs.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "model/NilObjectException.h"
#include "model/Water.h"
#include "patterns/PDFExtends.h"
#include "pdf/veDAD.h"
#include "model/Layer.h"
#include "print/ColumnLayerVisit.h"
#include "print/DepthTexts.h"
#include "print/JobNotes.h"
#include "print/LogDepths.h"
#include "print/PrintUnits.h"
#include "print/WaterMarks.h"
#include "template/Column.h"

namespace {

using qv::print::DepthText;
using qv::print::DepthTextKind;
using qv::print::f;
using qv::print::kColumnLineClearance;
using qv::print::PageBox;

// How far above its level a water note's baseline stands, in the writer's current font: just
// above the level's line; or, where a layer boundary of the page runs through that band (a
// boundary a little above the level), just below the level's line instead, so that no line runs
// through the note's letters. The note keeps its depth and side either way.
double noteRise(const Column& column, veDAD& pdf, double y, double lineWidth) {
  const double lineHeight = pdf.TextHeight();
  const double above = PDFExtends::waterNoteRise(pdf, lineWidth);
  const double below = -(lineWidth + lineHeight * 3 / 4);
  const qv::print::DepthReader depths(column);
  const auto crossed = [&](double rise) {
    // The note's letters from three quarters of a line above the baseline to a quarter below,
    // and a boundary's own width around them.
    const double baseline = y - rise;
    const double top = baseline - lineHeight * 3 / 4 - lineWidth, bottom = baseline + lineHeight / 4 + lineWidth;
    const auto crosses = [&](double depth) {
      if (depth < column.topDepth || depth > column.bottomDepth) return false;
      const double at = column.ConvertToPaperUnits(depth);
      return at > top && at < bottom;
    };
    for (std::size_t i = 0; i < column.ld->Layers.size(); ++i) {
      if (crosses(depths.layerTop(i))) return true;
      if (!qv::isBlank(column.ld->Layers[i]->Bottom) && crosses(depths.layerBottom(i))) return true;
    }
    return false;
  };
  return crossed(above) && !crossed(below) ? below : above;
}

// The marks of the levels a column shows on the page being drawn, measured in the writer's
// current font at the column's font size: each symbol with its level line from the column's edge,
// a point clear all round, and each note as the placer is to set it.
struct WaterMarks {
  struct Symbol {
    const Water* level = nullptr;
    double y = 0;
    double centre = 0;     // of the triangle
    double lineStart = 0;  // where the level line starts: the column's edge, or beyond a symbol
    PageBox box;
  };
  std::vector<Symbol> symbols;
  std::vector<DepthText> notes;
  // The layer boundaries of the page across the column, where the column draws them: no note
  // stands on one. A description's contact, once drawn, is kept off where it runs (across under
  // the text above, where that text runs on past the layer's top): it is no longer foreseen at its
  // depth, where only its jogs at the column's sides reach.
  std::vector<PageBox> boundaries;
  std::vector<PageBox> boundariesToCome(const std::vector<double>& contactsDrawn) const {
    std::vector<PageBox> toCome;
    for (const PageBox& b : boundaries) {
      const double at = (b.top + b.bottom) / 2;
      if (std::none_of(contactsDrawn.begin(), contactsDrawn.end(), [&](double y) { return std::fabs(y - at) < 1e-9; }))
        toCome.push_back(b);
    }
    return toCome;
  }
};

// Where a column sets its levels' symbols: at which edge, which way into the column, and how
// large, all in inches.
struct SymbolSide {
  bool rightSide = false;
  double left = 0, right = 0;  // the column's edges
  double edge = 0;             // the one the symbols stand at
  double direction = 1;        // into the column from that edge
  double offset = 0, size = 0, lineWidth = 0;
  double clear = 0;  // kept free round a symbol: a point, and half its line
};

SymbolSide symbolSide(const Column& column, double left, double right) {
  using MiscExtends::ConvertUnits;
  SymbolSide side;
  side.rightSide = column.WaterSide == "1";
  side.left = left;
  side.right = right;
  side.edge = side.rightSide ? right : left;
  side.direction = side.rightSide ? -1 : 1;
  side.offset = ConvertUnits(column.WaterOffset, MiscExtends::Inches);
  side.size = ConvertUnits(column.WaterSize, MiscExtends::Inches);
  side.lineWidth = ConvertUnits(column.WaterLineWidth, MiscExtends::Inches);
  side.clear = kColumnLineClearance + side.lineWidth / 2;
  return side;
}

// Each level the page shows, with its symbol: the level line from the edge, the triangle above it
// and the two lines under it. A symbol that would stand on one drawn before it (a level close
// above) stands beside it instead, further into the column at its own depth, its level line
// starting beyond the other.
void placeSymbols(const Column& column, const SymbolSide& side, WaterMarks& marks) {
  const double size = side.size, clear = side.clear, direction = side.direction;
  for (const auto& level : column.ld->Water) {
    const double depth = column.ConvertDepth(level->Depth, false);
    // A level on a page break shows once, on the page above the break.
    if (!qv::print::pageHoldsDepth(column, depth)) continue;
    const double y = column.ConvertToPaperUnits(depth);
    double centre = side.edge + direction * side.offset, lineStart = side.edge;
    for (int tries = 0; tries < 8; ++tries) {
      const auto meets = [&](const WaterMarks::Symbol& other) {
        return std::fabs(other.centre - centre) < size + clear && y - size < other.y + 0.8 * size + clear &&
               other.y - size < y + 0.8 * size + clear;
      };
      const auto in = std::find_if(marks.symbols.begin(), marks.symbols.end(), meets);
      const double further = centre + direction * (size + 2 * clear);
      // No further than the column's middle.
      if (in == marks.symbols.end() || std::fabs(further - side.edge) * 2 > side.right - side.left) break;
      lineStart = in->centre + direction * size / 2;
      centre = further;
    }
    const double near = centre + direction * size / 2;
    marks.symbols.push_back({level.get(), y, centre, lineStart,
                             {std::min(lineStart, near) - clear, y - size - clear, std::max(lineStart, near) + clear,
                              y + 0.8 * size + clear}});
  }
}

// Whether two symbols stand side by side, in one row across the column.
bool sideBySide(const WaterMarks::Symbol& a, const WaterMarks::Symbol& b) {
  return &a != &b && a.box.top < b.box.bottom && b.box.top < a.box.bottom;
}

// The rows of symbols side by side: for each symbol, how many noted levels of its row stand above
// it and below it, and where the row's levels end.
struct SymbolRows {
  std::vector<int> above, under;
  std::vector<double> rowTop, rowBottom;
};

SymbolRows symbolRows(const WaterMarks& marks, bool noted) {
  const std::size_t count = marks.symbols.size();
  SymbolRows rows;
  rows.above.assign(count, 0);
  rows.under.assign(count, 0);
  rows.rowTop.resize(count);
  rows.rowBottom.resize(count);
  for (std::size_t i = 0; i < count; ++i) rows.rowTop[i] = rows.rowBottom[i] = marks.symbols[i].y;
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t i = 0; i < count; ++i)
      for (std::size_t j = 0; j < count; ++j) {
        const WaterMarks::Symbol &a = marks.symbols[i], &b = marks.symbols[j];
        if (!sideBySide(a, b)) continue;
        const auto lift = [&](double& to, double from, bool further) {
          if (further) to = from, changed = true;
        };
        lift(rows.rowTop[i], rows.rowTop[j], rows.rowTop[j] < rows.rowTop[i]);
        lift(rows.rowBottom[i], rows.rowBottom[j], rows.rowBottom[j] > rows.rowBottom[i]);
        if (!noted || b.level->Text.empty()) continue;
        if (b.y > a.y && rows.under[i] <= rows.under[j]) rows.under[i] = rows.under[j] + 1, changed = true;
        if (b.y < a.y && rows.above[i] <= rows.above[j]) rows.above[i] = rows.above[j] + 1, changed = true;
      }
  }
  return rows;
}

// The notes of the levels, in the writer's current font at the column's size (columnSize). The
// notes of a row of symbols side by side stack in depth order: down from the shallowest, placed
// first at its level as any note, where the row stands in the upper half of the log on the page;
// up from the deepest, placed first at its level, in the lower half, so that a row at the foot of
// the page finds its room above.
void addNotes(const Column& column, veDAD& pdf, const SymbolSide& side, double columnSize, WaterMarks& marks) {
  const SymbolRows rows = symbolRows(marks, true);
  const double direction = side.direction;
  const double bandTop = column.ConvertToPaperUnits(column.topDepth);
  const double bandBottom = column.ConvertToPaperUnits(column.bottomDepth);
  for (const WaterMarks::Symbol& symbol : marks.symbols) {
    const Water& level = *symbol.level;
    if (level.Text.empty()) continue;
    // The note stands beyond the triangle, just above the level; or just below it where a
    // boundary runs through the band above. Its lines reach no further than the column's lines.
    // Where the symbols of close levels stand side by side, it stands beyond all of them, where
    // the notes of those levels stack in their order; at its own triangle it would stand on the
    // others.
    double inner = symbol.centre + direction * side.size / 2;
    for (const WaterMarks::Symbol& other : marks.symbols) {
      const double otherInner = other.centre + direction * side.size / 2;
      if (sideBySide(symbol, other) && (otherInner - inner) * direction > 0) inner = otherInner;
    }
    DepthText note;
    note.kind = DepthTextKind::Water;
    note.text = level.Text;
    note.depthY = symbol.y;
    const bool below = noteRise(column, pdf, symbol.y, side.lineWidth) < 0;
    note.spanTop = note.spanBottom = below ? symbol.y + side.lineWidth : symbol.y - side.lineWidth;
    // Read against the level itself, which a leader from a note stacked off it reaches.
    note.recordTop = note.recordBottom = symbol.y;
    note.vertical = below ? 8 : 16;
    // A note stacked beside the notes of the other levels of its row is read against the row of
    // symbols as a whole: it belongs anywhere up to a line of each note before it off its level,
    // and needs no leader there, which would only run past those notes to the same row.
    const std::size_t at = static_cast<std::size_t>(&symbol - marks.symbols.data());
    const double line = pdf.TextHeight() + 0.5 / 72;
    const bool upwards = bandBottom - rows.rowBottom[at] < rows.rowTop[at] - bandTop;
    if (upwards && !below) note.spanTop -= rows.under[at] * line;
    if (!upwards && !below && rows.above[at] > 0) {
      note.spanTop -= pdf.TextHeight();
      note.spanBottom += rows.above[at] * line;
      note.vertical = 8;
    }
    const double start = inner + direction * 0.025;
    note.left = side.rightSide ? side.left + kColumnLineClearance : start;
    note.right = side.rightSide ? start : side.right - kColumnLineClearance;
    note.horizontal = side.rightSide ? 2 : 1;
    note.fontSize = columnSize;
    note.rank = upwards ? rows.under[at] : rows.above[at];
    // The levels of one row are one mark to a reader: their notes are read against the row.
    for (std::size_t k = 0; k < rows.rowTop.size(); ++k)
      if (rows.rowTop[k] == rows.rowTop[at] && rows.rowBottom[k] == rows.rowBottom[at]) {
        note.group = static_cast<int>(k) + 1;
        break;
      }
    note.logNote = {column.ld, "the water note", column.ConvertDepth(level.Depth, false)};
    marks.notes.push_back(std::move(note));
  }
}

// The layer boundaries the column draws across it, as Column::PrintLayers draws them: in the
// description column a contact at a layer's top (a thin layer's bracket, a minor change's arrow
// and a tick stand at its side); in another column a line at each layer's top but a tick's, and at
// the bottom of a thin or queried layer.
void addBoundaries(const Column& column, veDAD& pdf, double left, double right, bool description,
                   WaterMarks& marks) {
  const qv::print::DepthReader depths(column);
  const double half = pdf.GetLineWidth() / 2;
  const auto across = [&](double depth) {
    if (depth < column.topDepth || depth > column.bottomDepth) return;
    const double at = column.ConvertToPaperUnits(depth);
    marks.boundaries.push_back({left, at - half, right, at + half});
  };
  for (std::size_t i = 0; i < column.ld->Layers.size(); ++i) {
    const std::string boundary = qv::toLowerCase(column.ld->Layers[i]->Boundary);
    const std::string key = boundary.substr(0, 4);
    if (description) {
      if (key == "know" || key == "bott" || key == "quer" || key == "infe") across(depths.layerTop(i));
      // A minor change's arrow, a thin layer's bracket and a tick stand at the column's left side,
      // where a note set at that side would stand on them.
      // A layer carried on from the page before draws its mark at the page's top, as its contact.
      double top = depths.layerTop(i);
      double bottom = depths.layerBottom(i);
      if (bottom == 0) bottom = i + 1 < column.ld->Layers.size() ? depths.layerTop(i + 1) : top;
      if (top < column.topDepth && bottom > column.topDepth) top = column.topDepth;
      const auto atSide = [&](double from, double to, double width) {
        if (top < column.topDepth || top > column.bottomDepth) return;
        const double y1 = column.ConvertToPaperUnits(from), y2 = column.ConvertToPaperUnits(to);
        marks.boundaries.push_back({left, std::min(y1, y2) - half, left + width + half, std::max(y1, y2) + half});
      };
      constexpr double kArrow = 0.08, kBracket = 0.1, kTick = 0.1;
      if (key == "mino") {
        const double y = column.ConvertToPaperUnits(top);
        if (top >= column.topDepth && top <= column.bottomDepth)
          marks.boundaries.push_back({left, y - half, left + kArrow + half, y + 0.1 + half});
      } else if ((key == "thin" || key == "brac") && !qv::isBlank(column.ld->Layers[i]->Bottom)) {
        atSide(top, std::min(depths.layerBottom(i), column.bottomDepth), kBracket);
      } else if (key == "tick") {
        atSide(top, top, kTick);
      }
      continue;
    }
    if (key == "tick" || boundary.rfind("no bound", 0) == 0 || boundary == "blank") continue;
    across(depths.layerTop(i));
    if ((key == "thin" || key == "quer") && !qv::isBlank(column.ld->Layers[i]->Bottom))
      across(depths.layerBottom(i));
  }
}

WaterMarks waterMarks(const Column& column, veDAD& pdf, double left, double right) {
  WaterMarks marks;
  if (!column.ld || !MiscExtends::BoolVal(column.ShowWater)) return marks;
  const SymbolSide side = symbolSide(column, left, right);
  const double fontSize = pdf.GetFontSize();
  const double columnSize = MiscExtends::ConvertUnits(column.FontSize, MiscExtends::Points);
  pdf.SetFontSize(f(columnSize));
  placeSymbols(column, side, marks);
  if (MiscExtends::BoolVal(column.ShowWaterText)) addNotes(column, pdf, side, columnSize, marks);
  pdf.SetFontSize(f(fontSize));
  const bool description = qv::equalsIgnoreCase(column.getColumnType(), "material description");
  if (!marks.notes.empty() && (description || MiscExtends::BoolVal(column.PrintBoundary)))
    addBoundaries(column, pdf, left, right, description, marks);
  return marks;
}

}  // namespace

// The marks of a column on its page and where its notes were set, with what they were measured
// from: the column and its log, its edges and depths on the page, the writer's font, line width
// and paper, and for the notes' places the texts recorded so far and the contacts drawn.
struct qv::print::WaterMarkCache {
  const Column* column = nullptr;
  const LogData* log = nullptr;
  double left = 0, right = 0, topDepth = 0, bottomDepth = 0;
  std::string family;
  double fontSize = 0;
  std::int64_t style = 0;
  double lineWidth = 0, pageWidth = 0, pageHeight = 0;
  WaterMarks marks;
  const DepthTexts* texts = nullptr;
  std::size_t contactsDrawn = 0;
  std::uint64_t revision = 0;
  bool placed = false;
  std::vector<PageBox> boxes;
  // How many boxes the texts kept off when the notes were placed, and where the placing looked at
  // such boxes: boxes kept off since, wholly outside those stretches, leave the notes where they were.
  std::size_t keptOff = 0;
  std::vector<std::pair<double, double>> reads;

  // Whether the texts recorded now are those the notes were placed among, but for boxes kept off
  // where the placing never looked; such boxes are taken as seen, the notes standing where they were.
  bool stillPlaced(const DepthTexts& texts) {
    if (!placed || this->texts != &texts) return false;
    if (revision == texts.revision()) return true;
    // Each change counts once, and only a placing takes boxes away: as many more boxes kept off
    // as changes means nothing but those boxes came since.
    const std::vector<PageBox>& now = texts.keptOff();
    if (now.size() < keptOff || texts.revision() - revision != now.size() - keptOff) return false;
    const bool unread =
        std::all_of(now.begin() + static_cast<std::ptrdiff_t>(keptOff), now.end(), [&](const PageBox& box) {
          return std::all_of(reads.begin(), reads.end(), [&](const std::pair<double, double>& read) {
            return box.bottom < read.first || box.top > read.second;
          });
        });
    if (unread) {
      revision = texts.revision();
      keptOff = now.size();
    }
    return unread;
  }

  bool measuredAs(const WaterMarkCache& other) const {
    return column == other.column && log == other.log && left == other.left && right == other.right &&
           topDepth == other.topDepth && bottomDepth == other.bottomDepth && family == other.family &&
           fontSize == other.fontSize && style == other.style && lineWidth == other.lineWidth &&
           pageWidth == other.pageWidth && pageHeight == other.pageHeight;
  }
};

std::vector<qv::print::PageBox> qv::print::waterMarkBoxes(const ColumnPlace& place, veDAD& pdf) {
  WaterMarkCache now;
  now.column = place.column;
  now.log = place.column->ld;
  now.left = place.xL;
  now.right = place.xR;
  now.topDepth = place.column->topDepth;
  now.bottomDepth = place.column->bottomDepth;
  now.family = pdf.GetFontFamily();
  now.fontSize = pdf.GetFontSize();
  now.style = pdf.GetFontStyle();
  now.lineWidth = pdf.GetLineWidth();
  now.pageWidth = pdf.GetPageWidth(false);
  now.pageHeight = pdf.GetPageHeight(false);
  std::shared_ptr<WaterMarkCache>& kept = place.waterMarks;
  if (!kept || !kept->measuredAs(now)) {
    now.marks = waterMarks(*place.column, pdf, place.xL, place.xR);
    kept = std::make_shared<WaterMarkCache>(std::move(now));
  }
  WaterMarkCache& cache = *kept;
  const WaterMarks& marks = cache.marks;
  if (cache.contactsDrawn == place.contactsDrawn.size() && cache.stillPlaced(place.texts)) return cache.boxes;
  std::vector<PageBox> boxes;
  std::vector<std::pair<double, double>> reads;
  for (const WaterMarks::Symbol& symbol : marks.symbols) boxes.push_back(symbol.box);
  if (!marks.notes.empty()) {
    // Where the column's placer will set the notes: the same placing, of the texts the column has
    // recorded so far with the symbols and notes, on a writer that writes nothing.
    DepthTexts notes = place.texts;
    for (const WaterMarks::Symbol& symbol : marks.symbols) notes.keepOff(symbol.box);
    for (const PageBox& boundary : marks.boundariesToCome(place.contactsDrawn)) notes.keepOff(boundary);
    // Each note tells where it was set; the notes of texts left out are not the job's yet.
    const double clear = kColumnLineClearance;
    for (DepthText note : marks.notes) {
      // A note set off its level is tied to it by a leader from within the note's width: what
      // keeps off the note keeps off the leader too.
      const double levelTop = std::min(note.spanTop, note.spanBottom),
                   levelBottom = std::max(note.spanTop, note.spanBottom);
      note.drawWhenPlaced = [&boxes, clear, levelTop, levelBottom](veDAD&, const PageBox& box) {
        const double top = box.top > levelBottom ? levelBottom : box.top;
        const double bottom = box.bottom < levelTop ? levelTop : box.bottom;
        boxes.push_back({box.left - clear, top - clear, box.right + clear, bottom + clear});
      };
      notes.add(note);
    }
    // The notes are placed on the measuring writer to learn where they will stand.
    veDAD& measuring = PDFExtends::measuringWriter();
    measuring.SetFont(pdf.GetFontFamily(), pdf.GetFontSize(), pdf.GetFontStyle(), 0);
    // The page's own paper: the placer keeps texts above its foot.
    measuring.SetPaperSize(255, pdf.GetPageWidth(false), pdf.GetPageHeight(false));
    std::vector<std::string> unsaid;
    const JobNotesScope quiet(unsaid);
    notes.place(measuring, &reads);
  }
  cache.texts = &place.texts;
  cache.contactsDrawn = place.contactsDrawn.size();
  cache.revision = place.texts.revision();
  cache.keptOff = place.texts.keptOff().size();
  cache.reads = std::move(reads);
  cache.placed = true;
  cache.boxes = boxes;
  return boxes;
}

void Column::PrintWater(const std::string& xOffset) {
  using MiscExtends::ConvertUnits;
  if (!ld) throw NilObjectException("Column.PrintWater needs the log being drawn");
  if (ld->Water.empty() || !MiscExtends::BoolVal(ShowWater)) return;
  if (!pdf) throw NilObjectException("Column.PrintWater needs the writer being drawn on");
  std::optional<qv::print::ColumnPlace> ownPlace;
  const qv::print::ColumnPlace& place = qv::print::columnPlace(*this, xOffset, ownPlace);
  const qv::print::DrawOwnTexts drawOwn(*pdf, ownPlace);
  const bool rightSide = WaterSide == "1";
  const double fontSize = pdf->GetFontSize();
  const double lineWidth = pdf->GetLineWidth();
  const WaterMarks marks = waterMarks(*this, *pdf, place.xL, place.xR);
  for (const WaterMarks::Symbol& symbol : marks.symbols) {
    // The symbol reaches into the column: at the right edge it stands left of the edge.
    PDFExtends::drawwater(*pdf, symbol.lineStart, symbol.y, qv::toLowerCase(symbol.level->WaterType),
                          std::string(), rightSide, true, 0.15, std::fabs(symbol.centre - symbol.lineStart),
                          ConvertUnits(WaterSize, MiscExtends::Inches),
                          ConvertUnits(WaterLineWidth, MiscExtends::Inches));
    pdf->SetLineWidth(static_cast<float>(lineWidth));
    place.texts.keepOff(symbol.box);
    qv::dialogs().yieldToEventLoop();
  }
  for (const PageBox& boundary : marks.boundariesToCome(place.contactsDrawn)) place.texts.keepOff(boundary);
  for (const DepthText& note : marks.notes) place.texts.add(note);
  pdf->SetFontSize(static_cast<float>(fontSize));
}

