// How the core reaches the person at the screen. The desktop program installs an implementation
// built on its windows; tests install a scripted one that records every sentence and answers
// every question. Without either, messages go to the system log and questions are cancelled.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// A message dialog with up to three buttons. An empty cancel or alternate caption hides
// that button.
struct DialogRequest {
  std::string title;
  std::string message;
  std::string explanation;
  int icon = -1;  // -1: the platform's default; 0 note, 1 caution, 2 stop, 3 question
  std::string actionCaption;
  std::string cancelCaption;
  std::string alternateCaption;
};

enum class DialogButton { Action, Cancel, Alternate };

// What a message tells the user; its box shows the icon of its kind.
enum class MessageKind {
  Information,  // a notice: something was done, or how to go on
  Warning,      // the program went on, but not quite as asked (a default was used, a name is taken)
  Error,        // what was asked could not be done: nothing was read, written or changed
};

struct FileRequest {
  std::string title;
  std::string prompt;
  std::string actionCaption;
  std::filesystem::path initialFolder;
  std::string suggestedName;
  std::vector<std::string> extensions;  // without the point; empty: any file
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A modal message box showing one fixed sentence, titled with the program's name.
  virtual void showMessage(const std::string& text, MessageKind kind = MessageKind::Information) = 0;
  // A modal message dialog; returns the button the user pressed (Cancel when closed otherwise).
  virtual DialogButton ask(const DialogRequest& request) = 0;
  virtual std::optional<std::filesystem::path> chooseFolder(const FileRequest& request) = 0;
  virtual std::optional<std::filesystem::path> chooseOpenFile(const FileRequest& request) = 0;
  virtual std::optional<std::filesystem::path> chooseSaveFile(const FileRequest& request) = 0;
  // A modal one-line input box with OK and Cancel, showing prompt with defaultAnswer selected;
  // the answer, or nothing when the user cancelled.
  virtual std::optional<std::string> askText(const std::string& title, const std::string& prompt,
                                             const std::string& defaultAnswer) {
    (void)title, (void)prompt, (void)defaultAnswer;
    return std::nullopt;
  }
  // Lets the event loop run once during a long loop.
  virtual void yieldToEventLoop() {}
};

// The dialogs in force. Never null.
Dialogs& dialogs();
// Installs an implementation (not owned); nullptr restores the silent default.
void setDialogs(Dialogs* implementation);

// The sentence that tells the user a file asked for is not there, naming it by its path.
std::string doesNotExist(const std::filesystem::path& file);

}  // namespace qv
