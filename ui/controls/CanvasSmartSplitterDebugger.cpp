#include "ui/controls/CanvasSmartSplitterDebugger.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

#include "base/Dialogs.h"
#include "ui/controls/SmartSplitter.h"

CanvasSmartSplitterDebugger::CanvasSmartSplitterDebugger(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_TranslucentBackground);
}

void CanvasSmartSplitterDebugger::open() {
  if (opened_) return;
  opened_ = true;
  if (QWidget* holder = parentWidget()) {
    holder->installEventFilter(this);
    setGeometry(0, 0, holder->width(), holder->height());
  }
  boxHeight = 11;
  raise();
}

void CanvasSmartSplitterDebugger::showEvent(QShowEvent* event) {
  open();
  QWidget::showEvent(event);
}

bool CanvasSmartSplitterDebugger::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
  }
  return QWidget::eventFilter(watched, event);
}

bool CanvasSmartSplitterDebugger::createP() {
  if (debug && p.isNull()) {
    QSize size(1920, 1080);
    if (QScreen* screen = QGuiApplication::primaryScreen()) size = screen->size();
    p = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (p.isNull()) {
      if (!alreadyWarned) {
        alreadyWarned = true;
        qv::dialogs().showMessage("CanvasSmartSplitterDebugger can not be initialized.   Not enough available memory.",
                                  qv::MessageKind::Error);
      }
    } else {
      p.fill(Qt::transparent);
    }
  }
  return p.isNull();
}

void CanvasSmartSplitterDebugger::clearP() {
  if (createP()) return;
  QPainter g(&p);
  g.setCompositionMode(QPainter::CompositionMode_Source);
  g.fillRect(0, 0, width(), height(), Qt::transparent);
  minXdrawn = width();
  minYdrawn = height();
  maxXdrawn = 0;
  maxYdrawn = 0;
}

// A mark's opacity follows its grey in the mask: #444444 lies over the window slightly
// see-through, #222222 less so.
QColor CanvasSmartSplitterDebugger::markColour(int maskGrey) const {
  QColor c = colour_;
  c.setAlpha(255 - maskGrey);
  return c;
}

void CanvasSmartSplitterDebugger::drawLine(int x1, int y1, int x2, int y2) {
  if (p.isNull()) return;
  QPainter g(&p);
  g.setPen(QPen(markColour(0x44), 2));
  g.drawLine(x1, y1, x2, y2);
}

void CanvasSmartSplitterDebugger::drawRect(int x, int y, int width, int height) {
  if (p.isNull()) return;
  QPainter g(&p);
  g.setPen(QPen(markColour(0x44), 2));
  g.drawRect(x, y, width, height);
  minXdrawn = std::min(minXdrawn, x);
  minYdrawn = std::min(minYdrawn, y);
  maxXdrawn = std::max(maxXdrawn, x + width);
  maxYdrawn = std::max(maxYdrawn, y + height);
}

void CanvasSmartSplitterDebugger::drawBoxedString(const std::string& text, int x, int y, int alignment) {
  if (p.isNull()) return;
  QFont font(QStringLiteral("Geneva"), 9);
  font.setBold(true);
  QString label = QString::fromStdString(text);
  int w = static_cast<int>(QFontMetricsF(font).horizontalAdvance(label) + 2);
  if (alignment == 1) x -= w / 2;
  if (alignment == 2) x -= w;
  QPainter g(&p);
  g.fillRect(x, y, w, boxHeight, markColour(0x22));
  g.setFont(font);
  g.setPen(SmartSplitter::grey(0.94));
  g.drawText(QPoint(x + 1, y + 9), label);
}

void CanvasSmartSplitterDebugger::drawX(int left, int top, int width, int height) {
  drawLine(left, top, left + width - 2, top + height - 2);
  drawLine(left, top + height - 2, left + width - 2, top);
}

void CanvasSmartSplitterDebugger::drawBox(int left, int top, int width, int height, bool visible) {
  drawRect(left, top, width, height);
  if (!visible) drawX(left, top, width, height);
}

void CanvasSmartSplitterDebugger::markControl(SplitterControl* control) {
  if (p.isNull() || !control) return;
  colour_ = QColor(200, 0, 0);
  drawBox(control->Left(), control->Top(), control->Width(), control->Height(), control->Visible());
}

void CanvasSmartSplitterDebugger::markSplitter(SmartSplitter* splitter, int a, int b, bool vertical) {
  if (p.isNull() || !splitter) return;
  SplitterControl* bar = splitter->self();
  const int mo = splitter->MinLimitOffset;
  const int xo = splitter->MaxLimitOffset;
  const int bh = boxHeight;
  const QColor green(0, 150, 0);
  const QColor blue(0, 0, 150);
  colour_ = green;
  drawBox(bar->Left(), bar->Top(), bar->Width(), bar->Height(), bar->Visible());
  if (vertical) {
    const int T = bar->Top();
    const int H = bar->Height();
    colour_ = blue;
    drawLine(a + mo, T, a + mo, T + H - 2);
    drawBoxedString("minLOffset=" + std::to_string(mo), a + mo, H / 2 + T - bh, 0);
    drawLine(b - xo, T, b - xo, T + H - 2);
    drawBoxedString("maxLOffset=" + std::to_string(xo), b - xo, H / 2 + T, 2);
    colour_ = green;
    drawRect(a, T, b - a, H);
    drawLine(a + 20, T, b - 22, T + H - 2);
    drawBoxedString("minLimit=" + std::to_string(a), a, T, 0);
    drawBoxedString("maxLimit=" + std::to_string(b), b, T + H - bh, 2);
  } else {
    const int L = bar->Left();
    const int W = bar->Width();
    colour_ = blue;
    drawLine(L, a + mo, L + W - 2, a + mo);
    drawBoxedString("minLOffset=" + std::to_string(mo), W / 2 + L, a + mo, 1);
    drawLine(L, b - xo, L + W - 2, b - xo);
    drawBoxedString("maxLOffset=" + std::to_string(xo), W / 2 + L, b - xo - bh + 2, 1);
    colour_ = green;
    drawRect(L, a, W, b - a);
    drawLine(L + 20, a, L + W - 22, b - 2);
    drawBoxedString("minLimit=" + std::to_string(a), L, a, 0);
    drawBoxedString("maxLimit=" + std::to_string(b), L + W, b - bh, 2);
  }
}

void CanvasSmartSplitterDebugger::paintEvent(QPaintEvent*) {
  if (debug && !p.isNull() && maxXdrawn > minXdrawn && maxYdrawn > minYdrawn) {
    QPainter g(this);
    QRect box(minXdrawn, minYdrawn, maxXdrawn - minXdrawn + 1, maxYdrawn - minYdrawn + 1);
    g.drawImage(box.topLeft(), p, box);
  }
  if (width() != lastWidth || height() != lastHeight) clearP();
  lastWidth = width();
  lastHeight = height();
}
