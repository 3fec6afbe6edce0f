// The log window's data lists as rows of texts, without any widget: how one entry of a log
// becomes one row of its list and back, which rows become entries, and the small rules of the
// header panel (flags, units, the calendar's date, the quick-fill menu, the project block).
//
// A row holds more cells than its list shows. The cells past the shown ones carry the fields a
// list has no column for, so that an edit in the list, which rebuilds every entry from its row,
// keeps them; a row the user adds has them empty, which are the defaults of a new entry.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/CheckBoxState.h"

class Layer;
class Sample;
class Water;
class Image;
class Recovery;
class Backfill;
class WellLabel;
class SlottedInterval;
class Pipe;
class WellDefinition;

namespace qv::rows {

using Row = std::vector<std::string>;

// Soil layers: nine shown cells (Top, Boundary, Bottom, SoilType, Consistency, Description,
// FontSize, ColorOverride, BackColorOverride), then ShowOnDepthColumn, ShowOnElevationColumn,
// Shrink and BoundaryT.
inline constexpr int kLayerShown = 9;
inline constexpr int kLayerCells = 13;
Row layerRow(const Layer& layer);
// The layer of a row, or null when its Top is the empty text.
std::shared_ptr<Layer> layerFromRow(const Row& row);

// Samples: fourteen shown cells (Top, SampleType, Label, Length, BlowCount, Consistency, the seven
// laboratory values, Remarks), then Position, Offset, FontSize and VerticalPosition.
inline constexpr int kSampleShown = 14;
inline constexpr int kSampleCells = 18;
std::shared_ptr<Sample> sampleFromRow(const Row& row);

// Groundwater: Depth, WaterType, Text. A row becomes a level only when its depth is a number.
inline constexpr int kWaterCells = 3;
bool isWaterDepth(std::string_view text);
Row waterRow(const Water& water);
std::shared_ptr<Water> waterFromRow(const Row& row);

// Pictures: Top, Column, Align, Length, Filename; kept when Top or Filename is not empty.
inline constexpr int kImageCells = 5;
Row imageRow(const Image& image);
std::shared_ptr<Image> imageFromRow(const Row& row);

// Recoveries: Length, Recovery; kept when Length is not empty.
inline constexpr int kRecoveryCells = 2;
std::shared_ptr<Recovery> recoveryFromRow(const Row& row);

// The well: every row is an entry, blank rows included.
Row backfillRow(const Backfill& entry);
std::shared_ptr<Backfill> backfillFromRow(const Row& row);
Row labelRow(const WellLabel& entry);
std::shared_ptr<WellLabel> labelFromRow(const Row& row);
Row slottedRow(const SlottedInterval& entry);
std::shared_ptr<SlottedInterval> slottedFromRow(const Row& row);

// The ten rows of the pipe property list, by position.
inline constexpr int kPipeRows = 10;
bool isPipeCheckRow(int row);
const std::vector<std::string>& pipeCaptions();
// A pipe's value in property row `row`: the flag text of a check row, else the text.
std::string& pipeField(Pipe& pipe, int row);
// A stored flag as a check-box state: its leading number cut toward zero (0 when it has none),
// 0 unchecked, 1 checked, anything else mixed.
CheckBoxState flagState(std::string_view text);
std::string flagText(CheckBoxState state);
// Appends default pipes until the well has one at index; a negative index counts as 0.
Pipe& ensurePipe(WellDefinition& well, int index);

// The pop-up items of the lists.
std::vector<std::string> pointsToItems(int pipeCount);
std::vector<std::string> imageColumnItems();
// Material IDs in ascending order, compared without regard to case.
std::vector<std::string> sortedMaterialIds(std::vector<std::string> ids);

// ---- the header panel ----

// An "Auto" flag reads as set for "true" in any case, "1", or "auto" in any case.
bool autoFlagSet(std::string_view text);
// The unit pop-up's row for a stored unit system: "m/cm" for "metric" in any case, else "ft/in".
std::string unitsRowText(std::string_view units);
// The unit system a pop-up row stores.
std::string unitsFromRow(std::string_view rowText);

// The date the calendar writes, month/day/year without leading zeros; nothing when no day was
// picked or the month has no such day.
std::optional<std::string> calendarDate(int month, int day, int year);

// The captions a header input's context menu shows above the field's own edit items, in order;
// "-" is a separator.
std::vector<std::string> quickFillMenuCaptions(const std::vector<std::string>& items);

// The header input a template header field addresses: its ScreenCaptionIndex read as a number,
// less one, cut toward zero; nothing when that is not an input (0 to 17).
std::optional<int> headerInputIndex(std::string_view screenCaptionIndex);

// The free-form project text composed from the three project inputs (project, number,
// location), each label beside its own field, the lines in the order project, location, number.
std::string composedProjectInfo(const std::string& project, const std::string& number, const std::string& location);

// The figure caption a "figure" page item gives: its label's lines run together, then ":".
std::string figureCaption(std::string_view label);

}  // namespace qv::rows
