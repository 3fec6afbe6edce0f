// What the program's controls need of the application object: the menu bar's Edit items (their
// captions and shortcuts are copied into text-field menus) and opening a document by its file.
// The application installs both when it starts; until then the controls fall back on the
// menu bar's standard captions and on the missing-file message alone.
#pragma once

#include <QKeySequence>
#include <QString>

#include <filesystem>
#include <functional>
#include <string>

class QAction;

class ControlServices {
 public:
  // Looks an item of the menu bar up by its name ("EditCut", "EditCopy", "EditPaste",
  // "EditSelectAll"); null when the menu bar lacks it.
  static std::function<QAction*(const std::string& name)> findMenuBarItem;
  // Opens a document file the way the application's open-document handling does.
  static std::function<void(const std::filesystem::path& file)> openFile;

  struct EditItem {
    QString caption;
    QKeySequence shortcut;
  };
  // The caption and shortcut of one of the four Edit items: the menu bar's when it has the item,
  // else the captions the menu bar gives them.
  static EditItem editItem(const std::string& name);
  // App.OpenFile, or the missing-file message where no application is installed.
  static void OpenFile(const std::filesystem::path& file);
};
