// The list box the program's grids are built on: a table view over its own FwListModel, every
// cell painted through one delegate, and the list box's events as virtual members. A subclass
// that overrides one of them takes that event away from the holder; the others reach the
// holder's hook of the same name in `hooks` (a hook left empty answers false).
//
// A text too wide for its cell is cut short where the view's textElideMode says (at the end
// unless set otherwise; ElidedText decides); model().setTextToolTips gives every cell its whole
// text as a tooltip.
//
// Editing starts only through EditCell (the view has no edit triggers of its own); the editor is
// a line edit whose text reaches the model on every change, before CellTextChange. Keys typed in
// the editor are offered to CellKeyDown first, with the program's key codes: Return 13, the
// arrows left 28, right 29, up 30 and down 31.
#pragma once

#include <QPointer>
#include <QTableView>
#include <QVariant>

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/FwListModel.h"

class QLineEdit;
class QMenu;
class QAction;
class QPainter;
class QFont;
class FwListDelegate;

class FwListBox : public QTableView {
  Q_OBJECT

 public:
  // Framework cell kinds.
  static constexpr int TypeDefault = 0;
  static constexpr int TypeNormal = 1;
  static constexpr int TypeCheckbox = 2;
  static constexpr int TypeEditable = 3;

  // Program key codes of the keys that have no character of their own.
  static constexpr int KeyReturn = 13;
  static constexpr int KeyLineFeed = 10;
  static constexpr int KeyLeft = 28;
  static constexpr int KeyRight = 29;
  static constexpr int KeyUp = 30;
  static constexpr int KeyDown = 31;

  struct Hooks {
    std::function<bool(QPainter&, int row, int column, const QRect& cell)> CellBackgroundPaint;
    std::function<bool(QPainter&, int row, int column, int x, int y, const QRect& cell)> CellTextPaint;
    std::function<bool(int row, int column, int x, int y)> CellClick;
    std::function<void(int row, int column)> CellGotFocus;
    std::function<void(int row, int column)> CellAction;
    std::function<void(int row, int column)> CellTextChange;
    std::function<bool(int row, int column, int key)> CellKeyDown;
    std::function<bool(int x, int y)> MouseDown;
    std::function<bool(QMenu* base, int x, int y)> ConstructContextualMenu;
    std::function<bool(QAction* chosen)> ContextualMenuAction;
    std::function<bool(int column)> HeaderPressed;
    std::function<void()> LostFocus;
    std::function<void()> DoubleClick;
    std::function<void()> Change;  // the selected row changed
  };
  Hooks hooks;

  explicit FwListBox(QWidget* parent = nullptr);
  ~FwListBox() override;

  FwListModel& model() const { return *model_; }

  // Rows and columns.
  int ColumnCount() const { return model_->columns(); }
  void setColumnCount(int count);
  int RowCount() const { return model_->rows(); }
  int ListCount() const { return model_->rows(); }
  int LastIndex() const { return model_->rows() - 1; }
  // Appends a row and returns its index.
  int AddRow(const std::string& firstCell);
  // Appends a row and fills its cells from column 0 on; the list of texts holds at least one.
  int AddRow(const std::vector<std::string>& cells);
  void InsertRow(int row, const std::string& firstCell);
  void RemoveRow(int row);
  void DeleteAllRows();

  // Cells. Rows must exist; columns may lie beyond the column count.
  std::string Cell(int row, int column) const { return model_->text(row, column); }
  void setCell(int row, int column, const std::string& text) { model_->setText(row, column, text); }
  int CellType(int row, int column) const { return model_->cellType(row, column); }
  void setCellType(int row, int column, int type) { model_->setCellType(row, column, type); }
  int ColumnType(int column) const { return model_->columnType(column); }
  void setColumnType(int column, int type) { model_->setColumnType(column, type); }
  bool CellCheck(int row, int column) const { return model_->check(row, column); }
  void setCellCheck(int row, int column, bool value) { model_->setCheck(row, column, value); }
  QVariant CellTag(int row, int column) const { return model_->tag(row, column); }
  void setCellTag(int row, int column, const QVariant& tag) { model_->setTag(row, column, tag); }

  // Headings, widths and the alignment offset of a column's texts.
  void setHasHeading(bool value);
  bool HasHeading() const;
  std::string Heading(int column) const { return model_->heading(column); }
  void setHeading(int column, const std::string& text) { model_->setHeading(column, text); }
  int HeadingIndex() const { return headingIndex_; }
  void setHeadingIndex(int column);
  int WidthActual(int column) const;
  void setWidthActual(int column, int width);
  int ColumnAlignmentOffset(int column) const;
  void setColumnAlignmentOffset(int column, int offset);

  // Selection: one row at a time; -1 for none.
  int ListIndex() const;
  void setListIndex(int row);
  bool Selected(int row) const;
  void setSelected(int row, bool value);

  // The first visible row.
  int ScrollPosition() const;
  void setScrollPosition(int row);
  // The row and column under a point of the list (the header included), -1 where there is none.
  int RowFromXY(int x, int y) const;
  int ColumnFromXY(int x, int y) const;

  // Opens the cell's editor, closing any other first; the editor gets the keyboard focus.
  void EditCell(int row, int column);
  // The editor of the cell being edited, or null.
  QLineEdit* ActiveCell() const;
  bool IsEditing() const;
  // Ends the edit of the cell being edited as leaving the cell would; false when the cell refused
  // what was typed into it (CellEditEnded) and took its text back.
  bool FinishEditing();
  int EditRow() const { return editRow_; }
  int EditColumn() const { return editColumn_; }

  // The text a cell shows in a text area `width` pixels wide, in the font given: its text, cut
  // short where textElideMode says when it is wider.
  virtual QString ElidedText(int row, int column, const QFont& font, int width) const;
  // The text a cell shows at its column's present width, in the list's font.
  QString ShownText(int row, int column) const;

  // True while the click in progress is a contextual (right-button) click.
  bool IsContextualClick() const { return contextualClick_; }

  // Framework events; each calls the hook of the same name unless a subclass overrides it.
  virtual bool CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
  virtual bool CellTextPaint(QPainter& g, int row, int column, int x, int y, const QRect& cell);
  virtual bool CellClick(int row, int column, int x, int y);
  virtual void CellGotFocus(int row, int column);
  virtual void CellAction(int row, int column);
  virtual void CellTextChange(int row, int column);
  virtual bool CellKeyDown(int row, int column, int key);
  virtual bool MouseDown(int x, int y);
  virtual bool ConstructContextualMenu(QMenu* base, int x, int y);
  virtual bool ContextualMenuAction(QAction* chosen);
  virtual bool HeaderPressed(int column);
  virtual void LostFocus();
  virtual void DoubleClick();
  // The edit of a cell ended (by Return, an arrow, a click elsewhere, the focus leaving or
  // FinishEditing); `before` is the text the cell had when its edit began. Answers whether the
  // cell keeps what was typed. Not raised when the row goes or the list is emptied.
  virtual bool CellEditEnded(int row, int column, const std::string& before);

  // The program's code for a key event: its character, or the codes above.
  static int keyCode(const QKeyEvent& event);

  // Used by the delegate.
  void paintCell(QPainter& painter, const QRect& rect, int row, int column, bool selected);
  void editorOpened(QLineEdit* editor, int row, int column);
  void editorTextChanged(int row, int column, const QString& text);
  // True when the key was taken by CellKeyDown.
  bool editorKey(QKeyEvent* event);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

  void drawCheckBox(QPainter& g, const QRect& cell, bool checked);

 private:
  void headerSectionPressed(int column);
  void focusMoved(QWidget* old, QWidget* now);
  bool ownsWidget(const QWidget* widget) const;

  FwListModel* model_;
  FwListDelegate* delegate_;
  QPointer<QLineEdit> editor_;
  int editRow_ = -1;
  int editColumn_ = -1;
  std::string editBefore_;
  bool discardingEdit_ = false;
  bool lastEditKept_ = true;
  int headingIndex_ = -1;
  bool contextualClick_ = false;
  bool inEditCell_ = false;
  bool focusWithin_ = false;
  std::vector<int> alignmentOffsets_;
};
