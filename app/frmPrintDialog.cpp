/*
 * Builds the options at fixed positions and turns the closing button into plain fields. Print
 * copies two checkboxes into printKey and printColor; Cancel and Escape set only cancelled, so
 * both fields then keep their earlier values. The other controls are not copied and have to be
 * read from the widgets themselves.
 */
#include "app/frmPrintDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmPrintDialog::frmPrintDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Print Options"));
  resize(540, 253);
  setMinimumSize(64, 64);
  auto box = [this](const char* text, int x, int y, int w) {
    auto* c = new QCheckBox(QString::fromUtf8(text), this);
    c->setGeometry(x, y, w, 25);
    c->setChecked(true);
    return c;
  };
  cbColor = box("Print in Color", 20, 20, 156);
  cbBackColor = box("Print hatch background color", 20, 52, 205);
  cbPrintLog = box("Print Log(s)", 20, 84, 100);
  // Stays checked, and being disabled it cannot be cleared by the user.
  cbPrintLog->setEnabled(false);
  cbPrintKey = box("Print Key", 20, 114, 100);
  Label11 = new QLabel(QStringLiteral("Key Title"), this);
  Label11->setGeometry(20, 151, 73, 25);
  tfKeyTitle = new QLineEdit(this);
  tfKeyTitle->setGeometry(98, 151, 199, 25);
  Label1 = new QLabel(QStringLiteral("Key Figure No."), this);
  Label1->setGeometry(316, 151, 100, 25);
  tfKeyFigureNumber = new QLineEdit(this);
  tfKeyFigureNumber->setGeometry(421, 151, 87, 25);
  Label12 = new QLabel(QStringLiteral("Note: some of these can be permanently set in the template page options."), this);
  Label12->setGeometry(316, 20, 215, 69);
  Label12->setWordWrap(true);
  Label12->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  pbCancel = new QPushButton(QStringLiteral("Cancel"), this);
  pbCancel->setGeometry(348, 213, 80, 25);
  pbPrint = new QPushButton(QStringLiteral("Print"), this);
  pbPrint->setGeometry(440, 213, 80, 25);
  pbPrint->setDefault(true);
  connect(pbPrint, &QPushButton::clicked, this, &frmPrintDialog::pbPrint_Action);
  connect(pbCancel, &QPushButton::clicked, this, &frmPrintDialog::pbCancel_Action);
}

void frmPrintDialog::pbPrint_Action() {
  printKey = cbPrintKey->isChecked();
  printColor = cbColor->isChecked();
  // Cleared here as well as in the declaration, so a dialog shown again after a Cancel does not
  // still count as cancelled.
  cancelled = false;
  hide();
  done(QDialog::Accepted);
}

void frmPrintDialog::pbCancel_Action() {
  cancelled = true;
  hide();
  // done() does not pass through reject(), which is why this handler sets the flag itself.
  done(QDialog::Rejected);
}

// Escape and the window's close button print nothing, as Cancel does.
void frmPrintDialog::reject() {
  cancelled = true;
  QDialog::reject();
}
