// The arithmetic of the month calendar: month lengths, the weekday a month starts on, the page
// geometry for a size, and which cell a point falls in.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace qv::calendar {

// Days of a month in the Gregorian calendar; 0 for a month outside 1 to 12.
int daysOfMonth(int month, int year);
// Weekday of day 1 of the month, 1 = Sunday to 7 = Saturday.
int weekdayOfFirst(int month, int year);
// "January" to "December"; empty outside 1 to 12.
std::string monthName(int month);

// The page's header height and cell size for a control of width x height pixels whose header
// picture is pictureHeight high: the header grows until the rest divides into six rows.
struct Geometry {
  int headerbreak = 0;
  double dayheight = 0;
  double daywidth = 0;
};
Geometry geometry(double width, double height, int pictureHeight);

// The grid cell (column 1 to 7, row 1 to 6) of a press in the day grid, or nothing for a press
// in the header, outside the grid, or before the page has been laid out (cell size 0).
struct Cell {
  int column = 0;
  int row = 0;
};
std::optional<Cell> cellAt(double x, double y, const Geometry& page);

// The 42 cells of a month's page, row by row from Sunday: the last days of the month before
// (leading), the days of the month, then 1, 2, 3 ... of the month after (trailing).
enum class CellKind { Leading, Day, Trailing };
struct PageCell {
  int number = 0;
  CellKind kind = CellKind::Day;
};
std::array<PageCell, 42> pageCells(int month, int year);

// A month moved by step (+1 or -1), wrapping round the year.
void stepMonth(int& month, int& year, int step);

}  // namespace qv::calendar
