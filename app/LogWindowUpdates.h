// The log window's own update check over the XML feed and its installer download, run through
// the window's socket `hp`: the check and its question, the download with its progress in the
// "Status" panel, the cancel by a click on the status bar or by closing the window, and the end
// of the download, where the installer is opened only when its detached signature verifies
// against the installer signing key. attach() gives a window its socket and these handlers.
#pragma once

#include <filesystem>
#include <string>

#include <QObject>
#include <QString>

#include "app/updateSocket.h"

class frmLog;

class LogWindowUpdates : public QObject {
  Q_OBJECT

 public:
  // Creates the window's socket and its handlers, both owned by the window; returns the socket.
  static updateSocket* attach(frmLog* window);
  // The handlers of a window that attach() was given; nullptr for any other.
  static LogWindowUpdates* of(const frmLog* window);

  void UpdateCheck(bool manual);
  void hp_PageReceived(const QString& url, int status, const updateSocket::Headers& headers, const QByteArray& content);
  void UpdateAsk(const std::string& version, const std::string& description, const std::string& url, bool free);
  void UpdateDownload(const std::string& url);
  void hp_ReceiveProgress(qint64 bytesReceived, qint64 totalBytes, const QByteArray& newData);
  void hp_DownloadComplete(const QString& url, int status, const updateSocket::Headers& headers,
                           const std::filesystem::path& file);
  bool Statusbar1_MouseDown(int x, int y);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  LogWindowUpdates(frmLog* window, updateSocket* socket);
  frmLog* window_;
  updateSocket* hp_;
  QObject* windowObject_ = nullptr;
  QObject* statusbarObject_ = nullptr;
};
