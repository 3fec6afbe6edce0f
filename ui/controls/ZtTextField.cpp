/*
 * Lets the mouse press that brings the focus select the whole text, and runs the context menu. The
 * focus event arrives before the press, so focusInEvent sets focusedByPress_, the left press is
 * swallowed and the release clears the flag. The edit entries act through their triggered signal,
 * while the window's own are reported once the menu closes.
 */
#include "ui/controls/ZtTextField.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include "ui/controls/ControlServices.h"

ZtTextField::ZtTextField(QWidget* parent) : QLineEdit(parent) {}

void ZtTextField::Refresh(bool) { update(); }

void ZtTextField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (event->reason() == Qt::MouseFocusReason) focusedByPress_ = true;
  setSelection(0, static_cast<int>(text().size()));
}

void ZtTextField::mousePressEvent(QMouseEvent* event) {
  // The press that brought the focus keeps the whole text selected.
  if (focusedByPress_ && event->button() == Qt::LeftButton) {
    event->accept();
    return;
  }
  QLineEdit::mousePressEvent(event);
}

void ZtTextField::mouseReleaseEvent(QMouseEvent* event) {
  if (focusedByPress_) {
    focusedByPress_ = false;
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void ZtTextField::addEditEntry(QMenu* base, const std::string& name, std::function<void()> command) {
  ControlServices::EditItem item = ControlServices::editItem(name);
  QAction* copy = base->addAction(item.caption);
  copy->setObjectName(QString::fromStdString(name));
  copy->setShortcut(item.shortcut);
  // contextMenuEvent reads this mark to keep the entry from the window, since its triggered signal
  // has already run the command.
  copy->setProperty("qvEditEntry", true);
  connect(copy, &QAction::triggered, this, [command] { command(); });
}

bool ZtTextField::buildContextualMenu(QMenu* base, int x, int y) {
  addEditEntry(base, "EditCut", [this] { cut(); });
  addEditEntry(base, "EditCopy", [this] { copy(); });
  addEditEntry(base, "EditPaste", [this] { paste(); });
  base->addSeparator();
  addEditEntry(base, "EditSelectAll", [this] { selectAll(); });
  return events.ConstructContextualMenu ? events.ConstructContextualMenu(base, x, y) : false;
}

void ZtTextField::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  // The menu lives on the heap: the field (and the menu with it) may be destroyed while it is open.
  QPointer<ZtTextField> self(this);
  QPointer<QMenu> menu = new QMenu(this);
  buildContextualMenu(menu, event->pos().x(), event->pos().y());
  QAction* chosen = menu->exec(event->globalPos());
  // exec runs its own event loop, so both pointers are checked before a member is touched again.
  if (!self || !menu) return;
  if (chosen && !chosen->property("qvEditEntry").toBool() && events.ContextualMenuAction) {
    events.ContextualMenuAction(chosen);
  }
  // If the window's handler destroyed the field and its menu, the pointer is null and this does
  // nothing.
  delete menu.data();
}
