// Parsing and saving XML documents the same way everywhere: one set of parse options (so an
// element holding only a blank keeps it), UTF-8 output with two-blank indentation, and saving
// through a working file in the same folder so a failed save never replaces a good file.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace qv {

// Outside XML that cannot be read: the message names the file (or "text") and what is wrong.
class XmlReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file that could not be written; the file that was there is left as it was. errorNumber() is
// the system's number, or 0 for a reason of our own.
class FileWriteError : public std::runtime_error {
 public:
  explicit FileWriteError(const std::string& message, int errorNumber = 0)
      : std::runtime_error(message), errorNumber_(errorNumber) {}
  int errorNumber() const { return errorNumber_; }

 private:
  int errorNumber_;
};

unsigned int xmlParseOptions();

// Replaces the document's content. Throws XmlReadError when the file cannot be read, is not a
// regular file (a folder, a FIFO, a device), is not well-formed XML with a root element, or nests
// its elements far deeper than any file of the program does. keepComments keeps comments as nodes, for files that are
// rewritten in place and must keep what their authors wrote (page templates).
void loadXmlFile(pugi::xml_document& doc, const std::filesystem::path& file, bool keepComments = false);
void loadXmlText(pugi::xml_document& doc, std::string_view text, bool keepComments = false);

// The document (or one node with its descendants) as the text the file writer would produce.
std::string xmlText(const pugi::xml_document& doc);
std::string xmlText(pugi::xml_node node);

// Writes the document to a working file beside the target and renames it onto the target once it
// is synced (ReplacingFile: a link has the file it points at replaced; the replaced file's mode is
// kept; working files a killed save left are removed). Throws FileWriteError with the system's
// reason; the target is then untouched.
void saveXmlFile(const pugi::xml_document& doc, const std::filesystem::path& file);

// Saves the text produce hands to its sink the same way, through the same filter of control
// characters, for a file written straight from a model (XmlTextWriter). What produce throws
// reaches the caller as it was thrown, not as a FileWriteError; the target is untouched then too.
void saveXmlText(const std::filesystem::path& file, const std::function<void(pugi::xml_writer&)>& produce);

// Writes bytes the same safe way.
void writeFileReplacing(const std::filesystem::path& file, std::string_view bytes);

}  // namespace qv

namespace qv {

// The element children of node whose tag matches without regard to case, in document order.
// One pass: the readers of long lists walk them through this.
std::vector<pugi::xml_node> childrenWithTag(pugi::xml_node node, std::string_view tag);

}  // namespace qv
