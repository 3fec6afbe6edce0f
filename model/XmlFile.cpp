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
  doc.save(w, kIndent, kFormat, pugi::encoding_utf8);
  return std::move(w.out);
}

std::string xmlText(pugi::xml_node node) {
  StringWriter w;
  node.print(w, kIndent, kFormat, pugi::encoding_utf8);
  return std::move(w.out);
}

namespace {

// Writes through a temporary file beside the target, then renames it over the target; the
// produce callback hands its bytes to the sink it is given. On any failure the temporary file is
// removed, the target is untouched and FileWriteError says why.
class FdSink : public pugi::xml_writer {
 public:
  explicit FdSink(int fd) : fd_(fd) {}
  void write(const void* data, std::size_t size) override {
    const char* p = static_cast<const char*>(data);
    while (size > 0 && error_ == 0) {
      ssize_t n = ::write(fd_, p, size);
      if (n < 0) {
        if (errno != EINTR) error_ = errno;
        continue;
      }
      p += n;
      size -= static_cast<std::size_t>(n);
    }
  }
  int error() const { return error_; }

 private:
  int fd_;
  int error_ = 0;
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
  replaceFile(file, [&](FdSink& sink) { doc.save(sink, kIndent, kFormat, pugi::encoding_utf8); });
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
