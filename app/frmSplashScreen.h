// The About window: title, version with the operating system, the warranty notice with the
// compiler that built the program, the logo and a six-frame animation of a drilling rig.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class frmSplashScreen : public QDialog {
  Q_OBJECT

 public:
  explicit frmSplashScreen(QWidget* parent = nullptr);

  int animationNumber = 0;
  QLabel* canvasAnimated = nullptr;
  QLabel* stTitle = nullptr;
  QLabel* stVersion = nullptr;
  QLabel* canvasLogo = nullptr;
  QPlainTextEdit* taWarranty = nullptr;
  QPushButton* pbOK = nullptr;
  QTimer* timerAnimation = nullptr;

  // The toolchain that built the program.
  static QString buildVersion();
  // Frame n (1 to 6) of the animation, read once and kept.
  static QPixmap frame(int n);

  void Event_Open();
  void timerAnimation_Action();
  void canvasAnimated_DoubleClick();
  void pbOK_Action();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
