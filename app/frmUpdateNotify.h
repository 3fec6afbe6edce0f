// The update notice of the log window's feed check: "A new version of Quorvix is available!",
// the message, the release notes' page and three buttons. GetChoice shows it modally and
// returns the button that closed it: 0 "Not Now" (also Escape), 1 "Visit Website",
// 2 "Download Update".
#pragma once

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QTextBrowser;
class ZtPushButton;

class frmUpdateNotify : public QDialog {
  Q_OBJECT

 public:
  explicit frmUpdateNotify(QWidget* parent = nullptr);

  int lastButton = 0;

  QWidget* canvasIcon = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* lblMessage = nullptr;
  QLabel* Label3 = nullptr;
  QFrame* Rectangle1 = nullptr;
  QTextBrowser* HTMLViewer1 = nullptr;
  ZtPushButton* pbVisitWebsite = nullptr;
  ZtPushButton* pbDownload = nullptr;
  ZtPushButton* pbCancel = nullptr;

  int GetChoice(const QString& message);
  // Loads a page address into the release notes' view.
  void LoadPage(const QString& url);

  void pbDownload_Action();
  void pbVisitWebsite_Action();
  void pbCancel_Action();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // Escape presses "Not Now".
  void reject() override { pbCancel_Action(); }

 private:
  void choose(int button);
};
