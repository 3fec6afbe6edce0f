// A small site for the fence tests: borings with coordinates, elevations, layers, samples, a
// well and water, the libraries and temporary folder in a fresh folder, scripted dialogs and a
// viewer that records what it was asked to open.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/AppState.h"
#include "base/Host.h"
#include "fence/clsFencePage.h"
#include "model/LogData.h"
#include "model/clsFileData.h"
#include "support/PdfTools.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"

namespace qv::test {

struct LayerSpec {
  const char* top;
  const char* bottom;
  const char* material;
  const char* boundary = "Known";
};

inline std::shared_ptr<LogData> makeBoring(const std::string& label, const std::string& east, const std::string& north,
                                           const std::string& elevation, const std::vector<LayerSpec>& layers) {
  auto log = std::make_shared<LogData>();
  log->Layers.clear();
  log->Samples.clear();
  log->Water.clear();
  log->Label = label;
  log->CoordE = east;
  log->CoordN = north;
  log->Header.resize(LogData::kHeaderCount);
  log->Header[LogData::kElevationHeader] = elevation;
  for (const LayerSpec& spec : layers) {
    auto layer = std::make_shared<Layer>();
    layer->Top = spec.top;
    layer->Bottom = spec.bottom;
    layer->SoilType = spec.material;
    layer->Boundary = spec.boundary;
    log->Layers.push_back(layer);
  }
  return log;
}

inline void addSample(LogData& log, const std::string& top, const std::string& length, const std::string& id,
                      const std::string& blows) {
  auto s = std::make_shared<Sample>();
  s->Top = top;
  s->Length = length;
  s->Label = id;
  s->BlowCount = blows;
  s->CustomColumn[0] = "MC " + id;
  log.Samples.push_back(s);
}

inline void addWater(LogData& log, const std::string& depth, const std::string& type) {
  auto w = std::make_shared<::Water>();
  w->Depth = depth;
  w->WaterType = type;
  log.Water.push_back(w);
}

// Two pipes side by side, each with a screen, in sand pack under a bentonite seal.
inline void addTwoPipeWell(LogData& log) {
  for (const auto& [top, bottom, material] :
       std::vector<std::tuple<const char*, const char*, const char*>>{{"0", "4", "CL"}, {"4", "20", "SP"}}) {
    auto b = std::make_shared<::Backfill>();
    b->Top = top;
    b->Bottom = bottom;
    b->Material = material;
    log.Well.Backfill.push_back(b);
  }
  for (const char* depth : {"18", "14"}) {
    auto p = std::make_shared<Pipe>();
    p->Enabled = "1";
    p->CasingDepth = depth;
    p->StickupHeight = "2";
    auto screen = std::make_shared<SlottedInterval>();
    screen->Top = std::to_string(std::stoi(depth) - 6);
    screen->Bottom = depth;
    p->SlottedIntervals.push_back(screen);
    log.Well.Pipes.push_back(p);
  }
}

// The plot most section tests draw on: a section line from (0, 0) to (200, 0) at 1 in to 40 ft,
// 20 ft of elevation per inch down from 110 with a label every 10 ft, without the site plan and
// the material key.
inline void plainSection(clsFenceOptions& o) {
  o.EW = {"0", "200"};
  o.NS = {"0", "0"};
  o.HorizontalScale = "480";
  o.VerticalMax = "110";
  o.VerticalScale = "240";
  o.VerticalStep = "10";
  o.VerticalFirstLabel = "110";
  o.PrintSitePlan = "false";
  o.PrintMaterial = "false";
}

// Two borings 10 ft (a quarter of an inch) apart, so that the later one's columns stand over the
// earlier one's strip, and a third whose ground lies a tenth of a foot under the plot's top line,
// so that its first layer's name stands just under that line. USCS, sample IDs and blow counts
// beside the strips, each column headed.
inline void tenFeetApart(clsFileData& project) {
  project.Logs.clear();
  project.Logs.push_back(makeBoring("B-1", "50", "0", "100", {{"0", "6", "CL"}, {"6", "20", "SP"}}));
  project.Logs.push_back(makeBoring("B-2", "60", "0", "98", {{"0", "8", "ML"}, {"8", "18", "GW"}}));
  project.Logs.push_back(makeBoring("B-3", "150", "0", "109.9", {{"0", "0.5", "Topsoil"}, {"0.5", "12", "SP"}}));
  for (const auto& log : project.Logs) {
    addSample(*log, "2", "18", "S-1", "12");
    addSample(*log, "9", "18", "S-2", "28");
  }
  clsFenceOptions& o = project.FenceOptions;
  plainSection(o);
  o.PrintLeft = {"USCS", "Sample ID", ""};
  o.PrintLeftTitle = {"USCS", "ID", ""};
  o.PrintRight = {"Blows (Value)", "", ""};
  o.PrintRightTitle = {"N", "", ""};
}

// One boring 20 ft behind the section line's first end point and one on the line, with sample
// IDs and blow counts two and three columns out on either side.
inline void behindTheStart(clsFileData& project) {
  project.Logs.clear();
  project.Logs.push_back(makeBoring("B-0", "-20", "0", "100", {{"0", "6", "CL"}, {"6", "20", "SP"}}));
  project.Logs.push_back(makeBoring("B-1", "100", "0", "98", {{"0", "8", "ML"}, {"8", "18", "GW"}}));
  for (const auto& log : project.Logs) addSample(*log, "2", "18", "S-1", "12");
  clsFenceOptions& o = project.FenceOptions;
  plainSection(o);
  o.PrintLeft = {"USCS", "Blows (Value)", "Sample ID"};
  o.PrintLeftTitle = {"USCS", "N", "ID"};
  o.PrintRight = {"", "Sample ID", ""};
  o.PrintRightTitle = {"", "ID", ""};
}

// Titles turned upright, without column headings, each starting the given distance above its
// strip.
inline void turnedTitles(clsFileData& project, const std::string& titleOffset) {
  project.Logs.clear();
  project.Logs.push_back(makeBoring("B-101", "50", "0", "100", {{"0", "6", "CL"}, {"6", "20", "SP"}}));
  project.Logs.push_back(makeBoring("B-102", "150", "0", "96", {{"0", "8", "ML"}, {"8", "18", "GW"}}));
  clsFenceOptions& o = project.FenceOptions;
  plainSection(o);
  o.TitleRotation = "90";
  o.LogTitleOffset = titleOffset;
  o.DataFontSize = "7 pt";
  o.PrintLeft = {"", "", ""};
  o.PrintLeftTitle = {"", "", ""};
  o.PrintRight = {"", "", ""};
  o.PrintRightTitle = {"", "", ""};
}

class FenceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = appState();
    appState().fResources = dir_.path();
    appState().fMaterials = dir_ / "materials.xml";
    appState().fSamplers = dir_ / "samplers.xml";
    appState().fHatch = dir_ / "hatch.xml";
    appState().fTemporaryFolder = dir_ / "quorvix_temp";
    writeFile(appState().fMaterials, "<materials/>\n");
    writeFile(appState().fSamplers, "<samplers/>\n");
    writeFile(appState().fHatch, "<hatchpatterns/>\n");
    setViewerOpener([this](const std::filesystem::path& file) { opened.push_back(file); });
    setSystemLogSink([this](const std::string& line) { logLines.push_back(line); });
    clsFencePage::seedFileNumbers(42);
  }
  void TearDown() override {
    setViewerOpener(nullptr);
    setSystemLogSink(nullptr);
    appState() = saved_;
  }

  // Prints the project through a sheet on default template settings and returns the words of its
  // one page. The file passes qpdf's check, sets no text below 4 points, and is copied under
  // fence_renders beside the test programs, to be looked at.
  std::vector<PlacedWord> printSheet(clsFileData& project, const std::string& renderName) {
    const std::filesystem::path renders = executableFolder().parent_path() / "fence_renders";
    renderFile = renders / (renderName + ".pdf");
    sheet = std::make_unique<clsFencePage>(&project, pugi::xml_node());
    sheet->SetFileData(project);
    sheet->Print(true, false);
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
    const ToolResult check = qpdfCheck(sheet->prnFile);
    EXPECT_TRUE(check.ok) << check.output;
    for (const double size : textFontSizes(sheet->prnFile))
      EXPECT_GE(size, 4) << "a text of " << renderName << " set at " << size << " pt";
    std::filesystem::create_directories(renders);
    std::filesystem::copy_file(sheet->prnFile, renderFile, std::filesystem::copy_options::overwrite_existing);
    return placedWords(sheet->prnFile, 1);
  }

  TempDir dir_;
  ScriptedDialogs dialogs;
  std::vector<std::filesystem::path> opened;
  std::vector<std::string> logLines;
  std::unique_ptr<clsFencePage> sheet;
  std::filesystem::path renderFile;

 private:
  AppState saved_;
};

}  // namespace qv::test
