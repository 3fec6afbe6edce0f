/*
 * Fills a combo box with fixed names, then clears the selection that adding the first one makes.
 */
#include "ui/controls/PaperSizePopup.h"

PaperSizePopup::PaperSizePopup(QWidget* parent) : QComboBox(parent) {
  for (const char* name : {"Letter", "LetterR", "Legal", "LegalR", "Tabloid", "TabloidR", "A4", "A4R", "A5", "A5R"}) {
    addItem(QString::fromLatin1(name));
  }
  setCurrentIndex(-1);
}
