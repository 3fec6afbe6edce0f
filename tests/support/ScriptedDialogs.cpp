/*
 * Stands in for the user in tests: while an object is alive it receives the program's dialog
 * calls, logs them in public vectors and replies from queues the test filled beforehand. One entry
 * is taken from the front per call, so answers must be queued in the order the dialogs will
 * appear. A queue that has run out acts like a cancelled dialog.
 */
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace qv::test {

ScriptedDialogs::ScriptedDialogs() { setDialogs(this); }
// No earlier Dialogs object is remembered, so two of these should not overlap.
ScriptedDialogs::~ScriptedDialogs() { setDialogs(nullptr); }

void ScriptedDialogs::showMessage(const std::string& text, MessageKind kind) {
  messages.push_back(text);
  shown_.emplace_back(text, kind);
}

std::optional<MessageKind> ScriptedDialogs::kindOf(const std::string& text) const {
  for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
    if (it->first == text) return it->second;
  return std::nullopt;
}

DialogButton ScriptedDialogs::ask(const DialogRequest& request) {
  questions.push_back(request);
  if (answers_.empty()) return DialogButton::Cancel;
  std::string caption = answers_.front();
  answers_.pop_front();
  std::string action = request.actionCaption.empty() ? "OK" : request.actionCaption;
  if (caption == action) return DialogButton::Action;
  // An empty caption means the dialog lacks that button, so a scripted empty answer must not match
  // it.
  if (!request.cancelCaption.empty() && caption == request.cancelCaption) return DialogButton::Cancel;
  if (!request.alternateCaption.empty() && caption == request.alternateCaption) return DialogButton::Alternate;
  // The failure is not fatal: the dialog counts as cancelled and the code under test runs on.
  ADD_FAILURE() << "scripted answer \"" << caption << "\" is not a button of the dialog \"" << request.message << "\"";
  return DialogButton::Cancel;
}

// The folder, open and save choosers all draw from this one queue.
std::optional<std::filesystem::path> ScriptedDialogs::nextFile() {
  if (files_.empty()) return std::nullopt;
  auto p = files_.front();
  files_.pop_front();
  return p;
}

std::optional<std::filesystem::path> ScriptedDialogs::chooseFolder(const FileRequest& r) {
  fileRequests.push_back(r);
  return nextFile();
}
std::optional<std::filesystem::path> ScriptedDialogs::chooseOpenFile(const FileRequest& r) {
  fileRequests.push_back(r);
  return nextFile();
}
std::optional<std::filesystem::path> ScriptedDialogs::chooseSaveFile(const FileRequest& r) {
  fileRequests.push_back(r);
  return nextFile();
}

std::optional<std::string> ScriptedDialogs::askText(const std::string& title, const std::string& prompt,
                                                    const std::string& defaultAnswer) {
  textPrompts.push_back(title + "|" + prompt + "|" + defaultAnswer);
  if (texts_.empty()) return std::nullopt;
  // A queued nullopt cancels just this box; later answers stay queued.
  auto answer = texts_.front();
  texts_.pop_front();
  return answer;
}

}  // namespace qv::test
