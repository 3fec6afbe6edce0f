// Whether a text can be written as the name of an XML element (the name rules of XML 1.0, with
// the text read as UTF-8). Names taken from the model, such as a page item's type, are checked
// before a save writes anything.
#pragma once

#include <string_view>

namespace qv {

bool isXmlName(std::string_view name);

}  // namespace qv
