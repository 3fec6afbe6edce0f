// What several benchmarks share: timing a piece of work in a child process with its peak memory,
// two pieces of work side by side in alternating rounds, the spread of the rounds, the process's
// own peak memory, and a scratch support folder with empty user libraries.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/AppState.h"

namespace qv::bench {

struct Measure {
  double seconds = 0;
  double cpuSeconds = 0;  // user and system time of the child: less at the mercy of other load
  long peakKiB = 0;
  long forkedWithKiB = 0;  // what the parent held resident when it forked the child, which starts with it
  bool ok = false;
};

// What the process holds resident now (not its peak).
inline long residentKilobytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Runs the work in a child process, so its peak memory is its own.
inline Measure inChild(const std::function<int()>& work) {
  const long forkedWith = residentKilobytes();
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) _exit(work());
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  Measure m;
  m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  m.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                 static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  m.peakKiB = usage.ru_maxrss;
  m.forkedWithKiB = forkedWith;
  m.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return m;
}

inline long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The median of a benchmark's rounds.
inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The least, the median and the greatest of a benchmark's rounds, so that a reader sees how far
// the rounds of a shared machine spread as well as their middle.
struct Spread {
  double min = 0, median = 0, max = 0;
};
inline Spread spread(const std::vector<double>& v) {
  if (v.empty()) return {};
  return Spread{*std::min_element(v.begin(), v.end()), median(v), *std::max_element(v.begin(), v.end())};
}
// "median (min .. max)", each figure in the given printf format.
inline std::string spreadText(const std::vector<double>& v, const char* format = "%.3f") {
  const Spread s = spread(v);
  const auto one = [format](double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return std::string(text);
  };
  return one(s.median) + " (" + one(s.min) + " .. " + one(s.max) + ")";
}

// The rounds of two pieces of work measured side by side: the wall time, processor time, peak
// memory and its own share of that peak beyond what it was forked with (in MB) of each in every
// round, and the ratios of the first to the second.
struct SideBySide {
  std::vector<double> seconds[2], cpuSeconds[2], peakMB[2], ownMB[2], ratio, cpuRatio;
  bool ok = true;  // every child finished well
};

// Runs both in child processes of their own, one after the other, round after round, taking turns
// at going first: neither always pays the first-time loads, nor always runs on the busier machine.
inline SideBySide alternate(int rounds, const std::function<int()>& first, const std::function<int()>& second) {
  SideBySide s;
  for (int r = 0; r < rounds; ++r) {
    Measure m[2];
    if (r % 2 == 0) {
      m[0] = inChild(first);
      m[1] = inChild(second);
    } else {
      m[1] = inChild(second);
      m[0] = inChild(first);
    }
    for (int k = 0; k < 2; ++k) {
      s.ok = s.ok && m[k].ok;
      s.seconds[k].push_back(m[k].seconds);
      s.cpuSeconds[k].push_back(m[k].cpuSeconds);
      s.peakMB[k].push_back(static_cast<double>(m[k].peakKiB) / 1024.0);
      s.ownMB[k].push_back(static_cast<double>(m[k].peakKiB - m[k].forkedWithKiB) / 1024.0);
    }
    s.ratio.push_back(m[0].seconds / m[1].seconds);
    s.cpuRatio.push_back(m[0].cpuSeconds / m[1].cpuSeconds);
  }
  return s;
}

inline double seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A fresh folder of this process under the system's temporary folder, made the program's
// resources folder, with a private temporary folder and empty user libraries, so only the
// built-in libraries are drawn from. Returns the folder; the caller removes it.
inline std::filesystem::path scratchSupportFolder(const std::string& name) {
  const auto dir =
      std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "tmp");
  std::filesystem::permissions(dir / "tmp", std::filesystem::perms::owner_all);
  qv::appState().fResources = dir;
  qv::appState().fTemporaryFolder = dir / "tmp";
  for (const auto& [file, root] : {std::pair<const char*, const char*>{"materials.xml", "materials"},
                                   {"samplers.xml", "samplers"},
                                   {"hatch.xml", "hatchpatterns"}})
    std::ofstream(dir / file) << "<?xml version=\"1.0\"?>\n<" << root << "/>\n";
  qv::appState().fMaterials = dir / "materials.xml";
  qv::appState().fSamplers = dir / "samplers.xml";
  qv::appState().fHatch = dir / "hatch.xml";
  return dir;
}

}  // namespace qv::bench
