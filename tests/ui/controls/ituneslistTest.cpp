/*
 * Drives the list control with mouse events and direct calls, then checks its rows, selection,
 * fold state and painted pixels. Row 0 holds the title and the entries of values follow from row
 * 1, so three values make four rows. Each test builds its own ListWindow, whose click handler
 * records what the list reports at the moment of the event. Painting depends on the window being
 * active, so the pixel checks first settle which window is in front.
 */
#include <QPainter>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "ui/controls/ituneslist.h"

namespace {

// The click handler captures this, so an instance must stay where it was built and not be copied.
struct ListWindow {
  QWidget window;
  ituneslist* list;
  std::vector<std::string> clicks;
  ListWindow() {
    window.resize(150, 260);
    list = new ituneslist(&window);
    list->setGeometry(0, 0, 150, 215);
    list->setColumnWidth(0, 148);
    list->mainTitle = "Logs";
    // Reading ListIndex and PreviousRow inside the handler shows that both are already updated
    // when the event fires.
    list->events.CellClick = [this](int row, int column, int, int) {
      clicks.push_back(std::to_string(row) + "," + std::to_string(column) + " selected " +
                       std::to_string(list->ListIndex()) + " previous " + std::to_string(list->PreviousRow));
      return false;
    };
    qv::test::showActive(&window);
  }
  QPoint rowCentre(int row) const { return list->visualRect(list->model().index(row, 0)).center(); }
  // visualRect gives viewport coordinates, so the click goes to the viewport and not to the list
  // itself.
  void press(int row) { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(row)); }
};

}  // namespace

TEST(ituneslist, FillingKeepsTheTitleAndTheSelection) {
  ListWindow w;
  EXPECT_EQ(w.list->RowCount(), 0);
  w.list->Clear();
  EXPECT_EQ(w.list->RowCount(), 1);
  EXPECT_EQ(w.list->Cell(0, 0), "Logs");
  EXPECT_EQ(w.list->ListIndex(), -1);
  w.list->addValue("B-1");
  EXPECT_EQ(w.list->RowCount(), 2);
  // With nothing selected (-1), the first entry added becomes the selection.
  EXPECT_EQ(w.list->ListIndex(), 1);
  w.list->addValue("B-2");
  w.list->addValue("B-3");
  w.list->setListIndex(2);
  w.list->addValue("B-4");
  EXPECT_EQ(w.list->ListIndex(), 2);
  w.list->setListIndex(0);
  w.list->addValue("B-5");
  // A selection on the title is not kept by a refill: it moves from row 0 to the first entry.
  EXPECT_EQ(w.list->ListIndex(), 1);
  EXPECT_EQ(w.list->ColumnAlignmentOffset(0), 15);

  // A new title shows only at the next rebuild.
  w.list->mainTitle = "Borings";
  EXPECT_EQ(w.list->Cell(0, 0), "Logs");
  w.list->setListIndex(5);
  // Changing values directly leaves the rows alone until ShowPlaces. Two values give rows 0 to 2,
  // so the selected row 5 no longer exists.
  w.list->values.resize(2);
  w.list->ShowPlaces();
  EXPECT_EQ(w.list->Cell(0, 0), "Borings");
  EXPECT_EQ(w.list->ListIndex(), 1);  // the remembered row is gone
}

TEST(ituneslist, PressesOnTheTitleAreSwallowedAndEntriesSelectAtOnce) {
  ListWindow w;
  for (const char* log : {"B-1", "B-2", "B-3", "B-4"}) w.list->addValue(log);
  w.list->setListIndex(1);
  // No row has the number 7 here, so any write to PreviousRow would show.
  w.list->PreviousRow = 7;
  w.press(0);
  EXPECT_EQ(w.list->ListIndex(), 1);
  EXPECT_EQ(w.list->PreviousRow, 7);
  EXPECT_TRUE(w.clicks.empty());

  QRect last = w.list->visualRect(w.list->model().index(4, 0));
  // Ten pixels below the last row there is no cell, and such a press must change nothing.
  QTest::mouseClick(w.list->viewport(), Qt::LeftButton, {}, QPoint(20, last.bottom() + 10));
  EXPECT_EQ(w.list->PreviousRow, 7);
  EXPECT_TRUE(w.clicks.empty());

  w.press(3);
  EXPECT_EQ(w.list->ListIndex(), 3);
  EXPECT_EQ(w.list->PreviousRow, 1);
  EXPECT_EQ(w.clicks, std::vector<std::string>{"3,0 selected 3 previous 1"});

  // A disabled list takes no press at all.
  w.list->setEnabled(false);
  w.press(2);
  EXPECT_EQ(w.list->ListIndex(), 3);
  EXPECT_EQ(w.clicks.size(), 1u);
}

TEST(ituneslist, DoubleClicksFoldAndUnfoldFromTheSelectedTitle) {
  ListWindow w;
  for (const char* log : {"B-1", "B-2", "B-3"}) w.list->addValue(log);
  w.list->setListIndex(2);
  QTest::mouseDClick(w.list->viewport(), Qt::LeftButton, {}, w.rowCentre(2));
  EXPECT_EQ(w.list->RowCount(), 4);
  EXPECT_TRUE(w.list->ShowList);

  w.list->setListIndex(0);
  // Folding removes the entry rows but keeps values, which is what the next call unfolds from.
  w.list->DoubleClick();
  EXPECT_EQ(w.list->RowCount(), 1);
  EXPECT_FALSE(w.list->ShowList);
  EXPECT_EQ(w.list->values.size(), 3u);
  w.list->DoubleClick();
  EXPECT_EQ(w.list->RowCount(), 4);
  EXPECT_TRUE(w.list->ShowList);
  EXPECT_EQ(w.list->ListIndex(), 1);

  // Refilled while folded: the entries show, and the next double-click unfolds.
  w.list->setListIndex(0);
  w.list->DoubleClick();
  // Adding an entry rebuilds all rows without touching ShowList, so rows and flag disagree until
  // the next double-click.
  w.list->addValue("B-4");
  EXPECT_EQ(w.list->RowCount(), 5);
  EXPECT_FALSE(w.list->ShowList);
  w.list->DoubleClick();
  EXPECT_TRUE(w.list->ShowList);
  EXPECT_EQ(w.list->RowCount(), 5);
}

TEST(ituneslist, TitleBandAndSelectionGradient) {
  ListWindow w;
  for (const char* log : {"B-1", "B-2"}) w.list->addValue(log);
  w.list->setListIndex(2);
  w.list->repaint();
  qv::test::saveGrab(&w.window, "ituneslist_active");
  QImage image = w.list->viewport()->grab().toImage();
  QRect title = w.list->visualRect(w.list->model().index(0, 0));
  QRect selected = w.list->visualRect(w.list->model().index(2, 0));
  EXPECT_EQ(image.pixelColor(title.right() - 3, title.center().y()).rgb(), QColor(0xD6, 0xDD, 0xE5).rgb());
  EXPECT_EQ(image.pixelColor(selected.right() - 3, selected.top()).rgb(), QColor(0x0F, 0x91, 0xE0).rgb());
  const int H = selected.height();
  // Linear blend, cut to a whole number. With H = 20 and y = 19, green is 117 * 0.95 + 171 * 0.05
  // = 119.7, so 119.
  auto expected = [H](int bottom, int top, int y) {
    return static_cast<int>(bottom * (static_cast<double>(y) / H) + top * (static_cast<double>(H - y) / H));
  };
  int y = H - 1;
  EXPECT_EQ(image.pixelColor(selected.right() - 3, selected.top() + y).rgb(),
            QColor(expected(0, 80, y), expected(117, 171, y), expected(215, 233, y)).rgb());
  y = 1;
  EXPECT_EQ(image.pixelColor(selected.right() - 3, selected.top() + y).rgb(),
            QColor(expected(0, 80, y), expected(117, 171, y), expected(215, 233, y)).rgb());

  // With another window in front: the grey bar, and blue again when the window comes back.
  {
    QWidget other;
    other.resize(100, 100);
    qv::test::showActive(&other);
    // The grey check means nothing if the window stayed active, so the test stops here in that
    // case.
    ASSERT_FALSE(w.list->isActiveWindow());
    w.list->repaint();
    image = w.list->viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(selected.right() - 3, selected.top()).rgb(), QColor(0x91, 0x91, 0x91).rgb());
    qv::test::saveGrab(&w.window, "ituneslist_inactive");
  }
  qv::test::showActive(&w.window);
  w.list->repaint();
  image = w.list->viewport()->grab().toImage();
  EXPECT_EQ(image.pixelColor(selected.right() - 3, selected.top()).rgb(), QColor(0x0F, 0x91, 0xE0).rgb());

  // Disabled (as the window sets it while it works): the grey bar.
  w.list->setEnabled(false);
  // The window is active again, so the grey can come only from the disabled state.
  w.list->repaint();
  qv::test::saveGrab(&w.window, "ituneslist_disabled");
  image = w.list->viewport()->grab().toImage();
  EXPECT_EQ(image.pixelColor(selected.right() - 3, selected.top()).rgb(), QColor(0x91, 0x91, 0x91).rgb());
  y = H - 1;
  EXPECT_EQ(image.pixelColor(selected.right() - 3, selected.top() + y).rgb(),
            QColor(expected(121, 168, y), expected(121, 168, y), expected(121, 168, y)).rgb());
}

TEST(ituneslist, ACellOneHighGetsTwoLinesThenTheEdge) {
  ListWindow w;
  // Three lines for a cell one high, so that painting past its end would show against the white.
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter g(&image);
  w.list->SelectGradient(g, 4, 1);
  g.end();
  EXPECT_EQ(image.pixelColor(1, 0).rgb(), QColor(0x0F, 0x91, 0xE0).rgb());
  // At y = 1 and H = 1 the blend is all bottom colour: 0, 117, 215.
  EXPECT_EQ(image.pixelColor(1, 1).rgb(), QColor(0x00, 0x75, 0xD7).rgb());
  EXPECT_EQ(image.pixelColor(1, 2).rgb(), QColor(Qt::white).rgb());
}
