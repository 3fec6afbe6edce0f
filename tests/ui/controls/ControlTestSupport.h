// Helpers of the control tests: answering a modal pop-up menu or dialog from a timer, a window to
// hold the controls under test, and grabs saved under the build folder to be looked at.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace qv::test {

// Runs act on the next modal pop-up menu as soon as it is up (polling from a timer, for at most
// two seconds); the menu's exec() then returns what act chose.
inline void whenPopup(std::function<void(QMenu*)> act) {
  auto* timer = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu && ++*tries < 200) return;
    timer->stop();
    timer->deleteLater();
    if (menu) act(menu);
  });
  timer->start(10);
}

// Runs act on the next modal dialog as soon as it is up.
inline void whenModal(std::function<void(QWidget*)> act) {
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

// The captions of a menu's items, separators as "-".
inline QStringList menuCaptions(QMenu* menu) {
  QStringList captions;
  for (QAction* action : menu->actions()) captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
  return captions;
}

// Chooses the item with this caption as a user would (highlight, Return).
inline void chooseItem(QMenu* menu, const QString& caption) {
  for (QAction* action : menu->actions()) {
    if (action->text() == caption) {
      menu->setActiveAction(action);
      QTest::keyClick(menu, Qt::Key_Return);
      return;
    }
  }
  menu->close();
}

inline void dismiss(QMenu* menu) { QTest::keyClick(menu, Qt::Key_Escape); }

// Saves a grab as grabs/<name>.png under the test's working folder (the build folder).
void saveGrab(QWidget* widget, const QString& name);
QImage grabImage(QWidget* widget);

inline bool sameColor(QColor a, QColor b) { return a.rgb() == b.rgb(); }

// Shows a window and waits until it is the active window.
void showActive(QWidget* window);

}  // namespace qv::test
