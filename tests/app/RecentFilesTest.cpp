// The recent files: "recent.xml" newest first, at most five written, every entry shown, and the
// File > "Open Recent" items that open their file or say it is gone.
#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/MenuBar1.h"
#include "app/RecentFiles.h"
#include "base/AppState.h"

namespace fs = std::filesystem;

namespace qv::test {
namespace {

// Compares what readRecentFiles gets from the list file with the labels in the menu, after a test
// has saved names through AddToOpenRecents or written the XML by hand. ConstructOpenRecents fills
// the menu from the file, while AddToOpenRecents updates the file and the menu together, so no
// rebuild is needed between a save and a look at the menu. SetupFolders has to run before a test
// uses appState().fRecent. The paths being saved are only names under the fixture's home; no file
// is created for them.
class Recents : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    app().SetupFolders();
  }
  // Labels come back in menu order, so comparing them with a list checks the order too.
  std::vector<QString> submenu() {
    std::vector<QString> out;
    for (QAction* a : MenuBar1::instance().FileOpenRecents->actions()) out.push_back(a->text());
    return out;
  }
  std::string p(const std::string& name) { return (home.path() / name).string(); }
};

TEST_F(Recents, NoFileGivesAnEmptySubmenuAndTheFirstSaveCreatesIt) {
  app().ConstructOpenRecents();
  EXPECT_TRUE(submenu().empty());
  EXPECT_TRUE(MenuBar1::instance().FileOpenRecents->menuAction()->isEnabled());
  app().AddToOpenRecents(p("a.qv4"), 0);
  EXPECT_EQ(readRecentFiles(appState().fRecent), std::vector<std::string>{p("a.qv4")});
  EXPECT_EQ(submenu(), std::vector<QString>{QString::fromStdString(p("a.qv4"))});
  // What the file holds, judged by Python's parser.
  auto r = runCommand("python3 -c \"import sys,xml.dom.minidom as m; d=m.parse(sys.argv[1]).documentElement; "
                      "print(d.tagName, [e.getAttribute('filename') for e in d.getElementsByTagName('mru')])\" " +
                      shellQuote(appState().fRecent.string()));
  // Python prints the entries as a list, and its tag and attribute lookups are case-sensitive, so
  // this also holds the writer to lower-case mru and filename.
  EXPECT_EQ(r.output, "root ['" + p("a.qv4") + "']\n");
}

TEST_F(Recents, SavingAgainMovesToTheTopAndCaseCountsAsTheSameFile) {
  app().AddToOpenRecents(p("a.qv4"), 0);
  app().AddToOpenRecents(p("b.qv4"), 0);
  // The list is b, a before this save; A.QV4 takes the place of a.qv4 and its new spelling is the
  // one kept.
  app().AddToOpenRecents(p("A.QV4"), 0);
  EXPECT_EQ(readRecentFiles(appState().fRecent), (std::vector<std::string>{p("A.QV4"), p("b.qv4")}));
}

TEST_F(Recents, SixSavesKeepTheLastFiveNewestFirst) {
  for (int i = 1; i <= 6; ++i) app().AddToOpenRecents(p("f" + std::to_string(i) + ".qv4"), 0);
  std::vector<std::string> expected;
  // Six saves push out f1, which leaves f6, f5, f4, f3, f2.
  for (int i = 6; i >= 2; --i) expected.push_back(p("f" + std::to_string(i) + ".qv4"));
  EXPECT_EQ(readRecentFiles(appState().fRecent), expected);
  EXPECT_EQ(submenu().size(), 5u);
}

TEST_F(Recents, EightEntriesAreAllShownAndTheNextSaveKeepsFive) {
  std::string xml = "<root>";
  // Tag and attribute are in mixed case here, unlike what the program writes, so reading must
  // accept both spellings.
  for (int i = 1; i <= 8; ++i) xml += "<MRU FileName=\"" + p("e" + std::to_string(i) + ".qv4") + "\"/>";
  writeFile(appState().fRecent, xml + "</root>");
  app().ConstructOpenRecents();
  EXPECT_EQ(submenu().size(), 8u);
  // The new name goes in front of the eight and the cut to five then drops e5 to e8.
  app().AddToOpenRecents(p("new.qv4"), 0);
  auto list = readRecentFiles(appState().fRecent);
  EXPECT_EQ(list, (std::vector<std::string>{p("new.qv4"), p("e1.qv4"), p("e2.qv4"), p("e3.qv4"), p("e4.qv4")}));
}

TEST_F(Recents, AMissingFileIsReportedAndStaysInTheList) {
  app().AddToOpenRecents(p("gone report ü.qv4"), 0);
  // trigger() runs the item's handler before it returns, so the message can be checked right away.
  MenuBar1::instance().FileOpenRecents->actions().front()->trigger();
  // Named by its path as it is, blanks and letters included, as the other messages name files.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], p("gone report ü.qv4") + " does not exist.");
  EXPECT_TRUE(app().logWindows().empty());
  EXPECT_EQ(readRecentFiles(appState().fRecent).size(), 1u);
}

TEST_F(Recents, AnUnreadableListIsKeptAndTheUserTold) {
  writeFile(appState().fRecent, "<root><mru filename=");
  app().ConstructOpenRecents();
  EXPECT_TRUE(submenu().empty());
  // Saving must not replace a list it could not parse, or the user's entries would be lost; the
  // message count covers the rebuild above as well.
  app().AddToOpenRecents(p("a.qv4"), 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("recent files could not be updated"), std::string::npos);
  EXPECT_EQ(readFile(appState().fRecent), "<root><mru filename=");
}

}  // namespace
}  // namespace qv::test
