// Helpers of the editor tests: a support folder with empty user libraries and a quick-fill file
// name, the record editors' hand-back recorded, modal windows answered from a timer, and grabs
// saved under the build folder to be looked at.
#pragma once

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/AppState.h"
#include "model/Layer.h"
#include "model/Sample.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"
#include "ui/editors/RecordEditorHost.h"

namespace qv::test {

class EditorFixture {
 public:
  EditorFixture() {
    appState().fResources = dir_.path();
    appState().fMaterials = dir_ / "materials.xml";
    appState().fSamplers = dir_ / "samplers.xml";
    appState().fQuickfill = dir_ / "quickfill.xml";
    writeFile(appState().fMaterials, "<materials/>\n");
    writeFile(appState().fSamplers, "<samplers/>\n");
    activeLogWindow().GetLayers = [this](std::vector<std::shared_ptr<Layer>>& layers) {
      ++layerHandBacks;
      handedLayers = layers;
    };
    activeLogWindow().GetSamples = [this](std::vector<std::shared_ptr<Sample>>& samples) {
      ++sampleHandBacks;
      handedSamples = samples;
    };
  }
  ~EditorFixture() { activeLogWindow() = RecordEditorHost{}; }

  const std::filesystem::path& dir() const { return dir_.path(); }

  int layerHandBacks = 0;
  int sampleHandBacks = 0;
  std::vector<std::shared_ptr<Layer>> handedLayers;
  std::vector<std::shared_ptr<Sample>> handedSamples;
  ScriptedDialogs dialogs;

 private:
  TempDir dir_;
};

// Runs act on the next modal window as soon as it is up (polling from a timer for at most two
// seconds), so that a test can drive a window whose exec() it is about to call.
inline void whenModal(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal && ++*tries < 200) return;
    timer->stop();
    timer->deleteLater();
    if (modal) act(modal);
  });
  timer->start(10);
}

// Saves a grab of the widget as <build>/screenshots/<name>.png and returns the image.
inline QImage saveGrab(QWidget* widget, const std::string& name) {
  const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
  std::filesystem::create_directories(folder);
  QImage image = widget->grab().toImage();
  image.save(QString::fromStdString((folder / (name + ".png")).string()));
  return image;
}

}  // namespace qv::test
