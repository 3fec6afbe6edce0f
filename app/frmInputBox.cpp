/*
 * Asks one question in a modal box and returns the text of its answer field. GetString sets the
 * field's mode, lays out the box from top to bottom, runs it and reads the field. The oneLine flag
 * is shared by the field and the box: the field passes Enter up, and the box's keyPressEvent turns
 * it into OK or Cancel. The text comes back after Cancel too, so a caller must look at Cancelled
 * to tell the two apart.
 */
#include "app/frmInputBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextCursor>

namespace {

bool isEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

// The answer field. Made a one-line field, it holds one line: Enter is left to the box, which
// takes it for OK, and a text pasted or dropped into it has its line breaks made blanks.
class ResponseField : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;
  bool oneLine = false;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (oneLine && isEnter(event)) {
      // An ignored key event goes on to the parent widget, which is how Enter reaches
      // frmInputBox::keyPressEvent.
      event->ignore();
      return;
    }
    QPlainTextEdit::keyPressEvent(event);
  }
  void insertFromMimeData(const QMimeData* source) override {
    if (!oneLine || !source->hasText()) {
      QPlainTextEdit::insertFromMimeData(source);
      return;
    }
    // Breaks at either end are dropped and each run of breaks inside becomes one blank: "a\r\nb\n"
    // is inserted as "a b". The ends have to be done first, or they would turn into blanks as
    // well.
    static const QRegularExpression outer(QStringLiteral("^[\\r\\n\\x{2028}\\x{2029}]+|[\\r\\n\\x{2028}\\x{2029}]+$"));
    static const QRegularExpression inner(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+"));
    QString text = source->text();
    text.remove(outer);
    text.replace(inner, QStringLiteral(" "));
    insertPlainText(text);
  }
};

}  // namespace

frmInputBox::frmInputBox(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Untitled"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  resize(392, 170);
  setMinimumSize(64, 64);
  stPrompt = new QLabel(QStringLiteral("Please Input Data"), this);
  stPrompt->setGeometry(12, 8, 360, 25);
  taResponse = new ResponseField(this);
  taResponse->setGeometry(12, 44, 368, 82);
  // Tab moves on to the buttons instead of being typed into the answer.
  taResponse->setTabChangesFocus(true);
  pbCancel = new QPushButton(QStringLiteral("Cancel"), this);
  pbCancel->setGeometry(208, 138, 80, 25);
  // With autoDefault off on both buttons, neither becomes the dialog's default button, so what
  // Enter does is decided in keyPressEvent.
  pbCancel->setAutoDefault(false);
  pbOK = new QPushButton(QStringLiteral("OK"), this);
  pbOK->setGeometry(300, 138, 80, 25);
  pbOK->setAutoDefault(false);
  connect(pbOK, &QPushButton::clicked, this, &frmInputBox::pbOK_Action);
  connect(pbCancel, &QPushButton::clicked, this, &frmInputBox::pbCancel_Action);
}

std::string frmInputBox::GetString(const std::string& prompt, const std::string& defaultText, const std::string& title,
                                   bool multiLine, bool allowCancel) {
  if (!multiLine) {
    static_cast<ResponseField*>(taResponse)->oneLine = true;
    taResponse->setLineWrapMode(QPlainTextEdit::NoWrap);
    taResponse->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    taResponse->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is set before anything below is placed, because the buttons and the window are
    // measured from the field. One line with a prompt gives: field at 8 + 25 = 33, buttons at 33 +
    // 25 + 10 = 68, window height 68 + 25 + 10 = 103.
    taResponse->resize(taResponse->width(), 25);
  }
  if (!prompt.empty()) {
    stPrompt->setText(QString::fromStdString(prompt));
    stPrompt->show();
    taResponse->move(taResponse->x(), stPrompt->y() + stPrompt->height());
  } else {
    stPrompt->hide();
    taResponse->move(taResponse->x(), stPrompt->y());
  }
  pbOK->move(pbOK->x(), taResponse->y() + taResponse->height() + 10);
  pbCancel->move(pbCancel->x(), pbOK->y());
  pbCancel->setVisible(allowCancel);
  // The enabled state is also what reject() asks to learn whether the box may be cancelled.
  pbCancel->setEnabled(allowCancel);
  resize(width(), pbOK->y() + pbOK->height() + 10);
  taResponse->setPlainText(QString::fromStdString(defaultText));
  setWindowTitle(QString::fromStdString(title));
  taResponse->selectAll();
  // The keyboard is in the answer field as the box opens, so what is typed at once replaces the
  // proposed answer; Enter still means OK.
  taResponse->setFocus(Qt::ActiveWindowFocusReason);
  exec();
  return taResponse->toPlainText().toStdString();
}

void frmInputBox::pbOK_Action() {
  Cancelled = false;
  hide();
  done(QDialog::Accepted);
}

void frmInputBox::pbCancel_Action() {
  Cancelled = true;
  hide();
  done(QDialog::Rejected);
}

void frmInputBox::reject() {
  // QDialog sends both Escape and a request to close the window here. With Cancel disabled nothing
  // happens and the box stays open until OK.
  if (pbCancel->isEnabled()) pbCancel_Action();
}

void frmInputBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  raise();
  activateWindow();
}

void frmInputBox::keyPressEvent(QKeyEvent* event) {
  if (static_cast<ResponseField*>(taResponse)->oneLine && isEnter(event)) {
    if (focusWidget() == pbCancel && pbCancel->isEnabled()) pbCancel_Action();
    else pbOK_Action();
    return;
  }
  QDialog::keyPressEvent(event);
}
