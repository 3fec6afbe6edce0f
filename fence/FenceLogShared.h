// What the files of the section plot (clsFenceLog and its families of members) share: the
// plot's spacings and the small conversions every part of it uses.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Dialogs.h"
#include "model/MiscExtends.h"
#include "patterns/PDFExtends.h"
#include "pdf/veDAD.h"
#include "print/PrintUnits.h"

namespace qv::fencelog {

constexpr double kTick = 0.04;
constexpr double kLabelGap = 0.02;
constexpr double kLabelWidth = 0.5;
// The least room between two labels of an axis, side by side.
constexpr double kLabelSpace = 1.0 / 72;
constexpr double kSlotGap = 0.05;
constexpr double kNoElevation = -1234;

// The sheet's few option lengths are asked for again for every strip, and each reading remembered.
inline double inches(const std::string& length) { return qv::print::inches(length); }
inline double points(const std::string& size) { return qv::print::points(size); }
inline std::int64_t cut(double value) {
  if (!std::isfinite(value)) return 0;
  constexpr double kLimit = 9.0e15;
  return static_cast<std::int64_t>(std::clamp(std::trunc(value), -kLimit, kLimit));
}
inline void yield() { qv::dialogs().yieldToEventLoop(); }
inline float f(double v) { return static_cast<float>(v); }

// Room kept free between a log's title and the line of its column headings, and between a
// lifted title and the plot's top line.
constexpr double kTitleClearance = 0.02;
// Room kept free between a strip's outermost column and the plot's frame line.
constexpr double kFrameRoom = 1.0 / 72;
// Room an elevation label keeps from the line of a box beside the plot.
constexpr double kSheetLineRoom = 0.01;
// The heads of a blow graph's arrows, as long as they are wide: of a graph in a column left of
// its strip, and of one right of it.
constexpr double kLeftGraphHead = 0.05;
constexpr double kRightGraphHead = 0.03;
// How far past the plot's frame line a strip may reach by the round-off of its columns' places
// and still end on the line: a column that reaches to the line's outer edge is not cut off.
constexpr double kOnTheLine = 1e-9;
// Room kept free on either side of a text inside its data column.
constexpr double kColumnInset = 0.005;
// The room a text keeps beside a text of another strip, across: closer, the two read as one
// word ("SW-" and "50/0" as "SW-50/0").
constexpr double kWordSpace = 0.02;
// The size of a water level's mark: its triangle as high, its lines as far below its level.
constexpr double kWaterMark = 0.05;
// How far a grid line stops short of a text.
constexpr double kGridClearance = 1.0 / 72;
// The band of a line of text its letters take, in ems from the baseline: the capitals and tall
// letters of the sheet's fonts reach 0.73 above it, their descenders 0.21 below.
constexpr double kLetterAscent = 0.73;
constexpr double kLetterDescent = 0.21;

// The size, never below 4 points, at which the text fits on one line `room` wide in the writer's
// current font: its current size when it already fits.
inline double oneLineSize(veDAD& writer, const std::string& text, double room) {
  if (!(room > 0)) return writer.GetFontSize();
  return PDFExtends::ShrinkToFit(writer, room, 0, text, PDFExtends::TextLayout::OneLine).size;
}

// The text in lines no wider than the room at the writer's size, broken after hyphens and at
// blanks (which are dropped), each line as full as it will go. A piece wider than the room by
// itself stands on a line of its own, or (betweenLetters) is broken between its letters, so that
// no line leaves the room.
std::vector<std::string> brokenToWidth(veDAD& writer, const std::string& text, double room, bool betweenLetters);

}  // namespace qv::fencelog
