// The "Print Fence Logs" window: the settings of one fence diagram. In print mode it edits the
// open project's own settings (and its logs' places on the fence) before the fence prints; in
// template mode it edits the default fence settings of a page template. The window only moves
// values between its controls and a fenceform::FenceForm; loading, storing and the axis
// arithmetic are the plain functions of FenceForm.h.
#pragma once

#include <QDialog>

#include <array>

#include "ui/editors/FenceForm.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class PaperSizePopup;
class ZtLabel;
class ZtListBox;
class ZtPushButton;
class ZtTextField;
class ztArrow;
class clsFileData;
class clsFenceOptions;
class clsTemplateData;

class frmFence : public QDialog {
  Q_OBJECT

 public:
  frmFence();
  ~frmFence() override;

  // Shows the window modally on the project and the template, in print mode (printMode true) or
  // template mode, and returns true when the user pressed "Print" or "Save".
  bool Display(clsFileData& project, clsTemplateData& tmpl, bool printMode);
  // Display's first half: sets the mode, enables the fields and loads them, without the modal run.
  void Setup(clsFileData& project, clsTemplateData& tmpl, bool printMode);

  // Stores the window by its mode: into the project (print mode) or the template's defaults.
  void Update();
  void EnableFields();
  void SetDataFromLogs();
  void SetDataFromTemplate();
  void SetDataOverride();
  void UpdateToLogs();
  void UpdateToTemplate();
  void updateHorizontal();
  void updateVertical();

  // What the controls show, and the controls set from a form. A length or number is read with its
  // decimal comma written as a point, so that the calculated ends and the stored settings read it
  // as typed.
  fenceform::FenceForm readForm() const;
  void writeForm(const fenceform::FenceForm& form);

  // Event handlers.
  void pbOK_Action();
  void pbCancel_Action();
  void Event_Open();
  void lbLogs_Open();
  void pbAutoHoriz_Action();
  void pbAutoVert_Action();
  void checkIgnoreCoordinates_Action();
  void checkIgnoreElevation_Action();
  void pmLeft_Change(int index);
  void pmRight_Change(int index);
  void chkLogTitleTopOfFence_Action();
  void chkDatatitleTopofFence_Action();
  void pbCopyTitleBlock_Action();
  void stAxisWarning_MouseDown();

  clsFileData* FileData = nullptr;
  clsTemplateData* TemplateData = nullptr;
  bool mPrinting = false;
  bool shouldIPrint = false;
  // Whether the user changed a setting in the window before closing it, with either button.
  bool settingsEdited() const { return edited_; }
  bool showData = false;
  bool showTemplate = false;

  QTabWidget* TabPanel1 = nullptr;
  QLabel* picWarning = nullptr;
  ZtLabel* stAxisWarning = nullptr;
  ZtPushButton* pbCancel = nullptr;
  ZtPushButton* pbOK = nullptr;

  // "Coordinates"
  ZtListBox* lbLogs = nullptr;
  std::array<QGroupBox*, 2> gbEndpoint{};
  std::array<ZtTextField*, 2> taNS{};
  std::array<ZtTextField*, 2> taEW{};
  ZtLabel* stFenceUnits = nullptr;
  QComboBox* pmFenceUnits = nullptr;
  QCheckBox* checkIgnoreCoordinates = nullptr;
  QCheckBox* checkIgnoreElevation = nullptr;
  QCheckBox* checkPrintColor = nullptr;
  QCheckBox* checkPrintBackColor = nullptr;

  // "Printed Data"
  QLabel* lblTitleRotation = nullptr;
  ZtTextField* taTitleRotation = nullptr;
  QLabel* Label3 = nullptr;
  QFrame* Rectangle1 = nullptr;
  std::array<ZtTextField*, 3> taLeft{};
  std::array<ZtTextField*, 3> taRight{};
  std::array<QComboBox*, 3> pmLeft{};
  std::array<QComboBox*, 3> pmRight{};
  ztArrow* ztArrow1 = nullptr;
  ztArrow* ztArrow2 = nullptr;
  ztArrow* ztArrow3 = nullptr;
  ztArrow* ztArrow4 = nullptr;
  QLineEdit* tfLogTitleOffset = nullptr;
  QLabel* Label4 = nullptr;
  QCheckBox* chkLogTitleTopOfFence = nullptr;
  QLineEdit* tfDataTitleOffset = nullptr;
  QLabel* Label5 = nullptr;
  QCheckBox* chkDatatitleTopofFence = nullptr;
  QLineEdit* tfDataWidth = nullptr;
  QLineEdit* tfLogWidth = nullptr;
  ZtLabel* stDataFont = nullptr;
  ZtTextField* taDataFontSize = nullptr;

  // "Page Layout"
  QLineEdit *PageULX = nullptr, *PageULY = nullptr, *PageLRX = nullptr, *PageLRY = nullptr;
  QLabel *Label7 = nullptr, *Label8 = nullptr;
  QFrame* Rectangle7 = nullptr;
  QLabel* Label6 = nullptr;
  QLineEdit *FenceULX = nullptr, *FenceULY = nullptr, *FenceLRX = nullptr, *FenceLRY = nullptr;
  QFrame* rectSitePlan = nullptr;
  QCheckBox* cbSitePlan = nullptr;
  QCheckBox* cbShowPlanScale = nullptr;
  QLineEdit *PlanULX = nullptr, *PlanULY = nullptr, *PlanLRX = nullptr, *PlanLRY = nullptr;
  QFrame* Rectangle5 = nullptr;
  QCheckBox* cbMaterial = nullptr;
  QCheckBox* checkUsedMaterials = nullptr;
  QLineEdit *MaterialULX = nullptr, *MaterialULY = nullptr, *MaterialLRX = nullptr, *MaterialLRY = nullptr;
  QFrame* Rectangle3 = nullptr;
  ZtLabel* stTitleBlockX1 = nullptr;
  ZtTextField* taTitleBlockX1 = nullptr;
  QCheckBox* cbTitleBlock = nullptr;
  QLineEdit *TitleBlockLRX = nullptr, *TitleBlockLRY = nullptr;

  // "Axis Options"
  QFrame* Rectangle2 = nullptr;
  ZtLabel *stTopElev = nullptr, *stYStart = nullptr, *stYStep = nullptr, *stVerticalScale = nullptr,
          *stVerticalScaleEx = nullptr, *stBottomElev = nullptr;
  ZtTextField *taTopElev = nullptr, *taYStart = nullptr, *taYStep = nullptr, *taVerticalScale = nullptr,
              *taBottomElev = nullptr;
  QCheckBox* cbVerticalScale = nullptr;
  ZtPushButton* pbAutoVert = nullptr;
  QCheckBox *cbHorizontalGrid = nullptr, *cbVerticalGrid = nullptr, *cbLogsInFront = nullptr;
  ZtPushButton* pbAutoHoriz = nullptr;
  ZtLabel *stXMin = nullptr, *stXStart = nullptr, *stXStep = nullptr, *stHorizontalScale = nullptr,
          *stHorizontalScaleEx = nullptr, *stXMax = nullptr;
  ZtTextField *taXMin = nullptr, *taXStart = nullptr, *taXStep = nullptr, *taHorizontalScale = nullptr,
              *taXMax = nullptr;
  QCheckBox* cbHorizontalScale = nullptr;
  ZtLabel *stAxisLabelFont = nullptr, *stAxisDataFontSize = nullptr;
  ZtTextField *taAxisLabelFontSize = nullptr, *taAxisDataFontSize = nullptr;

  // "Title Block"
  QCheckBox *cbCompany = nullptr, *cbTitle = nullptr, *cbSubtitle = nullptr, *cbProject = nullptr,
            *cbFigure = nullptr;
  QPlainTextEdit *taCompany = nullptr, *taTitle = nullptr, *taSubtitle = nullptr, *taProject = nullptr,
                 *taFigure = nullptr;
  ZtTextField *taProjectTitle = nullptr, *taFigureTitle = nullptr;
  ZtTextField *taCompanyHeight = nullptr, *taTitleHeight = nullptr, *taSubtitleHeight = nullptr,
              *taProjectTitleHeight = nullptr, *taProjectHeight = nullptr;
  ZtPushButton* pbCopyTitleBlock = nullptr;

  // "Paper Size"
  ZtLabel *StaticText5 = nullptr, *StaticText43 = nullptr;
  PaperSizePopup *pmDesignSize = nullptr, *pmOutputSize = nullptr;
  QLabel *Label2 = nullptr, *Label1 = nullptr;

  // The fence key's box: never shown, its values pass through unchanged.
  QFrame* Rectangle6 = nullptr;
  QCheckBox* cbFenceKey = nullptr;
  QLineEdit *FenceKeyULX = nullptr, *FenceKeyULY = nullptr, *FenceKeyLRX = nullptr, *FenceKeyLRY = nullptr;

 protected:
  // Escape (and any other way to reject the window) presses Cancel.
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The form as Setup filled it: what the user changed after that is an edit, what the loading
  // itself changed (the template's values taken once) is none.
  fenceform::FenceForm formAtOpen_;
  bool edited_ = false;
  void buildCoordinates(QWidget* page);
  void buildPrintedData(QWidget* page);
  void buildPageLayout(QWidget* page);
  void buildAxisOptions(QWidget* page);
  void buildTitleBlock(QWidget* page);
  void buildPaperSize(QWidget* page);
  void connectHandlers();
  void CheckAxisWarning();
  clsFenceOptions& templateDefaults() const;
};
