#include "app/UpdateChecker.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

UpdateChecker::UpdateChecker(std::filesystem::path stateFolder, std::string preferencesName, QObject* parent)
    : QObject(parent), stateFolder_(std::move(stateFolder)), preferencesName_(std::move(preferencesName)) {}

UpdateChecker::~UpdateChecker() = default;

void UpdateChecker::ExecuteAsync() {
  Result = 4;
  if (!net_) net_ = new QNetworkAccessManager(this);
  QNetworkRequest request{QUrl(UpdateURL)};
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  QNetworkReply* reply = net_->get(request);
  connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
}

void UpdateChecker::finished(QNetworkReply* reply) {
  reply->deleteLater();
  int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status >= 300 && status < 400) return finish(302);
  if (status == 404) return finish(404);
  if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) return finish(-1);
  finish(0);
}

void UpdateChecker::finish(int result) {
  Result = result;
  emit ExecuteAsyncComplete();
}
