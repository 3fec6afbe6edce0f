// A top-level widget seen as the splitter's window: its controls are the widgets placed in it,
// found depth first in creation order; the inner parts of compound widgets (a list's viewport, a
// combo box's line edit, a tab panel's page stack) are not controls of their own, and a control
// on a tab panel's page has the tab panel as its parent.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ui/controls/QtSplitterControl.h"
#include "ui/controls/SplitterWindow.h"

class QtSplitterWindow : public SplitterWindow {
 public:
  explicit QtSplitterWindow(QWidget* window);

  int ControlCount() override;
  SplitterControl* Control(int index) override;
  int Width() const override;
  int Height() const override;
  bool isActive() const override;
  void refresh() override;

  QWidget* window() const { return window_.data(); }
  // The adapter of a widget (made on first use and kept); null for none.
  QtSplitterControl* controlFor(QWidget* widget);
  // The widget that holds a control: its tab panel for a page's control, else its parent widget.
  QWidget* containerOf(const QWidget* widget) const;
  int pageOf(const QWidget* widget) const;

  // The bar moves and sizes only the controls attached to it, never those inside a container it
  // resized: the container carries them, and the window places them by their locks as it does
  // when it is resized itself. dw and dh are the change of the container's width and height.
  std::function<void(QWidget* container, int dw, int dh)> followLocks;
  void containerResized(QWidget* container, int dw, int dh) const {
    if (followLocks && (dw != 0 || dh != 0)) followLocks(container, dw, dh);
  }

 private:
  void collect(QWidget* container, std::vector<QWidget*>& out) const;
  QPointer<QWidget> window_;
  std::vector<QPointer<QWidget>> order_;
  std::map<const QWidget*, std::unique_ptr<QtSplitterControl>> adapters_;
};
