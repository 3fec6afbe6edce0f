/*
 * Checks the status bar on a real window in two ways: by counting paint events, which tells an
 * operation that redraws at once from one that marks the bar for later, and by grabbing an image
 * and comparing pixels with palette colours. BarWindow supplies a docked bar with its one initial
 * panel, and logWindowPanels brings it to three. PanelCount in these tests is the highest panel
 * index, not the number of panels: 0 for one panel, 2 for three, -1 for none.
 */
#include <QPainter>

#include <gtest/gtest.h>

#include <stdexcept>

#include "ControlTestSupport.h"
#include "ui/controls/Statusbar.h"

namespace {

// Counts the paint events delivered to the widget while act runs. A repaint done inside act is
// counted; a mere mark leaves its event pending, so it gives 0 unless act itself processes events.
int paintsDuring(QWidget* widget, const std::function<void()>& act) {
  struct Counter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++count;
      // False passes the event on, so the widget still paints while it is being counted.
      return false;
    }
  } counter;
  widget->installEventFilter(&counter);
  act();
  widget->removeEventFilter(&counter);
  return counter.count;
}

// The log window's bar: 25 high at the bottom of a 600-wide window.
struct BarWindow {
  QWidget window;
  Statusbar* bar;
  // The left of 10 and the width of 200 are wrong for a docked bar on purpose: after Open() the
  // first test expects left 0 and width 600, with the height of 25 kept. The window owns the bar
  // as its child.
  BarWindow() {
    window.resize(600, 300);
    bar = new Statusbar(&window);
    bar->setGeometry(10, 275, 200, 25);
    bar->Open();
    qv::test::showActive(&window);
  }
  // Panel 0 is renamed rather than added, so the bar ends with three panels and not four. The
  // rename has to come first, because the next call finds the panel by its new name. Panel 0 is 22
  // pixels wide; the other two share the rest through equal relative widths of 45.
  void logWindowPanels() {
    bar->setPanelName(0, "ProgressWheel");
    bar->setPanelKind("ProgressWheel", Statusbar::Text);
    bar->PanelSize(0, 22, true);
    bar->AddPanel("Status", Statusbar::Text, 45, false);
    bar->AddPanel("Notes", Statusbar::Text, 45, false);
  }
};

}  // namespace

TEST(StatusbarPanels, ANewBarHasTheCaptionPanelAndDocksToTheBottom) {
  BarWindow w;
  EXPECT_EQ(w.bar->PanelCount(), 0);
  EXPECT_EQ(w.bar->PanelName(0), "Caption");
  EXPECT_EQ(w.bar->panelKind(0), Statusbar::Caption);
  EXPECT_EQ(w.bar->panelWidth(0), 1);
  EXPECT_FALSE(w.bar->panelWidthAbsolute(0));
  EXPECT_EQ(w.bar->geometry(), QRect(0, 275, 600, 25));
  // The bar's top follows the window's height: 400 - 25 = 375, and its width becomes 700.
  w.window.resize(700, 400);
  QApplication::processEvents();
  EXPECT_EQ(w.bar->geometry(), QRect(0, 375, 700, 25));
}

TEST(StatusbarPanels, NamesAreUniqueWithoutRegardToCase) {
  BarWindow w;
  w.logWindowPanels();
  EXPECT_EQ(w.bar->PanelCount(), 2);
  // The duplicate is refused before anything is redrawn, hence the count of 0 as well as the
  // unchanged PanelCount.
  EXPECT_EQ(paintsDuring(w.bar, [&] { w.bar->AddPanel("STATUS", Statusbar::Text, 10, true); }), 0);
  EXPECT_EQ(w.bar->PanelCount(), 2);
  w.bar->setPanelText("Status", "Ready");
  EXPECT_EQ(w.bar->Panel("status"), "Ready");
  EXPECT_EQ(w.bar->Panel("nothing"), "");
  // Panel 2 already has this name, so the rename is dropped without an exception and panel 1 stays
  // "Status". Giving a panel the name it already has, as below, is harmless.
  w.bar->setPanelName(1, "Notes");
  EXPECT_EQ(w.bar->PanelName(1), "Status");
  w.bar->setPanelName(0, "ProgressWheel");
  EXPECT_EQ(w.bar->PanelName(0), "ProgressWheel");
  // Reading a name outside 0 to 2 gives an empty string, while writing one at index 3 throws.
  EXPECT_EQ(w.bar->PanelName(-1), "");
  EXPECT_EQ(w.bar->PanelName(3), "");
  EXPECT_THROW(w.bar->setPanelName(3, "Other"), std::out_of_range);
  EXPECT_EQ(w.bar->PanelCount(), 2);
}

TEST(StatusbarPanels, OnlyOnePanelShowsTheCaption) {
  BarWindow w;
  // The panel that already shows the caption must not lose the role when it is given again.
  w.bar->setPanelKind(0, Statusbar::Caption);
  EXPECT_EQ(w.bar->panelKind(0), Statusbar::Caption);
  w.bar->AddPanel("Second", Statusbar::Caption, 10, true);
  EXPECT_EQ(w.bar->panelKind(0), Statusbar::Text);
  EXPECT_EQ(w.bar->panelKind(1), Statusbar::Caption);
  // "Caption" is here the name of panel 0, which it keeps although its kind is now Text. Taking
  // the role back turns panel 1 into Text.
  w.bar->setPanelKind("Caption", Statusbar::Caption);
  EXPECT_EQ(w.bar->panelKind(0), Statusbar::Caption);
  EXPECT_EQ(w.bar->panelKind(1), Statusbar::Text);
}

TEST(StatusbarPanels, RedrawAtOnceOrMarkedAsEachOperationSays) {
  BarWindow w;
  w.logWindowPanels();
  // Delivers the paints still pending from the setup, which would otherwise be counted below.
  QApplication::processEvents();
  // A text by name only marks the bar, also for a name no panel has.
  EXPECT_EQ(paintsDuring(w.bar, [&] { w.bar->setPanelText("Status", "Preparing output..."); }), 0);
  EXPECT_EQ(paintsDuring(w.bar, [&] { w.bar->setPanelText("Missing", "x"); }), 0);
  EXPECT_EQ(w.bar->Panel("Missing"), "");
  // The mark left by setPanelText turns into a paint once events are processed.
  EXPECT_GE(paintsDuring(w.bar, [&] { QApplication::processEvents(); }), 1);
  // Operations by index redraw at once even when no panel has the index, as here with 5 and below
  // with 9.
  EXPECT_GE(paintsDuring(w.bar, [&] { w.bar->DeletePanel(5); }), 1);
  EXPECT_EQ(w.bar->PanelCount(), 2);
  EXPECT_GE(paintsDuring(w.bar, [&] { w.bar->setPanelText(9, "x"); }), 1);
  w.bar->setCaption("Ready");
  // A caption that differs in case alone counts as unchanged: nothing is painted and the old
  // spelling "Ready" stays.
  EXPECT_EQ(paintsDuring(w.bar, [&] { w.bar->setCaption("ready"); }), 0);
  EXPECT_EQ(w.bar->getCaption(), "Ready");
  EXPECT_GE(paintsDuring(w.bar, [&] { w.bar->setCaption("Done"); }), 1);
  // The panels behind the deleted one move up, so "Notes" goes from index 2 to 1.
  w.bar->DeletePanel(1);
  EXPECT_EQ(w.bar->PanelCount(), 1);
  EXPECT_EQ(w.bar->PanelName(1), "Notes");
  w.bar->DeletePanel("notes");
  w.bar->DeletePanel(0);
  EXPECT_EQ(w.bar->PanelCount(), -1);
  // With no panels left the bar must still paint: x = 3, where the first frame's left edge would
  // be, shows the plain background.
  QImage image = qv::test::grabImage(w.bar);
  EXPECT_EQ(image.pixelColor(3, 10).rgb(), w.bar->palette().color(QPalette::Window).rgb());
}

TEST(StatusbarDrawing, FramesOfTheLogWindowsBarAtWidth600) {
  BarWindow w;
  w.logWindowPanels();
  w.bar->setPanelText("Status", "Ready");
  w.bar->setPanelText("Notes", "A long hint that is shortened with an ellipsis before the frame of its panel ends");
  std::vector<std::pair<int, QSize>> insides;
  w.bar->events.PanelPaint = [&](int index, const std::string&, QPainter& g, const QSize& inside) {
    insides.emplace_back(index, inside);
    if (index != 0) return false;
    // Far larger than the panel, so the fill would spill over the whole bar if the painter were
    // not clipped to the panel's inside.
    g.fillRect(0, 0, 500, 500, Qt::red);
    return true;
  };
  w.bar->repaint();
  qv::test::saveGrab(w.bar, "statusbar");
  QImage image = qv::test::grabImage(w.bar);
  const QRgb dark = w.bar->palette().color(QPalette::Dark).rgb();
  const QRgb light = w.bar->palette().color(QPalette::Light).rgb();
  // Left and right edge of each frame. Panel 0 runs from 3 to 3 + 22 = 25, the next frame starts 3
  // pixels further at 28, and the last ends at 600 - 3 = 597. Left and top edges are dark, right
  // and bottom edges light.
  for (auto [left, right] : {std::pair{3, 25}, std::pair{28, 312}, std::pair{315, 597}}) {
    EXPECT_EQ(image.pixelColor(left, 12).rgb(), dark) << left;
    EXPECT_EQ(image.pixelColor(left + 1, 3).rgb(), dark) << left;
    EXPECT_EQ(image.pixelColor(right, 12).rgb(), light) << right;
    EXPECT_EQ(image.pixelColor(right - 1, 22).rgb(), light) << right;
    EXPECT_EQ(image.pixelColor(right + 1, 12).rgb(), w.bar->palette().color(QPalette::Window).rgb()) << right;
  }
  // The handler's drawing stays inside panel 0: 21 x 18 from (4, 4).
  EXPECT_EQ(image.pixelColor(4, 4).rgb(), QColor(Qt::red).rgb());
  // The last pixel of the inside: 4 + 21 - 1 = 24 and 4 + 18 - 1 = 21.
  EXPECT_EQ(image.pixelColor(24, 21).rgb(), QColor(Qt::red).rgb());
  EXPECT_NE(image.pixelColor(26, 12).rgb(), QColor(Qt::red).rgb());
  // At least three, because grabbing the bar paints it again and calls the handler again. The
  // first three entries come from one paint, in panel order. Each inside width is right - left -
  // 1, for example 312 - 28 - 1 = 283.
  ASSERT_GE(insides.size(), 3u);
  EXPECT_EQ(insides[0].second, QSize(21, 18));
  EXPECT_EQ(insides[1].second, QSize(283, 18));
  EXPECT_EQ(insides[2].second, QSize(281, 18));
}

TEST(StatusbarDrawing, ThreeRelativePanelsAndUnknownKinds) {
  BarWindow w;
  // Relative widths are shares, not percentages: three times 45 makes 135, and the panels still
  // split the 600 pixels evenly, with left edges 200 apart.
  w.bar->PanelSize(0, 45, false);
  w.bar->AddPanel("B", Statusbar::Text, 45, false);
  w.bar->AddPanel("C", static_cast<Statusbar::PanelType>(7), 45, false);
  w.bar->setPanelText("C", "never shown");
  int calls = 0;
  w.bar->events.PanelPaint = [&](int, const std::string&, QPainter&, const QSize&) {
    ++calls;
    return false;
  };
  w.bar->repaint();
  // Compared before the grab below, which paints again and would raise the count. The handler is
  // asked for the panel of unknown kind too.
  EXPECT_EQ(calls, 3);
  QImage image = qv::test::grabImage(w.bar);
  const QRgb dark = w.bar->palette().color(QPalette::Dark).rgb();
  const QRgb light = w.bar->palette().color(QPalette::Light).rgb();
  for (int x : {3, 203, 403}) EXPECT_EQ(image.pixelColor(x, 12).rgb(), dark) << x;
  for (int x : {200, 400, 597}) EXPECT_EQ(image.pixelColor(x, 12).rgb(), light) << x;
  // Panel C, of an unknown kind, shows its frame only.
  const QRgb window = w.bar->palette().color(QPalette::Window).rgb();
  // Covers the inside of the third frame, whose edges lie at x = 403 and 597. ASSERT stops at the
  // first wrong pixel instead of reporting thousands.
  for (int x = 404; x < 597; ++x) {
    for (int y = 4; y < 22; ++y) ASSERT_EQ(image.pixelColor(x, y).rgb(), window) << x << "," << y;
  }
}
