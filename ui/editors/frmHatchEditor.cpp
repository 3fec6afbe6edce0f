/*
 * Edits a library of hatches and line weights through a working copy. ReadStencils loads the
 * library into hd and fills both lists; choosing a name makes ShowHatch copy that hatch into
 * currentPattern and the fields. An update reads the controls back, stores them in hd and saves; a
 * duplicate or a removal changes hd by name, saves and reloads. When a save fails, hd gets its
 * former lists back. Hatches are found by name without regard to case, because the name list is
 * sorted and its rows do not follow the library's order.
 */
#include "ui/editors/frmHatchEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/Dialogs.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "model/XMLExtends.h"
#include "model/XmlFile.h"
#include "patterns/clsHatch.h"
#include "patterns/clsHatchDefinitions.h"
#include "patterns/clsHatchShape.h"
#include "ui/controls/TypedNumber.h"
#include "ui/controls/ZtLabel.h"
#include "ui/controls/ZtListBox.h"
#include "ui/controls/ZtPushButton.h"

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }
std::string s(const QString& text) { return text.toStdString(); }

// The line-weight list draws the weights of the user's file in bold italic; a row's first cell
// tag says whose the weight is.
class LineWeightList : public ZtListBox {
 public:
  using ZtListBox::ZtListBox;
  // Only the painter's font changes here; the base class still draws the text. The row is checked
  // first because the tag can be read only from a row that exists. ReadStencils sets that tag.
  bool CellTextPaint(QPainter& g, int row, int column, int x, int y, const QRect& cell) override {
    if (row < RowCount() && CellTag(row, 0).toBool()) {
      QFont font = g.font();
      font.setBold(true);
      font.setItalic(true);
      g.setFont(font);
    }
    return ZtListBox::CellTextPaint(g, row, column, x, y, cell);
  }
};

}  // namespace

frmHatchEditor::frmHatchEditor() : QDialog(nullptr) {
  setWindowTitle(QStringLiteral("Hatch Definition Editor"));
  // The flags leave out a close button, so the window is left by its own buttons or by Escape,
  // which reject turns into Cancel.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  setFixedSize(586, 503);

  TabPanel1 = new QTabWidget(this);
  auto* patterns = new QWidget();
  auto* weights = new QWidget();
  TabPanel1->addTab(patterns, QStringLiteral("Patterns"));
  TabPanel1->addTab(weights, QStringLiteral("Line Weights"));

  lbName = new QListWidget(patterns);
  lbName->setFixedWidth(170);
  txtName = new QLineEdit(patterns);
  // The name is for display only: it is the key by which the hatch is found in the library. A new
  // name comes from "Duplicate Hatch".
  txtName->setEnabled(false);
  txtSize = new QLineEdit(patterns);
  txtDescription = new QLineEdit(patterns);
  txtPointSize = new QLineEdit(patterns);
  cbFilled = new QCheckBox(QStringLiteral("(only applies to shape)"), patterns);
  cbWidth = new QComboBox(patterns);
  cbWidth->setEditable(true);
  cbWidth->addItems({QStringLiteral("thin"), QStringLiteral("medium"), QStringLiteral("thick")});
  txtRotate = new QLineEdit(patterns);

  lbShapes = new ZtListBox(patterns);
  lbShapes->setColumnCount(2);
  lbShapes->setHasHeading(true);
  lbShapes->setHeading(0, "Shape");
  lbShapes->setHeading(1, "Width");
  lbShapes->horizontalHeader()->setStretchLastSection(true);
  lbShapes->events.CellClick = [this](int row, int column, int x, int y) { return lbShapes_CellClick(row, column, x, y); };
  // The Width column is a pop-up column.
  lbShapes->setColumnType(1, ZtListBox::TypePopup);
  lbShapeCoords = new ZtListBox(patterns);
  lbShapeCoords->setColumnCount(2);
  lbShapeCoords->setHasHeading(true);
  lbShapeCoords->setHeading(0, "X");
  lbShapeCoords->setHeading(1, "Y");
  lbShapeCoords->horizontalHeader()->setStretchLastSection(true);

  pbDuplicate = new ZtPushButton(QStringLiteral("Duplicate Hatch"), patterns);
  pbDelete = new ZtPushButton(QStringLiteral("Restore Default"), patterns);
  // Hidden until ShowHatch finds a hatch whose source is not "default".
  pbDelete->hide();

  auto label = [patterns](const char* text) {
    auto* l = new ZtLabel(QString::fromLatin1(text), patterns);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
  };
  auto* fields = new QGridLayout();
  int r = 0;
  for (auto [text, field] : std::initializer_list<std::pair<const char*, QWidget*>>{
           {"Name:", txtName}, {"Scale Factor:", txtSize}, {"Description:", txtDescription},
           {"PointSize:", txtPointSize}, {"Filled:", cbFilled}, {"Default Width:", cbWidth}, {"Rotate:", txtRotate}}) {
    fields->addWidget(label(text), r, 0);
    fields->addWidget(field, r, 1);
    ++r;
  }
  auto* shapeLists = new QHBoxLayout();
  shapeLists->addWidget(lbShapes);
  shapeLists->addWidget(lbShapeCoords);
  auto* right = new QVBoxLayout();
  right->addLayout(fields);
  right->addLayout(shapeLists, 1);
  auto* left = new QVBoxLayout();
  left->addWidget(lbName, 1);
  left->addWidget(pbDuplicate);
  left->addWidget(pbDelete);
  auto* page = new QHBoxLayout(patterns);
  page->addLayout(left);
  page->addLayout(right, 1);

  lbLineWeights = new LineWeightList(weights);
  lbLineWeights->setColumnCount(2);
  lbLineWeights->setHasHeading(true);
  lbLineWeights->setHeading(0, "Weight");
  lbLineWeights->setHeading(1, "Thickness");
  lbLineWeights->setShowGrid(true);
  lbLineWeights->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  auto* weightPage = new QVBoxLayout(weights);
  weightPage->addWidget(lbLineWeights);

  pbCancel = new ZtPushButton(QStringLiteral("Cancel"), this);
  pbUpdate = new ZtPushButton(QStringLiteral("Update and Continue"), this);
  pbClose = new ZtPushButton(QStringLiteral("Update and Close"), this);
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(pbCancel);
  buttons->addWidget(pbUpdate);
  buttons->addWidget(pbClose);
  buttons->addStretch();
  auto* all = new QVBoxLayout(this);
  all->addWidget(TabPanel1, 1);
  all->addLayout(buttons);

  // Below the visible area: "New Hatch" stays disabled, and the fill colour passes through.
  pbNew = new ZtPushButton(QStringLiteral("New Hatch"), this);
  pbNew->setEnabled(false);
  pbNew->setGeometry(10, 538, 100, 25);
  StaticText7 = new ZtLabel(QStringLiteral("Fill Color:"), this);
  StaticText7->setGeometry(10, 575, 80, 22);
  cbFillColor = new QComboBox(this);
  cbFillColor->setEditable(true);
  cbFillColor->addItems({QStringLiteral("solid"), QStringLiteral("hollow")});
  cbFillColor->setGeometry(100, 575, 100, 22);

  // With no default button, Enter in a text field cannot save or close the window by accident. The
  // loop has to follow the creation of the buttons, since it reaches only those that already
  // exist.
  for (QPushButton* b : findChildren<QPushButton*>()) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }

  connect(lbName, &QListWidget::currentRowChanged, this, [this] { lbName_Change(); });
  connect(pbUpdate, &QPushButton::clicked, this, [this] { pbUpdate_Action(); });
  connect(pbClose, &QPushButton::clicked, this, [this] { pbClose_Action(); });
  connect(pbCancel, &QPushButton::clicked, this, [this] { pbCancel_Action(); });
  connect(pbDuplicate, &QPushButton::clicked, this, [this] { pbDuplicate_Action(); });
  connect(pbDelete, &QPushButton::clicked, this, [this] { pbDelete_Action(); });
}

frmHatchEditor::~frmHatchEditor() = default;

// The order matters: the width menu is built from the rows of the line weight table, which reload
// fills.
bool frmHatchEditor::Constructor() {
  if (!reload()) return false;
  SetShapeThicknessMenu();
  if (lbName->count() > 0) lbName->setCurrentRow(0);
  return true;
}

bool frmHatchEditor::reload() {
  try {
    ReadStencils();
    return true;
  } catch (const qv::XmlReadError& e) {
    qv::dialogs().showMessage(e.what(), qv::MessageKind::Error);
    return false;
  }
}

void frmHatchEditor::ReadStencils() {
  // The library is loaded into a local object first. If Load throws, hd still points to the
  // library it had before.
  auto library = std::make_shared<clsHatchDefinitions>();
  library->Load();
  hd = library;
  // No change signal may run ShowHatch while the list is emptied, filled and sorted. The selection
  // below, made with signals on again, does that once the list is complete.
  lbName->blockSignals(true);
  lbName->clear();
  for (const auto& hatch : hd->Pattern) {
    auto* item = new QListWidgetItem(q(hatch->Name), lbName);
    QFont font = item->font();
    // Every source other than "default" counts as the user's own and is shown in bold italic.
    bool user = !qv::equalsIgnoreCase(hatch->Source, "default");
    font.setBold(user);
    font.setItalic(user);
    item->setFont(font);
  }
  lbName->sortItems(Qt::AscendingOrder);
  lbName->blockSignals(false);
  // Going through -1 makes the step to row 0 a real change of row, so that the signal is raised
  // and the first hatch is shown.
  lbName->setCurrentRow(-1);
  if (lbName->count() > 0) lbName->setCurrentRow(0);

  lbLineWeights->DeleteAllRows();
  // Each row holds the name, then the thickness and whether the weight is the user's. The sort
  // works on this copy and leaves hd->LineWeight in its own order; names that differ only in case
  // keep their library order.
  std::vector<std::pair<std::string, std::pair<std::string, bool>>> rows;
  for (const auto& weight : hd->LineWeight)
    rows.push_back({weight.Name, {weight.Thickness, !qv::equalsIgnoreCase(weight.Source, "default")}});
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return qv::lessIgnoreCase(a.first, b.first); });
  for (const auto& [name, rest] : rows) {
    int row = lbLineWeights->AddRow(std::vector<std::string>{name, rest.first});
    // The tag belongs on column 0, where LineWeightList looks for it when it paints any cell of
    // the row.
    lbLineWeights->setCellTag(row, 0, rest.second);
  }
  lbLineWeights->setListIndex(0);
  lbLineWeights->Refresh(false);
}

void frmHatchEditor::SetShapeThicknessMenu() {
  // The list starts with one empty entry, so a shape can be set back to no width of its own.
  // Weights named "thick" and "thin" give a menu of three entries: empty, "thick" and "thin".
  auto names = std::make_shared<std::vector<std::string>>(1, std::string());
  for (int r = 0; r < lbLineWeights->RowCount(); ++r)
    if (!lbLineWeights->Cell(r, 0).empty()) names->push_back(lbLineWeights->Cell(r, 0));
  auto menu = std::make_shared<MenuList>();
  menu->SetList(names);
  // The menus are indexed by column, and Width is column 1, so the vector needs two places.
  lbShapes->MyMenuContents.resize(2);
  lbShapes->MyMenuContents[1] = menu;
}

void frmHatchEditor::ClearForm() {
  txtName->clear();
  txtSize->clear();
  txtDescription->clear();
  cbFilled->setChecked(false);
  cbWidth->setEditText(QString());
  txtRotate->clear();
  lbShapes->DeleteAllRows();
  lbShapeCoords->DeleteAllRows();
  // Clearing the names would otherwise raise a row change and run ShowHatch, which would fill the
  // fields again from currentPattern.
  lbName->blockSignals(true);
  lbName->clear();
  lbName->blockSignals(false);
}

// A row outside the list gives a null item and changes nothing.
void frmHatchEditor::setRowStyle(int row, bool user) {
  if (QListWidgetItem* item = lbName->item(row)) {
    QFont font = item->font();
    font.setBold(user);
    font.setItalic(user);
    item->setFont(font);
  }
}

// Copies the selected hatch out of the library and shows the copy, so edits stay out of hd until
// an update stores them. When no name matches, the earlier working copy stays and is shown again;
// with none at all the fields are left alone.
void frmHatchEditor::ShowHatch() {
  const int row = lbName->currentRow();
  const std::string selected = row >= 0 ? s(lbName->item(row)->text()) : std::string();
  if (hd) {
    for (const auto& hatch : hd->Pattern) {
      if (qv::equalsIgnoreCase(hatch->Name, selected)) {
        currentPattern = hatch->GetCopy();
        // The working copy has no place of its own.
        currentPattern->Location.clear();
        break;
      }
    }
  }
  if (!currentPattern) return;
  const patternform::HatchForm f = patternform::showHatch(*currentPattern);
  txtName->setText(q(f.Name));
  txtSize->setText(q(f.Size));
  txtDescription->setText(q(f.Description));
  cbFilled->setChecked(f.Filled);
  cbFillColor->setEditText(q(f.FillColor));
  cbWidth->setEditText(q(f.Width));
  txtRotate->setText(q(f.Rotate));
  txtPointSize->setText(q(f.PointSize));
  lbShapes->DeleteAllRows();
  // One row per shape, in the order of currentPattern->Shape. lbShapes_CellClick uses the row as
  // an index into Shape, and readForm returns the widths in this order, so the rows must not be
  // sorted or filtered.
  for (const auto& shape : currentPattern->Shape) lbShapes->AddRow(std::vector<std::string>{shape->Type, shape->Width});
  const bool user = !qv::equalsIgnoreCase(currentPattern->Source, "default");
  pbDelete->setVisible(user);
  // After an update the source may have changed, so the row's bold italic is set again from the
  // hatch just copied.
  if (row >= 0) setRowStyle(row, user);
}

void frmHatchEditor::lbName_Change() { ShowHatch(); }

// The points are cleared before the row is checked, so a click that names no shape leaves the
// point list empty.
bool frmHatchEditor::lbShapes_CellClick(int row, int, int, int) {
  lbShapeCoords->DeleteAllRows();
  if (!currentPattern || row < 0 || row >= static_cast<int>(currentPattern->Shape.size())) return false;
  const clsHatchShape& shape = *currentPattern->Shape[static_cast<std::size_t>(row)];
  // UBound is the last valid index, not the count: a shape with an upper bound of 3 gives four
  // rows, 0 to 3.
  for (int i = 0; i <= shape.UBound(); ++i)
    lbShapeCoords->AddRow(std::vector<std::string>{patternform::formatCoordinate(shape.X(i)),
                                                   patternform::formatCoordinate(shape.Y(i))});
  return false;
}

// Collects the fields as text without checking them. The widths follow the shape rows, one entry
// each, including empty ones.
patternform::HatchForm frmHatchEditor::readForm() const {
  patternform::HatchForm f;
  f.Name = s(txtName->text());
  // The scale factor, rotation and point size are numbers the printing reads with a point.
  f.Size = qv::typed::withPoint(*txtSize);
  f.Description = s(txtDescription->text());
  f.Filled = cbFilled->isChecked();
  f.FillColor = s(cbFillColor->currentText());
  f.Width = s(cbWidth->currentText());
  f.Rotate = qv::typed::withPoint(*txtRotate);
  f.PointSize = qv::typed::withPoint(*txtPointSize);
  for (int r = 0; r < lbShapes->RowCount(); ++r) f.ShapeWidths.push_back(lbShapes->Cell(r, 1));
  return f;
}

// Takes the table row by row in its sorted order. The thickness goes through LengthWithPoint,
// while the name is kept as typed.
std::vector<patternform::LineWeightRow> frmHatchEditor::readLineWeights() const {
  std::vector<patternform::LineWeightRow> rows;
  for (int r = 0; r < lbLineWeights->RowCount(); ++r)
    rows.push_back({lbLineWeights->Cell(r, 0), MiscExtends::LengthWithPoint(lbLineWeights->Cell(r, 1))});
  return rows;
}

// Only a write error is turned into a message and false; other exceptions go on to the caller. The
// library in memory is not put back here, so each caller keeps what it needs to undo its own
// change.
bool frmHatchEditor::saveLibrary() {
  try {
    hd->Save();
    return true;
  } catch (const qv::FileWriteError& e) {
    qv::dialogs().showMessage(e.what(), qv::MessageKind::Error);
    return false;
  }
}

// Checks the names, stores the form and the weights in hd, and saves. On failure it undoes the
// store by hand, in the reverse direction, before returning false.
bool frmHatchEditor::UpdatePattern() {
  if (!hd) return false;
  const std::vector<patternform::LineWeightRow> weights = readLineWeights();
  // A name the hatch file cannot hold is refused before anything changes.
  if (std::optional<std::string> bad = patternform::badLineWeightName(weights)) {
    qv::dialogs().showMessage(*patternform::nameProblem(*bad, "line weight"), qv::MessageKind::Warning);
    return false;
  }
  // Stored on copies: a save that fails leaves the library, the working copy and its shapes as
  // they were, and the window keeps the user's edits.
  std::vector<std::shared_ptr<clsHatch>> patterns = hd->Pattern;
  std::vector<clsLineWeight> lineWeights = hd->LineWeight;
  std::shared_ptr<clsHatch> working = currentPattern ? std::make_shared<clsHatch>(*currentPattern) : nullptr;
  // Shapes are held by pointer, so their widths are noted as plain strings. A copy of the pointers
  // would show the new widths too.
  std::vector<std::string> widths;
  if (currentPattern)
    for (const auto& shape : currentPattern->Shape) widths.push_back(shape->Width);
  patternform::storeHatch(*hd, currentPattern, readForm(), weights);
  if (saveLibrary()) return true;
  hd->Pattern = patterns;
  hd->LineWeight = lineWeights;
  if (currentPattern) {
    // The widths go back by position, which relies on the store leaving the number and order of
    // the shapes alone.
    for (std::size_t i = 0; i < widths.size(); ++i) currentPattern->Shape[i]->Width = widths[i];
    currentPattern->Source = working->Source;
  }
  return false;
}

// Showing the hatch again takes a fresh working copy from the library as saved and updates its row
// and the "Restore Default" button.
void frmHatchEditor::pbUpdate_Action() {
  if (UpdatePattern()) ShowHatch();
}

void frmHatchEditor::pbClose_Action() {
  // A refused name or a failed save keeps the window open with the edits still in it.
  if (!UpdatePattern()) return;
  hide();
  done(QDialog::Accepted);
}

void frmHatchEditor::pbCancel_Action() {
  hide();
  done(QDialog::Rejected);
}

// Ends in done rather than QDialog::reject, so Escape and the Cancel button take the same path and
// this method does not call itself.
void frmHatchEditor::reject() { pbCancel_Action(); }

// Copies the selected hatch under a new name and saves at once. For a hatch named "Sand" the
// question suggests "Sand_new". The copy is made from the library by name, not from the fields.
void frmHatchEditor::pbDuplicate_Action() {
  const int row = lbName->currentRow();
  if (row < 0 || !hd) return;
  const std::string selected = s(lbName->item(row)->text());
  std::optional<std::string> answer = qv::dialogs().askText("New hatch name", "New Hatch Name?", selected + "_new");
  // Cancelling, an empty answer and the old name, in whatever case, all end without a message.
  if (!answer || answer->empty() || qv::equalsIgnoreCase(*answer, selected)) return;
  // The comparison ignores case because ShowHatch does too and stops at the first match: a second
  // name differing only in case could never be selected.
  for (const auto& hatch : hd->Pattern) {
    if (qv::equalsIgnoreCase(hatch->Name, *answer)) {
      qv::dialogs().showMessage("Please enter a unique hatch name.", qv::MessageKind::Warning);
      return;
    }
  }
  if (std::optional<std::string> problem = patternform::nameProblem(*answer, "hatch")) {
    qv::dialogs().showMessage(*problem, qv::MessageKind::Warning);
    return;
  }
  std::vector<std::shared_ptr<clsHatch>> before = hd->Pattern;
  patternform::duplicateHatch(*hd, selected, *answer);
  if (!saveLibrary()) {
    hd->Pattern = before;
    return;
  }
  // The reload replaces the fields and the line weight table with what the files hold, so edits
  // not yet stored are dropped. The first hatch in the list is then selected, not the new one.
  ClearForm();
  repaint();
  reload();
}

// Takes the selected hatch out of the library by name and saves without asking. The pointers kept
// in before bring it back if the save fails; otherwise the reload shows what the files now hold
// under the remaining names.
void frmHatchEditor::pbDelete_Action() {
  const int row = lbName->currentRow();
  if (row < 0 || !hd) return;
  std::vector<std::shared_ptr<clsHatch>> before = hd->Pattern;
  patternform::removeHatch(*hd, s(lbName->item(row)->text()));
  if (!saveLibrary()) {
    hd->Pattern = before;
    return;
  }
  ClearForm();
  repaint();
  reload();
}
