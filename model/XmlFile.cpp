#include "model/XmlFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <exception>
#include <functional>
#include <new>
#include <system_error>

#include "base/SafeFiles.h"
#include "base/TextUtil.h"
#include "pdf/PdfText.h"

namespace qv {
namespace {

std::string describe(const pugi::xml_parse_result& result) {
  return std::string(result.description()) + " (at byte " + std::to_string(result.offset) + ")";
}

// XML 1.0 has no way to hold control characters other than tab, line feed and carriage return,
// not even as character references, so a file holding "&#1;" is rejected by strict readers. A
// value pasted with such a character keeps its text with a blank in its place, the same repair
// the program makes when it reads an old file holding vertical tabs. This filter sits between
// the document and every sink, and holds back an unfinished "&#..." at the end of a chunk.
class ControlCharacterFilter : public pugi::xml_writer {
 public:
  explicit ControlCharacterFilter(pugi::xml_writer& next) : next_(next) {}
  ~ControlCharacterFilter() override = default;

  void write(const void* data, std::size_t size) override {
    // Most chunks hold no forbidden reference and nothing is held back from the one before:
    // they go through as they came, without being copied.
    if (pending_.empty()) {
      std::string_view in(static_cast<const char*>(data), size);
      pending_.assign(in.substr(pass(in)));
    } else {
      pending_.append(static_cast<const char*>(data), size);
      pending_.erase(0, pass(pending_));
    }
  }

  void flush() {
    if (!pending_.empty()) next_.write(pending_.data(), pending_.size());
    pending_.clear();
  }

 private:
  // Hands the filtered bytes of in to the next sink in one write and returns how many bytes of
  // in it used; the rest is an unfinished "&#..." to be completed by the next chunk.
  std::size_t pass(std::string_view in) {
    std::size_t i = 0, copied = 0;
    bool changed = false;
    while (i < in.size()) {
      const void* amp = std::memchr(in.data() + i, '&', in.size() - i);
      if (!amp) {
        i = in.size();
        break;
      }
      i = static_cast<std::size_t>(static_cast<const char*>(amp) - in.data());
      // A character reference is at most "&#NN;" for the characters pugixml escapes this way.
      std::size_t end = in.find(';', i);
      if (end == std::string_view::npos) {
        if (in.size() - i < 6) break;  // may be completed by the next chunk
        ++i;
        continue;
      }
      if (isForbiddenReference(in.substr(i, end - i + 1))) {
        if (!changed) out_.clear();
        out_.append(in.data() + copied, i - copied);
        out_.push_back(' ');
        copied = end + 1;
        changed = true;
      }
      i = end + 1;
    }
    if (!changed) {
      if (i > 0) next_.write(in.data(), i);
    } else {
      out_.append(in.data() + copied, i - copied);
      next_.write(out_.data(), out_.size());
    }
    return i;
  }

  static bool isForbiddenReference(std::string_view ref) {
    if (ref.size() < 4 || ref[1] != '#') return false;
    int code = 0;
    for (std::size_t k = 2; k + 1 < ref.size(); ++k) {
      if (ref[k] < '0' || ref[k] > '9' || k > 4) return false;
      code = code * 10 + (ref[k] - '0');
    }
    return code < 32 && code != 9 && code != 10 && code != 13;
  }

  pugi::xml_writer& next_;
  std::string pending_;
  std::string out_;
};

class StringWriter : public pugi::xml_writer {
 public:
  std::string out;
  void write(const void* data, std::size_t size) override { out.append(static_cast<const char*>(data), size); }
};

constexpr const char* kIndent = "  ";
constexpr unsigned int kFormat = pugi::format_default;

}  // namespace

unsigned int xmlParseOptions() { return pugi::parse_default | pugi::parse_ws_pcdata_single; }

namespace {

// Files of the program are a few levels deep. A document nested far deeper is refused when it is
// read: kept whole and saved indented, its size would grow with the square of its depth.
constexpr int kDeepestNesting = 512;

bool nestedTooDeeply(const pugi::xml_document& doc) {
  int depth = 0;
  pugi::xml_node node = doc.first_child();
  while (node) {
    if (node.first_child()) {
      node = node.first_child();
      if (++depth > kDeepestNesting) return true;
      continue;
    }
    while (node && !node.next_sibling()) {
      node = node.parent();
      --depth;
    }
    if (node) node = node.next_sibling();
  }
  return false;
}

const std::string kTooDeep =
    "elements are nested more than " + std::to_string(kDeepestNesting) + " deep, which no file of the program is";

// The program reads and writes UTF-8 only, but files written by other programs may say in their
// declaration that they are Windows-1252 or ISO-8859-1, one byte a character. Such a file is turned
// into UTF-8 before it is parsed (ISO-8859-1 read as Windows-1252, as every browser does: its bytes
// 0x80-0x9F are control characters nobody means), so that its "°" stays "°" and is saved as UTF-8.
// A file in UTF-16 or UTF-32 (a byte order mark, or a first "<" of two or four bytes) is left to
// pugixml, which reads those. Anything else must be UTF-8: bytes that are not are refused, since
// read as they are they would be written back as a file no XML reader takes.
enum class ByteForm { Utf8, SingleByte, Wide };

bool startsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }
bool isXmlBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

ByteForm byteFormOf(std::string_view bytes, std::string& declared) {
  using namespace std::string_view_literals;
  if (startsWith(bytes, "\xEF\xBB\xBF"sv)) return ByteForm::Utf8;
  if (startsWith(bytes, "\xFE\xFF"sv) || startsWith(bytes, "\xFF\xFE"sv) || startsWith(bytes, "\0\0\xFE\xFF"sv) ||
      startsWith(bytes, "<\0"sv) || startsWith(bytes, "\0<"sv) || startsWith(bytes, "\0\0\0<"sv))
    return ByteForm::Wide;
  if (!startsWith(bytes, "<?xml"sv) || bytes.size() < 6 || !isXmlBlank(bytes[5])) return ByteForm::Utf8;
  std::string_view decl = bytes.substr(0, bytes.find("?>"));
  std::size_t at = decl.find("encoding");
  if (at == std::string_view::npos) return ByteForm::Utf8;
  std::size_t i = at + 8;
  auto blanks = [&] {
    while (i < decl.size() && isXmlBlank(decl[i])) ++i;
  };
  blanks();
  if (i >= decl.size() || decl[i] != '=') return ByteForm::Utf8;
  ++i;
  blanks();
  if (i >= decl.size() || (decl[i] != '"' && decl[i] != '\'')) return ByteForm::Utf8;
  std::size_t end = decl.find(decl[i], i + 1);
  if (end == std::string_view::npos) return ByteForm::Utf8;
  declared = std::string(decl.substr(i + 1, end - i - 1));
  for (const char* name : {"windows-1252", "cp1252", "x-cp1252", "iso-8859-1", "iso8859-1", "iso_8859-1", "latin1",
                           "latin-1", "l1"})
    if (equalsIgnoreCase(declared, name)) return ByteForm::SingleByte;
  return ByteForm::Utf8;
}

// Where the bytes stop being UTF-8 (overlong forms, surrogates and code points past U+10FFFF
// included), or npos.
std::size_t firstNonUtf8Byte(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    // Project files are mostly ASCII: eight bytes at a time while no byte has its high bit.
    std::uint64_t eight = 0;
    while (i + 8 <= n && (std::memcpy(&eight, p + i, 8), (eight & 0x8080808080808080ull) == 0)) i += 8;
    if (i >= n) break;
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (len == 0 || i + len > n) return i;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
    if (p[i + 1] < lo || p[i + 1] > hi) return i;
    for (std::size_t k = 2; k < len; ++k)
      if ((p[i + k] & 0xC0) != 0x80) return i;
    i += len;
  }
  return std::string_view::npos;
}

std::string singleByteAsUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80)
      out += ch;
    else
      out += encodeUtf8(winAnsiCodePoint(c));
  }
  return out;
}

// The bytes to parse, and how pugixml is to read them: UTF-8 unless they are UTF-16 or UTF-32.
// notReadable begins the message of a refusal ("The file "…" is not a readable XML file").
struct ParseInput {
  std::string converted;  // holds a single-byte file's text turned into UTF-8
  pugi::xml_encoding encoding = pugi::encoding_utf8;
  bool isConverted = false;
};

ParseInput parseInputOf(std::string_view bytes, const std::string& notReadable) {
  ParseInput input;
  std::string declared;
  switch (byteFormOf(bytes, declared)) {
    case ByteForm::Wide:
      input.encoding = pugi::encoding_auto;
      break;
    case ByteForm::SingleByte:
      input.converted = singleByteAsUtf8(bytes);
      input.isConverted = true;
      break;
    case ByteForm::Utf8:
      if (std::size_t bad = firstNonUtf8Byte(bytes); bad != std::string_view::npos)
        throw XmlReadError(notReadable + ": its text is not UTF-8" +
                           (declared.empty() ? std::string() : ", which its declaration names as \"" + declared + "\"") +
                           " (at byte " + std::to_string(bad) + ").");
      break;
  }
  return input;
}

}  // namespace

void loadXmlFile(pugi::xml_document& doc, const std::filesystem::path& file, bool keepComments) {
  doc.reset();
  // Read whole into memory the document then owns and parses in place, as pugixml's own file
  // loading does; anything but a regular file is refused (a FIFO would block forever).
  char* buffer = nullptr;
  std::size_t size = 0;
  try {
    size = readRegularFileInto(file, UINTMAX_MAX, [&](std::size_t n) {
      buffer = static_cast<char*>(pugi::get_memory_allocation_function()(n > 0 ? n : 1));
      if (!buffer) throw std::bad_alloc();
      return buffer;
    });
  } catch (const FileReadError& e) {
    if (buffer) pugi::get_memory_deallocation_function()(buffer);
    if (e.errorNumber() == ENOENT || e.errorNumber() == EACCES || e.errorNumber() == ENOTDIR)
      throw XmlReadError("The file \"" + file.string() + "\" does not exist or cannot be opened.");
    throw XmlReadError(e.what());
  } catch (const std::bad_alloc&) {
    if (buffer) pugi::get_memory_deallocation_function()(buffer);
    throw XmlReadError("The file \"" + file.string() + "\" could not be read: it does not fit in memory.");
  }
  const unsigned int options = xmlParseOptions() | (keepComments ? pugi::parse_comments : 0u);
  ParseInput input;
  try {
    input = parseInputOf(std::string_view(buffer, size), "The file \"" + file.string() + "\" is not a readable XML file");
  } catch (...) {
    pugi::get_memory_deallocation_function()(buffer);
    throw;
  }
  pugi::xml_parse_result result;
  if (input.isConverted) {
    pugi::get_memory_deallocation_function()(buffer);
    result = doc.load_buffer(input.converted.data(), input.converted.size(), options, pugi::encoding_utf8);
  } else {
    result = doc.load_buffer_inplace_own(buffer, size, options, input.encoding);
  }
  if (result.status == pugi::status_io_error || result.status == pugi::status_out_of_memory)
    throw XmlReadError("The file \"" + file.string() + "\" could not be read.");
  if (!result)
    throw XmlReadError("The file \"" + file.string() + "\" is not a readable XML file: " + describe(result));
  if (!doc.document_element()) throw XmlReadError("The file \"" + file.string() + "\" holds no XML element.");
  if (nestedTooDeeply(doc)) {
    doc.reset();
    throw XmlReadError("The file \"" + file.string() + "\" is not a readable XML file: " + kTooDeep + ".");
  }
}

void loadXmlText(pugi::xml_document& doc, std::string_view text, bool keepComments) {
  doc.reset();
  const ParseInput input = parseInputOf(text, "The text is not readable XML");
  const std::string_view bytes = input.isConverted ? std::string_view(input.converted) : text;
  pugi::xml_parse_result result = doc.load_buffer(bytes.data(), bytes.size(),
                                                  xmlParseOptions() | (keepComments ? pugi::parse_comments : 0u),
                                                  input.encoding);
  if (!result) throw XmlReadError("The text is not readable XML: " + describe(result));
  if (!doc.document_element()) throw XmlReadError("The text holds no XML element.");
  if (nestedTooDeeply(doc)) {
    doc.reset();
    throw XmlReadError("The text is not readable XML: " + kTooDeep + ".");
  }
}

std::string xmlText(const pugi::xml_document& doc) {
  StringWriter w;
  ControlCharacterFilter filter(w);
  doc.save(filter, kIndent, kFormat, pugi::encoding_utf8);
  filter.flush();
  return std::move(w.out);
}

std::string xmlText(pugi::xml_node node) {
  StringWriter w;
  ControlCharacterFilter filter(w);
  node.print(filter, kIndent, kFormat, pugi::encoding_utf8);
  filter.flush();
  return std::move(w.out);
}

namespace {

// Writes through a working file beside the target (ReplacingFile), renamed onto the target once it
// is whole and synced; the produce callback hands its bytes to the sink it is given. On any
// failure the working file is removed, the target is untouched and FileWriteError says why.
class ReplacingSink : public pugi::xml_writer {
 public:
  explicit ReplacingSink(ReplacingFile& out) : out_(out) {}
  void write(const void* data, std::size_t size) override { out_.write(static_cast<const char*>(data), size); }

 private:
  ReplacingFile& out_;
};

void replaceFile(const std::filesystem::path& file, const std::function<void(pugi::xml_writer&)>& produce) {
  try {
    ReplacingFile out(file);
    ReplacingSink sink(out);
    produce(sink);
    out.commit();
  } catch (const std::system_error& e) {
    throw FileWriteError("The file \"" + file.string() + "\" could not be saved: " + systemReason(e.code().value()),
                         e.code().value());
  } catch (const std::exception& e) {
    throw FileWriteError("The file \"" + file.string() + "\" could not be saved: " + e.what());
  }
}

}  // namespace

void writeFileReplacing(const std::filesystem::path& file, std::string_view bytes) {
  replaceFile(file, [&](pugi::xml_writer& sink) { sink.write(bytes.data(), bytes.size()); });
}

void saveXmlFile(const pugi::xml_document& doc, const std::filesystem::path& file) {
  replaceFile(file, [&](pugi::xml_writer& sink) {
    ControlCharacterFilter filter(sink);
    doc.save(filter, kIndent, kFormat, pugi::encoding_utf8);
    filter.flush();
  });
}

void saveXmlText(const std::filesystem::path& file, const std::function<void(pugi::xml_writer&)>& produce) {
  // The model's own failures (an absent entry) are not failures to write the file: they keep
  // their type, as when the document was built before the file was opened.
  std::exception_ptr fromProducer;
  try {
    replaceFile(file, [&](pugi::xml_writer& sink) {
      ControlCharacterFilter filter(sink);
      try {
        produce(filter);
      } catch (const std::system_error&) {
        throw;
      } catch (...) {
        fromProducer = std::current_exception();
        throw;
      }
      filter.flush();
    });
  } catch (const FileWriteError&) {
    if (fromProducer) std::rethrow_exception(fromProducer);
    throw;
  }
}

}  // namespace qv


namespace qv {

std::vector<pugi::xml_node> childrenWithTag(pugi::xml_node node, std::string_view tag) {
  std::vector<pugi::xml_node> out;
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
    if (equalsIgnoreCase(child.name(), tag)) out.push_back(child);
  return out;
}

}  // namespace qv
