// What a number field of a grid or record editor keeps of what is typed into it. Every grid and
// record editor reads typed numbers here, so "." and "," both work as the decimal mark whatever
// the locale, and the project file always holds numbers written with a point.
#pragma once

#include <optional>
#include <string>

class QLineEdit;

namespace qv::typed {

enum class Kind {
  // A depth, length, elevation or height: anything but a number (or nothing) is refused.
  Number,
  // A value that is a number or a word (blow counts such as "50/3" or "WOH", laboratory values
  // such as "NP", font sizes such as "Default"): a number is written with a point, a word kept.
  NumberOrWord,
};

struct Field {
  std::string name;  // as the message names it: "Water Depth"
  Kind kind = Kind::Number;
};

// The text the field keeps: the typed number written with a point, the empty text, or (for a
// value) the word as typed. A refused text is told to the user, naming the field and the value it
// keeps, and answers nothing; the caller puts `before` back. A text left as it was is never
// refused, so a value an older file holds does not nag.
std::optional<std::string> accept(const Field& field, const std::string& typed, const std::string& before);

// The same for a one-line field of a record editor: the field shows what is kept (`before`, and
// the keyboard, when the text is refused), and the answer says whether the typed text was taken.
bool acceptInto(QLineEdit& edit, const Field& field, const std::string& before);

// The text of a free-text length or number field (Page Setup, Column Setup, a header's box, the
// fence settings, a hatch's scale, rotation and point size) as the template, project or hatch
// library keeps it: nothing is refused there, but a number typed with a decimal comma is written
// with a point (MiscExtends::LengthWithPoint), so that "0,25 in" does not print as 0.
std::string withPoint(const QLineEdit& edit);

}  // namespace qv::typed
