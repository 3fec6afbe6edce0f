// A one-column list whose rows the user reorders by dragging them within the list. The move is
// made by the drop itself, so a drop carrying the list's own row data moves that row whether it
// came from a drag of the list or was handed to it directly.
#pragma once

#include <QListWidget>

class ReorderList : public QListWidget {
  Q_OBJECT

 public:
  explicit ReorderList(QWidget* parent = nullptr);

  // The row a drop at pos lands before (the row count for the end of the list).
  int dropRow(const QPoint& pos) const;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};
