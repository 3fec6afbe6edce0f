/*
 * Tests the list box through simulated mouse and keyboard input and compares both the cells and
 * the order of the events raised. Holder builds a window with a filled list and a text field
 * behind it, and writes the events into a log that tests clear before the step they examine. Menus
 * run their own event loop inside the click, key or ShowMenu call that opens them, so whenPopup
 * must be set up before that call. The painting test grabs the viewport and compares single
 * pixels.
 */
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

#include "ControlTestSupport.h"
#include "ui/controls/ComboPictures.h"
#include "ui/controls/ZtListBox.h"

using qv::test::chooseItem;
using qv::test::dismiss;
using qv::test::whenPopup;

namespace {

// A window holding a list and a text field after it, recording the list's events in order.
struct Holder {
  // Owns the list and the text field through its layout, so closing or destroying it takes both
  // along.
  QWidget window;
  ZtListBox* list;
  // Gives the focus somewhere to go when it leaves the list.
  QLineEdit* after;
  std::vector<std::string> log;

  // The cell texts name their original place, "r1c2" for row 1 and column 2, so a test can tell
  // which row has moved where after an insertion or deletion.
  explicit Holder(int rows = 3, int columns = 3) {
    auto* layout = new QVBoxLayout(&window);
    list = new ZtListBox;
    after = new QLineEdit;
    layout->addWidget(list);
    layout->addWidget(after);
    window.resize(420, 300);
    list->setColumnCount(columns);
    for (int c = 0; c < columns; ++c) list->setHeading(c, "Col" + std::to_string(c));
    for (int r = 0; r < rows; ++r) {
      std::vector<std::string> cells;
      for (int c = 0; c < columns; ++c) cells.push_back("r" + std::to_string(r) + "c" + std::to_string(c));
      list->AddRow(cells);
    }
    list->events.UpdateData = [this] { log.push_back("UpdateData"); };
    list->events.CellTextChange = [this](int r, int c) {
      log.push_back("CellTextChange " + std::to_string(r) + "," + std::to_string(c));
    };
    // A null action means the menu was dismissed and is logged as "none". The text comes from the
    // action's data, not its caption, because in the caption an ampersand is doubled.
    list->events.MenuAction = [this](int r, int c, QAction* chosen) {
      log.push_back("MenuAction " + std::to_string(r) + "," + std::to_string(c) + " " +
                    (chosen ? chosen->data().toString().toStdString() : std::string("none")));
    };
    list->events.ButtonClick = [this](int r, int c, int, int) {
      log.push_back("ButtonClick " + std::to_string(r) + "," + std::to_string(c));
    };
    qv::test::showActive(&window);
  }

  // A contextual click: the right-button press, then the menu request it brings.
  void contextClick(QPoint at) {
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    // Returns after the contextual menu has closed; the release is sent after that.
    QApplication::sendEvent(list->viewport(), &request);
    QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, at);
  }
  // In viewport coordinates, which is why the mouse events are sent to the viewport and not to the
  // list.
  QPoint cellCentre(int row, int column) const {
    return list->visualRect(list->model().index(row, column)).center();
  }
  void click(int row, int column, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(list->viewport(), button, {}, cellCentre(row, column));
  }
};

// One case of the key table: settings, start cell, key, and the expected cell and row count. moved
// says whether UpdateData is expected, not whether the position differs: Up on row 0 stays there
// and still counts as a move. columns comes last so that cases with three columns can leave it
// out.
struct KeyMove {
  const char* name;
  int directionOnEnter;
  bool autoAddRows;
  bool firstColumnIsHeader;
  int startRow, startColumn;
  Qt::Key key;
  int endRow, endColumn, rowCount;
  bool moved;
  int columns = 3;
};

}  // namespace

TEST(ZtListBoxKeys, MovesTheEditAndRaisesUpdateDataAfterEachMove) {
  // DirectionOnEnter 0 sends Return down and 1 sends it right. Going right from (1,2) in three
  // columns wraps to (2,0). Going down from row 2 of 3 adds a row when AutoAddRows is on, and
  // otherwise wraps to row 0. With FirstColumnIsHeader column 0 is not a target: Down from (0,0)
  // lands on (1,1).
  const KeyMove cases[] = {
      {"Return goes down", 0, true, false, 1, 1, Qt::Key_Return, 2, 1, 3, true},
      {"Enter key as Return", 0, true, false, 0, 2, Qt::Key_Enter, 1, 2, 3, true},
      {"Return right in the last column wraps", 1, true, false, 1, 2, Qt::Key_Return, 2, 0, 3, true},
      {"Return right mid row", 1, true, false, 0, 0, Qt::Key_Return, 0, 1, 3, true},
      {"Return down past the last row adds one", 0, true, false, 2, 1, Qt::Key_Return, 3, 1, 4, true},
      {"Down past the last row adds one", 0, true, false, 2, 0, Qt::Key_Down, 3, 0, 4, true},
      {"Down past the last row wraps without AutoAddRows", 0, false, false, 2, 2, Qt::Key_Down, 0, 2, 3, true},
      {"Up on row 0 stays on row 0", 0, true, false, 0, 1, Qt::Key_Up, 0, 1, 3, true},
      {"Up moves one row", 0, true, false, 2, 1, Qt::Key_Up, 1, 1, 3, true},
      {"Left stays", 0, true, false, 1, 1, Qt::Key_Left, 1, 1, 3, false},
      {"Right stays", 0, true, false, 1, 1, Qt::Key_Right, 1, 1, 3, false},
      {"FirstColumnIsHeader keeps column 1", 1, true, true, 2, 1, Qt::Key_Return, 3, 1, 4, true, 2},
      {"FirstColumnIsHeader, Return right in a wider list", 1, true, true, 1, 1, Qt::Key_Return, 1, 1, 3, true},
      {"FirstColumnIsHeader from the label column", 0, true, true, 0, 0, Qt::Key_Down, 1, 1, 3, true},
  };
  for (const KeyMove& c : cases) {
    SCOPED_TRACE(c.name);
    // The two-column case starts with four rows, so its step from row 2 to row 3 needs no new row.
    Holder h(c.columns == 2 ? 4 : 3, c.columns);
    h.list->DirectionOnEnter = c.directionOnEnter;
    h.list->AutoAddRows = c.autoAddRows;
    h.list->FirstColumnIsHeader = c.firstColumnIsHeader;
    h.list->EditCell(c.startRow, c.startColumn);
    ASSERT_NE(h.list->ActiveCell(), nullptr);
    // Opening the editor is setup; from here the log holds what the key itself raises.
    h.log.clear();
    QTest::keyClick(h.list->ActiveCell(), c.key);
    EXPECT_EQ(h.list->EditRow(), c.endRow);
    EXPECT_EQ(h.list->EditColumn(), c.endColumn);
    EXPECT_EQ(h.list->RowCount(), c.rowCount);
    if (c.moved) {
      EXPECT_EQ(h.log, std::vector<std::string>{"UpdateData"});
      // The editor is asked for again because the move may have replaced the one that received the
      // key.
      ASSERT_NE(h.list->ActiveCell(), nullptr);
      // The target opens with its whole text selected, so typing replaces it.
      EXPECT_EQ(h.list->ActiveCell()->selectedText().toStdString(), h.list->Cell(c.endRow, c.endColumn));
      EXPECT_EQ(h.list->CurrentRow, c.endRow);
      EXPECT_EQ(h.list->CurrentColumn, c.endColumn);
      // In a three-column case a fourth row can only be one the move has added, and it must be
      // empty.
      if (c.rowCount == 4 && c.columns == 3) EXPECT_EQ(h.list->Cell(3, 0), "");
    } else {
      EXPECT_TRUE(h.log.empty());
    }
  }
}

// A check box has no text to edit, so the edit ends there and the focus goes on to the next
// control. UpdateData is still raised once for the move.
TEST(ZtListBoxKeys, ACheckBoxTargetPassesTheFocusOn) {
  Holder h;
  h.list->setCellType(2, 1, FwListBox::TypeCheckbox);
  h.list->EditCell(1, 1);
  h.log.clear();
  QTest::keyClick(h.list->ActiveCell(), Qt::Key_Return);
  EXPECT_EQ(h.list->ActiveCell(), nullptr);
  EXPECT_TRUE(h.after->hasFocus());
  EXPECT_EQ(h.log, std::vector<std::string>{"UpdateData"});
}

// The keyboard opens an editor on locked and button cells, while a mouse click on such cells opens
// none, as the test of clicks by cell kind shows.
TEST(ZtListBoxKeys, LockedAndButtonTargetsOpenForEditingByKeyboard) {
  Holder h;
  h.list->setColumnType(1, ZtListBox::TypeLocked);
  h.list->setCellType(2, 1, ZtListBox::TypeButton);
  h.list->EditCell(0, 1);
  QTest::keyClick(h.list->ActiveCell(), Qt::Key_Down);
  EXPECT_EQ(h.list->EditRow(), 1);
  QTest::keyClick(h.list->ActiveCell(), Qt::Key_Down);
  EXPECT_EQ(h.list->EditRow(), 2);
  EXPECT_NE(h.list->ActiveCell(), nullptr);
}

TEST(ZtListBoxEditing, EachKeystrokeReachesTheModelBeforeUpdateData) {
  Holder h;
  std::vector<std::string> seen;
  // The handlers read the cell while they run, which proves that the model already holds the new
  // text at that moment.
  h.list->events.UpdateData = [&] { seen.push_back("UpdateData " + h.list->Cell(1, 2)); };
  h.list->events.CellTextChange = [&](int r, int c) {
    seen.push_back("CellTextChange " + std::to_string(r) + "," + std::to_string(c) + " " + h.list->Cell(r, c));
  };
  h.click(1, 2);
  ASSERT_NE(h.list->ActiveCell(), nullptr);
  EXPECT_EQ(h.list->ActiveCell()->selectedText(), QStringLiteral("r1c2"));
  // The click selected the whole text, so "a" replaces "r1c2" instead of being added to it. Two
  // keys give two pairs of events, UpdateData first in each.
  QTest::keyClicks(h.list->ActiveCell(), "ab");
  EXPECT_EQ(seen, (std::vector<std::string>{"UpdateData a", "CellTextChange 1,2 a", "UpdateData ab",
                                            "CellTextChange 1,2 ab"}));
  EXPECT_EQ(h.list->CellType(1, 2), FwListBox::TypeEditable);
}

TEST(ZtListBoxEditing, CodeWritesRaiseNothing) {
  Holder h;
  h.list->setCell(0, 0, "x");
  // Column 7 lies beyond the three columns; the text is stored all the same and can be read back.
  h.list->setCell(0, 7, "beyond the columns");
  h.list->setCellType(0, 1, ZtListBox::TypeLocked);
  h.list->AddRow(std::string("new"));
  // Removes the row added just before, which has index 3 behind rows 0 to 2.
  h.list->RemoveRow(3);
  EXPECT_TRUE(h.log.empty());
  EXPECT_EQ(h.list->Cell(0, 7), "beyond the columns");
  // Code that wants the event after its own writes has to raise it explicitly.
  h.list->CallUpdateEvent();
  EXPECT_EQ(h.log, std::vector<std::string>{"UpdateData"});
}

TEST(ZtListBoxClicks, ClicksByCellKind) {
  Holder h;
  h.list->setColumnType(0, ZtListBox::TypeButton);
  h.list->setColumnType(1, ZtListBox::TypeLocked);
  h.list->setCellType(2, 2, FwListBox::TypeCheckbox);

  // A button cell reports the click and opens no editor; UpdateData stays out as no text changes.
  h.click(0, 0);
  EXPECT_EQ(h.log, std::vector<std::string>{"ButtonClick 0,0"});
  EXPECT_EQ(h.list->ActiveCell(), nullptr);

  h.log.clear();
  h.click(1, 1);
  EXPECT_TRUE(h.log.empty());
  EXPECT_EQ(h.list->ActiveCell(), nullptr);
  // A locked cell raises nothing, but the click is still recorded here.
  EXPECT_EQ(h.list->ClickedColumn, 1);

  // The click turns the check box on, raising UpdateData without a CellTextChange.
  h.click(2, 2);
  EXPECT_TRUE(h.list->CellCheck(2, 2));
  EXPECT_EQ(h.log, std::vector<std::string>{"UpdateData"});
  EXPECT_EQ(h.list->ActiveCell(), nullptr);

  // A boxed cell becomes an ordinary editable cell at its first click; the column's kind stays.
  h.list->setCellType(0, 2, ZtListBox::TypeTextBox);
  // Gives the column a kind different from the cell's own, so the checks below can tell a change
  // of the cell from a change of the column.
  h.list->setColumnType(2, ZtListBox::TypeColor);
  bool holderClick = false;
  h.list->events.CellClick = [&](int, int, int, int) {
    holderClick = true;
    // False lets the list go on with its own handling, which here opens the editor. The flag shows
    // that the holder was asked.
    return false;
  };
  h.click(0, 2);
  EXPECT_TRUE(holderClick);
  EXPECT_EQ(h.list->CellType(0, 2), FwListBox::TypeEditable);
  EXPECT_EQ(h.list->ColumnType(2), ZtListBox::TypeColor);
  EXPECT_NE(h.list->ActiveCell(), nullptr);
}

TEST(ZtListBoxPopup, ChoosingSetsTheTextThenUpdateDataThenMenuAction) {
  Holder h;
  // Shared ownership lets the test and the list see the same vector, which the append further down
  // relies on.
  auto choices = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Clay", "Sand"});
  h.list->SetMenuList(1, choices);
  h.list->setColumnType(1, ZtListBox::TypePopup);
  // The caller's array is held: a choice appended later shows in the menu.
  choices->push_back("Silt & gravel");
  QStringList shown;
  whenPopup([&](QMenu* menu) {
    shown = qv::test::menuCaptions(menu);
    // Qt reads a single ampersand in a caption as a shortcut mark, so the menu shows it doubled.
    // The cell and the event get the text with one ampersand, as it stands in the choices.
    chooseItem(menu, QStringLiteral("Silt && gravel"));
  });
  h.click(1, 1);
  EXPECT_EQ(shown, (QStringList{"Clay", "Sand", "Silt && gravel"}));
  EXPECT_EQ(h.list->Cell(1, 1), "Silt & gravel");
  EXPECT_EQ(h.log, (std::vector<std::string>{"UpdateData", "MenuAction 1,1 Silt & gravel"}));
  EXPECT_EQ(h.list->ActiveCell(), nullptr);
}

// Both events come even though nothing was chosen, so a MenuAction handler has to accept a null
// item.
TEST(ZtListBoxPopup, DismissingKeepsTheTextAndRaisesBothEventsWithoutItem) {
  Holder h;
  h.list->SetMenuList(0, std::make_shared<std::vector<std::string>>(std::vector<std::string>{"A"}));
  h.list->setColumnType(0, ZtListBox::TypePopup);
  whenPopup([](QMenu* menu) { dismiss(menu); });
  h.click(2, 0);
  EXPECT_EQ(h.list->Cell(2, 0), "r2c0");
  EXPECT_EQ(h.log, (std::vector<std::string>{"UpdateData", "MenuAction 2,0 none"}));
}

TEST(ZtListBoxPopup, ChoicesComeFromTheCellTagWhenOnlyTheCellIsAPopup) {
  Holder h;
  h.list->setCellType(0, 2, ZtListBox::TypePopup);
  // Column 2 itself is no pop-up column, so the choices are taken from the cell's tag, which must
  // hold a list of strings.
  h.list->setCellTag(0, 2, QStringList{"left", "right"});
  whenPopup([](QMenu* menu) { chooseItem(menu, QStringLiteral("right")); });
  h.click(0, 2);
  EXPECT_EQ(h.list->Cell(0, 2), "right");

  // A pop-up cell whose tag holds no list, and a pop-up column without a MenuList: no menu, no events.
  h.log.clear();
  h.list->setCellType(1, 2, ZtListBox::TypePopup);
  // No whenPopup is set up for these two calls: a menu opening here would hold the test in its
  // loop.
  h.list->ShowMenu(1, 2);
  h.list->setColumnType(0, ZtListBox::TypePopup);
  h.list->ShowMenu(0, 0);
  EXPECT_TRUE(h.log.empty());
}

TEST(ZtListBoxPopup, SetMenuListFillsLowerEntriesWithEmptyLists) {
  Holder h(2, 4);
  // Setting entry 3 first makes entries 0 to 2 as empty lists, not null pointers, so the size
  // becomes 4 and the loop below can follow each one.
  h.list->SetMenuList(3, std::make_shared<std::vector<std::string>>(std::vector<std::string>{"x"}));
  ASSERT_EQ(h.list->MyMenuContents.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(h.list->MyMenuContents[static_cast<std::size_t>(i)]->GetList()->empty());
  h.list->setColumnType(1, ZtListBox::TypePopup);
  // An empty list opens no menu: nothing waits on a menu no one sees, and no events are raised.
  bool loopRan = false;
  // Runs only if ShowMenu enters an event loop. In that case it deletes the open menu, so that the
  // test fails instead of hanging.
  QTimer::singleShot(0, [&] {
    loopRan = true;
    for (QMenu* menu : h.list->findChildren<QMenu*>()) delete menu;
  });
  h.list->ShowMenu(0, 1);
  EXPECT_FALSE(loopRan);
  EXPECT_TRUE(h.list->findChildren<QMenu*>().isEmpty());
  EXPECT_TRUE(h.log.empty());
  // Lets the timer fire while loopRan and the list still exist; its lambda refers to both.
  QTest::qWait(1);
  EXPECT_THROW(h.list->SetMenuList(-1, nullptr), std::out_of_range);
}

// Closing the window while one of its list's menus is open destroys the list and its menu inside
// the menu's loop; the list must neither free the menu twice nor touch itself afterwards.
TEST(ZtListBoxPopup, DestroyingTheWindowWhileAMenuIsOpenIsSafe) {
  struct Case {
    const char* name;
    bool contextual;
    bool closeWindow;
  };
  // Covers both menus, the pop-up cell's and the contextual one, with both ways of destroying the
  // window, at once through close or deferred through deleteLater.
  for (const Case& c : {Case{"pop-up, deleteLater", false, false}, Case{"pop-up, close", false, true},
                        Case{"contextual, deleteLater", true, false}, Case{"contextual, close", true, true}}) {
    SCOPED_TRACE(c.name);
    QPointer<QWidget> window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(window);
    auto* list = new ZtListBox;
    layout->addWidget(list);
    window->resize(420, 300);
    list->setColumnCount(2);
    list->AddRow(std::vector<std::string>{"a", "b"});
    list->SetMenuList(1, std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Clay", "Sand"}));
    list->setColumnType(1, ZtListBox::TypePopup);
    // Set if the list raises an event although nothing was chosen. It has to stay false, because
    // by then the list may be gone.
    bool raised = false;
    list->events.MenuAction = [&](int, int, QAction*) { raised = true; };
    list->events.UpdateData = [&] { raised = true; };
    qv::test::showActive(window);
    bool opened = false;
    whenPopup([&](QMenu*) {
      opened = true;
      if (c.closeWindow) window->close();
      else window->deleteLater();
    });
    if (c.contextual) {
      QPoint at = list->visualRect(list->model().index(0, 0)).center();
      QContextMenuEvent request(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
      QApplication::sendEvent(list->viewport(), &request);
    } else {
      list->ShowMenu(0, 1);
    }
    EXPECT_TRUE(opened);
    // The pointer becomes null when the window is destroyed, which may need further event
    // processing after the menu's loop has ended. ASSERT ends the test if that does not happen
    // within two seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 2000));
    EXPECT_FALSE(raised);
  }
}

TEST(ZtListBoxPopup, MovingTheEditOntoAPopupCellOpensItsMenu) {
  Holder h;
  h.list->SetMenuList(1, std::make_shared<std::vector<std::string>>(std::vector<std::string>{"W", "X"}));
  h.list->setColumnType(1, ZtListBox::TypePopup);
  h.list->EditCell(0, 0);
  h.list->DirectionOnEnter = 1;
  h.log.clear();
  // Must be ready before the key, since keyClick returns after the menu has closed.
  whenPopup([](QMenu* menu) { chooseItem(menu, QStringLiteral("X")); });
  QTest::keyClick(h.list->ActiveCell(), Qt::Key_Return);
  EXPECT_EQ(h.list->Cell(0, 1), "X");
  // The choice raises the first two entries, from inside the menu. The last UpdateData belongs to
  // the move itself and comes once the menu is done.
  EXPECT_EQ(h.log, (std::vector<std::string>{"UpdateData", "MenuAction 0,1 X", "UpdateData"}));
}

TEST(ZtListBoxMouse, APressBelowTheRowsAddsExactlyFiftyRowsWithoutUpdateData) {
  Holder h;
  h.list->events.MouseDown = [&h](int, int) {
    // Records the row count at the time of the event: 3 + 50 = 53 shows that the rows are added
    // before the holder hears of the press.
    h.log.push_back("MouseDown rows=" + std::to_string(h.list->RowCount()));
    return false;
  };
  QRect last = h.list->visualRect(h.list->model().index(2, 0));
  // 20 pixels below the last row and so on no row, which is what triggers the adding.
  QTest::mouseClick(h.list->viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 20));
  EXPECT_EQ(h.list->RowCount(), 53);
  EXPECT_EQ(h.log, std::vector<std::string>{"MouseDown rows=53"});
  EXPECT_EQ(h.list->Cell(52, 0), "");

  // The same press with AutoAddRows off leaves the three rows alone.
  Holder fixed;
  fixed.list->AutoAddRows = false;
  last = fixed.list->visualRect(fixed.list->model().index(2, 0));
  QTest::mouseClick(fixed.list->viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 20));
  EXPECT_EQ(fixed.list->RowCount(), 3);
}

TEST(ZtListBoxMouse, HeaderPressesNeverSort) {
  // Neither answer of the holder may lead to sorting. The column's texts start as b, c, a, so
  // sorting in either direction would change the first or last cell.
  for (bool holderAnswer : {false, true}) {
    Holder h;
    h.list->setCell(0, 0, "b");
    h.list->setCell(1, 0, "c");
    h.list->setCell(2, 0, "a");
    int pressed = -1;
    h.list->events.HeaderPressed = [&](int column) {
      pressed = column;
      return holderAnswer;
    };
    QHeaderView* header = h.list->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(h.list->Cell(0, 0), "b");
    EXPECT_EQ(h.list->Cell(2, 0), "a");
    // When the holder answers false, the list goes on by itself and must still not mark a heading
    // as chosen.
    if (!holderAnswer) EXPECT_EQ(h.list->HeadingIndex(), -1);
  }
}

TEST(ZtListBoxMouse, ContextMenuInsertsAboveAndDeletesTheRowUnderThePoint) {
  Holder h;
  QStringList shown;
  whenPopup([&](QMenu* menu) {
    shown = qv::test::menuCaptions(menu);
    chooseItem(menu, QStringLiteral("Insert Row Above"));
  });
  // The new empty row takes index 1 and the row clicked on moves to 2, so "r1c0" is found there.
  h.contextClick(h.cellCentre(1, 1));
  EXPECT_EQ(shown, (QStringList{"Insert Row Above", "Delete Current Row"}));
  ASSERT_EQ(h.list->RowCount(), 4);
  EXPECT_EQ(h.list->Cell(1, 0), "");
  EXPECT_EQ(h.list->Cell(2, 0), "r1c0");
  EXPECT_EQ(h.list->ClickedColumn, 1);
  EXPECT_EQ(h.log, (std::vector<std::string>{"UpdateData"}));

  h.log.clear();
  whenPopup([](QMenu* menu) { chooseItem(menu, QStringLiteral("Delete Current Row")); });
  // Deletes that moved row again. "r2c0" drops from index 3 back to 2, and the empty row stays at
  // 1.
  h.contextClick(h.cellCentre(2, 0));
  ASSERT_EQ(h.list->RowCount(), 3);
  EXPECT_EQ(h.list->Cell(2, 0), "r2c0");
  EXPECT_EQ(h.log.back(), "UpdateData");

  // The holder's own items act by their first six letters unless the holder handles them.
  h.list->events.ConstructContextualMenu = [](QMenu* base, int, int) {
    // The match ignores case: "DELETE" is enough to delete the row. With row 0 gone, the empty row
    // inserted earlier becomes row 0.
    base->addAction(QStringLiteral("DELETE this line"));
    return false;
  };
  whenPopup([](QMenu* menu) { chooseItem(menu, QStringLiteral("DELETE this line")); });
  h.contextClick(h.cellCentre(0, 0));
  EXPECT_EQ(h.list->RowCount(), 2);
  EXPECT_EQ(h.list->Cell(0, 0), "");

  // True means the holder has dealt with the item, so the list's own deletion does not happen and
  // two rows remain.
  h.list->events.ContextualMenuAction = [](QAction*) { return true; };
  whenPopup([](QMenu* menu) { chooseItem(menu, QStringLiteral("Delete Current Row")); });
  h.contextClick(h.cellCentre(0, 0));
  EXPECT_EQ(h.list->RowCount(), 2);
}

TEST(ZtListBoxMouse, ContextMenuBelowTheRowsChangesNothing) {
  Holder h;
  // Otherwise the press would add rows first and the point would lie on one of them.
  h.list->AutoAddRows = false;
  whenPopup([](QMenu* menu) { chooseItem(menu, QStringLiteral("Delete Current Row")); });
  QRect last = h.list->visualRect(h.list->model().index(2, 0));
  h.contextClick(QPoint(last.center().x(), last.bottom() + 30));
  EXPECT_EQ(h.list->RowCount(), 3);
  // Choosing Delete with no row under the point neither deletes a row nor selects one.
  EXPECT_EQ(h.list->ListIndex(), -1);
}

TEST(ZtListBoxFocus, LosingTheFocusDeselectsButPopupsAndTheEditorDoNot) {
  Holder h;
  h.list->setFocus();
  h.list->setListIndex(1);
  // The focus goes from the list to its own cell editor here, which must not count as leaving the
  // list.
  h.list->EditCell(1, 0);
  EXPECT_EQ(h.list->ListIndex(), 1);
  h.list->SetMenuList(2, std::make_shared<std::vector<std::string>>(std::vector<std::string>{"p"}));
  h.list->setColumnType(2, ZtListBox::TypePopup);
  whenPopup([](QMenu* menu) { dismiss(menu); });
  // Opening and dismissing a pop-up takes the focus away for a while, and the selection has to
  // survive that too.
  h.list->ShowMenu(1, 2);
  EXPECT_EQ(h.list->ListIndex(), 1);
  // Only a real move of the focus away from the list deselects.
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 5000));
  // The offscreen platform does not hand activation back to the window a menu came from.
  qv::test::showActive(&h.window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&h.window, 5000));
  EXPECT_EQ(h.list->ListIndex(), 1);
  h.after->setFocus();
  // The deselection may follow the focus change with a delay, so it is polled for up to five
  // seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return h.list->ListIndex() == -1; }, 5000));
  EXPECT_EQ(h.list->ListIndex(), -1);
}

TEST(ZtListBoxModel, RowsColumnsAndGeometry) {
  Holder h(2, 5);
  // Returns the index of the new row, 2 behind rows 0 and 1. Three texts for five columns leave
  // the remaining cells empty.
  EXPECT_EQ(h.list->AddRow(std::vector<std::string>{"a", "b", "c"}), 2);
  EXPECT_EQ(h.list->Cell(2, 2), "c");
  EXPECT_EQ(h.list->Cell(2, 3), "");
  // A row without any text is refused, unlike a short one. Bad rows throw as well, and so does
  // column 5 in EditCell and GetCellX, where the last valid one is 4.
  EXPECT_THROW(h.list->AddRow(std::vector<std::string>{}), std::out_of_range);
  EXPECT_THROW(h.list->Cell(9, 0), std::out_of_range);
  EXPECT_THROW(h.list->RemoveRow(-1), std::out_of_range);
  EXPECT_THROW(h.list->EditCell(0, 5), std::out_of_range);
  EXPECT_THROW(h.list->GetCellX(5), std::out_of_range);

  h.list->setHeading(0, "Top");
  h.list->setCell(0, 0, "a very long cell text that plays no part in the width at all");
  h.list->FitAllColumns();
  QImage picture(1, 1, QImage::Format_ARGB32);
  QPainter painter(&picture);
  // The width follows the heading alone: its advance, cut to a whole number, plus 12. The long
  // text in row 0 must not widen the column. The painter on a small image supplies the font used
  // for measuring.
  int expected = static_cast<int>(QFontMetricsF(painter.font()).horizontalAdvance("Top")) + 12;
  EXPECT_EQ(h.list->WidthActual(0), expected);
  EXPECT_EQ(h.list->GetCellX(0), 0);
  // A cell's left edge is the sum of the widths before it, so column 0 starts at 0.
  EXPECT_EQ(h.list->GetCellX(2), h.list->WidthActual(0) + h.list->WidthActual(1));

  QApplication::processEvents();
  // Ensures that the list has been painted before the row height is read.
  h.list->repaint();
  ASSERT_GT(h.list->MyRowHeight, 0);
  // The topmost visible row starts one row height down, not at 0.
  EXPECT_EQ(h.list->GetCellY(h.list->ScrollPosition()), h.list->MyRowHeight);

  h.list->setListIndex(1);
  h.list->ClearSelection();
  EXPECT_EQ(h.list->ListIndex(), -1);
}

TEST(ZtListBoxModel, ColourTextsInBothForms) {
  // Behind &h or &c the digits are red, green, blue: FF8000 gives 255, 128, 0. A plain decimal
  // number has red in its lowest byte instead, so 255 is red and 65280, which is 255 * 256, is
  // green.
  EXPECT_EQ(ZtListBox::colorFromText("&hFF8000"), QColor(255, 128, 0));
  EXPECT_EQ(ZtListBox::colorFromText("&c0000FF"), QColor(0, 0, 255));
  EXPECT_EQ(ZtListBox::colorFromText("255"), QColor(255, 0, 0));
  EXPECT_EQ(ZtListBox::colorFromText("65280"), QColor(0, 255, 0));
  EXPECT_EQ(ZtListBox::colorFromText(""), QColor(0, 0, 0));
}

TEST(ZtListBoxPainting, StripesLockedBoxedPopupAndColourCells) {
  Holder h(4, 4);
  h.list->AlternateRowColors = true;
  h.list->setColumnType(1, ZtListBox::TypeLocked);
  h.list->setColumnType(2, ZtListBox::TypeTextBox);
  // Overrides the boxed column for one cell, to show that the frame comes from the column and the
  // grey from the cell.
  h.list->setCellType(1, 2, ZtListBox::TypeLocked);
  h.list->setColumnType(3, ZtListBox::TypeColor);
  h.list->setCell(0, 3, "&hFFFFFF");
  h.list->setCell(1, 3, "&hFF0000");
  // The empty list is enough here, since the cell is painted and its menu is not opened.
  h.list->SetMenuList(0, std::make_shared<std::vector<std::string>>());
  h.list->setCellType(3, 0, ZtListBox::TypePopup);
  // Makes the columns wide enough that the samples at x offset 60 lie clear of the short cell
  // texts.
  for (int c = 0; c < 4; ++c) h.list->setWidthActual(c, 90);
  h.list->Refresh(true);
  QApplication::processEvents();
  qv::test::saveGrab(&h.window, "ztlistbox");
  QImage image = h.list->viewport()->grab().toImage();
  // Captures image by reference, so after the second grab at the end the same helper reads the new
  // picture.
  auto at = [&](int row, int column, int dx, int dy) {
    QRect r = h.list->visualRect(h.list->model().index(row, column));
    return image.pixelColor(r.x() + dx, r.y() + dy);
  };
  const QColor stripe(0xF2, 0xF2, 0xF2);
  // Rows with an even index are striped. The sample in the locked column of row 0 below shows that
  // grey takes precedence over the stripe.
  EXPECT_EQ(at(0, 0, 60, 2).rgb(), stripe.rgb());
  EXPECT_EQ(at(1, 0, 60, 2).rgb(), QColor(Qt::white).rgb());
  EXPECT_EQ(at(2, 0, 60, 2).rgb(), stripe.rgb());
  EXPECT_EQ(at(0, 1, 60, 2).rgb(), QColor(0xE7, 0xE7, 0xE7).rgb());
  // A boxed column: white inside a black frame; boxed and locked: grey inside the frame.
  EXPECT_EQ(at(0, 2, 60, 2).rgb(), QColor(Qt::white).rgb());
  EXPECT_EQ(at(0, 2, 0, 5).rgb(), QColor(Qt::black).rgb());
  EXPECT_EQ(at(1, 2, 60, 2).rgb(), QColor(0xE7, 0xE7, 0xE7).rgb());
  EXPECT_EQ(at(1, 2, 0, 5).rgb(), QColor(Qt::black).rgb());
  // The red swatch of a colour cell, and a framed swatch for white.
  EXPECT_EQ(at(1, 3, 6, h.list->MyRowHeight / 2).rgb(), QColor(255, 0, 0).rgb());
  EXPECT_EQ(at(0, 3, 2, h.list->MyRowHeight / 2).rgb(), QColor(Qt::black).rgb());
  // Stripes go on below the last row: rows 4 and 6 are empty rows.
  QRect last = h.list->visualRect(h.list->model().index(3, 0));
  // Three pixels below row 3 lies row 4, which is striped; one row height further is row 5, which
  // is white.
  EXPECT_EQ(image.pixelColor(last.x() + 60, last.bottom() + 3).rgb(), stripe.rgb());
  EXPECT_EQ(image.pixelColor(last.x() + 60, last.bottom() + last.height() + 3).rgb(), QColor(Qt::white).rgb());
  // The pop-up cell's arrow picture sits at the cell's width less picWinCombo's width.
  ASSERT_FALSE(picMacCombo().isNull());
  QImage arrow = picMacCombo().toImage();
  QRect popup = h.list->visualRect(h.list->model().index(3, 0));
  // Works out the left edge from one picture's width while the pixels come from the other. The
  // sample at (8, 8) is compared with the same pixel of the picture drawn.
  int left = popup.width() - picWinCombo().width();
  EXPECT_EQ(image.pixelColor(popup.x() + left + 8, popup.y() + 8).rgb(), arrow.pixelColor(8, 8).rgb());

  // The holder painting a background suppresses the list's own.
  h.list->events.CellBackgroundPaint = [](QPainter& g, int row, int column, const QRect& cell) {
    // False for the other cells leaves their background to the list. Cell (0,1) would be grey as a
    // locked cell, so blue there shows that the list did not paint over it.
    if (row != 0 || column != 1) return false;
    g.fillRect(cell, Qt::blue);
    return true;
  };
  h.list->Refresh(false);
  QApplication::processEvents();
  image = h.list->viewport()->grab().toImage();
  EXPECT_EQ(at(0, 1, 60, 2).rgb(), QColor(Qt::blue).rgb());
}
