/*
 * Wraps the month calendar in a modal dialog and turns its numbers into a date text. Pressing the
 * button only hides the dialog, which ends exec() with result 0, so a caller learns of a pick from
 * pickedDateText and not from that result.
 */
#include "ui/editors/winCal.h"

#include <QResizeEvent>

#include "ui/controls/ZtPushButton.h"
#include "ui/editors/CalendarMonth.h"
#include "ui/editors/iCalMiniCalendar.h"

winCal::winCal(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("Pick a Date"));
  setModal(true);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  iCalMiniCalendar1 = new iCalMiniCalendar(this);
  iCalMiniCalendar1->setObjectName(QStringLiteral("iCalMiniCalendar1"));
  PushButton1 = new ZtPushButton(QStringLiteral("OK"), this);
  PushButton1->setObjectName(QStringLiteral("PushButton1"));
  PushButton1->setAutoDefault(false);
  PushButton1->setDefault(false);
  connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
  resize(196, 200);
  iCalMiniCalendar1->setGeometry(0, 0, 196, 163);
  PushButton1->setGeometry(130, 169, 60, 25);
}

void winCal::PushButton1_Action() { hide(); }

void winCal::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The calendar keeps its distance to every edge, the button to the right and bottom ones.
  iCalMiniCalendar1->setGeometry(0, 0, width(), height() - 37);
  // 66 is the button's width 60 plus a margin of 6, and 31 its height 25 plus 6, so 196 by 200
  // gives back 130, 169.
  PushButton1->move(width() - 66, height() - 31);
}

std::optional<std::string> winCal::pickedDateText() const {
  const int month = iCalMiniCalendar1->currentmonth, year = iCalMiniCalendar1->currentyear;
  const int day = iCalMiniCalendar1->selectednumber;
  // Day 0 means no pick; 31 with June shown also yields nothing.
  if (day < 1 || day > qv::calendar::daysOfMonth(month, year)) return std::nullopt;
  return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}
