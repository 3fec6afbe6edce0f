// Writes XML text element by element, laid out byte for byte as the program's documents are
// saved (pugixml's indented form: two blanks a level, " />" closing an element without children,
// the same escapes), straight to a sink. A project of thousands of logs is written from its
// model this way, without first building a document of it that would cost as much time and
// memory as the model itself.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace qv {

class XmlTextWriter {
 public:
  explicit XmlTextWriter(pugi::xml_writer& sink);
  XmlTextWriter(const XmlTextWriter&) = delete;
  XmlTextWriter& operator=(const XmlTextWriter&) = delete;

  // The declaration a saved document begins with.
  void declaration();
  // Starts an element inside the one open, which then holds children.
  void open(std::string_view tag);
  // An attribute of the element just opened, before any child of it. As in a document, a value
  // ends at its first NUL byte.
  void attribute(std::string_view name, std::string_view value);
  void close();
  // A node of a document with all it holds, as the document's own writer lays it out at this depth.
  void node(pugi::xml_node node);
  // Hands what is buffered to the sink; call it once the last element is closed.
  void flush();

 private:
  void finishStartTag();
  void indent(std::size_t depth);
  void append(std::string_view text);
  // Where the next bytes go, with room for as many as asked.
  char* room(std::size_t bytes);

  pugi::xml_writer& sink_;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
  std::vector<std::string> open_;  // the tags of the open elements, outermost first
  bool startTagOpen_ = false;      // the last element opened still waits for its '>' or " />"
};

}  // namespace qv
