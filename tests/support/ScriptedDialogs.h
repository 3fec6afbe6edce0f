// Test double for the dialogs: records every sentence shown and every question asked, and
// answers questions from a script of button captions (or Cancel when the script is empty).
#pragma once

#include <deque>
#include <string>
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

  std::vector<std::string> messages;            // every showMessage text, in order
  std::vector<DialogRequest> questions;         // every ask, in order
  int yields = 0;

  void showMessage(const std::string& text) override;
  DialogButton ask(const DialogRequest& request) override;
  std::optional<std::filesystem::path> chooseFolder(const FileRequest& request) override;
  std::optional<std::filesystem::path> chooseOpenFile(const FileRequest& request) override;
  std::optional<std::filesystem::path> chooseSaveFile(const FileRequest& request) override;
  void yieldToEventLoop() override { ++yields; }

 private:
  std::optional<std::filesystem::path> nextFile();
  std::deque<std::string> answers_;
  std::deque<std::filesystem::path> files_;
};

}  // namespace qv::test
