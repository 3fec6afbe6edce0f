/*
 * Shows one offered release and turns the user's answer into a stored ignored version, an opened
 * download page or nothing at all. The constructor builds the widgets from the release and ties
 * each button to its action method. Each action ends in close(), except that Ignore keeps the
 * window open when its version cannot be stored. Closing also deletes the window, so it has to be
 * created with new and not used afterwards.
 */
#include "app/UpdateWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/App.h"
#include "base/Dialogs.h"

// Counts through Qt's own list of windows, so there is no counter to keep in step. A closed window
// exists until its deferred deletion runs, but it is hidden by then and the visibility test leaves
// it out.
int UpdateWindow::openCount() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<UpdateWindow*>(w) && w->isVisible()) ++n;
  return n;
}

UpdateWindow::UpdateWindow(qv::FeedRelease release, std::filesystem::path preferencesFile, const QPixmap& picture,
                           std::function<void(const QUrl&)> openUrl, QWidget* parent)
    : QDialog(parent), release_(std::move(release)), preferencesFile_(std::move(preferencesFile)),
      openUrl_(std::move(openUrl)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Quorvix Update"));
  setMinimumSize(420, 300);

  imgRig = new QLabel(this);
  imgRig->setObjectName(QStringLiteral("imgRig"));
  // The proportions are kept: a 192 by 96 picture becomes 96 by 48, centred in the label. Without
  // a picture the label stays blank at the same fixed size, so the layout does not shift.
  if (!picture.isNull()) imgRig->setPixmap(picture.scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  imgRig->setFixedSize(96, 96);
  imgRig->setAlignment(Qt::AlignCenter);

  lblVersion = new QLabel(QStringLiteral("Quorvix %1 is available.").arg(QString::fromStdString(release_.Version)), this);
  QFont bold = lblVersion->font();
  bold.setBold(true);
  lblVersion->setFont(bold);
  // Each arg() fills the lowest numbered place still open, so the order of the calls is the order
  // of the version's parts.
  lblRunning = new QLabel(QStringLiteral("You have version %1.%2.%3.%4.")
                              .arg(App::MajorVersion)
                              .arg(App::MinorVersion)
                              .arg(App::BugVersion)
                              .arg(App::NonReleaseVersion),
                          this);
  lblRunning->setWordWrap(true);
  HTMLNotes = new QTextBrowser(this);
  HTMLNotes->setObjectName(QStringLiteral("HTMLNotes"));
  // The notes come from the signed feed; the view shows them and fetches nothing.
  HTMLNotes->setOpenLinks(false);
  HTMLNotes->setHtml(QString::fromStdString(release_.Notes));

  pbNotNow = new QPushButton(QStringLiteral("Not Now"), this);
  pbIgnore = new QPushButton(QStringLiteral("Ignore"), this);
  pbDownload = new QPushButton(QStringLiteral("Download"), this);
  pbDownload->setDefault(true);
  // A required release cannot be passed over.
  pbIgnore->setVisible(!release_.Required);
  connect(pbNotNow, &QPushButton::clicked, this, &UpdateWindow::pbNotNow_Action);
  connect(pbIgnore, &QPushButton::clicked, this, &UpdateWindow::pbIgnore_Action);
  connect(pbDownload, &QPushButton::clicked, this, &UpdateWindow::pbDownload_Action);

  auto* text = new QVBoxLayout;
  text->addWidget(lblVersion);
  text->addWidget(lblRunning);
  text->addWidget(new QLabel(QStringLiteral("Release Notes:"), this));
  text->addWidget(HTMLNotes, 1);
  auto* top = new QHBoxLayout;
  top->addWidget(imgRig, 0, Qt::AlignTop);
  top->addLayout(text, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(pbNotNow);
  buttons->addStretch(1);
  buttons->addWidget(pbIgnore);
  buttons->addWidget(pbDownload);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top, 1);
  all->addLayout(buttons);
  resize(520, 360);
}

UpdateWindow::~UpdateWindow() = default;

void UpdateWindow::pbNotNow_Action() { close(); }

void UpdateWindow::pbIgnore_Action() {
  try {
    qv::addIgnoredVersion(preferencesFile_, release_.Version);
  } catch (const std::exception& e) {
    // The window stays open after a failure, so the user can try again or choose another answer.
    qv::dialogs().showMessage("Version " + release_.Version + " could not be set aside: " + std::string(e.what()),
                              qv::MessageKind::Error);
    return;
  }
  close();
}

void UpdateWindow::pbDownload_Action() {
  // An empty openUrl_ is skipped, since calling an empty std::function throws.
  if (openUrl_) openUrl_(QUrl(QString::fromStdString(release_.DownloadPage)));
  close();
}
