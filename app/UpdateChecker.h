// The update check: fetches the JSON update feed and its detached signature (the feed's address
// + ".sig") over https, verifies the signature with the update public key (OpenSSL), compares the offered
// versions with the running one and passes over versions the user chose to ignore (listed in
// the preferences file of the state folder). It installs nothing: an offered update is shown in
// the update window, whose Download opens the release's download page in the browser. The
// result codes are those HandlePostCheck reports.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QUrl>

#include "app/UpdateFeed.h"

class QNetworkAccessManager;
class QNetworkReply;

class UpdateChecker : public QObject {
  Q_OBJECT

 public:
  UpdateChecker(std::filesystem::path stateFolder, std::string preferencesName, QObject* parent = nullptr);
  ~UpdateChecker() override;

  // The public key the feed's signature is checked with: PEM, or the hexadecimal digits of its
  // DER SubjectPublicKeyInfo. Without a usable key no feed is trusted.
  std::string ServerPublicRSAKey;
  QString UpdateURL;
  QPixmap DefaultImage;
  bool HonorIgnored = true;
  std::array<int, 4> currentVersion{0, 0, 0, 0};
  int Result = 4;  // "Fetching update information" until the check ends

  // Results beyond the module's own: a feed whose signature does not verify with the key, and a
  // check whose settings cannot be used (no key, a text that is no public key, a feed address
  // that is not https). A check without usable settings fetches nothing.
  static constexpr int ResultBadSignature = -2;
  static constexpr int ResultNoKey = -3;
  static constexpr int ResultUnusableKey = -4;
  static constexpr int ResultNotHttps = -5;

  // Opens the download page; the browser unless replaced.
  std::function<void(const QUrl&)> openUrl;
  // Shows an offered release; by default in a new update window, which answers it by itself.
  std::function<void(const qv::FeedRelease&)> presentUpdate;

  std::filesystem::path preferencesFile() const { return stateFolder_ / preferencesName_; }

  void ExecuteAsync();

 signals:
  void ExecuteAsyncComplete();

 private:
  void feedFinished(QNetworkReply* reply);
  void signatureFinished(QNetworkReply* reply, const QByteArray& feed);
  void decide(const QByteArray& feed);
  void finish(int result);
  void finishLater(int result);
  std::filesystem::path stateFolder_;
  std::string preferencesName_;
  QNetworkAccessManager* net_ = nullptr;
};
