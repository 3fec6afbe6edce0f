/*
 * Runs the update check as a chain of callbacks on the event loop. ExecuteAsync tests the settings
 * and requests the feed, feedFinished requests the signature, signatureFinished verifies it, and
 * decide chooses and shows a release. The feed's bytes are handed along the chain, so the bytes
 * that were verified are the ones parsed. Outcomes are reported through finish, which sets Result
 * and then emits ExecuteAsyncComplete.
 */
#include "app/UpdateChecker.h"

#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>
#include <QTimer>

#include <fstream>
#include <sstream>

#include "app/UpdateSignature.h"
#include "app/UpdateWindow.h"

namespace {

// Gives 0 when no HTTP answer arrived, for instance after a failed connection, because the reply
// then carries no status attribute.
int httpStatus(QNetworkReply* reply) {
  QVariant v = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  return v.isValid() ? v.toInt() : 0;
}

QNetworkRequest requestFor(const QUrl& url) {
  QNetworkRequest request(url);
  // A redirected feed is a result of its own, not followed.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  return request;
}

}  // namespace

UpdateChecker::UpdateChecker(std::filesystem::path stateFolder, std::string preferencesName, QObject* parent)
    : QObject(parent), stateFolder_(std::move(stateFolder)), preferencesName_(std::move(preferencesName)) {
  openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
}

UpdateChecker::~UpdateChecker() = default;

void UpdateChecker::ExecuteAsync() {
  Result = 4;
  if (UpdateWindow::openCount() > 0) return finishLater(-100);
  if (ServerPublicRSAKey.empty()) return finishLater(ResultNoKey);
  if (!qv::isUsablePublicKey(ServerPublicRSAKey)) return finishLater(ResultUnusableKey);
  const QUrl feed(UpdateURL);
  if (!feed.isValid() || feed.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || feed.host().isEmpty())
    return finishLater(ResultNotHttps);
  // The list of ignored versions is kept in the state folder: a check that could not keep it
  // does not start.
  {
    // The probe shows that the folder can be written to. The temporary file is removed again when
    // this block ends.
    QTemporaryFile probe(QString::fromStdString((stateFolder_ / "probe-XXXXXX").string()));
    if (!probe.open()) return finishLater(-50);
  }
  // The manager is made by the first check that gets this far and reused by later ones. As a child
  // object it is destroyed with the checker.
  if (!net_) net_ = new QNetworkAccessManager(this);
  QNetworkReply* reply = net_->get(requestFor(feed));
  connect(reply, &QNetworkReply::finished, this, [this, reply] { feedFinished(reply); });
}

void UpdateChecker::feedFinished(QNetworkReply* reply) {
  // This runs inside the reply's own signal, so the reply must not be deleted directly.
  // deleteLater waits for the event loop.
  reply->deleteLater();
  const int status = httpStatus(reply);
  // Any 3xx status is reported as 302, so a 301 or 307 gives 302 as well. The 404 test must
  // precede the general one, since a 404 also sets an error and would end as -1.
  if (status >= 300 && status < 400) return finish(302);
  if (status == 404) return finish(404);
  if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) return finish(-1);
  const QByteArray feed = reply->readAll();
  QNetworkReply* sig = net_->get(requestFor(QUrl(UpdateURL + QStringLiteral(".sig"))));
  connect(sig, &QNetworkReply::finished, this, [this, sig, feed] { signatureFinished(sig, feed); });
}

void UpdateChecker::signatureFinished(QNetworkReply* reply, const QByteArray& feed) {
  reply->deleteLater();
  const int status = httpStatus(reply);
  // Without an answer from the server the feed cannot be judged: the check is to be tried later.
  if (status == 0) return finish(-1);
  // A signature that was answered with, say, 404 becomes empty text. Verification refuses that, so
  // the result is ResultBadSignature rather than -1.
  const QByteArray signature =
      reply->error() == QNetworkReply::NoError && status >= 200 && status < 300 ? reply->readAll() : QByteArray();
  // An unsigned or wrongly signed feed is not read at all.
  if (!qv::verifySignature(std::string_view(feed.constData(), static_cast<std::size_t>(feed.size())),
                           std::string_view(signature.constData(), static_cast<std::size_t>(signature.size())),
                           ServerPublicRSAKey))
    return finish(ResultBadSignature);
  decide(feed);
}

void UpdateChecker::decide(const QByteArray& feed) {
  std::vector<qv::FeedRelease> releases;
  try {
    releases = qv::parseJsonFeed(feed.toStdString());
  } catch (const qv::UpdateFeedError&) {
    return finish(-1);
  }
  std::vector<std::string> ignored;
  try {
    ignored = qv::readIgnoredVersions(preferencesFile());
  } catch (const std::exception&) {
    // An unreadable list ignores nothing; it is left as it is until the user ignores a version.
  }
  const std::string running = qv::versionDigits(currentVersion[0], currentVersion[1], currentVersion[2], currentVersion[3]);
  qv::UpdateOffer offer = qv::chooseUpdate(releases, running, ignored, HonorIgnored);
  // Results 2 and 3 are the ones for which chooseUpdate fills in a release. With 0 or 1 nothing is
  // shown.
  if (offer.result == 2 || offer.result == 3) {
    if (presentUpdate) {
      presentUpdate(offer.release);
    } else {
      auto* w = new UpdateWindow(offer.release, preferencesFile(), DefaultImage, openUrl);
      w->show();
    }
  }
  finish(offer.result);
}

// Reports on the next turn of the event loop, so ExecuteAsync returns before the signal is
// emitted, as it does when a request is made. If the checker is destroyed first, the call is
// dropped.
void UpdateChecker::finishLater(int result) {
  QTimer::singleShot(0, this, [this, result] { finish(result); });
}

void UpdateChecker::finish(int result) {
  // Result is set before the signal so that listeners can read it.
  Result = result;
  emit ExecuteAsyncComplete();
}
