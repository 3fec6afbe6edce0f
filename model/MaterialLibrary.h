// What the log model needs to know of the material library: each material's identifier and its
// USCS flag text, in library order. The pattern libraries install the real source; until then
// the library knows no material.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qv {

struct MaterialFlags {
  std::string ID;
  std::string InUSCS;
};

// Loads the whole material library (built-in entries, then the user's). May throw whatever
// reading the library throws.
using MaterialLibraryLoader = std::function<std::vector<MaterialFlags>()>;

// Installs the loader; an empty function restores the library that knows nothing.
void setMaterialLibraryLoader(MaterialLibraryLoader loader);
std::vector<MaterialFlags> loadMaterialLibrary();

}  // namespace qv
