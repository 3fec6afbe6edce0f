/*
 * Draws the line and its two heads from one polygon whose tip is at the origin, moved to each end
 * and turned to fit. paintEvent picks the longer side of the control and uses the shorter one as
 * the size of the heads.
 */
#include "ui/controls/ztArrow.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <cstdlib>
#include <numbers>

ztArrow::ztArrow(QWidget* parent) : QWidget(parent) {}

void ztArrow::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.setPen(QPen(Qt::black, 1));
  std::int64_t w = width();
  std::int64_t h = height();
  if (w < h) {
    // A control 10 wide and 60 high gets a line from (5, 0) to (5, 60) with heads 10 wide and 10
    // long. A square control takes the horizontal branch.
    DrawArrow(g, w / 2, 0, w / 2, h, w, w);
  } else {
    DrawArrow(g, 0, h / 2, w, h / 2, h, h);
  }
}

void ztArrow::DrawArrow(QPainter& g, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                        std::int64_t width, std::int64_t length) {
  double dx = static_cast<double>(x2 - x1);
  double dy = static_cast<double>(y2 - y1);
  bool mostlyVertical = std::abs(dy) > std::abs(dx);
  double half = static_cast<double>(width) / 2.0;
  double len = static_cast<double>(length);
  QPolygonF head;
  // The base lies on opposite sides of the tip in the two cases, which is why drawHead below gets
  // the angles at swapped ends.
  if (mostlyVertical) {
    head << QPointF(-len, half) << QPointF(0, 0) << QPointF(-len, -half);
  } else {
    head << QPointF(len, half) << QPointF(0, 0) << QPointF(len, -half);
  }
  QColor colour = g.pen().color();
  auto drawHead = [&](double angle, double x, double y) {
    g.save();
    g.translate(x, y);
    // atan2 gives radians, QPainter turns by degrees.
    g.rotate(angle * 180.0 / std::numbers::pi);
    g.setPen(Qt::NoPen);
    g.setBrush(colour);
    g.drawPolygon(head);
    g.restore();
  };
  double forward = std::atan2(dy, dx);
  double backward = std::atan2(-dy, -dx);
  if (mostlyVertical) {
    drawHead(forward, static_cast<double>(x2), static_cast<double>(y2));
    drawHead(backward, static_cast<double>(x1), static_cast<double>(y1));
    g.drawLine(QPoint(static_cast<int>(x1), static_cast<int>(y1 + 1)), QPoint(static_cast<int>(x2), static_cast<int>(y2 - 1)));
  } else {
    drawHead(forward, static_cast<double>(x1), static_cast<double>(y1));
    drawHead(backward, static_cast<double>(x2), static_cast<double>(y2));
    g.drawLine(QPoint(static_cast<int>(x1 - 1), static_cast<int>(y1)), QPoint(static_cast<int>(x2 + 1), static_cast<int>(y2)));
  }
}
