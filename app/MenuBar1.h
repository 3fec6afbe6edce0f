// The program's one menu bar: File, Edit, Tools and Help with every command the program offers.
// One set of actions, built on first use, serves every window: each log window puts the same
// four menus into its own QMenuBar, so a check mark, an enabled state or the "Open Recent"
// submenu changed through one window is the same in all of them. Every action carries its item
// name as its objectName; choosing one hands the name to the dispatcher.
#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

class MenuBar1 : public QObject {
  Q_OBJECT

 public:
  static MenuBar1& instance();
  ~MenuBar1() override;

  QMenu* FileMenu = nullptr;
  QMenu* EditMenu = nullptr;
  QMenu* Tools = nullptr;
  QMenu* HelpMenu = nullptr;
  QMenu* FileOpenRecents = nullptr;
  QMenu* FileExport = nullptr;

  // The four menus in their order on the bar.
  std::vector<QMenu*> menus() const;
  // Searches the whole bar (menus, submenus and their items) for an item by name.
  QAction* item(const QString& name) const;
  // Every named item of the bar, in menu order (separators left out).
  std::vector<QAction*> items() const;
  // Puts the four shared menus into a window's menu bar.
  void installOn(QMenuBar* bar) const;

  // Whether the item is enabled by the menu layer (all but "Browse More Templates" and
  // "Update to Shared Preferences").
  static bool autoEnabled(const QAction* action);

  // Called with the item's name when the user chooses a command item.
  std::function<void(const QString&)> chosen;
  // Called before a menu is shown, so enabled states can be brought up to date.
  std::function<void()> aboutToShow;

 private:
  MenuBar1();
  QAction* add(QMenu* menu, const char* name, const char* text, const char* shortcut = "", bool autoEnable = true);
  void separator(QMenu* menu);
};
