// The built-in libraries shipped in the application's "Resources" folder. Each text is read at
// its first use and kept for the rest of the run; a folder or file that cannot be read gives the
// empty text, which the libraries report as a missing built-in library.
#pragma once

#include <string>

#include <pugixml.hpp>

const std::string& materials_default();
const std::string& samplers_default();
const std::string& hatch_default();

namespace qv {

// Parses a built-in library text into doc. Throws qv::XmlReadError naming the library when the
// text is empty or not well-formed.
void parseBuiltInLibrary(pugi::xml_document& doc, const std::string& text, const std::string& what);

}  // namespace qv
