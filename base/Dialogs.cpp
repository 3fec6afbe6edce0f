/*
 * Keeps the one dialog implementation the program talks to. Until setDialogs installs another,
 * requests reach a silent one that logs messages and questions, answers Cancel and chooses no
 * file.
 */
#include "base/Dialogs.h"

#include "base/Host.h"

namespace qv {
namespace {

class SilentDialogs final : public Dialogs {
 public:
  void showMessage(const std::string& text, MessageKind) override { systemLog(text); }
  DialogButton ask(const DialogRequest& request) override {
    systemLog(request.title + ": " + request.message + " (no one to answer: cancelled)");
    return DialogButton::Cancel;
  }
  std::optional<std::filesystem::path> chooseFolder(const FileRequest&) override { return std::nullopt; }
  std::optional<std::filesystem::path> chooseOpenFile(const FileRequest&) override { return std::nullopt; }
  std::optional<std::filesystem::path> chooseSaveFile(const FileRequest&) override { return std::nullopt; }
};

SilentDialogs silentDialogs;
Dialogs* current = nullptr;

}  // namespace

Dialogs& dialogs() { return current ? *current : silentDialogs; }
// Only the pointer is kept: the caller owns the object and must keep it alive while installed.
// Null brings back the silent one.
void setDialogs(Dialogs* implementation) { current = implementation; }

std::string doesNotExist(const std::filesystem::path& file) { return file.string() + " does not exist."; }

}  // namespace qv
