// Typing into a field of a tabbed window as a user would: the field's tab shown, the field given
// the keyboard and its old text selected, then the keys.
#pragma once

#include <QLineEdit>
#include <QTabWidget>
#include <QtTest/QTest>

namespace qv::test {

inline void typeInto(QTabWidget* tabs, QLineEdit* field, const char* text) {
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->widget(i)->isAncestorOf(field)) tabs->setCurrentIndex(i);
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, text);
}

}  // namespace qv::test
