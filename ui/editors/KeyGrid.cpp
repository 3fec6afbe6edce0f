/*
 * Shows rows of text cells, opens a multi-line editor on a cell when asked, and moves a row within
 * the grid by drag and drop. A mouse press first settles whether a drag may start; Qt then builds
 * the drag, and the drag handlers read the source row back from its data. The drop moves the cells
 * itself and reports a copy to Qt, so those two steps belong together.
 */
#include "ui/editors/KeyGrid.h"

#include <QDataStream>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>

namespace {

const QString kRowFormat = QStringLiteral("application/x-qabstractitemmodeldatalist");

// Decodes only the first cell of Qt's item data, which is a run of row, column and role map per
// cell. That is enough because the grid selects a single whole row. Gives -1 for another format,
// empty data or a stream that ends early.
int draggedRow(const QMimeData* data) {
  if (!data || !data->hasFormat(kRowFormat)) return -1;
  QByteArray bytes = data->data(kRowFormat);
  QDataStream stream(&bytes, QIODevice::ReadOnly);
  int row = -1, column = -1;
  QMap<int, QVariant> roles;
  if (stream.atEnd()) return -1;
  stream >> row >> column >> roles;
  return stream.status() == QDataStream::Ok ? row : -1;
}

// Cells are edited in a multi-line editor, so a note can hold line breaks.
class MultiLineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* editor = new QPlainTextEdit(parent);
    editor->setTabChangesFocus(true);
    return editor;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    static_cast<QPlainTextEdit*>(editor)->setPlainText(index.data(Qt::EditRole).toString());
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    model->setData(index, static_cast<QPlainTextEdit*>(editor)->toPlainText(), Qt::EditRole);
  }
};

}  // namespace

KeyGrid::KeyGrid(const QStringList& headings, QWidget* parent) : QTableWidget(0, int(headings.size()), parent) {
  setHorizontalHeaderLabels(headings);
  verticalHeader()->hide();
  setShowGrid(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Qt starts no editing by itself; EditCell opens the editor explicitly.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setItemDelegate(new MultiLineDelegate(this));
  setWordWrap(true);
  horizontalHeader()->setStretchLastSection(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::MoveAction);
  // Off until a press: mousePressEvent sets this anew each time from rowsMovable and the Control
  // key.
  setDragEnabled(false);
  setAcceptDrops(true);
  setDropIndicatorShown(true);
}

std::string KeyGrid::Cell(int row, int column) const {
  const QTableWidgetItem* it = item(row, column);
  return it ? it->text().toStdString() : std::string();
}

void KeyGrid::setCell(int row, int column, const std::string& text) {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
  // The table owns the new item and deletes the one it replaces, so pointers to the old item must
  // not be kept.
  setItem(row, column, new QTableWidgetItem(QString::fromStdString(text)));
}

void KeyGrid::AddRow(const std::string& firstCell) { InsertRow(rowCount(), firstCell); }

void KeyGrid::InsertRow(int row, const std::string& firstCell) {
  insertRow(row);
  for (int c = 0; c < columnCount(); ++c) setItem(row, c, new QTableWidgetItem(QString()));
  setCell(row, 0, firstCell);
}

int KeyGrid::ListIndex() const {
  const auto rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void KeyGrid::EditCell(int row, int column) {
  QTableWidgetItem* it = item(row, column);
  // editItem needs an item to work on, and a cell that was never filled has none.
  if (!it) {
    it = new QTableWidgetItem(QString());
    setItem(row, column, it);
  }
  setCurrentCell(row, column);
  editItem(it);
}

void KeyGrid::mousePressEvent(QMouseEvent* event) {
  if (mouseDown) mouseDown();
  const QModelIndex index = indexAt(event->position().toPoint());
  // Rows are dragged only while the Control key is held, so a plain press can edit a cell.
  setDragEnabled(rowsMovable && (event->modifiers() & Qt::ControlModifier));
  // Called before the base class handles the press, so the press itself has not yet changed the
  // selection.
  if (index.isValid() && cellClick) cellClick(index.row(), index.column());
  QTableWidget::mousePressEvent(event);
}

int KeyGrid::dropRow(const QPoint& pos) const {
  const int row = rowAt(pos.y());
  // Below the last row there is no row to hit, and the drop goes to the end.
  if (row < 0) return rowCount();
  const QRect r = visualRect(model()->index(row, 0));
  // For a row covering y 60 to 89 the centre is 74: a drop at 74 lands before the row, one at 75
  // after it.
  return pos.y() > r.center().y() ? row + 1 : row;
}

void KeyGrid::dragEnterEvent(QDragEnterEvent* event) {
  if (rowsMovable && draggedRow(event->mimeData()) >= 0 && (!event->source() || event->source() == this))
    event->acceptProposedAction();
  else
    event->ignore();
}

void KeyGrid::dragMoveEvent(QDragMoveEvent* event) {
  if (rowsMovable && draggedRow(event->mimeData()) >= 0 && (!event->source() || event->source() == this)) {
    event->setDropAction(Qt::MoveAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void KeyGrid::dropEvent(QDropEvent* event) {
  const int from = draggedRow(event->mimeData());
  if (!rowsMovable || from < 0 || from >= rowCount() || (event->source() && event->source() != this)) {
    event->ignore();
    return;
  }
  int to = dropRow(event->position().toPoint());
  // dropRow counts with the dragged row still in place, and removing that row shifts the later
  // ones up. Row 1 dropped before row 4 is therefore inserted at 3, while row 4 dropped before row
  // 1 is inserted at 1.
  if (to > from) --to;
  if (to != from) {
    std::vector<QTableWidgetItem*> cells;
    // takeItem hands over ownership, so removeRow cannot delete the cells before they are put
    // back.
    for (int c = 0; c < columnCount(); ++c) cells.push_back(takeItem(from, c));
    removeRow(from);
    insertRow(to);
    for (int c = 0; c < columnCount(); ++c) setItem(to, c, cells[static_cast<std::size_t>(c)]);
  }
  selectRow(to);
  // The row has been moved here; the drag must not remove its source row afterwards.
  event->setDropAction(Qt::CopyAction);
  event->accept();
}
