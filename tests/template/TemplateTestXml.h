// Parsing small XML texts for the template tests, with the options the template reader uses.
#pragma once

#include <string>

#include <pugixml.hpp>

#include "model/XmlFile.h"

namespace qv::test {

inline pugi::xml_document parseXml(const std::string& text) {
  pugi::xml_document doc;
  qv::loadXmlText(doc, text, true);
  return doc;
}

// The element as the file writer writes it, for comparisons.
inline std::string xmlOf(pugi::xml_node node) { return qv::xmlText(node); }

}  // namespace qv::test
