/*
 * Saves a widget's picture as a PNG in a grabs folder under the working directory, and copies the
 * editors' fixture template so that tests change only the copy.
 */
#include "TemplateEditorTestSupport.h"

#include <QDir>

#include "support/TestSupport.h"

namespace qv::test {

void saveEditorGrab(QWidget* widget, const QString& name) {
  // QPixmap's save creates no folders.
  QDir().mkpath(QStringLiteral("grabs"));
  widget->grab().save(QStringLiteral("grabs/%1.png").arg(name));
}

std::filesystem::path copyEditorFixture(const std::filesystem::path& folder, const std::string& name) {
  const std::filesystem::path target = folder / name;
  writeFile(target, readFile(fixturesDir() / "template" / "editors.tpl"));
  return target;
}

}  // namespace qv::test
