#include "ui/editors/TemplateEditorWindows.h"

#include <QApplication>

#include "ui/editors/frmEditColumns.h"
#include "ui/editors/frmEditPage.h"

namespace qv {

bool TemplateEditorWindows::editPage(clsTemplateData& tpl) {
  frmEditPage window(QApplication::activeWindow());
  window.initialize(tpl);
  return window.result() == QDialog::Accepted;
}

bool TemplateEditorWindows::editColumns(clsTemplateData& tpl) {
  frmEditColumns window(QApplication::activeWindow());
  window.initialize(tpl);
  return window.result() == QDialog::Accepted;
}

}  // namespace qv
