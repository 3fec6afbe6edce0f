#include "ui/editors/PatternList.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "patterns/clsPatternDefinitions.h"

void DisplayPatterns(const clsPatternDefinitions& library, QComboBox* list) {
  const QSignalBlocker quiet(list);
  const QString text = list->currentText();
  list->clear();
  for (const std::string& id : library.GetArray()) list->addItem(QString::fromStdString(id));
  list->setCurrentIndex(-1);
  list->setEditText(text);
}
