// The "Column Setup" window driven by clicks, keys and drops on the fixture template: what the
// lists and tabs show, what moves between them, and what reaches the template and its file.
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include "FieldTyping.h"
#include "TemplateEditorTestSupport.h"
#include "model/MiscExtends.h"
#include "support/TestSupport.h"
#include "template/TemplateEditors.h"
#include "template/clsTemplateData.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/editors/ReorderList.h"
#include "ui/editors/TemplateEditorWindows.h"
#include "ui/editors/frmEditColumns.h"

namespace {

using qv::test::TempDir;

// Copies the texts from top to bottom, so one comparison covers the count, the order and
// duplicates.
QStringList rows(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// visualItemRect answers in viewport coordinates, so the click goes to the viewport and not to the
// list itself. The row must exist and be in view.
void clickRow(QListWidget* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// The single click comes first, as when a user double-clicks, so the row is selected and its
// column shown before the double click is handled.
void doubleClickRow(QListWidget* list, int row) {
  const QPoint at = list->visualItemRect(list->item(row)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Returns the first row with exactly this text, or -1. A list with duplicates, such as the
// displayed one, answers with the upper row.
int rowNamed(const QListWidget* list, const QString& text) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text() == text) return i;
  return -1;
}

// Reports the selected row and not the current one: clearSelection leaves a current row behind,
// but this then returns -1.
int selected(const QListWidget* list) {
  const auto items = list->selectedItems();
  return items.isEmpty() ? -1 : list->row(items.first());
}

// The members are destroyed in reverse order, so the window goes before the template it writes to,
// and the temporary directory goes last.
class ColumnSetup : public ::testing::Test {
 protected:
  // Works on a copy of the fixture template. showTemplate fills the window without starting a
  // modal run, so a test can go on clicking and checking in plain sequence.
  void SetUp() override {
    file = qv::test::copyEditorFixture(dir.path());
    tpl.OpenTemplate(file, false);
    w.showTemplate(tpl);
    w.show();
  }
  ::Column& column(std::size_t i) { return tpl.Column.at(i); }

  TempDir dir;
  std::filesystem::path file;
  clsTemplateData tpl;
  frmEditColumns w;
};

TEST_F(ColumnSetup, OpensWithOneRowPerColumnTypeAndTheFirstColumnShown) {
  // The template has six columns, but Material Description occurs twice among them and gets one
  // row. Elevation is available without being displayed.
  EXPECT_EQ(rows(w.listAvailable), QStringList({"Elevation", "Depth", "Sample Type", "Material Description", "Recovery"}));
  EXPECT_EQ(rows(w.listDisplayed), QStringList({"Depth", "Sample Type", "Material Description", "Recovery"}));
  EXPECT_EQ(selected(w.listAvailable), 0);
  EXPECT_EQ(w.lastIndex, 0);
  EXPECT_EQ(w.txtWidth->text(), "0.4 in");
  EXPECT_EQ(w.txtTitle[0]->toPlainText(), "Elevation (feet)");
  EXPECT_FALSE(w.txtTitle[2]->isEnabled());
  // Only displayed columns count: Depth 0.5, Sample Type 0.5, Material Description 3 and Recovery
  // 0.5 make 4.5 in. Elevation's 0.4 in is left out.
  EXPECT_EQ(w.lblTotalWidth->text(), "All columns: 4.5 in/7.5 in");
  // The fourth tab takes its title from the shown column's type. Elevation has neither blow count
  // nor well log settings.
  EXPECT_EQ(w.TabPanel1->tabText(3), "Unused");
  EXPECT_EQ(w.txtBlowCountChartMargin->text(), "0.05 in");
  EXPECT_EQ(w.windowTitle(), "Column Setup");
  EXPECT_EQ(w.size(), QSize(794, 570));
}

TEST_F(ColumnSetup, ADuplicatedTypeShowsTheColumnThatPrintsAndStoresIntoBoth) {
  clickRow(w.listAvailable, rowNamed(w.listAvailable, "Material Description"));
  EXPECT_EQ(w.txtTitle[0]->toPlainText(), "MATERIAL DESCRIPTION");
  EXPECT_EQ(w.txtWidth->text(), "3 in");
  // isHidden() tells whether the box itself was hidden. isVisible() would also be false when the
  // box merely sits on a tab that is not in front.
  EXPECT_FALSE(w.checkAutoContinueLayers->isHidden());
  // Passing over the type and on must leave the printed column's own settings.
  clickRow(w.listAvailable, 1);
  EXPECT_TRUE(w.checkAutoContinueLayers->isHidden());
  EXPECT_EQ(column(3).Width, "3 in");
  EXPECT_EQ(column(3).EnglishTitle, "MATERIAL DESCRIPTION");
  // Storing writes every column of the type, as before.
  EXPECT_EQ(column(5).Width, "3 in");
  EXPECT_EQ(column(5).EnglishTitle, "MATERIAL DESCRIPTION");
}

TEST(ColumnSetupTypes, TypesOutsideTheKnownRangeGetNoRowAndAreSavedUnchanged) {
  TempDir dir;
  const auto file = qv::test::copyEditorFixture(dir.path());
  std::string text = qv::test::readFile(file);
  const std::string marker = "<displayed>";
  const std::string odd =
      "<column><columntype>-3</columntype><Width>9 in</Width><EnglishTitle>neg</EnglishTitle></column>"
      "<column><columntype>1000000000</columntype><Width>8 in</Width><EnglishTitle>huge</EnglishTitle></column>";
  // The two columns go in just before the displayed names and are read as columns 6 and 7, after
  // the six of the fixture. Their type numbers lie below and far above the known ones.
  text.insert(text.find(marker), odd);
  qv::test::writeFile(file, text);
  clsTemplateData tpl;
  tpl.OpenTemplate(file, false);
  // An assertion, because the checks at the end index up to 7.
  ASSERT_EQ(tpl.Column.size(), 8u);
  frmEditColumns w;
  w.showTemplate(tpl);
  EXPECT_EQ(w.listAvailable->count(), 5);
  // OK stores the shown column and the displayed names. The two odd columns belong to no row, so
  // what was read for them has to come through unchanged.
  w.pbOK_Action();
  EXPECT_EQ(tpl.Column[6].ColumnType, "-3");
  EXPECT_EQ(tpl.Column[6].Width, "9 in");
  EXPECT_EQ(tpl.Column[6].EnglishTitle, "neg");
  EXPECT_EQ(tpl.Column[7].ColumnType, "1000000000");
  EXPECT_EQ(tpl.Column[7].EnglishTitle, "huge");
}

TEST_F(ColumnSetup, ArrowsAddAndRemoveMoveButtonsReorder) {
  // "-->" with nothing chosen adds nothing.
  w.listAvailable->clearSelection();
  // The current row is still there after clearSelection, so this shows that the button goes by the
  // selection.
  QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
  EXPECT_EQ(w.listDisplayed->count(), 4);
  clickRow(w.listAvailable, 0);
  // Two presses add two rows: a column may be displayed more than once, and new rows go to the
  // end.
  QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
  QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
  EXPECT_EQ(rows(w.listDisplayed),
            QStringList({"Depth", "Sample Type", "Material Description", "Recovery", "Elevation", "Elevation"}));
  // A double click on an available row adds it too.
  doubleClickRow(w.listAvailable, 2);
  EXPECT_EQ(w.listDisplayed->count(), 7);
  EXPECT_EQ(w.listDisplayed->item(6)->text(), "Sample Type");
  // A double click on a displayed row removes it and shows its column.
  doubleClickRow(w.listDisplayed, 4);
  EXPECT_EQ(w.listDisplayed->count(), 6);
  EXPECT_EQ(selected(w.listAvailable), 0);
  w.listDisplayed->clearSelection();
  QTest::mouseClick(w.cmdRemove, Qt::LeftButton);
  EXPECT_EQ(w.listDisplayed->count(), 6);
  // The added rows left are Elevation at 4 and Sample Type at 5. Removing from the end keeps index
  // 4 valid for the second removal.
  clickRow(w.listDisplayed, 5);
  QTest::mouseClick(w.cmdRemove, Qt::LeftButton);
  clickRow(w.listDisplayed, 4);
  QTest::mouseClick(w.cmdRemove, Qt::LeftButton);
  EXPECT_EQ(rows(w.listDisplayed), QStringList({"Depth", "Sample Type", "Material Description", "Recovery"}));

  // Clicking a displayed row shows its column; Move Up/Down keep the moved row selected.
  clickRow(w.listDisplayed, 2);
  EXPECT_EQ(selected(w.listAvailable), rowNamed(w.listAvailable, "Material Description"));
  // The row starts at index 2, so two presses bring it to the top and the third must change
  // nothing.
  QTest::mouseClick(w.cmdMoveUp, Qt::LeftButton);
  QTest::mouseClick(w.cmdMoveUp, Qt::LeftButton);
  QTest::mouseClick(w.cmdMoveUp, Qt::LeftButton);
  EXPECT_EQ(rows(w.listDisplayed), QStringList({"Material Description", "Depth", "Sample Type", "Recovery"}));
  EXPECT_EQ(selected(w.listDisplayed), 0);
  clickRow(w.listDisplayed, 3);
  // Row 3 is the last one, so Move Down leaves it there. The Move Up that follows swaps it with
  // Sample Type.
  QTest::mouseClick(w.cmdMoveDown, Qt::LeftButton);
  EXPECT_EQ(selected(w.listDisplayed), 3);
  QTest::mouseClick(w.cmdMoveUp, Qt::LeftButton);
  EXPECT_EQ(rows(w.listDisplayed), QStringList({"Material Description", "Depth", "Recovery", "Sample Type"}));
  // Clicking an available row that is not displayed clears the displayed selection.
  clickRow(w.listAvailable, 0);
  EXPECT_EQ(selected(w.listDisplayed), -1);
  // The order lives in the list until OK copies it into the template's Displayed names.
  w.pbOK_Action();
  EXPECT_EQ(tpl.Displayed, (std::vector<std::string>{"Material Description", "Depth", "Recovery", "Sample Type"}));
}

TEST_F(ColumnSetup, ADroppedRowMovesToWhereItWasDropped) {
  // The list's own drag data for its first row, dropped below the third row.
  QMimeData* data = w.listDisplayed->model()->mimeData({w.listDisplayed->model()->index(0, 0)});
  // Two pixels above the lower edge of the third row: still inside that row, but near enough to
  // its edge to mean below it and not on it.
  const QPoint below = w.listDisplayed->visualItemRect(w.listDisplayed->item(2)).bottomLeft() + QPoint(5, -2);
  // Enter, move and drop come in the order of a real drag. An item view works out the drop
  // position while handling moves, so a drop sent alone would have no place to go.
  QDragEnterEvent enter(below, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w.listDisplayed->viewport(), &enter);
  QDragMoveEvent move(below, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w.listDisplayed->viewport(), &move);
  QDropEvent drop(below, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w.listDisplayed->viewport(), &drop);
  delete data;
  // Depth leaves row 0, the two rows it passed move up by one, and it ends at index 2, ahead of
  // Recovery.
  EXPECT_EQ(rows(w.listDisplayed), QStringList({"Sample Type", "Material Description", "Depth", "Recovery"}));
  w.pbOK_Action();
  EXPECT_EQ(tpl.Displayed, (std::vector<std::string>{"Sample Type", "Material Description", "Depth", "Recovery"}));
}

TEST_F(ColumnSetup, TotalWidthFollowsTheWidthBeingTyped) {
  // Removing Recovery and then Sample Type leaves Depth 0.5 in and Material Description 3 in, 3.5
  // in together. Typing 2 in for the latter gives 2.5 in.
  clickRow(w.listDisplayed, 3);
  QTest::mouseClick(w.cmdRemove, Qt::LeftButton);
  clickRow(w.listDisplayed, 1);
  QTest::mouseClick(w.cmdRemove, Qt::LeftButton);
  clickRow(w.listDisplayed, 1);  // Material Description, shown
  EXPECT_EQ(w.lblTotalWidth->text(), "All columns: 3.5 in/7.5 in");
  w.txtWidth->setFocus();
  w.txtWidth->selectAll();
  QTest::keyClicks(w.txtWidth, "2 in");
  EXPECT_EQ(w.lblTotalWidth->text(), "All columns: 2.5 in/7.5 in");
  EXPECT_EQ(column(3).Width, "3 in");  // nothing stored while typing
  // A template whose first page lacks a log section shows the sum alone.
  tpl.Page[1].Section.resize(2);
  // With false the stored width is summed and not the typed one: 0.5 + 3 = 3.5 in, although the
  // field still reads 2 in.
  EXPECT_EQ(w.ComputeTotalWidth(false), "All columns: 3.5 in");
}

// However the user comes to a column, the total counts it with the width being typed, in every
// row that displays it, and the saved template gives the same total when it is opened again.
TEST(ColumnSetupTotal, TheTotalFollowsTheShownColumnsWidthHoweverTheColumnWasChosen) {
  struct Case {
    const char* how;
    std::function<void(frmEditColumns&)> choose;
    const char* total;
  };
  // With Depth typed as 2 in the sum is 2 + 0.75 + 3 + 0.5 = 6.25 in. In the last case Depth is
  // displayed twice and the typed width counts in both rows, which gives 8.25 in.
  const Case cases[] = {
      {"a click on its available row", [](frmEditColumns& w) { clickRow(w.listAvailable, 1); },
       "All columns: 6.25 in/7.5 in"},
      {"the keyboard in the available list",
       [](frmEditColumns& w) {
         w.listAvailable->setFocus();
         QTest::keyClick(w.listAvailable, Qt::Key_Down);
       },
       "All columns: 6.25 in/7.5 in"},
      {"the keyboard after a click on another displayed row",
       [](frmEditColumns& w) {
         // The click on displayed row 1 shows Sample Type and selects its available row 2, so one
         // Key_Up arrives at Depth.
         clickRow(w.listDisplayed, 1);
         w.listAvailable->setFocus();
         QTest::keyClick(w.listAvailable, Qt::Key_Up);
       },
       "All columns: 6.25 in/7.5 in"},
      {"a click, then --> once more",
       [](frmEditColumns& w) {
         clickRow(w.listAvailable, 1);
         QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
       },
       "All columns: 8.25 in/7.5 in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    TempDir dir;
    const auto file = qv::test::copyEditorFixture(dir.path());
    clsTemplateData tpl;
    tpl.OpenTemplate(file, false);
    // Displayed: Depth 0.5 in, Sample Type 0.75 in, Material Description 3 in, Recovery 0.5 in.
    tpl.Column.at(2).Width = "0.75 in";
    frmEditColumns w;
    w.showTemplate(tpl);
    w.show();
    c.choose(w);
    // Stops the case if it arrived at another column, since the width would then be typed into the
    // wrong one.
    ASSERT_EQ(w.txtTitle[0]->toPlainText(), "Depth (feet)");
    w.txtWidth->setFocus();
    w.txtWidth->selectAll();
    QTest::keyClicks(w.txtWidth, "2 in");
    EXPECT_EQ(w.lblTotalWidth->text().toStdString(), c.total);
    // Picks the cases whose description begins with "the k", the two that use the keyboard.
    if (c.how[0] == 't' && c.how[4] == 'k') qv::test::saveEditorGrab(&w, QStringLiteral("column-setup-total-follows"));
    QTest::mouseClick(w.pbOK, Qt::LeftButton);
    tpl.SaveTemplate();

    clsTemplateData again;
    again.OpenTemplate(file, false);
    EXPECT_EQ(again.Column.at(1).Width, "2 in");
    frmEditColumns reopened;
    // A second window on the reopened template has no typed text to draw on, so its total comes
    // from the saved widths and names alone.
    reopened.showTemplate(again);
    reopened.show();
    clickRow(reopened.listAvailable, 1);
    EXPECT_EQ(reopened.lblTotalWidth->text().toStdString(), c.total);
  }
}

// Every row of "Available Columns" names a column: choosing each and pressing "-->" puts no
// empty name into the template's printed columns.
TEST(ColumnSetupAvailable, EveryAvailableRowNamesAColumnSoNoEmptyNameIsDisplayed) {
  struct Case {
    const char* name;
    // Turns the text of the fixture template into the text of the template to test.
    std::function<std::string(std::string)> edit;
    // The title expected for row 0 when the window opens, or null where it is not checked.
    const char* firstTitle;
  };
  const Case cases[] = {
      {"the editors' template", [](std::string text) { return text; }, "Elevation (feet)"},
      {"a template without an elevation column",
       [](std::string text) {
         const std::string type = "<columntype>0</columntype>";
         // Changes the first column of type 0, the elevation column, to another type. No Elevation
         // row remains, and Depth has to move up to row 0 without leaving a blank row above it.
         text.replace(text.find(type), type.size(), "<columntype>18</columntype>");
         return text;
       },
       "Depth (feet)"},
      {"the master template",
       [](std::string) { return qv::test::readFile(std::filesystem::path(QV_SOURCE_DIR) / "resources" / "mastertemplate.tpl"); },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const auto file = qv::test::copyEditorFixture(dir.path());
    qv::test::writeFile(file, c.edit(qv::test::readFile(file)));
    clsTemplateData tpl;
    tpl.OpenTemplate(file, false);
    frmEditColumns w;
    w.showTemplate(tpl);
    w.show();
    const QStringList available = rows(w.listAvailable);
    ASSERT_FALSE(available.isEmpty());
    EXPECT_FALSE(available.contains(QString())) << available.join('|').toStdString();
    EXPECT_EQ(selected(w.listAvailable), 0);
    if (c.firstTitle) EXPECT_EQ(w.txtTitle[0]->toPlainText(), c.firstTitle);
    if (!c.firstTitle) qv::test::saveEditorGrab(&w, QStringLiteral("column-setup-master-available"));
    // A copy taken before any click, because OK replaces the names in the template.
    const std::vector<std::string> before = tpl.Displayed;
    for (int row = 0; row < w.listAvailable->count(); ++row) {
      clickRow(w.listAvailable, row);
      QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
    }
    QTest::mouseClick(w.pbOK, Qt::LeftButton);
    tpl.SaveTemplate();

    clsTemplateData again;
    again.OpenTemplate(file, false);
    // Each press of the button appends one name, so the result is the old names followed by the
    // available ones in list order. Names that were already displayed appear a second time.
    std::vector<std::string> expected = before;
    for (const QString& name : available) expected.push_back(name.toStdString());
    EXPECT_EQ(again.Displayed, expected);
  }
}

TEST_F(ColumnSetup, UseForAllColumnsCopiesLineWidthsAndTitleSizeIntoEveryColumn) {
  w.txtDefaultLinewidthL->setText("0.01 in");
  w.txtDefaultLinewidthR->setText("0.02 in");
  w.txtDefaultLineWidthT->setText("");
  w.txtDefaultLineWidth->setText("1 pt");
  w.tfTitleFontsize->setText("9");
  // The button writes to the template at once, without OK. The emptied top line width is copied as
  // an empty text like any other value.
  QTest::mouseClick(w.cmdLineWidth, Qt::LeftButton);
  for (const ::Column& c : tpl.Column) {
    EXPECT_EQ(c.LineWidthLeft, "0.01 in");
    EXPECT_EQ(c.LineWidthRight, "0.02 in");
    EXPECT_EQ(c.LineWidthTop, "");
    EXPECT_EQ(c.LineWidth, "1 pt");
    EXPECT_EQ(c.FontSizeTitle, "9");
  }
  // Cancel keeps what was stored, but not the order.
  clickRow(w.listDisplayed, 0);
  // The move changes the list alone. Cancel drops it, while the line widths written by the button
  // stay in the template.
  QTest::mouseClick(w.cmdMoveDown, Qt::LeftButton);
  QTest::mouseClick(w.pbCancel, Qt::LeftButton);
  EXPECT_EQ(tpl.Displayed, (std::vector<std::string>{"Depth", "Sample Type", "Material Description", "Recovery"}));
  EXPECT_EQ(column(0).LineWidth, "1 pt");
}

// One flag text as the template may hold it, the state its check box must show, and the text
// written when that state is stored again.
struct ShownFlag {
  const char* stored;
  bool checked;
  const char* written;
};

TEST_F(ColumnSetup, FlagsAndChoicesShowAndStoreInTheirOwnForms) {
  // The text 1, or true in any case, ticks the box; the other texts here, -1 among them, leave it
  // clear. Storing writes True or False whatever form was read.
  const ShownFlag flags[] = {{"1", true, "True"}, {"TRUE", true, "True"}, {"true", true, "True"},
                             {"yes", false, "False"}, {"0", false, "False"}, {"", false, "False"},
                             {"-1", false, "False"}};
  for (const ShownFlag& f : flags) {
    SCOPED_TRACE(f.stored);
    column(1).DrawLeft = f.stored;
    column(1).ShowWellKey = f.stored;
    // The column is looked up by its type name regardless of case: DEPTH fills the fields and
    // depth stores them, both for column 1.
    w.fillfields("DEPTH");
    EXPECT_EQ(w.checkDrawLeft->isChecked(), f.checked);
    EXPECT_EQ(w.checkDisplayWellKey->isChecked(), f.checked);
    w.SaveFields("depth");
    EXPECT_EQ(column(1).DrawLeft, f.written);
    EXPECT_EQ(column(1).ShowWellKey, f.written);
  }
  struct Choice {
    const char* justify;
    int button;
    const char* written;
  };
  // An empty text selects the first button, and a fraction is cut off and not rounded: 2.9 selects
  // button 2 and is written back as 2.
  const Choice choices[] = {{"", 0, "0"}, {"0", 0, "0"}, {"1", 1, "1"}, {"2", 2, "2"}, {"2.9", 2, "2"}};
  for (const Choice& c : choices) {
    SCOPED_TRACE(c.justify);
    column(1).Justify = c.justify;
    // The water side is tried along with the alignment: 1 comes back as 1, and an empty text comes
    // back as 0. For an empty justify the first character is the terminating zero, so the
    // comparison is still valid.
    column(1).WaterSide = c.justify[0] == '1' ? "1" : "";
    w.fillfields("Depth");
    EXPECT_TRUE(w.optJustify[c.button]->isChecked());
    w.SaveFields("Depth");
    EXPECT_EQ(column(1).Justify, c.written);
    EXPECT_EQ(column(1).WaterSide, c.justify[0] == '1' ? "1" : "0");
  }
  // Texts show exactly as stored, and an emptied field stores an empty text.
  column(1).Width = "2 cm";
  column(1).WaterSize = "";
  w.fillfields("Depth");
  EXPECT_EQ(w.txtWidth->text(), "2 cm");
  EXPECT_EQ(w.txtGroundwaterSize->text(), "");
  w.txtDefaultFontsize->clear();
  w.SaveFields("Depth");
  EXPECT_EQ(column(1).FontSize, "");
  // A name that matches no column writes only the chart margin.
  w.txtBlowCountChartMargin->setText("0.2 in");
  const std::string before = column(1).Width;
  w.SaveFields("No Such Column");
  EXPECT_EQ(tpl.BlowCountChartMargin, "0.2 in");
  EXPECT_EQ(column(1).Width, before);
}

TEST_F(ColumnSetup, ScreenTitleIsEditableOnlyForTypesThatShowIt) {
  struct Case {
    const char* type;
    bool enabled;
  };
  // The first five cases switch between enabled and disabled, so a field that kept its state from
  // the column before would be noticed.
  const Case cases[] = {{"4", true}, {"21", false}, {"17", true}, {"19", false}, {"5", true}, {"3", true},
                        {"9", false}, {"8", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    column(0).ColumnType = c.type;
    // fillfields finds its column by type name, so the name is asked for again after the type
    // number has changed.
    w.fillfields(column(0).getColumnType());
    EXPECT_EQ(w.txtTitle[2]->isEnabled(), c.enabled);
  }
}

TEST(ColumnSetupKeys, EscapeCancelsAndReturnPressesNothing) {
  TempDir dir;
  clsTemplateData tpl;
  tpl.OpenTemplate(qv::test::copyEditorFixture(dir.path()), false);
  frmEditColumns w;
  bool openAfterReturn = false;
  // Registered before initialize, which runs the window modally and returns when it has closed.
  qv::test::whenModalUp([&](QWidget* modal) {
    auto* window = qobject_cast<frmEditColumns*>(modal);
    ASSERT_NE(window, nullptr);
    window->txtWidth->setFocus();
    QTest::keyClick(window->txtWidth, Qt::Key_Return);
    // Sampled between the two keys, because Escape closes the window in any case. In a dialog
    // Return would normally press a default button.
    openAfterReturn = window->isVisible();
    window->cmdMoveDown->click();
    QTest::keyClick(window->txtWidth, Qt::Key_Escape);
  });
  w.initialize(tpl);
  EXPECT_TRUE(openAfterReturn);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), QDialog::Rejected);
}

TEST(ColumnSetupFile, EditedTemplateSavedAndReopenedHoldsWhatWasSet) {
  TempDir dir;
  const auto file = qv::test::copyEditorFixture(dir.path());
  qv::TemplateEditorWindows windows;
  // EditColumns reaches its window through this registration. It points to a local object, so it
  // is taken back before that object goes out of scope.
  qv::setTemplateEditors(&windows);
  {
    clsTemplateData tpl;
    tpl.OpenTemplate(file, false);
    qv::test::whenModalUp([](QWidget* modal) {
      auto* window = qobject_cast<frmEditColumns*>(modal);
      ASSERT_NE(window, nullptr);
      // Selecting by setCurrentRow instead of a click: Recovery moves up from row 3 to row 2,
      // ahead of Material Description. Row 1 of the other list is Depth, which takes the edits
      // below.
      window->listDisplayed->setCurrentRow(3);
      window->cmdMoveUp->click();
      window->listAvailable->setCurrentRow(1);
      window->txtWidth->setText("0.75 in");
      // The line break has to survive the trip through the XML file.
      window->txtTitle[0]->setPlainText("DEPTH\n(ft)");
      window->checkDrawGridlines->setChecked(true);
      window->optJustify[2]->setChecked(true);
      window->pbOK->click();
    });
    // True reports that the window was left with OK.
    EXPECT_TRUE(tpl.EditColumns());
    tpl.SaveTemplate();
  }
  qv::setTemplateEditors(nullptr);
  const std::string saved = qv::test::readFile(file);
  clsTemplateData again;
  again.OpenTemplate(file, false);
  EXPECT_EQ(again.Displayed, (std::vector<std::string>{"Depth", "Sample Type", "Recovery", "Material Description"}));
  EXPECT_EQ(again.Column[1].Width, "0.75 in");
  EXPECT_EQ(again.Column[1].EnglishTitle, "DEPTH\n(ft)");
  EXPECT_EQ(again.Column[1].DrawGridLines, "True");
  EXPECT_EQ(again.Column[1].Justify, "2");
  // The columns were laid out in the new order before the save.
  EXPECT_EQ(again.Column[1].x1, "0 in");
  // Saving what was just read must give the same bytes, so opening and saving a template does not
  // change it.
  again.SaveTemplate();
  EXPECT_EQ(qv::test::readFile(file), saved);
  // A separate XML parser reads the file as well. It must find the root Template with the
  // fixture's six columns, the duplicated type included.
  const auto parsed = qv::test::runCommand(
      "python3 -c " + qv::test::shellQuote("import sys, xml.etree.ElementTree as E; r = E.parse(sys.argv[1]).getroot(); "
                                           "print(r.tag, len(r.find('columns').findall('column')))") +
      " " + qv::test::shellQuote(file.string()));
  EXPECT_EQ(parsed.exitCode, 0) << parsed.output;
  EXPECT_EQ(parsed.output, "Template 6\n");
}

void typeInto(frmEditColumns& w, QLineEdit* field, const char* text) { qv::test::typeInto(w.TabPanel1, field, text); }

// Widths, sizes and line widths typed with a decimal comma, as on a German desktop, are stored
// with a point: the total counts the width as it will be stored, the columns are laid out with
// it, and the saved template holds it.
TEST(ColumnSetupFile, LengthsTypedWithADecimalCommaAreStoredWithAPoint) {
  TempDir dir;
  const auto file = qv::test::copyEditorFixture(dir.path());
  qv::TemplateEditorWindows windows;
  qv::setTemplateEditors(&windows);
  std::string total;
  {
    clsTemplateData tpl;
    tpl.OpenTemplate(file, false);
    // The fixture has no column of type 9, so one is appended to give the list the Well Log row
    // chosen further down.
    tpl.Column.emplace_back();
    tpl.Column.back().ColumnType = "9";
    qv::test::whenModalUp([&total](QWidget* modal) {
      auto* window = qobject_cast<frmEditColumns*>(modal);
      ASSERT_NE(window, nullptr);
      frmEditColumns& w = *window;
      clickRow(w.listAvailable, rowNamed(w.listAvailable, "Depth"));
      typeInto(w, w.txtWidth, "0,75 in");
      // Read while the text is still only typed: 4.5 in less Depth's old 0.5 in plus 0.75 in is
      // 4.75 in, so the total already understands the comma.
      total = w.lblTotalWidth->text().toStdString();
      typeInto(w, w.txtDefaultFontsize, "7,5");
      typeInto(w, w.txtDefaultLineWidth, "0,5 pt");
      typeInto(w, w.txtBlowCountChartMargin, "0,1 in");
      typeInto(w, w.txtDefaultLinewidthL, "0,02 in");
      // Copies the left line width into the columns at once, the appended well column included.
      // Depth's own fields are stored by the click on the next row.
      QTest::mouseClick(w.cmdLineWidth, Qt::LeftButton);
      clickRow(w.listAvailable, rowNamed(w.listAvailable, "Well Log"));
      typeInto(w, w.txtPipeWidth, "0,15 in");
      typeInto(w, w.txtGroundwaterSize, ",1 in");
      typeInto(w, w.txtGroundwaterOffset, "-0,05 in");
      // This text has a comma and a point, so the comma is no decimal sign and the text is kept as
      // typed. A lone comma becomes a point with nothing added around it: ",1 in" turns into ".1
      // in".
      typeInto(w, w.txtGroundwaterLinewidth, "1,000.5 in");
      QTest::mouseClick(w.pbOK, Qt::LeftButton);
    });
    EXPECT_TRUE(tpl.EditColumns());
    tpl.SaveTemplate();
  }
  qv::setTemplateEditors(nullptr);
  EXPECT_EQ(total, "All columns: 4.75 in/7.5 in");
  clsTemplateData again;
  again.OpenTemplate(file, false);
  const ::Column& depth = again.Column.at(1);
  EXPECT_EQ(depth.getColumnType(), "Depth");
  // The fields are joined with bars so that one comparison covers them and a failure shows them
  // together.
  EXPECT_EQ(depth.Width + "|" + depth.FontSize + "|" + depth.LineWidth, "0.75 in|7.5|0.5 pt");
  EXPECT_EQ(again.BlowCountChartMargin, "0.1 in");
  for (const ::Column& c : again.Column) EXPECT_EQ(c.LineWidthLeft, "0.02 in") << c.getColumnType();
  const ::Column& well = again.Column.back();
  EXPECT_EQ(well.PipeWidth + "|" + well.WaterSize + "|" + well.WaterOffset + "|" + well.WaterLineWidth,
            "0.15 in|.1 in|-0.05 in|1,000.5 in");
  // Sample Type, printed after Depth, starts where Depth's typed width ends.
  EXPECT_EQ(again.Column.at(2).getColumnType(), "Sample Type");
  // Compared in inches as a number with a small tolerance, since the position is computed and its
  // text may be written differently.
  EXPECT_NEAR(MiscExtends::ConvertUnits(again.Column.at(2).x1, MiscExtends::Inches), 0.75, 1e-9);
}

// "Left column at:" and "Center Columns" show the template's settings, which neither the window
// nor the template file keeps: what a user typed or ticked there would be gone when the window
// next opens. They take no typing and no click.
TEST(ColumnSetupFile, TheColumnsStartAndCentringShowButTakeNoInput) {
  TempDir dir;
  const auto file = qv::test::copyEditorFixture(dir.path());
  qv::TemplateEditorWindows windows;
  qv::setTemplateEditors(&windows);
  std::string typed;
  // Starts as true, the value that fails the check below, so the test cannot pass if the handler
  // did not run.
  bool ticked = true;
  {
    clsTemplateData tpl;
    tpl.OpenTemplate(file, false);
    qv::test::whenModalUp([&](QWidget* modal) {
      auto* window = qobject_cast<frmEditColumns*>(modal);
      ASSERT_NE(window, nullptr);
      frmEditColumns& w = *window;
      // A real click and real keys, because setText and setChecked would change the fields even
      // when they refuse input from a user.
      QTest::mouseClick(w.txtColStart, Qt::LeftButton);
      QTest::keyClicks(w.txtColStart, "2 in");
      typed = w.txtColStart->text().toStdString();
      QTest::mouseClick(w.checkCenterColumns, Qt::LeftButton);
      ticked = w.checkCenterColumns->isChecked();
      QTest::mouseClick(w.pbOK, Qt::LeftButton);
    });
    EXPECT_TRUE(tpl.EditColumns());
    // The template is checked before it is saved and again after reopening, so neither OK nor the
    // file may bring in another value.
    EXPECT_EQ(tpl.ColumnsStartAt, "0 in");
    EXPECT_EQ(tpl.CenterColumns, "false");
    tpl.SaveTemplate();
  }
  qv::setTemplateEditors(nullptr);
  EXPECT_EQ(typed, "0 in");
  EXPECT_FALSE(ticked);
  clsTemplateData again;
  again.OpenTemplate(file, false);
  EXPECT_EQ(again.ColumnsStartAt, "0 in");
  EXPECT_EQ(again.CenterColumns, "false");
}

TEST(ColumnSetupGrabs, EveryTabWithABlowAndAWellColumn) {
  TempDir dir;
  clsTemplateData tpl;
  tpl.OpenTemplate(qv::test::copyEditorFixture(dir.path()), false);
  // Types 4 and 9 are the blow count and well log columns that the last tab has settings for. They
  // are appended before showTemplate, which builds the rows.
  tpl.Column.emplace_back();
  tpl.Column.back().ColumnType = "4";
  tpl.Column.emplace_back();
  tpl.Column.back().ColumnType = "9";
  tpl.Column.back().PipeWidth = "0.15 in";
  frmEditColumns w;
  w.showTemplate(tpl);
  w.show();
  const char* names[] = {"titles", "width-and-lines", "groundwater"};
  w.listAvailable->setCurrentRow(rowNamed(w.listAvailable, "Material Description"));
  // The first three tabs are grabbed with the same column shown. The fourth depends on the
  // column's type and is taken separately, once for each of its two forms.
  for (int tab = 0; tab < 3; ++tab) {
    w.TabPanel1->setCurrentIndex(tab);
    qv::test::saveEditorGrab(&w, QStringLiteral("column-setup-%1").arg(QString::fromLatin1(names[tab])));
  }
  // The fourth tab stays in front from here on. isVisible() is true only when the parents of a
  // widget are visible too, so the frame checks below need it there.
  w.TabPanel1->setCurrentIndex(3);
  w.listAvailable->setCurrentRow(rowNamed(w.listAvailable, "Blow Counts"));
  EXPECT_EQ(w.TabPanel1->tabText(3), "Blow Counts");
  EXPECT_TRUE(w.frameBlowCounts->isVisible());
  EXPECT_FALSE(w.frameWellLog->isVisible());
  qv::test::saveEditorGrab(&w, QStringLiteral("column-setup-blow"));
  w.listAvailable->setCurrentRow(rowNamed(w.listAvailable, "Well Log"));
  EXPECT_EQ(w.TabPanel1->tabText(3), "Well Log");
  // Both frames share the tab, so choosing the well column has to hide the blow count frame as
  // well as show its own.
  EXPECT_TRUE(w.frameWellLog->isVisible());
  EXPECT_FALSE(w.frameBlowCounts->isVisible());
  EXPECT_EQ(w.txtPipeWidth->text(), "0.15 in");
  qv::test::saveEditorGrab(&w, QStringLiteral("column-setup-well"));
}

}  // namespace
