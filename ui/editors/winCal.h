// "Pick a Date": the month calendar and an OK button that ends the window's modal run. Its
// caller reads the calendar's shown month, year and picked day afterwards.
#pragma once

#include <QDialog>

#include <optional>
#include <string>

class iCalMiniCalendar;
class ZtPushButton;

class winCal : public QDialog {
  Q_OBJECT

 public:
  explicit winCal(QWidget* parent = nullptr);

  iCalMiniCalendar* iCalMiniCalendar1 = nullptr;
  ZtPushButton* PushButton1 = nullptr;

  void PushButton1_Action();

  // The picked date as month/day/year without leading zeros ("7/4/2026"), or nothing when no
  // day of the shown month is picked.
  std::optional<std::string> pickedDateText() const;

 protected:
  // The window has no cancel: Escape does nothing.
  void reject() override {}
  void resizeEvent(QResizeEvent* event) override;
};
