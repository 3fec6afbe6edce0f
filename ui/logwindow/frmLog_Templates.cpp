// The template list and the commands of its context menu.
#include <QApplication>
#include <QMenu>

#include <system_error>

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/SupportFolders.h"
#include "base/AppState.h"
#include "base/Dialogs.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "model/XmlFile.h"
#include "model/clsFileData.h"
#include "template/clsTemplateData.h"
#include "ui/controls/ituneslist.h"
#include "ui/logwindow/frmLog.h"

namespace fs = std::filesystem;


void frmLog::FillTemplates() {
  lbTemplates->Clear();
  const fs::path& folder = qv::appState().fTemplates;
  std::error_code ec;
  if (folder.empty() || !fs::is_directory(folder, ec)) return;
  const std::string ext = QuorvixTemplateFileType::Template().extension();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    std::string last = name.size() < 4 ? name : name.substr(name.size() - 4);
    if (qv::toLowerCase(last) == ext) lbTemplates->addValue(name);
  }
}

std::string frmLog::selectedTemplate() const {
  int r = lbTemplates->ListIndex();
  if (r < 1 || r > lbTemplates->LastIndex()) return {};
  return lbTemplates->Cell(r, 0);
}

int frmLog::selectedTemplateRow() const { return lbTemplates->ListIndex(); }

void frmLog::selectTemplateRow(int row) {
  if (row >= 1 && row <= lbTemplates->LastIndex()) lbTemplates->setListIndex(row);
}



bool frmLog::lbTemplates_CellClick(int, int, int, int) {
  lbLogs->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct Restore {
    frmLog* w;
    ~Restore() {
      QApplication::restoreOverrideCursor();
      w->lbTemplates->setEnabled(true);
      w->lbLogs->setEnabled(true);
    }
  } restore{this};
  try {
    SetHeaders();
    SetLabTitles();
  } catch (const std::exception& e) {
    // The captions and titles stay as they were.
    qv::dialogs().showMessage("The template could not be read. " + std::string(e.what()), qv::MessageKind::Error);
  }
  // The click records the choice in the current log; another template than the log had is a
  // change of the project, which is then saved or asked about like any other.
  const int n = currentLog();
  if (!validLog(n)) return false;
  const std::string chosen = qv::toLowerCase(selectedTemplate());
  if (qv::equalsIgnoreCase(fd->Logs[n]->TemplateName, chosen)) return false;
  fd->Logs[n]->TemplateName = chosen;
  setContentsChanged(true);
  return false;
}

QMenu* frmLog::lbTemplates_ConstructContextualMenu() {
  auto* menu = new QMenu(this);
  for (const char* caption : {"Edit Columns", "Edit Page Settings", "Edit Fence Settings", "-", "New Template",
                              "Copy Template", "Delete Template"}) {
    if (std::string(caption) == "-") menu->addSeparator();
    else menu->addAction(QString::fromUtf8(caption));
  }
  return menu;
}

bool frmLog::lbTemplates_ContextualMenuAction(const QString& caption) {
  const QString c = caption.toLower();
  if (c == "edit columns") ToolsEditColumns();
  else if (c == "edit page settings") ToolsEditPage();
  else if (c == "edit fence settings") ToolsEditFence();
  else if (c == "new template") ToolsNewTemplate();
  else if (c == "copy template") ToolsCopyTemplate();
  else if (c == "delete template") ToolsDeleteTemplate();
  return true;
}

bool frmLog::editTemplate(int which) {
  std::string name = selectedTemplate();
  int row = selectedTemplateRow();
  // Without a selected template there is nothing to edit and no file is touched.
  if (name.empty()) return false;
  bool failed = false;
  if (MiscExtends::Contains(qv::appState().masterTemplateName, name)) {
    qv::dialogs().showMessage("Please copy the master template file before editing.", qv::MessageKind::Warning);
  } else {
    // A template that cannot be read, or a folder it cannot be saved into, is told to the user;
    // the file stays as it was.
    try {
      clsTemplateData tpl;
      tpl.OpenTemplate(qv::appState().fTemplates / name, false);
      if (which == 0 || which == 1) {
        tpl.fd = fd;
        if (which == 0) tpl.EditColumns();
        else tpl.EditPage();
        tpl.SaveTemplate();
      } else {
        auto& dialog = fenceDialog();
        if (dialog && fd && dialog(*fd, tpl, false).print) tpl.SaveTemplate();
      }
    } catch (const qv::XmlReadError& e) {
      failed = true;
      qv::dialogs().showMessage("The template " + name + " could not be opened: " + e.what(), qv::MessageKind::Error);
    } catch (const qv::FileWriteError& e) {
      failed = true;
      qv::dialogs().showMessage("The template " + name + " could not be saved: " + e.what(), qv::MessageKind::Error);
    }
  }
  FillTemplates();
  selectTemplateRow(row);
  return !failed;
}

void frmLog::ToolsEditColumns() { editTemplate(0); }

void frmLog::ToolsEditPage() {
  if (!editTemplate(1)) return;
  SetHeaders();
  SetLabTitles();
}

void frmLog::ToolsEditFence() { editTemplate(2); }

namespace {

qv::FileRequest templateFileRequest() {
  qv::FileRequest r;
  r.title = "New Template Name";
  r.initialFolder = qv::appState().fTemplates;
  r.extensions = qv::filterExtensions(QuorvixTemplateFileType::All);
  return r;
}

void selectByName(frmLog* w, const fs::path& file) {
  const std::string name = file.filename().string();
  for (int r = 1; r <= w->lbTemplates->LastIndex(); ++r)
    if (w->lbTemplates->Cell(r, 0) == name) {
      w->lbTemplates->setListIndex(r);
      return;
    }
}

}  // namespace

void frmLog::ToolsNewTemplate() {
  auto file = qv::dialogs().chooseSaveFile(templateFileRequest());
  if (!file) return;
  try {
    qv::writeFileReplacing(*file, qv::masterTemplateText());
  } catch (const std::exception& e) {
    qv::dialogs().showMessage("The template " + file->filename().string() + " could not be written: " + e.what(),
                              qv::MessageKind::Error);
    return;
  }
  FillTemplates();
  selectByName(this, *file);
  SetHeaders();
  SetLabTitles();
}

void frmLog::ToolsCopyTemplate() {
  std::string name = selectedTemplate();
  if (name.empty()) return;
  auto file = qv::dialogs().chooseSaveFile(templateFileRequest());
  if (!file) return;
  if (fs::exists(*file)) {
    qv::dialogs().showMessage("This template already exists.  Please choose a different name.",
                              qv::MessageKind::Warning);
    return;
  }
  std::error_code ec;
  fs::copy_file(qv::appState().fTemplates / name, *file, ec);
  if (ec) {
    qv::dialogs().showMessage("The template " + name + " could not be copied: " + ec.message(), qv::MessageKind::Error);
    return;
  }
  if (App* a = App::instance()) a->FillAllTemplates();
  else FillTemplates();
  selectByName(this, *file);
}

void frmLog::ToolsDeleteTemplate() {
  std::string name = selectedTemplate();
  if (name.empty()) return;
  qv::DialogRequest q;
  q.icon = 1;
  q.message = "You are about to permanently delete template " + name + ". Do you want to continue?";
  q.actionCaption = "Delete Template " + name;
  q.cancelCaption = "Cancel";
  if (qv::dialogs().ask(q) != qv::DialogButton::Action) return;
  std::error_code ec;
  if (!fs::remove(qv::appState().fTemplates / name, ec) || ec) {
    if (ec)
      qv::dialogs().showMessage("The template " + name + " could not be deleted: " + ec.message(),
                                qv::MessageKind::Error);
    return;
  }
  if (App* a = App::instance()) a->FillAllTemplates();
  else FillTemplates();
  selectTemplateRow(1);
}

