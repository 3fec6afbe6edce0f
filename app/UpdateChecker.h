// The update check: fetches the JSON update feed, verifies its detached signature with the
// update public key (OpenSSL), compares the offered versions with the running one and passes over
// versions the user chose to ignore ("Kaju_Preferences" in the state folder). It installs
// nothing; an offered update is shown in frmUpdateNotify, whose Download opens the download page
// in the browser. The result codes are those HandlePostCheck reports.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

class UpdateChecker : public QObject {
  Q_OBJECT

 public:
  UpdateChecker(std::filesystem::path stateFolder, std::string preferencesName, QObject* parent = nullptr);
  ~UpdateChecker() override;

  std::string ServerPublicKey;
  QString UpdateURL;
  bool HonorIgnored = true;
  std::array<int, 4> currentVersion{0, 0, 0, 0};
  int Result = 4;  // "Fetching update information" until the check ends

  void ExecuteAsync();

 signals:
  void ExecuteAsyncComplete();

 private:
  void finished(QNetworkReply* reply);
  void finish(int result);
  std::filesystem::path stateFolder_;
  std::string preferencesName_;
  QNetworkAccessManager* net_ = nullptr;
};
