/*
 * Draws one month as a calendar page and lets the user pick a day or change the month with the
 * mouse. Construction loads the pictures and takes the current date; from then on currentmonth and
 * currentyear say which page is shown, and selectednumber which day is highlighted. Each paint
 * recomputes the cell sizes and refills dategrid, the table from cell to day number. MouseDown
 * reads both, so a click is judged by the page as last painted. Mouse handlers change only the
 * state and request a repaint.
 */
#include "ui/editors/iCalMiniCalendar.h"

#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QWheelEvent>

#include <cmath>

#include "ui/editors/CalendarMonth.h"
#include "ui/editors/CalendarPictures.h"

namespace {

// Splits 0xRRGGBB into its channels: 0xC6CAD2 gives 198, 202, 210.
QColor rgb(unsigned value) { return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF); }

int itrunc(double v) { return static_cast<int>(std::trunc(v)); }

// The pixels are stored row by row, so in a picture 10 wide the pixel at x 3, y 2 is entry 23. The
// OR sets the top byte, making each pixel opaque.
QImage toImage(const qv::calendar::Picture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      image.setPixel(x, y, 0xFF000000u | picture.pixels[static_cast<std::size_t>(y * picture.width + x)]);
  return image;
}

// Text drawn twice: the shadow copy one pixel lower, then the face.
void emboss(QPainter& g, double x, double y, const QString& text, unsigned shadow, unsigned face) {
  g.setPen(rgb(shadow));
  g.drawText(QPointF(x, y + 1), text);
  g.setPen(rgb(face));
  g.drawText(QPointF(x, y), text);
}

}  // namespace

// Hands out a reference to one shared clock, so assigning to it changes the date source for all
// calendars. In today()() the first call fetches the clock and the second one runs it; an empty
// function there would throw.
std::function<QDate()>& iCalMiniCalendar::today() {
  static std::function<QDate()> clock = [] { return QDate::currentDate(); };
  return clock;
}

iCalMiniCalendar::iCalMiniCalendar(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  Event_Open();
}

// Runs in the constructor, so the pictures are ready before the first paint, which needs the
// header picture's height. Months are stored from index 1; selectednumber 0 means no day, as real
// days start at 1.
void iCalMiniCalendar::Event_Open() {
  loadpics();
  const QDate now = today()();
  currentday = now.day();
  currentmonth = now.month();
  currentyear = now.year();
  for (int m = 1; m <= 12; ++m) months[static_cast<std::size_t>(m)] = qv::calendar::monthName(m);
  selectednumber = 0;
}

void iCalMiniCalendar::loadpics() {
  // The pictures are assigned by position, so this list must keep the order of pictureTexts() and
  // be at least as long.
  QImage* targets[] = {&headerbgpic, &hilightpic, &shadowleft, &shadowright, &shadowtop,
                       &shadowbottom, &shadowUL,  &shadowUR,   &shadowLL,    &shadowLR};
  const auto& texts = qv::calendar::pictureTexts();
  for (std::size_t i = 0; i < texts.size(); ++i) *targets[i] = toImage(qv::calendar::decodePicture(texts[i].text));
}

int iCalMiniCalendar::DaysOfMonth(int month, int year) const { return qv::calendar::daysOfMonth(month, year); }
int iCalMiniCalendar::getlastday(int month, int year) const { return qv::calendar::daysOfMonth(month, year); }

std::string iCalMiniCalendar::MonthName(int month) const {
  if (month < 1 || month > 12) return {};
  return months[static_cast<std::size_t>(month)];
}

void iCalMiniCalendar::paintEvent(QPaintEvent*) {
  QPainter g(this);
  BuildiCalCalendar(g, currentday, currentmonth, currentyear);
}

void iCalMiniCalendar::BuildiCalCalendar(QPainter& g, int day, int month, int year) {
  // Cells outside the month stay 0, so clicking one clears the selection instead of keeping a day
  // from an earlier page.
  for (auto& column : dategrid) column.fill(0);
  const QDate now = today()();
  const double W = width(), H = height();
  QFont font(QStringLiteral("Helvetica Neue"));

  g.fillRect(QRectF(0, 0, W, H), rgb(0xC6CAD2));

  const qv::calendar::Geometry page = qv::calendar::geometry(W, H, headerbgpic.height());
  // Kept in members because MouseDown needs the same measures to turn a point into a cell.
  headerbreak = page.headerbreak;
  dayheight = page.dayheight;
  daywidth = page.daywidth;
  const int hb = headerbreak;
  const double dh = dayheight, dw = daywidth;

  g.drawImage(QRectF(0, 1, W, hb), headerbgpic);

  font.setPixelSize(13);
  font.setBold(true);
  g.setFont(font);
  const QString title = QString::fromStdString(MonthName(month)) + QLatin1Char(' ') + QString::number(year);
  // The title is centred by estimate, 6 pixels per character, not by measuring: "May 2024" has 8
  // characters and starts 24 pixels left of the middle.
  const double titleX = W / 2 - 3 * title.size();
  emboss(g, titleX, 20, title, 0xF6F6F6, 0x424242);

  font.setPixelSize(9);
  g.setFont(font);
  const char* labels[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  for (int i = 0; i < 7; ++i) {
    const QString label = QString::fromLatin1(labels[i]);
    const int x = itrunc(W / 7 * i + W / 7 / 2) - itrunc(QFontMetricsF(font).horizontalAdvance(label)) / 2;
    emboss(g, x, hb - 5, label, 0xF6F6F6, 0x424242);
  }

  font.setPixelSize(14);
  g.setFont(font);
  const QFontMetricsF metrics(font);
  // Each grid line is a darker line with a lighter one a pixel to its right or below. The six
  // passes give the lines between the seven columns and the top line of each of the six rows.
  for (int k = 1; k <= 6; ++k) {
    g.setPen(rgb(0xA1ABBA));
    g.drawLine(QPointF(k * dw, hb + 1), QPointF(k * dw, H - 1));
    g.setPen(rgb(0xD8D9DF));
    g.drawLine(QPointF(k * dw + 1, hb + 1), QPointF(k * dw + 1, H - 1));
    g.setPen(rgb(0xA1ABBA));
    g.drawLine(QPointF(1, hb + (k - 1) * dh), QPointF(W - 1, hb + (k - 1) * dh));
    g.setPen(rgb(0xD6D6DD));
    g.drawLine(QPointF(1, hb + (k - 1) * dh + 1), QPointF(W - 1, hb + (k - 1) * dh + 1));
  }

  // Rows count from 1 and entry 0 is unused. Truncating at each step keeps baselines on whole
  // pixels: with hb 40 and dh 30.5 they are 60, 90, 120.
  std::array<int, 7> baseline{};
  baseline[1] = itrunc(hb + dh / 2 + 14 / 2.0 - 2);
  for (int r = 2; r <= 6; ++r) baseline[static_cast<std::size_t>(r)] = itrunc(baseline[static_cast<std::size_t>(r - 1)] + dh);
  auto numberX = [&](int column, const QString& text) {
    return dw * column - dw / 2 - itrunc(metrics.horizontalAdvance(text)) / 2;
  };
  // Starts past the two-pixel grid lines; column 1 has no line at its left and so starts at 1.
  // With dw 30, column 3 covers x 62 to 90.
  auto shadedCell = [&](int column, int row, unsigned colour) {
    const double x = column == 1 ? 1 : (column - 1) * dw + 2;
    const double w = column == 1 ? dw - 1 : dw - 2;
    g.fillRect(QRectF(x, hb + 2 + (row - 1) * dh, w, dh - 2), rgb(colour));
  };

  // Leading days of the month before, the month's days, trailing days of the month after.
  const auto cells = qv::calendar::pageCells(month, year);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Turns the running index into 1-based places, seven to a row: index 9 is column 3, row 2. The
    // row must not pass 6, the last entry of baseline.
    const int column = static_cast<int>(i % 7) + 1, row = static_cast<int>(i / 7) + 1;
    const int d = cells[i].number;
    const QString text = QString::number(d);
    const double baselineY = baseline[static_cast<std::size_t>(row)];
    if (cells[i].kind != qv::calendar::CellKind::Day) {
      shadedCell(column, row, cells[i].kind == qv::calendar::CellKind::Leading ? 0xD9DDE4 : 0xD0D4DB);
      emboss(g, numberX(column, text), baselineY, text, 0xF6F6F6, 0xB3B3B3);
      continue;
    }
    dategrid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = d;
    bool marked = false;
    // The month and year test keeps the same day number from being marked on other pages.
    if (d == day && now.month() == currentmonth && now.year() == currentyear) {
      marked = true;
      const int x0 = itrunc((column - 1) * dw + 1);
      const int y0 = itrunc(hb + (row - 1) * dh);
      g.fillRect(QRectF(x0 - 1, y0, dw + 1, dh + 1), rgb(0x597299));
      // Corners are drawn at their own size, then the four edge pictures are stretched to fill the
      // gaps between them.
      g.drawImage(QPointF(x0 - 1, y0), shadowUL);
      g.drawImage(QPointF(x0 + dw - shadowUR.width(), y0), shadowUR);
      g.drawImage(QPointF(x0 - 1, y0 + dh - shadowLL.height()), shadowLL);
      g.drawImage(QPointF(x0 + dw - shadowLR.width(), y0 + dh - shadowLR.height()), shadowLR);
      g.drawImage(QRectF(x0 - 1, y0 + shadowUL.height(), shadowleft.width(), dh - shadowUL.height() - shadowLL.height()),
                  shadowleft);
      g.drawImage(QRectF(x0 - 1 + shadowUL.width(), y0, dw - shadowUL.width() - shadowUR.width() + 1, shadowtop.height()),
                  shadowtop);
      g.drawImage(QRectF(x0 + dw - shadowright.width(), y0 + shadowUR.height(), shadowright.width(),
                         dh - shadowUR.height() - shadowLR.height()),
                  shadowright);
      g.drawImage(QRectF(x0 - 1 + shadowLL.width(), y0 + dh - shadowLL.height(),
                         dw - shadowLL.width() - shadowLR.width() + 1, shadowbottom.height()),
                  shadowbottom);
    }
    // Drawn after today's mark, so it covers it when both fall on one day. Only the number is
    // remembered: after a month step the same number is highlighted, and 31 shows nowhere in a
    // shorter month.
    if (d == selectednumber) {
      marked = true;
      g.drawImage(QRectF((column - 1) * dw + 1, hb + (row - 1) * dh, dw, dh + 1), hilightpic);
      const double xl = (column - 1) * dw, xr = xl + dw, yt = hb + (row - 1) * dh, yb = yt + dh;
      g.setPen(rgb(0x596994));
      g.drawLine(QPointF(xl, yt), QPointF(xr, yt));
      g.setPen(rgb(0x566590));
      g.drawLine(QPointF(xl, yt), QPointF(xl, yb));
      g.setPen(rgb(0x687496));
      g.drawLine(QPointF(xr, yt), QPointF(xr, yb));
      g.setPen(rgb(0x546592));
      g.drawLine(QPointF(xl, yb), QPointF(xr, yb));
    }
    emboss(g, numberX(column, text), baselineY, text, marked ? 0x424242 : 0xF6F6F6, marked ? 0xFFFFFF : 0x4E4E4E);
  }

  g.setPen(Qt::NoPen);
  auto triangle = [&](unsigned colour, QPointF a, QPointF b, QPointF c) {
    g.setBrush(rgb(colour));
    g.drawPolygon(QPolygonF({a, b, c}));
  };
  // The arrows sit over the middle of the first and last columns, light copy first and one pixel
  // lower. MouseDown tests the same places, so both must change together.
  int c = itrunc(W / 7 / 2);
  triangle(0xF6F6F6, QPointF(c - 5, 15), QPointF(c + 5, 10), QPointF(c + 5, 20));
  triangle(0x4E4E4E, QPointF(c - 5, 14), QPointF(c + 5, 9), QPointF(c + 5, 19));
  c = itrunc(W / 7 * 6 + W / 7 / 2);
  triangle(0xF6F6F6, QPointF(c + 5, 15), QPointF(c - 5, 10), QPointF(c - 5, 20));
  triangle(0x4E4E4E, QPointF(c + 5, 14), QPointF(c - 5, 9), QPointF(c - 5, 19));
  // Without this the border rectangle would be filled and paint over the whole page.
  g.setBrush(Qt::NoBrush);

  g.setPen(rgb(0xABABAB));
  g.drawRect(QRectF(0, 0, W - 1, H - 1));
}

bool iCalMiniCalendar::MouseDown(int x, int y) {
  const qv::calendar::Geometry page{headerbreak, dayheight, daywidth};
  if (auto cell = qv::calendar::cellAt(x, y, page))
    selectednumber = dategrid[static_cast<std::size_t>(cell->column)][static_cast<std::size_t>(cell->row)];
  const double w = width();
  const double previous = w / 7 / 2, next = w / 7 * 6 + w / 7 / 2;
  // The arrows' hit areas reach 5 pixels to each side of the centre: at width 210, x 10 to 20 goes
  // back and 190 to 200 goes forward.
  if (y >= 10 && y <= 20) {
    if (x >= previous - 5 && x <= previous + 5)
      qv::calendar::stepMonth(currentmonth, currentyear, -1);
    else if (x >= next - 5 && x <= next + 5)
      qv::calendar::stepMonth(currentmonth, currentyear, +1);
  }
  update();
  return true;
}

// One event moves one month, however large the delta; a purely horizontal scroll changes nothing.
// The false result makes wheelEvent ignore the event, so Qt offers it to the parent widget too.
bool iCalMiniCalendar::MouseWheel(int, int, int, int deltaY) {
  if (deltaY < 0)
    qv::calendar::stepMonth(currentmonth, currentyear, +1);
  else if (deltaY > 0)
    qv::calendar::stepMonth(currentmonth, currentyear, -1);
  update();
  return false;
}

void iCalMiniCalendar::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (MouseDown(at.x(), at.y())) event->accept();
}

void iCalMiniCalendar::wheelEvent(QWheelEvent* event) {
  const QPoint at = event->position().toPoint();
  if (!MouseWheel(at.x(), at.y(), event->angleDelta().x(), event->angleDelta().y())) event->ignore();
}
