// The application core's tests run on the program's own application object, in the shared
// fixture of the desktop tests.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "model/clsFileData.h"
#include "print/noThreadPrint.h"
#include "qtsupport/ProgramTestSupport.h"
#include "template/clsTemplateData.h"

namespace qv::test {

using AppFixture = ProgramFixture;

// Prints every log of a copy of the data file, made in the work folder, through the template as
// the log window's print job does, and copies the document to out; empty when the job failed.
// QV_KEEP_PAGES names a folder where the document is kept under keptName, to be looked at.
inline std::filesystem::path printEveryLog(const std::filesystem::path& dataFile,
                                           const std::filesystem::path& templateFile,
                                           const std::filesystem::path& work, const std::filesystem::path& out,
                                           const std::string& keptName, const ScriptedDialogs& dialogs) {
  namespace fs = std::filesystem;
  const fs::path copy = work / "project.qv4";
  fs::copy_file(dataFile, copy, fs::copy_options::overwrite_existing);
  auto project = std::make_shared<clsFileData>();
  project->Open(copy);
  noThreadPrint job;
  job.FileData = project;
  job.TemplateData = std::make_shared<clsTemplateData>();
  job.tf = templateFile;
  job.firstIndex = 0;
  job.lastIndex = static_cast<int>(project->Logs.size()) - 1;
  job.Run();
  EXPECT_FALSE(job.Failed) << (dialogs.messages.empty() ? "" : dialogs.messages.back());
  if (job.Failed || job.OutputFile.empty()) return {};
  fs::copy_file(job.OutputFile, out, fs::copy_options::overwrite_existing);
  if (const char* keep = std::getenv("QV_KEEP_PAGES"))
    fs::copy_file(out, fs::path(keep) / keptName, fs::copy_options::overwrite_existing);
  return out;
}

}  // namespace qv::test
