/*
 * Shows the update notice and turns the button pressed into a number. The constructor only creates
 * the controls; resizeEvent places them, at the first showing and after every change of size. Each
 * button ends in choose, which stores its number in lastButton and closes the window, and
 * GetChoice returns that field. GetChoice blocks until then, so LoadPage has to be called before
 * it for the notes to be there when the window opens.
 */
#include "app/frmUpdateNotify.h"

#include <QFrame>
#include <QLabel>
#include <QResizeEvent>
#include <QTextBrowser>

#include "app/frmHTMLHelp.h"
#include "ui/controls/ZtPushButton.h"

namespace {

// The window's designed size; controls anchored to the right or bottom edge move or grow by
// what the window gains over it.
constexpr int designWidth = 547;
constexpr int designHeight = 345;

QLabel* label(const QString& text, bool bold, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  if (bold) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

}  // namespace

frmUpdateNotify::frmUpdateNotify(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("Untitled"));
  setMinimumSize(64, 64);
  setSizeGripEnabled(false);

  canvasIcon = new QWidget(this);
  canvasIcon->setObjectName(QStringLiteral("canvasIcon"));
  Label1 = label(QStringLiteral("A new version of Quorvix is available!"), true, this);
  lblMessage = label(QString(), false, this);
  lblMessage->setWordWrap(true);
  lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label3 = label(QStringLiteral("Release Notes:"), true, this);
  Rectangle1 = new QFrame(this);
  Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
  Rectangle1->setStyleSheet(QStringLiteral("QFrame#Rectangle1 { background: white; border: 1px solid black; }"));
  // Created after Rectangle1 as its sibling, so it is stacked above the frame.
  HTMLViewer1 = new QTextBrowser(this);
  HTMLViewer1->setFrameShape(QFrame::NoFrame);
  HTMLViewer1->setOpenExternalLinks(true);
  pbVisitWebsite = new ZtPushButton(QStringLiteral("Visit Website"), this);
  pbDownload = new ZtPushButton(QStringLiteral("Download Update"), this);
  pbCancel = new ZtPushButton(QStringLiteral("Not Now"), this);
  // Push buttons in a dialog are auto-default, so Enter could press one; with both settings off
  // there is no default button.
  for (ZtPushButton* b : {pbVisitWebsite, pbDownload, pbCancel}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  connect(pbDownload, &QPushButton::clicked, this, &frmUpdateNotify::pbDownload_Action);
  connect(pbVisitWebsite, &QPushButton::clicked, this, &frmUpdateNotify::pbVisitWebsite_Action);
  connect(pbCancel, &QPushButton::clicked, this, &frmUpdateNotify::pbCancel_Action);
  resize(designWidth, designHeight);
}

void frmUpdateNotify::resizeEvent(QResizeEvent* event) {
  // At 647 by 395, dw is 100 and dh is 50: the page view becomes 604 by 195 and pbDownload moves
  // to 464, 347, while pbCancel keeps its left edge and only moves down.
  const int dw = width() - designWidth;
  const int dh = height() - designHeight;
  canvasIcon->setGeometry(16, 20, 64, 64);
  Label1->setGeometry(88, 14, 434 + dw, 25);
  lblMessage->setGeometry(88, 40, 434 + dw, 50);
  Label3->setGeometry(16, 99, 506 + dw, 25);
  Rectangle1->setGeometry(16, 130, 506 + dw, 147 + dh);
  // One pixel inside Rectangle1 on each side (17 = 16 + 1, 504 = 506 - 2), so the border stays
  // visible.
  HTMLViewer1->setGeometry(17, 131, 504 + dw, 145 + dh);
  pbVisitWebsite->move(236 + dw, 297 + dh);
  pbVisitWebsite->resize(119, 20);
  pbDownload->move(364 + dw, 297 + dh);
  pbDownload->resize(158, 20);
  pbCancel->move(16, 297 + dh);
  pbCancel->resize(120, 20);
  // The page view is repainted whole at its new size.
  HTMLViewer1->viewport()->update();
  QDialog::resizeEvent(event);
}

int frmUpdateNotify::GetChoice(const QString& message) {
  lblMessage->setText(message);
  exec();
  return lastButton;
}

void frmUpdateNotify::LoadPage(const QString& url) {
  showPage(HTMLViewer1, url, QStringLiteral("The release notes are at"));
}

// As dialog results, 0 equals Rejected and 1 equals Accepted, but 2 is neither, so "Download
// Update" emits finished() without accepted(). Go by lastButton.
void frmUpdateNotify::choose(int button) {
  lastButton = button;
  hide();
  done(button);
}

void frmUpdateNotify::pbDownload_Action() { choose(2); }
void frmUpdateNotify::pbVisitWebsite_Action() { choose(1); }
// Also reached from reject(); choose closes through done(), which does not call reject() again.
void frmUpdateNotify::pbCancel_Action() { choose(0); }
