// Whole documents, judged by independent tools and by their bytes.
#include <gtest/gtest.h>

#include <cstring>

#include "pdf/PdfText.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"
#include "pdf/veDAD.h"

namespace {

using qv::test::TempDir;

// Opens up the writer's tables, encryption fields and low-level output calls, so the tests can put
// a document into a given state and check only how it is written out.
class Writer : public veDAD {
 public:
  using veDAD::aBOOKMARK;
  using veDAD::aLAYER;
  using veDAD::aLINK;
  using veDAD::aPAGE;
  using veDAD::mvarBMCount;
  using veDAD::mvarDocAuthor;
  using veDAD::mvarDocCreationDate;
  using veDAD::mvarDocCreator;
  using veDAD::mvarDocProducer;
  using veDAD::mvarDocTitle;
  using veDAD::mvarEncryption;
  using veDAD::mvarFileID;
  using veDAD::mvarLAYERCount;
  using veDAD::mvarLINKCount;
  using veDAD::mvarOValue;
  using veDAD::mvarPValue;
  using veDAD::mvarRC4KeyLength;
  using veDAD::mvarSHResource;
  using veDAD::mvarUValue;
  using veDAD::mvarXREFCount;
  using veDAD::zzAddData;
  using veDAD::zzCreate_XML;
  using veDAD::zzObjEnd;
  using veDAD::zzObjInit;
  using veDAD::zzWriteToFile;
};

// Enters a layer straight into the writer's table, which counts from 1. The count is raised first
// and the table then grown past it, so the new index is valid. The descriptor takes listed before
// visible, the reverse of the parameters here.
void addLayer(Writer& w, const std::string& name, bool visible, bool listed) {
  w.mvarLAYERCount += 1;
  if (static_cast<std::int64_t>(w.aLAYER.size()) <= w.mvarLAYERCount) w.aLAYER.resize(w.mvarLAYERCount + 10);
  w.aLAYER[w.mvarLAYERCount] = LayerDescriptor{name, 0, listed, visible};
}

// Does the same for a named destination. The name must bring its own slash, because it is written
// into the file as it stands; the relative part is left for EndDoc to resolve.
void addDestination(Writer& w, const std::string& name, std::int64_t page, const std::string& relative) {
  w.mvarLINKCount += 1;
  if (static_cast<std::int64_t>(w.aLINK.size()) <= w.mvarLINKCount) w.aLINK.resize(w.mvarLINKCount + 10);
  w.aLINK[w.mvarLINKCount] = LinkDescriptor{name, "/Fit", page, relative};
}

// Findings are reported without stopping the test, and the qpdf part is left out where the tools
// are not installed.
void expectSound(const std::filesystem::path& pdf) {
  std::string bytes = qv::test::readFile(pdf);
  for (const std::string& p : qv::test::checkPdfStructure(bytes)) ADD_FAILURE() << pdf << ": " << p;
  if (!qv::test::pdfToolsAvailable()) return;
  qv::test::ToolResult check = qv::test::qpdfCheck(pdf);
  EXPECT_TRUE(check.ok) << check.output;
}

}  // namespace

TEST(veDADDocument, EmptyDocumentIsValidLetterPage) {
  TempDir dir;
  auto pdf = dir / "empty.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  // Content sent before any BeginPage has no page to go to and must be dropped. EndDoc still has
  // to deliver one page, since the document would otherwise have none.
  w.zzAddData("1 0 0 RG % drawn with no page open");
  w.EndDoc();
  expectSound(pdf);
  EXPECT_EQ(qv::test::readFile(pdf).find("no page open"), std::string::npos);
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "poppler tools missing";
  auto info = qv::test::pdfInfo(pdf);
  ASSERT_TRUE(info.ok) << info.output;
  EXPECT_EQ(qv::test::pdfInfoField(info.output, "Pages"), "1");
  EXPECT_EQ(qv::test::pdfInfoField(info.output, "Page size"), "612 x 792 pts (letter)");
  // Without layers the header stays at 1.3; the tests with layers expect 1.5.
  EXPECT_EQ(qv::test::pdfInfoField(info.output, "PDF version"), "1.3");
}

TEST(veDADDocument, PagesWithMarginsRotationLayersAndDestinationsAreValid) {
  TempDir dir;
  auto pdf = dir / "full.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  w.SetMargins(0.5f, 0.5f, 1, 1, true);
  // Pages 2 and 3 get different views and the others none, so a setting that leaked from one page
  // to the next would show in the result.
  for (int page = 1; page <= 4; ++page) {
    w.BeginPage(0);
    if (page == 2) w.SetPageView(1);
    if (page == 3) w.SetPageView(4);
    w.zzAddData("0 0 100 100 re f");
  }
  addLayer(w, "Notes", true, true);
  addLayer(w, "SCREEN", false, true);
  addLayer(w, "PRINTER", true, false);
  addDestination(w, "/First", 1, "");
  // Page -1 stands for the last page, so this destination does not need to know how many pages
  // there will be.
  addDestination(w, "/Last", -1, "");
  addDestination(w, "/Next", 2, "#next");
  w.EndDoc();
  expectSound(pdf);
  std::string bytes = qv::test::readFile(pdf);
  EXPECT_EQ(bytes.substr(0, 9), "%PDF-1.5\n");
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "poppler tools missing";
  auto info = qv::test::pdfInfo(pdf);
  EXPECT_EQ(qv::test::pdfInfoField(info.output, "Pages"), "4");
  EXPECT_EQ(qv::test::pdfInfoField(info.output, "PDF version"), "1.5");
  // Rendering every page makes poppler go through its content and resources, which the structural
  // checks do not do.
  for (int page = 1; page <= 4; ++page) {
    auto png = dir / ("page" + std::to_string(page) + ".png");
    auto r = qv::test::renderPage(pdf, page, png);
    EXPECT_TRUE(r.ok) << "page " << page << ": " << r.output;
  }
}

namespace {

// Object numbers of the catalog and the information dictionary, from the trailer.
std::pair<std::int64_t, std::int64_t> rootAndInfo(const std::string& bytes) {
  // The last trailer is the one that counts. Both keys are six characters long with their blank,
  // and the number parser stops at the first character that is not a digit. The pair comes back as
  // root first, then info.
  std::size_t t = bytes.rfind("trailer\n");
  std::size_t info = bytes.find("/Info ", t);
  std::size_t root = bytes.find("/Root ", t);
  return {std::stoll(bytes.substr(root + 6)), std::stoll(bytes.substr(info + 6))};
}

// Ends the document and returns its bytes. The writer's tables can still be read afterwards, and
// tests use them to work out the object numbers they expect.
std::string finishedBytes(Writer& w, const std::filesystem::path& pdf) {
  w.EndDoc();
  return qv::test::readFile(pdf);
}

}  // namespace

TEST(veDADDocumentEnd, PendingPagesAreWrittenEmptyInPageOrder) {
  TempDir dir;
  auto pdf = dir / "pending.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  w.BeginPage(0);
  w.BeginPage(0);
  // Jumping to page 5 leaves 3 and 4 never opened. EndDoc has to create them, and the list of kids
  // must still follow page order and not the order in which the objects were written.
  w.BeginPage(5);
  std::string bytes = finishedBytes(w, pdf);
  std::string kids = "/Kids [";
  for (int i = 1; i <= 5; ++i) kids += std::to_string(w.aPAGE[i]) + " 0 R ";
  EXPECT_NE(qv::test::objectText(bytes, 1).find("/Type /Pages /Count 5\r" + kids + "] \r>>"), std::string::npos);
  expectSound(pdf);
}

TEST(veDADDocumentEnd, ResourcesCatalogAndHeaderOfAPlainDocument) {
  TempDir dir;
  auto pdf = dir / "plain.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  std::string bytes = finishedBytes(w, pdf);
  // Object 1 is the page tree, 2 and 3 are the resource dictionaries and 4 is the font, so the
  // first page object of a plain document is 5.
  EXPECT_NE(qv::test::objectText(bytes, 1).find("/Count 1\r/Kids [5 0 R ] \r>>"), std::string::npos);
  const std::string resources = "<<\r/Font <<\r/Arial 4 0 R >>\r/ProcSet [/PDF /Text ]\r\r>>";
  EXPECT_EQ(qv::test::objectText(bytes, 2), "2 0 obj\n" + resources + "\nendobj\n");
  EXPECT_EQ(qv::test::objectText(bytes, 3), "3 0 obj\n" + resources + "\nendobj\n");
  auto [root, info] = rootAndInfo(bytes);
  // The document ends with the metadata, the catalog and the information dictionary in this order,
  // which makes the last number the info, the one before it the root, and root - 1 the metadata.
  EXPECT_EQ(info, w.mvarXREFCount);
  EXPECT_EQ(root, info - 1);
  std::string catalog = qv::test::objectText(bytes, root);
  EXPECT_EQ(catalog, std::to_string(root) + " 0 obj\n<< /Type /Catalog\r/Pages 1 0 R\r/Metadata " +
                         std::to_string(root - 1) + " 0 R\n/ViewerPreferences <<  >>\n>>\nendobj\n");
  // Each of these belongs to a feature that was not used, so none may appear, not even with an
  // empty value.
  for (const char* absent : {"/Outlines ", "/Dests ", "/OCProperties", "/Properties <<", "/Encrypt ", "/ID"})
    EXPECT_EQ(bytes.find(absent), std::string::npos) << absent;
  EXPECT_EQ(bytes.substr(0, 9), "%PDF-1.3\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 6), "%%EOF\n");
}

TEST(veDADDocumentEnd, PatternsGoOnlyIntoThePageResources) {
  TempDir dir;
  auto pdf = dir / "patterns.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  // The entry is set directly and points at an existing object, because only the text of the two
  // dictionaries is compared here.
  w.mvarSHResource = "/SAND 4 0 R \r";
  std::string bytes = finishedBytes(w, pdf);
  EXPECT_NE(qv::test::objectText(bytes, 2).find(
                "/ColorSpace << /xxCSxx [ /Pattern /DeviceRGB ] >> \r/Pattern <<\r/SAND 4 0 R \r>>\r>>"),
            std::string::npos);
  // Object 3 is the second resource dictionary, the same as object 2 in a plain document; it must
  // not receive the patterns.
  EXPECT_EQ(qv::test::objectText(bytes, 3).find("/Pattern"), std::string::npos);
}

TEST(veDADDocumentEnd, LayersBecomeOptionalContentGroups) {
  TempDir dir;
  auto pdf = dir / "layers.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  w.BeginPage(0);
  // The names SCREEN and PRINTER are special cases. Their visible flags are set against the
  // outcome on purpose: SCREEN is passed as hidden and PRINTER as visible, yet the lists below
  // have them the other way round.
  addLayer(w, "Notes", true, true);
  addLayer(w, "SCREEN", false, true);
  addLayer(w, "PRINTER", true, true);
  addLayer(w, "Hidden (draft)", false, false);
  std::int64_t first = w.mvarXREFCount + 3;  // after the page object and its content
  std::string bytes = finishedBytes(w, pdf);
  // Gives the reference to the layer at index i, counted from 0, as the groups get consecutive
  // object numbers.
  auto g = [&](int i) { return std::to_string(first + i) + " 0 R "; };
  EXPECT_NE(bytes.find("/Properties <</_LAY_1 " + g(0) + "/_LAY_2 " + g(1) + "/_LAY_3 " + g(2) + "/_LAY_4 " + g(3) + ">>"),
            std::string::npos);
  EXPECT_NE(qv::test::objectText(bytes, first + 3).find("/Name (Hidden \\(draft\\))"), std::string::npos);
  EXPECT_NE(qv::test::objectText(bytes, first + 1).find("/View <</ViewState /ON>>"), std::string::npos);
  // The usage lists name the printer layer before the screen layer, although they were added in
  // the opposite order.
  const std::string usage = g(2) + g(1);
  // ON holds Notes and SCREEN, OFF holds PRINTER and the hidden draft. The draft still appears
  // among the groups but not in /Order, since it was added as not listed. The heading is the
  // default title with its own brackets escaped.
  std::string expected = "/OCProperties <</OCGs [" + g(0) + g(1) + g(2) + g(3) + "] /D <</AS [ " +
                         "<</Event /Print /OCGs [" + usage + "] /Category [/Print]>> " + "<</Event /View /OCGs [" +
                         usage + "] /Category [/View]>> ]\n/ON [" + g(0) + g(1) + "] \n/OFF [" + g(2) + g(3) +
                         "] \n/Order [(\\(senza titolo\\)) " + g(0) + g(1) + g(2) + "]>>  >>\n\n";
  EXPECT_NE(bytes.find(expected), std::string::npos) << bytes.substr(bytes.find("/OCProperties"), 400);
  EXPECT_EQ(bytes.substr(0, 9), "%PDF-1.5\n");
  expectSound(pdf);
}

TEST(veDADDocumentEnd, SingleScreenLayerHasOnlyTheViewEventAndAnEmptyOffList) {
  TempDir dir;
  auto pdf = dir / "screen.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  // The lower-case name shows that the special layer names are matched without regard to case.
  addLayer(w, "screen", false, true);
  std::string bytes = finishedBytes(w, pdf);
  // With no printer layer there is no print event to write, only the one for viewing.
  EXPECT_EQ(bytes.find("/Event /Print"), std::string::npos);
  EXPECT_NE(bytes.find("/Event /View"), std::string::npos);
  // An empty list is written as [] with no blank inside, unlike the filled one.
  EXPECT_NE(bytes.find("/OFF [] \n"), std::string::npos);
  expectSound(pdf);
}

TEST(veDADDocumentEnd, DestinationsResolveRelativePages) {
  // Each row holds the given page, the relative text and the page expected among five.
  struct Case {
    std::int64_t page;
    std::string relative;
    std::int64_t resolved;
  };
  // Results past the end stop at 5, and 0 or less goes to 1, except that exactly -1 means the last
  // page: 1 - 2 = -1 gives 5, while 1 - 3 = -2 gives 1. The # words ignore case and stay within
  // the document, +1.7 counts as 1, and text that is not understood leaves the page as it was.
  const Case cases[] = {{2, "+1", 3}, {2, "+9", 5},     {2, "-5", 1},     {1, "-2", 5},     {1, "-3", 1},
                        {5, "#next", 5}, {1, "#PREV", 1}, {3, "#FIRST", 1}, {2, "#LAST", 5},  {3, "#other", 3},
                        {-1, "", 5},  {4, "x", 4},      {2, "+1.7", 3},   {9, "", 5},       {0, "", 1}};
  TempDir dir;
  auto pdf = dir / "dests.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  for (int i = 0; i < 5; ++i) w.BeginPage(0);
  int n = 0;
  for (const Case& c : cases) addDestination(w, "/D" + std::to_string(++n), c.page, c.relative);
  std::string bytes = finishedBytes(w, pdf);
  n = 0;
  for (const Case& c : cases) {
    ++n;
    // EndDoc stores the resolved page back in the table, so table and file can be checked against
    // each other.
    EXPECT_EQ(w.aLINK[n].Page, c.resolved) << c.page << " " << c.relative;
    // The blank and bracket after the name keep /D1 from also matching /D10 and the names after
    // it.
    std::string line = "/D" + std::to_string(n) + " [" + std::to_string(w.aPAGE[c.resolved]) + " 0 R /Fit] \n";
    EXPECT_NE(bytes.find(line), std::string::npos) << line;
  }
  auto [root, info] = rootAndInfo(bytes);
  EXPECT_NE(qv::test::objectText(bytes, root).find("/Dests "), std::string::npos);
  expectSound(pdf);
}

TEST(veDADDocumentEnd, GapsInObjectNumbersAreFreeEntries) {
  TempDir dir;
  auto pdf = dir / "gap.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  // Objects 1 to 4 exist once the document has begun, so starting number 8 skips 5, 6 and 7.
  w.zzObjInit(8);
  w.zzWriteToFile("<< >>");
  w.zzObjEnd();
  std::string bytes = finishedBytes(w, pdf);
  std::vector<std::string> problems;
  auto table = qv::test::parseXref(bytes, problems);
  EXPECT_TRUE(problems.empty());
  // Object 0 is free in every cross-reference table; the skipped numbers must join it there.
  EXPECT_EQ(table.freeEntries, (std::vector<std::int64_t>{0, 5, 6, 7}));
  // The size is one more than the highest number, because the table starts at 0.
  EXPECT_EQ(table.size, w.mvarXREFCount + 1);
  expectSound(pdf);
}

TEST(veDADDocumentEnd, EncryptionDictionaryAndFileIdentifier) {
  struct Case {
    std::int64_t keyLength;
    const char* handler;
  };
  for (const Case& c : {Case{10, "/V 1 /R 2 >>"}, Case{16, "/V 2 /R 3 /Length 128 >>"}}) {
    TempDir dir;
    auto pdf = dir / "enc.pdf";
    Writer w;
    w.BeginDoc(pdf.string());
    // The encryption fields are set by hand, so the test covers only how the dictionary is written
    // and not how its values are computed.
    w.mvarEncryption = true;
    w.mvarRC4KeyLength = c.keyLength;
    w.mvarPValue = -44;
    // The bracket, the two raw bytes and the carriage return in the next value check the escaping:
    // the bracket and the return get a backslash, the other bytes pass unchanged.
    w.mvarOValue = std::string("o(\x01\xFF", 4);
    w.mvarUValue = "u\r";
    w.mvarFileID = "ID3.0";
    std::string bytes = finishedBytes(w, pdf);
    std::size_t at = bytes.find("<< /Filter /Standard \r/O (o\\(\x01\xFF)\r/U (u\\r)\r/P -44\r");
    ASSERT_NE(at, std::string::npos);
    // 49 is the length of the text searched for above, so the comparison starts right after the /P
    // line. It has to be adjusted whenever that text changes.
    EXPECT_EQ(bytes.compare(at + 49, std::strlen(c.handler), c.handler), 0) << bytes.substr(at, 80);
    // The identifier is written in hex, ID3.0 becoming 4944332E30, and stands twice in the array.
    EXPECT_NE(bytes.find(" 0 R /ID [<4944332E30><4944332E30>]\n>>\nstartxref"), std::string::npos);
  }
}

TEST(veDADProperties, InfoDictionaryAndMetadataCarryTheSameProperties) {
  TempDir dir;
  auto pdf = dir / "props.pdf";
  Writer w;
  // Properties set before BeginDoc are discarded; the default title two lines further on proves
  // it.
  w.SetDocProperty("lost", "lost", "lost", "lost", "lost", "lost");
  w.BeginDoc(pdf.string());
  EXPECT_EQ(w.mvarDocTitle, "(senza titolo)");
  w.SetDocProperty("Boring B-1 (north) \\ A&B <draft>\nsecond line", "", "Ann \xC3\x89ngineer", "Quorvix", "", "soil");
  // An empty value leaves the earlier one in place, so the author and creator from the first call
  // must survive this one.
  w.SetDocProperty("Boring B-1 (north) \\ A&B <draft>\nsecond line", "", "", "", "", "soil");
  EXPECT_EQ(w.mvarDocAuthor, "Ann \xC3\x89ngineer");
  // The title is also the first bookmark, which the second call has to update and not add again.
  EXPECT_EQ(w.aBOOKMARK[1].Text, w.mvarDocTitle);
  EXPECT_EQ(w.mvarBMCount, 1);
  std::string bytes = finishedBytes(w, pdf);
  auto [root, info] = rootAndInfo(bytes);
  std::string infoText = qv::test::objectText(bytes, info);
  // Brackets, backslash and line feed are escaped in the title. An empty subject is still written,
  // as an empty string.
  EXPECT_EQ(infoText, std::to_string(info) + " 0 obj\n<<\r/Title (Boring B-1 \\(north\\) \\\\ A&B <draft>\\nsecond line)\r" +
                          "/Author (" + qv::toPdfTextString("Ann \xC3\x89ngineer") + ")\r/Creator (Quorvix)\r/Producer (" +
                          qv::toPdfTextString("PDF Writer \xC2\xB7 Library") + ")\r" +
                          "/CreationDate (" + w.mvarDocCreationDate + ")\r/Subject ()\r/Keywords (soil)\r>>\nendobj\n");
  // The packet is built again from the same state after the document has ended, and it must match
  // the stream in the file byte for byte.
  std::string packet = w.zzCreate_XML();
  // Only the ampersand and the opening angle bracket are replaced; the closing bracket and the
  // line feed stay as they are.
  EXPECT_NE(packet.find("<pdf:Title>Boring B-1 (north) \\ A&amp;B &lt;draft>\nsecond line</pdf:Title>"), std::string::npos);
  // The dc:creator element takes the Creator property, while the author has an element of its own.
  EXPECT_NE(packet.find("<dc:creator>Quorvix</dc:creator>"), std::string::npos);
  EXPECT_NE(packet.find("<pdf:Author>Ann \xC3\x89ngineer</pdf:Author>"), std::string::npos);
  std::size_t dates = 0;
  for (std::size_t p = packet.find(w.mvarDocCreationDate); p != std::string::npos; p = packet.find(w.mvarDocCreationDate, p + 1))
    ++dates;
  EXPECT_EQ(dates, 5u);
  // The metadata stream holds the packet as its UTF-8 bytes; bytes= equals its length.
  std::string metadata = qv::test::objectText(bytes, root - 1);
  EXPECT_NE(metadata.find("/Length " + std::to_string(packet.size()) + " >>\rstream\n" + packet + "\nendstream"),
            std::string::npos);
  EXPECT_NE(packet.find("bytes='" + std::to_string(packet.size()) + "'"), std::string::npos);
  expectSound(pdf);

  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "poppler tools missing";
  auto infoOut = qv::test::pdfInfo(pdf);
  EXPECT_EQ(qv::test::pdfInfoField(infoOut.output, "Author"), "Ann \xC3\x89ngineer");
  EXPECT_EQ(qv::test::pdfInfoField(infoOut.output, "Creator"), "Quorvix");
  EXPECT_EQ(qv::test::pdfInfoField(infoOut.output, "Producer"), "PDF Writer \xC2\xB7 Library");
  EXPECT_EQ(qv::test::pdfInfoField(infoOut.output, "Keywords"), "soil");
  EXPECT_NE(qv::test::pdfInfoField(infoOut.output, "CreationDate"), "");
  EXPECT_EQ(qv::test::pdfInfoField(infoOut.output, "Pages"), "1");
  if (!qv::test::toolAvailable("xmllint")) GTEST_SKIP() << "xmllint missing";
  auto meta = qv::test::pdfInfo(pdf, "-meta");
  ASSERT_TRUE(meta.ok) << meta.output;
  auto xml = dir / "meta.xml";
  qv::test::writeFile(xml, meta.output);
  // xmllint checks that the packet poppler hands back is well-formed, which the searches for
  // single elements cannot show.
  auto lint = qv::test::runCommand("xmllint --noout " + qv::test::shellQuote(xml.string()) + " 2>&1");
  EXPECT_EQ(lint.exitCode, 0) << lint.output;
  EXPECT_NE(meta.output.find("A&amp;B &lt;draft>"), std::string::npos);
}

TEST(veDADProperties, InfoStringsReadBackAsTheirExactCharactersWithAndWithoutProtection) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf or poppler not installed";
  // Windows-1252 and PDFDocEncoding differ at 0x80-0x9F (dashes, euro, quotes): those are the
  // characters a boring log's title is most likely to carry.
  const std::string title = "Log \xE2\x80\x93 B-1 \xE2\x80\x9Cnorth\xE2\x80\x9D (wet)";
  // The greater-or-equal sign has no place in Windows-1252 while the euro, the ellipsis and the
  // per mille sign do, so a single-byte conversion would lose part of this text.
  const std::string subject = "5 \xE2\x82\xAC \xE2\x80\xA6 \xC2\xB5g/l \xE2\x89\xA5 2\xE2\x80\xB0";
  const std::string author = "Ann \xC3\x89ngineer";
  // U+0128, U+015C and U+010D hold the bytes "(", backslash and CR in UTF-16, which the escaper must catch.
  const std::string creator = "\xE6\xBC\xA2\xE5\xAD\x97 \xF0\x9D\x84\x9E \xCE\xA9 \xC4\xA8\xC5\x9C\xC4\x8D";
  // A backslash and brackets test the escaping, which in a protected file must be applied to the
  // enciphered bytes.
  const std::string producer = "Quorvix \\ (4.8)";
  const std::string keywords = "soil; sand";
  struct Case {
    const char* name;
    std::int64_t permissions;  // -1: no protection
  };
  // Permission 4 leads to revision 2 of the handler, and adding 4096 leads to revision 3.
  for (const Case& c : {Case{"plain", -1}, Case{"revision 2", 4}, Case{"revision 3", 4096 | 4}}) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    auto pdf = dir / "info.pdf";
    Writer w;
    w.BeginDoc(pdf.string());
    // Protection is set before the properties, and with a user password, so every tool call below
    // has to supply it.
    if (c.permissions >= 0) w.SetProtection(c.permissions, "Own3r", "us3r");
    w.SetDocProperty(title, subject, author, creator, producer, keywords);
    w.EndDoc();
    std::string bytes = qv::test::readFile(pdf);
    // The keywords are plain ASCII and would be readable in an unprotected file, both in the info
    // dictionary and in the metadata packet, so their absence covers both places.
    if (c.permissions >= 0) EXPECT_EQ(bytes.find(keywords), std::string::npos);
    auto check = qv::test::runCommand("qpdf --check --password=us3r " + qv::test::shellQuote(pdf.string()) + " 2>&1");
    EXPECT_EQ(check.exitCode, 0) << check.output;
    EXPECT_EQ(check.output.find("arning"), std::string::npos) << check.output;
    auto info = qv::test::pdfInfo(pdf, c.permissions >= 0 ? "-upw us3r" : "");
    ASSERT_TRUE(info.ok) << info.output;
    EXPECT_EQ(qv::test::pdfInfoField(info.output, "Title"), title);
    EXPECT_EQ(qv::test::pdfInfoField(info.output, "Subject"), subject);
    EXPECT_EQ(qv::test::pdfInfoField(info.output, "Author"), author);
    EXPECT_EQ(qv::test::pdfInfoField(info.output, "Creator"), creator);
    EXPECT_EQ(qv::test::pdfInfoField(info.output, "Producer"), producer);
    EXPECT_EQ(qv::test::pdfInfoField(info.output, "Keywords"), keywords);
    // The packet was UTF-8 all along and stays so.
    auto meta = qv::test::pdfInfo(pdf, c.permissions >= 0 ? "-meta -upw us3r" : "-meta");
    EXPECT_NE(meta.output.find("<pdf:Title>" + title + "</pdf:Title>"), std::string::npos) << meta.output;
  }
}

TEST(veDADProperties, PacketOfEmptyValuesIs1266Bytes) {
  Writer w;
  // No document is begun here; the remaining default values are cleared so that only the fixed
  // text of the packet is measured.
  w.mvarDocTitle.clear();
  w.mvarDocProducer.clear();
  w.mvarDocCreationDate.clear();
  std::string packet = w.zzCreate_XML();
  // The packet states its own size, so the four digits of that number are part of the 1266 bytes.
  EXPECT_EQ(packet.size(), 1266u);
  EXPECT_EQ(packet.substr(0, 61), "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d' bytes='1266'");
  EXPECT_EQ(packet.substr(packet.size() - 19), "<?xpacket end='r'?>");
  // Lines end in a carriage return alone. A line feed added to any of them would change the size
  // stated in the packet.
  EXPECT_EQ(std::count(packet.begin(), packet.end(), '\r'), 34);
  EXPECT_EQ(packet.find('\n'), std::string::npos);
}
