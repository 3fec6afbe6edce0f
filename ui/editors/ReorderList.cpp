#include "ui/editors/ReorderList.h"

#include <QDataStream>
#include <QDropEvent>
#include <QMimeData>

namespace {

const QString kRowFormat = QStringLiteral("application/x-qabstractitemmodeldatalist");

// The first row named by the model's own drag data, or -1.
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

}  // namespace

ReorderList::ReorderList(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(true);
  setDragDropMode(QAbstractItemView::InternalMove);
  setDefaultDropAction(Qt::MoveAction);
}

int ReorderList::dropRow(const QPoint& pos) const {
  QListWidgetItem* target = itemAt(pos);
  if (!target) return count();
  const QRect r = visualItemRect(target);
  const int row = this->row(target);
  return pos.y() > r.center().y() ? row + 1 : row;
}

void ReorderList::dragEnterEvent(QDragEnterEvent* event) {
  if (draggedRow(event->mimeData()) < 0 || (event->source() && event->source() != this)) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::MoveAction);
  event->accept();
}

void ReorderList::dragMoveEvent(QDragMoveEvent* event) {
  if (draggedRow(event->mimeData()) < 0 || (event->source() && event->source() != this)) {
    event->ignore();
    return;
  }
  QListWidget::dragMoveEvent(event);
  event->setDropAction(Qt::MoveAction);
  event->accept();
}

void ReorderList::dropEvent(QDropEvent* event) {
  const int from = draggedRow(event->mimeData());
  if (from < 0 || from >= count() || (event->source() && event->source() != this)) {
    event->ignore();
    return;
  }
  int to = dropRow(event->position().toPoint());
  if (to > from) --to;
  if (to != from) {
    QListWidgetItem* item = takeItem(from);
    insertItem(to, item);
  }
  setCurrentRow(to);
  // The row has been moved here; the drag must not remove its source row afterwards.
  event->setDropAction(Qt::CopyAction);
  event->accept();
}
