// Reads a source PDF file of 2,000 pages (our own writer's, compressed, one shared font) with
// GetInfo, and places every page of it into a new document, beside qpdf counting its pages and
// checking it as anchors. Every measurement runs in a child process of its own, so its time
// includes starting nothing but the work and its peak memory is its own. An optional argument
// gives another page count.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "base/NumberText.h"
#include "pdf/veDAD.h"

namespace fs = std::filesystem;

namespace {

using qv::bench::inChild;
using qv::bench::Measure;

// The best of five runs: the figure least disturbed by the other work on the machine.
Measure best(const std::function<int()>& work) {
  Measure b;
  b.seconds = 1e9;
  for (int i = 0; i < 5; ++i) {
    const Measure m = inChild(work);
    if (m.seconds < b.seconds) b = m;
  }
  return b;
}

int shell(const std::string& command) { return std::system((command + " > /dev/null 2>&1").c_str()); }

std::string quote(const fs::path& p) { return "'" + p.string() + "'"; }

void report(const char* label, const Measure& m) {
  std::printf("  %-44s %8.3f s  %8ld KiB%s\n", label, m.seconds, m.peakKiB, m.ok ? "" : "  (FAILED)");
}

}  // namespace

int main(int argc, char** argv) {
  const int pages = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
  const fs::path dir = fs::temp_directory_path() / ("bench_import_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path source = dir / "source.pdf";
  {
    veDAD w;
    w.BeginDoc(source.string());
    w.SetCompression(2 | (5 << 8), 2, 2);
    w.SetScale(0, 1);
    w.SetPaperSize(8, 0, 0);
    for (int p = 1; p <= pages; ++p) {
      w.BeginPage(0);
      w.SetFont("Helvetica", 14, 0, 0);
      for (int line = 0; line < 40; ++line)
        w.DrawText(50, 60 + 17.0f * line, "Boring B-" + qv::integerToText(p) + ", sample " + qv::integerToText(line) +
                                              ": silty clay, stiff, moist, brown", 1);
      w.DrawRect(40, 40, 532, 712, 1);
    }
    w.EndDoc();
  }
  std::printf("source: %d pages, %lld bytes, in %s\n", pages, static_cast<long long>(fs::file_size(source)), dir.c_str());

  const Measure npages = best([&] { return shell("qpdf --show-npages " + quote(source)); });
  const Measure check = best([&] { return shell("qpdf --check " + quote(source)); });
  const Measure info = best([&] {
    veDAD w;
    return w.GetInfo(source.string()) == pages ? 0 : 1;
  });
  const Measure every = best([&] {
    veDAD w;
    w.BeginDoc((dir / "placed.pdf").string());
    w.SetScale(0, 1);
    for (int p = 1; p <= pages; ++p) {
      w.BeginPage(0);
      w.ImportPage(source.string(), p, 0, 0, 0, 0);
    }
    w.EndDoc();
    return 0;
  });
  const Measure twice = best([&] {
    veDAD w;
    w.BeginDoc((dir / "twice.pdf").string());
    w.SetScale(0, 1);
    for (int p = 1; p <= pages; ++p) {
      w.BeginPage(0);
      w.ImportPage(source.string(), p, 0, 0, 306, 0);
      w.ImportPage(source.string(), p, 306, 396, 306, 0);
    }
    w.EndDoc();
    return 0;
  });
  const Measure checkPlaced = best([&] { return shell("qpdf --check " + quote(dir / "placed.pdf")); });

  std::printf("best of five, each in a process of its own:\n");
  report("qpdf --show-npages (anchor)", npages);
  report("qpdf --check (anchor)", check);
  report("GetInfo", info);
  std::printf("  GetInfo / qpdf --show-npages: %.2f\n", info.seconds / npages.seconds);
  report("ImportPage of every page", every);
  report("ImportPage of every page, twice each", twice);
  report("qpdf --check of the placed document", checkPlaced);
  std::error_code ec;
  fs::remove_all(dir, ec);
  return 0;
}
