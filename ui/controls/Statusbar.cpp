/*
 * Keeps a row of named panels in parallel vectors and paints them as sunken boxes along a bar
 * docked to its parent. Slot i of each vector describes the same panel, so adding or deleting one
 * has to touch them all. The setters change a slot and request a redraw, and DrawAll then works
 * out the layout afresh from the stored widths. Resizes of the parent arrive through an event
 * filter, which calls dock to move and stretch the bar.
 */
#include "ui/controls/Statusbar.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <stdexcept>

#include "base/TextUtil.h"

Statusbar::Statusbar(QWidget* parent) : QWidget(parent) { Open(); }

void Statusbar::Open() {
  kinds_[0] = Caption;
  names_[0] = "Caption";
  widths_[0] = 1;
  // Qt no longer erases the background with this attribute, so DrawAll has to fill the whole bar
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (QWidget* holder = parentWidget()) {
    holder->removeEventFilter(this);
    holder->installEventFilter(this);
    // A parent not yet visible may still change size; showEvent then does the first docking.
    if (holder->isVisible()) dock();
  }
}

void Statusbar::dock() {
  QWidget* holder = parentWidget();
  if (!holder) return;
  // Anchored left, right and bottom: the bar spans the window and keeps the distance to the
  // bottom edge it had before the window changed size.
  int top = y();
  // A negative last height means not docked yet, so the bar keeps its y. Afterwards it shifts by
  // the change in height: at y 380, a parent growing from 400 to 450 moves it to 430.
  if (lastHolderHeight_ >= 0) top += holder->height() - lastHolderHeight_;
  lastHolderHeight_ = holder->height();
  setGeometry(0, top, holder->width(), height());
}

void Statusbar::showEvent(QShowEvent* event) {
  if (lastHolderHeight_ < 0) dock();
  QWidget::showEvent(event);
}

bool Statusbar::eventFilter(QObject* watched, QEvent* event) {
  // The parent already has its new size when this event arrives, so dock can read it directly.
  if (watched == parentWidget() && event->type() == QEvent::Resize) dock();
  return QWidget::eventFilter(watched, event);
}

int Statusbar::find(const std::string& name) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (qv::equalsIgnoreCase(names_[i], name)) return static_cast<int>(i);
  }
  return -1;
}

// Frees the Caption role before a panel takes it, by turning the first Caption panel into Text.
// Callers run this before storing the new kind; run afterwards, it could demote the very panel
// just set.
void Statusbar::applyKindRule(std::int64_t kind) {
  if (kind != Caption) return;
  for (std::int64_t& k : kinds_) {
    if (k == Caption) {
      k = Text;
      return;
    }
  }
}

void Statusbar::AddPanel(const std::string& name, PanelType kind, std::int64_t width, bool absolute) {
  // Names are unique regardless of case, since lookups by name return the first match; a duplicate
  // is ignored.
  if (find(name) >= 0) return;
  names_.push_back(name);
  widths_.push_back(width);
  absolute_.push_back(absolute);
  applyKindRule(kind);
  kinds_.push_back(kind);
  pictures_.emplace_back();
  texts_.emplace_back();
  repaint();
}

void Statusbar::DeletePanel(int index) {
  if (validIndex(index)) {
    auto at = static_cast<std::size_t>(index);
    kinds_.erase(kinds_.begin() + static_cast<std::ptrdiff_t>(at));
    pictures_.erase(pictures_.begin() + static_cast<std::ptrdiff_t>(at));
    names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(at));
    texts_.erase(texts_.begin() + static_cast<std::ptrdiff_t>(at));
    widths_.erase(widths_.begin() + static_cast<std::ptrdiff_t>(at));
    absolute_.erase(absolute_.begin() + static_cast<std::ptrdiff_t>(at));
  }
  repaint();
}

void Statusbar::DeletePanel(const std::string& name) {
  int index = find(name);
  if (index >= 0) {
    DeletePanel(index);
  } else {
    // The overload by index repaints on its own, so this branch covers just the unknown name.
    repaint();
  }
}

void Statusbar::setPanelKind(int index, std::int64_t kind) {
  if (validIndex(index)) {
    applyKindRule(kind);
    kinds_[static_cast<std::size_t>(index)] = kind;
  }
  repaint();
}

void Statusbar::setPanelPicture(int index, const QPixmap& picture) {
  if (validIndex(index)) pictures_[static_cast<std::size_t>(index)] = picture;
  repaint();
}

void Statusbar::setPanelText(int index, const std::string& text) {
  if (validIndex(index)) texts_[static_cast<std::size_t>(index)] = text;
  repaint();
}

std::string Statusbar::Panel(const std::string& name) const {
  int index = find(name);
  return index >= 0 ? texts_[static_cast<std::size_t>(index)] : std::string();
}

void Statusbar::setPanelKind(const std::string& name, std::int64_t kind) {
  int index = find(name);
  if (index >= 0) {
    applyKindRule(kind);
    kinds_[static_cast<std::size_t>(index)] = kind;
  }
  repaint();
}

void Statusbar::setPanelPicture(const std::string& name, const QPixmap& picture) {
  int index = find(name);
  if (index >= 0) pictures_[static_cast<std::size_t>(index)] = picture;
  repaint();
}

void Statusbar::setPanelText(const std::string& name, const std::string& text) {
  int index = find(name);
  if (index >= 0) texts_[static_cast<std::size_t>(index)] = text;
  // update() queues the paint, so several texts set in a row can share one redraw, whereas
  // repaint() would draw at once.
  update();
}

// Gives the highest panel index: 2 for three panels, -1 when none is left.
int Statusbar::PanelCount() const { return static_cast<int>(names_.size()) - 1; }

std::string Statusbar::PanelName(int index) const {
  return validIndex(index) ? names_[static_cast<std::size_t>(index)] : std::string();
}

void Statusbar::setPanelName(int index, const std::string& name) {
  // Unlike the other setters by index, which ignore a bad index, this one throws.
  if (!validIndex(index)) throw std::out_of_range("Statusbar: panel index " + std::to_string(index) + " is out of bounds");
  if (find(name) >= 0) return;
  names_[static_cast<std::size_t>(index)] = name;
}

void Statusbar::PanelSize(int index, std::int64_t width, bool absolute) {
  if (validIndex(index)) {
    widths_[static_cast<std::size_t>(index)] = width;
    absolute_[static_cast<std::size_t>(index)] = absolute;
  }
  repaint();
}

void Statusbar::setCaption(const std::string& text) {
  if (qv::equalsIgnoreCase(text, mCaption)) return;
  mCaption = text;
  repaint();
}

void Statusbar::paintEvent(QPaintEvent*) {
  QPainter g(this);
  DrawAll(g);
}

void Statusbar::DrawAll(QPainter& g) {
  const int W = width();
  const int H = height();
  g.setRenderHint(QPainter::Antialiasing, false);
  g.fillRect(0, 0, W, H, palette().color(QPalette::Window));
  const int n = static_cast<int>(names_.size());
  if (n == 0) return;

  std::int64_t absSum = 0;
  std::int64_t relSum = 0;
  for (int i = 0; i < n; ++i) (absolute_[static_cast<std::size_t>(i)] ? absSum : relSum) += widths_[static_cast<std::size_t>(i)];
  // Each panel costs 3 pixels of spacing; relative panels share what the absolute ones leave. With
  // W 300 and widths 1 and 2 relative and 50 absolute, 300 - 9 - 50 = 241 is free and a unit is
  // 80.33, giving panels of 80 and 160 pixels.
  std::int64_t freeWidth = W - 3 * static_cast<std::int64_t>(n) - absSum;
  // The test avoids a division by zero when all panels are absolute.
  double unit = relSum > 0 ? static_cast<double>(freeWidth) / static_cast<double>(relSum) : static_cast<double>(freeWidth);

  const QColor dark = palette().color(QPalette::Dark);
  const QColor light = palette().color(QPalette::Light);
  int x = 3;
  for (int i = 0; i < n; ++i) {
    auto at = static_cast<std::size_t>(i);
    int t;
    // The last panel runs to the right margin whatever its own width, absorbing the pixels lost to
    // rounding down.
    if (i == n - 1) {
      t = W - 3;
    } else if (absolute_[at]) {
      t = x + static_cast<int>(widths_[at]);
    } else {
      t = x + static_cast<int>(std::floor(static_cast<double>(widths_[at]) * unit));
    }
    g.setPen(QPen(dark, 1));
    g.drawLine(x, 3, t, 3);
    g.drawLine(x, 3, x, H - 3);
    g.setPen(QPen(light, 1));
    g.drawLine(x, H - 3, t, H - 3);
    g.drawLine(t, 3, t, H - 3);

    const int insideWidth = t - x - 1;
    const int insideHeight = H - 7;
    bool custom = false;
    // The handler draws in coordinates that start at 0,0 inside the border, clipped to the panel.
    // Returning true suppresses the built-in picture and text; save and restore keep its painter
    // changes away from the next panel.
    if (events.PanelPaint && insideWidth > 0 && insideHeight > 0) {
      g.save();
      g.setClipRect(x + 1, 4, insideWidth, insideHeight);
      g.translate(x + 1, 4);
      custom = events.PanelPaint(i, names_[at], g, QSize(insideWidth, insideHeight));
      g.restore();
    }
    const std::int64_t kind = kinds_[at];
    int textX = x;
    if (!custom && (kind == Icon || kind == IconAndText) && !pictures_[at].isNull() && insideWidth > 0 && insideHeight > 0) {
      const QPixmap& picture = pictures_[at];
      int pw = picture.width();
      int ph = picture.height();
      // Only a lone icon is centred across; with text it stays left so that the text can follow. A
      // picture too large for the panel starts at the top left and is clipped.
      int dx = (kind == Icon && pw < insideWidth) ? (insideWidth - pw) / 2 : 0;
      int dy = ph < insideHeight ? (insideHeight - ph) / 2 : 0;
      g.save();
      g.setClipRect(x + 1, 4, insideWidth, insideHeight);
      g.drawPixmap(x + 1 + dx, 4 + dy, picture);
      g.restore();
      // The text shifts only when a picture was drawn, so a null picture leaves no gap.
      if (kind == IconAndText) textX += pw + 1;
    }
    if (!custom && (kind == Caption || kind == Text || kind == IconAndText)) {
      QFont font = this->font();
      // The name "System" keeps the widget's own font family, and a size of 0 or less keeps its
      // point size.
      if (!qv::equalsIgnoreCase(TextFont, "System")) font.setFamily(QString::fromStdString(TextFont));
      if (TextSize > 0) font.setPointSize(static_cast<int>(TextSize));
      g.setFont(font);
      g.setPen(palette().color(QPalette::WindowText));
      double ascent = QFontMetricsF(font).ascent();
      // Centres the ascent between the borders: with H 24 and ascent 12 the offset is 3, putting
      // the baseline at 3 + 12 + 3 = 18. A taller font gets no offset.
      int offset = (H - 6) > ascent ? static_cast<int>((H - 6 - ascent) / 2) : 0;
      // Text needs more than 6 pixels, which also skips panels squeezed to a negative width.
      if (textX < t - 6) {
        QString text = QString::fromStdString(kind == Caption ? mCaption : texts_[at]);
        int room = t - (textX + 3);
        text = QFontMetrics(font).elidedText(text, Qt::ElideRight, room);
        g.drawText(QPointF(textX + 3, 3 + ascent + offset), text);
      }
    }
    x = t + 3;
  }
}
