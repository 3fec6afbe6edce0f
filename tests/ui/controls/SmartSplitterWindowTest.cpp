/*
 * Runs the splitters on real widgets in a copy of the log window's layout. LogLayout builds and
 * shows the window, and each test then drives a bar with mouse events or calls and checks widget
 * geometry, reported moves or pixels. The vertical bar has live dragging disabled and the
 * horizontal one does not, so the two cover both ways of dragging. Control names matter, because
 * attachments are compared by name.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QStackedWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "support/ScriptedDialogs.h"
#include "ui/controls/CanvasSmartSplitterDebugger.h"
#include "ui/controls/SmartSplitter.h"
#include "ui/controls/ZtLabel.h"
#include "ui/controls/ZtListBox.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/controls/ZtTextField.h"
#include "ui/controls/ituneslist.h"

namespace {

// Creates a child at a fixed place. The parent owns it, so the pointer stays valid only as long as
// the parent. The object name is needed by findChild and by the lists of attached names.
template <typename T>
T* place(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* widget = new T(parent);
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(left, top, width, height);
  return widget;
}

// The log window's arrangement: the two titled lists on the left, the vertical bar beside them,
// the horizontal bar between them, and the header pages, button strip and data tabs on the right.
struct LogLayout {
  QWidget window;
  ituneslist* lbLogs;
  ituneslist* lbTemplates;
  SmartSplitter* SmartSplitter1;
  SmartSplitter* SmartSplitter2;
  QStackedWidget* ppHeaders;
  QWidget* btnStrip;
  QTabWidget* tpData;
  std::vector<int> moved1, moved2;

  // Sizes are chosen so that the neighbours touch: the lists end at 150 where the vertical bar
  // begins, and the right side starts at 160 where it ends. The optional overlay starts at 10 by
  // 10, which lets a test see it being stretched.
  explicit LogLayout(bool withOverlay = false) {
    window.resize(800, 620);
    lbLogs = place<ituneslist>(&window, "lbLogs", 0, 0, 150, 215);
    lbTemplates = place<ituneslist>(&window, "lbTemplates", 0, 225, 150, 393);
    SmartSplitter1 = place<SmartSplitter>(&window, "SmartSplitter1", 150, 0, 10, 620);
    SmartSplitter1->DisableLiveDrag = true;
    SmartSplitter2 = place<SmartSplitter>(&window, "SmartSplitter2", 0, 215, 150, 10);
    ppHeaders = place<QStackedWidget>(&window, "ppHeaders", 160, 0, 640, 200);
    auto* page = new QWidget;
    ppHeaders->addWidget(page);
    auto* group = place<QGroupBox>(page, "gbHeader", 10, 10, 300, 150);
    place<ZtTextField>(group, "taInput", 10, 30, 200, 22);
    btnStrip = place<QWidget>(&window, "btnStrip", 160, 200, 640, 30);
    place<ZtPushButton>(btnStrip, "btnOne", 4, 2, 80, 25);
    place<ZtPushButton>(btnStrip, "btnTwo", 90, 2, 80, 25);
    tpData = place<QTabWidget>(&window, "tpData", 160, 230, 640, 390);
    auto* layers = new QWidget;
    tpData->addTab(layers, QStringLiteral("Layers"));
    place<ZtListBox>(layers, "lbLayers", 5, 5, 600, 300);
    place<ZtLabel>(layers, "stUnits", 5, 310, 100, 20);
    place<QComboBox>(layers, "pmUnits", 110, 310, 100, 22);
    if (withOverlay) place<CanvasSmartSplitterDebugger>(&window, "overlay", 0, 0, 10, 10);
    for (const char* name : {"lbLogs", "lbTemplates"}) {
      auto* list = window.findChild<ituneslist*>(name);
      list->mainTitle = name;
      list->addValue("B-1");
      list->addValue("B-2");
    }
    // The handlers store this, so the layout has to stay where it was built. They are set before
    // the window is shown, and so would record a move made while it opens.
    SmartSplitter1->events.Moved = [this](int d) { moved1.push_back(d); };
    SmartSplitter2->events.Moved = [this](int d) { moved2.push_back(d); };
    // Showing comes last: no test initialises the bars by a call, so the neighbours must already
    // be in place when the window opens.
    qv::test::showActive(&window);
  }

  // Lists the attached names in the bar's own order, which is also the order of its index-based
  // flags.
  static std::vector<std::string> names(const SmartSplitter* bar) {
    std::vector<std::string> out;
    for (SplitterControl* c : bar->attachedControl) out.push_back(c->Name());
    return out;
  }
};

}  // namespace

// Contents of the pages, the group box, the button strip and the tabs are attached right after
// their container. The second bar takes only the two lists, as it ends where the vertical bar
// begins.
TEST(SmartSplitterWindow, TheLogWindowsBarsAttachTheirNeighbours) {
  LogLayout w;
  EXPECT_TRUE(w.SmartSplitter1->isVertical);
  EXPECT_FALSE(w.SmartSplitter2->isVertical);
  EXPECT_EQ(LogLayout::names(w.SmartSplitter1),
            (std::vector<std::string>{"lbLogs", "lbTemplates", "SmartSplitter2", "ppHeaders", "gbHeader", "taInput",
                                      "btnStrip", "btnOne", "btnTwo", "tpData", "lbLayers", "stUnits", "pmUnits"}));
  EXPECT_EQ(LogLayout::names(w.SmartSplitter2), (std::vector<std::string>{"lbLogs", "lbTemplates"}));
  // The horizontal bar, a canvas of the other orientation, resizes with the vertical one.
  EXPECT_FALSE(w.SmartSplitter1->attachedControlShouldMove[2]);
  EXPECT_TRUE(w.SmartSplitter1->attachedControlShouldResize[2]);
  // The offsets match those suggested at a vertical bar for a list box, 86, and for a tab panel,
  // 140.
  EXPECT_EQ(w.SmartSplitter1->MinLimitOffset, 86);
  EXPECT_EQ(w.SmartSplitter1->MaxLimitOffset, 140);
  EXPECT_EQ(w.SmartSplitter1->MinLimit, 0);
  EXPECT_EQ(w.SmartSplitter1->MaxLimit, 790);
  qv::test::saveGrab(&w.window, "smartsplitter_logwindow");
}

TEST(SmartSplitterWindow, AnOutlinedDragMovesTheControlsOnceOnRelease) {
  LogLayout w;
  SmartSplitter* bar = w.SmartSplitter1;
  QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(5, 300));
  // Positions are relative to the bar, which moves under the pointer. Pressed at 5, a move to 25
  // shifts it by 20; the second move to 25 is again 20 away, so the bar goes from 150 to 190.
  QTest::mouseMove(bar, QPoint(25, 300));
  QTest::mouseMove(bar, QPoint(25, 300));
  EXPECT_EQ(bar->x(), 190);
  EXPECT_EQ(w.lbLogs->width(), 150);  // only the bar moves while the mouse is held
  EXPECT_TRUE(w.moved1.empty());
  qv::test::saveGrab(&w.window, "smartsplitter_dragging");
  QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(25, 300));
  // The release reports the whole distance once, 40, and only then do the attached controls
  // follow: the lists grow from 150 to 190, and the header pages shift to 200 and shrink to 600.
  EXPECT_EQ(w.moved1, std::vector<int>{40});
  EXPECT_EQ(w.lbLogs->width(), 190);
  EXPECT_EQ(w.lbTemplates->width(), 190);
  EXPECT_EQ(w.SmartSplitter2->width(), 190);
  EXPECT_EQ(w.ppHeaders->x(), 200);
  EXPECT_EQ(w.ppHeaders->width(), 600);
  EXPECT_EQ(w.tpData->x(), 200);
  qv::test::saveGrab(&w.window, "smartsplitter_moved");

  // A click without movement still reports a move of 0.
  w.moved1.clear();
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(5, 300));
  EXPECT_EQ(w.moved1, std::vector<int>{0});
  EXPECT_EQ(w.lbLogs->width(), 190);
}

// This bar adjusts its neighbours at each of the two steps of 20, so two moves are reported and
// the release adds none. The upper list grows from 215 to 255, and the lower one starts at 265 and
// shrinks from 393 to 353.
TEST(SmartSplitterWindow, ALiveDragMovesTheControlsAtEachStep) {
  LogLayout w;
  SmartSplitter* bar = w.SmartSplitter2;
  QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(70, 5));
  QTest::mouseMove(bar, QPoint(70, 25));
  EXPECT_EQ(w.lbLogs->height(), 235);
  QTest::mouseMove(bar, QPoint(70, 25));
  QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(70, 25));
  EXPECT_EQ(w.moved2, (std::vector<int>{20, 20}));
  EXPECT_EQ(bar->y(), 255);
  EXPECT_EQ(w.lbLogs->height(), 255);
  EXPECT_EQ(w.lbTemplates->y(), 265);
  EXPECT_EQ(w.lbTemplates->height(), 353);
}

// The grip is centred on the bar: 620 / 2 = 310, so it covers y 305 to 315. On the horizontal bar
// the middle is 75 and it covers x 70 to 80. The three lines sit at 3, 5 and 7 with a lighter
// pixel between them.
TEST(SmartSplitterWindow, GripOfThreeSmallBars) {
  LogLayout w;
  const QRgb dark = QColor(0x6B, 0x6B, 0x6B).rgb();
  QImage vertical = w.SmartSplitter1->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  for (int x : {3, 5, 7}) {
    // The mask removes the alpha byte, so only red, green and blue are compared.
    for (int y = 305; y <= 315; ++y) EXPECT_EQ(vertical.pixel(x, y) & 0xFFFFFF, dark & 0xFFFFFF) << x << "," << y;
    EXPECT_NE(vertical.pixel(x, 304) & 0xFFFFFF, dark & 0xFFFFFF);
    EXPECT_NE(vertical.pixel(x, 316) & 0xFFFFFF, dark & 0xFFFFFF);
  }
  EXPECT_NE(vertical.pixel(4, 310) & 0xFFFFFF, dark & 0xFFFFFF);
  QImage horizontal = w.SmartSplitter2->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y : {3, 5, 7}) {
    for (int x = 70; x <= 80; ++x) EXPECT_EQ(horizontal.pixel(x, y) & 0xFFFFFF, dark & 0xFFFFFF) << x << "," << y;
  }
  // A grey is the fraction of 255, rounded: 0.58 * 255 = 147.9 gives 148, which is 0x94.
  EXPECT_EQ(SmartSplitter::grey(0.58), QColor(0x94, 0x94, 0x94));
  EXPECT_EQ(SmartSplitter::grey(0.63), QColor(0xA1, 0xA1, 0xA1));
  EXPECT_EQ(SmartSplitter::grey(0.55), QColor(0x8C, 0x8C, 0x8C));
  EXPECT_EQ(w.SmartSplitter1->colorDark, QColor(0x6B, 0x6B, 0x6B));

  // Handle type 7 is accepted but draws no lines; type 0 brings the three back.
  w.SmartSplitter1->setHandleType(7);
  EXPECT_EQ(w.SmartSplitter1->handleCount, 0);
  w.SmartSplitter1->setHandleType(0);
  EXPECT_EQ(w.SmartSplitter1->handleCount, 3);
}

// Without an overlay the request gives one message and leaves the mode off. With one, the bar
// holds on to the overlay until debugging is turned off. The inner block ends the first dialog
// script before the second begins.
TEST(SmartSplitterWindow, DebugModeNeedsAnOverlay) {
  {
    qv::test::ScriptedDialogs dialogs;
    LogLayout w;
    w.SmartSplitter1->setDebug(true);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0],
              "SmartSplitter 'SmartSplitter1' needs a CanvasSmartSplitterDebugger to be present in the window for "
              "debug mode to work.");
    EXPECT_FALSE(w.SmartSplitter1->Debug);
    EXPECT_EQ(w.SmartSplitter1->debugCanvas, nullptr);
  }
  qv::test::ScriptedDialogs dialogs;
  LogLayout w(true);
  auto* overlay = w.window.findChild<CanvasSmartSplitterDebugger*>();
  // The overlay was placed at 10 by 10 and covers the whole window once it is open.
  EXPECT_EQ(overlay->geometry(), QRect(0, 0, 800, 620));
  w.SmartSplitter1->setDebug(true);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(w.SmartSplitter1->debugCanvas, overlay);
  w.SmartSplitter1->setPosition(200);
  // Painting waits for the event loop, so events are processed before the drawn range is read.
  QApplication::processEvents();
  EXPECT_LT(overlay->minXdrawn, overlay->maxXdrawn);
  qv::test::saveGrab(&w.window, "smartsplitter_debug");
  w.SmartSplitter1->setDebug(false);
  EXPECT_FALSE(overlay->debug);
  EXPECT_EQ(w.SmartSplitter1->debugCanvas, nullptr);
}
