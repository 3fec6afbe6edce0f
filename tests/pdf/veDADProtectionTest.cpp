// Whole documents written with the writer's stream filters and protection, judged by qpdf and
// poppler.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "pdf/veDAD.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"

namespace {

using qv::test::runCommand;
using qv::test::shellQuote;
using qv::test::TempDir;

// Searched for in what the tools extract. The Ghostscript check repeats the last line as a
// literal, so a change here has to be made there too.
const char* const kLines[] = {"Boring B-12 brown silty sand", "Water level observed at 12.5 ft",
                              "Refusal on weathered bedrock"};

// The defaults give a plain document, which serves as the yardstick for the others. An empty user
// password means that the file opens without one.
struct Options {
  std::int64_t compression = 0;  // the text streams' setting: filter bits and quality << 8
  std::int64_t permissions = -1;  // -1: no protection
  std::string owner, user;
};

// Draws the same two pages whatever the options are, so content streams from two calls can be
// compared byte for byte once filters and encryption are undone. Compression and protection are
// set after BeginDoc, since a new document starts unprotected, and before the first page is begun.
std::filesystem::path writeDocument(const TempDir& dir, const std::string& name, const Options& o) {
  const auto path = dir / name;
  veDAD w;
  w.BeginDoc(path.string());
  w.SetCompression(o.compression, o.compression, o.compression);
  // Zero counts as protection with no permission bits set; a negative value is what leaves the
  // document open.
  if (o.permissions >= 0) w.SetProtection(o.permissions, o.owner, o.user);
  for (int page = 0; page < 2; ++page) {
    w.BeginPage();
    w.SetFont("Arial", 12, 0, 0);
    for (int i = 0; i < 3; ++i) w.DrawText(1, 1 + 0.5f * static_cast<float>(i), kLines[i], 1);
    // Enough drawing that the content stream is worth compressing.
    for (int i = 0; i < 200; ++i) w.DrawText(1, 3 + 0.03f * static_cast<float>(i), "depth " + std::to_string(i), 1);
    w.EndPage();
  }
  w.EndDoc();
  return path;
}

// Errors are merged into the output and a non-zero exit fails the test. As qpdf also exits
// non-zero when it has only warnings, those are caught here as well.
std::string run(const std::string& command) {
  const auto r = runCommand(command + " 2>&1");
  EXPECT_EQ(r.exitCode, 0) << command << "\n" << r.output;
  return r.output;
}

// The content stream object numbers, as qpdf lists them.
std::vector<std::string> contentObjects(const std::filesystem::path& pdf, const std::string& password = "") {
  const std::string pages =
      run("qpdf --show-pages " + (password.empty() ? "" : "--password=" + shellQuote(password) + " ") + shellQuote(pdf.string()));
  std::vector<std::string> out;
  // Takes the first object number listed under each page's "content:" heading, which gives the
  // streams in page order.
  const std::regex content(R"(content:\s*\n\s*(\d+) 0 R)");
  for (auto it = std::sregex_iterator(pages.begin(), pages.end(), content); it != std::sregex_iterator(); ++it) {
    out.push_back((*it)[1]);
  }
  return out;
}

// qpdf undoes encryption and filters before it prints, so the result depends on what was drawn and
// not on how it was stored.
std::string filteredStream(const std::filesystem::path& pdf, const std::string& object, const std::string& password = "") {
  return run("qpdf " + (password.empty() ? "" : "--password=" + shellQuote(password) + " ") + "--show-object=" + object +
             " --filtered-stream-data " + shellQuote(pdf.string()));
}

void expectAllLines(const std::string& text) {
  for (const char* line : kLines) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

TEST(veDADCompression, EveryFilterGivesTheSameContent) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf or poppler not installed";
  TempDir dir;
  const auto plain = writeDocument(dir, "plain.pdf", {});
  const auto plainObjects = contentObjects(plain);
  ASSERT_EQ(plainObjects.size(), 2u);
  const std::string plainContent = filteredStream(plain, plainObjects[0]);
  struct Case {
    std::int64_t setting;
    const char* filters;
  };
  // The low bits choose the filters and the next byte the quality, so 2 | 0x500 is Flate at
  // quality 5. 31 is 1 + 2 + 4 + 8 + 16, all five at once. A PDF reader applies /Filter from left
  // to right, so hex is undone first and run length, the innermost layer, last.
  const Case cases[] = {
      {1, "/RunLengthDecode"}, {2, "/FlateDecode"}, {2 | 0x500, "/FlateDecode"}, {2 | 0xF00, "/FlateDecode"},
      {4, "/LZWDecode"},       {4 | 0x300, "/LZWDecode"}, {8, "/ASCII85Decode"}, {16, "/ASCIIHexDecode"},
      {31, "/ASCIIHexDecode /ASCII85Decode /LZWDecode /FlateDecode /RunLengthDecode"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filters);
    // The setting is part of the file name, and the size comparison at the end reads c2.pdf, the
    // plain Flate case.
    const auto pdf = writeDocument(dir, "c" + std::to_string(c.setting) + ".pdf", {c.setting, -1, "", ""});
    EXPECT_TRUE(qv::test::qpdfCheck(pdf).ok) << qv::test::qpdfCheck(pdf).output;
    const std::string bytes = qv::test::readFile(pdf);
    EXPECT_NE(bytes.find(std::string("/Filter [") + c.filters + " ]"), std::string::npos);
    const auto objects = contentObjects(pdf);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(filteredStream(pdf, objects[0]), plainContent);
    expectAllLines(qv::test::pdfToText(pdf).output);
    // Ghostscript stops on a stream that ends without its filter's end mark, where qpdf and
    // poppler read on.
    if (qv::test::toolAvailable("gs")) {
      const auto gs = runCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -dPDFSTOPONERROR -sDEVICE=txtwrite -sOutputFile=- " +
                                 shellQuote(pdf.string()) + " 2>&1");
      EXPECT_EQ(gs.exitCode, 0) << gs.output;
      // Leaving out the first letter matches both "Error" and "error".
      EXPECT_EQ(gs.output.find("rror"), std::string::npos) << gs.output;
      EXPECT_NE(gs.output.find("Refusal on weathered bedrock"), std::string::npos) << gs.output;
    }
  }
  // Flate makes the file smaller.
  EXPECT_LT(qv::test::readFile(dir / "c2.pdf").size(), qv::test::readFile(plain).size());
}

TEST(veDADProtection, BothRevisionsOpenWithEachPasswordAndDecrypt) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf or poppler not installed";
  TempDir dir;
  const auto plain = writeDocument(dir, "plain.pdf", {});
  const std::string plainContent = filteredStream(plain, contentObjects(plain)[0]);
  struct Case {
    const char* name;
    Options options;
    const char* revision;
  };
  // The bit 4096 selects revision 3; without it the document is protected by revision 2. 60 is 4 +
  // 8 + 16 + 32 and so stays in revision 2.
  const Case cases[] = {
      {"revision 2", {0, 4, "Own3r-pass", "us3r-pass"}, "R = 2"},
      {"revision 3", {0, 4096 | 4 | 16, "Own3r-pass", "us3r-pass"}, "R = 3"},
      {"revision 3 compressed", {2 | 0x300, 4096 | 2048 | 4, "Own3r-pass", "us3r-pass"}, "R = 3"},
      {"revision 2, empty user password", {0, 60, "Own3r-pass", ""}, "R = 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto pdf = writeDocument(dir, std::string(c.name) + ".pdf", c.options);
    const std::string bytes = qv::test::readFile(pdf);
    // The passwords never appear in the file.
    EXPECT_EQ(bytes.find("Own3r"), std::string::npos);
    // Searching for an empty string succeeds at position 0, so the case without a user password
    // has to skip this check.
    if (!c.options.user.empty()) EXPECT_EQ(bytes.find("us3r"), std::string::npos);
    EXPECT_EQ(bytes.find(kLines[0]), std::string::npos);
    EXPECT_EQ(bytes.rfind("%PDF-1.", 0), 0u);
    if (c.options.permissions & 4096) EXPECT_EQ(bytes.substr(0, 8), "%PDF-1.4");

    // Both passwords must open the file, and qpdf must tell which of them it was given. That works
    // because the two differ in every case; with equal ones the expected answer would be
    // ambiguous.
    for (const std::string& password : {c.options.user, c.options.owner}) {
      SCOPED_TRACE(password);
      const std::string pw = "--password=" + shellQuote(password) + " ";
      const auto check = runCommand("qpdf --check " + pw + shellQuote(pdf.string()) + " 2>&1");
      EXPECT_EQ(check.exitCode, 0) << check.output;
      EXPECT_EQ(check.output.find("arning"), std::string::npos) << check.output;
      const std::string enc = run("qpdf --show-encryption " + pw + shellQuote(pdf.string()));
      EXPECT_NE(enc.find(c.revision), std::string::npos) << enc;
      EXPECT_NE(enc.find(password == c.options.owner ? "Supplied password is owner password"
                                                     : "Supplied password is user password"),
                std::string::npos)
          << enc;
      // Equality with the unprotected stream holds for the compressed case too, since the filter
      // is undone after decryption.
      EXPECT_EQ(filteredStream(pdf, contentObjects(pdf, password)[0], password), plainContent);
    }
    const auto decrypted = dir / (std::string(c.name) + "-plain.pdf");
    run("qpdf --decrypt --password=" + shellQuote(c.options.owner) + " " + shellQuote(pdf.string()) + " " +
        shellQuote(decrypted.string()));
    EXPECT_TRUE(qv::test::qpdfCheck(decrypted).ok);
    expectAllLines(qv::test::pdfToText(decrypted).output);
    expectAllLines(run("pdftotext -upw " + shellQuote(c.options.user) + " " + shellQuote(pdf.string()) + " -"));
    // A wrong password opens nothing.
    EXPECT_NE(runCommand("qpdf --check --password=wrong " + shellQuote(pdf.string()) + " 2>&1").exitCode, 0);
  }
}

// Uses one writer for two documents in a row, because the protection is state inside the writer.
// If it were carried over, the second file would have an /Encrypt entry and could not be opened
// without a password.
TEST(veDADProtection, ANewDocumentIsUnprotectedAgain) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf or poppler not installed";
  TempDir dir;
  veDAD w;
  w.BeginDoc((dir / "first.pdf").string());
  w.SetProtection(4096, "o", "u");
  w.BeginPage();
  w.EndPage();
  w.EndDoc();
  w.BeginDoc((dir / "second.pdf").string());
  w.BeginPage();
  w.SetFont("Arial", 12, 0, 0);
  w.DrawText(1, 1, kLines[0], 1);
  w.EndPage();
  w.EndDoc();
  const std::string bytes = qv::test::readFile(dir / "second.pdf");
  EXPECT_EQ(bytes.find("/Encrypt"), std::string::npos);
  EXPECT_TRUE(qv::test::qpdfCheck(dir / "second.pdf").ok);
  EXPECT_NE(qv::test::pdfToText(dir / "second.pdf").output.find(kLines[0]), std::string::npos);
}

// Strings written into a protected file must decrypt to the bytes an unprotected file carries:
// a layer named with a dash and a euro sign reads the same either way.
TEST(veDADProtection, ProtectedStringsDecryptToTheUnprotectedBytes) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf or poppler not installed";
  TempDir dir;
  // The two files differ in nothing but the protection. The empty user password lets qpdf open the
  // protected one without being given any.
  auto write = [&](const std::string& name, bool protect) {
    veDAD w;
    w.BeginDoc((dir / name).string());
    if (protect) w.SetProtection(0, "owner", "");
    w.BeginPage();
    w.BeginLayer("Café – 5 €", true, true);
    w.SetFont("Arial", 12, 0, 0);
    w.DrawText(1, 1, kLines[0], 1);
    w.EndLayer();
    w.EndPage();
    w.EndDoc();
  };
  write("plain.pdf", false);
  write("protected.pdf", true);
  // Let qpdf lay both files out the same way, so their strings can be compared as written.
  run("qpdf --qdf --object-streams=disable " + shellQuote((dir / "plain.pdf").string()) + " " +
      shellQuote((dir / "plain-qdf.pdf").string()));
  run("qpdf --qdf --object-streams=disable --decrypt " + shellQuote((dir / "protected.pdf").string()) + " " +
      shellQuote((dir / "protected-qdf.pdf").string()));
  // Returns the name as written, either in parentheses or as hex digits, with its delimiters. The
  // pattern ends a literal at the first closing parenthesis, so the layer's name must not contain
  // one.
  auto layerName = [](const std::string& file) {
    std::smatch m;
    const std::regex name(R"(/Type /OCG[^]*?/Name (\([^)]*\)|<[0-9a-fA-F]*>))");
    if (!std::regex_search(file, m, name)) {
      // qpdf may write /Name before /Type.
      const std::regex other(R"(/Name (\([^)]*\)|<[0-9a-fA-F]*>)[^]*?/Type /OCG)");
      if (!std::regex_search(file, m, other)) return std::string("<none>");
    }
    return m[1].str();
  };
  const std::string plain = layerName(qv::test::readFile(dir / "plain-qdf.pdf"));
  EXPECT_NE(plain, "<none>");
  EXPECT_EQ(layerName(qv::test::readFile(dir / "protected-qdf.pdf")), plain);
}

// Page labels are written into the catalog at the end; a protected document must encipher their
// prefixes with the catalog's key, or readers show garbage for them.
TEST(veDADProtection, PageLabelPrefixesReadBackInProtectedDocuments) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf or poppler not installed";
  TempDir dir;
  // The plain run shows that the labels are right to begin with, so a failure in the protected run
  // alone points to the encryption.
  for (bool protect : {false, true}) {
    const auto pdf = dir / (protect ? "protected.pdf" : "plain.pdf");
    veDAD w;
    w.BeginDoc(pdf.string());
    if (protect) w.SetProtection(0, "owner", "");
    w.BeginPage();
    w.SetLabel(1, "A-", 1);
    w.EndPage();
    w.BeginPage();
    w.SetLabel(8, "App. ", -1);
    w.EndPage();
    w.EndDoc();
    const std::string labels = run("qpdf --json --json-key=pagelabels " + shellQuote(pdf.string()));
    // In qpdf's JSON "u:" marks a string that was read as text, so a prefix deciphered with the
    // wrong key would not match.
    EXPECT_NE(labels.find("\"/P\": \"u:A-\""), std::string::npos) << labels;
    EXPECT_NE(labels.find("\"/P\": \"u:App. \""), std::string::npos) << labels;
  }
}

}  // namespace

namespace {

// Opens up the cipher, the object keys and the kept key for direct calls. The first test below
// needs no document at all, as zzToRC4 gets its key as an argument.
class Writer : public veDAD {
 public:
  using veDAD::mvarRC4LastKey;
  using veDAD::mvarSpecOptions;
  using veDAD::zzFromId2Key;
  using veDAD::zzObjEnd;
  using veDAD::zzObjInit;
  using veDAD::zzToRC4;
};

using Bytes = std::vector<std::uint8_t>;

// The writer keeps the key schedule of the last key it used. RC4 changes its state as it runs, so
// a call that went on from the used state, or took another key's schedule, would give different
// bytes.
TEST(veDADRc4, KeptScheduleNeverChangesTheOutput) {
  Writer w;
  const Bytes data = {'P', 'l', 'a', 'i', 'n', 't', 'e', 'x', 't', '!'};
  const Bytes a = w.zzToRC4("Key", data, 0);
  const Bytes b = w.zzToRC4("other key", data, 0);
  EXPECT_EQ(w.zzToRC4("Key", data, 0), a);  // A, B, A: scheduled afresh each time
  EXPECT_NE(a, b);
  // RC4 combines the data with a key stream by exclusive or, so the same call deciphers what it
  // enciphered.
  EXPECT_EQ(w.zzToRC4("Key", a, 0), data);
  EXPECT_EQ(w.zzToRC4("key", data, 0).size(), 10u);
  EXPECT_NE(w.zzToRC4("key", data, 0), a);
  // The third argument is the index of the last byte to process, with 0 standing for the whole
  // input. 3 gives the first four bytes, -1 gives none, and 10 is one past the last index of these
  // ten bytes and throws.
  EXPECT_EQ(w.zzToRC4("Key", data, 3), Bytes(a.begin(), a.begin() + 4));
  EXPECT_EQ(w.zzToRC4("Key", Bytes{'P'}, 0), Bytes(a.begin(), a.begin() + 1));
  EXPECT_TRUE(w.zzToRC4("Key", data, -1).empty());
  EXPECT_THROW(w.zzToRC4("Key", data, 10), std::out_of_range);
  // An empty key is scheduled, never mistaken for the empty cache.
  const Bytes empty1 = w.zzToRC4("", data, 0);
  w.zzToRC4("Key", data, 0);
  EXPECT_EQ(w.zzToRC4("", data, 0), empty1);
  EXPECT_NE(empty1, data);
}

TEST(veDADRc4, ObjectKeysFollowTheObjectBegunLast) {
  TempDir dir;
  Writer w;
  w.BeginDoc((dir / "k.pdf").string());
  w.SetProtection(0, "o", "u");
  EXPECT_EQ(w.mvarSpecOptions, 0);  // revision 2 needs no newer reader
  const std::int64_t n = w.zzObjInit(0);
  // Zero stands for the object begun last, which lets strings be enciphered without passing the
  // number along.
  EXPECT_EQ(w.zzFromId2Key(0), w.zzFromId2Key(n));
  // Revision 2 has a five-byte document key; three bytes of the object number and two of the
  // generation are added, which makes 10. Revision 3 starts from 16 bytes and its result is capped
  // at 16.
  EXPECT_EQ(w.zzFromId2Key(0).size(), 10u);
  // Only the low three bytes of the object number go into the key, so 16777217 and 1 give the same
  // one.
  EXPECT_EQ(w.zzFromId2Key(1), w.zzFromId2Key((1 << 24) + 1));
  w.zzObjEnd();
  w.SetProtection(4096, "o", "u");
  EXPECT_EQ(w.zzFromId2Key(0).size(), 16u);
  EXPECT_EQ(w.mvarSpecOptions, 1);
  w.AbortDoc();
  // AbortDoc must also clear the kept key, so that nothing of this document's encryption carries
  // over into the next.
  EXPECT_TRUE(w.mvarRC4LastKey.empty());
}

}  // namespace
