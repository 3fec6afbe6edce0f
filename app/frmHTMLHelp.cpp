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

void frmHTMLHelp::Display(const QString& url) {
  // The text browser shows local pages itself; a web address is handed to it as a link.
  QUrl address = QFileInfo(url).isAbsolute() ? QUrl::fromLocalFile(url) : QUrl(url);
  if (address.isLocalFile()) HTMLViewer1->setSource(address);
  else HTMLViewer1->setHtml(QStringLiteral("<p>The user's guide is online at <a href=\"%1\">%1</a>.</p>").arg(url.toHtmlEscaped()));
  HTMLViewer1->update();
}
