/*
 * Adapts a widget to the control interface the splitter works with: sorts it into a kind by its
 * class, reports its place in window coordinates and turns new places back into parent
 * coordinates. Sizes go through the logical extent, so they may be negative while the widget holds
 * 0. The widget is held by a guarded pointer; once it is deleted, positions and sizes read as 0
 * and the setters do nothing. Size changes are passed on to the window object, so that a
 * container's contents can follow.
 */
#include "ui/controls/QtSplitterControl.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>


#include "ui/controls/CanvasSmartSplitterDebugger.h"
#include "ui/controls/LogicalExtent.h"
#include "ui/controls/QtSplitterWindow.h"
#include "ui/controls/SmartSplitter.h"
#include "ui/controls/Statusbar.h"
#include "ui/controls/ZtLabel.h"
#include "ui/controls/colorButton.h"
#include "ui/controls/ztArrow.h"

QtSplitterControl::QtSplitterControl(QWidget* widget, QtSplitterWindow* window) : widget_(widget), window_(window) {}

// The first match wins, so the order matters. Labels, stacked panels, item views and text edits
// are all QFrames in Qt, which is why the QFrame test has to come after theirs.
SplitterControl::Kind QtSplitterControl::kindOf(const QWidget* w) {
  if (!w) return Kind::NotPositionable;
  if (qobject_cast<const SmartSplitter*>(w)) return Kind::Splitter;
  if (qobject_cast<const QTabWidget*>(w)) return Kind::TabPanel;
  if (qobject_cast<const QStackedWidget*>(w)) return Kind::PagePanel;
  if (qobject_cast<const QGroupBox*>(w)) return Kind::GroupBox;
  if (qobject_cast<const Statusbar*>(w) || qobject_cast<const colorButton*>(w) || qobject_cast<const ztArrow*>(w) ||
      qobject_cast<const CanvasSmartSplitterDebugger*>(w)) {
    return Kind::Canvas;
  }
  if (qobject_cast<const QAbstractItemView*>(w)) return Kind::ListBox;
  if (qobject_cast<const QCheckBox*>(w)) return Kind::CheckBox;
  if (qobject_cast<const QRadioButton*>(w)) return Kind::RadioButton;
  if (qobject_cast<const QComboBox*>(w)) return Kind::PopupMenu;
  if (qobject_cast<const ZtLabel*>(w)) return Kind::ZtLabel;
  if (qobject_cast<const QLabel*>(w)) return Kind::Label;
  if (qobject_cast<const QLineEdit*>(w)) return Kind::TextField;
  if (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w)) return Kind::TextArea;
  if (qobject_cast<const QPushButton*>(w)) return Kind::PushButton;
  if (auto* frame = qobject_cast<const QFrame*>(w)) {
    if (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine) return Kind::Line;
    // The exact class name is compared because a qobject_cast would also accept subclasses. A
    // subclass without Q_OBJECT reports its base's name and so still counts as a rectangle.
    if (std::string(w->metaObject()->className()) == "QFrame") return Kind::Rectangle;
  }
  if (std::string(w->metaObject()->className()) == "QWidget") return Kind::Rectangle;
  return Kind::Other;
}

std::string QtSplitterControl::Name() const { return widget_ ? widget_->objectName().toStdString() : std::string(); }

SplitterControl::Kind QtSplitterControl::kind() const { return kindOf(widget_); }

// Null means that the widget sits directly in the window, or that it is gone.
SplitterControl* QtSplitterControl::Parent() const {
  if (!widget_) return nullptr;
  QWidget* container = window_->containerOf(widget_);
  return container ? window_->controlFor(container) : nullptr;
}

int QtSplitterControl::TabPanelIndex() const { return widget_ ? window_->pageOf(widget_) : 0; }

QPoint QtSplitterControl::origin() const {
  if (!widget_ || !window_->window()) return {};
  // mapTo needs the window to be an ancestor of the widget.
  return widget_->mapTo(window_->window(), QPoint(0, 0));
}

int QtSplitterControl::Left() const { return origin().x(); }

int QtSplitterControl::Top() const { return origin().y(); }

int QtSplitterControl::Width() const { return widget_ ? qv::controls::logicalWidth(widget_) : 0; }

int QtSplitterControl::Height() const { return widget_ ? qv::controls::logicalHeight(widget_) : 0; }

void QtSplitterControl::setLeft(int value) {
  if (!widget_) return;
  // The value is in window coordinates but move() takes parent coordinates, so the difference is
  // added: with x() 10, Left() 110 and value 130 the widget moves to 30.
  widget_->move(widget_->x() + value - Left(), widget_->y());
}

void QtSplitterControl::setTop(int value) {
  if (!widget_) return;
  widget_->move(widget_->x(), widget_->y() + value - Top());
}

void QtSplitterControl::setWidth(int value) {
  if (!widget_) return;
  // Read before the geometry is set, which overwrites the kept width. The change passed on is
  // between logical widths: from 5 to -3 it is -8, although the widget itself only shrinks to 0.
  const int before = Width();
  qv::controls::setLogicalGeometry(widget_, widget_->x(), widget_->y(), value, Height());
  window_->containerResized(widget_, value - before, 0);
}

void QtSplitterControl::setHeight(int value) {
  if (!widget_) return;
  const int before = Height();
  qv::controls::setLogicalGeometry(widget_, widget_->x(), widget_->y(), Width(), value);
  window_->containerResized(widget_, 0, value - before);
}

// isHidden() rather than isVisible(): a control whose ancestor is hidden still counts as visible
// unless it was hidden itself.
bool QtSplitterControl::Visible() const { return widget_ && !widget_->isHidden(); }

void QtSplitterControl::setVisible(bool value) {
  if (widget_) widget_->setVisible(value);
}

// A property that was never set reads as false, so a control is unlocked by default.
bool QtSplitterControl::LockLeft() const { return widget_ && widget_->property("LockLeft").toBool(); }
bool QtSplitterControl::LockRight() const { return widget_ && widget_->property("LockRight").toBool(); }
bool QtSplitterControl::LockTop() const { return widget_ && widget_->property("LockTop").toBool(); }
bool QtSplitterControl::LockBottom() const { return widget_ && widget_->property("LockBottom").toBool(); }

bool QtSplitterControl::MultiLine() const {
  if (auto* label = qobject_cast<const QLabel*>(widget_.data())) return label->wordWrap();
  return qobject_cast<const QPlainTextEdit*>(widget_.data()) || qobject_cast<const QTextEdit*>(widget_.data());
}

bool QtSplitterControl::ScrollBarVertical() const {
  auto* area = qobject_cast<const QAbstractScrollArea*>(widget_.data());
  // A bar shown as needed counts as present, whether or not it is on screen at the moment.
  return area && area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

bool QtSplitterControl::ScrollBarHorizontal() const {
  auto* area = qobject_cast<const QAbstractScrollArea*>(widget_.data());
  return area && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

SmartSplitter* QtSplitterControl::asSplitter() const { return qobject_cast<SmartSplitter*>(widget_.data()); }
