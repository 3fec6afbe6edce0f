// The small dialogs by clicks and keys: font selector, input box, multi-line editor, print
// options, preferences and the About window, each grabbed to a PNG under the build folder.
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextLayout>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/FileTypes.h"
#include "app/FontText.h"
#include "app/QtDialogs.h"
#include "app/frmFont.h"
#include "app/frmInputBox.h"
#include "app/frmMultilineEdit.h"
#include "app/frmPreferences.h"
#include "app/frmPrintDialog.h"
#include "app/frmSplashScreen.h"
#include "base/AppState.h"
#include "ui/logwindow/frmLog.h"

namespace fs = std::filesystem;

namespace qv::test {
namespace {

// Runs f on the modal dialog once it is up.
void whenModal(std::function<void(QWidget*)> f) {
  QTimer::singleShot(0, [f] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) {
      whenModal(f);
      return;
    }
    f(w);
  });
}

// The message box up now, read by f and then answered with its default button (OK for a message).
void answerMessageBox(std::function<void(QMessageBox*)> f) {
  whenModal([f](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    f(box);
    (box->defaultButton() ? box->defaultButton() : box->button(QMessageBox::Ok))->click();
  });
}

// Every message is titled with the program's name and shows the icon of its kind; a question
// without a title of its own gets the program's name too, and one with a title keeps it. A
// sentence is shown as written, also when it holds what looks like markup.
TEST(MessageBoxes, CarryTheProgramsNameAndTheIconOfTheirKind) {
  QtDialogs boxes;
  struct Case {
    MessageKind kind;
    QMessageBox::Icon icon;
    const char* text;
  };
  const Case cases[] = {
      {MessageKind::Information, QMessageBox::Information, "Template 'Site.tpl' installed."},
      {MessageKind::Warning, QMessageBox::Warning,
       "There was an error setting the templates directory. The default value will be used."},
      {MessageKind::Error, QMessageBox::Critical, "The template could not be read. <Template> is not closed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    answerMessageBox([&](QMessageBox* box) {
      title = box->windowTitle();
      icon = box->icon();
      auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      ASSERT_NE(label, nullptr);
      text = label->text();
      EXPECT_EQ(label->textFormat(), Qt::PlainText);
    });
    boxes.showMessage(c.text, c.kind);
    EXPECT_EQ(title, "Quorvix");
    EXPECT_EQ(icon, c.icon);
    EXPECT_EQ(text, QString::fromUtf8(c.text));
  }
  // The default kind is a notice.
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  answerMessageBox([&](QMessageBox* box) { icon = box->icon(); });
  static_cast<Dialogs&>(boxes).showMessage("Data exported.");
  EXPECT_EQ(icon, QMessageBox::Information);

  for (const char* own : {"", "Old.qvx"}) {
    DialogRequest q;
    q.title = own;
    q.message = "Internal Error (exception)";
    q.explanation = "std::vector<int> at(3) <b>out of range</b>";
    q.actionCaption = "&Quit";
    q.cancelCaption = "&Ignore";
    QString title, explanation;
    answerMessageBox([&](QMessageBox* box) {
      title = box->windowTitle();
      auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->textFormat(), Qt::PlainText);
      explanation = label->text().remove(QChar(0x200B)).remove(QChar(0x2060));
    });
    EXPECT_EQ(boxes.ask(q), DialogButton::Action);
    EXPECT_EQ(title, *own ? own : "Quorvix");
    EXPECT_EQ(explanation, QString::fromStdString(q.explanation));
  }
}

// A long path in a message wraps between its folders, never inside a name. The label's own text
// is laid out at the label's width and font the way a word-wrapped label lays it out; the line
// count is checked against the label's height, then every line that ends inside the path must
// end after a "/". The box is grabbed to a PNG under the build folder.
TEST(MessageBoxes, ALongPathWrapsBetweenItsFolders) {
  QtDialogs boxes;
  const std::string path =
      "/home/fieldcrew/Documents/riverside_industrial_park/geotechnical_investigation_phase_two/"
      "boreholes_and_monitoring_wells/quorvix_backups/Riverside-BH-12/Riverside-BH-12.2024-03-05.140307.qv4";
  const std::string message = "A backup copy of the project could not be written: The file \"" + path +
                              "\" could not be saved: Permission denied";
  QStringList lines;
  QString copied;
  int labelHeight = 0, lineHeight = 0;
  answerMessageBox([&](QMessageBox* box) {
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(QString(label->text()).remove(QChar(0x200B)).remove(QChar(0x2060)), QString::fromStdString(message));
    const int width = label->contentsRect().width();
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      lines << label->text().mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    labelHeight = label->heightForWidth(width);
    lineHeight = QFontMetrics(label->font()).lineSpacing();
    box->grab().save("message-error.png");
    // The sentence selected and copied is the sentence as written: a path pasted elsewhere works.
    label->setSelection(0, static_cast<int>(label->text().size()));
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    copied = QGuiApplication::clipboard()->text();
  });
  boxes.showMessage(message, MessageKind::Error);
  EXPECT_EQ(copied, QString::fromStdString(message));
  ASSERT_GE(lines.size(), 3) << "the path does not need wrapping at this width";
  EXPECT_NEAR(labelHeight, lines.size() * lineHeight, lineHeight / 2) << lines.join("|").toStdString();
  const qsizetype pathStart = QString::fromStdString(message).indexOf(QString::fromStdString(path));
  const qsizetype pathEnd = pathStart + static_cast<qsizetype>(path.size());
  qsizetype end = 0;
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    const QString line = QString(lines[i]).remove(QChar(0x200B)).remove(QChar(0x2060));
    end += line.size();
    if (end <= pathStart || end >= pathEnd) continue;
    EXPECT_TRUE(line.endsWith('/')) << "line " << i << " breaks inside a name: " << line.toStdString();
  }
}

// While a box is open, the clipboard is the user's: what another program (or anything but the
// box) puts there stays as it was, marks and all, on the clipboard and on the selection. A copy
// from the box's own sentence, also one of several lines, still loses the marks.
TEST(MessageBoxes, LeaveTheClipboardToEverythingButTheirOwnCopy) {
  QtDialogs boxes;
  QClipboard* clipboard = QGuiApplication::clipboard();
  const std::string message = "The file \"/srv/share/Site-12/Site.qv4\" could not be opened.\nIt is in use.";
  // A text copied from a web page, holding a zero-width space and a word joiner of its own.
  const QString elsewhere = QStringLiteral("Riverside\u200BBH-12 /srv/\u2060share");
  std::vector<QClipboard::Mode> modes{QClipboard::Clipboard};
  if (clipboard->supportsSelection()) modes.push_back(QClipboard::Selection);
  QString copied;
  std::vector<QString> kept;
  answerMessageBox([&](QMessageBox* box) {
    for (QClipboard::Mode mode : modes) {
      clipboard->setText(elsewhere, mode);
      QCoreApplication::processEvents();
      kept.push_back(clipboard->text(mode));
    }
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    label->setSelection(0, static_cast<int>(label->text().size()));
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    QCoreApplication::processEvents();
    copied = clipboard->text();
  });
  boxes.showMessage(message, MessageKind::Error);
  for (const QString& text : kept) EXPECT_EQ(text.toStdString(), elsewhere.toStdString());
  EXPECT_EQ(kept.size(), modes.size());
  EXPECT_EQ(copied.toStdString(), message);
}

// A print's notes may run to thousands of lines. They are shown whole, in a text that scrolls
// inside a box that stays on the screen, OK in sight and the keys on it: Enter or Escape answers.
// A path among them still wraps between its folders and is copied as written.
TEST(MessageBoxes, NotesLongerThanTheScreenScrollInsideIt) {
  QtDialogs boxes;
  const std::string path = "/home/fieldcrew/Documents/riverside_industrial_park/pictures/Riverside-BH-12.png";
  std::string notes = "The picture \"" + path + "\" of log B-1 could not be read; it is left out.";
  for (int i = 1; i <= 2000; ++i)
    notes += "\nThe strips of borings B-" + std::to_string(i) + " and B-" + std::to_string(i + 1) +
             " overlap on the sheet; their texts that would print over each other give way and are named.";
  for (const int key : {Qt::Key_Escape, Qt::Key_Return}) {
    SCOPED_TRACE(key == Qt::Key_Escape ? "Escape" : "Enter");
    QString shown, copied;
    QRect box, screen, ok;
    bool readOnly = false, okHasTheKeys = false, answered = false;
    whenModal([&](QWidget* w) {
      auto* message = qobject_cast<QMessageBox*>(w);
      auto* view = w->findChild<QPlainTextEdit*>();
      w->activateWindow();
      (void)QTest::qWaitForWindowActive(w, 2000);
      box = w->frameGeometry();
      screen = w->screen()->availableGeometry();
      if (message && view) {
        shown = QString(view->toPlainText()).remove(QChar(0x200B)).remove(QChar(0x2060));
        readOnly = view->isReadOnly();
        if (QAbstractButton* button = message->button(QMessageBox::Ok)) {
          ok = QRect(button->mapTo(w, QPoint(0, 0)), button->size());
          okHasTheKeys = QApplication::focusWidget() == button && message->defaultButton() == button;
        }
        if (key == Qt::Key_Escape) w->grab().save("message-long.png");
        QTextCursor cursor = view->textCursor();
        cursor.setPosition(static_cast<int>(view->toPlainText().indexOf('"')) + 1);
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor,
                            static_cast<int>(view->toPlainText().indexOf('"', cursor.position()) - cursor.position()));
        view->setTextCursor(cursor);
        view->copy();
        QCoreApplication::processEvents();
        copied = QGuiApplication::clipboard()->text();
      }
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, static_cast<Qt::Key>(key));
      QCoreApplication::processEvents();
      answered = !w->isVisible();
      if (!answered) w->close();
    });
    boxes.showMessage(notes, MessageKind::Warning);
    EXPECT_TRUE(screen.contains(box)) << "box " << box.height() << " px high on a screen of " << screen.height();
    ASSERT_FALSE(shown.isEmpty()) << "the notes are not in a text that scrolls";
    EXPECT_EQ(shown.toStdString(), notes);
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(QRect(QPoint(0, 0), box.size()).contains(ok)) << "OK is out of sight";
    EXPECT_TRUE(okHasTheKeys);
    EXPECT_TRUE(answered);
    EXPECT_EQ(copied.toStdString(), path);
  }
}

TEST(FontTexts, ReadAndWrittenAsTheSelectorDoes) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {{"Times, 12, BoldItalic", "Times, 12, BoldItalic"},
                        {" courier ,9, UNDERLINE", "courier, 9, Underline"},
                        {"Arial, 8, Regular", "Arial, 8, Regular"},
                        {"Arial, 8, ItalicBold", "Arial, 8, Regular"},
                        {"Times", "Arial, 8, Regular"},
                        {"Times, 12, BoldItalicUnderline, extra", "Times, 12, BoldItalicUnderline"}};
  for (const Case& c : cases) EXPECT_EQ(fontText(parseFontText(c.in)), c.out) << c.in;
}

TEST(FileTypeFilters, OfferExactlyTheirExtensions) {
  EXPECT_EQ(filterExtensions(QuorvixDataFileType::All), (std::vector<std::string>{"qv4", "qvx"}));
  EXPECT_EQ(filterExtensions(QuorvixTemplateFileType::All), std::vector<std::string>{"tpl"});
  EXPECT_EQ(filterExtensions(QuorvixTemplateFileType::TPL().Name), std::vector<std::string>{"tpl"});
  EXPECT_EQ(filterExtensions(SupportedImages::All),
            (std::vector<std::string>{"jfif", "jpe", "jpeg", "jpg", "bmp", "dib"}));
  EXPECT_EQ(filterExtensions(ExportFileType::All), std::vector<std::string>{"pdf"});
  EXPECT_EQ(std::string(ExportFileType::All), "application/pdf");
  EXPECT_EQ(&QuorvixDataFileType::Current(), &QuorvixDataFileType::Current());
  EXPECT_EQ(QuorvixDataFileType::Old().Name, "Quorvix 4 Data File");
  EXPECT_EQ(QuorvixTemplateFileType::Template().MacCreator, "QVX");
  EXPECT_EQ(ExportFileType::Pdf().UTI, "com.adobe.pdf");
  EXPECT_EQ(nameFilterFor(filterExtensions(QuorvixDataFileType::All)), "*.qv4 *.qvx");
}

// The save chooser gives a name typed without an extension the type's own; one typed with it
// keeps it; cancelling chooses nothing.
TEST(SaveChooser, ANameWithoutItsExtensionGetsTheTypes) {
  TempDir dir;
  QtDialogs dialogs;
  FileRequest request;
  request.title = "New Template Name";
  request.initialFolder = dir.path();
  request.extensions = {"tpl"};
  const struct {
    const char* typed;
    const char* chosen;  // empty: cancelled
  } cases[] = {{"mine", "mine.tpl"}, {"other.tpl", "other.tpl"}, {"", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string typed = c.typed;
    whenModal([typed](QWidget* w) {
      auto* chooser = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(chooser, nullptr);
      if (typed.empty()) {
        chooser->reject();
        return;
      }
      chooser->selectFile(QString::fromStdString(typed));
      QMetaObject::invokeMethod(chooser, "accept");
    });
    const auto chosen = dialogs.chooseSaveFile(request);
    if (*c.chosen == 0) {
      EXPECT_FALSE(chosen.has_value());
    } else {
      ASSERT_TRUE(chosen.has_value());
      EXPECT_EQ(*chosen, dir.path() / c.chosen);
    }
  }
}

// A chooser asked to start in a folder that does not exist (a home without a Documents folder)
// starts in the nearest folder above it, and its name field stays empty: the missing folder's
// name is never proposed as the file's.
TEST(Choosers, StartInTheNearestFolderThatExistsWithNoNameProposed) {
  TempDir dir;
  QtDialogs dialogs;
  FileRequest request;
  request.initialFolder = dir.path() / "Documents" / "Logs";
  request.extensions = {"qv4"};
  using Choose = std::optional<fs::path> (QtDialogs::*)(const FileRequest&);
  const struct {
    const char* name;
    Choose choose;
  } choosers[] = {{"save", &QtDialogs::chooseSaveFile},
                  {"open", &QtDialogs::chooseOpenFile},
                  {"folder", &QtDialogs::chooseFolder}};
  for (const auto& c : choosers) {
    SCOPED_TRACE(c.name);
    bool shown = false;
    whenModal([&](QWidget* w) {
      auto* chooser = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(chooser, nullptr);
      shown = true;
      EXPECT_EQ(fs::path(chooser->directory().absolutePath().toStdString()), dir.path());
      auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      EXPECT_EQ(name->text(), "");
      chooser->reject();
    });
    EXPECT_FALSE((dialogs.*c.choose)(request).has_value());
    EXPECT_TRUE(shown);
  }
}

TEST(FontSelector, ShowsAFontTextAndReturnsTheChoice) {
  frmFont w;
  w.SetFont(" courier ,9, UNDERLINE");
  EXPECT_EQ(w.cbFont->currentText(), "Courier");
  EXPECT_EQ(w.comboFontSize->currentText(), "9");
  EXPECT_FALSE(w.cbBold->isChecked());
  EXPECT_TRUE(w.cbUnderline->isChecked());
  EXPECT_EQ(w.comboFontSize->count(), 15);
  w.show();
  QTest::mouseClick(w.cbBold, Qt::LeftButton, {}, QPoint(8, 10));
  w.grab().save("frmFont.png");
  QTest::mouseClick(w.pbOK, Qt::LeftButton);
  EXPECT_EQ(w.returnFont, "Courier, 9, BoldUnderline");
  frmFont v;
  v.SetFont("Arial, 12, Regular");
  EXPECT_EQ(v.comboFontSize->currentText(), "12");
  v.comboFontSize->setEditText("");
  v.pbOK_Action();
  EXPECT_EQ(v.returnFont, "Arial, , Regular");
}

class FontSizes : public AppFixture {};

// A font or size the lists do not hold is shown as the font text gives it, so that OK after
// ticking Bold does not turn "Helvetica, 20" into Arial at 4 points. A size typed with a decimal
// comma is handed back with a point (a comma would split the font text); one that is no number is
// refused, naming the field, and the window stays open with the size it had.
TEST_F(FontSizes, AreShownAsGivenAndTypedWithEitherDecimalMark) {
  frmFont w;
  w.SetFont("Helvetica, 20, Regular");
  w.show();
  EXPECT_EQ(w.cbFont->currentText(), "Helvetica");
  EXPECT_EQ(w.comboFontSize->currentText(), "20");
  QTest::mouseClick(w.cbBold, Qt::LeftButton, {}, QPoint(8, 10));
  QTest::mouseClick(w.pbOK, Qt::LeftButton);
  EXPECT_EQ(w.returnFont, "Helvetica, 20, Bold");

  frmFont v;
  v.SetFont("Arial, 9, Regular");
  v.show();
  const auto typeSize = [&v](const char* text) {
    v.comboFontSize->lineEdit()->selectAll();
    QTest::keyClicks(v.comboFontSize->lineEdit(), QString::fromUtf8(text));
    QTest::mouseClick(v.pbOK, Qt::LeftButton);
  };
  typeSize("abc");
  EXPECT_TRUE(v.isVisible());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], "Size must be a number, such as 12.5 or 12,5. \"abc\" is not a number, so Size keeps \"9\".");
  EXPECT_EQ(v.comboFontSize->currentText(), "9");
  EXPECT_EQ(v.returnFont, "Arial, 9, Regular");
  typeSize("8,5");
  EXPECT_FALSE(v.isVisible());
  EXPECT_EQ(v.returnFont, "Arial, 8.5, Regular");
  EXPECT_EQ(qv::parseFontText(v.returnFont).size, "8.5");
}

TEST(InputBox, LaysItselfOutForTheQuestion) {
  frmInputBox w;
  whenModal([](QWidget* d) {
    auto* box = static_cast<frmInputBox*>(d);
    EXPECT_EQ(box->taResponse->y(), 33);
    EXPECT_EQ(box->taResponse->height(), 25);
    EXPECT_EQ(box->pbOK->y(), 68);
    EXPECT_EQ(box->height(), 68 + box->pbOK->height() + 10);
    EXPECT_EQ(box->taResponse->textCursor().selectedText(), "30");
    EXPECT_EQ(box->focusWidget(), box->taResponse);
    box->grab().save("frmInputBox.png");
    box->taResponse->setPlainText("12");
    QTest::mouseClick(box->pbCancel, Qt::LeftButton);
  });
  EXPECT_EQ(w.GetString("How much log to print for log B-1?", "30", "Input in log units", false, true), "12");
  EXPECT_TRUE(w.Cancelled);
  EXPECT_EQ(w.windowTitle(), "Input in log units");

  frmInputBox v;
  whenModal([](QWidget* d) {
    auto* box = static_cast<frmInputBox*>(d);
    EXPECT_FALSE(box->stPrompt->isVisible());
    EXPECT_EQ(box->taResponse->y(), 8);
    EXPECT_EQ(box->taResponse->height(), 82);
    EXPECT_FALSE(box->pbCancel->isVisible());
    QTest::keyClick(box, Qt::Key_Escape);  // does nothing without Cancel
    EXPECT_TRUE(box->isVisible());
    QTest::mouseClick(box->pbOK, Qt::LeftButton);
  });
  EXPECT_EQ(v.GetString("", "", "New Hatch Pattern", true, false), "");
  EXPECT_FALSE(v.Cancelled);
}

// The one-line box holds one line: Enter, wherever the focus is in it, means OK (Cancel when the
// Cancel button has the focus), and a pasted text's line breaks become blanks. The multi-line box
// keeps Enter as a line break.
TEST(InputBox, TheOneLineFormHoldsOneLineAndEnterMeansOK) {
  struct Case {
    const char* what;
    bool multiLine;
    std::function<void(frmInputBox*)> keys;
    const char* answer;
    bool closedByTheKeys;
    bool cancelled;
  };
  auto typed = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
    return [key, modifiers](frmInputBox* box) {
      QTest::mouseClick(box->taResponse->viewport(), Qt::LeftButton, {}, QPoint(60, 10));
      QTest::keyClick(box->taResponse, Qt::Key_End);
      QTest::keyClicks(box->taResponse, "_2");
      QTest::keyClick(box->taResponse, key, modifiers);
    };
  };
  const Case cases[] = {
      {"Return in the field", false, typed(Qt::Key_Return, {}), "B-1_new_2", true, false},
      {"Enter of the keypad", false, typed(Qt::Key_Enter, Qt::KeypadModifier), "B-1_new_2", true, false},
      {"Shift+Return", false, typed(Qt::Key_Return, Qt::ShiftModifier), "B-1_new_2", true, false},
      {"Return on OK as the box opens", false, [](frmInputBox* box) { QTest::keyClick(box->pbOK, Qt::Key_Return); },
       "B-1_new", true, false},
      {"Return on Cancel", false,
       [](frmInputBox* box) {
         box->pbCancel->setFocus();
         QTest::keyClick(box->pbCancel, Qt::Key_Return);
       },
       "B-1_new", true, true},
      {"a pasted text of lines", false,
       [](frmInputBox* box) {
         QApplication::clipboard()->setText(QStringLiteral("\nB-2\r\nB-3\n\nB-4\n"));
         box->taResponse->setFocus();
         QTest::keyClick(box->taResponse, Qt::Key_End);
         QTest::keyClick(box->taResponse, Qt::Key_V, Qt::ControlModifier);
       },
       "B-1_newB-2 B-3 B-4", false, false},
      {"Return in the multi-line field", true, typed(Qt::Key_Return, {}), "B-1_new_2\n", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmInputBox w;
    bool closedByTheKeys = false;
    whenModal([&](QWidget* d) {
      auto* box = static_cast<frmInputBox*>(d);
      c.keys(box);
      closedByTheKeys = !box->isVisible();
      if (std::string(c.what) == "a pasted text of lines") box->grab().save("frmInputBox-pasted.png");
      if (!closedByTheKeys) QTest::mouseClick(box->pbOK, Qt::LeftButton);
    });
    EXPECT_EQ(w.GetString("New Hatch Name?", "B-1_new", "New hatch name", c.multiLine, true), c.answer);
    EXPECT_EQ(closedByTheKeys, c.closedByTheKeys);
    EXPECT_EQ(w.Cancelled, c.cancelled);
  }
}

// Every one-line prompt opens with the keyboard in its field, as a window manager gives it to the
// window it activates: what is typed at once replaces the proposed answer, Enter takes it, and
// Escape is Cancel.
TEST(InputBox, EveryPromptTakesTheKeysTypedAtOnce) {
  struct Case {
    const char* title;
    const char* prompt;
    const char* proposed;
    const char* typed;
    Qt::Key last;
    std::optional<std::string> answer;
  };
  const Case cases[] = {
      {"New hatch name", "New Hatch Name?", "asphalt_new", "sand_mine", Qt::Key_Return, "sand_mine"},
      {"Input in log units", "How much log to print for log B-1?", "30", "12", Qt::Key_Return, "12"},
      {"Input in log units", "How much log to print for log B-1?", "30", "12", Qt::Key_Escape, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prompt) + " " + c.typed);
    bool fieldHadTheKeys = false;
    whenModal([&](QWidget* d) {
      auto* box = static_cast<frmInputBox*>(d);
      box->activateWindow();
      (void)QTest::qWaitForWindowActive(box, 2000);
      QWidget* keyboard = QApplication::focusWidget();
      fieldHadTheKeys = keyboard == box->taResponse;
      QTest::keyClicks(keyboard, c.typed);
      QTest::keyClick(keyboard, c.last);
      if (box->isVisible()) QTest::mouseClick(box->pbCancel, Qt::LeftButton);
    });
    EXPECT_EQ(qv::QtDialogs().askText(c.title, c.prompt, c.proposed), c.answer);
    EXPECT_TRUE(fieldHadTheKeys);
  }
}

TEST(MultilineEditor, HandsBackTheStoredForm) {
  struct Case {
    const char* in;
    const char* shown;
    const char* out;
  };
  const Case cases[] = {{"one\\\\two", "one\ntwo", "one\\\\two"},
                        {"one//two", "one\ntwo", "one\\\\two"},
                        {"  padded  \\\\ line ", "padded\nline", "padded\\\\line"},
                        {"", "", ""}};
  for (const Case& c : cases) {
    frmMultilineEdit w;
    whenModal([&c](QWidget* d) {
      auto* e = static_cast<frmMultilineEdit*>(d);
      EXPECT_EQ(e->taEditor->toPlainText().toStdString(), c.shown);
      QTest::mouseClick(e->pbDone, Qt::LeftButton);
    });
    EXPECT_EQ(w.EditText(c.in), c.out) << c.in;
  }
  frmMultilineEdit w;
  whenModal([](QWidget* d) {
    auto* e = static_cast<frmMultilineEdit*>(d);
    e->taEditor->setFocus();
    e->taEditor->moveCursor(QTextCursor::End);
    QTest::keyClick(e->taEditor, Qt::Key_Return);
    QTest::keyClicks(e->taEditor, "b");
    e->grab().save("frmMultilineEdit.png");
    QTest::mouseClick(e->pbDone, Qt::LeftButton);
  });
  EXPECT_EQ(w.EditText("a"), "a\\\\b");
}

TEST(PrintOptions, PrintCancelAndEscape) {
  frmPrintDialog w;
  EXPECT_FALSE(w.cbPrintLog->isEnabled());
  whenModal([](QWidget* d) {
    auto* p = static_cast<frmPrintDialog*>(d);
    QTest::mouseClick(p->cbPrintKey, Qt::LeftButton);
    QTest::mouseClick(p->cbColor, Qt::LeftButton);
    p->grab().save("frmPrintDialog.png");
    QTest::mouseClick(p->pbPrint, Qt::LeftButton);
  });
  w.exec();
  EXPECT_FALSE(w.cancelled);
  EXPECT_FALSE(w.printKey);
  EXPECT_FALSE(w.printColor);
  frmPrintDialog v;
  whenModal([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
  v.exec();
  EXPECT_TRUE(v.cancelled);
}

class Preferences : public AppFixture {};

TEST_F(Preferences, OpensWithTheDefaultsAndOkWritesAFilePythonReads) {
  app().SetupFolders();
  frmPreferences w;
  EXPECT_TRUE(w.cbBackup->isChecked());
  EXPECT_EQ(w.txtInterval->text(), "30");
  EXPECT_TRUE(w.cbDirectoryDefaults->isChecked());
  EXPECT_FALSE(w.txtTemplatesDirectory->isEnabled());
  EXPECT_TRUE(w.txtBackupDirectory->isEnabled());
  EXPECT_EQ(w.txtTemplatesDirectory->text().toStdString(), appState().fTemplates.string());
  EXPECT_EQ(w.txtBackupDirectory->text().toStdString(), (appState().fAppData / "backups").string());
  w.show();
  QTest::mouseClick(w.cbBackup, Qt::LeftButton);
  EXPECT_FALSE(w.txtInterval->isVisible());
  w.TabPanel1->setCurrentIndex(0);
  QTest::mouseClick(w.cbDirectoryDefaults, Qt::LeftButton);
  EXPECT_TRUE(w.txtTemplatesDirectory->isEnabled());
  const fs::path other = home / "my templates";
  w.txtTemplatesDirectory->setText(QString::fromStdString(other.string()));
  w.grab().save("frmPreferences.png");
  QTest::mouseClick(w.pbSave, Qt::LeftButton);
  auto r = runCommand("python3 -c \"import sys,xml.etree.ElementTree as E; r=E.parse(sys.argv[1]).getroot(); "
                      "print(r.tag, r.find('backup/value').text, r.find('backup/interval').text, "
                      "r.find('directories/usedefaults').text, r.find('directories/templatedirectory').text)\" " +
                      shellQuote(appState().fPreferences.string()));
  EXPECT_EQ(r.output, "preferences False 30 False " + other.string() + "\n");
  // The folders apply at once: the masters are written into the new folder.
  EXPECT_EQ(appState().fTemplates, other);
  EXPECT_TRUE(fs::exists(other / "(master field).tpl"));
}

TEST_F(Preferences, CancelledChooserFallsBackAndABackupFolderChosenIsUsed) {
  app().SetupFolders();
  frmPreferences w;
  w.pbDataDirectory_Action();  // no answer: cancelled
  EXPECT_EQ(w.txtDataDirectory->text().toStdString(), (home.path() / "Documents" / "QuorvixData").string());
  EXPECT_TRUE(fs::is_directory(home.path() / "Documents" / "QuorvixData"));
  dialogs.answerFolder(home / "saved here");
  fs::create_directories(home / "saved here");
  w.pbBackupDirectory_Action();
  w.pbSave_Action();
  EXPECT_EQ(appState().fBackups, home / "saved here");
}

// The window shows only the folders and backups; OK keeps the other settings of the file, so the
// update check's settings survive it and still apply afterwards.
TEST_F(Preferences, OkKeepsTheSettingsTheWindowDoesNotShow) {
  app().SetupFolders();
  writeFile(appState().fPreferences,
            "<?xml version=\"1.0\"?><preferences><backup><value>true</value><interval>30</interval></backup>"
            "<updates><feedaddress>https://updates.example.test/feed.json</feedaddress><feedkey>30820122 feed</feedkey>"
            "<installerkey>30820122 installer</installerkey></updates><directories><usedefaults>true</usedefaults>"
            "</directories></preferences>");
  frmPreferences w;
  w.txtInterval->setText(QStringLiteral("15"));
  w.pbSave_Action();
  auto r = runCommand("python3 -c \"import sys,xml.etree.ElementTree as E; r=E.parse(sys.argv[1]).getroot(); "
                      "print([c.tag for c in r], r.find('backup/interval').text, r.find('updates/feedaddress').text, "
                      "r.find('updates/feedkey').text, r.find('updates/installerkey').text)\" " +
                      shellQuote(appState().fPreferences.string()));
  EXPECT_EQ(r.output, "['backup', 'directories', 'updates'] 15 https://updates.example.test/feed.json 30820122 feed "
                      "30820122 installer\n");
  EXPECT_EQ(app().updateFeedAddress, "https://updates.example.test/feed.json");
  EXPECT_EQ(app().updatePublicKey, "30820122 feed");
  EXPECT_EQ(app().installerSigningKey, "30820122 installer");
}

// Backups ticked with an interval that is no number of minutes above 0 would save as on and run
// as off: OK says why, stays open and writes nothing. A good interval, its decimal mark a point or
// a comma, is written with a point and applies to the open log window's backup timer at once.
TEST_F(Preferences, OkRefusesABackupIntervalThatIsNoNumberAboveZero) {
  app().SetupFolders();
  const std::string before = readFile(appState().fPreferences);
  auto* log = new frmLog();
  log->FileNew();
  log->show();
  frmPreferences w;
  w.show();
  w.TabPanel1->setCurrentIndex(1);
  ASSERT_TRUE(w.cbBackup->isChecked());
  for (const char* typed : {"abc", "0", "", "-5", "15 min"}) {
    SCOPED_TRACE(typed);
    dialogs.messages.clear();
    w.txtInterval->selectAll();
    QTest::keyClick(w.txtInterval, Qt::Key_Delete);
    QTest::keyClicks(w.txtInterval, QString::fromUtf8(typed));
    QTest::mouseClick(w.pbSave, Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], "The backup interval must be a number of minutes above 0, such as 30.");
    EXPECT_TRUE(readFile(appState().fPreferences) == before) << "the preferences file was written";
    EXPECT_EQ(w.txtInterval->text(), QString::fromUtf8(typed));
  }
  w.grab().save("frmPreferences-refused-interval.png");
  w.txtInterval->selectAll();
  QTest::keyClicks(w.txtInterval, QStringLiteral("7,5"));
  QTest::mouseClick(w.pbSave, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  auto r = runCommand("python3 -c \"import sys,xml.etree.ElementTree as E; r=E.parse(sys.argv[1]).getroot(); "
                      "print(r.find('backup/value').text, r.find('backup/interval').text)\" " +
                      shellQuote(appState().fPreferences.string()));
  EXPECT_EQ(r.output, "True 7.5\n");
  EXPECT_TRUE(log->backupTimer->isActive());
  EXPECT_EQ(log->backupTimer->interval(), 7 * 60000 + 30000);
}

TEST_F(Preferences, FlagsReadAsTheProgramReadsThem) {
  app().SetupFolders();
  for (auto [text, checked] : std::vector<std::pair<std::string, bool>>{{"1", true}, {"TrUe", true}, {"yes", false}, {"0", false}}) {
    writeFile(appState().fPreferences, "<preferences><backup><value>" + text + "</value></backup><directories><usedefaults>" +
                                           text + "</usedefaults></directories></preferences>");
    frmPreferences w;
    EXPECT_EQ(w.cbBackup->isChecked(), checked) << text;
    EXPECT_EQ(w.cbDirectoryDefaults->isChecked(), checked) << text;
  }
}

TEST(About, ShowsTheVersionAndAnimates) {
  frmSplashScreen w;
  EXPECT_EQ(w.stVersion->text().left(18), "Version 4.8.2.2 (o");
  EXPECT_TRUE(w.taWarranty->toPlainText().contains("\n(compiler "));
  EXPECT_EQ(w.animationNumber, 0);
  for (int i = 0; i < 7; ++i) w.timerAnimation_Action();
  EXPECT_EQ(w.animationNumber, 1);
  EXPECT_FALSE(w.canvasAnimated->pixmap().isNull());
  w.grab().save("frmSplashScreen.png");
}

}  // namespace
}  // namespace qv::test
