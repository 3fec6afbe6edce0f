/*
 * Drives the single-line field, the text area and the combo box with real focus changes, key
 * presses and context menus. TextWindow puts the field and the combo behind a plain line edit that
 * holds the focus first, so that focusing either one is a real change. A context menu runs its own
 * event loop inside openContextMenu, so a test has to register its whenPopup action before it
 * opens the menu. The combo tests type into the inner line edit and read text, selection and the
 * keys passed on to the window.
 */
#include <QAction>
#include <QContextMenuEvent>
#include <QPointer>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "ui/controls/ControlServices.h"
#include "ui/controls/ZtComboBox.h"
#include "ui/controls/ZtTextArea.h"
#include "ui/controls/ZtTextField.h"

namespace {

// The layout hands the three controls to the window, which deletes them with itself.
struct TextWindow {
  QWidget window;
  QLineEdit* before = new QLineEdit;
  ZtTextField* field = new ZtTextField;
  ZtComboBox* combo = new ZtComboBox;
  TextWindow() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(field);
    layout->addWidget(combo);
    qv::test::showActive(&window);
    before->setFocus();
  }
};

// Sends the request straight to the widget and returns after the menu has closed, so what the
// chosen entry did can be checked on the next line.
void openContextMenu(QWidget* widget) {
  QPoint at(5, 5);
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &request);
}

}  // namespace

TEST(ZtTextField, GainingTheFocusSelectsTheWholeText) {
  TextWindow w;
  w.field->setText("abc");
  // Leaves the caret inside the text with nothing selected, so the selection found afterwards must
  // come from gaining the focus.
  w.field->setCursorPosition(1);
  w.field->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(w.field->selectionStart(), 0);
  EXPECT_EQ(w.field->selectedText(), QStringLiteral("abc"));

  // Clicked into: the press that brings the focus leaves the whole text selected.
  w.before->setFocus();
  QTest::mouseClick(w.field, Qt::LeftButton, {}, QPoint(4, w.field->height() / 2));
  EXPECT_EQ(w.field->selectedText(), QStringLiteral("abc"));

  // With an empty field there is nothing to select, and the caret stays at 0.
  w.before->setFocus();
  w.field->clear();
  w.field->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(w.field->hasSelectedText());
  EXPECT_EQ(w.field->cursorPosition(), 0);
}

TEST(ZtTextField, ContextMenuStartsWithTheEditEntriesBeforeTheWindows) {
  TextWindow w;
  w.field->setText("some text");
  QStringList shown;
  qv::test::whenPopup([&](QMenu* menu) {
    shown = qv::test::menuCaptions(menu);
    qv::test::chooseItem(menu, QStringLiteral("Select &All"));
  });
  openContextMenu(w.field);
  EXPECT_EQ(shown, (QStringList{"Cu&t", "&Copy", "&Paste", "-", "Select &All"}));
  EXPECT_EQ(w.field->selectedText(), QStringLiteral("some text"));

  // The window's handler finds the five entries in base and may add its own; only its own
  // entries reach its ContextualMenuAction.
  std::vector<std::string> chosen;
  // Tells a handler that was not called apart from one that saw an empty menu.
  int entriesSeen = -1;
  w.field->events.ConstructContextualMenu = [&](QMenu* base, int, int) {
    entriesSeen = static_cast<int>(base->actions().size());
    // The menu is the action's parent and frees it. Placing it before the first entry makes it the
    // first caption shown.
    base->insertAction(base->actions().first(), new QAction(QStringLiteral("Quick Fill"), base));
    return true;
  };
  w.field->events.ContextualMenuAction = [&](QAction* item) {
    chosen.push_back(item->text().toStdString());
    return true;
  };
  qv::test::whenPopup([&](QMenu* menu) {
    shown = qv::test::menuCaptions(menu);
    qv::test::chooseItem(menu, QStringLiteral("Quick Fill"));
  });
  openContextMenu(w.field);
  EXPECT_EQ(entriesSeen, 5);
  EXPECT_EQ(shown.first(), QStringLiteral("Quick Fill"));
  EXPECT_EQ(chosen, std::vector<std::string>{"Quick Fill"});

  // One of the field's own entries: the window's handler is not asked, so chosen keeps its single
  // element.
  qv::test::whenPopup([](QMenu* menu) { qv::test::chooseItem(menu, QStringLiteral("&Copy")); });
  openContextMenu(w.field);
  EXPECT_EQ(chosen.size(), 1u);
}

// Closing the window while the field's menu is open destroys the field and its menu inside the
// menu's loop; the field must neither free the menu twice nor touch itself afterwards.
TEST(ZtTextField, DestroyingTheWindowWhileTheMenuIsOpenIsSafe) {
  // The QPointer turns null when the window is destroyed, which is what the wait below looks for.
  QPointer<QWidget> window = new QWidget;
  window->setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(window);
  auto* field = new ZtTextField;
  layout->addWidget(field);
  bool raised = false;
  // Assigns and returns true in one step; raised must still be false at the end, as no entry was
  // chosen.
  field->events.ContextualMenuAction = [&](QAction*) { return raised = true; };
  qv::test::showActive(window);
  bool opened = false;
  qv::test::whenPopup([&](QMenu*) {
    opened = true;
    window->close();
  });
  openContextMenu(field);
  EXPECT_TRUE(opened);
  // The deletion may be deferred until events are processed, hence a wait instead of an immediate
  // check.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 2000));
  EXPECT_FALSE(raised);
}

TEST(ZtTextField, EditEntriesCopyTheMenuBarItems) {
  QAction cut(QStringLiteral("Cu&t"));
  cut.setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
  // This hook is shared by the whole program and the lambda refers to the local cut. It is
  // therefore reset right after the menu is built, or later tests would call into a dead stack
  // frame.
  ControlServices::findMenuBarItem = [&](const std::string& name) -> QAction* {
    return name == "EditCut" ? &cut : nullptr;
  };
  ZtTextField field;
  QMenu base;
  // The answer is false although the five entries were added.
  EXPECT_FALSE(field.buildContextualMenu(&base, 0, 0));
  ControlServices::findMenuBarItem = nullptr;
  ASSERT_EQ(base.actions().size(), 5);
  // The entry is an action of its own that takes over the shortcut; the menu bar's item itself
  // does not move into the menu.
  EXPECT_NE(base.actions()[0], &cut);
  EXPECT_EQ(base.actions()[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
  EXPECT_TRUE(base.actions()[3]->isSeparator());
}

TEST(ZtTextField, RefreshOnlyMarksTheFieldForRedrawing) {
  TextWindow w;
  int paints = 0;
  struct Counter : QObject {
    int* count;
    explicit Counter(int* c) : count(c) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++*count;
      return false;
    }
  } counter(&paints);
  // Clears the paints left from showing the window, so that the count starts from a quiet field.
  QApplication::processEvents();
  w.field->installEventFilter(&counter);
  w.field->Refresh(true);
  EXPECT_EQ(paints, 0);
  QApplication::processEvents();
  EXPECT_GE(paints, 1);
}

// In the stored form a line end is two backslashes, written as four in the C++ literals. GetText
// keeps outer spaces and SetText drops them, so "second line " loses its last space on the way
// back. SetText also reads two slashes as a line end.
TEST(ZtTextArea, StoredFormRoundTrip) {
  ZtTextArea area;
  area.setPlainText(QStringLiteral("first line\nsecond line "));
  EXPECT_EQ(area.GetText(), "first line\\\\second line ");
  area.SetText("first line\\\\second line ");
  EXPECT_EQ(area.toPlainText(), QStringLiteral("first line\nsecond line"));
  area.SetText("left//right");
  EXPECT_EQ(area.toPlainText(), QStringLiteral("left\nright"));
  area.SetText("  word  ");
  EXPECT_EQ(area.toPlainText(), QStringLiteral("word"));
  area.SetText("");
  EXPECT_EQ(area.toPlainText(), QString());
  area.setPlainText(QStringLiteral("no line end"));
  EXPECT_EQ(area.GetText(), "no line end");
}

namespace {

void typeKeys(ZtComboBox* combo, const char* keys) { QTest::keyClicks(combo->lineEdit(), keys); }

}  // namespace

// Each key replaces the selected remainder and the search starts again from the longer prefix.
// After "s" the text is "Sand" with the caret's part ending at 1 and "and" selected; after "san"
// only "d" is left selected.
TEST(ZtComboBox, TheWorkedExampleCompletesFromTheList) {
  TextWindow w;
  w.combo->addItems({"Clay", "Sand", "Sandy gravel"});
  w.combo->bAutoComplete = true;
  w.combo->setEditText(QString());
  w.combo->setFocus();
  QLineEdit* edit = w.combo->lineEdit();
  typeKeys(w.combo, "s");
  EXPECT_EQ(edit->text(), QStringLiteral("Sand"));
  EXPECT_EQ(edit->selectionStart(), 1);
  EXPECT_EQ(edit->selectedText(), QStringLiteral("and"));
  typeKeys(w.combo, "a");
  EXPECT_EQ(edit->selectedText(), QStringLiteral("nd"));
  typeKeys(w.combo, "n");
  EXPECT_EQ(edit->selectedText(), QStringLiteral("d"));
  // "Sand" is now typed in full, so completion goes on to the longer entry with that prefix
  // instead of stopping at the exact match.
  typeKeys(w.combo, "d");
  EXPECT_EQ(edit->text(), QStringLiteral("Sandy gravel"));
  EXPECT_EQ(edit->selectionStart(), 4);
  EXPECT_EQ(edit->selectedText(), QStringLiteral("y gravel"));
  // Removes the selected " y gravel" part and must not trigger a new completion, or the user could
  // not get rid of the proposal.
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(edit->text(), QStringLiteral("Sand"));
}

TEST(ZtComboBox, CorrectCaseDecidesTheLettersTyped) {
  for (bool correctCase : {true, false}) {
    TextWindow w;
    w.combo->addItems({"Sand gravel"});
    w.combo->bAutoComplete = true;
    // When true, the typed letters take the list's spelling, "sand" becoming "Sand". When false
    // they stay as typed and just the missing " gravel" is added.
    w.combo->bCorrectCase = correctCase;
    w.combo->setEditText(QString());
    typeKeys(w.combo, "sand");
    QLineEdit* edit = w.combo->lineEdit();
    EXPECT_EQ(edit->text(), correctCase ? QStringLiteral("Sand gravel") : QStringLiteral("sand gravel"));
    EXPECT_EQ(edit->selectionStart(), 4);
    EXPECT_EQ(edit->selectedText(), QStringLiteral(" gravel"));
  }
}

TEST(ZtComboBox, KeysTheCompletionDoesNotTakeReachTheWindow) {
  TextWindow w;
  w.combo->addItems({"Sandy", "Sandstone"});
  std::vector<std::string> keys;
  bool answer = false;
  w.combo->events.KeyDown = [&](const std::string& key) {
    keys.push_back(key);
    return answer;
  };
  QLineEdit* edit = w.combo->lineEdit();

  // Completion off: every key reaches the window, whose true keeps it out of the text.
  w.combo->setEditText(QString());
  answer = true;
  typeKeys(w.combo, "sa");
  EXPECT_EQ(keys, (std::vector<std::string>{"s", "a"}));
  EXPECT_EQ(edit->text(), QString());
  answer = false;

  // The earlier entry wins.
  w.combo->bAutoComplete = true;
  // Both entries start with "s" and "Sandy" comes first. The completion consumes the key, so the
  // window's handler hears nothing of it.
  keys.clear();
  typeKeys(w.combo, "s");
  EXPECT_EQ(edit->text(), QStringLiteral("Sandy"));
  EXPECT_TRUE(keys.empty());

  // With the caret in the middle nothing is completed and the key is passed on.
  edit->setText(QStringLiteral("S"));
  // The caret stands before the "S". The handler now answers false, so the letter is still
  // inserted, giving "aS".
  edit->setCursorPosition(0);
  typeKeys(w.combo, "a");
  EXPECT_EQ(edit->text(), QStringLiteral("aS"));
  EXPECT_EQ(keys, std::vector<std::string>{"a"});

  // An empty list never completes.
  w.combo->clear();
  w.combo->setEditText(QString());
  typeKeys(w.combo, "s");
  EXPECT_EQ(edit->text(), QStringLiteral("s"));
}

TEST(ZtComboBox, GainingTheFocusSelectsTheWholeText) {
  TextWindow w;
  w.combo->setEditText(QStringLiteral("abc"));
  w.combo->lineEdit()->setCursorPosition(1);
  w.combo->setFocus(Qt::TabFocusReason);
  // The selection is checked after pending events have run, so it may be made with a delay.
  QApplication::processEvents();
  EXPECT_EQ(w.combo->lineEdit()->selectionStart(), 0);
  EXPECT_EQ(w.combo->lineEdit()->selectedText(), QStringLiteral("abc"));
}
