// The "Font Selector": a font, a size and bold, italic and underline, handed back as a font text
// "font, size, style".
#pragma once

#include <QDialog>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class frmFont : public QDialog {
  Q_OBJECT

 public:
  explicit frmFont(QWidget* parent = nullptr);

  std::string returnFont;
  QComboBox* cbFont = nullptr;
  QLabel* StaticText1 = nullptr;
  QComboBox* comboFontSize = nullptr;
  QCheckBox* cbBold = nullptr;
  QCheckBox* cbItalic = nullptr;
  QCheckBox* cbUnderline = nullptr;
  QPushButton* pbOK = nullptr;

  void SetFont(const std::string& text);
  void cbFont_Open();
  void comboFontSize_Open();
  void pbOK_Action();

 protected:
  // There is no Cancel: Escape leaves returnFont as SetFont gave it.
  void reject() override { hide(); QDialog::reject(); }

 private:
  // The size SetFont showed, which a size that is no number gives way to.
  std::string sizeShown_;
};
