// The document window, one per open project: its menu bar (the shared menus), toolbar, the list
// of logs, the template list with its template commands, and the status bar. The document
// commands that App forwards here are virtual so that the full window (and tests) can take them
// over. Controls that the program's own control classes will replace are plain Qt widgets
// behind the members' names.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QMainWindow>
#include <QString>

class QLabel;
class QListWidget;
class QMenu;
class QStatusBar;
class QTableWidget;
class QTimer;
class Toolbar1;
class clsFileData;
class updateSocket;

class frmLog : public QMainWindow {
  Q_OBJECT

 public:
  explicit frmLog(QWidget* parent = nullptr);
  ~frmLog() override;

  Toolbar1* MainToolbar = nullptr;
  QStatusBar* Statusbar1 = nullptr;
  // The list of logs: row 0 is the title "Logs", row r shows log r - 1.
  QListWidget* lbLogs = nullptr;
  // The template list: row 0 is the title "Templates", the rows after it the template files.
  QListWidget* lbTemplates = nullptr;
  QTableWidget* lbSamples = nullptr;
  QTimer* backupTimer = nullptr;
  updateSocket* hp = nullptr;

  std::shared_ptr<clsFileData> fd;
  std::optional<std::filesystem::path> f;
  bool contentsChanged = false;
  bool useLayerForm = false;
  std::string updateCost, updateDate, updateDescription, updateURL, updateVersion;

  // The status bar's named panels ("Status", "Notes"); an unknown name reads empty.
  QString Panel(const QString& name) const;
  void setPanel(const QString& name, const QString& text);

  // Menu items this window answers, by item name.
  bool handlesMenuItem(const QString& name) const { return menuHandlers_.count(name) != 0; }
  bool runMenuItem(const QString& name);

  // What activation does: the window becomes App's ActiveWindow and takes "Formatted Entry".
  void Activate();

  // ---- document commands ----
  virtual void FileNew();
  virtual void FileOpen(std::optional<std::filesystem::path> file, const std::string& text);
  virtual void ImportLogs();
  virtual bool FileSave();
  virtual bool FileSaveAs(std::optional<std::filesystem::path> file);
  virtual void FilePrint(bool all, bool options, bool toFile);
  virtual void FilePrintFence();
  virtual void ExportLogs(const std::string& extension);
  virtual void InsertLog(bool above);
  virtual void UpdateWellMaterials();
  void BackupFile();
  void ToolbarRecents() {}

  // ---- template list and template commands ----
  void FillTemplates();
  void SetHeaders();
  void SetLabTitles();
  // The selected template's file name; empty when no entry is selected.
  std::string selectedTemplate() const;
  int selectedTemplateRow() const;
  void selectTemplateRow(int row);
  bool lbTemplates_CellClick(int row, int column, int x, int y);
  // The template list's context menu, with its seven items.
  QMenu* lbTemplates_ConstructContextualMenu();
  bool lbTemplates_ContextualMenuAction(const QString& caption);
  virtual void ToolsEditColumns();
  virtual void ToolsEditPage();
  virtual void ToolsEditFence();
  void ToolsNewTemplate();
  void ToolsCopyTemplate();
  void ToolsDeleteTemplate();

  void MainToolbar_Action(const QString& itemName);
  // The current log: the log list's selected row less one; -1 when none.
  int currentLog() const;
  void showLogs(int select);
  void setTitle();

  // The fence settings dialog in template mode; until it is installed the command goes on as
  // after a cancel (nothing is saved).
  static std::function<bool(clsFileData&, class clsTemplateData&)>& fenceDialog();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool editTemplate(int which);
  bool setLayerFlags(bool depth, const char* value);
  QLabel* statusPanel_ = nullptr;
  QLabel* notesPanel_ = nullptr;
  std::map<QString, std::function<bool()>> menuHandlers_;
};
