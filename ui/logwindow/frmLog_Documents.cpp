// The log window's documents: new and opened projects, saving with dated backups, importing
// logs, printing and the comma-separated and Voxler export.
#include <unistd.h>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/frmPrintDialog.h"
#include "base/AppState.h"
#include "base/Dialogs.h"
#include "base/Host.h"
#include "base/SafeFiles.h"
#include "base/TextUtil.h"
#include "model/DataFileError.h"
#include "model/LogData.h"
#include "model/XmlFile.h"
#include "model/clsFileData.h"
#include "patterns/PatternLibraryCache.h"
#include "print/noThreadPrint.h"
#include "template/clsTemplateData.h"
#include "ui/controls/Statusbar.h"
#include "ui/controls/ZtListBox.h"
#include "ui/controls/ZtTextField.h"
#include "ui/controls/ituneslist.h"
#include "ui/logwindow/Backups.h"
#include "ui/logwindow/LogExport.h"
#include "ui/logwindow/frmLog.h"

namespace fs = std::filesystem;

namespace {

const char* const kNotSaved = "The file was not able to be saved.  Please pick another location.";

std::string backupFailed(const std::string& reason) {
  return "A backup copy of the project could not be written: " + reason;
}

// The system's error number when the file is there and cannot be written (read-only, or locked
// against change); 0 otherwise.
int lockedReason(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return 0;
  return ::access(file.c_str(), W_OK) != 0 ? errno : 0;
}

// What a failed save adds to its sentence, so the user knows which file and why.
std::string cannotWrite(const fs::path& file, const std::string& reason) {
  return " The file \"" + file.filename().string() + "\" in the folder \"" + file.parent_path().string() +
         "\" cannot be written (" + reason + ").";
}

// What opening a project file and importing its logs say when the file is refused, naming it: the
// command's own first sentence, then why. A file that cannot be read gives the system's reason; a
// file of nothing but blanks is said to be empty rather than to hold characters the program
// cannot read; XML that is no project says so.
enum class Refusing { Open, Import };

std::string refusedDataFile(Refusing command, const fs::path& file, const std::exception& e) {
  const std::string lead =
      command == Refusing::Open ? "The data file could not be opened. " : "The logs could not be imported. ";
  if (!dynamic_cast<const qv::XmlReadError*>(&e)) return lead + e.what();
  std::string bytes;
  try {
    bytes = qv::readRegularFile(file);
  } catch (const std::exception& unread) {
    return lead + unread.what();
  }
  const std::string name = file.filename().string();
  const bool blank = std::all_of(bytes.begin(), bytes.end(), [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  });
  if (blank) return lead + "The file \"" + name + "\" is empty.";
  // Opening names the file in its own first sentence here.
  return (command == Refusing::Open ? "" : lead) + "The file \"" + name +
         "\" could not be opened. There appear to be unsupported characters in this data file. Please email "
         "Tarnwick Software (support@tarnwick.com) for assistance.";
}

}  // namespace

// ---- new and opened projects ----

void frmLog::FileNew() {
  fd = std::make_shared<clsFileData>();
  setContentsChanged(false);
}

void frmLog::FileOpen(std::optional<fs::path> file, const std::string& text) {
  if (contentsChanged_ && !askUnsavedChanges()) return;
  if (!file && text.empty()) {
    qv::FileRequest r;
    r.title = "Select a log file";
    r.initialFolder = qv::specialFolder(qv::SpecialFolder::Documents);
    r.extensions = qv::filterExtensions(QuorvixDataFileType::All);
    file = qv::dialogs().chooseOpenFile(r);
    if (!file) return;
  }

  // The project is read into a new object; the window's project, file, list, title and marker
  // change only once it has been read.
  auto project = std::make_shared<clsFileData>();
  // A repaired content that could not be written back, and why.
  std::optional<std::string> unwritten;
  std::string unwrittenReason;
  if (file) {
    // The file as it is now goes to a backup; its writing to the disk overlaps the reading of the
    // project, and is complete before the repair may rewrite the file and before the open ends.
    std::optional<qv::backups::CopyInBackground> backup;
    try {
      backup.emplace(*file, qv::backups::backupItem(qv::appState().fBackups, *file, localTime()()));
    } catch (const qv::FileReadError&) {
      // A file that cannot be read is not opened either: the one message below says why.
    } catch (const std::exception& e) {
      qv::dialogs().showMessage(backupFailed(e.what()), qv::MessageKind::Error);
    }
    auto finishBackup = [&] {
      if (!backup) return;
      try {
        backup->finish();
      } catch (const std::exception& e) {
        qv::dialogs().showMessage(backupFailed(e.what()), qv::MessageKind::Error);
      }
      backup.reset();
    };
    // Vertical tabs are the usual reason a data file does not parse; they become blanks, and the
    // file is rewritten so only when that makes it readable. XML does not allow them anywhere,
    // even where the reader would take them, so a file holding one is repaired before it is read.
    // A file the user cannot write (a read-only share, a CD, a colleague's folder) is still
    // opened, as repaired in memory, and stays on disk as it was.
    auto repair = [&] {
      finishBackup();
      std::string repaired = qv::repairedVerticalTabs(*file);
      try {
        qv::writeFileReplacing(*file, repaired);
      } catch (const qv::FileWriteError& e) {
        unwritten = std::move(repaired);
        unwrittenReason = e.errorNumber() != 0 ? qv::systemReason(e.errorNumber()) : std::string(e.what());
      }
    };
    auto readProject = [&] {
      project = std::make_shared<clsFileData>();
      if (unwritten) project->Open(*file, *unwritten);
      else project->Open(*file);
    };
    try {
      if (qv::holdsVerticalTabs(*file)) repair();
      try {
        readProject();
      } catch (const qv::XmlReadError&) {
        repair();
        readProject();
      }
    } catch (const std::exception& e) {
      finishBackup();
      // A file that could not be read or parsed, or a conversion that failed: nothing was opened.
      qv::dialogs().showMessage(refusedDataFile(Refusing::Open, *file, e), qv::MessageKind::Error);
      return;
    }
    finishBackup();
  } else {
    try {
      project->Open(text);
    } catch (const std::exception& e) {
      qv::dialogs().showMessage("The data file could not be opened. " + std::string(e.what()), qv::MessageKind::Error);
      return;
    }
  }
  if (project->OpenAborted) {
    if (App* a = App::instance()) a->NewDocument();
    setContentsChanged(false);
    close();
    return;
  }
  if (unwritten)
    qv::dialogs().showMessage("The file \"" + file->filename().string() +
                                  "\" holds characters a data file may not hold; it was opened with blanks in their "
                                  "place. The repaired copy could not be written (" +
                                  unwrittenReason + "), so the file on disk was left as it was.",
                              qv::MessageKind::Warning);
  fd = project;
  // A project without logs is shown as a new project is, with one empty log: nothing of the
  // previous project stays on screen, and what is typed goes into a log that a save writes.
  if (fd->Logs.empty()) fd->Logs = clsFileData().Logs;
  // A converted or renamed file is the window's file under its new name.
  if (file) f = project->File ? *project->File : *file;
  else f.reset();
  rebuildLogList();
  Display(0);
  setContentsChanged(false);
  SetTitle();
}

void frmLog::LoadSampleData(const std::string& text) { FileOpen(std::nullopt, text); }

// ---- importing ----

void frmLog::ImportLogs() {
  const int row = lbLogs->ListIndex();
  qv::FileRequest r;
  r.title = "Select a project file to import";
  r.initialFolder = qv::specialFolder(qv::SpecialFolder::Documents);
  r.extensions = qv::filterExtensions(QuorvixDataFileType::All);
  auto file = qv::dialogs().chooseOpenFile(r);
  if (!file) return;
  clsFileData other;
  try {
    other.Open(*file);
  } catch (const std::exception& e) {
    qv::dialogs().showMessage(refusedDataFile(Refusing::Import, *file, e), qv::MessageKind::Error);
    return;
  }
  if (other.OpenAborted) return;
  if (!fd) fd = std::make_shared<clsFileData>();
  for (auto& log : other.Logs) fd->Logs.push_back(log);
  rebuildLogList();
  if (row >= 1 && row <= lbLogs->LastIndex()) lbLogs->setListIndex(row);
  Display(currentLog());
  setContentsChanged(true);
}

// ---- saving and backups ----

void frmLog::sortCurrentLog() {
  const int n = currentLog();
  if (!validLog(n)) return;
  fd->Logs[n]->SortLayers();
  fd->Logs[n]->SortSamples();
  fd->Logs[n]->SortWellBackfill();
  Display(n);
}

bool frmLog::finishTypedEntry() {
  bool kept = true;
  for (ZtListBox* list : {lbLayers, lbWater, lbSamples, lbImages, lbRecoveries, lbPipe, lbSlotted, lbBackfill, lbLabels})
    if (list && !list->FinishEditing()) kept = false;
  if (tfOffset && !finishHeaderNumber(*tfOffset, offsetEdit_, &LogData::PrintedOffset, "Log Offset")) kept = false;
  if (tfFirstTick && !finishHeaderNumber(*tfFirstTick, firstTickEdit_, &LogData::FirstTick, "First Tick At"))
    kept = false;
  return kept;
}

bool frmLog::FileSave() {
  if (!fd) return false;
  if (!finishTypedEntry()) return false;
  sortCurrentLog();
  if (!f) return FileSaveAs(std::nullopt);

  // The backups come first; one that cannot be written is reported and the save goes on.
  bool backupsWritable = true;
  try {
    const fs::path copy = GetBackupFolderItem();
    if (fs::exists(*f)) qv::backups::copyIn(*f, copy);
  } catch (const std::exception& e) {
    backupsWritable = false;
    qv::dialogs().showMessage(backupFailed(e.what()), qv::MessageKind::Error);
  }
  if (backupsWritable) BackupFile();

  const int n = currentLog();
  if (validLog(n)) fd->Logs[n]->TemplateName = selectedTemplate();
  if (const int locked = lockedReason(*f)) {
    qv::dialogs().showMessage("The file is locked or read-only. Your data has not been saved." +
                                  cannotWrite(*f, qv::systemReason(locked)),
                              qv::MessageKind::Error);
    return false;
  }
  try {
    fd->Save(*f);
  } catch (const qv::FileWriteError& e) {
    const std::string reason = e.errorNumber() != 0 ? qv::systemReason(e.errorNumber()) : std::string(e.what());
    qv::dialogs().showMessage(kNotSaved + cannotWrite(*f, reason), qv::MessageKind::Error);
    return false;
  }
  if (!fs::exists(*f)) {
    qv::dialogs().showMessage(kNotSaved, qv::MessageKind::Error);
    return false;
  }
  // The project now lives in this file: what prints it names this file from here on.
  fd->File = *f;
  if (App* a = App::instance()) a->AddToOpenRecents(f->string(), 0);
  SetTitle();
  for (std::size_t i = 0; i < fd->Logs.size() && i < lbLogs->values.size(); ++i) lbLogs->values[i] = fd->Logs[i]->Label;
  lbLogs->ShowPlaces();
  setContentsChanged(false);
  return true;
}

bool frmLog::FileSaveAs(std::optional<fs::path> file) {
  if (!finishTypedEntry()) return false;
  if (!file) {
    qv::FileRequest r;
    r.title = "Save Log File";
    r.initialFolder = qv::specialFolder(qv::SpecialFolder::Documents);
    r.extensions = QuorvixDataFileType::Current().extensionList();
    file = qv::dialogs().chooseSaveFile(r);
    if (!file) return false;
  }
  const std::string ext = QuorvixDataFileType::Current().extension();
  const std::string name = file->filename().string();
  if (name.size() < 4 || qv::toLowerCase(name.substr(name.size() - 4)) != ext) *file += ext;
  // A save that fails leaves the window with the file it had.
  const std::optional<fs::path> previous = f;
  f = *file;
  if (FileSave()) return true;
  f = previous;
  SetTitle();
  return false;
}

fs::path frmLog::GetBackupFolderItem() {
  return qv::backups::backupItem(qv::appState().fBackups, f.value(), localTime()());
}

void frmLog::BackupFile() {
  if (!f || !fd || !fs::exists(*f)) return;
  try {
    const fs::path item = GetBackupFolderItem();
    qv::backups::removeOldest(item.parent_path());
    fd->Save(item);
  } catch (const std::exception& e) {
    qv::dialogs().showMessage(backupFailed(e.what()), qv::MessageKind::Error);
  }
}

// ---- printing ----

namespace {

// Reads the template a print job uses. A template that is gone or cannot be read is told to the
// user, and the job is not started.
bool openToPrint(clsTemplateData& tpl, const fs::path& file) {
  try {
    tpl.OpenTemplate(file, false);
    return true;
  } catch (const std::exception& e) {
    qv::dialogs().showMessage("The template could not be read. " + std::string(e.what()), qv::MessageKind::Error);
    return false;
  }
}

}  // namespace

namespace {

const char* const kNoTemplate =
    "No template is selected. Please select a template in the Templates list, then try again.";
const char* const kNoLogSelected = "No log is selected. Please select a log in the Logs list, then try again.";
const char* const kNoLogs = "The project holds no log to print.";

}  // namespace

// An output command that has no template or no log to print says so, with the status bar ready.
bool frmLog::canPrint(bool needsCurrentLog) {
  const char* why = nullptr;
  if (!fd || fd->Logs.empty()) why = kNoLogs;
  else if (needsCurrentLog && !validLog(currentLog())) why = kNoLogSelected;
  else if (selectedTemplate().empty()) why = kNoTemplate;
  if (!why) return true;
  setPanel(QStringLiteral("Status"), QStringLiteral("Ready"));
  ProgressWheel1->hide();
  qv::dialogs().showMessage(why, qv::MessageKind::Warning);
  return false;
}

void frmLog::FilePrint(bool all, bool options, bool toFile) {
  if (!finishTypedEntry() || !canPrint(!all)) return;
  sortCurrentLog();
  setPanel(QStringLiteral("Status"), QStringLiteral("Preparing output..."));
  ProgressWheel1->show();
  // Whatever happens from here on, the status bar is ready again afterwards.
  struct Ready {
    frmLog* w;
    ~Ready() {
      w->setPanel(QStringLiteral("Status"), QStringLiteral("Ready"));
      w->ProgressWheel1->hide();
    }
  } ready{this};
  const std::string name = selectedTemplate();
  const int n = currentLog();

  noThreadPrint job;
  job.FileData = fd;
  job.tf = qv::appState().fTemplates / name;
  job.firstIndex = n;
  job.lastIndex = n;
  auto tpl = std::make_shared<clsTemplateData>();
  if (!openToPrint(*tpl, job.tf)) return;
  job.printColor = tpl->printColor;
  job.printBackColor = tpl->printBackColor;
  if (options) {
    frmPrintDialog dialog(this);
    dialog.cbPrintKey->setChecked(true);
    dialog.cbColor->setChecked(tpl->printColor);
    dialog.cbBackColor->setChecked(tpl->printBackColor);
    if (!tpl->Page.empty()) {
      dialog.tfKeyTitle->setText(QString::fromStdString(tpl->Page[0].KeyTitle));
      dialog.tfKeyFigureNumber->setText(QString::fromStdString(tpl->Page[0].Figure));
    }
    dialog.exec();
    if (dialog.cancelled) return;
    job.printKey = dialog.printKey;
    job.optionsKeyTitle = dialog.tfKeyTitle->text().toStdString();
    job.optionsKeyFigureNumber = dialog.tfKeyFigureNumber->text().toStdString();
    job.printColor = dialog.printColor;
    job.printBackColor = dialog.cbBackColor->isChecked();
  }
  if (all) {
    job.firstIndex = 0;
    job.lastIndex = lbLogs->LastIndex() - 1;
  }
  job.PrintType = 0;
  job.directToFile = toFile;
  if (App* a = App::instance()) a->ResetTemporaryFolder();
  job.TemplateData = tpl;
  // Each job reads the libraries afresh, so a library saved since the last print shows.
  job.TemplateData->libraries = std::make_shared<qv::PatternLibraryCache>();
  job.Run();
}

void frmLog::FilePrintFence() {
  if (!finishTypedEntry() || !canPrint(false)) return;
  const std::string name = selectedTemplate();
  noThreadPrint job;
  auto tpl = std::make_shared<clsTemplateData>();
  const fs::path file = qv::appState().fTemplates / name;
  if (!openToPrint(*tpl, file)) return;
  bool print = false;
  if (auto& dialog = fenceDialog()) {
    print = dialog(*fd, *tpl, true);
  } else {
    qv::DialogRequest q;
    q.title = "Print Fence Logs";
    q.message = "Print Fence Logs";
    q.actionCaption = "Print";
    q.cancelCaption = "Cancel";
    print = qv::dialogs().ask(q) == qv::DialogButton::Action;
  }
  setContentsChanged(true);
  if (!print) return;
  job.tf = file;
  job.FileData = fd;
  job.TemplateData = tpl;
  job.TemplateData->libraries = std::make_shared<qv::PatternLibraryCache>();
  job.printColor = tpl->printColor;
  job.printBackColor = tpl->printBackColor;
  job.PrintType = 1;
  if (App* a = App::instance()) a->ResetTemporaryFolder();
  job.Run();
}

// ---- export ----

void frmLog::ExportLogs(const std::string& format) {
  if (!finishTypedEntry()) return;
  qv::FileRequest r;
  r.suggestedName = "quorvixexport." + format;
  auto chosen = qv::dialogs().chooseSaveFile(r);
  if (!chosen) return;
  const std::string chosenName = chosen->filename().string();
  const fs::path file = chosen->parent_path() / qv::logexport::withExtension(chosenName, format);
  std::error_code ec;
  // The save dialog asked about the name as chosen; a name that gained the extension is asked
  // about here.
  if (file.filename() != chosen->filename() && fs::exists(file, ec)) {
    qv::DialogRequest q;
    q.icon = 1;
    q.message = "\"" + file.filename().string() + "\" already exists. Do you want to replace it?";
    q.actionCaption = "Replace";
    q.cancelCaption = "Cancel";
    if (qv::dialogs().ask(q) != qv::DialogButton::Action) return;
  }
  const std::string text = fd ? qv::logexport::exportText(*fd, format) : std::string();
  try {
    qv::writeFileReplacing(file, text);
  } catch (const qv::FileWriteError& e) {
    qv::dialogs().showMessage("The logs could not be exported. " + std::string(e.what()), qv::MessageKind::Error);
    return;
  }
  qv::dialogs().showMessage("Data exported to " + QDir::toNativeSeparators(QString::fromStdString(file.string())).toStdString());
}
