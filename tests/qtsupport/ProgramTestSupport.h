// The desktop tests that run on the program's own application object: that object, and a fixture
// that points HOME, the XDG data folder and TMPDIR at a fresh folder, answers the application
// object's outside seams (browser, name look-ups, network, quit, update feed) itself and records
// what the program shows, opens and logs.
#pragma once

#include <QString>
#include <QUrl>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/App.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"

namespace qv::test {

class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  App& app() { return *App::instance(); }
  // Closes and deletes every log window left open.
  static void closeLogWindows();

  TempDir home;
  ScriptedDialogs dialogs;
  std::vector<QUrl> openedUrls;
  std::vector<std::string> logLines;
  std::vector<std::filesystem::path> viewed;

 private:
  std::string oldHome_, oldData_, oldTmp_;
};

}  // namespace qv::test
