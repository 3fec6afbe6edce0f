// Helpers of the editor window tests: grabs saved under the build folder, and answering the
// modal windows, menus and colour dialogs that a click opens.
#pragma once

#include <QApplication>
#include <QColor>
#include <QColorDialog>
#include <QDir>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>

#include <functional>

namespace qv::test {

// Saves a grab as grabs/<name>.png under the test's working folder (the build folder).
inline void saveEditorGrab(QWidget* widget, const QString& name) {
  QDir().mkpath(QStringLiteral("grabs"));
  widget->grab().save(QStringLiteral("grabs/%1.png").arg(name));
}

// Runs `answer` on the modal widget (or pop-up menu) that the next call opens, once it is there.
inline void whenModalOpens(std::function<void(QWidget*)> answer) {
  auto* timer = new QTimer();
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    QWidget* w = QApplication::activePopupWidget();
    if (!w) w = QApplication::activeModalWidget();
    if (!w) return;
    timer->stop();
    timer->deleteLater();
    answer(w);
  });
  timer->start();
}

// The next colour dialog is answered with `color` (accepted) or cancelled.
inline void answerColorDialog(QColor color, bool accept) {
  whenModalOpens([color, accept](QWidget* w) {
    auto* dialog = qobject_cast<QColorDialog*>(w);
    if (!dialog) return;
    if (accept) {
      dialog->setCurrentColor(color);
      dialog->accept();
    } else {
      dialog->reject();
    }
  });
}

// The next pop-up menu chooses the entry with this caption.
inline void answerMenu(const QString& caption) {
  whenModalOpens([caption](QWidget* w) {
    auto* menu = qobject_cast<QMenu*>(w);
    if (!menu) return;
    for (QAction* action : menu->actions()) {
      if (action->text() == caption) {
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
        return;
      }
    }
    menu->close();
  });
}

}  // namespace qv::test
