// The "Page Setup" window driven on the fixture template: what each tab shows, the buttons that
// change the template at once (title-block styles, Auto Layout), the key lists, what OK stores,
// and the edited template saved, reopened and printed.
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <sstream>

#include "FieldTyping.h"
#include "TemplateEditorTestSupport.h"
#include "app/frmFont.h"
#include "base/Host.h"
#include "model/MiscExtends.h"
#include "print/PrintFixture.h"
#include "support/PdfTools.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"
#include "template/TemplateEditors.h"
#include "template/clsTemplateData.h"
#include "ui/controls/PaperSizePopup.h"
#include "ui/controls/ZtLabel.h"
#include "ui/controls/ZtListBox.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/editors/KeyGrid.h"
#include "ui/editors/TemplateEditorWindows.h"
#include "ui/editors/frmEditPage.h"

namespace {

using qv::test::TempDir;

// Lengths are stored as text with a unit. Comparing them in inches within a tolerance keeps a
// check independent of how many decimals were written.
double in(const std::string& length) { return MiscExtends::ConvertUnits(length, MiscExtends::Inches); }

// Reads one divider row as its five cells, in the column order x1, y1, x2, y2, Width.
std::vector<std::string> row(const ZtListBox* list, int r) {
  std::vector<std::string> cells;
  for (int c = 0; c < 5; ++c) cells.push_back(list->Cell(r, c));
  return cells;
}

::PageItem& item(clsTemplateData& tpl, const std::string& type) {
  // Returns a reference into the template's own list, so a caller reads what the window has stored
  // by then. The exception ends a test whose template has no such item, instead of leaving it
  // without an object to refer to.
  for (::PageItem& i : *tpl.PageItem)
    if (i.Type == type) return i;
  throw std::runtime_error("no " + type);
}

// Shows a fresh copy of the fixture template in the window for each test. The window's layout
// controls are numbered 3 * page + section: page 0 is the key, 1 the first page and 2 the later
// ones, and section 0 is the title block, 1 the header block and 2 the log. Control 5 therefore
// belongs to section(1, 2).
class PageSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tests save the template back to its file, so they work on a copy in a temporary folder.
    file = qv::test::copyEditorFixture(dir.path());
    tpl.OpenTemplate(file, false);
    w.showTemplate(tpl);
    w.show();
  }
  ::Section& section(int page, int index) { return tpl.Page.at(page).Section.at(index); }

  // Members are destroyed in reverse order: the window goes before the template it was given, and
  // the folder with the file goes last.
  TempDir dir;
  qv::test::ScriptedDialogs dialogs;
  std::filesystem::path file;
  clsTemplateData tpl;
  frmEditPage w;
};

TEST_F(PageSetup, TabsShowTheTemplate) {
  EXPECT_EQ(w.windowTitle(), "Page Setup");
  EXPECT_EQ(w.size(), QSize(766, 629));
  QStringList tabs;
  for (int i = 0; i < w.TabStrip1->count(); ++i) tabs << w.TabStrip1->tabText(i);
  EXPECT_EQ(tabs, QStringList({"General", "Company Info", "Key Layout", "Page 1 Layout", "Page 2+ Layout", "Key Options"}));
  // General
  EXPECT_TRUE(w.checkPrintColor->isChecked());
  EXPECT_FALSE(w.checkPrintBackColor->isChecked());
  EXPECT_TRUE(w.checkSheetNumber->isChecked());
  EXPECT_EQ(w.txtSheetX->text(), "7.95 in");
  EXPECT_EQ(w.txtSheetY->text(), "1 in");
  EXPECT_EQ(w.pmSheetAlign->currentText(), "right");
  EXPECT_EQ(w.txtSheetFont->text(), "Arial, 8, Bold");
  EXPECT_EQ(w.txtFigureLabel->text(), "Figure");
  EXPECT_EQ(w.pmFigureAlign->currentText(), "center");
  EXPECT_EQ(w.txtFooterFont->text(), "Arial, 5, Regular");
  EXPECT_FALSE(w.checkLogo->isChecked());
  EXPECT_EQ(w.txtLogoFilename->text(), "logo.jpg");
  EXPECT_TRUE(w.checkSheetNumberOnPage[0]->isChecked());
  // Company Info: shows company info in a box of its own.
  EXPECT_TRUE(w.optTitleBlock[3]->isChecked());
  EXPECT_EQ(w.txtCompanyX1->text(), "0.55 in");
  EXPECT_EQ(w.txtCompanyY2->text(), "1.1 in");
  EXPECT_TRUE(w.txtCompanyInfo->toPlainText().startsWith("<b><12>Your Company"));
  // Layouts
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(w.pmDesignSize[p]->currentText(), "Letter");
    EXPECT_EQ(w.pmOutputSize[p]->currentText(), "Letter");
  }
  EXPECT_EQ(w.taLogAmount[1]->text(), "35");
  EXPECT_EQ(w.taColumnLength[2]->text(), "8 in");
  // isHidden is asked here rather than isVisible because fields on a tab that is not in front are
  // not visible either. This one is hidden by itself: the key has no log amount.
  EXPECT_TRUE(w.taLogAmount[0]->isHidden());
  EXPECT_FALSE(w.cbPrinted[1]->isChecked());
  EXPECT_TRUE(w.cbPrinted[4]->isChecked());
  EXPECT_EQ(w.taY2[4]->text(), "2.25 in");
  EXPECT_EQ(w.taLineWidth[5]->text(), "0.02 in");
  EXPECT_EQ(w.lbShapes[3]->ListCount(), int(section(1, 0).Shape.size()));
  // The next lines read the first shape, so an empty list has to stop the test here.
  ASSERT_GT(w.lbShapes[3]->ListCount(), 0);
  const ::Shape& first = section(1, 0).Shape[0];
  EXPECT_EQ(row(w.lbShapes[3], 0), (std::vector<std::string>{first.x1, first.y1, first.x2, first.y2, first.Width}));
  // Key Options: the notes and then five empty rows; the abbreviations in order.
  EXPECT_EQ(w.txtKeyTitle->text(), "Key to Log of Boring");
  // The four notes of the fixture fill rows 0 to 3, and rows 4 to 8 are empty for typing.
  EXPECT_EQ(w.gridKeyNotes->ListCount(), 4 + 5);
  EXPECT_EQ(w.gridKeyNotes->Cell(8, 0), "");
  EXPECT_EQ(w.gridKeyAbbreviations->ListCount(), 16);
  EXPECT_EQ(w.gridKeyAbbreviations->Cell(3, 0), "ft");
  EXPECT_EQ(w.gridKeyAbbreviations->Cell(3, 1), "Feet");
  EXPECT_EQ(w.txtKeyOtherTitle->text(), "OTHER SYMBOLS");
  EXPECT_EQ(w.txtKeyAbbr->text(), "FIELD AND LABORATORY TEST ABBREVIATIONS");
}

TEST_F(PageSetup, OpeningAndCancellingChangesNothing) {
  // The typed title gives Cancel something to discard.
  w.txtKeyTitle->setText("typed");
  QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
  tpl.SaveTemplate();
  const auto plain = qv::test::copyEditorFixture(dir.path(), "plain.tpl");
  clsTemplateData untouched;
  // The second copy goes through the same open and save, so whatever saving itself does to the
  // text is the same on both sides, and a difference can come only from the window.
  untouched.OpenTemplate(plain, false);
  untouched.SaveTemplate();
  EXPECT_EQ(qv::test::readFile(file), qv::test::readFile(plain));
}

// One title-block style and what its button must store: the position of the sheet number, the
// company box from left to right, the divider positions measured from the left edge of the block,
// and the panel number that holds the company info.
struct StyleCase {
  int style;
  double sheetX;
  const char* companyX1;
  const char* companyX2;
  std::vector<double> dividers;
  const char* panel;
};

TEST_F(PageSetup, StyleButtonsReLayTheTitleBlock) {
  // The block runs from 0.5 to 7.7 in, 7.2 wide. Style 1 has three panels of 2.4: the company
  // takes the third, from 0.5 + 4.8 = 5.3 to 7.7, and the sheet number is centred in the middle
  // one at 0.5 + 3.6 = 4.1. Style 0 has one divider at 4.1 and centres the sheet number in the
  // right part, at 0.5 + 4.1 + 1.55 = 6.15. Its company box has no width.
  const StyleCase cases[] = {
      {1, 4.1, "5.3 in", "7.7 in", {2.4, 4.8}, "3"},
      {2, 6.5, "2.9 in", "5.3 in", {4.8, 2.4}, "2"},
      {4, 4.1, "0.5 in", "2.9 in", {2.4, 4.8}, "1"},
      {0, 6.15, "0.5 in", "0.5 in", {4.1}, "1"},
  };
  // The cases run one after another on the same window, so each starts from the dividers of the
  // one before and shows that a style replaces them instead of adding to them.
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.style);
    // A Qt radio button takes clicks on its indicator and label, not on its whole area, so the
    // click is aimed 6 pixels from the left edge instead of at the centre.
    QTest::mouseClick(w.optTitleBlock[c.style], Qt::LeftButton, {}, QPoint(6, w.optTitleBlock[c.style]->height() / 2));
    ASSERT_TRUE(w.optTitleBlock[c.style]->isChecked());
    EXPECT_NEAR(in(item(tpl, "sheet").X1), c.sheetX, 1e-9);
    EXPECT_EQ(item(tpl, "sheet").Alignment, "center");
    EXPECT_EQ(w.txtSheetX->text().toStdString(), item(tpl, "sheet").X1);
    EXPECT_EQ(w.pmSheetAlign->currentText(), "center");
    EXPECT_EQ(w.txtCompanyX1->text(), c.companyX1);
    EXPECT_EQ(w.txtCompanyX2->text(), c.companyX2);
    EXPECT_EQ(tpl.TitleBlock->x1, c.companyX1);
    EXPECT_EQ(tpl.TitleBlock->y1, "0.4 in");
    EXPECT_EQ(tpl.TitleBlock->CompanyInfoPanel, c.panel);
    EXPECT_EQ(tpl.TitleBlock->ShowCompanyInfo, c.style == 0 ? "0" : "1");
    EXPECT_EQ(tpl.TitleBlock->NumPanels, "3");
    // The style is laid out on the key and on both kinds of log page, not just on the page in
    // view.
    for (int p = 0; p < 3; ++p) {
      const auto& shapes = section(p, 0).Shape;
      // The count must be right before the loop below indexes the expected dividers by shape.
      ASSERT_EQ(shapes.size(), c.dividers.size());
      for (std::size_t i = 0; i < shapes.size(); ++i) {
        EXPECT_NEAR(in(shapes[i].x1), c.dividers[i], 1e-9);
        // Equal ends make the divider vertical. The text is compared, so both ends must be written
        // the same way.
        EXPECT_EQ(shapes[i].x1, shapes[i].x2);
        EXPECT_EQ(shapes[i].y1, "0 in");
        EXPECT_NEAR(in(shapes[i].y2), 0.75, 1e-9);
        EXPECT_EQ(shapes[i].Width, "0.02 in");
      }
      EXPECT_EQ(w.lbShapes[3 * p]->ListCount(), int(c.dividers.size()));
    }
    EXPECT_EQ(tpl.Headers[3].align, "center");
    EXPECT_EQ(tpl.Headers[0].align, "left");
  }
  // The boring-name field's x1 is a bare number; its width carries the unit.
  EXPECT_EQ(tpl.Headers[3].x1, "4.1");
  // The loop ended with style 0, where the right part is 7.2 - 4.1 = 3.1 in wide.
  EXPECT_EQ(tpl.Headers[3].Width, "3.1 in");
  // The header and log regions keep their lines.
  EXPECT_TRUE(section(1, 2).Shape.empty() == (w.lbShapes[5]->ListCount() == 0));
}

TEST_F(PageSetup, CompanyBoxPresetAndDefaultText) {
  // Style 3 is the template's own: a click on the preset label re-lays nothing.
  const auto shapesBefore = section(1, 0).Shape.size();
  const std::string sheetBefore = item(tpl, "sheet").X1;
  // With style 3 already chosen the click just fills the company box with the preset position.
  QTest::mouseClick(w.Label17, Qt::LeftButton);
  EXPECT_EQ(section(1, 0).Shape.size(), shapesBefore);
  EXPECT_EQ(item(tpl, "sheet").X1, sheetBefore);
  EXPECT_EQ(w.txtCompanyX1->text(), "3.25 in");
  EXPECT_EQ(w.txtCompanyY1->text(), "10.05 in");
  EXPECT_EQ(w.txtCompanyX2->text(), "5.25 in");
  EXPECT_EQ(w.txtCompanyY2->text(), "10.7 in");
  // From another style the click re-lays style 3 first, then sets the preset.
  w.optTitleBlock[1]->click();
  QTest::mouseClick(w.Label17, Qt::LeftButton);
  EXPECT_TRUE(w.optTitleBlock[3]->isChecked());
  // Style 3 stores -1 as its panel, which is no panel of the block, since the company info stands
  // in a box of its own.
  EXPECT_EQ(tpl.TitleBlock->CompanyInfoPanel, "-1");
  // Style 1 had put two dividers here, so a single one proves that the block was laid out again.
  EXPECT_EQ(section(1, 0).Shape.size(), 1u);
  EXPECT_EQ(w.txtCompanyX1->text(), "3.25 in");

  // Other text goes in first, so that the button is seen to replace it.
  w.txtCompanyInfo->setPlainText("Old Company");
  QTest::mouseClick(w.PushButton2, Qt::LeftButton);
  EXPECT_EQ(w.txtCompanyInfo->toPlainText(),
            "<b><12>Your Company, LLC</12></b>\n<8>1001 Main Street\nYour City, State  00000\n(012) 345-6789</8>");
}

TEST_F(PageSetup, FontAndLogoButtonsAreAnswered) {
  // The answer has to be arranged before the click: the selector is modal, and the click does not
  // return until it has closed.
  qv::test::whenModalUp([](QWidget* modal) {
    auto* selector = qobject_cast<frmFont*>(modal);
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->cbFont->currentText(), "Arial");
    selector->cbFont->setCurrentText("Times");
    selector->comboFontSize->setCurrentText("10");
    selector->cbItalic->setChecked(true);
    selector->pbOK->click();
  });
  QTest::mouseClick(w.cmdFooterFont, Qt::LeftButton);
  // The chosen family, size and style come back joined in the same form that the selector was
  // given.
  EXPECT_EQ(w.txtFooterFont->text(), "Times, 10, Italic");
  // A label that holds no description goes to the selector as it is; without OK it comes back.
  w.txtFigureFont->setText("FontInfo");
  // Escape closes the selector without a choice, so the field must keep its text.
  qv::test::whenModalUp([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
  QTest::mouseClick(w.cmdFigureFont, Qt::LeftButton);
  EXPECT_EQ(w.txtFigureFont->text(), "FontInfo");

  // One scripted answer serves one request. The second click further down finds none left and
  // counts as cancelled.
  dialogs.answerFile(dir.path() / "logo.bmp");
  QTest::mouseClick(w.cmbPickFile, Qt::LeftButton);
  EXPECT_EQ(w.txtLogoFilename->text().toStdString(), (dir.path() / "logo.bmp").string());
  ASSERT_EQ(dialogs.fileRequests.size(), 1u);
  EXPECT_EQ(dialogs.fileRequests[0].title, "Logo Image File");
  EXPECT_EQ(dialogs.fileRequests[0].initialFolder, qv::specialFolder(qv::SpecialFolder::Documents));
  EXPECT_EQ(dialogs.fileRequests[0].extensions,
            (std::vector<std::string>{"jfif", "jpe", "jpeg", "jpg", "bmp", "dib"}));
  QTest::mouseClick(w.cmbPickFile, Qt::LeftButton);  // cancelled: nothing changes
  EXPECT_EQ(w.txtLogoFilename->text().toStdString(), (dir.path() / "logo.bmp").string());
}

TEST_F(PageSetup, AutoLayoutOfTheHeaderBlock) {
  // This field is on another tab. Auto Layout must neither store it nor overwrite it with the
  // template's value.
  w.txtKeyTitle->setText("TYPED, NOT STORED");
  w.taRadius[4]->setText("0.3 in");
  w.taX1[4]->setText("0.5 in");
  w.taY1[4]->setText("1.5 in");
  w.taX2[4]->setText("8 in");
  w.taY2[4]->setText("2.5 in");
  w.taLineWidth[4]->setText("0.01 in");
  // The box is 8 - 0.5 = 7.5 in wide and 1 in high. It is divided into three columns of 2.5 and
  // five rows of 0.2.
  QTest::mouseClick(w.cmdAutoLayout[4], Qt::LeftButton);
  QTest::mouseClick(w.cmdAutoLayout[4], Qt::LeftButton);  // twice: still one set of lines
  for (int p : {1}) {
    const ::Section& s = section(p, 1);
    EXPECT_EQ(s.x1, "0.5 in");
    EXPECT_EQ(s.y2, "2.5 in");
    EXPECT_EQ(s.Width, "0.01 in");
    ASSERT_EQ(s.Shape.size(), 6u);
    // Two vertical lines and four horizontal ones, measured from the corner of the box. The second
    // vertical line stops at 0.8, so in the bottom row the middle and right columns are one cell.
    const double expected[6][4] = {{2.5, 0, 2.5, 1},     {5, 0, 5, 0.8},       {0, 0.2, 7.5, 0.2},
                                   {0, 0.4, 7.5, 0.4}, {0, 0.6, 7.5, 0.6}, {0, 0.8, 7.5, 0.8}};
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(in(s.Shape[i].x1), expected[i][0], 1e-9);
      EXPECT_NEAR(in(s.Shape[i].y1), expected[i][1], 1e-9);
      EXPECT_NEAR(in(s.Shape[i].x2), expected[i][2], 1e-9);
      EXPECT_NEAR(in(s.Shape[i].y2), expected[i][3], 1e-9);
      EXPECT_EQ(s.Shape[i].Width, "0.01 in");
    }
  }
  // Every page's header block took the box.
  EXPECT_EQ(section(0, 1).y2, "2.5 in");
  EXPECT_EQ(section(2, 1).Shape.size(), 6u);
  // Control 7 is the header block of the later pages: the window shows the box there too, although
  // it was typed for page 1.
  EXPECT_EQ(w.taY2[7]->text(), "2.5 in");
  EXPECT_EQ(w.lbShapes[7]->ListCount(), 6);
  // Headers 4 to 17 fill the cells column by column, five to a column. Header 13 gives c = 1 and r
  // = 4, the bottom of the middle column. It runs on under the right column, which therefore holds
  // just the four headers 14 to 17.
  for (int p = 4; p <= 17; ++p) {
    SCOPED_TRACE(p);
    const ::Header& h = tpl.Headers[p];
    const int c = (p - 4) / 5, r = (p - 4) % 5;
    // A field begins 0.05 in inside its column and ends as far before the next, so it is 2.5 - 0.1
    // = 2.4 wide, and the joined cell 5 - 0.1 = 4.9.
    EXPECT_NEAR(in(h.x1), 0.05 + 2.5 * c, 1e-9);
    EXPECT_NEAR(in(h.y1), 0.2 * r, 1e-9);
    EXPECT_NEAR(in(h.Width), p == 13 ? 4.9 : 2.4, 1e-9);
    EXPECT_NEAR(in(h.Height), 0.2, 1e-9);
  }
  // Only what the layout changed is shown again.
  EXPECT_EQ(w.txtKeyTitle->text(), "TYPED, NOT STORED");
  EXPECT_EQ(w.taRadius[4]->text(), "0.3 in");
  // The log button copies its box and leaves the log's lines alone.
  const auto logLines = section(2, 2).Shape.size();
  w.taX1[5]->setText("0.6 in");
  // The box typed for page 1 must reach the key's log region as well, checked next through
  // section(0, 2).
  QTest::mouseClick(w.cmdAutoLayout[5], Qt::LeftButton);
  EXPECT_EQ(section(0, 2).x1, "0.6 in");
  EXPECT_EQ(section(2, 2).Shape.size(), logLines);
}

TEST_F(PageSetup, AutoLayoutOfTheTitleBlock) {
  // Control 6 is the title block of the later pages, so this layout starts from another page than
  // the header test, and the other two must still follow.
  w.taX1[6]->setText("0 in");
  w.taX2[6]->setText("7.2 in");
  w.taY1[6]->setText("9 in");
  w.taY2[6]->setText("10 in");
  w.taLineWidth[6]->setText("0.015 in");
  QTest::mouseClick(w.cmdAutoLayout[6], Qt::LeftButton);
  for (int p = 0; p < 3; ++p) {
    const ::Section& s = section(p, 0);
    ASSERT_EQ(s.Shape.size(), 1u);
    EXPECT_EQ(s.Shape[0].Type, "line");
    // The divider stands 4.1 in from the left edge of the block and runs its full height of 10 - 9
    // = 1 in.
    EXPECT_NEAR(in(s.Shape[0].x1), 4.1, 1e-9);
    EXPECT_EQ(s.Shape[0].x1, s.Shape[0].x2);
    EXPECT_EQ(s.Shape[0].y1, "0 in");
    EXPECT_NEAR(in(s.Shape[0].y2), 1, 1e-9);
    EXPECT_EQ(s.Shape[0].Width, "0.015 in");
    EXPECT_EQ(w.lbShapes[3 * p]->ListCount(), 1);
    EXPECT_EQ(w.taY1[3 * p]->text(), "9 in");
  }
  // Headers 0 to 2 share the left part: each is a third of the height and 4.1 - 0.1 = 4.0 in wide.
  for (int p = 0; p < 3; ++p) {
    EXPECT_NEAR(in(tpl.Headers[p].x1), 0.05, 1e-9);
    EXPECT_NEAR(in(tpl.Headers[p].y1), p / 3.0, 1e-9);
    EXPECT_NEAR(in(tpl.Headers[p].Height), 1 / 3.0, 1e-6);
    EXPECT_NEAR(in(tpl.Headers[p].Width), 4.0, 1e-9);
  }
  // Header 3 takes the right part, 7.2 - 4.1 = 3.1 in wide, and the upper half of the height.
  EXPECT_NEAR(in(tpl.Headers[3].x1), 4.1, 1e-9);
  EXPECT_EQ(tpl.Headers[3].y1, "0 in");
  EXPECT_NEAR(in(tpl.Headers[3].Height), 0.5, 1e-9);
  EXPECT_NEAR(in(tpl.Headers[3].Width), 3.1, 1e-9);
}

TEST(PageSetupFewHeaders, LayoutsPassOverHeaderPositionsTheTemplateLacks) {
  TempDir dir;
  clsTemplateData tpl;
  tpl.OpenTemplate(qv::test::copyEditorFixture(dir.path()), false);
  // Two headers are left, while the layouts below place headers up to position 17.
  tpl.Headers.resize(2);
  frmEditPage w;
  w.showTemplate(tpl);
  w.optTitleBlock[1]->click();
  EXPECT_EQ(tpl.Headers[0].Width, "2.4 in");
  EXPECT_EQ(tpl.TitleBlock->CompanyInfoPanel, "3");
  // Button 3 lays out the title block of page 1 and button 4 its header block, so both kinds of
  // layout meet the short list.
  w.cmdAutoLayout[3]->click();
  w.cmdAutoLayout[4]->click();
  // Missing positions are passed over. They are not created on the way.
  EXPECT_EQ(tpl.Headers.size(), 2u);
  // Style 1 had drawn two dividers. Auto Layout of the title block puts a single one in their
  // place.
  EXPECT_EQ(tpl.Page[1].Section[0].Shape.size(), 1u);
}

TEST_F(PageSetup, AbbreviationsAreAddedDeletedAndDragged) {
  KeyGrid* grid = w.gridKeyAbbreviations;
  // The grid's own tab has to be in front, because the clicks and drops below aim at rows as they
  // are laid out on screen.
  w.TabStrip1->setCurrentIndex(5);
  // "+" without a selection, and with the first row selected, inserts at the top.
  grid->clearSelection();
  QTest::mouseClick(w.pbAddAbbreviation, Qt::LeftButton);
  EXPECT_EQ(grid->Cell(0, 0), "Abbr");
  EXPECT_EQ(grid->Cell(0, 1), "");
  grid->selectRow(0);
  QTest::mouseClick(w.pbAddAbbreviation, Qt::LeftButton);
  // Sixteen abbreviations and two new rows make 18, which moves "ft" from row 3 to row 5.
  EXPECT_EQ(grid->ListCount(), 18);
  EXPECT_EQ(grid->Cell(1, 0), "Abbr");
  // With the row of "ft" selected the new row stands above it.
  const int ft = 5;
  ASSERT_EQ(grid->Cell(ft, 0), "ft");
  grid->selectRow(ft);
  QTest::mouseClick(w.pbAddAbbreviation, Qt::LeftButton);
  EXPECT_EQ(grid->Cell(ft, 0), "Abbr");
  EXPECT_EQ(grid->Cell(ft + 1, 0), "ft");

  // "-" asks first; Cancel keeps the row, the named button deletes it.
  grid->selectRow(ft + 1);
  // The answer is queued by the caption of the button and has to be in place before the click that
  // asks.
  dialogs.answer("Cancel");
  QTest::mouseClick(w.pbDeleteAbbreviation, Qt::LeftButton);
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].title, "Key Abbreviation Will Be Deleted");
  EXPECT_EQ(dialogs.questions[0].message, "The abbreviation ft is about to be deleted.");
  EXPECT_EQ(dialogs.questions[0].explanation, "This will permanently delete this abbreviation from this template");
  EXPECT_EQ(dialogs.questions[0].actionCaption, "Delete ft");
  EXPECT_EQ(dialogs.questions[0].icon, 1);
  EXPECT_EQ(grid->Cell(ft + 1, 0), "ft");
  // Cancel left the row selected, so the second click asks about the same abbreviation.
  dialogs.answer("Delete ft");
  QTest::mouseClick(w.pbDeleteAbbreviation, Qt::LeftButton);
  EXPECT_NE(grid->Cell(ft + 1, 0), "ft");
  // The third added row made 19, and the deletion brings it back to 18.
  EXPECT_EQ(grid->ListCount(), 18);
  // An empty abbreviation is named with nothing between the blanks.
  grid->setCell(0, 0, "");
  grid->selectRow(0);
  dialogs.answer("Cancel");
  // This question is cancelled too, so the row with the empty abbreviation stays in the grid. It
  // matters again when OK stores the rows.
  QTest::mouseClick(w.pbDeleteAbbreviation, Qt::LeftButton);
  EXPECT_EQ(dialogs.questions.back().message, "The abbreviation  is about to be deleted.");
  EXPECT_EQ(dialogs.questions.back().actionCaption, "Delete ");
  // "-" without a selection asks nothing.
  grid->clearSelection();
  QTest::mouseClick(w.pbDeleteAbbreviation, Qt::LeftButton);
  // Three questions so far: the cancelled one, the deletion and the one for the empty
  // abbreviation.
  EXPECT_EQ(dialogs.questions.size(), 3u);

  // A Control-click opens no editor; a plain click does.
  const QPoint cell = grid->visualRect(grid->model()->index(3, 1)).center();
  // A Control-click begins a drag in this grid, so it must not open an editor in the cell.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, cell);
  auto editorOpen = [grid] {
    // An editor counts as open while it is visible, so one that is closed but still a child of the
    // viewport is passed over.
    for (QPlainTextEdit* e : grid->viewport()->findChildren<QPlainTextEdit*>())
      if (e->isVisible()) return true;
    return false;
  };
  EXPECT_FALSE(editorOpen());
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
  EXPECT_TRUE(editorOpen());
  // The editor has to be closed before the rows are dragged.
  for (QPlainTextEdit* e : grid->viewport()->findChildren<QPlainTextEdit*>())
    if (e->isVisible()) QTest::keyClick(e, Qt::Key_Escape);

  // The row dragged with Control held is dropped two rows further down.
  const std::string moved = grid->Cell(2, 0);
  const std::string movedDescription = grid->Cell(2, 1);
  // The drag data cover both columns, so the description travels with its abbreviation. The caller
  // owns the object mimeData returns, and it is deleted after the drop.
  QMimeData* data = grid->model()->mimeData({grid->model()->index(2, 0), grid->model()->index(2, 1)});
  const QPoint below = grid->visualRect(grid->model()->index(4, 0)).center() + QPoint(0, 4);
  // The drag is sent as the events a view receives from the system, in their order: enter, move,
  // drop. No mouse is involved, so the test does not depend on the platform's own drag loop.
  QDragEnterEvent enter(below, Qt::MoveAction, data, Qt::LeftButton, Qt::ControlModifier);
  QApplication::sendEvent(grid->viewport(), &enter);
  QDragMoveEvent move(below, Qt::MoveAction, data, Qt::LeftButton, Qt::ControlModifier);
  QApplication::sendEvent(grid->viewport(), &move);
  QDropEvent drop(below, Qt::MoveAction, data, Qt::LeftButton, Qt::ControlModifier);
  QApplication::sendEvent(grid->viewport(), &drop);
  delete data;
  // Taking row 2 out moves the old rows 3 and 4 up by one, and the dragged row lands at index 4.
  EXPECT_EQ(grid->Cell(4, 0), moved);
  EXPECT_EQ(grid->Cell(4, 1), movedDescription);
  // An unchanged count shows that the row was moved and not copied.
  EXPECT_EQ(grid->ListCount(), 18);

  // OK stores the rows with an abbreviation, in their new order.
  QTest::mouseClick(w.cmdOK, Qt::LeftButton);
  const ::TextBox* box = nullptr;
  for (const ::TextBox& b : tpl.Page[0].TextBox)
    if (b.Type == "abbreviations") box = &b;
  ASSERT_NE(box, nullptr);
  // Of the 18 rows, row 0 was emptied above and is not stored, which leaves 17.
  EXPECT_EQ(box->Item.size(), 17u);
  // Without the empty row 0, everything after it moves up by one, from grid row 4 to item 3.
  EXPECT_EQ(box->Item[3].Label, moved);
}

TEST_F(PageSetup, OkStoresEveryTabAsTyped) {
  w.checkPrintBackColor->setChecked(true);
  // The blanks around the length are part of the test: OK must store them unchanged.
  w.txtSheetY->setText(" 10.5 in ");
  w.checkSheetNumberOnPage[1]->setChecked(false);
  w.checkLogo->setChecked(false);
  w.txtLogoWidth->setText("2 cm");
  w.pmFooterAlign->setCurrentText("center");
  w.checkFreeFormProjectInfo->setChecked(true);
  w.pmOutputSize[2]->setCurrentText("A4R");
  w.taMinorTicksPerMajor[0]->setText("4");
  w.taColumnTop[1]->setText("1 in");
  w.txtKeyColumnTitle->setText("COLUMNS");
  w.txtKeyOtherTitle->setText("SYMBOLS");
  w.checkUsedSamplers->setChecked(true);
  // Divider rows: a typed one is kept as typed, an all-empty one is not a line.
  ZtListBox* lines = w.lbShapes[5];
  // Control 5 is the log region of page 1. Its old lines go first, so that the counts below depend
  // just on the three rows added here.
  lines->DeleteAllRows();
  lines->AddRow({"1 in", "", "", "", ""});
  lines->AddRow({"", "", "", "", ""});
  lines->AddRow({"2 in", "0 in", "2 in", "8 in", "0.01 in"});
  // Notes: rows 1 and 3 hold text, row 2 none; a row of blanks counts as text.
  w.gridKeyNotes->DeleteAllRows();
  for (const char* note : {"first", "", "third", "  "}) w.gridKeyNotes->AddRow(note);
  QTest::mouseClick(w.cmdOK, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());

  EXPECT_TRUE(tpl.printBackColor);
  EXPECT_EQ(item(tpl, "sheet").Y1, " 10.5 in ");
  // One entry for each of the three pages. The middle one was unticked above.
  EXPECT_EQ(item(tpl, "sheet").ShowOnPage, (std::vector<std::string>{"True", "False", "True"}));
  EXPECT_EQ(item(tpl, "logo").Enabled, "0");
  EXPECT_EQ(item(tpl, "logo").Width, "2 cm");
  EXPECT_EQ(item(tpl, "sheet").Enabled, "1");
  EXPECT_EQ(item(tpl, "footer").Alignment, "center");
  EXPECT_EQ(tpl.TitleBlock->FreeFormProjectInfo, "1");
  EXPECT_EQ(tpl.Page[2].PaperSizeOutput(), "A4R");
  EXPECT_EQ(tpl.Page[1].PaperSizeOutput(), "Letter");
  EXPECT_EQ(tpl.Page[0].MinorTicksPerMajor, "4");
  EXPECT_EQ(section(1, 2).ColumnTop, "1 in");
  // The column title belongs to the key, so OK stores it in page 0 and leaves the log region of
  // page 1 alone.
  EXPECT_EQ(section(0, 2).columnDescriptionsTitle, "COLUMNS");
  EXPECT_NE(section(1, 2).columnDescriptionsTitle, "COLUMNS");
  EXPECT_TRUE(tpl.Page[0].AutoSamplers);
  // Three rows were given, and the one without any text is dropped. The half-filled row stays,
  // with its empty cells stored as empty.
  ASSERT_EQ(section(1, 2).Shape.size(), 2u);
  EXPECT_EQ(section(1, 2).Shape[0].x1, "1 in");
  EXPECT_EQ(section(1, 2).Shape[0].y1, "");
  EXPECT_EQ(section(1, 2).Shape[1].y2, "8 in");
  EXPECT_EQ(section(1, 2).Shape[1].Type, "line");
  const ::TextBox* notes = nullptr;
  for (const ::TextBox& b : tpl.Page[0].TextBox)
    if (b.Type == "notes") notes = &b;
  ASSERT_NE(notes, nullptr);
  // The empty second row is left out, but a note keeps the number of its row as its label: the
  // third row is stored as item 1 with the label 3.
  ASSERT_EQ(notes->Item.size(), 3u);
  EXPECT_EQ(notes->Item[0].Label, "1");
  EXPECT_EQ(notes->Item[1].Label, "3");
  EXPECT_EQ(notes->Item[1].Description, "third");
  EXPECT_EQ(notes->Item[2].Description, "  ");
  for (const ::SymbolLegend& legend : tpl.Page[0].SymbolLegend)
    if (legend.Type == "other") EXPECT_EQ(legend.Title, "SYMBOLS");
}

void typeInto(frmEditPage& w, QLineEdit* field, const char* text) { qv::test::typeInto(w.TabStrip1, field, text); }

// On a desktop whose decimal mark is a comma a length is typed "0,25 in", which the printing
// reads as 0: OK stores it with a point, in the template and its file. Labels stay as typed.
TEST_F(PageSetup, ALengthTypedWithADecimalCommaIsStoredWithAPoint) {
  // One field with the text typed and the text expected. stored is a function and not a value,
  // because it is called after OK and once more on the reopened template.
  struct Case {
    QLineEdit* field;
    const char* typed;
    std::function<std::string(clsTemplateData&)> stored;
    const char* kept;
  };
  // A single comma between or before digits becomes a point, and the unit stays: ",1 in" gives ".1
  // in" without a leading zero. "1,000.5 in" already has a point and is kept, and "1,5" as a
  // figure label is text, not a length.
  const Case cases[] = {
      {w.txtSheetRotation, "-0,5", [](clsTemplateData& t) { return item(t, "sheet").Rotate; }, "-0.5"},
      {w.txtFooterY, "0,25 in", [](clsTemplateData& t) { return item(t, "footer").Y1; }, "0.25 in"},
      {w.txtLogoWidth, "2,5 cm", [](clsTemplateData& t) { return item(t, "logo").Width; }, "2.5 cm"},
      {w.txtFigureLabel, "1,5", [](clsTemplateData& t) { return item(t, "figure").Label; }, "1,5"},
      {w.txtCompanyY2, "10,7 in", [](clsTemplateData& t) { return t.TitleBlock->y2; }, "10.7 in"},
      {w.taColumnTop[1], "0,25 in", [](clsTemplateData& t) { return t.Page[1].Section[2].ColumnTop; }, "0.25 in"},
      {w.taColumnLength[2], "8,5 in", [](clsTemplateData& t) { return t.Page[2].Section[2].ColumnLength; },
       "8.5 in"},
      {w.taLogAmount[1], "22,5", [](clsTemplateData& t) { return t.Page[1].LogAmount; }, "22.5"},
      {w.taTickInterval[2], "2,5", [](clsTemplateData& t) { return t.Page[2].TickInterval; }, "2.5"},
      {w.taX2[5], "7,75 in", [](clsTemplateData& t) { return t.Page[1].Section[2].x2; }, "7.75 in"},
      {w.taLineWidth[5], "0,25 pt", [](clsTemplateData& t) { return t.Page[1].Section[2].Width; }, "0.25 pt"},
      {w.taRadius[3], ",1 in", [](clsTemplateData& t) { return t.Page[1].Section[0].Radius; }, ".1 in"},
      {w.taY1[8], "1,000.5 in", [](clsTemplateData& t) { return t.Page[2].Section[2].y1; }, "1,000.5 in"},
      {w.txtLogSpacing, "0,15 in", [](clsTemplateData& t) { return t.Page[0].SpaceBetween; }, "0.15 in"},
  };
  // The fields are typed on several tabs before one OK stores them together.
  for (const Case& c : cases) typeInto(w, c.field, c.typed);
  ZtListBox* lines = w.lbShapes[5];
  lines->DeleteAllRows();
  // Divider cells go through the same conversion as the single fields.
  lines->AddRow({"2,5 in", "0 in", "2,5 in", "8 in", "0,01 in"});
  QTest::mouseClick(w.cmdOK, Qt::LeftButton);
  ASSERT_FALSE(w.isVisible());
  tpl.SaveTemplate();
  clsTemplateData again;
  again.OpenTemplate(file, false);
  // The same checks run on the template in memory and on the one read back, which shows whether a
  // fault lies in storing or in saving.
  for (clsTemplateData* t : {&tpl, &again}) {
    SCOPED_TRACE(t == &tpl ? "stored" : "saved and reopened");
    for (const Case& c : cases) EXPECT_EQ(c.stored(*t), c.kept) << c.typed;
    ASSERT_EQ(t->Page[1].Section[2].Shape.size(), 1u);
    const ::Shape& line = t->Page[1].Section[2].Shape[0];
    // Joining the five parts into one text shows the whole line when a part differs.
    EXPECT_EQ(line.x1 + "|" + line.y1 + "|" + line.x2 + "|" + line.y2 + "|" + line.Width,
              "2.5 in|0 in|2.5 in|8 in|0.01 in");
  }
}

// The buttons that store the boxes at once take a typed comma as the point too: Auto Layout lays
// the header block out over the typed width, and a style keeps the company box as typed.
TEST_F(PageSetup, AutoLayoutAndStylesStoreATypedDecimalCommaWithAPoint) {
  w.taX1[4]->setText("0.5 in");
  w.taY1[4]->setText("1.5 in");
  // The comma must be understood before the layout is calculated: 8.5 - 0.5 = 8 in gives columns
  // of 8 / 3, and 2.5 - 1.5 = 1 in gives the height of the first line.
  typeInto(w, w.taX2[4], "8,5 in");
  typeInto(w, w.taY2[4], "2,5 in");
  typeInto(w, w.taLineWidth[4], "0,01 in");
  QTest::mouseClick(w.cmdAutoLayout[4], Qt::LeftButton);
  const ::Section& s = section(1, 1);
  EXPECT_EQ(s.x2 + "|" + s.y2 + "|" + s.Width, "8.5 in|2.5 in|0.01 in");
  ASSERT_EQ(s.Shape.size(), 6u);
  EXPECT_NEAR(in(s.Shape[0].x1), 8.0 / 3, 1e-9);
  EXPECT_NEAR(in(s.Shape[0].y2), 1, 1e-9);
  EXPECT_EQ(s.Shape[0].Width, "0.01 in");
  // A column less 0.05 in on both sides, as in the other layout of this block.
  EXPECT_NEAR(in(tpl.Headers[4].Width), 8.0 / 3 - 0.1, 1e-9);

  // Style 3 keeps the company box as typed.
  w.optTitleBlock[1]->click();
  // Typed while style 1 is chosen, so the click on style 3 is a real change and stores the box.
  typeInto(w, w.txtCompanyX1, "3,25 in");
  typeInto(w, w.txtCompanyY1, "10,05 in");
  QTest::mouseClick(w.optTitleBlock[3], Qt::LeftButton, {}, QPoint(6, w.optTitleBlock[3]->height() / 2));
  ASSERT_TRUE(w.optTitleBlock[3]->isChecked());
  // Style buttons change the template at once, so Cancel does not take the box back.
  QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
  EXPECT_EQ(tpl.TitleBlock->x1, "3.25 in");
  EXPECT_EQ(tpl.TitleBlock->y1, "10.05 in");
}

TEST(PageSetupPaper, APaperTheListLacksIsKept) {
  TempDir dir;
  clsTemplateData tpl;
  tpl.OpenTemplate(qv::test::copyEditorFixture(dir.path()), false);
  // "ledger" is not in the list, while "a4r" differs from an entry just by its case.
  tpl.Page[1].PaperSizeDesign("ledger");
  tpl.Page[2].PaperSizeOutput("a4r");
  frmEditPage w;
  w.showTemplate(tpl);
  // No entry is selected for the unknown paper, and OK must then leave the stored name alone
  // instead of writing an empty one.
  EXPECT_EQ(w.pmDesignSize[1]->currentIndex(), -1);
  EXPECT_EQ(w.pmOutputSize[2]->currentText(), "A4R");
  w.cmdOK_Action();
  EXPECT_EQ(tpl.Page[1].PaperSizeDesign(), "ledger");
  // A paper found without regard to case is stored in the spelling of the list.
  EXPECT_EQ(tpl.Page[2].PaperSizeOutput(), "A4R");
}

TEST(PageSetupStyles, ShownStyleFollowsTheTitleBlockAndFillingChangesNothing) {
  // The two title-block settings as the file may hold them, the style button that must be checked,
  // and whether the button of style 0 can be used.
  struct Case {
    const char* show;
    const char* panel;
    int selected;
    bool enabled;
  };
  // Without company info the panel does not matter, and style 0 is shown. Otherwise panel 1 gives
  // style 4, 2 gives style 2 and -2 gives style 5, with button 0 disabled. Other texts, such as an
  // empty one or " 2" with its blank, fall back to style 1. "true" counts as "1" in either case.
  const Case cases[] = {{"0", "-2", 0, true}, {"1", "-2", 5, false}, {"true", "3", 1, true},
                        {"1", "", 1, true},   {"1", "1", 4, true},   {"TRUE", "2", 2, true}, {"1", " 2", 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.show) + "/" + c.panel);
    TempDir dir;
    const auto file = qv::test::copyEditorFixture(dir.path());
    clsTemplateData tpl;
    tpl.OpenTemplate(file, false);
    tpl.TitleBlock->ShowCompanyInfo = c.show;
    tpl.TitleBlock->CompanyInfoPanel = c.panel;
    const auto shapes = tpl.Page[1].Section[0].Shape.size();
    frmEditPage w;
    w.showTemplate(tpl);
    EXPECT_TRUE(w.optTitleBlock[c.selected]->isChecked());
    EXPECT_EQ(w.optTitleBlock[0]->isEnabled(), c.enabled);
    // Checking a button while the window is filled must not act like a click, which would rewrite
    // the panel and lay out the dividers again.
    EXPECT_EQ(tpl.TitleBlock->CompanyInfoPanel, c.panel);
    EXPECT_EQ(tpl.Page[1].Section[0].Shape.size(), shapes);
  }
}

TEST(PageSetupKeys, EscapeCancelsAndReturnPressesNothing) {
  TempDir dir;
  clsTemplateData tpl;
  tpl.OpenTemplate(qv::test::copyEditorFixture(dir.path()), false);
  frmEditPage w;
  // Recorded inside the handler, while the window is still up. By the time initialize returns,
  // Escape has closed it.
  bool openAfterReturn = false;
  qv::test::whenModalUp([&](QWidget* modal) {
    auto* window = qobject_cast<frmEditPage*>(modal);
    ASSERT_NE(window, nullptr);
    window->txtKeyTitle->setFocus();
    window->txtKeyTitle->setText("typed");
    QTest::keyClick(window->txtKeyTitle, Qt::Key_Return);
    openAfterReturn = window->isVisible();
    QTest::keyClick(window->txtKeyTitle, Qt::Key_Escape);
  });
  // initialize runs the window modally and returns once it is closed, so the handler above has to
  // be in place first.
  w.initialize(tpl);
  EXPECT_TRUE(openAfterReturn);
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_EQ(tpl.Page[0].KeyTitle, "Key to Log of Boring");
}

TEST(PageSetupGrabs, EveryTab) {
  TempDir dir;
  clsTemplateData tpl;
  tpl.OpenTemplate(qv::test::copyEditorFixture(dir.path()), false);
  frmEditPage w;
  w.showTemplate(tpl);
  w.show();
  const char* names[6] = {"general", "company-info", "key-layout", "page1-layout", "page2-layout", "key-options"};
  for (int i = 0; i < 6; ++i) {
    // The names above stand in the order of the tabs, so the same index picks the tab and its
    // picture.
    w.TabStrip1->setCurrentIndex(i);
    qv::test::saveEditorGrab(&w, QStringLiteral("page-setup-%1").arg(QString::fromLatin1(names[i])));
  }
}

class PageSetupPrint : public qv::test::PrintFixture {};

// Words of pdftotext's bounding-box output with their left and top in points.
struct Word {
  std::string text;
  double x, y;
};
// Asks pdftotext for one page, by giving it as both first and last, and reads the words from the
// standard output named by the closing dash. Positions are in points, with y counted from the top
// of the page.
std::vector<Word> words(const std::filesystem::path& pdf, int page) {
  const auto r = qv::test::runCommand("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) +
                                      " " + qv::test::shellQuote(pdf.string()) + " -");
  std::vector<Word> out;
  // Captures the left, the top and the text. The right and bottom must be there for a match but
  // are not kept.
  const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="[0-9.]+">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(r.output.begin(), r.output.end(), word); it != std::sregex_iterator(); ++it)
    out.push_back({(*it)[3], std::stod((*it)[1]), std::stod((*it)[2])});
  return out;
}
// Returns the first word with exactly this text, or null. The pointer leads into the caller's
// list, which has to outlive it.
const Word* find(const std::vector<Word>& ws, const std::string& text) {
  for (const Word& w : ws)
    if (w.text == text) return &w;
  return nullptr;
}

TEST_F(PageSetupPrint, EditedTemplateSavesReopensAndPrintsWhereItWasMoved) {
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are needed";
  const auto file = qv::test::copyEditorFixture(dir_.path());
  qv::TemplateEditorWindows windows;
  // The template opens its page window through the editors registered here. They are taken out
  // again below, before windows goes out of scope and would leave a dangling pointer.
  qv::setTemplateEditors(&windows);
  {
    clsTemplateData tpl;
    tpl.OpenTemplate(file, false);
    qv::test::whenModalUp([](QWidget* modal) {
      auto* window = qobject_cast<frmEditPage*>(modal);
      ASSERT_NE(window, nullptr);
      window->txtSheetX->setText("1 in");
      window->txtSheetY->setText("10.2 in");
      window->pmSheetAlign->setCurrentText("left");
      window->txtFooterX->setText("5 in");
      window->txtFooterY->setText("0.25 in");
      window->txtFigureX->setText("1 in");
      window->txtFigureY->setText("0.25 in");
      window->pmFigureAlign->setCurrentText("left");
      window->txtFigureLabel->setText("Plate");
      window->cmdOK->click();
    });
    // EditPage opens the window modally and gives true after OK, so the edits are in the template
    // on return.
    EXPECT_TRUE(tpl.EditPage());
    // The description is put before the depth here. The printed column titles are checked against
    // this order at the end.
    tpl.Displayed = {"Material Description", "Depth", "Sample Type", "Recovery"};
    tpl.SaveTemplate();
  }
  qv::setTemplateEditors(nullptr);
  // The file as first saved. After reopening and saving again it must be identical, or something
  // was lost or changed on reading.
  const std::string saved = qv::test::readFile(file);
  {
    clsTemplateData again;
    again.OpenTemplate(file, false);
    EXPECT_EQ(item(again, "sheet").X1, "1 in");
    EXPECT_EQ(item(again, "figure").Label, "Plate");
    again.SaveTemplate();
  }
  if (qv::test::readFile(file) != saved) {
    // The first text is written out just for the failure, so that the message can show the
    // differing lines instead of two whole files.
    qv::test::writeFile(dir_.path() / "first.tpl", saved);
    ADD_FAILURE() << qv::test::runCommand("diff " + qv::test::shellQuote((dir_.path() / "first.tpl").string()) + " " +
                                          qv::test::shellQuote(file.string()))
                         .output;
  }
  // Reads the position with Python's XML parser, so that the file is also checked by a reader
  // other than the program's own.
  const auto parsed = qv::test::runCommand(
      "python3 -c " +
      qv::test::shellQuote("import sys, xml.etree.ElementTree as E; r = E.parse(sys.argv[1]).getroot(); "
                           "print(r.find('pageitems').find('sheet').get('x1'))") +
      " " + qv::test::shellQuote(file.string()));
  EXPECT_EQ(parsed.output, "1 in\n");

  auto j = job(sampleProject(), 0, 0, file);
  j->Run();
  ASSERT_FALSE(j->Failed) << (dialogs_.messages.empty() ? "" : dialogs_.messages.back());
  ASSERT_EQ(opened.size(), 1u);
  const auto check = qv::test::qpdfCheck(opened[0]);
  EXPECT_TRUE(check.ok) << check.output;
  const auto page = words(opened[0], 1);
  const Word* sheet = find(page, "Sheet");
  ASSERT_NE(sheet, nullptr);
  // One inch is 72 points. The word is aligned left, so its left edge must lie there within 3
  // points.
  EXPECT_NEAR(sheet->x, 72, 3);
  // 10.2 in is 734.4 points from the top. The wider margin of 12 leaves room for the height of the
  // letters around that position.
  EXPECT_NEAR(sheet->y, 10.2 * 72, 12);
  const Word* plate = find(page, "Plate");
  ASSERT_NE(plate, nullptr);
  EXPECT_NEAR(plate->x, 72, 3);
  // The figure label was moved to 0.25 in, 18 points, so it must be printed in the top half inch.
  EXPECT_LT(plate->y, 0.5 * 72);
  // The footer names the template file.
  const Word* footer = find(page, "editors.tpl");
  // The name may be printed as part of a longer word, such as a path. In that case the word
  // containing it is taken.
  if (!footer) {
    for (const Word& w : page)
      if (w.text.find("editors.tpl") != std::string::npos) footer = &w;
  }
  ASSERT_NE(footer, nullptr);
  EXPECT_LT(footer->y, 0.5 * 72);
  // The column titles follow the new order: the description before the depth.
  const Word* description = find(page, "MATERIAL");
  const Word* depth = find(page, "Depth");
  ASSERT_NE(description, nullptr);
  ASSERT_NE(depth, nullptr);
  EXPECT_LT(description->x, depth->x);
}

}  // namespace
