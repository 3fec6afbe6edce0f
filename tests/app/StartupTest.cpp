// Start-up on an empty home folder: the support folder, the preferences, the library files, the
// master templates and their variants, the temporary folder, and the preferences' edge cases.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/QtDialogs.h"
#include "app/SupportFolders.h"
#include "base/AppState.h"
#include "ui/logwindow/frmLog.h"

namespace fs = std::filesystem;

namespace qv::test {
namespace {

// Runs the start-up code against a home folder each test prepares, then checks the files on disk,
// the paths in appState() and the messages the dialogs recorded. Most tests write a
// preferences.xml, call SetupFolders() and compare; a second SetupFolders() in the same test plays
// the next start. One test goes through Run() with real message boxes instead, and a timer plays
// the user. The period test reads a preferences file directly, and the last test has an external
// script read the master templates that start-up wrote.
class Startup : public AppFixture {
 protected:
  fs::path support() const { return home.path() / "quorvix"; }
  // Both arguments go in as raw markup, so they must be well-formed elements:
  // "<usedefaults>true</usedefaults>" ends up directly inside <directories>. The folder is created
  // first because a test may call this before any start-up has made it.
  void writePrefs(const std::string& directories, const std::string& backup = "") {
    fs::create_directories(support());
    writeFile(support() / "preferences.xml", "<?xml version=\"1.0\"?><preferences>" + backup + "<directories>" +
                                                 directories + "</directories></preferences>");
  }
};

TEST_F(Startup, FirstStartMakesTheSupportFolderWithItsDefaultFiles) {
  app().SetupFolders();
  const AppState& s = appState();
  EXPECT_EQ(s.fAppData, support());
  // The comparison is on the whole text, so even a line break added to the default file fails
  // here. The defaults turn backups on every 30 minutes and leave the folders at their standard
  // places.
  EXPECT_EQ(readFile(support() / "preferences.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><preferences><backup><value>true</value><interval>30</interval>"
            "</backup><directories><usedefaults>true</usedefaults></directories></preferences>");
  EXPECT_EQ(readFile(support() / "resources" / "materials.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><materials></materials>");
  EXPECT_EQ(readFile(support() / "resources" / "samplers.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><samplers></samplers>");
  EXPECT_EQ(readFile(support() / "resources" / "hatch.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><hatchpatterns></hatchpatterns>");
  // These two are not created by a first start, although fRecent already names its path below.
  // Code that reads them has to expect a missing file.
  EXPECT_FALSE(fs::exists(support() / "resources" / "quickfill.xml"));
  EXPECT_FALSE(fs::exists(support() / "resources" / "recent.xml"));
  EXPECT_TRUE(fs::is_directory(support() / "backups"));
  for (const char* name : {"(master 0 lab).tpl", "(master 2 lab).tpl", "(master 4 lab).tpl",
                           "(master well 2 lab).tpl", "(master field).tpl"})
    EXPECT_TRUE(fs::is_regular_file(support() / "templates" / name)) << name;
  EXPECT_EQ(s.masterTemplateName.size(), 5u);
  EXPECT_TRUE(fs::is_directory(s.fTemporaryFolder));
  EXPECT_EQ(s.fData, home.path() / "Documents");
  EXPECT_EQ(s.fRecent, support() / "resources" / "recent.xml");
  EXPECT_EQ(s.fHelpIndex.filename(), "helpdocs");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Startup, SupportFolderIsTheFirstCandidateHoldingPreferences) {
  // At this point the folder exists but holds no preferences, while support() holds some. That
  // shows that the mere existence of an earlier candidate is not enough to choose it.
  fs::path appData = home.path() / ".local" / "share" / "quorvix";
  fs::create_directories(appData);
  writePrefs("<usedefaults>true</usedefaults>");
  // Without preferences the application-data folder is passed over.
  app().SetupFolders();
  EXPECT_EQ(appState().fAppData, support());
  // Now both folders hold the same preferences, so only the order of the candidates can decide,
  // and the application-data folder wins.
  writeFile(appData / "preferences.xml", readFile(support() / "preferences.xml"));
  app().SetupFolders();
  EXPECT_EQ(appState().fAppData, appData);
}

struct PrefsCase {
  const char* name;
  std::string directories;  // "$" stands for the home folder
  // The complete list in the expected order; an empty list means that start-up must stay silent.
  std::vector<std::string> messages;
  const char* templatesUnderHome;  // where fTemplates ends, relative to the home folder
};

TEST_F(Startup, FolderPreferencesAsTheCasesSay) {
  const std::string bad = "There was an error setting the ";
  // With defaults on, written as TRUE or 1, a given template path is ignored. With "no", "false"
  // or "0" the path is used, and a missing or unusable one falls back to the default folder.
  const std::vector<PrefsCase> cases = {
      {"defaults in capitals", "<usedefaults>TRUE</usedefaults><templatedirectory>$/elsewhere</templatedirectory>", {},
       "quorvix/templates"},
      {"defaults as 1", "<usedefaults>1</usedefaults><templatedirectory>$/elsewhere</templatedirectory>", {},
       "quorvix/templates"},
      {"paths used", "<usedefaults>no</usedefaults><templatedirectory>$/elsewhere/t</templatedirectory>", {},
       "elsewhere/t"},
      {"no paths", "<usedefaults>false</usedefaults>", {}, "quorvix/templates"},
      {"a file as templates folder", "<usedefaults>0</usedefaults><templatedirectory>$/afile</templatedirectory>",
       {bad + "templates directory. The default value will be used."}, "quorvix/templates"},
      {"bad resources and data",
       "<usedefaults>false</usedefaults><resourcedirectory>$/afile</resourcedirectory><datadirectory>$/afile</"
       "datadirectory>",
       {bad + "resources directory. The default value will be used.", bad + "data directory. The default value will be used."},
       "quorvix/templates"},
  };
  for (const PrefsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Messages pile up in the fixture's dialogs, so those of the previous case would break the
    // exact comparison below.
    dialogs.messages.clear();
    // The folder must not exist beforehand, so that "paths used" also proves that start-up creates
    // the folder it is given.
    fs::remove_all(home.path() / "elsewhere");
    // A regular file at this path is what provokes the errors: no directory can be made where a
    // file already stands.
    writeFile(home.path() / "afile", "x");
    std::string dirs = c.directories;
    for (auto at = dirs.find('$'); at != std::string::npos; at = dirs.find('$')) dirs.replace(at, 1, home.path().string());
    writePrefs(dirs);
    app().SetupFolders();
    // Whole lists are compared: two bad folders give two messages, resources before data, and one
    // bad folder does not stop the other from being checked.
    EXPECT_EQ(dialogs.messages, c.messages);
    EXPECT_EQ(appState().fTemplates, home.path() / c.templatesUnderHome);
    // The masters must land in the folder finally chosen, also after a fallback.
    EXPECT_TRUE(fs::is_regular_file(appState().fTemplates / "(master field).tpl"));
  }
}

TEST_F(Startup, PreferencesWithoutDirectoriesAreLeftAsTheyAre) {
  fs::create_directories(support());
  // A missing <directories> element is no error: the default folders apply, no message appears,
  // and the file is not rewritten to add the element.
  const std::string prefs = "<?xml version=\"1.0\"?><preferences><backup><value>false</value></backup></preferences>";
  writeFile(support() / "preferences.xml", prefs);
  app().SetupFolders();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(appState().fTemplates, support() / "templates");
  EXPECT_EQ(readFile(support() / "preferences.xml"), prefs);
}

TEST_F(Startup, AnUnreadablePreferencesFileIsKeptAsideAndTheDefaultUsed) {
  fs::create_directories(support());
  // Both elements are left unclosed, so the file is not well-formed XML and parsing fails.
  writeFile(support() / "preferences.xml", "<preferences><backup>");
  app().SetupFolders();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("could not be read"), std::string::npos);
  EXPECT_EQ(readFile(support() / "preferences.xml"), defaultPreferencesText());
  int kept = 0;
  // Only the start of the kept file's name is fixed here, so it is found by prefix. Exactly one
  // copy with the original bytes must exist beside the new default file.
  for (const auto& e : fs::directory_iterator(support()))
    if (e.path().filename().string().rfind("preferences (unreadable", 0) == 0) {
      ++kept;
      EXPECT_EQ(readFile(e.path()), "<preferences><backup>");
    }
  EXPECT_EQ(kept, 1);
}

// A message of the start-up comes before any window and is, while it is up, the only one. The
// program's own start-up runs its event loop on the real message boxes; pressing OK must not end
// the program: the log window opens after the message as on any start.
TEST_F(Startup, AStartupMessageIsAnsweredAndTheLogWindowOpens) {
  struct Case {
    const char* name;
    std::string preferences;  // "$" stands for the home folder
    // Only the beginning of the text; the box may say more after it.
    const char* message;
    QMessageBox::Icon icon;
  };
  const Case cases[] = {
      {"unreadable preferences", "<preferences><backup>", "The preferences file could not be read.",
       QMessageBox::Critical},
      {"a templates folder that cannot be made",
       "<preferences><directories><usedefaults>false</usedefaults><templatedirectory>$/afile</templatedirectory>"
       "</directories></preferences>",
       "There was an error setting the templates directory.", QMessageBox::Warning},
  };
  QtDialogs boxes;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A log window left open by the previous case would be taken for the one this start has to
    // open.
    closeLogWindows();
    // Clears what the previous case left in the support folder, such as a preferences file kept
    // aside, so each case begins like a first start with only its own preferences.
    fs::remove_all(support());
    fs::create_directories(support());
    writeFile(home.path() / "afile", "x");
    std::string prefs = c.preferences;
    for (auto at = prefs.find('$'); at != std::string::npos; at = prefs.find('$')) prefs.replace(at, 1, home.path().string());
    writeFile(support() / "preferences.xml", prefs);

    setDialogs(&boxes);
    QStringList texts, titles;
    std::vector<QMessageBox::Icon> icons;
    bool logWindowSeen = false;
    int ticksWithWindow = 0;
    // Every few milliseconds: a message box up is read and answered with OK; once a log window
    // has stayed open for a while with no message up, the program is told to stop with 42. A
    // program that ended by itself returns 0 before that.
    QTimer user;
    user.setInterval(10);
    // The timer keeps firing while a message box waits inside Run(), because the box runs an event
    // loop of its own. Text, title and icon are read before the click, since the box may be gone
    // once it is answered.
    QObject::connect(&user, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts << box->text();
        titles << box->windowTitle();
        icons.push_back(box->icon());
        box->button(QMessageBox::Ok)->click();
        return;
      }
      if (QApplication::activeModalWidget()) return;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmLog*>(w) && w->isVisible()) logWindowSeen = true;
      // Only ticks without a modal widget count, so the window has to last about 30 x 10 ms = 300
      // ms. Comparing with == makes the exit request happen once.
      if (logWindowSeen && ++ticksWithWindow == 30) QCoreApplication::exit(42);
    });
    user.start();
    // Keeps a hanging start-up from blocking the test run. After 30 seconds an open modal widget
    // is closed first, so that the call waiting on it can return, and 99 then differs from the
    // expected 42.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      QCoreApplication::exit(99);
    });
    giveUp.start(30000);
    const int exitCode = app().Run({});
    user.stop();
    // The recording dialogs come back before any check: a failing ASSERT leaves the function and
    // destroys boxes, which must not stay installed.
    setDialogs(&dialogs);

    EXPECT_EQ(exitCode, 42) << "the program ended after the message";
    ASSERT_EQ(texts.size(), 1) << texts.join(" | ").toStdString();
    // Zero-width spaces are removed before comparing, as they are invisible but would break the
    // prefix match.
    EXPECT_TRUE(texts[0].remove(QChar(0x200B)).startsWith(c.message)) << texts[0].toStdString();
    EXPECT_EQ(titles[0], "Quorvix");
    EXPECT_EQ(icons[0], c.icon);
    // logWindowSeen only tells that a window was visible at some time; this asks whether one still
    // is after Run() has returned.
    bool open = false;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<frmLog*>(w) && w->isVisible()) open = true;
    EXPECT_TRUE(open) << "no log window is open";
  }
}

TEST_F(Startup, UserFilesStayAndMastersAreRewritten) {
  app().SetupFolders();
  const std::string materials = "<?xml version=\"1.0\"?><materials><pattern ID=\"MINE\"/></materials>";
  writeFile(appState().fMaterials, materials);
  const fs::path master2 = appState().fTemplates / "(master 2 lab).tpl";
  const std::string original = readFile(master2);
  writeFile(master2, "edited");
  // This name is not among the five masters; the next start must delete it rather than rewrite it.
  writeFile(appState().fTemplates / "(master).tpl", "old");
  app().SetupFolders();
  EXPECT_EQ(readFile(appState().fMaterials), materials);
  EXPECT_EQ(readFile(master2), original);
  EXPECT_FALSE(fs::exists(appState().fTemplates / "(master).tpl"));
}

TEST_F(Startup, SecondStartWritesTheSameMasterFiles) {
  app().SetupFolders();
  std::vector<std::string> first;
  for (const std::string& name : appState().masterTemplateName) first.push_back(readFile(appState().fTemplates / name));
  app().SetupFolders();
  // The loop indexes the list as it is after the second start, so its size is checked first. Five
  // rather than ten also shows that the list is refilled, not appended to.
  ASSERT_EQ(appState().masterTemplateName.size(), 5u);
  for (std::size_t i = 0; i < first.size(); ++i)
    EXPECT_EQ(readFile(appState().fTemplates / appState().masterTemplateName[i]), first[i]) << i;
}

TEST_F(Startup, BackupPeriodFromThePreferences) {
  struct Case {
    const char* value;
    const char* interval;
    // In milliseconds, while the interval is in minutes: "1.5" gives 1.5 x 60000 = 90000.
    // "0.00001" would be 0.6 ms, less than one whole millisecond, and so gets the default. No
    // value means backups are off, whatever the interval says.
    std::optional<long long> period;
  };
  // Backups on with an interval that gives no period of its own run at the default 30 minutes.
  const Case cases[] = {{"False", "30", std::nullopt}, {"true", "30", 1800000}, {"true", "0.5", 30000},
                        {"TRUE", "1.5", 90000},       {"true", "0", 1800000},  {"1", "-5", 1800000},
                        {"true", "", 1800000},        {"true", "abc", 1800000}, {"true", "0.00001", 1800000},
                        {"false", "abc", std::nullopt}};
  fs::create_directories(support());
  for (const Case& c : cases) {
    writeFile(support() / "preferences.xml", std::string("<preferences><backup><value>") + c.value + "</value><interval>" +
                                                 c.interval + "</interval></backup></preferences>");
    EXPECT_EQ(backupPeriod(support() / "preferences.xml"), c.period) << c.value << " " << c.interval;
  }
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

// Python's XML parser reads each master: the displayed columns in order and their total width.
TEST_F(Startup, VariantsShowTheirColumnsAndKeepTheTotalWidth) {
  app().SetupFolders();
  // Widths in cm are divided by 2.54, so all sums are in inches. The first column of a type sets
  // its width, and a displayed name without a width raises KeyError, which shows up as a nonzero
  // exit code.
  const char* script = R"PY(
import sys, xml.etree.ElementTree as E
names = {0:'Elevation',1:'Depth',2:'Sample Type',3:'Sample ID',4:'Blow Counts',5:'Consistency',6:'Material Type',
         7:'Material Graphic Symbol',8:'Material Description',9:'Well Log',10:'Remarks',18:'Elevation2',19:'Depth2',
         20:'Recovery',21:'Blow Graph'}
for n in range(11, 18): names[n] = 'Custom Column %d' % (n - 10)
for path in sys.argv[1:]:
    root = E.parse(path).getroot()
    width = {}
    for c in root.iter('column'):
        t = c.find('columntype')
        if t is None: continue
        w = c.find('Width').text.split()
        width.setdefault(names.get(int(t.text), '?'), float(w[0]) / (2.54 if w[1] == 'cm' else 1))
    shown = [d.text for d in root.iter('displaycolumn')]
    print('%.4f' % sum(width[s] for s in shown), '|'.join(s.replace('Custom Column ', 'C').replace('Material ', 'M.') for s in shown))
)PY";
  // The template names contain spaces and parentheses, so each path must be quoted for the shell.
  std::string files;
  for (const std::string& name : appState().masterTemplateName) files += " " + shellQuote((appState().fTemplates / name).string());
  writeFile(home / "variants.py", script);
  auto r = runCommand("python3 " + shellQuote((home / "variants.py").string()) + files);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const std::string base = "Depth|Sample Type|Sample ID|Blow Counts|Recovery";
  // One line per master, in the order of masterTemplateName. Extra columns such as C1 or Well Log
  // must take their room from the others, because the total stays at 7.5.
  EXPECT_EQ(r.output,
            "7.5000 Elevation|" + base + "|M.Type|M.Graphic Symbol|M.Description|Consistency|Remarks\n"
            "7.5000 Elevation|" + base + "|M.Type|M.Graphic Symbol|M.Description|C1|C2|Consistency|Remarks\n"
            "7.5000 Elevation|" + base + "|M.Type|M.Graphic Symbol|M.Description|C1|C2|C3|C4|Consistency|Remarks\n"
            "7.5000 Elevation|" + base + "|M.Type|M.Graphic Symbol|M.Description|C1|C2|Consistency|Well Log|Remarks\n"
            "7.5000 " + base + "|M.Description|C1|Consistency|Remarks\n");
}

}  // namespace
}  // namespace qv::test
