// The "Browse More Templates" window against a catalogue served on 127.0.0.1: pages are browsed,
// template links are downloaded and installed through the save dialog, and every failure
// installs nothing.
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBrowser>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

#include "TemplateEditorTestSupport.h"
#include "base/AppState.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"
#include "ui/editors/frmBrowseTemplates.h"
#include "ui/controls/ituneslist.h"
#include "ui/logwindow/frmLog.h"

namespace {

using qv::test::TempDir;

// A small HTTP server: each path answers with a status and a body; "drop" sends part of a
// response and closes the connection.
class CatalogueServer : public QObject {
 public:
  struct Answer {
    int status = 200;
    QByteArray body;
    bool drop = false;
  };
  // Keys are the raw request targets, with percent escapes and query left in, so My%20Log.tpl is
  // not decoded here.
  std::map<QByteArray, Answer> answers;
  std::vector<QByteArray> requested;

  CatalogueServer() {
    // Port 0 lets the system choose a free port, which host() reads back, so it has meaning only
    // after this call.
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
      // One signal may stand for several waiting connections, so the queue is emptied.
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        // A request can arrive in pieces. Each connection collects its own bytes until the blank
        // line that ends the headers.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
          buffer->append(socket->readAll());
          if (!buffer->contains("\r\n\r\n")) return;
          // The second word of "GET /path HTTP/1.1". A line without spaces gives an empty path,
          // which is answered with 404.
          const QByteArray path = buffer->split(' ').value(1);
          requested.push_back(path);
          auto it = answers.find(path);
          Answer a = it == answers.end() ? Answer{404, "<html><body>Not found</body></html>"} : it->second;
          QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) + " Status\r\nContent-Type: text/html\r\n";
          if (a.drop) {
            // Promises 100000 bytes and sends at most 20, so the client can tell that the body was
            // cut. The flush comes first because abort discards whatever is still unsent.
            socket->write(head + "Content-Length: 100000\r\n\r\n" + a.body.left(20));
            socket->flush();
            socket->abort();
            return;
          }
          socket->write(head + "Content-Length: " + QByteArray::number(a.body.size()) + "\r\nConnection: close\r\n\r\n" +
                        a.body);
          // Unlike abort, this closes only after the pending bytes are written.
          socket->disconnectFromHost();
        });
        // Deletion is deferred because the signal may come from inside one of the socket's own
        // calls.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  QString host() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }

 private:
  QTcpServer server_;
};

const QByteArray kTemplate = "<?xml version=\"1.0\"?>\r\n<Template Title=\"Served\">\r\n  <headers/>\r\n</Template>\r\n";

// Each test gets its own folder, server and window, and its body starts after the wait for the
// catalogue page. The template folder in the shared application state is swapped for the test and
// put back afterwards.
class BrowseTemplates : public ::testing::Test {
 protected:
  void SetUp() override {
    // folderNames() iterates this folder and would throw if it did not exist.
    std::filesystem::create_directories(templates);
    saved = qv::appState().fTemplates;
    qv::appState().fTemplates = templates;
    server.answers["/quorvix4/templates/templates.xml"] = {
        200, "<html><body><h1>Templates</h1><a href=\"My%20Log.tpl\">My Log</a> <a href=\"x.tpl?v=1\">x</a>"
             "</body></html>"};
    server.answers["/quorvix4/templates/My%20Log.tpl"] = {200, kTemplate};
    server.answers["/quorvix4/templates/x.tpl?v=1"] = {200, "<html><body>Version page</body></html>"};
    // The body is a valid template, so only the status 500 can cause the refusal.
    server.answers["/quorvix4/templates/broken.tpl"] = {500, kTemplate};
    server.answers["/quorvix4/templates/page.tpl"] = {200, "<html><body>not a template</body></html>"};
    // Well-formed XML with another root element: being XML is not enough to be installed.
    server.answers["/quorvix4/templates/other.tpl"] = {200, "<?xml version=\"1.0\"?><Document/>"};
    server.answers["/quorvix4/templates/drop.tpl"] = {200, kTemplate, true};
    w = new frmBrowseTemplates(server.host());
    w->fillAllTemplates = [this] { ++refreshes; };
    // The spy is attached after the constructor, so the wait relies on the page arriving later
    // through the event loop.
    QSignalSpy shown(w, &frmBrowseTemplates::pageShown);
    EXPECT_TRUE(shown.wait(5000));
  }
  void TearDown() override {
    // The window goes before the server and the scripted dialogs, which are members and outlive
    // TearDown.
    delete w;
    qv::appState().fTemplates = saved;
  }
  // Follows a link of the catalogue page and waits for the download to be handled.
  void follow(const QString& link) {
    QSignalSpy handled(w, &frmBrowseTemplates::downloadHandled);
    // Emitting the signal directly allows links that the page does not contain, such as
    // missing.tpl. A failed wait leaves only this helper, and the calling test goes on.
    emit w->HTMLViewer1->anchorClicked(QUrl(link));
    ASSERT_TRUE(handled.wait(5000));
  }
  std::vector<std::string> folderNames() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(templates)) names.push_back(e.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir dir;
  // Built from dir, so it must stay declared after it.
  std::filesystem::path templates = dir.path() / "templates";
  std::filesystem::path saved;
  CatalogueServer server;
  qv::test::ScriptedDialogs dialogs;
  frmBrowseTemplates* w = nullptr;
  int refreshes = 0;
};

TEST_F(BrowseTemplates, ATemplateLinkIsSavedUnderTheNameTheUserConfirms) {
  EXPECT_EQ(w->windowTitle(), "Browse More Templates");
  EXPECT_TRUE(w->HTMLViewer1->toPlainText().contains("Templates"));
  frmLog log;
  // Replaces the callback from SetUp, so it has to count by itself. It refers to log, which ends
  // before the window does, so it must not run after the test body.
  w->fillAllTemplates = [this, &log] {
    ++refreshes;
    log.FillTemplates();
  };
  // The answer is queued before the link is followed, since the dialog opens while the download is
  // handled.
  dialogs.answerFile(templates / "My Log.tpl");
  follow("My%20Log.tpl");
  ASSERT_EQ(dialogs.fileRequests.size(), 1u);
  EXPECT_EQ(dialogs.fileRequests[0].suggestedName, "My Log.tpl");
  EXPECT_EQ(dialogs.fileRequests[0].initialFolder, templates);
  EXPECT_EQ(dialogs.fileRequests[0].prompt, "Please name your template.");
  // The comparison covers every byte, so the CRLF line ends must survive the download and the
  // save.
  EXPECT_EQ(qv::test::readFile(templates / "My Log.tpl"), kTemplate.toStdString());
  EXPECT_EQ(folderNames(), std::vector<std::string>{"My Log.tpl"});
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Template 'My Log.tpl' installed."});
  EXPECT_EQ(refreshes, 1);
  bool listed = false;
  for (int r = 0; r < log.lbTemplates->RowCount(); ++r) listed = listed || log.lbTemplates->Cell(r, 0) == "My Log.tpl";
  EXPECT_TRUE(listed);
  qv::test::saveEditorGrab(w, QStringLiteral("browse-templates"));

  // The same name again: the file stays as it is.
  qv::test::writeFile(templates / "My Log.tpl", "mine");
  dialogs.answerFile(templates / "My Log.tpl");
  follow("My%20Log.tpl");
  EXPECT_EQ(qv::test::readFile(templates / "My Log.tpl"), "mine");
  EXPECT_EQ(dialogs.messages.back(),
            "A template with this name exists, please rename/delete the existing template before installing the new "
            "template.");
  EXPECT_EQ(dialogs.messages.size(), 2u);
  // The list is refreshed even when the name was taken and nothing was written: 1 becomes 2.
  EXPECT_EQ(refreshes, 2);
  EXPECT_EQ(folderNames(), std::vector<std::string>{"My Log.tpl"});
}

TEST_F(BrowseTemplates, AnAddressWithAQueryIsBrowsedLikeAPage) {
  QSignalSpy shown(w, &frmBrowseTemplates::pageShown);
  // The address ends in v=1 and not in .tpl, so it counts as a page and pageShown is the signal to
  // wait for.
  emit w->HTMLViewer1->anchorClicked(QUrl("x.tpl?v=1"));
  ASSERT_TRUE(shown.wait(5000));
  EXPECT_TRUE(w->HTMLViewer1->toPlainText().contains("Version page"));
  EXPECT_TRUE(dialogs.fileRequests.empty());
}

TEST_F(BrowseTemplates, FailedDownloadsInstallNothing) {
  struct Case {
    const char* link;
    const char* message;  // nullptr: nothing is shown
  };
  const Case cases[] = {
      {"missing.tpl", "The template could not be downloaded: the server answered 404."},
      {"broken.tpl", "The template could not be downloaded: the server answered 500."},
      {"page.tpl", "The downloaded file is not a template, so it was not installed."},
      {"other.tpl", "The downloaded file is not a template, so it was not installed."},
      {"drop.tpl", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    dialogs.messages.clear();
    // downloadHandled must come for the dropped connection too, or this wait would time out.
    follow(c.link);
    // The content is checked before the user is asked for a name, so a refused download opens no
    // dialog.
    EXPECT_TRUE(dialogs.fileRequests.empty());
    if (c.message) EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.message});
    else EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(folderNames().empty());
  }
  // A cancelled save dialog writes nothing and says nothing.
  dialogs.messages.clear();
  // No answer is queued, which the scripted dialog treats as a cancel. The single request counted
  // below is this one, as the five cases added none.
  follow("My%20Log.tpl");
  EXPECT_EQ(dialogs.fileRequests.size(), 1u);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(folderNames().empty());
  EXPECT_EQ(refreshes, 0);
}

TEST_F(BrowseTemplates, AReadOnlyFolderGetsAClearMessageAndNoFile) {
  qv::test::writeFile(templates / "kept.tpl", "kept");
  qv::test::ReadOnlyGuard guard(templates);
  // Some accounts, such as root on Unix, can write despite the folder's permissions, and the test
  // would then prove nothing.
  if (!guard.effective()) GTEST_SKIP() << "the folder cannot be made read-only here";
  dialogs.answerFile(templates / "new.tpl");
  follow("My%20Log.tpl");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // rfind with position 0 tests for a prefix. The rest of the message is left open and printed on
  // failure.
  EXPECT_EQ(dialogs.messages[0].rfind("The template could not be saved: ", 0), 0u) << dialogs.messages[0];
  EXPECT_EQ(folderNames(), std::vector<std::string>{"kept.tpl"});
  EXPECT_EQ(qv::test::readFile(templates / "kept.tpl"), "kept");
}

// The name comes from the last part of the address. %20 becomes a space while %28 and %29 stay
// encoded, and backslashes and control characters are dropped, so ..\..\evil.tpl turns into
// ....evil.tpl. An empty part or ".." falls back to template.tpl.
TEST(BrowseTemplatesNames, SuggestedNamesAreFileNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://h/quorvix4/My%20Log.tpl", "My Log.tpl"},
      {"http://h/a%28b%29.tpl", "a%28b%29.tpl"},
      {"http://h/dir/..\\..\\evil.tpl", "....evil.tpl"},
      {"http://h/bad\x01name.tpl", "badname.tpl"},
      {"http://h/", "template.tpl"},
      {"http://h/..", "template.tpl"},
  };
  for (const auto& [address, name] : cases) EXPECT_EQ(frmBrowseTemplates::suggestedName(address), name) << address;
}

}  // namespace
