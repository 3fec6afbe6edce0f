/*
 * The grid overrides the hooks of its base list for painting, clicks, keys, menus and the end of
 * an edit. What a cell does follows from its kind, which isKind finds in the cell's own type or
 * its column's type. Some hooks ask the matching handler in events first and stop when it answers
 * true, while others act first and tell the holder afterwards. Changes made here are announced
 * through raiseUpdateData. The first painted cell sets MyRowHeight, which GetCellY later uses to
 * place pop-up menus.
 */
#include "ui/controls/ZtListBox.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "ui/controls/ComboPictures.h"

ZtListBox::ZtListBox(QWidget* parent) : FwListBox(parent) {}

void ZtListBox::CallUpdateEvent() { raiseUpdateData(); }

void ZtListBox::ClearSelection() {
  for (int row = 0; row <= LastIndex(); ++row) setSelected(row, false);
}

void ZtListBox::FitAllColumns() {
  for (int column = 0; column < ColumnCount(); ++column) FitCol(column);
}

void ZtListBox::FitCol(int column) {
  // The heading is measured in the default font of a fresh picture, whatever the list shows.
  QImage picture(1, 1, QImage::Format_ARGB32);
  QPainter painter(&picture);
  QFontMetricsF metrics(painter.font());
  int width = static_cast<int>(metrics.horizontalAdvance(QString::fromStdString(Heading(column))));
  // The 12 extra pixels leave room around the heading: one 50 pixels wide gives a column of 62.
  setWidthActual(column, width + 12);
}

// The left edge is the sum of the widths before it: with columns 80 and 60 wide, column 2 starts
// at 140. An index outside the columns throws, and ShowMenu passes that on.
int ZtListBox::GetCellX(int column) const {
  if (column < 0 || column >= ColumnCount()) throw std::out_of_range("ZtListBox: GetCellX column out of bounds");
  int x = 0;
  for (int i = 0; i < column; ++i) x += WidthActual(i);
  return x;
}

// The result counts from the first visible row, so with rows 20 high and a scroll position of 3,
// row 5 gives 60. It stays 0 until a painted cell has set MyRowHeight.
int ZtListBox::GetCellY(int row) const { return MyRowHeight * (row - ScrollPosition() + 1); }

void ZtListBox::SetMenuList(int column, MenuList::TextArray items) {
  if (column < 0) throw std::out_of_range("ZtListBox: SetMenuList column out of bounds");
  while (static_cast<int>(MyMenuContents.size()) <= column) MyMenuContents.push_back(std::make_shared<MenuList>());
  // The loop above fills the gap with empty lists, so setting column 3 first creates entries 0 to
  // 3. A column's existing MenuList object is kept and only its contents change, so holders of the
  // shared pointer see the new list.
  MyMenuContents[static_cast<std::size_t>(column)]->SetList(std::move(items));
}

// A pop-up column takes its choices from MyMenuContents; a cell that is a pop-up only by its own
// type takes them from a string list in its tag. Without either, nothing opens and no event is
// raised. Once a menu has been shown, UpdateData and MenuAction follow even if it was dismissed.
void ZtListBox::ShowMenu(int row, int column) {
  QPoint at = mapToGlobal(QPoint(GetCellX(column), GetCellY(row)));
  std::vector<std::string> choices;
  if (ColumnType(column) == TypePopup) {
    if (column >= static_cast<int>(MyMenuContents.size()) || !MyMenuContents[static_cast<std::size_t>(column)]) return;
    MenuList::TextArray list = MyMenuContents[static_cast<std::size_t>(column)]->GetList();
    if (list) choices = *list;
  } else {
    QVariant tag = CellTag(row, column);
    if (!tag.canConvert<QStringList>() || tag.typeId() != QMetaType::QStringList) return;
    for (const QString& text : tag.toStringList()) choices.push_back(text.toStdString());
  }
  // An empty menu is never shown, yet its exec() would wait on a loop no user can end.
  if (choices.empty()) return;
  // The menu lives on the heap: the list (and the menu with it) may be destroyed while it is open.
  QPointer<ZtListBox> self(this);
  QPointer<QMenu> menu = new QMenu(this);
  for (const std::string& choice : choices) {
    QString caption = QString::fromStdString(choice);
    // An ampersand in a choice is text, not a mnemonic.
    QAction* item = menu->addAction(QString(caption).replace('&', "&&"));
    // The untouched choice is kept as data, because the visible text has its ampersands doubled.
    // It is this data that goes into the cell.
    item->setData(caption);
  }
  QAction* chosen = menu->exec(at);
  // exec runs a nested event loop, so the list or the menu may be gone by now, and no member may
  // be touched before this test.
  if (!self || !menu) return;
  if (chosen) {
    try {
      // Rows may have been removed while the menu was open.
      if (row < RowCount()) setCell(row, column, chosen->data().toString().toStdString());
    } catch (const std::exception&) {
      // The menu has closed either way; its events still follow.
    }
  }
  raiseUpdateData();
  if (events.MenuAction) events.MenuAction(row, column, chosen);
  // The menu is deleted only after MenuAction, since it owns the chosen action passed there.
  delete menu.data();
}

void ZtListBox::Refresh(bool) { viewport()->update(); }

// The two notations order their bytes differently: "&hFF8000" and "33023" both give red 255, green
// 128, blue 0. Text that yields no usable number, or a negative one, gives black.
QColor ZtListBox::colorFromText(const std::string& text) {
  std::string t = qv::trim(text);
  std::uint32_t value = 0;
  if (t.size() >= 2 && t[0] == '&' && (t[1] == 'h' || t[1] == 'H' || t[1] == 'c' || t[1] == 'C')) {
    for (std::size_t i = 2; i < t.size(); ++i) {
      char c = t[i];
      int digit = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
      // Reading stops at the first character that is no hexadecimal digit, and the digits before
      // it count.
      if (digit < 0) break;
      value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
  }
  double number = qv::parseNumber(t);
  if (!std::isfinite(number) || number < 0) number = 0;
  // The limit is applied before the cast, because converting a double too large for the target
  // type is undefined.
  value = number > 4294967295.0 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(number);
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Either type is enough, so a cell can be of two kinds at once, and callers settle which wins by
// the order of their tests.
bool ZtListBox::isKind(int row, int column, int kind) const {
  return CellType(row, column) == kind || ColumnType(column) == kind;
}

void ZtListBox::raiseUpdateData() {
  if (events.UpdateData) events.UpdateData();
}

bool ZtListBox::CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell) {
  if (column >= ColumnCount()) return true;
  if (events.CellBackgroundPaint && events.CellBackgroundPaint(g, row, column, cell)) return true;
  // The height is taken once, from the first cell painted while it is 0; a holder that sets it
  // beforehand keeps its value.
  if (MyRowHeight == 0) MyRowHeight = cell.height();
  // Stripes are drawn before the test for a real row, so they continue below the last row. Rows 0,
  // 2, 4 and so on are tinted.
  if (AlternateRowColors && row % 2 == 0) g.fillRect(cell, AlternateRowColor);
  if (row >= RowCount()) return true;
  if (isKind(row, column, TypePopup)) {
    const QPixmap& arrow = picMacCombo();
    if (!arrow.isNull()) g.drawPixmap(cell.width() - picWinCombo().width(), 0, arrow);
    return true;
  }
  bool boxed = isKind(row, column, TypeTextBox);
  if (boxed) g.fillRect(cell, Qt::white);
  if (isKind(row, column, TypeLocked)) g.fillRect(cell, QColor(0xE7, 0xE7, 0xE7));
  if (boxed) {
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom lines one pixel outside the rectangle's size, so
    // it is shrunk by one to keep the frame inside the cell.
    g.drawRect(cell.adjusted(0, 0, -1, -1));
  }
  return true;
}

bool ZtListBox::CellTextPaint(QPainter& g, int row, int column, int x, int y, const QRect& cell) {
  if (events.CellTextPaint && events.CellTextPaint(g, row, column, x, y, cell)) return true;
  QString text = QString::fromStdString(Cell(row, column));
  g.setPen(Qt::black);
  if (row < RowCount() && CellType(row, column) == TypePopup) {
    if (MyRowHeight == 0) MyRowHeight = cell.height();
    int width = cell.width() - picMacCombo().width() - x;
    // Pop-up text stays on one line and is shortened with an ellipsis to leave the arrow free; the
    // width is held at 0 or more for very narrow cells.
    g.drawText(x, y, QFontMetrics(g.font()).elidedText(text, Qt::ElideRight, std::max(width, 0)));
    return true;
  }
  int left = 0;
  if (isKind(row, column, TypeColor)) {
    // A framed swatch of the colour the cell names, beside its text.
    int side = std::max(cell.height() - 6, 4);
    // In a cell 20 high, side is 14 and the swatch covers x 2 to 19, so the text starts at 23.
    QRect swatch(2, (cell.height() - side) / 2, side + 4, side);
    g.fillRect(swatch, colorFromText(Cell(row, column)));
    g.setPen(Qt::black);
    g.drawRect(swatch.adjusted(0, 0, -1, -1));
    left = swatch.right() + 4;
  }
  QFontMetrics metrics(g.font());
  // The first baseline lies one text height below the cell's top.
  QRect area(left, metrics.height() - metrics.ascent(), cell.width() - left, std::max(cell.height(), 1) * 4);
  g.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
  return true;
}

// The tests run in order of precedence: a contextual click is left to the menu handling, then
// pop-ups and buttons act, and check boxes and locked cells never open an editor. The remaining
// cells go into editing, and only those reach events.CellClick.
bool ZtListBox::CellClick(int row, int column, int x, int y) {
  ClickedColumn = column;
  if (IsContextualClick()) return false;
  if (isKind(row, column, TypePopup)) {
    ShowMenu(row, column);
    return true;
  }
  if (isKind(row, column, TypeButton)) {
    if (events.ButtonClick) events.ButtonClick(row, column, x, y);
    return false;
  }
  if (isKind(row, column, TypeCheckbox)) return false;
  if (isKind(row, column, TypeLocked)) return false;
  // This overwrites the cell's own type, but a kind that comes from the column is still found by
  // isKind.
  setCellType(row, column, TypeEditable);
  EditCell(row, column);
  if (QLineEdit* editor = ActiveCell()) editor->selectAll();
  return events.CellClick ? events.CellClick(row, column, x, y) : false;
}

void ZtListBox::CellGotFocus(int row, int column) {
  CurrentRow = row;
  CurrentColumn = column;
  if (isKind(row, column, TypePopup)) ShowMenu(row, column);
}

void ZtListBox::CellAction(int row, int column) {
  if (isKind(row, column, TypeCheckbox)) raiseUpdateData();
}

void ZtListBox::CellTextChange(int row, int column) {
  raiseUpdateData();
  if (events.CellTextChange) events.CellTextChange(row, column);
}

// Return moves down, or right when DirectionOnEnter is 1; the arrows move by a row. Other keys
// answer false and stay with the caller. In a grid of three columns, without a header column,
// Return going right from row 1, column 2 lands on row 2, column 0.
bool ZtListBox::CellKeyDown(int row, int column, int key) {
  int rowStep = 0;
  int columnStep = 0;
  if (key == KeyReturn || key == KeyLineFeed) {
    if (DirectionOnEnter == 1) {
      columnStep = 1;
    } else {
      rowStep = 1;
    }
  } else if (key == KeyUp) {
    rowStep = -1;
  } else if (key == KeyDown) {
    rowStep = 1;
  } else {
    return false;
  }
  int targetRow = row + rowStep;
  int targetColumn = column + columnStep;
  if (targetColumn > ColumnCount() - 1) {
    targetColumn = 0;
    ++targetRow;
  }
  // Past the last row a new one is appended, or the move wraps to the top when AutoAddRows is off.
  // The test follows the column wrap because that can also step past the end.
  if (targetRow > LastIndex()) {
    if (AutoAddRows) {
      targetRow = AddRow(std::string());
    } else {
      targetRow = 0;
    }
  }
  if (targetRow < 0) targetRow = 0;
  // Column 0 holds labels; a one-column list has no other column to go to.
  if (FirstColumnIsHeader && ColumnCount() > 1) targetColumn = 1;
  // A check box has no text to edit, so the keyboard leaves the grid instead.
  if (CellType(targetRow, targetColumn) == TypeCheckbox) {
    passFocusOn();
  } else {
    EditCell(targetRow, targetColumn);
    if (QLineEdit* editor = ActiveCell()) editor->selectAll();
  }
  raiseUpdateData();
  return true;
}

void ZtListBox::passFocusOn() {
  // NoHint closes the editor without asking the view to open one in a neighbouring cell.
  if (QLineEdit* editor = ActiveCell()) closeEditor(editor, QAbstractItemDelegate::NoHint);
  QWidget* next = nextInFocusChain();
  // The focus chain is a ring, so coming back to this list means that no other widget can take the
  // focus, and it then stays where it is.
  while (next && next != this) {
    bool ours = next == this || isAncestorOf(next);
    // The list's own children are passed over, as are widgets that are disabled, hidden or not
    // reachable by Tab.
    if (!ours && (next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(window())) break;
    next = next->nextInFocusChain();
  }
  if (next && next != this) next->setFocus(Qt::TabFocusReason);
}

bool ZtListBox::MouseDown(int x, int y) {
  // A press below the last row adds 50 empty rows before the holder hears of it.
  if (AutoAddRows && RowFromXY(x, y) == -1) model().addEmptyRows(50);
  return events.MouseDown ? events.MouseDown(x, y) : false;
}

bool ZtListBox::ConstructContextualMenu(QMenu* base, int x, int y) {
  if (events.ConstructContextualMenu && events.ConstructContextualMenu(base, x, y)) return true;
  // The row under the pointer becomes the current one, because ContextualMenuAction later reads
  // its target from ListIndex.
  setListIndex(RowFromXY(x, y));
  base->addAction(QStringLiteral("Insert Row Above"));
  base->addAction(QStringLiteral("Delete Current Row"));
  return false;
}

bool ZtListBox::ContextualMenuAction(QAction* chosen) {
  if (events.ContextualMenuAction && events.ContextualMenuAction(chosen)) return true;
  if (!chosen) return true;
  // Only the first six letters count, without mnemonics or case: "Insert Row Above" becomes
  // "insert". The captions added in ConstructContextualMenu must keep these beginnings.
  std::string caption = qv::toLowerCase(chosen->text().remove('&').left(6).toStdString());
  int row = ListIndex();
  if (caption == "insert") {
    // With no current row the index is -1 and the command does nothing.
    if (row >= 0) {
      InsertRow(row, std::string());
      raiseUpdateData();
    }
  } else if (caption == "delete") {
    if (row >= 0) {
      RemoveRow(row);
      raiseUpdateData();
    }
  }
  return true;
}

// The answer is true whether or not the holder handled the press; its handler only decides if the
// heading index is reset.
bool ZtListBox::HeaderPressed(int column) {
  if (!(events.HeaderPressed && events.HeaderPressed(column))) setHeadingIndex(-1);
  return true;
}

void ZtListBox::LostFocus() { setListIndex(-1); }

// Runs when an edit ends, and only cells for which NumberCell names a field are checked. "12,5" is
// rewritten as "12.5" and answers true; a refused text is replaced by before and answers false.
bool ZtListBox::CellEditEnded(int row, int column, const std::string& before) {
  if (!NumberCell) return true;
  const std::optional<qv::typed::Field> field = NumberCell(row, column);
  if (!field) return true;
  const std::string typed = Cell(row, column);
  const std::optional<std::string> kept = qv::typed::accept(*field, typed, before);
  // The cell may be gone once the message about it has been read.
  if (row >= RowCount()) return kept.has_value();
  const std::string now = kept.value_or(before);
  // Writing only a differing text avoids an UpdateData for a cell that already holds what is kept.
  if (now != typed) {
    setCell(row, column, now);
    raiseUpdateData();
  }
  return kept.has_value();
}
