/*
 * Typed keys reach the combo box through an event filter on its line edit, before the line edit
 * handles them. The filter turns a plain key press into one character and offers it to KeyDown,
 * which completes it from the entries or passes it to the holder's handler. A true answer swallows
 * the key; otherwise the line edit inserts it as usual.
 */
#include "ui/controls/ZtComboBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "base/TextUtil.h"
#include "ui/controls/FwListBox.h"

ZtComboBox::ZtComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // Qt's own completer would compete with the completion in KeyDown.
  setCompleter(nullptr);
  setInsertPolicy(QComboBox::NoInsert);
  lineEdit()->installEventFilter(this);
}

bool ZtComboBox::KeyDown(const QString& key) {
  QLineEdit* edit = lineEdit();
  if (bAutoComplete) {
    QString text = edit->text();
    int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    int length = edit->hasSelectedText() ? static_cast<int>(edit->selectedText().size()) : 0;
    // The key replaces the selection. With the entry "Sandy clay" and "Sa" typed, "n" gives "San":
    // the edit shows the whole entry with "dy clay" selected, so a following "d" overwrites that
    // tail and completes again.
    QString typed = length > 0 ? text.left(start) + text.mid(start + length) + key : text + key;
    int caret = start + 1;
    QString head;
    QString rest;
    int n = static_cast<int>(typed.size());
    for (int i = 0; i < count(); ++i) {
      QString entry = itemText(i);
      if (entry.size() == n || entry.size() < n) continue;
      if (qv::equalsIgnoreCase(entry.left(n).toStdString(), typed.toStdString())) {
        head = entry.left(n);
        rest = entry.mid(n);
        break;
      }
    }
    // Completion needs the caret or selection to reach the end of the text; a key typed in the
    // middle is an ordinary edit.
    if (!rest.isEmpty() && start + length == text.size()) {
      edit->setText(bCorrectCase ? head + rest : typed.left(caret) + rest);
      edit->setSelection(caret, static_cast<int>(rest.size()));
      return true;
    }
  }
  return events.KeyDown ? events.KeyDown(key.toStdString()) : false;
}

bool ZtComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit()) {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      int code = FwListBox::keyCode(*key);
      if (code != 0 && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        if (KeyDown(QString(QChar(code)))) return true;
      }
    } else if (event->type() == QEvent::FocusIn) {
      // After the line edit's own focus handling, which may place the caret.
      QLineEdit* edit = lineEdit();
      QTimer::singleShot(0, edit, [edit] { edit->setSelection(0, static_cast<int>(edit->text().size())); });
    }
  }
  return QComboBox::eventFilter(watched, event);
}
