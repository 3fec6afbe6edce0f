// What the printing tests share: a private support folder with empty user libraries, a private
// temporary folder, scripted dialogs, a recorded viewer, the sample project copied where a test
// may change it, and a print job run through the master template.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/AppState.h"
#include "base/Host.h"
#include "model/clsFileData.h"
#include "print/noThreadPrint.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"
#include "template/clsTemplateData.h"

namespace qv::test {

class PrintFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = appState();
    std::filesystem::create_directories(dir_ / "resources");
    std::filesystem::create_directories(dir_ / "tmp");
    std::filesystem::permissions(dir_ / "tmp", std::filesystem::perms::owner_all);
    appState().fResources = dir_ / "resources";
    appState().fMaterials = dir_ / "resources" / "materials.xml";
    appState().fSamplers = dir_ / "resources" / "samplers.xml";
    appState().fHatch = dir_ / "resources" / "hatch.xml";
    appState().fTemporaryFolder = dir_ / "tmp";
    writeFile(appState().fMaterials, "<?xml version=\"1.0\"?>\n<materials/>\n");
    writeFile(appState().fSamplers, "<?xml version=\"1.0\"?>\n<samplers/>\n");
    writeFile(appState().fHatch, "<?xml version=\"1.0\"?>\n<hatchpatterns/>\n");
    setViewerOpener([this](const std::filesystem::path& file) { opened.push_back(file); });
  }
  void TearDown() override {
    setViewerOpener(nullptr);
    appState() = saved_;
  }

  static std::filesystem::path resource(const std::string& name) {
    return std::filesystem::path(QV_RESOURCES_DIR) / name;
  }
  static std::filesystem::path masterTemplate() { return resource("mastertemplate.tpl"); }

  // The sample project, copied into the test's folder and opened there.
  std::shared_ptr<clsFileData> sampleProject() {
    const std::filesystem::path copy = dir_ / "tutoriallog.qv4";
    std::filesystem::copy_file(resource("tutoriallog.txt"), copy, std::filesystem::copy_options::overwrite_existing);
    auto project = std::make_shared<clsFileData>();
    project->Open(copy);
    return project;
  }

  // A job over logs first..last of the project through the template, filled as the log window
  // fills it.
  std::unique_ptr<noThreadPrint> job(std::shared_ptr<clsFileData> project, int first, int last,
                                     const std::filesystem::path& templateFile = masterTemplate()) {
    auto j = std::make_unique<noThreadPrint>();
    j->FileData = std::move(project);
    j->TemplateData = std::make_shared<clsTemplateData>();
    j->tf = templateFile;
    j->firstIndex = first;
    j->lastIndex = last;
    return j;
  }

  // The PDF files in a folder, hidden ones included.
  static std::vector<std::filesystem::path> pdfFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (name.find(".pdf") != std::string::npos) files.push_back(entry.path());
    }
    return files;
  }

  TempDir dir_;
  ScriptedDialogs dialogs_;
  std::vector<std::filesystem::path> opened;

 private:
  AppState saved_;
};

}  // namespace qv::test
