// The project's fence diagram settings, kept as the project file's "fence" element. Until the
// settings themselves are modelled, the element is held whole and written back unchanged.
#pragma once

#include <pugixml.hpp>

class clsFenceOptions {
 public:
  // Settings with all their defaults: a fresh, empty "fence" element.
  clsFenceOptions();
  // Settings read from the given fence element; an absent node gives the defaults.
  explicit clsFenceOptions(pugi::xml_node fence);
  clsFenceOptions(const clsFenceOptions& other);
  clsFenceOptions& operator=(const clsFenceOptions& other);

  // A new "fence" element, the root of a document of its own, holding every setting.
  pugi::xml_document GetData() const;

 private:
  pugi::xml_document element_;
};
