// A second copy of the program for the tests that need two running at once. It runs on the
// program's own application object, settling its folders from the same HOME and TMPDIR as the
// test that starts it. Usage:
//   second_copy print        writes a PDF into its temporary folder, as a print does, and writes
//                            the file's path on a line; on a line "quit" from standard input it
//                            quits as the program does and writes "gone" when its temporary
//                            folder is removed, else "kept".
//   second_copy save FILE TEXT
//                            opens FILE in a log window, types TEXT into the Project field, saves
//                            with Ctrl+S and writes "saved" when the window is clean again.
#include <QApplication>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/App.h"
#include "base/AppState.h"
#include "base/SafeFiles.h"
#include "ui/controls/ZtTextField.h"
#include "ui/logwindow/frmLog.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  App app(argc, argv);
  app.SetupFolders();
  if (command == "print") {
    const fs::path pdf = qv::newTemporaryFile("Output_", ".pdf");
    std::ofstream(pdf) << "%PDF-1.4 printed by the second copy\n";
    std::cout << pdf.string() << std::endl;
    std::string line;
    while (std::getline(std::cin, line) && line != "quit") {
    }
    const fs::path folder = qv::appState().fTemporaryFolder;
    app.Close();
    std::cout << (fs::exists(fs::symlink_status(folder)) ? "kept" : "gone") << std::endl;
    return 0;
  }
  if (command == "save" && argc == 4) {
    auto* w = new frmLog();
    w->show();
    w->FileOpen(fs::path(argv[2]), "");
    ZtTextField* project = w->taInput[0];
    project->setFocus();
    project->selectAll();
    QTest::keyClicks(project, QString::fromUtf8(argv[3]));
    w->FileSave();
    std::cout << (w->ContentsChanged() ? "unsaved" : "saved") << std::endl;
    delete w;
    return 0;
  }
  std::cerr << "usage: second_copy print | second_copy save FILE TEXT\n";
  return 2;
}
