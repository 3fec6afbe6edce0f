// Typing into a field of a tabbed window as a user would: the field's tab shown, the field given
// the keyboard and its old text selected, then the keys; and into a cell of a list box.
#pragma once

#include <QLineEdit>
#include <QTabWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "ui/controls/ZtListBox.h"

namespace qv::test {

inline void typeInto(QTabWidget* tabs, QLineEdit* field, const char* text) {
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->widget(i)->isAncestorOf(field)) tabs->setCurrentIndex(i);
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, text);
}

// Types into a cell of a list box: a click opens its editor, Return ends the edit.
inline void typeIntoCell(ZtListBox* list, int row, int column, const char* text) {
  const QModelIndex index = list->model().index(row, column);
  list->scrollTo(index);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
  QLineEdit* editor = list->ActiveCell();
  ASSERT_NE(editor, nullptr) << "the cell did not open for editing";
  editor->selectAll();
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
}

}  // namespace qv::test
