// The log window's toolbar: picture buttons for new log, new project, open, save, save as, print
// log, print fence and help, with separators and a flexible space that keeps Help at the far end.
// Every item carries its name as its objectName; choosing one emits Action with the name.
#pragma once

#include <QIcon>
#include <QString>
#include <QToolBar>

class QAction;

class Toolbar1 : public QToolBar {
  Q_OBJECT

 public:
  explicit Toolbar1(QWidget* parent = nullptr);

  QAction* FileNewLog = nullptr;
  QAction* ToolItem5 = nullptr;
  QAction* FileNew = nullptr;
  QAction* FileOpen = nullptr;
  QAction* FileSave = nullptr;
  QAction* FileSaveAs = nullptr;
  QAction* ToolItem3 = nullptr;
  QAction* Preview = nullptr;
  QAction* Fence = nullptr;
  QAction* ToolItem2 = nullptr;
  QAction* ToolItem4 = nullptr;
  QAction* HelpIndex = nullptr;

  // A resource picture of the program, read from the built-in resources on first use and kept
  // (all windows share one copy). A missing file gives an empty picture, so the button shows
  // its caption alone.
  static QIcon picture(const QString& fileName);

 signals:
  void Action(const QString& itemName);

 protected:
  // Items without a help text show no tooltip (Qt would show the caption).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* button(const char* name, const char* caption, const char* help, const char* pictureFile);
  QAction* separatorItem(const char* name);
};
