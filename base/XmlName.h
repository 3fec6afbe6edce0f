// Whether a text can stand as an element or attribute name in an XML file. Names that users
// type (hatch names, line-weight names) and names taken from the model (a page item's type)
// become element and attribute names in library and template files, and the XML writer would
// write anything it is given: checking before writing keeps a file from being saved that no
// reader can open again.
#pragma once

#include <string_view>

namespace qv {

// An XML 1.0 name: a name-start character (letter, "_", ":" and the name ranges beyond ASCII)
// first, then name characters (also digits, "-", "." and combining marks). The text must be
// valid UTF-8.
bool isXmlName(std::string_view name);

}  // namespace qv
