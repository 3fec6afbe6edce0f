// The log window with a large project: a data file of 1,000 logs (the sample project's six logs
// over and over) is opened and its first log displayed, against reading the same file into a
// project alone; then the window switches between logs 1,000 times through the log list's click.
// Prints the times, their ratios and the memory before and after the switches. Runs on the
// offscreen platform.
#include <QApplication>

#include <cstdio>
#include <fstream>
#include <sstream>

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

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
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
  std::printf("project: %zu logs, %.1f MB\n", big.Logs.size(), static_cast<double>(fs::file_size(file)) / 1e6);

  auto best = [](int runs, const std::function<void()>& work) {
    double t = 1e9;
    for (int i = 0; i < runs; ++i) {
      const auto start = std::chrono::steady_clock::now();
      work();
      t = std::min(t, qv::bench::seconds(start));
    }
    return t;
  };
  const double open = best(3, [&] {
    clsFileData p;
    p.Open(file);
  });
  frmLog* w = nullptr;
  const double window = best(3, [&] {
    delete w;
    w = new frmLog();
    w->FileNew();
    w->FileOpen(file, "");
    QCoreApplication::processEvents();
  });
  w->show();
  QCoreApplication::processEvents();
  std::printf("clsFileData.Open: %.3f s; window open + display: %.3f s (%.2fx)\n", open, window, window / open);

  const long before = residentKiB();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 1000; ++i) {
    const int row = 1 + (i * 7) % 1000;
    w->lbLogs->setListIndex(row);
    w->lbLogs_CellClick(row, 0, 5, 5);
  }
  QCoreApplication::processEvents();
  const double switches = qv::bench::seconds(start);
  const long after = residentKiB();
  std::printf("1000 log switches: %.3f s, %.2f ms each, %.4f of an open (aim 1/20 = 0.05)\n", switches, switches,
              switches / 1000 / open);
  std::printf("resident memory: %ld KiB before the switches, %ld KiB after (%+ld KiB); peak %ld KiB\n", before, after,
              after - before, qv::bench::peakKilobytes());
  delete w;
  fs::remove_all(dir);
  return 0;
}
