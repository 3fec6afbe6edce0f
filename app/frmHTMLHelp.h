// The help viewer: a resizable window titled "Help" whose page view shows the user's guide.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

class frmHTMLHelp : public QWidget {
  Q_OBJECT

 public:
  explicit frmHTMLHelp(QWidget* parent = nullptr);
  QTextBrowser* HTMLViewer1 = nullptr;
  // Loads a web address or a local file path into the view.
  void Display(const QString& url);
};

// Loads a local file path or file address into a page view. The view fetches nothing from the
// web: a web address shows as a link after `lead`.
void showPage(QTextBrowser* view, const QString& url, const QString& lead);
