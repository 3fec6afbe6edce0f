// The Material Manager and the Sampler Manager: one window over a material or sampler library.
// The list on the left names the library's entries; the form on the right shows the selected
// entry, and is stored into the library before the selection moves and when the window closes
// with "OK". The window saves the library itself before it closes, so that a save that fails
// can leave it open with the user's edits.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "ui/editors/PatternForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class FwListBox;
class ZtLabel;
class ZtListBox;
class ZtPushButton;
class colorButton;
class clsPatternDefinitions;

class frmPatternManager : public QDialog {
  Q_OBJECT

 public:
  frmPatternManager();
  ~frmPatternManager() override;

  // Shows the window modally on the library (0 material, 1 sampler) and returns when the user
  // has left it with "OK" or "Cancel"; the library has then been saved.
  void Display(clsPatternDefinitions& library, const std::vector<std::string>& hatchList, int type);
  // Display's first half, without the modal run.
  void Setup(clsPatternDefinitions& library, const std::vector<std::string>& hatchList, int type);

  void ShowHatch(int onKeyState, int inUSCSState);
  // Stores the form; false (after telling the user why) when its name is empty or another
  // entry's, and then nothing is stored and the form stays as it is.
  bool UpdateHatch();
  void DeleteHatch();
  // What the form shows, and the form set from a value.
  patternform::PatternForm readForm() const;
  void writeForm(const patternform::PatternForm& form);

  // Event handlers.
  void lbSource_MouseUp(int x, int y);
  bool lbHatch_MouseDown(int x, int y);
  void pbOK_Action();
  void pbCancel_Action();
  void pbNew_Action();
  void pbDuplicate_Action();
  void pbDelete_Action();
  void PushButton1_Action();

  clsPatternDefinitions* p = nullptr;
  std::vector<std::string> HatchList;
  int patternType = 0;
  std::string TypeOfEditor = "Material";

  FwListBox* lbSource = nullptr;
  ZtLabel* StaticText2 = nullptr;
  ZtLabel* StaticText3 = nullptr;
  QLineEdit* taName = nullptr;
  QPlainTextEdit* taDescription = nullptr;
  QCheckBox* cbOnKey = nullptr;
  QCheckBox* cbInUSCS = nullptr;
  QLabel* Label1 = nullptr;
  colorButton* colorbuttonBackColor = nullptr;
  ZtListBox* lbHatch = nullptr;
  ZtPushButton* PushButton1 = nullptr;
  ZtPushButton* pbNew = nullptr;
  ZtPushButton* pbDuplicate = nullptr;
  ZtPushButton* pbDelete = nullptr;
  ZtPushButton* pbCancel = nullptr;
  ZtPushButton* pbOK = nullptr;
  ZtPushButton* pbRestore = nullptr;

 protected:
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fillSource();
  // Sorts the pattern list by Symbol and selects the row of the given Symbol (none: no row).
  void sortSourceSelecting(const std::string& symbol);
  void addHatchRow(const patternform::HatchRow& row, bool popupCells);
  // Saves the library; false (after telling the user why) when it could not be written.
  bool saveLibrary();
  std::string backColorShown_;
};
