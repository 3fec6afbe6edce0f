// The log window with a large project: a data file of 1,000 logs (the sample project's six logs
// over and over) is opened and its first log displayed in a new window, against reading the same
// file into a project alone; then the window switches between logs 1,000 times through the log
// list's click. The two opens are timed in pairs, round after round (the order turned each round,
// so neither always runs on a warm cache), and the least, median and greatest of the rounds are
// reported, in wall-clock time and in the process's CPU time; the machine may be busy with other
// work, and the medians of pairs are what stays steady. Prints the times, their ratios and the memory before and after the switches.
// Runs on the offscreen platform. Usage: bench_logwindow [rounds] (default 15).
#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

#include "base/AppState.h"
#include "base/Host.h"
#include "bench/BenchSupport.h"
#include "model/LogData.h"
#include "model/XmlFile.h"
#include "model/clsFileData.h"
#include "ui/controls/ituneslist.h"
#include "ui/logwindow/frmLog.h"

namespace fs = std::filesystem;

namespace {

long residentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct Timing {
  double wall = 0;
  double cpu = 0;
};

Timing timed(const std::function<void()>& work) {
  const double cpu = cpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  work();
  return {qv::bench::seconds(start), cpuSeconds() - cpu};
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  const fs::path dir = qv::bench::scratchSupportFolder("bench_logwindow");
  qv::appState().fBackups = dir / "backups";
  qv::appState().fTemplates = dir / "templates";
  fs::create_directories(qv::appState().fTemplates);
  const fs::path resources = qv::builtInResourcesFolder();
  fs::copy_file(resources / "mastertemplate.tpl", qv::appState().fTemplates / "(master field).tpl");

  // The project file.
  clsFileData sample;
  sample.Open(readAll(resources / "tutoriallog.txt"));
  clsFileData big;
  big.Logs.clear();
  for (int i = 0; i < 1000; ++i) {
    auto log = std::make_shared<LogData>();
    const LogData& from = *sample.Logs[static_cast<std::size_t>(i) % sample.Logs.size()];
    log->SetData(qv::xmlText(from.GetData()));
    log->Label = "L-" + std::to_string(i + 1);
    big.Logs.push_back(log);
  }
  const fs::path file = dir / "big.qv4";
  big.Save(file);
  std::printf("project: %zu logs, %.1f MB; %d rounds\n", big.Logs.size(),
              static_cast<double>(fs::file_size(file)) / 1e6, rounds);

  // Each open's project is released outside the timing, as the window's is.
  std::unique_ptr<clsFileData> project;
  auto openAlone = [&] {
    project = std::make_unique<clsFileData>();
    project->Open(file);
  };
  frmLog* w = nullptr;
  Timing built;
  auto openInWindow = [&] {
    built = timed([&] {
      w = new frmLog();
      w->FileNew();
    });
    w->FileOpen(file, "");
    QCoreApplication::processEvents();
  };
  // One of each first, so that neither pays for the first touch of the file and the libraries.
  openAlone();
  project.reset();
  openInWindow();
  delete w;

  std::vector<double> openWall, openCpu, windowWall, windowCpu, buildWall, buildCpu, ratioWall, ratioCpu, fileOpenWall,
      fileOpenCpu, fileOpenRatioWall, fileOpenRatioCpu;
  for (int r = 0; r < rounds; ++r) {
    Timing alone, window;
    if (r % 2 == 0) {
      alone = timed(openAlone);
      window = timed(openInWindow);
    } else {
      window = timed(openInWindow);
      alone = timed(openAlone);
    }
    project.reset();
    if (r + 1 < rounds) {
      delete w;
      w = nullptr;
    }
    openWall.push_back(alone.wall);
    openCpu.push_back(alone.cpu);
    windowWall.push_back(window.wall);
    windowCpu.push_back(window.cpu);
    buildWall.push_back(built.wall);
    buildCpu.push_back(built.cpu);
    ratioWall.push_back(window.wall / alone.wall);
    ratioCpu.push_back(window.cpu / alone.cpu);
    // The same without building the window: File > Open into a window that is already there.
    fileOpenWall.push_back(window.wall - built.wall);
    fileOpenCpu.push_back(window.cpu - built.cpu);
    fileOpenRatioWall.push_back(fileOpenWall.back() / alone.wall);
    fileOpenRatioCpu.push_back(fileOpenCpu.back() / alone.cpu);
  }
  using qv::bench::median;
  using qv::bench::spreadText;
  const double open = median(openWall);
  std::printf("%d rounds: least / median / greatest\n", rounds);
  std::printf("clsFileData.Open:                  wall %s s; CPU %s s\n", spreadText(openWall, "%.4f").c_str(),
              spreadText(openCpu, "%.4f").c_str());
  std::printf("new window, open + display:        wall %s s; CPU %s s\n", spreadText(windowWall, "%.4f").c_str(),
              spreadText(windowCpu, "%.4f").c_str());
  std::printf("  building the window:             wall %s s; CPU %s s\n", spreadText(buildWall, "%.4f").c_str(),
              spreadText(buildCpu, "%.4f").c_str());
  std::printf("  ratio (aim 1.5): medians %.2fx wall, %.2fx CPU; the rounds' ratios wall %s, CPU %s\n",
              median(windowWall) / open, median(windowCpu) / median(openCpu), spreadText(ratioWall, "%.2f").c_str(),
              spreadText(ratioCpu, "%.2f").c_str());
  std::printf("open + display in a built window:  wall %s s; CPU %s s\n", spreadText(fileOpenWall, "%.4f").c_str(),
              spreadText(fileOpenCpu, "%.4f").c_str());
  std::printf("  ratio (aim 1.5): medians %.2fx wall, %.2fx CPU; the rounds' ratios wall %s, CPU %s\n",
              median(fileOpenWall) / open, median(fileOpenCpu) / median(openCpu),
              spreadText(fileOpenRatioWall, "%.2f").c_str(), spreadText(fileOpenRatioCpu, "%.2f").c_str());

  w->show();
  QCoreApplication::processEvents();
  const long before = residentKiB();
  const Timing switches = timed([&] {
    for (int i = 0; i < 1000; ++i) {
      const int row = 1 + (i * 7) % 1000;
      w->lbLogs->setListIndex(row);
      w->lbLogs_CellClick(row, 0, 5, 5);
    }
    QCoreApplication::processEvents();
  });
  const long after = residentKiB();
  std::printf("1000 log switches: %.3f s wall (%.3f s CPU), %.3f ms each, %.4f of an open (aim 1/20 = 0.05)\n",
              switches.wall, switches.cpu, switches.wall, switches.wall / 1000 / open);
  std::printf("resident memory: %ld KiB before the switches, %ld KiB after (%+ld KiB); peak %ld KiB\n", before, after,
              after - before, qv::bench::peakKilobytes());
  delete w;
  fs::remove_all(dir);
  return 0;
}
