// The log window's template list and the template commands: filling, clicking, new, copy, delete,
// the editing commands that refuse master templates, and installing a template.
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/SupportFolders.h"
#include "base/AppState.h"
#include "model/LogData.h"
#include "model/clsFileData.h"
#include "template/TemplateEditors.h"
#include "template/clsTemplateData.h"
#include "ui/controls/ZtLabel.h"
#include "ui/controls/ituneslist.h"
#include "ui/logwindow/frmLog.h"

namespace fs = std::filesystem;

namespace qv::test {
namespace {

// Takes the place of the real editors, so that no editor window opens in a test. Each call is
// counted and answered with true, which the commands take as a confirmed edit and follow with a
// save. The fence settings do not come through here but through frmLog::fenceDialog.
class CountingEditors : public TemplateEditors {
 public:
  int pages = 0, columns = 0;
  // The comma operator counts first and then yields true. The template is left as it is, so a page
  // edit goes on to save unchanged content.
  bool editPage(clsTemplateData&) override { return ++pages, true; }
  bool editColumns(clsTemplateData& t) override {
    ++columns;
    // Leaves a mark that a test can look for in the saved file. front() needs a template with at
    // least one column.
    t.Column.front().Width = "0.5 in";
    return true;
  }
};

// Gives each test a templates folder holding the master templates, with the counting editors
// registered. Tests drive a frmLog from window() and judge it by its list, the files on disk and
// what dialogs collected. An answer to a dialog is queued before the command that asks for it.
class Templates : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // Writes the master templates into the folder. This comes before a window is made, because a
    // window lists what it finds there.
    app().SetupFolders();
    setTemplateEditors(&editors);
  }
  void TearDown() override {
    // The registered pointer refers to a member of this fixture, so it is withdrawn before the
    // fixture object is destroyed.
    setTemplateEditors(nullptr);
    AppFixture::TearDown();
  }
  // Opens a window on a new project, which already holds the log that tests reach as Logs[0]. The
  // list is filled by the time the window is returned; a file written later shows up after
  // FillTemplates or a command that refills.
  frmLog* window() {
    auto* w = new frmLog();
    w->FileNew();
    w->show();
    w->Activate();
    return w;
  }
  // Row 0 is the list's title, so the templates start at row 1 and an empty folder gives an empty
  // vector.
  std::vector<std::string> entries(frmLog* w) {
    std::vector<std::string> out;
    for (int r = 1; r < w->lbTemplates->RowCount(); ++r) out.push_back(w->lbTemplates->Cell(r, 0));
    return out;
  }
  // Finds a template by its exact name, letter case included. A hit is 1 or more, since row 0 is
  // the title; -1 means not listed.
  int row(frmLog* w, const std::string& name) {
    for (int r = 1; r < w->lbTemplates->RowCount(); ++r)
      if (w->lbTemplates->Cell(r, 0) == name) return r;
    return -1;
  }
  // The folder is read at the time of the call, so the path follows a test that has changed
  // fTemplates.
  fs::path tpl(const std::string& name) { return appState().fTemplates / name; }
  CountingEditors editors;
};

TEST_F(Templates, OnlyTemplateFilesAreListedAndTheFirstSelected) {
  fs::path only = home / "only";
  fs::create_directories(only);
  // Redirected before the window is made, so that its first fill reads this folder and the masters
  // stay out of the result.
  appState().fTemplates = only;
  // The names try the filter: the extension counts in either letter case, and c.tpl.bak is out
  // because its last extension is .bak.
  for (const char* name : {"b.tpl", "A.TPL", "c.tpl.bak", "notes.txt"}) writeFile(only / name, masterTemplateText());
  frmLog* w = window();
  auto listed = entries(w);
  // Sorting keeps the order of the list out of this check. Capitals sort before small letters, so
  // A.TPL comes ahead of b.tpl.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{"A.TPL", "b.tpl"}));
  EXPECT_EQ(w->selectedTemplateRow(), 1);
  // Moves the selection off row 1 first; otherwise the last check would pass even if FillTemplates
  // left the selection alone.
  w->selectTemplateRow(2);
  w->FillTemplates();
  EXPECT_EQ(w->selectedTemplateRow(), 1);
}

TEST_F(Templates, AnEmptyFolderLeavesTheTitleOnlyAndCommandsTouchNothing) {
  fs::path none = home / "none";
  fs::create_directories(none);
  appState().fTemplates = none;
  frmLog* w = window();
  // The one row is the title, so nothing can be selected and the name comes back empty.
  EXPECT_EQ(w->lbTemplates->RowCount(), 1);
  EXPECT_EQ(w->selectedTemplate(), "");
  // With no template selected, each command has to return before it shows a message, asks a
  // question or writes a file. No answers are queued here.
  w->ToolsEditColumns();
  w->ToolsCopyTemplate();
  w->ToolsDeleteTemplate();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(dialogs.questions.empty());
  EXPECT_TRUE(fs::is_empty(none));
}

TEST_F(Templates, AClickStoresTheNameInLowerCaseAndCodeSelectionDoesNot) {
  writeFile(tpl("MyField.tpl"), masterTemplateText());
  frmLog* w = window();
  // Selecting from code must not write to the log; otherwise merely showing a log would change its
  // project.
  w->selectTemplateRow(row(w, "MyField.tpl"));
  EXPECT_EQ(w->fd->Logs[0]->TemplateName, "");
  // The click handler is called directly with the row and column 0. The name goes into the log in
  // lower case, though the list shows it as the file is spelled.
  w->lbTemplates_CellClick(row(w, "MyField.tpl"), 0, 0, 0);
  EXPECT_EQ(w->fd->Logs[0]->TemplateName, "myfield.tpl");
  EXPECT_TRUE(w->lbLogs->isEnabled());
  // An unreadable template leaves the log list usable.
  writeFile(tpl("broken.tpl"), "<Template");
  // The file was written after the window filled its list, so the list is filled again before the
  // row is looked up.
  w->FillTemplates();
  w->selectTemplateRow(row(w, "broken.tpl"));
  EXPECT_NO_THROW(w->lbTemplates_CellClick(row(w, "broken.tpl"), 0, 0, 0));
  EXPECT_TRUE(w->lbLogs->isEnabled());
}

// A click on another template for the current log is a change of the project: the title shows
// it, Quit asks, and "Save Changes" keeps the choice for the next opening. A click on the template
// the log already has (in whatever letter case it was stored), and the selection the window makes
// itself when it shows the log, change nothing.
TEST_F(Templates, ClickingAnotherTemplateIsAChangeThatQuitAsksToSave) {
  const fs::path file = home / "Site.qv4";
  {
    // The project is built and saved in a scope of its own, so that the window gets its content
    // from the file alone.
    clsFileData project;
    project.Logs[0]->Label = "B-1";
    // Stored in other letter case than the file's name, to show that the match ignores case and
    // that the stored spelling survives.
    project.Logs[0]->TemplateName = "(Master 0 Lab).TPL";
    // The second log shows later that a click changes the current log and leaves the other one
    // alone.
    auto second = std::make_shared<LogData>();
    second->Label = "B-2";
    second->TemplateName = "(master field).tpl";
    project.Logs.push_back(second);
    project.Save(file);
  }
  frmLog* w = window();
  w->FileOpen(file, "");
  // A failed ASSERT in this lambda leaves the lambda, not the test. The row is checked first
  // because -1 would give an invalid model index and no place to click.
  auto click = [&](const std::string& name) {
    ASSERT_GT(row(w, name), 0) << name;
    // A real mouse event, unlike the direct handler calls elsewhere. It goes to the viewport,
    // whose coordinates visualRect uses.
    QTest::mouseClick(w->lbTemplates->viewport(), Qt::LeftButton, {},
                      w->lbTemplates->visualRect(w->lbTemplates->model().index(row(w, name), 0)).center());
    ASSERT_EQ(w->selectedTemplate(), name);
  };
  EXPECT_EQ(w->selectedTemplate(), "(master 0 lab).tpl");
  EXPECT_EQ(w->fd->Logs[0]->TemplateName, "(Master 0 Lab).TPL");
  EXPECT_FALSE(w->ContentsChanged());
  // The same template by its lower-case name: the log keeps its old spelling and the project stays
  // unchanged.
  click("(master 0 lab).tpl");
  EXPECT_EQ(w->fd->Logs[0]->TemplateName, "(Master 0 Lab).TPL");
  EXPECT_FALSE(w->ContentsChanged());
  EXPECT_EQ(w->windowTitle().toStdString(), "Quorvix - Site.qv4");

  click("(master 2 lab).tpl");
  EXPECT_EQ(w->fd->Logs[0]->TemplateName, "(master 2 lab).tpl");
  EXPECT_EQ(w->fd->Logs[1]->TemplateName, "(master field).tpl");
  EXPECT_TRUE(w->ContentsChanged());
  EXPECT_EQ(w->windowTitle().toStdString(), "Quorvix - Site.qv4 *");
  // Keeps a picture of the window in the working directory; the test does not depend on it.
  w->grab().save("template-chosen.png");

  // File > Quit closes the windows; the event loop of these tests goes on.
  app().requestQuit = [] { QApplication::closeAllWindows(); };
  // Queued before the command, because the question comes up while the windows are closing.
  dialogs.answer("Save Changes");
  app().MenuItemChosen(QStringLiteral("FileQuit"));
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].actionCaption, "Save Changes");
  // The streamed front() is evaluated only when the check fails, and then the list is not empty.
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
  // Read back through a separate object, so the check is on the file and not on the window's
  // memory.
  clsFileData back;
  back.Open(file);
  ASSERT_EQ(back.Logs.size(), 2u);
  EXPECT_EQ(back.Logs[0]->TemplateName, "(master 2 lab).tpl");
  EXPECT_EQ(back.Logs[1]->TemplateName, "(master field).tpl");
  frmLog* again = window();
  again->FileOpen(file, "");
  EXPECT_EQ(again->selectedTemplate(), "(master 2 lab).tpl");
  EXPECT_FALSE(again->ContentsChanged());
}

TEST_F(Templates, ContextMenuHasItsSevenItems) {
  frmLog* w = window();
  QMenu* menu = w->lbTemplates_ConstructContextualMenu();
  std::vector<QString> captions;
  // A separator is recorded as "-", so its place is compared too: six commands and one separator
  // make the seven items.
  for (QAction* a : menu->actions()) captions.push_back(a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(captions, (std::vector<QString>{"Edit Columns", "Edit Page Settings", "Edit Fence Settings", "-",
                                            "New Template", "Copy Template", "Delete Template"}));
  // The caller owns the constructed menu and has to delete it.
  delete menu;
}

TEST_F(Templates, EditingAMasterIsRefusedAndItsFileUntouched) {
  frmLog* w = window();
  const int r = row(w, "(master field).tpl");
  const std::string before = readFile(tpl("(master field).tpl"));
  for (const char* caption : {"Edit Columns", "Edit Page Settings", "Edit Fence Settings"}) {
    // Selected anew for each caption, so that each command starts from the master whatever the one
    // before it did.
    w->selectTemplateRow(r);
    w->lbTemplates_ContextualMenuAction(caption);
    EXPECT_EQ(w->selectedTemplateRow(), r);
  }
  // Three equal messages, one for each of the three commands.
  EXPECT_EQ(dialogs.messages, std::vector<std::string>(3, "Please copy the master template file before editing."));
  EXPECT_EQ(readFile(tpl("(master field).tpl")), before);
  // Counts cannot be negative, so a sum of 0 means that neither editor was opened.
  EXPECT_EQ(editors.columns + editors.pages, 0);
}

TEST_F(Templates, ACopyCanBeEditedAndIsSavedInPlace) {
  frmLog* w = window();
  w->selectTemplateRow(row(w, "(master 2 lab).tpl"));
  dialogs.answerFile(tpl("mine.tpl"));
  w->ToolsCopyTemplate();
  EXPECT_EQ(w->selectedTemplate(), "mine.tpl");
  // A copy is byte for byte the file it was made from.
  EXPECT_EQ(readFile(tpl("mine.tpl")), readFile(tpl("(master 2 lab).tpl")));
  // The copy is selected by now. Its row is kept to show that the edit ends with the same template
  // selected.
  const int r = w->selectedTemplateRow();
  w->ToolsEditColumns();
  EXPECT_EQ(editors.columns, 1);
  EXPECT_EQ(w->selectedTemplateRow(), r);
  // Opened again from disk: the width set by CountingEditors is there only if the command saved
  // the template after the edit.
  clsTemplateData t;
  t.OpenTemplate(tpl("mine.tpl"), false);
  EXPECT_EQ(t.Column.front().Width, "0.5 in");
  // The fence settings dialog cancelled: nothing is saved; confirmed: the template is saved.
  const std::string saved = readFile(tpl("mine.tpl"));
  int shown = 0;
  bool confirm = false;
  // fenceDialog() returns a reference, so assigning to it replaces the dialog for the whole class.
  // The lambda holds references to locals of this test and so must not outlive it.
  frmLog::fenceDialog() = [&](clsFileData&, clsTemplateData& t, bool) {
    ++shown;
    // This t is the template the command passes in, not the one opened above.
    if (confirm) t.FencePage->FenceOptionsDefault.Title = "Edited title";
    return confirm;
  };
  w->ToolsEditFence();
  EXPECT_EQ(readFile(tpl("mine.tpl")), saved);
  confirm = true;
  w->ToolsEditFence();
  // Both calls reached the dialog. Without this, the unchanged file after the first one could also
  // mean that the command had stopped earlier.
  EXPECT_EQ(shown, 2);
  EXPECT_NE(readFile(tpl("mine.tpl")).find("Edited title"), std::string::npos);
  // Resets the shared function before the locals it refers to are gone. The checks above are
  // EXPECT ones, so a failed check does not skip this line.
  frmLog::fenceDialog() = nullptr;
}

TEST_F(Templates, CopyOntoAnExistingNameIsRefused) {
  frmLog* w = window();
  w->selectTemplateRow(row(w, "(master 2 lab).tpl"));
  // Its text differs from the master's, so an overwrite would show in the last check.
  writeFile(tpl("taken.tpl"), "mine");
  dialogs.answerFile(tpl("taken.tpl"));
  w->ToolsCopyTemplate();
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"This template already exists.  Please choose a different name."});
  EXPECT_EQ(readFile(tpl("taken.tpl")), "mine");
}

TEST_F(Templates, NewWritesTheMasterTextAndSelectsIt) {
  frmLog* w = window();
  dialogs.answerFile(tpl("fresh.tpl"));
  w->ToolsNewTemplate();
  // A new template starts as the master text, unchanged, and is listed and selected at once
  // because it lies in the templates folder.
  EXPECT_EQ(readFile(tpl("fresh.tpl")), masterTemplateText());
  EXPECT_EQ(w->selectedTemplate(), "fresh.tpl");
  // Into another folder: written there, the first entry stays selected.
  dialogs.answerFile(home / "outside.tpl");
  w->ToolsNewTemplate();
  EXPECT_TRUE(fs::exists(home / "outside.tpl"));
  EXPECT_EQ(w->selectedTemplateRow(), 1);
  // Cancelled: nothing.
  w->ToolsNewTemplate();
}

TEST_F(Templates, DeleteAsksNamingTheFileAndEveryWindowRefills) {
  frmLog* a = window();
  // The second window gets no call of its own; it shows that a delete in one window refills the
  // other.
  frmLog* b = window();
  a->selectTemplateRow(row(a, "(master field).tpl"));
  dialogs.answer("Cancel");
  a->ToolsDeleteTemplate();
  EXPECT_TRUE(fs::exists(tpl("(master field).tpl")));
  // ASSERT, since the next lines index questions[0].
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].message,
            "You are about to permanently delete template (master field).tpl. Do you want to continue?");
  EXPECT_EQ(dialogs.questions[0].actionCaption, "Delete Template (master field).tpl");
  // The answer is the caption of the action button, which carries the file name.
  dialogs.answer("Delete Template (master field).tpl");
  a->ToolsDeleteTemplate();
  EXPECT_FALSE(fs::exists(tpl("(master field).tpl")));
  EXPECT_EQ(row(b, "(master field).tpl"), -1);
  // The deleted row is gone, so the selection falls back to the first template.
  EXPECT_EQ(a->selectedTemplateRow(), 1);
  // The next start writes it again.
  app().SetupFolders();
  EXPECT_TRUE(fs::exists(tpl("(master field).tpl")));
}

TEST_F(Templates, InstallCopiesANewNameAndRefusesATakenOne) {
  frmLog* w = window();
  writeFile(home / "elsewhere.tpl", masterTemplateText());
  // The name is taken and the text is no template either; the message expected below is the one
  // about the name.
  writeFile(home / "(master field).tpl", "y");
  dialogs.answerFile(home / "elsewhere.tpl");
  // Without a path the command asks for the file and gets the queued answer; the later call passes
  // a path.
  app().ToolsInstallTemplate(std::nullopt);
  EXPECT_EQ(readFile(tpl("elsewhere.tpl")), masterTemplateText());
  // The open window lists the installed template without a call to FillTemplates here.
  EXPECT_NE(row(w, "elsewhere.tpl"), -1);
  const std::string master = readFile(tpl("(master field).tpl"));
  app().ToolsInstallTemplate(home / "(master field).tpl");
  EXPECT_EQ(dialogs.messages,
            std::vector<std::string>{"That template name already exists in the templates directory. Please copy manually."});
  EXPECT_EQ(readFile(tpl("(master field).tpl")), master);
}

TEST_F(Templates, InstallRefusesAFileThatDoesNotReadAsATemplate) {
  frmLog* w = window();
  const struct {
    // The cases are plain text, XML that breaks off before its closing tags, and an empty file.
    const char* name;
    const char* text;
  } cases[] = {{"plain.tpl", "x"}, {"cut.tpl", "<Template><columns>"}, {"empty.tpl", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared in each pass, so that the count of 1 below is for this file alone.
    dialogs.messages.clear();
    writeFile(home / c.name, c.text);
    app().ToolsInstallTemplate(home / c.name);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // rfind with position 0 tests for a prefix. The detail after it depends on the case and is
    // left open.
    EXPECT_EQ(dialogs.messages[0].rfind("The template could not be read, so it was not installed. ", 0), 0u)
        << dialogs.messages[0];
    EXPECT_FALSE(fs::exists(tpl(c.name)));
    EXPECT_EQ(row(w, c.name), -1);
    EXPECT_EQ(readFile(home / c.name), c.text);
  }
}

// A click on a template that cannot be read tells the user; the captions stay, and the lists and
// the cursor come back.
TEST_F(Templates, ClickingABrokenTemplateIsToldAndTheWindowComesBack) {
  frmLog* w = window();
  writeFile(tpl("broken.tpl"), "<Template><columns>");
  w->FillTemplates();
  // Taken before the click, to compare with the captions after the failed read.
  std::vector<QString> captions;
  for (const auto* label : w->stInput) captions.push_back(label->text());
  w->selectTemplateRow(row(w, "broken.tpl"));
  w->lbTemplates_CellClick(row(w, "broken.tpl"), 0, 0, 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].rfind("The template could not be read. ", 0), 0u) << dialogs.messages[0];
  std::vector<QString> after;
  for (const auto* label : w->stInput) after.push_back(label->text());
  EXPECT_EQ(after, captions);
  EXPECT_TRUE(w->lbTemplates->isEnabled());
  EXPECT_TRUE(w->lbLogs->isEnabled());
  // A null override cursor means that no wait cursor was left behind by the failure.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(readFile(tpl("broken.tpl")), "<Template><columns>");
}

TEST_F(Templates, AReadOnlyTemplatesFolderGivesAMessageAndKeepsItsFiles) {
  const std::string before = readFile(tpl("(master 0 lab).tpl"));
  ReadOnlyGuard guard(appState().fTemplates);
  // A superuser can often write in spite of the permissions, and then there would be nothing to
  // test.
  if (!guard.effective()) GTEST_SKIP() << "cannot make the folder read-only here";
  // The masters are there from SetUp; this second run cannot write and must report it in one
  // message, not one for each file.
  app().SetupFolders();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("master templates could not be written"), std::string::npos);
  EXPECT_EQ(readFile(tpl("(master 0 lab).tpl")), before);
}

TEST_F(Templates, AMissingBuiltInMasterIsReportedAndTheFilesKept) {
  const std::string before = readFile(tpl("(master 4 lab).tpl"));
  setMasterTemplateSource(home / "no-such-master.tpl");
  app().SetupFolders();
  // Put back before the checks, so that a failed ASSERT cannot carry the wrong source into later
  // tests.
  setMasterTemplateSource({});
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("built-in master template could not be read"), std::string::npos);
  EXPECT_EQ(readFile(tpl("(master 4 lab).tpl")), before);
}


// Has two parts on one window: first a template that cannot be read, then a folder that cannot be
// written.
TEST_F(Templates, ABrokenTemplateOrAReadOnlyFolderIsToldAndEveryFileStays) {
  frmLog* w = window();
  // A template that is not well-formed: each edit command says so and leaves it as it was.
  writeFile(tpl("broken.tpl"), "<Template><columns>");
  w->FillTemplates();
  for (const char* caption : {"Edit Columns", "Edit Page Settings", "Edit Fence Settings"}) {
    SCOPED_TRACE(caption);
    dialogs.messages.clear();
    w->selectTemplateRow(row(w, "broken.tpl"));
    w->lbTemplates_ContextualMenuAction(caption);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].rfind("The template broken.tpl could not be opened: ", 0), 0u) << dialogs.messages[0];
    EXPECT_EQ(readFile(tpl("broken.tpl")), "<Template><columns>");
  }
  EXPECT_EQ(editors.columns + editors.pages, 0);

  // A read-only templates folder: the edit, a new template and a copy are told; nothing changes.
  writeFile(tpl("mine.tpl"), masterTemplateText());
  w->FillTemplates();
  // Names sorted, because a directory iterator gives them in no set order.
  const auto listing = [&] {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(appState().fTemplates)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  // Taken after mine.tpl was added, so a leftover from a failed write would show as a difference.
  const auto before = listing();
  {
    // The guard lasts to the end of this block, so the checks after it run without it.
    ReadOnlyGuard guard(appState().fTemplates);
    if (!guard.effective()) GTEST_SKIP() << "cannot make a folder read-only here";
    dialogs.messages.clear();
    w->selectTemplateRow(row(w, "mine.tpl"));
    // The editor confirms without changing anything, so the command goes on to the save, which is
    // what fails here.
    w->ToolsEditPage();
    dialogs.answerFile(tpl("new.tpl"));
    w->ToolsNewTemplate();
    w->selectTemplateRow(row(w, "mine.tpl"));
    dialogs.answerFile(tpl("copy.tpl"));
    w->ToolsCopyTemplate();
    // One message from each command, in the order edit, new, copy; the indexes below rely on it.
    ASSERT_EQ(dialogs.messages.size(), 3u);
    EXPECT_EQ(dialogs.messages[0].rfind("The template mine.tpl could not be saved: ", 0), 0u) << dialogs.messages[0];
    EXPECT_EQ(dialogs.messages[1].rfind("The template new.tpl could not be written: ", 0), 0u) << dialogs.messages[1];
    EXPECT_EQ(dialogs.messages[2].rfind("The template mine.tpl could not be copied: ", 0), 0u) << dialogs.messages[2];
  }
  EXPECT_EQ(readFile(tpl("mine.tpl")), masterTemplateText());
  EXPECT_EQ(listing(), before);
}

}  // namespace
}  // namespace qv::test
