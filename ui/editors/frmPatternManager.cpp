/*
 * Runs a modal window that lists the patterns of a library beside a form that edits the selected
 * one. Setup must come first, since it sets the library pointer that the list and the form work
 * on. ShowHatch loads the selected row's entry into the form and UpdateHatch stores the form back;
 * the name in column 0 is the link between row and entry. A click in the list, OK, New, Duplicate
 * and New Pattern call UpdateHatch first and stop if it refuses the name, while Delete and Cancel
 * skip it. Edits change the library in memory, and OK, Cancel and Delete write it out through
 * saveLibrary.
 */
#include "ui/editors/frmPatternManager.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStringList>
#include <QVBoxLayout>

#include "base/Dialogs.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "model/XmlFile.h"
#include "patterns/clsPatternDefinitions.h"
#include "ui/controls/FwListBox.h"
#include "ui/controls/ZtLabel.h"
#include "ui/controls/ZtListBox.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/controls/colorButton.h"

namespace {

// Both directions go through UTF-8, so symbols and descriptions outside ASCII survive the trip
// between the library's strings and Qt's.
QString q(const std::string& text) { return QString::fromStdString(text); }
std::string s(const QString& text) { return text.toStdString(); }

// QColor::rgb() carries alpha in its top byte; the mask drops it, so opaque red 0xFFFF0000 becomes
// 0xFF0000. colorOf puts a full alpha back, which makes the pair round-trip for opaque colors.
std::uint32_t rgbOf(const QColor& c) { return static_cast<std::uint32_t>(c.rgb() & 0xFFFFFF); }
QColor colorOf(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb)); }

// writeForm spells out the same three words for its column menu, so a change here has to be made
// there too.
const QStringList kPositions{QStringLiteral("left"), QStringLiteral("full"), QStringLiteral("right")};

}  // namespace

frmPatternManager::frmPatternManager() : QDialog(nullptr) {
  setWindowTitle(QStringLiteral("Hatch Manager"));
  // No close box: the window is left through "OK" or "Cancel".
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
  setModal(true);
  resize(630, 486);
  setMinimumSize(64, 64);

  lbSource = new FwListBox(this);
  lbSource->setColumnCount(4);
  lbSource->setHasHeading(true);
  const char* headings[] = {"Symbol", "Description", "On Key", "On Log"};
  for (int c = 0; c < 4; ++c) lbSource->setHeading(c, headings[c]);
  lbSource->setColumnWidth(0, 80);
  lbSource->setColumnWidth(2, 56);
  lbSource->setColumnWidth(3, 56);
  lbSource->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  // Without keyboard focus the arrow keys cannot move the selection, which would otherwise change
  // rows without UpdateHatch storing the form first.
  lbSource->setFocusPolicy(Qt::NoFocus);
  // An item view receives its mouse events on the viewport, so the filter sits there. The
  // positions it sees are viewport coordinates, ready for rowAt and columnAt.
  lbSource->viewport()->installEventFilter(this);

  StaticText2 = new ZtLabel(QStringLiteral("Name:"), this);
  StaticText2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  StaticText3 = new ZtLabel(QStringLiteral("Description:"), this);
  StaticText3->setAlignment(Qt::AlignRight | Qt::AlignTop);
  taName = new QLineEdit(this);
  taDescription = new QPlainTextEdit(this);
  taDescription->setFixedHeight(60);
  taDescription->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // One paragraph, like the program's other description fields: Tab goes on to the next field.
  taDescription->setTabChangesFocus(true);
  cbOnKey = new QCheckBox(QStringLiteral("On Key"), this);
  cbInUSCS = new QCheckBox(QStringLiteral("In USCS Column"), this);
  Label1 = new QLabel(QStringLiteral("Background color:"), this);
  colorbuttonBackColor = new colorButton(this);
  colorbuttonBackColor->setFixedSize(40, 20);

  lbHatch = new ZtListBox(this);
  lbHatch->setColumnCount(3);
  lbHatch->setHasHeading(true);
  lbHatch->setHeading(0, "Hatch");
  lbHatch->setHeading(1, "Position");
  lbHatch->setHeading(2, "Color");
  lbHatch->setColumnWidth(0, 100);
  lbHatch->setColumnWidth(1, 66);
  lbHatch->horizontalHeader()->setStretchLastSection(true);
  // Rows enter this list through addHatchRow alone, which lets each caller decide whether a new
  // row gets its own popup cells.
  lbHatch->AutoAddRows = false;
  lbHatch->events.MouseDown = [this](int x, int y) { return lbHatch_MouseDown(x, y); };

  PushButton1 = new ZtPushButton(QStringLiteral("New Pattern"), this);
  pbNew = new ZtPushButton(QStringLiteral("New"), this);
  pbDuplicate = new ZtPushButton(QStringLiteral("Duplicate"), this);
  pbDelete = new ZtPushButton(QStringLiteral("Delete"), this);
  pbCancel = new ZtPushButton(QStringLiteral("Cancel"), this);
  pbOK = new ZtPushButton(QStringLiteral("OK"), this);
  pbRestore = new ZtPushButton(QStringLiteral("Restore Defaults"), this);
  pbRestore->hide();
  // Push buttons in a dialog are auto-default unless told otherwise, so one of these holding the
  // focus would take the Return key away from the default button.
  for (ZtPushButton* b : {PushButton1, pbNew, pbDuplicate, pbDelete, pbCancel, pbRestore}) b->setAutoDefault(false);
  // Return presses "OK".
  pbOK->setAutoDefault(false);
  pbOK->setDefault(true);

  auto* form = new QGridLayout();
  form->addWidget(StaticText2, 0, 0);
  form->addWidget(taName, 0, 1);
  form->addWidget(StaticText3, 1, 0);
  form->addWidget(taDescription, 1, 1);
  auto* flags = new QHBoxLayout();
  flags->addWidget(cbOnKey);
  flags->addWidget(cbInUSCS);
  flags->addStretch();
  form->addLayout(flags, 2, 0, 1, 2);
  auto* color = new QHBoxLayout();
  color->addWidget(Label1);
  color->addWidget(colorbuttonBackColor);
  color->addStretch();
  form->addLayout(color, 3, 0, 1, 2);
  form->addWidget(lbHatch, 4, 0, 1, 2);
  form->setRowStretch(4, 1);
  auto* newPattern = new QHBoxLayout();
  newPattern->addStretch();
  newPattern->addWidget(PushButton1);
  form->addLayout(newPattern, 5, 0, 1, 2);

  auto* top = new QHBoxLayout();
  top->addWidget(lbSource, 1);
  auto* right = new QWidget(this);
  right->setLayout(form);
  right->setFixedWidth(280);
  top->addWidget(right);

  auto* buttons = new QHBoxLayout();
  buttons->addWidget(pbNew);
  buttons->addWidget(pbDuplicate);
  buttons->addWidget(pbDelete);
  buttons->addWidget(pbRestore);
  buttons->addStretch();
  buttons->addWidget(pbCancel);
  buttons->addWidget(pbOK);

  auto* all = new QVBoxLayout(this);
  all->addLayout(top, 1);
  all->addLayout(buttons);

  connect(pbOK, &QPushButton::clicked, this, [this] { pbOK_Action(); });
  connect(pbCancel, &QPushButton::clicked, this, [this] { pbCancel_Action(); });
  connect(pbNew, &QPushButton::clicked, this, [this] { pbNew_Action(); });
  connect(pbDuplicate, &QPushButton::clicked, this, [this] { pbDuplicate_Action(); });
  connect(pbDelete, &QPushButton::clicked, this, [this] { pbDelete_Action(); });
  connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
  connect(pbRestore, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
}

frmPatternManager::~frmPatternManager() = default;

// Keeps a pointer to the library, which must therefore outlive the use of the window, but copies
// the hatch names. The pointer has to be set before fillSource, which reads it without a check.
// Type 0 edits materials and any other value samplers; TypeOfEditor then feeds the title, the name
// check and the delete question.
void frmPatternManager::Setup(clsPatternDefinitions& library, const std::vector<std::string>& hatchList, int type) {
  HatchList = hatchList;
  p = &library;
  patternType = type;
  fillSource();
  if (type != 0) {
    TypeOfEditor = "Sampler";
    cbInUSCS->hide();
    cbOnKey->show();
  } else {
    TypeOfEditor = "Material";
    cbInUSCS->show();
    cbOnKey->show();
  }
  pbNew->setText(QStringLiteral("New "));
  pbDelete->setText(QStringLiteral("Delete "));
  setWindowTitle(q(TypeOfEditor + " Manager"));
  // Sorting comes before selecting because a selection is a row number: row 0 must mean the first
  // row of the sorted list.
  lbSource->model().sortByColumn(0, true);
  lbSource->setListIndex(0);
  ShowHatch(-1, -1);
}

// Blocks until OK or Cancel calls done(). The edits are made in the caller's library itself, so no
// result is handed back.
void frmPatternManager::Display(clsPatternDefinitions& library, const std::vector<std::string>& hatchList, int type) {
  Setup(library, hatchList, type);
  exec();
}

// Rebuilds the list from the library in memory and leaves sorting and selecting to the caller. An
// entry with an empty ID gets no row, since rows find their entry by that text.
void frmPatternManager::fillSource() {
  lbSource->DeleteAllRows();
  for (const auto& entry : p->Pattern) {
    if (entry->ID.empty()) continue;
    int row = lbSource->AddRow(std::vector<std::string>{entry->ID, entry->Description});
    lbSource->setCellCheck(row, 2, MiscExtends::BoolVal(entry->OnKey));
    lbSource->setCellCheck(row, 3, MiscExtends::BoolVal(entry->InUSCS));
  }
  lbSource->setColumnType(2, FwListBox::TypeCheckbox);
  lbSource->setColumnType(3, FwListBox::TypeCheckbox);
}

// Sorting moves rows, so a row number from before the sort is worthless: a row added at 5 may land
// at 2. The symbol is therefore searched for again by its exact text, and the selection is cleared
// if no row carries it. With no heading chosen the list sorts by symbol.
void frmPatternManager::sortSourceSelecting(const std::string& symbol) {
  lbSource->model().sortByColumn(lbSource->HeadingIndex() >= 0 ? lbSource->HeadingIndex() : 0, true);
  for (int r = 0; r < lbSource->RowCount(); ++r) {
    if (lbSource->Cell(r, 0) == symbol) {
      lbSource->setListIndex(r);
      return;
    }
  }
  lbSource->setListIndex(-1);
}

// ---- the form ----

patternform::PatternForm frmPatternManager::readForm() const {
  patternform::PatternForm f;
  f.Name = s(taName->text());
  f.Description = s(taDescription->toPlainText());
  f.OnKey = cbOnKey->isChecked();
  f.InUSCS = cbInUSCS->isChecked();
  f.BackColor = rgbOf(colorbuttonBackColor->backColor);
  // No control displays this flag. It is the value writeForm last kept aside, passed on so that
  // storing the form does not lose it.
  f.BackColorShown = backColorShown_;
  // Rows are taken in list order and just as they stand, so a blank row the user never filled in
  // is handed on as well.
  for (int r = 0; r < lbHatch->RowCount(); ++r) f.Hatch.push_back({lbHatch->Cell(r, 0), lbHatch->Cell(r, 1), lbHatch->Cell(r, 2)});
  return f;
}

void frmPatternManager::writeForm(const patternform::PatternForm& f) {
  taName->setText(q(f.Name));
  taDescription->setPlainText(q(f.Description));
  cbOnKey->setChecked(f.OnKey);
  cbInUSCS->setChecked(f.InUSCS);
  colorbuttonBackColor->setBackColor(colorOf(f.BackColor));
  backColorShown_ = f.BackColorShown;
  lbHatch->DeleteAllRows();
  for (const auto& row : f.Hatch) addHatchRow(row, false);
  // The rows above were added without popup cells of their own; here both menus are set once for
  // whole columns. The menu list is a copy of HatchList made at this moment.
  if (!f.Hatch.empty()) {
    lbHatch->setColumnType(0, ZtListBox::TypePopup);
    lbHatch->SetMenuList(0, std::make_shared<std::vector<std::string>>(HatchList));
    lbHatch->setColumnType(1, ZtListBox::TypePopup);
    lbHatch->SetMenuList(1, std::make_shared<std::vector<std::string>>(std::vector<std::string>{"left", "full", "right"}));
  }
}

// With popupCells true the row gets its own cell types and menus, so it does not depend on the
// column setup in writeForm, which is skipped for a pattern without layers.
void frmPatternManager::addHatchRow(const patternform::HatchRow& row, bool popupCells) {
  int r = lbHatch->AddRow(std::vector<std::string>{row.Hatch, row.Position, row.Color});
  if (!popupCells) return;
  QStringList hatches;
  for (const std::string& name : HatchList) hatches << q(name);
  lbHatch->setCellType(r, 0, ZtListBox::TypePopup);
  lbHatch->setCellTag(r, 0, hatches);
  lbHatch->setCellType(r, 1, ZtListBox::TypePopup);
  lbHatch->setCellTag(r, 1, kPositions);
}

// Callers pass -1 for both states when no tick box was clicked, and 0 or 1 for both after a click
// on one. With no row selected the form keeps what it holds.
void frmPatternManager::ShowHatch(int onKeyState, int inUSCSState) {
  const int row = lbSource->ListIndex();
  if (row < 0 || !p) return;
  const std::string key = lbSource->Cell(row, 0);
  std::shared_ptr<clsPattern> entry = patternform::findPattern(*p, key);
  if (!entry) {
    // A row not stored yet: its own texts, both flags, no layers; the swatch and the Delete
    // button stay as the last entry left them.
    taName->setText(q(key));
    taDescription->setPlainText(q(lbSource->Cell(row, 1)));
    cbOnKey->setChecked(true);
    cbInUSCS->setChecked(true);
    lbHatch->DeleteAllRows();
    return;
  }
  writeForm(patternform::showPattern(*entry, onKeyState, inUSCSState));
  // The Source text decides the button: "default" hides it, "override" makes it "Reset ", anything
  // else "Delete ". pbDelete_Action reads the caption back to choose its wording, so the two must
  // stay in step.
  if (qv::equalsIgnoreCase(entry->Source, "default")) {
    pbDelete->hide();
  } else {
    pbDelete->show();
    pbDelete->setText(qv::equalsIgnoreCase(entry->Source, "override") ? QStringLiteral("Reset ") : QStringLiteral("Delete "));
  }
}

// Stores the form under the selected row's old name, so it must run before the selection moves.
// True also covers the case of nothing selected, where there is nothing to store and the caller
// may go on. False means the name was refused and the user was told; callers then stop, leaving
// the row and the form in place for correction.
bool frmPatternManager::UpdateHatch() {
  const int row = lbSource->ListIndex();
  if (row < 0 || !p) return true;
  const std::string key = lbSource->Cell(row, 0);
  const patternform::PatternForm form = readForm();
  if (std::optional<std::string> refusal = patternform::nameRefusal(*p, key, form.Name, qv::toLowerCase(TypeOfEditor))) {
    qv::dialogs().showMessage(*refusal, qv::MessageKind::Warning);
    return false;
  }
  patternform::updatePattern(*p, key, form);
  // The row names its entry: after a rename it must carry the stored name, or choosing it again
  // would find no entry and store an empty one under the old name.
  if (std::shared_ptr<clsPattern> stored = patternform::findPattern(*p, form.Name); stored && stored->ID != key)
    lbSource->setCell(row, 0, stored->ID);
  return true;
}

bool frmPatternManager::lbHatch_MouseDown(int x, int y) {
  // The press arrives in the coordinates of the whole list, heading included, while rowAt and
  // columnAt count from the viewport. Without the mapping a press would be matched to a row too
  // far down.
  QPoint inView = lbHatch->viewport()->mapFrom(lbHatch, QPoint(x, y));
  const int column = lbHatch->columnAt(inView.x());
  if (column < 0) return false;
  const int row = lbHatch->rowAt(inView.y());
  if (row < 0) {
    // Below the last row: one blank row more, nothing else.
    addHatchRow({"", "full", "black"}, true);
    return true;
  }
  // The first press on a row whose cell is not yet a popup appends a blank row and gives the
  // pressed one its own menus. A second press finds the popup type and appends nothing.
  if (lbHatch->CellType(row, 0) != ZtListBox::TypePopup) {
    addHatchRow({"", "full", "black"}, false);
    QStringList hatches;
    for (const std::string& name : HatchList) hatches << q(name);
    lbHatch->setCellType(row, 0, ZtListBox::TypePopup);
    lbHatch->setCellTag(row, 0, hatches);
    lbHatch->setCellType(row, 1, ZtListBox::TypePopup);
    lbHatch->setCellTag(row, 1, kPositions);
  }
  if (column == 2) {
    std::uint32_t start = patternform::readColor(lbHatch->Cell(row, 2)).value_or(0);
    QColor chosen = QColorDialog::getColor(colorOf(start), this, QStringLiteral("Select a color"),
                                           QColorDialog::DontUseNativeDialog);
    // A cancelled color dialog returns an invalid color, and the starting value is written back
    // instead. Text that readColor cannot read starts from 0, which is black.
    std::uint32_t value = chosen.isValid() ? rgbOf(chosen) : start;
    lbHatch->setCell(row, 2, patternform::colorText(value));
  }
  return false;
}

// ---- the pattern list ----

bool frmPatternManager::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lbSource->viewport()) {
    // Qt reports the second press of a double click as MouseButtonDblClick, so both types are
    // caught; otherwise that press would reach the list.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      // A press over a column is the window's: the list neither selects nor ticks by itself.
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (lbSource->columnAt(mouse->position().toPoint().x()) >= 0) return true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      QPoint at = mouse->position().toPoint();
      lbSource_MouseUp(at.x(), at.y());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmPatternManager::lbSource_MouseUp(int x, int y) {
  // A release above the rows, after a drag out of the list, is ignored before anything is stored.
  if (y < 0) return;
  // The form still belongs to the previously selected row here, so it is stored before the
  // selection changes. After a refusal that row stays selected.
  if (!UpdateHatch()) return;
  const int row = lbSource->rowAt(y);
  // Below the last row rowAt gives -1, which clears the selection; ShowHatch then leaves the form
  // alone.
  lbSource->setListIndex(row < lbSource->RowCount() ? row : -1);
  const int column = lbSource->columnAt(x);
  if (column != 2 && column != 3) {
    ShowHatch(-1, -1);
    return;
  }
  const int selected = lbSource->ListIndex();
  if (selected < 0) return;
  // Both ticks are read as they stand and only the clicked column's value is reversed: a ticked
  // "On Key" gives onKey 0 while inUSCS passes unchanged. The result goes to ShowHatch for the
  // form, and the library receives it at the next UpdateHatch.
  int onKey = lbSource->CellCheck(selected, 2) ? 1 : 0;
  int inUSCS = lbSource->CellCheck(selected, 3) ? 1 : 0;
  if (column == 2) onKey = lbSource->CellCheck(selected, 2) ? 0 : 1;
  else inUSCS = lbSource->CellCheck(selected, 3) ? 0 : 1;
  ShowHatch(onKey, inUSCS);
}

// ---- the buttons ----

bool frmPatternManager::saveLibrary() {
  // Only a write failure is turned into a message and false; any other exception passes through to
  // the caller.
  try {
    p->Save();
    return true;
  } catch (const qv::FileWriteError& e) {
    qv::dialogs().showMessage(e.what(), qv::MessageKind::Error);
    return false;
  }
}

void frmPatternManager::pbOK_Action() {
  if (!UpdateHatch()) return;
  // A library that cannot be saved keeps the window open, with everything the user did.
  if (p && !saveLibrary()) return;
  hide();
  done(QDialog::Accepted);
}

// The result of the save is ignored on purpose of leaving: after a failed write the user sees the
// message and the window still closes.
void frmPatternManager::pbCancel_Action() {
  hide();
  // What the commands stored before stays, and is saved; the form's pending edits are dropped.
  if (p) saveLibrary();
  done(QDialog::Rejected);
}

// Escape reaches a QDialog through reject(), so this gives it the same save as the Cancel button.
// done() does not call reject(), so the two cannot loop.
void frmPatternManager::reject() { pbCancel_Action(); }

void frmPatternManager::pbNew_Action() {
  if (!UpdateHatch()) return;
  // A second row named "New" would show the first one's entry, and renaming it would leave the
  // first row without one.
  if (std::optional<std::string> refusal = p ? patternform::nameRefusal(*p, "", "New", qv::toLowerCase(TypeOfEditor))
                                             : std::nullopt) {
    qv::dialogs().showMessage(*refusal, qv::MessageKind::Warning);
    return;
  }
  // Only a row is added here. ShowHatch finds no entry for it and fills the form from the row's
  // texts, and the library hears of it no sooner than the next UpdateHatch.
  int row = lbSource->AddRow(std::vector<std::string>{"New", ""});
  lbSource->setCellCheck(row, 2, true);
  lbSource->setCellCheck(row, 3, true);
  lbSource->setListIndex(row);
  lbSource->model().sortByColumn(lbSource->HeadingIndex() >= 0 ? lbSource->HeadingIndex() : 0, true);
  // The sort moves rows; the new row stays selected (equal names keep their order, so it is the
  // last row named "New").
  int selected = -1;
  for (int r = 0; r < lbSource->RowCount(); ++r)
    if (lbSource->Cell(r, 0) == "New" && lbSource->Cell(r, 1).empty()) selected = r;
  lbSource->setListIndex(selected);
  ShowHatch(-1, -1);
}

void frmPatternManager::pbDuplicate_Action() {
  if (!UpdateHatch()) return;
  std::vector<std::string> symbols;
  for (int r = 0; r < lbSource->RowCount(); ++r) symbols.push_back(lbSource->Cell(r, 0));
  const std::string name = patternform::duplicateName(s(taName->text()), symbols);
  int row = lbSource->AddRow(std::vector<std::string>{name, s(taDescription->toPlainText())});
  lbSource->setCellCheck(row, 2, true);
  lbSource->setCellCheck(row, 3, true);
  // The new row must be selected before UpdateHatch runs, because the key is taken from the
  // selected row.
  sortSourceSelecting(name);
  taName->setText(q(name));
  // The copying is done by the form, which still holds the original's layers and colors and now
  // carries the new name. Calling ShowHatch before this line would find no entry under that name
  // and empty the layer list.
  UpdateHatch();
}

void frmPatternManager::PushButton1_Action() {
  // Storing first means the blank layer added next exists in the form alone until the following
  // UpdateHatch.
  if (!UpdateHatch()) return;
  addHatchRow({"", "full", "black"}, true);
}

void frmPatternManager::pbDelete_Action() {
  if (lbSource->ListIndex() < 0) return;
  // Three letters are enough to tell the captions apart and ignore their trailing space: "Delete "
  // gives "del", while "Reset " gives "res" and falls to "Reset". A new caption for deleting must
  // still begin with "del".
  const std::string caption = qv::toLowerCase(s(pbDelete->text()).substr(0, 3));
  const std::string action = caption == "del" ? "Delete" : "Reset";
  const std::string name = s(taName->text());
  qv::DialogRequest request;
  request.icon = 1;
  request.message = "Do you want to " + qv::toLowerCase(action) + " the " + name + " " + qv::toLowerCase(TypeOfEditor) + "?";
  request.explanation = "This action is permanent.";
  request.actionCaption = action + " " + name;
  request.alternateCaption = "Don't " + action;
  if (qv::dialogs().ask(request) == qv::DialogButton::Action) DeleteHatch();
}

void frmPatternManager::DeleteHatch() {
  const std::string name = s(taName->text());
  const int index = lbSource->ListIndex();
  // The library is changed on a copy first: a save that fails leaves the window, the list and the
  // library as they were.
  std::vector<std::shared_ptr<clsPattern>> before = p->Pattern;
  // Walking backwards keeps the indexes still to be visited valid while entries are erased: with
  // three entries i takes 2, 1, 0. The loop does not stop at the first match, so entries whose
  // names differ only in case go together.
  for (std::size_t i = p->Pattern.size(); i-- > 0;)
    if (qv::equalsIgnoreCase(p->Pattern[i]->ID, name)) p->Pattern.erase(p->Pattern.begin() + static_cast<std::ptrdiff_t>(i));
  if (!saveLibrary()) {
    p->Pattern = before;
    return;
  }
  if (index >= 0) lbSource->RemoveRow(index);
  try {
    // If reading fails, the message is shown and the list is still rebuilt from whatever the
    // library holds at that point.
    p->Load();
  } catch (const qv::XmlReadError& e) {
    qv::dialogs().showMessage(e.what(), qv::MessageKind::Error);
  }
  fillSource();
  lbSource->model().sortByColumn(0, true);
  const int count = lbSource->RowCount();
  // The selection stays at the same position, or moves to the last row if that position is gone:
  // deleting row 4 of five leaves four rows and selects row 3. An emptied list gives -1, no
  // selection.
  lbSource->setListIndex(index < count ? index : count - 1);
  ShowHatch(-1, -1);
}
