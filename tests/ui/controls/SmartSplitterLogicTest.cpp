/*
 * Tests the splitter's arithmetic without real widgets: fake controls in a fake window hold plain
 * positions and sizes. A test usually places controls, adds a bar, calls initializeSmartSplitter
 * to attach neighbours and derive limits, then moves the bar and reads the fakes. Moves come from
 * simulated mouse steps, setPosition, setProportion or a direct call. Warnings are collected by
 * ScriptedDialogs, which the tests create before turning warnings on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SplitterFakes.h"
#include "support/ScriptedDialogs.h"

using qv::test::FakeBar;
using qv::test::FakeControl;
using qv::test::FakeWindow;
using Kind = SplitterControl::Kind;

namespace {

// Drags a bar by a distance as the mouse would: press, one drag step, release.
void drag(SmartSplitter& bar, int distance) {
  // Drag coordinates are relative to the bar. After the bar has followed the pointer, the pointer
  // is back at 5, which is why the release uses the same point as the press.
  bar.handleMouseDown(5, 5);
  bar.isVertical ? bar.handleMouseDrag(5 + distance, 5) : bar.handleMouseDrag(5, 5 + distance);
  bar.handleMouseUp(5, 5);
}

// One row of the limit test: the minimum offset, the bar's start and target, and where it must
// end. snapped is the expected atMinLimit.
struct LimitCase {
  int offset;
  int from;
  int to;
  bool stopAtOffset;
  int expected;
  bool snapped;
};

}  // namespace

// Below half the offset the bar snaps to the limit, otherwise it stops at the offset. With 100, a
// target of 49 gives 0 and 50 gives 100. With 101 the half is 50.5, so 50 snaps and 51 stops at
// 101. StopAtMinOffset turns the snap off, so even -300 ends at 100. The far limit is 790, the
// window's 800 less the bar's 10.
TEST(SmartSplitterLimits, StopZonesStopOrSnapTheBar) {
  const LimitCase cases[] = {
      {100, 150, 60, false, 100, false},  {100, 150, 49, false, 0, true},   {100, 0, 49, false, 0, true},
      {100, 0, 50, false, 100, false},    {101, 150, 50, false, 0, true},   {101, 150, 51, false, 101, false},
      {100, 150, -300, true, 100, false}, {100, 150, 900, false, 790, false},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.offset) + " " + std::to_string(c.from) + "->" + std::to_string(c.to));
    FakeWindow window(800, 620);
    FakeBar bar(window, "bar", 150, 0, 10, 620);
    bar.splitter.StopAtMinOffset = c.stopAtOffset;
    bar.splitter.initializeSmartSplitter();
    bar.splitter.setMinLimitOffset(c.offset);
    EXPECT_EQ(bar.splitter.MinLimit, 0);
    EXPECT_EQ(bar.splitter.MaxLimit, 790);
    // The bar is built at 150, so rows that start at 0 first drag it there and confirm that it
    // snapped.
    if (c.from != 150) drag(bar.splitter, c.from - 150);
    if (c.from == 0) ASSERT_EQ(bar.control.left, 0);
    drag(bar.splitter, c.to - c.from);
    EXPECT_EQ(bar.control.left, c.expected);
    EXPECT_EQ(bar.splitter.atMinLimit, c.snapped);
  }
}

// The lower limit is applied first and the upper one last. A distance of -100 asks for 50, which
// is raised to 300 and then cut to 200, so every distance tried ends at 200.
TEST(SmartSplitterLimits, TheMaximumWinsWhereTheLimitsCross) {
  FakeWindow window(800, 620);
  FakeBar bar(window, "bar", 150, 0, 10, 620);
  bar.splitter.MinLimit = 300;
  bar.splitter.MaxLimit = 200;
  for (int d : {-100, 0, 100, 500}) {
    bar.splitter.moveDistance(d, true);
    EXPECT_EQ(bar.control.left, 200) << d;
  }
}

TEST(SmartSplitterLimits, DerivedLimitsKeepTheBarInsideTheWindow) {
  // The farthest control before the bar begins at the window's left edge, the farthest after it
  // ends at the right edge: snapped, the bar still lies wholly inside the window, and the side it
  // covers collapses.
  FakeWindow window(800, 620);
  FakeControl logs("logs", Kind::ListBox, 0, 0, 150, 620);
  FakeControl data("data", Kind::Other, 160, 0, 640, 620);
  window.controls = {&logs, &data};
  FakeBar bar(window, "bar", 150, 0, 10, 620);
  bar.splitter.initializeSmartSplitter();
  ASSERT_EQ(bar.splitter.attachedControl.size(), 2u);
  // The proportional range starts one bar width before the farthest control: 0 - 10 = -10.
  // MinLimit is still 0, so the bar itself stays inside the window.
  EXPECT_EQ(bar.splitter.proportionMin, -10);
  EXPECT_EQ(bar.splitter.MinLimit, 0);
  EXPECT_EQ(bar.splitter.MaxLimit, 790);
  // The drag asks for 10, which is near enough to the limit to snap to 0. The list then loses all
  // of its 150 pixels and is hidden.
  drag(bar.splitter, -140);
  EXPECT_EQ(bar.control.left, 0);
  EXPECT_TRUE(bar.splitter.atMinLimit);
  EXPECT_EQ(logs.width, 0);
  EXPECT_FALSE(logs.visible);
  // Still reachable: a press on the bar drags it out again and the list comes back.
  drag(bar.splitter, 150);
  EXPECT_EQ(bar.control.left, 150);
  EXPECT_EQ(logs.width, 150);
  EXPECT_TRUE(logs.visible);
  drag(bar.splitter, 1000);
  EXPECT_EQ(bar.control.left, 790);
}

// The move from 220 to 250 is a distance of 30. A resizing control before the bar grows by it, 200
// to 230. One after the bar shifts and shrinks by it, so its right edge stays at 560. A control
// that does not resize only shifts, 240 to 270.
TEST(SmartSplitterAdjust, MovingAndResizingByTheDistance) {
  FakeWindow window(1000, 400);
  FakeControl before("before", Kind::Other, 10, 0, 200, 400);
  FakeControl after("after", Kind::Other, 260, 0, 300, 400);
  FakeControl shifted("shifted", Kind::Other, 240, 0, 10, 400);
  window.controls = {&before, &after, &shifted};
  FakeBar bar(window, "bar", 220, 0, 10, 400);
  // The controls lie too far from the bar to be attached by nearness. The Open handler attaches
  // them, so it must be set before initializeSmartSplitter runs.
  bar.splitter.events.Open = [&] {
    for (FakeControl* c : {&before, &after, &shifted}) bar.splitter.attach(c);
    bar.splitter.setAttachedControlShouldResize(&before, true);
    bar.splitter.setAttachedControlShouldResize(&after, true);
    bar.splitter.setAttachedControlShouldResize(&shifted, false);
  };
  std::vector<int> moved;
  bar.splitter.events.Moved = [&](int d) { moved.push_back(d); };
  bar.splitter.initializeSmartSplitter();
  bar.splitter.setPosition(250);
  EXPECT_EQ(before.left, 10);
  EXPECT_EQ(before.width, 230);
  EXPECT_EQ(after.left, 290);
  EXPECT_EQ(after.width, 270);
  EXPECT_EQ(after.left + after.width, 560);
  EXPECT_EQ(shifted.left, 270);
  EXPECT_EQ(shifted.width, 10);
  EXPECT_EQ(moved, std::vector<int>{30});
}

// The expected 45 agrees with 101/2 + 9/2 - 20/2 = 50.5 + 4.5 - 10. Halves cut to whole numbers
// would give 50 + 4 - 10 = 44, one pixel off.
TEST(SmartSplitterAdjust, CentringUsesRealHalves) {
  FakeWindow window(400, 300);
  FakeControl edge("edge", Kind::Other, 0, 0, 5, 300);
  FakeControl centred("centred", Kind::Other, 70, 0, 20, 300);
  window.controls = {&edge, &centred};
  FakeBar bar(window, "bar", 101, 0, 9, 300);
  bar.splitter.initializeSmartSplitter();
  bar.splitter.attach(&edge);
  bar.splitter.attach(&centred);
  bar.splitter.assignLimits();
  ASSERT_EQ(bar.splitter.MinLimit, 0);
  bar.splitter.setAttachedControlShouldCenter(&centred, true);
  EXPECT_EQ(centred.left, 45);
  // Centring and resizing exclude each other: turning one on for a control turns the other off.
  // Index 1 is the centred control, attached second.
  EXPECT_FALSE(bar.splitter.attachedControlShouldResize[1]);
  bar.splitter.setAttachedControlShouldResize(&centred, true);
  EXPECT_FALSE(bar.splitter.attachedControlShouldCenter[1]);
}

// A control that stays put is hidden once the bar covers enough of it. Reaching 1 pixel past the
// start of a vertical bar is tolerated and 2 is not; for a horizontal bar 2 is tolerated and 3 is
// not.
TEST(SmartSplitterAdjust, CoveredStationaryControlsHideWithOneOrTwoPixelsTolerance) {
  struct Case {
    bool vertical;
    int farEdgePastBar;
    bool visible;
  };
  for (Case c : {Case{true, 1, true}, Case{true, 2, false}, Case{false, 2, true}, Case{false, 3, false}}) {
    SCOPED_TRACE(std::string(c.vertical ? "vertical " : "horizontal ") + std::to_string(c.farEdgePastBar));
    FakeWindow window(800, 800);
    FakeBar bar(window, "bar", c.vertical ? 300 : 0, c.vertical ? 0 : 300, c.vertical ? 10 : 800, c.vertical ? 800 : 10);
    bar.splitter.initializeSmartSplitter();
    // The control is created after initialisation and attached by hand. A move of 0 is then enough
    // to have its visibility worked out again.
    FakeControl control("c", Kind::Other, 0, 0, c.vertical ? 300 + c.farEdgePastBar : 800,
                        c.vertical ? 800 : 300 + c.farEdgePastBar);
    window.controls.push_back(&control);
    bar.splitter.attach(&control);
    bar.splitter.setAttachedControlShouldResize(&control, false);
    bar.splitter.adjustAttachedControls(0, true);
    EXPECT_EQ(control.visible, c.visible);
  }
}

// A list box beside a vertical bar needs 20 pixels to be shown, so it is hidden at width 19 and
// back at 20.
TEST(SmartSplitterAdjust, MinimumVisibleSizeAndNormallyHiddenControls) {
  FakeWindow window(800, 400);
  FakeControl list("list", Kind::ListBox, 0, 0, 100, 400);
  window.controls = {&list};
  FakeBar bar(window, "bar", 100, 0, 10, 400);
  bar.splitter.initializeSmartSplitter();
  ASSERT_EQ(bar.splitter.attachedControlMinSizeVisible[0], 20);
  // Without an offset the bar can rest at 19; the offset suggested for a list box would make it
  // snap or stop elsewhere.
  bar.splitter.setMinLimitOffset(0);
  bar.splitter.setPosition(19);
  EXPECT_EQ(list.width, 19);
  EXPECT_FALSE(list.visible);
  bar.splitter.setPosition(20);
  EXPECT_TRUE(list.visible);
  // Collapsed below zero and back: the extent returns, and a control that is not normally
  // visible is never shown.
  bar.splitter.setAttachedControlNormallyVisible(&list, false);
  list.visible = false;
  bar.splitter.setPosition(300);
  EXPECT_EQ(list.width, 300);
  EXPECT_FALSE(list.visible);
}

// Moving a bar also adjusts the controls of an attached bar of the same direction, but goes no
// further. Since a and b are attached to each other, an unlimited cascade would pass the move back
// and forth without end.
TEST(SmartSplitterAdjust, OnlySplittersOfTheSameOrientationCascadeOneLevel) {
  FakeWindow window(800, 600);
  FakeControl left("left", Kind::Other, 0, 0, 100, 600);
  window.controls = {&left};
  FakeBar a(window, "a", 100, 0, 10, 600);
  FakeBar b(window, "b", 110, 0, 10, 600);
  FakeBar across(window, "across", 120, 300, 200, 10);
  int bMoves = 0;
  int acrossMoves = 0;
  b.splitter.events.Moved = [&](int) { ++bMoves; };
  across.splitter.events.Moved = [&](int) { ++acrossMoves; };
  b.splitter.initializeSmartSplitter();
  across.splitter.initializeSmartSplitter();
  a.splitter.initializeSmartSplitter();
  ASSERT_GE(a.splitter.attachedControl.size(), 2u);
  b.splitter.attach(&a.control);  // the two bars are attached to each other
  a.splitter.attach(&across.control);
  // Counting starts here, so that moves reported during the setup do not matter.
  bMoves = acrossMoves = 0;
  a.splitter.adjustAttachedControls(0, false);
  EXPECT_EQ(bMoves, 1);
  EXPECT_EQ(acrossMoves, 0);
  bMoves = 0;
  // With true as the second argument the call counts as the cascaded one, so b is not told again.
  a.splitter.adjustAttachedControls(0, true);
  EXPECT_EQ(bMoves, 0);
}

// Each row gives the suggestions for one kind of control: the smallest size at which it is shown,
// its limit offset and whether it resizes. The bar's direction matters: a list box suggests an
// offset of 86 beside a vertical bar but 30 at a horizontal one. A text field resizes at a
// vertical bar only when its edges are locked.
TEST(SmartSplitterAttach, SuggestionsByKindAndOrientation) {
  struct Case {
    Kind kind;
    bool vertical;
    bool lockedAcross;
    std::int64_t minSize, offset;
    bool resize;
  };
  const Case cases[] = {
      {Kind::TextField, true, false, 2, 30, false},  {Kind::TextField, true, true, 2, 30, true},
      {Kind::PopupMenu, true, false, 18, 40, true},  {Kind::ListBox, true, false, 20, 86, true},
      {Kind::TabPanel, true, false, 28, 140, true},  {Kind::GroupBox, false, false, 28, 100, true},
      {Kind::ListBox, false, false, 20, 30, true},   {Kind::PopupMenu, false, false, 2, 30, false},
      {Kind::CheckBox, true, false, 18, 60, false},  {Kind::ZtLabel, true, false, 2, 40, false},
      {Kind::Canvas, false, false, 2, 30, true},     {Kind::EditField, true, false, 20, 60, true},
      {Kind::PushButton, true, false, 2, 30, false},
  };
  for (const Case& c : cases) {
    // The trace number is the kind times ten, plus 1 for a vertical bar.
    SCOPED_TRACE(static_cast<int>(c.kind) * 10 + (c.vertical ? 1 : 0));
    FakeWindow window(800, 800);
    FakeBar bar(window, "bar", c.vertical ? 400 : 0, c.vertical ? 0 : 400, c.vertical ? 10 : 800, c.vertical ? 800 : 10);
    bar.splitter.initializeSmartSplitter();
    FakeControl control("c", c.kind, 0, 0, 100, 100);
    control.lockLeft = control.lockRight = control.lockTop = control.lockBottom = c.lockedAcross;
    EXPECT_EQ(bar.splitter.suggestMinSizeControlShouldBeVisible(&control), c.minSize);
    EXPECT_EQ(bar.splitter.suggestOffsetSizeForControl(&control), c.offset);
    EXPECT_EQ(bar.splitter.suggestWhetherControlShouldResize(&control), c.resize);
  }
  FakeWindow window(800, 800);
  FakeBar bar(window, "bar", 400, 0, 10, 800);
  bar.splitter.initializeSmartSplitter();
  // A splitter resizes when it runs across the bar and not when it runs along it.
  FakeControl square("square", Kind::Splitter, 0, 0, 10, 10);  // a square splitter counts as horizontal
  EXPECT_TRUE(bar.splitter.suggestWhetherControlShouldResize(&square));
  FakeControl upright("upright", Kind::Splitter, 0, 0, 10, 20);
  EXPECT_FALSE(bar.splitter.suggestWhetherControlShouldResize(&upright));
}

// The bar covers x 150 to 160 and y 0 to 620. A gap of 4 still attaches, as with edges at 146, 164
// and 624; a gap of 5 does not, as at 145, 165 and 625. The controls inside an attached group box
// follow it in the list.
TEST(SmartSplitterAttach, NearnessIsFourPixelsAndContainersBringTheirContents) {
  FakeWindow window(800, 700);
  FakeControl touching("touching", Kind::Other, 46, 0, 100, 100);    // right edge 146
  FakeControl apart("apart", Kind::Other, 45, 110, 100, 100);        // right edge 145
  FakeControl after("after", Kind::Other, 164, 220, 100, 100);
  FakeControl farAfter("farAfter", Kind::Other, 165, 330, 100, 100);
  FakeControl below("below", Kind::Other, 0, 624, 146, 20);
  FakeControl tooLow("tooLow", Kind::Other, 0, 625, 146, 20);
  FakeControl group("group", Kind::GroupBox, 160, 440, 200, 100);
  FakeControl inGroup("inGroup", Kind::Other, 164, 450, 100, 20, &group);
  FakeControl elsewhere("elsewhere", Kind::Other, 100, 500, 46, 20, &group);
  window.controls = {&touching, &apart, &after, &farAfter, &below, &tooLow, &group, &inGroup, &elsewhere};
  FakeBar bar(window, "bar", 150, 0, 10, 620);
  bar.splitter.initializeSmartSplitter();
  std::vector<std::string> names;
  for (SplitterControl* c : bar.splitter.attachedControl) names.push_back(c->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"touching", "after", "below", "group", "inGroup", "elsewhere"}));
  // The embedded control after the bar neither moves nor resizes.
  EXPECT_FALSE(bar.splitter.attachedControlShouldMove[4]);
  EXPECT_FALSE(bar.splitter.attachedControlShouldResize[4]);
  EXPECT_TRUE(bar.splitter.attachedControlShouldMove[1]);

  qv::test::ScriptedDialogs dialogs;
  bar.splitter.showWarningsDialogs = true;
  bar.splitter.attach(&touching);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0],
            "The control 'touching' is already attached to smartSplitter 'bar'.   This attach request will be ignored.");
  // Removing the group box takes its two embedded controls along, so six entries become three,
  // without a warning.
  bar.splitter.unAttach(&group, false);
  EXPECT_EQ(bar.splitter.attachedControl.size(), 3u);
  EXPECT_EQ(dialogs.messages.size(), 1u);
  bar.splitter.unAttach(&apart, false);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1],
            "The control 'apart' passed to the SmartSplitter 'bar' method 'unAttach' has not been attached.\n\n"
            "Control must be attached BEFORE calling this method.");
  bar.splitter.unAttachAllControls();
  EXPECT_TRUE(bar.splitter.attachedControl.empty());
  // With nothing attached the bar refuses to move and warns instead.
  bar.splitter.setPosition(300);
  EXPECT_EQ(bar.control.left, 150);
  EXPECT_NE(dialogs.messages.back().find("All controls should be attached BEFORE calling this method."),
            std::string::npos);
}

// The range runs from 90, the first control's 100 less the bar's 10, to 800, where the last
// control ends. Half of it is 90 + 0.5 * 710 = 445, and the whole is 800.
TEST(SmartSplitterPosition, ProportionAndReset) {
  FakeWindow window(1000, 400);
  FakeControl before("before", Kind::Other, 100, 0, 100, 400);
  FakeControl after("after", Kind::Other, 210, 0, 590, 400);
  window.controls = {&before, &after};
  FakeBar bar(window, "bar", 200, 0, 10, 400);
  bar.splitter.initializeSmartSplitter();
  bar.splitter.setAttachedControlShouldResize(&after, true);
  EXPECT_EQ(bar.splitter.proportionMin, 90);
  EXPECT_EQ(bar.splitter.proportionMax, 800);
  // Both offsets are cleared so that no stop zone shifts the proportional positions.
  bar.splitter.setMinLimitOffset(0);
  bar.splitter.setMaxLimitOffset(0);
  bar.splitter.setProportion(0.5);
  EXPECT_EQ(bar.control.left, 445);
  EXPECT_FALSE(bar.splitter.StayProportional);

  qv::test::ScriptedDialogs dialogs;
  bar.splitter.showWarningsDialogs = true;
  // The whole number 2 lies outside the range, so the bar stays where it is and one warning
  // appears. The whole number 1 below is accepted as the far end.
  bar.splitter.setProportion(std::int64_t{2});
  EXPECT_EQ(bar.control.left, 445);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  bar.splitter.setProportion(std::int64_t{1});
  EXPECT_EQ(bar.control.left, 800);
  // Reset returns the bar to the 200 it had when it was initialised.
  bar.splitter.resetPosition();
  EXPECT_EQ(bar.control.left, 200);
}
