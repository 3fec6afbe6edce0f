/*
 * Converts text on its way in and out, so a "//" given to SetText comes back from GetText as "\\".
 */
#include "ui/controls/ZtTextArea.h"

#include "base/TextUtil.h"
#include "model/MiscExtends.h"

ZtTextArea::ZtTextArea(QWidget* parent) : QPlainTextEdit(parent) {}

std::string ZtTextArea::GetText() const {
  return qv::replaceAll(toPlainText().toStdString(), MiscExtends::LineEnd, "\\\\");
}

void ZtTextArea::SetText(const std::string& value) {
  setPlainText(QString::fromStdString(MiscExtends::ReplaceAllLineEndings(value)));
}
