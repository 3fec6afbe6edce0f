#include "LogWindowTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <cstdlib>

#include "base/AppState.h"
#include "base/Host.h"
#include "ui/logwindow/frmLog.h"

QApplication* qvCreateTestApplication(int& argc, char** argv) {
  App* app = new App(argc, argv);
  app->Startup();
  qv::setDialogs(nullptr);
  qv::setViewerOpener(nullptr);
  qv::setSystemLogSink(nullptr);
  return app;
}

namespace qv::test {
namespace {

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

void restore(const char* name, const std::string& value) {
  if (value.empty()) unsetenv(name);
  else setenv(name, value.c_str(), 1);
}

}  // namespace

void LogWindowFixture::SetUp() {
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
  app().openUrl = [](const QUrl&) {};
  app().hostResolves = [](const QString&) { return false; };
  app().networkAvailable = [] { return false; };
  app().requestQuit = [] {};
  app().updateFeedAddress = QStringLiteral("https://127.0.0.1:9/quorvix4/kaju/updates.json");
  app().newLogWindow = [] { return new frmLog(); };
  setViewerOpener([this](const std::filesystem::path& p) { viewed.push_back(p); });
  setSystemLogSink([this](const std::string& line) { logLines.push_back(line); });
  app().SetupFolders();
  clock.tm_year = 124;
  clock.tm_mon = 2;
  clock.tm_mday = 5;
  clock.tm_hour = 14;
  clock.tm_min = 3;
  clock.tm_sec = 7;
  frmLog::localTime() = [this] { return clock; };
  frmLog::availableScreenHeight = [] { return 800; };
}

void LogWindowFixture::TearDown() {
  closeLogWindows();
  frmLog::localTime() = [] {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return tm;
  };
  setViewerOpener(nullptr);
  setSystemLogSink(nullptr);
  appState() = AppState{};
  restore("HOME", oldHome_);
  restore("XDG_DATA_HOME", oldData_);
  restore("TMPDIR", oldTmp_);
}

void LogWindowFixture::closeLogWindows() {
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

frmLog* LogWindowFixture::window(int width, int height) {
  auto* w = new frmLog();
  w->FileNew();
  w->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
  setContentSize(w, width, height);
  return w;
}

void LogWindowFixture::setContentSize(frmLog* w, int width, int height) {
  QCoreApplication::processEvents();
  for (int i = 0; i < 3 && w->content->size() != QSize(width, height); ++i) {
    w->resize(w->width() + width - w->content->width(), w->height() + height - w->content->height());
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(w->content->size(), QSize(width, height));
}

QRect LogWindowFixture::contentRect(const frmLog* w, const QWidget* control) {
  return QRect(control->mapTo(w->content, QPoint(0, 0)), control->size());
}

std::string LogWindowFixture::saveGrab(QWidget* w, const std::string& name) {
  std::filesystem::create_directories("grabs");
  const std::string path = (std::filesystem::current_path() / "grabs" / (name + ".png")).string();
  w->grab().save(QString::fromStdString(path));
  return path;
}

std::string LogWindowFixture::sampleText() {
  return readFile(std::filesystem::path(QV_RESOURCES_DIR) / "tutoriallog.txt");
}

}  // namespace qv::test
