/*
 * Holds one loader for the whole process, replaced by one call and run afresh, uncached, by each
 * load.
 */
#include "model/MaterialLibrary.h"

namespace qv {
namespace {

// Built on first use, so other static initialisers may already install a loader.
MaterialLibraryLoader& installed() {
  static MaterialLibraryLoader loader;
  return loader;
}

}  // namespace

void setMaterialLibraryLoader(MaterialLibraryLoader loader) { installed() = std::move(loader); }

std::vector<MaterialFlags> loadMaterialLibrary() {
  const MaterialLibraryLoader& loader = installed();
  return loader ? loader() : std::vector<MaterialFlags>{};
}

}  // namespace qv
