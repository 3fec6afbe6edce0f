// The program's data grid: the list box with pop-up, colour, button, boxed and locked cells, the
// edit moved from cell to cell by Return and the up and down arrows, rows appended past the end,
// per-column pop-up lists, its own painting of every cell, and UpdateData after every change the
// user makes. The holder sets the members of `events` it wants to hear.
#pragma once

#include <QColor>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls/FwListBox.h"
#include "ui/controls/MenuList.h"
#include "ui/controls/TypedNumber.h"

class ZtListBox : public FwListBox {
  Q_OBJECT

 public:
  static constexpr int TypePopup = 99;
  static constexpr int TypeColor = 101;
  static constexpr int TypeButton = 102;
  static constexpr int TypeTextBox = 103;
  static constexpr int TypeLocked = 104;

  struct Events {
    std::function<void()> UpdateData;
    std::function<bool(int row, int column, int x, int y)> CellClick;
    std::function<void(int row, int column, int x, int y)> ButtonClick;
    std::function<void(int row, int column)> CellTextChange;
    // The chosen item is null when the menu was dismissed; it lives for the call only.
    std::function<void(int row, int column, QAction* chosen)> MenuAction;
    std::function<bool(QPainter& g, int row, int column, const QRect& cell)> CellBackgroundPaint;
    // Drawn after a cell's check box, before its text; true: the holder drew the text too.
    std::function<bool(QPainter& g, int row, int column, int x, int y, const QRect& cell)> CellTextPaint;
    std::function<bool(QMenu* base, int x, int y)> ConstructContextualMenu;
    std::function<bool(QAction* chosen)> ContextualMenuAction;
    std::function<bool(int column)> HeaderPressed;
    std::function<bool(int x, int y)> MouseDown;
  };
  Events events;

  // The number field a cell is, if it is one: its typed text is checked when its edit ends.
  std::function<std::optional<qv::typed::Field>(int row, int column)> NumberCell;

  bool AutoAddRows = true;
  int DirectionOnEnter = 0;
  bool FirstColumnIsHeader = false;
  bool AlternateRowColors = false;
  QColor AlternateRowColor = QColor(0xF2, 0xF2, 0xF2);
  std::vector<std::shared_ptr<MenuList>> MyMenuContents;
  int MyRowHeight = 0;
  int CurrentRow = 0;
  int CurrentColumn = 0;
  int ClickedColumn = 0;

  explicit ZtListBox(QWidget* parent = nullptr);

  using FwListBox::AddRow;
  void CallUpdateEvent();
  void ClearSelection();
  void FitAllColumns();
  void FitCol(int column);
  int GetCellX(int column) const;
  int GetCellY(int row) const;
  void SetMenuList(int column, MenuList::TextArray items);
  void ShowMenu(int row, int column);
  // Marks the whole list for repainting; it is never repainted at once.
  void Refresh(bool eraseBackground = false);

  // The colour a colour cell's text names: "&h"/"&c" and hexadecimal digits in red, green, blue
  // order, or a decimal number holding red in its low byte.
  static QColor colorFromText(const std::string& text);

  bool CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell) override;
  bool CellTextPaint(QPainter& g, int row, int column, int x, int y, const QRect& cell) override;
  bool CellClick(int row, int column, int x, int y) override;
  void CellGotFocus(int row, int column) override;
  void CellAction(int row, int column) override;
  void CellTextChange(int row, int column) override;
  bool CellKeyDown(int row, int column, int key) override;
  bool MouseDown(int x, int y) override;
  bool ConstructContextualMenu(QMenu* base, int x, int y) override;
  bool ContextualMenuAction(QAction* chosen) override;
  bool HeaderPressed(int column) override;
  void LostFocus() override;
  bool CellEditEnded(int row, int column, const std::string& before) override;

 private:
  bool isKind(int row, int column, int kind) const;
  void raiseUpdateData();
  void passFocusOn();
};
