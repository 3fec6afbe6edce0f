#include "app/updateSocket.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include "base/Dialogs.h"

namespace {

int httpStatus(QNetworkReply* reply) {
  QVariant v = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  return v.isValid() ? v.toInt() : 0;
}

// A signature is a few hundred bytes; anything much larger is not one.
constexpr qint64 maxSignatureSize = 64 * 1024;

}  // namespace

updateSocket::updateSocket(QObject* parent) : QObject(parent) {}

updateSocket::~updateSocket() { dropTransfer(); }

bool updateSocket::IsConnected() const { return reply_ && reply_->isRunning(); }

QNetworkReply* updateSocket::start(const QString& url) {
  dropTransfer();
  QUrl address(url);
  // Addresses come from the feed: only web addresses are fetched, never local files or other
  // schemes the network layer would also answer.
  const QString scheme = address.scheme().toLower();
  if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
    reportLater(QNetworkReply::ProtocolUnknownError);
    return nullptr;
  }
  if (!net_) net_ = new QNetworkAccessManager(this);
  QNetworkRequest request(address);
  reply_ = net_->get(request);
  return reply_;
}

void updateSocket::reportLater(int code) {
  QTimer::singleShot(0, this, [this, code] { Error(code); });
}

void updateSocket::dropTransfer() {
  if (reply_) {
    reply_->disconnect(this);
    reply_->abort();
    reply_->deleteLater();
    reply_ = nullptr;
  }
  if (file_) {
    file_->cancelWriting();
    file_.reset();
  }
  downloading_ = false;
}

void updateSocket::Get(const QString& url, bool manual) {
  manualCheck = manual;
  QNetworkReply* reply = start(url);
  if (!reply) return;
  connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
    reply->deleteLater();
    if (reply_ == reply) reply_ = nullptr;
    const int status = httpStatus(reply);
    if (status == 0) {
      Error(reply->error());
      return;
    }
    emit PageReceived(url, status, reply->rawHeaderPairs(), reply->readAll());
  });
}

void updateSocket::Get(const QString& url, const std::filesystem::path& file) {
  // A new download starts uncancelled, whatever an earlier one left behind.
  cancel = false;
  DownloadFileName = file;
  DownloadSignature.clear();
  QNetworkReply* reply = start(url);
  if (!reply) return;
  downloadUrl_ = url;
  downloading_ = true;
  writeFailed_ = false;
  // The body goes to a temporary file beside the chosen one, which it replaces only when the
  // download is complete: a failed or cancelled download leaves no part of itself, and an older
  // file of that name stays as it was.
  file_ = std::make_unique<QSaveFile>(QString::fromStdString(file.string()));
  if (!file_->open(QIODevice::WriteOnly)) {
    const std::string why = file_->errorString().toStdString();
    dropTransfer();
    qv::dialogs().showMessage("The download could not be saved as " + file.string() + ": " + why,
                              qv::MessageKind::Error);
    return;
  }
  received_ = 0;
  connect(reply, &QIODevice::readyRead, this, [this, reply] {
    const QByteArray data = reply->readAll();
    if (file_ && !writeFailed_ && file_->write(data) != data.size()) writeFailed_ = true;
    // Progress is told as the bytes arrive. Qt's own progress signal is held back for a moment
    // after a transfer starts, so a download whose first part came at once and which then
    // stalled would show no progress at all, and the status bar would not offer to cancel it.
    received_ += data.size();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    emit ReceiveProgress(received_, length.isValid() ? length.toLongLong() : -1, QByteArray());
  });
  connect(reply, &QNetworkReply::finished, this, [this, reply] { downloadFinished(reply); });
}

void updateSocket::downloadFinished(QNetworkReply* reply) {
  reply->deleteLater();
  if (reply_ == reply) reply_ = nullptr;
  const int status = httpStatus(reply);
  const std::filesystem::path file = DownloadFileName.value_or(std::filesystem::path());
  if (status < 200 || status > 299 || reply->error() != QNetworkReply::NoError || writeFailed_) {
    file_->cancelWriting();
    file_.reset();
    downloading_ = false;
    if (writeFailed_) {
      qv::dialogs().showMessage("The download could not be saved as " + file.string() + ".", qv::MessageKind::Error);
      cancel = false;
      manualCheck = false;
      return;
    }
    // A server's error page is no installer: report the status and keep nothing.
    Error(status != 0 && (status < 200 || status > 299) ? status : reply->error());
    return;
  }
  if (const QByteArray rest = reply->readAll(); !rest.isEmpty()) file_->write(rest);
  const bool saved = file_->commit();
  file_.reset();
  if (!saved) {
    downloading_ = false;
    qv::dialogs().showMessage("The download could not be saved as " + file.string() + ".", qv::MessageKind::Error);
    cancel = false;
    manualCheck = false;
    return;
  }
  const Headers headers = reply->rawHeaderPairs();
  if (!net_) net_ = new QNetworkAccessManager(this);
  QNetworkReply* sig = net_->get(QNetworkRequest(QUrl(downloadUrl_ + QStringLiteral(".sig"))));
  reply_ = sig;
  connect(sig, &QNetworkReply::finished, this, [this, sig, status, headers] { signatureFinished(sig, status, headers); });
}

void updateSocket::signatureFinished(QNetworkReply* reply, int status, const Headers& headers) {
  reply->deleteLater();
  if (reply_ == reply) reply_ = nullptr;
  const int sigStatus = httpStatus(reply);
  if (reply->error() == QNetworkReply::NoError && sigStatus >= 200 && sigStatus <= 299 &&
      reply->bytesAvailable() <= maxSignatureSize)
    DownloadSignature = reply->readAll();
  downloading_ = false;
  emit DownloadComplete(downloadUrl_, status, headers, DownloadFileName.value_or(std::filesystem::path()));
}

void updateSocket::CancelDownload() {
  cancel = true;
  manualCheck = false;
  const bool connected = IsConnected();
  const bool wasDownload = downloading_;
  // Stopping the transfer throws away the part written so far (dropTransfer); a download that
  // had already finished is not touched.
  if (reply_) {
    reply_->disconnect(this);
    reply_->abort();
    reply_->deleteLater();
    reply_ = nullptr;
  }
  if (connected && file_) file_->cancelWriting();
  file_.reset();
  downloading_ = false;
  // The end of a cancelled download arrives as an event of its own, after the cancel.
  if (connected && wasDownload) {
    const QString url = downloadUrl_;
    const std::filesystem::path file = DownloadFileName.value_or(std::filesystem::path());
    QTimer::singleShot(0, this, [this, url, file] { emit DownloadComplete(url, 0, Headers(), file); });
  }
}

void updateSocket::Error(int code) {
  QApplication::beep();
  qv::dialogs().showMessage(
      "There was a communication error with the website. Please try again later. (Code: " + std::to_string(code) + ")",
      qv::MessageKind::Error);
  cancel = false;
  manualCheck = false;
}
