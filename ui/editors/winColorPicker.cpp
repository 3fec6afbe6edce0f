/*
 * Fills a two-column table from a Munsell dictionary, narrows it to the rows that match the search
 * text and turns a click on a row into a colour. The table's mouse events are taken over by
 * eventFilter: the press selects a row, the release reads it and ends the modal run. The result
 * travels in returnColor, which ChooseColor sets before exec() and returns after it. The static
 * hooks for pointer and screen are called by the constructor, so a replacement must be in place
 * before a window is created.
 */
#include "ui/editors/winColorPicker.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>

#include "base/TextUtil.h"
#include "ui/controls/ZtLabel.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/editors/LayerColorText.h"

namespace {

// The program's colour text "&hRRGGBB" as a colour; nothing when the text is not one.
std::optional<QColor> colorFromText(const QString& text) {
  // At least one digit must follow the "&h".
  if (text.size() < 3 || !text.startsWith(QStringLiteral("&h"), Qt::CaseInsensitive)) return std::nullopt;
  bool ok = false;
  const uint value = text.mid(2).toUInt(&ok, 16);
  if (!ok) return std::nullopt;
  // Only the low 24 bits count: "&hFF8000" and "&h00FF8000" both give red 255, green 128, blue 0.
  return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// Paints the cells: the colour column filled with the row's colour, the notation column white,
// no selection fill, and a blue frame round both cells of the selected row. The notation is
// drawn over its white cell; the colour text is never drawn.
class MunsellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QRect cell = option.rect;
    const QString text = index.data().toString();
    // The text decides the fill, not the column: a notation does not parse as a colour and so gets
    // white.
    if (auto color = colorFromText(text))
      painter->fillRect(cell, *color);
    else
      painter->fillRect(cell, Qt::white);
    if (option.state & QStyle::State_Selected) {
      painter->save();
      painter->setPen(QPen(QColor(0, 0, 255), 1));
      const int l = cell.left(), t = cell.top(), r = cell.right(), b = cell.bottom();
      painter->drawLine(l, t, r, t);
      painter->drawLine(l, b, r, b);
      // Each cell draws its own part of the frame. Leaving out the edge between the columns makes
      // the two parts read as one box.
      if (index.column() == 0) painter->drawLine(l, t, l, b);
      if (index.column() == 1) painter->drawLine(r, t, r, b);
      painter->restore();
    }
    if (index.column() == 0) {
      painter->save();
      painter->setPen(option.palette.color(QPalette::Text));
      painter->setFont(option.font);
      painter->drawText(cell.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
      painter->restore();
    }
  }
};

}  // namespace

// Returns a reference to the one stored function, so assigning to it changes the hook for the
// whole program. Reading the position therefore takes two pairs of parentheses,
// pointerPosition()().
std::function<QPoint()>& winColorPicker::pointerPosition() {
  static std::function<QPoint()> hook = [] { return QCursor::pos(); };
  return hook;
}

std::function<QSize()>& winColorPicker::mainScreenSize() {
  static std::function<QSize()> hook = [] {
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without any screen, 800 by 600 keeps the placement computable.
    return screen ? screen->geometry().size() : QSize(800, 600);
  };
  return hook;
}

std::function<std::optional<QColor>(const QColor&)>& winColorPicker::systemColorPanel() {
  static std::function<std::optional<QColor>(const QColor&)> hook = [](const QColor& start) -> std::optional<QColor> {
    const QColor color = QColorDialog::getColor(start, nullptr, QStringLiteral("Pick a Color"));
    // QColorDialog reports a cancel as an invalid colour.
    if (!color.isValid()) return std::nullopt;
    return color;
  };
  return hook;
}

winColorPicker::winColorPicker(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Munsell (Approximate)"));
  setFixedSize(232, 284);

  sfMunsell = new QLineEdit(this);
  sfMunsell->setObjectName(QStringLiteral("sfMunsell"));
  sfMunsell->setPlaceholderText(QStringLiteral("Search Munsell"));
  sfMunsell->setGeometry(20, 12, 192, 22);

  lbMunsell = new QTableWidget(0, 2, this);
  lbMunsell->setObjectName(QStringLiteral("lbMunsell"));
  lbMunsell->setGeometry(20, 36, 192, 191);
  lbMunsell->setHorizontalHeaderLabels({QStringLiteral("Munsell"), QStringLiteral("Color")});
  lbMunsell->verticalHeader()->hide();
  lbMunsell->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  lbMunsell->horizontalHeader()->setSectionsMovable(false);
  lbMunsell->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lbMunsell->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lbMunsell->setSelectionBehavior(QAbstractItemView::SelectRows);
  lbMunsell->setSelectionMode(QAbstractItemView::SingleSelection);
  lbMunsell->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lbMunsell->setShowGrid(false);
  lbMunsell->setDragEnabled(false);
  // The view does not take ownership of a delegate, so the table is made its parent to have it
  // deleted.
  lbMunsell->setItemDelegate(new MunsellDelegate(lbMunsell));
  // An item view receives its mouse events on the viewport; a filter on the table itself would
  // miss them.
  lbMunsell->viewport()->installEventFilter(this);

  Label1 = new ZtLabel(QStringLiteral("or"), this);
  Label1->setGeometry(66, 230, 100, 20);
  Label1->setAlignment(Qt::AlignCenter);

  pbColorPicker = new ZtPushButton(QStringLiteral("Use System Color Picker"), this);
  pbColorPicker->setObjectName(QStringLiteral("pbColorPicker"));
  pbColorPicker->setGeometry(20, 253, 192, 20);
  pbColorPicker->setAutoDefault(false);
  pbColorPicker->setDefault(false);

  setTabOrder(lbMunsell, sfMunsell);
  setTabOrder(sfMunsell, pbColorPicker);

  connect(sfMunsell, &QLineEdit::textChanged, this, [this] { sfMunsell_TextChanged(); });
  connect(pbColorPicker, &QPushButton::clicked, this, [this] { pbColorPicker_Action(); });

  lbMunsell_Open();
  // Needs the fixed size set above, because placement uses the window's width and height.
  move(placement(pointerPosition()(), size(), mainScreenSize()()));
}

winColorPicker::~winColorPicker() = default;

// Each axis is decided alone, and touching the edge already flips it. With a 232 by 284 window on
// a 1440 by 900 screen, a pointer at 300, 700 gives 300, 416: 700 + 284 passes 900, so the top
// becomes 700 - 284, while 300 + 232 fits.
QPoint winColorPicker::placement(QPoint pointer, QSize window, QSize screen) {
  const int top = pointer.y() + window.height() < screen.height() ? pointer.y() : pointer.y() - window.height();
  const int left = pointer.x() + window.width() < screen.width() ? pointer.x() : pointer.x() - window.width();
  return QPoint(left, top);
}

// Drops any earlier dictionary and applies the assignments in the order buildOrder gives them.
void winColorPicker::SetMunsellColors() {
  dictMunsell = std::make_unique<qv::munsell::Dictionary>();
  for (const qv::munsell::Entry& assignment : qv::munsell::buildOrder())
    dictMunsell->assign(assignment.notation, assignment.rgb);
}

// Appends a row; the table owns both items. The text in column 1 is the row's only record of its
// colour: the delegate and lbMunsell_MouseUp parse it back, so it must stay readable by
// colorFromText.
void winColorPicker::addRow(const std::string& notation, std::uint32_t rgb) {
  const int row = lbMunsell->rowCount();
  lbMunsell->insertRow(row);
  lbMunsell->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(notation)));
  lbMunsell->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(qv::colorText(rgb))));
}

void winColorPicker::lbMunsell_Open() {
  SetMunsellColors();
  lbMunsell->setRowCount(0);
  for (const auto& [notation, rgb] : dictMunsell->entries()) addRow(notation, rgb);
  // The notation column is as wide as its widest text, measured once per opening.
  const QFontMetrics metrics(lbMunsell->font());
  // Starts from the heading's width so that the heading fits too. The whole dictionary is
  // measured, and setFilter leaves the widths alone, so the columns stay put during a search.
  int widest = metrics.horizontalAdvance(QStringLiteral("Munsell"));
  for (const auto& entry : dictMunsell->entries())
    widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(entry.first)));
  lbMunsell->setColumnWidth(0, widest + 12);
  lbMunsell->setColumnWidth(1, 60);
}

// Rebuilds the rows from the dictionary every time, so shortening the search text brings rows
// back. The selection goes with the old rows.
void winColorPicker::setFilter(const QString& text) {
  lbMunsell->clearSelection();
  lbMunsell->setRowCount(0);
  if (!dictMunsell) return;
  const std::string prefix = text.toStdString();
  for (const auto& [notation, rgb] : dictMunsell->entries())
    if (qv::startsWithIgnoreCase(notation, prefix)) addRow(notation, rgb);
}

void winColorPicker::sfMunsell_TextChanged() { setFilter(sfMunsell->text()); }

// Serves the list's choice only; pbColorPicker_Action stores its colour without emitting the
// signal.
void winColorPicker::SetReturnColor(const QColor& color) {
  returnColor = color;
  emit ColorSelected(color);
}

// Takes viewport coordinates, as rowAt expects. Returning true makes eventFilter swallow the
// press, so the table's own selection handling does not run.
bool winColorPicker::lbMunsell_MouseDown(int x, int y) {
  const int row = lbMunsell->rowAt(y);
  (void)x;
  // Below the last row rowAt gives -1. Clearing the selection then makes the following release
  // choose nothing, and the window stays open.
  if (row < 0) {
    lbMunsell->clearSelection();
    lbMunsell->setCurrentItem(nullptr);
  } else {
    lbMunsell->selectRow(row);
  }
  return true;
}

// Goes by the selected row, not by where the button was let go: dragging off a row before
// releasing still chooses it.
void winColorPicker::lbMunsell_MouseUp(int, int) {
  const QList<QTableWidgetItem*> selected = lbMunsell->selectedItems();
  int row = -1;
  // Single selection of whole rows puts all selected items in one row, so whichever comes last
  // gives the right number.
  for (QTableWidgetItem* item : selected) row = item->row();
  if (row < 0) return;
  const QTableWidgetItem* colorItem = lbMunsell->item(row, 1);
  if (!colorItem) return;
  if (auto color = colorFromText(colorItem->text())) SetReturnColor(*color);
  done(QDialog::Accepted);
}

void winColorPicker::pbColorPicker_Action() {
  // Set before hide(), so that changeEvent does not take the loss of focus for a dismissal.
  showingColorPicker = true;
  hide();
  // hide() has already told exec() to end, but exec() cannot return until this handler does, so
  // ChooseColor still sees the colour stored here. A cancel keeps the previous one.
  if (auto chosen = systemColorPanel()(returnColor)) returnColor = *chosen;
  showingColorPicker = false;
  done(QDialog::Accepted);
}

QColor winColorPicker::ChooseColor(const QColor& start) {
  // Must precede exec(): the system dialog starts from this colour.
  returnColor = start;
  exec();
  return returnColor;
}

bool winColorPicker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lbMunsell->viewport()) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      return lbMunsell_MouseDown(at.x(), at.y());
    }
    if (event->type() == QEvent::MouseButtonRelease) {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      lbMunsell_MouseUp(at.x(), at.y());
      return true;
    }
    // Moves are swallowed so that dragging with the button down does not change the selection.
    if (event->type() == QEvent::MouseMove) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void winColorPicker::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    // Losing focus counts only after the window has once been active. The isVisible() test below
    // keeps a window that done() has already hidden from being finished again as rejected.
    wasActive_ = true;
  } else if (wasActive_ && !showingColorPicker && isVisible()) {
    // Another window took the focus: the chooser goes away without a choice.
    done(QDialog::Rejected);
  }
}
