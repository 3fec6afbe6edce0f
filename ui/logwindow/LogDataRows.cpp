/*
 * Converts between the lists' rows of cell texts and the log's model entries, and holds the small
 * text rules that the window's handlers share. Display code passes an entry to a row builder and
 * adds the result to a list; update code reads the cells back and passes them to the matching
 * reader. A pair agrees only by cell position, so a column moved on one side must move on the
 * other. A null from a reader means the row is no entry, and the rebuilding caller leaves it out.
 * Apart from a few constant tables nothing is kept between calls.
 */
#include "ui/logwindow/LogDataRows.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/Backfill.h"
#include "model/Image.h"
#include "model/Layer.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "model/Pipe.h"
#include "model/Recovery.h"
#include "model/Sample.h"
#include "model/SlottedInterval.h"
#include "model/Water.h"
#include "model/WellDefinition.h"
#include "model/WellLabel.h"

namespace qv::rows {
namespace {

// A row read from a list may be shorter than the entry's cells (a list whose cells were never
// written); a missing cell reads as the empty text.
const std::string& cell(const Row& row, std::size_t i) {
  // Static because a reference is returned: a temporary empty string would be gone before the
  // caller read it.
  static const std::string empty;
  return i < row.size() ? row[i] : empty;
}

}  // namespace

Row layerRow(const Layer& l) {
  return {l.Top,      l.Boundary,          l.Bottom,         l.SoilType,
          l.Consistency, l.Description,    l.FontSize,       l.ColorOverride,
          l.BackColorOverride, l.ShowOnDepthColumn, l.ShowOnElevationColumn, l.Shrink,
          qv::integerToText(l.BoundaryT)};
}

// A row without a Top yields no layer, so clearing that cell drops the layer at the next update
// even if its other cells are filled.
std::shared_ptr<Layer> layerFromRow(const Row& row) {
  if (cell(row, 0).empty()) return nullptr;
  auto l = std::make_shared<Layer>();
  l->Top = cell(row, 0);
  l->Boundary = cell(row, 1);
  l->Bottom = cell(row, 2);
  l->SoilType = cell(row, 3);
  l->Consistency = cell(row, 4);
  l->Description = cell(row, 5);
  l->FontSize = cell(row, 6);
  l->ColorOverride = cell(row, 7);
  l->BackColorOverride = cell(row, 8);
  l->ShowOnDepthColumn = cell(row, 9);
  l->ShowOnElevationColumn = cell(row, 10);
  l->Shrink = cell(row, 11);
  // The value is clamped while still 64 bits wide, so a huge number becomes 5 instead of wrapping
  // in the cast; -1 becomes 0.
  l->BoundaryT = static_cast<int>(std::clamp<std::int64_t>(qv::parseInteger(cell(row, 12)), 0, 5));
  return l;
}

std::shared_ptr<Sample> sampleFromRow(const Row& row) {
  if (cell(row, 0).empty()) return nullptr;
  auto s = std::make_shared<Sample>();
  s->Top = cell(row, 0);
  s->SampleType = cell(row, 1);
  s->Label = cell(row, 2);
  s->Length = cell(row, 3);
  s->BlowCount = cell(row, 4);
  s->Consistency = cell(row, 5);
  // The custom columns take cells 6 to 12. The fixed numbers below, starting at 13, hold only
  // while kCustomColumns is 7.
  for (int n = 0; n < Sample::kCustomColumns; ++n)
    s->CustomColumn[static_cast<std::size_t>(n)] = cell(row, static_cast<std::size_t>(6 + n));
  s->Remarks = cell(row, 13);
  s->Position = cell(row, 14);
  s->Offset = cell(row, 15);
  s->FontSize = cell(row, 16);
  s->VerticalPosition = cell(row, 17);
  return s;
}

bool isWaterDepth(std::string_view text) {
  if (text.empty()) return false;
  std::optional<double> value = qv::parseNumberStrict(text);
  // The finite check turns away an infinity or a NaN, should the parser accept one.
  return value && std::isfinite(*value);
}

Row waterRow(const Water& w) { return {w.Depth, w.WaterType, w.Text}; }

std::shared_ptr<Water> waterFromRow(const Row& row) {
  if (!isWaterDepth(cell(row, 0))) return nullptr;
  auto w = std::make_shared<Water>();
  w->Depth = cell(row, 0);
  w->WaterType = cell(row, 1);
  w->Text = cell(row, 2);
  return w;
}

Row imageRow(const Image& i) { return {i.Top, i.Column, i.Align, i.Length, i.Filename}; }

std::shared_ptr<Image> imageFromRow(const Row& row) {
  // Either a Top or a Filename is enough to keep the row; only when both are empty is it dropped.
  if (cell(row, 0).empty() && cell(row, 4).empty()) return nullptr;
  auto i = std::make_shared<Image>();
  i->Top = cell(row, 0);
  i->Column = cell(row, 1);
  i->Align = cell(row, 2);
  i->Length = cell(row, 3);
  i->Filename = cell(row, 4);
  return i;
}

std::shared_ptr<Recovery> recoveryFromRow(const Row& row) {
  if (cell(row, 0).empty()) return nullptr;
  auto r = std::make_shared<Recovery>();
  r->Length = cell(row, 0);
  r->Recovery = cell(row, 1);
  return r;
}

Row backfillRow(const Backfill& b) { return {b.Top, b.Bottom, b.Material}; }

// Unlike the layer and sample readers this never returns null, so blank rows survive an update.
// The label and slotted readers behave the same way.
std::shared_ptr<Backfill> backfillFromRow(const Row& row) {
  auto b = std::make_shared<Backfill>();
  b->Top = cell(row, 0);
  b->Bottom = cell(row, 1);
  b->Material = cell(row, 2);
  return b;
}

Row labelRow(const WellLabel& l) { return {l.Top, l.PointsTo, l.Label, l.FontSize}; }

std::shared_ptr<WellLabel> labelFromRow(const Row& row) {
  auto l = std::make_shared<WellLabel>();
  l->Top = cell(row, 0);
  l->PointsTo = cell(row, 1);
  l->Label = cell(row, 2);
  l->FontSize = cell(row, 3);
  return l;
}

Row slottedRow(const SlottedInterval& s) { return {s.Top, s.Bottom}; }

std::shared_ptr<SlottedInterval> slottedFromRow(const Row& row) {
  auto s = std::make_shared<SlottedInterval>();
  s->Top = cell(row, 0);
  s->Bottom = cell(row, 1);
  return s;
}

// These rows go through flagState and flagText, the others are copied as plain text. The numbers
// must agree with the captions and with pipeField.
bool isPipeCheckRow(int row) { return row == 0 || row == 1 || row == 2 || row == 9; }

const std::vector<std::string>& pipeCaptions() {
  static const std::vector<std::string> captions = {
      "Installed",        "End Cap",           "Well Box",          "Well Box Top Depth",
      "Well Box Bottom Depth", "Casing Depth", "Top of Casing Elev.", "or Stickup Height",
      "Protector Height", "Double Cased (2 pipes only)"};
  return captions;
}

// Returns the pipe's own string, not a copy: UpdateWell assigns through the reference to store a
// cell.
std::string& pipeField(Pipe& p, int row) {
  switch (row) {
    case 0: return p.Enabled;
    case 1: return p.EndCap;
    case 2: return p.WellBox;
    case 3: return p.WellBoxTop;
    case 4: return p.WellBoxBottom;
    case 5: return p.CasingDepth;
    case 6: return p.TopElevation;
    case 7: return p.StickupHeight;
    case 8: return p.ProtectorHeight;
    case 9: return p.DoubleCased;
    default: throw std::out_of_range("the pipe list has ten rows");
  }
}

CheckBoxState flagState(std::string_view text) {
  // Truncation goes toward zero, so 1.9 counts as 1 and is checked, -0.5 counts as 0 and is
  // unchecked, and 2 or -1 is mixed.
  double n = std::trunc(qv::parseNumber(text));
  if (n == 0) return CheckBoxState::Unchecked;
  if (n == 1) return CheckBoxState::Checked;
  return CheckBoxState::Indeterminate;
}

std::string flagText(CheckBoxState state) { return qv::integerToText(LogData::GetState(state)); }

// An index of -1, which a pop-up without a selection gives, means the first pipe. With one pipe
// and index 3, three default pipes are appended, so the well is changed even when it is only being
// displayed.
Pipe& ensurePipe(WellDefinition& well, int index) {
  if (index < 0) index = 0;
  while (static_cast<int>(well.Pipes.size()) <= index) well.Pipes.push_back(std::make_shared<Pipe>());
  return *well.Pipes[static_cast<std::size_t>(index)];
}

// Two pipes give nine items: Pipe 1, Pipe 2, the four fixed places, the two side entries and No
// Arrow. A count of zero leaves the five fixed ones.
std::vector<std::string> pointsToItems(int pipeCount) {
  std::vector<std::string> items;
  for (int n = 1; n <= pipeCount; ++n) items.push_back("Pipe " + std::to_string(n));
  items.insert(items.end(), {"Left Fill", "Center", "Right Fill", "Right Edge"});
  for (int n = 1; n <= pipeCount; ++n) items.push_back("Pipe " + std::to_string(n) + " (side)");
  items.push_back("No Arrow");
  return items;
}

std::vector<std::string> imageColumnItems() {
  std::vector<std::string> items = {"Material Description"};
  for (int n = 1; n <= 7; ++n) items.push_back("Custom Column " + std::to_string(n));
  items.push_back("Remarks");
  return items;
}

std::vector<std::string> sortedMaterialIds(std::vector<std::string> ids) {
  // The stable sort keeps ids that differ only in case in the order they came.
  std::stable_sort(ids.begin(), ids.end(), [](const std::string& a, const std::string& b) { return qv::lessIgnoreCase(a, b); });
  return ids;
}

bool autoFlagSet(std::string_view text) {
  std::string lower = qv::toLowerCase(text);
  return lower == "true" || text == "1" || lower == "auto";
}

// Anything but metric, including empty text, shows as ft/in, whereas unitsFromRow turns anything
// but ft/in into metric.
std::string unitsRowText(std::string_view units) { return qv::toLowerCase(units) == "metric" ? "m/cm" : "ft/in"; }

std::string unitsFromRow(std::string_view rowText) { return qv::toLowerCase(rowText) == "ft/in" ? "english" : "metric"; }

std::optional<std::string> calendarDate(int month, int day, int year) {
  // The month is checked before it indexes the table of days below.
  if (month < 1 || month > 12 || day < 1 || year < 1) return std::nullopt;
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Century years are leap only when divisible by 400: 2/29/2000 is accepted, 2/29/1900 is not.
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  int last = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
  if (day > last) return std::nullopt;
  return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

std::vector<std::string> quickFillMenuCaptions(const std::vector<std::string>& items) {
  std::vector<std::string> captions = items;
  // The dash after the items is added only when there are some, so the menu never begins with one.
  // The items keep their own indexes at the front.
  if (!items.empty()) captions.push_back("-");
  captions.insert(captions.end(), {"Add/Edit", "Calendar", "-"});
  return captions;
}

std::optional<int> headerInputIndex(std::string_view screenCaptionIndex) {
  double n = std::trunc(qv::parseNumber(screenCaptionIndex) - 1);
  // Captions count from 1 and inputs from 0, so "1" gives 0 and "18" gives 17. Written as a
  // negated range test so that a NaN, for which every comparison is false, is also rejected before
  // the cast.
  if (!(n >= 0 && n <= 17)) return std::nullopt;
  return static_cast<int>(n);
}

// The number is the second argument but is printed last, after the location.
std::string composedProjectInfo(const std::string& project, const std::string& number, const std::string& location) {
  return "<9><b>Project: </b>" + project + "\n<b>Project Location: </b>" + location + "\n<b>Project Number: </b>" +
         number + "</9>";
}

std::string figureCaption(std::string_view label) {
  std::string text = MiscExtends::ReplaceAllLineEndings(label);
  // Removes whatever line breaks the replacement leaves, so the caption stays on one line.
  text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }), text.end());
  return text + ":";
}

}  // namespace qv::rows
