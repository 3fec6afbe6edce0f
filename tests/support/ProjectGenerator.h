// Projects made up from a seed, to print: boring logs that look like site work, of two classes.
// A hazard site leans on what pages get wrong: odd printed offsets and first ticks, thin layers,
// boundaries, samples, water readings and well labels at and near the page breaks and the ticks,
// samples packed close, feet and metres, unusual elevations, long texts and 200-character header
// values, laboratory values for every custom column, and fence sections with borings at awkward
// stations and borings whose ground lies far below or above the others', and crowded sections of
// fifteen borings some 0.3 to 0.5 in apart on every landscape paper. A plain site is drilled
// and logged as most are: samples 2.5 ft or more apart, layers 1 ft or more thick, a few water
// readings 2 ft or more apart (in metres where the log prints in metres: a metre stands on the
// page where a foot would), header values of at most 80 characters, borings spread along the
// section; every text of its log pages has room. One seed gives the same project on every machine and
// library.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace qv::test {

// How much depth (in a log's output units) the template's pages hold: the first log page and
// each later one. A log's page breaks fall at first, first + later, first + 2 later, ... of its
// printed depth (its depth plus its printed offset).
struct PageDepths {
  double first = 35;
  double later = 40;
};

enum class SiteClass { Plain, Hazard };

// The class of a seed's project: every third seed (1, 4, 7, ...) makes a plain site.
SiteClass siteClassOf(std::uint64_t seed);

// A material or sampler a log names that no library holds: the column that draws it (as the
// template names its type) draws nothing for it, and the job's notes name it for its log.
struct LibraryMiss {
  std::string kind;    // "material" or "sampler"
  std::string id;
  std::string log;
  std::string column;  // "Material Graphic Symbol", "Well Log" or "Sample Type"
};

struct GeneratedProject {
  std::uint64_t seed = 0;
  SiteClass site = SiteClass::Hazard;
  bool plain() const { return site == SiteClass::Plain; }
  std::string text;               // the data file
  std::vector<std::string> logs;  // each log: its name and what it leans on, one line
  std::string fencePaper;         // the paper the fence sheet is laid out and printed on
  std::vector<LibraryMiss> misses;  // a hazard site's materials and samplers no library holds
};

// A user's library for the library sheets: count entries with names of 60 to 90 characters, in
// words for materials, and as one word (joined by underscores) for hatch patterns, whose names
// are XML element names. Each library is the whole file the sheet's library reads.
struct GeneratedLibraries {
  std::vector<std::string> materialIds, hatchNames;
  std::string materialsXml, hatchXml;
};
GeneratedLibraries generateLibraries(std::uint64_t seed, std::size_t count);

// The seed's project. The page depths are the template's, so that "on a page break" lands on one.
GeneratedProject generateProject(std::uint64_t seed, const PageDepths& pages = {});

// The engine the generator draws from: std::mt19937_64's numbers are the same everywhere, and
// they are mapped to ranges here rather than by the library's distributions, whose output is
// not.
class SeededDraw {
 public:
  explicit SeededDraw(std::uint64_t seed);
  std::uint64_t raw();
  // A whole number from lo to hi, both included.
  long long between(long long lo, long long hi);
  // A number in [lo, hi).
  double real(double lo, double hi);
  // True with the chance given (0 to 1).
  bool chance(double p);
  template <typename T>
  const T& pick(const std::vector<T>& from) {
    return from[static_cast<std::size_t>(between(0, static_cast<long long>(from.size()) - 1))];
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace qv::test
