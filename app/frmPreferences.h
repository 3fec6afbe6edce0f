// The preferences window: the program's folders (data, templates, resources) and the automatic
// backup with its interval and folder. OK writes "preferences.xml" anew and has the application
// settle its folders again; it is the only way out.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class frmPreferences : public QDialog {
  Q_OBJECT

 public:
  explicit frmPreferences(QWidget* parent = nullptr);

  QTabWidget* TabPanel1 = nullptr;
  QPushButton* pbSave = nullptr;
  QCheckBox* cbDirectoryDefaults = nullptr;
  QLineEdit* txtDataDirectory = nullptr;
  QPushButton* pbDataDirectory = nullptr;
  QLineEdit* txtTemplatesDirectory = nullptr;
  QPushButton* pbTemplatesDirectory = nullptr;
  QLineEdit* txtResourcesDirectory = nullptr;
  QPushButton* pbResourcesDirectory = nullptr;
  QCheckBox* cbBackup = nullptr;
  QLineEdit* txtInterval = nullptr;
  QLabel* lblInterval = nullptr;
  QLineEdit* txtBackupDirectory = nullptr;
  QPushButton* pbBackupDirectory = nullptr;

  void Event_Open();
  void cbBackup_Action();
  void cbDirectoryDefaults_Action();
  void pbDataDirectory_Action();
  void pbTemplatesDirectory_Action();
  void pbResourcesDirectory_Action();
  void pbBackupDirectory_Action();
  void pbSave_Action();

 protected:
  // Escape does not leave the window: OK is the only way out.
  void reject() override {}
};
