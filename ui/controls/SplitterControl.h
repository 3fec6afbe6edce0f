// A control as the splitter sees it: its kind, its container and page, its place and size in the
// window's coordinates, its visibility and its anchoring. The splitter keeps the size it gives a
// control even where the toolkit cannot show it (below 1 pixel), so that a collapsed control
// returns to the size it had when the bar moves back.
#pragma once

#include <string>

class SmartSplitter;

class SplitterControl {
 public:
  // The control kinds the splitter's rules tell apart.
  enum class Kind {
    Other,
    NotPositionable,  // a timer, a thread: passed over
    Line,
    TabPanel,
    PagePanel,
    GroupBox,
    Canvas,  // every self-painting control
    Splitter,
    Rectangle,
    EditField,
    ListBox,
    CheckBox,
    RadioButton,
    PopupMenu,
    Label,
    ZtLabel,
    TextField,
    TextArea,
    PushButton,
    Separator,
    Placard,
    ImageWell,
  };

  virtual ~SplitterControl() = default;

  virtual std::string Name() const = 0;
  virtual Kind kind() const = 0;
  // The container the control sits in; null when it sits on the window itself.
  virtual SplitterControl* Parent() const = 0;
  // The page of its tab or page panel.
  virtual int TabPanelIndex() const = 0;

  virtual int Left() const = 0;
  virtual int Top() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void setLeft(int value) = 0;
  virtual void setTop(int value) = 0;
  virtual void setWidth(int value) = 0;
  virtual void setHeight(int value) = 0;
  virtual bool Visible() const = 0;
  virtual void setVisible(bool value) = 0;

  virtual bool LockLeft() const = 0;
  virtual bool LockRight() const = 0;
  virtual bool LockTop() const = 0;
  virtual bool LockBottom() const = 0;
  virtual bool MultiLine() const = 0;
  virtual bool ScrollBarVertical() const = 0;
  virtual bool ScrollBarHorizontal() const = 0;

  // The splitter behind this control, when it is one.
  virtual SmartSplitter* asSplitter() const { return nullptr; }
};
