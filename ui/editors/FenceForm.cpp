/*
 * Moves fence settings between the stored options and the form's fields, and computes axis ends
 * and scales from those fields. loadFromLogs fills the log rows, coordinates and axes, and
 * loadSettings the page layout, data columns and titles; storeToLogs and storeSettings write them
 * back. storeCommon is what projects and templates share, so a setting added there reaches both.
 * The functions work on the objects passed in, and edits made in the form reach the project only
 * through the store functions.
 */
#include "ui/editors/FenceForm.h"

#include <algorithm>
#include <cmath>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "model/XMLExtends.h"
#include "model/clsFenceOptions.h"
#include "model/clsFileData.h"
#include "pdf/vbRoutines.h"

namespace fenceform {

namespace {

std::string truthText(bool value) { return value ? "True" : "False"; }

// Page positions are kept as length texts; the calculations below go through here so that they all
// work in inches.
double inches(const std::string& length) { return MiscExtends::ConvertUnits(length, MiscExtends::Inches); }

// A title offset that reads "top" in any letter case stands for the top of the fence.
void loadOffset(std::string& field, bool& topOfFence, const std::string& stored) {
  if (qv::equalsIgnoreCase(stored, "top")) {
    // Written in lower case whatever the stored spelling, so the field always shows the same word.
    field = "top";
    topOfFence = true;
  } else {
    field = stored;
    topOfFence = false;
  }
}

// The settings both store directions share; the others differ between project and template.
void storeCommon(const FenceForm& f, clsFenceOptions& o) {
  o.printColor = f.checkPrintColor;
  o.PaperSizeDesign = f.pmDesignSize;
  o.PaperSizeOutput = f.pmOutputSize;
  o.PrintScaleHorizontal = truthText(f.cbHorizontalScale);
  o.PrintScaleVertical = truthText(f.cbVerticalScale);
  o.HorizontalGrid = truthText(f.cbHorizontalGrid);
  o.VerticalGrid = truthText(f.cbVerticalGrid);
  // The checkbox has no option of its own: it is stored as a colour, and loadSettings reads any
  // non-empty colour back as ticked.
  o.FenceLogBackColor = f.cbLogsInFront ? "white" : "";
  o.AutoMaterials = f.checkUsedMaterials;

  o.PrintCompany = truthText(f.cbCompany);
  o.Company = f.taCompany;
  o.CompanyHeight = f.taCompanyHeight;
  o.PrintTitle = truthText(f.cbTitle);
  o.Title = f.taTitle;
  o.TitleHeight = f.taTitleHeight;
  o.TitleRotation = f.taTitleRotation;
  o.PrintSubtitle = truthText(f.cbSubtitle);
  o.SubTitle = f.taSubtitle;
  o.SubtitleHeight = f.taSubtitleHeight;
  o.PrintProject = truthText(f.cbProject);
  o.ProjectTitle = f.taProjectTitle;
  o.ProjectTitleHeight = f.taProjectTitleHeight;
  o.Project = f.taProject;
  o.ProjectHeight = f.taProjectHeight;
  o.PrintFigure = truthText(f.cbFigure);
  o.FigureTitle = f.taFigureTitle;
  o.Figure = f.taFigure;

  o.PrintMaterial = truthText(f.cbMaterial);
  o.MaterialX1 = f.MaterialULX;
  o.MaterialX2 = f.MaterialLRX;
  o.MaterialY1 = f.MaterialULY;
  o.MaterialY2 = f.MaterialLRY;
  o.PlanX1 = f.PlanULX;
  o.PlanX2 = f.PlanLRX;
  o.PlanY1 = f.PlanULY;
  o.PlanY2 = f.PlanLRY;
  o.PrintSitePlan = truthText(f.cbSitePlan);
  o.FenceKeyX1 = f.FenceKeyULX;
  o.FenceKeyX2 = f.FenceKeyLRX;
  o.FenceKeyY1 = f.FenceKeyULY;
  o.FenceKeyY2 = f.FenceKeyLRY;
  o.PrintFenceKey = truthText(f.cbFenceKey);
  o.PageX1 = f.PageULX;
  o.PageY1 = f.PageULY;
  o.PageX2 = f.PageLRX;
  o.PageY2 = f.PageLRY;
  o.PrintTitleBlock = truthText(f.cbTitleBlock);
  o.TitleBlockX1 = f.taTitleBlockX1;
  o.TitleBlockX2 = f.TitleBlockLRX;
  o.TitleBlockY2 = f.TitleBlockLRY;
  o.FenceX1 = f.FenceULX;
  o.FenceX2 = f.FenceLRX;
  o.FenceY1 = f.FenceULY;
  o.FenceY2 = f.FenceLRY;

  for (std::size_t i = 0; i < 3; ++i) {
    o.PrintLeft[i] = f.pmLeft[i];
    o.PrintLeftTitle[i] = f.taLeft[i];
    o.PrintRight[i] = f.pmRight[i];
    o.PrintRightTitle[i] = f.taRight[i];
  }

  o.LogWidth = f.tfLogWidth;
  o.DataWidth = f.tfDataWidth;
  // The "top of fence" flags are not stored themselves. The word "top" in these two texts carries
  // them, and loadOffset sets the flags from it.
  o.LogTitleOffset = f.tfLogTitleOffset;
  o.DataTitleOffset = f.tfDataTitleOffset;
  o.DataFontSize = f.taDataFontSize;
}

}  // namespace

// Built on the first call and kept for the whole run, so the returned reference stays valid. There
// are 14 rows: seven fixed ones, the first a single space, and seven numbered custom columns.
const std::vector<std::string>& dataColumnRows() {
  static const std::vector<std::string> rows = [] {
    std::vector<std::string> r{" ", "USCS", "Sample ID", "Blows (Value)", "Blows (Graph)", "Water", "Well"};
    for (int n = 1; n <= 7; ++n) r.push_back("Custom Col " + std::to_string(n));
    return r;
  }();
  return rows;
}

const std::vector<std::string>& paperSizeRows() {
  static const std::vector<std::string> rows{"Letter", "LetterR", "Legal", "LegalR", "Tabloid",
                                             "TabloidR", "A4", "A4R", "A5", "A5R"};
  return rows;
}

const std::vector<std::string>& fenceUnitRows() {
  static const std::vector<std::string> rows{"ft/in", "m/cm"};
  return rows;
}

// Returns the list's own spelling, so "letter" selects "Letter". A text that matches no row, such
// as "B5" for a paper size, leaves the current choice in place.
std::string selectRow(const std::string& current, const std::vector<std::string>& rows, const std::string& text) {
  for (const std::string& row : rows)
    if (qv::equalsIgnoreCase(row, text)) return row;
  return current;
}

// "Sample ID" becomes "Sampl", while "USCS" is short enough to stay whole.
std::string defaultHeading(const std::string& row) { return row.substr(0, std::min<std::size_t>(5, row.size())); }

void loadFromLogs(FenceForm& f, const clsFileData& project) {
  // The rows are rebuilt in the order of project.Logs. storeToLogs pairs rows and logs by position
  // alone, so neither list may be reordered in between.
  f.lbLogs.clear();
  for (const auto& log : project.Logs) {
    LogRow row;
    row.Label = log->Label;
    row.NS = log->CoordN;
    row.EW = log->CoordE;
    row.OnPlan = MiscExtends::BoolVal(log->OnPlan);
    row.OnFence = MiscExtends::BoolVal(log->OnFence);
    f.lbLogs.push_back(std::move(row));
  }
  const clsFenceOptions& o = project.FenceOptions;
  f.checkPrintBackColor = o.printBackColor;
  f.checkIgnoreCoordinates = o.IgnoreCoordinates;
  f.checkIgnoreElevation = o.IgnoreElevation;
  // Any other unit text, an empty one included, shows as m/cm.
  f.pmFenceUnits = qv::equalsIgnoreCase(o.FenceUnits, "english") ? "ft/in" : "m/cm";
  for (std::size_t i = 0; i < 2; ++i) {
    f.taNS[i] = o.NS[i];
    f.taEW[i] = o.EW[i];
  }
  f.taXMin = o.HorizontalMin;
  f.taHorizontalScale = o.HorizontalScale;
  f.taXStart = o.HorizontalFirstLabel;
  f.taXStep = o.HorizontalStep;
  f.taAxisLabelFontSize = o.AxisLabelFontSize;
  f.taAxisDataFontSize = o.AxisDataFontSize;
  f.taTopElev = o.VerticalMax;
  f.taVerticalScale = o.VerticalScale;
  f.taYStart = o.VerticalFirstLabel;
  f.taYStep = o.VerticalStep;
}

// withRowHeights set to false keeps the five title heights already in the form; everything else is
// loaded either way. The checkboxes are stored as texts, so they pass through ToBoolean, and the
// choice lists go through selectRow so that an unknown text cannot replace a valid choice.
void loadSettings(FenceForm& f, const clsFenceOptions& o, bool withRowHeights) {
  using XMLExtends::ToBoolean;
  f.checkPrintColor = o.printColor;
  f.pmDesignSize = selectRow(f.pmDesignSize, paperSizeRows(), o.PaperSizeDesign);
  f.pmOutputSize = selectRow(f.pmOutputSize, paperSizeRows(), o.PaperSizeOutput);
  f.cbHorizontalScale = ToBoolean(o.PrintScaleHorizontal);
  f.cbVerticalScale = ToBoolean(o.PrintScaleVertical);
  f.cbHorizontalGrid = ToBoolean(o.HorizontalGrid);
  f.cbVerticalGrid = ToBoolean(o.VerticalGrid);
  f.cbLogsInFront = !o.FenceLogBackColor.empty();
  for (std::size_t i = 0; i < 3; ++i) {
    f.pmLeft[i] = selectRow(f.pmLeft[i], dataColumnRows(), o.PrintLeft[i]);
    f.taLeft[i] = o.PrintLeftTitle[i];
  }
  for (std::size_t i = 0; i < 3; ++i) {
    f.pmRight[i] = selectRow(f.pmRight[i], dataColumnRows(), o.PrintRight[i]);
    f.taRight[i] = o.PrintRightTitle[i];
  }
  f.tfLogWidth = o.LogWidth;
  f.tfDataWidth = o.DataWidth;
  loadOffset(f.tfLogTitleOffset, f.chkLogTitleTopOfFence, o.LogTitleOffset);
  loadOffset(f.tfDataTitleOffset, f.chkDatatitleTopofFence, o.DataTitleOffset);
  f.taDataFontSize = o.DataFontSize;

  f.cbCompany = ToBoolean(o.PrintCompany);
  f.taCompany = o.Company;
  f.cbTitle = ToBoolean(o.PrintTitle);
  f.taTitle = o.Title;
  f.taTitleRotation = o.TitleRotation;
  f.cbSubtitle = ToBoolean(o.PrintSubtitle);
  f.taSubtitle = o.SubTitle;
  f.cbProject = ToBoolean(o.PrintProject);
  f.taProjectTitle = o.ProjectTitle;
  f.taProject = o.Project;
  f.cbFigure = ToBoolean(o.PrintFigure);
  f.taFigureTitle = o.FigureTitle;
  f.taFigure = o.Figure;
  if (withRowHeights) {
    f.taCompanyHeight = o.CompanyHeight;
    f.taTitleHeight = o.TitleHeight;
    f.taSubtitleHeight = o.SubtitleHeight;
    f.taProjectTitleHeight = o.ProjectTitleHeight;
    f.taProjectHeight = o.ProjectHeight;
  }

  f.cbMaterial = ToBoolean(o.PrintMaterial);
  f.checkUsedMaterials = o.AutoMaterials;
  f.MaterialULX = o.MaterialX1;
  f.MaterialLRX = o.MaterialX2;
  f.MaterialULY = o.MaterialY1;
  f.MaterialLRY = o.MaterialY2;
  f.cbSitePlan = ToBoolean(o.PrintSitePlan);
  f.PlanULX = o.PlanX1;
  f.PlanLRX = o.PlanX2;
  f.PlanULY = o.PlanY1;
  f.PlanLRY = o.PlanY2;
  f.cbFenceKey = ToBoolean(o.PrintFenceKey);
  f.FenceKeyULX = o.FenceKeyX1;
  f.FenceKeyLRX = o.FenceKeyX2;
  f.FenceKeyULY = o.FenceKeyY1;
  f.FenceKeyLRY = o.FenceKeyY2;
  f.taTitleBlockX1 = o.TitleBlockX1;
  f.TitleBlockLRX = o.TitleBlockX2;
  f.TitleBlockLRY = o.TitleBlockY2;
  f.cbTitleBlock = ToBoolean(o.PrintTitleBlock);
  f.PageULX = o.PageX1;
  f.PageULY = o.PageY1;
  f.PageLRX = o.PageX2;
  f.PageLRY = o.PageY2;
  f.FenceULX = o.FenceX1;
  f.FenceLRX = o.FenceX2;
  f.FenceULY = o.FenceY1;
  f.FenceLRY = o.FenceY2;
}

// Takes over the title block's texts, switches and heights only. Unlike loadSettings it always
// loads the heights, and it leaves the title rotation and the page layout as they are.
void loadTitles(FenceForm& f, const clsFenceOptions& o) {
  using XMLExtends::ToBoolean;
  f.cbCompany = ToBoolean(o.PrintCompany);
  f.taCompany = o.Company;
  f.taCompanyHeight = o.CompanyHeight;
  f.cbTitle = ToBoolean(o.PrintTitle);
  f.taTitle = o.Title;
  f.taTitleHeight = o.TitleHeight;
  f.cbSubtitle = ToBoolean(o.PrintSubtitle);
  f.taSubtitle = o.SubTitle;
  f.taSubtitleHeight = o.SubtitleHeight;
  f.cbProject = ToBoolean(o.PrintProject);
  f.taProjectTitle = o.ProjectTitle;
  f.taProjectTitleHeight = o.ProjectTitleHeight;
  f.taProject = o.Project;
  f.taProjectHeight = o.ProjectHeight;
  f.cbFigure = ToBoolean(o.PrintFigure);
  f.taFigureTitle = o.FigureTitle;
  f.taFigure = o.Figure;
}

void storeToLogs(const FenceForm& f, std::vector<std::shared_ptr<LogData>>& logs) {
  // Stops at the shorter list, so logs without a row keep their values. Label is shown in the form
  // but not written back.
  for (std::size_t j = 0; j < logs.size() && j < f.lbLogs.size(); ++j) {
    LogData& log = *logs[j];
    const LogRow& row = f.lbLogs[j];
    log.CoordN = row.NS;
    log.CoordE = row.EW;
    log.OnPlan = row.OnPlan ? "true" : "false";
    log.OnFence = row.OnFence ? "true" : "false";
  }
}

// Adds to the shared part what belongs to one project: coordinates, units, axes and the background
// colour switch.
void storeSettings(const FenceForm& f, clsFenceOptions& o) {
  storeCommon(f, o);
  o.printBackColor = f.checkPrintBackColor;
  o.IgnoreCoordinates = f.checkIgnoreCoordinates;
  o.IgnoreElevation = f.checkIgnoreElevation;
  // An exact comparison is enough for values set by loadFromLogs, which writes one of the two row
  // texts; anything but "ft/in" is stored as metric.
  o.FenceUnits = f.pmFenceUnits == "ft/in" ? "english" : "metric";
  for (std::size_t i = 0; i < 2; ++i) {
    o.NS[i] = f.taNS[i];
    o.EW[i] = f.taEW[i];
  }
  o.HorizontalMin = f.taXMin;
  o.HorizontalScale = f.taHorizontalScale;
  o.HorizontalFirstLabel = f.taXStart;
  o.HorizontalStep = f.taXStep;
  o.AxisLabelFontSize = f.taAxisLabelFontSize;
  o.AxisDataFontSize = f.taAxisDataFontSize;
  o.VerticalMax = f.taTopElev;
  o.VerticalScale = f.taVerticalScale;
  o.VerticalFirstLabel = f.taYStart;
  o.VerticalStep = f.taYStep;
}

// The template's coordinates, units and axes stay untouched, since storeCommon does not write
// them.
void storeToTemplate(const FenceForm& f, clsFenceOptions& o) { storeCommon(f, o); }

double roundedScale(double range, double paper) {
  // Written as a negated test so that a NaN is turned away as well; the result 0 then means that
  // no scale could be found.
  if (!(range > 0) || !(paper > 0)) return 0;
  // Rounds range per inch of paper to the nearest 10: a range of 480 on 10 inches is 48, so v is
  // 50 and the scale 600. Values that round to 0 are raised to 5, which makes 60 the smallest
  // scale.
  double v = 10 * std::round(range / paper / 10);
  if (v < 5) v = 5;
  // The factor 12 is the counterpart of the division by 12 in rightEnd and bottomElevation.
  return 12 * v;
}

std::string rightEnd(const FenceForm& f) {
  double width = inches(f.FenceLRX) - inches(f.FenceULX);
  double left = qv::parseNumber(f.taXMin);
  double scale = qv::parseNumber(f.taHorizontalScale);
  // A left end of 0, a scale of 120 and a box 10 inches wide give 120 * 10 / 12 = 100.
  return qv::numberToText(left + scale * width / 12);
}

std::string bottomElevation(const FenceForm& f) {
  double y2 = inches(f.FenceLRY);
  double y1 = inches(f.FenceULY);
  double top = qv::parseNumber(f.taTopElev);
  double scale = qv::parseNumber(f.taVerticalScale);
  // The box's lower edge has the larger y while elevations fall towards it, hence the subtraction.
  // A top of 100, a scale of 60 and a box 4 inches high give 100 - 20 = 80.
  return qv::numberToText(top - (scale * (y2 - y1)) / 12);
}

std::string horizontalFitScale(const FenceForm& f) {
  double ns0 = qv::parseNumber(f.taNS[0]), ew0 = qv::parseNumber(f.taEW[0]);
  double ns1 = qv::parseNumber(f.taNS[1]), ew1 = qv::parseNumber(f.taEW[1]);
  // The straight distance between the two coordinate pairs: from (0, 0) to (30, 40) it is 50.
  double length = std::sqrt((ns1 - ns0) * (ns1 - ns0) + (ew1 - ew0) * (ew1 - ew0));
  // The box's corners are page lengths: read in inches, as the calculated ends read them.
  double paper = inches(f.FenceLRX) - inches(f.FenceULX);
  // The axis starts at taXMin, so only the part of the line beyond it has to fit: a length of 50
  // with a left value of 10 leaves 40.
  double range = length - qv::parseNumber(f.taXMin);
  return qv::numberToText(roundedScale(range, paper));
}

std::optional<VerticalFit> verticalFit(const FenceForm& f, const clsFileData& project) {
  // The first log on the fence replaces both start values, provided its elevations lie between
  // them.
  double highest = -100000, lowest = 100000;
  bool any = false;
  for (const auto& log : project.Logs) {
    // This asks the project's log, not the form's row, so a tick changed in the form counts only
    // after storeToLogs. axisWarning reads the rows instead.
    if (!XMLExtends::ToBoolean(log->OnFence)) continue;
    any = true;
    double e = log->GetElevation("");
    double d = log->GetMaxDepth();
    highest = std::max(highest, e);
    // Depth is measured down from the log's elevation, so the difference is the elevation of its
    // bottom.
    lowest = std::min(lowest, e - d);
  }
  // Without a log on the fence there is nothing to fit; the axis stays as the user set it.
  if (!any) return std::nullopt;
  // Both ends move outwards to a multiple of 5, so no log is cut off by the rounding. A highest
  // point of 102.3 gives 105 and a lowest of 81 gives 80; that range of 25 on a box 5 inches high
  // makes a scale of 120.
  double top = 5 * std::ceil(highest / 5);
  double bottom = 5 * std::floor(lowest / 5);
  double paper = inches(f.FenceLRY) - inches(f.FenceULY);
  return VerticalFit{qv::numberToText(top), qv::numberToText(roundedScale(top - bottom, paper))};
}

// Takes each ticked log to its point on the fence line, measures how far that is from the first
// coordinate pair, and compares the distance with both ends of the horizontal axis. One log too
// close to either end is enough.
bool axisWarning(const FenceForm& f, std::size_t logCount) {
  double ns0 = qv::parseNumber(f.taNS[0]), ew0 = qv::parseNumber(f.taEW[0]);
  double ns1 = qv::parseNumber(f.taNS[1]), ew1 = qv::parseNumber(f.taEW[1]);
  double width = inches(f.FenceLRX) - inches(f.FenceULX);
  double scale = qv::parseNumber(f.taHorizontalScale);
  // The margin is 0.15 inch of paper turned into axis units. At a scale of 120 it is 1.5, so on an
  // axis from 0 to 100 a log below 1.5 or above 98.5 raises the warning.
  double margin = scale * 0.15 / 12;
  double left = qv::parseNumber(f.taXMin);
  // The form may hold more or fewer rows than there are logs; only positions present in both are
  // checked.
  std::size_t rows = std::min(logCount, f.lbLogs.size());
  for (std::size_t i = 0; i < rows; ++i) {
    const LogRow& row = f.lbLogs[i];
    if (!row.OnFence) continue;
    double px = qv::parseNumber(row.EW), py = qv::parseNumber(row.NS);
    // East goes in as x and north as y, for the line's ends and for the log alike. The foot comes
    // back in the same order, which the distance below relies on.
    std::array<double, 2> foot = vbRoutines::getIntersection(ew0, ns0, ew1, ns1, px, py);
    double s = std::hypot(foot[0] - ew0, foot[1] - ns0);
    if (s < left + margin) return true;
    if (s + margin > left + width * scale / 12) return true;
  }
  return false;
}

const std::string& axisWarningExplanation() {
  static const std::string text =
      "Based on the coordinates, one or more logs may print too close to the edge of the fence diagram and may "
      "overwrite the vertical axis. You can either adjust the coordinates, adjust the scale, or adjust the 'Left' "
      "value of the horizontal axis.\n\nYou may also print the fence as-is to see if there are any issues.";
  return text;
}

}  // namespace fenceform
