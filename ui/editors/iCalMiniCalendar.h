// A month calendar drawn on a canvas: a header with the month's name and two arrows, the weekday
// labels and a page of six weeks starting on Sunday. A click picks a day of the shown month; the
// arrows and the scroll wheel step through the months. The shown month, year and picked day are
// plain numbers that the window's caller reads.
#pragma once

#include <QDate>
#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <string>

class iCalMiniCalendar : public QWidget {
  Q_OBJECT

 public:
  explicit iCalMiniCalendar(QWidget* parent = nullptr);

  // The present moment's date; the system's unless a test sets another.
  static std::function<QDate()>& today();

  int currentday = 0;
  int currentmonth = 1;
  int currentyear = 2000;
  int selectednumber = 0;
  std::array<std::array<int, 7>, 8> dategrid{};  // [column 0..7][row 0..6]
  double dayheight = 0;
  double daywidth = 0;
  int headerbreak = 0;
  bool mondaystart = false;
  std::array<std::string, 14> months;

  QImage headerbgpic, hilightpic, shadowbottom, shadowleft, shadowLL, shadowLR, shadowright, shadowtop, shadowUL,
      shadowUR;

  void BuildiCalCalendar(QPainter& g, int day, int month, int year);
  int DaysOfMonth(int month, int year) const;
  int getlastday(int month, int year) const;
  void loadpics();
  std::string MonthName(int month) const;

  // The handlers, as a press or a wheel turn reaches them.
  bool MouseDown(int x, int y);
  bool MouseWheel(int x, int y, int deltaX, int deltaY);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void Event_Open();
};
