// The attributes of one element, read once, answering lookups exactly as XMLExtends.GetAttrValue
// does (first attribute whose name matches without regard to case; missing or empty gives the
// default). The entry readers ask a dozen names of every element, so walking the element's
// attributes through the XML library once instead of once per name saves most of their time.
// Valid while the element's attributes are not changed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace qv {

// Whether an attribute or tag name matches a wanted name: equal once both are lower-cased.
bool xmlNameMatches(const char* name, std::size_t length, std::string_view wanted);

class AttributeSnapshot {
 public:
  // Raises NilObjectException for an absent node.
  explicit AttributeSnapshot(pugi::xml_node node);
  std::string get(std::string_view name, std::string_view defaultValue = "") const;

 private:
  struct Entry {
    const char* name;
    std::size_t length;
    const char* value;
    // The first byte as folding leaves it: two names whose first bytes differ here never match.
    unsigned char first;
  };
  std::vector<Entry> entries_;
};

}  // namespace qv
