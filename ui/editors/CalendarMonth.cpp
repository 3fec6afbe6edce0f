/*
 * Works out a month's page from plain numbers and keeps no state. pageCells builds the 42 cells
 * from weekdayOfFirst and daysOfMonth, and cellAt turns a point into a grid position using the
 * sizes geometry returned.
 */
#include "ui/editors/CalendarMonth.h"

#include <array>
#include <cmath>

namespace qv::calendar {

int daysOfMonth(int month, int year) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
      return 31;
    case 4: case 6: case 9: case 11:
      return 30;
    case 2: {
      // 2000 is a leap year, 1900 is not.
      const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
      return leap ? 29 : 28;
    }
    default:
      return 0;
  }
}

int weekdayOfFirst(int month, int year) {
  // Zeller's congruence for day 1, in the Gregorian calendar.
  int m = month, y = year;
  // The formula counts January and February as months 13 and 14 of the year before.
  if (m < 3) {
    m += 12;
    y -= 1;
  }
  const int k = ((y % 100) + 100) % 100;
  const int j = static_cast<int>(std::floor(y / 100.0));
  // January 2024 becomes m = 13, k = 23, j = 20: 1 + 36 + 23 + 5 + 5 + 100 = 170, and 170 % 7 = 2,
  // a Monday.
  int h = (1 + (13 * (m + 1)) / 5 + k + k / 4 + static_cast<int>(std::floor(j / 4.0)) + 5 * j) % 7;
  if (h < 0) h += 7;
  // h: 0 = Saturday, 1 = Sunday, ... 6 = Friday.
  return h == 0 ? 7 : h;
}

std::string monthName(int month) {
  static const std::array<const char*, 12> names = {"January", "February", "March",     "April",   "May",      "June",
                                                    "July",    "August",   "September", "October", "November", "December"};
  if (month < 1 || month > 12) return {};
  return names[static_cast<std::size_t>(month - 1)];
}

Geometry geometry(double width, double height, int pictureHeight) {
  Geometry page;
  int hb = pictureHeight + 1;
  int c = static_cast<int>(std::trunc(height - hb));
  // A control too small for any row keeps the picture's header and gets no cells.
  if (c > 0) {
    // With height 200 and a picture 30 high, hb = 31 leaves 169. One step gives hb = 32 and 168,
    // so each row is 28 high.
    while (c % 6 != 0) {
      --c;
      ++hb;
    }
  }
  page.headerbreak = hb;
  page.dayheight = c > 0 ? (height - hb) / 6 : 0;
  page.daywidth = width > 0 ? width / 7 : 0;
  return page;
}

std::optional<Cell> cellAt(double x, double y, const Geometry& page) {
  if (page.daywidth <= 0 || page.dayheight <= 0) return std::nullopt;
  if (!(y > page.headerbreak + 1)) return std::nullopt;
  // Rounding up numbers the columns from 1: with cells 20 wide, x = 20 is still column 1 and x =
  // 20.5 is column 2.
  const int column = static_cast<int>(std::ceil(x / page.daywidth));
  const int row = static_cast<int>(std::ceil((y - page.headerbreak) / page.dayheight));
  if (column < 1 || column > 7 || row < 1 || row > 6) return Cell{0, 0};
  return Cell{column, row};
}

std::array<PageCell, 42> pageCells(int month, int year) {
  std::array<PageCell, 42> cells{};
  const int first = weekdayOfFirst(month, year);
  int previousMonth = month - 1, previousYear = year;
  if (previousMonth < 1) {
    previousMonth = 12;
    --previousYear;
  }
  const int previousLength = daysOfMonth(previousMonth, previousYear);
  std::size_t i = 0;
  // If the month starts on a Thursday (5) after one of 31 days, this writes 28, 29, 30, 31. At
  // most 6 leading cells and 31 days fit in the 42.
  for (int lead = first - 1; lead >= 1; --lead) cells[i++] = {previousLength - lead + 1, CellKind::Leading};
  for (int day = 1; day <= daysOfMonth(month, year) && i < cells.size(); ++day) cells[i++] = {day, CellKind::Day};
  for (int next = 1; i < cells.size(); ++next) cells[i++] = {next, CellKind::Trailing};
  return cells;
}

void stepMonth(int& month, int& year, int step) {
  // Wrapping goes straight to 12 or 1, so it is right only for steps of one month.
  month += step;
  if (month < 1) {
    month = 12;
    --year;
  } else if (month > 12) {
    month = 1;
    ++year;
  }
}

}  // namespace qv::calendar
