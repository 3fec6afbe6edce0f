// The update check: the JSON feed and its signature, the versions the user set aside, and
// Help > "Check For Updates" and the silent start-up check against a local HTTPS server.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSslConfiguration>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "LocalHttpsServer.h"
#include "app/UpdateChecker.h"
#include "app/UpdateFeed.h"
#include "app/UpdateSignature.h"
#include "app/UpdateWindow.h"
#include "base/AppState.h"

namespace fs = std::filesystem;

namespace qv::test {
namespace {

// The version handed to chooseUpdate as the running one. In the cases below, 4.8.2 does not count
// as newer than it and 4.8.3 does.
const std::string running = "0040080020002";

// One valid set of bytes, signature and key is accepted in each form of the key; then the table
// spoils one of the three at a time, and each spoiled set must be refused.
TEST(UpdateSignatures, OnlyTheMatchingKeyAndBytesVerify) {
  SigningKey key, other;
  ASSERT_TRUE(key.valid() && other.valid());
  TempDir dir;
  const fs::path file = dir / "feed.json";
  const std::string bytes = "{\"releases\": []}";
  writeFile(file, bytes);
  // The signature is made over the file's content, so the bytes are written first.
  const std::string sig = key.sign(file);
  EXPECT_TRUE(verifySignature(bytes, sig, key.publicHex()));
  EXPECT_TRUE(verifySignature(bytes, sig, key.publicPem()));
  EXPECT_TRUE(verifyFileSignature(file, sig, key.publicHex()));
  EXPECT_TRUE(isUsablePublicKey(key.publicHex()) && isUsablePublicKey(key.publicPem()));

  std::string upper = key.publicHex();
  // toupper is undefined for negative values, hence the step through unsigned char.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Capitals, a line break and indentation inside the digits are accepted, as in a key pasted from
  // elsewhere.
  EXPECT_TRUE(verifySignature(bytes, sig, upper.substr(0, 40) + "\n  " + upper.substr(40)));

  std::string flipped = sig;
  // Flips the lowest bit of one byte; the length stays right, so the signature itself has to fail.
  flipped[10] = static_cast<char>(flipped[10] ^ 1);
  struct Case {
    const char* what;
    std::string data, signature, key;
  };
  // Two cases look alike but differ: one added digit leaves half a byte, while "00" is proper
  // hexadecimal that adds a whole byte after a complete key.
  const Case refused[] = {
      {"changed bytes", bytes + " ", sig, key.publicHex()},
      {"another key", bytes, sig, other.publicHex()},
      {"damaged signature", bytes, flipped, key.publicHex()},
      {"no signature", bytes, "", key.publicHex()},
      {"no key", bytes, sig, ""},
      {"not hexadecimal", bytes, sig, "30820122zz"},
      {"odd digit count", bytes, sig, key.publicHex() + "0"},
      {"bytes after the key", bytes, sig, key.publicHex() + "00"},
      {"a PEM block that is no key", bytes, sig, "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n"},
  };
  for (const Case& c : refused) EXPECT_FALSE(verifySignature(c.data, c.signature, c.key)) << c.what;
  EXPECT_FALSE(isUsablePublicKey(""));
  // A file that cannot be read gives false, not an exception.
  EXPECT_FALSE(verifyFileSignature(dir / "missing.json", sig, key.publicHex()));
}

TEST(JsonFeed, ReadsReleasesAndPassesOverIncompleteOnes) {
  std::vector<FeedRelease> r = parseJsonFeed(R"({"generator": {"name": "x", "n": [1, 2.5e3, -0.5, null]},
    "releases": [
      {"version": "4.8.3", "notes": "<p>caf\u00e9 \ud83d\ude00 \"quoted\"\n</p>", "download": " https://example.test/get ",
       "required": false, "size": 123},
      {"version": "5.0", "download": "https://example.test/5", "required": true},
      {"version": "", "download": "https://example.test/none"},
      {"version": "4.9"},
      {"notes": "no version"},
      "not a release"
    ]})");
  // Six entries, two kept: an empty version, a missing download, a missing version and an entry
  // that is no object are passed over without failing the feed.
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].Version, "4.8.3");
  EXPECT_EQ(r[0].Notes, "<p>caf\xC3\xA9 \xF0\x9F\x98\x80 \"quoted\"\n</p>");
  // The spaces around the address in the feed are trimmed.
  EXPECT_EQ(r[0].DownloadPage, "https://example.test/get");
  EXPECT_FALSE(r[0].Required);
  EXPECT_TRUE(r[1].Required);
  // An empty list is a valid feed with nothing to offer; a feed without the list, or with
  // something else in its place, is an error below.
  EXPECT_TRUE(parseJsonFeed(R"({"releases": []})").empty());

  // Besides broken syntax, the list has well-formed JSON of the wrong shape: releases as a string,
  // an array at the top, and an object without releases.
  const char* broken[] = {"",
                          "<html><body>Not found</body></html>",
                          "{\"releases\": [}",
                          "{\"releases\": [{\"version\": \"4.8.3\"]}",
                          "{\"releases\": \"4.8.3\"}",
                          "[]",
                          "{\"other\": []}",
                          "{\"releases\": []} trailing",
                          "{\"releases\": [\"\\x\"]}",
                          "{\"releases\": [\"\\u12\"]}",
                          "{\"releases\": [\"open]}",
                          "{\"releases\": [01x]}",
                          "{\"releases\": [tru]}"};
  for (const char* text : broken) EXPECT_THROW(parseJsonFeed(text), UpdateFeedError) << text;
  // Nesting deeper than any feed is refused, not followed down the stack.
  EXPECT_THROW(parseJsonFeed(std::string(100000, '[')), UpdateFeedError);
}

TEST(JsonFeed, OffersTheNewestReleaseNotSetAside) {
  // The fields are version, notes, download page and whether the release is required.
  const FeedRelease r483{"4.8.3", "", "https://x/483", false}, r49{"4.9", "", "https://x/49", false},
      r482{"4.8.2", "", "https://x/482", false}, r5req{"5.0", "", "https://x/5", true};
  // The results expected here: 0 for nothing newer, 1 when each newer release was set aside, 2 for
  // an offer and 3 for a required release. honor says whether the set-aside list counts.
  struct Case {
    const char* what;
    std::vector<FeedRelease> releases;
    std::vector<std::string> ignored;
    bool honor;
    int result;
    const char* offered;
  };
  const Case cases[] = {
      {"nothing newer", {r482}, {}, true, 0, ""},
      {"no releases", {}, {}, true, 0, ""},
      {"the newest of two", {r483, r49, r482}, {}, true, 2, "4.9"},
      {"the newest set aside", {r483, r49}, {"4.9"}, true, 2, "4.8.3"},
      {"all newer set aside", {r483, r49}, {"4.8.3", "4.9.0.0"}, true, 1, ""},
      {"set aside but asked for", {r483}, {"4.8.3"}, false, 2, "4.8.3"},
      {"a required release", {r483, r5req}, {"5.0"}, true, 3, "5.0"},
  };
  for (const Case& c : cases) {
    UpdateOffer o = chooseUpdate(c.releases, running, c.ignored, c.honor);
    EXPECT_EQ(o.result, c.result) << c.what;
    // Below 2 nothing is offered, so the release has no meaning and is not compared.
    if (c.result >= 2) EXPECT_EQ(o.release.Version, c.offered) << c.what;
  }
}

TEST(JsonFeed, IgnoredVersionsAreKeptOnceAndAnUnreadableListIsLeftAlone) {
  TempDir dir;
  const fs::path prefs = dir / "Kaju_Preferences";
  // A missing file is an empty list, not an error.
  EXPECT_TRUE(readIgnoredVersions(prefs).empty());
  addIgnoredVersion(prefs, "4.8.3");
  // Equal in value to 4.8.3, so it is not added and the first spelling stays.
  addIgnoredVersion(prefs, "4.8.3.0");
  // The quotes make the writer escape them; unescaped, they would end the string early and spoil
  // the file.
  addIgnoredVersion(prefs, "4.9 \"beta\"");
  EXPECT_EQ(readIgnoredVersions(prefs), (std::vector<std::string>{"4.8.3", "4.9 \"beta\""}));
  // Python's own JSON reader checks that the file is standard JSON and not just readable by the
  // code that wrote it. Needs python3 on the path.
  CommandResult py = runCommand("python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))[\"ignored\"])' " +
                                shellQuote(prefs.string()));
  EXPECT_EQ(py.exitCode, 0) << py.output;
  EXPECT_EQ(py.output, "['4.8.3', '4.9 \"beta\"']\n");

  // The array and the object are left open, so the list cannot be read. Adding must throw and not
  // replace the file, which would lose the versions set aside before.
  writeFile(prefs, "{\"ignored\": [\"4.8.3\"");
  EXPECT_THROW(addIgnoredVersion(prefs, "4.9"), UpdateFeedError);
  EXPECT_EQ(readFile(prefs), "{\"ignored\": [\"4.8.3\"");
}

// Help > "Check For Updates" and the silent check, against a feed on a local HTTPS server.
class UpdateCheck : public AppFixture {
 protected:
  // The server and the key are made once and shared by the tests of this suite; what a test
  // changes around them is put back in SetUp and TearDown.
  static void SetUpTestSuite() {
    server = new LocalHttpsServer();
    key = new SigningKey();
  }
  static void TearDownTestSuite() {
    delete server;
    delete key;
  }

  // Points the state folder into the test's own home and sets the right key and address anew,
  // since tests change both.
  void SetUp() override {
    AppFixture::SetUp();
    ASSERT_TRUE(server->running() && key->valid());
    appState().fAppData = home / "quorvix";
    fs::create_directories(appState().fAppData);
    app().updatePublicKey = key->publicHex();
    app().updateFeedAddress = server->url("quorvix4/kaju/updates.json");
  }
  void TearDown() override {
    // Update windows are deleted here whether visible or not, so none is left for updateWindow()
    // to find in the next test.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<UpdateWindow*>(w)) delete w;
    app().updater.reset();
    // Removes the published feed and its signature, so the next test does not get them. The folder
    // is made again because the shared server goes on serving from it.
    fs::remove_all(server->root());
    fs::create_directories(server->root());
    AppFixture::TearDown();
  }

  // Publishes a feed offering these versions, signed beside it.
  void publish(const std::vector<std::string>& versions, bool sign = true) {
    std::string text = "{\"releases\": [";
    for (std::size_t i = 0; i < versions.size(); ++i)
      text += (i ? ", " : "") + std::string("{\"version\": \"") + versions[i] +
              "\", \"notes\": \"<h3>What is new</h3><p>Faster fence sheets.</p>\", \"download\": "
              "\"https://www.tarnwick.com/quorvix/download/" +
              versions[i] + "\"}";
    // The file is complete before it is signed, because the signature covers its exact bytes.
    fs::path feed = server->put("quorvix4/kaju/updates.json", text + "]}");
    if (sign) key->signBeside(feed);
  }

  // Runs one check to its end; the result code.
  int check(bool showResults) {
    app().CheckForUpdates(showResults);
    UpdateChecker* u = app().updater.get();
    EXPECT_TRUE(u);
    bool done = false;
    // Connected after the check has started, so the signal has to come later from the event loop;
    // one sent during CheckForUpdates would be missed and the wait would run out.
    QObject::connect(u, &UpdateChecker::ExecuteAsyncComplete, u, [&done] { done = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    return u->Result;
  }

  // Finds the update window among the visible ones, so a window that is closed but not yet deleted
  // counts as gone. Being static, it can be called from lambdas without a capture.
  static UpdateWindow* updateWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* u = qobject_cast<UpdateWindow*>(w); u && u->isVisible()) return u;
    return nullptr;
  }

  static LocalHttpsServer* server;
  static SigningKey* key;
};

// Null until SetUpTestSuite runs.
LocalHttpsServer* UpdateCheck::server = nullptr;
SigningKey* UpdateCheck::key = nullptr;

TEST_F(UpdateCheck, NewestVersionInstalledSaysSoOnlyWhenAsked) {
  publish({"4.8.2", "4.8.1"});
  // The state folder is not there beforehand; the check below makes it.
  EXPECT_FALSE(fs::exists(appState().fAppData / "KajuUpdates"));
  // Silent, so the result is 0 without a message; the same check with showResults says so.
  EXPECT_EQ(check(false), 0);
  EXPECT_TRUE(fs::is_directory(appState().fAppData / "KajuUpdates"));
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(check(true), 0);
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"No updates available"});
  EXPECT_EQ(updateWindow(), nullptr);
}

TEST_F(UpdateCheck, OfferedVersionShowsTheUpdateWindowWhoseDownloadOpensThePage) {
  publish({"4.8.3"});
  // Even a silent check opens the window when there is something to offer.
  EXPECT_EQ(check(false), 2);
  EXPECT_TRUE(dialogs.messages.empty());
  UpdateWindow* w = updateWindow();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->lblVersion->text(), "Quorvix 4.8.3 is available.");
  EXPECT_EQ(w->lblRunning->text(), "You have version 4.8.2.2.");
  // Compared as plain text: the notes are HTML, and their tags must not show as text.
  EXPECT_TRUE(w->HTMLNotes->toPlainText().contains("Faster fence sheets."));
  EXPECT_FALSE(w->imgRig->pixmap().isNull());
  w->grab().save(QStringLiteral("UpdateWindow.png"));
  QTest::mouseClick(w->pbDownload, Qt::LeftButton);
  // The address is the release's download page from the feed, recorded in openedUrls.
  EXPECT_EQ(openedUrls, std::vector<QUrl>{QUrl("https://www.tarnwick.com/quorvix/download/4.8.3")});
  // Closing may need the event loop, so the test waits up to two seconds for it.
  EXPECT_TRUE(QTest::qWaitFor([] { return updateWindow() == nullptr; }, 2000));
  // Choosing the download does not set the version aside, so no list is written.
  EXPECT_FALSE(fs::exists(appState().fAppData / "KajuUpdates" / "Kaju_Preferences"));
}

TEST_F(UpdateCheck, AnIgnoredVersionIsPassedOverSilentlyAndOfferedWhenAsked) {
  publish({"4.8.3"});
  EXPECT_EQ(check(true), 2);
  ASSERT_TRUE(updateWindow());
  QTest::mouseClick(updateWindow()->pbIgnore, Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([] { return updateWindow() == nullptr; }, 2000));
  // The choice is on disk, where the next check finds it.
  EXPECT_EQ(readIgnoredVersions(appState().fAppData / "KajuUpdates" / "Kaju_Preferences"),
            std::vector<std::string>{"4.8.3"});

  // 1 and not 0: a newer version exists but was set aside.
  EXPECT_EQ(check(false), 1);
  EXPECT_EQ(updateWindow(), nullptr);
  EXPECT_TRUE(dialogs.messages.empty());

  // Asked for by the user, the check offers the version again although it is still on the list.
  EXPECT_EQ(check(true), 2);
  ASSERT_TRUE(updateWindow());
  // While its window waits for an answer, a further check says an update is in progress.
  EXPECT_EQ(check(true), -100);
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Update already in progress"});
  // Escape closes the window without opening the download page.
  QTest::keyClick(updateWindow(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([] { return updateWindow() == nullptr; }, 2000));
  EXPECT_TRUE(openedUrls.empty());
}

// Each case spoils one thing and expects its own result code and message, then the same code
// without a message from the silent check. SetUp's key and address are restored after each case.
TEST_F(UpdateCheck, AFeedThatDoesNotVerifyIsNotReadAndTheMessageSaysWhy) {
  const std::string badSignature =
      "The update information was not read: its signature does not match the update key in the preferences.";
  const std::string noKey = "Updates cannot be checked: the preferences hold no update key.";
  const std::string notAKey = "Updates cannot be checked: the update key in the preferences is not a public key.";
  const std::string notHttps =
      "Updates cannot be checked: the update address in the preferences is not an https address.";
  SigningKey stranger;
  ASSERT_TRUE(stranger.valid());
  struct Case {
    const char* what;
    // Run inside the loop just before the check, because building the table must not yet change
    // the feed or the settings.
    std::function<void()> arrange;
    int result;
    std::string message;
  };
  // The unsigned case comes first, before this test has put a signature beside the feed.
  const Case cases[] = {
      {"no signature", [this] { publish({"4.8.3"}, false); }, -2, badSignature},
      {"the signature of other bytes",
       [this] {
         publish({"4.8.3"});
         // A space after the closing brace is still valid JSON, so it is the signature alone that
         // makes this feed unacceptable.
         server->put("quorvix4/kaju/updates.json", readFile(server->root() / "quorvix4/kaju/updates.json") + " ");
       },
       -2, badSignature},
      {"signed with another key",
       [this, &stranger] {
         publish({"4.8.3"}, false);
         const fs::path feed = server->root() / "quorvix4/kaju/updates.json";
         // The signature is correct for these bytes but made with a key other than the one in the
         // settings.
         writeFile(fs::path(feed.string() + ".sig"), stranger.sign(feed));
       },
       -2, badSignature},
      {"no key set",
       [this] {
         publish({"4.8.3"});
         app().updatePublicKey.clear();
       },
       -3, noKey},
      {"a key that is no key",
       [this] {
         publish({"4.8.3"});
         // The first 100 digits are sound hexadecimal but a cut-off key, which is told apart from
         // an empty one: -4 against -3.
         app().updatePublicKey = key->publicHex().substr(0, 100);
       },
       -4, notAKey},
      {"a plain http address",
       [this] {
         publish({"4.8.3"});
         // Just the scheme changes; the feed and its signature stay good, so the refusal is about
         // the address.
         app().updateFeedAddress.replace(QStringLiteral("https:"), QStringLiteral("http:"));
       },
       -5, notHttps},
      {"a local file",
       [this] {
         publish({"4.8.3"});
         // The file exists and is signed, yet a file address is refused like the plain http one.
         app().updateFeedAddress = QUrl::fromLocalFile(QString::fromStdString(
                                                           (server->root() / "quorvix4/kaju/updates.json").string()))
                                       .toString();
       },
       -5, notHttps},
      {"a signed feed that is not JSON",
       [] { key->signBeside(server->put("quorvix4/kaju/updates.json", "<html>moved</html>")); }, -1,
       "Error, user chose to try later"},
  };
  for (const Case& c : cases) {
    c.arrange();
    dialogs.messages.clear();
    EXPECT_EQ(check(true), c.result) << c.what;
    // Exactly one message, so a failure is not reported twice.
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.message}) << c.what;
    EXPECT_EQ(updateWindow(), nullptr) << c.what;
    // The silent check at start says nothing, whatever went wrong.
    dialogs.messages.clear();
    EXPECT_EQ(check(false), c.result) << c.what;
    EXPECT_TRUE(dialogs.messages.empty()) << c.what;
    // Put back for the next case, since some of the arrangements clear or replace them.
    app().updatePublicKey = key->publicHex();
    app().updateFeedAddress = server->url("quorvix4/kaju/updates.json");
  }
}

// The update settings live in the preferences file, which the start-up reads: the feed's address
// and its key, and the installers' key. With them set, the silent check at start offers the
// newer version; a feed signed with another key is refused with a message that says so.
TEST_F(UpdateCheck, SettingsInThePreferencesFileAreReadAtStartAndMakeTheCheckWork) {
  // Undoes what SetUp put in place, so the right values can come from nowhere but the preferences
  // file.
  app().updatePublicKey.clear();
  app().installerSigningKey.clear();
  app().updateFeedAddress = QStringLiteral("https://127.0.0.1:9/quorvix4/kaju/updates.json");
  SigningKey installers;
  ASSERT_TRUE(installers.valid());
  const fs::path prefs = home / "quorvix" / "preferences.xml";
  // The keys as someone would paste them: a PEM block, and hexadecimal digits broken over lines.
  const std::string hex = installers.publicHex();
  // The address stands between spaces, and the installers' key is broken after 64 digits; both
  // must still be read correctly.
  writeFile(prefs, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<preferences><backup><value>true</value>"
                   "<interval>30</interval></backup><directories><usedefaults>true</usedefaults></directories>\n"
                   "<updates>\n  <feedaddress> " +
                       server->url("quorvix4/kaju/updates.json").toStdString() +
                       " </feedaddress>\n  <feedkey>\n" + key->publicPem() + "  </feedkey>\n  <installerkey>" +
                       hex.substr(0, 64) + "\n" + hex.substr(64) + "</installerkey>\n</updates></preferences>\n");
  const std::string before = readFile(prefs);
  // Published before Open, which starts the silent check itself.
  publish({"4.8.3"});

  app().Open();
  ASSERT_TRUE(app().updater);
  // The checker that Open started. The test attaches to it and does not start another, so the
  // result is that of the start-up check.
  UpdateChecker* silent = app().updater.get();
  bool done = false;
  QObject::connect(silent, &UpdateChecker::ExecuteAsyncComplete, silent, [&done] { done = true; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
  EXPECT_EQ(app().updateFeedAddress, server->url("quorvix4/kaju/updates.json"));
  EXPECT_TRUE(isUsablePublicKey(app().updatePublicKey));
  EXPECT_TRUE(isUsablePublicKey(app().installerSigningKey));
  EXPECT_EQ(silent->Result, 2);
  UpdateWindow* offered = updateWindow();
  ASSERT_TRUE(offered);
  EXPECT_EQ(offered->lblVersion->text(), "Quorvix 4.8.3 is available.");
  QTest::keyClick(offered, Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([] { return updateWindow() == nullptr; }, 2000));
  EXPECT_TRUE(dialogs.messages.empty());

  // The installers' key is not the feed's: a feed signed with it is refused.
  const fs::path feed = server->root() / "quorvix4/kaju/updates.json";
  // Replaces the signature beside the unchanged feed. The signature is sound, but the two keys are
  // not interchangeable.
  writeFile(fs::path(feed.string() + ".sig"), installers.sign(feed));
  EXPECT_EQ(check(true), -2);
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"The update information was not read: its signature does not "
                                                       "match the update key in the preferences."});
  EXPECT_EQ(updateWindow(), nullptr);
  // Neither key is shown or logged, and reading the settings changed nothing in the file.
  for (const std::string& m : dialogs.messages) EXPECT_EQ(m.find(hex.substr(80, 40)), std::string::npos);
  // The loop above looks for 40 digits from the middle of the installers' key, enough to show up
  // even if a message held just part of it.
  EXPECT_TRUE(logLines.empty());
  EXPECT_EQ(readFile(prefs), before);

  // Without the settings the built-in address is back and the check fetches nothing.
  writeFile(prefs, "<?xml version=\"1.0\"?><preferences><directories><usedefaults>true</usedefaults></directories>"
                   "</preferences>");
  // Reads the preferences again. Settings missing from the file must replace the earlier values,
  // not leave them standing.
  app().ResetFolders();
  EXPECT_EQ(app().updateFeedAddress, "https://updates.tarnwick.com/quorvix4/kaju/updates.json");
  EXPECT_TRUE(app().updatePublicKey.empty());
  EXPECT_TRUE(app().installerSigningKey.empty());
  dialogs.messages.clear();
  // -3 is the code for a missing key, the same as in the table of refusals.
  EXPECT_EQ(check(true), -3);
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Updates cannot be checked: the preferences hold no update key."});
}

TEST_F(UpdateCheck, MissingRedirectedAndUntrustedFeedsGiveTheirResults) {
  publish({"4.8.3"});
  app().updateFeedAddress = server->url("quorvix4/kaju/missing.json");
  // An HTTP status other than success is passed on as the result: 404 here and 302 below.
  EXPECT_EQ(check(false), 404);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(check(true), 404);
  app().updateFeedAddress = server->url("redirect/quorvix4/kaju/updates.json");
  // The redirect is reported and not followed, although it names the real feed in its path.
  EXPECT_EQ(check(true), 302);
  EXPECT_EQ(dialogs.messages,
            (std::vector<std::string>{"The URL resulted in a 404 error", "The URL was redirected to another page"}));

  // Without the test's certificate among the trusted ones, the server is not talked to.
  const QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
  QSslConfiguration plain = trusting;
  // With no certificate authority trusted, the server's certificate cannot be accepted.
  plain.setCaCertificates({});
  QSslConfiguration::setDefaultConfiguration(plain);
  app().updateFeedAddress = server->url("quorvix4/kaju/updates.json");
  // The result is kept and checked after the default configuration is restored, because that
  // default applies to the whole process.
  const int untrusted = check(true);
  QSslConfiguration::setDefaultConfiguration(trusting);
  EXPECT_EQ(untrusted, -1);
  EXPECT_EQ(updateWindow(), nullptr);
  // The same feed is offered again once the certificate is trusted, so the missing trust was what
  // stopped the check before.
  EXPECT_EQ(check(false), 2);
}

TEST_F(UpdateCheck, AStateFolderThatCannotBeWrittenAbortsTheCheck) {
  publish({"4.8.3"});
  // Made beforehand, so that the check meets a folder that exists but refuses writing.
  fs::create_directories(appState().fAppData / "KajuUpdates");
  ReadOnlyGuard guard(appState().fAppData / "KajuUpdates");
  if (!guard.effective()) GTEST_SKIP() << "the folder stays writable here";
  // The feed is good and newer, yet the check gives up: without a writable folder it offers
  // nothing.
  EXPECT_EQ(check(true), -50);
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Aborted (no write permission)"});
  EXPECT_EQ(updateWindow(), nullptr);
}

}  // namespace
}  // namespace qv::test
