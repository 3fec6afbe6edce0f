#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "model/XmlFile.h"
#include "support/TestSupport.h"

namespace qv {
namespace {

// XML 1.0 cannot hold most control characters even as references; what we write must still be
// read by strict parsers, with a blank where such a character was.
TEST(XmlFile, ControlCharactersBecomeBlanksSoStrictReadersAcceptTheFile) {
  test::TempDir dir;
  // Long enough that the writer hands the text over in several chunks, so references fall on
  // chunk boundaries too.
  std::string longValue;
  for (int i = 0; i < 6000; ++i) longValue += (i % 7 == 0) ? std::string("\x01") : std::string("a&<\t");

  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("Document");
  root.append_attribute("Label").set_value("B-1\x01\x1f\x0b end\ttab");
  root.append_child("Remarks").text().set("line\x02one\nline two\r");
  root.append_child("Long").text().set(longValue.c_str());
  saveXmlFile(doc, dir / "p.qv4");

  std::string bytes = test::readFile(dir / "p.qv4");
  EXPECT_EQ(bytes.find("&#1;"), std::string::npos);
  EXPECT_EQ(bytes.find("&#01;"), std::string::npos);

  auto check = test::runCommand("python3 -c " +
                                test::shellQuote("import sys,xml.etree.ElementTree as E; r=E.parse(sys.argv[1]).getroot(); "
                                                 "print(repr(r.get('Label')))") +
                                " " + test::shellQuote((dir / "p.qv4").string()));
  ASSERT_EQ(check.exitCode, 0) << check.output;
  EXPECT_EQ(check.output, "'B-1    end\\ttab'\n");

  pugi::xml_document back;
  loadXmlFile(back, dir / "p.qv4");
  std::string expectedLong = longValue;
  for (char& c : expectedLong)
    if (c == '\x01') c = ' ';
  EXPECT_EQ(std::string(back.child("Document").child("Long").text().get()), expectedLong);
}

// Only text that is UTF-8 is read as it stands; where a byte is not, the refusal says where.
TEST(XmlFile, TextThatIsNotUtf8IsRefusedAtItsFirstWrongByte) {
  struct Case {
    const char* name;
    std::string value;
    long wrongAt;  // from the start of the value; -1: read
  };
  const Case cases[] = {
      {"ASCII past eight bytes", "abcdefghijklmnop", -1},
      {"two, three and four bytes", "\u00B0 \u20AC \U0001F600", -1},
      {"the last code point", "\U0010FFFF", -1},
      {"a Latin-1 byte after ASCII", "abcdefghijk\xB0", 11},
      {"an overlong slash", "\xC0\xAF", 0},
      {"an overlong three-byte form", "ab\xE0\x80\xAF", 2},
      {"a surrogate", "\xED\xA0\x80", 0},
      {"past the last code point", "\xF4\x90\x80\x80", 0},
      {"a sequence cut short", "x\xE2\x82", 1},
      {"a continuation byte alone", "\x80", 0},
  };
  const std::string before = "<a v=\"";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pugi::xml_document doc;
    const std::string text = before + c.value + "\"/>";
    if (c.wrongAt < 0) {
      loadXmlText(doc, text);
      EXPECT_EQ(std::string(doc.document_element().attribute("v").value()), c.value);
      continue;
    }
    try {
      loadXmlText(doc, text);
      ADD_FAILURE() << "read";
    } catch (const XmlReadError& e) {
      EXPECT_EQ(std::string(e.what()), "The text is not readable XML: its text is not UTF-8 (at byte " +
                                           std::to_string(before.size() + c.wrongAt) + ").");
    }
  }
}

}  // namespace
}  // namespace qv
