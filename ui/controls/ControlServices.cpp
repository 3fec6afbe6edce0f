#include "ui/controls/ControlServices.h"

#include <QAction>

#include "base/Dialogs.h"

std::function<QAction*(const std::string&)> ControlServices::findMenuBarItem;
std::function<void(const std::filesystem::path&)> ControlServices::openFile;

ControlServices::EditItem ControlServices::editItem(const std::string& name) {
  if (findMenuBarItem) {
    if (QAction* item = findMenuBarItem(name)) return {item->text(), item->shortcut()};
  }
  if (name == "EditCut") return {QStringLiteral("Cu&t"), QKeySequence(QKeySequence::Cut)};
  if (name == "EditCopy") return {QStringLiteral("&Copy"), QKeySequence(QKeySequence::Copy)};
  if (name == "EditPaste") return {QStringLiteral("&Paste"), QKeySequence(QKeySequence::Paste)};
  if (name == "EditSelectAll") return {QStringLiteral("Select &All"), QKeySequence(QKeySequence::SelectAll)};
  return {};
}

void ControlServices::OpenFile(const std::filesystem::path& file) {
  if (openFile) {
    openFile(file);
    return;
  }
  std::error_code error;
  if (!std::filesystem::exists(file, error)) qv::dialogs().showMessage(qv::doesNotExist(file), qv::MessageKind::Error);
}
