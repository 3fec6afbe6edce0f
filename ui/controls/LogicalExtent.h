// A control may be given a width or height below 1: a splitter dragged past it, or a container
// narrowed past a control locked to both its edges. The widget can only hold 0, so the extent
// given is kept beside it, and a control narrowed and widened again by the same amount comes
// back to its own size.
#pragma once

class QWidget;

namespace qv::controls {

// Sets the widget's geometry; a width or height below 0 is held as 0 and kept as given.
void setLogicalGeometry(QWidget* widget, int left, int top, int width, int height);
// The extent last given, while the widget still holds what was made of it; else its own.
int logicalWidth(const QWidget* widget);
int logicalHeight(const QWidget* widget);

}  // namespace qv::controls
