/*
 * Wraps a shared path in a menu action and routes the triggered signal to
 * ControlServices::OpenFile.
 */
#include "ui/controls/OpenRecentMenuItem.h"

#include "model/NilObjectException.h"
#include "ui/controls/ControlServices.h"

OpenRecentMenuItem::OpenRecentMenuItem(FileRef file, QObject* parent) : QAction(parent) {
  if (!file) throw NilObjectException("OpenRecentMenuItem: no file");
  mFile = std::move(file);
  setEnabled(true);
  // The caption is the path itself; an ampersand in it is text, not a mnemonic.
  setText(QString::fromStdString(mFile->string()).replace('&', QStringLiteral("&&")));
  connect(this, &QAction::triggered, this, &OpenRecentMenuItem::Action);
}

// A QObject cannot be copied, so the base is built anew under the same parent and the properties
// are carried over one by one. Signal connections do not come along, hence the connect at the end.
OpenRecentMenuItem::OpenRecentMenuItem(const OpenRecentMenuItem& other) : QAction(other.parent()) {
  setText(other.text());
  setShortcut(other.shortcut());
  setEnabled(other.isEnabled());
  setCheckable(other.isCheckable());
  setChecked(other.isChecked());
  setObjectName(other.objectName());
  mFile = other.mFile;
  connect(this, &QAction::triggered, this, &OpenRecentMenuItem::Action);
}

OpenRecentMenuItem* OpenRecentMenuItem::Clone() const { return new OpenRecentMenuItem(*this); }

void OpenRecentMenuItem::Action() { ControlServices::OpenFile(*mFile); }
