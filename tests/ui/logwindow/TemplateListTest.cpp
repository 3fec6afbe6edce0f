// The log window's template list: names too wide for it are shortened so that they can be told
// apart (the rule, and the list with the master templates installed), cut in the middle rather
// than at their end, and every row carries its whole name as a tooltip.
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

#include "LogWindowTestSupport.h"
#include "ProjectFixtures.h"
#include "model/LogData.h"
#include "model/clsFileData.h"
#include "app/SupportFolders.h"
#include "base/AppState.h"
#include "base/TextUtil.h"
#include "ui/controls/NameElision.h"
#include "ui/controls/ituneslist.h"
#include "ui/logwindow/frmLog.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

class TemplateList : public LogWindowFixture {};

// The keys look through the template list without choosing: Up, Down, Home and End move a
// highlight, and the log's template, the selection, the unsaved-changes mark and what a save
// writes stay as they were. Escape takes the highlight back; Return chooses the highlighted
// template, as a click does.
TEST_F(TemplateList, KeysMoveAHighlightAndReturnChooses) {
  const fs::path file = home / "Site.qv4";
  writeProject(*labelledProject({"B-1"}), file);
  frmLog* w = window();
  w->FileOpen(file, "");
  ituneslist* list = w->lbTemplates;
  const int last = list->LastIndex();
  ASSERT_GE(last, 3);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model().index(1, 0)).center());
  const std::string first = list->Cell(1, 0);
  ASSERT_EQ(w->selectedTemplate(), first);
  ASSERT_TRUE(w->FileSave());
  const auto savedTemplate = [&] {
    clsFileData saved;
    saved.Open(file);
    return saved.Logs.at(0)->TemplateName;
  };
  ASSERT_TRUE(equalsIgnoreCase(savedTemplate(), first));

  QApplication::setActiveWindow(w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  list->setFocus();
  const std::pair<Qt::Key, int> steps[] = {
      {Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Up, 2}, {Qt::Key_End, last}, {Qt::Key_Home, -1}};
  for (const auto& [key, highlighted] : steps) {
    QTest::keyClick(list, key);
    EXPECT_EQ(list->HighlightedRow(), highlighted);
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_TRUE(equalsIgnoreCase(w->fd->Logs[0]->TemplateName, first));
    EXPECT_FALSE(w->ContentsChanged());
  }
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Down);
  saveGrab(w, "template-list-highlight");
  QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(equalsIgnoreCase(savedTemplate(), first));
  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_EQ(list->HighlightedRow(), -1);
  EXPECT_EQ(list->ListIndex(), 1);

  QTest::keyClick(list, Qt::Key_End);
  QTest::keyClick(list, Qt::Key_Return);
  const std::string chosen = list->Cell(last, 0);
  EXPECT_EQ(list->ListIndex(), last);
  EXPECT_EQ(list->HighlightedRow(), -1);
  EXPECT_EQ(w->selectedTemplate(), chosen);
  EXPECT_TRUE(equalsIgnoreCase(w->fd->Logs[0]->TemplateName, chosen));
  EXPECT_TRUE(w->ContentsChanged());
  QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(equalsIgnoreCase(savedTemplate(), chosen));
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
}

// Names too wide for the list lose their middle; names that would then look alike lose the
// beginning they share instead, and what sets each apart stays in view.
TEST(NameElision, NamesTooWideAreShortenedInTheMiddleAndKeptApart) {
  QFont font;
  font.setPointSize(14);
  font.setBold(true);
  const QFontMetrics metrics(font);
  const QString dots(QChar(0x2026));
  auto widthOf = [&](const QString& s) { return metrics.horizontalAdvance(s); };
  // The text area of the log window's template list: 150 pixels less its frame, the alignment
  // offset and the insets.
  const int narrow = 129;

  struct Case {
    const char* what;
    std::vector<QString> names;
    int width;
    // What each shown text begins with and holds; an empty beginning: the shown text is this.
    std::vector<std::pair<QString, QString>> expected;
  };
  const QString longName = QStringLiteral("Geotechnical boring log.tpl");
  const std::vector<Case> cases = {
      {"names that fit stay whole",
       {"A.tpl", "(master 0 lab).tpl"},
       widthOf("(master 0 lab).tpl") + 1,
       {{"", "A.tpl"}, {"", "(master 0 lab).tpl"}}},
      {"a name without look-alikes loses its middle",
       {longName, "B.tpl"},
       narrow,
       {{"", metrics.elidedText(longName, Qt::ElideMiddle, narrow)}, {"", "B.tpl"}}},
      {"look-alikes keep where they differ",
       {"Project Alpha one boring log.tpl", "Project Alpha two boring log.tpl", "Other.tpl"},
       widthOf("Project Alpha"),
       {{"P" + dots, "one"}, {"P" + dots, "two"}, {"", "Other.tpl"}}},
      {"the five master templates",
       {"(master 0 lab).tpl", "(master 2 lab).tpl", "(master 4 lab).tpl", "(master well 2 lab).tpl",
        "(master field).tpl"},
       narrow,
       {{"(" + dots, "0 l"}, {"(" + dots, "2 l"}, {"(" + dots, "4 l"}, {"(" + dots, "well"}, {"(" + dots, "field"}}},
  };
  // Plain middle elision shows the masters alike in that width: the case the rule is for.
  ASSERT_EQ(metrics.elidedText(cases[3].names[0], Qt::ElideMiddle, narrow),
            metrics.elidedText(cases[3].names[3], Qt::ElideMiddle, narrow));
  for (const Case& c : cases) {
    const std::vector<QString> shown = qv::elideNamesApart(c.names, metrics, c.width);
    ASSERT_EQ(shown.size(), c.names.size()) << c.what;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const std::string text = shown[i].toStdString();
      EXPECT_LE(widthOf(shown[i]), c.width) << c.what << ": " << text;
      if (c.expected[i].first.isEmpty()) {
        EXPECT_EQ(shown[i], c.expected[i].second) << c.what;
      } else {
        EXPECT_TRUE(shown[i].startsWith(c.expected[i].first)) << c.what << ": " << text;
        EXPECT_TRUE(shown[i].contains(c.expected[i].second)) << c.what << ": " << text;
      }
      for (std::size_t j = 0; j < i; ++j) EXPECT_NE(shown[i], shown[j]) << c.what << ": " << text;
    }
  }
  // Without room for even an ellipsis nothing fails.
  EXPECT_EQ(qv::elideNamesApart(cases[3].names, metrics, 0).size(), 5u);
}

TEST_F(TemplateList, MasterNamesShowApartAndWholeInTheirTooltips) {
  frmLog* w = window();
  ituneslist* list = w->lbTemplates;
  // The list keeps its place, size and font.
  EXPECT_EQ(contentRect(w, list), QRect(0, 225, 150, 393));
  EXPECT_EQ(list->font().pointSize(), 14);
  EXPECT_TRUE(list->font().bold());

  const QString dots(QChar(0x2026));
  std::vector<std::string> shown;
  for (const std::string& name : masterTemplateNames()) {
    int row = -1;
    for (int r = 1; r < list->RowCount(); ++r)
      if (list->Cell(r, 0) == name) row = r;
    ASSERT_GT(row, 0) << name;
    const QString text = list->ShownText(row, 0);
    shown.push_back(text.toStdString());
    // Too long for the list, each is cut inside, not only at its end.
    const qsizetype cut = text.indexOf(dots);
    EXPECT_GE(cut, 0) << name;
    EXPECT_LT(cut, text.size() - 1) << name << ": " << text.toStdString();

    // The row's tooltip, as the list shows it when the pointer rests on the row.
    const QRect cell = list->visualRect(list->model().index(row, 0));
    QHelpEvent help(QEvent::ToolTip, cell.center(), list->viewport()->mapToGlobal(cell.center()));
    QCoreApplication::sendEvent(list->viewport(), &help);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000)) << name;
    EXPECT_EQ(QToolTip::text().toStdString(), name);
    if (name == "(master well 2 lab).tpl")
      for (QWidget* tip : QApplication::topLevelWidgets())
        if (tip->inherits("QTipLabel") && tip->isVisible()) saveGrab(tip, "TemplateListTooltip");
    QToolTip::hideText();
  }
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_NE(shown[i], shown[j]);
  saveGrab(list, "TemplateList");

  // A template added to the folder, and a row whose text changes, show at once.
  writeFile(appState().fTemplates / "(master field) for the site.tpl", readFile(appState().fTemplates / "(master field).tpl"));
  w->FillTemplates();
  std::vector<std::string> refilled;
  for (int r = 1; r < list->RowCount(); ++r) refilled.push_back(list->ShownText(r, 0).toStdString());
  ASSERT_EQ(refilled.size(), 6u);
  std::sort(refilled.begin(), refilled.end());
  EXPECT_EQ(std::adjacent_find(refilled.begin(), refilled.end()), refilled.end());
  list->setCell(1, 0, "Site.tpl");
  EXPECT_EQ(list->ShownText(1, 0), "Site.tpl");
}

}  // namespace
}  // namespace qv::test
