// A multi-line text area that reads and writes the single-line stored form of a multi-line text,
// in which every line end is the two-character marker "\\".
#pragma once

#include <QPlainTextEdit>

#include <string>

class ZtTextArea : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit ZtTextArea(QWidget* parent = nullptr);

  // The text with each line end written as "\\"; nothing else changes.
  std::string GetText() const;
  // Shows a stored text as lines: "\\", "//" and "\n" become line ends, lines are trimmed.
  void SetText(const std::string& value);
};
