/*
 * Paints the swatch from backColor and lets a mouse press replace that colour through a modal
 * dialog.
 */
#include "ui/controls/colorButton.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>

colorButton::colorButton(QWidget* parent) : QWidget(parent) {}

void colorButton::setBackColor(const QColor& value) {
  backColor = value;
  repaint();
}

void colorButton::paintEvent(QPaintEvent*) {
  QPainter g(this);
  QRectF area(0, 0, width(), height());
  g.setPen(Qt::NoPen);
  g.setBrush(backColor);
  g.drawRoundedRect(area, 3, 3);
  g.setBrush(Qt::NoBrush);
  g.setPen(QPen(Qt::black, 1));
  // Inset by half the pen width, so the 1-pixel outline lies inside the widget instead of being
  // cut at its edge.
  g.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
}

void colorButton::mousePressEvent(QMouseEvent* event) {
  event->accept();
  QColor start = backColor;
  QColor chosen = QColorDialog::getColor(start, this, QStringLiteral("Select a color"),
                                         QColorDialog::DontUseNativeDialog);
  // A cancelled dialog returns an invalid colour.
  setBackColor(chosen.isValid() ? chosen : start);
}
