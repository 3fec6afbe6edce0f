/*
 * Keeps one table of file types, built on first use, which the accessors, registeredFileTypes()
 * and filterExtensions() read. The references and pointers handed out lead into that table, so
 * callers can hold on to them. A filter text is resolved by comparing its names with Name and
 * collecting the extensions of the matches.
 */
#include "app/FileTypes.h"

#include <algorithm>

#include "base/TextUtil.h"

namespace qv {
namespace {

FileType make(const char* name, const char* extensions, const char* macType, const char* macCreator) {
  FileType t;
  t.Name = name;
  t.Extensions = extensions;
  t.MacType = macType;
  t.MacCreator = macCreator;
  return t;
}

// The members are built before the constructor body runs, so `all` can take their addresses. It
// points into this very object: a copied Registry would hold pointers to the members of the one it
// was copied from.
struct Registry {
  FileType current = make("Quorvix Data File", ".qv4", "QV4", "QV4");
  FileType old = make("Quorvix 4 Data File", ".qvx", "QVX", "QVX");
  FileType tplTemplate = make("Quorvix Template", ".tpl", "TPL", "QVX");
  FileType tplTPL = make("Template", ".tpl", "TPL", "QVX");
  FileType jpeg = make("image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "prvw");
  FileType bmp = make("image/x-bmp", ".bmp;.dib", "BMPf", "ogle");
  FileType pdf = make("application/pdf", ".pdf", "PDF", "prvw");
  std::vector<const FileType*> all;

  Registry() {
    pdf.UTI = "com.adobe.pdf";
    all = {&current, &old, &tplTemplate, &tplTPL, &jpeg, &bmp, &pdf};
  }
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

std::vector<std::string> FileType::extensionList() const {
  std::vector<std::string> out;
  for (const std::string& part : split(Extensions, ";")) {
    std::string e = trim(part);
    // One leading point goes: ".qv4" gives "qv4", while a lone "." becomes empty and is dropped.
    if (!e.empty() && e.front() == '.') e.erase(0, 1);
    if (!e.empty()) out.push_back(e);
  }
  return out;
}

std::string FileType::extension() const {
  auto list = extensionList();
  return list.empty() ? std::string() : "." + list.front();
}

void registerFileTypes() { (void)registry(); }

const std::vector<const FileType*>& registeredFileTypes() { return registry().all; }

// Names have to equal Name exactly, as the parts are not trimmed here. "Quorvix Template;Template"
// finds two types that both hold ".tpl" and yields "tpl" once.
std::vector<std::string> filterExtensions(std::string_view filter) {
  std::vector<std::string> out;
  for (const std::string& name : split(filter, ";")) {
    for (const FileType* type : registeredFileTypes()) {
      if (type->Name != name) continue;
      for (const std::string& e : type->extensionList())
        if (std::find(out.begin(), out.end(), e) == out.end()) out.push_back(e);
    }
  }
  return out;
}

}  // namespace qv

const qv::FileType& QuorvixDataFileType::Current() { return qv::registry().current; }
const qv::FileType& QuorvixDataFileType::Old() { return qv::registry().old; }
const qv::FileType& QuorvixTemplateFileType::Template() { return qv::registry().tplTemplate; }
const qv::FileType& QuorvixTemplateFileType::TPL() { return qv::registry().tplTPL; }
const qv::FileType& SupportedImages::Jpeg() { return qv::registry().jpeg; }
const qv::FileType& SupportedImages::ImageXBmp() { return qv::registry().bmp; }
const qv::FileType& ExportFileType::Pdf() { return qv::registry().pdf; }
