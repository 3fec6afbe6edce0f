// The "Hatch Definition Editor": the hatch library's named hatches (shapes with point lists, a
// scale, a rotation, a default width) and its named line weights. The window loads the library
// itself and writes the user's hatch file on "Update and Continue", "Update and Close",
// "Duplicate Hatch" and "Restore Default".
#pragma once

#include <QDialog>

#include <memory>

#include "ui/editors/PatternForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QTabWidget;
class ZtLabel;
class ZtListBox;
class ZtPushButton;
class clsHatch;
class clsHatchDefinitions;

class frmHatchEditor : public QDialog {
  Q_OBJECT

 public:
  frmHatchEditor();
  ~frmHatchEditor() override;

  // Loads the library and fills the window; false (after showing why) when the library files
  // cannot be read, and the window is then not to be shown.
  bool Constructor();

  void ReadStencils();
  void SetShapeThicknessMenu();
  void ClearForm();
  void ShowHatch();
  // Stores the form and the line weights and saves the library; false when nothing could be
  // saved (the user has been told why), with the window's edits kept.
  bool UpdatePattern();

  patternform::HatchForm readForm() const;
  std::vector<patternform::LineWeightRow> readLineWeights() const;

  // Event handlers.
  void lbName_Change();
  bool lbShapes_CellClick(int row, int column, int x, int y);
  void pbUpdate_Action();
  void pbClose_Action();
  void pbCancel_Action();
  void pbDuplicate_Action();
  void pbDelete_Action();

  std::shared_ptr<clsHatchDefinitions> hd;
  std::shared_ptr<clsHatch> currentPattern;

  QTabWidget* TabPanel1 = nullptr;
  QListWidget* lbName = nullptr;
  QLineEdit* txtName = nullptr;
  QLineEdit* txtSize = nullptr;
  QLineEdit* txtDescription = nullptr;
  QLineEdit* txtPointSize = nullptr;
  QCheckBox* cbFilled = nullptr;
  QComboBox* cbWidth = nullptr;
  QLineEdit* txtRotate = nullptr;
  ZtListBox* lbShapes = nullptr;
  ZtListBox* lbShapeCoords = nullptr;
  ZtPushButton* pbDuplicate = nullptr;
  ZtPushButton* pbDelete = nullptr;
  ZtListBox* lbLineWeights = nullptr;
  ZtPushButton* pbCancel = nullptr;
  ZtPushButton* pbUpdate = nullptr;
  ZtPushButton* pbClose = nullptr;
  ZtPushButton* pbNew = nullptr;
  QComboBox* cbFillColor = nullptr;
  ZtLabel* StaticText7 = nullptr;

 protected:
  void reject() override;

 private:
  // Saves the library; false after telling the user why it could not be written.
  bool saveLibrary();
  // ReadStencils, telling the user when the files cannot be read.
  bool reload();
  void setRowStyle(int row, bool user);
};
