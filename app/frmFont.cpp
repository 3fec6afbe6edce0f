/*
 * Lets the user pick a font, a size and three styles, and turns the choice to and from one font
 * text. The constructor fills both lists; SetFont then parses the caller's text into the controls,
 * and OK writes them back into returnFont. The caller reads returnFont after the dialog ends.
 * sizeShown_ follows the size last set by the program, as OK's check of the size needs it.
 */
#include "app/frmFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/FontText.h"
#include "ui/controls/TypedNumber.h"

namespace {

// Selects the first entry equal to the text; without one the box shows the text itself, so that
// a font or size the list does not hold comes back from OK as it was given.
void setText(QComboBox* box, const std::string& text) {
  // MatchFixedString ignores case, so "arial" selects the entry "Arial". A size such as "20" is
  // not in the list of 4 to 18 and goes into the edit field alone, which is why the boxes are read
  // by currentText and not by index.
  int i = box->findText(QString::fromStdString(text), Qt::MatchFixedString);
  if (i >= 0) box->setCurrentIndex(i);
  else box->setEditText(QString::fromStdString(text));
}

}  // namespace

frmFont::frmFont(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Font Selector"));
  setFixedSize(276, 126);
  cbFont = new QComboBox(this);
  cbFont->setEditable(true);
  cbFont->setGeometry(20, 14, 124, 25);
  StaticText1 = new QLabel(QStringLiteral("Size:"), this);
  StaticText1->setGeometry(20, 52, 44, 20);
  comboFontSize = new QComboBox(this);
  comboFontSize->setEditable(true);
  comboFontSize->setGeometry(76, 51, 67, 25);
  cbBold = new QCheckBox(QStringLiteral("Bold"), this);
  cbBold->setGeometry(156, 14, 100, 20);
  cbItalic = new QCheckBox(QStringLiteral("Italic"), this);
  cbItalic->setGeometry(156, 37, 100, 20);
  cbUnderline = new QCheckBox(QStringLiteral("Underline"), this);
  cbUnderline->setGeometry(156, 60, 100, 20);
  pbOK = new QPushButton(QStringLiteral("OK"), this);
  pbOK->setGeometry(176, 92, 80, 25);
  pbOK->setDefault(true);
  setTabOrder(cbBold, cbItalic);
  setTabOrder(cbItalic, cbUnderline);
  setTabOrder(cbUnderline, comboFontSize);
  setTabOrder(comboFontSize, pbOK);
  setTabOrder(pbOK, cbFont);
  connect(pbOK, &QPushButton::clicked, this, &frmFont::pbOK_Action);
  cbFont_Open();
  comboFontSize_Open();
  // Filling an empty box selects its first entry, so this is "4" until SetFont is called.
  sizeShown_ = comboFontSize->currentText().toStdString();
}

void frmFont::cbFont_Open() {
  cbFont->clear();
  cbFont->addItems({QStringLiteral("Arial"), QStringLiteral("Times"), QStringLiteral("Courier")});
}

void frmFont::comboFontSize_Open() {
  comboFontSize->clear();
  for (int size = 4; size <= 18; ++size) comboFontSize->addItem(QString::number(size));
}

void frmFont::SetFont(const std::string& text) {
  // Stored before parsing, so a dismissed dialog hands back the caller's exact text.
  returnFont = text;
  qv::FontChoice c = qv::parseFontText(text);
  setText(cbFont, c.font);
  setText(comboFontSize, c.size);
  sizeShown_ = comboFontSize->currentText().toStdString();
  if (c.bold) cbBold->setChecked(true);
  if (c.italic) cbItalic->setChecked(true);
  if (c.underline) cbUnderline->setChecked(true);
  update();
}

void frmFont::pbOK_Action() {
  qv::FontChoice c;
  c.font = cbFont->currentText().toStdString();
  // The size is a number, written with a point: a decimal comma would split the font text.
  if (!qv::typed::acceptInto(*comboFontSize->lineEdit(), {"Size", qv::typed::Kind::Number}, sizeShown_)) return;
  // Read only after the check has passed; a refused size returns above with the dialog open and
  // returnFont unchanged.
  c.size = comboFontSize->currentText().toStdString();
  c.bold = cbBold->isChecked();
  c.italic = cbItalic->isChecked();
  c.underline = cbUnderline->isChecked();
  returnFont = qv::fontText(c);
  hide();
  done(QDialog::Accepted);
}
