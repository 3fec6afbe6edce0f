// Projects made up from a seed, to print: boring logs that look like site work and lean on what
// pages get wrong: odd printed offsets and first ticks, thin layers, boundaries, samples, water
// readings and well labels at and near the page breaks and the ticks, samples packed close,
// feet and metres, unusual elevations, long texts, and fence sections with borings at awkward
// stations. One seed gives the same project on every machine and library.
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

struct GeneratedProject {
  std::uint64_t seed = 0;
  std::string text;               // the data file
  std::vector<std::string> logs;  // each log: its name and what it leans on, one line
  std::string fencePaper;         // the paper the fence sheet is laid out and printed on
};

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
