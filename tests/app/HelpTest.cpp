// Help > "Help" and "Online Help": the online guide when its host resolves and it was asked for,
// else the local index beside the program, else a message and no window. The user's guide that
// ships beside the program opens from F1 and the menu, and its links and pictures work.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/MenuBar1.h"
#include "app/frmHTMLHelp.h"
#include "base/AppState.h"
#include "base/Host.h"
#include "patterns/HatchNameList.h"
#include "patterns/clsPatternDefinitions.h"
#include "ui/controls/FwListBox.h"
#include "ui/editors/frmHatchEditor.h"
#include "ui/editors/frmPatternManager.h"
#include "ui/logwindow/frmLog.h"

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

// The first fragment of the page that links to href, or an invalid fragment.
QTextFragment linkTo(const QTextDocument& doc, const QString& href) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isAnchor() && it.fragment().charFormat().anchorHref() == href) return it.fragment();
  return {};
}

// The pictures of the page: each image name with what the view loads for it.
std::vector<std::pair<QString, QImage>> pictures(QTextBrowser* view) {
  std::vector<std::pair<QString, QImage>> out;
  QTextDocument* doc = view->document();
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat()) {
        const QString name = it.fragment().charFormat().toImageFormat().name();
        const QVariant v = doc->resource(QTextDocument::ImageResource, QUrl(name));
        QImage image = v.value<QImage>();
        if (image.isNull()) image = v.value<QPixmap>().toImage();
        if (image.isNull()) image = QImage::fromData(v.toByteArray());
        out.emplace_back(name, image);
      }
  return out;
}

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

TEST_F(Help, TheUsersGuideShipsBesideTheProgramAndF1AndTheMenuShowIt) {
  app().SetupFolders();
  // The guide the build puts beside the program, not one the test writes.
  EXPECT_EQ(appState().fHelpIndex, executableFolder() / "helpdocs");
  ASSERT_TRUE(fs::is_regular_file(appState().fHelpIndex / "index.html"));

  auto* log = new frmLog();
  log->FileNew();
  log->show();
  log->activateWindow();
  QApplication::setActiveWindow(log);
  ASSERT_TRUE(QTest::qWaitForWindowActive(log));
  log->Activate();
  QTest::keyClick(log, Qt::Key_F1);
  ASSERT_EQ(helpWindows().size(), 1u);
  frmHTMLHelp* help = helpWindows()[0];
  QTextBrowser* view = help->HTMLViewer1;
  EXPECT_EQ(view->source(), QUrl::fromLocalFile(QString::fromStdString((appState().fHelpIndex / "index.html").string())));
  EXPECT_EQ(view->documentTitle(), "Quorvix User's Guide");
  EXPECT_TRUE(view->toPlainText().startsWith("Quorvix User's Guide")) << view->toPlainText().left(80).toStdString();
  EXPECT_TRUE(dialogs.messages.empty());

  // The picture of the log window loads, at its own size.
  QTest::qWait(50);
  std::vector<std::pair<QString, QImage>> shown = pictures(view);
  ASSERT_FALSE(shown.empty());
  for (const auto& [name, image] : shown) EXPECT_FALSE(image.isNull()) << name.toStdString();
  EXPECT_EQ(shown[0].first, "logwindow.png");
  EXPECT_EQ(shown[0].second.size(), QImage(QString::fromStdString((appState().fHelpIndex / "logwindow.png").string())).size());
  help->grab().save(QStringLiteral("frmHTMLHelp-guide.png"));

  // A click on a link of the contents follows it to its page, whose picture loads too.
  QTextFragment link = linkTo(*view->document(), QStringLiteral("templates.html"));
  ASSERT_TRUE(link.isValid());
  QTextCursor at(view->document());
  at.setPosition(link.position() + 1);
  view->setTextCursor(at);
  view->ensureCursorVisible();
  const QPoint spot = view->cursorRect(at).center();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, spot);
  EXPECT_TRUE(QTest::qWaitFor([&] { return view->source().fileName() == "templates.html"; }, 2000))
      << view->source().toString().toStdString();
  EXPECT_EQ(view->documentTitle(), "Templates and Page Setup");
  shown = pictures(view);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, "pagesetup.png");
  EXPECT_FALSE(shown[0].second.isNull());
  view->verticalScrollBar()->setValue(0);
  help->grab().save(QStringLiteral("frmHTMLHelp-templates.png"));

  // Every page of the guide reads, and every link between them leads to a page that is there.
  for (const auto& entry : fs::directory_iterator(appState().fHelpIndex)) {
    if (entry.path().extension() != ".html") continue;
    QTextDocument page;
    page.setHtml(QString::fromStdString(readFile(entry.path())));
    EXPECT_FALSE(page.metaInformation(QTextDocument::DocumentTitle).isEmpty()) << entry.path();
    for (QTextBlock b = page.begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        QString target = f.isAnchor() ? f.anchorHref() : f.isImageFormat() ? f.toImageFormat().name() : QString();
        target = target.section('#', 0, 0);
        if (target.isEmpty()) continue;
        EXPECT_TRUE(fs::is_regular_file(appState().fHelpIndex / target.toStdString()))
            << entry.path().filename() << " -> " << target.toStdString();
      }
  }

  // The menu item opens a further help window on the guide.
  MenuBar1::instance().item(QStringLiteral("HelpIndex"))->trigger();
  ASSERT_EQ(helpWindows().size(), 2u);
  for (frmHTMLHelp* w : helpWindows()) {
    if (w == help) continue;
    EXPECT_EQ(w->HTMLViewer1->documentTitle(), "Quorvix User's Guide");
  }
}

// The bold names of a page of the guide, by the section heading they stand under.
std::map<QString, QStringList> boldNamesBySection(const fs::path& page) {
  QTextDocument doc;
  doc.setHtml(QString::fromStdString(readFile(page)));
  std::map<QString, QStringList> names;
  QString section;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    if (b.blockFormat().headingLevel() == 2) {
      section = b.text().trimmed();
      continue;
    }
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().fontWeight() >= QFont::Bold)
        names[section] << it.fragment().text().simplified();
  }
  return names;
}

// The captions of the push buttons a user can press in a window: shown and enabled at least
// while one of its entries is chosen. choose(i) chooses entry i and is false past the last.
QStringList pressableButtons(QWidget* window, const std::function<bool(int)>& choose) {
  QStringList pressable;
  for (int entry = 0; choose(entry); ++entry)
    for (QPushButton* b : window->findChildren<QPushButton*>())
      if (b->isVisible() && b->isEnabled() && QRect(QPoint(0, 0), window->size()).contains(QRect(b->mapTo(window, QPoint(0, 0)), b->size())) &&
          !pressable.contains(b->text().trimmed()))
        pressable << b->text().trimmed();
  return pressable;
}

// A button the guide names in bold in a window's section is one the user can press there. The
// section's other bold names are the menu items that open the windows, their titles and their
// pages.
TEST_F(Help, EveryButtonTheGuideNamesIsThereToPressInItsWindow) {
  app().SetupFolders();
  // Entries of the user's beside the built-in ones, so that the buttons of the user's entries
  // show while one of them is chosen.
  writeFile(appState().fMaterials, "<materials>\n  <material><id>Zed</id><description>Mine</description></material>\n</materials>\n");
  writeFile(appState().fSamplers, "<samplers>\n  <sampler><id>Zed</id><description>Mine</description></sampler>\n</samplers>\n");
  writeFile(appState().fHatch,
            "<hatchpatterns>\n  <aaa_peat description=\"Peat\" size=\"0.1\"><line width=\"\">0,0\n1,1\n</line></aaa_peat>\n"
            "</hatchpatterns>\n");

  QStringList menuItems;
  for (QAction* a : MenuBar1::instance().items()) menuItems << a->text().remove('&');

  struct Window {
    QString section;
    std::function<std::unique_ptr<QDialog>()> open;
    std::function<bool(QDialog*, int)> choose;
    // What the user does first, so that buttons for changed entries can show.
    std::function<void(QDialog*)> prepare;
  };
  clsPatternDefinitions materials(clsPatternDefinitions::material), samplers(clsPatternDefinitions::sampler);
  materials.Load();
  samplers.Load();
  const std::vector<std::string> hatches = loadHatchList();
  auto manager = [&hatches](clsPatternDefinitions& library, int type) {
    return [&library, &hatches, type]() -> std::unique_ptr<QDialog> {
      auto w = std::make_unique<frmPatternManager>();
      w->Setup(library, hatches, type);
      return w;
    };
  };
  auto chooseSource = [](QDialog* d, int entry) {
    FwListBox* list = static_cast<frmPatternManager*>(d)->lbSource;
    if (entry >= list->RowCount()) return false;
    list->scrollTo(list->model().index(entry, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model().index(entry, 0)).center());
    return true;
  };
  // A built-in entry changed in the form, which the list's next choice stores as the user's.
  auto changeFirst = [chooseSource](QDialog* d) {
    chooseSource(d, 0);
    static_cast<frmPatternManager*>(d)->taDescription->setPlainText(QStringLiteral("Changed"));
  };
  const std::vector<Window> windows = {
      {"Materials and samplers", manager(materials, 0), chooseSource, changeFirst},
      {"Materials and samplers", manager(samplers, 1), chooseSource, changeFirst},
      {"Hatch patterns",
       []() -> std::unique_ptr<QDialog> {
         auto w = std::make_unique<frmHatchEditor>();
         EXPECT_TRUE(w->Constructor());
         return w;
       },
       [](QDialog* d, int entry) {
         QListWidget* list = static_cast<frmHatchEditor*>(d)->lbName;
         if (entry >= list->count()) return false;
         list->scrollToItem(list->item(entry));
         QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(entry)).center());
         return true;
       },
       [](QDialog*) {}},
  };
  const auto names = boldNamesBySection(appState().fHelpIndex / "libraries.html");
  for (const Window& described : windows) {
    SCOPED_TRACE(described.section.toStdString());
    ASSERT_TRUE(names.count(described.section));
    std::unique_ptr<QDialog> window = described.open();
    window->show();
    described.prepare(window.get());
    QStringList pages;
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
      for (int i = 0; i < tabs->count(); ++i) pages << tabs->tabText(i);
    const QStringList pressable = pressableButtons(window.get(), [&](int entry) { return described.choose(window.get(), entry); });
    int buttons = 0;
    for (const QString& name : names.at(described.section)) {
      if (menuItems.contains(name) || pages.contains(name) || name.endsWith(" Manager") || name.endsWith(" Editor"))
        continue;
      ++buttons;
      EXPECT_TRUE(pressable.contains(name)) << name.toStdString() << " is not a button to press in "
                                            << window->windowTitle().toStdString() << "; there are "
                                            << pressable.join(", ").toStdString();
    }
    EXPECT_GT(buttons, 3);
  }
}

}  // namespace
}  // namespace qv::test
