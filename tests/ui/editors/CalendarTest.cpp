// The month calendar and "Pick a Date": month lengths and pages against Python's calendar module,
// the page geometry, the painted fills, the arrows and the wheel, presses before the first paint
// and outside the grid, the pictures, and the picked date.
#include <gtest/gtest.h>

#include <QTest>
#include <QWheelEvent>

#include <sstream>

#include "EditorTestSupport.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/editors/CalendarMonth.h"
#include "ui/editors/CalendarPictures.h"
#include "ui/editors/iCalMiniCalendar.h"
#include "ui/editors/winCal.h"

namespace {

namespace cal = qv::calendar;

class CalendarFixture : public ::testing::Test {
 protected:
  void SetUp() override { iCalMiniCalendar::today() = [this] { return now; }; }
  void TearDown() override { iCalMiniCalendar::today() = [] { return QDate::currentDate(); }; }
  QDate now{2026, 7, 17};
};

// The page of each month as Python's calendar module lays it out (weeks from Sunday), filled up
// to six weeks with the days of the month after.
TEST(CalendarMonth, PagesAgreeWithPythonsCalendar) {
  if (!qv::test::toolAvailable("python3")) GTEST_SKIP() << "python3 missing";
  const std::vector<std::pair<int, int>> months = {{2, 2015}, {1, 2026}, {2, 1900}, {2, 2000}, {2, 2100},
                                                   {2, 2024}, {2, 2023}, {12, 2026}, {3, 2026}, {7, 2026}};
  std::string arguments;
  for (const auto& [month, year] : months) arguments += " " + std::to_string(month) + " " + std::to_string(year);
  const auto result = qv::test::runCommand("python3 -c " + qv::test::shellQuote(R"(
import calendar, sys
c = calendar.Calendar(firstweekday=6)
a = [int(x) for x in sys.argv[1:]]
for month, year in zip(a[::2], a[1::2]):
    days = [d for week in c.monthdatescalendar(year, month) for d in week]
    nxt = days[-1]
    import datetime
    while len(days) < 42:
        nxt = nxt + datetime.timedelta(days=1)
        days.append(nxt)
    kinds = ['L' if d < datetime.date(year, month, 1) else ('D' if d.month == month else 'T') for d in days]
    print(calendar.monthrange(year, month)[1], (calendar.weekday(year, month, 1) + 1) % 7 + 1,
          ' '.join('%s%d' % (k, d.day) for k, d in zip(kinds, days)))
)") + arguments);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  std::istringstream lines(result.output);
  for (const auto& [month, year] : months) {
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    std::ostringstream ours;
    ours << cal::daysOfMonth(month, year) << ' ' << cal::weekdayOfFirst(month, year) << ' ';
    const auto cells = cal::pageCells(month, year);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i) ours << ' ';
      ours << (cells[i].kind == cal::CellKind::Leading ? 'L' : cells[i].kind == cal::CellKind::Day ? 'D' : 'T')
           << cells[i].number;
    }
    EXPECT_EQ(ours.str(), line) << month << "/" << year;
  }
}

TEST(CalendarMonth, MonthLengthsAndNames) {
  struct Case {
    int month, year, days;
  };
  // Century years are leap years only when divisible by 400.
  const std::vector<Case> cases = {{2, 1900, 28}, {2, 2000, 29}, {2, 2100, 28}, {2, 2024, 29}, {2, 2023, 28},
                                   {1, 2026, 31}, {4, 2026, 30}, {12, 2026, 31}, {0, 2026, 0},  {13, 2026, 0}};
  for (const Case& c : cases) EXPECT_EQ(cal::daysOfMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
  EXPECT_EQ(cal::monthName(1), "January");
  EXPECT_EQ(cal::monthName(12), "December");
  EXPECT_EQ(cal::monthName(0), "");
  EXPECT_EQ(cal::monthName(13), "");
}

TEST(CalendarMonth, GeometryAndHits) {
  const cal::Geometry page = cal::geometry(196, 163, 36);
  EXPECT_EQ(page.headerbreak, 37);
  EXPECT_DOUBLE_EQ(page.dayheight, 21);
  EXPECT_DOUBLE_EQ(page.daywidth, 28);
  const cal::Geometry taller = cal::geometry(196, 160, 36);
  EXPECT_EQ(taller.headerbreak, 40);
  EXPECT_DOUBLE_EQ(taller.dayheight, 20);

  struct Hit {
    double x, y;
    std::optional<std::pair<int, int>> cell;
  };
  const std::vector<Hit> hits = {
      {10, 30, std::nullopt},  // header
      {10, 38, std::nullopt},  // on the line below the header
      {1, 39, std::make_pair(1, 1)},     {28, 58, std::make_pair(1, 1)},   {29, 59, std::make_pair(2, 2)},
      {195, 162, std::make_pair(7, 6)},  {0, 100, std::make_pair(0, 0)},   // x = 0: no day
      {250, 100, std::make_pair(0, 0)},  {100, 400, std::make_pair(0, 0)}};  // outside the grid: no day
  for (const Hit& h : hits) {
    const auto cell = cal::cellAt(h.x, h.y, page);
    ASSERT_EQ(cell.has_value(), h.cell.has_value()) << h.x << "," << h.y;
    if (cell) EXPECT_EQ(std::make_pair(cell->column, cell->row), *h.cell) << h.x << "," << h.y;
  }
  // Before the first paint the cell size is 0: nothing is hit.
  EXPECT_FALSE(cal::cellAt(50, 100, cal::Geometry{}).has_value());
}

TEST(CalendarPictures, DecodedSizesAndPixels) {
  std::map<std::string, cal::Picture> pictures;
  for (const auto& text : cal::pictureTexts()) pictures[std::string(text.name)] = cal::decodePicture(text.text);
  const std::map<std::string, std::pair<int, int>> sizes = {
      {"headerbgpic", {1, 36}}, {"hilightpic", {1, 25}}, {"shadowtop", {1, 4}}, {"shadowbottom", {1, 4}},
      {"shadowleft", {4, 1}},   {"shadowright", {4, 1}}, {"shadowUL", {4, 4}},  {"shadowUR", {4, 4}},
      {"shadowLL", {4, 4}},     {"shadowLR", {4, 4}}};
  for (const auto& [name, size] : sizes)
    EXPECT_EQ(std::make_pair(pictures[name].width, pictures[name].height), size) << name;
  const std::map<std::string, std::pair<std::uint32_t, std::uint32_t>> ends = {
      {"headerbgpic", {0xEAECF1, 0xD3D8E1}}, {"hilightpic", {0x435683, 0x3F5383}}, {"shadowtop", {0x1E2A39, 0x5074A2}},
      {"shadowbottom", {0x5275A4, 0x415B81}}, {"shadowleft", {0x374C6A, 0x4F6E9F}}, {"shadowright", {0x4E6F9C, 0x4A5C76}},
      {"shadowUL", {0x1A222E, 0x4F6E9F}},    {"shadowUR", {0x1D2837, 0x4A5C76}},  {"shadowLL", {0x374D6C, 0x3F5A7E}},
      {"shadowLR", {0x4F709E, 0x45526A}}};
  for (const auto& [name, colours] : ends) {
    EXPECT_EQ(pictures[name].pixels.front(), colours.first) << name;
    EXPECT_EQ(pictures[name].pixels.back(), colours.second) << name;
  }
  EXPECT_EQ(pictures["shadowtop"].pixels, (std::vector<std::uint32_t>{0x1E2A39, 0x2C3C53, 0x425D82, 0x5074A2}));
  EXPECT_EQ(pictures["shadowright"].pixels, (std::vector<std::uint32_t>{0x4E6F9C, 0x4A6A96, 0x456088, 0x4A5C76}));
  EXPECT_EQ(pictures["hilightpic"].pixels[1], 0x96C8F6u);
  EXPECT_EQ(pictures["hilightpic"].pixels[13], 0x0B61E0u);
  // The fifth entry of a corner is the first pixel of its second row.
  const cal::Picture corner = cal::decodePicture("4|4|1,2,3,4,005006007,6,7,8,9,10,11,12,13,14,15,16");
  EXPECT_EQ(corner.pixels[4], 0x050607u);
  EXPECT_EQ(corner.pixels[0], 0u);  // an entry shorter than nine digits stays black
  EXPECT_TRUE(cal::decodePicture("garbage").pixels.empty());
  EXPECT_TRUE(cal::decodePicture("99999|99999|").pixels.empty());
}

TEST(CalendarPictures, GeneratorReproducesTheCommittedPictures) {
  const std::filesystem::path source = QV_SOURCE_DIR;
  const auto result =
      qv::test::runCommand("python3 " + qv::test::shellQuote((source / "scripts/calendar_pictures.py").string()));
  ASSERT_EQ(result.exitCode, 0) << result.output;
  EXPECT_EQ(result.output, qv::test::readFile(source / "ui/editors/CalendarPictures.cpp"));
}

QColor pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

bool near(const QColor& a, const QColor& b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

TEST_F(CalendarFixture, PickADateWindowAndItsPaintedFills) {
  now = QDate(2026, 7, 17);  // a Friday; July 2026 begins on a Wednesday
  winCal window;
  EXPECT_EQ(window.windowTitle(), "Pick a Date");
  EXPECT_EQ(window.size(), QSize(196, 200));
  EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
  iCalMiniCalendar* calendar = window.iCalMiniCalendar1;
  EXPECT_EQ(calendar->geometry(), QRect(0, 0, 196, 163));
  EXPECT_EQ(window.PushButton1->text(), "OK");
  EXPECT_EQ(calendar->currentmonth, 7);
  EXPECT_EQ(calendar->currentyear, 2026);
  EXPECT_EQ(calendar->selectednumber, 0);
  window.show();
  QApplication::processEvents();
  (void)calendar->grab();

  // Pick the 4th: column 7 (Saturday) of row 1.
  QTest::mouseClick(calendar, Qt::LeftButton, {}, QPoint(6 * 28 + 14, 37 + 10));
  EXPECT_EQ(calendar->selectednumber, 4);
  const QImage image = calendar->grab().toImage();
  qv::test::saveGrab(&window, "PickADate");
  EXPECT_EQ(calendar->headerbreak, 37);
  EXPECT_DOUBLE_EQ(calendar->daywidth, 28);
  EXPECT_DOUBLE_EQ(calendar->dayheight, 21);
  EXPECT_EQ(calendar->dategrid[4][1], 1);
  EXPECT_EQ(calendar->dategrid[6][3], 17);
  EXPECT_EQ(calendar->dategrid[6][5], 31);
  EXPECT_EQ(calendar->dategrid[1][1], 0);

  // Leading cell (June 28, column 1 row 1), trailing cell (August 1, column 7 row 5).
  EXPECT_EQ(pixel(image, 3, 37 + 5), QColor(0xD9, 0xDD, 0xE4));
  EXPECT_EQ(pixel(image, 6 * 28 + 4, 37 + 4 * 21 + 5), QColor(0xD0, 0xD4, 0xDB));
  // A day without a mark shows the background (July 8, column 4 row 2).
  EXPECT_EQ(pixel(image, 3 * 28 + 4, 37 + 21 + 5), QColor(0xC6, 0xCA, 0xD2));
  // The selected day's bar in its flat strong blue, the today mark's sunken fill.
  EXPECT_TRUE(near(pixel(image, 6 * 28 + 4, 37 + 17), QColor(11, 98, 224), 2)) << pixel(image, 6 * 28 + 4, 37 + 17).name().toStdString();
  EXPECT_EQ(pixel(image, 5 * 28 + 5, 37 + 2 * 21 + 6), QColor(0x59, 0x72, 0x99));
  // The frame round today's cell: dark outside, mid blue inside.
  EXPECT_TRUE(near(pixel(image, 5 * 28 + 12, 37 + 2 * 21), QColor(30, 42, 57), 3));
  // Header gradient, arrows and border.
  EXPECT_TRUE(near(pixel(image, 2, 2), QColor(234, 236, 241), 2));
  EXPECT_TRUE(near(pixel(image, 2, 30), QColor(213, 219, 228), 3));
  EXPECT_EQ(pixel(image, 14, 14), QColor(0x4E, 0x4E, 0x4E));
  EXPECT_EQ(pixel(image, 182, 14), QColor(0x4E, 0x4E, 0x4E));
  EXPECT_EQ(pixel(image, 0, 100), QColor(0xAB, 0xAB, 0xAB));
  // Grid lines between the columns.
  EXPECT_EQ(pixel(image, 28, 110), QColor(0xA1, 0xAB, 0xBA));
  EXPECT_EQ(pixel(image, 29, 110), QColor(0xD8, 0xD9, 0xDF));
  // ... and the two lines at the top of each row.
  EXPECT_EQ(pixel(image, 110, 37 + 3 * 21), QColor(0xA1, 0xAB, 0xBA));
  EXPECT_EQ(pixel(image, 110, 37 + 3 * 21 + 1), QColor(0xD6, 0xD6, 0xDD));

  // OK ends the run; the date comes back as month/day/year.
  QTest::mouseClick(window.PushButton1, Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.pickedDateText(), std::optional<std::string>("7/4/2026"));
}

TEST_F(CalendarFixture, ArrowsAndWheelWrapTheYear) {
  now = QDate(2026, 1, 9);
  winCal window;
  window.show();
  iCalMiniCalendar* calendar = window.iCalMiniCalendar1;
  QApplication::processEvents();
  auto shown = [&] { return std::make_pair(calendar->currentmonth, calendar->currentyear); };
  // Zones: x 9 to 19 and 177 to 187, y 10 to 20.
  struct Press {
    QPoint at;
    std::pair<int, int> after;
  };
  const std::vector<Press> presses = {{{14, 14}, {12, 2025}}, {{182, 14}, {1, 2026}}, {{9, 10}, {12, 2025}},
                                      {{187, 20}, {1, 2026}}, {{8, 14}, {1, 2026}},   {{14, 21}, {1, 2026}},
                                      {{98, 14}, {1, 2026}}};
  for (const Press& p : presses) {
    QTest::mouseClick(calendar, Qt::LeftButton, {}, p.at);
    EXPECT_EQ(shown(), p.after) << p.at.x() << "," << p.at.y();
  }
  calendar->currentmonth = 12;
  QTest::mouseClick(calendar, Qt::LeftButton, {}, QPoint(182, 14));
  EXPECT_EQ(shown(), std::make_pair(1, 2027));

  auto wheel = [&](int dx, int dy) {
    QWheelEvent event(QPointF(50, 80), calendar->mapToGlobal(QPointF(50, 80)), QPoint(), QPoint(dx, dy), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(calendar, &event);
  };
  wheel(0, 120);
  EXPECT_EQ(shown(), std::make_pair(12, 2026));
  wheel(0, -480);  // one event, one month
  EXPECT_EQ(shown(), std::make_pair(1, 2027));
  wheel(120, 0);
  EXPECT_EQ(shown(), std::make_pair(1, 2027));
}

TEST_F(CalendarFixture, SelectionFollowsTheDayNumberAcrossMonths) {
  now = QDate(2026, 1, 9);
  winCal window;
  window.show();
  iCalMiniCalendar* calendar = window.iCalMiniCalendar1;
  QApplication::processEvents();
  // January 2026 begins on a Thursday: the 31st stands in column 7 of row 5.
  QTest::mouseClick(calendar, Qt::LeftButton, {}, QPoint(6 * 28 + 10, 37 + 4 * 21 + 10));
  EXPECT_EQ(calendar->selectednumber, 31);
  // An arrow keeps the day; February has no 31st, so nothing is picked there.
  QTest::mouseClick(calendar, Qt::LeftButton, {}, QPoint(182, 14));
  EXPECT_EQ(calendar->selectednumber, 31);
  EXPECT_EQ(window.pickedDateText(), std::nullopt);
  // A click in the header keeps it; a click on a leading cell clears it.
  QTest::mouseClick(calendar, Qt::LeftButton, {}, QPoint(100, 30));
  EXPECT_EQ(calendar->selectednumber, 31);
  QTest::mouseClick(calendar, Qt::LeftButton, {}, QPoint(10, 37 + 10));
  EXPECT_EQ(calendar->selectednumber, 0);
  EXPECT_EQ(window.pickedDateText(), std::nullopt);
}

TEST_F(CalendarFixture, PressBeforeTheFirstPaintChangesNothing) {
  iCalMiniCalendar calendar;
  calendar.resize(196, 163);
  calendar.selectednumber = 12;
  EXPECT_TRUE(calendar.MouseDown(50, 100));
  EXPECT_EQ(calendar.selectednumber, 12);
  EXPECT_EQ(calendar.currentmonth, 7);
  // Outside the grid after a paint: no day, and no index past the page.
  (void)calendar.grab();
  calendar.MouseDown(500, 100);
  EXPECT_EQ(calendar.selectednumber, 0);
  calendar.selectednumber = 5;
  calendar.MouseDown(100, 900);
  EXPECT_EQ(calendar.selectednumber, 0);
}

TEST_F(CalendarFixture, TodayMarkOnlyInThePresentMonth) {
  now = QDate(2026, 7, 17);
  iCalMiniCalendar calendar;
  calendar.resize(196, 163);
  const QPoint inside(5 * 28 + 5, 37 + 2 * 21 + 6);
  EXPECT_EQ(calendar.grab().toImage().pixelColor(inside), QColor(0x59, 0x72, 0x99));
  calendar.MouseDown(182, 14);
  EXPECT_EQ(calendar.grab().toImage().pixelColor(inside), QColor(0xC6, 0xCA, 0xD2));
  calendar.MouseDown(14, 14);
  EXPECT_EQ(calendar.grab().toImage().pixelColor(inside), QColor(0x59, 0x72, 0x99));
}

TEST_F(CalendarFixture, EnlargingTheWindowEnlargesTheCalendar) {
  winCal window;
  window.show();
  window.resize(296, 300);
  QApplication::processEvents();
  EXPECT_EQ(window.iCalMiniCalendar1->geometry(), QRect(0, 0, 296, 263));
  EXPECT_EQ(window.PushButton1->geometry().topLeft(), QPoint(230, 269));
  (void)window.iCalMiniCalendar1->grab();
  EXPECT_GT(window.iCalMiniCalendar1->daywidth, 28);
}

}  // namespace
