// "Soil Layer Input": edits the soil layers of one log one layer at a time, working directly in
// the log's own array. Every save hands the array to the active log window, which redraws its
// layer list behind the editor. "Finished" (also Escape) is the only way out.
#pragma once

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class Layer;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class ZtComboBox;
class ZtLabel;
class ZtPushButton;
class ZtTextField;
class ccColor;

class frmLayers : public QDialog {
  Q_OBJECT

 public:
  // Keeps the log's array itself, not a copy, and builds the window.
  explicit frmLayers(std::vector<std::shared_ptr<Layer>>& layers, QWidget* parent = nullptr);
  ~frmLayers() override;

  std::vector<std::shared_ptr<Layer>>& layers;
  int layerNumber = 0;
  std::string displayUnits = "english";

  QGroupBox* Frame3 = nullptr;
  ZtLabel* lblTop = nullptr;
  ZtTextField* txtTop = nullptr;
  ZtLabel* lblBottom = nullptr;
  ZtTextField* txtBottom = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QListWidget* lbBoundary = nullptr;
  QCheckBox* cbShowDepth = nullptr;
  QCheckBox* cbShowElevation = nullptr;
  ZtLabel* Label4 = nullptr;
  QComboBox* comboFontSize = nullptr;
  QCheckBox* cbShrink = nullptr;
  QGroupBox* frameMaterial = nullptr;
  ZtLabel* Label2 = nullptr;
  ZtComboBox* cbMaterials = nullptr;
  QGroupBox* frameMaterialDescription = nullptr;
  QPlainTextEdit* txtDescription = nullptr;
  QGroupBox* Frame5 = nullptr;
  ZtLabel* Label5 = nullptr;
  ZtTextField* txtConsistency = nullptr;
  ZtLabel* Label1 = nullptr;
  ccColor* cbColor = nullptr;
  ZtLabel* Label6 = nullptr;
  ccColor* cbBackColor = nullptr;
  ZtPushButton* cmdInsert = nullptr;
  ZtPushButton* cmdDelete = nullptr;
  ZtPushButton* cmdRevert = nullptr;
  ZtPushButton* cmdReset = nullptr;
  ZtPushButton* cmdPrevious = nullptr;
  ZtPushButton* cmdNext = nullptr;
  ZtPushButton* cmdDone = nullptr;

  // The boundary rows, top to bottom.
  static const std::vector<std::string>& boundaryRows();

  // Shows layer n and runs the window modally until "Finished"; returns the array.
  std::vector<std::shared_ptr<Layer>>& EditLayers(int n);

  void ClearForm();
  void Delete(bool show);
  void Insert();
  void Revert();
  // Stores the form in the layer; false, with the layer as it was, when a number field refused
  // what was typed into it.
  bool SaveLayer();
  void SetBoundary(const std::string& text);
  void ShowLayer(int n);

  void cmdDone_Action();
  void cmdNext_Action();
  void cmdPrevious_Action();
  void lbBoundary_Change();
  bool lbBoundary_CellClick(int row, int column);

 protected:
  // Escape finishes, as the window's cancel button does.
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Event_Open();
  void buildControls();
  std::string selectedBoundary() const;
  bool open_ = false;
};
