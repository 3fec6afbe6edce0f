// Helpers of the template editor tests: answering a modal window from a timer, grabs saved under
// the build folder to be looked at, and the fixture template the editors are driven on.
#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>

namespace qv::test {

// Runs act on the next modal window as soon as it is up (polling from a timer, at most 2 s).
inline void whenModalUp(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal && ++*tries < 200) return;
    timer->stop();
    timer->deleteLater();
    if (modal) act(modal);
  });
  timer->start(10);
}

// Saves a grab as grabs/<name>.png under the test's working folder (the build folder).
void saveEditorGrab(QWidget* widget, const QString& name);

// The fixture template of the editor tests, copied into folder under name.
std::filesystem::path copyEditorFixture(const std::filesystem::path& folder, const std::string& name = "editors.tpl");

}  // namespace qv::test
