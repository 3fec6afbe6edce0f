// A colour swatch: its colour in a rounded rectangle with a black outline. A click opens the
// colour dialog preset to the colour; the swatch keeps what the dialog leaves (the colour
// chosen, or its own colour when the dialog is cancelled).
#pragma once

#include <QColor>
#include <QWidget>

class colorButton : public QWidget {
  Q_OBJECT

 public:
  QColor backColor = QColor(255, 255, 255);

  explicit colorButton(QWidget* parent = nullptr);

  // Stores the colour and redraws the swatch at once.
  void setBackColor(const QColor& value);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};
