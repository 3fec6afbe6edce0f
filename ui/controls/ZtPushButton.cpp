/*
 * Fixes the button's height on its first show only, so a height set later survives further hides
 * and shows.
 */
#include "ui/controls/ZtPushButton.h"

ZtPushButton::ZtPushButton(QWidget* parent) : QPushButton(parent) {}

ZtPushButton::ZtPushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void ZtPushButton::showEvent(QShowEvent* event) {
  if (!opened_) {
    opened_ = true;
    setFixedHeight(static_cast<int>(LinuxHeight));
  }
  QPushButton::showEvent(event);
}
