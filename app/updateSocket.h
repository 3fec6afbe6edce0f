// The log window's HTTP socket for the XML update feed and the installer download. A feed is
// fetched into memory and handed over whole (PageReceived); an installer is written into the file
// the user chose, with progress reports, and its detached signature (the address + ".sig") is
// fetched after it (DownloadComplete). Transfer failures, and downloads answered with a status
// outside 2xx, end in the socket's own error report and leave no file behind.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QSaveFile;

class updateSocket : public QObject {
  Q_OBJECT

 public:
  using Headers = QList<QNetworkReply::RawHeaderPair>;

  explicit updateSocket(QObject* parent = nullptr);
  ~updateSocket() override;

  bool cancel = false;
  std::optional<std::filesystem::path> DownloadFileName;
  bool manualCheck = false;
  // The detached signature fetched after the last finished download; empty when none came.
  QByteArray DownloadSignature;

  // A feed check: the body arrives in PageReceived.
  void Get(const QString& url, bool manual);
  // A download into a file: progress in ReceiveProgress, the end in DownloadComplete. The file
  // appears only once the whole body has arrived.
  void Get(const QString& url, const std::filesystem::path& file);
  // Stops the running transfer; an unfinished download leaves no file.
  void CancelDownload();
  bool IsConnected() const;

  // The socket's error event: an alert, the communication-error message with the code, and the
  // flags cleared.
  void Error(int code);

 signals:
  void PageReceived(const QString& url, int status, const updateSocket::Headers& headers, const QByteArray& content);
  void ReceiveProgress(qint64 bytesReceived, qint64 totalBytes, const QByteArray& newData);
  void DownloadComplete(const QString& url, int status, const updateSocket::Headers& headers,
                        const std::filesystem::path& file);

 private:
  QNetworkReply* start(const QString& url);
  void dropTransfer();
  void downloadFinished(QNetworkReply* reply);
  void signatureFinished(QNetworkReply* reply, int status, const Headers& headers);
  void reportLater(int code);

  QNetworkAccessManager* net_ = nullptr;
  QPointer<QNetworkReply> reply_;
  std::unique_ptr<QSaveFile> file_;
  QString downloadUrl_;
  bool downloading_ = false;
  bool writeFailed_ = false;
  qint64 received_ = 0;
};
