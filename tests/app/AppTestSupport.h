// The application object of the desktop tests, and a fixture that points HOME and the XDG
// folders at a fresh folder, settles the support folders there and records what the program
// shows, opens and logs.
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

class AppFixture : public ::testing::Test {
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
