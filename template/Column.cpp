/*
 * Holds the column type names and the reading, saving and horizontal placing of a template column.
 * Two tables carry the rules: one maps type numbers to names and back, the other ties each stored
 * child to its member and its default. SetData and SaveData walk that second table, so a stored
 * member is read and written under the same tag. Members outside it, such as the edges SetX1 sets,
 * are never stored.
 */
#include "template/Column.h"

#include <array>
#include <cmath>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "model/NilObjectException.h"
#include "model/XMLExtends.h"

namespace {

// An entry's position in the table is its type number, so the order must stay in step with
// ztColumnType; inserting a row in the middle would rename every later type.
struct TypeName {
  const char* name;
  const char* olderName;  // what earlier templates wrote; empty for none
};

// Indexed by the type number.
constexpr std::array<TypeName, 22> kTypeNames{{
    {"Elevation", ""},
    {"Depth", ""},
    {"Sample Type", "sampletype"},
    {"Sample ID", "samplenumber"},
    {"Blow Counts", "blowcounts"},
    {"Consistency", ""},
    {"Material Type", "uscs"},
    {"Material Graphic Symbol", "graphiclog"},
    {"Material Description", "materialdescription"},
    {"Well Log", ""},
    {"Remarks", ""},
    {"Custom Column 1", ""},
    {"Custom Column 2", ""},
    {"Custom Column 3", ""},
    {"Custom Column 4", ""},
    {"Custom Column 5", ""},
    {"Custom Column 6", ""},
    {"Custom Column 7", ""},
    {"Elevation2", ""},
    {"Depth2", ""},
    {"Recovery", ""},
    {"Blow Graph", "blow chart"},
}};

// How a missing or empty child is read.
enum class Fallback { Text, Current, LineWidthRight };

// The pointer to member lets one loop reach any of the column's strings. A new stored member needs
// a row here, and the array size raised with it, to be both read and saved.
struct Field {
  const char* tag;  // spelled as the writer writes it; the reader ignores case
  std::string Column::*member;
  Fallback fallback;
  const char* text;  // the default for Fallback::Text
};

// In the order the children are written. Only the members read with their current value keep
// a new column's value when the child is missing; every other missing child empties its member.
const std::array<Field, 43> kFields{{
    {"autocontinuelayers", &Column::AutoContinueLayers, Fallback::Text, "1"},
    {"columntype", &Column::ColumnType, Fallback::Text, ""},
    {"drawgridlines", &Column::DrawGridLines, Fallback::Text, ""},
    {"drawleft", &Column::DrawLeft, Fallback::Text, ""},
    {"drawleftlabels", &Column::DrawLeftLabels, Fallback::Text, ""},
    {"DrawLeftTicksLeft", &Column::DrawLeftTicksLeft, Fallback::Text, ""},
    {"DrawLeftTicksRight", &Column::DrawLeftTicksRight, Fallback::Text, ""},
    {"DrawRight", &Column::DrawRight, Fallback::Text, ""},
    {"DrawRightLabels", &Column::DrawRightLabels, Fallback::Text, ""},
    {"DrawRightTicksLeft", &Column::DrawRightTicksLeft, Fallback::Text, ""},
    {"DrawRightTicksRight", &Column::DrawRightTicksRight, Fallback::Text, ""},
    {"DrawTop", &Column::DrawTop, Fallback::Text, ""},
    {"EnglishConvert", &Column::EnglishConvert, Fallback::Text, ""},
    {"EnglishDescription", &Column::EnglishDescription, Fallback::Text, ""},
    {"EnglishTitle", &Column::EnglishTitle, Fallback::Text, ""},
    {"FontSize", &Column::FontSize, Fallback::Current, ""},
    {"FontSizeTitle", &Column::FontSizeTitle, Fallback::Current, ""},
    {"Justify", &Column::Justify, Fallback::Text, ""},
    {"LineWidth", &Column::LineWidth, Fallback::Current, ""},
    {"LineWidthLeft", &Column::LineWidthLeft, Fallback::Current, ""},
    {"LineWidthRight", &Column::LineWidthRight, Fallback::Current, ""},
    {"LineWidthTop", &Column::LineWidthTop, Fallback::LineWidthRight, ""},
    {"MetricConvert", &Column::MetricConvert, Fallback::Text, ""},
    {"MetricDescription", &Column::MetricDescription, Fallback::Text, ""},
    {"MetricTitle", &Column::MetricTitle, Fallback::Text, ""},
    {"PipeWidth", &Column::PipeWidth, Fallback::Current, ""},
    {"PrintBoundary", &Column::PrintBoundary, Fallback::Text, ""},
    {"PrintBoundarySample", &Column::PrintBoundarySample, Fallback::Text, ""},
    {"RotateText", &Column::RotateText, Fallback::Text, ""},
    {"ScreenTitle", &Column::ScreenTitle, Fallback::Text, ""},
    {"ShowBlowValue", &Column::ShowBlowValue, Fallback::Current, ""},
    {"ShowBlowGraph", &Column::ShowBlowGraph, Fallback::Current, ""},
    {"ShowWater", &Column::ShowWater, Fallback::Text, ""},
    {"ShowWaterText", &Column::ShowWaterText, Fallback::Text, ""},
    {"ShowWellKey", &Column::ShowWellKey, Fallback::Text, ""},
    {"ShowWellKeyWater", &Column::ShowWellKeyWater, Fallback::Text, ""},
    {"ShrinkText", &Column::ShrinkText, Fallback::Text, ""},
    {"Visible", &Column::Visible, Fallback::Text, ""},
    {"WaterOffset", &Column::WaterOffset, Fallback::Text, ""},
    {"WaterSide", &Column::WaterSide, Fallback::Text, ""},
    {"WaterSize", &Column::WaterSize, Fallback::Text, ""},
    {"WaterLineWidth", &Column::WaterLineWidth, Fallback::Text, "0.01 in"},
    {"Width", &Column::Width, Fallback::Text, ""},
}};

}  // namespace

// The stored text is cut toward zero, not rounded, so "6.9" names type 6, Material Type. A value
// that is not finite counts as 0 and gives Elevation, not "Unknown".
std::string Column::getColumnType() const {
  const double value = qv::parseNumber(ColumnType);
  return getColumnType(static_cast<std::int64_t>(std::isfinite(value) ? std::trunc(value) : 0));
}

std::string Column::getColumnType(ztColumnType type) {
  return getColumnType(static_cast<std::int64_t>(type));
}

// The range test comes before the cast to an unsigned index, which would turn a negative number
// into a huge one. None, being -1, therefore comes out as "Unknown".
std::string Column::getColumnType(std::int64_t type) {
  if (type < 0 || type >= static_cast<std::int64_t>(kTypeNames.size())) return "Unknown";
  return kTypeNames[static_cast<std::size_t>(type)].name;
}

ztColumnType Column::getColumnType(std::string_view name) {
  for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
    const TypeName& t = kTypeNames[i];
    // The older name is compared only where the entry has one; otherwise an empty name would match
    // the first entry without one and come back as Elevation. "USCS" matches the older name at
    // index 6 and gives MaterialType.
    if (qv::equalsIgnoreCase(name, t.name) || (*t.olderName && qv::equalsIgnoreCase(name, t.olderName)))
      return static_cast<ztColumnType>(i);
  }
  return ztColumnType::None;
}

// Any output unit other than "english", in whatever letter case, selects the metric title.
std::string Column::GetTitle() const {
  if (!ld) throw NilObjectException("Column.GetTitle needs the log being drawn");
  return qv::equalsIgnoreCase(ld->UnitsOut, "english") ? EnglishTitle : MetricTitle;
}

// Runs through the table in order and overwrites each stored member; the working values of layout
// and printing keep what they had.
void Column::SetData(pugi::xml_node element) {
  if (!element) throw NilObjectException("Column.SetData was given no element");
  for (const Field& f : kFields) {
    std::string fallback;
    switch (f.fallback) {
      case Fallback::Text: fallback = f.text; break;
      // The current value need not be a new column's default: when a column is read a second time,
      // this is what the first reading left.
      case Fallback::Current: fallback = this->*f.member; break;
      // Relies on LineWidthRight standing before LineWidthTop in the table, so the value just read
      // is used. A template with a right line of "0.03 in" and no top line width gets "0.03 in" at
      // the top; with the rows swapped it would get the old right width.
      case Fallback::LineWidthRight: fallback = LineWidthRight; break;
    }
    this->*f.member = XMLExtends::GetValue(element, f.tag, fallback);
  }
}

// Children are added without looking for existing ones, so saving twice into the same element
// would leave each tag there twice.
void Column::SaveData(pugi::xml_node element) const {
  if (!element) throw NilObjectException("Column.SaveData was given no element");
  // The element is new, so every child is appended; an empty member is stored as one blank, as
  // SetValue stores it, so that the child always holds text.
  for (const Field& f : kFields) {
    const std::string& value = this->*f.member;
    XMLExtends::AddChildNode(element, f.tag, value.empty() ? std::string(" ") : value);
  }
}

// Keeps x1 as the text given, in its own unit, while x2 is always written in inches: "1 in" with a
// Width of "0.25 in" returns "1.25 in". The result is itself a length, so it can serve as the x of
// the next column in a row. A later change of Width does not move x2 until this is called again.
std::string Column::SetX1(const std::string& x) {
  x1 = x;
  x2 = qv::numberToText(MiscExtends::ConvertUnits(x1, 1) + MiscExtends::ConvertUnits(Width, 1)) + " in";
  return x2;
}
