// A colour swatch: a rectangle filled with its colour, nothing else. A click opens a new Munsell
// chooser at the pointer, and whatever the chooser returns becomes the swatch's colour.
#pragma once

#include <QColor>
#include <QWidget>

class ccColor : public QWidget {
  Q_OBJECT

 public:
  QColor currentColor = QColor(255, 255, 255);
  // The drawing surface, covering the whole swatch.
  QWidget* canvasColor = nullptr;

  explicit ccColor(QWidget* parent = nullptr);

  QColor GetColor() const { return currentColor; }
  void SetColor(const QColor& color) { UpdateColor(color); }

  // Paints the canvas: its whole area in the current colour.
  void canvasColor_Paint(QPainter& g);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void UpdateColor(const QColor& color);
  bool pressed_ = false;
};
