#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "model/XmlFile.h"
#include "model/XmlTextWriter.h"

namespace qv {
namespace {

class StringSink : public pugi::xml_writer {
 public:
  std::string out;
  void write(const void* data, std::size_t size) override { out.append(static_cast<const char*>(data), size); }
};

// The document writer's own text, with the program's layout; without the filter every saved file
// goes through, which judges what comes out of either writer alike.
std::string documentText(const pugi::xml_document& doc) {
  StringSink sink;
  doc.save(sink, "  ", pugi::format_default, pugi::encoding_utf8);
  return sink.out;
}

// The same elements built as a document and as text: the text writer must lay them out byte for
// byte as the document writer does, whatever the values hold.
struct Pair {
  pugi::xml_document doc;
  pugi::xml_node current = doc;
  StringSink sink;
  XmlTextWriter text{sink};

  Pair() { text.declaration(); }
  void open(const char* tag) {
    current = current.append_child(tag);
    text.open(tag);
  }
  void attribute(const char* name, const std::string& value) {
    current.append_attribute(name).set_value(value.data(), value.size());
    text.attribute(name, value);
  }
  void close() {
    current = current.parent();
    text.close();
  }
  std::string written() {
    text.flush();
    return sink.out;
  }
};

TEST(XmlTextWriter, EveryByteOfAValueIsWrittenAsTheDocumentWriterWritesIt) {
  Pair p;
  p.open("Document");
  for (int c = 1; c < 256; ++c) {
    p.open("Data");
    p.attribute("Value", "a" + std::string(1, static_cast<char>(c)) + "b");
    p.close();
  }
  p.close();
  EXPECT_EQ(p.written(), documentText(p.doc));
}

TEST(XmlTextWriter, ValuesAndNestingAsTheDocumentWriterLaysThemOut) {
  const std::string values[] = {
      "",
      "plain",
      R"(Silty "SAND" & <gravel> 'wet')",
      "line one\r\nline two\ttab",
      std::string("cut at\0the NUL", 14),
      "Café, 10 µm, ±2",
      "\xC3\x28 \xFF broken UTF-8 kept as it is",
      std::string(70000, 'x') + "&",  // longer than the writer's buffer
      std::string(30000, '"'),        // each byte six when escaped
  };
  Pair p;
  p.open("Document");
  p.attribute("Title", "Quorvix");
  p.open("Empty");
  p.close();
  for (const std::string& v : values) {
    p.open("Dataset");
    p.attribute("Label", v);
    p.open("Soil_Layers");
    p.open("Data");
    p.attribute("Top", v);
    p.attribute("Description", v);
    p.close();
    p.open("Nested");
    p.open("Deeper");
    p.close();
    p.close();
    p.close();
    p.open("Water");
    p.close();
    p.close();
  }
  p.close();
  EXPECT_EQ(p.written(), documentText(p.doc));
}

// What the program does not write itself (a document's other content: text, comments, unknown
// elements and attributes) is handed on as the document writer writes it, at its depth.
TEST(XmlTextWriter, ANodeOfADocumentIsWrittenAtItsDepth) {
  pugi::xml_document part;
  loadXmlText(part, R"(<fence Scale="1 in" odd="x&quot;y"><plan show="true">Site &amp; "wells"</plan>
    <blank> </blank><!-- kept by hand --><Logs><Log name="B-1"/></Logs><empty/><deep><er><still>t</still></er></deep></fence>)",
              true);
  pugi::xml_document whole;
  pugi::xml_node root = whole.append_child("Document");
  root.append_child("Dataset").append_attribute("Label").set_value("B-1");
  root.append_copy(part.document_element());

  StringSink sink;
  XmlTextWriter text(sink);
  text.declaration();
  text.open("Document");
  text.open("Dataset");
  text.attribute("Label", "B-1");
  text.close();
  text.node(part.document_element());
  text.close();
  text.flush();
  EXPECT_EQ(sink.out, documentText(whole));
}

TEST(XmlTextWriter, MisuseIsABug) {
  StringSink sink;
  XmlTextWriter text(sink);
  EXPECT_THROW(text.close(), std::logic_error);
  EXPECT_THROW(text.attribute("a", "b"), std::logic_error);
  text.open("a");
  text.open("b");
  text.close();
  EXPECT_THROW(text.attribute("late", "x"), std::logic_error) << "an attribute after a child";
}

}  // namespace
}  // namespace qv
