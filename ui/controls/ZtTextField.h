// The program's single-line text field: it selects its whole text when it gains the focus, and
// every context menu built for it starts with the edit commands Cut, Copy, Paste and Select All
// before the window adds entries of its own.
#pragma once

#include <QLineEdit>

#include <functional>
#include <string>

class QMenu;

class ZtTextField : public QLineEdit {
  Q_OBJECT

 public:
  struct Events {
    // The base menu already holds the five edit entries; true: the window built the menu.
    std::function<bool(QMenu* base, int x, int y)> ConstructContextualMenu;
    // An entry the window added was chosen; the edit entries never reach it.
    std::function<bool(QAction* chosen)> ContextualMenuAction;
  };
  Events events;

  std::string HandlesMultiline = "false";

  explicit ZtTextField(QWidget* parent = nullptr);

  // Marks the field for redrawing at the next redraw; it is never redrawn at once.
  void Refresh(bool immediately = false);

  // Builds the context menu as a right-click does: the five edit entries, then the window's.
  // Returns the window's answer.
  bool buildContextualMenu(QMenu* base, int x, int y);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void addEditEntry(QMenu* base, const std::string& name, std::function<void()> command);
  bool focusedByPress_ = false;
};
