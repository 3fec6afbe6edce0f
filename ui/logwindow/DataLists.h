// How the log window prepares its data lists when it is built: columns, headings, widths, row
// heights, tints, cell kinds, pop-up items and the rows the well lists start with. Each takes the
// list it prepares; the window's open handlers call them.
#pragma once

#include <QFont>
#include <QString>

#include <string>
#include <vector>

class ZtListBox;

namespace qv::lists {

// The font in which text fits width pixels on one line: font itself when the text fits, else the
// same font made just small enough, though never below 5 points. The lists' narrow columns keep
// their widths and fit their texts this way rather than cutting them.
QFont fittingFont(const QFont& font, const QString& text, int width);

// The alternate-row tints of the data lists.
inline constexpr unsigned kDataTint = 0xE8FFFD;
inline constexpr unsigned kRecoveryTint = 0xF2F2F2;

void prepareLayers(ZtListBox& list);
void prepareSamples(ZtListBox& list);
void prepareWater(ZtListBox& list);
void prepareImages(ZtListBox& list);
void prepareRecoveries(ZtListBox& list);
// The pipe property list: ten fixed rows of captions, the value column editable with check
// boxes in rows 0, 1, 2 and 9.
void preparePipe(ZtListBox& list);
// Whether the check box in value row `row` of the pipe list stands for a mixed flag: the box is
// off and the flag shown there was mixed (the state rides in the cell's tag).
bool isMixedFlag(const ZtListBox& list, int row);
void prepareSlotted(ZtListBox& list);
// The backfill list; its material choices come from the window (setMaterialChoices).
void prepareBackfill(ZtListBox& list);
// The labels list; its "Points To" choices follow the number of pipes the pipe pop-up offers.
void prepareLabels(ZtListBox& list, int pipeCount);
// The material column's choices: exactly three pop-up lists, the first two kept as they were.
void setMaterialChoices(ZtListBox& backfill, const std::vector<std::string>& sortedIds);

}  // namespace qv::lists
