// Edits one text over several lines and hands it back in the single-line storage form, each
// line end written as the two characters "\\".
#pragma once

#include <QDialog>
#include <string>

class QPlainTextEdit;
class QPushButton;

class frmMultilineEdit : public QDialog {
  Q_OBJECT

 public:
  explicit frmMultilineEdit(QWidget* parent = nullptr);
  QPlainTextEdit* taEditor = nullptr;
  QPushButton* pbDone = nullptr;

  // Shows the stored text as lines, runs the window modally and returns the edited text in the
  // stored form. Closing the window returns the text as it stands, like Done.
  std::string EditText(const std::string& text);
  void pbDone_Action();

  // The stored form and back, as the program's text area does it.
  static QString toLines(const std::string& stored);
  static std::string toStored(const QString& lines);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void place();
};
