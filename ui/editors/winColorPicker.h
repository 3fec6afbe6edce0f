// The Munsell colour chooser "Munsell (Approximate)": a search field over a two-column list of
// Munsell notations and their approximate screen colours, and a button for the system colour
// dialog. Created for one choice: it fills its list and places itself at the pointer when it is
// created; ChooseColor shows it modally and returns the colour chosen, or the colour passed in
// when the window was closed without a choice.
#pragma once

#include <QColor>
#include <QDialog>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "ui/editors/MunsellTable.h"

class QLabel;
class QLineEdit;
class QTableWidget;
class ZtLabel;
class ZtPushButton;

class winColorPicker : public QDialog {
  Q_OBJECT

 public:
  explicit winColorPicker(QWidget* parent = nullptr);
  ~winColorPicker() override;

  std::unique_ptr<qv::munsell::Dictionary> dictMunsell;
  QColor returnColor = QColor(255, 255, 255);
  bool showingColorPicker = false;

  QLineEdit* sfMunsell = nullptr;
  QTableWidget* lbMunsell = nullptr;
  ZtLabel* Label1 = nullptr;
  ZtPushButton* pbColorPicker = nullptr;

  // Where the pointer is and how large the main screen is, in screen coordinates; the platform's
  // unless a test says otherwise.
  static std::function<QPoint()>& pointerPosition();
  static std::function<QSize()>& mainScreenSize();
  // The system colour dialog "Pick a Color", starting from a colour: the colour accepted, or
  // nothing when it was cancelled.
  static std::function<std::optional<QColor>(const QColor& start)>& systemColorPanel();

  QColor ChooseColor(const QColor& start);
  void setFilter(const QString& text);
  void SetMunsellColors();
  void SetReturnColor(const QColor& color);

  bool lbMunsell_MouseDown(int x, int y);
  void lbMunsell_MouseUp(int x, int y);
  void lbMunsell_Open();
  void sfMunsell_TextChanged();
  void pbColorPicker_Action();

  // Where the window's top-left corner goes for a pointer position, a window size and the main
  // screen's size: at the pointer, moved above and to the left where it would reach the bottom
  // or right edge of the screen.
  static QPoint placement(QPoint pointer, QSize window, QSize screen);

 signals:
  void ColorSelected(const QColor& color);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void addRow(const std::string& notation, std::uint32_t rgb);
  bool wasActive_ = false;
};
