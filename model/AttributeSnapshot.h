// The attributes an entry reader asks of one element, read in one walk over the element's
// attributes, answering exactly as XMLExtends.GetAttrValue does (the first attribute whose name
// matches without regard to case; missing or empty gives the default). The entry readers ask a
// dozen names of each of a project's hundred thousand elements: one walk, mostly meeting the
// names in the order they were written, instead of one walk a name saves most of their time.
// Valid while the element's attributes are not changed.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace qv {

// Whether an attribute or tag name matches a wanted name: equal once both are lower-cased.
bool xmlNameMatches(const char* name, std::size_t length, std::string_view wanted);

class AttributeSnapshot {
 public:
  static constexpr std::size_t kMostNames = 24;

  // names: what will be asked, best in the order the program writes them, no two the same
  // without regard to case, at most kMostNames. Raises NilObjectException for an absent node.
  AttributeSnapshot(pugi::xml_node node, std::span<const std::string_view> names);
  // name must be one of the names given.
  std::string get(std::string_view name, std::string_view defaultValue = "") const;

 private:
  std::span<const std::string_view> names_;
  std::array<const char*, kMostNames> values_{};  // each name's value; none when no attribute matches
  mutable std::size_t asked_ = 0;                 // where the name asked next is looked for first
};

}  // namespace qv
