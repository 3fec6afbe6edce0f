/*
 * Edits the column settings of a template through tabs that show one column type at a time.
 * initialize calls showTemplate, which keeps a pointer to the template and fills both lists, and
 * then runs the dialog modally. The selection in listAvailable drives the rest:
 * listAvailable_Change stores the tabs into the type at lastIndex, loads the newly selected type
 * and records its row. Settings therefore reach the template while the user moves between types,
 * whereas the displayed order is written by SaveColumns on OK.
 */
#include "ui/editors/frmEditColumns.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <cmath>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "template/clsTemplateData.h"
#include "ui/controls/TypedNumber.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/editors/ReorderList.h"

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }
std::string ss(const QString& text) { return text.toStdString(); }
// The template keeps its switches as these two words; fillfields turns them back into a check
// state through MiscExtends::BoolVal.
std::string flag(const QCheckBox* box) { return box->isChecked() ? "True" : "False"; }

// The highest type number that has a row of its own in "Available Columns".
constexpr std::int64_t kLastColumnType = 21;

// Asks for the selection and not the current row, because the two can differ: clearSelection
// leaves a current row with nothing selected. The result is then -1, which rowText turns into an
// empty name and the button actions take as nothing chosen.
int selectedRow(const QListWidget* list) {
  const auto items = list->selectedItems();
  return items.isEmpty() ? -1 : list->row(items.first());
}

// A row outside the list gives an empty name, so callers can pass on a -1 from selectedRow or
// lastIndex without testing it first.
std::string rowText(const QListWidget* list, int row) {
  if (row < 0 || row >= list->count()) return {};
  return ss(list->item(row)->text());
}

// A choice stored as the number of a radio button: the leading number with its fraction dropped.
int choiceIndex(const std::string& text) {
  const double value = qv::parseNumber(text);
  // The clamp comes before the cast because converting a double that does not fit an int is
  // undefined. A value of 1.9 gives 1, and 1e12 ends as 1000000000, which no button has. A value
  // that is not finite counts as 0, the first button.
  return std::isfinite(value) ? static_cast<int>(std::clamp(std::trunc(value), -1e9, 1e9)) : 0;
}

// The area starts without a parent; the caller's layout gives it one, and with it an owner.
QPlainTextEdit* textArea(int height) {
  auto* area = new QPlainTextEdit;
  area->setTabChangesFocus(true);
  area->setFixedHeight(height);
  return area;
}

QLabel* rightLabel(const char* text) {
  auto* label = new QLabel(QString::fromLatin1(text));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

}  // namespace

frmEditColumns::frmEditColumns(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Column Setup"));
  // The title bar carries no system buttons, so the frame itself offers no way to close the
  // window.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(794, 570);
  setModal(true);

  Label1 = new QLabel(QStringLiteral("Available Columns"), this);
  Label1->setGeometry(216, 9, 145, 25);
  Label1->setAlignment(Qt::AlignCenter);
  listAvailable = new QListWidget(this);
  listAvailable->setGeometry(216, 47, 145, 160);
  listAvailable->setSelectionMode(QAbstractItemView::SingleSelection);
  listAvailable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  cmdAdd = new ZtPushButton(QStringLiteral("-->"), this);
  cmdAdd->setGeometry(366, 96, 40, 25);
  cmdRemove = new ZtPushButton(QStringLiteral("<--"), this);
  cmdRemove->setGeometry(366, 129, 40, 25);
  Label2 = new QLabel(QStringLiteral("Displayed Columns\n(drag to reorder)"), this);
  Label2->setGeometry(411, 9, 145, 40);
  Label2->setAlignment(Qt::AlignCenter);
  listDisplayed = new ReorderList(this);
  listDisplayed->setGeometry(411, 47, 145, 160);
  listDisplayed->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  cmdMoveUp = new ZtPushButton(QStringLiteral("Move Up"), this);
  cmdMoveUp->setGeometry(562, 96, 101, 25);
  cmdMoveDown = new ZtPushButton(QStringLiteral("Move Down"), this);
  cmdMoveDown->setGeometry(562, 129, 101, 25);

  TabPanel1 = new QTabWidget(this);
  TabPanel1->setGeometry(15, 206, 759, 308);

  // "Titles"
  auto* titles = new QWidget;
  auto* titlesGrid = new QGridLayout(titles);
  auto* english = new QGroupBox(QStringLiteral("English Titles (Printed)"));
  auto* metric = new QGroupBox(QStringLiteral("Metric Titles (Printed)"));
  // Index 0 is English and 1 is metric in all the paired arrays below. txtTitle and txtDescription
  // keep that order for fillfields and SaveFields, and txtTitle[2] is the screen title.
  QGroupBox* unitGroups[2] = {english, metric};
  const char* titleCaptions[2] = {"English Title:", "Metric Title:"};
  const char* descriptionCaptions[2] = {"English Key Description:", "Metric Key Description:"};
  const char* conversionCaptions[2] = {"English to metric:", "Metric to english:"};
  for (int i = 0; i < 2; ++i) {
    auto* grid = new QGridLayout(unitGroups[i]);
    txtTitle[i] = textArea(44);
    txtDescription[i] = textArea(60);
    auto* combo = new QComboBox;
    // It has to be editable because setEditText works only on an editable combo, and the list has
    // no items to pick from. Being disabled, it just shows the stored conversion, which SaveFields
    // writes back.
    combo->setEditable(true);
    combo->setEnabled(false);
    (i == 0 ? comboConversionsE : comboConversionsM) = combo;
    auto* conversionLabel = rightLabel(conversionCaptions[i]);
    conversionLabel->setEnabled(false);
    grid->addWidget(rightLabel(titleCaptions[i]), 0, 0);
    grid->addWidget(txtTitle[i], 0, 1);
    grid->addWidget(rightLabel(descriptionCaptions[i]), 1, 0);
    grid->addWidget(txtDescription[i], 1, 1);
    grid->addWidget(conversionLabel, 2, 0);
    grid->addWidget(combo, 2, 1);
    titlesGrid->addWidget(unitGroups[i], 0, i);
  }
  auto* titleRow = new QHBoxLayout;
  titleRow->addWidget(rightLabel("Screen Title:"));
  txtTitle[2] = textArea(25);
  // Without wrapping and without a vertical bar, a title stays on the one row that 25 pixels leave
  // room for.
  txtTitle[2]->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtTitle[2]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  titleRow->addWidget(txtTitle[2], 1);
  titleRow->addWidget(rightLabel("Title Fontsize:"));
  tfTitleFontsize = new QLineEdit;
  tfTitleFontsize->setFixedWidth(60);
  titleRow->addWidget(tfTitleFontsize);
  checkRotateText = new QCheckBox(QStringLiteral("Rotate Printed Title"));
  titleRow->addWidget(checkRotateText);
  // The ids double as the stored values: SaveFields writes checkedId into Justify, and fillfields
  // uses the stored number as an index into optJustify. Ids, indexes and captions must therefore
  // stay in the same order.
  justifyGroup_ = new QButtonGroup(this);
  const char* justifyCaptions[3] = {"Left", "Center", "Right"};
  for (int i = 0; i < 3; ++i) {
    optJustify[i] = new QRadioButton(QString::fromLatin1(justifyCaptions[i]));
    justifyGroup_->addButton(optJustify[i], i);
    titleRow->addWidget(optJustify[i]);
  }
  titlesGrid->addLayout(titleRow, 1, 0, 1, 2);
  TabPanel1->addTab(titles, QStringLiteral("Titles"));

  // "Width and Lines"
  auto* lines = new QWidget;
  auto* linesGrid = new QGridLayout(lines);
  auto* basic = new QGroupBox(QStringLiteral("Basic Appearance"));
  auto* basicGrid = new QGridLayout(basic);
  txtWidth = new QLineEdit;
  txtDefaultFontsize = new QLineEdit;
  checkShrinkText = new QCheckBox(QStringLiteral("Shrink text to fit"));
  // The doubled ampersand shows as a single one; one alone would mark the next character as a
  // shortcut key.
  checkDrawTop = new QCheckBox(QStringLiteral("Line at top && bottom of column"));
  checkAutoContinueLayers = new QCheckBox(QStringLiteral("Continue mtl desc across pages"));
  checkMaterialBoundary = new QCheckBox(QStringLiteral("Draw material boundary"));
  checkSampleBoundary = new QCheckBox(QStringLiteral("Draw sample boundary"));
  checkDrawGridlines = new QCheckBox(QStringLiteral("Draw gridlines"));
  basicGrid->addWidget(rightLabel("Column Width:"), 0, 0);
  basicGrid->addWidget(txtWidth, 0, 1);
  basicGrid->addWidget(rightLabel("Data Fontsize:"), 1, 0);
  basicGrid->addWidget(txtDefaultFontsize, 1, 1);
  // Rows 0 and 1 hold the two text fields, so the six boxes take rows 2 to 7, across both grid
  // columns.
  int row = 2;
  for (QCheckBox* box : {checkShrinkText, checkDrawTop, checkAutoContinueLayers, checkMaterialBoundary,
                         checkSampleBoundary, checkDrawGridlines})
    basicGrid->addWidget(box, row++, 0, 1, 2);
  linesGrid->addWidget(basic, 0, 0, 2, 1);
  auto* left = new QGroupBox(QStringLiteral("Left Side of Column"));
  auto* leftGrid = new QVBoxLayout(left);
  checkDrawLeft = new QCheckBox(QStringLiteral("Draw left side"));
  // For both sides of the column, index 0 is the tick to the left and 1 the tick to the right;
  // loading and storing depend on it.
  checkDrawTicksLeft[0] = new QCheckBox(QStringLiteral("Ticks to left"));
  checkDrawTicksLeft[1] = new QCheckBox(QStringLiteral("Ticks to right"));
  checkDrawLeftLabels = new QCheckBox(QStringLiteral("Tick Labels"));
  for (QCheckBox* box : {checkDrawLeft, checkDrawTicksLeft[0], checkDrawTicksLeft[1], checkDrawLeftLabels})
    leftGrid->addWidget(box);
  auto* right = new QGroupBox(QStringLiteral("Right Side of Column"));
  auto* rightGrid = new QVBoxLayout(right);
  checkDrawRight = new QCheckBox(QStringLiteral("Draw right side"));
  checkDrawTicksRight[0] = new QCheckBox(QStringLiteral("Ticks to left"));
  checkDrawTicksRight[1] = new QCheckBox(QStringLiteral("Ticks to right"));
  checkDrawRightLabels = new QCheckBox(QStringLiteral("Tick Labels"));
  for (QCheckBox* box : {checkDrawRight, checkDrawTicksRight[0], checkDrawTicksRight[1], checkDrawRightLabels})
    rightGrid->addWidget(box);
  linesGrid->addWidget(left, 0, 1);
  linesGrid->addWidget(right, 0, 2);
  auto* widths = new QGroupBox(QStringLiteral("Line Widths"));
  auto* widthsGrid = new QGridLayout(widths);
  txtDefaultLinewidthL = new QLineEdit;
  txtDefaultLinewidthR = new QLineEdit;
  txtDefaultLineWidthT = new QLineEdit;
  txtDefaultLineWidth = new QLineEdit;
  widthsGrid->addWidget(rightLabel("Left Width:"), 0, 0);
  widthsGrid->addWidget(txtDefaultLinewidthL, 0, 1);
  widthsGrid->addWidget(rightLabel("Right Width:"), 0, 2);
  widthsGrid->addWidget(txtDefaultLinewidthR, 0, 3);
  widthsGrid->addWidget(rightLabel("Top Linewidth:"), 1, 0);
  widthsGrid->addWidget(txtDefaultLineWidthT, 1, 1);
  widthsGrid->addWidget(rightLabel("Linewidth:"), 1, 2);
  widthsGrid->addWidget(txtDefaultLineWidth, 1, 3);
  cmdLineWidth = new ZtPushButton(QStringLiteral("Use for all columns"));
  widthsGrid->addWidget(cmdLineWidth, 2, 2, 1, 2);
  linesGrid->addWidget(widths, 1, 1, 1, 2);
  TabPanel1->addTab(lines, QStringLiteral("Width and Lines"));

  // "Groundwater"
  auto* water = new QWidget;
  auto* waterGrid = new QGridLayout(water);
  checkGroundwater = new QCheckBox(QStringLiteral("Show Groundwater"));
  checkGroundwaterText = new QCheckBox(QStringLiteral("Show Groundwater Text"));
  // The id is again the stored number: WaterSide is 0 for left and 1 for right.
  waterGroup_ = new QButtonGroup(this);
  optGroundwater[0] = new QRadioButton(QStringLiteral("On Left"));
  optGroundwater[1] = new QRadioButton(QStringLiteral("On Right"));
  waterGroup_->addButton(optGroundwater[0], 0);
  waterGroup_->addButton(optGroundwater[1], 1);
  txtGroundwaterSize = new QLineEdit;
  txtGroundwaterOffset = new QLineEdit;
  txtGroundwaterLinewidth = new QLineEdit;
  waterGrid->addWidget(checkGroundwater, 0, 0, 1, 2);
  waterGrid->addWidget(checkGroundwaterText, 1, 0, 1, 2);
  waterGrid->addWidget(optGroundwater[0], 2, 0);
  waterGrid->addWidget(optGroundwater[1], 2, 1);
  waterGrid->addWidget(rightLabel("Size:"), 3, 0);
  waterGrid->addWidget(txtGroundwaterSize, 3, 1);
  waterGrid->addWidget(rightLabel("Offset:"), 4, 0);
  waterGrid->addWidget(txtGroundwaterOffset, 4, 1);
  waterGrid->addWidget(rightLabel("Linewidth:"), 5, 0);
  waterGrid->addWidget(txtGroundwaterLinewidth, 5, 1);
  // The spare room goes to an empty column and an empty row, which keeps the controls packed in
  // the upper left corner.
  waterGrid->setColumnStretch(2, 1);
  waterGrid->setRowStretch(6, 1);
  TabPanel1->addTab(water, QStringLiteral("Groundwater"));

  // The fourth tab: the well-log group and the blow-count group share one place.
  auto* fourth = new QWidget;
  // This page has fixed positions and no layout, since a layout would give each group a cell of
  // its own and they could not lie on top of each other.
  frameWellLog = new QGroupBox(QStringLiteral("Well Log"), fourth);
  frameWellLog->setGeometry(26, 10, 300, 130);
  auto* wellGrid = new QGridLayout(frameWellLog);
  txtPipeWidth = new QLineEdit;
  checkDisplayWellKey = new QCheckBox(QStringLiteral("Well Key on sheet 1"));
  checkDisplayWellWater = new QCheckBox(QStringLiteral("Water on well key"));
  wellGrid->addWidget(rightLabel("Pipe Width"), 0, 0);
  wellGrid->addWidget(txtPipeWidth, 0, 1);
  wellGrid->addWidget(checkDisplayWellKey, 1, 0, 1, 2);
  wellGrid->addWidget(checkDisplayWellWater, 2, 0, 1, 2);
  frameBlowCounts = new QGroupBox(QStringLiteral("Blow Counts"), fourth);
  frameBlowCounts->setGeometry(234, 10, 300, 130);
  auto* blowGrid = new QGridLayout(frameBlowCounts);
  checkBlowValue = new QCheckBox(QStringLiteral("Display Values"));
  checkBlowGraph = new QCheckBox(QStringLiteral("Display Graph"));
  txtBlowCountChartMargin = new QLineEdit;
  blowGrid->addWidget(checkBlowValue, 0, 0, 1, 2);
  blowGrid->addWidget(checkBlowGraph, 1, 0, 1, 2);
  blowGrid->addWidget(rightLabel("Col Margin"), 2, 0);
  blowGrid->addWidget(txtBlowCountChartMargin, 2, 1);
  // Both groups start hidden; listAvailable_Change shows the one that suits the selected type, or
  // neither.
  frameWellLog->hide();
  frameBlowCounts->hide();
  TabPanel1->addTab(fourth, QStringLiteral("Well Log"));

  Label8 = new QLabel(QStringLiteral("Left column at:"), this);
  Label8->setGeometry(6, 529, 108, 25);
  Label8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtColStart = new QLineEdit(this);
  txtColStart->setGeometry(118, 529, 49, 25);
  Label7 = new QLabel(QStringLiteral("Ex. \"0 in\""), this);
  Label7->setGeometry(174, 529, 70, 25);
  checkCenterColumns = new QCheckBox(QStringLiteral("Center Columns"), this);
  checkCenterColumns->setGeometry(250, 529, 141, 25);
  // Where the block of columns starts and whether it is centred are shown as the template holds
  // them, but nothing keeps them: the template file has no place for either, and the pages place
  // the columns in their sections. Typed or ticked here they would be gone by the next opening.
  txtColStart->setEnabled(false);
  checkCenterColumns->setEnabled(false);
  lblTotalWidth = new QLabel(QStringLiteral("Total Column Width:"), this);
  lblTotalWidth->setGeometry(378, 529, 189, 25);
  lblTotalWidth->setAlignment(Qt::AlignCenter);
  pbCancel = new ZtPushButton(QStringLiteral("Cancel"), this);
  pbCancel->setGeometry(569, 529, 100, 25);
  pbOK = new ZtPushButton(QStringLiteral("OK"), this);
  pbOK->setGeometry(675, 529, 100, 25);
  // Has to run after the tabs are assembled: findChildren finds cmdLineWidth only because the
  // layouts have already placed it under this window. A button created after the loop would keep
  // the auto-default behaviour that push buttons have in a dialog.
  for (QPushButton* b : findChildren<QPushButton*>()) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }

  connect(pbOK, &QPushButton::clicked, this, &frmEditColumns::pbOK_Action);
  connect(pbCancel, &QPushButton::clicked, this, &frmEditColumns::pbCancel_Action);
  connect(cmdAdd, &QPushButton::clicked, this, &frmEditColumns::cmdAdd_Action);
  connect(cmdRemove, &QPushButton::clicked, this, &frmEditColumns::cmdRemove_Action);
  connect(cmdMoveUp, &QPushButton::clicked, this, &frmEditColumns::cmdMoveUp_Action);
  connect(cmdMoveDown, &QPushButton::clicked, this, &frmEditColumns::cmdMoveDown_Action);
  connect(cmdLineWidth, &QPushButton::clicked, this, &frmEditColumns::cmdLineWidth_Action);
  connect(listAvailable, &QListWidget::itemDoubleClicked, this, [this] { listAvailable_DoubleClick(); });
  connect(listDisplayed, &QListWidget::itemDoubleClicked, this, [this] { listDisplayed_DoubleClick(); });
  // This signal comes for mouse, arrow keys and setCurrentRow alike, so the tabs follow the
  // selection however it was moved.
  connect(listAvailable, &QListWidget::itemSelectionChanged, this, &frmEditColumns::listAvailable_Change);
  // setText raises this signal too, so clearFields and fillfields also cause a new total while
  // they load a column.
  connect(txtWidth, &QLineEdit::textChanged, this, &frmEditColumns::txtWidth_TextChange);
  // A cell click is seen on the mouse-down, before the list moves its selection.
  listAvailable->viewport()->installEventFilter(this);
  // Mouse events of an item view arrive at its viewport; a filter on the list object itself would
  // not see these presses.
  listDisplayed->viewport()->installEventFilter(this);
  txtWidth->installEventFilter(this);

  Event_Open();
}

// Keeps the two lists in step. A press on a row first runs the CellClick method of that list, then
// the event goes on to the base class and the list still does its own selecting. A press below the
// last row finds no item and has no effect here. The second press of a double click is a different
// event type, so it does not pass through this branch.
bool frmEditColumns::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    auto* press = static_cast<QMouseEvent*>(event);
    if (watched == listAvailable->viewport() || watched == listDisplayed->viewport()) {
      auto* list = watched == listAvailable->viewport() ? static_cast<QListWidget*>(listAvailable)
                                                        : static_cast<QListWidget*>(listDisplayed);
      // The press position is relative to the viewport, which is the coordinate system itemAt
      // expects.
      QListWidgetItem* item = list->itemAt(press->position().toPoint());
      if (item) {
        const int row = list->row(item);
        if (list == listAvailable) listAvailable_CellClick(row);
        else listDisplayed_CellClick(row);
      }
    }
  } else if (event->type() == QEvent::FocusOut && watched == txtWidth) {
    txtWidth_TextChange();
  }
  return QDialog::eventFilter(watched, event);
}

// A Return typed in a title or description area is used there as a line break and does not get
// this far; one typed in a line edit does.
void frmEditColumns::keyPressEvent(QKeyEvent* event) {
  // Return presses no button; Escape is Cancel.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Moves the blow-count group from x = 234 to the 26 of the well-log group. The constructor calls
// this last, when both groups exist.
void frmEditColumns::Event_Open() { frameBlowCounts->move(frameWellLog->pos()); }

// Returns when the dialog is closed. The template is not copied: td points at the caller's object,
// which has to live as long as the dialog uses it.
void frmEditColumns::initialize(clsTemplateData& tpl) {
  showTemplate(tpl);
  exec();
}

void frmEditColumns::showTemplate(clsTemplateData& tpl) {
  td = &tpl;
  // One row per type the template uses, in type-number order. Columns of a type the program
  // does not know get no row: they stay in the template as they are.
  std::vector<std::string> names;
  // Using the type number as the index sorts the names and drops duplicates in one pass. Types 3,
  // 0 and 3 give four slots of which 0 and 3 are filled, and skipping the empty ones below leaves
  // two rows. Values that are not finite or lie outside 0 to 21 are turned away before they can
  // become an index or stretch the vector.
  for (const ::Column& c : td->Column) {
    const double value = qv::parseNumber(c.ColumnType);
    if (!std::isfinite(value)) continue;
    const double n = std::trunc(value);
    if (n < 0 || n > kLastColumnType) continue;
    const auto index = static_cast<std::size_t>(n);
    if (index >= names.size()) names.resize(index + 1);
    names[index] = c.getColumnType();
  }
  listAvailable->clear();
  for (const std::string& name : names)
    if (!name.empty()) listAvailable->addItem(qs(name));
  // The displayed list has to be complete before a row is selected in listAvailable, because that
  // selection runs listAvailable_Change, which adds up the displayed widths.
  listDisplayed->clear();
  for (const std::string& name : td->Displayed) listDisplayed->addItem(qs(name));
  // Selecting the first row raises the change signal, and the handler stores nothing as long as
  // lastIndex is -1.
  if (listAvailable->count() > 0) listAvailable->setCurrentRow(0);
  fillfields(rowText(listAvailable, 0));
  txtColStart->setText(qs(td->ColumnsStartAt));
  checkCenterColumns->setChecked(MiscExtends::BoolVal(td->CenterColumns));
  // This margin belongs to the whole template and not to one column, so it is loaded here and not
  // in fillfields.
  txtBlowCountChartMargin->setText(qs(td->BlowCountChartMargin));
}

// Gives fillfields its starting state, which is also what stays on the tabs when the template has
// no column of the wanted type.
void frmEditColumns::clearFields() {
  checkGroundwater->setChecked(false);
  // On Right is what shows unless the stored side names an existing button.
  optGroundwater[1]->setChecked(true);
  txtGroundwaterSize->clear();
  txtGroundwaterOffset->clear();
  for (QCheckBox* box : {checkDrawLeft, checkDrawRight, checkDrawTop, checkDrawLeftLabels, checkDrawRightLabels,
                         checkMaterialBoundary, checkSampleBoundary, checkDrawGridlines})
    box->setChecked(false);
  // Changing this text makes the total width label update at once; listAvailable_Change puts the
  // final total there afterwards.
  txtWidth->setText(QStringLiteral("0.5 in"));
  for (int i = 0; i < 2; ++i) {
    txtTitle[i]->clear();
    txtDescription[i]->clear();
    comboConversionsE->setEditText(QString());
    comboConversionsM->setEditText(QString());
    checkDrawTicksLeft[i]->setChecked(false);
    checkDrawTicksRight[i]->setChecked(false);
  }
  txtTitle[2]->clear();
  checkRotateText->setChecked(false);
  frameWellLog->hide();
}

// Looks the type up by name without regard to case and loads the first match. Each setting read
// here has its counterpart in SaveFields; one added to SaveFields alone would store whatever the
// control held from another column.
void frmEditColumns::fillfields(const std::string& name) {
  clearFields();
  if (!td) return;
  const std::string wanted = qv::toLowerCase(name);
  for (const ::Column& c : td->Column) {
    const std::string type = qv::toLowerCase(c.getColumnType());
    if (type != wanted) continue;
    txtTitle[0]->setPlainText(qs(c.EnglishTitle));
    txtDescription[0]->setPlainText(qs(c.EnglishDescription));
    comboConversionsE->setEditText(qs(c.EnglishConvert));
    txtTitle[1]->setPlainText(qs(c.MetricTitle));
    txtDescription[1]->setPlainText(qs(c.MetricDescription));
    comboConversionsM->setEditText(qs(c.MetricConvert));
    txtWidth->setText(qs(c.Width));
    txtTitle[2]->setPlainText(qs(c.ScreenTitle));
    // The screen title can be edited for types that begin with one of these four texts and is
    // greyed out for the others. A type called "Custom Column 1" would be cut to "custom co" and
    // match. substr also accepts a shorter name and then returns all of it.
    const std::string prefix = type.substr(0, 9);
    txtTitle[2]->setEnabled(prefix == "custom co" || prefix == "consisten" || prefix == "sample id" ||
                            prefix == "blow coun");
    checkShrinkText->setChecked(MiscExtends::BoolVal(c.ShrinkText));
    checkDrawLeft->setChecked(MiscExtends::BoolVal(c.DrawLeft));
    checkDrawTicksLeft[0]->setChecked(MiscExtends::BoolVal(c.DrawLeftTicksLeft));
    checkDrawTicksLeft[1]->setChecked(MiscExtends::BoolVal(c.DrawLeftTicksRight));
    checkDrawLeftLabels->setChecked(MiscExtends::BoolVal(c.DrawLeftLabels));
    checkDrawRight->setChecked(MiscExtends::BoolVal(c.DrawRight));
    checkDrawTicksRight[0]->setChecked(MiscExtends::BoolVal(c.DrawRightTicksLeft));
    checkDrawTicksRight[1]->setChecked(MiscExtends::BoolVal(c.DrawRightTicksRight));
    checkDrawRightLabels->setChecked(MiscExtends::BoolVal(c.DrawRightLabels));
    checkDrawTop->setChecked(MiscExtends::BoolVal(c.DrawTop));
    checkAutoContinueLayers->setChecked(MiscExtends::BoolVal(c.AutoContinueLayers));
    checkMaterialBoundary->setChecked(MiscExtends::BoolVal(c.PrintBoundary));
    checkSampleBoundary->setChecked(MiscExtends::BoolVal(c.PrintBoundarySample));
    checkDrawGridlines->setChecked(MiscExtends::BoolVal(c.DrawGridLines));
    checkRotateText->setChecked(MiscExtends::BoolVal(c.RotateText));
    // A stored number no button has leaves the group's buttons as they were.
    const int justify = choiceIndex(c.Justify);
    if (justify >= 0 && justify < 3) optJustify[justify]->setChecked(true);
    checkGroundwater->setChecked(MiscExtends::BoolVal(c.ShowWater));
    checkGroundwaterText->setChecked(MiscExtends::BoolVal(c.ShowWaterText));
    // With a stored 5 neither button is touched, and On Right stays checked from clearFields.
    const int side = choiceIndex(c.WaterSide);
    if (side >= 0 && side < 2) optGroundwater[side]->setChecked(true);
    txtGroundwaterSize->setText(qs(c.WaterSize));
    txtGroundwaterOffset->setText(qs(c.WaterOffset));
    txtGroundwaterLinewidth->setText(qs(c.WaterLineWidth));
    txtPipeWidth->setText(qs(c.PipeWidth));
    checkDisplayWellKey->setChecked(MiscExtends::BoolVal(c.ShowWellKey));
    checkDisplayWellWater->setChecked(MiscExtends::BoolVal(c.ShowWellKeyWater));
    txtDefaultFontsize->setText(qs(c.FontSize));
    tfTitleFontsize->setText(qs(c.FontSizeTitle));
    txtDefaultLinewidthL->setText(qs(c.LineWidthLeft));
    txtDefaultLinewidthR->setText(qs(c.LineWidthRight));
    txtDefaultLineWidthT->setText(qs(c.LineWidthTop));
    txtDefaultLineWidth->setText(qs(c.LineWidth));
    checkBlowValue->setChecked(MiscExtends::BoolVal(c.ShowBlowValue));
    checkBlowGraph->setChecked(MiscExtends::BoolVal(c.ShowBlowGraph));
    // The first column of a type is the one that prints; later ones of the same type must not
    // show over it, or storing would copy their settings onto it.
    break;
  }
}

// Writes the tabs into the template under the given type name, so it must run while the controls
// still hold that type. An empty name, as when no row is selected, still stores the blow-count
// margin, since that line comes before the search.
void frmEditColumns::SaveFields(const std::string& name) {
  if (!td) return;
  td->BlowCountChartMargin = qv::typed::withPoint(*txtBlowCountChartMargin);
  const std::string wanted = qv::toLowerCase(name);
  for (::Column& c : td->Column) {
    // No break ends this loop, unlike the one in fillfields: if the template has two columns of
    // the type, both take the values on the tabs.
    if (qv::toLowerCase(c.getColumnType()) != wanted) continue;
    c.EnglishTitle = ss(txtTitle[0]->toPlainText());
    c.EnglishDescription = ss(txtDescription[0]->toPlainText());
    c.EnglishConvert = ss(comboConversionsE->currentText());
    c.MetricTitle = ss(txtTitle[1]->toPlainText());
    c.MetricDescription = ss(txtDescription[1]->toPlainText());
    c.MetricConvert = ss(comboConversionsM->currentText());
    c.Width = qv::typed::withPoint(*txtWidth);
    c.ScreenTitle = ss(txtTitle[2]->toPlainText());
    c.ShrinkText = flag(checkShrinkText);
    c.DrawLeft = flag(checkDrawLeft);
    c.DrawLeftTicksLeft = flag(checkDrawTicksLeft[0]);
    c.DrawLeftTicksRight = flag(checkDrawTicksLeft[1]);
    c.DrawLeftLabels = flag(checkDrawLeftLabels);
    c.DrawRight = flag(checkDrawRight);
    c.DrawRightTicksLeft = flag(checkDrawTicksRight[0]);
    c.DrawRightTicksRight = flag(checkDrawTicksRight[1]);
    c.DrawRightLabels = flag(checkDrawRightLabels);
    c.DrawTop = flag(checkDrawTop);
    // The box is visible for one type only but is stored for all. While hidden it still holds the
    // state fillfields loaded, so the other types keep their setting.
    c.AutoContinueLayers = flag(checkAutoContinueLayers);
    c.PrintBoundary = flag(checkMaterialBoundary);
    c.PrintBoundarySample = flag(checkSampleBoundary);
    c.DrawGridLines = flag(checkDrawGridlines);
    c.RotateText = flag(checkRotateText);
    // checkedId is -1 while no button in the group is checked, and the stored text is then left
    // alone. With Center checked, 1 is stored.
    if (justifyGroup_->checkedId() >= 0) c.Justify = qv::integerToText(justifyGroup_->checkedId());
    c.ShowWater = flag(checkGroundwater);
    c.ShowWaterText = flag(checkGroundwaterText);
    if (waterGroup_->checkedId() >= 0) c.WaterSide = qv::integerToText(waterGroup_->checkedId());
    c.WaterSize = qv::typed::withPoint(*txtGroundwaterSize);
    c.WaterOffset = qv::typed::withPoint(*txtGroundwaterOffset);
    c.WaterLineWidth = qv::typed::withPoint(*txtGroundwaterLinewidth);
    c.PipeWidth = qv::typed::withPoint(*txtPipeWidth);
    c.ShowWellKey = flag(checkDisplayWellKey);
    c.ShowWellKeyWater = flag(checkDisplayWellWater);
    c.FontSize = qv::typed::withPoint(*txtDefaultFontsize);
    c.FontSizeTitle = qv::typed::withPoint(*tfTitleFontsize);
    c.LineWidthLeft = qv::typed::withPoint(*txtDefaultLinewidthL);
    c.LineWidthRight = qv::typed::withPoint(*txtDefaultLinewidthR);
    c.LineWidthTop = qv::typed::withPoint(*txtDefaultLineWidthT);
    c.LineWidth = qv::typed::withPoint(*txtDefaultLineWidth);
    c.ShowBlowValue = flag(checkBlowValue);
    c.ShowBlowGraph = flag(checkBlowGraph);
  }
}

// Builds the text for the total width label. With flagSet the width field counts for the column on
// the tabs; without it the widths stored in the template are used throughout. If columns of 0.5 in
// and 1 in are displayed and the first is being changed to 0.75 in, the sum is 1.75 with flagSet
// and 1.5 without.
std::string frmEditColumns::ComputeTotalWidth(bool flagSet) {
  double sum = 0;
  // The column the tabs show counts with the width being typed, wherever it is displayed; which
  // displayed row is selected does not matter (the keyboard moves the two lists apart).
  const std::string shown = flagSet ? rowText(listAvailable, lastIndex) : std::string();
  // The loop goes by displayed rows, so a name listed twice counts twice.
  for (int i = 0; i < listDisplayed->count(); ++i) {
    const std::string name = rowText(listDisplayed, i);
    if (!shown.empty() && qv::equalsIgnoreCase(name, shown)) {
      sum += MiscExtends::ConvertUnits(qv::typed::withPoint(*txtWidth), MiscExtends::Inches);
      continue;
    }
    if (!td) continue;
    // The first column of the type supplies the width, in line with fillfields; a displayed name
    // without a column adds nothing.
    for (const ::Column& c : td->Column) {
      if (qv::equalsIgnoreCase(c.getColumnType(), name)) {
        sum += MiscExtends::ConvertUnits(c.Width, MiscExtends::Inches);
        break;
      }
    }
  }
  std::string text = "All columns: " + qv::numberToText(sum) + " in";
  // The width to compare with comes from the third section of the second page. Both sizes are
  // tested because indexing past the end of a vector is undefined; if either is missing, the text
  // ends after the sum. An x1 of 0.5 in and an x2 of 8 in give a width of 7.5.
  if (td && td->Page.size() > 1 && td->Page[1].Section.size() > 2) {
    const ::Section& log = td->Page[1].Section[2];
    const double width =
        MiscExtends::ConvertUnits(log.x2, MiscExtends::Inches) - MiscExtends::ConvertUnits(log.x1, MiscExtends::Inches);
    text += "/" + qv::numberToText(width) + " in";
  }
  return text;
}

// Does not look for an existing entry, so the same column can be displayed more than once.
void frmEditColumns::AddToDisplayed(const std::string& name) { listDisplayed->addItem(qs(name)); }

void frmEditColumns::RemoveFromDisplayed(int row) {
  if (row < 0 || row >= listDisplayed->count()) return;
  // takeItem hands the item over to the caller, so it has to be deleted here or it would leak.
  delete listDisplayed->takeItem(row);
}

// Rebuilds the template's order from the rows as they stand, which takes in additions, removals,
// button moves and drags together.
void frmEditColumns::SaveColumns() {
  if (!td) return;
  td->Displayed.clear();
  for (int i = 0; i < listDisplayed->count(); ++i) td->Displayed.push_back(rowText(listDisplayed, i));
}

// The selected type has not been stored yet, as that otherwise happens when the selection moves
// away from it. Both stores come before done, which lets exec return to the caller.
void frmEditColumns::pbOK_Action() {
  SaveFields(rowText(listAvailable, selectedRow(listAvailable)));
  SaveColumns();
  done(QDialog::Accepted);
}

void frmEditColumns::pbCancel_Action() { done(QDialog::Rejected); }

void frmEditColumns::cmdAdd_Action() {
  // Without a chosen column there is nothing to add.
  const int row = selectedRow(listAvailable);
  if (row < 0) return;
  AddToDisplayed(rowText(listAvailable, row));
}

void frmEditColumns::listAvailable_DoubleClick() { cmdAdd_Action(); }

// With nothing selected the row is -1, which RemoveFromDisplayed ignores.
void frmEditColumns::cmdRemove_Action() { RemoveFromDisplayed(selectedRow(listDisplayed)); }

void frmEditColumns::listDisplayed_DoubleClick() { cmdRemove_Action(); }

void frmEditColumns::cmdMoveUp_Action() {
  const int i = selectedRow(listDisplayed);
  // Covers both no selection (-1) and the top row (0), which cannot go higher.
  if (i <= 0) return;
  QListWidgetItem* item = listDisplayed->takeItem(i);
  listDisplayed->insertItem(i - 1, item);
  // Selecting the moved row again lets repeated presses carry the same column further up.
  listDisplayed->setCurrentRow(i - 1);
}

void frmEditColumns::cmdMoveDown_Action() {
  const int i = selectedRow(listDisplayed);
  if (i < 0 || i >= listDisplayed->count() - 1) return;
  QListWidgetItem* item = listDisplayed->takeItem(i);
  // Taking the item out shifts the later rows up by one, so i + 1 lies just past the former
  // neighbour. Moving A in A, B, C leaves B, C, and inserting at 1 gives B, A, C.
  listDisplayed->insertItem(i + 1, item);
  listDisplayed->setCurrentRow(i + 1);
}

// Selecting the same type in listAvailable makes listAvailable_Change load its settings, so a
// click on a displayed column brings it onto the tabs. If no available row has that name, the tabs
// stay as they are. eventFilter does not use the returned value.
bool frmEditColumns::listDisplayed_CellClick(int row) {
  const std::string text = rowText(listDisplayed, row);
  for (int i = 0; i < listAvailable->count(); ++i) {
    if (qv::equalsIgnoreCase(rowText(listAvailable, i), text)) listAvailable->setCurrentRow(i);
  }
  return false;
}

bool frmEditColumns::listAvailable_CellClick(int row) {
  // When the clicked type is not displayed, the selection stays empty, and Remove, Move Up and
  // Move Down then do nothing instead of acting on another column.
  listDisplayed->clearSelection();
  const std::string text = rowText(listAvailable, row);
  for (int i = 0; i < listDisplayed->count(); ++i) {
    // The search runs on after a match, so of several rows with this name the last becomes the
    // current one.
    if (qv::equalsIgnoreCase(rowText(listDisplayed, i), text)) listDisplayed->setCurrentRow(i);
  }
  return false;
}

void frmEditColumns::listAvailable_Change() {
  // Storing has to come first, while the controls still show the previous type; fillfields below
  // overwrites them. A lastIndex of -1 means there is no previous type to store.
  if (lastIndex != -1) SaveFields(rowText(listAvailable, lastIndex));
  frameWellLog->hide();
  frameBlowCounts->hide();
  const int row = selectedRow(listAvailable);
  const std::string name = rowText(listAvailable, row);
  const std::string lower = qv::toLowerCase(name);
  // Four letters choose the group on the fourth tab, whose caption follows: "blow" shows the blow
  // counts, "well" the well log, and other types get "Unused".
  const std::string kind = lower.substr(0, 4);
  if (kind == "blow") {
    frameBlowCounts->show();
    TabPanel1->setTabText(3, QStringLiteral("Blow Counts"));
  } else if (kind != "well") {
    TabPanel1->setTabText(3, QStringLiteral("Unused"));
  }
  // Applies to this one type; the comparison is with the whole lower-case name, not a prefix.
  checkAutoContinueLayers->setVisible(lower == "material description");
  fillfields(name);
  // The well-log settings show for the well column under their own caption; fillfields hides
  // the group, so it is shown after it.
  if (kind == "well") {
    frameWellLog->show();
    TabPanel1->setTabText(3, QStringLiteral("Well Log"));
  }
  // Moves on only after the old row has been used for storing. If the selection is now empty this
  // becomes -1, and the next change stores nothing.
  lastIndex = row;
  // While fillfields changed the width field, the label was updated with lastIndex still on the
  // old row. This total uses the stored widths alone and replaces those passing values.
  lblTotalWidth->setText(qs(ComputeTotalWidth(false)));
}

// Writes straight into all columns of the template, including those whose type has no row in the
// list. The title font size from the first tab is copied along with the four line widths. The
// other settings on the tabs wait for SaveFields.
void frmEditColumns::cmdLineWidth_Action() {
  if (!td) return;
  for (::Column& c : td->Column) {
    c.LineWidthLeft = qv::typed::withPoint(*txtDefaultLinewidthL);
    c.LineWidthRight = qv::typed::withPoint(*txtDefaultLinewidthR);
    c.LineWidthTop = qv::typed::withPoint(*txtDefaultLineWidthT);
    c.LineWidth = qv::typed::withPoint(*txtDefaultLineWidth);
    c.FontSizeTitle = qv::typed::withPoint(*tfTitleFontsize);
  }
}

// Shows the effect of a width before it is stored: the typed text is counted now and reaches the
// template with the next SaveFields.
void frmEditColumns::txtWidth_TextChange() { lblTotalWidth->setText(qs(ComputeTotalWidth(true))); }
