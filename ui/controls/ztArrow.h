// A dimension arrow: a line along the control's longer side with a filled head at each end, both
// pointing outwards.
#pragma once

#include <QWidget>

#include <cstdint>

class QPainter;

class ztArrow : public QWidget {
  Q_OBJECT

 public:
  explicit ztArrow(QWidget* parent = nullptr);

  // The line from (x1, y1) to (x2, y2) with a head at each end, width wide at its base and
  // length long, in the painter's pen colour.
  static void DrawArrow(QPainter& g, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                        std::int64_t width, std::int64_t length);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
