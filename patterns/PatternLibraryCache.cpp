#include "patterns/PatternLibraryCache.h"

#include <utility>

#include "patterns/clsPatternDefinitions.h"

namespace qv {
namespace {

std::shared_ptr<PatternLibraryCache>& currentCache() {
  static std::shared_ptr<PatternLibraryCache> cache;
  return cache;
}

}  // namespace

std::shared_ptr<PatternLibraryCache> PatternLibraryCache::current() { return currentCache(); }

PatternLibraryCache::JobScope::JobScope(std::shared_ptr<PatternLibraryCache> cache)
    : previous_(std::exchange(currentCache(), std::move(cache))) {}

PatternLibraryCache::JobScope::~JobScope() { currentCache() = std::move(previous_); }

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
