// The "Modify Header Text" window: what it shows of a header, what OK stores, and that it is left
// through OK alone.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "TemplateEditorTestSupport.h"
#include "template/Header.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/editors/frmCustomHeader.h"

namespace {

// The mixed-case "Arial" and "Center" and the lower-case "true" are readable values that differ
// from the forms OK writes ("arial", "center", "True"), so a test can tell a rewritten property
// from an untouched one. FontBold, Multiline, RightSide, Label and ScreenCaptionIndex have no
// field in the window.
Header sampleHeader() {
  Header h;
  h.ScreenLabel = "Boring No.";
  h.EnglishLabel = "BORING";
  h.MetricLabel = "SONDAGE";
  h.x1 = "0.2333 in";
  h.y1 = "0.1 in";
  h.Width = "2.35 in";
  h.Height = "0.4 in";
  h.FontName = "Arial";
  h.FontSize = "8";
  h.ValueFontSize = "9 pt";
  h.align = "Center";
  h.Enabled = "true";
  h.FontBold = "false";
  h.Multiline = "true";
  h.RightSide = "1";
  h.Label = "kept";
  h.ScreenCaptionIndex = "4";
  return h;
}

// SetData ties the window to the caller's header: OK writes into h itself and nothing is fetched
// back. The header is therefore declared before the window, so that it outlives it.
TEST(CustomHeader, ShowsTheHeaderAndOkRewritesEveryShownProperty) {
  Header h = sampleHeader();
  frmCustomHeader w;
  EXPECT_EQ(w.windowTitle(), "Modify Header Text");
  EXPECT_EQ(w.size(), QSize(418, 514));
  EXPECT_EQ(w.pmFont->count(), 3);
  w.SetData(h);
  EXPECT_EQ(w.txtScreen->toPlainText(), "Boring No.");
  EXPECT_EQ(w.txtPrintedE->toPlainText(), "BORING");
  EXPECT_EQ(w.txtPrintedM->toPlainText(), "SONDAGE");
  EXPECT_EQ(w.txtX->text(), "0.2333 in");
  EXPECT_EQ(w.txtWidth->text(), "2.35 in");
  EXPECT_EQ(w.pmFont->currentText(), "Arial");
  EXPECT_TRUE(w.optAlign[1]->isChecked());
  EXPECT_TRUE(w.cbEnabled->isChecked());
  w.show();
  qv::test::saveEditorGrab(&w, "custom-header");

  QTest::mouseClick(w.cmdOK, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  // The opener reads the label areas after the window has hidden.
  EXPECT_EQ(w.txtScreen->toPlainText(), "Boring No.");
  // Font and alignment are stored in lower case and the printed flag as "True", while lengths and
  // sizes keep the text they had.
  EXPECT_EQ(h.FontName, "arial");
  EXPECT_EQ(h.align, "center");
  EXPECT_EQ(h.Enabled, "True");
  EXPECT_EQ(h.x1, "0.2333 in");
  EXPECT_EQ(h.ValueFontSize, "9 pt");
  EXPECT_EQ(h.FontSize, "8");
  // What the window does not show stays untouched.
  EXPECT_EQ(h.FontBold, "false");
  EXPECT_EQ(h.Multiline, "true");
  EXPECT_EQ(h.RightSide, "1");
  EXPECT_EQ(h.Label, "kept");
  EXPECT_EQ(h.ScreenCaptionIndex, "4");
}

// One row: the three texts put into the header, the state the controls then show, and the texts OK
// leaves. shownFont and shownAlign are zero-based positions in pmFont (Arial, Courier, Times) and
// optAlign (left, center, right).
struct StoredForm {
  std::string font, align, enabled;
  int shownFont;  // -1 none
  int shownAlign;
  bool shownEnabled;
  std::string storedFont, storedAlign, storedEnabled;
};

// Matching ignores case, and "1" counts as true just as "TrUe" does, but "yes" does not. An
// unknown alignment differs from an unknown font: "justify" shows as left and is stored as "left",
// while "Helvetica" survives.
TEST(CustomHeader, FontAlignmentAndPrintedFlagRoundTrip) {
  const StoredForm cases[] = {
      {"TIMES", "right", "1", 2, 2, true, "times", "right", "True"},
      {"courier", "RIGHT", "TrUe", 1, 2, true, "courier", "right", "True"},
      // A font the window does not offer stays as stored: OK is the only way out.
      {"Helvetica", "justify", "yes", -1, 0, false, "Helvetica", "left", "False"},
      {"", "", "", -1, 0, false, "", "left", "False"},
      {"Arial", "left", "false", 0, 0, false, "arial", "left", "False"},
  };
  for (const StoredForm& c : cases) {
    SCOPED_TRACE(c.font + "/" + c.align + "/" + c.enabled);
    Header h = sampleHeader();
    h.FontName = c.font;
    h.align = c.align;
    h.Enabled = c.enabled;
    frmCustomHeader w;
    w.SetData(h);
    EXPECT_EQ(w.pmFont->currentIndex(), c.shownFont);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.optAlign[i]->isChecked(), i == c.shownAlign);
    EXPECT_EQ(w.cbEnabled->isChecked(), c.shownEnabled);
    // The handler is called directly, so the window need not be shown for the store to be tested.
    w.cmdOK_Action();
    EXPECT_EQ(h.FontName, c.storedFont);
    EXPECT_EQ(h.align, c.storedAlign);
    EXPECT_EQ(h.Enabled, c.storedEnabled);
  }
}

TEST(CustomHeader, TypedValuesAreStoredAsTyped) {
  Header h = sampleHeader();
  // Starting from a font the list lacks leaves nothing selected, so "times" at the end can only
  // come from the key press below.
  h.FontName = "Helvetica";
  frmCustomHeader w;
  w.SetData(h);
  w.show();
  w.txtPrintedE->setFocus();
  w.txtPrintedE->clear();
  QTest::keyClicks(w.txtPrintedE, "DEPTH");
  // Return in the multi-line label adds a line break, stored as "\n" between the two typed parts.
  QTest::keyClick(w.txtPrintedE, Qt::Key_Return);
  QTest::keyClicks(w.txtPrintedE, "(feet)");
  w.txtX->clear();
  // Lengths are not checked: "abc" is stored as typed, and the height cleared below is stored as
  // an empty text.
  QTest::keyClicks(w.txtX, "abc");
  w.txtHeight->clear();
  // Numbers typed with a decimal comma, as on a German desktop, are kept with a point.
  w.txtWidth->clear();
  QTest::keyClicks(w.txtWidth, "0,25 in");
  w.txtY->clear();
  QTest::keyClicks(w.txtY, "-0,1 in");
  w.txtFontSize->clear();
  QTest::keyClicks(w.txtFontSize, "7,5");
  w.txtValueFontSize->clear();
  QTest::keyClicks(w.txtValueFontSize, "8,5 pt");
  // Choosing a font by keys, as a user would.
  w.pmFont->setFocus();
  QTest::keyClick(w.pmFont, Qt::Key_T);
  QTest::mouseClick(w.optAlign[2], Qt::LeftButton);
  // A check box reacts only over its box and caption, so the click aims near the left edge instead
  // of the middle of the widget. The sample starts ticked, so one click clears it.
  QTest::mouseClick(w.cbEnabled, Qt::LeftButton, {}, QPoint(6, w.cbEnabled->height() / 2));
  QTest::mouseClick(w.cmdOK, Qt::LeftButton);
  EXPECT_EQ(h.EnglishLabel, "DEPTH\n(feet)");
  EXPECT_EQ(h.x1, "abc");
  EXPECT_EQ(h.Height, "");
  EXPECT_EQ(h.Width, "0.25 in");
  EXPECT_EQ(h.y1, "-0.1 in");
  EXPECT_EQ(h.FontSize, "7.5");
  EXPECT_EQ(h.ValueFontSize, "8.5 pt");
  EXPECT_EQ(h.FontName, "times");
  EXPECT_EQ(h.align, "right");
  EXPECT_EQ(h.Enabled, "False");
}

TEST(CustomHeader, ReturnAndEscapeLeaveTheWindowOpenAndStoreNothing) {
  Header h = sampleHeader();
  frmCustomHeader w;
  w.SetData(h);
  bool stillOpen[2] = {false, false};
  // exec() blocks until the window closes, so the steps are queued before it is called and run
  // inside its event loop.
  qv::test::whenModalUp([&](QWidget* modal) {
    auto* window = qobject_cast<frmCustomHeader*>(modal);
    ASSERT_NE(window, nullptr);
    window->txtX->setFocus();
    window->txtX->setText("9 in");
    // A plain QDialog closes on Escape, and Return can press its default button. Here both keys
    // must leave the window up, which the flags record for the checks after exec().
    QTest::keyClick(window->txtX, Qt::Key_Return);
    stillOpen[0] = window->isVisible();
    QTest::keyClick(window->txtX, Qt::Key_Escape);
    stillOpen[1] = window->isVisible();
    // The field already reads "9 in", but the header changes only when OK is clicked below.
    EXPECT_EQ(h.x1, "0.2333 in");
    window->cmdOK->click();
  });
  EXPECT_EQ(w.exec(), QDialog::Accepted);
  EXPECT_TRUE(stillOpen[0]);
  EXPECT_TRUE(stillOpen[1]);
  EXPECT_EQ(h.x1, "9 in");
}

}  // namespace
