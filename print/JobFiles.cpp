#include "print/JobFiles.h"

#include <cerrno>
#include <system_error>

#include <unistd.h>

#include "base/AppState.h"
#include "base/Host.h"
#include "base/SafeFiles.h"
#include "model/MiscExtends.h"

namespace qv::print {
namespace {

std::filesystem::path dated(const std::filesystem::path& folder, const std::string& stem, int n) {
  std::string name = stem + "_" + MiscExtends::GetDateString(true, true);
  if (n > 0) name += "_" + std::to_string(n);
  return folder / (name + ".pdf");
}

// Claims the first free dated name in folder by creating the file new, never through a name or
// link someone else planted; the writer then puts the finished document onto it.
std::filesystem::path claim(const std::filesystem::path& folder, const std::string& stem, bool replaceOwnOld) {
  for (int n = 0; n < 10000; ++n) {
    const std::filesystem::path file = dated(folder, stem, n);
    if (n == 0 && replaceOwnOld) {
      std::error_code ignored;
      std::filesystem::remove(file, ignored);
    }
    const int fd = createNewFile(file);
    if (fd >= 0) {
      ::close(fd);
      return file;
    }
    if (errno != EEXIST) throw std::system_error(errno, std::generic_category(), "Cannot create " + file.string());
  }
  throw std::runtime_error("No free name for the PDF file in " + folder.string());
}

}  // namespace

std::filesystem::path chooseJobFile(const std::string& stem) {
  try {
    // The temporary folder is the program's own: an earlier document of the same second is
    // replaced there, never on the Desktop.
    return claim(temporaryFolder(), stem, true);
  } catch (const std::exception&) {
    return claim(specialFolder(SpecialFolder::Desktop), stem, false);
  }
}

}  // namespace qv::print
