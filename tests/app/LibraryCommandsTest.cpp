// The commands that open the library editors and the fence settings window on files that cannot
// be read: a clear message, no window, and every file left byte for byte as it was.
#include <QApplication>
#include <QListWidget>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "base/AppState.h"
#include "ui/controls/ituneslist.h"
#include "ui/logwindow/frmLog.h"

namespace fs = std::filesystem;

namespace qv::test {
namespace {

// Both editor hooks are swapped for counters, so a command that gets as far as opening an editor
// shows up in managers. The hooks capture the fixture and are valid only while it lives.
class LibraryCommands : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    app().SetupFolders();
    // A window the commands would open is a failure here: it would block the test.
    app().patternManager = [this](clsPatternDefinitions&, const std::vector<std::string>&, int) { ++managers; };
    app().hatchEditor = [this] { ++managers; };
  }
  // Shared by both hooks and not reset between rounds, so zero means that no editor has opened so
  // far.
  int managers = 0;
};

TEST_F(LibraryCommands, ABrokenLibraryFileIsReportedAndNoManagerOpensOrSaves) {
  struct Case {
    fs::path file;
    void (App::*command)();
  };
  for (const Case& c : {Case{appState().fMaterials, &App::ToolsEditMaterials},
                        Case{appState().fSamplers, &App::ToolsEditSamplers},
                        Case{appState().fHatch, &App::ToolsEditMaterials}}) {
    // All three files are read before one is broken, since the round also checks that the command
    // left the other two alone.
    const std::string materials = readFile(appState().fMaterials);
    const std::string samplers = readFile(appState().fSamplers);
    const std::string hatch = readFile(appState().fHatch);
    const std::string good = readFile(c.file);
    // The inner element is still open when its parent closes, so the text is not well-formed XML
    // and cannot pass for an empty library.
    writeFile(c.file, "<broken><never-closed></broken>");
    dialogs.messages.clear();
    (app().*c.command)();
    EXPECT_EQ(managers, 0);
    ASSERT_EQ(dialogs.messages.size(), 1u) << c.file;
    EXPECT_NE(dialogs.messages[0].find(c.file.filename().string()), std::string::npos) << dialogs.messages[0];
    EXPECT_EQ(readFile(c.file), "<broken><never-closed></broken>");
    // Restored before the comparisons, so that the next round starts from good files.
    writeFile(c.file, good);
    EXPECT_EQ(readFile(appState().fMaterials), materials);
    EXPECT_EQ(readFile(appState().fSamplers), samplers);
    EXPECT_EQ(readFile(appState().fHatch), hatch);
  }
}

TEST_F(LibraryCommands, ATemplateThatIsNotWellFormedIsReportedAndLeftAsItWas) {
  const fs::path broken = appState().fTemplates / "broken.tpl";
  // Written before the window is made, so that the template list can hold it when the search below
  // runs.
  writeFile(broken, "<Template><fence></Template>");
  auto* w = new frmLog();
  w->FileNew();
  int row = -1;
  for (int r = 1; r < w->lbTemplates->RowCount(); ++r)
    if (w->lbTemplates->Cell(r, 0) == "broken.tpl") row = r;
  ASSERT_GE(row, 0);
  w->selectTemplateRow(row);
  int shown = 0;
  frmLog::fenceDialog() = [&shown](clsFileData&, clsTemplateData&, bool) { return ++shown, true; };
  w->ToolsEditFence();
  // The hook is static and holds a reference to the local count, so it is emptied before the
  // ASSERT below can leave the function.
  frmLog::fenceDialog() = nullptr;
  EXPECT_EQ(shown, 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("broken.tpl"), std::string::npos) << dialogs.messages[0];
  EXPECT_EQ(readFile(broken), "<Template><fence></Template>");
  closeLogWindows();
}

}  // namespace
}  // namespace qv::test
