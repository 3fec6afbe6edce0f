/*
 * Rows are stored ragged: each starts with a single cell and grows only when a cell further right
 * is written. Writes go through cellAt, which makes the cell, and then usually through
 * cellChanged, which tells the view. Reads go through findCell, which makes nothing and answers
 * null for a cell not yet written, so callers substitute defaults. Changes to the number of rows
 * or columns sit between Qt's begin and end calls, so attached views stay in step.
 */
#include "ui/controls/FwListModel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "base/TextUtil.h"

namespace {

// An object rather than a literal, because text() returns a reference that must outlive the call.
const std::string kEmpty;

std::string outOfBounds(const char* what, int index) {
  return std::string("FwListBox: ") + what + " " + std::to_string(index) + " is out of bounds";
}

}  // namespace

FwListModel::FwListModel(QObject* parent) : QAbstractTableModel(parent) {}

// A cell has no children, so a valid parent answers 0, as Qt expects of a table; columnCount does
// the same.
int FwListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows(); }

int FwListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant FwListModel::data(const QModelIndex& index, int role) const {
  // The row is tested here because findCell throws on a bad one, and a view's request should get
  // an empty answer instead.
  if (!index.isValid() || index.row() >= rows()) return {};
  const Cell* cell = findCell(index.row(), index.column());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return QString::fromStdString(cell ? cell->text : kEmpty);
    case Qt::ToolTipRole:
      if (textToolTips_ && cell && !cell->text.empty()) return QString::fromStdString(cell->text);
      return {};
    default:
      return {};
  }
}

bool FwListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  std::string text = value.toString().toStdString();
  // Unchanged text counts as success but emits nothing, so an editor committing what the model
  // already holds causes no repaint.
  if (this->text(index.row(), index.column()) == text) return true;
  setText(index.row(), index.column(), text);
  return true;
}

Qt::ItemFlags FwListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant FwListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // A heading never set gives a blank string, not an invalid value, so the header shows no section
  // number in its place.
  return QString::fromStdString(heading(section));
}

// Qt takes first and last index inclusive: going from 3 columns to 5 announces 3 to 4, and back
// again removes 3 to 4. Cells are left alone, so texts in removed columns reappear if the count
// grows again.
void FwListModel::setColumns(int count) {
  count = std::max(count, 1);
  if (count == columns_) return;
  if (count > columns_) {
    beginInsertColumns({}, columns_, count - 1);
    columns_ = count;
    endInsertColumns();
  } else {
    beginRemoveColumns({}, count, columns_ - 1);
    columns_ = count;
    endRemoveColumns();
  }
}

int FwListModel::addRow(const std::string& firstCell) {
  int row = rows();
  beginInsertRows({}, row, row);
  rows_.emplace_back(1);
  rows_.back()[0].text = firstCell;
  endInsertRows();
  return row;
}

void FwListModel::insertRow(int row, const std::string& firstCell) {
  // A row equal to rows() is allowed and appends. The check precedes beginInsertRows so that a
  // throw leaves no insertion half announced.
  if (row < 0 || row > rows()) throw std::out_of_range(outOfBounds("row", row));
  beginInsertRows({}, row, row);
  Row fresh(1);
  fresh[0].text = firstCell;
  rows_.insert(rows_.begin() + row, std::move(fresh));
  endInsertRows();
}

void FwListModel::removeRow(int row) {
  checkRow(row);
  beginRemoveRows({}, row, row);
  rows_.erase(rows_.begin() + row);
  endRemoveRows();
}

void FwListModel::removeAllRows() {
  if (rows_.empty()) return;
  beginResetModel();
  rows_.clear();
  endResetModel();
}

void FwListModel::addEmptyRows(int count) {
  if (count <= 0) return;
  beginInsertRows({}, rows(), rows() + count - 1);
  rows_.resize(rows_.size() + static_cast<std::size_t>(count), Row(1));
  endInsertRows();
}

// The reference holds only until the cell is written, its row grows or the rows are moved; copy
// the text to keep it longer.
const std::string& FwListModel::text(int row, int column) const {
  const Cell* cell = findCell(row, column);
  return cell ? cell->text : kEmpty;
}

void FwListModel::setText(int row, int column, const std::string& text) {
  cellAt(row, column).text = text;
  cellChanged(row, column);
}

int FwListModel::cellType(int row, int column) const {
  const Cell* cell = findCell(row, column);
  return cell ? cell->type : 0;
}

void FwListModel::setCellType(int row, int column, int type) {
  cellAt(row, column).type = type;
  cellChanged(row, column);
}

bool FwListModel::check(int row, int column) const {
  const Cell* cell = findCell(row, column);
  return cell && cell->check;
}

void FwListModel::setCheck(int row, int column, bool checked) {
  cellAt(row, column).check = checked;
  cellChanged(row, column);
}

QVariant FwListModel::tag(int row, int column) const {
  const Cell* cell = findCell(row, column);
  return cell ? cell->tag : QVariant();
}

// No change is signalled, since data() never hands out the tag.
void FwListModel::setTag(int row, int column, const QVariant& tag) { cellAt(row, column).tag = tag; }

int FwListModel::columnType(int column) const {
  if (column < 0) throw std::out_of_range(outOfBounds("column", column));
  return column < static_cast<int>(columnTypes_.size()) ? columnTypes_[static_cast<std::size_t>(column)] : 0;
}

void FwListModel::setColumnType(int column, int type) {
  if (column < 0) throw std::out_of_range(outOfBounds("column", column));
  if (column >= static_cast<int>(columnTypes_.size())) columnTypes_.resize(static_cast<std::size_t>(column) + 1, 0);
  columnTypes_[static_cast<std::size_t>(column)] = type;
  // With no rows there is no last cell to name, and a column beyond the count isn't shown, so
  // neither case emits.
  if (column < columns_ && !rows_.empty()) emit dataChanged(index(0, column), index(rows() - 1, column));
}

std::string FwListModel::heading(int column) const {
  if (column < 0 || column >= static_cast<int>(headings_.size())) return {};
  return headings_[static_cast<std::size_t>(column)];
}

void FwListModel::setHeading(int column, const std::string& text) {
  if (column < 0) throw std::out_of_range(outOfBounds("column", column));
  if (column >= static_cast<int>(headings_.size())) headings_.resize(static_cast<std::size_t>(column) + 1);
  headings_[static_cast<std::size_t>(column)] = text;
  emit headerDataChanged(Qt::Horizontal, column, column);
}

void FwListModel::sortByColumn(int column, bool ascending) {
  emit layoutAboutToBeChanged();
  // Rows too short to have the column compare as empty text and come first when ascending.
  // Descending swaps the arguments instead of negating the result, which keeps the ordering strict
  // and equal rows in their order.
  std::stable_sort(rows_.begin(), rows_.end(), [&](const Row& a, const Row& b) {
    const std::string& ta = static_cast<std::size_t>(column) < a.size() ? a[static_cast<std::size_t>(column)].text : kEmpty;
    const std::string& tb = static_cast<std::size_t>(column) < b.size() ? b[static_cast<std::size_t>(column)].text : kEmpty;
    return ascending ? qv::lessIgnoreCase(ta, tb) : qv::lessIgnoreCase(tb, ta);
  });
  emit layoutChanged();
}

void FwListModel::checkRow(int row) const {
  if (row < 0 || row >= rows()) throw std::out_of_range(outOfBounds("row", row));
}

// There is no upper limit, because cells may lie beyond the column count.
void FwListModel::checkColumn(int column) const {
  if (column < 0) throw std::out_of_range(outOfBounds("column", column));
}

FwListModel::Cell& FwListModel::cellAt(int row, int column) {
  checkRow(row);
  checkColumn(column);
  Row& cells = rows_[static_cast<std::size_t>(row)];
  // Writing column 4 of a one-cell row makes five cells, with 1 to 3 left at their defaults.
  // Growth can move the row's cells, so earlier pointers into it become invalid.
  if (static_cast<std::size_t>(column) >= cells.size()) cells.resize(static_cast<std::size_t>(column) + 1);
  return cells[static_cast<std::size_t>(column)];
}

const FwListModel::Cell* FwListModel::findCell(int row, int column) const {
  checkRow(row);
  checkColumn(column);
  const Row& cells = rows_[static_cast<std::size_t>(row)];
  return static_cast<std::size_t>(column) < cells.size() ? &cells[static_cast<std::size_t>(column)] : nullptr;
}

void FwListModel::cellChanged(int row, int column) {
  // index() gives an invalid index for a column beyond the count, so such a cell changes silently.
  if (column < columns_) {
    QModelIndex at = index(row, column);
    emit dataChanged(at, at);
  }
}
