#include "app/QtDialogs.h"

#include "app/frmInputBox.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace qv {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

std::optional<std::filesystem::path> pathOf(const QString& chosen) {
  if (chosen.isEmpty()) return std::nullopt;
  return std::filesystem::path(chosen.toStdString());
}

// The folder a chooser starts in: the one asked for, or, when it does not exist (a home without
// a Documents folder), the nearest folder above it that does. Handed a missing folder, Qt's
// chooser would propose its last name as the file name.
QString startFolder(std::filesystem::path folder) {
  std::error_code ec;
  while (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
    if (folder == folder.parent_path()) return {};
    folder = folder.parent_path();
  }
  return q(folder.string());
}

// A message box lays its text out with line breaks where the text allows one: at blanks, and
// also after a hyphen, which a file name often holds ("Site.2024-03-05.140307.qv4"). A long path
// was cut wherever the line was full, in the middle of a name. In a run of text that holds a
// "/", an invisible break opportunity after each "/" lets it wrap between its folders, and an
// invisible word joiner between its other characters keeps each name whole (a name too long
// for a line on its own is still cut where the line is full).
constexpr QChar breakHere(0x200B), noBreak(0x2060);

QString wrappableAtSlashes(const std::string& text) {
  const QString in = q(text);
  QString out;
  out.reserve(in.size() * 2);
  auto blank = [](QChar c) { return c.isSpace() || c == '"'; };
  for (qsizetype i = 0; i < in.size();) {
    qsizetype end = i;
    while (end < in.size() && !blank(in[end])) ++end;
    const QStringView run = QStringView(in).mid(i, end - i);
    if (run.contains('/')) {
      for (qsizetype k = 0; k < run.size(); ++k) {
        out += run[k];
        if (k + 1 < run.size()) out += run[k] == '/' ? breakHere : noBreak;
      }
    } else {
      out += run;
    }
    for (i = end; i < in.size() && blank(in[i]); ++i) out += in[i];
  }
  return out;
}

// The height a text takes wrapped at a message box's width, estimated from its lines' advance in
// the box's font.
int wrappedHeight(const QFontMetrics& metrics, const QString& text, int width) {
  int lines = 0;
  for (const QStringView line : QStringView(text).split('\n'))
    lines += std::max(1, (metrics.horizontalAdvance(line.toString()) + width - 1) / width);
  return lines * metrics.lineSpacing();
}

// A text taller than half the screen (a print's notes may run to thousands of lines) is shown in a
// view of that height that scrolls, in the label's place. A label would make the box as tall as
// all its lines, its OK button below the screen's foot and most of the text out of sight, and
// would take seconds to lay out.
void scrollWhenLong(QMessageBox& box, const QString& text) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!label || !grid) return;
  const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  const int room = screen ? screen->availableGeometry().height() / 2 : 400;
  const QFontMetrics metrics(label->font());
  const int width = 70 * metrics.averageCharWidth();
  if (wrappedHeight(metrics, text, width) <= room) return;
  int row = 0, column = 0, rows = 0, columns = 0;
  grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
  label->clear();
  label->hide();
  auto* view = new QPlainTextEdit(&box);
  view->setReadOnly(true);
  view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  view->setPlainText(text);
  view->setMinimumSize(width, room);
  grid->addWidget(view, row, column, rows, columns);
  // The keys start on the default button, as in any message box, so that Enter and Escape answer
  // it; the text is a tab away.
  QPushButton* answer = box.defaultButton();
  if (!answer) box.setDefaultButton(answer = box.addButton(QMessageBox::Ok));
  QWidget::setTabOrder(answer, view);
}

// A box's sentences are shown as written: a file name or a reason that holds "<" is not taken as
// markup.
void setSentence(QMessageBox& box, const std::string& text, const std::string& explanation) {
  box.setWindowTitle(kProgramName);
  box.setTextFormat(Qt::PlainText);
  box.setText(wrappableAtSlashes(text));
  if (explanation.empty()) return;
  box.setInformativeText(wrappableAtSlashes(explanation));
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
    label->setTextFormat(Qt::PlainText);
}

// Whether text is what one of the box's sentences has selected, as a copy puts it on the
// clipboard (with line ends where the selection holds paragraph or line separators).
bool selectedInBox(const QMessageBox& box, const QString& text) {
  QStringList selections;
  for (const QLabel* label : box.findChildren<QLabel*>())
    if (label->hasSelectedText()) selections << label->selectedText();
  for (const QPlainTextEdit* view : box.findChildren<QPlainTextEdit*>())
    if (view->textCursor().hasSelection()) selections << view->textCursor().selectedText();
  for (QString& selected : selections) {
    selected.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
    if (selected == text) return true;
  }
  return false;
}

// Shows the box until it is answered. Its sentences can be selected and copied; the copy is put on
// the clipboard without the invisible marks that let a path wrap, so a path pasted elsewhere is
// the path. Only the box's own copy is touched: the clipboard stays the user's, and what they copy
// in another program meanwhile is left as it is.
void run(QMessageBox& box) {
  if (QClipboard* clipboard = QGuiApplication::clipboard())
    QObject::connect(clipboard, &QClipboard::changed, &box, [clipboard, &box](QClipboard::Mode mode) {
      const QString text = clipboard->text(mode);
      if ((text.contains(breakHere) || text.contains(noBreak)) && selectedInBox(box, text))
        clipboard->setText(QString(text).remove(breakHere).remove(noBreak), mode);
    });
  box.exec();
}

}  // namespace

QString nameFilterFor(const std::vector<std::string>& extensions) {
  if (extensions.empty()) return {};
  QStringList patterns;
  for (const std::string& e : extensions) patterns << QStringLiteral("*.") + q(e);
  return patterns.join(' ');
}

void QtDialogs::showMessage(const std::string& text, MessageKind kind) {
  QMessageBox box(QApplication::activeWindow());
  setSentence(box, text, "");
  switch (kind) {
    case MessageKind::Information: box.setIcon(QMessageBox::Information); break;
    case MessageKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageKind::Error: box.setIcon(QMessageBox::Critical); break;
  }
  scrollWhenLong(box, box.text());
  run(box);
}

DialogButton QtDialogs::ask(const DialogRequest& request) {
  QMessageBox box(QApplication::activeWindow());
  setSentence(box, request.message, request.explanation);
  if (!request.title.empty()) box.setWindowTitle(q(request.title));
  switch (request.icon) {
    case 0: box.setIcon(QMessageBox::Information); break;
    case 1: box.setIcon(QMessageBox::Warning); break;
    case 2: box.setIcon(QMessageBox::Critical); break;
    case 3: box.setIcon(QMessageBox::Question); break;
    default: break;
  }
  QPushButton* action = box.addButton(q(request.actionCaption.empty() ? "OK" : request.actionCaption), QMessageBox::AcceptRole);
  QPushButton* alternate = request.alternateCaption.empty() ? nullptr
                                                             : box.addButton(q(request.alternateCaption), QMessageBox::DestructiveRole);
  QPushButton* cancel = request.cancelCaption.empty() ? nullptr : box.addButton(q(request.cancelCaption), QMessageBox::RejectRole);
  box.setDefaultButton(action);
  if (cancel) box.setEscapeButton(cancel);
  scrollWhenLong(box, box.text());
  run(box);
  if (box.clickedButton() == action) return DialogButton::Action;
  if (alternate && box.clickedButton() == alternate) return DialogButton::Alternate;
  return DialogButton::Cancel;
}

std::optional<std::filesystem::path> QtDialogs::chooseFolder(const FileRequest& request) {
  return pathOf(QFileDialog::getExistingDirectory(QApplication::activeWindow(), q(request.title),
                                                  startFolder(request.initialFolder)));
}

std::optional<std::filesystem::path> QtDialogs::chooseOpenFile(const FileRequest& request) {
  return pathOf(QFileDialog::getOpenFileName(QApplication::activeWindow(), q(request.title),
                                             startFolder(request.initialFolder), nameFilterFor(request.extensions)));
}

std::optional<std::filesystem::path> QtDialogs::chooseSaveFile(const FileRequest& request) {
  QFileDialog dialog(QApplication::activeWindow(), q(request.title), startFolder(request.initialFolder),
                     nameFilterFor(request.extensions));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The proposed name is the caller's alone; with none, the name field starts empty.
  if (!request.suggestedName.empty()) dialog.selectFile(q(request.suggestedName));
  // A name typed without an extension gets the type's own, so the file is one the program lists
  // and opens again.
  if (!request.extensions.empty()) dialog.setDefaultSuffix(q(request.extensions.front()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return pathOf(dialog.selectedFiles().front());
}

void QtDialogs::yieldToEventLoop() { QCoreApplication::processEvents(); }

// The program's one-question input box, with its Cancel button.
std::optional<std::string> QtDialogs::askText(const std::string& title, const std::string& prompt,
                                              const std::string& defaultAnswer) {
  frmInputBox box;
  std::string answer = box.GetString(prompt, defaultAnswer, title, false, true);
  if (box.Cancelled) return std::nullopt;
  return answer;
}

}  // namespace qv
