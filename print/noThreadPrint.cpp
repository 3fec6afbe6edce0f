#include "print/noThreadPrint.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

#include "base/Dialogs.h"
#include "model/clsFileData.h"
#include "print/JobNotes.h"
#include "template/FenceSheet.h"
#include "template/clsTemplateData.h"

void noThreadPrint::Run() {
  if (!TemplateData) throw std::logic_error("noThreadPrint needs a template object");
  if (!FileData) throw std::logic_error("noThreadPrint needs a project");
  if (lastIndex < 1) lastIndex = firstIndex;
  clsTemplateData& t = *TemplateData;
  try {
    // Whatever the printing notes, the fence sheet's drawing included, is said once at the end.
    const qv::print::JobNotesScope jobNotes(t.printNotes);
    t.fd = FileData;
    t.OpenTemplate(tf, false);
    t.printColor = printColor;
    t.printBackColor = printBackColor;

    if (!t.FencePage) throw std::logic_error("The template has no fence sheet");
    t.FencePage->SetFileData(*FileData);
    if (PrintType == 1) {
      // The fence sheet prints in the colours of the project's fence settings, not the job's.
      t.FencePage->Print(FileData->FenceOptions.printColor, FileData->FenceOptions.printBackColor);
    } else {
      printLogs(t);
    }
  } catch (const std::exception& e) {
    t.Print_Abort();
    Failed = true;
    qv::print::addNotesOnce(Notes, t.printNotes);
    qv::dialogs().showMessage(std::string("The logs could not be printed. ") + e.what(), qv::MessageKind::Error);
    return;
  }
  qv::print::addNotesOnce(Notes, t.printNotes);
  if (!Notes.empty()) {
    std::string text;
    for (const std::string& note : Notes) text += (text.empty() ? "" : "\n") + note;
    qv::dialogs().showMessage(text, qv::MessageKind::Warning);
  }
}

void noThreadPrint::printLogs(clsTemplateData& t) {
  std::optional<std::filesystem::path> output;
  if (directToFile) {
    qv::FileRequest request;
    request.title = "Save PDF";
    request.suggestedName = "QuorvixOutput.pdf";
    request.extensions = {"pdf"};
    output = qv::dialogs().chooseSaveFile(request);
    // A cancelled save dialog ends the job: nothing is asked and nothing is written.
    if (!output) return;
  }

  // A range beyond the project prints the logs it holds.
  const int count = static_cast<int>(FileData->Logs.size());
  const int first = std::max(firstIndex, 0);
  const int last = std::min(lastIndex, count - 1);
  if (first > last) {
    qv::print::addNoteOnce(Notes, "The project holds no log in the range asked for; nothing was printed.");
    return;
  }

  t.Print_Initialize(std::nullopt, output);
  for (int i = first; i <= last; ++i) {
    t.Print(i, i == first ? 0 : 1, false);
    qv::dialogs().yieldToEventLoop();
  }
  if (!t.blankLogs && printKey) {
    t.optionsKeyFigureNumber = optionsKeyFigureNumber;
    t.optionsKeyTitle = optionsKeyTitle;
    t.Print(first, 0, true);
  }
  t.Print_Close(directToFile);
  OutputFile = t.prnFile;
}
