// Where the record editors hand their edited arrays while they run: the application's active log
// window (its GetLayers and GetSamples), which stores the array in its current log and redraws
// its list behind the editor. The log window installs the two calls; until it has, a save only
// changes the array. Tests install their own.
#pragma once

#include <functional>
#include <memory>
#include <vector>

class Layer;
class Sample;

namespace qv {

struct RecordEditorHost {
  std::function<void(std::vector<std::shared_ptr<Layer>>& layers)> GetLayers;
  std::function<void(std::vector<std::shared_ptr<Sample>>& samples)> GetSamples;
};

RecordEditorHost& activeLogWindow();

}  // namespace qv
