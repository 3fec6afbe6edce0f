// The collapsible titled list of the log window: row 0 always shows a fixed title, the further
// rows the entries given, in order. A double-click on the selected title folds the entries away
// and a later one shows them again. The title is a light blue-grey band with bold dark grey text;
// the selected entry is a vertical gradient bar, blue while the window is active and the list
// enabled, grey otherwise. Presses on the title are swallowed; an entry row is selected as soon as
// the mouse goes down on it, and the selection before that press is kept in PreviousRow.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/controls/FwListBox.h"

class ituneslist : public FwListBox {
  Q_OBJECT

 public:
  struct Events {
    std::function<bool(int row, int column, int x, int y)> CellClick;
  };
  Events events;

  std::string mainTitle;
  std::vector<std::string> values;
  bool ShowList = true;
  std::int64_t PreviousRow = 0;

  explicit ituneslist(QWidget* parent = nullptr);

  void addValue(const std::string& value);
  void Clear();
  void HidePlaces();
  void ShowPlaces();
  // Paints the selection bar into a cell of the given size.
  void SelectGradient(QPainter& g, int width, int height);

  // With textElideMode set to Qt::ElideMiddle, entries too wide for the list are shortened so
  // that they can still be told apart (NameElision.h).
  QString ElidedText(int row, int column, const QFont& font, int width) const override;

  bool CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell) override;
  bool CellClick(int row, int column, int x, int y) override;
  bool CellTextPaint(QPainter& g, int row, int column, int x, int y, const QRect& cell) override;
  void DoubleClick() override;
  bool MouseDown(int x, int y) override;

 private:
  // The shortened entries of the last paint, for the width and font they were made for; any
  // change of the rows forgets them.
  mutable std::vector<QString> elided_;
  mutable int elidedWidth_ = -1;
  mutable QString elidedFont_;
};
