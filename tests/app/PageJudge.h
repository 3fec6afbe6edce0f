// The whole-page judge: each page of a printed document held to the printed page's rules by tools
// we did not write. The fixtures' test and the generated projects' test both judge through it.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "AppTestSupport.h"
#include "KeyPageJudge.h"
#include "model/clsFenceOptions.h"
#include "model/clsFileData.h"
#include "template/clsTemplateData.h"
#include "support/PageRaster.h"

namespace qv::test {

// A box on the page, in inches, y downwards: the plot's frame, or where two strips overlap.
struct PlotFrame {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// A text the project holds for a column the template displays, as a reader looks for it on a
// log's pages: it must be visible on one of its pages, or named in the job's notes.
struct HeldText {
  std::string what;       // its kind as the notes name it: "the sample ID", "the depth label", ...
  std::string text;       // as typed, markup and line breaks included
  bool number = false;    // a scale's label: any word that reads its value
  double value = 0;
  double depth = 0;       // the depth it belongs to on its page, in the log's output units
  int column = -1;        // the displayed column it stands in (LogBody::columns); -1: any of them
  std::vector<int> pages; // the log's pages (1 the first) it may stand on, any one of them
  bool goesOn = false;    // a description the next page shows again: its first words will do here, and
                          // where the page had no room for them, the next page's showing it
  bool measured = false;  // a scale's label of a layer boundary, a measured depth
  // A label of the scale's grid may give way to a measured depth's label shown on its page within
  // this much depth of it (its tick still reads): 0, never.
  double givesWayWithin = 0;
  // The stretch of depth the text is read against (a sample's box, a layer's depths on its page;
  // both at depth for a single depth), and the kind of record whose other stretches (records)
  // it must stand nearer its own than: "sample", "layer", "water"; empty, none.
  double spanTop = 0, spanBottom = 0;
  std::string record;
  // A water note's level stands in a row with the levels whose symbols meet its own across the
  // column (the symbols set side by side), within this much of the page (inches).
  double rowWithin = 0;
};

// What a log holds for its pages: each page's top and foot depth (output units) and its texts.
struct HeldLog {
  std::string label;
  bool known = true;  // false: the pages' depths are asked for while printing (a blank log)
  std::vector<std::pair<double, double>> pageDepths;
  std::vector<HeldText> texts;
  // The records texts are read against, by kind ("sample", "layer", "water"): each one's stretch
  // of depth (top, bottom), with a text or not.
  std::map<std::string, std::vector<std::pair<double, double>>> records;
};

// What every log of the project holds for the columns the template displays, read from the
// project as a reader reads it beside the page: each layer's description, material type and
// consistency, each sample's ID, blows, remarks, consistency and values, each water note and
// well label, and the label of each major tick of the scales.
std::vector<HeldLog> heldTexts(const clsFileData& project, clsTemplateData& tpl);

// A text the project holds for its fence sheet, as a reader looks for it on the sheet: each
// strip's title, headings and column texts, each plan label, the axes' labels and titles. It
// must be seen whole where it belongs, or named in the job's notes.
struct HeldFenceText {
  std::string what;    // its kind as the notes name it: "the sample ID", "the heading", ...
  std::string text;    // as typed
  std::string boring;  // the boring it belongs to as the notes name it; empty: an axis's
  bool number = false; // an axis's label: any word that reads its value
  double value = 0;
  PlotFrame where;     // the box of the page the middle of its words stands in
  // A box inside that its words never stand in: the site plan for a strip's title, whose words
  // the plan's labels repeat.
  std::optional<PlotFrame> notIn;
  double y = 0;        // the height (page inches) it belongs at
  // Where a text set centred on its line belongs across the page: a heading, over its column's
  // middle. Of its like words in the box, those centred nearest it are its own.
  std::optional<double> centre;
  bool inPlot = false; // set inside the plot, which clips it
  // A strip's column text tied to a depth: the stretch of page height its own record takes (a
  // sample's box, a layer), and those of the other records of its kind in its column with their
  // texts there. Where it is seen, the middle of its lines stands nearer its own stretch than any
  // of the others.
  struct Record {
    double top = 0, bottom = 0;
    std::string text;
  };
  std::optional<Record> record;
  std::vector<Record> otherRecords;
  // The notes that name it as left out: a note that begins with the first and holds the second.
  // The first is its own note; the others name what takes it with it (its strip cut off).
  std::vector<std::pair<std::string, std::string>> namedBy;
};

// What a fence sheet holds: its texts, and the distance axis, whose labels are read against the
// axis as the page draws it (it moves, in whole units, to take in the borings at its ends).
struct HeldFence {
  std::vector<HeldFenceText> texts;
  bool distanceAxis = false;
  double firstLabel = 0, step = 0, min = 0, max = 0;
};

// What the project holds for its fence sheet, printed as the sheet's strips say, with the plot
// at frame.
HeldFence heldFenceTexts(const clsFileData& project, const FenceSheetPrinted& printed, const PlotFrame& frame);

struct Printed {
  std::string name;  // project, paper and template, to find the page again
  std::filesystem::path pdf;
  bool fence = false;
  LogBody first, later;  // log pages
  PlotFrame frame;       // a fence sheet
  std::vector<PlotFrame> shared;  // and where two of its strips overlap, as its notes say (held to every rule too)
  // The logs' texts in the order they were printed, one page after another (a key page takes
  // none), and the job's notes. Without held logs nothing is looked for.
  std::vector<HeldLog> held;
  std::vector<std::string> notes;
  // A fence sheet's texts; without them nothing is looked for.
  HeldFence fenceHeld{};
  // Where the key page's texts belong; without it the key page is judged as any page.
  std::optional<KeyPageFrame> key{};
};

// A printed fence sheet of the project, as the judges take it: its plot's frame as the settings
// place it, where its strips overlap, its notes and the texts it holds.
Printed judgedFenceSheet(const std::string& name, const std::filesystem::path& pdf, const clsFileData& project,
                         const FenceSheetPrinted& printed);

struct DocumentFaults {
  std::string name;
  std::vector<std::string> faults;
  int pages = 0, wordsJudged = 0, labelsJudged = 0, textsHeld = 0;
  // The texts the job's notes name as left out or cut, counted by their kind ("the sample ID").
  std::map<std::string, int> leftOut;
};

DocumentFaults judgeDocument(const Printed& doc, const std::filesystem::path& work);

// The y (pixels, at the render's resolution) of every horizontal mark between rows y1 and y2 of a
// render without texts: rows holding a dark run of at least minRun pixels between x1 and x2 that
// runCounts(from, to) takes, neighbouring rows taken as one mark. The first rows of a slanting
// stroke that starts on a line (an X's diagonal at a box's corner) are no mark. Rows thicker
// together than thickest pixels (when above 0) are a filled shape: its top and bottom rows mark
// (but where a slanting stroke goes on from them), and a line through it longer than the rest of
// it (a band of such lines thicker than a line at its top and bottom). A run through one of the sides (the x of a
// side line ticks are drawn from) that runCounts does not take whole is taken as its parts on
// either side of that line, each from the line: a tick drawn one way from the line is a tick
// whatever runs on from it the other way. Where shapes is given, the two edge marks of each filled
// shape marked at both go into it, top first: on a scale, bands of ticks drawn too close together
// for the render to part them.
using TickBands = std::vector<std::pair<double, double>>;
std::vector<double> horizontalMarks(const PageRaster& bare, int x1, int x2, int y1, int y2, int minRun,
                                    const std::function<bool(int, int)>& runCounts, int thickest = 0,
                                    const std::vector<int>& sides = {}, TickBands* shapes = nullptr);

// Judges documents on a few threads while the printing goes on; done() waits for all of them.
class Judges {
 public:
  Judges(std::filesystem::path work, unsigned threads) : work_(std::move(work)) {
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
  void run();

  std::filesystem::path work_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Printed> queue_;
  std::map<int, DocumentFaults> results_;
  int taken_ = 0;
  bool closed_ = false;
  std::vector<std::thread> threads_;
};

// Reports what the judges found, one failure a fault, and how much was judged.
void report(const std::vector<DocumentFaults>& all, int minPages);

unsigned judgeThreads();

// Where each pair of strips that the notes name as overlapping shares the page: where the two
// strips' own columns (the strip and the data columns beside it) lie over each other inside the
// plot. Nothing outside the plot is theirs to share: not the axes' labels, not the key, not the
// titles above the plot.
std::vector<PlotFrame> sharedByOverlappingStrips(const FenceSheetPrinted& printed, const PlotFrame& frame);

}  // namespace qv::test
