/*
 * Routes each request for a fence sheet through one replaceable function pointer, with a
 * settings-only sheet as the fallback.
 */
#include "template/FenceSheet.h"

#include <stdexcept>

#include "model/clsFileData.h"

namespace qv {
namespace {

class SettingsOnlySheet : public FenceSheet {
 public:
  SettingsOnlySheet(clsFileData* project, pugi::xml_node fence) {
    FenceOptions = clsFenceOptions(fence);
    // Parsed separately from the element, so the merge below changes FenceOptions alone and the
    // project's settings never reach the template's defaults.
    FenceOptionsDefault = clsFenceOptions(fence);
    if (project) FenceOptions.MergeFenceOptions(project->FenceOptions, true);
  }
  void SetFileData(clsFileData&) override {}
  void Print(bool, bool) override { throw std::logic_error("no fence sheet builder is installed"); }
};

std::unique_ptr<FenceSheet> settingsOnly(clsFileData* project, pugi::xml_node fence) {
  return std::make_unique<SettingsOnlySheet>(project, fence);
}

FenceSheetBuilder gBuilder = nullptr;

}  // namespace

std::unique_ptr<FenceSheet> buildFenceSheet(clsFileData* project, pugi::xml_node fence) {
  // The builder is looked up on each call, so installing another affects only sheets built
  // afterwards.
  return (gBuilder ? gBuilder : settingsOnly)(project, fence);
}

void setFenceSheetBuilder(FenceSheetBuilder builder) { gBuilder = builder; }

}  // namespace qv
