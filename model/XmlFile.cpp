#include "model/XmlFile.h"

#include <cerrno>
#include <cstring>

#include <exception>
#include <functional>
#include <new>
#include <system_error>

#include "base/SafeFiles.h"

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
  pugi::xml_parse_result result =
      doc.load_buffer_inplace_own(buffer, size, xmlParseOptions() | (keepComments ? pugi::parse_comments : 0u));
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
  pugi::xml_parse_result result =
      doc.load_buffer(text.data(), text.size(), xmlParseOptions() | (keepComments ? pugi::parse_comments : 0u));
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

#include "base/TextUtil.h"

namespace qv {

std::vector<pugi::xml_node> childrenWithTag(pugi::xml_node node, std::string_view tag) {
  std::vector<pugi::xml_node> out;
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
    if (equalsIgnoreCase(child.name(), tag)) out.push_back(child);
  return out;
}

}  // namespace qv
