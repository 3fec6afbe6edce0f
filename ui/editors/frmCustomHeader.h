// The "Modify Header Text" window: one log-header field of a template, its screen caption, its
// printed labels for English and metric output, its place and size in the enclosing box, its font,
// sizes, alignment and whether it is printed. It edits the template's own Header in place and
// reads or writes no file; the opener saves the template.
//
// OK is the only way out and stores every field. It only hides the window, so the opener can
// still read txtScreen, txtPrintedE and txtPrintedM after the modal showing returns; the opener
// then deletes the window. Return and Escape press nothing.
#pragma once

#include <QDialog>

class Header;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class ZtLabel;
class ZtPushButton;

class frmCustomHeader : public QDialog {
  Q_OBJECT

 public:
  explicit frmCustomHeader(QWidget* parent = nullptr);

  // Keeps the header (not owned; it must outlive the window's use of it) and shows it.
  void SetData(Header& header);
  // Writes every control back into the header given to SetData.
  void SaveData();
  void cmdOK_Action();
  void pmFont_Open();

  Header* h = nullptr;

  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QGroupBox* Frame3 = nullptr;
  QGroupBox* frameOptions = nullptr;
  ZtLabel* txtScreenDefault = nullptr;
  ZtLabel* txtPrintedDefaultE = nullptr;
  ZtLabel* txtPrintedDefaultM = nullptr;
  QPlainTextEdit* txtScreen = nullptr;
  QPlainTextEdit* txtPrintedE = nullptr;
  QPlainTextEdit* txtPrintedM = nullptr;
  QLineEdit* txtX = nullptr;
  QLineEdit* txtY = nullptr;
  QLineEdit* txtWidth = nullptr;
  QLineEdit* txtHeight = nullptr;
  QComboBox* pmFont = nullptr;
  QLineEdit* txtFontSize = nullptr;
  QLineEdit* txtValueFontSize = nullptr;
  QRadioButton* optAlign[3] = {nullptr, nullptr, nullptr};
  QCheckBox* cbEnabled = nullptr;
  ZtPushButton* cmdOK = nullptr;

 protected:
  // Escape closes nothing: the window is left through OK only.
  void reject() override {}
  void keyPressEvent(QKeyEvent* event) override;
};
