// The arithmetic of the log window's layout, without any widget: normal or compact mode for a
// content height, where the header page and the data tabs go, and the three-column grid of the
// log header fields for the width of their group box. Positions are content coordinates.
#pragma once

#include <array>

namespace qv::logwindow {

// Below this content height the header page and the data tabs share one place.
inline constexpr int kCompactBelow = 600;
inline constexpr int kHeaderCount = 18;
// How far the "Auto" boxes push the "Sampling Method" and "Total Depth" fields to the right.
inline constexpr int kAutoBoxWidth = 55;

inline bool isCompact(int contentHeight) { return contentHeight < kCompactBelow; }

struct Band {
  int top = 0;
  int height = 0;
};

// Normal mode: the header page and below it the data tabs down to the status bar.
Band normalHeaders();
Band normalData(int contentHeight, int statusBarHeight);
// Compact mode: both under the button strip, down to the status bar.
Band compactPage(int contentHeight, int statusBarHeight);

struct HeaderGrid {
  std::array<int, kHeaderCount> labelLeft{};
  std::array<int, kHeaderCount> fieldLeft{};
  std::array<int, kHeaderCount> fieldWidth{};
  int autoSamplersLeft = 0;
  int autoDepthLeft = 0;
  // The common field width before the "Auto" shift and the "Location" widening.
  int fieldWidthF = 0;
};

// The header grid for a group box at groupLeft, groupWidth wide, whose labels keep the widths
// given (indexes 4 to 17 are used). The fields share what is left in three columns; the
// "Location" field (13) runs to the end of the third column and the fields after the "Auto"
// boxes (12, 15) give them their place. A width that would fall below one pixel is held at one.
HeaderGrid layoutHeaderGrid(int groupLeft, int groupWidth, const std::array<int, kHeaderCount>& labelWidth);

}  // namespace qv::logwindow
