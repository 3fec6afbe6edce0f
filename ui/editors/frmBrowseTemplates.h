// The "Browse More Templates" window: the template catalogue shown in a web view. Following a
// link to a template file (an address ending in ".tpl") downloads it instead of showing it,
// asks where to save it (the templates folder proposed) and installs it, after which every log
// window lists it. Only a successful response whose body is a template is installed, and an
// existing file is never replaced.
#pragma once

#include <QByteArray>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>

class QNetworkAccessManager;
class QNetworkReply;
class QTextBrowser;
class ZtPushButton;

class frmBrowseTemplates : public QWidget {
  Q_OBJECT

 public:
  // host: the catalogue host, as the catalogue setting gives it ("www.example.com" or
  // "127.0.0.1:8080").
  explicit frmBrowseTemplates(const QString& host, QWidget* parent = nullptr);

  // Shows the one open window, or makes a new one on the catalogue page.
  static frmBrowseTemplates* showShared(const QString& host);
  static frmBrowseTemplates* shared();

  QUrl catalogueAddress() const;

  void HTMLViewer1_Open();
  // An address the web view is about to load. A template link is fetched instead, and the view
  // goes back to the catalogue; true when the load was taken over that way.
  bool HTMLViewer1_DocumentBegin(const QUrl& address);
  void hs_PageReceived(const QUrl& address, int status, const QByteArray& body);
  void PushButton1_Action();

  // The file name proposed for a template fetched from this address.
  static std::string suggestedName(const QString& address);
  // Whether a downloaded body is a template: well-formed XML whose root is "Template".
  static bool isTemplate(const QByteArray& body);
  // Writes the body into a new file: through a working file in the same folder that is renamed
  // onto the name only while the name is free. False when the name is taken; throws
  // std::system_error when the file cannot be written (nothing is left behind then).
  static bool writeNewFile(const std::filesystem::path& file, const QByteArray& body);

  // Loads an address into the web view as a link would.
  void load(const QUrl& address);

  // Where templates are proposed to go, and the refresh of every log window's template list.
  std::function<std::filesystem::path()> templatesFolder;
  std::function<void()> fillAllTemplates;

  QTextBrowser* HTMLViewer1 = nullptr;
  ZtPushButton* PushButton1 = nullptr;
  QNetworkAccessManager* hs = nullptr;

  // The largest body taken for a template.
  static constexpr qint64 kMaxTemplateBytes = 4 * 1024 * 1024;

 signals:
  // A page has been shown, or a template download has been handled.
  void pageShown(const QUrl& address);
  void downloadHandled(const QUrl& address);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void showPage(QNetworkReply* reply);
  void templateArrived(QNetworkReply* reply);

  QString host_;
  QUrl current_;
  QPointer<QNetworkReply> pageReply_;
};
