// The readers behind page import, on texts and small files: the scanner, the cross-reference
// reader, the object reader, the page-tree walk and the reference finder of the copier.
#include <gtest/gtest.h>

#include "ImportTestSupport.h"
#include "pdf/ImportSyntax.h"
#include "support/TestSupport.h"

using namespace qv::test;
namespace fs = std::filesystem;

// CodeCursor counts from 1 and rests on the first character not yet read. In "  612 792" the
// digits fill places 3 to 5, so it ends at 6; when nothing can be read, as in "abc", the result is
// 0 and the cursor stays at 1.
TEST(ImportReader, NumbersAndReferences) {
  Importer w;
  struct Case {
    std::string text;
    char op;  // n number, r reference
    double value;
    std::int64_t cursor;
  };
  // A number consumes the whole run of digits, signs and points but converts only its valid
  // beginning: "1.2.3" gives 1.2 with the cursor at 6. A failed reference does not go back: "3 0
  // obj" gives 0 with the cursor on the o at 5.
  const std::vector<Case> cases = {
      {"  612 792", 'n', 612, 6}, {"-.5]", 'n', -0.5, 4},  {"1-2 ", 'n', 1, 4},     {"/Count 3", 'n', 0, 1},
      {"1.2.3", 'n', 1.2, 6},     {"3 0 R", 'r', 3, 6},    {"3 0 r", 'r', 3, 6},    {"3\n0\rR", 'r', 3, 6},
      {"3 0 obj", 'r', 0, 5},     {"abc", 'n', 0, 1},
  };
  for (const Case& c : cases) {
    w.zzPrsInitBuffer(c.text);
    const double v = c.op == 'n' ? w.zzPrsReadNum() : static_cast<double>(w.zzPrsReadRef());
    EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    EXPECT_EQ(w.CodeCursor, c.cursor) << c.text;
  }

  struct ListCase {
    std::string text;
    std::vector<std::int64_t> before, after;
    std::int64_t cursor;
  };
  // Slot 0 of a list holds no reference: ten 9s become {9, 3, 7}, slot 0 kept and the rest
  // replaced, while an empty list first gets a 0 there. An empty array leaves the list as it was,
  // and an unclosed one adds nothing. The loose numbers 7 and 9 are passed over without spoiling
  // the reference after them.
  const std::vector<ListCase> lists = {
      {"[3 0 R 7 0 R]", std::vector<std::int64_t>(10, 9), {9, 3, 7}, 13},
      {"[]", {0, 4}, {0, 4}, 2},
      {"[ ]", {}, {}, 2},
      {"5 0 R", {}, {0, 5}, 6},
      {"[3 0 R", {}, {}, 2},
      {"[4 0 R 7 9 5 0 R]", {}, {0, 4, 5}, 17},
      {"[/Name (s) 4 0 R <</A 1>> 6 0 R]", {}, {0, 4, 6}, 32},  // no element holds the reader in place
  };
  for (const ListCase& c : lists) {
    std::vector<std::int64_t> list = c.before;
    w.zzPrsInitBuffer(c.text);
    w.zzPrsReadRefArray(list);
    EXPECT_EQ(list, c.after) << c.text;
    EXPECT_EQ(w.CodeCursor, c.cursor) << c.text;
    std::vector<std::int64_t> viaText = c.before;
    w.zzPrsToArray(c.text, viaText);
    if (c.text[0] == '[') EXPECT_EQ(viaText, c.after) << c.text;
  }
}

TEST(ImportReader, Values) {
  Importer w;
  struct Case {
    std::string text;
    std::string value;
    std::int64_t cursor;
  };
  const std::vector<Case> cases = {
      {"/Page /Parent 3 0 R", "/Page", 6},
      {"/Pages>>", "/Pages", 7},
      {"[0 0 612 792]", "[0 0 612 792]", 14},
      {"[0 0\n612 792\r\n]", "[0 0 612 792 ]", 16},
      {"[[1 2] [3 4]] 5", "[[1 2] [3 4]]", 14},
      {"<< /Font << /F1 5 0 R >> >> /X", "<< /Font << /F1 5 0 R >> >>", 28},
      {"<</A <a0>>>", "<</A <a0>>", 11},
      {"(Sheet \\(A\\))", "Sheet (A)", 14},
      {"(C:\\\\temp\\\\)", "C:\\temp\\", 13},
      {"(a\\nb)", "a\\nb", 7},
      {"(a(b)c)", "a(b", 6},
      {"()", "", 3},
      {"<4869>", "Hi", 7},
      {"<FEFF0041>", "A", 11},
      {"<414>", "A", 6},
      {"12 0 R /Next", "12 0 R", 7},
      {"12    0   r", "12 0 R", 12},
      {"612 /Rotate", "612", 6},
      {"5 6 /X", "", 6},
      {"-3", "", 1},
      {"true", "", 1},
      {"   ", "", 4},
      {"<</Unclosed (", "<</Unclosed (", 14},
  };
  for (const Case& c : cases) {
    w.zzPrsInitBuffer(c.text);
    EXPECT_EQ(w.zzPrsReadValue(false), c.value) << c.text;
    EXPECT_EQ(w.CodeCursor, c.cursor) << c.text;
  }
  // Keys are the dictionary's own, by their whole name: not a longer name, a name that is a
  // value, or a key of a nested dictionary, an array or a string.
  struct Seek {
    const char* text;
    const char* key;
    const char* value;  // nullptr: not found
  };
  // The seek has to step from key to value to key. In "<< /S /Type /Type /Page >>" the first /Type
  // is the value of /S, so the second is the hit, and "12 0 R" must be passed as one value or the
  // pairing slips. Case does not matter, and a blank after the asked name is ignored.
  const Seek seeks[] = {
      {"<< /Types /T /Type /Page >>", "Type", "/Page"},
      {"<< /type /page >>", "Type", "/page"},
      {"<< /Length1 100 /Length 200 >>", "Length ", "200"},
      {"<< /Length1 100 /Length 200 >>", "Length", "200"},
      {"<< /Group << /S /Transparency /Type /Group >> /Type /Page >>", "Type", "/Page"},
      {"<< /Resources << /Font << /F1 << /Type /Font >> >> >> /Type/Page >>", "Type", "/Page"},
      {"<< /S /Type /Type /Page >>", "Type", "/Page"},
      {"<< /P 12 0 R /Type /Page >>", "Type", "/Page"},
      {"<< /W -3.5 /N 7 /Type /Page >>", "Type", "/Page"},
      {"<< /A [/Type /X] /B (/Type) /C <54> /Type /Page >>", "Type", "/Page"},
      {"12 0 obj\n<</Kids[3 0 R]/Count 1>>", "Kids", "[3 0 R]"},
      {"trailer\n<< /Size 6 /Root 1 0 R >>\nstartxref", "Root", "1 0 R"},
      {"<< /Group << /Type /Group >> >>", "Type", nullptr},
      {"<< /Types /Page >>", "Type", nullptr},
      {"<< /A 1 >> /Type /Page", "Type", nullptr},
  };
  for (const Seek& s : seeks) {
    SCOPED_TRACE(std::string(s.text) + " / " + s.key);
    w.zzPrsInitBuffer(s.text);
    // A cursor away from its starting place shows that a miss leaves it alone.
    w.CodeCursor = 3;
    ASSERT_EQ(w.zzPrsSeekToken(s.key, 1), s.value != nullptr);
    if (s.value) {
      EXPECT_EQ(w.zzPrsReadValue(false), s.value);
    } else {
      EXPECT_EQ(w.CodeCursor, 3);
    }
  }
  // The buffer still holds the last text of the loop, 22 characters long, so the 100 below lies
  // beyond its end.
  w.CodeCursor = 5;
  EXPECT_FALSE(w.zzPrsSeekToken("Missing", 1));
  EXPECT_FALSE(w.zzPrsSeekToken("Length", 100));
  EXPECT_EQ(w.CodeCursor, 5);
}

TEST(ImportReader, InheritedValuesAndFollowedReferences) {
  TempDir dir;
  // Page 3's parent 2 holds the box and the resources (6); object 7 is the number 345, 8 points
  // back to itself as its own parent.
  writeFile(dir / "f.pdf",
            buildPdf({"<< /Type /Catalog /Pages 2 0 R >>",
                      "<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 595 842] /Resources 6 0 R >>",
                      "<< /Type /Page /Parent 2 0 R /Contents 4 0 R >>", "", "", "<< /Font << /F1 5 0 R >> >>", "345",
                      "<< /Parent 8 0 R >>"},
                     "/Root 1 0 R"));
  Importer w;
  ASSERT_EQ(w.GetInfo((dir / "f.pdf").string()), 1);
  // GetInfo has filled the object table; the calls below look objects up in it and need a reader
  // on the same file.
  w.mvarImpFileBinaryStream = std::make_unique<qv::ImportFileReader>(dir / "f.pdf");
  const std::string page = w.zzPrsReadParam(3);
  // A lookup reads further objects while its caller is in the middle of a text, so it must put the
  // caller's buffer and cursor back. The checks after the lookups compare with these two values.
  w.zzPrsInitBuffer("kept");
  w.CodeCursor = 3;
  EXPECT_EQ(w.zzPrsRecurseValue(page, "MediaBox"), "[0 0 595 842]");
  // A followed reference: its first line end a blank, the second kept.
  EXPECT_EQ(w.zzPrsRecurseValue(page, "Resources"), " << /Font << /F1 5 0 R >> >>\n");
  // The dictionary's own box wins over the one in its parent, object 2.
  EXPECT_EQ(w.zzPrsRecurseValue("<< /MediaBox [1 2 3 4] /Parent 2 0 R >>", "MediaBox"), "[1 2 3 4]");
  EXPECT_EQ(w.zzPrsRecurseValue(page, "Rotate"), "");
  EXPECT_EQ(w.zzPrsRecurseValue("<< /Parent /None >>", "MediaBox"), "");
  EXPECT_EQ(w.zzPrsRecurseValue(w.zzPrsReadParam(8), "MediaBox"), "");  // a ring of parents ends
  EXPECT_EQ(w.CodeBuffer, "kept");
  EXPECT_EQ(w.CodeCursor, 3);
  struct Case {
    std::string text;
    std::string value;
    std::int64_t cursor;
  };
  // A direct number comes back as text, while "7 0 R" yields the body of object 7 and leaves the
  // cursor on the R at 5. Two numbers without an R give an empty text; a text that starts with no
  // number gives "0" and the cursor does not move.
  for (const Case& c : std::vector<Case>{{"345/Filter", "345", 4}, {"7 0 R", " 345\n", 5}, {"12 0 /X", "", 6}, {"/X", "0", 1}}) {
    w.zzPrsInitBuffer(c.text);
    EXPECT_EQ(w.zzPrsReadRecurseRef(), c.value) << c.text;
    EXPECT_EQ(w.CodeCursor, c.cursor) << c.text;
  }
}

TEST(ImportReader, CrossReferenceSections) {
  TempDir dir;
  // The worked example: a section at byte 612 with six records, then an update at 814 (object 3
  // again, object 6 new) whose section at 980 points back at 612.
  auto record = [](std::int64_t offset) {
    // Keeping the last ten characters pads the offset: 814 becomes 0000000814. With generation,
    // letter and CR LF the record has the 20 bytes that the PDF format fixes.
    std::string d = "0000000000" + std::to_string(offset);
    return d.substr(d.size() - 10) + " 00000 n\r\n";
  };
  // Nine header bytes and 603 blanks put "xref" at byte 612. The listed offsets hold no objects,
  // as only tables and trailers are read here.
  std::string file = "%PDF-1.4\n" + std::string(603, ' ');
  ASSERT_EQ(file.size(), 612u);
  file += "xref\r\n0 6\r\n0000000000 65535 f\r\n" + record(15) + record(74) + record(120) + record(179) + record(301) +
          "trailer\r\n<< /Size 6 /Root 1 0 R /Info 5 0 R >>\r\nstartxref\r\n612\r\n%%EOF\r\n";
  const std::size_t olderEnd = file.size();
  // The older part ends exactly at byte 814, so this padding is empty. The subtraction is
  // unsigned: if the older part grew, it would wrap to a huge count and the string constructor
  // would throw.
  file += std::string(814 - olderEnd, ' ');
  file += std::string(980 - 814, ' ');
  file += "xref\r\n0 1\r\n0000000000 65535 f\r\n3 1\r\n" + record(814) + "6 1\r\n" + record(900) +
          "trailer\r\n<< /Size 7 /Root 1 0 R /Info 5 0 R /Prev 612 >>\r\nstartxref\r\n980\r\n%%EOF\r\n";
  writeFile(dir / "x.pdf", file);
  Importer w;
  w.openForReading(dir / "x.pdf");
  std::int64_t root = 0, info = 0;
  // The result tells whether /Encrypt was met. Six records fill slots 0 to 5, and /Size 6
  // stretches the table by a slot 6 with offset 0.
  EXPECT_FALSE(w.zzPrsReadXREF(612, root, info));
  EXPECT_EQ(w.current().ObjOffset, (std::vector<std::int64_t>{0, 15, 74, 120, 179, 301, 0}));
  EXPECT_EQ(w.current().ObjNewId, std::vector<std::int64_t>(7, 0));
  EXPECT_EQ(root, 1);
  EXPECT_EQ(info, 5);

  // Opening again cuts the tables back to one slot, so no entry of the first read can hide one
  // that the second fails to set.
  w.openForReading(dir / "x.pdf");
  root = info = 0;
  EXPECT_FALSE(w.zzPrsReadXREF(980, root, info));
  // Object 3 keeps 814 although the older section, reached through /Prev, lists it at 120: the
  // newer entry wins.
  EXPECT_EQ(w.current().ObjOffset, (std::vector<std::int64_t>{0, 15, 74, 814, 179, 301, 900, 0}));
  EXPECT_EQ(root, 1);
  // An offset that points at the line end in front of "xref" finds it; one past the end, or at
  // something else, reads nothing.
  w.openForReading(dir / "x.pdf");
  EXPECT_FALSE(w.zzPrsReadXREF(610, root, info));
  EXPECT_EQ(w.current().ObjOffset.size(), 7u);
  w.openForReading(dir / "x.pdf");
  EXPECT_FALSE(w.zzPrsReadXREF(100000, root, info));
  EXPECT_EQ(w.current().ObjOffset.size(), 1u);
  // A header 0 11 with /Size 6 keeps upper bound 10.
  writeFile(dir / "y.pdf", "%PDF-1.4\nxref\n0 11\n" + std::string(11, ' ') + [&] {
    std::string r;
    for (int i = 0; i < 11; ++i) r += record(i == 0 ? 0 : 100 + i);
    return r;
  }() + "trailer\n<< /Size 6 /Encrypt 9 0 R >>\n");
  w.openForReading(dir / "y.pdf");
  EXPECT_TRUE(w.zzPrsReadXREF(9, root, info));  // /Encrypt: true at once
  EXPECT_EQ(w.current().ObjOffset.size(), 11u);
}

TEST(ImportReader, ObjectTexts) {
  TempDir dir;
  const std::string longDictionary = "<< /Pad (" + std::string(1100, 'x') + ") /Length 5 /Filter /FlateDecode >>";
  std::string file = "%PDF-1.4\n";
  // Offsets by object number, 0 where there is no object. With 20 slots, number 15 tests an empty
  // entry and 99 a number past the end.
  std::vector<std::int64_t> at(20, 0);
  auto add = [&](int n, const std::string& text) {
    at[n] = static_cast<std::int64_t>(file.size());
    file += text;
  };
  add(1, "1 0 obj\n<< /Length 5 /Filter /FlateDecode >>\nstream\nABCDE\nendstream\nendobj\n");
  add(2, "2 0 obj\r\n<< /Length 5 /Filter /FlateDecode >>\r\nstream\r\nABCDE\r\nendstream\r\nendobj\r\n");
  add(3, "3 0 obj 612 endobj\n");
  add(4, "4 0 obj\n345\nendobj\r");
  add(5, "5 0 obj\n" + longDictionary + "\nstream \nVWXYZ\nendstream\nendobj\n");
  // The length is itself a reference: object 4 holds 345, so 345 bytes must come back, which takes
  // a second object lookup in the middle of the first.
  add(6, "6 0 obj\n<< /Length 4 0 R >>\nstream\n" + std::string(345, 'q') + "\nendstream\nendobj\n");
  // /Length1 must not pass for /Length, so no stream data is delivered.
  add(7, "7 0 obj\n<< /Length1 100 >>\nstream\nabc\nendstream\nendobj\n");
  add(8, "8 0 obj\n<< /Length 3 >>\nstream\nabc\nendstream\nendobj\n");
  add(9, "10 0 obj\n(not object nine)\nendobj\n");
  add(10, "10 0 obj\n<< /Unended true >>\n");
  writeFile(dir / "o.pdf", file);
  Importer w;
  w.openForReading(dir / "o.pdf");
  // The file has no cross-reference table, so the test fills the descriptor itself. Casting const
  // away is defined here because the descriptor lives in a vector that is not const.
  auto& table = const_cast<pdfFileDescriptor&>(w.current());
  table.ObjOffset = at;
  table.ObjNewId.assign(at.size(), 0);
  w.zzPrsInitBuffer("outer");
  w.CodeCursor = 2;

  struct Case {
    int number;
    bool want;
    std::string text, filter, bytes;
    bool flag;
  };
  // The word keep marks outputs that must stay untouched: the filter when there is none or no
  // stream is wanted, and the bytes when none are delivered. The text runs from obj to stream or
  // endobj with its line ends, except that object 2, written with CR LF, comes back without them.
  const std::vector<Case> cases = {
      {1, true, "\n<< /Length 5 /Filter /FlateDecode >>\n", "/FlateDecode", "ABCDE", true},
      {1, false, "\n<< /Length 5 /Filter /FlateDecode >>\n", "keep", "keep", false},
      {2, true, "<< /Length 5 /Filter /FlateDecode >>", "/FlateDecode", "ABCDE", true},
      {3, false, " 612 ", "keep", "keep", false},
      {4, true, "\n345\n", "keep", "keep", false},
      {5, true, "\n" + longDictionary + "\n", "/FlateDecode", "VWXYZ", true},
      {6, true, "\n<< /Length 4 0 R >>\n", "keep", std::string(345, 'q'), true},
      {7, true, "\n<< /Length1 100 >>\n", "keep", "keep", false},
      {8, true, "\n<< /Length 3 >>\n", "keep", "abc", true},
      {9, true, "", "keep", "keep", false},   // the number before "obj" is another object's
      {10, true, "", "keep", "keep", false},  // no end before the end of the file
      {15, true, "", "keep", "keep", false},  // not in the table
      {99, true, "", "keep", "keep", false},  // beyond the table
  };
  for (const Case& c : cases) {
    std::string text = "x", filter = "keep";
    std::vector<std::uint8_t> bytes = {'k', 'e', 'e', 'p'};
    // The flag goes in as the wish for stream data and comes out as whether data was read.
    bool flag = c.want;
    w.zzPrsReadObj(c.number, text, flag, bytes, filter);
    EXPECT_EQ(text, c.text) << c.number;
    EXPECT_EQ(flag, c.flag) << c.number;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes) << c.number;
    EXPECT_EQ(filter, c.filter) << c.number;
  }
  EXPECT_EQ(w.CodeBuffer, "outer");
  EXPECT_EQ(w.CodeCursor, 2);
}

TEST(ImportReader, PageTreeOrder) {
  TempDir dir;
  // Root: a page, a Pages node with two pages, a page; a node listed twice is walked once; a
  // child without /Type and one of another type are passed over; the page's own /Type decides,
  // not that of an inline dictionary written before it.
  writeFile(dir / "t.pdf",
            buildPdf({"<< /Type /Catalog /Pages 2 0 R >>",
                      "<< /Type /Pages /Kids [3 0 R 4 0 R 7 0 R 4 0 R 8 0 R 9 0 R 10 0 R] >>",
                      "<< /Type /Page >>", "<< /Type /Pages /Kids [5 0 R 6 0 R] >>", "<< /Type /Page >>",
                      "<< /Type /Page >>", "<< /Type /Page >>", "<< /Kids [3 0 R] >>", "<< /Type /Font >>",
                      "<< /X << /Type /Font >> /Type /Page >>"},
                     "/Root 1 0 R"));
  Importer w;
  // Node 4 opens into 5 and 6 at its first mention, so the pages are 3, 5, 6, 7 and 10.
  EXPECT_EQ(w.GetInfo((dir / "t.pdf").string()), 5);
  std::vector<std::int64_t> ids;
  for (const auto& p : w.current().Pages) ids.push_back(p.ObjId);
  // Slot 0 of Pages belongs to no page, hence the leading 0.
  EXPECT_EQ(ids, (std::vector<std::int64_t>{0, 3, 5, 6, 7, 10}));
  // Kids written as a single reference.
  writeFile(dir / "s.pdf", buildPdf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids 3 0 R >>",
                                     "<< /Type /Page >>"},
                                    "/Root 1 0 R"));
  EXPECT_EQ(w.GetInfo((dir / "s.pdf").string()), 1);
}

TEST(ImportReader, ReferencesAndStringsOfCopiedObjects) {
  struct Case {
    std::string text;
    std::vector<std::int64_t> numbers;
  };
  // Gaps may be blanks, tabs or line ends, and generations other than 0 are accepted. Strings, hex
  // strings and comments are passed over, which leaves only 4 in the row with the comment. The 12
  // in /F12 belongs to a name, and object 0 does not count as a target.
  const std::vector<Case> cases = {
      {"5 0 R", {5}},
      {"<< /A 5  0   R /B [12345 0 R 6 0 r] >>", {5, 12345, 6}},
      {"<< /A 5 1 R /B 6 00 R /C 7\n0\tR >>", {5, 6, 7}},
      {"<< /A (see 3 0 R) /B <33> /C 4 0 R % 8 0 R\n>>", {4}},
      {"[1 2 3 0 R]", {3}},
      {"<< /F12 0 R /Zero 0 0 R >>", {}},
      {"(unclosed 3 0 R", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::int64_t> found;
    for (const auto& r : qv::findReferences(c.text)) found.push_back(r.number);
    EXPECT_EQ(found, c.numbers) << c.text;
  }
  const std::string text = "<< /T (a\\)b\\101) /H <4 1> /N /Name >>";
  // Strings are decoded, handed to the function and written back as hex: (a\)b\101) is a)bA, which
  // with the added ! makes 61 29 62 41 21. The blank inside <4 1> is ignored.
  EXPECT_EQ(qv::transformStrings(text, [](const std::string& s) { return s + "!"; }),
            "<< /T <6129624121> /H <4121> /N /Name >>");
}
