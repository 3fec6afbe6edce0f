#include "model/XmlFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <system_error>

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

void loadXmlFile(pugi::xml_document& doc, const std::filesystem::path& file, bool keepComments) {
  doc.reset();
  pugi::xml_parse_result result =
      doc.load_file(file.c_str(), xmlParseOptions() | (keepComments ? pugi::parse_comments : 0u));
  if (result.status == pugi::status_file_not_found)
    throw XmlReadError("The file \"" + file.string() + "\" does not exist or cannot be opened.");
  if (result.status == pugi::status_io_error || result.status == pugi::status_out_of_memory)
    throw XmlReadError("The file \"" + file.string() + "\" could not be read.");
  if (!result)
    throw XmlReadError("The file \"" + file.string() + "\" is not a readable XML file: " + describe(result));
  if (!doc.document_element()) throw XmlReadError("The file \"" + file.string() + "\" holds no XML element.");
}

void loadXmlText(pugi::xml_document& doc, std::string_view text, bool keepComments) {
  doc.reset();
  pugi::xml_parse_result result =
      doc.load_buffer(text.data(), text.size(), xmlParseOptions() | (keepComments ? pugi::parse_comments : 0u));
  if (!result) throw XmlReadError("The text is not readable XML: " + describe(result));
  if (!doc.document_element()) throw XmlReadError("The text holds no XML element.");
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

// Writes through a temporary file beside the target, then renames it over the target; the
// produce callback hands its bytes to the sink it is given. On any failure the temporary file is
// removed, the target is untouched and FileWriteError says why.
class FdSink : public pugi::xml_writer {
 public:
  explicit FdSink(int fd) : fd_(fd) { buffer_.reserve(kBufferSize); }
  void write(const void* data, std::size_t size) override {
    // The XML writer hands over a few kilobytes at a time: gathered first, they take far fewer
    // system calls.
    if (buffer_.size() + size > kBufferSize) flush();
    if (size >= kBufferSize) {
      writeOut(static_cast<const char*>(data), size);
    } else {
      buffer_.append(static_cast<const char*>(data), size);
    }
  }
  void flush() {
    writeOut(buffer_.data(), buffer_.size());
    buffer_.clear();
  }
  int error() const { return error_; }

 private:
  static constexpr std::size_t kBufferSize = 1 << 20;

  void writeOut(const char* p, std::size_t size) {
    std::size_t total = size;
    while (size > 0 && error_ == 0) {
      ssize_t n = ::write(fd_, p, size);
      if (n < 0) {
        if (errno != EINTR) error_ = errno;
        continue;
      }
      p += n;
      size -= static_cast<std::size_t>(n);
    }
    if (error_ != 0 || total == 0) return;
    // Starts writing what is written so far to the disk while the rest is produced, so the
    // fsync at the end has less to wait for. Only a hint: the fsync still says whether it worked.
    ::sync_file_range(fd_, static_cast<off_t>(written_), static_cast<off_t>(total), SYNC_FILE_RANGE_WRITE);
    written_ += total;
  }

  int fd_;
  int error_ = 0;
  std::size_t written_ = 0;
  std::string buffer_;
};

void replaceFile(const std::filesystem::path& file, const std::function<void(FdSink&)>& produce) {
  auto fail = [&](const std::string& why) {
    throw FileWriteError("The file \"" + file.string() + "\" could not be saved: " + why);
  };
  std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  std::string pattern = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(pattern.data());
  if (fd < 0) fail(std::strerror(errno));
  std::filesystem::path temp = pattern;
  auto abandon = [&](const std::string& why) {
    if (fd >= 0) ::close(fd);
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    fail(why);
  };
  // Keep the permissions of the file being replaced; a new file gets the usual ones.
  struct stat st {};
  mode_t mode;
  if (::stat(file.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);
  FdSink sink(fd);
  try {
    produce(sink);
    sink.flush();
  } catch (const std::exception& e) {
    abandon(e.what());
  }
  if (sink.error() != 0) abandon(std::strerror(sink.error()));
  if (::fsync(fd) != 0) abandon(std::strerror(errno));
  int closed = ::close(fd);
  fd = -1;
  if (closed != 0) abandon(std::strerror(errno));
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) abandon(ec.message());
}

}  // namespace

void writeFileReplacing(const std::filesystem::path& file, std::string_view bytes) {
  replaceFile(file, [&](FdSink& sink) { sink.write(bytes.data(), bytes.size()); });
}

void saveXmlFile(const pugi::xml_document& doc, const std::filesystem::path& file) {
  replaceFile(file, [&](FdSink& sink) {
    ControlCharacterFilter filter(sink);
    doc.save(filter, kIndent, kFormat, pugi::encoding_utf8);
    filter.flush();
  });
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
