/*
 * Works out where the log window's pages and header fields go, taking plain numbers and returning
 * plain structs, so that the caller, which holds the widgets, applies the results itself.
 */
#include "ui/logwindow/LogWindowLayout.h"

#include <algorithm>

namespace qv::logwindow {

Band normalHeaders() { return {0, 253}; }

// With a content height of 645 and a status bar of 25 this is 363 high, from 257 to 620.
Band normalData(int contentHeight, int statusBarHeight) { return {257, contentHeight - 257 - statusBarHeight}; }

Band compactPage(int contentHeight, int statusBarHeight) { return {25, contentHeight - 25 - statusBarHeight}; }

HeaderGrid layoutHeaderGrid(int groupLeft, int groupWidth, const std::array<int, kHeaderCount>& labelWidth) {
  HeaderGrid g;
  // The column width is worked out in floating point and truncated; the label width of the first
  // column stands for all three.
  const int F = static_cast<int>((groupWidth - 6) / 3.0) - labelWidth[4] - 5;
  const int width = std::max(F, 1);
  g.fieldWidthF = F;
  for (int r = 0; r <= 4; ++r) {
    const int j = 4 + r;
    g.labelLeft[j] = groupLeft + 1;
    g.fieldLeft[j] = g.labelLeft[j] + labelWidth[j] + 5;
    g.fieldWidth[j] = width;
    g.labelLeft[j + 5] = g.fieldLeft[j] + width;
    g.fieldLeft[j + 5] = g.labelLeft[j + 5] + labelWidth[j + 5] + 5;
    g.fieldWidth[j + 5] = width;
    // The third column has four rows only: for r = 4 the index would be 18, past the arrays.
    if (j + 10 < kHeaderCount) {
      g.labelLeft[j + 10] = g.fieldLeft[j + 5] + width;
      g.fieldLeft[j + 10] = g.labelLeft[j + 10] + labelWidth[j + 10] + 5;
      g.fieldWidth[j + 10] = width;
    }
  }
  g.fieldWidth[13] = std::max(g.fieldLeft[17] + g.fieldWidth[17] - g.fieldLeft[13], 1);
  // Read before the shift below, because the box stands where the field began.
  g.autoSamplersLeft = g.fieldLeft[12];
  g.fieldLeft[12] += kAutoBoxWidth;
  g.fieldWidth[12] = std::max(F - kAutoBoxWidth, 1);
  g.autoDepthLeft = g.fieldLeft[15];
  g.fieldLeft[15] += kAutoBoxWidth;
  g.fieldWidth[15] = std::max(F - kAutoBoxWidth, 1);
  return g;
}

}  // namespace qv::logwindow
