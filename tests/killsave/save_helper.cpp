// Saves one file of one kind again and again, for killed_saves.py, which kills the saving at
// random moments and judges what is left. Usage: save_helper KIND TARGET, with KIND one of
// datafile, template, library, pdf. For each version read from standard input the helper forks a
// saving process, which writes "saving PID", saves the target with every item marked with the
// version, and writes "saved" and the seconds the save took. The helper reaps the saving process
// only when "reap" is read next (so its number stays its own until the script has killed it),
// then writes "done". Forking spares each save the start of a new program.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <iterator>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/AppState.h"
#include "model/clsFileData.h"
#include "patterns/clsPatternDefinitions.h"
#include "pdf/veDAD.h"
#include "template/clsTemplateData.h"

namespace fs = std::filesystem;

namespace {

std::shared_ptr<LogData> markedLog(const std::string& version, int n) {
  auto log = std::make_shared<LogData>();
  log->Label = version + "-" + std::to_string(n);
  log->Layers.clear();
  for (int i = 0; i < 40; ++i) {
    auto layer = std::make_shared<Layer>();
    layer->Top = std::to_string(i * 2);
    layer->SoilType = i % 2 ? "CL" : "SM";
    layer->Description = "Silty SAND, fine to medium grained, brown, moist, " + version;
    log->Layers.push_back(layer);
  }
  for (int i = 0; i < 20; ++i) {
    auto sample = std::make_shared<Sample>();
    sample->Top = std::to_string(i * 4);
    sample->SampleType = "SS";
    sample->Label = "S-" + std::to_string(i + 1);
    sample->BlowCount = "5\\\\7\\\\9";
    log->Samples.push_back(sample);
  }
  return log;
}

// The target's folder doubles as the private temporary folder, so whatever a save leaves
// behind is seen there.
void useFolderOf(const fs::path& target) {
  qv::appState().fTemporaryFolder = target.parent_path();
  qv::appState().fMaterials = target;
}

// Saves the target once, every item marked with the version.
void saveVersion(const std::string& kind, const fs::path& target, const std::string& version) {
  if (kind == "datafile") {
    clsFileData project;
    project.Logs.clear();
    for (int n = 0; n < 60; ++n) project.Logs.push_back(markedLog(version, n));
    project.Save(target);
  } else if (kind == "template") {
    // The first save starts from the master template; later ones open the file that is there.
    if (!fs::exists(target)) fs::copy_file(fs::path(QV_RESOURCES_DIR) / "mastertemplate.tpl", target);
    clsTemplateData templ;
    templ.OpenTemplate(target, false);
    for (auto& header : templ.Headers) header.EnglishLabel = version;
    templ.SaveTemplate();
  } else if (kind == "library") {
    clsPatternDefinitions library(clsPatternDefinitions::material);
    for (int i = 0; i < 1000; ++i) {
      auto entry = std::make_shared<clsPattern>();
      entry->ID = version + "-" + std::to_string(i);
      entry->Description = "Sandy lean CLAY with gravel";
      entry->Source = "new";
      entry->OnKey = "1";
      entry->InUSCS = "0";
      entry->BackColor = "&hFFFFFF";
      entry->AddHatch("dots", "full", "&h000000");
      library.Pattern.push_back(entry);
    }
    library.Save();
  } else {
    veDAD pdf;
    pdf.BeginDoc(target.string());
    pdf.SetDocProperty(version, "", "", "", "", "");
    for (int p = 1; p <= 300; ++p) {
      pdf.BeginPage(0);
      pdf.SetFont("Arial", 8, 0, 0);
      for (int i = 0; i < 3; ++i) {
        pdf.DrawLine(0.5f, 0.5f + static_cast<float>(i) * 0.15f, 8, 0.5f + static_cast<float>(i) * 0.15f, 0);
        pdf.DrawText(0.6f, 0.6f + static_cast<float>(i) * 0.15f, "Silty SAND, brown, moist " + version, 1);
      }
      pdf.EndPage();
    }
    pdf.EndDoc();
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string kinds[] = {"datafile", "template", "library", "pdf"};
  if (argc != 3 || std::find(std::begin(kinds), std::end(kinds), argv[1]) == std::end(kinds)) {
    std::fprintf(stderr, "usage: save_helper datafile|template|library|pdf TARGET\n");
    return 2;
  }
  const std::string kind = argv[1];
  const fs::path target = fs::absolute(argv[2]);
  useFolderOf(target);
  std::string version;
  while (std::getline(std::cin, version)) {
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
      std::printf("saving %d\n", static_cast<int>(getpid()));
      std::fflush(stdout);
      const auto start = std::chrono::steady_clock::now();
      try {
        saveVersion(kind, target, version);
      } catch (const std::exception& e) {
        std::printf("failed %s\n", e.what());
        std::fflush(stdout);
        _exit(1);
      }
      std::printf("saved %.6f\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      std::fflush(stdout);
      _exit(0);
    }
    std::string reap;
    if (!std::getline(std::cin, reap) || reap != "reap") return 1;
    int status = 0;
    waitpid(pid, &status, 0);
    std::printf("done %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    std::fflush(stdout);
  }
  return 0;
}
