// A control tree of the tests' own for the splitter's rules: controls with a kind, a place and a
// size, and a window that lists them in creation order. Sizes below 1 are kept as given.
#pragma once

#include <string>
#include <vector>

#include "ui/controls/SmartSplitter.h"
#include "ui/controls/SplitterControl.h"
#include "ui/controls/SplitterWindow.h"

namespace qv::test {

// The setters write straight into the public fields that the getters read, with no clamping and no
// notification. A test can therefore prepare a control field by field, let the splitter act
// through the interface, and compare the same fields afterwards.
class FakeControl : public SplitterControl {
 public:
  FakeControl(std::string name, Kind kind, int left, int top, int width, int height, FakeControl* parent = nullptr)
      : name_(std::move(name)), kind_(kind), left(left), top(top), width(width), height(height), parent(parent) {}

  std::string Name() const override { return name_; }
  Kind kind() const override { return kind_; }
  SplitterControl* Parent() const override { return parent; }
  int TabPanelIndex() const override { return page; }
  int Left() const override { return left; }
  int Top() const override { return top; }
  int Width() const override { return width; }
  int Height() const override { return height; }
  void setLeft(int v) override { left = v; }
  void setTop(int v) override { top = v; }
  void setWidth(int v) override { width = v; }
  void setHeight(int v) override { height = v; }
  bool Visible() const override { return visible; }
  void setVisible(bool v) override { visible = v; }
  bool LockLeft() const override { return lockLeft; }
  bool LockRight() const override { return lockRight; }
  bool LockTop() const override { return lockTop; }
  bool LockBottom() const override { return lockBottom; }
  bool MultiLine() const override { return multiLine; }
  bool ScrollBarVertical() const override { return scrollV; }
  bool ScrollBarHorizontal() const override { return scrollH; }
  SmartSplitter* asSplitter() const override { return splitter; }

  std::string name_;
  Kind kind_;
  int left, top, width, height;
  // Borrowed, like the pointers in FakeWindow: null stands for a control without a parent.
  FakeControl* parent;
  int page = 0;
  bool visible = true;
  bool lockLeft = false, lockRight = false, lockTop = false, lockBottom = false;
  bool multiLine = false, scrollV = false, scrollH = false;
  // Null unless FakeBar links it, so asSplitter() also answers whether this control is a bar.
  SmartSplitter* splitter = nullptr;
};

// The index given to Control() is the position in the vector, which holds borrowed pointers: the
// controls must live as long as the window is used. at() throws std::out_of_range for a bad index;
// a negative one turns into a huge unsigned value in the cast and is refused as well.
class FakeWindow : public SplitterWindow {
 public:
  FakeWindow(int w, int h) : width(w), height(h) {}
  int ControlCount() override { return static_cast<int>(controls.size()); }
  SplitterControl* Control(int index) override { return controls.at(static_cast<std::size_t>(index)); }
  int Width() const override { return width; }
  int Height() const override { return height; }
  std::vector<FakeControl*> controls;
  int width, height;
};

// A splitter bar in a fake window: its control is added to the window first.
struct FakeBar {
  // The window and the control keep addresses of these members, so a FakeBar has to stay where it
  // was constructed.
  SmartSplitter splitter;
  FakeControl control;
  FakeBar(FakeWindow& window, const std::string& name, int left, int top, int width, int height)
      : control(name, SplitterControl::Kind::Splitter, left, top, width, height) {
    control.splitter = &splitter;
    splitter.setAdapters(&window, &control);
    // The bar gets the next index in the list, which makes the order of construction the order in
    // which the window reports its controls.
    window.controls.push_back(&control);
  }
};

}  // namespace qv::test
