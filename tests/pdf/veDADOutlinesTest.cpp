// Outline entries and their tree, named destinations, links and scripts: the records the writer
// keeps, the objects it writes, and whole documents read back by qpdf, poppler and MuPDF.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "pdf/veDAD.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"

namespace {

using qv::test::TempDir;

// The tests compare the writer's own tables and object counter with the bytes in the finished
// file, so this subclass makes those members public through using declarations. It overrides
// nothing, so the documents still come from veDAD's own code. Records are read from index 1 up,
// and mvarBMCount and mvarLINKCount give the index of the last one in use.
class Writer : public veDAD {
 public:
  using veDAD::aBOOKMARK;
  using veDAD::aLINK;
  using veDAD::aPAGE;
  using veDAD::mvarBMCount;
  using veDAD::mvarLINKCount;
  using veDAD::mvarNoteOnPage;
  using veDAD::mvarSpecOptions;
  using veDAD::mvarXREFCount;
  using veDAD::zzObjEnd;
  using veDAD::zzObjInit;
  using veDAD::zzSetLinkRect;
  using veDAD::zzWriteToFile;

  // Spends object numbers on null objects until mvarXREFCount reaches lastObject, so that the next
  // object written gets a number the test knows beforehand. The loop ends because each
  // zzObjInit(0) raises the counter. If the counter is already at or past lastObject, nothing is
  // written.
  void padTo(std::int64_t lastObject) {
    while (mvarXREFCount < lastObject) {
      zzObjInit(0);
      zzWriteToFile("null");
      zzObjEnd();
    }
  }
};

// The exit code is dropped here, so a tool that failed shows up as output lacking the expected
// text. A check that some text is absent therefore means little unless another check on the same
// output requires text to be present.
std::string run(const std::string& command) { return qv::test::runCommand(command).output; }

std::string quoted(const std::filesystem::path& p) { return qv::test::shellQuote(p.string()); }

// Call this after EndDoc, when the file is complete. The built-in structure check needs no
// external tool and reports each problem as a separate non-fatal failure, so one run shows them
// all. The qpdf half is left out quietly where the tools are not installed.
void expectSound(const std::filesystem::path& pdf) {
  for (const std::string& p : qv::test::checkPdfStructure(qv::test::readFile(pdf))) ADD_FAILURE() << pdf << ": " << p;
  if (!qv::test::pdfToolsAvailable()) return;
  const qv::test::ToolResult check = qv::test::qpdfCheck(pdf);
  EXPECT_TRUE(check.ok) << check.output;
}

bool toolsAvailable() { return qv::test::pdfToolsAvailable() && qv::test::toolAvailable("mutool"); }

// One object's dictionary line as the file holds it.
std::string object(const std::filesystem::path& pdf, std::int64_t n) {
  return qv::test::objectText(qv::test::readFile(pdf), n);
}

}  // namespace

// Builds a small tree with known object numbers and checks the links between the entries twice:
// first in the raw objects, then as MuPDF and qpdf read them.
TEST(veDADOutline, WorkedExampleTree) {
  TempDir dir;
  const auto pdf = dir / "outline.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  w.SetDocProperty("Log \xE2\x80\x93 B-1 \xE2\x82\xAC", "", "", "", "", "");
  w.BeginPage();
  // The returned reference is "@" and the entry's number. The first added entry is number 2
  // because number 1 is the entry the writer makes itself for the document title.
  EXPECT_EQ(w.AddBookmark("A", 1, 0, "", "", 0), "@2");
  EXPECT_EQ(w.AddBookmark("A1", 2, 0, "", "", 0), "@3");
  EXPECT_EQ(w.AddBookmark("A2", 2, 0, "", "", 0), "@4");
  EXPECT_EQ(w.AddBookmark("B (b\\)", 1, 0, "", "", 0), "@5");
  w.EndPage();
  // With 41 objects used up, the outline root becomes object 42 and the entries follow in the
  // order they were added: title 43, A 44, A1 45, A2 46, B 47. The table below depends on these
  // numbers.
  w.padTo(41);
  w.EndDoc();
  expectSound(pdf);

  // A zero means that the key must not be in the object at all. The title's count is 2 for its
  // direct children A and B; A1 and A2 are not counted there. A has children too, yet its object
  // carries no /Count.
  struct Item {
    std::int64_t obj, parent, first, last, prev, next, count;
  } const items[] = {
      {43, 42, 44, 47, 0, 0, 2}, {44, 43, 45, 46, 0, 47, 0}, {45, 44, 0, 0, 0, 46, 0},
      {46, 44, 0, 0, 45, 0, 0},  {47, 43, 0, 0, 44, 0, 0},
  };
  // The root counts one entry, as the title entry is the only one at the top level and everything
  // else hangs below it.
  EXPECT_NE(object(pdf, 42).find("<< /Count 1 /First 43 0 R /Last 43 0 R >>"), std::string::npos) << object(pdf, 42);
  for (const Item& i : items) {
    const std::string text = object(pdf, i.obj);
    // /Count is followed by a plain number and the other keys by a reference such as "44 0 R",
    // hence the two endings. For an expected zero the test looks for the key after a carriage
    // return, which is how each key line begins, and requires that it is missing.
    auto has = [&](const char* key, std::int64_t v) {
      const bool found = text.find(std::string(key) + " " + std::to_string(v) + (std::string(key) == "/Count" ? "" : " 0 R")) != std::string::npos;
      const bool any = text.find(std::string("\r") + key + " ") != std::string::npos;
      EXPECT_EQ(v == 0 ? !any : found, true) << key << " " << v << " in\n" << text;
    };
    has("/Parent", i.parent);
    has("/First", i.first);
    has("/Last", i.last);
    has("/Prev", i.prev);
    has("/Next", i.next);
    has("/Count", i.count);
    EXPECT_NE(text.find("/Dest ["), std::string::npos) << text;
  }
  // Parentheses and backslashes delimit or escape in a PDF string, so each of the three in "B
  // (b\)" gets a backslash before it, giving "B \(b\\\)". Without that the title would end early
  // or swallow its closing parenthesis.
  EXPECT_NE(object(pdf, 47).find("/Title (B \\(b\\\\\\))"), std::string::npos) << object(pdf, 47);

  if (!toolsAvailable()) GTEST_SKIP() << "qpdf or mutool missing";
  // MuPDF reads the tree with its levels; the title comes back exactly, dash and euro included.
  const std::string outline = run("mutool show " + quoted(pdf) + " outline");
  // "-" is an item shown open (the title, with its count), "+" one with closed children, "|" a
  // leaf; one tab a level.
  for (const char* line : {"-\t\"Log \xE2\x80\x93 B-1 \xE2\x82\xAC\"\t#page=1&view=FitB\n",
                           "\n+\t\t\"A\"\t#page=1&view=FitB\n", "\n|\t\t\t\"A1\"\t#page=1&view=FitB\n",
                           "\n|\t\t\t\"A2\"\t#page=1&view=FitB\n", "\n|\t\t\"B (b\\\\)\"\t#page=1&view=FitB\n"}) {
    EXPECT_NE(outline.find(line), std::string::npos) << line << "\n" << outline;
  }
  const std::string json = run("qpdf --json --json-key=outlines " + quoted(pdf));
  EXPECT_NE(json.find("\"title\": \"Log \xE2\x80\x93 B-1 \xE2\x82\xAC\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"object\": \"44 0 R\""), std::string::npos) << json;
}

// The depth argument is relative to the entry added last: -1 means one level below it, 0 the same
// level, and a positive number asks for that level but gets at most one below the last. No added
// entry rises above level 1, since level 0 belongs to the title.
TEST(veDADOutline, LevelsFollowThePreviousEntry) {
  TempDir dir;
  Writer w;
  w.BeginDoc((dir / "l.pdf").string());
  w.BeginPage();
  ASSERT_EQ(w.mvarBMCount, 1);
  EXPECT_EQ(w.aBOOKMARK[1].Level, 0);
  EXPECT_EQ(w.aBOOKMARK[1].Destination, "/FitB");

  // The entry right after the title, asked for level 0 or below -1, hangs below the title.
  for (std::int64_t depth : {0, -5}) {
    // A fresh writer for each depth, because the case under test is the entry directly after the
    // title and each document has only one such entry. It writes to another file name since w
    // still has its own document open.
    Writer v;
    v.BeginDoc((dir / "m.pdf").string());
    EXPECT_EQ(v.AddBookmark("x", depth, 0, "", "", 0), "@2");
    EXPECT_EQ(v.aBOOKMARK[2].Level, 1) << depth;
    v.AbortDoc();
  }

  w.AddBookmark("one", 1, 0, "", "", 0);
  w.AddBookmark("two", 2, 0, "", "", 0);
  // Pairs of depth asked for and level expected when the last entry is at level 2. For example 7
  // is cut down to 3, one below the last, while 1 is taken as it stands.
  const std::pair<std::int64_t, std::int64_t> afterLevelTwo[] = {{-1, 3}, {0, 2}, {7, 3}, {1, 1}, {-3, 1}};
  for (auto [depth, level] : afterLevelTwo) {
    const std::string ref = w.AddBookmark("t", depth, 0, "", "", 0);
    EXPECT_EQ(w.aBOOKMARK[static_cast<std::size_t>(w.mvarBMCount)].Level, level) << depth;
    EXPECT_EQ(ref, "@" + std::to_string(w.mvarBMCount));
    // From level 3 this climbs one level and from level 1 it goes down one, so that each pair
    // starts again from an entry at level 2.
    w.AddBookmark("back", 2, 0, "", "", 0);  // back to level 2 (at most one below the last)
    if (w.aBOOKMARK[static_cast<std::size_t>(w.mvarBMCount)].Level != 2) w.AddBookmark("again", 2, 0, "", "", 0);
  }

  // Entries down to level 254; one more level is refused and takes no number.
  while (w.aBOOKMARK[static_cast<std::size_t>(w.mvarBMCount)].Level < 254) w.AddBookmark("deep", -1, 0, "", "", 0);
  const std::int64_t count = w.mvarBMCount;
  // A refusal is told by the empty reference. Both ways to reach level 255 are tried from 254, the
  // relative one and the explicit one.
  EXPECT_EQ(w.AddBookmark("too deep", -1, 0, "", "", 0), "");
  EXPECT_EQ(w.AddBookmark("too deep", 255, 0, "", "", 0), "");
  EXPECT_EQ(w.mvarBMCount, count);
  // Level 254 itself is still open to more entries, and this one takes the number right after the
  // last accepted entry, which shows that the two refusals used none.
  EXPECT_EQ(w.AddBookmark("sibling", 0, 0, "", "", 0), "@" + std::to_string(count + 1));
  w.EndDoc();
  expectSound(dir / "l.pdf");
}

TEST(veDADOutline, ViewsActionsColoursAndStyles) {
  TempDir dir;
  const auto pdf = dir / "v.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  EXPECT_EQ(w.AddBookmark("before pages", 1, 0, "", "", 0), "@2");
  // No page exists yet, so the entry is recorded for page 1, the page that will come first.
  EXPECT_EQ(w.aBOOKMARK[2].Page, 1);
  w.SetScale(1, 1);  // inches
  w.BeginPage();
  w.BeginPage();
  struct Case {
    std::int64_t kind;
    const char* target;
    // The scale is inches at 72 points each and the page is 792 points high, with PDF measuring
    // upwards from the bottom. "1;2;150" therefore gives left 72, top 792 - 144 = 648 and zoom
    // 1.5. For "1;1;2;3" the rectangle is left 72, bottom 792 - 72 - 216 = 504, right 72 + 144 =
    // 216 and top 720.
    const char* view;
  } const views[] = {
      {8, "1;2;150", "/XYZ 72 648 1.5"}, {8, "", "/XYZ 0 792 0"},       {2, "", "/FitH 792"},
      {2, "1", "/FitH 720"},             {1, "0.5", "/FitV 36"},        {0, "5;5", "/FitB"},
      {4, "1;1;2;3", "/FitR 72 504 216 720"}, {3, "1;1", ""},
  };
  for (const Case& c : views) {
    w.AddBookmark(c.target, 1, c.kind, c.target, "", 0);
    const BookmarkDescriptor& b = w.aBOOKMARK[static_cast<std::size_t>(w.mvarBMCount)];
    // Kind 3 has no view, so its destination stays empty, but the entry is still recorded and
    // still belongs to page 2. Kind 0 ignores the numbers in its target.
    EXPECT_EQ(b.Destination, c.view) << c.kind << " " << c.target;
    EXPECT_EQ(b.Page, 2);
  }
  EXPECT_EQ(w.mvarSpecOptions, 0);

  // An action is written as an object of its own during AddBookmark, not at the end of the
  // document. That is why the counter read here predicts the reference kept in Destination.
  const std::int64_t before = w.mvarXREFCount;
  const std::string web = w.AddBookmark("web", 1, 16, "HTTPS://example.org/a?b=(1)", "", 0);
  EXPECT_EQ(w.aBOOKMARK[static_cast<std::size_t>(w.mvarBMCount)].Destination, "/A " + std::to_string(before + 1) + " 0 R ");
  w.AddBookmark("file", 1, 16, "file:other.pdf", "Red", 1);
  w.AddBookmark("script", 1, 16, "script:app.alert('hi');", "#00FF00", 2);
  w.AddBookmark("mail", 1, 16, "mailto:a@example.org", "", 3);
  const std::int64_t written = w.mvarXREFCount;
  w.AddBookmark("ftp", 1, 16, "ftp://example.org", "", 4);
  EXPECT_EQ(w.mvarXREFCount, written) << "an unknown action writes nothing";
  // The entry with the unknown action is kept with an empty destination, so the numbers of later
  // entries do not shift. The refused target is named in ErrDescription.
  EXPECT_EQ(w.aBOOKMARK[static_cast<std::size_t>(w.mvarBMCount)].Destination, "");
  EXPECT_NE(w.ErrDescription().find("ftp://example.org"), std::string::npos) << w.ErrDescription();
  EXPECT_EQ(w.aBOOKMARK[static_cast<std::size_t>(w.mvarBMCount)].FontStyle, 0);
  // Entries 12 to 14 are the file, script and mail ones: title 1, "before pages" 2, the eight
  // views 3 to 10, web 11. Colour names and #RRGGBB both become three components from 0 to 1.
  EXPECT_EQ(w.aBOOKMARK[12].ColorString, "1 0 0");
  // The style argument and the stored flag are not the same number. PDF uses 1 for italic and 2
  // for bold, so argument 1 is stored as 2 and argument 2 as 1, while 3 sets both. The 4 given to
  // the ftp entry is outside that range and is stored as 0.
  EXPECT_EQ(w.aBOOKMARK[12].FontStyle, 2);
  EXPECT_EQ(w.aBOOKMARK[13].ColorString, "0 1 0");
  EXPECT_EQ(w.aBOOKMARK[13].FontStyle, 1);
  EXPECT_EQ(w.aBOOKMARK[14].FontStyle, 3);
  // The views left this at 0. With actions, colours and styles in use it is 1, and the file then
  // carries the %PDF-1.4 header checked below.
  EXPECT_EQ(w.mvarSpecOptions, 1);
  EXPECT_EQ(web, "@11");
  // An entry whose page was never written names no page.
  w.AddBookmark("nowhere", 1, 0, "", "", 0);
  // The document has two pages, so page 40 can't be turned into a reference. The record is changed
  // directly because AddBookmark assigns the page itself.
  w.aBOOKMARK[static_cast<std::size_t>(w.mvarBMCount)].Page = 40;
  const std::int64_t nowhere = w.mvarBMCount;
  w.EndDoc();
  expectSound(pdf);

  const std::string bytes = qv::test::readFile(pdf);
  EXPECT_NE(bytes.find("<< /S /URI /URI (HTTPS://example.org/a?b=\\(1\\)) >> "), std::string::npos);
  EXPECT_NE(bytes.find("<< /Type /Action /S /GoToR /F (other.pdf) /D [-1 /XYZ 0 0 0] >> "), std::string::npos);
  EXPECT_NE(bytes.find("/C [1 0 0]\r/F 2\r>>"), std::string::npos);
  EXPECT_NE(bytes.find("app.alert('hi');"), std::string::npos);
  EXPECT_NE(bytes.find("%PDF-1.4"), std::string::npos);
  // The entry's object number depends on how many objects the end of the document writes, so the
  // object is found by its title. The assertion after the loop matters: without a match the
  // missing /Dest would prove nothing.
  std::int64_t itemOfNowhere = 0;
  for (std::int64_t n = 1; n <= w.mvarXREFCount; ++n) {
    if (object(pdf, n).find("/Title (nowhere)") != std::string::npos) itemOfNowhere = n;
  }
  ASSERT_NE(itemOfNowhere, 0);
  EXPECT_EQ(object(pdf, itemOfNowhere).find("/Dest"), std::string::npos) << nowhere;

  if (!toolsAvailable()) GTEST_SKIP() << "qpdf or mutool missing";
  const std::string outline = run("mutool show " + quoted(pdf) + " outline");
  EXPECT_NE(outline.find("\"web\"\tHTTPS://example.org/a?b=(1)"), std::string::npos) << outline;
  // MuPDF counts from the top of the page, so the stored top of 648 comes back as 792 - 648 = 144.
  EXPECT_NE(outline.find("\"1;2;150\"\t#page=2&zoom=150,72,144"), std::string::npos) << outline;
}

// Follows a named destination from DefineRef through its record in aLINK to the name dictionary
// that poppler lists. Definitions and links share that table and its counter.
TEST(veDADDestinations, NamedReferencesAndTheirViews) {
  TempDir dir;
  Writer w;
  w.BeginDoc((dir / "d.pdf").string());
  w.DefineRef("early", 0, 0, 0, 0, 0, 0);  // before any page: written for page 1
  w.BeginPage();
  w.SetScale(1, 1);  // inches
  struct Case {
    std::int64_t fit;
    float left, top, width, height, zoom;
    // Top is measured down from the page's upper edge, so 1 inch gives 792 - 72 = 720. A negative
    // left is kept and gives -72. Values that a fit mode has no use for, such as the 3 and 3 with
    // fit 0, are ignored.
    const char* view;
  } const cases[] = {
      {0, 3, 3, 0, 0, 0, "/FitB"},
      {8, 0, 0, 0, 0, 150, "/XYZ 0 792 1.5"},
      {8, -1, 1, 0, 0, 0, "/XYZ -72 720 0"},
      {1, 2, 0, 0, 0, 0, "/FitV 144"},
      {2, 0, 2, 0, 0, 0, "/FitH 648"},
      {4, 1, 1, 2, 3, 0, "/FitR 72 504 216 720"},
  };
  for (const Case& c : cases) {
    // The distance of c from the start of the array serves as its index and makes the names r0 to
    // r5 unique.
    w.DefineRef("r" + std::to_string(&c - cases), c.fit, c.left, c.top, c.width, c.height, c.zoom);
    EXPECT_EQ(w.aLINK[static_cast<std::size_t>(w.mvarLINKCount)].Destination, c.view) << c.fit;
    EXPECT_EQ(w.aLINK[static_cast<std::size_t>(w.mvarLINKCount)].Page, 1);
  }
  // A fit mode of no view records nothing and says so.
  const std::int64_t count = w.mvarLINKCount;
  // Unlike an outline entry with kind 3, which is kept without a view, a reference with fit mode 3
  // gets no record at all. The error text carries the reference's name.
  w.DefineRef("bad", 3, 1, 1, 1, 1, 1);
  EXPECT_EQ(w.mvarLINKCount, count);
  EXPECT_NE(w.ErrDescription().find("bad"), std::string::npos);
  // Names are PDF names, the same for the definition and the link.
  w.DefineRef("Log B-1 (a)#/\xE2\x82\xAC", 0, 0, 0, 0, 0, 0);
  // Letters, digits and the hyphen stay as they are; the space, parentheses, number sign and slash
  // become # and two hex digits. The euro sign is escaped byte by byte from its UTF-8 form, E2 82
  // AC.
  EXPECT_EQ(w.aLINK[static_cast<std::size_t>(w.mvarLINKCount)].ResName, "/_REF_Log#20B-1#20#28a#29#23#2F#E2#82#AC");
  // LinkTo has no rectangle among its arguments and uses the one set last.
  w.zzSetLinkRect(10, 10, 100, 30);
  w.LinkTo("ref:Log B-1 (a)#/\xE2\x82\xAC", 0, 0, 0, 0, 0, 0, 0, 0);
  // A name defined again leads to its last definition, and the dictionary names it once.
  w.DefineRef("same", 0, 0, 0, 0, 0, 0);
  w.BeginPage();
  // The second definition differs in page and view, so the line poppler prints shows which one
  // won: page 2 with FitH 720, not page 1 with FitB.
  w.DefineRef("same", 2, 0, 1, 0, 0, 0);
  w.EndDoc();
  const std::string bytes = qv::test::readFile(dir / "d.pdf");
  EXPECT_NE(bytes.find("/Dest /_REF_Log#20B-1#20#28a#29#23#2F#E2#82#AC >>"), std::string::npos);
  expectSound(dir / "d.pdf");
  if (!toolsAvailable()) GTEST_SKIP() << "qpdf or mutool missing";
  const std::string dests = qv::test::pdfInfo(dir / "d.pdf", "-dests").output;
  EXPECT_NE(dests.find("_REF_early"), std::string::npos) << dests;
  EXPECT_NE(dests.find("_REF_Log B-1 (a)#/"), std::string::npos) << dests;
  EXPECT_NE(dests.find("   2 [ FitH  720               ] \"_REF_same\""), std::string::npos) << dests;
  // "_REF_same" has nine characters, so a search starting ten further on is past the closing quote
  // of the first hit and can find only a second entry.
  EXPECT_EQ(dests.find("\"_REF_same\"", dests.find("_REF_same") + 10), std::string::npos) << dests;
}

TEST(veDADDestinations, RecordTablesGrowByTheMemoryLevel) {
  TempDir dir;
  // The sizes collected are the highest usable index, one less than the vector's size, because
  // record 0 is not used. At level 1 the first definition makes room up to 10 and the eleventh up
  // to 21. At level 2 there is room up to 39 by the twenty-first.
  for (std::int64_t level : {0, 1, 2}) {
    Writer w;
    w.BeginDoc((dir / "g.pdf").string());
    w.SetMemoryUsage(level);
    w.BeginPage();
    std::vector<std::size_t> sizes;
    for (int i = 1; i <= 21; ++i) {
      w.DefineRef("n" + std::to_string(i), 0, 0, 0, 0, 0, 0);
      sizes.push_back(w.aLINK.size() - 1);
    }
    ASSERT_GE(w.aLINK.size(), 22u) << level;
    EXPECT_EQ(w.aLINK[21].ResName, "/_REF_n21");
    if (level == 1) {
      EXPECT_EQ(sizes[0], 10u);
      EXPECT_EQ(sizes[10], 21u);
    }
    if (level == 2) EXPECT_EQ(sizes[20], 39u);
    if (level == 0) EXPECT_EQ(sizes[0], 10u);  // level 0 sizes as level 1
    w.EndDoc();
  }
}

// A link to a page or outline entry is written as a reference to a name, _LINK_1 and so on, and
// the name's page is settled in EndDoc. A target may therefore point at a page that does not exist
// yet when LinkTo is called.
TEST(veDADLinks, PageAndOutlineTargetsResolveWhenTheDocumentEnds) {
  TempDir dir;
  const auto pdf = dir / "links.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  w.BeginPage();
  const std::string entry = w.AddBookmark("Section", 1, 2, "1", "", 0);  // FitH on page 1
  const std::string action = w.AddBookmark("Web", 1, 16, "http://example.org", "", 0);
  w.BeginPage();
  w.zzSetLinkRect(72, 700, 200, 720);
  struct Case {
    std::string target;
    std::int64_t fit;
    // The page expected when the links stand on page 2 of what becomes four pages. So +1 is 3, -1
    // and #prev are 1, and #last is 4 although pages 3 and 4 are begun after the call. An unknown
    // # word means the current page, and text that is no number gives page 1.
    std::int64_t page;
  } const cases[] = {
      {"page:+1", 0, 3}, {"PAGE:#last", 0, 4}, {"page:#foo", 0, 2}, {"page:abc", 0, 1},
      {"page:3", 8, 3},  {"page:-1", 2, 1},    {"page:#prev", 1, 1}, {"bookmark:" + entry, 0, 1},
  };
  for (const Case& c : cases) w.LinkTo(c.target, 1, 2, c.fit, 1, 2, 3, 4, 200);
  EXPECT_EQ(w.mvarLINKCount, 8);
  EXPECT_EQ(w.aLINK[1].Destination, " /FitB");
  EXPECT_EQ(w.aLINK[5].Destination, " /XYZ 72 648 2");
  // A link to an outline entry takes over that entry's view, here FitH at one inch, and not the
  // fit mode and position passed to LinkTo.
  EXPECT_EQ(w.aLINK[8].Destination, "/FitH 720");

  // Targets that lead nowhere are not written and are noted.
  const std::int64_t objects = w.mvarXREFCount;
  const std::string annotations = w.mvarNoteOnPage;
  // In turn: no entry named, an entry that runs an action and so has no place in the document, a
  // number past the last entry, entry 0, an unknown scheme, and an empty target.
  for (const std::string& target : {std::string("bookmark:"), std::string("bookmark:") + action,
                                    std::string("bookmark:@99"), std::string("bookmark:@0"), std::string("gopher:x"),
                                    std::string("")}) {
    w.LinkTo(target, 1, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_FALSE(w.ErrDescription().empty()) << target;
  }
  w.LinkTo("page:2", 1, 0, 3, 0, 0, 0, 0, 0);  // no view for fit mode 3
  // A refused link must leave no trace in three places: the objects, the current page's list of
  // annotations and the link table. A leftover in one of them would leave the file pointing at
  // something that is not there.
  EXPECT_EQ(w.mvarXREFCount, objects);
  EXPECT_EQ(w.mvarNoteOnPage, annotations);
  EXPECT_EQ(w.mvarLINKCount, 8);

  w.BeginPage();
  w.BeginPage();
  w.EndDoc();
  expectSound(pdf);
  const std::string bytes = qv::test::readFile(pdf);
  // The border width 1 becomes the last number in /Border and the highlight 2 becomes /H /O. The
  // annotation holds just the name, which lets the page be settled later.
  EXPECT_NE(bytes.find("/Rect [72 700 200 720]\r/Border [ 0 0 1]\r /H /O\r/Dest /_LINK_1 >>"), std::string::npos);

  if (!toolsAvailable()) GTEST_SKIP() << "qpdf or mutool missing";
  const std::string dests = qv::test::pdfInfo(pdf, "-dests").output;
  for (const Case& c : cases) {
    const std::size_t n = static_cast<std::size_t>(&c - cases) + 1;
    const std::string line = "_LINK_" + std::to_string(n);
    const std::size_t at = dests.find(" \"" + line + "\"");
    ASSERT_NE(at, std::string::npos) << line << "\n" << dests;
    // Each line of the listing begins with the page number, so the test steps back from the name
    // to the start of its line. If no newline comes before it, npos + 1 wraps to 0, the start of
    // the text.
    const std::size_t start = dests.rfind('\n', at) + 1;
    EXPECT_EQ(qv::parseNumber(dests.substr(start)), c.page) << dests.substr(start, at - start) << " " << c.target;
  }
  EXPECT_NE(dests.find("[ XYZ   72  648 2.00      ] \"_LINK_5\""), std::string::npos) << dests;
}

// Web, mail, file, script and layer targets need no page, so their actions are complete as soon as
// LinkTo returns. The scheme is recognised in capitals as well and a web address is written just
// as given.
TEST(veDADLinks, ImmediateTargetsWriteTheirActions) {
  TempDir dir;
  const auto pdf = dir / "a.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  w.BeginLayer("Geology", true, true);
  w.EndLayer();
  w.BeginPage();
  w.zzSetLinkRect(10, 20, 30, 40);
  w.LinkTo("http://example.org/log?b=1", 0, 0, 0, 0, 0, 0, 0, 0);
  w.LinkTo("HTTPS://example.org/secure", 0, 1, 0, 0, 0, 0, 0, 0);
  w.LinkTo("mailto:driller@example.org", 2, 3, 0, 0, 0, 0, 0, 0);
  w.LinkTo("file:B-2 log.pdf", 0, 4, 0, 0, 0, 0, 0, 0);
  // The script's object is the first thing LinkTo writes for such a target, so the counter plus
  // one is its number.
  const std::int64_t script = w.mvarXREFCount + 1;
  w.LinkTo("script:app.alert('B-1');", 0, 0, 0, 0, 0, 0, 0, 0);
  const std::int64_t layers = w.mvarXREFCount + 1;
  // The last list has no closing parenthesis and is still read to its end. Blanks around a name
  // are dropped, as the B after the comma shows.
  w.LinkTo("layer:ON(geology, B)OFF(it's)TOGGLE(\\x", 0, 0, 0, 0, 0, 0, 0, 0);
  // A script target with no script still makes a complete, empty script object.
  const std::int64_t empty = w.mvarXREFCount + 1;
  w.LinkTo("script:", 0, 0, 0, 0, 0, 0, 0, 0);
  w.AddBookmark("empty script", 1, 16, "SCRIPT:", "", 0);
  w.EndDoc();
  expectSound(pdf);

  const std::string bytes = qv::test::readFile(pdf);
  EXPECT_NE(bytes.find("/Subtype /Link /Rect [10 20 30 40]\r/Border [ 0 0 0]  /H /N\r\r /A << /S /URI /URI "
                       "(http://example.org/log?b=1) >>  >>"),
            std::string::npos);
  // Highlight 3 writes no /H key, which leaves the reader with PDF's default, whereas 0 is written
  // out as /H /N.
  EXPECT_NE(bytes.find("/Border [ 0 0 2]\r\r /A << /S /URI /URI (mailto:driller@example.org) >>  >>"), std::string::npos);
  EXPECT_NE(bytes.find("/A << /Type /Action /S /GoToR /F (B-2 log.pdf) /D [-1 /XYZ 0 0 0] >> "), std::string::npos);
  EXPECT_NE(bytes.find("/A << /S /JavaScript /JS " + std::to_string(script) + " 0 R >> >>"), std::string::npos);
  EXPECT_NE(qv::test::objectText(bytes, script).find("app.alert('B-1');"), std::string::npos);
  EXPECT_NE(qv::test::objectText(bytes, empty).find("<<\n/Length 0 >>\rstream\nendstream\n"), std::string::npos)
      << qv::test::objectText(bytes, empty);
  const std::string layerScript = qv::test::objectText(bytes, layers);
  EXPECT_NE(layerScript.find("var ocgArray = this.getOCGs();for (var i=0; i < ocgArray.length; i++) {\r"
                             "if (ocgArray[i].name.toUpperCase() == 'geology'.toUpperCase()) { ocgArray[i].state = true; };\r"
                             "if (ocgArray[i].name.toUpperCase() == 'B'.toUpperCase()) { ocgArray[i].state = true; };\r"
                             "if (ocgArray[i].name.toUpperCase() == 'it\\u0027s'.toUpperCase()) { ocgArray[i].state = false; };\r"
                             "if (ocgArray[i].name.toUpperCase() == '\\u005Cx'.toUpperCase()) { ocgArray[i].state = "
                             "!ocgArray[i].state; };\r}"),
            std::string::npos)
      << layerScript;

  if (!toolsAvailable()) GTEST_SKIP() << "qpdf or mutool missing";
  const std::string json = run("qpdf --json " + quoted(pdf));
  for (const char* uri : {"\"/URI\": \"u:http://example.org/log?b=1\"", "\"/URI\": \"u:HTTPS://example.org/secure\"",
                          "\"/F\": \"u:B-2 log.pdf\"", "\"/S\": \"/GoToR\""}) {
    EXPECT_NE(json.find(uri), std::string::npos) << uri;
  }
}

TEST(veDADScripts, DocumentAndPageEvents) {
  TempDir dir;
  const auto pdf = dir / "js.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  // The 2 in the first setting selects Flate, and the scripts follow that setting, which the last
  // part of this test relies on.
  w.SetCompression(2, 0, 0);
  w.OnDocEvent(256, "function hello() { return 'B-1'; }", true);
  w.OnDocEvent(4, "hello();", true);
  // With false as the last argument the text is appended to the script already kept for event 4,
  // so the open action runs both calls from one stream.
  w.OnDocEvent(4, " app.alert(hello());", false);
  w.OnDocEvent(8, "closing();", true);
  w.OnDocEvent(32, "", true);  // raises the level, writes nothing
  w.OnDocEvent(64, "printed();", true);
  // 3 is not an event of its own, nor is it read as 1 and 2 combined: its script appears nowhere
  // in the file.
  w.OnDocEvent(3, "nothing();", true);
  w.OnDocEvent(1, "lost();", true);  // no page yet
  w.BeginPage();
  w.OnDocEvent(2, "leaving();", true);
  w.BeginPage();
  w.OnDocEvent(1, "open2();", true);
  w.EndDoc();
  expectSound(pdf);
  const std::string bytes = qv::test::readFile(pdf);
  EXPECT_EQ(bytes.find("lost();"), std::string::npos);
  EXPECT_EQ(bytes.find("nothing();"), std::string::npos);
  EXPECT_EQ(bytes.substr(0, 8), "%PDF-1.4");
  EXPECT_NE(bytes.find("/FlateDecode"), std::string::npos);

  if (!toolsAvailable()) GTEST_SKIP() << "qpdf or mutool missing";
  const std::string js = qv::test::pdfInfo(pdf, "-js").output;
  EXPECT_NE(js.find("function hello() { return 'B-1'; }"), std::string::npos) << js;
  EXPECT_NE(js.find("Page Close:\nleaving();"), std::string::npos) << js;
  const std::string json = run("qpdf --json --json-stream-data=inline --decode-level=generalized " + quoted(pdf));
  EXPECT_NE(json.find("\"/OpenAction\": {"), std::string::npos);
  // Event 8 ends up under /WC and 64 under /DP in the catalog, 1 and 2 under a page's /O and /C,
  // and the 256 script in the /Names tree.
  for (const char* key : {"\"/WC\"", "\"/DP\"", "\"/O\"", "\"/C\"", "\"/Names\""}) {
    EXPECT_NE(json.find(key), std::string::npos) << key;
  }
  EXPECT_EQ(json.find("\"/WS\""), std::string::npos);
  // The scripts are Flate streams that decode back to their text (the open action's too, which
  // pdfinfo does not list).
  std::vector<std::string> scripts;
  for (std::int64_t n = 4; n <= w.mvarXREFCount; ++n) {
    // This picks up each Flate stream in the file, page contents included, so the scripts are
    // searched for in the list instead of being compared with it as a whole.
    if (object(pdf, n).find("/FlateDecode") == std::string::npos) continue;
    scripts.push_back(run("qpdf --show-object=" + std::to_string(n) + " --filtered-stream-data " + quoted(pdf)));
  }
  bool found = false;
  for (const char* script : {"hello(); app.alert(hello());", "closing();", "printed();", "open2();"}) {
    found = std::find(scripts.begin(), scripts.end(), script) != scripts.end();
    EXPECT_TRUE(found) << script;
  }
  EXPECT_TRUE(found);
}
