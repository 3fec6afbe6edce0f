// The log window's tests: the shared fixture of the desktop tests, which points HOME and the XDG
// folders at a fresh folder and scripts the dialogs, with the support folders settled there, the
// clock backups are named with fixed, and log windows of a given content size.
#pragma once

#include <QRect>
#include <QString>

#include <ctime>
#include <string>

#include "qtsupport/ProgramTestSupport.h"

class QWidget;
class frmLog;

namespace qv::test {

class LogWindowFixture : public ProgramFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new, shown window holding a new project, with the given content size.
  frmLog* window(int width = 942, int height = 645);
  // Makes the window's content area exactly width x height.
  static void setContentSize(frmLog* w, int width, int height);
  // The rectangle of a control in the window's content coordinates.
  static QRect contentRect(const frmLog* w, const QWidget* control);
  // A grab of the window saved as a PNG under the build folder; returns its path.
  static std::string saveGrab(QWidget* w, const std::string& name);
  // The built-in sample project's text.
  static std::string sampleText();

  std::tm clock{};
};

}  // namespace qv::test
