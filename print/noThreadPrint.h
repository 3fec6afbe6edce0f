// One print request of the log window: a range of the project's logs through a page template
// into one PDF document, with the key page after them, or the project's fence sheet. The window
// fills the fields and calls Run once; the job runs to its end on the main thread.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class clsFileData;
class clsTemplateData;

class noThreadPrint {
 public:
  bool directToFile = false;
  std::shared_ptr<clsFileData> FileData;
  int firstIndex = 0;
  // Below 1: the same as firstIndex.
  int lastIndex = -1;
  std::string optionsKeyFigureNumber;
  std::string optionsKeyTitle;
  bool printBackColor = false;
  bool printColor = true;
  bool printKey = true;
  // 1 prints the fence sheet; any other value prints logs.
  int PrintType = 0;
  std::shared_ptr<clsTemplateData> TemplateData;
  std::filesystem::path tf;

  // What the finished job has to say: the document written (empty when none was), whether the
  // job ended early, and what it printed differently from what was asked. Every message is also
  // shown to the user.
  std::filesystem::path OutputFile;
  bool Failed = false;
  std::vector<std::string> Notes;

  // Runs the job. A template, library or output file that fails ends the job with a message;
  // no unfinished document is left behind and the project is as it was.
  void Run();

 private:
  // The logs firstIndex..lastIndex and the key page into one document.
  void printLogs(clsTemplateData& t);
};
