/*
 * These functions normalise typed numbers at three levels. accept decides on plain strings,
 * acceptInto applies its verdict to a line edit, and withPoint only rewrites the text and refuses
 * nothing.
 */
#include "ui/controls/TypedNumber.h"

#include <QLineEdit>

#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"

namespace qv::typed {

// The tests run from most to least lenient, and only a text that fails them all reaches the
// warning. With before "3", a Number field given "abc" shows the message and answers nullopt.
std::optional<std::string> accept(const Field& field, const std::string& typed, const std::string& before) {
  if (typed == before) return typed;
  // Blank input counts as clearing the field, so "  " gives the empty text for both kinds and
  // never reaches the warning.
  if (qv::trim(typed).empty()) return std::string();
  if (std::optional<std::string> number = qv::typedNumber(typed)) return number;
  if (field.kind == Kind::NumberOrWord) return typed;
  const std::string kept = before.empty() ? field.name + " stays empty." : field.name + " keeps \"" + before + "\".";
  qv::dialogs().showMessage(field.name + " must be a number, such as 12.5 or 12,5. \"" + typed + "\" is not a number, so " +
                                kept,
                            qv::MessageKind::Warning);
  return std::nullopt;
}

bool acceptInto(QLineEdit& edit, const Field& field, const std::string& before) {
  const std::string typed = edit.text().toStdString();
  const std::optional<std::string> kept = accept(field, typed, before);
  const std::string shown = kept.value_or(before);
  // setText is skipped when nothing changed, because it would move the caret and drop the undo
  // history.
  if (shown != typed) edit.setText(QString::fromStdString(shown));
  if (!kept) {
    // The user goes on where the number was refused.
    edit.setFocus(Qt::OtherFocusReason);
    edit.selectAll();
  }
  return kept.has_value();
}

std::string withPoint(const QLineEdit& edit) { return MiscExtends::LengthWithPoint(edit.text().toStdString()); }

}  // namespace qv::typed
