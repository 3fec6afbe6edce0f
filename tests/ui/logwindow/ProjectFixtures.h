// Small projects for the log window's tests.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/clsFileData.h"

namespace qv::test {

// Two logs: "B-1" with two layers (one thin, one with a quote, a comma and a line end) and one
// sample, coordinates and a surface elevation; and a log with nothing but empty texts.
std::shared_ptr<clsFileData> exportProject();
// A project of logs labelled as given (header 3 too), each with one layer.
std::shared_ptr<clsFileData> labelledProject(const std::vector<std::string>& labels);
// Writes a project as a data file.
void writeProject(clsFileData& project, const std::filesystem::path& file);

}  // namespace qv::test
