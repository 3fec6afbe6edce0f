// The pop-up of paper-size names that page templates and fence sheets use. A name ending in R is
// the same paper turned to landscape. The list fills itself when the control is made (the
// control opens with its window).
#pragma once

#include <QComboBox>

class PaperSizePopup : public QComboBox {
  Q_OBJECT

 public:
  explicit PaperSizePopup(QWidget* parent = nullptr);
};
