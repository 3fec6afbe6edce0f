// Free-text notes, stamps, text notes and attached files, annotations recorded with reusable
// objects, and a protected document holding every kind of navigation and form entry.
#include <gtest/gtest.h>

#include <algorithm>

#include "pdf/veDAD.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"

namespace {

using qv::test::TempDir;

// The using-declarations make the writer's inner counters and lists public, so a test can read
// object numbers and annotation lists directly instead of digging them out of the finished bytes.
class Writer : public veDAD {
 public:
  using veDAD::aOBJECT;
  using veDAD::mvarNoteOnPage;
  using veDAD::mvarXREFCount;
  using veDAD::zzSetLinkRect;
};

// Only the output is kept and the exit code is dropped, so a tool that fails shows up as text that
// does not match.
std::string run(const std::string& command) { return qv::test::runCommand(command).output; }
std::string quoted(const std::filesystem::path& p) { return qv::test::shellQuote(p.string()); }
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The structure check in the test support always runs; qpdf adds a second opinion where it is
// installed. Both report through non-fatal failures, and a missing tool only ends this helper, so
// the calling test goes on with its own checks.
void expectSound(const std::filesystem::path& pdf) {
  for (const std::string& p : qv::test::checkPdfStructure(qv::test::readFile(pdf))) ADD_FAILURE() << pdf << ": " << p;
  if (!qv::test::pdfToolsAvailable()) return;
  const qv::test::ToolResult check = qv::test::qpdfCheck(pdf);
  EXPECT_TRUE(check.ok) << check.output;
}

}  // namespace

TEST(veDADNotes, FreeTextNoteDictionary) {
  TempDir dir;
  const auto pdf = dir / "n.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  w.SetScale(0, 1);  // points
  w.SetDocProperty("Notes", "", "Driller \xC3\x85sa", "", "", "");
  w.BeginPage();
  w.SetFont("Times", 11, 0, 0);
  // The state set here comes back in the note: the fill colour as /C [1 1 0], the line colour as
  // the 1 0 0 rg of the /DA string, and the line width as /W 2.
  w.SetColorFill("#FFFF00");
  w.SetColorLine("#FF0000");
  w.SetLineWidth(2);
  // Positions count down from the top of a 792 point page. Top 72 becomes 792 - 72 = 720, the
  // height of 72 takes the lower edge to 648, and 72 + 144 gives the right edge at 216. The last
  // argument arrives as /F.
  w.AddNoteBox("Water at 3.2 m \xE2\x80\x93 see B-2 (a)", 72, 72, 144, 72, 4, 1, 3, 2, 4);
  // Clearing both colours and the width before the second note checks that nothing carries over:
  // its dictionary goes from /F 0 straight to a border of width 0, with no /C, no /Q and no dash
  // array, although the same 3 and 2 are passed again.
  w.SetColorFill("");
  w.SetColorLine("");
  w.SetLineWidth(0);
  w.AddNoteBox("", 72, 200, 100, 40, 1, 16, 3, 2, 0);
  w.EndDoc();
  expectSound(pdf);
  const std::string bytes = qv::test::readFile(pdf);
  EXPECT_TRUE(contains(bytes, "<< /Type /Annot /Subtype /FreeText\r/Rect [72 720 216 648]\r /F 4\r/Q 1\r/C [1 1 0]\r/BS "
                              "<< /Type /Border /W 2/S /D /D [3 2]>>\r /T (\xFE\xFF"));
  // The font set as Times is named TimesNewRoman in the note's appearance string, with the size of
  // 11 that was current when the note was added.
  EXPECT_TRUE(contains(bytes, " /DA (/TimesNewRoman 11 Tf 1 0 0 rg ) >>"));
  EXPECT_TRUE(contains(bytes, "/Rect [72 592 172 552]\r /F 0\r/BS << /Type /Border /W 0>>\r /T (\xFE\xFF"));
  // The byte checks above have already run at this point, so a machine without qpdf loses only the
  // decoded strings.
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf missing";
  const std::string json = run("qpdf --json " + quoted(pdf));
  // qpdf marks a decoded text string with u: and prints it as UTF-8, so the en dash must survive
  // the way into the PDF string and back.
  EXPECT_TRUE(contains(json, "\"/Contents\": \"u:Water at 3.2 m \xE2\x80\x93 see B-2 (a)\""));
  EXPECT_TRUE(contains(json, "\"/T\": \"u:Driller \xC3\x85sa\""));
}

TEST(veDADNotes, IconKindsAndNames) {
  // A null name means that the dictionary must hold no /Name at all. The codes 3, 300 and -4 have
  // no name of their own, yet they still fall on one side: 300 becomes a stamp, 3 and -4 become
  // text notes.
  struct Case {
    std::int64_t icon;
    const char* subtype;
    const char* name;
  } const cases[] = {
      {0, "/Subtype /Text", "/Name /Note"},      {64, "/Subtype /Stamp", "/Name /AsIs"},
      {1024, "/Subtype /Stamp", "/Name /Departmental"}, {1048576, "/Subtype /Stamp", "/Name /TopSecret"},
      {3, "/Subtype /Text", nullptr},            {300, "/Subtype /Stamp", nullptr},
      {-4, "/Subtype /Text", nullptr},
  };
  TempDir dir;
  Writer w;
  w.BeginDoc((dir / "i.pdf").string());
  w.SetScale(0, 1);
  w.BeginPage();
  std::vector<std::int64_t> objects;
  for (const Case& c : cases) {
    // The annotation takes the next free object number, so the count plus one is noted before the
    // call. Should a placeholder ever write another object ahead of its annotation, the lookups
    // below would read the wrong object.
    objects.push_back(w.mvarXREFCount + 1);
    w.AddPlaceHolder("note", c.icon, 72, 72, 100, 50, 4);
  }
  w.EndPage();
  // The error text has to be empty here, otherwise the message expected after the next call could
  // stem from one of the cases.
  EXPECT_EQ(w.ErrDescription(), "");
  // With the page closed there is no page to carry the note; the call is reported through the
  // error text and the document can still be finished.
  w.AddPlaceHolder("between pages", 0, 72, 72, 0, 0, 4);
  EXPECT_NE(w.ErrDescription().find("no page shows it"), std::string::npos);
  w.EndDoc();
  expectSound(dir / "i.pdf");
  const std::string bytes = qv::test::readFile(dir / "i.pdf");
  for (const Case& c : cases) {
    // The index comes from the distance between c and the start of the array, which works only
    // because the loop takes each case by reference.
    const std::string text = qv::test::objectText(bytes, objects[static_cast<std::size_t>(&c - cases)]);
    EXPECT_TRUE(contains(text, c.subtype)) << c.icon << "\n" << text;
    EXPECT_EQ(contains(text, "/Name"), c.name != nullptr) << c.icon;
    if (c.name != nullptr) EXPECT_TRUE(contains(text, std::string("\r ") + c.name)) << c.icon;
    const bool stamp = std::string(c.subtype) == "/Subtype /Stamp";
    // Each call passes a box of 100 by 50, but only stamps keep it: 72 + 100 = 172 and 720 - 50 =
    // 670. A text note shrinks to the point at its upper left corner.
    EXPECT_TRUE(contains(text, stamp ? "/Rect [72 720 172 670]" : "/Rect [72 720 72 720]")) << text;
    EXPECT_TRUE(contains(text, "/Type /Annot\r/F 4\r/C [0 0 0]\r")) << text;
    // The blank after /T matters, as without it the search would also hit /Type and /Text.
    EXPECT_FALSE(contains(text, "/T ")) << "no author, no title";
  }
}

TEST(veDADNotes, AttachedFilesComeBackByteForByte) {
  TempDir dir;
  std::string data;
  // Since 7 and 256 share no factor, every 256 steps run through all byte values, so the 3000
  // bytes hold zeros, line ends and brackets several times over.
  for (int i = 0; i < 3000; ++i) data += static_cast<char>((i * 7) % 256);
  const auto attached = dir / "B-1 data.bin";
  qv::test::writeFile(attached, data);
  // A file of length zero is a valid attachment and must come back empty, unlike the unreadable
  // paths further down.
  qv::test::writeFile(dir / "empty.txt", "");
  const auto pdf = dir / "att.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  w.SetCompression(0, 0, 2);
  w.SetScale(0, 1);
  w.BeginPage();
  // The text is cut at the first bar only: the path stands before it, and the rest, second bar
  // included, becomes the description in /Contents.
  w.AddPlaceHolder(attached.string() + "|Raw data | of B-1", 4194304, 72, 72, 0, 0, 4);
  w.AddPlaceHolder((dir / "empty.txt").string(), 512, 72, 100, 0, 0, 4);

  // A file that cannot be read attaches nothing and writes nothing.
  const std::int64_t objects = w.mvarXREFCount;
  // The annotation list and the object count are recorded before the loop, and each round compares
  // with these same values, so a leftover from any refused file would be noticed.
  const std::string annotations = w.mvarNoteOnPage;
  // The refused inputs are a missing file, a folder, an empty text, and a description with no path
  // in front of it.
  for (const std::string& bad : {(dir / "missing.bin").string(), dir.path().string(), std::string(""),
                                 std::string("|only a description")}) {
    w.AddPlaceHolder(bad, 2097152, 72, 72, 0, 0, 4);
    EXPECT_EQ(w.mvarXREFCount, objects) << bad;
    EXPECT_EQ(w.mvarNoteOnPage, annotations) << bad;
    EXPECT_TRUE(contains(w.ErrDescription(), "cannot be attached")) << bad;
  }
  w.EndDoc();
  expectSound(pdf);
  const std::string bytes = qv::test::readFile(pdf);
  // Only the file's own name is in the document, never the folder it was found in.
  EXPECT_FALSE(contains(bytes, dir.path().string()));
  EXPECT_TRUE(contains(bytes, "/Subtype /FileAttachment \r/Rect [72 720 72 720]\r /Name /Paperclip /Contents "
                              "(Raw data | of B-1) /FS << /Type /Filespec /F (B-1 data.bin) /EF << /F "));

  if (!qv::test::toolAvailable("pdfdetach")) GTEST_SKIP() << "pdfdetach missing";
  const std::string list = run("pdfdetach -list " + quoted(pdf));
  EXPECT_TRUE(contains(list, "2 embedded files")) << list;
  const auto out = dir / "out";
  // The folder is made beforehand because pdfdetach is told to save all files into it.
  std::filesystem::create_directory(out);
  const qv::test::CommandResult saved = qv::test::runCommand("pdfdetach -saveall -o " + quoted(out) + " " + quoted(pdf));
  EXPECT_EQ(saved.exitCode, 0) << saved.output;
  EXPECT_EQ(qv::test::readFile(out / "B-1 data.bin"), data);
  EXPECT_EQ(qv::test::readFile(out / "empty.txt"), "");
}

TEST(veDADNotes, AnnotationsRecordedWithAnObjectJoinItsPages) {
  TempDir dir;
  const auto pdf = dir / "o.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  // The object is recorded before any page exists, so its link and its stamp have no page to join
  // yet and must be kept with the object.
  w.BeginObject("stamp", 7);  // every page
  w.DrawRect(10, 10, 50, 20, 1);
  w.LinkTo("http://example.org", 0, 0, 0, 0, 0, 0, 0, 0);
  w.AddPlaceHolder("Approved", 256, 10, 40, 80, 30, 4);
  w.EndObject();
  const std::string& note = w.aOBJECT[1].Note;
  std::size_t references = 0;
  // Each annotation adds one reference ending in 0 R to the object's note. The link and the stamp
  // make two; the drawn rectangle adds none.
  for (std::size_t at = note.find(" 0 R "); at != std::string::npos; at = note.find(" 0 R ", at + 1)) ++references;
  EXPECT_EQ(references, 2u) << note;
  // The page's own list must stay empty, or the first page would get the annotations twice.
  EXPECT_EQ(w.mvarNoteOnPage, "");
  w.BeginPage();
  w.BeginPage();
  w.EndDoc();
  expectSound(pdf);
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf missing";
  if (!qv::test::toolAvailable("mutool")) GTEST_SKIP() << "mutool missing";
  for (int page : {1, 2}) {
    const std::string list = run("mutool show " + quoted(pdf) + " trailer/Root/Pages/Kids/" + std::to_string(page) + "/Annots");
    // Each reference in the printed array has a single capital R, so counting that letter counts
    // the annotations of the page.
    EXPECT_EQ(std::count(list.begin(), list.end(), 'R'), 2) << list;
  }
}

// Every kind of string the navigation and form entries carry, in an unprotected document and
// in one protected with each revision of the standard handler: qpdf decrypts the protected ones
// and every string reads back the same.
TEST(veDADProtectedNavigation, StringsDecryptInEveryObject) {
  TempDir dir;
  const std::string dash = "Log \xE2\x80\x93 B-1 \xE2\x82\xAC";
  qv::test::writeFile(dir / "data.txt", "attached data\n");
  // Builds the same document each time, with only the protection differing; a negative permission
  // value leaves it unprotected. Protection is set straight after BeginDoc, ahead of every entry
  // whose strings are compared. The user password is empty, so the tools below open the result
  // without one.
  auto build = [&](const std::filesystem::path& pdf, std::int64_t permissions) {
    Writer w;
    w.BeginDoc(pdf.string());
    if (permissions >= 0) w.SetProtection(permissions, "owner", "");
    w.SetCompression(2, 0, 2);
    w.SetDocProperty(dash, "", "Author \xC3\xA9", "", "", "");
    w.SetLabel(1, "B-1 \xE2\x80\x93 ", 1);
    w.BeginLayer("Layer \xE2\x82\xAC", true, true);
    w.EndLayer();
    w.OnDocEvent(256, "var x = 'global';", true);
    w.OnDocEvent(4, "app.alert('open');", true);
    w.BeginPage();
    w.AddBookmark("Entry " + dash, 1, 8, "1;2;100", "Blue", 1);
    w.AddBookmark("Web", 1, 16, "https://example.org/(x)", "", 0);
    w.DefineRef("top", 0, 0, 0, 0, 0, 0);
    w.zzSetLinkRect(10, 10, 90, 30);
    w.LinkTo("http://example.org/link", 0, 0, 0, 0, 0, 0, 0, 0);
    w.LinkTo("file:other (1).pdf", 0, 0, 0, 0, 0, 0, 0, 0);
    // The relative target on page 1 needs a page 2, which the BeginPage near the end of this
    // function supplies.
    w.LinkTo("page:+1", 0, 0, 0, 0, 0, 0, 0, 0);
    w.LinkTo("ref:top", 0, 0, 0, 0, 0, 0, 0, 0);
    w.SetFont("Helvetica", 10, 0, 0);
    w.AddField("Field " + dash, 1, 72, 72, 200, 20, "Value " + dash, "", "Tip " + dash, 0);
    // The bar separates the options, so the second one must turn up by itself as a string of its
    // own.
    w.AddField("Choice", 8, 72, 100, 200, 20, "One|Two \xE2\x82\xAC", "2", "", 0);
    w.AddNoteBox("Note " + dash, 72, 150, 200, 50, 0, 0, 0, 0, 4);
    w.AddPlaceHolder("Stamp " + dash, 2048, 72, 220, 100, 40, 4);
    w.AddPlaceHolder((dir / "data.txt").string() + "|Attachment " + dash, 512, 300, 220, 0, 0, 4);
    w.BeginPage();
    w.EndDoc();
  };
  const auto plain = dir / "plain.pdf";
  build(plain, -1);
  expectSound(plain);
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf missing";
  // Collects every decoded string in the document, from the opening quote with its u: mark up to
  // the next quote, which is left out. A quote inside a string would cut it short. Strings that
  // contain Library are dropped along with the dates.
  auto strings = [&](const std::filesystem::path& pdf) {
    std::string json = run("qpdf --json " + quoted(pdf));
    std::vector<std::string> found;
    for (std::size_t at = json.find("\"u:"); at != std::string::npos; at = json.find("\"u:", at + 1)) {
      found.push_back(json.substr(at, json.find('"', at + 1) - at));
    }
    // The creation date and the file identifier differ from document to document.
    std::erase_if(found, [](const std::string& s) { return s.rfind("\"u:D:", 0) == 0 || contains(s, "Library"); });
    // Sorting makes the comparison independent of object order while still counting duplicates.
    std::sort(found.begin(), found.end());
    return found;
  };
  const std::vector<std::string> expected = strings(plain);
  // These strings must be found in the plain document first. Without this, two empty lists would
  // compare as equal and the protected rounds would prove nothing.
  const std::vector<std::string> wanted = {"\"u:" + dash, "\"u:Entry " + dash, "\"u:Field " + dash, "\"u:Value " + dash,
                               "\"u:Tip " + dash, std::string("\"u:Two \xE2\x82\xAC"), "\"u:Note " + dash, "\"u:Stamp " + dash,
                               "\"u:Attachment " + dash, std::string("\"u:Layer \xE2\x82\xAC"), std::string("\"u:B-1 \xE2\x80\x93 "),
                               std::string("\"u:https://example.org/(x)"), std::string("\"u:globalscript"),
                               std::string("\"u:/Arial 10 Tf 0 0 0 rg "),
                               std::string("\"u:other (1).pdf"), std::string("\"u:data.txt")};
  for (const std::string& s : wanted) {
    EXPECT_TRUE(std::find(expected.begin(), expected.end(), s) != expected.end()) << s;
  }
  // The two values select the two revisions of the standard handler.
  for (std::int64_t permissions : {0, 4096}) {
    const auto pdf = dir / ("protected" + std::to_string(permissions) + ".pdf");
    build(pdf, permissions);
    expectSound(pdf);
    EXPECT_FALSE(contains(qv::test::readFile(pdf), "Value ")) << "strings are enciphered";
    EXPECT_EQ(strings(pdf), expected) << permissions;
    const auto decrypted = dir / "decrypted.pdf";
    const qv::test::CommandResult r =
        qv::test::runCommand("qpdf --decrypt " + quoted(pdf) + " " + quoted(decrypted));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(qv::test::qpdfCheck(decrypted).ok);
    if (qv::test::toolAvailable("pdfdetach")) {
      // Each round has its own folder, so the second cannot pass by reading the file that the
      // first one saved.
      const auto out = dir / ("out" + std::to_string(permissions));
      std::filesystem::create_directory(out);
      qv::test::runCommand("pdfdetach -saveall -o " + quoted(out) + " " + quoted(pdf));
      EXPECT_EQ(qv::test::readFile(out / "data.txt"), "attached data\n");
    }
    const std::string js = qv::test::pdfInfo(pdf, "-js").output;
    EXPECT_TRUE(contains(js, "var x = 'global';")) << js;
  }
}
