// Writes a long drawing-heavy document and reports time (on the clock, and the processor time,
// which other load on a shared machine disturbs less), peak memory and file size.
// 50 pages of 2,000 lines, rectangles and 40-character text runs each, then 30 tiling patterns.
// Peak memory is sampled after the first 5 pages and at the end: it must not grow with pages,
// since each page's content leaves memory when the page is written.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/NumberText.h"
#include "pdf/veDAD.h"

namespace {

long peakKiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  const int pages = argc > 1 ? static_cast<int>(qv::parseInteger(argv[1])) : 50;
  const int perPage = 2000;
  // A second argument keeps the file there, for looking at it.
  const bool keep = argc > 2;
  // A name of this process's own, so that two people running the benchmark do not share a file.
  const auto file = keep ? std::filesystem::path(argv[2])
                         : std::filesystem::temp_directory_path() / ("bench_drawing_" + std::to_string(getpid()) + ".pdf");
  const double cpuStart = cpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  long peakEarly = 0;
  {
    veDAD w;
    w.BeginDoc(file.string());
    const std::string run = "Silty CLAY, trace fine sand, moist, 12.5";  // 40 characters
    for (int p = 1; p <= pages; ++p) {
      w.BeginPage(0);
      w.SetLineWidth(0.005f);
      w.SetFont("Arial", 6, 0, 0);
      for (int i = 0; i < perPage; ++i) {
        const float y = 0.3f + static_cast<float>(i % 200) * 0.05f;
        const float x = 0.3f + static_cast<float>(i / 200) * 0.75f;
        switch (i % 3) {
          case 0: w.DrawLine(x, y, x + 0.6f, y, 0); break;
          case 1:
            w.SetColorFill(i % 2 ? "sand;#C08040" : "lightyellow");
            w.DrawRect(x, y, 0.6f, 0.04f, i % 2 ? 5 : 4, 0, 255);
            break;
          default: w.DrawText(x, y, run, 1); break;
        }
      }
      w.EndPage();
      if (p == 5) peakEarly = peakKiB();
    }
    for (int k = 0; k < 30; ++k) {
      w.BeginTiling(k == 0 ? "sand" : "hatch" + std::to_string(k), 0, 0, 0.25f, 0.25f, 0.25f, 0.25f, 1);
      w.SetLineWidth(0.001f);
      for (int j = 0; j < 8; ++j) w.DrawLine(0, j * 0.03125f, 0.25f, j * 0.03125f + 0.1f, 0);
      w.EndTiling();
    }
    w.EndDoc();
  }
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double cpu = cpuSeconds() - cpuStart;
  const auto size = std::filesystem::file_size(file);
  std::printf("pages: %d, items per page: %d, tiling patterns: 30\n", pages, perPage);
  std::printf("time: %s s, processor time: %s s\n", qv::formatFixed(secs, 3).c_str(), qv::formatFixed(cpu, 3).c_str());
  std::printf("peak memory after 5 pages: %ld KiB, at the end: %ld KiB\n", peakEarly, peakKiB());
  std::printf("file size: %llu bytes\n", static_cast<unsigned long long>(size));
  if (!keep) std::filesystem::remove(file);
  return 0;
}
