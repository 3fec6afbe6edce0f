// The Munsell chooser on the offscreen platform: its list and search, choosing with the mouse,
// the ways it ends without a choice, the system colour dialog, its placement, every colour chip as
// painted, the selection frame, and the swatch that opens it.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "EditorTestSupport.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/editors/MunsellTable.h"
#include "ui/editors/ccColor.h"
#include "ui/editors/winColorPicker.h"

namespace {

// Places every chooser at a known pointer on an 800 x 600 screen and answers the system colour
// dialog from the test.
class ChooserFixture : public ::testing::Test {
 protected:
  // The three static functions return replaceable function objects. These lambdas read the
  // fixture's members when called, so a test can change pointer or panelAnswer after SetUp and the
  // next chooser sees the new value.
  void SetUp() override {
    winColorPicker::pointerPosition() = [this] { return pointer; };
    winColorPicker::mainScreenSize() = [] { return QSize(800, 600); };
    winColorPicker::systemColorPanel() = [this](const QColor& start) {
      panelStart = start;
      ++panelRuns;
      return panelAnswer;
    };
  }
  // Two of the lambdas from SetUp hold this fixture's address, and it is destroyed after the test.
  // The replacements capture nothing, so a later call cannot reach a dead fixture.
  void TearDown() override {
    winColorPicker::pointerPosition() = [] { return QCursor::pos(); };
    winColorPicker::mainScreenSize() = [] { return QSize(800, 600); };
    winColorPicker::systemColorPanel() = [](const QColor&) { return std::optional<QColor>(); };
  }

  // Gives a point in viewport coordinates, which is what events sent to list->viewport() need. The
  // row has to be scrolled into view, or the point falls outside the viewport.
  static QPoint rowPoint(QTableWidget* list, int row, int column = 0) {
    const QRect cell = list->visualRect(list->model()->index(row, column));
    return cell.center();
  }

  QPoint pointer{100, 100};
  // Empty stands for a cancelled dialog, a value for an accepted one.
  std::optional<QColor> panelAnswer;
  // The colour the dialog was asked to start from, kept to compare with the one given to
  // ChooseColor.
  QColor panelStart;
  int panelRuns = 0;
};

TEST_F(ChooserFixture, WindowListAndFilters) {
  winColorPicker picker;
  EXPECT_EQ(picker.windowTitle(), "Munsell (Approximate)");
  EXPECT_EQ(picker.size(), QSize(232, 284));
  EXPECT_EQ(picker.lbMunsell->rowCount(), 1634);
  EXPECT_EQ(picker.lbMunsell->item(0, 0)->text(), "N9");
  EXPECT_EQ(picker.lbMunsell->horizontalHeaderItem(0)->text(), "Munsell");
  EXPECT_EQ(picker.lbMunsell->horizontalHeaderItem(1)->text(), "Color");
  EXPECT_EQ(picker.lbMunsell->columnWidth(1), 60);
  EXPECT_EQ(picker.sfMunsell->placeholderText(), "Search Munsell");
  EXPECT_EQ(picker.pbColorPicker->text(), "Use System Color Picker");
  // The second column carries the colour as text, red first: &h8A542F is red 8A, green 54, blue
  // 2F, the same colour that choosing 5YR 4/6 returns in the next test.
  for (int row = 0; row < picker.lbMunsell->rowCount(); ++row)
    if (picker.lbMunsell->item(row, 0)->text() == "5YR 4/6") EXPECT_EQ(picker.lbMunsell->item(row, 1)->text(), "&h8A542F");

  struct Case {
    const char* text;
    int rows;
    const char* first;
  };
  // The searches run one after another on the same chooser, so each must start from the whole
  // table and not from the rows left by the one before: 9 rows for "n" are followed by 69 for
  // "5y". Lower case finds upper case notations, and the last empty text brings back all 1634
  // rows.
  const std::vector<Case> cases = {{"", 1634, "N9"},  {"n", 9, "N9"},      {"5y", 69, "5YR 9/2"}, {"10", 417, "10R 9/2"},
                                   {"5YR 4/", 4, "5YR 4/2"}, {" x", 0, ""}, {"zz", 0, ""},      {"", 1634, "N9"}};
  for (const Case& c : cases) {
    picker.sfMunsell->setText(QString::fromLatin1(c.text));
    EXPECT_EQ(picker.lbMunsell->rowCount(), c.rows) << '"' << c.text << '"';
    // With no rows there is no item at 0, 0 to read.
    if (c.rows > 0) EXPECT_EQ(picker.lbMunsell->item(0, 0)->text(), c.first) << c.text;
  }
  // "5y" holds the pages 5Y and 5YR and no other.
  picker.sfMunsell->setText("5y");
  // A search that matched anywhere in the notation would also let in a text such as "2.5Y 4/2".
  // The blank after the letters in the check keeps 5Y and 5YR apart from longer page names.
  for (int row = 0; row < picker.lbMunsell->rowCount(); ++row) {
    const QString notation = picker.lbMunsell->item(row, 0)->text();
    EXPECT_TRUE(notation.startsWith("5Y ") || notation.startsWith("5YR ")) << notation.toStdString();
  }
  picker.sfMunsell->setText("5YR 4/");
  QStringList rows;
  for (int row = 0; row < 4; ++row) rows << picker.lbMunsell->item(row, 0)->text();
  EXPECT_EQ(rows, QStringList({"5YR 4/2", "5YR 4/4", "5YR 4/6", "5YR 4/8"}));
}

// Row 2 of this search is 5YR 4/6 and row 0 is 5YR 4/2. The press lands on the first and the
// release on the second, so the colour returned tells which of the two events decides.
TEST_F(ChooserFixture, PressOnOneRowReleaseOverAnotherChoosesThePressedRow) {
  winColorPicker picker;
  picker.sfMunsell->setText("5YR 4/");
  std::optional<QColor> signalled;
  QObject::connect(&picker, &winColorPicker::ColorSelected, [&](const QColor& c) { signalled = c; });
  QColor result;
  // ChooseColor does not return until the chooser has ended, so the handler that drives the mouse
  // has to be registered before the call. It may use the locals by reference because they outlive
  // that call.
  qv::test::whenModal([&](QWidget*) {
    EXPECT_EQ(picker.pos(), QPoint(100, 100));  // shown where it placed itself
    QWidget* viewport = picker.lbMunsell->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, rowPoint(picker.lbMunsell, 2));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, rowPoint(picker.lbMunsell, 0));
  });
  // The starting colour differs from the expected one, so a chooser that ended without a choice
  // would show up in the next check.
  result = picker.ChooseColor(QColor(1, 2, 3));
  EXPECT_EQ(result, QColor(0x8A, 0x54, 0x2F));
  ASSERT_TRUE(signalled);
  // The signal and the return value must carry the same colour, as a caller may rely on either.
  EXPECT_EQ(*signalled, result);
  EXPECT_FALSE(picker.isVisible());
}

TEST_F(ChooserFixture, PressOffTheRowsChoosesNothingAndStaysOpen) {
  winColorPicker picker;
  picker.sfMunsell->setText("5YR 4/");  // four rows, empty space below them
  bool stillOpen = false;
  qv::test::whenModal([&](QWidget*) {
    QWidget* viewport = picker.lbMunsell->viewport();
    // Three pixels above the bottom of the viewport, which four rows do not reach.
    const QPoint below(20, viewport->height() - 3);
    QTest::mousePress(viewport, Qt::LeftButton, {}, below);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, below);
    // Read before close(), since ChooseColor returns the starting colour in either case and could
    // not show whether the press had ended the chooser.
    stillOpen = picker.isVisible();
    EXPECT_TRUE(picker.lbMunsell->selectedItems().isEmpty());
    picker.close();
  });
  EXPECT_EQ(picker.ChooseColor(QColor(10, 20, 30)), QColor(10, 20, 30));
  EXPECT_TRUE(stillOpen);
}

TEST_F(ChooserFixture, EndingWithoutAChoiceReturnsTheColourPassedIn) {
  const QColor start(12, 34, 56);
  {  // close box
    winColorPicker picker;
    qv::test::whenModal([&](QWidget*) { picker.close(); });
    EXPECT_EQ(picker.ChooseColor(start), start);
  }
  {  // another window takes the focus
    winColorPicker picker;
    QWidget other;
    other.resize(50, 50);
    qv::test::whenModal([&](QWidget*) {
      // The chooser must first be the active window and have handled that event. Otherwise
      // activating the other window would take nothing away from it and no loss of focus would be
      // delivered.
      picker.activateWindow();
      QApplication::setActiveWindow(&picker);
      QApplication::processEvents();
      other.show();
      QApplication::setActiveWindow(&other);
      QApplication::processEvents();
      // Should the platform not deliver the change, end the run so the test reports it.
      if (picker.isVisible()) {
        ADD_FAILURE() << "the chooser stayed open after losing the focus";
        picker.close();
      }
    });
    EXPECT_EQ(picker.ChooseColor(start), start);
  }
  {  // the system colour dialog cancelled
    winColorPicker picker;
    panelAnswer.reset();
    qv::test::whenModal([&](QWidget*) { picker.pbColorPicker->click(); });
    EXPECT_EQ(picker.ChooseColor(start), start);
    EXPECT_EQ(panelStart, start);
    // The flag is set while the dialog is up and has to be cleared again on the cancelled path
    // too.
    EXPECT_FALSE(picker.showingColorPicker);
  }
  {  // accepted there
    winColorPicker picker;
    panelAnswer = QColor(200, 100, 50);
    bool hiddenDuringPanel = false;
    // Replaces the fixture's lambda and refers to the picker and the flag of this block. Nothing
    // may ask for the dialog between the end of the block and TearDown, which puts in a function
    // without captures.
    winColorPicker::systemColorPanel() = [&](const QColor& startColour) {
      panelStart = startColour;
      // Sampled inside the call, while the dialog has taken the chooser's place: the chooser is
      // hidden, yet its run must go on so that it can return the dialog's answer.
      hiddenDuringPanel = !picker.isVisible() && picker.showingColorPicker;
      return panelAnswer;
    };
    qv::test::whenModal([&](QWidget*) { picker.pbColorPicker->click(); });
    EXPECT_EQ(picker.ChooseColor(start), QColor(200, 100, 50));
    EXPECT_EQ(panelStart, start);
    EXPECT_TRUE(hiddenDuringPanel);
  }
}

TEST_F(ChooserFixture, OpensAtThePointerAndStaysOnTheScreen) {
  struct Case {
    QPoint pointer;
    QPoint topLeft;
  };
  // The window is 232 x 284 on an 800 x 600 screen; both tests are strict.
  const std::vector<Case> cases = {
      {{100, 100}, {100, 100}}, {{100, 315}, {100, 315}},  {{100, 316}, {100, 32}},  {{100, 500}, {100, 216}},
      {{567, 100}, {567, 100}}, {{568, 100}, {336, 100}},  {{700, 590}, {468, 306}}, {{0, 0}, {0, 0}}};
  for (const Case& c : cases) {
    // Set before the chooser is built, because the constructor already places the window; pos() is
    // right without show().
    pointer = c.pointer;
    winColorPicker picker;
    EXPECT_EQ(picker.pos(), c.topLeft) << c.pointer.x() << "," << c.pointer.y();
    EXPECT_EQ(winColorPicker::placement(c.pointer, QSize(232, 284), QSize(800, 600)), c.topLeft);
  }
}

// Grabs the list page by page: the middle pixel of every colour cell is the table's colour, and
// every notation cell is white at its right end.
TEST_F(ChooserFixture, EveryChipShowsItsColour) {
  winColorPicker picker;
  picker.show();
  QTableWidget* list = picker.lbMunsell;
  const auto entries = qv::munsell::entries();
  int checked = 0;
  int worst = 0;
  // The loop has no step of its own: each pass checks the whole rows of one page, and row then
  // jumps to the first row not yet checked.
  for (int row = 0; row < list->rowCount();) {
    // Near the end of the list the row cannot reach the top. The cells are therefore found by
    // visualRect and not by counting from the top of the page.
    list->scrollToItem(list->item(row, 0), QAbstractItemView::PositionAtTop);
    QApplication::processEvents();
    const QImage page = list->viewport()->grab().toImage();
    int next = row;
    for (; next < list->rowCount(); ++next) {
      const QRect cell = list->visualRect(list->model()->index(next, 1));
      // QRect::bottom() is the last pixel row inside the cell, so a bottom equal to the height is
      // already one pixel too low. Such a row is left to the next page.
      if (cell.bottom() >= list->viewport()->height()) break;
      const QColor shown = page.pixelColor(cell.center());
      const std::uint32_t rgb = entries[static_cast<std::size_t>(next)].rgb;
      // Rows and table entries are paired by index alone. This check stops the test if their order
      // differs, before colours of different entries are compared.
      ASSERT_EQ(list->item(next, 0)->text().toStdString(), entries[static_cast<std::size_t>(next)].notation);
      // Keeps the largest difference in any channel over the whole list. The table packs red in
      // bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
      worst = std::max({worst, std::abs(shown.red() - static_cast<int>((rgb >> 16) & 0xFF)),
                        std::abs(shown.green() - static_cast<int>((rgb >> 8) & 0xFF)),
                        std::abs(shown.blue() - static_cast<int>(rgb & 0xFF))});
      const QRect notation = list->visualRect(list->model()->index(next, 0));
      EXPECT_EQ(page.pixelColor(notation.right() - 2, notation.center().y()), QColor(Qt::white)) << next;
      ++checked;
    }
    // If no row fitted, next would equal row and the loop would grab the same page for ever.
    ASSERT_GT(next, row) << "no whole row visible at " << row;
    row = next;
  }
  // Shows that paging skipped no row and counted none twice.
  EXPECT_EQ(checked, 1634);
  EXPECT_LE(worst, 1);
}

TEST_F(ChooserFixture, SelectedRowHasABlueFrameAndNoFill) {
  winColorPicker picker;
  picker.show();
  picker.sfMunsell->setText("5YR 4/");
  QTableWidget* list = picker.lbMunsell;
  // The handler is called directly with viewport coordinates, without a release, so the row is
  // selected and the chooser is still there to be grabbed.
  picker.lbMunsell_MouseDown(5, rowPoint(list, 1).y());
  QApplication::processEvents();
  const QImage image = list->viewport()->grab().toImage();
  qv::test::saveGrab(&picker, "MunsellChooserSelected");
  const QRect name = list->visualRect(list->model()->index(1, 0));
  const QRect chip = list->visualRect(list->model()->index(1, 1));
  const QColor blue(0, 0, 255);
  // One frame surrounds both cells of the row: the left edge is looked for on the notation cell
  // and the right edge on the colour cell.
  EXPECT_EQ(image.pixelColor(name.center().x(), name.top()), blue);
  EXPECT_EQ(image.pixelColor(name.center().x(), name.bottom()), blue);
  EXPECT_EQ(image.pixelColor(name.left(), name.center().y()), blue);
  EXPECT_EQ(image.pixelColor(chip.right(), chip.center().y()), blue);
  EXPECT_EQ(image.pixelColor(chip.center().x(), chip.top()), blue);
  EXPECT_EQ(image.pixelColor(name.right() - 2, name.center().y()), QColor(Qt::white));
  // The colour of 5YR 4/4 as it stands in the table; a selection fill would have changed it.
  EXPECT_EQ(image.pixelColor(chip.center()), QColor(0x80, 0x58, 0x40));
  // A new search drops the selection and its frame.
  picker.sfMunsell->setText("5YR 4");
  QApplication::processEvents();
  EXPECT_TRUE(list->selectedItems().isEmpty());
  const QImage after = list->viewport()->grab().toImage();
  EXPECT_NE(after.pixelColor(name.center().x(), name.top()), blue);
  // Rows below the last stay unpainted by the cells.
  EXPECT_EQ(after.pixelColor(10, list->viewport()->height() - 2), list->viewport()->palette().color(QPalette::Base));
}

TEST_F(ChooserFixture, SwatchPaintsItsColourAndTakesTheChoice) {
  ccColor swatch;
  swatch.resize(100, 22);
  swatch.show();
  EXPECT_EQ(swatch.GetColor(), QColor(255, 255, 255));
  EXPECT_EQ(swatch.grab().toImage().pixelColor(50, 11), QColor(255, 255, 255));
  swatch.SetColor(QColor(0x8A, 0x54, 0x2F));
  EXPECT_EQ(swatch.GetColor(), QColor(0x8A, 0x54, 0x2F));
  swatch.resize(140, 30);
  QApplication::processEvents();
  const QImage painted = swatch.grab().toImage();
  // The two opposite corners and the middle: 139, 29 is the last pixel of a 140 x 30 widget. A
  // border, or an area left unpainted after the resize, would show there.
  for (QPoint p : {QPoint(0, 0), QPoint(139, 29), QPoint(70, 15)}) EXPECT_EQ(painted.pixelColor(p), QColor(0x8A, 0x54, 0x2F));
  qv::test::saveGrab(&swatch, "Swatch");

  // A click opens a chooser; the row picked becomes the swatch's colour.
  qv::test::whenModal([](QWidget* modal) {
    auto* picker = qobject_cast<winColorPicker*>(modal);
    ASSERT_NE(picker, nullptr);
    // The chooser holds the swatch's present colour as its answer until a row is picked, which is
    // what makes closing it keep the colour.
    EXPECT_EQ(picker->returnColor, QColor(0x8A, 0x54, 0x2F));
    qv::test::saveGrab(picker, "MunsellChooser");
    picker->sfMunsell->setText("N5");
    QWidget* viewport = picker->lbMunsell->viewport();
    const QPoint at = picker->lbMunsell->visualRect(picker->lbMunsell->model()->index(0, 0)).center();
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
  });
  // The click returns after the chooser it opened has ended, so the swatch can be checked on the
  // next line.
  QTest::mouseClick(&swatch, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(swatch.GetColor(), QColor(0x88, 0x89, 0x87));
  EXPECT_EQ(swatch.grab().toImage().pixelColor(70, 15), QColor(0x88, 0x89, 0x87));

  // Closed without a choice: the colour stays.
  qv::test::whenModal([](QWidget* modal) { modal->close(); });
  QTest::mouseClick(&swatch, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(swatch.GetColor(), QColor(0x88, 0x89, 0x87));
}

}  // namespace
