// A developer's aid for laying out splitters: placed in a window, it stretches over the whole
// window and shows, over the controls, what a splitter in debug mode knows: its frame and band
// of positions in green, its stop zones in blue with labels, and the controls it moves in red
// (crossed out when hidden). Marks are kept in an off-screen picture, slightly see-through.
#pragma once

#include <QImage>
#include <QWidget>

#include <string>

class SmartSplitter;
class SplitterControl;

class CanvasSmartSplitterDebugger : public QWidget {
  Q_OBJECT

 public:
  bool debug = false;
  QImage p;
  int boxHeight = 0;
  int minXdrawn = 0, minYdrawn = 0, maxXdrawn = 0, maxYdrawn = 0;
  int lastWidth = 0, lastHeight = 0;
  bool alreadyWarned = false;

  explicit CanvasSmartSplitterDebugger(QWidget* parent = nullptr);

  void clearP();
  void markControl(SplitterControl* control);
  void markSplitter(SmartSplitter* splitter, int minLimit, int maxLimit, bool vertical);

  // True when there is no picture after the call.
  bool createP();
  void drawBox(int left, int top, int width, int height, bool visible);
  void drawBoxedString(const std::string& text, int x, int y, int alignment);
  void drawLine(int x1, int y1, int x2, int y2);
  void drawRect(int x, int y, int width, int height);
  void drawX(int left, int top, int width, int height);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void open();
  QColor markColour(int maskGrey) const;
  QColor colour_ = Qt::black;
  bool opened_ = false;
};
