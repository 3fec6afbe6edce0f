// Form fields and their events: the widget dictionaries the writer builds, and whole forms read
// back by qpdf and poppler.
#include <cstdlib>

#include <gtest/gtest.h>

#include "pdf/veDAD.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"

namespace {

using qv::test::TempDir;

// Builds form fields through a writer subclass that opens up protected state, then checks them on
// two levels. The first level compares the dictionary strings that AddField and AddDigitalKey
// leave in the page's field list. The second ends the document and examines the bytes, with qpdf
// and poppler where they are installed. A field is read through last() straight after it is added,
// because the list starts again with the next page. Events go in after the fields they name, and
// object numbers are taken from mvarXREFCount right after the call that allocated them.
class Writer : public veDAD {
 public:
  using veDAD::mvarDocFormula;
  using veDAD::mvarFieldsCount;
  using veDAD::mvarPageFields;
  using veDAD::mvarSpecOptions;
  using veDAD::mvarXREFCount;

  // The list is one-based: the first field added sits at index 1 and entry 0 stays unused, so the
  // count is also the index of the newest field.
  const FieldDescriptor& field(std::int64_t i) const { return mvarPageFields[static_cast<std::size_t>(i)]; }
  const FieldDescriptor& last() const { return field(mvarFieldsCount); }
};

std::string run(const std::string& command) { return qv::test::runCommand(command).output; }

// The structural check runs on every machine; qpdf adds its verdict where the tools are installed.
// Failures are non-fatal, so the calling test carries on and reports the rest.
void expectSound(const std::filesystem::path& pdf) {
  for (const std::string& p : qv::test::checkPdfStructure(qv::test::readFile(pdf))) ADD_FAILURE() << pdf << ": " << p;
  if (!qv::test::pdfToolsAvailable()) return;
  const qv::test::ToolResult check = qv::test::qpdfCheck(pdf);
  EXPECT_TRUE(check.ok) << check.output;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(veDADFields, FlagsBecomeWidgetAndFieldEntries) {
  TempDir dir;
  Writer w;
  w.BeginDoc((dir / "f.pdf").string());
  w.SetScale(0, 1);  // points
  w.BeginPage();
  w.SetFont("Helvetica", 12, 0, 0);

  // Arguments run name, type, x, y, width, height, content, extra, description, flags. y is
  // measured down from the top of a 792 point page: the top edge is 792 - 72 = 720, the bottom 720
  // - 18 = 702, and the right edge 72 + 144 = 216.
  w.AddField("t", 1, 72, 72, 144, 18, "", "", "", 0);
  EXPECT_EQ(w.last().Param, "<< /Type /Annot /Subtype /Widget \r /Rect [ 72 720 216 702] /F 4 \r/BS << /Type /Border "
                            "/W 1 /S /S>> /FT /Tx /Ff 0 ");
  EXPECT_EQ(w.last().MK, " /BC [ 0 0 0 ]  /BG [ 0 0 0 ] ");
  // Helvetica is selected above, yet the resource is named Arial, the name the writer registers
  // for that family.
  EXPECT_EQ(w.last().DA, "/Arial 12 Tf 0 0 0 rg ");

  // The flags given here are the writer's own bits, translated into the /Ff bits of PDF: 16
  // becomes 4096 and 256 becomes 4194304. The combo row shows a sum, 131072 for the type plus
  // 2097152 for flag 128, giving 2228224. The extra text becomes /MaxLen when it is a positive
  // number, so "-5" and "abc" give none. Content ticks a check box when it reads "true" in any
  // case, but "yes" does not. Type 3 is no known type and gets neither /FT nor /Ff.
  struct Case {
    std::int64_t type, flags;
    const char* content;
    const char* extra;
    std::vector<const char*> present, absent;
    std::int64_t level;
  } const cases[] = {
      {1, 2, "", "", {"/FT /Tx /Ff 0 "}, {"/F "}, 0},
      {1, 3, "", "", {" /F 2 "}, {}, 0},
      {1, 4 + 48, "", "-5", {"/FT /Tx /Ff 12288 "}, {"/MaxLen"}, 0},
      {1, 1024 + 2048 + 4096, "", "20", {"/Ff 16777216 \r/Q 2  /MaxLen 20 "}, {"/Q 1"}, 2},
      {1, 256 + 4096 + 16384, "", "abc", {"/Ff 4194304 \r/Q 1 "}, {"/BS", "/MaxLen"}, 1},
      {1, 32768 + 131072, "", "", {"/W 2 /S /D /D [ 1 1 ]>>"}, {}, 0},
      {1, 65536 + 524288, "", "", {"/W 3 /S /I>>"}, {}, 0},
      {2, 0, "TRUE", "", {"/FT /Btn /Ff 0 /V /S#EC /DV /S#EC /AS /S#EC "}, {}, 0},
      {2, 16, "yes", "", {"/FT /Btn /Ff 4096 "}, {"/V ", "/AS"}, 0},
      {16, 0, "true", "", {"/FT /Btn /Ff 49152 /V /S#EC"}, {}, 0},
      {8, 128, "a|b|c", "2", {"/FT /Ch /Ff 2228224 "}, {}, 0},
      {4, 0, "a|b", "", {"/FT /Ch /Ff 0 "}, {}, 0},
      {32, 0, "Press", "", {"/FT /Btn /Ff 65536"}, {"/Ff 65536 "}, 0},
      {64, 8, "", "10", {"/FT /Sig /Ff 1  /MaxLen 10 "}, {}, 0},
      {3, 0, "x", "", {}, {"/FT", "/Ff"}, 0},
  };
  // Each row gets its own writer, so the level read from mvarSpecOptions can come from that row's
  // flags alone: 2 with flag 1024, 1 with flag 256, otherwise 0.
  for (const Case& c : cases) {
    Writer v;
    v.BeginDoc((dir / "g.pdf").string());
    v.BeginPage();
    v.AddField("f", c.type, 0, 0, 10, 10, c.content, c.extra, "", c.flags);
    for (const char* p : c.present) EXPECT_TRUE(contains(v.last().Param, p)) << c.type << "/" << c.flags << ": " << p << "\n" << v.last().Param;
    // Trailing spaces in these patterns matter: the push button row wants "/Ff 65536" present but
    // not followed by a space.
    for (const char* a : c.absent) EXPECT_FALSE(contains(v.last().Param, a)) << c.type << "/" << c.flags << ": " << a;
    EXPECT_EQ(v.mvarSpecOptions, c.level) << c.type << "/" << c.flags;
    // The rows share one file name, so each document is dropped before the next one is begun.
    v.AbortDoc();
  }

  // Captions of check boxes, the first bit found in this order: 5, F, l, H, n; none gives 4.
  const std::pair<std::int64_t, const char*> captions[] = {
      {0, "4"}, {2097152 + 4194304, "5"}, {8388608, "F"}, {2097152, "l"}, {16777216, "H"}, {33554432, "n"}};
  // These fields go into w, not into a fresh writer, and count towards the nine expected further
  // down.
  for (auto [flags, caption] : captions) {
    w.AddField("c", 2, 0, 0, 10, 10, "", "", "", flags);
    EXPECT_EQ(w.last().Caption, caption) << flags;
  }
  // Flag 4 drops the background entry /BG, and with both high bits set the rotation comes out as
  // 90.
  w.AddField("rotated", 1, 0, 0, 10, 10, "", "", "", 4 + 67108864 + 134217728);
  EXPECT_EQ(w.last().MK, " /BC [ 0 0 0 ] /R 90 ");
  // An empty text colour leaves the "rg" part out of /DA. Flag 8192 replaces the size 12 by 0,
  // which PDF viewers take as fit the text to the field.
  w.SetColorText("");
  w.AddField("auto", 1, 0, 0, 10, 10, "", "", "", 8192);
  EXPECT_EQ(w.last().DA, "/Arial 0 Tf ");

  // The list restarts with every page and grows in blocks: upper bound 10, then 21 for the
  // eleventh field.
  EXPECT_EQ(w.mvarFieldsCount, 9);
  EXPECT_EQ(w.mvarPageFields.size() - 1, 10u);
  w.AddField("ten", 1, 0, 0, 10, 10, "", "", "", 0);
  EXPECT_EQ(w.mvarPageFields.size() - 1, 10u);
  w.AddField("eleven", 1, 0, 0, 10, 10, "", "", "", 0);
  EXPECT_EQ(w.mvarPageFields.size() - 1, 21u);
  // Growing the list must keep the entries already in it.
  EXPECT_EQ(w.field(1).Name, "t");
  w.BeginPage();
  w.AddField("new page", 1, 0, 0, 10, 10, "", "", "", 0);
  EXPECT_EQ(w.mvarFieldsCount, 1);
  EXPECT_EQ(w.mvarPageFields.size() - 1, 10u);
  w.AbortDoc();
}

// AddDigitalKey takes no type argument and records type 64 itself. Compared with AddField it
// writes no /BS border, ignores the "10" as a length, and sets the font size to 0 although 12 is
// selected.
TEST(veDADFields, SignatureShortForm) {
  TempDir dir;
  Writer w;
  w.BeginDoc((dir / "s.pdf").string());
  w.SetScale(0, 1);  // points
  w.BeginPage();
  w.SetFont("Helvetica", 12, 0, 0);
  w.AddDigitalKey("sig", 72, 72, 144, 36, "value", "10", "Sign here", 0);
  EXPECT_EQ(w.last().Param, "<< /Type /Annot /Subtype /Widget \r /Rect [ 72 720 216 684] /F 4  /FT /Sig /Ff 0 ");
  EXPECT_EQ(w.last().DA, "/Arial 0 Tf 0 0 0 rg ");
  EXPECT_EQ(w.last().FieldType, 64);
  // Flag 2 removes "/F 4", and 2048 wins over 4096, so the alignment is /Q 2 and not /Q 1. At y =
  // 0 the box hangs from the page top, from 792 down to 791.
  w.AddDigitalKey("sig2", 0, 0, 1, 1, "", "", "", 2 + 256 + 2048 + 4096);
  EXPECT_EQ(w.last().Param, "<< /Type /Annot /Subtype /Widget \r /Rect [ 0 792 1 791] /FT /Sig /Ff 4194304 \r/Q 2 ");
  EXPECT_EQ(w.mvarSpecOptions, 1);
  w.EndDoc();
  expectSound(dir / "s.pdf");
}

TEST(veDADFields, EventsReachFieldsByNameAndHierarchy) {
  TempDir dir;
  Writer w;
  w.BeginDoc((dir / "e.pdf").string());
  w.BeginPage();
  // An event that meets no field must not write its script: the object count stays as it was.
  const std::int64_t unused = w.mvarXREFCount;
  w.OnFieldEvent(32, "addr", "no fields yet");
  EXPECT_EQ(w.mvarXREFCount, unused);
  for (const char* name : {"addr", "addr.street", "addr.city", "address"}) w.AddField(name, 1, 0, 0, 1, 1, "", "", "", 0);
  // For a push button the extra text is a script. It is stored as an object of its own, the newest
  // one at this point, and ActionA refers to it.
  w.AddField("button", 32, 0, 0, 1, 1, "Go", "go();", "", 0);
  // Copied, because a later event on the button replaces ActionA.
  const std::string first = w.field(5).ActionA;
  EXPECT_EQ(first, " /A << /S /JavaScript /JS " + std::to_string(w.mvarXREFCount) + " 0 R >> ");

  // A name reaches the field itself and those below it after a dot. "addr" therefore covers fields
  // 1 to 3 but not "address", which merely begins with the same letters.
  w.OnFieldEvent(32, "addr", "keystroke();");
  // The number must be read before the next event allocates another object.
  const std::string k = "<< /S /JavaScript /JS " + std::to_string(w.mvarXREFCount) + " 0 R >> ";
  // Names match without regard to case, and a second event on a field is appended after the first,
  // giving /K and then /F.
  w.OnFieldEvent(256, "ADDR.street", "format();");
  const std::string f = "<< /S /JavaScript /JS " + std::to_string(w.mvarXREFCount) + " 0 R >> ";
  w.OnFieldEvent(128, "address", "calc();");
  w.OnFieldEvent(1, "button", "replaced();");
  // An unknown event code and an empty script are both ignored, which is why field 1 ends with
  // nothing but its /K entry.
  w.OnFieldEvent(512, "addr", "no such event");
  w.OnFieldEvent(2, "addr", "");
  EXPECT_EQ(w.field(1).ActionAA, " /K " + k);
  EXPECT_EQ(w.field(2).ActionAA, " /K " + k + " /F " + f);
  EXPECT_EQ(w.field(3).ActionAA, " /K " + k);
  // The number of the calculation script was not recorded, so the comparison stops after the key.
  EXPECT_EQ(w.field(4).ActionAA.substr(0, 4), " /C ");
  EXPECT_TRUE(w.field(4).Formula);
  EXPECT_FALSE(w.field(1).Formula);
  EXPECT_NE(w.field(5).ActionA, first);
  w.EndDoc();
  expectSound(dir / "e.pdf");
  const std::string bytes = qv::test::readFile(dir / "e.pdf");
  EXPECT_TRUE(contains(bytes, " /AA <<  /K " + k + " /F " + f + " >> "));
  // Only the field with a calculation is in the calculation order.
  std::int64_t address = 0;
  // The object number of a widget is not known from outside, so it is found by its /T entry. The
  // closing bracket in the pattern keeps longer names from matching.
  for (std::int64_t n = 1; n <= w.mvarXREFCount; ++n) {
    if (contains(qv::test::objectText(bytes, n), "/T (address)")) address = n;
  }
  ASSERT_NE(address, 0);
  EXPECT_EQ(w.mvarDocFormula, std::to_string(address) + " 0 R ");
  EXPECT_TRUE(contains(bytes, "/CO [" + std::to_string(address) + " 0 R ]"));
}

TEST(veDADFields, FormReadsBackWithEveryType) {
  TempDir dir;
  const auto pdf = dir / "form.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  w.SetDocProperty("Form", "", "Driller \xC3\x85sa", "", "", "");
  w.BeginPage();
  w.OnDocEvent(1, "opened();", true);  // a page script is written before the widgets
  w.SetFont("Helvetica", 10, 0, 0);
  w.SetColorFill("#FFFFCC");
  w.SetColorLine("#0000FF");
  // The escapes are UTF-8 for an en dash, a euro sign and accented letters. They show that names,
  // values and descriptions outside ASCII survive the trip.
  w.AddField("Log \xE2\x80\x93 B-1 \xE2\x82\xAC", 1, 72, 72, 200, 20, "Sand \xE2\x80\x93 grey \xE2\x82\xAC", "40",
             "Description \xC3\xA9", 0);
  w.AddField("checked", 2, 72, 100, 12, 12, "true", "", "", 0);
  w.AddField("radio", 16, 100, 100, 12, 12, "", "", "", 0);
  // The extra text of a list is the one-based number of its default option: "3" picks the third,
  // which must come back as /DV.
  w.AddField("list", 4, 72, 130, 100, 40, "Clay|Silt|Sand \xE2\x80\x93 fine", "3", "", 0);
  w.AddField("combo", 8, 72, 180, 100, 20, "a|b|c", "9", "", 0);
  w.AddField("push", 32, 72, 210, 60, 20, "Go \xE2\x82\xAC", "go();", "", 0);
  w.AddField("signature", 64, 72, 240, 100, 30, "", "", "", 0);
  w.OnFieldEvent(128, "combo", "calc();");
  w.EndPage();
  w.EndDoc();
  expectSound(pdf);
  // The structure check has already run; everything below, including the plain byte checks, is
  // skipped without the tools.
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "poppler tools missing";
  const qv::test::ToolResult info = qv::test::pdfInfo(pdf);
  EXPECT_EQ(qv::test::pdfInfoField(info.output, "Form"), "AcroForm");

  // In this JSON a text string carries the prefix "u:" and is decoded to UTF-8, so text can be
  // compared however the file encodes it.
  const std::string json = run("qpdf --json " + qv::test::shellQuote(pdf.string()));
  for (const std::string& part : {
           std::string("\"/T\": \"u:Log \xE2\x80\x93 B-1 \xE2\x82\xAC\""),
           std::string("\"/V\": \"u:Sand \xE2\x80\x93 grey \xE2\x82\xAC\""),
           std::string("\"/TU\": \"u:Description \xC3\xA9\""),
           std::string("\"/MaxLen\": 40"),
           std::string("\"/FT\": \"/Tx\""),
           std::string("\"/FT\": \"/Btn\""),
           std::string("\"/FT\": \"/Ch\""),
           std::string("\"/FT\": \"/Sig\""),
           std::string("\"/Ff\": 49152"),
           std::string("\"/Ff\": 131072"),
           std::string("\"/Ff\": 65536"),
           std::string("\"u:Sand \xE2\x80\x93 fine\""),
           std::string("\"/DV\": \"u:Sand \xE2\x80\x93 fine\""),
           std::string("\"/CA\": \"u:Go \xE2\x82\xAC\""),
           std::string("\"/BC\": ["),
           std::string("\"/BG\": ["),
           std::string("\"/Rect\": [\n"),
       }) {
    EXPECT_TRUE(contains(json, part)) << part;
  }
  // The combo box's default 9 names no option and is left out.
  EXPECT_FALSE(contains(json, "\"/DV\": \"u:c\""));
  // Every widget names the page it stands on.
  const std::string bytes = qv::test::readFile(pdf);
  std::int64_t page = 0;
  for (std::int64_t n = 1; n <= w.mvarXREFCount && page == 0; ++n) {
    // The space after /Page keeps the page tree node, /Type /Pages, from matching.
    if (contains(qv::test::objectText(bytes, n), "/Type /Page ")) page = n;
  }
  ASSERT_NE(page, 0);
  std::size_t widgets = 0;
  // Every " /P " in the file has to be a widget's page reference that closes its dictionary. Any
  // other use of that key would fail here or upset the count, which equals the seven AddField
  // calls.
  for (std::size_t at = bytes.find(" /P "); at != std::string::npos; at = bytes.find(" /P ", at + 1)) {
    const std::string expected = " /P " + std::to_string(page) + " 0 R >>";
    EXPECT_EQ(bytes.substr(at, expected.size()), expected);
    ++widgets;
  }
  EXPECT_EQ(widgets, 7u);
}

// Viewers draw a ticked box with the ZapfDingbats font they look up in the form's resources
// under "ZaDb"; the form names it there whatever fonts the page itself was drawn with.
TEST(veDADFields, TickedBoxesFindTheirFontInTheFormResources) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are needed";
  TempDir dir;
  struct Case {
    const char* name;
    const char* font;  // the font drawn with before the fields; none when empty
  } const cases[] = {{"helvetica", "Helvetica"}, {"dingbats", "ZapfDingbats"}, {"nofont", ""}};
  // The font drawn with varies from none to ZapfDingbats itself, while the three ticked buttons
  // stay the same.
  for (const Case& c : cases) {
    const auto pdf = dir / (std::string(c.name) + ".pdf");
    Writer w;
    w.BeginDoc(pdf.string());
    w.SetScale(0, 1);  // points
    w.BeginPage();
    if (*c.font) {
      w.SetFont(c.font, 10, 0, 0);
      w.DrawText(72, 50, "Ticked", 0);
    }
    w.SetColorFill("#FFFFFF");
    w.AddField("ticked", 2, 72, 100, 12, 12, "true", "", "", 0);
    // Flag 16777216 selects the caption "H" in place of the default "4".
    w.AddField("star", 2, 100, 100, 12, 12, "true", "", "", 16777216);
    w.AddField("radio", 16, 130, 100, 12, 12, "true", "", "", 0);
    w.EndPage();
    w.EndDoc();
    expectSound(pdf);
    // QV_KEEP_PAGES names a folder where the forms are kept to be looked at.
    if (const char* keep = std::getenv("QV_KEEP_PAGES"))
      std::filesystem::copy_file(pdf, std::filesystem::path(keep) / ("form-" + pdf.filename().string()),
                                 std::filesystem::copy_options::overwrite_existing);
    const std::string quoted = qv::test::shellQuote(pdf.string());
    for (const std::string& tool : {"pdftotext " + quoted + " /dev/null", "pdftoppm -r 20 -png " + quoted + " " +
                                                                               qv::test::shellQuote((dir / c.name).string())}) {
      // Poppler can complain about a font and still exit with 0, so its error stream is merged
      // into the output and searched as well.
      const auto r = qv::test::runCommand(tool + " 2>&1");
      EXPECT_EQ(r.exitCode, 0) << c.name << ": " << tool;
      EXPECT_FALSE(contains(r.output, "Unknown font tag")) << c.name << ": " << r.output;
      EXPECT_FALSE(contains(r.output, "Error")) << c.name << ": " << r.output;
    }
    // The form's fonts name ZapfDingbats under the tag the check marks use, once.
    const std::string json = run("qpdf --json " + quoted);
    const std::size_t dr = json.find("\"/DR\"");
    ASSERT_NE(dr, std::string::npos) << c.name;
    // The search starts at /DR, so a mention of the tag earlier in the output does not count.
    const std::size_t tag = json.find("\"/ZaDb\"", dr);
    EXPECT_NE(tag, std::string::npos) << c.name;
  }
}
