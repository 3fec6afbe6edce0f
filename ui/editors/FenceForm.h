// What the "Print Fence Logs" window shows, as a plain value: one member per control, named after
// it, holding the control's text (a length or number with a decimal comma written as a point) or
// check state. Loading the project's and the template's fence settings into the form, storing the
// form back, and the axis arithmetic of the "Axis Options" tab are plain functions over this
// value, so they can be judged without a window.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class clsFenceOptions;
class clsFileData;
class LogData;

namespace fenceform {

// One row of the logs table: the log's name, its coordinates and its two switches.
struct LogRow {
  std::string Label;
  std::string NS;
  std::string EW;
  bool OnPlan = true;
  bool OnFence = true;
  bool operator==(const LogRow&) const = default;
};

struct FenceForm {
  // "Coordinates"
  std::vector<LogRow> lbLogs;
  std::array<std::string, 2> taNS{"0", "100"};
  std::array<std::string, 2> taEW{"0", "100"};
  std::string pmFenceUnits = "ft/in";
  bool checkIgnoreCoordinates = false;
  bool checkIgnoreElevation = false;
  bool checkPrintColor = false;
  bool checkPrintBackColor = false;

  // "Printed Data"
  std::string taTitleRotation;
  std::array<std::string, 3> pmLeft{" ", " ", " "};
  std::array<std::string, 3> taLeft;
  std::array<std::string, 3> pmRight{" ", " ", " "};
  std::array<std::string, 3> taRight;
  std::string tfLogTitleOffset = "0.2 in";
  bool chkLogTitleTopOfFence = false;
  std::string tfDataTitleOffset = "0.15 in";
  bool chkDatatitleTopofFence = false;
  std::string tfLogWidth = "0.2 in";
  std::string tfDataWidth = "0.2 in";
  std::string taDataFontSize = "4";

  // "Page Layout"
  std::string PageULX, PageULY, PageLRX, PageLRY;
  std::string FenceULX, FenceULY, FenceLRX, FenceLRY;
  bool cbSitePlan = true;
  bool cbShowPlanScale = true;
  std::string PlanULX, PlanULY, PlanLRX, PlanLRY;
  bool cbMaterial = false;
  bool checkUsedMaterials = true;
  std::string MaterialULX, MaterialULY, MaterialLRX, MaterialLRY;
  bool cbTitleBlock = false;
  std::string taTitleBlockX1 = "8.5 in";
  std::string TitleBlockLRX, TitleBlockLRY;

  // "Axis Options"
  std::string taTopElev = "0";
  std::string taYStart = "0";
  std::string taYStep = "0";
  std::string taVerticalScale = "480";
  bool cbVerticalScale = false;
  std::string taBottomElev;
  bool cbHorizontalGrid = false;
  bool cbVerticalGrid = false;
  bool cbLogsInFront = false;
  std::string taXMin = "0";
  std::string taXMax;
  std::string taXStart = "0";
  std::string taXStep = "0";
  std::string taHorizontalScale = "480";
  bool cbHorizontalScale = false;
  std::string taAxisLabelFontSize = "4";
  std::string taAxisDataFontSize = "4";

  // "Title Block"
  bool cbCompany = false;
  std::string taCompany, taCompanyHeight;
  bool cbTitle = false;
  std::string taTitle, taTitleHeight;
  bool cbSubtitle = false;
  std::string taSubtitle, taSubtitleHeight;
  bool cbProject = false;
  std::string taProjectTitle, taProjectTitleHeight, taProject, taProjectHeight;
  bool cbFigure = false;
  std::string taFigureTitle, taFigure;

  // "Paper Size"
  std::string pmDesignSize = "Letter";
  std::string pmOutputSize = "Letter";

  // The fence key's box, never shown: its values pass through the window unchanged.
  bool cbFenceKey = true;
  std::string FenceKeyULX, FenceKeyULY, FenceKeyLRX, FenceKeyLRY;

  bool operator==(const FenceForm&) const = default;
};

// The rows of the six data-column pop-ups: a blank (no column), the six kinds of data and the
// seven custom columns.
const std::vector<std::string>& dataColumnRows();
// The rows of the two paper-size pop-ups.
const std::vector<std::string>& paperSizeRows();
// The rows of the fence units pop-up.
const std::vector<std::string>& fenceUnitRows();

// The row of `rows` whose text equals `text` without regard to case; `current` when none does.
std::string selectRow(const std::string& current, const std::vector<std::string>& rows, const std::string& text);

// The heading a data column gets when it is chosen: the first five characters of its row.
std::string defaultHeading(const std::string& row);

// ---- loading ----
// The logs table (one row per log, in the project's order) and what only the project's own
// settings fill: the end points, the units, the ignore switches, the background colour switch and
// the ten axis fields.
void loadFromLogs(FenceForm& form, const clsFileData& project);
// The template's defaults, or (withRowHeights false) the project's own settings laid over them:
// every control the settings fill but those that loadFromLogs fills, the five row heights only
// with withRowHeights.
void loadSettings(FenceForm& form, const clsFenceOptions& options, bool withRowHeights);
// "Get Titles From Template": the title block's switches, texts and row heights.
void loadTitles(FenceForm& form, const clsFenceOptions& options);

// ---- storing ----
// The logs table into the project's logs: row j into log j; rows after the last log are not read.
void storeToLogs(const FenceForm& form, std::vector<std::shared_ptr<LogData>>& logs);
// Every setting the window shows into the project's own settings.
void storeSettings(const FenceForm& form, clsFenceOptions& options);
// The settings a template keeps into its defaults: all but the end points, the units, the ignore
// switches, the background colour switch and the ten axis texts.
void storeToTemplate(const FenceForm& form, clsFenceOptions& options);

// ---- the axes ----
// The scale 1 : N that fits `range` units into `paper` inches at a round number of units per
// inch (multiples of 10, at least 5); 0 when either is not positive.
double roundedScale(double range, double paper);
// The calculated right end of the horizontal axis and bottom of the vertical axis, as text.
std::string rightEnd(const FenceForm& form);
std::string bottomElevation(const FenceForm& form);
// The horizontal "Fit": the scale that fits the fence from "Left" to its right end into the
// section box's width.
std::string horizontalFitScale(const FenceForm& form);
// The vertical "Fit": a round top and the scale that fit the logs on the fence (by their stored
// switch) into the section box's height; nothing when no log is on the fence.
struct VerticalFit {
  std::string top;
  std::string scale;
};
std::optional<VerticalFit> verticalFit(const FenceForm& form, const clsFileData& project);
// Whether a log ticked "On Fence" in the table would print within 0.15 inch of either end of the
// horizontal axis, or beyond it. Only the first logCount rows are looked at.
bool axisWarning(const FenceForm& form, std::size_t logCount);

// The explanation behind the overwrite warning line.
const std::string& axisWarningExplanation();

}  // namespace fenceform
