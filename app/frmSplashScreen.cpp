/*
 * Builds the About window, fills in the version and compiler texts once, and lets a timer step
 * through the animation until OK stops it. Pictures come from a cache shared by all instances and
 * keyed by file name. The animation label has no double-click signal, so an event filter catches
 * that click and shows the compiler version.
 */
#include "app/frmSplashScreen.h"

#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "app/App.h"
#include "base/Dialogs.h"
#include "base/Host.h"
#include "pdf/vbRoutines.h"

namespace {

// Reads each file at most once per run. A picture that cannot be loaded is cached too, as a null
// pixmap, so a later call does not try the disk again.
QPixmap resourcePicture(const QString& file) {
  static QHash<QString, QPixmap> cache;
  auto it = cache.find(file);
  if (it != cache.end()) return *it;
  QPixmap p(QString::fromStdString((qv::builtInResourcesFolder() / file.toStdString()).string()));
  cache.insert(file, p);
  return p;
}

}  // namespace

// Clang defines __GNUC__ as well, so it has to be tested first.
QString frmSplashScreen::buildVersion() {
#if defined(__clang__)
  return QStringLiteral("clang " __clang_version__).trimmed();
#elif defined(__GNUC__)
  return QStringLiteral("gcc " __VERSION__);
#else
  return QStringLiteral("unknown");
#endif
}

QPixmap frmSplashScreen::frame(int n) { return resourcePicture(QStringLiteral("drill rig animated %1.jpg").arg(n)); }

frmSplashScreen::frmSplashScreen(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About Quorvix"));
  setFixedSize(434, 257);
  // CustomizeWindowHint with only the title hint leaves the title bar without a close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  setAutoFillBackground(true);

  canvasAnimated = new QLabel(this);
  canvasAnimated->setGeometry(19, 15, 56, 57);
  canvasAnimated->setScaledContents(true);
  canvasAnimated->setPixmap(frame(1));
  canvasAnimated->installEventFilter(this);

  stTitle = new QLabel(QStringLiteral("Quorvix"), this);
  stTitle->setGeometry(86, 11, 304, 25);
  QFont big = stTitle->font();
  big.setBold(true);
  big.setPointSize(24);
  stTitle->setFont(big);

  stVersion = new QLabel(QStringLiteral("Version 4"), this);
  stVersion->setGeometry(86, 36, 329, 22);

  canvasLogo = new QLabel(this);
  canvasLogo->setGeometry(19, 86, 249, 32);
  canvasLogo->setPixmap(resourcePicture(QStringLiteral("zt2.bmp")));

  taWarranty = new QPlainTextEdit(this);
  taWarranty->setGeometry(20, 123, 408, 86);
  taWarranty->setReadOnly(true);
  taWarranty->setFrameShape(QFrame::NoFrame);
  taWarranty->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  taWarranty->setPlainText(QStringLiteral(
      "This program is provided as is, without warranty of any kind.  The user is responsible for checking every log "
      "it prints."));

  pbOK = new QPushButton(QStringLiteral("OK"), this);
  pbOK->setGeometry(348, 220, 80, 29);
  pbOK->setDefault(true);
  connect(pbOK, &QPushButton::clicked, this, &frmSplashScreen::pbOK_Action);

  timerAnimation = new QTimer(this);
  timerAnimation->setInterval(250);
  connect(timerAnimation, &QTimer::timeout, this, &frmSplashScreen::timerAnimation_Action);
  timerAnimation->start();
  // Has to come after the controls are made, since it writes to stVersion, taWarranty and pbOK.
  Event_Open();
}

void frmSplashScreen::Event_Open() {
  stVersion->setText(QStringLiteral("Version %1.%2.%3.%4 (on %5)")
                         .arg(App::MajorVersion)
                         .arg(App::MinorVersion)
                         .arg(App::BugVersion)
                         .arg(App::NonReleaseVersion)
                         .arg(QString::fromStdString(vbRoutines::GetOS())));
  // Appends to the notice already there, so each further call would add another compiler line.
  taWarranty->setPlainText(taWarranty->toPlainText() + "\n(compiler " + buildVersion() + ")");
  pbOK->setFocus();
}

void frmSplashScreen::timerAnimation_Action() {
  ++animationNumber;
  // The counter starts at 0: the first tick gives 1, the frame the constructor already shows, the
  // sixth gives 6 and the seventh wraps to 1. At 250 ms a tick, a full round takes 1.5 seconds.
  if (animationNumber > 6) animationNumber = 1;
  canvasAnimated->setPixmap(frame(animationNumber));
}

void frmSplashScreen::canvasAnimated_DoubleClick() {
  qv::dialogs().showMessage("Compiled with version " + buildVersion().toStdString());
}

void frmSplashScreen::pbOK_Action() {
  timerAnimation->stop();
  accept();
}

bool frmSplashScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == canvasAnimated && event->type() == QEvent::MouseButtonDblClick) {
    canvasAnimated_DoubleClick();
    // True ends the handling of the double click here; other events go on to the base class.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
