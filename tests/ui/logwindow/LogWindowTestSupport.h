// The log window's tests: the program's application object, a fixture that points HOME and the
// XDG folders at a fresh folder, settles the support folders there, scripts the dialogs, fixes
// the clock backups are named with, and opens log windows of a given content size.
#pragma once

#include <QString>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/App.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"

class frmLog;

namespace qv::test {

class LogWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  App& app() { return *App::instance(); }
  // A new, shown window holding a new project, with the given content size.
  frmLog* window(int width = 942, int height = 645);
  // Makes the window's content area exactly width x height.
  static void setContentSize(frmLog* w, int width, int height);
  // The rectangle of a control in the window's content coordinates.
  static QRect contentRect(const frmLog* w, const QWidget* control);
  // A grab of the window saved as a PNG under the build folder; returns its path.
  static std::string saveGrab(QWidget* w, const std::string& name);
  // The built-in sample project's text.
  static std::string sampleText();
  static void closeLogWindows();

  TempDir home;
  ScriptedDialogs dialogs;
  std::vector<std::string> logLines;
  std::vector<std::filesystem::path> viewed;
  std::tm clock{};

 private:
  std::string oldHome_, oldData_, oldTmp_;
};

}  // namespace qv::test
