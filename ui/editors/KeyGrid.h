// The list of the key's notes or abbreviations in Page Setup: a grid of text cells that become
// editable, in a multi-line editor, when the window says so, and whose rows can be dragged to a
// new order when row moving is switched on. The move is made by the drop itself, so a drop
// carrying the grid's own row data moves that row.
#pragma once

#include <QTableWidget>

#include <functional>
#include <string>

class KeyGrid : public QTableWidget {
  Q_OBJECT

 public:
  KeyGrid(const QStringList& headings, QWidget* parent = nullptr);

  bool rowsMovable = false;
  // A click on a cell, before the grid's own handling; the window's answer is not a claim.
  std::function<void(int row, int column)> cellClick;
  // A mouse press anywhere in the grid, before the grid's own handling.
  std::function<void()> mouseDown;

  int ListCount() const { return rowCount(); }
  std::string Cell(int row, int column) const;
  void setCell(int row, int column, const std::string& text);
  void AddRow(const std::string& firstCell);
  void InsertRow(int row, const std::string& firstCell);
  void DeleteAllRows() { setRowCount(0); }
  // The selected row, -1 for none.
  int ListIndex() const;
  // Opens a multi-line editor on the cell.
  void EditCell(int row, int column);
  // The row a drop at pos lands before.
  int dropRow(const QPoint& pos) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};
