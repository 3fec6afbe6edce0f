/*
 * Answers look-ups in the two pattern libraries from documents kept in memory. A request for an
 * entry goes through the map of earlier answers, then to the parsed document, which is loaded if
 * its slot is still empty, and from there to readHatchEntry, which turns the XML into plain layer
 * data. The current cache sits in one process-wide slot that JobScope swaps and restores, so
 * nested scopes must end in reverse order.
 */
#include "patterns/PatternLibraryCache.h"

#include <utility>

#include "base/TextUtil.h"
#include "model/XMLExtends.h"
#include "patterns/HatchPrinter.h"
#include "patterns/clsPatternDefinitions.h"

namespace qv {
namespace {

// The text of the first child element named tag, without regard to case; empty without one.
std::string childText(pugi::xml_node node, std::string_view tag) {
  // The first match decides, even when its content is empty; later siblings of the same name are
  // not looked at.
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element && equalsIgnoreCase(child.name(), tag)) return XMLExtends::Content(child);
  return {};
}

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
    // The slot is filled only once Load and GetXML have both returned, so an exception leaves it
    // null and the next call starts over.
    slot = std::make_unique<pugi::xml_document>(lib.GetXML(true));
  }
  return *slot;
}

const HatchEntry* PatternLibraryCache::entry(bool sampler, const std::string& id) {
  auto& entries = entries_[sampler ? 1 : 0];
  if (auto found = entries.find(id); found != entries.end()) return found->second.get();
  // Read before the map is touched: were the slot made first, a throwing load would leave a null
  // behind that later calls take for "no such entry".
  std::optional<HatchEntry> read = readHatchEntry(library(sampler), sampler ? "sampler" : "material", id);
  // Keys are compared exactly, so "Clay" and "CLAY" each get their own copy of the same element.
  // The entry is held by pointer and stays put when the map grows.
  auto& slot = entries[id];
  if (read) slot = std::make_unique<HatchEntry>(std::move(*read));
  return slot.get();
}

bool PatternLibraryCache::materialInUscs(const std::string& soilType) {
  if (auto found = inUscs_.find(soilType); found != inUscs_.end()) return found->second;
  bool answer = true;
  for (pugi::xml_node entry : library(false).document_element().children()) {
    if (equalsIgnoreCase(entry.child("id").text().as_string(), soilType)) {
      answer = XMLExtends::ToBoolean(entry.child("inuscs").text().as_string());
      break;
    }
  }
  inUscs_.emplace(soilType, answer);
  return answer;
}

std::optional<HatchEntry> readHatchEntry(const pugi::xml_document& doc, std::string_view tag, std::string_view id) {
  pugi::xml_node entry;
  for (pugi::xml_node child = doc.document_element().first_child(); child && !entry; child = child.next_sibling())
    if (child.type() == pugi::node_element && equalsIgnoreCase(child.name(), tag) &&
        equalsIgnoreCase(childText(child, "id"), id))
      entry = child;
  if (!entry) return std::nullopt;

  HatchEntry read;
  for (pugi::xml_node layer = entry.first_child(); layer; layer = layer.next_sibling()) {
    if (layer.type() != pugi::node_element || !equalsIgnoreCase(layer.name(), "hatch")) continue;
    HatchEntry::Layer& out = read.layers.emplace_back();
    out.kind = hatchKindForType(childText(layer, "type"));
    // A named pattern without a name has nothing to look up, so it becomes None here.
    if (out.kind.type == ztHatchTypes::NamedPattern && out.kind.patternName.empty()) out.kind.type = ztHatchTypes::None;
    // Other text, or no location at all, leaves the layer at Full.
    const std::string location = toLowerCase(childText(layer, "location"));
    if (location == "left") out.place = HatchEntry::Place::Left;
    else if (location == "right") out.place = HatchEntry::Place::Right;
    out.colour = HatchPrinter::writerColour(toLowerCase(childText(layer, "color")));
  }
  read.backColor = childText(entry, "backcolor");
  return read;
}

}  // namespace qv
