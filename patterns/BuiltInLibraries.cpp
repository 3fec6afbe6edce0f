#include "patterns/BuiltInLibraries.h"

#include <fstream>
#include <iterator>

#include "base/Host.h"
#include "model/XmlFile.h"

namespace {

std::string readResource(const char* name) {
  std::ifstream in(qv::builtInResourcesFolder() / name, std::ios::binary);
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

const std::string& materials_default() {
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
