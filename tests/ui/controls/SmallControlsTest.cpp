/*
 * Tests the small controls one by one: button, colour swatch, arrow, paper size list and
 * recent-file menu item. The drawn controls are shown in a real window and judged by single pixels
 * of a grab, so the expected coordinates follow from the geometry set at the top of each test.
 * Modal dialogs are answered by a timer armed beforehand, and file opening is caught through a
 * replaceable hook.
 */
#include <QColorDialog>
#include <QDialog>
#include <QPainter>

#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"
#include "model/NilObjectException.h"
#include "ui/controls/ControlServices.h"
#include "ui/controls/OpenRecentMenuItem.h"
#include "ui/controls/PaperSizePopup.h"
#include "ui/controls/ZtLabel.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/controls/colorButton.h"
#include "ui/controls/ztArrow.h"

namespace {

// Counts the paint events that reach the widget while act runs. The filter is gone once act
// returns, so a repaint merely queued for the event loop is not counted; the caller's expectation
// of at least one paint therefore needs an immediate repaint.
int countPaints(QWidget* widget, const std::function<void()>& act) {
  struct Counter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++count;
      // Returning false passes the event on, so the widget still paints itself.
      return false;
    }
  } counter;
  widget->installEventFilter(&counter);
  act();
  widget->removeEventFilter(&counter);
  return counter.count;
}

}  // namespace

// The button is laid out 29 high but is 25 high once the window is open; its position and width
// stay as set.
TEST(ZtPushButton, TakesTheButtonHeightWhenItOpens) {
  QWidget window;
  window.resize(200, 100);
  ZtPushButton button(QStringLiteral("OK"), &window);
  button.setGeometry(10, 12, 80, 29);
  qv::test::showActive(&window);
  EXPECT_EQ(button.geometry(), QRect(10, 12, 80, 25));
  qv::test::saveGrab(&window, "ztpushbutton");
  ZtLabel label(QStringLiteral("Caption"));
  EXPECT_EQ(label.text(), QStringLiteral("Caption"));
}

TEST(colorButton, ShowsItsColourAndKeepsItWhenTheDialogIsCancelled) {
  QWidget window;
  window.resize(120, 60);
  colorButton swatch(&window);
  swatch.setGeometry(10, 10, 66, 21);
  qv::test::showActive(&window);
  // The swatch is 66 by 21, so (33, 10) is its middle, while (33, 0) and (0, 10) lie on the black
  // frame.
  QImage image = qv::test::grabImage(&swatch);
  EXPECT_EQ(image.pixelColor(33, 10).rgb(), QColor(Qt::white).rgb());
  EXPECT_EQ(image.pixelColor(33, 0).rgb(), QColor(Qt::black).rgb());
  EXPECT_EQ(image.pixelColor(0, 10).rgb(), QColor(Qt::black).rgb());
  qv::test::saveGrab(&window, "colorbutton_white");

  QString title;
  // The answer must be armed before the click, because the click does not return until the dialog
  // is closed.
  qv::test::whenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QColorDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    EXPECT_FALSE(dialog->testOption(QColorDialog::ShowAlphaChannel));
    EXPECT_EQ(dialog->currentColor(), QColor(Qt::white));
    dialog->setCurrentColor(QColor(0, 128, 255));
    dialog->accept();
  });
  QTest::mouseClick(&swatch, Qt::LeftButton, {}, QPoint(30, 10));
  EXPECT_EQ(title, QStringLiteral("Select a color"));
  EXPECT_EQ(swatch.backColor, QColor(0, 128, 255));

  // Green is picked but the dialog is rejected, so the colour accepted earlier has to remain.
  qv::test::whenModal([](QWidget* modal) {
    auto* dialog = qobject_cast<QColorDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->setCurrentColor(QColor(Qt::green));
    dialog->reject();
  });
  QTest::mouseClick(&swatch, Qt::LeftButton, {}, QPoint(30, 10));
  EXPECT_EQ(swatch.backColor, QColor(0, 128, 255));

  int paints = countPaints(&swatch, [&] { swatch.setBackColor(Qt::red); });
  EXPECT_GE(paints, 1);
  EXPECT_EQ(swatch.backColor, QColor(Qt::red));
  EXPECT_EQ(qv::test::grabImage(&swatch).pixelColor(33, 10).rgb(), QColor(Qt::red).rgb());
  qv::test::saveGrab(&window, "colorbutton_red");
}

// The longer side decides the direction: 9 by 10 is drawn upright, while the 9 by 9 square is
// drawn level. The shaft runs at half the short side in whole numbers, so at x 5 for width 10 and
// at 4 for width 9.
TEST(ztArrow, DrawsAShaftAndTwoOutwardHeads) {
  QWidget window;
  window.setAutoFillBackground(true);
  window.resize(200, 200);
  ztArrow tall(&window);
  tall.setGeometry(10, 10, 10, 109);
  ztArrow wide(&window);
  wide.setGeometry(40, 10, 80, 9);
  ztArrow square(&window);
  square.setGeometry(40, 40, 9, 9);
  ztArrow narrow(&window);
  narrow.setGeometry(60, 40, 9, 10);
  qv::test::showActive(&window);
  qv::test::saveGrab(&window, "ztarrow");
  QImage image = qv::test::grabImage(&window);
  // Takes coordinates within an arrow and adds its position, since the image shows the whole
  // window.
  auto black = [&](const ztArrow& arrow, int x, int y) {
    return image.pixelColor(arrow.x() + x, arrow.y() + y).rgb() == QColor(Qt::black).rgb();
  };
  for (int y = 1; y <= 108; ++y) EXPECT_TRUE(black(tall, 5, y)) << "y " << y;
  EXPECT_TRUE(black(tall, 5, 2));   // just below the upper tip
  EXPECT_TRUE(black(tall, 1, 9));   // the upper head's base, 10 wide
  EXPECT_TRUE(black(tall, 8, 100)); // the lower head's base
  EXPECT_FALSE(black(tall, 1, 50));
  EXPECT_FALSE(black(tall, 0, 2));
  for (int x = 0; x < 80; ++x) EXPECT_TRUE(black(wide, x, 4)) << "x " << x;
  EXPECT_TRUE(black(wide, 8, 1));
  EXPECT_TRUE(black(wide, 72, 7));
  EXPECT_FALSE(black(wide, 40, 1));
  for (int x = 0; x < 9; ++x) EXPECT_TRUE(black(square, x, 4));
  for (int y = 1; y < 9; ++y) EXPECT_TRUE(black(narrow, 4, y));
}

TEST(PaperSizePopup, OffersTheTenPaperSizesInOrder) {
  PaperSizePopup popup;
  QStringList names;
  for (int i = 0; i < popup.count(); ++i) names << popup.itemText(i);
  EXPECT_EQ(names, (QStringList{"Letter", "LetterR", "Legal", "LegalR", "Tabloid", "TabloidR", "A4", "A4R", "A5",
                                "A5R"}));
  // Indexes count from 0, so A4R, the eighth entry, is at 7.
  popup.setCurrentText(QStringLiteral("A4R"));
  EXPECT_EQ(popup.currentIndex(), 7);
}

TEST(OpenRecentMenuItem, ShowsThePathAndOpensTheFile) {
  qv::test::TempDir dir;
  auto file = std::make_shared<const std::filesystem::path>(dir / "Site A & B.qv4");
  qv::test::writeFile(*file, "<Document/>");
  OpenRecentMenuItem item(file);
  // An ampersand in menu text marks a shortcut key in Qt, so one that belongs to the path may be
  // doubled. The test folds the pairs before comparing.
  EXPECT_EQ(item.text().replace(QStringLiteral("&&"), QStringLiteral("&")).toStdString(), file->string());
  EXPECT_TRUE(item.isEnabled());
  EXPECT_EQ(item.GetFolderItem(), file);

  std::vector<std::filesystem::path> opened;
  ControlServices::openFile = [&](const std::filesystem::path& p) { opened.push_back(p); };
  // The twin has a path object of its own with equal contents; both items must hand the same path
  // to the hook.
  OpenRecentMenuItem twin(std::make_shared<const std::filesystem::path>(file->string()));
  item.trigger();
  twin.trigger();
  EXPECT_EQ(opened, (std::vector<std::filesystem::path>{*file, *file}));
  // The hook is shared by the whole program and its lambda refers to the local vector, so it is
  // cleared before the test ends.
  ControlServices::openFile = nullptr;

  // Clone hands ownership to the caller. The copy shares the path object itself, hence the
  // comparison of pointers.
  std::unique_ptr<OpenRecentMenuItem> copy(item.Clone());
  EXPECT_EQ(copy->GetFolderItem().get(), file.get());
  EXPECT_EQ(copy->text(), item.text());
  OpenRecentMenuItem copied(item);
  EXPECT_EQ(copied.GetFolderItem().get(), file.get());

  EXPECT_THROW(OpenRecentMenuItem(nullptr), NilObjectException);
}

// An item may be built for a path that does not exist; the check comes when it is triggered.
// Triggering gives one message and must not create the file.
TEST(OpenRecentMenuItem, AMissingFileIsReportedAndNothingElseHappens) {
  qv::test::ScriptedDialogs dialogs;
  qv::test::TempDir dir;
  auto gone = std::make_shared<const std::filesystem::path>(dir / "gone.qv4");
  OpenRecentMenuItem item(gone);
  item.trigger();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], gone->string() + " does not exist.");
  EXPECT_FALSE(std::filesystem::exists(*gone));
}
