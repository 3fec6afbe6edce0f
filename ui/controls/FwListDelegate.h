// Paints every cell of a FwListBox through the list (so its paint events decide everything) and
// makes the cell editor: a frameless line edit whose keys reach the list first and whose every
// change is written to the model at once.
#pragma once

#include <QStyledItemDelegate>

class FwListBox;

class FwListDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit FwListDelegate(FwListBox* list);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FwListBox* list_;
};
