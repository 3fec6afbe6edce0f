#include "ui/controls/FwListBox.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionButton>

#include <stdexcept>

#include "ui/controls/FwListDelegate.h"

FwListBox::FwListBox(QWidget* parent)
    : QTableView(parent), model_(new FwListModel(this)), delegate_(new FwListDelegate(this)) {
  setModel(model_);
  setItemDelegate(delegate_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setShowGrid(false);
  setWordWrap(false);
  setTabKeyNavigation(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setSortIndicatorShown(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setStretchLastSection(false);
  connect(horizontalHeader(), &QHeaderView::sectionPressed, this, &FwListBox::headerSectionPressed);
  connect(qApp, &QApplication::focusChanged, this, &FwListBox::focusMoved);
}

FwListBox::~FwListBox() {
  disconnect(qApp, &QApplication::focusChanged, this, &FwListBox::focusMoved);
}

void FwListBox::setColumnCount(int count) { model_->setColumns(count); }

int FwListBox::AddRow(const std::string& firstCell) { return model_->addRow(firstCell); }

int FwListBox::AddRow(const std::vector<std::string>& cells) {
  if (cells.empty()) throw std::out_of_range("FwListBox: AddRow needs at least one value");
  int row = model_->addRow(cells[0]);
  for (std::size_t i = 1; i < cells.size(); ++i) model_->setText(row, static_cast<int>(i), cells[i]);
  return row;
}

void FwListBox::InsertRow(int row, const std::string& firstCell) { model_->insertRow(row, firstCell); }

void FwListBox::RemoveRow(int row) {
  if (IsEditing() && editRow_ == row && editor_) {
    discardingEdit_ = true;
    closeEditor(editor_, QAbstractItemDelegate::NoHint);
    discardingEdit_ = false;
  }
  model_->removeRow(row);
}

void FwListBox::DeleteAllRows() {
  if (IsEditing() && editor_) {
    discardingEdit_ = true;
    closeEditor(editor_, QAbstractItemDelegate::NoHint);
    discardingEdit_ = false;
  }
  model_->removeAllRows();
}

void FwListBox::setHasHeading(bool value) { horizontalHeader()->setVisible(value); }

bool FwListBox::HasHeading() const { return !horizontalHeader()->isHidden(); }

void FwListBox::setHeadingIndex(int column) {
  headingIndex_ = column;
  if (column >= 0 && column < ColumnCount()) model_->sortByColumn(column, true);
}

int FwListBox::WidthActual(int column) const {
  if (column < 0 || column >= ColumnCount()) throw std::out_of_range("FwListBox: column out of bounds");
  return columnWidth(column);
}

void FwListBox::setWidthActual(int column, int width) {
  if (column < 0 || column >= ColumnCount()) throw std::out_of_range("FwListBox: column out of bounds");
  setColumnWidth(column, width);
}

int FwListBox::ColumnAlignmentOffset(int column) const {
  if (column < 0) throw std::out_of_range("FwListBox: column out of bounds");
  return column < static_cast<int>(alignmentOffsets_.size()) ? alignmentOffsets_[static_cast<std::size_t>(column)] : 0;
}

void FwListBox::setColumnAlignmentOffset(int column, int offset) {
  if (column < 0) throw std::out_of_range("FwListBox: column out of bounds");
  if (column >= static_cast<int>(alignmentOffsets_.size())) alignmentOffsets_.resize(static_cast<std::size_t>(column) + 1, 0);
  alignmentOffsets_[static_cast<std::size_t>(column)] = offset;
  viewport()->update();
}

int FwListBox::ListIndex() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void FwListBox::setListIndex(int row) {
  if (row < 0 || row >= RowCount()) {
    selectionModel()->clearSelection();
    return;
  }
  QModelIndex at = model_->index(row, 0);
  selectionModel()->select(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
}

bool FwListBox::Selected(int row) const {
  if (row < 0 || row >= RowCount()) throw std::out_of_range("FwListBox: row out of bounds");
  return selectionModel()->isRowSelected(row, {});
}

void FwListBox::setSelected(int row, bool value) {
  if (row < 0 || row >= RowCount()) throw std::out_of_range("FwListBox: row out of bounds");
  if (value) {
    setListIndex(row);
  } else {
    selectionModel()->select(model_->index(row, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
  }
}

int FwListBox::ScrollPosition() const { return verticalScrollBar()->value(); }

void FwListBox::setScrollPosition(int row) { verticalScrollBar()->setValue(row); }

int FwListBox::RowFromXY(int x, int y) const {
  QPoint at = viewport()->mapFrom(this, QPoint(x, y));
  if (at.y() < 0 || at.x() < 0) return -1;
  return rowAt(at.y());
}

int FwListBox::ColumnFromXY(int x, int y) const {
  QPoint at = viewport()->mapFrom(this, QPoint(x, y));
  if (at.x() < 0) return -1;
  return columnAt(at.x());
}

void FwListBox::EditCell(int row, int column) {
  if (row < 0 || row >= RowCount()) throw std::out_of_range("FwListBox: EditCell row out of bounds");
  if (column < 0 || column >= ColumnCount()) throw std::out_of_range("FwListBox: EditCell column out of bounds");
  if (editor_) {
    QLineEdit* old = editor_;
    commitData(old);
    closeEditor(old, QAbstractItemDelegate::NoHint);
  }
  QModelIndex at = model_->index(row, column);
  // The row is selected and the cell made current at once: making the row's first cell current
  // on the way would scroll the view there and back for every cell edited.
  selectionModel()->select(model_->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
  scrollTo(at);
  inEditCell_ = true;
  edit(at);
  inEditCell_ = false;
  if (editor_ && editRow_ == row && editColumn_ == column) {
    editor_->setFocus(Qt::OtherFocusReason);
    CellGotFocus(row, column);
  }
}

QLineEdit* FwListBox::ActiveCell() const { return editor_.data(); }

bool FwListBox::IsEditing() const { return editor_ != nullptr; }

bool FwListBox::FinishEditing() {
  if (!editor_) return true;
  QLineEdit* open = editor_;
  lastEditKept_ = true;
  commitData(open);
  closeEditor(open, QAbstractItemDelegate::NoHint);
  return lastEditKept_;
}

bool FwListBox::CellEditEnded(int, int, const std::string&) { return true; }

bool FwListBox::CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell) {
  return hooks.CellBackgroundPaint ? hooks.CellBackgroundPaint(g, row, column, cell) : false;
}

bool FwListBox::CellTextPaint(QPainter& g, int row, int column, int x, int y, const QRect& cell) {
  return hooks.CellTextPaint ? hooks.CellTextPaint(g, row, column, x, y, cell) : false;
}

bool FwListBox::CellClick(int row, int column, int x, int y) {
  return hooks.CellClick ? hooks.CellClick(row, column, x, y) : false;
}

void FwListBox::CellGotFocus(int row, int column) {
  if (hooks.CellGotFocus) hooks.CellGotFocus(row, column);
}

void FwListBox::CellAction(int row, int column) {
  if (hooks.CellAction) hooks.CellAction(row, column);
}

void FwListBox::CellTextChange(int row, int column) {
  if (hooks.CellTextChange) hooks.CellTextChange(row, column);
}

bool FwListBox::CellKeyDown(int row, int column, int key) {
  return hooks.CellKeyDown ? hooks.CellKeyDown(row, column, key) : false;
}

bool FwListBox::MouseDown(int x, int y) { return hooks.MouseDown ? hooks.MouseDown(x, y) : false; }

bool FwListBox::ConstructContextualMenu(QMenu* base, int x, int y) {
  return hooks.ConstructContextualMenu ? hooks.ConstructContextualMenu(base, x, y) : false;
}

bool FwListBox::ContextualMenuAction(QAction* chosen) {
  return hooks.ContextualMenuAction ? hooks.ContextualMenuAction(chosen) : false;
}

bool FwListBox::HeaderPressed(int column) { return hooks.HeaderPressed ? hooks.HeaderPressed(column) : false; }

void FwListBox::LostFocus() {
  if (hooks.LostFocus) hooks.LostFocus();
}

void FwListBox::DoubleClick() {
  if (hooks.DoubleClick) hooks.DoubleClick();
}

int FwListBox::keyCode(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return KeyReturn;
    case Qt::Key_Left:
      return KeyLeft;
    case Qt::Key_Right:
      return KeyRight;
    case Qt::Key_Up:
      return KeyUp;
    case Qt::Key_Down:
      return KeyDown;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Delete:
      return 127;
    case Qt::Key_Home:
      return 1;
    case Qt::Key_End:
      return 4;
    case Qt::Key_PageUp:
      return 11;
    case Qt::Key_PageDown:
      return 12;
    default:
      break;
  }
  QString text = event.text();
  return text.isEmpty() ? 0 : static_cast<int>(text.at(0).unicode());
}

void FwListBox::paintCell(QPainter& painter, const QRect& rect, int row, int column, bool selected) {
  painter.save();
  painter.setClipRect(rect);
  painter.translate(rect.topLeft());
  QRect local(0, 0, rect.width(), rect.height());
  bool ownBackground = CellBackgroundPaint(painter, row, column, local);
  if (!ownBackground && selected) painter.fillRect(local, palette().brush(QPalette::Highlight));
  if (row < RowCount()) {
    int kind = CellType(row, column) != TypeDefault ? CellType(row, column) : ColumnType(column);
    int textX = ColumnAlignmentOffset(column);
    if (kind == TypeCheckbox) {
      drawCheckBox(painter, local, CellCheck(row, column));
      textX += 20;
    }
    painter.setFont(font());
    painter.setPen(selected ? palette().color(QPalette::HighlightedText) : palette().color(QPalette::Text));
    QFontMetrics metrics(painter.font());
    int baseline = (local.height() - metrics.height()) / 2 + metrics.ascent();
    if (!CellTextPaint(painter, row, column, textX, baseline, local)) {
      painter.setClipRect(local);
      QRect area = local.adjusted(2 + textX, 0, -2, 0);
      painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                       ElidedText(row, column, painter.font(), area.width()));
    }
  }
  painter.restore();
}

QString FwListBox::ElidedText(int row, int column, const QFont& font, int width) const {
  return QFontMetrics(font).elidedText(QString::fromStdString(Cell(row, column)), textElideMode(), width);
}

QString FwListBox::ShownText(int row, int column) const {
  // The text area paintCell gives the cell: inside two pixels each side, after the alignment
  // offset and a check box.
  int kind = CellType(row, column) != TypeDefault ? CellType(row, column) : ColumnType(column);
  int width = columnWidth(column) - 4 - ColumnAlignmentOffset(column) - (kind == TypeCheckbox ? 20 : 0);
  return ElidedText(row, column, font(), width);
}

void FwListBox::drawCheckBox(QPainter& g, const QRect& cell, bool checked) {
  QStyleOptionButton option;
  option.initFrom(this);
  option.rect = QRect(cell.x() + 3, cell.y() + (cell.height() - 14) / 2, 14, 14);
  option.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
  style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &g, this);
}

void FwListBox::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  // The area below the last row: the list gives each of its empty rows a background paint.
  int step = verticalHeader()->defaultSectionSize();
  if (step <= 0 || ColumnCount() == 0) return;
  int top = 0;
  int firstEmpty = RowCount();
  if (RowCount() > 0) {
    int last = RowCount() - 1;
    top = rowViewportPosition(last) + rowHeight(last);
  }
  if (top >= viewport()->height()) return;
  QPainter painter(viewport());
  int index = firstEmpty;
  for (int y = top; y < viewport()->height(); y += step, ++index) {
    for (int column = 0; column < ColumnCount(); ++column) {
      if (isColumnHidden(column)) continue;
      QRect rect(columnViewportPosition(column), y, columnWidth(column), step);
      paintCell(painter, rect, index, column, false);
    }
  }
}

void FwListBox::mousePressEvent(QMouseEvent* event) {
  contextualClick_ = event->button() == Qt::RightButton;
  QPoint at = event->position().toPoint();
  QPoint inList = viewport()->mapTo(this, at);
  if (MouseDown(inList.x(), inList.y())) {
    event->accept();
    return;
  }
  int row = rowAt(at.y());
  int column = columnAt(at.x());
  if (row < 0 || column < 0 || row >= RowCount()) {
    event->accept();
    return;
  }
  if (!contextualClick_) setListIndex(row);
  QRect cell = visualRect(model_->index(row, column));
  bool handled = CellClick(row, column, at.x() - cell.x(), at.y() - cell.y());
  if (!handled && !contextualClick_ && row < RowCount()) {
    int kind = CellType(row, column) != TypeDefault ? CellType(row, column) : ColumnType(column);
    if (kind == TypeCheckbox) {
      setCellCheck(row, column, !CellCheck(row, column));
      CellAction(row, column);
    } else if (kind == TypeEditable && !(editor_ && editRow_ == row && editColumn_ == column)) {
      EditCell(row, column);
    }
  }
  event->accept();
}

void FwListBox::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void FwListBox::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void FwListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QPoint inList = viewport()->mapTo(this, event->position().toPoint());
  event->accept();
  if (MouseDown(inList.x(), inList.y())) return;
  DoubleClick();
}

void FwListBox::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  QPoint inList = viewport()->mapTo(this, event->pos());
  // The menu lives on the heap: the list (and the menu with it) may be destroyed while it is open.
  QPointer<FwListBox> self(this);
  QPointer<QMenu> menu = new QMenu(this);
  ConstructContextualMenu(menu, inList.x(), inList.y());
  contextualClick_ = false;
  if (menu && !menu->actions().isEmpty()) {
    QAction* chosen = menu->exec(event->globalPos());
    if (!self || !menu) return;
    if (chosen) ContextualMenuAction(chosen);
  }
  delete menu.data();
}

void FwListBox::keyPressEvent(QKeyEvent* event) { QTableView::keyPressEvent(event); }

void FwListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  QTableView::selectionChanged(selected, deselected);
  if (hooks.Change) hooks.Change();
}

void FwListBox::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  bool ours = editor && editor == editor_.data();
  int row = editRow_;
  int column = editColumn_;
  if (ours) {
    editor_ = nullptr;
    editRow_ = -1;
    editColumn_ = -1;
  }
  QTableView::closeEditor(editor, hint);
  if (ours && row >= 0 && row < RowCount()) {
    lastEditKept_ = discardingEdit_ || CellEditEnded(row, column, editBefore_);
    CellAction(row, column);
  }
}

void FwListBox::editorOpened(QLineEdit* editor, int row, int column) {
  editor_ = editor;
  editRow_ = row;
  editColumn_ = column;
  editBefore_ = row < RowCount() ? Cell(row, column) : std::string();
  if (!inEditCell_) {
    // An editor the view opened by itself (Tab to the next cell): the focus event follows once
    // the editor is in place.
    QPointer<QLineEdit> guard(editor);
    QMetaObject::invokeMethod(
        this,
        [this, guard, row, column] {
          if (guard && guard == editor_) CellGotFocus(row, column);
        },
        Qt::QueuedConnection);
  }
}

void FwListBox::editorTextChanged(int row, int column, const QString& text) {
  if (row >= RowCount()) return;
  model_->setText(row, column, text.toStdString());
  CellTextChange(row, column);
}

bool FwListBox::editorKey(QKeyEvent* event) {
  if (!editor_) return false;
  return CellKeyDown(editRow_, editColumn_, keyCode(*event));
}

void FwListBox::headerSectionPressed(int column) {
  if (!HeaderPressed(column)) setHeadingIndex(column);
}

bool FwListBox::ownsWidget(const QWidget* widget) const {
  return widget && (widget == this || isAncestorOf(widget));
}

void FwListBox::focusMoved(QWidget*, QWidget* now) {
  if (now == nullptr) return;  // the window went to the background; the focus stays where it was
  if (ownsWidget(now)) {
    focusWithin_ = true;
    return;
  }
  // A pop-up menu takes the focus only for a moment: that is no loss of focus.
  if (QApplication::activePopupWidget() || (now->window() && now->window()->windowType() == Qt::Popup)) return;
  if (!focusWithin_) return;
  focusWithin_ = false;
  LostFocus();
}
