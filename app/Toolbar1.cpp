/*
 * Builds the toolbar's items in display order and funnels the buttons' triggers into the one
 * Action signal. The constructor creates the buttons through button() and the separators through
 * separatorItem(). The order of these calls is the order on screen. Pictures come from a cache
 * shared by all toolbars, and a tooltip filter is set on the buttons that have no help text.
 */
#include "app/Toolbar1.h"

#include <QAction>
#include <QEvent>
#include <QHash>
#include <QSizePolicy>
#include <QWidget>

#include "base/Host.h"

QIcon Toolbar1::picture(const QString& fileName) {
  // The cache is a plain static without a lock, so calls must stay on the main thread, where icons
  // are used anyway.
  static QHash<QString, QIcon> cache;
  auto it = cache.find(fileName);
  if (it != cache.end()) return *it;
  QString path = QString::fromStdString((qv::builtInResourcesFolder() / fileName.toStdString()).string());
  QIcon icon(path);
  // An icon from a missing file is stored too, so that file is not looked for again while the
  // program runs.
  cache.insert(fileName, icon);
  return icon;
}

QAction* Toolbar1::button(const char* name, const char* caption, const char* help, const char* pictureFile) {
  QAction* a = addAction(picture(QString::fromUtf8(pictureFile)), QString::fromUtf8(caption));
  a->setObjectName(QString::fromUtf8(name));
  a->setToolTip(QString::fromUtf8(help));
  a->setProperty("helpText", QString::fromUtf8(help));
  // The filter goes on the widget the toolbar made for the action, since that widget receives the
  // tooltip event. It exists only once the action has been added.
  if (!*help)
    if (QWidget* w = widgetForAction(a)) w->installEventFilter(this);
  QString itemName = a->objectName();
  // The name is captured by value at creation, so a later change of objectName does not alter what
  // Action carries.
  connect(a, &QAction::triggered, this, [this, itemName] { emit Action(itemName); });
  return a;
}

QAction* Toolbar1::separatorItem(const char* name) {
  QAction* a = addSeparator();
  a->setObjectName(QString::fromUtf8(name));
  a->setText(QStringLiteral("Untitled"));
  return a;
}

Toolbar1::Toolbar1(QWidget* parent) : QToolBar(parent) {
  setObjectName(QStringLiteral("MainToolbar"));
  setMovable(false);
  setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  setIconSize(QSize(32, 32));
  FileNewLog = button("FileNewLog", "New Log", "Add a log to the existing project (window)", "tab_new_raised.png");
  ToolItem5 = separatorItem("ToolItem5");
  FileNew = button("FileNew", "New Project", "Open a new project in a new window", "ico_filenew.png");
  FileOpen = button("FileOpen", "Open", "", "ico_fileopen.png");
  FileSave = button("FileSave", "Save", "", "ico_filesave.png");
  FileSaveAs = button("FileSaveAs", "Save As", "", "ico_filesaveas.png");
  ToolItem3 = separatorItem("ToolItem3");
  Preview = button("Preview", "Print Log", "Print Log", "ico_acroread.png");
  Fence = button("Fence", "Print Fence", "", "FenceLog.png");
  ToolItem2 = separatorItem("ToolItem2");
  auto* space = new QWidget(this);
  space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  ToolItem4 = addWidget(space);
  ToolItem4->setObjectName(QStringLiteral("ToolItem4"));
  ToolItem4->setText(QStringLiteral("Untitled"));
  HelpIndex = button("HelpIndex", "Help", "", "ico_help.png");
}

bool Toolbar1::eventFilter(QObject* watched, QEvent* event) {
  // Returning true swallows the event. The watched object needs no test here, because button()
  // installs the filter just on widgets without help text.
  if (event->type() == QEvent::ToolTip) return true;
  return QToolBar::eventFilter(watched, event);
}
