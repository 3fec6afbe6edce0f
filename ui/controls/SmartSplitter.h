// A splitter bar: a thin self-painting control between groups of controls. The user drags it
// along one axis (a bar taller than wide moves left and right); it stays within its limits,
// stops at or snaps to them, and moves, resizes, centres, hides and shows the controls attached
// to it. At start-up it measures its window, derives the limits it was not given and attaches
// the controls that touch it when the window attached none.
//
// The bar reaches its window and the controls through the splitter adapters (SplitterWindow,
// SplitterControl); a widget placed in a window uses the Qt ones by default.
#pragma once

#include <QColor>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ui/controls/SplitterControl.h"
#include "ui/controls/SplitterWindow.h"

class CanvasSmartSplitterDebugger;
class QtSplitterWindow;

class SmartSplitter : public QWidget {
  Q_OBJECT

 public:
  struct Events {
    std::function<void()> Close;
    std::function<void(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseDrag;
    std::function<void()> MouseEnter;
    std::function<void(int x, int y)> MouseUp;
    std::function<void(int distance)> Moved;
    std::function<void()> Open;
    std::function<void(QPainter& g)> Paint;
  };
  Events events;

  // Orientation and start-up.
  bool isVertical = false;
  bool SwapOrientation = false;
  bool initializingSmartSplitter = false;
  bool initializedSmartSplitter = false;
  // Limits and stop zones.
  int MinLimit = 0;
  int MaxLimit = 0;
  int MinLimitOffset = 0;
  int MaxLimitOffset = 0;
  bool minLimitPropSet = false;
  bool maxLimitPropSet = false;
  bool minLimitOffsetPropSet = false;
  bool maxLimitOffsetPropSet = false;
  bool StopAtMinOffset = false;
  bool StopAtMaxOffset = false;
  bool atMinLimit = false;
  bool atMaxLimit = false;
  SplitterControl* minAttachedControl = nullptr;
  SplitterControl* maxAttachedControl = nullptr;
  // Proportion and the state at open.
  int proportionMin = 0;
  int proportionMax = 0;
  double proportionValue = 0;
  int positionAtOpen = 0;
  double proportionAtOpen = 0;
  int windowSizeAtOpen = 0;
  int windowSizeLast = 0;
  bool StayProportional = false;
  bool DisableLiveDrag = false;
  // The press under way.
  bool mouseDownTriggered = false;
  int mouseDownX = 0;
  int mouseDownY = 0;
  int positionAtMouseDown = 0;
  bool showWarningsDialogs = false;
  bool doNotAttachEmbeddedControls = false;
  // The attached controls and their settings, parallel arrays in attach order.
  std::vector<SplitterControl*> attachedControl;
  std::vector<bool> attachedControlBehind;
  std::vector<std::int64_t> attachedControlMinSizeVisible;
  std::vector<bool> attachedControlNormallyVisible;
  std::vector<bool> attachedControlShouldCenter;
  std::vector<bool> attachedControlShouldMove;
  std::vector<bool> attachedControlShouldResize;
  std::vector<std::int64_t> attachedControlSize;
  // The grip.
  int HandleType = 0;
  int handleCount = 0;
  bool handleDimple = false;
  bool handleLarge = false;
  bool conceal = false;
  bool backgroundDark = false;
  QColor colorDark = Qt::black, colorDarkDisabled = Qt::black;
  QColor colorLight = Qt::black, colorLightDisabled = Qt::black;
  QColor colorMedium = Qt::black, colorMediumDisabled = Qt::black;
  using DimpleTable = std::array<std::array<double, 6>, 6>;  // [column][row], 1 to 5 used
  DimpleTable dimplePixelValue{};
  DimpleTable dimplePixelValueDisabled{};
  // The debug overlay.
  bool Debug = false;
  CanvasSmartSplitterDebugger* debugCanvas = nullptr;

  explicit SmartSplitter(QWidget* parent = nullptr);
  ~SmartSplitter() override;

  // Replaces the window and this bar's own control as the splitter sees them (tests drive the
  // splitter over a tree of their own this way). Neither is owned.
  void setAdapters(SplitterWindow* window, SplitterControl* self);
  SplitterWindow* splitterWindow();
  SplitterControl* self();

  void attach(SplitterControl* control);
  void attachNearbyControls();
  void behave();
  void moveDistance(int distance, bool relayout);
  int position();
  double proportion();
  void resetPosition();
  void setAttachedControlMinSizeVisible(SplitterControl* control, std::int64_t value);
  void setAttachedControlNormallyVisible(SplitterControl* control, bool value);
  void setAttachedControlShouldCenter(SplitterControl* control, bool value);
  void setAttachedControlShouldMove(SplitterControl* control, bool value);
  void setAttachedControlShouldResize(SplitterControl* control, bool value);
  void setConceal(bool value);
  void setDebug(bool value);
  void setHandleType(int type);
  void setMaxAttachedControl(SplitterControl* control, bool onlyIfFarther);
  void setMaxLimit(int limit);
  void setMaxLimitOffset(int offset);
  void setMaxLimitOffset(SplitterControl* control);
  void setMinAttachedControl(SplitterControl* control, bool onlyIfFarther);
  void setMinLimit(int limit);
  void setMinLimitOffset(int offset);
  void setMinLimitOffset(SplitterControl* control);
  void setPosition(int position);
  // Any value: a double is a proportion; with warnings on, anything else that is not 0 or 1 is
  // refused with a message.
  using ProportionValue = std::variant<double, float, std::int64_t, int, bool, std::string>;
  void setProportion(const ProportionValue& value);
  void unAttach(SplitterControl* control, bool quiet);
  void unAttachAllControls();

  // The framework events, callable by tests as a press on the bar would call them.
  bool handleMouseDown(int x, int y);
  void handleMouseDrag(int x, int y);
  void handleMouseUp(int x, int y);
  void handleMouseEnter();
  void handleOpen();
  void handleClose();
  void handlePaint(QPainter& g);

  // The grey of brightness v (0 to 1), each channel v x 255 rounded half up.
  static QColor grey(double v);

  // Private steps, public for the tests of the adjustment rules.
  void adjustAttachedControls(int distance, bool noCascade);
  void assignLimits();
  bool controlCommonlyHasEmbeddedControls(SplitterControl* control) const;
  std::int64_t suggestMinSizeControlShouldBeVisible(SplitterControl* control) const;
  std::int64_t suggestOffsetSizeForControl(SplitterControl* control) const;
  bool suggestWhetherControlShouldResize(SplitterControl* control) const;
  void initializeSmartSplitter();
  bool warningIfNonAttached(const std::string& methodName);
  void warningForControlNotAttached(SplitterControl* control, const std::string& methodName);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void assignCursor();
  void drawBar(QPainter& g, int x, int y);
  void drawDimple(QPainter& g, int x, int y);
  void drawHandle(QPainter& g);
  void refreshDebugCanvas(bool clearFirst);
  void fillDimpleTables();
  void assignPalette();
  bool dimmed() const;
  void repaintNow();
  void message(const std::string& text) const;
  int indexOf(const SplitterControl* control) const;
  int pos(const SplitterControl* c) const { return isVertical ? c->Left() : c->Top(); }
  int ext(const SplitterControl* c) const { return isVertical ? c->Width() : c->Height(); }
  int windowSize();
  void setPos(SplitterControl* c, int value) { isVertical ? c->setLeft(value) : c->setTop(value); }
  void setExt(SplitterControl* c, int value) { isVertical ? c->setWidth(value) : c->setHeight(value); }
  std::string name() const;

  SplitterWindow* window_ = nullptr;
  SplitterControl* self_ = nullptr;
  std::unique_ptr<QtSplitterWindow> ownWindow_;
  QWidget* watchedWindow_ = nullptr;
};
