/*
 * Shows a local help page inside the window, or a link to it when the guide is on the web.
 */
#include "app/frmHTMLHelp.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

frmHTMLHelp::frmHTMLHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Help"));
  resize(800, 600);
  setMinimumSize(64, 64);
  HTMLViewer1 = new QTextBrowser(this);
  HTMLViewer1->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(HTMLViewer1);
}

void showPage(QTextBrowser* view, const QString& url, const QString& lead) {
  // The path test comes first because a Windows path such as C:\guide\a.html would otherwise parse
  // as an address with the scheme "c". A relative path has no file scheme and ends up as a link.
  QUrl address = QFileInfo(url).isAbsolute() ? QUrl::fromLocalFile(url) : QUrl(url);
  if (address.isLocalFile()) view->setSource(address);
  else view->setHtml(QStringLiteral("<p>%1 <a href=\"%2\">%2</a>.</p>").arg(lead.toHtmlEscaped(), url.toHtmlEscaped()));
  view->viewport()->update();
}

void frmHTMLHelp::Display(const QString& url) {
  showPage(HTMLViewer1, url, QStringLiteral("The user's guide is online at"));
}
