#include "patterns/MaterialLibrarySource.h"

#include "model/MaterialLibrary.h"
#include "patterns/clsPatternDefinitions.h"

namespace qv {

void installMaterialLibrarySource() {
  setMaterialLibraryLoader([] {
    clsPatternDefinitions lib(clsPatternDefinitions::material);
    lib.Load();
    std::vector<MaterialFlags> flags;
    flags.reserve(lib.Pattern.size());
    for (const auto& entry : lib.Pattern) flags.push_back({entry->ID, entry->InUSCS});
    return flags;
  });
}

}  // namespace qv
