#include "ui/logwindow/DataLists.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>

#include "ui/controls/ZtListBox.h"
#include "ui/editors/LayerColorText.h"
#include "ui/logwindow/LogDataRows.h"

namespace qv::lists {
namespace {

constexpr int kStretch = -1;
constexpr double kSmallestPoints = 5;

// Draws text on one line at x in the given font, with its baseline where the list puts the first
// baseline of its own texts, one line of the list's font below the cell's top, so that a caption
// in a smaller font stands on the same line as the values beside it.
void drawOneLine(QPainter& g, const QString& text, int x, const QFont& font) {
  const int baseline = QFontMetrics(g.font()).height();
  g.setFont(font);
  g.setPen(Qt::black);
  g.drawText(QPoint(x, baseline), text);
}

// Headings of fixed-width columns that are wider than their columns make the whole heading row
// smaller, so that each shows whole.
void fitHeadings(ZtListBox& list, const std::vector<std::string>& headings, const std::vector<int>& widths) {
  QHeaderView* header = list.horizontalHeader();
  const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  QFont font = header->font();
  for (std::size_t c = 0; c < headings.size() && c < widths.size(); ++c)
    if (widths[c] > 0) font = fittingFont(font, QString::fromStdString(headings[c]), widths[c] - 2 * margin);
  header->setFont(font);
}

// Columns with headings and widths; a width of kStretch takes what the others leave.
void columns(ZtListBox& list, const std::vector<std::string>& headings, const std::vector<int>& widths,
             bool userResizes) {
  list.setColumnCount(static_cast<int>(headings.size()));
  list.setHasHeading(true);
  QHeaderView* header = list.horizontalHeader();
  for (int c = 0; c < static_cast<int>(headings.size()); ++c) {
    list.setHeading(c, headings[static_cast<std::size_t>(c)]);
    int width = c < static_cast<int>(widths.size()) ? widths[static_cast<std::size_t>(c)] : kStretch;
    if (width == kStretch) {
      header->setSectionResizeMode(c, QHeaderView::Stretch);
    } else {
      header->setSectionResizeMode(c, userResizes ? QHeaderView::Interactive : QHeaderView::Fixed);
      list.setWidthActual(c, width);
    }
  }
  fitHeadings(list, headings, widths);
}

void rows(ZtListBox& list, int height, unsigned tint, int directionOnEnter) {
  list.verticalHeader()->setDefaultSectionSize(height);
  list.verticalHeader()->setMinimumSectionSize(1);
  list.MyRowHeight = height;
  list.AlternateRowColors = tint != 0;
  list.AlternateRowColor = QColor::fromRgb(tint);
  list.AutoAddRows = true;
  list.DirectionOnEnter = directionOnEnter;
  list.setShowGrid(true);
}

MenuList::TextArray items(std::vector<std::string> texts) {
  return std::make_shared<std::vector<std::string>>(std::move(texts));
}

using qv::typed::Field;
using qv::typed::Kind;

// The number fields among a list's columns. A field without a name of its own is named after
// what the list is and the column's heading as shown at the time ("Sample" and "Lab3"'s title).
struct NumberColumn {
  int column;
  Kind kind;
  std::string name;
};

void numberColumns(ZtListBox& list, const std::string& what, std::vector<NumberColumn> fields) {
  ZtListBox* owner = &list;
  list.NumberCell = [owner, what, fields = std::move(fields)](int, int column) -> std::optional<Field> {
    for (const NumberColumn& f : fields)
      if (f.column == column) return Field{f.name.empty() ? what + " " + owner->Heading(column) : f.name, f.kind};
    return std::nullopt;
  };
}

void blankRows(ZtListBox& list, int count) {
  for (int i = 0; i < count; ++i) list.AddRow(std::string());
}

}  // namespace

QFont fittingFont(const QFont& font, const QString& text, int width) {
  if (font.pointSizeF() <= 0) return font;
  double advance = QFontMetricsF(font).horizontalAdvance(text);
  if (advance <= width) return font;
  QFont smaller = font;
  double size = std::max(font.pointSizeF() * std::max(width, 0) / advance, kSmallestPoints);
  for (;;) {
    smaller.setPointSizeF(size);
    if (size <= kSmallestPoints || QFontMetricsF(smaller).horizontalAdvance(text) <= width) return smaller;
    size = std::max(size - 0.25, kSmallestPoints);
  }
}

void prepareLayers(ZtListBox& list) {
  columns(list, {"Top", "Boundary Type", "Bottom", "Soil Type", "Consistency", "Description", "Font Size", "Color", "BackColor"},
          {45, 125, 60, 80, 100, kStretch, 60, 60, 60}, true);
  rows(list, 40, kDataTint, 0);
  numberColumns(list, "Layer", {{0, Kind::Number, ""}, {2, Kind::Number, ""}, {6, Kind::NumberOrWord, ""}});
  list.setColumnType(7, ZtListBox::TypeColor);
  // The two colour texts ("&h0094764F" is wider than its column) are drawn whole on one line;
  // the colour column shows its swatch across the cell above its text.
  ZtListBox* owner = &list;
  list.events.CellTextPaint = [owner](QPainter& g, int row, int column, int, int, const QRect& cell) {
    if ((column != 7 && column != 8) || row >= owner->RowCount()) return false;
    const std::string value = owner->Cell(row, column);
    const QString text = QString::fromStdString(value);
    const QFont font = fittingFont(g.font(), text, cell.width() - 1);
    if (column == 7) {
      // The swatch fills the cell down to the text's line, the last of the cell.
      const QFontMetrics metrics(font);
      const int baseline = cell.height() - 2 - metrics.descent();
      const QRect swatch(3, 3, cell.width() - 6, std::max(baseline - metrics.ascent() - 6, 4));
      g.fillRect(swatch, qv::layerHasNoColor(value) ? QColor(Qt::white) : ZtListBox::colorFromText(value));
      g.setPen(Qt::black);
      g.drawRect(swatch.adjusted(0, 0, -1, -1));
      g.setFont(font);
      g.drawText(QPoint(0, baseline), text);
      return true;
    }
    drawOneLine(g, text, 0, font);
    return true;
  };
}

void prepareSamples(ZtListBox& list) {
  std::vector<std::string> headings = {"Top", "Sample Type", "Label", "Length", "Blow Count", "Consistency"};
  for (int n = 1; n <= 7; ++n) headings.push_back("Lab" + std::to_string(n));
  headings.push_back("Remarks");
  columns(list, headings, std::vector<int>(headings.size(), 0), true);
  rows(list, 40, kDataTint, 1);
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list.FitAllColumns();
  std::vector<NumberColumn> numbers = {{0, Kind::Number, ""}, {3, Kind::Number, ""}, {4, Kind::NumberOrWord, ""}};
  for (int column = 6; column <= 12; ++column) numbers.push_back({column, Kind::NumberOrWord, ""});
  numberColumns(list, "Sample", std::move(numbers));
}

void prepareWater(ZtListBox& list) {
  columns(list, {"Depth", "Symbol Type", "Text"}, {100, 100, kStretch}, false);
  rows(list, 25, kDataTint, 1);
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list.setColumnType(0, FwListBox::TypeEditable);
  list.setColumnType(1, ZtListBox::TypePopup);
  list.setColumnType(2, FwListBox::TypeEditable);
  list.MyMenuContents.assign(2, nullptr);
  list.MyMenuContents[1] = std::make_shared<MenuList>();
  list.MyMenuContents[1]->SetList(items({"open", "solid"}));
  numberColumns(list, "Water", {{0, Kind::Number, ""}});
}

void prepareImages(ZtListBox& list) {
  columns(list, {"Top", "Column", "Justify", "Scaled Length", "Image"}, {45, 100, 60, 100, kStretch}, true);
  rows(list, 25, kDataTint, 1);
  list.setColumnType(1, ZtListBox::TypePopup);
  list.SetMenuList(1, items(qv::rows::imageColumnItems()));
  list.setColumnType(2, ZtListBox::TypePopup);
  list.SetMenuList(2, items({"left", "center", "right"}));
  list.setColumnType(4, ZtListBox::TypeButton);
  numberColumns(list, "Picture", {{0, Kind::Number, ""}, {3, Kind::Number, ""}});
}

void prepareRecoveries(ZtListBox& list) {
  columns(list, {"Distance", "Recovery"}, {100, kStretch}, false);
  rows(list, 25, kRecoveryTint, 1);
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  numberColumns(list, "Recovery", {{0, Kind::Number, ""}, {1, Kind::NumberOrWord, "Recovery"}});
}

void preparePipe(ZtListBox& list) {
  list.setColumnCount(2);
  list.setHasHeading(false);
  rows(list, 25, 0, 1);
  list.AutoAddRows = false;
  list.FirstColumnIsHeader = true;
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // "60%,*": the caption column takes three fifths of the list's width.
  list.horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
  list.horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  list.setWidthActual(0, std::max(list.width() * 3 / 5, 60));
  list.DeleteAllRows();
  for (const std::string& caption : qv::rows::pipeCaptions()) list.AddRow(caption);
  list.setColumnType(1, FwListBox::TypeEditable);
  for (int row = 0; row < qv::rows::kPipeRows; ++row)
    if (qv::rows::isPipeCheckRow(row)) list.setCellType(row, 1, FwListBox::TypeCheckbox);
  // Rows 3 to 8 hold the pipe's depths, elevation and heights.
  list.NumberCell = [](int row, int column) -> std::optional<Field> {
    static const char* const names[] = {"Well Box Top Depth", "Well Box Bottom Depth", "Casing Depth",
                                        "Top of Casing Elevation", "Stickup Height", "Protector Height"};
    if (column != 1 || row < 3 || row > 8) return std::nullopt;
    return Field{names[row - 3], Kind::Number};
  };
  // The list's boxes are on or off; a box whose stored flag is mixed gets a bar across it.
  // The captions share one font, small enough for the longest ("Double Cased (2 pipes only)") to
  // fit its column on one line.
  ZtListBox* owner = &list;
  list.events.CellTextPaint = [owner](QPainter& g, int row, int column, int, int, const QRect& cell) {
    if (column == 0 && row < owner->RowCount()) {
      QString widest;
      for (const std::string& caption : qv::rows::pipeCaptions())
        if (QFontMetricsF(g.font()).horizontalAdvance(QString::fromStdString(caption)) >
            QFontMetricsF(g.font()).horizontalAdvance(widest))
          widest = QString::fromStdString(caption);
      drawOneLine(g, QString::fromStdString(owner->Cell(row, 0)), 0, fittingFont(g.font(), widest, cell.width() - 1));
      return true;
    }
    if (column == 1 && row < owner->RowCount() && isMixedFlag(*owner, row)) {
      const int top = cell.y() + (cell.height() - 14) / 2;
      g.fillRect(QRect(cell.x() + 6, top + 6, 8, 2), QColor(0x20, 0x20, 0x20));
    }
    return false;
  };
}

bool isMixedFlag(const ZtListBox& list, int row) {
  if (list.CellCheck(row, 1)) return false;
  const QVariant tag = list.CellTag(row, 1);
  return tag.typeId() == QMetaType::Int && tag.toInt() == static_cast<int>(CheckBoxState::Indeterminate);
}

void prepareSlotted(ZtListBox& list) {
  columns(list, {"Top", "Bottom"}, {kStretch, kStretch}, false);
  rows(list, 25, 0, 1);
  numberColumns(list, "Slotted Interval", {{0, Kind::Number, ""}, {1, Kind::Number, ""}});
}

void prepareBackfill(ZtListBox& list) {
  columns(list, {"Top", "Bottom", "Material"}, {75, 75, kStretch}, false);
  rows(list, 25, 0, 1);
  list.setColumnType(0, FwListBox::TypeEditable);
  list.setColumnType(1, FwListBox::TypeEditable);
  list.setColumnType(2, ZtListBox::TypePopup);
  numberColumns(list, "Backfill", {{0, Kind::Number, ""}, {1, Kind::Number, ""}});
  blankRows(list, 31);
}

void prepareLabels(ZtListBox& list, int pipeCount) {
  columns(list, {"Top", "Points To", "Label", "Fontsize"}, {kStretch, kStretch, kStretch, kStretch}, false);
  rows(list, 25, 0, 1);
  list.setColumnType(1, ZtListBox::TypePopup);
  list.SetMenuList(1, items(qv::rows::pointsToItems(pipeCount)));
  numberColumns(list, "Well Label", {{0, Kind::Number, ""}, {3, Kind::NumberOrWord, "Well Label Font Size"}});
  blankRows(list, 31);
}

void setMaterialChoices(ZtListBox& backfill, const std::vector<std::string>& sortedIds) {
  backfill.MyMenuContents.resize(3);
  for (auto& entry : backfill.MyMenuContents)
    if (!entry) entry = std::make_shared<MenuList>();
  auto list = std::make_shared<MenuList>();
  list->SetList(items(sortedIds));
  backfill.MyMenuContents[2] = list;
}

}  // namespace qv::lists
