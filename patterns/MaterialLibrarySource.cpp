#include "patterns/MaterialLibrarySource.h"

#include "model/MaterialLibrary.h"
#include "patterns/PatternLibraryCache.h"
#include "patterns/clsPatternDefinitions.h"

namespace qv {

void installMaterialLibrarySource() {
  setMaterialLibraryLoader([] {
    std::vector<MaterialFlags> flags;
    // During a print job the job's one loading of the library answers; the layers of a long
    // project would otherwise read the library files once each.
    if (auto cache = PatternLibraryCache::current()) {
      for (pugi::xml_node entry : cache->library(false).document_element().children())
        flags.push_back({entry.child("id").text().get(), entry.child("inuscs").text().get()});
      return flags;
    }
    clsPatternDefinitions lib(clsPatternDefinitions::material);
    lib.Load();
    flags.reserve(lib.Pattern.size());
    for (const auto& entry : lib.Pattern) flags.push_back({entry->ID, entry->InUSCS});
    return flags;
  });
}

}  // namespace qv
