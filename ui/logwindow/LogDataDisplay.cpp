// Filling the window from a log. Until the data tabs are built, showing a log only gives the
// lists back to the user.
#include "base/AppState.h"
#include "model/clsFileData.h"
#include "template/clsTemplateData.h"
#include "ui/controls/ituneslist.h"
#include "ui/logwindow/frmLog.h"

void clsFileData::Display(frmLog& window, int) {
  window.lbLogs->setEnabled(true);
  window.lbTemplates->setEnabled(true);
}

void frmLog::UpdateWellMaterials() {}

// The header panel and the laboratory titles follow the selected template once the data tabs
// are built; until then the template is only read, so that a broken one is reported.
void frmLog::SetHeaders() {
  const std::string name = selectedTemplate();
  if (name.empty()) return;
  clsTemplateData tpl;
  tpl.OpenTemplate(qv::appState().fTemplates / name, false);
}

void frmLog::SetLabTitles() {
  const std::string name = selectedTemplate();
  if (name.empty()) return;
  clsTemplateData tpl;
  tpl.OpenTemplate(qv::appState().fTemplates / name, true);
}
