// Where the groundwater marks of a column stand on the page being drawn, so that the texts the
// column writes can keep clear of them.
#pragma once

#include <vector>

class Column;
class veDAD;

namespace qv::print {

struct ColumnPlace;
// What waterMarkBoxes last found for a column on its page, kept with the column's place.
struct WaterMarkCache;

// A box on the page in inches from its top-left corner.
struct PageBox {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// The boxes of the groundwater marks Column::PrintWater draws in the column on this page, a
// point clear all round: for each level its line from the column's edge and the triangle with the
// lines under it, and each note where the column's placer sets it beside them among the texts
// recorded so far, measured in the writer's current font at the column's font size.
// Empty when the column shows no water. The place is the column's on this page, with the texts
// its renderers have recorded so far. Asked again on the same place while nothing it is measured
// from has changed, it answers from what it found before.
std::vector<PageBox> waterMarkBoxes(const ColumnPlace& place, veDAD& pdf);

}  // namespace qv::print
