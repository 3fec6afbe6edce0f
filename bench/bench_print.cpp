// Prints a project of many logs (50 layers, 30 samples, recoveries, groundwater and a well of two
// pipes each) through the master template with its well column shown and reports time, peak
// memory and file size; then draws the same number of lines, rectangles, curves and text runs
// straight into a PDF of as many pages, as the anchor the printing is measured against. The aim
// is a print within 2x the raw drawing's processor time. Run it at several sizes to see how time
// and memory grow with the number of logs: bench_print 100, bench_print 1000, bench_print 5000;
// the print's own share of memory should stay the same. The machine may be shared: each round
// prints and draws one after the other, alternating which goes first, in child processes of
// their own; each figure is given as the median, least and greatest of the rounds (the second
// argument, 5 by default), in wall time and in the children's processor time.
//   bench_print LOGS ROUNDS --keep FILE   also keeps the printed PDF at FILE;
//   bench_print --sample FILE             prints the built-in sample project to FILE, no timing.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>
#include <algorithm>

#include "BenchSupport.h"
#include "base/AppState.h"
#include "base/Host.h"
#include "model/LogData.h"
#include "model/clsFileData.h"
#include "pdf/veDAD.h"
#include "template/Column.h"
#include "template/clsTemplateData.h"

namespace {

const char* kMaterials[] = {"Fill", "CL", "ML", "SM", "SP", "SW", "GP", "CH", "SC", "GW-GM", "Sandstone", "Shale"};

std::shared_ptr<clsFileData> project(int logs) {
  auto p = std::make_shared<clsFileData>();
  p->Logs.clear();
  for (int n = 0; n < logs; ++n) {
    auto log = std::make_shared<LogData>();
    log->Label = "B-" + std::to_string(n + 1);
    log->Header[0] = "Benchmark Project";
    log->Header[3] = log->Label;
    log->Header[16] = std::to_string(100 + n % 17);
    log->Layers.clear();
    for (int i = 0; i < 50; ++i) {
      auto layer = std::make_shared<Layer>();
      layer->Top = std::to_string(i * 2);
      layer->Bottom = std::to_string(i * 2 + 2);
      layer->SoilType = kMaterials[(i + n) % 12];
      layer->Consistency = "Medium dense";
      layer->Description = "<b>LAYER " + std::to_string(i + 1) + "</b>: brown, moist, fine to medium grained";
      log->Layers.push_back(layer);
    }
    for (int i = 0; i < 30; ++i) {
      auto s = std::make_shared<Sample>();
      s->Top = std::to_string(i * 3 + 1);
      s->Length = "18";
      s->SampleType = i % 5 == 4 ? "ST" : "SS";
      s->Label = "S-" + std::to_string(i + 1);
      s->BlowCount = i % 7 == 6 ? "50/5" : std::to_string(5 + (i * 7) % 40);
      s->CustomColumn.assign(7, "");
      s->CustomColumn[0] = std::to_string(10 + i % 20);
      log->Samples.push_back(s);
    }
    auto w = std::make_shared<Water>();
    w->Depth = "15";
    w->Text = "ATD";
    log->Water.push_back(w);
    for (int i = 0; i < 10; ++i) {
      auto run = std::make_shared<Recovery>();
      run->Length = "10";
      run->Recovery = std::to_string(60 + (i * 11) % 40) + "%";
      log->Recoveries.push_back(run);
    }
    const char* fills[] = {"Concrete", "CL", "SP", "CL", "SP"};
    for (int i = 0; i < 5; ++i) {
      auto b = std::make_shared<Backfill>();
      b->Top = std::to_string(i * 20);
      b->Bottom = std::to_string(i * 20 + 20);
      b->Material = fills[i];
      log->Well.Backfill.push_back(b);
    }
    log->Well.Pipes.clear();
    for (int i = 0; i < 2; ++i) {
      auto pipe = std::make_shared<Pipe>();
      pipe->Enabled = "1";
      pipe->CasingDepth = std::to_string(40 + 40 * i);
      pipe->StickupHeight = "2.5";
      pipe->ProtectorHeight = "3";
      auto slots = std::make_shared<SlottedInterval>();
      slots->Top = std::to_string(25 + 40 * i);
      slots->Bottom = pipe->CasingDepth;
      pipe->SlottedIntervals.push_back(slots);
      log->Well.Pipes.push_back(pipe);
    }
    for (int i = 0; i < 3; ++i) {
      auto label = std::make_shared<WellLabel>();
      label->Top = std::to_string(10 + 30 * i);
      label->PointsTo = label->Top;
      label->Label = "Label " + std::to_string(i + 1);
      log->Well.Labels.push_back(label);
    }
    p->Logs.push_back(log);
  }
  return p;
}

using qv::bench::peakKilobytes;

// Prints every log of the project through the master template, the key page last, as the log
// window's print command does; with showWell, with the template's well column shown.
void printProject(const std::shared_ptr<clsFileData>& p, const std::filesystem::path& out, bool showWell) {
  clsTemplateData t;
  t.fd = p;
  t.OpenTemplate(qv::builtInResourcesFolder() / "mastertemplate.tpl", false);
  // The well column is shown before the remarks, as in the program's well template.
  if (showWell) {
    for (Column& c : t.Column)
      if (c.ColumnType == "9") c.Visible = "true";
    for (auto it = t.Displayed.begin(); it != t.Displayed.end(); ++it)
      if (*it == "Remarks") {
        t.Displayed.insert(it, "Well Log");
        break;
      }
  }
  t.Print_Initialize(std::nullopt, out);
  const int logs = static_cast<int>(p->Logs.size());
  for (int i = 0; i < logs; ++i) t.Print(i, i == 0 ? 0 : 1, false);
  t.Print(0, 0, true);
  t.Print_Close(true);
}

int count(const std::string& text, const std::regex& r) {
  return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), r), std::sregex_iterator()));
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const auto dir = qv::bench::scratchSupportFolder("quorvix_bench_print");
  if (args.size() == 2 && args[0] == "--sample") {
    const auto copy = dir / "tutoriallog.qv4";
    std::filesystem::copy_file(qv::builtInResourcesFolder() / "tutoriallog.txt", copy);
    auto sample = std::make_shared<clsFileData>();
    sample->Open(copy);
    printProject(sample, std::filesystem::absolute(args[1]), false);
    std::filesystem::remove_all(dir);
    return 0;
  }
  std::filesystem::path keep;
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--keep") keep = std::filesystem::absolute(args[i + 1]), args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
  const int logs = !args.empty() ? std::atoi(args[0].c_str()) : 100;
  const int rounds = args.size() > 1 ? std::max(1, std::atoi(args[1].c_str())) : 5;

  auto p = project(logs);
  const long before = peakKilobytes();
  const auto out = dir / "print.pdf";
  const auto printOnce = [&] {
    printProject(p, out, true);
    return 0;
  };
  // A first print gives the primitives the raw drawing repeats.
  qv::bench::inChild(printOnce);
  const auto printBytes = std::filesystem::file_size(out);
  if (!keep.empty()) std::filesystem::copy_file(out, keep, std::filesystem::copy_options::overwrite_existing);

  // What the print wrote, counted from its (unencoded) content. The file's text is let go before
  // the measured rounds: a child inherits the benchmark's memory, and a copy of the output kept
  // here would count in every round's peak as if the printing held it.
  int pages = 0, lines = 0, rects = 0, curves = 0, texts = 0;
  {
    std::ifstream in(out, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string bytes = buffer.str();
    pages = count(bytes, std::regex("/Type /Page\\b"));
    lines = count(bytes, std::regex(" l[\\r\\n]"));
    rects = count(bytes, std::regex(" re[\\r\\n]"));
    curves = count(bytes, std::regex(" c[\\r\\n]"));
    texts = count(bytes, std::regex("\\) Tj"));
  }

  // The anchor: the same primitives drawn straight into a document of as many pages.
  const auto raw = dir / "raw.pdf";
  const auto drawRaw = [&] {
    veDAD pdf;
    pdf.BeginDoc(raw.string());
    pdf.SetFont("Arial", 8, 0, 0);
    for (int page = 0; page < pages; ++page) {
      pdf.BeginPage(0);
      for (int i = page * lines / pages; i < (page + 1) * lines / pages; ++i) {
        const float y = 1.0f + static_cast<float>(i % 900) / 100.0f;
        pdf.DrawLine(0.5f, y, 8.0f, y, 0);
      }
      for (int i = page * rects / pages; i < (page + 1) * rects / pages; ++i) {
        const float y = 1.0f + static_cast<float>(i % 900) / 100.0f;
        pdf.DrawRect(1.0f, y, 0.3f, 0.1f, 2, 0, 255);
      }
      for (int i = page * (curves / 4) / pages; i < (page + 1) * (curves / 4) / pages; ++i)
        pdf.DrawCircle(2.0f, 1.0f + static_cast<float>(i % 900) / 100.0f, 0.03f, 0);
      for (int i = page * texts / pages; i < (page + 1) * texts / pages; ++i)
        pdf.DrawText(3.0f, 1.0f + static_cast<float>(i % 900) / 100.0f, "brown, moist, fine to medium grained", 1);
    }
    pdf.EndDoc();
    return 0;
  };
  const qv::bench::SideBySide measured = qv::bench::alternate(rounds, printOnce, drawRaw);
  // The print's own memory: what its child held at its peak beyond what it was forked with (the
  // benchmark's project, and whatever the counting above left resident).
  const std::vector<double>& printPeak = measured.peakMB[0];
  const std::vector<double>& ownPeak = measured.ownMB[0];
  std::printf("print: %d logs, %d pages, %.1f MB file; %d rounds, each figure median (min .. max)\n", logs, pages,
              static_cast<double>(printBytes) / 1e6, rounds);
  std::printf("       %d lines, %d rectangles, %d curve segments, %d text runs\n", lines, rects, curves, texts);
  std::printf("wall time:      print %s s, raw drawing %s s, print / raw %s\n",
              qv::bench::spreadText(measured.seconds[0], "%.3f").c_str(),
              qv::bench::spreadText(measured.seconds[1], "%.3f").c_str(), qv::bench::spreadText(measured.ratio, "%.2f").c_str());
  std::printf("processor time: print %s s, raw drawing %s s, print / raw %s (aim <= 2)\n",
              qv::bench::spreadText(measured.cpuSeconds[0], "%.3f").c_str(),
              qv::bench::spreadText(measured.cpuSeconds[1], "%.3f").c_str(),
              qv::bench::spreadText(measured.cpuRatio, "%.2f").c_str());
  std::printf("memory: print's peak %s MB, its own share %s MB, the raw drawing's %s MB (%.1f MB before printing; "
              "the print's share should not grow with the number of logs)\n",
              qv::bench::spreadText(printPeak, "%.1f").c_str(), qv::bench::spreadText(ownPeak, "%.1f").c_str(),
              qv::bench::spreadText(measured.ownMB[1], "%.1f").c_str(), static_cast<double>(before) / 1024.0);
  std::printf("raw drawing's file: %.1f MB\n", static_cast<double>(std::filesystem::file_size(raw)) / 1e6);
  std::filesystem::remove_all(dir);
  return 0;
}
