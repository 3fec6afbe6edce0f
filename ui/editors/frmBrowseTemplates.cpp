#include "ui/editors/frmBrowseTemplates.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTextBrowser>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include <pugixml.hpp>

#include "app/App.h"
#include "app/FileTypes.h"
#include "base/AppState.h"
#include "base/Dialogs.h"
#include "base/SafeFiles.h"
#include "base/TextUtil.h"
#include "ui/controls/ZtPushButton.h"

namespace {

QPointer<frmBrowseTemplates> gShared;

const std::string& templateExtension() {
  static const std::string ext = QuorvixTemplateFileType::Template().extension();
  return ext;
}

bool isTemplateLink(const QUrl& address) {
  const QString text = address.toString(QUrl::FullyEncoded);
  return text.size() >= 4 && text.right(4).toStdString() == templateExtension();
}

void removeQuietly(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::remove(file, ec);
}

}  // namespace

frmBrowseTemplates::frmBrowseTemplates(const QString& host, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      host_(host) {
  setWindowTitle(QStringLiteral("Browse More Templates"));
  setAttribute(Qt::WA_DeleteOnClose);
  resize(600, 400);
  setMinimumSize(64, 64);
  HTMLViewer1 = new QTextBrowser(this);
  HTMLViewer1->setOpenLinks(false);
  HTMLViewer1->setOpenExternalLinks(false);
  PushButton1 = new ZtPushButton(QStringLiteral("Done"), this);
  PushButton1->setAutoDefault(false);
  hs = new QNetworkAccessManager(this);
  hs->setProxy(QNetworkProxy::NoProxy);
  templatesFolder = [] { return qv::appState().fTemplates; };
  fillAllTemplates = [] {
    if (App* app = App::instance()) app->FillAllTemplates();
  };
  connect(HTMLViewer1, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& link) { load(current_.isValid() ? current_.resolved(link) : link); });
  connect(PushButton1, &QPushButton::clicked, this, &frmBrowseTemplates::PushButton1_Action);
  HTMLViewer1_Open();
}

void frmBrowseTemplates::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  HTMLViewer1->setGeometry(0, 0, width(), height() - 48);
  PushButton1->setGeometry(width() - 100, height() - 36, 80, 25);
}

frmBrowseTemplates* frmBrowseTemplates::shared() { return gShared.data(); }

frmBrowseTemplates* frmBrowseTemplates::showShared(const QString& host) {
  if (!gShared) gShared = new frmBrowseTemplates(host);
  gShared->show();
  gShared->raise();
  gShared->activateWindow();
  return gShared.data();
}

QUrl frmBrowseTemplates::catalogueAddress() const {
  return QUrl(QStringLiteral("http://%1/quorvix4/templates/templates.xml").arg(host_));
}

void frmBrowseTemplates::HTMLViewer1_Open() { load(catalogueAddress()); }

void frmBrowseTemplates::load(const QUrl& address) {
  if (HTMLViewer1_DocumentBegin(address)) return;
  if (pageReply_) pageReply_->abort();
  QNetworkReply* reply = hs->get(QNetworkRequest(address));
  pageReply_ = reply;
  connect(reply, &QNetworkReply::finished, this, [this, reply] { showPage(reply); });
}

void frmBrowseTemplates::showPage(QNetworkReply* reply) {
  reply->deleteLater();
  if (reply != pageReply_) return;
  const QUrl address = reply->url();
  current_ = address;
  // A failed load shows whatever the server sent, or nothing.
  HTMLViewer1->setHtml(QString::fromUtf8(reply->readAll()));
  emit pageShown(address);
}

bool frmBrowseTemplates::HTMLViewer1_DocumentBegin(const QUrl& address) {
  if (!isTemplateLink(address)) return false;
  if (pageReply_) pageReply_->abort();
  // Every template link gets a request of its own.
  QNetworkReply* reply = hs->get(QNetworkRequest(address));
  connect(reply, &QNetworkReply::finished, this, [this, reply] { templateArrived(reply); });
  load(catalogueAddress());
  return true;
}

void frmBrowseTemplates::templateArrived(QNetworkReply* reply) {
  reply->deleteLater();
  const QUrl address = reply->url();
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  // A connection that failed or dropped before a whole response came installs nothing.
  const bool answered = status.isValid() && (reply->error() == QNetworkReply::NoError ||
                                             reply->error() >= QNetworkReply::ContentAccessDenied);
  if (answered) {
    const QByteArray body = reply->read(kMaxTemplateBytes + 1);
    hs_PageReceived(address, status.toInt(), body);
  }
  emit downloadHandled(address);
}

std::string frmBrowseTemplates::suggestedName(const QString& address) {
  QString name = address.mid(address.lastIndexOf('/') + 1);
  name.replace(QStringLiteral("%20"), QStringLiteral(" "));
  std::string out;
  for (unsigned char c : name.toStdString()) {
    // No separator or control character may reach a file name.
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) continue;
    out.push_back(static_cast<char>(c));
  }
  if (out.empty() || out == "." || out == "..") out = "template.tpl";
  return out;
}

bool frmBrowseTemplates::isTemplate(const QByteArray& body) {
  if (body.size() > kMaxTemplateBytes) return false;
  pugi::xml_document doc;
  if (!doc.load_buffer(body.constData(), static_cast<std::size_t>(body.size()))) return false;
  return qv::equalsIgnoreCase(doc.document_element().name(), "Template");
}

bool frmBrowseTemplates::writeNewFile(const std::filesystem::path& file, const QByteArray& body) {
  const std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  qv::NewFile work = qv::createUniqueFile(folder, ".download-", ".tmp");
  const char* data = body.constData();
  std::size_t left = static_cast<std::size_t>(body.size());
  int error = 0;
  while (left > 0) {
    const ssize_t n = ::write(work.fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (!error && ::fchmod(work.fd, 0644) != 0) error = errno;
  if (!error && ::fsync(work.fd) != 0) error = errno;
  if (::close(work.fd) != 0 && !error) error = errno;
  if (error) {
    removeQuietly(work.path);
    throw std::system_error(error, std::generic_category(), "Cannot write " + file.string());
  }
  // The finished file takes the name only while the name is free.
  error = qv::renameToNewName(work.path, file);
  if (error != 0) {
    removeQuietly(work.path);
    if (error == EEXIST) return false;
    throw std::system_error(error, std::generic_category(), "Cannot write " + file.string());
  }
  qv::syncFolder(folder);
  return true;
}

void frmBrowseTemplates::hs_PageReceived(const QUrl& address, int status, const QByteArray& body) {
  if (status < 200 || status > 299) {
    qv::dialogs().showMessage(
        "The template could not be downloaded: the server answered " + std::to_string(status) + ".",
        qv::MessageKind::Error);
    return;
  }
  if (!isTemplate(body)) {
    qv::dialogs().showMessage("The downloaded file is not a template, so it was not installed.",
                              qv::MessageKind::Error);
    return;
  }
  qv::FileRequest request;
  request.title = "Save Template";
  request.prompt = "Please name your template.";
  request.initialFolder = templatesFolder ? templatesFolder() : std::filesystem::path();
  request.suggestedName = suggestedName(address.toString(QUrl::FullyEncoded));
  request.extensions = QuorvixTemplateFileType::TPL().extensionList();
  const auto chosen = qv::dialogs().chooseSaveFile(request);
  if (!chosen) return;
  bool written = false;
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::symlink_status(*chosen, ec))) {
    written = false;
  } else {
    try {
      written = writeNewFile(*chosen, body);
    } catch (const std::system_error& e) {
      qv::dialogs().showMessage("The template could not be saved: " + e.code().message() + ".", qv::MessageKind::Error);
      return;
    }
  }
  if (!written)
    qv::dialogs().showMessage(
        "A template with this name exists, please rename/delete the existing template before installing the new "
        "template.",
        qv::MessageKind::Warning);
  if (fillAllTemplates) fillAllTemplates();
  if (written) qv::dialogs().showMessage("Template '" + chosen->filename().string() + "' installed.");
}

void frmBrowseTemplates::PushButton1_Action() { close(); }
