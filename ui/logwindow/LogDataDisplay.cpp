// Showing a log in the window, and the parts of the window that follow the selected template:
// the header captions, multi-line fields, project block and figure caption, the laboratory
// column titles, and the backfill materials.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

#include "base/AppState.h"
#include "base/Dialogs.h"
#include "base/TextUtil.h"
#include "model/XMLExtends.h"
#include "model/clsFileData.h"
#include "patterns/clsPatternDefinitions.h"
#include "template/clsTemplateData.h"
#include "ui/controls/ZtLabel.h"
#include "ui/controls/ZtListBox.h"
#include "ui/controls/ZtTextArea.h"
#include "ui/controls/ZtTextField.h"
#include "ui/controls/ituneslist.h"
#include "ui/logwindow/DataLists.h"
#include "ui/logwindow/LogDataControls.h"
#include "ui/logwindow/LogDataRows.h"
#include "ui/logwindow/frmLog.h"

void clsFileData::Display(frmLog& w, int index) {
  // An index outside the project fails here, before any control has changed.
  (void)Logs.at(static_cast<std::size_t>(index));
  // Whatever happens below, the two lists take clicks again and the pointer is the usual one.
  struct Restore {
    frmLog& w;
    bool cursor = false;
    ~Restore() {
      if (cursor) QApplication::restoreOverrideCursor();
      w.displayingLog = -1;
      w.lbTemplates->setEnabled(true);
      w.lbLogs->setEnabled(true);
    }
  } restore{w};
  // The controls' change handlers run while they are filled; they store into the log shown.
  w.displayingLog = index;
  auto log = [&]() -> LogData& { return *Logs.at(static_cast<std::size_t>(index)); };
  DisplayFigure(log(), *w.tfFigure);
  DisplayOffset(log(), *w.tfOffset, *w.tfFirstTick);
  DisplayUnits(log(), *w.pmInput, *w.pmOutput);
  DisplayHeaders(log(), w.taInput);
  DisplayFreeFormProjectInfo(log(), *w.txtProject);
  DisplayAutoHeaders(log(), *w.checkAutoDepth, *w.checkAutoSamplers);
  DisplayLayers(log(), *w.lbLayers);
  DisplayWater(log(), *w.lbWater);
  DisplaySamples(log(), *w.lbSamples);
  DisplayRecoveries(log(), *w.lbRecoveries);
  DisplayImages(log(), *w.lbImages);
  DisplayWell(log(), *w.lbBackfill, *w.lbLabels, w.pmPipe->currentIndex(), *w.pmPipe, *w.lbPipe, *w.lbSlotted);

  const std::string wanted = qv::toLowerCase(log().TemplateName);
  for (int row = 1; row < w.lbTemplates->RowCount(); ++row) {
    if (qv::toLowerCase(w.lbTemplates->Cell(row, 0)) != wanted) continue;
    w.selectTemplateRow(row);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    restore.cursor = true;
    w.showTemplateSetup();
    return;
  }
}

void frmLog::showTemplateSetup() {
  try {
    SetHeaders();
    SetLabTitles();
    lbSamples->FitAllColumns();
  } catch (const std::exception& e) {
    // The log is shown whole by now; the captions and titles stay as they were.
    qv::dialogs().showMessage("The template could not be read. " + std::string(e.what()), qv::MessageKind::Error);
  }
}

void frmLog::SetHeaders() {
  const std::string name = selectedTemplate();
  if (name.empty()) return;
  clsTemplateData tpl;
  tpl.OpenTemplate(qv::appState().fTemplates / name, false);
  for (const Header& h : tpl.Headers) {
    // A field that names no input of the window is passed over.
    std::optional<int> i = qv::rows::headerInputIndex(h.ScreenCaptionIndex);
    if (!i) continue;
    stInput[static_cast<std::size_t>(*i)]->setText(QString::fromStdString(h.ScreenLabel));
    taInput[static_cast<std::size_t>(*i)]->HandlesMultiline = h.Multiline;
  }
  const bool freeForm = tpl.TitleBlock && XMLExtends::ToBoolean(tpl.TitleBlock->FreeFormProjectInfo);
  txtProject->setVisible(freeForm);
  lblProjectInfo->setVisible(freeForm);
  for (int i = 0; i < 3; ++i) {
    stInput[static_cast<std::size_t>(i)]->setVisible(!freeForm);
    taInput[static_cast<std::size_t>(i)]->setVisible(!freeForm);
  }
  if (freeForm && txtProject->toPlainText().isEmpty())
    txtProject->setPlainText(QString::fromStdString(qv::rows::composedProjectInfo(
        taInput[0]->text().toStdString(), taInput[1]->text().toStdString(), taInput[2]->text().toStdString())));
  for (const ::PageItem& item : *tpl.PageItem)
    if (qv::toLowerCase(item.Type) == "figure") stFigure->setText(QString::fromStdString(qv::rows::figureCaption(item.Label)));
}

void frmLog::SetLabTitles() {
  const std::string name = selectedTemplate();
  if (name.empty()) return;
  clsTemplateData tpl;
  tpl.OpenTemplate(qv::appState().fTemplates / name, true);
  for (const ::Column& column : tpl.Column) {
    const std::string type = qv::toLowerCase(column.getColumnType());
    if (type.rfind("custom col", 0) != 0 || type.empty()) continue;
    const char last = type.back();
    if (last < '1' || last > '7') continue;
    lbSamples->setHeading(last - '0' + 5, column.ScreenTitle);
  }
  lbSamples->FitAllColumns();
  lbSamples->Refresh(false);
}

void frmLog::UpdateWellMaterials() {
  std::vector<std::string> ids;
  try {
    clsPatternDefinitions library(clsPatternDefinitions::material);
    library.Load();
    ids = library.GetArray();
  } catch (const std::exception&) {
    // A library that cannot be read offers no materials; the material editor says why.
  }
  qv::lists::setMaterialChoices(*lbBackfill, qv::rows::sortedMaterialIds(std::move(ids)));
}
