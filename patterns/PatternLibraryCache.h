// The material and sampler libraries of one print job, each loaded at its first use and kept
// until the job drops the cache. Every layer of every log is drawn by a library look-up; reading
// and parsing both library files for each of them would cost far more than the drawing itself.
// A job hands one cache to all its hatch printers, so a library saved during the job shows in
// the next job.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "patterns/ztHatchTypes.h"

namespace qv {

// A library entry as the hatch printer draws it, read out of the library's document: its hatch
// layers in order, each with what it fills, where and in which colour.
struct HatchEntry {
  enum class Place { Full, Left, Right };
  struct Layer {
    // A layer without a type draws kind None: its background and nothing more.
    HatchKind kind;
    Place place = Place::Full;
    // The layer's colour text, lower-cased, as the writer takes it (HatchPrinter::writerColour).
    std::string colour;
  };
  std::vector<Layer> layers;
  // The entry's background colour text as written; empty without one.
  std::string backColor;
};

// The first element named tag ("material" or "sampler", either case) under the document's root
// whose "id" is id without regard to case, as a HatchEntry; none without such an element.
std::optional<HatchEntry> readHatchEntry(const pugi::xml_document& doc, std::string_view tag, std::string_view id);

class PatternLibraryCache {
 public:
  // The document of all entries of the material (sampler false) or sampler library, as
  // clsPatternDefinitions::GetXML(true) gives it after a Load. Throws what Load throws; a
  // failed load is tried again at the next call.
  const pugi::xml_document& library(bool sampler);

  // readHatchEntry of the material or sampler library, read once per id for the job: null when
  // the library has no such entry. Throws what library throws. The entry lives as long as the
  // cache.
  const HatchEntry* entry(bool sampler, const std::string& id);

  // Whether the material library calls the material soilType a USCS soil: the "inuscs" flag of
  // the first entry whose "id" is soilType without regard to case, true without such an entry.
  // Answered once per name for the job.
  bool materialInUscs(const std::string& soilType);

  // The cache of the print job in progress, or none. A hatch printer made while a job runs
  // takes it, so the renderers of every page share the job's one loading of each library.
  static std::shared_ptr<PatternLibraryCache> current();

  // Makes a cache the current one for the life of the scope (a print job), then puts the
  // previous one back.
  class JobScope {
   public:
    explicit JobScope(std::shared_ptr<PatternLibraryCache> cache);
    ~JobScope();
    JobScope(const JobScope&) = delete;
    JobScope& operator=(const JobScope&) = delete;

   private:
    std::shared_ptr<PatternLibraryCache> previous_;
  };

 private:
  std::unique_ptr<pugi::xml_document> materials_;
  std::unique_ptr<pugi::xml_document> samplers_;
  // Entries by the id asked for, null for none; [0] materials, [1] samplers.
  std::unordered_map<std::string, std::unique_ptr<HatchEntry>> entries_[2];
  std::unordered_map<std::string, bool> inUscs_;
};

}  // namespace qv
