/*
 * Both constructors pass their arguments straight to QLabel and set up nothing more.
 */
#include "ui/controls/ZtLabel.h"

ZtLabel::ZtLabel(QWidget* parent) : QLabel(parent) {}

ZtLabel::ZtLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}
