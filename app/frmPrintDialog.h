// "Print Options": colour, hatch background, key page and the key's title and figure number for
// one print. Print and Cancel hide the window; the print command reads the choices back.
// Closing the window counts as Cancel.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmPrintDialog : public QDialog {
  Q_OBJECT

 public:
  explicit frmPrintDialog(QWidget* parent = nullptr);

  bool cancelled = false;
  bool printColor = true;
  bool printKey = true;

  QCheckBox* cbColor = nullptr;
  QCheckBox* cbBackColor = nullptr;
  QCheckBox* cbPrintLog = nullptr;
  QCheckBox* cbPrintKey = nullptr;
  QLabel* Label11 = nullptr;
  QLineEdit* tfKeyTitle = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* tfKeyFigureNumber = nullptr;
  QLabel* Label12 = nullptr;
  QPushButton* pbCancel = nullptr;
  QPushButton* pbPrint = nullptr;

  void pbPrint_Action();
  void pbCancel_Action();

 protected:
  void reject() override;
};
