/*
 * Edits a list of samples record by record in a modal form: the constructor builds the widgets and
 * fills the sampler list, EditSamples loads a record and runs the dialog, and the buttons go on
 * from there. SampleNumber is the index that ties the form to the samples vector; ShowSample
 * copies a record into the widgets and SaveSample copies the widgets back. Insert, Next, Previous
 * and Finished save first and go no further when the save is refused, whereas Delete and Revert
 * drop the form's unsaved edits. The vector holds shared pointers, so a save changes the very
 * objects the caller passed in.
 */
#include "ui/editors/frmSamples.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/TextUtil.h"
#include "model/Sample.h"
#include "patterns/clsPatternDefinitions.h"
#include "template/Column.h"
#include "ui/controls/TypedNumber.h"
#include "ui/controls/ZtComboBox.h"
#include "ui/controls/ZtLabel.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/controls/ZtTextField.h"
#include "ui/editors/PatternList.h"
#include "ui/editors/RecordEditorHost.h"

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }
std::string s(const QString& text) { return text.toStdString(); }

}  // namespace

// The window hints ask for a title bar without a close button, which goes with reject() doing
// nothing.
frmSamples::frmSamples(const std::vector<std::shared_ptr<Sample>>& given, const std::vector<Column>& columns,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("Sample and Laboratory Data Input"));
  setModal(true);
  samples.clear();
  for (const auto& sample : given) samples.push_back(sample);
  // The widgets must exist before captionLabs and Event_Open run, because both write through the
  // pointers set here.
  buildControls();
  setFixedSize(665, 388);
  captionLabs(columns);
  Event_Open();
}

frmSamples::~frmSamples() = default;

void frmSamples::buildControls() {
  auto field = [](QWidget* parent, const char* name) {
    auto* f = new ZtTextField(parent);
    f->setObjectName(QString::fromLatin1(name));
    return f;
  };
  auto* left = new QVBoxLayout;
  Frame2 = new QGroupBox(QStringLiteral("Sample Information"), this);
  auto* info = new QGridLayout(Frame2);
  lblTop = new ZtLabel(QStringLiteral("Top (feet)"), Frame2);
  txtTop = field(Frame2, "txtTop");
  lblLength = new ZtLabel(QStringLiteral("Length (inches)"), Frame2);
  txtLength = field(Frame2, "txtLength");
  Label3 = new ZtLabel(QStringLiteral("Sample ID"), Frame2);
  txtDesignation = field(Frame2, "txtDesignation");
  // The four backslashes in the source show as two on the label.
  Label4 = new ZtLabel(QStringLiteral("Blows (\\\\ = new line)"), Frame2);
  txtBlows = field(Frame2, "txtBlows");
  Label9 = new ZtLabel(QStringLiteral("Consistency"), Frame2);
  txtConsistency = field(Frame2, "txtConsistency");
  int row = 0;
  // The first pair spells out its type so that the compiler can deduce the list's element type;
  // the bare braces after it rely on that.
  for (auto [label, edit] : {std::pair<ZtLabel*, ZtTextField*>{lblTop, txtTop},
                             {lblLength, txtLength},
                             {Label3, txtDesignation},
                             {Label4, txtBlows},
                             {Label9, txtConsistency}}) {
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    info->addWidget(label, row, 0);
    info->addWidget(edit, row++, 1);
  }
  left->addWidget(Frame2);

  Frame4 = new QGroupBox(QStringLiteral("Sample Position (horizontal)"), this);
  auto* position = new QHBoxLayout(Frame4);
  const char* positions[] = {"Full", "Left", "Right"};
  for (int i = 0; i < 3; ++i) {
    optPosition[i] = new QRadioButton(QString::fromLatin1(positions[i]), Frame4);
    position->addWidget(optPosition[i]);
  }
  // Radio buttons with the same parent exclude one another by default, so checking one is enough
  // to clear the other two.
  optPosition[0]->setChecked(true);
  left->addWidget(Frame4);

  GroupBox1 = new QGroupBox(QStringLiteral("Text Position (vertical)"), this);
  auto* vertical = new QGridLayout(GroupBox1);
  const char* verticals[] = {"Top", "Middle", "Bottom"};
  for (int i = 0; i < 3; ++i) {
    rbVertical[i] = new QRadioButton(QString::fromLatin1(verticals[i]), GroupBox1);
    // The three start with none chosen, which a button group of its own would not allow.
    rbVertical[i]->setAutoExclusive(false);
    vertical->addWidget(rbVertical[i], 0, i);
    // Exclusion is done by hand here. Unchecking the others fires their toggled signal with false,
    // which returns at once, so the handlers do not chase each other.
    connect(rbVertical[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (!on) return;
      for (int j = 0; j < 3; ++j)
        if (j != i) rbVertical[j]->setChecked(false);
    });
  }
  Label5 = new ZtLabel(QStringLiteral("Vertical offset (log units):"), GroupBox1);
  txtOffset = field(GroupBox1, "txtOffset");
  vertical->addWidget(Label5, 1, 0, 1, 2);
  vertical->addWidget(txtOffset, 1, 2);
  left->addWidget(GroupBox1);

  auto* fontRow = new QHBoxLayout;
  Label8 = new ZtLabel(QStringLiteral("Font Size:"), this);
  comboFontSize = new QComboBox(this);
  comboFontSize->setObjectName(QStringLiteral("comboFontSize"));
  comboFontSize->setEditable(true);
  // A size typed by the user stays in the edit field and is not added to the list when Enter is
  // pressed.
  comboFontSize->setInsertPolicy(QComboBox::NoInsert);
  fontRow->addWidget(Label8);
  fontRow->addWidget(comboFontSize, 1);
  left->addLayout(fontRow);
  left->addStretch(1);

  auto* middle = new QVBoxLayout;
  Frame1 = new QGroupBox(QStringLiteral("Sampler Type"), this);
  auto* sampler = new QVBoxLayout(Frame1);
  comboSampler = new ZtComboBox(Frame1);
  comboSampler->setObjectName(QStringLiteral("comboSampler"));
  comboSampler->setEditable(true);
  comboSampler->bAutoComplete = false;
  comboSampler->bCorrectCase = true;
  sampler->addWidget(comboSampler);
  middle->addWidget(Frame1);

  Frame3 = new QGroupBox(QStringLiteral("Laboratory Information"), this);
  auto* lab = new QGridLayout(Frame3);
  for (int i = 0; i < 7; ++i) {
    // The caption stays "n/a" for a field that no column of the template claims in captionLabs.
    lblLab[i] = new ZtLabel(QStringLiteral("n/a"), Frame3);
    lblLab[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtLab[i] = new ZtTextField(Frame3);
    txtLab[i]->setObjectName(QStringLiteral("txtLab%1").arg(i));
    // Fills four rows downwards, then starts a second pair of columns: field 5 lands in row 1,
    // with its label in column 2 and its edit in column 3.
    lab->addWidget(lblLab[i], i % 4, (i / 4) * 2);
    lab->addWidget(txtLab[i], i % 4, (i / 4) * 2 + 1);
  }
  middle->addWidget(Frame3);

  Frame5 = new QGroupBox(QStringLiteral("Remarks and Other Tests"), this);
  auto* remarks = new QVBoxLayout(Frame5);
  txtRemarks = new QPlainTextEdit(Frame5);
  txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
  txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Without this, Tab would type a tab into the remarks and the tab order set below would stop
  // here.
  txtRemarks->setTabChangesFocus(true);
  remarks->addWidget(txtRemarks);
  middle->addWidget(Frame5, 1);

  auto* right = new QVBoxLayout;
  auto button = [&](const char* caption, const char* name) {
    auto* b = new ZtPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a dialog are auto-default unless told otherwise, and the focused one would
    // then take Enter away from cmdNext.
    b->setAutoDefault(false);
    right->addWidget(b);
    return b;
  };
  cmdInsert = button("Insert Sample", "cmdInsert");
  cmdDelete = button("Delete Sample", "cmdDelete");
  right->addSpacing(12);
  cmdRevert = button("Revert", "cmdRevert");
  cmdReset = button("Clear Form", "cmdReset");
  right->addSpacing(12);
  cmdPrevious = button("Previous", "cmdPrevious");
  cmdNext = button("Next", "cmdNext");
  right->addSpacing(12);
  cmdDone = button("Finished", "cmdDone");
  right->addStretch(1);
  cmdNext->setDefault(true);

  // Passing the dialog installs this as its layout; the three columns built above have no owner
  // until they are added to it.
  auto* columns = new QHBoxLayout(this);
  columns->addLayout(left, 4);
  columns->addLayout(middle, 5);
  columns->addLayout(right, 0);

  // The tab order is chained pair by pair, so a new control must be put into this list to get its
  // place. The vertical position buttons and the offset come last, after the command buttons.
  std::vector<QWidget*> order = {txtTop, txtLength, txtDesignation, txtBlows, txtConsistency, comboSampler};
  for (auto* f : txtLab) order.push_back(f);
  for (QWidget* w : std::initializer_list<QWidget*>{txtRemarks, optPosition[0], optPosition[1], optPosition[2],
                                                   comboFontSize, cmdNext, cmdDone, cmdInsert, cmdDelete, cmdRevert,
                                                   cmdReset, cmdPrevious, rbVertical[0], rbVertical[1],
                                                   rbVertical[2], txtOffset})
    order.push_back(w);
  for (std::size_t i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);

  connect(cmdInsert, &QPushButton::clicked, this, [this] { Insert(); });
  connect(cmdDelete, &QPushButton::clicked, this, [this] { Delete(); });
  connect(cmdRevert, &QPushButton::clicked, this, [this] { Revert(); });
  connect(cmdReset, &QPushButton::clicked, this, [this] { ClearForm(); });
  connect(cmdPrevious, &QPushButton::clicked, this, [this] { cmdPrevious_Action(); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Action(); });
  connect(cmdDone, &QPushButton::clicked, this, [this] { cmdDone_Action(); });
}

// Matches a column by the start of its type name, ignoring case, and takes the field number from
// the name's last character: a type ending in 3 captions lblLab[2]. When two columns name the same
// field, the later one wins.
void frmSamples::captionLabs(const std::vector<Column>& columns) {
  for (const Column& column : columns) {
    const std::string name = qv::toLowerCase(column.getColumnType());
    if (name.rfind("custom col", 0) != 0 || name.empty()) continue;
    const int n = name.back() - '0';
    // Only the seven laboratory fields exist; a type name ending otherwise captions nothing.
    if (n < 1 || n > 7) continue;
    lblLab[static_cast<std::size_t>(n - 1)]->setText(q(column.ScreenTitle));
  }
}

// The sampler library is read once per window; ClearForm and ShowSample do not refill the combo
// box.
void frmSamples::Event_Open() {
  clsPatternDefinitions samplers(clsPatternDefinitions::sampler);
  samplers.Load();
  DisplayPatterns(samplers, comboSampler);
  ClearForm();
}

// displayUnits has to be set before this call, since ShowSample picks the unit captions from it. A
// negative n, or one past the end, opens a new blank sample.
std::vector<std::shared_ptr<Sample>> frmSamples::EditSamples(int n) {
  ShowSample(n);
  exec();
  return samples;
}

// Touches the widgets only; the sample keeps its values until the next SaveSample. The sampler and
// the vertical position are left as they are, so a blank record reached through cmdNext_Action
// starts with the previous record's choices.
void frmSamples::ClearForm() {
  for (ZtTextField* f : {txtTop, txtLength, txtDesignation, txtBlows, txtConsistency}) f->clear();
  optPosition[0]->setChecked(true);
  txtOffset->clear();
  txtRemarks->clear();
  for (ZtTextField* f : txtLab) f->clear();
  // The list is rebuilt each time: "Default" followed by "4 pt" to "14 pt", with "Default"
  // selected, which also replaces a size typed by hand.
  comboFontSize->clear();
  comboFontSize->addItem(QStringLiteral("Default"));
  for (int size = 4; size <= 14; ++size) comboFontSize->addItem(QStringLiteral("%1 pt").arg(size));
  comboFontSize->setCurrentIndex(0);
}

// Makes n the current sample and loads it without saving the form, so callers that want to keep
// edits must call SaveSample first.
void frmSamples::ShowSample(int n) {
  SampleNumber = n;
  ClearForm();
  const int count = static_cast<int>(samples.size());
  // Both out-of-range cases end in an appended blank. With three samples, n = -1 and n = 7 each
  // give SampleNumber 3 and a fourth, empty record, so the lookup below is within bounds.
  if (SampleNumber < 0) SampleNumber = count;
  if (SampleNumber > count - 1) {
    SampleNumber = count;
    samples.push_back(std::make_shared<Sample>());
  }
  const Sample& sample = *samples[static_cast<std::size_t>(SampleNumber)];
  txtTop->setText(q(sample.Top));
  txtLength->setText(q(sample.Length));
  txtDesignation->setText(q(sample.Label));
  txtBlows->setText(q(sample.BlowCount));
  txtConsistency->setText(q(sample.Consistency));
  txtOffset->setText(q(sample.Offset));
  txtRemarks->setPlainText(q(sample.Remarks));
  for (std::size_t i = 0; i < txtLab.size(); ++i)
    txtLab[i]->setText(i < sample.CustomColumn.size() ? q(sample.CustomColumn[i]) : QString());
  // There is no final else: ClearForm has already checked "Full", so an unknown position shows as
  // "Full" and is stored as "Normal" by the next save.
  if (qv::equalsIgnoreCase(sample.Position, "normal"))
    optPosition[0]->setChecked(true);
  else if (qv::equalsIgnoreCase(sample.Position, "left"))
    optPosition[1]->setChecked(true);
  else if (qv::equalsIgnoreCase(sample.Position, "right"))
    optPosition[2]->setChecked(true);
  if (qv::equalsIgnoreCase(sample.VerticalPosition, "top"))
    rbVertical[0]->setChecked(true);
  else if (qv::equalsIgnoreCase(sample.VerticalPosition, "bottom"))
    rbVertical[2]->setChecked(true);
  else
    rbVertical[1]->setChecked(true);
  // The edit text is set rather than an index, so a stored value that is not in the list still
  // shows.
  comboFontSize->setEditText(q(sample.FontSize));
  comboSampler->setEditText(q(sample.SampleType));
  // Only the captions depend on the units; the stored numbers are shown as they are, with no
  // conversion.
  if (qv::equalsIgnoreCase(displayUnits, "metric")) {
    lblTop->setText(QStringLiteral("Top (meters)"));
    lblLength->setText(QStringLiteral("Length (cm)"));
  } else {
    lblTop->setText(QStringLiteral("Top (feet)"));
    lblLength->setText(QStringLiteral("Length (in)"));
  }
}

bool frmSamples::SaveSample() {
  while (SampleNumber > static_cast<int>(samples.size()) - 1) samples.push_back(std::make_shared<Sample>());
  Sample& sample = *samples[static_cast<std::size_t>(SampleNumber)];
  using qv::typed::Kind;
  const auto accepted = [](QLineEdit* edit, const std::string& name, Kind kind, const std::string& before) {
    return qv::typed::acceptInto(*edit, {name, kind}, before);
  };
  // These three checks run before anything is assigned, which is what leaves the sample unchanged
  // on a refusal. The chain stops at the first refused field, so the ones after it are not checked
  // in that attempt.
  if (!accepted(txtTop, "Sample Top", Kind::Number, sample.Top) ||
      !accepted(txtLength, "Sample Length", Kind::Number, sample.Length) ||
      !accepted(txtOffset, "Sample Offset", Kind::Number, sample.Offset))
    return false;
  // The results of these checks are not used: blow count, laboratory values and font size do not
  // stop a save.
  accepted(txtBlows, "Sample Blow Count", Kind::NumberOrWord, sample.BlowCount);
  for (std::size_t i = 0; i < txtLab.size(); ++i)
    accepted(txtLab[i], "Sample " + s(lblLab[i]->text()), Kind::NumberOrWord,
             i < sample.CustomColumn.size() ? sample.CustomColumn[i] : std::string());
  accepted(comboFontSize->lineEdit(), "Sample Font Size", Kind::NumberOrWord, sample.FontSize);
  // The texts are read from the widgets only now, after acceptInto has had access to each checked
  // field.
  sample.Top = s(txtTop->text());
  sample.Length = s(txtLength->text());
  sample.Label = s(txtDesignation->text());
  sample.BlowCount = s(txtBlows->text());
  sample.Consistency = s(txtConsistency->text());
  // The button captioned "Full" is stored as "Normal", the word ShowSample looks for.
  sample.Position = optPosition[0]->isChecked() ? "Normal" : optPosition[1]->isChecked() ? "Left" : "Right";
  sample.VerticalPosition = rbVertical[1]->isChecked() ? "middle" : rbVertical[0]->isChecked() ? "top" : "bottom";
  sample.Offset = s(txtOffset->text());
  sample.Remarks = s(txtRemarks->toPlainText());
  // Sizes the vector before writing by index, as a sample may come with fewer entries;
  // kCustomColumns must not be less than the number of txtLab fields.
  sample.CustomColumn.resize(Sample::kCustomColumns);
  for (std::size_t i = 0; i < txtLab.size(); ++i) sample.CustomColumn[i] = s(txtLab[i]->text());
  sample.FontSize = s(comboFontSize->currentText());
  sample.SampleType = s(comboSampler->currentText());
  // The whole array is handed over, not just this sample; when no GetSamples handler is set, the
  // save still succeeds.
  if (auto& hand = qv::activeLogWindow().GetSamples) hand(samples);
  return true;
}

// Puts the blank in front of the current sample, which moves up by one: inserting at sample 2
// leaves the blank as 2 and the old one as 3. The blank itself is handed over with the next save.
void frmSamples::Insert() {
  auto blank = std::make_shared<Sample>();
  if (!SaveSample()) return;
  samples.insert(samples.begin() + SampleNumber, blank);
  ShowSample(SampleNumber);
}

// The index stays, so the sample that followed is shown next. After deleting the last one the
// index lies past the end and ShowSample appends a blank, so the array is never left empty. The
// log window is not told until the next SaveSample.
void frmSamples::Delete() {
  if (SampleNumber >= 0 && SampleNumber < static_cast<int>(samples.size()))
    samples.erase(samples.begin() + SampleNumber);
  ShowSample(SampleNumber);
}

void frmSamples::Revert() { ShowSample(SampleNumber); }

void frmSamples::cmdNext_Action() {
  if (!SaveSample()) return;
  if (SampleNumber + 1 < static_cast<int>(samples.size())) {
    ShowSample(SampleNumber + 1);
  } else {
    // On the last sample, Next adds a record and moves on to it, so samples can be typed in one
    // after another. ShowSample is not used here, so choices that ClearForm leaves alone carry
    // over.
    samples.push_back(std::make_shared<Sample>());
    ++SampleNumber;
    ClearForm();
  }
  txtTop->setFocus();
}

void frmSamples::cmdPrevious_Action() {
  if (!SaveSample()) return;
  if (SampleNumber > 0) {
    ShowSample(SampleNumber - 1);
  } else {
    // On the first sample, Previous adds a blank at the front; the others move up by one and the
    // index stays 0.
    samples.insert(samples.begin(), std::make_shared<Sample>());
    ShowSample(0);
  }
  txtTop->setFocus();
}

// A refused number keeps the window open; done() ends the modal run in EditSamples.
void frmSamples::cmdDone_Action() {
  if (!SaveSample()) return;
  done(QDialog::Accepted);
}
