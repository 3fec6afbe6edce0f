// The table behind FwListBox: rows of cells, each with its text, own kind, check state and tag,
// plus a kind, heading and width per column. A row may hold cells beyond the column count; they
// are kept and read back but not shown. Writes made through these members only tell the view to
// repaint: they raise none of the list's events.
#pragma once

#include <QAbstractTableModel>
#include <QVariant>

#include <string>
#include <vector>

class FwListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit FwListModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  int rows() const { return static_cast<int>(rows_.size()); }
  int columns() const { return columns_; }
  void setColumns(int count);

  // Appends or inserts one row whose first cell holds text; returns its index.
  int addRow(const std::string& firstCell);
  void insertRow(int row, const std::string& firstCell);
  void removeRow(int row);
  void removeAllRows();
  // Appends count rows with empty cells in one step.
  void addEmptyRows(int count);

  const std::string& text(int row, int column) const;
  void setText(int row, int column, const std::string& text);
  int cellType(int row, int column) const;
  void setCellType(int row, int column, int type);
  bool check(int row, int column) const;
  void setCheck(int row, int column, bool checked);
  QVariant tag(int row, int column) const;
  void setTag(int row, int column, const QVariant& tag);

  int columnType(int column) const;
  void setColumnType(int column, int type);
  std::string heading(int column) const;
  void setHeading(int column, const std::string& text);

  // Whether a cell's tooltip is its whole text (off by default).
  bool textToolTips() const { return textToolTips_; }
  void setTextToolTips(bool on) { textToolTips_ = on; }

  // Sorts the rows by the texts of one column, without regard to case, keeping equal rows in order.
  void sortByColumn(int column, bool ascending);

 private:
  struct Cell {
    std::string text;
    int type = 0;
    bool check = false;
    QVariant tag;
  };
  using Row = std::vector<Cell>;

  void checkRow(int row) const;
  void checkColumn(int column) const;
  Cell& cellAt(int row, int column);
  const Cell* findCell(int row, int column) const;
  void cellChanged(int row, int column);

  std::vector<Row> rows_;
  int columns_ = 1;
  bool textToolTips_ = false;
  std::vector<int> columnTypes_;
  std::vector<std::string> headings_;
};
