// The template commands' editors on bad input: a template that is not well-formed opens no window
// and is left as it was; an edited template in a read-only folder is not saved, with a clear
// reason, and leaves neither a changed file nor a working file behind.
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "TemplateEditorTestSupport.h"
#include "model/XmlFile.h"
#include "support/TestSupport.h"
#include "template/TemplateEditors.h"
#include "template/clsTemplateData.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/editors/TemplateEditorWindows.h"
#include "ui/editors/frmEditColumns.h"
#include "ui/editors/frmEditPage.h"

namespace {

using qv::test::TempDir;

// The names of everything in the folder, so that a leftover working file shows up too. They are
// sorted because a directory iterator gives them in no particular order.
std::vector<std::string> names(const std::filesystem::path& folder) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(folder)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(TemplateEditorsBadInput, ATemplateThatIsNotWellFormedOpensNoWindow) {
  TempDir dir;
  const auto file = dir.path() / "broken.tpl";
  // Both "column" and "columns" are still open when the closing "Template" tag comes, which no XML
  // parser may accept.
  const std::string text = "<?xml version=\"1.0\"?>\n<Template><columns><column></Template>\n";
  qv::test::writeFile(file, text);
  clsTemplateData tpl;
  try {
    tpl.OpenTemplate(file, false);
    FAIL() << "a broken template opened";
  } catch (const qv::XmlReadError& e) {
    // The message has to name the file, so that the user can tell which template is meant.
    EXPECT_NE(std::string(e.what()).find("broken.tpl"), std::string::npos) << e.what();
  }
  EXPECT_EQ(qv::test::readFile(file), text);
  EXPECT_EQ(names(dir.path()), std::vector<std::string>{"broken.tpl"});
}

TEST(TemplateEditorsBadInput, AnEditedTemplateInAReadOnlyFolderIsNotSaved) {
  TempDir dir;
  const auto folder = dir.path() / "templates";
  std::filesystem::create_directories(folder);
  const auto file = qv::test::copyEditorFixture(folder);
  const std::string before = qv::test::readFile(file);
  qv::TemplateEditorWindows windows;
  // The program keeps a pointer to this local object, so it is set back to null as soon as the
  // editing is done.
  qv::setTemplateEditors(&windows);
  clsTemplateData tpl;
  tpl.OpenTemplate(file, false);
  // Arranged before EditPage, which waits until its window is closed.
  qv::test::whenModalUp([](QWidget* modal) {
    auto* window = qobject_cast<frmEditPage*>(modal);
    ASSERT_NE(window, nullptr);
    window->txtKeyTitle->setText("CHANGED");
    window->cmdOK->click();
  });
  tpl.EditPage();
  qv::setTemplateEditors(nullptr);
  // The edit has reached the template in memory, so the save below really has something to write.
  EXPECT_EQ(tpl.Page[0].KeyTitle, "CHANGED");
  // Set up only after the copy and the edit, which need a writable folder. It is declared after
  // the temporary folder and is therefore destroyed before it.
  qv::test::ReadOnlyGuard guard(folder);
  // Permissions do not stop every account, root for example; the save would then succeed and the
  // test would prove nothing.
  if (!guard.effective()) GTEST_SKIP() << "the folder cannot be made read-only here";
  try {
    tpl.SaveTemplate();
    FAIL() << "saved into a read-only folder";
  } catch (const qv::FileWriteError& e) {
    EXPECT_NE(std::string(e.what()).find("editors.tpl"), std::string::npos) << e.what();
  }
  EXPECT_EQ(qv::test::readFile(file), before);
  EXPECT_EQ(names(folder), std::vector<std::string>{"editors.tpl"});
}

}  // namespace
