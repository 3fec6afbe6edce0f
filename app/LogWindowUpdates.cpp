/*
 * Takes an update from the feed check to the opening of the installer, each step started by the
 * user or by a signal of the socket. UpdateCheck() requests the feed, and hp_PageReceived() stores
 * its values in the window and may call UpdateAsk(), which can lead to UpdateDownload() and, at
 * its end, hp_DownloadComplete(). The socket's manualCheck and cancel flags carry state between
 * these steps. The text of the "Status" panel is state too, since a click on the status bar reads
 * it to tell whether a download is running.
 */
#include "app/LogWindowUpdates.h"

#include <QDesktopServices>
#include <QEvent>
#include <QMouseEvent>
#include <QUrl>

#include "app/App.h"
#include "app/UpdateFeed.h"
#include "app/UpdateSignature.h"
#include "app/frmUpdateNotify.h"
#include "base/Dialogs.h"
#include "ui/controls/Statusbar.h"
#include "ui/logwindow/frmLog.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

void openAddress(const QUrl& url) {
  if (App* a = App::instance()) a->openUrl(url);
  else QDesktopServices::openUrl(url);
}

std::string runningVersionText() {
  return std::to_string(App::MajorVersion) + "." + std::to_string(App::MinorVersion) + "." +
         std::to_string(App::BugVersion) + "." + std::to_string(App::NonReleaseVersion);
}

}  // namespace

LogWindowUpdates::LogWindowUpdates(frmLog* window, updateSocket* socket)
    : QObject(window), window_(window), hp_(socket) {
  // of() looks for this name among the window's direct children, so the two strings must stay
  // equal.
  setObjectName(QStringLiteral("LogWindowUpdates"));
  connect(hp_, &updateSocket::PageReceived, this, &LogWindowUpdates::hp_PageReceived);
  connect(hp_, &updateSocket::ReceiveProgress, this, &LogWindowUpdates::hp_ReceiveProgress);
  connect(hp_, &updateSocket::DownloadComplete, this, &LogWindowUpdates::hp_DownloadComplete);
  // A closing window stops its download before it asks anything; the status bar's mouse presses
  // offer to cancel one.
  windowObject_ = window_;
  statusbarObject_ = window_->Statusbar1;
  window_->installEventFilter(this);
  if (statusbarObject_) statusbarObject_->installEventFilter(this);
}

updateSocket* LogWindowUpdates::attach(frmLog* window) {
  auto* socket = new updateSocket(window);
  socket->setObjectName(QStringLiteral("hp"));
  // The pointer is not kept: the window deletes the object as its QObject parent, and of() finds
  // it again. The socket has to exist first because the constructor connects to its signals.
  new LogWindowUpdates(window, socket);
  return socket;
}

LogWindowUpdates* LogWindowUpdates::of(const frmLog* window) {
  return window ? window->findChild<LogWindowUpdates*>(QStringLiteral("LogWindowUpdates"), Qt::FindDirectChildrenOnly)
                : nullptr;
}

bool LogWindowUpdates::eventFilter(QObject* watched, QEvent* event) {
  // Compared as plain objects: events still arrive while the window is being taken apart.
  if (watched == windowObject_ && event->type() == QEvent::Close) {
    // An exception must not pass from an event filter into Qt, so a failing cancel is swallowed.
    // The event then goes on to the base filter, which does not hold up the close.
    try {
      hp_->CancelDownload();
    } catch (...) {
    }
  } else if (watched == statusbarObject_ && event->type() == QEvent::MouseButtonPress) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    return Statusbar1_MouseDown(at.x(), at.y());
  }
  return QObject::eventFilter(watched, event);
}

// ---- the feed check ----

void LogWindowUpdates::UpdateCheck(bool manual) {
  App* a = App::instance();
  // Without an App object the check counts as offline. A check the user asked for says so; an
  // automatic one ends silently.
  if (a && a->networkAvailable()) {
    hp_->Get(a->xmlFeedAddress, manual);
  } else if (manual) {
    qv::dialogs().showMessage("Checking for updates requires a working internet connection.", qv::MessageKind::Warning);
  }
}

void LogWindowUpdates::hp_PageReceived(const QString&, int, const updateSocket::Headers&, const QByteArray& content) {
  window_->setPanel(QStringLiteral("Status"), QStringLiteral("Ready"));
  App* a = App::instance();
  // Parsing has a try block of its own, so a feed that cannot be read is reported and ends here
  // with the window's update fields unchanged. Exceptions from the comparison or the question
  // further down are dropped without a message.
  try {
    qv::XmlFeed feed = qv::parseXmlFeed(content.toStdString());
    window_->updateVersion = feed.Version;
    window_->updateDate = feed.Date;
    window_->updateCost = feed.Cost;
    window_->updateDescription = feed.Description;
    window_->updateURL = feed.DownloadURLMac;
  } catch (...) {
    qv::dialogs().showMessage("Unable to connect to the server. Please check for updates at " +
                                  (a ? a->webSiteAddress.toStdString() : std::string()),
                              qv::MessageKind::Error);
    return;
  }
  try {
    const std::string running =
        qv::versionDigits(App::MajorVersion, App::MinorVersion, App::BugVersion, App::NonReleaseVersion);
    if (qv::isNewerVersion(qv::versionDigits(window_->updateVersion), running)) {
      std::string cost = window_->updateCost;
      // std::tolower is undefined for negative values other than EOF, which a plain char may hold,
      // hence the cast through unsigned char.
      for (char& c : cost) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      UpdateAsk(window_->updateVersion, window_->updateDescription, window_->updateURL, cost == "free");
    } else if (hp_->manualCheck) {
      qv::dialogs().showMessage("You are running the latest version of Quorvix.");
    }
  } catch (...) {
  }
}

void LogWindowUpdates::UpdateAsk(const std::string& version, const std::string&, const std::string& url, bool) {
  App* a = App::instance();
  // 1 opens the web site, 2 starts the download, and any other value does nothing. The inner block
  // destroys the notify window before either of them begins.
  int choice = 0;
  {
    frmUpdateNotify w(window_);
    const std::string message = "Quorvix " + version + " is now available - you have " + runningVersionText() +
                                ".  Would you like to download it now?";
    if (a) w.LoadPage(a->xmlFeedAddress);
    choice = w.GetChoice(q(message));
  }
  if (choice == 1) {
    if (a) openAddress(QUrl(a->webSiteAddress));
  } else if (choice == 2) {
    UpdateDownload(url);
  }
}

// ---- the installer download ----

void LogWindowUpdates::UpdateDownload(const std::string& url) {
  qv::FileRequest r;
  r.title = "Save the update as";
  r.suggestedName = qv::proposedFileName(url);
  std::optional<std::filesystem::path> file = qv::dialogs().chooseSaveFile(r);
  // A dismissed chooser gives no path, and nothing is fetched.
  if (!file) return;
  hp_->Get(q(url), *file);
}

void LogWindowUpdates::hp_ReceiveProgress(qint64 bytesReceived, qint64, const QByteArray&) {
  if (bytesReceived > 10) window_->setPanel(QStringLiteral("Status"), q(qv::downloadProgressText(bytesReceived)));
}

bool LogWindowUpdates::Statusbar1_MouseDown(int, int) {
  // A running download is recognised by the panel's first six letters, in any case. The progress
  // text therefore has to begin with "update" for the cancel question to appear.
  if (window_->Panel(QStringLiteral("Status")).left(6).toLower() == QLatin1String("update")) {
    qv::DialogRequest r;
    r.message = "Do you want to cancel this download?";
    r.icon = 3;
    r.actionCaption = "Yes";
    r.cancelCaption = "No";
    if (qv::dialogs().ask(r) == qv::DialogButton::Action) {
      hp_->CancelDownload();
      window_->setPanel(QStringLiteral("Status"), QStringLiteral("Ready"));
    }
  }
  // False lets the press go on to the status bar itself, whatever was answered.
  return false;
}

void LogWindowUpdates::hp_DownloadComplete(const QString& url, int, const updateSocket::Headers&,
                                           const std::filesystem::path& file) {
  // The flag is cleared once reported, so that the next download does not end as cancelled too.
  if (hp_->cancel) {
    qv::dialogs().showMessage("The download was cancelled.");
    hp_->cancel = false;
  } else {
    qv::DialogRequest r;
    r.title = "Download Complete!";
    r.message = "The file '" + qv::proposedFileName(url.toStdString()) + "' has been downloaded. " +
                "To update, you must close Quorvix and install the new version. " +
                "Would you like to close Quorvix and open the downloaded file?";
    r.actionCaption = "Yes";
    r.cancelCaption = "No";
    if (qv::dialogs().ask(r) == qv::DialogButton::Action) {
      App* a = App::instance();
      const std::string key = a ? a->installerSigningKey : std::string();
      // Only an installer signed by the maker is ever run; anything else stays where it was saved.
      const QByteArray& sig = hp_->DownloadSignature;
      // The signature is binary, so its length is passed along; read as a C string it would end at
      // its first zero byte. Quitting is requested only after the installer has been handed over
      // for opening.
      if (qv::verifyFileSignature(file, std::string_view(sig.constData(), static_cast<std::size_t>(sig.size())), key)) {
        openAddress(QUrl::fromLocalFile(q(file.string())));
        if (a) a->requestQuit();
      } else {
        qv::dialogs().showMessage("The downloaded file " + file.string() +
                                      " could not be verified as an installer signed by Tarnwick Software, so it was "
                                      "not opened. It was kept where it was saved.",
                                  qv::MessageKind::Error);
      }
    }
  }
  // Reached after a cancel, a "No" and a failed verification alike. Resetting the panel also stops
  // later clicks from offering to cancel.
  hp_->manualCheck = false;
  window_->setPanel(QStringLiteral("Status"), QStringLiteral("Ready"));
}
