// The quick-fill lists: reading a list from the file's document, the list text, the file written
// in index order, and the "Add/Edit" path that keeps other windows' edits and never writes over a
// file it could not read.
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "EditorTestSupport.h"
#include "model/XmlFile.h"
#include "ui/editors/FrequentlyUsed.h"
#include "ui/editors/QuickFillFile.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/editors/frmFrequentlyUsed.h"

namespace {

using qv::quickfill::Lists;

// Parses the text and builds the list from the root element. The document is destroyed when this
// returns, so the tests also show that the list keeps its own strings and holds no node of the
// parsed file.
FrequentlyUsed listFrom(const std::string& xml, int index) {
  pugi::xml_document doc;
  qv::loadXmlText(doc, xml);
  return FrequentlyUsed(doc.first_child(), index);
}

// One row of the table: the file's text, the index asked for and the entries that must come back.
// The name is printed when the row fails; an empty expected vector means the list must come out
// empty.
struct ReadCase {
  const char* name;
  std::string xml;
  int index;
  std::vector<std::string> expected;
};

TEST(QuickFillRead, ReadingRules) {
  // In the first row the text starts with a line end, has an empty line in the middle and ends
  // with another line end. Only "A" and " B" are left: the empty pieces go, but the blank in front
  // of B is part of the entry.
  const std::vector<ReadCase> cases = {
      {"line ends of every kind, blank lines dropped, blanks kept",
       "<root><itemlist index=\"0\">\r\nA\r\n\r\n B\n</itemlist></root>", 0, {"A", " B"}},
      {"lone CR separates", "<root><itemlist index=\"2\">x\ry\rz</itemlist></root>", 2, {"x", "y", "z"}},
      {"first of two with the same index wins",
       "<root><itemlist index=\"3\">\nfirst</itemlist><itemlist index=\"3\">\nsecond</itemlist></root>", 3, {"first"}},
      {"document order only matters within one index",
       "<root><itemlist index=\"3\">\nthree</itemlist><itemlist index=\"0\">\nzero</itemlist></root>", 0, {"zero"}},
      {"names in any case, root of any name",
       "<Lists><ITEMLIST INDEX=\"5\">\nRig 7</ITEMLIST></Lists>", 5, {"Rig 7"}},
      {"missing index matches nothing", "<root><itemlist>\nA</itemlist></root>", 0, {}},
      {"empty index matches nothing, not list 0", "<root><itemlist index=\"\">\nA</itemlist></root>", 0, {}},
      {"element without text gives an empty list", "<root><itemlist index=\"1\"/></root>", 1, {}},
      {"no matching element", "<root><itemlist index=\"1\">\nA</itemlist></root>", 17, {}},
      {"escaped characters come back", "<root><itemlist index=\"0\">\nA &amp; B &lt;C&gt;</itemlist></root>", 0,
       {"A & B <C>"}},
  };
  for (const ReadCase& c : cases) EXPECT_EQ(listFrom(c.xml, c.index).item, c.expected) << c.name;
  // A default-constructed node is pugixml's null handle, which is also what first_child gives for
  // a document without a root. The constructor has to accept it and give an empty list.
  EXPECT_TRUE(FrequentlyUsed(pugi::xml_node(), 0).item.empty());
}

// GetList puts a line end in front of each entry, not between them, so an empty list gives "" and
// two entries give two line ends. AddItem compares without regard to case but counts blanks:
// "ALPHA" is already there as "Alpha", while " Alpha" is new and goes to the end.
TEST(QuickFillList, ListTextAndAddItem) {
  FrequentlyUsed list;
  EXPECT_EQ(list.GetList(), "");
  list.item = {"Alpha", "Beta"};
  EXPECT_EQ(list.GetList(), "\nAlpha\nBeta");
  list.AddItem("ALPHA");
  EXPECT_EQ(list.item, (std::vector<std::string>{"Alpha", "Beta"}));
  list.AddItem(" Alpha");
  EXPECT_EQ(list.item.back(), " Alpha");
}

// A second parser, Python's, reads the file, so a mistake that the program's own writer and reader
// share would still show. Reading it back with readFile afterwards covers the way in.
TEST(QuickFillFile, WritesEighteenListsInIndexOrderThatPythonReads) {
  qv::test::TempDir dir;
  Lists lists = qv::quickfill::emptyLists();
  // Filling the first and the last list shows an index that is off by one at either end, and the
  // name with angle brackets and an ampersand shows whether text is escaped.
  lists[0].item = {"Project A", "Project <B> & C"};
  lists[17].item = {"140 lb, 30 in drop"};
  const auto file = dir / "quickfill.xml";
  qv::quickfill::writeFile(lists, file);

  // The script prints the root's tag and child count, then one line for each child. It uses repr,
  // so the line end in front of each entry becomes a visible backslash and n, and an element
  // without text prints as two quotes.
  const auto result = qv::test::runCommand(
      "python3 -c " + qv::test::shellQuote(R"(
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
print(root.tag, len(root))
for e in root:
    print(e.tag, e.get('index'), repr(e.text or ''))
)") + " " + qv::test::shellQuote(file.string()));
  ASSERT_EQ(result.exitCode, 0) << result.output;
  std::string expected = "root 18\nitemlist 0 '\\nProject A\\nProject <B> & C'\n";
  // Lists 1 to 16 were left empty but must still be written, which with the first and the last
  // makes the 18 elements counted in the root line.
  for (int i = 1; i < 17; ++i) expected += "itemlist " + std::to_string(i) + " ''\n";
  expected += "itemlist 17 '\\n140 lb, 30 in drop'\n";
  EXPECT_EQ(result.output, expected);

  const Lists back = qv::quickfill::readFile(file);
  // Stops the test here when the size is wrong, because the lines below index list 17.
  ASSERT_EQ(back.size(), 18u);
  EXPECT_EQ(back[0].item, lists[0].item);
  EXPECT_EQ(back[17].item, lists[17].item);
}

// The two cases must stay apart. A missing file is a normal first start, but if a damaged file
// were also read as empty lists, the next edit would write those over the user's entries.
TEST(QuickFillFile, MissingFileGivesEmptyListsAndBrokenFileIsAnError) {
  qv::test::TempDir dir;
  const Lists none = qv::quickfill::readFile(dir / "quickfill.xml");
  ASSERT_EQ(none.size(), 18u);
  for (const auto& list : none) EXPECT_TRUE(list.item.empty());
  qv::test::writeFile(dir / "quickfill.xml", "<root><itemlist index=\"0\">unclosed");
  EXPECT_THROW(qv::quickfill::readFile(dir / "quickfill.xml"), qv::XmlReadError);
}

TEST(QuickFillFile, TwoWindowsBothKeepTheirAdditions) {
  qv::test::TempDir dir;
  const auto file = dir / "quickfill.xml";
  // Both windows loaded the file before either edited.
  Lists first = qv::quickfill::readFile(file);
  // Both copies are now equally old. The first edit makes this one out of date, so writing it as
  // it stands would drop list 4 again; editList has to read the file afresh and apply the change
  // to what it finds there.
  Lists second = qv::quickfill::readFile(file);
  // The change is handed over as a function, not as a finished list, so that it can be run on the
  // freshly read entries.
  qv::quickfill::editList(first, 4, file, [](FrequentlyUsed& list) { list.item.push_back("June 2026"); });
  qv::quickfill::editList(second, 9, file, [](FrequentlyUsed& list) { list.item.push_back("J. Ortega"); });
  const Lists onDisk = qv::quickfill::readFile(file);
  EXPECT_EQ(onDisk[4].item, std::vector<std::string>{"June 2026"});
  EXPECT_EQ(onDisk[9].item, std::vector<std::string>{"J. Ortega"});
  // The second window now holds what the first wrote, too.
  EXPECT_EQ(second[4].item, std::vector<std::string>{"June 2026"});
}

TEST(QuickFillFile, UnreadableFileStaysByteForByte) {
  qv::test::EditorFixture fixture;
  // addEdit further down is given no path, so the test puts its damaged file where the application
  // state says the quick-fill file is.
  const auto file = qv::appState().fQuickfill;
  // The first list is complete and the damage comes after it. A reader that kept what it had
  // parsed before the error would find "keep me", and saving that would lose the rest of the file.
  const std::string broken = "<root><itemlist index=\"0\">\nkeep me</itemlist>\n<itemlist";
  qv::test::writeFile(file, broken);
  Lists lists = qv::quickfill::emptyLists();
  // A value that is not in the file shows that a failed read leaves the lists in memory alone too.
  lists[0].item = {"stale"};
  bool edited = false;
  // The read comes before the callback, so when it throws, the edit function has not run and
  // nothing half changed can be written.
  EXPECT_THROW(qv::quickfill::editList(lists, 0, file, [&](FrequentlyUsed&) { edited = true; }), qv::XmlReadError);
  EXPECT_FALSE(edited);
  EXPECT_EQ(lists[0].item, std::vector<std::string>{"stale"});
  EXPECT_EQ(qv::test::readFile(file), broken);

  // Through the command the user is told and nothing is written.
  EXPECT_FALSE(qv::quickfill::addEdit(lists, 0));
  ASSERT_EQ(fixture.dialogs.messages.size(), 1u);
  EXPECT_NE(fixture.dialogs.messages[0].find("could not be read"), std::string::npos);
  EXPECT_EQ(qv::test::readFile(file), broken);
}

TEST(QuickFillEditor, EditListShowsEntriesAndTakesTheLinesBack) {
  qv::test::EditorFixture fixture;
  FrequentlyUsed list;
  list.item = {"Hollow stem auger", "Mud rotary"};
  QString shown;
  // The answer has to be arranged before EditList is called, because that call does not return
  // until the window is closed.
  qv::test::whenModal([&](QWidget* modal) {
    auto* window = qobject_cast<frmFrequentlyUsed*>(modal);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Edit Quickfill");
    EXPECT_EQ(window->size(), QSize(210, 284));
    shown = window->taList->toPlainText();
    qv::test::saveGrab(window, "EditQuickfill");
    // Of these lines the empty one and the end after the last line give no entry. The repeated
    // "Air rotary" and the line of three blanks are kept, which leaves four entries: only empty
    // lines are dropped, and nothing is trimmed or merged.
    window->taList->setPlainText("Mud rotary\n\nAir rotary\nAir rotary\n   \n");
    window->PushButton1->click();
  });
  list.EditList();
  EXPECT_EQ(shown, "\nHollow stem auger\nMud rotary");
  EXPECT_EQ(list.item, (std::vector<std::string>{"Mud rotary", "Air rotary", "Air rotary", "   "}));
}

TEST(QuickFillEditor, AddEditWithoutChangeStillRewritesTheFile) {
  qv::test::EditorFixture fixture;
  const auto file = qv::appState().fQuickfill;
  // The file holds index 3 twice and an element that is no list. Rewriting it has to bring it into
  // the regular form even though the user changes nothing.
  qv::test::writeFile(file,
                      "<root><itemlist index=\"3\">\nB-1</itemlist><itemlist index=\"3\">\nB-2</itemlist>"
                      "<other/></root>");
  Lists lists = qv::quickfill::readFile(file);
  // Closes the editor with its text untouched.
  qv::test::whenModal([](QWidget* modal) { qobject_cast<frmFrequentlyUsed*>(modal)->PushButton1->click(); });
  ASSERT_TRUE(qv::quickfill::addEdit(lists, 3));
  // Python's parser sees one "itemlist" per index, 0 to 17 in order, and nothing else.
  const auto result = qv::test::runCommand(
      "python3 -c " + qv::test::shellQuote(R"(
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
print(root.tag, [(e.tag, e.get('index')) for e in root] == [('itemlist', str(i)) for i in range(18)],
      repr(root[3].text))
)") + " " + qv::test::shellQuote(file.string()));
  ASSERT_EQ(result.exitCode, 0) << result.output;
  // "B-1" is the first of the two lists with index 3 and so the one that was read; "B-2" and the
  // other element are gone after the rewrite.
  EXPECT_EQ(result.output, "root True '\\nB-1'\n");
}

}  // namespace
