// The collapsible titled list of the log window: row 0 always shows a fixed title, the further
// rows the entries given, in order. A double-click on the selected title folds the entries away
// and a later one shows them again. The title is a light blue-grey band with bold dark grey text;
// the selected entry is a vertical gradient bar, blue while the window is active and the list
// enabled, grey otherwise. Presses on the title are swallowed; an entry row is selected as soon as
// the mouse goes down on it, and the selection before that press is kept in PreviousRow.
//
// Up, Down, Home and End step through the entries, never onto the title. How a step counts is
// the list's keyChoice: Select makes the entry stepped to the selected one and raises CellClick
// for it, as a click would; Highlight only moves a highlight (a frame around the entry), and
// Return or Enter then chooses the highlighted entry as a click does, while Escape takes the
// highlight back to the selected entry.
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
  enum class KeyChoice { Select, Highlight };
  KeyChoice keyChoice = KeyChoice::Select;
  // The entry the keys have highlighted, or -1 when the highlight is on the selected entry.
  int HighlightedRow() const { return highlighted_; }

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

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Where a key steps to from row: the row of the entry, or -1 when the key is not a step.
  int stepTarget(int key, int row) const;
  void setHighlighted(int row);
  int highlighted_ = -1;
  // The shortened entries of the last paint, for the width and font they were made for; any
  // change of the rows forgets them.
  mutable std::vector<QString> elided_;
  mutable int elidedWidth_ = -1;
  mutable QString elidedFont_;
};
