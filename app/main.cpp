// Quorvix: the file types are registered, the application object is created with its menus and
// handlers, and once the event loop runs the open event settles the folders; a file named on the
// command line opens as a document, else a new project opens in a log window.
#include <filesystem>
#include <vector>

#include "app/App.h"
#include "app/FileTypes.h"

int main(int argc, char** argv) {
  qv::registerFileTypes();
  App app(argc, argv);
  app.Startup();
  std::vector<std::filesystem::path> documents;
  for (int i = 1; i < argc; ++i) documents.emplace_back(argv[i]);
  return app.Run(std::move(documents));
}
