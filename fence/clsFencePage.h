// One fence sheet: a cross-section through several borings of a project, written as a one-page
// PDF of its own with its border, site plan, title block, section plot and material key, and
// the tiling patterns of the hatches it used. A template builds a new sheet every time it is
// opened; installFenceSheets() makes the template build these.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "template/FenceSheet.h"
#include "template/Shape.h"

class LogData;
class clsFenceLog;
class clsFileData;
class veDAD;
namespace qv {
class PatternLibraryCache;
}

class clsFencePage : public qv::FenceSheet {
 public:
  // Builds the sheet for the project from the template's "fence" element (either may be none).
  // A failing step is reported with the others in one message; the sheet keeps what was built.
  clsFencePage(clsFileData* project, pugi::xml_node fence);
  ~clsFencePage() override;

  // The PDF writer's paper code for a paper name; Letter portrait for a name it does not know.
  static int ConvertToPDFPaperSize(const std::string& paperName);
  // The leading number of each text; an empty list for none.
  static std::vector<double> ArrayToDouble(const std::vector<std::string>* texts);

  // Writes the sheet into prnFile and opens it in the viewer. A failure discards the document
  // (no file is left) and is raised; the viewer is then not called.
  void Print(bool printColor, bool printBackColor) override;
  void PrintFenceKey();
  // The key of the materials in the box given by four lengths on the output page.
  void PrintMaterialKey(const std::string& x1, const std::string& y1, const std::string& x2, const std::string& y2);
  void PrintSitePlan();
  // Draws the title block and returns the page y of its top edge.
  double PrintTitleBlock();
  void SetData(clsFileData& project);
  void SetDesignPaperSizes();
  void SetFileData(clsFileData& project) override;
  void SetOutputPaperSizes();
  // The factors from the design paper to the output paper, measured afresh.
  double xScaleOfPapers();
  double yScaleOfPapers();

  // How the material key sets out n entries in a box H inches high, the writer's line height
  // being textHeight: text size, swatch size, columns and rows.
  struct MaterialKeyLayout {
    std::string fontSize;
    double swatchWidth = 0;
    double swatchHeight = 0;
    int columns = 0;
    std::int64_t rows = 0;
  };
  static MaterialKeyLayout layoutMaterialKey(std::size_t entries, double height, double textHeight);

  // A boring's label on the site plan: its dot, its text at its size in one line or more, and
  // where it stands.
  struct PlanLabel {
    std::string text;
    double dotX = 0, dotY = 0;
    double size = 0, width = 0, height = 0;
    double lineHeight = 0;  // the height of one of its lines (height is that of them all)
    double x = 0, y = 0;    // top-left corner of the label's first line
    bool shown = true;      // false: no place near the dot reads as this boring's
    bool leader = false;    // set more than a line from its dot: a line leads from the dot to it
    double leaderX = 0, leaderY = 0;  // the point of the label's letters the leader runs to
    // What turned down the places inside the box that were tried, for a label not shown: the
    // other borings (their dots, labels and leaders), the section line with its end marks. Neither
    // means that no place near the dot lies inside the box.
    bool blockedByBorings = false, blockedBySectionLine = false;
  };
  struct PlanBox {
    double left, top, right, bottom;
  };
  struct PlanSegment {
    double x0, y0, x1, y1;
  };
  // What labels keep off: boxes they had better not cover (the scale bar's strip), the inked
  // parts of the scale bar (bar, numbers and title), which a label never covers, and the
  // section's lines and arrowheads, which must never strike one.
  struct PlanMarks {
    std::vector<PlanBox> boxes;
    std::vector<PlanBox> inked;
    std::vector<PlanSegment> lines;
    std::vector<PlanBox> arrowheads;
  };
  // Sets each label beside its dot, inside the box, trying the places in turn: the first that
  // is clear of the other dots, of the labels and leaders set before it and of the marks. A
  // label stands nearer its own dot than any other (dots that overlap count as one). Where no
  // place beside the dot will do, the label moves to the nearest place inside the box that
  // will, and one set more than a line from its dot gets a leader, which keeps off the other
  // labels and dots and the scale's marks; where there is no such place the label is not shown.
  // outline: half the width of the stroke round each dot, which letters set right under a dot
  // keep off too.
  static void placePlanLabels(std::vector<PlanLabel>& labels, const PlanBox& box, const PlanMarks& marks,
                              double dotRadius, double outline = 0);

  // Sets the label's size and extent in the writer's font for a plan `room` wide: at the writer's
  // size where it fits on one line, else smaller on one line, never below 4 points; a label wider
  // than the room even then goes on two lines, set as large as they fit, or at 4 points on as many
  // lines as it needs.
  static void fitPlanLabel(veDAD& writer, PlanLabel& label, double room);

  // Makes the file numbers that sheets draw repeatable (tests); they are random otherwise.
  static void seedFileNumbers(std::uint32_t seed);

  clsFileData* fdata = nullptr;
  std::vector<std::shared_ptr<LogData>> logs;
  // The project's own settings (the project's object, not a copy).
  clsFenceOptions* FenceOpitionsOverride = nullptr;
  std::filesystem::path prnFile;
  std::unique_ptr<veDAD> pdf;
  std::optional<Shape> Border;
  std::unique_ptr<clsFenceLog> FenceLog;
  double PageWidthDesign = 0, PageHeightDesign = 0;
  double PageWidthOutput = 0, PageHeightOutput = 0;
  double xScale = 1, yScale = 1;
  bool printColor = false;
  bool printBackColor = false;
  std::vector<std::string> materiallist;
  std::vector<std::string> hatchList;
  // What the last print drew differently from what the project asks, one sentence each: the
  // borings left off the section or the plan, the strips drawn over one another, the plan labels
  // left out. The running print job is told them too, and says them with its other notes.
  std::vector<std::string> printNotes;

 private:
  void chooseOutputFile();
  // Notes every boring that the sheet leaves off the section or a drawn plan because its east
  // or north coordinate holds no number.
  void noteBoringsWithoutCoordinates(bool planDrawn);
  // Notes every pair of borings whose strips the section drew over one another.
  void noteOverlappingStrips();
  void printSheet();
  void readStencils();
  // The paper's width and height in inches.
  static std::pair<double, double> measurePaper(const std::string& paperName);

  std::shared_ptr<qv::PatternLibraryCache> libraries_;
  // The file claimed in the shared temporary folder, removed again when nothing is written.
  bool claimedShared_ = false;
};

namespace qv {
// Makes every template opened from now on build full fence sheets.
void installFenceSheets();
}  // namespace qv
