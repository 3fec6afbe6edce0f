// A widget seen as a splitter control. Positions are in the coordinates of the widget's window;
// the lock flags are the widget's "LockLeft", "LockRight", "LockTop" and "LockBottom" properties.
#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/controls/SplitterControl.h"

class QtSplitterWindow;

class QtSplitterControl : public SplitterControl {
 public:
  QtSplitterControl(QWidget* widget, QtSplitterWindow* window);

  QWidget* widget() const { return widget_.data(); }

  std::string Name() const override;
  Kind kind() const override;
  SplitterControl* Parent() const override;
  int TabPanelIndex() const override;
  int Left() const override;
  int Top() const override;
  int Width() const override;
  int Height() const override;
  void setLeft(int value) override;
  void setTop(int value) override;
  void setWidth(int value) override;
  void setHeight(int value) override;
  bool Visible() const override;
  void setVisible(bool value) override;
  bool LockLeft() const override;
  bool LockRight() const override;
  bool LockTop() const override;
  bool LockBottom() const override;
  bool MultiLine() const override;
  bool ScrollBarVertical() const override;
  bool ScrollBarHorizontal() const override;
  SmartSplitter* asSplitter() const override;

  static Kind kindOf(const QWidget* widget);

 private:
  QPoint origin() const;
  QPointer<QWidget> widget_;
  QtSplitterWindow* window_;
};
