/*
 * Edits a log's soil layers one at a time, with layerNumber as the position of the layer on show.
 * ShowLayer fills the controls from that layer, and SaveLayer checks and stores them and passes
 * the whole list to the active log window. Insert, Previous, Next and Finished save before they
 * move, and a refused number stops the move. Stepping past either end adds an empty layer;
 * Finished drops the current one if it has no top depth. The selected boundary row decides whether
 * the bottom depth can be typed and what the description's caption says.
 */
#include "ui/editors/frmLayers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "base/Dialogs.h"
#include "base/TextUtil.h"
#include "model/Layer.h"
#include "model/MiscExtends.h"
#include "patterns/clsPatternDefinitions.h"
#include "ui/controls/ZtComboBox.h"
#include "ui/controls/ZtLabel.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/controls/TypedNumber.h"
#include "ui/controls/ZtTextField.h"
#include "ui/editors/LayerColorText.h"
#include "ui/editors/PatternList.h"
#include "ui/editors/RecordEditorHost.h"
#include "ui/editors/ccColor.h"

namespace {

// The number holds red, green and blue from the high byte down: 0xFF8000 gives 255, 128 and 0.
QColor swatchColor(const std::string& text) {
  const std::uint32_t rgb = qv::layerColorFromText(text);
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A layer without a colour of its own keeps none while its swatch still shows the white that
// stands for it; a colour chosen in the swatch is stored.
std::string colorTextOf(const QColor& color, const std::string& before) {
  // Only a layer that had no colour is treated this way. White chosen over an earlier colour is
  // stored as white.
  if (qv::layerHasNoColor(before) && color == QColor(Qt::white)) return before;
  return qv::layerColorText((static_cast<std::uint32_t>(color.red()) << 16) |
                            (static_cast<std::uint32_t>(color.green()) << 8) |
                            static_cast<std::uint32_t>(color.blue()));
}

// ShowLayer reads these words back through BoolVal.
std::string checkText(const QCheckBox* box) { return box->isChecked() ? "True" : "False"; }

// The beginning of a text in lower case, used to recognise boundary rows: "No Boundary" with a
// count of 4 gives "no b". A text shorter than the count is returned whole.
std::string firstLower(const std::string& text, std::size_t count) {
  return qv::toLowerCase(text.substr(0, std::min(count, text.size())));
}

}  // namespace

// The row text is also what SaveLayer stores as the layer's boundary. Rows are recognised by their
// first letters: "thin", "tick", "no b" and "bottom" choose behaviour, and SetBoundary compares up
// to five. A new or reworded row must keep its first five letters different from the others and
// those beginnings unchanged.
const std::vector<std::string>& frmLayers::boundaryRows() {
  static const std::vector<std::string> rows = {
      "Known (---)",          "Inferred (- -)",         "Queried (-- ? --)", "Thin Layer (Bracketed)",
      "Minor Change (Arrow)", "Tick at Left (no line)", "No Boundary",       "Bottom of Boring (---)"};
  return rows;
}

frmLayers::frmLayers(std::vector<std::shared_ptr<Layer>>& layerArray, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), layers(layerArray) {
  setWindowTitle(QStringLiteral("Soil Layer Input"));
  setModal(true);
  buildControls();
  setFixedSize(665, 342);
  // Needs the finished controls, since it fills the material list and clears the form.
  Event_Open();
}

frmLayers::~frmLayers() = default;

void frmLayers::buildControls() {
  auto* left = new QVBoxLayout;
  Frame3 = new QGroupBox(QStringLiteral("Layer Depth(s)"), this);
  auto* depths = new QGridLayout(Frame3);
  lblTop = new ZtLabel(QStringLiteral("Top (ft)"), Frame3);
  lblTop->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtTop = new ZtTextField(Frame3);
  txtTop->setObjectName(QStringLiteral("txtTop"));
  lblBottom = new ZtLabel(QStringLiteral("Bottom (ft)\n(bracketed layer)"), Frame3);
  lblBottom->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblBottom->setToolTip(QStringLiteral("Only used for bracketed layers."));
  txtBottom = new ZtTextField(Frame3);
  txtBottom->setObjectName(QStringLiteral("txtBottom"));
  txtBottom->setToolTip(QStringLiteral("Only used for bracketed layers."));
  txtBottom->setEnabled(false);
  depths->addWidget(lblTop, 0, 0);
  depths->addWidget(txtTop, 0, 1);
  depths->addWidget(lblBottom, 1, 0);
  depths->addWidget(txtBottom, 1, 1);
  left->addWidget(Frame3);

  GroupBox1 = new QGroupBox(QStringLiteral("Boundary Type"), this);
  auto* boundary = new QVBoxLayout(GroupBox1);
  lbBoundary = new QListWidget(GroupBox1);
  lbBoundary->setObjectName(QStringLiteral("lbBoundary"));
  lbBoundary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  for (const std::string& row : boundaryRows()) lbBoundary->addItem(QString::fromStdString(row));
  boundary->addWidget(lbBoundary);
  left->addWidget(GroupBox1, 1);

  cbShowDepth = new QCheckBox(QStringLiteral("Denote in depth col."), this);
  cbShowElevation = new QCheckBox(QStringLiteral("Denote in elevation col."), this);
  left->addWidget(cbShowDepth);
  left->addWidget(cbShowElevation);
  auto* fontRow = new QHBoxLayout;
  Label4 = new ZtLabel(QStringLiteral("Font Size"), this);
  comboFontSize = new QComboBox(this);
  comboFontSize->setObjectName(QStringLiteral("comboFontSize"));
  comboFontSize->setEditable(true);
  // A typed size is used for the layer but not added to the list of choices.
  comboFontSize->setInsertPolicy(QComboBox::NoInsert);
  for (const char* size : {"Default", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "16", "18", "20"})
    comboFontSize->addItem(QString::fromLatin1(size));
  fontRow->addWidget(Label4);
  fontRow->addWidget(comboFontSize, 1);
  left->addLayout(fontRow);
  cbShrink = new QCheckBox(QStringLiteral("Shrink to fit thin layer"), this);
  left->addWidget(cbShrink);

  auto* middle = new QVBoxLayout;
  frameMaterial = new QGroupBox(QStringLiteral("Material Type"), this);
  auto* material = new QVBoxLayout(frameMaterial);
  Label2 = new ZtLabel(QStringLiteral("Type or choose from the list:"), frameMaterial);
  cbMaterials = new ZtComboBox(frameMaterial);
  cbMaterials->setObjectName(QStringLiteral("cbMaterials"));
  cbMaterials->bAutoComplete = true;
  cbMaterials->bAutoSelect = true;
  cbMaterials->bCorrectCase = true;
  material->addWidget(Label2);
  material->addWidget(cbMaterials);
  middle->addWidget(frameMaterial);

  frameMaterialDescription = new QGroupBox(QStringLiteral("Description (prints below top depth)"), this);
  auto* description = new QVBoxLayout(frameMaterialDescription);
  txtDescription = new QPlainTextEdit(frameMaterialDescription);
  txtDescription->setObjectName(QStringLiteral("txtDescription"));
  txtDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtDescription->setTabChangesFocus(true);
  // Lets eventFilter see when the description gets the focus.
  txtDescription->installEventFilter(this);
  description->addWidget(txtDescription);
  middle->addWidget(frameMaterialDescription, 1);

  Frame5 = new QGroupBox(QStringLiteral("Consistency and Color"), this);
  auto* consistency = new QVBoxLayout(Frame5);
  Label5 = new ZtLabel(QStringLiteral("This description will print in the \"Consistency\" column (if selected for "
                                      "printing) at the top of each layer.  The color will apply to the hatch "
                                      "printed.  If white, the default colors will be used."),
                       Frame5);
  Label5->setWordWrap(true);
  // The height is fixed at four lines of text and two pixels, so a line spacing of 14 gives 58.
  // The wrapped text therefore cannot push the other groups apart.
  Label5->setFixedHeight(Label5->fontMetrics().lineSpacing() * 4 + 2);
  txtConsistency = new ZtTextField(Frame5);
  txtConsistency->setObjectName(QStringLiteral("txtConsistency"));
  Label1 = new ZtLabel(QStringLiteral("Fore"), Frame5);
  Label1->setAlignment(Qt::AlignCenter);
  cbColor = new ccColor(Frame5);
  cbColor->setObjectName(QStringLiteral("cbColor"));
  cbColor->setFixedSize(60, 22);
  Label6 = new ZtLabel(QStringLiteral("Back"), Frame5);
  Label6->setAlignment(Qt::AlignCenter);
  cbBackColor = new ccColor(Frame5);
  cbBackColor->setObjectName(QStringLiteral("cbBackColor"));
  cbBackColor->setFixedSize(60, 22);
  auto* fore = new QVBoxLayout;
  fore->addWidget(Label1);
  fore->addWidget(cbColor);
  auto* back = new QVBoxLayout;
  back->addWidget(Label6);
  back->addWidget(cbBackColor);
  auto* colours = new QHBoxLayout;
  colours->addWidget(txtConsistency, 1, Qt::AlignBottom);
  colours->addLayout(fore);
  colours->addLayout(back);
  consistency->addWidget(Label5);
  consistency->addLayout(colours);
  Frame5->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  middle->addWidget(Frame5);

  auto* right = new QVBoxLayout;
  // Buttons appear in the right column in the order of these calls, because each call adds its
  // button to the layout.
  auto button = [&](const char* caption, const char* name) {
    auto* b = new ZtPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    // Without this, a button with the focus would take over as the default; Enter is meant for
    // "Next" alone.
    b->setAutoDefault(false);
    right->addWidget(b);
    return b;
  };
  cmdInsert = button("Insert Layer", "cmdInsert");
  cmdDelete = button("Delete Layer", "cmdDelete");
  right->addSpacing(12);
  cmdRevert = button("Revert", "cmdRevert");
  cmdReset = button("Clear Form", "cmdReset");
  right->addSpacing(12);
  cmdPrevious = button("Previous", "cmdPrevious");
  cmdNext = button("Next", "cmdNext");
  right->addStretch(1);
  cmdDone = button("Finished", "cmdDone");
  cmdNext->setDefault(true);

  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(8, 8, 8, 8);
  for (QLayout* l : {static_cast<QLayout*>(left), static_cast<QLayout*>(middle)}) l->setSpacing(4);
  // The window is small for its three columns: the groups keep narrow margins.
  for (QGroupBox* group : {Frame3, GroupBox1, frameMaterial, frameMaterialDescription, Frame5}) {
    group->layout()->setContentsMargins(6, 2, 6, 4);
    group->layout()->setSpacing(2);
  }
  txtDescription->setMinimumHeight(40);
  columns->addLayout(left, 3);
  columns->addLayout(middle, 5);
  columns->addLayout(right, 0);

  // Tab follows the typing of a layer: depths, material, description, then straight to "Next". The
  // less used controls come after it.
  QWidget* order[] = {txtTop,    txtBottom, cbMaterials, txtDescription, cmdNext,       lbBoundary,
                      txtConsistency, cmdInsert, cmdDelete, cmdRevert, cmdReset,      cmdPrevious,
                      cmdDone,   comboFontSize, cbShrink, cbShowDepth,  cbShowElevation};
  // Each call links one pair, so the pairs must be set from first to last. The 17 controls give 16
  // pairs, and the condition stops before reading past the end.
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

  connect(cmdInsert, &QPushButton::clicked, this, [this] { Insert(); });
  connect(cmdDelete, &QPushButton::clicked, this, [this] { Delete(true); });
  connect(cmdRevert, &QPushButton::clicked, this, [this] { Revert(); });
  connect(cmdReset, &QPushButton::clicked, this, [this] { ClearForm(); });
  connect(cmdPrevious, &QPushButton::clicked, this, [this] { cmdPrevious_Action(); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Action(); });
  connect(cmdDone, &QPushButton::clicked, this, [this] { cmdDone_Action(); });
  // This signal comes for changes made by the user and by code, so the bottom field and the
  // caption follow both.
  connect(lbBoundary, &QListWidget::currentRowChanged, this, [this] { lbBoundary_Change(); });
  // A click comes from the user only. The question about "Bottom of Boring" hangs on it, so
  // loading a layer with that boundary does not ask.
  connect(lbBoundary, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { lbBoundary_CellClick(lbBoundary->row(item), 0); });
}

void frmLayers::Event_Open() {
  clsPatternDefinitions materials(clsPatternDefinitions::material);
  materials.Load();
  // The list is filled before ClearForm, which then takes away any material selected by the
  // filling.
  DisplayPatterns(materials, cbMaterials);
  ClearForm();
  SetBoundary("Known");
  open_ = true;
}

// Shows layer n first and then runs the window until it is finished. A negative n, or one past the
// end, starts on a new empty layer.
std::vector<std::shared_ptr<Layer>>& frmLayers::EditLayers(int n) {
  ShowLayer(n);
  exec();
  return layers;
}

// Makes layer n the current one and fills the controls from it. Numbers outside the list end on a
// new layer at its end: with three layers, 1 shows the second, while -1, 3 and 7 all append a
// fourth and set layerNumber to 3. Whatever was in the controls is lost, so callers that want it
// kept call SaveLayer first.
void frmLayers::ShowLayer(int n) {
  layerNumber = n;
  // Clearing first also selects the "Known" row. SetBoundary keeps the present row for an empty or
  // unknown boundary, so without this the previous layer's row would stay.
  ClearForm();
  const int count = static_cast<int>(layers.size());
  if (layerNumber < 0) layerNumber = count;
  if (layerNumber > count - 1) {
    layerNumber = count;
    layers.push_back(std::make_shared<Layer>());
  }
  const Layer& layer = *layers[static_cast<std::size_t>(layerNumber)];
  txtTop->setText(QString::fromStdString(layer.Top));
  SetBoundary(layer.Boundary);
  txtBottom->setText(QString::fromStdString(layer.Bottom));
  // Set as text rather than by index, so a material that is not in the list is still shown and
  // saved.
  cbMaterials->setEditText(QString::fromStdString(layer.SoilType));
  txtConsistency->setText(QString::fromStdString(layer.Consistency));
  txtDescription->setPlainText(QString::fromStdString(layer.Description));
  comboFontSize->setEditText(QString::fromStdString(layer.FontSize));
  cbShrink->setChecked(MiscExtends::BoolVal(layer.Shrink));
  cbShowDepth->setChecked(MiscExtends::BoolVal(layer.ShowOnDepthColumn));
  cbShowElevation->setChecked(MiscExtends::BoolVal(layer.ShowOnElevationColumn));
  cbColor->SetColor(swatchColor(layer.ColorOverride));
  cbBackColor->SetColor(swatchColor(layer.BackColorOverride));
  // Only the captions follow the units; the depths are shown as stored.
  if (qv::equalsIgnoreCase(displayUnits, "metric")) {
    lblTop->setText(QStringLiteral("Top (meters)"));
    lblBottom->setText(QStringLiteral("Bottom (meters)\n(bracketed layer)"));
  } else {
    lblTop->setText(QStringLiteral("Top (feet)"));
    lblBottom->setText(QStringLiteral("Bottom (feet)\n(bracketed layer)"));
  }
  txtTop->setFocus();
  // Selects the first ten characters of the depth, so that typing replaces it.
  txtTop->setSelection(0, 10);
}

// The current item of a list need not be selected. Only a selected one counts; otherwise the
// boundary is empty.
std::string frmLayers::selectedBoundary() const {
  const QListWidgetItem* item = lbBoundary->currentItem();
  return item && item->isSelected() ? item->text().toStdString() : std::string();
}

// Stores the controls in the current layer and returns false when a depth is refused. The list is
// first lengthened until layerNumber exists: with two layers and number 3, two empty ones are
// added.
bool frmLayers::SaveLayer() {
  while (static_cast<int>(layers.size()) - 1 < layerNumber) layers.push_back(std::make_shared<Layer>());
  Layer& layer = *layers[static_cast<std::size_t>(layerNumber)];
  const bool thin = firstLower(selectedBoundary(), 4) == "thin";
  using qv::typed::Kind;
  // The depths are checked before the boundary, the material, the texts and the colours are
  // stored, so a refusal leaves those as they were in the layer.
  if (!qv::typed::acceptInto(*txtTop, {"Layer Top", Kind::Number}, layer.Top)) return false;
  // The bottom depth counts only for a thin layer. For other boundaries its field is disabled, so
  // it is not checked and is stored as empty below.
  if (thin && !qv::typed::acceptInto(*txtBottom, {"Layer Bottom", Kind::Number}, layer.Bottom)) return false;
  // The result is not used: a font size that is not accepted does not hold up the save.
  qv::typed::acceptInto(*comboFontSize->lineEdit(), {"Layer Font Size", Kind::NumberOrWord}, layer.FontSize);
  // The fields are read after the checks, so the layer gets whatever text the checks left in them.
  layer.Top = txtTop->text().toStdString();
  layer.Boundary = selectedBoundary();
  layer.Bottom = thin ? txtBottom->text().toStdString() : std::string();
  layer.SoilType = cbMaterials->currentText().toStdString();
  layer.Consistency = txtConsistency->text().toStdString();
  layer.Description = txtDescription->toPlainText().toStdString();
  layer.FontSize = comboFontSize->currentText().toStdString();
  // The old text goes in as well, so that a layer without a colour is not given white just by
  // being saved.
  layer.ColorOverride = colorTextOf(cbColor->GetColor(), layer.ColorOverride);
  layer.BackColorOverride = colorTextOf(cbBackColor->GetColor(), layer.BackColorOverride);
  layer.Shrink = checkText(cbShrink);
  layer.ShowOnDepthColumn = checkText(cbShowDepth);
  layer.ShowOnElevationColumn = checkText(cbShowElevation);
  // The receiver is optional. When it is set, it gets the whole list after each successful save,
  // not only when the window closes.
  if (auto& hand = qv::activeLogWindow().GetLayers) hand(layers);
  return true;
}

// Changes the controls only; the layer itself stays as stored until the next save, so "Revert" can
// bring it back.
void frmLayers::ClearForm() {
  txtTop->clear();
  txtBottom->clear();
  SetBoundary("Known (---)");
  // Removes the selection from the list before the text is emptied, so no material remains current
  // behind an empty field.
  cbMaterials->setCurrentIndex(-1);
  cbMaterials->setEditText(QString());
  txtDescription->clear();
  txtConsistency->clear();
  comboFontSize->setEditText(QStringLiteral("Default"));
  cbColor->SetColor(QColor(255, 255, 255));
  cbBackColor->SetColor(QColor(255, 255, 255));
  lblBottom->setEnabled(true);
  txtBottom->setEnabled(true);
}

void frmLayers::SetBoundary(const std::string& text) {
  // An empty text would be the beginning of every row; it names none, so the row stays.
  if (text.empty()) {
    lbBoundary_Change();
    return;
  }
  // Comparing at most five letters finds a row even when the rest of the text differs: "Known" and
  // "Known (---)" both select the first row.
  const std::string prefix = firstLower(text, 5);
  // The last matching row wins. Five letters name one row at most, but a shorter text can fit
  // several: "T" fits the thin and the tick rows and ends on the tick row.
  int match = -1;
  for (int row = 0; row < lbBoundary->count(); ++row)
    if (firstLower(lbBoundary->item(row)->text().toStdString(), prefix.size()) == prefix) match = row;
  if (match >= 0) lbBoundary->setCurrentRow(match);
  // Selecting the row that is already selected raises no change, and a text that names no row
  // keeps the row: the bottom field and the caption follow the selected row all the same.
  lbBoundary_Change();
}

// Keeps the bottom depth and the description's caption in line with the selected row. With no row
// selected the text is empty, which disables the bottom depth and gives the caption for printing
// below the top depth.
void frmLayers::lbBoundary_Change() {
  const std::string t = firstLower(selectedBoundary(), 4);
  const bool thin = t == "thin";
  lblBottom->setEnabled(thin);
  txtBottom->setEnabled(thin);
  if (t == "tick" || t == "no b")
    frameMaterialDescription->setTitle(QStringLiteral("Description (prints even with top depth)"));
  else if (thin)
    frameMaterialDescription->setTitle(QStringLiteral("Description (prints in center of layer)"));
  else
    frameMaterialDescription->setTitle(QStringLiteral("Description (prints below top depth)"));
}

bool frmLayers::lbBoundary_CellClick(int, int) {
  // Six letters are enough to tell this row from the others. Clicking it asks again even if it was
  // already selected.
  if (firstLower(selectedBoundary(), 6) == "bottom") {
    qv::DialogRequest request;
    request.icon = 3;
    request.message = "Do you want to change the material description to \"Bottom of Boring\" or use the existing text?";
    request.actionCaption = "Use \"Bottom of Boring\"";
    request.cancelCaption = "Use Existing";
    // Only the action button replaces the description; the other answer leaves the text alone.
    if (qv::dialogs().ask(request) == qv::DialogButton::Action)
      txtDescription->setPlainText(QStringLiteral("Bottom of Boring"));
  }
  return false;
}

// The new layer takes the place of the current one, which moves down by one. With layers A, B and
// C and B on show, the list becomes A, new, B, C and the new layer is shown.
void frmLayers::Insert() {
  if (!SaveLayer()) return;
  layers.insert(layers.begin() + layerNumber, std::make_shared<Layer>());
  ShowLayer(layerNumber);
}

// Removes the current layer without saving the controls. The next layer moves into its place and
// is shown. If the last of three is removed, layerNumber 2 is past the end, so ShowLayer appends
// an empty layer; passing false for show avoids that when the window is closing.
void frmLayers::Delete(bool show) {
  if (layerNumber >= 0 && layerNumber < static_cast<int>(layers.size()))
    layers.erase(layers.begin() + layerNumber);
  if (show) ShowLayer(layerNumber);
}

// Fills the controls again from the stored layer, dropping what was typed since it was last shown
// or saved.
void frmLayers::Revert() { ShowLayer(layerNumber); }

// Saves and goes one layer up. From the first layer it puts an empty one in front, so the layer
// just saved becomes number 1 and the new one is number 0.
void frmLayers::cmdPrevious_Action() {
  if (!SaveLayer()) return;
  if (layerNumber > 0) {
    ShowLayer(layerNumber - 1);
  } else {
    layers.insert(layers.begin(), std::make_shared<Layer>());
    ShowLayer(0);
  }
  txtTop->setFocus();
}

// Saves and goes one layer down. After the last layer it appends an empty one and clears the
// controls for it, so layers can be typed one after another.
void frmLayers::cmdNext_Action() {
  if (!SaveLayer()) return;
  if (layerNumber + 1 < static_cast<int>(layers.size())) {
    ShowLayer(layerNumber + 1);
  } else {
    layers.push_back(std::make_shared<Layer>());
    ++layerNumber;
    ClearForm();
  }
  txtTop->setFocus();
}

void frmLayers::cmdDone_Action() {
  // The top depth decides whether the layer is kept. Without one, blanks included, the current
  // layer is removed even if other fields are filled; this also drops the empty layer that "Next"
  // adds after the last one.
  if (!qv::trim(txtTop->text().toStdString()).empty()) {
    // A refused number keeps the window open on the layer, its old value back in the field.
    if (!SaveLayer()) return;
  } else {
    Delete(false);
  }
  done(QDialog::Accepted);
}

// Escape counts as "Finished", not as a cancel: the layer is saved or dropped in the same way, and
// a refused depth keeps the window open.
void frmLayers::reject() { cmdDone_Action(); }

bool frmLayers::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtDescription && event->type() == QEvent::FocusIn) {
    // Entering the description selects all of it, so typing replaces it.
    QTextCursor cursor = txtDescription->textCursor();
    cursor.select(QTextCursor::Document);
    txtDescription->setTextCursor(cursor);
  }
  // The event is passed on, so the description still handles its own focus.
  return QDialog::eventFilter(watched, event);
}
