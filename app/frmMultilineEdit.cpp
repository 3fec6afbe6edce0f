/*
 * Edits a stored one-line text as several lines in a modal window. EditText converts the text with
 * toLines, runs the window and converts the result back with toStored, whichever way the window
 * was closed. The two controls have no layout object, so place() positions them again at each
 * resize.
 */
#include "app/frmMultilineEdit.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>

#include "model/MiscExtends.h"

frmMultilineEdit::frmMultilineEdit(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString());
  resize(600, 206);
  setMinimumSize(64, 64);
  taEditor = new QPlainTextEdit(this);
  taEditor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  taEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  pbDone = new QPushButton(QStringLiteral("Done"), this);
  pbDone->setAutoDefault(false);
  connect(pbDone, &QPushButton::clicked, this, &frmMultilineEdit::pbDone_Action);
  place();
}

// The editor keeps to all four sides, Done to the bottom-right corner.
void frmMultilineEdit::place() {
  // At 600 by 206 the editor is 560 by 134 and ends at 154; Done starts at 166, leaving 12 between
  // them and 20 below the button.
  taEditor->setGeometry(20, 20, width() - 40, height() - 72);
  pbDone->setGeometry(width() - 100, height() - 40, 80, 20);
}

void frmMultilineEdit::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  place();
}

QString frmMultilineEdit::toLines(const std::string& stored) {
  return QString::fromStdString(MiscExtends::ReplaceAllLineEndings(stored));
}

std::string frmMultilineEdit::toStored(const QString& lines) {
  QString t = lines;
  // CR LF pairs become a single LF first, otherwise the CR would stay in the stored text. "a\r\nb"
  // ends as a, two backslashes, b.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QStringLiteral("\n"), QStringLiteral("\\\\"));
  return t.toStdString();
}

std::string frmMultilineEdit::EditText(const std::string& text) {
  taEditor->setPlainText(toLines(text));
  exec();
  return toStored(taEditor->toPlainText());
}

void frmMultilineEdit::pbDone_Action() {
  hide();
  done(QDialog::Accepted);
}
