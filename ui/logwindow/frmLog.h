// The document window, one per open project: the list of logs and the template list on the left,
// parted by a splitter bar; the header page (project fields and log header fields) above the six
// data tabs on the right; the status bar along the bottom. Below 600 pixels of content height the
// header page and the data tabs share one place under a strip with "Headers" and "Data".
//
// Every control is a member under its name and sits at its design rectangle inside the content
// area (`content`), kept there by its lock flags when the window is resized. The document
// commands that App forwards here are virtual so that tests can take them over.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include "ui/editors/FrequentlyUsed.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QMenu;
class QProgressBar;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QtSplitterWindow;
class SmartSplitter;
class Statusbar;
class Toolbar1;
class ZtLabel;
class ZtListBox;
class ZtTextArea;
class ZtTextField;
class clsFileData;
class clsTemplateData;
class Column;
class Header;
class Layer;
class LogData;
class Recovery;
class Sample;
class ituneslist;
class updateSocket;

class frmLog : public QMainWindow {
  Q_OBJECT

 public:
  explicit frmLog(QWidget* parent = nullptr);
  ~frmLog() override;

  // ---- controls ----
  Toolbar1* MainToolbar = nullptr;
  // The content area: every control's rectangle below is relative to it.
  QWidget* content = nullptr;
  // Row 0 is the title "Logs"; row r shows log r - 1.
  ituneslist* lbLogs = nullptr;
  SmartSplitter* SmartSplitter2 = nullptr;
  // Row 0 is the title "Templates"; the rows after it the template files.
  ituneslist* lbTemplates = nullptr;
  SmartSplitter* SmartSplitter1 = nullptr;
  QStackedWidget* ppHeaders = nullptr;
  QGroupBox* gbTop = nullptr;
  QGroupBox* gbHeaders = nullptr;
  std::array<ZtLabel*, 18> stInput{};
  std::array<ZtTextField*, 18> taInput{};
  ZtTextArea* txtProject = nullptr;
  ZtLabel* lblProjectInfo = nullptr;
  ZtLabel* stFigure = nullptr;
  ZtTextField* tfFigure = nullptr;
  ZtLabel* StaticText2 = nullptr;
  QComboBox* pmInput = nullptr;
  ZtLabel* StaticText3 = nullptr;
  QComboBox* pmOutput = nullptr;
  ZtLabel* StaticText4 = nullptr;
  ZtTextField* tfOffset = nullptr;
  ZtLabel* StaticText41 = nullptr;
  ZtTextField* tfFirstTick = nullptr;
  QCheckBox* checkAutoSamplers = nullptr;
  QCheckBox* checkAutoDepth = nullptr;
  QTabWidget* tpData = nullptr;
  ZtListBox* lbLayers = nullptr;
  ZtListBox* lbWater = nullptr;
  ZtListBox* lbSamples = nullptr;
  ZtListBox* lbImages = nullptr;
  QComboBox* pmPipe = nullptr;
  ZtListBox* lbPipe = nullptr;
  ZtLabel* StaticText1 = nullptr;
  ZtListBox* lbSlotted = nullptr;
  ZtLabel* StaticText5 = nullptr;
  ZtListBox* lbBackfill = nullptr;
  ZtLabel* StaticText6 = nullptr;
  ZtListBox* lbLabels = nullptr;
  ZtListBox* lbRecoveries = nullptr;
  QWidget* btnStrip = nullptr;
  std::array<QPushButton*, 2> btnTab{};
  Statusbar* Statusbar1 = nullptr;
  QProgressBar* ProgressWheel1 = nullptr;
  QTimer* backupTimer = nullptr;
  // The older update check's socket; the window stops its download when it closes.
  updateSocket* hp = nullptr;

  // ---- state ----
  std::shared_ptr<clsFileData> fd;
  std::optional<std::filesystem::path> f;
  // Quick-fill list i belongs to header input i.
  std::vector<FrequentlyUsed> QuickFill;
  bool useLayerForm = true;
  std::string updateCost, updateDate, updateDescription, updateURL, updateVersion;

  // The unsaved-changes marker; setting it rebuilds the title.
  bool ContentsChanged() const { return contentsChanged_; }
  void setContentsChanged(bool value);

  // ---- seams (tests replace them) ----
  // The available height of the main screen.
  static std::function<int()>& availableScreenHeight;
  // Runs the fence settings dialog in print mode (true: print), or in template mode for the
  // template list's "Edit Fence Settings". Until the dialog is installed the print mode answers
  // false and the template mode does nothing.
  static std::function<bool(clsFileData&, clsTemplateData&, bool printMode)>& fenceDialog();
  // The local time backups are named with.
  static std::function<std::tm()>& localTime();

  // ---- status bar ----
  // The text of the named status-bar panel; an unknown name reads empty.
  QString Panel(const QString& name) const;
  void setPanel(const QString& name, const QString& text);
  // "Version " and the application's four version numbers.
  static std::string versionLabel();
  static const char* compactNotice();

  // ---- lifecycle and title ----
  void Event_Open();
  void Activate();
  bool Display(int index);
  void SetTitle();
  // The title for a file (none: never saved) and the marker.
  static QString titleFor(const std::optional<std::filesystem::path>& file, bool changed);
  // The current log: the log list's selected row less one; -1 when none.
  int currentLog() const;
  // True when i is an index of the project's logs.
  bool validLog(int i) const;

  // ---- layout ----
  // Lays the window out for its content size: normal or compact mode and the header grid.
  void Resize();
  bool compactMode() const;
  void btnTab_Action(int index);
  void SmartSplitter1_Moved(int distance);
  // Sets a control's rectangle (content coordinates for the window's own controls, the parent's
  // for the others) and lets the controls locked inside it follow.
  void setRect(QWidget* control, int left, int top, int width, int height);

  // ---- menus ----
  bool handlesMenuItem(const QString& name) const { return menuHandlers_.count(name) != 0; }
  bool runMenuItem(const QString& name);
  void MainToolbar_Action(const QString& itemName);

  // ---- the log list ----
  void rebuildLogList();
  bool lbLogs_CellClick(int row, int column, int x, int y);
  QMenu* lbLogs_ConstructContextualMenu();
  bool lbLogs_ContextualMenuAction(const QString& caption);
  void DeleteLog();
  void SortLogs(const std::string& name);
  virtual void InsertLog(bool above);
  void CopyLog(bool above);

  // ---- documents ----
  virtual void FileNew();
  virtual void FileOpen(std::optional<std::filesystem::path> file, const std::string& text);
  // Help > "Load Sample Data": the sample project replaces the window's, which keeps no file.
  void LoadSampleData(const std::string& text);
  virtual void ImportLogs();
  virtual bool FileSave();
  virtual bool FileSaveAs(std::optional<std::filesystem::path> file);
  std::filesystem::path GetBackupFolderItem();
  void BackupFile();
  virtual void FilePrint(bool all, bool options, bool toFile);
  virtual void FilePrintFence();
  virtual void ExportLogs(const std::string& format);
  virtual void UpdateWellMaterials();
  void ToolbarRecents() {}

  // ---- template list and template commands ----
  void FillTemplates();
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
  void SetHeaders();
  void SetLabTitles();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void bindMenus();
  bool askUnsavedChanges();
  bool editTemplate(int which);
  bool setLayerFlags(bool depth, const char* value);
  void sortCurrentLog();
  // Ends the edit of a grid cell still being typed in, so that a save, print or export takes what
  // was typed; false when a number cell refused it (the user has been told, the old value is back).
  bool finishTypedEntry();
  // Log Offset and First Tick At beside the header keep what is typed once it is a number ("." or
  // "," as its mark, written with a point); anything else is refused, naming the field, when the
  // field is left or a command takes the log, and the field shows the number kept again.
  // While such a field is typed in the log holds the last number it shows, and the edit remembers
  // the number the log held when the typing began, which a refused text gives back.
  struct HeaderNumberEdit {
    bool typing = false;
    std::string before;
  };
  void headerNumberTyped(const QLineEdit& field, HeaderNumberEdit& edit, std::string LogData::*value);
  bool finishHeaderNumber(QLineEdit& field, HeaderNumberEdit& edit, std::string LogData::*value, const char* name);
  HeaderNumberEdit offsetEdit_, firstTickEdit_;
  bool checkingHeaderNumber_ = false;
  // False, after telling the user why, when an output command has no log or no template to print.
  bool canPrint(bool needsCurrentLog);
  void restoreLists();
  // Moves and sizes the controls locked inside container by the change of its size.
  void followLocks(QWidget* container, int dw, int dh);
  bool contentsChanged_ = false;
  QSize contentSize_;
  std::unique_ptr<QtSplitterWindow> splitterWindow_;
  std::map<QString, std::function<bool()>> menuHandlers_;

 public:
  // ---- data entry ----
  // The header fields and the six data tabs: their handlers and the members that copy a log
  // into the controls and back.
  // While Display fills the controls, the log it shows; -1 otherwise. The change handlers store
  // into this log then, whatever the log list's selection says.
  int displayingLog = -1;
  // The log the data entry handlers work on: the log being shown, else the current log; null
  // when there is none.
  LogData* dataLog() const;
  // Prepares the data lists and connects the header panel and the lists to their handlers.
  void connectDataEntry();
  // SetHeaders, SetLabTitles and the fitting of the sample columns, reporting a template that
  // cannot be read.
  void showTemplateSetup();

  // Seams the tests replace: the tick count (sixtieths of a second) that tells a double press on
  // a caption, the date picked in the calendar, and the editing of a template header field.
  struct PickedDate {
    int month = 0, day = 0, year = 0;
  };
  static std::function<double()>& tickCount();
  static std::function<std::optional<PickedDate>(QWidget* parent)>& pickDate();
  static std::function<bool(Header& field)>& editHeaderText();
  // The layer and sample editors, run modally on the log's entries at row; each returns the
  // edited entries. Without them the two lists are edited in place.
  using LayerEditor = std::vector<std::shared_ptr<Layer>>(frmLog& window, std::vector<std::shared_ptr<Layer>>& layers,
                                                         const std::string& units, int row);
  using SampleEditor = std::vector<std::shared_ptr<Sample>>(frmLog& window,
                                                           const std::vector<std::shared_ptr<Sample>>& samples,
                                                           const std::vector<::Column>& columns,
                                                           const std::string& units, int row);
  static std::function<LayerEditor>& layerEditor();
  static std::function<SampleEditor>& sampleEditor();

  // Header fields.
  bool stInput_MouseDown(int i, int x, int y);
  void taInput_TextChange(int i);
  void taInput_KeyUp(int i, int key);
  void taInput_TextEdited(int i);
  bool taInput_MouseDown(int i, int x, int y);
  bool taInput_ConstructContextualMenu(int i, QMenu* base, int x, int y);
  bool taInput_ContextualMenuAction(int i, const QString& caption);
  void EditHeader(int i);
  void editQuickFill(int i);

  // Units, offsets and project information.
  void pmInput_Change();
  void pmOutput_Change();
  void tfOffset_TextChange();
  void tfFigure_TextChange();
  void tfFirstTick_TextChange();
  void checkAutoSamplers_Action();
  void checkAutoDepth_Action();
  void txtProject_TextChange();

  // Soil layers and samples, in place or in the record editors.
  void lbLayers_Open();
  bool lbLayers_CellClick(int row, int column, int x, int y);
  void lbLayers_UpdateData();
  void lbSamples_Open();
  bool lbSamples_CellClick(int row, int column, int x, int y);
  void lbSamples_UpdateData();
  bool editLayersInForm(int row);
  bool editSamplesInForm(int row);
  void GetLayers(const std::vector<std::shared_ptr<Layer>>& layers);
  void GetSamples(const std::vector<std::shared_ptr<Sample>>& samples);
  void GetRecoveries(const std::vector<std::shared_ptr<Recovery>>& recoveries);

  // Water, pictures and recoveries.
  void lbWater_Open();
  bool lbWater_CellClick(int row, int column, int x, int y);
  void lbWater_UpdateData();
  void lbImages_Open();
  void lbImages_ButtonClick(int row, int column, int x, int y);
  void lbImages_UpdateData();
  void lbRecoveries_Open();
  void lbRecoveries_UpdateData();

  // The well completion tab.
  void lbPipe_Open();
  void lbBackfill_Open();
  void lbLabels_Open();
  void pmPipe_Change();
  // The UpdateData of lbSlotted, lbPipe, lbBackfill and lbLabels.
  void wellList_UpdateData();
  void lbPipe_CellTextChange(int row, int column);
  void lbSlotted_CellTextChange(int row, int column);
};
