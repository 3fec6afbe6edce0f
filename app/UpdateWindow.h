// The update check's window for an offered release: its version against the running one, its
// release notes, and Not Now, Ignore (the version is passed over by later silent checks) and
// Download (the release's download page opens in the browser). Nothing is installed.
#pragma once

#include <filesystem>
#include <functional>

#include <QDialog>
#include <QPixmap>
#include <QUrl>

#include "app/UpdateFeed.h"

class QLabel;
class QPushButton;
class QTextBrowser;

class UpdateWindow : public QDialog {
  Q_OBJECT

 public:
  UpdateWindow(qv::FeedRelease release, std::filesystem::path preferencesFile, const QPixmap& picture,
               std::function<void(const QUrl&)> openUrl, QWidget* parent = nullptr);
  ~UpdateWindow() override;

  // How many update windows are open: a check while one is waiting for its answer reports that
  // an update is already in progress.
  static int openCount();

  QLabel* imgRig = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* lblRunning = nullptr;
  QTextBrowser* HTMLNotes = nullptr;
  QPushButton* pbNotNow = nullptr;
  QPushButton* pbIgnore = nullptr;
  QPushButton* pbDownload = nullptr;

  void pbNotNow_Action();
  void pbIgnore_Action();
  void pbDownload_Action();

 private:
  qv::FeedRelease release_;
  std::filesystem::path preferencesFile_;
  std::function<void(const QUrl&)> openUrl_;
};
