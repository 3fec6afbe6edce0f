#include "print/JobFiles.h"

#include <system_error>

#include "base/AppState.h"
#include "base/Host.h"
#include "model/MiscExtends.h"

namespace qv::print {
namespace {

std::filesystem::path dated(const std::filesystem::path& folder, const std::string& stem, int n) {
  std::string name = stem + "_" + MiscExtends::GetDateString(true, true);
  if (n > 0) name += "_" + std::to_string(n);
  return folder / (name + ".pdf");
}

}  // namespace

std::filesystem::path chooseJobFile(const std::string& stem) {
  try {
    const std::filesystem::path folder = temporaryFolder();
    std::filesystem::path file = dated(folder, stem, 0);
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    for (int n = 1; std::filesystem::exists(file); ++n) file = dated(folder, stem, n);
    return file;
  } catch (const std::exception&) {
    const std::filesystem::path desktop = specialFolder(SpecialFolder::Desktop);
    std::filesystem::path file = dated(desktop, stem, 0);
    for (int n = 1; std::filesystem::exists(file); ++n) file = dated(desktop, stem, n);
    return file;
  }
}

}  // namespace qv::print
