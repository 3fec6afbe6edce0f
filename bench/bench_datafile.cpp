// Opens and saves a generated project of 1,000 logs (50 layers, 30 samples, 5 water levels and a
// well each) and sets the time and peak memory beside what pugixml alone needs to parse and
// write the same file; opening alone is set beside pugixml's parsing alone. The first argument
// sets another number of logs (8,000 make a 200 MB file; a small project is quicker to
// profile), the second the number of rounds. Each measurement runs in a child process of its
// own, so the peak memory of one does not hide in another's. The machine may be shared: each
// round runs ours and pugixml's one after the other, alternating which goes first, and the
// least, the median and the greatest of the rounds and of the rounds' ratios are reported.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "BenchSupport.h"
#include "base/AppState.h"
#include "base/NumberText.h"
#include "model/XmlFile.h"
#include "model/clsFileData.h"

namespace fs = std::filesystem;

namespace {

std::shared_ptr<LogData> generatedLog(int n) {
  auto log = std::make_shared<LogData>();
  log->Label = "B-" + std::to_string(n);
  log->PrintedOffset = "0";
  log->TemplateName = "standard.tpl";
  for (std::size_t i = 0; i < log->Header.size(); ++i) log->Header[i] = "Header value " + std::to_string(i);
  log->Layers.clear();
  for (int i = 0; i < 50; ++i) {
    auto l = std::make_shared<Layer>();
    l->Top = qv::numberToText(i * 1.5);
    l->SoilType = i % 2 ? "CL" : "SM";
    l->Consistency = "medium dense";
    l->Description = "Silty SAND, fine to medium grained, brown, moist\nwith some gravel";
    log->Layers.push_back(l);
  }
  for (int i = 0; i < 30; ++i) {
    auto s = std::make_shared<Sample>();
    s->Top = qv::numberToText(i * 2.5);
    s->SampleType = "SS";
    s->Label = "S-" + std::to_string(i + 1);
    s->Length = "18";
    s->BlowCount = "5\\\\7\\\\9";
    s->CustomColumn = {"12", "105", "", "PI=4", "", "", ""};
    s->Remarks = "Sieve";
    log->Samples.push_back(s);
  }
  for (int i = 0; i < 5; ++i) {
    auto w = std::make_shared<::Water>();
    w->Depth = qv::numberToText(10 + i);
    w->Text = "ATD";
    log->Water.push_back(w);
  }
  for (int i = 0; i < 3; ++i) {
    auto b = std::make_shared<Backfill>();
    b->Top = std::to_string(i * 5);
    b->Bottom = std::to_string(i * 5 + 5);
    b->Material = "Sand";
    log->Well.Backfill.push_back(b);
  }
  auto label = std::make_shared<WellLabel>();
  label->Top = "3";
  label->Label = "2 in PVC";
  log->Well.Labels.push_back(label);
  auto pipe = std::make_shared<Pipe>();
  pipe->Enabled = "1";
  pipe->CasingDepth = "20";
  auto slot = std::make_shared<SlottedInterval>();
  slot->Top = "10";
  slot->Bottom = "20";
  pipe->SlottedIntervals.push_back(slot);
  log->Well.Pipes.push_back(pipe);
  return log;
}

struct Measure {
  double seconds = 0;
  double cpuSeconds = 0;  // the work's processor time: less at the mercy of the machine's other load
  long peakKiB = 0;
};

// Runs work in a child process and returns its time and peak resident memory.
Measure inChild(const std::function<void()>& work) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    work();
    const double s[2] = {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                         static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC};
    ssize_t ignored = write(fds[1], s, sizeof s);
    (void)ignored;
    _exit(0);
  }
  close(fds[1]);
  Measure m;
  double s[2] = {0, 0};
  ssize_t got = read(fds[0], s, sizeof s);
  m.seconds = s[0];
  m.cpuSeconds = s[1];
  close(fds[0]);
  int status = 0;
  struct rusage usage {};
  wait4(pid, &status, 0, &usage);
  if (got != sizeof s || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "measurement failed\n");
    std::exit(1);
  }
  m.peakKiB = usage.ru_maxrss;
  return m;
}

// The rounds of one pairing: ours and the yardstick, their times, peaks and ratios.
struct Pairing {
  std::vector<double> oursSeconds, bareSeconds, timeRatio, cpuRatio, oursPeak, barePeak, memoryRatio;
  void add(const Measure& ours, const Measure& bare) {
    oursSeconds.push_back(ours.seconds);
    bareSeconds.push_back(bare.seconds);
    timeRatio.push_back(ours.seconds / bare.seconds);
    cpuRatio.push_back(ours.cpuSeconds / bare.cpuSeconds);
    oursPeak.push_back(static_cast<double>(ours.peakKiB));
    barePeak.push_back(static_cast<double>(bare.peakKiB));
    memoryRatio.push_back(static_cast<double>(ours.peakKiB) / static_cast<double>(bare.peakKiB));
  }
};

// Runs a and b one after the other, b first when asked.
std::pair<Measure, Measure> paired(bool bFirst, const std::function<void()>& a, const std::function<void()>& b) {
  if (bFirst) {
    Measure mb = inChild(b);
    Measure ma = inChild(a);
    return {ma, mb};
  }
  Measure ma = inChild(a);
  Measure mb = inChild(b);
  return {ma, mb};
}

}  // namespace

int main(int argc, char** argv) {
  int logs = 1000;
  if (argc > 1) logs = std::max(1, std::atoi(argv[1]));
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  fs::path folder = fs::temp_directory_path() / ("qv-bench-datafile-" + std::to_string(getpid()));
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_all);  // private, as the program's temporary folder must be
  qv::appState().fTemporaryFolder = folder;
  fs::path file = folder / "project.qv4";

  Measure make = inChild([&] {
    clsFileData project;
    project.Logs.clear();
    for (int n = 0; n < logs; ++n) project.Logs.push_back(generatedLog(n));
    project.Save(folder / "generated.qv4");
    // What the reader fills in for empty values is then in the file, so a second save must match.
    clsFileData normal;
    normal.Open(folder / "generated.qv4");
    normal.Save(file);
  });
  fs::remove(folder / "generated.qv4");

  const auto bareOpenSave = [&] {
    pugi::xml_document doc;
    doc.load_file(file.c_str(), qv::xmlParseOptions());
    doc.save_file((folder / "bare.qv4").c_str(), "  ");
  };
  const auto oursOpenSave = [&] {
    clsFileData project;
    project.Open(file);
    project.Save(folder / "ours.qv4");
  };
  const auto bareOpen = [&] {
    pugi::xml_document doc;
    doc.load_file(file.c_str(), qv::xmlParseOptions());
  };
  const auto oursOpen = [&] {
    clsFileData project;
    project.Open(file);
  };
  Pairing openSave, open;
  for (int r = 0; r < rounds; ++r) {
    auto [o, b] = paired(r % 2 == 1, oursOpenSave, bareOpenSave);
    openSave.add(o, b);
    auto [oo, bo] = paired(r % 2 == 0, oursOpen, bareOpen);
    open.add(oo, bo);
  }
  bool same = qv::xmlText([&] {
                pugi::xml_document d;
                d.load_file((folder / "ours.qv4").c_str());
                return d;
              }()) == qv::xmlText([&] {
                pugi::xml_document d;
                d.load_file(file.c_str());
                return d;
              }());

  std::printf("data file: %.1f MB, %d logs x (50 layers, 30 samples, 5 water levels, a well)\n",
              static_cast<double>(fs::file_size(file)) / 1e6, logs);
  using qv::bench::spreadText;
  std::printf("generate and save:          %7.3f s   peak %8ld KiB\n", make.seconds, make.peakKiB);
  std::printf("%d rounds, ours and pugixml's run in turn (the first of each pair alternating):\n", rounds);
  std::printf("pugixml parse + write:      %s s, peak %s KiB\n", spreadText(openSave.bareSeconds).c_str(),
              spreadText(openSave.barePeak, "%.0f").c_str());
  std::printf("clsFileData Open + Save:    %s s, peak %s KiB\n", spreadText(openSave.oursSeconds).c_str(),
              spreadText(openSave.oursPeak, "%.0f").c_str());
  std::printf("  ratio of time (aim <= 2):   %s\n", spreadText(openSave.timeRatio, "%.2f").c_str());
  std::printf("  ratio of processor time:    %s\n", spreadText(openSave.cpuRatio, "%.2f").c_str());
  std::printf("  ratio of memory (aim <= 1.6): %s\n", spreadText(openSave.memoryRatio, "%.2f").c_str());
  std::printf("pugixml parse alone:        %s s, peak %s KiB\n", spreadText(open.bareSeconds).c_str(),
              spreadText(open.barePeak, "%.0f").c_str());
  std::printf("clsFileData Open alone:     %s s, peak %s KiB\n", spreadText(open.oursSeconds).c_str(),
              spreadText(open.oursPeak, "%.0f").c_str());
  std::printf("  ratio of time:              %s\n", spreadText(open.timeRatio, "%.2f").c_str());
  std::printf("  ratio of processor time:    %s\n", spreadText(open.cpuRatio, "%.2f").c_str());
  std::printf("  ratio of memory (aim <= 2): %s\n", spreadText(open.memoryRatio, "%.2f").c_str());
  std::printf("re-saved file identical to the generated one: %s\n", same ? "yes" : "NO");
  fs::remove_all(folder);
  return same ? 0 : 1;
}
