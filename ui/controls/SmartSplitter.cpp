/*
 * Runs a draggable bar that moves, resizes, hides and shows the controls attached on either side
 * of it. Drags, programmatic moves and relayouts meet in moveDistance, which fits the step to the
 * limits, moves the bar and has adjustAttachedControls carry the controls along. Geometry goes
 * through the SplitterWindow and SplitterControl interfaces, made on demand over the real widgets
 * unless setAdapters supplies them. Set-up runs once, on the first show or the first call that
 * needs it. The attached controls live in parallel vectors that share one index.
 */
#include "ui/controls/SmartSplitter.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "ui/controls/CanvasSmartSplitterDebugger.h"
#include "ui/controls/QtSplitterWindow.h"

namespace {

using Kind = SplitterControl::Kind;

// Marks a near limit that nobody gave. assignLimits and moveDistance turn it into 0 before they
// use it, so 9999 cannot serve as a real limit.
constexpr int kNoMinLimit = 9999;

bool isListBox(Kind k) { return k == Kind::ListBox; }
bool isPopup(Kind k) { return k == Kind::PopupMenu; }
// A splitter counts as a canvas here, so attaching one also looks for controls inside it, and it
// is resized like a canvas unless it lies parallel to this bar.
bool isCanvas(Kind k) { return k == Kind::Canvas || k == Kind::Splitter; }
bool isPagePanel(Kind k) { return k == Kind::PagePanel || k == Kind::TabPanel; }

}  // namespace

SmartSplitter::SmartSplitter(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TranslucentBackground);
  // Without tracking, move events arrive only while a button is held.
  setMouseTracking(false);
}

SmartSplitter::~SmartSplitter() {
  if (watchedWindow_) watchedWindow_->removeEventFilter(this);
}

void SmartSplitter::setAdapters(SplitterWindow* window, SplitterControl* self) {
  // Has to happen before the first use: splitterWindow() and self() build adapters of their own as
  // soon as they find these null, and self() can do so only for a window made here. A supplied
  // window therefore needs its self supplied too.
  window_ = window;
  self_ = self;
}

SplitterWindow* SmartSplitter::splitterWindow() {
  if (!window_) {
    // The top-level widget is read once and kept, so the bar must already sit in its final window
    // when this first runs.
    ownWindow_ = std::make_unique<QtSplitterWindow>(this->window());
    window_ = ownWindow_.get();
  }
  return window_;
}

SplitterControl* SmartSplitter::self() {
  if (!self_) {
    splitterWindow();
    if (ownWindow_) self_ = ownWindow_->controlFor(this);
  }
  return self_;
}

std::string SmartSplitter::name() const {
  if (self_) return self_->Name();
  return objectName().toStdString();
}

// An upright bar travels along x and is measured against the window's width, a flat one against
// its height.
int SmartSplitter::windowSize() { return isVertical ? splitterWindow()->Width() : splitterWindow()->Height(); }

void SmartSplitter::message(const std::string& text) const {
  qv::dialogs().showMessage(text, qv::MessageKind::Warning);
}

void SmartSplitter::repaintNow() {
  if (isVisible()) repaint();
}

QColor SmartSplitter::grey(double v) {
  // Rounds half up: 0.50 gives floor(128.0) = 128. The clamp catches sums that the drawing code
  // pushes past either end.
  int c = static_cast<int>(std::floor(v * 255.0 + 0.5));
  c = std::clamp(c, 0, 255);
  return QColor(c, c, c);
}

// ---- start-up, limits, warnings -------------------------------------------------------------

void SmartSplitter::initializeSmartSplitter() {
  // The second flag is needed because setDebug, setHandleType, attach and others called from here
  // call this function again; they must return at once instead of recursing.
  if (initializedSmartSplitter || initializingSmartSplitter) return;
  initializingSmartSplitter = true;
  SplitterControl* me = self();
  // The shape decides the direction: 6 by 400 is upright, 400 by 6 is flat, and a square counts as
  // flat until SwapOrientation turns it.
  isVertical = me->Width() < me->Height();
  // Zero means "not given". The flags remember which limits and offsets were set before start-up;
  // those are kept, while the others are derived from the attached controls. A limit of 0 given on
  // purpose looks the same as none.
  maxLimitPropSet = MaxLimit != 0;
  minLimitPropSet = MinLimit != 0;
  maxLimitOffsetPropSet = MaxLimitOffset != 0;
  minLimitOffsetPropSet = MinLimitOffset != 0;
  if (Debug) setDebug(true);
  if (SwapOrientation) isVertical = !isVertical;
  // Has to follow the swap above, since windowSize() goes by isVertical. resetPosition later uses
  // these values.
  positionAtOpen = pos(me);
  windowSizeAtOpen = windowSize();
  windowSizeLast = windowSizeAtOpen;
  setFocusPolicy(Qt::NoFocus);
  // Reset here, as is doNotAttachEmbeddedControls below, so a value either held before start-up
  // does not last.
  showWarningsDialogs = false;
  MaxLimitOffset = std::max(0, MaxLimitOffset);
  MinLimitOffset = std::max(0, MinLimitOffset);
  atMaxLimit = false;
  atMinLimit = false;
  doNotAttachEmbeddedControls = false;
  if (!minLimitPropSet) MinLimit = kNoMinLimit;
  backgroundDark = true;
  assignPalette();
  assignCursor();
  // With no limit given the bar may run to the far edge: a window of 800 and a bar of 6 give 794.
  if (!maxLimitPropSet) MaxLimit = windowSize() - ext(me);
  setHandleType(HandleType);
  fillDimpleTables();
  unAttachAllControls();
  // The handler starts with an empty list. If it attaches even one control, the search for
  // neighbours on the next line is left out.
  if (events.Open) events.Open();
  if (attachedControl.empty()) attachNearbyControls();
  assignLimits();
  // Floating-point division, so two equal ends give NaN or infinity instead of a trap; the next
  // line turns that into 0.
  proportionValue = static_cast<double>(pos(me) - proportionMin) / static_cast<double>(proportionMax - proportionMin);
  if (!std::isfinite(proportionValue)) proportionValue = 0;
  proportionAtOpen = proportionValue;
  initializedSmartSplitter = true;
  initializingSmartSplitter = false;
}

void SmartSplitter::assignLimits() {
  SplitterControl* me = self();
  int size = windowSize();
  if (MinLimit == kNoMinLimit) MinLimit = 0;
  // A limit derived from the controls keeps the whole bar inside the window, where a press can
  // still reach it; snapped there, the side collapses all the same.
  const int far = std::max(0, size - ext(me));
  if (minAttachedControl) {
    // The near end is where the bar would lie just before the control. A control at 0 and a bar of
    // 6 give -6, which the proportion keeps, while MinLimit is clamped to 0.
    proportionMin = pos(minAttachedControl) - ext(me);
    if (!minLimitPropSet) MinLimit = std::clamp(proportionMin, 0, far);
  }
  if (maxAttachedControl) {
    // The far end is the control's far edge. A control from 206 to 800 gives 800; in a window of
    // 800 with a bar of 6, MaxLimit becomes 794.
    proportionMax = pos(maxAttachedControl) + ext(maxAttachedControl);
    if (!maxLimitPropSet) MaxLimit = std::clamp(proportionMax, 0, far);
  } else {
    // With no control on the far side the limit keeps its distance from the window's edge: 794 in
    // a window of 800 becomes 894 when the window grows to 900. This needs the former size, so
    // windowSizeLast is updated last.
    proportionMax = size + MaxLimit - windowSizeLast;
    if (!maxLimitPropSet) MaxLimit = std::clamp(proportionMax, 0, far);
  }
  windowSizeLast = size;
}

void SmartSplitter::setMinLimit(int limit) {
  initializeSmartSplitter();
  MinLimit = limit;
  // Dropped so that the next assignLimits does not derive the limit from the control again and
  // overwrite the one given.
  minAttachedControl = nullptr;
  refreshDebugCanvas(true);
}

void SmartSplitter::setMaxLimit(int limit) {
  initializeSmartSplitter();
  MaxLimit = limit;
  // With no far control, assignLimits shifts this limit along with the window's far edge, unless a
  // far limit was already given before start-up.
  maxAttachedControl = nullptr;
  refreshDebugCanvas(true);
}

void SmartSplitter::setMinLimitOffset(int offset) {
  initializeSmartSplitter();
  MinLimitOffset = std::max(offset, 0);
  refreshDebugCanvas(true);
}

void SmartSplitter::setMaxLimitOffset(int offset) {
  initializeSmartSplitter();
  MaxLimitOffset = std::max(offset, 0);
  refreshDebugCanvas(true);
}

void SmartSplitter::setMinLimitOffset(SplitterControl* control) {
  initializeSmartSplitter();
  assignLimits();
  // Sets the stop at the control's far edge: with MinLimit 0 and a control from 0 to 120 the
  // offset is 120. The limits are refreshed first because the offset is counted from them.
  if (control) MinLimitOffset = pos(control) + ext(control) - MinLimit;
  refreshDebugCanvas(true);
}

void SmartSplitter::setMaxLimitOffset(SplitterControl* control) {
  initializeSmartSplitter();
  assignLimits();
  // Counted from the bar's far edge at MaxLimit: 794 + 6 - 700 = 100. The bar then stops at 694,
  // with its far edge on the control's start at 700.
  if (control) MaxLimitOffset = MaxLimit + ext(self()) - pos(control);
  refreshDebugCanvas(true);
}

void SmartSplitter::setMinAttachedControl(SplitterControl* control, bool onlyIfFarther) {
  initializeSmartSplitter();
  // With onlyIfFarther the control nearest the window's near edge wins, and a null cannot displace
  // one already held. Without it the control is taken as it is, and null clears the entry.
  if (!onlyIfFarther || !minAttachedControl) {
    minAttachedControl = control;
  } else if (control && pos(control) < pos(minAttachedControl)) {
    minAttachedControl = control;
  }
  refreshDebugCanvas(true);
}

void SmartSplitter::setMaxAttachedControl(SplitterControl* control, bool onlyIfFarther) {
  initializeSmartSplitter();
  if (!onlyIfFarther || !maxAttachedControl) {
    maxAttachedControl = control;
  } else if (control && pos(control) + ext(control) > pos(maxAttachedControl) + ext(maxAttachedControl)) {
    maxAttachedControl = control;
  }
  refreshDebugCanvas(true);
}

bool SmartSplitter::warningIfNonAttached(const std::string& methodName) {
  // True tells the caller to give up. The dialog depends on showWarningsDialogs; the refusal does
  // not.
  if (!attachedControl.empty()) return false;
  if (showWarningsDialogs) {
    message("SmartSplitter '" + name() + "' method '" + methodName + "' WARNING:\n\n" +
            "All controls should be attached BEFORE calling this method.   Call will be ignored.");
  }
  return true;
}

void SmartSplitter::warningForControlNotAttached(SplitterControl* control, const std::string& methodName) {
  if (!showWarningsDialogs) return;
  if (!control) {
    message("The control passed to the SmartSplitter '" + name() + "' method '" + methodName + "' is NIL.\n\n" +
            "Don't go calling this method with nonexistent controls!");
  } else {
    message("The control '" + control->Name() + "' passed to the SmartSplitter '" + name() + "' method '" +
            methodName + "' has not been attached.\n\nControl must be attached BEFORE calling this method.");
  }
}

// ---- attaching ------------------------------------------------------------------------------

int SmartSplitter::indexOf(const SplitterControl* control) const {
  for (std::size_t i = 0; i < attachedControl.size(); ++i) {
    if (attachedControl[i] == control) return static_cast<int>(i);
  }
  return -1;
}

bool SmartSplitter::controlCommonlyHasEmbeddedControls(SplitterControl* control) const {
  if (!control) return false;
  Kind k = control->kind();
  return k == Kind::TabPanel || k == Kind::PagePanel || k == Kind::GroupBox || isCanvas(k) || k == Kind::Rectangle ||
         k == Kind::EditField || isListBox(k);
}

void SmartSplitter::attach(SplitterControl* control) {
  initializeSmartSplitter();
  // Lines, the bar itself and widgets that cannot be placed are dropped without a warning.
  if (!control || control == self() || control->kind() == Kind::Line || control->kind() == Kind::NotPositionable) return;
  bool embedded = false;
  for (SplitterControl* entry : attachedControl) {
    // A control whose parent is already attached is embedded. The loop runs on after that, because
    // the same pass has to find a duplicate.
    if (entry && entry == control->Parent()) embedded = true;
    if (entry == control) {
      if (showWarningsDialogs) {
        message("The control '" + control->Name() + "' is already attached to smartSplitter '" + name() +
                "'.   This attach request will be ignored.");
      }
      return;
    }
  }
  // Eight vectors share the control's index, so an attach adds one entry to all of them. The last
  // three wait until the control's side is known.
  attachedControl.push_back(control);
  attachedControlNormallyVisible.push_back(control->Visible());
  attachedControlShouldCenter.push_back(false);
  attachedControlMinSizeVisible.push_back(suggestMinSizeControlShouldBeVisible(control));
  attachedControlSize.push_back(ext(control));

  SplitterControl* me = self();
  // An equal position counts as the far side. A control on the near side keeps its position and at
  // most changes size; one on the far side moves with the bar and may also be resized. An embedded
  // control on the far side does neither and is left to its container.
  bool before = pos(control) < pos(me);
  bool move = false;
  bool resize = false;
  if (before) {
    if (!embedded) {
      resize = suggestWhetherControlShouldResize(control);
    } else if (SplitterControl* container = control->Parent()) {
      int farEdge = pos(control) + ext(control);
      int containerEdge = pos(container) + ext(container);
      // An embedded control takes part in resizing only if it ends near its container's edge: with
      // the container ending at 200, one ending at 197 qualifies and one ending at 120 keeps its
      // size.
      resize = std::abs(farEdge - containerEdge) < 5 ? suggestWhetherControlShouldResize(control) : false;
    }
  } else if (!embedded) {
    move = true;
    resize = suggestWhetherControlShouldResize(control);
  }
  if (before) {
    setMinAttachedControl(control, true);
  } else {
    setMaxAttachedControl(control, true);
  }
  // True here means the control lies before the bar, on the side of the smaller coordinates.
  attachedControlBehind.push_back(before);
  attachedControlShouldMove.push_back(move);
  attachedControlShouldResize.push_back(resize);

  auto offset = static_cast<int>(suggestOffsetSizeForControl(control));
  // Offsets grow to the largest suggestion on their side, so a control needing 86 beside one
  // needing 30 leaves 86. An offset given before start-up stays.
  if (before && !minLimitOffsetPropSet) MinLimitOffset = std::max(MinLimitOffset, offset);
  if (!before && !maxLimitOffsetPropSet) MaxLimitOffset = std::max(MaxLimitOffset, offset);

  if (doNotAttachEmbeddedControls || !controlCommonlyHasEmbeddedControls(control)) return;
  SplitterWindow* window = splitterWindow();
  for (int i = 0; i < window->ControlCount(); ++i) {
    SplitterControl* candidate = window->Control(i);
    // The container is already in the list at this point, so the nested call recognises the
    // candidate as embedded. Containers inside it are followed in the same way.
    if (candidate && candidate->kind() != Kind::NotPositionable && candidate->Parent() == control) attach(candidate);
  }
}

void SmartSplitter::attachNearbyControls() {
  initializeSmartSplitter();
  SplitterWindow* window = splitterWindow();
  SplitterControl* me = self();
  for (int i = 0; i < window->ControlCount(); ++i) {
    SplitterControl* c = window->Control(i);
    if (!c || c == me || c->kind() == Kind::NotPositionable) continue;
    // Siblings only; controls deeper inside a neighbour come in through attach. On a panel with
    // pages they must also be on the same page.
    if (c->Parent() != me->Parent()) continue;
    if (me->Parent() && isPagePanel(me->Parent()->kind()) && c->TabPanelIndex() != me->TabPanelIndex()) continue;
    int b0 = isVertical ? me->Top() : me->Left();
    int b1 = b0 + (isVertical ? me->Height() : me->Width());
    int c0 = isVertical ? c->Top() : c->Left();
    int c1 = c0 + (isVertical ? c->Height() : c->Width());
    // Compares the spans along the bar with a slack of 5 pixels: the control starts within the
    // bar's span, ends within it, or covers it. For a bar from 0 to 400, a control starting at 403
    // still counts.
    bool alongside = (b0 - 5 < c0 && c0 < b1 + 5) || (b0 - 5 < c1 && c1 < b1 + 5) || (c0 - 5 < b0 && b1 < c1 + 5);
    if (!alongside) continue;
    int p = pos(me);
    int e = ext(me);
    int q = pos(c);
    int f = ext(c);
    // Touching means a gap or overlap of less than 5: with the bar at 200, a control ending at 197
    // is attached and one ending at 190 is not.
    if (std::abs(p - (q + f)) < 5 || std::abs((p + e) - q) < 5) attach(c);
  }
}

void SmartSplitter::setAttachedControlMinSizeVisible(SplitterControl* control, std::int64_t value) {
  int i = indexOf(control);
  // A control that is not attached changes nothing; the warning appears only when warnings are
  // switched on. The setters below work the same way.
  if (i < 0 || !control) return warningForControlNotAttached(control, "setAttachedControlMinSizeVisible");
  attachedControlMinSizeVisible[static_cast<std::size_t>(i)] = value;
}

void SmartSplitter::setAttachedControlNormallyVisible(SplitterControl* control, bool value) {
  int i = indexOf(control);
  if (i < 0 || !control) return warningForControlNotAttached(control, "setAttachedControlNormallyVisible");
  attachedControlNormallyVisible[static_cast<std::size_t>(i)] = value;
}

void SmartSplitter::setAttachedControlShouldMove(SplitterControl* control, bool value) {
  int i = indexOf(control);
  if (i < 0 || !control) return warningForControlNotAttached(control, "setAttachedControlShouldMove");
  attachedControlShouldMove[static_cast<std::size_t>(i)] = value;
}

void SmartSplitter::setAttachedControlShouldResize(SplitterControl* control, bool value) {
  int i = indexOf(control);
  if (i < 0 || !control) return warningForControlNotAttached(control, "setAttachedControlShouldResize");
  attachedControlShouldResize[static_cast<std::size_t>(i)] = value;
  // Centring and resizing exclude each other, so switching one on switches the other off.
  // setAttachedControlShouldCenter does the reverse.
  if (value) attachedControlShouldCenter[static_cast<std::size_t>(i)] = false;
}

void SmartSplitter::setAttachedControlShouldCenter(SplitterControl* control, bool value) {
  int i = indexOf(control);
  if (i < 0 || !control) return warningForControlNotAttached(control, "setAttachedControlShouldCenter");
  attachedControlShouldCenter[static_cast<std::size_t>(i)] = value;
  if (value) attachedControlShouldResize[static_cast<std::size_t>(i)] = false;
  assignLimits();
  // A distance of 0 moves nothing along but applies the centring at once.
  adjustAttachedControls(0, false);
}

void SmartSplitter::unAttach(SplitterControl* control, bool quiet) {
  if (!control) {
    if (!quiet) warningForControlNotAttached(control, "unAttach");
    return;
  }
  int i = indexOf(control);
  if (i < 0) {
    if (!quiet) warningForControlNotAttached(control, "unAttach");
    return;
  }
  auto at = static_cast<std::ptrdiff_t>(i);
  // All eight vectors lose the same index; leaving one out would shift the settings of every later
  // control.
  attachedControl.erase(attachedControl.begin() + at);
  attachedControlBehind.erase(attachedControlBehind.begin() + at);
  attachedControlMinSizeVisible.erase(attachedControlMinSizeVisible.begin() + at);
  attachedControlNormallyVisible.erase(attachedControlNormallyVisible.begin() + at);
  attachedControlShouldCenter.erase(attachedControlShouldCenter.begin() + at);
  attachedControlShouldMove.erase(attachedControlShouldMove.begin() + at);
  attachedControlShouldResize.erase(attachedControlShouldResize.begin() + at);
  attachedControlSize.erase(attachedControlSize.begin() + at);
  if (controlCommonlyHasEmbeddedControls(control)) {
    SplitterWindow* window = splitterWindow();
    for (int k = 0; k < window->ControlCount(); ++k) {
      SplitterControl* c = window->Control(k);
      // Quiet, because some of the embedded controls may never have been attached or were already
      // taken out.
      if (c && c->kind() != Kind::NotPositionable && c->Parent() == control) unAttach(c, true);
    }
  }
}

void SmartSplitter::unAttachAllControls() {
  attachedControl.clear();
  attachedControlBehind.clear();
  attachedControlMinSizeVisible.clear();
  attachedControlNormallyVisible.clear();
  attachedControlShouldCenter.clear();
  attachedControlShouldMove.clear();
  attachedControlShouldResize.clear();
  attachedControlSize.clear();
  minAttachedControl = nullptr;
  maxAttachedControl = nullptr;
}

// ---- adjusting the attached controls --------------------------------------------------------

void SmartSplitter::adjustAttachedControls(int distance, bool noCascade) {
  SplitterControl* me = self();
  // The caller has already moved the bar: P is its new position, and distance is how far it came.
  const int P = pos(me);
  const int E = ext(me);
  for (std::size_t i = 0; i < attachedControl.size(); ++i) {
    SplitterControl* c = attachedControl[i];
    if (!c) continue;
    int p = pos(c);
    int e = ext(c);
    bool before = attachedControlBehind[i];
    if (attachedControlShouldCenter[i]) {
      // Centres the control in the free space on its side. With MinLimit 0, a bar of 6 at 206 and
      // a control of 50, the space runs from 6 to 206, its middle is 106 and the control goes to
      // 81. On the far side the space runs from the bar's far edge to MaxLimit.
      double centred = before ? MinLimit + E / 2.0 + (P - MinLimit) / 2.0 - e / 2.0
                              : (P + E) + (MaxLimit - P - E) / 2.0 - e / 2.0;
      p = static_cast<int>(centred);
    } else {
      // For a step of +10 a near control grows by 10, while a far one moves by 10 and shrinks by
      // 10, which keeps its far edge in place.
      if (attachedControlShouldMove[i]) p += distance;
      if (attachedControlShouldResize[i]) e += before ? distance : -distance;
    }
    // Hidden before it is given a size below 1. That size is still set as it is: 5 - 8 = -3, and a
    // step back of 8 restores 5, provided the adapter keeps the logical extent.
    if (e < 1 && c->Visible()) c->setVisible(false);
    if (e != ext(c)) setExt(c, e);
    if (p != pos(c)) setPos(c, p);

    bool shown = e >= 1 && e >= attachedControlMinSizeVisible[i];
    // A control that neither moves nor resizes gets covered by the bar instead, and is hidden once
    // the overlap passes a small slack. For an upright bar at 100, a near control ending at 101
    // stays and one ending at 102 goes.
    if (!attachedControlShouldMove[i] && !attachedControlShouldResize[i]) {
      if (isVertical) {
        if (before && me->Left() + 1 < c->Left() + c->Width()) shown = false;
        if (!before && c->Left() < me->Left() + me->Width() - 1) shown = false;
      } else {
        if (before && me->Top() + 2 < c->Top() + c->Height()) shown = false;
        if (!before && c->Top() < me->Top() + me->Height() - 2) shown = false;
      }
    }
    if (c->kind() != Kind::Splitter) {
      if (SplitterControl* parent = c->Parent()) {
        // A control reaching past any edge of its parent is hidden; one that just touches the edge
        // stays. Splitters are exempt.
        if (c->Left() < parent->Left() || parent->Left() + parent->Width() < c->Left() + c->Width() ||
            c->Top() < parent->Top() || parent->Top() + parent->Height() < c->Top() + c->Height()) {
          shown = false;
        }
      }
    }
    if (shown) {
      // Controls not marked as normally visible stay hidden, so room beside the bar does not bring
      // up something that was hidden when it was attached.
      if (!c->Visible() && attachedControlNormallyVisible[i]) c->setVisible(true);
    } else if (c->Visible()) {
      c->setVisible(false);
    }
    if (debugCanvas) debugCanvas->markControl(c);
  }
  if (noCascade) return;
  for (SplitterControl* c : attachedControl) {
    SmartSplitter* other = c ? c->asSplitter() : nullptr;
    // Parallel bars attached to this one lay out their own controls in turn. behave() passes
    // noCascade on, so two bars attached to each other do not call back and forth without end.
    if (other && other != this && other->isVertical == isVertical) other->behave();
  }
}

std::int64_t SmartSplitter::suggestMinSizeControlShouldBeVisible(SplitterControl* control) const {
  Kind k = control->kind();
  // Below the size returned here a control is hidden rather than squeezed further. Some kinds need
  // more only beside an upright bar, where the width is what shrinks.
  if (isListBox(k)) return 20;
  if ((k == Kind::CheckBox || k == Kind::RadioButton) && isVertical) return 18;
  if (k == Kind::EditField && isVertical) return 20;
  if (isPopup(k) && isVertical) return 18;
  if (k == Kind::GroupBox || isPagePanel(k)) return 28;
  return 2;
}

std::int64_t SmartSplitter::suggestOffsetSizeForControl(SplitterControl* control) const {
  Kind k = control->kind();
  // The result is the room kept for the control at its limit. moveDistance collapses the side at
  // half of it, so a tab panel's 140 folds away below 70.
  if (k == Kind::TabPanel) return 140;
  if (k == Kind::GroupBox || k == Kind::PagePanel) return 100;
  if (isListBox(k)) return isVertical ? 86 : (control->ScrollBarHorizontal() ? 66 : 30);
  if (k == Kind::EditField) {
    if (isVertical) return control->ScrollBarVertical() ? 80 : 60;
    return control->MultiLine() && control->ScrollBarHorizontal() ? 46 : 30;
  }
  if (k == Kind::CheckBox || k == Kind::RadioButton) return isVertical ? 60 : 30;
  if (isPopup(k) || k == Kind::ZtLabel) return isVertical ? 40 : 30;
  return 30;
}

bool SmartSplitter::suggestWhetherControlShouldResize(SplitterControl* control) const {
  Kind k = control->kind();
  if (k == Kind::Splitter) {
    bool vertical = control->Width() < control->Height();
    // A parallel bar would change its thickness if resized, so it is at most moved. One lying
    // across falls through and is resized as a canvas.
    if (vertical == isVertical) return false;
  }
  // Locks to both edges along the direction of travel mean "stretch", whatever the kind.
  if (isVertical ? (control->LockLeft() && control->LockRight()) : (control->LockTop() && control->LockBottom())) {
    return true;
  }
  if (k == Kind::Separator || k == Kind::Rectangle || k == Kind::Placard) return true;
  if (k == Kind::ImageWell || isCanvas(k) || isListBox(k)) return true;
  if (k == Kind::EditField && (isVertical || control->MultiLine())) return true;
  if (k == Kind::ZtLabel && !isVertical && control->MultiLine()) return true;
  if (isPopup(k) && isVertical) return true;
  if (k == Kind::GroupBox || isPagePanel(k)) return true;
  return false;
}

// ---- position, proportion, dragging --------------------------------------------------------

int SmartSplitter::position() {
  initializeSmartSplitter();
  return pos(self());
}

double SmartSplitter::proportion() {
  initializeSmartSplitter();
  return proportionValue;
}

void SmartSplitter::moveDistance(int distance, bool relayout) {
  initializeSmartSplitter();
  if (MinLimit == kNoMinLimit) MinLimit = 0;
  SplitterControl* me = self();
  const int c = pos(me);
  int d = distance;
  if (relayout && StayProportional) {
    // The distance passed in is replaced by the way to the kept proportion: ends of -6 and 800
    // with 0.5 aim at 397.
    d = static_cast<int>(proportionMin + (proportionMax - proportionMin) * proportionValue - c);
  }
  // The near side collapses when the target falls below half the offset. With MinLimit 0 and an
  // offset of 100, a target of 40 goes to 0, while 70 is pushed out to 100. A side already
  // collapsed stays so through a relayout, but a drag can pull it open. StopAtMinOffset rules the
  // collapse out.
  if ((c + d < MinLimit + MinLimitOffset / 2.0 || (atMinLimit && relayout)) && !StopAtMinOffset) {
    atMinLimit = true;
    d = MinLimit - c;
  } else {
    atMinLimit = false;
    if (c + d < MinLimit + MinLimitOffset) d = MinLimit + MinLimitOffset - c;
  }
  // Works on the step the near side has already adjusted, so where the two sides conflict in a
  // narrow window the far side decides.
  if ((c + d > MaxLimit - MaxLimitOffset / 2.0 || (atMaxLimit && relayout)) && !StopAtMaxOffset) {
    atMaxLimit = true;
    d = MaxLimit - c;
  } else {
    atMaxLimit = false;
    if (c + d > MaxLimit - MaxLimitOffset) d = MaxLimit - MaxLimitOffset - c;
  }
  // The offsets can push a stop past the opposite limit: MaxLimit 80 with an offset of 100 puts it
  // at -20. These two lines bring the bar back between the limits.
  if (c + d < MinLimit) d = MinLimit - c;
  if (c + d > MaxLimit) d = MaxLimit - c;
  // A span of 0 has no proportion to speak of: it counts as 0.
  double span = static_cast<double>(proportionMax - proportionMin);
  // Stored ahead of the early return below, so it is brought up to date even when the bar stays
  // put. At 200 between -6 and 800 it is 206 / 806, about 0.26.
  proportionValue = span == 0 ? 0 : std::clamp((c + d - proportionMin) / span, 0.0, 1.0);
  // A relayout goes on with a step of 0, because the centring and visibility of the controls
  // depend on the limits and parents, which may have changed.
  if (d == 0 && !relayout) return;
  // The bar goes first: adjustAttachedControls reads its new position.
  setPos(me, c + d);
  if (mouseDownTriggered && Debug && debugCanvas) debugCanvas->clearP();
  // With live dragging off the controls wait: handleMouseUp or setPosition carries them later in
  // one step. A relayout cannot wait and adjusts them here, without raising Moved.
  if (!DisableLiveDrag) {
    adjustAttachedControls(d, relayout);
    if (events.Moved) events.Moved(d);
  } else if (relayout) {
    adjustAttachedControls(d, true);
  }
}

void SmartSplitter::behave() {
  initializeSmartSplitter();
  // The limits come first, since moveDistance fits the bar to them. The step of 0 in relayout mode
  // then keeps a collapsed side or the stored proportion.
  assignLimits();
  moveDistance(0, true);
  refreshDebugCanvas(false);
}

void SmartSplitter::setPosition(int target) {
  initializeSmartSplitter();
  if (warningIfNonAttached("setPosition")) return;
  int old = position();
  moveDistance(target - pos(self()), false);
  // moveDistance left the controls alone in this mode. They follow by the way the bar really went,
  // which the limits may have made shorter than the one asked for.
  if (DisableLiveDrag) adjustAttachedControls(position() - old, true);
  refreshDebugCanvas(true);
}

void SmartSplitter::setProportion(const ProportionValue& value) {
  initializeSmartSplitter();
  if (warningIfNonAttached("setProportion")) return;
  bool isDouble = std::holds_alternative<double>(value);
  double asDouble = 0;
  std::int64_t asInteger = 0;
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          asDouble = qv::parseNumber(v);
        } else {
          asDouble = static_cast<double>(v);
        }
      },
      value);
  asInteger = std::isfinite(asDouble) ? static_cast<std::int64_t>(asDouble) : 0;
  // With warnings on, an integer or text is refused unless its whole part is 0 or 1: "0.5" passes,
  // 3 does not. With warnings off everything goes on, and a value that is not finite becomes 0
  // below.
  if (showWarningsDialogs && !isDouble && asInteger != 0 && asInteger != 1) {
    message("The value type passed to the SmartSplitter '" + name() +
            "' method 'setProportion' is not a single or double.\n\n" +
            "Proportion must be referenced as a single or double - double is preferred as that is how it is "
            "referenced internally.");
    return;
  }
  proportionValue = std::isfinite(asDouble) ? asDouble : 0;
  // Cleared because a relayout holds a collapsed side at its limit, which would override the new
  // proportion.
  atMinLimit = false;
  atMaxLimit = false;
  bool stay = StayProportional;
  // Switched on for this one relayout, since moveDistance reads proportionValue only in that mode;
  // the caller's setting is put back afterwards.
  StayProportional = true;
  behave();
  StayProportional = stay;
  refreshDebugCanvas(true);
}

void SmartSplitter::resetPosition() {
  initializeSmartSplitter();
  if (StayProportional) {
    setProportion(proportionAtOpen);
    return;
  }
  SplitterControl* me = self();
  bool locked = isVertical ? me->LockRight() : me->LockBottom();
  // A bar locked to the far edge keeps its distance from that edge: opened at 600 in a window of
  // 800, it returns to 800 in a window of 1000.
  setPosition(locked ? windowSize() + positionAtOpen - windowSizeAtOpen : positionAtOpen);
}

bool SmartSplitter::handleMouseDown(int x, int y) {
  // A concealed bar refuses the press, and mousePressEvent then ignores the event so that it can
  // go on to the parent.
  if (conceal) return false;
  initializeSmartSplitter();
  // The window or the controls may have changed since the last move, so the drag starts from fresh
  // limits.
  assignLimits();
  mouseDownTriggered = true;
  mouseDownX = x;
  mouseDownY = y;
  positionAtMouseDown = pos(self());
  refreshDebugCanvas(true);
  if (events.MouseDown) events.MouseDown(x, y);
  return true;
}

void SmartSplitter::handleMouseDrag(int x, int y) {
  // The pointer is measured within the bar, which moves along with it, so the difference is the
  // step still to go. Pressed at 3 and now at 8, the bar moves by 5 and the pointer is at 3 again.
  moveDistance(isVertical ? x - mouseDownX : y - mouseDownY, false);
  if (debugCanvas) debugCanvas->markSplitter(this, MinLimit, MaxLimit, isVertical);
  if (DisableLiveDrag) repaintNow();
  if (events.MouseDrag) events.MouseDrag(x, y);
}

void SmartSplitter::handleMouseUp(int x, int y) {
  if (DisableLiveDrag) {
    // The controls have stood still since the press, so they get the whole way in one step.
    int distance = position() - positionAtMouseDown;
    adjustAttachedControls(distance, false);
    if (events.Moved) events.Moved(distance);
  }
  // Dropped before the repaint below, since drawHandle draws the drag frame as long as it is set.
  mouseDownTriggered = false;
  if (DisableLiveDrag) {
    splitterWindow()->refresh();
    update();
  }
  refreshDebugCanvas(true);
  if (events.MouseUp) events.MouseUp(x, y);
}

void SmartSplitter::assignCursor() {
  if (conceal || !isEnabled()) {
    unsetCursor();
  } else {
    setCursor(isVertical ? Qt::SplitHCursor : Qt::SplitVCursor);
  }
}

void SmartSplitter::handleMouseEnter() {
  // Done on each entry because the enabled or concealed state may have changed since the last one.
  assignCursor();
  if (events.MouseEnter) events.MouseEnter();
}

void SmartSplitter::handleOpen() { initializeSmartSplitter(); }

void SmartSplitter::handleClose() {
  // Lets go of the control pointers before the Close handler runs, so a later move no longer
  // reaches them.
  unAttachAllControls();
  debugCanvas = nullptr;
  if (events.Close) events.Close();
}

void SmartSplitter::handlePaint(QPainter& g) {
  drawHandle(g);
  if (events.Paint) events.Paint(g);
}

void SmartSplitter::paintEvent(QPaintEvent*) {
  QPainter g(this);
  handlePaint(g);
}

void SmartSplitter::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  QPoint at = event->position().toPoint();
  if (handleMouseDown(at.x(), at.y())) {
    event->accept();
  } else {
    event->ignore();
  }
}

void SmartSplitter::mouseMoveEvent(QMouseEvent* event) {
  // Skips moves that belong to no accepted press, such as a drag with another button.
  if (!mouseDownTriggered) return;
  QPoint at = event->position().toPoint();
  handleMouseDrag(at.x(), at.y());
}

void SmartSplitter::mouseReleaseEvent(QMouseEvent* event) {
  if (!mouseDownTriggered) return;
  QPoint at = event->position().toPoint();
  handleMouseUp(at.x(), at.y());
}

void SmartSplitter::enterEvent(QEnterEvent*) { handleMouseEnter(); }

void SmartSplitter::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!watchedWindow_ && !window_) {
    watchedWindow_ = window();
    if (watchedWindow_ && watchedWindow_ != this) watchedWindow_->installEventFilter(this);
  }
  handleOpen();
}

bool SmartSplitter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedWindow_ && event->type() == QEvent::Close) handleClose();
  return QWidget::eventFilter(watched, event);
}

// ---- drawing --------------------------------------------------------------------------------

void SmartSplitter::assignPalette() {
  colorLight = grey(0.58);
  colorLightDisabled = grey(0.63);
  colorMedium = grey(0.50);
  colorMediumDisabled = grey(0.55);
  colorDark = grey(0.42);
  colorDarkDisabled = grey(0.50);
}

void SmartSplitter::fillDimpleTables() {
  auto fill = [](DimpleTable& table, const std::string& text) {
    std::vector<std::string> fields = qv::split(text, ",");
    for (std::size_t n = 0; n < fields.size() && n < 25; ++n) {
      double value = qv::parseNumber(qv::trim(fields[n])) / 100.0;
      // The text lists the 5 by 5 cells row by row: n = 7 lands in column 3, row 2. Indices start
      // at 1, as drawDimple reads them. The numbers are hundredths, so 49 becomes 0.49, and -1
      // stays negative, which marks a pixel to leave out.
      table[n % 5 + 1][n / 5 + 1] = value;
    }
  };
  fill(dimplePixelValue, "-1,49, 9,48,-1,48, 2,22,29,56,11,37,64,75,65,57,64,100,100,83,-1,75,96,84,-1");
  fill(dimplePixelValueDisabled, "-1,62,42,62,-1,61,38,48,51,65,44,57,71,76,72,67,70,88,89,80,-1,77,87,81,-1");
}

void SmartSplitter::setConceal(bool value) {
  initializeSmartSplitter();
  conceal = value;
  repaintNow();
}

void SmartSplitter::setHandleType(int type) {
  initializeSmartSplitter();
  SplitterControl* me = self();
  const int W = me->Width();
  const int H = me->Height();
  switch (type) {
    case 1:
      handleDimple = false, handleLarge = false, handleCount = 3;
      break;
    case 2:
      handleDimple = false, handleLarge = true, handleCount = 2;
      break;
    case 3:
      handleDimple = true, handleLarge = false, handleCount = 3;
      break;
    case 4:
      handleDimple = true, handleLarge = true, handleCount = 1;
      break;
    case 0: {
      SplitterControl* parent = me->Parent();
      handleDimple = splitterWindow()->texturedFrame() && !(parent && parent->kind() == Kind::TabPanel);
      handleLarge = false;
      // The automatic choice goes by the bar's length and thickness. Without dimples, 14 by 200
      // gets two large bars, 8 by 200 two small ones and 11 by 200 three small ones.
      int along = isVertical ? H : W;
      int across = isVertical ? W : H;
      handleCount = 3;
      if (handleDimple) {
        if (across > 5 && along > 20) handleLarge = true, handleCount = 1;
      } else if (across > 12 && along > 120) {
        handleLarge = true, handleCount = 2;
      } else if (across < 10) {
        handleCount = 2;
      }
      break;
    }
    default:
      // A count of 0 ends the loop in drawHandle before its first pass, so no handle is drawn.
      handleCount = 0;
      break;
  }
  repaintNow();
}

bool SmartSplitter::dimmed() const {
  if (!initializedSmartSplitter) return false;
  bool active = window_ ? window_->isActive() : isActiveWindow();
  return !active || !isEnabled();
}

void SmartSplitter::drawHandle(QPainter& g) {
  if (conceal) return;
  g.setRenderHint(QPainter::Antialiasing, false);
  const int W = width();
  const int H = height();
  const int cx = W / 2;
  const int cy = H / 2;
  const int t = y() < 0 ? y() : 0;
  if (DisableLiveDrag && mouseDownTriggered) {
    // The bar is transparent: clearing its inside leaves the window showing through.
    g.setPen(colorMedium);
    g.setBrush(Qt::NoBrush);
    g.drawRect(0, t, W - 1, H - t - 1);
  }
  double s = handleDimple ? (handleLarge ? 5 : 3) : (handleLarge ? 1.5 : 1);
  // s is half the spacing, and the start is chosen to centre the group. Three small bars have s =
  // 1 and fall at -2, 0 and 2; a single large dimple has s = 5 and falls at 0.
  int l = static_cast<int>(s - handleCount * s);
  while (l <= handleCount * s) {
    if (handleDimple) {
      isVertical ? drawDimple(g, cx, cy - l) : drawDimple(g, cx - l, cy);
    } else {
      isVertical ? drawBar(g, cx + l, cy) : drawBar(g, cx, cy + l);
    }
    l = static_cast<int>(l + 2 * s);
  }
}

void SmartSplitter::drawBar(QPainter& g, int x, int y) {
  bool dim = dimmed();
  QColor light = dim ? colorLightDisabled : colorLight;
  QColor medium = dim ? colorMediumDisabled : colorMedium;
  QColor dark = dim ? colorDarkDisabled : colorDark;
  if (!handleLarge) {
    g.setPen(dark);
    isVertical ? g.drawLine(x, y - 5, x, y + 5) : g.drawLine(x - 5, y, x + 5, y);
    return;
  }
  if (isVertical) {
    g.setPen(light);
    g.drawLine(x, y - 9, x, y + 9);
    // Drawn after the light line on purpose: the medium strokes paint over its two end pixels and
    // close the outline.
    g.setPen(medium);
    g.drawLine(x - 1, y - 9, x - 1, y + 9);
    g.drawLine(x - 1, y - 9, x, y - 9);
    g.drawLine(x - 1, y + 9, x, y + 9);
  } else {
    g.setPen(light);
    g.drawLine(x - 9, y, x + 9, y);
    g.setPen(medium);
    g.drawLine(x - 9, y - 1, x + 9, y - 1);
    g.drawLine(x - 9, y - 1, x - 9, y);
    g.drawLine(x + 9, y - 1, x + 9, y);
  }
}

void SmartSplitter::drawDimple(QPainter& g, int x, int y) {
  if (handleLarge) {
    const DimpleTable& table = dimmed() ? dimplePixelValueDisabled : dimplePixelValue;
    for (int r = 1; r <= 5; ++r) {
      for (int c = 1; c <= 5; ++c) {
        double v = table[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
        // Pixels with a negative value are left untouched, so what lies behind shows through. The
        // offset of 3 puts cell (3, 3) on the centre point.
        if (v >= 0) {
          g.setPen(grey(v));
          g.drawPoint(x + c - 3, y + r - 3);
        }
      }
    }
    return;
  }
  bool active = window_ ? window_->isActive() : isActiveWindow();
  // Lifts all the greys by 0.2 before start-up, and for an enabled bar in an inactive window: 0.68
  // becomes 0.88.
  double d = (!initializedSmartSplitter || (!active && isEnabled())) ? 0.2 : 0;
  double b = backgroundDark ? 0.68 : 0.8;
  g.fillRect(x - 1, y - 1, 3, 3, grey(b + d));
  g.setPen(grey(0.44 + d));
  g.drawLine(x - 1, y, x, y - 1);
  g.setPen(grey(0.60 + d));
  g.drawLine(x, y + 1, x + 1, y);
  g.setPen(grey(0.30 + d));
  g.drawPoint(x, y);
}

// ---- debug overlay --------------------------------------------------------------------------

void SmartSplitter::setDebug(bool value) {
  initializeSmartSplitter();
  Debug = value;
  if (value) {
    debugCanvas = nullptr;
    QWidget* top = window();
    if (top) {
      for (CanvasSmartSplitterDebugger* canvas : top->findChildren<CanvasSmartSplitterDebugger*>()) {
        debugCanvas = canvas;
        break;
      }
    }
    if (debugCanvas) {
      debugCanvas->debug = true;
    } else {
      message("SmartSplitter '" + name() +
              "' needs a CanvasSmartSplitterDebugger to be present in the window for debug mode to work.");
      // Debug mode cannot stay on without a canvas to draw on.
      Debug = false;
    }
    refreshDebugCanvas(true);
  } else {
    if (debugCanvas) {
      debugCanvas->debug = false;
      // Refreshed while the pointer is still held, because refreshDebugCanvas does nothing without
      // a canvas.
      refreshDebugCanvas(true);
    }
    debugCanvas = nullptr;
    refreshDebugCanvas(true);
  }
}

void SmartSplitter::refreshDebugCanvas(bool clearFirst) {
  if (!debugCanvas) return;
  // behave() passes false so that the marks adjustAttachedControls has just made for the controls
  // are not wiped.
  if (clearFirst) debugCanvas->clearP();
  debugCanvas->markSplitter(this, MinLimit, MaxLimit, isVertical);
  debugCanvas->hide();
  debugCanvas->show();
}
