#include "model/XmlTextWriter.h"

#include <array>
#include <stdexcept>

namespace qv {
namespace {

// Large enough that the sink (a file) sees few writes, small enough to stay in the cache.
constexpr std::size_t kChunk = 64 * 1024;
constexpr const char* kIndent = "  ";
constexpr std::size_t kIndentLength = 2;

// What must be escaped in an attribute value, as the document writer escapes it: every control
// character (as a numeric reference: a tab or line end written plainly would read back as a
// blank), '&', '<' and '"'.
constexpr bool needsEscape(unsigned char c) { return c < 32 || c == '&' || c == '<' || c == '"'; }

// Looked up for every byte of every value written.
constexpr auto kNeedsEscape = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = needsEscape(static_cast<unsigned char>(c));
  return table;
}();

void appendEscaped(std::string& out, std::string_view value) {
  std::size_t run = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(value[i]);
    if (!kNeedsEscape[c]) continue;
    out.append(value.data() + run, i - run);
    run = i + 1;
    switch (c) {
      case '&': out.append("&amp;"); break;
      case '<': out.append("&lt;"); break;
      case '"': out.append("&quot;"); break;
      case 0: return;
      default: {
        const char ref[] = {'&', '#', static_cast<char>('0' + c / 10), static_cast<char>('0' + c % 10), ';'};
        out.append(ref, sizeof ref);
      }
    }
  }
  out.append(value.data() + run, value.size() - run);
}

}  // namespace

XmlTextWriter::XmlTextWriter(pugi::xml_writer& sink) : sink_(sink) { buffer_.reserve(kChunk + 4096); }

void XmlTextWriter::declaration() { buffer_.append("<?xml version=\"1.0\"?>\n"); }

void XmlTextWriter::indent(std::size_t depth) {
  for (std::size_t i = 0; i < depth; ++i) buffer_.append(kIndent, kIndentLength);
}

void XmlTextWriter::finishStartTag() {
  if (!startTagOpen_) return;
  buffer_.append(">\n");
  startTagOpen_ = false;
}

void XmlTextWriter::open(std::string_view tag) {
  finishStartTag();
  if (buffer_.size() >= kChunk) flush();
  indent(open_.size());
  buffer_.push_back('<');
  buffer_.append(tag);
  open_.emplace_back(tag);
  startTagOpen_ = true;
}

void XmlTextWriter::attribute(std::string_view name, std::string_view value) {
  if (!startTagOpen_) throw std::logic_error("an XML attribute written outside a start tag");
  buffer_.push_back(' ');
  buffer_.append(name);
  buffer_.append("=\"");
  appendEscaped(buffer_, value);
  buffer_.push_back('"');
}

void XmlTextWriter::close() {
  if (open_.empty()) throw std::logic_error("an XML element closed that was never opened");
  if (startTagOpen_) {
    buffer_.append(" />\n");
    startTagOpen_ = false;
  } else {
    indent(open_.size() - 1);
    buffer_.append("</");
    buffer_.append(open_.back());
    buffer_.append(">\n");
  }
  open_.pop_back();
}

void XmlTextWriter::node(pugi::xml_node node) {
  finishStartTag();
  flush();
  node.print(sink_, kIndent, pugi::format_default, pugi::encoding_utf8,
             static_cast<unsigned int>(open_.size()));
}

void XmlTextWriter::flush() {
  if (!buffer_.empty()) sink_.write(buffer_.data(), buffer_.size());
  buffer_.clear();
}

}  // namespace qv
