// "Sample and Laboratory Data Input": edits the samples of one log one record at a time. It
// works on an array of its own holding the log's sample objects; every save writes the form into
// the current sample and hands the array to the active log window. "Next" is the default button;
// there is no cancel button, and "Finished" is the only way out.
#pragma once

#include <QDialog>

#include <array>
#include <memory>
#include <string>
#include <vector>

class Column;
class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QRadioButton;
class Sample;
class ZtComboBox;
class ZtLabel;
class ZtPushButton;
class ZtTextField;

class frmSamples : public QDialog {
  Q_OBJECT

 public:
  // Takes the log's samples (the same objects) and captions the laboratory fields from the
  // template's columns.
  frmSamples(const std::vector<std::shared_ptr<Sample>>& samples, const std::vector<Column>& columns,
             QWidget* parent = nullptr);
  ~frmSamples() override;

  std::string displayUnits = "english";
  int SampleNumber = 0;
  std::vector<std::shared_ptr<Sample>> samples;

  QGroupBox* Frame2 = nullptr;
  ZtLabel* lblTop = nullptr;
  ZtTextField* txtTop = nullptr;
  ZtLabel* lblLength = nullptr;
  ZtTextField* txtLength = nullptr;
  ZtLabel* Label3 = nullptr;
  ZtTextField* txtDesignation = nullptr;
  ZtLabel* Label4 = nullptr;
  ZtTextField* txtBlows = nullptr;
  ZtLabel* Label9 = nullptr;
  ZtTextField* txtConsistency = nullptr;
  QGroupBox* Frame1 = nullptr;
  ZtComboBox* comboSampler = nullptr;
  QGroupBox* Frame3 = nullptr;
  std::array<ZtLabel*, 7> lblLab{};
  std::array<ZtTextField*, 7> txtLab{};
  QGroupBox* Frame5 = nullptr;
  QPlainTextEdit* txtRemarks = nullptr;
  QGroupBox* Frame4 = nullptr;
  std::array<QRadioButton*, 3> optPosition{};
  QGroupBox* GroupBox1 = nullptr;
  std::array<QRadioButton*, 3> rbVertical{};
  ZtLabel* Label5 = nullptr;
  ZtTextField* txtOffset = nullptr;
  ZtLabel* Label8 = nullptr;
  QComboBox* comboFontSize = nullptr;
  ZtPushButton* cmdInsert = nullptr;
  ZtPushButton* cmdDelete = nullptr;
  ZtPushButton* cmdRevert = nullptr;
  ZtPushButton* cmdReset = nullptr;
  ZtPushButton* cmdPrevious = nullptr;
  ZtPushButton* cmdNext = nullptr;
  ZtPushButton* cmdDone = nullptr;

  // Shows sample n and runs the window modally until "Finished"; returns the working array.
  std::vector<std::shared_ptr<Sample>> EditSamples(int n);

  void ClearForm();
  void Delete();
  void Insert();
  void Revert();
  // Stores the form in the sample; false, with the sample as it was, when a number field refused
  // what was typed into it.
  bool SaveSample();
  void ShowSample(int n);

  void cmdDone_Action();
  void cmdNext_Action();
  void cmdPrevious_Action();

 protected:
  // Escape does not close the window.
  void reject() override {}

 private:
  void Event_Open();
  void buildControls();
  void captionLabs(const std::vector<Column>& columns);
};
