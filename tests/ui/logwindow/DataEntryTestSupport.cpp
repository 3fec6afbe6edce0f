/*
 * Drives a log window the way a user would, by sending mouse and key events to its lists and
 * menus. Modal windows and pop-ups block the call that opens them, so their answers are set up
 * beforehand and run from a timer. The fixture keeps the window's replaceable functions in SetUp
 * and puts them back in TearDown, because they are shared by all windows. Saved files are checked
 * with Python's XML parser instead of the program's own reader.
 */
#include "DataEntryTestSupport.h"

#include <QDir>
#include <QWidget>

#include "app/SupportFolders.h"
#include "base/AppState.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/clsFileData.h"
#include "ui/logwindow/frmLog.h"

namespace fs = std::filesystem;

namespace qv::test::entry {

namespace {

// Looks every 10 ms and gives up at the 200th unsuccessful try, after about 2 s. In that case act
// never runs, so a test has to check for itself that something happened.
void poll(std::function<QWidget*()> find, std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, find, act] {
    QWidget* found = find();
    if (!found && ++*tries < 200) return;
    // Stopped before act runs, because act may process events, and a timer still running would
    // then call it a second time.
    timer->stop();
    timer->deleteLater();
    if (found) act(found);
  });
  timer->start(10);
}

}  // namespace

// The first pop-up found ends the waiting. If it is not a menu, act is not called.
void whenPopup(std::function<void(QMenu*)> act) {
  poll([] { return QApplication::activePopupWidget(); },
       [act](QWidget* w) {
         if (auto* menu = qobject_cast<QMenu*>(w)) act(menu);
       });
}

void whenModal(std::function<void(QWidget*)> act) { poll([] { return QApplication::activeModalWidget(); }, act); }

void chooseItem(QMenu* menu, const QString& caption) {
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator() && action->text() == caption) {
      // Goes through the menu's own key handling, so the choice is triggered as it would be for a
      // user.
      menu->setActiveAction(action);
      QTest::keyClick(menu, Qt::Key_Return);
      return;
    }
  }
  // Without this the code that opened the menu would go on waiting for a choice.
  menu->close();
}

QStringList menuCaptions(QMenu* menu) {
  QStringList captions;
  for (QAction* action : menu->actions()) captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
  return captions;
}

void clickCell(ZtListBox* list, int row, int column) {
  // The rectangle of a cell that is scrolled out of view lies outside the viewport, and the click
  // would miss it.
  list->scrollTo(list->model().index(row, column));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model().index(row, column)).center());
}

// When no editor opens, the assertion ends this helper only; the failure is recorded and the
// calling test goes on.
void typeInto(ZtListBox* list, int row, int column, const QString& text, Qt::Key key) {
  clickCell(list, row, column);
  QLineEdit* editor = list->ActiveCell();
  ASSERT_NE(editor, nullptr) << "the cell did not open for editing";
  QTest::keyClicks(editor, text);
  if (key != Qt::Key_unknown) QTest::keyClick(editor, key);
}

void DataEntryWindow::SetUp() {
  LogWindowFixture::SetUp();
  tickCount_ = frmLog::tickCount();
  pickDate_ = frmLog::pickDate();
  editHeaderText_ = frmLog::editHeaderText();
  layerEditor_ = frmLog::layerEditor();
  sampleEditor_ = frmLog::sampleEditor();
  writeTemplate("test.tpl");
  // A fixed height keeps the window's size independent of the screen the tests run on.
  frmLog::availableScreenHeight = [] { return 1000; };
}

void DataEntryWindow::TearDown() {
  w = nullptr;
  LogWindowFixture::TearDown();
  frmLog::tickCount() = tickCount_;
  frmLog::pickDate() = pickDate_;
  frmLog::editHeaderText() = editHeaderText_;
  frmLog::layerEditor() = layerEditor_;
  frmLog::sampleEditor() = sampleEditor_;
}

fs::path DataEntryWindow::writeTemplate(const std::string& name, const std::vector<std::pair<std::string, std::string>>& edits) {
  std::string text = masterTemplateText();
  for (const auto& [from, to] : edits) {
    // An edit whose text is not found would change nothing and the test would quietly run on the
    // plain master, so this is reported. Edits are applied in order, and a later one sees the
    // result of those before it.
    EXPECT_NE(text.find(from), std::string::npos) << "the master template holds no " << from;
    text = qv::replaceAll(text, from, to);
  }
  fs::path file = appState().fTemplates / name;
  writeFile(file, text);
  return file;
}

frmLog* DataEntryWindow::open(const std::string& projectText) {
  w = window();
  w->activateWindow();
  (void)QTest::qWaitForWindowActive(w, 2000);
  if (!projectText.empty()) w->FileOpen(std::nullopt, projectText);
  // Clears the mark after loading, so that a mark seen later comes from what the test did.
  w->setContentsChanged(false);
  return w;
}

LogData& DataEntryWindow::log(int i) { return *w->fd->Logs.at(static_cast<std::size_t>(i)); }

fs::path DataEntryWindow::save(const std::string& name) {
  fs::path file = home / name;
  EXPECT_TRUE(w->FileSaveAs(file));
  return file;
}

std::string DataEntryWindow::savedAttribute(const fs::path& file, const std::string& path, const std::string& name) {
  std::string script = "import sys, xml.etree.ElementTree as ET\n"
                       "e = ET.parse(sys.argv[1]).getroot().find(sys.argv[2])\n"
                       "sys.stdout.write('<none>' if e is None else e.get(sys.argv[3], '<missing>'))\n";
  CommandResult r = runCommand("python3 -c " + shellQuote(script) + " " + shellQuote(file.string()) + " " +
                               shellQuote(path) + " " + shellQuote(name));
  EXPECT_EQ(r.exitCode, 0) << r.output;
  return r.output;
}

}  // namespace qv::test::entry
