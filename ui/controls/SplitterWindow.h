// The window as the splitter sees it: its controls in creation order, its size, whether it is
// the active window, and whether it has the textured frame.
#pragma once

#include <string>

class SplitterControl;

class SplitterWindow {
 public:
  virtual ~SplitterWindow() = default;
  virtual int ControlCount() = 0;
  virtual SplitterControl* Control(int index) = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual bool isActive() const { return true; }
  virtual bool texturedFrame() const { return false; }
  // Redraws the whole window (after an outlined drag).
  virtual void refresh() {}
};
