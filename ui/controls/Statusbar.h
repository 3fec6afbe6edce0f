// The panelled status bar: docked to the bottom of its window, a row of named panels from left
// to right, each with a kind, a width (pixels, or a weight in the sharing of what is left), a
// text and a picture. Panels are addressed by index (0 is the leftmost) or by name, names
// compared without regard to case. The panel of kind Caption shows the bar's own caption.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Statusbar : public QWidget {
  Q_OBJECT

 public:
  enum PanelType : std::int64_t { Caption = 0, Text = 1, Icon = 2, IconAndText = 3 };

  struct Events {
    // Once per panel and repaint, after its frame; g is clipped to the panel's inside, with its
    // origin at the inside's top-left corner. True replaces the panel's standard content.
    std::function<bool(int index, const std::string& name, QPainter& g, const QSize& inside)> PanelPaint;
  };
  Events events;

  std::string TextFont = "System";
  std::int64_t TextSize = 0;

  explicit Statusbar(QWidget* parent = nullptr);

  // The first panel becomes the caption panel "Caption" and the bar docks to its window's
  // bottom edge; the constructor runs it, as the bar opens with its window.
  void Open();

  void AddPanel(const std::string& name, PanelType kind, std::int64_t width, bool absolute);
  void DeletePanel(int index);
  void DeletePanel(const std::string& name);
  void setPanelKind(int index, std::int64_t kind);
  void setPanelPicture(int index, const QPixmap& picture);
  void setPanelText(int index, const std::string& text);
  // The text of the named panel; empty when there is none.
  std::string Panel(const std::string& name) const;
  void setPanelKind(const std::string& name, std::int64_t kind);
  void setPanelPicture(const std::string& name, const QPixmap& picture);
  // Only marks the bar for repainting: the window writes every status message this way.
  void setPanelText(const std::string& name, const std::string& text);
  // The highest panel index (-1 without panels).
  int PanelCount() const;
  std::string PanelName(int index) const;
  // Raises std::out_of_range for an index that is no panel's.
  void setPanelName(int index, const std::string& name);
  void PanelSize(int index, std::int64_t width, bool absolute);
  std::string getCaption() const { return mCaption; }
  void setCaption(const std::string& text);

  std::int64_t panelKind(int index) const { return kinds_.at(static_cast<std::size_t>(index)); }
  std::int64_t panelWidth(int index) const { return widths_.at(static_cast<std::size_t>(index)); }
  bool panelWidthAbsolute(int index) const { return absolute_.at(static_cast<std::size_t>(index)); }
  std::string panelText(int index) const { return texts_.at(static_cast<std::size_t>(index)); }
  const QPixmap& panelPicture(int index) const { return pictures_.at(static_cast<std::size_t>(index)); }

  // Draws the whole bar.
  void DrawAll(QPainter& g);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int find(const std::string& name) const;
  bool validIndex(int index) const { return index >= 0 && index <= PanelCount(); }
  void applyKindRule(std::int64_t kind);
  void dock();

  std::string mCaption;
  std::vector<std::int64_t> kinds_{Caption};
  std::vector<QPixmap> pictures_{QPixmap()};
  std::vector<std::string> names_{std::string()};
  std::vector<std::string> texts_{std::string()};
  std::vector<std::int64_t> widths_{0};
  std::vector<bool> absolute_{false};
  int lastHolderHeight_ = -1;
};
