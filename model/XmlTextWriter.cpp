#include "model/XmlTextWriter.h"

#include <array>
#include <cstring>
#include <stdexcept>

namespace qv {
namespace {

// Large enough that the sink (a file) sees few writes, small enough to stay in the cache.
constexpr std::size_t kChunk = 64 * 1024;
constexpr const char* kIndent = "  ";
constexpr std::size_t kIndentLength = 2;
// The most an escaped byte takes ("&quot;").
constexpr std::size_t kLongestEscape = 6;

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

char* put(char* out, const char* text, std::size_t length) {
  std::memcpy(out, text, length);
  return out + length;
}

// Writes the escaped value (which holds no NUL) at out, which has room for kLongestEscape bytes
// each, and returns where it ends.
char* putEscaped(char* out, std::string_view value) {
  const char* run = value.data();
  const char* const end = value.data() + value.size();
  for (const char* p = run; p < end; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (!kNeedsEscape[c]) continue;
    out = put(out, run, static_cast<std::size_t>(p - run));
    run = p + 1;
    switch (c) {
      case '&': out = put(out, "&amp;", 5); break;
      case '<': out = put(out, "&lt;", 4); break;
      case '"': out = put(out, "&quot;", 6); break;
      default: {
        const char ref[] = {'&', '#', static_cast<char>('0' + c / 10), static_cast<char>('0' + c % 10), ';'};
        out = put(out, ref, sizeof ref);
      }
    }
  }
  return put(out, run, static_cast<std::size_t>(end - run));
}

}  // namespace

XmlTextWriter::XmlTextWriter(pugi::xml_writer& sink) : sink_(sink), buffer_(new char[kChunk]), capacity_(kChunk) {}

char* XmlTextWriter::room(std::size_t bytes) {
  if (size_ + bytes > capacity_) {
    flush();
    // Only a name longer than the whole buffer needs more.
    if (bytes > capacity_) {
      buffer_.reset(new char[bytes]);
      capacity_ = bytes;
    }
  }
  return buffer_.get() + size_;
}

void XmlTextWriter::append(std::string_view text) {
  char* out = room(text.size());
  size_ = static_cast<std::size_t>(put(out, text.data(), text.size()) - buffer_.get());
}

void XmlTextWriter::declaration() { append("<?xml version=\"1.0\"?>\n"); }

void XmlTextWriter::indent(std::size_t depth) {
  for (std::size_t i = 0; i < depth; ++i) append(std::string_view(kIndent, kIndentLength));
}

void XmlTextWriter::finishStartTag() {
  if (!startTagOpen_) return;
  append(">\n");
  startTagOpen_ = false;
}

void XmlTextWriter::open(std::string_view tag) {
  finishStartTag();
  indent(open_.size());
  append("<");
  append(tag);
  open_.emplace_back(tag);
  startTagOpen_ = true;
}

void XmlTextWriter::attribute(std::string_view name, std::string_view value) {
  if (!startTagOpen_) throw std::logic_error("an XML attribute written outside a start tag");
  if (const void* nul = std::memchr(value.data(), 0, value.size()))
    value = value.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - value.data()));
  char* out = room(name.size() + 3);
  *out++ = ' ';
  out = put(out, name.data(), name.size());
  *out++ = '=';
  *out++ = '"';
  size_ = static_cast<std::size_t>(out - buffer_.get());
  // A long value goes in slices, so the room asked for escaping it stays within the buffer.
  constexpr std::size_t kSlice = kChunk / kLongestEscape;
  while (!value.empty()) {
    const std::string_view slice = value.substr(0, kSlice);
    value.remove_prefix(slice.size());
    out = putEscaped(room(slice.size() * kLongestEscape), slice);
    size_ = static_cast<std::size_t>(out - buffer_.get());
  }
  append("\"");
}

void XmlTextWriter::close() {
  if (open_.empty()) throw std::logic_error("an XML element closed that was never opened");
  if (startTagOpen_) {
    append(" />\n");
    startTagOpen_ = false;
  } else {
    indent(open_.size() - 1);
    append("</");
    append(open_.back());
    append(">\n");
  }
  open_.pop_back();
}

void XmlTextWriter::node(pugi::xml_node node) {
  finishStartTag();
  flush();
  node.print(sink_, kIndent, pugi::format_default, pugi::encoding_utf8, static_cast<unsigned int>(open_.size()));
}

void XmlTextWriter::flush() {
  if (size_ > 0) sink_.write(buffer_.get(), size_);
  size_ = 0;
}

}  // namespace qv
