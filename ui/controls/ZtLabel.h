// The program's static text. It adds nothing to the label; the splitter recognises it by class.
#pragma once

#include <QLabel>

class ZtLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ZtLabel(QWidget* parent = nullptr);
  explicit ZtLabel(const QString& text, QWidget* parent = nullptr);
};
