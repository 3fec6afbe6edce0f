/*
 * Creates the one application object a desktop test program runs on, and gives each test its own
 * process-wide state on top of it. SetUp saves three environment variables before pointing them
 * into the fixture's folder, then resets the shared state and installs callbacks that record or
 * refuse. TearDown closes the log windows while those callbacks are still in place, and only then
 * restores the environment.
 */
#include "qtsupport/ProgramTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <cstdlib>

#include "base/AppState.h"
#include "base/Host.h"
#include "ui/logwindow/frmLog.h"

// These test programs run on the program's own application object.
QApplication* qvCreateTestApplication(int& argc, char** argv) {
  // Ownership passes to the caller; main() holds the object in a unique_ptr until the tests have
  // run.
  App* app = new App(argc, argv);
  app->Startup();
  // The tests answer every question themselves and never start a viewer or write the system log.
  qv::setDialogs(nullptr);
  qv::setViewerOpener(nullptr);
  qv::setSystemLogSink(nullptr);
  return app;
}

namespace qv::test {
namespace {

// Copies the value, since a later setenv may invalidate getenv's pointer; an unset variable gives
// "".
std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// env() returns "" for both unset and empty variables, so either one ends up unset here.
void restore(const char* name, const std::string& value) {
  if (value.empty()) unsetenv(name);
  else setenv(name, value.c_str(), 1);
}

}  // namespace

void ProgramFixture::SetUp() {
  oldHome_ = env("HOME");
  oldData_ = env("XDG_DATA_HOME");
  oldTmp_ = env("TMPDIR");
  setenv("HOME", home.path().c_str(), 1);
  setenv("XDG_DATA_HOME", (home.path() / ".local" / "share").c_str(), 1);
  std::filesystem::create_directories(home.path() / "tmp");
  setenv("TMPDIR", (home.path() / "tmp").c_str(), 1);
  appState() = AppState{};
  app().ActiveWindow = nullptr;
  app().quitting = false;
  app().openUrl = [this](const QUrl& url) { openedUrls.push_back(url); };
  app().hostResolves = [](const QString&) { return false; };
  app().networkAvailable = [] { return false; };
  app().requestQuit = [] {};
  // No test reaches beyond this machine: the silent check at start asks a port nobody serves.
  app().updateFeedAddress = QStringLiteral("https://127.0.0.1:9/quorvix4/kaju/updates.json");
  app().updatePublicKey.clear();
  app().installerSigningKey.clear();
  app().newLogWindow = [] { return new frmLog(); };
  setViewerOpener([this](const std::filesystem::path& p) { viewed.push_back(p); });
  setSystemLogSink([this](const std::string& line) { logLines.push_back(line); });
}

void ProgramFixture::TearDown() {
  closeLogWindows();
  // This callback and the log sink capture the fixture, so they must go before it is destroyed.
  setViewerOpener(nullptr);
  setSystemLogSink(nullptr);
  appState() = AppState{};
  restore("HOME", oldHome_);
  restore("XDG_DATA_HOME", oldData_);
  restore("TMPDIR", oldTmp_);
}

void ProgramFixture::closeLogWindows() {
  // A QPointer turns null when its window is destroyed, so a window that goes along with an
  // earlier one is skipped, not deleted twice.
  std::vector<QPointer<frmLog>> logs;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* log = qobject_cast<frmLog*>(w)) logs.emplace_back(log);
  for (QPointer<frmLog>& log : logs)
    if (log) {
      log->setContentsChanged(false);
      delete log.data();
    }
  QCoreApplication::processEvents();
}

}  // namespace qv::test
