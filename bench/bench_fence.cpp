// Prints a fence diagram through many borings (20 layers, 10 samples, a two-pipe well and water
// each) and then the same borings as log pages through the master template, and reports the
// time, peak memory and file size of each. The fence draws a fraction of what the log pages draw:
// the aim is a fence within half the log pages' time, at 50 and at 200 borings alike. Run it at
// several sizes to see how the fence grows with the number of borings: bench_fence 10,
// bench_fence 50, bench_fence 200. Each round prints the fence and the log pages one after the
// other in child processes of their own, alternating which goes first, so that neither always
// pays the first-time loads nor always runs on a busier machine; each figure is given as the
// median, least and greatest of the rounds (the second argument, 5 by default). Count the
// library loads from outside:
//   strace -f -e trace=openat bench_fence 2>&1 | grep -c materials
// Usage: bench_fence [borings] [rounds]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "base/AppState.h"
#include "base/Host.h"
#include "fence/clsFencePage.h"
#include "model/LogData.h"
#include "model/clsFileData.h"
#include "template/clsTemplateData.h"

namespace {

const char* kMaterials[] = {"CL", "ML", "SM", "SP", "SW", "GP", "CH", "SC", "GW", "GC"};

std::shared_ptr<clsFileData> project(int borings) {
  auto p = std::make_shared<clsFileData>();
  p->Logs.clear();
  for (int n = 0; n < borings; ++n) {
    auto log = std::make_shared<LogData>();
    log->Label = "B-" + std::to_string(n + 1);
    log->Header[0] = "Benchmark Project";
    log->Header[3] = log->Label;
    log->Header[LogData::kElevationHeader] = std::to_string(100 - n % 9);
    log->CoordE = std::to_string(10 + n * 20);
    log->CoordN = std::to_string((n * 37) % 50);
    log->Layers.clear();
    for (int i = 0; i < 20; ++i) {
      auto layer = std::make_shared<Layer>();
      layer->Top = std::to_string(i * 2);
      layer->Bottom = std::to_string(i * 2 + 2);
      layer->SoilType = kMaterials[(i + n) % 10];
      layer->Description = "brown, moist, fine to medium grained";
      log->Layers.push_back(layer);
    }
    for (int i = 0; i < 10; ++i) {
      auto s = std::make_shared<Sample>();
      s->Top = std::to_string(i * 4 + 1);
      s->Length = "18";
      s->SampleType = "SS";
      s->Label = "S-" + std::to_string(i + 1);
      s->BlowCount = std::to_string(5 + (i * 7) % 40);
      s->CustomColumn[0] = std::to_string(10 + i);
      log->Samples.push_back(s);
    }
    auto w = std::make_shared<Water>();
    w->Depth = "15";
    log->Water.push_back(w);
    for (const char* material : {"CL", "SP"}) {
      auto b = std::make_shared<Backfill>();
      b->Top = material[0] == 'C' ? "0" : "5";
      b->Bottom = material[0] == 'C' ? "5" : "30";
      b->Material = material;
      log->Well.Backfill.push_back(b);
    }
    for (const char* depth : {"30", "20"}) {
      auto pipe = std::make_shared<Pipe>();
      pipe->Enabled = "1";
      pipe->CasingDepth = depth;
      pipe->StickupHeight = "2";
      auto screen = std::make_shared<SlottedInterval>();
      screen->Top = std::to_string(std::atoi(depth) - 10);
      screen->Bottom = depth;
      pipe->SlottedIntervals.push_back(screen);
      log->Well.Pipes.push_back(pipe);
    }
    p->Logs.push_back(log);
  }
  clsFenceOptions& o = p->FenceOptions;
  o.EW = {"0", std::to_string(borings * 20 + 20)};
  o.NS = {"0", "0"};
  o.HorizontalScale = std::to_string(12 * (borings * 20 + 20) / 6.5);
  o.HorizontalStep = "100";
  o.VerticalMax = "110";
  o.VerticalScale = "240";
  o.VerticalStep = "10";
  o.PrintSitePlan = "true";
  o.PrintMaterial = "true";
  o.AutoMaterials = true;
  o.PrintLeft = {"USCS", "Sample ID", "Blows (Graph)"};
  o.PrintRight = {"Blows (Value)", "Well", "Water"};
  return p;
}

using qv::bench::peakKilobytes;

}  // namespace

int main(int argc, char** argv) {
  const int borings = argc > 1 ? std::atoi(argv[1]) : 50;
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  const auto dir = qv::bench::scratchSupportFolder("quorvix_bench_fence");
  std::filesystem::path fenceFile;
  qv::setViewerOpener([&fenceFile](const std::filesystem::path& file) { fenceFile = file; });

  auto p = project(borings);
  const long before = peakKilobytes();
  // The fence sheet is written where the viewer is told to open it: the child keeps its size in
  // a file of its own, as its name dies with it.
  const auto fenceSize = dir / "fence.size";
  const auto printFence = [&] {
    clsFencePage sheet(p.get(), pugi::xml_node());
    sheet.SetFileData(*p);
    sheet.Print(true, false);
    std::ofstream(fenceSize) << std::filesystem::file_size(fenceFile);
    return 0;
  };
  const auto out = dir / "logs.pdf";
  const auto printLogs = [&] {
    clsTemplateData t;
    t.fd = p;
    t.OpenTemplate(qv::builtInResourcesFolder() / "mastertemplate.tpl", false);
    t.Print_Initialize(std::nullopt, out);
    for (int i = 0; i < borings; ++i) t.Print(i, i == 0 ? 0 : 1, false);
    t.Print_Close(true);
    return 0;
  };

  const qv::bench::SideBySide measured = qv::bench::alternate(rounds, printFence, printLogs);
  if (!measured.ok) {
    std::fprintf(stderr, "bench_fence: a print failed\n");
    std::filesystem::remove_all(dir);
    return 1;
  }
  double fenceBytes = 0;
  std::ifstream(fenceSize) >> fenceBytes;

  std::printf("fence: %d borings on one sheet, %.1f KB file; log pages of the same borings, %.1f KB file\n", borings,
              fenceBytes / 1e3, static_cast<double>(std::filesystem::file_size(out)) / 1e3);
  std::printf("%d rounds, each figure median (min .. max); %.1f MB before printing\n", rounds, before / 1024.0);
  std::printf("wall time:      fence %s s, log pages %s s, fence / log pages %s\n",
              qv::bench::spreadText(measured.seconds[0], "%.3f").c_str(),
              qv::bench::spreadText(measured.seconds[1], "%.3f").c_str(), qv::bench::spreadText(measured.ratio, "%.2f").c_str());
  std::printf("processor time: fence %s s, log pages %s s, fence / log pages %s (aim <= 0.5 at 50 and at 200 "
              "borings)\n",
              qv::bench::spreadText(measured.cpuSeconds[0], "%.3f").c_str(),
              qv::bench::spreadText(measured.cpuSeconds[1], "%.3f").c_str(),
              qv::bench::spreadText(measured.cpuRatio, "%.2f").c_str());
  std::printf("peak memory:    fence %s MB, log pages %s MB\n", qv::bench::spreadText(measured.peakMB[0], "%.1f").c_str(),
              qv::bench::spreadText(measured.peakMB[1], "%.1f").c_str());
  std::filesystem::remove_all(dir);
  return 0;
}
