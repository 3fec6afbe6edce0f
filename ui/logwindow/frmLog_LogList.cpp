// The list of logs: showing a log by a click, new, inserted, copied, deleted and sorted logs.
#include <QAction>
#include <QMenu>

#include "base/Dialogs.h"
#include "base/Host.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/XmlFile.h"
#include "model/clsFileData.h"
#include "ui/logwindow/frmLog.h"
#include "ui/controls/ituneslist.h"

#include <QComboBox>

void frmLog::rebuildLogList() {
  lbLogs->values.clear();
  if (fd)
    for (const auto& log : fd->Logs) lbLogs->values.push_back(log->Label);
  // One redraw for the whole list: the selection rule of the titled list then puts the
  // selection on the first log.
  lbLogs->setListIndex(-1);
  lbLogs->ShowPlaces();
}

bool frmLog::lbLogs_CellClick(int row, int, int, int) {
  if (row < 1) return true;
  lbLogs->setEnabled(false);
  Display(row - 1);
  pmPipe->setCurrentIndex(0);
  return false;
}

QMenu* frmLog::lbLogs_ConstructContextualMenu() {
  auto* menu = new QMenu(this);
  for (const char* caption : {"New Log Above", "New Log Below", "-", "Copy Log", "-", "Delete Log", "-",
                              "Sort Logs By Name"}) {
    if (std::string(caption) == "-") {
      menu->addSeparator();
      continue;
    }
    QAction* item = menu->addAction(QString::fromLatin1(caption));
    // The only log of a project cannot be deleted: the window always shows a log.
    if (std::string(caption) == "Delete Log") item->setEnabled(fd && fd->Logs.size() > 1);
  }
  return menu;
}

bool frmLog::lbLogs_ContextualMenuAction(const QString& caption) {
  const std::string c = qv::toLowerCase(caption.toStdString());
  if (c == "new log above") InsertLog(true);
  else if (c == "new log below") InsertLog(false);
  else if (c == "delete log") DeleteLog();
  else if (c == "copy log") CopyLog(false);
  else if (c == "sort logs by name") SortLogs(lbLogs->ListIndex() >= 1 ? lbLogs->Cell(lbLogs->ListIndex(), 0) : "");
  return true;
}

namespace {

enum class Carry { ProjectInfo, AllHeaders, Blank, Entire };

Carry askCarry(bool copy) {
  qv::DialogRequest q;
  q.icon = 3;
  q.message = copy ? "Would you like to copy the project information, all headers (including project information), "
                     "or the entire log?"
                   : "Would you like to copy the project information, all headers (including project information), "
                     "or create a blank log?";
  q.alternateCaption = "Copy Project Info";
  q.cancelCaption = "Copy All Headers";
  q.actionCaption = copy ? "Copy Entire Log" : "Create Blank Log";
  switch (qv::dialogs().ask(q)) {
    case qv::DialogButton::Alternate:
      return Carry::ProjectInfo;
    case qv::DialogButton::Cancel:
      return Carry::AllHeaders;
    case qv::DialogButton::Action:
      break;
  }
  return copy ? Carry::Entire : Carry::Blank;
}

}  // namespace

static void addLog(frmLog& w, bool above, bool copy) {
  if (!w.fd) return;
  const int r = w.lbLogs->ListIndex();
  auto log = std::make_shared<LogData>();
  int at = static_cast<int>(w.fd->Logs.size());
  int select = at + 1;
  if (w.validLog(r - 1)) {
    const LogData& current = *w.fd->Logs[static_cast<std::size_t>(r - 1)];
    const Carry carry = askCarry(copy);
    const std::size_t last = carry == Carry::ProjectInfo ? 4 : log->Header.size();
    if (carry == Carry::ProjectInfo || carry == Carry::AllHeaders)
      for (std::size_t i = 0; i < last && i < current.Header.size(); ++i) log->Header[i] = current.Header[i];
    if (carry == Carry::Entire) log->SetData(qv::xmlText(current.GetData()));
    at = above ? r - 1 : r;
    select = r;
  }
  w.fd->Logs.insert(w.fd->Logs.begin() + at, log);
  w.rebuildLogList();
  w.lbLogs->setListIndex(select);
  w.Display(select - 1);
  w.setContentsChanged(true);
}

void frmLog::InsertLog(bool above) { addLog(*this, above, false); }

void frmLog::CopyLog(bool above) { addLog(*this, above, true); }

void frmLog::DeleteLog() {
  const int r = lbLogs->ListIndex();
  if (!fd || fd->Logs.size() < 2 || !validLog(r - 1)) return;
  const std::string name = lbLogs->Cell(r, 0);
  qv::DialogRequest q;
  q.icon = 1;
  q.message = "You are about to permanently delete log " + name + ". Do you really want to delete it?";
  q.actionCaption = "Delete Log " + name;
  q.cancelCaption = "Cancel";
  if (qv::dialogs().ask(q) != qv::DialogButton::Action) return;
  fd->Logs.erase(fd->Logs.begin() + (r - 1));
  rebuildLogList();
  lbLogs->setListIndex(1);
  Display(0);
  setContentsChanged(true);
}

void frmLog::SortLogs(const std::string& name) {
  if (!fd) return;
  BackupFile();
  qv::dialogs().showMessage(
      "The original file has been backed up to the backup directory (Click Tools-Open Backup Directory to locate).");
  fd->SortLogs();
  rebuildLogList();
  int found = -1;
  for (int j = 1; j <= lbLogs->LastIndex(); ++j) {
    const std::string text = lbLogs->Cell(j, 0);
    qv::systemLog(std::to_string(j));
    qv::systemLog(std::to_string(j) + ": " + name + " : " + text);
    if (qv::equalsIgnoreCase(text, name)) {
      found = j;
      break;
    }
  }
  setContentsChanged(true);
  if (found < 0) {
    qv::dialogs().showMessage(
        "The name of the selected log may have changed or can't be found. Please select it again.",
        qv::MessageKind::Warning);
    lbLogs->setListIndex(1);
    Display(0);
  } else {
    lbLogs->setListIndex(found);
    Display(found - 1);
  }
}
