#include "ui/controls/FwListDelegate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include "ui/controls/FwListBox.h"

FwListDelegate::FwListDelegate(FwListBox* list) : QStyledItemDelegate(list), list_(list) {}

void FwListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  list_->paintCell(*painter, option.rect, index.row(), index.column(),
                   (option.state & QStyle::State_Selected) != 0);
}

QWidget* FwListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  int row = index.row();
  int column = index.column();
  connect(editor, &QLineEdit::textEdited, list_,
          [list = list_, row, column](const QString& text) { list->editorTextChanged(row, column, text); });
  list_->editorOpened(editor, row, column);
  return editor;
}

void FwListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* line = qobject_cast<QLineEdit*>(editor);
  if (!line) return;
  // Every keystroke is written to the model, and the view hands the model's text back here:
  // the editor keeps its caret and selection when the text is already its own.
  QString text = index.data(Qt::EditRole).toString();
  if (line->text() != text) line->setText(text);
}

void FwListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  if (auto* line = qobject_cast<QLineEdit*>(editor)) model->setData(index, line->text(), Qt::EditRole);
}

void FwListDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                          const QModelIndex&) const {
  editor->setGeometry(option.rect);
}

bool FwListDelegate::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched == list_->ActiveCell()) {
    if (list_->editorKey(static_cast<QKeyEvent*>(event))) return true;
  }
  return QStyledItemDelegate::eventFilter(watched, event);
}

void FwListDelegate::destroyEditor(QWidget* editor, const QModelIndex&) const {
  // A closed editor is deleted once control is back in the event loop, since it may be closing
  // from inside one of its own key presses. Until then it leaves the viewport, whose every child
  // is moved and told of it whenever the view scrolls.
  editor->setParent(list_);
  editor->deleteLater();
}
