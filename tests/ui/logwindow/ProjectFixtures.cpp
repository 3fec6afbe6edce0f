/*
 * Builds small projects in memory and saves them on request. Both builders empty the new project's
 * log list first, so that it holds just the logs they add.
 */
#include "ProjectFixtures.h"

#include "model/Layer.h"
#include "model/LogData.h"
#include "model/Sample.h"

namespace qv::test {

std::shared_ptr<clsFileData> exportProject() {
  auto project = std::make_shared<clsFileData>();
  project->Logs.clear();
  auto b1 = std::make_shared<LogData>();
  b1->Label = "B-1";
  b1->Header[3] = "B-1";
  b1->Header[16] = "102.5'";
  b1->CoordN = "100";
  b1->CoordE = "200";
  b1->Layers.clear();
  auto clay = std::make_shared<Layer>();
  clay->Top = "0";
  clay->Bottom = "2";
  clay->Boundary = "Known";
  clay->SoilType = "CL";
  // The line end here is CR LF, while Remarks below has a bare LF, so the project carries both
  // forms.
  clay->Description = "Clay, \"stiff\"\r\nbrown";
  clay->Consistency = "stiff";
  auto lens = std::make_shared<Layer>();
  lens->Top = "2";
  lens->Bottom = "2.5";
  lens->Boundary = "Thin Layer";
  lens->Description = "Sand lens";
  b1->Layers = {clay, lens};
  auto s = std::make_shared<Sample>();
  s->Top = "1";
  s->Length = "18";
  s->SampleType = "SPT 2\"";
  s->Label = "S-1";
  s->BlowCount = "5-6-7";
  s->Consistency = "medium";
  // Slots 1 to 5 are not set here, which leaves a gap between the two values.
  s->CustomColumn[0] = "12";
  s->CustomColumn[6] = "7";
  s->Remarks = "wet\nhere";
  b1->Samples = {s};
  auto empty = std::make_shared<LogData>();
  empty->Layers.clear();
  project->Logs = {b1, empty};
  return project;
}

// Repeated labels give separate logs, in the order given; an empty list gives a project without
// logs.
std::shared_ptr<clsFileData> labelledProject(const std::vector<std::string>& labels) {
  auto project = std::make_shared<clsFileData>();
  project->Logs.clear();
  for (const std::string& label : labels) {
    auto log = std::make_shared<LogData>();
    log->Label = label;
    log->Header[3] = label;
    // front() relies on a new LogData already having a layer; clearing Layers first, as
    // exportProject does, would make this undefined.
    log->Layers.front()->Top = "0";
    log->Layers.front()->Description = "layer of " + label;
    project->Logs.push_back(log);
  }
  return project;
}

void writeProject(clsFileData& project, const std::filesystem::path& file) {
  project.Save(file);
}

}  // namespace qv::test
