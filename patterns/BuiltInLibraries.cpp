/*
 * Hands out the built-in library texts, reading each file once, and turns the empty text left by a
 * failed read into an error only when it is parsed.
 */
#include "patterns/BuiltInLibraries.h"

#include "base/Host.h"
#include "base/SafeFiles.h"
#include "model/XmlFile.h"

namespace {

std::string readResource(const char* name) {
  try {
    return qv::readRegularFile(qv::builtInResourcesFolder() / name);
  } catch (const qv::FileReadError&) {
    return {};
  }
}

}  // namespace

const std::string& materials_default() {
  // The static is filled once, so a failed read is remembered too: the text stays empty until the
  // application restarts.
  static const std::string text = readResource("materials_default.txt");
  return text;
}

const std::string& samplers_default() {
  static const std::string text = readResource("samplers_default.txt");
  return text;
}

const std::string& hatch_default() {
  static const std::string text = readResource("hatch_default.txt");
  return text;
}

namespace qv {

void parseBuiltInLibrary(pugi::xml_document& doc, const std::string& text, const std::string& what) {
  if (text.empty()) throw XmlReadError("The built-in " + what + " is missing or empty.");
  try {
    loadXmlText(doc, text);
  } catch (const XmlReadError& e) {
    throw XmlReadError("The built-in " + what + " cannot be read: " + e.what());
  }
}

}  // namespace qv
