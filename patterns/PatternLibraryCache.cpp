#include "patterns/PatternLibraryCache.h"

#include "patterns/clsPatternDefinitions.h"

namespace qv {

const pugi::xml_document& PatternLibraryCache::library(bool sampler) {
  std::unique_ptr<pugi::xml_document>& slot = sampler ? samplers_ : materials_;
  if (!slot) {
    clsPatternDefinitions lib(sampler ? clsPatternDefinitions::sampler : clsPatternDefinitions::material);
    lib.Load();
    slot = std::make_unique<pugi::xml_document>(lib.GetXML(true));
  }
  return *slot;
}

}  // namespace qv
