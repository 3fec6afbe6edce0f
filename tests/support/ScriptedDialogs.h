// Test double for the dialogs: records every sentence shown and every question asked, and
// answers questions from a script of button captions (or Cancel when the script is empty).
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Dialogs.h"

namespace qv::test {

class ScriptedDialogs : public Dialogs {
 public:
  ScriptedDialogs();   // installs itself
  ~ScriptedDialogs() override;  // restores the silent default

  // Queue the caption of the button to press for the next question. A caption that matches
  // none of the dialog's buttons fails the test.
  void answer(const std::string& caption) { answers_.push_back(caption); }
  void answerFolder(std::filesystem::path p) { files_.push_back(std::move(p)); }
  void answerFile(std::filesystem::path p) { files_.push_back(std::move(p)); }
  // The next input box's answer; nothing presses Cancel (as does an empty script).
  void answerText(std::optional<std::string> text) { texts_.push_back(std::move(text)); }

  std::vector<std::string> messages;            // every showMessage text, in order
  // The kind of the latest message shown with this text (kept when a test clears messages).
  std::optional<MessageKind> kindOf(const std::string& text) const;
  std::vector<DialogRequest> questions;         // every ask, in order
  std::vector<FileRequest> fileRequests;        // every file chooser shown, in order
  std::vector<std::string> textPrompts;         // every input box's title + "|" + prompt + "|" + default
  int yields = 0;

  void showMessage(const std::string& text, MessageKind kind) override;
  DialogButton ask(const DialogRequest& request) override;
  std::optional<std::filesystem::path> chooseFolder(const FileRequest& request) override;
  std::optional<std::filesystem::path> chooseOpenFile(const FileRequest& request) override;
  std::optional<std::filesystem::path> chooseSaveFile(const FileRequest& request) override;
  std::optional<std::string> askText(const std::string& title, const std::string& prompt,
                                     const std::string& defaultAnswer) override;
  void yieldToEventLoop() override { ++yields; }

 private:
  std::optional<std::filesystem::path> nextFile();
  std::vector<std::pair<std::string, MessageKind>> shown_;
  std::deque<std::string> answers_;
  std::deque<std::filesystem::path> files_;
  std::deque<std::optional<std::string>> texts_;
};

}  // namespace qv::test
