// Shortening the names of a list to the width of its column so that they can still be told
// apart. A name that is too wide loses its middle (what Qt's middle elision keeps: its beginning
// and its end). Names that would then look the same, such as "(master 0 lab).tpl" and
// "(master 2 lab).tpl" in a narrow list, lose the beginning they share with their look-alikes
// instead: the first character stays, an ellipsis stands for the rest of the shared part, and
// what follows it is shown from where the names differ, cut at its end when it is still too wide.
#pragma once

#include <QString>

#include <vector>

class QFontMetrics;

namespace qv {

// The text each name shows in a text area `width` pixels wide, in the order given.
std::vector<QString> elideNamesApart(const std::vector<QString>& names, const QFontMetrics& metrics, int width);

}  // namespace qv
