#include "base/AppState.h"

#include <stdexcept>
#include <system_error>

#include "base/Host.h"

namespace qv {

AppState& appState() {
  static AppState state;
  return state;
}

std::filesystem::path temporaryFolder() {
  AppState& state = appState();
  if (state.fTemporaryFolder.empty()) state.fTemporaryFolder = specialFolder(SpecialFolder::Temporary) / "quorvix_temp";
  std::error_code ec;
  std::filesystem::create_directories(state.fTemporaryFolder, ec);
  if (!std::filesystem::is_directory(state.fTemporaryFolder))
    throw std::runtime_error("Cannot create the temporary folder " + state.fTemporaryFolder.string() +
                             (ec ? ": " + ec.message() : std::string()));
  return state.fTemporaryFolder;
}

}  // namespace qv
