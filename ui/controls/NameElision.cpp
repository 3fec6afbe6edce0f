/*
 * Elides each name in the middle first, then reworks those whose elided text is the same as
 * another's.
 */
#include "ui/controls/NameElision.h"

#include <QFontMetrics>

#include <algorithm>

namespace qv {
namespace {

qsizetype sharedBeginning(const QString& a, const QString& b) {
  const qsizetype n = std::min(a.size(), b.size());
  qsizetype i = 0;
  while (i < n && a[i] == b[i]) ++i;
  // A character outside the basic plane is never split between the kept and the dropped part.
  if (i > 0 && i < a.size() && a[i - 1].isHighSurrogate()) --i;
  return i;
}

}  // namespace

std::vector<QString> elideNamesApart(const std::vector<QString>& names, const QFontMetrics& metrics, int width) {
  std::vector<QString> middle;
  middle.reserve(names.size());
  for (const QString& name : names) middle.push_back(metrics.elidedText(name, Qt::ElideMiddle, width));
  std::vector<QString> shown = middle;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // A name that fits stays whole. This also skips an empty name, for which names[i][0] below
    // would be out of range.
    if (middle[i] == names[i]) continue;
    qsizetype shared = 0;
    bool alike = false;
    for (std::size_t j = 0; j < names.size(); ++j) {
      if (j == i) continue;
      alike = alike || middle[j] == middle[i];
      shared = std::max(shared, sharedBeginning(names[i], names[j]));
    }
    const qsizetype first = names[i][0].isHighSurrogate() ? 2 : 1;
    // For "master 0" and "master 2" shared is 7, so the tail starts at the digit. An exact
    // duplicate, or a name that begins another one, has shared equal to its size and keeps its
    // middle elision.
    if (!alike || shared <= first || shared >= names[i].size()) continue;
    const QString lead = names[i].left(first) + QChar(0x2026);
    const int room = width - metrics.horizontalAdvance(lead);
    if (room <= 0) continue;
    shown[i] = lead + metrics.elidedText(names[i].mid(shared), Qt::ElideRight, room);
  }
  return shown;
}

}  // namespace qv
