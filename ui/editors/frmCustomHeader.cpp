/*
 * Builds a fixed-size modal dialog by absolute coordinates and copies one header's fields into its
 * controls and back. The constructor creates the controls and fills the font list; SetData has to
 * run next, because it keeps the pointer that SaveData writes through. The header's values are
 * text, so font, alignment and the print flag are translated to and from control states. Pressing
 * OK runs cmdOK_Action, which stores everything and then ends the dialog with Accepted.
 */
#include "ui/editors/frmCustomHeader.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "base/TextUtil.h"
#include "model/XMLExtends.h"
#include "template/Header.h"
#include "ui/controls/TypedNumber.h"
#include "ui/controls/ZtLabel.h"
#include "ui/controls/ZtPushButton.h"

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The constructor passes an empty place, since placed sets the real geometry afterwards. placed
// also starts from the font set here, so the italic survives the move into a group.
ZtLabel* caption(QWidget* parent, const QString& text, QRect place, bool italic) {
  auto* label = new ZtLabel(text, parent);
  label->setGeometry(place);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (italic) {
    QFont font = label->font();
    font.setItalic(true);
    label->setFont(font);
  }
  return label;
}

// The bold set for the title also reaches child widgets through Qt's font inheritance, which is
// why placed switches it off again on whatever it puts into the box.
QGroupBox* group(QWidget* parent, const QString& title, QRect place) {
  auto* box = new QGroupBox(title, parent);
  box->setGeometry(place);
  QFont font = box->font();
  font.setBold(true);
  box->setFont(font);
  return box;
}

// The controls inside a group are placed in window coordinates, as the window is drawn.
template <typename W>
W* placed(W* widget, QGroupBox* box, QRect windowPlace) {
  // The parent has to be set first: the geometry is relative to it, and the font read below then
  // includes the bold of the box.
  widget->setParent(box);
  // Subtracting the box's corner turns window coordinates into box coordinates. In Frame1 at (6,
  // 10), a field given as (81, 28) lands at (75, 18).
  widget->setGeometry(windowPlace.translated(-box->x(), -box->y()));
  QFont font = widget->font();
  font.setBold(false);
  widget->setFont(font);
  return widget;
}

QPlainTextEdit* labelArea() {
  auto* area = new QPlainTextEdit;
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab moves on to the next control instead of entering a tab character in the label.
  area->setTabChangesFocus(true);
  return area;
}

}  // namespace

frmCustomHeader::frmCustomHeader(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Modify Header Text"));
  // With only the title hint added, the frame offers no close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(418, 514);
  setModal(true);

  // Holds the addresses of the member pointers, because the controls do not exist yet; the loop
  // below writes each new control through its address into the class.
  struct LabelGroup {
    QGroupBox** box;
    const char* title;
    int top;
    ZtLabel** defaultLine;
    QPlainTextEdit** area;
  };
  const LabelGroup groups[] = {
      {&Frame1, "Screen Text", 10, &txtScreenDefault, &txtScreen},
      {&Frame2, "Printed Text (English Units)", 110, &txtPrintedDefaultE, &txtPrintedE},
      {&Frame3, "Printed Text (Metric Units)", 210, &txtPrintedDefaultM, &txtPrintedM},
  };
  for (const LabelGroup& g : groups) {
    *g.box = group(this, QString::fromLatin1(g.title), QRect(6, g.top, 400, 100));
    // The metric group's rows sit one pixel lower than the other two.
    const int row = g.top + 18 + (g.top == 210 ? 1 : 0);
    // A group with top 10 has its rows at 28 and 53; the metric group with top 210 has them at 229
    // and 254.
    placed(caption(nullptr, QStringLiteral("Default:"), {}, true), *g.box, QRect(10, row, 68, 25));
    *g.defaultLine = placed(new ZtLabel, *g.box, QRect(81, row, 317, 25));
    placed(caption(nullptr, QStringLiteral("Current:"), {}, true), *g.box, QRect(10, row + 25, 68, 25));
    *g.area = placed(labelArea(), *g.box, QRect(81, row + 25, 317, 50));
  }

  frameOptions = group(this, QStringLiteral("Options (coords relative to enclosing box)"), QRect(6, 310, 400, 155));
  struct Field {
    const char* label;
    QRect labelPlace;
    QLineEdit** field;
    QRect fieldPlace;
  };
  const Field fields[] = {
      {"X-Coord", QRect(18, 330, 60, 25), &txtX, QRect(81, 330, 60, 25)},
      {"Y-Coord", QRect(18, 356, 60, 25), &txtY, QRect(81, 356, 60, 25)},
      {"Width", QRect(17, 382, 60, 25), &txtWidth, QRect(81, 382, 60, 25)},
      {"Height", QRect(17, 409, 60, 25), &txtHeight, QRect(81, 409, 60, 25)},
      {"Fontsize", QRect(264, 356, 60, 25), &txtFontSize, QRect(328, 356, 60, 25)},
      {"Value Fontsize", QRect(198, 382, 126, 25), &txtValueFontSize, QRect(328, 382, 60, 25)},
  };
  for (const Field& f : fields) {
    placed(caption(nullptr, QString::fromLatin1(f.label), {}, false), frameOptions, f.labelPlace);
    *f.field = placed(new QLineEdit, frameOptions, f.fieldPlace);
  }
  pmFont = placed(new QComboBox, frameOptions, QRect(188, 330, 200, 25));
  // Has to follow the creation of pmFont and come before SetData, which searches this list.
  pmFont_Open();

  auto* alignGroup = new QButtonGroup(this);
  const char* alignCaptions[] = {"Left", "Center", "Right"};
  const int alignLeft[] = {198, 264, 335};
  // SetData and SaveData rely on the index in optAlign: 0 is left, 1 is center, 2 is right. The
  // captions must keep that order.
  for (int i = 0; i < 3; ++i) {
    optAlign[i] = placed(new QRadioButton(QString::fromLatin1(alignCaptions[i])), frameOptions,
                         QRect(alignLeft[i], 405, 65, 25));
    alignGroup->addButton(optAlign[i], i);
  }
  cbEnabled = placed(new QCheckBox(QStringLiteral("Print this header")), frameOptions, QRect(18, 438, 370, 20));

  cmdOK = new ZtPushButton(QStringLiteral("OK"), this);
  cmdOK->setGeometry(349, 477, 57, 29);
  // Push buttons in a QDialog are auto-default unless told otherwise.
  cmdOK->setAutoDefault(false);
  cmdOK->setDefault(false);
  connect(cmdOK, &QPushButton::clicked, this, &frmCustomHeader::cmdOK_Action);
}

void frmCustomHeader::pmFont_Open() {
  pmFont->clear();
  pmFont->addItems({QStringLiteral("Arial"), QStringLiteral("Courier"), QStringLiteral("Times")});
  // Adding items to an empty combo selects the first one. Going back to -1 lets a font outside the
  // list show as blank, and lets SaveData see that none was picked.
  pmFont->setCurrentIndex(-1);
}

void frmCustomHeader::SetData(Header& header) {
  h = &header;
  txtScreen->setPlainText(qs(h->ScreenLabel));
  txtPrintedE->setPlainText(qs(h->EnglishLabel));
  txtPrintedM->setPlainText(qs(h->MetricLabel));
  txtX->setText(qs(h->x1));
  txtY->setText(qs(h->y1));
  txtWidth->setText(qs(h->Width));
  txtHeight->setText(qs(h->Height));
  // Case is ignored, so a stored "ARIAL" selects "Arial".
  const std::string font = qv::toLowerCase(h->FontName);
  for (int i = 0; i < pmFont->count(); ++i) {
    if (qv::toLowerCase(pmFont->itemText(i).toStdString()) == font) {
      pmFont->setCurrentIndex(i);
      break;
    }
  }
  const std::string align = qv::toLowerCase(h->align);
  // Text other than "center" or "right", empty text included, checks Left, and SaveData then
  // writes "left".
  optAlign[align == "center" ? 1 : align == "right" ? 2 : 0]->setChecked(true);
  txtFontSize->setText(qs(h->FontSize));
  txtValueFontSize->setText(qs(h->ValueFontSize));
  cbEnabled->setChecked(XMLExtends::ToBoolean(h->Enabled));
}

void frmCustomHeader::SaveData() {
  // Without an earlier SetData there is nothing to write to, and OK just closes the window.
  if (!h) return;
  h->ScreenLabel = txtScreen->toPlainText().toStdString();
  h->EnglishLabel = txtPrintedE->toPlainText().toStdString();
  h->MetricLabel = txtPrintedM->toPlainText().toStdString();
  h->x1 = qv::typed::withPoint(*txtX);
  h->y1 = qv::typed::withPoint(*txtY);
  h->Width = qv::typed::withPoint(*txtWidth);
  h->Height = qv::typed::withPoint(*txtHeight);
  // Only three fonts are offered; a header printed in any other keeps its font unless one of
  // the three is chosen, since OK is the only way out of the window.
  if (pmFont->currentIndex() >= 0) h->FontName = qv::toLowerCase(pmFont->currentText().toStdString());
  h->align = optAlign[1]->isChecked() ? "center" : optAlign[2]->isChecked() ? "right" : "left";
  h->FontSize = qv::typed::withPoint(*txtFontSize);
  h->ValueFontSize = qv::typed::withPoint(*txtValueFontSize);
  h->Enabled = cbEnabled->isChecked() ? "True" : "False";
}

void frmCustomHeader::cmdOK_Action() {
  // Storing comes before done, because done lets the modal call return and the opener may use the
  // header straight away.
  SaveData();
  // Hiding ends the modal showing; the controls stay for the opener to read.
  done(QDialog::Accepted);
}

void frmCustomHeader::keyPressEvent(QKeyEvent* event) {
  // Return and Escape press no button here.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
