/*
 * Grabs widgets as images or files and brings test windows to the front.
 */
#include "ControlTestSupport.h"

#include <QDir>

namespace qv::test {

// The fixed 32-bit format without alpha lets tests compare pixel colours directly.
QImage grabImage(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

void saveGrab(QWidget* widget, const QString& name) {
  QDir().mkpath(QStringLiteral("grabs"));
  widget->grab().save(QStringLiteral("grabs/%1.png").arg(name));
}

void showActive(QWidget* window) {
  window->show();
  window->activateWindow();
  window->raise();
  (void)QTest::qWaitForWindowActive(window, 2000);
}

}  // namespace qv::test
