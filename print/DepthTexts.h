// The placer of a column's texts tied to a depth. While a column is printed on a page, its
// renderers record each such text (a scale label, a boundary's depth or elevation, a sample's ID,
// a layer's consistency, a water note, a well label) instead of drawing it; once every renderer
// has had its turn the placer sets them all at once, each where it reads against its own depth,
// off the others and inside the column's top and bottom lines. A crowded text is first set
// smaller (never below 4 points) to stay beside its depth; it may move off it only as far as it
// still reads nearer its own record than any other of its kind in the column (a sample's text
// nearer its own sample than any other sample, a layer's nearer its own layer, a label nearer its
// own tick), the bound counted from its own depth, and where it has left its own stretch a thin
// leader runs from it to that stretch. A text that finds no such place is left out and named in
// the job's notes; none goes without a word but a label of the scale's grid that gives way to a
// measured depth's label (the grid's tick still reads). Which texts of a crowded run are left out
// follows the order they are placed in, each taking the nearest place it finds: the scale's top
// and foot labels first, then the measured depths' labels before the grid's, the well's labels
// before a remark, the texts whose stretch holds them before those it does not (a thin layer's),
// and down the page, so that of a run too crowded the deeper texts are the ones left out. The
// scale's top and foot labels are always set, cut at their room's sides and named where even the
// smallest size is too wide, and set smaller where a line drawn into the column stands in their
// way (a boundary's line across it just inside the top line); one that finds no room from that
// line even at the smallest size is left out and named. Symbols (a sample's box, the water
// triangle) are drawn by their renderers at their depth as before; only their texts come here.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "print/WaterMarks.h"

class Column;
class LogData;
class veDAD;

namespace qv::print {

// Ticks this near each other print as one mark to a reader: with the gap between them no wider
// than a tick's own line, two ticks two points apart read as one thick one.
constexpr double kOneMark = 2.0 / 72;

// How the job's notes name a text of a log tied to a depth (in output units) should it have no
// place: what it is, its text and where, e.g. the consistency "Dense" of log B-1 at 10.1 ft.
std::string depthTextNote(const LogData& log, const std::string& what, const std::string& text, double depth);

// What such a note is made of, kept with a recorded text and written out (by depthTextNote, with
// the text as recorded) only for a text left out.
struct LogTextNote {
  const LogData* log = nullptr;  // none: no such note
  const char* what = "";         // the kind of text, e.g. "the consistency"; lives as long as the program
  double depth = 0;
};

// The text with each word wider than the room broken into lines that fit it, at the writer's
// font and size; empty where that cannot be done (a text with markup tags, or a letter alone
// wider than the room).
std::string breakWordsToFit(veDAD& pdf, const std::string& text, double room);

enum class DepthTextKind {
  Scale,     // a depth or elevation label of the scale's grid, beside its tick
  Boundary,  // the depth or elevation of a layer boundary beside the scale, beside its tick
  Sample,    // a sample's ID, blows, remarks, consistency or custom value
  Layer,     // a layer's material type, consistency or custom value
  Water,     // a groundwater reading's note, beside its triangle
  Well,      // a well's label
};

constexpr std::size_t kDepthTextKinds = 6;

// A record of the column (a sample's box, a layer's stretch) whether or not it has a text there:
// a text of its kind stands nearer its own record than this one. Page y in inches, y down.
struct DepthRecord {
  DepthTextKind kind = DepthTextKind::Layer;
  double top = 0, bottom = 0;
  int group = 0;  // as a text's
};

// One text tied to a depth, as a renderer records it. Heights are page y in inches, y down.
struct DepthText {
  DepthTextKind kind = DepthTextKind::Layer;
  std::string text;  // with markup tags; typed line breaks (MiscExtends::LineEnd) are lines
  // The depth it belongs to, and the stretch of the page it is read against: a sample's box, a
  // layer from its top to its bottom; both ends at depthY for a text tied to a single depth.
  double depthY = 0;
  double spanTop = 0, spanBottom = 0;
  // Where in that stretch the text stands when nothing is in its way: 8 its top at spanTop,
  // 16 its bottom at spanBottom, 32 its middle on the stretch's middle.
  int vertical = 32;
  // The room across, which the text never leaves, and how its lines stand in it: 1 left,
  // 2 right, 4 centred.
  double left = 0, right = 0;
  int horizontal = 4;
  double fontSize = 0;  // the size asked for, in points; fitted down from it, never below 4 points
  // When above zero the text is fitted into this height as well as the width (a column that
  // shrinks its texts into their layer or sample), and breaks its lines at the typed markers
  // ("//", "\\", "\n") as such a box reads them; else it is fitted to the width alone, where no
  // word may be wider than the room.
  double fitHeight = 0;
  // Texts of a lower rank are placed first, each rank in depth order. A label of the scale's grid
  // gives way to a boundary's: it takes rank 1. The notes of a row of water symbols
  // stacked one beside the other take their place in the stack. A well's labels go before the
  // remarks of the column they stand in: they take -1. Everything else takes 0. A text that waits
  // so for deeper texts and then finds no place is placed in its depth order among them (place).
  int rank = 0;
  // A paragraph (a sample's remarks) hangs from where it asked to stand: where it is taller than
  // the room from there to the band's foot it stands higher, whole, like any other text; only
  // where it finds no such place is it set there all the same, cut at the foot, and the notes
  // name what is cut.
  bool paragraph = false;
  // The record the text belongs to (a sample's box, a water level), where that is not its stretch
  // (a sample's text set in a box a line high about a shorter sample): what it stands nearer than
  // any other record of its kind. Not a number: its stretch.
  double recordTop = NAN, recordBottom = NAN;
  // Texts of one group above zero (the notes of a row of water symbols side by side) are read
  // against the group as a whole: each other's records do not bound them.
  int group = 0;
  // A layer's text written again at the top of the next page, where its layer goes on: one with no
  // place on this page is shown there, and is left out here without a note.
  bool shownOnNextPage = false;
  // When laneRight is past laneLeft, a stacked text's leader may also run in the margin its column
  // leaves beside its room, between laneLeft and laneRight: from where it ties to its depth (a well
  // label's arrow, a sample's remark) beside the texts stacked before it, which fill its room.
  double laneLeft = 0, laneRight = 0;
  // When tieRight is past tieLeft, what the text ties to is drawn across its depth from tieLeft to
  // tieRight (a well label's arrow): a leader starts on it, or the leader would tie the text to
  // whatever stands at its depth beside the drawing.
  double tieLeft = 0, tieRight = 0;
  bool tiedToLine() const { return tieRight > tieLeft; }
  // When groundRight is past groundLeft, a white ground that wide is laid under the text's lines
  // where they are placed (a value written over the lines of a graph). Where nothing set or drawn
  // stands beside it, it reaches on across to groundReachLeft and groundReachRight (the graph's
  // whole width), and across a gap no taller than a line to the ground above or below it.
  double groundLeft = 0, groundRight = 0;
  double groundReachLeft = 0, groundReachRight = 0;
  // How the job's notes name the text when it has no place, e.g. "the sample ID \"S-3\" of log
  // B-1 at 12.5 ft". Empty, and no logNote either: the text is left out without a note (a
  // recorder gives every text of a log one; only texts drawn outside a log go without).
  std::string note;
  // Or, where note is empty, the note of a text of a log, written out only when it is read.
  LogTextNote logNote;
  bool hasNote() const { return !note.empty() || logNote.log; }
  // The note as the job's notes name the text (empty: none).
  std::string noteText() const;
  // Drawn once the text is placed, and only then, given the box it was placed in: what belongs
  // to the text beside it (a well label's arrow into the well). A text left out takes it along.
  std::function<void(veDAD&, const PageBox&)> drawWhenPlaced;
};

class DepthTexts;
struct KeptOff;

// Where the placer set a text (for the renderer's own marks beside it and for tests).
struct PlacedDepthText {
  PageBox box;          // the text's lines: their extent across and from their top to bottom
  double size = 0;      // the size it was drawn at, in points
  bool leader = false;  // tied to its depth by a thin leader, having moved off it
  // The boxes its leader's strokes take, where it has one (what another placer keeps its texts
  // and leaders off).
  std::vector<PageBox> leaderLines;
};

// While a scope lives (the columns of one section on one page), each column's placer keeps its
// texts off the texts the other columns' placers set before it, and leaves its own for the next:
// a text one column sets in another's room (a well label in the remarks column) and that column's
// own texts stand apart. Only a placing on the page's own writer leaves its texts (a trial on a
// writer that measures does not). Scopes nest; the innermost one holds the page's texts.
class DepthTextsOnPage {
 public:
  explicit DepthTextsOnPage(const veDAD& page);
  ~DepthTextsOnPage();
  DepthTextsOnPage(const DepthTextsOnPage&) = delete;
  DepthTextsOnPage& operator=(const DepthTextsOnPage&) = delete;

  const veDAD* page;
  std::vector<PageBox> texts;  // where the texts placed so far stand
  // The columns whose placers are still to set their texts on the page, as the section draws them
  // (a column placed takes itself off), and what another column records for the placer of one of
  // them (a well's labels, in the remarks column they stand in), so that these are placed with that
  // column's own texts, each in its depth order; see print/ColumnLayerVisit.h.
  std::vector<const Column*> toCome;
  std::vector<std::pair<const Column*, std::function<void(DepthTexts&)>>> forColumns;
  // Which samples' lines meet a column's side lines on the page, where they read as ticks of a
  // scale: the boxes of the sample type column beside it (drawn for each sample with a sampler),
  // and the samples' boundaries drawn across a column beside it or across itself (every sample's).
  // A column without an entry has none at its sides.
  struct SampleLines {
    bool boxes = false;
    bool boundaries = false;
  };
  std::vector<std::pair<const Column*, SampleLines>> sampleLines;
  SampleLines sampleLinesAt(const Column* column) const;

  // The innermost scope, or none.
  static DepthTextsOnPage* current();

 private:
  DepthTextsOnPage* previous_;
};

// What a placing of a column decided, kept so that the very same column can be set again on
// another writer without being placed anew: a fence sheet places each strip's texts on a writer
// that only measures, for the gaps its grid leaves them, and then sets them on the page.
class DepthTextsPlan {
 public:
  DepthTextsPlan();
  ~DepthTextsPlan();
  DepthTextsPlan(DepthTextsPlan&&) noexcept;
  DepthTextsPlan& operator=(DepthTextsPlan&&) noexcept;

 private:
  friend class DepthTexts;
  struct Steps;
  std::unique_ptr<Steps> steps_;
};

// Marks that many columns keep off alike, each column all of them but one group: the strips of a
// fence sheet each keep their texts off every other strip's drawing. Indexed once, for all the
// columns; never changed once made.
class SharedMarks {
 public:
  explicit SharedMarks(const std::vector<std::vector<PageBox>>& groups);
  ~SharedMarks();
  SharedMarks(const SharedMarks&) = delete;
  SharedMarks& operator=(const SharedMarks&) = delete;

  struct Index;
  const Index& index() const { return *index_; }

 private:
  std::unique_ptr<const Index> index_;
};

class DepthTexts {
 public:
  // The column's top and bottom lines (the depth scale's y1 and y2): every text stays inside,
  // and above the foot of the paper.
  void setBand(double top, double bottom);
  // A tick beside the depth scale at the page height y. A scale or boundary label stands nearer
  // its own tick (its depthY) than any other tick, or is left out: the middle of its figures,
  // where a reader reads it, and nearer each tick that prints as one mark with its own (ticks two
  // points apart or less) than any tick beside that mark.
  void addTick(double y);
  // A line another column draws at the page height y from the side line it shares with this
  // one (a sample's box): beside the scale it reads as a tick. A scale or boundary label stands
  // nearer its own tick than such a line too, unless the line lies so near its tick that a
  // reader takes the two for one. box tells on which side of the line the box it bounds lies:
  // what is drawn in the box runs into the line there.
  enum class BoxSide { Below, Above };
  void addSideLine(double y, BoxSide box);
  // Something drawn in the column that no text may stand on (a line across it, a symbol).
  void keepOff(const PageBox& box);
  // Each of the boxes, in turn.
  void keepOff(const std::vector<PageBox>& boxes);
  // The shared marks of every group but the one numbered skipGroup, kept off as if each were given
  // here in their order by keepOff. A column keeps off one set of shared marks at most.
  void keepOff(std::shared_ptr<const SharedMarks> marks, std::size_t skipGroup);
  // A straight line drawn in the column from (x1, y1) to (x2, y2), halfWidth wide each side of it,
  // kept off as anything drawn along the run of its stroke: a sloped one (a contact's jog) by the
  // thin strips of height its stroke crosses, not the whole box about it, so that a text beside
  // its slope may stand clear of it there.
  void keepOffLine(double x1, double y1, double x2, double y2, double halfWidth);
  // A text the column draws itself (a line of a description), as the box of its letters, kept off
  // as anything drawn: no leader crosses its letters either, as none crosses a text placed. A text
  // placed, whose box has room above its letters, may stand that room (boxRoom) over their foot.
  void keepOffText(const PageBox& letters, double boxRoom = 0);
  // Each of the texts, in turn, with no room above their letters.
  void keepOffTexts(const std::vector<PageBox>& letters);
  // Room for as many more boxes and texts as are to be kept off: given first, what follows is not
  // copied again as the lists grow.
  void roomToKeepOff(std::size_t boxes, std::size_t texts);
  // Everything kept off so far, taken out for other columns to keep off alike (the columns of a
  // fence strip each keep off its labels, the texts set before them and the marks): they share it,
  // and the index and digest worked out of it, rather than each copying, comparing and indexing
  // it anew. This placer keeps off nothing from then on.
  std::shared_ptr<const KeptOff> takeKeptOff();
  // What a placer's takeKeptOff gave, kept off as if given here in the order it was given there.
  void keepOff(std::shared_ptr<const KeptOff> boxes);
  // A tick drawn into the column from one of its side lines, as the box its line takes: a scale or
  // boundary label (which stands on its own tick whatever else is kept off) keeps off it too, and
  // moves off it no further than its own tick allows, else is left out.
  void addTickLine(const PageBox& line);
  // A record of the column from top to bottom (page y): a sample's box, a layer's stretch on the
  // page. Each text recorded counts its own stretch as one; a record without a text counts all the same.
  void addRecord(DepthTextKind kind, double top, double bottom);
  // Records of the kind that lie in the column from elsewhere (the columns of other strips of a
  // fence section over this one), given once the column's texts are recorded: lists of stretches
  // (top, bottom) inside the band, each list sorted by their bottoms and again by their tops. Of
  // them only those are kept that bound how far one of those texts may move (the nearest above
  // its record and the nearest below): the texts are placed as they would be among all of them.
  struct SortedStretches {
    const std::vector<std::pair<double, double>>* byBottom = nullptr;
    const std::vector<std::pair<double, double>>* byTop = nullptr;
  };
  void addNearestRecords(DepthTextKind kind, const std::vector<SortedStretches>& lists);
  // Records a text. A label of the scale or of a boundary given twice for one tick, side and
  // text is kept once (a boundary on the grid's tick counts as the boundary's, with the grid
  // label's note).
  void add(const DepthText& text);
  void add(DepthText&& text);
  bool empty() const { return texts_.empty(); }

  // Sets every recorded text in the writer's current font, lower ranks first, each rank down the
  // page, and forgets the texts, ticks, records and boxes, ready for the next page. Each text is
  // fitted by ShrinkToFit to its room (a text shrunk into its stretch, into the part of it inside
  // the band) and stands inside the band, off the texts set before it and the boxes kept off, by
  // half a point at the least. It stands where it asked to, else moved as little as that allows:
  // - the scale's top and foot labels (on the first and last ticks, at the band's top and foot)
  //   first, the grid's before a boundary's, just inside the lines whatever other ticks, boundary
  //   labels or lines of other columns are near them;
  // - any other scale or boundary label no nearer another tick than its own, a boundary's before
  //   the grid's;
  // - any other text anywhere inside its stretch, or no more than about a line of itself (besides
  //   what brings it inside the band) from where it asked to stand and from its stretch; where it
  //   finds no place there, stacked up to a few lines off. Either way the middle of its lines (a
  //   paragraph's first line) stands nearer its own stretch than the nearest record of its kind
  //   above or below it. It keeps its depth order among the column's texts across from it, and is
  //   tied to its stretch by a thin leader where it no longer meets it (so near it that the leader
  //   would be shorter than two points, it reads there as on it, and has none: a stroke that short
  //   reads as a mark of the text's; one tied to a line has a leader of any length from the line
  //   to it). No leader crosses a text (placed, or drawn by the column itself) or another leader;
  //   a stacked text's leader crosses no line of the column but those bounding its stretch. A text
  //   placed after deeper texts (by their lower rank, or as its stretch does not hold it) that
  //   finds no place for them is placed in its depth order among them instead, where that leaves
  //   out fewer texts.
  // A text that finds no place at its size is tried again a point smaller at a time, down to 4
  // points, near its depth, and then stacked at its size and at 4 points.
  // A text with no such place is left out and named in the job's notes by the note it was
  // recorded with; a label of the grid that finds a place only where a boundary's label stands
  // goes without a word. A text with a word wider than its room even at 4 points has that word
  // broken across lines that fit the room (after a hyphen where it can be), and is named in the
  // notes as broken; where that cannot be done (a text with markup, a letter wider than the room)
  // it is drawn cut at the room's sides, so that nothing of it crosses them, and named in the notes
  // as cut (a scale's label is left out instead, and named by its note, but for the scale's top
  // and foot labels, which are drawn cut). The writer's font size is put back.
  // When reads is given, it gets the stretches of page height (top, bottom) within which the
  // placing looked at the boxes kept off: a box kept off wholly outside all of them would have
  // changed nothing.
  std::vector<PlacedDepthText> place(veDAD& pdf, std::vector<std::pair<double, double>>* reads = nullptr);
  // As place, and keeps what it decided in plan where plan holds nothing yet; where plan holds
  // what a placing of the very same texts and marks decided, sets the texts as it did, on this
  // writer, without placing them anew. Within a scope of the page's texts it places anew.
  std::vector<PlacedDepthText> place(veDAD& pdf, DepthTextsPlan& plan);
  // Records again what the plan was made of (its texts, records, ticks and tick lines), as if
  // recorded anew, so that a placing with the same marks kept off sets them as the plan did; the
  // band is set apart. The texts are handed over, not copied: the plan serves that one placing.
  // False where the plan holds nothing, and nothing is recorded.
  bool recordAgain(DepthTextsPlan& plan);

  // Counts the changes to what is recorded: equal counts of one placer, nothing changed between.
  std::uint64_t revision() const { return revision_; }
  // The boxes kept off so far, in the order they were given, the shared marks aside.
  const std::vector<PageBox>& keptOff() const;

 private:
  // What was recorded for a placing, taken out, which leaves the placer ready for the next page.
  struct Recorded;
  Recorded takeRecorded();
  // What another placer gave to share (kept_, which is set), taken in as this one's own, to be given more.
  void ownKeptOff();
  // Whether add has nothing more to do for the text: it is empty, or a label of the scale or a
  // boundary given again, taken into the one recorded for its tick, side and text.
  bool takenIn(const DepthText& text);

  std::uint64_t revision_ = 0;
  double bandTop_ = 0, bandBottom_ = 0;
  std::vector<double> ticks_;
  // The lines beside the scale: boxes' top lines (the box below the line) and bottom lines (the
  // box above it).
  std::vector<double> boxTops_, boxBottoms_;
  std::vector<PageBox> keepOff_, keepOffTexts_, tickLines_;
  // The shared marks kept off, given when keepOff_ held sharedAt_ boxes.
  std::shared_ptr<const SharedMarks> shared_;
  std::size_t sharedAt_ = 0, skipGroup_ = 0;
  // Kept off besides, shared with other placers; only while nothing else is.
  std::shared_ptr<const KeptOff> kept_;
  std::vector<DepthText> texts_;
  std::vector<DepthRecord> records_;
  // The plan whose texts recordAgain handed over (its serial), while the texts stay as they were
  // handed; 0 for none.
  std::uint64_t textsOfPlan_ = 0;
};

}  // namespace qv::print
