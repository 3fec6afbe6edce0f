// Points the application state at user library files in a fresh temporary folder, each holding
// an empty library as start-up would create it, and puts the previous paths back afterwards.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "base/AppState.h"
#include "support/TestSupport.h"

namespace qv::test {

class LibraryFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = appState();
    appState().fResources = dir_.path();
    appState().fMaterials = dir_ / "materials.xml";
    appState().fSamplers = dir_ / "samplers.xml";
    appState().fHatch = dir_ / "hatch.xml";
    writeFile(appState().fMaterials, emptyLibrary("materials"));
    writeFile(appState().fSamplers, emptyLibrary("samplers"));
    writeFile(appState().fHatch, emptyLibrary("hatchpatterns"));
  }
  void TearDown() override { appState() = saved_; }

  static std::string emptyLibrary(const std::string& root) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + "/>\n";
  }

  TempDir dir_;

 private:
  AppState saved_;
};

}  // namespace qv::test
