/*
 * Prepares a program whose clock and screen height are fixed, and opens log windows at an exact
 * content size for tests to measure and grab. The clock hook set in SetUp() reads the fixture's
 * own clock member, so TearDown() puts the real local time back before the fixture goes.
 */
#include "LogWindowTestSupport.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <filesystem>

#include "ui/logwindow/frmLog.h"

namespace qv::test {

void LogWindowFixture::SetUp() {
  ProgramFixture::SetUp();
  app().SetupFolders();
  // tm_year counts from 1900 and tm_mon from 0, so month 2 is March.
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
  ProgramFixture::TearDown();
  frmLog::localTime() = [] {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return tm;
  };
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
  // Resizing by the difference keeps the frame around the content: a window 1000 wide with 950 of
  // content, asked for 942, becomes 992. The layout may shift after that, so the size is checked
  // again, with three tries at most.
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
