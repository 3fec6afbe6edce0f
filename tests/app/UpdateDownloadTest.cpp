// The log window's feed check and installer download against a local HTTPS server: the check's
// sentences, the update notice, the download with its progress, the cancel by a click on the
// status bar or by closing the window, and the end of a download, where only an installer whose
// detached signature verifies is ever opened.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "LocalHttpsServer.h"
#include "app/LogWindowUpdates.h"
#include "app/frmUpdateNotify.h"
#include "app/updateSocket.h"
#include "ui/controls/Statusbar.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/logwindow/frmLog.h"

namespace fs = std::filesystem;

namespace qv::test {
namespace {

const std::string latest = "You are running the latest version of Quorvix.";

// Neither argument is escaped, so a version or address holding an ampersand or an angle bracket
// would break the XML. Date, cost and description are fixed, and the notice test compares the last
// two word for word.
std::string xmlFeed(const std::string& version, const std::string& url) {
  return "<?xml version=\"1.0\"?><updates><Current><Version>" + version +
         "</Version><Date>2026-12-01</Date><Cost>FREE</Cost><Description>Faster fence sheets</Description>"
         "<DownloadURLMac>" +
         url + "</DownloadURLMac></Current></updates>";
}

// Gives bare names in sorted order, because directory_iterator promises no order and the tests
// compare whole lists. A leftover partial download or signature file would show up here too. The
// folder must exist, or the iterator throws.
std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Server, key and signed installer are shared by the whole suite, while the window, the download
// folder, the quit counter and the noted messages are fresh for each test.
class LogWindowUpdate : public AppFixture {
 protected:
  // Runs once, before the first test of the suite. Files a test puts on the server stay for the
  // tests after it, so a test that needs an address to be empty has to remove the file itself.
  static void SetUpTestSuite() {
    server = new LocalHttpsServer();
    key = new SigningKey();
    // An installer of 2,500,000 bytes, signed as the maker signs them.
    std::string bytes(2500000, '\0');
    // Gives a varied pattern, so that comparing a download with the original can reveal damage a
    // file of zeros could hide. Index 1 gives 7919 >> 5 = 247, and index 2 gives 494, whose low
    // byte is 238.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919) >> 5);
    installer = server->put("dl/setup.dmg", bytes);
    key->signBeside(installer);
  }
  static void TearDownTestSuite() {
    delete server;
    delete key;
  }

  // A failed assertion here keeps the test body from running, so the tests may use the window, its
  // updates object and its socket without checking them. The network test is replaced by a fixed
  // yes, which makes the outcome independent of the machine.
  void SetUp() override {
    AppFixture::SetUp();
    ASSERT_TRUE(server->running() && key->valid());
    app().networkAvailable = [] { return true; };
    app().xmlFeedAddress = server->url("quorvix4/updates.xml");
    app().installerSigningKey = key->publicHex();
    // Counts the requests to quit instead of carrying them out, since a real quit would end the
    // test program.
    app().requestQuit = [this] { ++quitRequests; };
    window = new frmLog();
    window->show();
    updates = LogWindowUpdates::of(window);
    ASSERT_TRUE(updates && window->hp);
    // filesIn needs this folder even in tests where no download is ever completed.
    fs::create_directories(downloads.path());
  }

  frmLog* window = nullptr;
  LogWindowUpdates* updates = nullptr;
  TempDir downloads;
  int quitRequests = 0;
  std::vector<std::string> noticeMessages;

  // Runs f on the next update notice once it is up.
  void whenNotice(std::function<void(frmUpdateNotify*)> f) {
    // The notice is modal and holds its caller until it is closed, so f has to be armed before the
    // step that opens it and runs from the event loop meanwhile. With the window as context, the
    // timer ends with the window.
    QTimer::singleShot(0, window, [this, f] {
      auto* w = qobject_cast<frmUpdateNotify*>(QApplication::activeModalWidget());
      // No visible notice yet: arm again for the next round of the event loop. This has no time
      // limit, so an f armed without a notice to come would wait on and take a later one.
      if (!w || !w->isVisible()) return whenNotice(f);
      f(w);
    });
  }
  // Answers the next update notice with a button, noting its message.
  void answerNotice(int button) {
    // Button 2 downloads, 1 visits the website and any other value cancels. The message is read
    // before the click, while the notice is certainly still open.
    whenNotice([this, button](frmUpdateNotify* w) {
      noticeMessages.push_back(w->lblMessage->text().toStdString());
      ZtPushButton* b = button == 2 ? w->pbDownload : button == 1 ? w->pbVisitWebsite : w->pbCancel;
      QTest::mouseClick(b, Qt::LeftButton);
    });
  }

  // Runs a feed check of the window to its end.
  void check(bool manual) {
    // The check goes on after UpdateCheck returns, so its end is seen by the socket no longer
    // being connected. Events still queued are then delivered, so that callers can look at
    // messages and panel at once. A timeout fails the test but leaves only this helper.
    updates->UpdateCheck(manual);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->hp->IsConnected(); }, 10000));
    QCoreApplication::processEvents();
  }

  // Starts the download of an address into the download folder, as the notice's "Download
  // Update" does.
  fs::path download(const std::string& url, const std::string& name = "setup.dmg") {
    const fs::path file = downloads / name;
    // The answer has to be queued first, because UpdateDownload asks where to save. The returned
    // path is only the chosen place: the transfer is still running, and callers use waitUntilIdle
    // before they look at the file.
    dialogs.answerFile(file);
    updates->UpdateDownload(url);
    return file;
  }

  // Idle means that the connection has ended, not that the completion question has been asked.
  // Tests that expect the question therefore wait for it separately afterwards.
  void waitUntilIdle() {
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->hp->IsConnected(); }, 15000));
    QCoreApplication::processEvents();
  }

  std::string status() const { return window->Panel(QStringLiteral("Status")).toStdString(); }

  static LocalHttpsServer* server;
  static SigningKey* key;
  static fs::path installer;
};

LocalHttpsServer* LogWindowUpdate::server = nullptr;
SigningKey* LogWindowUpdate::key = nullptr;
fs::path LogWindowUpdate::installer;

TEST_F(LogWindowUpdate, FeedChecksSayWhatTheCasesSay) {
  // One feed and its expected outcome: messages are the sentences shown in order, and asked tells
  // whether the update notice comes up.
  struct Case {
    const char* what;
    std::string body;  // empty: no feed at the address, the server's HTML error page answers
    bool manual;
    std::vector<std::string> messages;
    bool asked;
  };
  const std::string url = server->url("dl/setup.dmg").toStdString();
  const std::string unable = "Unable to connect to the server. Please check for updates at " +
                             app().webSiteAddress.toStdString();
  const Case cases[] = {
      {"a newer version", xmlFeed("4.8.3", url), false, {}, true},
      {"the running version in three fields", xmlFeed("4.8.2", url), true, {latest}, false},
      {"the same, silent", xmlFeed("4.8.2", url), false, {}, false},
      {"the running version in four fields", xmlFeed("4.8.2.2", url), true, {latest}, false},
      {"a field that is no number", xmlFeed("4.8.beta", url), true, {latest}, false},
      {"a single field", xmlFeed("5", url), true, {}, true},
      {"names in other cases", "<u><current><VERSION>4.9</VERSION></current></u>", true, {}, true},
      {"no Current", "<updates/>", true, {latest}, false},
      {"an HTML error page", "", true, {unable}, false},
      {"an HTML error page, silent", "", false, {unable}, false},
  };
  for (const Case& c : cases) {
    // Without this the previous case's feed would answer for the cases with an empty body.
    // Removing a file that is not there is no error, which covers the first case.
    fs::remove(server->root() / "quorvix4" / "updates.xml");
    if (!c.body.empty()) server->put("quorvix4/updates.xml", c.body);
    dialogs.messages.clear();
    noticeMessages.clear();
    // Starts from a leftover progress text, so that "Ready" at the end shows that the check itself
    // reset the panel.
    window->setPanel(QStringLiteral("Status"), QStringLiteral("Update status: 1KB downloaded."));
    // Armed only where a notice is due, since an unused one would stay waiting and answer the
    // notice of another check.
    if (c.asked) answerNotice(0);
    check(c.manual);
    EXPECT_EQ(dialogs.messages, c.messages) << c.what;
    EXPECT_EQ(noticeMessages.size(), c.asked ? 1u : 0u) << c.what;
    EXPECT_TRUE(dialogs.fileRequests.empty()) << c.what;
    EXPECT_EQ(status(), "Ready") << c.what;
  }
}

TEST_F(LogWindowUpdate, NoticeAsksAboutTheOfferedVersionAndVisitWebsiteOpensTheSite) {
  server->put("quorvix4/updates.xml", xmlFeed("4.8.3", server->url("dl/setup.dmg").toStdString()));
  whenNotice([](frmUpdateNotify* w) {
    w->grab().save(QStringLiteral("frmUpdateNotify.png"));
    EXPECT_EQ(w->windowTitle(), "Untitled");
    EXPECT_TRUE(w->HTMLViewer1->toPlainText().contains("/quorvix4/updates.xml"));
    // Resizing keeps the buttons on the bottom edge and grows the framed page view.
    w->resize(647, 445);
    // The three buttons share the top 397, which is 48 above the new bottom edge at 445.
    EXPECT_EQ(w->pbCancel->geometry().topLeft(), QPoint(16, 397));
    EXPECT_EQ(w->pbDownload->geometry().topLeft(), QPoint(464, 397));
    EXPECT_EQ(w->pbVisitWebsite->geometry().topLeft(), QPoint(336, 397));
    EXPECT_EQ(w->HTMLViewer1->geometry(), QRect(17, 131, 604, 245));
    EXPECT_EQ(w->Label1->width(), 534);
    // Closes the notice so that the check can go on. Escape must count as a refusal, hence no
    // opened address below.
    QTest::keyClick(w, Qt::Key_Escape);
  });
  check(true);
  EXPECT_TRUE(openedUrls.empty());
  // The offer stays in the window after the notice is refused, and the toolbar item further down
  // depends on that.
  EXPECT_EQ(window->updateVersion, "4.8.3");
  EXPECT_EQ(window->updateCost, "FREE");
  EXPECT_EQ(window->updateDescription, "Faster fence sheets");

  answerNotice(1);
  check(true);
  // The toolbar's update item asks again about the version the last feed offered.
  answerNotice(0);
  window->MainToolbar_Action(QStringLiteral("tbUpdateAvailable"));
  const std::string asked = "Quorvix 4.8.3 is now available - you have 4.8.2.2.  Would you like to download it now?";
  // Two messages for three notices: the first was handled by whenNotice directly, which notes
  // nothing. Likewise only the website button opened an address, not Escape or Cancel.
  EXPECT_EQ(noticeMessages, (std::vector<std::string>{asked, asked}));
  EXPECT_EQ(openedUrls, std::vector<QUrl>{QUrl(app().webSiteAddress)});
}

TEST_F(LogWindowUpdate, WithoutNetworkOnlyTheAskedCheckSaysSoAndAFailedTransferIsReported) {
  app().networkAvailable = [] { return false; };
  updates->UpdateCheck(false);
  EXPECT_TRUE(dialogs.messages.empty());
  updates->UpdateCheck(true);
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Checking for updates requires a working internet connection."});
  EXPECT_FALSE(window->hp->IsConnected());

  app().networkAvailable = [] { return true; };
  // Nothing is expected to listen on this local port, so the connection is refused without any
  // outside server. Code 1 is Qt's ConnectionRefusedError.
  app().xmlFeedAddress = QStringLiteral("https://127.0.0.1:9/quorvix4/updates.xml");
  dialogs.messages.clear();
  check(true);
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"There was a communication error with the website. Please try "
                                                       "again later. (Code: 1)"});
  // The mark of an asked check is down again after a failure too, so it cannot carry over into the
  // next check.
  EXPECT_FALSE(window->hp->manualCheck);
}

TEST_F(LogWindowUpdate, ASignedInstallerDownloadsWithProgressAndOpensOnYes) {
  server->put("quorvix4/updates.xml", xmlFeed("4.8.3", server->url("dl/setup.dmg").toStdString()));
  std::vector<std::string> progress;
  // Qt calls slots in the order they were connected, so this one runs after the window's own and
  // reads the panel with the new text already in it.
  QObject::connect(window->hp, &updateSocket::ReceiveProgress, window, [&] { progress.push_back(status()); });
  const fs::path file = downloads / "setup.dmg";
  // All answers are prepared before the check, because one step leads to the next: the feed brings
  // the notice, its download button the save dialog, and the finished transfer the question
  // answered with Yes.
  dialogs.answerFile(file);
  dialogs.answer("Yes");
  answerNotice(2);
  check(true);
  ASSERT_EQ(dialogs.fileRequests.size(), 1u);
  EXPECT_EQ(dialogs.fileRequests[0].suggestedName, "setup.dmg");
  EXPECT_TRUE(dialogs.fileRequests[0].extensions.empty());
  waitUntilIdle();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.questions.empty(); }, 10000));
  ASSERT_FALSE(progress.empty());
  // 2,500,000 / 1024 is 2441.4, and the fraction is dropped.
  EXPECT_EQ(progress.back(), "Update status: 2,441KB downloaded.");
  const DialogRequest& done = dialogs.questions.back();
  EXPECT_EQ(done.title, "Download Complete!");
  EXPECT_EQ(done.message, "The file 'setup.dmg' has been downloaded. To update, you must close Quorvix and install the "
                          "new version. Would you like to close Quorvix and open the downloaded file?");
  EXPECT_EQ(done.actionCaption, "Yes");
  EXPECT_EQ(done.cancelCaption, "No");
  EXPECT_EQ(readFile(file), readFile(installer));
  EXPECT_EQ(openedUrls, std::vector<QUrl>{QUrl::fromLocalFile(QString::fromStdString(file.string()))});
  EXPECT_EQ(quitRequests, 1);
  EXPECT_EQ(status(), "Ready");
  EXPECT_TRUE(dialogs.messages.empty());
  // The signature takes part in the verification but must not be left in the user's folder, nor
  // may a partial file.
  EXPECT_EQ(filesIn(downloads.path()), std::vector<std::string>{"setup.dmg"});

  // Progress reports of ten bytes or fewer leave the panel as it is.
  updates->hp_ReceiveProgress(10, 100, {});
  EXPECT_EQ(status(), "Ready");
  // 11 is the first count that gets through, and 11 / 1024 rounds down to 0.
  updates->hp_ReceiveProgress(11, 100, {});
  EXPECT_EQ(status(), "Update status: 0KB downloaded.");
}

TEST_F(LogWindowUpdate, AnInstallerThatDoesNotVerifyIsKeptAndNeverOpened) {
  SigningKey stranger;
  const fs::path unsignedFile = server->put("dl/unsigned.dmg", "not signed at all");
  const fs::path other = server->put("dl/other.dmg", "signed by someone else");
  // This signature is sound for the file's contents and lies where it is looked for; only the key
  // differs from the one the application holds.
  writeFile(fs::path(other.string() + ".sig"), stranger.sign(other));
  const fs::path changed = server->put("dl/changed.dmg", "signed, then changed");
  key->signBeside(changed);
  // The signature beside the file still belongs to the shorter text, so one added character has to
  // be enough for a refusal.
  writeFile(changed, "signed, then changed!");
  struct Case {
    const char* what;
    const char* name;
    bool clearKey;
  };
  // The last case takes the properly signed installer and removes the key instead, which shows
  // that a missing key means refusal, not a skipped check. It has to stay last, because the key is
  // not set again within the loop.
  const Case cases[] = {{"no signature beside it", "unsigned.dmg", false},
                        {"signed with another key", "other.dmg", false},
                        {"changed after signing", "changed.dmg", false},
                        {"no signing key set", "setup.dmg", true}};
  for (const Case& c : cases) {
    if (c.clearKey) app().installerSigningKey.clear();
    dialogs.messages.clear();
    dialogs.answer("Yes");
    // Questions pile up over the cases, so the wait below looks for one more than before. The user
    // agrees to open the file each time, and it must still stay closed.
    const std::size_t asked = dialogs.questions.size();
    const fs::path file = download(server->url(std::string("dl/") + c.name).toStdString(), c.name);
    waitUntilIdle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.questions.size() > asked; }, 10000)) << c.what;
    EXPECT_EQ(dialogs.questions.back().title, "Download Complete!") << c.what;
    EXPECT_TRUE(openedUrls.empty()) << c.what;
    EXPECT_EQ(quitRequests, 0) << c.what;
    EXPECT_EQ(readFile(file), readFile(server->root() / "dl" / c.name)) << c.what;
    ASSERT_EQ(dialogs.messages.size(), 1u) << c.what;
    EXPECT_EQ(dialogs.messages[0], "The downloaded file " + file.string() +
                                       " could not be verified as an installer signed by Tarnwick Software, so it was "
                                       "not opened. It was kept where it was saved.")
        << c.what;
    EXPECT_EQ(status(), "Ready") << c.what;
  }
}

TEST_F(LogWindowUpdate, TheInstallersKeyIsReadFromThePreferencesFile) {
  // Clears the key given by SetUp, so that the one used for verifying can only come from the file.
  app().installerSigningKey.clear();
  fs::create_directories(home / "quorvix");
  // The file has to be in place before SetupFolders reads it. The key is written here in PEM form
  // with line breaks around it, whereas SetUp hands it over as hex.
  writeFile(home / "quorvix" / "preferences.xml",
            "<preferences><directories><usedefaults>true</usedefaults></directories><updates><installerkey>\n" +
                key->publicPem() + "</installerkey></updates></preferences>");
  app().SetupFolders();
  dialogs.answer("Yes");
  const fs::path file = download(server->url("dl/setup.dmg").toStdString());
  waitUntilIdle();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.questions.empty(); }, 10000));
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(openedUrls, std::vector<QUrl>{QUrl::fromLocalFile(QString::fromStdString(file.string()))});
  EXPECT_EQ(quitRequests, 1);
}

TEST_F(LogWindowUpdate, NoKeepsTheDownloadWithoutOpeningIt) {
  dialogs.answer("No");
  const fs::path file = download(server->url("dl/setup.dmg").toStdString());
  waitUntilIdle();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.questions.empty(); }, 10000));
  // Declining the question is not a cancel: the finished file stays, and the application neither
  // opens it nor quits.
  EXPECT_TRUE(fs::exists(file));
  EXPECT_TRUE(openedUrls.empty());
  EXPECT_EQ(quitRequests, 0);
  EXPECT_EQ(status(), "Ready");
}

TEST_F(LogWindowUpdate, AnErrorStatusIsReportedAndLeavesNoFile) {
  const fs::path older = downloads / "kept.dmg";
  writeFile(older, "an older download");
  // Neither name exists on the server, so both get a 404. Unlike the feed check, which answers an
  // error page with its own sentence, a download reports the status code.
  for (const char* name : {"missing.dmg", "kept.dmg"}) {
    dialogs.messages.clear();
    download(server->url(std::string("dl/") + name).toStdString(), name);
    waitUntilIdle();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"There was a communication error with the website. Please "
                                                         "try again later. (Code: 404)"});
    EXPECT_TRUE(dialogs.questions.empty());
  }
  // Nothing was written, and a file of the chosen name from before is as it was.
  EXPECT_EQ(filesIn(downloads.path()), std::vector<std::string>{"kept.dmg"});
  EXPECT_EQ(readFile(older), "an older download");
  EXPECT_TRUE(openedUrls.empty());
}

TEST_F(LogWindowUpdate, AClickOnTheStatusBarCancelsTheDownloadAndDeletesThePart) {
  // With no download under way, a click on the status bar asks nothing.
  QTest::mouseClick(window->Statusbar1, Qt::LeftButton);
  EXPECT_TRUE(dialogs.questions.empty());

  download(server->url("slow/dl/setup.dmg").toStdString());
  // The slow address keeps the transfer going while the clicks are made. Waiting for the first
  // progress text makes sure that there is something to cancel; rfind with position 0 tests for
  // the prefix only.
  ASSERT_TRUE(QTest::qWaitFor([this] { return status().rfind("Update status: ", 0) == 0; }, 10000));
  dialogs.answer("No");
  QTest::mouseClick(window->Statusbar1, Qt::LeftButton);
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].message, "Do you want to cancel this download?");
  EXPECT_EQ(dialogs.questions[0].actionCaption, "Yes");
  EXPECT_EQ(dialogs.questions[0].cancelCaption, "No");
  EXPECT_TRUE(window->hp->IsConnected());

  dialogs.answer("Yes");
  QTest::mouseClick(window->Statusbar1, Qt::LeftButton);
  // Panel and connection are reset within the click itself, whereas the message about the cancel
  // comes later through the event loop and has to be waited for.
  EXPECT_EQ(status(), "Ready");
  EXPECT_FALSE(window->hp->IsConnected());
  ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogs.messages.empty(); }, 5000));
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"The download was cancelled."});
  // The flag must be cleared once the cancel is done, or it could be taken for a cancel of the
  // next download.
  EXPECT_FALSE(window->hp->cancel);
  EXPECT_TRUE(filesIn(downloads.path()).empty());
  EXPECT_TRUE(openedUrls.empty());
}

TEST_F(LogWindowUpdate, ABrokenTransferLeavesNoPartAndTheNextDownloadCompletes) {
  download(server->url("cut/dl/setup.dmg").toStdString());
  waitUntilIdle();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // Only the text before the code is compared, so the test does not depend on which error the
  // broken connection is reported as.
  EXPECT_EQ(dialogs.messages[0].rfind("There was a communication error with the website. Please try again later. (Code: ", 0), 0u)
      << dialogs.messages[0];
  EXPECT_TRUE(filesIn(downloads.path()).empty());

  // The panel keeps its last text; a click still offers to cancel, which only resets the panel.
  window->setPanel(QStringLiteral("Status"), QStringLiteral("Update status: 64KB downloaded."));
  dialogs.answer("Yes");
  QTest::mouseClick(window->Statusbar1, Qt::LeftButton);
  EXPECT_EQ(status(), "Ready");
  QCoreApplication::processEvents();
  // Still only the transfer error: with nothing connected, agreeing to cancel brings no message
  // about a cancelled download.
  EXPECT_EQ(dialogs.messages.size(), 1u);

  dialogs.answer("No");
  download(server->url("dl/setup.dmg").toStdString());
  waitUntilIdle();
  // The first question was the offer to cancel, the second is the one for the completed download.
  // The message count below shows that neither the failure nor the cancel affected it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.questions.size() == 2; }, 10000));
  EXPECT_EQ(dialogs.questions.back().title, "Download Complete!");
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(LogWindowUpdate, ClosingTheWindowStopsTheDownloadBeforeItsQuestion) {
  const fs::path file = download(server->url("slow/dl/setup.dmg").toStdString());
  ASSERT_TRUE(QTest::qWaitFor([this] { return status().rfind("Update status: ", 0) == 0; }, 10000));
  // Unsaved changes make closing ask a question, and answering Cancel keeps the window open.
  window->setContentsChanged(true);
  dialogs.answer("Cancel");
  EXPECT_FALSE(window->close());
  // The only question is the one about saving: the download is stopped without asking, and keeping
  // the window open does not bring it back.
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].actionCaption, "Save Changes");
  EXPECT_FALSE(window->hp->IsConnected());
  EXPECT_TRUE(filesIn(downloads.path()).empty());
}

}  // namespace
}  // namespace qv::test
