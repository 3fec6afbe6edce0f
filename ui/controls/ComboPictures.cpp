#include "ui/controls/ComboPictures.h"

#include <QString>

#include "base/Host.h"

namespace {

QPixmap loadResourcePicture(const char* name) {
  QPixmap picture;
  picture.load(QString::fromStdString((qv::builtInResourcesFolder() / name).string()));
  return picture;
}

}  // namespace

const QPixmap& picMacCombo() {
  static const QPixmap picture = loadResourcePicture("picMacCombo.jpg");
  return picture;
}

const QPixmap& picWinCombo() {
  static const QPixmap picture = loadResourcePicture("picWinCombo.jpg");
  return picture;
}
