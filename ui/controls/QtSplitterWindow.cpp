/*
 * Flattens the widget tree under a window into an indexed list of controls and hands out one
 * cached adapter per widget. ControlCount rebuilds the list and Control reads from it, so a loop
 * that counts on each pass sees the current tree. The list holds guarded pointers: an entry whose
 * widget has been deleted gives null.
 */
#include "ui/controls/QtSplitterWindow.h"

#include <QStackedWidget>
#include <QTabWidget>

QtSplitterWindow::QtSplitterWindow(QWidget* window) : window_(window) {}

namespace {

// Compound widgets whose children are parts of them, not controls placed in them.
bool isCompound(const QWidget* widget) {
  using Kind = SplitterControl::Kind;
  Kind kind = QtSplitterControl::kindOf(widget);
  // Descent stops at every kind but these four, so the children of a splitter or of an unknown
  // widget are not listed.
  return !(kind == Kind::TabPanel || kind == Kind::PagePanel || kind == Kind::GroupBox || kind == Kind::Rectangle);
}

}  // namespace

void QtSplitterWindow::collect(QWidget* container, std::vector<QWidget*>& out) const {
  if (auto* tabs = qobject_cast<QTabWidget*>(container)) {
    // Going straight to the pages keeps the tab bar and the inner page stack out of the list; the
    // page widgets themselves are not listed either.
    for (int page = 0; page < tabs->count(); ++page) collect(tabs->widget(page), out);
    return;
  }
  for (QObject* child : container->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    // Dialogs and other windows parented to the container are not placed in it.
    if (!widget || widget->isWindow()) continue;
    // The page widgets of a stacked panel hold its controls; they are no controls themselves.
    if (qobject_cast<QStackedWidget*>(container) && QtSplitterControl::kindOf(widget) == SplitterControl::Kind::Rectangle) {
      collect(widget, out);
      continue;
    }
    out.push_back(widget);
    if (!isCompound(widget)) collect(widget, out);
  }
}

int QtSplitterWindow::ControlCount() {
  order_.clear();
  if (!window_) return 0;
  std::vector<QWidget*> found;
  collect(window_, found);
  for (QWidget* widget : found) order_.emplace_back(widget);
  return static_cast<int>(order_.size());
}

SplitterControl* QtSplitterWindow::Control(int index) {
  // An index outside the list causes one recount, which also serves a call made before the first
  // count. If it is still outside, the result is null.
  if (index < 0 || index >= static_cast<int>(order_.size())) ControlCount();
  if (index < 0 || index >= static_cast<int>(order_.size())) return nullptr;
  return controlFor(order_[static_cast<std::size_t>(index)]);
}

QtSplitterControl* QtSplitterWindow::controlFor(QWidget* widget) {
  if (!widget) return nullptr;
  auto found = adapters_.find(widget);
  // The key is a bare address, which a new widget may reuse after the old one is deleted. The old
  // adapter's guarded pointer is null by then, so it fails this test and is replaced; pointers to
  // it end there.
  if (found != adapters_.end() && found->second->widget() == widget) return found->second.get();
  auto adapter = std::make_unique<QtSplitterControl>(widget, this);
  QtSplitterControl* result = adapter.get();
  adapters_[widget] = std::move(adapter);
  return result;
}

QWidget* QtSplitterWindow::containerOf(const QWidget* widget) const {
  QWidget* parent = widget->parentWidget();
  while (parent && parent != window_) {
    // A page of a tab panel: the control sits on the tab panel.
    if (auto* stack = qobject_cast<QStackedWidget*>(parent->parentWidget())) {
      // Qt nests a tab's page in a QStackedWidget inside the QTabWidget, so the way up is control,
      // page, stack, tab panel.
      if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) return tabs;
      return stack;
    }
    if (qobject_cast<QStackedWidget*>(parent)) {
      if (auto* tabs = qobject_cast<QTabWidget*>(parent->parentWidget())) return tabs;
    }
    return parent;
  }
  return nullptr;
}

int QtSplitterWindow::pageOf(const QWidget* widget) const {
  QWidget* parent = widget->parentWidget();
  if (parent) {
    // Looks one level up only: a control deeper inside a page, such as in a group box, gives 0, as
    // does one on no page.
    if (auto* stack = qobject_cast<QStackedWidget*>(parent->parentWidget())) return stack->indexOf(parent);
  }
  return 0;
}

int QtSplitterWindow::Width() const { return window_ ? window_->width() : 0; }

int QtSplitterWindow::Height() const { return window_ ? window_->height() : 0; }

bool QtSplitterWindow::isActive() const { return window_ && window_->isActiveWindow(); }

void QtSplitterWindow::refresh() {
  if (window_) window_->update();
}
