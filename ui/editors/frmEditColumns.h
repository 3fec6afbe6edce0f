// The "Column Setup" window: which of a template's columns print and in which order, and each
// column's titles, width, lines, groundwater, well-log and blow-count settings. It works on the
// caller's template itself: a column's settings are stored when the user moves to another
// column, "Use for all columns" stores at once, and OK stores the shown column and the printed
// order. Columns are named by their type names; the settings tabs show the first column of the
// chosen type, the one that prints, and storing writes every column of that type.
#pragma once

#include <QDialog>

#include <string>

class clsTemplateData;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class ReorderList;
class ZtPushButton;

class frmEditColumns : public QDialog {
  Q_OBJECT

 public:
  explicit frmEditColumns(QWidget* parent = nullptr);

  clsTemplateData* td = nullptr;
  int lastIndex = -1;

  // Fills the window from the template and runs it modally until OK or Cancel hides it.
  void initialize(clsTemplateData& tpl);
  // The filling part of initialize, without the modal showing.
  void showTemplate(clsTemplateData& tpl);

  void Event_Open();
  void clearFields();
  void fillfields(const std::string& name);
  void SaveFields(const std::string& name);
  std::string ComputeTotalWidth(bool flag);
  void AddToDisplayed(const std::string& name);
  void RemoveFromDisplayed(int row);
  void SaveColumns();

  void pbOK_Action();
  void pbCancel_Action();
  void cmdAdd_Action();
  void cmdRemove_Action();
  void cmdMoveUp_Action();
  void cmdMoveDown_Action();
  void cmdLineWidth_Action();
  void listAvailable_DoubleClick();
  void listDisplayed_DoubleClick();
  bool listAvailable_CellClick(int row);
  bool listDisplayed_CellClick(int row);
  void listAvailable_Change();
  void txtWidth_TextChange();

  QLabel* Label1 = nullptr;
  QListWidget* listAvailable = nullptr;
  ZtPushButton* cmdAdd = nullptr;
  ZtPushButton* cmdRemove = nullptr;
  QLabel* Label2 = nullptr;
  ReorderList* listDisplayed = nullptr;
  ZtPushButton* cmdMoveUp = nullptr;
  ZtPushButton* cmdMoveDown = nullptr;
  QTabWidget* TabPanel1 = nullptr;
  QLabel* Label8 = nullptr;
  QLineEdit* txtColStart = nullptr;
  QLabel* Label7 = nullptr;
  QCheckBox* checkCenterColumns = nullptr;
  QLabel* lblTotalWidth = nullptr;
  ZtPushButton* pbCancel = nullptr;
  ZtPushButton* pbOK = nullptr;

  // "Titles"
  QPlainTextEdit* txtTitle[3] = {};
  QPlainTextEdit* txtDescription[2] = {};
  QComboBox* comboConversionsE = nullptr;
  QComboBox* comboConversionsM = nullptr;
  QCheckBox* checkRotateText = nullptr;
  QRadioButton* optJustify[3] = {};
  QLineEdit* tfTitleFontsize = nullptr;
  // "Width and Lines"
  QLineEdit* txtWidth = nullptr;
  QCheckBox* checkShrinkText = nullptr;
  QCheckBox* checkDrawTop = nullptr;
  QCheckBox* checkAutoContinueLayers = nullptr;
  QCheckBox* checkMaterialBoundary = nullptr;
  QCheckBox* checkSampleBoundary = nullptr;
  QCheckBox* checkDrawGridlines = nullptr;
  QLineEdit* txtDefaultFontsize = nullptr;
  QCheckBox* checkDrawLeft = nullptr;
  QCheckBox* checkDrawTicksLeft[2] = {};
  QCheckBox* checkDrawLeftLabels = nullptr;
  QCheckBox* checkDrawRight = nullptr;
  QCheckBox* checkDrawTicksRight[2] = {};
  QCheckBox* checkDrawRightLabels = nullptr;
  QLineEdit* txtDefaultLinewidthL = nullptr;
  QLineEdit* txtDefaultLinewidthR = nullptr;
  QLineEdit* txtDefaultLineWidthT = nullptr;
  QLineEdit* txtDefaultLineWidth = nullptr;
  ZtPushButton* cmdLineWidth = nullptr;
  // "Groundwater"
  QCheckBox* checkGroundwater = nullptr;
  QCheckBox* checkGroundwaterText = nullptr;
  QRadioButton* optGroundwater[2] = {};
  QLineEdit* txtGroundwaterSize = nullptr;
  QLineEdit* txtGroundwaterOffset = nullptr;
  QLineEdit* txtGroundwaterLinewidth = nullptr;
  // The fourth tab
  QGroupBox* frameWellLog = nullptr;
  QLineEdit* txtPipeWidth = nullptr;
  QCheckBox* checkDisplayWellKey = nullptr;
  QCheckBox* checkDisplayWellWater = nullptr;
  QGroupBox* frameBlowCounts = nullptr;
  QCheckBox* checkBlowValue = nullptr;
  QCheckBox* checkBlowGraph = nullptr;
  QLineEdit* txtBlowCountChartMargin = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override { pbCancel_Action(); }
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QButtonGroup* justifyGroup_ = nullptr;
  QButtonGroup* waterGroup_ = nullptr;
};
