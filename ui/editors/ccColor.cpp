#include "ui/editors/ccColor.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/editors/winColorPicker.h"

ccColor::ccColor(QWidget* parent) : QWidget(parent) {
  resize(100, 22);
  setFocusPolicy(Qt::NoFocus);
  canvasColor = new QWidget(this);
  canvasColor->setObjectName(QStringLiteral("canvasColor"));
  canvasColor->setFocusPolicy(Qt::NoFocus);
  canvasColor->setAttribute(Qt::WA_TransparentForMouseEvents);
  canvasColor->setGeometry(0, 0, width(), height());
  canvasColor->installEventFilter(this);
}

void ccColor::canvasColor_Paint(QPainter& g) { g.fillRect(0, 0, canvasColor->width(), canvasColor->height(), currentColor); }

void ccColor::UpdateColor(const QColor& color) {
  currentColor = color;
  canvasColor->repaint();
}

void ccColor::mousePressEvent(QMouseEvent* event) {
  pressed_ = true;
  event->accept();
}

void ccColor::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (!pressed_) return;
  pressed_ = false;
  winColorPicker chooser;
  UpdateColor(chooser.ChooseColor(currentColor));
}

void ccColor::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  canvasColor->setGeometry(0, 0, width(), height());
}

bool ccColor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == canvasColor && event->type() == QEvent::Paint) {
    QPainter g(canvasColor);
    canvasColor_Paint(g);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
