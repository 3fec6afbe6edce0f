#include "ui/logwindow/frmLog.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <system_error>

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MenuBar1.h"
#include "app/SupportFolders.h"
#include "app/Toolbar1.h"
#include "base/AppState.h"
#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "base/Host.h"
#include "model/LogData.h"
#include "model/MiscExtends.h"
#include "model/clsFileData.h"
#include "model/XmlFile.h"
#include "template/clsTemplateData.h"
#include "app/frmPrintDialog.h"
#include "patterns/PatternLibraryCache.h"
#include "print/noThreadPrint.h"

namespace fs = std::filesystem;

namespace {

QListWidget* titledList(const QString& title, QWidget* parent) {
  auto* list = new QListWidget(parent);
  auto* head = new QListWidgetItem(title, list);
  QFont bold = head->font();
  bold.setBold(true);
  head->setFont(bold);
  head->setFlags(Qt::ItemIsEnabled);
  return list;
}

void clearEntries(QListWidget* list) {
  while (list->count() > 1) delete list->takeItem(list->count() - 1);
  list->setCurrentRow(-1);
}

// Appends an entry; the first entry of a list without a selected entry becomes selected.
void addValue(QListWidget* list, const QString& text) {
  list->addItem(text);
  if (list->currentRow() < 1) list->setCurrentRow(1);
}

}  // namespace

std::function<bool(clsFileData&, clsTemplateData&)>& frmLog::fenceDialog() {
  static std::function<bool(clsFileData&, clsTemplateData&)> dialog;
  return dialog;
}

frmLog::frmLog(QWidget* parent) : QMainWindow(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  resize(1000, 700);
  auto* bar = new QMenuBar(this);
  MenuBar1::instance().installOn(bar);
  setMenuBar(bar);

  MainToolbar = new Toolbar1(this);
  addToolBar(Qt::TopToolBarArea, MainToolbar);
  connect(MainToolbar, &Toolbar1::Action, this, &frmLog::MainToolbar_Action);

  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  auto* left = new QVBoxLayout();
  lbLogs = titledList(QStringLiteral("Logs"), central);
  lbLogs->setObjectName(QStringLiteral("lbLogs"));
  lbTemplates = titledList(QStringLiteral("Templates"), central);
  lbTemplates->setObjectName(QStringLiteral("lbTemplates"));
  lbTemplates->setContextMenuPolicy(Qt::CustomContextMenu);
  left->addWidget(lbLogs, 1);
  left->addWidget(lbTemplates, 1);
  row->addLayout(left, 0);
  lbSamples = new QTableWidget(0, 6, central);
  lbSamples->setObjectName(QStringLiteral("lbSamples"));
  row->addWidget(lbSamples, 1);
  lbLogs->setFixedWidth(220);
  lbTemplates->setFixedWidth(220);
  setCentralWidget(central);

  Statusbar1 = new QStatusBar(this);
  statusPanel_ = new QLabel(Statusbar1);
  statusPanel_->setObjectName(QStringLiteral("Status"));
  notesPanel_ = new QLabel(Statusbar1);
  notesPanel_->setObjectName(QStringLiteral("Notes"));
  Statusbar1->addWidget(statusPanel_, 1);
  Statusbar1->addWidget(notesPanel_, 1);
  setStatusBar(Statusbar1);
  setPanel(QStringLiteral("Status"), QStringLiteral("Ready"));

  backupTimer = new QTimer(this);
  backupTimer->setObjectName(QStringLiteral("backupTimer"));
  backupTimer->stop();
  connect(backupTimer, &QTimer::timeout, this, &frmLog::BackupFile);

  connect(lbTemplates, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    int r = lbTemplates->row(item);
    if (r >= 1 && lbTemplates->isEnabled()) lbTemplates_CellClick(r, 0, 0, 0);
  });
  connect(lbTemplates, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu* menu = lbTemplates_ConstructContextualMenu();
    QAction* chosen = menu->exec(lbTemplates->viewport()->mapToGlobal(at));
    lbTemplates_ContextualMenuAction(chosen ? chosen->text() : QString());
    menu->deleteLater();
  });

  menuHandlers_ = {
      {"FileNewLog", [this] { InsertLog(false); return true; }},
      {"mFileSave", [this] { return FileSave(); }},
      {"mFileSaveAs", [this] { return FileSaveAs(std::nullopt); }},
      {"FileExportCSV", [this] { ExportLogs("csv"); return true; }},
      {"FileExportVoxler", [this] { ExportLogs("vox"); return true; }},
      {"HelpCheckForUpdates", [] { if (App* a = App::instance()) a->CheckForUpdates(true); return true; }},
      {"ToolsInstallTemplate", [] { if (App* a = App::instance()) a->ToolsInstallTemplate(std::nullopt); return true; }},
      {"ToolsFormattedEntry",
       [this] {
         QAction* item = MenuBar1::instance().item(QStringLiteral("ToolsFormattedEntry"));
         item->setChecked(!item->isChecked());
         useLayerForm = item->isChecked();
         return true;
       }},
      {"ToolsShowAllOnDepth", [this] { return setLayerFlags(true, "1"); }},
      {"ToolsRemoveAllFromDepth", [this] { return setLayerFlags(true, "0"); }},
      {"ToolsShowAllOnElevation", [this] { return setLayerFlags(false, "1"); }},
      {"ToolsRemoveAllFromElevation", [this] { return setLayerFlags(false, "0"); }},
  };

  // The template list opens filled, with the header inputs and lab titles of its first entry.
  FillTemplates();
  try {
    SetHeaders();
    SetLabTitles();
  } catch (const std::exception&) {
    // An unreadable template shows when it is chosen; the window still opens.
  }
  if (App* a = App::instance()) a->SetBackup(this);
}

frmLog::~frmLog() = default;

bool frmLog::setLayerFlags(bool depth, const char* value) {
  int n = currentLog();
  if (!fd || n < 0 || n >= static_cast<int>(fd->Logs.size())) return true;
  for (auto& layer : fd->Logs[n]->Layers) (depth ? layer->ShowOnDepthColumn : layer->ShowOnElevationColumn) = value;
  return true;
}

QString frmLog::Panel(const QString& name) const {
  if (name == "Status") return statusPanel_->text();
  if (name == "Notes") return notesPanel_->text();
  return {};
}

void frmLog::setPanel(const QString& name, const QString& text) {
  if (name == "Status") statusPanel_->setText(text);
  else if (name == "Notes") notesPanel_->setText(text);
}

bool frmLog::runMenuItem(const QString& name) {
  auto it = menuHandlers_.find(name);
  return it != menuHandlers_.end() && it->second();
}

void frmLog::Activate() {
  if (App* a = App::instance()) a->ActiveWindow = this;
  if (QAction* item = MenuBar1::instance().item(QStringLiteral("ToolsFormattedEntry"))) useLayerForm = item->isChecked();
}

void frmLog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
  QMainWindow::changeEvent(event);
}

void frmLog::closeEvent(QCloseEvent* event) {
  if (contentsChanged) {
    qv::DialogRequest q;
    q.message = "Do you want to save changes to this project before closing?";
    q.actionCaption = "Save Changes";
    q.alternateCaption = "Discard Changes";
    q.cancelCaption = "Cancel";
    qv::DialogButton b = qv::dialogs().ask(q);
    if (b == qv::DialogButton::Cancel || (b == qv::DialogButton::Action && !FileSave())) {
      event->ignore();
      return;
    }
  }
  event->accept();
}

// ---- documents ----

void frmLog::showLogs(int select) {
  clearEntries(lbLogs);
  if (fd)
    for (const auto& log : fd->Logs) lbLogs->addItem(QString::fromStdString(log->Label));
  if (lbLogs->count() > 1) lbLogs->setCurrentRow(std::clamp(select + 1, 1, lbLogs->count() - 1));
}

int frmLog::currentLog() const { return lbLogs->currentRow() - 1; }

void frmLog::setTitle() {
  QString name = f ? QString::fromStdString(f->filename().string()) : QStringLiteral("Untitled");
  setWindowTitle(name + (contentsChanged ? QStringLiteral(" *") : QString()));
}

void frmLog::FileNew() {
  fd = std::make_shared<clsFileData>();
  f.reset();
  contentsChanged = false;
  showLogs(0);
  setTitle();
}

void frmLog::FileOpen(std::optional<fs::path> file, const std::string& text) {
  if (contentsChanged) {
    qv::DialogRequest q;
    q.message = "Do you want to save changes to this project first?";
    q.actionCaption = "Save Changes";
    q.alternateCaption = "Discard Changes";
    q.cancelCaption = "Cancel";
    qv::DialogButton b = qv::dialogs().ask(q);
    if (b == qv::DialogButton::Cancel) return;
    if (b == qv::DialogButton::Action && !FileSave()) return;
  }
  if (!file && text.empty()) {
    qv::FileRequest r;
    r.title = "Select a log file";
    r.initialFolder = qv::appState().fData;
    r.extensions = qv::filterExtensions(QuorvixDataFileType::All);
    file = qv::dialogs().chooseOpenFile(r);
    if (!file) return;
  }
  auto project = std::make_shared<clsFileData>();
  if (file) {
    f = *file;
    project->Open(*file);
    if (project->File) f = *project->File;
  } else {
    project->Open(text);
  }
  if (project->OpenAborted) {
    if (App* a = App::instance()) a->NewDocument();
    close();
    return;
  }
  fd = project;
  showLogs(0);
  contentsChanged = false;
  setTitle();
}

void frmLog::ImportLogs() {
  qv::FileRequest r;
  r.title = "Select a project file to import";
  r.initialFolder = qv::specialFolder(qv::SpecialFolder::Documents);
  r.extensions = qv::filterExtensions(QuorvixDataFileType::All);
  auto file = qv::dialogs().chooseOpenFile(r);
  if (!file) return;
  clsFileData other;
  other.Open(*file);
  if (other.OpenAborted) return;
  if (!fd) fd = std::make_shared<clsFileData>();
  for (auto& log : other.Logs) fd->Logs.push_back(log);
  contentsChanged = true;
  showLogs(currentLog());
  setTitle();
}

bool frmLog::FileSave() {
  if (!f) return FileSaveAs(std::nullopt);
  int n = currentLog();
  if (fd && n >= 0 && n < static_cast<int>(fd->Logs.size())) {
    fd->Logs[n]->SortLayers();
    fd->Logs[n]->SortSamples();
    fd->Logs[n]->SortWellBackfill();
    fd->Logs[n]->TemplateName = selectedTemplate();
  }
  try {
    fd->Save(*f);
  } catch (const qv::FileWriteError&) {
  }
  if (!fs::exists(*f)) {
    qv::dialogs().showMessage("The file was not able to be saved.  Please pick another location.");
    return false;
  }
  contentsChanged = false;
  setTitle();
  if (App* a = App::instance()) a->AddToOpenRecents(f->string(), 0);
  return true;
}

bool frmLog::FileSaveAs(std::optional<fs::path> file) {
  if (!file) {
    qv::FileRequest r;
    r.title = "Save Log File";
    r.initialFolder = qv::appState().fData;
    r.extensions = QuorvixDataFileType::Current().extensionList();
    file = qv::dialogs().chooseSaveFile(r);
    if (!file) return false;
    std::string ext = QuorvixDataFileType::Current().extension();
    std::string name = file->filename().string();
    if (name.size() < 4 || qv::toLowerCase(name.substr(name.size() - 4)) != ext) *file += ext;
  }
  f = *file;
  return FileSave();
}

void frmLog::FilePrint(bool all, bool options, bool toFile) {
  struct Ready {
    frmLog* w;
    ~Ready() { w->setPanel(QStringLiteral("Status"), QStringLiteral("Ready")); }
  } ready{this};
  std::string name = selectedTemplate();
  if (!fd || fd->Logs.empty() || name.empty()) return;
  int n = std::clamp(currentLog(), 0, static_cast<int>(fd->Logs.size()) - 1);
  fd->Logs[n]->SortLayers();
  fd->Logs[n]->SortSamples();
  fd->Logs[n]->SortWellBackfill();

  noThreadPrint job;
  job.FileData = fd;
  job.tf = qv::appState().fTemplates / name;
  job.directToFile = toFile;
  job.firstIndex = all ? 0 : n;
  job.lastIndex = all ? static_cast<int>(fd->Logs.size()) - 1 : n;
  {
    clsTemplateData tpl;
    tpl.OpenTemplate(job.tf, false);
    job.printColor = tpl.printColor;
    job.printBackColor = tpl.printBackColor;
    if (options) {
      frmPrintDialog dialog(this);
      dialog.cbPrintKey->setChecked(true);
      dialog.cbColor->setChecked(tpl.printColor);
      dialog.cbBackColor->setChecked(tpl.printBackColor);
      if (!tpl.Page.empty()) {
        dialog.tfKeyTitle->setText(QString::fromStdString(tpl.Page[0].KeyTitle));
        dialog.tfKeyFigureNumber->setText(QString::fromStdString(tpl.Page[0].Figure));
      }
      dialog.exec();
      if (dialog.cancelled) return;
      job.printKey = dialog.printKey;
      job.optionsKeyTitle = dialog.tfKeyTitle->text().toStdString();
      job.optionsKeyFigureNumber = dialog.tfKeyFigureNumber->text().toStdString();
      job.printColor = dialog.printColor;
      job.printBackColor = dialog.cbBackColor->isChecked();
    }
  }
  if (App* a = App::instance()) a->ResetTemporaryFolder();
  job.TemplateData = std::make_shared<clsTemplateData>();
  // Each job reads the libraries afresh, so a library saved since the last print shows.
  job.TemplateData->libraries = std::make_shared<qv::PatternLibraryCache>();
  job.Run();
}

// The fence, exports and new logs belong to the full log window; until it lands they end as a
// cancelled command does.
void frmLog::FilePrintFence() { setPanel(QStringLiteral("Status"), QStringLiteral("Ready")); }
void frmLog::ExportLogs(const std::string&) {}
void frmLog::InsertLog(bool) {}
void frmLog::UpdateWellMaterials() {}

void frmLog::BackupFile() {
  // Dated backups of the project belong to the full log window.
}

// ---- the template list ----

void frmLog::FillTemplates() {
  clearEntries(lbTemplates);
  const fs::path& folder = qv::appState().fTemplates;
  std::error_code ec;
  if (folder.empty() || !fs::is_directory(folder, ec)) return;
  const std::string ext = QuorvixTemplateFileType::Template().extension();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    std::string last = name.size() < 4 ? name : name.substr(name.size() - 4);
    if (qv::toLowerCase(last) == ext) addValue(lbTemplates, QString::fromStdString(name));
  }
}

std::string frmLog::selectedTemplate() const {
  int r = lbTemplates->currentRow();
  if (r < 1 || r >= lbTemplates->count()) return {};
  return lbTemplates->item(r)->text().toStdString();
}

int frmLog::selectedTemplateRow() const { return lbTemplates->currentRow(); }

void frmLog::selectTemplateRow(int row) {
  if (row >= 1 && row < lbTemplates->count()) lbTemplates->setCurrentRow(row);
}

void frmLog::SetHeaders() {
  std::string name = selectedTemplate();
  if (name.empty()) return;
  clsTemplateData tpl;
  tpl.OpenTemplate(qv::appState().fTemplates / name, false);
}

void frmLog::SetLabTitles() {
  std::string name = selectedTemplate();
  if (name.empty()) return;
  clsTemplateData tpl;
  tpl.OpenTemplate(qv::appState().fTemplates / name, true);
  QStringList titles = {QStringLiteral("Depth"), QStringLiteral("Type"), QStringLiteral("ID")};
  // The lab columns the template shows.
  for (const ::Column& c : tpl.Column) {
    long long t = static_cast<long long>(qv::parseNumber(c.ColumnType));
    if (t >= 11 && t <= 17 && qv::equalsIgnoreCase(c.Visible, "true")) titles << QString::fromStdString(c.getColumnType());
  }
  lbSamples->setColumnCount(titles.size());
  lbSamples->setHorizontalHeaderLabels(titles);
  lbSamples->resizeColumnsToContents();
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
  SetHeaders();
  SetLabTitles();
  lbSamples->resizeColumnsToContents();
  int n = currentLog();
  if (fd && n >= 0 && n < static_cast<int>(fd->Logs.size())) fd->Logs[n]->TemplateName = qv::toLowerCase(selectedTemplate());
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
  if (MiscExtends::Contains(qv::appState().masterTemplateName, name)) {
    qv::dialogs().showMessage("Please copy the master template file before editing.");
  } else {
    clsTemplateData tpl;
    tpl.OpenTemplate(qv::appState().fTemplates / name, false);
    if (which == 0 || which == 1) {
      tpl.fd = fd;
      if (which == 0) tpl.EditColumns();
      else tpl.EditPage();
      tpl.SaveTemplate();
    } else {
      auto& dialog = fenceDialog();
      if (dialog && fd && dialog(*fd, tpl)) tpl.SaveTemplate();
    }
  }
  FillTemplates();
  selectTemplateRow(row);
  return true;
}

void frmLog::ToolsEditColumns() { editTemplate(0); }

void frmLog::ToolsEditPage() {
  if (!editTemplate(1)) return;
  SetHeaders();
  SetLabTitles();
  lbSamples->resizeColumnsToContents();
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
  QString name = QString::fromStdString(file.filename().string());
  for (int r = 1; r < w->lbTemplates->count(); ++r)
    if (w->lbTemplates->item(r)->text() == name) {
      w->lbTemplates->setCurrentRow(r);
      return;
    }
}

}  // namespace

void frmLog::ToolsNewTemplate() {
  auto file = qv::dialogs().chooseSaveFile(templateFileRequest());
  if (!file) return;
  qv::writeFileReplacing(*file, qv::masterTemplateText());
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
    qv::dialogs().showMessage("This template already exists.  Please choose a different name.");
    return;
  }
  std::error_code ec;
  fs::copy_file(qv::appState().fTemplates / name, *file, ec);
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
  if (!fs::remove(qv::appState().fTemplates / name, ec) || ec) return;
  if (App* a = App::instance()) a->FillAllTemplates();
  else FillTemplates();
  selectTemplateRow(1);
}

void frmLog::MainToolbar_Action(const QString& itemName) {
  const QString n = itemName.toLower();
  App* a = App::instance();
  if (n == "filenewlog") InsertLog(false);
  else if (n == "filenew") { if (a) a->NewDocument(); }
  else if (n == "fileopen") FileOpen(std::nullopt, "");
  else if (n == "filesave") FileSave();
  else if (n == "filesaveas") FileSaveAs(std::nullopt);
  else if (n == "preview") FilePrint(false, false, false);
  else if (n == "fence") FilePrintFence();
  else if (n == "helpindex") { if (a) a->HelpIndex(true); }
  else if (n == "helpabout") { if (a) a->HelpAbout(); }
}
