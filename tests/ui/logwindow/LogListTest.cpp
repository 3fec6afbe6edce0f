// The list of logs: clicks, new, inserted, copied, deleted and sorted logs, each marking the
// project changed; and what the window reads when it is built.
#include <QAction>
#include <QMenu>

#include "DataEntryTestSupport.h"
#include "LogWindowTestSupport.h"
#include "ProjectFixtures.h"
#include "base/AppState.h"
#include "model/Layer.h"
#include "model/LogData.h"
#include "model/Sample.h"
#include "model/clsFileData.h"
#include "ui/controls/ZtListBox.h"
#include "ui/controls/ZtTextField.h"
#include "ui/controls/ituneslist.h"
#include "ui/logwindow/frmLog.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QTest>

namespace qv::test {
namespace {

// Rows start at 1 because row 0 is the title row, so a list without logs gives an empty vector.
// InsertedLogsGoAboveOrBelow compares this with labels(), which reads the project itself, to show
// that the list was rebuilt after a change.
std::vector<std::string> listed(const frmLog* w) {
  std::vector<std::string> out;
  for (int r = 1; r <= w->lbLogs->LastIndex(); ++r) out.push_back(w->lbLogs->Cell(r, 0));
  return out;
}

std::vector<std::string> labels(const frmLog* w) {
  std::vector<std::string> out;
  for (const auto& log : w->fd->Logs) out.push_back(log->Label);
  return out;
}

// Right-clicks a row of a list and clicks the item with this caption in the pop-up that opens,
// with the mouse through the pop-up's window as a user would. Returns the pop-up's captions; a
// pop-up still open after the click is closed, so a click that did nothing ends the menu too.
QStringList rightClickAndChoose(ituneslist* list, int row, const QString& caption) {
  QStringList shown;
  // The handler is set before the right-click below, because it has to be waiting when the pop-up
  // opens. It fills shown by reference, so the function returns an empty list when no pop-up came.
  entry::whenPopup([&](QMenu* menu) {
    shown = entry::menuCaptions(menu);
    for (QAction* action : menu->actions()) {
      if (action->isSeparator() || action->text() != caption) continue;
      const QPoint at = menu->actionGeometry(action).center();
      // The item's rectangle is in the menu's own coordinates, which its window shares because a
      // pop-up is a top-level window. The move comes first so that the item is under the pointer
      // before the click.
      QTest::mouseMove(menu->windowHandle(), at);
      QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, at);
    }
    if (menu->isVisible()) menu->close();
  });
  const QPoint at = list->visualRect(list->model().index(row, 0)).center();
  QTest::mousePress(list->viewport(), Qt::RightButton, {}, at);
  // QTest delivers the press straight to the widget as a mouse event, without the context menu
  // request a window system adds, so that request is sent by hand. It goes to the viewport, as
  // visualRect() gives viewport coordinates.
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
  QApplication::sendEvent(list->viewport(), &request);
  QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, at);
  return shown;
}

class LogList : public LogWindowFixture {
 protected:
  // selectedRow counts from 1, as the list does. The order matters: the list is rebuilt from the
  // project just assigned, the row is selected in the new list, and the changed mark is cleared
  // last, so a mark seen later comes from the test's own action.
  frmLog* withLogs(const std::vector<std::string>& names, int selectedRow) {
    frmLog* w = window();
    w->fd = labelledProject(names);
    w->rebuildLogList();
    w->lbLogs->setListIndex(selectedRow);
    w->setContentsChanged(false);
    return w;
  }
};

TEST_F(LogList, InsertedLogsGoAboveOrBelow) {
  struct Case {
    bool above;
    int row;
    std::vector<std::string> logs;
    int selected;
    const char* shownHeader;
  };
  // An insert above selects the new log; an insert below leaves the old one selected. Above row 3
  // of A, B, C the new log takes row 3 and C moves to row 4, so the shown header is empty. Below
  // row 3 it takes row 4, and row 3 still shows C.
  const Case cases[] = {
      {true, 3, {"A", "B", "New Log", "C"}, 3, ""},
      {false, 3, {"A", "B", "C", "New Log"}, 3, "C"},
      {true, 1, {"New Log", "A", "B", "C"}, 1, ""},
      {false, 1, {"A", "New Log", "B", "C"}, 1, "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.above) + "/" + std::to_string(c.row));
    frmLog* w = withLogs({"A", "B", "C"}, c.row);
    dialogs.answer("Create Blank Log");
    w->InsertLog(c.above);
    EXPECT_EQ(labels(w), c.logs);
    EXPECT_EQ(listed(w), c.logs);
    EXPECT_EQ(w->lbLogs->ListIndex(), c.selected);
    EXPECT_EQ(w->fd->Logs[static_cast<std::size_t>(w->currentLog())]->Header[3], c.shownHeader);
    EXPECT_TRUE(w->ContentsChanged());
    EXPECT_EQ(dialogs.questions.back().message,
              "Would you like to copy the project information, all headers (including project information), or "
              "create a blank log?");
    delete w;
  }
}

TEST_F(LogList, WhatANewLogCarriesOver) {
  frmLog* w = withLogs({"A", "B"}, 2);
  auto& current = *w->fd->Logs[1];
  // Distinct values in the header fields make it visible where copying stops: project info reaches
  // index 3 and leaves index 4 empty, while all headers reach index 18.
  for (int i = 0; i < 19; ++i) current.Header[static_cast<std::size_t>(i)] = "h" + std::to_string(i);
  current.Samples.push_back(std::make_shared<Sample>());
  current.Samples.back()->Top = "3";

  dialogs.answer("Copy Project Info");
  // Row 2 stays selected after an insert below, so B remains the source and the newest log lands
  // at Logs[2] in each step, pushing the earlier new ones down.
  w->InsertLog(false);
  const LogData& info = *w->fd->Logs[2];
  EXPECT_EQ(info.Header[3], "h3");
  EXPECT_EQ(info.Header[4], "");
  EXPECT_EQ(info.Label, "New Log");

  dialogs.answer("Copy All Headers");
  w->InsertLog(false);
  const LogData& all = *w->fd->Logs[2];
  EXPECT_EQ(all.Header[18], "h18");
  EXPECT_TRUE(all.Samples.empty());

  dialogs.answer("Copy Entire Log");
  w->CopyLog(false);
  const LogData& copy = *w->fd->Logs[2];
  EXPECT_EQ(copy.Label, "New Log");
  EXPECT_EQ(copy.Header[18], "h18");
  ASSERT_EQ(copy.Samples.size(), 1u);
  EXPECT_EQ(copy.Samples[0]->Top, "3");
  EXPECT_EQ(copy.Layers.front()->Description, "layer of B");
  EXPECT_EQ(w->lbLogs->ListIndex(), 2);
  EXPECT_EQ(listed(w), (std::vector<std::string>{"A", "B", "New Log", "New Log", "New Log"}));
  EXPECT_EQ(dialogs.questions.back().actionCaption, "Copy Entire Log");
}

TEST_F(LogList, DeleteAsksAndMarksTheProject) {
  frmLog* w = withLogs({"A", "B", "C"}, 2);
  dialogs.answer("Cancel");
  w->DeleteLog();
  EXPECT_EQ(labels(w), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_FALSE(w->ContentsChanged());
  EXPECT_EQ(dialogs.questions.back().message,
            "You are about to permanently delete log B. Do you really want to delete it?");
  // The confirming button carries the log's label, so the scripted answer has to spell it out.
  dialogs.answer("Delete Log B");
  w->DeleteLog();
  EXPECT_EQ(labels(w), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(w->lbLogs->ListIndex(), 1);
  EXPECT_TRUE(w->ContentsChanged());
  // The only log is never deleted.
  frmLog* one = withLogs({"Only"}, 1);
  one->DeleteLog();
  EXPECT_EQ(labels(one), (std::vector<std::string>{"Only"}));
  QMenu* menu = one->lbLogs_ConstructContextualMenu();
  for (QAction* a : menu->actions())
    if (a->text() == "Delete Log") EXPECT_FALSE(a->isEnabled());
  delete menu;
}

TEST_F(LogList, SortSelectsTheSameLogAgain) {
  const std::string file = (home / "Site.qv4").string();
  // b-2 starts at row 1 and is sorted to row 2, so a selection kept by row number would end on A-1
  // and fail the check.
  frmLog* w = withLogs({"b-2", "A-1", "c-3"}, 1);
  w->f = home / "Site.qv4";
  // The sort backs up the file on disk, so the project needs a path and a written file first.
  writeProject(*w->fd, *w->f);
  w->lbLogs_ContextualMenuAction(QStringLiteral("SORT LOGS BY NAME"));
  EXPECT_EQ(listed(w), (std::vector<std::string>{"A-1", "b-2", "c-3"}));
  EXPECT_EQ(w->lbLogs->ListIndex(), 2);
  EXPECT_TRUE(w->ContentsChanged());
  EXPECT_EQ(dialogs.messages.front(),
            "The original file has been backed up to the backup directory (Click Tools-Open Backup Directory to locate).");
  // The search for the label to select logs the row, then the wanted and found labels. Row 1 holds
  // A-1, row 2 matches, and the search stops before c-3.
  EXPECT_EQ(logLines, (std::vector<std::string>{"1", "1: b-2 : A-1", "2", "2: b-2 : b-2"}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(appState().fBackups / "Site.qv4"),
                          std::filesystem::directory_iterator()),
            1);
  // A row whose label has changed since the list was built is not found again.
  w->fd->Logs[1]->Label = "renamed";
  // No log is called b-2 any more, so the search runs out, the message is shown and the selection
  // falls back to row 1.
  w->SortLogs("b-2");
  EXPECT_EQ(dialogs.messages.back(),
            "The name of the selected log may have changed or can't be found. Please select it again.");
  EXPECT_EQ(w->lbLogs->ListIndex(), 1);
}

TEST_F(LogList, MenuCaptionsAndTitleClicks) {
  frmLog* w = withLogs({"A", "B", "C"}, 1);
  dialogs.answer("Create Blank Log");
  w->lbLogs_ContextualMenuAction(QStringLiteral("new LOG below"));
  EXPECT_EQ(labels(w).size(), 4u);
  w->lbLogs_ContextualMenuAction(QStringLiteral("Something else"));
  EXPECT_EQ(labels(w).size(), 4u);
  QMenu* menu = w->lbLogs_ConstructContextualMenu();
  QStringList captions;
  for (QAction* a : menu->actions()) captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(captions, (QStringList{"New Log Above", "New Log Below", "-", "Copy Log", "-", "Delete Log", "-",
                                   "Sort Logs By Name"}));
  delete menu;
  // A click on a log's row shows it with "Pipe 1"; the title row changes nothing.
  w->pmPipe->setCurrentIndex(3);
  w->lbLogs->setListIndex(3);
  // Row 3 is the log at index 2. The pipe choice was moved off 0 beforehand, so finding it at 0
  // shows that the handler reset it.
  EXPECT_FALSE(w->lbLogs_CellClick(3, 0, 5, 5));
  EXPECT_EQ(w->currentLog(), 2);
  EXPECT_EQ(w->pmPipe->currentIndex(), 0);
  EXPECT_TRUE(w->lbLogs->isEnabled());
  EXPECT_TRUE(w->lbLogs->CellClick(0, 0, 5, 5));
  EXPECT_EQ(w->currentLog(), 2);
}

// A keyboard user moves between logs with Up, Down, Home and End: each step selects the log and
// shows it, as a click on its row does; the title row is never reached, and what was typed into
// a log before a step is still there when the keys come back to it.
TEST_F(LogList, KeysStepThroughTheLogsAndShowEach) {
  frmLog* w = withLogs({"A", "B", "C", "D"}, 1);
  w->Display(0);
  QApplication::setActiveWindow(w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  QTest::mouseClick(w->taInput[0], Qt::LeftButton);
  QTest::keyClicks(w->taInput[0], "typed into A");
  w->lbLogs->setFocus();
  // The steps include both ends: Down on row 4 stays at 4, and Up on row 1 stays at 1 and does not
  // enter title row 0. The final Home returns to A for the checks on the typed text.
  const std::pair<Qt::Key, int> steps[] = {{Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_End, 4},
                                           {Qt::Key_Down, 4}, {Qt::Key_Up, 3},   {Qt::Key_Home, 1},
                                           {Qt::Key_Up, 1},   {Qt::Key_Down, 2}, {Qt::Key_Home, 1}};
  const char* const labelOf[] = {"", "A", "B", "C", "D"};
  int before = 1;
  for (const auto& [key, row] : steps) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString() + " to row " + std::to_string(row));
    // Set away from 0 before every key, so a reset to "Pipe 1" can be told from a step that
    // changed nothing.
    w->pmPipe->setCurrentIndex(2);
    QTest::keyClick(w->lbLogs, key);
    EXPECT_EQ(w->lbLogs->ListIndex(), row);
    EXPECT_EQ(w->currentLog(), row - 1);
    EXPECT_EQ(w->taInput[3]->text(), labelOf[row]);
    // A step that moved shows the log as a click does, with "Pipe 1"; one that stayed put
    // changes nothing.
    EXPECT_EQ(w->pmPipe->currentIndex(), row != before ? 0 : 2);
    EXPECT_TRUE(w->lbLogs->isEnabled());
    before = row;
  }
  EXPECT_EQ(w->taInput[0]->text(), "typed into A");
  EXPECT_EQ(w->fd->Logs[0]->Header[0], "typed into A");
  EXPECT_TRUE(w->fd->Logs[1]->Header[0].empty());
}

TEST_F(LogList, RightClickMenusRunTheClickedItem) {
  frmLog* w = withLogs({"b", "A", "c"}, 2);
  dialogs.answer("Copy Entire Log");
  EXPECT_EQ(rightClickAndChoose(w->lbLogs, 2, QStringLiteral("Copy Log")),
            (QStringList{"New Log Above", "New Log Below", "-", "Copy Log", "-", "Delete Log", "-",
                         "Sort Logs By Name"}));
  EXPECT_EQ(labels(w), (std::vector<std::string>{"b", "A", "New Log", "c"}));
  EXPECT_TRUE(w->ContentsChanged());
  rightClickAndChoose(w->lbLogs, 1, QStringLiteral("Sort Logs By Name"));
  // Sorting ignores case: by character codes "New Log" would come before "b".
  EXPECT_EQ(listed(w), (std::vector<std::string>{"A", "b", "c", "New Log"}));
  dialogs.answer("Delete Log New Log");
  rightClickAndChoose(w->lbLogs, 4, QStringLiteral("Delete Log"));
  EXPECT_EQ(listed(w), (std::vector<std::string>{"A", "b", "c"}));

  // The templates list's pop-up: a new template is written and selected.
  const std::filesystem::path fresh = appState().fTemplates / "fresh.tpl";
  dialogs.answerFile(fresh);
  EXPECT_EQ(rightClickAndChoose(w->lbTemplates, 1, QStringLiteral("New Template")),
            (QStringList{"Edit Columns", "Edit Page Settings", "Edit Fence Settings", "-", "New Template",
                         "Copy Template", "Delete Template"}));
  EXPECT_TRUE(std::filesystem::exists(fresh));
  EXPECT_EQ(w->selectedTemplate(), "fresh.tpl");
}

// The window reads the quick fill file while it is built, so each state of that file needs a new
// window: as the fixture leaves it, then valid, then broken XML.
TEST_F(LogList, QuickFillListsAndWaterRowsWhenBuilt) {
  {
    frmLog* w = window();
    ASSERT_EQ(w->QuickFill.size(), 18u);
    for (const auto& list : w->QuickFill) EXPECT_TRUE(list.item.empty());
    EXPECT_EQ(w->lbWater->RowCount(), 31);
    EXPECT_EQ(w->lbWater->CellType(30, 1), ZtListBox::TypePopup);
    EXPECT_TRUE(dialogs.messages.empty());
    delete w;
  }
  writeFile(appState().fQuickfill,
            "<root><itemlist index=\"3\">B-1\nB-2\n\nB-3</itemlist></root>");
  {
    frmLog* w = window();
    // The blank line between B-2 and B-3 is dropped, and index 3 in the file selects QuickFill[3].
    EXPECT_EQ(w->QuickFill[3].item, (std::vector<std::string>{"B-1", "B-2", "B-3"}));
    delete w;
  }
  writeFile(appState().fQuickfill, "<root><itemlist");
  std::vector<QUrl> opened;
  app().openUrl = [&](const QUrl& u) { opened.push_back(u); };
  frmLog* w = window();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("\n\nYou may try renaming the 'quorvix' directory in the window that opens to "
                                     "'quorvix_old'. Then relaunch Quorvix"),
            std::string::npos);
  ASSERT_EQ(opened.size(), 1u);
  // The folder opened lies two levels above the resources: /a/b/c gives /a.
  EXPECT_EQ(opened[0].toLocalFile().toStdString(), appState().fResources.parent_path().parent_path().string());
  // After a failed read the water list has no rows, against 31 above, while QuickFill still has
  // its 18 entries.
  EXPECT_EQ(w->lbWater->RowCount(), 0);
  EXPECT_EQ(w->QuickFill.size(), 18u);
}

}  // namespace
}  // namespace qv::test
