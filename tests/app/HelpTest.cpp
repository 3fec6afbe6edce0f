// Help > "Help" and "Online Help": the online guide when its host resolves and it was asked for,
// else the local index beside the program, else a message and no window.
#include <QApplication>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/frmHTMLHelp.h"
#include "base/AppState.h"

namespace fs = std::filesystem;

namespace qv::test {
namespace {

std::vector<frmHTMLHelp*> helpWindows() {
  std::vector<frmHTMLHelp*> out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* h = qobject_cast<frmHTMLHelp*>(w); h && h->isVisible()) out.push_back(h);
  return out;
}

class Help : public AppFixture {
 protected:
  void TearDown() override {
    for (frmHTMLHelp* w : helpWindows()) delete w;
    AppFixture::TearDown();
  }
};

TEST_F(Help, IndexShowsTheOnlineGuideTheLocalIndexOrSaysThereIsNone) {
  std::vector<QString> looked;
  bool resolves = false;
  app().hostResolves = [&](const QString& host) {
    looked.push_back(host);
    return resolves;
  };
  appState().fHelpIndex = home / "helpdocs";
  const std::string none =
      "No local help file available, please connect to the internet and try again. Documentation is available at "
      "docs.tarnwick.com";
  app().HelpIndex(false);
  app().HelpIndex(true);
  EXPECT_EQ(dialogs.messages, (std::vector<std::string>{none, none}));
  EXPECT_TRUE(helpWindows().empty());
  EXPECT_EQ(looked, (std::vector<QString>{app().webHost, app().webHost}));

  fs::create_directories(home / "helpdocs");
  writeFile(home / "helpdocs" / "index.html",
            "<html><body><h1>Quorvix Help</h1><p>Start with a new project.</p></body></html>");
  app().HelpIndex(true);
  ASSERT_EQ(helpWindows().size(), 1u);
  frmHTMLHelp* local = helpWindows()[0];
  EXPECT_EQ(local->windowTitle(), "Help");
  EXPECT_EQ(local->size(), QSize(800, 600));
  EXPECT_EQ(local->HTMLViewer1->source(), QUrl::fromLocalFile(QString::fromStdString((home / "helpdocs" / "index.html").string())));
  EXPECT_TRUE(local->HTMLViewer1->toPlainText().contains("Start with a new project."));
  local->grab().save(QStringLiteral("frmHTMLHelp.png"));

  resolves = true;
  app().HelpIndex(false);
  app().HelpIndex(true);
  std::vector<frmHTMLHelp*> all = helpWindows();
  ASSERT_EQ(all.size(), 3u);
  int online = 0;
  for (frmHTMLHelp* w : all)
    if (w->HTMLViewer1->toPlainText().contains(app().onlineGuideAddress)) ++online;
  EXPECT_EQ(online, 1);
  EXPECT_EQ(dialogs.messages.size(), 2u);
}

}  // namespace
}  // namespace qv::test
