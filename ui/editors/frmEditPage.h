// The "Page Setup" window: a template's page furniture, colour printing, title-block style and
// company box, and for each of the three page kinds its paper sizes, log and tick settings and
// the box and divider lines of its title block, header block and log body, plus the key's texts.
// It works on the caller's template itself. Typed values reach the template on OK; the
// title-block style buttons and the Auto Layout buttons change it at once.
#pragma once

#include <QDialog>

#include <string>

class clsTemplateData;
class KeyGrid;
class PaperSizePopup;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class Section;
class ZtLabel;
class ZtListBox;
class ZtPushButton;

class frmEditPage : public QDialog {
  Q_OBJECT

 public:
  explicit frmEditPage(QWidget* parent = nullptr);

  clsTemplateData* td = nullptr;
  bool initialSetup = false;

  // Fills the window from the template and runs it modally until OK or Cancel hides it.
  void initialize(clsTemplateData& tpl);
  // The filling part of initialize, without the modal showing.
  void showTemplate(clsTemplateData& tpl);
  void ShowItems();
  void SaveValues();
  void AdjustTitleBlock(int style);

  void cmdOK_Action();
  void cmdCancel_Action();
  void cmdSheetFont_Action();
  void cmdFigureFont_Action();
  void cmdFooterFont_Action();
  void cmbPickFile_Action();
  void optTitleBlock_Action(int index);
  void Label17_MouseDown();
  void PushButton2_Action();
  void cmdAutoLayout_Action(int index);
  void gridKeyNotes_CellClick(int row, int column);
  void gridKeyAbbreviations_CellClick(int row, int column);
  void gridKeyAbbreviations_MouseDown();
  void pbAddAbbreviation_Action();
  void pbDeleteAbbreviation_Action();

  QTabWidget* TabStrip1 = nullptr;
  ZtPushButton* cmdCancel = nullptr;
  ZtPushButton* cmdOK = nullptr;

  // "General"
  QCheckBox* checkSheetNumber = nullptr;
  QLineEdit* txtSheetX = nullptr;
  QLineEdit* txtSheetY = nullptr;
  QLineEdit* txtSheetRotation = nullptr;
  QLineEdit* txtSheetLabel = nullptr;
  QLineEdit* txtSheetSeparator = nullptr;
  QComboBox* pmSheetAlign = nullptr;
  ZtLabel* txtSheetFont = nullptr;
  ZtPushButton* cmdSheetFont = nullptr;
  QCheckBox* checkFigureNumber = nullptr;
  QLineEdit* txtFigureX = nullptr;
  QLineEdit* txtFigureY = nullptr;
  QLineEdit* txtFigureRotation = nullptr;
  QLineEdit* txtFigureLabel = nullptr;
  QComboBox* pmFigureAlign = nullptr;
  ZtLabel* txtFigureFont = nullptr;
  ZtPushButton* cmdFigureFont = nullptr;
  QCheckBox* checkFooter = nullptr;
  QLineEdit* txtFooterX = nullptr;
  QLineEdit* txtFooterY = nullptr;
  QLineEdit* txtFooterRotation = nullptr;
  QComboBox* pmFooterAlign = nullptr;
  ZtLabel* txtFooterFont = nullptr;
  ZtPushButton* cmdFooterFont = nullptr;
  QCheckBox* checkLogo = nullptr;
  QLineEdit* txtLogoX = nullptr;
  QLineEdit* txtLogoY = nullptr;
  QLineEdit* txtLogoWidth = nullptr;
  QLineEdit* txtLogoFilename = nullptr;
  ZtPushButton* cmbPickFile = nullptr;
  QCheckBox* checkPrintColor = nullptr;
  QCheckBox* checkPrintBackColor = nullptr;

  // "Company Info"
  QRadioButton* optTitleBlock[6] = {};
  QPushButton* PushButton1 = nullptr;
  QLineEdit* txtCompanyX1 = nullptr;
  QLineEdit* txtCompanyY1 = nullptr;
  QLineEdit* txtCompanyX2 = nullptr;
  QLineEdit* txtCompanyY2 = nullptr;
  QLabel* Label17 = nullptr;
  QPlainTextEdit* txtCompanyInfo = nullptr;
  QPushButton* PushButton2 = nullptr;
  QCheckBox* checkFreeFormProjectInfo = nullptr;

  // The three layout tabs, per page kind (0 key page, 1 first page, 2 remaining pages).
  PaperSizePopup* pmDesignSize[3] = {};
  PaperSizePopup* pmOutputSize[3] = {};
  QCheckBox* checkSheetNumberOnPage[3] = {};
  QLineEdit* taColumnTop[3] = {};
  QLineEdit* taColumnLength[3] = {};
  QLineEdit* taLogAmount[3] = {};
  QLineEdit* taTickInterval[3] = {};
  QLineEdit* taMinorTicksPerMajor[3] = {};
  // Per region, 3 x page + region (0 title block, 1 header block, 2 log body).
  QGroupBox* gbTitle[9] = {};
  QCheckBox* cbPrinted[9] = {};
  QLineEdit* taX1[9] = {};
  QLineEdit* taY1[9] = {};
  QLineEdit* taX2[9] = {};
  QLineEdit* taY2[9] = {};
  QLineEdit* taRadius[9] = {};
  QLineEdit* taLineWidth[9] = {};
  QLineEdit* taFontSize[9] = {};
  QLineEdit* taValueFontSize[9] = {};
  ZtListBox* lbShapes[9] = {};
  ZtPushButton* cmdAutoLayout[9] = {};

  // "Key Options"
  QLineEdit* txtKeyTitle = nullptr;
  QLineEdit* txtKeyFigure = nullptr;
  QLineEdit* txtLogSpacing = nullptr;
  QCheckBox* checkUsedMaterials = nullptr;
  QCheckBox* checkUsedSamplers = nullptr;
  QLineEdit* txtKeyColumnTitle = nullptr;
  QLineEdit* txtKeyGraphicTitle = nullptr;
  QLineEdit* txtKeySamplers = nullptr;
  QLineEdit* txtKeyOtherTitle = nullptr;
  QLineEdit* txtWaterSolidTitle = nullptr;
  QLineEdit* txtWaterOpenTitle = nullptr;
  QLineEdit* txtKeyNotes = nullptr;
  KeyGrid* gridKeyNotes = nullptr;
  QLineEdit* txtKeyAbbr = nullptr;
  KeyGrid* gridKeyAbbreviations = nullptr;
  QPushButton* pbAddAbbreviation = nullptr;
  QPushButton* pbDeleteAbbreviation = nullptr;

 protected:
  void reject() override { cmdCancel_Action(); }
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildGeneralTab();
  QWidget* buildCompanyTab();
  QWidget* buildLayoutTab(int page);
  QWidget* buildKeyOptionsTab();
  void chooseFont(ZtLabel* label);
  void showShapes(int k, const Section& section);
  void showBox(int k, const Section& section);
  void selectTitleBlockStyle();

  QButtonGroup* titleBlockGroup_ = nullptr;
};
