#include "base/AppState.h"

#include <stdlib.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <system_error>

#include "base/Host.h"
#include "base/SafeFiles.h"

namespace qv {

AppState& appState() {
  static AppState state;
  return state;
}

std::filesystem::path temporaryFolder() {
  AppState& state = appState();
  if (state.fTemporaryFolder.empty())
    state.fTemporaryFolder = specialFolder(SpecialFolder::Temporary) / ("quorvix_temp-" + std::to_string(::geteuid()));
  if (ensurePrivateFolder(state.fTemporaryFolder)) return state.fTemporaryFolder;

  // The name is taken by something that is not ours alone (another user's folder, a link, a
  // folder others can write into): a fresh private folder of a name nobody can foresee.
  const std::filesystem::path refused = state.fTemporaryFolder;
  for (const std::filesystem::path& parent : {refused.parent_path(), specialFolder(SpecialFolder::Temporary)}) {
    if (parent.empty()) continue;
    std::string pattern = (parent / (refused.filename().string() + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) != nullptr && ensurePrivateFolder(pattern)) {
      state.fTemporaryFolder = pattern;
      systemLog("the temporary folder " + refused.string() + " is not private; using " + pattern);
      return state.fTemporaryFolder;
    }
  }
  throw std::runtime_error("Cannot create the temporary folder " + refused.string() +
                           ": it exists and belongs to someone else, or cannot be made private.");
}

}  // namespace qv
