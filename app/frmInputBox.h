// The one-question dialog: a prompt, an answer field with a default text, OK and (when allowed)
// Cancel. GetString lays the window out for the question and returns the answer. In the one-line
// form the field holds one line and Enter means OK (Cancel while the Cancel button has the focus);
// in the multi-line form Enter starts a new line.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmInputBox : public QDialog {
  Q_OBJECT

 public:
  explicit frmInputBox(QWidget* parent = nullptr);

  bool Cancelled = false;
  QLabel* stPrompt = nullptr;
  QPlainTextEdit* taResponse = nullptr;
  QPushButton* pbCancel = nullptr;
  QPushButton* pbOK = nullptr;

  std::string GetString(const std::string& prompt, const std::string& defaultText, const std::string& title,
                        bool multiLine, bool allowCancel);
  void pbOK_Action();
  void pbCancel_Action();

 protected:
  // Escape presses Cancel only while Cancel is offered.
  void reject() override;
  void keyPressEvent(QKeyEvent* event) override;
  // A window manager may leave a new window in the background; the box asks to be the active
  // window, so the keys typed at once reach its field.
  void showEvent(QShowEvent* event) override;
};
