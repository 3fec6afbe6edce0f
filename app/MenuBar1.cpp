/*
 * Builds the shared menus once and ties each command made by add() to the `chosen` callback
 * through its object name. The constructor's calls run in the order the items appear on screen.
 * Lookups walk the built menus rather than a separate list, so a newly added item is found without
 * further work. `chosen` and `aboutToShow` are tested when an event arrives, so they may be set
 * later or left empty.
 */
#include "app/MenuBar1.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// "Cmd+X" is the platform's menu modifier, which is Ctrl here. Save As ("Cmd+a" as stored)
// takes Ctrl+Shift+S, since Ctrl+A is Select All and Qt does not tell letter cases apart.
QKeySequence shortcutFor(const QString& stored) {
  if (stored.isEmpty()) return {};
  // Has to come before the upper-casing, which would turn "Cmd+a" into "CTRL+A". Other texts pass
  // through: "Cmd+N" becomes "CTRL+N" and "F1" stays.
  if (stored == "Cmd+a") return QKeySequence(QStringLiteral("Ctrl+Shift+S"));
  QString s = stored;
  s.replace("Cmd+", "Ctrl+");
  return QKeySequence(s.toUpper());
}

}  // namespace

MenuBar1& MenuBar1::instance() {
  // Held by pointer and not deleted here, because a static object would be destroyed after main,
  // when the QApplication its menus need is gone. The first call must likewise come after the
  // QApplication exists.
  static MenuBar1* bar = new MenuBar1();
  return *bar;
}

MenuBar1::~MenuBar1() {
  // The four menus have no parent, and a QMenuBar does not take them over. Submenus go with the
  // menu that created them.
  for (QMenu* m : menus()) delete m;
}

QAction* MenuBar1::add(QMenu* menu, const char* name, const char* text, const char* shortcut, bool autoEnable) {
  QAction* a = menu->addAction(QString::fromUtf8(text));
  a->setObjectName(QString::fromUtf8(name));
  a->setShortcut(shortcutFor(QString::fromUtf8(shortcut)));
  a->setProperty("autoEnabled", autoEnable);
  a->setEnabled(autoEnable);
  QString itemName = a->objectName();
  // Qt has already flipped the mark when `triggered` arrives, so flipping it again restores it.
  // setChecked() does not emit `triggered`, so this cannot loop.
  connect(a, &QAction::triggered, this, [this, a, itemName] {
    // A check mark changes only through the item's handler, never by the click itself.
    if (a->isCheckable()) a->setChecked(!a->isChecked());
    if (chosen) chosen(itemName);
  });
  return a;
}

void MenuBar1::separator(QMenu* menu) { menu->addSeparator(); }

MenuBar1::MenuBar1() {
  auto top = [this](const char* name, const char* text) {
    QMenu* m = new QMenu(QString::fromUtf8(text));
    m->setObjectName(QString::fromUtf8(name));
    m->menuAction()->setObjectName(QString::fromUtf8(name));
    // Submenus are not connected: they open from File, whose own signal has already run the
    // callback.
    connect(m, &QMenu::aboutToShow, this, [this] {
      if (aboutToShow) aboutToShow();
    });
    return m;
  };

  FileMenu = top("FileMenu", "&File");
  add(FileMenu, "FileNewLog", "New Log");
  separator(FileMenu);
  add(FileMenu, "FileNew", "&New Project", "Cmd+N");
  add(FileMenu, "FileOpen", "&Open Project", "Cmd+O");
  FileOpenRecents = FileMenu->addMenu(QStringLiteral("Open Recent"));
  FileOpenRecents->setObjectName(QStringLiteral("FileOpenRecents"));
  // item() finds a submenu through its action in the parent menu, so the action needs the name as
  // well as the menu.
  FileOpenRecents->menuAction()->setObjectName(QStringLiteral("FileOpenRecents"));
  add(FileMenu, "mFileSave", "Save", "Cmd+S");
  add(FileMenu, "mFileSaveAs", "Save As", "Cmd+a");
  separator(FileMenu);
  FileExport = FileMenu->addMenu(QStringLiteral("Export"));
  FileExport->setObjectName(QStringLiteral("FileExport"));
  FileExport->menuAction()->setObjectName(QStringLiteral("FileExport"));
  add(FileExport, "FileExportCSV", "Comma Separated");
  add(FileExport, "FileExportVoxler", "Voxler (tab separated)");
  add(FileMenu, "FileImportLogs", "Import Logs");
  separator(FileMenu);
  add(FileMenu, "FilePrint", "Print Log", "Cmd+P");
  add(FileMenu, "FileSavePDF", "Save PDF");
  add(FileMenu, "FilePrintLogWithOptions", "Print Log With Options");
  separator(FileMenu);
  add(FileMenu, "FilePrintAll", "Print All in Project");
  add(FileMenu, "FilePrintAllWithOptions", "Print All With Options");
  separator(FileMenu);
  add(FileMenu, "FilePrintFence", "Print Fence");
  separator(FileMenu);
  // On macOS, Qt moves items with this role, or the Preferences and About roles below, into the
  // application menu.
  add(FileMenu, "FileQuit", "&Quit", "Cmd+Q")->setMenuRole(QAction::QuitRole);

  EditMenu = top("EditMenu", "&Edit");
  add(EditMenu, "EditUndo", "&Undo", "Cmd+Z");
  separator(EditMenu);
  add(EditMenu, "EditCut", "Cu&t", "Cmd+X");
  add(EditMenu, "EditCopy", "&Copy", "Cmd+C");
  add(EditMenu, "EditPaste", "&Paste", "Cmd+V");
  add(EditMenu, "EditClear", "&Delete");
  separator(EditMenu);
  add(EditMenu, "EditSelectAll", "Select &All", "Cmd+A");
  separator(EditMenu);
  add(EditMenu, "EditPreferences", "Preferences")->setMenuRole(QAction::PreferencesRole);

  Tools = top("Tools", "Tools");
  add(Tools, "ToolsEditMaterials", "Edit Materials");
  add(Tools, "ToolsEditSamplers", "Edit Samplers");
  add(Tools, "ToolsEditHatchDefinitions", "Edit Hatch Definitions");
  add(Tools, "ToolsViewHatchPatternsPDF", "View Hatch Patterns (PDF)");
  add(Tools, "ToolsViewMaterialPatternsPDF", "View Material Patterns (PDF)");
  separator(Tools);
  add(Tools, "ToolsShowAllOnDepth", "Show Layer Depths in Depth Col For Current Log");
  add(Tools, "ToolsRemoveAllFromDepth", "Do Not Show Layer Depths in Depth Col For Current Log");
  add(Tools, "ToolsShowAllOnElevation", "Show Layer Elevs in Elev Col For Current Log");
  add(Tools, "ToolsRemoveAllFromElevation", "Do Not Show Layer Elevs in Elev Col For Current Log");
  separator(Tools);
  // Starts disabled and stays so until other code enables it; the empty shortcut is only there to
  // reach the last argument.
  add(Tools, "ToolsBrowseMoreTemplates", "Browse More Templates", "", false);
  add(Tools, "ToolsInstallTemplate", "Install Template");
  separator(Tools);
  add(Tools, "ToolsResetHatchDefinitions", "Reset Hatch Definitions");
  separator(Tools);
  add(Tools, "EditColumns", "Edit Columns");
  add(Tools, "EditPage", "Edit Page Defaults");
  separator(Tools);
  add(Tools, "ToolsUpdatetoSharedPreferences", "Update to Shared Preferences", "", false);
  add(Tools, "ToolsOpenResourceDirectory", "Open Resource Directory");
  add(Tools, "ToolsOpenTemplatesDirectory", "Open Templates Directory");
  add(Tools, "ToolsOpenBackupDirectory", "Open Backup Directory");
  separator(Tools);
  add(Tools, "ToolsFormattedEntry", "Formatted Entry")->setCheckable(true);

  HelpMenu = top("HelpMenu", "Help");
  add(HelpMenu, "HelpIndexOnline", "User's Guide (online)");
  add(HelpMenu, "HelpIndex", "User's Guide (local)", "F1");
  add(HelpMenu, "HelpLoadSampleData", "Load Sample Data");
  separator(HelpMenu);
  add(HelpMenu, "HelpOnlineTutorials", "Online Tutorials");
  add(HelpMenu, "HelpContactWeb", "Contact Tarnwick Software (web form)");
  separator(HelpMenu);
  add(HelpMenu, "HelpCheckForUpdates", "Check For Updates");
  add(HelpMenu, "HelpAbout", "About")->setMenuRole(QAction::AboutRole);
}

std::vector<QMenu*> MenuBar1::menus() const { return {FileMenu, EditMenu, Tools, HelpMenu}; }

std::vector<QAction*> MenuBar1::items() const {
  std::vector<QAction*> out;
  std::function<void(QMenu*)> walk = [&](QMenu* m) {
    for (QAction* a : m->actions()) {
      if (a->isSeparator()) continue;
      out.push_back(a);
      // A submenu's action is listed ahead of its contents: "FileExport", then "FileExportCSV".
      // "Open Recent" is listed without its entries, which are not commands of the bar.
      if (a->menu() && a->menu() != FileOpenRecents) walk(a->menu());
    }
  };
  for (QMenu* m : menus()) walk(m);
  return out;
}

QAction* MenuBar1::item(const QString& name) const {
  // The top menus are tested separately because items() lists only what is inside them.
  for (QMenu* m : menus())
    if (m->objectName() == name) return m->menuAction();
  for (QAction* a : items())
    if (a->objectName() == name) return a;
  return nullptr;
}

void MenuBar1::installOn(QMenuBar* bar) const {
  for (QMenu* m : menus()) bar->addMenu(m);
}

// Actions not made by add(), such as those of the two submenus, lack the property and read as
// false.
bool MenuBar1::autoEnabled(const QAction* action) { return action->property("autoEnabled").toBool(); }
