// The material and sampler libraries of one print job, each loaded at its first use and kept
// until the job drops the cache. Every layer of every log is drawn by a library look-up; reading
// and parsing both library files for each of them would cost far more than the drawing itself.
// A job hands one cache to all its hatch printers, so a library saved during the job shows in
// the next job.
#pragma once

#include <memory>

#include <pugixml.hpp>

namespace qv {

class PatternLibraryCache {
 public:
  // The document of all entries of the material (sampler false) or sampler library, as
  // clsPatternDefinitions::GetXML(true) gives it after a Load. Throws what Load throws; a
  // failed load is tried again at the next call.
  const pugi::xml_document& library(bool sampler);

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
};

}  // namespace qv
