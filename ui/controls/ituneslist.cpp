/*
 * Keeps the entries in values and mirrors them as rows below the title, so row r shows values[r -
 * 1]. Adding or clearing entries rebuilds the rows through ShowPlaces, which also restores the
 * selection. Mouse and keys both end in setListIndex, with PreviousRow saved just before it. The
 * keyboard highlight is a separate row number, painted as a frame and dropped whenever a row is
 * chosen, the rows are rebuilt or the focus leaves.
 */
#include "ui/controls/ituneslist.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include "ui/controls/NameElision.h"

ituneslist::ituneslist(QWidget* parent) : FwListBox(parent) {
  QFont listFont = font();
  listFont.setPointSize(14);
  listFont.setBold(true);
  setFont(listFont);
  // Tab leaves the list instead of stepping through its rows.
  setTabKeyNavigation(false);
  setHasHeading(false);
  // ElidedText notices a new row count, width or font by itself, but not a text that changed in
  // place, so any model change empties the cache.
  auto forget = [this] { elided_.clear(); };
  connect(&model(), &QAbstractItemModel::rowsInserted, this, forget);
  connect(&model(), &QAbstractItemModel::rowsRemoved, this, forget);
  connect(&model(), &QAbstractItemModel::modelReset, this, forget);
  connect(&model(), &QAbstractItemModel::dataChanged, this, forget);
  connect(&model(), &QAbstractItemModel::layoutChanged, this, forget);
}

void ituneslist::addValue(const std::string& value) {
  values.push_back(value);
  ShowPlaces();
}

void ituneslist::Clear() {
  values.clear();
  ShowPlaces();
}

void ituneslist::HidePlaces() {
  DeleteAllRows();
  AddRow(mainTitle);
}

void ituneslist::ShowPlaces() {
  highlighted_ = -1;
  // Read before the rows are deleted, because the selection does not outlast them.
  int remembered = ListIndex();
  DeleteAllRows();
  AddRow(mainTitle);
  for (const std::string& value : values) AddRow(value);
  if (remembered > 0 && remembered <= LastIndex()) {
    setListIndex(remembered);
  } else if (RowCount() > 1) {
    // Nothing, the title, or a row that no longer exists was selected: the first entry.
    setListIndex(1);
  }
  setColumnAlignmentOffset(0, 15);
}

void ituneslist::SelectGradient(QPainter& g, int width, int height) {
  struct Rgb {
    int r, g, b;
  };
  bool lively = isActiveWindow() && isEnabled();
  Rgb top = lively ? Rgb{80, 171, 233} : Rgb{168, 168, 168};
  Rgb bottom = lively ? Rgb{0, 117, 215} : Rgb{121, 121, 121};
  Rgb edge = lively ? Rgb{15, 145, 224} : Rgb{145, 145, 145};
  const double H = height;
  // Blends from t at y = 0 to b at y = height. The active bar's green goes from 171 through 144 at
  // half height to 117. H is a double so that y / H is not cut to 0.
  auto channel = [&](int b, int t, int y) {
    return static_cast<int>(b * (y / H) + t * ((H - y) / H));
  };
  g.save();
  g.setRenderHint(QPainter::Antialiasing, false);
  for (int y = 0; y <= height; ++y) {
    g.setPen(QColor(channel(bottom.r, top.r, y), channel(bottom.g, top.g, y), channel(bottom.b, top.b, y)));
    g.drawLine(0, y, width, y);
  }
  g.setPen(QColor(edge.r, edge.g, edge.b));
  g.drawLine(0, 0, width, 0);
  g.restore();
}

bool ituneslist::CellBackgroundPaint(QPainter& g, int row, int, const QRect& cell) {
  if (row == 0) {
    g.fillRect(QRect(0, 0, cell.width(), cell.height()), QColor(214, 221, 229));
  } else if (row < RowCount() && Selected(row)) {
    SelectGradient(g, cell.width(), cell.height());
  }
  // The frame is 2 wide and inset by 1, so it stays wholly inside the cell.
  if (row == highlighted_ && row < RowCount()) {
    g.save();
    g.setPen(QPen(QColor(0, 117, 215), 2));
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRectF(1, 1, cell.width() - 2, cell.height() - 2));
    g.restore();
  }
  return true;
}

// Steps stop at the ends instead of wrapping: Up on row 1 stays on 1, and Down on the last row
// stays there. From the title or from no selection, both lead to row 1. A folded or empty list has
// no targets.
int ituneslist::stepTarget(int key, int row) const {
  const int first = 1;
  const int last = LastIndex();
  if (last < first || !ShowList) return -1;
  switch (key) {
    case Qt::Key_Up:
      return row <= first ? first : row - 1;
    case Qt::Key_Down:
      return row < first ? first : row >= last ? last : row + 1;
    case Qt::Key_Home:
      return first;
    case Qt::Key_End:
      return last;
    default:
      return -1;
  }
}

void ituneslist::setHighlighted(int row) {
  if (row == highlighted_) return;
  highlighted_ = row;
  viewport()->update();
}

void ituneslist::keyPressEvent(QKeyEvent* event) {
  // Shift is not in this mask, so a shifted arrow key still steps.
  if (!isEnabled() || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    event->ignore();
    return;
  }
  const int key = event->key();
  const bool choose = key == Qt::Key_Return || key == Qt::Key_Enter;
  // Escape is taken only while there is a highlight to drop; a second Escape goes on to the
  // window.
  if (keyChoice == KeyChoice::Highlight && key == Qt::Key_Escape && highlighted_ >= 0) {
    setHighlighted(-1);
    event->accept();
    return;
  }
  const bool highlighting = keyChoice == KeyChoice::Highlight;
  const int from = highlighting && highlighted_ >= 0 ? highlighted_ : ListIndex();
  // In Highlight mode Enter targets the row it stands on. In Select mode it goes to stepTarget,
  // which answers -1, so the window receives the key.
  const int target = highlighting && choose ? from : stepTarget(key, from);
  // Any other key (letters, Tab, Escape) is not the list's: it goes on to the window.
  if (target < 1) {
    event->ignore();
    return;
  }
  event->accept();
  scrollTo(model().index(target, 0));
  if (highlighting && !choose) {
    // Stepping back onto the selected entry stores -1, which is how HighlightedRow reports that
    // the two coincide.
    setHighlighted(target == ListIndex() ? -1 : target);
    return;
  }
  setHighlighted(-1);
  // Enter chooses the selected entry again, as a click on it would; a step that stays put does
  // nothing.
  if (!choose && target == ListIndex()) return;
  // Must come before setListIndex, which replaces the selection being remembered.
  PreviousRow = ListIndex();
  setListIndex(target);
  viewport()->update();
  CellClick(target, 0, 0, 0);
}

void ituneslist::focusOutEvent(QFocusEvent* event) {
  setHighlighted(-1);
  FwListBox::focusOutEvent(event);
}

QString ituneslist::ElidedText(int row, int column, const QFont& font, int width) const {
  if (textElideMode() != Qt::ElideMiddle || row < 1 || column != 0 || row >= RowCount())
    return FwListBox::ElidedText(row, column, font, width);
  // Every entry's text depends on all the others: they are worked out together, once per
  // paint of the list rather than once per row.
  if (elided_.size() != static_cast<std::size_t>(RowCount() - 1) || elidedWidth_ != width ||
      elidedFont_ != font.key()) {
    std::vector<QString> entries;
    for (int r = 1; r < RowCount(); ++r) entries.push_back(QString::fromStdString(Cell(r, 0)));
    elided_ = qv::elideNamesApart(entries, QFontMetrics(font), width);
    elidedWidth_ = width;
    elidedFont_ = font.key();
  }
  return elided_[static_cast<std::size_t>(row - 1)];
}

bool ituneslist::CellClick(int row, int column, int x, int y) {
  // A disabled list answers true itself and never calls the window's handler.
  if (!isEnabled()) return true;
  return events.CellClick ? events.CellClick(row, column, x, y) : false;
}

// Only prepares the painter's font and pen for the title; it draws nothing itself.
bool ituneslist::CellTextPaint(QPainter& g, int row, int, int, int, const QRect&) {
  if (row == 0) {
    QFont bold = g.font();
    bold.setBold(true);
    g.setFont(bold);
    g.setPen(QColor(60, 60, 60));
  }
  return false;
}

void ituneslist::DoubleClick() {
  if (!isEnabled()) return;
  if (RowCount() > 0 && Selected(0) && ShowList) {
    HidePlaces();
    ShowList = false;
  } else if (!ShowList) {
    ShowPlaces();
    ShowList = true;
  }
}

bool ituneslist::MouseDown(int x, int y) {
  if (!isEnabled()) return true;
  int row = RowFromXY(x, y);
  if (row == 0) return true;
  // No row is under the mouse, so selection and PreviousRow stay as they are.
  if (row == -1) return false;
  PreviousRow = ListIndex();
  setListIndex(row);
  setHighlighted(-1);
  viewport()->update();
  return false;
}
