// The dialogs interface on Qt: message boxes with the program's sentences, its name as their title,
// the icon of their kind and named buttons, and the platform's file and folder choosers filtered by
// the extensions a caller asks for.
#pragma once

#include <QString>

#include "base/Dialogs.h"

namespace qv {

class QtDialogs : public Dialogs {
 public:
  void showMessage(const std::string& text, MessageKind kind) override;
  DialogButton ask(const DialogRequest& request) override;
  std::optional<std::filesystem::path> chooseFolder(const FileRequest& request) override;
  std::optional<std::filesystem::path> chooseOpenFile(const FileRequest& request) override;
  std::optional<std::filesystem::path> chooseSaveFile(const FileRequest& request) override;
  std::optional<std::string> askText(const std::string& title, const std::string& prompt,
                                     const std::string& defaultAnswer) override;
  void yieldToEventLoop() override;
};

// The title of every message and question box that names none of its own.
inline constexpr const char* kProgramName = "Quorvix";

// The name filter a file dialog shows for these extensions ("*.qv4 *.qvx"); empty for any file.
QString nameFilterFor(const std::vector<std::string>& extensions);

}  // namespace qv
