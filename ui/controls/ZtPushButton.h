// The push button of the program's dialogs: when it opens it takes the height the program gives
// buttons on this system (LinuxHeight), whatever height its layout asked for.
#pragma once

#include <QPushButton>

#include <cstdint>

class ZtPushButton : public QPushButton {
  Q_OBJECT

 public:
  std::int64_t LinuxHeight = 25;
  std::int64_t MacHeight = 20;
  std::int64_t WindowsHeight = 25;

  explicit ZtPushButton(QWidget* parent = nullptr);
  explicit ZtPushButton(const QString& caption, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool opened_ = false;
};
