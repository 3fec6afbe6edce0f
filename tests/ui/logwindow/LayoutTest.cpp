// The window's layout: the header grid's arithmetic, normal and compact mode, the status bar,
// the title, and grabs of every tab in both modes.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "LogWindowTestSupport.h"
#include "ui/controls/SmartSplitter.h"
#include "ui/controls/Statusbar.h"
#include "ui/controls/ZtLabel.h"
#include "ui/controls/ZtListBox.h"
#include "ui/controls/ZtTextArea.h"
#include "ui/controls/ZtTextField.h"
#include "ui/controls/ituneslist.h"
#include "ui/logwindow/LogWindowLayout.h"
#include "ui/logwindow/frmLog.h"

namespace qv::test {
namespace {

namespace layout = qv::logwindow;

std::array<int, 18> designLabelWidths() {
  std::array<int, 18> w{};
  for (int i = 4; i <= 8; ++i) w[i] = 115;
  for (int i = 9; i <= 13; ++i) w[i] = 120;
  for (int i = 14; i <= 17; ++i) w[i] = 112;
  return w;
}

TEST(HeaderGrid, WorkedExampleAndNarrowestWindow) {
  struct Case {
    int width;
    int F;
    std::array<int, 3> labels, fields;
    int location, sampling, samplingWidth, depth, depthWidth;
  };
  const Case cases[] = {
      // The design size.
      {774, 136, {165, 421, 682}, {285, 546, 799}, 389, 601, 81, 854, 81},
      // The narrowest window with the splitter at its design place.
      {582, 72, {165, 357, 554}, {285, 482, 671}, 261, 537, 17, 726, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    const layout::HeaderGrid g = layout::layoutHeaderGrid(164, c.width, designLabelWidths());
    EXPECT_EQ(g.fieldWidthF, c.F);
    for (int col = 0; col < 3; ++col) {
      const int first = 4 + 5 * col;
      EXPECT_EQ(g.labelLeft[first], c.labels[col]);
      EXPECT_EQ(g.fieldLeft[first], c.fields[col]);
      EXPECT_EQ(g.fieldWidth[first], c.F);
    }
    EXPECT_EQ(g.fieldLeft[13], c.fields[1]);
    EXPECT_EQ(g.fieldWidth[13], c.location);
    EXPECT_EQ(g.autoSamplersLeft, c.fields[1]);
    EXPECT_EQ(g.fieldLeft[12], c.sampling);
    EXPECT_EQ(g.fieldWidth[12], c.samplingWidth);
    EXPECT_EQ(g.autoDepthLeft, c.fields[2]);
    EXPECT_EQ(g.fieldLeft[15], c.depth);
    EXPECT_EQ(g.fieldWidth[15], c.depthWidth);
  }
  // A group box too narrow for the fields holds every width at one pixel.
  const layout::HeaderGrid tiny = layout::layoutHeaderGrid(164, 300, designLabelWidths());
  for (int i = 4; i < 18; ++i) EXPECT_GE(tiny.fieldWidth[i], 1) << i;
}

TEST(HeaderGrid, ModeChangesAtSixHundredPixels) {
  EXPECT_FALSE(layout::isCompact(600));
  EXPECT_TRUE(layout::isCompact(599));
  EXPECT_EQ(layout::normalData(645, 25).top, 257);
  EXPECT_EQ(layout::normalData(645, 25).height, 363);
  EXPECT_EQ(layout::compactPage(560, 25).top, 25);
  EXPECT_EQ(layout::compactPage(560, 25).height, 510);
}

TEST(WindowTitle, FollowsTheFileAndTheMarker) {
  EXPECT_EQ(frmLog::titleFor(std::nullopt, false), "Quorvix - Unsaved Document");
  EXPECT_EQ(frmLog::titleFor(std::nullopt, true), "Quorvix - Unsaved Document *");
  EXPECT_EQ(frmLog::titleFor(std::filesystem::path("/x/Site 12.qv4"), false), "Quorvix - Site 12.qv4");
  EXPECT_EQ(frmLog::titleFor(std::filesystem::path("/x/Site 12.qv4"), true), "Quorvix - Site 12.qv4 *");
}

class LogWindowLayout : public LogWindowFixture {
 protected:
  // The vertical bar dragged as a user drags it: pressed on its grip, moved by distance and
  // released where the pointer then lies over the bar, which may have stopped short of it.
  // Returns the distance the bar moved.
  static int dragBar(SmartSplitter* bar, int distance) {
    const int from = bar->x();
    const QPoint grip(5, bar->height() / 2);
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, grip + QPoint(distance, 0));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(distance - (bar->x() - from), 0));
    QCoreApplication::processEvents();
    return bar->x() - from;
  }

  // Where every control of the window lies and whether it is hidden, one line each, in name
  // order (whether its tab is the one showing does not count).
  static std::vector<std::string> controlPlaces(frmLog* w) {
    std::vector<std::string> places;
    for (QWidget* c : w->content->findChildren<QWidget*>()) {
      // The window's own controls carry their locks; the parts of Qt's widgets do not.
      if (!c->property("LockLeft").isValid()) continue;
      const QRect r = contentRect(w, c);
      places.push_back(c->objectName().toStdString() + " " + std::to_string(r.x()) + "," + std::to_string(r.y()) +
                       " " + std::to_string(r.width()) + "x" + std::to_string(r.height()) +
                       (c->isHidden() ? " hidden" : ""));
    }
    std::sort(places.begin(), places.end());
    return places;
  }
  static std::vector<std::string> shownControls(frmLog* w) {
    std::vector<std::string> shown;
    for (const std::string& place : controlPlaces(w))
      if (!place.ends_with(" hidden")) shown.push_back(place.substr(0, place.find(' ')));
    return shown;
  }
};

TEST_F(LogWindowLayout, DesignSizePlacesEveryControl) {
  frmLog* w = window();
  EXPECT_EQ(w->windowTitle(), "Quorvix - Unsaved Document");
  EXPECT_EQ(contentRect(w, w->lbLogs), QRect(0, 0, 150, 215));
  EXPECT_EQ(contentRect(w, w->SmartSplitter2), QRect(0, 215, 150, 10));
  EXPECT_EQ(contentRect(w, w->lbTemplates), QRect(0, 225, 150, 393));
  EXPECT_EQ(contentRect(w, w->SmartSplitter1), QRect(150, 0, 10, 620));
  EXPECT_EQ(contentRect(w, w->ppHeaders), QRect(162, 0, 778, 253));
  EXPECT_EQ(contentRect(w, w->tpData), QRect(162, 257, 780, 363));
  EXPECT_EQ(contentRect(w, w->gbHeaders), QRect(164, 103, 774, 157));
  EXPECT_EQ(contentRect(w, w->Statusbar1), QRect(0, 620, 942, 25));
  EXPECT_TRUE(w->SmartSplitter1->DisableLiveDrag);
  EXPECT_FALSE(w->SmartSplitter2->DisableLiveDrag);
  // The header grid of the worked example.
  const int fields[3] = {285, 546, 799};
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < (col == 2 ? 4 : 5); ++row) {
      const int i = 4 + 5 * col + row;
      if (i == 12 || i == 13 || i == 15) continue;
      EXPECT_EQ(contentRect(w, w->taInput[i]).left(), fields[col]) << i;
      EXPECT_EQ(w->taInput[i]->width(), 136) << i;
      EXPECT_EQ(contentRect(w, w->taInput[i]).top(), 124 + 26 * row) << i;
    }
  EXPECT_EQ(contentRect(w, w->taInput[13]), QRect(546, 228, 389, 25));
  EXPECT_EQ(contentRect(w, w->taInput[12]), QRect(601, 202, 81, 25));
  EXPECT_EQ(contentRect(w, w->taInput[15]), QRect(854, 150, 81, 25));
  EXPECT_EQ(contentRect(w, w->checkAutoSamplers).left(), 546);
  EXPECT_EQ(contentRect(w, w->checkAutoDepth).left(), 799);
  EXPECT_EQ(contentRect(w, w->txtProject).topLeft(), contentRect(w, w->taInput[0]).topLeft());
  EXPECT_EQ(contentRect(w, w->txtProject).bottom(), contentRect(w, w->taInput[2]).bottom());
  // Captions from the selected master template's header fields, and the six data tabs.
  EXPECT_EQ(w->stInput[3]->text(), "Boring Number");
  EXPECT_EQ(w->stInput[17]->text(), "Checked By");
  ASSERT_EQ(w->tpData->count(), 6);
  EXPECT_EQ(w->tpData->tabText(0), " Soil Layers and Sublayers ");
  EXPECT_EQ(w->tpData->tabText(5), "Recovery");
  EXPECT_EQ(w->pmPipe->count(), 5);
  EXPECT_EQ(w->pmInput->currentText(), "ft/in");
  EXPECT_FALSE(w->txtProject->isVisible());
  EXPECT_FALSE(w->lblProjectInfo->isVisible());
  EXPECT_FALSE(w->ProgressWheel1->isVisible());
  EXPECT_EQ(w->backupTimer->interval(), 1800000);
  // A new window lists "New Log" whatever its project's first log is called.
  ASSERT_EQ(w->lbLogs->RowCount(), 2);
  EXPECT_EQ(w->lbLogs->Cell(1, 0), "New Log");
  EXPECT_EQ(w->lbLogs->ListIndex(), 1);
}

TEST_F(LogWindowLayout, StatusBarPanelsAfterOpening) {
  frmLog* w = window();
  ASSERT_EQ(w->Statusbar1->PanelCount(), 2);
  EXPECT_EQ(w->Statusbar1->PanelName(0), "ProgressWheel");
  EXPECT_EQ(w->Statusbar1->panelWidth(0), 22);
  EXPECT_TRUE(w->Statusbar1->panelWidthAbsolute(0));
  EXPECT_EQ(w->Statusbar1->PanelName(1), "Status");
  EXPECT_EQ(w->Statusbar1->PanelName(2), "Notes");
  EXPECT_EQ(w->Statusbar1->panelWidth(2), 45);
  EXPECT_EQ(w->Panel("Status"), "Ready");
  EXPECT_EQ(w->Panel("Notes"), "Version 4.8.2.2");
}

TEST_F(LogWindowLayout, CompactModeBelowSixHundred) {
  frmLog* w = window(942, 600);
  EXPECT_FALSE(w->compactMode());
  EXPECT_EQ(contentRect(w, w->tpData), QRect(162, 257, 780, 600 - 257 - 25));
  EXPECT_TRUE(w->tpData->isVisible());
  setContentSize(w, 942, 599);
  EXPECT_TRUE(w->compactMode());
  EXPECT_EQ(contentRect(w, w->ppHeaders), QRect(162, 25, 778, 599 - 25 - 25));
  EXPECT_EQ(contentRect(w, w->tpData).top(), 25);
  EXPECT_TRUE(w->ppHeaders->isVisible());
  EXPECT_FALSE(w->tpData->isVisible());
  EXPECT_EQ(w->Panel("Notes"), "Compact mode. Making the window taller will show \"normal mode.\"");
  EXPECT_TRUE(w->btnTab[0]->property("showsBackColor").toBool());
  EXPECT_EQ(contentRect(w, w->Statusbar1).top(), 599 - 25);

  // "Data", then a little lower: the data tabs stay.
  QTest::mouseClick(w->btnTab[1], Qt::LeftButton);
  EXPECT_TRUE(w->tpData->isVisible());
  EXPECT_FALSE(w->ppHeaders->isVisible());
  setContentSize(w, 942, 560);
  EXPECT_TRUE(w->tpData->isVisible());
  EXPECT_FALSE(w->ppHeaders->isVisible());
  // Moving the vertical splitter keeps the page chosen.
  w->SmartSplitter1_Moved(20);
  EXPECT_TRUE(w->tpData->isVisible());
  EXPECT_FALSE(w->ppHeaders->isVisible());
  // Back to normal mode: both parts and the version.
  setContentSize(w, 942, 645);
  EXPECT_FALSE(w->compactMode());
  EXPECT_TRUE(w->tpData->isVisible());
  EXPECT_TRUE(w->ppHeaders->isVisible());
  EXPECT_EQ(w->Panel("Notes"), "Version 4.8.2.2");
  // Lower again: the header page with "Headers" chosen.
  setContentSize(w, 942, 500);
  EXPECT_TRUE(w->ppHeaders->isVisible());
  EXPECT_FALSE(w->tpData->isVisible());
  EXPECT_TRUE(w->btnTab[0]->property("showsBackColor").toBool());
  EXPECT_FALSE(w->btnTab[1]->property("showsBackColor").toBool());
}

TEST_F(LogWindowLayout, RepeatedResizesGiveTheSameRectangles) {
  frmLog* w = window(900, 620);
  auto snapshot = [&] {
    std::vector<QRect> rects;
    for (QWidget* c : w->content->findChildren<QWidget*>()) rects.push_back(contentRect(w, c));
    return rects;
  };
  w->Resize();
  const auto once = snapshot();
  w->Resize();
  EXPECT_EQ(snapshot(), once);
  EXPECT_EQ(w->taInput[12]->width(), w->taInput[4]->width() - 55);
  // Wider and back again.
  setContentSize(w, 1100, 620);
  setContentSize(w, 900, 620);
  EXPECT_EQ(snapshot(), once);
}

TEST_F(LogWindowLayout, MinimumWidthNarrowsTheHeaderFields) {
  frmLog* w = window(750, 450);
  EXPECT_TRUE(w->compactMode());
  EXPECT_EQ(w->gbHeaders->width(), 582);
  EXPECT_EQ(w->taInput[4]->width(), 72);
  EXPECT_EQ(w->taInput[12]->width(), 17);
  EXPECT_EQ(w->taInput[15]->width(), 17);
}

TEST_F(LogWindowLayout, SmallScreenMaximisesTheWindow) {
  for (int height : {649, 650}) {
    frmLog::availableScreenHeight = [height] { return height; };
    auto* w = new frmLog();
    EXPECT_EQ(w->isMaximized(), height < 650) << height;
    delete w;
  }
}

TEST_F(LogWindowLayout, DraggingTheVerticalBarCarriesTheDataListsAndGivesEverythingBack) {
  for (const QSize size : {QSize(942, 645), QSize(1500, 950)}) {
    frmLog* w = window(size.width(), size.height());
    w->FileOpen(std::nullopt, sampleText());
    SmartSplitter* bar = w->SmartSplitter1;
    // The farthest the bar goes to the right with the data tabs still open beside it.
    const int limit = size.width() - bar->width() - static_cast<int>(bar->MaxLimitOffset) - bar->x();
    const QRect inside = w->content->rect();
    struct List {
      ZtListBox* list;
      int tab;
      bool stretches;  // locked left and right, so it has room at every place of the bar
    };
    const List lists[] = {{w->lbLayers, 0, true},  {w->lbWater, 1, true},       {w->lbSamples, 2, true},
                          {w->lbImages, 3, true},  {w->lbRecoveries, 5, false}};
    for (const List& l : lists) {
      w->tpData->setCurrentIndex(l.tab);
      QCoreApplication::processEvents();
      const QRect page = contentRect(w, w->tpData->widget(l.tab)), list = contentRect(w, l.list);
      l.list->setProperty("leftRoom", list.left() - page.left());
      l.list->setProperty("rightRoom", page.right() - list.right());
    }
    w->tpData->setCurrentIndex(0);
    const auto before = controlPlaces(w);
    const auto shownBefore = shownControls(w);

    struct Drag {
      const char* name;
      int distance;  // asked for
      int moved;     // what the bar then moved
    };
    const Drag drags[] = {{"3 px", 3, 3}, {"50 px", 50, 50}, {"to the limit", limit + 20, limit}, {"-40 px", -40, -40}};
    for (const Drag& d : drags) {
      SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()) + ", " + d.name);
      const int moved = dragBar(bar, d.distance);
      EXPECT_EQ(moved, d.moved);
      EXPECT_EQ(contentRect(w, w->tpData).left(), 162 + moved);
      EXPECT_EQ(contentRect(w, w->tpData).right(), inside.right());
      for (const List& l : lists) {
        if (!l.stretches && moved > 200) continue;
        SCOPED_TRACE(l.list->objectName().toStdString());
        w->tpData->setCurrentIndex(l.tab);
        QCoreApplication::processEvents();
        EXPECT_TRUE(l.list->isVisible());
        const QRect list = contentRect(w, l.list);
        EXPECT_TRUE(contentRect(w, w->tpData).contains(list));
        // Carried by its tab: the same room to the tab's edges as before, on the right too
        // when it is locked there.
        const QRect page = contentRect(w, w->tpData->widget(l.tab));
        EXPECT_EQ(list.left() - page.left(), l.list->property("leftRoom").toInt());
        if (l.stretches) EXPECT_EQ(page.right() - list.right(), l.list->property("rightRoom").toInt());
      }
      if (moved < 200) {
        saveGrab(w, "logwindow-splitter-" + std::to_string(size.width()) + "-" + std::to_string(moved));
        // Nothing the window showed before is hidden by a small drag.
        const auto shown = shownControls(w);
        for (const std::string& name : shownBefore)
          EXPECT_NE(std::find(shown.begin(), shown.end(), name), shown.end()) << name << " is hidden";
      }
      for (int tab = 0; tab < w->tpData->count(); ++tab) {
        w->tpData->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        for (QWidget* c : w->content->findChildren<QWidget*>())
          if (c->isVisible() && !c->objectName().isEmpty())
            EXPECT_TRUE(inside.contains(contentRect(w, c))) << c->objectName().toStdString();
      }
      w->tpData->setCurrentIndex(0);
      EXPECT_EQ(dragBar(bar, -moved), -moved);
      const auto back = controlPlaces(w);
      ASSERT_EQ(back.size(), before.size());
      for (std::size_t i = 0; i < back.size(); ++i) EXPECT_EQ(back[i], before[i]);
    }
    delete w;
  }
}

TEST_F(LogWindowLayout, GrabsOfEveryTabInBothModes) {
  frmLog* w = window();
  w->FileOpen(std::nullopt, sampleText());
  for (int tab = 0; tab < 6; ++tab) {
    w->tpData->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    const std::string path = saveGrab(w, "logwindow-normal-tab" + std::to_string(tab + 1));
    EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
  }
  setContentSize(w, 900, 560);
  saveGrab(w, "logwindow-compact-headers");
  for (int tab = 0; tab < 6; ++tab) {
    w->btnTab_Action(1);
    w->tpData->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    saveGrab(w, "logwindow-compact-tab" + std::to_string(tab + 1));
  }
}

}  // namespace
}  // namespace qv::test
