// Whether a text can stand as an element or attribute name in an XML file. Names that users
// type (hatch names, line-weight names) become element and attribute names in the library
// files, and the XML writer would write anything it is given: checking before writing keeps a
// file from being saved that no reader can open again.
#pragma once

#include <string_view>

namespace qv {

// An XML 1.0 name: a letter, "_" or ":" (or any character beyond ASCII) first, then letters,
// digits, "_", ":", "-", "." (or characters beyond ASCII). Bytes beyond ASCII must be valid UTF-8.
bool isXmlName(std::string_view name);

}  // namespace qv
