// An editable combo box that selects its whole text on focus and, with bAutoComplete, completes
// what the user types from its own entries (the first entry in list order that begins with the
// typed text and is longer), leaving the completed part selected after the caret.
#pragma once

#include <QComboBox>

#include <functional>
#include <string>

class ZtComboBox : public QComboBox {
  Q_OBJECT

 public:
  struct Events {
    // Every key the completion does not take, as its one character; true: handled.
    std::function<bool(const std::string& key)> KeyDown;
  };
  Events events;

  bool bAutoComplete = false;
  bool bAutoSelect = true;
  bool bCorrectCase = true;

  explicit ZtComboBox(QWidget* parent = nullptr);

  // The completion step for one key: true when the key was taken (completed or handled by the
  // window), false when the line edit should handle it as usual.
  bool KeyDown(const QString& key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
