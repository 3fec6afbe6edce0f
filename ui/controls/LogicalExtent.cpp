/*
 * Keeps the requested size in two dynamic properties beside the clamped geometry, and hands it
 * back as long as the two still agree.
 */
#include "ui/controls/LogicalExtent.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace qv::controls {

namespace {

constexpr const char* kWidth = "qvLogicalWidth";
constexpr const char* kHeight = "qvLogicalHeight";

int logical(const QWidget* widget, const char* name, int held) {
  const QVariant given = widget->property(name);
  // Given -7 and held 0, the answer is -7. After a plain resize to 40 the kept value no longer
  // matches, and 40 is returned.
  if (given.isValid() && std::max(given.toInt(), 0) == held) return given.toInt();
  return held;
}

}  // namespace

void setLogicalGeometry(QWidget* widget, int left, int top, int width, int height) {
  widget->setProperty(kWidth, width);
  widget->setProperty(kHeight, height);
  widget->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
}

int logicalWidth(const QWidget* widget) { return logical(widget, kWidth, widget->width()); }

int logicalHeight(const QWidget* widget) { return logical(widget, kHeight, widget->height()); }

}  // namespace qv::controls
