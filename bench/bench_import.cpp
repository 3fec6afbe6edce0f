// Reads a source PDF file of 2,000 pages (our own writer's, compressed, one shared font) with
// GetInfo, and places every page of it into a new document, beside qpdf counting its pages and
// checking it as anchors (started directly, without a shell). Every measurement runs in a child
// process of its own, so its time includes starting nothing but the work and its peak memory is
// its own. Ours and its anchor are measured in pairs, round after round, the first of the pair
// alternating; the least, median and greatest of the rounds are reported. The arguments give
// another page count and number of rounds.
#include <fcntl.h>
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
#include <utility>
#include <vector>

#include "BenchSupport.h"
#include "base/NumberText.h"
#include "pdf/veDAD.h"

namespace fs = std::filesystem;

namespace {

using qv::bench::inChild;
using qv::bench::Measure;

// Runs a program with its arguments, without a shell between (whose start would be counted as
// the program's time), its output thrown away; the exit code, 127 when it could not start.
int run(const std::vector<std::string>& args) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return 127;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 127;
}

// The rounds of one piece of work.
struct Rounds {
  Rounds(const char* label, std::function<int()> work) : label(label), work(std::move(work)) {}
  const char* label;
  std::function<int()> work;
  std::vector<double> seconds, peaks;
  bool failed = false;
  void measure() {
    const Measure m = inChild(work);
    seconds.push_back(m.seconds);
    peaks.push_back(static_cast<double>(m.peakKiB));
    failed = failed || !m.ok;
  }
  void report() const {
    std::printf("  %-40s %s s, peak %s KiB%s\n", label, qv::bench::spreadText(seconds).c_str(),
                qv::bench::spreadText(peaks, "%.0f").c_str(), failed ? "  (FAILED)" : "");
  }
};

// Each round measures a pair, ours and its yardstick, the first of the two alternating from
// round to round, so that neither always runs on a cache the other warmed.
void measurePair(int round, Rounds& ours, Rounds& anchor) {
  if (round % 2 == 0) {
    ours.measure();
    anchor.measure();
  } else {
    anchor.measure();
    ours.measure();
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int pages = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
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

  Rounds npages{"qpdf --show-npages (anchor)", [&] { return run({"qpdf", "--show-npages", source.string()}); }};
  Rounds info{"GetInfo", [&] {
                veDAD w;
                return w.GetInfo(source.string()) == pages ? 0 : 1;
              }};
  Rounds check{"qpdf --check (anchor)", [&] { return run({"qpdf", "--check", source.string()}); }};
  Rounds every{"ImportPage of every page", [&] {
                 veDAD w;
                 w.BeginDoc((dir / "placed.pdf").string());
                 w.SetScale(0, 1);
                 for (int p = 1; p <= pages; ++p) {
                   w.BeginPage(0);
                   w.ImportPage(source.string(), p, 0, 0, 0, 0);
                 }
                 w.EndDoc();
                 return 0;
               }};
  Rounds twice{"ImportPage of every page, twice each", [&] {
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
               }};
  Rounds checkPlaced{"qpdf --check of the placed document", [&] { return run({"qpdf", "--check", (dir / "placed.pdf").string()}); }};
  std::vector<double> infoRatio;
  for (int r = 0; r < rounds; ++r) {
    measurePair(r, info, npages);
    infoRatio.push_back(info.seconds.back() / npages.seconds.back());
    measurePair(r, every, check);
    twice.measure();
    checkPlaced.measure();
  }

  std::printf("%d rounds, each measurement in a process of its own; least / median / greatest:\n", rounds);
  npages.report();
  info.report();
  std::printf("  GetInfo / qpdf --show-npages, round by round: %s\n", qv::bench::spreadText(infoRatio, "%.2f").c_str());
  check.report();
  every.report();
  twice.report();
  checkPlaced.report();
  std::error_code ec;
  fs::remove_all(dir, ec);
  return 0;
}
