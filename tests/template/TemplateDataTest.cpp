/*
 * Tests clsTemplateData through whole files: opening fills the model and completes the XML
 * document in memory, and saving puts the model back into that document and writes it to the
 * opened path. Tests that save the fixture copy it to a temporary folder first, and the written
 * file is read again by pugixml, by xmllint or by Python where these are installed. Further tests
 * check that a failed open or save leaves model and file as they were. The rest cover column
 * layout, header sorting and the editor windows, for which a scripted class stands in.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "support/TestSupport.h"
#include "model/XMLExtends.h"
#include "model/clsFileData.h"
#include "model/XmlFile.h"
#include "template/TemplateEditors.h"
#include "template/clsTemplateData.h"
#include "TemplateTestXml.h"

namespace fs = std::filesystem;
using qv::test::parseXml;
using qv::test::readFile;
using qv::test::TempDir;
using qv::test::writeFile;

namespace {

fs::path fixture(const std::string& name) { return qv::test::fixturesDir() / "template" / name; }

// A copy of a fixture in a fresh folder, so that saving never touches the fixture.
fs::path copyFixture(const TempDir& dir, const std::string& name) {
  fs::path target = dir / name;
  fs::copy_file(fixture(name), target);
  return target;
}

// GTEST_SKIP returns from this helper only. The calling test goes on with its remaining checks,
// but is reported as skipped if none of them fails.
void expectXmllintAccepts(const fs::path& file) {
  if (!qv::test::toolAvailable("xmllint")) GTEST_SKIP() << "xmllint is not installed";
  auto r = qv::test::runCommand("xmllint --noout " + qv::test::shellQuote(file.string()));
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

// Comments and text are child nodes in pugixml as well, so they are filtered out before the order
// of the elements is compared.
std::vector<std::string> elementNames(pugi::xml_node e) {
  std::vector<std::string> names;
  for (pugi::xml_node c : e.children())
    if (c.type() == pugi::node_element) names.push_back(c.name());
  return names;
}

std::vector<std::string> typeNames(const clsTemplateData& t) {
  std::vector<std::string> names;
  for (const Column& c : t.Column) names.push_back(c.getColumnType());
  return names;
}

}  // namespace

TEST(clsTemplateData, UnknownContentSurvivesASaveAndTheSecondSaveChangesNothing) {
  TempDir dir;
  fs::path file = copyFixture(dir, "unknowns.tpl");
  clsTemplateData t;
  t.OpenTemplate(file, false);
  t.SaveTemplate();
  const std::string first = readFile(file);
  expectXmllintAccepts(file);

  auto doc = parseXml(first);
  pugi::xml_node root = doc.document_element();
  EXPECT_STREQ(root.attribute("Author").value(), "site office");
  EXPECT_STREQ(root.attribute("Version").value(), "7");
  // The flags are written under lower-case names with the values "True" and "False".
  EXPECT_STREQ(root.attribute("printcolor").value(), "True");
  EXPECT_STREQ(root.attribute("printbackcolor").value(), "False");
  // pugixml matches attribute names by exact case. The old spelling must be gone, or the element
  // would carry the same setting twice.
  EXPECT_FALSE(root.attribute("PrintBackColor"));
  EXPECT_STREQ(root.child("revision").child_value(), "Kept by nobody but the file");
  EXPECT_STREQ(root.child("revision").attribute("number").value(), "12");
  EXPECT_STREQ(root.child("headers").child("legacy").child_value(), "stays inside headers");
  EXPECT_STREQ(root.child("key").attribute("Custom").value(), "kept");
  EXPECT_NE(first.find("<!-- notes for whoever edits this file -->"), std::string::npos);
  EXPECT_NE(first.find("<!-- the header block -->"), std::string::npos);
  EXPECT_NE(first.find("<!-- A template written by hand"), std::string::npos);
  EXPECT_NE(first.find("<!-- after the root -->"), std::string::npos);
  EXPECT_NE(first.find("text <b>mixed</b> content"), std::string::npos);
  // Rewritten elements go last, in this order; the others keep their places.
  EXPECT_EQ(elementNames(root), (std::vector<std::string>{"revision", "headers", "key", "firstpage", "titleblock",
                                                           "extras", "remainingpages", "columns", "pageitems",
                                                           "fence"}));
  // Opening added the fourth column, for recovery, and saving places it with the others, ahead of
  // the displayed list.
  EXPECT_EQ(elementNames(root.child("columns")),
            (std::vector<std::string>{"column", "column", "column", "column", "displayed"}));
  EXPECT_STREQ(root.child("fence").attribute("sheetwidth").value(), "11 in");
  EXPECT_TRUE(root.child("fence").child("border"));
  // The blank screen title is data and stays a blank.
  EXPECT_STREQ(root.child("columns").child("column").child("ScreenTitle").child_value(), " ");

  clsTemplateData again;
  again.OpenTemplate(file, false);
  ASSERT_EQ(again.Column.size(), 4u);  // the recovery column is added once
  EXPECT_EQ(again.Column[0].ScreenTitle, " ");
  again.SaveTemplate();
  // The first save may rearrange the file, but from then on open and save must give the same
  // bytes. Otherwise a template would change with each use.
  EXPECT_EQ(readFile(file), first);
}

TEST(clsTemplateData, PythonsParserReadsTheSavedFileAsWeMeantIt) {
  if (!qv::test::toolAvailable("python3")) GTEST_SKIP() << "python3 is not installed";
  TempDir dir;
  fs::path file = copyFixture(dir, "unknowns.tpl");
  clsTemplateData t;
  t.OpenTemplate(file, false);
  t.SaveTemplate();
  // An independent reader lists the root's elements, counts the comments and reads the blank.
  const std::string script =
      "import sys, xml.dom.minidom as m\n"
      "d = m.parse(sys.argv[1])\n"
      "r = d.documentElement\n"
      "print(' '.join(n.tagName for n in r.childNodes if n.nodeType == n.ELEMENT_NODE))\n"
      "print(sum(1 for n in d.getElementsByTagName('*') for c in n.childNodes if c.nodeType == c.COMMENT_NODE)"
      " + sum(1 for c in d.childNodes if c.nodeType == c.COMMENT_NODE))\n"
      "print(repr(r.getElementsByTagName('ScreenTitle')[0].firstChild.data))\n";
  writeFile(dir / "check.py", script);
  // Both paths are quoted for the shell, so a temporary folder with blanks in its name does no
  // harm.
  auto r = qv::test::runCommand("python3 " + qv::test::shellQuote((dir / "check.py").string()) + " " +
                                qv::test::shellQuote(file.string()));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // The count adds the comments inside elements to those beside the root, which makes four. repr
  // puts quotes round the title, so that a blank can be seen in the output.
  EXPECT_EQ(r.output,
            "revision headers key firstpage titleblock extras remainingpages columns pageitems fence\n"
            "4\n"
            "' '\n");
}

TEST(clsTemplateData, OpeningReadsTheModel) {
  clsTemplateData t;
  // The fixture is opened in place here, which is fine because nothing is saved.
  t.OpenTemplate(fixture("unknowns.tpl"), false);
  EXPECT_TRUE(t.printColor);
  EXPECT_FALSE(t.printBackColor);  // "yes" is no flag
  EXPECT_EQ(t.BlowCountChartMargin, "0.1 in");
  // The recovery column stands last because it is appended after the file's own columns. The
  // checks on Column[3] below are therefore checks of its default settings.
  EXPECT_EQ(typeNames(t), (std::vector<std::string>{"Depth", "Sample Type", "Material Description", "Recovery"}));
  EXPECT_EQ(t.Column[3].EnglishDescription, "Percent Recovery");
  EXPECT_EQ(t.Column[3].Width, "0.4 in");
  EXPECT_EQ(t.Column[3].Visible, "false");
  EXPECT_EQ(t.Column[3].AutoContinueLayers, "1");
  // The displayed names are kept as the file spells them, including the one that matches no
  // column. Matching happens only when the columns are laid out.
  EXPECT_EQ(t.Displayed,
            (std::vector<std::string>{"depth", "Sample Type", "No Such Column", "Material Description"}));
  ASSERT_EQ(t.Page.size(), 3u);
  EXPECT_EQ(t.Page[0].KeyTitle, "KEY");
  EXPECT_EQ(t.Page[0].Figure, "B-2");
  EXPECT_EQ(t.Page[1].LogAmount, "30");
  EXPECT_EQ(t.Page[0].TextBox.size(), 2u);
  // Pointers are compared, not contents: the pages and the template share one list, so a change
  // made through one is seen by the others.
  EXPECT_EQ(t.Page[0].PageItem, t.PageItem);
  EXPECT_EQ(t.Page[2].PageItem, t.PageItem);
  ASSERT_EQ(t.PageItem->size(), 2u);  // the comment among the items is no item
  EXPECT_EQ((*t.PageItem)[0].Type, "Sheet");
  EXPECT_EQ((*t.PageItem)[0].Alignment, "right");
  EXPECT_EQ(t.TitleBlock->CompanyInfo, "Acme Drilling");
  ASSERT_EQ(t.Headers.size(), 3u);
  EXPECT_EQ(t.Headers[0].ScreenCaptionIndex, "2");
  EXPECT_EQ(t.Headers[1].Label, "Proj");
  EXPECT_EQ(t.Headers[2].Multiline, "1");
  ASSERT_TRUE(t.FencePage);
  // Elements the file lacks exist afterwards in the document in memory.
  EXPECT_TRUE(t.xml.document_element().child("remainingpages"));
}

TEST(clsTemplateData, OpeningLaysTheDisplayedColumnsOut) {
  clsTemplateData t;
  t.OpenTemplate(fixture("unknowns.tpl"), false);
  // "depth" names the depth column in any case; an unknown name moves nothing.
  EXPECT_EQ(t.Column[0].x1, "0 in");
  // Each displayed column starts where the one before it ends. Widths of 0.5, 1 and 3 inches give
  // the ranges 0 to 0.5, 0.5 to 1.5 and 1.5 to 4.5.
  EXPECT_EQ(t.Column[0].x2, "0.5 in");
  EXPECT_EQ(t.Column[1].x1, "0.5 in");
  EXPECT_EQ(t.Column[1].x2, "1.5 in");
  EXPECT_EQ(t.Column[2].x1, "1.5 in");
  EXPECT_EQ(t.Column[2].x2, "4.5 in");
  EXPECT_EQ(t.Column[3].x1, "-1 in");  // not displayed: still where a new column stands
  EXPECT_EQ(t.Column[3].x2, "0 in");

  // The same name twice places the first column of its type twice; the running position moves on.
  t.Displayed = {"Depth", "Sample Type", "Depth"};
  t.layoutDisplayedColumns();
  // Depth takes 0 to 0.5, the sample type 0.5 to 1.5, and the second depth 1.5 to 2. The column
  // has one position only, so the last placement stays.
  EXPECT_EQ(t.Column[0].x1, "1.5 in");
  EXPECT_EQ(t.Column[0].x2, "2 in");
}

TEST(clsTemplateData, HeaderFieldsFitTheTitleBlock) {
  const std::string headers =
      R"(<headers><header screencaptionindex="1" width="2.4 in"/><header screencaptionindex="2" height="0.3" width="2.39"/>
         <header screencaptionindex="3" width="5"/><header screencaptionindex="4" width="5"/></headers>)";
  // The same four fields are read under three values of companyinfopanel. Value 1 changes heights,
  // positions and widths, value -1 leaves the widths alone, and value -2 leaves the fields as
  // read, with 0.1 and 0 for a missing height and y1.
  const struct {
    const char* companyInfo;
    const char* heights[4];
    const char* y1[4];
    // Under panel 1 the widths 2.4 in and 5 of fields 1 and 3 come down to 2.35 in, while 2.39
    // stays. Field 3 is placed at 0.4666, twice the height of 0.2333. Field 4 is the same in all
    // three cases.
    const char* widths[4];
  } cases[] = {
      {R"(showcompanyinfo="1" companyinfopanel="1")",
       {"0.2333 in", "0.3", "0.2333 in", "0.1"},
       {"0", "0", "0.4666", "0"},
       {"2.35 in", "2.39", "2.35 in", "5"}},
      {R"(showcompanyinfo="1" companyinfopanel="-1")",
       {"0.2333 in", "0.3", "0.2333 in", "0.1"},
       {"0", "0", "0.4666", "0"},
       {"2.4 in", "2.39", "5", "5"}},
      {R"(showcompanyinfo="1" companyinfopanel="-2")",
       {"0.1", "0.3", "0.1", "0.1"},
       {"0", "0", "0", "0"},
       {"2.4 in", "2.39", "5", "5"}},
  };
  // Each case has its own folder and its own template, so no fitted value carries over into the
  // next one.
  for (const auto& tc : cases) {
    TempDir dir;
    writeFile(dir / "t.tpl", std::string("<Template><titleblock><companyinfo ") + tc.companyInfo + "/></titleblock>" +
                                 headers + "</Template>");
    clsTemplateData t;
    t.OpenTemplate(dir / "t.tpl", false);
    ASSERT_EQ(t.Headers.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(t.Headers[i].Height, tc.heights[i]) << tc.companyInfo << " field " << i;
      EXPECT_EQ(t.Headers[i].y1, tc.y1[i]) << tc.companyInfo << " field " << i;
      EXPECT_EQ(t.Headers[i].Width, tc.widths[i]) << tc.companyInfo << " field " << i;
    }
  }
}

TEST(clsTemplateData, ColumnsOnlyOpeningReadsNothingElseAndOpeningTwiceDoublesNothing) {
  clsTemplateData t;
  t.OpenTemplate(fixture("unknowns.tpl"), true);
  EXPECT_EQ(t.Column.size(), 4u);
  EXPECT_TRUE(t.Page.empty());
  EXPECT_TRUE(t.Headers.empty());
  EXPECT_TRUE(t.Displayed.empty());
  EXPECT_TRUE(t.PageItem->empty());
  EXPECT_FALSE(t.TitleBlock);
  // The columns are read but not laid out, so they still stand at the position of a new column.
  EXPECT_EQ(t.Column[0].x1, "-1 in");

  // The same object goes from a columns-only opening to two full ones. The lists must be replaced
  // and not extended, or the counts below would double.
  t.OpenTemplate(fixture("unknowns.tpl"), false);
  t.OpenTemplate(fixture("unknowns.tpl"), false);
  EXPECT_EQ(t.Column.size(), 4u);
  EXPECT_EQ(t.Page.size(), 3u);
  EXPECT_EQ(t.Headers.size(), 3u);
  EXPECT_EQ(t.Displayed.size(), 4u);
  EXPECT_EQ(t.PageItem->size(), 2u);
  // After reopening, the pages must point to the list the template holds now, not to one from an
  // earlier opening.
  EXPECT_EQ(t.Page[0].PageItem, t.PageItem);
}

TEST(clsTemplateData, ANewTemplateHoldsAnEmptyProjectAndNoModel) {
  clsTemplateData t;
  ASSERT_TRUE(t.fd);
  EXPECT_EQ(t.fd->Logs.size(), 1u);
  // The XML document has no root until a file is opened, so there is nothing that a save could
  // write into.
  EXPECT_FALSE(t.xml.document_element());
  EXPECT_TRUE(t.Column.empty());
  EXPECT_TRUE(t.Page.empty());
  EXPECT_FALSE(t.TitleBlock);
  EXPECT_FALSE(t.FencePage);
  EXPECT_EQ(t.BlowCountChartMargin, "0.05 in");
  EXPECT_TRUE(t.printColor);
  EXPECT_FALSE(t.printBackColor);
  EXPECT_EQ(t.CenterColumns, "false");
  EXPECT_EQ(t.ColumnsStartAt, "0 in");
  EXPECT_TRUE(t.optionsPrintColor);
  // Saving without a full opening is a caller's mistake, not a file problem.
  EXPECT_THROW(t.SaveTemplate(), std::logic_error);
}

TEST(clsTemplateData, AnyRootAndAnEmptyRootGiveADefaultTemplate) {
  TempDir dir;
  writeFile(dir / "t.tpl", "<Other/>");
  clsTemplateData t;
  t.OpenTemplate(dir / "t.tpl", false);
  // The recovery column is added even when the file has no columns at all.
  EXPECT_EQ(typeNames(t), (std::vector<std::string>{"Recovery"}));
  EXPECT_TRUE(t.printColor);
  EXPECT_TRUE(t.Headers.empty());
  EXPECT_TRUE(t.PageItem->empty());
  EXPECT_EQ(t.TitleBlock->NumPanels, "2");
  EXPECT_EQ(t.Page.size(), 3u);
  // Missing elements are created in the document on opening, which gives the later save a place to
  // write to.
  EXPECT_TRUE(t.xml.document_element().child("pageitems"));
  EXPECT_TRUE(t.xml.document_element().child("headers"));
  t.SaveTemplate();
  expectXmllintAccepts(dir / "t.tpl");
  auto doc = parseXml(readFile(dir / "t.tpl"));
  EXPECT_STREQ(doc.document_element().name(), "Other");
  // The last child of the columns element is the displayed list, so the sibling before it is the
  // recovery column. Its type is written as the number 20, not as a name.
  EXPECT_STREQ(doc.document_element().child("columns").last_child().previous_sibling().child_value("columntype"), "20");
}

TEST(clsTemplateData, ABrokenFileLeavesTheModelAndTheFileAsTheyWere) {
  TempDir dir;
  clsTemplateData t;
  t.OpenTemplate(fixture("unknowns.tpl"), false);
  // The columns element is never closed, so the parser rejects the file as a whole.
  const std::string broken = "<Template><columns></Template>";
  writeFile(dir / "broken.tpl", broken);
  for (const fs::path& bad : {dir / "broken.tpl", dir / "missing.tpl"}) {
    try {
      t.OpenTemplate(bad, false);
      ADD_FAILURE() << "opened " << bad;
    } catch (const qv::XmlReadError& e) {
      // The message has to name the file, since the same exception type reports both the broken
      // and the missing one.
      EXPECT_NE(std::string(e.what()).find(bad.filename().string()), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(readFile(dir / "broken.tpl"), broken);
  // Trying to open a missing file must not create it.
  EXPECT_FALSE(fs::exists(dir / "missing.tpl"));
  EXPECT_EQ(t.Column.size(), 4u);
  EXPECT_EQ(t.Page.size(), 3u);
  // The revision element belongs to the template opened first. It shows that the XML document is
  // kept along with the model, so the two still match.
  EXPECT_TRUE(t.xml.document_element().child("revision"));
}

TEST(clsTemplateData, AFailedSaveLeavesTheTemplateWhole) {
  TempDir dir;
  fs::path folder = dir / "ro";
  fs::create_directory(folder);
  fs::copy_file(fixture("unknowns.tpl"), folder / "t.tpl");
  const std::string before = readFile(folder / "t.tpl");
  clsTemplateData t;
  t.OpenTemplate(folder / "t.tpl", false);
  // The model is changed so that a save that did get through would give the file other contents.
  t.Displayed.clear();
  {
    // The guard's scope ends before the checks below, which read the folder, and before the
    // temporary folder is removed.
    qv::test::ReadOnlyGuard guard(folder);
    // Permission bits do not bind every user, root for one. There the save would succeed and the
    // test would prove nothing.
    if (!guard.effective()) GTEST_SKIP() << "the folder cannot be made read-only here";
    EXPECT_THROW(t.SaveTemplate(), qv::FileWriteError);
  }
  EXPECT_EQ(readFile(folder / "t.tpl"), before);
  // The template is the only entry, so the failed save left no temporary file beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(clsTemplateData, ANameTheXmlCannotHoldIsRefusedBeforeAnythingIsWritten) {
  TempDir dir;
  fs::path file = copyFixture(dir, "unknowns.tpl");
  const std::string before = readFile(file);
  // The type of a page item must be usable as an XML name. The five bad ones hold a blank,
  // nothing, a leading digit, a markup character, and a UTF-8 lead byte without its continuation
  // byte.
  for (const std::string& bad : {std::string("page number"), std::string(""), std::string("1st"),
                                 std::string("a<b"), std::string("\xC3\x28")}) {
    clsTemplateData t;
    t.OpenTemplate(file, false);
    // The document's text is taken before the save. Comparing it afterwards shows that the refused
    // save did not leave the tree half rewritten.
    const std::string inMemory = qv::xmlText(t.xml);
    (*t.PageItem)[1].Type = bad;
    try {
      t.SaveTemplate();
      ADD_FAILURE() << "saved a page item of type " << bad;
    } catch (const qv::FileWriteError& e) {
      EXPECT_NE(std::string(e.what()).find("page item type"), std::string::npos) << e.what();
    }
    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(qv::xmlText(t.xml), inMemory);
  }
  clsTemplateData t;
  t.OpenTemplate(file, false);
  // The type of a divider line is held to the same rule as that of a page item.
  t.Page[1].Section[0].Shape[0].Type = "two words";
  EXPECT_THROW(t.SaveTemplate(), qv::FileWriteError);
  (*t.PageItem)[1].Type = "caf\xC3\xA9";  // a name outside ASCII is a name all the same
  t.Page[1].Section[0].Shape[0].Type = "line";
  // The save goes through only now that both types are usable names again.
  t.SaveTemplate();
  expectXmllintAccepts(file);
}

TEST(clsTemplateData, SortHeadersKeepsFieldsWithoutAPlaceAfterTheOthers) {
  // Equal indexes are both kept. Text that is no whole number counts as having no place: "2.5"
  // goes behind "9", and "x" and the empty index keep their order at the end.
  const struct {
    std::vector<std::string> indexes;
    std::vector<std::string> sorted;
  } cases[] = {
      {{"3", "1", "2"}, {"1", "2", "3"}},
      {{"1", "2", "3"}, {"1", "2", "3"}},
      {{"x", "2", "", "1"}, {"1", "2", "x", ""}},
      {{"2", "2", "1"}, {"1", "2", "2"}},
      {{"9", "1", "2.5"}, {"1", "9", "2.5"}},
  };
  for (const auto& tc : cases) {
    clsTemplateData t;
    for (std::size_t i = 0; i < tc.indexes.size(); ++i) {
      Header h;
      h.ScreenCaptionIndex = tc.indexes[i];
      h.ScreenLabel = "field " + std::to_string(i);
      t.Headers.push_back(h);
    }
    t.SortHeaders();
    std::vector<std::string> got;
    for (const Header& h : t.Headers) got.push_back(h.ScreenCaptionIndex);
    EXPECT_EQ(got, tc.sorted);
  }
}

namespace {

// Stands in for the two windows: edits the template the way a window would, then answers.
class ScriptedEditors : public qv::TemplateEditors {
 public:
  // The constructor installs the object for the whole program and the destructor removes it, so it
  // works only while in scope. A second one inside that scope would leave none installed when it
  // ends.
  ScriptedEditors() { qv::setTemplateEditors(this); }
  ~ScriptedEditors() override { qv::setTemplateEditors(nullptr); }
  bool confirm = true;
  std::vector<std::string> displayed;
  int pageCalls = 0;
  bool editPage(clsTemplateData& t) override {
    ++pageCalls;
    // The edit is made whatever the answer will be, so a test can tell whether a cancel takes it
    // back.
    t.Page[0].KeyTitle = "Edited";
    return confirm;
  }
  bool editColumns(clsTemplateData& t) override {
    t.Displayed = displayed;
    return confirm;
  }
};

}  // namespace

TEST(clsTemplateData, EditorsReportTheAnswerAndColumnsAreLaidOutAgain) {
  clsTemplateData t;
  t.OpenTemplate(fixture("unknowns.tpl"), false);
  // This call comes before the scripted editors exist, so it is not among the two that pageCalls
  // counts at the end.
  EXPECT_FALSE(t.EditPage());  // no window installed: nothing shown, nothing confirmed
  {
    ScriptedEditors editors;
    editors.displayed = {"Material Description", "Depth"};
    EXPECT_TRUE(t.EditColumns());
    // The new order puts the 3 inch description first, at 0 to 3, and the 0.5 inch depth after it,
    // at 3 to 3.5.
    EXPECT_EQ(t.Column[2].x1, "0 in");
    EXPECT_EQ(t.Column[2].x2, "3 in");
    EXPECT_EQ(t.Column[0].x1, "3 in");
    EXPECT_EQ(t.Column[0].x2, "3.5 in");
    // A column taken off the list gets both edges set to zero. Its old range of 0.5 to 1.5 would
    // otherwise overlap the description.
    EXPECT_EQ(t.Column[1].x1, "0 in");  // no longer displayed
    EXPECT_EQ(t.Column[1].x2, "0 in");
    editors.confirm = false;
    editors.displayed = {};
    EXPECT_FALSE(t.EditColumns());  // a cancel still lays the columns out
    for (const Column& c : t.Column) {
      EXPECT_EQ(c.x1, "0 in");
      EXPECT_EQ(c.x2, "0 in");
    }
    EXPECT_FALSE(t.EditPage());
    // A cancelled page edit returns false, but what the window changed stays in the model.
    // Restoring it is not done by EditPage.
    EXPECT_EQ(t.Page[0].KeyTitle, "Edited");
    editors.confirm = true;
    EXPECT_TRUE(t.EditPage());
    EXPECT_EQ(editors.pageCalls, 2);
  }
}

TEST(clsTemplateData, ArrayToDoubleReadsNumbersWithoutTheLocale) {
  // A unit after the number is ignored, and text without a number gives 0. The result keeps one
  // entry for each input, so positions still match.
  EXPECT_EQ(clsTemplateData::ArrayToDouble({"1.5", "abc", "-2 in", ""}), (std::vector<double>{1.5, 0, -2, 0}));
  EXPECT_FALSE(clsTemplateData::RemoveDuplicates({"a", "a"}).has_value());
}

// A FIFO named as a template would block the program for ever: it is refused at once, with the
// model as it was.
TEST(clsTemplateData, AFifoIsRefusedWithoutWaiting) {
  TempDir dir;
  // Opening a FIFO for reading normally waits until something opens it for writing, and nothing
  // here ever does.
  ASSERT_EQ(::mkfifo((dir / "pipe.tpl").c_str(), 0600), 0);
  clsTemplateData t;
  ::alarm(20);  // ends the test program if the open blocks
  try {
    t.OpenTemplate(dir / "pipe.tpl", false);
    ADD_FAILURE() << "a FIFO was read as a template";
  } catch (const qv::XmlReadError& e) {
    // The message must give the file type as the reason, which shows that the file was refused and
    // not merely found to be bad XML.
    EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
  }
  ::alarm(0);
  EXPECT_TRUE(t.Column.empty());
}
